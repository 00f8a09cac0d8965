#include "bank/cash_deposit.h"

#include "bank/cheque_deposit.h"

#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace bank {

std::vector<std::pair<std::string, db::Value>> CashDepositColumns(const CashDepositEntry& e, int64_t idNo,
                                                                  Money amount, const std::string& dateText,
                                                                  const std::string& accountText) {
  const bool pub = e.MainGrp == "03";
  std::vector<std::pair<std::string, db::Value>> c = {
      {"FYear", mdMain::CurVornYear},
      {"Id_No", idNo},
      {"LinkID", e.SourceLinkID},
      {"WG", e.SourceWG},
      {"CBQID", e.SourceIdNo},
      {"CSHMJ", e.SourceIdNo},
      {"Odr", int64_t{0}},
      {"YM", "N"},
      {"CSHT", "Y"},
      {"TrnType", "1"},
      {"FTran", "S"},
      {"TFNo", "1"},
      {"TrnIN", "CSH"},
      {"TrnOUT", ""},
      {"D8601", e.D8601},
      {"Mnth", e.Mnth},
      {"iMnth", static_cast<int64_t>(FiscalMonthIndex(e.Mnth))},
      {"TrnDate", TrimStoredText(dateText)},
      {"CATR", e.CATR},
      {"SBCATR", "BNKSV"},
      {"MainGrp", e.MainGrp},
      {"SubGrp", e.SubGrp},
      {"ItemCode", e.ItemCode},
      {"FID", e.FID},
      {"WRKGrp", LookupFundName(e.FID, "SBCATR")},
      {"WRKCode", pub ? "PUBR" : "SVCSH"},
      {"JBLev", "S"},
      {"RKN", "BNK"},
      {"Item", "นำ " + e.ItemName + " ฝาก บ/ช " + TrimStoredText(accountText)},
      {"Amt", amount},
      {"CSH", -amount},
      {"BNK", amount},
      {"FLWCSH", -amount},
      {"FLWBNK", amount},
      {"HNDBal", -amount},
      {"Ref", "บ/ช " + e.BB_Id},
      {"BB_Nm", e.Bank},
      {"BB_Id", e.BB_Id},
      {"STEP", "2"},
      {"STEPNOW", "2"},
      {"STEPCODE", "SVCSH"},
      {"SPAP", "CSH"},
      {"SIT", "BNK"},
      {"Status", pub ? "ROR" : "-"},
      {"Rem", pub ? "รอถอน ส่งรายได้แผ่นดิน" : ""},
      {"SPAP2", "CSH"},
      {"SIT2", "CSH"},
      {"Status2", pub ? "ROR" : "-"},
      {"Rem2", pub ? "รอนำส่งรายได้แผ่นดิน" : ""},
  };
  if (pub) c.emplace_back("PUB", "Y");
  return c;
}

void MarkCashDepositedStep(int64_t sourceIdNo, Money amount) {
  MarkSourceRow(sourceIdNo, FollowUp::CashDeposit, StepAction{"", "", amount});
}

void SaveCashDeposit(int64_t idNo, const CashDepositEntry& e, Money amount, const std::string& dateText,
                     const std::string& accountText) {
  AddJournalRow(CashDepositColumns(e, idNo, amount, dateText, accountText));
}

int64_t RecordCashDeposit(const CashDepositEntry& e, Money amount, const std::string& dateText,
                          const std::string& accountText) {
  db::WriteScope scope;
  MarkCashDepositedStep(e.SourceIdNo, amount);
  const int64_t id = NextJournalId();
  SaveCashDeposit(id, e, amount, dateText, accountText);
  return id;
}

}  // namespace bank
