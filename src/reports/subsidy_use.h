#pragma once
// The use of the general subsidy item by item, as at a report day: what each of
// the twelve reported items brought forward into the year, received and paid up
// to the day, and what it holds.
#include <array>
#include <cstdint>
#include <map>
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

// The reported items' FIDs (the group's prefix and the code), in report order.
std::vector<std::string> SubsidyItemFids();

// What each reported item brought forward, received and paid, read in one
// grouped statement over the year's rows of those items:
// - brought forward: the money the year's brought-forward rows (YM "Y") hold, in
//   every form (cash, cheques, bank, the area office, advances out), whatever
//   their date;
// - received and paid: AMTR and AMTJ of the year's rows (YM "N") dated up to the
//   day, leaving out an advance going out and its return, which move the item's
//   money from one form to another and neither bring it in nor spend it; what an
//   advance comes back as in bills (BSK) is paid.
struct SubsidyFigures {
  Money broughtForward, received, paid;
};
std::map<std::string, SubsidyFigures> ReadSubsidyFigures(int64_t day);
// Its statement (day, year, then SubsidyItemFids in order).
std::string SubsidyFiguresQuery();

// The twelve lines as at the day, numbered by position; the figures and the
// items' names read on one connection.
std::vector<SubsidyLine> ComputeSubsidyLines(int64_t day);

// The four amounts of a line or of the totals as shown: zero is the dash text,
// any other amount is formatted with its sign (an overspent item shows its
// negative balance).
std::string SubsidyAmountText(Money m);

// Column totals: brought forward, received, paid, balance, summed from the
// amounts themselves.
std::array<Money, 4> SubsidyTotals(const std::vector<SubsidyLine>& lines);

}  // namespace reports
