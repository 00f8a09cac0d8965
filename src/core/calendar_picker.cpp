/*
 * Turns a clicked grid cell or a typed day/month/year into one checked date for a screen. The
 * combos hold the month and the Buddhist-era year, MonthLayout computes the cells, and laidMonth_
 * and laidYear_ remember what the grid was last drawn for. DayClick compares the combos with that
 * memory and runs the screen's Check before it writes the field and the screen's date; TakeTyped
 * sets combos and grid, then goes through the same DayClick. relaying_ mutes the combo handlers
 * while the code itself changes their texts, so a half-updated pair is not laid out.
 */
#include "core/calendar_picker.h"

#include <stdexcept>

#include "core/clock.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"

namespace core {

namespace {

const char* const kMonthNames[12] = {"มกราคม",  "กุมภาพันธ์", "มีนาคม",  "เมษายน", "พฤษภาคม",  "มิถุนายน",
                                     "กรกฎาคม", "สิงหาคม",  "กันยายน", "ตุลาคม",  "พฤศจิกายน", "ธันวาคม"};
// Sunday first, in the order of kDayColumnLeft and of WeekdayOf.
const char* const kWeekdayAbbr[7] = {"อา", "จ", "อ", "พ", "พฤ", "ศ", "ส"};

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// 1..12 for a code "01".."12"; 0 otherwise.
int MonthNumberOfCode(const std::string& code) {
  // The character tests still let "00" and "13" to "19" through; the range test below turns those
  // into 0.
  if (code.size() != 2 || code[0] < '0' || code[0] > '1' || code[1] < '0' || code[1] > '9') return 0;
  const int m = (code[0] - '0') * 10 + (code[1] - '0');
  return m >= 1 && m <= 12 ? m : 0;
}

std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as months of the year before, so the leap day falls at the end of
  // the shifted year. 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe 135080, and
  // 584388 + 135080 - 719468 gives day 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

forms::Picture CalendarBackground() {
  forms::Picture p;
  p.id = "calendar.background";
  p.style = "calendar";
  p.title = "ปฏิทิน";
  p.backColor = kCalendarBackColor;
  p.width = 2475;
  p.height = 2145;
  for (int c = 0; c < 7; ++c) p.captions.push_back({kDayColumnLeft[c] + 30, 480, kWeekdayAbbr[c], 9});
  return p;
}

}  // namespace

// --- Layout of a month -------------------------------------------------------------

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(const std::string& monthCode, int gregorianYear) {
  switch (MonthNumberOfCode(monthCode)) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return IsLeapYear(gregorianYear) ? 29 : 28;
    default: return 0;
  }
}

int WeekdayOf(int64_t d8601) {
  const int64_t y = d8601 / 10000;
  const int m = static_cast<int>(d8601 / 100 % 100);
  const int d = static_cast<int>(d8601 % 100);
  const int64_t days = DaysFromCivil(y, m, d);
  // 1970-01-01 was a Thursday (5 when Sunday is 1).
  int64_t w = (days + 4) % 7;
  // The remainder is negative for some days before 1970: 1969-12-27 is day -5, which gives -1,
  // then 6, and so Saturday 7.
  if (w < 0) w += 7;
  return static_cast<int>(w) + 1;
}

std::array<DayCell, kDayCells> MonthLayout(int64_t firstDay, const std::string& monthCode, int gregorianYear) {
  std::array<DayCell, kDayCells> cells{};
  const int length = DaysInMonth(monthCode, gregorianYear);
  // An unknown month code yields 35 empty cells, which is how callers blank the grid. WeekdayOf is
  // not reached then, so firstDay need not be a real date.
  if (length == 0) return cells;
  // Empty cells before the 1st. August 2026 starts on a Saturday: before is 6, days 1 to 29 fill
  // cells 6 to 34, and 30 and 31 are left for the loop below.
  const int before = WeekdayOf(firstDay) - 1;
  int d = 1;
  for (int j = before; j < kDayCells && d <= length; ++j, ++d) {
    cells[j].Caption = std::to_string(d);
    cells[j].Tag = TwoDigits(d);
  }
  // At most two days are left over, and then at least five cells of row 0 are empty, so a wrapped
  // day cannot overwrite another.
  for (int j = 0; d <= length; ++j, ++d) {
    cells[j].Caption = std::to_string(d);
    cells[j].Tag = std::to_string(d);
  }
  return cells;
}

void FillMonthCalendar(forms::ControlArray<forms::Label>& lblDay, int64_t firstDay, const std::string& monthCode,
                       int gregorianYear, int index) {
  int base = -1;
  if (index >= 0 && index <= 5) base = index * kDayCells;
  if (index == 99) base = 0;
  // All 35 labels must exist before the first is written, so a calendar is filled whole or not
  // touched: index 5 needs 210 labels.
  if (base < 0 || lblDay.Count() < base + kDayCells) return;
  const auto cells = MonthLayout(firstDay, monthCode, gregorianYear);
  for (int j = 0; j < kDayCells; ++j) {
    lblDay[base + j].Caption = cells[j].Caption;
    lblDay[base + j].Tag = cells[j].Tag;
  }
}

// --- Dates ---------------------------------------------------------------------------

std::string TrnDateText(int64_t d8601) {
  const int64_t y = d8601 / 10000;
  const int m = static_cast<int>(d8601 / 100 % 100);
  const int d = static_cast<int>(d8601 % 100);
  if (y <= 0 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(TwoDigits(m), static_cast<int>(y))) return "";
  // For 20210105 the year is 2021 + 543 = 2564, shown as 64.
  return std::to_string(d) + " " + MonthAbbrOfCode(TwoDigits(m)) + " " + TwoDigits(static_cast<int>((y + 543) % 100));
}

bool IsFourDigitYear(const std::string& text) {
  if (text.size() != 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int CurrentBEYear() { return Now().year + 543; }

// The text is not trimmed, so a year with blanks around it counts as none. The digit test also
// keeps std::stoi from throwing on an empty text.
int FiscalYearNumber() { return IsFourDigitYear(mdMain::CurVornYear) ? std::stoi(mdMain::CurVornYear) : 0; }

int BEYearOfFiscalMonth(const std::string& monthCode, int fiscalYear) {
  const int m = MonthNumberOfCode(monthCode);
  if (m == 0 || fiscalYear <= 0) return 0;
  // The fiscal year starts in October of the year before: for 2568, month "10" lies in 2567 and
  // month "01" in 2568.
  return m >= 10 ? fiscalYear - 1 : fiscalYear;
}

DateCheckMessage MessageOf(DateCheck kind) {
  switch (kind) {
    case DateCheck::Cheque: return {"ป้อนวันที่ผิดพลาด... เพราะเป็นวันที่ก่อนการรับเช็ค...โปรดตรวจสอบอีกครั้ง", "แจ้งการทำงานผิดพลาด"};
    case DateCheck::AdvanceReturn:
      return {"เกิดความผิดพลาดในการทำงาน..." + forms::vbCrLf + "ว.ด.ป. ที่คืนเงินยืมจะเป็นวันก่อนวันยืมไม่ได้", "การแจ้งเตือน"};
    case DateCheck::Guarantee:
      return {"เกิดความผิดพลาดในการทำงาน..." + forms::vbCrLf +
                  "ว.ด.ป. ที่ทำรายการจะเกิดก่อน วันรับเงินประเกันไม่ได้... โปรดตรวจสอบอีกครั้ง",
              "การแจ้งเตือน"};
    case DateCheck::TaxRemittance: return {"ผิดพลาด  :  วันที่นำส่ง ก่อนวันรับ", "แจ้งความผิดพลาด"};
  }
  return {};
}

std::function<bool(const PickedDate&)> NotBeforeCheck(DateCheck kind, std::function<int64_t()> earliest,
                                                      forms::TextBox* dateField) {
  // earliest runs at each check, not when the hook is built, so it sees the screen's current
  // value. dateField is kept as a bare pointer and must outlive the hook.
  return [kind, earliest = std::move(earliest), dateField](const PickedDate& d) {
    // Dates in yyyymmdd form compare as plain numbers in calendar order.
    if (d.D8601 >= earliest()) return true;
    const DateCheckMessage m = MessageOf(kind);
    forms::MsgBox(m.prompt, forms::vbOKOnly, m.title);
    if (kind == DateCheck::Guarantee && dateField) dateField->Text = "";
    return false;
  };
}

std::optional<int64_t> TypedDate(const std::string& text) {
  const std::string t = Trim(text);
  int parts[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int k = 0;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      // Four digits at most in a part, which also keeps the running number far from overflow.
      if (digits[k] >= 4) return std::nullopt;
      parts[k] = parts[k] * 10 + (c - '0');
      ++digits[k];
    } else if ((c == '/' || c == '-' || c == '.') && k < 2 && digits[k] > 0) {
      ++k;
    } else {
      return std::nullopt;
    }
  }
  if (k != 2 || digits[2] == 0 || digits[0] > 2 || digits[1] > 2) return std::nullopt;
  int be = parts[2];
  // Two digits mean a year of the 2500s: "5/10/68" becomes 2568, Gregorian 2025, and the result is
  // 20251005. One or three digits are refused.
  if (digits[2] == 2) be += 2500;
  else if (digits[2] != 4) return std::nullopt;
  const int gregorian = be - 543;
  if (gregorian < 1900 || gregorian > 2200) return std::nullopt;
  const int month = parts[1], day = parts[0];
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(TwoDigits(month), gregorian)) return std::nullopt;
  return int64_t{gregorian} * 10000 + month * 100 + day;
}

namespace {

// Only what a user types for a date: digits and separators.
bool IsTypedText(const std::string& text) {
  // The display form "5 ม.ค. 64" fails this test by its blanks and letters; that is how the typing
  // code tells an accepted date from one still being typed. Callers trim the text first.
  if (text.empty()) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.')) return false;
  return true;
}

}  // namespace

// --- The picker ----------------------------------------------------------------------

CalendarPicker::CalendarPicker(forms::Form* form, CalendarControls c, int k) : form_(form), k_(k) {
  // A screen's control must never sit in a box the picker owns: the box would
  // go first when the screen is destroyed.
  if (!c.picMyCalendar && (c.myCboMonth || c.myCboYear || c.lblDay))
    throw std::invalid_argument("CalendarPicker: borrowed combos or day labels need the screen's picture box");
  pic_ = c.picMyCalendar;
  if (!pic_) {
    ownPic_ = std::make_unique<forms::PictureBox>(form, "picMyCalendar", k);
    pic_ = ownPic_.get();
    pic_->BorderStyle = 0;
    pic_->Visible = false;
  }
  pic_->Width = 2475;
  pic_->Height = 2145;
  pic_->BackColor = kCalendarBackColor;
  if (pic_->Picture->empty()) pic_->Picture = CalendarBackground();

  month_ = c.myCboMonth;
  if (!month_) {
    ownMonth_ = std::make_unique<forms::ComboBox>(form, "myCboMonth", k);
    month_ = ownMonth_.get();
    month_->Style = 0;
  }
  year_ = c.myCboYear;
  if (!year_) {
    ownYear_ = std::make_unique<forms::ComboBox>(form, "myCboYear", k);
    year_ = ownYear_.get();
    year_->Style = 0;
  }
  month_->SetContainer(*pic_);
  month_->Move(40, 60, 1395);
  year_->SetContainer(*pic_);
  year_->Move(1450, 60, 945);
  // A borrowed combo that already has a list keeps it.
  if (month_->ListCount() == 0)
    for (const char* name : kMonthNames) month_->AddItem(name);

  for (int j = 0; j < kDayCells; ++j) {
    // Label numbers run on across a screen's calendars, 35 to each. An array too short for this
    // calendar is used as far as it goes, and the picker makes the remaining labels.
    const int index = k_ * kDayCells + j;
    forms::Label* lbl = nullptr;
    if (c.lblDay && index < c.lblDay->Count()) {
      lbl = &(*c.lblDay)[index];
    } else {
      ownDays_.push_back(std::make_unique<forms::Label>(form, "lblDay", index));
      lbl = ownDays_.back().get();
    }
    days_[j] = lbl;
    lbl->SetContainer(*pic_);
    lbl->Move(kDayColumnLeft[j % 7], kDayRowTop[j / 7], 255, 240);
    // Opaque in the field's own grey: the day shows as plain text in its
    // weekday colour rather than as a button face.
    lbl->BackStyle = 1;
    lbl->BackColor = kCalendarBackColor;
    lbl->Alignment = forms::vbCenter;
    lbl->FontName = "Tahoma";
    lbl->FontSize = 9.75;
    if (j % 7 == 0) lbl->ForeColor = kSundayColor;
    if (j % 7 == 6) lbl->ForeColor = kSaturdayColor;
    // The handlers hold this picker's address and the cell number within its own grid, not the
    // label's index on the screen.
    lbl->onClick = [this, j] { DayClick(j); };
  }

  month_->onClick = [this] { MonthComboClick(); };
  month_->onChange = [this] { Relayout(); };
  year_->onClick = [this] { YearComboClick(); };
  year_->onChange = [this] { Relayout(); };
}

// Members go in reverse order of declaration: the owned day labels and combos before the owned box
// that contains them.
CalendarPicker::~CalendarPicker() = default;

// A cell outside 0 to 34 throws std::out_of_range; a negative one becomes a huge index and throws
// too.
forms::Label& CalendarPicker::Day(int cell) { return *days_.at(static_cast<size_t>(cell)); }

void CalendarPicker::FillMonthCalendar(int64_t firstDay, const std::string& monthCode, int gregorianYear) {
  const auto cells = MonthLayout(firstDay, monthCode, gregorianYear);
  for (int j = 0; j < kDayCells; ++j) {
    days_[j]->Caption = cells[j].Caption;
    days_[j]->Tag = cells[j].Tag;
  }
  // DayClick compares these with the combos, so they must change together with the cells.
  laidYear_ = gregorianYear;
  laidMonth_ = monthCode;
  // A yellow cell would name another day in the new month.
  if (MarkClickedDay) PaintDays(-1);
}

void CalendarPicker::PaintDays(int marked) {
  for (int j = 0; j < kDayCells; ++j) days_[j]->BackColor = j == marked ? kPickedDayColor : kCalendarBackColor;
}

void CalendarPicker::ShowMonth(const std::string& monthCode, int gregorianYear) {
  const int m = MonthNumberOfCode(monthCode);
  FillMonthCalendar(static_cast<int64_t>(gregorianYear) * 10000 + m * 100 + 1, monthCode, gregorianYear);
}

void CalendarPicker::SetUp(const std::string& monthCode) {
  const int be = BEYearOfFiscalMonth(monthCode, FiscalYearNumber());
  // Change events raised by the two assignments are ignored; the one ShowMonth at the end draws
  // the grid.
  relaying_ = true;
  month_->Text = MonthNameOf("Stng", monthCode);
  // The year first, so the grid is never laid out for the wrong calendar year.
  year_->Text = be > 0 ? std::to_string(be) : std::string();
  relaying_ = false;
  // Without a usable fiscal year or month code the empty code blanks the grid.
  ShowMonth(be > 0 ? monthCode : std::string(), be - 543);
}

// Changes the combo alone, not the grid, so SetUp or ShowMonth has to follow. With fiscal year
// 2568, a current year of 2568 lists 2566 to 2569 and shows 2568; a current year of 2569 lists
// 2566 to 2568 and shows 2567.
void CalendarPicker::FillYearList(int currentBE, int firstOffset) {
  const int fiscal = FiscalYearNumber();
  relaying_ = true;
  year_->Clear();
  if (currentBE <= fiscal) {
    for (int d = firstOffset; d <= 1; ++d) year_->AddItem(std::to_string(currentBE + d));
    year_->Text = std::to_string(currentBE);
  } else {
    for (int d = -2; d <= 0; ++d) year_->AddItem(std::to_string(fiscal + d));
    year_->Text = std::to_string(fiscal - 1);
  }
  relaying_ = false;
}

void CalendarPicker::Relayout() {
  if (relaying_) return;
  const std::string code = MonthCodeOfName(Trim(month_->Text));
  const std::string year = Trim(year_->Text);
  // While a year or month is half typed, such as "256", the last grid stays as it is.
  if (MonthNumberOfCode(code) == 0 || !IsFourDigitYear(year)) return;
  ShowMonth(code, std::stoi(year) - 543);
}

void CalendarPicker::MonthComboClick() {
  if (relaying_) return;
  const std::string code = MonthCodeOfName(Trim(month_->Text));
  const int fiscal = FiscalYearNumber();
  relaying_ = true;
  switch (MonthRule) {
    case MonthYearRule::AutumnOfFiscal:
      // With fiscal year 2568 shown, choosing October turns the year to 2567. Another year on show
      // stays, and choosing January afterwards does not bring 2568 back.
      if (MonthNumberOfCode(code) >= 10 && fiscal > 0 && Trim(year_->Text) == std::to_string(fiscal))
        year_->Text = std::to_string(fiscal - 1);
      break;
    case MonthYearRule::YearOfFiscalMonth: {
      const int be = BEYearOfFiscalMonth(code, fiscal);
      year_->Text = be > 0 ? std::to_string(be) : std::string();
      break;
    }
    case MonthYearRule::KeepYear: break;
  }
  // Must be cleared before Relayout, which returns at once while it is set.
  relaying_ = false;
  Relayout();
  // Runs even when Relayout found no valid month and year and left the grid alone.
  if (MonthChosen) MonthChosen();
}

void CalendarPicker::YearComboClick() {
  if (relaying_) return;
  Relayout();
  if (YearChosen) YearChosen();
}

// Both combos are checked before anything is written, so a refusal leaves d untouched. The day,
// the D8601 and the date text are left for DayClick to fill.
bool CalendarPicker::ReadCombos(PickedDate& d, bool tell) {
  const std::string year = Trim(year_->Text);
  if (!IsFourDigitYear(year)) {
    if (tell) forms::MsgBox(kBadYearMessage, forms::vbOKOnly, kCalendarErrorTitle);
    return false;
  }
  const std::string code = MonthCodeOfName(Trim(month_->Text));
  if (MonthNumberOfCode(code) == 0) {
    if (tell) forms::MsgBox(kBadMonthMessage, forms::vbOKOnly, kCalendarErrorTitle);
    return false;
  }
  d.YearText = year.substr(2);
  d.MonthCode = code;
  d.BEYear = std::stoi(year);
  d.MonthNumber = MonthNumberOfCode(code);
  d.FiscalMonth = FiscalMonthIndex(code);
  return true;
}

void CalendarPicker::DayClick(int cell) {
  if (Armed && !Armed()) return;
  const std::string tag = Trim(Day(cell).Tag);
  // A cell without a day is ignored silently, before the combos are read, so no message appears
  // for it.
  if (tag.empty()) return;
  PickedDate d;
  if (!ReadCombos(d, true)) return;
  int day = 0;
  // A tag with any other character ends at 100 and stays there, which the range test below
  // refuses; "05" gives 5.
  for (char c : tag) day = c >= '0' && c <= '9' && day < 100 ? day * 10 + (c - '0') : 100;
  const int gregorian = static_cast<int>(d.BEYear) - 543;
  // The grid must show the month the combos name; otherwise the cell is not that day.
  if (day < 1 || day > DaysInMonth(d.MonthCode, gregorian) || laidMonth_ != d.MonthCode || laidYear_ != gregorian) {
    // Redraws the grid for the combos, so that the next click can succeed.
    ShowMonth(d.MonthCode, gregorian);
    forms::MsgBox(kBadDayMessage, forms::vbOKOnly, kCalendarErrorTitle);
    return;
  }
  d.DayText = TwoDigits(day);
  // 5 October 2568 gives 2025 * 10000 + 10 * 100 + 5 = 20251005.
  d.D8601 = static_cast<int64_t>(gregorian) * 10000 + d.MonthNumber * 100 + day;
  d.DateText = std::to_string(day) + " " + MonthAbbrOfCode(d.MonthCode) + " " + d.YearText;
  // Stored before the screen's check, so Picked() also returns a day that Check then refuses,
  // while DateField and ScreenDate keep what they held unless the hook changes them.
  picked_ = d;
  if (MarkClickedDay && MarkClickedDay()) PaintDays(cell);
  if (Check && !Check(picked_)) return;
  if (DateField) DateField->Text = picked_.DateText;
  if (ScreenDate) *ScreenDate = picked_.D8601;
  if (HideOnAccept) Hide();
  // Comes last: the hook finds the field and the screen's date already written and, with
  // HideOnAccept, the calendar closed.
  if (Taken) Taken(picked_);
}

}  // namespace core

namespace core {

void CalendarPicker::TypedKey(int& KeyAscii) {
  if (!DateField) {
    // Setting the key to 0 drops it.
    KeyAscii = 0;
    return;
  }
  const bool typing = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '/' || KeyAscii == '-' || KeyAscii == '.';
  if (!typing && KeyAscii != 8) {
    KeyAscii = 0;
    return;
  }
  const std::string now = Trim(DateField->Text);
  // An empty field or a date still being typed is edited as usual, Backspace included.
  if (now.empty() || IsTypedText(now)) return;
  // The day shown in words goes as a whole.
  DateField->Text = "";
  DateField->SelStart = 0;
  DateField->SelLength = 0;
  // The field is already empty, so Backspace has nothing more to delete; a digit or separator goes
  // on into the emptied field.
  if (KeyAscii == 8) KeyAscii = 0;
}

void CalendarPicker::TakeTypedDates() {
  if (!DateField) return;
  forms::TextBox& field = *DateField;
  // The screen's handler is moved into the wrapper, so DateField and its handlers must be set
  // before this call; a handler assigned later would replace the wrapper.
  auto key = std::move(field.onKeyPress);
  field.onKeyPress = [this, key](int& KeyAscii) {
    const bool typing =
        KeyAscii == 8 || KeyAscii >= 32;  // Backspace and characters; Enter, Tab and Escape are the screen's
    if (typing) TypedKey(KeyAscii);
    else if (key) key(KeyAscii);
  };
  auto lost = std::move(field.onLostFocus);
  field.onLostFocus = [this, lost, &field] {
    // The screen's own step runs first, so a field it hides or disables is not checked and does
    // not pull the focus back.
    if (lost) lost();
    if (field.EffectivelyVisible() && field.Enabled.get() && !TakeTyped()) field.SetFocus();
  };
}

bool CalendarPicker::TakeTyped() {
  if (!DateField) return true;
  const std::string text = Trim(DateField->Text);
  // An accepted date is shown in words and therefore passes here, so leaving the field again does
  // not take it a second time.
  if (!IsTypedText(text)) return true;
  const std::optional<int64_t> d = TypedDate(text);
  if (!d) {
    forms::MsgBox(kBadTypedDateMessage, forms::vbOKOnly, kCalendarErrorTitle);
    // No day taken before stands for what the field now shows.
    if (ScreenDate) *ScreenDate = 0;
    Show();
    return false;
  }
  const std::string code = TwoDigits(static_cast<int>(*d / 100 % 100));
  const int gregorian = static_cast<int>(*d / 10000);
  // DayClick reads the combos again and compares them with the grid, so both must show the typed
  // month before the cell is looked up.
  relaying_ = true;
  month_->Text = MonthNameOf("Stng", code);
  year_->Text = std::to_string(gregorian + 543);
  relaying_ = false;
  ShowMonth(code, gregorian);
  const int day = static_cast<int>(*d % 100);
  for (int j = 0; j < kDayCells; ++j) {
    const std::string tag = Trim(days_[j]->Tag);
    // Searching by tag also finds a 30 or 31 that was wrapped into row 0.
    if (!tag.empty() && std::stoi(tag) == day) {
      DayClick(j);
      // Taken unless the screen's own check refused the day.
      return DateField->Text.get() != text;
    }
  }
  return false;
}

}  // namespace core
