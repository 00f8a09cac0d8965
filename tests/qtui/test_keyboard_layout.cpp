#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtui/keyboard_layout.h"
#include "support/virtual_display.h"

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

// On an X server of the test's own: with US English alone there is no Thai
// group to lock; once the server has US and Thai, each code locks its group.
TEST(KeyboardLayout, LocksTheGroupOnAnXServerWithThaiAndUs) {
  testsupport::VirtualDisplay x;
  ASSERT_EQ(x.Start(), "");
  Display* dpy = XOpenDisplay(x.Name().c_str());
  ASSERT_NE(dpy, nullptr) << x.Name();
  auto locked = [dpy] {
    XSync(dpy, False);
    XkbStateRec st{};
    XkbGetState(dpy, XkbUseCoreKbd, &st);
    return static_cast<int>(st.locked_group);
  };
  ASSERT_EQ(x.Run({"setxkbmap", "-layout", "us"}), 0) << "setxkbmap (scripts/setup.sh installs it)";
  EXPECT_FALSE(qtui::SwitchGroup(dpy, "0000041e"));
  ASSERT_EQ(x.Run({"setxkbmap", "-layout", "us,th"}), 0);
  ASSERT_TRUE(qtui::SwitchGroup(dpy, "0000041e"));
  EXPECT_EQ(locked(), 1);
  ASSERT_TRUE(qtui::SwitchGroup(dpy, "00000409"));
  EXPECT_EQ(locked(), 0);
  ASSERT_TRUE(qtui::SwitchGroup(dpy, "0000041e"));
  EXPECT_EQ(locked(), 1);
  // The order of the server's list decides the group, not the code.
  ASSERT_EQ(x.Run({"setxkbmap", "-layout", "th,us"}), 0);
  ASSERT_TRUE(qtui::SwitchGroup(dpy, "00000409"));
  EXPECT_EQ(locked(), 1);
  ASSERT_TRUE(qtui::SwitchGroup(dpy, "0000041e"));
  EXPECT_EQ(locked(), 0);
  XCloseDisplay(dpy);
}

}  // namespace
