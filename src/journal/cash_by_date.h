#pragma once
// The cash on hand as of an earlier day, for a payment dated before today: the
// check of a back-dated cash payment must use the cash that was on hand on the
// payment's day, not today's.
//
// The journal screen's payment calendar, after it set EntryD8601 to the picked day:
//
//   if (EntryD8601 < journal::TodayD8601())
//     journal::LoadCashOnHandByDate(EntryD8601, {&mfgCashOnHand, &lblCashBAL, &mfgCashDetail});
//
// The figures (and mdMain::CashOnHandTotal) hold until the cash on hand is next
// filled as of the working date. The Read* functions give them without controls.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/money.h"
#include "platform/forms/form.h"

namespace journal {

inline constexpr int kCashOnHandWidthFew = 4400;   // twips, up to 6 funds
inline constexpr int kCashOnHandWidthMany = 4670;  // room for the scroll bar

struct FundCash {
  std::string FID;
  std::string Name;  // the chart item's trimmed name; "" when the chart has none
  Money Cash;
};

// Per fund of the current fiscal year, the sum of HNDBal over its rows marked
// CSHT "Y" dated on or before asOf; only funds above zero, in FID order.
std::vector<FundCash> ReadFundCashAsOf(int64_t asOf);
// The same over the rows whose cash is still in hand (SPAP "CSH" or "DAC", SIT
// "HND" or "JAI"): the funds a payment can take its cash from.
std::vector<FundCash> ReadCashInHandAsOf(int64_t asOf);

struct CashOnHandControls {
  forms::FlexGrid* mfgCashOnHand = nullptr;  // 2 columns: name, cash
  forms::Label* lblCashBAL = nullptr;
  forms::FlexGrid* mfgCashDetail = nullptr;  // 11 columns: name, cash, FID, rest empty
};

// Refills the controls and mdMain::CashOnHandTotal as of asOf (yyyymmdd).
void LoadCashOnHandByDate(int64_t asOf, CashOnHandControls controls);

// The system date as yyyymmdd.
int64_t TodayD8601();

}  // namespace journal
