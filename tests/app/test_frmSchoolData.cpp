// The school officers and the user's password.
#include <gtest/gtest.h>

#include "app/frmMAIN.h"
#include "app/passwords.h"
#include "app/frmSchoolData.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

// Drives the school data screen as a user would, then checks what it shows, what reaches the
// UsrDat row and what lands in the mdMain shared values. SetUp writes one school, Open shows the
// screen modally and runs the test's callback while it is up, and checks placed after Open read
// what was left behind. The screen switches between a view mode and an edit mode, and its password
// button leads to one of two panels: one sets a first password, the other changes a stored one.
// Focus and some pictures change on timers, so tests move the clock with h.Advance before looking
// at them.
constexpr const char* kWrongTitle = "ตรวจสอบสิทธิ...ผู้ใช้งานโปรแกรมระบบงานนี้... ";

class SchoolData : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    CreateDatabase();
    // The tests that run a bare UPDATE on UsrDat need this row to exist. The name goes in
    // scrambled, as the table keeps it, while the year is plain text.
    WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2564"}});
  }
  // The handler is registered before Show because a modal Show returns only once the screen has
  // closed. Callbacks may close the screen themselves or leave it open; the Loaded check handles
  // both, so Open returns either way.
  void Open(const std::function<void(class frmSchoolData&)>& user) {
    h.OnModal("frmSchoolData", [&](forms::Form&) {
      user(frmSchoolData());
      if (frmSchoolData().Loaded()) frmSchoolData().Unload();
    });
    frmSchoolData().Show(forms::vbModal);
  }
};

TEST_F(SchoolData, OpensInViewModeWithTheStoredPeople) {
  // Three columns are filled and the rest stay Null. EdZone is stored plain and the two names
  // scrambled, all but the last with blanks around them, to show where the screen trims.
  Exec("UPDATE UsrDat SET EdZone = ?, AdmNm = ?, Commt2 = ?",
       {" มัธยมศึกษา เขต 3 ", ScrambleText(" นายก "), ScrambleText("นางข")});
  Open([](class frmSchoolData& f) {
    EXPECT_EQ(f.txtData[0].Text.get(), "มัธยมศึกษา เขต 3");
    EXPECT_EQ(f.txtData[1].Text.get(), " นายก ");  // unscrambled, not trimmed
    // The label trims what the box beside it does not: " นายก " in the box is "นายก" here.
    EXPECT_EQ(f.lblName[1].Caption.get(), "นายก");
    EXPECT_EQ(f.lblName[5].Caption.get(), "นางข");
    for (int i : {2, 3, 4, 6}) {
      EXPECT_EQ(f.txtData[i].Text.get(), "") << i;  // Null columns leave the boxes empty
      EXPECT_EQ(f.lblName[i].Caption.get(), "") << i;
    }
    EXPECT_TRUE(f.picHide.Visible.get());
    EXPECT_TRUE(f.imgBtnPWD.Visible.get());
    EXPECT_TRUE(f.imgBtnCancel.Visible.get());
    EXPECT_TRUE(f.imgBtnDataEntry.Visible.get());
    EXPECT_EQ(f.imgBtnDataEntry.Left.get(), 8040);
    EXPECT_FALSE(f.imgBtnRecdSchoolData.Visible.get());
    EXPECT_FALSE(f.picSetPWD.Visible.get());
    // The background tells the mode: picture 1 in view mode, 2 on entering edit mode, 3 once the
    // boxes are being filled in.
    EXPECT_TRUE(f.Picture.get() == f.imgListBG.ListImages(1).Picture);
  });
}

TEST_F(SchoolData, SavedPeopleAreTrimmedScrambledAndShared) {
  Open([](class frmSchoolData& f) {
    f.imgBtnDataEntry.Click();
    EXPECT_FALSE(f.picHide.Visible.get());
    EXPECT_TRUE(f.imgBtnRecdSchoolData.Visible.get());
    EXPECT_TRUE(f.Picture.get() == f.imgListBG.ListImages(2).Picture);
    // The first two entries carry outer blanks that the save must remove. The last is empty and
    // ends up in Commt3 as an empty text.
    const char* typed[7] = {"  ประถมศึกษาน่าน เขต 1 ", " นายสมศักดิ์ รักเรียน  ", "นางสาวการเงิน", "นายอาหาร", "ก1", "ก2", ""};
    for (int i = 0; i < 7; ++i) {
      f.txtData[i].Focus();
      f.txtData[i].Type(typed[i]);
    }
    // 0000041e is the Thai keyboard layout and 00000409 the US English one. The boxes switch to
    // Thai for names, and the save switches back.
    EXPECT_EQ(forms::Runtime::Get().KeyboardLayout(), "0000041e");
    EXPECT_TRUE(f.Picture.get() == f.imgListBG.ListImages(3).Picture);
    f.imgBtnRecdSchoolData.Click();
    EXPECT_TRUE(f.picHide.Visible.get());
    EXPECT_TRUE(f.imgBtnDataEntry.Visible.get());
    EXPECT_TRUE(f.imgBtnCancel.Visible.get());
    EXPECT_FALSE(f.imgBtnRecdSchoolData.Visible.get());
    EXPECT_EQ(f.lblName[1].Caption.get(), "นายสมศักดิ์ รักเรียน");
    EXPECT_EQ(forms::Runtime::Get().KeyboardLayout(), "00000409");
  });
  EXPECT_EQ(UsrDat("EdZone").Text(), "ประถมศึกษาน่าน เขต 1");
  EXPECT_EQ(UsrDat("AdmNm").Text(), ScrambleText("นายสมศักดิ์ รักเรียน"));
  // Guards the check above: if scrambling returned its input unchanged, that check would pass with
  // the name readable in the table.
  EXPECT_NE(UsrDat("AdmNm").Text(), "นายสมศักดิ์ รักเรียน");
  EXPECT_EQ(UsrDat("VornOfficer").Text(), ScrambleText("นางสาวการเงิน"));
  EXPECT_EQ(UsrDat("Commt3").Text(), "");
  // The shared value is the stored zone with the office's title put in front, while the column
  // keeps just the typed part.
  EXPECT_EQ(mdMain::CurEdZoneText, "สำนักงานเขตพื้นที่การศึกษาประถมศึกษาน่าน เขต 1");
  EXPECT_EQ(mdMain::CurAdmNm, "นายสมศักดิ์ รักเรียน");
  EXPECT_EQ(mdMain::CurFoodOfficer, "นายอาหาร");
  EXPECT_EQ(mdMain::CurCommt2, "ก2");
  EXPECT_EQ(UsrDat("SchoolName").Text(), ScrambleText("บ้านนา"));  // not this screen's
}

// A box that took typing in view mode would promise a save the screen does not offer.
TEST_F(SchoolData, BoxesTakeTypingOnlyInEditMode) {
  Open([](class frmSchoolData& f) {
    // Unreachable is thrown by the form runtime when a user could not get at the control, so this
    // tests the way to the box and not just its text.
    for (int i = 0; i < 7; ++i) EXPECT_THROW(f.txtData[i].Type("ก"), forms::Unreachable) << i;
    EXPECT_TRUE(f.Picture.get() == f.imgListBG.ListImages(1).Picture);
    f.imgBtnDataEntry.Click();
    f.txtData[1].Type("นายก");
    f.imgBtnRecdSchoolData.Click();
    EXPECT_THROW(f.txtData[1].Type("ข"), forms::Unreachable);
    EXPECT_EQ(f.lblName[1].Caption.get(), "นายก");
    f.imgBtnDataEntry.Click();
    // The saved text is still in the box and typing adds to its end: "นายก" and "ข" give "นายกข".
    f.txtData[1].Type("ข");
    EXPECT_EQ(f.txtData[1].Text.get(), "นายกข");
  });
}

// After a save the screen's own close button stays, and its window's close box works too.
TEST_F(SchoolData, AfterASaveTheCloseButtonOrTheWindowsCloseBoxLeavesTheScreen) {
  // The second pass runs on the row the first one saved, so both ways out are tried after a real
  // save.
  for (bool viaButton : {true, false}) {
    SCOPED_TRACE(viaButton ? "close button" : "close box");
    Open([viaButton](class frmSchoolData& f) {
      // A window without a border has no close box, so the style has to be another one for
      // RequestClose to stand for something the user can do.
      EXPECT_NE(f.BorderStyle.get(), forms::vbBSNone);
      f.imgBtnDataEntry.Click();
      f.imgBtnRecdSchoolData.Click();
      EXPECT_TRUE(f.imgBtnCancel.Visible.get());
      EXPECT_FALSE(f.CloseCommandRemoved());
      if (viaButton) f.imgBtnCancel.Click();
      else f.RequestClose();
      EXPECT_FALSE(f.Loaded());
    });
  }
}

// The guidance under a password panel named a button the panel had hidden.
TEST_F(SchoolData, APasswordPanelHidesTheGuidanceAndGivesItBack) {
  Open([](class frmSchoolData& f) {
    // Taken as a copy, so it still holds the view picture after the panel has changed the form's
    // own.
    const forms::Picture view = f.Picture.get();
    f.imgBtnPWD.Click();
    EXPECT_TRUE(f.picSetPWD.Visible.get());
    // With a panel up, the background is none of the three mode pictures but one with a single
    // caption fewer, the guidance.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f.Picture.get() == f.imgListBG.ListImages(i).Picture) << i;
    EXPECT_EQ(f.Picture->captions.size(), view.captions.size() - 1);  // the field captions stay
    f.imgBtnCancelPWD.Click();
    EXPECT_TRUE(f.Picture.get() == view);
    // In edit mode the password button stays; closing its panel gives back the edit guidance.
    f.imgBtnDataEntry.Click();
    // Typing moves the background on to picture 3, which is the one that must come back, not the
    // picture 2 shown on entering edit mode.
    f.txtData[2].Type("ก");
    f.imgBtnPWD.Click();
    f.txtPWD.Type("12");
    f.imgBtnRecPWD.Click();
    EXPECT_TRUE(f.Picture.get() == f.imgListBG.ListImages(3).Picture);
  });
}

TEST_F(SchoolData, EnterMovesOnFromAFilledBoxOnly) {
  Open([](class frmSchoolData& f) {
    f.imgBtnDataEntry.Click();
    f.txtData[0].Focus();
    f.txtData[0].PressKey(forms::vbKeyReturn);
    // Enter on an empty box leaves the focus where it is. After "ก" it moves to the next box, and
    // the key itself adds nothing to the text.
    EXPECT_TRUE(f.txtData[0].HasFocus());
    f.txtData[0].Type("ก");
    f.txtData[0].PressKey(forms::vbKeyReturn);
    EXPECT_TRUE(f.txtData[1].HasFocus());
    EXPECT_EQ(f.txtData[0].Text.get(), "ก");
  });
}

TEST_F(SchoolData, CancelSavesNothing) {
  Open([](class frmSchoolData& f) {
    f.imgBtnDataEntry.Click();
    f.txtData[1].Type("นายใหม่");
    f.imgBtnCancel.Click();
    EXPECT_FALSE(f.Loaded());
  });
  // Null, not an empty text: the column was never written.
  EXPECT_TRUE(UsrDat("AdmNm").IsNull());
  EXPECT_TRUE(mdMain::CurAdmNm.empty());
}

TEST_F(SchoolData, PasswordIsSetThenChangedInTheSameVisit) {
  Open([this](class frmSchoolData& f) {
    // No password is stored yet, so the button leads to the panel that sets one, and both the
    // password and edit buttons go away while it is up.
    f.imgBtnPWD.Click();
    EXPECT_TRUE(f.picSetPWD.Visible.get());
    EXPECT_FALSE(f.picChangPWD.Visible.get());
    EXPECT_FALSE(f.imgBtnPWD.Visible.get());
    EXPECT_FALSE(f.imgBtnDataEntry.Visible.get());
    // The focus arrives by a timer, so without this step the box would not have it yet.
    h.Advance(500);
    EXPECT_TRUE(f.txtPWD.HasFocus());
    EXPECT_EQ(forms::Runtime::Get().KeyboardLayout(), "00000409");
    f.txtPWD.Type("12a 3.4");
    EXPECT_EQ(f.txtPWD.Text.get(), "123.4");  // letters and blanks do not appear; "." does
    EXPECT_TRUE(f.imgBtnRecPWD.Visible.get());
    f.imgBtnRecPWD.Click();
    EXPECT_FALSE(f.picSetPWD.Visible.get());
    EXPECT_TRUE(f.imgBtnPWD.Visible.get());
    EXPECT_EQ(f.txtPWD.Text.get(), "");
    // Hashes are salted, so the stored text cannot be compared with a fresh hash; PasswordMatches
    // is the way to test it.
    EXPECT_TRUE(PasswordMatches(UsrDat("UNAP").Text(), "123.4"));
    // The shared copy follows the table at once, and the next click in this same visit already
    // offers the change panel.
    EXPECT_EQ(mdMain::CurUNAP, UsrDat("UNAP").Text());

    f.imgBtnPWD.Click();
    EXPECT_TRUE(f.picChangPWD.Visible.get());
    // Picture 1 of this list asks for the old password; picture 2 appears once it has been
    // accepted, together with the new-password box.
    EXPECT_TRUE(f.picChangPWD.Picture.get() == f.imgListPWD.ListImages(1).Picture);
    h.Advance(100);
    EXPECT_TRUE(f.txtOLD_PWD.HasFocus());
    f.txtOLD_PWD.Type("123.4");
    f.imgConfirmOldPWD.Click();
    EXPECT_TRUE(f.picChangPWD.Picture.get() == f.imgListPWD.ListImages(2).Picture);
    EXPECT_TRUE(f.txtNewPWD.Visible.get());
    h.Advance(500);
    EXPECT_TRUE(f.txtNewPWD.HasFocus());
    f.txtNewPWD.Type("5678");
    f.txtNewPWD.PressKey(forms::vbKeyReturn);  // Enter never saves
    EXPECT_TRUE(PasswordMatches(UsrDat("UNAP").Text(), "123.4"));
    EXPECT_TRUE(f.Loaded());
    // Unlike setting a first password, which returns to the screen, saving a changed one closes
    // it.
    f.imgRecChangPWD.Click();
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_TRUE(PasswordMatches(UsrDat("UNAP").Text(), "5678"));
  EXPECT_FALSE(PasswordMatches(UsrDat("UNAP").Text(), "123.4"));
}

TEST_F(SchoolData, AWrongOldPasswordByClickShowsTheCrossThenTheHint) {
  // Stored before the screen opens, so that the button leads to the change panel.
  SaveUserPassword("1111");
  Open([this](class frmSchoolData& f) {
    f.imgBtnPWD.Click();
    f.txtOLD_PWD.Type("2222");
    f.imgConfirmOldPWD.Click();
    EXPECT_TRUE(f.picChangPWD.Picture.get() == f.imgListPWD.ListImages(4).Picture);
    EXPECT_EQ(f.txtOLD_PWD.Text.get(), "");
    EXPECT_FALSE(f.imgConfirmOldPWD.Visible.get());
    EXPECT_FALSE(f.txtNewPWD.Visible.get());
    // The cross stays for 3000 ms in all: it is still there at 2999, and one more millisecond
    // brings the hint.
    h.Advance(2999);
    EXPECT_TRUE(f.picChangPWD.Picture.get() == f.imgListPWD.ListImages(4).Picture);
    h.Advance(1);
    EXPECT_TRUE(f.picChangPWD.Picture.get() == f.imgListPWD.ListImages(5).Picture);
    EXPECT_TRUE(h.Boxes().empty());
  });
}

TEST_F(SchoolData, AWrongOldPasswordByEnterIsAMessage) {
  SaveUserPassword("1111");
  Open([this](class frmSchoolData& f) {
    f.imgBtnPWD.Click();
    f.txtOLD_PWD.PressKey(forms::vbKeyReturn);  // empty: nothing
    EXPECT_TRUE(h.Boxes().empty());
    f.txtOLD_PWD.Type("2222");
    f.txtOLD_PWD.PressKey(forms::vbKeyReturn);
    // A failed ASSERT leaves only this callback, after which Open still closes the screen. It also
    // keeps the next line from indexing an empty list.
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].title, kWrongTitle);
    EXPECT_EQ(f.txtOLD_PWD.Text.get(), "");
    // Enter reports the mistake in a box and keeps the first picture, where a click would have
    // shown the cross. The right password then works without reopening the panel.
    EXPECT_TRUE(f.picChangPWD.Picture.get() == f.imgListPWD.ListImages(1).Picture);
    f.txtOLD_PWD.Type("1111");
    f.txtOLD_PWD.PressKey(forms::vbKeyReturn);
    EXPECT_TRUE(f.txtNewPWD.Visible.get());
  });
}

TEST_F(SchoolData, CancelInTheChangePanelStartsAgainFromTheOldPassword) {
  SaveUserPassword("1111");
  Open([](class frmSchoolData& f) {
    f.imgBtnPWD.Click();
    f.txtOLD_PWD.Type("1111");
    f.imgConfirmOldPWD.Click();
    f.txtNewPWD.Type("99");
    // The old password was already accepted here. Cancel must drop that step too, or the next
    // visit to the panel would start at the new password.
    f.imgBtnCancelCHG_PWD.Click();
    EXPECT_FALSE(f.picChangPWD.Visible.get());
    EXPECT_FALSE(f.picSetPWD.Visible.get());
    EXPECT_TRUE(f.imgBtnPWD.Visible.get());
    f.imgBtnPWD.Click();
    EXPECT_TRUE(f.picChangPWD.Picture.get() == f.imgListPWD.ListImages(1).Picture);
    EXPECT_EQ(f.txtOLD_PWD.Text.get(), "");
    EXPECT_EQ(f.txtNewPWD.Text.get(), "");
    EXPECT_FALSE(f.txtNewPWD.Visible.get());
  });
  EXPECT_TRUE(PasswordMatches(UsrDat("UNAP").Text(), "1111"));
}

TEST_F(SchoolData, AnEmptyNewPasswordWritesNothingYetCloses) {
  SaveUserPassword("1111");
  // Comparing the exact text is stricter than PasswordMatches: even hashing the same password
  // again would give another salt and fail.
  const std::string before = UsrDat("UNAP").Text();
  Open([](class frmSchoolData& f) {
    f.imgBtnPWD.Click();
    f.txtOLD_PWD.Type("1111");
    f.imgConfirmOldPWD.Click();
    f.txtNewPWD.Type("1");
    // Blanks count as empty, so the save button hides again. The click below shows that its
    // handler checks the text too and does not lean on the button being hidden.
    f.txtNewPWD.Text = "  ";
    EXPECT_FALSE(f.imgRecChangPWD.Visible.get());
    f.imgRecChangPWD.Visible = true;  // as if shown a moment before
    f.imgRecChangPWD.Click();
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_EQ(UsrDat("UNAP").Text(), before);
}

TEST_F(SchoolData, PasswordBoxesTakeThirteenCharacters) {
  Open([](class frmSchoolData& f) {
    f.imgBtnPWD.Click();
    f.txtPWD.Type("1234567890123456");
    EXPECT_EQ(f.txtPWD.Text.get(), "1234567890123");
    // The change panel is not up here, so these two boxes cannot be typed into and their limit is
    // read directly.
    for (auto* t : {&f.txtOLD_PWD, &f.txtNewPWD}) EXPECT_EQ(t->MaxLength.get(), 13);
  });
}

TEST_F(SchoolData, AfterTheMasterResetTheButtonOffersToSetANewPassword) {
  SaveUserPassword("1111");
  // The menu decides whether to ask for a password from the shared state, so the record is loaded
  // before it shows.
  LoadSchoolRecord();
  frmMAIN().Show();
  // The answer is queued first, because the question comes up while the Enter key is still being
  // handled.
  h.Answer(forms::vbYes);
  frmMAIN().txtYourPWD.Type("864209");
  frmMAIN().txtYourPWD.PressKey(forms::vbKeyReturn);
  ASSERT_FALSE(frmMAIN().picCheckYouPWD.Visible.get());
  Open([](class frmSchoolData& f) {
    f.imgBtnPWD.Click();
    EXPECT_TRUE(f.picSetPWD.Visible.get());
    EXPECT_FALSE(f.picChangPWD.Visible.get());
  });
}

TEST_F(SchoolData, APasswordSetHereIsAskedAtTheNextStart) {
  LoadSchoolRecord();
  frmMAIN().Show();
  EXPECT_FALSE(frmMAIN().picCheckYouPWD.Visible.get());
  Open([](class frmSchoolData& f) {
    f.imgBtnPWD.Click();
    f.txtPWD.Type("2564");
    f.imgBtnRecPWD.Click();
  });

  // Stands for a restart: forms and shared values are dropped, so the password can come back only
  // from the database.
  forms::Runtime::Get().Reset();
  mdMain::ResetSharedState();
  StartUp();
  // Fetched again after the reset instead of using a reference to the form from before it.
  auto& m = frmMAIN();
  EXPECT_TRUE(m.picCheckYouPWD.Visible.get());
  m.txtYourPWD.Type("2564");
  m.txtYourPWD.PressKey(forms::vbKeyReturn);
  EXPECT_FALSE(m.picCheckYouPWD.Visible.get());
}

}  // namespace
