/*
 * Answers short read-only questions about the chart of items, the journal, the budget register and
 * receipt books, so screens need no SQL of their own. Lookups of one chart column by code all end
 * in LookupFundName, while a caller with many codes builds a table once with FundColumnByCode and
 * asks it through FundColumnOf. Journal and budget numbering share NextIdOf. Whatever depends on
 * the year reads mdMain::CurVornYear at the time of the call, except GetBillLot, which is given
 * its year.
 */
#include "core/lookups.h"

#include <cctype>
#include <stdexcept>

#include "core/database.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"
#include "platform/db/sqltext.h"

namespace {

// A column name is joined into the SQL text, where no value can be bound, so only names in this
// list get through. A new FDB column must be added here before LookupFundName or FundColumnByCode
// can read it.
const char* const kChartColumns[] = {"MainGrp", "SubGrp", "ItemCode", "Odr",  "Id_No",  "Name", "sName",
                                     "FName",   "FinGrp", "FinType",  "CATR", "SBCATR", "RKN"};

// The case of the stored name, as column names are matched without regard to it.
std::string ChartColumnName(const std::string& column) {
  for (const char* c : kChartColumns) {
    std::string a = c, b = column;
    // Equal lengths also keep b[i] within range in the loop below.
    if (a.size() != b.size()) continue;
    bool same = true;
    for (size_t i = 0; i < a.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(a[i])) == std::tolower(static_cast<unsigned char>(b[i]));
    if (same) return a;
  }
  throw std::invalid_argument("not a column of the chart: " + column);
}

// Max(Id_No) + 1 of one table's rows of the current fiscal year; 1 when it has none.
int64_t NextIdOf(const char* table) {
  // Nothing reserves the number: until a row with it is stored, a second call gives the same one.
  // Gaps below the highest number are not filled.
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // WHERE rather than GROUP BY ... HAVING: the same answer, read through the year's index.
  rs.Open(std::string("SELECT Max(") + table + ".Id_No) AS MaxOfId_No FROM " + table + " WHERE " + table + ".FYear = ?",
          cn, {mdMain::CurVornYear});
  int64_t next = 1;
  // Max without GROUP BY yields one row even for an empty year, with NULL in it, so the null test
  // is what leaves next at 1. A highest Id_No of 41 gives 42.
  if (!(rs.Bof() && rs.Eof()) && !rs["MaxOfId_No"].IsNull()) next = rs["MaxOfId_No"].Int() + 1;
  rs.Close();
  cn.Close();
  return next;
}

// The recordset must stand on a row and carry every column named here; their order does not
// matter. Texts are taken as stored, not trimmed as LookupFundName does.
ChartItem ReadChartItem(const db::Recordset& rs) {
  ChartItem it;
  it.MainGrp = rs["MainGrp"].Text();
  it.SubGrp = rs["SubGrp"].Text();
  it.ItemCode = rs["ItemCode"].Text();
  it.Odr = static_cast<int>(rs["Odr"].Int());
  it.Id_No = rs["Id_No"].Text();
  it.FinGrp = rs["FinGrp"].Text();
  it.FinType = rs["FinType"].Text();
  it.CATR = rs["CATR"].Text();
  it.SBCATR = rs["SBCATR"].Text();
  it.RKN = rs["RKN"].Text();
  it.Name = rs["Name"].Text();
  it.sName = rs["sName"].Text();
  it.FName = rs["FName"].Text();
  return it;
}

}  // namespace

bool RowExists(const std::string& sql, const std::vector<db::Value>& params) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  const bool found = !rs.Eof();
  rs.Close();
  cn.Close();
  return found;
}

// Cuts spaces only; tabs and line breaks stay. For " A B " b is 1 and e is 3, so three characters,
// "A B", remain.
std::string TrimStoredText(const std::string& text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view TrimStoredView(std::string_view text) {
  const size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') + 1 - b);
}

// With 998 as the year's highest number, NextIdOf gives 999 and this answers 1000; once that row
// is stored, the next answer is 1001.
int64_t NextJournalId() {
  int64_t next = NextIdOf("VORN02");
  // 999 in CBQID means "continues nothing": a row with that number would be taken for it.
  if (next == kNoSourceRow) next = kNoSourceRow + 1;
  return next;
}

int64_t NextBudgetId() { return NextIdOf("VORN01"); }

std::string GetBillLot(const std::string& fiscalYear) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT BILL.LOT FROM BILL WHERE BILL.FYear = ?", cn, {fiscalYear});
  std::string lot;
  if (!rs.Eof()) lot = TrimStoredText(rs["LOT"].Text());
  rs.Close();
  cn.Close();
  return lot;
}

Money GetBookBankBalance(const std::string& bbId) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(VORN02.BNK) AS SumOfBNK FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.BB_Id = ?", cn,
          {mdMain::CurVornYear, bbId});
  Money sum;
  // Sum is NULL when no row matches or every BNK is null; sum then keeps its initial value.
  if (!(rs.Bof() && rs.Eof()) && !rs["SumOfBNK"].IsNull()) sum = rs["SumOfBNK"].Cur();
  rs.Close();
  cn.Close();
  return sum;
}

std::string LookupFundName(const std::string& itemCode, const std::string& column) {
  // Resolved before the connection is opened, so a wrong column name throws with nothing to close.
  const std::string col = ChartColumnName(column);
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT FDB." + col + " FROM FDB WHERE FDB.Id_No = ?", cn, {itemCode});
  std::string text;
  if (!rs.Eof()) text = TrimStoredText(rs[col].Text());
  rs.Close();
  cn.Close();
  return text;
}

std::string LookupFdbName(const std::string& itemCode) { return LookupFundName(itemCode, "Name"); }
std::string GetFundName(const std::string& itemCode) { return LookupFundName(itemCode, "Name"); }
std::string LookupFdbCatr(const std::string& itemCode) { return LookupFundName(itemCode, "CATR"); }
std::string LookupFdbSbcatr(const std::string& itemCode) { return LookupFundName(itemCode, "SBCATR"); }
std::string LookupFdbRkn(const std::string& itemCode) { return LookupFundName(itemCode, "RKN"); }
// Differs from LookupFdbByIdNo only in the default column declared in the header: FinType here,
// CATR there.
std::string LookupFundField(const std::string& itemCode, const std::string& column) {
  return LookupFundName(itemCode, column);
}
std::string LookupFdbByIdNo(const std::string& itemCode, const std::string& column) {
  return LookupFundName(itemCode, column);
}

std::map<std::string, std::string> FundColumnByCode(const std::string& column) {
  const std::string col = ChartColumnName(column);
  db::Connection cn;
  OpenReadConnection(cn);
  // The first item of a code, as the lookup of one code finds it; a code stored
  // as anything but text matches no code looked up.
  db::RowReader rd(cn, "SELECT FDB.Id_No, FDB." + col + " FROM FDB ORDER BY FDB.rowid");
  std::map<std::string, std::string> out;
  // emplace keeps the entry already there, so with the rowid order a repeated code retains its
  // first item. The code is copied into the key untrimmed; only the column's text is trimmed.
  while (rd.Next())
    if (const std::optional<std::string_view> code = rd.StoredText(0)) out.emplace(*code, TrimStoredText(rd.Text(1)));
  return out;
}

// Codes are compared exactly, case and blanks included. A missing code and an empty column give
// the same answer.
std::string FundColumnOf(const std::map<std::string, std::string>& byCode, const std::string& itemCode) {
  const auto it = byCode.find(itemCode);
  return it == byCode.end() ? std::string() : it->second;
}

std::string LookupRknName(const std::string& rkn) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT FDB.Name FROM FDB WHERE FDB.RKN = ? ORDER BY FDB.rowid", cn, {rkn});
  std::string name;
  if (!rs.Eof()) name = TrimStoredText(rs["Name"].Text());
  rs.Close();
  cn.Close();
  return name;
}

std::string SumLunchInterest() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(
      "SELECT VORN02.Amt FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.CATR = 'SSDY'"
      " AND VORN02.SBCATR = 'LUNCH' AND VORN02.SPAP = 'INT' AND VORN02.Status = 'ROR'"
      " ORDER BY VORN02.Id_No",
      cn, {mdMain::CurVornYear});
  std::string text;
  // Uses one row's amount, that of the lowest Id_No; further waiting rows are not added to it.
  if (!rs.Eof()) text = "ได้รับ ด/บ " + TrimStoredText(rs["Amt"].Cur().PlainText()) + " บ.";
  rs.Close();
  cn.Close();
  return text;
}

std::vector<ChartItem> SearchFdbmixByName(const std::string& text) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The escape character named here must be the one db::LikePrefix puts before "%" and "_", or
  // typed wildcards would stop matching as plain characters.
  rs.Open("SELECT * FROM FDBMIX WHERE FDBMIX.Name LIKE ? ESCAPE '\\' ORDER BY FDBMIX.Name", cn, {db::LikePrefix(text)});
  std::vector<ChartItem> rows;
  for (; !rs.Eof(); rs.MoveNext()) rows.push_back(ReadChartItem(rs));
  rs.Close();
  cn.Close();
  return rows;
}
