/*
 * Keeps the chart items of main group "02": it finds free codes and writes, renames and deletes
 * the rows that carry them. The code search runs on a connection given by its caller, so an add
 * can search and insert on one write connection, while the public lookups open a read connection
 * of their own. SpecOf supplies the fixed fields that tie a kind to its sub-group and categories.
 * Each write reports a ChartWrite, which RefusalText turns into a message, and SetChosenAfterSave
 * passes the saved item on to the shared choice.
 */
#include "chart/chart_codes.h"

#include <stdexcept>

#include "core/chart_items.h"
#include "core/database.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace chart {

namespace {

// Runs on the caller's connection, so a check made during an add or a delete uses the same
// connection as the write that depends on it.
bool AnyRow(db::Connection& cn, const std::string& sql, const std::vector<db::Value>& params) {
  db::Recordset rs;
  rs.Open(sql, cn, params);
  bool found = !rs.Eof();
  rs.Close();
  return found;
}

// The journal is asked as well as the two item tables, because journal rows may carry a code that
// no chart row has; reusing it would attach those rows to the new item. The tests stop at the
// first hit.
bool CodeTaken(db::Connection& cn, const std::string& idNo) {
  return AnyRow(cn, "SELECT Id_No FROM FDB WHERE FDB.Id_No = ?", {idNo}) ||
         AnyRow(cn, "SELECT Id_No FROM FDBMIX WHERE FDBMIX.Id_No = ?", {idNo}) ||
         AnyRow(cn, "SELECT FID FROM VORN02 WHERE VORN02.FID = ? LIMIT 1", {idNo});
}

// Gaps are not refilled: orders 1, 2 and 7 give 8.
int NextOdrOn(db::Connection& cn, const std::string& subGrp) {
  db::Recordset rs;
  rs.Open("SELECT Max(FDB.Odr) AS MaxOfOdr FROM FDB WHERE FDB.MainGrp = '02' AND FDB.SubGrp = ?", cn, {subGrp});
  int next = 1;
  // Max over no rows still returns one row, holding Null, so the Null test is what leaves the
  // answer at 1 for an empty sub-group.
  if (!rs.Eof() && !rs["MaxOfOdr"].IsNull()) next = static_cast<int>(rs["MaxOfOdr"].Int()) + 1;
  rs.Close();
  return next;
}

// For sub-group "03" with highest order 11 the first candidate is "020312"; if that is taken,
// "020313" is tried, and so on up to order 99. A highest order of 99 starts the loop at 100, so it
// ends at once with no code.
std::optional<NewCode> FreeCodeOn(db::Connection& cn, const std::string& subGrp) {
  for (int odr = NextOdrOn(cn, subGrp); odr >= 1 && odr <= kMaxItemOdr; ++odr) {
    NewCode c{odr, ItemCodeFromOdr(odr), "02" + subGrp + ItemCodeFromOdr(odr)};
    if (!CodeTaken(cn, c.idNo)) return c;
  }
  return std::nullopt;
}

// The table name is joined into the SQL because a parameter cannot stand for a table, so pass
// fixed names only. The values still go in as parameters.
void AddRow(db::Connection& cn, const char* table, CodeKind kind, const NewCode& code, const std::string& name,
            const std::string& sName) {
  const KindSpec& k = SpecOf(kind);
  db::Recordset rs;
  rs.Open(std::string("SELECT * FROM ") + table + " WHERE Id_No = ?", cn, db::adOpenKeyset, db::adLockOptimistic,
          {code.idNo});
  // Numbering and category fields are set on a new row only. A row already under the code would
  // keep them and take just the three names, which is why AddChartItem comes here with a code that
  // CodeTaken has cleared in both tables.
  if (rs.Eof()) {
    rs.AddNew();
    rs.Set("MainGrp", "02");
    rs.Set("SubGrp", k.subGrp);
    rs.Set("ItemCode", code.itemCode);
    rs.Set("Odr", code.odr);
    rs.Set("Id_No", code.idNo);
    rs.Set("FinGrp", kOffBudget);
    rs.Set("FinType", k.finType);
    rs.Set("CATR", k.catr);
    rs.Set("SBCATR", k.sbcatr);
    rs.Set("RKN", k.rkn);
  }
  rs.Set("Name", name);
  rs.Set("sName", sName);
  rs.Set("FName", name);
  rs.Update();
  rs.Close();
}

}  // namespace

// The entries must stay in the order of the CodeKind enumerators, since the kind's value is the
// index and no range check is made.
const KindSpec& SpecOf(CodeKind kind) {
  static const KindSpec specs[] = {
      {"NEW", "03", "INCM", "INCM", kSchoolIncome},
      {"PROJN", "02", "SSDY", "LOCAL", kLocalGovSubsidy},
      {"BORIN", "03", "INCM", "INCM", kSchoolIncome},
      {"INCMN", "03", "INCM", "INCM", kSchoolIncome},
  };
  return specs[static_cast<int>(kind)];
}

// The result may be 100, or an order whose code is already carried; FindFreeItemCode tests for
// both.
int NextItemOdr(const std::string& subGrp) {
  db::Connection cn;
  OpenReadConnection(cn);
  int next = NextOdrOn(cn, subGrp);
  cn.Close();
  return next;
}

// 7 gives "07" and 12 gives "12". 100 would give three digits, so the limit of kMaxItemOdr has to
// be kept by the caller.
std::string ItemCodeFromOdr(int odr) {
  std::string s = std::to_string(odr);
  return s.size() == 1 ? "0" + s : s;
}

// Nothing is reserved: the code is a proposal, and AddChartItem searches again when it writes.
std::optional<NewCode> FindFreeItemCode(const std::string& subGrp) {
  db::Connection cn;
  OpenReadConnection(cn);
  auto code = FreeCodeOn(cn, subGrp);
  cn.Close();
  return code;
}

ChartWrite AddChartItem(CodeKind kind, const std::string& name, bool withShortName, const std::string& shortName,
                        bool alsoSearchCopy, std::string* idNo) {
  const std::string nm = TrimStoredText(name);
  const std::string sn = withShortName ? TrimStoredText(shortName) : nm;
  // The free code is read and taken in one transaction, with the search copy.
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  auto code = FreeCodeOn(cn, SpecOf(kind).subGrp);
  // A full sub-group leaves here before any row is written, and *idNo stays as it was.
  if (!code) {
    cn.Close();
    return ChartWrite::SubGroupFull;
  }
  AddRow(cn, "FDB", kind, *code, nm, sn);
  if (alsoSearchCopy) AddRow(cn, "FDBMIX", kind, *code, nm, sn);
  cn.Close();
  // The caller may pass null when it does not need the code.
  if (idNo) *idNo = code->idNo;
  return ChartWrite::Done;
}

// The sub-group in the query keeps a rename from reaching items outside it. New, Donation and
// OtherIncome share "03", so the kind does not separate those three. sName takes the full name,
// replacing any short name given at the add.
ChartWrite RenameChartItem(CodeKind kind, const std::string& idNo, const std::string& name) {
  const std::string nm = TrimStoredText(name);
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM FDB WHERE FDB.MainGrp = '02' AND FDB.SubGrp = ? AND FDB.Id_No = ?", cn, db::adOpenKeyset,
          db::adLockOptimistic, {std::string(SpecOf(kind).subGrp), idNo});
  ChartWrite result = ChartWrite::NotFound;
  if (!rs.Eof()) {
    rs.Set("Name", nm);
    rs.Set("sName", nm);
    rs.Set("FName", nm);
    rs.Update();
    result = ChartWrite::Done;
  }
  rs.Close();
  cn.Close();
  return result;
}

// The comparison is exact, so idNo must come in trimmed.
bool IsItemNamedInCode(const std::string& idNo) {
  for (const ChartItem& item : BaseChartItems())
    if (item.Id_No == idNo) return true;
  return false;
}

bool IsItemUsedInJournal(const std::string& idNo) {
  return RowExists("SELECT FID FROM VORN02 WHERE VORN02.FID = ? LIMIT 1", {idNo});
}

// The refusals run from cheapest to dearest: the built-in list needs no database, then the row
// must exist in the sub-group, then the journal is searched. Nothing is deleted until all three
// have passed.
ChartWrite DeleteChartItem(const std::string& subGrp, const std::string& idNo) {
  if (IsItemNamedInCode(idNo)) return ChartWrite::NamedInCode;
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM FDB WHERE FDB.MainGrp = '02' AND FDB.SubGrp = ? AND FDB.Id_No = ?", cn, db::adOpenKeyset,
          db::adLockOptimistic, {subGrp, idNo});
  if (rs.Eof()) {
    rs.Close();
    cn.Close();
    return ChartWrite::NotFound;
  }
  if (AnyRow(cn, "SELECT FID FROM VORN02 WHERE VORN02.FID = ? LIMIT 1", {idNo})) {
    rs.Close();
    cn.Close();
    return ChartWrite::InUse;
  }
  rs.Delete();
  rs.Close();
  db::Recordset mix;
  mix.Open("SELECT * FROM FDBMIX WHERE FDBMIX.Id_No = ?", cn, db::adOpenKeyset, db::adLockOptimistic, {idNo});
  // A deleted row stays current until the recordset moves, so MoveNext is needed after each
  // Delete. No copy at all is fine: the loop does not run.
  for (; !mix.Eof(); mix.MoveNext()) mix.Delete();
  mix.Close();
  cn.Close();
  return ChartWrite::Done;
}

// SBCATR is set per kind in the switch and not from the spec: New hands over "-" although its row
// is stored with "INCM". ItemCode, FID and FName are not filled here.
void SetChosenAfterSave(CodeKind kind, bool fromDialog, const std::string& name) {
  const std::string nm = TrimStoredText(name);
  const KindSpec& k = SpecOf(kind);
  mdMain::ChosenItem item{.CATR = k.catr,
                          .RKN = k.rkn,
                          .MainGrp = "02",
                          .SubGrp = k.subGrp,
                          .FinGrp = kOffBudget,
                          .FinType = k.finType,
                          .Name = nm};
  switch (kind) {
    case CodeKind::New:
      item.SBCATR = "-";
      item.WRKCode = "INCMR";
      // A name "X" becomes "รับ X" from an editor and stays "X" from the dialog.
      item.ItemText = fromDialog ? nm : "รับ " + nm;
      break;
    case CodeKind::ProjSupp:
      item.SBCATR = "LOCAL";
      item.WRKCode = "PRJSU";
      item.ItemText = nm + "(อปท)";
      break;
    case CodeKind::Donation:
      item.SBCATR = "INCM";
      item.WRKCode = "BORIN";
      item.ItemText = nm;
      break;
    case CodeKind::OtherIncome:
      item.SBCATR = "INCM";
      item.WRKCode = "INCMR";
      item.ItemText = nm;
      break;
  }
  mdMain::HandOver(item);
}

// Done has no message and gives an empty text.
std::string RefusalText(ChartWrite result) {
  switch (result) {
    case ChartWrite::SubGroupFull: return "ไม่สามารถเพิ่มรหัสใหม่ได้ เนื่องจากรหัสในกลุ่มนี้ถูกใช้ครบแล้ว";
    case ChartWrite::InUse: return "ไม่สามารถลบรหัสนี้ได้ เนื่องจากมีรายการรับ-จ่ายเงินที่ใช้รหัสนี้อยู่";
    case ChartWrite::NamedInCode: return "ไม่สามารถลบรหัสนี้ได้ เนื่องจากเป็นรหัสหลักของโปรแกรม";
    case ChartWrite::NotFound: return "ไม่พบรหัสนี้ในกลุ่มของรายการที่แก้ไขได้";
    case ChartWrite::Done: break;
  }
  return "";
}

}  // namespace chart
