// Times one audit day on each self-audit screen over a busy fiscal year (30,000
// rows, the last day of the year so that every row counts) against the plain
// grouped sums the run needs: each fund's money columns up to the day, read in one
// grouped statement with plain SQLite.
#include <cstdio>
#include <filesystem>
#include <string>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "bench_file.h"
#include "platform/forms/headless.h"

namespace {

constexpr int64_t kLastDay = 20210930;

double GroupedSumsMs() {
  sqlite3* dbh = nullptr;
  sqlite3_open_v2(mdMain::DbPath.c_str(), &dbh, SQLITE_OPEN_READONLY, nullptr);
  const double ms = bench::BestMs(7, [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(dbh,
                       "SELECT FID, Sum(CSH), Sum(CHQ), Sum(BNK), Sum(FZN), Sum(DBT) FROM VORN02 "
                       "WHERE FYear = ? AND D8601 <= ? GROUP BY FID",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, mdMain::CurVornYear.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, kLastDay);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) ++rows;
    sqlite3_finalize(st);
    if (rows == 0) std::puts("(no funds)");
  });
  sqlite3_close(dbh);
  return ms;
}

template <class F>
double DayMs(F& f) {
  f.Show();
  f.cal.MonthLabelClick(11);  // September
  int cell = -1;
  for (int c = 0; c < 35; ++c)
    if (f.cal.Grid().Day(c).Tag.get() == "30") cell = c;
  return bench::BestMs(5, [&] {
    f.imgBtnSelectDay.Visible = true;
    f.imgBtnSelectDay.Click();
    f.cal.Grid().Day(cell).Click();
  });
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / "morvantide_bench_audit";
  bench::NewFile(dir, "2564");
  bench::FillYear(2564);
  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });

  const double limit = GroupedSumsMs();
  mdMain::SchoolLevel = "P";
  const double primary = DayMs(frmAudit03());
  mdMain::SchoolLevel = "M";
  const double secondary = DayMs(frmAudit04());
  std::printf("self-audit on %d journal rows, day %lld\n", bench::kRowsPerYear, static_cast<long long>(kLastDay));
  std::printf("  plain grouped sums:             %8.2f ms\n", limit);
  std::printf("  primary screen, one day:        %8.2f ms  (%.1f x)\n", primary, primary / limit);
  std::printf("  secondary screen, one day:      %8.2f ms  (%.1f x)\n", secondary, secondary / limit);
  forms::Runtime::Get().Reset();
  db::Connection::ReleaseIdle();
  std::filesystem::remove_all(dir);
  return 0;
}
