#pragma once
// The use of the general subsidy item by item, as at a report day: what each of
// the twelve reported items brought forward into the year, received and paid up
// to the day, and what it holds.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace reports {

// The reported items of the general-subsidy group, in report order; the line
// number is the position, not the code ("09" and "10" are not reported).
inline constexpr std::array<const char*, 12> kSubsidyItemCodes = {"01", "02", "03", "04", "05", "06",
                                                                  "07", "08", "11", "12", "13", "14"};
inline constexpr const char* kSubsidyGroupPrefix = "0201";
// A zero amount in the report and its totals.
inline constexpr const char* kSubsidyDash = "             -";

struct SubsidyLine {
  std::string text;  // " 1. " + the item's chart name
  Money broughtForward, received, paid;
  Money Balance() const { return broughtForward + received - paid; }
};

// The brought-forward rows (YM "Y") of an item in the year, whatever their date.
Money SumSubsidyBroughtForward(const std::string& fid);
// The year's rows (YM "N") of an item dated up to the day: received and paid.
struct SubsidyFlows {
  Money received, paid;
};
SubsidyFlows SumSubsidyFlows(const std::string& fid, int64_t day);

// The line of one item code, numbered lineNumber, as at the day.
SubsidyLine ComputeSubsidyLine(const std::string& itemCode, int lineNumber, int64_t day);

// The four amounts of a line or of the totals as shown: zero is the dash text,
// any other amount is formatted with its sign (an overspent item shows its
// negative balance).
std::string SubsidyAmountText(Money m);

// Column totals: brought forward, received, paid, balance, summed from the
// amounts themselves.
std::array<Money, 4> SubsidyTotals(const std::vector<SubsidyLine>& lines);

}  // namespace reports
