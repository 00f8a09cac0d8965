/*
 * Turns the stored fields of a journal row into its tag, marker, remark and tint, and holds the
 * tables for the grid's columns, widths and headings. A row is run through the whole rule table,
 * and each match adds to or overwrites what earlier matches set. The rules are templates, so an
 * owned RowState and a RowStateView get the same answers from one body of code.
 * JournalFieldColumns feeds the month's SELECT as well as the grid columns, so a field added there
 * is also read. The tables are built on first use and stay unchanged, which lets other code keep
 * references to them.
 */
#include "journal/journal_grid.h"

#include <algorithm>
#include <string_view>

#include "core/report_calendar.h"
#include "core/textcodec.h"

namespace journal {

namespace {

// A Null field equals nothing, not even an empty text.
template <class F>
bool Is(const F& f, std::string_view v) {
  return f && std::string_view(*f) == v;
}
template <class S>
bool Waiting(const S& r) {
  return Is(r.Status, "ROR");
}

// The negative conditions need a value too: a cheque whose CATR is Null meets neither CatrPKN nor
// CatrNotPKN, so both CHQ/CHQ rules pass it by.
template <class S>
bool ExtraHolds(Extra e, const S& r) {
  switch (e) {
    case Extra::None: return true;
    case Extra::FTranNotJ: return r.FTran && *r.FTran != "J";
    case Extra::CatrPKN: return Is(r.CATR, "PKN");
    case Extra::CatrNotPKN: return r.CATR && *r.CATR != "PKN";
    case Extra::BroughtForward: return Is(r.STEPCODE, "YM");
  }
  return false;
}

// A rule with its texts measured once: every row of a month meets every rule.
struct MeasuredRule {
  // Points into the static table of TagRules, which is never resized after it is built, so the
  // pointer stays good.
  const TagRule* rule;
  std::string_view spap;
  std::optional<std::string_view> sit;
  std::vector<std::string_view> workCodes;
};

const std::vector<MeasuredRule>& MeasuredRules() {
  static const std::vector<MeasuredRule> rules = [] {
    std::vector<MeasuredRule> out;
    for (const TagRule& r : TagRules()) {
      MeasuredRule m{&r, r.spap, std::nullopt, {}};
      // Left unset for a rule without a SIT, which keeps "any SIT" apart from a SIT that must
      // match.
      if (r.sit) m.sit = r.sit;
      for (const char* w : r.workCodes) m.workCodes.emplace_back(w);
      out.push_back(std::move(m));
    }
    return out;
  }();
  return rules;
}

// All conditions must hold. A row with SPAP "CSH", SIT "HND", Status "ROR" and WRKCode "RB2"
// passes the rule listing "RB1" and "RB2"; with a Null WRKCode it fails that rule but can still
// pass one with no work codes.
template <class S>
bool Matches(const MeasuredRule& m, const S& r) {
  if (!Is(r.SPAP, m.spap)) return false;
  // A rule without a SIT skips this test altogether, because Is would turn down a row whose SIT is
  // Null.
  if (m.sit && !Is(r.SIT, *m.sit)) return false;
  if (m.rule->waiting && !Waiting(r)) return false;
  if (!m.workCodes.empty() &&
      std::none_of(m.workCodes.begin(), m.workCodes.end(), [&](std::string_view w) { return Is(r.WRKCode, w); }))
    return false;
  return ExtraHolds(m.rule->extra, r);
}

}  // namespace

// These names are built into both the picture ids and the picture box names, so changing one
// changes both.
const char* MarkerName(MarkerKind k) {
  switch (k) {
    case MarkerKind::None: return "";
    case MarkerKind::SAVCHQ: return "SAVCHQ";
    case MarkerKind::WDW: return "WDW";
    case MarkerKind::NumSongTAX: return "NumSongTAX";
    case MarkerKind::NumSongPUB: return "NumSongPUB";
    case MarkerKind::NumFakZn: return "NumFakZn";
    case MarkerKind::RubKuunZn: return "RubKuunZn";
    case MarkerKind::Kuun: return "Kuun";
  }
  return "";
}

std::string MarkerPictureId(MarkerKind k) {
  return k == MarkerKind::None ? std::string() : std::string("marker:") + MarkerName(k);
}

std::string MarkerBoxName(MarkerKind k) {
  return k == MarkerKind::None ? std::string() : std::string("pic") + MarkerName(k);
}

const std::vector<TagRule>& TagRules() {
  using M = MarkerKind;
  using P = MarkerPick;
  // Order matters, since rows can match several rules. A waiting CSH/HND row with FTran "R" and
  // WRKCode "RB1" takes its tag from the first rule and the NumFakZn marker from the fourth. A
  // waiting BNK/BNK row likewise gets its tag from one rule and its marker from the BankMoney
  // rule, whose SIT is open.
  static const std::vector<TagRule> rules = {
      // cash
      {"CSH", "HND", false, {}, Extra::FTranNotJ, " ง/ส", P::None, M::None},
      {"CSH", "HND", true, {"PUBR"}, Extra::None, nullptr, P::Always, M::NumSongPUB},
      {"CSH", "HND", true, {"TAXR"}, Extra::None, nullptr, P::Always, M::NumSongTAX},
      {"CSH", "HND", true, {"RB1", "RB2"}, Extra::None, nullptr, P::Always, M::NumFakZn},
      {"CSH", "HND", true, {"WDW"}, Extra::None, nullptr, P::CashWithdrawal, M::None},
      // state revenue's cash deposited, to be withdrawn and remitted
      {"CSH", "BNK", true, {"PUBR"}, Extra::None, nullptr, P::Always, M::WDW},
      {"CSH", "DBT", true, {"YMM"}, Extra::None, " ล/น", P::Always, M::Kuun},
      {"CSH", "FZN", true, {"FK1", "FK2"}, Extra::None, " ฝาก", P::Always, M::RubKuunZn},
      // guarantee letters
      {"GRT", nullptr, true, {"RB1", "RB2"}, Extra::None, nullptr, P::Always, M::NumFakZn},
      {"GRT", nullptr, true, {"FK1", "FK2"}, Extra::None, " ฝาก", P::Always, M::RubKuunZn},
      // cheques
      {"CHQ", "CHQ", false, {}, Extra::CatrPKN, nullptr, P::Always, M::NumFakZn},
      {"CHQ", "CHQ", false, {}, Extra::CatrNotPKN, " เช็ค", P::WhenWaiting, M::SAVCHQ},
      {"CHQ", "BNK", false, {}, Extra::None, " ง/ฝ", P::WhenWaiting, M::WDW},
      {"CHQ", "FZN", true, {"FK1", "FK2"}, Extra::None, " ฝาก", P::Always, M::RubKuunZn},
      // bank money
      {"BNK", "BNK", false, {}, Extra::None, " ง/ฝ", P::None, M::None},
      // A balance brought forward in the bank is stored with no place of its own.
      {"BNK", "-", false, {}, Extra::BroughtForward, " ง/ฝ", P::None, M::None},
      {"BNK", nullptr, true, {}, Extra::None, nullptr, P::BankMoney, M::None},
      // interest
      {"INT", "BNK", false, {}, Extra::None, " ง/ฝ", P::WhenWaiting, M::WDW},
  };
  return rules;
}

namespace {

// Folds the matching rules into one result. There is no early exit, because the tag and the marker
// may come from different rules; where two rules set the same part, the later one wins.
template <class S>
TagAndMarker TagAndMarkerOf(const S& r) {
  TagAndMarker out;
  for (const MeasuredRule& m : MeasuredRules()) {
    if (!Matches(m, r)) continue;
    const TagRule& rule = *m.rule;
    // A rule without a tag leaves the one set by an earlier rule standing.
    if (rule.tag) out.tag = rule.tag;
    switch (rule.pick) {
      case MarkerPick::None: break;
      case MarkerPick::Always:
        out.marker = rule.marker;
        out.hint = true;
        break;
      case MarkerPick::WhenWaiting:
        // The rule has already matched and written its tag; only the marker depends on waiting. A
        // CHQ/BNK row that no longer waits keeps its tag and shows no marker.
        if (Waiting(r)) {
          out.marker = rule.marker;
          out.hint = true;
        }
        break;
      case MarkerPick::CashWithdrawal:
        // FID is tested first, so a row with FID "020701" and MainGrp "03" gets the tax marker.
        // With neither value the marker stays as it was, yet the hint is still set.
        if (Is(r.FID, "020701")) out.marker = MarkerKind::NumSongTAX;
        else if (Is(r.MainGrp, "03")) out.marker = MarkerKind::NumSongPUB;
        out.hint = true;
        break;
      case MarkerPick::BankMoney:
        out.marker = Is(r.FID, "020701") ? MarkerKind::NumSongTAX : MarkerKind::WDW;
        out.hint = true;
        break;
    }
  }
  return out;
}

// The order of the cases decides. Without a Rem the cheque number stands in for it; a waiting row
// shows its cheque number in place of Rem; a row with Status "-" or "CUT" shows Rem only when
// WRKCode is "KNN" and KNNBY is "DAC". Other rows show Rem, with a long bank prefix shortened.
template <class S>
std::string RemarkOf(const S& r) {
  const std::string chq = r.CHQ_No ? Trim(std::string(*r.CHQ_No)) : std::string();
  if (!r.Rem) return r.CHQ_No ? "เลขที่ " + chq : std::string();
  const std::string rem = Trim(std::string(*r.Rem));
  if (Is(r.Status, "ROR")) {
    if (!r.CHQ_No) return rem;
    return chq.empty() ? std::string() : "เลขที่ " + chq;
  }
  if (Is(r.Status, "-") || Is(r.Status, "CUT")) return Is(r.WRKCode, "KNN") && Is(r.KNNBY, "DAC") ? rem : std::string();
  static const std::string kLongBank = "บ/ช ธนาคาร";
  // The prefix is 10 characters long, counted as characters because Thai letters take several
  // bytes in UTF-8. The short form replaces it and the text from character 11 on follows.
  if (Utf8Left(rem, 10) == kLongBank) return "บ/ช ธ." + Utf8Mid(rem, 11);
  return rem;
}

// A waiting row with a Null FTran, or one outside the list, stays untinted. Whole texts are
// compared, so a longer code that begins with a listed letter does not count.
template <class S>
bool TintedOf(const S& r) {
  static const char* const kinds[] = {"R", "W", "S", "D", "J", "F", "K"};
  if (!Waiting(r) || !r.FTran) return false;
  return std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return Is(r.FTran, k); });
}

}  // namespace

// The templates stay private to this file, so both kinds of state are instantiated through these
// overloads.
TagAndMarker StateTagAndMarker(const RowState& r) { return TagAndMarkerOf(r); }
TagAndMarker StateTagAndMarker(const RowStateView& r) { return TagAndMarkerOf(r); }
std::string RemarkText(const RowState& r) { return RemarkOf(r); }
std::string RemarkText(const RowStateView& r) { return RemarkOf(r); }
bool IsTintedRow(const RowState& r) { return TintedOf(r); }
bool IsTintedRow(const RowStateView& r) { return TintedOf(r); }

const std::vector<FieldColumn>& JournalFieldColumns() {
  using C = Conv;
  // A field may fill more than one column: SIT goes to 15 as stored and to 29 trimmed, TrnIN to 11
  // and 27. MonthRows stores its column positions in this same order, and column numbers must stay
  // below kJournalCols.
  static const std::vector<FieldColumn> cols = {
      {0, "D8601", C::Trimmed},    {2, "Ref", C::SpacePlusTrimmed}, {3, "Item", C::Text},
      {6, "Id_No", C::Trimmed},    {7, "Mnth", C::Trimmed},         {8, "MainGrp", C::Trimmed},
      {9, "SubGrp", C::Trimmed},   {10, "ItemCode", C::Trimmed},    {11, "TrnIN", C::Trimmed},
      {13, "Ref2", C::Trimmed},    {14, "FTran", C::Text},          {15, "SIT", C::Text},
      {16, "CHQ_No", C::Trimmed},  {17, "BB_Nm", C::Text},          {18, "BB_Id", C::Text},
      {19, "OPRT8601", C::Text},   {20, "OPRTDate", C::Trimmed},    {21, "FID", C::Trimmed},
      {22, "TrnDate", C::Trimmed}, {23, "WRKGrp", C::Trimmed},      {24, "LinkID", C::Trimmed},
      {25, "KNNRef", C::Trimmed},  {26, "KNNDate", C::Trimmed},     {27, "TrnIN", C::Trimmed},
      {28, "Status", C::Trimmed},  {29, "SIT", C::Trimmed},         {30, "TrnOUT", C::Trimmed},
      {31, "SPAP", C::Trimmed},    {32, "RKN", C::Trimmed},         {33, "CSHT", C::Trimmed},
      {34, "YM", C::Trimmed},      {35, "CSH", C::Trimmed},         {36, "BSK", C::Trimmed},
      {37, "CATR", C::Trimmed},    {38, "SBCATR", C::Trimmed},      {39, "WRKCode", C::Trimmed},
      {41, "JBLev", C::Trimmed},   {42, "BNK_Trnf2", C::Trimmed},   {43, "WG", C::Text},
      {44, "STEP", C::Text},       {45, "STEPCODE", C::Text},       {49, "CBQID", C::Text},
      {50, "HUGX", C::Text},       {51, "SUBTRN", C::Text},
  };
  return cols;
}

// Starts with fields needed by the rules, date and amount, then adds the grid's own fields,
// leaving out those already listed, so SIT is selected once though it fills two columns. STEPCODE,
// which the rules also read, gets in only through JournalFieldColumns; dropping it there would
// make MonthRows throw.
const std::string& JournalMonthQuery() {
  static const std::string sql = [] {
    std::vector<std::string> cols = {"D8601",   "TrnDate", "Amt",     "SPAP", "SIT", "Status", "FTran",
                                     "WRKCode", "FID",     "MainGrp", "CATR", "Rem", "CHQ_No", "KNNBY"};
    for (const FieldColumn& fc : JournalFieldColumns())
      if (std::find(cols.begin(), cols.end(), fc.field) == cols.end()) cols.push_back(fc.field);
    std::string list;
    for (const std::string& c : cols) list += (list.empty() ? "" : ", ") + c;
    return "SELECT " + list + " FROM VORN02 WHERE FYear = ? AND Mnth = ? ORDER BY D8601, Id_No";
  }();
  return sql;
}

const std::vector<GridLayout>& ScreenGridLayouts() {
  static const std::vector<GridLayout> layouts = [] {
    // Columns not given a width below stay at 0 and so hidden. The seven widths add up to 12260,
    // the same as kGridWidthFew, so a wider column needs a matching change there.
    std::vector<int> journal(kJournalCols, 0);
    journal[1] = 1100;
    journal[2] = 1500;
    journal[3] = 5080;
    journal[4] = 1270;
    journal[46] = 570;
    journal[47] = 2070;
    journal[48] = 670;
    const std::vector<int> summary = {3240, 1030, 1010, 1230, 1110, -1, 0};
    return std::vector<GridLayout>{
        {"mfgVornTrans", kJournalCols, journal},
        {"mfgSubsidyVorn", 7, summary},
        {"mfgSchoolICM", 7, summary},
        {"mfgCashOnHand", 2, {3300, 1080}},
        {"mfgShowRecordID", 12, {0, 0, 0, 1020, 5400, 1000, 0, 0, 0, 0, 0, 0}},
        {"mfgCashDetail", 11, {4120, 1130, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
  }();
  return layouts;
}

const std::vector<std::pair<int, const char*>>& JournalColumnHeadings() {
  static const std::vector<std::pair<int, const char*>> headings = {
      {kColDate, "วันที่"}, {kColRef, "เลขที่เอกสาร"}, {kColItem, "รายการ"}, {kColAmt, "จำนวนเงิน"},
      {kColTag, "อยู่ที่"},  {kColRemark, "หมายเหตุ"}, {kColMarker, "ต่อไป"},
  };
  return headings;
}

int JournalColumnWidth(int col) {
  // Relies on the journal grid being the first entry of the layouts.
  const std::vector<int>& widths = ScreenGridLayouts().front().widths;
  return col >= 0 && col < static_cast<int>(widths.size()) ? widths[static_cast<size_t>(col)] : 0;
}

// An unknown code gives the same 0 as "10", so the result cannot be used to check a month.
int FiscalPosition(const std::string& month) {
  for (int i = 0; i < 12; ++i)
    if (month == core::kFiscalMonthCodes[i]) return i;
  return 0;
}

// A position outside 0 to 11 gives an empty text, not an exception.
std::string MonthOfPosition(int position) {
  return position >= 0 && position < 12 ? core::kFiscalMonthCodes[position] : "";
}

}  // namespace journal
