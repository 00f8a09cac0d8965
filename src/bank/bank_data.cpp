#include "bank/bank_data.h"

#include <set>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace bank {

std::vector<BankSourceRow> ReadFundBankRows(const std::string& fid) {
  std::vector<BankSourceRow> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The bank money of every row's group comes with the rows, grouped over the
  // groups of this fund's bank rows only. A row that brought money into the bank
  // (a deposit of cash or of a cheque among them) carries a withdrawal as a row
  // held in the bank does; a group is offered once, by its first such row.
  const char* const carries = "(SPAP = 'BNK' OR SPAP = 'INT' OR BNK > 0)";
  rs.Open(std::string("SELECT v.Id_No, v.LinkID, v.WG, v.TrnDate, v.Item, v.FID, v.MainGrp, v.SubGrp, v.ItemCode, "
                      "v.CATR, v.RKN, g.S FROM VORN02 AS v JOIN (SELECT WG, Sum(BNK) AS S FROM VORN02 WHERE FYear = ? "
                      "AND WG IN (SELECT WG FROM VORN02 WHERE FYear = ? AND FID = ? AND ") +
              carries + ") GROUP BY WG) AS g ON g.WG = v.WG WHERE v.FYear = ? AND v.FID = ? AND (v." +
              "SPAP = 'BNK' OR v.SPAP = 'INT' OR v.BNK > 0) AND v.WG <> 0 AND g.S > 0 ORDER BY v.Id_No",
          cn, {mdMain::CurVornYear, mdMain::CurVornYear, fid, mdMain::CurVornYear, fid});
  std::set<int64_t> groups;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!groups.insert(rs["WG"].Int()).second) continue;
    auto text = [&](const char* c) { return rs[c].IsNull() ? std::string() : TrimStoredText(rs[c].Text()); };
    BankSourceRow r;
    r.IdNo = rs["Id_No"].Int();
    r.LinkID = rs["LinkID"].IsNull() ? 0 : rs["LinkID"].Int();
    r.WG = rs["WG"].Int();
    r.TrnDate = text("TrnDate");
    r.Item = text("Item");
    r.FID = text("FID");
    r.MainGrp = text("MainGrp");
    r.SubGrp = text("SubGrp");
    r.ItemCode = text("ItemCode");
    r.CATR = text("CATR");
    r.RKN = text("RKN");
    r.Left = rs["S"].Cur();
    out.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return out;
}

Money FundBankMoney(const std::string& fid) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND FID = ?", cn, {mdMain::CurVornYear, fid});
  const Money m = rs.Eof() || rs["S"].IsNull() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return m;
}

std::vector<FundBankSum> ReadBankSumsByFund() {
  std::vector<FundBankSum> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT FID, Sum(BNK) AS SumOfBNK FROM VORN02 WHERE FYear = ? GROUP BY FID ORDER BY FID", cn,
          {mdMain::CurVornYear});
  for (; !rs.Eof(); rs.MoveNext()) {
    FundBankSum f{rs["FID"].IsNull() ? "" : TrimStoredText(rs["FID"].Text()), std::nullopt};
    if (!rs["SumOfBNK"].IsNull()) f.sum = rs["SumOfBNK"].Cur();
    out.push_back(std::move(f));
  }
  rs.Close();
  cn.Close();
  return out;
}

std::optional<Money> StoredRowAmount(int64_t idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Amt FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {mdMain::CurVornYear, idNo});
  std::optional<Money> out;
  if (!rs.Eof() && !rs["Amt"].IsNull()) out = rs["Amt"].Cur();
  rs.Close();
  cn.Close();
  return out;
}

}  // namespace bank
