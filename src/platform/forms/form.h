#pragma once
// A screen: a Form subclass with its controls as members, its handlers as
// member functions named after control and event, wired in its constructor.
//
//   // frmErrorNoMoney.h
//   class frmErrorNoMoney : public forms::Form {
//    public:
//     frmErrorNoMoney();
//     forms::Image imgOK{this, "imgOK"};
//     forms::Timer tmr01{this, "tmr01"};
//     void Form_Load() override;
//     void imgOK_Click();
//   };
//   MT_SCREEN(frmErrorNoMoney)      // declares frmErrorNoMoney(): the default instance
//
//   // frmErrorNoMoney.cpp
//   MT_SCREEN_INSTANCE(frmErrorNoMoney)
//
// Other code reaches the one instance of the run by the screen's name:
//   frmErrorNoMoney().Show(forms::vbModal);
// (the accessor function shares the class's name, so outside the class the
// type is written `class frmErrorNoMoney`, or reached with auto&). A screen of
// another subsystem is reached by name:
//   forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true;
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/object.h"
#include "platform/forms/picture.h"

namespace forms {

inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// Border styles.
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedDialog = 3;
inline constexpr int vbFixedToolWindow = 4;
inline constexpr int vbSizableToolWindow = 5;
// Window states.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

class Form : public Object {
 public:
  explicit Form(std::string name);
  ~Form() override;

  Prop<std::string> Caption;
  Prop<int> BorderStyle, WindowState;
  Prop<forms::Picture> Picture;
  Prop<std::string> FontName;
  Prop<double> FontSize;
  Prop<bool> FontBold;
  Prop<Color> BackColor, ForeColor;
  Prop<int> Left, Top, Width, Height;  // twips
  Prop<bool> ShowInTaskbar, ControlBox, MinButton, MaxButton, KeyPreview;
  Prop<bool> Enabled;
  Prop<std::string> Tag;
  // True while shown; setting it shows (modeless) or hides the form.
  Prop<bool> Visible;

  bool Loaded() const { return loaded_; }
  bool ShownModally() const { return modal_; }
  // The Close command was taken off the window (the user cannot close it
  // from the title bar or with Alt+F4).
  bool CloseCommandRemoved() const { return closeRemoved_; }
  void RemoveCloseCommand();

  // Loads the form (runs Form_Load) unless it is loaded.
  void Load();
  // Loads if needed and shows; a form that becomes visible gives the focus to
  // the control SetFocus asked for while it loaded. vbModal runs a nested event loop and returns
  // once the form is hidden or unloaded; the timers of other forms keep firing.
  void Show(int modal = vbModeless);
  void Hide();
  // Runs Form_Unload (which may cancel), switches the form's timers off,
  // ends a modal show and puts every control back to its design state. The
  // form's own working members (plain member variables) keep their values,
  // as the platform keeps a form's module variables until the form object is
  // released; screens reset them in Form_Load.
  void Unload();
  void Move(int left, int top = -1, int width = -1, int height = -1);
  void Refresh() {}
  void ZOrder(int position = 0);
  void SetFocus();

  // Where the focus is; nullptr when none of the form's controls has it.
  Control* ActiveControl() const { return active_; }
  // Moves the focus to `c` (nullptr: nowhere): LostFocus of the old control,
  // then GotFocus of the new one.
  void SetActive(Control* c);
  // Moves the focus to the next focusable control in tab order, as the Tab
  // key does (skipping hidden, disabled and locked-frame controls; wraps).
  void FocusNext();
  // Controls in declaration order (array elements by index).
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* ControlNamed(const std::string& name, int index = -1) const;
  // A timer addressed by name from another screen; an unknown name is a
  // programming error (std::logic_error).
  Timer& TimerNamed(const std::string& name);

  // The user closes the window from its title bar: refused when the Close
  // command was removed; otherwise an Unload.
  void RequestClose();

  // Enter and Escape that no control took, as a dialog's keyboard answers them:
  // Enter clicks the first of the default controls the user can reach, Escape
  // the first reachable cancel control, or, with none, closes the window as its
  // close box does. Returns whether the key did anything.
  bool PressKey(int code);
  // The buttons Enter and Escape stand for, innermost first (set in the design).
  std::vector<Control*> DefaultControls, CancelControls;
  bool DefaultReachable() const;

  // Hooks, overridden by screens.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
  virtual void Form_Unload(int& /*Cancel*/) {}

  void SaveDesign() override;
  void RestoreDesign() override;
  void BeforeChange(PropBase& p) override;
  void PropChanged(PropBase& p) override;
  bool DesignSaved() const { return designSaved_; }

 private:
  friend class Control;
  friend class Runtime;
  void AddControl(Control* c);
  void RemoveControl(Control* c);
  std::vector<Control*> controls_;
  Control* active_ = nullptr;
  Control* pendingFocus_ = nullptr;  // asked for before the form was shown
  bool loaded_ = false, modal_ = false, designSaved_ = false;
  bool closeRemoved_ = false, unloading_ = false;
};

// Screens register a factory under their name so they can be reached by name.
using FormFactory = std::function<std::unique_ptr<Form>()>;
void RegisterForm(const std::string& name, FormFactory factory);
// A test puts its own form behind a name (until the run is reset).
void OverrideForm(const std::string& name, FormFactory factory);
// The run's instance of a screen, made on first use. Every screen is linked
// into the program: a name with none is a programming error (std::logic_error).
Form& FormByName(const std::string& name);
// The instance of a screen if one exists (loaded or not), else nullptr.
Form* ExistingForm(const std::string& name);
// The names of every screen linked into the program, sorted.
std::vector<std::string> RegisteredForms();
// The loaded forms, in the order they were loaded.
std::vector<Form*> LoadedForms();

// Typed default instance; used by MT_SCREEN_INSTANCE.
template <class T>
T& DefaultInstance(const std::string& name) {
  Form& f = FormByName(name);
  T* t = dynamic_cast<T*>(&f);
  if (!t) throw std::logic_error("screen " + name + " is taken by another form");
  return *t;
}

struct FormRegistrar {
  FormRegistrar(const std::string& name, FormFactory factory) { RegisterForm(name, std::move(factory)); }
};

}  // namespace forms

#define MT_SCREEN(Name) class Name& Name();

#define MT_SCREEN_INSTANCE(Name)                                                                                     \
  class Name& Name() {                                                                                               \
    return ::forms::DefaultInstance<class Name>(#Name);                                                              \
  }                                                                                                                  \
  namespace {                                                                                                        \
  const ::forms::FormRegistrar mt_registrar_##Name(#Name,                                                            \
                                                   [] { return std::unique_ptr<::forms::Form>(new class Name()); }); \
  }
