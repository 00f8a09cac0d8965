#pragma once
// Real printing: a job goes to the system's default printer through QPrinter;
// on a machine without a printer it becomes a PDF file in the "reports" folder
// beside the database, and the user is told where.
#include <functional>
#include <memory>
#include <string>

class QPainter;
class QPagedPaintDevice;

namespace qtui {

// A page surface in centimetres from the top left of the printable area.
class QtPrintJob {
 public:
  struct Options {
    bool landscape = false;
    std::string title;
    // Forces the PDF path (tests, or a printer that failed to start).
    bool forcePdf = false;
    // Folder for the PDF when there is no printer.
    std::string pdfFolder;
  };

  explicit QtPrintJob(Options opt);
  ~QtPrintJob();
  QtPrintJob(const QtPrintJob&) = delete;
  QtPrintJob& operator=(const QtPrintJob&) = delete;

  // Starts the document lazily, so that orientation set before the first
  // drawing call still counts.
  void SetLandscape(bool landscape);
  // What the document is (a report and its day): its title, and the name of
  // its file when it becomes a PDF. Counts until the first drawing.
  void SetName(const std::string& name);
  bool Landscape() const { return opt_.landscape; }

  void SetFont(const std::string& name, double points, bool bold);
  double TextWidthCm(const std::string& text);
  double TextHeightCm();
  // `yCm` is the top of the text, as the printer object positions it.
  void DrawText(double xCm, double yCm, const std::string& text);
  void DrawLine(double x1, double y1, double x2, double y2, int widthPx);
  void DrawBox(double x1, double y1, double x2, double y2, int widthPx);
  void NewPage();
  // Finishes the document. Returns false when nothing could be produced;
  // Error() then tells why in Thai.
  bool End();
  // Drops the job: nothing is printed and a PDF begun is removed.
  void Abandon();

  bool ToPdf() const { return toPdf_; }
  const std::string& PdfPath() const { return pdfPath_; }
  const std::string& Error() const { return error_; }
  bool Started() const { return painter_ != nullptr; }

 private:
  bool Begin();
  double Px(double cm) const;

  Options opt_;
  std::string fontName_ = "MS Sans Serif";
  double fontPoints_ = 8.25;
  bool fontBold_ = false;
  bool toPdf_ = false;
  bool failed_ = false;
  std::string pdfPath_;
  std::string error_;
  std::unique_ptr<QPagedPaintDevice> device_;
  std::unique_ptr<QPainter> painter_;
};

// Margin of a PDF page, in millimetres: the registers' frames reach 28.8 by
// 19.8 cm from the top left of the printable area of a landscape A4 sheet.
inline constexpr double kPdfMarginMm = 4;

// True when the system has at least one printer.
bool SystemHasPrinter();

// The file name used for a PDF job: "<folder>/<stem>[-n].pdf", never an
// existing file.
std::string UniquePdfPath(const std::string& folder, const std::string& stem);
// A document's name made fit for a file name: no folder separators or other
// characters that file managers refuse, blanks as "-". A document without a
// name is called after the print's date and time.
std::string PdfStem(const std::string& docName);

// A school's reports are as private as its data: the folder is the owner's
// alone (0700) and so is each file (0600).
bool MakePrivateFolder(const std::string& folder);

}  // namespace qtui
