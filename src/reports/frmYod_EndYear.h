#pragma once
// The year-end balance report: the 2544 daily cash balance report computed on
// its own, shortly after it opens, for the last day of the fiscal year.
#include "reports/frmRP_Daily.h"

class frmYod_EndYear : public frmRP_Daily {
 public:
  frmYod_EndYear();

  forms::Timer tmr0{this, "tmr0"};

  void Form_Load() override;
  void tmr0_Timer();
  void PrintYearEndReport();
  // 30 September of the year the fiscal year closes, as yyyymmdd.
  static int64_t YearEndDay();

 protected:
  void PrintSent() override;
  void PrintNotMade() override;

 private:
  void ShowButtons();
  bool afterPrint_ = false;
};
MT_SCREEN(frmYod_EndYear)
