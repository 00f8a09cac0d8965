/*
 * Empties a grid and lays it out for one EntryGrid kind: LayoutOf gives the column count and the
 * shown columns, and SetupEntryGrid applies them and hides the rest.
 */
#include "core/entry_grid.h"

#include <utility>
#include <vector>

namespace {

struct Layout {
  int columns;
  std::vector<std::pair<int, int>> shown;  // column, width
};

Layout LayoutOf(EntryGrid which) {
  const std::vector<std::pair<int, int>> narrowItem = {{1, 1100}, {2, 1100}, {3, 5250}, {4, 1100}, {5, 1400}};
  const std::vector<std::pair<int, int>> wideItem = {{1, 1100}, {2, 1100}, {3, 6300}, {4, 1100}, {5, 2750}};
  switch (which) {
    case EntryGrid::BankTransEdit: return {29, narrowItem};
    case EntryGrid::PraKun: return {36, narrowItem};
    case EntryGrid::EditPraKun: return {34, narrowItem};
    case EntryGrid::Kuun: return {27, wideItem};
    case EntryGrid::EditYokMa: return {30, wideItem};
    case EntryGrid::YokMa: return {31, {{1, 1100}, {2, 1100}, {3, 5955}, {4, 1445}, {5, 2750}}};
    case EntryGrid::PUBJai: return {30, {{0, 250}, {2, 750}, {9, 1100}, {10, 4060}, {11, 1000}, {19, 570}, {22, 670}}};
  }
  // Reached only by a value outside the enumerators; the grid then gets no columns.
  return {0, {}};
}

}  // namespace

void SetupEntryGrid(forms::FlexGrid& grid, EntryGrid which) {
  const Layout l = LayoutOf(which);
  grid.Clear();
  grid.FixedRows = 0;
  grid.FixedCols = 0;
  grid.Rows = 0;
  grid.Cols = l.columns;
  // Zeroing every width first lets a layout list just its shown columns. Each listed index must
  // stay below the column count, as PUBJai's 22 does below 30.
  for (int c = 0; c < l.columns; ++c) grid.ColWidth(c) = 0;
  for (const auto& [c, w] : l.shown) grid.ColWidth(c) = w;
}
