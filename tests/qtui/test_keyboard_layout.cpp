#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "qtui/keyboard_layout.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

using Groups = std::vector<std::string>;

TEST(KeyboardLayout, ServerLayoutListsSplitIntoGroups) {
  struct Case {
    const char* list;
    Groups groups;
  };
  const Case cases[] = {
      {"us,th", {"us", "th"}}, {"th", {"th"}}, {"us, th(pat) ,de", {"us", "th", "de"}},
      {"US,TH", {"us", "th"}}, {"", {}},       {"gb,,th", {"gb", "", "th"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(qtui::GroupLayouts(c.list), c.groups);
  }
}

TEST(KeyboardLayout, ScreenCodesFindTheirGroup) {
  struct Case {
    Groups groups;
    const char* code;
    int group;
  };
  const Case cases[] = {
      {{"us", "th"}, "0000041e", 1},
      {{"us", "th"}, "00000409", 0},
      {{"th", "us"}, "00000409", 1},
      {{"th", "us"}, "0000041E", 0},
      {{"de", "gb", "us", "th"}, "0000041e", 3},
      // British English is not the US keyboard the amount fields are typed on.
      {{"gb", "th"}, "00000409", -1},
      {{"us"}, "0000041e", -1},
      {{}, "00000409", -1},
      // XKB has four groups; a fifth layout cannot be locked.
      {{"de", "fr", "gb", "la", "th"}, "0000041e", -1},
      {{"us", "th"}, "00000411", -1},
      {{"us", "th"}, "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " in " + std::to_string(c.groups.size()) + " groups");
    EXPECT_EQ(qtui::GroupFor(c.groups, c.code), c.group);
  }
  EXPECT_EQ(qtui::XkbLayoutOf("0000041e"), "th");
  EXPECT_EQ(qtui::XkbLayoutOf("00000409"), "us");
}

TEST(KeyboardLayout, NoDisplayNoSwitch) { EXPECT_FALSE(qtui::SwitchGroup(nullptr, "0000041e")); }

// Needs an X server with "setxkbmap -layout us,th"; skipped elsewhere.
TEST(KeyboardLayout, LocksTheGroupOnAnXServerWithThaiAndUs) {
  const char* name = std::getenv("DISPLAY");
  Display* dpy = name && *name ? XOpenDisplay(name) : nullptr;
  if (!dpy) GTEST_SKIP() << "no X display";
  auto locked = [dpy] {
    XkbStateRec st{};
    XkbGetState(dpy, XkbUseCoreKbd, &st);
    return static_cast<int>(st.locked_group);
  };
  const bool th = qtui::SwitchGroup(dpy, "0000041e");
  if (!th) {
    XCloseDisplay(dpy);
    GTEST_SKIP() << "the X keyboard has no Thai group";
  }
  XSync(dpy, False);
  const int thGroup = locked();
  ASSERT_TRUE(qtui::SwitchGroup(dpy, "00000409"));
  XSync(dpy, False);
  const int usGroup = locked();
  EXPECT_NE(thGroup, usGroup);
  ASSERT_TRUE(qtui::SwitchGroup(dpy, "0000041e"));
  XSync(dpy, False);
  EXPECT_EQ(locked(), thGroup);
  XCloseDisplay(dpy);
}

}  // namespace
