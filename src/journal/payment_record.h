#pragma once
// A payment as the journal records it: its checks, its journal row, the row of the
// income tax withheld from it, and the charge on the cash row that pays it.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/money.h"

namespace journal {

// The cash row chosen to pay from, with the cash it had left when chosen.
struct PaymentSource {
  int64_t IdNo = 0, LinkID = 0, WG = 0, CBQID = 0;
  Money CashLeft;
  std::string FID;  // the fund it belongs to
};

// Everything a payment entry holds when the record button is pressed.
struct PaymentEntry {
  int64_t D8601 = 0;
  std::string Month;  // "01".."12"
  std::string DateText, Voucher, Text;
  std::string AmountText, TaxText, ChequeNo, TransferText;
  std::string TFNo;   // "1" cash, "2" cash with tax withheld, "3" cheque, "4" transfer
  std::string PayBy;  // "CSH", "CHQ", "BNKTF"
  bool WithTax = false;
  std::string MainGrp, SubGrp, ItemCode, CATR;
  std::optional<PaymentSource> Source;      // only a row chosen during this entry
  std::string PlanText, ProjText, ActText;  // the combos' texts ("01   :   name")
  std::string PlanCode, ProjCode, ActCode;
  std::string BB_Id, BB_Nm;  // the account a cheque or transfer is paid from

  std::string ItemCode6() const { return MainGrp + SubGrp + ItemCode; }
};

// An amount text as typed ("1,234.50"); nullopt when it is empty or no amount.
std::optional<Money> AmountOfText(const std::string& text);
// One hundredth of the amount, to the currency's four decimals.
Money WithheldTaxOf(Money amount);
// "BK", "BJ" or "" by the first two characters of the trimmed voucher.
std::string CodeJOfVoucher(const std::string& voucher);
// The name part of a plan, project or activity entry: from its seventh character, trimmed.
std::string PlanNameOf(const std::string& comboText);

// A tax row goes with the payment: cash with tax withheld and a tax typed.
bool HasWithheldTax(const PaymentEntry& e);
// A cheque or a transfer: drawn on a bank account, never on cash.
bool PaidFromBank(const PaymentEntry& e);

enum class PaymentCheck {
  Ok,
  Incomplete,         // no amount above 0, no way of paying, or a transfer without its account
  BadAmount,          // an amount typed that is no number
  NoItem,             // no chart item chosen for this payment
  NoDate,             // no day picked in the calendar for this entry
  DateOutsideYear,    // a day outside the fiscal year (mdMain::CurVornYear)
  BadTax,             // tax not an amount above 0 and not above the payment
  NotEnoughCash,      // cash payment above the cash on hand of all funds
  NotEnoughFundCash,  // cash payment above the paying fund's cash in hand
  NotEnoughLotCash,   // cash payment above the cash left of the chosen lot
  NotEnoughInAccount,          // bank payment above the account's balance
  NotEnoughFundBank,           // bank payment above the kind's bank money
  NotEnoughFundBankInAccount,  // bank payment above the kind's money in that account
  NoChequeAccount,             // a cheque with no account chosen to draw it on
  AmountOutOfLimits,           // amount or tax beyond AmountWithinLimits
};
// What the payment may take, read when the record button is pressed.
struct MoneyAvailable {
  Money cashOnHand;         // all funds' cash in hand (CashOnHandTotal)
  Money fundCash;           // the paying fund's cash in hand on the payment's day
  Money account;            // a bank payment: the chosen account's balance
  Money fundBank;           // the kind's bank money
  Money fundBankInAccount;  // the kind's bank money in the chosen account
};
PaymentCheck CheckPayment(const PaymentEntry& e, const MoneyAvailable& available);
// The figures CheckPayment compares a bank payment with, read afresh.
MoneyAvailable BankMoneyOf(const PaymentEntry& e);

// The rows (mdMain::CurVornYear). WritePaymentRow and WriteWithheldTaxRow each add
// one row; RecordPayment numbers and writes the whole payment in one write scope
// (payment, tax row, charge on the source cash row) and returns the payment's Id_No;
// it throws RowChanged, writing nothing, when the source cash row no longer holds
// the amount.
void WritePaymentRow(const PaymentEntry& e, int64_t idNo);
void WriteWithheldTaxRow(int64_t idNo, int64_t paymentIdNo, const PaymentEntry& e);
int64_t RecordPayment(const PaymentEntry& e);

}  // namespace journal
