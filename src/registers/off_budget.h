#pragma once
// The off-budget money register's figures for one item and one month: the
// lines with receipts, payments and the four balances after each line (cash
// and cheques, bank, loan contracts, deposit with the disbursing office), the
// brought-forward line, the month's totals and the year's to the month's end.
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace registers {

struct OffBudgetBalances {
  Money cash, bank, loans, office;
};

struct OffBudgetMonth {
  std::vector<std::vector<std::string>> lines;  // grid columns 0..9 as shown
  Money monthReceipts, monthPayments;
  bool yearHasRows = false;
  Money yearReceipts, yearPayments;
  OffBudgetBalances year;
};

inline constexpr const char* kOffBudgetBroughtForward =
    "                                                                  ยอดยกมา";

// The month code of the month before in the fiscal year ("10" for October itself).
std::string PreviousMonthCode(const std::string& monthCode);
OffBudgetMonth ReadOffBudgetMonth(const std::string& fiscalYear, const std::string& monthCode,
                                  const std::string& itemCode);
// The year's off-budget item codes with journal rows, in code order, blanks left
// out, each with its chart name.
struct OffBudgetItem {
  std::string fid, name;
};
std::vector<OffBudgetItem> OffBudgetItems(const std::string& fiscalYear);
// Its statement (bound once as ?1: the year).
std::string OffBudgetItemsQuery();
// An amount text (FormatMoneyText of the pattern), or the zero text for zero.
std::string OffBudgetAmount(Money amount);

}  // namespace registers
