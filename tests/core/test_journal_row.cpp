// The one door of journal rows: the shared columns each kind of row is written
// with, and the writers that add and rewrite rows from columns.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/database.h"
#include "core/journal_row.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/database_test.h"

namespace {

// "column=value", a number marked "#": a number stored as text is another value.
std::vector<std::string> Shown(const JournalColumns& cols) {
  // The columns keep their order here, so comparing these lists checks the order in which they are
  // written as well as the values.
  std::vector<std::string> out;
  for (const auto& [c, v] : cols) out.push_back(c + "=" + (v.IsInt() ? "#" : "") + v.Text());
  return out;
}

// One kind of journal row: what is handed to the column builders and the columns expected from
// them, in order. The stage number does double duty, as the value of STEP and as the ending of the
// slot's column names.
struct RowKind {
  const char* name;
  RowKey key;
  RowDay day;
  int stage;
  const char* stepCode;
  // The state now fills SPAP, SIT, Status and Rem; the slot fills the same names with the stage
  // number added. They can differ: the deposited cheque has SIT=BNK but SIT2=CHQ.
  RowState now, slot;
  std::vector<std::string> expect;
};

JournalColumns SharedColumns(const RowKind& k) {
  // Key, day, stage, state, slot: the expected lists are written in this order, so moving a step
  // fails every case.
  JournalColumns c = KeyColumns(k.key);
  AppendColumns(c, DayColumns(k.day));
  AppendColumns(c, StageColumns(k.stage, k.stepCode));
  AppendColumns(c, StateColumns(k.now));
  // The stage passed here must be the one given to StageColumns, or the row would fill the slot of
  // another step.
  AppendColumns(c, SlotColumns(k.stage, k.slot));
  return c;
}

// Each kind as its writer has always written these columns.
TEST(JournalRowColumns, EachKindOfRowGetsTheSharedColumnsItsWriterWrites) {
  // A key without a year of its own takes this global one, so it has to be set before the columns
  // are built. The cash receipt names 2564 in its key, and that wins.
  mdMain::CurVornYear = "2563";
  const std::string pub = "รอถอน นำส่งรายได้แผ่นดิน";
  // A value that is not set leaves its column out, while an empty text writes an empty column: the
  // transfer has no Odr at all, and the withdrawal has no Rem but does have an empty Rem2. A row
  // that starts a chain carries its own number in LinkID and WG, with CBQID 999; the deposit
  // carries the 5, 5 and 7 it was given. iMnth is the place in the fiscal year, so month 10 gives
  // 1, 09 gives 12 and an empty month gives 0.
  const std::vector<RowKind> kinds = {
      {"cheque deposit: continues the cheque, Odr 0",
       {12, {5, 5, 7}, 0},
       {20201015, "10", "15 ต.ค. 63"},
       2,
       "SVCHQ",
       {"CHQ", "BNK", "-", ""},
       {"CHQ", "CHQ", "-", ""},
       {"FYear=2563", "Id_No=#12",       "LinkID=#5", "WG=#5",    "CBQID=#7",           "Odr=#0",
        "YM=N",       "D8601=#20201015", "Mnth=10",   "iMnth=#1", "TrnDate=15 ต.ค. 63", "STEP=2",
        "STEPNOW=2",  "STEPCODE=SVCHQ",  "SPAP=CHQ",  "SIT=BNK",  "Status=-",           "Rem=",
        "SPAP2=CHQ",  "SIT2=CHQ",        "Status2=-", "Rem2="}},
      {"transfer: starts a chain and takes no place in the day",
       {20, ChainStartLinks(20), std::nullopt},
       {20210105, "01", "5 ม.ค. 64"},
       1,
       "ACCTF",
       {"BNK", "BNK", "-", ""},
       {"BNK", "BNK", "-", ""},
       {"FYear=2563",
        "Id_No=#20",
        "LinkID=#20",
        "WG=#20",
        "CBQID=#999",
        "YM=N",
        "D8601=#20210105",
        "Mnth=01",
        "iMnth=#4",
        "TrnDate=5 ม.ค. 64",
        "STEP=1",
        "STEPNOW=1",
        "STEPCODE=ACCTF",
        "SPAP=BNK",
        "SIT=BNK",
        "Status=-",
        "Rem=",
        "SPAP1=BNK",
        "SIT1=BNK",
        "Status1=-",
        "Rem1="}},
      {"account interest of state revenue: waits, in order of its day",
       {30, ChainStartLinks(30), 3},
       {20210930, "09", "30 ก.ย. 64"},
       1,
       "INT",
       {"INT", "BNK", "ROR", pub},
       {"INT", "BNK", "ROR", pub},
       {"FYear=2563", "Id_No=#30",       "LinkID=#30",  "WG=#30",     "CBQID=#999",         "Odr=#3",
        "YM=N",       "D8601=#20210930", "Mnth=09",     "iMnth=#12",  "TrnDate=30 ก.ย. 64", "STEP=1",
        "STEPNOW=1",  "STEPCODE=INT",    "SPAP=INT",    "SIT=BNK",    "Status=ROR",         "Rem=" + pub,
        "SPAP1=INT",  "SIT1=BNK",        "Status1=ROR", "Rem1=" + pub}},
      {"withdrawal from a follow-up: no remark now, one in its slot",
       {41, {40, 40, kNoSourceRow}, 0},
       {20201201, "12", "1 ธ.ค. 63"},
       2,
       "WDW",
       {"CSH", "HND", "", std::nullopt},
       {"CSH", "HND", "", ""},
       {"FYear=2563", "Id_No=#41",       "LinkID=#40", "WG=#40",   "CBQID=#999",        "Odr=#0",
        "YM=N",       "D8601=#20201201", "Mnth=12",    "iMnth=#3", "TrnDate=1 ธ.ค. 63", "STEP=2",
        "STEPNOW=2",  "STEPCODE=WDW",    "SPAP=CSH",   "SIT=HND",  "Status=",           "SPAP2=CSH",
        "SIT2=HND",   "Status2=",        "Rem2="}},
      {"cash receipt of the entry's own year, with no month chosen",
       {7, ChainStartLinks(7), 1, "2564"},
       {20211101, "", ""},
       1,
       "REV",
       {"CSH", "HND", "HND", std::nullopt},
       {"CSH", "HND", "HND", std::nullopt},
       {"FYear=2564",      "Id_No=#7", "LinkID=#7",  "WG=#7",     "CBQID=#999", "Odr=#1",     "YM=N",
        "D8601=#20211101", "Mnth=",    "iMnth=#0",   "TrnDate=",  "STEP=1",     "STEPNOW=1",  "STEPCODE=REV",
        "SPAP=CSH",        "SIT=HND",  "Status=HND", "SPAP1=CSH", "SIT1=HND",   "Status1=HND"}},
      {"balance brought forward: starts a chain, on the year's first month",
       {9, ChainStartLinks(9), 2, "2563", true},
       {20191001, "10", "1 ต.ค. 62"},
       1,
       "YM",
       {"CSH", "HND", "-", std::nullopt},
       {"CSH", "-", "", std::nullopt},
       {"FYear=2563", "Id_No=#9",        "LinkID=#9", "WG=#9",    "CBQID=#999",        "Odr=#2",
        "YM=Y",       "D8601=#20191001", "Mnth=10",   "iMnth=#1", "TrnDate=1 ต.ค. 62", "STEP=1",
        "STEPNOW=1",  "STEPCODE=YM",     "SPAP=CSH",  "SIT=HND",  "Status=-",          "SPAP1=CSH",
        "SIT1=-",     "Status1="}},
  };
  // The lists are compared whole, so an extra column fails a case just as a missing one does.
  for (const RowKind& k : kinds) EXPECT_EQ(Shown(SharedColumns(k)), k.expect) << k.name;
}

TEST(JournalRowColumns, TheDayIsWrittenAsGivenAndEveryMonthHasItsPlaceInTheYear) {
  // The list starts in October, so the loop index plus 1 is the month's place in the fiscal year.
  const char* months[] = {"10", "11", "12", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
  for (int i = 0; i < 12; ++i) {
    const JournalColumns c = DayColumns({0, months[i], " 1 ม.ค. 64 "});
    // Stops the test if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(c.size(), 4u);
    // Compared as an integer value, so a place in the year stored as text would not pass.
    EXPECT_EQ(c[2].second, db::Value(int64_t{i + 1})) << months[i];
    EXPECT_EQ(c[3].second, db::Value(" 1 ม.ค. 64 ")) << "a caller trims";
  }
  // An unknown month raises no error; its place in the year is 0.
  EXPECT_EQ(DayColumns({0, "13", ""})[2].second, db::Value(int64_t{0}));
}

TEST(JournalRowColumns, TheItemsFidIsItsThreeCodesUnlessTheRowHasItsOwn) {
  // The three codes are joined as they are, leading zeros included: 02, 07 and 01 make 020701.
  EXPECT_EQ(Shown(ItemColumns("02", "07", "01")),
            (std::vector<std::string>{"MainGrp=02", "SubGrp=07", "ItemCode=01", "FID=020701"}));
  // A row read back may carry an FID its codes do not make: it is written as read.
  EXPECT_EQ(Shown(ItemColumns("03", "01", "00", "030101")),
            (std::vector<std::string>{"MainGrp=03", "SubGrp=01", "ItemCode=00", "FID=030101"}));
}

// Runs the writers against a real table and reads the result back with SQL. The checks look at all
// the rows of VORN02, so a change to the wrong row shows too.
class JournalRowWriters : public testsupport::DatabaseTest {
 protected:
  // Gives one column of a query as text, in the order the query returns its rows. It opens a
  // connection of its own, so it sees what the writers have stored and not what they hold in
  // memory.
  std::vector<std::string> Read(const std::string& sql, const std::string& column) {
    std::vector<std::string> out;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(sql, cn);
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs[column].Text());
    rs.Close();
    cn.Close();
    return out;
  }
  std::vector<std::string> Items() {
    // Shows a row as year/number:item, for example 2563/5:หลัง. COALESCE is needed because joining
    // a null Item would make the whole text null. The sort gives the expected lists a fixed order.
    return Read("SELECT FYear || '/' || Id_No || ':' || COALESCE(Item, '') AS t FROM VORN02 ORDER BY FYear, Id_No",
                "t");
  }
};

TEST_F(JournalRowWriters, AddWritesTheColumnsInOrderTheLaterOfTwiceNamedWins) {
  ::AddJournalRow({{"FYear", "2563"}, {"Id_No", int64_t{5}}, {"Item", "ก่อน"}, {"Item", "หลัง"}});
  // Naming Item twice yields one row with the last value, so a caller can append a column to
  // override an earlier one.
  EXPECT_EQ(Items(), (std::vector<std::string>{"2563/5:หลัง"}));
}

TEST_F(JournalRowWriters, AddIfAbsentAddsOnceAndOnlyWhereTheYearHasNoSuchRow) {
  // The same row number in another year must not count as present: numbers repeat from year to
  // year.
  AddJournalRow("2562", 5, {{"Item", "ปีก่อน"}});
  EXPECT_TRUE(AddJournalRowIfAbsent(5, {{"FYear", "2563"}, {"Id_No", int64_t{5}}, {"Item", "ใหม่"}}));
  // The refused call also leaves the stored text alone; the final list still shows the first one.
  EXPECT_FALSE(AddJournalRowIfAbsent(5, {{"FYear", "2563"}, {"Id_No", int64_t{5}}, {"Item", "ซ้ำ"}}));
  AddJournalRow("2563", 6, {{"FTran", "D"}, {"Item", "ดอกเบี้ย"}});
  // The condition decides what counts as present: row 6 has FTran D, so nothing is written. These
  // columns name neither year nor number, as none are needed for a call that adds nothing.
  EXPECT_FALSE(AddJournalRowIfAbsent(6, {{"Item", "ไม่เขียน"}}, "FTran = 'D'"));
  EXPECT_EQ(Items(), (std::vector<std::string>{"2562/5:ปีก่อน", "2563/5:ใหม่", "2563/6:ดอกเบี้ย"}));
}

TEST_F(JournalRowWriters, RewriteChangesOnlyTheWorkingYearsRowThatMeetsTheCondition) {
  // Meets the same condition under the same number, so only its year keeps this row from being
  // rewritten.
  AddJournalRow("2562", 5, {{"FTran", "S"}, {"Item", "ปีก่อน"}});
  AddJournalRow("2563", 5, {{"FTran", "S"}, {"Item", "ฝาก"}});
  AddJournalRow("2563", 6, {{"FTran", "W"}, {"Item", "ถอน"}});
  EXPECT_TRUE(RewriteJournalRow(5, {{"Item", "ฝากใหม่"}}, "FTran = 'S'"));
  // The row exists but has FTran W, so it is left as it was and the result is false.
  EXPECT_FALSE(RewriteJournalRow(6, {{"Item", "ไม่ใช่ฝาก"}}, "FTran = 'S'"));
  // A missing row also gives false and is not added, as the list below confirms.
  EXPECT_FALSE(RewriteJournalRow(7, {{"Item", "ไม่มี"}}));
  EXPECT_EQ(Items(), (std::vector<std::string>{"2562/5:ปีก่อน", "2563/5:ฝากใหม่", "2563/6:ถอน"}));
}

}  // namespace
