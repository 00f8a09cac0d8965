#pragma once
// A deposit of one fund's cash in hand into a bank account: the fund and its cash
// row, the account, the day, the amount, record.
#include <string>

#include "bank/account_panels.h"
#include "bank/bank_frame.h"
#include "bank/cash_deposit.h"
#include "bank/cash_funds.h"

class frmBank_SaveCSH : public bank::BankScreen {
 public:
  frmBank_SaveCSH();

  forms::FlexGrid mfgCashDetail{this, "mfgCashDetail"};
  forms::PictureBox picSelectItem{this, "picSelectItem"};
  forms::FlexGrid mfgShowRecordID{this, "mfgShowRecordID"};
  forms::Label lblCloseCashDetail02{this, "lblCloseCashDetail02"};
  forms::PictureBox piGetAccNo{this, "piGetAccNo"};
  forms::FlexGrid mfgBankWDW{this, "mfgBankWDW"};
  forms::ImageList imgWDWFromBNK{this, "imgWDWFromBNK"};
  forms::PictureBox picDataEntry{this, "picDataEntry"};

  bank::CashDepositEntry Entry;
  bank::ChosenAccount Account;
  bool SourceChosen = false;

  void Form_Load() override;
  void SetupCashGrid();
  void DepositStartTimer();
  void mfgCashDetail_Click();
  void TakeSingleCashRow(const std::string& fid);
  void mfgShowRecordID_Click();
  void mfgBankWDW_Click();
  void CashDepositRecordClick();

 private:
  void SourceFromSharedState();
  bank::CashFundControls Cash() { return {mfgCashDetail, picSelectItem, mfgShowRecordID}; }
};
MT_SCREEN(frmBank_SaveCSH)
