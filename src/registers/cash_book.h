#pragma once
// The cash book's lines: the year's journal rows marked for it become entries;
// each date's receipts stand beside its payments line by line and the date is
// closed by a carried-forward, a total and a brought-forward line with the
// running balances of cash, state revenue and off-budget money.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"

namespace registers {

// The text of a zero amount in the cash book's cells.
inline constexpr const char* kZeroMark = "             -";
inline constexpr const char* kCarriedForward = "       ยอดยกไป";
inline constexpr const char* kBroughtForward = "       ยอดยกมา";
inline constexpr const char* kTotal = "รวม";

enum class Fund { None, StateRevenue, OffBudget };

struct CashEntry {
  int64_t d8601 = 0;
  bool receipt = true;   // CSHB_SD "L"; "R" is a payment
  std::string dateText;  // " " + TrnDate
  std::string docText;   // " " + Ref, or the opening-balance marks
  std::string itemText;  // Item as stored
  Money amount;
  Fund fund = Fund::None;
};

// Columns of a line: 0..6 the receipt side, 7..13 the payment side; 14 and 15 unused.
inline constexpr int kCashBookColumns = 16;
using CashLine = std::vector<std::string>;

// The year's entries in book order (date, receipts before payments, Odr).
std::vector<CashEntry> ReadCashBookEntries(const std::string& fiscalYear);
// The lines the entries make, closing lines included.
std::vector<CashLine> BuildCashBookLines(const std::vector<CashEntry>& entries);
// An amount cell: the zero mark, or the amount formatted and passed through FormatMoneyText.
std::string CashAmountText(Money amount);

// The short form of a receipt item (exact match of the whole text); "" when none.
std::string ReceiptShortName(const std::string& item);
extern const std::vector<std::pair<std::string, std::string>> kReceiptShortNames;
// The trimmed sName of the first chart item with that Name; "" when none.
std::string FdbShortNameByName(const std::string& name);

}  // namespace registers
