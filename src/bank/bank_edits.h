#pragma once
// What the bank's editors write back into a stored journal row of the current
// fiscal year: a bank-transaction row by its kind, with the guarantee row its chain
// carries; a cash or a cheque deposit; an interest row. And the check a deposit's
// edit must pass first.
#include <cstdint>
#include <optional>
#include <string>

#include "core/journal_row.h"
#include "platform/db/money.h"

namespace bank {

// An edited bank-transaction row.
struct BankTransEdit {
  std::string Kind;  // "SaveCSH", "SaveCHQ", "Withdraw" or "interest"; any other writes the day only
  RowDay Day;
  std::string Item;
  Money Amount;
  bool ChequesListed = false;  // a cheque deposit's CHQ follows the amount only then
};
// Row idNo rewritten: its day and, by the kind, its item and amount with the flows
// and the cash left that follow the amount as the kind's own writer sets them.
// When the amount differs from oldAmount and the row has a chain (linkId not 0),
// the chain's first row carrying "GVS" follows the amount too; together or not at all.
void SaveBankTransEdit(int64_t idNo, int64_t linkId, Money oldAmount, const BankTransEdit& e);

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
