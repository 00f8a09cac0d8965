#pragma once
// The database file: its tables, and the creation of a new file with the chart.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace db {
class Connection;
}

struct ColumnDef {
  const char* name;
  const char* type;  // SQLite declaration: "TEXT", "TEXT COLLATE THAI", "INTEGER", "CURRENCY"
};
struct TableDef {
  const char* name;
  std::vector<ColumnDef> columns;
  bool defaults;  // columns a writer leaves out read as "" or 0 (else Null)
};

// Every table of a new file, in creation order.
const std::vector<TableDef>& DatabaseTables();

// The first table ("VORN02") or column ("VORN02.Amt") of DatabaseTables that a
// file's tables lack, or "" when it holds them all. The upgrade steps add chart
// rows only, so a file without one of these cannot be used.
std::string MissingTableOrColumn(const std::map<std::string, std::set<std::string>>& columns);

// The upgrade steps a file has had (upgrade.h), kept in the file as its
// user_version; a new file is made with every one of them. Raise it with each
// new step, so that every file gets the step once.
inline constexpr int kUpgradeLevel = 1;
// The level the file at mdMain::DbPath has had, read without writing.
int FileUpgradeLevel();

// Why the file at path cannot be written: "file" (the file itself is
// read-only: its mode, its owner or its medium), "folder" (the folder cannot
// take the journal a write needs beside the file), or "" when it can.
std::string WhyNotWritable(const std::string& path);

// Opens the books at mdMain::DbPath for reading only: from now on every write
// to the file is refused before it is tried (db::kErrWritesRefused).
void RefuseWritesToTheBooks();
// True once RefuseWritesToTheBooks was called for the file at mdMain::DbPath.
bool WritesToTheBooksRefused();

// Creates the folder and the file at path with every table, index and chart row when
// the file is missing or holds no table yet; leaves any other file untouched.
// All of it lands in one transaction, so a creation cut short leaves an empty file
// that the next call completes. Returns true when it created the tables.
bool EnsureDatabase(const std::string& path);
// The same at mdMain::DbPath.
bool EnsureDatabase();

// The data-access idiom's two connection forms, on ConnPrefix + DbPath with a time-out
// of 20 seconds: read (mode read, client cursor) and write (read-write, server cursor).
void OpenReadConnection(db::Connection& cn);
void OpenWriteConnection(db::Connection& cn);

// Creates on an open write connection each index of the program's tables that the
// file lacks (an older file may have none); drops one the program no longer uses.
void AddMissingIndexes(db::Connection& cn);

// The query planner chooses among the journal's indexes by the statistics the
// file keeps of them; without any it takes the date index for every date range.
// Takes them anew (ANALYZE) on an open write connection when the file has none,
// an index lacks its own, or the journal has grown or shrunk by half since they
// were taken. True when it took them.
bool RefreshPlannerStatistics(db::Connection& cn);

// Adds the chart rows of a new file to FDB and FDBMIX on an open write connection.
void SeedChart(db::Connection& cn);
