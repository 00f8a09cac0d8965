#pragma once
// Withdrawing part of a fund's bank money as cash in hand: the fund, the row whose
// bank money it draws on (when the fund has such rows), the account, the day, the
// amount, record.
#include <string>
#include <vector>

#include "bank/account_panels.h"
#include "bank/bank_frame.h"
#include "bank/cash_funds.h"
#include "bank/withdrawal.h"

namespace bank {

// A fund's row held in the bank (or as interest) whose money group still holds
// bank money, with that money.
// Left is the Sum(BNK) of its group.
using BankSourceRow = journal::CashRow;
// The fund's rows that hold or brought bank money (SPAP "BNK" or "INT", or BNK above
// 0, as a deposit has) whose group holds bank money, the first of each group, by
// Id_No. Rows without a group are left out: group 0 is no one's.
std::vector<BankSourceRow> ReadFundBankRows(const std::string& fid);
// The fund's bank money: Sum(BNK) of its rows of the year.
Money FundBankMoney(const std::string& fid);

}  // namespace bank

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
