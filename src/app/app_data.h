#pragma once
// What the shell's screens read and write: the school's record (UsrDat, one row),
// the receipt book of a fiscal year (BILL) and whether a year has journal rows.
// Every call opens its own connection.
#include <array>
#include <optional>
#include <string>

namespace app {

// The people of the school's record in the order the school-data screen lists
// them: the education-area office, the director, the finance officer, the lunch
// officer and the three keepers of the cash.
inline constexpr int kPeopleCount = 7;
// Each as stored, the office trimmed and the names unscrambled; nullopt where the
// column is Null or there is no record.
using StoredPeople = std::array<std::optional<std::string>, kPeopleCount>;
StoredPeople ReadSchoolPeople();
// Writes the seven texts (the names scrambled), adding the record when there is none.
void SaveSchoolPeople(const std::array<std::string, kPeopleCount>& texts);

// What the first run asks for, as it is to be stored (names not yet scrambled).
struct FirstRecord {
  std::string schoolName, amphr, chw, edZone, level, vornYear;
};
// Writes it into the record (added when there is none) in one write scope.
void SaveFirstRecord(const FirstRecord& r);

// Sets the current fiscal year and, when lot is not empty, the year's receipt-book
// number, together in one write scope.
void SaveFiscalYear(const std::string& vornYear, const std::string& lot);

// The record's password column as stored ("" when none or no record).
std::string StoredPassword();
// Stores text in the password column of the record; false (nothing written) when
// there is no record.
bool StorePassword(const std::string& text);

// Does the fiscal year have a journal row (VORN02)?
bool YearHasJournalRows(const std::string& vornYear);

}  // namespace app
