#include "reports/subsidy_use.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace reports {

Money SumSubsidyBroughtForward(const std::string& fid) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(AMTR) AS SumOfAMTR FROM VORN02 WHERE FYear = ? AND YM = 'Y' AND FID = ?", cn,
          {mdMain::CurVornYear, fid});
  const Money m = rs.Eof() ? Money() : rs["SumOfAMTR"].Cur();
  rs.Close();
  cn.Close();
  return m;
}

SubsidyFlows SumSubsidyFlows(const std::string& fid, int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(AMTR) AS SumOfAMTR, Sum(AMTJ) AS SumOfAMTJ FROM VORN02"
          " WHERE FYear = ? AND YM = 'N' AND D8601 <= ? AND FID = ?",
          cn, {mdMain::CurVornYear, day, fid});
  SubsidyFlows f;
  if (!rs.Eof()) {
    f.received = rs["SumOfAMTR"].Cur();
    f.paid = rs["SumOfAMTJ"].Cur();
  }
  rs.Close();
  cn.Close();
  return f;
}

SubsidyLine ComputeSubsidyLine(const std::string& itemCode, int lineNumber, int64_t day) {
  const std::string fid = std::string(kSubsidyGroupPrefix) + itemCode;
  SubsidyLine l;
  l.text = " " + std::to_string(lineNumber) + ". " + LookupFundField(fid, "Name");
  const SubsidyFlows f = SumSubsidyFlows(fid, day);
  l.received = f.received;
  l.paid = f.paid;
  l.broughtForward = SumSubsidyBroughtForward(fid);
  return l;
}

std::string SubsidyAmountText(Money m) {
  if (m.IsZero()) return kSubsidyDash;
  return FormatMoneyText(FormatNumberPattern(m, "#,###,###.00"));
}

std::array<Money, 4> SubsidyTotals(const std::vector<SubsidyLine>& lines) {
  std::array<Money, 4> t{};
  for (const SubsidyLine& l : lines) {
    t[0] += l.broughtForward;
    t[1] += l.received;
    t[2] += l.paid;
    t[3] += l.Balance();
  }
  return t;
}

}  // namespace reports
