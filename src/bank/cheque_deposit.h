#pragma once
// A deposit of a received cheque, whole: the cheque row settles at stage 2 and a
// deposit row moves the amount from cheques held into a bank account.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/journal_row.h"
#include "platform/db/money.h"
#include "platform/db/value.h"

namespace bank {

// What every deposit row books the same way: the item and the account it goes into.
struct DepositPlace {
  std::string MainGrp, SubGrp, ItemCode, FID, CATR;
  std::string BB_Id, Bank;  // the account's number and its bank's name
  int64_t D8601 = 0;
  std::string Mnth;
};

struct ChequeDepositEntry : DepositPlace {
  int64_t ChequeIdNo = 0, LinkID = 0, WG = 0;
  std::string DateText, ItemText;
};
// The cheque and the account as the shared state holds them (SelectedIdNo ...,
// SelBB_Id, SelBank).
ChequeDepositEntry ChequeDepositFromSharedState();

std::vector<std::pair<std::string, db::Value>> ChequeDepositColumns(const ChequeDepositEntry& e, int64_t idNo,
                                                                    Money amount);
// The cheque row to stage 2, settled.
void MarkDepositedStep(int64_t chequeIdNo);
void SaveChequeDeposit(int64_t idNo, const ChequeDepositEntry& e, Money amount);
// Mark, number and row in one write scope; the new row's number.
int64_t RecordChequeDeposit(const ChequeDepositEntry& e, Money amount);

// The deposit row's date and item columns; stepCode names the deposit ("SVCSH", "SVCHQ").
void AppendDepositItem(JournalColumns& c, const DepositPlace& p, const std::string& dateText,
                       const std::string& stepCode);
// The account and follow-up columns; from is where the money left ("CSH", "CHQ").
// State revenue (MainGrp "03") is held until it is withdrawn and remitted.
void AppendDepositFollowUp(JournalColumns& c, const DepositPlace& p, const std::string& stepCode,
                           const std::string& from);

}  // namespace bank
