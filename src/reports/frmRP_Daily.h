#pragma once
// The daily cash balance report in the 2544 layout (primary schools), with the
// record of money received for safekeeping beside it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/report_calendar.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"
#include "reports/daily_2544.h"

class frmRP_Daily : public forms::Form {
 public:
  frmRP_Daily();

  // --- The report ---
  forms::Label lblSchoolName{this, "lblSchoolName"};
  forms::ControlArray<forms::Label> lblDateReport{this, "lblDateReport", 2};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::FlexGrid mfgVornTrans02{this, "mfgVornTrans02"};
  forms::FlexGrid mfgVornTransTotal{this, "mfgVornTransTotal"};
  forms::ControlArray<forms::Label> lblVornOfficial{this, "lblVornOfficial", 2};
  forms::ControlArray<forms::Label> lblCommt{this, "lblCommt", 3};
  forms::Image imgBtnSelectDay{this, "imgBtnSelectDay"};
  forms::Image imgBtnKeepCash{this, "imgBtnKeepCash"};
  forms::Image imgBtnPrint{this, "imgBtnPrint"};
  // --- The month strip and calendar ---
  forms::PictureBox picSelectMonth{this, "picSelectMonth"};
  forms::ControlArray<forms::Label> lblOfMnth{this, "lblOfMnth", 12};
  forms::ControlArray<forms::Label> lblCheckBox{this, "lblCheckBox", 12};
  forms::Image imgCheckMark{this, "imgCheckMark"};
  forms::PictureBox picMyCalendar{this, "picMyCalendar"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  // --- The record of money received for safekeeping ---
  forms::PictureBox picKeepCashDoc{this, "picKeepCashDoc"};
  forms::Label lblSchoolName02{this, "lblSchoolName02"};
  forms::Image imgBtnCloseKeepCashDoc{this, "imgBtnCloseKeepCashDoc"};
  forms::Image imgBtnPrintKeepVorn{this, "imgBtnPrintKeepVorn"};
  forms::FlexGrid mfgVornTrans03{this, "mfgVornTrans03"};
  forms::ControlArray<forms::Label> lblTotal{this, "lblTotal", 2};
  forms::Label lblTotalText{this, "lblTotalText"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 4};
  forms::Timer tmrPrinting{this, "tmrPrinting"};
  forms::ImageList imgListBG{this, "imgListBG"};

  core::ReportCalendar cal{this,
                           {.picSelectMonth = &picSelectMonth,
                            .lblOfMnth = &lblOfMnth,
                            .lblCheckBox = &lblCheckBox,
                            .imgCheckMark = &imgCheckMark,
                            .picMyCalendar = &picMyCalendar,
                            .lblDateReport = {&lblDateReport[0], &lblDateReport[1]},
                            .imgBtnPrint = &imgBtnPrint}};

  // --- Screen state ---
  int64_t ReportDayD8601 = 0;
  Money AdvanceTotal;
  Money KeepCashTotal;
  // The day's figures as money: the grids and the pages are drawn from them.
  reports::DailyReport2544 Report;
  int BackgroundNumber() const { return bg_; }
  // The title on the form and on paper.
  std::string ReportTitle() const;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void SetupDailyReportGrid();
  void DailyReportDayClick(int64_t reportDate);
  // The lines, the safekeeping record and the totals of the day, as the day click
  // and the year-end report's own computation build them.
  void ComputeReportLines(int64_t reportDate);
  void FillTotalsRow();
  void SelectDayButton();
  void imgBtnCancel_Click();
  void imgBtnKeepCash_Click() { picKeepCashDoc.Visible = true; }
  void imgBtnCloseKeepCashDoc_Click() { picKeepCashDoc.Visible = false; }
  void tmrPrinting_Timer();
  void PrintDailyReport2544();
  void PrintSafekeepingRecord();

 protected:
  // The year-end report is this screen with its differences (yearEnd).
  frmRP_Daily(const char* name, bool yearEnd);
  // After a page was sent, and when it could not be made.
  virtual void PrintSent() { tmrPrinting.Enabled = true; }
  virtual void PrintNotMade() { tmrPrinting_Timer(); }
  const bool yearEnd_;

 private:
  void SetBackground(int n);
  void LayOut();
  // The fixed part of a page; the last page carries the totals and signatures.
  void PrintDailyReportPage2544(bool last);
  void PrintSafekeepingPage(bool last);
  int bg_ = 1;
};
MT_SCREEN(frmRP_Daily)
