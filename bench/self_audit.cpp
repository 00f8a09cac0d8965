// Times one audit day on each self-audit screen over a busy fiscal year (30,000
// journal rows written by the program's own writers), on the last day of the year
// so that every row counts, against the plain grouped sums the run needs, read
// with plain SQLite: for the primary, each fund's money columns up to the day in
// one grouped statement; for the secondary, what it shows besides (audit_limit.h).
// A screen's day and the sums are taken in turns; the table gives min / median /
// max of each and the ratio of the medians.
//
//   self_audit [runs]   runs of each (default 7)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "audit_limit.h"
#include "bench_file.h"
#include "platform/forms/headless.h"
#include "year_file.h"

namespace {

constexpr int64_t kLastDay = 20210930;

// The screen shown on September; its run is a click on the day's cell.
template <class F>
std::function<void()> AuditDay(F& f) {
  f.Show();
  f.cal.MonthLabelClick(11);
  int cell = -1;
  for (int c = 0; c < 35; ++c)
    if (f.cal.Grid().Day(c).Tag.get() == "30") cell = c;
  if (cell < 0) {
    std::fprintf(stderr, "day 30 not laid out\n");
    std::exit(1);
  }
  return [&f, cell] {
    f.imgBtnSelectDay.Visible = true;
    f.imgBtnSelectDay.Click();
    f.cal.Grid().Day(cell).Click();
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
  const auto dir = std::filesystem::temp_directory_path() / ("mt_bench_audit_" + std::to_string(::getpid()));
  bench::OpenYearFile(dir, 1);
  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });
  const std::string fy = mdMain::CurVornYear;
  bench::PlainRead plain;
  const auto sums = [&] {
    plain.Run(
        "SELECT FID, Sum(CSH), Sum(CHQ), Sum(BNK), Sum(FZN), Sum(DBT) FROM VORN02"
        " WHERE FYear = ? AND D8601 <= ? GROUP BY FID",
        {fy}, {kLastDay});
  };

  std::printf("self-audit on %lld journal rows, day 30 Sep 2564\n",
              static_cast<long long>(bench::written::RowsOfYear()));
  std::printf("%-28s %26s  %26s  %8s\n", "", "screen ms (min/med/max)", "limit ms (min/med/max)", "x med");
  mdMain::SchoolLevel = "P";
  const auto primary = bench::InTurns(runs, {AuditDay(frmAudit03()), sums});
  Row("primary screen, one day", primary[0], primary[1]);
  frmAudit03().Unload();
  mdMain::SchoolLevel = "M";
  const auto secondary = bench::InTurns(
      runs, {AuditDay(frmAudit04()), [&] { bench::SecondaryAuditLimit(plain, fy, bench::kAccounts[0], kLastDay); }});
  Row("secondary screen, one day", secondary[0], secondary[1]);
  frmAudit04().Unload();

  forms::Runtime::Get().Reset();
  db::Connection::ReleaseIdle();
  std::filesystem::remove_all(dir);
  return 0;
}
