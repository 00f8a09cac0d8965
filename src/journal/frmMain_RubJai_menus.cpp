// The journal screen's menus: the work groups, the registers, help, the
// self-audit and the way out.
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/frmMain_RubJai.h"

namespace {

// Indexed directly by the register menu's label index, so the order must match the labels on the
// form: index 5 opens frmTB_SamudFak. The index must lie in 0 to 7.
const char* const kTabeanScreens[8] = {
    "frmTB_KooJai", "frmTB_NBG_List", "frmTB_PUB",    "frmTB_TanMoney",
    "frmTB_Fahk",   "frmTB_SamudFak", "frmRP_Select", "frmTB_CashBook",
};
const char* const kHelpScreens[8] = {
    "frmManualRUB", "frmManualBANK",   "frmManualJAI",      "frmManualTAX",
    "frmManualPUB", "frmManualPraKun", "frmManualYuumKuun", "frmShowVornGrp",
};

}  // namespace

// Lines and highlights are only switched on here; picWorkGroup_MouseMove clears them for all seven
// groups. The index must lie in 0 to 6.
void frmMain_RubJai::lblMenu_MouseMove(int index) {
  lineMenu[index].Visible = true;
  imgHL_Topic[index].Visible = true;
  for (int i = 0; i < 7; ++i) imgExample[i].Visible = false;
  imgExample[index].Visible = true;
}

void frmMain_RubJai::picWorkGroup_MouseMove() {
  for (int i = 0; i < 7; ++i) {
    lineMenu[i].Visible = false;
    imgHL_Topic[i].Visible = false;
    imgExample[i].Visible = false;
  }
}

void frmMain_RubJai::lblMenu_Click(int index) {
  picWorkGroup.Visible = false;
  // Refreshed for every group ahead of the switch, so mdMain holds the figure before a screen
  // opens.
  mdMain::CashOnHandTotal = YearCashFlowTotal();
  SetBackground(1);
  picSelectRefJai.Picture = imgListSelectDocRef.ListImages(1).Picture;
  switch (index) {
    case 0: OpenScreen("frmListRaiKanRub"); break;
    case 1:
      // A month picked on a calendar changes JournalMonth but not WorkingMonth, so the two are
      // brought together before the bank menu opens.
      mdMain::WorkingMonth = JournalMonth;
      mdMain::PraKunMode.clear();
      OpenScreen("frmBank_SubMenu");
      break;
    case 2:
      // A payment is entered on the journal's own panel, so leftovers of an earlier entry are
      // cleared before it is shown. tmrBankTransf_Timer later shows field 6 or 7.
      txtDataEntryJai[5].Visible = false;
      txtDataEntryJai[6].Visible = false;
      txtDataEntryJai[7].Text = "";
      txtDataEntryJai[7].Visible = false;
      txtBerkFromBank.Text = "";
      txtSendTAXReady.Text = "";
      // With no mode set neither calendar is armed; the payment date field sets J0 when it gets
      // the focus.
      CalendarMode.clear();
      JaiMoneyFlowFlag.clear();
      txtPlanCode.Text = "";
      txtProjCode.Text = "";
      txtActCode.Text = "";
      picDataEntryJai.Visible = true;
      tmrStartJai.Enabled = true;
      break;
    case 3:
      // A leftover "Rub" would make tmrSubMenuSelect_Timer start a tax receipt.
      mdMain::SubMenuCode.clear();
      OpenScreen("frmTAXSelect");
      break;
    case 4: OpenScreen("frmPUBSelect"); break;
    case 5: OpenScreen("frmPraKun"); break;
    case 6:
      mdMain::SubMenuCode.clear();
      OpenScreen("frmtYKuunSelect");
      break;
    default: break;
  }
}

void frmMain_RubJai::lblTabean_Click(int index) { OpenRegisterScreen(kTabeanScreens[index]); }

// A register opens over the journal: nothing of the journal's own may be clicked
// until it comes back.
void frmMain_RubJai::OpenRegisterScreen(const std::string& name) {
  // tmrBackFromTabean_Timer undoes this, bringing back the idle buttons, the exit and background
  // 2.
  HideJournalButtons();
  imgBtnExit.Visible = false;
  SetBackground(1);
  mdMain::CallerTag = "RubJai";
  OpenScreen(name);
}

void frmMain_RubJai::imgManual_Click() {
  picMicroMenu.ZOrder(0);
  picMicroMenu.Visible = true;
}
void frmMain_RubJai::imgMicroManualClose_Click() { picMicroMenu.Visible = false; }

void frmMain_RubJai::lblMicorMenu_Click(int index) {
  picMicroMenu.Visible = false;
  OpenScreen(kHelpScreens[index]);
}

void frmMain_RubJai::imgBtnAudit_Click() {
  const std::string& lev = mdMain::SchoolLevel;
  // A level other than P, E or M opens neither screen.
  if (lev == "P") OpenScreen("frmAudit03");
  else if (lev == "E" || lev == "M") OpenScreen("frmAudit04");
}

void frmMain_RubJai::imgBtnCashCheck_Click() { OpenRegisterScreen("frmTB_CashCheck"); }

void frmMain_RubJai::imgBtnExit_Click() { Unload(); }
