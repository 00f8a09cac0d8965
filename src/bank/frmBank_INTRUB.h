#pragma once
// Interest credited to one of the school's accounts: the kind, the account, the day,
// the amount, record.
#include <string>

#include "bank/bank_frame.h"

class frmBank_INTRUB : public bank::BankScreen {
 public:
  frmBank_INTRUB();

  forms::ControlArray<forms::Label> lblAccType{this, "lblAccType", 4};
  forms::ControlArray<forms::Label> lblTrans{this, "lblTrans", 4};
  forms::Image imgChk{this, "imgChk"};
  forms::PictureBox picBankList{this, "picBankList"};
  forms::FlexGrid mfgBankAndBookBank{this, "mfgBankAndBookBank"};
  // The account chosen from the list, which closes on the click.
  forms::Label lblChosenAcc{this, "lblChosenAcc"};

  std::string KindKey;
  bool AccountChosen = false;

  void Form_Load() override;
  void StartTimer();
  void AccountTypeClick(int index);
  void InterestRecordCheck();
};
MT_SCREEN(frmBank_INTRUB)
