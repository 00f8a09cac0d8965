// Times every heavy screen on a school's file, one busy fiscal year (30,000
// journal rows of every kind of work, written by the program's own writers) and
// then the same file grown to ten such years, each against its real limit: plain SQLite reading exactly the rows and
// sums the screen shows, through the file's best index. The screen and its limit
// are taken in turns, so that a busy machine slows both alike; the table gives
// min / median / max of each and the ratio of the medians.
//
//   screens [runs]     runs per screen (default 7)
//   screens --only X   the screens whose name holds X
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "advance/frmYuum.h"
#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "audit_limit.h"
#include "bank/balance_views.h"
#include "bank/frmBank_WDW.h"
#include "bank/frmBookBank.h"
#include "bench_file.h"
#include "year_file.h"
#include "budget/budget_registers.h"
#include "openbal/frmYokMa.h"
#include "platform/forms/headless.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "registers/control_registers.h"
#include "registers/frmTB_CashBook.h"
#include "registers/frmTB_CashCheck.h"
#include "core/moved_bank.h"
#include "registers/register_data.h"
#include "core/register_frame.h"
#include "registers/document_registers.h"
#include "registers/off_budget_screens.h"
#include "remit/frmPUBJai.h"
#include "remit/frmTAXJai.h"
#include "reports/frmRP_Daily.h"
#include "reports/frmRP_Daily_2515.h"
#include "reports/frmReportEndTerm.h"
#include "reports/subsidy_use.h"

namespace {

constexpr int64_t kLastDay = 20210930;  // the year's last day: every row counts
constexpr int64_t kTermDay = 20210430;  // the subsidy report's end of term

struct Screen {
  const char* name;
  const char* action;
  std::function<void()> setUp;  // once before the runs
  std::function<void()> run;    // what is timed
  std::function<void(bench::PlainRead&)> limit;
  std::function<void()> tearDown;
};

struct Spread {
  double min, median, max;
};
Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// A day screen of the reports and audits: the calendar of the day's month shown,
// then the day's cell.
template <class F>
int DayCell(F& f, int monthLabel, int day) {
  f.cal.MonthLabelClick(monthLabel);
  for (int c = 0; c < 35; ++c)
    if (f.cal.Grid().Day(c).Tag.get() == std::to_string(day) ||
        f.cal.Grid().Day(c).Caption.get() == std::to_string(day))
      return c;
  std::fprintf(stderr, "day %d not laid out\n", day);
  std::exit(1);
}

const std::string kYearSums =
    "SELECT FID, Sum(CSH), Sum(CHQ), Sum(BNK), Sum(FZN), Sum(DBT) FROM VORN02 WHERE FYear = ? AND D8601 <= ?"
    " GROUP BY FID";

// Opening a list screen: shown, its start timers run, closed again.
template <class F>
std::function<void()> OpenList(forms::HeadlessDriver& h, F& (*screen)()) {
  return [&h, screen] {
    F& f = screen();
    f.Show();
    h.Advance(1000);
    f.Unload();
  };
}

std::vector<Screen> Screens(forms::HeadlessDriver& h) {
  const std::string& fy = mdMain::CurVornYear;
  std::vector<Screen> out;
  static int cell = 0;

  out.push_back({"frmAudit03 (primary self-audit)", "a day",
                 [] {
                   mdMain::SchoolLevel = "P";
                   frmAudit03().Show();
                   cell = DayCell(frmAudit03(), 11, 30);
                 },
                 [] {
                   auto& f = frmAudit03();
                   f.imgBtnSelectDay.Visible = true;
                   f.imgBtnSelectDay.Click();
                   f.cal.Grid().Day(cell).Click();
                 },
                 [fy](bench::PlainRead& p) { p.Run(kYearSums, {fy}, {kLastDay}); }, [] { frmAudit03().Unload(); }});

  out.push_back({"frmAudit04 (secondary self-audit)", "a day",
                 [] {
                   mdMain::SchoolLevel = "M";
                   frmAudit04().Show();
                   cell = DayCell(frmAudit04(), 11, 30);
                 },
                 [] {
                   auto& f = frmAudit04();
                   f.imgBtnSelectDay.Visible = true;
                   f.imgBtnSelectDay.Click();
                   f.cal.Grid().Day(cell).Click();
                 },
                 [fy](bench::PlainRead& p) { bench::SecondaryAuditLimit(p, fy, bench::kAccounts[0], kLastDay); },
                 [] {
                   frmAudit04().Unload();
                   mdMain::SchoolLevel = "P";
                 }});

  out.push_back(
      {"frmRP_Daily_2515", "a day",
       [] {
         frmRP_Daily_2515().Show();
         frmRP_Daily_2515().lblOfMnth[11].Click();
         cell = DayCell(frmRP_Daily_2515(), 11, 30);
       },
       [] {
         auto& f = frmRP_Daily_2515();
         f.cal.Grid().Day(cell).Click();
         f.imgBtnSelectDay.Click();
       },
       [fy](bench::PlainRead& p) {
         // Each fund's cash in hand, cheques, advances, guarantee money and share of the
         // subsidy account; each account's balance.
         p.Run(
             "SELECT FID, Sum(CASE WHEN SPAP IN ('CSH', 'DAC') THEN CSH END), Sum(CHQ), Sum(DBT),"
             " Sum(CASE WHEN PKT = 'Y' THEN FZN END), Sum(CASE WHEN BB_Id = ?2 AND CATR = 'SSDY' THEN BNK END)"
             " FROM VORN02 WHERE FYear = ?1 AND D8601 <= ?3 GROUP BY FID",
             {fy, bench::kAccounts[0]}, {kLastDay});
         p.Run("SELECT BB_Id, Sum(BNK) FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND BNK <> 0 GROUP BY BB_Id", {fy},
               {kLastDay});
       },
       [] { frmRP_Daily_2515().Unload(); }});

  out.push_back({"frmCashOnHand", "open", nullptr, OpenList(h, &frmCashOnHand),
                 [fy](bench::PlainRead& p) {
                   // The rows in hand with what their money groups still hold, and the fund names.
                   p.Run(
                       "SELECT v.Id_No, v.FID, v.WG, v.LinkID, v.CBQID, FDB.Name, g.L FROM VORN02 v"
                       " JOIN (SELECT WG, Sum(HNDBal) AS L FROM VORN02 WHERE FYear = ?1 GROUP BY WG) g"
                       " ON g.WG = v.WG LEFT JOIN FDB ON FDB.Id_No = v.FID"
                       " WHERE v.FYear = ?1 AND v.SPAP IN ('CSH', 'DAC') AND v.SIT = 'HND' AND g.L > 0"
                       " ORDER BY v.FID, v.Id_No",
                       {fy});
                 },
                 nullptr});

  out.push_back({"frmBookBank (account register)", "open", nullptr,
                 [] {
                   frmBookBank().Show();
                   frmBookBank().Unload();
                 },
                 [](bench::PlainRead& p) {
                   // The accounts in the list's order, each with the funds whose rows of
                   // any year name it and their short names: one index step per fund.
                   p.Run(
                       "WITH RECURSIVE f(BB_Id, FID) AS (SELECT BB_Id, (SELECT Min(FID) FROM VORN02"
                       " WHERE VORN02.BB_Id = BookBank.BB_Id) FROM BookBank UNION ALL SELECT f.BB_Id,"
                       " (SELECT Min(FID) FROM VORN02 WHERE VORN02.BB_Id = f.BB_Id AND FID > f.FID) FROM f"
                       " WHERE f.FID IS NOT NULL) SELECT b.Bank, b.AType, b.Acc, b.BB_Id, b.BB_Nm, f.FID, FDB.sName"
                       " FROM BookBank AS b LEFT JOIN f ON f.BB_Id = b.BB_Id AND f.FID IS NOT NULL"
                       " LEFT JOIN FDB ON FDB.Id_No = f.FID ORDER BY b.Bank, b.AType, f.FID",
                       {});
                 },
                 nullptr});

  out.push_back({"frmBookBank_Trans", "open", [] { mdMain::SelBB_Id = bench::kAccounts[0]; },
                 OpenList(h, &frmBookBank_Trans),
                 [fy](bench::PlainRead& p) {
                   p.Run(
                       "SELECT v.TrnDate, v.FTran, v.YM, v.BNK, FDB.Name FROM VORN02 v LEFT JOIN FDB ON"
                       " FDB.Id_No = v.FID WHERE v.FYear = ? AND v.BB_Id = ? AND v.BNK <> 0"
                       " ORDER BY v.D8601, v.Id_No",
                       {fy, bench::kAccounts[0]});
                 },
                 nullptr});

  // The withdrawal's opening: the funds holding bank money that a row of theirs can
  // carry a withdrawal from (a row held in the bank or that brought money in, whose
  // money group still holds some), with their names; the accounts with their
  // balances.
  out.push_back({"frmBank_WDW (withdrawal)", "open", nullptr, OpenList(h, &frmBank_WDW),
                 [fy](bench::PlainRead& p) {
                   p.Run(
                       "SELECT f.FID, f.S, FDB.Name, FDB.sName FROM (SELECT FID, Sum(BNK) AS S FROM VORN02"
                       " WHERE FYear = ?1 GROUP BY FID) AS f LEFT JOIN FDB ON FDB.Id_No = f.FID WHERE f.S <> 0"
                       " AND EXISTS (SELECT 1 FROM VORN02 AS v WHERE v.FYear = ?1 AND v.FID = f.FID AND"
                       " (v.SPAP = 'BNK' OR v.SPAP = 'INT' OR v.BNK > 0) AND v.WG <> 0 AND"
                       " (SELECT Sum(BNK) FROM VORN02 AS g WHERE g.FYear = ?1 AND g.WG = v.WG) > 0)",
                       {fy});
                   p.Run(
                       "SELECT b.Bank, b.BB_Nm, b.Acc, b.BB_Id, (SELECT Sum(BNK) FROM VORN02 WHERE FYear = ?1"
                       " AND BB_Id = b.BB_Id) FROM BookBank AS b ORDER BY b.BB_No",
                       {fy});
                 },
                 nullptr});

  out.push_back({"frmReportEndTerm (subsidy use)", "a day", [] { frmReportEndTerm().Show(); },
                 // What a click on the day runs.
                 [] { frmReportEndTerm().cal.Compute(kTermDay); },
                 [fy](bench::PlainRead& p) {
                   std::string in;
                   for (const char* code : reports::kSubsidyItemCodes)
                     in += std::string(in.empty() ? "'" : ", '") + reports::kSubsidyGroupPrefix + code + "'";
                   // Brought forward (the opening rows' money), received and paid to the day
                   // (advances apart), and what advances came back as in bills.
                   p.Run(
                       "SELECT FID, Sum(CASE WHEN YM = 'Y' THEN ifnull(CSH, 0) + ifnull(CHQ, 0) + ifnull(BNK, 0)"
                       " + ifnull(FZN, 0) + ifnull(DBT, 0) END), Sum(CASE WHEN YM = 'N' AND D8601 <= ?2"
                       " AND WRKCode NOT IN ('YMM', 'KNN') THEN AMTR END), Sum(CASE WHEN YM = 'N' AND D8601 <= ?2"
                       " AND WRKCode NOT IN ('YMM', 'KNN') THEN AMTJ END), Sum(CASE WHEN YM = 'N' AND D8601 <= ?2"
                       " AND WRKCode = 'KNN' THEN BSK END) FROM VORN02"
                       " WHERE FYear = ?1 AND FID IN (" +
                           in + ") GROUP BY FID",
                       {fy}, {kTermDay});
                   p.Run("SELECT Id_No, Name FROM FDB WHERE Id_No IN (" + in + ")", {});
                 },
                 [] { frmReportEndTerm().Unload(); }});

  out.push_back({"frmTB_NBG_List", "open", nullptr, OpenList(h, &frmTB_NBG_List),
                 [fy](bench::PlainRead& p) {
                   p.Run(
                       "WITH RECURSIVE f(fid) AS (SELECT Min(FID) FROM VORN02 WHERE FYear = ?1 AND MainGrp = '02'"
                       " UNION ALL SELECT (SELECT Min(FID) FROM VORN02 WHERE FYear = ?1 AND MainGrp = '02' AND"
                       " FID > f.fid) FROM f WHERE f.fid IS NOT NULL) SELECT f.fid, FDB.Name FROM f"
                       " LEFT JOIN FDB ON FDB.Id_No = f.fid WHERE f.fid IS NOT NULL",
                       {fy});
                 },
                 nullptr});

  out.push_back({"frmRP_Daily (2544)", "a day",
                 [] {
                   frmRP_Daily().Show();
                   frmRP_Daily().lblOfMnth[11].Click();
                   cell = DayCell(frmRP_Daily(), 11, 30);
                 },
                 [] {
                   auto& f = frmRP_Daily();
                   f.cal.Grid().Day(cell).Click();
                   f.imgBtnSelectDay.Click();
                 },
                 [fy](bench::PlainRead& p) { p.Run(kYearSums, {fy}, {kLastDay}); }, [] { frmRP_Daily().Unload(); }});

  // The state revenue waiting to be remitted, opened from its menu as the user opens
  // it: the rows waiting, with their funds' names, and the cash in hand.
  out.push_back({"frmPUBJai", "open", [] { mdMain::SubMenuCode = "NumSong"; }, OpenList(h, &frmPUBJai),
                 [fy](bench::PlainRead& p) {
                   p.Run(
                       "SELECT v.Id_No, v.LinkID, v.CATR, v.SBCATR, v.WRKCode, v.RKN, v.D8601, v.TrnDate, v.FID,"
                       " v.Amt, v.SubGrp, v.ItemCode, v.JBLev, v.SPAP, v.SIT, v.WG, v.BB_Id, v.BB_Nm, v.CBQID,"
                       " v.MainGrp, FDB.Name FROM VORN02 AS v LEFT JOIN FDB ON FDB.Id_No = v.FID"
                       " WHERE v.FYear = ? AND v.CATR = 'PUB' AND v.Status = 'ROR' ORDER BY v.D8601, v.Id_No",
                       {fy});
                   p.Run(
                       "SELECT Sum(CSH) FROM VORN02 WHERE FYear = ? AND CATR = 'PUB' AND SPAP = 'CSH' AND SIT = 'HND'"
                       " GROUP BY FID HAVING Sum(CSH) > 0",
                       {fy});
                 },
                 [] { mdMain::SubMenuCode.clear(); }});

  // The guarantee register, opened on its last page: how many guarantees the
  // year holds (a line each), and the rows of those of the page.
  static std::string pageKeys;
  out.push_back({"frmTB_Fahk", "open",
                 [] {
                   const std::vector<int64_t> keys = registers::GuaranteeKeys();
                   pageKeys.clear();
                   for (size_t i = (keys.size() - 1) / core::kRegisterPageRows * core::kRegisterPageRows;
                        i < keys.size(); ++i)
                     pageKeys += (pageKeys.empty() ? "" : ", ") + std::to_string(keys[i]);
                 },
                 OpenList(h, &frmTB_Fahk),
                 [fy](bench::PlainRead& p) {
                   p.Run(
                       "SELECT count(DISTINCT CASE WHEN WG > 0 THEN WG ELSE Id_No END) FROM VORN02"
                       " WHERE FYear = ? AND PKT = 'Y'",
                       {fy});
                   p.Run(
                       "SELECT WG, Id_No, WRKCode, Item, SBCATR, YM, SIT, TrnDate, Ref, Amt, TrnDate2, Ref2, Amt2, DUE,"
                       " TrnDate3, KNNDate FROM VORN02 WHERE FYear = ? AND PKT = 'Y' AND"
                       " CASE WHEN WG > 0 THEN WG ELSE Id_No END IN (" +
                           pageKeys + ") ORDER BY D8601, Id_No",
                       {fy});
                 },
                 nullptr});

  // The cash check of the year's last day: each fund's cash, cheques, bank money
  // and deposit to the day, per main group, with their names; the bank money
  // moved on after the day.
  out.push_back(
      {"frmTB_CashCheck (cash check)", "a day", [] { mdMain::SelectedD8601 = kLastDay; }, OpenList(h, &frmTB_CashCheck),
       [fy](bench::PlainRead& p) {
         p.Run(
             "SELECT g.*, FDB.Name FROM (SELECT MainGrp, FID, Sum(CSH), Sum(CHQ), Sum(BNK), Sum(FZN) FROM VORN02"
             " WHERE FYear = ? AND MainGrp IN ('02', '03') AND D8601 <= ? GROUP BY MainGrp, FID) AS g"
             " LEFT JOIN FDB ON FDB.Id_No = g.FID",
             {fy}, {kLastDay});
         p.Run(BankMovedLaterQuery(), {fy}, {kLastDay});
       },
       nullptr});

  // The cash book, opened on its last page: what each of the year's lines adds
  // to the balances, in the book's order (whether a transfer's source is still
  // there only for transfers), then the texts of the page's dates and the short
  // names of its payments.
  static std::vector<std::string> pageNames;
  static int64_t pageDay = 0;
  out.push_back({"frmTB_CashBook (cash book)", "open",
                 [&h] {
                   auto& f = frmTB_CashBook();
                   f.Show();
                   h.Advance(1000);
                   const int first = (f.RegisterPageCount - 1) * core::kRegisterPageRows;
                   pageDay = f.Book.DayOfLine(first);
                   pageNames.clear();
                   for (const registers::CashLine& line : f.Book.Lines(first, core::kRegisterPageRows))
                     pageNames.push_back(line[9]);
                   f.Unload();
                 },
                 OpenList(h, &frmTB_CashBook),
                 [fy](bench::PlainRead& p) {
                   p.Run(
                       "SELECT D8601, CSHB_SD, YM, WRKCode, KNNBY, Amt, BSK, MainGrp, CASE WHEN RKN = 'RTNF' THEN"
                       " EXISTS (SELECT 1 FROM VORN02 s WHERE s.FYear = VORN02.FYear AND s.Id_No = VORN02.CBQID"
                       " AND s.Id_No <> VORN02.Id_No) END FROM VORN02 WHERE FYear = ? AND CSHB = 'Y'"
                       " ORDER BY D8601, CSHB_SD, Odr",
                       {fy});
                   p.Run("SELECT TrnDate, Ref, Item FROM VORN02 WHERE FYear = ? AND CSHB = 'Y' AND D8601 >= ?", {fy},
                         {pageDay});
                   std::string in;
                   for (size_t i = 0; i < pageNames.size(); ++i) in += i ? ", ?" : "?";
                   p.Run("SELECT Name, sName FROM FDB WHERE Name IN (" + in + ")", pageNames);
                 },
                 nullptr});

  // The journal opened on October as the user opens it, against the month's real
  // limit: the grid's columns of its rows through its index.
  out.push_back({"frmMain_RubJai (journal)", "open", nullptr,
                 [] {
                   auto& f = frmMain_RubJai();
                   f.Show();
                   f.lblSelectMnth[0].Click();
                   f.imgBtnConfirm.Click();
                   f.Unload();
                 },
                 [fy](bench::PlainRead& p) {
                   std::string sql = journal::JournalMonthQuery();
                   const std::string from = " FROM VORN02 ";
                   sql.replace(sql.find(from), from.size(), " FROM VORN02 INDEXED BY VORN02_Year_Month_Date ");
                   p.Run(sql, {fy, "10"});
                 },
                 nullptr});

  // The small lists: the columns each shows of the rows it lists.
  struct List {
    const char* name;
    std::function<void()> open;
    std::string sql;
  };
  const List lists[] = {
      {"frmYuum", OpenList(h, &frmYuum),
       "SELECT Id_No, D8601, TrnDate, Ref, Item, Amt, Borwr, Status, TrnDate2, Amt2 FROM VORN02"
       " WHERE FYear = ? AND WRKCode = 'YMM' ORDER BY D8601, Odr, TrnType"},
      {"frmTB_TanMoney", OpenList(h, &frmTB_TanMoney),
       "SELECT D8601, TrnDate, WRKCode, Item, CHQ_No, Ref, Amt, TrnDate2, Rem FROM VORN02"
       " WHERE FYear = ? AND (WRKCode = 'YMM' OR WRKCode = 'RCHQ') ORDER BY D8601, Id_No"},
      {"frmTB_SamudFak (passbook)", OpenList(h, &frmTB_SamudFak),
       "SELECT TrnDate, Ref, JBLev, Amt2, Amt3, Rem FROM VORN02"
       " WHERE FYear = ? AND PKT = 'Y' AND (JBLev = 'F' OR JBLev = 'K') ORDER BY D8601, Odr"},
      {"frmTB_KooJai", OpenList(h, &frmTB_KooJai),
       "SELECT D8601, TrnDate, CodeJ, Ref, Item, Amt FROM VORN02"
       " WHERE FYear = ? AND (CodeJ = 'BK' OR CodeJ = 'BJ') ORDER BY D8601, Id_No"},
      {"frmTB_KoomBudget", OpenList(h, &frmTB_KoomBudget),
       "SELECT Id_No, D8601, TrnDate, TrnType, Ref, Item, Amt, Mnth FROM VORN01 WHERE FYear = ? ORDER BY D8601, Id_No"},
      {"frmTAXJai", OpenList(h, &frmTAXJai),
       "SELECT Id_No, D8601, TrnDate, Ref, Item, Amt, FID, CSH, SPAP, SIT FROM VORN02"
       " WHERE FYear = ? AND WRKCode = 'TAXR' AND Status = 'ROR' ORDER BY D8601, Id_No"},
      {"frmYokMa", OpenList(h, &frmYokMa),
       "SELECT Id_No, D8601, TrnDate, Ref, Item, Amt, FID, SPAP, SIT, Status FROM VORN02"
       " WHERE YM = 'Y' AND FYear = ? ORDER BY Id_No"},
  };
  for (const List& l : lists) {
    const std::string sql = l.sql;
    out.push_back({l.name, "open", nullptr, l.open, [fy, sql](bench::PlainRead& p) { p.Run(sql, {fy}); }, nullptr});
  }
  return out;
}

// The limits read a copy of the file that holds, besides the program's own
// indexes, the index that fits each limit's read best, with the planner's
// statistics: what plain SQLite can do at best with the same rows.
std::string& LimitCopy() {
  static std::string path;
  return path;
}
void MakeLimitCopy() {
  db::Connection::ReleaseIdle();
  LimitCopy() = mdMain::DbPath + ".limit";
  std::filesystem::remove(LimitCopy());
  std::filesystem::copy_file(mdMain::DbPath, LimitCopy());
  sqlite3* dbh = nullptr;
  sqlite3_open_v2(LimitCopy().c_str(), &dbh, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_create_collation(dbh, "THAI", SQLITE_UTF8, nullptr, bench::ThaiBytes);
  const char* const best[] = {
      "CREATE INDEX L_Account_Fund ON VORN02 (BB_Id, FID)",
      "CREATE INDEX L_Year_Account ON VORN02 (FYear, BB_Id, D8601, Id_No, BNK)",
      "CREATE INDEX L_Year_Group ON VORN02 (FYear, WG, HNDBal)",
      "CREATE INDEX L_Year_InHand ON VORN02 (FYear, SIT, SPAP, FID, Id_No)",
      "CREATE INDEX L_Year_Fund_Day ON VORN02 (FYear, FID, D8601, CSH, CHQ, BNK, FZN, DBT)",
      "CREATE INDEX L_Year_Fund_Daily ON VORN02 (FYear, FID, D8601, SPAP, PKT, CATR, BB_Id, CSH, CHQ, DBT, FZN, BNK)",
      "CREATE INDEX L_Year_Fund_Flows ON VORN02 (FYear, FID, YM, D8601, WRKCode, AMTR, AMTJ, BSK, CSH, CHQ, BNK, FZN,"
      " DBT)",
      "CREATE INDEX L_Year_Work ON VORN02 (FYear, WRKCode, Status, D8601)",
      "CREATE INDEX L_Year_Cat ON VORN02 (FYear, CATR, Status, D8601)",
      "CREATE INDEX L_Year_Cat_Order ON VORN02 (FYear, CATR, Status, D8601, Id_No)",
      "CREATE INDEX L_Year_Cat_InHand ON VORN02 (FYear, CATR, SPAP, SIT, FID, CSH)",
      "CREATE INDEX L_Year_Fund_Carry ON VORN02 (FYear, FID, SPAP, BNK, WG)",
      "CREATE INDEX L_Year_Book ON VORN02 (FYear, CodeJ, D8601)",
      "CREATE INDEX L_Year_Guarantee ON VORN02 (FYear, PKT, D8601)",
      "CREATE INDEX L_Year_CashBook ON VORN02 (FYear, CSHB, D8601, CSHB_SD, Odr, YM, WRKCode, KNNBY, Amt, BSK, MainGrp,"
      " RKN, CBQID, Id_No)",
      "CREATE INDEX L_Year_Guarantee_Key ON VORN02 (FYear, PKT, WG, Id_No)",
      "CREATE INDEX L_Year_Opening ON VORN02 (FYear, YM, Id_No)",
      "CREATE INDEX L_Year_MainGrp ON VORN02 (FYear, MainGrp, FID)",
      "CREATE INDEX L_Revenue ON VORN01 (FYear, D8601, Id_No)",
      "ANALYZE",
  };
  for (const char* sql : best)
    if (sqlite3_exec(dbh, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
      std::fprintf(stderr, "%s\n", sqlite3_errmsg(dbh));
  sqlite3_close(dbh);
}

void Measure(const char* title, int runs, const std::string& only) {
  forms::HeadlessDriver h;
  h.SetFailureHook([](const std::string& m) { std::fprintf(stderr, "headless: %s\n", m.c_str()); });
  std::printf("\n%s\n", title);
  std::printf("%-34s %-6s %26s %26s %8s %8s\n", "screen", "action", "screen ms (min/med/max)", "limit ms (min/med/max)",
              "x med", "x min");
  for (Screen& s : Screens(h)) {
    if (!only.empty() && std::string(s.name).find(only) == std::string::npos) continue;
    if (s.setUp) s.setUp();
    bench::PlainRead plain(LimitCopy());
    std::vector<double> screen, limit;
    s.run();  // once, so that neither side pays the cold cache
    s.limit(plain);
    for (int i = 0; i < runs; ++i) {
      screen.push_back(bench::Ms(s.run));
      limit.push_back(bench::Ms([&] { s.limit(plain); }));
    }
    if (s.tearDown) s.tearDown();
    const Spread a = SpreadOf(screen), b = SpreadOf(limit);
    std::printf("%-34s %-6s %8.2f %8.2f %8.2f %8.3f %8.3f %8.3f %8.2f %8.2f\n", s.name, s.action, a.min, a.median,
                a.max, b.min, b.median, b.max, a.median / b.median, a.min / b.min);
    std::fflush(stdout);
  }
  forms::Runtime::Get().Reset();
  db::Connection::ReleaseIdle();
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  int runs = 7;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--only" && i + 1 < argc) only = argv[++i];
    else runs = std::max(3, std::atoi(a.c_str()));
  }
  const fs::path dir = fs::temp_directory_path() / ("mt_bench_screens_" + std::to_string(::getpid()));
  // The files have been through what start-up does to a file (year_file.h).
  bench::OpenYearFile(dir, 1);
  MakeLimitCopy();
  Measure("one year (30,000 journal rows)", runs, only);

  bench::OpenYearFile(dir, 10);
  MakeLimitCopy();
  Measure("ten years (300,000 journal rows)", runs, only);
  db::Connection::ReleaseIdle();
  fs::remove_all(dir);
  return 0;
}
