#pragma once
// Fixture for tests of the whole program: a headless run (HeadlessTest) on a
// temporary drive C: holding a fresh database, the shared state at its start
// values and the drive lists reading the drive map.
//
//   class MenuTest : public testsupport::ProgramTest {};
//   TEST_F(MenuTest, ...) {
//     SetSchool("บ้านหนองบัว", "2564");
//     StartProgram();                      // start-up as the program runs it
//     frmMAIN().lblStepOneMenu[5].Click(); ...
//   }
#include <cstdint>
#include <string>

#include "support/headless_test.h"

namespace testsupport {

class ProgramTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs start-up: the database brought up to date, the school's record read,
  // the first screen shown.
  void StartProgram();
  // Writes the school's record (one UsrDat row, texts stored scrambled as the
  // program stores them), replacing any row there is.
  void SetSchool(const std::string& schoolName, const std::string& vornYear, const std::string& level = "P",
                 const std::string& district = "เมือง", const std::string& province = "ขอนแก่น");
  // Number of rows of a table (or of `where`, an SQL condition with no values
  // from outside the test).
  int64_t CountRows(const std::string& table, const std::string& where = "");

  // The folder that stands for drive C:, and the database file in it.
  std::string driveC;
  std::string dbFile;

 private:
  std::string previousC_;
};

}  // namespace testsupport
