/*
 * Turns a receipt entry into an ordered list of column values and adds or rewrites its row in
 * VORN02. Each form of money has a table with a first block, rules chosen by category or main
 * group, and a last block; MoneyFormColumns plays them in that order, so a rule refines the first
 * block and the last block has the final word. New rows get keys, links and defaults before the
 * table's values, while rewrites clear the old amounts first. WriteReceiptRow chooses between the
 * two by whether the row is found.
 */
#include "journal/receipt_save.h"

#include <cstring>

#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

using V = ReceiptValue;

// Remarks for money still to be passed on: to the revenue department, as state revenue, or for
// deposit with สพท. The text itself is stored in the row, so a new wording reaches only rows
// written afterwards.
constexpr const char* kWaitTax = "รอนำส่งสรรพากร";
constexpr const char* kWaitPub = "รอนำส่ง รายได้แผ่นดิน";
constexpr const char* kWaitZone = "รอนำฝาก สพท.";

// Rules are tried from the top and the first match ends the search, so the PKN rules with a kind
// must stand before the PKN rule without one, and the rule with neither key nor kind must stay
// last. A rule may undo the first block: PKN blanks the CSHB and CSHB_SD set there. The last block
// starts the RCsh and JCsh columns, with the amount in RCsh and RCshNB and zero or empty in the
// others.
const ReceiptFormTable kCash{
    "CSH",
    false,
    {{"CSHT", V::Text, "Y"},
     {"CSHB", V::Text, "Y"},
     {"CSHB_SD", V::Text, "L"},
     {"HNDBal", V::Amount},
     {"STEP", V::Text, "1"},
     {"STEPNOW", V::Text, "1"},
     {"STEPCODE", V::Text, "REV"},
     {"SPAP", V::Text, "CSH"},
     {"SIT", V::Text, "HND"},
     {"Status", V::Text, "HND"},
     {"SPAP1", V::Text, "CSH"},
     {"SIT1", V::Text, "HND"},
     {"Status1", V::Text, "HND"}},
    {
        {"SSDY",
         nullptr,
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "SSDR"},
          {"JBLev", V::Text, "R"},
          {"Status", V::Text, "HND"},
          {"Status1", V::Text, "HND"},
          {"CSH", V::Amount},
          {"FLWCSH", V::Amount}}},
        {"INCM",
         nullptr,
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "INCMR"},
          {"JBLev", V::Text, "R"},
          {"Status", V::Text, "HND"},
          {"Status1", V::Text, "HND"},
          {"CSH", V::Amount},
          {"FLWCSH", V::Amount}}},
        {"TAX",
         nullptr,
         {{"WRKGrp", V::Text, "TAX"},
          {"WRKCode", V::Text, "TAXR"},
          {"JBLev", V::Text, "R"},
          {"Status", V::Text, "ROR"},
          {"Status1", V::Text, "ROR"},
          {"Rem", V::Text, kWaitTax},
          {"Rem1", V::Text, kWaitTax},
          {"CSH", V::Amount},
          {"FLWCSH", V::Amount},
          {"TXT", V::Text, "Y"},
          {"WG", V::IdNo}}},
        {"PUB",
         nullptr,
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "PUBR"},
          {"JBLev", V::Text, "R"},
          {"Status", V::Text, "ROR"},
          {"Status1", V::Text, "ROR"},
          {"Rem", V::Text, kWaitPub},
          {"Rem1", V::Text, kWaitPub},
          {"CSH", V::Amount},
          {"FLWCSH", V::Amount},
          {"PUB", V::Text, "Y"}}},
        {"PKN",
         "PK1",
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "RB1"},
          {"Status", V::Text, "ROR"},
          {"Status1", V::Text, "ROR"},
          {"Rem", V::Text, kWaitZone},
          {"CSHB", V::Text, ""},
          {"CSHB_SD", V::Text, ""}}},
        {"PKN",
         "PK2",
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "RB2"},
          {"Status", V::Text, "ROR"},
          {"Status1", V::Text, "ROR"},
          {"Rem", V::Text, kWaitZone},
          {"CSHB", V::Text, ""},
          {"CSHB_SD", V::Text, ""}}},
        {"PKN",
         nullptr,
         {{"Status", V::Text, "ROR"}, {"Status1", V::Text, "HND"}, {"CSHB", V::Text, ""}, {"CSHB_SD", V::Text, ""}}},
        {"BOY",
         nullptr,
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "RBOY"},
          {"JBLev", V::Text, "R"},
          {"Status", V::Text, "ROR"},
          {"Status1", V::Text, "ROR"},
          {"Rem", V::Text, "รอนำฝาก"},
          {"Rem1", V::Text, "รอนำฝาก"},
          {"CSH", V::Amount},
          {"FLWCSH", V::Amount}}},
        {nullptr, nullptr, {{"Status", V::Text, "HND"}, {"Status1", V::Text, "HND"}}},
    },
    {{"RCsh", V::Amount},
     {"RcshBG", V::Zero},
     {"RCshPUB", V::Zero},
     {"RCshNB", V::Amount},
     {"JCshDet", V::Text, ""},
     {"JCsh", V::Zero},
     {"JcshBG", V::Zero},
     {"JCshPUB", V::Zero},
     {"JCshNB", V::Zero}},
};

// The first block writes the account remark into Rem; the TAX and PUB rules replace it with their
// waiting text and BOY blanks it. The empty PKN rule matches and ends the search, which leaves the
// first block as it is.
const ReceiptFormTable kBank{
    "BNK",
    false,
    {{"CSHT", V::Text, ""},
     {"CSHB", V::Text, "Y"},
     {"CSHB_SD", V::Text, "L"},
     {"BT", V::Text, "Y"},
     {"BB_Nm", V::BankName},
     {"BB_Id", V::AccountNo},
     {"FLWBNK", V::Amount},
     {"Rem", V::BankRemark},
     {"JBLev", V::Text, "S"},
     {"STEP", V::Text, "1"},
     {"STEPNOW", V::Text, "1"},
     {"STEPCODE", V::Text, "SAV"},
     {"SPAP", V::Text, "BNK"},
     {"SIT", V::Text, "BNK"},
     {"Status", V::Text, ""},
     {"SPAP1", V::Text, "BNK"},
     {"SIT1", V::Text, "BNK"},
     {"Status1", V::Text, ""}},
    {
        {"SSDY",
         nullptr,
         {{"WRKGrp", V::WorkGroup}, {"WRKCode", V::Text, "SSDR"}, {"FLWCSH", V::Zero}, {"BNK", V::Amount}}},
        {"INCM",
         nullptr,
         {{"WRKGrp", V::WorkGroup}, {"WRKCode", V::Text, "INCMR"}, {"FLWCSH", V::Zero}, {"BNK", V::Amount}}},
        {"TAX",
         nullptr,
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "TAXR"},
          {"Status", V::Text, "ROR"},
          {"Status1", V::Text, "ROR"},
          {"Rem", V::Text, kWaitTax},
          {"Rem1", V::Text, kWaitTax},
          {"FLWCSH", V::Zero},
          {"BNK", V::Amount},
          {"TXT", V::Text, "Y"}}},
        {"PKN", nullptr, {}},
        {"PUB",
         nullptr,
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "PUBR"},
          {"Status", V::Text, "ROR"},
          {"Status1", V::Text, "ROR"},
          {"Rem", V::Text, kWaitPub},
          {"Rem1", V::Text, kWaitPub},
          {"FLWCSH", V::Zero},
          {"BNK", V::Amount},
          {"PUB", V::Text, "Y"}}},
        {"BOY",
         nullptr,
         {{"WRKGrp", V::WorkGroup},
          {"WRKCode", V::Text, "BOYR"},
          {"Status", V::Text, "-"},
          {"Status1", V::Text, "-"},
          {"Rem", V::Text, ""},
          {"Rem1", V::Text, ""},
          {"FLWCSH", V::Zero},
          {"BNK", V::Amount}}},
        {nullptr, nullptr, {}},
    },
    {},
};

// The one table keyed by main group instead of category: "03" is marked as state revenue, and
// every other group takes the second rule. Its FTran "D", TrnType and TFNo override the general
// values NewReceiptColumns lists earlier.
const ReceiptFormTable kInterest{
    "INT",
    true,
    {{"CSHT", V::Text, ""},
     {"BT", V::Text, "Y"},
     {"CSHB", V::Text, "Y"},
     {"CSHB_SD", V::Text, "L"},
     {"TrnType", V::Text, "1"},
     {"TFNo", V::Text, "4"},
     {"FTran", V::Text, "D"},
     {"STEP", V::Text, "1"},
     {"STEPNOW", V::Text, "1"},
     {"STEPCODE", V::Text, "SAV"},
     {"WRKGrp", V::WorkGroup},
     {"SPAP", V::Text, "INT"},
     {"SIT", V::Text, "BNK"},
     {"SPAP1", V::Text, "INT"},
     {"SIT1", V::Text, "BNK"}},
    {
        {"03",
         nullptr,
         {{"WRKCode", V::Text, "PUBR"},
          {"Status", V::Text, "ROR"},
          {"Status1", V::Text, "ROR"},
          {"Rem", V::Text, "รอถอน นำส่งรายได้แผ่นดิน"},
          {"Rem1", V::Text, "รอถอน นำส่งรายได้แผ่นดิน"},
          {"PUB", V::Text, "Y"}}},
        {nullptr, nullptr, {{"WRKCode", V::Text, "INCMR"}, {"Status", V::Text, "-"}, {"Status1", V::Text, "-"}}},
    },
    {{"TrnIN", V::Text, "INT"}, {"Amt", V::Amount}, {"BNK", V::Amount}, {"FLWBNK", V::Amount}, {"AMTR", V::Amount}},
};

// All categories share the same state and amount columns here; the rules change only the two
// remarks, replacing the cheque remark for TAX, PKN and PUB.
const ReceiptFormTable kCheque{
    "CHQ",
    false,
    {{"CSHT", V::Text, ""},      {"CSHB", V::Text, "Y"},        {"CSHB_SD", V::Text, "L"}, {"QT", V::Text, "Y"},
     {"WRKGrp", V::WorkGroup},   {"WRKCode", V::Text, "RCHQ"},  {"JBLev", V::Text, "R"},   {"STEP", V::Text, "1"},
     {"STEPNOW", V::Text, "1"},  {"STEPCODE", V::Text, "RCHQ"}, {"SPAP", V::Text, "CHQ"},  {"SIT", V::Text, "CHQ"},
     {"Status", V::Text, "ROR"}, {"SPAP1", V::Text, "CHQ"},     {"SIT1", V::Text, "CHQ"},  {"Status1", V::Text, "ROR"},
     {"CHQ", V::Amount},         {"CHQ_No", V::ChequeNo},       {"Rem", V::ChequeRemark},  {"Rem1", V::ChequeRemark}},
    {
        {"TAX", nullptr, {{"Rem", V::Text, kWaitTax}, {"Rem1", V::Text, kWaitTax}}},
        {"PKN", nullptr, {{"Rem", V::Text, kWaitZone}, {"Rem1", V::Text, kWaitZone}}},
        {"PUB", nullptr, {{"Rem", V::Text, kWaitPub}, {"Rem1", V::Text, kWaitPub}}},
        {nullptr, nullptr, {}},
    },
    {},
};

// Computes one cell's value from the entry. Bank "X" with account "12" gives "บ/ช X เลขที่ 12"; an
// empty cheque number gives the bare "เช็ค" rather than a remark ending in "No. ".
db::Value ValueOf(const ReceiptPut& p, const ReceiptEntry& e, const std::string& workGroup) {
  switch (p.value) {
    case V::Text: return std::string(p.text);
    case V::Amount: return e.amount;
    case V::Zero: return Money();
    case V::WorkGroup: return workGroup;
    case V::IdNo: return e.idNo;
    case V::BankRemark: return "บ/ช " + e.bank + " เลขที่ " + e.accountNo;
    case V::ChequeRemark: return e.chequeNo.empty() ? std::string("เช็ค") : "เช็ค No. " + e.chequeNo;
    case V::ChequeNo: return e.chequeNo;
    case V::BankName: return e.bank;
    case V::AccountNo: return e.accountNo;
  }
  // Reached only by a value kind without a case above; a new kind needs its own case or it yields
  // a default value.
  return db::Value();
}

// A null on either side counts as no match. The first and last blocks are appended with a null
// key, which strcmp must not be given.
bool Is(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// A rewrite differs from a new row in a few cells of the tables.
bool SkippedOnRewrite(const ReceiptFormTable& t, const char* key, const ReceiptPut& p) {
  // HNDBal is not among the columns a rewrite clears either, so the stored balance stays.
  if (Is(t.moneyForm, "CSH") && Is(p.column, "HNDBal")) return true;
  // Only the rule's blanks are skipped. The first block is appended with a null key and still
  // writes "Y" and "L", so these stand after a rewrite, whereas a new PKN row ends with both
  // empty.
  if (Is(t.moneyForm, "CSH") && Is(key, "PKN") && (Is(p.column, "CSHB") || Is(p.column, "CSHB_SD"))) return true;
  // Leaves TXT as stored for bank receipts; a rewritten cash TAX row does get its "Y" again.
  if (Is(t.moneyForm, "BNK") && Is(key, "TAX") && Is(p.column, "TXT")) return true;
  return false;
}

// The key is that of the matched rule, or null for the first and last blocks; it decides which
// cells a rewrite skips or changes. Entries are added without removing earlier ones for the same
// column.
void Append(ReceiptColumns& out, const ReceiptFormTable& t, const char* key, const std::vector<ReceiptPut>& puts,
            const ReceiptEntry& e, bool rewrite, const std::string& workGroup) {
  for (const ReceiptPut& p : puts) {
    if (rewrite && SkippedOnRewrite(t, key, p)) continue;
    // A copy, because the tables are constant and shared by all receipts; the swap below may
    // affect this one write only.
    ReceiptPut put = p;
    // A rewritten cash tax row takes its work group from the chart.
    if (rewrite && Is(t.moneyForm, "CSH") && Is(key, "TAX") && Is(p.column, "WRKGrp")) put = {"WRKGrp", V::WorkGroup};
    out.emplace_back(put.column, ValueOf(put, e, workGroup));
  }
}

}  // namespace

// Returns null for a form without a table, which MoneyFormColumns turns into an empty list. The
// pointer refers to a static table, so the caller must not free it.
const ReceiptFormTable* ReceiptTableOf(const std::string& moneyForm) {
  for (const ReceiptFormTable* t : {&kCash, &kBank, &kInterest, &kCheque})
    if (moneyForm == t->moneyForm) return t;
  return nullptr;
}

bool IsRefusedReceiptForm(const std::string& moneyForm) { return moneyForm == "DBT" || moneyForm == "FZN"; }

// Compares the first two characters exactly, without trimming: "บร12" gives "BR", while a leading
// space or a reference of one character gives "".
std::string VoucherBookOf(const std::string& ref) {
  const std::string head = Utf8Left(ref, 2);
  if (head == "บร") return "BR";
  if (head == "บค") return "BK";
  if (head == "บจ" || head == "บส") return "BJ";
  return "";
}

// For new cash with category PKN and kind PK1, the first block lists Status "HND" and CSHB "Y",
// the rule then adds Status "ROR", WRKCode "RB1" and an empty CSHB, and the last block adds RCsh
// with the amount. The later entries are the ones meant to stand, so callers must keep the order.
ReceiptColumns MoneyFormColumns(const ReceiptEntry& e, bool rewrite, const std::string& workGroup) {
  ReceiptColumns out;
  const ReceiptFormTable* t = ReceiptTableOf(e.moneyForm);
  if (!t) return out;
  const std::string key = t->byMainGroup ? e.mainGrp : e.catr;
  Append(out, *t, nullptr, t->first, e, rewrite, workGroup);
  for (const ReceiptRule& r : t->rules) {
    // A rule without a key fits every receipt, which makes it the fallback at the end of a table.
    if (r.key && key != r.key) continue;
    if (r.kind && e.rkn != r.kind) continue;
    Append(out, *t, r.key, r.puts, e, rewrite, workGroup);
    // One rule at most applies; without the break the fallback would also run and set Status back
    // to "HND" on a cash TAX row.
    break;
  }
  Append(out, *t, nullptr, t->last, e, rewrite, workGroup);
  return out;
}

ReceiptColumns DateAndTextColumns(int64_t d8601, const std::string& month, const std::string& dateText,
                                  const std::string& ref, const std::string& itemText, const std::string& codeJ) {
  ReceiptColumns c = DayColumns({d8601, month, dateText});
  AppendColumns(c, {{"Ref", ref}, {"Item", itemText}});
  // An unknown voucher prefix leaves CodeJ out of the list, so a rewritten row keeps the book it
  // had.
  if (!codeJ.empty()) c.emplace_back("CodeJ", codeJ);
  return c;
}

ReceiptColumns NewReceiptColumns(const ReceiptEntry& e, int64_t dayOrder, const std::string& workGroup) {
  // A receipt with no link of its own links to itself: idNo 57 with linkId 0 gives 57 for both.
  const RowLinks links{e.linkId != 0 ? e.linkId : e.idNo, e.idNo, kNoSourceRow};
  ReceiptColumns c = KeyColumns({e.idNo, links, dayOrder, e.fiscalYear});
  AppendColumns(c, DayColumns({e.d8601, e.month, e.dateText}));
  AppendColumns(c, {
                       {"CATR", e.catr},
                       {"SBCATR", e.sbcatr},
                       {"RKN", e.rkn},
                       {"FTran", "R"},
                       {"TrnType", "1"},
                       {"Ref", e.ref},
                       {"Item", e.itemText},
                       {"SPAP", e.moneyForm},
                       {"SIT", "-"},
                       {"Status", "-"},
                       {"TrnIN", e.moneyForm},
                       {"TrnOUT", ""},
                       {"TFNo", e.tfNo},
                       {"Amt", e.amount},
                   });
  AppendColumns(c, ItemColumns(e.mainGrp, e.subGrp, e.itemCode, e.ItemCode()));
  const std::string book = VoucherBookOf(e.ref);
  if (!book.empty()) c.emplace_back("CodeJ", book);
  // Receipts of main group "02" also carry the amount in AMTR and start AMTJ at zero.
  if (e.mainGrp == "02") {
    c.emplace_back("AMTR", e.amount);
    c.emplace_back("AMTJ", Money());
  }
  // Must come after the general values: the "-" in SIT and Status are placeholders that the form's
  // table overrides, for cash with "HND". A form without a table keeps them.
  for (auto& kv : MoneyFormColumns(e, false, workGroup)) c.push_back(std::move(kv));
  return c;
}

ReceiptColumns RewriteReceiptColumns(const ReceiptEntry& e, const std::string& workGroup) {
  ReceiptColumns c = DateAndTextColumns(e.d8601, e.month, e.dateText, e.ref, e.itemText, VoucherBookOf(e.ref));
  // Zeros come before the form's own values. When a cheque receipt of 500 in category SSDY becomes
  // cash, CHQ ends at zero and CSH gets 500. With the amount locked, neither these zeros nor the
  // form's values are listed, so the stored money columns stay.
  if (!e.amountLocked)
    for (const char* col : {"CSH", "CHQ", "BNK", "FZN", "YMM", "KNN", "DBT", "DPS", "BSK"})
      c.emplace_back(col, Money());
  c.emplace_back("Amt", e.amount);
  if (e.mainGrp == "02") {
    c.emplace_back("AMTR", e.amount);
    c.emplace_back("AMTJ", Money());
  }
  if (!e.amountLocked)
    for (auto& kv : MoneyFormColumns(e, true, workGroup)) c.push_back(std::move(kv));
  // Outside the lock test, so main group "03" gets its mark even when the form's columns are held
  // back.
  if (e.mainGrp == "03") c.emplace_back("PUB", "Y");
  return c;
}

// The result tells what happened to the row, not what was asked for: mode "AddNew" with a number
// that already has an "R" row rewrites that row and returns Rewritten. Refused forms return before
// the scope and connection are opened.
ReceiptSaveResult WriteReceiptRow(const ReceiptEntry& e) {
  if (IsRefusedReceiptForm(e.moneyForm)) return ReceiptSaveResult::Refused;
  const std::string workGroup = LookupFdbSbcatr(e.ItemCode());

  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  // For "AddNew" only an "R" row counts as already there; in other modes the year and number alone
  // decide.
  const std::string sql = e.mode == "AddNew" ? "SELECT * FROM VORN02 WHERE FYear = ? AND FTran = 'R' AND Id_No = ?"
                                             : "SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?";
  rs.Open(sql, cn, db::adOpenKeyset, db::adLockOptimistic, {e.fiscalYear, e.idNo});
  ReceiptSaveResult result;
  ReceiptColumns cols;
  if (rs.Eof()) {
    // The day order is drawn only for a row being added, and within the write scope that stores
    // it.
    cols = NewReceiptColumns(e, NextDayOrder(e.fiscalYear, e.d8601), workGroup);
    rs.AddNew();
    result = ReceiptSaveResult::Added;
  } else {
    cols = RewriteReceiptColumns(e, workGroup);
    result = ReceiptSaveResult::Rewritten;
  }
  SetColumns(rs, cols);
  rs.Update();
  rs.Close();
  cn.Close();
  return result;
}

}  // namespace journal
