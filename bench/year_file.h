#pragma once
// The school's files the timing programs read: one busy fiscal year written by
// the program's own writers, and the same file grown to ten years. Writing them
// takes a minute or more, so each is written once per build of the program and
// kept in the temporary folder, under the build's key (a digest of the program's
// libraries and of the writer, which the build puts next to the timing
// programs); each program then works on a copy of its own.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench_file.h"
#include "core/mdMain.h"
#include "core/upgrade.h"
#include "platform/db/connection.h"
#include "written_year.h"

namespace bench {

// The current fiscal year of both files; the ten-year file adds the nine before it.
constexpr int kFileYear = 2564;

namespace year_file {

namespace fs = std::filesystem;

inline fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// The build's key; "" where the build left none (no file is then kept).
inline std::string Key() {
  std::ifstream in(ProgramFolder() / "year_file.key");
  std::string key;
  in >> key;
  return key;
}

// One folder per build tree, so that a new build replaces its own kept files and
// leaves another tree's alone.
inline fs::path KeptFolder() {
  char name[40];
  std::snprintf(name, sizeof name, "mt_bench_year_%016zx", std::hash<std::string>{}(ProgramFolder().string()));
  return fs::temp_directory_path() / name;
}

inline std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::string s;
  std::getline(in, s);
  return s;
}
inline void WriteText(const fs::path& p, const std::string& s) { std::ofstream(p) << s << "\n"; }

// The file at `file` made the program's file, as NewFile leaves it.
inline void Use(const fs::path& file) {
  db::Connection::ReleaseIdle();
  mdMain::ResetSharedState();
  mdMain::ConnPrefix = mdMain::kConnPrefixText;
  mdMain::DbPath = file.string();
  mdMain::CurVornYear = std::to_string(kFileYear);
  mdMain::SchoolLevel = "P";
}

// `from` copied to `to` whole, through a name of its own so that no reader sees half a file.
inline void Keep(const fs::path& from, const fs::path& to) {
  db::Connection::ReleaseIdle();
  const fs::path part = to.string() + ".part";
  fs::copy_file(from, part, fs::copy_options::overwrite_existing);
  fs::rename(part, to);
}

// What start-up does to a file before any screen opens (its indexes, the
// planner's statistics), so that the file kept is as the program finds it.
inline void StartUpSteps() {
  db::Connection::ReleaseIdle();
  RunChartUpgradeSteps();
  db::Connection::ReleaseIdle();
}

// The one-year file written at `work`/myVorn.mdb; answers the seconds it took.
inline double WriteOne(const fs::path& work) {
  NewFile(work, std::to_string(kFileYear));
  long long rows = 0;
  const double ms = Ms([&] { rows = WriteYear(); });
  StartUpSteps();
  std::printf("one year written by the program's writers: %lld journal rows in %.1f s\n", rows, ms / 1000);
  return ms / 1000;
}

// The open file grown to ten years; answers the seconds it took.
inline double GrowToTen() {
  const double ms = Ms([] {
    for (int y = kFileYear - 9; y < kFileYear; ++y) CopyYear(kFileYear, y);
  });
  StartUpSteps();
  std::printf("nine more years copied from it in %.1f s\n", ms / 1000);
  return ms / 1000;
}

}  // namespace year_file

// The journal rows of every year in the file.
inline int64_t FileRows() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Count(*) AS n FROM VORN02", cn);
  return rs["n"].Int();
}

// Makes `dir`/myVorn.mdb a copy of the file of `years` fiscal years (1 or 10) and
// opens it as the program's file, kFileYear the current year.
inline void OpenYearFile(const std::filesystem::path& dir, int years) {
  namespace fs = std::filesystem;
  using namespace year_file;
  db::Connection::ReleaseIdle();
  const std::string key = Key();
  if (key.empty()) {
    WriteOne(dir);
    Use(dir / "myVorn.mdb");
    if (years > 1) GrowToTen();
    return;
  }
  const fs::path kept = KeptFolder(), one = kept / "one.mdb", ten = kept / "ten.mdb", work = kept / "work";
  fs::create_directories(kept);
  // Programs started together wait for the one that writes the file.
  const int lock = ::open((kept / "lock").c_str(), O_CREAT | O_RDWR, 0600);
  ::flock(lock, LOCK_EX);
  if (ReadText(kept / "key") != key) {
    for (const fs::path& p : {one, ten, kept / "one.s", kept / "ten.s", work}) fs::remove_all(p);
    WriteText(kept / "key", key);
  }
  const fs::path& want = years > 1 ? ten : one;
  if (fs::exists(one)) {
    if (years == 1)
      std::printf("one year: the file written by an earlier run of this build (in %s s)\n",
                  ReadText(kept / "one.s").c_str());
  } else {
    char s[32];
    std::snprintf(s, sizeof s, "%.1f", WriteOne(work));
    WriteText(kept / "one.s", s);
    Keep(work / "myVorn.mdb", one);
  }
  if (years > 1 && fs::exists(ten))
    std::printf("ten years: the file grown by an earlier run of this build (in %s s)\n",
                ReadText(kept / "ten.s").c_str());
  else if (years > 1) {
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy_file(one, work / "myVorn.mdb");
    Use(work / "myVorn.mdb");
    char s[32];
    std::snprintf(s, sizeof s, "%.1f", GrowToTen());
    WriteText(kept / "ten.s", s);
    Keep(work / "myVorn.mdb", ten);
  }
  fs::remove_all(work);
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(want, dir / "myVorn.mdb");
  ::flock(lock, LOCK_UN);
  ::close(lock);
  Use(dir / "myVorn.mdb");
}

}  // namespace bench
