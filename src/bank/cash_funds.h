#pragma once
// The fund list of cash in hand and the choice of one of a fund's cash rows, shared
// by the screens that take cash from a fund (the advance's cash picker, the cash
// deposit). Each screen carries controls of the same names and its own action for
// a fund with a single cash row.
#include <functional>
#include <optional>
#include <string>

#include "bank/bank_data.h"
#include "journal/payment_cash.h"
#include "platform/forms/forms.h"

namespace bank {

struct CashFundControls {
  forms::FlexGrid& mfgCashDetail;    // the fund list: name, cash, FID
  forms::PictureBox& picSelectItem;  // the rows panel
  forms::FlexGrid& mfgShowRecordID;  // the fund's cash rows
};

// Per fund, Sum(HNDBal) of the year's "CSH" rows, funds above 0 only, in FID order,
// into the fund list; CashOnHandTotal becomes their sum. With a day (asOf > 0) a
// fund has no more than its lots can give out on that day.
void LoadCashFunds(forms::FlexGrid& mfgCashDetail, CashUse use, int64_t asOf = 0);

// The click on a fund line: with 0 or 1 cash row in hand the screen's single-row
// action runs with the fund's code, with more the rows panel lists them.
void CashDetailClick(const CashFundControls& c, const std::function<void(const std::string&)>& singleRow,
                     int64_t asOf = 0);

// Lists the fund's cash rows in hand whose money group still holds cash; shows
// the rows panel when the fund has more than one row in hand.
void LoadFundCashRows(const CashFundControls& c, const std::string& fid, int64_t asOf = 0);

// Closes the rows panel, its list emptied.
void CloseCashDetail(const CashFundControls& c);

// The fund's first cash row in hand whose money group still holds cash.
std::optional<journal::CashRow> FirstCashRowWithCash(const std::string& fid, int64_t asOf = 0);

// The chosen line of the rows list into the shared state (journal::HandOverCashRow);
// false when the line holds no row.
bool HandOverListedCashRow(const forms::FlexGrid& mfgShowRecordID, int row);

}  // namespace bank
