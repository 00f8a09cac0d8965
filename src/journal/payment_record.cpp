#include "journal/payment_record.h"

#include "core/database.h"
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
  if (e.PayBy == "CSH" && e.Source)
    return {e.Source->LinkID, e.Source->WG, e.Source->CBQID, e.Source->IdNo};
  return {idNo, idNo, kNoSourceRow, 0};
}

void AddNewRow(db::Connection& cn, db::Recordset& rs) {
  OpenWriteConnection(cn);
  rs.Open("SELECT * FROM VORN02 WHERE 1 = 0", cn, db::adOpenDynamic, db::adLockOptimistic);
  rs.AddNew();
}

void SetDate(db::Recordset& rs, const PaymentEntry& e) {
  rs.Set("D8601", e.D8601);
  rs.Set("Mnth", e.Month);
  rs.Set("iMnth", static_cast<int64_t>(FiscalMonthIndex(e.Month)));
  rs.Set("TrnDate", Trim(e.DateText));
}

}  // namespace

std::optional<Money> AmountOfText(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  return Money::Parse(t);
}

Money WithheldTaxOf(Money amount) {
  // Rounded to the currency's four decimals, halves to even.
  const int64_t raw = amount.Raw();
  int64_t q = raw / 100, r = raw % 100;
  if (r < 0) {
    r += 100;
    --q;
  }
  if (r > 50 || (r == 50 && (q & 1))) ++q;
  return Money::FromRaw(q);
}

std::string CodeJOfVoucher(const std::string& voucher) {
  const std::string two = Utf8Left(Trim(voucher), 2);
  if (two == "บค") return "BK";
  if (two == "บจ" || two == "บส") return "BJ";
  return "";
}

std::string PlanNameOf(const std::string& comboText) { return Trim(Utf8Mid(comboText, 7)); }

bool HasWithheldTax(const PaymentEntry& e) {
  return e.PayBy == "CSH" && e.WithTax && !Trim(e.TaxText).empty();
}

PaymentCheck CheckPayment(const PaymentEntry& e, Money cashOnHandTotal, Money fundCash) {
  const std::optional<Money> amount = AmountOfText(e.AmountText);
  if (!amount && !Trim(e.AmountText).empty() && !e.TFNo.empty()) return PaymentCheck::BadAmount;
  if (!amount || *amount <= Money() || e.TFNo.empty()) return PaymentCheck::Incomplete;
  if (e.PayBy != "CSH" && e.PayBy != "CHQ" && e.PayBy != "BNKTF") return PaymentCheck::Incomplete;
  if (e.PayBy == "BNKTF" && Trim(e.BB_Id).empty()) return PaymentCheck::Incomplete;
  if (!AmountWithinLimits(Trim(e.AmountText))) return PaymentCheck::AmountOutOfLimits;
  if (HasWithheldTax(e) && AmountOfText(e.TaxText) && !AmountWithinLimits(Trim(e.TaxText)))
    return PaymentCheck::AmountOutOfLimits;
  if (Trim(e.ItemCode6()).empty()) return PaymentCheck::NoItem;
  // The date field is filled only by the calendar and emptied after every entry.
  if (Trim(e.DateText).empty() || e.D8601 <= 0) return PaymentCheck::NoDate;
  if (!InFiscalYear(mdMain::CurVornYear, e.D8601)) return PaymentCheck::DateOutsideYear;
  if (HasWithheldTax(e)) {
    const std::optional<Money> tax = AmountOfText(e.TaxText);
    if (!tax || *tax <= Money() || *tax > *amount) return PaymentCheck::BadTax;
  }
  if (e.PayBy == "CSH") {
    if (*amount > cashOnHandTotal || *amount > fundCash) return PaymentCheck::NotEnoughCash;
    if (e.Source && *amount > e.Source->CashLeft) return PaymentCheck::NotEnoughCash;
  }
  return PaymentCheck::Ok;
}

void WritePaymentRow(const PaymentEntry& e, int64_t idNo) {
  const Money amount = AmountOfText(e.AmountText).value_or(Money());
  const std::string item = e.ItemCode6();
  const std::string sbcatr = LookupFdbSbcatr(item);
  const PaymentLinks links = LinksOf(e, idNo);
  const int64_t odr = NextDayOrder(mdMain::CurVornYear, e.D8601);

  db::Connection cn;
  db::Recordset rs;
  AddNewRow(cn, rs);
  rs.Set("FYear", mdMain::CurVornYear);
  rs.Set("Id_No", idNo);
  rs.Set("Odr", odr);
  rs.Set("YM", "N");
  SetDate(rs, e);
  rs.Set("MainGrp", e.MainGrp);
  rs.Set("SubGrp", e.SubGrp);
  rs.Set("ItemCode", e.ItemCode);
  rs.Set("FID", item);
  rs.Set("CATR", e.CATR);
  rs.Set("SBCATR", sbcatr);
  rs.Set("RKN", e.PayBy == "CSH" ? std::string("CSHJ") : LookupFdbRkn(item));
  rs.Set("FTran", "J");
  rs.Set("TrnType", "2");
  rs.Set("JBLev", "J");
  rs.Set("Ref", Trim(e.Voucher));
  if (const std::string codeJ = CodeJOfVoucher(e.Voucher); !codeJ.empty()) rs.Set("CodeJ", codeJ);
  rs.Set("Item", Trim(e.Text));
  rs.Set("LinkID", links.LinkID);
  rs.Set("WG", links.WG);
  rs.Set("CBQID", links.CBQID);
  rs.Set("CSHMJ", links.CSHMJ);
  rs.Set("STEP", "4");
  rs.Set("STEPNOW", "4");
  const std::string spap4 = e.PayBy;
  if (e.PayBy == "CSH") {
    rs.Set("STEPCODE", "CSHJ");
    rs.Set("SPAP", "CSH");
    const bool usesAllLeft = e.Source && amount == e.Source->CashLeft;
    rs.Set("SIT", usesAllLeft ? "-" : "JAI");
  } else if (e.PayBy == "CHQ") {
    rs.Set("STEPCODE", "CHQJ");
    rs.Set("SPAP", "CHQ");
    rs.Set("SIT", "-");
  } else {
    rs.Set("STEPCODE", "TNFJ");
    rs.Set("SPAP", "BTNF");
    rs.Set("SIT", "-");
  }
  rs.Set("Status", "-");
  rs.Set("SPAP4", spap4);
  rs.Set("SIT4", "-");
  rs.Set("Status4", "-");
  rs.Set("TrnIN", "");
  rs.Set("TrnOUT", spap4);
  rs.Set("TFNo", e.TFNo);
  rs.Set("Amt", amount);
  if (e.MainGrp == "02") {
    rs.Set("AMTR", Money());
    rs.Set("AMTJ", amount);
  }
  rs.Set("PLN", PlanNameOf(e.PlanText));
  rs.Set("PRJ", PlanNameOf(e.ProjText));
  rs.Set("ACT", PlanNameOf(e.ActText));
  rs.Set("PLNCode", Trim(e.PlanCode));
  rs.Set("PRJCode", Trim(e.ProjCode));
  rs.Set("ACTCode", Trim(e.ActCode));

  static const std::pair<const char*, const char*> kWorkCodes[] = {
      {"SSDY", "SSDJ"}, {"INCM", "INCMJ"}, {"BOY", "BUMJ"}, {"TAX", "TAXJ"}, {"PUB", "PUBJ"}};
  for (const auto& [catr, code] : kWorkCodes) {
    if (e.CATR != catr) continue;
    rs.Set("WRKCode", code);
    rs.Set("WRKGrp", sbcatr);
    if (e.CATR == "PUB") {
      rs.Set("PUB", "Y");
      rs.Set("DUEW", "PUBJ");
    }
  }

  for (const char* zero : {"FZN", "YMM", "KNN", "DBT", "DPS", "BSK"}) rs.Set(zero, Money());
  rs.Set("CSHB", "Y");
  rs.Set("CSHB_SD", "R");
  if (e.PayBy == "CSH") {
    rs.Set("CSH", -amount);
    rs.Set("CHQ", Money());
    rs.Set("BNK", Money());
    rs.Set("FLWCSH", -amount);
    rs.Set("HNDBal", -amount);
    for (const char* zero : {"RCsh", "RcshBG", "RCshPUB", "RCshNB", "JcshBG", "JCshPUB"})
      rs.Set(zero, Money());
    rs.Set("JCshDet", Trim(e.Text));
    rs.Set("JCshNB", amount);
    rs.Set("CSHT", "Y");
    if (HasWithheldTax(e)) {
      rs.Set("HUGX", "Y");
      rs.Set("SUBTRN", "HUGX");
    }
  } else if (e.PayBy == "CHQ") {
    rs.Set("CSH", Money());
    rs.Set("BNK", Money());
    rs.Set("CSHT", "");
    rs.Set("WRKGrp", sbcatr);
    const std::string no = Trim(e.ChequeNo);
    rs.Set("CHQ_No", no);
    rs.Set("Rem", no.empty() ? std::string("เช็ค") : "เช็คเลขที่  " + no);
  } else {
    rs.Set("CSH", Money());
    rs.Set("CHQ", Money());
    rs.Set("BNK", -amount);
    rs.Set("FLWBNK", -amount);
    rs.Set("BT", "Y");
    rs.Set("WRKGrp", sbcatr);
    rs.Set("BNK_Trnf2", Trim(e.TransferText));
    // The account paid from, so that its balance falls.
    rs.Set("BB_Id", Trim(e.BB_Id));
    rs.Set("BB_Nm", Trim(e.BB_Nm));
  }
  rs.Update();
  rs.Close();
  cn.Close();
}

void WriteWithheldTaxRow(int64_t idNo, int64_t paymentIdNo, const PaymentEntry& e) {
  const Money tax = AmountOfText(e.TaxText).value_or(Money());
  const PaymentLinks links = LinksOf(e, paymentIdNo);

  db::Connection cn;
  db::Recordset rs;
  AddNewRow(cn, rs);
  rs.Set("FYear", mdMain::CurVornYear);
  rs.Set("Id_No", idNo);
  rs.Set("Odr", int64_t{0});
  SetDate(rs, e);
  rs.Set("LinkID", links.LinkID);
  rs.Set("WG", links.WG);
  rs.Set("CBQID", paymentIdNo);
  rs.Set("CSHMJ", paymentIdNo);
  rs.Set("YM", "N");
  rs.Set("TXT", "Y");
  rs.Set("HUGX", "Y");
  rs.Set("SUBTRN", "HUGX");
  rs.Set("CSHT", "");
  rs.Set("CSHB", "Y");
  rs.Set("CSHB_SD", "L");  // money received: the receipt side of the cash book
  rs.Set("FTran", "R");
  rs.Set("TrnType", "1");
  rs.Set("CATR", "TAX");
  rs.Set("SBCATR", "");
  rs.Set("WRKGrp", "TAX");
  rs.Set("WRKCode", "TAXR");
  rs.Set("JBLev", "R");
  rs.Set("RKN", "TAX");
  rs.Set("SBRKN", "-");
  rs.Set("STEP", "1");
  rs.Set("STEPNOW", "1");
  rs.Set("STEPCODE", "TAXR");
  rs.Set("SPAP", "CSH");
  rs.Set("SPAP1", "CSH");
  rs.Set("SIT", "HND");
  rs.Set("SIT1", "HND");
  rs.Set("Status", "ROR");
  rs.Set("Status1", "ROR");
  rs.Set("Rem", "รอนำส่งสรรพากร");
  rs.Set("Rem1", "รอนำส่งสรรพากร");
  rs.Set("MainGrp", "02");
  rs.Set("SubGrp", "07");
  rs.Set("ItemCode", "01");
  rs.Set("FID", "020701");
  rs.Set("Ref", "บก.28");
  rs.Set("Ref2", "");
  rs.Set("Item", "ภาษีหัก ณ ที่จ่าย ");
  rs.Set("TrnIN", "CSH");
  rs.Set("Amt", tax);
  for (const char* col : {"CSH", "FLWCSH", "HNDBal", "RCsh", "RCshNB"}) rs.Set(col, tax);
  for (const char* zero : {"RcshBG", "RCshPUB", "JcshBG", "JCshPUB", "JCshNB"}) rs.Set(zero, Money());
  rs.Set("JCshDet", "");
  rs.Update();
  rs.Close();
  cn.Close();
}

int64_t RecordPayment(const PaymentEntry& e) {
  db::WriteScope scope;
  if (e.PayBy == "CSH" && e.Source) {
    // The cash left was read when the row was picked; read again under the write.
    const Money amount = AmountOfText(e.AmountText).value_or(Money());
    if (amount > SumFundCashByWG(e.Source->WG)) throw RowChanged();
  }
  const int64_t idNo = NextJournalId();
  WritePaymentRow(e, idNo);
  if (HasWithheldTax(e)) WriteWithheldTaxRow(NextJournalId(), idNo, e);
  // Only cash leaves the chosen cash row.
  if (e.PayBy == "CSH" && e.Source) {
    AddToSourceJCsh(e.Source->IdNo, AmountOfText(e.AmountText).value_or(Money()));
    SettleCashRowWithoutGroupCash(e.Source->IdNo);
  }
  return idNo;
}

}  // namespace journal
