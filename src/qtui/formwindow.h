#pragma once
// A form of the model as a real window: its controls at their twip positions,
// scaled as a whole, kept in step with the model's properties.
#include <QWidget>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/forms/form.h"
#include "qtui/controlview.h"
#include "qtui/gridview.h"

namespace qtui {

class QtDriver;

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
  void Detach() {
    detached_ = true;
    pending_.clear();
  }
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
