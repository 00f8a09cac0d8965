#include "reports/subsidy_use.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace reports {

std::string SubsidyFiguresQuery() {
  // Advances lent to staff and their returns, by their work codes.
  const std::string advance = "trim(ifnull(WRKCode, '')) IN ('YMM', 'KNN')";
  return "SELECT FID,"
         " Sum(CASE WHEN YM = 'Y' THEN ifnull(CSH, 0) + ifnull(CHQ, 0) + ifnull(BNK, 0)"
         " + ifnull(FZN, 0) + ifnull(DBT, 0) END) AS BF,"
         " Sum(CASE WHEN YM = 'N' AND D8601 <= ?1 AND NOT " +
         advance +
         " THEN AMTR END) AS R,"
         " Sum(CASE WHEN YM = 'N' AND D8601 <= ?1 AND NOT " +
         advance +
         " THEN AMTJ END) AS P,"
         // What an advance came back as in bills was spent.
         " Sum(CASE WHEN YM = 'N' AND D8601 <= ?1 AND trim(ifnull(WRKCode, '')) = 'KNN' THEN BSK END) AS S"
         // The range lets the fund index find the group's funds alone.
         " FROM VORN02 WHERE FYear = ?2 AND FID >= ?3 AND FID < ?3 || x'ff' AND substr(FID, 1, 4) = ?3"
         " GROUP BY FID";
}

std::map<std::string, SubsidyFigures> ReadSubsidyFigures(int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(SubsidyFiguresQuery(), cn, {day, mdMain::CurVornYear, std::string(kSubsidyGroupPrefix)});
  std::map<std::string, SubsidyFigures> out;
  for (; !rs.Eof(); rs.MoveNext()) {
    SubsidyFigures& f = out[TrimStoredText(rs["FID"].Text())];
    f.broughtForward += rs["BF"].IsNull() ? Money() : rs["BF"].Cur();
    f.received += rs["R"].IsNull() ? Money() : rs["R"].Cur();
    f.paid += rs["P"].IsNull() ? Money() : rs["P"].Cur();
    f.paid += rs["S"].IsNull() ? Money() : rs["S"].Cur();
  }
  rs.Close();
  cn.Close();
  return out;
}

std::vector<SubsidyLine> ComputeSubsidyLines(int64_t day) {
  const std::map<std::string, SubsidyFigures> figures = ReadSubsidyFigures(day);
  std::vector<SubsidyLine> lines;
  int n = 0;
  for (const char* code : kSubsidyItemCodes) {
    const std::string fid = std::string(kSubsidyGroupPrefix) + code;
    SubsidyLine l;
    l.text = " " + std::to_string(++n) + ". " + LookupFundField(fid, "Name");
    if (const auto it = figures.find(fid); it != figures.end()) {
      l.broughtForward = it->second.broughtForward;
      l.received = it->second.received;
      l.paid = it->second.paid;
    }
    lines.push_back(l);
  }
  return lines;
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
