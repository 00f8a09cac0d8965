/*
 * Turns held rows into remittance rows in the journal, for tax or state revenue, in batch or
 * singly. WriteRemittance rereads each held row, skips those that no longer qualify, marks the
 * source as remitted and then adds the new row. What the new row holds comes from helper column
 * groups plus a table with one cell per mode, evaluated against a context built for that row. The
 * source's state is read before it is marked, and the table's conditions depend on that earlier
 * state.
 */
#include "remit/remit_rows.h"

#include <array>
#include <functional>

#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/runtime.h"

namespace remit {

namespace {

// The cells are indexed by the value of RemitMode, so this count and the order of the cells must
// follow that enum.
constexpr size_t kModes = 4;

// The references point at values of the current pass of WriteRemittance's loop, so a context must
// not be kept beyond it. The amount a is as held; the cells that need it negative negate it.
struct Ctx {
  RemitMode mode;
  const HeldRow& held;
  const HeldState& state;
  const RemitDay& day;
  int64_t newId, link, wg, odr;
  Money a;
};

// What a column of the remittance row gets in one mode; no cell: not written.
using Cell = std::function<db::Value(const Ctx&)>;
// A column is written when its cell for the mode exists and its condition, if there is one, holds.
// Otherwise it is left out of the row altogether, which is not the same as writing an empty text.
struct RemitColumn {
  const char* column;
  std::array<Cell, kModes> cells;  // by RemitMode
  // Written only when this holds (the cash-in-hand fact, the withheld mark).
  std::function<bool(const Ctx&)> when = nullptr;
};

Cell Lit(const char* text) {
  return [t = std::string(text)](const Ctx&) { return db::Value(t); };
}
Cell Zero() {
  return [](const Ctx&) { return db::Value(Money()); };
}
Cell Amount() {
  return [](const Ctx& c) { return db::Value(c.a); };
}
Cell MinusAmount() {
  return [](const Ctx& c) { return db::Value(-c.a); };
}

// The remittance row, column by column: batch and single differ where the two
// screens always have.
const std::vector<RemitColumn>& RemitColumns() {
  // Built on the first call and kept. The cells capture no row data, so the same table serves each
  // remittance with the context passed at the call.
  static const std::vector<RemitColumn> table = [] {
    // Cells by mode: tax batch, tax single, state-revenue batch, state-revenue single.
    auto same = [](const Cell& c) { return std::array<Cell, kModes>{c, c, c, c}; };
    // For columns where both state-revenue modes agree but the two tax modes may differ.
    auto tax = [](const Cell& batch, const Cell& single, const Cell& pub) {
      return std::array<Cell, kModes>{batch, single, pub, pub};
    };
    auto held = [](const Ctx& c) { return db::Value(c.held.IdNo); };
    const Cell heldCatr = [](const Ctx& c) { return db::Value(c.held.CATR); };
    // Amt and AMTJ take the amount as it is, while CSH and FLWCSH take it negated: paying out 500
    // stores 500 and -500. HNDBal is lowered just when the source was cash in hand. A
    // state-revenue batch adds the held item's name to the text, so item "X" for a row named "Y"
    // becomes "X (Y)".
    std::vector<RemitColumn> t = {
        {"CSHMJ", same(held)},
        {"CATR", {Lit("TAX"), heldCatr, Lit("PUB"), heldCatr}},
        {"SBCATR", {Lit("TAX"), nullptr, Lit("PUB"), nullptr}},
        {"RKN", tax(Lit("TAX"), Lit("TAX"), Lit("PUB"))},
        {"WRKGrp", {Lit("TAX"), Lit("TAX"), Lit("PUBJ"), Lit("PUB")}},
        {"WRKCode", tax(Lit("TAXJ"), Lit("TAXJ"), Lit("PUBJ"))},
        {"FTran", same(Lit("J"))},
        {"TrnType", same(Lit("2"))},
        {"JBLev", same(Lit("J"))},
        {"Ref", same([](const Ctx& c) { return db::Value(c.day.Voucher); })},
        {"Item",
         {[](const Ctx& c) { return db::Value(c.day.Item); }, [](const Ctx& c) { return db::Value(c.day.Item); },
          [](const Ctx& c) { return db::Value(c.day.Item + " (" + c.held.ItemName + ")"); },
          [](const Ctx& c) { return db::Value(c.day.Item); }}},
        {"JCshDet", {[](const Ctx& c) { return db::Value(c.day.Item); }, nullptr, nullptr, nullptr}},
        {"CodeJ", same(Lit(""))},
        {"TrnIN", same(Lit(""))},
        {"TFNo", same(Lit(""))},
        {"TrnOUT", same(Lit("CSH"))},
        {"TXT", tax(Lit("Y"), Lit("Y"), nullptr)},
        {"PUB", tax(nullptr, nullptr, Lit("Y"))},
        {"HUGX", {nullptr, Lit("Y"), nullptr, nullptr}, [](const Ctx& c) { return c.state.HUGX == "Y"; }},
        {"CSHT", same(Lit("Y"))},
        {"CSHB", same(Lit("Y"))},
        {"CSHB_SD", same(Lit("R"))},
        {"Rem", {Lit(""), Lit("นำส่งสรรพากร"), nullptr, Lit("นำส่งรายได้แผ่นดิน")}},
        {"SPAP2", same(Lit("CSH"))},
        {"SIT2", {nullptr, Lit("HND"), Lit(""), Lit("HND")}},
        {"Status2", {nullptr, Lit("ROR"), Lit(""), Lit("ROR")}},
        {"Rem2", {nullptr, Lit("รอนำส่งสรรพากร"), nullptr, Lit("รอนำส่งรายได้แผ่นดิน")}},
        {"Amt", same(Amount())},
        {"AMTJ", same(Amount())},
        {"JCsh", {Amount(), nullptr, nullptr, nullptr}},
        {"JCshNB", {Amount(), nullptr, nullptr, nullptr}},
        {"CSH", same(MinusAmount())},
        {"FLWCSH", same(MinusAmount())},
        {"HNDBal", same(MinusAmount()), [](const Ctx& c) { return c.state.CashInHand(); }},
    };
    // Zeroed for a tax batch alone; the other three modes do not write these columns.
    for (const char* z : {"JcshBG", "JCshPUB", "RCsh", "RcshBG", "RCshPUB", "RCshNB"})
      t.push_back({z, {Zero(), nullptr, nullptr, nullptr}});
    // Zeroed in all modes, since the payment is made in cash and these other balances take no part
    // in it.
    for (const char* z : {"CHQ", "BNK", "FZN", "YMM", "KNN", "DBT", "DPS", "BSK"}) t.push_back({z, same(Zero())});
    return t;
  }();
  return table;
}

// A single remittance takes no place in the day's order (its odr is 0).
void AddRemittanceRow(const Ctx& c) {
  // The key carries the new row's number, its link and group, and the Id_No of the row being paid.
  JournalColumns row = KeyColumns({c.newId, {c.link, c.wg, c.held.IdNo}, c.odr});
  AppendColumns(row, DayColumns({c.day.D8601, c.day.Month, c.day.DateText}));
  AppendColumns(row, ItemColumns(c.held.MainGrp, c.held.SubGrp, c.held.ItemCode, c.held.FID));
  AppendColumns(row, StageColumns(2, "SND"));
  AppendColumns(row, StateColumns({"CSH", "-", "-", std::nullopt}));
  for (const RemitColumn& col : RemitColumns()) {
    const Cell& cell = col.cells[static_cast<size_t>(c.mode)];
    // The cell is tested before the condition, so HUGX needs both the single tax mode and a source
    // row marked "Y".
    if (!cell || (col.when && !col.when(c))) continue;
    row.emplace_back(col.column, cell(c));
  }
  AddJournalRow(row);
}

FollowUp MarkingOf(RemitMode mode) {
  switch (mode) {
    case RemitMode::TaxBatch: return FollowUp::TaxBatchRemittance;
    case RemitMode::TaxSingle: return FollowUp::TaxSingleRemittance;
    case RemitMode::PubBatch: return FollowUp::PubBatchRemittance;
    case RemitMode::PubSingle: return FollowUp::PubSingleRemittance;
  }
  // Reached just for a value outside the four modes, which is then marked as a single tax
  // remittance.
  return FollowUp::TaxSingleRemittance;
}

bool IsBatch(RemitMode mode) { return mode == RemitMode::TaxBatch || mode == RemitMode::PubBatch; }

}  // namespace

// Reads the row's present state from the journal; empty when the year has no such row.
std::optional<HeldState> ReadHeldRow(int64_t idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT WRKCode, SPAP, SIT, Status, HUGX, FID, D8601 FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn,
          {mdMain::CurVornYear, idNo});
  std::optional<HeldState> s;
  if (!rs.Eof()) {
    // Null becomes "" and blanks are trimmed, so that the codes can be compared exactly.
    auto text = [&](const char* c) { return rs[c].IsNull() ? std::string() : TrimStoredText(rs[c].Text()); };
    // The values are given by position and must stay in the order of HeldState's fields.
    s = HeldState{text("WRKCode"),
                  text("SPAP"),
                  text("SIT"),
                  text("Status"),
                  text("HUGX"),
                  text("FID"),
                  rs["D8601"].IsNull() ? 0 : rs["D8601"].Int()};
  }
  rs.Close();
  cn.Close();
  return s;
}

// The bank text also tells the user to withdraw the cash first; the cheque text just names the
// state.
std::string BankOrChequeMessage(bool cheque) {
  if (cheque) return "รายการนี้ยังมีสภาพเป็นเช็คอยู่...";
  return "รายการนี้ ยังมีสภาพเป็นเงินฝากอยู่ในธนาคาร" + std::string(forms::vbCrLf) +
         "ต้องทำการถอนเงินสดออกจากธนาคารก่อน จึงจะนำส่งได้";
}

// Returns the numbers of the rows written, in input order. Skipped rows leave no entry: of three
// rows whose second was remitted meanwhile, two numbers come back, so a result cannot be matched
// to the input by position.
std::vector<int64_t> WriteRemittance(RemitMode mode, const std::vector<HeldRow>& rows, const RemitDay& day) {
  std::vector<int64_t> written;
  // Leaves before rows.front() below, which is undefined for an empty vector.
  if (rows.empty()) return written;
  db::WriteScope scope;
  // Each row is paid out of its own group, so that no group pays for another; a
  // tax batch links its rows on its first row's link.
  const int64_t batchLink = rows.front().LinkID;
  for (const HeldRow& held : rows) {
    // Read afresh for each row, because the list on the screen may be older than the journal.
    const std::optional<HeldState> state = ReadHeldRow(held.IdNo);
    // A row remitted meanwhile, or money still in a bank or a cheque: no payment.
    if (!state || !state->Waiting() || state->InBankOrCheque()) continue;
    StepAction action(day.DateText, day.Voucher, held.Amount);
    if (mode == RemitMode::TaxBatch) action.BatchLinkID = batchLink;
    // The source is marked after its state was copied, so the new row's conditions still see it as
    // it was before the payment.
    MarkSourceRow(held.IdNo, MarkingOf(mode), action);
    // The number and the day order are asked for once per row, after the previous remittance has
    // been added.
    const int64_t newId = NextJournalId();
    const int64_t odr = IsBatch(mode) ? NextDayOrder(mdMain::CurVornYear, day.D8601) : 0;
    // The link depends on the mode. For held row 40 with link 12, a state-revenue batch links on
    // 40 and a single remittance on 12, while a tax batch uses batchLink. The group stays the held
    // row's unless a tax batch finds one stored.
    int64_t link = held.LinkID, wg = held.WG;
    if (mode == RemitMode::TaxBatch) {
      link = batchLink;
      // The tax list does not carry the group: the row's own is read.
      if (const std::optional<RowLinks> own = ContinuingLinks(held.IdNo)) wg = own->WG;
    } else if (mode == RemitMode::PubBatch) {
      link = held.IdNo;
    }
    const Ctx c{mode, held, *state, day, newId, link, wg, odr, held.Amount};
    AddRemittanceRow(c);
    written.push_back(newId);
  }
  return written;
}

}  // namespace remit
