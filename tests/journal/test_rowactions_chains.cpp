// Deleting rows in the journal's delete mode leaves the books whole: every chain
// followed to its end and listed before anything goes, no money left standing on
// money that is gone, and the rows moved back restored to what they were.
#include "journal/rowactions_cascade.h"
#include "money_road.h"
#include "registers/document_registers.h"

namespace journaltest {
namespace {

class DeleteChains : public MoneyRoad {
 protected:
  void SetUp() override {
    MoneyRoad::SetUp();
    if (HasFatalFailure()) return;
    AddAccounts();
    Insert("BILL", {{"FYear", "2564"}, {"LOT", "1"}});
  }
  // Rows whose CBQID, CSHMJ or WDJ names a row of the year that does not exist.
  std::vector<int64_t> Dangling() {
    std::vector<int64_t> out;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(
        "SELECT a.Id_No FROM VORN02 a WHERE a.FYear = '2564' AND IfNull(a.YM, 'N') <> 'Y' AND EXISTS ("
        "SELECT 1 FROM (SELECT a.CBQID AS t UNION ALL SELECT a.CSHMJ UNION ALL SELECT a.WDJ) "
        "WHERE t IS NOT NULL AND t <> 0 AND t <> 999 AND t <> a.Id_No AND NOT EXISTS ("
        "SELECT 1 FROM VORN02 b WHERE b.FYear = '2564' AND b.Id_No = t))",
        cn);
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs["Id_No"].Int());
    rs.Close();
    cn.Close();
    return out;
  }
  Money SumOf(const std::string& col, const std::string& where) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Sum(" + col + ") AS S FROM VORN02 WHERE " + where, cn);
    const Money m = rs["S"].IsNull() ? Money() : rs["S"].Cur();
    rs.Close();
    cn.Close();
    return m;
  }
  std::vector<std::string> Columns(int64_t id, const std::vector<std::string>& cols) {
    std::vector<std::string> out;
    const Row r = ReadRow(id);
    for (const std::string& c : cols) {
      const db::Value& v = r.at(c);
      out.push_back(v.IsNull() ? std::string() : TrimStoredText(v.Text()));
    }
    return out;
  }
};

TEST_F(DeleteChains, AWithdrawalGoesWithEveryRowItsCashCarriedListedFirst) {
  auto& f = OpenOn(0);
  Receive(f, 5, "20000", true);  // 1
  Withdraw(f, 6, 0, "20000");    // 2
  ASSERT_EQ(T(2, "FTran"), "W");
  ASSERT_TRUE(Pay(f, 7, "10000", true));  // 3, its tax 4
  ASSERT_EQ(T(4, "WRKCode"), "TAXR");
  RemitTax(f, 8);  // 5
  ASSERT_EQ(T(5, "WRKCode"), "TAXJ");
  Lend(f, 9, 0, "3000");  // 6
  ASSERT_EQ(T(6, "WRKCode"), "YMM");
  ASSERT_EQ(Int(6, "CSHMJ"), 2);
  ReturnAdvance(f, 10, 6);  // 7
  ASSERT_EQ(T(7, "WRKCode"), "KNN");
  ASSERT_EQ(CountRows(), 7);
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;

  // Asked No: the list was shown and nothing went.
  Delete(f, 2, false);
  ASSERT_EQ(h.Boxes().size(), 1u);
  const std::string asked = h.Boxes().back().prompt;
  EXPECT_EQ(asked.rfind("ท่านต้องการที่จะลบรายการ นี้  ใช่หรือไม่?", 0), 0u) << asked;
  EXPECT_NE(asked.find("ทั้งหมด 5 รายการ"), std::string::npos) << asked;
  for (int64_t id : {3, 4, 5, 6, 7}) {
    const Row r = ReadRow(id);
    EXPECT_NE(asked.find(TrimStoredText(r.at("Ref").Text()) + "  " + TrimStoredText(r.at("Item").Text())),
              std::string::npos)
        << id << asked;
  }
  EXPECT_NE(asked.find("10,000 บาท"), std::string::npos) << asked;
  EXPECT_NE(asked.find("3,000 บาท"), std::string::npos);
  EXPECT_EQ(CountRows(), 7);

  Delete(f, 2);
  EXPECT_EQ(CountRows(), 1);
  EXPECT_TRUE(Dangling().empty());
  EXPECT_EQ(SumOf("DBT", "1 = 1"), Money());
  EXPECT_EQ(GroupBankMoney(1), Baht(20000));
  EXPECT_EQ(GetBookBankBalance(kAccountA), Baht(20000));
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, 1)), journal::MarkerKind::None);
}

// The file does not say which withdrawal took the last of a row's bank money: a
// withdrawal whose cash came back through a deposit, deleted after a later one
// emptied the row, leaves the row settled, for its group holds nothing.
TEST_F(DeleteChains, AWithdrawalDeletedLeavesItsSourceSettledWhenALaterOneEmptiedIt) {
  auto& f = OpenOn(0);
  Receive(f, 5, "1000", true);  // 1
  Withdraw(f, 6, 0, "300");     // 2
  ASSERT_EQ(T(2, "FTran"), "W");
  Deposit(f, 7, 0);  // 3: the withdrawn cash back into the bank
  ASSERT_EQ(T(3, "FTran"), "S");
  Withdraw(f, 8, 0, "1000");  // 4: the last of it
  ASSERT_EQ(T(4, "FTran"), "W");
  ASSERT_EQ(GroupBankMoney(1), Money());
  ASSERT_EQ(T(1, "SIT"), "-");

  Delete(f, 2);
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(GroupBankMoney(1), Money());
  EXPECT_EQ(T(1, "SIT"), "-");
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, 1)), journal::MarkerKind::None);

  // The later withdrawal deleted too: the money is in the bank again and the row waits.
  Delete(f, 4);
  EXPECT_EQ(CountRows(), 1);
  EXPECT_EQ(GroupBankMoney(1), Baht(1000));
  EXPECT_EQ(T(1, "STEPNOW"), "1");
}

// A transfer's receipt is born at the stage a withdrawal moves a row to: the
// withdrawal deleted leaves it exactly as it was, at its own stage.
TEST_F(DeleteChains, AWithdrawalFromATransfersReceiptDeletedLeavesTheReceiptAsItWas) {
  auto& f = OpenOn(0);
  Receive(f, 5, "2800", true);  // 1
  Transfer(f, 6, 0, "950");     // 2, into the other account
  ASSERT_EQ(T(2, "RKN"), "RTNF");
  ASSERT_EQ(T(2, "BB_Id"), kAccountB);
  const Row before = ReadRow(2);
  Withdraw(f, 7, 5, "950");  // 3: the fund of row 2, from its account
  ASSERT_EQ(T(3, "FTran"), "W");
  ASSERT_EQ(Int(3, "CSHMJ"), 2);
  ASSERT_EQ(T(2, "STEPCODE"), "WDW");
  EXPECT_EQ(T(2, "STEPNOW"), "2");

  Delete(f, 3);
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(ReadRow(2), before);
}

TEST_F(DeleteChains, AnAdvanceReturnWhoseCashWasLentAgainWaitsForTheLaterAdvance) {
  auto& f = OpenOn(0);
  Receive(f, 5, "5000", false);  // 1
  Lend(f, 6, 0, "1500");         // 2
  ReturnAdvance(f, 7, 2);        // 3
  ASSERT_EQ(T(3, "WRKCode"), "KNN");
  Lend(f, 8, 0, "5000");  // 4: all the lot holds, the return's cash with it
  ASSERT_EQ(T(4, "WRKCode"), "YMM");
  ASSERT_EQ(journal::SumFundCashByWG(1), Money());

  h.ClearBoxes();
  Delete(f, 3);
  ASSERT_GE(h.Boxes().size(), 1u);
  const std::string told = h.Boxes().front().prompt;
  EXPECT_EQ(h.Boxes().front().buttons & 7, forms::vbOKOnly);
  EXPECT_EQ(told.rfind("รายการนี้ลบไม่ได้", 0), 0u) << told;
  EXPECT_NE(told.find(T(4, "Ref") + "  " + T(4, "Item")), std::string::npos) << told;
  EXPECT_NE(told.find("5,000 บาท"), std::string::npos) << told;
  EXPECT_EQ(CountRows(), 4);
  EXPECT_EQ(journal::SumFundCashByWG(1), Money());

  // The later advance first, then the return.
  Delete(f, 4);
  Delete(f, 3);
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(3500));
  EXPECT_EQ(T(2, "SIT") + T(2, "Status"), "DBTROR");
}

TEST_F(DeleteChains, AnAdvanceReturnDeletedLeavesTheAdvanceAsLentAndTheRegisterShowsNoReturn) {
  auto& f = OpenOn(0);
  Receive(f, 5, "5000", false);  // 1
  Lend(f, 6, 0, "1500");         // 2
  const std::vector<std::string> cols = {"STEPNOW", "SPAP",    "SIT",  "Status",   "Rem",  "SPAP3",
                                         "SIT3",    "Status3", "Rem3", "TrnDate2", "Ref2", "Amt2"};
  const auto lent = Columns(2, cols);
  ReturnAdvance(f, 7, 2);  // 3
  ASSERT_EQ(T(3, "WRKCode"), "KNN");
  ASSERT_NE(Columns(2, cols), lent);
  Delete(f, 3);
  EXPECT_TRUE(ReadRow(3).empty());
  EXPECT_EQ(Columns(2, cols), lent);

  // A file whose undo left the return's date behind: the register shows no return
  // for an advance that waits again.
  Exec("UPDATE VORN02 SET TrnDate2 = '7 ต.ค. 63' WHERE Id_No = 2");
  auto& r = frmTB_TanMoney();
  r.Show();
  h.Advance(1000);
  ASSERT_EQ(r.RegisterRowCount, 1);
  EXPECT_EQ(TrimStoredText(r.mfgVornTrans.TextMatrix(0, 4)), "");
  r.Unload();
}

TEST_F(DeleteChains, AGuaranteeDepositWhoseGuaranteeWasReturnedLeavesNoReturnOnTheReceipt) {
  auto& f = OpenOn(0);
  ReceiveGuarantee(f, 5, "1500");
  const int64_t receipt = NewestId();
  ASSERT_EQ(T(receipt, "WRKCode"), "RB1");
  const std::vector<std::string> cols = {"TrnDate3", "Amt3", "KNNDate", "Ref3", "Rem", "STEPNOW", "SIT", "Status"};
  const auto received = Columns(receipt, cols);
  DepositGuarantee(f, 6, receipt);
  const int64_t deposit = NewestId();
  ASSERT_EQ(T(deposit, "WRKCode"), "FK1");
  ReturnGuarantee(f, 7);
  const int64_t ret = NewestId();
  ASSERT_EQ(T(ret, "WRKCode"), "KN1");
  ASSERT_FALSE(T(receipt, "Ref3").empty());

  Delete(f, deposit);
  EXPECT_TRUE(ReadRow(deposit).empty());
  EXPECT_TRUE(ReadRow(ret).empty());
  EXPECT_EQ(Columns(receipt, cols), received);
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, receipt)), journal::MarkerKind::NumFakZn);
}

TEST_F(DeleteChains, TheTransferEditorsRowDeletedPutsItsSourceBackAtItsOwnStage) {
  auto& f = OpenOn(0);
  Receive(f, 5, "1000", true);
  const int64_t source = NewestId();
  ASSERT_EQ(T(source, "SPAP"), "BNK");
  const std::vector<std::string> cols = {"STEPNOW", "STEPCODE", "SIT",     "Status", "Rem", "SPAP",
                                         "SPAP4",   "SIT4",     "Status4", "Rem4",   "BNK"};
  const auto before = Columns(source, cols);
  h.OnModal("frmEDIT_BankTransfer", [&](forms::Form&) {
    auto& s = frmEDIT_BankTransfer();
    h.Advance(80);
    s.mfgCash_InBank.ClickCell(0, 0);
    s.mfgBankTrans01.ClickCell(RowWith(s.mfgBankTrans01, 3, kAccountA), 1);
    s.mfgBankTrans02.ClickCell(RowWith(s.mfgBankTrans02, 3, kAccountB), 1);
    // Money other than school income is offered only as its own kind.
    s.lblVornItemNm[s.lblVornItemNm[3].Visible.get() ? 3 : 0].Click();
    h.Advance(300);
    remittest::PickDay(s.cal, Oct(6));
    s.txtDataEntry[2].Type("1000");
    s.imgBtnRecd.Click();
  });
  frmEDIT_BankTransfer().Show(forms::vbModal);
  h.Advance(1000);
  const int64_t moved = NewestId();
  ASSERT_EQ(T(moved, "WRKCode"), "WDWTF");
  ASSERT_EQ(T(source, "STEPNOW"), "4");

  Delete(f, moved);
  EXPECT_TRUE(ReadRow(moved).empty());
  EXPECT_EQ(Columns(source, cols), before);
}

TEST_F(DeleteChains, AStateRevenueRemittanceUndoneRestoresEveryColumnItsStepWrote) {
  const std::vector<std::string> cols = {"STEPNOW", "SPAP", "SIT",      "Status", "Rem",  "SPAP2", "SIT2",
                                         "Status2", "Rem2", "TrnDate2", "TrnOUT", "Ref2", "Amt2",  "CSHT"};
  auto& f = OpenOn(0);
  struct Case {
    const char* name;
    bool batch;
  };
  for (const Case c : {Case{"from its marker", false}, Case{"in a batch", true}}) {
    SCOPED_TRACE(c.name);
    ReceivePub(f, 5, "500");
    const int64_t pub = NewestId();
    ASSERT_EQ(T(pub, "WRKCode"), "PUBR");
    const auto waiting = Columns(pub, cols);
    if (c.batch) {
      RemitPub(f, 6);
    } else {
      h.OnModal("frmUG_PUB_NamSong", [&](forms::Form&) {
        auto& s = frmUG_PUB_NamSong();
        h.Advance(800);
        remittest::PickDay(s.cal, Oct(6));
        s.txtDataEntry[3].Type("บส.10");
        s.imgBtnRecd.Click();
      });
      f.mfgVornTrans.ClickCell(GridRowOf(f, pub), journal::kColMarker);
      h.Advance(1000);
    }
    const int64_t remitted = NewestId();
    ASSERT_EQ(T(remitted, "WRKCode"), "PUBJ");
    ASSERT_NE(Columns(pub, cols), waiting);
    Delete(f, remitted);
    EXPECT_TRUE(ReadRow(remitted).empty());
    EXPECT_EQ(Columns(pub, cols), waiting);
    EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, pub)), journal::MarkerKind::NumSongPUB);
    Delete(f, pub);
    EXPECT_EQ(CountRows(), 0);
  }
}

}  // namespace
}  // namespace journaltest
