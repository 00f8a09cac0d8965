#pragma once
// Printed pages checked as they come out on paper: every print goes through the
// program's own Qt backend into a PDF, and what each page draws is kept beside
// it. The words are measured in the font the page really uses (the mapped Thai
// face at the PDF's resolution), by the ink of their letters and marks, so that a
// fault found is a mark a reader would see on the sheet.
#include <memory>
#include <string>
#include <vector>

#include <QRectF>

#include "platform/print/printer.h"
#include "qtui/printbackend.h"

namespace qtest_pages {

struct PageRule {
  double x1, y1, x2, y2;
  double halfWidth;  // half the pen's width, cm
};
struct PageText {
  double x, y;
  std::string text;
  print::Font font;
  QRectF ink;  // the letters' and marks' box, cm from the printable area's top left
  double blank = 0;  // the width of a blank in its font
};
struct Page {
  std::vector<PageRule> rules;
  std::vector<PageText> texts;
};
struct PrintedDoc {
  std::string name;  // the name the screen gave the document
  std::string pdf;   // the file written
  double width = 0, height = 0;  // the printable area, cm
  std::vector<Page> pages;
};

// The width of a blank in `font`, cm.
double BlankWidth(const print::Font& font);
// The ink box of `text` drawn with its top at (x, y) in `font`, in centimetres.
QRectF InkBox(double x, double y, const std::string& text, const print::Font& font);

// Prints to PDF files in `folder` through qtui::QtPrintBackend and keeps each
// finished document's drawing.
class PdfPagesBackend : public print::Backend {
 public:
  explicit PdfPagesBackend(const std::string& folder);
  const std::vector<PrintedDoc>& Docs() const { return docs_; }

  int PrinterCount() override { return real_.PrinterCount(); }
  void NameDoc(const std::string& name) override;
  void BeginDoc(int orientation) override;
  void Text(double x, double y, const std::string& text, const print::Font& font) override;
  void Line(double x1, double y1, double x2, double y2, int drawWidth) override;
  void Box(double x1, double y1, double x2, double y2, int drawWidth) override;
  void NewPage() override;
  bool EndDoc() override;
  std::string ErrorText() const override { return real_.ErrorText(); }
  void KillDoc() override;
  double TextWidthCm(const std::string& text, const print::Font& font) override {
    return real_.TextWidthCm(text, font);
  }
  double TextHeightCm(const print::Font& font) override { return real_.TextHeightCm(font); }
  double PageWidthCm(int orientation) override { return real_.PageWidthCm(orientation); }
  double PageHeightCm(int orientation) override { return real_.PageHeightCm(orientation); }

 private:
  qtui::QtPrintBackend real_;
  std::string name_;
  PrintedDoc doc_;
  std::vector<PrintedDoc> docs_;
  bool open_ = false;
};

// What a reader would see wrong on the document's pages, each as
// "<doc> page p: ...": a text off the printable area, a text over another or
// so close after it that the two read as one word, a text on a rule (a line, or
// a side of a box) or nearer to it than a fifth of a millimetre. Empty when
// the pages are clean.
std::vector<std::string> PageFaults(const PrintedDoc& doc);

// The words of the PDF file as poppler reads them back that stand off the
// printable area (the PDF's margin on every side); the number of words read in
// `words`.
std::vector<std::string> WordsOffTheSheet(const std::string& pdf, int& words);

}  // namespace qtest_pages
