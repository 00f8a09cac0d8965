#pragma once
// The screens ask for the Thai keyboard in text fields and for US English in
// amounts, dates and passwords. On X11 the user's layouts are XKB groups; the
// request locks the group whose layout is the one asked for. Where there is no
// such group (or no X11) the input hint of the field is all there is.
#include <string>
#include <vector>

struct _XDisplay;

namespace qtui {

// The XKB layout name of a screen's layout code: "th" for "0000041e", "us"
// for "00000409", "" for a code it does not know.
std::string XkbLayoutOf(const std::string& layoutCode);

// The layouts of the groups, in group order, from the layout list the X server
// was given ("us,th" or "us, th(pat)"; a variant in brackets is dropped).
std::vector<std::string> GroupLayouts(const std::string& layoutList);

// The group (from 0) whose layout is the code's, or -1 when none is.
int GroupFor(const std::vector<std::string>& groupLayouts, const std::string& layoutCode);

// Locks the keyboard of `display` to the code's group; false when the
// keyboard has no such group or the server does not take it.
bool SwitchGroup(_XDisplay* display, const std::string& layoutCode);

// The same on the application's own X11 connection; false when the
// application does not run on X11.
bool SwitchKeyboardLayout(const std::string& layoutCode);

}  // namespace qtui
