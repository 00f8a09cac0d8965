#pragma once
// The flex grid. Cell formats (colours, bold, size, picture, alignment) belong
// to single cells and are written through the current cell (Row, Col), as the
// screens do: `mfg.Row = 3; mfg.Col = 48; mfg.CellPicture = pic;`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"

namespace forms {

inline constexpr int kDefaultColWidth = 960;  // twips, a column never sized

struct CellFormat {
  Color backColor = -1;  // -1: the grid's own colour
  Color foreColor = -1;
  bool fontBold = false;
  double fontSize = 0;  // 0: the grid's font size
  forms::Picture picture;
  int alignment = -1;  // -1: the column's alignment
  bool operator==(const CellFormat&) const = default;
};

// One row's texts side by side, as a fill builds them for FlexGrid::SetRowTexts:
// append to Text(), then EndCell() closes the cell, one call a column.
class RowTexts {
 public:
  void Clear() {
    text_.clear();
    ends_.clear();
  }
  // Room for a row of `cells` cells and `bytes` bytes of text, so that a fill of
  // many rows does not grow each row's storage step by step.
  void Reserve(size_t cells, size_t bytes) {
    ends_.reserve(cells);
    text_.reserve(bytes);
  }
  std::string& Text() { return text_; }
  void EndCell() { ends_.push_back(static_cast<uint32_t>(text_.size())); }
  void Add(std::string_view t) {
    text_.append(t);
    EndCell();
  }
  size_t Cells() const { return ends_.size(); }

 private:
  friend class FlexGrid;
  std::string text_;
  std::vector<uint32_t> ends_;
};

class FlexGrid : public Control {
 public:
  FlexGrid(Form* form, const char* name, int index = -1);

  // Changing Rows or Cols keeps the texts and formats of the cells that stay.
  Prop<int> Rows, Cols, FixedRows, FixedCols;
  // The current cell; outside the grid throws forms::GridError.
  Prop<int> Row, Col;
  Prop<int> TopRow, LeftCol;
  Prop<int> MergeCells;  // 0 none, 1 free, 2 restrict rows, 3 restrict columns, 4 fixed only
  Prop<bool> Redraw;
  Prop<int> MouseRow, MouseCol;  // the cell last clicked by the user

  // The text of any cell.
  ValueRef<std::string> TextMatrix(int row, int col);
  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);
  void SetTextMatrix(int row, int col, std::string&& text);
  // Width of a column in twips; 0 hides it.
  ValueRef<int> ColWidth(int col);
  int ColWidth(int col) const;
  ValueRef<int> RowHeight(int row);
  int RowHeight(int row) const;
  ValueRef<int> ColAlignment(int col);
  int ColAlignment(int col) const;
  // Equal neighbouring texts of this column are shown as one cell (with MergeCells on).
  ValueRef<bool> MergeCol(int col);
  bool MergeCol(int col) const;

  // Properties of the current cell.
  template <class T>
  class CellProp {
   public:
    CellProp(FlexGrid* g, T CellFormat::*field) : g_(g), field_(field) {}
    CellProp& operator=(const T& v) {
      g_->SetCellField(field_, v);
      return *this;
    }
    T get() const { return g_->Format(g_->Row, g_->Col).*field_; }
    operator T() const { return get(); }

   private:
    FlexGrid* g_;
    T CellFormat::*field_;
  };
  class CellText {
   public:
    explicit CellText(FlexGrid* g) : g_(g) {}
    CellText& operator=(const std::string& v) {
      g_->SetTextMatrix(g_->Row, g_->Col, v);
      return *this;
    }
    std::string get() const { return g_->TextMatrix(g_->Row.get(), g_->Col.get()); }
    operator std::string() const { return get(); }
    friend bool operator==(const CellText& a, const std::string& b) { return a.get() == b; }
    friend bool operator==(const CellText& a, const char* b) { return a.get() == b; }

   private:
    FlexGrid* g_;
  };
  CellText Text{this};
  CellProp<Color> CellBackColor{this, &CellFormat::backColor};
  CellProp<Color> CellForeColor{this, &CellFormat::foreColor};
  CellProp<bool> CellFontBold{this, &CellFormat::fontBold};
  CellProp<double> CellFontSize{this, &CellFormat::fontSize};
  CellProp<forms::Picture> CellPicture{this, &CellFormat::picture};
  CellProp<int> CellAlignment{this, &CellFormat::alignment};

  const CellFormat& Format(int row, int col) const;
  // Empties the texts and formats of all cells; keeps Rows, Cols and widths.
  void Clear();
  // Takes every cell's format away; the texts stay (for a fill that rewrites them all).
  void ClearFormats();
  // Empties the texts and formats of one row's cells.
  void ClearRow(int row);
  // Puts `texts` (one per column) into the row and hands back the texts it held, so
  // that a fill of many rows reuses their storage. The row counts as changed.
  void SwapRowTexts(int row, std::vector<std::string>& texts);
  // Puts a whole row's texts (one cell a column) and hands back the row's old
  // storage in `texts`, emptied, for the next row.
  void SetRowTexts(int row, RowTexts& texts);
  // A number that changes whenever a text or format of the row changes (and never
  // comes back): a fill that remembers it knows the row is still as it left it.
  uint64_t RowStamp(int row) const;
  void AddItem(const std::string& tabSeparated, int index = -1);
  void RemoveItem(int index);

  bool Focusable() const override { return true; }
  // The user clicks a cell: Row, Col, MouseRow, MouseCol follow, then onClick.
  void ClickCell(int row, int col);
  void DblClickCell(int row, int col);

  void PropChanged(PropBase& p) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  template <class T>
  void SetCellField(T CellFormat::*field, const T& v);
  void Resize();
  void CheckCell(int row, int col) const;
  void Restamp(int row);
  void RestampAll();
  std::string_view CellText(int row, int col) const;
  void PutRow(int row, RowTexts& texts);  // unchecked, unstamped
  // The index of `f` among the grid's formats, added when new.
  uint32_t FormatIndex(const CellFormat& f);
  // Rotates whole rows [first, last) so that `middle` comes first, formats along.
  void RotateRows(int first, int middle, int last);
  struct State {
    // A row's texts sit side by side in one string; ends holds, Rows x Cols, where
    // each cell's text ends in its row's. So a month of rows is a string a row, not
    // a string a cell.
    std::vector<std::string> rowText;
    std::vector<uint32_t> ends;
    // Most cells never get a format of their own. Each cell holds an index into
    // formats, whose first is the grid's own: cells given the same format share it.
    std::vector<uint32_t> formatOf;  // Rows x Cols
    std::vector<CellFormat> formats{CellFormat{}};
    std::vector<int> colWidth, colAlign, rowHeight;
    std::vector<bool> mergeCol;
  };
  State s_, design_;
  int rows_ = 0, cols_ = 0;  // shape of s_.cells
  std::vector<uint64_t> rowStamp_;
  uint32_t lastFormat_ = 0;  // where the last new format was found or made
  size_t compactAt_ = 64;    // formats no cell holds any more are dropped past this count
};

class GridError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

}  // namespace forms
