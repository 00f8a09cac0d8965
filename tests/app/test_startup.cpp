// Start-up: paths, a new file, the chart upgrade, the school's record in the shared
// state, and which screen comes first.
#include <gtest/gtest.h>

#include "app/frmFirstRun.h"
#include "app/frmMAIN.h"
#include "core/mdMyFunction.h"
#include "app/startup.h"
#include "core/upgrade.h"
#include "test_startup_fixture.h"

namespace {

using shelltest::ShellTest;
namespace fs = std::filesystem;

// Checks the text and date helpers with tables of cases, then runs StartUp and LoadSchoolRecord
// over a database in a temporary home. CreateDatabase makes the file, WriteSchool replaces the
// UsrDat row, and Exec can then age the chart tables. StartUp shows frmFirstRun when no school
// name is stored and frmMAIN when there is one. Results are read from the forms, the tables and
// the shared fields of mdMain, which the fixture clears around each test.
TEST(StartUpText, DistrictLosesALeadingDistrictTypeWord) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"ก. บางพลี", "บางพลี"},
      {"ก.บางพลี ", "บางพลี"},
      {"กิ่ง อ.เมือง ", "อ.เมือง"},
      {"กิ่งแก้ว", "แก้ว"},
      {"กิ่ง", ""},
      {" บางรัก", " บางรัก"},  // neither prefix: kept as stored, blank and all
      {"เมือง ", "เมือง "},
      {"ก", "ก"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DistrictWithoutPrefix(c.stored), c.shown) << c.stored;
}

TEST(StartUpText, FiscalYearStartsOnTheFirstOfOctoberBefore) {
  struct Case {
    const char* year;
    int64_t start;
  };
  // Years are Buddhist Era, 543 ahead: 2564 is 2021, and its fiscal year opened the October
  // before, on 20201001. Text that is not a year gives 0.
  const Case cases[] = {
      {"2563", 20191001}, {"2564", 20201001}, {"2600", 20561001}, {"", 0}, {"abcd", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(YearStartOf(c.year), c.start) << c.year;
}

TEST(StartUpText, ADayBelongsToTheFiscalYearThatOpenedTheOctoberBefore) {
  struct Case {
    int year, month;
    const char* fiscal;
  };
  // October to December count towards the next year: 2026 + 543 = 2569, so September 2026 is 2569
  // but October is 2570. January 2027 is still 2570.
  const Case cases[] = {
      {2026, 12, "2570"}, {2026, 10, "2570"}, {2026, 9, "2569"}, {2027, 1, "2570"}, {2020, 10, "2564"},
  };
  for (const auto& c : cases) EXPECT_EQ(FiscalYearOfDate(c.year, c.month), c.fiscal) << c.year << "-" << c.month;
  // The result depends on today's date, so only its form and range can be checked.
  const std::string now = CurrentFiscalYear();
  EXPECT_TRUE(IsFourDigitYear(now) && IsFiscalYearInRange(now)) << now;
}

TEST_F(ShellTest, AnEmptyHomeFolderGetsANewFileAndTheFirstRunScreen) {
  StartUp();
  EXPECT_TRUE(fs::exists(Home() / "Morvantide" / "myVorn.mdb"));
  EXPECT_EQ(mdMain::DbPath, (Home() / "Morvantide" / "myVorn.mdb").string());
  EXPECT_TRUE(frmFirstRun().Loaded());
  EXPECT_TRUE(frmFirstRun().Visible.get());
  EXPECT_EQ(forms::ExistingForm("frmMAIN"), nullptr);
  EXPECT_TRUE(mdMain::CurVornYear.empty());
}

TEST_F(ShellTest, AnEmptySchoolTableRunsNoUpgradeStep) {
  CreateDatabase();
  // The deleted chart row is a marker: an upgrade would put it back, as the next test shows, so
  // its absence proves that no step ran.
  Exec("DELETE FROM FDB WHERE Id_No = '020122'");
  StartUp();
  EXPECT_FALSE(FdbIdExists("020122"));
  EXPECT_TRUE(frmFirstRun().Loaded());
}

TEST_F(ShellTest, AnOlderFileIsBroughtUpToDateOnceBeforeTheMenu) {
  CreateDatabase();
  WriteSchool({{"SchoolName", ScrambleText("บ้านหนองบัว")}, {"VornYear", "2564"}});
  Exec("PRAGMA user_version = 0");  // as an older program left it
  Exec("DELETE FROM FDB WHERE Id_No IN ('020119', '020120', '020121', '020122')");
  Exec("DELETE FROM FDBMIX WHERE Id_No IN ('020119', '020120', '020121', '020122')");
  StartUp();
  EXPECT_TRUE(FdbIdExists("020122"));
  EXPECT_TRUE(FdbIdExists("020119"));
  // Counted after the upgrade, so that a second start adding the rows again would show as a higher
  // number.
  const long rows = Count("FDB");
  EXPECT_TRUE(frmMAIN().Loaded());
  EXPECT_TRUE(frmMAIN().Visible.get());
  EXPECT_EQ(forms::ExistingForm("frmFirstRun"), nullptr);

  // Stands in for a new process: forms and shared state are dropped, then the connection values
  // are set again, because StartUp needs them after the reset.
  forms::Runtime::Get().Reset();
  mdMain::ResetSharedState();
  mdMain::SetConnectionValues();
  StartUp();
  EXPECT_EQ(Count("FDB"), rows);
}

TEST_F(ShellTest, TheSchoolsRecordIsCopiedIntoTheSharedState) {
  CreateDatabase();
  WriteSchool({{"SchoolName", ScrambleText("บ้านดอน ")},
               {"EdZone", "  ประถมศึกษาลำปาง เขต 1 "},
               {"LevService", "E"},
               {"VornYear", "2564"},
               {"Addr_Amphr", ScrambleText("กิ่ง อ.แม่ทะ ")},
               {"Addr_Chw", ScrambleText("ลำปาง ")},
               {"AdmNm", ScrambleText("  นายสมชาย ใจดี ")},
               {"VornOfficer", ScrambleText("นางสาวมาลี")},
               {"FoodOfficer", ScrambleText("/นายอาหาร/")},
               {"Commt1", ScrambleText("ก1")},
               {"Commt2", ScrambleText("ก2")},
               {"Commt3", ScrambleText("ก3")}});
  ASSERT_TRUE(LoadSchoolRecord());
  EXPECT_EQ(mdMain::CurSchoolName, "บ้านดอน ");  // not trimmed
  // The stored zone is trimmed before the office prefix is put in front, so no blanks are left
  // between them.
  EXPECT_EQ(mdMain::CurEdZoneText, "สำนักงานเขตพื้นที่การศึกษาประถมศึกษาลำปาง เขต 1");
  EXPECT_EQ(mdMain::SchoolLevel, "E");
  EXPECT_EQ(mdMain::CurVornYear, "2564");
  EXPECT_EQ(mdMain::YearStartD8601, 20201001);
  // Unscrambled first, then the leading "กิ่ง" is taken off and the rest trimmed. The province
  // below gets no trimming and keeps its last blank.
  EXPECT_EQ(mdMain::CurAddrAmphr, "อ.แม่ทะ");
  EXPECT_EQ(mdMain::CurAddrChw, "ลำปาง ");
  EXPECT_EQ(mdMain::CurAdmNm, "นายสมชาย ใจดี");  // trimmed after unscrambling
  EXPECT_EQ(mdMain::CurVornOfficer, "นางสาวมาลี");
  // A "/" is stored as a blank: trimming the stored text would lose it.
  EXPECT_EQ(mdMain::CurFoodOfficer, "/นายอาหาร/");
  EXPECT_EQ(mdMain::CurCommt1 + mdMain::CurCommt2 + mdMain::CurCommt3, "ก1ก2ก3");
  EXPECT_TRUE(mdMain::CurUNAP.empty());  // the main menu loads the password itself
}

TEST_F(ShellTest, NullColumnsKeepTheirStartValues) {
  CreateDatabase();
  WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", db::null}, {"EdZone", db::null}});
  ASSERT_TRUE(LoadSchoolRecord());
  EXPECT_EQ(mdMain::CurSchoolName, "บ้านนา");
  EXPECT_TRUE(mdMain::CurVornYear.empty());
  // With no year stored there is no start date to work out, so it stays 0.
  EXPECT_EQ(mdMain::YearStartD8601, 0);
  EXPECT_TRUE(mdMain::CurEdZoneText.empty());  // not the prefix alone
  EXPECT_TRUE(mdMain::CurAddrAmphr.empty());
}

TEST_F(ShellTest, ARowWithoutASchoolNameStillAsksForTheSchool) {
  CreateDatabase();
  // The row exists but its SchoolName is Null, so a missing record is judged by the name and not
  // by the number of rows.
  WriteSchool({{"VornYear", "2564"}});
  EXPECT_TRUE(SchoolRecordMissing());
  StartUp();
  EXPECT_TRUE(frmFirstRun().Loaded());
}

}  // namespace
