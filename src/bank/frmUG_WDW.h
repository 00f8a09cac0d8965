#pragma once
// Withdrawing in cash the bank money of one waiting row, from its marker in the
// journal or in the state-revenue list; the amount is the row's, the day is picked.
#include "core/follow_up_form.h"
#include "platform/db/money.h"

class frmUG_WDW : public core::FollowUpForm {
 public:
  frmUG_WDW();

  // The amount handed over, kept as it came: the box only shows it.
  Money Amount;

  void tmrStart_Timer();
  void imgBtnRecd_Click();
  void Form_Unload(int& Cancel) override;
};
MT_SCREEN(frmUG_WDW)
