/*
 * Sums the year's cash rows per fund up to a given day and shows them on whichever controls the
 * caller passes. Both public readers share ReadFunds and differ only in the condition they append
 * to its WHERE clause. LoadCashOnHandByDate uses the first for the cash grid, the total label and
 * mdMain::CashOnHandTotal, and runs the second only when a detail grid is given.
 * mdMain::CurVornYear must be set beforehand.
 */
#include "journal/cash_by_date.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/money_text.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

constexpr const char* kTwoDecimals = "#,###,###.00";

// Both lists sum per fund in one statement; the name is looked up alongside so
// that a chart with a doubled item cannot double a fund's cash.
std::vector<FundCash> ReadFunds(const std::string& where, int64_t asOf) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The extra condition is joined in as plain SQL and holds no placeholder, so year and day still
  // bind in that order. HAVING drops funds at or below zero, so they do not lower the total: funds
  // of 500 and -200 give 500.
  rs.Open(
      "SELECT VORN02.FID, (SELECT FDB.Name FROM FDB WHERE FDB.Id_No = VORN02.FID LIMIT 1) "
      "AS FundName, Sum(VORN02.HNDBal) AS SumOfHNDBAL FROM VORN02 "
      "WHERE VORN02.FYear = ? AND VORN02.D8601 <= ? AND VORN02.CSHT = 'Y'" +
          where + " GROUP BY VORN02.FID HAVING Sum(VORN02.HNDBal) > 0 ORDER BY VORN02.FID",
      cn, {mdMain::CurVornYear, asOf});
  std::vector<FundCash> funds;
  for (; !rs.Eof(); rs.MoveNext())
    funds.push_back({rs["FID"].Text(), TrimStoredText(rs["FundName"].Text()), rs["SumOfHNDBAL"].Cur()});
  rs.Close();
  cn.Close();
  return funds;
}

}  // namespace

std::vector<FundCash> ReadFundCashAsOf(int64_t asOf) { return ReadFunds("", asOf); }

std::vector<FundCash> ReadCashInHandAsOf(int64_t asOf) {
  return ReadFunds(" AND (VORN02.SPAP = 'CSH' OR VORN02.SPAP = 'DAC') AND (VORN02.SIT = 'HND' OR VORN02.SIT = 'JAI')",
                   asOf);
}

void LoadCashOnHandByDate(int64_t asOf, CashOnHandControls c) {
  const auto funds = ReadFundCashAsOf(asOf);
  Money total;
  if (c.mfgCashOnHand) {
    forms::FlexGrid& g = *c.mfgCashOnHand;
    g.Clear();
    if (g.Cols.get() < 2) g.Cols = 2;
    g.Rows = static_cast<int>(funds.size());
    // Six funds still get 4400; a seventh switches to 4670.
    g.Width = g.Rows.get() > 6 ? kCashOnHandWidthMany : kCashOnHandWidthFew;
  }
  for (size_t k = 0; k < funds.size(); ++k) {
    if (c.mfgCashOnHand) {
      c.mfgCashOnHand->SetTextMatrix(static_cast<int>(k), 0, funds[k].Name);
      c.mfgCashOnHand->SetTextMatrix(static_cast<int>(k), 1, MoneyText(funds[k].Cash, kTwoDecimals));
    }
    total += funds[k].Cash;
  }
  if (c.lblCashBAL) c.lblCashBAL->Caption = MoneyText(total, kTwoDecimals);
  // Set even when every control is null.
  mdMain::CashOnHandTotal = total;

  if (c.mfgCashDetail) {
    const auto inHand = ReadCashInHandAsOf(asOf);
    forms::FlexGrid& g = *c.mfgCashDetail;
    g.Clear();
    if (g.Cols.get() < 3) g.Cols = 3;
    g.Rows = static_cast<int>(inHand.size());
    for (size_t k = 0; k < inHand.size(); ++k) {
      const int r = static_cast<int>(k);
      g.SetTextMatrix(r, 0, inHand[k].Name);
      g.SetTextMatrix(r, 1, MoneyText(inHand[k].Cash, kTwoDecimals));
      g.SetTextMatrix(r, 2, inHand[k].FID);
    }
  }
}

int64_t TodayD8601() { return core::Now().D8601(); }

}  // namespace journal
