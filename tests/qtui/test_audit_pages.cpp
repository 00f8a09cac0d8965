// The self-audit sheets of a school with 120 funds and 15 accounts, printed as PDF
// pages with the real fonts: the pages run on, every fund and account is on them,
// and every word stands inside the margins. With MORVANTIDE_PDFS set, the pages
// are kept in that folder to be looked at.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "audit/audit_fixture.h"
#include "platform/print/printer.h"
#include "qt_env.h"
#include "qtui/driver.h"
#include "qtui/formwindow.h"
#include "qtui/printbackend.h"

namespace {

class AuditPages : public audittest::AuditTest {
 protected:
  void SetUp() override {
    AuditTest::SetUp();
    if (HasFatalFailure()) return;
    qtest_env::App();
    folder_ = qEnvironmentVariable("MORVANTIDE_PDFS");
    if (folder_.isEmpty()) folder_ = dir_.path();
    qtui::QtPrintBackend::Options o;
    o.forcePdf = true;
    o.pdfFolder = [this] { return folder_.toStdString(); };
    o.onPdfWritten = [this](const std::string& p) { written_.push_back(p); };
    print::SetBackend(std::make_shared<qtui::QtPrintBackend>(o));
  }
  void TearDown() override {
    print::SetBackend(nullptr);
    AuditTest::TearDown();
  }

  // The words of the last PDF written, each checked to stand inside the margins;
  // the number of pages in `pages`.
  QString CheckedWords(int& pages) {
    pages = 0;
    if (written_.empty()) {
      ADD_FAILURE() << "no PDF written";
      return {};
    }
    QProcess p;
    p.start("pdftotext", {"-bbox", QString::fromStdString(written_.back()), "-"});
    if (!p.waitForFinished(20000)) {
      ADD_FAILURE() << "pdftotext did not finish";
      return {};
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    double width = 0, height = 0;
    for (auto it = page.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      ++pages;
      width = m.captured(1).toDouble();
      height = m.captured(2).toDouble();
    }
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    const double margin = qtui::kPdfMarginMm / 25.4 * 72 - 0.5;
    QString words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      EXPECT_GE(m.captured(1).toDouble(), margin) << m.captured(5).toStdString();
      EXPECT_LE(m.captured(3).toDouble(), width - margin) << m.captured(5).toStdString();
      EXPECT_LE(m.captured(4).toDouble(), height - margin) << m.captured(5).toStdString();
      words += m.captured(5) + " ";
    }
    return words;
  }

  QTemporaryDir dir_;
  QString folder_;
  std::vector<std::string> written_;
};

TEST_F(AuditPages, BothSheetsOfManyFundsRunOnOverPagesWithEveryFundAndAccount) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  constexpr int kFunds = 120, kAccounts = 15;
  AddManyFunds(kFunds, kAccounts);
  for (const char* level : {"P", "M"}) {
    SCOPED_TRACE(level);
    mdMain::SchoolLevel = level;
    audit::AuditScreen& f = *level == 'P' ? static_cast<audit::AuditScreen&>(RunDay(frmAudit03(), 5))
                                          : static_cast<audit::AuditScreen&>(RunDay(frmAudit04(), 5));
    // With MORVANTIDE_SHOTS set, the screen of the day is kept there, the last
    // marks and the last accounts scrolled into view.
    if (const QString shots = qEnvironmentVariable("MORVANTIDE_SHOTS"); !shots.isEmpty()) {
      f.hsbMatchItems.ScrollTo(f.hsbMatchItems.Max.get());
      if (*level == 'M') frmAudit04().vsbBankRows.ScrollTo(frmAudit04().vsbBankRows.Max.get());
      qtui::QtDriver driver;
      qtui::FormWindow w(driver, f);
      w.Grab().save(shots + "/" + QString::fromStdString(f.Name()) + "-many.png");
    }
    const size_t before = written_.size();
    f.imgBtnPrint.Click();
    ASSERT_EQ(written_.size(), before + 1);
    int pages = 0;
    const QString words = CheckedWords(pages);
    EXPECT_GE(pages, 4);
    // pdftotext splits at spaces: a name is its two words in a row.
    for (int i = 0; i < kFunds; ++i) {
      const QString name = QString::fromStdString(ManyFundName(i)) + " ";
      EXPECT_GE(words.count(name), 2) << ManyFundName(i);
    }
    if (*level == 'M')
      for (int k = 0; k < kAccounts; ++k)
        EXPECT_TRUE(words.contains(QString::fromStdString(ManyAccountName(k)) + " ")) << ManyAccountName(k);
    f.Unload();
  }
}

}  // namespace
