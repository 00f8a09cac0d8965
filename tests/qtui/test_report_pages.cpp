// The printed reports of a school year, made as PDF pages with the real fonts:
// every word of every page stands on the sheet, inside its margins. With
// MORVANTIDE_PDFS set, the pages are kept in that folder to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/forms/runtime.h"
#include "platform/print/printer.h"
#include "qt_env.h"
#include "qtui/printbackend.h"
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
  // From here on, prints go to PDF files.
  void ToPdf() {
    qtui::QtPrintBackend::Options o;
    o.forcePdf = true;
    o.pdfFolder = [this] { return folder_.toStdString(); };
    o.onPdfWritten = [this](const std::string& p) { written_.push_back(p); };
    print::SetBackend(std::make_shared<qtui::QtPrintBackend>(o));
  }
  template <class F>
  void PickDay(F& f, int label, const std::string& tag) {
    f.lblOfMnth[label].Click();
    for (int j = 0; j < 35; ++j)
      if (f.cal.Grid().Day(j).Tag.get() == tag) return f.cal.Grid().Day(j).Click();
    FAIL() << "no day " << tag;
  }
  QTemporaryDir dir_;
  QString folder_;
  std::vector<std::string> written_;
};

TEST_F(ReportPages, EveryWordOfEveryPrintedReportStandsOnTheSheet) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  mdMain::CurCommt1 = "นางสาวกรรมการ หนึ่ง";
  mdMain::CurCommt2 = "นายกรรมการ สอง";
  mdMain::CurCommt3 = "นางกรรมการ สาม";
  ToPdf();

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
  h.Advance(2000);  // the screen closes itself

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

  ASSERT_EQ(written_.size(), 5u);
  for (const std::string& pdf : written_) {
    SCOPED_TRACE(pdf);
    QProcess p;
    p.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    const auto pm = page.match(html);
    ASSERT_TRUE(pm.hasMatch());
    const double width = pm.captured(1).toDouble(), height = pm.captured(2).toDouble();
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    int words = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      ++words;
      // Inside the printable area: the PDF's margin on every side.
      const double margin = qtui::kPdfMarginMm / 25.4 * 72 - 0.5;
      EXPECT_GE(m.captured(1).toDouble(), margin) << m.captured(5).toStdString();
      EXPECT_LE(m.captured(3).toDouble(), width - margin) << m.captured(5).toStdString();
      EXPECT_LE(m.captured(4).toDouble(), height - margin) << m.captured(5).toStdString();
    }
    EXPECT_GT(words, 20);
  }
}

}  // namespace
