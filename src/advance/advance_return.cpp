/*
 * Books the return of an advance and corrects one already booked. The amounts typed for cash and
 * documents pass the refusal checks first, then decide a medium, and the medium picks the table of
 * columns to write. RecordAdvanceReturn closes the advance row and adds the return row inside one
 * write scope; RewriteAdvanceReturn changes only the return row, clearing what the old medium
 * wrote before it applies the same table. Both must run their refusal check before they take the
 * amounts out of their optionals, because they do so without testing them again.
 */
#include "advance/advance_return.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/row_helpers.h"
#include "journal/voucher_use.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace advance {

namespace {

// A blank box is 0, within every limit.
bool WithinLimits(const std::string& text) { return Trim(text).empty() || AmountWithinLimits(Trim(text)); }

// An empty box counts as 0; text that is no amount gives nothing.
std::optional<Money> BoxAmount(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return Money();
  return Money::Parse(t);
}

// What a cell needs to work out its value. The entry is referred to, not copied, so it must
// outlive the Ctx.
struct Ctx {
  const ReturnEntry& e;
  int64_t idNo, odr;
  Money cash, docs;
};
using Cell = std::function<db::Value(const Ctx&)>;
// The closure keeps its own copy of the text, so the static tables below depend on nothing outside
// themselves.
Cell Lit(const char* t) {
  return [s = std::string(t)](const Ctx&) { return db::Value(s); };
}
Money Total(const Ctx& c) { return c.cash + c.docs; }

// Columns written for a new return whatever its medium, as pairs of name and cell. The table is
// built on the first call and reused, so a cell must take entry values from the Ctx it is handed
// and never capture them.
const std::vector<std::pair<const char*, Cell>>& CommonColumns() {
  // CSHMJ points back to the advance row. Ref2 is the day followed by the row's own id: D8601
  // 20250115 with idNo 42 gives "2025011542".
  static const std::vector<std::pair<const char*, Cell>> t = {
      {"CSHMJ", [](const Ctx& c) { return db::Value(c.e.AdvanceIdNo); }},
      {"YKT", Lit("Y")},
      {"CSHB", Lit("Y")},
      {"CSHB_SD", Lit("R")},
      {"CATR", [](const Ctx& c) { return db::Value(c.e.CATR); }},
      {"SBCATR", [](const Ctx& c) { return db::Value(c.e.SBCATR); }},
      {"Ref", [](const Ctx& c) { return db::Value(Trim(c.e.Voucher)); }},
      {"Ref2", [](const Ctx& c) { return db::Value(std::to_string(c.e.D8601) + std::to_string(c.idNo)); }},
      {"Item", [](const Ctx& c) { return db::Value("รับคืน เงินยืม (" + Trim(c.e.ItemName) + ")"); }},
      {"Amt", [](const Ctx& c) { return db::Value(Total(c)); }},
      {"CodeJ", Lit("BK")},
      {"FTran", Lit("K")},
      {"TrnType", Lit("1")},
      {"WRKGrp", [](const Ctx& c) { return db::Value(LookupFdbSbcatr(c.e.MainGrp + c.e.SubGrp + c.e.ItemCode)); }},
      {"WRKCode", Lit("KNN")},
      {"JBLev", Lit("K")},
      {"RKN", Lit("KNN")},
      {"SBRKN", [](const Ctx& c) { return db::Value(ReturnMediumOf(c.cash, c.docs)); }},
      {"SIT", Lit("-")},
      {"Status", Lit("-")},
      {"TrnOUT", Lit("")},
  };
  return t;
}

// By medium. Cash returned becomes a lot in hand of the advance's group, whole
// for "CSH" as for the cash part of "DAC", so that the group's cash left grows.
const std::vector<std::pair<const char*, Cell>>& MediumColumns(const std::string& medium) {
  // The whole total is cash, so CSH, FLWCSH and HNDBal carry it in full. DBT gets it with a minus:
  // returning 500 writes -500 against the +500 on the advance row.
  static const std::vector<std::pair<const char*, Cell>> csh = {
      {"SPAP", Lit("CSH")},
      {"KNNBY", Lit("CSH")},
      {"CSHT", Lit("Y")},
      {"CSH", [](const Ctx& c) { return db::Value(Total(c)); }},
      {"FLWCSH", [](const Ctx& c) { return db::Value(Total(c)); }},
      {"HNDBal", [](const Ctx& c) { return db::Value(Total(c)); }},
      {"SIT", Lit("HND")},
      {"DBT", [](const Ctx& c) { return db::Value(-Total(c)); }},
      {"CHOD", [](const Ctx&) { return db::Value(Money()); }},
      {"AMTJ", [](const Ctx&) { return db::Value(Money()); }},
      // Received back, as the cash part of a mixed return is: the advance itself
      // counts as paid out, and the fund's summaries would lose what came home.
      {"AMTR", [](const Ctx& c) { return db::Value(Total(c)); }},
  };
  // HNDBal and SIT are absent because no cash came in; SIT keeps the "-" that was set before this
  // table is applied.
  static const std::vector<std::pair<const char*, Cell>> doc = {
      {"SPAP", Lit("DOC")},
      {"KNNBY", Lit("DOC")},
      {"CSHT", Lit("-")},
      {"CSH", [](const Ctx&) { return db::Value(Money()); }},
      {"FLWCSH", [](const Ctx&) { return db::Value(Money()); }},
      {"DBT", [](const Ctx& c) { return db::Value(-Total(c)); }},
      {"BSK", [](const Ctx& c) { return db::Value(Total(c)); }},
  };
  // Cash and documents are split, while DBT clears the whole debt. With 300 in cash and 200 in
  // documents, CSH, FLWCSH, HNDBal and AMTR are 300, BSK is 200 and DBT is -500. SPAP is "CSH" as
  // for pure cash; KNNBY "DAC" marks the row as mixed.
  static const std::vector<std::pair<const char*, Cell>> dac = {
      {"SPAP", Lit("CSH")},
      {"KNNBY", Lit("DAC")},
      {"CSHT", Lit("Y")},
      {"CSH", [](const Ctx& c) { return db::Value(c.cash); }},
      {"FLWCSH", [](const Ctx& c) { return db::Value(c.cash); }},
      {"HNDBal", [](const Ctx& c) { return db::Value(c.cash); }},
      {"SIT", Lit("HND")},
      {"DBT", [](const Ctx& c) { return db::Value(-Total(c)); }},
      {"BSK", [](const Ctx& c) { return db::Value(c.docs); }},
      {"CHOD", [](const Ctx&) { return db::Value(Money()); }},
      {"AMTR", [](const Ctx& c) { return db::Value(c.cash); }},
      {"Rem", [](const Ctx& c) { return db::Value(MixedReturnRemark(c.cash, c.docs, c.e.FromList)); }},
  };
  // Whatever is neither "CSH" nor "DOC" gets the mixed table, even "", so callers must have
  // refused an empty medium beforehand.
  return medium == "CSH" ? csh : medium == "DOC" ? doc : dac;
}

// Opens row idNo of the current year for updating. The caller has to test Eof before using the
// fields and to close both rs and cn.
void OpenRow(db::Connection& cn, db::Recordset& rs, int64_t idNo) {
  OpenWriteConnection(cn);
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenDynamic, db::adLockOptimistic,
          {mdMain::CurVornYear, idNo});
}

// Takes the advance out of the open ones: ReadOpenAdvances wants Status "ROR", and it becomes "-"
// here. When the row is gone, nothing is written and no error is raised.
void CloseAdvanceStep(const ReturnEntry& e) {
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, e.AdvanceIdNo);
  if (!rs.Eof()) {
    rs.Set("STEPNOW", "3");
    // Copied before SIT and Status are overwritten; the other way round, SIT3 and Status3 would
    // hold "-" and the state of the open advance would be lost.
    for (const char* c : {"SPAP", "SIT", "Status", "Rem"}) rs.Set(std::string(c) + "3", rs[c]);
    rs.Set("SIT", "-");
    rs.Set("Status", "-");
    rs.Set("TrnDate2", Trim(e.DateText));
    rs.Set("Ref2", Trim(e.Voucher));
    // BoxAmount turns a blank into 0, so blanks are ruled out first to keep Amt2 from becoming 0.
    // Unreadable text leaves Amt2 alone too.
    if (!Trim(e.AdvanceAmountText).empty())
      if (const auto a = BoxAmount(e.AdvanceAmountText)) rs.Set("Amt2", *a);
    rs.Update();
  }
  rs.Close();
  cn.Close();
}

}  // namespace

// Two zeros, or a negative on either side, match no branch: 500 and 0 give "CSH", 600 and -100
// give "".
std::string ReturnMediumOf(Money cash, Money docs) {
  if (cash > Money() && docs == Money()) return "CSH";
  if (cash == Money() && docs > Money()) return "DOC";
  if (cash > Money() && docs > Money()) return "DAC";
  return "";
}

std::string MixedReturnRemark(Money cash, Money docs, bool fromList) {
  return std::string(fromList ? " " : "") + "บสค. " + FormatNumberPattern(docs, "##,##") + " | งส. " +
         FormatNumberPattern(cash, "##,##");
}

// The first failing check gives the answer. Reading both amounts must stay ahead of the
// comparisons, which dereference them.
std::optional<std::string> ReturnRefusal(const ReturnEntry& e) {
  if (AmountPastLimits(Trim(e.CashText)) || AmountPastLimits(Trim(e.DocsText))) return std::string(kAmountLimitMessage);
  const auto cash = BoxAmount(e.CashText), docs = BoxAmount(e.DocsText);
  if (!cash || !docs) return "จำนวนเงินที่คืนต้องเป็นตัวเลขที่ไม่น้อยกว่า 0";
  if (!WithinLimits(e.CashText) || !WithinLimits(e.DocsText)) return std::string(kAmountLimitMessage);
  if (*cash < Money() || *docs < Money()) return "จำนวนเงินที่คืนต้องเป็นตัวเลขที่ไม่น้อยกว่า 0";
  // The return has to cover the advance exactly: for 500 lent, 300 in cash and 200 in documents
  // pass, 300 and 100 do not.
  if (*cash + *docs != e.AdvanceAmount)
    return e.FromList ? "ยอดที่คืน ไม่เท่ากับยอดจำนวนเงินที่ยืม" : "ยอดที่คืนทั้งเงินสดและเอกสาร ไม่เท่ากับยอดจำนวนเงินที่ยืม";
  // Catches two zero amounts against a zero advance, where the sum does match.
  if (ReturnMediumOf(*cash, *docs).empty()) return "ยังไม่ได้ระบุยอดที่คืนเป็นเงินสดหรือเอกสาร";
  if (e.AdvanceIdNo == 0) return "ท่านยังไม่ได้เลือกรายการเงินยืมที่จะรับคืน";
  if (!e.DayTaken) return "ท่านยังไม่ได้เลือกวันที่รับคืนเงินยืมจากปฏิทิน";
  if (!journal::InFiscalYear(mdMain::CurVornYear, e.D8601)) return "วันที่รับคืนไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear;
  // A return on the very day of the advance passes.
  if (e.D8601 < e.AdvanceD8601) return "วันที่รับคืนต้องไม่ก่อนวันที่ยืมเงิน";
  return journal::VoucherRefusal(e.Voucher);
}

int64_t RecordAdvanceReturn(const ReturnEntry& e) {
  if (ReturnRefusal(e)) return 0;
  const Money cash = *BoxAmount(e.CashText), docs = *BoxAmount(e.DocsText);
  // Held until the function returns, so closing the advance and adding the return fall in the same
  // scope.
  db::WriteScope scope;
  CloseAdvanceStep(e);
  const int64_t id = NextJournalId();
  const Ctx c{e, id, NextDayOrder(mdMain::CurVornYear, e.D8601), cash, docs};
  // The return takes over the advance's LinkID and WG and names the advance row as its source.
  JournalColumns row = KeyColumns({id, {e.LinkID, e.WG, e.AdvanceIdNo}, c.odr});
  AppendColumns(row, DayColumns({e.D8601, e.Month, Trim(e.DateText)}));
  AppendColumns(row, ItemColumns(e.MainGrp, e.SubGrp, e.ItemCode));
  AppendColumns(row, StageColumns(4, "KNN"));
  // The medium's columns come last: they settle what the common ones leave open.
  for (const auto& [column, cell] : CommonColumns()) row.emplace_back(column, cell(c));
  for (const auto& [column, cell] : MediumColumns(ReturnMediumOf(cash, docs))) row.emplace_back(column, cell(c));
  AddJournalRowIfAbsent(id, row);
  return id;
}

// Like ReturnRefusal, but without the tests for a chosen advance, a picked day and the voucher;
// the edit screen checks a changed voucher itself. The sum is held to OrigAmount, so an edit can
// shift money between cash and documents but not change the total.
std::optional<std::string> ReturnEditRefusal(const ReturnEdit& e) {
  if (AmountPastLimits(Trim(e.CashText)) || AmountPastLimits(Trim(e.DocsText))) return std::string(kAmountLimitMessage);
  const auto cash = BoxAmount(e.CashText), docs = BoxAmount(e.DocsText);
  if (!cash || !docs) return "จำนวนเงินที่คืนต้องเป็นตัวเลขที่ไม่น้อยกว่า 0";
  if (!WithinLimits(e.CashText) || !WithinLimits(e.DocsText)) return std::string(kAmountLimitMessage);
  if (*cash < Money() || *docs < Money()) return "จำนวนเงินที่คืนต้องเป็นตัวเลขที่ไม่น้อยกว่า 0";
  if (*cash + *docs != e.OrigAmount) return "ยอดที่คืนทั้งเงินสดและเอกสาร ไม่เท่ากับยอดจำนวนเงินที่ยืม";
  if (ReturnMediumOf(*cash, *docs).empty()) return "ยังไม่ได้ระบุยอดที่คืนเป็นเงินสดหรือเอกสาร";
  if (!journal::InFiscalYear(mdMain::CurVornYear, e.D8601)) return "วันที่รับคืนไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear;
  // An AdvanceD8601 of 0, which RowDay gives for a missing advance, sets no lower limit.
  if (e.D8601 < e.AdvanceD8601) return "วันที่รับคืนต้องไม่ก่อนวันที่ยืมเงิน";
  return std::nullopt;
}

bool RewriteAdvanceReturn(int64_t idNo, const ReturnEdit& e) {
  if (ReturnEditRefusal(e)) return false;
  const Money cash = *BoxAmount(e.CashText), docs = *BoxAmount(e.DocsText);
  db::WriteScope scope;
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, idNo);
  const bool found = !rs.Eof();
  if (found) {
    SetColumns(rs, DayColumns({e.D8601, e.Month, Trim(e.DateText)}));
    rs.Set("Ref", Trim(e.Voucher));
    rs.Set("Item", Trim(e.Item));
    rs.Set("Amt", cash + docs);
    // What the old medium wrote goes before the new medium's columns are written.
    for (const char* c : {"CSH", "FLWCSH", "HNDBal", "BSK", "AMTR", "AMTJ", "CHOD", "POUT"}) rs.Set(c, db::Value());
    // The mixed table writes its remark anew; for the other media the old split must not linger.
    rs.Set("Rem", db::Value());
    // Needed when the new medium is documents, whose table does not set SIT: an earlier "HND"
    // would otherwise stay.
    rs.Set("SIT", "-");
    // The medium cells read only the two amounts and FromList, so a nearly empty entry is enough.
    // A cell that used another entry field would find its default here. FromList stays false,
    // hence a mixed remark gets no leading blank.
    ReturnEntry r;
    r.D8601 = e.D8601;
    const Ctx c{r, idNo, 0, cash, docs};
    // Going from mixed to documents, the table never mentions HNDBal, AMTR or CHOD; without the
    // clearing above, the old cash would still stand as in hand.
    for (const auto& [column, cell] : MediumColumns(ReturnMediumOf(cash, docs))) rs.Set(column, cell(c));
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}

}  // namespace advance
