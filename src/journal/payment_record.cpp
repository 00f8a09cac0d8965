/*
 * Checks a payment entry and writes it to the journal as one row, or as two when tax is withheld
 * from a cash payment: the second row takes in the tax. CheckPayment has to come first, because
 * the writers parse the same texts again and take an unreadable amount as zero. RecordPayment then
 * tests the chosen cash row once more, writes the rows and charges that cash row last. Cash and
 * bank payments share most columns and part ways in their state, their signed amounts and their
 * links.
 */
#include "journal/payment_record.h"

#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "journal/payment_cash.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/row_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

// LinkID, WG, CBQID, CSHMJ of the payment. Only a cash payment from a row chosen in
// this entry continues that row; any other payment starts a chain of its own, so no
// unrelated row is ever charged back when it is deleted.
struct PaymentLinks {
  int64_t LinkID, WG, CBQID, CSHMJ;
};
PaymentLinks LinksOf(const PaymentEntry& e, int64_t idNo) {
  if (e.PayBy == "CSH" && e.Source) return {e.Source->LinkID, e.Source->WG, e.Source->CBQID, e.Source->IdNo};
  // A payment with id 57 and no chosen row gets 57 as both LinkID and WG. Its CSHMJ of 0 tells
  // SavePaymentEdit that there is no paying row to adjust.
  return {idNo, idNo, kNoSourceRow, 0};
}

}  // namespace

// Both blank and unreadable text can end without an amount, so CheckPayment looks at the text
// itself to tell nothing typed from something mistyped.
std::optional<Money> AmountOfText(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  return Money::Parse(t);
}

// The tax is one hundredth of the amount, worked out in whole ten-thousandths so that no
// floating-point error enters.
Money WithheldTaxOf(Money amount) {
  // Rounded to the currency's four decimals, halves to even.
  const int64_t raw = amount.Raw();
  int64_t q = raw / 100, r = raw % 100;
  // Integer division cuts toward zero, which leaves a negative remainder for a negative amount.
  // Moving it into 0 to 99 lets one rounding rule serve both signs: raw -150 becomes q -2 with r
  // 50.
  if (r < 0) {
    r += 100;
    --q;
  }
  // At exactly half, only an odd q moves up: raw 250 gives q 2 and stays 2, raw 350 gives q 3 and
  // becomes 4.
  if (r > 50 || (r == 50 && (q & 1))) ++q;
  return Money::FromRaw(q);
}

std::string CodeJOfVoucher(const std::string& voucher) {
  // Cut by characters, not bytes, as each of these Thai letters takes three bytes in UTF-8.
  const std::string two = Utf8Left(Trim(voucher), 2);
  if (two == "บค") return "BK";
  if (two == "บจ" || two == "บส") return "BJ";
  return "";
}

// Relies on a front part of fixed length in the combo text, so a change of that layout must be
// made here too.
std::string PlanNameOf(const std::string& comboText) { return Trim(Utf8Mid(comboText, 7)); }

// Any text that is not blank counts, even if it is no number; that way CheckPayment can answer
// BadTax instead of dropping the tax unnoticed.
bool HasWithheldTax(const PaymentEntry& e) { return e.PayBy == "CSH" && e.WithTax && !Trim(e.TaxText).empty(); }

bool PaidFromBank(const PaymentEntry& e) { return e.PayBy == "CHQ" || e.PayBy == "BNKTF"; }

PaymentCheck CheckPayment(const PaymentEntry& e, const MoneyAvailable& available) {
  const std::optional<Money> amount = AmountOfText(e.AmountText);
  // This test and the next give a precise reason for an amount that was typed. Without a TFNo both
  // are passed over and the entry counts as Incomplete.
  if (AmountPastLimits(Trim(e.AmountText)) && !e.TFNo.empty()) return PaymentCheck::AmountOutOfLimits;
  if (!amount && !Trim(e.AmountText).empty() && !e.TFNo.empty()) return PaymentCheck::BadAmount;
  // Past this line the amount is present and above zero, which the dereferences below depend on.
  if (!amount || *amount <= Money() || e.TFNo.empty()) return PaymentCheck::Incomplete;
  if (e.PayBy != "CSH" && e.PayBy != "CHQ" && e.PayBy != "BNKTF") return PaymentCheck::Incomplete;
  if (e.PayBy == "BNKTF" && Trim(e.BB_Id).empty()) return PaymentCheck::Incomplete;
  if (!AmountWithinLimits(Trim(e.AmountText))) return PaymentCheck::AmountOutOfLimits;
  // A tax text that does not parse is let through here and answered with BadTax further down.
  if (HasWithheldTax(e) && AmountOfText(e.TaxText) && !AmountWithinLimits(Trim(e.TaxText)))
    return PaymentCheck::AmountOutOfLimits;
  if (Trim(e.ItemCode6()).empty()) return PaymentCheck::NoItem;
  if (e.PayBy == "CHQ" && Trim(e.BB_Id).empty()) return PaymentCheck::NoChequeAccount;
  // The date field is filled only by the calendar and emptied after every entry.
  if (Trim(e.DateText).empty() || e.D8601 <= 0) return PaymentCheck::NoDate;
  if (!InFiscalYear(mdMain::CurVornYear, e.D8601)) return PaymentCheck::DateOutsideYear;
  if (HasWithheldTax(e)) {
    const std::optional<Money> tax = AmountOfText(e.TaxText);
    // The tax may equal the whole amount but not exceed it.
    if (!tax || *tax <= Money() || *tax > *amount) return PaymentCheck::BadTax;
  }
  // An amount equal to what is available passes, so cash can be paid out to the last. The lot is
  // tested only when a row was chosen.
  if (e.PayBy == "CSH") {
    if (*amount > available.cashOnHand) return PaymentCheck::NotEnoughCash;
    if (*amount > available.fundCash) return PaymentCheck::NotEnoughFundCash;
    if (e.Source && *amount > e.Source->CashLeft) return PaymentCheck::NotEnoughLotCash;
  }
  // Money leaves the bank only where it lies: in the account, and of this kind there.
  if (PaidFromBank(e)) {
    if (*amount > available.account) return PaymentCheck::NotEnoughInAccount;
    if (*amount > available.fundBank) return PaymentCheck::NotEnoughFundBank;
    if (*amount > available.fundBankInAccount) return PaymentCheck::NotEnoughFundBankInAccount;
  }
  return PaymentCheck::Ok;
}

MoneyAvailable BankMoneyOf(const PaymentEntry& e) {
  MoneyAvailable m;
  const std::string account = Trim(e.BB_Id);
  // Without an account the figures keep their defaults. The cash figures are not filled here in
  // either case, so a caller has to supply them for a cash payment.
  if (account.empty()) return m;
  m.account = GetBookBankBalance(account);
  m.fundBank = FundBankMoney(e.ItemCode6());
  m.fundBankInAccount = FundBankMoneyIn(e.ItemCode6(), account);
  return m;
}

void WritePaymentRow(const PaymentEntry& e, int64_t idNo) {
  const Money amount = AmountOfText(e.AmountText).value_or(Money());
  const std::string item = e.ItemCode6();
  const std::string sbcatr = LookupFdbSbcatr(item);
  const PaymentLinks links = LinksOf(e, idNo);
  const int64_t odr = NextDayOrder(mdMain::CurVornYear, e.D8601);

  JournalColumns c = KeyColumns({idNo, {links.LinkID, links.WG, links.CBQID}, odr});
  AppendColumns(c, DayColumns({e.D8601, e.Month, Trim(e.DateText)}));
  AppendColumns(c, ItemColumns(e.MainGrp, e.SubGrp, e.ItemCode, item));
  c.emplace_back("CATR", e.CATR);
  c.emplace_back("SBCATR", sbcatr);
  c.emplace_back("RKN", e.PayBy == "CSH" ? std::string("CSHJ") : LookupFdbRkn(item));
  c.emplace_back("FTran", "J");
  c.emplace_back("TrnType", "2");
  c.emplace_back("JBLev", "J");
  c.emplace_back("Ref", Trim(e.Voucher));
  // A voucher with another prefix leaves CodeJ out of the row altogether, rather than writing it
  // empty.
  if (const std::string codeJ = CodeJOfVoucher(e.Voucher); !codeJ.empty()) c.emplace_back("CodeJ", codeJ);
  c.emplace_back("Item", Trim(e.Text));
  c.emplace_back("CSHMJ", links.CSHMJ);
  // This keeps PayBy as entered, so a transfer is "BNKTF" in its slot and in TrnOUT but "BTNF" in
  // its state; the latter is the form PaymentEditColumns tests for.
  const std::string spap4 = e.PayBy;
  if (e.PayBy == "CSH") {
    // With 1,000 left in the chosen row, paying 1,000 gives "-" and paying 400 gives "JAI".
    // Without a chosen row there is nothing to use up, and the state is "JAI".
    const bool usesAllLeft = e.Source && amount == e.Source->CashLeft;
    AppendColumns(c, StageColumns(4, "CSHJ"));
    AppendColumns(c, StateColumns({"CSH", usesAllLeft ? "-" : "JAI", "-", std::nullopt}));
  } else if (e.PayBy == "CHQ") {
    AppendColumns(c, StageColumns(4, "CHQJ"));
    AppendColumns(c, StateColumns({"CHQ", "-", "-", std::nullopt}));
  } else {
    AppendColumns(c, StageColumns(4, "TNFJ"));
    AppendColumns(c, StateColumns({"BTNF", "-", "-", std::nullopt}));
  }
  AppendColumns(c, SlotColumns(4, {spap4, "-", "-", std::nullopt}));
  c.emplace_back("TrnIN", "");
  c.emplace_back("TrnOUT", spap4);
  c.emplace_back("TFNo", e.TFNo);
  c.emplace_back("Amt", amount);
  // PaymentEditColumns rewrites this pair under the same condition, so the two places must stay in
  // step.
  if (e.MainGrp == "02") {
    c.emplace_back("AMTR", Money());
    c.emplace_back("AMTJ", amount);
  }
  // The plan, project and activity paid for: each name as chosen and its code.
  AppendColumns(c, {{"PLN", PlanNameOf(e.PlanText)},
                    {"PRJ", PlanNameOf(e.ProjText)},
                    {"ACT", PlanNameOf(e.ActText)},
                    {"PLNCode", Trim(e.PlanCode)},
                    {"PRJCode", Trim(e.ProjCode)},
                    {"ACTCode", Trim(e.ActCode)}});

  static const std::pair<const char*, const char*> kWorkCodes[] = {
      {"SSDY", "SSDJ"}, {"INCM", "INCMJ"}, {"BOY", "BUMJ"}, {"TAX", "TAXJ"}, {"PUB", "PUBJ"}};
  // At most one entry matches, and a CATR outside the table gets no WRKCode. For bank payments
  // WRKGrp is assigned again below, with the same value.
  for (const auto& [catr, code] : kWorkCodes) {
    if (e.CATR != catr) continue;
    c.emplace_back("WRKCode", code);
    c.emplace_back("WRKGrp", sbcatr);
    if (e.CATR == "PUB") {
      c.emplace_back("PUB", "Y");
      c.emplace_back("DUEW", "PUBJ");
    }
  }

  for (const char* zero : {"FZN", "YMM", "KNN", "DBT", "DPS", "BSK"}) c.emplace_back(zero, Money());
  c.emplace_back("CSHB", "Y");
  c.emplace_back("CSHB_SD", "R");
  if (e.PayBy == "CSH") {
    // Cash paid out is negative, so plain sums over CSH give what remains: 1,000 received and -300
    // paid leave 700. PayableUpTo likewise counts on the negative HNDBal.
    c.emplace_back("CSH", -amount);
    c.emplace_back("CHQ", Money());
    c.emplace_back("BNK", Money());
    c.emplace_back("FLWCSH", -amount);
    c.emplace_back("HNDBal", -amount);
    for (const char* zero : {"RCsh", "RcshBG", "RCshPUB", "RCshNB", "JcshBG", "JCshPUB"}) c.emplace_back(zero, Money());
    c.emplace_back("JCshDet", Trim(e.Text));
    c.emplace_back("JCshNB", amount);
    c.emplace_back("CSHT", "Y");
    if (HasWithheldTax(e)) {
      c.emplace_back("HUGX", "Y");
      c.emplace_back("SUBTRN", "HUGX");
    }
  } else if (e.PayBy == "CHQ") {
    // The cheque is drawn on the account: the money leaves it as by a transfer.
    c.emplace_back("CSH", Money());
    c.emplace_back("CHQ", Money());
    c.emplace_back("BNK", -amount);
    c.emplace_back("FLWBNK", -amount);
    c.emplace_back("CSHT", "");
    c.emplace_back("WRKGrp", sbcatr);
    const std::string no = Trim(e.ChequeNo);
    c.emplace_back("CHQ_No", no);
    c.emplace_back("Rem", no.empty() ? std::string("เช็ค") : "เช็คเลขที่  " + no);
    c.emplace_back("BB_Id", Trim(e.BB_Id));
    c.emplace_back("BB_Nm", Trim(e.BB_Nm));
  } else {
    c.emplace_back("CSH", Money());
    c.emplace_back("CHQ", Money());
    c.emplace_back("BNK", -amount);
    c.emplace_back("FLWBNK", -amount);
    c.emplace_back("BT", "Y");
    c.emplace_back("WRKGrp", sbcatr);
    c.emplace_back("BNK_Trnf2", Trim(e.TransferText));
    // The account paid from, so that its balance falls.
    c.emplace_back("BB_Id", Trim(e.BB_Id));
    c.emplace_back("BB_Nm", Trim(e.BB_Nm));
  }
  AddJournalRow(c);
}

// Enters the withheld tax as cash received, since it stays in hand when the payment is made.
void WriteWithheldTaxRow(int64_t idNo, int64_t paymentIdNo, const PaymentEntry& e) {
  const Money tax = AmountOfText(e.TaxText).value_or(Money());
  const PaymentLinks links = LinksOf(e, paymentIdNo);

  // The tax row joins the payment's chain and money group: those of the chosen cash row, or the
  // payment's own id when there is none. CBQID and CSHMJ both point to the payment itself.
  JournalColumns c = KeyColumns({idNo, {links.LinkID, links.WG, paymentIdNo}, 0});
  AppendColumns(c, DayColumns({e.D8601, e.Month, Trim(e.DateText)}));
  c.emplace_back("CSHMJ", paymentIdNo);
  c.emplace_back("TXT", "Y");
  c.emplace_back("HUGX", "Y");
  c.emplace_back("SUBTRN", "HUGX");
  c.emplace_back("CSHT", "");
  c.emplace_back("CSHB", "Y");
  c.emplace_back("CSHB_SD", "L");  // money received: the receipt side of the cash book
  c.emplace_back("FTran", "R");
  c.emplace_back("TrnType", "1");
  c.emplace_back("CATR", "TAX");
  c.emplace_back("SBCATR", "");
  c.emplace_back("WRKGrp", "TAX");
  // WithheldTaxOfPayment finds the row by this code together with HUGX "Y", so both must be kept
  // as they are.
  c.emplace_back("WRKCode", "TAXR");
  c.emplace_back("JBLev", "R");
  c.emplace_back("RKN", "TAX");
  c.emplace_back("SBRKN", "-");
  const RowState waiting{"CSH", "HND", "ROR", "รอนำส่งสรรพากร"};
  AppendColumns(c, StageColumns(1, "TAXR"));
  AppendColumns(c, StateColumns(waiting));
  AppendColumns(c, SlotColumns(1, waiting));
  AppendColumns(c, ItemColumns("02", "07", "01"));
  c.emplace_back("Ref", "บก.28");
  c.emplace_back("Ref2", "");
  c.emplace_back("Item", "ภาษีหัก ณ ที่จ่าย ");
  c.emplace_back("TrnIN", "CSH");
  c.emplace_back("Amt", tax);
  // Positive where the payment's are negative: a payment of 1,000 with 10 withheld writes -1,000
  // and 10, which together lower CSH by 990.
  for (const char* col : {"CSH", "FLWCSH", "HNDBal", "RCsh", "RCshNB"}) c.emplace_back(col, tax);
  for (const char* zero : {"RcshBG", "RCshPUB", "JcshBG", "JCshPUB", "JCshNB"}) c.emplace_back(zero, Money());
  c.emplace_back("JCshDet", "");
  AddJournalRow(c);
}

int64_t RecordPayment(const PaymentEntry& e) {
  db::WriteScope scope;
  if (e.PayBy == "CSH" && e.Source) {
    // The cash left was read when the row was picked; read again under the write.
    const Money amount = AmountOfText(e.AmountText).value_or(Money());
    // Thrown before an id is taken or a row is written, when the group no longer holds enough for
    // the payment.
    if (amount > SumFundCashByWG(e.Source->WG)) throw RowChanged();
  }
  // The payment's id comes first, as the tax row has to refer to it.
  const int64_t idNo = NextJournalId();
  WritePaymentRow(e, idNo);
  if (HasWithheldTax(e)) WriteWithheldTaxRow(NextJournalId(), idNo, e);
  // Only cash leaves the chosen cash row.
  if (e.PayBy == "CSH" && e.Source) {
    // The full amount is charged, with no deduction for tax, because the tax comes back as a row
    // of its own.
    AddToSourceJCsh(e.Source->IdNo, AmountOfText(e.AmountText).value_or(Money()));
    // Follows the charge and both rows, so that the cash row is settled on the group's final
    // state.
    SettleCashRowWithoutGroupCash(e.Source->IdNo);
  }
  return idNo;
}

}  // namespace journal
