#pragma once
// The journal row of interest credited to the general-subsidy savings account:
// state revenue (item 030101) held in the bank, waiting to be withdrawn and remitted.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/value.h"

namespace bank {

// What the interest screen hands the writer.
struct InterestEntry {
  int64_t D8601 = 0;
  std::string Month;     // "01".."12"
  std::string DateText;  // "5 พ.ย. 62"
  std::string ItemText;
  Money Amount;
  std::string Bank;   // the bank's name (the grid's first column)
  std::string BB_Id;  // the account number
  std::string MainGrp = "03", SubGrp = "01", ItemCode = "01";
};

// Every column the row receives, with its value; the others stay Null.
std::vector<std::pair<std::string, db::Value>> InterestRowColumns(const InterestEntry& e, int64_t idNo, int64_t odr,
                                                                  const std::string& workGroup);

// Adds the row numbered idNo of mdMain::CurVornYear, unless a receipt row of that
// number exists already; its day order follows the rows of its date.
void SaveInterestRow(int64_t idNo, const InterestEntry& e);

}  // namespace bank
