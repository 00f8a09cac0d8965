#pragma once
// What the self-audit reads of the journal, the chart and the bank accounts for
// one day of the current fiscal year (rows of mdMain::CurVornYear dated up to and
// including the day). Every read opens its own read connection; nothing is written.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"
#include "reports/daily_2544.h"

namespace audit {

// A fund's register balances at the end of the day.
struct FundBalance {
  std::string fid;
  Money cash, cheques, bank, deposit;
};
// Every fund with a row up to the day, in ascending FID order; one grouped query.
std::vector<FundBalance> FundBalancesUpToDate(int64_t day);

// Every fund of the day's sums per main group and fund (reports::ReadAllFundSums),
// its groups together, in FID order.
std::vector<FundBalance> BalancesOf(const std::vector<reports::FundSums>& sums);
// The chart's fund names by item code (the first row of a code), trimmed: what
// LookupFundField(code, "Name") gives, for all codes in one read.
std::map<std::string, std::string> FundNames();

// The funds of one main group ("03", "02") with a row up to the day, in FID order.
std::vector<std::string> GroupFundsUpToDate(const std::string& mainGrp, int64_t day);

// State revenue still held at the end of the day: the counted rows' cash and
// cheques, bank and advances added (their signs do the subtracting).
Money StateRevenueHeld(int64_t day);
std::string StateRevenueQuery();

// Rows of a category ("PUB", "TAX") dated up to the day and still waiting on it
// (waiting today, or remitted after the day): how many carry an amount, and its total.
struct Waiting {
  int64_t count = 0;
  Money total;
};
Waiting WaitingRows(const std::string& catr, int64_t day);

// A fund and one sum of it.
struct FundSum {
  std::string fid;
  Money sum;
};
// The day's report side per fund, in FID order, from one grouped read:
struct ReportFunds {
  // cash held as cash or documents and cash (SPAP "CSH"/"DAC"), zero sums included;
  std::vector<FundSum> cash;
  // the funds whose cheques (CHQ), advances (DBT) or guarantee deposits with the
  // area office (FZN of PKT "Y" rows) do not add up to zero;
  std::vector<FundSum> cheques, advances, deposits;
  // the bank money of the account asked for, zero sums included.
  std::vector<FundSum> account;
};
ReportFunds ReportFundsUpToDate(const std::string& accountNo, int64_t day);
// Its statement (year, day, account).
std::string ReportFundsQuery();
// Each of its parts alone.
std::vector<FundSum> CashInHandByFund(int64_t day);
std::vector<FundSum> ChequesByFund(int64_t day);
std::vector<FundSum> AdvancesByFund(int64_t day);
std::vector<FundSum> AreaDepositsByFund(int64_t day);
// Advances out at the end of the day (lent or brought forward, less what came back
// by then); nullopt when the year has no advance up to the day.
std::optional<Money> OpenLoanContracts(int64_t day);
// Its statement (year, day).
std::string OpenLoansQuery();
std::vector<FundSum> AccountByFund(const std::string& accountNo, int64_t day);

// The bank accounts in the table's order: number and name, trimmed.
struct Account {
  std::string id, name;
};
std::vector<Account> BookBankAccounts();

}  // namespace audit
