/*
 * Lays out a read-only list screen, fills its grid and prints the grid's rows on ruled sheets. In
 * a paged register, Form_Load places the controls and starts tmrStart; its tick sets up the
 * columns, reads the rows into RegisterRows and shows the last page, and the page combo then
 * copies other pages out of that table. Printing works from what the grid holds at that moment,
 * not from RegisterRows, so a paged register prints the page on show. After a print goes through,
 * tmr0 closes the screen; a failed one stops tmr0 and brings the button back.
 */
#include "core/register_frame.h"

#include <algorithm>

#include "core/mdMain.h"
#include "core/print_text.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"
#include "platform/print/printer.h"

namespace core {

// A part page adds one: 44 rows make 2 pages of 22, and 45 make 3. Testing the remainder, not
// adding pageRows - 1 first, keeps the sum from overflowing for very large row counts.
int RegisterPageCountOf(int rows, int pageRows) {
  if (rows <= 0 || pageRows <= 0) return 0;
  return rows / pageRows + (rows % pageRows != 0 ? 1 : 0);
}

// --- RegisterScreen ---------------------------------------------------------------

RegisterScreen::RegisterScreen(const std::string& name, std::vector<int> widths, RegisterPrintLayout layout)
    : forms::Form(name), widths_(std::move(widths)), layout_(std::move(layout)) {
  // Read from layout_, since the parameter has been moved from by now.
  Caption = layout_.title;
  MakeToolWindow(*this, 9.75);
  imgBtnPrint.Visible = false;
  tmr0.Interval = 8000;
  imgBtnPrint.onClick = [this] { PrintRegisterPage(); };
  tmr0.onTimer = [this] { tmr0_Timer(); };
}

// The layout hangs on left, the grid's edge: the grid is centred but kept at least 60 from the
// border. With width 18000 and columns adding up to 15000, left is (18000 - 15000 - 120) / 2 =
// 1440. Picture is replaced as a whole here, so code that extends it, such as ShowYearIn and the
// page caption in Form_Load, has to run afterwards.
void RegisterScreen::PlaceRegister(int top, int width, int height) {
  const int screenW = forms::Screen().Width;
  const int screenH = forms::Screen().Height;
  Move((screenW - width) / 2, top >= 0 ? top : (screenH - height) / 2, width, height);

  int gridWidth = 0;
  for (int w : widths_) gridWidth += w;
  const int left = std::max(60, (width - gridWidth - 120) / 2);
  mfgVornTrans.Move(left, kGridTop, gridWidth + 90, kGridRowsHeight);
  forms::Picture bg = ScreenPicture(Name() + ".bg", "background", layout_.title);
  bg.captions.push_back({left, 600, "ปีงบประมาณ  " + mdMain::CurVornYear, 11});
  int x = left;
  for (size_t c = 0; c < widths_.size(); ++c) {
    if (c < layout_.gridHeadings.size() && widths_[c] > 0 && !layout_.gridHeadings[c].empty())
      bg.captions.push_back({x + 45, kGridTop - 330, layout_.gridHeadings[c], 9});
    // Advances for columns without a heading too, so later headings stay above their own columns.
    x += widths_[c];
  }
  // The right edges of button and grid meet: left + gridWidth - 1500 + 1590 is left + gridWidth +
  // 90.
  Picture = bg;
  MakePictureButton(imgBtnPrint, Name() + ".print", "พิมพ์", left + gridWidth - 1500, kGridTop + kGridRowsHeight + 240,
                    1590, 555);
  imgBtnPrint.Visible = false;
}

// Works on a copy of the picture PlaceRegister made: the year caption is found by its opening
// word, loses its year and moves 1500 left of the label, which now shows the year itself.
void RegisterScreen::ShowYearIn(forms::Label& lblFYear, int left, int top) {
  lblFYear.Move(left, top, 1575, 375);
  lblFYear.BackStyle = 0;
  lblFYear.FontName = "Tahoma";
  lblFYear.FontSize = 14.25;
  lblFYear.Caption = mdMain::CurVornYear;
  forms::Picture bg = Picture;
  bg.id += ":year";
  for (auto& c : bg.captions)
    if (c.text.rfind("ปีงบประมาณ", 0) == 0) {
      c.text = "ปีงบประมาณ";
      c.left = left - 1500;
      c.top = top + 40;
    }
  Picture = bg;
}

// With no fixed rows or columns, grid row 0 and column 0 hold data, which the paging and printing
// code counts on.
void RegisterScreen::SetupRegisterGrid() {
  mfgVornTrans.Clear();
  mfgVornTrans.FixedRows = 0;
  mfgVornTrans.FixedCols = 0;
  mfgVornTrans.Cols = static_cast<int>(widths_.size());
  for (size_t c = 0; c < widths_.size(); ++c) mfgVornTrans.ColWidth(static_cast<int>(c)) = widths_[c];
}

namespace {

// The rules either side of x on a band from y to y + h: the column a text at x
// stands in (the page's edges where the frame draws none).
std::pair<double, double> ColumnAround(const std::vector<PrintRule>& frame, double x, double y, double h) {
  double left = 0.5, right = 28.8;
  auto consider = [&](double rx, double y1, double y2) {
    // A rule counts if it runs through part of the band; one that merely touches the band's top or
    // bottom is skipped, with 1e-6 absorbing rounding.
    if (std::max(y1, y2) <= y + 1e-6 || std::min(y1, y2) >= y + h - 1e-6) return;
    // A rule exactly at x is taken as the left side: with uprights at 5 and 8, x = 5 gives the
    // pair 5 and 8.
    if (rx <= x + 1e-6) left = std::max(left, rx);
    else right = std::min(right, rx);
  };
  for (const PrintRule& r : frame) {
    // A box contributes both its uprights; a plain line counts when it is vertical.
    if (r.box) {
      consider(r.x1, r.y1, r.y2);
      consider(r.x2, r.y1, r.y2);
    } else if (r.x1 == r.x2) {
      consider(r.x1, r.y1, r.y2);
    }
  }
  return {left, right};
}

// The first rule across x below y: where the band a heading at (x, y) stands
// in ends (the first row's line when the frame draws none).
double RuleBelow(const std::vector<PrintRule>& frame, double x, double y) {
  double below = kRegisterFirstRowY;
  auto consider = [&](double ry, double x1, double x2) {
    // Keeps the nearest rule strictly below y that spans x: for y = 3 and rules at 3, 4 and 4.6,
    // the result is 4.
    if (ry > y + 1e-6 && ry < below && std::min(x1, x2) <= x && x <= std::max(x1, x2)) below = ry;
  };
  for (const PrintRule& r : frame) {
    if (r.box) {
      consider(r.y1, r.x1, r.x2);
      consider(r.y2, r.x1, r.x2);
    } else if (r.y1 == r.y2) {
      consider(r.y1, r.x1, r.x2);
    }
  }
  return below;
}

}  // namespace

void RegisterScreen::PrintRegisterHeader() {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "MS Sans Serif";
  P.FontName = "CordiaUPC";
  P.DrawWidth = 3;
  for (const PrintRule& r : layout_.frame) {
    if (r.box) P.Box(r.x1, r.y1, r.x2, r.y2);
    else P.Line(r.x1, r.y1, r.x2, r.y2);
  }
  PrintCenteredText(0.5, 2, 28.8, layout_.title, "CordiaUPC", 16, true);
  PrintCenteredText(1.3, 2, 28.8, "ปีงบประมาณ  " + mdMain::CurVornYear, "CordiaUPC", 16, true);
  // Set again after the bold 16-point titles, because TextHeight in the loop measures the current
  // font and so decides which rules ColumnAround looks at.
  P.FontName = "CordiaUPC";
  P.FontBold = false;
  P.FontSize = 14;
  // A heading stands where the layout puts it; one too wide from there is
  // centred in its column and fitted to it.
  for (const PrintHeading& h : layout_.headings) {
    const auto [left, right] = ColumnAround(layout_.frame, h.x, h.y, P.TextHeight());
    PrintColumnHeading(h.x, h.y, left, right, RuleBelow(layout_.frame, h.x, h.y), h.text);
  }
}

void RegisterScreen::PrintRegisterRows() {
  print::Printer& P = print::DefaultPrinter();
  const int rows = mfgVornTrans.Rows;
  // A sheetRows of 0 or less puts all rows on one sheet. With an empty grid perSheet can be 0, but
  // then the loop and its remainder don't run.
  const int perSheet = layout_.sheetRows > 0 ? layout_.sheetRows : rows;
  for (int r = 0; r < rows; ++r) {
    const int onSheet = r % perSheet;
    // At 22 rows a sheet, row 21 prints at 4.8 + 21 * 0.6 = 17.4; row 22 starts the next sheet,
    // repeats the header and is back at 4.8.
    if (r > 0 && onSheet == 0) {
      P.NewPage();
      PrintRegisterHeader();
    }
    // Reset for each row, since the header and columns with a size of their own change the font.
    P.FontName = "MS Sans Serif";
    P.FontName = "CordiaUPC";
    P.FontBold = false;
    P.FontSize = 14;
    const double y = kRegisterFirstRowY + kRegisterRowStep * onSheet;
    for (const PrintColumn& c : layout_.columns) {
      const std::string text = mfgVornTrans.TextMatrix(r, c.col);
      P.FontSize = c.fontSize > 0 ? c.fontSize : 14;
      // Every cell keeps within the rules of its column.
      const auto [left, right] = ColumnAround(layout_.frame, c.right ? c.x - 1e-3 : c.x, y, kRegisterRowStep);
      if (c.right) PrintAmountCell(left + kRuleGap, c.x, y, text);
      else PrintTextCell(c.x, right - kRuleGap, y, text, print::Align::Left, kRegisterRowStep);
    }
  }
}

// tmr0 is started before printing and stopped on both failure paths, so the screen closes itself 8
// seconds on only if the job went out.
void RegisterScreen::PrintRegisterPage() {
  imgBtnPrint.Visible = false;
  tmr0.Enabled = true;
  print::Printer& P = print::DefaultPrinter();
  if (print::PrinterCount() > 0) {
    if (P.Orientation == print::vbPRORPortrait) P.Orientation = print::vbPRORLandscape;
    // Has to precede the drawing, as the layout's coordinates are in centimetres.
    P.ScaleMode = print::vbCentimeters;
  } else {
    // Nothing to print on: say so and offer the print again.
    tmr0.Enabled = false;
    // Opened after tmr0 is stopped, so the timer can't unload the screen while the message waits.
    forms::MsgBox(std::string(kPrintFailedMessage), forms::vbOKOnly + forms::vbExclamation, kPrintFailedTitle);
    imgBtnPrint.Visible = true;
    return;
  }
  PrintRegisterHeader();
  PrintRegisterRows();
  if (!EndPrintJob()) {
    tmr0.Enabled = false;
    imgBtnPrint.Visible = true;
  }
}

// Stopping the timer first makes the close a single shot.
void RegisterScreen::tmr0_Timer() {
  tmr0.Enabled = false;
  Unload();
}

// --- PagedRegister ----------------------------------------------------------------

PagedRegister::PagedRegister(const std::string& name, Placement place, std::vector<int> widths,
                             RegisterPrintLayout layout)
    : RegisterScreen(name, std::move(widths), std::move(layout)), place_(place) {
  tmrStart.Interval = 800;
  cboPageNo.Style = 0;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  cboPageNo.onClick = [this] { PageComboClick(); };
}

// Drops what an earlier load left, then places the screen before the combo and caption, which take
// their position from the grid's Left. The query is left to tmrStart, 800 ms later, so loading
// doesn't wait for it.
void PagedRegister::Form_Load() {
  RegisterRows.clear();
  RegisterRowCount = 0;
  RegisterPageCount = 0;
  pageShown_ = 0;
  PlaceRegister(place_.top, place_.width, place_.height);
  cboPageNo.Move(mfgVornTrans.Left + 720, kGridTop + kGridRowsHeight + 300, 900);
  forms::Picture bg = Picture;
  bg.id += ":paged";
  bg.captions.push_back({mfgVornTrans.Left, kGridTop + kGridRowsHeight + 345, "หน้าที่", 9});
  Picture = bg;
  tmrStart.Enabled = true;
}

void PagedRegister::Form_Unload(int&) { RegisterUnload(); }

// Columns are set up before cells are written into them. Stopping the timer afterwards keeps it to
// one read per load.
void PagedRegister::tmrStart_Timer() {
  SetupRegisterGrid();
  FillRegisterGrid(mdMain::WorkingMonth);
  tmrStart.Enabled = false;
}

void PagedRegister::FillRegisterGrid(const std::string& month) {
  RegisterRows.clear();
  ReadRegisterRows(month);
  // Counted before the spare row is added, so that row enters neither the page count nor a page.
  RegisterRowCount = static_cast<int>(RegisterRows.size());
  const size_t cols = ColumnWidths().size();
  // Pads short rows and cuts long ones, so ShowRegisterPage can index a row by any grid column.
  for (auto& row : RegisterRows) row.resize(cols);
  RegisterRows.emplace_back(cols);  // the spare empty row
  imgBtnPrint.Visible = RegisterRowCount > 0;
  RegisterPageCount = RegisterPageCountOf(RegisterRowCount);
  cboPageNo.Clear();
  for (int p = 1; p <= RegisterPageCount; ++p) cboPageNo.AddItem(std::to_string(p));
  cboPageNo.Text = std::to_string(RegisterPageCount);
  mfgVornTrans.Clear();
  if (RegisterRowCount == 0) mfgVornTrans.Rows = 0;
  // 45 rows open on page 3; with no rows this is page 0, which leaves the grid cleared.
  ShowRegisterPage(RegisterPageCount);
}

std::string PagedRegister::PageCellText(int, const std::string& cell) const { return cell; }

void PagedRegister::ShowRegisterPage(int page) {
  mfgVornTrans.Clear();
  if (page < 1) return;
  // Runs before RegisterRows is read below, so a register can still fill in this page's rows.
  ReadPageRows(page);
  int a = 1;
  const int cols = static_cast<int>(ColumnWidths().size());
  // Row numbers are 1-based: page 2 covers 23 to 44. With 45 rows, page 3 runs from 45 to 66 but
  // copies row 45 alone, and the grid is then padded to 22 rows.
  for (int i = page * kRegisterPageRows - (kRegisterPageRows - 1); i <= page * kRegisterPageRows; ++i) {
    if (i > RegisterRowCount) continue;
    mfgVornTrans.Rows = a;
    const auto& row = RegisterRows[static_cast<size_t>(i - 1)];
    for (int c = 0; c < cols; ++c) mfgVornTrans.TextMatrix(a - 1, c) = PageCellText(c, row[static_cast<size_t>(c)]);
    ++a;
  }
  cboPageNo.Text = std::to_string(page);
  pageShown_ = page;
  if (mfgVornTrans.Rows < kRegisterPageRows) mfgVornTrans.Rows = kRegisterPageRows;
}

void PagedRegister::PageComboClick() {
  const std::string t = Trim(cboPageNo.Text);
  int page = 0;
  for (char ch : t) {
    // Anything but digits leaves the current page standing. The limit is tested before
    // multiplying, so page can't exceed 3276 * 10 + 9 = 32769 and the row arithmetic can't
    // overflow.
    if (ch < '0' || ch > '9' || page > 3276) return;
    page = page * 10 + (ch - '0');
  }
  if (t.empty()) return;
  ShowRegisterPage(page);
}

// With any other CallerTag the close does nothing further.
void RegisterUnload() {
  if (mdMain::CallerTag == "RubJai") forms::FormByName("frmMain_RubJai").TimerNamed("tmrBackFromTabean").Enabled = true;
}

}  // namespace core
