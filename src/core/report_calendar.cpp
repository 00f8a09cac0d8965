/*
 * Turns a click on a month label and then on a day cell into a report date, which goes to the
 * screen's Compute callback. The constructor takes the controls the screen lends and makes the
 * rest, so later code uses plain pointers whoever owns them. SetUp or MonthLabelClick sets
 * MonthCode and CalendarYear, and ReportDayClick builds the date from both, so one of them has to
 * come first. Years are held as Gregorian for the grid and the date and shown in the Buddhist era,
 * 543 higher.
 */
#include "core/report_calendar.h"

#include "core/clock.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"

namespace core {

namespace {

constexpr int kFirstYearPicture = 2563;  // picture k of the year list is this + k
constexpr int kYearPictures = 15;

// Background for a month when the screen lends no image list, with the weekday names, Sunday
// first, set over the grid's day columns.
forms::Picture MonthCalendarPicture(int month) {
  forms::Picture p;
  p.id = "reportcalendar.month." + std::to_string(month);
  p.style = "calendar";
  p.title = MonthNameOfNumber(month);
  p.backColor = kCalendarBackColor;
  p.width = 2475;
  p.height = 2145;
  const char* const weekdays[7] = {"อา", "จ", "อ", "พ", "พฤ", "ศ", "ส"};
  for (int c = 0; c < 7; ++c) p.captions.push_back({kDayColumnLeft[c] + 30, 480, weekdays[c], 9});
  return p;
}

// Serves both to fill the made year list and to draw a year that lies outside the list.
forms::Picture BEYearPicture(int beYear) {
  forms::Picture p;
  p.id = "reportcalendar.year." + std::to_string(beYear);
  p.style = "badge";
  p.title = "พ.ศ. " + std::to_string(beYear);
  return p;
}

// Position of month label i on a panel the calendar makes itself: October to
// December on the upper row, January to September on the lower one.
void PlaceMonthLabel(forms::Label& lbl, forms::Label& box, int i) {
  // Label 2 (December) lands at 3800, 700; label 3 (January) starts the lower row at 600, 2900.
  const int left = i < 3 ? 600 + i * 1600 : 600 + (i - 3) * 1250;
  const int top = i < 3 ? 700 : 2900;
  lbl.Move(left, top, 1100, 420);
  box.Move(left - 330, top + 80, 270, 255);
}

}  // namespace

// Zero-padded to match kFiscalMonthCodes: March gives "03".
std::string CurrentMonthCode() {
  const int m = Now().month;
  return (m < 10 ? "0" : "") + std::to_string(m);
}

// Containers are settled before what goes on them: the panel before labels and check mark, the
// calendar box before the year and shift pictures. The click handlers capture this, which is why
// the object can't be copied.
ReportCalendar::ReportCalendar(forms::Form* form, ReportCalendarControls c) : form_(form) {
  panel_ = c.picSelectMonth;
  if (!panel_) {
    ownPanel_ = std::make_unique<forms::PictureBox>(form, "picSelectMonth");
    panel_ = ownPanel_.get();
    panel_->BorderStyle = 0;
    panel_->Move(0, 0, 14730, 3825);
  }

  grid_ =
      std::make_unique<CalendarPicker>(form, CalendarControls{c.picMyCalendar, c.myCboMonth, c.myCboYear, c.lblDay}, 0);
  forms::PictureBox& pic = grid_->Box();
  if (!c.picMyCalendar) pic.Move(12000, 300);
  // A borrowed calendar stays where the screen put it; one made here goes on the panel.
  if (!c.picMyCalendar) pic.SetContainer(*panel_);
  pic.Visible = false;
  // The month labels do the choosing here, so the picker's own combos stay out of sight.
  grid_->MonthCombo().Visible = false;
  grid_->YearCombo().Visible = false;
  for (int j = 0; j < kDayCells; ++j) grid_->Day(j).onClick = [this, j] { ReportDayClick(j); };

  // ownLabels_ holds pointers, so the address returned stays valid when the vector grows.
  auto makeLabel = [&](const char* name, int index) {
    ownLabels_.push_back(std::make_unique<forms::Label>(form, name, index));
    return ownLabels_.back().get();
  };
  for (int i = 0; i < 12; ++i) {
    // A lent array with fewer than 12 labels is used as far as it goes, and the remaining ones are
    // made.
    forms::Label* lbl = c.lblOfMnth && i < c.lblOfMnth->Count() ? &(*c.lblOfMnth)[i] : nullptr;
    forms::Label* box = c.lblCheckBox && i < c.lblCheckBox->Count() ? &(*c.lblCheckBox)[i] : nullptr;
    // Noted before lbl is filled in, because only a made label is positioned; a lent one keeps the
    // screen's place.
    const bool made = !lbl;
    if (!lbl) {
      lbl = makeLabel("lblOfMnth", i);
      lbl->SetContainer(*panel_);
      lbl->BackStyle = 0;
      lbl->ButtonFace = MonthNameOfCode(kFiscalMonthCodes[i]);
    }
    if (!box) {
      box = makeLabel("lblCheckBox", i);
      box->SetContainer(*panel_);
      box->BorderStyle = 1;
    }
    if (made) PlaceMonthLabel(*lbl, *box, i);
    lbl->onClick = [this, i] { MonthLabelClick(i); };
    forms::AnswerAs(*box, *lbl);
    monthLabels_.push_back(lbl);
    checkBoxes_.push_back(box);
  }

  check_ = c.imgCheckMark;
  if (!check_) {
    ownCheck_ = std::make_unique<forms::Image>(form, "imgCheckMark");
    check_ = ownCheck_.get();
    check_->SetContainer(*panel_);
    check_->Move(0, 0, 225, 210);
    forms::Picture mark;
    mark.id = "reportcalendar.check";
    mark.style = "marker";
    mark.title = "✓";
    check_->Picture = mark;
    check_->Visible = false;
  }

  calendarPics_ = c.imgListCalendar;
  if (!calendarPics_) {
    ownCalendarPics_ = std::make_unique<forms::ImageList>(form, "imgListCalendar");
    // Added in calendar order, January first, because MonthLabelClick looks up by month number and
    // not by label index.
    for (int m = 1; m <= 12; ++m) ownCalendarPics_->Add(MonthCalendarPicture(m));
    calendarPics_ = ownCalendarPics_.get();
  }
  yearPics_ = c.imgListBeYear;
  if (!yearPics_) {
    ownYearPics_ = std::make_unique<forms::ImageList>(form, "imgListBeYear");
    for (int k = 1; k <= kYearPictures; ++k) ownYearPics_->Add(BEYearPicture(kFirstYearPicture + k));
    yearPics_ = ownYearPics_.get();
  }

  yearPic_ = c.picCalendarYear;
  if (!yearPic_) {
    ownYearPic_ = std::make_unique<forms::PictureBox>(form, "picCalendarYear");
    yearPic_ = ownYearPic_.get();
    yearPic_->SetContainer(pic);
    yearPic_->BorderStyle = 0;
    yearPic_->Move(1450, 60, 945, 330);
  }
  shift_ = c.picShiftYr;
  if (!shift_) {
    ownShift_ = std::make_unique<forms::PictureBox>(form, "picShiftYr");
    shift_ = ownShift_.get();
    shift_->SetContainer(pic);
    shift_->BorderStyle = 0;
    shift_->Move(1150, 60, 270, 315);
    forms::Picture back;
    back.id = "reportcalendar.shiftyear";
    back.style = "button";
    back.title = "◀";
    shift_->Picture = back;
    shift_->Visible = false;
  }
  shift_->onClick = [this] { ShiftYearClick(); };

  dateLabels_ = c.lblDateReport;
  if (dateLabels_.empty()) {
    forms::Label* lbl = makeLabel("lblDateReport", 0);
    lbl->BackStyle = 0;
    lbl->Move(600, 120, 3600, 375);
    dateLabels_.push_back(lbl);
  }
  print_ = c.imgBtnPrint;
}

ReportCalendar::~ReportCalendar() = default;

// An index outside the twelve labels throws std::out_of_range.
forms::Label& ReportCalendar::MonthLabel(int i) { return *monthLabels_.at(static_cast<size_t>(i)); }

// In fiscal year 2568, month "10" belongs to 2567 and gives CalendarYear 2024, while "01" gives
// 2025. Without a usable year CalendarYear becomes 0 and the grid gets an empty month, and day
// clicks are then ignored.
void ReportCalendar::SetUp(const std::string& monthCode) {
  MonthCode = monthCode;
  const int be = BEYearOfFiscalMonth(monthCode, FiscalYearNumber());
  CalendarYear = be > 0 ? be - 543 : 0;
  grid_->ShowMonth(be > 0 ? monthCode : std::string(), static_cast<int>(CalendarYear));
  ShowYearOfDays();  // a calendar open at once shows its year from the start
}

void ReportCalendar::MonthLabelClick(int i) {
  if (i < 0 || i >= 12) return;
  forms::Label& box = *checkBoxes_[static_cast<size_t>(i)];
  check_->Move(box.Left + 20, box.Top + 20);
  check_->Visible = true;
  // A new month voids the earlier choice: the shift picture returns for October alone, and the
  // print button, if the screen has one, is hidden.
  shift_->Visible = false;
  if (print_) print_->Visible = false;

  MonthCode = kFiscalMonthCodes[i];
  MonthName = MonthNameOfCode(MonthCode);
  // Label 0 is October, so its code "10" picks picture 10 from the 1-based list.
  const int month = std::stoi(MonthCode);
  if (month <= calendarPics_->Count()) grid_->Box().Picture = calendarPics_->ListImages(month).Picture;
  if (i == 0 && YearShift) shift_->Visible = true;

  const int fiscal = FiscalYearNumber();
  CalendarYear = BEYearOfFiscalMonth(MonthCode, fiscal) - 543;
  grid_->ShowMonth(MonthCode, static_cast<int>(CalendarYear));

  // The year shown is the year of the days shown: October to December lie in
  // the Buddhist-era year before the fiscal year.
  ShowYearOfDays();

  grid_->Box().Visible = true;
  // Called last, so the screen finds the month fields and the grid already up to date.
  if (MonthShown) MonthShown(i);
}

// CalendarYear 2024 is 2567 and takes picture 4. A year past the list, such as 2579, gets a
// picture drawn for it; with no year set, the picture is left alone.
void ReportCalendar::ShowYearOfDays() {
  if (CalendarYear <= 0) return;
  const int be = static_cast<int>(CalendarYear) + 543;
  const int picture = be - kFirstYearPicture;
  if (picture >= 1 && picture <= kYearPictures && picture <= yearPics_->Count())
    yearPic_->Picture = yearPics_->ListImages(picture).Picture;
  else yearPic_->Picture = BEYearPicture(be);
}

void ReportCalendar::ShiftYearClick() {
  // The year before the fiscal year, the year of October's days, which the
  // month click already shows; the grid and the dates stay.
  const int be = FiscalYearNumber() - 1;
  const int picture = be - kFirstYearPicture;
  if (picture >= 1 && picture <= kYearPictures && picture <= yearPics_->Count())
    yearPic_->Picture = yearPics_->ListImages(picture).Picture;
  else if (be > 0) yearPic_->Picture = BEYearPicture(be);
}

void ReportCalendar::ReportDayClick(int cell) {
  if (BeforeDay) BeforeDay();
  if (cell < 0 || cell >= kDayCells) return;
  const std::string tag = grid_->Day(cell).Tag;
  if (tag.empty() || CalendarYear <= 0) return;
  int day = 0;
  // A non-digit, or a further digit once day has reached 100, gives 100, and that value sticks. It
  // can't overflow, and the range check below rejects it.
  for (char ch : tag) day = ch >= '0' && ch <= '9' && day < 100 ? day * 10 + (ch - '0') : 100;
  if (day < 1 || day > DaysInMonth(MonthCode, static_cast<int>(CalendarYear))) return;

  BEYear = CalendarYear + 543;
  const std::string be = std::to_string(BEYear);
  // CalendarYear is positive here, so the text has at least three digits and the last two exist:
  // 2567 gives "67".
  YearText = be.substr(be.size() - 2);
  DayText = (day < 10 ? "0" : "") + std::to_string(day);
  // Packed as year, month, day: 5 October 2024 becomes 20241005.
  ReportDate = CalendarYear * 10000 + std::stoi(MonthCode) * 100 + day;
  // MonthName is still empty when a day is clicked after SetUp without a month label first.
  const std::string name = MonthName.empty() ? MonthNameOfCode(MonthCode) : MonthName;
  for (forms::Label* lbl : dateLabels_) lbl->Caption = std::to_string(day) + " " + name + " " + be;

  if (HideMonthPanel) panel_->Visible = false;
  grid_->Box().Visible = false;
  check_->Visible = false;
  // Lets the hidden controls disappear from the screen before Compute, which may take a while,
  // starts.
  forms::DoEvents();
  if (Compute) Compute(ReportDate);
}

}  // namespace core
