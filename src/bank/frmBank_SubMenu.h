#pragma once
// The journal's bank menu: one of five bank actions, then confirm.
#include <string>

#include "platform/forms/forms.h"

class frmBank_SubMenu : public forms::Form {
 public:
  frmBank_SubMenu();

  forms::ControlArray<forms::Label> lblSelectTrans{this, "lblSelectTrans", 5};
  forms::ControlArray<forms::Label> lblTrans{this, "lblTrans", 5};
  forms::Image imgChk{this, "imgChk"};
  forms::Image imgBtnConfirm{this, "imgBtnConfirm"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::ImageList imgListBG{this, "imgListBG"};

  void Form_Load() override;
  void lblSelectTrans_Click(int index);
  void imgBtnConfirm_Click();
  void imgBtnCancel_Click();
};
MT_SCREEN(frmBank_SubMenu)

// The screen a bank action choice opens ("" for no such choice).
std::string BankActionScreen(const std::string& choice);
