// The flex grid as the journal and list screens use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.h"
#include "support/headless_test.h"

namespace {

// Exercises the flex grid through a form that holds one grid and notes the cell of each click. The
// fixture shows the form and gives the grid 3 rows and 52 columns with no fixed band, so row and
// column 0 are ordinary cells. Most cell properties act on the current cell, so tests set Row and
// Col first, then the property, and read the result back by position. The longer tests run a table
// of actions and bring the grid back to a known state before each one.
class frmGrid : public forms::Form {
 public:
  frmGrid() : Form("frmGrid") {
    mfg.onClick = [this] { clicked.emplace_back(mfg.Row, mfg.Col); };
  }
  forms::FlexGrid mfg{this, "mfg"};
  std::vector<std::pair<int, int>> clicked;
};
// After this, frmGrid() reaches one shared form rather than building a new one; g() and the
// clicked list depend on that.
MT_SCREEN(frmGrid)
MT_SCREEN_INSTANCE(frmGrid)

class GridTest : public testsupport::HeadlessTest {
 protected:
  forms::FlexGrid& g() { return frmGrid().mfg; }
  void SetUp() override {
    HeadlessTest::SetUp();
    frmGrid().Show();
    // Set on every run because the design shape, which Unload restores, is 2 by 2 with one fixed
    // row.
    g().FixedRows = 0;
    g().FixedCols = 0;
    g().Cols = 52;
    g().Rows = 3;
  }
};

TEST_F(GridTest, ClearEmptiesTextsAndCellFormatsAndKeepsTheShapeAndWidths) {
  g().ColWidth(0) = 0;
  g().ColWidth(3) = 5080;
  g().TextMatrix(2, 48) = "x";
  g().Row = 2;
  g().Col = 48;
  g().CellBackColor = 0xC0FFFF;
  g().CellFontBold = true;
  forms::Picture marker;
  marker.id = "marker-follow-up";
  g().CellPicture = marker;
  g().Clear();
  EXPECT_EQ(g().Rows, 3);
  EXPECT_EQ(g().Cols, 52);
  EXPECT_EQ(g().ColWidth(0), 0);
  EXPECT_EQ(g().ColWidth(3), 5080);
  EXPECT_EQ(g().TextMatrix(2, 48).get(), "");
  // Comparing with a default format covers colour, bold and picture at once.
  EXPECT_EQ(g().Format(2, 48), forms::CellFormat{});
}

TEST_F(GridTest, HiddenColumnsHoldTheirTextsForClickHandlers) {
  g().ColWidth(6) = 0;  // Id_No, hidden
  g().TextMatrix(1, 6) = "115";
  g().TextMatrix(1, 3) = "ค่าอาหารกลางวัน";
  // The click moves the current cell before the handler runs, so the handler records (1, 3) and
  // can use Row to fetch the id from the hidden column 6.
  g().ClickCell(1, 3);
  EXPECT_EQ(frmGrid().clicked, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(g().TextMatrix(g().Row, 6).get(), "115");
  EXPECT_EQ(g().ColWidth(5), forms::kDefaultColWidth) << "a column never sized keeps the default";
}

TEST_F(GridTest, ResizingKeepsTheCellsThatStay) {
  g().TextMatrix(0, 0) = "a";
  g().TextMatrix(2, 51) = "z";
  g().Rows = 40;
  EXPECT_EQ(g().TextMatrix(0, 0).get(), "a");
  EXPECT_EQ(g().TextMatrix(2, 51).get(), "z");
  g().Cols = 2;
  g().Rows = 1;
  EXPECT_EQ(g().TextMatrix(0, 0).get(), "a");
  // One row and two columns are left, so row 2 is outside although column 1 still exists.
  EXPECT_THROW(g().TextMatrix(2, 1), forms::GridError);
}

TEST_F(GridTest, CellFormatsBelongToTheCurrentCellOnly) {
  g().Row = 1;
  g().Col = 4;
  g().CellForeColor = forms::vbRed;
  g().CellAlignment = forms::vbRightJustify;
  EXPECT_EQ(g().Format(1, 4).foreColor, forms::vbRed);
  EXPECT_EQ(g().Format(1, 4).alignment, forms::vbRightJustify);
  // -1 means the cell has no value of its own. The cell to the left and the one above are checked,
  // since a format spilling along the row or column would show there.
  EXPECT_EQ(g().Format(1, 3).foreColor, -1);
  EXPECT_EQ(g().Format(0, 4).alignment, -1);
  // Text writes to the current cell, still (1, 4).
  g().Text = "1,250.00";
  EXPECT_EQ(g().TextMatrix(1, 4).get(), "1,250.00");
}

TEST_F(GridTest, TheCurrentCellCannotLeaveTheGrid) {
  struct Case {
    int row, col;
  };
  // Each case is one step past an edge: valid rows are 0 to 2 and valid columns 0 to 51. Both
  // assignments sit in one block, so a throw from either satisfies the check.
  for (Case c : {Case{3, 0}, Case{-1, 0}, Case{0, 52}, Case{0, -1}}) {
    EXPECT_THROW(
        {
          g().Row = c.row;
          g().Col = c.col;
        },
        forms::GridError)
        << c.row << "," << c.col;
  }
  // Shrinking the grid pulls the current cell in.
  g().Row = 2;
  // Row 2 no longer exists, so the current row falls back to 0, the last one left.
  g().Rows = 1;
  EXPECT_EQ(g().Row, 0);
}

TEST_F(GridTest, UnloadBringsBackTheDesignShape) {
  frmGrid().Unload();
  EXPECT_EQ(g().Rows, 2);
  EXPECT_EQ(g().Cols, 2);
  EXPECT_EQ(g().FixedRows, 1);
}

TEST_F(GridTest, MergeColumnsAreReadable) {
  g().MergeCells = 2;
  g().MergeCol(1) = true;
  EXPECT_TRUE(g().MergeCol(1));
  EXPECT_FALSE(g().MergeCol(2));
}

}  // namespace

TEST_F(GridTest, TopRowFollowsTheFixedBand) {
  // SetUp took the fixed row away: the grid shows from its very first row.
  EXPECT_EQ(g().TopRow, 0);
  g().Rows = 10;
  // Row 0 is now fixed, so the first row that can scroll is 1. With ten rows, 99 is held to 9.
  g().FixedRows = 1;
  EXPECT_EQ(g().TopRow, 1);
  g().TopRow = 99;  // past the end: the last row
  EXPECT_EQ(g().TopRow, 9);
}

TEST(FormRegistry, ListsTheScreensLinkedIn) {
  const auto names = forms::RegisteredForms();
  // The names come back in sorted order, whatever order the forms registered in.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_NE(std::find(names.begin(), names.end(), "frmGrid"), names.end());
}

namespace {

// A fill that remembers a row's stamp must see every change to that row's texts
// and formats, and no change where nothing changed.
TEST_F(GridTest, RowStampsChangeExactlyWithTheRowsCells) {
  struct Case {
    const char* what;
    std::function<void(forms::FlexGrid&)> act;
    std::vector<bool> changed;  // rows 0..2
  };
  const Case cases[] = {
      {"the same text again", [](forms::FlexGrid& g) { g.SetTextMatrix(1, 3, "b"); }, {false, false, false}},
      {"another text", [](forms::FlexGrid& g) { g.SetTextMatrix(1, 3, "c"); }, {false, true, false}},
      {"a format",
       [](forms::FlexGrid& g) {
         // Moving the current cell must not touch a stamp by itself, so just row 2, where the
         // format lands, may change.
         g.Row = 2;
         g.Col = 5;
         g.CellFontBold = true;
       },
       {false, false, true}},
      {"the same format again",
       [](forms::FlexGrid& g) {
         // Cell (0, 4) already has this colour from the preparation below, so setting it again
         // must count as no change.
         g.Row = 0;
         g.Col = 4;
         g.CellBackColor = 0xFFFAF0;
       },
       {false, false, false}},
      {"an empty row emptied", [](forms::FlexGrid& g) { g.ClearRow(2); }, {false, false, false}},
      {"a row emptied", [](forms::FlexGrid& g) { g.ClearRow(0); }, {true, false, false}},
      {"rows added at the end", [](forms::FlexGrid& g) { g.Rows = 5; }, {false, false, false}},
      {"a row's texts swapped in",
       [](forms::FlexGrid& g) {
         // The vector needs one text per column. The swap works both ways: row 2 gets "new" in
         // column 7, and the vector receives the empty text that was there.
         std::vector<std::string> texts(52);
         texts[7] = "new";
         g.SwapRowTexts(2, texts);
         EXPECT_EQ(g.TextMatrix(2, 7), "new");
         EXPECT_EQ(texts[7], "") << "the row's old text comes back";
         // One text short of the 52 columns. The call must throw before touching the row, because
         // row 0 is expected to keep its stamp.
         std::vector<std::string> short_(51);
         EXPECT_THROW(g.SwapRowTexts(0, short_), forms::GridError);
       },
       {false, false, true}},
      {"a row inserted", [](forms::FlexGrid& g) { g.AddItem("x", 1); }, {true, true, true}},
      {"a row removed", [](forms::FlexGrid& g) { g.RemoveItem(2); }, {true, true, true}},
      {"everything cleared", [](forms::FlexGrid& g) { g.Clear(); }, {true, true, true}},
      {"another column count", [](forms::FlexGrid& g) { g.Cols = 51; }, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier case may have left 5 rows, 2 rows or 51 columns, so shape and contents are
    // rebuilt each time.
    g().Cols = 52;
    g().Rows = 3;
    g().Clear();
    g().SetTextMatrix(0, 0, "a");
    g().SetTextMatrix(1, 3, "b");
    g().Row = 0;
    g().Col = 4;
    g().CellBackColor = 0xFFFAF0;
    // Taken after the preparation, so the comparison sees nothing but the effect of the action.
    std::vector<uint64_t> before;
    for (int r = 0; r < 3; ++r) before.push_back(g().RowStamp(r));
    c.act(g());
    // Removing a row leaves two, so the limit is min(3, 2) and reading a stamp for row 2, which
    // would throw, is avoided. Rows added by an action have no earlier stamp to compare with.
    for (int r = 0; r < std::min(3, g().Rows.get()); ++r)
      EXPECT_EQ(g().RowStamp(r) != before[static_cast<size_t>(r)], c.changed[static_cast<size_t>(r)]) << r;
  }
  // The last case changes just the column count, so there are still three rows and 3 is the first
  // invalid index.
  EXPECT_THROW(g().RowStamp(3), forms::GridError);
}

// Cells given the same format share it; a change to one never reaches another,
// and a format set back to the grid's own is no format at all.
TEST_F(GridTest, ACellsFormatIsItsOwnThoughCellsMayShareIt) {
  for (int c : {2, 3, 4}) {
    g().Row = 1;
    g().Col = c;
    g().CellBackColor = 0xFFFAF0;
  }
  // Row is still 1, so this picks the middle of the three cells with equal formats. Making it bold
  // has to give it a format of its own, or its neighbours would turn bold too.
  g().Col = 3;
  g().CellFontBold = true;
  EXPECT_TRUE(g().Format(1, 3).fontBold);
  EXPECT_FALSE(g().Format(1, 2).fontBold);
  EXPECT_FALSE(g().Format(1, 4).fontBold);
  EXPECT_EQ(g().Format(1, 4).backColor, 0xFFFAF0);
  g().Col = 2;
  // The colour was all this cell had, so taking it away leaves it equal to a cell never formatted,
  // while (1, 4) keeps the colour.
  g().CellBackColor = -1;
  EXPECT_EQ(g().Format(1, 2), forms::CellFormat{});
  EXPECT_EQ(g().Format(1, 4).backColor, 0xFFFAF0);
}

// A format belongs to its cell wherever the cell goes: rows inserted or removed
// above it, columns added or taken beside it.
TEST_F(GridTest, FormatsMoveWithTheirCells) {
  struct Case {
    const char* what;
    std::function<void(forms::FlexGrid&)> act;
    // A row of -1 means the bold cell is gone and no bold cell may remain.
    int row, col;  // where the bold cell (1, 4) is after
  };
  const Case cases[] = {
      {"a row inserted above", [](forms::FlexGrid& g) { g.AddItem("x", 0); }, 2, 4},
      {"a row inserted below", [](forms::FlexGrid& g) { g.AddItem("x", 2); }, 1, 4},
      {"a row removed above", [](forms::FlexGrid& g) { g.RemoveItem(0); }, 0, 4},
      {"a row removed below", [](forms::FlexGrid& g) { g.RemoveItem(2); }, 1, 4},
      {"its own row removed", [](forms::FlexGrid& g) { g.RemoveItem(1); }, -1, -1},
      {"columns added", [](forms::FlexGrid& g) { g.Cols = 60; }, 1, 4},
      {"its column taken", [](forms::FlexGrid& g) { g.Cols = 4; }, -1, -1},
      {"its row taken at the end", [](forms::FlexGrid& g) { g.Rows = 1; }, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g().Cols = 52;
    g().Rows = 3;
    g().Clear();
    g().Row = 1;
    g().Col = 4;
    g().CellFontBold = true;
    c.act(g());
    // Searches the whole grid and counts, so a format left behind at the old place fails as surely
    // as one moved to the wrong place.
    int bold = 0;
    for (int r = 0; r < g().Rows.get(); ++r)
      for (int col = 0; col < g().Cols.get(); ++col)
        if (g().Format(r, col).fontBold) {
          ++bold;
          EXPECT_EQ(r, c.row);
          EXPECT_EQ(col, c.col);
        }
    EXPECT_EQ(bold, c.row < 0 ? 0 : 1);
    if (c.row < 0) {
      // Cells given back hold nothing of the cells that were dropped.
      g().Cols = 52;
      // Growing back over the dropped area would reveal a format that was hidden rather than
      // removed.
      g().Rows = 3;
      for (int r = 0; r < 3; ++r) EXPECT_FALSE(g().Format(r, 4).fontBold) << r;
    }
  }
}

// A row's texts share storage: whatever is done to one cell or row, every other
// cell keeps its own text, and a text dropped with its cell never comes back.
TEST_F(GridTest, EveryCellKeepsItsOwnText) {
  using Model = std::vector<std::vector<std::string>>;
  struct Case {
    const char* what;
    std::function<void(forms::FlexGrid&)> act;
    std::function<void(Model&)> expect;
  };
  // Resizing cuts a longer row and fills a shorter one with empty texts, which is what the grid
  // must do when its column count changes.
  const auto widen = [](Model& m, size_t cols) {
    for (auto& row : m) row.resize(cols);
  };
  const Case cases[] = {
      {"a text made longer", [](forms::FlexGrid& g) { g.TextMatrix(1, 20) = "ยาวขึ้นอีกมากมาก"; },
       [](Model& m) { m[1][20] = "ยาวขึ้นอีกมากมาก"; }},
      {"a text made shorter", [](forms::FlexGrid& g) { g.TextMatrix(1, 20) = "ส"; }, [](Model& m) { m[1][20] = "ส"; }},
      {"the first and last emptied",
       [](forms::FlexGrid& g) {
         g.TextMatrix(2, 0) = "";
         g.TextMatrix(2, 51) = "";
       },
       [](Model& m) { m[2][0] = m[2][51] = ""; }},
      {"a row put whole",
       [](forms::FlexGrid& g) {
         // Cells are added in column order, one for each of the 52 columns, empty ones included.
         // SetRowTexts takes the contents and leaves the object with no cells, ready for the next
         // row.
         forms::RowTexts t;
         for (int c = 0; c < 52; ++c) t.Add(c == 7 ? "เจ็ด" : "");
         g.SetRowTexts(0, t);
         EXPECT_EQ(t.Cells(), 0u) << "handed back empty";
         t.Add("x");
         // One text for 52 columns is refused, and row 1 must keep its texts, since the model does
         // not change there.
         EXPECT_THROW(g.SetRowTexts(1, t), forms::GridError);
       },
       [](Model& m) {
         m[0] = std::vector<std::string>(52);
         m[0][7] = "เจ็ด";
       }},
      {"a row inserted", [](forms::FlexGrid& g) { g.AddItem("ก\t\tค", 1); },
       [](Model& m) {
         // Tabs separate columns: the two in a row leave column 1 empty and put the last text in
         // column 2. Columns past the given texts stay empty.
         std::vector<std::string> row(52);
         row[0] = "ก";
         row[2] = "ค";
         m.insert(m.begin() + 1, row);
       }},
      {"a row with more texts than columns added",
       [](forms::FlexGrid& g) {
         // With two columns, the third text has nowhere to go and is dropped. No row index is
         // given, so the row goes at the end.
         g.Cols = 2;
         g.AddItem("a\tb\tc");
       },
       [](Model& m) {
         for (auto& row : m) row.resize(2);
         m.push_back({"a", "b"});
       }},
      {"a row removed", [](forms::FlexGrid& g) { g.RemoveItem(1); }, [](Model& m) { m.erase(m.begin() + 1); }},
      {"columns taken and given back",
       [](forms::FlexGrid& g) {
         g.Cols = 5;
         g.Cols = 52;
       },
       [&](Model& m) {
         // Narrowing to 5 loses columns 5 to 51 for good; widening brings them back empty.
         widen(m, 5);
         widen(m, 52);
       }},
      {"rows taken and given back",
       [](forms::FlexGrid& g) {
         g.Rows = 1;
         g.Rows = 3;
       },
       [](Model& m) {
         m.resize(1);
         m.resize(3, std::vector<std::string>(52));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g().Cols = 52;
    g().Rows = 3;
    Model m(3, std::vector<std::string>(52));
    // Every third column is empty. The other texts end in r * 100 + col, which no two cells share:
    // column 20 ends in 120 in row 1 and 220 in row 2, so a text read from the wrong place is
    // noticed.
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 52; ++col) {
        // Empty, short and long texts side by side.
        m[static_cast<size_t>(r)][static_cast<size_t>(col)] =
            col % 3 == 0 ? "" : std::string(static_cast<size_t>(col % 7), "กขค"[r]) + std::to_string(r * 100 + col);
        g().TextMatrix(r, col) = m[static_cast<size_t>(r)][static_cast<size_t>(col)];
      }
    c.act(g());
    c.expect(m);
    // The sizes must agree before the loops below index the model by the grid's own counts.
    ASSERT_EQ(g().Rows.get(), static_cast<int>(m.size()));
    for (int r = 0; r < g().Rows.get(); ++r) {
      ASSERT_EQ(g().Cols.get(), static_cast<int>(m[static_cast<size_t>(r)].size()));
      for (int col = 0; col < g().Cols.get(); ++col)
        EXPECT_EQ(std::as_const(g()).TextMatrix(r, col), m[static_cast<size_t>(r)][static_cast<size_t>(col)])
            << r << "," << col;
    }
  }
}

// A grid long in use drops the formats no cell holds any more; every cell's own
// format, and every cell without one, comes through the clean-up as it was.
TEST_F(GridTest, CellsKeepTheirFormatsThroughTheCleanUp) {
  // Set once and left alone, so this bold format has to survive however many others come and go in
  // row 2.
  g().Row = 0;
  g().Col = 1;
  g().CellFontBold = true;
  g().Row = 2;
  // Makes a thousand different colours pass through 52 cells. Each cell ends up holding one, so at
  // least 948 formats are no longer in use by the end.
  for (int k = 0; k < 1000; ++k) {
    g().Col = k % 52;
    g().CellBackColor = k;
  }
  EXPECT_TRUE(g().Format(0, 1).fontBold);
  for (int col = 0; col < 52; ++col) {
    // The last k that fell on this column. Column 11 gives 11 + 52 * 19 = 999; column 12 gives 12
    // + 52 * 18 = 948, because integer division rounds down.
    const int last = col + 52 * ((999 - col) / 52);
    EXPECT_EQ(g().Format(2, col).backColor, last) << col;
  }
  EXPECT_EQ(g().Format(1, 1), forms::CellFormat{});
}

}  // namespace
