#pragma once
// The printer object the report screens draw on: positions in the scale the
// screen set (centimetres with ScaleMode 7, twips by default), text at
// CurrentX/CurrentY (the top of the text), lines and boxes, pages. Drawing
// goes to a Backend: the recording one for tests, Qt's for paper or PDF.
#include <memory>
#include <string>
#include <vector>

namespace print {

inline constexpr int vbPRORPortrait = 1;
inline constexpr int vbPRORLandscape = 2;
inline constexpr int vbTwips = 1;
inline constexpr int vbCentimeters = 7;

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool transparent = true;
  bool operator==(const Font&) const = default;
};

// Positions and sizes handed to a backend are centimetres from the top left
// of the printable area, whatever scale the screen works in.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual int PrinterCount() = 0;
  // Called before the first drawing of a document, with its orientation.
  virtual void BeginDoc(int orientation) = 0;
  // The document's name (what it is and for which day), told before BeginDoc;
  // empty when the screen gave none.
  virtual void NameDoc(const std::string& name) { (void)name; }
  virtual void Text(double xCm, double yCm, const std::string& text, const Font& font) = 0;
  virtual void Line(double x1Cm, double y1Cm, double x2Cm, double y2Cm, int drawWidth) = 0;
  virtual void Box(double x1Cm, double y1Cm, double x2Cm, double y2Cm, int drawWidth) = 0;
  virtual void NewPage() = 0;
  // Sends the document; false when it could not be made, ErrorText() then
  // says why in Thai.
  virtual bool EndDoc() = 0;
  virtual std::string ErrorText() const { return {}; }
  // The job is dropped (KillDoc).
  virtual void KillDoc() {}
  virtual double TextWidthCm(const std::string& text, const Font& font) = 0;
  virtual double TextHeightCm(const Font& font) = 0;
  // Printable page size in centimetres for the orientation.
  virtual double PageWidthCm(int orientation) = 0;
  virtual double PageHeightCm(int orientation) = 0;
};

// Records every call, for tests. Metrics are plausible and fixed: a
// character (Thai marks above and below the line take no width) is half its
// font size wide; a line is 1.2 times the font size high.
class RecordingBackend : public Backend {
 public:
  enum class Op { BeginDoc, Text, Line, Box, NewPage, EndDoc, KillDoc };
  struct Call {
    Op op = Op::Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    Font font;
    int drawWidth = 0;
    int orientation = 0;
    int page = 0;  // 1-based page the call landed on
  };
  explicit RecordingBackend(int printers = 1) : printers_(printers) {}
  void SetPrinterCount(int n) { printers_ = n; }
  // The following documents fail to print (a jammed or offline printer).
  void SetFailing(bool failing) { failing_ = failing; }

  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<Call> Texts() const;  // the Text calls only
  // Text calls whose text is exactly `text`.
  std::vector<Call> TextsEqual(const std::string& text) const;
  int Pages() const { return page_; }
  int Docs() const { return docs_; }
  void Clear();

  int PrinterCount() override { return printers_; }
  // The BeginDoc call carries the document's name as its text.
  void NameDoc(const std::string& name) override { docName_ = name; }
  void BeginDoc(int orientation) override;
  void Text(double x, double y, const std::string& text, const Font& font) override;
  void Line(double x1, double y1, double x2, double y2, int drawWidth) override;
  void Box(double x1, double y1, double x2, double y2, int drawWidth) override;
  void NewPage() override;
  bool EndDoc() override;
  std::string ErrorText() const override;
  void KillDoc() override;
  double TextWidthCm(const std::string& text, const Font& font) override;
  double TextHeightCm(const Font& font) override;
  double PageWidthCm(int orientation) override;
  double PageHeightCm(int orientation) override;

 private:
  int printers_;
  bool failing_ = false;
  std::vector<Call> calls_;
  std::string docName_;
  int page_ = 0, docs_ = 0;
};

// Where a text stands in its column.
enum class Align { Left, Right, Centre };

// How a text is set in a column `widthCm` wide and `heightCm` high (0: any
// height): one line at the font's size when it fits, else at a smaller size
// down to 70% of it; else two lines, broken at a space or between letters
// (never before a mark), at the largest size down to half the font's at which
// both fit; else those two lines with the second cut short, ending in "…".
// A text that must stay whole on one line (an amount) only gets smaller.
struct ColumnFit {
  std::vector<std::string> lines;
  double size = 0;  // points
  bool cut = false;
};
ColumnFit FitToColumn(Backend& b, const std::string& text, const Font& font, double widthCm, double heightCm = 0,
                      bool oneLine = false);

class Printer {
 public:
  int Orientation = vbPRORPortrait;
  int ScaleMode = vbTwips;
  double CurrentX = 0, CurrentY = 0;  // in the scale mode's unit
  std::string FontName = "MS Sans Serif";
  double FontSize = 8.25;
  bool FontBold = false;
  bool FontTransparent = true;
  int DrawWidth = 1;
  // The name of the next document (a report and its day): a job written to a
  // file is named after it. Emptied when the document ends.
  std::string DocName;

  // Prints at CurrentX/CurrentY; then, as a print statement without a
  // trailing separator does, moves CurrentX to 0 and CurrentY one line down.
  void Print(const std::string& text = "");
  // Prints and leaves CurrentX after the text, on the same line.
  void PrintSameLine(const std::string& text);
  // A line from (x1, y1) to (x2, y2); CurrentX/Y move to its end.
  void Line(double x1, double y1, double x2, double y2);
  // An unfilled box with corners (x1, y1) and (x2, y2) (Line ... , , B).
  void Box(double x1, double y1, double x2, double y2);
  // Prints text in the column from left to right whose row starts at y and is
  // rowHeight high (0: one line's height), set as FitToColumn says, in the
  // current font; the font size is left as it was.
  void PrintInColumn(double left, double right, double y, const std::string& text, Align align = Align::Left,
                     double rowHeight = 0);
  // The number of lines PrintInColumn sets the text in, with no height given.
  size_t LinesInColumn(double left, double right, const std::string& text);
  // An amount: right-aligned, on one line, made smaller until it fits.
  void PrintAmountInColumn(double left, double right, double y, const std::string& text);
  double TextWidth(const std::string& text);
  double TextHeight(const std::string& text = "Ag");
  double ScaleWidth();  // printable width in the scale mode's unit
  double ScaleHeight();
  void NewPage();
  // Sends the document. False when it could not be made (LastError() says
  // why); a document with nothing drawn is no failure.
  bool EndDoc();
  const std::string& LastError() const { return lastError_; }
  void KillDoc();
  int Page() const { return page_; }

  // Reset to the state a fresh print job starts with (after EndDoc the
  // settings stay, as they do on the platform).
  void ResetSettings();

 private:
  Font CurrentFont() const;
  void PrintFitted(double left, double right, double y, const std::string& text, Align align, double rowHeight,
                   bool oneLine);
  double ToCm(double v) const;
  double FromCm(double cm) const;
  void Begin();
  bool inDoc_ = false;
  int page_ = 0;
  std::string lastError_;
};

// The program's default printer and its backend. Without a backend set,
// printing draws nothing and the printer count is 0.
Printer& DefaultPrinter();
void SetBackend(std::shared_ptr<Backend> backend);
Backend* GetBackend();
// The number of installed printers (the presence test: > 0).
int PrinterCount();

}  // namespace print
