/*
 * Shows and prints how the general subsidy was used up to a day picked in a calendar. The
 * calendar's Compute callback passes the day to SubsidyReportDayClick, which computes the lines,
 * puts them in the grid and in lines_, and then totals them. Printing takes its text from the two
 * grids and the date label, so a day must be loaded first; loading a line is what brings up the
 * print button.
 */
#include "reports/frmReportEndTerm.h"

#include <algorithm>
#include <vector>

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/print_text.h"
#include "core/register_frame.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"
#include "platform/print/printer.h"
#include "registers/cash_check.h"
#include "reports/report_frame.h"

MT_SCREEN_INSTANCE(frmReportEndTerm)

namespace {

constexpr int kWidth = 13500, kHeight = 11460, kTop = 30;
// The least number of rows the grid shows. At a height of 270 they take 18 * 270 = 4860 of the
// grid's 5140.
constexpr int kReportRows = 18;
// Positions in the fiscal year, which starts in October: October is 0 and April, six months later,
// is 6. They index kFiscalMonthCodes and the month labels alike.
constexpr int kOctober = 0, kApril = 6;
constexpr int kCalendarTop = 480;
constexpr const char* kDots = ".................";

// Both backgrounds share the captions; only the first, shown before a day is picked, adds the
// instructions.
forms::Picture ReportPage(int n) {
  // The page carries its title among its captions, clear of the semester choice.
  forms::Picture p = ScreenPicture("frmReportEndTerm.background." + std::to_string(n), "background", "");
  if (n == 1) p.lines = {"เลือกภาคเรียน (ตุลาคม หรือ เมษายน)", "แล้วคลิกวันที่ของรายงานในปฏิทิน"};
  p.captions = {{300, 60, "ภาคเรียนที่ 1", 11},
                {5800, 60, "ภาคเรียนที่ 2", 11},
                {4500, 1150, "รายงานการใช้เงินอุดหนุนทั่วไป", 13},
                {5500, 1600, "ณ วันที่", 11},
                {2600, 2450, "ประเภท", 10},
                {6850, 2450, "ยกมา", 10},
                {8250, 2450, "รับ", 10},
                {9550, 2450, "จ่าย", 10},
                {10750, 2450, "คงเหลือ", 10},
                {12050, 2450, "หมายเหตุ", 10},
                {5700, 7920, "รวม", 10},
                {7800, 8650, "ลงชื่อ..................................................", 10},
                {8450, 9000, "(                                          )", 10},
                {9300, 9330, "เจ้าหน้าที่การเงิน", 10}};
  return p;
}

void PrintAt(double x, double y, const std::string& text) {
  print::Printer& P = print::DefaultPrinter();
  P.CurrentX = x;
  P.CurrentY = y;
  P.Print(text);
}

// Brings back the regular 14-point face after a heading. PrintAt and the measuring of item names
// use whatever font is current, so this has to come before them.
void CordiaRegular() {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "MS Sans Serif";
  P.FontName = "CordiaUPC";
  P.FontSize = 14;
  P.FontBold = false;
}

// The right edges of the four amount columns on paper.
constexpr double kAmountEdges[4] = {10.3, 12.3, 14.3, 16.3};
// The item names' column, the table's first line, a line's step and the rule
// above the totals.
constexpr double kNameLeft = 1.7, kNameRight = 8.5 - core::kRuleGap;
// From 5.6 to 17.7 there is room for 12.1 / 0.6, or 20 full lines, above the totals. The first row
// and the totals rule repeat positions drawn in PrintSubsidyUseReportPage and must move with them.
constexpr double kFirstRow = 5.6, kLineStep = 0.6, kTotalsRule = 17.7;

}  // namespace

// Builds the controls and connects the calendar's callbacks, which have to be in place before
// Form_Load sets the calendar up.
frmReportEndTerm::frmReportEndTerm() : forms::Form("frmReportEndTerm") {
  Caption = "รายงานการใช้เงินอุดหนุนทั่วไป";
  MakeToolWindow(*this);
  Width = kWidth;
  Height = kHeight;
  // The order counts: SetBackground picks by position, 1 for the instructions and 2 for the filled
  // report.
  imgListBG.Add(ReportPage(1));
  imgListBG.Add(ReportPage(2));
  Picture = imgListBG.ListImages(1).Picture;

  lblSchoolName.Move(2220, 720, 8655, 375);
  lblSchoolName.Alignment = forms::vbCenter;
  lblSchoolName.FontName = "Tahoma";
  lblSchoolName.FontSize = 11.25;
  lblSchoolName.BackStyle = 0;
  lblDateReport.Move(6400, 1560, 3000, 375);
  lblDateReport.FontName = "Tahoma";
  lblDateReport.FontSize = 11.25;
  lblDateReport.BackStyle = 0;
  lblVornOfficial.Move(8720, 9000, 2895, 255);
  lblVornOfficial.Alignment = forms::vbCenter;
  lblVornOfficial.ForeColor = 0xFF0000;
  lblVornOfficial.BackStyle = 0;
  mfgVornTrans.Move(225, 2750, 13080, 5140);
  mfgVornTransTotal.Move(6420, 7880, 5310, 360);  // its one line whole, without a scroll bar
  for (forms::FlexGrid* g : {&mfgVornTrans, &mfgVornTransTotal}) {
    g->FontName = "Tahoma";
    g->FontSize = 8.25;  // eighteen lines stand in the grid without a scroll bar
  }
  MakePictureButton(imgBtnPrint, "frmReportEndTerm.print", "พิมพ์", 11640, 1560, 1635, 345);
  // Stays hidden until LoadSubsidyItemRow puts in a line, so an empty form cannot be printed at
  // the start.
  imgBtnPrint.Visible = false;

  // Only October and April can be chosen.
  for (int i = 0; i < 12; ++i) {
    lblOfMnth[i].BackStyle = 0;
    lblOfMnth[i].Visible = false;
    lblCheckBox[i].Visible = false;
    lblCheckBox[i].BorderStyle = 1;
  }
  lblOfMnth[kOctober].Move(1680, 0, 1020, 420);
  lblOfMnth[kApril].Move(7200, 0, 1140, 420);
  lblCheckBox[kOctober].Move(1680, 135, 270, 255);
  lblCheckBox[kApril].Move(7200, 120, 270, 255);
  for (int i : {kOctober, kApril}) {
    lblOfMnth[i].Visible = true;
    lblCheckBox[i].Visible = true;
    lblOfMnth[i].MousePointer = 99;
    lblOfMnth[i].ButtonFace = MonthNameOfCode(core::kFiscalMonthCodes[i]);
  }
  imgCheckMark.Picture = ScreenPicture("frmReportEndTerm.check", "marker", "✓");
  imgCheckMark.Move(0, 0, 225, 210);
  imgCheckMark.Visible = false;
  picMyCalendar.Move(960, kCalendarTop, 2475, 2145);
  picMyCalendar.BackColor = 0xFFFFFF;
  picMyCalendar.Visible = false;

  // No month panel, cancel or year shift: the calendar alone drops under the month.
  cal.MonthPanel().Visible = false;
  cal.HideMonthPanel = false;
  cal.YearShift = false;
  // Puts the calendar under the semester chosen: at 6170 for April, whose label stands on the
  // right, and at 960 otherwise.
  cal.MonthShown = [this](int i) { picMyCalendar.Left = i == kApril ? 6170 : 960; };
  cal.Compute = [this](int64_t d) { SubsidyReportDayClick(d); };
  imgBtnPrint.onClick = [this] { PrintSubsidyUseReport(); };
}

void frmReportEndTerm::SetBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

// Clears the day and its lines and puts back the instruction page, so that a form loaded again
// does not carry on with an earlier day.
void frmReportEndTerm::Form_Load() {
  ReportDayD8601 = 0;
  lines_.clear();
  SetBackground(1);
  Move(std::max(0, (forms::Screen().Width - kWidth) / 2), kTop, kWidth, kHeight);
  const std::string school = mdMain::CurSchoolName;
  // Adds the word for school only when the name does not already begin with it; the word is 8
  // characters long, hence the length compared.
  lblSchoolName.Caption = forms::CharLeft(school, 8) == "โรงเรียน" ? school : "โรงเรียน" + school;
  lblSchoolName.Visible = true;
  lblDateReport.Caption = kDots;
  lblVornOfficial.Caption = mdMain::CurVornOfficer;
  registers::SetupCashCheckGrid(mfgVornTrans, mfgVornTransTotal);
  for (int r = 0; r < kReportRows; ++r) mfgVornTrans.RowHeight(r) = 270;
  picMyCalendar.Top = kCalendarTop;
  const std::string& tag = mdMain::CallerTag;
  // The starting month depends on the caller: the working month for RubJai, the current month for
  // frmMenuMain, and no month for others.
  cal.SetUp(tag == "RubJai" ? mdMain::WorkingMonth : tag == "frmMenuMain" ? core::CurrentMonthCode() : "");
}

void frmReportEndTerm::Form_Unload(int&) { core::RegisterUnload(); }

void frmReportEndTerm::SubsidyReportDayClick(int64_t reportDate) {
  ReportDayD8601 = reportDate;
  mfgVornTrans.Clear();
  // Goes back to 18 rows, as an earlier day with more lines may have made the grid longer. The
  // heights are then set again for these rows.
  mfgVornTrans.Rows = kReportRows;
  for (int r = 0; r < kReportRows; ++r) mfgVornTrans.RowHeight(r) = 270;
  mfgVornTransTotal.Clear();
  mfgVornTransTotal.Rows = 1;
  // Must come before the loading, since LoadSubsidyItemRow takes the number of lines held as its
  // next row.
  lines_.clear();
  for (const reports::SubsidyLine& line : reports::ComputeSubsidyLines(ReportDayD8601)) LoadSubsidyItemRow(line);
  // Runs after the last line is loaded, because it sums what lines_ holds at that moment.
  FillSubsidyTotals();
  SetBackground(2);
}

// Writes one line to the grid and keeps its amounts for the totals. The row is the count of lines
// before this one, so the push_back has to stay after the cells are written.
void frmReportEndTerm::LoadSubsidyItemRow(const reports::SubsidyLine& line) {
  const int n = static_cast<int>(lines_.size());
  imgBtnPrint.Visible = true;
  // The 19th line has n = 18, which is past the last of 18 rows, so the grid grows to 19.
  if (n >= mfgVornTrans.Rows) mfgVornTrans.Rows = n + 1;
  mfgVornTrans.TextMatrix(n, 0) = line.text;
  // In the order of grid columns 1 to 4, which is why the loop reads one index lower.
  const Money amounts[4] = {line.broughtForward, line.received, line.paid, line.Balance()};
  for (int c = 1; c <= 4; ++c) mfgVornTrans.TextMatrix(n, c) = reports::SubsidyAmountText(amounts[c - 1]);
  lines_.push_back(line);
}

void frmReportEndTerm::FillSubsidyTotals() {
  // Summed from the amounts, so that an overspent item lowers the balance total.
  const std::array<Money, 4> totals = reports::SubsidyTotals(lines_);
  mfgVornTransTotal.Clear();
  mfgVornTransTotal.Rows = 1;
  for (int c = 1; c <= 4; ++c) mfgVornTransTotal.TextMatrix(0, c) = reports::SubsidyAmountText(totals[c - 1]);
}

// --- Print ------------------------------------------------------------------------

void frmReportEndTerm::PrintSubsidyUseReport() {
  // Hidden while the job runs and left hidden after a successful print; the last line of the
  // method shows it again on failure.
  imgBtnPrint.Visible = false;
  print::Printer& P = print::DefaultPrinter();
  bool printed = print::PrinterCount() > 0;
  if (printed) {
    if (P.Orientation == print::vbPRORLandscape) P.Orientation = print::vbPRORPortrait;
    P.ScaleMode = print::vbCentimeters;
    P.DocName = reports::ReportDocName("รายงานการใช้เงินอุดหนุนทั่วไป", ReportDayD8601);
    PrintSubsidyUseReportPage();
    // The names are measured in the current font, so the face they will be printed in must be set
    // before LinesInColumn is called.
    CordiaRegular();
    // A name too long for its column takes two lines and its row is as tall; when
    // the rows would then run past the rule above the totals, every line steps a
    // little less.
    std::vector<size_t> lines(static_cast<size_t>(mfgVornTrans.Rows), 1);
    size_t allLines = 0;
    for (int r = 0; r < mfgVornTrans.Rows; ++r) {
      const std::string item = mfgVornTrans.TextMatrix(r, 0);
      // A blank row still counts as one line, matching the space it takes when y moves on below.
      if (!Trim(item).empty()) lines[r] = P.LinesInColumn(kNameLeft, kNameRight, item);
      allLines += lines[r];
    }
    // Eighteen single lines would allow 12.1 / 18 = 0.67, so the step stays 0.6; with 22 lines it
    // falls to 12.1 / 22 = 0.55. The lower bound of 1 prevents a division by zero.
    const double step = std::min(kLineStep, (kTotalsRule - kFirstRow) / static_cast<double>(std::max<size_t>(1, allLines)));
    double y = kFirstRow;
    for (int r = 0; r < mfgVornTrans.Rows; ++r) {
      const double height = step * static_cast<double>(lines[r]);
      const std::string item = mfgVornTrans.TextMatrix(r, 0);
      if (!Trim(item).empty()) {
        core::PrintTextCell(kNameLeft, kNameRight, y, item, print::Align::Left, lines[r] > 1 ? height : 0);
        // Amounts stand at the row's top, level with the first line of a name that takes two.
        for (int c = 1; c <= 4; ++c) core::PrintRightAligned(kAmountEdges[c - 1], y, mfgVornTrans.TextMatrix(r, c));
      }
      // Moves on for blank rows as well, so the rows end where the step was worked out for them to
      // end.
      y += height;
    }
    for (int c = 1; c <= 4; ++c) {
      const std::string total = mfgVornTransTotal.TextMatrix(0, c);
      core::PrintRightAligned(kAmountEdges[c - 1], 18.0, Trim(total), total);
    }
    // A job that fails on closing counts as not printed, just like a missing printer, and so
    // brings the button back.
    printed = core::EndPrintJob();
  } else {
    forms::MsgBox(core::kPrintFailedMessage, forms::vbOKOnly + forms::vbExclamation, core::kPrintFailedTitle);
  }
  // A page that was not made can be printed again at once.
  if (!printed) imgBtnPrint.Visible = true;
}

// Draws everything but the rows and totals. Positions are in centimetres, so the caller must set
// the scale mode first.
void frmReportEndTerm::PrintSubsidyUseReportPage() {
  print::Printer& P = print::DefaultPrinter();
  P.DrawWidth = 3;
  P.Box(1.5, 4.0, 19.8, 19.0);
  P.Box(1.5, 4.0, 19.8, 5.6);
  // The last four rules each stand 0.2 to the right of an edge in kAmountEdges, which keeps the
  // figures off the lines.
  for (double x : {8.5, 10.5, 12.5, 14.5, 16.5}) P.Line(x, 4.0, x, 19.0);
  P.Line(1.5, 17.7, 19.8, 17.7);

  core::PrintCenteredText(0.5, 1.5, 19.8, reports::SchoolLine(mdMain::CurSchoolName), "CordiaUPC", 14, true);
  core::PrintCenteredText(1.3, 1.5, 19.8, "รายงานการใช้เงินอุดหนุนทั่วไป", "CordiaUPC", 14, true);
  core::PrintCenteredText(2.0, 1.5, 19.8, "ณ  วันที่  " + std::string(lblDateReport.Caption), "CordiaUPC", 14, true);
  core::PrintCenteredText(2.8, 1.5, 19.8, mdMain::CurEdZoneText, "CordiaUPC", 14, true);
  // The titles above were bold, and PrintAt would otherwise carry that weight into the column
  // heads.
  CordiaRegular();
  const struct {
    double x;
    const char* text;
  } heads[] = {{4.4, "ประเภท"}, {9.2, "ยกมา"}, {11.4, "รับ"}, {13.2, "จ่าย"}, {15.0, "คงเหลือ"}, {17.4, "หมายเหตุ"}};
  for (const auto& h : heads) PrintAt(h.x, 4.5, h.text);
  PrintAt(7.0, 18.0, "รวม");
  const std::string sign = "ลงชื่อ........................................................";
  core::PrintCenteredText(20.5, 9.5, 19.0, sign, "CordiaUPC", 14, false);
  core::PrintCenteredText(21.1, 10.8, 18.0, "(" + std::string(mdMain::CurVornOfficer) + ".)", "CordiaUPC", 14, false);
  core::PrintCenteredText(21.7, 10.8, 18.0, "เจ้าหน้าที่การเงิน", "CordiaUPC", 14, false);
  core::PrintCenteredText(22.9, 9.5, 19.0, sign, "CordiaUPC", 14, false);
  core::PrintCenteredText(23.5, 10.8, 18.0, "(" + std::string(mdMain::CurAdmNm) + ")", "CordiaUPC", 14, false);
  core::PrintCenteredText(24.1, 10.8, 18.0, "ผู้อำนวยการโรงเรียน", "CordiaUPC", 14, false);
  CordiaRegular();
}
