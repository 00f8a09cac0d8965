#pragma once
// What the timing programs share: a new school's file, the clock, and the
// month's real limit (its grid columns read through its index with plain
// SQLite). The busy years in the file are written by written_year.h and kept by
// year_file.h.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <ctime>
#include <unistd.h>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/journal_grid.h"
#include "platform/db/connection.h"

namespace bench {

constexpr int kRowsPerYear = 30000;

inline double Ms(const std::function<void()>& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Best of `n` runs, so a cold cache or a busy machine does not decide.
inline double BestMs(int n, const std::function<void()>& f) {
  double best = 1e18;
  for (int i = 0; i < n; ++i) best = std::min(best, Ms(f));
  return best;
}

// The processor time the process spent in f: what the work costs on a machine
// busy with other programs, where the clock on the wall also counts their turns.
inline double CpuMs(const std::function<void()>& f) {
  timespec a{}, b{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
  f();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
  return (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6;
}
inline double BestCpuMs(int n, const std::function<void()>& f) {
  double best = 1e18;
  for (int i = 0; i < n; ++i) best = std::min(best, CpuMs(f));
  return best;
}

// The school's bank accounts; the rows that move a bank's money use them in turns.
inline const char* const kAccounts[] = {"020-1-11111-1", "020-1-22222-2", "020-3-33333-3", "020-3-44444-4"};

// A fresh file at `dir`/myVorn.mdb with the school's record and its bank accounts,
// fiscal year `lastYear` current; nothing of the journal yet.
inline void NewFile(const std::filesystem::path& dir, const std::string& lastYear) {
  std::filesystem::remove_all(dir);
  mdMain::ResetSharedState();
  mdMain::ConnPrefix = mdMain::kConnPrefixText;
  mdMain::DbPath = (dir / "myVorn.mdb").string();
  EnsureDatabase();
  mdMain::CurVornYear = lastYear;
  mdMain::SchoolLevel = "P";
  db::Connection cn;
  OpenWriteConnection(cn);
  cn.Execute(
      "INSERT INTO UsrDat (SchoolName, Addr_Amphr, Addr_Chw, EdZone, LevService, VornYear, UNAP) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      {ScrambleText("โรงเรียนทดสอบ"), ScrambleText("เมือง"), ScrambleText("ขอนแก่น"), "ขอนแก่น เขต 1", "P", lastYear, ""});
  int n = 0;
  for (const char* acc : kAccounts)
    cn.Execute("INSERT INTO BookBank (BB_No, Bank, AType, Acc, BB_Id, BB_Nm, BAL) VALUES (?, ?, ?, ?, ?, ?, 0)",
               {++n, n % 2 ? "ธนาคารออมสิน" : "ธนาคารกรุงไทย", n <= 2 ? "ออมทรัพย์" : "กระแสรายวัน",
                std::string("บัญชีที่ ") + std::to_string(n), acc, std::string("เงินอุดหนุน บัญชี ") + std::to_string(n)});
  cn.Close();
}

// The least, middle and most of a piece of work's times.
struct Spread {
  double min, median, max;
};
inline Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// The times (ms) of `n` runs of each piece of work, taken in turns, so that a busy
// machine slows each alike; one untimed run of each first, so that none pays the
// cold cache.
inline std::vector<std::vector<double>> InTurns(int n, const std::vector<std::function<void()>>& work) {
  for (const auto& w : work) w();
  std::vector<std::vector<double>> ms(work.size());
  for (int i = 0; i < n; ++i)
    for (size_t k = 0; k < work.size(); ++k) ms[k].push_back(Ms(work[k]));
  return ms;
}

// "min / median / max" of a piece's times, in ms.
inline std::string SpreadText(const Spread& s) {
  char out[64];
  std::snprintf(out, sizeof out, "%8.2f %8.2f %8.2f", s.min, s.median, s.max);
  return out;
}

struct Times {
  double wall, cpu;  // ms, best of the runs
};

// The best times of several pieces of work run in turns: a machine whose speed
// changes with what else runs on it then slows each of them alike, and their
// ratios hold.
inline std::vector<Times> BestInTurns(int n, const std::vector<std::function<void()>>& work) {
  std::vector<Times> best(work.size(), Times{1e18, 1e18});
  for (int i = 0; i < n; ++i)
    for (size_t k = 0; k < work.size(); ++k) {
      double cpu = 0;
      const double wall = Ms([&] { cpu = CpuMs(work[k]); });
      best[k].wall = std::min(best[k].wall, wall);
      best[k].cpu = std::min(best[k].cpu, cpu);
    }
  return best;
}

// The program's Thai collation for plain handles: the file's indexes of names
// name it, and the limits sort no name.
inline int ThaiBytes(void*, int a, const void* pa, int b, const void* pb) {
  const int c = std::memcmp(pa, pb, static_cast<size_t>(std::min(a, b)));
  return c ? c : a - b;
}

// Statements run with plain SQLite on the program's file, every column of every
// row read as text: the real limit of a screen that shows what they read.
class PlainRead {
 public:
  PlainRead() {
    db::Connection::ReleaseIdle();
    Open(mdMain::DbPath);
  }
  explicit PlainRead(const std::string& path) { Open(path); }
  ~PlainRead() { sqlite3_close(dbh_); }
  PlainRead(const PlainRead&) = delete;
  PlainRead& operator=(const PlainRead&) = delete;

  // Binds `text` values to "?" in order, then the numbers after them; answers the
  // bytes read.
  size_t Run(const std::string& sql, const std::vector<std::string>& text, const std::vector<int64_t>& nums = {}) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(dbh_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "%s\n  %s\n", sqlite3_errmsg(dbh_), sql.c_str());
      std::exit(1);
    }
    int k = 0;
    for (const std::string& t : text) sqlite3_bind_text(st, ++k, t.c_str(), -1, SQLITE_TRANSIENT);
    for (int64_t n : nums) sqlite3_bind_int64(st, ++k, n);
    size_t bytes = 0, rows = 0;
    for (; sqlite3_step(st) == SQLITE_ROW; ++rows)
      for (int c = 0, n = sqlite3_column_count(st); c < n; ++c)
        if (sqlite3_column_text(st, c)) bytes += static_cast<size_t>(sqlite3_column_bytes(st, c)) + 1;
    sqlite3_finalize(st);
    if (rows == 0) std::fprintf(stderr, "no row read: %s\n", sql.c_str());
    return bytes;
  }

 private:
  void Open(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &dbh_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_create_collation(dbh_, "THAI", SQLITE_UTF8, nullptr, ThaiBytes);
  }
  sqlite3* dbh_ = nullptr;
};

// The real limit of a month: the grid's columns of its rows, in the grid's order,
// read as text through the month's index with plain SQLite.
class MonthScan {
 public:
  explicit MonthScan(std::string month) : month_(std::move(month)) {
    sqlite3_open_v2(mdMain::DbPath.c_str(), &dbh_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  }
  ~MonthScan() { sqlite3_close(dbh_); }
  MonthScan(const MonthScan&) = delete;
  MonthScan& operator=(const MonthScan&) = delete;

  void Run() {
    sqlite3_stmt* st = nullptr;
    std::string sql = journal::JournalMonthQuery();
    const std::string from = " FROM VORN02 ";
    sql.replace(sql.find(from), from.size(), " FROM VORN02 INDEXED BY VORN02_Year_Month_Date ");
    if (sqlite3_prepare_v2(dbh_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) std::puts(sqlite3_errmsg(dbh_));
    sqlite3_bind_text(st, 1, mdMain::CurVornYear.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, month_.c_str(), -1, SQLITE_TRANSIENT);
    size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0, n = sqlite3_column_count(st); c < n; ++c)
        if (sqlite3_column_text(st, c)) bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
    sqlite3_finalize(st);
    if (bytes == 0) std::puts("(empty month)");
  }

 private:
  std::string month_;
  sqlite3* dbh_ = nullptr;
};

// Peak resident memory of this process so far, in kB.
inline long PeakKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace bench
