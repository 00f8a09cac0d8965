#pragma once
// Taking back an advance, in cash, in expense documents or partly each way.
#include <cstdint>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"

// One screen serves both roads: the journal's marker hands one advance over
// (frmUG_Kuun); frmYuum_Kunn lists the open advances to pick from.
class frmUG_Kuun : public forms::Form {
 public:
  frmUG_Kuun() : frmUG_Kuun("frmUG_Kuun", false) {}

  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 7};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::Image imgCalendar01{this, "imgCalendar01"};
  forms::ControlArray<forms::Label> lblShowData{this, "lblShowData", 4};
  forms::Label lblAmt{this, "lblAmt"};
  forms::ControlArray<forms::Label> lblKuunBy{this, "lblKuunBy", 2};
  forms::ControlArray<forms::Label> lblKunnBy{this, "lblKunnBy", 2};
  forms::Image imgChkKunnByDoc{this, "imgChkKunnByDoc"};
  forms::Image imgChkKunnByCash{this, "imgChkKunnByCash"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::Timer tmrKuunNo{this, "tmrKuunNo"};
  core::CalendarPicker cal{this, {}, 0};

  Money AdvanceAmount;
  int64_t AdvanceD8601 = 0, ReturnD8601 = 0, AdvanceIdNo = 0;
  std::string AdvanceSBCATR, ReturnMnth = "99", KuunByCash, KuunByDoc, AmountDotFlag;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void LoadAdvanceRow();
  void tmrStart_Timer();
  void tmrKuunNo_Timer();
  void txtDataEntry_GotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void lblKuunBy_Click(int index);
  void ReturnAmountChange(int index);
  void imgBtnRecd_Click();
  void LoadOpenAdvances();
  void mfgVornTrans_Click();

 protected:
  frmUG_Kuun(const char* name, bool fromList);
  const bool fromList_;

 private:
  void SetBackground(int picture);
  void Tick(int index, bool on);
  bool dayTaken_ = false;
  // The documents box holds the rest the screen worked out, not the user's typing.
  bool docsPrefilled_ = false;
};
MT_SCREEN(frmUG_Kuun)

class frmYuum_Kunn : public frmUG_Kuun {
 public:
  frmYuum_Kunn() : frmUG_Kuun("frmYuum_Kunn", true) {}
};
MT_SCREEN(frmYuum_Kunn)
