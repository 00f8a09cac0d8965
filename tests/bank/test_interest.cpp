// Interest on the general-subsidy savings account: the state-revenue row it
// writes, and the screen's steps, refusals and ways out.
#include "bank/bank_shared.h"
#include "bank/frmBankTrans.h"
#include "bank/interest_row.h"
#include "bank_fixture.h"
#include "core/journal_rules.h"
#include "support/calendar_clicks.h"

namespace banktest {
namespace {

// Checks interest on the general-subsidy account at two levels: the row that SaveInterestRow
// writes, column by column, and the modal screen that gathers day, account and amount before
// recording. Open registers a scripted user and shows the screen, while PickDay, PickAccount and
// Fill perform the steps in the order the screen requires. The chosen account travels through the
// shared mdMain fields, so a test also makes sure that one left from earlier is not used. Leaving
// the screen starts a timer on the stubbed journal, seen in NoticeLog.
class InterestTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmMain_RubJai", {"tmrBankTrans"});
    mdMain::CurSchoolName = "บ้านหนองบัว";
    mdMain::WorkingMonth = "11";
    // This tag makes the screen open for interest, seen in TransKind.
    mdMain::CallerTag = "SSDY_INT";
    AddAccount(1, "111-1-11111-1", "เงินอุดหนุนทั่วไป", "ธนาคารกรุงไทย");
    AddAccount(2, "222-2-22222-2", "เงินรายได้", "ธนาคารออมสิน");
  }
  // Opens the screen modally with `user` as its user, after its start timer.
  void Open(const std::function<void(class frmBankTrans&)>& user) {
    h.OnModal("frmBankTrans", [&](forms::Form&) {
      h.Advance(300);
      user(frmBankTrans());
    });
    frmBankTrans().Show(forms::vbModal);
  }
  static void PickDay(class frmBankTrans& s, int day) {
    // The day goes to the date field, so that field needs the focus before the calendar is
    // clicked.
    s.txtDataEntry[0].SetFocus();
    testsupport::ClickDay(s.cal, day);
  }
  static void PickAccount(class frmBankTrans& s, int row) { s.mfgBankAndBookBank.ClickCell(row, 1); }
  // Day, account, amount typed: everything a record needs.
  static void Fill(class frmBankTrans& s, int day, const std::string& amount) {
    PickDay(s, day);
    PickAccount(s, 0);
    s.txtDataEntry[2].Type(amount);
  }
  int64_t Rows() { return Count("VORN02"); }
};

TEST_F(InterestTest, TheRowIsStateRevenueHeldInTheBankWaitingToBeWithdrawn) {
  mdMain::CurVornYear = "2564";
  AddRow("2564", 1, {{"D8601", int64_t{20201105}}, {"Odr", int64_t{1}}});
  // Same day, other kind of row. Its order number 4 still counts, so the new row gets 5.
  AddRow("2564", 2, {{"D8601", int64_t{20201105}}, {"Odr", int64_t{4}}, {"FTran", "J"}});
  bank::InterestEntry e;
  e.D8601 = 20201105;
  e.Month = "11";
  // The blanks around the date are deliberate: the stored text must come out trimmed.
  e.DateText = " 5 พ.ย. 63 ";
  e.ItemText = kBankTransItemText;
  e.Amount = *Money::Parse("12,500.75");
  e.Bank = "ธนาคารกรุงไทย";
  e.BB_Id = "111-1-11111-1";
  bank::SaveInterestRow(3, e);
  bank::SaveInterestRow(1, e);  // a receipt row of that number exists: nothing
  ASSERT_EQ(Rows(), 3);
  const Money amt = *Money::Parse("12500.75");
  const std::string workGroup = LookupFundName("030101", "SBCATR");
  // The row opens its own link and group under its own id. November is the second month of a
  // fiscal year that starts in October, hence iMnth 2, and the amount is repeated in the four
  // columns that the bank and revenue sums use.
  const Row want = {
      {"FYear", "2564"},
      {"Id_No", int64_t{3}},
      {"LinkID", int64_t{3}},
      {"WG", int64_t{3}},
      {"CBQID", int64_t{999}},
      {"Odr", int64_t{5}},
      {"YM", "N"},
      {"D8601", int64_t{20201105}},
      {"Mnth", "11"},
      {"iMnth", int64_t{2}},
      {"TrnDate", "5 พ.ย. 63"},
      {"MainGrp", "03"},
      {"SubGrp", "01"},
      {"ItemCode", "01"},
      {"FID", "030101"},
      {"CATR", "PUB"},
      {"SBCATR", "BNKX"},
      {"RKN", "SSDYX"},
      {"SBRKN", "INT"},
      {"WRKGrp", workGroup},
      {"WRKCode", "PUBR"},
      {"FTran", "D"},
      {"TrnType", "1"},
      {"JBLev", "R"},
      {"TFNo", "4"},
      {"TrnIN", "INT"},
      {"Ref", "111-1-11111-1"},
      {"BB_Id", "111-1-11111-1"},
      {"BB_Nm", "ธนาคารกรุงไทย"},
      {"Item", kBankTransItemText},
      {"Amt", amt},
      {"BNK", amt},
      {"FLWBNK", amt},
      {"AMTR", amt},
      {"SPAP", "INT"},
      {"SIT", "BNK"},
      {"Status", "ROR"},
      {"Rem", "รอถอน นำส่งรายได้แผ่นดิน"},
      {"STEP", "1"},
      {"STEPNOW", "1"},
      {"STEPCODE", "INT"},
      {"SPAP1", "INT"},
      {"SIT1", "BNK"},
      {"Status1", "ROR"},
      {"Rem1", "รอถอน นำส่งรายได้แผ่นดิน"},
      {"SPAP2", ""},
      {"CSHB", "Y"},
      {"CSHB_SD", "L"},
      {"CSHT", ""},
      {"PUB", "Y"},
  };
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE Id_No = 3", cn);
  ASSERT_FALSE(rs.Eof());
  // Compares as text, so number, money and text columns can share one list.
  for (const auto& [col, v] : want) EXPECT_EQ(rs[col].Text(), v.Text()) << col;
  // Without this, a failed lookup would let an empty work group match an empty column.
  EXPECT_FALSE(workGroup.empty());
  // Columns left to the later steps stay unwritten (the table's empty defaults).
  for (const char* col : {"CSH", "CHQ",      "DBT",  "FZN",  "FLWCSH",   "HNDBal", "AMTJ", "CodeJ", "BT",      "CSHMJ",
                          "WDJ", "TrnDate2", "Ref2", "Amt2", "TrnDate3", "Ref3",   "Amt3", "SIT2",  "Status2", "Rem2"})
    EXPECT_TRUE(rs[col].Text().empty() || rs[col].Text() == "0") << col << ": " << rs[col].Text();
  rs.Close();
  cn.Close();
}

TEST_F(InterestTest, DayThenAccountThenAmountAndTheRecordNotifiesTheJournal) {
  mdMain::CurVornYear = "2563";
  Open([&](class frmBankTrans& s) {
    EXPECT_EQ(s.TransKind, "interest");
    EXPECT_EQ(s.lblSchoolName.Caption.get(), "โรงเรียนบ้านหนองบัว");
    // Fiscal 2563 runs from October 2562 to September 2563, so November falls in the earlier
    // calendar year; Buddhist 2562 is 2019, as in the 20191105 below.
    EXPECT_EQ(s.cal.YearCombo().Text.get(), "2562");  // November of fiscal 2563
    EXPECT_EQ(s.ActiveControl(), &s.txtDataEntry[0]);
    EXPECT_TRUE(s.cal.Box().Visible.get());
    EXPECT_EQ(s.BackgroundIndex(), 3);
    EXPECT_EQ(s.mfgBankAndBookBank.Rows.get(), 2);
    EXPECT_FALSE(s.imgBtnRecd.Visible.get());
    EXPECT_TRUE(s.CloseCommandRemoved());

    // An account before the day is marked, but the fields stay covered.
    PickAccount(s, 1);
    EXPECT_EQ(mdMain::SelBB_Id, "222-2-22222-2");
    EXPECT_EQ(s.mfgBankAndBookBank.Format(1, 0).backColor, bank::kChosenRowColor);
    EXPECT_TRUE(s.picHideDataEntry.Visible.get());
    // The item text remains empty until the day is known, and the account has to be clicked again
    // after it.
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), "");

    PickDay(s, 5);
    EXPECT_EQ(s.TransDate8601, 20191105);
    EXPECT_EQ(s.TransMonth, "11");
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "5 พ.ย. 62");
    EXPECT_EQ(s.BackgroundIndex(), 13);
    EXPECT_EQ(s.ActiveControl(), &s.txtStandBy);
    EXPECT_FALSE(s.cal.Box().Visible.get());

    PickAccount(s, 0);
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), kBankTransItemText);
    EXPECT_FALSE(s.picHideDataEntry.Visible.get());
    EXPECT_EQ(s.BackgroundIndex(), 10);
    EXPECT_EQ(s.ActiveControl(), &s.txtDataEntry[2]);

    // The item text and the date come from clicks only; letters never reach the amount.
    s.txtDataEntry[1].Type("x");
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), kBankTransItemText);
    // Commas are put in while typing.
    s.txtDataEntry[2].Type("1234567");
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "1,234,567");
    s.txtDataEntry[2].Text = "";
    // The letter is dropped and the rest is grouped as usual: "1a250.50" becomes 1,250.50.
    s.txtDataEntry[2].Type("1a250.50");
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "1,250.50");
    EXPECT_EQ(s.BackgroundIndex(), 11);
    ASSERT_TRUE(s.imgBtnRecd.Visible.get());
    s.imgBtnRecd.Click();
  });
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_FALSE(frmBankTrans().Loaded());
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Text("SELECT Amt AS V FROM VORN02 WHERE Id_No = 1"), "1250.5");
  EXPECT_EQ(Text("SELECT BB_Id AS V FROM VORN02 WHERE Id_No = 1"), "111-1-11111-1");
  EXPECT_EQ(Text("SELECT D8601 AS V FROM VORN02 WHERE Id_No = 1"), "20191105");
  // The journal is notified by a timer after the screen has closed, so time must pass before the
  // log is read.
  h.Advance(200);
  EXPECT_EQ(NoticeLog(), std::vector<std::string>{"frmMain_RubJai.tmrBankTrans"});
}

TEST_F(InterestTest, RefusalsWriteNothingAndKeepTheScreen) {
  mdMain::CurVornYear = "2563";
  // Each case ends at the record button with one thing wrong. Besides missing entries they
  // separate text that is no amount or is zero from 1.005, which is a number but has too many
  // decimals and gets its own message.
  struct Case {
    const char* name;
    std::function<void(class frmBankTrans&)> steps;
    std::string message;
  } cases[] = {
      {"no day",
       [](auto& s) {
         s.txtDataEntry[2].Type("5");
         // Forced visible in the incomplete cases so that the record's own checks are reached and
         // not just the hidden button.
         s.imgBtnRecd.Visible = true;
       },
       kBankTransMissingMessage},
      {"no account after the day",
       [](auto& s) {
         // The account is clicked before the day and not again, so it counts as missing.
         PickAccount(s, 0);
         PickDay(s, 5);
         s.imgBtnRecd.Visible = true;
       },
       kBankTransMissingMessage},
      {"no amount",
       [](auto& s) {
         Fill(s, 5, "");
         s.imgBtnRecd.Visible = true;
       },
       kBankTransMissingMessage},
      {"a day after the fiscal year",
       [](auto& s) {
         s.txtDataEntry[0].SetFocus();
         // October 2563 already belongs to fiscal 2564, so its first day is the first one outside
         // fiscal 2563.
         s.cal.MonthCombo().Choose("ตุลาคม");
         s.cal.YearCombo().Type("2563");
         Fill(s, 1, "100");
       },
       "เกิดความผิดพลาด... วันที่รับเงินไม่อยู่ในปีงบประมาณ 2563\r\nโปรดเลือกวันที่อีกครั้ง"},
      {"two points", [](auto& s) { Fill(s, 5, "1.2.3"); }, kBankTransBadAmountMessage},
      {"zero", [](auto& s) { Fill(s, 5, "0"); }, kBankTransBadAmountMessage},
      {"three decimals", [](auto& s) { Fill(s, 5, "1.005"); }, kAmountLimitMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.ClearBoxes();
    Open([&](class frmBankTrans& s) {
      c.steps(s);
      s.imgBtnRecd.Click();
      ASSERT_EQ(h.Boxes().size(), 1u);
      EXPECT_EQ(h.Boxes()[0].prompt, c.message);
      EXPECT_EQ(h.Boxes()[0].title, "การแจ้งเตือน");
      EXPECT_TRUE(s.Loaded());
      // A refusal leaves the screen open, so the back button is used to end the modal show.
      s.imgBackFirstStep[0].Click();
    });
    EXPECT_EQ(Rows(), 0);
  }
  h.Advance(200);
  // One notice for each case, although none of them wrote a row.
  EXPECT_EQ(NoticeLog().size(), std::size(cases)) << "going back reloads the journal all the same";
}

// With no accounts listed, the shared fields still name an earlier account. Neither picking a day
// nor a click on the empty grid may accept it, so the item stays empty and the fields stay
// covered.
TEST_F(InterestTest, AnEmptyAccountListLetsNoEarlierAccountThrough) {
  Exec("DELETE FROM BookBank");
  mdMain::SelBB_Id = "999-earlier";
  mdMain::SelBank = "ธนาคารเดิม";
  Open([&](class frmBankTrans& s) {
    EXPECT_EQ(s.mfgBankAndBookBank.Rows.get(), 0);
    PickDay(s, 5);
    // Calls the click handler directly, since an empty grid has no cell to click.
    s.mfgBankAndBookBank_Click();
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), "");
    EXPECT_TRUE(s.picHideDataEntry.Visible.get());
    s.imgBackFirstStep[0].Click();
  });
  EXPECT_EQ(Rows(), 0);
}

}  // namespace
}  // namespace banktest
