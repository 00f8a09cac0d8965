/*
 * Works out amounts, looks, marks and item texts for the audit screens from plain values, without
 * touching a control. Money becomes caption text and captions are read back as Money, so
 * differences can be taken from what is shown. Matching and pairing return indexes and numbers for
 * the caller to draw. The only data kept here are constant tables, so the functions can be called
 * in any order.
 */
#include "audit/audit_rules.h"

#include <algorithm>

#include "core/mdMyFunction.h"

namespace audit {

std::string AmountText(Money m) { return FormatMoneyText(FormatNumberPattern(m, "#,###,###.00")); }

// Blank text, a lone dash and text that does not parse all come back as zero, so a caller cannot
// tell them apart.
Money ReadAmount(const std::string& caption) {
  size_t b = caption.find_first_not_of(' ');
  if (b == std::string::npos) return Money();
  const std::string t = caption.substr(b, caption.find_last_not_of(' ') - b + 1);
  if (t == "-") return Money();
  return Money::Parse(t).value_or(Money());
}

namespace {

// The sign table of the two panel fills, one row per kind and sign.
struct LookRow {
  PanelAmount kind;
  int sign;  // 1 above zero, -1 below
  AmountLook primary, secondary;
};
const LookRow kLooks[] = {
    {PanelAmount::Cash, 1, {true, kBlack, false, kCashShade}, {true, kBlack, false, kCashShade}},
    // A negative cash balance shows in red on both screens, so it counts in the total.
    {PanelAmount::Cash, -1, {true, kRed, false, -1}, {true, kRed, false, -1}},
    {PanelAmount::Bank, 1, {true, kBlack, false, kBankShade}, {true, kBlack, false, kBankShade}},
    {PanelAmount::Bank, -1, {true, kRed, true, kBankShade}, {true, kRed, true, kBankShade}},
    {PanelAmount::Deposit, 1, {true, kBlack, false, kDepositShade}, {true, kBlack, false, -1, true}},
    {PanelAmount::Deposit, -1, {true, kRed, false, -1}, {true, kBlack, false, -1}},
    {PanelAmount::Cheques, 1, {true, kWhite, true, kMagenta}, {true, kBlack, true, -1, true}},
};

}  // namespace

AmountLook PanelLook(Variant v, PanelAmount kind, Money value) {
  if (value.IsZero()) return {};
  const int sign = value > Money() ? 1 : -1;
  for (const LookRow& r : kLooks)
    if (r.kind == kind && r.sign == sign) return v == Variant::Primary ? r.primary : r.secondary;
  // Reached by cheques below zero, which have no row in the table and so get the same default look
  // as zero.
  return {};
}

// Every filled cell takes the next number, matched or not, while places advance per match. Cells
// {100, none, 50} against panels {50, 100, 100} give row markers {1, 0, 2} and places 0 and 1 for
// the first cell, 2 for the last.
PrimaryMatching MatchPrimary(const std::vector<std::optional<Money>>& cells, const std::vector<Money>& panels) {
  PrimaryMatching out;
  out.rowMarker.assign(cells.size(), 0);
  int marker = 0, place = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    out.rowMarker[i] = ++marker;
    const Money amount = cells[i]->RoundedToSatang();
    for (size_t k = 0; k < panels.size(); ++k) {
      if (panels[k].IsZero() || panels[k].RoundedToSatang() != amount) continue;
      out.matches.push_back({static_cast<int>(i), static_cast<int>(k), marker, place});
      ++place;
    }
  }
  return out;
}

int NextMarkerPlace(const std::vector<bool>& shown) {
  // Searching from the end leaves gaps unfilled: {shown, hidden, shown, hidden} gives 3. A full
  // row gives its size, which is no valid index.
  for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i)
    if (shown[static_cast<size_t>(i)]) return i + 1;
  return 0;
}

int PairNumber(const std::vector<int>& rows) {
  if (rows.size() != 2) return 0;
  const int a = std::min(rows[0], rows[1]), b = std::max(rows[0], rows[1]);
  // Rows 4 and 3 give pair 3 in either order; 0 means no pair.
  return b == a + 1 && a >= 1 ? a : 0;
}

std::optional<int> BraceTop(int rows) {
  static const int tops[11] = {3825, 3840, 4080, 4200, 4320, 4440, 4560, 4680, 4800, 4980, 5120};
  if (rows < 1) return std::nullopt;
  // One row takes the first entry; eleven or more share the last.
  return tops[std::min(rows, 11) - 1];
}

std::string ReportItemText(const std::string& fid, const std::string& name) {
  if (fid == "030100") return "  รายได้แผ่นดิน";
  if (name == "ภาษีเงินได้หัก ณ ที่จ่าย" || name == "เงินประกันสัญญา" || name == "เงินประกันซอง") return " " + name;
  return "  " + name;
}

std::vector<int> SubsidyShortfallPanels(Money balance, Money detailTotal,
                                        const std::vector<std::pair<int, Money>>& candidates) {
  if (!(detailTotal < balance)) return {};
  Money sum;
  std::vector<int> panels;
  for (const auto& [panel, amount] : candidates) {
    sum += amount;
    panels.push_back(panel);
  }
  // All or nothing: balance 100 with details 70 needs candidates adding up to exactly 30,
  // otherwise no panel is returned.
  return sum + detailTotal == balance ? panels : std::vector<int>{};
}

bool CountsAsStateRevenue(std::string_view mnth, std::string_view ym, std::string_view jbLev) {
  if (mnth == "10" && ym == "Y") return true;
  return jbLev == "R" || jbLev == "W" || jbLev == "J" || jbLev == "F" || jbLev == "K";
}

std::string DifferenceText(const std::string& a, const std::string& b) {
  return AmountText(ReadAmount(a) - ReadAmount(b));
}

}  // namespace audit
