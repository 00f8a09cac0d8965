/*
 * Finds bank money that left its source row only after a given day, grouped by the source's fund,
 * main group, category and account. ReadBankMovedLater runs the statement for the current fiscal
 * year and skips sums that are NULL or zero.
 */
#include "core/moved_bank.h"

#include "core/database.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

std::string TransferSourceOf(const std::string& t) {
  return "CASE WHEN " + t + ".WRKCode = 'WDWTF' THEN " + t + ".LinkID ELSE " + t + ".CBQID END";
}

// Here t is a transfer dated after ?2 and s its source dated up to ?2. The last condition leaves
// out a transfer that names itself as source.
std::string BankMovedLaterQuery() {
  // The year's few transfer rows through their own index, each source by number.
  return "SELECT s.FID, s.MainGrp, s.CATR, s.BB_Id, Sum(t.Amt) AS S FROM VORN02 AS t JOIN VORN02 AS s"
         " ON s.FYear = t.FYear AND s.Id_No = " +
         TransferSourceOf("t") +
         " WHERE t.FYear = ?1 AND t.RKN = 'RTNF' AND t.D8601 > ?2 AND s.D8601 <= ?2 AND s.Id_No <> t.Id_No"
         " GROUP BY s.FID, s.MainGrp, s.CATR, s.BB_Id";
}

std::vector<BankMovedLater> ReadBankMovedLater(int64_t day) {
  std::vector<BankMovedLater> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(BankMovedLaterQuery(), cn, {mdMain::CurVornYear, day});
  auto text = [&](const char* f) { return rs[f].IsNull() ? std::string() : rs[f].Text(); };
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs["S"].IsNull() && !rs["S"].Cur().IsZero())
      out.push_back({text("FID"), text("MainGrp"), text("CATR"), text("BB_Id"), rs["S"].Cur()});
  rs.Close();
  cn.Close();
  return out;
}
