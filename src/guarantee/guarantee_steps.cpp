/*
 * Writes the receipt, deposit and return of a guarantee as linked journal rows whose signed
 * amounts cancel out along the chain. StepTable supplies a new row's fixed columns and MoneyTable
 * its signs; StepColumns joins them, and RecordGuaranteeStep adds the row and then marks the
 * earlier ones. StepRefusal is meant to be asked before that, as the recording does not repeat its
 * checks. The editor reuses the same money table on a stored row, and a receipt's new amount is
 * carried through all rows with the same WG.
 */
#include "guarantee/guarantee_steps.h"

#include <algorithm>

#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/balances.h"
#include "journal/payment_cash.h"
#include "journal/receipt_save.h"
#include "journal/row_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/forms.h"

namespace guarantee {

namespace {

constexpr const char* kWaitDeposit = "รอนำฝาก";
constexpr const char* kLetter = "หนังสือค้ำประกัน";
constexpr const char* kPaidBackToCreditor = " และจ่ายคืนเจ้าหนี้";

// Where a step column's value comes from.
enum class V { Text, Code, Medium, NotWritten, BidSub, ReceiptRemark, CashY, Field0, Field1, Field4, Amount };
// NotWritten leaves the column out of the row, while Text with "" writes an empty text. The
// default is NotWritten.
struct Cell {
  V v = V::NotWritten;
  const char* text = "";
};
constexpr Cell T(const char* s) { return {V::Text, s}; }
constexpr Cell kCode{V::Code}, kMedium{V::Medium}, kNot{V::NotWritten}, kBid{V::BidSub}, kCashY{V::CashY};
constexpr Cell kF0{V::Field0}, kF1{V::Field1}, kF4{V::Field4}, kAmt{V::Amount};

// One journal column with its value for each of the three steps, so a column's whole life can be
// read across a line.
struct StepRow {
  const char* column;
  Cell receipt, deposit, ret;
};

//                column      receipt                  deposit        return
const std::vector<StepRow>& StepTable() {
  // StepColumns applies these entries with Put, so an entry replaces a value set earlier: CodeJ
  // "BK" of a return takes the place of the voucher's own book. A return gets Status "-", which
  // keeps it off the lists of waiting rows.
  static const std::vector<StepRow> t = {
      {"FTran", T("R"), T("J"), T("J")},
      {"TrnType", T("1"), T("2"), T("2")},
      {"JBLev", T("R"), T("F"), T("K")},
      {"SBCATR", kBid, kBid, kBid},
      {"WRKCode", kCode, kCode, kCode},
      {"RKN", kCode, kCode, kCode},
      {"SBRKN", kNot, T("FK1"), kCode},
      {"CSHB", T("Y"), T(""), T("Y")},
      {"CSHB_SD", T("L"), T(""), T("R")},
      {"STEP", T("1"), T("2"), T("3")},
      {"STEPNOW", T("1"), T("2"), T("3")},
      {"STEPCODE", T("REV"), T("FZN"), T("TKN")},
      {"SPAP", kMedium, kMedium, kMedium},
      {"Status", T("ROR"), T("ROR"), T("-")},
      {"Rem", {V::ReceiptRemark}, kNot, kNot},
      {"TrnIN", kMedium, T(""), T("")},
      {"TrnOUT", T(""), kMedium, kMedium},
      {"SPAP1", kMedium, kNot, kNot},
      {"SIT1", kMedium, kNot, kNot},
      {"Status1", T("ROR"), kNot, kNot},
      {"Rem1", T(kWaitDeposit), kNot, kNot},
      {"SPAP2", kNot, kMedium, kNot},
      {"SIT2", kNot, T("FZN"), kNot},
      {"Status2", kNot, T("ROR"), kNot},
      {"Rem2", kNot, T("ฝาก"), kNot},
      {"SPAP3", kNot, kNot, kMedium},
      {"SIT3", kNot, kNot, kMedium},
      {"Status3", kNot, kNot, T("ROR")},
      {"Rem3", kNot, kNot, T("คืน")},
      {"PKNBY", kMedium, kNot, kNot},
      {"CSHT", kCashY, kCashY, T("")},
      {"DUE", kNot, kF4, kNot},
      {"TrnDate2", kNot, kF0, kNot},
      {"Ref2", kNot, kF1, kNot},
      {"Amt2", kNot, kAmt, kNot},
      {"KNNDate", kNot, kNot, kF4},
      {"TrnDate3", kNot, kNot, kF4},
      {"Amt3", kNot, kNot, kAmt},
      {"CodeJ", kNot, kNot, T("BK")},
  };
  return t;
}

// What the follow-up screen writes apart from the transaction screen.
struct FollowUpRule {
  StepKind kind;  // StepKind::None: every step
  const char* column;
  bool cashToo;  // false: cash keeps the column (CSHT of a cash return)
};
// These columns are taken out after the row has been built. CSHT is the conditional one: a cheque
// return loses it, a cash return keeps the empty text from the table.
const std::vector<FollowUpRule>& FollowUpNotWritten() {
  static const std::vector<FollowUpRule> t = {
      {StepKind::None, "CodeJ", true},     {StepKind::Deposit, "CSHB", true}, {StepKind::Deposit, "CSHB_SD", true},
      {StepKind::Return, "CSHT", false},   {StepKind::Return, "SPAP3", true}, {StepKind::Return, "SIT3", true},
      {StepKind::Return, "Status3", true}, {StepKind::Return, "Rem3", true},
  };
  return t;
}

const Cell& CellOf(const StepRow& r, StepKind k) {
  // Anything but a receipt or deposit falls to the return's cell, so callers must have turned
  // StepKind::None away first.
  return k == StepKind::Receipt ? r.receipt : k == StepKind::Deposit ? r.deposit : r.ret;
}

void Drop(Columns& c, const std::string& column) {
  c.erase(std::remove_if(c.begin(), c.end(), [&](const auto& kv) { return kv.first == column; }), c.end());
}

// Removing the old entry first keeps a column from being listed twice; the new one goes to the
// end.
void Put(Columns& c, const std::string& column, db::Value v) {
  Drop(c, column);
  c.emplace_back(column, std::move(v));
}

// Sign 0 gives a zero amount, which is still written; a column to be left alone must not reach
// this function.
Money Signed(int sign, Money a) { return sign > 0 ? a : sign < 0 ? -a : Money(); }

std::string Text(const db::Recordset& rs, const char* col) { return TrimStoredText(rs[col].Text()); }

}  // namespace

StepKind KindOf(const std::string& c) {
  if (c == "RB1" || c == "RB2") return StepKind::Receipt;
  if (c == "FK1" || c == "FK2") return StepKind::Deposit;
  if (c == "KN1" || c == "KN2") return StepKind::Return;
  return StepKind::None;
}

// Looks only at the length and the last character, so it holds for RB2, FK2 and KN2 alike but does
// not prove that the code is a known step.
bool IsBid(const std::string& c) { return c.size() == 3 && c[2] == '2'; }

// The last character is carried over, so a chain stays within its kind: KN2 gives FK2 and FK1
// gives RB1. A receipt starts the chain and gives an empty text.
std::string EarlierCode(const std::string& c) {
  switch (KindOf(c)) {
    case StepKind::Deposit: return std::string("RB") + c[2];
    case StepKind::Return: return std::string("FK") + c[2];
    default: return "";
  }
}

// The signs of a chain add up to zero. For 1,500 in cash the receipt adds 1,500 to PAKN and CSH,
// the deposit takes it from both and adds it to FZN, and the return takes it from FZN. A change to
// one line needs its counterpart in the others.
const std::vector<MoneyLine>& MoneyTable() {
  using K = StepKind;
  // An absent sign means the column is not written at all, unlike 0, which writes a zero amount.
  const std::nullopt_t no = std::nullopt;
  //        kind        medium  dep  SIT    PAKN CSH  FLWCSH HNDBal CHQ FZN
  static const std::vector<MoneyLine> t = {
      {K::Receipt, "CSH", -1, "HND", +1, +1, +1, +1, 0, 0},
      {K::Receipt, "DOC", -1, "CHQ", +1, 0, no, no, +1, 0},
      {K::Deposit, "CSH", -1, "FZN", -1, -1, -1, -1, 0, +1},
      {K::Deposit, "DOC", -1, "FZN", -1, 0, no, no, -1, +1},
      {K::Return, "CSH", 1, "-", 0, 0, no, 0, 0, -1},
      {K::Return, "DOC", 1, "-", 0, 0, no, no, 0, -1},
      // Never deposited: the guarantee leaves what is held, so the chain nets to zero.
      {K::Return, "CSH", 0, "-", -1, -1, -1, -1, 0, 0},
      {K::Return, "DOC", 0, "-", -1, 0, no, no, -1, 0},
  };
  return t;
}

const MoneyLine* MoneyLineOf(StepKind kind, const std::string& form, bool deposited) {
  // Cheques and letters share the "DOC" lines. Any other form finds no line, and the callers then
  // write no money columns.
  const char* medium = form == "CSH" ? "CSH" : (form == "CHQ" || form == "GRT") ? "DOC" : nullptr;
  if (!medium) return nullptr;
  for (const MoneyLine& l : MoneyTable())
    if (l.kind == kind && std::string(l.medium) == medium && (l.deposited < 0 || l.deposited == (deposited ? 1 : 0)))
      return &l;
  return nullptr;
}

// A cheque deposit of 1,500 gives PAKN -1,500, CSH 0, CHQ -1,500 and FZN 1,500, with FLWCSH and
// HNDBal left out of the list.
Columns MoneyColumns(const MoneyLine& l, Money a) {
  Columns c = {{"PAKN", Signed(l.pakn, a)}, {"CSH", Signed(l.csh, a)}};
  if (l.flwcsh) c.emplace_back("FLWCSH", Signed(*l.flwcsh, a));
  if (l.hndbal) c.emplace_back("HNDBal", Signed(*l.hndbal, a));
  c.emplace_back("CHQ", Signed(l.chq, a));
  c.emplace_back("FZN", Signed(l.fzn, a));
  return c;
}

// Builds the row in layers, and the order matters: common columns first, then the step table, then
// the money, then what the follow-up screen leaves out. Later layers replace or remove what
// earlier ones set.
Columns StepColumns(const StepEntry& e, int64_t idNo, int64_t dayOrder, const std::string& workGroup) {
  const StepKind kind = KindOf(e.stepCode);
  const bool followUp = e.recorder == Recorder::FollowUp;
  std::string item = e.itemText;
  // Only a return pays the guarantee back; field 4 of a deposit is its due date.
  if (followUp && kind == StepKind::Return && !e.secondDate.empty()) item += kPaidBackToCreditor;
  Columns c = KeyColumns({idNo, {e.linkId, e.wg, e.cbqid}, dayOrder});
  c.emplace_back("PKT", "Y");
  AppendColumns(c, DayColumns({e.d8601, e.month, e.dateText}));
  AppendColumns(c, {
                       {"Ref", e.voucher},
                       {"Item", item},
                       {"TFNo", e.mediumNo},
                   });
  AppendColumns(c, ItemColumns(e.mainGrp, e.subGrp, e.itemCode, e.ItemCode6()));
  // For a transaction receipt or deposit this book stands; a transaction return has it replaced by
  // the step table.
  if (const std::string book = journal::VoucherBookOf(e.voucher); !book.empty()) c.emplace_back("CodeJ", book);
  c.emplace_back("Amt", e.amount);
  c.emplace_back("CATR", "PKN");
  c.emplace_back("WRKGrp", workGroup);
  // An unknown step keeps the common columns and gets neither state nor money.
  if (kind == StepKind::None) return c;

  const bool known = e.moneyForm == "CSH" || e.moneyForm == "CHQ" || e.moneyForm == "GRT";
  for (const StepRow& r : StepTable()) {
    const Cell& cell = CellOf(r, kind);
    switch (cell.v) {
      case V::NotWritten: break;
      case V::Text: Put(c, r.column, std::string(cell.text)); break;
      case V::Code: Put(c, r.column, e.stepCode); break;
      case V::Medium:
        // PKNBY is written only for one of the three known forms; the other medium columns take
        // the form as given.
        if (known || std::string(r.column) != "PKNBY") Put(c, r.column, e.moneyForm);
        break;
      case V::BidSub: Put(c, r.column, std::string(IsBid(e.stepCode) ? "PKN2" : "PKN1")); break;
      case V::ReceiptRemark: Put(c, r.column, std::string(e.moneyForm == "GRT" ? kLetter : kWaitDeposit)); break;
      case V::CashY:
        // For other media the column is left out, not emptied.
        if (e.moneyForm == "CSH") Put(c, r.column, "Y");
        break;
      case V::Field0: Put(c, r.column, e.dateText); break;
      case V::Field1: Put(c, r.column, e.voucher); break;
      case V::Field4: Put(c, r.column, e.secondDate); break;
      case V::Amount: Put(c, r.column, e.amount); break;
    }
  }
  // Comes after the table so that SIT and the signed amounts depend on the medium and on whether
  // the guarantee was deposited, which the table cannot express.
  if (const MoneyLine* l = MoneyLineOf(kind, e.moneyForm, e.deposited)) {
    Put(c, "SIT", std::string(l->sit));
    for (auto& [col, v] : MoneyColumns(*l, e.amount)) Put(c, col, v);
  }
  // The drop removes CodeJ for every step of this recorder, so the voucher's book has to be put
  // back after it, not before.
  if (followUp)
    for (const FollowUpRule& r : FollowUpNotWritten())
      if ((r.kind == StepKind::None || r.kind == kind) && (r.cashToo || e.moneyForm != "CSH")) Drop(c, r.column);
  // A number of a voucher book is entered in that book, so that its register
  // never offers the number again.
  if (const std::string book = journal::VoucherBookOf(e.voucher); followUp && !book.empty()) Put(c, "CodeJ", book);
  return c;
}

// The first broken rule gives the message; no value means the entry may be recorded. The date and
// amount rules come first because they need no look at the cash group.
std::optional<std::string> StepRefusal(const StepEntry& e, bool dayPicked) {
  if (!dayPicked || e.d8601 <= 0)
    return "เกิดความผิดพลาด... ท่านยังไม่ได้เลือกวันที่จากปฏิทิน" + std::string(forms::vbCrLf) + "โปรดคลิกเลือกวันที่ก่อนบันทึก";
  if (!journal::InFiscalYear(mdMain::CurVornYear, e.d8601))
    return "เกิดความผิดพลาด... วันที่ไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear + forms::vbCrLf + "โปรดเลือกวันที่อีกครั้ง";
  if (e.amount <= Money())
    return "เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง" + std::string(forms::vbCrLf) +
           "จำนวนเงินต้องเป็นตัวเลขที่มากกว่า 0 โปรดตรวจสอบอีกครั้ง";
  // Cash deposited takes no more than its money group still holds.
  if (KindOf(e.stepCode) == StepKind::Deposit && e.moneyForm == "CSH" && e.wg != 0) {
    const Money held = GroupCashLeft(e.wg);
    if (e.amount > held)
      return "เกิดความผิดพลาด... เงินประกันรายการนี้เหลือเป็นเงินสดเพียง " + journal::MoneyText(held, "##,###,###.00") + " บาท" +
             std::string(forms::vbCrLf) + "นำฝากได้ไม่เกินจำนวนนี้ โปรดตรวจสอบอีกครั้ง";
  }
  return std::nullopt;
}

// Answers "Y" or "N" as text, so callers must compare it and not test it for emptiness. Only rows
// of the current fiscal year count; JBLev "F" is what StepTable gives a deposit.
std::string ChainRowExists(const std::string& workCode, int64_t wg, const std::string& jbLev) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Count(*) AS N FROM VORN02 WHERE FYear = ? AND WRKCode = ? AND WG = ? AND JBLev = ?", cn,
          {mdMain::CurVornYear, workCode, wg, jbLev});
  const bool any = !rs.Eof() && rs["N"].Int() > 0;
  rs.Close();
  cn.Close();
  return any ? "Y" : "N";
}

namespace {

// Returns false when the row was not added, which stops the recording before an earlier row is
// marked.
bool AddStepRow(const StepEntry& e, int64_t idNo) {
  return AddJournalRowIfAbsent(
      idNo, StepColumns(e, idNo, NextDayOrder(mdMain::CurVornYear, e.d8601), LookupFdbSbcatr(e.ItemCode6())));
}

// The deposit row a return continues lies with the area office.
bool DepositLiesWithOffice(const std::string& depositCode, int64_t depositIdNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT SIT FROM VORN02 WHERE FYear = ? AND WRKCode = ? AND Id_No = ?", cn,
          {mdMain::CurVornYear, depositCode, depositIdNo});
  // FZN is the SIT a deposit receives from MoneyTable. A missing row counts as not deposited, so
  // the return then uses the lines that take the money out of what is held.
  const bool lies = !rs.Eof() && TrimStoredText(rs["SIT"].Text()) == "FZN";
  rs.Close();
  cn.Close();
  return lies;
}

}  // namespace

// Returns the new row's id, or 0 for an unknown step or a row that was not added. The entry is
// taken by value because its chain ids and deposited flag are filled in here.
int64_t RecordGuaranteeStep(StepEntry e, int64_t receiptIdNo, int64_t depositIdNo, int64_t firstIdNo) {
  const StepKind kind = KindOf(e.stepCode);
  if (kind == StepKind::None) return 0;
  // Opened before the id is drawn, so that the new row and the marks on the earlier rows are
  // written within one scope.
  db::WriteScope scope;
  const int64_t idNo = NextJournalId();
  if (kind == StepKind::Receipt) {
    // A receipt begins its own chain: with id 812 both its link and its WG become 812, and later
    // steps carry these on.
    e.linkId = e.wg = idNo;
    e.cbqid = kNoSourceRow;
  }
  // The stored deposit row decides, whatever the caller put into the flag, because a wrong value
  // would choose signs that do not cancel.
  if (kind == StepKind::Return) e.deposited = DepositLiesWithOffice(EarlierCode(e.stepCode), depositIdNo);
  if (!AddStepRow(e, idNo)) return 0;

  if (kind == StepKind::Deposit) {
    StepAction a(e.dateText, e.voucher, e.amount);
    a.Due = e.secondDate;
    // Marked only after the new row exists, so the receipt is not shown as deposited without a
    // deposit behind it.
    MarkSourceRow(receiptIdNo, FollowUp::GuaranteeDeposit, a, EarlierCode(e.stepCode));
  } else if (kind == StepKind::Return) {
    const FollowUp how =
        e.recorder == Recorder::FollowUp ? FollowUp::GuaranteeReturnJournal : FollowUp::GuaranteeReturn;
    // The return's second date, not its voucher date, is passed on as the day of the action.
    MarkSourceRow(depositIdNo, how, StepAction(e.secondDate, "", e.amount), EarlierCode(e.stepCode));
    // A lone "-" counts as no voucher: the first row is then stamped without a number and with the
    // other note.
    const bool voucher = !e.voucher.empty() && e.voucher != "-";
    StampGuaranteeReturn(firstIdNo, StepAction(e.secondDate, voucher ? e.voucher : "", e.amount),
                         voucher ? "จ่ายคืนแล้ว" : "โอนคืนแล้ว");
  }
  return idNo;
}

// --- The editor ----------------------------------------------------------------------

Columns EditedRowColumns(const EditedRow& e, bool waiting) {
  const StepKind kind = KindOf(e.stepCode);
  // Lists only what an edit may change; columns left out keep their stored values, among them the
  // chain's ids.
  Columns c = {{"YM", "N"}};
  AppendColumns(c, DayColumns({e.d8601, e.month, e.dateText}));
  AppendColumns(c, {{"Ref", e.voucher}, {"Item", e.itemText}, {"TFNo", e.mediumNo}, {"Amt", e.amount}});
  const bool known = e.moneyForm == "CSH" || e.moneyForm == "CHQ" || e.moneyForm == "GRT";
  switch (kind) {
    case StepKind::Receipt:
      c.emplace_back("TrnIN", e.moneyForm);
      c.emplace_back("TrnOUT", "");
      if (known) {
        // The receipt takes its medium's whole state, as a new receipt would.
        for (const char* col : {"SPAP", "PKNBY", "SPAP1", "SIT1"}) c.emplace_back(col, e.moneyForm);
        c.emplace_back("CSHT", std::string(e.moneyForm == "CSH" ? "Y" : ""));
        // MoneyColumns leaves these two out for cheques and letters, so they are cleared first.
        // Without this a receipt changed from cash to cheque would keep its cash amounts; for cash
        // the Put below replaces the zeros.
        c.emplace_back("FLWCSH", Money());
        c.emplace_back("HNDBal", Money());
      }
      if (const std::string book = journal::VoucherBookOf(e.voucher); !book.empty()) c.emplace_back("CodeJ", book);
      break;
    case StepKind::Deposit:
      // A deposit's edited medium goes to SPAP2 and leaves SPAP as stored; SetChainAmount depends
      // on this when it picks the form.
      c.emplace_back("SPAP2", e.moneyForm);
      c.emplace_back("TrnOUT", e.moneyForm);
      break;
    case StepKind::Return:
      c.emplace_back("SPAP", e.moneyForm);
      c.emplace_back("SPAP2", e.moneyForm);
      c.emplace_back("TrnOUT", e.moneyForm);
      break;
    case StepKind::None: return c;
  }
  if (const MoneyLine* l = MoneyLineOf(kind, e.moneyForm, e.deposited)) {
    for (auto& [col, v] : MoneyColumns(*l, e.amount)) Put(c, col, v);
    // A receipt that has already moved on keeps its SIT, Status and Rem, since resetting them
    // would put it back among the waiting rows.
    if (kind == StepKind::Receipt && waiting) {
      Put(c, "SIT", std::string(l->sit));
      Put(c, "Status", "ROR");
      Put(c, "Rem", std::string(e.moneyForm == "GRT" ? kLetter : kWaitDeposit));
    }
  }
  // The deposit's own date, number and amount stand twice in its row, so both copies are given the
  // edited values.
  if (kind == StepKind::Deposit)
    for (auto& kv : Columns{{"DUE", e.secondDate}, {"TrnDate2", e.dateText}, {"Ref2", e.voucher}, {"Amt2", e.amount}})
      c.push_back(std::move(kv));
  if (kind == StepKind::Return)
    for (auto& kv : Columns{{"KNNDate", e.secondDate}, {"TrnDate3", e.secondDate}, {"Amt3", e.amount}})
      c.push_back(std::move(kv));
  return c;
}

namespace {

// The deposit of the chain's kind: "FK1" for a contract guarantee, "FK2" for a bid one.
std::string DepositCodeOf(const std::string& stepCode) { return std::string("FK") + (IsBid(stepCode) ? "2" : "1"); }

}  // namespace

// Gives all rows of one WG the amount and rebuilds their signed columns from it. The caller must
// not pass 0, which would take in unrelated rows whose WG is 0.
void SetChainAmount(int64_t wg, Money a) {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND WG = ?", cn, db::adOpenKeyset, db::adLockOptimistic,
          {mdMain::CurVornYear, wg});
  std::vector<std::pair<int64_t, std::string>> rows;
  while (!rs.Eof()) {
    const std::string code = Text(rs, "WRKCode");
    const StepKind kind = KindOf(code);
    // Rows with another work code get the new Amt but no money columns, since they have no step to
    // take signs from.
    rs.Set("Amt", a);
    if (kind != StepKind::None) {
      std::string form = Text(rs, "SPAP");
      // The editor changes a deposit's medium in SPAP2 alone, so that column is preferred and SPAP
      // serves when it is empty.
      if (kind == StepKind::Deposit && !Text(rs, "SPAP2").empty()) form = Text(rs, "SPAP2");
      const bool deposited = kind == StepKind::Return && ChainRowExists(DepositCodeOf(code), wg, "F") == "Y";
      if (const MoneyLine* l = MoneyLineOf(kind, form, deposited))
        for (const auto& [col, v] : MoneyColumns(*l, a)) rs.Set(col, v);
      // The copies of the later steps follow the amount they copied.
      for (const char* copy : {"Amt2", "Amt3"})
        if (!rs[copy].IsNull() && rs[copy].Cur() != Money()) rs.Set(copy, a);
    }
    rs.Update();
    rs.MoveNext();
  }
  rs.Close();
  cn.Close();
}

// Checks, saves and carries on one edited row. Nothing is written when the row is gone or the
// medium is locked.
EditResult SaveEditedGuaranteeRow(const EditedRow& in) {
  db::WriteScope scope;
  EditedRow e = in;
  const StepKind kind = KindOf(e.stepCode);
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenKeyset, db::adLockOptimistic,
          {mdMain::CurVornYear, e.idNo});
  if (rs.Eof()) {
    rs.Close();
    cn.Close();
    return EditResult::RowGone;
  }
  const int64_t wg = rs["WG"].IsNull() ? 0 : rs["WG"].Int();
  // Read before SetColumns overwrites it, as the comparison at the end needs the old amount.
  const Money stored = rs["Amt"].Cur();
  const bool chainDeposited = ChainRowExists(DepositCodeOf(e.stepCode), wg, "F") == "Y";
  // Once a deposit exists, a receipt may not change its medium: the deposit took its signs from
  // the old one, and a cash receipt turned into a cheque would leave CSH and CHQ unbalanced. The
  // amount may still change.
  if (kind == StepKind::Receipt && chainDeposited && Text(rs, "SPAP") != e.moneyForm) {
    rs.Close();
    cn.Close();
    return EditResult::MediumLocked;
  }
  if (kind == StepKind::Return) e.deposited = chainDeposited;
  // Both must hold: Status alone would not show whether the receipt is still at its first step.
  const bool waiting = Text(rs, "Status") == "ROR" && Text(rs, "STEPNOW") == "1";
  SetColumns(rs, EditedRowColumns(e, waiting));
  rs.Update();
  // Closed before SetChainAmount opens its own connection, which updates this same row again along
  // with the others.
  rs.Close();
  cn.Close();
  // The rest of the chain follows a receipt's new amount, so its sums stay at zero.
  if (kind == StepKind::Receipt && e.amount != stored && wg != 0) SetChainAmount(wg, e.amount);
  return EditResult::Saved;
}

}  // namespace guarantee
