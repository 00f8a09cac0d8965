#pragma once
// The editor of one bank-transaction row (cash or cheque deposit, withdrawal,
// interest): its date, text and amount, rewritten in place with the flows that
// follow the amount. The opener hands over SubMenuCode, SelectedIdNo and
// SelectedLinkID.
#include <optional>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/forms.h"

class frmBankTransEdit : public forms::Form {
 public:
  frmBankTransEdit();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ImageList imgBandChoice{this, "imgBandChoice"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::FlexGrid mfgCHQ{this, "mfgCHQ"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 3};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::PictureBox picTransBankChoice{this, "picTransBankChoice"};
  forms::PictureBox picRecord{this, "picRecord"};
  forms::PictureBox picInterestType{this, "picInterestType"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrStart{this, "tmrStart"};
  core::CalendarPicker cal{this, {}, 0};

  // Working values.
  std::string TransKind;        // "SaveCSH", "SaveCHQ", "Withdraw", "interest" or ""
  std::string TransMoneyForm;   // "CSH", "CHQ" or ""
  std::string ChequeListState;  // "Y" when waiting cheques were listed
  int64_t EditD8601 = 0;
  std::string EditMnth;
  Money OldAmount, NewAmount;

  int BackgroundIndex() const { return bg_; }
  int BandIndex() const { return band_; }

  void Form_Load() override;
  void tmrStart_Timer();
  void LoadEditFields(int64_t idNo);
  void LoadEditRowGrid(int64_t idNo);
  void LoadChequesToDeposit();
  void DayTaken(const core::PickedDate& d);
  void mfgCHQ_Click();
  void BankTransGotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void imgBtnRecd_Click();
  void imgBtnCancel_Click();

 private:
  void ShowBackground(int n);
  void ShowBand(int n);
  // The amount of the cheque the edited row deposits (its CBQID row), when there is one.
  std::optional<Money> DepositedChequeAmount() const;
  int bg_ = 0, band_ = 0;
  int64_t chequeRowId_ = 0;
};
MT_SCREEN(frmBankTransEdit)

inline constexpr const char* kWholeChequeMessage =
    "เกิดความผิดพลาด... เช็คต้องนำฝากเต็มจำนวนของเช็ค\r\nจำนวนเงินต้องเท่ากับจำนวนเงินของเช็คที่นำฝาก";
