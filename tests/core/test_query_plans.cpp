// The heavy reads of the screens go through the index that fits them on a file
// whose journal holds several busy years, once start-up has brought its indexes
// and the planner's statistics up to date: a change that sends one of them
// through the year's rows, or all years' rows, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audit/audit_data.h"
#include "bank/account_register.h"
#include "bank/bank_data.h"
#include "bank/balance_data.h"
#include "core/database.h"
#include "core/mdMain.h"
#include "core/moved_bank.h"
#include "core/upgrade.h"
#include "journal/journal_data.h"
#include "journal/journal_grid.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "registers/cash_book.h"
#include "registers/cash_check.h"
#include "registers/off_budget.h"
#include "registers/register_data.h"
#include "reports/daily_2515.h"
#include "reports/daily_2544.h"
#include "remit/remit_data.h"
#include "remit/tax_list_data.h"
#include "reports/subsidy_use.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Checks query plans against one database file that is built once and shared by the suite. A test
// that changes this file has to put it back: the statistics test deletes the years it added, and
// the start-up test ends with the indexes it began with. Tests that need a smaller journal point
// mdMain::DbPath at a file of their own.
class QueryPlans : public ::testing::Test {
 protected:
  // The order matters. The tables must exist before FillYears writes to them, and
  // RunChartUpgradeSteps comes after the filling because it takes the planner's statistics, which
  // an empty journal would not yield.
  static void SetUpTestSuite() {
    mdMain::ResetSharedState();
    dir_ = new fs::path(testsupport::MakeTempFolder("morvantide-plans-"));
    mdMain::ConnPrefix = mdMain::kConnPrefixText;
    mdMain::DbPath = (*dir_ / "myVorn.mdb").string();
    ASSERT_TRUE(EnsureDatabase());
    FillYears();
    RunChartUpgradeSteps();
    // SQLite reads sqlite_stat1 when it loads the schema, so a connection kept from before the
    // statistics were taken can go on planning without them.
    db::Connection::ReleaseIdle();
  }
  static void TearDownTestSuite() {
    // Done before the folder is removed, as an open database file cannot be deleted on Windows.
    db::Connection::ReleaseIdle();
    fs::remove_all(*dir_);
    delete dir_;
    mdMain::ResetSharedState();
  }
  // Sets the shared path again before each test. Some tests swap DbPath for another file, and an
  // ASSERT that fails midway returns before they restore it; without this the next test would run
  // on the wrong file.
  void SetUp() override {
    mdMain::ConnPrefix = mdMain::kConnPrefixText;
    mdMain::DbPath = (*dir_ / "myVorn.mdb").string();
  }

  // Three years of a school's work in turns: subsidy receipts and payments over
  // twenty funds, remittances and tax held, cheques, bank income on four
  // accounts, advances, guarantee money, withdrawals, transfers, a few opening balances.
  static void FillYears() {
    // The account flag tells whether the kind's money is at the bank: such rows get BNK 100 and an
    // account number and are marked N in CSHB, while the others get BNK 0 and no account.
    struct Kind {
      const char *WRKCode, *SPAP, *SIT, *CATR, *CodeJ;
      bool account;
    };
    // Row i takes kind i % 10, and the insert relies on these positions: 1 is the payment that
    // used the receipt at 0, 8 the guarantee, 9 the withdrawal that drew on the cheque deposit at
    // 5. Moving an entry would make those references point at rows of another kind.
    const Kind kinds[] = {{"SSDR", "CSH", "HND", "SSDY", "BR", false}, {"SSDJ", "CSH", "", "SSDY", "BJ", false},
                          {"PUBR", "CSH", "HND", "PUB", "BR", false},  {"TAXR", "CSH", "HND", "TAX", "BR", false},
                          {"RCHQ", "CHQ", "CHQ", "SSDY", "BR", false}, {"SVCHQ", "CHQ", "BNK", "SSDY", "", true},
                          {"INCMR", "BNK", "BNK", "INCM", "BK", true}, {"YMM", "CSH", "DBT", "SSDY", "", false},
                          {"FK1", "CSH", "FZN", "PKN", "", false},     {"WDW", "CSH", "HND", "SSDY", "", true}};
    db::WriteScope scope;
    db::Connection cn;
    OpenWriteConnection(cn);
    // A year gets 3000 rows with ids 1 to 3000, plus 300 returned advances with ids from 10000 up
    // and 10 transfers with ids from 20000 up, so the added ids cannot clash. The whole journal is
    // 3 x 3310 = 9930 rows.
    for (int year = 2562; year <= 2564; ++year)
      for (int i = 0; i < 3000; ++i) {
        const Kind& k = kinds[i % 10];
        // Spreads the rows evenly, 250 to a month; 0 is the first month of the fiscal year, not
        // January.
        const int month = i * 12 / 3000;
        // Turns the position in the fiscal year into the calendar month: 0 gives 10 for October, 3
        // gives 1, 11 gives 9.
        const int code = (month + 9) % 12 + 1;
        // FYear is a Buddhist-era fiscal year that opens in the October before: for 2563 the base
        // is 2563 - 543 = 2020, less one for the first three months, so row 0 falls on 20191001
        // and the year ends in September 2020. Days stay within 1 to 28, which exist in each
        // month.
        const int64_t d8601 = (year - 543 - (month < 3 ? 1 : 0)) * 10000 + code * 100 + i % 28 + 1;
        // Ten consecutive rows share a fund, and the twenty funds 020101 to 020120 take turns: i =
        // 45 gives 45 / 10 % 20 + 1 = 5, so 020105. The extra "0" keeps the code six characters
        // long for numbers below 10.
        const std::string fid = "0201" + std::string(i / 10 % 20 < 9 ? "0" : "") + std::to_string(i / 10 % 20 + 1);
        // Id_No is i + 1, so a reference written as i means the row before: the payment at i = 11
        // names row 11 in CSHMJ and CBQID, and the withdrawal at i = 19 names row 16, the cheque
        // deposit at i = 15. WG and LinkID pair neighbours, rows 11 and 12 both carrying 11. YM is
        // Y for 20 rows of 3000 and PKT for one in ten, which makes both rare values for the
        // planner.
        cn.Execute(
            "INSERT INTO VORN02 (FYear, Id_No, D8601, Mnth, WRKCode, SPAP, SIT, CATR, CodeJ, FID, MainGrp, WG, LinkID,"
            " CSHMJ, WDJ, HNDBal, CSH, BNK, BB_Id, PKT, YM, CBQID, PUB, Status, CSHB, CSHB_SD, Odr)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '02', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'ROR', ?, ?, ?)",
            {std::to_string(year), i + 1, d8601, std::string(code < 10 ? "0" : "") + std::to_string(code), k.WRKCode,
             k.SPAP, k.SIT, k.CATR, k.CodeJ, fid, i - i % 2 + 1, i - i % 2 + 1,
             // A payment used the receipt's cash; a withdrawal drew on the cheque deposit's bank money.
             i % 10 == 1 ? db::Value(i) : db::Value(int64_t{0}), i % 10 == 9 ? db::Value(i - 3) : db::Value(int64_t{0}),
             Money::FromBaht(100), Money::FromBaht(100), Money::FromBaht(k.account ? 100 : 0),
             std::string(k.account ? "020-1-1111" + std::to_string(i / 10 % 4) : ""),
             std::string(i % 10 == 8 ? "Y" : ""), std::string(i < 20 ? "Y" : "N"),
             // A payment carries on the receipt before it.
             i % 10 == 1 ? db::Value(i) : db::Value(), std::string(std::string(k.CATR) == "PUB" ? "Y" : ""),
             // Most rows are lines of the cash book; bank income and withdrawals are not.
             std::string(k.account ? "N" : "Y"), std::string(std::string(k.SPAP) == "CSH" && i % 10 != 1 ? "L" : "R"),
             i % 5});
        // Now and then bank money moves on to another account a week later.
        if (i % 300 == 6)
          cn.Execute(
              "INSERT INTO VORN02 (FYear, Id_No, D8601, WRKCode, RKN, FID, MainGrp, Amt, BNK, BB_Id, CBQID, CSHB,"
              " CSHB_SD) VALUES (?, ?, ?, 'INCMR', 'RTNF', '020304', '02', ?, ?, '020-1-11119', ?, 'Y', 'L')",
              {std::to_string(year), 20000 + i, d8601 + 7, Money::FromBaht(50), Money::FromBaht(50), i + 1});
        // An advance comes back ten days on.
        if (std::string(k.WRKCode) == "YMM")
          cn.Execute(
              "INSERT INTO VORN02 (FYear, Id_No, D8601, WRKCode, FID, MainGrp, DBT, CBQID)"
              " VALUES (?, ?, ?, 'KNN', ?, '02', ?, ?)",
              {std::to_string(year), 10000 + i, d8601 + 10, fid, -Money::FromBaht(100), i + 1});
      }
    cn.Close();
  }

  // The plan's lines, one a line.
  static std::string Plan(const std::string& sql, const std::vector<db::Value>& params) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    // EXPLAIN QUERY PLAN makes SQLite report how it would run the statement without running it, so
    // the bound values need not match stored rows.
    rs.Open("EXPLAIN QUERY PLAN " + sql, cn, params);
    std::string plan;
    // A detail line reads like "SEARCH VORN02 USING COVERING INDEX name (FYear=? AND FID=?)"; the
    // cases look for parts of this text.
    for (; !rs.Eof(); rs.MoveNext()) plan += rs["detail"].Text() + "\n";
    rs.Close();
    cn.Close();
    return plan;
  }

  // Static because the suite's set-up and tear-down run outside any one test object, while the
  // tests' SetUp needs the same folder.
  static fs::path* dir_;
};

fs::path* QueryPlans::dir_ = nullptr;

// Each case asks for the plan of one read and checks up to three things: the expected index is
// named, VORN02 is not scanned without an index, and, where ordered is set, no temporary B-tree is
// built. SQLite chooses by its statistics as well as by the SQL, so the mix of rows in FillYears
// is part of the test and changing it can change a plan.
TEST_F(QueryPlans, EachHeavyReadUsesTheIndexThatFitsIt) {
  const db::Value year = std::string("2563"), account = std::string("020-1-11111");
  // Bound by position: the day, the year, then one value for each fund that SubsidyItemFids gives,
  // so order and number have to agree with the placeholders in SubsidyFiguresQuery.
  std::vector<db::Value> subsidyParams = {20200930, year};
  for (const std::string& fid : reports::SubsidyItemFids()) subsidyParams.emplace_back(fid);
  struct Case {
    const char* what;
    std::string sql;
    std::vector<db::Value> params;
    // Matched as a substring, so an entry is as strict as its text. With COVERING the read must be
    // answered from the index alone, without fetching table rows; with a leading alias such as "J
    // " the index must serve that use of the table; with a list such as (FYear=? AND D8601>?)
    // those columns must narrow the search.
    const char* index;     // the index the plan must name
    bool ordered = false;  // the index gives the order: no sorting step
  };
  // Some queries appear more than once because their plan has several steps and each entry pins
  // one. OpenLoansQuery, for example, must read the advances through VORN02_Year_Lent and their
  // returns, under the alias J, through VORN02_Year_Returns. A new index can draw the planner away
  // from an existing one, so an entry may start to fail after an index was added for a different
  // read.
  const Case cases[] = {
      {"a fund's money up to a day",
       "SELECT Sum(CSH), Sum(CHQ), Sum(BNK), Sum(FZN), Sum(DBT) FROM VORN02 "
       "WHERE FYear = ? AND FID = ? AND D8601 <= ?",
       {year, std::string("020105"), 20200930},
       "COVERING INDEX VORN02_Year_Fund"},
      {"the funds' money up to a day",
       "SELECT FID, Sum(CSH), Sum(BNK) FROM VORN02 WHERE FYear = ? AND D8601 <= ? "
       "GROUP BY FID",
       {year, 20200930},
       "COVERING INDEX VORN02_Year_Fund",
       true},
      {"the money groups' cash", bank::GroupCashQuery(), {year}, "COVERING INDEX VORN02_Year_Group_Cash", true},
      {"the cash in hand", bank::CashInHandRowsQuery(), {year}, "VORN02_Year_InHand", true},
      {"a money group's cash",
       "SELECT Sum(HNDBal) FROM VORN02 WHERE FYear = ? AND WG = ?",
       {year, 41},
       "COVERING INDEX VORN02_Year_Group_Cash"},
      {"the funds of an account, all years", bank::AccountFundsQuery("sName", false), {account}, "VORN02_Account_Fund"},
      {"an account's balance",
       "SELECT Sum(BNK) FROM VORN02 WHERE FYear = ? AND BB_Id = ?",
       {year, account},
       "COVERING INDEX VORN02_Year_Account_Day"},
      {"an account's statement", bank::StatementQuery(), {year, account}, "VORN02_Year_Account_Day", true},
      {"the money moved on from an account's rows",
       bank::MovedFromAccountQuery(),
       {year, account},
       "t USING INDEX VORN02_Year_Transfer (FYear=?)"},
      {"the row that carries a held row on",
       "SELECT Sum(DBT) FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND (Status = 'ROR' OR EXISTS (SELECT 1 FROM "
       "VORN02 AS J WHERE J.FYear = VORN02.FYear AND J.CBQID = VORN02.Id_No AND J.D8601 > ?))",
       {year, 20200315, 20200315},
       "J USING INDEX VORN02_Year_Chain"},
      {"the rows that used a row's cash",
       "SELECT * FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.YM = ? AND VORN02.CSHMJ = ? ORDER BY VORN02.Id_No",
       {year, std::string("N"), 11},
       "VORN02_Year_CashUsed"},
      {"the withdrawals of a row's bank money",
       "SELECT * FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.WRKCode = ? AND VORN02.WDJ = ? ORDER BY VORN02.Id_No",
       {year, std::string("WDW"), 17},
       "VORN02_Year_Drawn"},
      {"the rows left pointing at the rows a deletion took",
       "SELECT rowid, Id_No, CBQID, CSHMJ, WDJ, YM FROM VORN02 WHERE FYear = ? AND (CBQID IN (?, ?) OR CSHMJ IN (?, ?)"
       " OR WDJ IN (?, ?))",
       {year, 11, 17, 11, 17, 11, 17},
       "VORN02_Year_Drawn"},
      {"a chain from a row on",
       "SELECT * FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.LinkID = ? AND VORN02.Id_No >= ? ORDER BY VORN02.Id_No",
       {year, 11, 12},
       "VORN02_Year_Link"},
      {"the off-budget funds of the year", registers::OffBudgetItemsQuery(), {year}, "VORN02_Year_Fund"},
      {"a month of the journal",
       journal::JournalMonthQuery(),
       {year, std::string("10")},
       "VORN02_Year_Month_Date",
       true},
      {"the year's advances",
       "SELECT Item FROM VORN02 WHERE FYear = ? AND WRKCode = 'YMM' ORDER BY D8601",
       {year},
       "VORN02_Year_Work",
       true},
      {"the withheld tax waiting to be remitted", remit::WaitingTaxQuery(), {year}, "VORN02_Year_Work", true},
      {"the follow-ups due before a month",
       journal::EarlierFollowUpsQuery(),
       {year, 20201001, 20210201},
       "VORN02_Year_FollowUp",
       true},
      {"the budget register's year",
       "SELECT Item FROM VORN01 WHERE FYear = ? ORDER BY D8601, Id_No",
       {year},
       "VORN01_Year_Day",
       true},
      {"the year's vouchers",
       "SELECT Item FROM VORN02 WHERE FYear = ? AND (CodeJ = 'BK' OR CodeJ = 'BJ')",
       {year},
       "VORN02_Year_Book"},
      {"the year's guarantee money",
       "SELECT Item FROM VORN02 WHERE FYear = ? AND PKT = 'Y' ORDER BY D8601, Id_No",
       {year},
       "VORN02_Year_Guarantee",
       true},
      {"the state revenue held up to a day",
       audit::StateRevenueQuery(),
       {year, 20200930},
       "COVERING INDEX VORN02_Year_StateRevenue",
       true},
      {"the advances lent up to a day and still open",
       audit::OpenLoansQuery(),
       {year, 20200930},
       "COVERING INDEX VORN02_Year_Lent"},
      {"the advances' returns after a day",
       audit::OpenLoansQuery(),
       {year, 20200930},
       "J USING COVERING INDEX VORN02_Year_Returns (FYear=? AND D8601>?)"},
      {"the year's opening balances",
       "SELECT Item FROM VORN02 WHERE YM = 'Y' AND FYear = ? ORDER BY Id_No",
       {year},
       "VORN02_Year_Opening",
       true},
      {"the year's opening balances in their list's order",
       "SELECT Item FROM VORN02 WHERE YM = 'Y' AND FYear = ? ORDER BY D8601, Id_No, Odr, TrnType",
       {year},
       "VORN02_Year_Opening_Order",
       true},
      {"a document number used in the year",
       "SELECT Id_No FROM VORN02 WHERE FYear = ? AND REPLACE(Ref, ' ', '') = ?",
       {year, std::string("บร.1/5")},
       "USING INDEX VORN02_Year_Voucher (FYear=? AND <expr>=?)"},
      {"the year's cash flow",
       "SELECT Sum(VORN02.FLWCSH) AS SumOfFLWCSH FROM VORN02 WHERE VORN02.FYear = ?",
       {year},
       "COVERING INDEX VORN02_Year_Flow"},
      {"the daily report's funds by main group",
       reports::FundSumsQuery(),
       {year, 20200930},
       "COVERING INDEX VORN02_Year_MainGrp_Fund",
       true},
      {"the daily report's cash, cheques, advances, guarantees and subsidy account",
       reports::DailyFundsQuery(),
       {year, 20200930, account},
       "COVERING INDEX VORN02_Year_Fund",
       true},
      {"the self-audit's cash, cheques, advances, guarantees and subsidy account per fund",
       audit::ReportFundsQuery(),
       {year, 20200930, account},
       "COVERING INDEX VORN02_Year_Fund",
       true},
      {"the accounts' balances to a day",
       reports::AccountBalancesQuery(),
       {year, 20200930},
       "COVERING INDEX VORN02_Year_Account_Day",
       true},
      {"the transfers after a day, each with its source",
       BankMovedLaterQuery(),
       {year, 20200315},
       "t USING INDEX VORN02_Year_Transfer (FYear=? AND D8601>?)"},
      {"the source of each transfer after a day",
       BankMovedLaterQuery(),
       {year, 20200315},
       "s USING INDEX VORN02_Year_Id (FYear=? AND Id_No=?)"},
      {"the subsidies' use to a day", reports::SubsidyFiguresQuery(), subsidyParams,
       "COVERING INDEX VORN02_Year_Fund (FYear=? AND FID=?)", true},
      {"the funds' bank money", bank::BankSumsByFundQuery(), {year}, "COVERING INDEX VORN02_Year_Fund (FYear=?)", true},
      {"whether a fund's row can carry a withdrawal",
       bank::BankSumsByFundQuery(),
       {year},
       "v USING INDEX VORN02_Year_Fund (FYear=? AND FID=?)"},
      {"the accounts with their balances",
       bank::AccountBalancesByNumberQuery(),
       {year},
       "COVERING INDEX VORN02_Year_Account_Day (FYear=? AND BB_Id=?)"},
      {"the funds of every account, all years",
       bank::AccountsFundsQuery(),
       {},
       "VORN02_Account_Fund (BB_Id=? AND FID>?)"},
      {"the state revenue waiting to be remitted",
       remit::StateRevenueAwaitingQuery(),
       {year},
       "VORN02_Year_StateRevenue_Waiting (FYear=? AND Status=?)",
       true},
      {"the state revenue's cash in hand",
       remit::StateRevenueCashInHandQuery(),
       {year},
       "COVERING INDEX VORN02_Year_StateRevenue_InHand (FYear=? AND SPAP=? AND SIT=?)",
       true},
      {"the cash book's year in its order",
       registers::CashBookEntriesQuery(),
       {year},
       "COVERING INDEX VORN02_Year_CashBook (FYear=?)",
       true},
      {"the source of each transfer in the cash book",
       registers::CashBookEntriesQuery(),
       {year},
       "s USING COVERING INDEX VORN02_Year_Id (FYear=? AND Id_No=?)"},
      {"the cash book's texts of some dates",
       registers::CashBookTextsQuery(),
       {year, 20200105, 20200110},
       "VORN02_Year_CashBook (FYear=? AND D8601>? AND D8601<?)"},
      {"the cash check's funds to a day",
       registers::CashCheckSumsQuery(),
       {year, std::string("02"), 20200930},
       "COVERING INDEX VORN02_Year_MainGrp_Fund (FYear=? AND MainGrp=?)",
       true},
      {"whether the year holds rows of the old subsidy category",
       "SELECT 1 FROM VORN02 WHERE FYear = ? AND CATR = 'SSDY2'",
       {year},
       "COVERING INDEX VORN02_Year_OldSubsidy (FYear=? AND CATR=?)"},
      {"the year's guarantees in their order",
       registers::GuaranteeKeysQuery(),
       {year},
       "COVERING INDEX VORN02_Year_Guarantee (FYear=?)",
       true},
      {"the rows of some guarantees",
       registers::GuaranteeRowsQuery({9, 19, 29}),
       {year},
       "VORN02_Year_Guarantee (FYear=?)",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string plan = Plan(c.sql, c.params);
    // A failed EXPECT prints the plan and lets the loop go on, so one run shows all the reads that
    // have gone astray. The scan check after it accepts "SCAN VORN02 USING INDEX ...", which walks
    // an index, and rejects a scan line that mentions none.
    EXPECT_NE(plan.find(c.index), std::string::npos) << plan;
    // Never the whole journal read row by row.
    for (size_t at = plan.find("SCAN VORN02"); at != std::string::npos; at = plan.find("SCAN VORN02", at + 1))
      EXPECT_NE(plan.substr(at, plan.find('\n', at) - at).find("INDEX"), std::string::npos) << plan;
    // SQLite reports a sort as USE TEMP B-TREE FOR ORDER BY, and a grouping that the index order
    // does not serve as USE TEMP B-TREE FOR GROUP BY; either one fails an ordered case.
    if (c.ordered) EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
  }
}

// Takes one open connection through growth, a missing index entry and shrinking.
// RefreshPlannerStatistics returns true when it has measured and false when the stored figures
// still serve, so each true gives the figures the next step is judged by. The years added here
// must go again at the end, since other tests plan on the same file.
TEST_F(QueryPlans, StatisticsAreTakenAgainOnlyWhenTheJournalOutgrowsThem) {
  db::Connection cn;
  OpenWriteConnection(cn);
  // Start-up took them: the journal has not changed since.
  EXPECT_FALSE(RefreshPlannerStatistics(cn));
  // Half as many rows again still plans alike.
  cn.Execute("INSERT INTO VORN02 (FYear, Id_No, FID) SELECT '2565', Id_No, FID FROM VORN02 WHERE FYear = '2564'");
  // One copied year takes the journal from 9930 rows to 13240, a third more, which is not enough
  // to measure again.
  EXPECT_FALSE(RefreshPlannerStatistics(cn));
  // Twice as many is another file.
  cn.Execute("INSERT INTO VORN02 (FYear, Id_No, FID) SELECT '2566', Id_No, FID FROM VORN02 WHERE FYear <> '2566'");
  // Copying all 13240 rows gives 26480, against 9930 at the last measurement.
  EXPECT_TRUE(RefreshPlannerStatistics(cn));
  EXPECT_FALSE(RefreshPlannerStatistics(cn));
  // An index the statistics do not know yet (an upgrade's) has them taken.
  cn.Execute("DELETE FROM sqlite_stat1 WHERE idx = 'VORN02_Year_Work'");
  // The number of rows has not changed since the last call, so the missing entry alone must be the
  // reason to measure.
  EXPECT_TRUE(RefreshPlannerStatistics(cn));
  // Takes out both added years and brings the file back to 9930 rows, three eighths of the 26480
  // just measured, so shrinking calls for new figures too. FYear is compared as text, which for
  // four digits gives the same order as the numbers.
  cn.Execute("DELETE FROM VORN02 WHERE FYear >= '2565'");
  EXPECT_TRUE(RefreshPlannerStatistics(cn));
  cn.Close();
  db::Connection::ReleaseIdle();
}

// Turns the shared file into an older one by hand, runs the start-up steps and expects the index
// definitions it had before. The steps must therefore create what is missing, replace an index
// whose definition differs and drop those that are no longer in the set.
TEST_F(QueryPlans, StartUpBringsAnOlderFilesIndexesAndStatisticsAlong) {
  // The indexes with their columns: an index of an older shape under a current name counts as another.
  auto names = [] {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    // The sql column holds the CREATE INDEX text, so comparing the result compares columns and
    // conditions as well as names; sorting by name keeps the order of creation out of it.
    rs.Open("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'VORN02' ORDER BY name", cn);
    std::string out;
    for (; !rs.Eof(); rs.MoveNext()) out += rs["name"].Text() + " " + rs["sql"].Text() + "\n";
    rs.Close();
    cn.Close();
    return out;
  };
  // Taken before anything is dropped; the file has already been through the start-up steps in the
  // suite's set-up, so this is the wanted result.
  const std::string current = names();
  {
    // As an older file stands: its own indexes, none of the new ones, no statistics.
    db::Connection cn;
    OpenWriteConnection(cn);
    // DROP INDEX without IF EXISTS fails on an unknown name, so an index that is renamed or
    // retired in the program has to be changed in this list too.
    for (const char* gone :
         {"VORN02_Year_Group_Cash", "VORN02_Year_Account_Day", "VORN02_Account_Fund", "VORN02_Year_Chain",
          "VORN02_Year_Work", "VORN02_Year_Book", "VORN02_Year_Guarantee", "VORN02_Year_Opening",
          "VORN02_Year_MainGrp_Fund", "VORN02_Year_StateRevenue", "VORN02_Year_Lent", "VORN02_Year_Returns",
          "VORN02_Year_Voucher", "VORN02_Year_Flow", "VORN02_Year_Transfer", "VORN02_Year_StateRevenue_Waiting",
          "VORN02_Year_StateRevenue_InHand", "VORN02_Year_OldSubsidy", "VORN02_Year_CashBook"})
      cn.Execute(std::string("DROP INDEX ") + gone);
    for (const char* gone : {"VORN02_Year_CashUsed", "VORN02_Year_Drawn", "VORN02_Year_Link"})
      cn.Execute(std::string("DROP INDEX ") + gone);
    // This index and the next take names just freed by the drops, so an upgrade that looked at
    // names alone would keep them as they are.
    cn.Execute("CREATE INDEX VORN02_Year_Work ON VORN02 (FYear, WRKCode, D8601)");
    cn.Execute("CREATE INDEX VORN02_Year_Guarantee ON VORN02 (FYear, D8601, Id_No) WHERE PKT = 'Y'");
    // The current set has no index called VORN02_Year_Group or VORN02_Year_Account, otherwise
    // creating them would fail. The upgrade has to remove both for the final comparison to hold.
    cn.Execute("CREATE INDEX VORN02_Year_Group ON VORN02 (FYear, WG)");
    cn.Execute("CREATE INDEX VORN02_Year_Account ON VORN02 (FYear, BB_Id)");
    // Dropped first because the older definition goes under the same name. In that one CATR stands
    // before D8601, so a fund's rows up to a day cannot be narrowed by the day directly.
    cn.Execute("DROP INDEX VORN02_Year_Fund");
    cn.Execute(
        "CREATE INDEX VORN02_Year_Fund ON VORN02 (FYear, FID, CATR, D8601, SPAP, CSH, CHQ, BNK, DBT, FZN, AMTR, AMTJ)");
    // The table stays but is empty, so the start-up has no figures to go by and must measure, even
    // though the number of rows is the same as before.
    cn.Execute("DELETE FROM sqlite_stat1");
    cn.Close();
  }
  RunChartUpgradeSteps();
  EXPECT_EQ(names(), current);
  db::Connection cn;
  OpenWriteConnection(cn);
  EXPECT_FALSE(RefreshPlannerStatistics(cn));  // taken by the start-up
  cn.Close();
}

// EnsureDatabase creates the tables without journal rows. SQLite's ANALYZE stores no figures for
// an empty table, so measuring would gain nothing, and the call has to return false.
TEST_F(QueryPlans, AnEmptyJournalTakesNoStatistics) {
  const fs::path dir = testsupport::MakeTempFolder("morvantide-plans-empty-");
  const std::string saved = mdMain::DbPath;
  // The connection functions take no path, so the global one is pointed at the new file and put
  // back at the end.
  mdMain::DbPath = (dir / "myVorn.mdb").string();
  ASSERT_TRUE(EnsureDatabase());
  db::Connection cn;
  OpenWriteConnection(cn);
  EXPECT_FALSE(RefreshPlannerStatistics(cn));
  cn.Close();
  db::Connection::ReleaseIdle();
  mdMain::DbPath = saved;
  fs::remove_all(dir);
}

// A file without guarantee money or opening balances leaves their indexes
// empty, and so without figures: that alone is no reason to measure again.
TEST_F(QueryPlans, StatisticsOfAJournalWithoutGuaranteeOrOpeningRowsAreTakenOnce) {
  // A separate file is needed because the shared one holds both guarantee and opening rows.
  const fs::path dir = testsupport::MakeTempFolder("morvantide-plans-plain-");
  const std::string saved = mdMain::DbPath;
  mdMain::DbPath = (dir / "myVorn.mdb").string();
  ASSERT_TRUE(EnsureDatabase());
  db::Connection cn;
  OpenWriteConnection(cn);
  // With PKT and YM both N, no row enters the guarantee and opening indexes, while the journal
  // itself is not empty.
  for (int id = 1; id <= 20; ++id)
    cn.Execute(
        "INSERT INTO VORN02 (FYear, Id_No, D8601, FID, WRKCode, PKT, YM)"
        " VALUES ('2564', ?, 20201020, '020103', 'SSDR', 'N', 'N')",
        {id});
  // The first call measures because there are no figures yet. The second has to accept that the
  // empty indexes have no entry in sqlite_stat1; if they were taken for new indexes, like the one
  // whose entry is deleted in the test on growth, the journal would be measured again at each
  // call.
  EXPECT_TRUE(RefreshPlannerStatistics(cn));
  EXPECT_FALSE(RefreshPlannerStatistics(cn));
  cn.Close();
  db::Connection::ReleaseIdle();
  mdMain::DbPath = saved;
  fs::remove_all(dir);
}

}  // namespace
