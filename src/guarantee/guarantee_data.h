#pragma once
// What the guarantee screens read of one journal row of the current fiscal year
// (mdMain::CurVornYear). Every read opens its own read connection; nothing is
// written.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"

namespace guarantee {

// The columns of a guarantee row the screens show, each empty where it is Null.
// Texts are as stored (untrimmed): the screens trim the ones they trim.
struct StoredRow {
  std::optional<std::string> D8601, TrnDate, Item, Rem, Id_No, Mnth, MainGrp, SubGrp, ItemCode, TrnIN, Ref, Ref2, FTran,
      CHQ_No, BB_Nm, BB_Id, OPRT8601, OPRTDate, FID, KNNRef, KNNDate, TFNo, SPAP, SPAP2, CATR, SBCATR, WRKCode, RKN,
      DUE, TrnDate3, LinkID, WG;
  std::optional<int64_t> D8601No, LinkIDNo, WGNo;
  std::optional<Money> Amt;
};

// Row idNo of the year; none when it is gone.
std::optional<StoredRow> ReadStoredRow(int64_t idNo);
// Row idNo of the year recorded at this step (its RKN); none when there is no such row.
std::optional<StoredRow> ReadStoredRowOfStep(const std::string& stepCode, int64_t idNo);

// The conditions (column = value, fixed texts, never input) of the rows a step
// can act on.
using Conditions = std::vector<std::pair<const char*, const char*>>;
// The rows of the year meeting every condition, by date and order; `idNo` limits
// it to that row.
std::vector<StoredRow> ReadRowsWhere(const Conditions& conditions, std::optional<int64_t> idNo = std::nullopt);

}  // namespace guarantee
