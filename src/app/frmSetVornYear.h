#pragma once
// The current fiscal year of the installation and the receipt-book number of that
// year.
#include "platform/forms/form.h"

class frmSetVornYear : public forms::Form {
 public:
  frmSetVornYear();

  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::TextBox txtFYear{this, "txtFYear"};
  forms::TextBox txtBill{this, "txtBill"};
  forms::Image imgBtnRecdFYear{this, "imgBtnRecdFYear"};
  // What the screen still waits for before "บันทึก" does its work.
  forms::Label lblMissing{this, "lblMissing"};
  // The year box holds the year of today's date, offered when none is set.
  bool YearOffered = false;

  void Form_Load() override;
  void Form_Activate() override;  // the focus waits out of sight
  void txtFYear_KeyPress(int& KeyAscii);
  void txtBill_KeyPress(int& KeyAscii);
  void imgBtnRecdFYear_Click();
  void ShowMissing();
};
MT_SCREEN(frmSetVornYear)
