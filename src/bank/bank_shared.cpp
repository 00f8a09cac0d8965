/*
 * Draws and fills what the bank screens have in common: pictures, buttons, dialog frames and the
 * account grid. An account grid is laid out by SetupAccountGrid, filled by FillBookBankGrid and
 * read back by TakeAccountRow, which hands the chosen account to the shared state. The cells' text
 * is all that links these steps, so the column order bank, name, type, number, balance must stay
 * the same in each of them and in the headings.
 */
#include "bank/bank_shared.h"

#include "bank/account_register.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/tool_window.h"
#include "journal/balances.h"

namespace bank {

forms::Picture Pic(const std::string& id, const std::string& title, std::vector<std::string> lines,
                   std::vector<forms::PictureCaption> captions, const std::string& style) {
  forms::Picture p;
  p.id = id;
  p.title = title;
  p.lines = std::move(lines);
  p.captions = std::move(captions);
  p.style = style;
  return p;
}

// Walks the widths from the grid's left edge and sets each heading 60 twips inside its column.
// With gridLeft 60 and widths 1440, 4290 and 1200 the headings stand at 120, 1560 and 5850. A
// column of width 0 gets no heading and moves nothing.
std::vector<forms::PictureCaption> GridHeadings(int gridLeft, int top,
                                                const std::vector<std::pair<int, std::string>>& columns) {
  std::vector<forms::PictureCaption> out;
  int left = gridLeft;
  for (const auto& [width, text] : columns) {
    if (width > 0) out.push_back({left + 60, top, text, 9});
    left += width;
  }
  return out;
}

void MakeButton(forms::Label& lbl, const std::string& face, int left, int top, int width, int height) {
  lbl.BackStyle = 0;
  lbl.ButtonFace = face;
  lbl.Move(left, top, width, height);
}

void MakeButton(forms::Image& img, const std::string& id, const std::string& face, int left, int top, int width,
                int height) {
  img.Picture = Pic(id, face, {}, {}, "button");
  img.ButtonFace = face;
  img.Move(left, top, width, height);
}

void PlaceAccountList(forms::PictureBox& pic, forms::FlexGrid& grid, const std::string& id) {
  pic.Move(kAccountListLeft, kAccountListTop, kAccountListWidth, 1800);
  pic.Visible = false;
  // The headings start from the same 60 as the grid's left edge below, and their widths add up to
  // the grid's 8600; change one and the other must follow.
  pic.Picture =
      Pic(id + ".accounts", "", {},
          GridHeadings(60, 60, {{1440, "ธนาคาร"}, {4290, "ชื่อบัญชี"}, {1200, "ประเภท"}, {1670, "เลขที่บัญชี"}}), "panel");
  // The panel becomes the container before the move, so that 60 and 360 count from the panel's
  // corner and leave the top strip free for the headings.
  grid.SetContainer(pic);
  grid.Move(60, 360, 8600, 1400);
}

void DialogFrame(forms::Form& f, int borderStyle, const std::string& caption, int width, int height) {
  MakeToolWindow(f);
  f.BorderStyle = borderStyle;
  f.Caption = caption;
  f.FontName = "Tahoma";
  f.Width = width;
  f.Height = height;
}

void LayOutGrid(forms::FlexGrid& g, std::initializer_list<int> widths) {
  g.Clear();
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Rows = 0;
  g.Cols = static_cast<int>(widths.size());
  int c = 0;
  for (int w : widths) g.ColWidth(c++) = w;
  g.FontName = "Tahoma";
  g.FontSize = 9.75;
}

void SetupAccountGrid(forms::FlexGrid& grid, AccountColumns columns) {
  grid.Clear();
  grid.FixedRows = 0;
  grid.FixedCols = 0;
  grid.Rows = 0;
  grid.Cols = columns.balances ? 5 : 4;
  grid.ColWidth(0) = 1440;
  grid.ColWidth(1) = 4290;
  grid.ColWidth(2) = 1200;
  grid.ColWidth(3) = columns.numberWidth;
  if (columns.balances) grid.ColWidth(4) = 1685;
}

void FillBookBankGrid(forms::FlexGrid& grid, AccountColumns columns, bool clear) {
  // The fifth column exists only if SetupAccountGrid was asked for balances, so a grid without it
  // is never written past its last column, and the balances are not requested either.
  const bool balances = columns.balances && grid.Cols.get() > 4;
  const std::vector<ListedAccount> accounts = ReadAccountsByNumber(balances);
  if (clear) grid.Clear();
  grid.Rows = static_cast<int>(accounts.size());
  // A NULL field gives an empty cell without the leading space. The space is padding for the eye,
  // which TakeAccountRow trims off again.
  auto cell = [](const std::optional<std::string>& text, const char* lead) { return text ? lead + *text : ""; };
  for (int r = 0; r < static_cast<int>(accounts.size()); ++r) {
    const ListedAccount& a = accounts[r];
    grid.TextMatrix(r, 0) = cell(a.Bank, "");
    grid.TextMatrix(r, 1) = cell(a.BB_Nm, " ");
    grid.TextMatrix(r, 2) = cell(a.Acc, "");
    grid.TextMatrix(r, 3) = cell(a.BB_Id, " ");
    if (balances) grid.TextMatrix(r, 4) = journal::MoneyText(a.balance, "##,###,###.00");
  }
}

// Trimming turns a number shown as " 123" back into "123", the form the shared state needs. The
// row is not checked here; the caller must pass one the grid has.
void TakeAccountRow(const forms::FlexGrid& grid, int row) {
  mdMain::HandOver(mdMain::ChosenAccount{.Bank = TrimStoredText(grid.TextMatrix(row, 0)),
                                         .Acc = TrimStoredText(grid.TextMatrix(row, 2)),
                                         .BB_Id = TrimStoredText(grid.TextMatrix(row, 3)),
                                         .BB_Nm = TrimStoredText(grid.TextMatrix(row, 1))});
}

// CellBackColor paints the current cell, so the loop moves Row and Col over the grid and puts them
// back afterwards. Row -1 matches no line, which leaves only the window colour. Columns beyond
// lastCol keep their colour.
void HighlightRow(forms::FlexGrid& grid, int row, int lastCol) {
  const int keepRow = grid.Row, keepCol = grid.Col;
  for (int r = 0; r < grid.Rows.get(); ++r) {
    grid.Row = r;
    for (int c = 0; c <= lastCol && c < grid.Cols.get(); ++c) {
      grid.Col = c;
      grid.CellBackColor = r == row ? kChosenRowColor : kWindowColor;
    }
  }
  if (keepRow < grid.Rows.get()) grid.Row = keepRow;
  if (keepCol < grid.Cols.get()) grid.Col = keepCol;
}

// The form and the timer are found by their names as text, so renaming either one means changing
// the callers' strings too.
void UnloadSignalsCaller(const std::string& form, const std::string& timer) {
  forms::FormByName(form).TimerNamed(timer).Enabled = true;
}

}  // namespace bank
