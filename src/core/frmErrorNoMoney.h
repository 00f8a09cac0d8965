#pragma once
// Alert: no cash on hand to pay with; a cash withdrawal has to be recorded
// first. Blinks by swapping its two pictures; on closing it asks the journal
// screen to reload.
#include "core/blinking_alert.h"

class frmErrorNoMoney : public BlinkingAlert {
 public:
  frmErrorNoMoney();

 protected:
  void AfterClose() override;
};
MT_SCREEN(frmErrorNoMoney)
