/*
 * Brings an older database file up to the current level by seeding chart items in FDB and FDBMIX,
 * correcting names and repairing journal rows in VORN02. BringFileUpToDate compares the file's
 * level with kUpgradeLevel, and for a file below it runs RunChartUpgradeSteps and then records the
 * new level, inside one write scope. The steps open and close their own write connections and pick
 * rows by the old value they replace or by what is absent, so a repeated run finds nothing left to
 * change. Filling the work codes of old rows stands apart from that path and depends on the
 * current year in mdMain.
 */
#include "core/upgrade.h"

#include <initializer_list>

#include "core/chart_items.h"
#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace {

// The table name is joined into the SQL because a parameter cannot stand for a name; pass fixed
// names only, and let values go through the parameter.
bool IdExistsIn(const char* table, const std::string& idNo) {
  return RowExists(std::string("SELECT Id_No, Name FROM ") + table + " WHERE Id_No = ?", {idNo});
}

// Fills the recordset's current row without saving it: AddWhereMissing calls AddNew before and
// Update after.
void AssignChartRow(db::Recordset& rs, const ChartItem& it) {
  rs.Set("MainGrp", it.MainGrp);
  rs.Set("SubGrp", it.SubGrp);
  rs.Set("ItemCode", it.ItemCode);
  rs.Set("Odr", it.Odr);
  rs.Set("Id_No", it.Id_No);
  rs.Set("FinGrp", it.FinGrp);
  rs.Set("FinType", it.FinType);
  rs.Set("CATR", it.CATR);
  rs.Set("SBCATR", it.SBCATR);
  rs.Set("RKN", it.RKN);
  rs.Set("Name", it.Name);
  rs.Set("sName", it.sName);
  rs.Set("FName", it.FName);
}

// In each chart table by itself: when the row of `probe` is missing, add `rows`.
void AddWhereMissing(const std::string& probe, std::initializer_list<const char*> rows) {
  // The probe item supplies the four key values looked for in both tables.
  const ChartItem& p = UpgradeChartItem(probe);
  db::Connection cn;
  OpenWriteConnection(cn);
  for (const char* table : {"FDB", "FDBMIX"}) {
    db::Recordset rs;
    rs.Open(std::string("SELECT * FROM ") + table + " WHERE MainGrp = ? AND SubGrp = ? AND ItemCode = ? AND Id_No = ?",
            cn, db::adOpenDynamic, db::adLockOptimistic, {p.MainGrp, p.SubGrp, p.ItemCode, p.Id_No});
    // Only the probe decides. With probe 020116 present, 020117 and 020118 are not looked for, and
    // with it absent the whole list is added.
    if (rs.Eof()) {
      for (const char* id : rows) {
        rs.AddNew();
        AssignChartRow(rs, UpgradeChartItem(id));
        rs.Update();
      }
    }
    rs.Close();
  }
  cn.Close();
}

// A row is renamed only when both its item code and its old name match, so a name changed by hand
// is kept.
struct Rename {
  const char* itemCode;
  const char* oldName;
  const char* newName;
};
// CheckOldItemNames reads entry 1 as item 17, so keep that position when adding or reordering
// entries.
const Rename kRenames[] = {
    {"16", "เงินอุดหนุน นร.ยากจนพิเศษ (กสศ.)", "เงิน[อ]นร.ยากจนพิเศษ(อ)"},
    {"17", "เงินอาชีพอิสระระหว่างเรียน (สอร.)", "เงิน[อ]นร.ยากจนพิเศษ(ป)"},
    {"18", "โครงการสุขภาพ นร.", "เงิน[อ]นร.ยากจนพิเศษ(ม)"},
    {"19", "เงินบริหารกองทุน กยศ.", "เงิน[อ]ประกอบอาชีพฯ(สอร.)"},
};

struct ShortName {
  const char* idNo;
  const char* sName;
};
const ShortName kFreeEduShortNames[] = {
    {"020111", "เงินเรียนฟรี(น)"},
    {"020112", "เงินเรียนฟรี(อ)"},
    {"020113", "เงินเรียนฟรี(ค)"},
    {"020114", "เงินเรียนฟรี(ก)"},
};

// Work code of an old "SSDY2" row by its item's category and FTran; nullptr leaves it Null.
const char* OldRowWorkCode(const std::string& catr, const std::string& ftran) {
  struct Code {
    const char* catr;
    const char* received;
    const char* paid;
  };
  // The empty codes of PKN are real answers, unlike nullptr: the caller stores an empty text for
  // them and skips the row for nullptr.
  static const Code kCodes[] = {
      {"SSDY", "SSDR", "SSDJ"}, {"INCM", "INCMR", "INCMJ"}, {"PKN", "", ""},
      {"PUB", "PUBR", "PUBJ"},  {"TAX", "TAXR", "TAXJ"},
  };
  // For example, SSDY with "R" gives SSDR and with "J" gives SSDJ; another FTran, or a category
  // not listed, gives nullptr.
  for (const Code& c : kCodes) {
    if (catr != c.catr) continue;
    if (ftran == "R") return c.received;
    if (ftran == "J") return c.paid;
    return nullptr;
  }
  return nullptr;
}

}  // namespace

bool FdbIdExists(const std::string& idNo) { return IdExistsIn("FDB", idNo); }
bool FdbmixIdExists(const std::string& idNo) { return IdExistsIn("FDBMIX", idNo); }

void AddFdbItem020100() { AddWhereMissing("020100", {"020100"}); }
void AddFdbItems020116To020118() { AddWhereMissing("020116", {"020116", "020117", "020118"}); }
void AddFdbItem020119() { AddWhereMissing("020119", {"020119"}); }
void AddFdbItem020120() { AddWhereMissing("020120", {"020120"}); }
void AddFdbItem020121() { AddWhereMissing("020121", {"020121"}); }
void AddFdbItem020122() { AddWhereMissing("020122", {"020122"}); }

// Item 17 alone is tested and stands for the four renames, which RunChartUpgradeSteps runs only on
// "Y".
std::string CheckOldItemNames() {
  return RowExists("SELECT Id_No FROM FDB WHERE MainGrp = '02' AND SubGrp = '01' AND ItemCode = '17' AND Name = ?",
                   {kRenames[1].oldName})
             ? "Y"
             : "";
}

void RenameFdbItems16To19() {
  db::Connection cn;
  OpenWriteConnection(cn);
  for (const Rename& r : kRenames)
    cn.Execute("UPDATE FDB SET Name = ? WHERE Name = ? AND MainGrp = '02' AND SubGrp = '01' AND ItemCode = ?",
               {r.newName, r.oldName, r.itemCode});
  cn.Close();
}

// Here "N" is the answer that calls for work, whereas CheckOldItemNames says "Y" for it.
std::string CheckOldFreeEduShortName() {
  return RowExists("SELECT Id_No FROM FDB WHERE CATR = 'SSDY' AND SBCATR = 'FREE' AND sName = ?", {"เงินเรียนฟรี"}) ? "N"
                                                                                                                 : "";
}

void SetFreeEduShortNames() {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM FDB WHERE CATR = 'SSDY' AND SBCATR = 'FREE'", cn, db::adOpenDynamic, db::adLockOptimistic);
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string id = rs["Id_No"].Text();
    // A row whose Id_No is not in the list keeps its short name.
    for (const ShortName& s : kFreeEduShortNames)
      if (id == s.idNo) rs.Set("sName", s.sName);
    rs.Update();
  }
  rs.Close();
  cn.Close();
}

void AddJournalIndexes() {
  db::Connection cn;
  OpenWriteConnection(cn);
  AddMissingIndexes(cn);
  cn.Close();
}

void KeepPlannerStatistics() {
  db::Connection cn;
  OpenWriteConnection(cn);
  RefreshPlannerStatistics(cn);
  cn.Close();
}

void BringStateCashForwardInHand() {
  db::Connection cn;
  OpenWriteConnection(cn);
  // Handles three column pairs, SPAP/SIT, SPAP1/SIT1 and SPAP2/SIT2, each by itself. Once a SIT
  // column holds 'HND' its condition no longer matches, so a second run leaves it alone.
  for (const char* k : {"", "1", "2"}) {
    const std::string spap = std::string("SPAP") + k, sit = std::string("SIT") + k;
    cn.Execute("UPDATE VORN02 SET " + sit + " = 'HND' WHERE YM = 'Y' AND CATR = 'PUB' AND " + spap + " = 'CSH' AND " +
                   sit + " = 'CSH'",
               {});
  }
  cn.Close();
}

void EnterGuaranteeReturnsInTheirBook() {
  db::Connection cn;
  OpenWriteConnection(cn);
  // Blanks are taken out of Ref before the comparison, so "บค. 12" and "บ ค.12" both match. A
  // CodeJ that already has a value is kept; Null and empty count as missing.
  cn.Execute(
      "UPDATE VORN02 SET CodeJ = 'BK' WHERE WRKCode IN ('KN1', 'KN2') AND IFNULL(CodeJ, '') = '' AND "
      "REPLACE(Ref, ' ', '') LIKE ?",
      {std::string("บค.%")});
  cn.Close();
}

void CorrectItemName020101() {
  // The journal took its texts from the chart, and both are corrected together:
  // a chart without the old name leaves no journal row to read through.
  bool misspelt = false;
  for (const char* table : {"FDB", "FDBMIX"})
    misspelt =
        misspelt || RowExists(std::string("SELECT Id_No FROM ") + table + " WHERE Name = ? OR sName = ? OR FName = ?",
                              {kItem020101OldName, kItem020101OldName, kItem020101OldName});
  // Leaves before the write scope and connection are opened, so a chart without the old name costs
  // only the reads.
  if (!misspelt) return;
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  // Each column is matched separately: a row with the old text only in sName has only sName
  // changed.
  for (const char* table : {"FDB", "FDBMIX"})
    for (const char* col : {"Name", "sName", "FName"})
      cn.Execute(std::string("UPDATE ") + table + " SET " + col + " = ? WHERE " + col + " = ?",
                 {kItem020101Name, kItem020101OldName});
  cn.Execute("UPDATE VORN02 SET Item = ? WHERE Item = ?", {kItem020101Name, kItem020101OldName});
  cn.Close();
}

void MoveWithheldTaxToReceiptSide() {
  db::Connection cn;
  OpenWriteConnection(cn);
  // The two 'R' values belong to different columns: FTran selects the row and stays, CSHB_SD is
  // what changes to 'L'.
  cn.Execute("UPDATE VORN02 SET CSHB_SD = 'L' WHERE WRKCode = 'TAXR' AND FTran = 'R' AND CSHB_SD = 'R'");
  cn.Close();
}

void CountCashReturnsAsReceived() {
  db::Connection cn;
  OpenWriteConnection(cn);
  // With CSH 500 and AMTR Null or 0, AMTR becomes 500; an AMTR of 200 is left as it is.
  cn.Execute(
      "UPDATE VORN02 SET AMTR = CSH WHERE WRKCode = 'KNN' AND KNNBY = 'CSH' AND IFNULL(AMTR, 0) = 0 AND CSH > 0");
  cn.Close();
}

void RunChartUpgradeSteps() {
  db::WriteScope scope;
  AddJournalIndexes();
  KeepPlannerStatistics();
  BringStateCashForwardInHand();
  EnterGuaranteeReturnsInTheirBook();
  MoveWithheldTaxToReceiptSide();
  CountCashReturnsAsReceived();
  if (CheckOldFreeEduShortName() == "N") SetFreeEduShortNames();
  // 020122 is seeded last, so its presence in both tables marks the seeding as finished. Keep it
  // last, or a run cut short could pass for a complete one. Tables that already have an item are
  // passed over by the calls below.
  if (!FdbIdExists("020122") || !FdbmixIdExists("020122")) {
    AddFdbItem020119();
    AddFdbItem020120();
    AddFdbItem020121();
    AddFdbItems020116To020118();
    AddFdbItem020100();
    AddFdbItem020122();
  }
  if (CheckOldItemNames() == "Y") RenameFdbItems16To19();
  CorrectItemName020101();
}

// A file whose level is above kUpgradeLevel counts as up to date.
bool FileNeedsUpgrade() { return FileUpgradeLevel() < kUpgradeLevel; }

void BringFileUpToDate() {
  if (FileNeedsUpgrade()) {
    // Spans the steps and the level together; the level is written after them, so a step that
    // throws leaves it unrecorded and the next start tries again.
    db::WriteScope scope;
    RunChartUpgradeSteps();
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute("PRAGMA user_version = " + std::to_string(kUpgradeLevel));
    cn.Close();
    return;
  }
  // Both read only where there is nothing to do.
  AddJournalIndexes();
  KeepPlannerStatistics();
}

std::string HasOldSubsidyRows() {
  return RowExists("SELECT 1 FROM VORN02 WHERE FYear = ? AND CATR = 'SSDY2'", {mdMain::CurVornYear}) ? "Y" : "";
}

void FillOldRowWorkCodes() {
  // Checked before a write connection is opened, so read-only books are left without an error.
  if (WritesToTheBooksRefused()) return;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open(
      "SELECT * FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.CATR = 'SSDY2'"
      " AND VORN02.WRKCode IS NULL",
      cn, db::adOpenDynamic, db::adLockOptimistic, {mdMain::CurVornYear});
  for (; !rs.Eof(); rs.MoveNext()) {
    // The journal row's own CATR is "SSDY2" for the whole selection, so the category that picks
    // the code comes from the chart item named by FID.
    const std::string catr = LookupFdbByIdNo(rs["FID"].Text(), "CATR");
    // Rows without a code are not updated; their WRKCode stays Null and they are selected again on
    // the next run.
    if (const char* code = OldRowWorkCode(catr, rs["FTran"].Text())) {
      rs.Set("WRKCode", std::string(code));
      rs.Update();
    }
  }
  rs.Close();
  cn.Close();
}
