#pragma once
// Tells to which money type an item of the chart belongs: type the beginning of
// its name, pick it, read its type.
#include "platform/forms/form.h"

class frmManualVornDec : public forms::Form {
 public:
  frmManualVornDec();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::TextBox txtSeek{this, "txtSeek"};
  forms::ListBox lstVornName{this, "lstVornName"};
  forms::Label lblVornType{this, "lblVornType"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ControlArray<forms::Label> lblSelectOpt{this, "lblSelectOpt", 2};

  void Form_Load() override;
  void tmrStart_Timer();
  void txtSeek_Change();
  void lstVornName_Click();

 private:
  void ShowBackground(int index);
};
MT_SCREEN(frmManualVornDec)
