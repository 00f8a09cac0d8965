#pragma once
// The editors of deposit and interest rows: a cash deposit (date, account, amount),
// a cheque deposit (date, account) and an interest row (date, amount).
#include <cstdint>
#include <string>

#include "bank/account_panels.h"
#include "bank/bank_frame.h"

class frmEDIT_CSHSV : public bank::BankScreen {
 public:
  frmEDIT_CSHSV();
  forms::FlexGrid mfgCashDetail{this, "mfgCashDetail"};
  forms::PictureBox piGetAccNo{this, "piGetAccNo"};
  forms::FlexGrid mfgBankWDW{this, "mfgBankWDW"};
  forms::PictureBox picDataEntry{this, "picDataEntry"};

  std::string ItemName;
  bank::ChosenAccount Account;
  Money RowAmount;  // the amount the row holds as loaded
  int64_t RowWG = 0;

  void Form_Load() override;
  void LoadCashDepositRow(int64_t idNo);
  void DepositRecordCheck();
};
MT_SCREEN(frmEDIT_CSHSV)

class frmEDIT_CHQSV : public bank::BankScreen {
 public:
  frmEDIT_CHQSV();
  forms::FlexGrid mfgCHQ{this, "mfgCHQ"};
  forms::Frame Frame1{this, "Frame1"};
  forms::PictureBox picBankList{this, "picBankList"};
  forms::FlexGrid mfgBankAndBookBank{this, "mfgBankAndBookBank"};

  int64_t LimitDate = 0;  // the deposited cheque's receipt date; 0: none

  void Form_Load() override;
  void EditStartTimer();
  void LoadChequeDepositRow(int64_t idNo);
  void ChequeEditRecordCheck();
};
MT_SCREEN(frmEDIT_CHQSV)

class frmEDIT_INTRUB : public bank::BankScreen {
 public:
  frmEDIT_INTRUB();
  forms::PictureBox picTransType{this, "picTransType"};
  forms::ImageList imgListTransType{this, "imgListTransType"};
  forms::Frame Frame1{this, "Frame1"};
  forms::Frame fraAmt{this, "fraAmt"};
  forms::PictureBox picDisable{this, "picDisable"};
  forms::PictureBox picBankList{this, "picBankList"};
  forms::FlexGrid mfgBankAndBookBank{this, "mfgBankAndBookBank"};

  std::string KindKey;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void StartTimer();
  void InterestRecordCheck();
};
MT_SCREEN(frmEDIT_INTRUB)
