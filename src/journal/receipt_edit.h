#pragma once
// Rewriting one receipt row in place: the columns every rewrite writes, the
// columns of the chosen form of receipt, and the save. A row whose form changes
// takes the whole money state a new receipt of that form gets, so nothing of the
// former form stays behind.
#include <cstdint>
#include <string>
#include <vector>

#include "journal/receipt_save.h"
#include "platform/db/money.h"

namespace journal {

// Where a rewritten column's value comes from.
enum class EditValue {
  Common,        // not set by the form: the common value stands
  Stored,        // not written: the stored value stays
  Text,          // the cell's text (empty included)
  Amount,        // the edited amount
  ChequeNo,      // the cheque number box, trimmed
  ChequeRemark,  // "เช็ค No. " + number, or "เช็ค" without one
  // The payment editor's values.
  Zero,
  NegativeAmount,
  TaxMark,              // "Y" when the payment has tax withheld, else empty
  PaymentChequeRemark,  // "เช็คเลขที่  " + number, or "เช็ค" without one
};
struct EditCell {
  EditValue value = EditValue::Common;
  const char* text = "";
};
// One column of the form table, with its cell for cash, bank, cheque and interest.
struct ReceiptFormRow {
  const char* column;
  EditCell cash, bank, cheque, interest;
};
const std::vector<ReceiptFormRow>& ReceiptEditFormTable();

// What a cell puts into `columns` (a Stored cell takes the column out again).
struct EditValues {
  Money amount;
  std::string chequeNo;
  bool taxMark = false;
};
void ApplyCell(ReceiptColumns& columns, const char* column, const EditCell& cell, const EditValues& v);

// What the receipt editor holds when record is pressed. Texts are trimmed.
struct ReceiptEdit {
  int64_t idNo = 0;
  int64_t d8601 = 0;
  std::string month;  // "01".."12"
  std::string dateText, ref, itemText, chequeNo;
  Money amount;
  std::string loadedForm;     // SPAP as loaded
  std::string moneyForm;      // as chosen ("CSH", "BNK", "CHQ") or the loaded SPAP
  std::string optionNo;       // TFNo: "1", "2", "3" or empty
  std::string mainGrp;        // the item's main group
  bool moneyMovedOn = false;  // later rows carried the money further (the form lock)
  bool cashTaken = false;     // a row took cash from it or remits it (the amount lock)
  // A transfer row, or a row a transfer lowered: its amount and form are locked
  // and its bank columns stay as the transfer left them.
  bool bankTransferred = false;
};

// The parts of the stored row the rewrite needs.
struct StoredReceipt {
  std::string FTran, CATR, RKN, SubGrp, ItemCode, BB_Id, BB_Nm;
  std::string WorkGroup;  // SBCATR of its chart item
};

// True for the forms the editor rewrites money for.
bool IsEditableReceiptForm(const std::string& form);

// Every column the rewrite assigns, in order (a later assignment wins).
ReceiptColumns ReceiptEditColumns(const ReceiptEdit& e, const StoredReceipt& stored);

enum class ReceiptEditResult { Saved, RowGone, NotAReceipt };
// A state-revenue deposit row ("S") is no receipt of this editor: refused.
bool IsDepositRow(const std::string& ftran);
// Rewrites the row in one write scope; nothing is written unless Saved.
ReceiptEditResult SaveReceiptEdit(const ReceiptEdit& e);

}  // namespace journal
