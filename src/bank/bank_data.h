#pragma once
// What the bank screens read of the journal for the current fiscal year
// (mdMain::CurVornYear). Every read opens its own read connection; nothing is
// written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/payment_cash.h"
#include "platform/db/money.h"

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

// Per fund of the year, in FID order, Sum(BNK) of its rows; the FID trimmed ("" for
// Null), the sum empty where every BNK summed is Null.
struct FundBankSum {
  std::string fid;
  std::optional<Money> sum;
};
std::vector<FundBankSum> ReadBankSumsByFund();

// The stored amount of row idNo of the year; empty when the row is gone or its
// amount is Null.
std::optional<Money> StoredRowAmount(int64_t idNo);

}  // namespace bank
