#pragma once
// The daily cash balance report in the 2544 layout, computed for one day of the
// fiscal year: one line per fund by form of holding, under a heading per group
// (state revenue first, then off-budget money), the advances outstanding, the
// column totals and the cash handed over for safekeeping. The screen, the
// year-end report and the self-audit read the same sums.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace reports {

// The money of one fund up to a day (rows of mdMain::CurVornYear).
struct FundSums {
  std::string fid;
  Money cash, cheques, bank, deposit, advances;
  std::string group;  // "03", "02", ...
};

// Every fund with a row dated up to the day, in its main group ("03", "02") and
// FID order, with its five sums; one grouped statement. A row without a main
// group belongs to the group its FID begins with, and one without either to the
// off-budget group; a row without a FID is counted on a line of its group's own
// ("ไม่ระบุรายการ", fid empty), so that every report and the audit count such
// rows once, in the same place.
std::vector<FundSums> ReadAllFundSums(int64_t day);
// Its statement: the sums of each stored main group and FID (year, day).
std::string FundSumsQuery();
// The funds of one main group, from the same read.
std::vector<FundSums> ReadFundSums(const std::string& group, int64_t day);
// The name a line without a FID bears.
inline constexpr const char* kNoFundName = "ไม่ระบุรายการ";

// One fund's sum of the column that kind names ("HND" cash, "CHQ", "BNK", "FZN",
// "DBT") up to the day; 0 when the fund has no such row.
Money SumFundColumn(const std::string& fid, const std::string& kind, int64_t day);

// An amount as the report shows it: "#,###,###.00" through FormatMoneyText
// (thousands separators, ".00" dropped; "" for zero).
std::string AmountText(Money m);

// A line of the report, as money: what its four amount columns show (a column
// whose rule does not show it holds nothing), the cheques of its remark, and the
// texts the grid and the page draw from these.
struct ReportLine {
  std::array<std::string, 6> cells;  // the texts, made from the amounts below
  bool heading = false;
  std::array<Money, 4> amounts{};  // cash and cheques, bank, deposit, total
  std::array<bool, 4> shown{};     // which of them the line shows
  Money cheques;                   // of the remark, when shown
  // A line is kept when it shows an amount in columns 1 to 4 (or is a heading).
  bool Shown() const;
};

// The line text of a fund (column 0): withholding tax and the guarantees with one
// leading blank, "030100" as "  รายได้แผ่นดิน", every other fund with two.
std::string FundLineText(const std::string& fid, const std::string& name);
// Which amounts a fund's line shows: the daily report's, or the year-end
// report's, which writes only what is above zero and leaves cheques held alone
// out of the line's total.
enum class FundCells { Daily, YearEnd };
// Columns 1 to 5 of a fund's line.
ReportLine FundLine(const FundSums& f, const std::string& name, FundCells cells = FundCells::Daily);

inline constexpr const char* kLoanLineText = " - สัญญายืมเงิน  ";
inline constexpr const char* kZeroTotal = "             -";

struct DailyReport2544 {
  std::vector<ReportLine> working;  // headings and every fund line, as computed
  std::vector<ReportLine> lines;    // the report lines (working without the empty fund lines)
  Money advances;                   // advances outstanding of every fund listed
  Money keepCash;                   // the cash and cheques handed over for safekeeping
  // The safekeeping record's lines: text and cash-and-cheques amount.
  std::vector<std::pair<std::string, std::string>> keepLines;
  // Column totals 1 to 4 of the report: the amounts shown, the loan line's in column 4.
  std::array<Money, 4> totals{};
  // The rows of the report grid and of the page: the lines, then, with advances
  // outstanding, two empty rows and the loan line.
  std::vector<ReportLine> Rows() const;
};
DailyReport2544 ComputeDailyReport2544(int64_t day, FundCells cells = FundCells::Daily);
// The same report built from sums already read (ReadAllFundSums' order and
// grouping), each fund named by `nameOf`.
DailyReport2544 BuildDailyReport2544(const std::vector<FundSums>& all,
                                     const std::function<std::string(const std::string& fid)>& nameOf,
                                     FundCells cells = FundCells::Daily);

// A total as the totals row shows it: the amount, or the dash of a zero total.
std::string TotalText(Money m);

}  // namespace reports
