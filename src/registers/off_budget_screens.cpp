/*
 * Lists the year's off-budget items and shows a chosen one as a monthly register, page by page, on
 * screen and on paper. The picker hands the item code over in mdMain::SelFID; the register takes
 * the year and its first month from mdMain as well. Both forms load empty and read their data when
 * a timer fires. One fill reads the whole month into RegisterRows. Paging copies rows from there
 * without a new read, and printing takes its text from the grids, so a fill has to come before
 * either.
 */
#include "registers/off_budget_screens.h"

#include <algorithm>

#include "core/lookups.h"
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

using registers::PageOfText;
using registers::PrintAt;

MT_SCREEN_INSTANCE(frmTB_NBG_List)
MT_SCREEN_INSTANCE(frmTB_OffBudgetMoney)

namespace {

// The index is the month's position in the fiscal year, and the labels, the strip pictures and
// ShowMonth share it: position 3 is "01", January.
const char* const kMonthCodes[12] = {"10", "11", "12", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
const int kMainWidths[10] = {1160, 1680, 5580, 1085, 1085, 1085, 1295, 1085, 1085, 1210};
// Zero widths keep the column numbers of the main grid, so receipts are column 3 in both. The
// totals grids therefore start near the left edge of that column: 150 + 1160 + 1680 + 5580 = 8570.
const int kTotalWidths[10] = {0, 0, 0, 1085, 1085, 1085, 1295, 1085, 1085, 0};
constexpr int kPageRows = core::kRegisterPageRows;

// `widths` must hold ten entries. With no fixed rows or columns, row 0 is already a data row,
// which the fills and the print count on.
void Shape(forms::FlexGrid& g, const int* widths) {
  g.Clear();
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Cols = 10;
  for (int c = 0; c < 10; ++c) g.ColWidth(c) = widths[c];
}

// The strip with box `ticked` (0..11) ticked.
forms::Picture StripPicture(int ticked) {
  // With `ticked` at -1 no box matches, which gives the blank strip under the key "strip:0".
  forms::Picture p = ScreenPicture("frmTB_OffBudgetMoney.strip:" + std::to_string(ticked + 1), "panel", "");
  for (int i = 0; i < 12; ++i) p.captions.push_back({i * 840, 0, i == ticked ? "☑" : "☐", 10});
  return p;
}

// The heading before the item's name, under its own group as the chart names it
// ("เงินอุดหนุนทั่วไป", "เงินรายได้สถานศึกษา", "เงินประกันสัญญา" ...).
constexpr int kItemNameLeft = 9220, kHeadingGap = 80;
// An item without a group is headed by the general name for off-budget money, so the heading is
// never left with a gap.
std::string GroupHeading(const std::string& group) {
  return "ประเภท" + (group.empty() ? std::string("เงินนอกงบประมาณ") : group) + "  รายการ";
}

}  // namespace

// --- The item picker ----------------------------------------------------------------

frmTB_NBG_List::frmTB_NBG_List() : forms::Form("frmTB_NBG_List") {
  Caption = "";
  MakeToolWindow(*this);
  Width = 8210;
  Height = 7740;
  forms::Picture bg = ScreenPicture("frmTB_NBG_List.bg", "background", "ทะเบียนคุมเงินนอกงบประมาณ");
  bg.captions = {{5700, 1500, "คลิกชื่อรายการ", 11}, {5700, 1850, "ที่ต้องการดูทะเบียน", 11}};
  Picture = bg;
  mfgOutBudgetNm.Move(240, 240 + 600, 5235, 6900 - 600);
  mfgOutBudgetNm.FontName = "Tahoma";
  mfgOutBudgetNm.FontSize = 11.25;
  MakePictureButton(imgExit, "frmTB_NBG_List.exit", "ยกเลิก", 6200, 4200, 1635, 345);
  imgExit.MousePointer = 99;
  tmrStart.Interval = 500;
  // Switches itself off after the fill, so each load reads the items once.
  tmrStart.onTimer = [this] {
    FillItemList();
    tmrStart.Enabled = false;
  };
  mfgOutBudgetNm.onClick = [this] { mfgOutBudgetNm_Click(); };
  imgExit.onClick = [this] { Unload(); };
}

void frmTB_NBG_List::Form_Load() {
  // The place depends on the caller. From elsewhere the form is centred across the screen: at a
  // screen width of 20000 its left is (20000 - 8210) / 2 = 5895.
  const std::string& tag = mdMain::CallerTag;
  if (tag == "frmMenuMain") Move(11890, 3300, 8210, 7740);
  else if (tag == "RubJai") Move(240, 2000, 8210, 7740);
  else Move((forms::Screen().Width - Width) / 2, 1200, 8210, 7740);
  SetupItemListGrid();
  tmrStart.Enabled = true;
}

void frmTB_NBG_List::Form_Unload(int&) { core::RegisterUnload(); }

void frmTB_NBG_List::SetupItemListGrid() {
  mfgOutBudgetNm.Clear();
  mfgOutBudgetNm.FixedRows = 0;
  mfgOutBudgetNm.FixedCols = 0;
  mfgOutBudgetNm.Cols = 5;
  // Only the name in column 4 can be seen. The code waits in column 3 at width 0 for the click to
  // read.
  const int widths[5] = {0, 0, 0, 0, 5100};
  for (int c = 0; c < 5; ++c) mfgOutBudgetNm.ColWidth(c) = widths[c];
  mfgOutBudgetNm.Rows = 0;
}

void frmTB_NBG_List::FillItemList() {
  mfgOutBudgetNm.Clear();
  const std::vector<registers::OffBudgetItem> items = registers::OffBudgetItems(mdMain::CurVornYear);
  mfgOutBudgetNm.Rows = static_cast<int>(items.size());
  for (size_t k = 0; k < items.size(); ++k) {
    mfgOutBudgetNm.TextMatrix(static_cast<int>(k), 3) = items[k].fid;
    mfgOutBudgetNm.TextMatrix(static_cast<int>(k), 4) = items[k].name;
  }
}

// SelFID must be set before Show, because the register reads it while the modal call is still
// running. An empty list has no row to read, so the click does nothing.
void frmTB_NBG_List::mfgOutBudgetNm_Click() {
  if (mfgOutBudgetNm.Rows == 0) return;
  mdMain::SelFID = Trim(mfgOutBudgetNm.TextMatrix(mfgOutBudgetNm.Row, 3));
  forms::FormByName("frmTB_OffBudgetMoney").Show(forms::vbModal);
}

// --- The register --------------------------------------------------------------------

frmTB_OffBudgetMoney::frmTB_OffBudgetMoney() : forms::Form("frmTB_OffBudgetMoney") {
  Caption = "";
  MakeToolWindow(*this, 9.75);
  forms::Picture bg = ScreenPicture("frmTB_OffBudgetMoney.bg", "background", "ทะเบียนคุมเงินนอกงบประมาณ");
  bg.captions = {{150, 1820, "แสดงรายการของเดือน", 9}};
  int x = 150;
  const char* heads[10] = {"ว/ด/ป",     "ที่เอกสาร",      "รายการ",    "รับ",           "จ่าย",
                           "เงินสด/เช็ค", "เงินฝากธนาคาร", "สัญญายืมเงิน", "ฝากส่วนราชการ", "หมายเหตุ"};
  for (int c = 0; c < 10; ++c) {
    bg.captions.push_back({x + 40, 2990, heads[c], c >= 5 ? 7 : 8});
    x += kMainWidths[c];
  }
  bg.captions.push_back({150 + 1160 + 1680 + 5580 + 2170 + 1500, 2700, "คงเหลือ", 8});
  bg.captions.push_back({6800, 9560, "รวมเดือนนี้", 9});
  bg.captions.push_back({6800, 9845, "รวมตั้งแต่ต้นปี", 9});
  bg.captions.push_back({12700, 1860, "หน้าที่", 9});
  Picture = bg;
  lblVornItemName.Move(kItemNameLeft, 780, 7575, 375);
  // Right-aligned up to the name: a longer group's heading starts further left,
  // however wide its letters are drawn.
  lblGroupHeading.Move(150, 840, kItemNameLeft - kHeadingGap - 150, 330);
  lblGroupHeading.BackStyle = 0;
  lblGroupHeading.Alignment = forms::vbRightJustify;
  lblGroupHeading.FontName = "Tahoma";
  lblGroupHeading.FontSize = 10;
  lblGroupHeading.FontBold = true;
  lblGroupHeading.ForeColor = 0x8B6F1F;  // the teal of the screen's other headings
  lblGroupHeading.Caption = GroupHeading("เงินอุดหนุนทั่วไป");
  lblVornItemName.BackStyle = 0;
  lblVornItemName.FontSize = 12;
  lblVornItemName.ForeColor = 0x0000C0;
  picSelectMonth.Move(2280, 1820, 10005, 270);
  picSelectMonth.BorderStyle = 0;
  // Added in position order, because ShowMonth finds a month's picture by its place in this list.
  for (int k = 0; k < 12; ++k) imgListMonth.Add(StripPicture(k));
  picSelectMonth.Picture = StripPicture(-1);
  for (int i = 0; i < 12; ++i) {
    lblOfMnth[i].SetContainer(picSelectMonth);
    // Each label fits between two boxes: for i = 3 it runs from 2760 to 3340, after the box at
    // 2520 and short of the next at 3360.
    lblOfMnth[i].Move(840 * i + 240, 0, 580, 270);
    lblOfMnth[i].BackStyle = 0;
    lblOfMnth[i].ButtonFace = MonthAbbrOfCode(kMonthCodes[i]);
    lblOfMnth[i].MousePointer = 99;
    lblOfMnth[i].onClick = [this, i] { lblOfMnth_Click(i); };
  }
  mfgVornTrans.Move(150, 3270, 16340, 6285);
  mfgVornTransMonth.Move(8565, 9540, 6700, 300);
  mfgVornTransYear.Move(8565, 9825, 6700, 300);
  mfgVornYokMa.Move(8570, 10200, 6700, 300);
  mfgVornYokMa.Visible = false;
  // Every page can be chosen and printed.
  cboPageNo.Move(13500, 1800, 855);
  cboPageNo.Style = 0;
  MakePictureButton(imgBtnPrint, "frmTB_OffBudgetMoney.print", "พิมพ์", 14760, 120, 1635, 345);
  imgBtnPrint.Visible = false;
  tmrStart.Interval = 500;
  tmr0.Interval = 8000;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  // Runs out after a print has gone through and closes the register; PrintRegisterPage starts it
  // and stops it again on failure.
  tmr0.onTimer = [this] {
    tmr0.Enabled = false;
    Unload();
  };
  cboPageNo.onClick = [this] { PageComboClick(); };
  imgBtnPrint.onClick = [this] { PrintRegisterPage(); };
}

// Drops the month, lines and page of an earlier showing. An empty ChosenMonthCode also matters to
// tmrStart_Timer, which leaves it so when the working month is not a known code.
void frmTB_OffBudgetMoney::Form_Load() {
  ChosenMonthCode.clear();
  PreviousMonthCode.clear();
  RegisterRows.clear();
  RegisterLineCount = 0;
  RegisterPageCount = 0;
  pageShown_ = 0;
  Move(100, 200, 16700, 10780);
  tmrStart.Enabled = true;
}

void frmTB_OffBudgetMoney::SetupOffBudgetGrids() {
  Shape(mfgVornTrans, kMainWidths);
  Shape(mfgVornTransMonth, kTotalWidths);
  Shape(mfgVornTransYear, kTotalWidths);
  Shape(mfgVornYokMa, kTotalWidths);
}

// `position` must be 0 to 11, as it indexes the month codes directly. Call it before
// FillRegisterGrid, whose callers pass the ChosenMonthCode set here.
void frmTB_OffBudgetMoney::ShowMonth(int position) {
  // ListImages counts from 1, so October, position 0, is image 1.
  picSelectMonth.Picture = imgListMonth.ListImages(position + 1).Picture;
  // The labels cover the strip's boxes: the month shown is marked on its face too.
  for (int i = 0; i < 12; ++i) lblOfMnth[i].ButtonFace = (i == position ? "● " : "") + MonthAbbrOfCode(kMonthCodes[i]);
  ChosenMonthCode = kMonthCodes[position];
  // The namespace is needed: inside the class the bare name means the string member, not the
  // function.
  PreviousMonthCode = registers::PreviousMonthCode(ChosenMonthCode);
}

// The grids are shaped before the fill writes to them.
void frmTB_OffBudgetMoney::tmrStart_Timer() {
  SetupOffBudgetGrids();
  lblVornItemName.Caption = "";
  lblVornItemName.Caption = LookupFdbName(mdMain::SelFID);
  lblGroupHeading.Caption = GroupHeading(LookupFundField(mdMain::SelFID, "FinType"));
  int p = -1;
  for (int i = 0; i < 12; ++i)
    if (mdMain::WorkingMonth == kMonthCodes[i]) p = i;
  // Without a match no month is ticked and the fill runs with an empty code, for which
  // ReadOffBudgetMonth gives neither a brought-forward line nor year totals.
  if (p >= 0) ShowMonth(p);
  FillRegisterGrid(ChosenMonthCode, mdMain::SelFID);
  tmrStart.Enabled = false;
}

void frmTB_OffBudgetMoney::lblOfMnth_Click(int index) {
  // The year grid has to be emptied here, since FillRegisterGrid leaves it untouched when the year
  // has no rows up to the month.
  mfgVornTrans.Clear();
  mfgVornTransMonth.Clear();
  mfgVornTransYear.Clear();
  ShowMonth(index);
  FillRegisterGrid(ChosenMonthCode, mdMain::SelFID);
}

// Reads the month once, keeps its lines for paging, writes the totals and opens the last page,
// where the latest lines stand.
void frmTB_OffBudgetMoney::FillRegisterGrid(const std::string& monthCode, const std::string& itemCode) {
  const registers::OffBudgetMonth m = registers::ReadOffBudgetMonth(mdMain::CurVornYear, monthCode, itemCode);
  RegisterRows = m.lines;
  RegisterLineCount = static_cast<int>(RegisterRows.size());
  // A blank row added after the count was taken: it is neither counted nor shown.
  RegisterRows.emplace_back(10);
  // The brought-forward line alone is no reason to print. In February one line gives 1 > 1, so the
  // button stays hidden; in October, which has no such line, one line gives 1 > 0 and it shows.
  const bool monthHasRows = RegisterLineCount > (monthCode == "10" || monthCode.empty() ? 0 : 1);
  imgBtnPrint.Visible = monthHasRows;
  RegisterPageCount = core::RegisterPageCountOf(RegisterLineCount);
  cboPageNo.Clear();
  for (int p = 1; p <= RegisterPageCount; ++p) cboPageNo.AddItem(std::to_string(p));
  cboPageNo.Text = std::to_string(RegisterPageCount);
  mfgVornTrans.Clear();
  mfgVornTrans.Rows = kPageRows;
  mfgVornTransMonth.Clear();
  mfgVornTransMonth.Rows = 1;
  mfgVornTransMonth.TextMatrix(0, 3) = registers::OffBudgetAmount(m.monthReceipts);
  mfgVornTransMonth.TextMatrix(0, 4) = registers::OffBudgetAmount(m.monthPayments);
  if (m.yearHasRows) {
    mfgVornTransYear.Clear();
    mfgVornTransYear.Rows = 1;
    // The order must follow grid columns 3 to 8: receipts, payments, then the four balances.
    const Money values[6] = {m.yearReceipts, m.yearPayments, m.year.cash, m.year.bank, m.year.loans, m.year.office};
    for (int c = 0; c < 6; ++c) mfgVornTransYear.TextMatrix(0, 3 + c) = registers::OffBudgetAmount(values[c]);
  }
  // Outside October the first line is the one brought forward; its four balances are copied to the
  // hidden grid.
  if (!RegisterRows.empty() && RegisterLineCount > 0 && monthCode != "10") {
    mfgVornYokMa.Clear();
    mfgVornYokMa.Rows = 1;
    for (int c = 5; c <= 8; ++c) mfgVornYokMa.TextMatrix(0, c) = RegisterRows[0][static_cast<size_t>(c)];
  }
  ShowRegisterPage(RegisterPageCount);
}

// A page below 1 leaves the grid empty and the page on record unchanged.
void frmTB_OffBudgetMoney::ShowRegisterPage(int page) {
  mfgVornTrans.Clear();
  if (page < 1) return;
  int k = 0;
  for (int i = (page - 1) * kPageRows + 1; i <= page * kPageRows; ++i) {
    if (i > RegisterLineCount) continue;
    mfgVornTrans.Rows = k + 1;
    const auto& line = RegisterRows[static_cast<size_t>(i - 1)];
    for (int c = 0; c < 10; ++c)
      if (!line[static_cast<size_t>(c)].empty()) mfgVornTrans.TextMatrix(k, c) = line[static_cast<size_t>(c)];
    ++k;
  }
  cboPageNo.Text = std::to_string(page);
  pageShown_ = page;
  // A short page is filled up with blank rows to the full page height.
  if (mfgVornTrans.Rows < kPageRows) mfgVornTrans.Rows = kPageRows;
}

void frmTB_OffBudgetMoney::PageComboClick() { ShowRegisterPage(PageOfText(cboPageNo.Text)); }

// --- Print --------------------------------------------------------------------------

namespace {

constexpr double kGap = 0.06;  // between a text and the rule beside it

// Each heading centred in its column, at the Part's heights.
struct Heading {
  double left, right, y;
  const char* text;
};
const Heading kHeadings[] = {
    {0.7, 2.4, 3.6, "ว/ด/ป"},       {2.4, 4.9, 3.6, "ที่เอกสาร"},      {4.9, 13.6, 3.6, "รายการ"},
    {13.6, 15.6, 3.6, "รับ"},        {15.6, 17.5, 3.6, "จ่าย"},        {17.5, 19.6, 4.1, "เงินสด/เช็ค"},
    {19.6, 21.6, 3.85, "เงินฝาก"},   {19.6, 21.6, 4.2, "ธนาคาร"},     {21.6, 23.6, 4.1, "สัญญายืมเงิน"},
    {23.6, 25.6, 3.8, "เงินฝากส่วน"}, {23.6, 25.6, 4.2, "ราชการผู้เบิก"}, {25.6, 28.8, 3.5, "หมายเหตุ"},
    {4.9, 13.6, 18.2, "รวมเดือนนี้"},  {4.9, 13.6, 19.1, "รวมตั้งแต่ต้นปี"}};
// The amount columns: receipt, payment, the four balances.
const double kLeftRules[6] = {13.6, 15.6, 17.5, 19.6, 21.6, 23.6};
// Amounts end short of the next rule: 0.3 before it for receipts and payments (15.3 against 15.6),
// 0.1 for the balances (19.5 against 19.6).
const double kRightEdges[6] = {15.3, 17.2, 19.5, 21.5, 23.5, 25.5};
// From 4.8 down to the totals rule at 18.0 there is room for 13.2 / 0.6 = 22 rows.
constexpr double kRow = 0.6;

}  // namespace

// Every position is in centimetres, so the caller sets ScaleMode first. The fonts change on the
// way, and the caller sets its own again afterwards.
void frmTB_OffBudgetMoney::PrintRegisterHeader() {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "MS Sans Serif";
  P.FontName = "CordiaUPC";
  P.DrawWidth = 3;
  P.Box(0.7, 3, 28.8, 19.8);
  P.Box(0.7, 3, 28.8, 4.8);
  for (double x : {2.4, 4.9, 13.6, 15.6, 17.5, 25.6}) P.Line(x, 3, x, 19.8);
  // These rules start at 3.9, not 3, to leave the balances' shared heading undivided above them.
  for (double x : {19.6, 21.6, 23.6}) P.Line(x, 3.9, x, 19.8);
  P.Line(17.5, 3.9, 25.6, 3.9);
  P.Line(4.9, 18.0, 25.6, 18.0);
  P.Line(4.9, 18.9, 25.6, 18.9);
  core::PrintCenteredText(0.5, 2, 28.8, "ทะเบียนคุมเงินนอกงบประมาณ", "CordiaUPC", 16, true);
  core::PrintCenteredText(1.3, 2, 28.8, lblVornItemName.Caption.get(), "CordiaUPC", 16, true);
  P.FontSize = 14;
  P.FontBold = true;
  PrintAt(25.6, 2.2, "เดือน  " + MonthNameOfCode(ChosenMonthCode));
  core::PrintCenteredText(3.2, 17.5, 25.6, "คงเหลือ", "CordiaUPC", 14, false);
  P.FontBold = false;
  for (const Heading& h : kHeadings)
    core::PrintTextCell(h.left + kGap, h.right - kGap, h.y, h.text, print::Align::Centre);
}

// Prints only the page on show, with the totals of the whole month and year beneath it. The button
// stays hidden after a successful print; a failure brings it back.
void frmTB_OffBudgetMoney::PrintRegisterPage() {
  imgBtnPrint.Visible = false;
  tmr0.Enabled = true;
  print::Printer& P = print::DefaultPrinter();
  if (print::PrinterCount() == 0) {
    tmr0.Enabled = false;
    forms::MsgBox(core::kPrintFailedMessage, forms::vbOKOnly + forms::vbExclamation, core::kPrintFailedTitle);
    imgBtnPrint.Visible = true;
    return;
  }
  // The frame reaches 28.8 cm across, which needs the sheet on its side.
  if (P.Orientation == print::vbPRORPortrait) P.Orientation = print::vbPRORLandscape;
  P.ScaleMode = print::vbCentimeters;
  P.DocName = core::MonthDocName("ทะเบียนคุมเงินนอกงบประมาณ " + lblVornItemName.Caption.get(), mdMain::CurVornYear,
                                 ChosenMonthCode);
  PrintRegisterHeader();
  P.FontName = "MS Sans Serif";
  P.FontName = "CordiaUPC";
  P.FontBold = false;
  P.FontSize = 14;
  const int rows = mfgVornTrans.Rows;
  for (int r = 0; r < rows; ++r) {
    const double y = 4.8 + kRow * r;
    core::PrintTextCell(0.8, 2.4 - kGap, y, mfgVornTrans.TextMatrix(r, 0), print::Align::Left, kRow);
    core::PrintTextCell(2.4 + kGap, 4.9 - kGap, y, mfgVornTrans.TextMatrix(r, 1), print::Align::Centre, kRow);
    core::PrintTextCell(5.0, 13.6 - kGap, y, mfgVornTrans.TextMatrix(r, 2), print::Align::Left, kRow);
    for (int k = 0; k < 6; ++k)
      core::PrintAmountCell(kLeftRules[k] + kGap, kRightEdges[k], y, mfgVornTrans.TextMatrix(r, 3 + k));
    core::PrintTextCell(25.7, 28.8 - kGap, y, mfgVornTrans.TextMatrix(r, 9), print::Align::Left, kRow);
  }
  // A totals grid without rows is skipped, as there is no row 0 to read.
  for (auto [grid, y] : {std::pair{&mfgVornTransMonth, 18.2}, std::pair{&mfgVornTransYear, 19.1}})
    for (int k = 0; k < 6 && grid->Rows > 0; ++k)
      core::PrintAmountCell(kLeftRules[k] + kGap, kRightEdges[k], y, grid->TextMatrix(0, 3 + k));
  // The closing timer is left running only when the job ended well, so after a failure the user
  // can try again.
  if (!core::EndPrintJob()) {
    tmr0.Enabled = false;
    imgBtnPrint.Visible = true;
  }
}
