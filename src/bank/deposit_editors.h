#pragma once
// The editors of deposit and interest rows: a cash deposit (date, account, amount),
// a cheque deposit (date, account) and an interest row (date, amount).
#include <cstdint>
#include <optional>
#include <string>

#include "bank/account_panels.h"
#include "bank/bank_frame.h"

namespace bank {

// Rewrites a cash deposit row and then settles its source cash row, or gives it
// back to the hand, by what its money group holds; one write scope.
struct CashDepositEdit {
  int64_t D8601 = 0;
  std::string Mnth, DateText, Item, BB_Id, Bank;
  Money Amount;
};
void RewriteCashDepositRow(int64_t idNo, const CashDepositEdit& e);

struct ChequeDepositEdit {
  int64_t CBQID = 0, D8601 = 0;
  std::string Mnth, DateText, Item, BB_Id, Bank;
  Money Amount;
};
void RewriteChequeDepositRow(int64_t idNo, const ChequeDepositEdit& e);

// Why a deposit row may not be rewritten into account bbId with the amount: the
// money it brought into its account, its money group and its fund may have been
// withdrawn since, and an account, a group or a fund is never left below zero by
// the edit. nullopt when the edit may be written; else the Thai message.
std::optional<std::string> DepositEditRefusal(int64_t idNo, const std::string& bbId, Money amount);

struct InterestEdit {
  std::string Key;  // "LNCHX" or "OTHER"
  int64_t D8601 = 0;
  std::string Mnth, DateText, Item;
  Money Amount;
  bool AmountLocked = false;  // the money was withdrawn: only date and text change
};
// The row's own account and item codes are kept; see the implementation.
void SaveInterestEdit(int64_t idNo, const InterestEdit& e);

}  // namespace bank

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
