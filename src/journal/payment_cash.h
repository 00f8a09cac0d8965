#pragma once
// The cash a payment can be paid from: each fund's cash in hand up to a day, and a
// fund's cash rows (cash receipts still in hand) with the cash each has left.
// Rows of mdMain::CurVornYear only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"
#include "platform/forms/grid.h"

namespace journal {

struct FundCashLine {
  std::string FID;
  std::string Name;  // the chart item's trimmed name; "" when the chart has none
  Money Cash;
};

// Per fund, Sum(CSH) over the rows with SPAP "CSH" or "DAC" dated on or before
// asOf; funds whose sum is zero (or Null) are left out. In FID order.
std::vector<FundCashLine> ReadFundCashInHand(int64_t asOf);
// The same figure for one fund; 0 when it has none.
Money FundCashInHandOf(const std::string& fid, int64_t asOf);

// The fund's lots of cash in hand: its money groups with a row of SPAP "CSH" and
// SIT "HND".
int CountFundCashRows(const std::string& fid);
// The cash of its own the money group holds (GroupOwnCash): what may be paid,
// deposited or lent from it; 0 when none.
Money SumFundCashByWG(int64_t wg);

struct CashRow {
  int64_t IdNo = 0, LinkID = 0, WG = 0;
  std::string TrnDate, Item, FID, MainGrp, SubGrp, ItemCode, CATR, RKN;
  Money Left;  // SumFundCashByWG(WG)
};
// The fund's lots of cash in hand, by Id_No, each with its cash left: the first row
// with SPAP "CSH" and SIT "HND" of each money group. Cash lent from a lot and
// returned in cash comes back to the lot, not as a lot of its own. With a day
// (asOf > 0) each lot's cash left is what it can give out on that day
// (GroupOwnCashFrom): a lot received later has none yet.
std::vector<CashRow> ReadFundCashRows(const std::string& fid, int64_t asOf = 0);

// The cash row a cash-row list shows in its grid row (Id_No, LinkID, WG in columns
// 0-2, the fund and its codes in 6-11); Left is the caller's to set. Nothing for a
// row outside the grid.
std::optional<CashRow> ListedCashRow(const forms::FlexGrid& grid, int row);
// A cash row into line k of such a list: Id_No, LinkID, WG, date, item, the money
// left, then the fund and its codes.
void PutListedCashRow(forms::FlexGrid& grid, int k, const CashRow& r);
// The chosen cash row into the shared state (SelectedIdNo ... SrcCashAvail).
void HandOverCashRow(const CashRow& r);

// The cash panel as it opens beside the payment panel: the fund list ends short
// of the payment panel's captions; the cash-row list needs its full width.
constexpr int kCashPanelLeft = 5190;
constexpr int kCashPanelTop = 4660;
constexpr int kCashPanelWidth = 6780;
constexpr int kCashRowsPanelWidth = 7695;

}  // namespace journal
