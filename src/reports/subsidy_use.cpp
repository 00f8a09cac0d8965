/*
 * Turns the year's rows of the twelve reported items into numbered report lines and their totals.
 * ComputeSubsidyLines reads two maps keyed by FID, the figures and the names, and then walks
 * SubsidyItemFids, so the list of codes and not the data decides which lines appear and in what
 * order. SubsidyFiguresQuery and ReadFigures must agree on the parameter order: day, year, then
 * the items. SubsidyTotals adds up the finished lines.
 */
#include "reports/subsidy_use.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace reports {

std::vector<std::string> SubsidyItemFids() {
  std::vector<std::string> fids;
  for (const char* code : kSubsidyItemCodes) fids.push_back(std::string(kSubsidyGroupPrefix) + code);
  return fids;
}

// The CASE parts have no ELSE, so a sum with no matching row comes back null. A null WRKCode is
// read as an empty text; left null, it would make the NOT test null and drop an ordinary row from
// both sums.
std::string SubsidyFiguresQuery() {
  // Advances lent to staff and their returns, by their work codes.
  const std::string advance = "trim(ifnull(WRKCode, '')) IN ('YMM', 'KNN')";
  std::string items;
  // The items follow ?1 and ?2, which the statement uses by number: the first becomes "?3" and the
  // twelfth ", ?14".
  for (size_t i = 0; i < kSubsidyItemCodes.size(); ++i) items += (i ? ", ?" : "?") + std::to_string(i + 3);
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
         // Each reported item found in the fund index; the group's other items, and
         // the year's rows after the day that bring nothing forward, are not summed.
         " FROM VORN02 WHERE FYear = ?2 AND FID IN (" +
         items + ") AND (YM = 'Y' OR D8601 <= ?1) GROUP BY FID";
}

namespace {

std::map<std::string, SubsidyFigures> ReadFigures(db::Connection& cn, int64_t day) {
  std::vector<db::Value> params = {day, mdMain::CurVornYear};
  for (const std::string& fid : SubsidyItemFids()) params.emplace_back(fid);
  db::Recordset rs;
  rs.Open(SubsidyFiguresQuery(), cn, params);
  std::map<std::string, SubsidyFigures> out;
  for (; !rs.Eof(); rs.MoveNext()) {
    SubsidyFigures& f = out[TrimStoredText(rs["FID"].Text())];
    f.broughtForward += rs["BF"].IsNull() ? Money() : rs["BF"].Cur();
    f.received += rs["R"].IsNull() ? Money() : rs["R"].Cur();
    f.paid += rs["P"].IsNull() ? Money() : rs["P"].Cur();
    // Bills handed in for an advance add to what was paid. An advance of 1,500 returned as 500 in
    // cash and 1,000 in bills adds 1,000 here and nothing through AMTR or AMTJ.
    f.paid += rs["S"].IsNull() ? Money() : rs["S"].Cur();
  }
  rs.Close();
  return out;
}

// The items' chart names, as LookupFundField(fid, "Name") gives them (the first
// row of a code, trimmed), read at once.
std::map<std::string, std::string> ReadItemNames(db::Connection& cn) {
  std::vector<db::Value> params;
  std::string items;
  for (const std::string& fid : SubsidyItemFids()) {
    items += items.empty() ? "?" : ", ?";
    params.emplace_back(fid);
  }
  db::Recordset rs;
  rs.Open("SELECT Id_No, Name FROM FDB WHERE Id_No IN (" + items + ") ORDER BY rowid", cn, params);
  std::map<std::string, std::string> names;
  // emplace does not replace an entry, so of several rows with one code the lowest rowid gives the
  // name.
  for (; !rs.Eof(); rs.MoveNext()) names.emplace(rs["Id_No"].Text(), TrimStoredText(rs["Name"].Text()));
  rs.Close();
  return names;
}

}  // namespace

std::map<std::string, SubsidyFigures> ReadSubsidyFigures(int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  std::map<std::string, SubsidyFigures> out = ReadFigures(cn, day);
  cn.Close();
  return out;
}

std::vector<SubsidyLine> ComputeSubsidyLines(int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  const std::map<std::string, SubsidyFigures> figures = ReadFigures(cn, day);
  const std::map<std::string, std::string> names = ReadItemNames(cn);
  cn.Close();
  std::vector<SubsidyLine> lines;
  int n = 0;
  for (const std::string& fid : SubsidyItemFids()) {
    SubsidyLine l;
    const auto name = names.find(fid);
    // Numbered by position: code "11" is the ninth item and gets " 9. ". An item without a chart
    // name still shows its number.
    l.text = " " + std::to_string(++n) + ". " + (name == names.end() ? std::string() : name->second);
    // An item with no rows in the year keeps zero amounts, which are shown as dashes, and its line
    // is still printed.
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
    // An overspent item lowers the total: balances of 500 and -200 add up to 300, so this column
    // equals the first plus the second less the third.
    t[3] += l.Balance();
  }
  return t;
}

}  // namespace reports
