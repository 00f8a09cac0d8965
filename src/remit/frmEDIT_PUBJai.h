/*
 * Holds the controls and working values of a window with two uses: a grid for rows, four entry
 * boxes, a calendar for the date, and buttons to confirm, record or cancel. Ids, dates and sums
 * live in public members beside the controls, so the handlers share them from one event to the
 * next.
 */
#pragma once
// The editor of one state-revenue remittance row ("EditNumSong": its date,
// voucher and text), or the list of state revenue awaiting remittance
// ("NumSong"), laid out as the batch remittance screen.
#include <cstdint>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"
#include "remit/remit_data.h"
#include "remit/remit_edits.h"

class frmEDIT_PUBJai : public forms::Form {
 public:
  frmEDIT_PUBJai();

  forms::FlexGrid mfgRaiDaiGov{this, "mfgRaiDaiGov"};
  forms::PictureBox picUnchecked{this, "picUnchecked"};
  forms::PictureBox picChecked{this, "picChecked"};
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
  forms::ImageList imgListGuid{this, "imgListGuid"};
  core::CalendarPicker cal{this, {}, 0};

  // These start at zero until a row or a day is set. Dates are kept as whole numbers, so a later
  // day compares as the larger one.
  int64_t EditedIdNo = 0, RemitD8601 = 0, LastClickedD8601 = 0;
  std::string RemitMnth;
  Money TickedSum, ConfirmSum;

  void Form_Load() override;
  void tmrStart_Timer();
  void LoadEditAwaitingList();
  void LoadRemittanceRow(int64_t idNo);
  void mfgRaiDaiGov_Click();
  void imgConfirm_Click();
  void txtDataEntry_GotFocus(int index);
  // KeyAscii comes by reference, so a change made here reaches the caller that goes on to handle
  // the key.
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void imgBtnCancel_Click();
  void imgBtnRecd_Click();

 private:
  void SetBackground(int picture);
  void FillRow(int r, const remit::StateRevenueRow& row, bool ticked, bool showDate);
};
MT_SCREEN(frmEDIT_PUBJai)
