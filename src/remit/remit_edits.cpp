/*
 * Rewrites stored journal rows after an edit and answers whether a tax amount may be changed. A
 * state-revenue edit touches a few columns through an open recordset. A tax edit instead builds a
 * column list: common values first, then blanks for everything that depends on the form of the
 * money, then the values for the row's present form from one of two tables. The tables hold short
 * tokens that ValueOf turns into the edit's amounts and texts.
 */
#include "remit/remit_edits.h"

#include <map>
#include <vector>

#include "core/database.h"
#include "core/hand_over.h"
#include "core/journal_row.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/rowactions_queries.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/runtime.h"

namespace remit {

// Blanks before the prefix are ignored. A voucher "บส.12" gives "BJ", the same book as "บจ", and
// one starting with other letters gives "".
std::string VoucherBookOf(const std::string& voucher) {
  static const std::map<std::string, std::string> books = {{"บร", "BR"}, {"บค", "BK"}, {"บจ", "BJ"}, {"บส", "BJ"}};
  const auto it = books.find(forms::CharLeft(Trim(voucher), 2));
  return it == books.end() ? std::string() : it->second;
}

void SavePubRemitEdit(const std::string& fiscalYear, int64_t idNo, int64_t d8601, const std::string& month,
                      const std::string& dateText, const std::string& voucher, const std::string& item) {
  // Declared before the connection and the recordset, so it is destroyed after them and covers the
  // whole edit.
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.Id_No = ?", cn, db::adOpenDynamic,
          db::adLockOptimistic, {fiscalYear, idNo});
  mdMain::ChosenItem revenue = mdMain::StateRevenueItem();
  // The sub-category is emptied before the item is handed over. This happens even if the row turns
  // out to be gone, in which case nothing is written and the caller is not told.
  revenue.SBCATR = "";
  mdMain::HandOver(revenue);
  if (!rs.Eof()) {
    SetColumns(rs, DayColumns({d8601, month, Trim(dateText)}));
    rs.Set("Ref", Trim(voucher));
    rs.Set("Item", Trim(item));
    // An unknown prefix leaves the stored book as it is instead of blanking it.
    if (const std::string book = VoucherBookOf(voucher); !book.empty()) rs.Set("CodeJ", book);
    rs.Update();
  }
  rs.Close();
  cn.Close();
}

namespace {

const char* const kWaiting = "รอนำส่งสรรพากร";

// A cell of the save's tables: nullptr leaves the column alone; "$..." is a value
// of the edit; anything else is written as it stands.
using Cell = const char*;

// Turns a table cell into the value to store. For an amount of 500, "$a" gives 500 and "$-a" gives
// -500, while "ROR" or "" is stored as that text. A token missing from this list would be written
// literally, so a new one needs a branch here. Callers skip nullptr cells beforehand, as building
// a string from one is not allowed.
db::Value ValueOf(Cell c, const TaxRowEdit& e) {
  const std::string s(c);
  if (s == "$a") return e.Amount;
  if (s == "$-a") return -e.Amount;
  // A money zero, not the text "0", because the column holds an amount.
  if (s == "$0") return Money();
  if (s == "$wait") return std::string(kWaiting);
  if (s == "$bank") return "บ/ช " + e.BankName + " เลขที่ " + e.AccountNo;
  if (s == "$bbnm") return e.BankName;
  if (s == "$bbid") return e.AccountNo;
  if (s == "$chq") return e.ChequeNo;
  // Cheque number 123 gives "เช็ค No. 123"; without a number the word stands alone.
  if (s == "$chqrem") return e.ChequeNo.empty() ? std::string("เช็ค") : "เช็ค No. " + e.ChequeNo;
  return s;
}

// Withheld-tax row: by form and whether a remittance names it.
// Columns: CSH not remitted, CSH remitted, BNK not, BNK remitted, CHQ not, CHQ remitted.
struct ReceiptColumn {
  const char* column;
  std::array<Cell, 6> cells;
};
// An empty text and nullptr differ here: a remitted cash row gets Status "", which takes away its
// waiting mark, while a bank row's Status is left as stored. HNDBal of an unremitted cheque has no
// cell, yet it still becomes zero through the blanks SaveTaxRowEdit adds first.
const std::vector<ReceiptColumn>& ReceiptTable() {
  static const std::vector<ReceiptColumn> t = {
      {"CSHT", {"Y", "Y", nullptr, nullptr, nullptr, nullptr}},
      {"CSHB", {"Y", "Y", "Y", "Y", "Y", "Y"}},
      {"CSHB_SD", {"L", "L", "L", "L", "L", "L"}},
      {"BT", {nullptr, nullptr, "Y", "Y", nullptr, nullptr}},
      {"QT", {nullptr, nullptr, nullptr, nullptr, "Y", "Y"}},
      {"FLWCSH", {"$a", "$a", nullptr, nullptr, nullptr, nullptr}},
      {"CSH", {"$a", "$a", nullptr, nullptr, nullptr, nullptr}},
      {"HNDBal", {"$a", "$a", "$0", "$0", nullptr, "$0"}},
      {"FLWBNK", {nullptr, nullptr, "$a", "$a", nullptr, nullptr}},
      {"BNK", {nullptr, nullptr, "$a", "$a", nullptr, nullptr}},
      {"CHQ", {nullptr, nullptr, nullptr, nullptr, "$a", "$a"}},
      {"CHQ_No", {nullptr, nullptr, nullptr, nullptr, "$chq", "$chq"}},
      {"SPAP", {"CSH", "CSH", "BNK", "BNK", "CHQ", "CHQ"}},
      {"STEPCODE", {"REV", "REV", "SAV", "SAV", "RCHQ", "RCHQ"}},
      {"JBLev", {nullptr, nullptr, "S", "S", "R", "R"}},
      {"SIT", {"HND", "-", nullptr, nullptr, "CHQ", nullptr}},
      {"Status", {"ROR", "", nullptr, nullptr, "ROR", ""}},
      {"Rem", {"$wait", "", "$bank", "", "$wait", ""}},
      {"SPAP1", {"CSH", nullptr, nullptr, "BNK", "CHQ", "CHQ"}},
      {"SIT1", {"HND", nullptr, nullptr, "HND", "CHQ", "CHQ"}},
      {"Status1", {"ROR", nullptr, nullptr, "ROR", "ROR", "ROR"}},
      {"Rem1", {"$wait", nullptr, nullptr, "$wait", "$wait", "$wait"}},
      {"SPAP2", {nullptr, "CSH", "BNK", nullptr, nullptr, nullptr}},
      {"SIT2", {nullptr, "HND", "BNK", nullptr, nullptr, nullptr}},
      {"Status2", {nullptr, "ROR", "-", nullptr, nullptr, nullptr}},
      {"Rem2", {nullptr, "$wait", "$wait", nullptr, nullptr, nullptr}},
      {"BB_Nm", {nullptr, nullptr, "$bbnm", nullptr, nullptr, nullptr}},
      {"BB_Id", {nullptr, nullptr, "$bbid", nullptr, nullptr, nullptr}},
  };
  return t;
}

// Remittance row by form: CSH, BNK, CHQ.
struct RemitColumn {
  const char* column;
  std::array<Cell, 3> cells;
};
// Money leaves with a remittance, so its balance columns take the negated amount. A cash
// remittance of 500 stores -500 in FLWCSH, CSH and HNDBal, while SaveTaxRowEdit stores Amt as plus
// 500.
const std::vector<RemitColumn>& RemitTable() {
  static const std::vector<RemitColumn> t = {
      {"CSHT", {"Y", nullptr, nullptr}},
      {"CSHB", {"Y", "Y", "Y"}},
      {"CSHB_SD", {"R", "R", "R"}},
      {"BT", {nullptr, "Y", nullptr}},
      {"QT", {nullptr, nullptr, "Y"}},
      {"FLWCSH", {"$-a", nullptr, nullptr}},
      {"CSH", {"$-a", nullptr, nullptr}},
      {"HNDBal", {"$-a", nullptr, nullptr}},
      {"FLWBNK", {nullptr, "$-a", nullptr}},
      {"BNK", {nullptr, "$-a", nullptr}},
      {"CHQ", {nullptr, nullptr, "$-a"}},
      {"CHQ_No", {nullptr, nullptr, "$chq"}},
      {"SPAP", {"CSH", "BNK", "CHQ"}},
      {"SIT", {"-", "BNK", "CHQ"}},
      {"Status", {"-", "-", "-"}},
      {"STEPCODE", {"CSHJ", "JAI", "CHQJ"}},
      {"STEP", {nullptr, nullptr, "2"}},
      {"STEPNOW", {nullptr, nullptr, "2"}},
      {"JBLev", {"J", "J", "J"}},
      {"Rem", {nullptr, "$bank", nullptr}},
      {"BB_Nm", {nullptr, "$bbnm", nullptr}},
      {"BB_Id", {nullptr, "$bbid", nullptr}},
      {"SPAP2", {"CSH", "BNK", "CHQ"}},
      {"SIT2", {"HND", "BNK", "CHQ"}},
      {"Status2", {"HND", "", "-"}},
      {"Rem2", {"$wait", nullptr, "$chqrem"}},
  };
  return t;
}

// The index order must match the column order of both tables; -1 means the form is none of the
// three.
int FormIndex(const std::string& spap) { return spap == "CSH" ? 0 : spap == "BNK" ? 1 : spap == "CHQ" ? 2 : -1; }

}  // namespace

// Saves an edited tax row or its remittance by Mode; any mode other than "Rub" is treated as the
// remittance. The result is that of RewriteJournalRow.
bool SaveTaxRowEdit(int64_t idNo, const TaxRowEdit& e) {
  db::WriteScope scope;
  const bool receipt = e.Mode == "Rub";
  JournalColumns c = DayColumns({e.D8601, e.Month, e.DateText});
  // The form of the money goes into TrnIN for a receipt and TrnOUT for a remittance, and the other
  // is emptied, so a row carries one direction.
  AppendColumns(c, {{"Ref", e.Voucher},
                    {"Item", e.Item},
                    {"Amt", e.Amount},
                    {"TrnIN", receipt ? e.SPAP : std::string()},
                    {"TrnOUT", receipt ? std::string() : e.SPAP},
                    {"TFNo", e.TFNo}});
  // These marks and the amounts below are blanked first, and the table's values for the same
  // columns are appended later. The order of the list therefore matters: with the blanks last,
  // they would stand in place of the new values.
  for (const char* col : {"CSHT", "CSHB", "CSHB_SD", "BT", "QT"}) c.emplace_back(col, "");
  // The money columns of a form the row leaves are its balances no more.
  for (const char* col : {"FLWCSH", "HNDBal", "CSH", "BNK", "FLWBNK", "CHQ"}) c.emplace_back(col, Money());
  // With an unknown form the common values and the blanks are still written, but no table values
  // follow.
  const int form = FormIndex(e.SPAP);
  if (form >= 0) {
    if (receipt) {
      // Each form owns two neighbouring columns, not remitted and remitted. A remitted bank row is
      // 1 * 2 + 1 = 3, and an unremitted cheque is 2 * 2 + 0 = 4.
      const size_t k = static_cast<size_t>(form * 2 + (e.Remitted ? 1 : 0));
      for (const ReceiptColumn& col : ReceiptTable())
        if (col.cells[k]) c.emplace_back(col.column, ValueOf(col.cells[k], e));
    } else {
      const size_t k = static_cast<size_t>(form);
      for (const RemitColumn& col : RemitTable())
        if (col.cells[k]) c.emplace_back(col.column, ValueOf(col.cells[k], e));
    }
  }
  return RewriteJournalRow(idNo, c);
}

// A remittance keeps the Id_No of the row it paid in CSHMJ. It is locked while that number is a
// real one and the row still exists; with 0, kNoSourceRow or a deleted source, the amount may
// change. Modes other than the two are not locked.
bool TaxAmountLocked(const std::string& mode, int64_t idNo) {
  if (mode == "Rub") return journal::IsTaxRemitted(idNo) == "Y";
  if (mode != "Jai") return false;
  const int64_t held = journal::FirstRowValue({{"Id_No", idNo}}, "CSHMJ");
  return held != 0 && held != kNoSourceRow && journal::RowsExist({{"Id_No", held}});
}

Money StoredTaxAmount(int64_t idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Amt FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {mdMain::CurVornYear, idNo});
  // A Null amount also reads as zero, so the result does not tell a missing row from an empty
  // amount.
  const Money a = rs.Eof() || rs["Amt"].IsNull() ? Money() : rs["Amt"].Cur();
  rs.Close();
  cn.Close();
  return a;
}

}  // namespace remit
