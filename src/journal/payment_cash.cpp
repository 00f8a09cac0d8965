/*
 * Reads how much cash each fund holds and which of its cash lots still have money, and carries a
 * chosen lot between the database, a grid line and the shared state in mdMain. The queries here
 * are limited to mdMain::CurVornYear, so that year must be set before any of them runs. A lot goes
 * from ReadFundCashRows through PutListedCashRow into the grid and comes back through
 * ListedCashRow without its money. The caller has to fill in Left before HandOverCashRow passes
 * the lot on.
 */
#include "journal/payment_cash.h"

#include <algorithm>
#include <map>
#include <set>
#include <optional>

#include "core/database.h"
#include "core/hand_over.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/money_text.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

// The common front of both fund queries: one adds GROUP BY for a line per fund, the other a
// further condition for a single fund. The OR needs its parentheses, or that added condition would
// bind to "DAC" rows alone. Year and day are the first two parameters, in that order.
constexpr const char* kFundCashSql =
    "SELECT FID, Sum(CSH) AS SumOfCSH FROM VORN02 WHERE FYear = ? AND D8601 <= ? "
    "AND (SPAP = 'CSH' OR SPAP = 'DAC')";

}  // namespace

std::vector<FundCashLine> ReadFundCashInHand(int64_t asOf) {
  std::vector<FundCashLine> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(std::string(kFundCashSql) + " GROUP BY FID ORDER BY FID", cn, {mdMain::CurVornYear, asOf});
  for (; !rs.Eof(); rs.MoveNext()) {
    // The sum is Null when each CSH of the fund is Null, and zero when its entries cancel out, as
    // 500 and -500 do.
    if (rs["SumOfCSH"].IsNull()) continue;
    const Money sum = rs["SumOfCSH"].Cur();
    if (sum.IsZero()) continue;
    out.push_back({TrimStoredText(rs["FID"].Text()), "", sum});
  }
  rs.Close();
  cn.Close();
  // The names are fetched once for all lines, after the connection is closed, and not at all when
  // no fund has cash.
  if (out.empty()) return out;
  const std::map<std::string, std::string> names = FundColumnByCode("Name");
  for (FundCashLine& l : out) l.Name = FundColumnOf(names, l.FID);
  return out;
}

Money FundCashInHandOf(const std::string& fid, int64_t asOf) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // Without GROUP BY an aggregate gives one row even when nothing matches, so a fund without cash
  // arrives as a Null sum, not as an empty result.
  rs.Open(std::string(kFundCashSql) + " AND FID = ?", cn, {mdMain::CurVornYear, asOf, fid});
  const Money sum = rs.Eof() ? Money() : rs["SumOfCSH"].Cur();
  rs.Close();
  cn.Close();
  return sum;
}

int CountFundCashRows(const std::string& fid) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // Groups are counted, not rows, so that the figure agrees with the list ReadFundCashRows builds:
  // three rows of one group count once, and the rows with a Null WG count together as group 0.
  rs.Open(
      "SELECT Count(DISTINCT IFNULL(WG, 0)) AS N FROM VORN02 WHERE FYear = ? AND FID = ? AND SPAP = 'CSH' AND "
      "SIT = 'HND'",
      cn, {mdMain::CurVornYear, fid});
  const int n = rs.Eof() ? 0 : static_cast<int>(rs["N"].Int());
  rs.Close();
  cn.Close();
  return n;
}

Money SumFundCashByWG(int64_t wg) { return GroupOwnCash(wg); }

std::vector<CashRow> ReadFundCashRows(const std::string& fid, int64_t asOf) {
  std::vector<CashRow> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The cash left of every row's money group comes with the rows: one statement,
  // grouped over the groups of this fund's cash rows only. A row without a group
  // reads as group 0, as the number it hands on.
  rs.Open(
      "SELECT v.Id_No, v.LinkID, v.WG, v.TrnDate, v.Item, v.FID, v.MainGrp, v.SubGrp, v.ItemCode, v.CATR, "
      "v.RKN, g.SumOfHNDBal FROM VORN02 AS v LEFT JOIN (SELECT WG, " +
          std::string(kOwnCashSum) +
          " AS SumOfHNDBal FROM VORN02 "
          "WHERE FYear = ? AND WG IN (SELECT IFNULL(WG, 0) FROM VORN02 WHERE FYear = ? AND FID = ? AND "
          "SPAP = 'CSH' AND SIT = 'HND') GROUP BY WG) AS g ON g.WG = IFNULL(v.WG, 0) "
          "WHERE v.FYear = ? AND v.FID = ? AND v.SPAP = 'CSH' AND v.SIT = 'HND' ORDER BY v.Id_No",
      cn, {mdMain::CurVornYear, mdMain::CurVornYear, fid, mdMain::CurVornYear, fid});
  // The positions are looked up once, so that the loop need not search for a column by its name in
  // every row.
  const int pId = rs.ColumnIndex("Id_No"), pLink = rs.ColumnIndex("LinkID"), pWG = rs.ColumnIndex("WG"),
            pDate = rs.ColumnIndex("TrnDate"), pItem = rs.ColumnIndex("Item"), pFID = rs.ColumnIndex("FID"),
            pMain = rs.ColumnIndex("MainGrp"), pSub = rs.ColumnIndex("SubGrp"), pCode = rs.ColumnIndex("ItemCode"),
            pCATR = rs.ColumnIndex("CATR"), pRKN = rs.ColumnIndex("RKN"), pLeft = rs.ColumnIndex("SumOfHNDBal");
  // An upper bound, as the loop skips the further rows of a group.
  out.reserve(static_cast<size_t>(rs.RecordCount()));
  // A group with several rows in hand (cash lent from it and returned in cash) is
  // one lot: its first row stands for it, or its cash would count twice.
  std::set<int64_t> listed;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The insert reports false for a group already listed. As the rows come by Id_No, the lowest
    // one is kept: of rows 10 and 14 in one group, only 10 is listed.
    if (!listed.insert(rs[pWG].Int()).second) continue;
    CashRow r;
    r.IdNo = rs[pId].Int();
    r.LinkID = rs[pLink].Int();
    r.WG = rs[pWG].Int();
    r.TrnDate = TrimStoredText(rs[pDate].Text());
    r.Item = TrimStoredText(rs[pItem].Text());
    r.FID = TrimStoredText(rs[pFID].Text());
    r.MainGrp = TrimStoredText(rs[pMain].Text());
    r.SubGrp = TrimStoredText(rs[pSub].Text());
    r.ItemCode = TrimStoredText(rs[pCode].Text());
    r.CATR = TrimStoredText(rs[pCATR].Text());
    r.RKN = TrimStoredText(rs[pRKN].Text());
    r.Left = rs[pLeft].Cur();
    out.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  // The lower of the two figures stands: 800 left now and 300 by that day gives 300, while 800 now
  // and 1,000 by that day stays at 800.
  if (asOf > 0)
    for (CashRow& r : out) r.Left = std::min(r.Left, GroupOwnCashFrom(r.WG, asOf));
  return out;
}

void PutListedCashRow(forms::FlexGrid& grid, int k, const CashRow& r) {
  // ListedCashRow reads these cells back by position, so a change of their order must be made
  // there as well.
  const std::string cells[12] = {std::to_string(r.IdNo),
                                 std::to_string(r.LinkID),
                                 std::to_string(r.WG),
                                 " " + r.TrnDate,
                                 r.Item,
                                 MoneyText(r.Left, "#,###,###.00"),
                                 r.FID,
                                 r.MainGrp,
                                 r.SubGrp,
                                 r.ItemCode,
                                 r.CATR,
                                 r.RKN};
  // A grid with fewer than twelve columns takes the leading cells only.
  for (int c = 0; c < 12 && c < grid.Cols.get(); ++c) grid.SetTextMatrix(k, c, cells[c]);
}

std::optional<CashRow> ListedCashRow(const forms::FlexGrid& grid, int row) {
  if (grid.Rows.get() == 0 || row < 0 || row >= grid.Rows.get()) return std::nullopt;
  auto cell = [&](int c) { return TrimStoredText(grid.TextMatrix(row, c)); };
  // An empty, non-numeric or overflowing cell makes stoll throw and is read as 0, so a blank line
  // gives a row with Id_No 0.
  auto number = [&](int c) -> int64_t {
    try {
      return std::stoll(cell(c));
    } catch (const std::exception&) {
      return 0;
    }
  };
  // The date and item are not read back and stay empty.
  CashRow r;
  r.IdNo = number(0);
  r.LinkID = number(1);
  r.WG = number(2);
  r.FID = cell(6);
  r.MainGrp = cell(7);
  r.SubGrp = cell(8);
  r.ItemCode = cell(9);
  r.CATR = cell(10);
  r.RKN = cell(11);
  return r;
}

void HandOverCashRow(const CashRow& r) {
  mdMain::HandOver(mdMain::ChosenRow{.IdNo = r.IdNo, .LinkID = r.LinkID, .WG = r.WG, .CBQID = r.IdNo});
  mdMain::HandOver(mdMain::ChosenItem{.CATR = r.CATR,
                                      .RKN = r.RKN,
                                      .MainGrp = r.MainGrp,
                                      .SubGrp = r.SubGrp,
                                      .ItemCode = r.ItemCode,
                                      .FID = r.FID,
                                      .Name = LookupFundName(r.FID, "Name")});
  // This takes Left as it stands, which is still zero for a row fresh from ListedCashRow.
  mdMain::SrcCashAvail = r.Left;
}

}  // namespace journal
