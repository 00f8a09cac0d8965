// The main menu: school line, badge, step menu refusals and targets, registers
// sub-menu, password gate with the master reset, and the way out.
#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>

#include "app/frmMAIN.h"
#include "app/passwords.h"
#include "core/clock.h"
#include "core/mdMyFunction.h"
#include "core/settings.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

using shelltest::ShellTest;
// Drives the main menu from start-up to exit: what it draws from the school record, which screens
// its entries open, what the panels block and how the password gate lets a user in. Open loads the
// record into mdMain and then shows the menu, in that order, because the menu takes its texts,
// badge and gate from the shared values. Screens opened from the menu are modal, so a handler that
// closes them is registered before the click. EndsProgram wraps a click and tells whether it ended
// the program.
constexpr const char* kNoYear = "ผิดขั้นตอน... ท่านต้องตั้งปีงบประมาณปัจจุบันก่อนค่ะ.........";
constexpr const char* kWrongTitle = "ตรวจสอบสิทธิ...ผู้ใช้งานโปรแกรมระบบงานนี้... ";
// In force until an installation stores a reset code of its own, as a later test shows.
constexpr const char* kDefaultResetCode = "864209";

class MainMenu : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    CreateDatabase();
    // The address parts are scrambled like the name. Tests that need a school without a year or a
    // name write the record again.
    WriteSchool({{"SchoolName", ScrambleText("บ้านหนองบัว")},
                 {"VornYear", "2564"},
                 {"Addr_Amphr", ScrambleText("เมือง")},
                 {"Addr_Chw", ScrambleText("ขอนแก่น")}});
  }
  // Start-up's last steps: the record into the shared state, then the menu.
  class frmMAIN& Open() {
    // Loading comes first: shown earlier, the menu would draw an empty school line and ask for no
    // password.
    LoadSchoolRecord();
    frmMAIN().Show();
    return frmMAIN();
  }
  // Types into the password box and presses Enter.
  void EnterPassword(const std::string& text) {
    // Typing adds to what is in the box. A wrong attempt clears it, so calls can follow one
    // another.
    frmMAIN().txtYourPWD.Type(text);
    frmMAIN().txtYourPWD.PressKey(forms::vbKeyReturn);
  }
};

TEST(MainMenuText, SchoolLineTakesTheNameAndTheAddress) {
  struct Case {
    const char* name;
    const char* amphr;
    const char* chw;
    const char* line;
  };
  // A plain name gets the word for school in front and the district and province behind. A name
  // that already starts with that word loses it and shows no address. Bangkok has its own wording,
  // and without a name the address is not shown either.
  const Case cases[] = {
      {"บ้านหนองบัว", "เมือง", "ขอนแก่น", "โรงเรียนบ้านหนองบัว  อ.เมือง  จ.ขอนแก่น"},
      {"โรงเรียนบ้านหนองบัว", "เมือง", "ขอนแก่น", "บ้านหนองบัว"},  // no address line
      {"วัดสุทธิ", "บางรัก", "กรุงเทพมหานคร", "โรงเรียนวัดสุทธิ   เขต บางรัก   กรุงเทพมหานคร"},
      {"", "เมือง", "ขอนแก่น", ""},
  };
  for (const auto& c : cases) {
    mdMain::CurSchoolName = c.name;
    mdMain::CurAddrAmphr = c.amphr;
    mdMain::CurAddrChw = c.chw;
    EXPECT_EQ(frmMAIN::SchoolLine(), c.line) << c.name;
  }
  // These plain tests have no fixture to clean up after them, so the shared values are reset by
  // hand.
  mdMain::ResetSharedState();
}

TEST(MainMenuText, BadgeFollowsTheFiscalYear) {
  struct Case {
    const char* year;
    int picture;
  };
  // From 2563 to 2575 the picture is the year less 2562, so 2570 gives 8. A year on either side of
  // that range gets picture 14, and no year gives 0, no picture.
  const Case cases[] = {{"2563", 1},  {"2564", 2},  {"2570", 8},  {"2575", 13},
                        {"2576", 14}, {"2580", 14}, {"2562", 14}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(frmMAIN::BadgeIndex(c.year), c.picture) << c.year;
}

TEST_F(MainMenu, LoadingShowsSchoolLineVersionBadgeAndMonth) {
  // Fixes today's date for the rest of the test, so the working month is March, written with two
  // digits.
  core::ScopedClock clock{{2021, 3, 15}};
  auto& m = Open();
  EXPECT_EQ(m.lblSchoolName.Caption.get(), "โรงเรียนบ้านหนองบัว  อ.เมือง  จ.ขอนแก่น");
  EXPECT_EQ(m.lblVersion.Caption.get(), "รุ่น 2.11");
  EXPECT_EQ(m.imgVornYear.Picture.get(), m.imgListVornYear.ListImages(2).Picture);
  EXPECT_EQ(mdMain::WorkingMonth, "03");
  EXPECT_EQ(m.picMenuTabean.Top.get(), 3600);
  EXPECT_EQ(m.picCheckYouPWD.Top.get(), 3480);
  EXPECT_FALSE(m.picCheckYouPWD.Visible.get());  // no password stored
  // Every step entry and the other labels carry a Thai face for the front end.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(m.lblStepOneMenu[i].ButtonFace->empty()) << i;
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(m.lblTabean[i].ButtonFace->empty()) << i;
  EXPECT_TRUE(m.lblEndJob.ActsAsButton());
}

bool Overlap(const forms::Control& a, const forms::Control& b) {
  // The comparisons are strict, so controls that merely touch do not overlap: one ending at 100
  // and one starting at 100 are apart. Both must lie in the same container, as positions count
  // from its corner.
  return a.Left.get() < b.Left.get() + b.Width.get() && b.Left.get() < a.Left.get() + a.Width.get() &&
         a.Top.get() < b.Top.get() + b.Height.get() && b.Top.get() < a.Top.get() + a.Height.get();
}

// The front end fits a caption into its label: a label a few pixels high made the
// registers unreadable, and uneven faces made the step row look broken.
TEST_F(MainMenu, FacesAreBigEnoughToReadAndLineUp) {
  auto& m = Open();
  const auto& panel = m.picMenuTabean;
  for (int i = 0; i < 11; ++i) {
    const auto& l = m.lblTabean[i];
    EXPECT_GE(l.Height.get(), 450) << i;  // 30 pixels
    EXPECT_GE(l.Width.get(), 6000) << i;
    // A register label's position counts from the panel's corner, so it is held against the
    // panel's size and not the form's.
    EXPECT_LE(l.Left.get() + l.Width.get(), panel.Width.get()) << i;
    EXPECT_LE(l.Top.get() + l.Height.get(), panel.Height.get()) << i;
    EXPECT_FALSE(Overlap(l, m.imgCloseSubMenu)) << i;
    // Comparing with the labels before it covers each pair once.
    for (int j = 0; j < i; ++j) EXPECT_FALSE(Overlap(l, m.lblTabean[j])) << i << " " << j;
  }
  EXPECT_GE(m.imgCloseSubMenu.Height.get(), 450);
  EXPECT_LE(m.imgCloseSubMenu.Left.get() + m.imgCloseSubMenu.Width.get(), panel.Width.get());
  // The panels end at the menu's foot, the lowest step button's: a lower edge
  // ran off the screen, and a panel past the foot made the menu smaller while it
  // was up.
  int foot = m.Height.get();
  // The foot is the form's height or the lower edge of the lowest step button, whichever is
  // further down.
  for (int i = 0; i < 8; ++i) foot = std::max(foot, m.lblStepOneMenu[i].Top.get() + m.lblStepOneMenu[i].Height.get());
  for (const forms::PictureBox* p : {&m.picMenuTabean, &m.picCheckYouPWD}) {
    // Equality and not a limit: a panel that ends too high fails as well.
    EXPECT_EQ(p->Top.get() + p->Height.get(), foot) << p->Name();
    EXPECT_LE(p->Left.get() + p->Width.get(), m.Width.get()) << p->Name();
  }
  // Entries 1 to 6 share a row with the fiscal-year button. Entries 0 and 7 are not held to it.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(m.lblStepOneMenu[i].Top.get(), m.lblSetFYear.Top.get()) << i;
    EXPECT_EQ(m.lblStepOneMenu[i].Height.get(), m.lblSetFYear.Height.get()) << i;
    if (i > 1) {
      EXPECT_FALSE(Overlap(m.lblStepOneMenu[i], m.lblStepOneMenu[i - 1])) << i;
    }
  }
}

TEST_F(MainMenu, WithoutAFiscalYearEveryStepIsRefusedAndTheRestWorks) {
  // Writes the school again without a year, which is what makes the steps refuse.
  WriteSchool({{"SchoolName", ScrambleText("บ้านหนองบัว")}});
  auto& m = Open();
  EXPECT_TRUE(m.imgVornYear.Picture->empty());
  for (int i = 0; i < 8; ++i) {
    // The count below is for this entry alone.
    h.ClearBoxes();
    m.lblStepOneMenu[i].Click();
    ASSERT_EQ(h.Boxes().size(), 1u) << i;
    EXPECT_EQ(h.Boxes()[0].prompt, kNoYear);
    EXPECT_EQ(h.Boxes()[0].title, "");
  }
  // The refusal comes before anything opens: no screen, no sub-menu and no covered exit.
  EXPECT_TRUE(h.ModalsShown().empty());
  EXPECT_FALSE(m.picMenuTabean.Visible.get());
  EXPECT_FALSE(m.picDisableExit.Visible.get());

  h.OnModal("frmSetVornYear", [](forms::Form& f) { f.Unload(); });
  h.OnModal("frmManual", [](forms::Form& f) { f.Unload(); });
  m.lblSetFYear.Click();
  m.lblManual.Click();
  EXPECT_EQ(h.ModalsShown(), (std::vector<std::string>{"frmSetVornYear", "frmManual"}));
  EXPECT_TRUE(EndsProgram([&] { m.lblEndJob.Click(); }));  // no rows: no backup offered
}

TEST_F(MainMenu, StepEntriesOpenTheirScreens) {
  auto& m = Open();
  // Entry 6 has no name because it opens the registers sub-menu and not a screen; the loop below
  // skips it.
  const char* const expected[8] = {
      "frmAudit_Select", "frmSchoolData", "frmBookBank", "frmYokMa", "frmRaiKanRubBerk", "frmMain_RubJai", "",
      "frmData_Restor"};
  // Each screen is left at once by its user.
  for (const char* name : expected)
    if (*name) h.OnModal(name, [](forms::Form& f) { f.Unload(); });
  // The opening-balances screen clears the tag as it closes: read it while open.
  std::string tagWhileOpen, modeWhileOpen;
  // Registered after the plain handlers, so this one serves the opening-balances screen and can
  // look at the shared values in time.
  h.OnModal("frmYokMa", [&](forms::Form& f) {
    tagWhileOpen = mdMain::CallerTag;
    modeWhileOpen = mdMain::YokMaEditMode;
    f.Unload();
  });
  for (int i = 0; i < 8; ++i) {
    if (i == 6) continue;
    size_t before = h.ModalsShown().size();
    m.lblStepOneMenu[i].Click();
    // One more modal than before the click: the entry opened a screen, and just one.
    ASSERT_EQ(h.ModalsShown().size(), before + 1) << i;
    EXPECT_EQ(h.ModalsShown().back(), expected[i]);
    if (i == 3) {
      EXPECT_EQ(tagWhileOpen, "frmMenuMain");
      EXPECT_EQ(modeWhileOpen, "AddNew");
    }
  }
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_TRUE(m.picDisableExit.Visible.get());  // covered for the restore; the screen was left by script
}

TEST_F(MainMenu, RegistersSubMenuOpensEachRegisterForTheMainMenu) {
  auto& m = Open();
  m.lblStepOneMenu[6].Click();
  EXPECT_TRUE(m.picMenuTabean.Visible.get());
  EXPECT_TRUE(m.picDisableExit.Visible.get());
  // The first nine labels open registers. Labels 9 and 10 open report screens and are tried
  // separately, as they treat the panel differently.
  const char* const expected[9] = {"frmTB_KoomBudget", "frmTB_KohBerk",  "frmTB_PUB",  "frmTB_CashBook", "frmTB_KooJai",
                                   "frmTB_NBG_List",   "frmTB_TanMoney", "frmTB_Fahk", "frmTB_SamudFak"};
  for (int i = 0; i < 9; ++i) h.OnModal(expected[i], [](forms::Form& f) { f.Unload(); });
  for (const char* name : {"frmReportEndTerm", "frmRP_Select"}) h.OnModal(name, [](forms::Form& f) { f.Unload(); });
  for (int i = 0; i < 9; ++i) {
    // A tag left over from another caller must be overwritten, since the register reads it to
    // learn who opened it.
    mdMain::CallerTag = "RubJai";
    m.lblTabean[i].Click();
    EXPECT_EQ(h.ModalsShown().back(), expected[i]);
    EXPECT_EQ(mdMain::CallerTag, "frmMenuMain");
    EXPECT_TRUE(m.picMenuTabean.Visible.get()) << i;  // stays open behind a register
  }
  // Label 10 is tried before 9 because it leaves the sub-menu open, while 9 closes it and frees
  // the exit.
  m.lblTabean[10].Click();
  EXPECT_EQ(h.ModalsShown().back(), "frmReportEndTerm");
  EXPECT_TRUE(m.picMenuTabean.Visible.get());
  m.lblTabean[9].Click();
  EXPECT_EQ(h.ModalsShown().back(), "frmRP_Select");
  EXPECT_FALSE(m.picMenuTabean.Visible.get());
  EXPECT_FALSE(m.picDisableExit.Visible.get());

  m.lblStepOneMenu[6].Click();
  // The greyed exit lies exactly on the exit button: offset, it read as a second exit.
  EXPECT_TRUE(m.picDisableExit.Visible.get());
  EXPECT_EQ(std::make_tuple(m.picDisableExit.Left.get(), m.picDisableExit.Top.get(), m.picDisableExit.Width.get(),
                            m.picDisableExit.Height.get()),
            std::make_tuple(m.lblEndJob.Left.get(), m.lblEndJob.Top.get(), m.lblEndJob.Width.get(),
                            m.lblEndJob.Height.get()));
  m.imgCloseSubMenu.Click();
  EXPECT_FALSE(m.picMenuTabean.Visible.get());
  EXPECT_FALSE(m.picDisableExit.Visible.get());
}

TEST_F(MainMenu, FiscalYearTimerRedrawsTheBadge) {
  auto& m = Open();
  // Changing the shared year alone draws nothing; the badge follows when the timer fires, here to
  // 2570 less 2562, picture 8.
  mdMain::CurVornYear = "2570";
  m.tmrFYear.Enabled = true;
  h.Advance(799);
  EXPECT_EQ(m.imgVornYear.Picture.get(), m.imgListVornYear.ListImages(2).Picture);
  h.Advance(1);
  EXPECT_EQ(m.imgVornYear.Picture.get(), m.imgListVornYear.ListImages(8).Picture);
  // The timer switches itself off, so one change of year gives one redraw.
  EXPECT_FALSE(m.tmrFYear.Enabled.get());
}

TEST_F(MainMenu, LeavingWithJournalRowsOffersTheBackup) {
  // One journal row is enough for the menu to offer a backup on the way out.
  Exec("INSERT INTO VORN02 (FYear, Id_No) VALUES ('2564', 1)");
  auto& m = Open();
  bool covered = false;
  h.OnModal("frmBackupAfterWork", [&](forms::Form& f) {
    // Read while the backup screen is up, to show that the exit is already covered behind it.
    covered = m.picDisableExit.Visible;
    // Declining the backup still ends the program, as the check below shows.
    f.ControlNamed("ingBtnNotYet")->Click();
  });
  EXPECT_TRUE(EndsProgram([&] { m.lblEndJob.Click(); }));
  EXPECT_EQ(h.ModalsShown(), std::vector<std::string>{"frmBackupAfterWork"});
  EXPECT_TRUE(covered);
}

// --- password gate ------------------------------------------------------------------

TEST_F(MainMenu, PasswordIsStoredAsASlowHashNeverAsTheText) {
  SaveUserPassword("1234");
  const std::string stored = UsrDat("UNAP").Text();
  // The text begins with the mark of an Argon2 hash.
  EXPECT_EQ(stored.rfind("$argon2", 0), 0u);
  EXPECT_EQ(stored.find("1234"), std::string::npos);
  EXPECT_NE(stored, ScrambleText("1234"));
  EXPECT_TRUE(PasswordMatches(stored, "1234"));
  EXPECT_FALSE(PasswordMatches(stored, "12345"));
  // An empty stored password matches nothing, not even an empty entry.
  EXPECT_FALSE(PasswordMatches("", ""));
  EXPECT_NE(HashPassword("1234"), HashPassword("1234"));  // salted
}

TEST_F(MainMenu, AStoredPasswordGuardsTheMenuUntilTyped) {
  SaveUserPassword("1234");
  // Clears the shared copy, so the value checked below must come from the table.
  mdMain::CurUNAP.clear();
  auto& m = Open();
  EXPECT_TRUE(m.picCheckYouPWD.Visible.get());
  EXPECT_EQ(mdMain::CurUNAP, UsrDat("UNAP").Text());
  // The focus comes by a timer after the menu has shown, within the second advanced below.
  EXPECT_FALSE(m.txtYourPWD.HasFocus());
  h.Advance(1000);
  EXPECT_TRUE(m.txtYourPWD.HasFocus());

  // Blanks alone are no entry: the confirm button stays hidden, and Enter gives neither a message
  // nor a way in.
  m.txtYourPWD.Type("   ");
  EXPECT_FALSE(m.imgConfYourPWD.Visible.get());
  m.txtYourPWD.PressKey(forms::vbKeyReturn);  // nothing typed: nothing happens
  EXPECT_TRUE(h.Boxes().empty());
  m.txtYourPWD.Text = "";

  EnterPassword("4321");
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes()[0].title, kWrongTitle);
  EXPECT_EQ(h.Boxes()[0].prompt, "\r\n" + std::string(22, ' ') + "...รหัสที่ท่านป้อน ไม่ถูกต้อง ....." + std::string(16, ' ') +
                                     "\r\n\r\n" + std::string(22, ' ') + "...โปรดตรวจสอบใหม่อีกครั้ง ..." +
                                     std::string(16, ' '));
  EXPECT_EQ(m.txtYourPWD.Text.get(), "");
  EXPECT_TRUE(m.picCheckYouPWD.Visible.get());

  // Blanks around the right password do not matter, and the confirm button does the same work as
  // Enter.
  m.txtYourPWD.Type(" 1234 ");
  EXPECT_TRUE(m.imgConfYourPWD.Visible.get());
  m.imgConfYourPWD.Click();
  EXPECT_FALSE(m.picCheckYouPWD.Visible.get());
  EXPECT_EQ(m.txtYourPWD.Text.get(), "");
}

TEST_F(MainMenu, StepsUnderThePasswordPanelOpenNothing) {
  SaveUserPassword("1234");
  auto& m = Open();
  // The year is set, so without the panel these clicks would open screens. The empty message list
  // shows that they are ignored and not refused.
  for (int i = 0; i < 8; ++i) m.lblStepOneMenu[i].Click();
  m.lblSetFYear.Click();
  EXPECT_TRUE(h.ModalsShown().empty());
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_FALSE(m.picMenuTabean.Visible.get());
  h.OnModal("frmManual", [](forms::Form& f) { f.Unload(); });
  m.lblManual.Click();  // above the panel: still usable
  EXPECT_EQ(h.ModalsShown(), std::vector<std::string>{"frmManual"});
}

TEST_F(MainMenu, TheCoveredExitDoesNothingWhileTheSubMenuIsOpen) {
  auto& m = Open();
  m.lblStepOneMenu[6].Click();
  // A click on the covered exit neither ends the program nor reports anything. Closing the
  // sub-menu gives the exit back.
  EXPECT_FALSE(EndsProgram([&] { m.lblEndJob.Click(); }));
  m.lblStepOneMenu[5].Click();  // under the sub-menu
  EXPECT_TRUE(h.ModalsShown().empty());
  m.imgCloseSubMenu.Click();
  EXPECT_TRUE(EndsProgram([&] { m.lblEndJob.Click(); }));
}

TEST_F(MainMenu, PasswordBoxTakesThirteenCharacters) {
  SaveUserPassword("1234");
  auto& m = Open();
  // The limit equals that of the boxes where a password is set, so one of full length can be typed
  // here too.
  m.txtYourPWD.Type("12345678901234567");
  EXPECT_EQ(m.txtYourPWD.Text.get(), "1234567890123");
}

TEST_F(MainMenu, ExitBehindThePasswordPanelEndsWithoutABackup) {
  // With this row the open menu would offer a backup. Behind the password panel none of the three
  // ways out does.
  Exec("INSERT INTO VORN02 (FYear, Id_No) VALUES ('2564', 1)");
  SaveUserPassword("1234");
  auto& m = Open();
  EXPECT_TRUE(EndsProgram([&] { m.lblEndJob.Click(); }));
  EXPECT_TRUE(h.ModalsShown().empty());
  EXPECT_TRUE(EndsProgram([&] { m.imgCloseInpPWD.Click(); }));
  EXPECT_TRUE(EndsProgram([&] { m.imgExitInputPWD.Click(); }));
}

TEST_F(MainMenu, MasterResetCodeRemovesThePasswordOnYes) {
  SaveUserPassword("1234");
  auto& m = Open();
  // Queued before Enter, which brings up the question while the key is still being handled.
  h.Answer(forms::vbYes);
  EnterPassword(kDefaultResetCode);
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes()[0].prompt, "ท่านต้องการยกเลิกการใช้รหัสผ่าน  ใช่หรือไม่ ?");
  EXPECT_EQ(h.Boxes()[0].title, "รหัสผ่าน");
  EXPECT_FALSE(m.picCheckYouPWD.Visible.get());
  // Both copies go: the shared value and the column, which becomes an empty text and not Null.
  EXPECT_TRUE(mdMain::CurUNAP.empty());
  EXPECT_EQ(UsrDat("UNAP").Text(), "");
}

TEST_F(MainMenu, MasterResetCodeAnsweredNoIsAnOrdinaryPassword) {
  SaveUserPassword("1234");
  auto& m = Open();
  h.Answer(forms::vbNo);
  EnterPassword(kDefaultResetCode);
  // First the question, then the ordinary wrong-password message: after No the code is checked
  // like any other entry.
  ASSERT_EQ(h.Boxes().size(), 2u);
  EXPECT_EQ(h.Boxes()[1].title, kWrongTitle);
  EXPECT_TRUE(m.picCheckYouPWD.Visible.get());
  EXPECT_TRUE(PasswordMatches(UsrDat("UNAP").Text(), "1234"));

  // The same code as the user's own password: No lets it open the menu.
  SaveUserPassword(kDefaultResetCode);
  h.Answer(forms::vbNo);
  EnterPassword(kDefaultResetCode);
  EXPECT_FALSE(m.picCheckYouPWD.Visible.get());
}

TEST_F(MainMenu, TheInstallationsOwnResetCodeReplacesTheDefault) {
  // Stored as a hash, so the setting itself does not show the code.
  SetInstallSetting(kResetCodeSetting, HashPassword("111222"));
  EXPECT_TRUE(IsMasterResetCode("111222"));
  // The installation's code takes the default's place; it is not a second one beside it.
  EXPECT_FALSE(IsMasterResetCode(kDefaultResetCode));
  EXPECT_FALSE(IsMasterResetCode(""));
  const std::string conf = GetInstallSetting(kResetCodeSetting, "");
  EXPECT_EQ(conf.find("111222"), std::string::npos);
}

TEST_F(MainMenu, APasswordAnOlderFileKeptScrambledIsReplacedByItsHash) {
  // Written straight to the table, because SaveUserPassword would store a hash.
  Exec("UPDATE UsrDat SET UNAP = ?", {ScrambleText("2468")});
  auto& m = Open();
  EXPECT_TRUE(m.picCheckYouPWD.Visible.get());
  // Read before anything is typed: opening the menu has already replaced the scrambled text,
  // without waiting for a successful entry.
  const std::string stored = UsrDat("UNAP").Text();
  EXPECT_EQ(stored.rfind("$argon2", 0), 0u);
  EnterPassword("2468");
  EXPECT_FALSE(m.picCheckYouPWD.Visible.get());
}

// A password kept in the clear by an older file may hold blanks around it; one
// of blanks alone could never be typed (the box's text is trimmed), so it
// counts as no password rather than locking the officer out.
TEST_F(MainMenu, AnOlderFilesPasswordOfBlanksIsNoPassword) {
  struct Case {
    const char* stored;  // before scrambling
    bool asked;
    const char* typed;
  };
  // Blanks alone count as no password, and both copies are emptied. " 2468 " is asked for, and
  // typing it without the blanks opens the menu.
  const Case cases[] = {{"   ", false, ""}, {" 2468 ", true, "2468"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.stored + "\"");
    Exec("UPDATE UsrDat SET UNAP = ?", {ScrambleText(c.stored)});
    auto& m = Open();
    EXPECT_EQ(m.picCheckYouPWD.Visible.get(), c.asked);
    if (c.asked) {
      EnterPassword(c.typed);
      EXPECT_FALSE(m.picCheckYouPWD.Visible.get());
    } else {
      EXPECT_EQ(mdMain::CurUNAP, "");
      EXPECT_EQ(UsrDat("UNAP").Text(), "");
    }
    // Closes the menu so that the next case loads it afresh and decides on the gate again.
    m.Unload();
  }
}

TEST_F(MainMenu, WithoutASchoolNameNoPasswordIsAsked) {
  SaveUserPassword("1234");
  // The record is written again with a password but no name; the gate needs both before it asks.
  WriteSchool({{"VornYear", "2564"}, {"UNAP", HashPassword("1234")}});
  auto& m = Open();
  EXPECT_EQ(m.lblSchoolName.Caption.get(), "");
  EXPECT_FALSE(m.picCheckYouPWD.Visible.get());
}

}  // namespace
