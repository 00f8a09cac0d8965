/*
 * Records a deposit of cash in hand as two linked changes: the source cash row is marked, and a
 * new row moves the amount from cash to the bank. RecordCashDeposit runs the steps in order, and
 * SaveCashDeposit adds the row that CashDepositColumns builds. The item and follow-up columns come
 * from the helpers shared with cheque deposits, told apart by the codes "SVCSH" and "CSH".
 */
#include "bank/cash_deposit.h"

#include "bank/cheque_deposit.h"

#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace bank {

std::vector<std::pair<std::string, db::Value>> CashDepositColumns(const CashDepositEntry& e, int64_t idNo, Money amount,
                                                                  const std::string& dateText,
                                                                  const std::string& accountText) {
  JournalColumns c = KeyColumns({idNo, {e.SourceLinkID, e.SourceWG, e.SourceIdNo}, 0});
  AppendColumns(c, {
                       {"CSHMJ", e.SourceIdNo},
                       {"CSHT", "Y"},
                       {"TrnType", "1"},
                       {"FTran", "S"},
                       {"TFNo", "1"},
                       {"TrnIN", "CSH"},
                       {"TrnOUT", ""},
                   });
  AppendDepositItem(c, e, dateText, "SVCSH");
  // A deposit of 500 writes -500 to CSH, FLWCSH and HNDBal and +500 to BNK and FLWBNK: cash falls
  // by what the bank gains. A change to one sign or amount must be made to its partner as well.
  c.insert(c.end(), {
                        {"Item", "นำ " + e.ItemName + " ฝาก บ/ช " + TrimStoredText(accountText)},
                        {"Amt", amount},
                        {"CSH", -amount},
                        {"BNK", amount},
                        {"FLWCSH", -amount},
                        {"FLWBNK", amount},
                        {"HNDBal", -amount},
                    });
  AppendDepositFollowUp(c, e, "SVCSH", "CSH");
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
  // The deposit row does not exist yet at this point, so the mark is given the amount instead of
  // finding it in the journal. Both writes share the scope so that the source is not marked
  // without its deposit.
  MarkCashDepositedStep(e.SourceIdNo, amount);
  const int64_t id = NextJournalId();
  SaveCashDeposit(id, e, amount, dateText, accountText);
  return id;
}

}  // namespace bank
