/*
 * Switches the keyboard to the XKB group that carries the layout a screen asks for. The layout
 * code becomes a layout name, the name is looked up in the layout list read from the root window,
 * and its position there is the group number to lock. Nothing is cached, so each switch reads the
 * list again. A step that finds nothing yields an empty string, an empty list or -1, which ends as
 * false for the caller.
 */
#include "qtui/keyboard_layout.h"

#include <QGuiApplication>
#include <algorithm>
#include <cctype>

// Xlib after Qt: its macros (None, Bool, Status) would break Qt's headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace qtui {

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The layout list of the server's keyboard, from the root window's rules
// names (rules, model, layouts, variants, options; each ended by a NUL).
std::string ServerLayoutList(Display* dpy) {
  // True means look up only: where no client has made the atom, the result is 0 and none is
  // created.
  const Atom names = XInternAtom(dpy, "_XKB_RULES_NAMES", True);
  if (names == 0) return "";
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), names, 0, 1024, False, XA_STRING, &type, &format, &count, &after,
                         &data) != Success ||
      !data)
    return "";
  std::vector<std::string> parts;
  std::string cur;
  for (unsigned long i = 0; i < count; ++i) {
    // Empty fields are kept, since the layouts are found by position: "evdev", "pc105", "us,th"
    // gives "us,th" at index 2.
    if (data[i] == 0) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += static_cast<char>(data[i]);
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  XFree(data);
  return parts.size() > 2 ? parts[2] : "";
}

}  // namespace

std::string XkbLayoutOf(const std::string& layoutCode) {
  const std::string code = Lower(Trim(layoutCode));
  if (code == "0000041e") return "th";
  if (code == "00000409") return "us";
  return "";
}

std::vector<std::string> GroupLayouts(const std::string& layoutList) {
  std::vector<std::string> out;
  size_t start = 0;
  // The bound includes the end, so "us," yields "us" and an empty name; skipping empty names would
  // shift the later group numbers.
  while (start <= layoutList.size()) {
    size_t comma = layoutList.find(',', start);
    if (comma == std::string::npos) comma = layoutList.size();
    std::string name = layoutList.substr(start, comma - start);
    if (auto paren = name.find('('); paren != std::string::npos) name.erase(paren);
    out.push_back(Lower(Trim(name)));
    start = comma + 1;
  }
  if (out.size() == 1 && out[0].empty()) out.clear();
  return out;
}

int GroupFor(const std::vector<std::string>& groupLayouts, const std::string& layoutCode) {
  const std::string want = XkbLayoutOf(layoutCode);
  // Without this return, an unknown code would match a group with an empty name.
  if (want.empty()) return -1;
  // XKB keeps at most four groups; a longer list's tail is never reachable.
  const int n = std::min<int>(static_cast<int>(groupLayouts.size()), XkbNumKbdGroups);
  for (int g = 0; g < n; ++g)
    if (groupLayouts[g] == want) return g;
  return -1;
}

bool SwitchGroup(_XDisplay* display, const std::string& layoutCode) {
  if (!display) return false;
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return false;
  const int group = GroupFor(GroupLayouts(ServerLayoutList(display)), layoutCode);
  if (group < 0) return false;
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) == Success && state.locked_group == group) return true;
  if (!XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(group))) return false;
  // The lock request only sits in Xlib's output buffer until it is flushed.
  XFlush(display);
  return true;
}

bool SwitchKeyboardLayout(const std::string& layoutCode) {
  // Null before the application object exists or on another platform.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11) return false;
  return SwitchGroup(x11->display(), layoutCode);
}

}  // namespace qtui
