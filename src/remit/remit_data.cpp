#include "remit/remit_data.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace remit {

namespace {

std::vector<StateRevenueRow> ReadRows(const std::string& sql, const std::vector<db::Value>& params) {
  std::vector<StateRevenueRow> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto text = [&](const char* c) { return rs[c].IsNull() ? std::string() : TrimStoredText(rs[c].Text()); };
    auto trimmed = [&](const char* c) {
      return rs[c].IsNull() ? std::optional<std::string>() : std::optional(TrimStoredText(rs[c].Text()));
    };
    auto stored = [&](const char* c) {
      return rs[c].IsNull() ? std::optional<std::string>() : std::optional(rs[c].Text());
    };
    StateRevenueRow r;
    r.IdNo = rs["Id_No"].Int();
    r.D8601No = rs["D8601"].IsNull() ? 0 : rs["D8601"].Int();
    r.Id_No = text("Id_No");
    r.LinkID = text("LinkID");
    r.CATR = text("CATR");
    r.SBCATR = text("SBCATR");
    r.WRKCode = text("WRKCode");
    r.Ref = text("Ref");
    r.Item = text("Item");
    r.MainGrp = text("MainGrp");
    r.SubGrp = text("SubGrp");
    r.ItemCode = text("ItemCode");
    r.D8601 = text("D8601");
    r.JBLev = text("JBLev");
    r.SPAP = text("SPAP");
    r.SIT = text("SIT");
    r.WG = text("WG");
    r.CBQID = text("CBQID");
    r.FID = trimmed("FID");
    r.RKN = trimmed("RKN");
    r.Mnth = trimmed("Mnth");
    r.TrnDate = stored("TrnDate");
    r.BB_Id = stored("BB_Id");
    r.BB_Nm = stored("BB_Nm");
    if (!rs["Amt"].IsNull()) r.Amt = rs["Amt"].Cur();
    out.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return out;
}

}  // namespace

std::vector<StateRevenueRow> ReadStateRevenueAwaiting() {
  return ReadRows("SELECT * FROM VORN02 WHERE FYear = ? AND CATR = 'PUB' AND Status = 'ROR' ORDER BY D8601, Id_No",
                  {mdMain::CurVornYear});
}

std::optional<StateRevenueRow> ReadStateRevenueRemittance(int64_t idNo) {
  std::vector<StateRevenueRow> rows =
      ReadRows("SELECT * FROM VORN02 WHERE FYear = ? AND WRKCode = 'PUBJ' AND Id_No = ?", {mdMain::CurVornYear, idNo});
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

Money StateRevenueCashInHand() {
  Money total;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(
      "SELECT Sum(CSH) AS SumOfCSH FROM VORN02 GROUP BY FYear, CATR, FID, SPAP, SIT "
      "HAVING FYear = ? AND CATR = 'PUB' AND SPAP = 'CSH' AND SIT = 'HND' AND Sum(CSH) > 0",
      cn, {mdMain::CurVornYear});
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs["SumOfCSH"].IsNull()) total += rs["SumOfCSH"].Cur();
  rs.Close();
  cn.Close();
  return total;
}

}  // namespace remit
