#pragma once
// The first screen of a new installation: takes the school's record (name,
// district, province, education area, levels taught, fiscal year) and then opens
// the main menu. Shown by start-up while UsrDat holds no school.
#include "platform/forms/form.h"

class frmFirstRun : public forms::Form {
 public:
  frmFirstRun();

  forms::ControlArray<forms::Label> lblCaption{this, "lblCaption", 6};
  // What to type in the four text boxes, under each box.
  forms::ControlArray<forms::Label> lblHint{this, "lblHint", 4};
  forms::TextBox txtSchoolName{this, "txtSchoolName"};
  forms::TextBox txtAmphr{this, "txtAmphr"};
  forms::TextBox txtChw{this, "txtChw"};
  forms::TextBox txtEdZone{this, "txtEdZone"};
  forms::ControlArray<forms::OptionButton> optLevel{this, "optLevel", 3};  // P, M, E
  forms::TextBox txtFYear{this, "txtFYear"};
  forms::Image imgBtnSave{this, "imgBtnSave"};
  forms::Image imgBtnExit{this, "imgBtnExit"};

  void Form_Load() override;
  void txtData_GotFocus();
  void txtFYear_KeyPress(int& KeyAscii);
  void imgBtnSave_Click();
  void imgBtnExit_Click();

  // The year box still holds the year of today's date, offered at opening.
  bool YearOffered = false;

  // The level code of the chosen option ("P", "M", "E"), "" when none.
  std::string ChosenLevel() const;
};
MT_SCREEN(frmFirstRun)
