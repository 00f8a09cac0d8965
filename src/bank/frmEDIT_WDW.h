#pragma once
// Correcting a withdrawal row: its day, its text and, while none of its cash has
// been paid out, its amount; item and account stay.
#include <string>

#include "core/follow_up_form.h"
#include "platform/db/money.h"

class frmEDIT_WDW : public core::FollowUpForm {
 public:
  frmEDIT_WDW();

  forms::Frame fraAmt{this, "fraAmt"};
  forms::Image imgCalendar01{this, "imgCalendar01"};

  int64_t RowIdNo = 0;
  int AmountLength = 0;  // the amount text's length as loaded
  bool AmountLocked = false;

  int BackgroundIndex() const { return bg_; }

  void tmrStart_Timer();
  void txtDataEntry_GotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void imgBtnRecd_Click();
  void Form_Unload(int& Cancel) override;

 private:
  void ShowBackground(int n);
  int bg_ = 0;
};
MT_SCREEN(frmEDIT_WDW)
