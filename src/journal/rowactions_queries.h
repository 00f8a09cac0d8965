#pragma once
// One-statement questions and orders on the fiscal year's journal rows (VORN02,
// FYear = mdMain::CurVornYear). Each family is one operation over a condition of
// column = value terms; the named instances below are what the screens call.
//
// CBQID 999 means "continues nothing". A question about the rows that continue
// a given row (a Continues term) never takes the unlinked rows for row 999.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/value.h"

namespace db {
class Recordset;
}

namespace journal {

struct RowTerm {
  std::string column;    // a column name of VORN02 (std::invalid_argument when not a name)
  db::Value value;       // bound, never part of the statement's text
  bool atLeast = false;  // column >= value in place of column = value
  bool rowKey = false;   // value is the number of the row the column points at
};
// CBQID = idNo: the rows that continue row idNo; none for 999.
inline RowTerm Continues(int64_t idNo) { return {"CBQID", idNo, false, true}; }
using RowCondition = std::vector<RowTerm>;

// --- The families -------------------------------------------------------------
// Hands each row that meets cond to use, in Id_No order (read only).
void ForEachRow(const RowCondition& cond, const std::function<void(const db::Recordset&)>& use);
bool RowsExist(const RowCondition& cond);
int64_t CountRows(const RowCondition& cond);
// The column's value of the first row that meets cond; 0 when none (or Null).
int64_t FirstRowValue(const RowCondition& cond, const std::string& column);
// The trimmed text of the column of the first row ("" for Null); nullopt when no row.
std::optional<std::string> FirstRowText(const RowCondition& cond, const std::string& column);
enum class DeleteScope { First, All };
// Deletes the first or every row that meets cond; the number deleted. `year`
// replaces the current fiscal year when not empty.
int DeleteRows(const RowCondition& cond, DeleteScope scope, const std::string& year = "");

// While one lives, the Id_No of every row of the fiscal year that DeleteRows
// removes is noted in it (and in the notes it was made inside of): what a
// cascade deleted, without reading the year before and after.
class DeletedRowsNote {
 public:
  DeletedRowsNote();
  ~DeletedRowsNote();
  DeletedRowsNote(const DeletedRowsNote&) = delete;
  DeletedRowsNote& operator=(const DeletedRowsNote&) = delete;
  // In the order deleted; a number twice when two rows had it.
  const std::vector<int64_t>& ids() const { return ids_; }
  static void Noted(int64_t idNo);

 private:
  DeletedRowsNote* outer_;
  std::vector<int64_t> ids_;
};

// --- Named instances ------------------------------------------------------------
// "Y" when a row meets the condition, "N" otherwise.
std::string JournalRowExists(const std::string& workCode, int64_t idNo);     // WRKCode, Id_No
std::string JournalRowExistsByKey(const std::string& workCode, int64_t wg);  // WRKCode, WG
std::string TaxRowCheck(int64_t taxIdNo);                                    // a "TAXJ" with CSHMJ = taxIdNo
inline std::string IsTaxRemitted(int64_t taxIdNo) { return TaxRowCheck(taxIdNo); }
std::string WithdrawalRowCheck(int64_t wg, int64_t cbqid);  // FTran W, SPAP CSH, WG, CBQID
std::string PaymentRowCheck(int64_t idNo);                  // FTran J, CBQID = idNo
// "Y" when the row exists and its HUGX is "Y"; "" otherwise.
std::string HugxRowCheck(int64_t idNo);
// WRKCode of the row (trimmed; "" when empty); "NA" when there is no such row.
std::string LookupRowCode(int64_t idNo);

int64_t CountLinkedRows(int64_t idNo);       // payments: FTran J, CBQID = idNo
int64_t CountSettlingRows(int64_t idNo);     // CSHMJ = idNo
int64_t CountCashWithdrawals(int64_t idNo);  // WDJ = idNo, SPAP CSH
int64_t CountChequeRows(int64_t idNo);       // CBQID = idNo, SPAP CHQ

// Whether a transfer row moved bank money on from row idNo: a transfer of the
// screen names it in CBQID, one of the editor in LinkID.
bool TransfersCarryOn(int64_t idNo);

// CSHMJ of the row Id_No = idNo: the cash row it used; 0 when none.
int64_t LookupRowLink(int64_t idNo);

// Deletes only the first row that meets cond.
int DeleteRowsByCondition(const RowCondition& cond);
// Deletes every row that meets cond.
int DeleteJournalRowsWhere(const RowCondition& cond);
int DeleteRowById(const std::string& fiscalYear, int64_t idNo);
// The row Id_No = idNo, only when its HUGX is "Y".
int DeleteHugxRow(int64_t idNo);
int DeleteRowsByLink(const std::string& workCode, int64_t cbqid);
// Every row of the chain `link` from row idNo on (Id_No >= idNo).
int DeleteChainFrom(int64_t link, int64_t idNo);

}  // namespace journal
