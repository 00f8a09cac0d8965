#pragma once
// Remitting one held row from the remit marker of the journal grid: the day from
// the calendar, a document number and the text; the amount is the held row's.
#include "core/follow_up_form.h"
#include "remit/remit_rows.h"

namespace remit {

struct SingleRemitConfig {
  RemitMode mode;
  const char* prompt;  // the opening background's hint
  // How the screen tells its opener it closed.
  void (*closed)();
  const char* caption = "";
  // After a day: the document box takes the focus (else the focus holder).
  bool documentAfterDay = false;
};

class SingleRemitForm : public core::FollowUpForm {
 public:
  SingleRemitForm(const char* name, SingleRemitConfig config);

  void tmrStart_Timer();
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void imgBtnRecd_Click();
  void imgBtnCancel_Click() { Unload(); }
  void Form_Unload(int& Cancel) override;

 private:
  bool DayAcceptable(const core::PickedDate& d);
  SingleRemitConfig config_;
};

}  // namespace remit

class frmUG_TAX_NamSong : public remit::SingleRemitForm {
 public:
  frmUG_TAX_NamSong();
};
MT_SCREEN(frmUG_TAX_NamSong)

class frmUG_PUB_NamSong : public remit::SingleRemitForm {
 public:
  frmUG_PUB_NamSong();
};
MT_SCREEN(frmUG_PUB_NamSong)
