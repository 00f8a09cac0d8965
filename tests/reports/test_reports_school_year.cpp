// The school year entered through the screens: the subsidy use report states, for
// every item and every day, what the daily report holds for it, and the two
// daily reports state the year's money.
#include "core/lookups.h"
#include "reports/daily_2515.h"
#include "reports/daily_2544.h"
#include "reports/frmReportEndTerm.h"
#include "reports/subsidy_use.h"
#include "support/school_year_fixture.h"

namespace reportstest {
namespace {

using testsupport::SchoolYear;

class ReportsSchoolYear : public testsupport::SchoolYearTest {};

TEST_F(ReportsSchoolYear, TheSubsidyReportAgreesWithTheDailyReportOnEveryDay) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  const auto& y = SchoolYear();
  // Brought forward, received and paid add up, item by item and day by day, to
  // what the daily report holds for the item, the advances out included.
  for (const auto& day : y.days) {
    SCOPED_TRACE(day.d8601);
    const auto figures = reports::ReadSubsidyFigures(day.d8601);
    for (const reports::FundSums& f : reports::ReadAllFundSums(day.d8601)) {
      if (f.fid.rfind(reports::kSubsidyGroupPrefix, 0) != 0) continue;
      SCOPED_TRACE(f.fid);
      const auto it = figures.find(f.fid);
      ASSERT_NE(it, figures.end());
      const reports::SubsidyFigures& s = it->second;
      EXPECT_EQ(s.broughtForward + s.received - s.paid, f.cash + f.cheques + f.bank + f.deposit + f.advances);
    }
  }
  // The advance out on 10 December and back on 20 December is neither received nor paid.
  const reports::SubsidyFigures dec = reports::ReadSubsidyFigures(20201215).at("020101");
  EXPECT_EQ(dec.broughtForward, y.perHeadForward);
  EXPECT_EQ(dec.received, y.perHeadReceived);
  EXPECT_EQ(dec.paid, y.perHeadPaid);
}

TEST_F(ReportsSchoolYear, TheSubsidyScreenShowsTheYearAsWorkedByHand) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  const auto& y = SchoolYear();
  mdMain::CallerTag = "frmMenuMain";
  auto& f = frmReportEndTerm();
  f.Show();
  // 15 October: the year brought forward and the subsidy received, nothing paid yet.
  f.lblOfMnth[0].Click();
  for (int j = 0; j < 35; ++j)
    if (f.cal.Grid().Day(j).Tag.get() == "15") f.cal.Grid().Day(j).Click();
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 1), reports::SubsidyAmountText(y.perHeadForward));
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 2), reports::SubsidyAmountText(y.perHeadReceived));
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 3), reports::kSubsidyDash);
  const reports::DailyReport2544 oct = reports::ComputeDailyReport2544(20201015);
  for (const reports::ReportLine& l : oct.lines) {
    if (l.cells[0] == "  " + LookupFundName("020101", "Name")) {
      EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 4), reports::SubsidyAmountText(l.amounts[3]));
    }
  }
  // 30 April: paid, the advance back, and what is left as the daily report holds it.
  f.lblOfMnth[6].Click();
  for (int j = 0; j < 35; ++j)
    if (f.cal.Grid().Day(j).Tag.get() == "30") f.cal.Grid().Day(j).Click();
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 1), reports::SubsidyAmountText(y.perHeadForward));
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 2), reports::SubsidyAmountText(y.perHeadReceived));
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 3), reports::SubsidyAmountText(y.perHeadPaid));
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 4), reports::SubsidyAmountText(y.perHeadLeft));
  f.Unload();
}

TEST_F(ReportsSchoolYear, BothDailyReportsStateTheMoneyHeldEveryDay) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  for (const auto& day : SchoolYear().days) {
    SCOPED_TRACE(day.d8601);
    const reports::DailyReport2544 r44 = reports::ComputeDailyReport2544(day.d8601);
    const reports::DailyReport2515 r15 = reports::ComputeDailyReport2515(day.d8601);
    // Cash and cheques, and the bank; the advances out stand on the loan line.
    EXPECT_EQ(r44.totals[0], day.cash);
    EXPECT_EQ(r44.totals[1], day.bank);
    EXPECT_EQ(r15.bankTotal, day.bank);
    EXPECT_EQ(r15.GrandTotal(), r44.totals[3]);
  }
}

}  // namespace
}  // namespace reportstest
