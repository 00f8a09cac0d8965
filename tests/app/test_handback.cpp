// The hand-back protocol between screens: the called screen writes the
// payload, switches on the opener's timer and closes; the opener's handler
// runs after that, once, and reads the shared state as it is then.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/frmErrorNoMoney.h"
#include "core/mdMain.h"
#include "platform/forms/forms.h"
#include "support/headless_test.h"
#include "support/program_test.h"
#include "app/frmMAIN.h"
#include "platform/files/files.h"

namespace {

// Checks the hand-back order with stub forms that write what happens to this shared log. SetUp
// puts the stubs in place of the named forms, a test plays the called screen, and h.Advance lets
// the opener's timers fire. The order tests compare the whole log, so a missing, extra or
// misplaced event fails them. A last fixture starts the real program on a temporary drive instead.
std::vector<std::string> gLog;

class JournalStub : public forms::Form {
 public:
  JournalStub() : Form("frmMain_RubJai") {
    tmrRefreshRaiKan.Interval = 500;
    tmrSelectVornItemJai.Interval = 300;
    tmrRefreshRaiKan.onTimer = [this] {
      // Recording whether the alert is still loaded shows which side of its closing the handler
      // ran on.
      gLog.push_back(std::string("refresh, alert loaded: ") + (frmErrorNoMoney().Loaded() ? "yes" : "no"));
      // The handler switches its own timer off; left on, it would fire again every 500 ms.
      tmrRefreshRaiKan.Enabled = false;
    };
    tmrSelectVornItemJai.onTimer = [this] {
      // The shared values are read when the timer fires, not when it was switched on, so later
      // writes show up here.
      gLog.push_back("item " + mdMain::SelFID + " " + mdMain::SelName + ", tag [" + mdMain::CallerTag + "]");
      tmrSelectVornItemJai.Enabled = false;
    };
    lblPay.onClick = [this] {
      gLog.push_back("pay: no cash");
      // A modal Show holds this handler until the alert closes, so the next log line can only come
      // after that.
      frmErrorNoMoney().Show(forms::vbModal);
      gLog.push_back("pay goes on");
    };
  }
  void Form_Load() override { ++loads; }
  forms::Timer tmrRefreshRaiKan{this, "tmrRefreshRaiKan"};
  forms::Timer tmrSelectVornItemJai{this, "tmrSelectVornItemJai"};
  forms::Label lblPay{this, "lblPay"};
  int loads = 0;
};

// A chart-item picker as the pickers hand back: payload, tag cleared, the
// opener's timer by SubMenuCode, then close.
class PickerStub : public forms::Form {
 public:
  PickerStub() : Form("frmPickerStub") {
    lblItem.onClick = [this] {
      mdMain::SelFID = "020801";
      mdMain::SelName = "เงินอุดหนุนทั่วไป";
      mdMain::CallerTag = "";
      if (mdMain::SubMenuCode == "Jai")
        forms::FormByName("frmMain_RubJai").TimerNamed("tmrSelectVornItemJai").Enabled = true;
      Unload();
      gLog.push_back("picker closed");
    };
  }
  forms::Label lblItem{this, "lblItem"};
};

class HandBackTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mdMain::ResetSharedState();
    gLog.clear();
    // The overrides come before the first FormByName, so the lookup yields the stubs. The cast
    // below gives null if it does not.
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<JournalStub>(); });
    forms::OverrideForm("frmPickerStub", [] { return std::make_unique<PickerStub>(); });
    journal = dynamic_cast<JournalStub*>(&forms::FormByName("frmMain_RubJai"));
    ASSERT_NE(journal, nullptr);
  }
  void TearDown() override {
    mdMain::ResetSharedState();
    HeadlessTest::TearDown();
  }
  // Borrowed from the form registry; the fixture does not delete it.
  JournalStub* journal = nullptr;
};

TEST_F(HandBackTest, TheAlertsReloadReachesTheJournalAfterTheAlertClosedAndThePaymentWentOn) {
  journal->Show();
  h.OnModal("frmErrorNoMoney", [&](forms::Form&) {
    // Two seconds pass with the alert up, and the log shows no refresh from that time.
    h.Advance(2000);
    frmErrorNoMoney().imgOK.Click();
  });
  journal->lblPay.Click();
  // The journal's interval is 500 ms from the moment OK switches the timer on: nothing at 499, the
  // refresh at 500.
  h.Advance(499);
  EXPECT_EQ(gLog, (std::vector<std::string>{"pay: no cash", "pay goes on"}));
  h.Advance(1);
  // Room for ten more intervals, to show that the refresh comes once.
  h.Advance(5000);
  EXPECT_EQ(gLog, (std::vector<std::string>{"pay: no cash", "pay goes on", "refresh, alert loaded: no"}));
}

TEST_F(HandBackTest, APickersChoiceIsReadAfterItClosedFromTheSharedStateAsItIsThen) {
  journal->Show();
  // Set so that the empty tag in the log proves the picker cleared it.
  mdMain::CallerTag = "RubJai";
  mdMain::SubMenuCode = "Jai";
  h.OnModal("frmPickerStub", [](forms::Form& f) { static_cast<PickerStub&>(f).lblItem.Click(); });
  forms::FormByName("frmPickerStub").Show(forms::vbModal);
  gLog.push_back("opener goes on");
  mdMain::SelName = "เงินอุดหนุนทั่วไป (แก้)";  // a later write wins
  h.Advance(300);
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"picker closed", "opener goes on", "item 020801 เงินอุดหนุนทั่วไป (แก้), tag []"}));
  h.Advance(5000);
  EXPECT_EQ(gLog.size(), 3u) << "one notification per switch-on";
}

TEST_F(HandBackTest, APickerClosedForAnotherCallerSwitchesNothingOn) {
  journal->Show();
  // The picker tests for "Jai". Any other code leaves the timer off, and only its own closing is
  // logged.
  mdMain::SubMenuCode = "Rub";
  h.OnModal("frmPickerStub", [](forms::Form& f) { static_cast<PickerStub&>(f).lblItem.Click(); });
  forms::FormByName("frmPickerStub").Show(forms::vbModal);
  h.RunUntilIdle();
  EXPECT_EQ(gLog, std::vector<std::string>{"picker closed"});
}

TEST_F(HandBackTest, AReloadAskedOfAnUnloadedJournalLoadsItHiddenAndReloadsOnce) {
  ASSERT_FALSE(journal->Loaded());
  frmErrorNoMoney().Show();
  // Switching on a timer of a form that is not loaded loads the form without showing it, and the
  // load handler runs once.
  frmErrorNoMoney().imgOK.Click();
  EXPECT_TRUE(journal->Loaded());
  EXPECT_FALSE(journal->Visible);
  EXPECT_EQ(journal->loads, 1);
  h.RunUntilIdle();
  EXPECT_EQ(gLog, std::vector<std::string>{"refresh, alert loaded: no"});
}

TEST_F(HandBackTest, AReloadIsLostWhenTheJournalClosesBeforeItFires) {
  journal->Show();
  frmErrorNoMoney().Show();
  frmErrorNoMoney().imgOK.Click();
  // The journal goes before its 500 ms are over and takes the pending timer with it, so no handler
  // runs.
  journal->Unload();
  h.RunUntilIdle();
  EXPECT_TRUE(gLog.empty());
}

// The whole program on a temporary drive C:, as screen tests start it.
class ProgramStartTest : public testsupport::ProgramTest {};

TEST_F(ProgramStartTest, StartsOnTheTemporaryDriveWithAFreshDatabaseAndTheSchoolsRecord) {
  EXPECT_EQ(files::DriveFolder('C'), driveC);
  // A search backwards from position 0 matches only at the start, so this asks whether the path
  // begins with the temporary drive.
  EXPECT_EQ(dbFile.rfind(driveC, 0), 0u) << dbFile;
  EXPECT_TRUE(files::FileExists(dbFile));
  EXPECT_GT(CountRows("FDB"), 0) << "a new file holds the chart";
  EXPECT_EQ(CountRows("VORN02"), 0);
  // The year is left empty on purpose; it is the reason for the refusal checked at the end.
  SetSchool("บ้านหนองบัว", "");
  StartProgram();
  EXPECT_EQ(mdMain::CurSchoolName, "บ้านหนองบัว");
  EXPECT_TRUE(frmMAIN().Visible);
  // With no fiscal year the step menu refuses; the box is answered by itself.
  frmMAIN().lblStepOneMenu[5].Click();
  EXPECT_EQ(LastBox().prompt, "ผิดขั้นตอน... ท่านต้องตั้งปีงบประมาณปัจจุบันก่อนค่ะ.........");
  EXPECT_EQ(LastBox().title, "");
}

}  // namespace
