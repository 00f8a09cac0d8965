#pragma once
// Deleting a journal row with the rows linked to it, and moving the rows whose
// money it used one step back. What is deleted and rolled back is chosen by the
// row's work code from a table of branches; the whole deletion is one write
// scope, so it lands entirely or not at all.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace journal {

// The journal row as stored (the cascade reads it afresh, not from the grid).
struct StoredRow {
  int64_t Id_No = 0, LinkID = 0, WG = 0, CBQID = 0, CSHMJ = 0, WDJ = 0;
  std::string WRKCode, YM, HUGX, Mnth, STEPCODE, FTran, SPAP, RKN;
  int64_t D8601 = 0;
  Money Amt;
  bool ContinuesRow() const;  // CBQID names another row (not 999, not empty, not itself)
};
// The row Id_No of the current year; false when there is none.
bool ReadStoredRow(int64_t idNo, StoredRow& row);

// The row a transfer row moved its bank money from; 0 for another row or none.
int64_t TransferSourceOf(const StoredRow& row);

// StateCashDeposit, StateChequeDeposit: a deposit of state revenue's cash or cheque
// (FTran "S", SPAP "CSH" or "CHQ"). Transfer: a row that bank money was
// transferred into (RKN "RTNF"). Payment: a payment (FTran "J").
enum class CascadeCase {
  Any,
  NoSource,
  HasSource,
  BroughtForward,
  ThisYear,
  StateCashDeposit,
  StateChequeDeposit,
  Transfer,
  Payment
};

enum class CascadeStep {
  DeleteSelf,
  DeleteTaxGroup,            // CATR "TAX" of the row's WG
  DeletePubGroup,            // CATR "PUB" of the row's WG
  DeleteGroup,               // every row of the row's WG
  DeleteChain,               // LinkID = the row's, from the row on
  WithheldTaxOfPayment,      // a tax row written for a payment: the payment (its cash given back) and remittances
  RollbackRemittedTax,       // "TAXJ": the tax row it remitted (or the cash a payment took from it)
  RollbackRemittedPub,       // "PUBJ": the state-revenue row it remitted (likewise)
  DeletePubFollowUps,        // "WDW" and "PUBJ" rows that continue the row
  DeleteOwnWithdrawals,      // withdrawals of the row's bank money, with what used their cash
  DeleteAdvanceReturns,      // "KNN" rows that continue the advance
  ReturnCashToSource,        // JCsh of the cash row used lowered by the amount
  RollbackAdvance,           // "KNN": the advance from slot 3
  RestoreCheque,             // "SVCHQ": the cheque received of the group
  ReopenDepositedCash,       // "SVCSH": the cash row deposited
  UndoDepositStep,           // a deposit, once deleted: the row deposited back at its own stage
  RollbackWithdrawalSource,  // "WDW": the row drawn on, a stage back
  DeleteWithdrawalPayments,  // payments from the withdrawn cash, with their tax
  DeleteOwnTax,              // the tax withheld from this payment, with its remittances
  DeleteCashUsers,           // rows of this year that used the row's cash, with their tax
  RollbackGuaranteeReceipt,  // "FK": the guarantee received back to stage 1
  DeleteGuaranteeReturns,    // "FK": the returns of this deposit
  RollbackGuaranteeDeposit,  // "KN": the deposit back to stage 2
  ClearGuaranteeReceipt,     // "KN": the receipt's return data
  ClearReturnOfReceipt,      // "FK": the return data the receipt it continues was stamped with
  ReturnTransferredBank,     // a transfer: its amount back to the row it was moved from
};

struct CascadeBranch {
  std::vector<std::string> codes;
  CascadeCase when;
  std::vector<CascadeStep> steps;  // empty: the row cannot be deleted here
};
// Tested in order; the first whose code and case fit decides.
const std::vector<CascadeBranch>& CascadeBranches();
// The branch for the row; nullptr when no branch has steps for it.
const CascadeBranch* BranchFor(const StoredRow& row);

// Whether the journal screen may offer the row for deletion. A deposit that a
// withdrawal carries on is not, nor a row whose bank money a transfer moved on,
// nor a transfer whose money was moved on again: those go first.
bool CanDeleteRow(const StoredRow& row);

struct CascadeResult {
  int deleted = 0;       // rows deleted
  int rolledBack = 0;    // rows moved back
  bool changed = false;  // the row is no longer the one the screen showed: nothing done
};
// What a screen showed of a row when the user picked it; 0 or empty parts are not compared.
struct RowAsShown {
  int64_t LinkID = 0, WG = 0, D8601 = 0;
  std::string WRKCode;
  std::optional<Money> Amt;
};
// Runs the row's branch in one write scope. A row that is gone or has no branch
// deletes nothing (deleted 0). With `shown`, the row is read again inside the
// scope and a row that differs from it (row numbers are used again once freed)
// is left alone (changed).
// Every row that pointed at a deleted row (as the row it continues, whose cash it
// used or whose bank money it drew) is deleted the way its own deletion goes, to
// the end of every chain.
CascadeResult DeleteRowCascade(int64_t idNo, const std::optional<RowAsShown>& shown = std::nullopt);

// A row as the confirmation lists it.
struct ListedRow {
  int64_t Id_No = 0, D8601 = 0;
  std::string TrnDate, Ref, Item;
  Money Amt;
};
// What deleting the row would do, found by running the deletion and undoing it.
struct DeletionPlan {
  bool found = false;             // the row is there and has a way to be deleted
  std::vector<ListedRow> withIt;  // the other rows deleted with it, by Id_No
  // A money group's cash or bank money, its debtors or an account would go below
  // zero: the later rows that took that money out, which must go first.
  bool leavesBelowZero = false;
  std::vector<ListedRow> standingOn;
};
DeletionPlan PlanRowDeletion(int64_t idNo);

}  // namespace journal
