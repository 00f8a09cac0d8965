/*
 * Checks two reads that go to the database: the cash flow total of the working year, and the short
 * name stored for an FDB code. Rows are inserted with Exec; the year reaches YearCashFlowTotal
 * through the global mdMain::CurVornYear, so each test sets it before the call, while FdbShortName
 * gets its code as an argument. Both must answer plainly when nothing matches but throw when the
 * database file is missing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "support/database_test.h"

namespace {

class HelperReads : public testsupport::DatabaseTest {
 protected:
  // An absent flow is stored as null, not as zero, so the cases can tell the two apart.
  void AddCashFlow(int id, const std::string& year, std::optional<Money> flow) {
    Exec("INSERT INTO VORN02 (FYear, Id_No, FLWCSH) VALUES (?, ?, ?)",
         {year, id, flow ? db::Value(*flow) : db::Value(db::null)});
  }
};

TEST_F(HelperReads, YearCashFlowTotalCountsOnlyAPositiveSumOfTheYear) {
  struct Row {
    const char* year;
    std::optional<int64_t> satang;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    int64_t wantSatang;
  };
  // In the positive case 150025 - 20000 leaves 130025 satang; the 999999 of 2566 would stand out
  // if the year were not applied. A sum over nulls alone is null in SQL and has to come back as
  // zero.
  const Case cases[] = {
      {"no rows", {}, 0},
      {"only other years", {{"2566", 50000}, {"2568", 100}}, 0},
      {"positive sum", {{"2567", 150025}, {"2567", -20000}, {"2566", 999999}}, 130025},
      {"zero sum", {{"2567", 10000}, {"2567", -10000}}, 0},
      {"negative sum", {{"2567", 10000}, {"2567", -10001}}, 0},
      {"null flows only", {{"2567", std::nullopt}, {"2567", std::nullopt}}, 0},
      {"nulls skipped", {{"2567", std::nullopt}, {"2567", 1}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one database within this test, so rows left by the last case would enter the
    // next sum.
    Exec("DELETE FROM VORN02", {});
    int id = 1;
    for (const auto& r : c.rows)
      AddCashFlow(id++, r.year, r.satang ? std::optional(Money::FromSatang(*r.satang)) : std::nullopt);
    mdMain::CurVornYear = "2567";
    EXPECT_EQ(YearCashFlowTotal(), Money::FromSatang(c.wantSatang));
  }
}

TEST_F(HelperReads, YearCashFlowTotalTakesTheYearAsAValue) {
  // This row would show up as 10 baht if a quote in the year changed the condition, or if "2567 "
  // matched 2567.
  AddCashFlow(1, "2567", Money::FromBaht(10));
  for (const char* year : {"", "2567' OR '1'='1", "2567 ", "' OR 1=1 --"}) {
    mdMain::CurVornYear = year;
    EXPECT_EQ(YearCashFlowTotal(), Money()) << year;
  }
}

TEST_F(HelperReads, FdbShortNameIsTheTrimmedShortNameOrEmpty) {
  const std::string insert =
      "INSERT INTO FDB (Id_No, MainGrp, SubGrp, ItemCode, Name, sName) VALUES (?, ?, ?, ?, ?, ?)";
  Exec(insert, {"990101", "99", "01", "01", "ชื่อเต็ม", "  เงินอุดหนุน  "});
  Exec(insert, {"990102", "99", "01", "02", "ไม่มีชื่อย่อ", db::null});
  Exec(insert, {"990103", "99", "01", "03", "ช่องว่าง", "   "});
  // The stored name is trimmed but the code is not: " 990101" finds no row. A null name, a blank
  // one and an unknown code all give the same empty string.
  const std::pair<const char*, const char*> cases[] = {
      {"990101", "เงินอุดหนุน"},    {"990102", ""}, {"990103", ""}, {"999999", ""}, {"", ""}, {" 990101", ""},
      {"990101' OR '1'='1", ""},
  };
  for (const auto& [code, want] : cases) EXPECT_EQ(FdbShortName(code), want) << '"' << code << '"';
}

TEST_F(HelperReads, AMissingDatabaseFileIsNotHidden) {
  // Zero and an empty name are ordinary answers, so a lost database must raise an exception to be
  // noticed.
  mdMain::DbPath = dir + "/gone/myVorn.mdb";
  mdMain::CurVornYear = "2567";
  EXPECT_ANY_THROW(YearCashFlowTotal());
  EXPECT_ANY_THROW(FdbShortName("990101"));
}

}  // namespace
