/*
 * Gives each program test a drive C: of its own in a temporary folder, with a new database on it,
 * and puts the former mapping back afterwards. Set-up maps the drive before the connection values
 * are set and the database is ensured; tear-down lets go of screens and idle connections before
 * the folder is removed. The helpers open and close a connection per call, so they hold nothing
 * between steps.
 */
#include "support/program_test.h"

#include <filesystem>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "app/startup.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace testsupport {

namespace fs = std::filesystem;

void ProgramTest::SetUp() {
  HeadlessTest::SetUp();
  driveC = MakeTempFolder("morvantide-test-");
  previousC_ = files::DriveFolder('C');
  files::SetDrive('C', driveC);
  mdMain::ResetSharedState();
  mdMain::SetConnectionValues();
  dbFile = mdMain::DbPath;
  EnsureDatabase();
  InstallDriveListView();
}

void ProgramTest::TearDown() {
  HeadlessTest::TearDown();  // screens first: none may hold the database
  mdMain::ResetSharedState();
  db::Connection::ReleaseIdle();
  forms::SetFileSystemView(nullptr);
  files::SetDrive('C', previousC_);
  std::error_code ec;
  // The error_code form does not throw, so a folder that cannot be removed does not fail the test.
  fs::remove_all(driveC, ec);
}

void ProgramTest::StartProgram() { StartUp(); }

void ProgramTest::SetSchool(const std::string& schoolName, const std::string& vornYear, const std::string& level,
                            const std::string& district, const std::string& province) {
  db::Connection cn;
  OpenWriteConnection(cn);
  cn.Execute("DELETE FROM UsrDat");
  cn.Execute(
      "INSERT INTO UsrDat (SchoolName, Addr_Amphr, Addr_Chw, EdZone, LevService, VornYear, UNAP) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      {ScrambleText(schoolName), ScrambleText(district), ScrambleText(province), "ขอนแก่น เขต 1", level, vornYear, ""});
  cn.Close();
}

int64_t ProgramTest::CountRows(const std::string& table, const std::string& where) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT COUNT(*) AS n FROM " + table + (where.empty() ? "" : " WHERE " + where), cn);
  // COUNT gives one row even for an empty table, so no Eof check is needed.
  int64_t n = rs["n"].Int();
  rs.Close();
  cn.Close();
  return n;
}

}  // namespace testsupport
