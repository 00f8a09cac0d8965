// Times a day click of both daily cash balance reports on a busy fiscal year
// (30,000 rows): the 2515 layout (its classification of the year included) and
// the 2544 layout, against the plain grouped sums of CSH, CHQ, BNK, FZN and DBT
// up to the day with plain SQLite.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_file.h"
#include "platform/forms/headless.h"
#include "reports/frmRP_Daily.h"
#include "reports/frmRP_Daily_2515.h"

namespace {

double PlainSumsMs(int64_t day) {
  db::Connection::ReleaseIdle();
  sqlite3* dbh = nullptr;
  sqlite3_open_v2(mdMain::DbPath.c_str(), &dbh, SQLITE_OPEN_READONLY, nullptr);
  const double ms = bench::BestMs(5, [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(dbh,
                       "SELECT FID, Sum(CSH), Sum(CHQ), Sum(BNK), Sum(FZN), Sum(DBT) FROM VORN02"
                       " WHERE FYear = ? AND D8601 <= ? GROUP BY FID",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, mdMain::CurVornYear.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, day);
    while (sqlite3_step(st) == SQLITE_ROW) {}
    sqlite3_finalize(st);
  });
  sqlite3_close(dbh);
  return ms;
}

template <class F>
double DayClickMs(F& f, int day) {
  f.Show();
  f.lblOfMnth[11].Click();  // September: the whole year up to the day
  int cell = -1;
  for (int j = 0; j < 35; ++j)
    if (f.cal.Grid().Day(j).Caption.get() == std::to_string(day)) cell = j;
  return bench::BestMs(3, [&] {
    f.cal.Grid().Day(cell).Click();
    f.imgBtnSelectDay.Click();
  });
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / "mt_bench_daily_report";
  bench::NewFile(dir, "2564");
  bench::FillYear(2564);
  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });
  const int64_t day = 20210930;
  const double plain = PlainSumsMs(day);
  const double r2515 = DayClickMs(frmRP_Daily_2515(), 30);
  const double r2544 = DayClickMs(frmRP_Daily(), 30);
  std::printf("daily report on %d journal rows, day 30 Sep\n", bench::kRowsPerYear);
  std::printf("  plain grouped sums:          %8.2f ms\n", plain);
  std::printf("  2515 day click (classified): %8.2f ms  (%.1f x)\n", r2515, r2515 / plain);
  std::printf("  2544 day click:              %8.2f ms  (%.1f x)\n", r2544, r2544 / plain);
  std::filesystem::remove_all(dir);
  return 0;
}
