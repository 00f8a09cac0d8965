// Times one receipt and one cash payment recorded through the journal screen (the
// click on the record button, with the refresh of the month, the balances and the
// summaries that follows it) on a 30,000-row fiscal year, against the raw writes
// they amount to: the same rows written with plain SQLite in one transaction,
// synchronous FULL as the program runs, the fsync included.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_file.h"
#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "journal/frmMain_RubJai.h"
#include "platform/db/recordset.h"
#include "platform/forms/headless.h"

namespace {

constexpr int kRuns = 7;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "journal_record: %s\n", what.c_str());
  std::exit(1);
}

int64_t MaxId() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Max(Id_No) AS M FROM VORN02 WHERE FYear = ?", cn, {mdMain::CurVornYear});
  const int64_t m = rs["M"].Int();
  rs.Close();
  cn.Close();
  return m;
}

void PickDay(class frmMain_RubJai& f, int cal, int64_t d8601) {
  core::CalendarPicker& picker = cal == 0 ? f.calRub : f.calJai;
  f.myCboYear[cal].Type(std::to_string(d8601 / 10000 + 543));
  const int64_t m = (d8601 / 100) % 100;
  f.myCboMonth[cal].Choose(MonthNameOf("Stng", (m < 10 ? "0" : "") + std::to_string(m)));
  const std::string day = std::to_string(d8601 % 100);
  for (int j = 0; j < core::kDayCells; ++j)
    if (picker.Day(j).Caption.get() == day) {
      picker.Day(j).Click();
      return;
    }
  Fail("day " + day + " not laid out");
}

// A cash receipt of the per-head subsidy, up to the record button.
void PrepareReceipt(forms::HeadlessDriver& h, class frmMain_RubJai& f, int n) {
  f.imgBtnAddNewRub.Click();
  h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "01";
    mdMain::SelCATR = LookupFdbCatr("020101");
    mdMain::SelSBCATR = LookupFdbSbcatr("020101");
    mdMain::SelRKN = LookupFdbRkn("020101");
    mdMain::SelName = LookupFundName("020101", "Name");
    mdMain::SelItemText = "รับเงินอุดหนุนรายหัว";
    frmMain_RubJai().tmrPrepairDataRub.Enabled = true;
    s.Unload();
  });
  f.lblMenu[0].Click();
  h.Advance(1200);
  PickDay(f, 0, 20201030);
  f.txtDataEntryRub[1].Type("บร.9/" + std::to_string(n));
  f.txtDataEntryRub[1].PressKey(13);
  f.txtDataEntryRub[4].Type("1500");
  f.lblMoneyFlowRub[0].Click();
  if (!f.imgBtnRecdRub.Visible.get()) Fail("the receipt is not ready to record");
}

// A cash payment from the per-head subsidy's first open cash row, up to the
// record button; returns the time the choice of the cash row took.
double PreparePayment(forms::HeadlessDriver& h, class frmMain_RubJai& f) {
  f.imgBtnAddNewRub.Click();
  f.lblMenu[2].Click();
  h.Advance(400);
  PickDay(f, 1, 20201030);
  f.txtDataEntryJai[2].Focus();
  f.lblSelectItemGrp5[7].Click();
  int fundRow = -1;
  for (int r = 0; r < f.mfgCashDetail.Rows.get(); ++r)
    if (f.mfgCashDetail.TextMatrix(r, 2) == "020101") fundRow = r;
  if (fundRow < 0) Fail("no cash of 020101 in hand");
  const double chooseMs = bench::Ms([&] { f.mfgCashDetail.ClickCell(fundRow, 0); });
  if (f.picSelectItem.Visible.get()) f.mfgShowRecordID.ClickCell(0, 0);
  f.txtDataEntryJai[4].Type("10");
  h.Advance(800);
  return chooseMs;
}

std::string VornColumns(bool withoutId) {
  std::string list;
  for (const TableDef& t : DatabaseTables())
    if (std::string(t.name) == "VORN02")
      for (const ColumnDef& c : t.columns) {
        if (withoutId && std::string(c.name) == "Id_No") continue;
        list += (list.empty() ? "" : ", ") + std::string(c.name);
      }
  return list;
}

// The rows `ids` written again as new rows (and, for a payment, the source row's
// cash taken) in one transaction with plain SQLite, synchronous FULL as the
// program writes: the cheapest honest way to write what the click wrote. The
// rows' values are read and the statements prepared before the clock starts.
class RawWriter {
 public:
  RawWriter() {
    sqlite3_open_v2(mdMain::DbPath.c_str(), &dbh_, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(dbh_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  }
  ~RawWriter() { sqlite3_close(dbh_); }
  RawWriter(const RawWriter&) = delete;
  RawWriter& operator=(const RawWriter&) = delete;

  double Ms(const std::vector<int64_t>& ids, int64_t sourceId) {
    const std::string cols = VornColumns(false);
    std::string marks;
    for (size_t i = 0, n = static_cast<size_t>(std::count(cols.begin(), cols.end(), ',')) + 1; i < n; ++i)
      marks += i ? ",?" : "?";
    sqlite3_stmt* ins = Prepare("INSERT INTO VORN02 (" + cols + ") VALUES (" + marks + ")");
    sqlite3_stmt* upd = Prepare("UPDATE VORN02 SET JCsh = IFNULL(JCsh, 0) + 1 WHERE FYear = ? AND Id_No = ?");
    sqlite3_stmt* get = Prepare("SELECT " + cols + " FROM VORN02 WHERE FYear = ? AND Id_No = ?");
    // Each row's values, its Id_No moved past the year's last.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<int>> types;
    int64_t next = MaxId() + 1000;
    const int n = sqlite3_column_count(get);
    int idCol = -1;
    for (int c = 0; c < n; ++c)
      if (std::string(sqlite3_column_name(get, c)) == "Id_No") idCol = c;
    for (int64_t id : ids) {
      sqlite3_bind_text(get, 1, mdMain::CurVornYear.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(get, 2, id);
      if (sqlite3_step(get) != SQLITE_ROW) Fail("row to copy not found");
      std::vector<std::string> row;
      std::vector<int> type;
      for (int c = 0; c < n; ++c) {
        type.push_back(sqlite3_column_type(get, c));
        const unsigned char* t = sqlite3_column_text(get, c);
        row.emplace_back(c == idCol ? std::to_string(next++) : t ? reinterpret_cast<const char*>(t) : "");
      }
      rows.push_back(std::move(row));
      types.push_back(std::move(type));
      sqlite3_reset(get);
    }
    const double ms = bench::Ms([&] {
      sqlite3_exec(dbh_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < n; ++c) {
          const std::string& v = rows[r][static_cast<size_t>(c)];
          switch (types[r][static_cast<size_t>(c)]) {
            case SQLITE_NULL: sqlite3_bind_null(ins, c + 1); break;
            case SQLITE_INTEGER: sqlite3_bind_int64(ins, c + 1, std::stoll(v)); break;
            case SQLITE_FLOAT: sqlite3_bind_double(ins, c + 1, std::stod(v)); break;
            default: sqlite3_bind_text(ins, c + 1, v.c_str(), -1, SQLITE_STATIC);
          }
        }
        if (sqlite3_step(ins) != SQLITE_DONE) Fail(sqlite3_errmsg(dbh_));
        sqlite3_reset(ins);
      }
      if (sourceId > 0) {
        sqlite3_bind_text(upd, 1, mdMain::CurVornYear.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(upd, 2, sourceId);
        sqlite3_step(upd);
        sqlite3_reset(upd);
      }
      sqlite3_exec(dbh_, "COMMIT", nullptr, nullptr, nullptr);
    });
    for (sqlite3_stmt* st : {ins, upd, get}) sqlite3_finalize(st);
    return ms;
  }

 private:
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(dbh_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(dbh_));
    return st;
  }
  sqlite3* dbh_ = nullptr;
};

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mt_bench_record_" + std::to_string(::getpid()));
  bench::NewFile(dir, "2564");
  bench::FillYear(2564);

  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });
  auto& f = frmMain_RubJai();
  f.Show();
  f.lblSelectMnth[0].Click();
  f.imgBtnConfirm.Click();
  const double reloadMs = bench::BestMs(kRuns, [&] {
    f.tmrRefreshRaiKan.Enabled = true;
    h.Advance(800);
  });
  // A full reload: the grid and the figures read afresh, as at the screen's opening.
  const double fullMs = bench::BestMs(kRuns, [&] {
    f.mfgVornTrans.Clear();
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute("UPDATE VORN02 SET Odr = Odr WHERE FYear = ? AND Id_No = 1", {mdMain::CurVornYear});
    cn.Close();
    f.tmrRefreshRaiKan.Enabled = true;
    h.Advance(800);
  });

  // Each click and the raw writes of what it wrote are taken in turns, so that a
  // disk whose syncs slow down with other programs' writes slows both alike.
  RawWriter raw;
  double receiptMs = 1e18, rawReceiptMs = 1e18;
  for (int i = 0; i < kRuns; ++i) {
    PrepareReceipt(h, f, i);
    const int64_t before = MaxId();
    receiptMs = std::min(receiptMs, bench::Ms([&] { f.imgBtnRecdRub.Click(); }));
    const int64_t receiptId = MaxId();
    if (receiptId != before + 1) Fail("the receipt was not recorded");
    rawReceiptMs = std::min(rawReceiptMs, raw.Ms({receiptId}, 0));
  }
  const int rows = f.mfgVornTrans.Rows.get();

  double paymentMs = 1e18, chooseMs = 1e18, rawPaymentMs = 1e18;
  for (int i = 0; i < kRuns; ++i) {
    chooseMs = std::min(chooseMs, PreparePayment(h, f));
    const int64_t before = MaxId();
    paymentMs = std::min(paymentMs, bench::Ms([&] { f.imgBtnRecdJai.Click(); }));
    const int64_t paymentId = MaxId();
    if (paymentId != before + 1) Fail("the payment was not recorded");
    rawPaymentMs = std::min(rawPaymentMs, raw.Ms({paymentId}, mdMain::SelectedIdNo));
  }
  const int openCashRows = f.mfgShowRecordID.Rows.get();

  forms::Runtime::Get().Reset();

  std::printf("journal rows in the year:          %d, %d in the month on screen\n", bench::kRowsPerYear, rows);
  std::printf("reload notification, nothing new:  %8.2f ms\n", reloadMs);
  std::printf("full reload after a write:         %8.2f ms\n", fullMs);
  std::printf("record a receipt (screen):         %8.2f ms\n", receiptMs);
  std::printf("  raw writes of it:                %8.2f ms\n", rawReceiptMs);
  std::printf("  screen / raw writes:             %8.1f x\n", receiptMs / rawReceiptMs);
  std::printf("record a cash payment (screen):    %8.2f ms\n", paymentMs);
  std::printf("  raw writes of it:                %8.2f ms\n", rawPaymentMs);
  std::printf("  screen / raw writes:             %8.1f x\n", paymentMs / rawPaymentMs);
  std::printf("choose the fund's cash (%d rows):   %8.2f ms\n", openCashRows, chooseMs);

  db::Connection::ReleaseIdle();
  fs::remove_all(dir);
  return 0;
}
