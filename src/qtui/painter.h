#pragma once
// One painter draws every picture of the program (backgrounds, panels, badges,
// guidance, alerts, help pages, grid markers) from its description, so that all
// screens share one look.
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/picture.h"

class QPainter;
class QPaintDevice;

namespace qtui {

enum class PictureStyle { Background, Panel, Badge, Button, Guidance, Alert, Help, Marker };

// The style a description asks for; unknown or empty styles are chosen by size:
// small pictures are badges, large ones panels.
PictureStyle PictureStyleOf(const std::string& style, QSizeF px);

// Draws `pic` into `target` (device pixels); `zoom` is pixels per twip.
// Captions are placed from `origin` (default: the target's top left), so a
// background stretched over a larger window keeps them over the controls.
// The title and guidance text keep clear of the `avoid` rectangles (the
// controls drawn over the picture) where they can; captions shrink clear of
// `faces` (the controls among them that show a face or box of their own;
// nullptr: all of `avoid`).
void PaintPicture(QPainter& p, const QRectF& target, const forms::Picture& pic, double zoom,
                  std::optional<QPointF> origin = std::nullopt, const std::vector<QRectF>& avoid = {},
                  const std::vector<QRectF>* faces = nullptr);

// Where the guidance text (the lines) of `pic` goes in `target`, and at which
// size: the largest size that reads well at which some place keeps clear of
// the `avoid` rectangles, below the title band; the least covered place when
// none can. Nothing when the picture has no lines or no room for them.
struct TextPlace {
  QRectF rect;
  QFont font;
};
std::optional<TextPlace> GuidancePlace(const QRectF& target, const forms::Picture& pic, double zoom,
                                       const std::vector<QRectF>& avoid = {});

// The picture as an image of `size` pixels.
QPixmap RenderPicture(const forms::Picture& pic, QSize size, double zoom);

// The font of a button face's caption in `r`: the largest that fits, but
// not below a readable size at `scale` (12 px; 10 px for a caption too long
// for the face's width, which is then cut short).
QFont ButtonFaceFont(const QRectF& r, const std::string& caption, const std::string& fontName, double points,
                     double scale, const QPaintDevice* device = nullptr);

// The face of a transparent label that acts as a button, so that a first-time
// user sees where to click. `scale` is the form's scale (1 at 100 %);
// `hover` and `pressed` give feedback; a face that is not `enabled` is greyed.
void PaintButtonFace(QPainter& p, const QRectF& r, const std::string& caption, const std::string& fontName,
                     double points, double scale, bool hover, bool pressed, bool enabled = true);

}  // namespace qtui
