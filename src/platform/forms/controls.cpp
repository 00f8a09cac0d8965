/*
 * Runs the headless controls: UTF-8 text helpers, the base behaviour of a control, and the text
 * box, buttons, scroll bar and timer built on it. A user action first checks that the control can
 * be reached, then usually takes the focus and writes a property. PropChanged then updates
 * dependent state and calls the screen's handler, so a write from code takes the same path.
 * Controls, containers and the form refer to each other by raw pointers, so construction,
 * re-parenting and destruction must keep both sides in step. Timers also stand in a list of armed
 * timers that the Runtime owns.
 */
#include "platform/forms/controls.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace forms {

// ---- text helpers -------------------------------------------------------

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx, so the top two bits alone
// tell them from a first byte.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of character `n` (or s.size()).
size_t ByteOfChar(const std::string& s, size_t n) {
  // Each round steps over one first byte and its continuation bytes. For "กa" (3 bytes and 1), n =
  // 1 gives 3, and n = 5 stops at the end, 4.
  size_t i = 0, count = 0;
  while (i < s.size() && count < n) {
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    ++count;
  }
  return i;
}
}  // namespace

// Counts code points, not what the eye sees as one letter: "ที่" is 3 characters (consonant,
// vowel, tone mark) in 9 bytes.
size_t CharCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string CharLeft(const std::string& s, size_t n) { return s.substr(0, ByteOfChar(s, n)); }

// A start beyond the text gives "", because ByteOfChar stops at s.size(), a position substr still
// accepts.
std::string CharMid(const std::string& s, size_t start, size_t n) {
  size_t b = ByteOfChar(s, start);
  if (n == std::string::npos) return s.substr(b);
  size_t e = b + ByteOfChar(s.substr(b), n);
  return s.substr(b, e - b);
}

std::string CodePointText(int cp) {
  std::string out;
  auto u = static_cast<unsigned>(cp);
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    // Three bytes carry 4 + 6 + 6 bits. U+0E01 gives E0, then 0x80 | 0x38 = B8, then 0x80 | 0x01 =
    // 81.
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}

namespace {
// The reverse of CodePointText: the first byte gives the top bits and the number of bytes to
// follow, each adding six bits. E0 B8 81 goes 0, 0x38, 0xE01. A sequence cut off by the end of the
// text yields what was read so far.
std::vector<int> CodePoints(const std::string& s) {
  std::vector<int> out;
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int cp = c, extra = 0;
    if (c >= 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    }
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out.push_back(cp);
  }
  return out;
}
}  // namespace

// ---- Control ------------------------------------------------------------

Control::Control(Form* form, const char* name, Kind kind, int index)
    : Object(name),
      Left(this, "Left", 0),
      Top(this, "Top", 0),
      Width(this, "Width", 1215),
      Height(this, "Height", 375),
      Visible(this, "Visible", true),
      Enabled(this, "Enabled", kind != Kind::Timer),
      Tag(this, "Tag"),
      ToolTipText(this, "ToolTipText"),
      FontName(this, "FontName", "MS Sans Serif"),
      FontSize(this, "FontSize", 8.25),
      FontBold(this, "FontBold", false),
      BackColor(this, "BackColor",
                kind == Kind::TextBox || kind == Kind::ComboBox || kind == Kind::ListBox || kind == Kind::FlexGrid
                    ? vbWindowBackground
                    : vbButtonFace),
      ForeColor(this, "ForeColor",
                kind == Kind::TextBox || kind == Kind::ComboBox || kind == Kind::ListBox || kind == Kind::FlexGrid
                    ? vbWindowText
                    : vbButtonText),
      MousePointer(this, "MousePointer", 0),
      TabIndex(this, "TabIndex", form ? static_cast<int>(form->Controls().size()) : 0),
      TabStop(this, "TabStop", true),
      InputLayout(this, "InputLayout"),
      form_(form),
      kind_(kind),
      index_(index) {
  // TabIndex was taken from the size of the form's list above, before this control is registered,
  // so tab order starts out as declaration order.
  if (form_) form_->AddControl(this);
}

// The container's list and the form both know this control by address, so it has to leave both
// before its memory goes.
Control::~Control() {
  if (container_) {
    auto& ch = container_->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
  }
  if (form_) form_->RemoveControl(this);
}

// Children that live on must forget this container, or their own destructors would reach into its
// freed list.
Container::~Container() {
  for (Control* c : children_) c->container_ = nullptr;
}

// A control stands in one children list at a time, so it leaves the old list before joining the
// new one. Setting the same container again neither reorders nor notifies.
void Control::SetContainer(Container& c) {
  if (container_ == &c) return;
  if (container_) {
    auto& ch = container_->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
  }
  container_ = &c;
  c.children_.push_back(this);
  Notify("Container");
}

// Left is written even when negative, while a negative top, width or height means "leave it".
// Move(-100) therefore shifts only Left.
void Control::Move(int left, int top, int width, int height) {
  Left = left;
  if (top >= 0) Top = top;
  if (width >= 0) Width = width;
  if (height >= 0) Height = height;
}

void Control::ZOrder(int position) {
  SetAttr("ZOrder", std::to_string(position));
  Notify("ZOrder");
}

bool Control::HasFocus() const { return form_ && form_->ActiveControl() == this; }

void Control::SetFocus() {
  if (!Focusable() || !form_ || !form_->Loaded()) return;
  // This test has to come before EffectivelyVisible, which is false for every control on a hidden
  // form and would drop the request instead of keeping it for later.
  if (!form_->Visible.get()) {
    form_->pendingFocus_ = this;  // takes effect when the form is shown
    return;
  }
  if (!EffectivelyVisible() || !EffectivelyEnabled()) return;
  form_->SetActive(this);
}

// Climbs the chain of containers and ends at the form, so one hidden ancestor hides the control. A
// control with neither container nor form counts as hidden.
bool Control::EffectivelyVisible() const {
  if (!Visible.get()) return false;
  if (container_) return container_->EffectivelyVisible();
  return form_ && form_->Visible.get();
}

bool Control::EffectivelyEnabled() const {
  if (!Enabled.get()) return false;
  if (container_) return container_->EffectivelyEnabled();
  return form_ && form_->Enabled.get();
}

bool Control::Reachable() const {
  if (!form_ || !form_->Loaded()) return false;
  if (!EffectivelyVisible() || !EffectivelyEnabled()) return false;
  // With a modal form open, only controls on the topmost one can be reached; with none open, any
  // form will do.
  Form* top = Runtime::Get().TopModal();
  return top == nullptr || top == form_;
}

void Control::RequireReachable(const char* action) const {
  if (Reachable()) return;
  std::string what = (form_ ? form_->Name() : std::string("?")) + "." + Name();
  if (index_ >= 0) what += "(" + std::to_string(index_) + ")";
  // The reasons are tested in the same order as in Reachable, so the message names the first
  // condition that failed. The last one remains when all the others hold.
  std::string why = !form_ || !form_->Loaded() ? "its form is not loaded"
                    : !EffectivelyVisible()    ? "it is not visible"
                    : !EffectivelyEnabled()    ? "it is disabled"
                                               : "another screen is shown modally on top";
  throw Unreachable(std::string(action) + " on " + what + ": " + why);
}

void Control::Click() {
  RequireReachable("Click");
  if (Focusable()) form_->SetActive(this);
  if (onClick) onClick();
}

// Only an index of -1 gives the bare name; element 0 of an array still gets its "(0)".
std::string SquareKey(const Control& label) {
  return label.Name() + (label.Index() >= 0 ? "(" + std::to_string(label.Index()) + ")" : "");
}

void AnswerAs(Control& square, Control& label) {
  square.SetAttr("AnswersAs", SquareKey(label));
  // Replaces any click handler the square had. The label is held by reference, so it must still
  // exist whenever the square is clicked.
  square.onClick = [&label] {
    // Checking first makes a click on the square do nothing while the label is hidden or disabled;
    // label.Click() alone would throw Unreachable.
    if (label.Reachable()) label.Click();
  };
}

void Control::DblClick() {
  RequireReachable("DblClick");
  if (onDblClick) onDblClick();
}

void Control::MouseMove(int x, int y, int button, int shift) {
  RequireReachable("MouseMove");
  // The handler takes button and shift first, the reverse of this method's own order of arguments.
  if (onMouseMove) onMouseMove(button, shift, x, y);
}

// Unlike SetFocus, which quietly ignores a control that cannot take the focus, this throws, since
// a user could not have done it.
void Control::Focus() {
  RequireReachable("Focus");
  if (!Focusable()) throw Unreachable("Focus on " + Name() + ": it cannot take the focus");
  form_->SetActive(this);
}

void Control::SaveDesign() {
  Object::SaveDesign();
  designContainer_ = container_;
}

void Control::RestoreDesign() {
  Object::RestoreDesign();
  // The container is no property, so it is put back by hand, and both children lists must follow.
  // The control rejoins its design container at the end of that list.
  if (container_ != designContainer_) {
    if (container_) {
      auto& ch = container_->children_;
      ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
    }
    container_ = designContainer_;
    if (container_) container_->children_.push_back(this);
    Notify("Container");
  }
}

void Control::BeforeChange(PropBase&) { Touch(); }

void Control::Touch() {
  // Before the design is saved, writes such as those in a screen's constructor must not load the
  // form; afterwards the first write to an unloaded form does.
  if (form_ && !form_->Loaded() && form_->DesignSaved()) form_->Load();
}

// ---- simple controls ----------------------------------------------------

Label::Label(Form* form, const char* name, int index)
    : Control(form, name, Kind::Label, index),
      Caption(this, "Caption"),
      Alignment(this, "Alignment", vbLeftJustify),
      BackStyle(this, "BackStyle", 1),
      BorderStyle(this, "BorderStyle", 0),
      AutoSize(this, "AutoSize", false),
      WordWrap(this, "WordWrap", false),
      ButtonFace(this, "ButtonFace") {}

Image::Image(Form* form, const char* name, int index)
    : Control(form, name, Kind::Image, index),
      Picture(this, "Picture"),
      Stretch(this, "Stretch", false),
      BorderStyle(this, "BorderStyle", 0),
      ButtonFace(this, "ButtonFace") {}

PictureBox::PictureBox(Form* form, const char* name, int index)
    : Container(form, name, Kind::PictureBox, index),
      Picture(this, "Picture"),
      BorderStyle(this, "BorderStyle", 1),
      Appearance(this, "Appearance", 1),
      AutoRedraw(this, "AutoRedraw", false) {}

Frame::Frame(Form* form, const char* name, int index)
    : Container(form, name, Kind::Frame, index), Caption(this, "Caption"), BorderStyle(this, "BorderStyle", 1) {}

Line::Line(Form* form, const char* name, int index)
    : Control(form, name, Kind::Line, index),
      X1(this, "X1", 0),
      Y1(this, "Y1", 0),
      X2(this, "X2", 0),
      Y2(this, "Y2", 0),
      BorderColor(this, "BorderColor", vbWindowText),
      BorderWidth(this, "BorderWidth", 1),
      BorderStyle(this, "BorderStyle", 1) {}

// The property is named "Shape" but the member ShapeKind, as C++ forbids a data member with the
// name of a class that declares a constructor.
Shape::Shape(Form* form, const char* name, int index)
    : Control(form, name, Kind::Shape, index),
      ShapeKind(this, "Shape", 0),
      FillStyle(this, "FillStyle", 1),
      BorderWidth(this, "BorderWidth", 1),
      BackStyle(this, "BackStyle", 0),
      FillColor(this, "FillColor", vbBlack),
      BorderColor(this, "BorderColor", vbWindowText) {}

// ---- TextBox ------------------------------------------------------------

TextBox::TextBox(Form* form, const char* name, int index)
    : Control(form, name, Kind::TextBox, index),
      Text(this, "Text"),
      MaxLength(this, "MaxLength", 0),
      PasswordChar(this, "PasswordChar"),
      Alignment(this, "Alignment", vbLeftJustify),
      Locked(this, "Locked", false),
      MultiLine(this, "MultiLine", false),
      BorderStyle(this, "BorderStyle", 1),
      SelStart(this, "SelStart", 0),
      SelLength(this, "SelLength", 0) {}

std::string TextBox::SelText() const {
  return CharMid(Text.get(), static_cast<size_t>(std::max(0, SelStart.get())),
                 static_cast<size_t>(std::max(0, SelLength.get())));
}

namespace {
// Clamped selection of a text box: start and length in characters.
std::pair<size_t, size_t> Selection(const TextBox& t) {
  size_t n = CharCount(t.Text.get());
  // The start is clamped before the length, so n - start cannot wrap below zero. With 5
  // characters, a start of 3 and a length of 10, the result is {3, 2}.
  size_t start = std::min(n, static_cast<size_t>(std::max(0, t.SelStart.get())));
  size_t len = std::min(n - start, static_cast<size_t>(std::max(0, t.SelLength.get())));
  return {start, len};
}
}  // namespace

void TextBox::SetSelText(const std::string& s) {
  auto [start, len] = Selection(*this);
  const std::string& t = Text.get();
  std::string next = CharLeft(t, start) + s + CharMid(t, start + len);
  Text = next;
  // Must follow the write to Text, whose PropChanged sends the caret to 0. Replacing "bc" in
  // "abcd" by "X" gives "aXd" with the caret at 2.
  SelStart = static_cast<int>(start + CharCount(s));
  SelLength = 0;
}

void TextBox::Type(const std::string& text) {
  RequireReachable("Type");
  // Without the focus the loop below would stop before its first key.
  if (!HasFocus()) Parent().SetActive(this);
  for (int cp : CodePoints(text)) {
    if (!HasFocus()) break;  // a handler moved the focus away: the rest goes elsewhere
    PressKey(cp);
  }
}

void TextBox::PressKey(int code) {
  RequireReachable("PressKey");
  if (!HasFocus()) Parent().SetActive(this);
  // Tab is handled before the key handlers, so neither onKeyDown nor onKeyPress sees it.
  if (code == vbKeyTab) {
    Parent().FocusNext();
    return;
  }
  if (onKeyDown) {
    // The handler works on a copy of which only zero matters: it can drop the key, but another
    // value does not change what onKeyPress receives.
    int keyCode = code;
    onKeyDown(keyCode, 0);
    if (keyCode == 0) return;
  }
  int key = code;
  if (onKeyPress) onKeyPress(key);
  if (key == 0 || Locked.get()) return;

  // Read only after the handlers have run, as they may have changed the text or the selection.
  auto [start, len] = Selection(*this);
  const std::string& t = Text.get();
  std::string insert;
  size_t caret = start;
  if (key == vbKeyBack) {
    // With nothing selected, the selection is widened to the character before the caret: "abc"
    // with the caret at 2 becomes "ac" with the caret at 1. At the start of the text there is
    // nothing to delete.
    if (len == 0) {
      if (start == 0) return;
      --start;
      len = 1;
    }
    caret = start;
  } else if (key == vbKeyReturn) {
    if (!MultiLine.get()) return;
    insert = "\r\n";
    // The line break counts as two characters, so the caret moves by two.
    caret = start + 2;
  } else if (key < 32) {
    return;
  } else {
    insert = CodePointText(key);
    // Selected characters are about to go and do not count. With MaxLength 5, "12345" takes a key
    // while one character is selected (5 - 1 + 1 = 5) but not with none selected (6).
    if (MaxLength.get() > 0 && CharCount(t) - len + 1 > static_cast<size_t>(MaxLength.get())) return;
    caret = start + 1;
  }
  std::string next = CharLeft(t, start) + insert + CharMid(t, start + len);
  if (next == t) {
    // A key that puts back what it replaces ("5" typed over a selected "5")
    // changes no text, yet the selection is gone and the caret follows the key.
    SelStart.SetQuiet(static_cast<int>(caret));
    SelLength.SetQuiet(0);
    Notify("SelStart");
    return;
  }
  // Hands the caret to PropChanged, which runs during the assignment below; -1 marks a write that
  // did not come from a key.
  pendingCaret_ = static_cast<int>(caret);
  Text = next;
  pendingCaret_ = -1;
}

void TextBox::PropChanged(PropBase& p) {
  if (&p == &Text) {
    // Code that writes the text puts the caret at its start, typing after the
    // character typed.
    // A Change handler that writes the text again is a program write.
    int caret = pendingCaret_;
    // Cleared before onChange runs, so that a nested write to Text does not pick up the caret of
    // this key.
    pendingCaret_ = -1;
    SelStart.SetQuiet(caret >= 0 ? caret : 0);
    SelLength.SetQuiet(0);
    Control::PropChanged(p);
    if (onChange) onChange();
    return;
  }
  Control::PropChanged(p);
}

// ---- CheckBox / OptionButton / ScrollBar -------------------------------

CheckBox::CheckBox(Form* form, const char* name, int index)
    : Control(form, name, Kind::CheckBox, index), Caption(this, "Caption"), Value(this, "Value", 0) {}

void CheckBox::Click() {
  RequireReachable("Click");
  Parent().SetActive(this);
  // Does not call onClick itself: the change of Value does so through PropChanged, and a call here
  // would fire it twice. A grey box (2) becomes checked.
  Value = Value.get() == 1 ? 0 : 1;
}

void CheckBox::PropChanged(PropBase& p) {
  Control::PropChanged(p);
  if (&p == &Value && onClick) onClick();
}

OptionButton::OptionButton(Form* form, const char* name, int index)
    : Control(form, name, Kind::OptionButton, index), Caption(this, "Caption"), Value(this, "Value", false) {}

void OptionButton::Click() {
  RequireReachable("Click");
  Parent().SetActive(this);
  if (Value.get()) {
    // Value is already true, so no change would reach PropChanged; the handler is called directly
    // to let a repeated click still count.
    if (onClick) onClick();
  } else {
    Value = true;
  }
}

void OptionButton::PropChanged(PropBase& p) {
  Control::PropChanged(p);
  // Going false is silent; only the button that becomes chosen clears the others and fires.
  if (&p != &Value || !Value.get()) return;
  for (Control* c : Parent().Controls()) {
    // Buttons are grouped by container; those without one form a group directly on the form.
    if (c == this || c->kind() != Kind::OptionButton || c->GetContainer() != GetContainer()) continue;
    auto* o = static_cast<OptionButton*>(c);
    if (o->Value.get()) {
      // Written quietly so the cleared button does not go through PropChanged; Notify still
      // announces its new value. All this happens before onClick, so the handler finds a single
      // button chosen.
      o->Value.SetQuiet(false);
      o->Notify("Value");
    }
  }
  if (onClick) onClick();
}

ScrollBar::ScrollBar(Form* form, const char* name, int index)
    : Control(form, name, Kind::ScrollBar, index),
      Min(this, "Min", 0),
      Max(this, "Max", 32767),
      Value(this, "Value", 0),
      SmallChange(this, "SmallChange", 1),
      LargeChange(this, "LargeChange", 1),
      Horizontal(this, "Horizontal", false) {}

void ScrollBar::ScrollTo(int value) {
  RequireReachable("ScrollTo");
  // Min may be larger than Max, while std::clamp needs its bounds in order. With Min 100 and Max
  // 0, a drag to 150 ends at 100.
  int lo = std::min(Min.get(), Max.get()), hi = std::max(Min.get(), Max.get());
  int v = std::clamp(value, lo, hi);
  if (v != Value.get()) {
    // The write fires onChange, so that handler runs before onScroll. A write to Value from code
    // fires onChange alone.
    Value = v;
    if (onScroll) onScroll();
  }
}

void ScrollBar::PropChanged(PropBase& p) {
  Control::PropChanged(p);
  if (&p == &Value && onChange) onChange();
}

// ---- Timer --------------------------------------------------------------

Timer::Timer(Form* form, const char* name, int index)
    : Control(form, name, Kind::Timer, index), Interval(this, "Interval", 0) {
  Visible.SetQuiet(false);
}

// The Runtime's list holds plain pointers, so a timer must leave it before it is destroyed.
Timer::~Timer() { Disarm(); }

void Timer::PropChanged(PropBase& p) {
  Control::PropChanged(p);
  if (&p == &Enabled) {
    if (Enabled.get()) {
      // Switched on from within its own handler: the flag records this as a new switch-on, to be
      // told apart from a timer that was merely left on.
      if (running_) rearmed_ = true;
      Arm();
    } else {
      rearmed_ = false;
      Disarm();
    }
  } else if (&p == &Interval && armed_) {
    // A new interval restarts the wait from now: a 1000 ms timer started at 0 and set to 500 at
    // time 300 is due at 800.
    Arm();
  }
}

void Timer::RestoreDesign() {
  // Drops the running countdown first; if the design has the timer on, it is armed below with the
  // restored interval.
  Disarm();
  rearmed_ = false;
  Control::RestoreDesign();
  if (Enabled.get()) Arm();
}

void Timer::Arm() {
  Runtime& rt = Runtime::Get();
  if (Interval.get() <= 0) {
    Disarm();
    return;
  }
  due_ = rt.Now() + Interval.get();
  seq_ = ++rt.seq_;
  mark_ = rt.mark_;
  // A timer already waiting gets a new due time but no second entry, so the list holds it once.
  if (!armed_) rt.armed_.push_back(this);
  armed_ = true;
  rt.ArmChanged();
}

void Timer::Disarm() {
  // armed_ and the place in the Runtime's list change together, which makes a repeated call
  // harmless.
  if (!armed_) return;
  Runtime& rt = Runtime::Get();
  armed_ = false;
  rt.armed_.erase(std::remove(rt.armed_.begin(), rt.armed_.end(), this), rt.armed_.end());
  rt.ArmChanged();
}

}  // namespace forms
