/*
 * Draws one document, given in centimetres, on a printer or into a PDF. Title, orientation and
 * font are only stored at first; the first drawing or page break calls Begin(), which picks the
 * device and opens the painter that marks the job as started. Drawing calls then convert
 * centimetres to device pixels. End() closes the document and Abandon() discards it. A failed
 * start is remembered, so later drawing calls do nothing and End() returns false.
 */
#include "qtui/printing.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "qtui/fonts.h"

namespace qtui {
namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }
// Shared by the PDF writer and the image used for measuring, so that text measured before the
// start has the width it gets in the PDF.
constexpr int kPdfDpi = 600;
}  // namespace

bool SystemHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

std::string UniquePdfPath(const std::string& folder, const std::string& stem) {
  const QString base = QDir(Q(folder)).filePath(Q(stem));
  QString path = base + ".pdf";
  // Numbering starts at 2: with "a.pdf" and "a-2.pdf" present the result is "a-3.pdf". The name is
  // merely free at this moment; Begin() still has to claim it.
  for (int n = 2; QFileInfo::exists(path); ++n) path = base + "-" + QString::number(n) + ".pdf";
  return S(path);
}

std::string PdfStem(const std::string& docName) {
  QString out;
  bool blank = false;
  for (const QChar ch : Q(docName).trimmed()) {
    const bool refused = ch.isSpace() || ch.category() == QChar::Other_Control || QString("/\\:*?\"<>|").contains(ch);
    if (refused) {
      blank = true;
      continue;
    }
    // A run of refused characters becomes one hyphen, written when the next good character
    // arrives, so none is left at the end: "a: b/c?" gives "a-b-c".
    if (blank && !out.isEmpty()) out += '-';
    blank = false;
    out += ch;
  }
  while (out.startsWith('.') || out.startsWith('-')) out.remove(0, 1);
  // Also reached by a name made up of nothing but refused characters, dots or hyphens, such as
  // "..".
  if (out.isEmpty()) out = "รายงาน-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  // Within the 255 bytes a file name may have, with room for "-n.pdf".
  while (out.toUtf8().size() > 200) out.chop(1);
  return S(out);
}

// The permissions are set on a folder that already exists too. A folder that can't be restricted
// counts as a failure, and Begin() then writes no report into it.
bool MakePrivateFolder(const std::string& folder) {
  const QString f = Q(folder);
  if (!QDir().mkpath(f)) return false;
  return QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QtPrintJob::QtPrintJob(Options opt) : opt_(std::move(opt)) {}

// A job destroyed while still open is finished, not dropped; call Abandon() first to discard it.
QtPrintJob::~QtPrintJob() {
  if (painter_) End();
}

void QtPrintJob::SetName(const std::string& name) {
  if (!painter_) opt_.title = name;
}

void QtPrintJob::SetLandscape(bool landscape) {
  opt_.landscape = landscape;
  // Takes effect from the next page once a page has begun.
  if (device_) device_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Opens the device and painter once; later calls return at the first line. A printer that can't be
// started is no failure yet, since the job then goes on as a PDF. failed_ is set when the PDF
// can't be made either, and stops further attempts.
bool QtPrintJob::Begin() {
  if (painter_) return true;
  if (failed_) return false;
  const auto orient = opt_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (!opt_.forcePdf && SystemHasPrinter()) {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A system may have printers without a default one; the first in the list is taken then.
    if (info.isNull()) info = QPrinterInfo::availablePrinters().value(0);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(opt_.title.empty() ? QString("Morvantide") : Q(opt_.title));
    printer->setPageOrientation(orient);
    printer->setFullPage(false);
    device_ = std::move(printer);
    painter_ = std::make_unique<QPainter>();
    if (painter_->begin(device_.get())) return true;
    painter_.reset();
    device_.reset();  // fall through to the PDF
  }
  QString folder = Q(opt_.pdfFolder);
  if (folder.isEmpty()) folder = QDir::home().filePath("Morvantide/reports");
  if (!MakePrivateFolder(S(folder))) {
    failed_ = true;
    error_ = "ไม่สามารถสร้างโฟลเดอร์สำหรับเก็บรายงาน " + S(folder);
    return false;
  }
  // The file is made here, new and the owner's alone, before the writer fills
  // it: an earlier report of the same name is never replaced.
  const std::string stem = PdfStem(opt_.title);
  for (int attempt = 0;; ++attempt) {
    pdfPath_ = UniquePdfPath(S(folder), stem);
    QFile file(Q(pdfPath_));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) break;
    // Another program may take the name between the search and the creation, so the search is
    // repeated. If the file doesn't exist after the failed open, the cause is something else, such
    // as a folder that can't be written, and a new name wouldn't help.
    if (attempt >= 20 || !QFileInfo::exists(Q(pdfPath_))) {
      failed_ = true;
      error_ = "ไม่สามารถสร้างไฟล์รายงาน " + pdfPath_;
      return false;
    }
  }
  auto pdf = std::make_unique<QPdfWriter>(Q(pdfPath_));
  pdf->setResolution(kPdfDpi);
  pdf->setTitle(opt_.title.empty() ? QString("Morvantide") : Q(opt_.title));
  pdf->setCreator("Morvantide");
  pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orient,
                                 QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                 QPageLayout::Millimeter));
  device_ = std::move(pdf);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(device_.get())) {
    painter_.reset();
    device_.reset();
    failed_ = true;
    error_ = "ไม่สามารถสร้างไฟล์รายงาน " + pdfPath_;
    return false;
  }
  toPdf_ = true;
  return true;
}

// At 600 dpi, 2.54 cm is 600 pixels and 10 cm about 2362. The drawing methods call Begin() first,
// so they get the real device's resolution.
double QtPrintJob::Px(double cm) const {
  const double dpi = device_ ? device_->logicalDpiX() : 96.0;
  return cm / 2.54 * dpi;
}

void QtPrintJob::SetFont(const std::string& name, double points, bool bold) {
  fontName_ = name;
  fontPoints_ = points;
  fontBold_ = bold;
}

static QFont JobFont(const std::string& name, double points, bool bold) {
  // Points are physical on a paged device, so no screen correction applies.
  return MakeFont(name, points, bold);
}

// Measuring does not start a job: a page-resolution image stands in for the
// device until the first drawing.
static QPaintDevice& MeasureDevice() {
  static QImage img = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    // Images keep their resolution in dots per metre: 600 / 0.0254 gives 23622, which reads back
    // as 600 dpi.
    i.setDotsPerMeterX(static_cast<int>(kPdfDpi / 0.0254));
    i.setDotsPerMeterY(static_cast<int>(kPdfDpi / 0.0254));
    return i;
  }();
  return img;
}

double QtPrintJob::TextWidthCm(const std::string& text) {
  QPaintDevice* dev = device_ ? static_cast<QPaintDevice*>(device_.get()) : &MeasureDevice();
  QFontMetricsF m(JobFont(fontName_, fontPoints_, fontBold_), dev);
  return m.horizontalAdvance(Q(text)) / dev->logicalDpiX() * 2.54;
}

double QtPrintJob::TextHeightCm() {
  QPaintDevice* dev = device_ ? static_cast<QPaintDevice*>(device_.get()) : &MeasureDevice();
  QFontMetricsF m(JobFont(fontName_, fontPoints_, fontBold_), dev);
  return m.height() / dev->logicalDpiY() * 2.54;
}

void QtPrintJob::Abandon() {
  if (!painter_) return;
  // The painter and the device still hold the PDF open, so both go before the file is removed.
  painter_->end();
  painter_.reset();
  device_.reset();
  if (toPdf_ && !pdfPath_.empty()) QFile::remove(Q(pdfPath_));
  pdfPath_.clear();
}

void QtPrintJob::DrawText(double xCm, double yCm, const std::string& text) {
  if (!Begin()) return;
  QFont f = JobFont(fontName_, fontPoints_, fontBold_);
  painter_->setFont(f);
  painter_->setPen(Qt::black);
  QFontMetricsF m(f, device_.get());
  // Qt places text by its baseline while yCm is the top, hence the ascent, measured on the same
  // device as the drawing.
  painter_->drawText(QPointF(Px(xCm), Px(yCm) + m.ascent()), Q(text));
}

// A width of 3 is 6 pixels at 600 dpi. Zero or less counts as 1, because a pen of width 0 would be
// a hairline whatever the resolution.
void QtPrintJob::DrawLine(double x1, double y1, double x2, double y2, int widthPx) {
  if (!Begin()) return;
  // Width in printer pixels of a 300 dpi device, whatever this device's dpi.
  const double w = std::max(1, widthPx) * device_->logicalDpiX() / 300.0;
  painter_->setPen(QPen(Qt::black, w));
  painter_->drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

void QtPrintJob::DrawBox(double x1, double y1, double x2, double y2, int widthPx) {
  if (!Begin()) return;
  const double w = std::max(1, widthPx) * device_->logicalDpiX() / 300.0;
  painter_->setPen(QPen(Qt::black, w));
  painter_->setBrush(Qt::NoBrush);
  // The corners may come in any order; normalized() keeps width and height positive.
  painter_->drawRect(QRectF(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2))).normalized());
}

// A page break before any drawing starts the document as well and leaves its first page blank.
void QtPrintJob::NewPage() {
  if (!Begin()) return;
  device_->setPageOrientation(opt_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  device_->newPage();
}

bool QtPrintJob::End() {
  // Without an open painter the job was never started, has failed or has already ended; the stored
  // failure decides the result, so an empty job counts as success.
  if (!painter_) return !failed_ && error_.empty() ? true : false;
  const bool ok = painter_->end();
  // The painter refers to the device and has to be destroyed before it.
  painter_.reset();
  device_.reset();
  if (!ok && error_.empty()) error_ = "การพิมพ์ไม่สำเร็จ";
  return ok;
}

}  // namespace qtui
