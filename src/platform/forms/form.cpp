/*
 * Runs a screen's life cycle: load, show, focus, keyboard, close and unload. Load snapshots the
 * design state before any handler runs, and Unload puts that snapshot back, so a form can be
 * loaded again. Showing and hiding go through the Visible property, whose PropChanged loads the
 * form or ends a modal show. Handlers can hide, unload or refocus the form in the middle of a
 * call, so the flags are tested again after each step that runs them. Runtime holds the shared
 * list of loaded forms and the modal stack.
 */
#include "platform/forms/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/runtime.h"

namespace forms {

Form::Form(std::string name)
    : Object(std::move(name)),
      Caption(this, "Caption"),
      BorderStyle(this, "BorderStyle", vbSizable),
      WindowState(this, "WindowState", vbNormal),
      Picture(this, "Picture"),
      FontName(this, "FontName", "MS Sans Serif"),
      FontSize(this, "FontSize", 8.25),
      FontBold(this, "FontBold", false),
      BackColor(this, "BackColor", vbButtonFace),
      ForeColor(this, "ForeColor", vbButtonText),
      Left(this, "Left", 0),
      Top(this, "Top", 0),
      Width(this, "Width", 4800),
      Height(this, "Height", 3600),
      ShowInTaskbar(this, "ShowInTaskbar", true),
      ControlBox(this, "ControlBox", true),
      MinButton(this, "MinButton", true),
      MaxButton(this, "MaxButton", true),
      KeyPreview(this, "KeyPreview", false),
      Enabled(this, "Enabled", true),
      Tag(this, "Tag"),
      Visible(this, "Visible", false) {}

Form::~Form() {
  // Quietly: observers must not see a form half destroyed.
  Runtime& rt = Runtime::Get();
  rt.PopModal(this);
  rt.loaded_.erase(std::remove(rt.loaded_.begin(), rt.loaded_.end(), this), rt.loaded_.end());
}

void Form::AddControl(Control* c) { controls_.push_back(c); }

void Form::RemoveControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  // Cleared without LostFocus, so that neither pointer outlives the control.
  if (active_ == c) active_ = nullptr;
  if (pendingFocus_ == c) pendingFocus_ = nullptr;
}

Control* Form::ControlNamed(const std::string& name, int index) const {
  for (Control* c : controls_)
    if (c->Name() == name && c->Index() == index) return c;
  return nullptr;
}

Timer& Form::TimerNamed(const std::string& name) {
  // Only a timer outside a control array (negative index) matches; the kind test makes the
  // static_cast valid.
  for (Control* c : controls_)
    if (c->kind() == Kind::Timer && c->Name() == name && c->Index() < 0) return *static_cast<Timer*>(c);
  throw std::logic_error(Name() + " has no timer " + name);
}

void Form::SetActive(Control* c) {
  if (c == active_) return;
  Control* old = active_;
  // Set before the handlers run, so they see the new focus. If the LostFocus of A calls
  // SetActive(C) during a move to B, the inner call completes the move to C and the outer one
  // stops.
  active_ = c;
  if (old && old->onLostFocus) old->onLostFocus();
  if (active_ != c) return;  // the LostFocus handler moved the focus itself
  Notify("Focus");
  if (c && c->onGotFocus) c->onGotFocus();
}

void Form::FocusNext() {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (c->Focusable() && c->TabStop.get() && c->EffectivelyVisible() && c->EffectivelyEnabled()) order.push_back(c);
  if (order.empty()) return;
  // Stable, so controls with equal tab indexes keep their declaration order.
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->TabIndex.get() < b->TabIndex.get(); });
  auto it = std::find(order.begin(), order.end(), active_);
  Control* next = nullptr;
  if (it == order.end()) {
    // From a control outside the order, the next one by tab index.
    int from = active_ ? active_->TabIndex.get() : -1;
    // With indexes 1 and 5 in the order, leaving a control with index 3 goes to 5, and leaving one
    // with index 7 wraps to 1.
    for (Control* c : order)
      if (c->TabIndex.get() > from) {
        next = c;
        break;
      }
    if (!next) next = order.front();
  } else {
    ++it;
    next = it == order.end() ? order.front() : *it;
  }
  SetActive(next);
}

void Form::RemoveCloseCommand() {
  if (closeRemoved_) return;
  closeRemoved_ = true;
  Notify("CloseBox");
}

void Form::SaveDesign() {
  Object::SaveDesign();
  for (Control* c : controls_) c->SaveDesign();
  designSaved_ = true;
}

void Form::RestoreDesign() {
  Object::RestoreDesign();
  for (Control* c : controls_) c->RestoreDesign();
  closeRemoved_ = false;
}

void Form::BeforeChange(PropBase&) {
  // An unloaded form loads before the write, so Form_Load cannot overwrite the new value. Writes
  // before the design is saved, or during Unload, do not load it.
  if (!loaded_ && designSaved_ && !unloading_) Load();
}

void Form::PropChanged(PropBase& p) {
  Object::PropChanged(p);
  if (&p != &Visible) return;
  Runtime& rt = Runtime::Get();
  if (Visible.get()) {
    if (!loaded_) Load();
    Notify("Shown");
  } else {
    if (modal_) {
      // Cleared before the driver is told, so the form no longer counts as modal when ModalEnded
      // runs.
      modal_ = false;
      rt.PopModal(this);
      if (rt.GetDriver()) rt.GetDriver()->ModalEnded(*this);
    }
    Notify("Hidden");
  }
}

void Form::Load() {
  if (loaded_) return;
  if (!designSaved_) SaveDesign();
  // Set before Form_Load, so that a nested Load or a property write in the handler does not load
  // again.
  loaded_ = true;
  Runtime::Get().FormLoaded(this);
  // Walks a copy, since a control added or removed on the way would invalidate iterators into
  // controls_.
  for (Control* c : std::vector<Control*>(controls_)) c->FormLoading();
  Form_Load();
}

void Form::Show(int modal) {
  Load();
  if (!loaded_) return;  // unloaded itself while loading
  Runtime& rt = Runtime::Get();
  // A modal form is modal from its first appearance on: the front end maps
  // its window once, already modal.
  const bool modalShow = modal == vbModal && !modal_;
  if (modalShow && !rt.GetDriver()) throw std::logic_error("modal show of " + Name() + " without an event loop");
  if (modalShow) {
    modal_ = true;
    rt.PushModal(this);
  }
  // Takes the form off the modal stack on an early return or an exception. After a normal hide
  // modal_ is already false and this does nothing.
  struct Guard {
    Form* f;
    bool armed;
    ~Guard() {
      if (armed && f->modal_) {
        f->modal_ = false;
        Runtime::Get().PopModal(f);
      }
    }
  } guard{this, modalShow};
  if (!Visible.get()) {
    Visible = true;
    if (!loaded_) return;
    // A shown form gives the focus to the control its code asked for while
    // loading. (Where the focus goes otherwise is the front end's to report.)
    Control* want = pendingFocus_;
    pendingFocus_ = nullptr;
    if (want && want->Focusable() && want->EffectivelyVisible() && want->EffectivelyEnabled()) SetActive(want);
  }
  if (!loaded_) return;
  Form_Activate();
  // Not when already shown modally further out, nor once closed again.
  if (!modalShow || !loaded_ || !Visible.get() || !modal_) return;
  rt.GetDriver()->RunModal(*this);
}

void Form::Hide() { Visible = false; }

void Form::Unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  // Clears unloading_ on each way out, a cancel or an exception included.
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{unloading_};
  int cancel = 0;
  Form_QueryUnload(cancel, 1);
  if (cancel) return;
  Form_Unload(cancel);
  if (cancel) return;
  for (Control* c : controls_)
    if (c->kind() == Kind::Timer) c->Enabled = false;
  if (Visible.get()) Visible = false;  // ends a modal show
  // From here on the form counts as unloaded, but unloading_ still keeps BeforeChange from loading
  // it while the design is restored.
  loaded_ = false;
  active_ = nullptr;
  pendingFocus_ = nullptr;
  RestoreDesign();
  Runtime::Get().FormUnloaded(this);
}

// A negative top, width or height leaves that value alone: Move(100, -1, 5000) sets Left and Width
// only. Left is set even when negative.
void Form::Move(int left, int top, int width, int height) {
  Left = left;
  if (top >= 0) Top = top;
  if (width >= 0) Width = width;
  if (height >= 0) Height = height;
}

void Form::ZOrder(int position) { SetAttr("ZOrder", std::to_string(position)); }

void Form::SetFocus() {}

void Form::RequestClose() {
  if (!loaded_ || closeRemoved_ || !ControlBox.get()) return;
  Form* top = Runtime::Get().TopModal();
  // While a modal form is up, only the topmost one can be closed by the user.
  if (top && top != this) return;
  int cancel = 0;
  Form_QueryUnload(cancel, 0);
  if (cancel) return;
  Unload();
}

namespace {
Control* FirstReachable(const std::vector<Control*>& list) {
  for (Control* c : list)
    if (c && c->Reachable() && c->Enabled.get()) return c;
  return nullptr;
}
}  // namespace

bool Form::DefaultReachable() const { return FirstReachable(DefaultControls) != nullptr; }

bool Form::PressKey(int code) {
  if (!loaded_) return false;
  Form* top = Runtime::Get().TopModal();
  if (top && top != this) return false;
  if (code == vbKeyReturn) {
    Control* c = FirstReachable(DefaultControls);
    if (c) c->Click();
    return c != nullptr;
  }
  if (code != vbKeyEscape) return false;
  if (Control* c = FirstReachable(CancelControls)) {
    c->Click();
    return true;
  }
  // The same tests as in RequestClose, made here so that Escape reports false when the window has
  // no close to offer. Once past them the key counts as used, even if a handler cancels the close.
  if (closeRemoved_ || !ControlBox.get()) return false;
  RequestClose();
  return true;
}

}  // namespace forms
