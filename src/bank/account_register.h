#pragma once
// The account register's data: the accounts, the labels of the funds that use an
// account, and the writes of an entry, a delete and a close.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace bank {

struct BookBankRow {
  int64_t BB_No = 0;
  std::string Bank, AType, Acc, BB_Id, BB_Nm;
};

// Every account, by bank and type.
std::vector<BookBankRow> ReadAccountsByBank();
// An account as the account lists show it: its texts trimmed, none for Null.
struct ListedAccount {
  std::optional<std::string> Bank, BB_Nm, Acc, BB_Id;
  Money balance;  // read only when asked for
};
// Every account, by number (BB_No); with `balances`, each with its balance in the
// fiscal year (Sum(BNK) of the year's rows carrying its number, 0 for none).
std::vector<ListedAccount> ReadAccountsByNumber(bool balances = false);
// Its statement with the balances (bound: the year).
std::string AccountBalancesByNumberQuery();
// The account name of an account number; "" when none has it.
std::string LookupBookBankName(const std::string& bbId);

// The label of a fund in the register's remark, from its short name: the table's
// label, "รายได้สถานศึกษา" for donations and endowments, otherwise the short name
// itself; "" for no short name.
std::string FundLabel(const std::string& shortName);
// The statement behind the two below: each fund whose journal rows carry the
// account number (bound once as ?1) with the chart's `column`; inChart leaves out
// a fund the chart lacks.
std::string AccountFundsQuery(const std::string& column, bool inChart);

// The labels of the funds whose journal rows (of any year) carry the account
// number, each followed by one blank.
std::string AccountFundLabels(const std::string& bbId);

// The same for every account of the register at once, keyed by its number
// (trimmed, "" for Null); an account no row carries has none.
std::map<std::string, std::string> ReadAccountsFundLabels();
// Its statement (nothing bound).
std::string AccountsFundsQuery();

// The names of the funds whose journal rows (of any year) carry the account number.
std::vector<std::string> AccountFundNames(const std::string& bbId);

// Does any journal row, of any year, carry the account number?
bool AccountHasJournalRows(const std::string& bbId);

// 1 + the highest BB_No, 1 for an empty register.
int64_t NextBookBankNo();
// Does an account other than number `no` carry the account number bbId?
bool NumberTakenByAnother(const std::string& bbId, int64_t no);

// The four account types, by their place in the list; "" outside it.
const char* AccountTypeName(int index);
// The stored type code of a type text: "1".."4" for the four names, "5" otherwise.
std::string AccountTypeCode(const std::string& typeText);

struct BookBankEntry {
  std::string Bank, Acc, BB_Id, BB_Nm;
  std::optional<Money> BAL;  // nullopt: BAL left as it is
};
// Rewrites the account with that number, or adds it when there is none.
void SaveBookBank(int64_t no, const BookBankEntry& e);
// Removes the first account with the number.
void DeleteBookBank(const std::string& bbId);
// The year's journal rows of the old account go to the new one, and the old
// account is removed, together or not at all.
void CloseAccount(const std::string& oldBbId, const std::string& newBbId);

}  // namespace bank
