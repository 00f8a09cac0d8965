/*
 * Computes one day's figures for the 2515 layout from the journal rows of the current fiscal year
 * up to that day. One grouped read gives each fund's cash, cheques, advances, deposits and subsidy
 * money, another gives the bank money by account. The bank figures also add what
 * ReadBankMovedLater reports for the day. The subsidy account's id has to be found first, because
 * the fund query takes it as a parameter.
 */
#include "reports/daily_2515.h"

#include <algorithm>
#include <map>

#include "reports/daily_2544.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/moved_bank.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace reports {

// The parameters are numbered because ?3, the subsidy account, comes first in the text while
// callers pass year, day, account. A fund with only bank rows gets a Null C; one whose cash rows
// cancel out gets 0.
std::string DailyFundsQuery() {
  // A sum of a kind of row is Null only where the fund has no such row.
  return "SELECT FID, Sum(CASE WHEN SPAP = 'CSH' OR SPAP = 'DAC' THEN ifnull(CSH, 0) END) AS C, Sum(CHQ) AS Q,"
         " Sum(DBT) AS D, Sum(CASE WHEN PKT = 'Y' THEN FZN END) AS F,"
         " Sum(CASE WHEN BB_Id = ?3 AND CATR = 'SSDY' THEN ifnull(BNK, 0) END) AS S"
         " FROM VORN02 WHERE FYear = ?1 AND D8601 <= ?2 GROUP BY FID ORDER BY FID";
}

// Leaving out rows with BNK of zero or Null changes no sum, but an account with no other rows is
// missing from the result.
std::string AccountBalancesQuery() {
  // By stored account in the account index's order; accounts that differ only
  // by blanks around them are merged by the reader.
  return "SELECT BB_Id, Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND BNK <> 0 GROUP BY BB_Id";
}

std::map<std::string, Money> ReadAccountBalances(int64_t day) {
  std::map<std::string, Money> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(AccountBalancesQuery(), cn, {mdMain::CurVornYear, day});
  for (; !rs.Eof(); rs.MoveNext()) {
    std::string id = rs["BB_Id"].IsNull() ? std::string() : rs["BB_Id"].Text();
    // For a text of blanks only, the search finds nothing and min turns that into the full length,
    // so everything is erased. " 12 " becomes "12" and adds to the same entry as "12".
    id.erase(0, std::min(id.size(), id.find_first_not_of(' ')));
    id.erase(id.find_last_not_of(' ') + 1);
    out[id] += rs["S"].IsNull() ? Money() : rs["S"].Cur();
  }
  rs.Close();
  cn.Close();
  for (const BankMovedLater& m : ReadBankMovedLater(day)) out[TrimStoredText(m.bbId)] += m.amount;
  return out;
}

// Ids are compared exactly, so both sides must be trimmed alike. With balances "" 50, "A" 100, "B"
// 20 and the single account "A", the answer is 70.
Money MoneyOfNoAccount(const std::map<std::string, Money>& balances, const std::vector<std::string>& accounts) {
  Money m;
  for (const auto& [id, sum] : balances)
    if (std::find(accounts.begin(), accounts.end(), id) == accounts.end()) m += sum;
  return m;
}

// The account id is matched as given, without trimming.
Money SumAccountUpToDate(const std::string& accountId, int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND BB_Id = ?", cn,
          {mdMain::CurVornYear, day, accountId});
  Money m = rs.Eof() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  for (const BankMovedLater& moved : ReadBankMovedLater(day))
    if (moved.bbId == accountId) m += moved.amount;
  return m;
}

std::string SubsidyAccountId() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT BB_Id, BB_Nm FROM BookBank ORDER BY BB_No", cn);
  std::string id;
  // The search stops at the first matching name that has an id; a match with a blank id lets it go
  // on.
  for (; !rs.Eof() && id.empty(); rs.MoveNext()) {
    const std::string name = rs["BB_Nm"].Text();
    // The prefix is 11 characters but 33 bytes in UTF-8, hence a cut by characters.
    if (Utf8Left(name, 11) == "เงินอุดหนุน") id = TrimStoredText(rs["BB_Id"].Text());
  }
  rs.Close();
  cn.Close();
  return id;
}

DailyReport2515 ComputeDailyReport2515(int64_t day) {
  DailyReport2515 r;
  const std::string subsidyAccount = SubsidyAccountId();
  {
    // Every fund's cash, cheques, advances, guarantee money and share of the
    // subsidy account, in one pass over the fund index.
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(DailyFundsQuery(), cn, {mdMain::CurVornYear, day, subsidyAccount});
    auto money = [&](const char* f) { return rs[f].IsNull() ? Money() : rs[f].Cur(); };
    std::vector<std::pair<std::string, Money>> subsidy;
    for (; !rs.Eof(); rs.MoveNext()) {
      const std::string fid = TrimStoredText(rs["FID"].Text());
      // Null means the fund has no cash row; a sum of 0 still sets anyCashGroup but gets no line.
      if (!rs["C"].IsNull()) {
        r.anyCashGroup = true;
        if (const Money m = money("C"); !m.IsZero()) {
          // Only the fund without an id is named here; the others are looked up after this
          // connection is closed.
          r.cash.push_back({fid, fid.empty() ? std::string(kNoFundName) : std::string(), m});
          r.cashTotal += m;
        }
      }
      if (const Money m = money("Q"); !m.IsZero()) {
        ++r.chequeFunds;
        r.chequeTotal += m;
      }
      if (const Money m = money("D"); !m.IsZero()) {
        ++r.advanceFunds;
        r.advanceTotal += m;
      }
      // What the area office holds: the guarantee rows netted, so a return counts.
      if (const Money m = money("F"); !m.IsZero()) {
        ++r.depositFunds;
        r.depositTotal += m;
      }
      if (!subsidyAccount.empty() && !rs["S"].IsNull()) subsidy.emplace_back(fid, money("S"));
    }
    rs.Close();
    cn.Close();
    for (const BankMovedLater& m : ReadBankMovedLater(day)) {
      if (subsidyAccount.empty() || m.bbId != subsidyAccount || m.catr != "SSDY") continue;
      const std::string fid = TrimStoredText(m.fid);
      // The list follows the query's FID order, so the first fund not below fid is either the fund
      // itself or the place to insert it. With "A" and "C" listed, "B" goes in before "C".
      auto at = std::find_if(subsidy.begin(), subsidy.end(), [&](const auto& f) { return f.first >= fid; });
      if (at == subsidy.end() || at->first != fid) at = subsidy.emplace(at, fid, Money());
      at->second += m.amount;
    }
    for (auto& line : r.cash)
      if (!line.fid.empty()) line.name = LookupFundName(line.fid, "Name");
    for (const auto& [fid, m] : subsidy) r.subsidy.push_back({fid, LookupFundName(fid, "Name"), m});
  }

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
      // An account without bank money keeps its zero balance and its line.
      if (const auto it = byAccount.find(p.id); it != byAccount.end()) p.balance = it->second;
    }
    // Counted before the line for money of no account is added, so that line is not taken for a
    // passbook.
    r.accounts = r.passbooks.size();
    const Money unknown = MoneyOfNoAccount(byAccount, ids);
    if (!unknown.IsZero()) r.passbooks.push_back({"", kNoAccountName, unknown});
    for (const Passbook& p : r.passbooks) r.bankTotal += p.balance;
  }

  return r;
}

}  // namespace reports
