// A screen not built yet: its stand-in names the part of the program in Thai and
// stands in the middle of the screen, not in a corner.
#include <gtest/gtest.h>

#include <memory>

#include "app/frmMAIN.h"
#include "core/mdMyFunction.h"
#include "app/screen_titles.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

using shelltest::ShellTest;

TEST_F(ShellTest, APlaceholderNamesTheUnbuiltPartInThaiAndStandsCentred) {
  InstallScreenTitles();
  // Every screen of the list is built by now: one stands in for a screen not built.
  forms::OverrideForm("frmUG_WDW", [] { return std::make_unique<forms::PlaceholderForm>("frmUG_WDW"); });
  auto* f = dynamic_cast<forms::PlaceholderForm*>(&forms::FormByName("frmUG_WDW"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->lblNotice.Caption.get(), "ส่วนนี้ยังไม่พร้อมใช้งาน (ถอนเงินจากธนาคาร)");
  EXPECT_EQ(f->Caption.get(), "ถอนเงินจากธนาคาร");
  f->Load();
  const auto& screen = forms::Screen();
  EXPECT_EQ(f->Left.get(), (screen.Width - f->Width.get()) / 2);
  EXPECT_EQ(f->Top.get(), (screen.Height - f->Height.get()) / 2);
  f->Unload();
}

// Every stand-in the main menu can open tells the user, in Thai, what it stands for.
TEST_F(ShellTest, EveryUnbuiltScreenOfTheMainMenuHasAThaiName) {
  CreateDatabase();
  WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2564"}});
  StartUp();
  auto& m = frmMAIN();
  // Screens built since close at once; placeholders close by themselves too.
  for (const char* name : {"frmAudit_Select", "frmBookBank", "frmYokMa", "frmRaiKanRubBerk",
                           "frmTB_KoomBudget", "frmTB_KohBerk", "frmTB_PUB", "frmTB_CashBook",
                           "frmTB_KooJai", "frmTB_NBG_List", "frmTB_TanMoney", "frmTB_Fahk",
                           "frmTB_SamudFak", "frmRP_Select", "frmReportEndTerm"})
    h.OnModal(name, [](forms::Form& f) { f.Unload(); });
  for (int i : {0, 2, 3, 4}) m.lblStepOneMenu[i].Click();
  m.lblStepOneMenu[6].Click();
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9}) m.lblTabean[i].Click();
  ASSERT_EQ(h.ModalsShown().size(), 15u);
  for (const std::string& name : h.ModalsShown()) {
    forms::Form* f = forms::ExistingForm(name);
    if (!f || !f->IsPlaceholder()) continue;  // built since
    const auto* p = dynamic_cast<forms::PlaceholderForm*>(f);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_FALSE(ScreenTitleOf(name).empty()) << name;
    EXPECT_EQ(p->lblNotice.Caption->find("frm"), std::string::npos) << name;
  }
}

}  // namespace
