#pragma once
// A form of the model as a real window: its controls at their twip positions,
// scaled as a whole, kept in step with the model's properties.
#include <QAbstractScrollArea>
#include <QWidget>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/forms/form.h"

namespace qtui {

class QtDriver;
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

// The flex grid: column widths (0 hides a column), row heights, cell colours
// and pictures, merged equal cells in the columns marked for merging.
class GridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  GridView(FormWindow& win, forms::FlexGrid& g, QWidget* parent);
  void SyncFromModel();
  // The cell under a point of the viewport; false outside the cells.
  bool CellAt(QPoint p, int& row, int& col) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int DesignColPx(int col) const;
  // As shown: the design width, narrowed a little when the columns fit
  // the grid's design width but not the room its frame leaves.
  int ColPx(int col) const;
  int RowPx(int row) const;
  // Width of the columns up to the last one that shows something.
  int UsedDesignWidth() const;
  // First scrolling row in view.
  int TopScrollRow() const;
  // (row, y) of the rows in view: fixed rows first, then from TopRow.
  std::vector<std::pair<int, int>> VisibleRowList() const;
  void UpdateBars();

  FormWindow& win_;
  forms::FlexGrid& g_;
  int syncing_ = 0;
  int top_ = -1, lastModelTop_ = -1;
  double colScale_ = 1.0;
};

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  // Enter or Escape that no control took: the screen's default or cancel button.
  void FormKey(int code);
  FormWindow(QtDriver& driver, forms::Form& form);
  ~FormWindow() override;

  forms::Form& form() const { return form_; }
  QtDriver& driver() const { return driver_; }
  // Pixels per twip for this window.
  double Zoom() const { return zoom_; }
  QWidget* Canvas() const { return canvas_; }

  void SyncForm();
  void SyncControl(forms::Control& c, std::string_view what);
  void SyncAll();
  // Gives the Qt focus to the model's active control.
  void SyncFocus();
  void ShowForm();
  ControlView* ViewOf(const forms::Object* c) const;
  // The design size of the client area in twips.
  QSize ClientTwips() const;
  // Renders the whole window content (for screenshots and tests).
  QImage Grab();
  bool InSync() const { return syncing_ > 0; }
  // Brings the controls changed since the last time in line (changes are
  // gathered and applied once the event loop runs; this applies them now).
  void Flush();
  // The form was unloaded: the window no longer follows it.
  void Detach() { detached_ = true; pending_.clear(); }
  bool Detached() const { return detached_; }
  // True while the window makes its controls' views.
  bool Building() const { return building_; }

 protected:
  void setVisible(bool visible) override;
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void BuildControls();
  void ApplyZOrder(forms::Control& c, ControlView& v);
  void ApplyFlags();
  void Layout();

  QtDriver& driver_;
  forms::Form& form_;
  QWidget* canvas_;
  std::unordered_map<const forms::Object*, ControlView*> views_;
  double zoom_ = 1.0 / 15.0;
  int syncing_ = 0;
  Qt::WindowFlags flags_;
  bool Framed() const;
  std::vector<forms::Control*> pending_;
  bool flushQueued_ = false;
  bool detached_ = false, building_ = false;
  // The native window last hidden, while the window manager may still hold it.
  uintptr_t hiddenId_ = 0;
  int64_t hiddenAt_ = 0;
};

}  // namespace qtui
