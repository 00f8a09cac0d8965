#pragma once
// Alert: no cash on hand to pay with; a cash withdrawal has to be recorded
// first. Blinks by swapping its two pictures; on closing it asks the journal
// screen to reload.
#include <cstdint>

#include "platform/forms/form.h"

class frmErrorNoMoney : public forms::Form {
 public:
  frmErrorNoMoney();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::Image imgOK{this, "imgOK"};
  forms::Label lblExit{this, "lblExit"};
  forms::Timer tmr01{this, "tmr01"};
  forms::Timer tmr02{this, "tmr02"};

  // Ticks of the blinking since the alert loaded.
  int16_t BlinkCount = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmr01_Timer();
  void tmr02_Timer();
  void imgOK_Click();
  void lblExit_Click();

 private:
  void CloseAlert();
};
MT_SCREEN(frmErrorNoMoney)
