/*
 * Lays out the cash count of one day as a form with fund rows, totals and signature places.
 * Form_Load puts up the names and empty grids, and an 800 ms timer then takes the day from
 * mdMain::SelectedD8601, appends two groups of rows and adds them up. The row list shown_ ties the
 * steps together: its length is the next free grid row and its contents are what the totals sum.
 * It therefore has to be empty before the first group, and the totals have to come after the last.
 */
#include "registers/frmTB_CashCheck.h"

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/register_frame.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmTB_CashCheck)

namespace {

constexpr int kGridLeft = 480;
constexpr int kGridTop = 2280;
constexpr int kRowHeight = 270;
constexpr forms::Color kHeadingColour = 0x0000C0;
constexpr forms::Color kButtonText = 0x80000012;
constexpr forms::Color kTooltipBack = 0x80000018;

forms::Picture CheckForm() {
  forms::Picture p = ScreenPicture("frmTB_CashCheck.bg", "background", "รายงานเงินคงเหลือประจำวัน");
  p.captions = {
      {4600, 1400, "ประจำวันที่", 11},
      {kGridLeft + 2600, kGridTop - 330, "ประเภท", 9},
      {kGridLeft + 6260, kGridTop - 330, "เงินสด", 9},
      {kGridLeft + 7560, kGridTop - 330, "เงินฝากธนาคาร", 8},
      {kGridLeft + 8860, kGridTop - 450, "เงินฝากส่วนราชการ", 7},
      {kGridLeft + 9060, kGridTop - 250, "ผู้เบิก", 7},
      {kGridLeft + 10300, kGridTop - 330, "รวม", 9},
      {kGridLeft + 11300, kGridTop - 330, "หมายเหตุ", 9},
      {kGridLeft + 5400, 8160, "ลงชื่อ.....................................ผู้จัดทำรายงาน", 10},
      {kGridLeft + 5700, 8460, "(                                        )", 10},
      {kGridLeft + 6200, 8760, "เจ้าหน้าที่การเงิน", 10},
      {kGridLeft, 9120, "คณะกรรมการเก็บรักษาเงินได้ตรวจนับเงินสดประจำวันถูกต้องตามรายการข้างต้น และนำเงินเก็บรักษาไว้ในตู้นิรภัยแล้ว", 9}};
  // Three signature places 4200 apart. The constructor puts the name labels at the same x + 200
  // and height 10080, so each name falls between its brackets; move both together.
  for (int i = 0; i < 3; ++i) {
    const int x = kGridLeft + i * 4200;
    p.captions.push_back({x, 9780, "ลงชื่อ...................................กรรมการ", 9});
    p.captions.push_back({x + 200, 10080, "(                                    )", 9});
  }
  return p;
}

void Centered(forms::Label& l, int left, int top, int width) {
  l.Move(left, top, width, 300);
  l.Alignment = forms::vbCenter;
  l.BackStyle = 0;
}

}  // namespace

frmTB_CashCheck::frmTB_CashCheck() : forms::Form("frmTB_CashCheck") {
  Caption = "";
  MakeToolWindow(*this);
  Picture = CheckForm();
  Centered(lblSchoolName, 2000, 900, 9500);
  lblSchoolName.FontSize = 12;
  lblSchoolName.FontBold = true;
  lblDateReport.Move(5900, 1400, 3500, 330);
  lblDateReport.BackStyle = 0;
  lblDateReport.FontSize = 11;
  mfgVornTrans.Move(kGridLeft, kGridTop, 12090 + 90, registers::kCashCheckListRows * kRowHeight + 60);
  // Its columns 1 to 4 stand under the list's.
  mfgVornTransTotal.Move(kGridLeft + 6200, kGridTop + registers::kCashCheckListRows * kRowHeight + 90, 4 * 1325 + 60,
                         330);
  // Same place as the bracket line drawn by CheckForm, so the officer's name lands inside it.
  Centered(lblVornOfficial, kGridLeft + 5700, 8460, 3600);
  lblVornOfficial.ForeColor = 0xFF0000;
  for (int i = 0; i < 3; ++i) {
    Centered(lblCommt[i], kGridLeft + i * 4200 + 200, 10080, 3200);
    lblCommt[i].ForeColor = 0xFF0000;
  }
  tmrStart.Interval = 800;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
}

void frmTB_CashCheck::Form_Load() {
  Move(120, 30, 13500, 11460);
  const std::string school = mdMain::CurSchoolName;
  // The prefix is added only when missing. Eight is the length of the word in characters, not
  // bytes, so a name that already starts with it is not given it twice.
  lblSchoolName.Caption = forms::CharLeft(school, 8) == "โรงเรียน" ? school : "โรงเรียน" + school;
  lblSchoolName.Visible = true;
  // Dots hold the place until the timer writes the date.
  lblDateReport.Caption = ".................";
  lblVornOfficial.Caption = mdMain::CurVornOfficer;
  lblCommt[0].Caption = mdMain::CurCommt1;
  lblCommt[1].Caption = mdMain::CurCommt2;
  lblCommt[2].Caption = mdMain::CurCommt3;
  shown_.clear();
  registers::SetupCashCheckGrid(mfgVornTrans, mfgVornTransTotal);
  tmrStart.Enabled = true;
}

void frmTB_CashCheck::tmrStart_Timer() {
  // The day is a number of the form yyyymmdd: 20240305 gives day 5, month 3 padded to "03" for the
  // name lookup, and year 2024 + 543 = 2567 of the Buddhist era.
  const int64_t d = mdMain::SelectedD8601;
  const int day = static_cast<int>(d % 100);
  const std::string month = std::to_string(d / 100 % 100);
  lblDateReport.Caption = " " + std::to_string(day) + " " + MonthNameOf("Stng", (month.size() < 2 ? "0" : "") + month) +
                          " " + std::to_string(d / 10000 + 543);
  // The order of the calls is the order of the blocks in the grid.
  FillCashCheckGroup(d, "03");
  FillCashCheckGroup(d, "02");
  ShowCashCheckTotals();
  tmrStart.Enabled = false;
}

void frmTB_CashCheck::FillCashCheckGroup(int64_t day, const std::string& mainGroup) {
  const std::vector<registers::CashCheckRow> block = registers::CashCheckBlock(day, mainGroup);
  forms::FlexGrid& g = mfgVornTrans;
  for (const registers::CashCheckRow& r : block) {
    // Rows continue after those already shown: if the first group took 10, the second starts at
    // row 10.
    const int row = static_cast<int>(shown_.size());
    // A long list grows below the form's 18 lines instead of running past the grid.
    if (row >= g.Rows) g.Rows = row + 1;
    g.TextMatrix(row, 0) = r.name;
    // The Cell properties act on the current cell, so Row and Col are set first.
    g.Row = row;
    g.Col = 0;
    g.CellFontSize = 10;
    g.CellFontBold = r.heading;
    g.CellForeColor = r.heading ? kHeadingColour : kButtonText;
    if (!r.heading) {
      g.TextMatrix(row, 1) = registers::CashCheckAmountText(r.cash);
      g.TextMatrix(row, 2) = registers::CashCheckAmountText(r.bank);
      g.TextMatrix(row, 3) = registers::CashCheckAmountText(r.deposit);
      g.TextMatrix(row, 4) = registers::CashCheckAmountText(r.Total());
    }
    // Headings are kept too, because they take up a grid row and the length of shown_ has to match
    // the rows used.
    shown_.push_back(r);
  }
}

void frmTB_CashCheck::ShowCashCheckTotals() {
  // Every amount shown counts, negative ones included, so the totals add up.
  Money cash, bank, deposit;
  for (const registers::CashCheckRow& r : shown_) {
    cash = cash + r.cash;
    bank = bank + r.bank;
    deposit = deposit + r.deposit;
  }
  // The fourth figure adds the three column totals, as the last column of the list adds across a
  // fund's row.
  const Money totals[4] = {cash, bank, deposit, cash + bank + deposit};
  forms::FlexGrid& t = mfgVornTransTotal;
  t.Clear();
  t.Rows = 1;
  t.Row = 0;
  t.Col = 1;
  t.CellBackColor = kTooltipBack;
  // Column 0 holds no amount, so grid column c takes entry c - 1. A zero total shows as a dash.
  for (int c = 1; c <= 4; ++c) {
    const Money v = totals[c - 1];
    t.TextMatrix(0, c) =
        v.IsZero() ? std::string("             -") : FormatMoneyText(FormatNumberPattern(v, "#,###,###.00"));
  }
}

void frmTB_CashCheck::Form_Unload(int&) { core::RegisterUnload(); }
