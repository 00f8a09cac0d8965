#include "core/database.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/chart_items.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"

namespace {

constexpr const char* T = "TEXT";
constexpr const char* TT = "TEXT COLLATE THAI";
constexpr const char* I = "INTEGER";
constexpr const char* C = "CURRENCY";

std::vector<ColumnDef> ChartColumns() {
  return {{"MainGrp", T}, {"SubGrp", T}, {"ItemCode", T}, {"Odr", I},  {"Id_No", T},  {"Name", TT}, {"sName", T},
          {"FName", T},   {"FinGrp", T}, {"FinType", T},  {"CATR", T}, {"SBCATR", T}, {"RKN", T}};
}

std::vector<ColumnDef> JournalColumns() {
  return {
      // key and order
      {"FYear", T},
      {"Id_No", I},
      {"Odr", I},
      // dates
      {"D8601", I},
      {"TrnDate", T},
      {"Mnth", T},
      {"iMnth", I},
      {"TrnDate2", T},
      {"TrnDate3", T},
      {"KNNDate", T},
      {"DUE", T},
      {"OPRT8601", T},
      {"OPRTDate", T},
      // chart item
      {"MainGrp", T},
      {"SubGrp", T},
      {"ItemCode", T},
      {"FID", T},
      {"CATR", T},
      {"SBCATR", T},
      {"RKN", T},
      {"SBRKN", T},
      {"WRKGrp", T},
      // kind of entry
      {"FTran", T},
      {"TrnType", T},
      {"JBLev", T},
      {"TFNo", T},
      {"CodeJ", T},
      {"WRKCode", T},
      {"TrnIN", T},
      {"TrnOUT", T},
      {"SUBTRN", T},
      // voucher and texts
      {"Ref", T},
      {"Ref2", T},
      {"Ref3", T},
      {"KNNRef", T},
      {"Item", T},
      {"Rem", T},
      {"CHQ_No", T},
      {"BB_Id", T},
      {"BB_Nm", T},
      {"BNK_Trnf2", T},
      {"Borwr", T},
      {"PLN", T},
      {"PLNCode", T},
      {"PRJ", T},
      {"PRJCode", T},
      {"ACT", T},
      {"ACTCode", T},
      {"YKFStatus", T},
      {"JCshDet", T},
      // amounts and signed money columns
      {"Amt", C},
      {"AMTR", C},
      {"AMTJ", C},
      {"CSH", C},
      {"CHQ", C},
      {"BNK", C},
      {"DBT", C},
      {"FZN", C},
      {"PAKN", C},
      {"BSK", C},
      {"CHOD", C},
      {"FLWCSH", C},
      {"FLWBNK", C},
      {"HNDBal", C},
      {"POUT", C},
      {"JCsh", C},
      {"Amt2", C},
      {"Amt3", C},
      {"RCsh", C},
      {"RcshBG", C},
      {"RCshPUB", C},
      {"RCshNB", C},
      {"JcshBG", C},
      {"JCshPUB", C},
      {"JCshNB", C},
      {"YMM", C},
      {"KNN", C},
      {"DPS", C},
      // money state and step history
      {"SPAP", T},
      {"SIT", T},
      {"Status", T},
      {"STEP", T},
      {"STEPNOW", T},
      {"STEPCODE", T},
      {"SPAP1", T},
      {"SPAP2", T},
      {"SPAP3", T},
      {"SPAP4", T},
      {"SIT1", T},
      {"SIT2", T},
      {"SIT3", T},
      {"SIT4", T},
      {"Status1", T},
      {"Status2", T},
      {"Status3", T},
      {"Status4", T},
      {"Rem1", T},
      {"Rem2", T},
      {"Rem3", T},
      {"Rem4", T},
      // links
      {"WG", I},
      {"LinkID", I},
      {"CBQID", I},
      {"CSHMJ", I},
      {"WDJ", I},
      // register and report flags
      {"YM", T},
      {"CSHB", T},
      {"CSHB_SD", T},
      {"CSHT", T},
      {"BT", T},
      {"QT", T},
      {"PKT", T},
      {"PUB", T},
      {"TXT", T},
      {"HUGX", T},
      {"YKT", T},
      {"BYM", T},
      {"PKNBY", T},
      {"KNNBY", T},
      {"TransFomatX", T},
      // kept for files of installed schools; nothing reads them
      {"DLY", T},
      {"DUEW", T},
      {"ToID", I},
      {"OPRT", T},
      {"FWRK", T},
      {"CshFrom", T},
      {"VornTrans", T},
      {"ID", I},
      {"CRSSCHK", T},
      {"OPRTNo", T},
      {"StatusDate", T},
      {"PBerk", T},
      {"SndDate", T},
  };
}

std::string ColumnSql(const ColumnDef& c, bool defaults) {
  std::string sql = std::string("\"") + c.name + "\" " + c.type;
  // The journal's remark tells a cheque number never written (Null) from an
  // empty one, so that column keeps Null when a writer leaves it out.
  if (defaults && std::string(c.name) == "CHQ_No") return sql;
  if (defaults) sql += (std::string(c.type).rfind("TEXT", 0) == 0) ? " DEFAULT ''" : " DEFAULT 0";
  return sql;
}

bool HasAnyTable(const std::string& path) {
  db::Connection cn;
  cn.ConnectionString = path;
  cn.Mode = db::adModeRead;
  cn.CursorLocation = db::adUseClient;
  cn.Open();
  db::Recordset rs;
  rs.Open("SELECT name FROM sqlite_master WHERE type = 'table'", cn);
  bool any = !rs.Eof();
  rs.Close();
  cn.Close();
  return any;
}

}  // namespace

const std::vector<TableDef>& DatabaseTables() {
  static const std::vector<TableDef> tables = {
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
        {"UNAP", T},
        {"TanStatus", T},
        {"TanAdmNm", T},
        {"TanAdmPos", T},
        {"TanAdmType", T}},
       false},
      {"FDB", ChartColumns(), false},
      {"FDBMIX", ChartColumns(), false},
      {"VORN02", JournalColumns(), true},
      {"BookBank",
       {{"BB_No", I}, {"Bank", TT}, {"AType", T}, {"Acc", T}, {"BB_Id", T}, {"BB_Nm", TT}, {"BAL", C}},
       false},
      {"BILL", {{"FYear", T}, {"LOT", T}}, false},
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
        {"Rem", T}},
       true},
      {"PB", {{"Name", TT}}, false},
      {"PPROJ", {{"Id_No", T}, {"Name", TT}, {"Type", T}, {"FYear", T}}, false},
  };
  return tables;
}

std::string MissingTableOrColumn(const std::map<std::string, std::set<std::string>>& columns) {
  for (const TableDef& t : DatabaseTables()) {
    auto it = columns.find(t.name);
    if (it == columns.end()) return t.name;
    for (const ColumnDef& c : t.columns)
      if (!it->second.count(c.name)) return std::string(t.name) + "." + c.name;
  }
  return {};
}

int FileUpgradeLevel() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("PRAGMA user_version", cn);
  const int level = rs.Eof() ? 0 : static_cast<int>(rs[0].Int());
  rs.Close();
  cn.Close();
  return level;
}

std::string WhyNotWritable(const std::string& path) {
  auto writable = [](const std::filesystem::path& p) {
    return ::faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) == 0;
  };
  const std::filesystem::path file(path);
  if (!writable(file)) return "file";
  if (!writable(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."))) return "folder";
  return {};
}

void RefuseWritesToTheBooks() { db::Connection::RefuseWrites(mdMain::DbPath, true); }
bool WritesToTheBooksRefused() { return db::Connection::WritesRefused(mdMain::DbPath); }

void OpenReadConnection(db::Connection& cn) {
  cn.ConnectionString = mdMain::ConnectionString();
  cn.Mode = db::adModeRead;
  cn.ConnectionTimeout = 20;
  cn.CursorLocation = db::adUseClient;
  cn.Open();
}

void OpenWriteConnection(db::Connection& cn) {
  cn.ConnectionString = mdMain::ConnectionString();
  cn.Mode = db::adModeReadWrite;
  cn.ConnectionTimeout = 20;
  cn.CursorLocation = db::adUseServer;
  cn.Open();
}

void SeedChart(db::Connection& cn) {
  for (const char* table : {"FDB", "FDBMIX"}) {
    const std::string sql = std::string("INSERT INTO ") + table +
                            " (MainGrp, SubGrp, ItemCode, Odr, Id_No, FinGrp, FinType, CATR, SBCATR,"
                            " RKN, Name, sName, FName) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)";
    for (const ChartItem& it : BaseChartItems())
      cn.Execute(sql, {it.MainGrp, it.SubGrp, it.ItemCode, it.Odr, it.Id_No, it.FinGrp, it.FinType, it.CATR, it.SBCATR,
                       it.RKN, it.Name, it.sName, it.FName});
  }
}

void AddMissingIndexes(db::Connection& cn) {
  // A year of journal rows is read by number, by date, by money group, by fund
  // and by account; a month in the journal's own order, so that a month costs what it
  // holds and not what its year holds.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Id ON VORN02 (FYear, Id_No)");
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Date ON VORN02 (FYear, D8601)");
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Month_Date ON VORN02 (FYear, Mnth, D8601, Id_No)");
  // A money group's cash left is summed from the index alone.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Group_Cash ON VORN02 (FYear, WG, HNDBal)");
  // The rows of cash in hand, a part of the year's, in the cash list's order.
  cn.Execute(
      "CREATE INDEX IF NOT EXISTS VORN02_Year_InHand ON VORN02 (FYear, FID, Id_No)"
      " WHERE SIT = 'HND' AND (SPAP = 'CSH' OR SPAP = 'DAC')");
  // An index stored under its name with other columns (an older file's) is built
  // again as it stands here.
  auto ensureIndex = [&cn](const char* name, const std::string& sql) {
    db::Recordset rs;
    rs.Open("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?", cn, {std::string(name)});
    const std::string had = rs.Eof() ? std::string() : rs[0].Text();
    rs.Close();
    if (had == sql) return;
    if (!had.empty()) cn.Execute(std::string("DROP INDEX ") + name);
    cn.Execute(sql);
  };
  // The year's figures per fund and category come out of this index alone, in
  // its order, without reading the rows: the journal's, and the reports' that
  // also count guarantee money, opening rows, advances and an account's share.
  ensureIndex("VORN02_Year_Fund",
              "CREATE INDEX VORN02_Year_Fund ON VORN02 (FYear, FID, CATR, D8601, SPAP, CSH, CHQ, BNK, DBT, FZN, AMTR,"
              " AMTJ, PKT, YM, WRKCode, BSK, BB_Id)");
  // An account's statement in its order, and its balance from the index alone.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Account_Day ON VORN02 (FYear, BB_Id, D8601, Id_No, BNK)");
  // The row that carries a held row on (its remittance, its return), looked up
  // from the held row: the audit asks it of every row it counts.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Chain ON VORN02 (FYear, CBQID)");
  // The rows that used a row's cash, drew its bank money or carry its chain on,
  // looked up from that row: a deletion follows them without reading the year.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_CashUsed ON VORN02 (FYear, CSHMJ)");
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Drawn ON VORN02 (FYear, WDJ)");
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Link ON VORN02 (FYear, LinkID)");
  // The funds that ever used an account, one step each whatever the years held.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Account_Fund ON VORN02 (BB_Id, FID)");
  // The year's lists of one kind of work and of one book, in their order; a list
  // of the rows of a kind still held tells them by their status without reading
  // the others.
  ensureIndex("VORN02_Year_Work", "CREATE INDEX VORN02_Year_Work ON VORN02 (FYear, WRKCode, D8601, Id_No, Status)");
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Book ON VORN02 (FYear, CodeJ, D8601)");
  // The few rows of state revenue: those waiting to be remitted in their list's
  // order, and its cash in hand per fund from the index alone.
  ensureIndex("VORN02_Year_StateRevenue_Waiting",
              "CREATE INDEX VORN02_Year_StateRevenue_Waiting ON VORN02 (FYear, Status, D8601, Id_No)"
              " WHERE CATR = 'PUB'");
  ensureIndex("VORN02_Year_StateRevenue_InHand",
              "CREATE INDEX VORN02_Year_StateRevenue_InHand ON VORN02 (FYear, SPAP, SIT, FID, CSH, CATR)"
              " WHERE CATR = 'PUB'");
  // The few rows of guarantee money (each guarantee's key in their list's order
  // from the index alone) and of opening balances (these also in their list's order).
  ensureIndex("VORN02_Year_Guarantee",
              "CREATE INDEX VORN02_Year_Guarantee ON VORN02 (FYear, D8601, Id_No, WG, PKT) WHERE PKT = 'Y'");
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Opening ON VORN02 (FYear, Id_No) WHERE YM = 'Y'");
  // The few rows whose follow-up is still due, for the journal's banner.
  cn.Execute(
      "CREATE INDEX IF NOT EXISTS VORN02_Year_FollowUp ON VORN02 (FYear, D8601)"
      " WHERE Status = 'ROR' OR (SPAP = 'CHQ' AND SIT = 'CHQ' AND CATR = 'PKN')");
  cn.Execute(
      "CREATE INDEX IF NOT EXISTS VORN02_Year_Opening_Order ON VORN02 (FYear, D8601, Id_No, Odr, TrnType)"
      " WHERE YM = 'Y'");
  // The few transfer rows: a day's bank money looks for those dated after it.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Transfer ON VORN02 (FYear, D8601) WHERE RKN = 'RTNF'");
  // Whether the year still holds rows of the old subsidy category, asked at every
  // opening of the journal: an older file's few, a newer file's none.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_OldSubsidy ON VORN02 (FYear, CATR) WHERE CATR = 'SSDY2'");
  // The cash book's lines in its order, with what its balances need, from the
  // index alone.
  cn.Execute(
      "CREATE INDEX IF NOT EXISTS VORN02_Year_CashBook ON VORN02 (FYear, D8601, CSHB_SD, Odr, Id_No, MainGrp, Amt,"
      " BSK, WRKCode, KNNBY, YM, RKN, CBQID, CSHB) WHERE CSHB = 'Y'");
  // A day's money per main group and fund (the daily report and the self-audit)
  // from the index alone, in its order; and the few rows of state revenue and of
  // advances lent, which the self-audit follows up to its day.
  cn.Execute(
      "CREATE INDEX IF NOT EXISTS VORN02_Year_MainGrp_Fund ON VORN02 (FYear, MainGrp, FID, D8601, CSH, CHQ, BNK,"
      " FZN, DBT)");
  cn.Execute(
      "CREATE INDEX IF NOT EXISTS VORN02_Year_StateRevenue ON VORN02 (FYear, D8601, Id_No, Mnth, YM, JBLev, CSH,"
      " CHQ, BNK, DBT, PUB) WHERE PUB = 'Y'");
  cn.Execute(
      "CREATE INDEX IF NOT EXISTS VORN02_Year_Lent ON VORN02 (FYear, D8601, Id_No, Status, DBT, RKN, WRKCode)"
      " WHERE RKN = 'YMM' OR trim(ifnull(WRKCode, '')) = 'YMM'");
  // The advances' returns after a day: which of the advances lent by then were
  // still out on it.
  cn.Execute(
      "CREATE INDEX IF NOT EXISTS VORN02_Year_Returns ON VORN02 (FYear, D8601, CBQID, WRKCode)"
      " WHERE trim(ifnull(WRKCode, '')) = 'KNN'");
  // A document number already used in the year, looked up as a receipt or a
  // payment is recorded; and the year's cash flow summed from the index alone.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Voucher ON VORN02 (FYear, REPLACE(Ref, ' ', ''))");
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN02_Year_Flow ON VORN02 (FYear, FLWCSH)");
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN01_Year_Id ON VORN01 (FYear, Id_No)");
  // The budget register's year in its order.
  cn.Execute("CREATE INDEX IF NOT EXISTS VORN01_Year_Day ON VORN01 (FYear, D8601, Id_No)");
  cn.Execute("CREATE INDEX IF NOT EXISTS FDB_Id ON FDB (Id_No)");
  cn.Execute("CREATE INDEX IF NOT EXISTS FDBMIX_Name ON FDBMIX (Name)");
  cn.Execute("CREATE INDEX IF NOT EXISTS FDB_Name ON FDB (Name)");
  // Indexes that those above serve.
  for (const char* gone : {"VORN02_Year_Month", "VORN02_Year_Group", "VORN02_Year_Account"})
    cn.Execute(std::string("DROP INDEX IF EXISTS ") + gone);
}

bool RefreshPlannerStatistics(db::Connection& cn) {
  auto number = [&](const std::string& sql, const std::vector<db::Value>& params = {}) -> int64_t {
    db::Recordset rs;
    rs.Open(sql, cn, params);
    const int64_t n = rs.Eof() || rs[0].IsNull() ? -1 : std::atoll(rs[0].Text().c_str());
    rs.Close();
    return n;
  };
  // The highest row number counts the rows without reading them (every start
  // asks); rows are seldom deleted, and the last ones written go first.
  const int64_t rows = number("SELECT max(rowid) FROM VORN02");
  if (rows <= 0) return false;
  int64_t taken = -1;
  if (number("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'") > 0) {
    // Every index of the journal needs its own figures (an upgrade may add one);
    // a partial index that holds no row gets none, however often it is measured.
    const int64_t unmeasured = number(
        "SELECT count(*) FROM pragma_index_list('VORN02') AS l WHERE l.partial = 0 AND NOT EXISTS"
        " (SELECT 1 FROM sqlite_stat1 AS s WHERE s.tbl = 'VORN02' AND s.idx = l.name)");
    // The first figure of an index's statistics is the number of rows then.
    if (unmeasured == 0)
      taken = number("SELECT stat FROM sqlite_stat1 WHERE tbl = 'VORN02' AND idx = 'VORN02_Year_Id'");
  }
  if (taken > 0 && rows <= 2 * taken && 2 * rows >= taken) return false;
  cn.Execute("ANALYZE");
  return true;
}

bool EnsureDatabase(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  if (fs::exists(file) && fs::file_size(file) > 0 && HasAnyTable(path)) return false;
  if (file.has_parent_path()) files::MakeFolder(file.parent_path().string());
  db::Connection::CreateFile(path);

  db::WriteScope scope;
  db::Connection cn;
  cn.ConnectionString = path;
  cn.Mode = db::adModeReadWrite;
  cn.ConnectionTimeout = 20;
  cn.Open();
  for (const TableDef& t : DatabaseTables()) {
    std::string sql = std::string("CREATE TABLE \"") + t.name + "\" (";
    for (size_t i = 0; i < t.columns.size(); ++i) sql += (i ? ", " : "") + ColumnSql(t.columns[i], t.defaults);
    cn.Execute(sql + ")");
  }
  AddMissingIndexes(cn);
  SeedChart(cn);
  cn.Execute("PRAGMA user_version = " + std::to_string(kUpgradeLevel));
  cn.Close();
  return true;
}

bool EnsureDatabase() { return EnsureDatabase(mdMain::DbPath); }
