#include "reports/frmYod_EndYear.h"

#include <algorithm>

#include "core/calendar_picker.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmYod_EndYear)

frmYod_EndYear::frmYod_EndYear() : frmRP_Daily("frmYod_EndYear", true) {
  Caption = "รายงานเงินคงเหลือ ณ วันสิ้นปีงบประมาณ";
  tmr0.Interval = 8000;
  tmr0.onTimer = [this] { tmr0_Timer(); };
  imgBtnPrint.onClick = [this] { PrintYearEndReport(); };
  cal.YearShift = false;
  picSelectMonth.Visible = false;

  // The safekeeping record's date and school name stand further right; the
  // name ends inside the page.
  lblSchoolName02.Move(7080, 1080, 5100, 375);
  lblSchoolName02.Alignment = forms::vbLeftJustify;
  lblDateReport[1].Move(6820, 1600, 2520, 375);
  lblTotal[0].Move(7800, 6560, 1300, 255);

  lblWorking.Move(2400, 4200, 7600, 900);
  lblWorking.Alignment = forms::vbCenter;
  lblWorking.FontSize = 12;
  lblWorking.FontBold = true;
  lblWorking.ForeColor = 0x800000;
  lblWorking.BackColor = 0xE0FFFF;
  lblWorking.BorderStyle = 1;
  lblWorking.WordWrap = true;
  lblWorking.Caption = "กำลังจัดทำรายงานเงินคงเหลือ ณ วันสิ้นปีงบประมาณ" + std::string(forms::vbCrLf) + "กรุณารอสักครู่...";
  lblWorking.Visible = false;
}

int64_t frmYod_EndYear::YearEndDay() {
  const int fiscal = core::FiscalYearNumber();
  return fiscal > 543 ? static_cast<int64_t>(fiscal - 543) * 10000 + 930 : 0;
}

void frmYod_EndYear::Form_Load() {
  frmRP_Daily::Form_Load();
  afterPrint_ = false;
  const std::string& tag = mdMain::CallerTag;
  if (tag == "RubJai") Left = 60;
  // The month the strip offers first, before any month is clicked: its calendar
  // year and its name, so that a day picked there is a day of the fiscal year.
  const std::string month = tag == "RubJai"        ? mdMain::WorkingMonth
                            : tag == "frmMenuMain" ? core::CurrentMonthCode()
                                                   : std::string();
  cal.SetUp(month);
  cal.MonthName = month.empty() ? std::string() : MonthNameOfCode(month);
  tmr0.Enabled = true;
  // Until the report is there, the sign of work stands where the table will be.
  lblWorking.Visible = true;
  mfgVornTrans.Visible = false;
  mfgVornTransTotal.Visible = false;
}

void frmYod_EndYear::tmr0_Timer() {
  tmr0.Enabled = false;
  lblWorking.Visible = false;
  mfgVornTrans.Visible = true;
  mfgVornTransTotal.Visible = true;
  if (afterPrint_) {
    // The report stays as printed, with whatever day it shows.
    afterPrint_ = false;
    ShowButtons();
    return;
  }
  ReportDayD8601 = YearEndDay();
  ComputeReportLines(ReportDayD8601);
  // The day the report is about, on the form and on paper.
  const std::string day = YearEndDateText();
  lblDateReport[0].Caption = day;
  lblDateReport[1].Caption = day;
  txtDataEntry[3].Text = " " + MonthNameOfCode("09") + " " + std::to_string(core::FiscalYearNumber());
}

std::string frmYod_EndYear::YearEndDateText() {
  const int fiscal = core::FiscalYearNumber();
  return fiscal > 543 ? "30 " + MonthNameOfCode("09") + " " + std::to_string(fiscal) : std::string();
}

void frmYod_EndYear::PrintYearEndReport() { PrintDailyReport2544(); }

void frmYod_EndYear::PrintSent() {
  afterPrint_ = true;
  tmr0.Enabled = true;
}

void frmYod_EndYear::PrintNotMade() {
  afterPrint_ = false;
  ShowButtons();
}

void frmYod_EndYear::ShowButtons() {
  imgBtnSelectDay.Visible = true;
  imgBtnPrint.Visible = true;
  imgBtnKeepCash.Visible = true;
  picKeepCashDoc.Visible = false;
}
