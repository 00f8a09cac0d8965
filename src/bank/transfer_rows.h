#pragma once
// A transfer moves the bank money one journal row holds (the source) to another
// account: school income to any school-income item, other money as the kind it is: the source is lowered by the
// amount and a settled receipt row holds it in the target account. The editor's
// variant moves the source to its fourth stage and adds its row to the source's
// chain and money group.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/value.h"

namespace bank {

// --- The target items ---------------------------------------------------------------

// One of the thirteen school-income items (main group "02", sub-group "03",
// category "INCM") money can be transferred into.
struct TransferItem {
  const char* rkn;  // the item's kind code, stored in the new row's SBCATR
  const char* itemCode;
  const char* workCode;
  const char* screenText;  // what the transfer screen appends to the journal text
  const char* editorText;  // the editor's own text
};
inline constexpr int kTransferItems = 13;
const TransferItem& TransferItemAt(int index);

// The work code a receipt of the item's category is journalled with, when money of
// that category keeps its kind as it moves between accounts; nullopt for school
// income, which may become any of the items above, and for money of no such code.
std::optional<std::string> KeptKindWorkCode(const std::string& fid);
// The item a source of kept kind comes in as: its own, as its receipts have it.
struct KeptKind {
  std::string CATR, SBCATR, WRKCode, MainGrp, SubGrp, ItemCode, Name;
};
std::optional<KeptKind> KeptKindOf(const std::string& fid);

// The short form of a fund name that a transfer's journal text begins with; ""
// for a name neither table holds.
std::string TransferFundShortName(const std::string& fundName);

// --- The source list ------------------------------------------------------------------

// A row of the fiscal year that may be transferred from: one that brought money
// into the bank (BT "Y", or a deposit of cash or a cheque) and still holds some.
struct TransferSource {
  int64_t IdNo = 0, WG = 0, CBQID = 0;
  std::string FID, Name;  // Name: the chart's name of FID, "" when none
  Money Bank;             // what can still move: see TransferableBank
};
// In Id_No order, only rows with something left to move: each row's bank money,
// no more than its money group and its account still hold after the rows before
// it, so that the list adds up to the money in the bank.
std::vector<TransferSource> ReadTransferSources();

// What a source row can still move, as the list shows it (money withdrawn from
// its group is not moved again). 0 for a row the list does not hold.
Money TransferableBank(int64_t sourceIdNo);

// --- The record -----------------------------------------------------------------------

struct TransferEntry {
  int64_t SourceIdNo = 0;
  int64_t D8601 = 0;
  std::string Mnth, DateText, ItemText;
  std::string BB_Id, Bank;  // the target account and its bank's name
  // The target item as the item click put it into the shared state.
  std::string CATR, WRKCode, RKN, MainGrp, SubGrp, ItemCode;
};
// The target item of the shared state (SelCATR ... SelItemCode).
void TakeTargetItem(TransferEntry& e);

// The new row's columns; whole: the amount was all the source could move.
std::vector<std::pair<std::string, db::Value>> TransferColumns(const TransferEntry& e, int64_t idNo, Money amount,
                                                               bool whole);
// The source's BNK, FLWBNK and AMTR lowered by the amount; CBQID its own number.
void ReduceSourceBank(int64_t sourceIdNo, Money amount);
void SaveTransfer(int64_t idNo, const TransferEntry& e, Money amount, bool whole);
// Source and new row in one write scope; the new row's number, or nullopt (and
// nothing written) when the amount is above what the source can still move.
std::optional<int64_t> RecordTransfer(const TransferEntry& e, Money amount);

// --- The editor's record ----------------------------------------------------------------

// The source at stage 4 ("TNFJ"), settled, its BNK, FLWBNK and AMTR lowered.
void MarkTransferOutStep(int64_t sourceIdNo, Money amount);
// The editor's row: chain and group of the source, work code "WDWTF".
std::vector<std::pair<std::string, db::Value>> WithdrawTransferColumns(const TransferEntry& e, int64_t idNo,
                                                                       int64_t sourceWG, int64_t sourceCBQID,
                                                                       Money amount);
void SaveWithdrawTransfer(int64_t idNo, const TransferEntry& e, int64_t sourceWG, int64_t sourceCBQID, Money amount);
// Mark and row in one write scope, refused as RecordTransfer refuses.
std::optional<int64_t> RecordWithdrawTransfer(const TransferEntry& e, int64_t sourceWG, int64_t sourceCBQID,
                                              Money amount);

}  // namespace bank
