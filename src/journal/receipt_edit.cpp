/*
 * Builds the column values for rewriting an existing receipt row and saves them to VORN02. The
 * values form an ordered list: date and texts, common money values, the cells of the chosen form
 * and, when the form changed, what a new receipt of that form gets. Drops along the way take
 * columns out again where the stored value has to stay. SaveReceiptEdit reads the row first,
 * because the list needs parts of it, then assigns the entries in order, so the last one for a
 * column decides.
 */
#include "journal/receipt_edit.h"

#include <algorithm>
#include <cstring>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

using EV = EditValue;
constexpr EditCell kCommon{};
constexpr EditCell kStored{EV::Stored};
constexpr EditCell T(const char* s) { return {EV::Text, s}; }
constexpr EditCell kAmount{EV::Amount};

bool Is(const std::string& a, const char* b) { return a == b; }

// Every form other than the three named gets the interest cell, so unknown forms must be ruled out
// before the call; ReceiptEditColumns does that with IsEditableReceiptForm.
const EditCell& CellOf(const ReceiptFormRow& r, const std::string& form) {
  if (form == "CSH") return r.cash;
  if (form == "BNK") return r.bank;
  if (form == "CHQ") return r.cheque;
  return r.interest;
}

// Takes out every entry of the column, not just the latest: a column can be listed twice, as a
// common zero and then as an amount, and one left behind would still overwrite the stored value.
void Drop(ReceiptColumns& c, const std::string& column) {
  c.erase(std::remove_if(c.begin(), c.end(), [&](const auto& kv) { return kv.first == column; }), c.end());
}

}  // namespace

// The cells act on top of the common values ReceiptEditColumns has already listed. For a bank
// receipt of 500, CSH is Common and keeps its zero, while BNK gets a second entry of 500 that
// wins. An empty text is a real write that blanks the column; only Stored leaves the row's value
// alone.
const std::vector<ReceiptFormRow>& ReceiptEditFormTable() {
  //                   column       cash          bank          cheque                   interest
  static const std::vector<ReceiptFormRow> table = {
      {"CSHT", T("Y"), kCommon, kCommon, kCommon},
      {"CSHB", T("Y"), T("Y"), T("Y"), T("Y")},
      {"CSHB_SD", T("L"), T("L"), T("L"), T("L")},
      {"BT", kCommon, T("Y"), kCommon, T("Y")},
      {"QT", kCommon, kCommon, T("Y"), kCommon},
      {"CSH", kAmount, kCommon, kCommon, kCommon},
      {"FLWCSH", kAmount, kCommon, kCommon, kCommon},
      {"HNDBal", kAmount, kCommon, kCommon, kCommon},
      {"BNK", kCommon, kAmount, kCommon, kAmount},
      {"FLWBNK", kCommon, kAmount, kCommon, kAmount},
      {"CHQ", kCommon, kCommon, kAmount, kCommon},
      {"AMTR", kCommon, kCommon, kCommon, kAmount},
      {"TFNo", kCommon, kCommon, kCommon, T("4")},
      {"SPAP", T("CSH"), T("BNK"), T("CHQ"), kStored},
      {"SIT", kStored, T(""), T("CHQ"), kStored},
      {"STEPCODE", T("REV"), T("SAV"), T("RCHQ"), kStored},
      {"JBLev", kStored, T("S"), T("R"), kStored},
      {"CHQ_No", kStored, kStored, {EV::ChequeNo}, kStored},
      {"Rem", kStored, T(""), {EV::ChequeRemark}, kStored},
      {"Rem1", kStored, kStored, {EV::ChequeRemark}, kStored},
  };
  return table;
}

// Appends without replacing, so cells must be applied after the common values, and Stored can only
// take out what is listed by then.
void ApplyCell(ReceiptColumns& c, const char* column, const EditCell& cell, const EditValues& v) {
  const std::string no = v.chequeNo;
  switch (cell.value) {
    case EV::Common: break;
    case EV::Stored: Drop(c, column); break;
    case EV::Text: c.emplace_back(column, std::string(cell.text)); break;
    case EV::Amount: c.emplace_back(column, v.amount); break;
    case EV::Zero: c.emplace_back(column, Money()); break;
    case EV::NegativeAmount: c.emplace_back(column, -v.amount); break;
    case EV::TaxMark: c.emplace_back(column, std::string(v.taxMark ? "Y" : "")); break;
    case EV::ChequeNo: c.emplace_back(column, no); break;
    case EV::ChequeRemark: c.emplace_back(column, no.empty() ? std::string("เช็ค") : "เช็ค No. " + no); break;
    case EV::PaymentChequeRemark: c.emplace_back(column, no.empty() ? std::string("เช็ค") : "เช็คเลขที่  " + no); break;
  }
}

bool IsEditableReceiptForm(const std::string& form) {
  return Is(form, "CSH") || Is(form, "BNK") || Is(form, "CHQ") || Is(form, "INT");
}

bool IsDepositRow(const std::string& ftran) { return ftran == "S"; }

ReceiptColumns ReceiptEditColumns(const ReceiptEdit& e, const StoredReceipt& stored) {
  ReceiptColumns c = DateAndTextColumns(e.d8601, e.month, e.dateText, e.ref, e.itemText, VoucherBookOf(e.ref));
  // A row of a form the editor knows no money columns for keeps its money.
  if (!IsEditableReceiptForm(e.moneyForm)) return c;

  const bool group02 = e.mainGrp == "02";
  // Clears the flags and amounts of all forms first, so a column the chosen form does not fill
  // keeps no old money.
  for (auto& kv : ReceiptColumns{{"Amt", e.amount},
                                 {"TrnIN", e.moneyForm},
                                 {"TrnOUT", ""},
                                 {"TFNo", e.optionNo},
                                 {"CSHT", ""},
                                 {"CSHB", ""},
                                 {"CSHB_SD", ""},
                                 {"BT", ""},
                                 {"QT", ""},
                                 {"CSH", Money()},
                                 {"FLWCSH", Money()},
                                 {"HNDBal", Money()},
                                 {"BNK", Money()},
                                 {"FLWBNK", Money()},
                                 {"CHQ", Money()},
                                 {"AMTR", group02 ? e.amount : Money()}})
    c.push_back(std::move(kv));
  if (group02) c.emplace_back("AMTJ", Money());

  const EditValues values{e.amount, e.chequeNo, false};
  for (const ReceiptFormRow& r : ReceiptEditFormTable()) ApplyCell(c, r.column, CellOf(r, e.moneyForm), values);

  const bool formChanged = e.moneyForm != e.loadedForm;
  if (formChanged) {
    // The whole money state of a new receipt of the chosen form.
    ReceiptEntry n;
    n.idNo = e.idNo;
    n.moneyForm = e.moneyForm;
    n.amount = e.amount;
    n.chequeNo = e.chequeNo;
    n.catr = stored.CATR;
    n.rkn = stored.RKN;
    n.mainGrp = e.mainGrp;
    n.subGrp = stored.SubGrp;
    n.itemCode = stored.ItemCode;
    n.bank = stored.BB_Nm;
    n.accountNo = stored.BB_Id;
    // With rewrite false no table cell is skipped. These entries follow the form cells and
    // override them: for cash, SIT was taken out by Stored and comes back here as "HND".
    for (auto& kv : MoneyFormColumns(n, false, stored.WorkGroup)) c.push_back(std::move(kv));
    // Cash already taken from the row stays counted.
    if (e.cashTaken)
      for (const char* col : {"JCsh", "JcshBG", "JCshPUB", "JCshNB", "JCshDet"}) Drop(c, col);
  } else if (e.moneyForm == "BNK") {
    // A bank receipt stays in the bank, with its account remark.
    Drop(c, "SIT");
    // Without these drops the form table's empty SIT and Rem would blank the row. After a change
    // of form the entries of the bank table overwrite the blanks instead.
    Drop(c, "Rem");
  }
  // Must follow the form change block, so that amounts added there go too.
  if (e.bankTransferred)
    for (const char* col : {"BNK", "FLWBNK", "AMTR"}) Drop(c, col);
  if (e.moneyMovedOn)
    // Its money went on: the state the later rows left on it stays (the deletion
    // of those rows steps it back from there).
    for (const char* col : {"SIT", "Status", "STEPCODE", "JBLev"}) Drop(c, col);
  return c;
}

// The scope is declared first and therefore ends after the recordset and connection are destroyed.
// RowGone and NotAReceipt bypass Update.
ReceiptEditResult SaveReceiptEdit(const ReceiptEdit& e) {
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenKeyset, db::adLockOptimistic,
          {mdMain::CurVornYear, e.idNo});
  ReceiptEditResult result = ReceiptEditResult::Saved;
  if (rs.Eof()) {
    result = ReceiptEditResult::RowGone;
  } else if (IsDepositRow(TrimStoredText(rs["FTran"].Text()))) {
    result = ReceiptEditResult::NotAReceipt;
  } else {
    StoredReceipt stored;
    stored.FTran = TrimStoredText(rs["FTran"].Text());
    stored.CATR = TrimStoredText(rs["CATR"].Text());
    stored.RKN = TrimStoredText(rs["RKN"].Text());
    stored.SubGrp = TrimStoredText(rs["SubGrp"].Text());
    stored.ItemCode = TrimStoredText(rs["ItemCode"].Text());
    stored.BB_Id = TrimStoredText(rs["BB_Id"].Text());
    stored.BB_Nm = TrimStoredText(rs["BB_Nm"].Text());
    stored.WorkGroup = LookupFdbSbcatr(TrimStoredText(rs["FID"].Text()));
    // The order counts: BNK is set to zero and then to the amount; reversed, the zero would be
    // stored.
    for (auto& [col, v] : ReceiptEditColumns(e, stored)) rs.Set(col, v);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return result;
}

}  // namespace journal
