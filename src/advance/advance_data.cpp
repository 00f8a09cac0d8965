#include "advance/advance_data.h"

#include "core/database.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace advance {

namespace {

std::vector<StoredRow> ReadRows(const std::string& sql, const std::vector<db::Value>& params) {
  std::vector<StoredRow> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, db::adOpenForwardOnly, db::adLockReadOnly, params);
  for (; !rs.Eof(); rs.MoveNext()) {
    StoredRow r;
    auto text = [&](const char* c) {
      return rs[c].IsNull() ? std::optional<std::string>() : std::optional<std::string>(rs[c].Text());
    };
    auto money = [&](const char* c) { return rs[c].IsNull() ? std::optional<Money>() : std::optional(rs[c].Cur()); };
    r.D8601 = text("D8601");
    r.TrnDate = text("TrnDate");
    r.Ref = text("Ref");
    r.Item = text("Item");
    r.Id_No = text("Id_No");
    r.Mnth = text("Mnth");
    r.MainGrp = text("MainGrp");
    r.SubGrp = text("SubGrp");
    r.ItemCode = text("ItemCode");
    r.TrnIN = text("TrnIN");
    r.TrnOUT = text("TrnOUT");
    r.Status = text("Status");
    r.Ref2 = text("Ref2");
    r.FTran = text("FTran");
    r.TFNo = text("TFNo");
    r.SBRKN = text("SBRKN");
    r.KNNBY = text("KNNBY");
    r.RKN = text("RKN");
    r.CSH = text("CSH");
    r.BSK = text("BSK");
    r.LinkID = text("LinkID");
    r.CATR = text("CATR");
    r.SBCATR = text("SBCATR");
    r.WG = text("WG");
    r.CBQID = text("CBQID");
    if (!rs["D8601"].IsNull()) r.D8601No = rs["D8601"].Int();
    r.Amt = money("Amt");
    r.CSHAmt = money("CSH");
    r.BSKAmt = money("BSK");
    out.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return out;
}

std::optional<StoredRow> First(std::vector<StoredRow> rows) {
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

}  // namespace

std::optional<StoredRow> ReadReturnRow(int64_t idNo) {
  return First(
      ReadRows("SELECT * FROM VORN02 WHERE FYear = ? AND RKN = 'KNN' AND Id_No = ?", {mdMain::CurVornYear, idNo}));
}

int64_t RowDay(int64_t idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT D8601 FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenForwardOnly, db::adLockReadOnly,
          {mdMain::CurVornYear, idNo});
  const int64_t day = !rs.Eof() && !rs["D8601"].IsNull() ? rs["D8601"].Int() : 0;
  rs.Close();
  cn.Close();
  return day;
}

std::vector<StoredRow> ReadOpenAdvances() {
  return ReadRows(
      "SELECT * FROM VORN02 WHERE FYear = ? AND WRKCode = 'YMM' AND Status = 'ROR' "
      "ORDER BY D8601, Odr, TrnType",
      {mdMain::CurVornYear});
}

std::optional<StoredRow> ReadOpenAdvance(int64_t idNo) {
  return First(
      ReadRows("SELECT * FROM VORN02 WHERE FYear = ? AND WRKCode = 'YMM' AND Id_No = ? AND Status = 'ROR' "
               "ORDER BY D8601, Odr, TrnType",
               {mdMain::CurVornYear, idNo}));
}

}  // namespace advance
