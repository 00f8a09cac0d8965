#pragma once
// Alert: the cash on hand is money of another kind than the one to be paid.
// Blinks by swapping its teal and red headings; signals nothing.
#include <cstdint>

#include "platform/forms/form.h"

class frmErrorNoMoney02 : public forms::Form {
 public:
  frmErrorNoMoney02();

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
};
MT_SCREEN(frmErrorNoMoney02)
