#include "journal/payment_cash.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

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
    if (rs["SumOfCSH"].IsNull()) continue;
    const Money sum = rs["SumOfCSH"].Cur();
    if (sum.IsZero()) continue;
    out.push_back({TrimStoredText(rs["FID"].Text()), "", sum});
  }
  rs.Close();
  cn.Close();
  for (FundCashLine& l : out) l.Name = LookupFundName(l.FID, "Name");
  return out;
}

Money FundCashInHandOf(const std::string& fid, int64_t asOf) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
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
  rs.Open("SELECT Count(*) AS N FROM VORN02 WHERE FYear = ? AND FID = ? AND SPAP = 'CSH' AND SIT = 'HND'",
          cn, {mdMain::CurVornYear, fid});
  const int n = rs.Eof() ? 0 : static_cast<int>(rs["N"].Int());
  rs.Close();
  cn.Close();
  return n;
}

Money SumFundCashByWG(int64_t wg) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(HNDBal) AS SumOfHNDBal FROM VORN02 WHERE FYear = ? AND WG = ?", cn,
          {mdMain::CurVornYear, wg});
  const Money sum = rs.Eof() ? Money() : rs["SumOfHNDBal"].Cur();
  rs.Close();
  cn.Close();
  return sum;
}

std::vector<CashRow> ReadFundCashRows(const std::string& fid) {
  std::vector<CashRow> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND FID = ? AND SPAP = 'CSH' AND SIT = 'HND' ORDER BY Id_No",
          cn, {mdMain::CurVornYear, fid});
  for (; !rs.Eof(); rs.MoveNext()) {
    CashRow r;
    r.IdNo = rs["Id_No"].Int();
    r.LinkID = rs["LinkID"].Int();
    r.WG = rs["WG"].Int();
    r.TrnDate = TrimStoredText(rs["TrnDate"].Text());
    r.Item = TrimStoredText(rs["Item"].Text());
    r.FID = TrimStoredText(rs["FID"].Text());
    r.MainGrp = TrimStoredText(rs["MainGrp"].Text());
    r.SubGrp = TrimStoredText(rs["SubGrp"].Text());
    r.ItemCode = TrimStoredText(rs["ItemCode"].Text());
    r.CATR = TrimStoredText(rs["CATR"].Text());
    r.RKN = TrimStoredText(rs["RKN"].Text());
    out.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  for (CashRow& r : out) r.Left = SumFundCashByWG(r.WG);
  return out;
}

}  // namespace journal
