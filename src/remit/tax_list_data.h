#pragma once
// The withheld tax still waiting to be remitted, as the batch remittance lists
// it: the year's tax receipts of status "ROR", by day and number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace remit {

// A waiting tax row; texts trimmed, empty where Null.
struct WaitingTaxRow {
  std::string IdNo, LinkID, CATR, SBCATR, WRKCode, RKN, D8601Text, TrnDate, Item, SubGrp, ItemCode, MainGrp, FID;
  std::string SPAP;   // the form the tax is held in
  int64_t D8601 = 0;  // 0 for Null
  std::optional<Money> Amt;
  std::string KindName;  // the chart's name of the row's kind (RKN)
};

// The year's waiting tax rows in the list's order.
std::vector<WaitingTaxRow> ReadWaitingTaxRows(const std::string& fiscalYear);
// Its statement (year).
std::string WaitingTaxQuery();

}  // namespace remit
