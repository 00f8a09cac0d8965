#include "qtui/fonts.h"

#include <algorithm>
#include <cctype>

namespace qtui {
namespace {

// Cordia's glyphs sit small on their body, so the tlwg face is shrunk to the
// same visual size; Laksaman keeps the tone marks clear of the line above.
// Tahoma and MS Sans Serif are plain sans faces of normal proportions.
constexpr FontMapping kFonts[] = {
    {"Tahoma", "Waree", 1.0},        {"MS Sans Serif", "Loma", 1.0},    {"Microsoft Sans Serif", "Loma", 1.0},
    {"CordiaUPC", "Laksaman", 0.78}, {"Cordia New", "Laksaman", 0.78},  {"AngsanaUPC", "Norasi", 0.78},
    {"Angsana New", "Norasi", 0.78}, {"BrowalliaUPC", "Garuda", 0.8},   {"Browallia New", "Garuda", 0.8},
    {"Arial", "Loma", 1.0},          {"Courier New", "Tlwg Typo", 1.0},
};
constexpr FontMapping kFallback = {"", "Loma", 1.0};

std::string Folded(const std::string& s) {
  std::string out;
  for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto b = out.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = out.find_last_not_of(" \t");
  return out.substr(b, e - b + 1);
}

}  // namespace

const FontMapping& LookupFont(const std::string& requested) {
  const std::string key = Folded(requested);
  for (const auto& m : kFonts)
    if (Folded(m.requested) == key) return m;
  return kFallback;
}

QFont MakeFont(const std::string& requested, double points, bool bold, bool italic, bool underline, double zoom,
               double dpi) {
  const FontMapping& m = LookupFont(requested);
  QFont f(QString::fromLatin1(m.family));
  if (points <= 0) points = 8.25;
  if (dpi <= 0) dpi = 96.0;
  // Layout is in twips at 96 dpi; correct for a device reporting another dpi.
  f.setPointSizeF(std::max(1.0, points * m.scale * zoom * 96.0 / dpi));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QString DefaultFamily() { return QString::fromLatin1(kFallback.family); }

}  // namespace qtui
