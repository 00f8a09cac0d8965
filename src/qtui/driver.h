#pragma once
// Drives the forms model from Qt: real time on Qt timers, nested Qt event
// loops for modal shows, Thai message boxes, and one real window per shown
// form kept in step with the model through its observer.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"

class QEventLoop;

namespace qtui {

class FormWindow;

class QtDriver : public QObject, public forms::Driver, public forms::Observer {
  Q_OBJECT
 public:
  explicit QtDriver(QObject* parent = nullptr);
  ~QtDriver() override;

  // Makes this the runtime's driver and observer and tells the runtime the
  // screen's size. Uninstall (also on destruction) gives both back.
  void Install();
  void Uninstall();

  // Pixels per twip before a form's own fit: 1/15 on a screen of at least
  // 1366 x 768, less on a smaller one so that the screens fit as designed.
  double GlobalZoom() const { return zoom_ / 15.0; }
  void SetGlobalScale(double scale) { zoom_ = scale; }

  // forms::Driver
  int64_t NowMs() override;
  void TimersChanged() override;
  void RunModal(forms::Form& form) override;
  void ModalEnded(forms::Form& form) override;
  void DoEvents() override;
  int MsgBox(const forms::MsgBoxRequest& request) override;
  void EndProgram() override;
  void KeyboardLayoutAsked(const std::string& layout) override;

  // forms::Observer
  void Changed(forms::Object& obj, std::string_view what) override;

  // The window of a form, made (hidden) when it has none yet.
  FormWindow& WindowFor(forms::Form& form);
  FormWindow* ExistingWindow(const forms::Form& form) const;

  // Runs model code on behalf of a Qt event. The program's end unwinds to
  // here; a click on something the user cannot reach is ignored; any other
  // error is shown in Thai and ends the program cleanly.
  void Guard(const std::function<void()>& f);
  // Shows an error that escaped the program's code and ends the program.
  void Fail(const std::string& detail, const std::string& explanation = "");

  bool Ending() const { return ending_; }
  // The application's own event loop runs (the program ends it at the end).
  void SetMainLoopRunning(bool running) { mainLoop_ = running; }
  int ExitCode() const { return exitCode_; }
  // Message boxes are answered by this instead of a dialog (tests).
  void SetMsgBoxHook(std::function<int(const forms::MsgBoxRequest&)> hook) { msgBoxHook_ = std::move(hook); }
  // Tells the user, in Thai, the cause of an escaped error and what to do ("" when
  // it knows none); shown above the error's own detail.
  void SetErrorExplainer(std::function<std::string(const std::exception&)> explain) { explain_ = std::move(explain); }

 private:
  void Reschedule();
  void OnTimer();
  void CheckLastForm();

  QElapsedTimer clock_;
  QTimer timer_;
  double zoom_ = 1.0;
  bool installed_ = false, ending_ = false, mainLoop_ = false;
  int exitCode_ = 0;
  int firing_ = 0;
  std::map<const forms::Form*, FormWindow*> windows_;
  // Windows of unloaded forms waiting for deleteLater; deleted with the
  // driver at the latest, as their forms may go with it.
  std::vector<QPointer<FormWindow>> dying_;
  std::map<const forms::Form*, QEventLoop*> loops_;
  std::function<int(const forms::MsgBoxRequest&)> msgBoxHook_;
  std::function<std::string(const std::exception&)> explain_;
};

}  // namespace qtui
