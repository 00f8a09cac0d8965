#pragma once
// Remitting state revenue in a batch: the year's state-revenue rows awaiting
// remittance with the form their money is in, ticked, tested against the state
// revenue held as cash, dated and recorded under one voucher. Money in a bank
// account is withdrawn into cash first, from the row's withdraw marker.
#include <cstdint>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"

class frmPUBJai : public forms::Form {
 public:
  frmPUBJai();

  forms::FlexGrid mfgRaiDaiGov{this, "mfgRaiDaiGov"};
  forms::PictureBox picUnchecked{this, "picUnchecked"};
  forms::PictureBox picChecked{this, "picChecked"};
  forms::PictureBox picWDW{this, "picWDW"};
  forms::Image Image1{this, "Image1"};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 4};
  forms::TextBox txtNewWRKCode{this, "txtNewWRKCode"};
  forms::Frame fraAmt{this, "fraAmt"};
  forms::Label lblAmt{this, "lblAmt"};
  forms::PictureBox picHideDataEntry{this, "picHideDataEntry"};
  forms::PictureBox picShwFIDCashOnHandXXX{this, "picShwFIDCashOnHandXXX"};
  forms::Label lblVornName{this, "lblVornName"};
  forms::Label lblSumCashInHand{this, "lblSumCashInHand"};
  forms::Image imgConfirm{this, "imgConfirm"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::Timer tmrRefresh{this, "tmrRefresh"};
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ImageList imgListGuid{this, "imgListGuid"};
  core::CalendarPicker cal{this, {}, 0};

  Money TickedSum, ConfirmSum, PubCashOnHandTotal;
  int64_t LastClickedD8601 = 0, RemitD8601 = 0;
  std::string RemitMnth;

  void Form_Load() override;
  void tmrStart_Timer();
  void tmrRefresh_Timer();
  void mfgRaiDaiGov_Click();
  void imgConfirm_Click();
  void txtDataEntry_GotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void imgBtnCancel_Click();
  void imgBtnRecd_Click();

  void SetupPubAwaitingGrid();
  void LoadPubAwaitingList();
  void SumPubCashOnHand();
  // The remittance text built from the listed rows' item names.
  std::string RemittanceDescription() const;

 private:
  void SetBackground(int picture);
  void SetGuide(int picture);
  void OpenWithdrawal(int row);
  bool DayAcceptable(const core::PickedDate& d);
  int64_t LatestTickedDate() const;
  void ShowRecordWhenReady();
  bool confirmed_ = false;
  bool dayTaken_ = false;
};
MT_SCREEN(frmPUBJai)

namespace remit {
// The money-state cells of a listed state-revenue row: state text (column 19),
// withdraw marker (22), cash in hand (26), interest still in the bank (28).
struct PubMoneyState {
  std::string text;
  bool withdrawMarker = false;
  bool cashInHand = false;
  bool interestInBank = false;
};
PubMoneyState PubMoneyStateOf(const std::string& spap, const std::string& sit);
// The short form of an item's name at the head of the remittance text.
std::string PubShortName(const std::string& name);
}  // namespace remit
