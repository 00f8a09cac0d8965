#pragma once
// A deposit of cash in hand: the source cash row moves to stage 2 and a deposit row
// takes the amount out of cash into a bank account.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bank/cheque_deposit.h"
#include "platform/db/money.h"
#include "platform/db/value.h"

namespace bank {

struct CashDepositEntry : DepositPlace {
  int64_t SourceIdNo = 0, SourceLinkID = 0, SourceWG = 0;
  std::string ItemName;  // the chart name of FID
};

// The deposit row's columns: the same for every deposit but for state revenue
// (MainGrp "03"), which is a held state-revenue row.
std::vector<std::pair<std::string, db::Value>> CashDepositColumns(const CashDepositEntry& e, int64_t idNo, Money amount,
                                                                  const std::string& dateText,
                                                                  const std::string& accountText);

// The source row to stage 2 (settled when the deposit leaves its group without cash).
void MarkCashDepositedStep(int64_t sourceIdNo, Money amount);
// Adds the deposit row under idNo.
void SaveCashDeposit(int64_t idNo, const CashDepositEntry& e, Money amount, const std::string& dateText,
                     const std::string& accountText);
// The whole record, in one write scope: the source's mark, the number, the row.
// Returns the new row's number.
int64_t RecordCashDeposit(const CashDepositEntry& e, Money amount, const std::string& dateText,
                          const std::string& accountText);

}  // namespace bank
