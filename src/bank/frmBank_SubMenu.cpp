/*
 * Offers five bank jobs and opens the screen for the one chosen. A click on a line ticks it,
 * stores its code in mdMain::BankActionChoice and reveals the confirm button. Confirming turns
 * that code into a screen name through the kChoices table and shows the screen modally, while
 * cancelling closes the menu and signals the main screen.
 */
#include "bank/frmBank_SubMenu.h"

#include <algorithm>

#include "bank/bank_shared.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"

MT_SCREEN_INSTANCE(frmBank_SubMenu)

namespace {

struct Choice {
  const char* face;
  const char* code;
  const char* screen;
  // The line's top and its square's boxTop are separate because they differ in some rows, as with
  // 960 and 915 in the second.
  int left, top, width;
  int boxTop;
};
// A row's index is also the index of its square and its line, and the constructor loops run to a
// fixed 5, so a new row needs changes there too.
const Choice kChoices[5] = {
    {"นำเงินสดฝากเข้าบัญชี", "SaveCSH", "frmBank_SaveCSH", 480, 480, 2175, 480},
    {"นำเช็คฝากเข้าบัญชี", "SaveCHQ", "frmUG_CHQSV", 600, 960, 2295, 915},
    {"ถอนเงินสดจากบัญชี", "WDW", "frmBank_WDW", 600, 1395, 2415, 1365},
    {"ดอกเบี้ยเงินฝากธนาคาร", "interest", "frmBank_INTRUB", 600, 1800, 2415, 1800},
    {"ถอนและโอนเงินผ่านบัญชี", "Transfer", "frmBank_Transfer", 480, 2280, 3015, 2280},
};

}  // namespace

// An unknown or blank code gives an empty string, which the confirm button treats as nothing to
// open.
std::string BankActionScreen(const std::string& choice) {
  for (const Choice& c : kChoices)
    if (choice == c.code) return c.screen;
  return "";
}

frmBank_SubMenu::frmBank_SubMenu() : forms::Form("frmBank_SubMenu") {
  bank::DialogFrame(*this, forms::vbFixedToolWindow, "งานธนาคาร", 8780, 4540);
  Picture = bank::Pic("frmBank_SubMenu.bg", "งานธนาคาร", {"คลิกเลือกรายการที่ต้องการ"});
  imgListBG.Add(bank::Pic("frmBank_SubMenu.chosen", "งานธนาคาร", {"คลิกปุ่ม ตกลง เพื่อทำรายการ"}));
  for (int i = 0; i < 5; ++i) {
    const Choice& c = kChoices[i];
    lblTrans[i].Move(525, c.boxTop, 270, 255);
    lblTrans[i].BorderStyle = 1;
    lblTrans[i].BackStyle = 1;
    lblTrans[i].BackColor = forms::vbWindowBackground;
    lblTrans[i].FontName = "CordiaUPC";
    lblTrans[i].FontSize = 14.25;
    lblTrans[i].Alignment = forms::vbCenter;
    // The line starts right of its square: laid over it, the square hid its first letters.
    bank::MakeButton(lblSelectTrans[i], c.face, std::max(c.left, 525 + 270 + 105), c.top, c.width, 255);
    lblSelectTrans[i].onClick = [this, i] { lblSelectTrans_Click(i); };
    forms::AnswerAs(lblTrans[i], lblSelectTrans[i]);
  }
  // The tick boxes stand in front of the lines' click areas.
  for (int i = 0; i < 5; ++i) lblTrans[i].ZOrder(0);
  imgChk.Move(0, 0, 225, 210);
  imgChk.Picture = bank::Pic("frmBank_SubMenu.check", "", {}, {}, "marker");
  imgChk.Visible = false;
  bank::MakeButton(imgBtnConfirm, "frmBank_SubMenu.confirm", "ตกลง", 4200, 3360, 1635, 345);
  bank::MakeButton(imgBtnCancel, "frmBank_SubMenu.cancel", "ยกเลิก", 2520, 3360, 1635, 345);
  imgBtnConfirm.Visible = false;
  imgBtnConfirm.onClick = [this] { imgBtnConfirm_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
}

void frmBank_SubMenu::Form_Load() {
  Move((forms::Screen().Width - Width) / 2, (forms::Screen().Height - 4540) / 2, 8780, 4540);
  DisableCloseBox(*this);
}

void frmBank_SubMenu::lblSelectTrans_Click(int index) {
  imgChk.Move(lblTrans[index].Left + 20, lblTrans[index].Top + 20);
  imgChk.Visible = true;
  imgChk.ZOrder(0);
  // Clears any amount left by earlier work before another screen can pick it up.
  mdMain::HandOverAmount = Money();
  mdMain::BankActionChoice = kChoices[index].code;
  imgBtnConfirm.Visible = true;
  Picture = imgListBG.ListImages(1).Picture;
}

void frmBank_SubMenu::imgBtnConfirm_Click() {
  const std::string screen = BankActionScreen(mdMain::BankActionChoice);
  if (screen.empty()) return;
  // The menu closes first because a modal Show does not return until the opened screen is closed.
  // The name is already held in a local string by then.
  Unload();
  forms::FormByName(screen).Show(forms::vbModal);
}

void frmBank_SubMenu::imgBtnCancel_Click() {
  Unload();
  bank::UnloadSignalsCaller("frmMain_RubJai", "tmrRefreshRaiKan");
}
