// Transfers of a row's bank money to another account and item: the rows written,
// the refusals, the screen and its edit twin driven headless, and the deletion
// that gives the money back.
#include <functional>
#include <map>

#include "bank/balance_data.h"
#include "bank/frmBank_SubMenu.h"
#include "bank/frmBank_Transfer.h"
#include "bank/transfer_rows.h"
#include "bank/withdrawal.h"
#include "bank_fixture.h"
#include "support/layout_checks.h"
#include "journal/rowactions_cascade.h"
#include "registers/off_budget.h"
#include "reports/daily_2515.h"
#include "reports/daily_2544.h"
#include "support/calendar_clicks.h"

namespace banktest {
namespace {

Money Baht(int64_t b) { return Money::FromBaht(b); }

// Money starts as a receipt in account 111-1 and is moved to 222-2. The helpers write receipts and
// withdrawals straight into the table, so the tests exercise the transfer code on known rows
// without going through the journal.
class TransferTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmMain_RubJai", {"tmrRefreshRaiKan"});
    mdMain::WorkingMonth = "10";
    Insert("FDB", {{"Id_No", "990201"}, {"Name", "เงินอุดหนุนรายหัว ประถม"}, {"SBCATR", "PERHD"}});
    AddAccount(1, "111-1", "บัญชีเงินอุดหนุน", "ธนาคารกรุงไทย");
    AddAccount(2, "222-2", "บัญชีเงินรายได้", "ธนาคารออมสิน");
  }
  // A receipt into account 111-1 as the receipt panel writes it: its own chain and group.
  void BankReceipt(int64_t id, int64_t baht, const std::string& fid = "990201") {
    // The fund number is cut into its three pairs, so 990201 gives group 99, subgroup 02 and item
    // 01. WG and LinkID repeat the row's own number, and CBQID starts as 999, a value that shows
    // whether a transfer has rewritten it.
    AddRow("2564", id,
           {{"FID", fid},
            {"MainGrp", fid.substr(0, 2)},
            {"SubGrp", fid.substr(2, 2)},
            {"ItemCode", fid.substr(4, 2)},
            {"CATR", "SSDY"},
            {"WRKCode", "SSDR"},
            {"RKN", "PERHD"},
            {"BT", "Y"},
            {"SPAP", "BNK"},
            {"SIT", ""},
            {"Status", "-"},
            {"Rem", "เงินฝาก"},
            {"STEP", "1"},
            {"STEPNOW", "1"},
            {"STEPCODE", "SAV"},
            {"Amt", Baht(baht)},
            {"BNK", Baht(baht)},
            {"FLWBNK", Baht(baht)},
            {"AMTR", Baht(baht)},
            {"WG", id},
            {"LinkID", id},
            {"CBQID", int64_t{999}},
            {"BB_Id", "111-1"},
            {"BB_Nm", "ธนาคารกรุงไทย"},
            {"Item", "รับเงินอุดหนุน"}});
  }
  // A withdrawal of the row's bank money into cash, in the row's group.
  void Withdrawal(int64_t id, int64_t source, int64_t baht) {
    // The source row itself is not touched. The negative BNK stands in a row with the source's WG,
    // so what is left must be summed over the group: a receipt of 1,000 and a withdrawal of 400
    // leave 600.
    AddRow("2564", id,
           {{"FTran", "W"},
            {"WRKCode", "WDW"},
            {"BT", "Y"},
            {"SPAP", "CSH"},
            {"WG", source},
            {"LinkID", source},
            {"CSHMJ", source},
            {"WDJ", source},
            {"CBQID", int64_t{999}},
            {"BNK", -Baht(baht)},
            {"CSH", Baht(baht)},
            {"HNDBal", Baht(baht)},
            {"BB_Id", "111-1"}});
  }
  // The texts are padded with blanks on purpose: the stored row is expected to hold them trimmed,
  // so " 222-2 " becomes 222-2. Item 3 has code 04, which makes the fund number 020304.
  bank::TransferEntry Entry(int64_t source, int item = 3) {
    bank::TransferEntry e;
    e.SourceIdNo = source;
    e.D8601 = 20201015;
    e.Mnth = "10";
    e.DateText = " 15 ต.ค. 63 ";
    e.ItemText = " โอนเงินทดสอบ ";
    e.BB_Id = " 222-2 ";
    e.Bank = " ธนาคารออมสิน ";
    const bank::TransferItem& t = bank::TransferItemAt(item);
    e.CATR = "INCM";
    e.WRKCode = t.workCode;
    e.RKN = t.rkn;
    e.MainGrp = "02";
    e.SubGrp = "03";
    e.ItemCode = t.itemCode;
    return e;
  }
  // A column name cannot be bound as a parameter, so it is put into the SQL text, while the row
  // number is bound.
  std::string Col(int64_t id, const std::string& col) {
    return Text("SELECT " + col + " AS V FROM VORN02 WHERE FYear = '2564' AND Id_No = ?", {id});
  }
  // The column and the condition both go into the statement as text, so they must come from the
  // test itself. The recordset is closed before the connection it reads from.
  Money Sum(const std::string& col, const std::string& where) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Sum(" + col + ") AS V FROM VORN02 WHERE " + where, cn);
    const Money m = rs["V"].Cur();
    rs.Close();
    cn.Close();
    return m;
  }
  // Values are compared as text, so amounts are written plainly, 1000 and not 1,000.
  void ExpectColumns(int64_t id, const std::vector<std::pair<std::string, std::string>>& cols) {
    for (const auto& [col, v] : cols) EXPECT_EQ(Col(id, col), v) << "row " << id << " " << col;
  }
};

// A transfer adds a row that heads its own chain and points back to its source through CBQID. Its
// stage depends on what stays behind: 2 when part of the money remains, 1 when the whole sum
// moves.
TEST_F(TransferTest, ThePartAndTheWholeLowerTheSourceAndAddASettledReceipt) {
  struct Case {
    const char* name;
    int64_t amount;
    const char* step;
  } cases[] = {{"part", 300, "2"}, {"the whole", 1000, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is emptied so that the receipt is again number 7 and the new row gets the next
    // one, 8.
    Exec("DELETE FROM VORN02");
    BankReceipt(7, 1000);
    const std::optional<int64_t> id = bank::RecordTransfer(Entry(7), Baht(c.amount));
    ASSERT_EQ(id, 8);
    // k is the stage the new row stands at and other the one it does not use. The columns are
    // named by stage, so for a part k = 2: SPAP2, SIT2 and Status2 are filled and SPAP1 must be
    // empty.
    const std::string k = c.step, other = k == "1" ? "2" : "1", amt = Baht(c.amount).PlainText();
    ExpectColumns(8, {{"LinkID", "8"},
                      {"WG", "8"},
                      {"CBQID", "7"},
                      {"YM", "N"},
                      {"BT", "Y"},
                      {"CSHB", "Y"},
                      {"CSHB_SD", "L"},
                      {"D8601", "20201015"},
                      {"Mnth", "10"},
                      {"iMnth", "1"},
                      {"TrnDate", "15 ต.ค. 63"},
                      {"FTran", "R"},
                      {"TrnType", "1"},
                      {"WRKGrp", "INCM"},
                      {"WRKCode", "INCMR"},
                      {"JBLev", "R"},
                      {"CATR", "INCM"},
                      {"SBCATR", "TUNBO"},
                      {"RKN", "RTNF"},
                      {"FID", "020304"},
                      {"STEP", k},
                      {"STEPNOW", k},
                      {"STEPCODE", "ACCTF"},
                      {"SPAP", "BNK"},
                      {"SIT", "BNK"},
                      {"Status", "-"},
                      {"SPAP" + k, "BNK"},
                      {"SIT" + k, "BNK"},
                      {"Status" + k, "-"},
                      {"SPAP" + other, ""},
                      {"Ref", "222-2"},
                      {"Item", "โอนเงินทดสอบ"},
                      {"Amt", amt},
                      {"BNK", amt},
                      {"FLWBNK", amt},
                      {"AMTR", amt},
                      {"CSH", "0"},
                      {"AMTJ", "0"},
                      {"BB_Id", "222-2"},
                      {"BB_Nm", "ธนาคารออมสิน"}});
    // The source stays, whole or not, lowered by the amount and naming itself.
    const std::string left = Baht(1000 - c.amount).PlainText();
    // Amt keeps the 1,000 first received, while BNK, FLWBNK and AMTR fall by the amount moved: to
    // 700 for a part, to 0 for the whole. The stage of the source does not change.
    ExpectColumns(7, {{"CBQID", "7"},
                      {"BNK", left},
                      {"FLWBNK", left},
                      {"AMTR", left},
                      {"Amt", "1000"},
                      {"STEP", "1"},
                      {"STEPNOW", "1"},
                      {"STEPCODE", "SAV"},
                      {"Status", "-"}});
    EXPECT_EQ(GetBookBankBalance("111-1"), Baht(1000 - c.amount));
    EXPECT_EQ(GetBookBankBalance("222-2"), Baht(c.amount));
  }
}

// The limit is what the group holds, not what the source row says. The row still shows 1,000, but
// after a withdrawal of 400 just 600 can move, so 601 is refused and no row is added or changed.
TEST_F(TransferTest, OnlyWhatTheMoneyGroupStillHoldsMoves) {
  BankReceipt(7, 1000);
  Withdrawal(8, 7, 400);
  EXPECT_EQ(bank::TransferableBank(7), Baht(600));
  EXPECT_FALSE(bank::RecordTransfer(Entry(7), Baht(601)));
  EXPECT_EQ(Count("VORN02"), 2);
  EXPECT_EQ(Col(7, "BNK"), "1000");
  // What is left moves as a whole transfer; the row's own BNK keeps the withdrawn part.
  EXPECT_EQ(bank::RecordTransfer(Entry(7), Baht(600)), 9);
  // Stage 1, as for a whole transfer, because 600 was all that could still move. The source keeps
  // 1,000 - 600 = 400, which the withdrawal's -400 cancels, so the group is left with nothing.
  EXPECT_EQ(Col(9, "STEP"), "1");
  EXPECT_EQ(Col(7, "BNK"), "400");
  EXPECT_EQ(bank::TransferableBank(7), Money());
  // With nothing left to move, row 7 drops out of the source list. The transferred row 9 takes its
  // place and can be moved on in turn.
  EXPECT_TRUE(bank::ReadTransferSources().size() == 1 && bank::ReadTransferSources()[0].IdNo == 9);
}

// With the bank screen's withdrawal: each moves only what the other left, and a
// deletion gives back to both what they count on.
TEST_F(TransferTest, TransfersAndWithdrawalsShareWhatTheGroupHolds) {
  BankReceipt(7, 10000);
  bank::WithdrawalEntry w;
  w.Origin = bank::WithdrawalOrigin::BankMenu;
  // The receipt heads its own chain and group, so one number serves for all three.
  w.SourceIdNo = w.SourceLinkID = w.SourceWG = 7;
  w.D8601 = 20201010;
  w.Mnth = "10";
  w.DateText = "10 ต.ค. 63";
  w.Item = "ถอนเงิน";
  w.Amount = Baht(3000);
  w.BB_Id = "111-1";
  w.Bank = "ธนาคารกรุงไทย";
  w.MainGrp = "99";
  w.SubGrp = "02";
  w.ItemCode = "01";
  w.FID = "990201";
  w.CATR = "SSDY";
  ASSERT_EQ(bank::RecordWithdrawal(w), 8);
  EXPECT_EQ(bank::TransferableBank(7), Baht(7000));
  // Allowed because 7,000 is left after the withdrawal. Afterwards the group and the account both
  // stand at 10,000 - 3,000 - 2,000 = 5,000.
  ASSERT_EQ(bank::RecordTransfer(Entry(7), Baht(2000)), 9);
  EXPECT_EQ(bank::SourceBankMoney(7), Baht(5000));
  EXPECT_EQ(GetBookBankBalance("111-1"), Baht(5000));
  // Removing the withdrawal frees its 3,000 again, so 8,000 can move, and removing the transfer
  // then brings back the last 2,000.
  EXPECT_EQ(journal::DeleteRowCascade(8).deleted, 1);
  EXPECT_EQ(bank::TransferableBank(7), Baht(8000));
  EXPECT_EQ(journal::DeleteRowCascade(9).deleted, 1);
  EXPECT_EQ(bank::TransferableBank(7), Baht(10000));
  EXPECT_EQ(GetBookBankBalance("111-1"), Baht(10000));
  EXPECT_EQ(GetBookBankBalance("222-2"), Money());
}

TEST_F(TransferTest, ARecordCutShortWritesNothing) {
  BankReceipt(7, 1000);
  // The trigger stops an insert with the RKN of item 3, which both record functions are about to
  // write. The receipt carries PERHD and is already stored, so what is tested is that the changes
  // to the source are undone together with the failed insert.
  Exec("CREATE TRIGGER stop BEFORE INSERT ON VORN02 WHEN NEW.RKN = 'RTNF' BEGIN SELECT RAISE(ABORT, 'x'); END");
  EXPECT_ANY_THROW(bank::RecordTransfer(Entry(7), Baht(300)));
  EXPECT_ANY_THROW(bank::RecordWithdrawTransfer(Entry(7), 7, 999, Baht(300)));
  ExpectColumns(7, {{"BNK", "1000"}, {"CBQID", "999"}, {"STEPNOW", "1"}});
}

// Every item is a school-income item of the chart, received as school income.
TEST_F(TransferTest, EachItemIsTheChartsSchoolIncomeItemReceivedAsIncome) {
  // Compares the fixed item table with the chart: the fund number is built as 0203 plus the item
  // code, so code 04 is looked up as 020304. A code or RKN that differs from the chart would book
  // the money under the wrong item.
  for (int i = 0; i < bank::kTransferItems; ++i) {
    const bank::TransferItem& t = bank::TransferItemAt(i);
    SCOPED_TRACE(t.screenText);
    const std::string fid = std::string("0203") + t.itemCode;
    EXPECT_EQ(LookupFdbRkn(fid), t.rkn);
    EXPECT_EQ(LookupFdbCatr(fid), "INCM");
    EXPECT_STREQ(t.workCode, "INCMR");
  }
  EXPECT_STREQ(bank::TransferItemAt(11).screenText, "ค่าปรับผิดสัญญาการซื้อจ้าง");
}

// The name is looked up as a whole, letter for letter. One trailing blank is enough to miss, and a
// miss gives an empty text and not the name itself, so spellings here must match the stored names
// exactly.
TEST_F(TransferTest, ShortNamesOfFunds) {
  const std::pair<const char*, const char*> cases[] = {
      {"เงินอุดหนุนรายหัว ประถม", "เงินรายหัว(ประถม)"},
      {"เงินจัดการเรียนการสอนนอกเหนือหลักสูตร", "เงินจัดการเรียนการสอนนอกหลักสูตร"},
      {"เงินบริจาค่าบำรุงอาคารสถานที่", "เงินบริจาคบำรุงอาหารสถานที่"},
      {"ดอกเบี้ยเงินทดรอง", "ด/บ เงินทดรอง"},
      {"เงินบริจาคทุนการศึกษา", "เงินบริจาคทุนการศึกษา"},
      {"รับเงิบบำรุงการศึกษา", "รับเงิบบำรุงการศึกษา"},
      {"เงินขายรูปแบบรายการก่อสร้าง", "เงินขายรูปแบบรายการก่อสร้าง"},
      {"เงินเบี้ยปรับผิดสัญญาลาศึกษาต่อ", ""},
      {"เงินอุดหนุนเหลือจ่ายเกิน 2 ปี", ""},
      {"เงินอุดหนุนรายหัว ประถม ", ""},  // the whole name, exactly
      {"", ""},
  };
  for (const auto& [name, shortName] : cases) EXPECT_EQ(bank::TransferFundShortName(name), shortName) << name;
}

// --- The screens ---------------------------------------------------------------------

class TransferScreenTest : public TransferTest {
 protected:
  // Opens a screen of the pair and runs the user's steps in it.
  void Use(BankTransferScreen& (*screen)(), const std::function<void(BankTransferScreen&)>& steps) {
    // The screen is passed as the function that returns it, so the same steps can run on either
    // screen of the pair.
    ShowModalWith(screen(), [&](forms::Form&) {
      auto& s = screen();
      h.Advance(80);
      steps(s);
      // Steps that record close the screen themselves. Otherwise Cancel closes it here, since the
      // modal call returns when the screen is gone.
      if (s.Loaded()) s.imgBtnCancel.Click();
    });
    h.Advance(1000);
  }
  void PickDay(BankTransferScreen& s, int day) { testsupport::ClickDay(s.cal, day); }
  // Source row r, the first account, the target account t, item i, then the calendar.
  void UpToTheDate(BankTransferScreen& s, int r, int t, int i) {
    // The order matters, because each choice brings up the next part: the source account leads to
    // the target panel, the target to the items, and an item to the calendar.
    s.mfgCash_InBank.ClickCell(r, 0);
    s.mfgBankTrans01.ClickCell(0, 1);
    s.mfgBankTrans02.ClickCell(t, 1);
    s.lblVornItemNm[i].Click();
    // The calendar does not open with the click but a moment later, so a day can be picked only
    // after this wait.
    h.Advance(300);
  }
};

// Runs the screen the way a user meets it, from the sub-menu to the stored row, and checks after
// each step what has become visible and what has been filled in.
TEST_F(TransferScreenTest, AWalkFromTheSubMenuRecordsTheTransfer) {
  BankReceipt(7, 10000);
  BankReceipt(8, 500);
  Withdrawal(9, 8, 500);  // nothing left to move
  // The sub-menu opens the real screen, where the user goes on.
  h.OnModal("frmBank_Transfer", [&](forms::Form&) {
    auto& s = frmBank_Transfer();
    h.Advance(80);
    // Row 8 has been withdrawn in full, so of the two receipts just row 7 is offered as a source.
    ASSERT_EQ(s.mfgCash_InBank.Rows.get(), 1);
    EXPECT_EQ(Column(s.mfgCash_InBank, 0), (std::vector<std::string>{"เงินอุดหนุนรายหัว ประถม"}));
    EXPECT_EQ(Column(s.mfgCash_InBank, 1), (std::vector<std::string>{"10,000"}));
    EXPECT_EQ(s.mfgBankTrans02.Rows.get(), 2);
    // The account's balance counts all three rows: 10,000 + 500 - 500 = 10,000.
    EXPECT_EQ(s.mfgBankTrans01.TextMatrix(0, 4).get(), "10,000");
    EXPECT_FALSE(s.piGetAccNo.Visible.get());
    s.mfgCash_InBank.ClickCell(0, 0);
    // The text opens with the fund's short name, the same one that ShortNamesOfFunds checks.
    EXPECT_EQ(s.txtDataEntry[3].Text.get(), "โอน เงินรายหัว(ประถม)");
    EXPECT_EQ(s.BackgroundIndex(), 2);
    s.mfgBankTrans01.ClickCell(0, 1);
    EXPECT_TRUE(s.picTranferToBank.Visible.get());
    EXPECT_FALSE(s.lblVornItemNm[0].Visible.get());
    s.mfgBankTrans02.ClickCell(1, 1);
    EXPECT_EQ(s.txtAccID02.Text.get(), "222-2");
    EXPECT_EQ(s.txtBankNm02.Text.get(), "ธนาคารออมสิน");
    EXPECT_TRUE(s.lblVornItemNm[12].Visible.get());
    EXPECT_EQ(s.BackgroundIndex(), 4);
    s.lblVornItemNm[0].Click();
    EXPECT_EQ(s.imgChk.Left.get(), s.lblBoxItem[0].Left.get() + 20);
    EXPECT_FALSE(s.cal.Box().Visible.get());
    h.Advance(300);
    EXPECT_TRUE(s.cal.Box().Visible.get());
    // Ticking another item adds its name to the text already there, while the shared item code is
    // replaced, so the last item ticked is the one recorded.
    s.lblVornItemNm[3].Click();
    EXPECT_EQ(s.txtDataEntry[3].Text.get(), "โอน เงินรายหัว(ประถม) เข้าเป็น  เงิบบำรุงการศึกษา เข้าเป็น  เงินบริจาคทุนการศึกษา");
    EXPECT_EQ(mdMain::SelItemCode, "04");
    h.Advance(300);
    PickDay(s, 20);
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "20 ต.ค. 63");
    EXPECT_TRUE(s.imgBtnRecd.Visible.get());
    // Once the day is picked, the focus moves on to the amount.
    EXPECT_EQ(s.ActiveControl(), &s.txtDataEntry[2]);
    // The letter is dropped while typing and the digits are grouped, so 2a000 ends up as 2,000.
    s.txtDataEntry[2].Type("2a000");
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "2,000");
    EXPECT_EQ(s.BackgroundIndex(), 6);
    s.imgBtnRecd.Click();
    EXPECT_FALSE(s.Loaded());
  });
  ShowModalWith(frmBank_SubMenu(), [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[4].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  h.Advance(1000);
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmMain_RubJai.tmrRefreshRaiKan"}));
  // Rows 7 to 9 exist already, so the transfer is number 10. It moved 2,000 of 10,000, a part,
  // hence stage 2.
  ExpectColumns(10, {{"Item", "โอน เงินรายหัว(ประถม) เข้าเป็น  เงิบบำรุงการศึกษา เข้าเป็น  เงินบริจาคทุนการศึกษา"},
                     {"FID", "020304"},
                     {"D8601", "20201020"},
                     {"BNK", "2000"},
                     {"CBQID", "7"},
                     {"STEP", "2"}});
  EXPECT_EQ(Col(7, "BNK"), "8000");
  EXPECT_EQ(GetBookBankBalance("222-2"), Baht(2000));
}

// Each refusal shows its message, keeps the screen open and writes nothing.
TEST_F(TransferScreenTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    const char* amount;
    // Whether the day is picked and whether a target account stays chosen.
    bool pickDay, account;
    const char* words;
  } cases[] = {
      {"no amount", "", true, true, "ไม่ครบถ้วย"},
      {"no day", "100", false, true, "ไม่ครบถ้วย"},
      {"no target account", "100", true, false, "บัญชีที่จะโอนเงินเข้า"},
      {"not a number", "1.2.3", true, true, "จำนวนเงินไม่ถูกต้อง"},
      {"zero", "0", true, true, "จำนวนเงินไม่ถูกต้อง"},
      {"above the bank money", "1,000.01", true, true, "มากกว่าเงินฝากคงเหลือ"},
      {"above what the group holds", "701", true, true, "เงินฝากคงเหลือ 700 บาท"},
  };
  // One receipt of 1,000 serves all cases, as a refusal leaves it untouched. The two limits are
  // probed from just above: 1,000.01 against the row's own money, and 701 against the 1,000 - 300
  // = 700 its group still holds.
  BankReceipt(7, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the withdrawal that one of the cases adds, so that the others see the full 1,000.
    Exec("DELETE FROM VORN02 WHERE Id_No = 8");
    if (std::string(c.name) == "above what the group holds") Withdrawal(8, 7, 300);
    h.ClearBoxes();
    for (auto screen : {&frmBank_Transfer, &frmEDIT_BankTransfer})
      Use(screen, [&](BankTransferScreen& s) {
        UpToTheDate(s, 0, 1, 3);
        if (c.pickDay) PickDay(s, 20);
        if (!c.account) {
          // UpToTheDate has already chosen a target. Emptying the list and running its click
          // handler takes that choice back.
          s.mfgBankTrans02.Rows = 0;
          s.txtAccID02.Text = "";
          s.TransferTargetGridClick();
        }
        // The button stays hidden until a day is picked, so it is shown by force; this way the
        // check behind the click is tested and not the hiding.
        s.imgBtnRecd.Visible = true;
        // Set directly instead of typed, so that the filter on the keys cannot change a text such
        // as 1.2.3 before the check sees it.
        s.txtDataEntry[2].Text = c.amount;
        s.imgBtnRecd.Click();
        EXPECT_TRUE(s.Loaded());
      });
    // One box from each of the two screens.
    ASSERT_EQ(h.Boxes().size(), 2u);
    for (const auto& box : h.Boxes()) EXPECT_NE(box.prompt.find(c.words), std::string::npos) << box.prompt;
    EXPECT_EQ(Count("VORN02 WHERE RKN = 'RTNF'"), 0);
    ExpectColumns(7, {{"BNK", "1000"}, {"STEPNOW", "1"}, {"CBQID", "999"}});
  }
}

TEST_F(TransferScreenTest, TheDateIsOnlyPickedAndOnlyWithinTheYear) {
  BankReceipt(7, 1000);
  // September closes the fiscal year. For 2564 that is September 2564, so the same month of 2565
  // is a full year too late.
  mdMain::WorkingMonth = "09";
  Use(&frmBank_Transfer, [&](BankTransferScreen& s) {
    UpToTheDate(s, 0, 1, 3);
    EXPECT_TRUE(s.txtDataEntry[0].Locked.get());
    s.cal.YearCombo().Text = "2565";  // September of the next fiscal year
    PickDay(s, 10);
    EXPECT_EQ(LastBox().title, "การแจ้งเตือน");
    // A refused day leaves no trace: the date stays empty and recording is still not offered.
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "");
    EXPECT_FALSE(s.imgBtnRecd.Visible.get());
  });
}

// This screen records through the withdrawal's chain: the source goes to stage 4 and the new row
// stays in its group. The plain transfer leaves the source's stage alone and starts a group of its
// own.
TEST_F(TransferScreenTest, TheEditTwinMovesTheSourceToItsFourthStageInItsGroup) {
  BankReceipt(7, 1000);
  // Clears the number so that the fallback has to supply it, and gives the row a remark that must
  // turn up again at stage 4.
  Exec("UPDATE VORN02 SET CBQID = NULL, Rem = 'เก็บไว้' WHERE Id_No = 7");
  Use(&frmEDIT_BankTransfer, [&](BankTransferScreen& s) {
    EXPECT_EQ(s.Name(), "frmEDIT_BankTransfer");
    s.mfgCash_InBank.ClickCell(0, 0);
    // Here the text begins with ถอน and takes the fund's full name, where the other screen uses
    // its short one.
    EXPECT_EQ(s.txtDataEntry[3].Text.get(), "ถอน เงินอุดหนุนรายหัว ประถม");
    EXPECT_EQ(s.SourceCBQID, 7);  // listed as 0: its own number stands in
    s.mfgBankTrans01.ClickCell(0, 1);
    s.mfgBankTrans02.ClickCell(1, 1);
    s.lblVornItemNm[0].Click();
    EXPECT_EQ(mdMain::SelItemText, "รับเงิบบำรุงการศึกษา");
    s.lblVornItemNm[11].Click();
    EXPECT_EQ(s.txtDataEntry[3].Text.get(),
              "ถอน เงินอุดหนุนรายหัว ประถม ไปเข้า รับเงิบบำรุงการศึกษา ไปเข้า เงินเบี้ยปรับค่าผิดสัญญาการซื้อจ้าง");
    h.Advance(300);
    PickDay(s, 20);
    s.txtDataEntry[2].Type("1000");
    // The amount is left as typed here, without the grouping comma that the other screen puts in.
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "1000");
    s.imgBtnRecd.Click();
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmMain_RubJai.tmrRefreshRaiKan"}));
  // All of it moved, and the source stays at stage 4 with its receipt side lowered too.
  ExpectColumns(7, {{"CBQID", "7"},
                    {"STEPCODE", "TNFJ"},
                    {"STEPNOW", "4"},
                    {"STEP", "1"},
                    {"SPAP4", "INT"},
                    {"SIT4", "BNK"},
                    {"Status4", "ROR"},
                    {"Rem4", "เก็บไว้"},
                    {"SIT", "-"},
                    {"Status", "-"},
                    {"BNK", "0"},
                    {"FLWBNK", "0"},
                    {"AMTR", "0"},
                    {"Amt", "1000"}});
  // LinkID and WG are the source's 7, not the row's own 8. The stage is 2 although the whole sum
  // moved, and item 11 gives the fund number 020315.
  ExpectColumns(8, {{"LinkID", "7"},
                    {"WG", "7"},
                    {"CBQID", "7"},
                    {"BT", "Y"},
                    {"CSHB", ""},
                    {"WRKCode", "WDWTF"},
                    {"JBLev", "W"},
                    {"STEP", "2"},
                    {"STEPNOW", "2"},
                    {"STEPCODE", "WTFR"},
                    {"SPAP2", "BNK"},
                    {"SIT2", "BNK"},
                    {"SBCATR", "KAPAP"},
                    {"RKN", "RTNF"},
                    {"FID", "020315"},
                    {"BNK", "1000"},
                    {"AMTR", "1000"},
                    {"BB_Id", "222-2"}});
  // Nothing is counted twice: the group holds what it held, now in the other account.
  EXPECT_EQ(Sum("BNK", "WG = 7"), Baht(1000));
  // The condition 1 = 1 takes in the whole table: the source now counts 0 and the new row 1,000.
  EXPECT_EQ(Sum("AMTR", "1 = 1"), Baht(1000));
  EXPECT_EQ(GetBookBankBalance("222-2"), Baht(1000));
}

// Leaving by the window's close command sends the journal the same single notice as a recorded
// transfer, so the reload does not depend on how the screen was left.
TEST_F(TransferScreenTest, ClosingWithoutRecordingStillReloadsTheJournal) {
  for (auto screen : {&frmBank_Transfer, &frmEDIT_BankTransfer}) {
    NoticeLog().clear();
    ShowModalWith(screen(), [&](forms::Form& f) {
      h.Advance(80);
      EXPECT_FALSE(f.CloseCommandRemoved());
      f.RequestClose();
    });
    h.Advance(1000);
    EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmMain_RubJai.tmrRefreshRaiKan"}));
  }
}

// --- The days before a transfer ---------------------------------------------------------

// Money received on 5 Oct and moved on 15 Oct was in the source's account and
// item on the days between: every day's figure says so, and the statements.
TEST_F(TransferTest, MoneyMovedOnStaysWithItsSourceUntilTheTransfersDay) {
  // What should be held at the end of one day, seen by account and by item.
  struct Held {
    int64_t day, a, b, source, target;  // baht in 111-1 and 222-2, and in the two items
  };
  struct Case {
    const char* name;
    int64_t received;
    int64_t amount;
    // Picks the function that records the case: the edit screen's or the plain one.
    bool editor;
    std::vector<Held> days;
  } cases[] = {
      {"part",
       20201005,
       300,
       false,
       {{20201004, 0, 0, 0, 0},
        {20201005, 1000, 0, 1000, 0},
        {20201014, 1000, 0, 1000, 0},
        {20201015, 700, 300, 700, 300}}},
      {"the whole",
       20201005,
       1000,
       false,
       {{20201005, 1000, 0, 1000, 0}, {20201014, 1000, 0, 1000, 0}, {20201015, 0, 1000, 0, 1000}}},
      {"the edit twin's row",
       20201005,
       300,
       true,
       {{20201005, 1000, 0, 1000, 0}, {20201014, 1000, 0, 1000, 0}, {20201015, 700, 300, 700, 300}}},
      {"received on the transfer's day",
       20201015,
       300,
       false,
       {{20201014, 0, 0, 0, 0}, {20201015, 700, 300, 700, 300}}},
      // The target holds it from the transfer's day, the source from its own.
      {"received after the transfer's day",
       20201020,
       300,
       false,
       {{20201015, 0, 300, 0, 300}, {20201019, 0, 300, 0, 300}, {20201020, 700, 300, 700, 300}}},
  };
  const std::string sourceFund = "990201", targetFund = "020304";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    BankReceipt(7, 1000);
    // The date is changed before the transfer is recorded, so that the transfer finds the receipt
    // already on the day the case asks for.
    Exec("UPDATE VORN02 SET D8601 = ? WHERE Id_No = 7", {c.received});
    // The numbers 7 and 999 match what the receipt carries as its WG and its CBQID.
    ASSERT_TRUE(c.editor ? bank::RecordWithdrawTransfer(Entry(7), 7, 999, Baht(c.amount))
                         : bank::RecordTransfer(Entry(7), Baht(c.amount)));
    // The stored source row is dated 5 Oct but already lowered to 700, so a plain sum up to 14 Oct
    // would give 700. The expected 1,000 holds only if each reader adds back what left on a later
    // day. All the readers below must agree on that.
    for (const Held& d : c.days) {
      SCOPED_TRACE(d.day);
      const std::map<std::string, Money> balances = reports::ReadAccountBalances(d.day);
      for (const auto& [account, baht] : {std::pair{"111-1", d.a}, std::pair{"222-2", d.b}}) {
        EXPECT_EQ(reports::SumAccountUpToDate(account, d.day), Baht(baht)) << account;
        // An account may be missing from the map on a day when it holds nothing; that counts as
        // zero.
        EXPECT_EQ(balances.contains(account) ? balances.at(account) : Money(), Baht(baht)) << account;
        Money stated;
        // The statement is not cut off at a day, so its lines are added up here as far as the day
        // being checked. For the part case 111-1 gives 1,000 up to 14 Oct and 1,000 - 300 = 700
        // from the 15th.
        for (const bank::StatementRow& l : bank::ReadAccountStatement(account))
          if (l.D8601 <= d.day) stated += l.BNK;
        EXPECT_EQ(stated, Baht(baht)) << "the statement of " << account;
      }
      std::map<std::string, Money> funds;
      // Entries are added up by fund number, and a fund with no entry reads as zero through the
      // map's operator[].
      for (const reports::FundSums& f : reports::ReadAllFundSums(d.day)) funds[f.fid] += f.bank;
      EXPECT_EQ(funds[sourceFund], Baht(d.source));
      EXPECT_EQ(funds[targetFund], Baht(d.target));
      EXPECT_EQ(reports::SumFundColumn(sourceFund, "BNK", d.day), Baht(d.source));
      EXPECT_EQ(reports::SumFundColumn(targetFund, "BNK", d.day), Baht(d.target));
    }
  }
}

// The source item's register: the receipt in whole, and the money leaving on
// the transfer's day as a payment, the bank balance after each line.
TEST_F(TransferTest, TheSourceItemsRegisterPaysTheMoneyOutOnTheTransfersDay) {
  BankReceipt(7, 1000);
  // Puts the receipt in month 10 beside the transfer, so that both fall in the month read below.
  Exec("UPDATE VORN02 SET Mnth = '10' WHERE Id_No = 7");
  ASSERT_EQ(bank::RecordTransfer(Entry(7), Baht(300)), 8);
  const registers::OffBudgetMonth m = registers::ReadOffBudgetMonth("2564", "10", "990201");
  ASSERT_EQ(m.lines.size(), 2u);
  // The receipt line shows the 1,000 that came in although the stored row now holds 700. The
  // second line then pays out 300, and column 6 carries the bank balance from 1,000 to 700.
  EXPECT_EQ(m.lines[0][3], registers::OffBudgetAmount(Baht(1000)));
  EXPECT_EQ(m.lines[0][6], registers::OffBudgetAmount(Baht(1000)));
  EXPECT_EQ(m.lines[1][4], registers::OffBudgetAmount(Baht(300)));
  EXPECT_EQ(m.lines[1][6], registers::OffBudgetAmount(Baht(700)));
  EXPECT_EQ(m.monthReceipts, Baht(1000));
  EXPECT_EQ(m.monthPayments, Baht(300));
  EXPECT_EQ(m.year.bank, Baht(700));
}

// Money moved on twice: the first transfer's row, itself a source, holds what
// the second moved until the second's day.
TEST_F(TransferTest, MoneyMovedOnAgainStaysWithTheFirstTransferUntilTheSecond) {
  BankReceipt(7, 1000);
  ASSERT_EQ(bank::RecordTransfer(Entry(7), Baht(300)), 8);
  // The second transfer takes its money from the row the first one wrote and sends it back to
  // 111-1 five days later.
  bank::TransferEntry back = Entry(8);
  back.D8601 = 20201020;
  back.BB_Id = "111-1";
  ASSERT_EQ(bank::RecordTransfer(back, Baht(100)), 9);
  // On 20 Oct 100 baht go back, so 111-1 rises from 700 to 800 and 222-2 falls from 300 to 200.
  // Until the 19th the full 300 must still be seen in 222-2.
  const struct {
    int64_t day, a, b;
  } days[] = {{20201014, 1000, 0}, {20201015, 700, 300}, {20201019, 700, 300}, {20201020, 800, 200}};
  for (const auto& d : days) {
    SCOPED_TRACE(d.day);
    EXPECT_EQ(reports::SumAccountUpToDate("111-1", d.day), Baht(d.a));
    EXPECT_EQ(reports::SumAccountUpToDate("222-2", d.day), Baht(d.b));
  }
  // The statement of 222-2: the first transfer in whole, the second leaving it.
  std::vector<Money> lines;
  // Row 8 is stored with 200 by now, but the statement lists what came in, 300, and then the 100
  // that left.
  for (const bank::StatementRow& l : bank::ReadAccountStatement("222-2")) lines.push_back(l.BNK);
  EXPECT_EQ(lines, (std::vector<Money>{Baht(300), -Baht(100)}));
}

// --- Deleting a transfer ---------------------------------------------------------------

TEST_F(TransferTest, DeletingATransferGivesItsMoneyBack) {
  struct Case {
    const char* name;
    int64_t amount;
    bool editor;
    const char* workCode;  // as stored; "" leaves what the record wrote
  } cases[] = {
      {"part", 300, false, ""},
      {"the whole", 1000, false, ""},
      {"an older row of the penalty item", 300, false, "INCMJ"},
      {"the edit twin's row", 300, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    BankReceipt(7, 1000);
    const auto id = c.editor ? bank::RecordWithdrawTransfer(Entry(7), 7, 999, Baht(c.amount))
                             : bank::RecordTransfer(Entry(7), Baht(c.amount));
    ASSERT_TRUE(id);
    // Tests the first character, so an empty code leaves the row as it was recorded.
    if (*c.workCode) Exec("UPDATE VORN02 SET WRKCode = ? WHERE Id_No = ?", {c.workCode, *id});
    journal::StoredRow source, transfer;
    ASSERT_TRUE(journal::ReadStoredRow(7, source));
    ASSERT_TRUE(journal::ReadStoredRow(*id, transfer));
    EXPECT_FALSE(journal::CanDeleteRow(source)) << "the transfer goes first";
    ASSERT_TRUE(journal::CanDeleteRow(transfer));
    // Deleting the transfer removes that one row and raises its source again, here from 700 back
    // to 1,000 for a part or from 0 for the whole.
    const journal::CascadeResult done = journal::DeleteRowCascade(*id);
    EXPECT_EQ(done.deleted, 1);
    // The edit twin's source also leaves the stage the transfer moved it to.
    EXPECT_EQ(done.rolledBack, c.editor ? 2 : 1);
    ExpectColumns(7, {{"BNK", "1000"}, {"FLWBNK", "1000"}, {"AMTR", "1000"}, {"Amt", "1000"}});
    EXPECT_EQ(GetBookBankBalance("111-1"), Baht(1000));
    EXPECT_EQ(GetBookBankBalance("222-2"), Money());
    // The source, itself again, is deleted as a receipt of its kind is.
    ASSERT_TRUE(journal::ReadStoredRow(7, source));
    EXPECT_TRUE(journal::CanDeleteRow(source));
    EXPECT_EQ(journal::DeleteRowCascade(7).deleted, 1);
  }
}

// A transfer can be deleted while its money is still in place. Once part of it has gone further,
// by another transfer or by a withdrawal, giving the money back to the source would count that
// part twice.
TEST_F(TransferTest, ATransferWhoseMoneyMovedOnIsNotDeleted) {
  BankReceipt(7, 1000);
  ASSERT_EQ(bank::RecordTransfer(Entry(7), Baht(600)), 8);
  journal::StoredRow first;
  ASSERT_TRUE(journal::ReadStoredRow(8, first));
  EXPECT_TRUE(journal::CanDeleteRow(first));
  ASSERT_EQ(bank::RecordTransfer(Entry(8), Baht(100)), 9);
  // The copy in first was read before the second transfer, yet the answer has changed, so the
  // check looks at the table and not just at the row it is given.
  EXPECT_FALSE(journal::CanDeleteRow(first));
  Exec("DELETE FROM VORN02 WHERE Id_No = 9");
  // The row above was removed by plain SQL, which gives nothing back, so the 600 baht are restored
  // by hand in the stored unit of ten-thousandths. That leaves the withdrawal as the one reason to
  // refuse.
  Exec("UPDATE VORN02 SET BNK = 600 * 10000 WHERE Id_No = 8");
  Withdrawal(9, 8, 100);
  EXPECT_FALSE(journal::CanDeleteRow(first));
}

// The calendar, up once an item is ticked, stands clear of the items, the
// entry panel's boxes and buttons and every text the officer reads on the screen.
TEST_F(TransferScreenTest, TheCalendarCoversNothingTheOfficerNeeds) {
  BankReceipt(7, 1000);
  for (auto screen : {&frmBank_Transfer, &frmEDIT_BankTransfer})
    Use(screen, [&](BankTransferScreen& s) {
      UpToTheDate(s, 0, 1, 3);
      // A hidden calendar or hidden items would make the overlap check pass without testing
      // anything, so their visibility is required first.
      ASSERT_TRUE(s.cal.Box().EffectivelyVisible());
      for (int i = 0; i < bank::kTransferItems; ++i) ASSERT_TRUE(s.lblVornItemNm[i].EffectivelyVisible());
      // CoveredBy returns a list of what the calendar overlaps, so a failure prints the entries
      // that are in the way.
      EXPECT_EQ(testsupport::CoveredBy(s, s.cal.Box()), std::vector<std::string>{});
    });
}

}  // namespace
}  // namespace banktest
