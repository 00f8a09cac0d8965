// The calendar date picker: month layouts, combo choices that relay the grid,
// day clicks that build the date and its text, refusals, and the screen hooks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/mdMain.h"
#include "core/calendar_picker.h"
#include "platform/forms/forms.h"
#include "support/headless_test.h"

namespace {

using core::CalendarPicker;

// A screen with two calendars: calendar 0 makes all its controls, calendar 1
// borrows the screen's picture box and combos.
class CalendarHost : public forms::Form {
 public:
  CalendarHost() : Form("frmCalendarHost") {}
  forms::TextBox txtDate{this, "txtDate"};
  forms::TextBox txtNext{this, "txtNext"};
  forms::PictureBox picMyCalendar1{this, "picMyCalendar", 1};
  forms::ComboBox myCboMonth1{this, "myCboMonth", 1};
  forms::ComboBox myCboYear1{this, "myCboYear", 1};
  CalendarPicker cal0{this, {}, 0};
  // Declared after the controls it borrows: members are built in order and destroyed in reverse,
  // so the box and both combos exist for as long as this calendar does.
  CalendarPicker cal1{this, {&picMyCalendar1, &myCboMonth1, &myCboYear1}, 1};
};

// Each test gets a shown host screen in fiscal year 2564, with cal standing for its calendar 0.
// Open lays a month out and shows it, CellOf finds the cell of a day, and a click on that cell
// runs the picker's checks. The outcome is read from Picked(), from the date field and from
// screenDate, which SetUp wires to the picker. Calendar 1 stays unwired until a test needs it.
class CalendarPickerTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mdMain::ResetSharedState();
    // Fiscal 2564 runs from October 2563 to September 2564, that is October 2020 to September
    // 2021. The dates expected below rest on this unless a test sets another year.
    mdMain::CurVornYear = "2564";
    forms::OverrideForm("frmCalendarHost", [] { return std::make_unique<CalendarHost>(); });
    host = dynamic_cast<CalendarHost*>(&forms::FormByName("frmCalendarHost"));
    ASSERT_NE(host, nullptr);
    host->Show();
    cal = &host->cal0;
    cal->DateField = &host->txtDate;
    cal->ScreenDate = &screenDate;
  }
  void TearDown() override {
    mdMain::ResetSharedState();
    HeadlessTest::TearDown();
  }
  // The cell that shows day `day` (its caption), or -1.
  int CellOf(int day) {
    for (int j = 0; j < core::kDayCells; ++j)
      if (cal->Day(j).Caption.get() == std::to_string(day)) return j;
    return -1;
  }
  // Show is a step of its own because an accepted click hides the calendar; tests that click again
  // call Show without setting the month up anew.
  void Open(const std::string& month) {
    cal->SetUp(month);
    cal->Show();
  }

  CalendarHost* host = nullptr;
  CalendarPicker* cal = nullptr;
  int64_t screenDate = 0;
};

// The grid has five rows of seven cells starting on Sunday, so a long month that starts late runs
// over its end. August 2020 starts on a Saturday in cell 6: day 29 lands in cell 34, and days 30
// and 31 go to cells 0 and 1.
TEST(MonthLayout, DaysWeekPositionAndWrapIntoTheFirstRow) {
  struct Case {
    const char* what;
    int64_t firstDay;
    const char* month;
    // A Gregorian year, unlike the Buddhist Era years the combos show.
    int year;
    int dayOneCell;  // -1: empty grid
    int days;
    std::vector<const char*> wrapped;  // tags of cells 0.. holding wrapped days
  };
  const Case cases[] = {
      {"February 2000, leap by 400", 20000201, "02", 2000, 2, 29, {}},
      {"February 2100, not leap by 100", 21000201, "02", 2100, 1, 28, {}},
      {"February 1900", 19000201, "02", 1900, 4, 28, {}},
      {"February 2024, leap by 4", 20240201, "02", 2024, 4, 29, {}},
      {"October 2020 fills to the last cell", 20201001, "10", 2020, 4, 31, {}},
      {"31 days from a Saturday", 20200801, "08", 2020, 6, 31, {"30", "31"}},
      {"31 days from a Friday", 20210101, "01", 2021, 5, 31, {"31"}},
      {"30 days from a Saturday", 20180901, "09", 2018, 6, 30, {"30"}},
      {"30 days from a Sunday", 20201101, "11", 2020, 0, 30, {}},
      {"no such month", 20201301, "13", 2020, -1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto cells = core::MonthLayout(c.firstDay, c.month, c.year);
    EXPECT_EQ(core::DaysInMonth(c.month, c.year), c.days);
    // Counting the filled cells catches a day laid out twice or left over in a cell that the
    // checks further down do not visit.
    int shown = 0;
    for (const auto& cell : cells) shown += cell.Caption.empty() ? 0 : 1;
    EXPECT_EQ(shown, c.days);
    // An empty grid has no first cell, and -1 must not be used as an index.
    if (c.dayOneCell < 0) continue;
    EXPECT_EQ(cells[c.dayOneCell].Caption, "1");
    EXPECT_EQ(cells[c.dayOneCell].Tag, "01");
    // Stops at the last cell or at the last day, whichever comes first. From a Friday, cells 5 to
    // 34 take days 1 to 30, and day 31 is left for the wrapped check.
    for (int j = c.dayOneCell; j < core::kDayCells && j - c.dayOneCell < c.days; ++j) {
      const int day = j - c.dayOneCell + 1;
      EXPECT_EQ(cells[j].Caption, std::to_string(day)) << "cell " << j;
      EXPECT_EQ(cells[j].Tag, (day < 10 ? "0" : "") + std::to_string(day)) << "cell " << j;
    }
    for (size_t j = 0; j < c.wrapped.size(); ++j) {
      EXPECT_EQ(cells[j].Tag, c.wrapped[j]) << "cell " << j;
      // Caption and tag are the same here because a wrapped day is 30 or 31 and needs no leading
      // zero.
      EXPECT_EQ(cells[j].Caption, c.wrapped[j]) << "cell " << j;
    }
    // Between the wrapped days and day 1 the cells stay empty.
    for (int j = static_cast<int>(c.wrapped.size()); j < c.dayOneCell; ++j)
      EXPECT_TRUE(cells[j].Tag.empty()) << "cell " << j;
  }
}

TEST(MonthLayout, CalendarIndexSelectsItsLabels) {
  forms::Form f("frmManyCalendars");
  forms::ControlArray<forms::Label> lblDay(&f, "lblDay", 4 * core::kDayCells);
  struct Case {
    int index;
    int firstLabel;  // -1: nothing is laid out
  };
  // Each calendar owns 35 labels in a row, so index 3 starts at label 3 * 35 = 105. Index 99 lays
  // out the first block just as 0 does; the other numbers outside 0 to 3 must leave all 140 labels
  // alone.
  const Case cases[] = {{0, 0}, {1, 35}, {3, 105}, {99, 0}, {4, -1}, {6, -1}, {-1, -1}, {98, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Emptied for each case, or the days of the case before would pass for labels this one has
    // filled.
    for (auto& l : lblDay) {
      l->Caption = "";
      l->Tag = "";
    }
    // November 2020 starts on a Sunday and has 30 days, so the filled labels are simply the first
    // 30 of the block, with no gap and no wrapping.
    core::FillMonthCalendar(lblDay, 20201101, "11", 2020, c.index);
    for (int i = 0; i < lblDay.Count(); ++i) {
      const bool mine = c.firstLabel >= 0 && i >= c.firstLabel && i < c.firstLabel + 30;
      EXPECT_EQ(lblDay[i].Tag.get().empty(), !mine) << "label " << i;
    }
  }
}

// The year is the Buddhist Era one cut to two digits: 2021 + 543 = 2564 gives 64, and 2057 + 543 =
// 2600 gives 00 with both zeros kept. A number that is no real day, such as 29 February 2021,
// month 13 or 0, gives an empty text.
TEST(TrnDateText, DayAbbreviationAndTwoDigitYear) {
  const std::pair<int64_t, const char*> cases[] = {
      {20210105, "5 ม.ค. 64"},
      {20201031, "31 ต.ค. 63"},
      {20000229, "29 ก.พ. 43"},
      {20570301, "1 มี.ค. 00"},
      {20210229, ""},
      {20211301, ""},
      {0, ""},
  };
  for (const auto& [d, want] : cases) EXPECT_EQ(core::TrnDateText(d), want) << d;
}

// Both calendars must come out alike, whether the picker made the controls or borrowed them from
// the screen.
TEST_F(CalendarPickerTest, LabelsAreNamedPlacedAndColouredByWeekday) {
  for (int k : {0, 1}) {
    CalendarPicker& c = k == 0 ? host->cal0 : host->cal1;
    EXPECT_EQ(host->ControlNamed("picMyCalendar", k), &c.Box());
    EXPECT_EQ(host->ControlNamed("myCboMonth", k), &c.MonthCombo());
    EXPECT_EQ(host->ControlNamed("myCboYear", k), &c.YearCombo());
    EXPECT_EQ(c.MonthCombo().ListCount(), 12);
    EXPECT_EQ(c.MonthCombo().List(0), "มกราคม");
    EXPECT_EQ(c.MonthCombo().List(11), "ธันวาคม");
    EXPECT_EQ(c.MonthCombo().GetContainer(), &c.Box());
    // Cells 0 and 34 are the first and last, 6 ends the first row, and 8 is the second column of
    // the second row, which tells row from column if the two were swapped.
    for (int j : {0, 6, 8, 34}) {
      SCOPED_TRACE(std::to_string(k) + "/" + std::to_string(j));
      forms::Label& l = c.Day(j);
      // Label numbers run on across the calendars of a screen: cell 8 of calendar 1 is lblDay 43.
      EXPECT_EQ(host->ControlNamed("lblDay", 35 * k + j), &l);
      EXPECT_EQ(l.GetContainer(), &c.Box());
      EXPECT_EQ(l.Left.get(), core::kDayColumnLeft[j % 7]);
      EXPECT_EQ(l.Top.get(), core::kDayRowTop[j / 7]);
      EXPECT_EQ(l.Width.get(), 255);
      EXPECT_EQ(l.Height.get(), 240);
      EXPECT_EQ(l.Alignment.get(), forms::vbCenter);
      EXPECT_FALSE(l.ActsAsButton());  // drawn as its day number, not as a button face
    }
    EXPECT_EQ(c.Day(0).ForeColor.get(), core::kSundayColor);
    EXPECT_EQ(c.Day(28).ForeColor.get(), core::kSundayColor);
    EXPECT_EQ(c.Day(6).ForeColor.get(), core::kSaturdayColor);
    EXPECT_EQ(c.Day(34).ForeColor.get(), core::kSaturdayColor);
    EXPECT_EQ(c.Day(3).ForeColor.get(), forms::vbButtonText);
  }
  // Showing the host screen does not open its calendar; that takes the picker's own Show.
  EXPECT_FALSE(host->cal0.Box().Visible.get());
}

// A screen's combo inside a box the picker made would outlive that box.
TEST(CalendarPickerControls, BorrowingCombosOrDaysNeedsTheScreensBox) {
  forms::Form f("frmBorrowHost");
  forms::PictureBox box(&f, "picMyCalendar", 0);  // declared first, so it goes last
  forms::ComboBox combo(&f, "myCboMonth", 0);
  forms::ControlArray<forms::Label> days(&f, "lblDay", 35);
  // A combo without a box is refused, and so are day labels without one.
  EXPECT_THROW(CalendarPicker(&f, {nullptr, &combo, nullptr}, 0), std::invalid_argument);
  EXPECT_THROW(CalendarPicker(&f, {nullptr, nullptr, nullptr, &days}, 0), std::invalid_argument);
  // With the screen's box given, borrowed and own controls may be mixed: the year combo is left
  // null here. The picker is declared last, so it goes before the controls it borrows.
  CalendarPicker borrowed(&f, {&box, &combo, nullptr, &days}, 0);
  EXPECT_EQ(&borrowed.Day(7), &days[7]);
  EXPECT_EQ(combo.GetContainer(), &box);
}

// October to December belong to the calendar year before the fiscal one. Month 10 of fiscal 2564
// shows 2563, which is 2563 - 543 = 2020, while month 01 shows 2564, which is 2021.
TEST_F(CalendarPickerTest, SetUpTakesTheYearOfTheMonthWithinTheFiscalYear) {
  struct Case {
    const char* fiscal;
    const char* month;
    const char* monthName;
    const char* year;
    int gregorian;
    int dayOneCell;
  };
  const Case cases[] = {
      {"2564", "10", "ตุลาคม", "2563", 2020, 4},   {"2564", "12", "ธันวาคม", "2563", 2020, 2},
      {"2564", "01", "มกราคม", "2564", 2021, 5},  {"2564", "09", "กันยายน", "2564", 2021, 3},
      {"2543", "02", "กุมภาพันธ์", "2543", 2000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fiscal) + " " + c.month);
    // Must be set before Open, because SetUp works the year out from it.
    mdMain::CurVornYear = c.fiscal;
    Open(c.month);
    EXPECT_EQ(cal->MonthCombo().Text.get(), c.monthName);
    EXPECT_EQ(cal->YearCombo().Text.get(), c.year);
    EXPECT_EQ(cal->LaidOutYear(), c.gregorian);
    EXPECT_EQ(cal->LaidOutMonth(), c.month);
    EXPECT_EQ(CellOf(1), c.dayOneCell);
  }
}

// The fiscal month counts from October: 10 gives 1, 12 gives 3, 01 gives 4 and 09 gives 12. Days
// wrapped into the first row are included, since their cell position alone would suggest an early
// day.
TEST_F(CalendarPickerTest, DayClickBuildsTheDateItsTextAndTheMonthCodes) {
  struct Case {
    const char* month;  // set up on this month of fiscal 2564
    int day;
    int64_t d8601;
    const char* text;
    const char* yearText;
    const char* dayText;
    int fiscalMonth;
  };
  const Case cases[] = {
      {"10", 5, 20201005, "5 ต.ค. 63", "63", "05", 1},   {"10", 31, 20201031, "31 ต.ค. 63", "63", "31", 1},
      {"12", 9, 20201209, "9 ธ.ค. 63", "63", "09", 3},   {"01", 5, 20210105, "5 ม.ค. 64", "64", "05", 4},
      {"01", 31, 20210131, "31 ม.ค. 64", "64", "31", 4},  // wrapped into cell 0
      {"05", 30, 20210530, "30 พ.ค. 64", "64", "30", 8},  // wrapped into cell 0
      {"02", 28, 20210228, "28 ก.พ. 64", "64", "28", 5}, {"09", 30, 20210930, "30 ก.ย. 64", "64", "30", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "/" + std::to_string(c.day));
    Open(c.month);
    std::vector<int64_t> taken;
    // Set anew in each pass because it refers to that pass's own vector.
    cal->Taken = [&](const core::PickedDate& d) { taken.push_back(d.D8601); };
    const int cell = CellOf(c.day);
    ASSERT_GE(cell, 0);
    cal->Day(cell).Click();
    const core::PickedDate& d = cal->Picked();
    EXPECT_EQ(d.D8601, c.d8601);
    EXPECT_EQ(d.DateText, c.text);
    EXPECT_EQ(d.YearText, c.yearText);
    EXPECT_EQ(d.DayText, c.dayText);
    EXPECT_EQ(d.MonthCode, c.month);
    EXPECT_EQ(d.MonthNumber, std::stoi(c.month));
    EXPECT_EQ(d.FiscalMonth, c.fiscalMonth);
    // Integer division drops month and day: 20201005 / 10000 = 2020, plus 543 gives 2563.
    EXPECT_EQ(d.BEYear, c.d8601 / 10000 + 543);
    EXPECT_EQ(host->txtDate.Text.get(), c.text);
    EXPECT_EQ(screenDate, c.d8601);
    EXPECT_FALSE(cal->Box().Visible.get());
    // Comparing the whole vector also shows that one click reports the date exactly once.
    EXPECT_EQ(taken, std::vector<int64_t>{c.d8601});
  }
}

TEST_F(CalendarPickerTest, EmptyCellDoesNothing) {
  Open("11");  // November 2020 starts on a Sunday: cells 30 to 34 are empty
  // Field and date are filled beforehand, so that a click which cleared or overwrote them would
  // show.
  host->txtDate.Text = "1 พ.ย. 63";
  screenDate = 20201101;
  for (int j = 30; j < 35; ++j) cal->Day(j).Click();
  EXPECT_EQ(host->txtDate.Text.get(), "1 พ.ย. 63");
  EXPECT_EQ(screenDate, 20201101);
  EXPECT_TRUE(cal->Box().Visible.get());
  EXPECT_TRUE(h.Boxes().empty());
}

// Each choice lays the grid out again, so no cell can stand for a day the
// chosen month does not have.
TEST_F(CalendarPickerTest, MonthAndYearChoicesRelayTheGridSoNoImpossibleDate) {
  Open("01");  // January 2021
  const int cell31 = CellOf(31);
  ASSERT_GE(cell31, 0);
  cal->MonthCombo().Choose("กุมภาพันธ์");
  EXPECT_EQ(cal->LaidOutMonth(), "02");
  // February 2021 starts on a Monday and fills cells 1 to 28. Cell 0, where January had its
  // wrapped 31st, has to be emptied.
  EXPECT_EQ(CellOf(29), -1);
  EXPECT_EQ(CellOf(31), -1);
  for (int j = 0; j < core::kDayCells; ++j) {
    if (cal->Day(j).Tag.get().empty()) continue;
    // The click before was accepted and hid the calendar, so it is opened again for each day.
    cal->Show();
    cal->Day(j).Click();
    EXPECT_GE(cal->Picked().D8601, 20210201);
    EXPECT_LE(cal->Picked().D8601, 20210228);
  }
  // A typed year relays too: February 2567 (2024) has a 29th.
  cal->Show();
  // 2567 - 543 = 2024, a leap year. Typing has to lay the grid out just as choosing from the list
  // does, before the 29th can be found.
  cal->YearCombo().Type("2567");
  EXPECT_EQ(cal->LaidOutYear(), 2024);
  ASSERT_GE(CellOf(29), 0);
  cal->Day(CellOf(29)).Click();
  EXPECT_EQ(screenDate, 20240229);
  // A typed month name as well.
  cal->Show();
  cal->MonthCombo().Type("เมษายน");
  EXPECT_EQ(cal->LaidOutMonth(), "04");
  EXPECT_EQ(CellOf(31), -1);
  EXPECT_TRUE(h.Boxes().empty());
}

// Set up on January after February was picked, the month list still holds
// February's index: picking February again must still lay February out.
TEST_F(CalendarPickerTest, PickingTheMonthOfAStaleListIndexLaysThatMonthOut) {
  Open("01");
  cal->MonthCombo().Choose("กุมภาพันธ์");
  Open("01");
  ASSERT_EQ(cal->MonthCombo().Text.get(), "มกราคม");
  cal->MonthCombo().Choose("กุมภาพันธ์");
  EXPECT_EQ(cal->MonthCombo().Text.get(), "กุมภาพันธ์");
  EXPECT_EQ(cal->LaidOutMonth(), "02");
  cal->Day(CellOf(28)).Click();
  EXPECT_EQ(screenDate, 20210228);
  EXPECT_TRUE(h.Boxes().empty());
}

// A grid that does not show what the combos say (their text changed without an
// event) is laid out again and the click refused.
TEST_F(CalendarPickerTest, GridOutOfStepWithTheCombosIsRefused) {
  Open("01");
  // Found while January is still laid out: its 31st sits in cell 0, which is empty in February
  // 2021.
  const int cell31 = CellOf(31);
  cal->MonthCombo().Text.SetQuiet("กุมภาพันธ์");
  screenDate = 20210101;
  cal->Day(cell31).Click();
  EXPECT_EQ(LastBox().prompt, core::kBadDayMessage);
  EXPECT_EQ(LastBox().title, core::kCalendarErrorTitle);
  EXPECT_EQ(screenDate, 20210101);
  // The refused click has brought the grid into step, so the next one is judged against February.
  EXPECT_EQ(cal->LaidOutMonth(), "02");
  EXPECT_TRUE(cal->Box().Visible.get());
}

// A year must be four plain digits: "-564" and "256a" have the length but not the digits, and Thai
// numerals do not count. A month must be a full name from the list, so "มกรา" is refused.
TEST_F(CalendarPickerTest, YearOrMonthThatIsNoneIsRefusedWithAMessage) {
  struct Case {
    const char* year;
    const char* month;
    const char* message;
  };
  const Case cases[] = {
      {"64", "มกราคม", core::kBadYearMessage},    {"256", "มกราคม", core::kBadYearMessage},
      {"25644", "มกราคม", core::kBadYearMessage}, {"256a", "มกราคม", core::kBadYearMessage},
      {"๒๕๖๔", "มกราคม", core::kBadYearMessage},  {"", "มกราคม", core::kBadYearMessage},
      {"-564", "มกราคม", core::kBadYearMessage},  {"2564", "มกรา", core::kBadMonthMessage},
      {"2564", "", core::kBadMonthMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("[") + c.year + "] [" + c.month + "]");
    Open("01");
    // Looked up before the bad texts go in, while the grid is sure to show January.
    const int cell = CellOf(15);
    host->txtDate.Text = "1 ม.ค. 64";
    screenDate = 20210101;
    bool taken = false;
    cal->Taken = [&](const core::PickedDate&) { taken = true; };
    // Counting starts before the typing, so the single message expected below covers typing and
    // click together: a half-typed year brings up no box of its own.
    h.ClearBoxes();
    cal->YearCombo().Type(c.year);
    cal->MonthCombo().Type(c.month);
    cal->Day(cell).Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(LastBox().prompt, c.message);
    EXPECT_EQ(LastBox().title, core::kCalendarErrorTitle);
    EXPECT_EQ(host->txtDate.Text.get(), "1 ม.ค. 64");
    EXPECT_EQ(screenDate, 20210101);
    EXPECT_TRUE(cal->Box().Visible.get());
    EXPECT_FALSE(taken);
  }
}

TEST_F(CalendarPickerTest, MonthChoiceRulesForTheYear) {
  using Rule = core::MonthYearRule;
  struct Case {
    const char* what;
    Rule rule;
    const char* yearShown;
    const char* month;
    const char* yearAfter;
    int gregorian;
  };
  // AutumnOfFiscal steps back a year only if the month is October to December and the fiscal year
  // is showing: 2564 becomes 2563, while 2563 and 2565 stay. KeepYear leaves the year alone.
  // YearOfFiscalMonth ignores the year shown and takes the one the month has within fiscal 2564,
  // so March turns 2562 into 2564.
  const Case cases[] = {
      {"autumn month while the fiscal year shows", Rule::AutumnOfFiscal, "2564", "ธันวาคม", "2563", 2020},
      {"autumn month, year before shown", Rule::AutumnOfFiscal, "2563", "ตุลาคม", "2563", 2020},
      {"spring month keeps the year", Rule::AutumnOfFiscal, "2563", "มีนาคม", "2563", 2020},
      {"autumn month from another year", Rule::AutumnOfFiscal, "2565", "ตุลาคม", "2565", 2022},
      {"kept year", Rule::KeepYear, "2564", "ธันวาคม", "2564", 2021},
      {"year of the fiscal month, spring", Rule::YearOfFiscalMonth, "2562", "มีนาคม", "2564", 2021},
      {"year of the fiscal month, autumn", Rule::YearOfFiscalMonth, "2564", "พฤศจิกายน", "2563", 2020},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open("06");
    cal->MonthRule = c.rule;
    int chosen = 0;
    cal->MonthChosen = [&] { ++chosen; };
    // The year goes in first because the rule looks at the year showing when the month is chosen.
    cal->YearCombo().Type(c.yearShown);
    cal->MonthCombo().Choose(c.month);
    EXPECT_EQ(cal->YearCombo().Text.get(), c.yearAfter);
    EXPECT_EQ(cal->LaidOutYear(), c.gregorian);
    // MonthChosen was already set when the year was typed, so a count of 1 also means that neither
    // the typing nor the rule's own change of year calls it.
    EXPECT_EQ(chosen, 1);
  }
}

// With the current year up to the fiscal one, the list runs from the current year plus the offset
// to the year after it, and the current year is shown. With a later current year, the rows end at
// the fiscal year and show the year before it: 2565 and 2570 both give 2562 to 2564 with 2563
// showing.
TEST_F(CalendarPickerTest, YearListFromTheCurrentYear) {
  struct Case {
    const char* fiscal;
    int currentBE;
    int firstOffset;
    std::vector<std::string> list;
    const char* text;
  };
  const Case cases[] = {
      {"2564", 2564, -2, {"2562", "2563", "2564", "2565"}, "2564"},
      {"2564", 2563, -2, {"2561", "2562", "2563", "2564"}, "2563"},
      {"2564", 2565, -2, {"2562", "2563", "2564"}, "2563"},
      {"2564", 2570, -2, {"2562", "2563", "2564"}, "2563"},
      {"2564", 2564, -1, {"2563", "2564", "2565"}, "2564"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fiscal) + " " + std::to_string(c.currentBE));
    mdMain::CurVornYear = c.fiscal;
    // A stray entry, which must be gone afterwards: filling replaces the list and does not add to
    // it.
    cal->YearCombo().AddItem("left over");
    cal->FillYearList(c.currentBE, c.firstOffset);
    EXPECT_EQ(cal->YearCombo().Items(), c.list);
    EXPECT_EQ(cal->YearCombo().Text.get(), c.text);
  }
  // A year chosen from the list lays the grid out for it.
  mdMain::CurVornYear = "2564";
  Open("03");
  cal->FillYearList(2564);
  int chosen = 0;
  cal->YearChosen = [&] { ++chosen; };
  cal->YearCombo().Choose("2565");
  EXPECT_EQ(cal->LaidOutYear(), 2022);
  EXPECT_EQ(chosen, 1);
}

TEST_F(CalendarPickerTest, ScreenHooksCheckHoldAndKeepOpen) {
  // A check against a date the screen holds: equal passes, earlier is refused
  // and leaves the screen's date and field as they were.
  const int64_t receipt = 20210110;
  // The check runs after the picked values are built but before anything reaches the screen, which
  // is why a refused day shows up in Picked() and nowhere else.
  cal->Check = [&](const core::PickedDate& d) { return d.D8601 >= receipt; };
  Open("01");
  host->txtDate.Text = "";
  screenDate = 0;
  cal->Day(CellOf(9)).Click();
  EXPECT_EQ(screenDate, 0);
  EXPECT_EQ(host->txtDate.Text.get(), "");
  EXPECT_TRUE(cal->Box().Visible.get());
  EXPECT_EQ(cal->Picked().D8601, 20210109);  // the click's values are kept all the same
  // No Show is needed before this click, because a refusal leaves the calendar open.
  cal->Day(CellOf(10)).Click();
  EXPECT_EQ(screenDate, receipt);
  EXPECT_FALSE(cal->Box().Visible.get());

  // Not armed (no date field chosen yet): nothing at all.
  cal->Check = nullptr;
  bool armed = false;
  // Asked at each click, so flipping the variable further down is enough to arm the picker.
  cal->Armed = [&] { return armed; };
  cal->Show();
  cal->Day(CellOf(20)).Click();
  EXPECT_EQ(screenDate, receipt);
  // Unlike a refused check, a click while not armed does not even change the picked values: they
  // still hold the 10th.
  EXPECT_EQ(cal->Picked().D8601, 20210110);
  armed = true;
  // A screen that keeps its calendar open after taking the date.
  cal->HideOnAccept = false;
  cal->Day(CellOf(20)).Click();
  EXPECT_EQ(screenDate, 20210120);
  EXPECT_TRUE(cal->Box().Visible.get());
}

TEST_F(CalendarPickerTest, TheClickedDayShowsYellowWhereTheScreenAsks) {
  auto colours = [&] {
    std::vector<forms::Color> c;
    for (int j = 0; j < core::kDayCells; ++j) c.push_back(cal->Day(j).BackColor.get());
    return c;
  };
  Open("01");
  // Taken before any click, as the unmarked state that later comparisons go back to.
  const auto grey = colours();
  // Not asked: a click leaves every cell grey.
  cal->Day(CellOf(9)).Click();
  EXPECT_EQ(colours(), grey);

  bool marks = true;
  // Asked at each click like Armed, so one screen can mark days in some of its modes only.
  cal->MarkClickedDay = [&] { return marks; };
  cal->Check = [](const core::PickedDate& d) { return d.D8601 >= 20210110; };
  cal->Show();
  cal->Day(CellOf(9)).Click();  // refused, yellow all the same
  EXPECT_EQ(cal->Day(CellOf(9)).BackColor.get(), core::kPickedDayColor);
  cal->Day(CellOf(12)).Click();
  EXPECT_EQ(cal->Day(CellOf(12)).BackColor.get(), core::kPickedDayColor);
  // Only one cell is yellow at a time: marking the 12th gives the 9th its plain colour back.
  EXPECT_EQ(cal->Day(CellOf(9)).BackColor.get(), core::kCalendarBackColor);
  // Another month: no cell stays yellow for a day it no longer shows.
  cal->ShowMonth("02", 2021);
  EXPECT_EQ(colours(), grey);
  // A cell without a day, or a mode that does not mark, paints nothing.
  cal->Show();
  cal->Day(CellOf(3)).Click();
  const auto marked = colours();
  for (int j = 0; j < core::kDayCells; ++j)
    if (cal->Day(j).Tag.get().empty()) cal->Day(j).Click();
  EXPECT_EQ(colours(), marked);
  marks = false;
  cal->Show();
  cal->Day(CellOf(15)).Click();
  // With marking off, the click on the 15th neither paints its own cell nor clears the yellow left
  // on the 3rd.
  EXPECT_EQ(colours(), marked);
}

TEST_F(CalendarPickerTest, NotBeforeChecksOfTheScreensThatHoldADate) {
  using core::DateCheck;
  struct Case {
    DateCheck kind;
    const char* prompt;
    const char* title;
    bool emptiesField;
  };
  const Case cases[] = {
      {DateCheck::Cheque, "ป้อนวันที่ผิดพลาด... เพราะเป็นวันที่ก่อนการรับเช็ค...โปรดตรวจสอบอีกครั้ง", "แจ้งการทำงานผิดพลาด", false},
      {DateCheck::AdvanceReturn, "เกิดความผิดพลาดในการทำงาน...\r\nว.ด.ป. ที่คืนเงินยืมจะเป็นวันก่อนวันยืมไม่ได้", "การแจ้งเตือน",
       false},
      {DateCheck::Guarantee,
       "เกิดความผิดพลาดในการทำงาน...\r\nว.ด.ป. ที่ทำรายการจะเกิดก่อน วันรับเงินประเกันไม่ได้... "
       "โปรดตรวจสอบอีกครั้ง",
       "การแจ้งเตือน", true},
      {DateCheck::TaxRemittance, "ผิดพลาด  :  วันที่นำส่ง ก่อนวันรับ", "แจ้งความผิดพลาด", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    int64_t held = 20210115;
    // The held date is handed over as a function, not as a number, so each click compares with its
    // value at that moment.
    cal->Check = core::NotBeforeCheck(
        c.kind, [&] { return held; }, &host->txtDate);
    Open("01");
    host->txtDate.Text = "10 ม.ค. 64";
    screenDate = 20210110;
    h.ClearBoxes();
    cal->Day(CellOf(14)).Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(LastBox().prompt, c.prompt);
    EXPECT_EQ(LastBox().title, c.title);
    // Only the guarantee check empties the date field on refusal. Even then the date held by the
    // screen stays, as the next line shows.
    EXPECT_EQ(host->txtDate.Text.get(), c.emptiesField ? "" : "10 ม.ค. 64");
    EXPECT_EQ(screenDate, 20210110);
    EXPECT_TRUE(cal->Box().Visible.get());
    // The held date itself passes; the check reads the date the screen holds now.
    cal->Day(CellOf(15)).Click();
    EXPECT_EQ(screenDate, 20210115);
    // Moved past the 16th without wiring the check again: the 16th is now refused although it is
    // later than the first held date.
    held = 20210120;
    cal->Show();
    cal->Day(CellOf(16)).Click();
    EXPECT_EQ(screenDate, 20210115);
    // One message each for the 14th and the 16th; the accepted 15th adds none.
    EXPECT_EQ(h.Boxes().size(), 2u);
  }
}

TEST_F(CalendarPickerTest, TwoCalendarsOfAScreenAreIndependent) {
  CalendarPicker& other = host->cal1;
  int64_t otherDate = 0;
  // Calendar 1 has no date field here, so the day it takes goes to otherDate, and screenDate would
  // change only if the two calendars were mixed up.
  other.ScreenDate = &otherDate;
  Open("10");
  other.SetUp("03");
  other.Show();
  other.Day(0).Click();  // empty cell of March 2021 (starts Monday): nothing
  EXPECT_EQ(otherDate, 0);
  // CellOf searches calendar 0 only, so the cell is looked for by hand. March 2021 starts on a
  // Monday, which puts day 3 in cell 3.
  for (int j = 0; j < core::kDayCells; ++j)
    if (other.Day(j).Caption.get() == "3") other.Day(j).Click();
  EXPECT_EQ(otherDate, 20210303);
  EXPECT_EQ(screenDate, 0);
  EXPECT_EQ(cal->LaidOutMonth(), "10");
}

// A date field wired to take typed dates: the typed day is taken as its click
// would be; a text that is no day is refused in Thai, the focus stays in the
// field and the calendar shows; the screen's own keys still reach it.
TEST_F(CalendarPickerTest, ADateFieldTakesATypedDateOrRefusesIt) {
  std::vector<int> screenKeys;
  int screenLeft = 0;
  host->txtDate.onKeyPress = [&](int& k) {
    // Notes each key that reaches the screen and swallows it, so a digit passed on to this handler
    // would be missing from the field as well as listed here.
    screenKeys.push_back(k);
    k = 0;
  };
  host->txtDate.onLostFocus = [&] { ++screenLeft; };
  // Called after the screen has set its own handlers, which go on being called: the lost-focus
  // count and the Enter key below depend on it.
  cal->TakeTypedDates();
  struct Case {
    const char* typed;
    int64_t taken;  // 0: refused
  };
  const Case cases[] = {{"5/10/2563", 20201005}, {"28-2-64", 20210228}, {"31/2/2564", 0}, {"5/13/2563", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open("10");
    // Hidden first, so that a calendar seen open after a refusal can only have been opened by it.
    cal->Hide();
    screenDate = 0;
    h.ClearBoxes();
    host->txtDate.Text = "";
    host->txtDate.Focus();
    host->txtDate.Type(std::string(c.typed) + "x");  // a letter is dropped
    EXPECT_EQ(host->txtDate.Text.get(), c.typed);
    // Leaving the field is what has the typed text judged; until then it stays as typed.
    host->txtNext.Focus();
    EXPECT_EQ(screenDate, c.taken);
    if (c.taken) {
      EXPECT_TRUE(h.Boxes().empty());
      EXPECT_TRUE(host->txtNext.HasFocus());
      EXPECT_NE(host->txtDate.Text.get(), c.typed);  // the day in words
    } else {
      ASSERT_EQ(h.Boxes().size(), 1u);
      EXPECT_EQ(h.Boxes()[0].prompt, core::kBadTypedDateMessage);
      EXPECT_TRUE(host->txtDate.HasFocus());
      EXPECT_TRUE(cal->Box().Visible.get());
    }
  }
  // One for each of the four cases: sending the focus back after a refusal does not count as
  // leaving again.
  EXPECT_EQ(screenLeft, 4);
  EXPECT_TRUE(screenKeys.empty());
  int enter = forms::vbKeyReturn;
  // Enter is passed on to the screen's handler, while the typed digits, separators and letters
  // never got there.
  host->txtDate.onKeyPress(enter);
  EXPECT_EQ(screenKeys, std::vector<int>{forms::vbKeyReturn});
}

}  // namespace

// Day, month and year may be parted by slash, hyphen or point, with spaces around the whole. A
// two-digit year is taken within the 2500s: 68 means 2568, which is 2568 - 543 = 2025. Three or
// five digits are refused, and so is 2025, a Gregorian year typed by mistake.
TEST(TypedDate, DayMonthAndBuddhistEraYear) {
  const struct {
    const char* text;
    int64_t d8601;  // 0: no day
  } cases[] = {
      {"5/10/2568", 20251005}, {"5/10/68", 20251005},  {" 05-10-2568 ", 20251005}, {"5.10.2568", 20251005},
      {"29/2/2563", 20200229}, {"29/2/2564", 0},       {"31/9/2564", 0},          {"1/13/2564", 0},
      {"0/1/2564", 0},         {"5/10", 0},            {"5/10/", 0},              {"5//2564", 0},
      {"5/10/2568/1", 0},      {"5/10/568", 0},        {"05/10/2025", 0},         {"a/b/c", 0},
      {"", 0},                 {"123/1/2564", 0},      {"1/1/25640", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A refused text yields no value at all; 0 can stand for that in the table because it is never
    // a date.
    EXPECT_EQ(core::TypedDate(c.text).value_or(0), c.d8601);
  }
}
