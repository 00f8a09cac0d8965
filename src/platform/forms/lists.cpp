/*
 * Keeps the entries of combo, list, drive, folder and file lists in step with the properties that
 * show them. A user action such as Choose or ClickItem checks that the control can be reached,
 * makes it active and then assigns a property; PropChanged takes it from there, updating the
 * partner property, telling listeners and calling the screen's handler. SetQuiet is used where a
 * partner must follow without starting that chain again. The drive, folder and file lists read
 * their entries from one shared FileSystemView and stay empty when none is set.
 */
#include <algorithm>
#include <cctype>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace forms {

// ---- combo and list boxes ----------------------------------------------

ListControl::ListControl(Form* form, const char* name, Kind kind, int index)
    : Control(form, name, kind, index),
      ListIndex(this, "ListIndex", -1),
      Text(this, "Text"),
      Sorted(this, "Sorted", false),
      Locked(this, "Locked", false),
      Style(this, "Style", 0) {}

// An explicit index wins over Sorted, and an index equal to the count appends. In a sorted list
// the new item goes behind its equals, so duplicates keep the order in which they were added; the
// search expects the items to be in order already.
void ListControl::AddItem(const std::string& item, int index) {
  Touch();
  size_t pos = items_.size();
  if (index >= 0) {
    if (static_cast<size_t>(index) > items_.size())
      throw std::out_of_range(Name() + ".AddItem: index " + std::to_string(index));
    pos = static_cast<size_t>(index);
  } else if (Sorted.get()) {
    pos = static_cast<size_t>(std::upper_bound(items_.begin(), items_.end(), item) - items_.begin());
  }
  items_.insert(items_.begin() + static_cast<long>(pos), item);
  // data_ runs parallel to items_, so every insert and erase must touch both.
  data_.insert(data_.begin() + static_cast<long>(pos), 0);
  newIndex_ = static_cast<int>(pos);
  // The selection stays on the same entry, not the same position: with A, C and C selected (1),
  // adding B at 1 moves the index to 2.
  if (ListIndex.get() >= static_cast<int>(pos)) ListIndex.SetQuiet(ListIndex.get() + 1);
  Notify("List");
}

void ListControl::RemoveItem(int index) {
  Touch();
  if (index < 0 || index >= ListCount())
    throw std::out_of_range(Name() + ".RemoveItem: index " + std::to_string(index));
  items_.erase(items_.begin() + index);
  data_.erase(data_.begin() + index);
  if (ListIndex.get() == index) {
    ListIndex.SetQuiet(-1);
    // Where the text can only name an entry it goes with the entry; a combo that takes typing
    // keeps its text.
    if (kind() == Kind::ListBox || Style.get() == 2) Text.SetQuiet("");
  } else if (ListIndex.get() > index) {
    // With entry 3 selected, removing entry 1 leaves the same entry selected as 2.
    ListIndex.SetQuiet(ListIndex.get() - 1);
  }
  Notify("List");
}

void ListControl::Clear() {
  Touch();
  items_.clear();
  data_.clear();
  ListIndex.SetQuiet(-1);
  Text.SetQuiet("");
  newIndex_ = -1;
  Notify("List");
}

// An index outside the list gives an empty text here, while ItemData and SetItemData throw.
std::string ListControl::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return items_[static_cast<size_t>(index)];
}

long ListControl::ItemData(int index) const {
  if (index < 0 || index >= ListCount()) throw std::out_of_range(Name() + ".ItemData: index " + std::to_string(index));
  return data_[static_cast<size_t>(index)];
}

void ListControl::SetItemData(int index, long value) {
  if (index < 0 || index >= ListCount()) throw std::out_of_range(Name() + ".ItemData: index " + std::to_string(index));
  data_[static_cast<size_t>(index)] = value;
}

void ListControl::Choose(int index) {
  RequireReachable("Choose");
  if (index < 0 || index >= ListCount()) throw std::out_of_range(Name() + ": no entry " + std::to_string(index));
  Parent().SetActive(this);
  if (ListIndex.get() == index) {
    // A program may have written another text since the index was set (a
    // drop-down combo keeps its old index then): the pick still names this entry.
    const std::string& item = items_[static_cast<size_t>(index)];
    if (Text.get() != item) {
      Text.SetQuiet(item);
      Notify("Text");
    }
    if (onClick) onClick();
  } else {
    // The assignment runs through PropChanged, which sets the text and calls onClick; the branch
    // above does both by hand because the index does not change.
    ListIndex = index;
  }
}

// Among equal entries the first is picked.
void ListControl::Choose(const std::string& item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) throw std::out_of_range(Name() + ": no entry \"" + item + "\"");
  Choose(static_cast<int>(it - items_.begin()));
}

// ListIndex and Text drive each other. Setting the index always rewrites the text, while setting
// the text moves the index only where the text has to be one of the entries.
void ListControl::PropChanged(PropBase& p) {
  if (&p == &ListIndex) {
    int i = ListIndex.get();
    if (i < -1 || i >= ListCount()) {
      // The index falls back to no selection before the throw; the earlier selection is not
      // brought back.
      ListIndex.SetQuiet(-1);
      throw std::out_of_range(Name() + ".ListIndex: invalid value " + std::to_string(i));
    }
    std::string t = i >= 0 ? items_[static_cast<size_t>(i)] : std::string();
    // The text is brought up to date before listeners and onClick hear of the index, so a handler
    // reads the new entry's text. Index -1 empties the text and calls no onClick.
    if (t != Text.get()) {
      Text.SetQuiet(t);
      Notify("Text");
    }
    Control::PropChanged(p);
    if (i >= 0 && onClick) onClick();
    return;
  }
  if (&p == &Text) {
    // Text in a combo that takes typing is free: ListIndex stays as it was, even if the text
    // equals an entry.
    if (kind() == Kind::ComboBox && Style.get() != 2) {
      Control::PropChanged(p);
      if (onChange) onChange();
      return;
    }
    // A list's text can only name one of its entries.
    auto it = std::find(items_.begin(), items_.end(), Text.get());
    if (it != items_.end()) {
      Control::PropChanged(p);
      // This goes on through the ListIndex branch above, where the text already matches and is not
      // announced twice.
      ListIndex = static_cast<int>(it - items_.begin());
    } else {
      // An unknown text is undone, back to the selected entry's or to empty. Writing an empty text
      // therefore does not clear the selection.
      int i = ListIndex.get();
      Text.SetQuiet(i >= 0 ? items_[static_cast<size_t>(i)] : std::string());
    }
    return;
  }
  Control::PropChanged(p);
}

void ListControl::SaveDesign() {
  Control::SaveDesign();
  designItems_ = items_;
  designData_ = data_;
}

void ListControl::RestoreDesign() {
  // Only the texts are compared, so a difference in item data alone sends no List notice.
  bool changed = items_ != designItems_;
  items_ = designItems_;
  data_ = designData_;
  Control::RestoreDesign();
  if (changed) Notify("List");
}

ComboBox::ComboBox(Form* form, const char* name, int index) : ListControl(form, name, Kind::ComboBox, index) {}

void ComboBox::Type(const std::string& text) {
  RequireReachable("Type");
  if (Style.get() == 2) throw Unreachable(Name() + ": a drop-down list takes no typing");
  Parent().SetActive(this);
  // A locked box still becomes the active control; only its text is protected.
  if (Locked.get()) return;
  Text = text;
}

ListBox::ListBox(Form* form, const char* name, int index) : ListControl(form, name, Kind::ListBox, index) {}

// ---- drive, folder and file lists --------------------------------------

namespace {
// Created on first use and shared by all drive, folder and file lists.
std::shared_ptr<FileSystemView>& View() {
  static std::shared_ptr<FileSystemView> v;
  return v;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Glob with * and ?, case-insensitive; "a;b" holds several patterns.
bool GlobOne(const std::string& p, const std::string& s, size_t pi = 0, size_t si = 0) {
  while (pi < p.size()) {
    if (p[pi] == '*') {
      // The star tries every length, the empty one and the whole rest included. For "a*c" on "abc"
      // it fails with nothing taken, then takes "b" and the final "c" matches.
      for (size_t k = si; k <= s.size(); ++k)
        if (GlobOne(p, s, pi + 1, k)) return true;
      return false;
    }
    if (si >= s.size()) return false;
    if (p[pi] != '?' && p[pi] != s[si]) return false;
    ++pi;
    ++si;
  }
  // A pattern that is used up matches only if the name is used up too.
  return si == s.size();
}

bool Matches(const std::string& pattern, const std::string& name) {
  std::string p = Lower(pattern), n = Lower(name);
  size_t start = 0;
  while (true) {
    size_t semi = p.find(';', start);
    std::string one = p.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    // "*.*" stands for every file, also one without a dot, which GlobOne alone would refuse.
    // Blanks around a semicolon count as part of the pattern.
    if (one == "*.*" || GlobOne(one, n)) return true;
    if (semi == std::string::npos) return false;
    start = semi + 1;
  }
}

// "e: [KINGSTON]" / "e:" / "E:\x" -> "E:\x" style path; a bare drive gets its root.
std::string NormalisePath(const std::string& p) {
  std::string s = p;
  auto sp = s.find(' ');
  // Only a blank straight after the colon starts a volume label: "e: [KINGSTON]" becomes "e:" and
  // in the end "E:\", while "E:\My Files" keeps its blank.
  if (s.size() >= 2 && s[1] == ':' && sp == 2) s = s.substr(0, 2);
  if (s.size() >= 2 && s[1] == ':') s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  if (s.size() == 2 && s[1] == ':') s += '\\';
  return s;
}

std::string Join(const std::string& dir, const std::string& name) {
  // A drive root already ends in a backslash and must not get a second one.
  if (!dir.empty() && dir.back() == '\\') return dir + name;
  return dir + "\\" + name;
}

// "E:\A\B" -> "E:\A", "E:\A" -> "E:\"; a root or a bare name has none.
std::string ParentOf(const std::string& path) {
  std::string p = path;
  while (p.size() > 3 && p.back() == '\\') p.pop_back();
  const auto cut = p.find_last_of('\\');
  // For "E:\" the last backslash is also the last character, so the result is empty; loops that
  // climb the path stop on that.
  if (cut == std::string::npos || cut + 1 >= p.size()) return {};
  if (cut == 2 && p[1] == ':') return p.substr(0, 3);
  return p.substr(0, cut);
}
}  // namespace

// Lists already filled keep their entries until they are next filled from the new view.
void SetFileSystemView(std::shared_ptr<FileSystemView> view) { View() = std::move(view); }
// The pointer is borrowed and is null while no view is set; callers test it before use.
FileSystemView* GetFileSystemView() { return View().get(); }

DriveListBox::DriveListBox(Form* form, const char* name, int index)
    : Control(form, name, Kind::DriveListBox, index), Drive(this, "Drive"), ListIndex(this, "ListIndex", -1) {}

std::string DriveListBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return items_[static_cast<size_t>(index)];
}

void DriveListBox::FormLoading() {
  items_.clear();
  if (auto* v = GetFileSystemView()) items_ = v->Drives();
  Notify("List");
  // The list opens on the first drive, without a change event.
  if (!items_.empty()) {
    ListIndex.SetQuiet(0);
    Drive.SetQuiet(items_.front());
  } else {
    ListIndex.SetQuiet(-1);
    Drive.SetQuiet("");
  }
  Notify("Drive");
}

void DriveListBox::Choose(int index) {
  RequireReachable("Choose");
  if (index < 0 || index >= ListCount()) throw std::out_of_range(Name() + ": no drive " + std::to_string(index));
  Parent().SetActive(this);
  // The drive already chosen, chosen again, is still the user's choice: a screen
  // that went back a step must be able to go on from the same drive.
  if (index == ListIndex.get() && !Drive.get().empty()) {
    // The index would not change here, so the handler is called directly.
    if (onChange) onChange();
    return;
  }
  ListIndex = index;
}

// Only the first letter counts, in either case: "e", "E:" and "e:\x" all find the same drive.
void DriveListBox::Choose(const std::string& driveLetter) {
  std::string want = Lower(driveLetter.substr(0, 1));
  for (int i = 0; i < ListCount(); ++i)
    if (Lower(items_[static_cast<size_t>(i)].substr(0, 1)) == want) return Choose(i);
  throw std::out_of_range(Name() + ": no drive " + driveLetter);
}

// A new index writes Drive, and the Drive branch calls onChange, so a choice by index and a write
// to Drive reach the handler the same way.
void DriveListBox::PropChanged(PropBase& p) {
  if (&p == &ListIndex) {
    int i = ListIndex.get();
    Control::PropChanged(p);
    if (i >= 0 && i < ListCount()) Drive = items_[static_cast<size_t>(i)];
    return;
  }
  if (&p == &Drive) {
    // Code may write just "e:"; the list shows the entry of that drive.
    std::string want = Lower(Drive.get().substr(0, 1));
    for (int i = 0; i < ListCount(); ++i) {
      if (Lower(items_[static_cast<size_t>(i)].substr(0, 1)) == want) {
        // Set quietly, since the ListIndex branch would write Drive again. If no entry has the
        // letter, Drive keeps the text as written, and onChange is called all the same.
        ListIndex.SetQuiet(i);
        Drive.SetQuiet(items_[static_cast<size_t>(i)]);
        break;
      }
    }
    Control::PropChanged(p);
    if (onChange) onChange();
    return;
  }
  Control::PropChanged(p);
}

// The listed entries go with the design state: the list is read again from
// the path when one is set.
void DriveListBox::RestoreDesign() {
  Control::RestoreDesign();
  items_.clear();
  Notify("List");
}

DirListBox::DirListBox(Form* form, const char* name, int index)
    : Control(form, name, Kind::DirListBox, index), Path(this, "Path"), ListIndex(this, "ListIndex", -1) {}

// Climbs to the root: "E:\A\B" has "E:\A" and "E:\" above it, which makes 2.
int DirListBox::AncestorCount() const {
  int n = 0;
  for (std::string p = ParentOf(Path.get()); !p.empty(); p = ParentOf(p)) ++n;
  return n;
}

// Index -1 is the open folder, lower numbers climb and 0 upwards are its subfolders. For "E:\A\B",
// -2 is "E:\A", -3 is "E:\" and -4 is empty.
std::string DirListBox::List(int index) const {
  if (index == -1) return Path.get();
  if (index < -1) {
    std::string p = Path.get();
    for (int i = -1; i > index && !p.empty(); --i) p = ParentOf(p);
    return p;
  }
  if (index >= ListCount()) return {};
  return Join(Path.get(), items_[static_cast<size_t>(index)]);
}

void DirListBox::Fill() {
  items_.clear();
  if (auto* v = GetFileSystemView(); v && !Path.get().empty()) items_ = v->Folders(Path.get());
  ListIndex.SetQuiet(-1);
  Notify("List");
}

// A click only selects; Path and the entries stay until OpenItem. The lowest index allowed is the
// root, -3 for a path with 2 ancestors.
void DirListBox::ClickItem(int index) {
  RequireReachable("Click");
  if (index < -1 - AncestorCount() || index >= ListCount())
    throw std::out_of_range(Name() + ": no folder " + std::to_string(index));
  Parent().SetActive(this);
  ListIndex = index;
  if (onClick) onClick();
}

void DirListBox::OpenItem(int index) {
  RequireReachable("DblClick");
  // -1 is refused because that folder is already open.
  if (index < -1 - AncestorCount() || index == -1 || index >= ListCount())
    throw std::out_of_range(Name() + ": no folder " + std::to_string(index));
  Parent().SetActive(this);
  Path = List(index);
}

void DirListBox::PropChanged(PropBase& p) {
  if (&p == &Path) {
    std::string norm = NormalisePath(Path.get());
    // Corrected quietly before Fill, so the view, the listeners and onChange all get the same form
    // of the path.
    if (norm != Path.get()) Path.SetQuiet(norm);
    Fill();
    Control::PropChanged(p);
    if (onChange) onChange();
    return;
  }
  Control::PropChanged(p);
}

void DirListBox::RestoreDesign() {
  Control::RestoreDesign();
  items_.clear();
  Notify("List");
}

FileListBox::FileListBox(Form* form, const char* name, int index)
    : Control(form, name, Kind::FileListBox, index),
      Path(this, "Path"),
      Pattern(this, "Pattern", "*.*"),
      FileName(this, "FileName"),
      ListIndex(this, "ListIndex", -1) {}

std::string FileListBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return items_[static_cast<size_t>(index)];
}

void FileListBox::Fill() {
  items_.clear();
  if (auto* v = GetFileSystemView(); v && !Path.get().empty())
    for (const auto& f : v->Files(Path.get()))
      if (Matches(Pattern.get(), f)) items_.push_back(f);
  // The old selection belongs to the previous entries, so index and file name are dropped
  // together, without a handler call from here.
  ListIndex.SetQuiet(-1);
  FileName.SetQuiet("");
  Notify("List");
}

void FileListBox::ClickItem(int index) {
  RequireReachable("Click");
  if (index < 0 || index >= ListCount()) throw std::out_of_range(Name() + ": no file " + std::to_string(index));
  Parent().SetActive(this);
  // Index and file name are both set before onClick, so the handler can read either.
  ListIndex = index;
  FileName = items_[static_cast<size_t>(index)];
  if (onClick) onClick();
}

void FileListBox::PropChanged(PropBase& p) {
  if (&p == &Path) {
    std::string norm = NormalisePath(Path.get());
    if (norm != Path.get()) Path.SetQuiet(norm);
    Fill();
    Control::PropChanged(p);
    if (onPathChange) onPathChange();
    return;
  }
  // A new pattern reads the folder again and drops the selection, but does not call onPathChange.
  if (&p == &Pattern) {
    Fill();
  }
  Control::PropChanged(p);
}

// The entries are dropped after the base class has restored its part, and are not read again here;
// the next change of Path or Pattern fills the list.
void FileListBox::RestoreDesign() {
  Control::RestoreDesign();
  items_.clear();
  Notify("List");
}

}  // namespace forms
