// The year-end balance report: its own cell rules, the computation 8 seconds
// after opening and only then, the print with its two changed lines and what
// follows it, a day picked before any month, the safekeeping panel, and the
// way in from the opening-balances screen.
#include <algorithm>
#include <cmath>

#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/textcodec.h"
#include "journal/journal_fixture.h"
#include "openbal/frmYokMa.h"
#include "platform/forms/runtime.h"
#include "platform/print/printer.h"
#include "reports/daily_2544.h"
#include "reports/frmYod_EndYear.h"
#include "support/calendar_clicks.h"
#include "support/journal_stub.h"
#include "support/layout_checks.h"
#include "reports/frmRP_Daily.h"

namespace {

using journaltest::Row;
using V = std::vector<std::string>;

// Whole baht only; an amount with satang would need another constructor of Money.
Money B(int64_t baht) { return Money::FromBaht(baht); }

// Each case gives one fund's sums and the cells expected from both rule sets. Cash and cheques
// share the first cell, so 1,000 in cash with a bank of -200 shows 1,000 and a total of 800 in
// both, but the year-end line leaves the -200 blank. With cheques of 500 and a bank of -100 the
// daily total is 400, while the year-end total stays empty.
TEST(YearEndCells, OnlyAmountsAboveZeroAndNoTotalForChequesAlone) {
  const struct {
    const char* what;
    reports::FundSums sums;
    V yearEnd, daily;
  } cases[] = {
      {"cheques only",
       {"020101", {}, B(1500), {}, {}, {}, "02"},
       {"1,500", "", "", "", "- เช็ค 1,500"},
       {"1,500", "", "", "1,500", " เช็ค 1,500"}},
      {"cash, overdrawn bank",
       {"020101", B(1000), {}, B(-200), {}, {}, "02"},
       {"1,000", "", "", "800", ""},
       {"1,000", "-200", "", "800", ""}},
      {"cheques, overdrawn bank",
       {"020101", {}, B(500), B(-100), {}, {}, "02"},
       {"500", "", "", "", "- เช็ค 500"},
       {"500", "-100", "", "400", " เช็ค 500"}},
      {"cheques netting cash",
       {"020101", B(-500), B(500), {}, {}, {}, "02"},
       {"", "", "", "", "- เช็ค 500"},
       {"", "", "", "", " เช็ค 500"}},
      {"deposit and bank",
       {"020101", {}, {}, B(300), B(700), {}, "02"},
       {"", "300", "700", "1,000", ""},
       {"", "300", "700", "1,000", ""}},
  };
  for (const auto& c : cases) {
    const reports::ReportLine y = reports::FundLine(c.sums, "กองทุน", reports::FundCells::YearEnd);
    const reports::ReportLine d = reports::FundLine(c.sums, "กองทุน", reports::FundCells::Daily);
    // The first cell holds the fund's name, the same for every case, so the comparison starts at
    // the second.
    EXPECT_EQ(V(y.cells.begin() + 1, y.cells.end()), c.yearEnd) << c.what;
    EXPECT_EQ(V(d.cells.begin() + 1, d.cells.end()), c.daily) << c.what;
  }
  // Cash of -500 and cheques of 500 cancel out, which leaves no amount to write. The cheque note
  // alone must not make the line count as shown.
  EXPECT_FALSE(reports::FundLine(cases[3].sums, "กองทุน", reports::FundCells::YearEnd).Shown());
}

// Fixture for the year-end screen: it fills journal rows, opens the form under a chosen caller tag
// and flattens grids and buttons into strings, so that one comparison covers a whole row or state.
// Time moves only through h.Advance, so the form's timers fire at exact milliseconds.
class YearEnd : public journaltest::JournalScreenTest {
 protected:
  void SetUp() override {
    JournalScreenTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here before going on.
    if (HasFatalFailure()) return;
    // The stub stands in for the receipts screen and counts returns, which lets a test see that
    // closing the report goes back to its caller.
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<testsupport::JournalStub>(); });
    mdMain::CurSchoolName = "บ้านนา";
    mdMain::CurAdmNm = "นายผู้อำนวยการ ใจดี";
    mdMain::CurVornOfficer = "นางการเงิน ขยัน";
  }
  void Money5(const std::string& fid, int64_t d8601, Row money) {
    Row r = {{"D8601", d8601}, {"MainGrp", fid.substr(0, 2)}, {"FID", fid}, {"YM", "N"}};
    // The amounts go in last, so a column passed by the caller replaces a default of the same
    // name.
    for (auto& [k, v] : money) r[k] = v;
    AddRow(r);
  }
  // Cheques of 1,500 in one fund, cash 1,000 and bank -200 in another, by 30 Sep 2021.
  void YearFixture() {
    Money5("020101", 20201005, {{"CHQ", B(1500)}});
    Money5("020102", 20201005, {{"CSH", B(1000)}});
    // Dated on the closing day itself: the 800 total of this fund comes out only if the report
    // includes 30 September.
    Money5("020102", 20210930, {{"BNK", B(-200)}});
    Money5("020103", 20201015, {{"CSH", B(70)}});
  }
  // The word class is needed because the function frmYod_EndYear hides the type of the same name.
  // The tag is set before Show, since the window's place depends on it: centred for frmMenuMain,
  // at 60 for RubJai.
  class frmYod_EndYear& Open(const std::string& tag = "frmMenuMain") {
    mdMain::CallerTag = tag;
    auto& f = frmYod_EndYear();
    f.Show();
    return f;
  }
  // Joins the six columns of each row with bars, so an empty row reads as five bars and a value in
  // the wrong column shows up as a difference.
  static V Lines(const forms::FlexGrid& g) {
    V out;
    for (int r = 0; r < g.Rows; ++r) {
      std::string s;
      for (int c = 0; c < 6; ++c) s += (c ? "|" : "") + g.TextMatrix(r, c);
      out.push_back(s);
    }
    return out;
  }
  static V Totals(const forms::FlexGrid& t) {
    V out;
    for (int c = 1; c <= 4; ++c) out.push_back(t.TextMatrix(0, c));
    return out;
  }
  // One letter for each visible button in a fixed order, K for safekeeping, S for choosing a day
  // and P for print, with a dash for a hidden one.
  static std::string Buttons(class frmYod_EndYear& f) {
    return std::string(f.imgBtnKeepCash.Visible.get() ? "K" : "-") + (f.imgBtnSelectDay.Visible.get() ? "S" : "-") +
           (f.imgBtnPrint.Visible.get() ? "P" : "-");
  }
  void ClickDay(class frmYod_EndYear& f, const std::string& caption) {
    // The qualified name is needed: inside the class, this member hides the shared helper.
    testsupport::ClickDay(f.cal.Grid(), std::stoi(caption));
  }
};

TEST_F(YearEnd, ComputedOnceEightSecondsAfterOpeningForTheCloseOfTheYear) {
  YearFixture();
  auto& f = Open();
  EXPECT_EQ(f.Width, 12400);
  // The max keeps the left edge on the screen when the screen is narrower than the form.
  EXPECT_EQ(f.Left, std::max(0, (forms::Screen().Width - 12400) / 2));
  EXPECT_FALSE(f.picSelectMonth.Visible.get());
  EXPECT_EQ(Buttons(f), "---");
  EXPECT_EQ(f.lblTotal[0].Caption.get(), "");
  EXPECT_EQ(f.lblTotal[1].Caption.get(), "");
  // The form carries its own title, and says it is at work until the report is there.
  EXPECT_EQ(f.Picture->title, "รายงานเงินคงเหลือ ณ วันสิ้นปีงบประมาณ");
  EXPECT_TRUE(f.lblWorking.Visible.get());
  EXPECT_FALSE(f.mfgVornTrans.Visible.get());  // no empty table meanwhile
  EXPECT_NE(f.lblWorking.Caption.get().find("กรุณารอสักครู่"), std::string::npos);
  // One millisecond short of the delay nothing may be computed; the single millisecond that
  // follows must bring the whole report.
  h.Advance(7999);
  EXPECT_EQ(f.ReportDayD8601, 0);
  EXPECT_EQ(Trim(f.mfgVornTrans.TextMatrix(0, 0)), "");
  EXPECT_TRUE(f.lblWorking.Visible.get());
  h.Advance(1);
  // Fiscal year 2564 runs from October 2020 to September 2021, so its close is 30 September 2021.
  EXPECT_EQ(f.ReportDayD8601, 20210930);
  EXPECT_FALSE(f.tmr0.Enabled.get());
  EXPECT_FALSE(f.lblWorking.Visible.get());
  EXPECT_TRUE(f.mfgVornTrans.Visible.get());
  EXPECT_EQ(Buttons(f), "KSP");
  // The day the report is about stands in its date lines.
  EXPECT_EQ(f.lblDateReport[0].Caption.get(), "30 กันยายน 2564");
  EXPECT_EQ(f.lblDateReport[1].Caption.get(), "30 กันยายน 2564");
  // The day is left out here and the blank before the month is kept.
  EXPECT_EQ(f.txtDataEntry[3].Text.get(), " กันยายน 2564");
  const V lines = Lines(f.mfgVornTrans);
  EXPECT_EQ(lines[0], "เงินนอกงบประมาณ|||||");
  EXPECT_EQ(lines[1], "  " + LookupFundName("020101", "Name") + "|1,500||||- เช็ค 1,500");
  EXPECT_EQ(lines[2], "  " + LookupFundName("020102", "Name") + "|1,000|||800|");
  EXPECT_EQ(lines[3], "  " + LookupFundName("020103", "Name") + "|70|||70|");
  // The column-4 total adds only the totals written: the cheques alone stay out.
  EXPECT_EQ(Totals(f.mfgVornTransTotal), (V{"2,570", "             -", "             -", "870"}));
  EXPECT_EQ(f.KeepCashTotal, B(2570));
  EXPECT_EQ(f.lblTotal[0].Caption.get(), "2,570");
  EXPECT_TRUE(f.imgBtnPrintKeepVorn.Visible.get());
  // Another minute must not start a second computation or change a line.
  h.Advance(60000);
  EXPECT_EQ(Lines(f.mfgVornTrans), lines);
}

TEST_F(YearEnd, AYearWithoutRowsShowsDashesAndTheButtons) {
  // One day past the close, so the journal is not empty but the report has to be.
  Money5("020101", 20211001, {{"CSH", B(10)}});  // after the close of the year
  auto& f = Open();
  h.Advance(8000);
  EXPECT_EQ(Trim(f.mfgVornTrans.TextMatrix(0, 0)), "");
  EXPECT_EQ(Totals(f.mfgVornTransTotal), V(4, "             -"));
  EXPECT_EQ(f.lblTotal[0].Caption.get(), "");
  EXPECT_EQ(Buttons(f), "KSP");
}

TEST_F(YearEnd, ClosedBeforeTheComputationComputesNothing) {
  YearFixture();
  auto& f = Open("RubJai");
  EXPECT_EQ(f.Left, 60);
  h.Advance(5000);
  f.RequestClose();
  // Well past the eighth second counted from opening, so a timer left running after the close
  // would have set the report day.
  h.Advance(20000);
  EXPECT_EQ(f.ReportDayD8601, 0);
  EXPECT_EQ(mdMain::CallerTag, "");
  EXPECT_EQ(static_cast<testsupport::JournalStub&>(forms::FormByName("frmMain_RubJai")).returns, 1);
}

// Printing leaves only the safekeeping button, and the other two come back eight seconds later.
// That wait must neither recompute nor clear the grids, so a second print has to give the same
// texts as the first.
TEST_F(YearEnd, APrintKeepsTheReportAsPrintedAndBringsTheButtonsBack) {
  YearFixture();
  auto& f = Open();
  h.Advance(8000);
  const V lines = Lines(f.mfgVornTrans);
  const V totals = Totals(f.mfgVornTransTotal);
  f.imgBtnPrint.Click();
  EXPECT_EQ(Buttons(f), "K--");
  EXPECT_EQ(printer->Docs(), 1);
  const struct {
    std::string text;
    double y;
  } changed[] = {{"โรงเรียนบ้านนา", 0.5},
                 {"รายงานเงินคงเหลือ ณ วันสิ้นปีงบประมาณ", 1.3},
                 {"ประจำวันที่  30 กันยายน 2564", 2.0},
                 {"( " + mdMain::CurVornOfficer + " )", 19.0},
                 {"ผู้อำนวยการโรงเรียน", 25.1}};
  for (const auto& c : changed) {
    // Exactly one match is required, so a line printed twice fails as surely as a missing one.
    const auto found = printer->TextsEqual(c.text);
    ASSERT_EQ(found.size(), 1u) << c.text;
    EXPECT_NEAR(found[0].y1, c.y, 1e-9) << c.text;
  }
  // The head's title stands alone, without the school's name after it.
  EXPECT_TRUE(printer->TextsEqual("ผู้อำนวยการโรงเรียนบ้านนา").empty());
  ASSERT_FALSE(printer->Calls().empty());
  // The first recorded call carries the document's name: the title and the report day, with the
  // year in the Buddhist era.
  EXPECT_EQ(printer->Calls().front().text, "รายงานเงินคงเหลือ ณ วันสิ้นปีงบประมาณ 2564-09-30");
  EXPECT_FALSE(mdMain::CurVornOfficer.empty());
  const auto first = printer->Texts();
  h.Advance(8000);
  EXPECT_EQ(Buttons(f), "KSP");
  EXPECT_EQ(Lines(f.mfgVornTrans), lines);
  EXPECT_EQ(Totals(f.mfgVornTransTotal), totals);
  // Empties the recorder, so that the second list holds the second print alone.
  printer->Clear();
  f.imgBtnPrint.Click();
  const auto second = printer->Texts();
  // Fatal on purpose, as the loop below indexes both lists by the size of the first.
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(second[i].text, first[i].text);
}

TEST_F(YearEnd, APrintThatCouldNotBeMadeIsToldAndTheButtonsComeBack) {
  auto& f = Open();
  h.Advance(8000);
  printer->SetFailing(true);
  f.imgBtnPrint.Click();
  EXPECT_FALSE(h.Boxes().empty());
  // No time is advanced here: after a failed print the buttons return at once and the timer stays
  // off.
  EXPECT_EQ(Buttons(f), "KSP");
  EXPECT_FALSE(f.tmr0.Enabled.get());
}

TEST_F(YearEnd, ADayPickedBeforeAnyMonthIsADayOfThePresetMonthAndSurvivesAPrint) {
  YearFixture();
  mdMain::WorkingMonth = "10";
  auto& f = Open("RubJai");
  h.Advance(8000);
  f.SelectDayButton();
  EXPECT_TRUE(f.picSelectMonth.Visible.get());
  ClickDay(f, "10");
  // October belongs to the first calendar year of fiscal 2564, so the preset month 10 and day 10
  // give 2020, not 2021.
  EXPECT_EQ(f.ReportDayD8601, 20201010);
  EXPECT_EQ(f.lblDateReport[0].Caption.get(), "10 ตุลาคม 2563");
  EXPECT_EQ(f.txtDataEntry[3].Text.get(), " ตุลาคม 2563");
  const V lines = Lines(f.mfgVornTrans);
  EXPECT_EQ(lines[1], "  " + LookupFundName("020101", "Name") + "|1,500||||- เช็ค 1,500");
  EXPECT_EQ(lines[3], "|||||");  // 020103 has nothing yet
  f.imgBtnPrint.Click();
  // The wait that brings the buttons back must not put the report back to 30 September.
  h.Advance(8000);
  EXPECT_EQ(Lines(f.mfgVornTrans), lines);
  EXPECT_EQ(f.lblDateReport[0].Caption.get(), "10 ตุลาคม 2563");
  // October gives no year-shift picture.
  f.SelectDayButton();
  f.lblOfMnth[0].Click();
  EXPECT_FALSE(f.cal.ShiftYear().Visible.get());
}

TEST_F(YearEnd, TheSafekeepingPanelPlacesItsLabelsAndPrintsTheRecord) {
  YearFixture();
  auto& f = Open();
  EXPECT_EQ(f.lblSchoolName02.Left, 7080);
  EXPECT_EQ(f.lblSchoolName02.Alignment, forms::vbLeftJustify);
  EXPECT_EQ(f.lblDateReport[1].Left, 6820);
  EXPECT_EQ(f.lblTotal[0].Width, 1300);
  h.Advance(8000);
  f.imgBtnKeepCash.Click();
  f.imgBtnPrintKeepVorn.Click();
  EXPECT_EQ(printer->TextsEqual("บันทึกการรับเงินเพื่อเก็บรักษา").size(), 1u);
  h.Advance(8000);
  EXPECT_EQ(Buttons(f), "KSP");
  EXPECT_FALSE(f.picKeepCashDoc.Visible.get());
}

// The record of money kept, on the daily and on the year-end report: the same
// form, its sentences and column headings around the boxes, the date's word
// before the date, and all of it inside the window.
TEST_F(YearEnd, TheSafekeepingRecordShowsTheFormsSentencesOnBothReports) {
  YearFixture();
  auto texts = [](const forms::Picture& p) {
    V out;
    for (const forms::PictureCaption& c : p.captions) out.push_back(c.text);
    return out;
  };
  mdMain::CallerTag = "frmMenuMain";
  auto& daily = frmRP_Daily();
  daily.Show();
  daily.lblOfMnth[0].Click();
  testsupport::ClickDay(daily.cal.Grid(), 15);
  daily.imgBtnKeepCash.Click();
  ASSERT_TRUE(daily.picKeepCashDoc.Visible.get());
  // A copy, not a reference, because the daily form is unloaded before the two pictures are
  // compared.
  const forms::Picture form = daily.picKeepCashDoc.Picture;
  EXPECT_EQ(testsupport::LayoutFaults(daily), V{});
  daily.Unload();

  auto& f = Open();
  // The safekeeping button is hidden until the computation is done.
  h.Advance(8000);
  f.imgBtnKeepCash.Click();
  const forms::Picture& yearEnd = f.picKeepCashDoc.Picture.get();
  EXPECT_EQ(texts(yearEnd), texts(form));
  for (const char* sentence : {"รายการ", "จำนวนเงิน", "ข้าพเจ้าได้รับเงินจำนวน", "บาท คืนจาก", "เจ้าหน้าที่การเงิน"})
    EXPECT_NE(std::find(texts(yearEnd).begin(), texts(yearEnd).end(), sentence), texts(yearEnd).end()) << sentence;
  for (const forms::PictureCaption& c : yearEnd.captions)
    if (c.text == "วันที่") {
      // The word must begin left of the date, yet less than 700 units from it, so that the two
      // read as one line.
      EXPECT_LT(c.left, f.lblDateReport[1].Left.get());
      EXPECT_GT(c.left + 700, f.lblDateReport[1].Left.get());
    }
  EXPECT_EQ(testsupport::LayoutFaults(f), V{});
}

TEST_F(YearEnd, OpenedFromTheOpeningBalancesScreenWhichKeepsItsCallerTag) {
  YearFixture();
  mdMain::CallerTag = "frmMenuMain";
  auto& y = frmYokMa();
  y.Show();
  bool computed = false;
  // The script is registered before the click because it has to run while the modal form is open.
  // If the form never opened, computed would stay false and fail the test below.
  h.OnModal("frmYod_EndYear", [&](forms::Form& f) {
    auto& r = static_cast<class frmYod_EndYear&>(f);
    EXPECT_EQ(mdMain::CallerTag, "frmMenuMain");
    h.Advance(8000);
    computed = r.ReportDayD8601 == 20210930;
    r.RequestClose();
  });
  y.imgBtnEndYear.Click();
  // Gives tmrEndYear time to run after the click; it must be off again by the end.
  h.Advance(300);
  EXPECT_TRUE(computed);
  EXPECT_EQ(h.ModalsShown().back(), "frmYod_EndYear");
  EXPECT_EQ(mdMain::CallerTag, "frmMenuMain");
  EXPECT_FALSE(y.tmrEndYear.Enabled.get());
}

}  // namespace
