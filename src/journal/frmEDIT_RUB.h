#pragma once
// The receipt row editor: corrects the date, voucher, text, amount and form of
// receipt of one receipt row, as far as the rows that carried its money on allow.
#include "journal/row_editor_frame.h"

class frmEDIT_RUB : public journal::RowEditorFrame {
 public:
  frmEDIT_RUB();

  forms::Frame fraLockMoneyAmt{this, "fraLockMoneyAmt"};
  forms::ControlArray<forms::Label> lblKunnBy{this, "lblKunnBy", 3};
  forms::ControlArray<forms::Label> lblKuunBy{this, "lblKuunBy", 3};
  forms::Image imgChk{this, "imgChk"};
  forms::ImageList imgListEnable{this, "imgListEnable"};
  forms::PictureBox picDisable{this, "picDisable"};

  // The chosen form of receipt ("CSH", "BNK", "CHQ", or the loaded SPAP) and the
  // option number the save writes to TFNo.
  std::string MoneyForm, OptionNo;
  std::string LoadedForm;
  bool MoneyMovedOn = false;
  bool BankTransferred = false;  // a transfer row, or a row a transfer lowered

  void lblKuunBy_Click(int index);

 protected:
  void tmrStart_Timer() override;
  void imgBtnRecd_Click() override;
  void imgBtnCancel_Click() override;

 private:
  void LockAmountWhenCashTaken();
};
MT_SCREEN(frmEDIT_RUB)
