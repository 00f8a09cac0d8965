/*
 * Builds the full column list for one interest row and adds it to the journal under a number
 * chosen by the caller. The kind is fixed here as state revenue, so only the day, account, texts,
 * amount, item codes and work group vary.
 */
#include "bank/interest_row.h"

#include "core/database.h"
#include "core/journal_row.h"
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

std::vector<std::pair<std::string, db::Value>> InterestRowColumns(const InterestEntry& e, int64_t idNo, int64_t odr,
                                                                  const std::string& workGroup) {
  JournalColumns c = KeyColumns({idNo, ChainStartLinks(idNo), odr});
  AppendColumns(c, DayColumns({e.D8601, e.Month, Trim(e.DateText)}));
  AppendColumns(
      c,
      {
          {"CATR", "PUB"},     {"SBCATR", "BNKX"}, {"RKN", "SSDYX"},     {"SBRKN", "INT"},   {"WRKGrp", workGroup},
          {"WRKCode", "PUBR"}, {"FTran", "D"},     {"TrnType", "1"},     {"JBLev", "R"},     {"TFNo", "4"},
          {"TrnIN", "INT"},    {"Ref", e.BB_Id},   {"BB_Id", e.BB_Id},   {"BB_Nm", e.Bank},  {"Item", Trim(e.ItemText)},
          {"Amt", e.Amount},   {"BNK", e.Amount},  {"FLWBNK", e.Amount}, {"AMTR", e.Amount},
      });
  AppendColumns(c, ItemColumns(e.MainGrp, e.SubGrp, e.ItemCode));
  // One state serves both the row and its slot 1, so the two start out equal.
  const RowState waiting{"INT", "BNK", "ROR", kWaiting};
  AppendColumns(c, StateColumns(waiting));
  AppendColumns(c, StageColumns(1, "INT"));
  AppendColumns(c, SlotColumns(1, waiting));
  // SPAP2 and CSHT are written as empty text, which is not the same as leaving them Null.
  AppendColumns(c, {{"SPAP2", ""}, {"CSHB", "Y"}, {"CSHB_SD", "L"}, {"CSHT", ""}, {"PUB", "Y"}});
  return c;
}

void SaveInterestRow(int64_t idNo, const InterestEntry& e) {
  // The three codes join into the fund id: "03", "01" and "01" give "030101".
  const std::string fid = e.MainGrp + e.SubGrp + e.ItemCode;
  db::WriteScope scope;
  // The day order is taken inside the write scope, together with the insert that uses it.
  const int64_t odr = NextDayOrder(mdMain::CurVornYear, e.D8601);
  AddJournalRowIfAbsent(idNo, InterestRowColumns(e, idNo, odr, LookupFundName(fid, "SBCATR")), "FTran = 'R'");
}

}  // namespace bank
