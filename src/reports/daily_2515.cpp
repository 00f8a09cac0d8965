#include "reports/daily_2515.h"

#include <algorithm>
#include <map>

#include "reports/daily_2544.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace reports {

namespace {

// Runs a grouped sum of one column per FID over the year's rows up to the day
// (with a further condition), and hands each group to `take`.
template <class F>
void SumByFund(const char* column, const std::string& extra, int64_t day, F take) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(std::string("SELECT FID, Sum(") + column + ") AS S FROM VORN02 WHERE FYear = ? AND D8601 <= ?" + extra +
              " GROUP BY FID ORDER BY FID",
          cn, {mdMain::CurVornYear, day});
  for (; !rs.Eof(); rs.MoveNext()) take(TrimStoredText(rs["FID"].Text()), rs["S"].Cur());
  rs.Close();
  cn.Close();
}

}  // namespace

std::map<std::string, Money> ReadAccountBalances(int64_t day) {
  std::map<std::string, Money> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT trim(ifnull(BB_Id, '')) AS A, Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND D8601 <= ?"
          " AND BNK <> 0 GROUP BY A",
          cn, {mdMain::CurVornYear, day});
  for (; !rs.Eof(); rs.MoveNext()) out[rs["A"].Text()] += rs["S"].IsNull() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return out;
}

Money MoneyOfNoAccount(const std::map<std::string, Money>& balances, const std::vector<std::string>& accounts) {
  Money m;
  for (const auto& [id, sum] : balances)
    if (std::find(accounts.begin(), accounts.end(), id) == accounts.end()) m += sum;
  return m;
}

Money SumAccountUpToDate(const std::string& accountId, int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND BB_Id = ?", cn,
          {mdMain::CurVornYear, day, accountId});
  const Money m = rs.Eof() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return m;
}

std::string SubsidyAccountId() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT BB_Id, BB_Nm FROM BookBank ORDER BY BB_No", cn);
  std::string id;
  for (; !rs.Eof() && id.empty(); rs.MoveNext()) {
    const std::string name = rs["BB_Nm"].Text();
    if (Utf8Left(name, 11) == "เงินอุดหนุน") id = TrimStoredText(rs["BB_Id"].Text());
  }
  rs.Close();
  cn.Close();
  return id;
}

DailyReport2515 ComputeDailyReport2515(int64_t day) {
  DailyReport2515 r;
  SumByFund("CSH", " AND (SPAP = 'CSH' OR SPAP = 'DAC')", day, [&](const std::string& fid, Money m) {
    r.anyCashGroup = true;
    if (m.IsZero()) return;
    r.cash.push_back({fid, fid.empty() ? std::string(kNoFundName) : LookupFundName(fid, "Name"), m});
    r.cashTotal += m;
  });
  SumByFund("CHQ", "", day, [&](const std::string&, Money m) {
    if (m.IsZero()) return;
    ++r.chequeFunds;
    r.chequeTotal += m;
  });
  SumByFund("DBT", "", day, [&](const std::string&, Money m) {
    if (m.IsZero()) return;
    ++r.advanceFunds;
    r.advanceTotal += m;
  });
  // What the area office holds: the guarantee rows netted, so a return counts.
  SumByFund("FZN", " AND PKT = 'Y'", day, [&](const std::string&, Money m) {
    if (m.IsZero()) return;
    ++r.depositFunds;
    r.depositTotal += m;
  });

  {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT BB_Id, BB_Nm FROM BookBank ORDER BY BB_No", cn);
    for (; !rs.Eof(); rs.MoveNext())
      r.passbooks.push_back({TrimStoredText(rs["BB_Id"].Text()), TrimStoredText(rs["BB_Nm"].Text()), Money()});
    rs.Close();
    cn.Close();
  }
  {
    // Bank money of a row without an account number, or with one no account
    // bears, stands on a line of its own.
    const std::map<std::string, Money> byAccount = ReadAccountBalances(day);
    std::vector<std::string> ids;
    for (Passbook& p : r.passbooks) {
      ids.push_back(p.id);
      if (const auto it = byAccount.find(p.id); it != byAccount.end()) p.balance = it->second;
    }
    r.accounts = r.passbooks.size();
    const Money unknown = MoneyOfNoAccount(byAccount, ids);
    if (!unknown.IsZero()) r.passbooks.push_back({"", kNoAccountName, unknown});
    for (const Passbook& p : r.passbooks) r.bankTotal += p.balance;
  }

  const std::string subsidyAccount = SubsidyAccountId();
  if (!subsidyAccount.empty()) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT FID, Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND BB_Id = ? AND CATR = 'SSDY'"
            " GROUP BY FID ORDER BY FID",
            cn, {mdMain::CurVornYear, day, subsidyAccount});
    std::vector<std::pair<std::string, Money>> groups;
    for (; !rs.Eof(); rs.MoveNext()) groups.emplace_back(TrimStoredText(rs["FID"].Text()), rs["S"].Cur());
    rs.Close();
    cn.Close();
    for (const auto& [fid, m] : groups) r.subsidy.push_back({fid, LookupFundName(fid, "Name"), m});
  }
  return r;
}

}  // namespace reports
