#pragma once
// The general-subsidy use report: as at a day of October or April, what each
// general-subsidy item brought forward, received, paid and holds, with the
// totals, printed with the finance officer's and the director's signatures.
#include <cstdint>
#include <string>
#include <vector>

#include "core/report_calendar.h"
#include "platform/forms/form.h"
#include "reports/subsidy_use.h"

class frmReportEndTerm : public forms::Form {
 public:
  frmReportEndTerm();

  forms::Label lblSchoolName{this, "lblSchoolName"};
  forms::Label lblDateReport{this, "lblDateReport"};
  forms::Label lblVornOfficial{this, "lblVornOfficial"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::FlexGrid mfgVornTransTotal{this, "mfgVornTransTotal"};
  forms::Image imgBtnPrint{this, "imgBtnPrint"};
  forms::ControlArray<forms::Label> lblOfMnth{this, "lblOfMnth", 12};
  forms::ControlArray<forms::Label> lblCheckBox{this, "lblCheckBox", 12};
  forms::Image imgCheckMark{this, "imgCheckMark"};
  forms::PictureBox picMyCalendar{this, "picMyCalendar"};
  forms::ImageList imgListBG{this, "imgListBG"};

  core::ReportCalendar cal{this,
                           {.lblOfMnth = &lblOfMnth,
                            .lblCheckBox = &lblCheckBox,
                            .imgCheckMark = &imgCheckMark,
                            .picMyCalendar = &picMyCalendar,
                            .lblDateReport = {&lblDateReport},
                            .imgBtnPrint = &imgBtnPrint}};

  // --- Screen state ---
  int64_t ReportDayD8601 = 0;
  int BackgroundNumber() const { return bg_; }

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void SubsidyReportDayClick(int64_t reportDate);
  // The next empty grid line takes the item's line.
  void LoadSubsidyItemRow(const reports::SubsidyLine& line);
  void FillSubsidyTotals();
  void PrintSubsidyUseReport();

 private:
  void SetBackground(int n);
  void PrintSubsidyUseReportPage();
  std::vector<reports::SubsidyLine> lines_;  // the amounts behind the shown lines
  int bg_ = 1;
};
MT_SCREEN(frmReportEndTerm)
