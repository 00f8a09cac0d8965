#include "journal/journal_data.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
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

}  // namespace journal
