#include "qtui/driver.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "qtui/formwindow.h"
#include "qtui/keyboard_layout.h"
#include "qtui/msgbox.h"
#include "qtui/withdrawal.h"

namespace qtui {

QtDriver::QtDriver(QObject* parent) : QObject(parent) {
  clock_.start();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { OnTimer(); });
}

QtDriver::~QtDriver() {
  Uninstall();
  for (auto& [f, w] : windows_) delete w;
  windows_.clear();
  for (auto& w : dying_) delete w.data();
  dying_.clear();
}

void QtDriver::Install() {
  if (installed_) return;
  installed_ = true;
  // The screens are designed for 1366 x 768; another screen shows them
  // smaller or larger as a whole, so the menus fill it as designed.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    zoom_ = std::clamp(std::min(g.width() / 1366.0, g.height() / 768.0), 0.4, 2.0);
    forms::ScreenInfo& si = forms::Runtime::Get().Screen();
    si.TwipsPerPixelX = 15;
    si.TwipsPerPixelY = 15;
    si.Width = static_cast<int>(g.width() * 15 / zoom_);
    si.Height = static_cast<int>(g.height() * 15 / zoom_);
  }
  WatchWindowManager();
  forms::Runtime::Get().SetDriver(this);
  forms::Runtime::Get().AddObserver(this);
  Reschedule();
}

void QtDriver::Uninstall() {
  if (!installed_) return;
  installed_ = false;
  auto& rt = forms::Runtime::Get();
  rt.RemoveObserver(this);
  if (rt.GetDriver() == this) rt.SetDriver(nullptr);
  timer_.stop();
}

int64_t QtDriver::NowMs() { return clock_.elapsed(); }

void QtDriver::TimersChanged() { Reschedule(); }

void QtDriver::Reschedule() {
  if (!installed_ || ending_) {
    timer_.stop();
    return;
  }
  const int64_t due = forms::Runtime::Get().NextDue();
  if (due < 0) {
    timer_.stop();
    return;
  }
  const int64_t wait = std::max<int64_t>(0, due - NowMs());
  timer_.start(static_cast<int>(std::min<int64_t>(wait, 24LL * 3600 * 1000)));
}

void QtDriver::OnTimer() {
  ++firing_;
  Guard([&] { forms::Runtime::Get().FireDue(NowMs()); });
  --firing_;
  Reschedule();
}

void QtDriver::RunModal(forms::Form& form) {
  if (ending_) throw forms::ProgramEnded{};
  FormWindow& w = WindowFor(form);
  if (!w.isModal()) {
    // Shown plainly before: modality takes effect on the next show, which
    // waits for the window manager to let go of the window.
    const bool vis = w.isVisible();
    if (vis) w.hide();
    w.setWindowModality(Qt::ApplicationModal);
    if (vis || form.Visible.get()) w.ShowForm();
  }
  QEventLoop loop;
  loops_[&form] = &loop;
  // The form may already have closed while it was being shown.
  if (form.ShownModally() && form.Loaded() && form.Visible.get()) loop.exec();
  loops_.erase(&form);
  if (ending_) throw forms::ProgramEnded{};
}

void QtDriver::ModalEnded(forms::Form& form) {
  auto it = loops_.find(&form);
  if (it != loops_.end()) it->second->quit();
  // Hide before dropping the modality: Qt keeps a visible window that stops
  // being modal in its list of modal windows, and every other window stays
  // deaf. The "Hidden" notice that follows finds the window already hidden.
  if (FormWindow* w = ExistingWindow(form)) {
    w->hide();
    w->setWindowModality(Qt::NonModal);
  }
}

void QtDriver::DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  forms::Runtime::Get().FireDue(NowMs());
  Reschedule();
}

int QtDriver::MsgBox(const forms::MsgBoxRequest& request) {
  if (msgBoxHook_) return msgBoxHook_(request);
  QWidget* parent = nullptr;
  if (forms::Form* top = forms::Runtime::Get().ActiveForm())
    if (FormWindow* w = ExistingWindow(*top)) parent = w->isVisible() ? w : nullptr;
  return ShowMessageBox(request, parent);
}

void QtDriver::EndProgram() {
  if (ending_) return;
  ending_ = true;
  timer_.stop();
  for (auto& [loopForm, loop] : loops_) loop->quit();
  for (auto& [f, w] : windows_) w->hide();
  // Only the application's loop is told to end: exit() would also refuse
  // every later loop of this thread.
  if (mainLoop_) QCoreApplication::exit(exitCode_);
}

// Without a Thai or US group (or off X11) the field's input hint stays the only help.
void QtDriver::KeyboardLayoutAsked(const std::string& layout) { SwitchKeyboardLayout(layout); }

void QtDriver::Fail(const std::string& detail, const std::string& explanation) {
  if (ending_) return;
  exitCode_ = 1;
  const std::string prompt = "โปรแกรมพบข้อผิดพลาดและจะปิดตัวลง\n\n" +
                             (explanation.empty() ? std::string() : explanation + "\n\n") + "รายละเอียด: " + detail;
  if (msgBoxHook_) {
    msgBoxHook_(forms::MsgBoxRequest{prompt, forms::vbOKOnly | forms::vbCritical, "เกิดข้อผิดพลาด"});
  } else {
    ShowMessageBox(forms::MsgBoxRequest{prompt, forms::vbOKOnly | forms::vbCritical, "เกิดข้อผิดพลาด"});
  }
  EndProgram();
}

void QtDriver::Guard(const std::function<void()>& f) {
  if (ending_) return;
  try {
    forms::Runtime::Get().RunEvent(f);  // a data problem is told there and goes no further
  } catch (const forms::ProgramEnded&) {
    EndProgram();  // already under way; unwinding stops here
  } catch (const forms::Unreachable&) {
    // A click on something the model says the user cannot reach: nothing.
  } catch (const std::exception& e) {
    std::string explanation;
    if (explain_) {
      try {
        explanation = explain_(e);
      } catch (...) {}
    }
    Fail(e.what(), explanation);
  } catch (...) {
    Fail("unknown error");
  }
}

FormWindow* QtDriver::ExistingWindow(const forms::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

FormWindow& QtDriver::WindowFor(forms::Form& form) {
  if (FormWindow* w = ExistingWindow(form)) return *w;
  auto* w = new FormWindow(*this, form);
  windows_[&form] = w;
  return *w;
}

void QtDriver::CheckLastForm() {
  if (ending_ || !installed_ || !mainLoop_) return;
  // As on the platform, the program ends when its last form is unloaded.
  if (forms::LoadedForms().empty() && loops_.empty()) {
    ending_ = true;
    timer_.stop();
    if (mainLoop_) QCoreApplication::exit(exitCode_);
  }
}

void QtDriver::Changed(forms::Object& obj, std::string_view what) {
  if (ending_) return;
  if (auto* form = dynamic_cast<forms::Form*>(&obj)) {
    if (what == "Shown") {
      FormWindow& w = WindowFor(*form);
      // A dialog stays above the screen it was opened from.
      FormWindow* owner = nullptr;
      for (forms::Form* other : forms::LoadedForms())
        if (other != form && other->Visible.get())
          if (FormWindow* ow = ExistingWindow(*other); ow && ow->isVisible()) owner = ow;
      // A modal form is on the modal stack before it is shown.
      const auto& stack = forms::Runtime::Get().ModalStack();
      for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it != form) {
          if (FormWindow* tw = ExistingWindow(**it); tw && tw->isVisible()) owner = tw;
          break;
        }
      if (owner && owner != &w) {
        w.winId();
        owner->winId();
        if (w.windowHandle() && owner->windowHandle()) w.windowHandle()->setTransientParent(owner->windowHandle());
      }
      w.ShowForm();
      // A screen shown from a timer while a message box is up stays under it.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->raise();
      // Debugging aid: MORVANTIDE_SHOTS=<folder> saves each shown screen.
      static const QString shots = qEnvironmentVariable("MORVANTIDE_SHOTS");
      if (!shots.isEmpty()) {
        QPointer<FormWindow> pw(&w);
        QTimer::singleShot(1500, this, [pw] {
          if (pw && pw->isVisible()) pw->Grab().save(shots + "/" + pw->objectName() + ".png");
        });
      }
    } else if (what == "Hidden") {
      if (FormWindow* w = ExistingWindow(*form)) w->hide();
    } else if (what == "Unloaded") {
      auto it = windows_.find(form);
      if (it != windows_.end()) {
        FormWindow* w = it->second;
        windows_.erase(it);
        w->Detach();
        w->hide();
        w->deleteLater();  // may be inside one of its own event handlers
        dying_.erase(std::remove_if(dying_.begin(), dying_.end(), [](auto& p) { return p.isNull(); }), dying_.end());
        dying_.emplace_back(w);
      }
      QTimer::singleShot(0, this, [this] { CheckLastForm(); });
    } else if (what == "Focus") {
      if (FormWindow* w = ExistingWindow(*form)) w->SyncFocus();
    } else if (what == "ZOrder") {
      if (FormWindow* w = ExistingWindow(*form); w && form->Attr("ZOrder") != "1") w->raise();
    } else if (what == "Loaded" || what == "Visible") {
      // Shown follows when the form is shown.
    } else if (FormWindow* w = ExistingWindow(*form)) {
      w->SyncForm();
    }
    return;
  }
  if (auto* c = dynamic_cast<forms::Control*>(&obj)) {
    if (FormWindow* w = ExistingWindow(c->Parent())) w->SyncControl(*c, what);
  }
}

}  // namespace qtui
