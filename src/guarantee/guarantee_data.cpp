#include "guarantee/guarantee_data.h"

#include <vector>

#include "core/database.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace guarantee {

namespace {

std::vector<StoredRow> ReadRows(const std::string& sql, const std::vector<db::Value>& params) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  std::vector<StoredRow> out;
  for (; !rs.Eof(); rs.MoveNext()) {
    StoredRow r;
    auto text = [&](const char* c) {
      return rs[c].IsNull() ? std::optional<std::string>() : std::optional<std::string>(rs[c].Text());
    };
    r.D8601 = text("D8601");
    r.TrnDate = text("TrnDate");
    r.Item = text("Item");
    r.Rem = text("Rem");
    r.Id_No = text("Id_No");
    r.Mnth = text("Mnth");
    r.MainGrp = text("MainGrp");
    r.SubGrp = text("SubGrp");
    r.ItemCode = text("ItemCode");
    r.TrnIN = text("TrnIN");
    r.Ref = text("Ref");
    r.Ref2 = text("Ref2");
    r.FTran = text("FTran");
    r.CHQ_No = text("CHQ_No");
    r.BB_Nm = text("BB_Nm");
    r.BB_Id = text("BB_Id");
    r.OPRT8601 = text("OPRT8601");
    r.OPRTDate = text("OPRTDate");
    r.FID = text("FID");
    r.KNNRef = text("KNNRef");
    r.KNNDate = text("KNNDate");
    r.TFNo = text("TFNo");
    r.SPAP = text("SPAP");
    r.SPAP2 = text("SPAP2");
    r.CATR = text("CATR");
    r.SBCATR = text("SBCATR");
    r.WRKCode = text("WRKCode");
    r.RKN = text("RKN");
    r.DUE = text("DUE");
    r.TrnDate3 = text("TrnDate3");
    r.LinkID = text("LinkID");
    r.WG = text("WG");
    if (!rs["D8601"].IsNull()) r.D8601No = rs["D8601"].Int();
    if (!rs["LinkID"].IsNull()) r.LinkIDNo = rs["LinkID"].Int();
    if (!rs["WG"].IsNull()) r.WGNo = rs["WG"].Int();
    if (!rs["Amt"].IsNull()) r.Amt = rs["Amt"].Cur();
    out.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return out;
}

std::optional<StoredRow> ReadOne(const std::string& sql, const std::vector<db::Value>& params) {
  std::vector<StoredRow> rows = ReadRows(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

}  // namespace

std::optional<StoredRow> ReadStoredRow(int64_t idNo) {
  return ReadOne("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", {mdMain::CurVornYear, idNo});
}

std::optional<StoredRow> ReadStoredRowOfStep(const std::string& stepCode, int64_t idNo) {
  return ReadOne("SELECT * FROM VORN02 WHERE FYear = ? AND RKN = ? AND Id_No = ?",
                 {mdMain::CurVornYear, stepCode, idNo});
}

std::vector<StoredRow> ReadRowsWhere(const Conditions& conditions, std::optional<int64_t> idNo) {
  std::string sql = "SELECT * FROM VORN02 WHERE FYear = ?";
  std::vector<db::Value> params = {mdMain::CurVornYear};
  for (const auto& [col, value] : conditions) {
    sql += std::string(" AND ") + col + " = ?";
    params.emplace_back(std::string(value));
  }
  if (idNo) {
    sql += " AND Id_No = ?";
    params.emplace_back(*idNo);
  } else {
    sql += " ORDER BY D8601, Odr";
  }
  return ReadRows(sql, params);
}

}  // namespace guarantee
