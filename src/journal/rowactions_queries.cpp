/*
 * Reads, counts and deletes rows of the VORN02 table that meet a list of column conditions within
 * one fiscal year. Statement turns the conditions into a parameterised SELECT; Read runs it for
 * the lookups and DeleteRows for the deletions, each on a connection of its own. The short named
 * functions at the end mostly just fix the conditions. Deletions in the current year are also
 * reported to the DeletedRowsNote objects alive at that moment, which are chained through g_note.
 */
#include "journal/rowactions_queries.h"

#include <cctype>
#include <stdexcept>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

// Column names come from code, but they are written into the statement: only a
// plain name may pass.
const std::string& CheckedColumn(const std::string& column) {
  bool ok = !column.empty();
  for (char c : column) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
  if (!ok) throw std::invalid_argument("not a journal column: " + column);
  return column;
}

// Row 999 never exists: 999 in CBQID says the row continues nothing.
bool MeetsNothing(const RowCondition& cond) {
  // Terms are joined by AND, so one row key of 999 is enough to rule out the whole condition, and
  // callers skip the database.
  for (const RowTerm& t : cond)
    if (t.rowKey && !t.value.IsNull() && t.value.Int() == kNoSourceRow) return true;
  return false;
}

// Parameters are pushed in the order of their placeholders, the year first. TaxRowCheck(40) gives
// FYear = ? AND WRKCode = ? AND CSHMJ = ? with the year, "TAXJ" and 40. An empty condition matches
// the whole year. Sorting by Id_No makes the "first" row the one with the lowest number.
std::string Statement(const RowCondition& cond, std::vector<db::Value>& params, const std::string& year) {
  std::string sql = "SELECT * FROM VORN02 WHERE VORN02.FYear = ?";
  params.push_back(year.empty() ? mdMain::CurVornYear : year);
  for (const RowTerm& t : cond) {
    sql += " AND VORN02." + CheckedColumn(t.column) + (t.atLeast ? " >= ?" : " = ?");
    params.push_back(t.value);
  }
  return sql + " ORDER BY VORN02.Id_No";
}

// Searches the current year only. The recordset is open just while `use` runs, so results must be
// copied out there. CountRows needs the keyset cursor: ADO does not give a dependable RecordCount
// for a dynamic one.
template <typename F>
void Read(const RowCondition& cond, F&& use) {
  std::vector<db::Value> params;
  const std::string sql = Statement(cond, params, "");
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, db::adOpenKeyset, db::adLockReadOnly, params);
  use(rs);
  rs.Close();
  cn.Close();
}

std::string YN(bool b) { return b ? "Y" : "N"; }

DeletedRowsNote* g_note = nullptr;

}  // namespace

// Notes nest like a stack: each remembers the one before it and puts it back when destroyed, so
// they must end in the reverse order of their creation.
DeletedRowsNote::DeletedRowsNote() : outer_(g_note) { g_note = this; }
DeletedRowsNote::~DeletedRowsNote() { g_note = outer_; }
void DeletedRowsNote::Noted(int64_t idNo) {
  // Outer notes get the number too, so an inner note hides no deletion from them.
  for (DeletedRowsNote* n = g_note; n; n = n->outer_) n->ids_.push_back(idNo);
}

void ForEachRow(const RowCondition& cond, const std::function<void(const db::Recordset&)>& use) {
  if (MeetsNothing(cond)) return;
  Read(cond, [&](db::Recordset& rs) {
    for (; !rs.Eof(); rs.MoveNext()) use(rs);
  });
}

bool RowsExist(const RowCondition& cond) {
  if (MeetsNothing(cond)) return false;
  bool found = false;
  Read(cond, [&](db::Recordset& rs) { found = !rs.Eof(); });
  return found;
}

int64_t CountRows(const RowCondition& cond) {
  if (MeetsNothing(cond)) return 0;
  int64_t n = 0;
  Read(cond, [&](db::Recordset& rs) { n = rs.RecordCount(); });
  return n;
}

// 0 is returned for no row, for a null column and for a stored 0 alike.
int64_t FirstRowValue(const RowCondition& cond, const std::string& column) {
  if (MeetsNothing(cond)) return 0;
  int64_t v = 0;
  Read(cond, [&](db::Recordset& rs) {
    if (!rs.Eof() && !rs[CheckedColumn(column)].IsNull()) v = rs[column].Int();
  });
  return v;
}

// Unlike FirstRowValue, this tells a missing row (nullopt) from a null column (empty text).
std::optional<std::string> FirstRowText(const RowCondition& cond, const std::string& column) {
  if (MeetsNothing(cond)) return std::nullopt;
  std::optional<std::string> v;
  Read(cond, [&](db::Recordset& rs) {
    if (rs.Eof()) return;
    const db::Value& f = rs[CheckedColumn(column)];
    v = f.IsNull() ? std::string() : TrimStoredText(f.Text());
  });
  return v;
}

int DeleteRows(const RowCondition& cond, DeleteScope scope, const std::string& year) {
  if (MeetsNothing(cond)) return 0;
  std::vector<db::Value> params;
  const std::string sql = Statement(cond, params, year);
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, db::adOpenDynamic, db::adLockOptimistic, params);
  // Row numbers are noted without their year, so deletions in another year are left out.
  const bool noted = year.empty() || year == mdMain::CurVornYear;
  int n = 0;
  while (!rs.Eof()) {
    // The number has to be read before Delete, while the row's fields can still be read.
    if (noted) DeletedRowsNote::Noted(rs["Id_No"].IsNull() ? 0 : rs["Id_No"].Int());
    rs.Delete();
    ++n;
    if (scope == DeleteScope::First) break;
    // Delete leaves the cursor on the deleted row; moving on is what brings up the next one.
    rs.MoveNext();
  }
  rs.Close();
  cn.Close();
  return n;
}

std::string JournalRowExists(const std::string& workCode, int64_t idNo) {
  return YN(RowsExist({{"WRKCode", workCode}, {"Id_No", idNo}}));
}
std::string JournalRowExistsByKey(const std::string& workCode, int64_t wg) {
  return YN(RowsExist({{"WRKCode", workCode}, {"WG", wg}}));
}
std::string TaxRowCheck(int64_t taxIdNo) { return YN(RowsExist({{"WRKCode", "TAXJ"}, {"CSHMJ", taxIdNo}})); }
std::string WithdrawalRowCheck(int64_t wg, int64_t cbqid) {
  return YN(RowsExist({{"FTran", "W"}, {"SPAP", "CSH"}, {"WG", wg}, {"CBQID", cbqid}}));
}
std::string PaymentRowCheck(int64_t idNo) { return YN(RowsExist({{"FTran", "J"}, Continues(idNo)})); }

// Answers "Y" or an empty string, not "N" as the checks above do.
std::string HugxRowCheck(int64_t idNo) {
  const auto h = FirstRowText({{"Id_No", idNo}}, "HUGX");
  return h && *h == "Y" ? "Y" : "";
}

// "NA" means there is no such row; a row with a null code gives an empty string.
std::string LookupRowCode(int64_t idNo) { return FirstRowText({{"Id_No", idNo}}, "WRKCode").value_or("NA"); }

int64_t CountLinkedRows(int64_t idNo) { return CountRows({{"FTran", "J"}, Continues(idNo)}); }
int64_t CountSettlingRows(int64_t idNo) { return CountRows({{"CSHMJ", idNo}}); }
int64_t CountCashWithdrawals(int64_t idNo) { return CountRows({{"WDJ", idNo}, {"SPAP", "CSH"}}); }
int64_t CountChequeRows(int64_t idNo) { return CountRows({Continues(idNo), {"SPAP", "CHQ"}}); }

// Written as its own SQL because a RowCondition has no OR. For row 40 it finds another RTNF row
// with CBQID 40, or a WDWTF one with LinkID 40; Id_No <> ? keeps row 40 from counting itself.
bool TransfersCarryOn(int64_t idNo) {
  return RowExists(
      "SELECT Id_No FROM VORN02 WHERE FYear = ? AND RKN = 'RTNF' AND Id_No <> ? AND "
      "(CBQID = ? OR (WRKCode = 'WDWTF' AND LinkID = ?))",
      {mdMain::CurVornYear, idNo, idNo, idNo});
}

// The link returned is the row's CSHMJ, not its LinkID.
int64_t LookupRowLink(int64_t idNo) { return FirstRowValue({{"Id_No", idNo}}, "CSHMJ"); }

// Deletes at most one row, the lowest Id_No that fits; DeleteJournalRowsWhere takes them all.
int DeleteRowsByCondition(const RowCondition& cond) { return DeleteRows(cond, DeleteScope::First); }
int DeleteJournalRowsWhere(const RowCondition& cond) { return DeleteRows(cond, DeleteScope::All); }
int DeleteRowById(const std::string& fiscalYear, int64_t idNo) {
  return DeleteRows({{"Id_No", idNo}}, DeleteScope::First, fiscalYear);
}
// HUGX is part of the condition, so a row without "Y" there stays and 0 is returned.
int DeleteHugxRow(int64_t idNo) { return DeleteRows({{"Id_No", idNo}, {"HUGX", "Y"}}, DeleteScope::First); }
int DeleteRowsByLink(const std::string& workCode, int64_t cbqid) {
  return DeleteRows({{"WRKCode", workCode}, Continues(cbqid)}, DeleteScope::First);
}
// Rows of the same LinkID numbered below idNo are kept.
int DeleteChainFrom(int64_t link, int64_t idNo) {
  RowTerm from{"Id_No", idNo, true};
  return DeleteRows({{"LinkID", link}, from}, DeleteScope::All);
}

}  // namespace journal
