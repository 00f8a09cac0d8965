// Times one receipt and one cash payment recorded through the journal screen (the
// click on the record button, with the refresh of the month, the balances and the
// summaries that follows it) on a busy fiscal year (30,000 journal rows written by
// the program's own writers), against the raw writes they amount to: every row
// the click added and every column it changed, written again with plain SQLite in
// one transaction, synchronous FULL as the program runs, the fsync included. A
// click and its raw writes are taken in turns; the ratio is of the medians. The
// raw writes go to a copy of the school's file taken at the start: written into
// the program's own file they would be another program's writes, after which the
// screen must read the whole year again, as no session where it is the file's
// only writer ever does.
//
//   journal_record [runs]   clicks of each kind (default 9)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_file.h"
#include "year_file.h"
#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "journal/frmMain_RubJai.h"
#include "platform/db/recordset.h"
#include "platform/forms/headless.h"

namespace {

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

// A value as stored: its type and its bytes.
struct Cell {
  int type = SQLITE_NULL;
  std::string bytes;
  bool operator==(const Cell&) const = default;
};
using Row = std::vector<Cell>;

// What one click wrote: rows added and columns changed, found by comparing every
// table's rows before and after it (by row number).
struct Written {
  struct Added {
    std::string table;
    std::vector<std::string> cols;
    Row values;
  };
  struct Changed {
    std::string table;
    int64_t rowid;
    std::vector<std::string> cols;
    Row values;
  };
  std::vector<Added> added;
  std::vector<Changed> changed;
  std::string Summary() const {
    std::string s = std::to_string(added.size()) + (added.size() == 1 ? " row added" : " rows added");
    for (const Changed& c : changed) {
      std::string cols;
      for (const std::string& col : c.cols) cols += (cols.empty() ? "" : " ") + col;
      s += ", " + c.table + " row " + std::to_string(c.rowid) + " changed: " + cols;
    }
    return s;
  }
};

// The file's rows, and then the rows a click wrote; the same rows written again with
// plain SQLite in one transaction, synchronous FULL as the program's file runs,
// into a copy of the file (the same rows, indexes and size): the cheapest honest
// way to write what the click wrote. The values are read and the statements
// prepared before the clock starts.
class RawWriter {
 public:
  RawWriter() {
    sqlite3_open_v2(mdMain::DbPath.c_str(), &dbh_, SQLITE_OPEN_READONLY, nullptr);
    const std::string copy = mdMain::DbPath + ".floor";
    std::filesystem::copy_file(mdMain::DbPath, copy, std::filesystem::copy_options::overwrite_existing);
    sqlite3_open_v2(copy.c_str(), &out_, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(out_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  }
  ~RawWriter() {
    sqlite3_close(dbh_);
    sqlite3_close(out_);
  }
  RawWriter(const RawWriter&) = delete;
  RawWriter& operator=(const RawWriter&) = delete;

  void TakeSnapshot() { before_ = Snapshot(); }

  // What was written since the snapshot.
  Written Since() {
    Written w;
    for (auto& [table, rows] : Snapshot()) {
      const auto& old = before_[table];
      const std::vector<std::string>& cols = names_[table];
      for (auto& [rowid, row] : rows) {
        const auto it = old.find(rowid);
        if (it == old.end()) {
          w.added.push_back({table, cols, row});
          continue;
        }
        Written::Changed c{table, rowid, {}, {}};
        for (size_t k = 0; k < cols.size(); ++k)
          if (!(row[k] == it->second[k])) {
            c.cols.push_back(cols[k]);
            c.values.push_back(row[k]);
          }
        if (!c.cols.empty()) w.changed.push_back(std::move(c));
      }
      for (const auto& [rowid, row] : old)
        if (!rows.count(rowid)) Fail("a click deleted a row of " + table);
    }
    return w;
  }

  // The added rows written again as new rows (a journal row's number moved past the
  // year's last) and the changed columns written again, in one transaction.
  double Ms(const Written& w) {
    std::vector<std::pair<sqlite3_stmt*, Row>> work;
    int64_t next = MaxId() + 1000;
    for (const Written::Added& a : w.added) {
      Row values = a.values;
      std::string names, marks;
      for (size_t k = 0; k < a.cols.size(); ++k) {
        names += (k ? ", \"" : "\"") + a.cols[k] + "\"";
        marks += k ? ",?" : "?";
        if (a.table == "VORN02" && a.cols[k] == "Id_No") values[k] = {SQLITE_INTEGER, std::to_string(next++)};
      }
      work.emplace_back(Prepare(out_, "INSERT INTO \"" + a.table + "\" (" + names + ") VALUES (" + marks + ")"),
                        values);
    }
    for (const Written::Changed& c : w.changed) {
      std::string sets;
      for (const std::string& col : c.cols) sets += (sets.empty() ? "\"" : ", \"") + col + "\" = ?";
      Row values = c.values;
      values.push_back({SQLITE_INTEGER, std::to_string(c.rowid)});
      work.emplace_back(Prepare(out_, "UPDATE \"" + c.table + "\" SET " + sets + " WHERE rowid = ?"), values);
    }
    const double ms = bench::Ms([&] {
      sqlite3_exec(out_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      for (auto& [st, values] : work) {
        for (size_t k = 0; k < values.size(); ++k) {
          const Cell& v = values[k];
          const int i = static_cast<int>(k) + 1;
          switch (v.type) {
            case SQLITE_NULL: sqlite3_bind_null(st, i); break;
            case SQLITE_INTEGER: sqlite3_bind_int64(st, i, std::stoll(v.bytes)); break;
            case SQLITE_FLOAT: sqlite3_bind_double(st, i, std::stod(v.bytes)); break;
            case SQLITE_BLOB:
              sqlite3_bind_blob(st, i, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_STATIC);
              break;
            default: sqlite3_bind_text(st, i, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_STATIC);
          }
        }
        if (sqlite3_step(st) != SQLITE_DONE) Fail(sqlite3_errmsg(out_));
      }
      if (sqlite3_exec(out_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(out_));
    });
    for (auto& [st, values] : work) sqlite3_finalize(st);
    return ms;
  }

 private:
  using Table = std::map<int64_t, Row>;
  std::map<std::string, Table> Snapshot() {
    std::map<std::string, Table> out;
    std::vector<std::string> tables;
    sqlite3_stmt* list =
        Prepare(dbh_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (sqlite3_step(list) == SQLITE_ROW)
      tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& t : tables) {
      sqlite3_stmt* st = Prepare(dbh_, "SELECT rowid, * FROM \"" + t + "\"");
      const int n = sqlite3_column_count(st);
      std::vector<std::string>& cols = names_[t];
      cols.clear();
      for (int c = 1; c < n; ++c) cols.emplace_back(sqlite3_column_name(st, c));
      Table& rows = out[t];
      while (sqlite3_step(st) == SQLITE_ROW) {
        Row row;
        for (int c = 1; c < n; ++c) {
          const int type = sqlite3_column_type(st, c);
          const char* p = static_cast<const char*>(
              type == SQLITE_BLOB ? sqlite3_column_blob(st, c) : static_cast<const void*>(sqlite3_column_text(st, c)));
          row.push_back({type, p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, c))) : std::string()});
        }
        rows.emplace(sqlite3_column_int64(st, 0), std::move(row));
      }
      sqlite3_finalize(st);
    }
    return out;
  }
  static sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(db));
    return st;
  }
  sqlite3* dbh_ = nullptr;  // the program's file, read only
  sqlite3* out_ = nullptr;  // its copy, written
  std::map<std::string, Table> before_;
  std::map<std::string, std::vector<std::string>> names_;
};

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
  const fs::path dir = fs::temp_directory_path() / ("mt_bench_record_" + std::to_string(::getpid()));
  bench::OpenYearFile(dir, 1);

  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });
  auto& f = frmMain_RubJai();
  f.Show();
  f.lblSelectMnth[0].Click();
  f.imgBtnConfirm.Click();
  const double reloadMs = bench::BestMs(runs, [&] {
    f.tmrRefreshRaiKan.Enabled = true;
    h.Advance(800);
  });
  // A full reload: the grid and the figures read afresh, as at the screen's opening.
  const double fullMs = bench::BestMs(runs, [&] {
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
  std::vector<double> receipt, rawReceipt;
  Written receiptRows;
  for (int i = 0; i < runs; ++i) {
    PrepareReceipt(h, f, i);
    const int64_t before = MaxId();
    raw.TakeSnapshot();
    receipt.push_back(bench::Ms([&] { f.imgBtnRecdRub.Click(); }));
    if (MaxId() != before + 1) Fail("the receipt was not recorded");
    receiptRows = raw.Since();
    rawReceipt.push_back(raw.Ms(receiptRows));
  }
  const int rows = f.mfgVornTrans.Rows.get();

  std::vector<double> payment, rawPayment;
  double chooseMs = 1e18;
  Written paymentRows;
  for (int i = 0; i < runs; ++i) {
    chooseMs = std::min(chooseMs, PreparePayment(h, f));
    const int64_t before = MaxId();
    raw.TakeSnapshot();
    payment.push_back(bench::Ms([&] { f.imgBtnRecdJai.Click(); }));
    if (MaxId() != before + 1) Fail("the payment was not recorded");
    paymentRows = raw.Since();
    rawPayment.push_back(raw.Ms(paymentRows));
  }
  const int openCashRows = f.mfgShowRecordID.Rows.get();

  forms::Runtime::Get().Reset();

  auto line = [](const char* name, const std::vector<double>& v) {
    std::printf("  %-30s %s\n", name, bench::SpreadText(bench::SpreadOf(v)).c_str());
  };
  std::printf("journal rows in the year: %lld, %d in the month on screen; %d runs of each\n",
              static_cast<long long>(bench::written::RowsOfYear()), rows, runs);
  std::printf("reload notification, nothing new:  %8.2f ms (best)\n", reloadMs);
  std::printf("full reload after a write:         %8.2f ms (best)\n", fullMs);
  std::printf("%-32s %26s\n", "", "ms (min/med/max)");
  line("record a receipt (screen)", receipt);
  line("  raw writes of it", rawReceipt);
  std::printf("    (%s)\n", receiptRows.Summary().c_str());
  std::printf("  screen / raw writes (medians):  %8.1f x\n",
              bench::SpreadOf(receipt).median / bench::SpreadOf(rawReceipt).median);
  line("record a cash payment (screen)", payment);
  line("  raw writes of it", rawPayment);
  std::printf("    (%s)\n", paymentRows.Summary().c_str());
  std::printf("  screen / raw writes (medians):  %8.1f x\n",
              bench::SpreadOf(payment).median / bench::SpreadOf(rawPayment).median);
  std::printf("choose the fund's cash (%d rows):   %8.2f ms (best)\n", openCashRows, chooseMs);

  db::Connection::ReleaseIdle();
  fs::remove_all(dir);
  return 0;
}
