#include "registers/off_budget.h"

#include <map>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "core/moved_bank.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "registers/cash_book.h"
#include "registers/state_revenue.h"

namespace registers {

namespace {

const char* const kFiscalOrder[12] = {"10", "11", "12", "01", "02", "03", "04", "05", "06", "07", "08", "09"};

int PositionOf(const std::string& code) {
  for (int i = 0; i < 12; ++i)
    if (code == kFiscalOrder[i]) return i;
  return -1;
}

// The item's rows of the months `months` (a condition on Mnth, its values bound
// after year and item), in the order of the day. A transfer lowered the bank
// money of the row it moved from where that row stands (see MovedOn): the money
// leaves the item on the transfer's day (on the day it came, for a transfer
// dated before), as a payment. Moved between accounts of the item itself
// (Within), it leaves one account and comes into the other, neither paid nor
// received: the line of its leaving stands first.
std::string ItemRows(const std::string& months, std::vector<db::Value>& params) {
  const std::vector<db::Value> once = params;
  params.insert(params.end(), once.begin(), once.end());
  return "SELECT Id_No, D8601, Odr, YM, FTran, JBLev, Ref, Item, Amt, KNNBY, COALESCE(BSK, 0) AS BSK, "
         "COALESCE(CSH, 0) + COALESCE(CHQ, 0) AS CshAndChq, COALESCE(BNK, 0) AS BNK, COALESCE(DBT, 0) AS DBT, "
         "COALESCE(FZN, 0) AS FZN, (RKN = 'RTNF' AND EXISTS (SELECT 1 FROM VORN02 AS s WHERE s.FYear = VORN02.FYear "
         "AND s.Id_No = " +
         TransferSourceOf("VORN02") +
         " AND s.Id_No <> VORN02.Id_No AND trim(s.FID) = trim(VORN02.FID))) AS Within "
         "FROM VORN02 WHERE FYear = ? AND FID = ? AND Mnth " +
         months +
         " UNION ALL SELECT 0, CASE WHEN t.D8601 < s.D8601 THEN s.D8601 ELSE t.D8601 END, t.Odr, 'N', 'J', 'J', "
         "t.Ref, t.Item, t.Amt, NULL, 0, 0, -COALESCE(t.Amt, 0), 0, 0, trim(t.FID) = trim(s.FID) "
         "FROM VORN02 AS t JOIN VORN02 AS s ON s.FYear = t.FYear AND s.Id_No = " +
         TransferSourceOf("t") +
         " AND s.Id_No <> t.Id_No WHERE t.FYear = ? AND t.RKN = 'RTNF' AND s.FID = ? "
         "AND CASE WHEN t.D8601 < s.D8601 THEN s.Mnth ELSE t.Mnth END " +
         months + " ORDER BY D8601, Odr, Id_No";
}

// What transfers moved on from each of the item's rows: that row holds it again.
std::map<int64_t, Money> MovedOn(const std::string& fiscalYear, const std::string& itemCode) {
  std::map<int64_t, Money> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT s.Id_No, Sum(t.Amt) AS S FROM VORN02 AS t JOIN VORN02 AS s ON s.FYear = t.FYear AND s.Id_No = " +
              TransferSourceOf("t") +
              " AND s.Id_No <> t.Id_No WHERE t.FYear = ? AND t.RKN = 'RTNF' AND s.FID = ? GROUP BY s.Id_No",
          cn, {fiscalYear, itemCode});
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs["S"].IsNull()) out[rs["Id_No"].Int()] = rs["S"].Cur();
  rs.Close();
  cn.Close();
  return out;
}

// Months "10" up to position `last` (inclusive) as bound values after year and item.
std::string MonthsIn(int last, std::vector<db::Value>& params) {
  std::string in;
  for (int i = 0; i <= last; ++i) {
    in += i ? ", ?" : "?";
    params.emplace_back(std::string(kFiscalOrder[i]));
  }
  return in;
}

void Add(OffBudgetBalances& b, const db::Recordset& rs, const std::map<int64_t, Money>& moved) {
  b.cash = b.cash + rs["CshAndChq"].Cur();
  b.bank = b.bank + rs["BNK"].Cur();
  if (!moved.empty() && !rs["Id_No"].IsNull())
    if (const auto it = moved.find(rs["Id_No"].Int()); it != moved.end()) b.bank = b.bank + it->second;
  b.loans = b.loans + rs["DBT"].Cur();
  b.office = b.office + rs["FZN"].Cur();
}

enum class Side { Receipt, Payment, Neither, Unknown };

// An interest row (FTran "D", JBLev "R") is money received, as the state
// revenue register counts it by JBLev.
Side SideOf(const std::string& ftran, const std::string& jblev) {
  if (ftran == "R" || (ftran == "D" && jblev == "R")) return Side::Receipt;
  if (ftran == "S" || ftran == "W") return Side::Neither;
  if (ftran == "J" || ftran == "F" || ftran == "Y" || ftran == "K") return Side::Payment;
  return Side::Unknown;
}

// What a row adds to the receipts or the payments. Money that only changes its
// form or its place is neither: an advance lent is still the item's money (a
// loan contract), cash handed back from it comes home, a guarantee deposited
// with the disbursing office is held there, and money moved between two
// accounts of the item is still the item's. Only the documents an advance
// comes back with are spent.
struct Movement {
  Side side = Side::Neither;
  Money amount;
};
Movement MovementOf(const db::Recordset& rs) {
  const std::string ftran = rs["FTran"].Text(), jblev = rs["JBLev"].Text();
  Movement m{SideOf(ftran, jblev), rs["Amt"].Cur()};
  if (!rs["Within"].IsNull() && rs["Within"].Int() != 0) m.side = Side::Neither;
  if (ftran == "Y" || (m.side == Side::Payment && jblev == "F")) m.side = Side::Neither;
  if (ftran == "K" && jblev == "K" && !rs["KNNBY"].IsNull()) {
    const std::string by = TrimStoredText(rs["KNNBY"].Text());
    if (by == "CSH") m.side = Side::Neither;
    if (by == "DAC") m.amount = rs["BSK"].Cur();
  }
  return m;
}

void WriteBalances(std::vector<std::string>& line, const OffBudgetBalances& b) {
  line[5] = OffBudgetAmount(b.cash);
  line[6] = OffBudgetAmount(b.bank);
  line[7] = OffBudgetAmount(b.loans);
  line[8] = OffBudgetAmount(b.office);
}

}  // namespace

std::string OffBudgetAmount(Money amount) {
  return amount.IsZero() ? std::string(kZeroMark) : FormatMoneyText(FormatNumberPattern(amount, "#,###,###.00"));
}

std::string PreviousMonthCode(const std::string& monthCode) {
  const int p = PositionOf(monthCode);
  return p <= 0 ? std::string("10") : std::string(kFiscalOrder[p - 1]);
}

std::string OffBudgetItemsQuery() {
  // From one fund to the next through the fund index: a step per fund, not a
  // read of the year's rows.
  return "WITH RECURSIVE f(FID) AS (SELECT Min(FID) FROM VORN02 WHERE FYear = ?1 UNION ALL "
         "SELECT (SELECT Min(FID) FROM VORN02 WHERE FYear = ?1 AND FID > f.FID) FROM f WHERE f.FID IS NOT NULL) "
         "SELECT f.FID, (SELECT FDB.Name FROM FDB WHERE FDB.Id_No = f.FID LIMIT 1) AS Name FROM f "
         "WHERE f.FID IS NOT NULL AND EXISTS (SELECT 1 FROM VORN02 "
         "WHERE FYear = ?1 AND FID = f.FID AND MainGrp = '02') ORDER BY f.FID";
}

std::vector<OffBudgetItem> OffBudgetItems(const std::string& fiscalYear) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(OffBudgetItemsQuery(), cn, {fiscalYear});
  std::vector<OffBudgetItem> items;
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string stored = rs["FID"].Text(), fid = TrimStoredText(stored);
    if (fid.empty()) continue;
    // A code stored with blanks around it is named by its trimmed code.
    items.push_back({fid, fid == stored ? TrimStoredText(rs["Name"].Text()) : LookupFdbName(fid)});
  }
  rs.Close();
  cn.Close();
  return items;
}

OffBudgetMonth ReadOffBudgetMonth(const std::string& fiscalYear, const std::string& monthCode,
                                  const std::string& itemCode) {
  OffBudgetMonth out;
  const int position = PositionOf(monthCode);
  const std::map<int64_t, Money> moved = MovedOn(fiscalYear, itemCode);
  OffBudgetBalances running;

  // The brought-forward line opens every month but October, with rows or without;
  // it carries every row before the month, as the lines after it do.
  if (position > 0) {
    std::vector<db::Value> params = {fiscalYear, itemCode};
    const std::string in = MonthsIn(position - 1, params);
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(ItemRows("IN (" + in + ")", params), cn, params);
    for (; !rs.Eof(); rs.MoveNext()) Add(running, rs, moved);
    rs.Close();
    cn.Close();
    std::vector<std::string> line(10);
    line[2] = kOffBudgetBroughtForward;
    WriteBalances(line, running);
    out.lines.push_back(std::move(line));
  }

  {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    std::vector<db::Value> params = {fiscalYear, itemCode, monthCode};
    rs.Open(ItemRows("= ?", params), cn, params);
    std::string previous;
    for (; !rs.Eof(); rs.MoveNext()) {
      std::vector<std::string> line(10);
      const int64_t d = rs["D8601"].Int();
      const std::string key = std::to_string(d);
      if (key != previous) line[0] = StateRevenueDateText(d);
      previous = key;
      if (!rs["Ref"].IsNull()) line[1] = rs["Ref"].Text();
      if (!rs["Item"].IsNull()) line[2] = TrimStoredText(rs["Item"].Text());
      Add(running, rs, moved);
      WriteBalances(line, running);
      const bool opening = monthCode == "10" && rs["YM"].Text() == "Y";
      const Movement m = opening ? Movement{} : MovementOf(rs);
      const Money amt = m.amount;
      const Side side = m.side;
      if (side == Side::Receipt) {
        out.monthReceipts = out.monthReceipts + amt;
        if (amt.Raw() > 0) line[3] = OffBudgetAmount(amt);
      } else if (side == Side::Payment) {
        out.monthPayments = out.monthPayments + amt;
        if (amt.Raw() > 0) line[4] = OffBudgetAmount(amt);
      }
      out.lines.push_back(std::move(line));
    }
    rs.Close();
    cn.Close();
  }

  if (position >= 0) {
    std::vector<db::Value> params = {fiscalYear, itemCode};
    const std::string in = MonthsIn(position, params);
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(ItemRows("IN (" + in + ")", params), cn, params);
    for (; !rs.Eof(); rs.MoveNext()) {
      out.yearHasRows = true;
      Add(out.year, rs, moved);
      if (rs["YM"].Text() == "Y") continue;
      const Movement m = MovementOf(rs);
      if (m.side == Side::Receipt) out.yearReceipts = out.yearReceipts + m.amount;
      if (m.side == Side::Payment) out.yearPayments = out.yearPayments + m.amount;
    }
    rs.Close();
    cn.Close();
  }
  return out;
}

}  // namespace registers
