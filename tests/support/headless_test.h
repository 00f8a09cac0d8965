#pragma once
// Fixture for every screen test: a headless forms run with virtual time,
// scripted modal screens and message boxes, and a recording printer. Every
// failure of the headless run (a modal screen nobody scripted, a Yes/No box
// with no answer queued) is a failure of the test, at once.
//
//   class MyScreenTest : public testsupport::HeadlessTest {};
//   TEST_F(MyScreenTest, Something) {
//     h.OnModal("frmPicker", [](forms::Form& f) { ...; f.Unload(); });
//     h.Answer(forms::vbYes);
//     frmX().Show(forms::vbModal) ... / frmX().lblGo.Click();
//     h.Advance(300);
//     EXPECT_EQ(h.Boxes().back().title, "...");
//   }
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/forms/headless.h"
#include "platform/print/printer.h"

namespace testsupport {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `action` (a click, a timer) and tells whether it ended the program.
  bool EndsProgram(const std::function<void()>& action);
  // The message box shown last; fails the test when none was shown.
  const forms::HeadlessDriver::ShownBox& LastBox();
  // Shows `form` modally, running `script` as its user.
  void ShowModalWith(forms::Form& form, const forms::HeadlessDriver::Script& script);

  forms::HeadlessDriver h;
  std::shared_ptr<print::RecordingBackend> printer;
};

}  // namespace testsupport
