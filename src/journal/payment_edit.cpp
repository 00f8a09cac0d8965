/*
 * Rewrites a recorded payment and carries the change of its amount over to the cash row that paid
 * it. SavePaymentEdit reads the stored row, checks the new amount against what the cash group or
 * the bank can give, writes the columns built by PaymentEditColumns and only then adjusts the
 * paying row. The stored values are kept from the start to the end of the save, because the update
 * overwrites the old amount that the last step needs.
 */
#include "journal/payment_edit.h"

#include <algorithm>

#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/payment_cash.h"
#include "journal/payment_record.h"
#include "journal/rowactions_queries.h"
#include "journal/rowactions_rollback.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

using EV = EditValue;
// Short forms that keep the form table legible: T wraps a fixed text, and the others name a kind
// of value that ApplyCell works out for the payment at hand.
constexpr EditCell kStored{EV::Stored};
constexpr EditCell kCommon{};
constexpr EditCell T(const char* s) { return {EV::Text, s}; }
constexpr EditCell kZero{EV::Zero};
constexpr EditCell kMinus{EV::NegativeAmount};

// Removes each assignment of the column, not just the last, since an earlier one left in the list
// would still be written.
void Drop(ReceiptColumns& c, const std::string& column) {
  c.erase(std::remove_if(c.begin(), c.end(), [&](const auto& kv) { return kv.first == column; }), c.end());
}

bool ReadStoredPayment(int64_t idNo, StoredPayment& p) {
  bool found = false;
  ForEachRow({{"Id_No", idNo}}, [&](const db::Recordset& rs) {
    found = true;
    p.STEPCODE = TrimStoredText(rs["STEPCODE"].Text());
    p.Amt = rs["Amt"].Cur();
    p.HNDBal = rs["HNDBal"].Cur();
    // A Null becomes 0, which SavePaymentEdit takes to mean that no cash row paid this.
    p.CSHMJ = rs["CSHMJ"].IsNull() ? 0 : rs["CSHMJ"].Int();
    p.FID = rs["FID"].IsNull() ? std::string() : TrimStoredText(rs["FID"].Text());
    p.BB_Id = rs["BB_Id"].IsNull() ? std::string() : TrimStoredText(rs["BB_Id"].Text());
  });
  return found;
}

}  // namespace

// Built on the first call and shared from then on. The forms differ most in the money: a cash
// payment of 200 puts -200 into CSH, FLWCSH and HNDBal, while a cheque sets CSH to zero and leaves
// the other two as stored.
const std::vector<PaymentFormRow>& PaymentEditFormTable() {
  //                   column      cash                   cheque
  static const std::vector<PaymentFormRow> table = {
      {"CSHT", T("Y"), T("")},
      {"CSHB", T("Y"), T("Y")},
      {"CSHB_SD", T("R"), T("R")},
      {"RKN", T("CSHJ"), kStored},
      {"HUGX", {EV::TaxMark}, kStored},
      {"STEP", T("4"), T("4")},
      {"STEPCODE", T("CSHJ"), T("CHQJ")},
      {"STEPNOW", T("4"), T("4")},
      {"SPAP", kCommon, T("CHQ")},
      {"SIT", kCommon, T("-")},
      {"Status", kCommon, T("-")},
      {"CHQ", kZero, kStored},
      {"BNK", kZero, kZero},
      {"FZN", kZero, kZero},
      {"YMM", kZero, kZero},
      {"KNN", kZero, kZero},
      {"DBT", kZero, kZero},
      {"DPS", kZero, kZero},
      {"BSK", kZero, kZero},
      {"CSH", kMinus, kZero},
      {"FLWCSH", kMinus, kStored},
      {"HNDBal", kMinus, kStored},
      {"CHQ_No", kStored, {EV::ChequeNo}},
      {"Rem", kStored, {EV::PaymentChequeRemark}},
  };
  return table;
}

ReceiptColumns PaymentEditColumns(const PaymentEdit& e, const StoredPayment& stored) {
  ReceiptColumns c = DateAndTextColumns(e.d8601, e.month, e.dateText, e.voucher, e.itemText, CodeJOfVoucher(e.voucher));
  c.emplace_back("TrnOUT", e.moneyForm);
  c.emplace_back("TFNo", e.optionNo);
  c.emplace_back("SPAP", e.moneyForm);
  // A payment that uses up what is available gets "-", a smaller one "JAI": with 1,000 available,
  // 1,000 gives "-" and 400 gives "JAI".
  c.emplace_back("SIT", std::string(e.amount == e.srcCashAvail ? "-" : "JAI"));
  c.emplace_back("Status", "-");
  c.emplace_back("Amt", e.amount);
  // Rows of this group carry the amount a second time, so AMTJ has to follow Amt.
  if (e.mainGrp == "02") {
    c.emplace_back("AMTR", Money());
    c.emplace_back("AMTJ", e.amount);
  }
  const EditValues values{e.amount, e.chequeNo, e.taxMark};
  if (e.columnSet == "CSH" || e.columnSet == "CHQ")
    for (const PaymentFormRow& r : PaymentEditFormTable())
      ApplyCell(c, r.column, e.columnSet == "CSH" ? r.cash : r.cheque, values);
  // The account a cheque or transfer was drawn on follows its amount.
  if ((e.columnSet.empty() && e.moneyForm == "BTNF") || (e.columnSet == "CHQ" && !stored.BB_Id.empty())) {
    // These come after the form table so that they win over its zero for BNK: a cheque of 300 with
    // a stored account ends with -300 in both columns.
    c.emplace_back("BNK", -e.amount);
    c.emplace_back("FLWBNK", -e.amount);
  }
  // The deletion cascade tells a remittance from a payment by these two.
  if (IsRemittance(stored)) {
    // With both assignments gone the row keeps its stored "SND", by which IsRemittance also knows
    // it at the next edit.
    Drop(c, "STEPCODE");
    Drop(c, "RKN");
  }
  return c;
}

std::optional<Money> WithheldTaxOfPayment(int64_t paymentIdNo) {
  std::optional<Money> tax;
  ForEachRow({{"WRKCode", "TAXR"}, {"HUGX", "Y"}, Continues(paymentIdNo)}, [&](const db::Recordset& rs) {
    // Should several tax rows match, the first one read gives the amount.
    if (!tax) tax = rs["Amt"].Cur();
  });
  return tax;
}

// A cash payment is stored with a negative HNDBal, so subtracting it gives the amount back: 700
// left in the group and a stored -300 allow up to 1,000.
Money PayableUpTo(Money groupCashLeft, const StoredPayment& stored) { return groupCashLeft - stored.HNDBal; }

Money BankPayableUpTo(const StoredPayment& stored) {
  // All three limits hold at once, so the smallest decides: 900, 500 and 650 with a stored amount
  // of 200 allow up to 700.
  const Money least = std::min({GetBookBankBalance(stored.BB_Id), FundBankMoney(stored.FID),
                                FundBankMoneyIn(stored.FID, stored.BB_Id)});
  return least + stored.Amt;
}

PaymentEditOutcome SavePaymentEdit(const PaymentEdit& in) {
  // Opened before the stored row and the balances are read, so that the checks and the writes fall
  // within one scope.
  db::WriteScope scope;
  PaymentEditOutcome out;
  StoredPayment stored;
  if (!ReadStoredPayment(in.idNo, stored)) {
    out.result = PaymentEditResult::RowGone;
    return out;
  }
  PaymentEdit e = in;
  // A remittance took no cash from its row, and a payment without CSHMJ has no row to charge; both
  // skip the cash check and the adjustment at the end.
  const bool takesCash = e.columnSet == "CSH" && stored.CSHMJ != 0 && !IsRemittance(stored);
  if (takesCash) {
    const int64_t wg = FirstRowValue({{"Id_No", stored.CSHMJ}}, "WG");
    out.payable = PayableUpTo(SumFundCashByWG(wg), stored);
    if (e.amount > out.payable) {
      out.result = PaymentEditResult::NotEnoughCash;
      return out;
    }
    // The figure just read replaces the one the editor brought, so that the choice between "-" and
    // "JAI" rests on the present cash.
    e.srcCashAvail = out.payable;
  }
  // A payment drawn on an account may grow only by what the account still holds.
  const bool fromAccount = e.columnSet != "CSH" && !stored.BB_Id.empty();
  if (fromAccount && e.amount > stored.Amt) {
    out.payable = BankPayableUpTo(stored);
    if (e.amount > out.payable) {
      out.result = PaymentEditResult::NotEnoughBank;
      return out;
    }
  }

  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenKeyset, db::adLockOptimistic,
          {mdMain::CurVornYear, e.idNo});
  for (auto& [col, v] : PaymentEditColumns(e, stored)) rs.Set(col, v);
  rs.Update();
  rs.Close();
  cn.Close();

  if (takesCash) {
    // Only the difference moves: going from 300 to 450 takes 150 more from the paying row, going
    // from 300 to 200 returns 100, handed over as a positive figure.
    const Money change = e.amount - stored.Amt;
    if (change > Money()) AddToSourceJCsh(stored.CSHMJ, change);
    else if (change < Money()) ReturnCashTaken(stored.CSHMJ, -change);
    // Runs even when the amount is unchanged, and last, when the payment and the cash taken both
    // stand at their new values.
    SettleCashRowWithoutGroupCash(stored.CSHMJ);
  }
  return out;
}

}  // namespace journal
