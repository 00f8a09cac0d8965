/*
 * Gives each data test a database file of its own. SetUp clears the shared state first, then
 * points the connection values at a new folder and creates the database there; the year is set
 * last.
 */
#include "support/database_test.h"

#include <filesystem>

#include "core/database.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "support/temp_folder.h"

namespace testsupport {

namespace fs = std::filesystem;

void DatabaseTest::SetUp() {
  mdMain::ResetSharedState();
  dir = MakeTempFolder("morvantide-db-");
  mdMain::ConnPrefix = mdMain::kConnPrefixText;
  mdMain::DbPath = (fs::path(dir) / "myVorn.mdb").string();
  ASSERT_TRUE(EnsureDatabase());
  mdMain::CurVornYear = "2563";
}

void DatabaseTest::TearDown() {
  mdMain::ResetSharedState();
  // Idle connections are let go before the folder is deleted, as an open file can block its
  // removal.
  db::Connection::ReleaseIdle();
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void DatabaseTest::Exec(const std::string& sql, const std::vector<db::Value>& params) {
  db::Connection cn;
  OpenWriteConnection(cn);
  cn.Execute(sql, params);
  cn.Close();
}

void DatabaseTest::AddJournalRow(const std::string& year, int64_t id, const std::map<std::string, db::Value>& more) {
  std::string cols = "FYear, Id_No", marks = "?, ?";
  std::vector<db::Value> params = {year, id};
  // Names, marks and values grow together, which keeps each parameter under its column.
  for (const auto& [c, v] : more) {
    cols += ", " + c;
    marks += ", ?";
    params.push_back(v);
  }
  Exec("INSERT INTO VORN02 (" + cols + ") VALUES (" + marks + ")", params);
}

}  // namespace testsupport
