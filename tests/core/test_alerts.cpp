// The alert pop-ups: blinking, closing during the blink, placement, and the
// date alert's choice of notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/frmErrorAboutDate.h"
#include "core/frmErrorNoMoney.h"
#include "core/frmErrorNoMoney02.h"
#include "core/mdMain.h"
#include "platform/forms/forms.h"
#include "support/headless_test.h"
#include "support/journal_stub.h"

namespace {

using testsupport::JournalStub;

// Every test runs against a stub journal that SetUp registers as frmMain_RubJai, so a test can
// count in journal->reloads what an alert asks of it. An alert is loaded or shown, h.Advance moves
// the clock through its blink, and the test then reads the alert's picture, counter and timers.
// Shared state is reset before and after, as the date alert's topic lives in mdMain.
class AlertTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mdMain::ResetSharedState();
    // The override has to come before FormByName, which then hands back the stub; the cast and the
    // assertion stop the test early if it is another form.
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<JournalStub>(500); });
    journal = dynamic_cast<JournalStub*>(&forms::FormByName("frmMain_RubJai"));
    ASSERT_NE(journal, nullptr);
    journal->Show();
  }
  void TearDown() override {
    mdMain::ResetSharedState();
    HeadlessTest::TearDown();
  }
  // Looks at the armed timers of the whole runtime and passes over those of the journal, so a
  // timer left on by any other form counts as well.
  bool AnyAlertTimerArmed() {
    for (forms::Timer* t : forms::Runtime::Get().ArmedTimers())
      if (&t->Parent() != journal) return true;
    return false;
  }
  JournalStub* journal = nullptr;
};

// One sample of the blink. Rows must stand in rising order of time, because CheckBlinking advances
// by the difference to the row before.
struct Tick {
  int64_t at;   // ms after loading
  bool second;  // picture 2 shown (else picture 1)
  int count;    // the blink counter
};

// 300 ms of the own picture, then picture 1 for 600 ms and picture 2 for 300 ms
// in turn; the 21st tick, 9.3 s after loading, leaves picture 2 for good.
const Tick kTimeline[] = {
    {0, true, 0},     {299, true, 0},    {300, false, 1},  {899, false, 1},  {900, true, 2},   {1199, true, 2},
    {1200, false, 3}, {8400, false, 19}, {9000, true, 20}, {9299, true, 20}, {9300, true, 20}, {70000, true, 20},
};

// A template because each alert is a form type of its own that merely has members of the same
// names.
template <class Alert>
void CheckBlinking(forms::HeadlessDriver& h, Alert& alert, const std::string& pic1, const std::string& pic2) {
  alert.Load();
  int64_t start = h.NowMs();
  for (const Tick& k : kTimeline) {
    // Times count from the load: going from the row at 300 to the one at 899 advances 599 ms.
    // Neighbours such as 299 and 300 pin a tick to its millisecond.
    h.Advance(start + k.at - h.NowMs());
    EXPECT_EQ(alert.Picture->id, k.second ? pic2 : pic1) << "at " << k.at << " ms";
    EXPECT_EQ(alert.BlinkCount, k.count) << "at " << k.at << " ms";
  }
  // An ordinary tick at 9300 ms would have shown picture 1 with a count of 21; the last one leaves
  // 20 and switches both timers off.
  EXPECT_FALSE(alert.tmr01.Enabled);
  EXPECT_FALSE(alert.tmr02.Enabled);
}

TEST_F(AlertTest, NoMoneyAlertBlinksTwentyTicksThenStaysOnItsSecondPicture) {
  CheckBlinking(h, frmErrorNoMoney(), "frmErrorNoMoney.plain", "frmErrorNoMoney.arrow");
  EXPECT_FALSE(AnyAlertTimerArmed());
}

TEST_F(AlertTest, NoMoney02AlertBlinksTwentyTicksThenStaysRed) {
  CheckBlinking(h, frmErrorNoMoney02(), "frmErrorNoMoney02.teal", "frmErrorNoMoney02.red");
  EXPECT_FALSE(AnyAlertTimerArmed());
}

TEST_F(AlertTest, ClosingTheNoMoneyAlertDuringTheBlinkStopsItAndReloadsTheJournalOnce) {
  for (const char* closer : {"imgOK", "lblExit"}) {
    SCOPED_TRACE(closer);
    journal->reloads = 0;
    // Show(vbModal) returns only once the alert has closed, so the clicks must be set up
    // beforehand.
    h.OnModal("frmErrorNoMoney", [&](forms::Form&) {
      // 1000 ms lies between the ticks at 900 and 1200, hence a count of 2.
      h.Advance(1000);
      EXPECT_EQ(frmErrorNoMoney().BlinkCount, 2);
      forms::Control* c = frmErrorNoMoney().ControlNamed(closer);
      ASSERT_NE(c, nullptr);
      c->Click();
    });
    frmErrorNoMoney().Show(forms::vbModal);
    EXPECT_FALSE(frmErrorNoMoney().Loaded());
    EXPECT_FALSE(AnyAlertTimerArmed());
    EXPECT_EQ(journal->reloads, 0) << "the reload comes after the alert has closed";
    h.Advance(60000);
    EXPECT_EQ(journal->reloads, 1);
  }
}

TEST_F(AlertTest, ANoMoneyAlertOpenedAgainStartsItsBlinkAfresh) {
  frmErrorNoMoney().Load();
  h.Advance(2000);
  frmErrorNoMoney().Unload();
  // Ticks fell at 300, 900, 1200 and 1800 ms, so the fourth had left picture 2 showing. A counter
  // carried over the unload would go on from 4.
  EXPECT_EQ(frmErrorNoMoney().Picture->id, "frmErrorNoMoney.arrow");
  frmErrorNoMoney().Load();
  EXPECT_EQ(frmErrorNoMoney().BlinkCount, 0);
  h.Advance(300);
  EXPECT_EQ(frmErrorNoMoney().BlinkCount, 1);
  EXPECT_EQ(frmErrorNoMoney().Picture->id, "frmErrorNoMoney.plain");
}

TEST_F(AlertTest, TheOtherKindOfMoneyAlertSignalsNothingWhenClosed) {
  h.OnModal("frmErrorNoMoney02", [&](forms::Form&) {
    // Closes between the first tick at 300 ms and the second at 900.
    h.Advance(700);
    frmErrorNoMoney02().imgOK.Click();
  });
  frmErrorNoMoney02().Show(forms::vbModal);
  EXPECT_FALSE(frmErrorNoMoney02().Loaded());
  h.Advance(60000);
  EXPECT_EQ(journal->reloads, 0);
  EXPECT_FALSE(AnyAlertTimerArmed());
}

TEST_F(AlertTest, UnloadingABlinkingAlertAnyWayStopsItsTimers) {
  frmErrorNoMoney02().Load();
  h.Advance(400);
  forms::Unload(frmErrorNoMoney02());
  EXPECT_FALSE(AnyAlertTimerArmed());
  // Ten seconds outlast the whole 9.3 s blink, so any tick still pending would have come.
  h.Advance(10000);
  EXPECT_FALSE(frmErrorNoMoney02().Loaded()) << "no late tick loads it again";
}

TEST_F(AlertTest, AlertsTakeTheirPlaceAndBorderAndCannotBeClosedFromTheTitleBar) {
  // Set before the alerts are shown, since the date alert centres itself: left (20490 - 9980) / 2
  // = 5255, top (11520 - 1680) / 2 = 4920. The other two have fixed places.
  forms::Screen().Width = 20490;
  forms::Screen().Height = 11520;
  struct Case {
    forms::Form* form;
    int left, top, width, height, border;
    bool closeRemoved;
  };
  const Case cases[] = {
      {&frmErrorNoMoney(), 4260, 680, 8300, 1680, forms::vbBSNone, true},
      {&frmErrorNoMoney02(), 220, 8220, 10020, 1750, forms::vbFixedDialog, true},
      {&frmErrorAboutDate(), (20490 - 9980) / 2, (11520 - 1680) / 2, 9980, 1680, forms::vbFixedToolWindow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form->Name());
    c.form->Show();
    EXPECT_EQ(c.form->Left, c.left);
    EXPECT_EQ(c.form->Top, c.top);
    EXPECT_EQ(c.form->Width, c.width);
    EXPECT_EQ(c.form->Height, c.height);
    EXPECT_EQ(c.form->BorderStyle, c.border);
    EXPECT_FALSE(c.form->ShowInTaskbar);
    EXPECT_EQ(c.form->CloseCommandRemoved(), c.closeRemoved);
    c.form->RequestClose();
    EXPECT_TRUE(c.form->Loaded()) << "no Close command";
    c.form->Unload();
  }
}

TEST_F(AlertTest, TheDateAlertShowsTheNoticeItsTopicChooses) {
  struct Case {
    const char* topic;
    const char* picture;
  };
  // Only the exact spelling chooses the withdrawal notice; another topic here, an empty one or one
  // in lower case gets the remittance notice.
  const Case cases[] = {
      {"DateINTWDWError", "frmErrorAboutDate.withdraw"}, {"NotWDW", "frmErrorAboutDate.remit"},
      {"NoCsh2Sent", "frmErrorAboutDate.remit"},         {"", "frmErrorAboutDate.remit"},
      {"dateintwdwerror", "frmErrorAboutDate.remit"},
  };
  for (const Case& c : cases) {
    mdMain::ErrorTopic = c.topic;
    std::string shown;
    h.OnModal("frmErrorAboutDate", [&](forms::Form&) {
      shown = frmErrorAboutDate().Picture->id;
      frmErrorAboutDate().imgOK.Click();
    });
    frmErrorAboutDate().Show(forms::vbModal);
    EXPECT_EQ(shown, c.picture) << "topic \"" << c.topic << "\"";
    EXPECT_FALSE(frmErrorAboutDate().Loaded());
    EXPECT_EQ(mdMain::ErrorTopic, c.topic) << "the alert leaves the topic as it is";
  }
  EXPECT_EQ(journal->reloads, 0);
}

TEST_F(AlertTest, OnlyOkClosesTheDateAlert) {
  frmErrorAboutDate().Show();
  EXPECT_FALSE(frmErrorAboutDate().lblExit.ActsAsButton());
  frmErrorAboutDate().lblExit.Click();
  EXPECT_TRUE(frmErrorAboutDate().Loaded());
  EXPECT_TRUE(frmErrorAboutDate().imgOK.ActsAsButton());
  frmErrorAboutDate().imgOK.Click();
  EXPECT_FALSE(frmErrorAboutDate().Loaded());
}

}  // namespace
