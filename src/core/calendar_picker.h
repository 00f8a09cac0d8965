#pragma once
// The popup calendar through which every screen takes a date: a month combo, a
// year combo (Buddhist-era years) and a grid of 35 day labels inside a picture box.
//
// Each date-taking screen carries its own instance as a member, declared after
// the controls it borrows. Controls the screen does not declare are made by the
// picker, named as the screens name them (picMyCalendar(k), myCboMonth(k),
// myCboYear(k), lblDay(35k .. 35k+34)):
//
//   core::CalendarPicker calRub{this, {&picMyCalendar[0], &myCboMonth[0], &myCboYear[0]}, 0};
//   core::CalendarPicker cal{this, {}, 0};            // makes all of its controls
//
//   // in the constructor: the screen's own date check and next step
//   cal.DateField = &txtData[0];
//   cal.ScreenDate = &myD8601;
//   cal.Check = core::NotBeforeCheck(core::DateCheck::Cheque,
//                                       [] { return mdMain::SelectedD8601; });
//   // or a check of its own: return false to refuse (after telling the user)
//   cal.Taken = [this](const core::PickedDate&) { txtData[1].SetFocus(); };
//
//   // when the screen opens (Form_Load)
//   cal.FillYearList(core::CurrentBEYear());          // only screens with a year list
//   cal.SetUp(mdMain::WorkingMonth);
//   // when the date field gets the focus
//   cal.Show();
//
// The picker wires the combos' onClick and onChange and the day labels' onClick
// itself: a screen adds its own steps through the hooks, never by rewiring them.
// A borrowed year combo whose list stays empty must take typing (Style 0), or it
// cannot hold a year.
//
// Month and year choices (clicked or typed) lay the grid out again at once, so a
// day click always builds a date of the month the combos show. A day click with a
// year that is not four digits, or a month that is no month name, is refused with
// a message and changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form.h"

namespace core {

// --- Layout of a month -------------------------------------------------------------

inline constexpr int kDayCells = 35;
// Day labels: left edges of the seven columns (Sunday first) and tops of the five rows.
inline constexpr std::array<int, 7> kDayColumnLeft = {60, 405, 765, 1125, 1470, 1815, 2160};
inline constexpr std::array<int, 5> kDayRowTop = {735, 1005, 1275, 1545, 1815};
inline constexpr forms::Color kSundayColor = 0x0000C0;
inline constexpr forms::Color kSaturdayColor = 0xC00000;
inline constexpr forms::Color kCalendarBackColor = 0xE0E0E0;
inline constexpr forms::Color kPickedDayColor = 0x00FFFF;  // yellow

// Gregorian rule: divisible by 4 and not by 100, or by 400.
bool IsLeapYear(int gregorianYear);
// Days of month "01".."12" in that Gregorian year; 0 for any other code.
int DaysInMonth(const std::string& monthCode, int gregorianYear);
// Weekday of a yyyymmdd date, Sunday 1 .. Saturday 7.
int WeekdayOf(int64_t d8601);

struct DayCell {
  std::string Caption;  // "1".."31" or empty
  std::string Tag;      // "01".."31" in its week position, the bare "30"/"31" wrapped into row 0
  bool operator==(const DayCell&) const = default;
};
// The 35 cells of the month whose first day is firstDay (yyyymmdd). Days that do
// not fit after the last cell wrap into the empty cells at the start of row 0.
std::array<DayCell, kDayCells> MonthLayout(int64_t firstDay, const std::string& monthCode, int gregorianYear);

// Lays out calendar `index` of a screen that keeps all its day labels in one
// array: 0..5 select labels 35k..35k+34, 99 the labels 0..34; any other index
// (or labels the array does not have) does nothing.
void FillMonthCalendar(forms::ControlArray<forms::Label>& lblDay, int64_t firstDay, const std::string& monthCode,
                       int gregorianYear, int index);

// --- Dates ---------------------------------------------------------------------------

// The display text of a date: day without leading zero, the month's abbreviation
// and the two-digit BE year ("5 ม.ค. 64"); "" for a date that is no date.
std::string TrnDateText(int64_t d8601);
// True when the text is exactly four ASCII digits.
bool IsFourDigitYear(const std::string& text);
// The system date's Gregorian year + 543.
int CurrentBEYear();
// The fiscal year (mdMain::CurVornYear) as a number; 0 when none is set.
int FiscalYearNumber();
// The BE year in which month "01".."12" of the fiscal year lies: the fiscal year
// for January to September, the year before for October to December; 0 otherwise.
int BEYearOfFiscalMonth(const std::string& monthCode, int fiscalYear);

// What one day click built (the picker's state, overwritten by each click).
struct PickedDate {
  std::string YearText;   // last two digits of the BE year
  std::string MonthCode;  // "01".."12"
  int64_t BEYear = 0;
  int MonthNumber = 0;
  int FiscalMonth = 0;   // iMnth: 1 for October .. 12 for September
  std::string DayText;   // "01".."31"
  int64_t D8601 = 0;     // yyyymmdd, Gregorian
  std::string DateText;  // TrnDate form, "5 ม.ค. 64"
};

// --- The picker ----------------------------------------------------------------------

// How a month choice treats the year combo.
enum class MonthYearRule {
  // October to December while the year shows the fiscal year: the year before.
  AutumnOfFiscal,
  // The year shown stays (the journal screen, the opening-balance screens).
  KeepYear,
  // The calendar year of the month within the fiscal year (the advance screens).
  YearOfFiscalMonth,
};

// The screen's controls the picker borrows; a null one is made by the picker.
// Combos or day labels can only be borrowed together with the picture box
// (std::invalid_argument otherwise).
struct CalendarControls {
  forms::PictureBox* picMyCalendar = nullptr;
  forms::ComboBox* myCboMonth = nullptr;
  forms::ComboBox* myCboYear = nullptr;
  // The screen's own day labels (the picker uses 35k .. 35k+34 of them).
  forms::ControlArray<forms::Label>* lblDay = nullptr;
};

// Messages of a refused day click.
inline constexpr const char* kCalendarErrorTitle = "แจ้งการทำงานผิดพลาด";
inline constexpr const char* kBadYearMessage = "ปี พ.ศ. ต้องเป็นตัวเลข 4 หลัก เช่น 2564... โปรดตรวจสอบอีกครั้ง";
inline constexpr const char* kBadMonthMessage = "ชื่อเดือนไม่ถูกต้อง... โปรดเลือกเดือนจากรายการ";
inline constexpr const char* kBadDayMessage = "วันที่ที่เลือกไม่มีในเดือนนี้... โปรดเลือกวันที่อีกครั้ง";
inline constexpr const char* kBadTypedDateMessage =
    "วันที่ที่พิมพ์ไม่ถูกต้อง... โปรดพิมพ์ วัน/เดือน/ปี พ.ศ. เช่น 5/10/2568\r\nหรือเลือกวันที่จากปฏิทิน";

// A date typed as day/month/year ("5/10/2568"; "/", "-" or "." between them; the
// Buddhist-era year in four digits, or its last two): the Gregorian yyyymmdd, or
// nothing for a text that is no such day.
std::optional<int64_t> TypedDate(const std::string& text);

// The date checks of the screens that may not take a day before one they hold
// (a cheque's receipt, an advance's borrowing, a guarantee's receipt, the receipt
// of the tax being remitted). An equal date passes.
enum class DateCheck { Cheque, AdvanceReturn, Guarantee, TaxRemittance };
// A Check hook that refuses a date before earliest() with the screen's message.
// The guarantee screens also empty their date field (when given).
std::function<bool(const PickedDate&)> NotBeforeCheck(DateCheck kind, std::function<int64_t()> earliest,
                                                      forms::TextBox* dateField = nullptr);
// The message and title of each check.
struct DateCheckMessage {
  std::string prompt;
  std::string title;
};
DateCheckMessage MessageOf(DateCheck kind);

class CalendarPicker {
 public:
  // k: the calendar's number on its screen (0 for a one-calendar screen).
  CalendarPicker(forms::Form* form, CalendarControls controls, int k = 0);
  ~CalendarPicker();
  CalendarPicker(const CalendarPicker&) = delete;
  CalendarPicker& operator=(const CalendarPicker&) = delete;

  forms::PictureBox& Box() { return *pic_; }
  forms::ComboBox& MonthCombo() { return *month_; }
  forms::ComboBox& YearCombo() { return *year_; }
  forms::Label& Day(int cell);  // cell 0..34, row by row
  int Number() const { return k_; }

  // --- What the screen plugs in ---
  forms::TextBox* DateField = nullptr;  // gets the date text of an accepted day
  int64_t* ScreenDate = nullptr;        // gets the D8601 of an accepted day
  bool HideOnAccept = true;             // false: the calendar stays open
  // True for a screen whose clicked day shows yellow: the cell of a day of the
  // month turns yellow at the click, also when the screen's check then refuses the
  // day; the other cells go back to the calendar's grey. Null: never.
  std::function<bool()> MarkClickedDay;
  MonthYearRule MonthRule = MonthYearRule::AutumnOfFiscal;
  std::function<bool()> Armed;                   // false: a day click does nothing
  std::function<bool(const PickedDate&)> Check;  // false refuses (the hook tells the user)
  std::function<void(const PickedDate&)> Taken;  // the screen's next step
  std::function<void()> MonthChosen;             // after a month choice laid the grid out
  std::function<void()> YearChosen;              // after a year choice laid the grid out

  // --- Operations ---
  // Lays out the grid for the month whose first day is firstDay (yyyymmdd).
  void FillMonthCalendar(int64_t firstDay, const std::string& monthCode, int gregorianYear);
  // The same for the first day of month "01".."12" of a Gregorian year.
  void ShowMonth(const std::string& monthCode, int gregorianYear);
  // Set-up as the screen opens: the month combo shows the month's full name, the
  // year combo the BE year of that month within the fiscal year, then the grid.
  void SetUp(const std::string& monthCode);
  // Replaces the year list: while currentBE is at most the fiscal year it is
  // currentBE + firstOffset .. currentBE + 1 with the text currentBE, afterwards the
  // fiscal year - 2 .. the fiscal year with the text fiscal year - 1.
  void FillYearList(int currentBE, int firstOffset = -2);
  void Show() { pic_->Visible = true; }
  void Hide() { pic_->Visible = false; }

  // Handlers (wired to the controls; screens may call them too).
  void MonthComboClick();
  void YearComboClick();
  void DayClick(int cell);

  // A date typed into DateField instead of clicked. TypedKey goes into the
  // field's KeyPress: digits and the separators go in (the first one replacing a
  // date the field shows in words), Backspace empties such a date, other keys are
  // dropped. TakeTyped goes where the user leaves the field (LostFocus): a typed
  // date is taken as a click of that day would take it; one that is no date is
  // refused with kBadTypedDateMessage and the calendar shows. True when nothing
  // was typed or the typed date was taken.
  void TypedKey(int& KeyAscii);
  bool TakeTyped();
  // Makes DateField take a typed date through the two above, around the
  // handlers the screen gave it (call it after them): a typing key goes to
  // TypedKey, any other to the screen's KeyPress; leaving the field takes the
  // typed date, or keeps the focus there with the calendar up.
  void TakeTypedDates();

  // The last day click's values.
  const PickedDate& Picked() const { return picked_; }
  // The Gregorian year and month code the grid was last laid out for.
  int LaidOutYear() const { return laidYear_; }
  const std::string& LaidOutMonth() const { return laidMonth_; }

 private:
  void Relayout();  // for what the combos show, when they show a month and a year
  bool ReadCombos(PickedDate& d, bool tell);
  void PaintDays(int marked);  // marked: the yellow cell, -1 none

  forms::Form* form_;
  int k_;
  std::unique_ptr<forms::PictureBox> ownPic_;
  std::unique_ptr<forms::ComboBox> ownMonth_, ownYear_;
  std::vector<std::unique_ptr<forms::Label>> ownDays_;
  forms::PictureBox* pic_ = nullptr;
  forms::ComboBox* month_ = nullptr;
  forms::ComboBox* year_ = nullptr;
  std::array<forms::Label*, kDayCells> days_{};
  PickedDate picked_;
  int laidYear_ = 0;
  std::string laidMonth_;
  bool relaying_ = false;
};

}  // namespace core
