#pragma once
// What the opening-balance screens read and decide about the year and its
// brought-forward rows: the year's date and picture, the gate that refuses a
// year whose predecessor has rows and which has none itself, the list's
// "where the money remains" text, the form of holding a stored row is in, and
// whether later rows carried a row's money on; and the brought-forward rows as stored.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace openbal {

// --- The year ---------------------------------------------------------------------

// The date text of 1 October opening the fiscal year: "1 ต.ค." followed by the
// last two digits of the year before; "" for a year that is no number.
std::string OpeningDateText(const std::string& vornYear);
// 1 October of the fiscal year's first calendar year as yyyymmdd; 0 for no number.
int64_t OpeningD8601(const std::string& vornYear);
// Number of the year's picture in the year picture list (1 for 2563 .. 12 for
// 2574); 0 for a year outside the list.
int YearPictureNumber(const std::string& vornYear);

// --- The list ---------------------------------------------------------------------

// A stored text that may be Null.
using Field = std::optional<std::string>;
// Column 5 of the list: where the money remains, by SPAP1, SIT1 and Rem.
std::string WhereMoneyRemains(const Field& spap1, const Field& sit1, const Field& rem);

// --- Form of holding of a stored row -------------------------------------------------

struct Holding {
  int box = 0;         // the tick's box 0..3
  std::string status;  // "CSH", "BNK", "DBT", "FZN"
  std::string tfNo;    // "1".."4"
  bool bank = false;   // the row's account comes back with it
};
// By the row's SIT (and SPAP for SIT "-"); none for a state no form matches.
std::optional<Holding> HoldingOf(const std::string& sit, const std::string& spap);

// The medium tick of an area-office row: 0 cash, 1 cheque, 2 guarantee letter.
std::optional<int> MediumBox(const std::string& medium);

// --- Rows that carried the money on --------------------------------------------------

// True when another row of the year names the row in WG, CBQID, CSHMJ or WDJ,
// or when the row's state matches no form of holding (a later step moved it).
bool MoneyMovedOn(const std::string& fiscalYear, int64_t idNo);

// The borrower stored on row idNo of the year, trimmed; "" when the row is gone
// (the list's remark box shows the borrower, not the loan remark).
std::string StoredBorrower(int64_t idNo);

// --- Brought-forward rows as stored ----------------------------------------------------

// The columns the list and the editor show of a brought-forward row, each empty
// where it is Null; texts as stored (untrimmed).
struct BroughtForwardRow {
  int64_t D8601 = 0;  // 0 for Null
  Field D8601Text, TrnDate, Ref, Item, SPAP, SPAP1, SPAP2, SIT, SIT1, TFNo, BB_Id, BB_Nm, PKNBY, Borwr, Rem, Id_No,
      Mnth, MainGrp, SubGrp, ItemCode, TrnIN, Ref2, FTran, CHQ_No, OPRT8601, OPRTDate, CATR, SBCATR, WRKCode, RKN;
  std::optional<Money> Amt;
};
// Brought-forward row idNo (YM "Y") of the current year; none when it is gone.
std::optional<BroughtForwardRow> ReadBroughtForwardRow(int64_t idNo);
// Hands the brought-forward rows of the year (only row idNo when given) to `take`,
// by day, Id_No and order, in one row refilled from row to row.
void ForEachBroughtForwardRow(const std::string& fiscalYear, std::optional<int64_t> idNo,
                              const std::function<void(const BroughtForwardRow&)>& take);

}  // namespace openbal
