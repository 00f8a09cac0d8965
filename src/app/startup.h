#pragma once
// The program's entry: where the database file lies, bringing it up to date, the
// school's record in the shared state, then the first screen.
#include <cstdint>
#include <string>

// Runs once before the event loop. Creates a missing database file, brings the
// file up to date, loads the school's record and shows the main menu; with no
// school record yet it shows the first-run screen instead. A file that cannot be
// written opens for reading only (told once), unless it needs a write first.
void StartUp();

// Takes the lock that keeps a second program off the same data file (a file
// beside it, ProgramLockPath). False while another running program holds it.
bool TakeProgramLock();
std::string ProgramLockPath();
inline constexpr const char* kAlreadyOpenMessage =
    "โปรแกรมเปิดใช้งานข้อมูลชุดนี้อยู่แล้ว"
    "\r\n"
    "โปรดใช้หน้าต่างโปรแกรมที่เปิดอยู่ หรือปิดโปรแกรมนั้นก่อนแล้วจึงเปิดใหม่";

// Told once at start when the books can be read but not written; `why` is
// WhyNotWritable's answer ("file" or "folder").
std::string ReadOnlyBooksMessage(const std::string& why);
// Told before the program ends when a file that cannot be written needs a write
// before it can be used: an upgrade, or the school's record still missing.
std::string ReadOnlyCannotOpenMessage(const std::string& why, bool schoolMissing);

// Writes each installation setting that the settings file does not hold yet
// with its default, so that the file shows what can be changed.
void WriteInstallSettingDefaults();

// Copies the UsrDat row into the shared state as start-up does. Returns false (and
// changes nothing) when the table has no row.
bool LoadSchoolRecord();

// True when the school's record still has to be written: no UsrDat row, or a row
// without a school name.
bool SchoolRecordMissing();

// The district as the main menu shows it: a leading "ก." or "กิ่ง" is cut and the
// rest trimmed; any other text is kept as it is.
std::string DistrictWithoutPrefix(const std::string& district);

// 1 October that opens a Buddhist-era fiscal year, as yyyymmdd: "2564" -> 20201001.
int64_t YearStartOf(const std::string& vornYear);

// The Buddhist-era fiscal year a day belongs to: it opens on 1 October, so
// December 2026 (2569) is in fiscal year 2570.
std::string FiscalYearOfDate(int gregorianYear, int month);
// The fiscal year of today's date, offered where no year is set yet.
std::string CurrentFiscalYear();

// A fiscal year is stored and compared as four digits; "25.6" or "256" would
// file the year's rows under a year no screen can find again.
bool IsFourDigitYear(const std::string& text);

// A Buddhist-era fiscal year the calendars can show: 2500 to 2700. Year 0000
// leaves the calendar empty and 2400 would file dates of the 1850s.
bool IsFiscalYearInRange(const std::string& text);
inline constexpr int kFirstFiscalYear = 2500;
inline constexpr int kLastFiscalYear = 2700;

// Lets the drive, folder and file lists of the screens read the drive map.
void InstallDriveListView();
