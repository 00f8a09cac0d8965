// The journal screen's balances panel, fund summaries and its two calendars, as
// the user sees them on the screen: figures after opening and after a refresh,
// the cash on hand of a back-dated payment day, the calendars' hand-over.
#include <chrono>
#include <string>

#include "core/mdMyFunction.h"
#include "journal/balances.h"
#include "core/calendar_picker.h"
#include "journal/cash_by_date.h"
#include "journal_fixture.h"
#include "support/calendar_clicks.h"

namespace {

using journaltest::Row;
// The amounts in these tests are whole baht; a figure with satang is built with Money::FromSatang
// instead.
Money B(int64_t baht) { return Money::FromBaht(baht); }

// Dates travel as yyyymmdd integers, so a day cannot be added to the number itself: 20210301 - 1
// would be 20210300. The digits are split into year, month and day, moved as a count of days and
// put together again, which gives 20210228. A negative `days` goes back in time.
int64_t AddDays(int64_t d8601, int days) {
  using namespace std::chrono;
  const year_month_day ymd{year{static_cast<int>(d8601 / 10000)}, month{static_cast<unsigned>((d8601 / 100) % 100)},
                           day{static_cast<unsigned>(d8601 % 100)}};
  // Through sys_days the sum rolls over month and year ends; year_month_day alone has no day
  // arithmetic.
  const year_month_day r{sys_days{ymd} + std::chrono::days{days}};
  return int64_t{static_cast<int>(r.year())} * 10000 + static_cast<unsigned>(r.month()) * 100 +
         static_cast<unsigned>(r.day());
}

// The two-digit month as the screen keeps it in mdMain::PickedMonth: 20210115 / 100 = 202101, %
// 100 = 1, padded to "01"; 20201005 gives "10".
std::string MonthCodeOf(int64_t d8601) {
  const int m = static_cast<int>((d8601 / 100) % 100);
  return (m < 10 ? "0" : "") + std::to_string(m);
}

// Adds to the screen fixture a shorthand for cash rows and the calendar gesture, so that a test
// picks a day through focus and clicks and not by setting EntryD8601 itself.
class JournalPanelsTest : public journaltest::JournalScreenTest {
 protected:
  // A cash receipt of a fund still in hand on `d8601`.
  void AddCash(const std::string& fid, int64_t d8601, Money amount) {
    // HNDBal equals CSH, so the whole receipt still counts as in hand.
    AddRow({{"FID", fid}, {"D8601", d8601}, {"HNDBal", amount}, {"CSH", amount}, {"CSHT", "Y"}, {"Amt", amount}});
  }

  // Takes a day through the payment (k = 1) or receipt (k = 0) calendar as the
  // user does: focus the date field, choose the year and the month, click the day.
  void PickDay(class frmMain_RubJai& f, int k, int64_t d8601) {
    (k == 0 ? f.picDataEntryRub : f.picDataEntryJai).Visible = true;
    (k == 0 ? f.txtDataEntryRub[0] : f.txtDataEntryJai[0]).Focus();
    // The focus above is what opens the calendar and tells it which field asked, so it has to come
    // before the pick. A failed ASSERT here leaves only this helper; the calling test runs on.
    core::CalendarPicker& cal = k == 0 ? f.calRub : f.calJai;
    ASSERT_TRUE(cal.Box().Visible.get());
    testsupport::PickDate(cal, d8601);
  }
};

// Columns 0 to 4 joined by "|": the fund's name, then in these tests the AMTR, AMTJ, BNK and CSH
// sums. An empty cell leaves two bars together, as in "250|50||200", where the bank column is
// blank.
std::string Cells(const forms::FlexGrid& g, int row) {
  std::string s;
  for (int c = 0; c <= 4; ++c) s += (c ? "|" : "") + g.TextMatrix(row, c);
  return s;
}

// --- Balances panel and fund summaries ---------------------------------------------

TEST_F(JournalPanelsTest, PanelShowsTheYearFiguresOnOpeningAndAfterARefresh) {
  AddFund("990101", "เงินอุดหนุนรายหัว");
  AddFund("990102", "เงินเรียนฟรี");
  AddFund("990201", "เงินรายได้สถานศึกษา");
  AddAccount(1, "111-1", "บัญชีเงินอุดหนุน");
  AddAccount(2, "222-2", "บัญชีเงินรายได้");
  const int64_t oct = 20201005;
  // The one row with bank money: 1000 received less 300 paid leaves 700, 500 of it in account
  // 111-1 and 200 in cash.
  AddRow({{"D8601", oct},
          {"CATR", "SSDY"},
          {"FID", "990101"},
          {"AMTR", B(1000)},
          {"AMTJ", B(300)},
          {"BNK", B(500)},
          {"CSH", B(200)},
          {"BB_Id", "111-1"}});
  AddRow({{"D8601", oct}, {"CATR", "SSDY"}, {"FID", "990102"}, {"AMTR", B(400)}, {"BNK", B(0)}, {"CSH", B(400)}});
  AddRow({{"D8601", oct},
          {"CATR", "INCM"},
          {"FID", "990201"},
          {"AMTR", B(250)},
          {"AMTJ", B(50)},
          {"BNK", B(0)},
          {"CSH", B(200)}});
  // No fund and no category: this row feeds only the three captions checked first below. 12050
  // satang is 120.50 baht.
  AddRow({{"D8601", oct}, {"CHQ", B(750)}, {"DBT", Money::FromSatang(12050)}, {"FZN", B(1000)}});

  auto& f = OpenOn(0);
  for (forms::FlexGrid* g : {&f.mfgCashOnHand, &f.mfgSubsidyVorn, &f.mfgSchoolICM})
    EXPECT_TRUE(g->Visible.get()) << g->Name();
  EXPECT_EQ(f.lblCHQ.Caption.get(), journal::MoneyText(B(750), "#,###,###.#0"));
  EXPECT_EQ(f.lblDebtBAL.Caption.get(), journal::MoneyText(Money::FromSatang(12050), "#,###,###.#0"));
  EXPECT_EQ(f.lblFZNBAL.Caption.get(), journal::MoneyText(B(1000), "#,###,###.#0"));
  EXPECT_EQ(f.lblBankAccNm[0].Caption.get(), "บัญชีเงินอุดหนุน");
  // Only the row naming 111-1 in BB_Id counts for this account.
  EXPECT_EQ(f.lblBankYodBAL[0].Caption.get(), "500");
  EXPECT_EQ(f.lblBankAccNm[1].Caption.get(), "บัญชีเงินรายได้");
  EXPECT_EQ(f.lblBankYodBAL[1].Caption.get(), "");  // a zero balance shows nothing
  EXPECT_EQ(f.lblBankAccNm[2].Caption.get(), "");
  EXPECT_EQ(f.lblAllBankAcc.Caption.get(), "500");

  // Two funds but eight rows: the grid keeps its least number of rows, the same as in an empty
  // year.
  ASSERT_EQ(f.mfgSubsidyVorn.Rows.get(), 8);
  EXPECT_EQ(Cells(f.mfgSubsidyVorn, 0), "เงินอุดหนุนรายหัว|1,000|300|500|200");
  // A zero bank balance shows as the dash text in this grid, while the income grid below leaves
  // the cell blank. AMTJ, not set in the row, is blank in both.
  EXPECT_EQ(Cells(f.mfgSubsidyVorn, 1), std::string("เงินเรียนฟรี|400||") + journal::kDashText + "|400");
  ASSERT_EQ(f.mfgSchoolICM.Rows.get(), 4);
  EXPECT_EQ(Cells(f.mfgSchoolICM, 0), "เงินรายได้สถานศึกษา|250|50||200");
  EXPECT_EQ(f.lblSSDYTot.Caption.get(), "500");
  // Cash of both summaries together: 200 + 400 from the subsidies and 200 from the income fund.
  EXPECT_EQ(f.lblYodRuamHND.Caption.get(), "800");

  // Another screen records money and reports back: nothing moves until the
  // notification is delivered, then every figure is read again.
  AddRow({{"D8601", oct}, {"CATR", "INCM"}, {"FID", "990201"}, {"AMTR", B(100)}, {"CSH", B(100)}});
  // Bank money with an account but no fund: it raises 222-2 to 40 and the total of all accounts to
  // 540, while the summaries' bank total stays at 500.
  AddRow({{"D8601", oct}, {"CHQ", B(250)}, {"BNK", B(40)}, {"BB_Id", "222-2"}});
  AddAccount(3, "333-3", "บัญชีเงินประกัน");
  // Enabling the timer stands for the other screen's notification; the work is done when it fires,
  // and it then switches itself off.
  f.tmrRefreshRaiKan.Enabled = true;
  EXPECT_EQ(f.lblYodRuamHND.Caption.get(), "800");
  h.Advance(800);
  EXPECT_FALSE(f.tmrRefreshRaiKan.Enabled.get());
  // 250 + 100 received and 200 + 100 in cash; the same 100 takes the cash total from 800 to 900.
  EXPECT_EQ(Cells(f.mfgSchoolICM, 0), "เงินรายได้สถานศึกษา|350|50||300");
  EXPECT_EQ(f.lblYodRuamHND.Caption.get(), "900");
  EXPECT_EQ(f.lblSSDYTot.Caption.get(), "500");
  EXPECT_EQ(f.lblCHQ.Caption.get(), journal::MoneyText(B(1000), "#,###,###.#0"));
  EXPECT_EQ(f.lblBankYodBAL[1].Caption.get(), "40");
  // This account was added after the screen opened, so the refresh has to read the account list
  // again too, not just the sums.
  EXPECT_EQ(f.lblBankAccNm[2].Caption.get(), "บัญชีเงินประกัน");
  EXPECT_EQ(f.lblAllBankAcc.Caption.get(), "540");
}

TEST_F(JournalPanelsTest, AnotherMonthRefreshesTheYearSumsButKeepsTheSummaries) {
  AddFund("990201", "เงินรายได้สถานศึกษา");
  AddRow({{"D8601", int64_t{20201005}},
          {"CATR", "INCM"},
          {"FID", "990201"},
          {"AMTR", B(250)},
          {"CSH", B(250)},
          {"CHQ", B(10)}});
  auto& f = OpenOn(0);
  EXPECT_EQ(Cells(f.mfgSchoolICM, 0), "เงินรายได้สถานศึกษา|250|||250");

  // Stored without a notification, so whatever changes below comes from the month click alone.
  AddRow({{"D8601", int64_t{20201105}},
          {"CATR", "INCM"},
          {"FID", "990201"},
          {"AMTR", B(5)},
          {"CSH", B(5)},
          {"CHQ", B(20)}});
  f.lblOfMnth[1].Click();
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 1);
  // October's 10 and November's 20: the caption sums the year, not the month chosen.
  EXPECT_EQ(f.lblCHQ.Caption.get(), journal::MoneyText(B(30), "#,###,###.#0"));
  // The summaries are whole-year figures, read again only when the journal changes.
  EXPECT_EQ(Cells(f.mfgSchoolICM, 0), "เงินรายได้สถานศึกษา|250|||250");
}

TEST_F(JournalPanelsTest, EmptyYearLeavesTheFiguresEmptyAndTheSummariesAtTheirLeastRows) {
  auto& f = OpenOn(0);
  EXPECT_EQ(f.lblCHQ.Caption.get(), "");
  EXPECT_EQ(f.lblDebtBAL.Caption.get(), "");
  EXPECT_EQ(f.lblFZNBAL.Caption.get(), "");
  EXPECT_EQ(f.mfgSubsidyVorn.Rows.get(), 8);
  EXPECT_EQ(f.mfgSchoolICM.Rows.get(), 4);
  EXPECT_EQ(f.lblSSDYTot.Caption.get(), "");
  EXPECT_EQ(f.lblYodRuamHND.Caption.get(), "");
  EXPECT_FALSE(f.picHND_Other.Visible.get());
}

// --- Cash on hand by date through the payment calendar -------------------------------

TEST_F(JournalPanelsTest, BackDatedPaymentDayShowsTheCashOnHandOfThatDay) {
  // The days are counted from the real today because opening the screen counts cash up to it;
  // fixed dates would not keep one receipt before the picked day and two after it.
  const int64_t today = journal::TodayD8601();
  const int64_t yesterday = AddDays(today, -1);
  AddFund("990101", "เงินอุดหนุนรายหัว");
  AddFund("990201", "เงินรายได้สถานศึกษา");
  AddCash("990101", AddDays(today, -2), B(500));
  AddCash("990101", today, B(300));
  AddCash("990201", today, B(200));

  auto& f = OpenOn(0);
  // Opening counts everything in hand up to today.
  EXPECT_EQ(mdMain::CashOnHandTotal, B(1000));
  // One row for each fund with cash in hand: 500 + 300 for 990101 and 200 for 990201.
  EXPECT_EQ(f.mfgCashOnHand.Rows.get(), 2);
  f.JournalMode = "AddNew";
  PickDay(f, 1, yesterday);

  // The payment calendar answers as "J0"; the receipt calendar's mode is "R0".
  EXPECT_EQ(f.CalendarMode, "J0");
  EXPECT_EQ(f.EntryD8601, yesterday);
  EXPECT_EQ(f.txtDataEntryJai[0].Text.get(), core::TrnDateText(yesterday));
  EXPECT_EQ(mdMain::PickedMonth, MonthCodeOf(yesterday));
  EXPECT_FALSE(f.picMyCalendar[1].Visible.get());
  EXPECT_TRUE(f.picSelectRefJai.Visible.get());
  EXPECT_EQ(f.picGuidJai.Picture.get(), f.imgListGuidJai.ListImages(2).Picture);
  EXPECT_TRUE(f.txtStandBy.HasFocus());
  // Today's receipts are not yet in hand on the payment's day.
  EXPECT_EQ(mdMain::CashOnHandTotal, B(500));
  EXPECT_EQ(f.lblCashBAL.Caption.get(), "500");
  // Fund 990201 has only today's receipt, so on the picked day it has nothing in hand and loses
  // its row.
  ASSERT_EQ(f.mfgCashOnHand.Rows.get(), 1);
  EXPECT_EQ(f.mfgCashOnHand.TextMatrix(0, 0), "เงินอุดหนุนรายหัว");
  EXPECT_EQ(f.mfgCashOnHand.TextMatrix(0, 1), "500");
  ASSERT_EQ(f.mfgCashDetail.Rows.get(), 1);
  EXPECT_EQ(f.mfgCashDetail.TextMatrix(0, 2), "990101");

  // A payment dated today keeps the figures of the last computation.
  mdMain::CashOnHandTotal = B(7);
  PickDay(f, 1, today);
  EXPECT_EQ(f.EntryD8601, today);
  EXPECT_EQ(f.txtDataEntryJai[0].Text.get(), core::TrnDateText(today));
  EXPECT_EQ(mdMain::CashOnHandTotal, B(7));
  EXPECT_EQ(f.mfgCashOnHand.Rows.get(), 1);

  // The next refresh counts again up to the working date, today's now.
  f.tmrRefreshRaiKan.Enabled = true;
  h.Advance(800);
  EXPECT_EQ(mdMain::CashOnHandTotal, B(1000));
  EXPECT_EQ(f.mfgCashOnHand.Rows.get(), 2);
}

TEST_F(JournalPanelsTest, ReceiptDayGoesToTheReceiptAndNeverRecomputesTheCash) {
  const int64_t yesterday = AddDays(journal::TodayD8601(), -1);
  AddFund("990101", "เงินอุดหนุนรายหัว");
  AddCash("990101", AddDays(yesterday, -1), B(500));
  AddCash("990101", journal::TodayD8601(), B(300));
  auto& f = OpenOn(0);
  f.JournalMode = "AddNew";
  EXPECT_EQ(f.lblCashBAL.Caption.get(), "800");
  // The marker shows whether the total is computed again: counting up to yesterday would give 500.
  // The label keeps 800, since setting the total does not redraw it.
  mdMain::CashOnHandTotal = B(7);
  PickDay(f, 0, yesterday);

  EXPECT_EQ(f.CalendarMode, "R0");
  EXPECT_EQ(f.EntryD8601, yesterday);
  EXPECT_EQ(f.txtDataEntryRub[0].Text.get(), core::TrnDateText(yesterday));
  EXPECT_EQ(mdMain::PickedMonth, MonthCodeOf(yesterday));
  EXPECT_FALSE(f.picMyCalendar[0].Visible.get());
  EXPECT_TRUE(f.picSelectRefRub.Visible.get());
  EXPECT_EQ(f.picSelectRefRub.Picture.get(), f.imgListRubRefType.ListImages(5).Picture);
  EXPECT_EQ(f.imgChkRubRefType.Picture.get(), f.imgListRubRefType.ListImages(1).Picture);
  EXPECT_TRUE(f.txtDataEntryRub[1].HasFocus());
  EXPECT_EQ(mdMain::CashOnHandTotal, B(7));
  EXPECT_EQ(f.lblCashBAL.Caption.get(), "800");
}

TEST_F(JournalPanelsTest, ReceiptDayOutsideAddModeTakesTheDateWithoutTheReferenceChooser) {
  auto& f = OpenOn(0);
  // Only the mode differs from the test above, where "AddNew" opens the reference chooser after
  // the pick.
  f.JournalMode = "Edit";
  PickDay(f, 0, 20201020);
  EXPECT_EQ(f.EntryD8601, 20201020);
  // The field shows the Buddhist Era year in two digits: 2020 + 543 = 2563, so 63.
  EXPECT_EQ(f.txtDataEntryRub[0].Text.get(), "20 ต.ค. 63");
  EXPECT_FALSE(f.picSelectRefRub.Visible.get());
}

// --- The calendars on the screen ------------------------------------------------------

TEST_F(JournalPanelsTest, CalendarAnswersOnlyWhileItsDateFieldAskedForIt) {
  auto& f = OpenOn(0);
  const int64_t before = f.EntryD8601;
  f.picDataEntryRub.Visible = true;
  f.picDataEntryJai.Visible = true;
  // Shown without its field's focus (no mode): a day click does nothing.
  f.calJai.Show();
  f.calJai.Day(10).Click();
  EXPECT_EQ(f.EntryD8601, before);
  // An ignored click also leaves the calendar open.
  EXPECT_TRUE(f.calJai.Box().Visible.get());

  // The payment field asked; the receipt calendar still may not answer.
  f.txtDataEntryJai[0].Focus();
  f.calRub.Show();
  f.calRub.Day(10).Click();
  EXPECT_EQ(f.EntryD8601, before);
  EXPECT_EQ(f.txtDataEntryRub[0].Text.get(), "");

  // The payment cancel clears the mode.
  f.imgBtnCancelJai_Click();
  // The panel and the calendar are shown again so that only the cleared mode can keep the click
  // from being taken.
  f.picDataEntryJai.Visible = true;
  f.calJai.Show();
  f.calJai.Day(10).Click();
  EXPECT_EQ(f.EntryD8601, before);
}

TEST_F(JournalPanelsTest, StandByFocusHidesBothCalendars) {
  auto& f = OpenOn(0);
  // All three are made visible first; otherwise the checks below could pass without the focus
  // doing anything.
  f.calRub.Show();
  f.calJai.Show();
  f.imgCalendar01.Visible = true;
  f.txtStandBy.SetFocus();
  EXPECT_FALSE(f.picMyCalendar[0].Visible.get());
  EXPECT_FALSE(f.picMyCalendar[1].Visible.get());
  EXPECT_FALSE(f.imgCalendar01.Visible.get());
}

TEST_F(JournalPanelsTest, CalendarsShowTheMonthInItsCalendarYear) {
  // The strip starts at October, so positions 0 to 2 fall in the first calendar year and 3 to 11
  // in the next. The BE year is the Gregorian one plus 543, and cells count from Sunday as 0,
  // which puts a Thursday the 1st in cell 4.
  struct Case {
    int strip;         // month strip position
    const char* year;  // BE year the combos show
    int gregorian;
    int firstCell;  // cell of day 1
  };
  const Case cases[] = {
      {0, "2563", 2020, 4},   // 1 October 2020 is a Thursday
      {2, "2563", 2020, 2},   // 1 December 2020 is a Tuesday
      {3, "2564", 2021, 5},   // 1 January 2021 is a Friday
      {11, "2564", 2021, 3},  // 1 September 2021 is a Wednesday
  };
  auto& f = OpenOn(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strip);
    f.lblOfMnth[c.strip].Click();
    for (core::CalendarPicker* cal : {&f.calRub, &f.calJai}) {
      EXPECT_EQ(cal->YearCombo().Text.get(), c.year);
      EXPECT_EQ(cal->LaidOutYear(), c.gregorian);
      EXPECT_EQ(cal->LaidOutMonth(), journal::MonthOfPosition(c.strip));
      EXPECT_EQ(cal->Day(c.firstCell).Caption.get(), "1");
      // The tag holds the day in two digits, the caption without padding.
      EXPECT_EQ(cal->Day(c.firstCell).Tag.get(), "01");
    }
  }
}

TEST_F(JournalPanelsTest, MonthChoiceInACalendarKeepsTheYearAndShowsThatMonthsJournal) {
  AddRow({{"D8601", int64_t{20210115}}});
  AddRow({{"D8601", int64_t{20210120}}});
  auto& f = OpenOn(0);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 0);
  f.picDataEntryRub.Visible = true;
  f.txtDataEntryRub[0].Focus();
  f.myCboMonth[0].Choose("มกราคม");

  // The calendar stays in 2563, so it lays out January 2020, while the journal grid lists January
  // of the school year, the two rows of 2021.
  EXPECT_EQ(f.myCboYear[0].Text.get(), "2563");
  EXPECT_EQ(f.calRub.LaidOutYear(), 2020);
  EXPECT_EQ(f.calRub.LaidOutMonth(), "01");
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 2);
  // January is strip position 3, and the image list counts from 1.
  EXPECT_EQ(f.picSelectMonth2.Picture.get(), f.imgListMonth.ListImages(4).Picture);
  // Browsing by the calendar leaves the working month at October, where the screen opened.
  EXPECT_EQ(mdMain::WorkingMonth, "10");

  // A year choice lays the days out again for that year.
  f.myCboYear[0].Type("2564");
  EXPECT_EQ(f.calRub.LaidOutYear(), 2021);
  EXPECT_EQ(f.calRub.Day(5).Caption.get(), "1");
}

TEST_F(JournalPanelsTest, TypedYearThatIsNotFourDigitsIsRefused) {
  auto& f = OpenOn(0);
  const int64_t before = f.EntryD8601;
  f.picDataEntryJai.Visible = true;
  f.txtDataEntryJai[0].Focus();
  // Too short, too long, four digits in Thai script and no digits at all: only the digits 0 to 9
  // make a year here. After the refusal the date and its field are unchanged and the calendar
  // stays open for another try.
  for (const char* typed : {"256", "25634", "๒๕๖๓", "abcd"}) {
    SCOPED_TRACE(typed);
    f.myCboYear[1].Type(typed);
    f.calJai.Day(10).Click();
    EXPECT_EQ(LastBox().prompt, core::kBadYearMessage);
    EXPECT_EQ(f.EntryD8601, before);
    EXPECT_EQ(f.txtDataEntryJai[0].Text.get(), "");
    EXPECT_TRUE(f.picMyCalendar[1].Visible.get());
  }
}

}  // namespace
