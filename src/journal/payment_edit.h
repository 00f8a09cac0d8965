#pragma once
// Rewriting one payment row in place, with its paying cash row: the columns every
// rewrite writes, the columns of the cash and cheque forms, and the save that
// writes both rows together.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/receipt_edit.h"
#include "platform/db/money.h"

namespace journal {

// One column of the form table, with its cell for cash (also with tax withheld)
// and for cheque.
struct PaymentFormRow {
  const char* column;
  EditCell cash, cheque;
};
const std::vector<PaymentFormRow>& PaymentEditFormTable();

// What the payment editor holds when record is pressed. Texts are trimmed.
struct PaymentEdit {
  int64_t idNo = 0;
  int64_t d8601 = 0;
  std::string month;
  std::string dateText, voucher, itemText, chequeNo;
  Money amount;
  std::string moneyForm;  // "CSH", "CHQ" or the loaded SPAP
  std::string columnSet;  // "CSH", "CHQ" or empty
  std::string optionNo;   // TFNo
  bool taxMark = false;
  std::string mainGrp;
  Money srcCashAvail;  // the amount at which the payment settles its paying row
};

// The parts of the stored payment the rewrite needs.
struct StoredPayment {
  std::string STEPCODE;
  Money Amt, HNDBal;
  int64_t CSHMJ = 0;
  std::string FID, BB_Id;  // BB_Id: the account a cheque or transfer left
};
// A state-revenue remittance: it settled its held row by a step, not by cash taken.
inline bool IsRemittance(const StoredPayment& p) { return p.STEPCODE == "SND"; }

// The income tax withheld from the payment: the amount of its tax row; nullopt
// when it has none.
std::optional<Money> WithheldTaxOfPayment(int64_t paymentIdNo);

// Every column the rewrite assigns, in order (a later assignment wins).
ReceiptColumns PaymentEditColumns(const PaymentEdit& e, const StoredPayment& stored);

// The most a cash payment may become: its paying group's cash left with the
// payment's own amount given back.
Money PayableUpTo(Money groupCashLeft, const StoredPayment& stored);

// The most a payment from the bank may become: the least of the account's money,
// the kind's bank money and the kind's money in that account, with the payment's
// own amount given back.
Money BankPayableUpTo(const StoredPayment& stored);

enum class PaymentEditResult { Saved, RowGone, NotEnoughCash, NotEnoughBank };
struct PaymentEditOutcome {
  PaymentEditResult result = PaymentEditResult::Saved;
  Money payable;  // NotEnoughCash, NotEnoughBank: the most the payment may be
};
// Rewrites the payment and moves its paying row's cash taken by the change of the
// amount, in one write scope; nothing is written unless Saved.
PaymentEditOutcome SavePaymentEdit(const PaymentEdit& e);

}  // namespace journal
