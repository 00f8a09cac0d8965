/*
 * Takes print commands in the caller's scale and sends them in centimetres to one shared backend.
 * The drawing methods open the document through Begin on first use and move CurrentX and CurrentY,
 * where the next text starts. The column methods meet in PrintFitted, which gets lines and a font
 * size from FitToColumn and prints each line with PrintSameLine. EndDoc or KillDoc has to close a
 * document before another can begin. Without a backend, drawing does nothing and measurements give
 * 0.
 */
#include "platform/print/printer.h"

#include <algorithm>

namespace print {

namespace {
std::shared_ptr<Backend>& TheBackend() {
  static std::shared_ptr<Backend> b;
  return b;
}
}  // namespace

Printer& DefaultPrinter() {
  static Printer p;
  return p;
}

void SetBackend(std::shared_ptr<Backend> backend) { TheBackend() = std::move(backend); }
// The pointer is borrowed and may dangle once SetBackend puts another backend in place.
Backend* GetBackend() { return TheBackend().get(); }
int PrinterCount() { return GetBackend() ? GetBackend()->PrinterCount() : 0; }

Font Printer::CurrentFont() const { return Font{FontName, FontSize, FontBold, FontTransparent}; }

// Counts 567 twips as 1 cm, so 1134 gives 2, and treats unlisted modes as twips. FromCm must stay
// the exact inverse, because measured sizes come back through it and go out again through here.
double Printer::ToCm(double v) const {
  switch (ScaleMode) {
    case vbCentimeters: return v;
    case 6: return v / 10.0;          // millimetres
    case 5: return v * 2.54;          // inches
    case 2: return v * 2.54 / 72.0;   // points
    case 3: return v * 15.0 / 567.0;  // pixels of 15 twips
    default: return v / 567.0;        // twips
  }
}

double Printer::FromCm(double cm) const {
  switch (ScaleMode) {
    case vbCentimeters: return cm;
    case 6: return cm * 10.0;
    case 5: return cm / 2.54;
    case 2: return cm * 72.0 / 2.54;
    case 3: return cm * 567.0 / 15.0;
    default: return cm * 567.0;
  }
}

// Name and orientation reach the backend only here, so changing them after the first output does
// not affect the open document.
void Printer::Begin() {
  if (inDoc_) return;
  if (Backend* b = GetBackend()) {
    b->NameDoc(DocName);
    b->BeginDoc(Orientation);
  }
  inDoc_ = true;
  page_ = 1;
}

void Printer::Print(const std::string& text) {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  // An empty text draws nothing but still moves down one line, which makes a blank line.
  if (!text.empty()) b->Text(ToCm(CurrentX), ToCm(CurrentY), text, CurrentFont());
  CurrentX = 0;
  CurrentY += TextHeight();
}

void Printer::PrintSameLine(const std::string& text) {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  b->Text(ToCm(CurrentX), ToCm(CurrentY), text, CurrentFont());
  CurrentX += TextWidth(text);
}

void Printer::Line(double x1, double y1, double x2, double y2) {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  b->Line(ToCm(x1), ToCm(y1), ToCm(x2), ToCm(y2), DrawWidth);
  // The position moves to the second point, so text printed next starts there.
  CurrentX = x2;
  CurrentY = y2;
}

void Printer::Box(double x1, double y1, double x2, double y2) {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  b->Box(ToCm(x1), ToCm(y1), ToCm(x2), ToCm(y2), DrawWidth);
  CurrentX = x2;
  CurrentY = y2;
}

namespace {

constexpr double kShrinkFloor = 0.7;   // of the font's size, on one line
constexpr double kTwoLineFloor = 0.5;  // on two lines
constexpr double kSizeStep = 0.5;      // points
const char* const kCutMark = "…";

// Byte offsets at which a text may be broken: after a space, or before a
// letter that is not a mark written over or under the one before it.
std::vector<size_t> BreakPoints(const std::string& s, bool spacesOnly) {
  std::vector<size_t> out;
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte of a UTF-8 letter gives its length. For E0 B8 81 that is 3, and the bits join
    // as 0, then 0x38, then 0x0E01.
    const size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // The check against the size keeps a sequence cut off at the end of the text from being read
    // past it.
    for (size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    // These ranges are the Thai vowel signs and tone marks that sit above or below a letter; a
    // line starting with one would part it from its letter.
    const bool mark = cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E);
    if (i > 0 && !spacesOnly && !mark) out.push_back(i);
    // The offset is that of the space itself, 2 for "ab cd", so the space goes to the second part,
    // where TrimSpaces drops it.
    if (spacesOnly && cp == U' ' && i > 0) out.push_back(i);
    i += len;
  }
  return out;
}

std::string TrimSpaces(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

// Tries three ways in turn: one line, two lines, then cutting. A 10 point text is tried on one
// line from 10 down to 7 in half points, then on two lines from 10 down to 5, and is cut only
// after that.
ColumnFit FitToColumn(Backend& b, const std::string& text, const Font& font, double widthCm, double heightCm,
                      bool oneLine) {
  Font f = font;
  auto width = [&](const std::string& t, double size) {
    f.size = size;
    return b.TextWidthCm(t, f);
  };
  // A height of 0 means no limit. The tiny allowance lets a size that is over only by rounding
  // still fit.
  auto tall = [&](double size, int lines) {
    f.size = size;
    return heightCm <= 0 || lines * b.TextHeightCm(f) <= heightCm + 1e-9;
  };
  const double oneLineFloor = oneLine ? kSizeStep : font.size * kShrinkFloor;
  for (double s = font.size; s >= oneLineFloor - 1e-9; s -= kSizeStep)
    if (width(text, s) <= widthCm + 1e-9) return {{text}, s, false};
  // Returned at the smallest size even if still too wide, since a text asked for on one line is
  // neither split nor cut.
  if (oneLine) return {{text}, kSizeStep, false};
  // Two lines: the break that leaves the wider of them narrowest, at a space
  // when one lets both fit, else between letters (Thai sets its words without
  // spaces, so a lone space may stand anywhere).
  const double floor = font.size * kTwoLineFloor;
  std::pair<std::string, std::string> best;
  double bestWidth = -1;
  for (const bool spaces : {true, false}) {
    if (!spaces && bestWidth >= 0 && bestWidth <= widthCm + 1e-9) break;
    for (size_t at : BreakPoints(text, spaces)) {
      std::string a = TrimSpaces(text.substr(0, at)), z = TrimSpaces(text.substr(at));
      if (a.empty() || z.empty()) continue;
      // Breaks are judged at the smallest size allowed, and the winner is kept for every size
      // tried below.
      const double w = std::max(width(a, floor), width(z, floor));
      // Ties keep the earlier break: with equal letter widths, "aa bb cc" has a wider part of 5 at
      // both spaces, so it splits after "aa".
      if (bestWidth < 0 || w < bestWidth - 1e-9) {
        bestWidth = w;
        best = {a, z};
      }
    }
  }
  // A text with no usable break, such as a single letter, goes on as one line with an empty second
  // part.
  if (bestWidth < 0) best = {text, ""};
  for (double s = font.size; s >= floor - 1e-9; s -= kSizeStep) {
    if (!tall(s, best.second.empty() ? 1 : 2)) continue;
    if (width(best.first, s) <= widthCm + 1e-9 && width(best.second, s) <= widthCm + 1e-9) {
      ColumnFit fit{{best.first}, s, false};
      if (!best.second.empty()) fit.lines.push_back(best.second);
      return fit;
    }
  }
  // Still too wide: each line is cut at the last letter that leaves room for the mark.
  double s = floor;
  // May go below half size when the row is too low for two lines, stopping once the size is 1
  // point or less.
  if (heightCm > 0)
    while (s > 1 && !tall(s, 2)) s -= kSizeStep;
  ColumnFit fit{{}, s, true};
  for (std::string line : {best.first, best.second}) {
    if (line.empty()) continue;
    if (width(line, s) > widthCm + 1e-9) {
      std::string kept;
      // Each longer piece is measured together with the mark, and the first that is too wide ends
      // the search. The line becomes empty when not even one letter and the mark fit.
      for (size_t at : BreakPoints(line, false)) {
        if (width(line.substr(0, at) + kCutMark, s) > widthCm + 1e-9) break;
        kept = line.substr(0, at) + kCutMark;
      }
      line = kept;
    }
    fit.lines.push_back(line);
  }
  return fit;
}

void Printer::PrintAmountInColumn(double left, double right, double y, const std::string& text) {
  // Row height 0 sets no limit and the last argument forbids a second line, so a long amount only
  // shrinks.
  PrintFitted(left, right, y, text, Align::Right, 0, true);
}

void Printer::PrintInColumn(double left, double right, double y, const std::string& text, Align align,
                            double rowHeight) {
  PrintFitted(left, right, y, text, align, rowHeight, false);
}

void Printer::PrintFitted(double left, double right, double y, const std::string& text, Align align, double rowHeight,
                          bool oneLine) {
  Backend* b = GetBackend();
  if (!b || text.empty()) return;
  const double size = FontSize;
  const double fullHeight = TextHeight();
  const ColumnFit fit = FitToColumn(*b, text, CurrentFont(), ToCm(right) - ToCm(left), ToCm(rowHeight), oneLine);
  // TextHeight, TextWidth and PrintSameLine read FontSize, so the fitted size must be in place for
  // them; the caller's size is put back at the end.
  FontSize = fit.size;
  const double h = TextHeight();
  // One smaller line keeps the row's middle; two lines fill the row from its top.
  double top = fit.lines.size() == 1 ? y + (fullHeight - h) / 2 : y;
  if (fit.lines.size() == 2 && rowHeight > 0) top = y + (rowHeight - 2 * h) / 2;
  for (const std::string& line : fit.lines) {
    const double w = TextWidth(line);
    CurrentX = align == Align::Left ? left : align == Align::Right ? right - w : left + ((right - left) - w) / 2;
    CurrentY = top;
    PrintSameLine(line);
    top += h;
  }
  FontSize = size;
}

// Measures with the current font, so set the font before asking. An empty text counts as one line.
size_t Printer::LinesInColumn(double left, double right, const std::string& text) {
  Backend* b = GetBackend();
  if (!b || text.empty()) return 1;
  return std::max<size_t>(1, FitToColumn(*b, text, CurrentFont(), ToCm(right) - ToCm(left)).lines.size());
}

double Printer::TextWidth(const std::string& text) {
  Backend* b = GetBackend();
  return b ? FromCm(b->TextWidthCm(text, CurrentFont())) : 0.0;
}

// The text is ignored; only the font decides the height.
double Printer::TextHeight(const std::string&) {
  Backend* b = GetBackend();
  return b ? FromCm(b->TextHeightCm(CurrentFont())) : 0.0;
}

double Printer::ScaleWidth() {
  Backend* b = GetBackend();
  return b ? FromCm(b->PageWidthCm(Orientation)) : 0.0;
}

double Printer::ScaleHeight() {
  Backend* b = GetBackend();
  return b ? FromCm(b->PageHeightCm(Orientation)) : 0.0;
}

void Printer::NewPage() {
  Backend* b = GetBackend();
  if (!b) return;
  // When no document is open this starts page 1, so the call ends on page 2.
  Begin();
  b->NewPage();
  ++page_;
  CurrentX = 0;
  CurrentY = 0;
}

// The state is reset even when the backend fails, so false means the document is over and cannot
// be continued. With no document open the result is true.
bool Printer::EndDoc() {
  Backend* b = GetBackend();
  bool ok = true;
  lastError_.clear();
  if (b && inDoc_) {
    ok = b->EndDoc();
    if (!ok) lastError_ = b->ErrorText();
  }
  inDoc_ = false;
  page_ = 0;
  CurrentX = 0;
  CurrentY = 0;
  // Cleared so that the next document does not inherit this name.
  DocName.clear();
  return ok;
}

// Leaves the error text of an earlier EndDoc as it was.
void Printer::KillDoc() {
  Backend* b = GetBackend();
  if (b && inDoc_) b->KillDoc();
  inDoc_ = false;
  DocName.clear();
  page_ = 0;
  CurrentX = 0;
  CurrentY = 0;
}

// Replaces the whole object, including the record of an open document, so close the document
// first.
void Printer::ResetSettings() { *this = Printer{}; }

}  // namespace print
