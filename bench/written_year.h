#pragma once
// A busy fiscal year written through the program's own writers, as the screens
// record each kind of work: receipts in cash, cheque and bank, payments (with
// income tax withheld or not), tax and state-revenue remittances, cheque and cash
// deposits, withdrawals, transfers between accounts, interest, advances and their
// returns, guarantee money and the budget register's notices and requests.
// Further years are copies of the written one, a year earlier each, every day in
// them moved.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "advance/advance_return.h"
#include "advance/advance_rows.h"
#include "bank/cash_deposit.h"
#include "bank/cheque_deposit.h"
#include "bank/interest_row.h"
#include "bank/transfer_rows.h"
#include "bank/withdrawal.h"
#include "bench_file.h"
#include "budget/budget_rows.h"
#include "core/calendar_picker.h"
#include "core/database.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "guarantee/guarantee_steps.h"
#include "journal/payment_record.h"
#include "journal/receipt_save.h"
#include "openbal/yokma_write.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "remit/remit_rows.h"

namespace bench {

namespace written {

struct Day {
  int64_t d8601;
  std::string month, text;
};

// Day `index` (0 = 1 October) of fiscal year `fyear` (Buddhist era).
inline Day DayOf(int fyear, int index) {
  static const int daysIn[12] = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
  static const int monthNo[12] = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  int m = 0;
  while (m < 11 && index >= daysIn[m]) index -= daysIn[m++];
  index = std::min(index, daysIn[m] - 1);
  const int year = (monthNo[m] >= 10 ? fyear - 1 : fyear) - 543;
  const int64_t d = int64_t{year} * 10000 + monthNo[m] * 100 + index + 1;
  char mm[3];
  std::snprintf(mm, sizeof mm, "%02d", monthNo[m]);
  return {d, mm, core::TrnDateText(d)};
}

inline std::string Fid(const std::string& m, const std::string& s, const std::string& i) { return m + s + i; }

inline int64_t Receipt(const Day& day, const std::string& form, const std::string& fid, Money amount,
                       const std::string& ref, const std::string& chequeNo = "", const char* account = kAccounts[0]) {
  journal::ReceiptEntry e;
  e.fiscalYear = mdMain::CurVornYear;
  e.mode = "AddNew";
  e.idNo = NextJournalId();
  e.d8601 = day.d8601;
  e.month = day.month;
  e.tfNo = form == "CSH" ? "1" : form == "BNK" ? "2" : form == "CHQ" ? "3" : "4";
  e.moneyForm = form;
  e.dateText = day.text;
  e.ref = ref;
  e.itemText = "รับ" + LookupFundName(fid, "Name");
  e.chequeNo = chequeNo;
  e.amount = amount;
  e.catr = LookupFundName(fid, "CATR");
  e.sbcatr = LookupFundName(fid, "SBCATR");
  e.mainGrp = fid.substr(0, 2);
  e.subGrp = fid.substr(2, 2);
  e.itemCode = fid.substr(4, 2);
  e.bank = "ธนาคารออมสิน";
  e.accountNo = account;
  journal::WriteReceiptRow(e);
  return e.idNo;
}

inline journal::PaymentEntry Payment(const Day& day, const std::string& fid, int64_t source, Money left,
                                     const std::string& amount, const std::string& voucher) {
  journal::PaymentEntry e;
  e.D8601 = day.d8601;
  e.Month = day.month;
  e.DateText = day.text;
  e.Voucher = voucher;
  e.Text = "จ่ายค่าวัสดุ";
  e.AmountText = amount;
  e.PayBy = "CSH";
  e.TFNo = "1";
  e.MainGrp = fid.substr(0, 2);
  e.SubGrp = fid.substr(2, 2);
  e.ItemCode = fid.substr(4, 2);
  e.CATR = LookupFundName(fid, "CATR");
  e.Source = journal::PaymentSource{source, source, source, source, left, fid};
  return e;
}

// A held row as the remittance screens hand it over.
inline remit::HeldRow Held(int64_t id) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT LinkID, WG, MainGrp, SubGrp, ItemCode, FID, CATR, Amt FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn,
          std::vector<db::Value>{mdMain::CurVornYear, id});
  auto t = [&](const char* c) { return TrimStoredText(rs[c].Text()); };
  return {id,       rs["LinkID"].Int(), rs["WG"].Int(), t("MainGrp"), t("SubGrp"), t("ItemCode"),
          t("FID"), t("CATR"),          rs["Amt"].Cur()};
}

inline bank::DepositPlace Place(const Day& day, const std::string& fid, const char* account) {
  bank::DepositPlace p;
  p.MainGrp = fid.substr(0, 2);
  p.SubGrp = fid.substr(2, 2);
  p.ItemCode = fid.substr(4, 2);
  p.FID = fid;
  p.CATR = LookupFundName(fid, "CATR");
  p.BB_Id = account;
  p.Bank = "ธนาคารออมสิน";
  p.D8601 = day.d8601;
  p.Mnth = day.month;
  return p;
}

inline guarantee::StepEntry Guarantee(const Day& day, const std::string& code, Money amount, int64_t chain) {
  guarantee::StepEntry e;
  e.stepCode = code;
  e.moneyForm = "CSH";
  e.mediumNo = "1";
  e.d8601 = day.d8601;
  e.month = day.month;
  e.dateText = day.text;
  const auto kind = guarantee::KindOf(code);
  e.voucher = kind == guarantee::StepKind::Receipt ? "บร.3/1" : kind == guarantee::StepKind::Deposit ? "บฝ.1" : "บค.1";
  e.itemText = "เงินประกันสัญญา";
  e.secondDate = kind == guarantee::StepKind::Receipt ? "" : day.text;
  e.amount = amount;
  e.mainGrp = "02";
  e.subGrp = "08";
  e.itemCode = "01";
  e.linkId = e.wg = e.cbqid = chain;
  return e;
}

// A donation received into an account by bank transfer: the bank's money of a row
// the transfer screen lists.
inline int64_t Donation(const Day& day, const char* account, int n) {
  return Receipt(day, "BNK", "020308", Money::FromBaht(20000 + n % 40 * 500), "บร.5/" + std::to_string(n), "", account);
}

// Part of the bank money of row `source` moved to another account as a school
// income item, as the transfer screen does it: the row picked from the screen's
// list of transferable rows, the item handed over by its click, the text built
// from both, the amount checked against what the row can still move.
inline void Transfer(const Day& day, const std::vector<bank::TransferSource>& listed, int64_t source, int n) {
  const auto s = std::find_if(listed.begin(), listed.end(), [&](const auto& r) { return r.IdNo == source; });
  if (s == listed.end()) {
    std::fprintf(stderr, "row %lld is not listed for transfer\n", static_cast<long long>(source));
    std::exit(1);
  }
  const bank::TransferItem& item = bank::TransferItemAt(n % bank::kTransferItems);
  mdMain::HandOver(mdMain::ChosenItem{.CATR = "INCM",
                                      .SBCATR = "",
                                      .WRKCode = item.workCode,
                                      .RKN = item.rkn,
                                      .MainGrp = "02",
                                      .SubGrp = "03",
                                      .ItemCode = item.itemCode,
                                      .ItemText = item.screenText});
  bank::TransferEntry e;
  e.SourceIdNo = source;
  e.D8601 = day.d8601;
  e.Mnth = day.month;
  e.DateText = day.text;
  e.ItemText = "โอน " + bank::TransferFundShortName(s->Name) + " เข้าเป็น  " + mdMain::SelItemText;
  e.BB_Id = kAccounts[(n + 1) % 4];
  e.Bank = n % 2 ? "ธนาคารกรุงไทย" : "ธนาคารออมสิน";
  bank::TakeTargetItem(e);
  if (!bank::RecordTransfer(e, Money::FromBaht(5000 + n % 20 * 250))) {
    std::fprintf(stderr, "the transfer from row %lld was refused\n", static_cast<long long>(source));
    std::exit(1);
  }
}

// One turn of a school day's work: 99 journal rows in six turns.
inline void Turn(int t, const Day& day) {
  const int item = t % 22 + 1;
  const std::string sub = std::string(item < 10 ? "0" : "") + std::to_string(item);
  const std::string fund = Fid("02", "01", sub);
  const Money amt = Money::FromBaht(10000 + (t % 997) * 125);
  const std::string n = std::to_string(t + 1);

  // A subsidy received in cash and paid out of: once with tax withheld, once not;
  // the tax remitted in two turns of three, so that some waits.
  const int64_t lot = Receipt(day, "CSH", fund, amt, "บร.1/" + n);
  journal::PaymentEntry p = Payment(day, fund, lot, amt, "1,000", "บจ.1/" + n);
  p.TFNo = "2";
  p.WithTax = true;
  p.TaxText = "10";
  const int64_t paid = journal::RecordPayment(p);
  journal::RecordPayment(Payment(day, fund, lot, amt - Money::FromBaht(1000), "100", "บจ.2/" + n));
  if (t % 3)
    remit::WriteRemittance(remit::RemitMode::TaxSingle, {Held(paid + 1)},
                           {day.d8601, day.month, day.text, "บส.1/" + n, "นำส่งภาษีหัก ณ ที่จ่าย"});

  // State revenue received in cash, remitted every other turn.
  const int64_t pub = Receipt(day, "CSH", "030101", Money::FromBaht(500 + t % 300), "บร.2/" + n);
  if (t % 2)
    remit::WriteRemittance(remit::RemitMode::PubSingle, {Held(pub)},
                           {day.d8601, day.month, day.text, "บส.2/" + n, "นำส่งรายได้แผ่นดิน"});

  // A cheque received and deposited.
  const char* account = kAccounts[t % 4];
  const int64_t chq = Receipt(day, "CHQ", fund, amt, "บร.1/" + n + "ช", "445566");
  bank::ChequeDepositEntry cd;
  static_cast<bank::DepositPlace&>(cd) = Place(day, fund, account);
  cd.ChequeIdNo = cd.LinkID = cd.WG = chq;
  cd.DateText = day.text;
  cd.ItemText = "นำเช็คฝากธนาคาร";
  bank::RecordChequeDeposit(cd, amt);

  // School income received in cash, deposited, and part of it withdrawn again.
  const std::string income = "020301";
  const int64_t cash = Receipt(day, "CSH", income, amt, "บร.4/" + n);
  bank::CashDepositEntry dep;
  static_cast<bank::DepositPlace&>(dep) = Place(day, income, account);
  dep.SourceIdNo = dep.SourceLinkID = dep.SourceWG = cash;
  dep.ItemName = LookupFundName(income, "Name");
  const int64_t deposit = bank::RecordCashDeposit(dep, amt, day.text, std::string("บ/ช ") + account);
  bank::WithdrawalEntry w;
  w.D8601 = day.d8601;
  w.Mnth = day.month;
  w.DateText = day.text;
  w.Item = "ถอนเงินจากธนาคาร";
  w.Amount = Money::FromBaht(2000);
  w.BB_Id = account;
  w.Bank = "ธนาคารออมสิน";
  w.FID = income;
  w.MainGrp = "02";
  w.SubGrp = "03";
  w.ItemCode = "01";
  w.CATR = LookupFundName(income, "CATR");
  w.SourceIdNo = deposit;
  w.SourceLinkID = w.SourceWG = cash;
  bank::RecordWithdrawal(w);

  // Interest on the savings account.
  bank::InterestEntry in;
  in.D8601 = day.d8601;
  in.Month = day.month;
  in.DateText = day.text;
  in.ItemText = "ดอกเบี้ยเงินฝากธนาคาร";
  in.Amount = Money::FromBaht(3 + t % 50);
  in.Bank = "ธนาคารออมสิน";
  in.BB_Id = kAccounts[0];
  bank::SaveInterestRow(NextJournalId(), in);

  // An advance out of the subsidy lot, returned in cash.
  advance::AdvanceEntry a;
  a.D8601 = day.d8601;
  a.Month = day.month;
  a.DateText = day.text;
  a.Voucher = "บจ.3/" + n;
  a.Item = "ยืมเงินไปราชการ";
  a.Remark = "ครูสมชาย";
  a.Amount = Money::FromBaht(500);
  a.LotIdNo = a.LotLinkID = a.LotWG = lot;
  a.CATR = LookupFundName(fund, "CATR");
  a.MainGrp = "02";
  a.SubGrp = "01";
  a.ItemCode = sub;
  const int64_t adv = advance::SaveAdvance(a);
  advance::ReturnEntry r;
  r.AdvanceIdNo = adv;
  r.LinkID = r.WG = lot;
  r.CATR = a.CATR;
  r.SBCATR = LookupFundName(fund, "SBCATR");
  r.MainGrp = "02";
  r.SubGrp = "01";
  r.ItemCode = sub;
  r.ItemName = LookupFundName(fund, "Name");
  r.AdvanceAmount = a.Amount;
  r.AdvanceAmountText = a.Amount.PlainText();
  r.DayTaken = true;
  r.D8601 = r.AdvanceD8601 = day.d8601;
  r.Month = day.month;
  r.DateText = day.text;
  r.Voucher = "บค.2/" + n;
  r.CashText = a.Amount.PlainText();
  advance::RecordAdvanceReturn(r);

  // Guarantee money received and deposited with the area office; one in three
  // returned.
  const Money g = Money::FromBaht(5000);
  const int64_t rb = guarantee::RecordGuaranteeStep(Guarantee(day, "RB1", g, 0), 0, 0, 0);
  const int64_t fk = guarantee::RecordGuaranteeStep(Guarantee(day, "FK1", g, rb), rb, 0, 0);
  if (t % 3 == 0) {
    guarantee::StepEntry k = Guarantee(day, "KN1", g, rb);
    k.cbqid = fk;
    k.deposited = true;
    guarantee::RecordGuaranteeStep(k, 0, fk, rb);
  }
}

// The balances brought forward from the year before: cash of the subsidies, and
// school income in the bank accounts.
inline void BroughtForward(int fyear) {
  for (int i = 0; i < 20; ++i) {
    const bool cash = i % 2 == 0;
    const std::string fid = cash ? Fid("02", "01", i < 18 ? "0" + std::to_string(i / 2 + 1) : "10") : "020301";
    openbal::YokMaEntry e;
    e.fiscalYear = mdMain::CurVornYear;
    e.idNo = NextJournalId();
    e.d8601 = DayOf(fyear, 0).d8601;
    e.dateText = "1 ต.ค." + std::to_string((fyear - 1) % 100);
    e.itemText = "ยกมา " + LookupFundName(fid, "Name");
    e.amount = Money::FromBaht(20000 + i * 1000);
    e.form = cash ? "CSH" : "BNK";
    e.tfNo = cash ? "1" : "2";
    e.bankName = "ธนาคารออมสิน";
    e.bankId = kAccounts[i / 2 % 4];
    e.catr = LookupFundName(fid, "CATR");
    e.sbcatr = LookupFundName(fid, "SBCATR");
    e.mainGrp = fid.substr(0, 2);
    e.subGrp = fid.substr(2, 2);
    e.itemCode = fid.substr(4, 2);
    openbal::WriteYokMaRow(openbal::Writer::Add, e);
  }
}

inline int64_t RowsOfYear() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Count(*) AS n FROM VORN02 WHERE FYear = ?", cn, std::vector<db::Value>{mdMain::CurVornYear});
  return rs["n"].Int();
}

}  // namespace written

// kRowsPerYear journal rows of the working year (mdMain::CurVornYear), written
// after the balances brought forward, turn by turn over its days, each month in one write scope; with them, a
// hundred budget-register rows a month. Answers the journal rows written.
inline int64_t WriteYear() {
  using namespace written;
  const int fyear = std::stoi(mdMain::CurVornYear);
  constexpr int kTurns = kRowsPerYear * 6 / 99;
  constexpr int kTransferTurns = 24;
  int64_t rows = 0, donation = 0;
  int t = 0;
  std::string month;
  std::optional<db::WriteScope> scope;
  BroughtForward(fyear);
  for (; rows < kRowsPerYear; ++t) {
    const Day day = DayOf(fyear, t * 365 / kTurns);
    if (day.month != month) {
      scope.reset();
      scope.emplace();
      month = day.month;
      for (int i = 0; i < 100; ++i) {
        budget::BudgetEntry b;
        b.D8601 = day.d8601;
        b.Month = day.month;
        b.DateText = day.text;
        b.Item = "งบประมาณ " + std::to_string(i + 1);
        b.Amount = std::to_string(500 + i) + ".00";
        if (i % 2) {
          b.Claimant = budget::kOtherClaimant;
          b.SendDate = day.text;
          budget::SaveDisbursementRequest(mdMain::CurVornYear, NextBudgetId(), b);
        } else {
          b.Ref = "ศธ " + std::to_string(i + 1);
          b.RevType = "1";
          b.Claimant = budget::kAllocationClaimant;
          budget::SaveAllocation(mdMain::CurVornYear, NextBudgetId(), b);
        }
      }
    }
    Turn(t, day);
    // A donation received into an account, half a dozen times a month, and moved
    // on to another account days later.
    if (t % kTransferTurns == 0) donation = Donation(day, kAccounts[t / kTransferTurns % 4], t / kTransferTurns);
    else if (t % kTransferTurns == kTransferTurns / 2)
      Transfer(day, bank::ReadTransferSources(), donation, t / kTransferTurns);
    if (t % 64 == 63) rows = RowsOfYear();
  }
  scope.reset();
  return RowsOfYear();
}

namespace written {

// The columns of a copied row that hold a day: the day number, the texts of days
// ("5 ม.ค. 64", "1 ต.ค.63"), and texts that begin with a day number (an
// advance's reference is its day number and row number run together).
inline const char* const kDayTexts[] = {"TrnDate", "TrnDate2", "TrnDate3",   "KNNDate",
                                        "DUE",     "OPRTDate", "StatusDate", "SndDate"};
inline const char* const kDayNumberTexts[] = {"OPRT8601", "Ref2"};

// What column `c` of a row of year ?3 becomes in the year ?2 years earlier; ?4
// and ?5 are the first and last day of year ?3.
inline std::string Shifted(const std::string& c) {
  for (const char* t : kDayTexts)
    if (c == t)  // its two-digit year moved, the rest as it was
      return "CASE WHEN " + c + " GLOB '*[^0-9][0-9][0-9]' THEN substr(" + c + ", 1, length(" + c +
             ") - 2) || printf('%02d', (CAST(substr(" + c + ", -2) AS INTEGER) - ?2 + 100) % 100) ELSE " + c + " END";
  for (const char* t : kDayNumberTexts)
    if (c == t)
      return "CASE WHEN " + c + " GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]*' AND CAST(substr(" + c +
             ", 1, 8) AS INTEGER) BETWEEN ?4 AND ?5 THEN (CAST(substr(" + c + ", 1, 4) AS INTEGER) - ?2) || substr(" +
             c + ", 5) ELSE " + c + " END";
  if (c == "FYear") return "?1";
  if (c == "D8601") return "D8601 - ?2 * 10000";
  return c;
}

// Rows of year `year` whose day columns are not of that year: none, once the copy is right.
inline int64_t RowsOutsideYear(db::Connection& cn, const char* table, int year) {
  const int64_t first = int64_t{year - 544} * 10000 + 1001, last = int64_t{year - 543} * 10000 + 930;
  char yy[2][5];
  std::snprintf(yy[0], sizeof yy[0], "%02d", (year - 1) % 100);
  std::snprintf(yy[1], sizeof yy[1], "%02d", year % 100);
  std::string outside = "D8601 NOT BETWEEN ?2 AND ?3";
  db::Recordset cols;
  cols.Open(std::string("PRAGMA table_info(") + table + ")", cn);
  for (; !cols.Eof(); cols.MoveNext()) {
    const std::string c = cols["name"].Text();
    for (const char* t : kDayTexts)
      if (c == t)
        outside += " OR (" + c + " GLOB '*[^0-9][0-9][0-9]' AND substr(" + c + ", -2) NOT IN ('" + yy[0] + "', '" +
                   yy[1] + "'))";
    for (const char* t : kDayNumberTexts)
      if (c == t)
        outside += " OR (" + c + " GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]*' AND CAST(substr(" + c +
                   ", 1, 4) AS INTEGER) NOT BETWEEN ?2 / 10000 AND ?3 / 10000)";
  }
  db::Recordset rs;
  rs.Open(std::string("SELECT Count(*) AS n FROM ") + table + " WHERE FYear = ?1 AND (" + outside + ")", cn,
          std::vector<db::Value>{std::to_string(year), first, last});
  return rs["n"].Int();
}

}  // namespace written

// The rows of fiscal year `from` copied into year `to`, every day they hold moved
// by the years between, so that the copy is a year of its own.
inline void CopyYear(int from, int to) {
  db::Connection::ReleaseIdle();
  db::Connection cn;
  OpenWriteConnection(cn);
  const int64_t first = int64_t{from - 544} * 10000 + 1001, last = int64_t{from - 543} * 10000 + 930;
  for (const char* table : {"VORN02", "VORN01"}) {
    std::string names, values;
    {
      db::Recordset rs;
      rs.Open(std::string("PRAGMA table_info(") + table + ")", cn);
      for (; !rs.Eof(); rs.MoveNext()) {
        const std::string c = rs["name"].Text();
        names += (names.empty() ? "" : ", ") + c;
        values += (values.empty() ? "" : ", ") + written::Shifted(c);
      }
    }
    std::vector<db::Value> params{std::to_string(to), int64_t{from - to}, std::to_string(from)};
    if (values.find("?4") != std::string::npos) params.insert(params.end(), {first, last});
    cn.Execute(std::string("INSERT INTO ") + table + " (" + names + ") SELECT " + values + " FROM " + table +
                   " WHERE FYear = ?3",
               params);
    if (const int64_t bad = written::RowsOutsideYear(cn, table, to)) {
      std::fprintf(stderr, "%lld rows of %s copied into %d hold days of another year\n", static_cast<long long>(bad),
                   table, to);
      std::exit(1);
    }
  }
  cn.Close();
}

}  // namespace bench
