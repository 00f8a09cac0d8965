#pragma once
// What a click on the journal grid hands over and opens: the clicked row's
// values, the follow-up screen of each marker and the editor of each kind of row.
#include <cstdint>
#include <optional>
#include <string>

#include "journal/journal_grid.h"
#include "platform/db/money.h"
#include "platform/forms/grid.h"

namespace journal {

// The values of the journal row last clicked.
struct ClickedRow {
  int64_t Id_No = 0, LinkID = 0, WG = 0, CBQID = 0, D8601 = 0;
  std::string WRKCode, YM, Mnth, BB_Nm, BB_Id;
  Money Amount;
};

// Grid columns the click reads (besides journal::kCol*).
inline constexpr int kColD8601 = 0, kColIdNo = 6, kColMnth = 7, kColMainGrp = 8, kColSubGrp = 9, kColItemCode = 10,
                     kColChqNo = 16, kColBBNm = 17, kColBBId = 18, kColTrnDate = 22, kColLinkID = 24, kColSPAP = 31,
                     kColRKN = 32, kColYM = 34, kColCATR = 37, kColSBCATR = 38, kColWRKCode = 39, kColWG = 43,
                     kColCBQID = 49, kColSUBTRN = 51;

// The number a cell's text begins with, read as the voucher lists read numbers.
int64_t CellNumber(const std::string& text);
// The amount a cell shows; 0 when empty or unreadable.
Money CellAmount(const std::string& text);

// The follow-up screen a marker opens, with what it is handed.
struct FollowUpOpen {
  std::string screen;
  std::string itemText;                    // SelItemText
  std::optional<std::string> subMenuCode;  // nullopt: SubMenuCode unchanged
};
std::optional<FollowUpOpen> FollowUpFor(MarkerKind k, const std::string& itemName);

// The editor a row opens in edit mode.
enum class EditExtra { None, OpeningBalance, Interest, Withdrawal };
struct EditorOpen {
  std::string screen;
  std::optional<std::string> subMenuCode;
  EditExtra extra = EditExtra::None;
};
// nullopt: the row has no editor.
std::optional<EditorOpen> EditorFor(const std::string& workCode, const std::string& ym);

// Columns 1 to 6 of every row to the window colour; ends on the last row, column 6.
void ClearRowColours(forms::FlexGrid& grid);
// ClearRowColours, then columns 1 to 6 of the current row to light green; ends on
// that row, column 6.
void HighlightGridRow(forms::FlexGrid& grid);
inline constexpr forms::Color kWindowColour = 0x80000005;
inline constexpr forms::Color kHighlightColour = 0xC0FFC0;

}  // namespace journal
