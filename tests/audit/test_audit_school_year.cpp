// The school year entered through the screens, audited on earlier days: what the
// audit and its summary sheet report as outstanding is what was outstanding on
// the audited day, whatever happened after it.
#include <algorithm>
#include <map>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "audit/summary_sheets.h"
#include "core/mdMyFunction.h"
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

// The printed audit sets down what the summary sheet states: on 10 Nov the tax
// withheld and not yet remitted, on 15 Dec the advance lent, each row of the
// sheet with its amounts and its mark on one printed line.
TEST_F(AuditSchoolYear, ThePrintedAuditStatesWhatTheSummaryShows) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  mdMain::SchoolLevel = "P";
  const auto& y = SchoolYear();
  // The printed lines, each its texts from left to right.
  auto printedLines = [&] {
    // A text made smaller to fit its column stands a little lower: a line is
    // what starts within half a line of its first text.
    auto texts = printer->Texts();
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
      return a.page != b.page ? a.page < b.page : a.y1 < b.y1;
    });
    std::vector<std::vector<std::pair<double, std::string>>> at;
    int page = -1;
    double top = 0;
    for (const auto& t : texts) {
      if (t.page != page || t.y1 > top + 0.27) {
        at.emplace_back();
        page = t.page;
        top = t.y1;
      }
      at.back().emplace_back(t.x1, t.text);
    }
    std::vector<std::vector<std::string>> lines;
    for (auto& l : at) {
      std::sort(l.begin(), l.end());
      std::vector<std::string> line;
      for (const auto& [x, text] : l) line.push_back(text);
      lines.push_back(line);
    }
    return lines;
  };
  // The line under the summary's heading that begins with `first`.
  auto lineOf = [](const std::vector<std::vector<std::string>>& lines, const std::string& first) {
    bool summary = false;
    for (const auto& l : lines) {
      if (!l.empty() && l.front().rfind("สรุปผลการตรวจสอบ", 0) == 0) summary = true;
      if (summary && !l.empty() && Trim(l.front()) == Trim(first)) return l;
    }
    return std::vector<std::string>{};
  };
  struct Case {
    int month, day;
    const char* rowName;  // the row of the sheet that carries money out
    std::string amount;
    std::string taxCount, taxAmount;
  } cases[] = {
      {1, 10, "เช็ค", "-", "1", audit::AmountText(y.taxWithheld)},
      {2, 15, "เงินยืม", audit::AmountText(y.advance), "-", "-"},
  };
  for (const Case& c : cases) {
    for (const char* sheetName : {"frmAudit_Resault_P", "frmAudit_Resault"}) {
      SCOPED_TRACE(std::string(sheetName) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
      const bool primary = std::string(sheetName) == "frmAudit_Resault_P";
      audit::AuditScreen& f = primary ? static_cast<audit::AuditScreen&>(frmAudit03())
                                      : static_cast<audit::AuditScreen&>(frmAudit04());
      const Sheet s = primary ? Audit(frmAudit03(), c.month, c.day, sheetName)
                              : Audit(frmAudit04(), c.month, c.day, sheetName);
      // Audit() leaves the day chosen again; take it once more and print.
      f.cal.MonthLabelClick(c.month);
      const std::string tag = (c.day < 10 ? "0" : "") + std::to_string(c.day);
      for (int d = 0; d < 35; ++d)
        if (f.cal.Grid().Day(d).Tag.get() == tag) {
          f.cal.Grid().Day(d).Click();
          break;
        }
      printer->Clear();
      f.imgBtnPrint.Click();
      const auto lines = printedLines();
      const audit::Variant v = primary ? audit::Variant::Primary : audit::Variant::Secondary;
      const std::vector<std::string>& names = audit::SummaryRowNames(v);
      const std::vector<std::string> keys = primary ? std::vector<std::string>{"CSH", "CHQ", "BNK", "FZN", "YMM"}
                                                    : std::vector<std::string>{"CSH", "CHQ", "YMM", "FZN", "BNK"};
      for (size_t k = 0; k < keys.size(); ++k) {
        SCOPED_TRACE(keys[k]);
        const auto line = lineOf(lines, names[k]);
        ASSERT_GE(line.size(), 4u) << names[k] << " not printed";
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(line[static_cast<size_t>(col)], s.cells.at(keys[k] + std::to_string(col)));
      }
      EXPECT_EQ(lineOf(lines, c.rowName).at(1), c.amount);
      EXPECT_EQ(lineOf(lines, audit::kSummaryTaxLine),
                (std::vector<std::string>{audit::kSummaryTaxLine, "จำนวน", c.taxCount, "รายการ", "เป็นเงิน", c.taxAmount, "บาท"}));
      EXPECT_EQ(lineOf(lines, audit::kSummaryPubLine),
                (std::vector<std::string>{audit::kSummaryPubLine, "จำนวน", "-", "รายการ", "เป็นเงิน", "-", "บาท"}));
      f.Unload();
    }
  }
}

}  // namespace
}  // namespace audittest
