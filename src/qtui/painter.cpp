#include "qtui/painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextOption>
#include <algorithm>
#include <cctype>

#include "qtui/colors.h"
#include "qtui/fonts.h"

namespace qtui {
namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString Lines(const forms::Picture& pic) {
  QStringList out;
  for (const auto& l : pic.lines) out << Q(l);
  return out.join('\n');
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Palette {
  QColor bgTop, bgBottom, band, bandText, text, chip, chipText, frame;
};

Palette PaletteOf(PictureStyle s) {
  // Soft backgrounds, one accent per kind of picture, dark readable text.
  switch (s) {
    case PictureStyle::Alert:
      return {QColor("#fff6f4"), QColor("#fde3de"), QColor("#c0392b"), Qt::white,
              QColor("#3b1d1a"), QColor("#ffffff"), QColor("#8e2a20"), QColor("#e2a49a")};
    case PictureStyle::Help:
      return {QColor("#f7fbff"), QColor("#e4eef9"), QColor("#2f6db5"), Qt::white,
              QColor("#1d2b3a"), QColor("#ffffff"), QColor("#24548c"), QColor("#b6cbe4")};
    case PictureStyle::Guidance:
      return {QColor("#fffdf2"), QColor("#fbf1cf"), QColor("#c98a12"), Qt::white,
              QColor("#3a2f12"), QColor("#ffffff"), QColor("#8a5d06"), QColor("#e8d391")};
    case PictureStyle::Badge:
    case PictureStyle::Marker:
      return {QColor("#1f8a7a"), QColor("#17695d"), QColor("#17695d"), Qt::white,
              Qt::white,         QColor("#ffffff"), QColor("#17695d"), QColor("#125247")};
    case PictureStyle::Button:
      return {QColor("#2e8fd8"), QColor("#1f6fb0"), QColor("#1f6fb0"), Qt::white,
              Qt::white,         QColor("#ffffff"), QColor("#1f6fb0"), QColor("#185a8f")};
    case PictureStyle::Background:
    case PictureStyle::Panel: break;
  }
  return {QColor("#f5f8fb"), QColor("#e2ebf3"), QColor("#1f6f8b"), Qt::white,
          QColor("#1c2833"), QColor("#ffffff"), QColor("#1f6f8b"), QColor("#b9cbd8")};
}

// Largest point size (down to a floor) at which `text` wrapped in `box` fits.
QFont FitFont(const QString& text, const QRectF& box, double maxPt, double minPt, bool bold, int flags) {
  QFont f = MakeFont("Tahoma", maxPt, bold);
  for (double pt = maxPt; pt >= minPt; pt -= 0.5) {
    f.setPointSizeF(pt);
    const QRectF need = QFontMetricsF(f).boundingRect(box, flags, text);
    if (need.width() <= box.width() + 0.5 && need.height() <= box.height() + 0.5) return f;
  }
  f.setPointSizeF(minPt);
  return f;
}

void PaintPill(QPainter& p, const QRectF& r, const forms::Picture& pic, const Palette& pal) {
  const double radius = std::min(r.height() / 2.0, 12.0);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, pal.bgTop);
  g.setColorAt(1, pal.bgBottom);
  QPainterPath path;
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.fillPath(path, g);
  p.setPen(QPen(pal.frame, 1));
  p.drawPath(path);
  QString label = pic.title.empty() ? Lines(pic) : Q(pic.title);
  if (label.isEmpty()) return;
  // One line reads best on a badge; wrap only when one line cannot fit.
  int flags = Qt::AlignCenter;
  const QRectF box = r.adjusted(4, 1, -4, -1);
  const double top = std::max(6.0, r.height() * 0.5);
  QFont f = FitFont(label, box, top, 5.5, true, flags);
  // Too long for the badge: its last words (a year, a number) say the most.
  while (QFontMetricsF(f).horizontalAdvance(label) > box.width() && label.contains(' ')) {
    label = label.mid(label.indexOf(' ') + 1);
    f = FitFont(label, box, top, 5.5, true, flags);
  }
  p.setFont(f);
  p.setPen(pal.text);
  p.drawText(box, flags, label);
}

// The first spot no control covers, else the one least covered.
QRectF LeastCovered(const std::vector<QRectF>& spots, const std::vector<QRectF>& avoid) {
  QRectF best = spots.front();
  double bestArea = -1;
  for (const QRectF& s : spots) {
    double area = 0;
    for (const QRectF& a : avoid) {
      const QRectF i = s.intersected(a);
      if (!i.isEmpty()) area += i.width() * i.height();
    }
    if (area == 0) return s;
    if (bestArea < 0 || area < bestArea) {
      bestArea = area;
      best = s;
    }
  }
  return best;
}

double Covered(const QRectF& spot, const std::vector<QRectF>& avoid) {
  double area = 0;
  for (const QRectF& a : avoid) {
    const QRectF i = spot.intersected(a);
    if (!i.isEmpty()) area += i.width() * i.height();
  }
  return area;
}

double ScaleOf(double zoom) { return std::clamp(zoom * 15.0, 0.3, 3.0); }

bool IsSmall(PictureStyle style, const QRectF& target) {
  return style == PictureStyle::Badge || style == PictureStyle::Marker || style == PictureStyle::Button ||
         target.height() < 40;
}

// Height of the title band: a full background keeps it slim so the controls stay in view.
double BandHeight(const QRectF& target, const forms::Picture& pic, PictureStyle style, double scale,
                  const std::vector<QRectF>& avoid) {
  if (pic.title.empty()) return 0;
  double h =
      std::clamp(target.height() * (style == PictureStyle::Background ? 0.06 : 0.14), 22.0 * scale, 56.0 * scale);
  // A wide control that starts in the band and runs on below it (the first
  // entry of a menu) leaves the title no spot: the band ends above it.
  // Buttons within the band or hanging from its end keep it whole.
  const double full = h;
  for (const QRectF& a : avoid) {
    const double top = a.top() - target.top();
    if (a.intersected(target).width() < target.width() * 0.4) continue;
    if (top > 1 && top < full && top + a.height() > full) h = std::min(h, std::max(18.0 * scale, top - 2));
  }
  return h;
}

}  // namespace

std::optional<TextPlace> GuidancePlace(const QRectF& target, const forms::Picture& pic, double zoom,
                                       const std::vector<QRectF>& avoid) {
  const QString text = Lines(pic);
  const PictureStyle style = PictureStyleOf(pic.style, target.size());
  if (text.isEmpty() || IsSmall(style, target)) return std::nullopt;
  const double scale = ScaleOf(zoom);
  QRectF body = target.adjusted(18, BandHeight(target, pic, style, scale, avoid) + 8, -18, -8);
  // A column of controls down one side (a menu) leaves the rest for text.
  double left = body.left(), right = body.right();
  for (const QRectF& a : avoid) {
    if (!a.intersects(body)) continue;
    if (a.center().x() < body.left() + body.width() * 0.3) left = std::max(left, a.right() + 10);
    else if (a.center().x() > body.right() - body.width() * 0.3) right = std::min(right, a.left() - 10);
  }
  if (right - left > body.width() * 0.4) body = QRectF(left, body.top(), right - left, body.height());
  if (body.height() <= 8 || body.width() <= 20) return std::nullopt;

  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const double top = (style == PictureStyle::Panel ? 11.0 : 12.0) * scale;
  const QFont largest = FitFont(text, body, top, 6.0, false, flags);
  // The picture's own captions are kept clear as the controls are: a hint in
  // the bottom corner lay over a report's signature lines.
  std::vector<QRectF> clear = avoid;
  for (const auto& c : pic.captions) {
    const QString ct = Q(c.text);
    if (ct.isEmpty()) continue;
    const QFont cf = MakeFont("Tahoma", std::max(5.0, (c.fontSize > 0 ? c.fontSize : 11.0) * zoom * 15.0), true);
    const QFontMetricsF m(cf);
    clear.emplace_back(target.left() + c.left * zoom, target.top() + c.top * zoom, m.horizontalAdvance(ct) + 2,
                       m.height() + 2);
  }
  // The corners of the free area first; then the strips just below a control,
  // at the same size and then smaller, so the text never lies under a button.
  std::vector<double> rows;
  for (const QRectF& a : clear)
    if (a.intersects(body) && a.bottom() + 2 < body.bottom()) rows.push_back(a.bottom() + 2);
  std::sort(rows.begin(), rows.end());
  std::optional<TextPlace> least;
  double leastArea = -1;
  QFont f = largest;
  for (double pt = largest.pointSizeF(); pt >= 6.0; pt -= 0.5) {
    f.setPointSizeF(pt);
    const QRectF need = QFontMetricsF(f).boundingRect(body, flags, text);
    const double w = need.width() + 2, h = need.height() + 2;
    std::vector<QRectF> spots = {QRectF(body.left(), body.top(), w, h), QRectF(body.right() - w, body.top(), w, h),
                                 QRectF(body.left(), body.bottom() - h, w, h),
                                 QRectF(body.right() - w, body.bottom() - h, w, h)};
    for (double y : rows)
      if (y + h <= body.bottom()) {
        spots.emplace_back(body.left(), y, w, h);
        spots.emplace_back(body.right() - w, y, w, h);
      }
    for (const QRectF& s : spots) {
      const double area = Covered(s, clear);
      if (area == 0) return TextPlace{s, f};
      // Only the largest size competes for the least covered place.
      if (pt == largest.pointSizeF() && (leastArea < 0 || area < leastArea)) {
        leastArea = area;
        least = TextPlace{s, f};
      }
    }
  }
  return least;
}

PictureStyle PictureStyleOf(const std::string& style, QSizeF px) {
  const std::string s = Lower(style);
  auto has = [&](const char* w) { return s.find(w) != std::string::npos; };
  if (has("alert") || has("error") || has("warn")) return PictureStyle::Alert;
  if (has("help") || has("manual") || has("page")) return PictureStyle::Help;
  if (has("guid") || has("hint")) return PictureStyle::Guidance;
  if (has("badge") || has("banner") || has("year")) return PictureStyle::Badge;
  if (has("marker") || has("mark") || has("icon")) return PictureStyle::Marker;
  if (has("button") || has("btn")) return PictureStyle::Button;
  if (has("background") || has("bg")) return PictureStyle::Background;
  if (has("panel") || has("menu")) return PictureStyle::Panel;
  if (px.height() > 0 && px.height() < 48 && px.width() < 260) return PictureStyle::Badge;
  return PictureStyle::Panel;
}

void PaintPicture(QPainter& p, const QRectF& target, const forms::Picture& pic, double zoom,
                  std::optional<QPointF> origin, const std::vector<QRectF>& avoid, const std::vector<QRectF>* faces) {
  if (target.width() < 1 || target.height() < 1) return;
  const std::vector<QRectF>& solid = faces ? *faces : avoid;
  const PictureStyle style = PictureStyleOf(pic.style, target.size());
  Palette pal = PaletteOf(style);
  // A description may fix its own colours; the style gives the rest.
  if (const QColor b = ToQColor(pic.backColor); b.isValid()) {
    pal.bgTop = b.lighter(104);
    pal.bgBottom = b.darker(104);
  }
  if (const QColor f = ToQColor(pic.foreColor); f.isValid()) {
    pal.text = f;
    pal.chipText = f;
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setClipRect(target);

  // Text sizes follow the form's scale, as the controls' fonts do.
  const double scale = ScaleOf(zoom);
  if (IsSmall(style, target)) {
    PaintPill(p, target, pic, pal);
    p.restore();
    return;
  }

  QLinearGradient g(target.topLeft(), target.bottomLeft());
  g.setColorAt(0, pal.bgTop);
  g.setColorAt(1, pal.bgBottom);
  p.fillRect(target, g);
  p.setPen(QPen(pal.frame, 1));
  p.drawRect(target.adjusted(0.5, 0.5, -0.5, -0.5));

  const QString title = Q(pic.title);
  if (!title.isEmpty()) {
    const double bandH = BandHeight(target, pic, style, scale, avoid);
    const QRectF band(target.left(), target.top(), target.width(), bandH);
    QLinearGradient bg(band.topLeft(), band.bottomLeft());
    bg.setColorAt(0, pal.band.lighter(112));
    bg.setColorAt(1, pal.band);
    p.fillRect(band, bg);
    const QRectF tbox = band.adjusted(14, 2, -14, -2);
    const QFont tf =
        FitFont(title, tbox, std::min(20.0 * scale, bandH * 0.42), 7.0, true, Qt::AlignVCenter | Qt::AlignLeft);
    const double tw = std::min(tbox.width(), QFontMetricsF(tf).horizontalAdvance(title) + 2);
    // The title goes where no control covers it: left, centre or right.
    std::vector<QRectF> spots = {QRectF(tbox.left(), tbox.top(), tw, tbox.height()),
                                 QRectF(tbox.center().x() - tw / 2, tbox.top(), tw, tbox.height()),
                                 QRectF(tbox.right() - tw, tbox.top(), tw, tbox.height())};
    if (style == PictureStyle::Background) std::swap(spots[0], spots[1]);
    p.setFont(tf);
    p.setPen(pal.bandText);
    p.drawText(LeastCovered(spots, avoid), Qt::AlignVCenter | Qt::AlignLeft, title);
  }

  // Guidance text, as large as reads well, where the controls leave room.
  if (const auto place = GuidancePlace(target, pic, zoom, avoid)) {
    p.setFont(place->font);
    p.setPen(pal.text);
    p.drawText(place->rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Lines(pic));
  }

  // Captions sit where the screen's controls expect them.
  for (const auto& c : pic.captions) {
    const QString ct = Q(c.text);
    if (ct.isEmpty()) continue;
    const QPointF o = origin.value_or(target.topLeft());
    const QPointF at(o.x() + c.left * zoom, o.y() + c.top * zoom);
    const double pt = c.fontSize > 0 ? c.fontSize : 11.0;
    QFont f = MakeFont("Tahoma", std::max(5.0, pt * zoom * 15.0), true);
    // A heading whose letters would run into a control beside or below it
    // gets smaller, as far as that keeps it readable.
    auto hits = [&](const QFont& font) {
      const QFontMetricsF m(font);
      QPainterPath outline;
      outline.addText(0, 0, font, ct);
      const QRectF ink = outline.boundingRect().translated(at + QPointF(0, m.ascent())).adjusted(-1, -1, 1, 1);
      return std::any_of(solid.begin(), solid.end(), [&](const QRectF& a) { return a.intersects(ink); });
    };
    if (hits(f)) {
      QFont small = f;
      for (double s = f.pointSizeF() * 0.93; s >= f.pointSizeF() * 0.7; s *= 0.93) {
        small.setPointSizeF(s);
        if (!hits(small)) {
          f = small;
          break;
        }
      }
    }
    p.setFont(f);
    p.setPen(pal.chipText);
    p.drawText(at + QPointF(0, QFontMetricsF(f).ascent()), ct);
  }
  p.restore();
}

QPixmap RenderPicture(const forms::Picture& pic, QSize size, double zoom) {
  QPixmap pm(size.expandedTo(QSize(1, 1)));
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  PaintPicture(p, QRectF(QPointF(0, 0), QSizeF(pm.size())), pic, zoom);
  return pm;
}

namespace {
constexpr int kFaceFlags = Qt::AlignCenter | Qt::TextWordWrap;
QRectF FaceOf(const QRectF& r) { return r.adjusted(1.5, 1.5, -1.5, -1.5); }
QRectF TextBoxOf(const QRectF& face) { return face.adjusted(4, 1, -4, -1); }
}  // namespace

QFont ButtonFaceFont(const QRectF& r, const std::string& caption, const std::string& fontName, double points,
                     double scale, const QPaintDevice* device) {
  const QString text = QString::fromUtf8(caption.c_str()).trimmed();
  const QRectF box = TextBoxOf(FaceOf(r));
  auto metrics = [&](const QFont& f) { return device ? QFontMetricsF(f, device) : QFontMetricsF(f); };
  // Big faces get big text; long Thai captions on small buttons shrink until
  // they fit. A face lower than the line of a readable size (12 px at this
  // scale) keeps that size: one line whose letters fit the face. Only a
  // caption too long for the face's width goes smaller, to 10 px at most.
  QFont f = MakeFont(fontName.empty() ? "Tahoma" : fontName, std::max(points > 0 ? points : 9.75, 12.0), true, false,
                     false, scale);
  if (text.isEmpty()) return f;
  const double readablePt = 9.0 * scale, leastPt = 7.5 * scale;
  while (f.pointSizeF() > readablePt) {
    const QRectF need = metrics(f).boundingRect(box, kFaceFlags, text);
    if (need.width() <= box.width() && need.height() <= box.height()) return f;
    f.setPointSizeF(std::max(readablePt, f.pointSizeF() * 0.93));
  }
  const QRectF need = metrics(f).boundingRect(box, kFaceFlags, text);
  if (need.width() <= box.width() && need.height() <= box.height()) return f;
  while (f.pointSizeF() > leastPt && metrics(f).horizontalAdvance(text) > box.width())
    f.setPointSizeF(std::max(leastPt, f.pointSizeF() * 0.95));
  return f;
}

void PaintButtonFace(QPainter& p, const QRectF& r, const std::string& caption, const std::string& fontName,
                     double points, double scale, bool hover, bool pressed, bool enabled) {
  if (r.width() < 2 || r.height() < 2) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF face = FaceOf(r);
  const double radius = std::min(8.0, face.height() / 3.0);
  QColor top(255, 255, 255, hover ? 235 : 205), bottom(226, 238, 248, hover ? 240 : 215);
  if (pressed) std::swap(top, bottom);
  // A face that does not answer looks it: flat and grey, as a disabled caption reads.
  if (!enabled) {
    top = QColor(244, 244, 244, 190);
    bottom = QColor(236, 236, 236, 190);
  }
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  QPainterPath path;
  path.addRoundedRect(face, radius, radius);
  p.fillPath(path, g);
  p.setPen(QPen(!enabled ? QColor("#c4c4c4") : hover ? QColor("#1f6fb0") : QColor("#7fa6c6"), hover ? 2.0 : 1.2));
  p.drawPath(path);
  const QString text = QString::fromUtf8(caption.c_str()).trimmed();
  if (!text.isEmpty()) {
    const QRectF box = TextBoxOf(face);
    const QFont f = ButtonFaceFont(r, caption, fontName, points, scale, p.device());
    p.setFont(f);
    p.setPen(enabled ? QColor("#173b5c") : QColor("#9a9a9a"));
    const QFontMetricsF m(f, p.device());
    const QRectF need = m.boundingRect(box, kFaceFlags, text);
    if (need.width() <= box.width() && need.height() <= box.height()) {
      p.drawText(box, kFaceFlags, text);
    } else {
      // A face lower than the font's line: one line, its letters and marks
      // centred on the face; what is still too long ends in an ellipsis.
      const QString line =
          m.horizontalAdvance(text) <= box.width() ? text : m.elidedText(text, Qt::ElideRight, box.width());
      // Measured on the outlines: the metrics' estimate misses Thai marks.
      // Every face of a size puts its line at the same height (a letter
      // with a mark above and one below stands centred); a caption whose
      // own marks would still leave the face moves in.
      auto inkOf = [&](const QString& t) {
        QPainterPath outline;
        outline.addText(0, 0, f, t);
        return outline.boundingRect();
      };
      const QRectF band = inkOf(QStringLiteral("ก้กุ"));
      const QRectF ink = inkOf(line);
      double y = face.center().y() - (band.top() + band.bottom()) / 2;
      y = std::min(y, face.bottom() - 1 - ink.bottom());
      y = std::max(y, face.top() + 1 - ink.top());
      const double x = box.center().x() - m.horizontalAdvance(line) / 2;
      p.setClipRect(face);
      p.drawText(QPointF(x, y), line);
    }
  }
  p.restore();
}

}  // namespace qtui
