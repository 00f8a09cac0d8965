/*
 * Every drawing call is passed on to the real Qt backend and, while a document is open, also
 * recorded in doc_ with its measured ink box, so the file and the record describe the same pages.
 * A document runs from BeginDoc to EndDoc, which moves the record to docs_ only when the real
 * backend succeeded. The checks then take two roads: PageFaults compares the recorded boxes and
 * rules in centimetres, while WordsOffTheSheet reads the written file back through pdftotext and
 * works in points.
 */
#include "pdf_pages.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

#include "qtui/fonts.h"
#include "qtui/printing.h"

namespace qtest_pages {

namespace {

constexpr int kDpi = 600;  // the PDF's resolution
constexpr double kCmPerInch = 2.54;
// Less than this (a twentieth of a millimetre) is no mark a reader sees.
constexpr double kEps = 0.005;
// A text stands clear of a rule by at least this (a fifth of a millimetre).
constexpr double kRuleClearance = 0.02;

// QFontMetricsF takes its resolution from the paint device it is given, so this one-pixel image
// makes font sizes come out in 600-dpi pixels whatever the screen is. 600 / 0.0254 = 23622.05 is
// cut to 23622 dots per metre, which is still 600 dpi to within a hundredth.
QPaintDevice& Device() {
  static QImage img = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254));
    i.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254));
    return i;
  }();
  return img;
}

std::string Cm(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

}  // namespace

QRectF InkBox(double x, double y, const std::string& text, const print::Font& font) {
  // As the job draws it: the text's top at y, its baseline one ascent below.
  const QFont f = qtui::MakeFont(font.name, font.size, font.bold);
  QFontMetricsF m(f, &Device());
  // Blanks leave no ink: the letters start after the leading ones.
  const QString all = QString::fromStdString(text);
  qsizetype lead = 0;
  while (lead < all.size() && all[lead].isSpace()) ++lead;
  const QString letters = all.mid(lead).trimmed();
  // A text of blanks only gives an empty rectangle, which PageFaults skips by isEmpty().
  if (letters.isEmpty()) return {};
  const QRectF r = m.tightBoundingRect(letters);
  const double px = kCmPerInch / kDpi;
  const double from = x + m.horizontalAdvance(all.left(lead)) * px;
  // tightBoundingRect counts from the baseline, so r.top() is negative for letters above it, and
  // adding the ascent turns it into a distance from the text's top. With an ascent of 100 px and
  // r.top() at -70, the ink starts 30 px, or 0.127 cm, below y.
  return {from + r.left() * px, y + (m.ascent() + r.top()) * px, r.width() * px, r.height() * px};
}

double BlankWidth(const print::Font& font) {
  QFontMetricsF m(qtui::MakeFont(font.name, font.size, font.bold), &Device());
  return m.horizontalAdvance(' ') * kCmPerInch / kDpi;
}

PdfPagesBackend::PdfPagesBackend(const std::string& folder)
    : real_([&] {
        qtui::QtPrintBackend::Options o;
        o.forcePdf = true;
        // The folder is captured by value because the options keep this function after the
        // constructor's reference may be gone.
        o.pdfFolder = [folder] { return folder; };
        return o;
      }()) {}

void PdfPagesBackend::NameDoc(const std::string& name) {
  real_.NameDoc(name);
  name_ = name;
}

void PdfPagesBackend::BeginDoc(int orientation) {
  real_.BeginDoc(orientation);
  // The record starts afresh, which is why the name waits in name_ until here. The first page is
  // made at once, since NewPage is called only between pages and Text, Line and Box write to
  // pages.back().
  doc_ = {};
  doc_.name = name_;
  doc_.width = real_.PageWidthCm(orientation);
  doc_.height = real_.PageHeightCm(orientation);
  doc_.pages.resize(1);
  open_ = true;
}

void PdfPagesBackend::Text(double x, double y, const std::string& text, const print::Font& font) {
  real_.Text(x, y, text, font);
  if (open_) doc_.pages.back().texts.push_back({x, y, text, font, InkBox(x, y, text, font), BlankWidth(font)});
}

void PdfPagesBackend::Line(double x1, double y1, double x2, double y2, int drawWidth) {
  real_.Line(x1, y1, x2, y2, drawWidth);
  // drawWidth counts in 1/300 inch and anything below 1 is taken as 1. A width of 3 gives 0.0254
  // cm, so a half width of 0.0127 cm.
  if (open_) doc_.pages.back().rules.push_back({x1, y1, x2, y2, std::max(1, drawWidth) / 300.0 * kCmPerInch / 2});
}

void PdfPagesBackend::Box(double x1, double y1, double x2, double y2, int drawWidth) {
  real_.Box(x1, y1, x2, y2, drawWidth);
  if (!open_) return;
  const double hw = std::max(1, drawWidth) / 300.0 * kCmPerInch / 2;
  auto& rules = doc_.pages.back().rules;
  // Four separate sides, not a filled area: a text inside the box is no fault unless it comes too
  // near a side.
  rules.push_back({x1, y1, x1, y2, hw});
  rules.push_back({x2, y1, x2, y2, hw});
  rules.push_back({x1, y1, x2, y1, hw});
  rules.push_back({x1, y2, x2, y2, hw});
}

void PdfPagesBackend::NewPage() {
  real_.NewPage();
  if (open_) doc_.pages.emplace_back();
}

bool PdfPagesBackend::EndDoc() {
  const bool ok = real_.EndDoc();
  if (open_ && ok) {
    doc_.pdf = real_.LastPdf();
    // A document that was given no name takes its file's, without the last extension.
    if (doc_.name.empty()) doc_.name = QFileInfo(QString::fromStdString(doc_.pdf)).completeBaseName().toStdString();
    docs_.push_back(doc_);
  }
  open_ = false;
  // Cleared whether or not the print succeeded, so that the next document does not inherit the
  // name.
  name_.clear();
  return ok;
}

void PdfPagesBackend::KillDoc() {
  real_.KillDoc();
  open_ = false;
}

std::vector<std::string> PageFaults(const PrintedDoc& doc) {
  std::vector<std::string> out;
  for (size_t p = 0; p < doc.pages.size(); ++p) {
    const Page& page = doc.pages[p];
    const std::string at = doc.name + " page " + std::to_string(p + 1) + ": ";
    for (size_t i = 0; i < page.texts.size(); ++i) {
      const PageText& t = page.texts[i];
      const QRectF& ink = t.ink;
      if (ink.isEmpty()) continue;  // blanks only
      const std::string what = "'" + t.text + "' at (" + Cm(t.x) + ", " + Cm(t.y) + ")";
      if (ink.left() < -kEps || ink.top() < -kEps || ink.right() > doc.width + kEps ||
          ink.bottom() > doc.height + kEps)
        out.push_back(at + what + " off the sheet");
      for (size_t j = 0; j < page.texts.size(); ++j) {
        const PageText& o = page.texts[j];
        if (j == i || o.ink.isEmpty()) continue;
        const QRectF both = ink & o.ink;
        // The overlap of a pair is the same from both sides, so it is reported only for j > i. The
        // check below depends on which text comes first and so runs for every j.
        if (j > i && both.width() > kEps && both.height() > kEps) {
          out.push_back(at + what + " over '" + o.text + "'");
          continue;
        }
        // Two texts of a line closer than a blank of the first read as one word.
        const double shared = std::min(ink.bottom(), o.ink.bottom()) - std::max(ink.top(), o.ink.top());
        const double gap = o.ink.left() - ink.right();
        // The texts count as one line when they share more than half the lower one's height: for
        // 0.4 and 0.3 cm, more than 0.15 cm. A gap below -kEps means that the other text does not
        // start after this one.
        if (shared > 0.5 * std::min(ink.height(), o.ink.height()) && gap >= -kEps && gap < t.blank)
          out.push_back(at + what + " runs into '" + o.text + "'");
      }
      for (const PageRule& r : page.rules) {
        // The rule's ink, widened by the least clearance a text keeps from it.
        const double reach = r.halfWidth + kRuleClearance;
        const double left = std::min(r.x1, r.x2) - reach, right = std::max(r.x1, r.x2) + reach;
        const double top = std::min(r.y1, r.y2) - reach, bottom = std::max(r.y1, r.y2) + reach;
        // With a half width of 0.0127 cm the reach is 0.0327 cm, so a level rule at y = 5 catches
        // a text over it whose ink ends at 4.98 but not one ending at 4.96.
        if (left < ink.right() && right > ink.left() && top < ink.bottom() && bottom > ink.top())
          out.push_back(at + what + " on the rule (" + Cm(r.x1) + ", " + Cm(r.y1) + ")-(" + Cm(r.x2) + ", " +
                        Cm(r.y2) + ")");
      }
    }
  }
  return out;
}

std::vector<std::string> WordsOffTheSheet(const std::string& pdf, int& words) {
  std::vector<std::string> out;
  words = 0;
  QProcess p;
  p.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
  // Also false when pdftotext could not be started. The trouble is returned as an entry of its
  // own, with words left at 0.
  if (!p.waitForFinished(20000)) return {pdf + ": pdftotext did not finish"};
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  const QRegularExpression pageRe(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
  const QRegularExpression wordRe(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
  // The PDF's margin in points, 72 to the inch, less half a point of tolerance. A margin of 10 mm
  // would give 28.35 - 0.5 = 27.85.
  const double margin = qtui::kPdfMarginMm / 25.4 * 72 - 0.5;
  // Each word against its own page. Poppler's box reaches the face's full
  // ascent, above the ink: its top is left to the ink check of PageFaults.
  for (auto pages = pageRe.globalMatch(html); pages.hasNext();) {
    const auto pm = pages.next();
    const double width = pm.captured(1).toDouble(), height = pm.captured(2).toDouble();
    const qsizetype end = html.indexOf("</page>", pm.capturedEnd());
    // Cut at the page's end so that its words are held against its own width and height; without
    // an end tag the rest of the output is taken.
    const QString body = html.mid(pm.capturedEnd(), end < 0 ? -1 : end - pm.capturedEnd());
    for (auto it = wordRe.globalMatch(body); it.hasNext();) {
      const auto m = it.next();
      ++words;
      const double x1 = m.captured(1).toDouble();
      const double x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
      if (x1 < margin || x2 > width - margin || y2 > height - margin)
        out.push_back(pdf + ": '" + m.captured(5).toStdString() + "' off the printable area");
    }
  }
  return out;
}

}  // namespace qtest_pages
