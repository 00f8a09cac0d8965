// Bringing an older database file up to date, and doing nothing the second time.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/chart_items.h"
#include "core/database.h"
#include "core/mdMain.h"
#include "core/upgrade.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/database_test.h"

namespace {

// An Id_No is main group, subgroup and item code run together: 02, 01 and 16 give 020116. The
// tests pass this array as the range kSeeded to kSeeded + 8, so that 8 must change with the number
// of entries.
const char* const kSeeded[] = {"020100", "020116", "020117", "020118", "020119", "020120", "020121", "020122"};

// The reading helpers open and close a connection of their own, so a call sees the tables as they
// stand at that moment, before or after an upgrade run. Table and column names are joined into the
// SQL because a parameter can stand only for a value; the ids are bound.
class Upgrade : public testsupport::DatabaseTest {
 protected:
  // Returns a count and not a yes or no, so that an item added twice shows up as 2.
  long Count(const std::string& table, const std::string& id) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM " + table + " WHERE Id_No = ?", cn, {id});
    long n = rs.RecordCount();
    rs.Close();
    cn.Close();
    return n;
  }
  long Rows(const std::string& table) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM " + table, cn);
    long n = rs.RecordCount();
    rs.Close();
    cn.Close();
    return n;
  }
  std::string Field(const std::string& table, const std::string& id, const std::string& col) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT " + col + " FROM " + table + " WHERE Id_No = ?", cn, {id});
    std::string v = rs.Eof() ? "<none>" : rs[col].Text();
    rs.Close();
    cn.Close();
    return v;
  }
  void Remove(const std::string& table, const std::vector<std::string>& ids) {
    for (const auto& id : ids) Exec("DELETE FROM " + table + " WHERE Id_No = ?", {id});
  }
  // An older chart: the eight seeded items missing from both tables, item 16 to 19
  // under their old names.
  void MakeOldChart() {
    // The braces hold two pointers, so the vector is built from the range between them: all eight
    // ids, not a list of two.
    for (const char* t : {"FDB", "FDBMIX"}) Remove(t, {kSeeded, kSeeded + 8});
    const std::pair<const char*, const char*> old[] = {{"16", "เงินอุดหนุน นร.ยากจนพิเศษ (กสศ.)"},
                                                       {"17", "เงินอาชีพอิสระระหว่างเรียน (สอร.)"},
                                                       {"18", "โครงการสุขภาพ นร."},
                                                       {"19", "เงินบริหารกองทุน กยศ."}};
    // Both tables get the same four rows. The marker values 'old short' and 'OLDK' let a test see
    // whether a rename touched anything besides Name.
    for (const char* t : {"FDB", "FDBMIX"})
      for (const auto& [code, name] : old)
        Exec(std::string("INSERT INTO ") + t +
                 " (MainGrp, SubGrp, ItemCode, Id_No, Name, sName, CATR, SBCATR, RKN) "
                 "VALUES ('02', '01', ?, ?, ?, 'old short', 'SSDY', 'OLD', 'OLDK')",
             {code, std::string("0201") + code, name});
  }
};

// The fixture's own database serves as the up-to-date file. An empty text from the two checks
// means that there is nothing to correct, and equal row counts show that no item was added again.
TEST_F(Upgrade, AnUpToDateFileIsLeftUnchanged) {
  const long fdb = Rows("FDB"), mix = Rows("FDBMIX");
  EXPECT_EQ(CheckOldItemNames(), "");
  EXPECT_EQ(CheckOldFreeEduShortName(), "");
  RunChartUpgradeSteps();
  EXPECT_EQ(Rows("FDB"), fdb);
  EXPECT_EQ(Rows("FDBMIX"), mix);
}

TEST_F(Upgrade, OldChartGetsItsItemsAndNamesOnceInFdbOnly) {
  MakeOldChart();
  // Items 16 to 19 are there under old names: of the seeded rows only 020100,
  // 020120 to 020122 are missing now.
  EXPECT_EQ(CheckOldItemNames(), "Y");
  // Counted after the old chart is made, so the four old-named items are already in these totals
  // and the upgrade should add exactly four: 020100, 020120, 020121 and 020122.
  const long fdb = Rows("FDB"), mix = Rows("FDBMIX");

  RunChartUpgradeSteps();
  for (const char* t : {"FDB", "FDBMIX"})
    for (const char* id : {"020100", "020120", "020121", "020122"}) EXPECT_EQ(Count(t, id), 1) << t << id;
  // 020116 existed, so none of 16 to 18 is added a second time; 020119 neither.
  for (const char* t : {"FDB", "FDBMIX"})
    for (const char* id : {"020116", "020117", "020118", "020119"}) EXPECT_EQ(Count(t, id), 1) << t << id;
  EXPECT_EQ(Rows("FDB"), fdb + 4);
  EXPECT_EQ(Rows("FDBMIX"), mix + 4);

  // Renamed in FDB only; only Name changes.
  EXPECT_EQ(Field("FDB", "020116", "Name"), "เงิน[อ]นร.ยากจนพิเศษ(อ)");
  EXPECT_EQ(Field("FDB", "020117", "Name"), "เงิน[อ]นร.ยากจนพิเศษ(ป)");
  EXPECT_EQ(Field("FDB", "020118", "Name"), "เงิน[อ]นร.ยากจนพิเศษ(ม)");
  EXPECT_EQ(Field("FDB", "020119", "Name"), "เงิน[อ]ประกอบอาชีพฯ(สอร.)");
  EXPECT_EQ(Field("FDB", "020117", "sName"), "old short");
  EXPECT_EQ(Field("FDB", "020117", "RKN"), "OLDK");
  // The same item in FDBMIX still has its old name after the run, so the two tables differ in Name
  // from here on.
  EXPECT_EQ(Field("FDBMIX", "020117", "Name"), "เงินอาชีพอิสระระหว่างเรียน (สอร.)");

  // The seeded rows carry the upgrade's own texts and codes.
  EXPECT_EQ(Field("FDB", "020100", "Odr"), "0");
  EXPECT_EQ(Field("FDB", "020100", "sName"), "เงินรายหัว(อ)");
  EXPECT_EQ(Field("FDBMIX", "020122", "Name"), "เงิน[อ]นร.พิการเรียนรวม");
  EXPECT_EQ(Field("FDB", "020121", "RKN"), "KOYOS");

  // A second run finds 020122 in both tables and item 17 under its new name, so it neither adds
  // nor renames and the totals stay at four more than before.
  RunChartUpgradeSteps();
  EXPECT_EQ(Rows("FDB"), fdb + 4);
  EXPECT_EQ(Rows("FDBMIX"), mix + 4);
  EXPECT_EQ(CheckOldItemNames(), "");
}

// The state left when FDB was written and FDBMIX was not. Finding 020122 in FDB alone must not
// count as finished, or FDBMIX would stay without its rows for good.
TEST_F(Upgrade, ARunStoppedBetweenTheTwoTablesIsCompletedAtTheNextStart) {
  // 020122 reached FDB but not FDBMIX, and FDBMIX lacks the other rows as well.
  Remove("FDBMIX", {kSeeded, kSeeded + 8});
  ASSERT_TRUE(FdbIdExists("020122"));
  ASSERT_FALSE(FdbmixIdExists("020122"));
  const long fdb = Rows("FDB");

  RunChartUpgradeSteps();
  for (const char* id : kSeeded) {
    EXPECT_EQ(Count("FDBMIX", id), 1) << id;
    EXPECT_EQ(Count("FDB", id), 1) << id;
  }
  EXPECT_EQ(Rows("FDB"), fdb);
  RunChartUpgradeSteps();
  // FDBMIX is compared with the count of FDB: the fixture's two tables have equally many rows, so
  // a full repair makes them equal again, and the further run must not add to that.
  EXPECT_EQ(Rows("FDBMIX"), fdb);
}

// 020122 is the mark that seeding is done. With it in both tables a missing 020120 is not looked
// for, so an item removed later does not come back at the next start.
TEST_F(Upgrade, SeedingStaysGatedWhileBothTablesHave020122) {
  Remove("FDB", {"020120"});
  Remove("FDBMIX", {"020120"});
  RunChartUpgradeSteps();
  EXPECT_EQ(Count("FDB", "020120"), 0);
  EXPECT_EQ(Count("FDBMIX", "020120"), 0);
}

// Calls the add steps directly, past the check on 020122 that RunChartUpgradeSteps makes, to show
// what one step does by itself.
TEST_F(Upgrade, EachAddStepTestsEachTableByItself) {
  // FDB has 020116 (so nothing goes there), FDBMIX lacks it and keeps 020117.
  Remove("FDBMIX", {"020116", "020118"});
  const long fdb = Rows("FDB");
  // The step looks for 020116 alone and then adds all three items or none. FDBMIX lacks 020116, so
  // 020117, which was still there, ends up twice.
  AddFdbItems020116To020118();
  EXPECT_EQ(Rows("FDB"), fdb);
  EXPECT_EQ(Count("FDBMIX", "020116"), 1);
  EXPECT_EQ(Count("FDBMIX", "020117"), 2);  // added whether or not it was there
  EXPECT_EQ(Count("FDBMIX", "020118"), 1);

  // Now the other way round: FDB lacks the item and FDBMIX has it. One row in each afterwards
  // shows that FDB was filled and FDBMIX was left as it was.
  Remove("FDB", {"020119"});
  AddFdbItem020119();
  EXPECT_EQ(Count("FDB", "020119"), 1);
  EXPECT_EQ(Count("FDBMIX", "020119"), 1);
}

TEST_F(Upgrade, RenamesWaitForItem17sOldName) {
  MakeOldChart();
  // Item 17 gets its new name while 16, 18 and 19 keep the old ones. Its old name is what starts
  // the renaming of all four, so without it item 16 stays as it is.
  Exec("UPDATE FDB SET Name = 'เงิน[อ]นร.ยากจนพิเศษ(ป)' WHERE Id_No = '020117'");
  RunChartUpgradeSteps();
  EXPECT_EQ(Field("FDB", "020116", "Name"), "เงินอุดหนุน นร.ยากจนพิเศษ (กสศ.)");
}

TEST_F(Upgrade, FreeEducationShortNames) {
  Exec("UPDATE FDB SET sName = 'เงินเรียนฟรี' WHERE Id_No IN ('020111', '020113', '020115')");
  // 020115 carries the same old short name as the two others, so its unchanged name below shows
  // that the old text alone does not lead to a rename.
  Exec("UPDATE FDB SET SBCATR = 'FREE' WHERE Id_No = '020115'");
  // The signal for work to do is "N" here, where CheckOldItemNames answers "Y"; both answer with
  // an empty text when there is none.
  EXPECT_EQ(CheckOldFreeEduShortName(), "N");
  RunChartUpgradeSteps();
  EXPECT_EQ(Field("FDB", "020111", "sName"), "เงินเรียนฟรี(น)");
  EXPECT_EQ(Field("FDB", "020112", "sName"), "เงินเรียนฟรี(อ)");
  EXPECT_EQ(Field("FDB", "020113", "sName"), "เงินเรียนฟรี(ค)");
  EXPECT_EQ(Field("FDB", "020114", "sName"), "เงินเรียนฟรี(ก)");
  EXPECT_EQ(Field("FDB", "020115", "sName"), "เงินเรียนฟรี");        // not in the table: keeps its own
  EXPECT_EQ(Field("FDBMIX", "020111", "sName"), "เงินเรียนฟรี(น)");  // seeded so; never touched
}

TEST_F(Upgrade, OldSubsidyRowsGetTheWorkCodeOfTheirItemAndDirection) {
  // Gives 029990 a chart row in category ACTV, so case 12 is an item that the chart knows and that
  // still gets no code. The test adds no chart row for 777777.
  Exec("INSERT INTO FDB (Id_No, CATR) VALUES ('029990', 'ACTV')");
  struct Case {
    int64_t id;
    const char* fid;
    const char* ftran;
    const char* want;  // nullptr: stays Null
  };
  // The code is a stem taken from the item plus the direction letter: 020101 with R gives SSDR,
  // with J SSDJ. Items 020801 and 020901 get an empty text, which is a filled value and not Null,
  // while direction S is left Null.
  const Case cases[] = {
      {1, "020101", "R", "SSDR"},   {2, "020101", "J", "SSDJ"},   {3, "020301", "R", "INCMR"},
      {4, "020301", "J", "INCMJ"},  {5, "020801", "R", ""},       {6, "020901", "J", ""},
      {7, "030102", "R", "PUBR"},   {8, "030102", "J", "PUBJ"},   {9, "020701", "R", "TAXR"},
      {10, "020701", "J", "TAXJ"},  {11, "020101", "S", nullptr}, {12, "029990", "R", nullptr},
      {13, "777777", "J", nullptr},
  };
  EXPECT_EQ(HasOldSubsidyRows(), "");
  for (const Case& c : cases)
    Exec("INSERT INTO VORN02 (FYear, Id_No, CATR, FID, FTran, WRKCode) VALUES ('2563', ?, 'SSDY2', ?, ?, NULL)",
         {c.id, c.fid, c.ftran});
  // Same number, item and direction as case 1, which becomes SSDR, so the year is all that can
  // keep this row Null.
  Exec("INSERT INTO VORN02 (FYear, Id_No, CATR, FID, FTran, WRKCode) VALUES ('2562', 1, 'SSDY2', '020101', 'R', NULL)");
  // Differs from case 1 in already having a code, which the fill must not overwrite.
  Exec(
      "INSERT INTO VORN02 (FYear, Id_No, CATR, FID, FTran, WRKCode) VALUES ('2563', 50, 'SSDY2', '020101', 'R', 'KEEP')");
  EXPECT_EQ(HasOldSubsidyRows(), "Y");

  FillOldRowWorkCodes();
  db::Connection cn;
  OpenReadConnection(cn);
  // Returns the value and not its text, because the cases tell an empty code from Null. The value
  // is taken before the recordset closes.
  auto code = [&](const char* year, int64_t id) {
    db::Recordset rs;
    rs.Open("SELECT WRKCode FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {year, id});
    db::Value v = rs["WRKCode"];
    rs.Close();
    return v;
  };
  for (const Case& c : cases) {
    const db::Value v = code("2563", c.id);
    if (c.want) {
      EXPECT_EQ(v, db::Value(c.want)) << c.id;
    } else {
      EXPECT_TRUE(v.IsNull()) << c.id;
    }
  }
  EXPECT_TRUE(code("2562", 1).IsNull());  // another year waits for its own turn
  EXPECT_EQ(code("2563", 50), db::Value("KEEP"));
  cn.Close();
}

// A row changes when YM is Y and CATR is PUB, and then CSH becomes HND in whichever of the SIT
// columns holds it. Row 2 shows this column by column: SIT is "-" and stays, while SIT2 goes from
// CSH to HND.
TEST_F(Upgrade, StateRevenueBroughtForwardAsCashIsPutInHandOnce) {
  struct Case {
    int64_t id;
    const char *ym, *catr, *spap, *sit, *spap2, *sit2;
    const char *wantSit, *wantSit2;
  } cases[] = {
      {1, "Y", "PUB", "CSH", "CSH", "", "", "HND", ""},       // waiting, as an older program wrote it
      {2, "Y", "PUB", "CSH", "-", "CSH", "CSH", "-", "HND"},  // remitted: its undo puts it in hand
      {3, "Y", "PKN", "CSH", "CSH", "", "", "CSH", ""},       // a guarantee's cash stays as it is
      {4, "N", "PUB", "CSH", "CSH", "", "", "CSH", ""},       // not brought forward
      {5, "Y", "PUB", "BNK", "-", "", "", "-", ""},
  };
  // The values of SPAP and SIT are bound a second time for SPAP1 and SIT1, so both pairs start
  // equal, and SIT1 is checked below against the result wanted for SIT.
  for (const Case& c : cases)
    Exec(
        "INSERT INTO VORN02 (FYear, Id_No, YM, CATR, SPAP, SIT, SPAP1, SIT1, SPAP2, SIT2) "
        "VALUES ('2563', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {c.id, c.ym, c.catr, c.spap, c.sit, c.spap, c.sit, c.spap2, c.sit2});
  // Run twice: the second pass meets rows that already say HND and must leave them so.
  RunChartUpgradeSteps();
  RunChartUpgradeSteps();
  db::Connection cn;
  OpenReadConnection(cn);
  for (const Case& c : cases) {
    db::Recordset rs;
    rs.Open("SELECT SIT, SIT1, SIT2 FROM VORN02 WHERE FYear = '2563' AND Id_No = ?", cn, std::vector<db::Value>{c.id});
    EXPECT_EQ(rs["SIT"].Text(), c.wantSit) << c.id;
    EXPECT_EQ(rs["SIT1"].Text(), c.wantSit) << c.id;
    EXPECT_EQ(rs["SIT2"].Text(), c.wantSit2) << c.id;
    rs.Close();
  }
  cn.Close();
}

// CodeJ becomes BK when the code is KN1 or KN2 and Ref starts with บค., blanks in front of it
// ignored, as in row 2. Row 3 has no such reference, and row 6 has one under KNN, which does not
// count.
TEST_F(Upgrade, GuaranteeReturnsOfTheReturnBookAreEnteredInIt) {
  struct Case {
    int64_t id;
    const char *code, *ref, *codeJ, *want;
  } cases[] = {
      {1, "KN1", "บค.1", "", "BK"},   {2, "KN2", " บค. 7", "", "BK"}, {3, "KN1", "-", "", ""},
      {4, "KN1", "บค.2", "BK", "BK"}, {5, "FK1", "บฝ.3", "", ""},     {6, "KNN", "บค.9", "", ""},
  };
  for (const Case& c : cases)
    Exec("INSERT INTO VORN02 (FYear, Id_No, WRKCode, Ref, CodeJ) VALUES ('2564', ?, ?, ?, ?)",
         {c.id, c.code, c.ref, c.codeJ});
  RunChartUpgradeSteps();
  for (const Case& c : cases) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT CodeJ FROM VORN02 WHERE FYear = '2564' AND Id_No = ?", cn, std::vector<db::Value>{c.id});
    EXPECT_EQ(rs["CodeJ"].Text(), c.want) << c.id;
    rs.Close();
    cn.Close();
  }
}

// An advance returned in cash by an older version counted nothing received: the
// cash that came home is entered as received, once; other rows stay as they are.
TEST_F(Upgrade, CashReturnedFromAnAdvanceIsEnteredAsReceived) {
  // Row 1 has 1500 in cash and nothing received, so AMTR becomes 1500. Row 2 has both at 500 and
  // must stay at 500, not reach 1000. Row 5 has 900 in cash but is no KNN row, so it stays at 0.
  struct Case {
    int64_t id;
    const char *code, *by;
    int64_t cash, amtr, want;  // baht
  } cases[] = {
      {1, "KNN", "CSH", 1500, 0, 1500},  // as an older version wrote it
      {2, "KNN", "DAC", 500, 500, 500},  // a mixed return counted its cash part already
      {3, "KNN", "DOC", 0, 0, 0},        // documents only: nothing came home
      {4, "KNN", "CSH", 700, 700, 700},  // written now
      {5, "SSDR", "", 900, 0, 0},        // not a return
  };
  for (const Case& c : cases)
    Exec("INSERT INTO VORN02 (FYear, Id_No, WRKCode, KNNBY, CSH, AMTR) VALUES ('2564', ?, ?, ?, ?, ?)",
         {c.id, c.code, c.by, Money::FromBaht(c.cash), Money::FromBaht(c.amtr)});
  // The second run would turn the 1500 of row 1 into 3000 if the step added the cash without
  // looking at what is already entered.
  RunChartUpgradeSteps();
  RunChartUpgradeSteps();
  db::Connection cn;
  OpenReadConnection(cn);
  for (const Case& c : cases) {
    db::Recordset rs;
    rs.Open("SELECT AMTR FROM VORN02 WHERE FYear = '2564' AND Id_No = ?", cn, std::vector<db::Value>{c.id});
    EXPECT_EQ(rs["AMTR"].Cur(), Money::FromBaht(c.want)) << c.id;
    rs.Close();
  }
  cn.Close();
}

// The journal's texts are read through only while the chart still holds the old
// name: a file corrected once is not read again at every start.
TEST_F(Upgrade, ItemNameCorrectionRunsOnlyWhileTheChartHoldsTheOldName) {
  // The fixture's chart already has the right name, so the old text in this journal row is not
  // looked at and is expected back unchanged.
  Exec("INSERT INTO VORN02 (FYear, Id_No, Item) VALUES ('2564', 1, ?)", {std::string(kItem020101OldName)});
  RunChartUpgradeSteps();
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Item FROM VORN02 WHERE Id_No = 1", cn);
  EXPECT_EQ(rs["Item"].Text(), kItem020101OldName);
  rs.Close();
  cn.Close();
}

// Only the exact misspelt text changes: a name the school gave the item itself stays.
TEST_F(Upgrade, ItemNameWithRaiTwiceIsCorrectedWhereItIsThatExactText) {
  const std::string bad = kItem020101OldName;
  // The chart must hold the old name before the run, since that is what lets the journal rows be
  // corrected too. All three name columns get it, to show that each is handled.
  for (const char* t : {"FDB", "FDBMIX"})
    Exec(std::string("UPDATE ") + t + " SET Name = ?, sName = ?, FName = ? WHERE Id_No = '020101'", {bad, bad, bad});
  // A name of the school's own in one column of one table: it must survive while the columns
  // beside it are corrected.
  Exec("UPDATE FDBMIX SET sName = 'รายหัว ป.' WHERE Id_No = '020101'");
  struct Row {
    int64_t id;
    const char* item;
    // Row 2 also repeats ราย but has more text after the name, so the whole field has to match;
    // replacing the name inside longer texts would change this row.
    const char* want;
  } rows[] = {{1, kItem020101OldName, kItem020101Name},
              {2, "เงินอุดหนุนรายรายหัวประถม ภาคเรียนที่ 1", "เงินอุดหนุนรายรายหัวประถม ภาคเรียนที่ 1"},
              {3, "ค่าหนังสือ", "ค่าหนังสือ"}};
  for (const Row& r : rows) Exec("INSERT INTO VORN02 (FYear, Id_No, Item) VALUES ('2564', ?, ?)", {r.id, r.item});
  // The first run has to correct chart and journal together, because once the chart is right the
  // journal is no longer read. The second run must leave the corrected names alone.
  RunChartUpgradeSteps();
  RunChartUpgradeSteps();
  for (const char* t : {"FDB", "FDBMIX"}) {
    EXPECT_EQ(Field(t, "020101", "Name"), kItem020101Name) << t;
    EXPECT_EQ(Field(t, "020101", "FName"), kItem020101Name) << t;
  }
  EXPECT_EQ(Field("FDB", "020101", "sName"), kItem020101Name);
  EXPECT_EQ(Field("FDBMIX", "020101", "sName"), "รายหัว ป.");
  for (const Row& r : rows) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Item FROM VORN02 WHERE FYear = '2564' AND Id_No = ?", cn, std::vector<db::Value>{r.id});
    EXPECT_EQ(rs["Item"].Text(), r.want) << r.id;
    rs.Close();
    cn.Close();
  }
  // A fresh chart has the right name from the start.
  for (const ChartItem& it : BaseChartItems())
    if (it.Id_No == "020101")
      EXPECT_EQ(it.Name + it.sName + it.FName, std::string(kItem020101Name) + kItem020101Name + kItem020101Name);
}

}  // namespace
