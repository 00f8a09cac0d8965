#include "journal/journal_data.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/calendar_picker.h"
#include "core/mdMain.h"
#include "journal/journal_grid.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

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
      "WHERE FYear = ? AND D8601 < ? AND (Status = 'ROR' OR (SPAP = 'CHQ' AND SIT = 'CHQ' AND CATR = 'PKN')) "
      "ORDER BY D8601";
  return sql;
}

std::vector<std::string> EarlierMonthsWithFollowUps(const std::string& month) {
  const int fiscal = core::FiscalYearNumber();
  const int be = core::BEYearOfFiscalMonth(month, fiscal);
  if (be <= 0) return {};
  const int64_t firstDay = int64_t{be - 543} * 10000 + std::stoi(month) * 100 + 1;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(EarlierFollowUpsQuery(), cn, {mdMain::CurVornYear, firstDay});
  std::vector<std::string> months;
  const auto field = [&](const char* column) -> Field {
    const db::Value v = rs[column];
    return v.IsNull() ? Field() : Field(v.Text());
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    RowState st;
    st.SPAP = field("SPAP");
    st.SIT = field("SIT");
    st.Status = field("Status");
    st.FTran = field("FTran");
    st.WRKCode = field("WRKCode");
    st.FID = field("FID");
    st.MainGrp = field("MainGrp");
    st.CATR = field("CATR");
    st.STEPCODE = field("STEPCODE");
    if (!StateTagAndMarker(st).hint) continue;
    const int64_t m = rs["D8601"].Int() / 100 % 100;
    const std::string code = (m < 10 ? "0" : "") + std::to_string(m);
    if (months.empty() || months.back() != code) months.push_back(code);
  }
  rs.Close();
  cn.Close();
  return months;
}

}  // namespace journal
