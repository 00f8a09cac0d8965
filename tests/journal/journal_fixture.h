#pragma once
// A journal screen over a fresh database file of fiscal year 2564, driven headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/database.h"
#include "core/mdMain.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/headless_test.h"
#include "support/temp_folder.h"

namespace journaltest {

using Row = std::map<std::string, db::Value>;

// A fresh database file of fiscal year 2564 in a folder of its own, removed after.
class FreshDatabaseTest : public testsupport::HeadlessTest {
 protected:
  explicit FreshDatabaseTest(const char* folderPrefix) : folderPrefix_(folderPrefix) {}
  void SetUp() override {
    HeadlessTest::SetUp();
    mdMain::ResetSharedState();
    dir_ = testsupport::MakeTempFolder(folderPrefix_);
    mdMain::ConnPrefix = mdMain::kConnPrefixText;
    mdMain::DbPath = (dir_ / "myVorn.mdb").string();
    ASSERT_TRUE(EnsureDatabase());
    mdMain::CurVornYear = "2564";
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    mdMain::ResetSharedState();
    db::Connection::ReleaseIdle();
    std::filesystem::remove_all(dir_);
  }

  void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute(sql, params);
    cn.Close();
  }
  void Insert(const std::string& table, const Row& r) {
    std::string cols, marks;
    std::vector<db::Value> values;
    for (const auto& [k, v] : r) {
      cols += (cols.empty() ? "" : ", ") + k;
      marks += marks.empty() ? "?" : ", ?";
      values.push_back(v);
    }
    Exec("INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")", values);
  }
  void AddFund(const std::string& id, const std::string& name) { Insert("FDB", {{"Id_No", id}, {"Name", name}}); }
  void AddAccount(int no, const std::string& id, const std::string& name) {
    Insert("BookBank", {{"BB_No", no}, {"BB_Id", id}, {"BB_Nm", name}});
  }
  // The journal rows of every year, counted as the screen's recordset counts them.
  long JournalRows() {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Id_No FROM VORN02", cn);
    const long n = rs.RecordCount();
    rs.Close();
    cn.Close();
    return n;
  }

  std::filesystem::path dir_;
  int64_t lastId_ = 0;

 private:
  const char* folderPrefix_;
};

class JournalScreenTest : public FreshDatabaseTest {
 protected:
  JournalScreenTest() : FreshDatabaseTest("mt_journal_") {}
  void SetUp() override {
    FreshDatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::SchoolLevel = "P";
  }

  // Adds a journal row of the year; `fields` override the plain defaults.
  void AddRow(Row fields) {
    Row r = {{"FYear", "2564"}, {"Id_No", ++lastId_},         {"FTran", "R"}, {"SPAP", "CSH"}, {"SIT", "HND"},
             {"Status", "-"},   {"Amt", Money::FromBaht(100)}};
    for (auto& [k, v] : fields) r[k] = v;
    if (r.count("D8601") && !r.count("Mnth")) {
      const int64_t m = (r["D8601"].Int() / 100) % 100;
      r["Mnth"] = (m < 10 ? "0" : "") + std::to_string(m);
    }
    Insert("VORN02", r);
  }

  // Opens the screen (the month chooser shows).
  class frmMain_RubJai& Open() {
    auto& f = frmMain_RubJai();
    f.Show();
    return f;
  }
  // Opens the screen and confirms the month at fiscal position `pos`.
  class frmMain_RubJai& OpenOn(int pos) {
    auto& f = Open();
    f.lblSelectMnth[pos].Click();
    f.imgBtnConfirm.Click();
    return f;
  }
};

// The journal row `id` of `year`, its columns `cols`; none when there is no such row.
inline std::optional<Row> ReadJournalRow(const std::string& year, int64_t id, const std::vector<std::string>& cols) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {year, id});
  std::optional<Row> r;
  if (!rs.Eof()) {
    r.emplace();
    for (const std::string& c : cols) (*r)[c] = rs[c];
  }
  rs.Close();
  cn.Close();
  return r;
}

// The visible journal buttons of the idle state, as a compact string "OAED" (other
// month, Add, Edit, Delete; "-" where hidden) + exit "X".
inline std::string IdleButtons(class frmMain_RubJai& f) {
  std::string s;
  s += f.imgSelectOherMonth.Visible.get() ? "O" : "-";
  s += f.imgBtnAddNewRub.Visible.get() ? "A" : "-";
  s += f.imgBtnEditRub.Visible.get() ? "E" : "-";
  s += f.imgBtnDelRub.Visible.get() ? "D" : "-";
  s += f.imgBtnExit.Visible.get() ? "X" : "-";
  return s;
}

}  // namespace journaltest
