/*
 * Gathers the controls of one form, the calendar helper that works on them and the figures of the
 * report day. Each control is built with the form and its own name. The helper takes addresses of
 * controls, so it depends on their being built first. The day, its figures and the background
 * number live in members, so separate event handlers can share them between calls.
 */
#pragma once
// The daily cash balance report in the 2515 layout (secondary schools): the
// day's money by form of holding, the passbooks with their balances, the cash
// and general-subsidy details, and the grand total in figures and words.
#include <cstdint>

#include "core/report_calendar.h"
#include "platform/forms/form.h"
#include "reports/daily_2515.h"

class frmRP_Daily_2515 : public forms::Form {
 public:
  frmRP_Daily_2515();

  forms::Label lblSchoolName{this, "lblSchoolName"};
  forms::ControlArray<forms::Label> lblDateReport{this, "lblDateReport", 1};
  // This array and lblDataAmt both run from 0 to 37, which covers k = 37, the highest detail line
  // DetailLine takes. Change the two sizes and that range together.
  forms::ControlArray<forms::Label> lblData{this, "lblData", 38};
  forms::ControlArray<forms::Label> lblDataAmt{this, "lblDataAmt", 38};
  forms::ControlArray<forms::Label> lblJumNun{this, "lblJumNun", 6};
  forms::Label lblCHQ{this, "lblCHQ"};
  forms::Label lblDebtBAL{this, "lblDebtBAL"};
  forms::Label lblFZNBAL{this, "lblFZNBAL"};
  forms::Label lblBankBAL{this, "lblBankBAL"};
  forms::ControlArray<forms::Label> lblBankAccNm{this, "lblBankAccNm", 11};
  forms::ControlArray<forms::Label> lblBankYodBAL{this, "lblBankYodBAL", 11};
  forms::Label lblTotalRuamNumuric{this, "lblTotalRuamNumuric"};
  forms::Label lblTotalRuam{this, "lblTotalRuam"};
  forms::Label lblPorOor{this, "lblPorOor"};
  forms::Image imgBtnSelectDay{this, "imgBtnSelectDay"};
  forms::Image imgBtnPrint{this, "imgBtnPrint"};
  forms::PictureBox picSelectMonth{this, "picSelectMonth"};
  forms::ControlArray<forms::Label> lblOfMnth{this, "lblOfMnth", 12};
  forms::ControlArray<forms::Label> lblCheckBox{this, "lblCheckBox", 12};
  forms::Image imgCheckMark{this, "imgCheckMark"};
  forms::PictureBox picMyCalendar{this, "picMyCalendar"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrPrinting{this, "tmrPrinting"};
  forms::Timer tmrHightLiht{this, "tmrHightLiht"};
  forms::ImageList imgListBG{this, "imgListBG"};

  // Must stay below the controls it points to: members are built in declaration order, and
  // &lblDateReport[0] already indexes a built array. Destruction runs in reverse, so the pointers
  // stay valid for the helper's whole life.
  core::ReportCalendar cal{this,
                           {.picSelectMonth = &picSelectMonth,
                            .lblOfMnth = &lblOfMnth,
                            .lblCheckBox = &lblCheckBox,
                            .imgCheckMark = &imgCheckMark,
                            .picMyCalendar = &picMyCalendar,
                            .lblDateReport = {&lblDateReport[0]},
                            .imgBtnPrint = &imgBtnPrint}};

  int64_t ReportDayD8601 = 0;
  reports::DailyReport2515 Report;
  // Gives other code the current background number without letting it change bg_.
  int BackgroundNumber() const { return bg_; }

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void DailyReport2515DayClick(int64_t reportDate);
  void SelectDayButton();
  void imgBtnCancel_Click();
  void lblBankAccNm_Click(int index);
  void tmrHightLiht_Timer();
  void tmrPrinting_Timer();
  void PrintDailyReport2515();

 private:
  void SetBackground(int n);
  void LayOut();
  void EmptyReport();
  // Detail line k (18..37): its text and amount, shown.
  void DetailLine(int k, const std::string& text, const std::string& amount);
  int bg_ = 1;
  bool passbookClosed_ = false;
};
MT_SCREEN(frmRP_Daily_2515)
