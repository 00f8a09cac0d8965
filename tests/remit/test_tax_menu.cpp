// The withheld-tax chooser: each way out reaches the journal's timer or the batch
// screen, with the item the journal needs.
#include "core/mdMain.h"
#include "journal/frmMain_RubJai.h"
#include "remit/frmPUBSelect.h"
#include "remit/frmTAXSelect.h"
#include "support/headless_test.h"

namespace {

// The journal's two notifications, never fired.
class JournalStub : public forms::Form {
 public:
  // The form and timer names are those the tests look up through FormByName and TimerNamed. An
  // interval of 60000 keeps the timers from firing, so Enabled can be read as the sign that a
  // chooser has called the journal.
  JournalStub() : Form("frmMain_RubJai") {
    tmrSubMenuSelect.Interval = 60000;
    tmrRefreshRaiKan.Interval = 60000;
  }
  forms::Timer tmrSubMenuSelect{this, "tmrSubMenuSelect"};
  forms::Timer tmrRefreshRaiKan{this, "tmrRefreshRaiKan"};
};

// Clicks through the two choosers and checks what they leave in mdMain, which screen they open and
// which journal timer they start. The stub stands in for the journal, so nothing acts on those
// timers. mdMain is reset before and after each test because its selections outlive a form.
class TaxMenu : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mdMain::ResetSharedState();
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<JournalStub>(); });
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    mdMain::ResetSharedState();
  }
};

TEST_F(TaxMenu, EachChoiceLeadsItsOwnWay) {
  struct Case {
    std::vector<int> clicks;  // options clicked, in order; empty: cancel at once
    bool confirm;
    std::string subMenu, workCode, batchShown;
    int64_t linkId;
  };
  // The link starts at 5. Option 0 keeps it, option 1 clears it, and going back to option 0 does
  // not bring it back; cancelling after option 1 leaves it at 0 as well.
  const std::vector<Case> cases = {
      {{0}, true, "Rub", "TAXR", "", 5},    {{1}, true, "SendTAX", "TAXJ", "frmTAXJai", 0},
      {{1, 0}, true, "Rub", "TAXR", "", 0}, {{1}, false, "", "", "", 0},
      {{}, false, "", "", "", 5},
  };
  for (const Case& c : cases) {
    mdMain::SelectedLinkID = 5;
    mdMain::SelWRKCode.clear();
    // The batch screen is modal, so it has to close itself for the click on confirm to return.
    h.OnModal("frmTAXJai", [](forms::Form& s) { s.Unload(); });
    auto& m = frmTAXSelect();
    m.Show();
    EXPECT_FALSE(m.imgBtnConfirm.Visible.get());
    EXPECT_TRUE(m.CloseCommandRemoved());
    for (int i : c.clicks) m.lblSelectTrans[i].Click();
    // Counted after the options are clicked, so a rise shows that confirm or cancel opened a
    // screen.
    const size_t modals = h.ModalsShown().size();
    if (c.confirm) m.imgBtnConfirm.Click();
    else m.imgBtnCancel.Click();
    EXPECT_FALSE(m.Loaded());
    // SubMenuCode is not reset between cases: the cancel that follows a "Rub" case must empty it
    // itself.
    EXPECT_EQ(mdMain::SubMenuCode, c.subMenu);
    EXPECT_EQ(mdMain::SelWRKCode, c.workCode);
    EXPECT_EQ(mdMain::SelectedLinkID, c.linkId);
    EXPECT_EQ(h.ModalsShown().size() > modals, !c.batchShown.empty());
    auto& journal = forms::FormByName("frmMain_RubJai");
    EXPECT_EQ(journal.TimerNamed("tmrSubMenuSelect").Enabled.get(), c.subMenu == "Rub");
    EXPECT_EQ(journal.TimerNamed("tmrRefreshRaiKan").Enabled.get(), !c.confirm);
    // Gives the next case a new stub, so a timer started here is not read again there.
    journal.Unload();
    if (c.confirm) {
      EXPECT_EQ(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode, "020701");
    }
  }
}

TEST_F(TaxMenu, TheStateRevenueChooserKeepsItsChoiceInTheWorkCode) {
  struct Case {
    std::vector<int> clicks;
    bool confirm;
    std::string workCode, subMenu;
    bool listShown;
    bool bySquares = false;  // the squares beside the options answer as the options do
  };
  const std::vector<Case> cases = {
      {{0}, true, "PUBR", "PUBR", false},          {{1}, true, "PUBJ", "NumSong", true},
      {{1, 0}, true, "PUBR", "PUBR", false},       {{1}, false, "PUBJ", "", false},
      {{1, 0}, true, "PUBR", "PUBR", false, true}, {{0, 1}, true, "PUBJ", "NumSong", true, true},
  };
  for (const Case& c : cases) {
    // Neither value belongs to a choice: "x" shows whether cancel clears the code, and "SSDY"
    // whether the category is left alone.
    mdMain::SubMenuCode = "x";
    mdMain::SelCATR = "SSDY";
    forms::OverrideForm("frmPUBJai", [] { return std::make_unique<forms::Form>("frmPUBJai"); });
    std::string codeSeen;
    // The code is read while the list is open, since that is when the list needs it.
    h.OnModal("frmPUBJai", [&](forms::Form& s) {
      codeSeen = mdMain::SubMenuCode;
      s.Unload();
    });
    auto& m = frmPUBSelect();
    m.Show();
    for (int i : c.clicks) {
      if (c.bySquares) m.lblTrans[i].Click();
      else m.lblSelectTrans[i].Click();
      EXPECT_EQ(m.imgChk.Top.get(), m.lblTrans[i].Top.get() + 20);
    }
    const size_t modals = h.ModalsShown().size();
    if (c.confirm) m.imgBtnConfirm.Click();
    else m.imgBtnCancel.Click();
    // Cancelling leaves the clicked PUBJ in the work code, unlike the withheld-tax chooser, which
    // empties it.
    EXPECT_EQ(mdMain::SelWRKCode, c.workCode);
    EXPECT_EQ(h.ModalsShown().size() > modals, c.listShown);
    if (c.listShown) {
      EXPECT_EQ(codeSeen, "NumSong");
    } else {
      EXPECT_EQ(mdMain::SubMenuCode, c.subMenu);
    }
    // No item is chosen on either road.
    EXPECT_EQ(mdMain::SelCATR, "SSDY");
    auto& journal = forms::FormByName("frmMain_RubJai");
    EXPECT_EQ(journal.TimerNamed("tmrSubMenuSelect").Enabled.get(), c.subMenu == "PUBR");
    EXPECT_EQ(journal.TimerNamed("tmrRefreshRaiKan").Enabled.get(), !c.confirm);
    journal.Unload();
  }
}

}  // namespace
