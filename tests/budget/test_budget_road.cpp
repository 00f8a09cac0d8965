// The road through the real program: the main menu opens the budget register,
// the officer confirms a month, records an allocation and two requests (one
// claimant from the list, one typed and saved), changes and deletes, then
// prints both registers from the screen's registers menu; the main menu's
// registers entries open the same registers.
#include "app/frmMAIN.h"
#include "budget/budget_registers.h"
#include "budget/budget_rows.h"
#include "core/mdMain.h"
#include "budget/frmRaiKanRubBerk.h"
#include "platform/forms/runtime.h"
#include "support/calendar_clicks.h"
#include "support/program_test.h"

namespace {

class BudgetRoad : public testsupport::ProgramTest {
 protected:
  void PickDay(class frmRaiKanRubBerk& f, int n, int day) { testsupport::ClickDay(f.Calendar(n), day); }
  void AddRequest(class frmRaiKanRubBerk& f, int day, const std::function<void()>& claimant,
                  const std::string& amount) {
    f.imgBtnAddNewJai.Click();
    h.Advance(400);
    PickDay(f, 2, day);
    claimant();
    f.txtDataEntryJai[2].Focus();
    f.lblRaiKanBerk[6].Click();
    f.txtDataEntryJai[3].Type(amount);
    f.txtDataEntryJai[4].Focus();
    PickDay(f, 3, day + 1);
    f.imgBtnRecdJai.Click();
  }
};

TEST_F(BudgetRoad, FromTheMainMenuToBothPrintedRegisters) {
  SetSchool("บ้านหนองบัว", "2563");
  StartProgram();
  int printedRequests = 0, printedYear = 0;
  h.OnModal("frmTB_KohBerk", [&](forms::Form& form) {
    auto& reg = static_cast<class frmTB_KohBerk&>(form);
    h.Advance(800);
    EXPECT_EQ(reg.RegisterRowCount, 2);
    reg.imgBtnPrint.Click();
    printedRequests = printer->Docs();
    h.Advance(8000);
  });
  h.OnModal("frmTB_KoomBudget", [&](forms::Form& form) {
    auto& reg = static_cast<class frmTB_KoomBudget&>(form);
    EXPECT_EQ(reg.mfgVornTrans.Rows, 3);
    reg.imgBtnPrint.Click();
    printedYear = printer->Docs();
    h.Advance(8000);
  });
  h.OnModal("frmRaiKanRubBerk", [&](forms::Form& form) {
    auto& f = static_cast<class frmRaiKanRubBerk&>(form);
    f.lblSelectMnth[1].Click();  // November
    f.imgBtnConfirm.Click();

    // An allocation.
    f.imgBtnAddNewRub.Click();
    h.Advance(400);
    PickDay(f, 0, 4);
    f.txtDataEntryRub[1].Type("ศธ 04002/9");
    f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
    f.txtDataEntryRub[2].PressKey(forms::vbKeyReturn);
    f.lblClickTrnType[0].Click();
    f.txtDataEntryRub[3].Type("120000");
    f.imgBtnRecdRub.Click();
    ASSERT_EQ(f.mfgVornTransRub.Rows, 1);
    EXPECT_EQ(f.mfgVornTransRub.TextMatrix(0, 3), "รับจัดสรรงบประมาณ");

    // A listed claimant and a typed one, saved to the list.
    AddRequest(
        f, 11,
        [&] {
          f.lblSelectTrans[0].Click();
          f.lstPoohBerk.Choose(budget::kOtherClaimant);
          f.txtDataEntryJai[1].Type("นางสาว จันทร์ เพ็ญ");
          f.picRecNm.Click();
        },
        "3500");
    AddRequest(
        f, 12,
        [&] {
          f.lblSelectTrans[0].Click();
          f.lstPoohBerk.Choose("นางสาว จันทร์ เพ็ญ");
        },
        "800.25");
    ASSERT_EQ(f.mfgVornTransJai.Rows, 2);

    // Change the second request's amount, delete nothing on No.
    f.imgBtnEditJai.Click();
    f.mfgVornTransJai.ClickCell(1, 2);
    f.txtDataEntryJai[3].Text = "";
    f.txtDataEntryJai[3].Type("900");
    f.txtDataEntryJai[3].PressKey(forms::vbKeyReturn);
    f.imgBtnRecdJai.Click();
    EXPECT_EQ(f.mfgVornTransJai.TextMatrix(1, 4), "900");
    f.imgBtnDelJai.Click();
    h.Answer(forms::vbNo);
    f.mfgVornTransJai.ClickCell(0, 2);

    // The registers open once there are rows, added in this month too.
    EXPECT_TRUE(f.lblTabean[1].Enabled);
    f.imgBtnExit.Click();
  });
  frmMAIN().lblStepOneMenu[4].Click();
  h.OnModal("frmRaiKanRubBerk", [&](forms::Form& form) {
    auto& f = static_cast<class frmRaiKanRubBerk&>(form);
    f.lblSelectMnth[1].Click();
    f.imgBtnConfirm.Click();
    f.lblTabean[1].Click();
    f.lblTabean[0].Click();
    f.imgBtnExit.Click();
  });
  frmMAIN().lblStepOneMenu[4].Click();
  EXPECT_EQ(CountRows("VORN01"), 3);
  EXPECT_EQ(CountRows("PB"), 1);
  EXPECT_EQ(printedRequests, 1);
  EXPECT_EQ(printedYear, 2);
  EXPECT_EQ(printer->TextsEqual("นางสาว จันทร์ เพ็ญ").size(), 2u);
  EXPECT_EQ(printer->TextsEqual("ค่าใช้จ่ายเดินทางไปราชการ (นางสาว จันทร์ เพ็ญ)").size(), 2u);

  // The main menu's registers entries 0 and 1 open the same registers.
  std::vector<std::string> opened;
  for (const char* name : {"frmTB_KoomBudget", "frmTB_KohBerk"})
    h.OnModal(name, [&, name](forms::Form& reg) {
      opened.push_back(std::string(name) + " " + mdMain::CallerTag);
      reg.RequestClose();
    });
  frmMAIN().lblStepOneMenu[6].Click();
  frmMAIN().lblTabean[0].Click();
  frmMAIN().lblStepOneMenu[6].Click();
  frmMAIN().lblTabean[1].Click();
  EXPECT_EQ(opened, (std::vector<std::string>{"frmTB_KoomBudget frmMenuMain", "frmTB_KohBerk frmMenuMain"}));
}

}  // namespace
