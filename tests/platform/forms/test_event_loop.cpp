// The event loop: one-shot timers, their order, modal loops, hand-back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/headless.h"
#include "support/headless_test.h"

namespace {

// One log shared by the screens and the tests, so that the order of events across several screens
// can be compared as one list.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A receiving screen with notification timers of its own intervals.
class frmReceiver : public forms::Form {
 public:
  frmReceiver() : Form("frmReceiver") {
    tmrA.Interval = 600;
    // tmrB and tmrC have the same interval so that they can fall due at the same moment, which
    // shows what decides between them.
    tmrB.Interval = 200;
    tmrC.Interval = 200;
    tmrA.onTimer = [this] { Fire("A", tmrA); };
    tmrB.onTimer = [this] { Fire("B", tmrB); };
    tmrC.onTimer = [this] { Fire("C", tmrC); };
  }
  forms::Timer tmrA{this, "tmrA"};
  forms::Timer tmrB{this, "tmrB"};
  forms::Timer tmrC{this, "tmrC"};
  forms::Label lblStatus{this, "lblStatus"};
  int loads = 0;
  void Form_Load() override {
    ++loads;
    Log().push_back("load");
  }
  void Fire(const std::string& name, forms::Timer& t) {
    Log().push_back(name);
    // Switches its own timer off, as a one-shot notification does. Some tests put in handlers that
    // do not, to show that the loop does it anyway.
    t.Enabled = false;
  }
};
MT_SCREEN(frmReceiver)
MT_SCREEN_INSTANCE(frmReceiver)

// A picker that hands back a choice the protocol's way: payload, timer, close.
std::string gPayload;
class frmPicker : public forms::Form {
 public:
  frmPicker() : Form("frmPicker") {
    lblChoose.onClick = [this] { lblChoose_Click(); };
    BorderStyle = forms::vbFixedDialog;
  }
  forms::Label lblChoose{this, "lblChoose"};
  forms::Timer tmrBlink{this, "tmrBlink"};
  void lblChoose_Click() {
    gPayload = "020801";
    // The opener's timer is started while the picker is still open. Its 600 ms have to pass before
    // the handler runs, which gives the picker time to close, and the payload must be set by then.
    frmReceiver().tmrA.Enabled = true;
    Log().push_back("picker closes");
    Unload();
    Log().push_back("picker closed");
  }
};
MT_SCREEN(frmPicker)
MT_SCREEN_INSTANCE(frmPicker)

class EventLoopTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Log and payload are globals, so what an earlier test left in them would otherwise be
    // compared here.
    Log().clear();
    gPayload.clear();
  }
};

TEST_F(EventLoopTest, TimersSwitchedOnTogetherFireInOrderOfDueTimeThenOfSwitchOn) {
  auto& r = frmReceiver();
  r.Show();
  // Drops the "load" entry that showing the screen has just written.
  Log().clear();
  // Switched on in the order A, C, B: B and C fall due together at 200 ms.
  r.tmrA.Enabled = true;
  r.tmrC.Enabled = true;
  r.tmrB.Enabled = true;
  // One millisecond short of the interval nothing may fire; the next step reaches exactly 200 and
  // both timers fire. After 400 more, at 600, it is tmrA's turn.
  h.Advance(199);
  EXPECT_TRUE(Log().empty());
  h.Advance(1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"C", "B"}));
  h.Advance(400);
  EXPECT_EQ(Log(), (std::vector<std::string>{"C", "B", "A"}));
  h.Advance(5000);
  EXPECT_EQ(Log().size(), 3u) << "each switch-on fires once";
}

TEST_F(EventLoopTest, ATimerFiresOncePerSwitchOnEvenWhenItsHandlerLeavesItOn) {
  auto& r = frmReceiver();
  r.Show();
  int fired = 0;
  r.tmrB.onTimer = [&] { ++fired; };  // never switches itself off
  r.tmrB.Enabled = true;
  h.Advance(1000);
  EXPECT_EQ(fired, 1);
  // The loop switched the timer off itself. That is what makes the next assignment a new
  // switch-on.
  EXPECT_FALSE(r.tmrB.Enabled);
  // Switching it on again while it is on is no new switch-on; after it went
  // off, it is.
  r.tmrB.Enabled = true;
  h.Advance(200);
  EXPECT_EQ(fired, 2);
}

TEST_F(EventLoopTest, AHandlerThatSwitchesItsTimerOffAndOnAgainIsRunOnceMore) {
  auto& r = frmReceiver();
  r.Show();
  int fired = 0;
  r.tmrB.onTimer = [&] {
    ++fired;
    r.tmrB.Enabled = false;
    // Going off and on inside the handler counts as a new switch-on with a full interval of its
    // own. The runs come at 200, 400 and 600 ms, and the third leaves the timer off, so the loop
    // falls idle at 600.
    if (fired < 3) r.tmrB.Enabled = true;
  };
  r.tmrB.Enabled = true;
  h.RunUntilIdle();
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(h.NowMs(), 600);
}

TEST_F(EventLoopTest, SwitchingOnATimerOfAnUnloadedScreenLoadsItHiddenAndRunsOnce) {
  // Makes sure that no earlier call has built the screen, since the next line is to be the first
  // use of it.
  ASSERT_EQ(forms::ExistingForm("frmReceiver"), nullptr);
  frmReceiver().tmrB.Enabled = true;
  auto& r = frmReceiver();
  EXPECT_TRUE(r.Loaded());
  EXPECT_FALSE(r.Visible);
  EXPECT_EQ(Log(), std::vector<std::string>{"load"});
  h.Advance(200);
  EXPECT_EQ(Log(), (std::vector<std::string>{"load", "B"}));
  h.Advance(2000);
  // Neither the later accessor call nor the firing of the timer loaded the screen a second time.
  EXPECT_EQ(r.loads, 1);
  EXPECT_EQ(Log().size(), 2u);
}

TEST_F(EventLoopTest, ANotificationIsLostWhenItsScreenIsUnloadedFirst) {
  auto& r = frmReceiver();
  r.Show();
  r.tmrA.Enabled = true;
  // Unloading disarms the timer, and the notification is neither kept for later nor does it load
  // the screen again.
  r.Unload();
  h.Advance(1000);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "A"), 0);
  EXPECT_TRUE(forms::Runtime::Get().ArmedTimers().empty());
}

TEST_F(EventLoopTest, PickerHandBackReachesTheOpenerAfterThePickerClosed) {
  auto& r = frmReceiver();
  r.Show();
  bool pickerOpenWhenFired = true;
  std::string payloadSeen;
  r.tmrA.onTimer = [&] {
    // Asked at the moment of firing, so it tells whether the picker was still open when the opener
    // got its notice.
    pickerOpenWhenFired = frmPicker().Loaded();
    payloadSeen = gPayload;
    Log().push_back("A");
    r.tmrA.Enabled = false;
  };
  Log().clear();
  // Show does not return until the modal screen is closed, so the user's click has to be scripted
  // beforehand.
  h.OnModal("frmPicker", [](forms::Form&) { frmPicker().lblChoose.Click(); });
  frmPicker().Show(forms::vbModal);
  Log().push_back("opener goes on");
  // The clock moves by hand here, so the notification stays pending until this call, after the
  // opener has gone on.
  h.Advance(600);
  EXPECT_EQ(Log(), (std::vector<std::string>{"picker closes", "picker closed", "opener goes on", "A"}));
  EXPECT_FALSE(pickerOpenWhenFired);
  EXPECT_EQ(payloadSeen, "020801");
}

TEST_F(EventLoopTest, OtherScreensTimersKeepFiringWhileAModalScreenIsOpen) {
  auto& r = frmReceiver();
  r.Show();
  Log().clear();
  r.tmrB.Enabled = true;
  h.OnModal("frmPicker", [&](forms::Form& f) {
    // Time passes inside the script, while Show has not yet returned; 250 ms is enough for the 200
    // ms timer of the screen below.
    h.Advance(250);  // the user waits inside the modal screen
    Log().push_back("user closes");
    f.Unload();
  });
  frmPicker().Show(forms::vbModal);
  EXPECT_EQ(Log(), (std::vector<std::string>{"B", "user closes"}));
}

TEST_F(EventLoopTest, AHandlerIsNotReenteredWhileAModalItOpenedIsOpen) {
  auto& r = frmReceiver();
  r.Show();
  int depth = 0, maxDepth = 0, fired = 0;
  r.tmrB.onTimer = [&] {
    ++fired;
    // depth goes up on entry and down on exit, so a maximum of 1 proves that no second run began
    // inside the first.
    maxDepth = std::max(maxDepth, ++depth);
    // The modal screen is opened in the first run alone. The second run would otherwise find no
    // script for it and fail.
    if (fired == 1) {
      h.OnModal("frmPicker", [&](forms::Form& f) {
        r.tmrB.Enabled = false;  // switched off and on: a new notification
        r.tmrB.Enabled = true;
        h.Advance(1000);  // due, but its handler is still running
        f.Unload();
      });
      frmPicker().Show(forms::vbModal);
    }
    --depth;
  };
  r.tmrB.Enabled = true;
  h.Advance(200);
  // Some 1000 ms went by inside the modal screen, far more than the interval, and still the second
  // notification was held back.
  EXPECT_EQ(fired, 1);
  // Moves the clock by nothing and merely gives the loop a turn.
  h.Advance(0);  // the second notification is due: it fires at the next turn
  h.DoEvents();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(EventLoopTest, AnErrorInAHandlerReachesTheDriverAndLeavesTheTimerUsable) {
  auto& r = frmReceiver();
  r.Show();
  int fired = 0;
  r.tmrB.onTimer = [&] {
    ++fired;
    throw std::runtime_error("database is locked");
  };
  r.tmrB.Enabled = true;
  EXPECT_THROW(h.Advance(200), std::runtime_error);
  // The exception passed through the loop, so the mark that the handler is running has to be
  // cleared on that way too. If it stayed set, the timer would count as busy and the second
  // switch-on could not fire.
  EXPECT_FALSE(r.tmrB.Running());
  EXPECT_FALSE(r.tmrB.Enabled);
  r.tmrB.Enabled = true;
  EXPECT_THROW(h.Advance(200), std::runtime_error);
  EXPECT_EQ(fired, 2);
}

// The teller names std::range_error as a problem of the data the user can put right.
class ToldErrorTest : public EventLoopTest {
 protected:
  void SetUp() override {
    EventLoopTest::SetUp();
    forms::Runtime::Get().SetErrorTeller([](const std::exception& e) {
      // An empty request means that the error is not one to tell the user, and it goes on as an
      // exception. std::range_error is derived from std::runtime_error, so the cast asks for the
      // narrower type and a plain runtime_error does not match.
      if (!dynamic_cast<const std::range_error*>(&e)) return forms::MsgBoxRequest{};
      return forms::MsgBoxRequest{"ยอดรวมเกิน", forms::vbOKOnly + forms::vbExclamation, "การแจ้งเตือน"};
    });
  }
};

TEST_F(ToldErrorTest, ADataProblemAbandonsTheEventClosesWhatItOpenedAndTheProgramGoesOn) {
  auto& p = frmPicker();
  p.Show();
  auto& r = frmReceiver();
  bool after = false;
  // Shows a screen and then fails, so that there is something half built to close again.
  p.lblChoose.onClick = [&] {
    r.Show();
    throw std::range_error("integer overflow");
    after = true;
  };
  // RunEvent is the border of the event: the error stops there, is shown as a message box, and
  // screens opened since the event began are closed, while the picker that was open before stays.
  EXPECT_NO_THROW(forms::Runtime::Get().RunEvent([&] { p.lblChoose.Click(); }));
  EXPECT_FALSE(after);
  EXPECT_FALSE(r.Loaded());  // half built: closed back to its opener
  EXPECT_TRUE(p.Loaded() && p.Visible.get());
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes()[0].prompt, "ยอดรวมเกิน");
  EXPECT_EQ(h.Boxes()[0].title, "การแจ้งเตือน");
  EXPECT_FALSE(h.EndCalled());
  // Opened again, the screen loads anew.
  p.lblChoose.onClick = [&] { r.Show(); };
  forms::Runtime::Get().RunEvent([&] { p.lblChoose.Click(); });
  // One load before the failure and one now. The count survives the unload because it is a plain
  // member.
  EXPECT_EQ(r.loads, 2);
  EXPECT_TRUE(r.Visible.get());
}

TEST_F(ToldErrorTest, ATimersTickIsAnEventOfItsOwnAndAnyOtherErrorGoesOn) {
  auto& r = frmReceiver();
  r.Show();
  r.tmrB.onTimer = [&] { throw std::range_error("integer overflow"); };
  r.tmrB.Enabled = true;
  r.tmrC.Enabled = true;
  EXPECT_NO_THROW(h.Advance(200));
  ASSERT_EQ(h.Boxes().size(), 1u);
  // The screen was open before the tick, so abandoning the tick does not close it.
  EXPECT_TRUE(r.Visible.get());
  // A fault is no data problem: it reaches the front end, which ends the program.
  EXPECT_THROW(forms::Runtime::Get().RunEvent([] { throw std::runtime_error("disk I/O error"); }), std::runtime_error);
  EXPECT_EQ(h.Boxes().size(), 1u);
}

TEST_F(EventLoopTest, DoEventsRunsOnlyWhatIsDue) {
  auto& r = frmReceiver();
  r.Show();
  Log().clear();
  r.tmrB.Enabled = true;
  // No time has passed since the switch-on, so the timer is not due and the call must not hurry
  // it.
  forms::DoEvents();
  EXPECT_TRUE(Log().empty());
  h.Advance(200);
  EXPECT_EQ(Log(), std::vector<std::string>{"B"});
}

TEST_F(EventLoopTest, AModalScreenWithNothingScriptedFailsAtOnce) {
  std::string failure;
  // Catches the message of the failure that this test expects, so that its wording can be checked.
  h.SetFailureHook([&](const std::string& m) { failure = m; });
  EXPECT_THROW(frmPicker().Show(forms::vbModal), forms::HeadlessFailure);
  EXPECT_NE(failure.find("frmPicker"), std::string::npos);
  // The modal screen has to leave the stack even though Show ended by an exception.
  EXPECT_TRUE(forms::Runtime::Get().ModalStack().empty());
}

TEST_F(EventLoopTest, AScriptThatLeavesItsModalScreenOpenFails) {
  std::string failure;
  h.SetFailureHook([&](const std::string& m) { failure = m; });
  // The script does nothing, so the screen is still open when it returns. The harness reports that
  // and does not wait for a user who will never come.
  h.OnModal("frmPicker", [](forms::Form&) {});
  EXPECT_THROW(frmPicker().Show(forms::vbModal), forms::HeadlessFailure);
  EXPECT_NE(failure.find("still open"), std::string::npos);
}

TEST_F(EventLoopTest, HidingAModalScreenEndsItsShow) {
  h.OnModal("frmPicker", [](forms::Form& f) { f.Hide(); });
  frmPicker().Show(forms::vbModal);
  // Hiding ends the modal wait just as closing does, but the screen stays loaded and its values
  // can still be read.
  EXPECT_TRUE(frmPicker().Loaded());
  EXPECT_FALSE(frmPicker().Visible);
  EXPECT_TRUE(forms::Runtime::Get().ModalStack().empty());
}

TEST_F(EventLoopTest, MessageBoxesTakeQueuedAnswersAndAreRecorded) {
  h.Answer(forms::vbNo);
  EXPECT_EQ(forms::MsgBox("ลบ ใช่หรือไม่ ?", forms::vbYesNo + forms::vbQuestion, "ระบบแจ้งการทำงาน"), forms::vbNo);
  // A box with just an OK button needs no queued answer, unlike a question with yes and no.
  EXPECT_EQ(forms::MsgBox("เสร็จเรียบร้อย"), forms::vbOK);
  ASSERT_EQ(h.Boxes().size(), 2u);
  EXPECT_EQ(h.Boxes()[0].title, "ระบบแจ้งการทำงาน");
  // The lowest three bits hold the set of buttons and the icon is added above them: 4 + 32 = 36,
  // and 36 & 7 gives 4 again, which is vbYesNo.
  EXPECT_EQ(h.Boxes()[0].buttons & 7, forms::vbYesNo);
  EXPECT_EQ(h.Boxes()[1].answer, forms::vbOK);
}

TEST_F(EventLoopTest, AYesNoBoxWithNoAnswerFailsAtOnce) {
  std::string failure;
  h.SetFailureHook([&](const std::string& m) { failure = m; });
  EXPECT_THROW(forms::MsgBox("ต้องการ ใช่หรือไม่ ?", forms::vbYesNo), forms::HeadlessFailure);
  EXPECT_NE(failure.find("ต้องการ ใช่หรือไม่ ?"), std::string::npos);
}

TEST_F(EventLoopTest, EndUnwindsTheHandlerAndIsRecorded) {
  auto& p = frmPicker();
  p.Show();
  bool after = false;
  p.lblChoose.onClick = [&] {
    forms::End();
    after = true;
  };
  // End leaves the handler by unwinding it, so the statement after it is not reached. EndsProgram
  // takes in that unwinding and reports that it happened.
  EXPECT_TRUE(EndsProgram([&] { p.lblChoose.Click(); }));
  EXPECT_FALSE(after);
  EXPECT_TRUE(h.EndCalled());
  EXPECT_TRUE(forms::Runtime::Get().Ended());
}

TEST_F(EventLoopTest, AScreenNameWithNoScreenIsAProgrammingError) {
  // Asking for a name that no screen has throws, while ExistingForm answers the same name with
  // null.
  EXPECT_THROW(forms::FormByName("frmNotYetWritten"), std::logic_error);
  EXPECT_EQ(forms::ExistingForm("frmNotYetWritten"), nullptr);
}

TEST_F(EventLoopTest, AnUnknownTimerOfABuiltScreenIsAProgrammingError) {
  EXPECT_THROW(forms::FormByName("frmReceiver").TimerNamed("tmrNoSuch"), std::logic_error);
  // Compares addresses: the lookup by name must give the screen's own timer and not a copy, or
  // switching it on would have no effect on the screen.
  EXPECT_EQ(&forms::FormByName("frmReceiver").TimerNamed("tmrA"), &frmReceiver().tmrA);
}

TEST_F(EventLoopTest, LoadedFormsListsWhatIsLoadedInLoadOrder) {
  // Loaded without being shown, which is enough to be listed, and ahead of the receiver, which
  // fixes the expected order.
  frmPicker().Load();
  frmReceiver().Show();
  auto loaded = forms::LoadedForms();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0]->Name(), "frmPicker");
  EXPECT_EQ(loaded[1]->Name(), "frmReceiver");
  frmPicker().Unload();
  EXPECT_EQ(forms::LoadedForms().size(), 1u);
}

}  // namespace
