/*
 * Stores budget entries in VORN01 and claimant names in PB, and turns stored rows into grid texts.
 * RefusalOf is a separate gate: the save functions repeat none of its checks, so a caller must ask
 * it first and stop on a non-empty answer. Rows are found by fiscal year and Id_No through
 * OpenRow, which the two saves and the delete share. The list functions return texts by column
 * position, so their column order has to stay in step with the width tables and cell reads of the
 * screen.
 */
#include "budget/budget_rows.h"

#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace budget {

// The request panel reads positions 0 to 13 without a bounds check and shows 9 to 12 in bold, so
// entries may not be removed or reordered without changing that loop.
const std::vector<std::string> kExpenseKinds = {
    "ค่าจ้างประจำ",
    "ค่าจ้างชั่วคราว",
    "ค่าตอบแทนพนักงานราชการ",
    "ค่าตอบแทนลูกจ้าง",
    "ค่าตอบแทนวิทยากร",
    "เงินสมทบประกันสังคม",
    "ค่าใช้จ่ายเดินทางไปราชการ",
    "ค่าจ้างเหมาบริการ",
    "ค่าซ่อมบำรุงทรัพย์สิน",
    "เงินช่วยเหลือการศึกษาบุตร",
    "เงินช่วยเหลือบุตร",
    "ค่ารักษาพยาบาล",
    "ค่าเช่าบ้าน",
    "",
};

std::optional<Money> AmountOfText(const std::string& text) { return Money::Parse(Trim(text)); }

// The first failing test decides the message: date, then amount, then kind. The date needs both
// its number and its text, because both are stored.
std::string RefusalOf(const BudgetEntry& e, bool isNew, bool needsKind) {
  if (e.D8601 <= 0 || Trim(e.DateText).empty()) return kNoDateMessage;
  const std::string amount = Trim(e.Amount);
  if (amount.empty()) {
    // When changing a row an empty amount passes, since SetAmount then leaves the stored one
    // alone.
    if (isNew) return kNoAmountMessage;
  } else {
    // Asked before parsing, so an amount past the limits gets the limit message and not the one
    // for an unreadable number.
    if (AmountPastLimits(amount)) return kAmountLimitMessage;
    const std::optional<Money> m = AmountOfText(amount);
    if (!m || m->Raw() <= 0) return kBadAmountMessage;
    if (!AmountWithinLimits(amount)) return kAmountLimitMessage;
  }
  // Requests pass needsKind as false, as they store no RevType.
  if (needsKind && e.RevType != "1" && e.RevType != "2" && e.RevType != "3") return kNoKindMessage;
  return "";
}

namespace {

// Opens the year's row with that number for writing; true when it was found.
bool OpenRow(db::Connection& cn, db::Recordset& rs, const std::string& fiscalYear, int64_t idNo) {
  OpenWriteConnection(cn);
  // A keyset cursor with optimistic locking lets the caller add, change or delete through this
  // same recordset. The caller closes it and the connection, whether or not a row was found.
  rs.Open("SELECT * FROM VORN01 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenKeyset, db::adLockOptimistic,
          {fiscalYear, idNo});
  return !rs.Eof();
}

// An empty or unreadable text leaves Amt untouched, so a change without an amount keeps the old
// figure and a new row gets none from here.
void SetAmount(db::Recordset& rs, const std::string& text) {
  if (Trim(text).empty()) return;
  if (std::optional<Money> m = AmountOfText(text)) rs.Set("Amt", *m);
}

}  // namespace

// The scope is declared before the connection and so is destroyed after it. Year, number and
// TrnType are written on adding only; the fields below them are overwritten on every save.
void SaveAllocation(const std::string& fiscalYear, int64_t idNo, const BudgetEntry& e) {
  db::WriteScope scope;
  db::Connection cn;
  db::Recordset rs;
  const bool found = OpenRow(cn, rs, fiscalYear, idNo);
  if (!found) {
    rs.AddNew();
    rs.Set("FYear", fiscalYear);
    rs.Set("Id_No", idNo);
    rs.Set("TrnType", "1");
    rs.Set("PBerk", kAllocationClaimant);
  } else if (rs["PBerk"].IsNull()) {
    // A stored claimant text is kept; the fixed one fills in just where the column is null.
    rs.Set("PBerk", kAllocationClaimant);
  }
  rs.Set("RevType", e.RevType);
  // TFNo repeats RevType, so the two have to be written together.
  rs.Set("TFNo", e.RevType);
  rs.Set("D8601", e.D8601);
  rs.Set("Mnth", e.Month);
  rs.Set("CATR", "BUDG");
  rs.Set("TrnDate", Trim(e.DateText));
  rs.Set("Ref", Trim(e.Ref));
  rs.Set("Item", Trim(e.Item));
  SetAmount(rs, e.Amount);
  rs.Set("Rem", Trim(e.Rem));
  rs.Update();
  rs.Close();
  cn.Close();
}

// Unlike an allocation, the claimant comes from the entry and replaces the stored one each time.
void SaveDisbursementRequest(const std::string& fiscalYear, int64_t idNo, const BudgetEntry& e) {
  db::WriteScope scope;
  db::Connection cn;
  db::Recordset rs;
  if (!OpenRow(cn, rs, fiscalYear, idNo)) {
    rs.AddNew();
    rs.Set("FYear", fiscalYear);
    rs.Set("Id_No", idNo);
    rs.Set("TrnType", "2");
  }
  rs.Set("D8601", e.D8601);
  rs.Set("Mnth", e.Month);
  rs.Set("TrnDate", Trim(e.DateText));
  rs.Set("PBerk", Trim(e.Claimant));
  rs.Set("Item", Trim(e.Item));
  SetAmount(rs, e.Amount);
  rs.Set("SndDate", Trim(e.SendDate));
  rs.Set("Rem", Trim(e.Rem));
  rs.Update();
  rs.Close();
  cn.Close();
}

void DeleteBudgetRow(const std::string& fiscalYear, int64_t idNo) {
  db::WriteScope scope;
  db::Connection cn;
  db::Recordset rs;
  if (OpenRow(cn, rs, fiscalYear, idNo)) rs.Delete();
  rs.Close();
  cn.Close();
}

std::string StoredRemark(const std::string& fiscalYear, int64_t idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Rem FROM VORN01 WHERE FYear = ? AND Id_No = ?", cn, {fiscalYear, idNo});
  // Eof is tested first because a missing row has no field to read.
  std::string rem = rs.Eof() ? std::string() : TrimStoredText(rs["Rem"].Text());
  rs.Close();
  cn.Close();
  return rem;
}

// The name is compared and stored exactly as passed, so any trimming is up to the caller.
void AddClaimantIfMissing(const std::string& name) {
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM PB WHERE Name = ?", cn, db::adOpenKeyset, db::adLockOptimistic, {name});
  if (rs.Eof()) {
    rs.AddNew();
    rs.Set("Name", name);
    rs.Update();
  }
  rs.Close();
  cn.Close();
}

std::vector<std::string> ClaimantNames() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Name FROM PB ORDER BY Name", cn, {});
  std::vector<std::string> names;
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(TrimStoredText(rs["Name"].Text()));
  rs.Close();
  cn.Close();
  return names;
}

std::string ListAmountText(Money amount) { return FormatMoneyText(FormatNumberPattern(amount, "#,###,###.00")); }

namespace {

// The date text stands on the first row of each run of equal D8601 only.
struct DateRun {
  std::string last;
  bool first = true;
  // Keys A, A, B, A answer true, false, true, true. Without the first flag, an opening row with an
  // empty key would equal the empty last and lose its date.
  bool Shows(const std::string& d8601) {
    if (!first && d8601 == last) return false;
    first = false;
    last = d8601;
    return true;
  }
};

std::string Cell(const db::Recordset& rs, const char* col) { return rs[col].Text(); }
std::string Trimmed(const db::Recordset& rs, const char* col) { return TrimStoredText(rs[col].Text()); }
// Amt can be null, so it is tested before being read as money.
std::string AmountCell(const db::Recordset& rs) {
  return rs["Amt"].IsNull() ? std::string() : ListAmountText(rs["Amt"].Cur());
}

}  // namespace

std::vector<GridRow> AllocationListRows(const std::string& fiscalYear) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // DateRun needs equal D8601 values side by side, which this sort gives; Id_No settles the order
  // within a day.
  rs.Open("SELECT * FROM VORN01 WHERE FYear = ? AND TrnType = '1' ORDER BY D8601, Id_No", cn, {fiscalYear});
  std::vector<GridRow> rows;
  DateRun run;
  for (; !rs.Eof(); rs.MoveNext()) {
    GridRow r(14);
    r[0] = Trimmed(rs, "D8601");
    if (run.Shows(r[0])) r[1] = Cell(rs, "TrnDate");
    r[2] = Trimmed(rs, "Ref");
    r[3] = Trimmed(rs, "Item");
    const std::string kind = Trimmed(rs, "RevType");
    // The kind picks the column: an amount of RevType "2" lands in column 5, and 4 and 6 stay
    // empty. Another kind shows no amount.
    if (kind == "1") r[4] = AmountCell(rs);
    else if (kind == "2") r[5] = AmountCell(rs);
    else if (kind == "3") r[6] = AmountCell(rs);
    r[8] = Trimmed(rs, "Id_No");
    r[9] = Trimmed(rs, "Mnth");
    // Column 1 is blank on repeated dates, so the full date text is kept here for every row.
    r[10] = Cell(rs, "TrnDate");
    r[11] = Cell(rs, "TrnType");
    r[13] = Cell(rs, "TFNo");
    rows.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return rows;
}

std::vector<GridRow> RequestListRows(const std::string& fiscalYear, const std::string& month) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN01 WHERE FYear = ? AND TrnType = '2' AND Mnth = ? ORDER BY D8601, Id_No", cn,
          {fiscalYear, month});
  std::vector<GridRow> rows;
  DateRun run;
  for (; !rs.Eof(); rs.MoveNext()) {
    GridRow r(11);
    r[0] = Trimmed(rs, "D8601");
    if (run.Shows(r[0])) r[1] = Cell(rs, "TrnDate");
    r[2] = Trimmed(rs, "PBerk");
    r[3] = Trimmed(rs, "Item");
    r[4] = AmountCell(rs);
    r[5] = Trimmed(rs, "SndDate");
    r[6] = Trimmed(rs, "Rem");
    // The row number stands in column 7 here but in column 8 of the allocation list; code reading
    // a clicked row must use the right one.
    r[7] = Trimmed(rs, "Id_No");
    r[8] = Trimmed(rs, "Mnth");
    r[9] = Cell(rs, "TrnDate");
    r[10] = Cell(rs, "TrnType");
    rows.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return rows;
}

}  // namespace budget
