/*
 * Turns each drawing request into a record appended to one list, and answers measuring questions
 * by arithmetic on the font size, so results do not depend on installed fonts. Records take their
 * page from a counter that BeginDoc sets to 1 and NewPage advances, so page numbers hold only for
 * drawing done after BeginDoc. A name has to be given before BeginDoc, which copies it into its
 * record.
 */
#include "platform/print/printer.h"

namespace print {

namespace {
constexpr double kCmPerPoint = 2.54 / 72.0;

// Thai vowel and tone marks written above or below a consonant take no width.
bool ZeroWidth(char32_t cp) { return cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E); }

// Counts the characters that take width, decoding UTF-8 by hand: E0 B8 81 gives 0x0E01 and counts
// 1, while E0 B8 B1 gives 0x0E31, a mark, and counts 0.
double Advances(const std::string& s) {
  double n = 0;
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    int extra = 0;
    if (c >= 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    }
    ++i;
    // The size test keeps a sequence cut off by the end of the string from being read past it.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    if (!ZeroWidth(cp)) n += 1;
  }
  return n;
}
}  // namespace

std::vector<RecordingBackend::Call> RecordingBackend::Texts() const {
  std::vector<Call> out;
  for (const auto& c : calls_)
    if (c.op == Op::Text) out.push_back(c);
  return out;
}

std::vector<RecordingBackend::Call> RecordingBackend::TextsEqual(const std::string& text) const {
  std::vector<Call> out;
  for (const auto& c : calls_)
    if (c.op == Op::Text && c.text == text) out.push_back(c);
  return out;
}

// The document name, the printer count and the failure switch survive a clear.
void RecordingBackend::Clear() {
  calls_.clear();
  page_ = 0;
  docs_ = 0;
}

void RecordingBackend::BeginDoc(int orientation) {
  page_ = 1;
  Call c;
  c.op = Op::BeginDoc;
  c.orientation = orientation;
  c.text = docName_;
  c.page = page_;
  calls_.push_back(c);
}

void RecordingBackend::Text(double x, double y, const std::string& text, const Font& font) {
  Call c;
  c.op = Op::Text;
  c.x1 = x;
  c.y1 = y;
  c.text = text;
  c.font = font;
  c.page = page_;
  calls_.push_back(c);
}

void RecordingBackend::Line(double x1, double y1, double x2, double y2, int drawWidth) {
  calls_.push_back(Call{Op::Line, x1, y1, x2, y2, "", Font{}, drawWidth, 0, page_});
}

void RecordingBackend::Box(double x1, double y1, double x2, double y2, int drawWidth) {
  calls_.push_back(Call{Op::Box, x1, y1, x2, y2, "", Font{}, drawWidth, 0, page_});
}

void RecordingBackend::NewPage() {
  // Raised first, so the record carries the number of the page it opens.
  ++page_;
  Call c;
  c.op = Op::NewPage;
  c.page = page_;
  calls_.push_back(c);
}

bool RecordingBackend::EndDoc() {
  // A failed document is still recorded below but is not counted.
  if (!failing_) ++docs_;
  Call c;
  c.op = Op::EndDoc;
  c.page = page_;
  calls_.push_back(c);
  return !failing_;
}

std::string RecordingBackend::ErrorText() const { return failing_ ? "เครื่องพิมพ์ไม่พร้อมใช้งาน" : std::string(); }

void RecordingBackend::KillDoc() {
  Call c;
  c.op = Op::KillDoc;
  c.page = page_;
  calls_.push_back(c);
}

double RecordingBackend::TextWidthCm(const std::string& text, const Font& font) {
  // Ten plain characters at 12 points are 60 points wide, about 2.12 cm.
  return Advances(text) * font.size * 0.5 * kCmPerPoint;
}

double RecordingBackend::TextHeightCm(const Font& font) { return font.size * 1.2 * kCmPerPoint; }

// A4 less 0.5 cm margins all round.
double RecordingBackend::PageWidthCm(int orientation) { return orientation == vbPRORLandscape ? 28.7 : 20.0; }
double RecordingBackend::PageHeightCm(int orientation) { return orientation == vbPRORLandscape ? 20.0 : 28.7; }

}  // namespace print
