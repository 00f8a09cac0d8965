#pragma once
// What the advance screens read of the journal for the current fiscal year
// (mdMain::CurVornYear): an advance or a return of one. Every read opens its own
// read connection; nothing is written.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace advance {

// The columns of an advance row or a return the screens show, each empty where it
// is Null. Texts are as stored (untrimmed): the screens trim the ones they trim.
struct StoredRow {
  std::optional<std::string> D8601, TrnDate, Ref, Item, Id_No, Mnth, MainGrp, SubGrp, ItemCode, TrnIN, TrnOUT, Status,
      Ref2, FTran, TFNo, SBRKN, KNNBY, RKN, CSH, BSK, LinkID, CATR, SBCATR, WG, CBQID, Rem, YKFStatus;
  std::optional<int64_t> D8601No, IdNo, WGNo, CBQIDNo;
  std::optional<Money> Amt, CSHAmt, BSKAmt;
};

// Return row idNo (RKN "KNN"); none when it is gone.
std::optional<StoredRow> ReadReturnRow(int64_t idNo);
// The day (D8601) of row idNo; 0 when it is gone or has none.
int64_t RowDay(int64_t idNo);

// The advances still open (WRKCode "YMM", Status "ROR"), by day and order.
std::vector<StoredRow> ReadOpenAdvances();
// Open advance idNo; none when it is gone or closed.
std::optional<StoredRow> ReadOpenAdvance(int64_t idNo);
// Row idNo of the year, of whatever kind; none when it is gone.
std::optional<StoredRow> ReadAdvanceRow(int64_t idNo);

// An advance as the year's list shows it: texts trimmed but for TrnDate, FTran
// and TFNo, "" where Null.
struct ListedAdvance {
  std::string D8601, TrnDate, Ref, Item, Id_No, Mnth, MainGrp, SubGrp, ItemCode, TrnOUT, YKFStatus, Ref2, Status, FTran,
      TFNo;
  std::optional<Money> Amt;
};
// The year's advances (WRKCode "YMM") by day and order, each handed to `take` in
// one struct refilled from row to row: the list copies them as they come.
void ForEachListedAdvance(const std::function<void(const ListedAdvance&)>& take);

}  // namespace advance
