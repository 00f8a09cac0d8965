#include "bank/interest_row.h"

#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace bank {

namespace {
constexpr const char* kWaiting = "รอถอน นำส่งรายได้แผ่นดิน";
}

std::vector<std::pair<std::string, db::Value>> InterestRowColumns(const InterestEntry& e, int64_t idNo,
                                                                  int64_t odr, const std::string& workGroup) {
  return {
      {"FYear", mdMain::CurVornYear},
      {"Id_No", idNo},
      {"LinkID", idNo},
      {"WG", idNo},
      {"CBQID", kNoSourceRow},
      {"Odr", odr},
      {"YM", "N"},
      {"D8601", e.D8601},
      {"Mnth", e.Month},
      {"iMnth", static_cast<int64_t>(FiscalMonthIndex(e.Month))},
      {"TrnDate", Trim(e.DateText)},
      {"MainGrp", e.MainGrp},
      {"SubGrp", e.SubGrp},
      {"ItemCode", e.ItemCode},
      {"FID", e.MainGrp + e.SubGrp + e.ItemCode},
      {"CATR", "PUB"},
      {"SBCATR", "BNKX"},
      {"RKN", "SSDYX"},
      {"SBRKN", "INT"},
      {"WRKGrp", workGroup},
      {"WRKCode", "PUBR"},
      {"FTran", "D"},
      {"TrnType", "1"},
      {"JBLev", "R"},
      {"TFNo", "4"},
      {"TrnIN", "INT"},
      {"Ref", e.BB_Id},
      {"BB_Id", e.BB_Id},
      {"BB_Nm", e.Bank},
      {"Item", Trim(e.ItemText)},
      {"Amt", e.Amount},
      {"BNK", e.Amount},
      {"FLWBNK", e.Amount},
      {"AMTR", e.Amount},
      {"SPAP", "INT"},
      {"SIT", "BNK"},
      {"Status", "ROR"},
      {"Rem", kWaiting},
      {"STEP", "1"},
      {"STEPNOW", "1"},
      {"STEPCODE", "INT"},
      {"SPAP1", "INT"},
      {"SIT1", "BNK"},
      {"Status1", "ROR"},
      {"Rem1", kWaiting},
      {"SPAP2", ""},
      {"CSHB", "Y"},
      {"CSHB_SD", "L"},
      {"CSHT", ""},
      {"PUB", "Y"},
  };
}

void SaveInterestRow(int64_t idNo, const InterestEntry& e) {
  const std::string fid = e.MainGrp + e.SubGrp + e.ItemCode;
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FTran = 'R' AND FYear = ? AND Id_No = ?", cn, db::adOpenKeyset,
          db::adLockOptimistic, {mdMain::CurVornYear, idNo});
  if (rs.Eof()) {
    const int64_t odr = NextDayOrder(mdMain::CurVornYear, e.D8601);
    rs.AddNew();
    for (auto& [col, v] : InterestRowColumns(e, idNo, odr, LookupFundName(fid, "SBCATR"))) rs.Set(col, v);
    rs.Update();
  }
  rs.Close();
  cn.Close();
}

}  // namespace bank
