#pragma once
// Alert: the cash on hand is money of another kind than the one to be paid.
// Blinks by swapping its teal and red headings; signals nothing.
#include "core/blinking_alert.h"

class frmErrorNoMoney02 : public BlinkingAlert {
 public:
  frmErrorNoMoney02();
};
MT_SCREEN(frmErrorNoMoney02)
