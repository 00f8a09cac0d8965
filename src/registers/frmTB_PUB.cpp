/*
 * Shows one month of the state revenue register, with the month's and the year-to-date totals in
 * two small grids below, and prints it. A timer started at loading shapes the grids and fills them
 * for the working month; after that each month button fills them again through the same
 * FillRegisterGrid. One read supplies lines and totals together, so they belong to the same month.
 * Printing takes its text from the grids and its month from FilledMonthCode, so the paper follows
 * what is on screen.
 */
#include "registers/frmTB_PUB.h"

#include <algorithm>

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/print_text.h"
#include "core/register_frame.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"
#include "platform/print/printer.h"
#include "registers/cash_book.h"
#include "registers/register_screens.h"

using registers::PrintAt;

MT_SCREEN_INSTANCE(frmTB_PUB)

namespace {

// Fiscal year order, October first. The position is also the index of the month's box and button,
// so index 3 is January, "01".
const char* const kMonthCodes[12] = {"10", "11", "12", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
// Month strip: label left and width, tick box left.
constexpr int kFirstBox = 1050;  // the month strip's first tick box
// Columns 6 to 8 have no width but still count, so the remarks stay column 9 in the grid, in the
// heads and in print.
const int kMainWidths[10] = {1325, 1590, 5955, 1085, 1085, 1085, 0, 0, 0, 4730};
// The same column numbers as the main grid, so 3, 4 and 5 mean receipts, payments and balance in
// all three grids.
const int kTotalWidths[10] = {0, 0, 0, 1085, 1085, 1085, 0, 0, 0, 0};
constexpr int kSheetRows = core::kRegisterPageRows;

forms::Picture Background() {
  forms::Picture p = ScreenPicture("frmTB_PUB.bg", "background", "ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน");
  p.captions = {{7200, 1040, "ปีงบประมาณ", 11}, {240, 1740, "เดือน", 10}};
  const char* heads[10] = {"ว/ด/ป", "ที่เอกสาร", "รายการ", "รับ", "จ่าย", "คงเหลือ", "", "", "", "หมายเหตุ"};
  int x = 270;
  for (int c = 0; c < 10; ++c) {
    // A column without width gets no head, as its text would run into the next one.
    if (kMainWidths[c] > 0) p.captions.push_back({x + 60, 2960, heads[c], 9});
    x += kMainWidths[c];
  }
  p.captions.push_back({6600, 9560, "รวมเดือนนี้", 9});
  p.captions.push_back({6600, 9850, "รวมตั้งแต่ต้นปี", 9});
  return p;
}

void Shape(forms::FlexGrid& g, const int* widths) {
  g.Clear();
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Cols = 10;
  for (int c = 0; c < 10; ++c) g.ColWidth(c) = widths[c];
}

}  // namespace

frmTB_PUB::frmTB_PUB() : forms::Form("frmTB_PUB") {
  Caption = "";
  MakeToolWindow(*this, 9.75);
  Width = 17265;
  Height = 10650;
  Picture = Background();
  lblFYear.Move(8880, 1000, 1575, 375);
  lblFYear.BackStyle = 0;
  lblFYear.FontSize = 14.25;
  for (int i = 0; i < 12; ++i) {
    // Each month a box and then its button, a month every 1000 twips, so that
    // no box lies under a button and every abbreviation shows whole.
    const int box = kFirstBox + 1000 * i;
    lblCheckBox[i].Move(box, 1820, 270, 255);
    lblCheckBox[i].BorderStyle = 1;
    lblCheckBox[i].BackStyle = 0;
    lblOfMnth[i].Move(box + 300, 1680, 660, 420);
    lblOfMnth[i].BackStyle = 0;
    lblOfMnth[i].ButtonFace = MonthAbbrOfCode(kMonthCodes[i]);
    lblOfMnth[i].MousePointer = 99;
    lblOfMnth[i].onClick = [this, i] { lblOfMnth_Click(i); };
    forms::AnswerAs(lblCheckBox[i], lblOfMnth[i]);
  }
  imgCheckMark.Picture = ScreenPicture("frmTB_PUB.tick", "marker", "✓");
  imgCheckMark.Move(0, 0, 225, 210);
  imgCheckMark.Visible = false;
  mfgVornTrans.Move(270, 3270, 16845, 6285);
  // The total grids start where the amounts do: 270 + 1325 + 1590 + 5955 = 9140. Wider text
  // columns mean moving these as well.
  mfgVornTransMonth.Move(9135, 9540, 3250, 300);
  mfgVornTransYear.Move(9140, 9830, 3250, 300);
  MakePictureButton(imgBtnPrint, "frmTB_PUB.print", "พิมพ์", 15480, 120, 1635, 345);
  imgBtnPrint.MousePointer = 99;
  imgBtnPrint.Visible = false;
  tmrStart.Interval = 800;
  tmr0.Interval = 8000;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  // The register stays open after a print; its close timer only stops.
  tmr0.onTimer = [this] { tmr0.Enabled = false; };
  imgBtnPrint.onClick = [this] { PrintRegisterPage(); };
}

void frmTB_PUB::Form_Load() {
  ChosenMonthCode.clear();
  FilledMonthCode.clear();
  Shown = {};
  Move((forms::Screen().Width - 17265) / 2, 200, 17400, 11080);
  lblFYear.Caption = mdMain::CurVornYear;
  tmrStart.Enabled = true;
}

void frmTB_PUB::Form_Unload(int&) { core::RegisterUnload(); }

void frmTB_PUB::SetupStateRevenueGrids() {
  Shape(mfgVornTrans, kMainWidths);
  Shape(mfgVornTransMonth, kTotalWidths);
  Shape(mfgVornTransYear, kTotalWidths);
}

// There is a single mark, so moving it to one month takes it off the other.
void frmTB_PUB::Tick(int position) {
  imgCheckMark.Move(lblCheckBox[position].Left + 20, lblCheckBox[position].Top + 20);
  imgCheckMark.Visible = true;
}

void frmTB_PUB::tmrStart_Timer() {
  // Shaping has to come before the first fill because it clears the grids and sets the ten columns
  // the fill writes to.
  SetupStateRevenueGrids();
  // If the working month matches none of the codes, the mark stands on the first box and
  // ChosenMonthCode stays empty.
  int p = 0;
  for (int i = 0; i < 12; ++i)
    if (mdMain::WorkingMonth == kMonthCodes[i]) {
      p = i;
      ChosenMonthCode = kMonthCodes[i];
    }
  Tick(p);
  FillRegisterGrid(mdMain::WorkingMonth);
  tmrStart.Enabled = false;
}

void frmTB_PUB::lblOfMnth_Click(int index) {
  Tick(index);
  ChosenMonthCode = kMonthCodes[index];
  FillRegisterGrid(ChosenMonthCode);
}

void frmTB_PUB::FillRegisterGrid(const std::string& monthCode) {
  Shown = registers::ReadStateRevenueMonth(mdMain::CurVornYear, monthCode);
  FilledMonthCode = monthCode;
  const int n = static_cast<int>(Shown.lines.size());
  // A month without rows prints too: its month line and the year's totals to it.
  imgBtnPrint.Visible = FiscalMonthIndex(monthCode) > 0;
  mfgVornTrans.Clear();
  // Never fewer rows than a sheet, so a short month is padded with blank ones: 5 lines give 22
  // rows. From 22 lines on, two blank rows follow the last line, so 22 lines give 24 rows.
  mfgVornTrans.Rows = n >= kSheetRows ? n + 2 : kSheetRows;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < 10; ++c) {
      const std::string& text = Shown.lines[static_cast<size_t>(r)].cells[static_cast<size_t>(c)];
      // The grid was just cleared, so empty cells need no writing.
      if (!text.empty()) mfgVornTrans.TextMatrix(r, c) = text;
    }
  mfgVornTransMonth.Clear();
  mfgVornTransMonth.Rows = 1;
  // The month has receipts and remittances only. Its balance cell stays empty, and the print loop
  // passes that on as empty text.
  mfgVornTransMonth.TextMatrix(0, 3) = registers::StateRevenueTotal(Shown.monthReceipts);
  mfgVornTransMonth.TextMatrix(0, 4) = registers::StateRevenueTotal(Shown.monthRemittances);
  FillYearToDateTotals();
}

// Works from Shown, so it is valid only after FillRegisterGrid has read the month.
void frmTB_PUB::FillYearToDateTotals() {
  // A year with no row yet shows the zero texts, never another month's figures.
  mfgVornTransYear.Clear();
  mfgVornTransYear.Rows = 1;
  mfgVornTransYear.TextMatrix(0, 3) = registers::StateRevenueTotal(Shown.yearReceipts);
  mfgVornTransYear.TextMatrix(0, 4) = registers::StateRevenueTotal(Shown.yearRemittances);
  mfgVornTransYear.TextMatrix(0, 5) = registers::StateRevenueTotal(Shown.yearBalance);
}

// --- Print ----------------------------------------------------------------------------

namespace {

// A heading at its place, between the rules of its column.
struct Heading {
  double x, y;
  const char* text;
  double left, right;
};
const Heading kHeadings[] = {{1.2, 3.6, "ว/ด/ป", 0.7, 2.4},     {3.3, 3.6, "ที่เอกสาร", 2.4, 5.7},
                             {12.4, 3.6, "รายการ", 5.7, 19.6},  {20.4, 3.6, "รับ", 19.6, 21.6},
                             {22.3, 3.6, "นำส่ง", 21.6, 23.6},   {24.1, 3.6, "คงเหลือ", 23.6, 25.6},
                             {26.5, 3.5, "หมายเหตุ", 25.6, 28.8}};
// Amounts end 0.3 short of the rule on their right, for example 21.3 before 21.6.
const double kRightEdges[3] = {21.3, 23.3, 25.3};
const double kLeftRules[3] = {19.6, 21.6, 23.6};
constexpr double kGap = 0.06;  // between a text and the rule beside it

}  // namespace

// Draws the frame and heads of one sheet. Only the last one gets the two bands for the totals: 22
// rows from 4.8 at 0.6 each end at 18.0, exactly where the first band begins.
void frmTB_PUB::PrintRegisterHeader(bool lastSheet) {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "MS Sans Serif";
  P.FontName = "CordiaUPC";
  P.DrawWidth = 3;
  P.Box(0.7, 3.0, 28.8, 19.8);
  P.Box(0.7, 3.0, 28.8, 4.8);
  for (double x : {2.4, 5.7, 19.6, 21.6, 23.6, 25.6}) P.Line(x, 3.0, x, 19.8);
  if (lastSheet) {
    P.Line(5.7, 18.0, 25.6, 18.0);
    P.Line(5.7, 18.9, 25.6, 18.9);
  }
  core::PrintCenteredText(0.5, 2, 28.8, "ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน", "CordiaUPC", 16, true);
  core::PrintCenteredText(1.3, 2, 28.8, "ปีงบประมาณ  " + lblFYear.Caption.get(), "CordiaUPC", 16, true);
  // The month the page and its month line are of.
  P.FontSize = 14;
  PrintAt(25.6, 2.2, "เดือน  " + MonthNameOfCode(FilledMonthCode));
  P.FontName = "CordiaUPC";
  P.FontBold = false;
  P.FontSize = 14;
  for (const Heading& h : kHeadings) {
    core::PrintColumnHeading(h.x, h.y, h.left, h.right, 4.8, h.text);
  }
  if (lastSheet) {
    PrintAt(8.0, 18.2, "รวมเดือนนี้");
    PrintAt(8.0, 19.1, "รวมตั้งแต่ต้นปี");
  }
}

// Prints the month in the grids over as many sheets as its rows need. After a good print the
// button stays hidden until a month is filled again; on failure it returns at once.
void frmTB_PUB::PrintRegisterPage() {
  imgBtnPrint.Visible = false;
  tmr0.Enabled = true;
  print::Printer& P = print::DefaultPrinter();
  // Tested before any printer setting is touched.
  if (print::PrinterCount() == 0) {
    forms::MsgBox(core::kPrintFailedMessage, forms::vbOKOnly + forms::vbExclamation, core::kPrintFailedTitle);
    imgBtnPrint.Visible = true;
    return;
  }
  if (P.Orientation == print::vbPRORPortrait) P.Orientation = print::vbPRORLandscape;
  P.ScaleMode = print::vbCentimeters;
  P.DocName = core::MonthDocName("ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน", mdMain::CurVornYear, FilledMonthCode);
  const int rows = mfgVornTrans.Rows;
  // A month longer than a sheet goes on over further sheets under the header again;
  // the two total lines stand on the last one.
  const int sheets = std::max(1, (rows + kSheetRows - 1) / kSheetRows);
  for (int r = 0; r < rows; ++r) {
    const int onSheet = r % kSheetRows;
    // The first row of each sheet brings the header with it, after a page break on all but the
    // first sheet. The sheet's number from 0, r / kSheetRows, tells whether it is the last.
    if (onSheet == 0) {
      if (r > 0) P.NewPage();
      PrintRegisterHeader(r / kSheetRows == sheets - 1);
    }
    P.FontName = "MS Sans Serif";
    P.FontName = "CordiaUPC";
    P.FontBold = false;
    P.FontSize = 14;
    const double y = 4.8 + 0.6 * onSheet;
    // Every text within the rules of its column.
    const double rightRules[3] = {2.4, 5.7, 19.6};
    // Each text starts 0.1 right of its column's left rule and is held short of the right one.
    for (auto [col, x] : {std::pair{0, 0.8}, std::pair{1, 2.5}, std::pair{2, 5.8}})
      core::PrintTextCell(x, rightRules[col] - kGap, y, mfgVornTrans.TextMatrix(r, col), print::Align::Left, 0.6);
    for (int k = 0; k < 3; ++k)
      core::PrintAmountCell(kLeftRules[k] + kGap, kRightEdges[k], y, mfgVornTrans.TextMatrix(r, 3 + k));
    core::PrintTextCell(25.7, 28.8 - kGap, y, mfgVornTrans.TextMatrix(r, 9), print::Align::Left, 0.6);
  }
  // Without rows the loop draws no header, so it is drawn here to give the totals their frame.
  if (rows == 0) PrintRegisterHeader(true);
  P.FontSize = 14;
  // Runs after the row loop, so the printer is on the last sheet, the one with the bands. 18.2 and
  // 19.1 are the heights of the labels PrintRegisterHeader put there.
  for (auto [grid, y] : {std::pair{&mfgVornTransMonth, 18.2}, std::pair{&mfgVornTransYear, 19.1}})
    for (int k = 0; k < 3; ++k) {
      const std::string text = grid->Rows > 0 ? grid->TextMatrix(0, 3 + k) : std::string();
      core::PrintAmountCell(kLeftRules[k] + kGap, kRightEdges[k], y, text);
    }
  if (!core::EndPrintJob()) {
    tmr0.Enabled = false;
    imgBtnPrint.Visible = true;
  }
}
