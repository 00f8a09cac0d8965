// The new database file: tables, columns, defaults, chart rows and indexes.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/chart_items.h"
#include "core/database.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Points the shared database path at a file in a new temporary folder, so each test starts with no
// database. The helpers open a read connection of their own and close it before they return, so a
// test can call them after closing its writer and see what was stored.
class DatabaseFile : public ::testing::Test {
 protected:
  void SetUp() override {
    mdMain::ResetSharedState();
    dir_ = testsupport::MakeTempFolder("morvantide-dbfile-");
    // The Morvantide subfolder is not made here, so creating the database has to create the folder
    // too. Tests that place a file at this path first must make the folder themselves.
    path_ = (dir_ / "Morvantide" / "myVorn.mdb").string();
    // The open calls take no path. These shared values decide which file they reach, so they are
    // set after the reset above.
    mdMain::ConnPrefix = mdMain::kConnPrefixText;
    mdMain::DbPath = path_;
  }
  void TearDown() override {
    mdMain::ResetSharedState();
    // Removes the whole tree, including whatever a test put beside the database.
    fs::remove_all(dir_);
  }

  // Column name -> declared type of one table.
  std::map<std::string, std::string> Columns(const std::string& table) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT name, type FROM pragma_table_info(?)", cn, {table});
    std::map<std::string, std::string> cols;
    for (; !rs.Eof(); rs.MoveNext()) cols[rs["name"].Text()] = rs["type"].Text();
    rs.Close();
    cn.Close();
    return cols;
  }

  std::string TableSql(const std::string& table) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", cn, {table});
    std::string sql = rs.Eof() ? "" : rs["sql"].Text();
    rs.Close();
    cn.Close();
    return sql;
  }

  // Counts the rows the query returns, so callers pass a plain SELECT and not a Count(*), which
  // would give one row. The params fill the ? marks in order.
  long Count(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(sql, cn, params);
    long n = rs.RecordCount();
    rs.Close();
    cn.Close();
    return n;
  }

  // The temporary root that TearDown deletes; path_ lies two levels below it.
  fs::path dir_;
  std::string path_;
};

// EnsureDatabase returns true when it made the database and false when it found one. A row is
// written between the two calls: it would be lost if the second call built the file again.
TEST_F(DatabaseFile, CreatesFolderAndFileOnceAndLeavesAnExistingFileAlone) {
  ASSERT_TRUE(EnsureDatabase());
  EXPECT_TRUE(fs::exists(path_));

  db::Connection cn;
  OpenWriteConnection(cn);
  cn.Execute("INSERT INTO BILL (FYear, LOT) VALUES ('2563', '7')");
  cn.Close();

  EXPECT_FALSE(EnsureDatabase());
  EXPECT_EQ(Count("SELECT * FROM BILL"), 1);
  // Still one set of chart rows, so the second call did not add them a second time.
  EXPECT_EQ(Count("SELECT * FROM FDB"), static_cast<long>(BaseChartItems().size()));
}

// SQLite accepts a file of zero bytes as a database without tables, so the file's presence alone
// does not show that creation finished. The call must fill it and return true as for a new file.
TEST_F(DatabaseFile, CompletesAFileLeftEmptyByAnInterruptedCreation) {
  // Opening an ofstream does not create missing folders.
  fs::create_directories(fs::path(path_).parent_path());
  std::ofstream(path_).close();  // zero bytes, no table
  ASSERT_TRUE(EnsureDatabase());
  EXPECT_EQ(Count("SELECT * FROM FDBMIX"), static_cast<long>(BaseChartItems().size()));
}

// Text that is not in SQLite's format must raise db::Error, and the file must keep its bytes.
TEST_F(DatabaseFile, NeverWritesOverAFileThatIsNoDatabase) {
  fs::create_directories(fs::path(path_).parent_path());
  const std::string content = "not a database, but the user's own file\n";
  // The temporary stream closes at the end of this statement, so the text is on file before
  // EnsureDatabase looks at it.
  std::ofstream(path_) << content;
  EXPECT_THROW(EnsureDatabase(), db::Error);
  std::ifstream in(path_);
  // Reads the whole file. The extra parentheses around the first argument keep this from being
  // parsed as a function declaration.
  std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(back, content);
}

// Looks up each listed column in the created tables. A column that exists but is not listed raises
// no failure, so a new column needs an entry here to be covered.
TEST_F(DatabaseFile, HasEveryTableAndColumnWithItsType) {
  ASSERT_TRUE(EnsureDatabase());
  const std::string T = "TEXT", I = "INTEGER", C = "CURRENCY", TT = "TEXT COLLATE THAI";
  struct Want {
    const char* table;
    std::vector<std::pair<std::string, std::string>> columns;
  };
  const std::vector<Want> wants = {
      {"UsrDat",
       {{"SchoolName", T},
        {"Addr_Tumb", T},
        {"Addr_Amphr", T},
        {"Addr_Chw", T},
        {"EdZone", T},
        {"LevService", T},
        {"VornYear", T},
        {"AdmNm", T},
        {"VornOfficer", T},
        {"FoodOfficer", T},
        {"Commt1", T},
        {"Commt2", T},
        {"Commt3", T},
        {"UNAP", T}}},
      {"FDB",
       {{"Id_No", T},
        {"MainGrp", T},
        {"SubGrp", T},
        {"ItemCode", T},
        {"Odr", I},
        {"Name", TT},
        {"sName", T},
        {"FName", T},
        {"FinGrp", T},
        {"FinType", T},
        {"CATR", T},
        {"SBCATR", T},
        {"RKN", T}}},
      {"FDBMIX",
       {{"Id_No", T},
        {"MainGrp", T},
        {"SubGrp", T},
        {"ItemCode", T},
        {"Odr", I},
        {"Name", TT},
        {"sName", T},
        {"FName", T},
        {"FinGrp", T},
        {"FinType", T},
        {"CATR", T},
        {"SBCATR", T},
        {"RKN", T}}},
      {"BookBank", {{"BB_No", I}, {"Bank", TT}, {"AType", T}, {"Acc", T}, {"BB_Id", T}, {"BB_Nm", TT}, {"BAL", C}}},
      {"BILL", {{"FYear", T}, {"LOT", T}}},
      {"VORN01",
       {{"FYear", T},
        {"Id_No", I},
        {"TrnType", T},
        {"RevType", T},
        {"TFNo", T},
        {"D8601", I},
        {"Mnth", T},
        {"TrnDate", T},
        {"CATR", T},
        {"Ref", T},
        {"PBerk", T},
        {"Item", T},
        {"Amt", C},
        {"SndDate", T},
        {"Rem", T}}},
      {"PB", {{"Name", TT}}},
      {"PPROJ", {{"Id_No", T}, {"Name", TT}, {"Type", T}, {"FYear", T}}},
  };
  for (const Want& w : wants) {
    const auto cols = Columns(w.table);
    EXPECT_FALSE(cols.empty()) << w.table;
    for (const auto& [name, type] : w.columns) {
      auto it = cols.find(name);
      // Reports the missing column and goes on, since the iterator must not be read at end(). The
      // failure is not fatal, so one run names all the columns that are missing.
      if (it == cols.end()) {
        ADD_FAILURE() << w.table << "." << name << " missing";
        continue;
      }
      if (type == TT) {
        EXPECT_EQ(it->second, T) << w.table << "." << name;
        EXPECT_NE(TableSql(w.table).find("\"" + name + "\" TEXT COLLATE THAI"), std::string::npos)
            << w.table << "." << name << " sorts in Thai order";
      } else {
        EXPECT_EQ(it->second, type) << w.table << "." << name;
      }
    }
  }

  // The journal: every column its writers and readers name.
  const auto journal = Columns("VORN02");
  // The journal's columns are grouped by declared type, so moving a name from one set to another
  // changes the type expected of it.
  const std::set<std::string> currency = {"Amt",    "AMTR",   "AMTJ",    "CSH",    "CHQ",    "BNK",    "DBT",
                                          "FZN",    "PAKN",   "BSK",     "CHOD",   "FLWCSH", "FLWBNK", "HNDBal",
                                          "POUT",   "JCsh",   "Amt2",    "Amt3",   "RCsh",   "RcshBG", "RCshPUB",
                                          "RCshNB", "JcshBG", "JCshPUB", "JCshNB", "YMM",    "KNN",    "DPS"};
  const std::set<std::string> integer = {"Id_No", "Odr", "D8601", "iMnth", "WG", "LinkID", "CBQID", "CSHMJ", "WDJ"};
  const std::set<std::string> text = {
      "FYear",     "TrnDate",    "Mnth",     "TrnDate2", "TrnDate3", "KNNDate", "DUE",      "OPRT8601", "OPRTDate",
      "MainGrp",   "SubGrp",     "ItemCode", "FID",      "CATR",     "SBCATR",  "RKN",      "SBRKN",    "WRKGrp",
      "FTran",     "TrnType",    "JBLev",    "TFNo",     "CodeJ",    "WRKCode", "TrnIN",    "TrnOUT",   "SUBTRN",
      "Ref",       "Ref2",       "Ref3",     "KNNRef",   "Item",     "Rem",     "CHQ_No",   "BB_Id",    "BB_Nm",
      "BNK_Trnf2", "Borwr",      "PLN",      "PLNCode",  "PRJ",      "PRJCode", "ACT",      "ACTCode",  "YKFStatus",
      "JCshDet",   "SPAP",       "SIT",      "Status",   "STEP",     "STEPNOW", "STEPCODE", "SPAP1",    "SPAP2",
      "SPAP3",     "SPAP4",      "SIT1",     "SIT2",     "SIT3",     "SIT4",    "Status1",  "Status2",  "Status3",
      "Status4",   "Rem1",       "Rem2",     "Rem3",     "Rem4",     "YM",      "CSHB",     "CSHB_SD",  "CSHT",
      "BT",        "QT",         "PKT",      "PUB",      "TXT",      "HUGX",    "YKT",      "BYM",      "PKNBY",
      "KNNBY",     "TransFomatX"};
  // Loops over pointers so that the address tells which set is at hand: &currency expects
  // CURRENCY, &integer expects INTEGER and the remaining set TEXT.
  for (const auto* group : {&currency, &integer, &text}) {
    const std::string type = group == &currency ? C : group == &integer ? I : T;
    for (const std::string& name : *group) {
      auto it = journal.find(name);
      if (it == journal.end()) {
        ADD_FAILURE() << "VORN02." << name << " missing";
        continue;
      }
      EXPECT_EQ(it->second, type) << "VORN02." << name;
    }
  }
}

// Writes a row with just FYear, Id_No and CSH, then reads other columns back to see the defaults
// the table gives them.
TEST_F(DatabaseFile, JournalColumnsLeftOutReadAsEmptyTextAndZero) {
  ASSERT_TRUE(EnsureDatabase());
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  // The new file holds no row for this year. The recordset is opened with a dynamic cursor and
  // optimistic locking so that AddNew and Update can write through it.
  rs.Open("SELECT * FROM VORN02 WHERE FYear = '2563'", cn, db::adOpenDynamic, db::adLockOptimistic);
  rs.AddNew();
  rs.Set("FYear", "2563");
  rs.Set("Id_No", 1);
  rs.Set("CSH", Money::FromBaht(100));
  rs.Update();
  rs.Close();

  // Reads the row again from the table, so the checks see what was stored and not the values held
  // for the insert.
  rs.Open("SELECT * FROM VORN02 WHERE FYear = '2563' AND Id_No = 1", cn);
  ASSERT_FALSE(rs.Eof());
  for (const char* col : {"Item", "Rem", "Ref", "WRKCode", "SPAP", "Status", "BB_Id", "CATR"}) {
    // Checked apart from the text itself, so that a Null cannot pass as an empty string.
    EXPECT_TRUE(rs[col].IsText()) << col;
    EXPECT_EQ(rs[col].Text(), "") << col;
  }
  for (const char* col : {"Amt", "BNK", "HNDBal", "JCsh", "Amt2"}) {
    // The default must come back as a money value, not as a bare number or Null.
    EXPECT_TRUE(rs[col].IsMoney()) << col;
    EXPECT_EQ(rs[col].Cur(), Money()) << col;
  }
  EXPECT_EQ(rs["D8601"].Int(), 0);
  // The remark of a waiting row shows its text only while no cheque number was written.
  EXPECT_TRUE(rs["CHQ_No"].IsNull());
  rs.Close();

  // A sum over a column no writer filled counts it as 0 rather than Null.
  rs.Open("SELECT Sum(BNK) AS S, Sum(CSH) AS C FROM VORN02 WHERE FYear = '2563'", cn);
  EXPECT_FALSE(rs["S"].IsNull());
  EXPECT_EQ(rs["S"].Cur(), Money());
  EXPECT_EQ(rs["C"].Cur(), Money::FromBaht(100));
  rs.Close();
  cn.Close();
}

// The opposite rule to the journal's: a UsrDat column left out of an insert has no default and
// stays Null.
TEST_F(DatabaseFile, SchoolRecordColumnsStayNullUntilWritten) {
  // Start-up skips a Null column: an unwritten education area must not read as "".
  ASSERT_TRUE(EnsureDatabase());
  db::Connection cn;
  OpenWriteConnection(cn);
  // Names VornYear alone, so the two columns read below were never written.
  cn.Execute("INSERT INTO UsrDat (VornYear) VALUES ('2563')");
  db::Recordset rs;
  rs.Open("SELECT * FROM UsrDat", cn);
  EXPECT_TRUE(rs["EdZone"].IsNull());
  EXPECT_TRUE(rs["UNAP"].IsNull());
  rs.Close();
  cn.Close();
}

// Looks up each item by code in FDB and FDBMIX and compares its three class columns, its code
// parts and its name.
TEST_F(DatabaseFile, ChartHoldsEveryItemTheProgramNamesInBothTables) {
  ASSERT_TRUE(EnsureDatabase());
  struct Item {
    // Six digits that are also stored in three parts: 020701 is MainGrp 02, SubGrp 07 and ItemCode
    // 01.
    const char* code;
    const char* catr;
    const char* sbcatr;
    const char* rkn;
  };
  const Item items[] = {
      {"020100", "SSDY", "PERHD", "HEADA"}, {"020101", "SSDY", "PERHD", "HEADP"}, {"020102", "SSDY", "PERHD", "HEADM"},
      {"020103", "SSDY", "BSFAC", "POORP"}, {"020104", "SSDY", "BSFAC", "POORM"}, {"020105", "SSDY", "BSFAC", "STAY"},
      {"020106", "SSDY", "FOOD", "GOBAK"},  {"020107", "SSDY", "FOOD", "STAYP"},  {"020108", "SSDY", "FOOD", "STAYM"},
      {"020109", "SSDY", "LUNCH", "LUNCH"}, {"020110", "SSDY", "LUNCH", "LNCHQ"}, {"020111", "SSDY", "FREE", "BOOK"},
      {"020112", "SSDY", "FREE", "MATRL"},  {"020113", "SSDY", "FREE", "CLOTH"},  {"020114", "SSDY", "FREE", "ACT"},
      {"020115", "SSDY", "LUNCH", "LNCHX"}, {"020116", "SSDY", "KSS", "PORXA"},   {"020117", "SSDY", "KSS", "PORXP"},
      {"020118", "SSDY", "KSS", "PORXM"},   {"020119", "SSDY", "SOR", "SORRO"},   {"020120", "SSDY", "SKP", "SKPAB"},
      {"020121", "SSDY", "KYS", "KOYOS"},   {"020122", "SSDY", "PERHD", "PIKAN"}, {"020201", "SSDY", "LUNCH", "LUNCH"},
      {"020202", "SSDY", "LOCAL", "ACTVZ"}, {"020203", "SSDY", "LOCAL", "LRNZ"},  {"020204", "SSDY", "LOCAL", "PROJZ"},
      {"020301", "INCM", "INCM", "BAMRG"},  {"020302", "INCM", "INCM", "TCMNG"},  {"020303", "INCM", "INCM", "LNCBO"},
      {"020304", "INCM", "INCM", "TUNBO"},  {"020305", "INCM", "INCM", "BLDBO"},  {"020306", "INCM", "INCM", "TCHBO"},
      {"020307", "INCM", "INCM", "WSDBO"},  {"020308", "INCM", "INCM", "NFXBO"},  {"020309", "INCM", "INCM", "FORST"},
      {"020311", "INCM", "INCM", "BENFT"},  {"020312", "INCM", "INCM", "DINNR"},  {"020315", "INCM", "INCM", "KAPAP"},
      {"020318", "INCM", "INCM", "OTHER"},  {"020701", "TAX", "TAX", "TAX"},      {"020801", "PKN", "PKN1", "PK1"},
      {"020901", "PKN", "PKN2", "PK2"},     {"030101", "PUB", "-", "PUB"},        {"030102", "PUB", "-", "ASSBY"},
      {"030103", "PUB", "-", "PLNBY"},      {"030104", "PUB", "-", "OV2YR"},      {"030105", "PUB", "-", "TOTLX"},
      {"030106", "PUB", "-", "PAKUD"},
  };
  db::Connection cn;
  OpenReadConnection(cn);
  for (const char* table : {"FDB", "FDBMIX"}) {
    for (const Item& it : items) {
      db::Recordset rs;
      rs.Open(std::string("SELECT * FROM ") + table + " WHERE Id_No = ?", cn, {it.code});
      // Exactly one row, so both a missing and a doubled item fail. Fatal, because the field
      // checks below need a row to read.
      ASSERT_EQ(rs.RecordCount(), 1) << table << " " << it.code;
      EXPECT_EQ(rs["CATR"].Text(), it.catr) << it.code;
      EXPECT_EQ(rs["SBCATR"].Text(), it.sbcatr) << it.code;
      EXPECT_EQ(rs["RKN"].Text(), it.rkn) << it.code;
      const std::string code = it.code;
      // Id_No must equal its three parts joined, which keeps a lookup by code and a lookup by
      // parts on the same row.
      EXPECT_EQ(rs["MainGrp"].Text() + rs["SubGrp"].Text() + rs["ItemCode"].Text(), code);
      EXPECT_FALSE(rs["Name"].Text().empty()) << it.code;
      rs.Close();
    }
  }
  cn.Close();
  // Each listed code was found once above, so an equal total means FDB holds nothing beyond this
  // list. An item added to the chart must be added here as well.
  EXPECT_EQ(Count("SELECT * FROM FDB"), static_cast<long>(std::size(items)));
}

// Asks SQLite how it would run each query instead of timing it. All six filter on FYear, most with
// one more column, and each must be answered through an index.
TEST_F(DatabaseFile, JournalLookupsOfAYearUseAnIndex) {
  ASSERT_TRUE(EnsureDatabase());
  const char* queries[] = {
      "SELECT * FROM VORN02 WHERE FYear = '2563' AND Id_No = 5",
      "SELECT * FROM VORN02 WHERE FYear = '2563' AND Mnth = '10' ORDER BY D8601, Id_No",
      "SELECT Sum(HNDBal) FROM VORN02 WHERE FYear = '2563' AND D8601 <= 20191015",
      "SELECT Max(Id_No) FROM VORN02 WHERE FYear = '2563'",
      "SELECT Sum(BNK) FROM VORN02 WHERE FYear = '2563' AND BB_Id = '123'",
      "SELECT * FROM VORN02 WHERE FYear = '2563' AND WG = 4",
  };
  db::Connection cn;
  OpenReadConnection(cn);
  for (const char* q : queries) {
    db::Recordset rs;
    // EXPLAIN QUERY PLAN returns the steps of the plan and does not run the query, so the empty
    // journal is enough.
    rs.Open(std::string("EXPLAIN QUERY PLAN ") + q, cn);
    std::string plan;
    // A plan can have several rows, such as a search and a separate sort, so their texts are
    // joined before the search.
    for (; !rs.Eof(); rs.MoveNext()) plan += rs["detail"].Text() + "\n";
    rs.Close();
    // SQLite writes USING INDEX or USING COVERING INDEX in a step that uses one, and both contain
    // this word. On failure the query and its plan are printed.
    EXPECT_NE(plan.find("INDEX"), std::string::npos) << q << "\n" << plan;
  }
  cn.Close();
}

}  // namespace
