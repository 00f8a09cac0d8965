#pragma once
// The real limit of the secondary self-audit's day: plain SQLite reading exactly
// the sums the screen shows. Each fund's money in its panel and, on the report
// side, its cash in hand, cheques, advances, guarantee money and share of the
// general-subsidy account, in one pass over the funds; each account's balance;
// the advances still out; the state revenue still held; the names of the funds
// and of the accounts.
#include <cstdint>
#include <string>

#include "audit/audit_data.h"

namespace bench {

// `P` runs a statement as PlainRead::Run does (text values, then numbers).
template <class P>
void SecondaryAuditLimit(P& plain, const std::string& year, const std::string& subsidyAccount, int64_t day) {
  plain.Run(
      "SELECT FID, Sum(CSH), Sum(CHQ), Sum(BNK), Sum(FZN), Sum(DBT), Sum(CASE WHEN SPAP IN ('CSH', 'DAC') THEN CSH"
      " END), Sum(CASE WHEN PKT = 'Y' THEN FZN END), Sum(CASE WHEN BB_Id = ?2 THEN BNK END) FROM VORN02"
      " WHERE FYear = ?1 AND D8601 <= ?3 GROUP BY FID",
      {year, subsidyAccount}, {day});
  plain.Run("SELECT BB_Id, Sum(BNK) FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND BNK <> 0 GROUP BY BB_Id", {year},
            {day});
  plain.Run(audit::OpenLoansQuery(), {year}, {day});
  plain.Run(
      "SELECT Sum(ifnull(CSH, 0) + ifnull(CHQ, 0) + ifnull(BNK, 0) + ifnull(DBT, 0)) FROM VORN02 WHERE FYear = ?"
      " AND D8601 <= ? AND PUB = 'Y' AND ((Mnth = '10' AND YM = 'Y') OR JBLev IN ('R', 'W', 'J', 'F', 'K'))",
      {year}, {day});
  plain.Run("SELECT Id_No, Name FROM FDB", {});
  plain.Run("SELECT BB_Id, BB_Nm FROM BookBank ORDER BY BB_No", {});
}

}  // namespace bench
