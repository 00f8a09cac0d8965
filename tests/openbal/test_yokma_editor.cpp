// The brought-forward row editor as the journal opens it for one row.
#include "openbal/yokma_rules.h"
#include "openbal_fixture.h"
#include "support/journal_stub.h"

namespace openbaltest {
namespace {

using testsupport::JournalStub;

// Runs the row editor against a stub journal that counts its reloads, so a test can tell both what
// was saved and whether the journal was told to refresh.
class YokMaEditorTest : public OpenBalTest {
 protected:
  void SetUp() override {
    OpenBalTest::SetUp();
    if (HasFatalFailure()) return;
    // The override has to be in place before the lookup below; otherwise the name would not
    // resolve to the stub and the cast would give null.
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<JournalStub>(); });
    journal = dynamic_cast<JournalStub*>(&forms::FormByName("frmMain_RubJai"));
    ASSERT_NE(journal, nullptr);
    journal->Show();
  }

  // Moves the clock one second on so that a reload waiting on a timer is counted. The count is not
  // reset here, so a test that opens the editor repeatedly clears it itself.
  int Reloads() {
    h.Advance(1000);
    return journal->reloads;
  }
  // Not owned; it points at the form the runtime holds under the journal's name.
  JournalStub* journal = nullptr;
};

TEST_F(YokMaEditorTest, OpensOnTheRowWithItsFormAndAmount) {
  struct Case {
    const char* fid;
    const char* form;
    const char* medium;
    int box;
    // Entry fills in a borrower for DBT alone, so the texts expected for the other forms do not
    // come from the entry passed in.
    const char* remark;
  } cases[] = {
      {"020101", "DBT", "", 2, "นายสมชาย ยืมเงิน"},
      {"020901", "FZN", "CHQ", 3, "ฝาก สพท."},
      {"020701", "CSH", "", 0, "รอนำส่งสรรพากร"},
      {"020301", "BNK", "", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fid) + " " + c.form);
    const int64_t id = AddBalance(Entry(c.fid, c.form, *Money::Parse("987.65"), c.medium));
    auto& e = OpenFor(id);
    ASSERT_EQ(e.mfgVornTrans.Rows.get(), 1);
    EXPECT_EQ(e.mfgVornTrans.Cols.get(), 30);
    EXPECT_EQ(e.mfgVornTrans.ColWidth(3), 6300);
    EXPECT_EQ(e.mfgVornTrans.TextMatrix(0, 1), "1 ต.ค. 63");
    EXPECT_EQ(e.txtDataEntry[2].Text.get(), "987.65");
    EXPECT_EQ(e.txtDataEntry[3].Text.get(), c.remark);
    EXPECT_EQ(e.YMStatus, c.form);
    // Boxes count from 0 and the stored form number from 1: DBT sits in box 2 and is held as "3".
    EXPECT_EQ(e.YMTFNo, std::to_string(c.box + 1));
    EXPECT_EQ(e.imgChkYokMaStatus.Top.get(), e.lblBoxYMStatus[c.box].Top.get() + 20);
    EXPECT_EQ(e.YMMedium, c.medium);
    EXPECT_EQ(e.picPraKanWith.Visible.get(), c.box == 3);
    EXPECT_EQ(e.YMBankId, c.box == 1 ? kAccountId : "");
    EXPECT_TRUE(e.imgBtnRecd.Visible.get());
    EXPECT_FALSE(e.imgBtnCancel.Visible.get());
    EXPECT_EQ(e.BackgroundNumber(), 6);
    // Each case closes its editor so that the next row is loaded into a newly opened one.
    e.Unload();
  }
}

TEST_F(YokMaEditorTest, SavingRewritesTheRowInPlaceAndReloadsTheJournal) {
  const int64_t id = AddBalance(Entry("020101", "CSH", Baht(1000)));
  auto& e = OpenFor(id);
  // Emptied first so that 750.25 stands alone instead of joining the loaded 1000.
  e.txtDataEntry[2].Text = "";
  e.txtDataEntry[2].Type("750.25");
  // The button is hidden on opening, so seeing it here shows that typing alone marks the row as
  // changed.
  EXPECT_TRUE(e.imgBtnCancel.Visible.get());
  e.imgBtnRecd.Click();
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_FALSE(e.Loaded());
  const Row r = ReadRow(id);
  EXPECT_EQ(r.at("Amt"), db::Value(*Money::Parse("750.25")));
  EXPECT_EQ(r.at("CBQID"), db::Value(int64_t{999}));
  EXPECT_EQ(r.at("Odr"), db::Value(int64_t{1}));
  // OpenFor set the tag to "RubJai"; leaving the editor has to clear it.
  EXPECT_EQ(mdMain::CallerTag, "");
  EXPECT_EQ(Reloads(), 1);
}

TEST_F(YokMaEditorTest, EveryWayOutReloadsTheJournal) {
  struct Case {
    const char* name;
    std::function<void(class frmEDIT_YokMa&)> leave;
  } cases[] = {
      {"exit", [](class frmEDIT_YokMa& e) { e.imgBtnExit.Click(); }},
      {"close box", [](class frmEDIT_YokMa& e) { e.RequestClose(); }},
      {"cancel",
       [](class frmEDIT_YokMa& e) {
         // Nothing was changed in this case, so the button is still hidden and is shown by hand
         // before the click.
         e.imgBtnCancel.Visible = true;
         e.imgBtnCancel.Click();
       }},
      {"exit after the account list left the tag",
       [this](class frmEDIT_YokMa& e) {
         // The tag is not "YokMa" when the list opens, so the answer goes to the editor's own
         // timer.
         AnswerAccountList();
         e.lblMoneyFlow[1].Click();
         // Lets the timers run, so the chosen account has come back before the exit.
         h.Advance(600);
         EXPECT_EQ(mdMain::CallerTag, "EDIT_YokMa");
         e.imgBtnExit.Click();
       }},
  };
  const int64_t id = AddBalance(Entry("020301", "CSH", Baht(300)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stub is shared by the cases; without the reset the second one would count 2.
    journal->reloads = 0;
    auto& e = OpenFor(id);
    c.leave(e);
    EXPECT_FALSE(e.Loaded());
    EXPECT_EQ(Reloads(), 1);
    // Holds for the last case too, where the bank box was clicked but not saved.
    EXPECT_EQ(ReadRow(id).at("SPAP").Text(), "CSH");
  }
}

TEST_F(YokMaEditorTest, TheKindChosenInTheSearchIsShownAndSaved) {
  const int64_t id = AddBalance(Entry("020101", "CSH", Baht(300)));
  auto& e = OpenFor(id);
  // The search answers through the shared selection fields, then starts a timer on the editor,
  // which takes them over once the clock moves.
  h.OnModal("frmSearchVorn", [](forms::Form& s) {
    ChooseItem("030102");
    mdMain::PickResult = "Y";
    mdMain::CallerTag.clear();
    s.Unload();
    forms::FormByName("frmEDIT_YokMa").TimerNamed("tmrSelectVornItem").Enabled = true;
  });
  e.imgCallVornTypeList.Click();
  h.Advance(1000);
  EXPECT_EQ(e.txtDataEntry[1].Text.get(), LookupFundName("030102", "Name"));
  EXPECT_EQ(e.txtDataEntry[3].Text.get(), "รอนำส่ง รายได้แผ่นดิน");
  e.imgBtnRecd.Click();
  const Row r = ReadRow(id);
  EXPECT_EQ(r.at("FID").Text(), "030102");
  // The work code follows the newly chosen kind and is saved along with the item.
  EXPECT_EQ(r.at("WRKCode").Text(), "PUBR");

  // Closed without a choice, the search leaves the editor as it was.
  const int64_t other = AddBalance(Entry("020301", "CSH", Baht(40)));
  auto& again = OpenFor(other);
  h.OnModal("frmSearchVorn", [](forms::Form& s) {
    mdMain::CallerTag.clear();
    s.Unload();
    // A different timer from the one for a choice tells the editor that nothing was picked.
    forms::FormByName("frmEDIT_YokMa").TimerNamed("tmrNotSelectVornType").Enabled = true;
  });
  // Copied before the search opens, to compare with the box afterwards.
  const std::string item = again.txtDataEntry[1].Text;
  again.imgCallVornTypeList.Click();
  h.Advance(1000);
  EXPECT_EQ(again.txtDataEntry[1].Text.get(), item);
  EXPECT_EQ(again.txtDataEntry[2].Text.get(), "40");
  EXPECT_TRUE(again.Loaded());
}

TEST_F(YokMaEditorTest, ASaveThatCannotBeWrittenLeavesTheRowAndTheEditor) {
  struct Case {
    const char* name;
    std::function<void(class frmEDIT_YokMa&)> prepare;
    std::string message;
  } cases[] = {
      {"the amount emptied", [](class frmEDIT_YokMa& e) { e.txtDataEntry[2].Text = ""; },
       openbal::MissingEntryMessage()},
      {"a remittance continues it",
       [this](class frmEDIT_YokMa&) {
         // This row stays in the table for any case that follows, so the case stands last.
         Insert("VORN02", {{"FYear", "2564"}, {"Id_No", int64_t{50}}, {"CBQID", int64_t{1}}, {"WG", int64_t{1}}});
       },
       openbal::kMovedOnChangeMessage},
  };
  // One balance serves both cases, since a refused save must leave it at 120.
  const int64_t id = AddBalance(Entry("020701", "CSH", Baht(120)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the message of the case before, so that exactly one box can be expected.
    h.ClearBoxes();
    auto& e = OpenFor(id);
    c.prepare(e);
    e.imgBtnRecd.Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].prompt, c.message);
    EXPECT_TRUE(e.Loaded());
    EXPECT_EQ(ReadRow(id).at("Amt"), db::Value(Baht(120)));
    // A refused save keeps the editor open, so the test closes it itself.
    e.Unload();
  }
}

}  // namespace
}  // namespace openbaltest
