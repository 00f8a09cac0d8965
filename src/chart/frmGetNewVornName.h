#pragma once
// The small dialog that names a new named donation (kind "NEW" of sub-group 03).
#include "platform/forms/form.h"

class frmGetNewVornName : public forms::Form {
 public:
  frmGetNewVornName();

  forms::TextBox textBoriJakNm{this, "textBoriJakNm"};
  forms::TextBox txtShortNm{this, "txtShortNm"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Image imgBtnConf{this, "imgBtnConf"};

  // Did the last opening create the item?
  bool ItemCreated() const { return created_; }

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void textBoriJakNm_Change();
  void textBoriJakNm_KeyPress(int& KeyAscii);
  void imgBtnConf_Click();
  void imgBtnCancel_Click();

 private:
  bool created_ = false;
};
MT_SCREEN(frmGetNewVornName)
