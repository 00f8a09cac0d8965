/*
 * Records the deposit of a cheque in hand and builds the columns that cash deposits share with it.
 * ChequeDepositFromSharedState collects the chosen cheque and account, and RecordChequeDeposit
 * marks the cheque's row, takes a number and adds the deposit row. Both shared builders treat
 * MainGrp "03", state revenue, as a case of its own, and their tests must agree or a row would be
 * half one kind and half the other.
 */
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

// The day, its month and text, and the item text are not set here; the caller must fill them
// before recording.
ChequeDepositEntry ChequeDepositFromSharedState() {
  ChequeDepositEntry e;
  e.ChequeIdNo = mdMain::SelectedIdNo;
  e.LinkID = mdMain::SelectedLinkID;
  e.WG = mdMain::SelectedWG;
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  e.FID = mdMain::SelFID;
  e.CATR = mdMain::SelCATR;
  e.BB_Id = mdMain::SelBB_Id;
  e.Bank = mdMain::SelBank;
  return e;
}

std::vector<std::pair<std::string, db::Value>> ChequeDepositColumns(const ChequeDepositEntry& e, int64_t idNo,
                                                                    Money amount) {
  JournalColumns c = KeyColumns({idNo, {e.LinkID, e.WG, e.ChequeIdNo}, 0});
  AppendColumns(c, {
                       {"QT", "Y"},
                       {"TrnType", "1"},
                       {"FTran", "S"},
                       {"TFNo", "2"},
                       {"TrnIN", "CHQ"},
                       {"TrnOUT", ""},
                   });
  AppendDepositItem(c, e, e.DateText, "SVCHQ");
  // A cheque of 800 writes -800 to CHQ and +800 to BNK and FLWBNK. FLWCSH is written as zero
  // because no cash moves, and HNDBal is not among the columns, unlike in a cash deposit.
  c.insert(c.end(), {
                        {"Item", TrimStoredText(e.ItemText)},
                        {"Amt", amount},
                        {"CHQ", -amount},
                        {"BNK", amount},
                        {"FLWCSH", Money()},
                        {"FLWBNK", amount},
                    });
  AppendDepositFollowUp(c, e, "SVCHQ", "CHQ");
  return c;
}

// stepCode is "SVCSH" or "SVCHQ" and becomes the row's WRKCode, except for state revenue, which
// gets "PUBR" whatever was deposited.
void AppendDepositItem(JournalColumns& c, const DepositPlace& p, const std::string& dateText,
                       const std::string& stepCode) {
  const bool pub = p.MainGrp == "03";
  AppendColumns(c, DayColumns({p.D8601, p.Mnth, TrimStoredText(dateText)}));
  c.insert(c.end(), {
                        {"CATR", p.CATR},
                        {"SBCATR", "BNKSV"},
                        {"WRKGrp", LookupFundName(p.FID, "SBCATR")},
                        {"WRKCode", pub ? "PUBR" : stepCode},
                        {"JBLev", "S"},
                        {"RKN", "BNK"},
                    });
  AppendColumns(c, ItemColumns(p.MainGrp, p.SubGrp, p.ItemCode, p.FID));
}

// The money's state runs from the given kind, "CSH" or "CHQ", to "BNK". State revenue then waits
// under "ROR" to be withdrawn and sent on; other money has "-" and no text. The stage keeps
// stepCode even for state revenue, so it still tells cash from cheque where WRKCode does not.
void AppendDepositFollowUp(JournalColumns& c, const DepositPlace& p, const std::string& stepCode,
                           const std::string& from) {
  const bool pub = p.MainGrp == "03";
  c.insert(c.end(), {
                        {"Ref", "บ/ช " + p.BB_Id},
                        {"BB_Nm", p.Bank},
                        {"BB_Id", p.BB_Id},
                    });
  AppendColumns(c, StageColumns(2, stepCode));
  AppendColumns(c, StateColumns({from, "BNK", pub ? "ROR" : "-", pub ? "รอถอน ส่งรายได้แผ่นดิน" : ""}));
  AppendColumns(c, SlotColumns(2, {from, from, pub ? "ROR" : "-", pub ? "รอนำส่งรายได้แผ่นดิน" : ""}));
  // For other money the column is left out altogether, not written empty.
  if (pub) c.emplace_back("PUB", "Y");
}

// The step carries no amount, unlike the cash mark.
void MarkDepositedStep(int64_t chequeIdNo) { MarkSourceRow(chequeIdNo, FollowUp::ChequeDeposit, StepAction{}); }

void SaveChequeDeposit(int64_t idNo, const ChequeDepositEntry& e, Money amount) {
  AddJournalRow(ChequeDepositColumns(e, idNo, amount));
}

int64_t RecordChequeDeposit(const ChequeDepositEntry& e, Money amount) {
  // The scope spans the mark, the number and the new row, so that a cheque is not left marked as
  // deposited without its deposit row.
  db::WriteScope scope;
  MarkDepositedStep(e.ChequeIdNo);
  const int64_t id = NextJournalId();
  SaveChequeDeposit(id, e, amount);
  return id;
}

}  // namespace bank
