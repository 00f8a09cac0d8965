#pragma once
// The chart grid of the category pickers: 13 columns, only the money type (3)
// and the name (4) visible; the others carry the row's fields for the click.
#include <string>

#include "platform/forms/grid.h"

namespace chart {

inline constexpr forms::Color kNameBlue = 0xFF0000;  // &HBBGGRR
inline constexpr forms::Color kNameGreen = 0x00C000;
inline constexpr forms::Color kNamePurple = 0x800080;
inline constexpr forms::Color kNameDarkRed = 0x0000C0;
inline constexpr const char* kLunchViaLocalGov = " (รัฐจ่ายผ่าน อปท.) ";
inline constexpr const char* kNewDonationRowName = "เงินบริจาค ที่ระบุชื่อผู้มอบไว้";

// Clears the grid and lays out its 13 columns.
void SetupChartGrid(forms::FlexGrid& grid);
// The category code a tab word selects ("ACT" selects "ACTV").
std::string CategoryOfWord(const std::string& word);
// Lists the FDB items of the category word in Id_No order; with
// newDonationRow the INCM list ends with the row that proposes a new named
// donation under the next free code of sub-group 03 (no row when none is free).
void FillCategoryGrid(forms::FlexGrid& grid, const std::string& word, bool newDonationRow);

// The shared chosen-item values from a grid row (columns 0..11, trimmed).
void CopyGridRowToChoice(forms::FlexGrid& grid, int row);

}  // namespace chart
