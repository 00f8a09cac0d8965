#pragma once
// Remitting withheld tax in a batch: the year's tax rows awaiting remittance,
// ticked, tested against the cash on hand, dated and recorded under one voucher.
#include <cstdint>
#include <string>
#include <vector>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"

class frmTAXJai : public forms::Form {
 public:
  frmTAXJai();

  forms::FlexGrid mfgTAX{this, "mfgTAX"};
  forms::PictureBox picChecked{this, "picChecked"};
  forms::PictureBox picUnchecked{this, "picUnchecked"};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 4};
  forms::Frame fraAmt{this, "fraAmt"};
  forms::Label lblAmt{this, "lblAmt"};
  forms::PictureBox picHideDataEntry{this, "picHideDataEntry"};
  forms::Image imgConfirm{this, "imgConfirm"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgListBG{this, "imgListBG"};
  core::CalendarPicker cal{this, {}, 0};

  // Working values (they outlive a closing; the opening sets what it needs).
  Money RunningSum, ConfirmSum;
  int64_t RemitD8601 = 0;
  std::string RemitMnth;

  void Form_Load() override;
  void tmrStart_Timer();
  void mfgTAX_Click();
  void imgConfirm_Click();
  void txtDataEntry_GotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void imgBtnCancel_Click();
  void imgBtnRecd_Click();

  void SetupRemitGrid();
  void LoadTaxAwaitingList();

 private:
  void SetBackground(int picture);
  void ShowRecordWhenReady();
  bool DayAcceptable(const core::PickedDate& d);
  int64_t LatestTickedDate() const;
  std::vector<std::string> heldForm_;  // SPAP of each listed row
  bool confirmed_ = false;             // a confirm passed for the rows ticked now
  bool dayTaken_ = false;              // a day accepted in this opening
};
MT_SCREEN(frmTAXJai)
