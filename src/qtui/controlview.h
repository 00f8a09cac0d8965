#pragma once
// One control of a form's window: pictures, labels, lines and shapes paint
// themselves; input controls host the matching Qt widget.
#include <QWidget>

#include "platform/forms/controls.h"

namespace qtui {

class FormWindow;

// One control of the model. Pictures, labels, lines and shapes paint
// themselves; input controls host the matching Qt widget.
class ControlView : public QWidget {
  Q_OBJECT
 public:
  ControlView(FormWindow& win, forms::Control& c);
  forms::Control& control() const { return c_; }
  // Brings position, size, visibility, font and content in line with the model.
  void Sync();
  // The widget that takes the keyboard focus.
  QWidget* FocusWidget() const { return inner_ ? inner_ : const_cast<ControlView*>(this); }
  // Whether the user sees a button here (tests look at this).
  bool ShowsButtonFace() const;
  // Where a plain label's caption is painted (empty for none), and the font it
  // is painted in, shrunk to fit the label.
  QRectF CaptionRect(QFont* used = nullptr) const;
  // Where a label's button face is drawn: its box less the part an option's
  // square lies over, so the square hides none of its letters.
  QRectF FaceRect() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void MakeInner();
  void SyncInner();
  bool Interactive() const;
  bool TextKey(QKeyEvent* k);
  void SyncCaretToModel();
  int Px(int twips) const;
  int Twips(double px) const;
  QFont ControlFont() const;

  FormWindow& win_;
  forms::Control& c_;
  QWidget* inner_ = nullptr;
  bool hover_ = false, pressed_ = false, shownBefore_ = false;
  int syncing_ = 0;
};

// Whether a control's view shows a face or box of its own, which a caption
// of the picture behind must not run into; a plain label's box is mostly
// empty room around its text.
bool ShowsFace(QWidget* w);

}  // namespace qtui
