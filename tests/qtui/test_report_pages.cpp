// Every print of a school year, made as PDF pages with the real fonts and looked
// at as a reader would: every word on the sheet, none over another, none across
// a rule of its page. With MORVANTIDE_PDFS set, the pages are kept in that folder
// to be looked at.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "pdf_pages.h"
#include "platform/forms/runtime.h"
#include "platform/print/printer.h"
#include "qt_env.h"
#include "registers/control_registers.h"
#include "registers/document_registers.h"
#include "registers/frmTB_CashBook.h"
#include "registers/frmTB_PUB.h"
#include "registers/off_budget_screens.h"
#include "reports/frmRP_Daily.h"
#include "reports/frmRP_Daily_2515.h"
#include "reports/frmReportEndTerm.h"
#include "reports/frmYod_EndYear.h"
#include "support/school_year_fixture.h"

namespace {

class ReportPages : public testsupport::SchoolYearTest {
 protected:
  void SetUp() override {
    SchoolYearTest::SetUp();
    if (HasFatalFailure()) return;
    qtest_env::App();
    folder_ = qEnvironmentVariable("MORVANTIDE_PDFS");
    if (folder_.isEmpty()) folder_ = dir_.path();
  }
  void TearDown() override {
    print::SetBackend(nullptr);
    SchoolYearTest::TearDown();
  }
  // From here on, prints go to PDF files and their pages are kept.
  void ToPdf() {
    pages_ = std::make_shared<qtest_pages::PdfPagesBackend>(folder_.toStdString());
    print::SetBackend(pages_);
  }
  template <class F>
  void PickDay(F& f, int label, const std::string& tag) {
    f.lblOfMnth[label].Click();
    for (int j = 0; j < 35; ++j)
      if (f.cal.Grid().Day(j).Tag.get() == tag) return f.cal.Grid().Day(j).Click();
    FAIL() << "no day " << tag;
  }
  // A register opened from the main menu, printed once its rows are read.
  void PrintRegister(forms::Form& f, forms::Image& print) {
    mdMain::CallerTag = "frmMenuMain";
    f.Show();
    h.Advance(1000);
    EXPECT_TRUE(print.Visible.get()) << f.Name();
    print.Click();
    if (f.Loaded()) f.Unload();
  }
  QTemporaryDir dir_;
  QString folder_;
  std::shared_ptr<qtest_pages::PdfPagesBackend> pages_;
};

TEST_F(ReportPages, EveryPrintOfTheYearIsCleanOnTheSheet) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  mdMain::CurCommt1 = "นางสาวกรรมการ หนึ่ง";
  mdMain::CurCommt2 = "นายกรรมการ สอง";
  mdMain::CurCommt3 = "นางกรรมการ สาม";
  ToPdf();

  // The reports.
  mdMain::CallerTag = "";
  auto& d44 = frmRP_Daily();
  d44.Show();
  PickDay(d44, 3, "08");  // 8 January: cash, the bank and the guarantee with the district office
  d44.imgBtnPrint.Click();
  h.Advance(2000);
  d44.imgBtnKeepCash.Click();
  d44.imgBtnPrintKeepVorn.Click();
  h.Advance(2000);
  d44.Unload();

  auto& d15 = frmRP_Daily_2515();
  d15.Show();
  PickDay(d15, 2, "15");  // 15 December: an advance out
  d15.imgBtnPrint.Click();
  h.Advance(2000);
  if (d15.Loaded()) d15.Unload();

  mdMain::CallerTag = "frmMenuMain";
  auto& sub = frmReportEndTerm();
  sub.Show();
  PickDay(sub, 6, "30");
  sub.imgBtnPrint.Click();
  sub.Unload();

  auto& ye = frmYod_EndYear();
  ye.Show();
  h.Advance(8000);
  ye.imgBtnPrint.Click();
  h.Advance(8000);
  ye.Unload();

  // The registers: the whole cash book, each small register, the State revenue
  // of the month it moved, and the per-head subsidy's busiest months.
  mdMain::WorkingMonth = "09";
  auto& book = frmTB_CashBook();
  PrintRegister(book, book.imgBtnPrint);
  PrintRegister(frmTB_KooJai(), frmTB_KooJai().imgBtnPrint);
  PrintRegister(frmTB_Fahk(), frmTB_Fahk().imgBtnPrint);
  PrintRegister(frmTB_SamudFak(), frmTB_SamudFak().imgBtnPrint);
  for (const char* month : {"12", "01"}) {  // its month, and one without rows
    mdMain::WorkingMonth = month;
    PrintRegister(frmTB_PUB(), frmTB_PUB().imgBtnPrint);
  }
  const struct {
    const char* fund;
    std::vector<const char*> months;
  } funds[] = {{"020101", {"10", "11", "12"}}, {"020301", {"10"}}, {"020318", {"03"}}};
  for (const auto& f : funds)
    for (const char* month : f.months) {
      mdMain::SelFID = f.fund;
      mdMain::WorkingMonth = month;
      PrintRegister(frmTB_OffBudgetMoney(), frmTB_OffBudgetMoney().imgBtnPrint);
    }

  // The self-audit of 10 November, on both sheets.
  for (const char* level : {"P", "M"}) {
    mdMain::SchoolLevel = level;
    audit::AuditScreen& f = *level == 'P' ? static_cast<audit::AuditScreen&>(frmAudit03())
                                          : static_cast<audit::AuditScreen&>(frmAudit04());
    f.Show();
    f.cal.MonthLabelClick(1);
    for (int c = 0; c < 35; ++c)
      if (f.cal.Grid().Day(c).Tag.get() == "10") f.cal.Grid().Day(c).Click();
    f.imgBtnPrint.Click();
    f.Unload();
  }

  const auto& docs = pages_->Docs();
  EXPECT_EQ(docs.size(), 18u);
  for (const auto& doc : docs) {
    SCOPED_TRACE(doc.pdf);
    // Each file is named by its report, never by the moment alone.
    EXPECT_NE(QFileInfo(QString::fromStdString(doc.pdf)).fileName().left(7), "รายงาน-");
    EXPECT_EQ(qtest_pages::PageFaults(doc), std::vector<std::string>{});
    int words = 0;
    EXPECT_EQ(qtest_pages::WordsOffTheSheet(doc.pdf, words), std::vector<std::string>{});
    EXPECT_GT(words, 20);
  }
}

// The self-audit's register panels of a day the state revenue is held (2 Dec): the name of
// its item, too long for its column, takes two lines, and the result's heading
// below stands clear of it on both sheets.
TEST_F(ReportPages, ALongRegisterNameInTheSelfAuditKeepsClearOfTheLinesBelow) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  mdMain::CurCommt1 = "นางสาวกรรมการ หนึ่ง";
  mdMain::CurCommt2 = "นายกรรมการ สอง";
  mdMain::CurCommt3 = "นางกรรมการ สาม";
  ToPdf();
  for (const char* level : {"P", "M"}) {
    mdMain::SchoolLevel = level;
    audit::AuditScreen& f = *level == 'P' ? static_cast<audit::AuditScreen&>(frmAudit03())
                                          : static_cast<audit::AuditScreen&>(frmAudit04());
    f.Show();
    f.cal.MonthLabelClick(2);
    for (int c = 0; c < 35; ++c)
      if (f.cal.Grid().Day(c).Tag.get() == "02") f.cal.Grid().Day(c).Click();
    f.imgBtnPrint.Click();
    f.Unload();
  }
  const auto& docs = pages_->Docs();
  ASSERT_EQ(docs.size(), 2u);
  for (const auto& doc : docs) {
    SCOPED_TRACE(doc.pdf);
    // The name is on the sheet, in two lines.
    int parts = 0;
    double nameBottom = 0, headingTop = 0;
    for (const auto& page : doc.pages)
      for (const auto& t : page.texts) {
        if (t.text.find("เงินจำหน่ายทรัพย์สินเสื่อมชำรุด") != std::string::npos ||
            t.text.find("ที่จัดหาจากเงินงบประมาณ") != std::string::npos) {
          ++parts;
          nameBottom = std::max(nameBottom, t.ink.bottom());
        }
        if (t.text == "ผลการตรวจสอบ") headingTop = t.ink.top();
      }
    EXPECT_GE(parts, 1);
    EXPECT_GT(headingTop, nameBottom);
    EXPECT_EQ(qtest_pages::PageFaults(doc), std::vector<std::string>{});
    int words = 0;
    EXPECT_EQ(qtest_pages::WordsOffTheSheet(doc.pdf, words), std::vector<std::string>{});
  }
}

// The general-subsidy report of 31 October: every item's name is printed whole,
// a long one on two lines within its row, and the rows stay above the totals.
TEST_F(ReportPages, TheSubsidyReportPrintsEveryItemsNameWhole) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  ToPdf();
  mdMain::CallerTag = "frmMenuMain";
  auto& sub = frmReportEndTerm();
  sub.Show();
  PickDay(sub, 0, "31");
  std::vector<std::string> names;
  for (int r = 0; r < sub.mfgVornTrans.Rows; ++r)
    if (const std::string t = sub.mfgVornTrans.TextMatrix(r, 0); t.find_first_not_of(' ') != std::string::npos)
      names.push_back(t);
  ASSERT_EQ(names.size(), 12u);
  sub.imgBtnPrint.Click();
  sub.Unload();

  const auto& docs = pages_->Docs();
  ASSERT_EQ(docs.size(), 1u);
  const auto& doc = docs[0];
  SCOPED_TRACE(doc.pdf);
  ASSERT_EQ(doc.pages.size(), 1u);
  auto noBlanks = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
  };
  // The type column's texts between the heading band and the totals, in the
  // order printed, read back as the names.
  std::string printed, wanted;
  for (const auto& t : doc.pages[0].texts)
    if (t.x < 8.5 && t.ink.top() > 5.6 && t.ink.bottom() < 17.7) printed += t.text;
  for (const std::string& n : names) wanted += n;
  EXPECT_EQ(printed.find("…"), std::string::npos);
  EXPECT_EQ(noBlanks(printed), noBlanks(wanted));
  // The longest name is on the sheet to its end.
  EXPECT_NE(noBlanks(printed).find(noBlanks("(ค่ากิจกรรมพัฒนาผู้เรียน)")), std::string::npos);
  EXPECT_EQ(qtest_pages::PageFaults(doc), std::vector<std::string>{});
  int words = 0;
  EXPECT_EQ(qtest_pages::WordsOffTheSheet(doc.pdf, words), std::vector<std::string>{});
}

}  // namespace
