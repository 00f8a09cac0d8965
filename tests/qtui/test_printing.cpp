#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "platform/print/printer.h"
#include "qt_env.h"
#include "qtui/printbackend.h"
#include "qtui/printing.h"

namespace {

QString RunTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Text extraction from a PDF drops the positional variants of the Thai marks
// above and below the line (they have no character of their own in the
// embedded subset, or come out as private-use characters), while the page
// shows them. Compare base letters only.
QString BaseLetters(QString s) {
  s.replace(QString::fromUtf8("ำ"), QString::fromUtf8("า"));
  QString out;
  for (QChar c : s) {
    const ushort u = c.unicode();
    if (c.isSpace() || (u >= 0xE000 && u <= 0xF8FF) || u == 0x0E31 || (u >= 0x0E34 && u <= 0x0E3A) ||
        (u >= 0x0E47 && u <= 0x0E4E))
      continue;
    out += c;
  }
  return out;
}

class PdfPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qtest_env::App();
    ASSERT_TRUE(dir.isValid());
    qtui::QtPrintBackend::Options o;
    o.forcePdf = true;
    o.pdfFolder = [this] { return (dir.path() + "/reports").toStdString(); };
    o.onPdfWritten = [this](const std::string& p) { written.push_back(p); };
    o.onFailure = [this](const std::string& e) { failures.push_back(e); };
    backend = std::make_shared<qtui::QtPrintBackend>(o);
    print::SetBackend(backend);
    print::DefaultPrinter().ResetSettings();
  }
  void TearDown() override { print::SetBackend(nullptr); }

  // Prints a landscape register page as the register screens do.
  void PrintRegisterPage(double rightEdgeCm) {
    print::Printer& pr = print::DefaultPrinter();
    ASSERT_GT(print::PrinterCount(), 0);  // no printer: the PDF stands in
    pr.Orientation = print::vbPRORLandscape;
    pr.ScaleMode = print::vbCentimeters;
    pr.FontName = "MS Sans Serif";
    pr.FontName = "CordiaUPC";
    pr.FontSize = 16;
    pr.FontBold = true;
    pr.CurrentX = 2;
    pr.CurrentY = 1;
    pr.Print("ทะเบียนคุมเงินนอกงบประมาณ ปีงบประมาณ 2564");
    pr.FontBold = false;
    pr.FontSize = 14;
    pr.CurrentX = 2;
    pr.CurrentY = 2.5;
    pr.Print("ค่าอาหารกลางวันนักเรียน");
    // An amount right-aligned on a column edge, as the registers place them.
    pr.CurrentX = rightEdgeCm - pr.TextWidth("12,345.50");
    pr.CurrentY = 2.5;
    pr.Print("12,345.50");
    pr.DrawWidth = 3;
    pr.Box(1.5, 0.8, rightEdgeCm + 0.5, 3.5);
    pr.EndDoc();
  }

  QTemporaryDir dir;
  std::shared_ptr<qtui::QtPrintBackend> backend;
  std::vector<std::string> written, failures;
};

TEST_F(PdfPrintTest, WithoutPrinterThePageBecomesAPdfInTheReportsFolder) {
  PrintRegisterPage(20.0);
  ASSERT_TRUE(failures.empty()) << failures.front();
  ASSERT_EQ(written.size(), 1u);
  const QString pdf = QString::fromStdString(written[0]);
  EXPECT_TRUE(pdf.startsWith(dir.path() + "/reports/"));
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_NE(qtui::PdfWrittenMessage(written[0]).find(written[0]), std::string::npos);

  if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdffonts").isEmpty())
    GTEST_SKIP() << "poppler tools not installed";
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  const QString letters = BaseLetters(text);
  for (const char* expected : {"ทะเบียนคุมเงินนอกงบประมาณ ปีงบประมาณ 2564", "ค่าอาหารกลางวันนักเรียน"})
    EXPECT_TRUE(letters.contains(BaseLetters(QString::fromUtf8(expected)))) << expected << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains("12,345.50")) << text.toStdString();

  // Every font is embedded, so the page prints the same on any machine.
  const QStringList lines = RunTool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2) << "no fonts in the PDF";
  for (int i = 2; i < lines.size(); ++i) {
    const QStringList cols = lines[i].simplified().split(' ');
    // name type [type] encoding emb sub uni object ID: "emb" is 5th from the end.
    ASSERT_GE(cols.size(), 7);
    EXPECT_EQ(cols[cols.size() - 5], "yes") << lines[i].toStdString();
  }
  const QString fonts = lines.join('\n');
  EXPECT_TRUE(fonts.contains("Laksaman")) << fonts.toStdString();
}

TEST_F(PdfPrintTest, RightAlignedAmountEndsOnItsColumnEdge) {
  // The width the screens measure must be the width printed, or columns of
  // amounts come out ragged.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  for (double edge : {12.0, 20.0, 25.0}) {
    SCOPED_TRACE(edge);
    written.clear();
    PrintRegisterPage(edge);
    ASSERT_EQ(written.size(), 1u);
    const QString html = RunTool("pdftotext", {"-bbox", QString::fromStdString(written[0]), "-"});
    QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>12,345\.50</word>)re");
    const auto m = word.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    // Points from the page edge; the printable area starts a margin in.
    const double rightCm = m.captured(2).toDouble() / 72.0 * 2.54 - qtui::kPdfMarginMm / 10.0;
    EXPECT_NEAR(rightCm, edge, 0.08);
  }
}

TEST_F(PdfPrintTest, DroppedOrEmptyJobLeavesNoFileAndNoMessage) {
  print::Printer& pr = print::DefaultPrinter();
  pr.ScaleMode = print::vbCentimeters;
  // Measuring alone starts no job.
  EXPECT_GT(pr.TextWidth("ทดสอบ 1,000.00"), 0.5);
  pr.EndDoc();
  // A job dropped half-way leaves nothing behind.
  pr.CurrentX = 1;
  pr.CurrentY = 1;
  pr.Print("ร่าง");
  pr.KillDoc();
  EXPECT_TRUE(written.empty());
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(QDir(dir.path() + "/reports").entryList(QDir::Files).isEmpty());
}

TEST_F(PdfPrintTest, EachPdfIsNamedByItsReportAndDayAndIsTheOwnersAlone) {
  print::Printer& pr = print::DefaultPrinter();
  for (int i = 0; i < 2; ++i) {
    pr.DocName = "รายงานเงินคงเหลือประจำวัน 2544 2569-10-13";
    pr.ScaleMode = print::vbCentimeters;
    pr.CurrentX = 1;
    pr.CurrentY = 1;
    pr.Print("หน้า");
    ASSERT_TRUE(pr.EndDoc());
  }
  pr.DocName = "สมุดเงินสด/บัญชี: 2569-10";
  pr.Print("หน้า");
  ASSERT_TRUE(pr.EndDoc());
  ASSERT_EQ(written.size(), 3u);
  const QString folder = dir.path() + "/reports/";
  EXPECT_EQ(QString::fromStdString(written[0]), folder + "รายงานเงินคงเหลือประจำวัน-2544-2569-10-13.pdf");
  // A second print of the same day keeps the first.
  EXPECT_EQ(QString::fromStdString(written[1]), folder + "รายงานเงินคงเหลือประจำวัน-2544-2569-10-13-2.pdf");
  EXPECT_EQ(QString::fromStdString(written[2]), folder + "สมุดเงินสด-บัญชี-2569-10.pdf");
  EXPECT_TRUE(pr.DocName.empty());  // the name belongs to one document

  const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  EXPECT_EQ(QFile::permissions(folder) & others, 0);
  EXPECT_TRUE((QFile::permissions(folder) & (owner | QFileDevice::ExeOwner)) == (owner | QFileDevice::ExeOwner));
  for (const std::string& p : written) {
    const auto perms = QFile::permissions(QString::fromStdString(p));
    EXPECT_EQ(perms & others, 0) << p;
    EXPECT_EQ(perms & owner, owner) << p;
    EXPECT_GT(QFileInfo(QString::fromStdString(p)).size(), 0) << p;
  }
}

TEST(PdfPath, StemsAreFileNames) {
  EXPECT_EQ(qtui::PdfStem("รายงานการใช้เงินอุดหนุนทั่วไป 2569-10-15"), "รายงานการใช้เงินอุดหนุนทั่วไป-2569-10-15");
  EXPECT_EQ(qtui::PdfStem("  ../a\\b:c*d?e\"f<g>h|i\nj  "), "a-b-c-d-e-f-g-h-i-j");
  EXPECT_EQ(qtui::PdfStem("").rfind("รายงาน-", 0), 0u);
}

TEST(PdfPath, NeverReplacesAnEarlierReport) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  std::set<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    const std::string p = qtui::UniquePdfPath(folder, "report");
    EXPECT_TRUE(seen.insert(p).second) << p;
    QFile f(QString::fromStdString(p));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
}

TEST(PdfPath, UnwritableFolderIsReportedNotCrashed) {
  qtest_env::App();
  QTemporaryDir dir;
  // A file stands where the folder should be made.
  const QString blocker = dir.path() + "/reports";
  QFile f(blocker);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  std::vector<std::string> failures, written;
  qtui::QtPrintBackend::Options o;
  o.forcePdf = true;
  o.pdfFolder = [&] { return (blocker + "/sub").toStdString(); };
  o.onFailure = [&](const std::string& e) { failures.push_back(e); };
  o.onPdfWritten = [&](const std::string& p) { written.push_back(p); };
  qtui::QtPrintBackend b(o);
  b.BeginDoc(print::vbPRORPortrait);
  b.Text(1, 1, "ทดสอบ", print::Font{});
  b.EndDoc();
  EXPECT_TRUE(written.empty());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("ไม่สามารถ"), std::string::npos);
}

}  // namespace
