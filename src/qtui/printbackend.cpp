/*
 * Turns the printer object's calls into one QtPrintJob at a time. Job() makes the job at the first
 * call that needs it, be it BeginDoc, a measurement or a drawing; the document itself starts
 * later, when something is drawn or a page is broken. NameDoc must come before BeginDoc, which
 * hands the name and orientation to the job. EndDoc and KillDoc drop the job, so that the next
 * call begins a fresh one.
 */
#include "qtui/printbackend.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/forms/runtime.h"
#include "qtui/fonts.h"

namespace qtui {

QtPrintBackend::QtPrintBackend(Options opt) : opt_(std::move(opt)) {}
QtPrintBackend::~QtPrintBackend() = default;

int QtPrintBackend::PrinterCount() {
  const int real = opt_.forcePdf ? 0 : static_cast<int>(QPrinterInfo::availablePrinterNames().size());
  return real > 0 ? real : 1;
}

// Text measured before BeginDoc makes the job early, with the orientation of the document before;
// BeginDoc then corrects it while nothing has been drawn.
QtPrintJob& QtPrintBackend::Job() {
  if (!job_) {
    QtPrintJob::Options o;
    o.landscape = orientation_ == print::vbPRORLandscape;
    o.forcePdf = opt_.forcePdf;
    if (opt_.pdfFolder) o.pdfFolder = opt_.pdfFolder();
    job_ = std::make_unique<QtPrintJob>(o);
  }
  return *job_;
}

void QtPrintBackend::NameDoc(const std::string& name) {
  name_ = name;
  if (name_.empty()) {
    // A modal window goes before the active form. With no form, or one without a caption, the name
    // stays empty and the job falls back to its own title and a dated file name.
    const forms::Runtime& rt = forms::Runtime::Get();
    const forms::Form* f = rt.TopModal() ? rt.TopModal() : rt.ActiveForm();
    // The window says what is printed; the moment says which print it was.
    if (f && !f->Caption.get().empty())
      name_ = f->Caption.get() + " " + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  }
}

void QtPrintBackend::BeginDoc(int orientation) {
  orientation_ = orientation;
  Job().SetName(name_);
  Job().SetLandscape(orientation == print::vbPRORLandscape);
}

void QtPrintBackend::Text(double x, double y, const std::string& text, const print::Font& font) {
  auto& j = Job();
  j.SetFont(font.name, font.size, font.bold);
  j.DrawText(x, y, text);
}

void QtPrintBackend::Line(double x1, double y1, double x2, double y2, int drawWidth) {
  Job().DrawLine(x1, y1, x2, y2, drawWidth);
}

void QtPrintBackend::Box(double x1, double y1, double x2, double y2, int drawWidth) {
  Job().DrawBox(x1, y1, x2, y2, drawWidth);
}

void QtPrintBackend::NewPage() { Job().NewPage(); }

bool QtPrintBackend::EndDoc() {
  lastError_.clear();
  if (!job_) return true;
  // A job that failed to start has not started either, but it carries an error and goes on to
  // End(), which reports the failure.
  if (!job_->Started() && job_->Error().empty()) {
    job_.reset();  // nothing was drawn: no page to print, no file to announce
    return true;
  }
  const bool ok = job_->End();
  const bool pdf = job_->ToPdf();
  // Path and error are copied because the job that owns them is gone before the callbacks run; a
  // callback finds no job open.
  const std::string path = job_->PdfPath();
  const std::string error = job_->Error();
  job_.reset();
  lastPdf_ = pdf && ok ? path : std::string();
  if (!ok) {
    lastError_ = error.empty() ? "การพิมพ์ไม่สำเร็จ" : error;
    if (opt_.onFailure) opt_.onFailure(lastError_);
  } else if (pdf && opt_.onPdfWritten) {
    opt_.onPdfWritten(path);
  }
  return ok;
}

std::string QtPrintBackend::ErrorText() const { return lastError_; }

void QtPrintBackend::KillDoc() {
  // The job's destructor would finish a started document, so Abandon() has to come first.
  if (job_) job_->Abandon();
  job_.reset();
}

double QtPrintBackend::TextWidthCm(const std::string& text, const print::Font& font) {
  auto& j = Job();
  j.SetFont(font.name, font.size, font.bold);
  return j.TextWidthCm(text);
}

double QtPrintBackend::TextHeightCm(const print::Font& font) {
  auto& j = Job();
  j.SetFont(font.name, font.size, font.bold);
  return j.TextHeightCm();
}

namespace {
// Printable size in centimetres. For the PDF, landscape A4 is 297 by 210 mm; less 4 mm at each
// edge that leaves 28.9 by 20.2 cm. The margins must stay those that QtPrintJob::Begin sets, or
// reports would be laid out for another page.
QSizeF PrintableCm(int orientation, bool forcePdf) {
  const auto o = orientation == print::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (!forcePdf && !QPrinterInfo::availablePrinterNames().isEmpty()) {
    QPrinter p(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    p.setPageOrientation(o);
    const QRectF r = p.pageLayout().paintRect(QPageLayout::Millimeter);
    return r.size() / 10.0;
  }
  // The PDF page: A4 with narrow margins.
  QPageLayout l(QPageSize(QPageSize::A4), o, QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                QPageLayout::Millimeter);
  return l.paintRect(QPageLayout::Millimeter).size() / 10.0;
}
}  // namespace

double QtPrintBackend::PageWidthCm(int orientation) { return PrintableCm(orientation, opt_.forcePdf).width(); }
double QtPrintBackend::PageHeightCm(int orientation) { return PrintableCm(orientation, opt_.forcePdf).height(); }

std::string PdfWrittenMessage(const std::string& pdfPath) {
  return "ไม่พบเครื่องพิมพ์ในเครื่องนี้ รายงานจึงถูกบันทึกเป็นไฟล์ PDF ไว้ที่\n" + pdfPath;
}

}  // namespace qtui
