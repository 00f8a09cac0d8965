#pragma once
// The report screens' way of choosing a day: twelve month labels in fiscal order
// (October first) on a month panel, the chosen month's calendar grid under a
// picture of its year, and a day click that sets the report date and hands over
// to the screen's computation.
//
// A report or audit screen carries one as a member, declared after the controls
// it borrows; controls it does not pass are made here with the screens' names
// (picSelectMonth, lblOfMnth(0..11), lblCheckBox(0..11), imgCheckMark,
// picMyCalendar, lblDay(0..34), picCalendarYear, picShiftYr, lblDateReport(0)):
//
//   core::ReportCalendar cal{this, {.picSelectMonth = &picSelectMonth,
//                                      .lblDateReport = {&lblDateReport[0]},
//                                      .imgBtnPrint = &imgBtnPrint}};
//   // in the constructor
//   cal.Compute = [this](int64_t reportDate) { ComputeDailyReport(reportDate); };
//   // in Form_Load
//   cal.SetUp(mdMain::CallerTag == "RubJai" ? mdMain::WorkingMonth
//                                           : core::CurrentMonthCode());
//
// The grid and its leap-year rule are those of the calendar date picker (and so
// is its rule on borrowing: combos or day labels only with picMyCalendar).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/calendar_picker.h"
#include "platform/forms/form.h"

namespace core {

// Month codes of the twelve labels, October first.
inline constexpr const char* kFiscalMonthCodes[12] = {"10", "11", "12", "01", "02", "03",
                                                      "04", "05", "06", "07", "08", "09"};

// The system date's month, "01".."12".
std::string CurrentMonthCode();

struct ReportCalendarControls {
  forms::PictureBox* picSelectMonth = nullptr;
  forms::ControlArray<forms::Label>* lblOfMnth = nullptr;    // 12
  forms::ControlArray<forms::Label>* lblCheckBox = nullptr;  // 12
  forms::Image* imgCheckMark = nullptr;
  forms::PictureBox* picMyCalendar = nullptr;
  forms::ControlArray<forms::Label>* lblDay = nullptr;  // 35
  forms::ComboBox* myCboMonth = nullptr;                // kept hidden
  forms::ComboBox* myCboYear = nullptr;                 // kept hidden
  forms::ImageList* imgListCalendar = nullptr;          // 12: calendar background of month m
  forms::PictureBox* picCalendarYear = nullptr;
  forms::ImageList* imgListBeYear = nullptr;  // 15: picture k is BE year 2563 + k
  forms::PictureBox* picShiftYr = nullptr;
  std::vector<forms::Label*> lblDateReport;  // empty: one is made
  forms::Image* imgBtnPrint = nullptr;       // report screens only
};

class ReportCalendar {
 public:
  ReportCalendar(forms::Form* form, ReportCalendarControls controls);
  ~ReportCalendar();
  ReportCalendar(const ReportCalendar&) = delete;
  ReportCalendar& operator=(const ReportCalendar&) = delete;

  // --- What the screen plugs in ---
  std::function<void(int64_t reportDate)> Compute;  // the screen's computation
  std::function<void()> BeforeDay;                  // runs first on every day click, empty cells too
  std::function<void(int label)> MonthShown;        // after a month label showed its calendar
  bool HideMonthPanel = true;                       // false: a day click hides only the check mark and the calendar
  bool YearShift = true;                            // false: October offers no picture of the year before

  // --- Fields ---
  int64_t CalendarYear = 0;  // Gregorian year of the chosen month
  std::string MonthCode;
  std::string MonthName;
  int64_t BEYear = 0;
  std::string YearText;
  std::string DayText;
  int64_t ReportDate = 0;

  // --- Operations ---
  // As the screen opens: the month and its calendar year within the fiscal year,
  // and the grid laid out for it.
  void SetUp(const std::string& monthCode);
  void MonthLabelClick(int label);
  void ShiftYearClick();
  void ReportDayClick(int cell);
  // The year picture: the Buddhist-era year of the days the grid shows.
  void ShowYearOfDays();

  forms::PictureBox& MonthPanel() { return *panel_; }
  forms::Label& MonthLabel(int i);
  forms::Label& CheckBox(int i) { return *checkBoxes_.at(static_cast<size_t>(i)); }
  forms::Image& CheckMark() { return *check_; }
  forms::PictureBox& YearPicture() { return *yearPic_; }
  forms::PictureBox& ShiftYear() { return *shift_; }
  forms::Label& DateReport(int i) { return *dateLabels_.at(static_cast<size_t>(i)); }
  CalendarPicker& Grid() { return *grid_; }

 private:
  forms::Form* form_;
  // Declared so that what a control holds goes before the control itself.
  std::unique_ptr<forms::ImageList> ownCalendarPics_, ownYearPics_;
  std::unique_ptr<forms::PictureBox> ownPanel_;
  std::unique_ptr<CalendarPicker> grid_;
  std::unique_ptr<forms::PictureBox> ownYearPic_, ownShift_;
  std::unique_ptr<forms::Image> ownCheck_;
  std::vector<std::unique_ptr<forms::Label>> ownLabels_;
  forms::PictureBox* panel_ = nullptr;
  std::vector<forms::Label*> monthLabels_, checkBoxes_, dateLabels_;
  forms::Image* check_ = nullptr;
  forms::ImageList* calendarPics_ = nullptr;
  forms::PictureBox* yearPic_ = nullptr;
  forms::ImageList* yearPics_ = nullptr;
  forms::PictureBox* shift_ = nullptr;
  forms::Image* print_ = nullptr;
};

}  // namespace core
