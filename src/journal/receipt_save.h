#pragma once
// The journal row of one receipt: which columns a receipt writes, chosen by its
// form of money and the category of its chart item, and the write itself. The
// rules are tables of column assignments, applied in order (a later assignment
// of a column wins), so that the tables read as the rules do.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/value.h"

namespace journal {

// A receipt by cheque saved without the cheque's number is refused with this.
inline constexpr const char* kNoChequeNumberMessage =
    "เกิดความผิดพลาด... ท่านยังไม่ได้ป้อนเลขที่เช็ค\r\nโปรดป้อนเลขที่เช็ค แล้วกดบันทึก";

// Where an assigned value comes from.
enum class ReceiptValue {
  Text,          // the rule's text (empty text included)
  Amount,        // the receipt's amount
  Zero,          // amount 0
  WorkGroup,     // SBCATR of the item in the chart
  IdNo,          // the row's own Id_No
  BankRemark,    // "บ/ช " + bank + " เลขที่ " + account number
  ChequeRemark,  // "เช็ค No. " + cheque number, or "เช็ค" without one
  ChequeNo,
  BankName,
  AccountNo,
};

struct ReceiptPut {
  const char* column;
  ReceiptValue value;
  const char* text = "";
};

// Rows of a table are tried in order; the first that matches applies.
// A null key matches anything (the table's "any other" row).
struct ReceiptRule {
  const char* key;   // category (SelCATR), or main group for interest
  const char* kind;  // guarantee kind (SelRKN); null: any
  std::vector<ReceiptPut> puts;
};

struct ReceiptFormTable {
  const char* moneyForm;  // "CSH", "BNK", "INT", "CHQ"
  bool byMainGroup;       // rules keyed by the item's main group, not its category
  std::vector<ReceiptPut> first;
  std::vector<ReceiptRule> rules;
  std::vector<ReceiptPut> last;
};

// The four receipt forms; nullptr for any other form.
const ReceiptFormTable* ReceiptTableOf(const std::string& moneyForm);

// Forms a receipt may not have: warned about, and nothing is stored.
bool IsRefusedReceiptForm(const std::string& moneyForm);

// Voucher book of a reference by its first two characters: "BR", "BK", "BJ";
// empty when the reference starts otherwise (CodeJ is then left alone).
std::string VoucherBookOf(const std::string& ref);

// Everything a receipt row is written from. Texts are trimmed by the caller.
struct ReceiptEntry {
  std::string fiscalYear;
  std::string mode;  // "AddNew" or "Edit"
  int64_t idNo = 0;
  int64_t linkId = 0;  // 0: the row starts its own chain
  int64_t d8601 = 0;
  std::string month;      // "01".."12" of the date
  std::string tfNo;       // "1".."4"
  std::string moneyForm;  // "CSH", "BNK", "CHQ", "INT"
  std::string dateText, ref, itemText, chequeNo;
  Money amount;
  std::string catr, sbcatr, rkn, mainGrp, subGrp, itemCode;
  std::string bank, accountNo;
  bool amountLocked = false;  // a rewrite leaves money columns and state alone

  std::string ItemCode() const { return mainGrp + subGrp + itemCode; }
};

using ReceiptColumns = std::vector<std::pair<std::string, db::Value>>;

// The money-form part of a receipt row (nothing for a form outside the four).
// workGroup is the item's SBCATR from the chart.
ReceiptColumns MoneyFormColumns(const ReceiptEntry& e, bool rewrite, const std::string& workGroup);
// The date and text columns every rewrite of a row assigns first, then CodeJ
// where the voucher book is known (empty: CodeJ is left alone).
ReceiptColumns DateAndTextColumns(int64_t d8601, const std::string& month, const std::string& dateText,
                                  const std::string& ref, const std::string& itemText, const std::string& codeJ);
// All the columns of a new row, in the order they are assigned.
ReceiptColumns NewReceiptColumns(const ReceiptEntry& e, int64_t dayOrder, const std::string& workGroup);
// All the columns a rewrite of an existing row assigns.
ReceiptColumns RewriteReceiptColumns(const ReceiptEntry& e, const std::string& workGroup);

enum class ReceiptSaveResult { Added, Rewritten, Refused };

// Writes the receipt row in one write scope: "AddNew" adds a row unless the year
// already holds a receipt row of that number, "Edit" rewrites the row of that
// number of any kind or adds one. A refused form writes nothing.
ReceiptSaveResult WriteReceiptRow(const ReceiptEntry& e);

}  // namespace journal
