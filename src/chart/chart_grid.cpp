/*
 * Fills a category picker's grid from the chart and turns a clicked row back into the shared
 * chosen item. The hidden columns are the link between the two: FillCategoryGrid stores each row's
 * fields there and CopyGridRowToChoice reads them by the same column numbers, so both must change
 * together. SetupChartGrid has to run first, because filling sets the rows but not the columns.
 */
#include "chart/chart_grid.h"

#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "chart/chart_codes.h"
#include "chart/chart_data.h"

namespace chart {

void SetupChartGrid(forms::FlexGrid& grid) {
  grid.Clear();
  grid.FixedRows = 0;
  grid.FixedCols = 0;
  grid.Cols = 13;
  grid.TopRow = 0;
  const int widths[13] = {0, 0, 0, 4020, 7240, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int c = 0; c < 13; ++c) grid.ColWidth(c) = widths[c];
}

std::string CategoryOfWord(const std::string& word) { return word == "ACT" ? "ACTV" : word; }

void FillCategoryGrid(forms::FlexGrid& grid, const std::string& word, bool newDonationRow) {
  const std::vector<ListedItem> rows = ReadCategoryItems(CategoryOfWord(word));
  const int count = static_cast<int>(rows.size());
  std::optional<NewCode> next;
  // The free code is looked up before the grid is sized, since it decides whether there is an
  // extra row.
  if (newDonationRow && word == "INCM") next = FindFreeItemCode("03");
  grid.Clear();
  grid.Rows = count + (next ? 1 : 0);
  std::string prevSub;
  for (int r = 0; r < count; ++r) {
    const ListedItem& item = rows[static_cast<size_t>(r)];
    auto text = [](const std::optional<std::string>& field) { return TrimStoredText(field.value_or("")); };
    const std::string sub = text(item.SubGrp);
    // The money type is shown only where the sub-group changes: rows of "01", "01", "03" get it on
    // the first and third. Column 6 holds it on every item row. A first row with an empty
    // sub-group equals the starting prevSub and shows none.
    if (sub != prevSub) grid.TextMatrix(r, 3) = text(item.FinType);
    prevSub = sub;
    grid.TextMatrix(r, 0) = text(item.MainGrp);
    grid.TextMatrix(r, 1) = sub;
    grid.TextMatrix(r, 2) = text(item.ItemCode);
    const std::string id = text(item.Id_No);
    std::string name = text(item.Name);
    forms::Color color = forms::vbBlack;
    if (id == "020109") {
      color = kNameBlue;
      // The suffix goes into column 4, so it is also part of the Name that CopyGridRowToChoice
      // hands on; column 8 keeps the stored FName.
      name += kLunchViaLocalGov;
    } else if (id == "020110") {
      color = kNameGreen;
    } else if (id == "020201") {
      color = kNamePurple;
    } else if (id == "020115") {
      color = kNameBlue;
    }
    // The Cell properties act on the current cell, so Row and Col must be set before a colour or
    // font.
    grid.Row = r;
    grid.Col = 4;
    grid.CellForeColor = color;
    grid.TextMatrix(r, 4) = name;
    if (id == "020115") {
      // Column 12 lies beyond the columns copied to the choice, so the interest sum never reaches
      // the chosen item.
      grid.Col = 12;
      grid.CellFontSize = 10;
      grid.CellForeColor = kNameDarkRed;
      grid.TextMatrix(r, 12) = SumLunchInterest();
    }
    grid.TextMatrix(r, 5) = text(item.FinGrp);
    grid.TextMatrix(r, 6) = text(item.FinType);
    grid.TextMatrix(r, 7) = id;
    grid.TextMatrix(r, 8) = text(item.FName);
    grid.TextMatrix(r, 9) = text(item.CATR);
    grid.TextMatrix(r, 10) = text(item.SBCATR);
    grid.TextMatrix(r, 11) = text(item.RKN);
  }
  // The proposed row has no stored item behind it. Its kind "NEW" tells it apart, and columns 3
  // and 8 stay blank, so a click hands over an empty FName.
  if (next) {
    const int r = count;
    grid.TextMatrix(r, 0) = "02";
    grid.TextMatrix(r, 1) = "03";
    grid.TextMatrix(r, 2) = next->itemCode;
    grid.Row = r;
    grid.Col = 4;
    grid.CellFontSize = 11;
    grid.CellFontBold = true;
    grid.CellForeColor = kNameDarkRed;
    grid.TextMatrix(r, 4) = kNewDonationRowName;
    grid.TextMatrix(r, 5) = kOffBudget;
    grid.TextMatrix(r, 6) = kSchoolIncome;
    grid.TextMatrix(r, 7) = next->idNo;
    grid.TextMatrix(r, 9) = "INCM";
    grid.TextMatrix(r, 10) = "INCM";
    grid.TextMatrix(r, 11) = "NEW";
  }
  // An empty grid has no row 0 to select.
  if (grid.Rows > 0) {
    grid.Row = 0;
    grid.Col = 4;
  }
  grid.TopRow = 0;
}

// Column 3 is left out because it is blank on repeated sub-groups; FinType comes from column 6.
// The row must exist in the grid.
void CopyGridRowToChoice(forms::FlexGrid& grid, int row) {
  auto cell = [&](int c) { return TrimStoredText(grid.TextMatrix(row, c).get()); };
  mdMain::HandOver(mdMain::ChosenItem{.CATR = cell(9),
                                      .SBCATR = cell(10),
                                      .RKN = cell(11),
                                      .MainGrp = cell(0),
                                      .SubGrp = cell(1),
                                      .ItemCode = cell(2),
                                      .FID = cell(7),
                                      .FinGrp = cell(5),
                                      .FinType = cell(6),
                                      .Name = cell(4),
                                      .FName = cell(8)});
}

}  // namespace chart
