/*
 * Draws the 2544 cash balance report on screen, daily or year-end, from the one DailyReport2544
 * value kept in Report. The constructor lays out the controls and ties them to their handlers, and
 * Form_Load empties the form. A day picked in the calendar reaches DailyReportDayClick, which has
 * ComputeReportLines compute the sums and fill the grids, the safekeeping panel and the totals
 * row. FillTotalsRow reads Report, so it has to run after the computation. The buttons over the
 * report appear once a day is computed and vanish while another is chosen.
 */
#include "reports/frmRP_Daily.h"

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "platform/forms/runtime.h"
#include "reports/report_frame.h"

MT_SCREEN_INSTANCE(frmRP_Daily)

namespace {

constexpr int kWidth = 12400, kHeight = 11460, kTop = 30;
// Inside the window's frame and title bar: what a page over the report may fill.
constexpr int kClientWidth = kWidth - 2 * 60, kClientHeight = kHeight - 2 * 60 - 23 * 15;
// Least height of the report grid. EmptyTo sets it before each fill and PutRow adds rows beyond
// it, so a short day leaves empty rows at the bottom.
constexpr int kReportRows = 18;
constexpr forms::Color kHeadingColour = 0x0000C0;
constexpr forms::Color kButtonText = 0x80000012;
constexpr forms::Color kTotalBack = 0x0080FFFF;
constexpr const char* kDots = ".................";
constexpr const char* kWordsDots = "(..................................................)";

// Column widths, which also fix the column count. Column 6 has no width: it can hold data about a
// row, such as the heading mark, without showing it.
const std::vector<int> kReportWidths = {5580, 1325, 1325, 1325, 1325, 1280, 0};
const std::vector<int> kWorkingWidths = {5750, 1325, 1325, 1325, 1325, 1280, 0};
const std::vector<int> kKeepWidths = {7070, 1320, 2640, 0, 0, 1280, 0};
// The first column has no width and keeps the totals in columns 1 to 4, as in the report grid.
// They line up below it because that grid starts at 75 and its text column is 5580 wide, which
// gives 5655, and this one is placed at 5660.
const std::vector<int> kTotalWidths = {0, 1325, 1325, 1325, 1325, 0};

forms::Picture ReportForm(const std::string& screen, const std::string& title, int n) {
  forms::Picture p = ScreenPicture(screen + ".background." + std::to_string(n), "background", title);
  if (n == 3) p.lines = {"ตรวจสอบรายงานแล้วคลิก \"พิมพ์\""};
  p.captions = {{2200, 2380, "ประเภท", 0},
                {5850, 2380, "เงินสด", 0},
                {7050, 2200, "เงินฝาก", 0},
                {7050, 2430, "ธนาคาร", 0},
                {8350, 2200, "เงินฝากส่วน", 0},
                {8350, 2430, "ราชการผู้เบิก", 0},
                {9900, 2380, "รวม", 0},
                {11000, 2380, "หมายเหตุ", 0},
                {4900, 7870, "รวม", 0},
                {5400, 1200, "วันที่", 0},
                {600, 8350, "ลงชื่อ", 0},
                {4300, 8350, "ผู้จัดทำรายงาน", 0},
                {600, 9000, "คณะกรรมการเก็บรักษาเงินได้ตรวจสอบแล้ว ถูกต้อง", 0},
                {600, 10200, "กรรมการ", 0},
                {4600, 10200, "กรรมการ", 0},
                {8600, 10200, "กรรมการ", 0}};
  return p;
}

void LayGrid(forms::FlexGrid& g, const std::vector<int>& widths) {
  g.Clear();
  g.Cols = static_cast<int>(widths.size());
  for (int c = 0; c < g.Cols; ++c) g.ColWidth(c) = widths[static_cast<size_t>(c)];
  g.FixedRows = 0;
  g.FixedCols = 0;
}

// Setting the row count also shrinks a grid that an earlier, longer day made grow.
void EmptyTo(forms::FlexGrid& g, int rows) {
  g.Clear();
  g.Rows = rows;
}

// The Cell properties act on the grid's current cell, so Row and Col are set first.
void StyleCell(forms::FlexGrid& g, int r, double size, bool bold, forms::Color colour) {
  g.Row = r;
  g.Col = 0;
  g.CellFontSize = size;
  g.CellFontBold = bold;
  g.CellForeColor = colour;
}

// Grows the grid before writing, as row r exists only when Rows is at least r + 1. Column 6 is
// left to the caller.
void PutRow(forms::FlexGrid& g, int r, const std::array<std::string, 6>& cells) {
  if (g.Rows <= r) g.Rows = r + 1;
  for (int c = 0; c < 6; ++c) g.TextMatrix(r, c) = cells[static_cast<size_t>(c)];
}

}  // namespace

frmRP_Daily::frmRP_Daily() : frmRP_Daily("frmRP_Daily", false) {}

frmRP_Daily::frmRP_Daily(const char* name, bool yearEnd) : forms::Form(name), yearEnd_(yearEnd) {
  Caption = "รายงานเงินคงเหลือประจำวัน";
  BorderStyle = forms::vbFixedSingle;
  MinButton = false;
  MaxButton = false;
  Width = kWidth;
  Height = kHeight;
  // Pictures are added in order because SetBackground finds them by a number from 1. ReportTitle
  // depends on yearEnd_, which the initialiser list has already set here.
  for (int n = 1; n <= 4; ++n) imgListBG.Add(ReportForm(name, ReportTitle(), n));
  Picture = imgListBG.ListImages(1).Picture;
  tmrPrinting.Interval = 2000;
  LayOut();

  cal.Compute = [this](int64_t d) { DailyReportDayClick(d); };
  imgBtnSelectDay.onClick = [this] { SelectDayButton(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  imgBtnKeepCash.onClick = [this] { imgBtnKeepCash_Click(); };
  imgBtnCloseKeepCashDoc.onClick = [this] { imgBtnCloseKeepCashDoc_Click(); };
  tmrPrinting.onTimer = [this] { tmrPrinting_Timer(); };
  imgBtnPrint.onClick = [this] { PrintDailyReport2544(); };
  imgBtnPrintKeepVorn.onClick = [this] { PrintSafekeepingRecord(); };
}

void frmRP_Daily::LayOut() {
  lblSchoolName.Move(600, 650, 11200, 400);
  lblSchoolName.Alignment = 2;
  lblSchoolName.FontBold = true;
  lblSchoolName.FontSize = 14;
  // Texts written on the form, not boxes over it.
  for (forms::Label* l :
       {&lblSchoolName, &lblDateReport[0], &lblVornOfficial[0], &lblCommt[0], &lblCommt[1], &lblCommt[2],
        &lblSchoolName02, &lblDateReport[1], &lblTotal[0], &lblTotal[1], &lblTotalText, &lblVornOfficial[1]})
    l->BackStyle = 0;
  lblDateReport[0].Move(6000, 1170, 3200, 375);
  MakePictureButton(imgBtnSelectDay, "frmRP_Daily.selectday", "เลือกวันอื่น", 5600, 1700, 1900, 450);
  MakePictureButton(imgBtnKeepCash, "frmRP_Daily.keepcash", "บันทึกการเก็บรักษาเงิน", 7600, 1700, 2600, 450);
  MakePictureButton(imgBtnPrint, "frmRP_Daily.print", "พิมพ์", 10300, 1700, 1800, 450);
  for (forms::Image* b : {&imgBtnSelectDay, &imgBtnKeepCash, &imgBtnPrint}) b->Visible = false;

  mfgVornTrans.Move(75, 2715, 12150, 5145);
  mfgVornTrans02.Visible = false;
  // A little wider and taller than its cells, so no scroll bar covers the totals.
  mfgVornTransTotal.Move(5660, 7845, 5420, 420);
  for (forms::FlexGrid* g : {&mfgVornTrans, &mfgVornTrans02, &mfgVornTrans03, &mfgVornTransTotal}) {
    g->FontName = "Tahoma";
    g->FontSize = 9.75;
  }
  lblVornOfficial[0].Move(1200, 8350, 3000, 300);
  lblVornOfficial[0].Alignment = 2;
  // Steps of 4000 put the names at 600, 4600 and 8600, above the three captions that ReportForm
  // paints at the same places.
  for (int i = 0; i < 3; ++i) {
    lblCommt[i].Move(600 + i * 4000, 9800, 3400, 300);
    lblCommt[i].Alignment = 2;
  }

  // The month strip, with the calendar on its left.
  reports::LayOutDailyMonthStrip("frmRP_Daily",
                                 {picSelectMonth, lblOfMnth, lblCheckBox, imgCheckMark, picMyCalendar, imgBtnCancel});

  // The record of money received for safekeeping, over the whole report. The
  // year-end report's form has its date further right.
  {
    forms::Picture doc = ScreenPicture(Name() + ".keepcashdoc", "panel", "บันทึกการรับเงินเพื่อเก็บรักษา");
    doc.captions = {yearEnd_ ? forms::PictureCaption{6220, 1640, "วันที่", 11} : forms::PictureCaption{4700, 1605, "วันที่", 0},
                    {4500, 3100, "รายการ", 0},
                    {7900, 3100, "จำนวนเงิน", 0},
                    {9900, 3100, "หมายเหตุ", 0},
                    {6300, 6555, "รวมทั้งสิ้น", 0},
                    {630, 7060, "จำนวนเงิน", 0},
                    {630, 7450, "ข้าพเจ้าจะรับผิดชอบในการเก็บรักษาเงินดังกล่าว", 0},
                    {630, 7750, "และจะส่งคืนให้เจ้าหน้าที่การเงิน เพื่อจ่ายในวันทำการถัดไป", 0},
                    {6400, 8140, "ลงชื่อ ...............................................", 0},
                    {630, 9200, "ข้าพเจ้าได้รับเงินจำนวน", 0},
                    {6000, 9200, "บาท คืนจาก", 0},
                    {630, 9520, "ในวันที่", 0},
                    {3500, 9520, "เพื่อนำไปจ่ายตามระเบียบของทางราชการ", 0},
                    {6400, 10000, "ลงชื่อ ...............................................", 0},
                    {7700, 10620, "เจ้าหน้าที่การเงิน", 0}};
    picKeepCashDoc.Picture = doc;
  }
  picKeepCashDoc.Move(0, 0, kClientWidth, kClientHeight);
  picKeepCashDoc.Visible = false;
  struct Place {
    forms::Control* c;
    int left, top, width, height;
  } places[] = {
      {&lblSchoolName02, 2640, 960, 6855, 375},      {&lblDateReport[1], 5505, 1605, 2040, 375},
      {&mfgVornTrans03, 630, 3410, 11040, 3135},     {&lblTotal[0], 7800, 6555, 1185, 255},
      {&lblTotalText, 2115, 7060, 3345, 255},        {&txtDataEntry[0], 7320, 8500, 2700, 360},
      {&txtDataEntry[1], 5640, 8800, 5895, 360},     {&lblTotal[1], 4560, 9200, 1305, 255},
      {&txtDataEntry[2], 7200, 9180, 4935, 360},     {&txtDataEntry[3], 1680, 9520, 1695, 360},
      {&lblVornOfficial[1], 7320, 10330, 2700, 255},
  };
  // The container is set before the move, so that the positions count from the panel's corner and
  // the controls show and hide with it.
  for (const Place& p : places) {
    p.c->SetContainer(picKeepCashDoc);
    p.c->Move(p.left, p.top, p.width, p.height);
  }
  imgBtnCloseKeepCashDoc.SetContainer(picKeepCashDoc);
  MakePictureButton(imgBtnCloseKeepCashDoc, "frmRP_Daily.closekeep", "ปิด", 8360, 2280, 1635, 345);
  imgBtnPrintKeepVorn.SetContainer(picKeepCashDoc);
  MakePictureButton(imgBtnPrintKeepVorn, "frmRP_Daily.printkeep", "พิมพ์บันทึก", 10040, 2280, 1635, 345);
  imgBtnPrintKeepVorn.Visible = false;
  lblTotal[0].Alignment = 1;
  for (forms::Label* l : {&lblSchoolName02, &lblTotalText, &lblTotal[1], &lblVornOfficial[1]}) l->Alignment = 2;
}

std::string frmRP_Daily::ReportTitle() const {
  return yearEnd_ ? "รายงานเงินคงเหลือ ณ วันสิ้นปีงบประมาณ" : "รายงานเงินคงเหลือประจำวัน";
}

void frmRP_Daily::SetBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

// Clears what an earlier showing of the form left behind. The grids get their columns from
// SetupDailyReportGrid before their row counts are set.
void frmRP_Daily::Form_Load() {
  ReportDayD8601 = 0;
  Report = reports::DailyReport2544{};
  AdvanceTotal = Money();
  KeepCashTotal = Money();
  SetBackground(1);
  // The designed width is the window's: it comes out centred, within the screen.
  const int left = std::max(0, (forms::Screen().Width - kWidth) / 2);
  // Opened from the cash book the form stands at 7965; otherwise it is centred, for instance at
  // (15360 - 12400) / 2 = 1480 on a screen 15360 wide, and at 0 on one narrower than the form.
  Move(mdMain::CallerTag == "CashBook" ? 7965 : left, kTop, kWidth, kHeight);
  picSelectMonth.Move(0, 2040);
  picKeepCashDoc.Move(0, 0);

  const std::string& school = mdMain::CurSchoolName;
  lblSchoolName.Caption = reports::SchoolLine(school);
  lblSchoolName02.Caption = reports::SchoolLine(school);
  txtDataEntry[1].Text = reports::DirectorTitleLine(school);
  txtDataEntry[2].Text = reports::DirectorTitleLine(school);
  txtDataEntry[0].Text = mdMain::CurAdmNm;
  lblDateReport[0].Caption = kDots;
  lblDateReport[1].Caption = kDots;
  lblVornOfficial[0].Caption = mdMain::CurVornOfficer;
  lblVornOfficial[1].Caption = mdMain::CurVornOfficer;
  lblCommt[0].Caption = mdMain::CurCommt1;
  lblCommt[1].Caption = mdMain::CurCommt2;
  lblCommt[2].Caption = mdMain::CurCommt3;
  lblTotalText.Caption = kWordsDots;
  SetupDailyReportGrid();
  mfgVornTrans.Rows = kReportRows;
  mfgVornTransTotal.Rows = 1;
  mfgVornTransTotal.RowHeight(0) = 285;
}

void frmRP_Daily::Form_Unload(int&) { reports::ReportUnload(); }

void frmRP_Daily::SetupDailyReportGrid() {
  LayGrid(mfgVornTrans, kReportWidths);
  LayGrid(mfgVornTrans02, kWorkingWidths);
  LayGrid(mfgVornTrans03, kKeepWidths);
  LayGrid(mfgVornTransTotal, kTotalWidths);
}

void frmRP_Daily::DailyReportDayClick(int64_t reportDate) {
  ReportDayD8601 = reportDate;
  // This date gets the calendar's month and year without a day number. Both come from cal, not
  // from reportDate, so the calendar must already stand at the month of the chosen day.
  txtDataEntry[3].Text = " " + cal.MonthName + " " + std::to_string(cal.BEYear);
  // ComputeReportLines shows this button but does not hide it, so a day without cash for
  // safekeeping relies on this line.
  imgBtnPrintKeepVorn.Visible = false;
  ComputeReportLines(reportDate);
}

// Replaces Report as a whole, then redraws from it, so the grids, totals and texts belong to one
// computation. yearEnd_ picks the rule by which a fund's amounts are shown.
void frmRP_Daily::ComputeReportLines(int64_t reportDate) {
  Report =
      reports::ComputeDailyReport2544(reportDate, yearEnd_ ? reports::FundCells::YearEnd : reports::FundCells::Daily);
  const reports::DailyReport2544& r = Report;
  mfgVornTrans02.Clear();
  mfgVornTrans03.Clear();
  EmptyTo(mfgVornTrans, kReportRows);
  EmptyTo(mfgVornTransTotal, 1);
  AdvanceTotal = r.advances;
  KeepCashTotal = r.keepCash;

  // The working grid holds every heading and fund line as computed.
  for (size_t i = 0; i < r.working.size(); ++i) {
    const int row = static_cast<int>(i);
    PutRow(mfgVornTrans02, row, r.working[i].cells);
    if (r.working[i].heading) {
      mfgVornTrans02.TextMatrix(row, 6) = "H";
      StyleCell(mfgVornTrans02, row, 11, true, kHeadingColour);
    } else {
      StyleCell(mfgVornTrans02, row, 10, false, kButtonText);
    }
  }
  // PutRow only adds rows, so the surplus of a longer earlier day is cut off here. A report
  // without lines leaves the count as it is.
  if (!r.working.empty()) mfgVornTrans02.Rows = static_cast<int>(r.working.size());

  // The report lines, and the loan line after two empty rows; the grid grows when it must.
  const std::vector<reports::ReportLine> rows = r.Rows();
  // With 20 lines and advances outstanding, Rows gives 20 + 2 + 1 = 23 and the grid grows from 18
  // to 23; with 10 lines it gives 13 and five empty rows remain.
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    PutRow(mfgVornTrans, row, rows[i].cells);
    if (rows[i].heading) StyleCell(mfgVornTrans, row, 11, true, kHeadingColour);
  }
  for (size_t i = 0; i < r.keepLines.size(); ++i) {
    const int row = static_cast<int>(i);
    if (mfgVornTrans03.Rows <= row) mfgVornTrans03.Rows = row + 1;
    mfgVornTrans03.TextMatrix(row, 0) = r.keepLines[i].first;
    mfgVornTrans03.TextMatrix(row, 1) = r.keepLines[i].second;
  }

  // A sum of zero or below counts as nothing to hand over, and the record then shows no total.
  if (KeepCashTotal > Money()) {
    const std::string total = reports::AmountText(KeepCashTotal);
    lblTotal[0].Caption = total;
    lblTotal[1].Caption = total;
    lblTotalText.Caption = BahtTextInBrackets(KeepCashTotal);
    imgBtnPrintKeepVorn.Visible = true;
  } else {
    // No cash to hand over: the record shows no earlier day's figures.
    lblTotal[0].Caption = "";
    lblTotal[1].Caption = "";
    lblTotalText.Caption = kWordsDots;
  }

  imgBtnKeepCash.Visible = true;
  imgBtnSelectDay.Visible = true;
  imgBtnPrint.Visible = true;
  SetBackground(3);
  FillTotalsRow();
}

// Column c shows totals[c - 1], so the overall total in totals[3] stands in column 4. Its cell is
// coloured unless the total is zero.
void frmRP_Daily::FillTotalsRow() {
  const std::array<Money, 4>& totals = Report.totals;
  EmptyTo(mfgVornTransTotal, 1);
  for (int c = 1; c <= 4; ++c)
    mfgVornTransTotal.TextMatrix(0, c) = reports::TotalText(totals[static_cast<size_t>(c - 1)]);
  if (!totals[3].IsZero()) {
    mfgVornTransTotal.Row = 0;
    mfgVornTransTotal.Col = 4;
    mfgVornTransTotal.CellBackColor = kTotalBack;
  }
}

// Takes the form back to choosing a day. Report is emptied with the grids so that the screen and
// the stored figures agree. The safekeeping panel keeps its texts, but its button is hidden and
// the next computation rewrites them.
void frmRP_Daily::SelectDayButton() {
  Report = reports::DailyReport2544{};
  EmptyTo(mfgVornTrans, kReportRows);
  EmptyTo(mfgVornTransTotal, 1);
  mfgVornTrans02.Clear();
  lblDateReport[0].Caption = "";
  lblDateReport[1].Caption = "";
  imgBtnSelectDay.Visible = false;
  imgBtnPrint.Visible = false;
  imgBtnKeepCash.Visible = false;
  imgCheckMark.Visible = true;
  picMyCalendar.Visible = true;
  picSelectMonth.Visible = true;
}

// Cancelling the choice of a day closes the whole screen, not just the month strip.
void frmRP_Daily::imgBtnCancel_Click() {
  picSelectMonth.Visible = false;
  Unload();
}

// Runs two seconds after a page was sent, and directly from PrintNotMade when none could be made.
// Switching the timer off makes it fire once per print. The safekeeping panel closes too, so the
// user is back at the report with its buttons.
void frmRP_Daily::tmrPrinting_Timer() {
  tmrPrinting.Enabled = false;
  imgBtnSelectDay.Visible = true;
  imgBtnPrint.Visible = true;
  imgBtnKeepCash.Visible = true;
  picKeepCashDoc.Visible = false;
}
