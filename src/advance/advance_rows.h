#pragma once
// Lending an advance out of one cash lot, and rewriting it: the advance row and
// the charge on the cash row that pays it land together in one write scope.
#include <cstdint>
#include <string>

#include "platform/db/money.h"

namespace advance {

struct AdvanceEntry {
  int64_t D8601 = 0;
  std::string Month, DateText, Voucher, Item, Remark;
  Money Amount;
  // The paying cash row as the cash picker handed it over.
  int64_t LotIdNo = 0, LotLinkID = 0, LotWG = 0;
  std::string CATR, MainGrp, SubGrp, ItemCode;
};

// Adds the advance row (its Id_No is answered) and charges the amount to the
// paying cash row's JCsh.
int64_t SaveAdvance(const AdvanceEntry& e);

// The cash left in a lot: Sum(HNDBal) over its money group; with a day, what the
// lot can give out on that day (GroupOwnCashFrom).
Money LotCashLeft(int64_t wg, int64_t day = 0);

struct AdvanceEdit {
  int64_t D8601 = 0;
  std::string Month, DateText, Voucher, Item, Remark;
  Money Amount, OrigAmount;
  std::string CATR, SBCATR, MainGrp, SubGrp, ItemCode;
  bool ReturnExists = false;
  int64_t PayingRow = 0;  // CBQID of the advance
};
// Rewrites advance row idNo and moves the change of amount onto the paying row.
bool RewriteAdvanceRow(int64_t idNo, const AdvanceEdit& e);

}  // namespace advance
