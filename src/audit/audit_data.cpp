/*
 * Turns the journal table VORN02 into the figures of one day, and the chart and bank tables into
 * name lists. Most functions hand a statement, its parameters and a row callback to Read, which
 * opens and closes its own connection. StateRevenueHeld streams its rows through a RowReader
 * instead, and the fund balances are added up from sums that reports::ReadAllFundSums has read.
 * The journal reads here take the year from mdMain::CurVornYear, so it must be set before they are
 * called.
 */
#include "audit/audit_data.h"

#include <algorithm>

#include "audit/audit_rules.h"
#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/moved_bank.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"

namespace audit {

namespace {

// Null counts as zero here, so a caller that must tell "no rows" from "adds up to zero" tests
// IsNull first.
Money MoneyOf(const db::Value& v) { return v.IsNull() ? Money() : v.Cur(); }

// The rows of the year dated up to the day: the condition every read starts from.
const char* const kUpToDay = " WHERE VORN02.FYear = ? AND VORN02.D8601 <= ? ";

// The callback sees the recordset on its current row and must copy out what it wants to keep,
// because the loop moves on straight after it. Parameters are bound in the order of the list.
template <class F>
void Read(const std::string& sql, std::vector<db::Value> params, F each) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  while (!rs.Eof()) {
    each(rs);
    rs.MoveNext();
  }
  rs.Close();
  cn.Close();
}

}  // namespace

std::vector<FundBalance> FundBalancesUpToDate(int64_t day) { return BalancesOf(reports::ReadAllFundSums(day)); }

// One fund may come in under several main groups; the map merges them and gives the FID order. Two
// entries of one fund with cash 100 and 50 become one balance with cash 150.
std::vector<FundBalance> BalancesOf(const std::vector<reports::FundSums>& sums) {
  std::map<std::string, FundBalance> byFund;
  for (const reports::FundSums& f : sums) {
    FundBalance& b = byFund[f.fid];
    b.fid = f.fid;
    b.cash += f.cash;
    b.cheques += f.cheques;
    b.bank += f.bank;
    b.deposit += f.deposit;
  }
  std::vector<FundBalance> out;
  for (auto& [fid, b] : byFund) out.push_back(b);
  return out;
}

std::map<std::string, std::string> FundNames() {
  std::map<std::string, std::string> names;
  Read("SELECT FDB.Id_No, FDB.Name FROM FDB ORDER BY FDB.rowid", {}, [&](db::Recordset& rs) {
    if (rs["Id_No"].IsNull()) return;
    // emplace leaves an existing key alone, so with rows in rowid order the first name of a
    // repeated code stays.
    names.emplace(rs["Id_No"].Text(), rs["Name"].IsNull() ? std::string() : TrimStoredText(rs["Name"].Text()));
  });
  return names;
}

std::vector<std::string> GroupFundsUpToDate(const std::string& mainGrp, int64_t day) {
  std::vector<std::string> out;
  // The two placeholders in kUpToDay come first in the text, so year and day lead the parameters
  // and the group follows.
  Read(std::string("SELECT VORN02.FID FROM VORN02") + kUpToDay +
           "AND VORN02.MainGrp = ? GROUP BY VORN02.FID ORDER BY VORN02.FID",
       {mdMain::CurVornYear, day, mainGrp}, [&](db::Recordset& rs) { out.push_back(rs["FID"].Text()); });
  return out;
}

std::string StateRevenueQuery() {
  return std::string(
             "SELECT VORN02.Mnth, VORN02.YM, VORN02.JBLev, VORN02.CSH, VORN02.CHQ, VORN02.BNK, "
             "VORN02.DBT FROM VORN02") +
         kUpToDay + "AND VORN02.PUB = 'Y' ORDER BY VORN02.D8601, VORN02.Id_No";
}

Money StateRevenueHeld(int64_t day) {
  Money held;
  db::Connection cn;
  OpenReadConnection(cn);
  // Streamed and read as stored: a year holds thousands of them.
  db::RowReader rd(cn, StateRevenueQuery(), {mdMain::CurVornYear, day});
  // Column positions are looked up once, before the loop, to keep the work for each row small.
  const int mnth = rd.Column("Mnth"), ym = rd.Column("YM"), jbLev = rd.Column("JBLev");
  const int money[4] = {rd.Column("CSH"), rd.Column("CHQ"), rd.Column("BNK"), rd.Column("DBT")};
  std::string scratch[3];
  while (rd.Next()) {
    // The three text views are in use at the same time, so each has its own scratch string.
    if (!CountsAsStateRevenue(rd.TextView(mnth, scratch[0]), rd.TextView(ym, scratch[1]),
                              rd.TextView(jbLev, scratch[2])))
      continue;
    // An empty money column moves nothing.
    for (int p : money) {
      const db::RowReader::Stored v = rd.StoredField(p);
      // A stored integer in a currency column is already the raw money value and is added without
      // conversion; other values that are not Null go through Field.
      if (v.type == db::RowReader::Type::Integer && rd.Currency(p)) held += Money::FromRaw(v.integer);
      else if (v.type != db::RowReader::Type::Null) held += rd.Field(p).Cur();
    }
  }
  cn.Close();
  return held;
}

Waiting WaitingRows(const std::string& catr, int64_t day) {
  Waiting w;
  // Waiting on the day: still waiting today, or remitted only after the day. A
  // remittance is the row that continues the held one (CBQID) with the step "SND".
  const std::string remitted =
      "EXISTS (SELECT 1 FROM VORN02 AS J WHERE J.FYear = VORN02.FYear AND J.CBQID = VORN02.Id_No"
      " AND J.STEPCODE = 'SND' AND J.D8601 ";
  // The fragment ends before its comparison, so it serves twice: "> ?" for remitted later and "<=
  // ?" for remitted by then. A row of the 5th remitted on the 20th counts on the 10th but not on
  // the 20th. The day is therefore bound three times.
  Read(std::string("SELECT VORN02.Amt FROM VORN02") + kUpToDay + "AND VORN02.CATR = ? AND (VORN02.Status = 'ROR' OR " +
           remitted + "> ?)) AND NOT " + remitted + "<= ?)",
       {mdMain::CurVornYear, day, catr, day, day}, [&](db::Recordset& rs) {
         if (rs["Amt"].IsNull()) return;
         w.total += rs["Amt"].Cur();
         ++w.count;
       });
  return w;
}

// The numbered placeholders fix the binding order as year, day, account, although ?3 stands first
// in the text.
std::string ReportFundsQuery() {
  // A sum of a kind of row is Null only where the fund has no such row; the
  // flags tell the sums that are not zero as stored.
  return "SELECT FID, Sum(CASE WHEN SPAP = 'CSH' OR SPAP = 'DAC' THEN ifnull(CSH, 0) END) AS C,"
         " Sum(CHQ) AS Q, Sum(CHQ) <> 0 AS QN, Sum(DBT) AS D, Sum(DBT) <> 0 AS DN,"
         " Sum(CASE WHEN PKT = 'Y' THEN FZN END) AS F, Sum(CASE WHEN PKT = 'Y' THEN FZN END) <> 0 AS FN,"
         " Sum(CASE WHEN BB_Id = ?3 THEN ifnull(BNK, 0) END) AS S"
         " FROM VORN02 WHERE FYear = ?1 AND D8601 <= ?2 GROUP BY FID ORDER BY FID";
}

ReportFunds ReportFundsUpToDate(const std::string& accountNo, int64_t day) {
  ReportFunds r;
  Read(ReportFundsQuery(), {mdMain::CurVornYear, day, accountNo}, [&](db::Recordset& rs) {
    const std::string fid = rs["FID"].Text();
    // Comparing a Null sum with zero gives Null again, so a fund without such rows fails the flag
    // just as a zero sum does.
    const auto flagged = [&](const char* flag) { return !rs[flag].IsNull() && rs[flag].Int() != 0; };
    if (!rs["C"].IsNull()) r.cash.push_back({fid, MoneyOf(rs["C"])});
    if (flagged("QN")) r.cheques.push_back({fid, MoneyOf(rs["Q"])});
    if (flagged("DN")) r.advances.push_back({fid, MoneyOf(rs["D"])});
    if (flagged("FN")) r.deposits.push_back({fid, MoneyOf(rs["F"])});
    if (!rs["S"].IsNull()) r.account.push_back({fid, MoneyOf(rs["S"])});
  });
  // An empty account number is how the single-part readers below ask; the moved bank money is then
  // not read.
  if (accountNo.empty()) return r;
  for (const BankMovedLater& m : ReadBankMovedLater(day)) {
    if (m.bbId != accountNo) continue;
    // The list is in FID order, so the first entry not below the wanted fund is either that fund
    // or the place to insert it. With "01" and "05" present, "03" goes in between, starting at
    // zero.
    auto at = std::find_if(r.account.begin(), r.account.end(), [&](const FundSum& f) { return f.fid >= m.fid; });
    if (at == r.account.end() || at->fid != m.fid) at = r.account.insert(at, FundSum{m.fid, Money()});
    at->sum += m.amount;
  }
  return r;
}

// Each of these runs the whole grouped statement; a caller that needs several parts should call
// ReportFundsUpToDate once.
std::vector<FundSum> CashInHandByFund(int64_t day) { return ReportFundsUpToDate("", day).cash; }
std::vector<FundSum> ChequesByFund(int64_t day) { return ReportFundsUpToDate("", day).cheques; }
std::vector<FundSum> AdvancesByFund(int64_t day) { return ReportFundsUpToDate("", day).advances; }
std::vector<FundSum> AreaDepositsByFund(int64_t day) { return ReportFundsUpToDate("", day).deposits; }
std::vector<FundSum> AccountByFund(const std::string& accountNo, int64_t day) {
  return ReportFundsUpToDate(accountNo, day).account;
}

std::string OpenLoansQuery() {
  // The contracts lent up to the day (those brought forward carry the work code
  // alone) and still open on it: open today, or returned only after the day. The
  // returns after the day are read once, not looked for from every contract.
  return "SELECT Sum(VORN02.DBT) AS S FROM VORN02 WHERE VORN02.FYear = ?1 AND VORN02.D8601 <= ?2"
         " AND (VORN02.RKN = 'YMM' OR trim(ifnull(VORN02.WRKCode, '')) = 'YMM')"
         " AND (VORN02.Status = 'ROR' OR VORN02.Id_No IN (SELECT J.CBQID FROM VORN02 AS J WHERE J.FYear = ?1"
         " AND trim(ifnull(J.WRKCode, '')) = 'KNN' AND J.D8601 > ?2))";
}

std::optional<Money> OpenLoanContracts(int64_t day) {
  std::optional<Money> sum;
  Read(OpenLoansQuery(), {mdMain::CurVornYear, day}, [&](db::Recordset& rs) {
    // A Sum without GROUP BY returns one row even when nothing matched, holding Null. That Null
    // leaves the result nullopt, apart from a real total of zero.
    if (!rs["S"].IsNull()) sum = rs["S"].Cur();
  });
  return sum;
}

std::vector<Account> BookBankAccounts() {
  std::vector<Account> out;
  Read("SELECT BookBank.BB_Id, BookBank.BB_Nm FROM BookBank ORDER BY BookBank.rowid", {}, [&](db::Recordset& rs) {
    // A Null number or name becomes empty text, so the account still keeps its place in the list.
    out.push_back({TrimStoredText(rs["BB_Id"].IsNull() ? "" : rs["BB_Id"].Text()),
                   TrimStoredText(rs["BB_Nm"].IsNull() ? "" : rs["BB_Nm"].Text())});
  });
  return out;
}

}  // namespace audit
