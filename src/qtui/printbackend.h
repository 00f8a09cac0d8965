#pragma once
// The printer object's backend for real printing: the default printer through
// QPrinter, or a PDF in the reports folder when the machine has none.
#include <functional>
#include <memory>
#include <string>

#include "platform/print/printer.h"
#include "qtui/printing.h"

namespace qtui {

class QtPrintBackend : public print::Backend {
 public:
  struct Options {
    // Folder for PDF jobs (asked for at each job: the database may move).
    std::function<std::string()> pdfFolder;
    // Told when a job has been written as PDF (path) or has failed (Thai
    // message). The screens tell a failure themselves (EndDoc's result).
    std::function<void(const std::string& pdfPath)> onPdfWritten;
    std::function<void(const std::string& error)> onFailure;
    bool forcePdf = false;
  };
  explicit QtPrintBackend(Options opt);
  ~QtPrintBackend() override;

  // A machine without a printer still prints, to PDF, so it reports one.
  int PrinterCount() override;
  // A document the screen did not name is named after the window it comes from.
  void NameDoc(const std::string& name) override;
  void BeginDoc(int orientation) override;
  void Text(double xCm, double yCm, const std::string& text, const print::Font& font) override;
  void Line(double x1, double y1, double x2, double y2, int drawWidth) override;
  void Box(double x1, double y1, double x2, double y2, int drawWidth) override;
  void NewPage() override;
  bool EndDoc() override;
  std::string ErrorText() const override;
  void KillDoc() override;
  double TextWidthCm(const std::string& text, const print::Font& font) override;
  double TextHeightCm(const print::Font& font) override;
  double PageWidthCm(int orientation) override;
  double PageHeightCm(int orientation) override;

  // The PDF file of the last finished job, empty when it went to a printer.
  const std::string& LastPdf() const { return lastPdf_; }

 private:
  QtPrintJob& Job();
  Options opt_;
  int orientation_ = print::vbPRORPortrait;
  std::string name_;
  std::unique_ptr<QtPrintJob> job_;
  std::string lastPdf_;
  std::string lastError_;
};

// The Thai message that tells the user where a PDF job went.
std::string PdfWrittenMessage(const std::string& pdfPath);

}  // namespace qtui
