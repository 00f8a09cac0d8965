#pragma once
// The people of the school's record, its education-area office and the user's
// password.
#include <optional>

#include "platform/forms/form.h"

class frmSchoolData : public forms::Form {
 public:
  frmSchoolData();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::PictureBox picHide{this, "picHide"};
  forms::ControlArray<forms::Label> lblName{this, "lblName", 7};
  forms::ControlArray<forms::TextBox> txtData{this, "txtData", 7};
  forms::Image imgBtnPWD{this, "imgBtnPWD"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Image imgBtnDataEntry{this, "imgBtnDataEntry"};
  forms::Image imgBtnRecdSchoolData{this, "imgBtnRecdSchoolData"};

  forms::PictureBox picSetPWD{this, "picSetPWD"};
  forms::TextBox txtPWD{this, "txtPWD"};
  forms::Image imgBtnRecPWD{this, "imgBtnRecPWD"};
  forms::Image imgBtnCancelPWD{this, "imgBtnCancelPWD"};
  forms::Timer tmrStart{this, "tmrStart"};

  forms::PictureBox picChangPWD{this, "picChangPWD"};
  forms::ImageList imgListPWD{this, "imgListPWD"};
  forms::TextBox txtOLD_PWD{this, "txtOLD_PWD"};
  forms::Image imgConfirmOldPWD{this, "imgConfirmOldPWD"};
  forms::TextBox txtNewPWD{this, "txtNewPWD"};
  forms::Image imgRecChangPWD{this, "imgRecChangPWD"};
  forms::Image imgBtnCancelCHG_PWD{this, "imgBtnCancelCHG_PWD"};
  forms::Timer tmrPWD02{this, "tmrPWD02"};
  forms::Timer tmr03{this, "tmr03"};
  forms::Timer tmrDelay{this, "tmrDelay"};

  void Form_Load() override;
  void LoadSchoolData();
  void SaveSchoolData();
  void ShowCover(bool shown);

  void imgBtnDataEntry_Click();
  void imgBtnRecdSchoolData_Click();
  void imgBtnCancel_Click();
  void txtData_GotFocus(int index);
  void txtData_KeyPress(int index, int& KeyAscii);

  void imgBtnPWD_Click();
  void txtPWD_Change();
  void txtPWD_KeyPress(int& KeyAscii);
  void imgBtnRecPWD_Click();
  void imgBtnCancelPWD_Click();
  void txtOLD_PWD_Change();
  void txtOLD_PWD_KeyPress(int& KeyAscii);
  void imgConfirmOldPWD_Click();
  void txtNewPWD_Change();
  void txtNewPWD_KeyPress(int& KeyAscii);
  void imgRecChangPWD_Click();
  void imgBtnCancelCHG_PWD_Click();
  void tmrStart_Timer();
  void tmrPWD02_Timer();
  void tmr03_Timer();
  void tmrDelay_Timer();

 private:
  void ShowBackground(int index);
  void ShowChangePicture(int index);
  void ShowThreeButtons(bool visible);
  void OldPasswordConfirmed();
  void CheckOldPasswordByEnter();

  // The background as it was when a password panel opened.
  std::optional<forms::Picture> pictureBehindPanel_;
  forms::Picture panelBackground_;
};
MT_SCREEN(frmSchoolData)

// The key filter of number and password boxes: a printable key that is not one of
// "1234567890." is dropped (KeyAscii := 0); control keys (1..26) pass.
void NumberKeyFilter(int& KeyAscii);
// Characters a password box takes, as the main menu's box does.
inline constexpr int kPasswordMaxLength = 13;
