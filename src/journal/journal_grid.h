#pragma once
// What the journal grid shows for one stored row: the state tag, the follow-up
// marker, the remark, the tint, and which field goes into which column. Kept
// apart from the screen so the rules are plain data that can be read and tested
// as tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/controls.h"

namespace journal {

// A stored text that may be Null.
using Field = std::optional<std::string>;

// The fields of a journal row that the tag, marker, remark and tint rules read.
struct RowState {
  Field SPAP, SIT, Status, FTran, WRKCode, FID, MainGrp, CATR, Rem, CHQ_No, KNNBY;
  Field STEPCODE;  // "YM" on a balance brought forward
};

// The same fields as views of a row being read (valid while it is), for the
// month's fill: the rules below read either.
using FieldView = std::optional<std::string_view>;
struct RowStateView {
  FieldView SPAP, SIT, Status, FTran, WRKCode, FID, MainGrp, CATR, Rem, CHQ_No, KNNBY;
  FieldView STEPCODE;
};

// The follow-up step a row's marker offers. Code compares kinds, never pictures;
// the front end draws a kind from its picture id.
enum class MarkerKind {
  None,
  SAVCHQ,      // a cheque to deposit
  WDW,         // bank money to withdraw
  NumSongTAX,  // withheld tax to remit
  NumSongPUB,  // state revenue to remit
  NumFakZn,    // a guarantee to deposit with the area office
  RubKuunZn,   // a guarantee to take back from the area office
  Kuun,        // an advance to be returned
};
// "SAVCHQ", "WDW", ...; "" for None.
const char* MarkerName(MarkerKind k);
// The picture id a grid cell carries for the marker: "marker:<name>".
std::string MarkerPictureId(MarkerKind k);
// The name of the hidden picture box that holds the marker's picture ("picWDW").
std::string MarkerBoxName(MarkerKind k);

// How a rule picks its marker.
enum class MarkerPick {
  None,
  Always,          // the rule's marker
  WhenWaiting,     // the rule's marker only on a waiting row
  CashWithdrawal,  // tax when FID is "020701", state revenue when MainGrp is "03", else none
  BankMoney,       // tax when FID is "020701", else withdrawal
};

// A further condition of a rule. A Null field meets no condition.
enum class Extra { None, FTranNotJ, CatrPKN, CatrNotPKN, BroughtForward };

struct TagRule {
  const char* spap;
  const char* sit;                     // nullptr: any SIT (Null included)
  bool waiting;                        // only on a row whose Status is "ROR"
  std::vector<const char*> workCodes;  // empty: any
  Extra extra;
  const char* tag;  // nullptr: writes no tag
  MarkerPick pick;
  MarkerKind marker;
};
// Every rule that matches a row applies, in table order.
const std::vector<TagRule>& TagRules();

struct TagAndMarker {
  std::string tag;  // column 46, "" when none
  MarkerKind marker = MarkerKind::None;
  // The hint picture is shown: a marker was due, even when the rule has no picture
  // for the row (a cash withdrawal of another fund).
  bool hint = false;
};
TagAndMarker StateTagAndMarker(const RowState& r);
TagAndMarker StateTagAndMarker(const RowStateView& r);

// Column 47.
std::string RemarkText(const RowState& r);
std::string RemarkText(const RowStateView& r);

// Columns 2 to 4 of waiting rows of these kinds of entry get kWaitingTint.
bool IsTintedRow(const RowState& r);
bool IsTintedRow(const RowStateView& r);
inline constexpr forms::Color kWaitingTint = 0xFFFAF0;

// The journal grid's shape.
inline constexpr int kJournalCols = 52;
inline constexpr int kGridWidthFew = 12260;   // fewer than kManyRows rows
inline constexpr int kGridWidthMany = 12520;  // room for the scroll bar
inline constexpr int kManyRows = 30;
inline constexpr int kGridHeight = 8400;
inline constexpr int kColDate = 1, kColRef = 2, kColItem = 3, kColAmt = 4;
inline constexpr int kColTag = 46, kColRemark = 47, kColMarker = 48;

// A stored field copied into a hidden (or visible) column.
enum class Conv { Text, Trimmed, SpacePlusTrimmed };
struct FieldColumn {
  int col;
  const char* field;
  Conv conv;
};
// Every column filled straight from a field (not the date, amount, tag, remark or
// marker columns).
const std::vector<FieldColumn>& JournalFieldColumns();

// The month's rows in the journal's order, reading only the columns the grid
// shows or its rules read; parameters FYear, Mnth.
const std::string& JournalMonthQuery();

// What the last fill wrote into each grid row: a row whose stored fields are the
// same and whose grid row nobody touched since (FlexGrid::RowStamp) is left as
// it is, so a refresh after one write costs what changed, not the month.
struct MonthFillMemo {
  std::string year, month;
  // Each row's fields as read, side by side: row r's end at keyEnds[r]. A row past
  // the end is unknown.
  std::string keys;
  std::vector<uint32_t> keyEnds;
  std::vector<uint64_t> stamps;
  std::vector<char> hints;
  // The storage of the keys before the last fill, for the next one to write into.
  std::string spareKeys;
  std::vector<uint32_t> spareEnds;
  std::string_view Key(size_t row) const {
    if (row >= keyEnds.size()) return {};
    const uint32_t begin = row == 0 ? 0 : keyEnds[row - 1];
    return std::string_view(keys).substr(begin, keyEnds[row] - begin);
  }
  void Forget() {
    year.clear();
    month.clear();
    keys.clear();
    keyEnds.clear();
    stamps.clear();
    hints.clear();
  }
};

// Column widths of the six grids of the screen (-1: the control's default).
struct GridLayout {
  const char* grid;
  int cols;
  std::vector<int> widths;
};
const std::vector<GridLayout>& ScreenGridLayouts();

// The journal grid's visible columns from left to right, each with the heading
// the screen's background draws above it, and a column's laid-out width.
const std::vector<std::pair<int, const char*>>& JournalColumnHeadings();
int JournalColumnWidth(int col);

// Fiscal position of a month code: "10" -> 0 ... "09" -> 11; anything else 0.
int FiscalPosition(const std::string& month);
// Month code of a fiscal position 0..11.
std::string MonthOfPosition(int position);

}  // namespace journal
