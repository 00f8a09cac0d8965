#pragma once
// The main menu: the school line, the fiscal-year badge, the step menu, the
// registers sub-menu, the password gate and the way out.
#include <string>

#include "platform/forms/form.h"

class frmMAIN : public forms::Form {
 public:
  frmMAIN();

  forms::Label lblSchoolName{this, "lblSchoolName"};
  forms::Label lblVersion{this, "lblVersion"};
  forms::Image imgVornYear{this, "imgVornYear"};
  forms::ImageList imgListVornYear{this, "imgListVornYear"};
  forms::Label lblSetFYear{this, "lblSetFYear"};
  forms::ControlArray<forms::Label> lblStepOneMenu{this, "lblStepOneMenu", 8};
  forms::Label lblManual{this, "lblManual"};
  forms::Label lblEndJob{this, "lblEndJob"};
  forms::PictureBox picMenuTabean{this, "picMenuTabean"};
  forms::ControlArray<forms::Label> lblTabean{this, "lblTabean", 11};
  forms::Image imgCloseSubMenu{this, "imgCloseSubMenu"};
  forms::PictureBox picDisableExit{this, "picDisableExit"};
  forms::PictureBox picCheckYouPWD{this, "picCheckYouPWD"};
  forms::TextBox txtYourPWD{this, "txtYourPWD"};
  forms::Image imgConfYourPWD{this, "imgConfYourPWD"};
  forms::Image imgCloseInpPWD{this, "imgCloseInpPWD"};
  forms::Image imgExitInputPWD{this, "imgExitInputPWD"};
  forms::Timer tmrWaitYourPWD{this, "tmrWaitYourPWD"};
  forms::Timer tmrFYear{this, "tmrFYear"};
  forms::Timer tmrCash{this, "tmrCash"};

  void Form_Load() override;
  void lblSetFYear_Click();
  void lblStepOneMenu_Click(int index);
  void lblManual_Click();
  void lblEndJob_Click();
  void lblTabean_Click(int index);
  void imgCloseSubMenu_Click();
  void txtYourPWD_Change();
  void txtYourPWD_KeyPress(int& KeyAscii);
  void imgConfYourPWD_Click();
  void imgCloseInpPWD_Click();
  void imgExitInputPWD_Click();
  void tmrWaitYourPWD_Timer();
  void tmrFYear_Timer();

  // The caption of lblSchoolName for the shared school's record.
  static std::string SchoolLine();
  // Badge picture (1..14) of a fiscal year; 0 for no year.
  static int BadgeIndex(const std::string& vornYear);

 private:
  void ShowBadge();
  void CheckPassword(bool byEnter);
};
MT_SCREEN(frmMAIN)

// The main menu's fixed texts.
inline constexpr const char* kVersionText = "2.11";
