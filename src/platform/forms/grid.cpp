#include "platform/forms/grid.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace forms {

FlexGrid::FlexGrid(Form* form, const char* name, int index)
    : Control(form, name, Kind::FlexGrid, index),
      Rows(this, "Rows", 2),
      Cols(this, "Cols", 2),
      FixedRows(this, "FixedRows", 1),
      FixedCols(this, "FixedCols", 1),
      Row(this, "Row", 1),
      Col(this, "Col", 1),
      TopRow(this, "TopRow", 1),
      LeftCol(this, "LeftCol", 1),
      MergeCells(this, "MergeCells", 0),
      Redraw(this, "Redraw", true),
      MouseRow(this, "MouseRow", 0),
      MouseCol(this, "MouseCol", 0) {
  Resize();
}

namespace {
uint64_t g_stampSeq = 0;  // shared by every grid, so a stamp is never handed out twice
const CellFormat kNoFormat{};
}  // namespace

void FlexGrid::Restamp(int row) { rowStamp_[static_cast<size_t>(row)] = ++g_stampSeq; }

void FlexGrid::RestampAll() {
  rowStamp_.resize(static_cast<size_t>(rows_));
  for (auto& st : rowStamp_) st = ++g_stampSeq;
}

uint64_t FlexGrid::RowStamp(int row) const {
  if (row < 0 || row >= rows_) throw GridError(Name() + ": no row " + std::to_string(row));
  return rowStamp_[static_cast<size_t>(row)];
}

template <class F>
void FlexGrid::RemapFormats(F to) {
  std::unordered_map<size_t, std::shared_ptr<const CellFormat>> moved;
  for (auto& [i, f] : s_.formats)
    if (const long j = to(i); j >= 0) moved.emplace(static_cast<size_t>(j), std::move(f));
  s_.formats = std::move(moved);
}

void FlexGrid::Resize() {
  int nr = std::max(0, Rows.get()), nc = std::max(0, Cols.get());
  const size_t cells = static_cast<size_t>(nr) * static_cast<size_t>(nc);
  if (nc == cols_) {
    // Rows added or taken at the end: the rows that stay keep their cells and stamps.
    s_.texts.resize(cells);
    if (nr < rows_) RemapFormats([&](size_t i) { return i < cells ? static_cast<long>(i) : -1L; });
    const size_t kept = std::min(rowStamp_.size(), static_cast<size_t>(nr));
    rowStamp_.resize(static_cast<size_t>(nr));
    for (size_t r = kept; r < rowStamp_.size(); ++r) rowStamp_[r] = ++g_stampSeq;
  } else {
    std::vector<std::string> texts(cells);
    for (int r = 0; r < std::min(nr, rows_); ++r)
      for (int c = 0; c < std::min(nc, cols_); ++c)
        texts[static_cast<size_t>(r * nc + c)] = std::move(s_.texts[static_cast<size_t>(r * cols_ + c)]);
    s_.texts = std::move(texts);
    const int oldCols = std::max(1, cols_);
    RemapFormats([&](size_t i) {
      const int r = static_cast<int>(i) / oldCols, c = static_cast<int>(i) % oldCols;
      return r < nr && c < nc ? static_cast<long>(r * nc + c) : -1L;
    });
    rowStamp_.resize(static_cast<size_t>(nr));
    for (auto& st : rowStamp_) st = ++g_stampSeq;
  }
  s_.colWidth.resize(static_cast<size_t>(nc), -1);
  s_.colAlign.resize(static_cast<size_t>(nc), -1);
  s_.mergeCol.resize(static_cast<size_t>(nc), false);
  s_.rowHeight.resize(static_cast<size_t>(nr), -1);
  rows_ = nr;
  cols_ = nc;
  // The current cell stays inside the grid.
  if (Row.get() >= nr) Row.SetQuiet(std::max(0, nr - 1));
  if (Col.get() >= nc) Col.SetQuiet(std::max(0, nc - 1));
  if (TopRow.get() >= nr) TopRow.SetQuiet(std::max(0, nr - 1));
}

void FlexGrid::CheckCell(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
    throw GridError(Name() + ": no cell (" + std::to_string(row) + ", " + std::to_string(col) +
                    ") in a grid of " + std::to_string(rows_) + " x " + std::to_string(cols_));
}

std::string FlexGrid::TextMatrix(int row, int col) const {
  CheckCell(row, col);
  return s_.texts[static_cast<size_t>(row * cols_ + col)];
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
  Touch();
  CheckCell(row, col);
  if (s_.texts[static_cast<size_t>(row * cols_ + col)] == text) return;
  SetTextMatrix(row, col, std::string(text));
}

void FlexGrid::SetTextMatrix(int row, int col, std::string&& text) {
  Touch();
  CheckCell(row, col);
  auto& cell = s_.texts[static_cast<size_t>(row * cols_ + col)];
  if (cell == text) return;
  cell = std::move(text);
  Restamp(row);
  Notify("Cells");
}

ValueRef<std::string> FlexGrid::TextMatrix(int row, int col) {
  CheckCell(row, col);
  return ValueRef<std::string>([this, row, col] { return std::as_const(*this).TextMatrix(row, col); },
                               [this, row, col](const std::string& v) { SetTextMatrix(row, col, v); });
}

int FlexGrid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) throw GridError(Name() + ": no column " + std::to_string(col));
  int w = s_.colWidth[static_cast<size_t>(col)];
  return w < 0 ? kDefaultColWidth : w;
}

ValueRef<int> FlexGrid::ColWidth(int col) {
  if (col < 0 || col >= cols_) throw GridError(Name() + ": no column " + std::to_string(col));
  return ValueRef<int>([this, col] { return std::as_const(*this).ColWidth(col); },
                       [this, col](const int& v) {
                         Touch();
                         s_.colWidth[static_cast<size_t>(col)] = v;
                         Notify("ColWidth");
                       });
}

int FlexGrid::RowHeight(int row) const {
  if (row < 0 || row >= rows_) throw GridError(Name() + ": no row " + std::to_string(row));
  int h = s_.rowHeight[static_cast<size_t>(row)];
  return h < 0 ? 240 : h;
}

ValueRef<int> FlexGrid::RowHeight(int row) {
  if (row < 0 || row >= rows_) throw GridError(Name() + ": no row " + std::to_string(row));
  return ValueRef<int>([this, row] { return std::as_const(*this).RowHeight(row); },
                       [this, row](const int& v) {
                         Touch();
                         s_.rowHeight[static_cast<size_t>(row)] = v;
                         Notify("RowHeight");
                       });
}

int FlexGrid::ColAlignment(int col) const {
  if (col < 0 || col >= cols_) throw GridError(Name() + ": no column " + std::to_string(col));
  return s_.colAlign[static_cast<size_t>(col)];
}

ValueRef<int> FlexGrid::ColAlignment(int col) {
  if (col < 0 || col >= cols_) throw GridError(Name() + ": no column " + std::to_string(col));
  return ValueRef<int>([this, col] { return std::as_const(*this).ColAlignment(col); },
                       [this, col](const int& v) {
                         Touch();
                         s_.colAlign[static_cast<size_t>(col)] = v;
                         Notify("ColAlignment");
                       });
}

bool FlexGrid::MergeCol(int col) const {
  if (col < 0 || col >= cols_) throw GridError(Name() + ": no column " + std::to_string(col));
  return s_.mergeCol[static_cast<size_t>(col)];
}

ValueRef<bool> FlexGrid::MergeCol(int col) {
  if (col < 0 || col >= cols_) throw GridError(Name() + ": no column " + std::to_string(col));
  return ValueRef<bool>([this, col] { return std::as_const(*this).MergeCol(col); },
                        [this, col](const bool& v) {
                          Touch();
                          s_.mergeCol[static_cast<size_t>(col)] = v;
                          Notify("MergeCol");
                        });
}

const CellFormat& FlexGrid::Format(int row, int col) const {
  CheckCell(row, col);
  auto it = s_.formats.find(static_cast<size_t>(row * cols_ + col));
  return it == s_.formats.end() ? kNoFormat : *it->second;
}

template <class T>
void FlexGrid::SetCellField(T CellFormat::* field, const T& v) {
  Touch();
  CheckCell(Row.get(), Col.get());
  const size_t i = static_cast<size_t>(Row.get() * cols_ + Col.get());
  auto it = s_.formats.find(i);
  const CellFormat& now = it == s_.formats.end() ? kNoFormat : *it->second;
  if (now.*field == v) return;
  CellFormat next = now;
  next.*field = v;
  // A fill gives many cells the same format: they share the one made last.
  static std::shared_ptr<const CellFormat> lastMade;
  if (next == kNoFormat) s_.formats.erase(i);
  else if (lastMade && *lastMade == next) s_.formats[i] = lastMade;
  else s_.formats[i] = lastMade = std::make_shared<const CellFormat>(std::move(next));
  Restamp(Row.get());
  Notify("Cells");
}

template void FlexGrid::SetCellField<Color>(Color CellFormat::*, const Color&);
template void FlexGrid::SetCellField<bool>(bool CellFormat::*, const bool&);
template void FlexGrid::SetCellField<double>(double CellFormat::*, const double&);
template void FlexGrid::SetCellField<int>(int CellFormat::*, const int&);
template void FlexGrid::SetCellField<Picture>(Picture CellFormat::*, const Picture&);

void FlexGrid::Clear() {
  Touch();
  for (auto& t : s_.texts) t.clear();
  s_.formats.clear();
  RestampAll();
  Notify("Cells");
}

void FlexGrid::ClearFormats() {
  Touch();
  if (s_.formats.empty()) return;
  s_.formats.clear();
  RestampAll();
  Notify("Cells");
}

void FlexGrid::ClearRow(int row) {
  Touch();
  if (row < 0 || row >= rows_) throw GridError(Name() + ".ClearRow: row " + std::to_string(row));
  bool changed = false;
  for (int c = 0; c < cols_; ++c) {
    const size_t i = static_cast<size_t>(row * cols_ + c);
    if (!s_.texts[i].empty()) {
      s_.texts[i] = std::string();
      changed = true;
    }
    if (!s_.formats.empty() && s_.formats.erase(i)) changed = true;
  }
  if (!changed) return;
  Restamp(row);
  Notify("Cells");
}

void FlexGrid::SwapRowTexts(int row, std::vector<std::string>& texts) {
  Touch();
  if (row < 0 || row >= rows_) throw GridError(Name() + ".SwapRowTexts: row " + std::to_string(row));
  if (texts.size() != static_cast<size_t>(cols_))
    throw GridError(Name() + ".SwapRowTexts: " + std::to_string(texts.size()) + " texts for " +
                    std::to_string(cols_) + " columns");
  const size_t first = static_cast<size_t>(row * cols_);
  for (size_t c = 0; c < texts.size(); ++c) s_.texts[first + c].swap(texts[c]);
  Restamp(row);
  Notify("Cells");
}

void FlexGrid::AddItem(const std::string& tabSeparated, int index) {
  Touch();
  int at = index < 0 ? rows_ : index;
  if (at > rows_) throw GridError(Name() + ".AddItem: row " + std::to_string(at));
  Rows.SetQuiet(rows_ + 1);
  Resize();
  for (int r = rows_ - 1; r > at; --r)
    for (int c = 0; c < cols_; ++c)
      s_.texts[static_cast<size_t>(r * cols_ + c)] = std::move(s_.texts[static_cast<size_t>((r - 1) * cols_ + c)]);
  for (int c = 0; c < cols_; ++c) s_.texts[static_cast<size_t>(at * cols_ + c)] = std::string();
  const size_t first = static_cast<size_t>(at * cols_), width = static_cast<size_t>(cols_);
  RemapFormats([&](size_t i) { return static_cast<long>(i >= first ? i + width : i); });
  size_t start = 0;
  for (int c = 0; c < cols_; ++c) {
    size_t tab = tabSeparated.find('\t', start);
    s_.texts[static_cast<size_t>(at * cols_ + c)] = tabSeparated.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  RestampAll();
  Notify("Rows");
  Notify("Cells");
}

void FlexGrid::RemoveItem(int index) {
  Touch();
  if (index < 0 || index >= rows_) throw GridError(Name() + ".RemoveItem: row " + std::to_string(index));
  for (int r = index; r < rows_ - 1; ++r)
    for (int c = 0; c < cols_; ++c)
      s_.texts[static_cast<size_t>(r * cols_ + c)] = std::move(s_.texts[static_cast<size_t>((r + 1) * cols_ + c)]);
  const size_t first = static_cast<size_t>(index * cols_), width = static_cast<size_t>(cols_);
  RemapFormats([&](size_t i) {
    if (i < first) return static_cast<long>(i);
    return i < first + width ? -1L : static_cast<long>(i - width);
  });
  Rows.SetQuiet(rows_ - 1);
  Resize();
  RestampAll();
  Notify("Rows");
  Notify("Cells");
}

void FlexGrid::ClickCell(int row, int col) {
  RequireReachable("ClickCell");
  CheckCell(row, col);
  Parent().SetActive(this);
  MouseRow = row;
  MouseCol = col;
  Row = row;
  Col = col;
  if (onClick) onClick();
}

void FlexGrid::DblClickCell(int row, int col) {
  RequireReachable("DblClickCell");
  CheckCell(row, col);
  MouseRow = row;
  MouseCol = col;
  Row = row;
  Col = col;
  if (onDblClick) onDblClick();
}

void FlexGrid::PropChanged(PropBase& p) {
  if (&p == &Rows || &p == &Cols) {
    if (Rows.get() < 0 || Cols.get() < 0) {
      Rows.SetQuiet(rows_);
      Cols.SetQuiet(cols_);
      throw GridError(Name() + ": a grid cannot have fewer than 0 rows or columns");
    }
    Resize();
  } else if (&p == &Row) {
    if (Row.get() < 0 || Row.get() >= rows_) {
      int bad = Row.get();
      Row.SetQuiet(std::clamp(bad, 0, std::max(0, rows_ - 1)));
      throw GridError(Name() + ": invalid Row value " + std::to_string(bad));
    }
  } else if (&p == &Col) {
    if (Col.get() < 0 || Col.get() >= cols_) {
      int bad = Col.get();
      Col.SetQuiet(std::clamp(bad, 0, std::max(0, cols_ - 1)));
      throw GridError(Name() + ": invalid Col value " + std::to_string(bad));
    }
  } else if (&p == &TopRow) {
    TopRow.SetQuiet(std::clamp(TopRow.get(), 0, std::max(0, rows_ - 1)));
  } else if (&p == &FixedRows) {
    // A new fixed band scrolls the grid back to its first scrollable row.
    TopRow.SetQuiet(std::clamp(FixedRows.get(), 0, std::max(0, rows_ - 1)));
  }
  Control::PropChanged(p);
}

void FlexGrid::SaveDesign() {
  Control::SaveDesign();
  design_ = s_;
}

void FlexGrid::RestoreDesign() {
  Control::RestoreDesign();
  s_ = design_;
  rows_ = Rows.get();
  cols_ = Cols.get();
  RestampAll();
  Notify("Cells");
}

}  // namespace forms
