/*
 * Shows the year's cash book as a paged grid of 14 columns and prints the page shown or every
 * page. Loading only resets the state, sizes the window and starts a 500 ms timer; when that
 * fires, the book is read, the page list is filled and the last page appears. PageLines supplies
 * the rows for both grid and printer, so a printed page holds the same lines as the page on
 * screen. Printing hides the buttons and starts a second timer that closes the window, and a
 * failed print cancels that timer. What closing does depends on the caller tag saved at loading.
 */
#include "registers/frmTB_CashBook.h"

#include <algorithm>
#include <map>

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/print_text.h"
#include "core/register_frame.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"
#include "platform/print/printer.h"
#include "registers/register_screens.h"

using registers::PageOfText;
using registers::PrintAt;

MT_SCREEN_INSTANCE(frmTB_CashBook)

namespace {

using forms::PictureCaption;
using registers::CashLine;

constexpr int kWidth = 20320;
constexpr int kHeight = 11520;
constexpr int kGridLeft = 120;
constexpr int kGridTop = 3300;
constexpr int kPageRows = core::kRegisterPageRows;
constexpr forms::Color kTotalColour = 0xAFEEEE;
constexpr forms::Color kLastCashColour = 0x80FFFF;

// Seven columns a side, receipts first, so a payment column is its receipt column plus 7. One side
// adds up to 1110 + 1470 + 3000 + 4 * 1085 = 9920, the step between the sides in Heads, and both
// to the 19840 that the grid's width is built from. A changed width has to be carried into those
// numbers too.
const std::vector<int> kColumnWidths = {1110, 1470, 3000, 1085, 1085, 1085, 1085,
                                        1110, 1470, 3000, 1085, 1085, 1085, 1085};

// The two-level heads of both sides, over the grid's columns.
std::vector<PictureCaption> Heads() {
  std::vector<PictureCaption> caps;
  for (int side = 0; side < 2; ++side) {
    int x = kGridLeft + side * 9920;
    const bool receipts = side == 0;
    const int top = kGridTop - 760, mid = kGridTop - 520, low = kGridTop - 300;
    caps.push_back({x + 60, low, "ว.ด.ป.", 8});
    caps.push_back({x + 1170, low, "ที่เอกสาร", 8});
    caps.push_back({x + 2640, low, receipts ? "รายการรับ" : "รายการจ่าย", 8});
    // 5580 is 1110 + 1470 + 3000, the left edge of the first money column of this side.
    const int money = x + 5580;
    caps.push_back({money + 60, top, receipts ? "เดบิต" : "เครดิต", 8});
    caps.push_back({money + 60, low, "เงินสด", 8});
    // 2230 is 1145 + 1085, the place of the middle fund head below, so this upper head stands over
    // the middle of the three fund columns it covers.
    caps.push_back({money + 2230, top, receipts ? "เครดิต" : "เดบิต", 8});
    const char* const funds[3][2] = {{"เงิน", "งบประมาณ"}, {"เงินรายได้", "แผ่นดิน"}, {"เงินนอก", "งบประมาณ"}};
    for (int k = 0; k < 3; ++k) {
      caps.push_back({money + 1145 + k * 1085, mid, funds[k][0], 7});
      caps.push_back({money + 1145 + k * 1085, low, funds[k][1], 7});
    }
  }
  return caps;
}

forms::Picture Background() {
  forms::Picture p = ScreenPicture(
      "frmTB_CashBook.bg", "background", "สมุดเงินสด *, **",
      {"* สถานศึกษาที่ใช้ระบบบัญชีส่วนราชการ พ.ศ. 2515 ต้องจัดทำสมุดเงินสด สถานศึกษาที่ใช้ระบบการควบคุมการเงินของหน่วยงานย่อย พ.ศ. 2544 ไม่ต้องจัดทำ",
       "** บันทึกรายการรับ-จ่ายเงิน ยกเว้นการฝาก-ถอนเงินธนาคาร การฝาก-ถอนเงินส่วนราชการผู้เบิก การจ่ายเงินยืม และการรับคืนเงินยืมเหลือจ่ายตามสัญญายืม"});
  p.captions = Heads();
  p.captions.push_back({kGridLeft, 9720, "ขนาดตัวอักษร", 9});
  p.captions.push_back({kGridLeft + 4500, 9720, "หน้าที่", 9});
  return p;
}

}  // namespace

frmTB_CashBook::frmTB_CashBook() : forms::Form("frmTB_CashBook") {
  Caption = "";
  MakeToolWindow(*this);
  Width = kWidth;
  Height = kHeight;
  Picture = Background();
  // The height follows the rows of a page at 270 each, so a full page fits without scrolling; the
  // combo and buttons below have fixed tops and would not move with a larger page.
  mfgVornTrans.Move(kGridLeft, kGridTop, 19840 + 90, kPageRows * 270 + 90);
  mfgVornTrans.FontName = "Tahoma";
  mfgVornTrans.FontSize = 9.75;
  for (forms::FlexGrid* g : {&mfgVornTransTemp1, &mfgVornTransTemp2, &mfgVornTransTemp3}) g->Visible = false;
  cboPageNo.Move(kGridLeft + 5300, 9660, 900);
  cboPageNo.Style = 0;
  for (int i = 0; i < 3; ++i) {
    lblBoxFontSize[i].Move(kGridLeft + 1450 + i * 700, 9750, 195, 195);
    lblBoxFontSize[i].BorderStyle = 1;
    lblFontSize[i].Move(kGridLeft + 1680 + i * 700, 9680, 420, 330);
    lblFontSize[i].BackStyle = 0;
    lblFontSize[i].ButtonFace = std::to_string(8 + i);
    // The index is captured by value because the loop variable is gone by the time a click
    // arrives. The faces read 8, 9 and 10, the sizes lblFontSize_Click computes from the same
    // index.
    lblFontSize[i].onClick = [this, i] { lblFontSize_Click(i); };
  }
  imgCheck.Picture = ScreenPicture("frmTB_CashBook.check", "marker", "✓");
  imgCheck.Move(0, 0, 195, 195);
  imgCheck.Visible = false;
  MakePictureButton(imgBtnDailyRept, "frmTB_CashBook.daily", "รายงานเงินคงเหลือประจำวัน", 13200, 9580, 3600, 555);
  MakePictureButton(imgBtnPrintPage, "frmTB_CashBook.printpage", "พิมพ์เฉพาะหน้านี้", 6700, 9580, 3600, 555);
  MakePictureButton(imgBtnPrint, "frmTB_CashBook.print", "พิมพ์ทั้งเล่ม", 17300, 9580, 2400, 555);
  // The buttons stay hidden until tmrStart_Timer has filled the grid, so nothing can be printed
  // before the book is read.
  imgBtnDailyRept.Visible = false;
  imgBtnPrint.Visible = false;
  imgBtnPrintPage.Visible = false;
  imgBtnDailyRept.MousePointer = 99;
  imgBtnPrint.MousePointer = 99;
  imgBtnPrintPage.MousePointer = 99;
  tmrStart.Interval = 500;
  tmr0.Interval = 8000;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  tmr0.onTimer = [this] { tmr0_Timer(); };
  cboPageNo.onClick = [this] { PageComboClick(); };
  imgBtnDailyRept.onClick = [this] { imgBtnDailyRept_Click(); };
  imgBtnPrint.onClick = [this] { PrintWholeBook(); };
  imgBtnPrintPage.onClick = [this] { PrintRegisterPage(); };
}

void frmTB_CashBook::Form_Load() {
  // Saved now because opening the daily report overwrites the shared tag, and Form_Unload still
  // has to know who opened this screen.
  openerTag_ = mdMain::CallerTag;
  // Book, counts and page number start again at each load, so nothing of an earlier opening is
  // left if the new year has no lines.
  Book = registers::CashBook();
  RegisterRowCount = 0;
  RegisterPageCount = 0;
  pageShown_ = 0;
  Move((forms::Screen().Width - kWidth) / 2, (forms::Screen().Height - kHeight) / 2, kWidth, kHeight);
  SetupCashBookGrids();
  tmrStart.Enabled = true;
}

void frmTB_CashBook::SetupCashBookGrids() {
  mfgVornTrans.Clear();
  mfgVornTrans.FixedRows = 0;
  mfgVornTrans.FixedCols = 0;
  mfgVornTrans.Cols = 14;
  for (int c = 0; c < 14; ++c) mfgVornTrans.ColWidth(c) = kColumnWidths[static_cast<size_t>(c)];
  const int cols[3] = {25, 16, 14};
  forms::FlexGrid* temps[3] = {&mfgVornTransTemp1, &mfgVornTransTemp2, &mfgVornTransTemp3};
  for (int k = 0; k < 3; ++k) {
    temps[k]->Clear();
    temps[k]->Cols = cols[k];
  }
}

void frmTB_CashBook::tmrStart_Timer() {
  FillRegisterGrid();
  // One run per load: left enabled, the timer would read the book again every 500 ms.
  tmrStart.Enabled = false;
  imgBtnDailyRept.Visible = true;
  imgBtnPrint.Visible = true;
  imgBtnPrintPage.Visible = true;
}

// Reads the whole year and opens at its last page, where the newest lines are. With no lines the
// page count keeps the 0 that Form_Load gave it.
void frmTB_CashBook::FillRegisterGrid() {
  mfgVornTrans.Clear();
  Book = registers::CashBook(mdMain::CurVornYear);
  RegisterRowCount = Book.LineCount();
  if (RegisterRowCount > 0) {
    RegisterPageCount = core::RegisterPageCountOf(RegisterRowCount);
    cboPageNo.Clear();
    for (int p = 1; p <= RegisterPageCount; ++p) cboPageNo.AddItem(std::to_string(p));
    cboPageNo.Text = std::to_string(RegisterPageCount);
  }
  ShowRegisterPage(PageOfText(cboPageNo.Text));
}

void frmTB_CashBook::PageComboClick() { ShowRegisterPage(PageOfText(cboPageNo.Text)); }

std::vector<CashLine> frmTB_CashBook::PageLines(int page) const {
  if (page < 1) return {};
  return Book.Lines((page - 1) * kPageRows, kPageRows);
}

// Fills the grid with one page and makes it the current one. The font goes back to 8 and the mark
// to the first box at each call, so a size picked by the user lasts only until another page is
// shown. A page below 1 leaves the grid cleared and pageShown_ as it was.
void frmTB_CashBook::ShowRegisterPage(int page) {
  imgCheck.Move(lblBoxFontSize[0].Left + 20, lblBoxFontSize[0].Top + 20);
  imgCheck.Visible = true;
  mfgVornTrans.FontSize = 8;
  mfgVornTrans.Clear();
  if (page < 1) return;
  const std::vector<CashLine> lines = PageLines(page);
  std::vector<std::string> payments;
  // The payment names are gathered first so that one call looks up the short names of the whole
  // page instead of one call a line.
  for (const CashLine& line : lines) payments.push_back(line[9]);
  const std::map<std::string, std::string> shortNames = registers::FdbShortNamesByName(payments);
  int j = 0;
  for (const CashLine& line : lines) {
    // The row count follows the row being written, so a short last page ends with just its own
    // rows.
    mfgVornTrans.Rows = j + 1;
    auto set = [&](int col, const std::string& text) { mfgVornTrans.TextMatrix(j, col) = text; };
    // Dates, document numbers and cash amounts go in unchanged. Columns 4 and 11 are blanked here,
    // and kCells leaves them out on paper as well.
    for (int c : {0, 1, 3, 7, 8, 10}) set(c, line[static_cast<size_t>(c)]);
    set(4, "");
    set(11, "");
    std::string receiptItem = registers::ReceiptShortName(line[2]);
    // A blank short name, even one of spaces only, falls back to the full item text, so a line
    // never loses its description. The payment side below does the same, and also when the map has
    // no entry for the name.
    if (Trim(receiptItem).empty()) receiptItem = line[2];
    set(2, receiptItem);
    // Fund cells show as stored: a negative balance keeps its minus sign.
    for (int c : {5, 6, 12, 13}) set(c, line[static_cast<size_t>(c)]);
    const auto shortName = shortNames.find(line[9]);
    std::string paymentItem = shortName == shortNames.end() ? std::string() : shortName->second;
    if (Trim(paymentItem).empty()) paymentItem = line[9];
    set(9, paymentItem);
    // A total line is known by its receipt item alone. Its labels are removed and the money
    // columns 3 to 6 and 10 to 13 are coloured instead; the payment side's date, document and
    // item, 7 to 9, stay plain.
    if (line[2] == registers::kTotal) {
      set(2, "");
      set(9, "");
      for (int c = 3; c <= 13; ++c) {
        // CellBackColor acts on the current cell, so Row and Col have to be set before it.
        mfgVornTrans.Row = j;
        mfgVornTrans.Col = c;
        if ((c >= 3 && c <= 6) || c >= 10) mfgVornTrans.CellBackColor = kTotalColour;
      }
    }
    ++j;
  }
  // From here on PrintRegisterPage prints this page.
  pageShown_ = page;
  cboPageNo.Text = std::to_string(page);
  // Marks the cash cell of the book's very last line, which is why only the last page gets it. It
  // comes after the loop so that it replaces the total colour if that line is a total; j > 0 keeps
  // Row from becoming -1 on an empty page.
  if (page == RegisterPageCount && j > 0) {
    mfgVornTrans.Row = j - 1;
    mfgVornTrans.Col = 3;
    mfgVornTrans.CellBackColor = kLastCashColour;
  }
}

void frmTB_CashBook::lblFontSize_Click(int index) {
  imgCheck.Move(lblBoxFontSize[index].Left + 20, lblBoxFontSize[index].Top + 20);
  imgCheck.Visible = true;
  mfgVornTrans.FontSize = 8 + index;
}

void frmTB_CashBook::imgBtnDailyRept_Click() {
  // The shared tag tells the report who called it. The report is modal, so this screen takes no
  // input until it closes.
  mdMain::CallerTag = "CashBook";
  forms::FormByName("frmRP_Daily_2515").Show(forms::vbModal);
}

void frmTB_CashBook::tmr0_Timer() {
  // Stopped before unloading so that it cannot fire a second time. PrintBook starts this timer.
  tmr0.Enabled = false;
  Unload();
}

void frmTB_CashBook::Form_Unload(int&) {
  // The opener decides, not a tag the daily report left behind: a book opened
  // from the main menu never wakes the journal screen.
  if (openerTag_ == "frmMenuMain") {
    // Only this screen's own tag is cleared; a tag set by someone else in the meantime stays.
    if (mdMain::CallerTag == "CashBook") mdMain::CallerTag.clear();
    return;
  }
  // The journal and an empty tag are handled alike. An opener with any other tag gets no wake-up,
  // and the shared tag is left as it stands.
  if (openerTag_ == "RubJai" || openerTag_.empty()) {
    mdMain::CallerTag.clear();
    // Never loads the journal screen just to restore buttons it does not show.
    forms::Form* journal = forms::ExistingForm("frmMain_RubJai");
    if (journal && journal->Loaded()) journal->TimerNamed("tmrBackFromTabean").Enabled = true;
  }
}

// --- Print ------------------------------------------------------------------------

namespace {

// For a box the two points are opposite corners, for a line its ends. All print measures are
// centimetres, which holds only after PrintBook has set ScaleMode.
struct Rule {
  double x1, y1, x2, y2;
  bool box;
};
// The frame runs from 3.0 to 19.8 with the head down to 4.8, where the first line is printed.
// Uprights that start at 3.8 leave the upper head undivided over the three fund columns.
const Rule kFrame[] = {
    {0.7, 3.0, 28.8, 19.8, true},   {0.7, 3.0, 28.8, 4.8, true},    {2.1, 3.0, 2.1, 19.8, false},
    {4.0, 3.0, 4.0, 19.8, false},   {8.8, 3.0, 8.8, 19.8, false},   {10.3, 3.0, 10.3, 19.8, false},
    {11.8, 3.8, 11.8, 19.8, false}, {13.3, 3.8, 13.3, 19.8, false}, {14.8, 3.0, 14.8, 19.8, false},
    {16.2, 3.0, 16.2, 19.8, false}, {18.1, 3.0, 18.1, 19.8, false}, {22.9, 3.0, 22.9, 19.8, false},
    {24.4, 3.0, 24.4, 19.8, false}, {25.9, 3.8, 25.9, 19.8, false}, {27.4, 3.8, 27.4, 19.8, false},
    {8.8, 3.8, 14.8, 3.8, false},   {22.9, 3.8, 28.8, 3.8, false},
};
constexpr double kRuleGap = 0.06;  // between a text and the rule beside it

// Each heading centred in the column under it, at the Part's heights.
struct Heading {
  double left, right, y;
  const char* text;
  int size;
};
// In the order they are printed: receipt side, debit/credit/cash of both sides,
// the fund heads, then the payment side's date, document and item heads.
const Heading kHeadings[] = {
    {0.7, 2.1, 3.6, "ว/ด/ป", 14},   {2.1, 4.0, 3.6, "ที่เอกสาร", 14},    {4.0, 8.8, 3.6, "รายการรับ", 14},
    {8.8, 10.3, 3.1, "เดบิต", 14},   {8.8, 10.3, 4.0, "เงินสด", 14},     {10.3, 14.8, 3.1, "เครดิต", 14},
    {22.9, 24.4, 3.1, "เครดิต", 14}, {22.9, 24.4, 4.0, "เงินสด", 14},    {24.4, 28.8, 3.1, "เดบิต", 14},
    {10.3, 11.8, 3.8, "เงิน", 12},   {10.3, 11.8, 4.3, "งบประมาณ", 12}, {11.8, 13.3, 3.8, "เงินรายได้", 12},
    {11.8, 13.3, 4.3, "แผ่นดิน", 12}, {13.3, 14.8, 3.8, "เงินนอก", 12},   {13.3, 14.8, 4.3, "งบประมาณ", 12},
    {24.4, 25.9, 3.8, "เงิน", 12},   {24.4, 25.9, 4.3, "งบประมาณ", 12}, {25.9, 27.4, 3.8, "เงินรายได้", 12},
    {25.9, 27.4, 4.3, "แผ่นดิน", 12}, {27.4, 28.8, 3.8, "เงินนอก", 12},   {27.4, 28.8, 4.3, "งบประมาณ", 12},
    {14.8, 16.2, 3.6, "ว/ด/ป", 14}, {16.2, 18.1, 3.6, "ที่เอกสาร", 14},  {18.1, 22.9, 3.6, "รายการจ่าย", 14},
};
// A cell of a printed line: the text starts at `left` (amounts end at `right`)
// and keeps clear of the rule at the column's right edge.
struct PrintCell {
  int col;
  double left, right;
  bool amount;
};
// The item columns 2 and 9 are missing because PrintLine places them according to the kind of
// line.
const PrintCell kCells[] = {
    {0, 0.72, 2.1 - kRuleGap, false},   {1, 2.15, 4.0 - kRuleGap, false},  {3, 8.8 + kRuleGap, 10.1, true},
    {5, 11.8 + kRuleGap, 13.1, true},   {6, 13.3 + kRuleGap, 14.7, true},  {7, 14.82, 16.2 - kRuleGap, false},
    {8, 16.22, 18.1 - kRuleGap, false}, {10, 22.9 + kRuleGap, 24.1, true}, {12, 25.9 + kRuleGap, 27.2, true},
    {13, 27.4 + kRuleGap, 28.6, true},
};
// 22 lines from 4.8 take 22 * 0.6 = 13.2 and end at 18.0, inside the frame's bottom edge at 19.8.
constexpr double kLineStep = 0.6;

}  // namespace

void frmTB_CashBook::PrintRegisterHeader(int page) {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "CordiaUPC";
  P.DrawWidth = 3;
  for (const Rule& r : kFrame) {
    if (r.box) P.Box(r.x1, r.y1, r.x2, r.y2);
    else P.Line(r.x1, r.y1, r.x2, r.y2);
  }
  core::PrintCenteredText(1.2, 2, 28.8, "สมุดเงินสด", "CordiaUPC", 16, true);
  // The title was asked for in bold 16, so weight and size are set again for the page number.
  P.FontBold = false;
  P.FontSize = 14;
  PrintAt(27.2, 2.1, "หน้า " + std::to_string(page) + "/" + std::to_string(RegisterPageCount));
  for (const Heading& h : kHeadings) {
    P.FontSize = h.size;
    P.PrintInColumn(h.left + kRuleGap, h.right - kRuleGap, h.y, h.text, print::Align::Centre);
  }
}

void frmTB_CashBook::PrintLine(const CashLine& line, double y) {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "CordiaUPC";
  P.FontSize = 12;
  P.FontBold = false;
  const auto text = [&](int c) -> const std::string& { return line[static_cast<size_t>(c)]; };
  for (const PrintCell& c : kCells) {
    // An amount's leading blanks only pushed it to the edge; the column does that now.
    if (c.amount) P.PrintAmountInColumn(c.left, c.right, y, Trim(text(c.col)));
    else P.PrintInColumn(c.left, c.right, y, text(c.col), print::Align::Left, kLineStep);
  }
  // Paper carries the full item text, not the short name shown in the grid. A brought-forward
  // label starts further right, at 6.5 instead of 4.1, and a total line prints no label.
  const std::string receiptItem = Trim(text(2));
  if (receiptItem == Trim(registers::kBroughtForward)) P.PrintInColumn(6.5, 8.8 - kRuleGap, y, receiptItem);
  else if (receiptItem != registers::kTotal && !receiptItem.empty())
    P.PrintInColumn(4.1, 8.8 - kRuleGap, y, text(2), print::Align::Left, kLineStep);
  const std::string paymentItem = Trim(text(9));
  if (paymentItem == Trim(registers::kCarriedForward)) {
    // Rules off the money columns of both sides for the total on the next line: 0.6 is the top of
    // that line, 1.2 its bottom, and 1.3 makes the bottom rule double. Printed from the
    // carried-forward line, they depend on the total following directly.
    for (double dy : {0.6, 1.2, 1.3}) {
      P.Line(8.8, y + dy, 14.8, y + dy);
      P.Line(22.9, y + dy, 28.8, y + dy);
    }
    P.PrintInColumn(20.7, 22.9 - kRuleGap, y, paymentItem);
  } else if (paymentItem != registers::kTotal && !paymentItem.empty()) {
    P.PrintInColumn(18.18, 22.9 - kRuleGap, y, text(9), print::Align::Left, kLineStep);
  }
}

void frmTB_CashBook::PrintRegisterPage() { PrintBook(pageShown_, pageShown_); }
void frmTB_CashBook::PrintWholeBook() { PrintBook(1, RegisterPageCount); }

// Pages first to last, each with its head and its number out of the book's.
void frmTB_CashBook::PrintBook(int first, int last) {
  // Hidden first so that a second click cannot start another job. They come back only on failure;
  // after a good print tmr0 closes the window.
  imgBtnPrint.Visible = false;
  imgBtnPrintPage.Visible = false;
  imgBtnDailyRept.Visible = false;
  tmr0.Enabled = true;
  print::Printer& P = print::DefaultPrinter();
  if (print::PrinterCount() > 0) {
    if (P.Orientation == print::vbPRORPortrait) P.Orientation = print::vbPRORLandscape;
    P.ScaleMode = print::vbCentimeters;
  }
  bool printed = print::PrinterCount() > 0;
  if (printed) {
    P.DocName = "สมุดเงินสด ปีงบประมาณ " + mdMain::CurVornYear;
    // A job that covers less than the book carries its page number in its name. A book of one page
    // gets the plain name from either button.
    if (first != 1 || last != RegisterPageCount) P.DocName += " หน้า " + std::to_string(first);
    // max makes the loop run at least once: an empty book comes in as first 1, last 0 and still
    // prints one ruled page without lines.
    for (int page = first; page <= std::max(first, last); ++page) {
      // The break comes before each page except the first, so no blank sheet is fed at either end.
      if (page > first) P.NewPage();
      PrintRegisterHeader(page);
      int k = 0;
      for (const CashLine& line : PageLines(page)) PrintLine(line, 4.8 + kLineStep * k++);
    }
    printed = core::EndPrintJob();
  } else {
    forms::MsgBox(core::kPrintFailedMessage, forms::vbOKOnly + forms::vbExclamation, core::kPrintFailedTitle);
  }
  // Both failures meet here, no printer and a job that did not end well. The closing timer is
  // stopped and the buttons return so that the user can try again.
  if (!printed) {
    tmr0.Enabled = false;
    imgBtnPrint.Visible = true;
    imgBtnPrintPage.Visible = true;
    imgBtnDailyRept.Visible = true;
  }
}
