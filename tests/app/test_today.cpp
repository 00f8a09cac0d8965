// Today as every screen reads it: one clock, which a test sets.
#include <gtest/gtest.h>

#include "app/frmBackupAfterWork.h"
#include "app/startup.h"
#include "core/calendar_picker.h"
#include "core/clock.h"
#include "core/report_calendar.h"
#include "journal/cash_by_date.h"

namespace {

// The readings are picked at turning points. One second separates the first two: the fiscal year
// goes from 2569 to 2570, while the Buddhist year, 2026 + 543, stays 2569. The third shows the
// folder name's two-digit year rolling over, 2600 giving 00, and its day and month without leading
// zeros.
TEST(Today, EveryReaderOfTodayFollowsTheSetClock) {
  struct Case {
    core::ClockReading at;
    int64_t d8601;
    const char *month, *fiscal, *folder;
    int beYear;
  };
  const Case cases[] = {
      {{2026, 9, 30, 23, 59, 59}, 20260930, "09", "2569", "Morvantide-Data 30-9-69", 2569},
      {{2026, 10, 1, 0, 0, 0}, 20261001, "10", "2570", "Morvantide-Data 1-10-69", 2569},
      {{2057, 1, 5, 8, 7, 6}, 20570105, "01", "2600", "Morvantide-Data 5-1-00", 2600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d8601);
    // Lives for one pass of the loop, so a case's clock is gone before the next is set.
    core::ScopedClock clock{c.at};
    EXPECT_EQ(journal::TodayD8601(), c.d8601);
    EXPECT_EQ(core::CurrentMonthCode(), c.month);
    EXPECT_EQ(CurrentFiscalYear(), c.fiscal);
    EXPECT_EQ(core::CurrentBEYear(), c.beYear);
    EXPECT_EQ(frmBackupAfterWork::TodayFolderName(), c.folder);
  }
}

TEST(Today, ASetClockGivesTheOneBeforeItBackWhenItGoes) {
  const core::ClockReading machine = core::Now();
  {
    core::ScopedClock outer{{2021, 3, 15}};
    {
      core::ScopedClock inner{{2022, 4, 16}};
      EXPECT_EQ(core::Now().D8601(), 20220416);
    }
    EXPECT_EQ(core::Now().D8601(), 20210315);
  }
  // The machine's own date again (a midnight may have passed meanwhile).
  EXPECT_GE(core::Now().D8601(), machine.D8601());
  // Doesn't depend on the first reading: a clock still standing at 2021 or 2022 fails here.
  EXPECT_GE(core::Now().year, 2024);
}

}  // namespace
