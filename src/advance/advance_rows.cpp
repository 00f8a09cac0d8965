/*
 * Adds the row for money lent out of a cash lot and corrects it later. The row carries the amount
 * with a minus in its cash columns and with a plus as debt, and the paying cash row is charged the
 * same sum, so the two have to move together. SaveAdvance writes both at once, while
 * RewriteAdvanceRow passes on only the difference from the earlier amount. LotCashLeft tells how
 * much a lot can still give.
 */
#include "advance/advance_rows.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/payment_cash.h"
#include "journal/rowactions_rollback.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace advance {

namespace {

// sbcatr is looked up once and serves two columns, WRKGrp and SBCATR.
struct Ctx {
  const AdvanceEntry& e;
  int64_t idNo, odr;
  std::string sbcatr;
};
using Cell = std::function<db::Value(const Ctx&)>;
Cell Lit(const char* t) {
  return [s = std::string(t)](const Ctx&) { return db::Value(s); };
}

// The advance row, column by column.
const std::vector<std::pair<const char*, Cell>>& AdvanceColumns() {
  // The signs matter: lending 1000 writes -1000 to HNDBal, FLWCSH and CSH, and +1000 to Amt, AMTJ
  // and DBT. A return later enters DBT with a minus, which cancels the debt.
  static const std::vector<std::pair<const char*, Cell>> t = {
      {"CSHMJ", [](const Ctx& c) { return db::Value(c.e.LotIdNo); }},
      {"YKT", Lit("Y")},
      {"CSHT", Lit("Y")},
      {"CSHB", Lit("")},
      {"CSHB_SD", Lit("")},
      {"FTran", Lit("Y")},
      {"TrnType", Lit("2")},
      {"WRKGrp", [](const Ctx& c) { return db::Value(c.sbcatr); }},
      {"WRKCode", Lit("YMM")},
      {"RKN", Lit("YMM")},
      {"JBLev", Lit("Y")},
      {"CATR", [](const Ctx& c) { return db::Value(c.e.CATR); }},
      {"SBCATR", [](const Ctx& c) { return db::Value(c.sbcatr); }},
      {"BYM", Lit("Y")},
      {"Ref", [](const Ctx& c) { return db::Value(Trim(c.e.Voucher)); }},
      {"Ref2", [](const Ctx& c) { return db::Value(std::to_string(c.e.D8601) + std::to_string(c.idNo)); }},
      {"Item", [](const Ctx& c) { return db::Value(Trim(c.e.Item)); }},
      {"Amt", [](const Ctx& c) { return db::Value(c.e.Amount); }},
      {"AMTJ", [](const Ctx& c) { return db::Value(c.e.Amount); }},
      {"HNDBal", [](const Ctx& c) { return db::Value(-c.e.Amount); }},
      {"FLWCSH", [](const Ctx& c) { return db::Value(-c.e.Amount); }},
      {"CSH", [](const Ctx& c) { return db::Value(-c.e.Amount); }},
      {"CHQ", [](const Ctx&) { return db::Value(Money()); }},
      {"DBT", [](const Ctx& c) { return db::Value(c.e.Amount); }},
      {"TrnIN", Lit("BYM")},
      {"TrnOUT", Lit("CSH")},
      {"CodeJ", Lit("BY")},
      {"Borwr", Lit("")},
  };
  return t;
}

void OpenRow(db::Connection& cn, db::Recordset& rs, int64_t idNo) {
  OpenWriteConnection(cn);
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenDynamic, db::adLockOptimistic,
          {mdMain::CurVornYear, idNo});
}

}  // namespace

// With a day the smaller figure wins, so neither the cash left now nor the day's own limit is
// exceeded: 800 now and 500 for the day give 500, 300 now and 500 for the day give 300. A day of 0
// skips the second figure.
Money LotCashLeft(int64_t wg, int64_t day) {
  const Money now = journal::SumFundCashByWG(wg);
  return day > 0 ? std::min(now, GroupOwnCashFrom(wg, day)) : now;
}

int64_t SaveAdvance(const AdvanceEntry& e) {
  db::WriteScope scope;
  // Drawn first because the key, Ref2 and, without a lot, the link are made from it.
  const int64_t id = NextJournalId();
  const Ctx c{e, id, NextDayOrder(mdMain::CurVornYear, e.D8601), LookupFdbSbcatr(e.MainGrp + e.SubGrp + e.ItemCode)};
  // An advance from a lot joins the lot's link; with LotIdNo 0 its own id becomes the link.
  const RowLinks links{e.LotIdNo != 0 ? e.LotLinkID : id, e.LotWG, e.LotIdNo};
  JournalColumns row = KeyColumns({id, links, c.odr});
  AppendColumns(row, DayColumns({e.D8601, e.Month, Trim(e.DateText)}));
  AppendColumns(row, ItemColumns(e.MainGrp, e.SubGrp, e.ItemCode));
  // Lent: the cash is out, owed back by the borrower.
  const RowState lent{"CSH", "DBT", "ROR", std::nullopt};
  AppendColumns(row, StageColumns(3, "YMM"));
  AppendColumns(row, StateColumns(lent));
  // The lent state goes in twice, as the current state and in slot 3, the same step number as in
  // StageColumns.
  AppendColumns(row, SlotColumns(3, lent));
  for (const auto& [column, cell] : AdvanceColumns()) row.emplace_back(column, cell(c));
  if (Trim(e.Remark).empty()) row.emplace_back("Rem", "สัญญายืมเงิน");
  AddJournalRowIfAbsent(id, row);
  AddToSourceJCsh(e.LotIdNo, e.Amount);
  return id;
}

bool RewriteAdvanceRow(int64_t idNo, const AdvanceEdit& e) {
  db::WriteScope scope;
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, idNo);
  const bool found = !rs.Eof();
  // The charge on the paying row is moved inside this block as well, so a missing advance leaves
  // it untouched.
  if (found) {
    const Money n = e.Amount;
    SetColumns(rs, ItemColumns(e.MainGrp, e.SubGrp, e.ItemCode));
    rs.Set("BYM", "Y");
    SetColumns(rs, DayColumns({e.D8601, e.Month, Trim(e.DateText)}));
    rs.Set("Ref", Trim(e.Voucher));
    rs.Set("Item", Trim(e.Item));
    // CSH and DBT receive their new figures further down, so this loop must stay above them.
    for (const char* z : {"CSH", "CHQ", "BNK", "FZN", "YMM", "KNN", "DBT", "DPS", "BSK"}) rs.Set(z, Money());
    rs.Set("Amt", n);
    rs.Set("POUT", n);
    rs.Set("AMTJ", n);
    rs.Set("CATR", e.CATR);
    rs.Set("SBCATR", e.SBCATR);
    // The change of amount moves the paying row's charge, opening or closing it.
    const Money d = n - e.OrigAmount;
    // OrigAmount has to be the sum charged so far, or the charge drifts. From 1000 to 1200,
    // another 200 is charged; from 1000 to 700, ReturnCashTaken gets 300 as a positive sum; with
    // no change neither runs.
    if (d > Money()) AddToSourceJCsh(e.PayingRow, d);
    else if (d < Money()) journal::ReturnCashTaken(e.PayingRow, -d);
    rs.Set("FLWCSH", -n);
    rs.Set("HNDBal", -n);
    rs.Set("SPAP", "CSH");
    // Recording a return closed the advance with SIT and Status "-"; writing "DBT" and "ROR" again
    // would put it back among the open advances.
    if (!e.ReturnExists) {
      rs.Set("SIT", "DBT");
      rs.Set("Status", "ROR");
    }
    rs.Set("TrnOUT", "CSH");
    rs.Set("CSH", -n);
    rs.Set("DBT", n);
    if (Trim(e.Remark).empty()) rs.Set("Rem", "สัญญายืมเงิน");
    rs.Set("Borwr", "");
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}

}  // namespace advance
