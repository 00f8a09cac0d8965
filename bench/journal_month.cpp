// Times the journal screen on a busy fiscal year (30,000 rows written by the
// program's own writers, about 2,500 in a month):
// opening on a month, changing months with the strip and the reload notification,
// against the month's real limit (its grid columns through its index with plain
// SQLite), the three taken in turns; then the same in a file that keeps ten such
// years.
//
//   journal_month            the timings
//   journal_month --memory   peak memory under the Qt front end (offscreen): the
//                            main menu, then the journal on a 2,500-row month
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench_file.h"
#include "year_file.h"
#include "journal/frmMain_RubJai.h"
#include "platform/forms/headless.h"
#include "qtui/application.h"

namespace {

void Measure(const char* title) {
  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });

  auto& f = frmMain_RubJai();
  const double openMs = bench::Ms([&] {
    f.Show();
    f.lblSelectMnth[0].Click();
    f.imgBtnConfirm.Click();
  });
  const int rows = f.mfgVornTrans.Rows.get();
  // Each click loads another month; the year's figures stay as they were read.
  auto strip = [&] {
    f.lblOfMnth[4].Click();
    f.lblOfMnth[0].Click();
  };
  auto reload = [&] {
    f.tmrRefreshRaiKan.Enabled = true;
    h.Advance(800);
  };
  // A row of the month written as the program writes (its cash changed), untimed;
  // then the reload that follows a recorded row.
  int64_t cash = 0;
  bench::Times written{1e18, 1e18};
  auto afterWrite = [&] {
    {
      db::Connection cn;
      OpenWriteConnection(cn);
      cn.Execute("UPDATE VORN02 SET CSH = ? WHERE FYear = ? AND Id_No = 1",
                 {Money::FromBaht(++cash % 2 ? 1500 : 1000), mdMain::CurVornYear});
      cn.Close();
    }
    double cpu = 0;
    const double wall = bench::Ms([&] { cpu = bench::CpuMs(reload); });
    written.wall = std::min(written.wall, wall);
    written.cpu = std::min(written.cpu, cpu);
  };
  bench::MonthScan scan("10");
  const std::vector<bench::Times> best = bench::BestInTurns(25, {strip, reload, [&] { scan.Run(); }, afterWrite});
  const bench::Times month{best[0].wall / 2, best[0].cpu / 2}, again = best[1], limit = best[2];
  // Opened again and again as the user opens it (closed in between, untimed),
  // against the month's limit taken in turns with it.
  f.Unload();
  double reopenMs = 1e18, reopenLimitMs = 1e18;
  for (int i = 0; i < 9; ++i) {
    reopenMs = std::min(reopenMs, bench::Ms([&] {
                          f.Show();
                          f.lblSelectMnth[0].Click();
                          f.imgBtnConfirm.Click();
                        }));
    f.Unload();
    reopenLimitMs = std::min(reopenLimitMs, bench::Ms([&] { scan.Run(); }));
  }

  std::printf("%s: %lld journal rows in the file, %lld in the year, %d in the month\n", title,
              static_cast<long long>(bench::FileRows()), static_cast<long long>(bench::written::RowsOfYear()), rows);
  std::printf("                                    wall clock    processor\n");
  std::printf("  open the screen on October:     %8.2f ms\n", openMs);
  std::printf("  open again (best of 9):         %8.2f ms\n", reopenMs);
  std::printf("  open again / real limit:        %8.2f x\n", reopenMs / reopenLimitMs);
  std::printf("  month load (strip):             %8.2f ms  %8.2f ms\n", month.wall, month.cpu);
  std::printf("  reload notification:            %8.2f ms  %8.2f ms\n", again.wall, again.cpu);
  std::printf("  real limit of the month:        %8.2f ms  %8.2f ms\n", limit.wall, limit.cpu);
  std::printf("  month load / real limit:        %8.2f x   %8.2f x\n", month.wall / limit.wall, month.cpu / limit.cpu);
  std::printf("  reload / month load:            %8.2f x   %8.2f x\n", again.wall / month.wall, again.cpu / month.cpu);
  std::printf("  reload after a written row:     %8.2f ms  %8.2f ms\n", written.wall, written.cpu);
  std::printf("  that reload / month load:       %8.2f x   %8.2f x\n", written.wall / month.wall,
              written.cpu / month.cpu);

  forms::Runtime::Get().Reset();
  db::Connection::ReleaseIdle();
}

// Under Qt: the main menu as start-up shows it, then the journal on October.
class Probe : public forms::Form {
 public:
  Probe() : forms::Form("benchProbe") {
    tmr.onTimer = [this] { Tick(); };
  }
  forms::Timer tmr{this, "tmr"};
  long menuKb = 0;
  int step = 0;
  std::filesystem::path dir;
  void Start() {
    tmr.Interval = 1500;
    tmr.Enabled = true;
  }
  void Tick() {
    tmr.Enabled = false;
    if (step++ == 0) {
      menuKb = bench::PeakKb();
      auto& f = frmMain_RubJai();
      f.Show();
      f.lblSelectMnth[0].Click();
      f.imgBtnConfirm.Click();
      tmr.Interval = 2500;  // room for MORVANTIDE_SHOTS to save the screen
      tmr.Enabled = true;
      return;
    }
    const long journalKb = bench::PeakKb();
    std::printf("rows of the month:               %d\n", frmMain_RubJai().mfgVornTrans.Rows.get());
    std::printf("peak memory, main menu:          %8ld kB\n", menuKb);
    std::printf("peak memory, journal month:      %8ld kB\n", journalKb);
    std::printf("journal / main menu:             %8.2f x\n", static_cast<double>(journalKb) / menuKb);
    std::fflush(stdout);
    std::filesystem::remove_all(dir);
    std::_Exit(0);
  }
};

int MemoryRun(int argc, char** argv, const std::filesystem::path& dir) {
  setenv("HOME", dir.c_str(), 1);
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  bench::OpenYearFile(dir / "Morvantide", 1);
  db::Connection::ReleaseIdle();
  mdMain::ResetSharedState();
  static Probe probe;
  probe.dir = dir;
  qtui::AppOptions opt;
  opt.startUp = [] {
    StartUp();
    probe.Start();
  };
  opt.reportsFolder = [dir] { return (dir / "reports").string(); };
  return qtui::RunApplication(argc, argv, opt);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mt_bench_journal_" + std::to_string(::getpid()));
  if (argc > 1 && std::string(argv[1]) == "--memory") return MemoryRun(1, argv, dir);

  bench::OpenYearFile(dir, 1);
  Measure("one year");
  bench::OpenYearFile(dir, 10);
  Measure("ten years");

  fs::remove_all(dir);
  return 0;
}
