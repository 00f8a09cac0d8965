#pragma once
// A headless run over a private drive C: (and a drive E: for backups), with the
// database file created there when a test asks for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/database.h"
#include "core/mdMain.h"
#include "app/startup.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "support/headless_test.h"
#include "support/temp_folder.h"

namespace shelltest {

namespace fs = std::filesystem;

class ShellTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mdMain::ResetSharedState();
    root_ = testsupport::MakeTempFolder("morvantide-shell-");
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "usb");
    files::SetDrive('C', (root_ / "home").string());
    files::SetDrive('E', (root_ / "usb").string());
    mdMain::SetConnectionValues();
    InstallDriveListView();
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    forms::SetFileSystemView(nullptr);
    mdMain::ResetSharedState();
    files::SetDrive('E', "");
    files::SetDrive('C', "");
    fs::remove_all(root_);
  }

  fs::path Home() const { return root_ / "home"; }
  fs::path Usb() const { return root_ / "usb"; }

  void CreateDatabase() { ASSERT_TRUE(EnsureDatabase()); }

  void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute(sql, params);
    cn.Close();
  }
  // The UsrDat row with these columns (the others Null).
  void WriteSchool(const std::map<std::string, db::Value>& columns) {
    Exec("DELETE FROM UsrDat");
    std::string cols, marks;
    std::vector<db::Value> params;
    for (const auto& [c, v] : columns) {
      cols += (cols.empty() ? "" : ", ") + c;
      marks += marks.empty() ? "?" : ", ?";
      params.push_back(v);
    }
    Exec("INSERT INTO UsrDat (" + cols + ") VALUES (" + marks + ")", params);
  }
  // The value "v" of the first row of a query (Null when there is no row).
  db::Value One(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(sql, cn, params);
    db::Value v = rs.Eof() ? db::Value() : rs["v"];
    rs.Close();
    cn.Close();
    return v;
  }
  db::Value UsrDat(const std::string& column) { return One("SELECT " + column + " AS v FROM UsrDat"); }
  long Count(const std::string& table) { return static_cast<long>(One("SELECT Count(*) AS v FROM " + table).Int()); }

 private:
  fs::path root_;
};

}  // namespace shelltest
