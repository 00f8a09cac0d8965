#pragma once
// The list of guarantee rows that still wait for a step (Status "ROR"), by the
// step that can act on them, and the grid that shows them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "guarantee/guarantee_data.h"
#include "platform/forms/grid.h"

namespace guarantee {

inline constexpr int kListColumns = 36;
inline constexpr int kEditorColumns = 34;
// Grid columns the screens read back.
inline constexpr int kColD8601 = 0, kColAmt = 4, kColIdNo = 6, kColMnth = 7, kColMainGrp = 8, kColSubGrp = 9,
                     kColItemCode = 10, kColTFNo = 27, kColSPAP = 28, kColCATR = 30, kColSBCATR = 31, kColWRKCode = 32,
                     kColRKN = 33, kColLinkID = 34, kColWG = 35;

// The conditions (column = value) of the rows a step can act on; "99" every
// waiting guarantee; an unknown code lists nothing.
std::optional<Conditions> CandidateConditions(const std::string& stepCode);

// Clears the grid and lays out its columns (count and widths).
void LayOutList(forms::FlexGrid& grid, int columns);
// Fills the grid with the step's candidates, by date and order; `idNo` limits it
// to that row. Returns the LinkID of the last row listed (0 when none).
int64_t LoadGuaranteeCandidates(forms::FlexGrid& grid, const std::string& stepCode,
                                std::optional<int64_t> idNo = std::nullopt);

// The amount as the lists and fields show it ("1,500", "1,500.50").
std::string AmountText(const std::string& storedAmountText);

}  // namespace guarantee
