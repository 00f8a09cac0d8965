#pragma once
// The self-audit's arithmetic without a screen: amount texts and their reading
// back, how a register panel draws an amount by its sign, the matching of report
// amounts with panel amounts, the pair and brace rules of the bank lines, the
// state-revenue balance and the summary sheet's comparisons.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/money.h"

namespace audit {

inline constexpr int kPanelsOnScreen = 22;                        // the rest lie in the extension panel,
inline constexpr int kPanelsPerPage = 9;                          // nine to a page of it, turned for more
inline constexpr int kPanels = kPanelsOnScreen + kPanelsPerPage;  // places of register panels on a screen
inline constexpr int kReportRows = 18;                            // primary report table
inline constexpr int kMarkerPlaces = 31;                          // places of one agreement marker row in view
inline constexpr int kBankRows = 11;                              // account rows in view
inline constexpr int kCashDetailRows = 6;
inline constexpr int kSubsidyRows = 20;

// Colours of the audit screens (&HBBGGRR).
inline constexpr long kCashShade = 0xC0FFE9;
inline constexpr long kBankShade = 0xFFEFDB;
inline constexpr long kDepositShade = 0x98F5FF;
inline constexpr long kSubsidyShade = 0xC0FFFF;
inline constexpr long kSubsidyAccountShade = 0x00F5FF;
inline constexpr long kCashTotalShade = 0xC0FFC0;
inline constexpr long kMagenta = 0xEE00EE;
inline constexpr long kRed = 0x0000FF;
inline constexpr long kWhite = 0xFFFFFF;
inline constexpr long kBlack = 0x000000;

// "#,###,###.00" through the screens' money text: "" for zero, ".00" dropped.
std::string AmountText(Money m);
// A caption read back as an amount: "" (after trimming) and "-" count as 0.
Money ReadAmount(const std::string& caption);

// How one amount of a register panel is drawn.
struct AmountLook {
  bool shown = false;  // the caption holds the amount (else empty)
  long foreColor = kBlack;
  bool bold = false;
  long backColor = -1;  // -1: transparent
  bool icon = false;    // the cheque or deposit icon of the panel is shown
};
enum class Variant { Primary, Secondary };
enum class PanelAmount { Cash, Bank, Deposit, Cheques };
AmountLook PanelLook(Variant v, PanelAmount kind, Money value);

// One match of a report amount with a panel: the panel takes the marker picture
// numbered `marker` (1-based), and the match takes the next place of the marker row.
struct Match {
  int reportRow = 0;
  int panel = 0;
  int marker = 0;
  int place = -1;
};
// Primary screen, one kind: report cells (rows 0..17, nullopt = empty cell)
// against the panels' amounts of that kind. Marker numbers count the rows with
// an amount; every equal panel is matched, each match takes the next place.
struct PrimaryMatching {
  std::vector<int> rowMarker;  // per report row: marker number, 0 = none
  std::vector<Match> matches;
};
PrimaryMatching MatchPrimary(const std::vector<std::optional<Money>>& reportCells, const std::vector<Money>& panels);

// The place after the rightmost shown marker of a row.
int NextMarkerPlace(const std::vector<bool>& shown);

// Pair number p of two neighbouring unmatched account rows p and p + 1 (row
// numbers counted from 1), or 0 when the rows are not exactly two neighbours.
int PairNumber(const std::vector<int>& rowNumbers);
// Top of the bank total beside the brace for n account rows in view (1..11, more
// as 11); nullopt for 0.
std::optional<int> BraceTop(int rows);

// The item text of a fund's line in the primary report table: withholding tax and
// the two guarantees with one leading blank, "030100" as state revenue whatever its
// chart name, every other fund with two.
std::string ReportItemText(const std::string& fid, const std::string& name);

// The panels holding the rest of the general-subsidy account's money when its
// per-fund detail falls short of its balance: every candidate panel (unmarked,
// with a bank amount; index and amount), when their amounts and the detail total
// make the balance exactly; none otherwise.
std::vector<int> SubsidyShortfallPanels(Money balance, Money detailTotal,
                                        const std::vector<std::pair<int, Money>>& candidates);

// Does a state-revenue row count in the balance still held?
bool CountsAsStateRevenue(std::string_view mnth, std::string_view ym, std::string_view jbLev);

// Summary sheet of the secondary screen: the difference shown when two amount
// texts differ ("-" and "" count as 0).
std::string DifferenceText(const std::string& a, const std::string& b);

}  // namespace audit
