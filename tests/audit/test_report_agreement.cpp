// Rows an older or damaged file can hold, with a column missing: both daily
// reports and the primary audit count each of them once, in the same place, so
// that they state the same money for the day.
#include "audit/audit_fixture.h"
#include "reports/daily_2515.h"
#include "reports/daily_2544.h"

namespace {

using audittest::AuditTest;

class RowsWithMissingColumns : public AuditTest {
 protected:
  void SetUp() override {
    AuditTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::CurVornYear = "2564";
    mdMain::SchoolLevel = "P";
    Insert("BookBank", {{"BB_No", 1}, {"BB_Id", "111-1"}, {"BB_Nm", "บัญชีโรงเรียน"}});
    AddRow("020101", 20201002, {{"MainGrp", "02"}, {"CSH", B(500)}});
    AddRow("020101", 20201002, {{"MainGrp", "02"}, {"SPAP", "BNK"}, {"BNK", B(300)}, {"BB_Id", "111-1"}});
    // A cash row with neither fund nor main group.
    AddRow("", 20201003, {{"FID", db::Value()}, {"CSH", B(200)}});
    // A cash row of a fund whose main group was lost.
    AddRow("020102", 20201003, {{"CSH", B(50)}});
    // A bank row without an account number.
    AddRow("020101", 20201004, {{"MainGrp", "02"}, {"SPAP", "BNK"}, {"BNK", B(400)}, {"BB_Id", db::Value()}});
  }
};

TEST_F(RowsWithMissingColumns, BothReportsAndThePrimaryAuditStateTheSameMoney) {
  const Money all = B(500 + 300 + 200 + 50 + 400);

  const reports::DailyReport2544 r44 = reports::ComputeDailyReport2544(20201005);
  EXPECT_EQ(r44.totals[3], all);
  EXPECT_EQ(r44.totals[0], B(750));
  EXPECT_EQ(r44.totals[1], B(700));
  // The row without a fund stands on a line of its own, named as such.
  bool named = false;
  for (const reports::ReportLine& l : r44.lines) named |= l.cells[0] == "  " + std::string(reports::kNoFundName);
  EXPECT_TRUE(named);

  const reports::DailyReport2515 r15 = reports::ComputeDailyReport2515(20201005);
  EXPECT_EQ(r15.GrandTotal(), all);
  EXPECT_EQ(r15.cashTotal, B(750));
  EXPECT_EQ(r15.bankTotal, B(700));
  EXPECT_EQ(r15.accounts, 1u);
  ASSERT_EQ(r15.passbooks.size(), 2u);
  EXPECT_EQ(r15.passbooks[1].name, reports::kNoAccountName);
  EXPECT_EQ(r15.passbooks[1].balance, B(400));

  auto& f = RunDay(frmAudit03(), 5);
  EXPECT_EQ(f.TotalAll, all);
  EXPECT_EQ(f.TotalCash, B(750));
  EXPECT_EQ(f.TotalBank, B(700));

  // The secondary audit reads the bank as the 2515 report does: registers and report agree.
  auto& g = RunDay(frmAudit04(), 5);
  EXPECT_EQ(mdMain::AudBnkReport, B(700));
  EXPECT_EQ(mdMain::AudBnkTabean, B(700));
  EXPECT_EQ(g.lblBankBAL.Caption.get(), "700");
}

}  // namespace
