#pragma once
// What the timing programs share: a database file holding busy fiscal years of
// journal rows, the clock, and the month's real limit (its grid columns read
// through its index with plain SQLite).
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

struct Kind {
  const char *FTran, *SPAP, *SIT, *Status, *WRKCode, *FID, *MainGrp, *CATR, *Rem, *CHQ_No;
  const char *CodeJ, *SBCATR;
  // Signs of the money columns the row moves: cash, cheque, bank, debt, frozen.
  int csh, chq, bnk, dbt, fzn;
  bool account;  // carries a bank account
};
// Every kind of work a school's year holds, in turns: receipts and payments of the
// subsidies, remittances held, tax withheld, cheques received and deposited, bank
// income, advances, guarantee money, withdrawals.
inline const Kind kKinds[] = {
    {"R", "CSH", "HND", "HND", "SSDR", "020101", "02", "SSDY", "", "", "BR", "", 1, 0, 0, 0, 0, false},
    {"J", "CSH", "", "-", "SSDJ", "020101", "02", "SSDY", "", "", "BJ", "", -1, 0, 0, 0, 0, false},
    {"R", "CSH", "HND", "ROR", "PUBR", "030101", "03", "PUB", "รอนำส่ง", "", "BR", "", 1, 0, 0, 0, 0, false},
    {"R", "CSH", "HND", "ROR", "TAXR", "020701", "02", "TAX", "", "", "BR", "", 1, 0, 0, 0, 0, false},
    {"R", "CHQ", "CHQ", "ROR", "RCHQ", "020101", "02", "SSDY", "เช็ค", "445566", "BR", "", 0, 1, 0, 0, 0, false},
    {"D", "CHQ", "BNK", "ROR", "SVCHQ", "020101", "02", "SSDY", "", "", "", "", 0, -1, 1, 0, 0, true},
    {"R", "BNK", "BNK", "", "INCMR", "020301", "02", "INCM", "บ/ช ธนาคารออมสิน 0201", "", "BK", "", 0, 0, 1, 0, 0, true},
    {"Y", "CSH", "DBT", "ROR", "YMM", "020101", "02", "SSDY", "ครูสมชาย", "", "", "", -1, 0, 0, 1, 0, false},
    {"F", "CSH", "FZN", "ROR", "FK1", "040101", "04", "PKN", "", "", "", "PKN1", 0, 0, 0, 0, 1, false},
    {"W", "CSH", "HND", "ROR", "WDW", "020101", "02", "SSDY", "", "", "", "", 1, 0, -1, 0, 0, true},
};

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

// kRowsPerYear journal rows of fiscal year `fyear` (Buddhist era), spread over its
// twelve months; Id_No from 1. Each cash receipt is its own money group, and the
// payment after it draws on that group. With them, a hundred state-revenue rows a
// month.
inline void FillYear(int fyear) {
  static const int daysIn[12] = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
  static const int monthNo[12] = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  db::Connection::ReleaseIdle();
  sqlite3* dbh = nullptr;
  sqlite3_open_v2(mdMain::DbPath.c_str(), &dbh, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(dbh, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(
      dbh,
      "INSERT INTO VORN02 (FYear, Id_No, D8601, Mnth, TrnDate, Ref, Item, Amt, FTran, SPAP, SIT,"
      " Status, WRKCode, FID, MainGrp, SubGrp, ItemCode, CATR, Rem, CHQ_No, WG, LinkID, CBQID,"
      " CSH, CHQ, BNK, DBT, FZN, HNDBal, CSHT, STEP, CodeJ, SBCATR, BB_Id, BB_Nm, PKT, JBLev, YM,"
      " Odr, AMTR, AMTJ) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
      -1, &st, nullptr);
  const std::string fy = std::to_string(fyear);
  for (int i = 0; i < kRowsPerYear; ++i) {
    const int m = i * 12 / kRowsPerYear;
    const int year = (monthNo[m] >= 10 ? fyear - 1 : fyear) - 543;
    const int day = 1 + (i % daysIn[m]);
    char mm[3];
    std::snprintf(mm, sizeof mm, "%02d", monthNo[m]);
    const int kind = i % static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
    const Kind& k = kKinds[kind];
    const int64_t amt = (10000 + (i % 997) * 125) * 100;  // ten-thousandths
    const int64_t paid = 1000000;                         // a payment takes 100 baht
    const bool inHand = std::strcmp(k.SPAP, "CSH") == 0 && std::strcmp(k.SIT, "HND") == 0;
    const std::string trn = std::to_string(day) + " " + mm, ref = "บร.1/" + std::to_string(i + 1),
                      item = "รายการที่ " + std::to_string(i + 1);
    // The subsidies spread over the chart's items, a receipt and its payment alike.
    std::string fid = k.FID;
    if (kind <= 1) {
      char code[3];
      std::snprintf(code, sizeof code, "%02d", (i / 10) % 22 + 1);
      fid = "0201" + std::string(code);
    }
    const std::string sub = fid.substr(2, 2), code = fid.substr(4, 2);
    const char* account = k.account ? kAccounts[(i / 10) % 4] : "";
    const int64_t money = k.csh < 0 && kind == 1 ? paid : amt;
    int c = 0;
    auto text = [&](const std::string& s) { sqlite3_bind_text(st, ++c, s.c_str(), -1, SQLITE_TRANSIENT); };
    auto num = [&](int64_t v) { sqlite3_bind_int64(st, ++c, v); };
    auto cur = [&](int sign) {
      if (sign) num(sign * money);
      else sqlite3_bind_null(st, ++c);
    };
    text(fy);
    num(i + 1);
    num(int64_t{year} * 10000 + monthNo[m] * 100 + day);
    text(mm);
    text(trn);
    text(ref);
    text(item);
    num(money);
    for (const char* t : {k.FTran, k.SPAP, k.SIT, k.Status, k.WRKCode}) text(t);
    text(fid);
    text(k.MainGrp);
    text(sub);
    text(code);
    text(k.CATR);
    text(k.Rem);
    text(k.CHQ_No);
    num(kind == 1 ? i : i + 1);  // a payment draws on the receipt before it
    num(i + 1);
    if (kind == 1) num(i);  // the receipt it carries on
    else sqlite3_bind_null(st, ++c);
    for (int sign : {k.csh, k.chq, k.bnk, k.dbt, k.fzn}) cur(sign);
    if (inHand) num(amt);
    else if (kind == 1) num(-paid);
    else sqlite3_bind_null(st, ++c);
    text(inHand ? "Y" : "");
    text("1");
    text(k.CodeJ);
    text(k.SBCATR);
    text(account);
    text(k.account ? std::string("เงินอุดหนุน บัญชี ") + account : std::string());
    text(kind == 8 ? "Y" : "");
    text(kind == 8 ? "F" : "");
    text(i < 20 ? "Y" : "N");
    num(i + 1);
    const bool receipt = std::strcmp(k.FTran, "R") == 0, payment = std::strcmp(k.FTran, "J") == 0;
    if (receipt) num(money);
    else sqlite3_bind_null(st, ++c);
    if (payment) num(money);
    else sqlite3_bind_null(st, ++c);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_prepare_v2(dbh,
                     "INSERT INTO VORN01 (FYear, Id_No, TrnType, RevType, D8601, Mnth, TrnDate, CATR, Ref, Item, Amt)"
                     " VALUES (?,?,?,'1',?,?,?,'STR',?,?,?)",
                     -1, &st, nullptr);
  for (int i = 0; i < 1200; ++i) {
    const int m = i / 100;
    const int year = (monthNo[m] >= 10 ? fyear - 1 : fyear) - 543;
    const int day = 1 + (i % daysIn[m]);
    char mm[3];
    std::snprintf(mm, sizeof mm, "%02d", monthNo[m]);
    sqlite3_bind_text(st, 1, fy.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, i + 1);
    sqlite3_bind_text(st, 3, i % 2 ? "2" : "1", -1, SQLITE_STATIC);
    sqlite3_bind_int64(st, 4, int64_t{year} * 10000 + monthNo[m] * 100 + day);
    sqlite3_bind_text(st, 5, mm, -1, SQLITE_TRANSIENT);
    const std::string trn = std::to_string(day) + " " + mm, ref = "สร.1/" + std::to_string(i + 1),
                      item = "รายได้แผ่นดิน " + std::to_string(i + 1);
    sqlite3_bind_text(st, 6, trn.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 7, ref.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 8, item.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 9, (500 + i) * 10000);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(dbh, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(dbh);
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
