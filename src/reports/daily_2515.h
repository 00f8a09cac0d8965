#pragma once
// The daily cash balance report in the 2515 layout (secondary schools): the
// journal's classification by form of taking in, and the day's figures by form
// of holding, the passbooks and the general-subsidy detail.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace reports {

struct FundAmount {
  std::string fid, name;
  Money amount;
};
struct Passbook {
  std::string id, name;
  Money balance;
};

struct DailyReport2515 {
  bool anyCashGroup = false;     // the cash query found a fund (even at 0)
  std::vector<FundAmount> cash;  // funds whose cash is not 0
  Money cashTotal;
  int chequeFunds = 0;
  Money chequeTotal;
  int advanceFunds = 0;
  Money advanceTotal;
  int depositFunds = 0;
  Money depositTotal;               // net FZN of the guarantee rows
  std::vector<Passbook> passbooks;  // every account, in BB_No order, then bank money of no account
  size_t accounts = 0;              // the school's accounts (passbooks) among them
  Money bankTotal;
  std::vector<FundAmount> subsidy;  // funds in the general-subsidy account
  Money GrandTotal() const { return cashTotal + chequeTotal + bankTotal + advanceTotal + depositTotal; }
};
DailyReport2515 ComputeDailyReport2515(int64_t day);
// The report's statement of every fund's sums (year, day, subsidy account).
std::string DailyFundsQuery();
// The passbook line of bank money whose row names no account the school has.
inline constexpr const char* kNoAccountName = "ไม่ระบุเลขที่บัญชี";

// Every account number's bank money up to the day, in one grouped read ("" for
// rows without a number).
std::map<std::string, Money> ReadAccountBalances(int64_t day);
// Its statement (year, day).
std::string AccountBalancesQuery();
// Of those, the money no account of `accounts` bears.
Money MoneyOfNoAccount(const std::map<std::string, Money>& balances, const std::vector<std::string>& accounts);
// Sum(BNK) of the account up to the day; 0 when none.
Money SumAccountUpToDate(const std::string& accountId, int64_t day);
// BB_Id of the first account (BB_No order) whose name begins with "เงินอุดหนุน"; "".
std::string SubsidyAccountId();

}  // namespace reports
