// The general-subsidy use report: the twelve lines, what counts as brought
// forward, received and paid, the amount texts and totals with an overspent
// item, the two months, the opening and closing, and the printed page.
#include <algorithm>
#include <cmath>

#include "core/print_text.h"
#include "journal/journal_fixture.h"
#include "platform/forms/runtime.h"
#include "reports/frmReportEndTerm.h"

namespace {

using journaltest::Row;
using Op = print::RecordingBackend::Op;
using V = std::vector<std::string>;
const std::string kDash = "             -";

class SubsidyUse : public journaltest::JournalScreenTest {
 protected:
  static Money Baht(double b) { return Money::FromRaw(static_cast<int64_t>(std::llround(b * 10000))); }
  void Flow(const std::string& fid, int64_t d8601, double received, double paid, const std::string& ym = "N",
            const std::string& year = "2564") {
    // A brought-forward row holds its money, as the opening balances write it; it carries no AMTR.
    if (ym == "Y")
      AddRow({{"FYear", year},
              {"FID", fid},
              {"MainGrp", fid.substr(0, 2)},
              {"D8601", d8601},
              {"YM", ym},
              {"BNK", Baht(received)}});
    else
      AddRow({{"FYear", year},
              {"FID", fid},
              {"MainGrp", fid.substr(0, 2)},
              {"D8601", d8601},
              {"YM", ym},
              {"AMTR", Baht(received)},
              {"AMTJ", Baht(paid)}});
  }
  // The chart item's name in place of the seeded one; none when name is empty.
  void Name(const std::string& fid, const std::string& name) {
    Exec("DELETE FROM FDB WHERE Id_No = ?", {fid});
    if (!name.empty()) AddFund(fid, name);
  }
  class frmReportEndTerm& Open(const std::string& tag = "frmMenuMain") {
    mdMain::CallerTag = tag;
    auto& f = frmReportEndTerm();
    f.Show();
    return f;
  }
  // Chooses the month label and clicks the cell that holds the day.
  void PickDay(class frmReportEndTerm& f, int label, const std::string& day) {
    f.lblOfMnth[label].Click();
    for (int j = 0; j < core::kDayCells; ++j)
      if (f.cal.Grid().Day(j).Tag == day) return f.cal.Grid().Day(j).Click();
    FAIL() << "no cell for day " << day;
  }
  V Line(class frmReportEndTerm& f, int r) {
    V out;
    for (int c = 0; c < 6; ++c) out.push_back(f.mfgVornTrans.TextMatrix(r, c));
    return out;
  }
  V Totals(class frmReportEndTerm& f) {
    V out;
    for (int c = 1; c <= 4; ++c) out.push_back(f.mfgVornTransTotal.TextMatrix(0, c));
    return out;
  }
};

TEST_F(SubsidyUse, TwelveLinesTheirAmountsAndTotalsWithAnOverspentItem) {
  for (const char* code : {"01", "02", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15"})
    Name(std::string("0201") + code, std::string("รายการ ") + code);
  Name("020103", "");
  mdMain::CurVornYear = "2564";
  Flow("020101", 20201001, 1000, 0, "Y");        // brought forward
  Flow("020101", 20201005, 500, 0);              // received
  Flow("020101", 20201010, 0, 300);              // paid
  Flow("020101", 20201016, 900, 900);            // after the day
  Flow("020101", 20201005, 70, 0, "N", "2563");  // another year
  Flow("020101", 20201005, 60, 0, "X");          // neither brought forward nor a flow
  Flow("020102", 20201101, 250.5, 0, "Y");       // brought forward counts whatever its date
  Flow("020103", 20201002, 0, 100);              // no chart name, overspent
  Flow("020109", 20201002, 40, 0);               // items never listed
  Flow("020110", 20201002, 40, 0);
  Flow("020115", 20201002, 40, 0);
  Flow("020201", 20201002, 40, 0);   // another subsidy group
  Flow("020111", 20201003, 0.5, 0);  // below one baht
  Flow("020114", 20201015, 20, 5);   // on the day itself

  auto& f = Open();
  PickDay(f, 0, "15");
  EXPECT_EQ(f.ReportDayD8601, 20201015);
  const struct {
    int row;
    V cells;
  } expected[] = {
      {0, {" 1. รายการ 01", "1,000", "500", "300", "1,200", ""}},
      {1, {" 2. รายการ 02", "250.50", kDash, kDash, "250.50", ""}},
      {2, {" 3. ", kDash, kDash, "100", "-100", ""}},
      {3, {" 4. รายการ 04", kDash, kDash, kDash, kDash, ""}},
      {7, {" 8. รายการ 08", kDash, kDash, kDash, kDash, ""}},
      {8, {" 9. รายการ 11", kDash, ".50", kDash, ".50", ""}},
      {9, {" 10. รายการ 12", kDash, kDash, kDash, kDash, ""}},
      {11, {" 12. รายการ 14", kDash, "20", "5", "15", ""}},
      {12, {"", "", "", "", "", ""}},
      {17, {"", "", "", "", "", ""}},
  };
  for (const auto& e : expected) EXPECT_EQ(Line(f, e.row), e.cells) << "row " << e.row;
  EXPECT_EQ(f.mfgVornTrans.Rows, 18);
  // The overspent item lowers the balance total: 1,200 + 250.50 - 100 + .50 + 15.
  EXPECT_EQ(Totals(f), (V{"1,250.50", "520.50", "405", "1,366"}));
  EXPECT_TRUE(f.imgBtnPrint.Visible.get());
  EXPECT_EQ(f.BackgroundNumber(), 2);
  EXPECT_FALSE(f.imgCheckMark.Visible.get());
  EXPECT_FALSE(f.picMyCalendar.Visible.get());
}

TEST_F(SubsidyUse, BroughtForwardIsTheMoneyHeldAndAnAdvanceNeitherBringsInNorSpends) {
  mdMain::CurVornYear = "2564";
  Name("020101", "ค่าจัดการเรียนการสอน");
  // Brought forward in three forms: cash, the bank and an advance still out.
  AddRow({{"FID", "020101"},
          {"MainGrp", "02"},
          {"D8601", int64_t{20201001}},
          {"YM", "Y"},
          {"CSH", Baht(5000)},
          {"Amt", Baht(5000)}});
  AddRow({{"FID", "020101"},
          {"MainGrp", "02"},
          {"D8601", int64_t{20201001}},
          {"YM", "Y"},
          {"BNK", Baht(13000)},
          {"Amt", Baht(13000)}});
  AddRow({{"FID", "020101"},
          {"MainGrp", "02"},
          {"D8601", int64_t{20201001}},
          {"YM", "Y"},
          {"WRKCode", "YMM"},
          {"DBT", Baht(2000)},
          {"Amt", Baht(2000)}});
  // An advance out of cash and its return, each with the amount in its AMTJ or AMTR.
  AddRow({{"FID", "020101"},
          {"MainGrp", "02"},
          {"D8601", int64_t{20201005}},
          {"YM", "N"},
          {"WRKCode", "YMM"},
          {"CSH", Baht(-1000)},
          {"DBT", Baht(1000)},
          {"AMTJ", Baht(1000)}});
  AddRow({{"FID", "020101"},
          {"MainGrp", "02"},
          {"D8601", int64_t{20201008}},
          {"YM", "N"},
          {"WRKCode", "KNN"},
          {"CSH", Baht(1000)},
          {"DBT", Baht(-1000)},
          {"AMTR", Baht(1000)}});
  Flow("020101", 20201009, 400, 0);
  Flow("020101", 20201010, 0, 300);
  auto& f = Open();
  PickDay(f, 0, "15");
  EXPECT_EQ(Line(f, 0), (V{" 1. ค่าจัดการเรียนการสอน", "20,000", "400", "300", "20,100", ""}));
}

TEST_F(SubsidyUse, AnEmptyYearShowsTheNamesAndDashesEverywhere) {
  Name("020101", "ค่าจัดการเรียนการสอน");
  Name("020114", "");
  auto& f = Open();
  PickDay(f, 6, "30");
  EXPECT_EQ(Line(f, 0), (V{" 1. ค่าจัดการเรียนการสอน", kDash, kDash, kDash, kDash, ""}));
  EXPECT_EQ(Line(f, 11)[0], " 12. ");
  EXPECT_EQ(Totals(f), (V{kDash, kDash, kDash, kDash}));
  EXPECT_TRUE(f.imgBtnPrint.Visible.get());
}

TEST_F(SubsidyUse, OctoberAndAprilOfTheFiscalYear) {
  mdMain::CurVornYear = "2565";
  const struct {
    int label;
    std::string day;
    int64_t reportDay;
    std::string dateLine;
    int calendarLeft;
  } cases[] = {
      {0, "15", 20211015, "15 ตุลาคม 2564", 960},
      {6, "01", 20220401, "1 เมษายน 2565", 6170},
  };
  auto& f = Open();
  for (const auto& c : cases) {
    f.lblOfMnth[c.label].Click();
    EXPECT_TRUE(f.imgCheckMark.Visible.get());
    EXPECT_EQ(f.imgCheckMark.Left, f.lblCheckBox[c.label].Left + 20);
    EXPECT_EQ(f.imgCheckMark.Top, f.lblCheckBox[c.label].Top + 20);
    EXPECT_EQ(f.picMyCalendar.Left, c.calendarLeft);
    EXPECT_EQ(f.picMyCalendar.Top, 480);
    EXPECT_TRUE(f.picMyCalendar.Visible.get());
    // The year picture shows the year of the days shown; no year shift.
    EXPECT_EQ(f.cal.YearPicture().Picture->id, c.label == 0 ? "reportcalendar.year.2564" : "reportcalendar.year.2565");
    EXPECT_FALSE(f.cal.ShiftYear().Visible.get());
    EXPECT_FALSE(f.imgBtnPrint.Visible.get());
    PickDay(f, c.label, c.day);
    EXPECT_EQ(f.ReportDayD8601, c.reportDay);
    EXPECT_EQ(f.lblDateReport.Caption, c.dateLine);
  }
  // Only the two semester months can be chosen.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(f.lblOfMnth[i].Visible.get(), i == 0 || i == 6) << i;
}

TEST_F(SubsidyUse, AnEmptyCellDoesNothingAndTheGridKeepsItsFiguresOverAMonthChoice) {
  Flow("020101", 20201002, 10, 0);
  auto& f = Open();
  PickDay(f, 0, "05");
  f.lblOfMnth[6].Click();
  EXPECT_EQ(Line(f, 0)[2], "10");
  int empty = -1;
  for (int j = 0; j < core::kDayCells && empty < 0; ++j)
    if (f.cal.Grid().Day(j).Tag->empty()) empty = j;
  ASSERT_GE(empty, 0);
  f.cal.Grid().Day(empty).Click();
  EXPECT_TRUE(f.picMyCalendar.Visible.get());
  EXPECT_EQ(f.ReportDayD8601, 20201005);
}

TEST_F(SubsidyUse, OpeningAndClosingByCaller) {
  mdMain::CurSchoolName = "บ้านนา";
  mdMain::CurVornOfficer = "นางสมศรี ใจดี";
  auto& f = Open("RubJai");
  EXPECT_EQ(f.Top, 30);
  EXPECT_EQ(f.Width, 13500);
  EXPECT_EQ(f.Height, 11460);
  EXPECT_EQ(f.Left, std::max(0, (forms::Screen().Width - 13500) / 2));
  EXPECT_EQ(f.lblSchoolName.Caption, "โรงเรียนบ้านนา");
  EXPECT_EQ(f.lblDateReport.Caption, ".................");
  EXPECT_EQ(f.lblVornOfficial.Caption, "นางสมศรี ใจดี");
  EXPECT_FALSE(f.imgBtnPrint.Visible.get());
  EXPECT_FALSE(f.picMyCalendar.Visible.get());
  EXPECT_EQ(f.BackgroundNumber(), 1);
  const int widths[6] = {6200, 1325, 1325, 1325, 1325, 1590};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(f.mfgVornTrans.ColWidth(c), widths[c]);
    EXPECT_EQ(f.mfgVornTransTotal.ColWidth(c), c == 0 || c == 5 ? 0 : widths[c]);
  }
  f.RequestClose();
  EXPECT_TRUE(forms::FormByName("frmMain_RubJai").TimerNamed("tmrBackFromTabean").Enabled.get());
  EXPECT_EQ(mdMain::CallerTag, "RubJai");

  mdMain::CurSchoolName = "โรงเรียนบ้านนา";
  auto& g = Open("frmMenuMain");
  EXPECT_EQ(g.lblSchoolName.Caption, "โรงเรียนบ้านนา");
  g.RequestClose();
  EXPECT_EQ(mdMain::CallerTag, "frmMenuMain");
}

class SubsidyUsePrint : public SubsidyUse {
 protected:
  class frmReportEndTerm& Computed() {
    mdMain::CurSchoolName = "บ้านนา";
    mdMain::CurEdZoneText = "สำนักงานเขตพื้นที่การศึกษาประถมศึกษาทดสอบ เขต 1";
    mdMain::CurVornOfficer = "นางสมศรี ใจดี";
    mdMain::CurAdmNm = "นายสมชาย ใจงาม";
    Name("020101", "ค่าจัดการเรียนการสอน");
    Name("020102", "ค่าใช้จ่ายในการพัฒนาคุณภาพผู้เรียนและกิจกรรมพัฒนาผู้เรียนตามหลักสูตรสถานศึกษา");
    Flow("020101", 20201001, 1250, 0, "Y");
    auto& f = Open();
    PickDay(f, 0, "15");
    return f;
  }
  std::vector<print::RecordingBackend::Call> TextsAt(double y) {
    std::vector<print::RecordingBackend::Call> out;
    for (const auto& c : printer->Texts())
      if (std::abs(c.y1 - y) < 1e-9) out.push_back(c);
    return out;
  }
  double RightEdge(const print::RecordingBackend::Call& c) { return c.x1 + printer->TextWidthCm(c.text, c.font); }
};

TEST_F(SubsidyUsePrint, OnePortraitPageFromWhatTheScreenShows) {
  auto& f = Computed();
  print::DefaultPrinter().Orientation = print::vbPRORLandscape;
  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->Pages(), 1);
  EXPECT_EQ(print::DefaultPrinter().Orientation, print::vbPRORPortrait);
  EXPECT_FALSE(f.imgBtnPrint.Visible.get());  // until the next day is computed
  EXPECT_EQ(printer->Calls().front().text, "รายงานการใช้เงินอุดหนุนทั่วไป 2563-10-15");

  // Headings: the school with "โรงเรียน" as on every report, the title, the day, the area office.
  const struct {
    double y;
    std::string text;
    bool bold;
  } heads[] = {{0.5, "โรงเรียนบ้านนา", true},
               {1.3, "รายงานการใช้เงินอุดหนุนทั่วไป", true},
               {2.0, "ณ  วันที่  15 ตุลาคม 2563", true},
               {2.8, "สำนักงานเขตพื้นที่การศึกษาประถมศึกษาทดสอบ เขต 1", true},
               {4.5, "ประเภท", false},
               {18.0, "รวม", false},
               {20.5, "ลงชื่อ........................................................", false},
               {21.1, "(นางสมศรี ใจดี.)", false},
               {21.7, "เจ้าหน้าที่การเงิน", false},
               {23.5, "(นายสมชาย ใจงาม)", false},
               {24.1, "ผู้อำนวยการโรงเรียน", false}};
  for (const auto& h : heads) {
    const auto found = printer->TextsEqual(h.text);
    ASSERT_FALSE(found.empty()) << h.text;
    EXPECT_NEAR(found[0].y1, h.y, 1e-9) << h.text;
    EXPECT_EQ(found[0].font.bold, h.bold) << h.text;
    EXPECT_EQ(found[0].font.name, "CordiaUPC") << h.text;
    EXPECT_EQ(found[0].font.size, 14) << h.text;
  }
  // Nothing is placed off the portrait sheet.
  for (const auto& c : printer->Texts()) EXPECT_LT(c.x1, 19.8) << c.text;

  // Twelve lines from y 5.6, each 0.6 lower than the one before, or 1.2 after a
  // name set on two lines; amounts as stored against the edges.
  const double edges[4] = {10.3, 12.3, 14.3, 16.3};
  std::vector<double> rows;
  for (const auto& c : printer->Texts())
    if (c.y1 >= 5.6 - 1e-9 && c.y1 < 17.7 && std::abs(RightEdge(c) - edges[0]) < 1e-9) rows.push_back(c.y1);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_NEAR(rows[0], 5.6, 1e-9);
  rows.push_back(17.7);
  // One step a line, 0.6 or less so that the rows end above the totals' rule.
  double step = 0.6;
  for (size_t r = 0; r + 1 < 12; ++r) step = std::min(step, rows[r + 1] - rows[r]);
  std::string names, printedNames;
  for (int r = 0; r < 12; ++r) {
    const double y = rows[static_cast<size_t>(r)], next = rows[static_cast<size_t>(r) + 1];
    if (r < 11) {
      EXPECT_TRUE(std::abs(next - y - step) < 1e-9 || std::abs(next - y - 2 * step) < 1e-9) << r << " " << next - y;
    }
    const auto line = TextsAt(y);
    ASSERT_GE(line.size(), 4u) << r;
    for (int c = 1; c <= 4; ++c) {
      const auto& amount = line[line.size() - 5 + static_cast<size_t>(c)];
      EXPECT_EQ(amount.text, f.mfgVornTrans.TextMatrix(r, c));
      EXPECT_NEAR(RightEdge(amount), edges[c - 1], 1e-9);
    }
    names += f.mfgVornTrans.TextMatrix(r, 0);
    // The name's lines stand in its row, within its column.
    for (const auto& c : printer->Texts())
      if (std::abs(c.x1 - 1.7) < 1e-9 && c.y1 > y - 0.3 && c.y1 < next - 0.05) {
        EXPECT_LE(RightEdge(c), 8.5) << c.text;
        printedNames += c.text;
      }
  }
  // Every name is printed whole; the first, short one as shown.
  auto noBlanks = [](std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
  };
  EXPECT_EQ(noBlanks(printedNames), noBlanks(names));
  EXPECT_EQ(TextsAt(5.6)[0].text, f.mfgVornTrans.TextMatrix(0, 0));
  // Totals trimmed, measured with their blanks: a dash stands left of its edge.
  const auto totals = TextsAt(18.0);
  ASSERT_EQ(totals.size(), 5u);  // "รวม" and the four totals
  EXPECT_EQ(totals[1].text, "1,250");
  EXPECT_NEAR(RightEdge(totals[1]), 10.3, 1e-9);
  EXPECT_EQ(totals[2].text, "-");
  const double blanks = printer->TextWidthCm("             ", totals[2].font);
  EXPECT_NEAR(RightEdge(totals[2]) + blanks, 12.3, 1e-9);

  // The frame: outer box, head band, five column rules and the rule above the totals.
  int boxes = 0, lines = 0;
  for (const auto& c : printer->Calls()) {
    if (c.op == Op::Box) ++boxes;
    if (c.op == Op::Line) ++lines;
    if (c.op == Op::Box || c.op == Op::Line) {
      EXPECT_EQ(c.drawWidth, 3);
    }
  }
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(lines, 6);
}

TEST_F(SubsidyUsePrint, APageThatCouldNotBeMadeIsToldAndTheButtonComesBack) {
  auto& f = Computed();
  printer->SetFailing(true);
  f.imgBtnPrint.Click();
  EXPECT_EQ(LastBox().title, core::kPrintFailedTitle);
  EXPECT_TRUE(f.imgBtnPrint.Visible.get());
}

}  // namespace
