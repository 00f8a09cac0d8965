#pragma once
// The state revenue register's figures: one month's rows with receipts,
// remittances and the state revenue held after each row, the month's totals
// and the totals of the year to the end of the month.
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace registers {

struct StateRevenueLine {
  std::vector<std::string> cells;  // grid columns 0..9
};

struct StateRevenueMonth {
  std::vector<StateRevenueLine> lines;
  Money monthReceipts, monthRemittances;
  Money yearReceipts, yearRemittances, yearBalance;
  bool yearHasRows = false;
};

// The fill for month code "01".."12" of the fiscal year; any other text selects no row.
StateRevenueMonth ReadStateRevenueMonth(const std::string& fiscalYear, const std::string& monthCode);

// " 5 ต.ค.67": day, month abbreviation and the BE year's last two digits with no space before them.
std::string StateRevenueDateText(int64_t d8601);
// A row amount: always two decimals; the zero text for zero.
std::string StateRevenueRowAmount(Money amount);
// A total: FormatMoneyText of the amount; the zero text for zero.
std::string StateRevenueTotal(Money amount);

}  // namespace registers
