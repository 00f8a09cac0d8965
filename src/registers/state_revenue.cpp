/*
 * Works out one month of the state revenue register from two reads of VORN02. The first covers
 * October up to the chosen month and gives the year's totals and balance. The second takes the
 * month alone; its movement is taken off the year balance to find the opening balance, which then
 * runs down the lines. EffectOf judges the rows in both reads, so totals and lines follow one
 * rule.
 */
#include "registers/state_revenue.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "registers/cash_book.h"

namespace registers {

namespace {

// The fiscal year starts in October, so a month's index tells how many months come before it: "01"
// is at 3, after 10, 11 and 12.
const char* const kFiscalOrder[12] = {"10", "11", "12", "01", "02", "03", "04", "05", "06", "07", "08", "09"};

bool IsRemittance(const std::string& lev) { return lev == "J" || lev == "F" || lev == "K"; }

// What a row does: adds to the receipts, to the remittances, moves the balance.
struct Effect {
  bool receipt = false, remittance = false, moves = false, shows = false;
};

// An opening row counts as a receipt and moves the balance whatever its level; the level decides
// only whether its amounts are shown. Otherwise R is a receipt, W moves the balance without
// entering either total, and a level not listed has no effect.
Effect EffectOf(bool opening, const std::string& lev) {
  Effect e;
  if (opening) {
    e.receipt = e.moves = true;
    e.shows = lev == "R" || lev == "D" || IsRemittance(lev);
  } else if (lev == "R") {
    e.receipt = e.moves = e.shows = true;
  } else if (lev == "W") {
    e.moves = e.shows = true;
  } else if (IsRemittance(lev)) {
    e.remittance = e.moves = e.shows = true;
  }
  return e;
}

// COALESCE turns Null parts into 0 for Movement. The text ends in a space because both reads
// append their own AND condition.
const char* kColumns =
    "SELECT D8601, Odr, YM, FTran, JBLev, Ref, Item, Amt, "
    "COALESCE(CSH, 0) + COALESCE(CHQ, 0) AS CshAndChq, COALESCE(BNK, 0) AS BNK, COALESCE(DBT, 0) AS DBT, FZN "
    "FROM VORN02 WHERE FYear = ? AND PUB = 'Y' ";

// No sign is applied here or by the callers, so a row lowers the balance only when its stored
// parts add up to less than zero. The receipt and remittance totals use Amt instead.
Money Movement(const db::Recordset& rs) { return rs["CshAndChq"].Cur() + rs["BNK"].Cur() + rs["DBT"].Cur(); }

}  // namespace

// 20241005 splits into day 5, month 10 and year 2024; 2024 + 543 = 2567 gives "67". A year such as
// 2605 leaves "5", which is padded to "05".
std::string StateRevenueDateText(int64_t d8601) {
  const int day = static_cast<int>(d8601 % 100);
  const int month = static_cast<int>(d8601 / 100 % 100);
  const int be = static_cast<int>(d8601 / 10000) + 543;
  const std::string code = (month < 10 ? "0" : "") + std::to_string(month);
  const std::string yy = std::to_string(be % 100);
  return " " + std::to_string(day) + " " + MonthAbbrOfCode(code) + (yy.size() < 2 ? "0" : "") + yy;
}

std::string StateRevenueRowAmount(Money amount) {
  return amount.IsZero() ? std::string(kZeroMark) : FormatNumberPattern(amount, "#,###,###.00");
}

std::string StateRevenueTotal(Money amount) {
  return amount.IsZero() ? std::string(kZeroMark) : FormatMoneyText(FormatNumberPattern(amount, "#,###,###.00"));
}

StateRevenueMonth ReadStateRevenueMonth(const std::string& fiscalYear, const std::string& monthCode) {
  StateRevenueMonth out;
  // Stays -1 for an unknown code; the year's read is then skipped and its totals remain zero.
  int position = -1;
  for (int i = 0; i < 12; ++i)
    if (monthCode == kFiscalOrder[i]) position = i;

  // The months of the year up to this one.
  if (position >= 0) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    std::string in;
    std::vector<db::Value> params = {fiscalYear};
    // One placeholder and one parameter per month, after the year: for "01" that is four marks and
    // five parameters.
    for (int i = 0; i <= position; ++i) {
      in += i ? ", ?" : "?";
      params.emplace_back(std::string(kFiscalOrder[i]));
    }
    rs.Open(std::string(kColumns) + "AND Mnth IN (" + in + ") ORDER BY D8601, Odr", cn, params);
    for (; !rs.Eof(); rs.MoveNext()) {
      out.yearHasRows = true;
      const Effect e = EffectOf(rs["YM"].Text() == "Y", rs["JBLev"].Text());
      const Money amt = rs["Amt"].Cur();
      if (e.receipt) out.yearReceipts = out.yearReceipts + amt;
      if (e.remittance) out.yearRemittances = out.yearRemittances + amt;
      if (e.moves) out.yearBalance = out.yearBalance + Movement(rs);
    }
    rs.Close();
    cn.Close();
  }

  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(std::string(kColumns) + "AND Mnth = ? ORDER BY D8601, Id_No", cn, {fiscalYear, monthCode});
  std::string previous;
  // The month's own movement is needed first, to find the balance brought in.
  struct Row {
    int64_t d8601;
    std::string ref, item;
    bool refNull, itemNull;
    Money amt, move;
    Effect e;
  };
  std::vector<Row> rows;
  Money monthMove;
  for (; !rs.Eof(); rs.MoveNext()) {
    Row r;
    r.d8601 = rs["D8601"].Int();
    r.refNull = rs["Ref"].IsNull();
    r.itemNull = rs["Item"].IsNull();
    r.ref = rs["Ref"].Text();
    r.item = TrimStoredText(rs["Item"].Text());
    r.amt = rs["Amt"].Cur();
    r.move = Movement(rs);
    r.e = EffectOf(rs["YM"].Text() == "Y", rs["JBLev"].Text());
    if (r.e.moves) monthMove = monthMove + r.move;
    rows.push_back(r);
  }
  rs.Close();
  cn.Close();
  // The balance column starts from what was held at the end of the month before.
  Money balance = out.yearBalance - monthMove;
  for (const Row& r : rows) {
    StateRevenueLine line;
    line.cells.resize(10);
    const std::string key = std::to_string(r.d8601);
    // The date is written on the first line of a day; following lines of the same day leave it
    // blank.
    if (key != previous) line.cells[0] = StateRevenueDateText(r.d8601);
    previous = key;
    if (!r.refNull) line.cells[1] = " " + r.ref;
    if (!r.itemNull) line.cells[2] = r.item;
    if (r.e.receipt) out.monthReceipts = out.monthReceipts + r.amt;
    if (r.e.remittance) out.monthRemittances = out.monthRemittances + r.amt;
    if (r.e.moves) balance = balance + r.move;
    // An opening row of another level has already changed the totals and the balance, but its
    // amount cells stay empty.
    if (r.e.shows) {
      line.cells[3] = r.e.receipt ? StateRevenueRowAmount(r.amt) : std::string(kZeroMark);
      line.cells[4] = r.e.remittance ? StateRevenueRowAmount(r.amt) : std::string(kZeroMark);
      line.cells[5] = StateRevenueRowAmount(balance);
      // Of the rows shown, only those of level W reach this note, as they are neither receipt nor
      // remittance.
      if (!r.e.receipt && !r.e.remittance && !r.amt.IsZero())
        line.cells[9] = "เงินสดในมือ = " + StateRevenueRowAmount(r.amt);
    }
    out.lines.push_back(std::move(line));
  }
  return out;
}

}  // namespace registers
