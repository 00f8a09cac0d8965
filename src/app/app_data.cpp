/*
 * Reads and writes the single school record, the yearly receipt-book row and the stored password
 * through recordsets, each closed before its connection. The saving functions share one opener
 * that adds the record when none exists, except the password one, which only changes a record
 * already there. Name texts pass through ScrambleText on the way in and UnscrambleText on the way
 * out, so both sides must treat the same columns alike.
 */
#include "app/app_data.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace app {

namespace {

// Index 0 is stored as plain text and the rest scrambled, by position, so EdZone must stay first.
const char* const kPeopleColumns[kPeopleCount] = {"EdZone", "AdmNm",  "VornOfficer", "FoodOfficer",
                                                  "Commt1", "Commt2", "Commt3"};

constexpr const char* kRecordQuery = "SELECT * FROM UsrDat";
constexpr const char* kBillQuery = "SELECT * FROM BILL WHERE BILL.FYear = ?";

// The record, open for writing; a fresh row added when the table has none.
void OpenRecordToWrite(db::Connection& cn, db::Recordset& rs) {
  rs.Open(kRecordQuery, cn, db::adOpenDynamic, db::adLockOptimistic);
  if (rs.Bof() && rs.Eof()) rs.AddNew();
}

}  // namespace

StoredPeople ReadSchoolPeople() {
  StoredPeople people;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(kRecordQuery, cn);
  if (!rs.Eof()) {
    for (int i = 0; i < kPeopleCount; ++i) {
      const db::Value& v = rs[kPeopleColumns[i]];
      // A Null column stays nullopt, so a caller can tell it from an empty text.
      if (v.IsNull()) continue;
      people[i] = i == 0 ? Trim(v.Text()) : UnscrambleText(v.Text());
    }
  }
  rs.Close();
  cn.Close();
  return people;
}

void SaveSchoolPeople(const std::array<std::string, kPeopleCount>& texts) {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  OpenRecordToWrite(cn, rs);
  rs.Set(kPeopleColumns[0], texts[0]);
  for (int i = 1; i < kPeopleCount; ++i) rs.Set(kPeopleColumns[i], ScrambleText(texts[i]));
  rs.Update();
  rs.Close();
  cn.Close();
}

void SaveFirstRecord(const FirstRecord& r) {
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  OpenRecordToWrite(cn, rs);
  rs.Set("SchoolName", ScrambleText(r.schoolName));
  rs.Set("Addr_Amphr", ScrambleText(r.amphr));
  rs.Set("Addr_Chw", ScrambleText(r.chw));
  // Plain here too, because ReadSchoolPeople reads this column without unscrambling it.
  rs.Set("EdZone", r.edZone);
  rs.Set("LevService", r.level);
  rs.Set("VornYear", r.vornYear);
  rs.Update();
  rs.Close();
  cn.Close();
}

void SaveFiscalYear(const std::string& vornYear, const std::string& lot) {
  db::WriteScope scope;  // the year and its book number land together
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  OpenRecordToWrite(cn, rs);
  rs.Set("VornYear", vornYear);
  rs.Update();
  rs.Close();
  // An empty lot leaves the book row as it is, and only the year changes.
  if (!lot.empty()) {
    db::Recordset bill;
    bill.Open(kBillQuery, cn, db::adOpenDynamic, db::adLockOptimistic, {vornYear});
    // A year with no book row gets one; for a year that has one, its LOT is replaced.
    if (bill.Eof()) bill.AddNew();
    bill.Set("FYear", vornYear);
    bill.Set("LOT", lot);
    bill.Update();
    bill.Close();
  }
  cn.Close();
}

std::string StoredPassword() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(kRecordQuery, cn);
  std::string stored = rs.Eof() ? "" : rs["UNAP"].Text();
  rs.Close();
  cn.Close();
  return stored;
}

bool StorePassword(const std::string& text) {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open(kRecordQuery, cn, db::adOpenDynamic, db::adLockOptimistic);
  const bool found = !rs.Eof();
  if (found) {
    rs.Set("UNAP", text);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}

bool YearHasJournalRows(const std::string& vornYear) {
  return RowExists("SELECT Id_No FROM VORN02 WHERE VORN02.FYear = ?", {vornYear});
}

}  // namespace app
