// The editors of cash deposits, cheque deposits and interest rows on fixture rows:
// the columns written and kept, the source after a cash deposit edit, the locks.
#include "bank/cash_deposit.h"
#include "bank/cheque_deposit.h"
#include "bank/bank_edits.h"
#include "bank/deposit_editors.h"
#include "bank/frmBank_WDW.h"
#include "bank/interest.h"
#include "bank/withdrawal.h"
#include "bank_fixture.h"
#include "journal/payment_cash.h"

namespace banktest {
namespace {

// Runs the deposit and interest editors against rows written straight into the year's table,
// without the real journal. A test records a deposit or interest through the bank functions, fills
// the shared mdMain fields as the journal's hand-over would, and lets Edit show the editor with
// scripted steps. The editors find their row by mdMain::SelectedIdNo, so that must be set before
// Edit. Results are read back as column texts, fund cash and account balances, which shows both
// what an edit writes and what a refusal leaves alone.
class EditorTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmMain_RubJai", {"tmrRefreshRaiKan"});
    mdMain::WorkingMonth = "01";
    Insert("FDB", {{"Id_No", "990101"}, {"Name", "เงินทดสอบ"}});
    AddAccount(1, "111-1", "บัญชีหนึ่ง", "ธนาคารกรุงไทย");
    AddAccount(2, "222-2", "บัญชีสอง", "ธนาคารออมสิน");
  }
  // Row 1's cash of the test fund, to be deposited into account 111-1 on 5 January.
  static bank::CashDepositEntry CashDepositOfRow1() {
    bank::CashDepositEntry e;
    // Source row, link and group are all 1, so the deposit joins the receipt's group and
    // SumFundCashByWG(1) sees both.
    e.SourceIdNo = e.SourceLinkID = e.SourceWG = 1;
    e.MainGrp = "99";
    e.SubGrp = "01";
    e.ItemCode = "01";
    e.FID = "990101";
    e.ItemName = "เงินทดสอบ";
    e.BB_Id = "111-1";
    e.Bank = "ธนาคารกรุงไทย";
    e.D8601 = 20210105;
    e.Mnth = "01";
    return e;
  }
  // The cheque of row 5 (3,500 baht) deposited into account 111-1 on 15 January,
  // as the deposit screen records it from the journal's hand-over: row 6.
  void DepositChequeOfRow5() {
    // ChequeDepositFromSharedState reads these fields, so they must be filled before it is called;
    // the date, month and texts are set on the entry afterwards.
    mdMain::SelectedIdNo = 5;
    mdMain::SelectedLinkID = 5;
    mdMain::SelectedWG = 5;
    mdMain::SelMainGrp = "99";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "01";
    mdMain::SelFID = "990101";
    mdMain::SelCATR = "INCM";
    mdMain::SelBB_Id = "111-1";
    mdMain::SelBank = "ธนาคารกรุงไทย";
    bank::ChequeDepositEntry e = bank::ChequeDepositFromSharedState();
    e.D8601 = 20210115;
    e.Mnth = "01";
    e.DateText = "15 ม.ค. 64";
    e.ItemText = "นำเช็ค เงินทดสอบฝากเข้า บ/ช บัญชีหนึ่ง";
    // A fatal assertion here leaves only this helper. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too.
    ASSERT_EQ(bank::RecordChequeDeposit(e, Money::FromBaht(3500)), 6);
  }
  // Shows the editor modally, lets `wait` milliseconds of its timers run, then performs the steps.
  // A successful record closes the editor itself; after a refusal it is still loaded and must be
  // closed here, or the modal show would not end. The last advance lets timers started on closing
  // run before the caller checks the rows.
  template <class F>
  void Edit(forms::Form& f, int wait, const F& steps) {
    ShowModalWith(f, [&](forms::Form&) {
      h.Advance(wait);
      steps();
      if (f.Loaded()) f.RequestClose();
    });
    h.Advance(200);
  }
};

// The receipt holds 1,000 and the first deposit takes 600, so 400 stays in hand and the source
// remains HND. The cases then edit that same deposit one after another.
TEST_F(EditorTest, ACashDepositEditSettlesOrReopensItsSourceByWhatTheGroupHolds) {
  AddRow("2564", 1,
         {{"FID", "990101"},
          {"SPAP", "CSH"},
          {"SIT", "HND"},
          {"Status", "HND"},
          {"WG", int64_t{1}},
          {"HNDBal", Money::FromBaht(1000)},
          {"Amt", Money::FromBaht(1000)},
          {"STEPNOW", "1"},
          {"Status1", "HND"}});
  bank::CashDepositEntry e = CashDepositOfRow1();
  ASSERT_EQ(bank::RecordCashDeposit(e, Money::FromBaht(600), "5 ม.ค. 64", "บัญชีหนึ่ง"), 2);
  ASSERT_EQ(Col(1, "SIT"), "HND");
  // Order matters, as each case starts from the previous result. 1,001 exceeds the group's 1,000
  // and is refused, leaving 400; 1,000 uses it up and settles the source to "-"; 300 gives back
  // 700 and reopens the source to HND.
  struct Case {
    const char* amount;
    bool refused;
    const char* sourceSit;
    int64_t left;
  } cases[] = {
      {"1,001", true, "HND", 400},
      {"1,000", false, "-", 0},
      {"300", false, "HND", 700},
  };
  mdMain::SelectedIdNo = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // Boxes of the previous case would otherwise be counted in this one.
    h.ClearBoxes();
    Edit(frmEDIT_CSHSV(), 80, [&] {
      auto& s = frmEDIT_CSHSV();
      EXPECT_EQ(s.mfgCashDetail.TextMatrix(0, 0), "เงินทดสอบ");
      // Grid row 1 is the second account, so an accepted edit changes account, date and amount
      // together.
      s.mfgBankWDW.ClickCell(1, 1);
      PickDay(s, 20);
      s.txtDataEntry[2].Text = c.amount;
      s.imgBtnRecd.Click();
    });
    EXPECT_EQ(h.Boxes().size(), c.refused ? 1u : 0u);
    // Checked for refusals as well: a refused amount must leave the source and the cash in hand as
    // they were.
    EXPECT_EQ(Col(1, "SIT"), c.sourceSit);
    EXPECT_EQ(journal::SumFundCashByWG(1), Money::FromBaht(c.left));
    if (!c.refused) {
      EXPECT_EQ(Col(2, "BB_Id"), "222-2");
      EXPECT_EQ(Col(2, "BB_Nm"), "ธนาคารออมสิน");
      EXPECT_EQ(Col(2, "D8601"), "20210120");
      EXPECT_EQ(Col(2, "Item"), "นำ เงินทดสอบ ฝาก บ/ช บัญชีสอง");
      // These two come from recording the deposit and have to survive the edit.
      EXPECT_EQ(Col(2, "CSHMJ"), "1");
      EXPECT_EQ(Col(2, "STEPCODE"), "SVCSH");
    }
  }
}

// The cheque is dated 10 January and deposited on the 15th. The edit may move the deposit back as
// far as the cheque's own date but no further.
TEST_F(EditorTest, AChequeDepositEditStartsFromItsOwnItemAndItsChequesDate) {
  AddRow("2564", 5,
         {{"FID", "990101"},
          {"SPAP", "CHQ"},
          {"SIT", "CHQ"},
          {"Status", "ROR"},
          {"WG", int64_t{5}},
          {"D8601", int64_t{20210110}},
          {"Amt", Money::FromBaht(3500)},
          {"TrnIN", "CHQ"}});
  ASSERT_NO_FATAL_FAILURE(DepositChequeOfRow5());
  // The journal's hand-over of the deposit row; texts another screen left behind.
  mdMain::SelectedIdNo = 6;
  // Ties the deposit to the cheque in row 5, whose date becomes the earliest day allowed.
  mdMain::SelectedCBQID = 5;
  mdMain::SelItemText = "ข้อความจากหน้าจออื่น";
  mdMain::HandOverAmount = Money::FromBaht(3500);
  Edit(frmEDIT_CHQSV(), 800, [&] {
    auto& s = frmEDIT_CHQSV();
    EXPECT_EQ(s.LimitDate, 20210110);
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "3,500");
    // The 9th lies before the cheque and brings up an error box; the 10th equals the limit and
    // passes.
    PickDay(s, 9);
    EXPECT_EQ(LastBox().title, "แจ้งการทำงานผิดพลาด");
    PickDay(s, 10);
    s.mfgBankAndBookBank.ClickCell(1, 1);
    s.imgBtnRecd.Click();
  });
  // The row's own text is kept up to the account name, which changes to the new account; the other
  // screen's text must not appear.
  EXPECT_EQ(Col(6, "Item"), "นำเช็ค เงินทดสอบฝากเข้า บ/ช บัญชีสอง");
  EXPECT_EQ(Col(6, "D8601"), "20210110");
  EXPECT_EQ(Col(6, "BB_Id"), "222-2");
  EXPECT_EQ(Col(6, "CBQID"), "5");
  EXPECT_EQ(Col(6, "STEPCODE"), "SVCHQ");
  EXPECT_EQ(GetBookBankBalance("111-1"), Money());
  EXPECT_EQ(GetBookBankBalance("222-2"), Money::FromBaht(3500));
  // Moving the deposit does not put the cheque back into waiting.
  EXPECT_EQ(Col(5, "SIT"), "-");
}

TEST_F(EditorTest, AnInterestEditKeepsTheRowsAccountAndAWithdrawnRowsStage) {
  // The expected columns show what each edit may touch: a picked day changes date, month and date
  // text together, no pick keeps all three, and a withdrawn row takes the new day but keeps its
  // amount of 100 and stage 2.
  struct Case {
    const char* name;
    bool locked, pickDay;
    const char *d8601, *mnth, *trnDate, *amt, *stepNow;
  } cases[] = {
      {"open, a day picked", false, true, "20210120", "01", "20 ม.ค. 64", "250", "1"},
      {"open, no day picked", false, false, "20201215", "12", "15 ธ.ค. 63", "250", "1"},
      {"withdrawn", true, true, "20210120", "01", "20 ม.ค. 64", "100", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the table makes the interest row number 1 again in each case.
    Exec("DELETE FROM VORN02");
    bank::AccountInterestEntry e;
    e.Key = "LNCHX";
    e.MainGrp = "02";
    e.SubGrp = "01";
    e.ItemCode = "15";
    e.BB_Id = "111-1";
    e.Bank = "ธนาคารกรุงไทย";
    e.D8601 = 20201215;
    e.Mnth = "12";
    e.DateText = "15 ธ.ค. 63";
    e.ItemText = "ดอกเบี้ย";
    ASSERT_EQ(bank::RecordInterest(e, Money::FromBaht(100)), 1);
    // Puts the row into the state of money already withdrawn, without recording a withdrawal.
    if (c.locked) Exec("UPDATE VORN02 SET STEPNOW = '2', SIT = '-', Status = '-' WHERE Id_No = 1");
    mdMain::SelectedIdNo = 1;
    mdMain::SelectedD8601 = 20201215;
    mdMain::HandOverAmount = Money::FromBaht(100);
    mdMain::SelFID = "020115";
    mdMain::SelBB_Id = "222-2";  // left by another screen
    mdMain::SelBank = "ธนาคารออมสิน";
    // The flag tells the editor to disable the amount frame and show its cover. It is expected to
    // be empty after closing, so a lock cannot carry over to the next row edited.
    mdMain::AmtLockFlag = c.locked ? "Y" : "N";
    Edit(frmEDIT_INTRUB(), 800, [&] {
      auto& s = frmEDIT_INTRUB();
      EXPECT_EQ(s.txtDataEntry[0].Text.get(), "15 ธ.ค. 63");
      EXPECT_EQ(s.fraAmt.Enabled.get(), !c.locked);
      EXPECT_EQ(s.picDisable.Visible.get(), c.locked);
      if (c.pickDay) {
        s.txtDataEntry[0].Focus();
        // The row lies in December 2020, so the calendar is moved first; Buddhist year 2564 is
        // 2021, which makes the picked day 20210120.
        s.cal.YearCombo().Text = "2564";
        s.cal.MonthCombo().Choose("มกราคม");
        PickDay(s, 20);
      }
      if (!c.locked) {
        s.txtDataEntry[2].Text = "";
        // The letter is dropped while typing, so "25x0" becomes 250.
        s.txtDataEntry[2].Type("25x0");
      }
      // Forces the button visible so that the click can be tried in each case, including the one
      // where nothing but the amount changed.
      s.imgBtnRecd.Visible = true;
      s.imgBtnRecd.Click();
      EXPECT_FALSE(s.Loaded());
    });
    EXPECT_EQ(mdMain::AmtLockFlag, "");
    EXPECT_EQ(Col(1, "D8601"), c.d8601);
    EXPECT_EQ(Col(1, "Mnth"), c.mnth);
    EXPECT_EQ(Col(1, "TrnDate"), c.trnDate);
    EXPECT_EQ(Col(1, "Amt"), c.amt);
    EXPECT_EQ(Col(1, "STEPNOW"), c.stepNow);
    // The account comes from the stored row, not from the shared fields, which name account two at
    // this point.
    EXPECT_EQ(Col(1, "BB_Id"), "111-1");
    EXPECT_EQ(Col(1, "BB_Nm"), "ธนาคารกรุงไทย");
    EXPECT_EQ(Col(1, "Item"), "รับ ด/บ ออมทรัพย์ เงินโครงการอาหารกลางวัน");
    EXPECT_EQ(Col(1, "SPAP"), c.locked ? "BNK" : "INT");
  }
}

// Cash 5,000 deposited into account one, 2,000 withdrawn again: the deposit editor
// may not move the deposit away nor lower it below what was withdrawn, whether the
// withdrawal drew on the deposit's group or (an older file's) on none.
TEST_F(EditorTest, ADepositWhoseMoneyWasWithdrawnIsNotMovedNorLoweredBelowIt) {
  // Account one holds 5,000 - 2,000 = 3,000 before each edit. Moving the deposit would leave it at
  // -2,000, lowering it to 1,000 would leave -1,000, and lowering it to 2,000 leaves exactly zero,
  // which is still allowed.
  struct Case {
    const char* name;
    bool withdrawalHasSource;
    int accountRow;  // 0: account one, 1: account two
    const char* amount;
    bool refused;
  } cases[] = {
      {"moved to another account", true, 1, "5,000", true},
      {"lowered below the withdrawal", true, 0, "1,000", true},
      {"lowered to the withdrawal", true, 0, "2,000", false},
      {"an older withdrawal, moved", false, 1, "5,000", true},
      {"an older withdrawal, lowered", false, 0, "1,000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    AddRow("2564", 1,
           {{"FID", "990101"},
            {"SPAP", "CSH"},
            {"SIT", "HND"},
            {"Status", "HND"},
            {"WG", int64_t{1}},
            {"LinkID", int64_t{1}},
            {"HNDBal", Money::FromBaht(5000)},
            {"CSH", Money::FromBaht(5000)},
            {"Amt", Money::FromBaht(5000)},
            {"STEPNOW", "1"},
            {"Status1", "HND"}});
    bank::CashDepositEntry d = CashDepositOfRow1();
    ASSERT_EQ(bank::RecordCashDeposit(d, Money::FromBaht(5000), "5 ม.ค. 64", "บัญชีหนึ่ง"), 2);
    bank::WithdrawalEntry w;
    w.D8601 = 20210110;
    w.Mnth = "01";
    w.DateText = "10 ม.ค. 64";
    w.Item = "ถอน เงินทดสอบ";
    w.Amount = Money::FromBaht(2000);
    w.BB_Id = "111-1";
    w.Bank = "ธนาคารกรุงไทย";
    w.MainGrp = "99";
    w.SubGrp = "01";
    w.ItemCode = "01";
    w.FID = "990101";
    // Names the deposit, row 2 of group 1, as the source. Without it the withdrawal is linked to
    // the deposit only by account and fund, and the edit must still be refused.
    if (c.withdrawalHasSource) {
      w.SourceIdNo = 2;
      w.SourceLinkID = w.SourceWG = 1;
    }
    ASSERT_EQ(bank::RecordWithdrawal(w), 3);
    mdMain::SelectedIdNo = 2;
    h.ClearBoxes();
    Edit(frmEDIT_CSHSV(), 80, [&] {
      auto& s = frmEDIT_CSHSV();
      s.mfgBankWDW.ClickCell(c.accountRow, 1);
      PickDay(s, 20);
      s.txtDataEntry[2].Text = c.amount;
      s.imgBtnRecd.Click();
    });
    EXPECT_EQ(h.Boxes().size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(Col(2, "BB_Id"), "111-1");
      EXPECT_EQ(Col(2, "Amt"), "5000");
      // The 20th was picked before the refusal, so the old date shows that nothing was written in
      // part.
      EXPECT_EQ(Col(2, "D8601"), "20210105");
    }
    // These hold after accepted and refused edits alike: neither account nor the fund's money in
    // the bank may fall below zero.
    EXPECT_GE(GetBookBankBalance("111-1"), Money());
    EXPECT_GE(GetBookBankBalance("222-2"), Money());
    EXPECT_GE(bank::FundBankMoney("990101"), Money());
  }
}

// The 3,500 deposit has lost 1,000 to a withdrawal, so moving it would leave account one at
// -1,000. After the refusal account one must still hold 2,500 and account two nothing.
TEST_F(EditorTest, AChequeDepositWhoseMoneyWasWithdrawnStaysInItsAccount) {
  AddRow("2564", 5,
         {{"FID", "990101"},
          {"SPAP", "CHQ"},
          {"SIT", "CHQ"},
          {"Status", "ROR"},
          {"WG", int64_t{5}},
          {"LinkID", int64_t{5}},
          {"D8601", int64_t{20210110}},
          {"Amt", Money::FromBaht(3500)},
          {"CHQ", Money::FromBaht(3500)},
          {"TrnIN", "CHQ"}});
  ASSERT_NO_FATAL_FAILURE(DepositChequeOfRow5());
  bank::WithdrawalEntry w;
  w.D8601 = 20210116;
  w.Mnth = "01";
  w.DateText = "16 ม.ค. 64";
  w.Item = "ถอน เงินทดสอบ";
  w.Amount = Money::FromBaht(1000);
  w.BB_Id = "111-1";
  w.Bank = "ธนาคารกรุงไทย";
  w.MainGrp = "99";
  w.SubGrp = "01";
  w.ItemCode = "01";
  w.FID = "990101";
  w.SourceIdNo = 6;
  w.SourceLinkID = w.SourceWG = 5;
  ASSERT_EQ(bank::RecordWithdrawal(w), 7);
  mdMain::SelectedIdNo = 6;
  mdMain::SelectedCBQID = 5;
  mdMain::HandOverAmount = Money::FromBaht(3500);
  h.ClearBoxes();
  Edit(frmEDIT_CHQSV(), 800, [&] {
    auto& s = frmEDIT_CHQSV();
    PickDay(s, 20);
    s.mfgBankAndBookBank.ClickCell(1, 1);
    s.imgBtnRecd.Click();
  });
  // Fatal, because the next line reads the first box.
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes()[0].prompt.find("111-1"), std::string::npos);
  EXPECT_EQ(Col(6, "BB_Id"), "111-1");
  EXPECT_EQ(GetBookBankBalance("111-1"), Money::FromBaht(2500));
  EXPECT_EQ(GetBookBankBalance("222-2"), Money());
}

}  // namespace
}  // namespace banktest
