/*
 * Builds the column values of a brought-forward row from tables and writes them to VORN02 for
 * three writers: the add, the screen's change and the editor's change. A table entry names a
 * column and holds one value source per writer; YokMaColumns lays the tables over each other from
 * general to specific, and WriteYokMaRow stores the result. The same column may turn up in several
 * tables, so the design rests on later entries replacing earlier ones. Within a set of groups only
 * the first that fits the category and sub kind is used, so their order matters too.
 */
#include "openbal/yokma_write.h"

#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace openbal {

namespace {

// Marks a column the writer leaves alone: Apply adds no entry for it, so a value from an earlier
// table or the stored row stays. That differs from T(""), which overwrites with an empty text.
constexpr Val NW{};
constexpr Val T(const char* s) { return {From::Text, s}; }
constexpr Val F(From f) { return {f, ""}; }
constexpr Val kZero = F(From::Zero);
constexpr Val kAmount = F(From::Amount);

Put All(const char* col, Val v) { return {col, v, v, v}; }
// The three values stand in the order add, screen's change, editor's change; swapping two of them
// compiles without complaint and writes the wrong values.
Put Each(const char* col, Val add, Val screen, Val editor) { return {col, add, screen, editor}; }
// Written by the two changes only.
Put Changes(const char* col, Val screen, Val editor) { return {col, NW, screen, editor}; }

constexpr const char* kWaitTax = "รอนำส่งสรรพากร";
constexpr const char* kWaitPub = "รอนำส่ง รายได้แผ่นดิน";
constexpr const char* kWaitZone = "รอนำฝาก สพท.";
constexpr const char* kLoan = "สัญญายืมเงิน";
constexpr const char* kZone = "ฝาก สพท.";

// The columns that hold the amount by form. CommonColumns sets them all to zero and the form's
// table then puts the amount in its own, so a row that changes form does not keep its amount in
// the old column as well.
constexpr const char* kMoneyColumns[] = {"CSH", "CHQ", "BNK", "FZN", "YMM", "KNN", "DBT", "DPS", "BSK"};

std::vector<Put> Concat(std::vector<Put> a, const std::vector<Put>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The fund cash columns that only the screen's change writes on a cash row.
const std::vector<Put>& ScreenFundCash() {
  static const std::vector<Put> puts = {
      Changes("RCsh", kAmount, NW),   Changes("RcshBG", kZero, NW),  Changes("RCshPUB", kZero, NW),
      Changes("RCshNB", kAmount, NW), Changes("JCshDet", T(""), NW), Changes("JCsh", kZero, NW),
      Changes("JcshBG", kZero, NW),   Changes("JCshPUB", kZero, NW), Changes("JCshNB", kZero, NW),
  };
  return puts;
}

// Cash of subsidies and school income. Kept in hand from the start: no payment or
// deposit takes cash rows other than those in hand.
const std::vector<Put>& CashInHandWaiting() {
  // The remarks are NW for the add and the screen's change, so a screen change leaves the stored
  // remark standing, while the editor's change empties it.
  static const std::vector<Put> puts = Concat(
      {
          All("SPAP", T("CSH")),
          All("SIT", T("HND")),
          Each("Status", T("ROR"), T("-"), T("")),
          Each("Rem", NW, NW, T("")),
          All("SPAP1", T("CSH")),
          All("SIT1", T("HND")),
          Each("Status1", T("ROR"), T(""), T("")),
          Each("Rem1", NW, NW, T("")),
      },
      ScreenFundCash());
  return puts;
}

// Guarantee cash carries SIT CSH instead of HND; HoldingOf reads both as the cash form. For the
// editor the empty CSHB and CSHB_SD replace the "Y" and "L" that the general cash entries set just
// before.
const std::vector<Put>& GuaranteeCash() {
  static const std::vector<Put> puts = {
      Each("CSHB", T("Y"), T("Y"), T("")),
      Each("CSHB_SD", T("L"), T("L"), T("")),
      All("SPAP", T("CSH")),
      All("SIT", T("CSH")),
      All("Status", T("ROR")),
      Each("Rem", NW, NW, T("")),
      All("SPAP1", T("CSH")),
      All("SIT1", T("CSH")),
      All("Status1", T("ROR")),
      Each("Rem1", NW, NW, T("")),
  };
  return puts;
}

// Order decides here: the FK1 entry must stand before the general PKN entry, and the entry without
// category must stay last, or it would catch the kinds below it. In the FK1 entry the waiting
// remark is appended after GuaranteeCash, so for the editor it replaces the empty remark written
// there.
const std::vector<PutGroup>& CashGroups() {
  static const std::vector<PutGroup> groups = {
      {"SSDY", nullptr, CashInHandWaiting()},
      {"INCM", nullptr, CashInHandWaiting()},
      {"TAX", nullptr,
       Concat(
           {
               All("SPAP", T("CSH")),
               All("SIT", T("HND")),
               All("Status", T("ROR")),
               All("Rem", T(kWaitTax)),
               All("SPAP1", T("CSH")),
               All("SIT1", T("HND")),
               Each("Status1", T("ROR"), T(""), T("ROR")),
               Each("Rem1", T(kWaitTax), NW, T(kWaitTax)),
           },
           ScreenFundCash())},
      // A guarantee deposited with the area office, now recorded as cash.
      {"PKN", "FK1",
       Concat(GuaranteeCash(), {Each("RKN", T("FK1"), NW, T("FK1")), Each("Rem", T(kWaitZone), NW, T(kWaitZone)),
                                Each("Rem1", T(kWaitZone), NW, T(kWaitZone))})},
      {"PKN", nullptr, GuaranteeCash()},
      // In hand, as other cash is: the remittances pay out of cash in hand only.
      {"PUB", nullptr,
       Concat(
           {
               All("SPAP", T("CSH")),
               All("SIT", T("HND")),
               All("Status", T("ROR")),
               All("Rem", T(kWaitPub)),
               All("SPAP1", T("CSH")),
               All("SIT1", T("HND")),
               All("Status1", T("ROR")),
               All("Rem1", T(kWaitPub)),
           },
           ScreenFundCash())},
      {nullptr,
       nullptr,
       {
           All("SPAP", T("CSH")),
           All("SIT", T("HND")),
           Each("Status", T("-"), T("-"), T("")),
           Each("Rem", NW, NW, T("")),
           All("SPAP1", T("CSH")),
           All("SIT1", T("HND")),
           All("Status1", T("")),
           Each("Rem1", NW, NW, T("")),
       }},
  };
  return groups;
}

// Supplies just Status and Rem, since the other bank columns are the same for every category. The
// last entry has no category and takes whatever the three above it do not name.
const std::vector<PutGroup>& BankGroups() {
  static const std::vector<PutGroup> groups = {
      {"TAX", nullptr, {All("Status", T("ROR")), All("Rem", T(kWaitTax))}},
      {"PKN", nullptr, {All("Status", T("ROR")), Each("Rem", NW, NW, T(""))}},
      // The waiting remark stays although no step is due.
      {"PUB", nullptr, {Each("Status", T("-"), T(""), T("")), All("Rem", T(kWaitPub))}},
      {nullptr, nullptr, {Each("Status", T("-"), T(""), T("")), Each("Rem", NW, NW, T(""))}},
  };
  return groups;
}

// Guarantees held at the area office get FK1 or FK2 in RKN and WRKCode, whichever spelling the
// entry carries: PKN1 and FK1 both end as FK1. These replace the values from CommonColumns and
// CategoryColumns. There is no catch-all, so other kinds get nothing extra.
const std::vector<PutGroup>& ZoneGroups() {
  static const std::vector<PutGroup> groups = {
      {"PKN", "PKN1", {All("RKN", T("FK1")), All("WRKCode", T("FK1"))}},
      {"PKN", "FK1", {All("RKN", T("FK1")), All("WRKCode", T("FK1"))}},
      {"PKN", "PKN2", {All("RKN", T("FK2")), All("WRKCode", T("FK2"))}},
      {"PKN", "FK2", {All("RKN", T("FK2")), All("WRKCode", T("FK2"))}},
  };
  return groups;
}

// Columns of one form of holding: `every` applies to all categories, then one group at most is
// added from `groups`. The pointer is not owned and must refer to a list that lives as long as the
// table, as the function statics used below do.
struct FormTable {
  const char* form;
  std::vector<Put> every;
  const std::vector<PutGroup>* groups;
};

// The SPAP and SIT written here are what HoldingOf later reads to recognise the form: a bank row
// by "-" with BNK, a loan by DBT, an area-office deposit by FZN. Change them together, or an
// untouched row would match no form and MoneyMovedOn would report it as moved on. For FZN the SPAP
// holds the medium, not the form.
const std::vector<FormTable>& FormTables() {
  static const std::vector<PutGroup> none;
  static const std::vector<FormTable> tables = {
      {"CSH",
       {All("CSHT", T("Y")), All("CSHB", T("Y")), All("CSHB_SD", T("L")), All("CSH", kAmount), All("FLWCSH", kAmount),
        All("HNDBal", kAmount)},
       &CashGroups()},
      {"BNK",
       {All("CSHB", T("Y")), All("CSHB_SD", T("L")), All("BT", T("Y")), All("BNK", kAmount), All("FLWBNK", kAmount),
        All("SPAP", T("BNK")), All("SIT", T("-")), All("SPAP1", T("BNK")), All("SIT1", T("-")), All("Status1", T("")),
        All("SPAP2", T("SVCSH")), All("BB_Nm", F(From::BankName)), All("BB_Id", F(From::BankId))},
       &BankGroups()},
      {"DBT",
       {All("CSHB", T("Y")),
        All("CSHB_SD", T("L")),
        All("YKT", T("Y")),
        All("WRKGrp", F(From::WorkGroup)),
        All("WRKCode", T("YMM")),
        All("JBLev", T("Y")),
        All("FTran", T("J")),
        All("TrnType", T("2")),
        All("STEP", T("3")),
        All("STEPNOW", T("3")),
        All("STEPCODE", T("YMM")),
        All("SPAP", T("CSH")),
        All("SIT", T("DBT")),
        All("Status", T("ROR")),
        All("Rem", T(kLoan)),
        All("SPAP3", T("CSH")),
        All("SIT3", T("DBT")),
        All("Status3", T("ROR")),
        All("Rem3", T(kLoan)),
        Each("SPAP1", T("DBT"), T(""), T("DBT")),
        Each("SIT1", T("-"), T(""), T("-")),
        All("CSH", kZero),
        All("FLWCSH", kZero),
        All("DBT", kAmount),
        All("TrnIN", T("BYM")),
        All("TrnOUT", T("CSH")),
        All("Borwr", F(From::Borrower))},
       &none},
      {"FZN",
       {All("PKT", T("Y")),
        All("CSHB", T("Y")),
        All("CSHB_SD", T("L")),
        All("FTran", T("R")),
        All("TrnType", T("2")),
        All("JBLev", T("F")),
        All("STEP", T("2")),
        All("STEPNOW", T("2")),
        All("STEPCODE", T("FZN")),
        All("SPAP1", T("")),
        All("SIT1", T("")),
        All("Status1", T("")),
        Each("Rem1", NW, T(""), T("")),
        All("SPAP", F(From::Medium)),
        All("SIT", T("FZN")),
        All("Status", T("ROR")),
        All("Rem", T(kZone)),
        All("SPAP2", F(From::Medium)),
        All("SIT2", T("FZN")),
        All("Status2", T("ROR")),
        All("Rem2", T(kZone)),
        All("PKNBY", F(From::Medium)),
        All("TrnDate2", F(From::DateText)),
        All("Ref2", T("ยอดยกมา")),
        All("Amt2", kAmount),
        All("FZN", kAmount),
        All("TrnIN", T("")),
        All("TrnOUT", F(From::Medium))},
       &ZoneGroups()},
  };
  return tables;
}

// A null category or sub kind in a group fits anything. In CashGroups, PKN with FK1 stops at the
// specific entry, while PKN with PKN2 falls through to the general one. The answer points into
// `groups`, so that list must outlive it.
const PutGroup* FirstMatch(const std::vector<PutGroup>& groups, const std::string& category,
                           const std::string& subKind) {
  for (const PutGroup& g : groups) {
    if (g.category && category != g.category) continue;
    if (g.subKind && subKind != g.subKind) continue;
    return &g;
  }
  return nullptr;
}

// The work group comes in as an argument because it is looked up by item code and is not part of
// the entry. From::None ends in an empty value, but Apply filters it out before calling.
db::Value ValueOf(const Val& v, const YokMaEntry& e, const std::string& workGroup) {
  switch (v.from) {
    case From::None: break;
    case From::Text: return std::string(v.text);
    case From::Zero: return Money();
    case From::Amount: return e.amount;
    case From::DateText: return e.dateText;
    case From::ItemText: return e.itemText;
    case From::Borrower: return e.borrower;
    case From::TfNo: return e.tfNo;
    case From::Form: return e.form;
    case From::WorkGroup: return workGroup;
    case From::Catr: return e.catr;
    case From::Sbcatr: return e.sbcatr;
    case From::Rkn: return CanonicalSubKind(e.rkn);
    case From::MainGrp: return e.mainGrp;
    case From::SubGrp: return e.subGrp;
    case From::ItemCodePart: return e.itemCode;
    case From::Fid: return e.ItemCode();
    case From::BankName: return e.bankName;
    case From::BankId: return e.bankId;
    case From::Medium: return e.medium;
  }
  return db::Value();
}

// Appends in table order and does not remove duplicates, so the order of the Apply calls settles
// which value of a column comes last.
void Apply(Columns& out, const std::vector<Put>& puts, Writer w, const YokMaEntry& e, const std::string& workGroup) {
  for (const Put& p : puts) {
    const Val& v = p.For(w);
    if (v.from != From::None) out.emplace_back(p.column, ValueOf(v, e, workGroup));
  }
}

}  // namespace

// The base layer, with SPAP1, SIT1 and Status as starting values that the form's columns may
// replace. With form BNK, SPAP1 is BNK here and again in the form table; with FZN it starts as FZN
// and ends empty.
const std::vector<Put>& CommonColumns() {
  static const std::vector<Put> puts = [] {
    std::vector<Put> p = {
        Each("TrnType", T("1"), NW, T("1")),
        Each("FTran", T("R"), NW, T("R")),
        // The form written is the one chosen, so its number goes with it.
        All("TFNo", F(From::TfNo)),
        All("RKN", F(From::Rkn)),
        Each("WRKGrp", F(From::WorkGroup), F(From::WorkGroup), NW),
        All("CATR", F(From::Catr)),
        All("SBCATR", F(From::Sbcatr)),
        All("MainGrp", F(From::MainGrp)),
        All("SubGrp", F(From::SubGrp)),
        All("ItemCode", F(From::ItemCodePart)),
        All("FID", F(From::Fid)),
        All("SPAP1", F(From::Form)),
        All("SIT1", T("-")),
        All("Status", T("-")),
        All("TrnIN", T("")),
        All("TrnOUT", T("")),
        All("Ref", T("ยกมา")),
        All("Item", F(From::ItemText)),
        All("Amt", kAmount),
    };
    for (const char* c : kMoneyColumns) p.push_back(All(c, kZero));
    return p;
  }();
  return puts;
}

// PKN entries with a sub kind other than PKN1 or PKN2, such as FK1, land on the empty group and
// get no WRKCode or JBLev at this step.
const std::vector<PutGroup>& CategoryColumns() {
  static const std::vector<PutGroup> groups = {
      {"SSDY", nullptr, {All("WRKCode", T("SSDR")), All("JBLev", T("R"))}},
      {"INCM", nullptr, {All("WRKCode", T("INCMR")), All("JBLev", T("R"))}},
      {"TAX", nullptr, {All("WRKCode", T("TAXR")), All("JBLev", T("R"))}},
      {"PKN", "PKN1", {All("WRKCode", T("RB1")), All("JBLev", T("R"))}},
      {"PKN", "PKN2", {All("WRKCode", T("RB2")), All("JBLev", T("R"))}},
      {"PKN", nullptr, {}},
      {"PUB", nullptr, {All("WRKCode", T("PUBR")), All("JBLev", T("R")), All("PUB", T("Y"))}},
  };
  return groups;
}

// Wipes what the row's former form may have left, because the new form's table names only its own
// columns. A loan turned into cash would otherwise keep its Borwr and SPAP3, which no cash entry
// mentions. It has to be applied before the form's columns, or it would erase what they set. The
// add needs none of this, so each entry is NW for it.
const std::vector<Put>& ChangeClearing() {
  static const std::vector<Put> puts = [] {
    const Val E = T("");
    std::vector<Put> p = {
        Changes("CSHT", E, E),
        Changes("CSHB", E, NW),
        Changes("CSHB_SD", E, NW),
        Changes("BT", E, E),
        Changes("QT", E, E),
        Changes("YKT", E, E),
        Changes("PKT", E, E),
        Changes("SPAP", E, NW),
        Changes("SIT", E, NW),
        Changes("Status", E, E),
        Changes("SPAP1", E, NW),
        Changes("SIT1", E, NW),
        Changes("Status1", E, E),
        Changes("Rem", NW, E),
        Changes("Rem1", NW, E),
        Changes("HNDBal", kZero, kZero),
        Changes("FLWCSH", kZero, kZero),
        Changes("FLWBNK", kZero, kZero),
    };
    for (const char* c : kMoneyColumns) p.push_back(Changes(c, kZero, kZero));
    // What the form the row leaves wrote of its own: its account, borrower,
    // medium, stage-2 and slot-3 columns (the form it takes writes its own again).
    for (const char* c : {"BB_Id", "BB_Nm", "Borwr", "PKNBY", "TrnDate2", "Ref2", "SPAP2", "SIT2", "Status2", "Rem2",
                          "SPAP3", "SIT3", "Status3", "Rem3"})
      p.push_back(Changes(c, E, E));
    p.push_back(Changes("Amt2", kZero, kZero));
    return p;
  }();
  return puts;
}

// Joins the form's general columns with the matching group, group last so that it can replace
// them. BNK with TAX ends with Status ROR and the tax remark. An unknown form gives an empty list,
// and the row then gets no columns of a form at all.
std::vector<Put> FormColumns(const std::string& form, const std::string& category, const std::string& subKind) {
  for (const FormTable& t : FormTables()) {
    if (form != t.form) continue;
    std::vector<Put> out = t.every;
    if (const PutGroup* g = FirstMatch(*t.groups, category, subKind))
      out.insert(out.end(), g->puts.begin(), g->puts.end());
    return out;
  }
  return {};
}

// Group matching and the stored RKN both go through this, so PK1 finds the PKN1 groups and is also
// saved as PKN1, unless a later group sets RKN. Other spellings, FK1 among them, pass unchanged.
std::string CanonicalSubKind(const std::string& rkn) {
  if (rkn == "PK1") return "PKN1";
  if (rkn == "PK2") return "PKN2";
  return rkn;
}

// Only the add uses dayOrder and the key columns. Take a screen change of a loan to SSDY cash of
// 500: the common columns set CSH and DBT to 0, the clearing empties Borwr, and the cash table
// sets CSH to 500. SIT1 goes from "-" to "" to HND on the way.
Columns YokMaColumns(Writer w, const YokMaEntry& e, int64_t dayOrder, const std::string& workGroup) {
  const std::string subKind = CanonicalSubKind(e.rkn);
  Columns out;
  // A new row starts a chain; a change keeps the row's place in its chain.
  if (w == Writer::Add)
    out = KeyColumns({e.idNo, ChainStartLinks(e.idNo), dayOrder, e.fiscalYear, /*BroughtForward=*/true});
  // Brought forward on the first month of the year; the screen's change keeps the day.
  if (w != Writer::ScreenChange) AppendColumns(out, DayColumns({e.d8601, "10", e.dateText}));
  // From here the steps run from general to specific: common, stage, category, clearing for
  // changes, form. Moving the form's columns forward would let the clearing blank them.
  Apply(out, CommonColumns(), w, e, workGroup);
  AppendColumns(out, StageColumns(1, "YM"));
  if (const PutGroup* g = FirstMatch(CategoryColumns(), e.catr, subKind)) Apply(out, g->puts, w, e, workGroup);
  if (w != Writer::Add) Apply(out, ChangeClearing(), w, e, workGroup);
  Apply(out, FormColumns(e.form, e.catr, subKind), w, e, workGroup);
  return out;
}

// Answers false and writes nothing when an add finds a brought-forward row with that number
// already in the year, or a change finds none; callers must check the answer.
bool WriteYokMaRow(Writer w, const YokMaEntry& e) {
  const std::string workGroup = LookupFundName(e.ItemCode(), "SBCATR");
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE YM = 'Y' AND FYear = ? AND Id_No = ?", cn, db::adOpenDynamic,
          db::adLockOptimistic, {e.fiscalYear, e.idNo});
  const bool exists = !rs.Eof();
  bool written = false;
  if (w == Writer::Add ? !exists : exists) {
    // The order within the day is asked for only when a row is added; a change passes 0, which
    // YokMaColumns ignores.
    const int64_t dayOrder = w == Writer::Add ? NextDayOrder(e.fiscalYear, e.d8601) : 0;
    // The search found no row in this case, so the recordset needs a new record before SetColumns
    // has anything to fill.
    if (w == Writer::Add) rs.AddNew();
    SetColumns(rs, YokMaColumns(w, e, dayOrder, workGroup));
    rs.Update();
    written = true;
  }
  rs.Close();
  cn.Close();
  return written;
}

}  // namespace openbal
