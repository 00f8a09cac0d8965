// Times the journal screen on a fiscal year of 30,000 rows: opening on a month,
// switching months with the strip and the reload notification, against one plain
// SQL scan of the same month's rows.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/database.h"
#include "core/mdMain.h"
#include "journal/frmMain_RubJai.h"
#include "platform/db/connection.h"
#include "platform/forms/headless.h"

namespace {

constexpr int kRows = 30000;

double Ms(const std::function<void()>& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Best of `n` runs, so a cold cache or a busy machine does not decide.
double BestMs(int n, const std::function<void()>& f) {
  double best = 1e18;
  for (int i = 0; i < n; ++i) best = std::min(best, Ms(f));
  return best;
}

struct Kind {
  const char *FTran, *SPAP, *SIT, *Status, *WRKCode, *FID, *MainGrp, *CATR, *Rem, *CHQ_No;
};
const Kind kKinds[] = {
    {"R", "CSH", "HND", "HND", "SSDR", "020101", "02", "SSDY", "", ""},
    {"J", "CSH", "HND", "-", "SSDJ", "020101", "02", "SSDY", "", ""},
    {"R", "CSH", "HND", "ROR", "PUBR", "030101", "03", "PUB", "รอนำส่ง", ""},
    {"R", "CSH", "HND", "ROR", "TAXR", "020701", "02", "TAX", "", ""},
    {"R", "CHQ", "CHQ", "ROR", "RCHQ", "020101", "02", "SSDY", "เช็ค", "445566"},
    {"D", "CHQ", "BNK", "ROR", "SVCHQ", "020101", "02", "SSDY", "", ""},
    {"R", "BNK", "BNK", "", "INCMR", "020301", "02", "INCM", "บ/ช ธนาคารออมสิน 0201", ""},
    {"Y", "CSH", "DBT", "ROR", "YMM", "020101", "02", "SSDY", "ครูสมชาย", ""},
    {"F", "CSH", "FZN", "ROR", "FK1", "040101", "04", "PKN", "", ""},
    {"W", "CSH", "HND", "ROR", "WDW", "020101", "02", "SSDY", "", ""},
};

void FillYear() {
  static const int daysIn[12] = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
  static const int monthNo[12] = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  const std::string sql =
      "INSERT INTO VORN02 (FYear, Id_No, D8601, Mnth, TrnDate, Ref, Item, Amt, FTran, SPAP, SIT, Status,"
      " WRKCode, FID, MainGrp, SubGrp, ItemCode, CATR, Rem, CHQ_No, WG, LinkID, CBQID, CSH, STEP)"
      " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
  for (int i = 0; i < kRows; ++i) {
    const int m = i * 12 / kRows;
    const int year = monthNo[m] >= 10 ? 2020 : 2021;
    const int day = 1 + (i % daysIn[m]);
    const int64_t d = int64_t{year} * 10000 + monthNo[m] * 100 + day;
    char mm[3];
    std::snprintf(mm, sizeof mm, "%02d", monthNo[m]);
    const Kind& k = kKinds[i % (sizeof kKinds / sizeof kKinds[0])];
    const Money amt = Money::FromSatang(10000 + (i % 997) * 125);
    cn.Execute(sql, {"2564", int64_t{i + 1}, d, std::string(mm), std::to_string(day) + " " + mm,
                     "บร.1/" + std::to_string(i + 1), "รายการที่ " + std::to_string(i + 1), amt, k.FTran,
                     k.SPAP, k.SIT, k.Status, k.WRKCode, k.FID, k.MainGrp, std::string(k.FID).substr(2, 2),
                     std::string(k.FID).substr(4, 2), k.CATR, k.Rem, k.CHQ_No, int64_t{i + 1},
                     int64_t{i + 1}, int64_t{999}, amt, "1"});
  }
  cn.Close();
}

// One plain scan: the month's rows in the grid's order, every column read as text.
double PlainScanMs(const std::string& path, const std::string& month) {
  sqlite3* dbh = nullptr;
  sqlite3_open_v2(path.c_str(), &dbh, SQLITE_OPEN_READONLY, nullptr);
  double ms = BestMs(5, [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(dbh, "SELECT * FROM VORN02 WHERE FYear = ? AND Mnth = ? ORDER BY D8601, Id_No", -1,
                       &st, nullptr);
    sqlite3_bind_text(st, 1, "2564", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, month.c_str(), -1, SQLITE_TRANSIENT);
    size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        if (t) bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
      }
    sqlite3_finalize(st);
    if (bytes == 0) std::puts("(empty month)");
  });
  sqlite3_close(dbh);
  return ms;
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mt_bench_journal_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  mdMain::ResetSharedState();
  mdMain::ConnPrefix = mdMain::kConnPrefixText;
  mdMain::DbPath = (dir / "myVorn.mdb").string();
  EnsureDatabase();
  mdMain::CurVornYear = "2564";
  mdMain::SchoolLevel = "P";

  const double fillMs = Ms(FillYear);
  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });

  auto& f = frmMain_RubJai();
  const double openMs = Ms([&] {
    f.Show();
    f.lblSelectMnth[0].Click();
    f.imgBtnConfirm.Click();
  });
  const int rows = f.mfgVornTrans.Rows.get();
  const double stripMs = BestMs(5, [&] {
    f.lblOfMnth[4].Click();
    f.lblOfMnth[0].Click();
  }) / 2;
  const double refreshMs = BestMs(5, [&] {
    f.tmrRefreshRaiKan.Enabled = true;
    h.Advance(800);
  });
  const double scanMs = PlainScanMs(mdMain::DbPath, "10");

  std::printf("journal rows in the year:        %d (written in %.0f ms)\n", kRows, fillMs);
  std::printf("rows of the month:               %d\n", rows);
  std::printf("open the screen on October:      %8.2f ms\n", openMs);
  std::printf("change month with the strip:     %8.2f ms\n", stripMs);
  std::printf("reload notification:             %8.2f ms\n", refreshMs);
  std::printf("plain SQL scan of the month:     %8.2f ms\n", scanMs);
  std::printf("month change / plain scan:       %8.1f x\n", stripMs / scanMs);
  std::printf("reload / plain scan:             %8.1f x\n", refreshMs / scanMs);

  forms::Runtime::Get().Reset();
  db::Connection::ReleaseIdle();
  fs::remove_all(dir);
  return 0;
}
