/*
 * Tests a date against a fiscal year, and deletes a single row by year and number over a write
 * connection opened for that call; no state is kept between calls.
 */
#include "journal/row_helpers.h"

#include <string>

#include "core/database.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

bool InFiscalYear(const std::string& vornYear, int64_t d8601) {
  int be = 0;
  try {
    be = std::stoi(vornYear);
  } catch (...) {
    return false;
  }
  // BE 2568 gives 2025, so the dates 20241001 to 20250930 pass, both ends included.
  const int64_t y = be - 543;
  return d8601 >= (y - 1) * 10000 + 1001 && d8601 <= y * 10000 + 930;
}

bool DeleteJournalRowById(const std::string& fiscalYear, int64_t idNo, RowTable table) {
  const char* sql = table == RowTable::Journal ? "SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?"
                                               : "SELECT * FROM VORN01 WHERE FYear = ? AND Id_No = ?";
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, db::adOpenKeyset, db::adLockOptimistic, {fiscalYear, idNo});
  const bool found = !rs.Eof();
  // One row only, as the key promises.
  if (found) rs.Delete();
  rs.Close();
  cn.Close();
  return found;
}

}  // namespace journal
