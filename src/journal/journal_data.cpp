/*
 * Reads plan items, the last entry day and the earlier months with open follow-ups from the
 * current year's tables. The follow-up search lets SQL narrow the rows to candidates and then asks
 * StateTagAndMarker, the rules the grid itself uses, whether a row really has a marker. Results
 * are copied out before the recordset and connection are closed.
 */
#include "journal/journal_data.h"

#include <iterator>
#include <utility>

#include "core/database.h"
#include "core/lookups.h"
#include "core/calendar_picker.h"
#include "core/mdMain.h"
#include "journal/journal_grid.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"

namespace journal {

std::vector<PlanItem> ReadPlanItems(const std::string& type) {
  std::vector<PlanItem> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM PPROJ WHERE FYear = ? AND Type = ? ORDER BY Id_No", cn, {mdMain::CurVornYear, type});
  for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["Id_No"].Text(), TrimStoredText(rs["Name"].Text())});
  rs.Close();
  cn.Close();
  return out;
}

std::optional<int64_t> LastEntryD8601() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Max(D8601) AS MaxD8601 FROM VORN02 WHERE FYear = ?", cn, {mdMain::CurVornYear});
  // Max over no rows still yields one row, holding Null, so an empty year shows up as Null and not
  // as Eof.
  db::Value v = rs.Eof() ? db::Value() : rs["MaxD8601"];
  rs.Close();
  cn.Close();
  if (v.IsNull()) return std::nullopt;
  return v.Int();
}

const std::string& EarlierFollowUpsQuery() {
  // The condition is the index's own (VORN02_Year_FollowUp): every row a marker
  // can be drawn on waits, but for a guarantee's cheque held.
  static const std::string sql =
      "SELECT D8601, SPAP, SIT, Status, FTran, WRKCode, FID, MainGrp, CATR, STEPCODE FROM VORN02 "
      "WHERE FYear = ? AND D8601 >= ? AND D8601 < ? "
      "AND (Status = 'ROR' OR (SPAP = 'CHQ' AND SIT = 'CHQ' AND CATR = 'PKN')) "
      "ORDER BY D8601";
  return sql;
}

std::vector<std::string> EarlierMonthsWithFollowUps(const std::string& month) {
  const int fiscal = core::FiscalYearNumber();
  const int be = core::BEYearOfFiscalMonth(month, fiscal);
  if (be <= 0) return {};
  // The Buddhist year is 543 ahead of the stored one: year 2567 with month "01" gives 2024 * 10000
  // + 100 + 1 = 20240101. Rows are read up to, not including, this day.
  const int64_t firstDay = int64_t{be - 543} * 10000 + std::stoi(month) * 100 + 1;
  db::Connection cn;
  OpenReadConnection(cn);
  std::vector<std::string> months;
  // One row with a marker names its month: the read starts again at the next
  // month, so a month costs its rows up to its first marker, not all it holds.
  int64_t from = 0;
  while (from < firstDay) {
    db::RowReader rd(cn, EarlierFollowUpsQuery(), {mdMain::CurVornYear, from, firstDay});
    const int d8601 = rd.Column("D8601");
    constexpr std::pair<const char*, Field RowState::*> kRead[] = {
        {"SPAP", &RowState::SPAP},       {"SIT", &RowState::SIT},   {"Status", &RowState::Status},
        {"FTran", &RowState::FTran},     {"WRKCode", &RowState::WRKCode}, {"FID", &RowState::FID},
        {"MainGrp", &RowState::MainGrp}, {"CATR", &RowState::CATR}, {"STEPCODE", &RowState::STEPCODE},
    };
    int at[std::size(kRead)];
    for (size_t i = 0; i < std::size(kRead); ++i) at[i] = rd.Column(kRead[i].first);
    int64_t found = 0;
    RowState st;
    std::string scratch;
    while (rd.Next()) {
      for (size_t i = 0; i < std::size(kRead); ++i) {
        Field& f = st.*kRead[i].second;
        // The state is reused from row to row, so a Null must clear what the row before left
        // there.
        if (rd.IsNull(at[i])) f.reset();
        else f = std::string(rd.TextView(at[i], scratch));
      }
      // The query lets through waiting rows that no rule gives a marker; the hint decides.
      if (!StateTagAndMarker(st).hint) continue;
      found = rd.Field(d8601).Int();
      break;
    }
    // No marker was found in the rest of the range, so no later month can have one either.
    if (found == 0) break;
    const int64_t y = found / 10000, m = found / 100 % 100;
    const std::string code = (m < 10 ? "0" : "") + std::to_string(m);
    if (months.empty() || months.back() != code) months.push_back(code);
    // A find on 20231105 gives y 2023 and m 11 and restarts at 20231201; one on 20231215 rolls
    // over to 20240101.
    from = m >= 12 ? (y + 1) * 10000 + 101 : y * 10000 + (m + 1) * 100 + 1;
  }
  cn.Close();
  return months;
}

}  // namespace journal
