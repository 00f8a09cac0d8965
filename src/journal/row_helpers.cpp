#include "journal/row_helpers.h"

#include "app/database.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

bool DeleteJournalRowById(const std::string& fiscalYear, int64_t idNo, RowTable table) {
  const char* sql = table == RowTable::Journal
                        ? "SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?"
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
