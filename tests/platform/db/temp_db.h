#pragma once
// A fresh database file in a temporary folder, with one small table shaped like
// the program's own (texts, a Thai-sorted name, a currency amount).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

class TempDb : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mt_db_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/myVorn.mdb";
    db::Connection::CreateFile(path_);
    Exec(
        "CREATE TABLE Book (Id_No INTEGER, FYear TEXT DEFAULT '', Name TEXT COLLATE THAI DEFAULT '', "
        "Amt CURRENCY DEFAULT 0, Rem TEXT)");
  }
  void TearDown() override {
    db::Connection::ReleaseIdle();
    std::filesystem::remove_all(dir_);
  }

  std::string ConnString() const {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" + path_;
  }

  void OpenWrite(db::Connection& cn) const {
    cn.ConnectionString = ConnString();
    cn.Mode = db::adModeReadWrite;
    cn.ConnectionTimeout = 20;
    cn.Open();
  }
  void OpenRead(db::Connection& cn) const {
    cn.ConnectionString = ConnString();
    cn.Mode = db::adModeRead;
    cn.CursorLocation = db::adUseClient;
    cn.Open();
  }
  int Exec(const std::string& sql, const std::vector<db::Value>& params = {}) const {
    db::Connection cn;
    OpenWrite(cn);
    int n = cn.Execute(sql, params);
    cn.Close();
    return n;
  }
  // Reads one value through its own read connection, as the program's lookups do.
  db::Value Scalar(const std::string& sql, const std::vector<db::Value>& params = {}) const {
    db::Connection cn;
    OpenRead(cn);
    db::Recordset rs;
    rs.Open(sql, cn, params);
    db::Value v = rs.Eof() ? db::Value() : rs[FirstColumn(sql)];
    rs.Close();
    cn.Close();
    return v;
  }
  long Count(const std::string& where = "1=1") const {
    return Scalar("SELECT COUNT(*) AS N FROM Book WHERE " + where).Int();
  }

  std::string dir_, path_;

 private:
  // Scalar queries here always name their one column "AS N".
  static std::string FirstColumn(const std::string&) { return "N"; }
};
