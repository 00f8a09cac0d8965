#pragma once
// The one door of journal rows (VORN02): the columns every kind of row shares,
// built here once, and the writers that add or rewrite a row from its columns.
// A row's columns are written in their order; a column named twice keeps the
// later value.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/journal_rules.h"
#include "core/mdMain.h"
#include "platform/db/value.h"

namespace db {
class Recordset;
}

using JournalColumns = std::vector<std::pair<std::string, db::Value>>;

// The day a row is booked on. DateText is written as given: a caller that trims
// what was typed trims it first.
struct RowDay {
  int64_t D8601 = 0;
  std::string Month;  // "01".."12"
  std::string DateText;
};
// D8601, Mnth, iMnth (the month's place in the fiscal year, 1 for October) and TrnDate.
JournalColumns DayColumns(const RowDay& day);

// Who a new row is: its year and number, its chain and its place among the day's rows.
struct RowKey {
  int64_t IdNo = 0;
  RowLinks Links;
  std::optional<int64_t> Odr;  // none: the row's Odr is left unset
  std::string FYear = mdMain::CurVornYear;
  bool BroughtForward = false;  // an opening balance of the year
};
// FYear, Id_No, LinkID, WG, CBQID, Odr (when given) and YM ("Y" for a balance
// brought forward, else "N").
JournalColumns KeyColumns(const RowKey& key);

// The chart item a row is booked under: MainGrp, SubGrp, ItemCode and FID, which
// is the three codes together unless the row has one of its own.
JournalColumns ItemColumns(const std::string& mainGrp, const std::string& subGrp, const std::string& itemCode);
JournalColumns ItemColumns(const std::string& mainGrp, const std::string& subGrp, const std::string& itemCode,
                           const std::string& fid);

// STEP, STEPNOW (the stage, as its digit) and STEPCODE of a row standing at a stage.
JournalColumns StageColumns(int stage, const std::string& stepCode);

// A row's state: how its money stands (SPAP), where (SIT), its status and remark.
// A state without a remark leaves Rem as it is.
struct RowState {
  std::string SPAP, SIT, Status;
  std::optional<std::string> Rem;
};
// SPAP, SIT, Status (and Rem): the state now.
JournalColumns StateColumns(const RowState& state);
// SPAPk, SITk, Statusk (and Remk): the state kept in stage k's slot.
JournalColumns SlotColumns(int stage, const RowState& state);

// more after to, in order.
void AppendColumns(JournalColumns& to, JournalColumns more);

// Sets the columns on the row the recordset stands on (a new or a found one).
void SetColumns(db::Recordset& rs, const JournalColumns& columns);

// Adds a row from its columns, on a write connection of its own.
void AddJournalRow(const JournalColumns& columns);
// Adds the row unless the working year already has row idNo found also by
// condition (fixed SQL, never input); answers whether it added.
bool AddJournalRowIfAbsent(int64_t idNo, const JournalColumns& columns, const std::string& condition = "1 = 1");
// Rewrites the columns of the working year's row idNo found also by condition
// (fixed SQL, never input); false when there is none.
bool RewriteJournalRow(int64_t idNo, const JournalColumns& columns, const std::string& condition = "1 = 1");
