/*
 * Leads the user from a fund with cash in hand to one of its cash rows. LoadCashFunds fills the
 * fund list, CashDetailClick takes the code from the clicked line and either runs the screen's own
 * action or lists the rows, and HandOverListedCashRow passes the chosen line to the shared state.
 * Give the same asOf to each step, or the amounts shown may belong to different days.
 */
#include "bank/cash_funds.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/balances.h"

namespace bank {

void LoadCashFunds(forms::FlexGrid& mfgCashDetail, CashUse use, int64_t asOf) {
  // Cleared before the reads, so a read that throws leaves a total of zero and not the previous
  // one.
  mdMain::CashOnHandTotal = Money();
  std::vector<FundCash> funds = ReadFundsCashInHand(use);
  if (asOf > 0) {
    for (FundCash& f : funds) {
      // Only lots with money left count, so an overdrawn one does not reduce the others. A fund
      // holding 1000 with lots of 300, 400 and -50 on that day is listed with min(1000, 700) =
      // 700.
      Money lots;
      for (const journal::CashRow& r : journal::ReadFundCashRows(f.fid, asOf))
        if (r.Left > Money()) lots += r.Left;
      f.cash = std::min(f.cash, lots);
    }
    // The cap can bring a fund down to zero, so the funds are filtered again after it.
    std::erase_if(funds, [](const FundCash& f) { return f.cash <= Money(); });
  }
  mfgCashDetail.Clear();
  mfgCashDetail.Rows = static_cast<int>(funds.size());
  Money total;
  for (int i = 0; i < static_cast<int>(funds.size()); ++i) {
    mfgCashDetail.TextMatrix(i, 0) = LookupFundName(funds[i].fid, "Name");
    mfgCashDetail.TextMatrix(i, 1) = journal::MoneyText(funds[i].cash, "#,###,###.00");
    mfgCashDetail.TextMatrix(i, 2) = funds[i].fid;
    total += funds[i].cash;
  }
  mdMain::CashOnHandTotal = total;
}

void CashDetailClick(const CashFundControls& c, const std::function<void(const std::string&)>& singleRow,
                     int64_t asOf) {
  const int row = c.mfgCashDetail.Row;
  if (c.mfgCashDetail.Rows.get() == 0 || row < 0 || row >= c.mfgCashDetail.Rows.get()) return;
  const std::string fid = TrimStoredText(c.mfgCashDetail.TextMatrix(row, 2));
  // Hidden first, so that rows listed for another fund do not stay on screen when the single-row
  // action runs.
  c.picSelectItem.Visible = false;
  if (journal::CountFundCashRows(fid) <= 1) singleRow(fid);
  else LoadFundCashRows(c, fid, asOf);
}

void LoadFundCashRows(const CashFundControls& c, const std::string& fid, int64_t asOf) {
  const std::vector<journal::CashRow> rows = journal::ReadFundCashRows(fid, asOf);
  forms::FlexGrid& g = c.mfgShowRecordID;
  g.Clear();
  g.Rows = 0;
  for (const journal::CashRow& r : rows) {
    // Rows are added only for what is kept, so a line's number in the grid is not its index in
    // rows.
    if (r.Left <= Money()) continue;
    const int k = g.Rows;
    g.Rows = k + 1;
    journal::PutListedCashRow(g, k, r);
  }
  // Counts the rows read, not the lines listed: two rows of which one has cash still open the
  // panel, with one line.
  if (rows.size() > 1) {
    c.picSelectItem.ZOrder(0);
    c.picSelectItem.Visible = true;
  }
}

void CloseCashDetail(const CashFundControls& c) {
  c.mfgShowRecordID.Clear();
  c.mfgShowRecordID.Rows = 0;
  c.picSelectItem.Visible = false;
}

std::optional<journal::CashRow> FirstCashRowWithCash(const std::string& fid, int64_t asOf) {
  for (const journal::CashRow& r : journal::ReadFundCashRows(fid, asOf))
    if (r.Left > Money()) return r;
  return std::nullopt;
}

bool HandOverListedCashRow(const forms::FlexGrid& g, int row) {
  std::optional<journal::CashRow> listed = journal::ListedCashRow(g, row);
  if (!listed || TrimStoredText(g.TextMatrix(row, 0)).empty()) return false;
  journal::CashRow& r = *listed;
  // The listed amount is the group's cash as just computed.
  r.Left = Money::Parse(TrimStoredText(g.TextMatrix(row, 5))).value_or(Money());
  journal::HandOverCashRow(r);
  return true;
}

}  // namespace bank
