// The journal screen over the whole school year: what its grid and its side
// panel show of the money the year left.
#include <gtest/gtest.h>

#include <string>

#include "bank/frmBank_INTRUB.h"
#include "bank/frmBank_SubMenu.h"
#include "bank/account_pickers.h"
#include "core/calendar_picker.h"
#include "core/clock.h"
#include "core/lookups.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "journal/panel_driver.h"
#include "reports/daily_2544.h"
#include "support/calendar_clicks.h"
#include "support/school_year_fixture.h"

namespace {

class JournalSchoolYear : public testsupport::SchoolYearTest {
 protected:
  // The per-head subsidy received on `d8601` into the year's account, through the
  // receipt panel.
  void ReceiveInTheBank(int64_t d8601, const std::string& voucher, const std::string& amount) {
    JournalOnMonth(MonthOf(d8601));
    auto& f = Journal();
    journaltest::PickPerHeadSubsidy(h, f);
    journaltest::PickCalendarDay(f, 0, d8601);
    f.txtDataEntryRub[1].Type(voucher);
    f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
    f.txtDataEntryRub[4].Type(amount);
    h.OnModal("frmBnkAccIN", [&](forms::Form&) {
      auto& p = frmBnkAccIN();
      h.Advance(500);
      p.mfgBankAndBookBank.ClickCell(0, 1);
      p.imgBtnConfirm.Click();
    });
    f.lblMoneyFlowRub[1].Click();
    h.Advance(600);
    ASSERT_TRUE(f.imgBtnRecdRub.Visible.get());
    f.imgBtnRecdRub.Click();
    ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    h.Advance(1000);
  }

  // Interest on the year's account of the kind `kind` (0 the general subsidy's,
  // which goes to the State), through the bank screens.
  void InterestOfKind(int kind, int64_t d8601, const std::string& amount) {
    JournalOnMonth(MonthOf(d8601));
    h.OnModal("frmBank_SubMenu", [](forms::Form&) {
      frmBank_SubMenu().lblSelectTrans[3].Click();
      frmBank_SubMenu().imgBtnConfirm.Click();
    });
    h.OnModal("frmBank_INTRUB", [&](forms::Form&) {
      auto& s = frmBank_INTRUB();
      h.Advance(800);
      s.lblAccType[kind].Click();
      s.mfgBankAndBookBank.ClickCell(0, 1);
      testsupport::PickDate(s.cal, d8601);
      s.txtDataEntry[2].Type(amount);
      s.imgBtnRecd.Click();
      if (!h.Boxes().empty()) {
        ADD_FAILURE() << h.Boxes().back().prompt;
        s.Unload();
      }
    });
    ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(1, 2000));
  }

  static std::string MonthOf(int64_t d8601) {
    const int64_t m = d8601 / 100 % 100;
    return (m < 10 ? "0" : "") + std::to_string(m);
  }
};

Money Amount(const std::string& text) {
  const std::string t = TrimStoredText(text);
  if (t.empty() || t == "-") return Money();
  auto m = Money::Parse(t);
  EXPECT_TRUE(m.has_value()) << text;
  return m.value_or(Money());
}

// Every baht the panel shows is in one of its groups: the two summaries' rows add
// up to the totals under them, and those totals are the school's bank money on
// every day the year's money moved, and its cash and bank on the last day. The
// year is entered first; the panel is then set to each of its days.
TEST_F(JournalSchoolYear, ThePanelsGroupsAddUpToItsTotalAndThatIsTheMoneyHeld) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  JournalOnMonth("03");
  auto& f = Journal();
  const auto& y = testsupport::SchoolYear();
  for (const auto& day : y.days) {
    SCOPED_TRACE(day.d8601);
    f.balances.Day = day.d8601;
    f.EntryD8601 = day.d8601;
    f.balances.RefreshBalancesPanel();
    f.balances.LoadSubsidySummary();
    f.balances.LoadIncomeSummary();
    Money bank, cash;
    for (forms::FlexGrid* g : {&f.mfgSubsidyVorn, &f.mfgSchoolICM})
      for (int r = 0; r < g->Rows.get(); ++r) {
        bank += Amount(g->TextMatrix(r, 3));
        cash += Amount(g->TextMatrix(r, 4));
      }
    EXPECT_EQ(Amount(f.lblSSDYTot.Caption), bank);
    EXPECT_EQ(Amount(f.lblYodRuamHND.Caption), cash);
    EXPECT_EQ(Amount(f.lblSSDYTot.Caption), day.bank);
    EXPECT_EQ(Amount(f.lblAllBankAcc.Caption), day.bank);
    // Cash outside the summaries (tax, State revenue, a guarantee) is told apart.
    const Money other = f.picHND_Other.Visible.get() ? Amount(f.lblCshOther.Caption) : Money();
    EXPECT_EQ(Amount(f.lblYodRuamHND.Caption) + other, Amount(f.lblCashBAL.Caption));
  }
  const auto& last = y.days.back();
  EXPECT_EQ(last.bank, y.bankHeld);
  EXPECT_EQ(Amount(f.lblYodRuamHND.Caption), y.cashHeld);
  EXPECT_EQ(Amount(f.lblSSDYTot.Caption) + Amount(f.lblYodRuamHND.Caption), y.cashHeld + y.bankHeld);
  EXPECT_FALSE(f.picHND_Other.Visible.get());
}

// With rows dated after today the panel still shows the money of the day its
// heading names, the last entry's, as the daily report of that day states it;
// a receipt dated after today changes it at once, and so does reopening the month.
TEST_F(JournalSchoolYear, ThePanelShowsTheMoneyOfTheDayItsHeadingNames) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  // Today is 1 March: the guarantee's return and the interest lie ahead.
  core::ScopedClock today{{.year = 2021, .month = 3, .day = 1}};
  ASSERT_NO_FATAL_FAILURE(ReceiveInTheBank(20210302, "บร.1/7", "120000"));
  auto& f = Journal();
  const reports::DailyReport2544 daily = reports::ComputeDailyReport2544(20210331);
  const auto& y = testsupport::SchoolYear();
  const Money bank = y.bankHeld + Money::FromBaht(120000);
  ASSERT_EQ(daily.totals[1], bank);
  ASSERT_EQ(daily.totals[0], y.cashHeld);
  for (const char* when : {"after the receipt", "after reopening the month"}) {
    SCOPED_TRACE(when);
    EXPECT_EQ(f.lblDate2Day.Caption.get(), "ณ 31 มีนาคม 2564");
    EXPECT_EQ(Amount(f.lblAllBankAcc.Caption), bank);
    EXPECT_EQ(Amount(f.lblBankYodBAL[0].Caption), bank);
    EXPECT_EQ(Amount(f.lblSSDYTot.Caption), bank);
    EXPECT_EQ(Amount(f.lblCashBAL.Caption), y.cashHeld);
    EXPECT_EQ(Amount(f.lblYodRuamHND.Caption), y.cashHeld);
    JournalOnMonth("10");
    JournalOnMonth("03");
  }
}

// Interest of the general subsidy's account belongs to the State: no summary
// holds it, yet it is money in the bank, and the panel shows it apart, as it
// shows cash of no summary.
TEST_F(JournalSchoolYear, InterestOfNoSummaryIsShownApartFromTheSummaries) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(InterestOfKind(0, 20210331, "123.45"));
  JournalOnMonth("03");
  auto& f = Journal();
  const Money interest = Money::FromSatang(12345);
  const Money bank = testsupport::SchoolYear().bankHeld + interest;
  EXPECT_EQ(Amount(f.lblAllBankAcc.Caption), bank);
  EXPECT_EQ(Amount(f.lblSSDYTot.Caption), testsupport::SchoolYear().bankHeld);
  ASSERT_TRUE(f.picHND_Other.Visible.get());
  EXPECT_EQ(Amount(f.lblBankOther.Caption), interest);
  EXPECT_EQ(Amount(f.lblSSDYTot.Caption) + Amount(f.lblBankOther.Caption), Amount(f.lblAllBankAcc.Caption));
  // No cash lies outside the summaries.
  EXPECT_EQ(Amount(f.lblCshOther.Caption), Money());
}

// Balances brought forward are stored with no place of their own; the grid
// still says where each one's money is.
TEST_F(JournalSchoolYear, BroughtForwardRowsSayWhereTheMoneyIs) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  JournalOnMonth("10");
  auto& f = Journal();
  const struct {
    int64_t idNo;
    const char* place;
  } rows[] = {{1, "ง/ส"}, {2, "ง/ฝ"}, {6, "ง/ฝ"}};
  for (const auto& r : rows) {
    const int line = GridRowOf(r.idNo);
    ASSERT_GE(line, 0) << r.idNo;
    EXPECT_EQ(TrimStoredText(f.mfgVornTrans.TextMatrix(line, journal::kColTag)), r.place) << r.idNo;
  }
}

// A brought-forward row's date reads as every other row's date.
TEST_F(JournalSchoolYear, EveryDateOfTheGridIsWrittenOneWay) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  JournalOnMonth("10");
  auto& g = Journal().mfgVornTrans;
  int shown = 0;
  for (int r = g.FixedRows; r < g.Rows; ++r) {
    const std::string date = TrimStoredText(g.TextMatrix(r, 1));
    if (date.empty()) continue;
    ++shown;
    EXPECT_EQ(date, core::TrnDateText(std::stoll(TrimStoredText(g.TextMatrix(r, 0))))) << "line " << r;
  }
  EXPECT_GE(shown, 4);  // 1 October brought forward, and the days that follow
  EXPECT_EQ(TrimStoredText(g.TextMatrix(GridRowOf(1), 1)), "1 ต.ค. 63");
}

}  // namespace
