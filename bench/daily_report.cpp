// Times a day click of both daily cash balance reports on a busy fiscal year
// (30,000 journal rows written by the program's own writers), on the year's last
// day so that every row counts: the 2515 layout (its classification of the year
// included) and the 2544 layout, each against its real limit, plain SQLite
// reading the sums the report shows. A click and its limit are taken in turns;
// the table gives min / median / max of each and the ratio of the medians.
//
//   daily_report [runs]   runs of each (default 7)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_file.h"
#include "platform/forms/headless.h"
#include "reports/frmRP_Daily.h"
#include "reports/frmRP_Daily_2515.h"
#include "year_file.h"

namespace {

constexpr int64_t kLastDay = 20210930;

// The day's cell of September, the screen shown.
template <class F>
std::function<void()> DayClick(F& f) {
  f.Show();
  f.lblOfMnth[11].Click();
  int cell = -1;
  for (int j = 0; j < 35; ++j)
    if (f.cal.Grid().Day(j).Caption.get() == "30") cell = j;
  if (cell < 0) {
    std::fprintf(stderr, "day 30 not laid out\n");
    std::exit(1);
  }
  return [&f, cell] {
    f.cal.Grid().Day(cell).Click();
    f.imgBtnSelectDay.Click();
  };
}

void Row(const char* name, const std::vector<double>& screen, const std::vector<double>& limit) {
  const bench::Spread a = bench::SpreadOf(screen), b = bench::SpreadOf(limit);
  std::printf("%-28s %s  %s  %8.2f\n", name, bench::SpreadText(a).c_str(), bench::SpreadText(b).c_str(),
              a.median / b.median);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
  const auto dir = std::filesystem::temp_directory_path() / ("mt_bench_daily_report_" + std::to_string(::getpid()));
  bench::OpenYearFile(dir, 1);
  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });
  const std::string fy = mdMain::CurVornYear;
  bench::PlainRead plain;

  // The 2515 layout: each fund's cash in hand, cheques, advances, guarantee money
  // and share of the subsidy account; each account's balance.
  const auto limit2515 = [&] {
    plain.Run(
        "SELECT FID, Sum(CASE WHEN SPAP IN ('CSH', 'DAC') THEN CSH END), Sum(CHQ), Sum(DBT),"
        " Sum(CASE WHEN PKT = 'Y' THEN FZN END), Sum(CASE WHEN BB_Id = ?2 AND CATR = 'SSDY' THEN BNK END)"
        " FROM VORN02 WHERE FYear = ?1 AND D8601 <= ?3 GROUP BY FID",
        {fy, bench::kAccounts[0]}, {kLastDay});
    plain.Run("SELECT BB_Id, Sum(BNK) FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND BNK <> 0 GROUP BY BB_Id", {fy},
              {kLastDay});
  };
  // The 2544 layout: each fund's money columns.
  const auto limit2544 = [&] {
    plain.Run(
        "SELECT FID, Sum(CSH), Sum(CHQ), Sum(BNK), Sum(FZN), Sum(DBT) FROM VORN02"
        " WHERE FYear = ? AND D8601 <= ? GROUP BY FID",
        {fy}, {kLastDay});
  };

  std::printf("daily report on %lld journal rows, day 30 Sep 2564\n",
              static_cast<long long>(bench::written::RowsOfYear()));
  std::printf("%-28s %26s  %26s  %8s\n", "", "screen ms (min/med/max)", "limit ms (min/med/max)", "x med");
  const auto r2515 = bench::InTurns(runs, {DayClick(frmRP_Daily_2515()), limit2515});
  Row("2515 day click (classified)", r2515[0], r2515[1]);
  frmRP_Daily_2515().Unload();
  const auto r2544 = bench::InTurns(runs, {DayClick(frmRP_Daily()), limit2544});
  Row("2544 day click", r2544[0], r2544[1]);
  frmRP_Daily().Unload();

  forms::Runtime::Get().Reset();
  db::Connection::ReleaseIdle();
  std::filesystem::remove_all(dir);
  return 0;
}
