// The report calendar: month labels in fiscal order, the year picture and its
// shift, and the day click that sets the report date and hands over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/mdMain.h"
#include "core/report_calendar.h"
#include "platform/forms/forms.h"
#include "support/headless_test.h"

namespace {

// A report screen that borrows its panel, date label and print button and lets
// the calendar make the rest.
class ReportHost : public forms::Form {
 public:
  // Passes the same name the tests register with OverrideForm, so FormByName finds this form. The
  // body runs after every member is built, and Compute stores each date it is given. A test can
  // then check both the date handed over and how many times that happened.
  ReportHost() : Form("frmReportHost") {
    cal.Compute = [this](int64_t d) { computed.push_back(d); };
  }
  // The panel, labels and print button must stay declared above cal. Members are built in
  // declaration order, and cal's initializer takes their addresses and indexes lblDateReport.
  forms::PictureBox picSelectMonth{this, "picSelectMonth"};
  forms::ControlArray<forms::Label> lblDateReport{this, "lblDateReport", 2};
  forms::Image imgBtnPrint{this, "imgBtnPrint"};
  core::ReportCalendar cal{this,
                           {.picSelectMonth = &picSelectMonth,
                            .lblDateReport = {&lblDateReport[0], &lblDateReport[1]},
                            .imgBtnPrint = &imgBtnPrint}};
  std::vector<int64_t> computed;
};

// Each test gets fresh shared state, a fiscal year of 2564 and a shown ReportHost. The host
// pointer does not own the form: the runtime's factory makes it, so a test that resets the runtime
// must fetch the pointer again.
class ReportCalendarTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mdMain::ResetSharedState();
    // A Buddhist Era fiscal year: 2564 covers October 2020 to September 2021, which is where the
    // dates expected below come from.
    mdMain::CurVornYear = "2564";
    // Registered before FormByName so that the name resolves to ReportHost. With any other form
    // the cast gives null, and the ASSERT ends SetUp before Show is reached.
    forms::OverrideForm("frmReportHost", [] { return std::make_unique<ReportHost>(); });
    host = dynamic_cast<ReportHost*>(&forms::FormByName("frmReportHost"));
    ASSERT_NE(host, nullptr);
    host->Show();
  }
  void TearDown() override {
    mdMain::ResetSharedState();
    HeadlessTest::TearDown();
  }
  // Scans the captions in cell order and returns the first cell whose whole text is the day
  // number, so 1 does not match 11. Returns -1 when no cell shows the day, which a caller must not
  // use as an index.
  int CellOf(int day) {
    for (int j = 0; j < core::kDayCells; ++j)
      if (host->cal.Grid().Day(j).Caption.get() == std::to_string(day)) return j;
    return -1;
  }
  ReportHost* host = nullptr;
};

// Clicks one month label per case on a newly made form, then checks the calendar's values, the
// grid layout, the pictures and what was shown or hidden.
TEST_F(ReportCalendarTest, MonthLabelShowsItsMonthInTheCalendarYear) {
  struct Case {
    const char* fiscal;
    int label;
    const char* code;
    const char* name;
    // Fiscal year less 543, and one less again for labels 0 to 2. Fiscal 2570 gives 2026 for label
    // 1 and 2027 for label 3. The picture id carries the same year in Buddhist Era, so 2026 goes
    // with 2569.
    int64_t calendarYear;
    // Cells count from Sunday as 0: 1 October 2020 was a Thursday, so day 1 sits in cell 4.
    int dayOneCell;
    // True just for label 0, October, among these cases.
    bool shift;
    const char* yearPicture;  // "" : none set
  };
  const Case cases[] = {
      // The year shown is the year of the days shown: October to December
      // lie in the year before the fiscal year.
      {"2564", 0, "10", "ตุลาคม", 2020, 4, true, "reportcalendar.year.2563"},
      {"2564", 2, "12", "ธันวาคม", 2020, 2, false, "reportcalendar.year.2563"},
      {"2564", 3, "01", "มกราคม", 2021, 5, false, "reportcalendar.year.2564"},
      {"2564", 11, "09", "กันยายน", 2021, 3, false, "reportcalendar.year.2564"},
      {"2570", 0, "10", "ตุลาคม", 2026, 4, true, "reportcalendar.year.2569"},
      {"2570", 1, "11", "พฤศจิกายน", 2026, 0, false, "reportcalendar.year.2569"},
      {"2570", 3, "01", "มกราคม", 2027, 5, false, "reportcalendar.year.2570"},
      {"2578", 4, "02", "กุมภาพันธ์", 2035, 4, false, "reportcalendar.year.2578"},
      {"2580", 3, "01", "มกราคม", 2037, 4, false, "reportcalendar.year.2580"},
      {"2563", 3, "01", "มกราคม", 2020, 3, false, "reportcalendar.year.2563"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fiscal) + " label " + std::to_string(c.label));
    // A fresh runtime and form for each case, so a picture or month left by the case before cannot
    // meet an expectation. The override is registered again before the form is fetched.
    forms::Runtime::Get().Reset();
    forms::OverrideForm("frmReportHost", [] { return std::make_unique<ReportHost>(); });
    host = dynamic_cast<ReportHost*>(&forms::FormByName("frmReportHost"));
    host->Show();
    // Set after the form is built and shown, so the expected years hold only if the click reads
    // the current value.
    mdMain::CurVornYear = c.fiscal;
    core::ReportCalendar& cal = host->cal;
    // Shown first, so that finding it hidden afterwards proves the click hid it.
    host->imgBtnPrint.Visible = true;
    cal.MonthLabel(c.label).Click();
    EXPECT_EQ(cal.MonthCode, c.code);
    EXPECT_EQ(cal.MonthName, c.name);
    EXPECT_EQ(cal.CalendarYear, c.calendarYear);
    EXPECT_EQ(cal.Grid().LaidOutYear(), c.calendarYear);
    EXPECT_EQ(CellOf(1), c.dayOneCell);
    EXPECT_EQ(cal.ShiftYear().Visible.get(), c.shift);
    EXPECT_EQ(cal.YearPicture().Picture->id, c.yearPicture);
    // stoi drops the leading zero: code "01" goes with picture id "reportcalendar.month.1".
    EXPECT_EQ(cal.Grid().Box().Picture->id, "reportcalendar.month." + std::to_string(std::stoi(c.code)));
    EXPECT_TRUE(cal.Grid().Box().Visible.get());
    EXPECT_FALSE(cal.Grid().MonthCombo().Visible.get());
    EXPECT_FALSE(cal.Grid().YearCombo().Visible.get());
    EXPECT_FALSE(host->imgBtnPrint.Visible.get());
    EXPECT_TRUE(cal.CheckMark().Visible.get());
    // The mark stands 20 units right of the left edge of the check box with the clicked label's
    // index.
    EXPECT_EQ(cal.CheckMark().Left.get(), host->ControlNamed("lblCheckBox", c.label)->Left.get() + 20);
  }
}

// All cases share one host, so each reopens the panel, empties the recorded dates and clicks its
// month again before it picks a day.
TEST_F(ReportCalendarTest, DayClickSetsTheReportDateAndHandsOver) {
  struct Case {
    int label;
    int day;
    int64_t date;
    const char* caption;
  };
  const Case cases[] = {
      {0, 5, 20201005, "5 ตุลาคม 2563"},     {0, 31, 20201031, "31 ตุลาคม 2563"},
      {3, 31, 20210131, "31 มกราคม 2564"},   // wrapped into the first row
      {7, 30, 20210530, "30 พฤษภาคม 2564"},  // wrapped into the first row
      {4, 28, 20210228, "28 กุมภาพันธ์ 2564"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    core::ReportCalendar& cal = host->cal;
    host->picSelectMonth.Visible = true;
    host->computed.clear();
    cal.MonthLabel(c.label).Click();
    // Found by caption, because a late day may leave the straight count. January 2021 starts in
    // cell 5, so day 31 would count to 5 + 30 = 35 but is shown in the first row.
    const int cell = CellOf(c.day);
    // Fatal, so that -1 never reaches Day() below.
    ASSERT_GE(cell, 0);
    cal.Grid().Day(cell).Click();
    EXPECT_EQ(cal.ReportDate, c.date);
    // 20201005 / 10000 is 2020, and adding 543 gives 2563. YearText keeps its last two digits,
    // "63", and DayText pads 5 to "05".
    EXPECT_EQ(cal.BEYear, c.date / 10000 + 543);
    EXPECT_EQ(cal.YearText, std::to_string(cal.BEYear).substr(2));
    EXPECT_EQ(cal.DayText, (c.day < 10 ? "0" : "") + std::to_string(c.day));
    EXPECT_EQ(host->lblDateReport[0].Caption.get(), c.caption);
    EXPECT_EQ(host->lblDateReport[1].Caption.get(), c.caption);
    EXPECT_FALSE(host->picSelectMonth.Visible.get());
    EXPECT_FALSE(cal.Grid().Box().Visible.get());
    EXPECT_FALSE(cal.CheckMark().Visible.get());
    // Comparing the whole list also proves that Compute ran exactly once.
    EXPECT_EQ(host->computed, std::vector<int64_t>{c.date});
  }
}

// BeforeDay runs on a click in any of the cells tried here, while Compute and the report date
// follow only from a cell that holds a day.
TEST_F(ReportCalendarTest, EmptyCellRunsOnlyTheScreensPreparation) {
  core::ReportCalendar& cal = host->cal;
  int prepared = 0;
  cal.BeforeDay = [&] { ++prepared; };
  cal.MonthLabel(1).Click();  // November 2020 starts on a Sunday: cell 34 is empty
  cal.Grid().Day(34).Click();
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(host->computed.empty());
  EXPECT_EQ(cal.ReportDate, 0);
  EXPECT_TRUE(cal.Grid().Box().Visible.get());
  // Cell 0 holds 1 November, so the same hook runs again and this time the date is handed over.
  cal.Grid().Day(0).Click();
  EXPECT_EQ(prepared, 2);
  EXPECT_EQ(host->computed, std::vector<int64_t>{20201101});
}

// HideMonthPanel governs just the borrowed panel: the day grid and the check mark still close, and
// the date is still handed over.
TEST_F(ReportCalendarTest, PanelKeptOpenWhenTheScreenAsks) {
  core::ReportCalendar& cal = host->cal;
  cal.HideMonthPanel = false;
  cal.MonthLabel(3).Click();
  cal.Grid().Day(CellOf(15)).Click();
  EXPECT_TRUE(host->picSelectMonth.Visible.get());
  EXPECT_FALSE(cal.Grid().Box().Visible.get());
  EXPECT_FALSE(cal.CheckMark().Visible.get());
  EXPECT_EQ(host->computed, std::vector<int64_t>{20210115});
}

// Opens the month through SetUp with a month code instead of a label click. In fiscal 2570,
// November falls in 2026 and shows 2569, while February falls in 2027 and shows 2570.
TEST_F(ReportCalendarTest, ACalendarOpenedOnAMonthShowsTheYearOfItsDays) {
  const std::pair<const char*, const char*> cases[] = {{"11", "reportcalendar.year.2569"},
                                                       {"02", "reportcalendar.year.2570"}};
  for (const auto& [month, picture] : cases) {
    SCOPED_TRACE(month);
    forms::Runtime::Get().Reset();
    forms::OverrideForm("frmReportHost", [] { return std::make_unique<ReportHost>(); });
    host = dynamic_cast<ReportHost*>(&forms::FormByName("frmReportHost"));
    host->Show();
    mdMain::CurVornYear = "2570";
    host->cal.SetUp(month);
    EXPECT_EQ(host->cal.YearPicture().Picture->id, picture);
  }
}

// The shift touches the picture alone. The day clicked afterwards must still take its date from
// the unchanged CalendarYear.
TEST_F(ReportCalendarTest, ShiftYearShowsTheYearBeforeAndChangesNothingElse) {
  struct Case {
    const char* fiscal;
    // The fiscal year less one. For 2564 that is 2563, the picture the October label itself is
    // expected to set.
    const char* after;  // picture after the shift
  };
  const Case cases[] = {
      {"2564", "reportcalendar.year.2563"},
      {"2565", "reportcalendar.year.2564"},
      {"2579", "reportcalendar.year.2578"},
      {"2580", "reportcalendar.year.2579"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fiscal);
    forms::Runtime::Get().Reset();
    forms::OverrideForm("frmReportHost", [] { return std::make_unique<ReportHost>(); });
    host = dynamic_cast<ReportHost*>(&forms::FormByName("frmReportHost"));
    host->Show();
    mdMain::CurVornYear = c.fiscal;
    core::ReportCalendar& cal = host->cal;
    // October, the month for which the shift control is shown.
    cal.MonthLabel(0).Click();
    const int64_t year = cal.CalendarYear;
    cal.ShiftYear().Click();
    EXPECT_EQ(cal.YearPicture().Picture->id, c.after);
    EXPECT_EQ(cal.CalendarYear, year);
    EXPECT_EQ(cal.Grid().LaidOutMonth(), "10");
    cal.Grid().Day(CellOf(5)).Click();
    // For fiscal 2564 year is 2020, so 2020 * 10000 + 1005 gives 20201005.
    EXPECT_EQ(cal.ReportDate, year * 10000 + 1005);
  }
}

// Calls SetUp twice on one calendar, so the second month must replace the first: November lies in
// 2020 and April in 2021 of the same fiscal year.
TEST_F(ReportCalendarTest, SetUpLaysOutTheOpeningMonth) {
  core::ReportCalendar& cal = host->cal;
  cal.SetUp("11");
  EXPECT_EQ(cal.MonthCode, "11");
  EXPECT_EQ(cal.CalendarYear, 2020);
  EXPECT_EQ(CellOf(1), 0);
  EXPECT_EQ(CellOf(30), 29);
  cal.SetUp("04");
  EXPECT_EQ(cal.CalendarYear, 2021);
  EXPECT_EQ(cal.Grid().LaidOutMonth(), "04");
  // The twelve labels are in fiscal order on the panel.
  for (int i = 0; i < 12; ++i) {
    // Compares addresses: the control found by name and index must be the very object MonthLabel
    // returns, and it must sit on the borrowed panel rather than on the form.
    EXPECT_EQ(host->ControlNamed("lblOfMnth", i), &cal.MonthLabel(i));
    EXPECT_EQ(cal.MonthLabel(i).GetContainer(), &host->picSelectMonth);
  }
  EXPECT_EQ(cal.MonthLabel(0).ButtonFace.get(), "ตุลาคม");
  EXPECT_EQ(cal.MonthLabel(11).ButtonFace.get(), "กันยายน");
}

}  // namespace
