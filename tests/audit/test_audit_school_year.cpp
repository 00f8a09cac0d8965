// The school year entered through the screens, audited on earlier days: what the
// audit and its summary sheet report as outstanding is what was outstanding on
// the audited day, whatever happened after it.
#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "audit/summary_sheets.h"
#include "support/school_year_fixture.h"

namespace audittest {
namespace {

using testsupport::SchoolYear;

class AuditSchoolYear : public testsupport::SchoolYearTest {
 protected:
  struct Sheet {
    std::map<std::string, std::string> cells;  // "CSH3" -> the caption of column 3
    std::string taxCount, taxAmount, pubCount, pubAmount;
  };
  // Audits the day (month label, day) on the screen and reads its summary sheet.
  template <class F>
  Sheet Audit(F& f, int monthLabel, int day, const char* sheet) {
    f.Show();
    f.cal.MonthLabelClick(monthLabel);
    const std::string tag = (day < 10 ? "0" : "") + std::to_string(day);
    for (int c = 0; c < 35; ++c)
      if (f.cal.Grid().Day(c).Tag.get() == tag) {
        f.cal.Grid().Day(c).Click();
        break;
      }
    Sheet out;
    h.OnModal(sheet, [&](forms::Form& form) {
      auto& s = static_cast<audit::SummarySheet&>(form);
      for (const std::string& key : s.RowKeys())
        for (int c = 1; c <= (std::string(sheet) == "frmAudit_Resault" ? 4 : 3); ++c)
          out.cells[key + std::to_string(c)] = s.Amount(key, c).Caption.get();
      out.taxCount = s.lblTAXAmt.Caption.get();
      out.taxAmount = s.lblTAXYod.Caption.get();
      out.pubCount = s.lblPubAmt.Caption.get();
      out.pubAmount = s.lblPubYod.Caption.get();
      form.Unload();
    });
    f.imgBtnSummary.Click();
    f.imgBtnSelectDay.Click();
    return out;
  }
};

TEST_F(AuditSchoolYear, OutstandingItemsAreThoseOfTheAuditedDay) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  mdMain::SchoolLevel = "P";
  const auto& y = SchoolYear();
  const std::string tax = audit::AmountText(y.taxWithheld), pub = audit::AmountText(y.stateRevenue),
                    advance = audit::AmountText(y.advance);
  struct Case {
    int month, day;
    std::string taxCount, taxAmount, pubCount, pubAmount, advances;
  } cases[] = {
      // The tax withheld on 5 November was remitted on 20 November.
      {1, 10, "1", tax, "-", "-", "-"},
      {1, 25, "-", "-", "-", "-", "-"},
      // State revenue received on 1 December, remitted on 3 December.
      {2, 2, "-", "-", "1", pub, "-"},
      // The advance lent on 10 December came back on 20 December.
      {2, 15, "-", "-", "-", "-", advance},
      {2, 21, "-", "-", "-", "-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
    for (const char* sheetName : {"frmAudit_Resault_P", "frmAudit_Resault"}) {
      SCOPED_TRACE(sheetName);
      const bool primary = std::string(sheetName) == "frmAudit_Resault_P";
      const Sheet s =
          primary ? Audit(frmAudit03(), c.month, c.day, sheetName) : Audit(frmAudit04(), c.month, c.day, sheetName);
      EXPECT_EQ(s.taxCount, c.taxCount);
      EXPECT_EQ(s.taxAmount, c.taxAmount);
      EXPECT_EQ(s.pubCount, c.pubCount);
      EXPECT_EQ(s.pubAmount, c.pubAmount);
      // Advances out: the registers, the report and its detail say the same.
      EXPECT_EQ(s.cells.at("YMM1"), c.advances);
      EXPECT_EQ(s.cells.at("YMM2"), c.advances);
      EXPECT_EQ(s.cells.at("YMM3"), c.advances);
    }
    frmAudit03().Unload();
    frmAudit04().Unload();
  }
}

TEST_F(AuditSchoolYear, TheSummaryStatesTheReportsDetailTotals) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  mdMain::SchoolLevel = "P";
  // 8 January: cash, the bank and the guarantee with the district office.
  const Sheet s = Audit(frmAudit03(), 3, 8, "frmAudit_Resault_P");
  for (const char* key : {"CSH", "BNK", "FZN"}) {
    SCOPED_TRACE(key);
    EXPECT_NE(s.cells.at(std::string(key) + "3"), "-");
    EXPECT_EQ(s.cells.at(std::string(key) + "3"), s.cells.at(std::string(key) + "2"));
  }
  EXPECT_EQ(s.cells.at("FZN3"), audit::AmountText(SchoolYear().guarantee));
}

}  // namespace
}  // namespace audittest
