#pragma once
// The cash book's lines: the year's journal rows marked for it become entries;
// each date's receipts stand beside its payments line by line and the date is
// closed by a carried-forward, a total and a brought-forward line with the
// running balances of cash, state revenue and off-budget money.
#include <cstdint>
#include <map>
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
  int64_t row = 0;  // the journal row's rowid, where its texts are read from
  int64_t d8601 = 0;
  bool receipt = true;   // CSHB_SD "L"; "R" is a payment
  std::string dateText;  // " " + TrnDate
  std::string docText;   // " " + Ref, or the opening-balance marks
  std::string itemText;  // Item as stored
  Money amount;
  Fund fund = Fund::None;
};

// The running balances of cash, state revenue and off-budget money.
struct CashSums {
  Money cash, pub, off;
};

// Columns of a line: 0..6 the receipt side, 7..13 the payment side; 14 and 15 unused.
inline constexpr int kCashBookColumns = 16;
using CashLine = std::vector<std::string>;

// The year's entries in book order (date, receipts before payments, Odr, then
// the order they were recorded in).
std::vector<CashEntry> ReadCashBookEntries(const std::string& fiscalYear);
// The lines the entries make, closing lines included.
std::vector<CashLine> BuildCashBookLines(const std::vector<CashEntry>& entries);

// The book's reads: its entries in order with what the balances need (the year);
// the texts of its rows from one date to another (the year, the first and last D8601).
const std::string& CashBookEntriesQuery();
const std::string& CashBookTextsQuery();

// The year's book read once, in its order, without the entries' texts: what its
// pages and balances need. A line's texts are read when it is shown or printed,
// those of its date's entries only.
class CashBook {
 public:
  CashBook() = default;
  explicit CashBook(const std::string& fiscalYear);

  int LineCount() const { return lineCount_; }
  // Lines first .. first + count - 1 (from 0), as BuildCashBookLines makes them
  // of the whole year; fewer past the end.
  std::vector<CashLine> Lines(int first, int count) const;
  // The date line n (from 0) stands under; 0 past the end.
  int64_t DayOfLine(int n) const;

 private:
  // One date: its entries, its first line and the balances brought to it.
  struct Day {
    size_t firstEntry = 0, endEntry = 0;
    int firstLine = 0;
    CashSums brought;
  };
  size_t DayAt(int line) const;
  std::string year_;
  std::vector<CashEntry> entries_;  // texts empty, but an opening row's document mark
  std::vector<Day> days_;
  int lineCount_ = 0;
};
// An amount cell: the zero mark, or the amount formatted and passed through FormatMoneyText.
std::string CashAmountText(Money amount);

// The short form of a receipt item (exact match of the whole text); "" when none.
std::string ReceiptShortName(const std::string& item);
extern const std::vector<std::pair<std::string, std::string>> kReceiptShortNames;
// For each of `names`, the trimmed sName of the first chart item with that Name,
// in one read; names without a chart item left out.
std::map<std::string, std::string> FdbShortNamesByName(const std::vector<std::string>& names);

}  // namespace registers
