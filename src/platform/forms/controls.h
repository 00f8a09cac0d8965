#pragma once
// The controls the screens use, as a headless model. Every property a screen
// sets is a readable value; events are std::function slots named on<Event>,
// which a screen wires to its handlers in its constructor:
//   imgOK.onClick = [this] { imgOK_Click(); };
// The user's own actions (Click, Type, Choose, ...) are methods: the Qt front
// end calls them from real input, tests call them directly. A user action on
// a control the user cannot reach (hidden, disabled, under a modal screen)
// throws forms::Unreachable.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/object.h"
#include "platform/forms/picture.h"

namespace forms {

class Form;
class Container;

using Color = long;  // &HBBGGRR, or a system colour &H800000xx
inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbButtonFace = 0x8000000F;
inline constexpr Color vbButtonText = 0x80000012;
inline constexpr Color vbWindowBackground = 0x80000005;
inline constexpr Color vbWindowText = 0x80000008;

inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyEscape = 27;

// Alignment of labels, text boxes and grid cells as the screens write it.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// A user action reached a control the user could not reach.
class Unreachable : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

enum class Kind {
  Label,
  Image,
  PictureBox,
  Frame,
  TextBox,
  ComboBox,
  ListBox,
  CheckBox,
  OptionButton,
  ScrollBar,
  Timer,
  DriveListBox,
  DirListBox,
  FileListBox,
  FlexGrid,
  Line,
  Shape
};

class Control : public Object {
 public:
  Control(Form* form, const char* name, Kind kind, int index = -1);
  ~Control() override;

  Kind kind() const { return kind_; }
  Form& Parent() const { return *form_; }
  int Index() const { return index_; }  // -1 unless part of a control array
  Container* GetContainer() const { return container_; }
  void SetContainer(Container& c);  // positions become relative to c

  Prop<int> Left, Top, Width, Height;  // twips
  Prop<bool> Visible, Enabled;
  Prop<std::string> Tag, ToolTipText;
  Prop<std::string> FontName;
  Prop<double> FontSize;
  Prop<bool> FontBold;
  Prop<Color> BackColor, ForeColor;
  Prop<int> MousePointer;
  Prop<int> TabIndex;  // tab order among the form's focusable controls
  Prop<bool> TabStop;
  // Thai keyboard ("0000041e") or US ("00000409") last asked for while this
  // control had the focus; the front end turns it into an input hint.
  Prop<std::string> InputLayout;

  std::function<void()> onClick, onDblClick, onGotFocus, onLostFocus;
  std::function<void(int button, int shift, int x, int y)> onMouseMove, onMouseDown, onMouseUp;

  void Move(int left, int top = -1, int width = -1, int height = -1);  // -1: unchanged
  void ZOrder(int position = 0);
  void Refresh() {}
  // Program call: gives the focus if the control can take it now; on a form
  // loaded but not shown yet, it takes the focus when the form is shown; a
  // hidden or disabled control is left as it is.
  void SetFocus();
  bool HasFocus() const;
  virtual bool Focusable() const { return false; }
  // Visible and enabled through its containers, on a shown, enabled form.
  bool EffectivelyVisible() const;
  bool EffectivelyEnabled() const;
  // Could the user act on it now (also: no other modal screen on top)?
  bool Reachable() const;

  // The user's actions.
  virtual void Click();
  void DblClick();
  void MouseMove(int x = 0, int y = 0, int button = 0, int shift = 0);
  void Focus();  // the user clicks into / tabs to it

  // Called by the form as it loads, before Form_Load (lists fill themselves).
  virtual void FormLoading() {}
  void SaveDesign() override;
  void RestoreDesign() override;
  void BeforeChange(PropBase& p) override;
  // Code changes this control: a form that is not loaded loads first.
  void Touch();

 protected:
  void RequireReachable(const char* action) const;

 private:
  friend class Container;
  Form* form_;
  Kind kind_;
  int index_;
  Container* container_ = nullptr;
  Container* designContainer_ = nullptr;
};

// A control that holds others (picture box, frame): hiding or disabling it
// hides or locks what it holds.
class Container : public Control {
 public:
  using Control::Control;
  // A screen's members go in reverse order of their declaration, so a control
  // may outlive the container it stands in.
  ~Container() override;
  const std::vector<Control*>& Children() const { return children_; }

 private:
  friend class Control;
  std::vector<Control*> children_;
};

class Label : public Control {
 public:
  Label(Form* form, const char* name, int index = -1);
  Prop<std::string> Caption;
  Prop<int> Alignment;  // vbLeftJustify, vbRightJustify, vbCenter
  Prop<int> BackStyle;  // 0 transparent, 1 opaque
  Prop<int> BorderStyle;
  Prop<bool> AutoSize, WordWrap;
  // The face the front end gives a transparent label that acts as a button
  // (a Thai caption); empty: the front end falls back on the Caption or Tag.
  Prop<std::string> ButtonFace;
  // A transparent label with a click handler: a button over a picture (an
  // option's square stays a square).
  bool ActsAsButton() const {
    return BackStyle.get() == 0 && static_cast<bool>(onClick) && Attr("AnswersAs").empty();
  }
};

// The square of an option (or a tick over it) answers a click as the option's
// label does, and only while the label is there to be clicked.
// The square's "AnswersAs" attribute names its label by this key, so the front
// end can keep the label's face clear of it.
void AnswerAs(Control& square, Control& label);
std::string SquareKey(const Control& label);

class Image : public Control {
 public:
  Image(Form* form, const char* name, int index = -1);
  Prop<forms::Picture> Picture;
  Prop<bool> Stretch;
  Prop<int> BorderStyle;
  Prop<std::string> ButtonFace;
  bool ActsAsButton() const { return static_cast<bool>(onClick); }
};

class PictureBox : public Container {
 public:
  PictureBox(Form* form, const char* name, int index = -1);
  Prop<forms::Picture> Picture;
  Prop<int> BorderStyle, Appearance;
  Prop<bool> AutoRedraw;
  void Cls() {}
};

class Frame : public Container {
 public:
  Frame(Form* form, const char* name, int index = -1);
  Prop<std::string> Caption;
  Prop<int> BorderStyle;
};

class TextBox : public Control {
 public:
  TextBox(Form* form, const char* name, int index = -1);
  Prop<std::string> Text;  // a change fires onChange, from code as from typing
  Prop<int> MaxLength;     // characters; 0: no limit (typing only)
  Prop<std::string> PasswordChar;
  Prop<int> Alignment;
  Prop<bool> Locked, MultiLine;
  Prop<int> BorderStyle;
  Prop<int> SelStart, SelLength;  // characters
  std::string SelText() const;
  void SetSelText(const std::string& s);  // replaces the selection

  std::function<void()> onChange;
  // May drop the key (KeyAscii = 0) or replace it. KeyAscii is the
  // character's Unicode code point; control keys keep their codes (8, 13).
  std::function<void(int& KeyAscii)> onKeyPress;
  std::function<void(int& KeyCode, int Shift)> onKeyDown;

  bool Focusable() const override { return true; }
  // The user types each character of `text` (UTF-8) into the box: focus,
  // KeyDown, KeyPress, then the insertion at the caret within MaxLength.
  void Type(const std::string& text);
  // One key: vbKeyReturn, vbKeyBack, vbKeyTab (moves the focus on) or a code
  // point.
  void PressKey(int code);
  void PropChanged(PropBase& p) override;

 private:
  int pendingCaret_ = -1;
};

// Shared by combo and list boxes.
class ListControl : public Control {
 public:
  ListControl(Form* form, const char* name, Kind kind, int index);
  Prop<int> ListIndex;  // -1: none; a change fires onClick, from code too
  Prop<std::string> Text;
  Prop<bool> Sorted, Locked;
  Prop<int> Style;
  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  std::string List(int index) const;  // "" outside the list, as the platform does
  const std::vector<std::string>& Items() const { return items_; }
  long ItemData(int index) const;
  void SetItemData(int index, long value);
  int NewIndex() const { return newIndex_; }

  std::function<void()> onChange;
  std::function<void(int& KeyAscii)> onKeyPress;

  bool Focusable() const override { return true; }
  void Choose(int index);                // the user picks an entry
  void Choose(const std::string& item);  // by its text; throws when absent
  void PropChanged(PropBase& p) override;
  void RestoreDesign() override;
  void SaveDesign() override;

 protected:
  std::vector<std::string> items_, designItems_;
  std::vector<long> data_, designData_;
  int newIndex_ = -1;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form* form, const char* name, int index = -1);
  // Style 0 drop-down combo (typing allowed), 2 drop-down list.
  void Type(const std::string& text);  // style 0 only: replaces the text, fires onChange
};

class ListBox : public ListControl {
 public:
  ListBox(Form* form, const char* name, int index = -1);
};

class CheckBox : public Control {
 public:
  CheckBox(Form* form, const char* name, int index = -1);
  Prop<std::string> Caption;
  Prop<int> Value;  // 0 unchecked, 1 checked, 2 grey; a change fires onClick
  bool Focusable() const override { return true; }
  void Click() override;  // toggles 0 <-> 1
  void PropChanged(PropBase& p) override;
};

class OptionButton : public Control {
 public:
  OptionButton(Form* form, const char* name, int index = -1);
  Prop<std::string> Caption;
  // Set true: the other option buttons of the same container go false and
  // onClick fires.
  Prop<bool> Value;
  bool Focusable() const override { return true; }
  void Click() override;
  void PropChanged(PropBase& p) override;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Form* form, const char* name, int index = -1);
  Prop<int> Min, Max, Value, SmallChange, LargeChange;
  Prop<bool> Horizontal;
  std::function<void()> onChange, onScroll;
  bool Focusable() const override { return true; }
  void ScrollTo(int value);  // the user drags; clamps to Min..Max
  void PropChanged(PropBase& p) override;
};

// Fires once per switch-on, `Interval` ms after it was switched on, in the
// event loop; not re-entered while its handler runs. A timer still on after
// its handler returns is switched off, unless the handler switched it off
// and on again (a new switch-on). Switching on a timer of a form that is not
// loaded loads that form first, without showing it.
class Timer : public Control {
 public:
  Timer(Form* form, const char* name, int index = -1);
  ~Timer() override;
  Prop<int> Interval;  // ms; 0 never fires. Switched on by Enabled (off in design).
  std::function<void()> onTimer;

  bool Armed() const { return armed_; }
  int64_t DueAt() const { return due_; }
  bool Running() const { return running_; }
  void PropChanged(PropBase& p) override;
  void RestoreDesign() override;

 private:
  friend class Runtime;
  void Arm();
  void Disarm();
  bool armed_ = false, running_ = false, rearmed_ = false;
  int64_t due_ = 0;
  uint64_t seq_ = 0;
  uint64_t mark_ = 0;  // the event mark of the event that switched it on
};

class Line : public Control {
 public:
  Line(Form* form, const char* name, int index = -1);
  Prop<int> X1, Y1, X2, Y2;
  Prop<Color> BorderColor;
  Prop<int> BorderWidth, BorderStyle;
};

class Shape : public Control {
 public:
  Shape(Form* form, const char* name, int index = -1);
  Prop<int> ShapeKind, FillStyle, BorderWidth, BackStyle;  // ShapeKind: 0 rectangle .. 5
  Prop<Color> FillColor, BorderColor;
};

// The drive, folder and file lists read the file system through an
// injectable view, so the forms model needs no file layer of its own.
// Paths are the program's own drive paths ("E:\Morvantide-Data 5-3-64").
class FileSystemView {
 public:
  virtual ~FileSystemView() = default;
  // Entries as the drive list shows them: "c:", "e: [KINGSTON]".
  virtual std::vector<std::string> Drives() = 0;
  // Names of the sub-folders and of the files directly in `path`, sorted.
  virtual std::vector<std::string> Folders(const std::string& path) = 0;
  virtual std::vector<std::string> Files(const std::string& path) = 0;
};
void SetFileSystemView(std::shared_ptr<FileSystemView> view);
FileSystemView* GetFileSystemView();  // nullptr: lists stay empty

class DriveListBox : public Control {
 public:
  DriveListBox(Form* form, const char* name, int index = -1);
  Prop<std::string> Drive;  // the chosen entry, e.g. "e: [KINGSTON]"; a change fires onChange
  Prop<int> ListIndex;
  std::function<void()> onChange;
  int ListCount() const { return static_cast<int>(items_.size()); }
  std::string List(int index) const;
  bool Focusable() const override { return true; }
  void Choose(int index);
  void Choose(const std::string& driveLetter);  // "e" or "e:"
  void FormLoading() override;                  // fills the list, chooses the first drive
  void PropChanged(PropBase& p) override;
  void RestoreDesign() override;

 private:
  std::vector<std::string> items_;
};

class DirListBox : public Control {
 public:
  DirListBox(Form* form, const char* name, int index = -1);
  // The open folder; setting it (a drive "e:" opens its root "E:\") lists
  // its sub-folders and fires onChange.
  Prop<std::string> Path;
  Prop<int> ListIndex;  // -1: the open folder itself
  std::function<void()> onChange;
  int ListCount() const { return static_cast<int>(items_.size()); }
  // Full path of sub-folder `index`; -1: Path; -2 its parent, -3 the parent's
  // parent and so on up to the drive's root ("" beyond it).
  std::string List(int index) const;
  int AncestorCount() const;  // the folders above Path: -2 .. -1 - AncestorCount()
  bool Focusable() const override { return true; }
  void ClickItem(int index);  // selects; fires onClick
  void OpenItem(int index);   // double click: opens a sub-folder or a folder above as Path
  void PropChanged(PropBase& p) override;
  void RestoreDesign() override;

 private:
  void Fill();
  std::vector<std::string> items_;
};

class FileListBox : public Control {
 public:
  FileListBox(Form* form, const char* name, int index = -1);
  Prop<std::string> Path;
  Prop<std::string> Pattern;  // "*.mdb"; "*.*" by default; case does not count
  Prop<std::string> FileName;
  Prop<int> ListIndex;
  std::function<void()> onPathChange;
  int ListCount() const { return static_cast<int>(items_.size()); }
  std::string List(int index) const;
  bool Focusable() const override { return true; }
  void ClickItem(int index);  // selects (FileName) and fires onClick
  void PropChanged(PropBase& p) override;
  void RestoreDesign() override;

 private:
  void Fill();
  std::vector<std::string> items_;
};

// Controls sharing a name, reached by index from 0: lblMenu[3] or lblMenu(3).
// Handlers are wired per element; ForEach helps:
//   lblMenu.ForEach([this](Label& l, int i) { l.onClick = [this, i] { lblMenu_Click(i); }; });
template <class T>
class ControlArray {
 public:
  ControlArray(Form* form, const char* name, int count) {
    for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<T>(form, name, i));
  }
  T& operator[](int i) { return *items_.at(static_cast<size_t>(i)); }
  const T& operator[](int i) const { return *items_.at(static_cast<size_t>(i)); }
  T& operator()(int i) { return (*this)[i]; }
  const T& operator()(int i) const { return (*this)[i]; }
  int Count() const { return static_cast<int>(items_.size()); }
  int UBound() const { return Count() - 1; }
  template <class F>
  void ForEach(F f) {
    for (int i = 0; i < Count(); ++i) f((*this)[i], i);
  }
  void SetContainer(Container& c) {
    for (auto& p : items_) p->SetContainer(c);
  }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

// Counts characters (code points) of UTF-8 text, as the screens count.
size_t CharCount(const std::string& s);
// The first `n` characters / the characters from `start` (0-based).
std::string CharLeft(const std::string& s, size_t n);
std::string CharMid(const std::string& s, size_t start, size_t n = std::string::npos);
// UTF-8 of one code point.
std::string CodePointText(int cp);

}  // namespace forms
