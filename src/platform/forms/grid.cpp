/*
 * Stores a grid's cells compactly and tells observers which rows changed. Each row keeps its texts
 * joined in one string, with the end offset of each cell in a flat array indexed by row * cols_ +
 * col; a second array of that shape points into a table of shared formats, where entry 0 is the
 * default. Writers change this state, give the affected rows new stamps and then call Notify, so a
 * reader can compare stamps to find the rows to redraw. Rows and Cols are the requested size,
 * while rows_ and cols_ are the size the arrays have now; Resize brings the two together.
 */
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

// Formats are shared only when they are the same in every part, picture included.
bool SameFormat(const CellFormat& a, const CellFormat& b) {
  const Picture &p = a.picture, &q = b.picture;
  return a == b && p.title == q.title && p.lines == q.lines && p.captions == q.captions && p.style == q.style &&
         p.backColor == q.backColor && p.foreColor == q.foreColor && p.width == q.width && p.height == q.height;
}
}  // namespace

// Incremented before use, so the first stamp is 1 and a reader can use 0 for "not seen yet".
void FlexGrid::Restamp(int row) { rowStamp_[static_cast<size_t>(row)] = ++g_stampSeq; }

void FlexGrid::RestampAll() {
  rowStamp_.resize(static_cast<size_t>(rows_));
  for (auto& st : rowStamp_) st = ++g_stampSeq;
}

uint64_t FlexGrid::RowStamp(int row) const {
  if (row < 0 || row >= rows_) throw GridError(Name() + ": no row " + std::to_string(row));
  return rowStamp_[static_cast<size_t>(row)];
}

// Cuts one cell out of the joined row text. With text "abcd" and ends 1, 1, 4 the cells are "a",
// "" and "bcd". The caller checks the indexes, and the view is good only until the row's text
// changes.
std::string_view FlexGrid::CellText(int row, int col) const {
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
  const uint32_t begin = col == 0 ? 0 : s_.ends[i - 1];
  return std::string_view(s_.rowText[static_cast<size_t>(row)]).substr(begin, s_.ends[i] - begin);
}

// Moves the rows from middle up to last (exclusive) in front of those from first to middle. The
// text array has one entry per row, the other two have cols_ each, hence the width argument.
// Stamps do not move along, so callers restamp afterwards.
void FlexGrid::RotateRows(int first, int middle, int last) {
  const auto at = [](auto& v, int r, size_t width) {
    return v.begin() + static_cast<long>(static_cast<size_t>(r) * width);
  };
  const size_t w = static_cast<size_t>(cols_);
  std::rotate(at(s_.rowText, first, 1), at(s_.rowText, middle, 1), at(s_.rowText, last, 1));
  std::rotate(at(s_.ends, first, w), at(s_.ends, middle, w), at(s_.ends, last, w));
  std::rotate(at(s_.formatOf, first, w), at(s_.formatOf, middle, w), at(s_.formatOf, last, w));
}

void FlexGrid::Resize() {
  int nr = std::max(0, Rows.get()), nc = std::max(0, Cols.get());
  const size_t cells = static_cast<size_t>(nr) * static_cast<size_t>(nc);
  // With the same column count the flat offsets stay valid, so the arrays only grow or shrink at
  // the end. Otherwise each cell has a new offset and the arrays are rebuilt.
  if (nc == cols_) {
    // Rows added or taken at the end: the rows that stay keep their cells and stamps.
    s_.rowText.resize(static_cast<size_t>(nr));
    s_.ends.resize(cells, 0);
    s_.formatOf.resize(cells, 0);
    const size_t kept = std::min(rowStamp_.size(), static_cast<size_t>(nr));
    rowStamp_.resize(static_cast<size_t>(nr));
    for (size_t r = kept; r < rowStamp_.size(); ++r) rowStamp_[r] = ++g_stampSeq;
  } else {
    std::vector<uint32_t> ends(cells, 0), formatOf(cells, 0);
    s_.rowText.resize(static_cast<size_t>(nr));
    const int keptCols = std::min(nc, cols_);
    for (int r = 0; r < nr; ++r) {
      const size_t from = static_cast<size_t>(r) * static_cast<size_t>(cols_),
                   to = static_cast<size_t>(r) * static_cast<size_t>(nc);
      uint32_t last = 0;
      if (r < rows_) {
        for (int c = 0; c < keptCols; ++c) {
          ends[to + static_cast<size_t>(c)] = s_.ends[from + static_cast<size_t>(c)];
          formatOf[to + static_cast<size_t>(c)] = s_.formatOf[from + static_cast<size_t>(c)];
        }
        // The text of the kept columns ends here and the rest is cut off. Ends 2, 3, 6 narrowed to
        // two columns give last = 3; widened to four they become 2, 3, 6, 6, the new cell being
        // empty.
        last = keptCols > 0 ? s_.ends[from + static_cast<size_t>(keptCols - 1)] : 0;
      }
      s_.rowText[static_cast<size_t>(r)].resize(last);
      for (int c = keptCols; c < nc; ++c) ends[to + static_cast<size_t>(c)] = last;
    }
    s_.ends = std::move(ends);
    s_.formatOf = std::move(formatOf);
    rowStamp_.resize(static_cast<size_t>(nr));
    for (auto& st : rowStamp_) st = ++g_stampSeq;
  }
  // -1 marks a column or row with no setting of its own.
  s_.colWidth.resize(static_cast<size_t>(nc), -1);
  s_.colAlign.resize(static_cast<size_t>(nc), -1);
  s_.mergeCol.resize(static_cast<size_t>(nc), false);
  s_.rowHeight.resize(static_cast<size_t>(nr), -1);
  // Changed only now, since the copying above needs the old size to find the old cells.
  rows_ = nr;
  cols_ = nc;
  // The current cell stays inside the grid.
  if (Row.get() >= nr) Row.SetQuiet(std::max(0, nr - 1));
  if (Col.get() >= nc) Col.SetQuiet(std::max(0, nc - 1));
  if (TopRow.get() >= nr) TopRow.SetQuiet(std::max(0, nr - 1));
}

void FlexGrid::CheckCell(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
    throw GridError(Name() + ": no cell (" + std::to_string(row) + ", " + std::to_string(col) + ") in a grid of " +
                    std::to_string(rows_) + " x " + std::to_string(cols_));
}

std::string FlexGrid::TextMatrix(int row, int col) const {
  CheckCell(row, col);
  return std::string(CellText(row, col));
}

// Replaces one cell's text inside the joined row and shifts the ends behind it. With ends 2, 3, 6,
// putting "xyz" in column 1 gives begin 2 and end 5, so the ends become 2, 5, 8. An equal text
// changes no stamp and notifies nobody.
void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
  Touch();
  CheckCell(row, col);
  const std::string_view now = CellText(row, col);
  if (now == text) return;
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
  const uint32_t begin = s_.ends[i] - static_cast<uint32_t>(now.size());
  s_.rowText[static_cast<size_t>(row)].replace(begin, now.size(), text);
  const uint32_t end = begin + static_cast<uint32_t>(text.size());
  // One past the row's last entry in ends; offsets start afresh in each row, so other rows need no
  // shift.
  const size_t rowEnd = i - static_cast<size_t>(col) + static_cast<size_t>(cols_);
  const uint32_t old = s_.ends[i];
  for (size_t k = i; k < rowEnd; ++k) s_.ends[k] = s_.ends[k] - old + end;
  Restamp(row);
  Notify("Cells");
}

void FlexGrid::SetTextMatrix(int row, int col, std::string&& text) {
  SetTextMatrix(row, col, static_cast<const std::string&>(text));
}

ValueRef<std::string> FlexGrid::TextMatrix(int row, int col) {
  CheckCell(row, col);
  // as_const picks the const overload, which returns the text; without it the call would choose
  // this overload again. Both lambdas go through the checked methods, so a cell that has gone by
  // then throws GridError. The reference must not outlive the grid.
  return ValueRef<std::string>([this, row, col] { return std::as_const(*this).TextMatrix(row, col); },
                               [this, row, col](const std::string& v) { SetTextMatrix(row, col, v); });
}

int FlexGrid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) throw GridError(Name() + ": no column " + std::to_string(col));
  int w = s_.colWidth[static_cast<size_t>(col)];
  // A negative width means the default, while 0 is kept as a real width.
  return w < 0 ? kDefaultColWidth : w;
}

// The column is checked when the reference is made and the setter indexes directly, so use the
// reference at once rather than keep it across a change of Cols. Writing a negative value brings
// the default width back.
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

// Works like ColWidth: the row is checked here, so the reference is for immediate use.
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
  // Returned as stored: unlike a width, an unset alignment reaches the caller as -1.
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

// The reference points into the shared format table, so copy the format if it must survive a later
// format change or clear.
const CellFormat& FlexGrid::Format(int row, int col) const {
  CheckCell(row, col);
  return s_.formats[s_.formatOf[static_cast<size_t>(row * cols_ + col)]];
}

// Finds or adds a format and returns its index in the table. The argument must not refer into
// s_.formats, because compaction and push_back can move the entries; SetCellField passes a local
// copy.
uint32_t FlexGrid::FormatIndex(const CellFormat& f) {
  if (SameFormat(f, s_.formats[0])) return 0;
  // A fill gives many cells the same format: the one found last is tried first.
  if (lastFormat_ < s_.formats.size() && SameFormat(s_.formats[lastFormat_], f)) return lastFormat_;
  for (uint32_t k = 1; k < s_.formats.size(); ++k)
    if (SameFormat(s_.formats[k], f)) return lastFormat_ = k;
  if (s_.formats.size() >= compactAt_) {
    // Drop the formats no cell holds any more, so that a grid long in use does
    // not collect every format it ever had.
    std::vector<uint32_t> to(s_.formats.size(), 0);
    // First marks the formats in use, then replaces each mark with the format's new index. If only
    // 0, 2 and 3 of four formats are used, the map becomes 0, 0, 1, 2 and three entries stay.
    // Entry 0 stays in place, used or not.
    for (uint32_t k : s_.formatOf) to[k] = 1;
    to[0] = 0;
    std::vector<CellFormat> kept{s_.formats[0]};
    for (size_t k = 1; k < s_.formats.size(); ++k)
      if (to[k]) {
        to[k] = static_cast<uint32_t>(kept.size());
        kept.push_back(std::move(s_.formats[k]));
      }
    for (uint32_t& k : s_.formatOf) k = to[k];
    s_.formats = std::move(kept);
    // The limit is twice what survived, so the scan stays rare: 100 kept formats put the next one
    // at 200, and 10 put it at 64.
    compactAt_ = std::max<size_t>(64, 2 * s_.formats.size());
  }
  s_.formats.push_back(f);
  return lastFormat_ = static_cast<uint32_t>(s_.formats.size() - 1);
}

template <class T>
void FlexGrid::SetCellField(T CellFormat::*field, const T& v) {
  Touch();
  CheckCell(Row.get(), Col.get());
  const size_t i = static_cast<size_t>(Row.get() * cols_ + Col.get());
  if (s_.formats[s_.formatOf[i]].*field == v) return;
  CellFormat next = s_.formats[s_.formatOf[i]];
  next.*field = v;
  s_.formatOf[i] = FormatIndex(next);
  Restamp(Row.get());
  Notify("Cells");
}

// The template body is in this source file, so a field type used elsewhere links only if it is
// instantiated here.
template void FlexGrid::SetCellField<Color>(Color CellFormat::*, const Color&);
template void FlexGrid::SetCellField<bool>(bool CellFormat::*, const bool&);
template void FlexGrid::SetCellField<double>(double CellFormat::*, const double&);
template void FlexGrid::SetCellField<int>(int CellFormat::*, const int&);
template void FlexGrid::SetCellField<Picture>(Picture CellFormat::*, const Picture&);

// Empties texts and formats but keeps the size, column widths, row heights, alignments and merge
// flags. The indexes go to 0 before the table is cut to its default entry, so none points past the
// end.
void FlexGrid::Clear() {
  Touch();
  for (auto& t : s_.rowText) t.clear();
  std::fill(s_.ends.begin(), s_.ends.end(), 0);
  std::fill(s_.formatOf.begin(), s_.formatOf.end(), 0);
  s_.formats.resize(1);
  RestampAll();
  Notify("Cells");
}

void FlexGrid::ClearFormats() {
  Touch();
  // Cells that all have the default format already need no new stamps and no redraw.
  if (std::all_of(s_.formatOf.begin(), s_.formatOf.end(), [](uint32_t k) { return k == 0; })) return;
  std::fill(s_.formatOf.begin(), s_.formatOf.end(), 0);
  s_.formats.resize(1);
  RestampAll();
  Notify("Cells");
}

void FlexGrid::ClearRow(int row) {
  Touch();
  if (row < 0 || row >= rows_) throw GridError(Name() + ".ClearRow: row " + std::to_string(row));
  const auto first = s_.formatOf.begin() + static_cast<long>(row) * cols_, last = first + cols_;
  std::string& text = s_.rowText[static_cast<size_t>(row)];
  // A row already blank in text and format keeps its stamp. Formats the row gives up stay in the
  // table until FormatIndex compacts it.
  if (text.empty() && std::all_of(first, last, [](uint32_t k) { return k == 0; })) return;
  text.clear();
  std::fill(first, last, 0);
  std::fill(s_.ends.begin() + static_cast<long>(row) * cols_, s_.ends.begin() + static_cast<long>(row + 1) * cols_, 0);
  Restamp(row);
  Notify("Cells");
}

// Exchanges a row's texts with the caller's: the new ones are gathered in put first, since the
// loop then overwrites the vector with the old ones. The vector needs exactly one text per column,
// and the formats stay as they are.
void FlexGrid::SwapRowTexts(int row, std::vector<std::string>& texts) {
  Touch();
  if (row < 0 || row >= rows_) throw GridError(Name() + ".SwapRowTexts: row " + std::to_string(row));
  if (texts.size() != static_cast<size_t>(cols_))
    throw GridError(Name() + ".SwapRowTexts: " + std::to_string(texts.size()) + " texts for " + std::to_string(cols_) +
                    " columns");
  RowTexts put;
  for (const std::string& t : texts) put.Add(t);
  for (int c = 0; c < cols_; ++c) texts[static_cast<size_t>(c)] = CellText(row, c);
  SetRowTexts(row, put);
}

// Replaces all the texts of a row at once, with one restamp and one notification instead of one
// per cell. The caller's buffer is consumed and comes back cleared. Unlike SetTextMatrix, it
// restamps even when the texts are equal.
void FlexGrid::SetRowTexts(int row, RowTexts& texts) {
  Touch();
  if (row < 0 || row >= rows_) throw GridError(Name() + ".SetRowTexts: row " + std::to_string(row));
  if (texts.ends_.size() != static_cast<size_t>(cols_))
    throw GridError(Name() + ".SetRowTexts: " + std::to_string(texts.ends_.size()) + " texts for " +
                    std::to_string(cols_) + " columns");
  PutRow(row, texts);
  Restamp(row);
  Notify("Cells");
}

void FlexGrid::PutRow(int row, RowTexts& texts) {
  // Swapped rather than copied; the row's former string goes to the caller's buffer, which is then
  // cleared.
  s_.rowText[static_cast<size_t>(row)].swap(texts.text_);
  std::copy(texts.ends_.begin(), texts.ends_.end(), s_.ends.begin() + static_cast<long>(row) * cols_);
  texts.Clear();
}

// Inserts a row, splitting the text at tabs. In three columns "a\tb" gives "a", "b" and an empty
// cell; in one column only "a" is kept. A negative index appends, as does one equal to the row
// count.
void FlexGrid::AddItem(const std::string& tabSeparated, int index) {
  Touch();
  int at = index < 0 ? rows_ : index;
  if (at > rows_) throw GridError(Name() + ".AddItem: row " + std::to_string(at));
  Rows.SetQuiet(rows_ + 1);
  Resize();
  // The new row comes in empty at the end and moves up to its place.
  RotateRows(at, rows_ - 1, rows_);
  RowTexts put;
  size_t start = 0;
  bool more = true;
  for (int c = 0; c < cols_; ++c) {
    if (!more) {
      put.EndCell();
      continue;
    }
    const size_t tab = tabSeparated.find('\t', start);
    put.Add(std::string_view(tabSeparated).substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    more = tab != std::string::npos;
    // After the last piece tab is npos and this wraps to 0, but more is false by then and start is
    // not read again.
    start = tab + 1;
  }
  PutRow(at, put);
  // The rows below the insertion now show other cells at their positions, so old stamps would
  // mislead a reader.
  RestampAll();
  Notify("Rows");
  Notify("Cells");
}

void FlexGrid::RemoveItem(int index) {
  Touch();
  if (index < 0 || index >= rows_) throw GridError(Name() + ".RemoveItem: row " + std::to_string(index));
  // The row goes to the end, where the smaller grid leaves it out.
  RotateRows(index, index + 1, rows_);
  Rows.SetQuiet(rows_ - 1);
  Resize();
  RestampAll();
  Notify("Rows");
  Notify("Cells");
}

// Acts as a user's click: focus moves first, so the focus handlers run before the cell changes,
// and onClick runs last, when the mouse and current cell properties all name the clicked cell.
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

// Sets the cell as ClickCell does, but neither moves the focus nor runs onClick.
void FlexGrid::DblClickCell(int row, int col) {
  RequireReachable("DblClickCell");
  CheckCell(row, col);
  MouseRow = row;
  MouseCol = col;
  Row = row;
  Col = col;
  if (onDblClick) onDblClick();
}

// Checks a property after it was written and brings the grid in line with it. An invalid size, Row
// or Col is first put back to a legal value and then reported by GridError, which skips
// Control::PropChanged; TopRow is clamped without an error.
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
      // With five rows, Row = 7 leaves Row at 4 and the error names 7. In a grid with no rows it
      // becomes 0, and the assignment still throws.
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
  // Copies texts, formats and the row and column settings; stamps are left out, as they must never
  // go back to an earlier value.
  design_ = s_;
}

void FlexGrid::RestoreDesign() {
  Control::RestoreDesign();
  s_ = design_;
  lastFormat_ = 0;
  // Rows and Cols are back at their design values, which match the restored arrays. RestampAll
  // sizes the stamps by rows_, so it has to come after this.
  rows_ = Rows.get();
  cols_ = Cols.get();
  RestampAll();
  Notify("Cells");
}

}  // namespace forms
