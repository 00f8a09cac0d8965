// Times the program's start on a school's file, one busy fiscal year (30,000
// journal rows written by the program's own writers) and then the same file grown
// to ten such years: the start as it stands, against the start as it was, when
// every upgrade step ran at every start whatever the file had had. Each start
// opens the file anew, as a start of the program does; the two kinds are taken in
// turns, so that a busy machine slows both alike. The table gives min / median /
// max in milliseconds, and whether the start left the file's bytes as they were.
//
//   start_up [runs]   starts of each kind per file (default 15)
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/frmMAIN.h"
#include "app/startup.h"
#include "bench_file.h"
#include "core/database.h"
#include "core/mdMain.h"
#include "core/upgrade.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/forms/headless.h"
#include "year_file.h"

namespace {

namespace fs = std::filesystem;

struct Spread {
  double min, median, max;
};
Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// As the program stands before its start: no screen, no handle, no shared state.
void Fresh() {
  forms::Runtime::Get().Reset();
  db::Connection::ReleaseIdle();
  mdMain::ResetSharedState();
}

void StartNow() {
  Fresh();
  StartUp();
}

// The start as it was: every step at every start, and the journal counted for
// the planner's statistics.
void StartBefore() {
  Fresh();
  mdMain::SetConnectionValues();
  InstallDriveListView();
  TakeProgramLock();
  EnsureDatabase();
  WriteInstallSettingDefaults();
  if (SchoolRecordMissing()) return;
  {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT count(*) FROM VORN02", cn);
    rs.Close();
  }
  RunChartUpgradeSteps();
  LoadSchoolRecord();
  frmMAIN().Show();
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Row(const char* what, const std::vector<double>& ms) {
  const Spread s = SpreadOf(ms);
  std::printf("  %-44s %8.1f %8.1f %8.1f\n", what, s.min, s.median, s.max);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  forms::HeadlessDriver driver;
  const fs::path c = fs::temp_directory_path() / ("mt_bench_start_" + std::to_string(::getpid()));
  for (int years : {1, 10}) {
    bench::OpenYearFile(c / "Morvantide", years);
    files::SetDrive('C', c.string());
    const fs::path file = c / "Morvantide" / "myVorn.mdb";
    StartNow();  // the file as the program leaves it after its first start
    std::printf("%d year%s, %lld journal rows, file of %.1f MB\n", years, years > 1 ? "s" : "",
                static_cast<long long>(bench::FileRows()), static_cast<double>(fs::file_size(file)) / 1e6);
    std::vector<double> now, before, stepsNow;
    bool unchanged = true;
    for (int i = 0; i < runs; ++i) {
      Fresh();
      const std::string bytes = Bytes(file);
      now.push_back(bench::Ms(StartNow));
      Fresh();
      unchanged = unchanged && Bytes(file) == bytes;
      before.push_back(bench::Ms(StartBefore));
      Fresh();
      mdMain::SetConnectionValues();
      stepsNow.push_back(bench::Ms([] { BringFileUpToDate(); }));
    }
    std::printf("  %-44s %8s %8s %8s\n", "ms", "min", "median", "max");
    Row("start before (every step at every start)", before);
    Row("start now", now);
    Row("  of it: bringing the file up to date", stepsNow);
    std::printf("  the file's bytes after the starts now: %s\n", unchanged ? "unchanged" : "CHANGED");
  }
  Fresh();
  files::SetDrive('C', "");
  fs::remove_all(c);
  return 0;
}
