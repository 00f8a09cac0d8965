#pragma once
// The event loop and what the screens ask of the platform beside their forms:
// message boxes, "let pending events run", End, the screen size, keyboard
// layouts. One thread. A Driver runs real or virtual time: the Qt front end
// drives real time (Qt timers, a nested QEventLoop for a modal show); the
// headless driver (headless.h) drives virtual time for tests.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"

namespace forms {

// Message box buttons and answers.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;
inline const std::string vbCrLf = "\r\n";

struct MsgBoxRequest {
  std::string prompt;
  int buttons = vbOKOnly;  // vbOKOnly / vbYesNo ... plus an icon value
  std::string title;
  int ButtonSet() const { return buttons & 7; }
};

// Thrown by End to unwind every handler at once; the front end's event
// dispatch (or the test harness) catches it. Not a std::exception on purpose,
// so no screen's catch-all swallows it.
struct ProgramEnded {};

class Driver {
 public:
  virtual ~Driver() = default;
  // Milliseconds of the driver's monotonic clock.
  virtual int64_t NowMs() = 0;
  // The set of armed timers changed; Runtime::NextDue() tells when to call
  // Runtime::FireDue() next.
  virtual void TimersChanged() {}
  // Runs a nested loop until `form` is no longer shown modally (hidden or
  // unloaded); Runtime::ModalEnded tells the driver that moment.
  virtual void RunModal(Form& form) = 0;
  virtual void ModalEnded(Form& /*form*/) {}
  // Runs what is pending now (due timers, repaints).
  virtual void DoEvents() = 0;
  virtual int MsgBox(const MsgBoxRequest& request) = 0;
  // The program ends now (after this, Runtime::End throws ProgramEnded).
  virtual void EndProgram() = 0;
  // A screen asked for a keyboard layout ("0000041e" Thai, "00000409" US).
  virtual void KeyboardLayoutAsked(const std::string& /*layout*/) {}
};

// The screen the forms are laid out on, in twips (15 twips a pixel at 100%).
struct ScreenInfo {
  int Width = 20490;   // 1366 pixels
  int Height = 11520;  // 768 pixels
  int TwipsPerPixelX = 15;
  int TwipsPerPixelY = 15;
};

struct KeyboardLayoutCall {
  std::string layout;    // "0000041e" Thai, "00000409" US English
  std::string formName;  // form that had the active control, "" when none
  std::string controlName;
  int controlIndex = -1;
};

class Runtime {
 public:
  static Runtime& Get();

  void SetDriver(Driver* driver);  // not owned; nullptr: none (then timers wait)
  Driver* GetDriver() const { return driver_; }
  void AddObserver(Observer* o);
  void RemoveObserver(Observer* o);
  const std::vector<Observer*>& Observers() const { return observers_; }
  void Notify(Object& o, std::string_view what);

  ScreenInfo& Screen() { return screen_; }

  // Timers, for drivers.
  int64_t Now() const;
  // Earliest due time of an armed timer that may fire now, or -1.
  int64_t NextDue() const;
  // Fires, one after the other, every armed timer due at or before `now`:
  // earliest due first, equal due times in the order they were switched on.
  // Returns the number fired.
  int FireDue(int64_t now);
  std::vector<Timer*> ArmedTimers() const;

  // Modal stack (innermost last).
  const std::vector<Form*>& ModalStack() const { return modal_; }
  Form* TopModal() const { return modal_.empty() ? nullptr : modal_.back(); }

  int MsgBox(const MsgBoxRequest& r);
  void DoEvents();
  [[noreturn]] void End();
  bool Ended() const { return ended_; }

  void LoadKeyboardLayout(const std::string& layout);
  std::string KeyboardLayout() const { return layout_; }
  const std::vector<KeyboardLayoutCall>& KeyboardLayoutCalls() const { return layoutCalls_; }

  // The form that has the focus (the topmost shown form), or nullptr.
  Form* ActiveForm() const;

  // Forgets every form instance, timer, modal and record of the run; for
  // tests between cases. Registered factories stay; overrides and the error
  // teller go.
  void Reset();

  // An error that escapes a screen's code is a fault (the front end ends the
  // program), unless the teller names it as a problem of the data the user
  // can put right: then it is told in the message box the teller gives
  // (prompt "" for any other error) and the program goes on.
  using ErrorTeller = std::function<MsgBoxRequest(const std::exception&)>;
  void SetErrorTeller(ErrorTeller teller) { teller_ = std::move(teller); }
  // Runs one event (a click, a key, a timer's tick) as the front end
  // dispatches it. A told error abandons the event: the screens it loaded,
  // half built, are unloaded, the message is shown and this returns. Every
  // other error goes on to the caller.
  void RunEvent(const std::function<void()>& event);

  // What an event stands on, for the teller: a mark the program takes as an
  // event starts (the marker), handed on to every timer that event switches on,
  // so that a timer's tick carries the mark of the user's event that caused it.
  using EventMarker = std::function<uint64_t()>;
  void SetEventMarker(EventMarker marker) { marker_ = std::move(marker); }
  // The mark of the event under way (0 without a marker).
  uint64_t EventMark() const { return mark_; }

 private:
  friend class Form;
  friend class Control;
  friend class Timer;
  friend Form& FormByName(const std::string&);
  friend Form* ExistingForm(const std::string&);
  friend std::vector<Form*> LoadedForms();
  friend void OverrideForm(const std::string&, FormFactory);
  Runtime() = default;
  void ArmChanged();
  void PushModal(Form* f);
  void PopModal(Form* f);
  void FormLoaded(Form* f);
  void FormUnloaded(Form* f);

  Driver* driver_ = nullptr;
  std::vector<Observer*> observers_;
  ScreenInfo screen_;
  std::vector<Timer*> armed_;
  uint64_t seq_ = 0;
  std::vector<Form*> modal_, loaded_;
  std::vector<std::pair<std::string, std::unique_ptr<Form>>> instances_;
  std::vector<std::pair<std::string, FormFactory>> overrides_;
  bool ended_ = false;
  ErrorTeller teller_;
  EventMarker marker_;
  uint64_t mark_ = 0;
  std::string layout_;
  std::vector<KeyboardLayoutCall> layoutCalls_;
};

// What the screens write.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");
void DoEvents();  // lets pending screen events run before the handler goes on
[[noreturn]] void End();
ScreenInfo& Screen();
// Activates a keyboard layout ("0000041e" Thai, "00000409" US); recorded on
// the control that has the focus (its InputLayout) and in the run.
void LoadKeyboardLayout(const std::string& layout);
inline void Unload(Form& f) { f.Unload(); }
inline void Load(Form& f) { f.Load(); }

}  // namespace forms
