// Guarantees over the whole school year: a second contract guarantee received,
// deposited with the district office and returned beside the year's own.
#include <gtest/gtest.h>

#include <string>

#include "guarantee/frmPraKun.h"
#include "guarantee/frmUG_PraKun_Fak_Kuun.h"
#include "journal/frmMain_RubJai.h"
#include "core/lookups.h"
#include "journal/journal_grid.h"
#include "support/calendar_clicks.h"
#include "support/school_year_fixture.h"

namespace {

class GuaranteeSchoolYear : public testsupport::SchoolYearTest {
 protected:
  void SetUp() override {
    SchoolYearTest::SetUp();
    if (HasFatalFailure()) return;
    EnterSchoolYear();
  }
  // A second guarantee of 2,000 received in cash on 10 Jan and deposited with the
  // district office on 11 Jan; its deposit row.
  int64_t SecondGuaranteeDeposited() {
    JournalOnMonth("01");
    h.OnModal("frmShwBillRub", [](forms::Form& s) {
      mdMain::SelRef = "บร.1/7";
      s.Unload();
    });
    h.OnModal("frmPraKun", [&](forms::Form&) {
      auto& p = frmPraKun();
      h.Advance(600);
      p.lblSelectTrans[0].Click();
      testsupport::PickDate(p.cal, 20210110);
      h.Advance(500);
      p.txtDataEntry[3].Type("2000");
      p.lblRecvBy[0].Click();
      p.imgBtnRecd.Click();
    });
    AddFromWorkGroup(5, 1000);
    const int64_t receipt = LastId();
    h.OnModal("frmUG_PraKun_Fak_Kuun", [&](forms::Form&) {
      auto& s = frmUG_PraKun_Fak_Kuun();
      h.Advance(600);
      testsupport::PickDate(s.cal, 20210111);
      s.txtDataEntry[1].Type("4");
      s.txtDataEntry[4].Focus();
      testsupport::PickDate(s.cal, 20210930);
      s.imgBtnRecd.Click();
    });
    Journal().mfgVornTrans.ClickCell(GridRowOf(receipt), journal::kColMarker);
    h.Advance(1000);
    EXPECT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    return LastId();
  }
};

// The return's number typed into its box: a number the year has given to a
// document already (the first guarantee's return, บค.1, with a blank or without)
// is refused in Thai, nothing is written and the screen keeps what was typed;
// the next number is taken.
TEST_F(GuaranteeSchoolYear, AReturnNumberTypedTwiceInTheYearIsRefused) {
  ASSERT_FALSE(HasFatalFailure());
  SecondGuaranteeDeposited();
  ASSERT_FALSE(HasFailure());
  JournalOnMonth("03");
  struct Try {
    const char* typed;
    bool taken;
  } tries[] = {{"บค.1", false}, {"บค. 1", false}, {"บค.2", true}};
  for (const Try& t : tries) {
    SCOPED_TRACE(t.typed);
    h.ClearBoxes();
    const int64_t before = LastId();
    std::string kept;
    // The list of the return book is closed without a number chosen.
    h.OnModal("frmShwBillJai", [](forms::Form& s) {
      mdMain::SelRef.clear();
      s.Unload();
    });
    h.OnModal("frmPraKun", [&](forms::Form&) {
      auto& p = frmPraKun();
      h.Advance(600);
      p.lblSelectTrans[2].Click();
      ASSERT_EQ(p.mfgVornTrans.Rows.get(), 1);
      p.mfgVornTrans.ClickCell(0, 3);
      testsupport::PickDate(p.cal, 20210326);
      h.Advance(500);
      p.txtDataEntry[1].Focus();
      p.txtDataEntry[1].Text = "";
      p.txtDataEntry[1].Type(t.typed);
      p.txtDataEntry[4].Focus();
      testsupport::PickDate(p.cal, 20210326);
      ASSERT_TRUE(p.imgBtnRecd.Reachable());
      p.imgBtnRecd.Click();
      if (p.Loaded()) {
        kept = p.txtDataEntry[1].Text.get();
        p.imgBtnCancel.Click();
        p.imgExit.Click();
      }
    });
    Journal().imgBtnAddNewRub.Click();
    Journal().lblMenu[5].Click();
    h.Advance(1000);
    if (t.taken) {
      EXPECT_GT(LastId(), before);
      continue;
    }
    EXPECT_EQ(LastId(), before);
    EXPECT_EQ(kept, t.typed);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].prompt.find("ถูกใช้ไปแล้วในปีงบประมาณนี้"), std::string::npos) << h.Boxes()[0].prompt;
  }
}

// The return book's list closed without a number leaves "บค." in the box, ready
// for the number after it; a bare number is the return book's number whichever
// way it is typed: checked against the year's numbers, shown and written with
// its book.
TEST_F(GuaranteeSchoolYear, AReturnNumberKeepsItsBookHoweverItIsTyped) {
  ASSERT_FALSE(HasFatalFailure());
  SecondGuaranteeDeposited();
  ASSERT_FALSE(HasFailure());
  JournalOnMonth("03");
  struct Try {
    const char* how;
    bool clearFirst;  // the box emptied before typing
    const char* typed;
    const char* shown;  // the box after the record click
    bool taken;
  } tries[] = {{"after the book left in the box", false, "1", "บค.1", false},
               {"bare, the box emptied", true, "1", "บค.1", false},
               {"the book without its dot", true, "บค1", "บค.1", false},
               {"bare, a number not used", true, "2", "", true}};
  for (const Try& t : tries) {
    SCOPED_TRACE(t.how);
    h.ClearBoxes();
    const int64_t before = LastId();
    std::string left, kept;
    bool focused = false;
    h.OnModal("frmShwBillJai", [](forms::Form& s) {
      mdMain::SelRef.clear();
      s.Unload();
    });
    h.OnModal("frmPraKun", [&](forms::Form&) {
      auto& p = frmPraKun();
      h.Advance(600);
      p.lblSelectTrans[2].Click();
      ASSERT_EQ(p.mfgVornTrans.Rows.get(), 1);
      p.mfgVornTrans.ClickCell(0, 3);
      testsupport::PickDate(p.cal, 20210326);
      h.Advance(600);
      left = p.txtDataEntry[1].Text.get();
      focused = p.ActiveControl() == &p.txtDataEntry[1];
      if (t.clearFirst) p.txtDataEntry[1].Text = "";
      p.txtDataEntry[1].Type(t.typed);
      p.txtDataEntry[4].Focus();
      testsupport::PickDate(p.cal, 20210326);
      ASSERT_TRUE(p.imgBtnRecd.Reachable());
      p.imgBtnRecd.Click();
      if (p.Loaded()) {
        kept = p.txtDataEntry[1].Text.get();
        p.imgBtnCancel.Click();
        p.imgExit.Click();
      }
    });
    Journal().imgBtnAddNewRub.Click();
    Journal().lblMenu[5].Click();
    h.Advance(1000);
    EXPECT_EQ(left, "บค.");
    EXPECT_TRUE(focused);
    if (t.taken) {
      ASSERT_GT(LastId(), before);
      EXPECT_EQ(TrimStoredText(ReadRow(LastId()).at("Ref").Text()), "บค.2");
      continue;
    }
    EXPECT_EQ(LastId(), before);
    EXPECT_EQ(kept, t.shown);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].prompt.find("เลขที่เอกสาร บค.1 ถูกใช้ไปแล้วในปีงบประมาณนี้"), std::string::npos)
        << h.Boxes()[0].prompt;
  }
}

}  // namespace
