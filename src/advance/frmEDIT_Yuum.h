#pragma once
// The editor of one advance ("YMM"): date, voucher, text, fund and amount; a
// change of amount moves the charge on the cash row that paid it.
#include <cstdint>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"

class frmEDIT_Yuum : public forms::Form {
 public:
  frmEDIT_Yuum();

  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 6};
  forms::Image imgCalendar01{this, "imgCalendar01"};
  forms::Image imgCallVornTypeList{this, "imgCallVornTypeList"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::PictureBox picEdYear{this, "picEdYear"};
  forms::PictureBox picHideDataEntry{this, "picHideDataEntry"};
  forms::ControlArray<forms::Label> lblDetail{this, "lblDetail", 5};
  forms::PictureBox picDisable{this, "picDisable"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::Timer tmrSelectVornItem{this, "tmrSelectVornItem"};
  forms::Timer tmrAmt{this, "tmrAmt"};
  core::CalendarPicker cal{this, {}, 0};

  int64_t EditIdNo = 0, EditD8601 = 0;
  std::string EditMnth, KuunExists, CalendarTarget;
  Money OrigAmt;
  // Returned: the amount stays as the return closed it.
  bool AmountLocked = false;

  void Form_Load() override;
  void tmrStart_Timer();
  void LoadAdvanceForEdit(int64_t idNo);
  void tmrSelectVornItem_Timer();
  void tmrAmt_Timer();
  void txtDataEntry_GotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void OpenFundPicker(int background);
  void imgBtnRecd_Click();
  void imgBtnExit_Click();

 private:
  void SetBackground(int picture);
  int64_t payingRow_ = 0;
  int64_t payingWG_ = 0;
  std::string payingFID_;
};
MT_SCREEN(frmEDIT_Yuum)
