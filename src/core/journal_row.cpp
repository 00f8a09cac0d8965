/*
 * Builds lists of column and value pairs for VORN02 and writes them. A caller joins the lists of
 * the column builders with AppendColumns and passes the result to a writer: AddJournalRow adds
 * without looking, AddJournalRowIfAbsent adds when its query finds nothing, and RewriteJournalRow
 * changes a row only when found. Each writer opens and closes its own connection.
 */
#include "core/journal_row.h"

#include "core/database.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace {

// The working year's row idNo (and condition), opened for writing; the caller tests Eof.
void OpenYearRow(db::Connection& cn, db::Recordset& rs, int64_t idNo, const std::string& condition) {
  OpenWriteConnection(cn);
  // The condition is joined into the SQL text itself; only the year and the row number are bound
  // as parameters.
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ? AND " + condition, cn, db::adOpenKeyset,
          db::adLockOptimistic, {mdMain::CurVornYear, idNo});
}

}  // namespace

// Mnth and iMnth both come from day.Month and so agree with each other; D8601 is not checked
// against them.
JournalColumns DayColumns(const RowDay& day) {
  return {
      {"D8601", day.D8601},
      {"Mnth", day.Month},
      {"iMnth", int64_t{FiscalMonthIndex(day.Month)}},
      {"TrnDate", day.DateText},
  };
}

JournalColumns KeyColumns(const RowKey& key) {
  JournalColumns c = {
      {"FYear", key.FYear}, {"Id_No", key.IdNo},        {"LinkID", key.Links.LinkID},
      {"WG", key.Links.WG}, {"CBQID", key.Links.CBQID},
  };
  // Without a value the column is missing from the list altogether, not written as null.
  if (key.Odr) c.emplace_back("Odr", *key.Odr);
  c.emplace_back("YM", key.BroughtForward ? "Y" : "N");
  return c;
}

JournalColumns ItemColumns(const std::string& mainGrp, const std::string& subGrp, const std::string& itemCode) {
  return ItemColumns(mainGrp, subGrp, itemCode, mainGrp + subGrp + itemCode);
}

JournalColumns ItemColumns(const std::string& mainGrp, const std::string& subGrp, const std::string& itemCode,
                           const std::string& fid) {
  return {{"MainGrp", mainGrp}, {"SubGrp", subGrp}, {"ItemCode", itemCode}, {"FID", fid}};
}

JournalColumns StageColumns(int stage, const std::string& stepCode) {
  // Stage 2 gives "2" in both STEP and STEPNOW. MarkSourceRow later moves STEPNOW alone, and
  // WithdrawalSlot reads STEP to learn the stage the row was written at.
  const std::string digit = std::to_string(stage);
  return {{"STEP", digit}, {"STEPNOW", digit}, {"STEPCODE", stepCode}};
}

namespace {

// The slot is a suffix on the column names: "" gives SPAP, "3" gives SPAP3.
JournalColumns StateIn(const RowState& s, const std::string& slot) {
  JournalColumns c = {{"SPAP" + slot, s.SPAP}, {"SIT" + slot, s.SIT}, {"Status" + slot, s.Status}};
  if (s.Rem) c.emplace_back("Rem" + slot, *s.Rem);
  return c;
}

}  // namespace

JournalColumns StateColumns(const RowState& state) { return StateIn(state, ""); }

JournalColumns SlotColumns(int stage, const RowState& state) { return StateIn(state, std::to_string(stage)); }

void AppendColumns(JournalColumns& to, JournalColumns more) {
  // The list was taken by value, so its pairs can be moved out without touching a list the caller
  // copied in.
  for (auto& kv : more) to.push_back(std::move(kv));
}

void SetColumns(db::Recordset& rs, const JournalColumns& columns) {
  for (const auto& [column, v] : columns) rs.Set(column, v);
}

void AddJournalRow(const JournalColumns& columns) {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  // Selects nothing: the recordset only adds the row.
  rs.Open("SELECT * FROM VORN02 WHERE 1 = 0", cn, db::adOpenKeyset, db::adLockOptimistic);
  rs.AddNew();
  SetColumns(rs, columns);
  rs.Update();
  rs.Close();
  cn.Close();
}

bool AddJournalRowIfAbsent(int64_t idNo, const JournalColumns& columns, const std::string& condition) {
  db::Connection cn;
  db::Recordset rs;
  OpenYearRow(cn, rs, idNo, condition);
  // Kept in a variable because it both decides the write and is the answer after the recordset is
  // closed.
  const bool absent = rs.Eof();
  if (absent) {
    rs.AddNew();
    SetColumns(rs, columns);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return absent;
}

bool RewriteJournalRow(int64_t idNo, const JournalColumns& columns, const std::string& condition) {
  db::Connection cn;
  db::Recordset rs;
  OpenYearRow(cn, rs, idNo, condition);
  // A row that exists but fails the condition answers false, just like a missing one, and nothing
  // is written.
  const bool found = !rs.Eof();
  if (found) {
    SetColumns(rs, columns);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}
