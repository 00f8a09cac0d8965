#pragma once
// Taking a day in a calendar date picker as the user does, for every screen's
// tests: the cell that shows the day, or the year, the month and then the day.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/calendar_picker.h"
#include "core/mdMyFunction.h"

namespace testsupport {

// Clicks the cell of the month laid out that shows `day`; a test failure when
// the month has no such day.
inline void ClickDay(core::CalendarPicker& cal, int day) {
  const std::string caption = std::to_string(day);
  for (int j = 0; j < core::kDayCells; ++j)
    if (cal.Day(j).Caption.get() == caption) return cal.Day(j).Click();
  FAIL() << "day " << day << " not laid out";
}

// Types the Buddhist-era year of d8601, chooses its month, then clicks its day.
inline void PickDate(core::CalendarPicker& cal, int64_t d8601) {
  cal.YearCombo().Type(std::to_string(d8601 / 10000 + 543));
  const int64_t m = (d8601 / 100) % 100;
  cal.MonthCombo().Choose(MonthNameOf("Stng", (m < 10 ? "0" : "") + std::to_string(m)));
  ClickDay(cal, static_cast<int>(d8601 % 100));
}

}  // namespace testsupport
