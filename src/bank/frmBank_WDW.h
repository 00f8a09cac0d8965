#pragma once
// Withdrawing part of a fund's bank money as cash in hand: the fund, the row whose
// bank money it draws on (when the fund has such rows), the account, the day, the
// amount, record.
#include <string>
#include <vector>

#include "bank/account_panels.h"
#include "bank/bank_data.h"
#include "bank/bank_frame.h"
#include "bank/cash_funds.h"
#include "bank/withdrawal.h"

class frmBank_WDW : public bank::BankScreen {
 public:
  frmBank_WDW();

  forms::FlexGrid mfgCashDetail{this, "mfgCashDetail"};
  forms::PictureBox piGetAccNo{this, "piGetAccNo"};
  forms::FlexGrid mfgBankWDW{this, "mfgBankWDW"};
  forms::ImageList imgWDWFromBNK{this, "imgWDWFromBNK"};
  forms::Image imgBtnConfAccNo{this, "imgBtnConfAccNo"};
  forms::Image imgBtnCancelAccNo{this, "imgBtnCancelAccNo"};
  forms::PictureBox picSelectItem{this, "picSelectItem"};
  forms::FlexGrid mfgShowRecordID{this, "mfgShowRecordID"};
  forms::Label lblCloseCashDetail02{this, "lblCloseCashDetail02"};
  forms::PictureBox picDataEntry{this, "picDataEntry"};

  // The fund, its rows with bank money, the source row and the account chosen.
  std::string FundFID, FundShortName;
  std::vector<bank::BankSourceRow> SourceRows;
  int Source = -1;  // index in SourceRows; -1: none chosen
  bank::ChosenAccount Account;

  void Form_Load() override;
  void SetupCashGrid();
  void DepositStartTimer();
  void LoadBankFunds();
  void mfgCashDetail_Click();
  void mfgShowRecordID_Click();
  void CloseCashDetail();
  void mfgBankWDW_Click();
  void imgBtnRecd_Click();

 private:
  void ShowSourceRows();
  bool Refuse(const std::string& why);
};
MT_SCREEN(frmBank_WDW)
