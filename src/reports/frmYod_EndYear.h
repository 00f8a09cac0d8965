#pragma once
// The year-end balance report: the 2544 daily cash balance report computed on
// its own, shortly after it opens, for the last day of the fiscal year.
#include "reports/frmRP_Daily.h"

class frmYod_EndYear : public frmRP_Daily {
 public:
  frmYod_EndYear();

  forms::Timer tmr0{this, "tmr0"};
  // Shown while the report of the year's close is being made.
  forms::Label lblWorking{this, "lblWorking"};

  void Form_Load() override;
  void tmr0_Timer();
  void PrintYearEndReport();
  // 30 September of the year the fiscal year closes, as yyyymmdd.
  static int64_t YearEndDay();
  // That day as the report's date line shows it: "30 กันยายน 2570".
  static std::string YearEndDateText();

 protected:
  void PrintSent() override;
  void PrintNotMade() override;

 private:
  void ShowButtons();
  bool afterPrint_ = false;
};
MT_SCREEN(frmYod_EndYear)
