#pragma once
// The cash-on-hand check: each fund's cash (with the cheques in hand), bank
// money and deposit with the disbursing unit up to one day, by block (state
// revenue, then off-budget money).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"
#include "platform/forms/grid.h"

namespace registers {

struct CashCheckRow {
  std::string name;  // column 0 as shown (a heading, or a fund's name with its indent)
  bool heading = false;
  Money cash, bank, deposit;
  Money Total() const { return cash + bank + deposit; }
};

// The block of one main group ("03" state revenue, "02" off-budget money): its
// heading and one row per fund whose three balances add up to more than 0, in
// FID order; empty when no fund holds money.
std::vector<CashCheckRow> CashCheckBlock(int64_t day, const std::string& mainGroup);
// Each fund's money to a day in one main group (the year, the group, the day).
std::string CashCheckSumsQuery();
// Clears the list and the totals grid and gives each its six columns.
void SetupCashCheckGrid(forms::FlexGrid& list, forms::FlexGrid& total);
// An amount as the check shows it ("" for 0, with its sign otherwise).
std::string CashCheckAmountText(Money amount);

inline constexpr int kCashCheckListRows = 18;

}  // namespace registers
