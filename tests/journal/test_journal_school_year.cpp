// The journal screen over the whole school year: what its grid and its side
// panel show of the money the year left.
#include <gtest/gtest.h>

#include <string>

#include "core/clock.h"
#include "core/lookups.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "support/school_year_fixture.h"

namespace {

class JournalSchoolYear : public testsupport::SchoolYearTest {};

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
// year is entered first; the panel is then read as each of its days comes.
TEST_F(JournalSchoolYear, ThePanelsGroupsAddUpToItsTotalAndThatIsTheMoneyHeld) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  JournalOnMonth("03");
  auto& f = Journal();
  const auto& y = testsupport::SchoolYear();
  for (const auto& day : y.days) {
    SCOPED_TRACE(day.d8601);
    core::ScopedClock at{{.year = static_cast<int>(day.d8601 / 10000),
                          .month = static_cast<int>(day.d8601 / 100 % 100),
                          .day = static_cast<int>(day.d8601 % 100)}};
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

}  // namespace
