// The first-run screen: a new user starts from an empty home folder.
#include <gtest/gtest.h>

#include "app/frmFirstRun.h"
#include "app/frmMAIN.h"
#include "core/clock.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

using shelltest::ShellTest;

// What a user enters on the screen. The level is the index of the option button: 0 is saved as P,
// 1 as M and 2 as E.
struct SchoolForm {
  const char* name;
  const char* amphr;
  const char* chw;
  const char* zone;
  int level;  // option index, -1 none
  const char* year;
};

// Goes through typing and clicking, not by setting values, so the boxes' own key handling takes
// part. A level of -1 leaves the options untouched, and the typed year replaces the one the screen
// offers.
void Fill(class frmFirstRun& f, const SchoolForm& s) {
  f.txtSchoolName.Type(s.name);
  f.txtAmphr.Type(s.amphr);
  f.txtChw.Type(s.chw);
  f.txtEdZone.Type(s.zone);
  if (s.level >= 0) f.optLevel[s.level].Click();
  f.txtFYear.Type(s.year);
}

TEST_F(ShellTest, FirstRunTakesTheSchoolsRecordAndOpensTheMenu) {
  // No database is created beforehand, so the tables read below come from start-up itself.
  StartUp();
  auto& f = frmFirstRun();
  // The spaces around the name and the education area are there to be trimmed before saving.
  Fill(f, {" บ้านโคกสูง ", "กิ่ง อ.ซับใหญ่", "ชัยภูมิ", " ประถมศึกษาชัยภูมิ เขต 2 ", 1, "2564"});
  f.imgBtnSave.Click();
  EXPECT_TRUE(h.Boxes().empty());

  EXPECT_EQ(Count("UsrDat"), 1);
  // The name, district and province are stored scrambled; the education area, level and year are
  // stored as plain text.
  EXPECT_EQ(UsrDat("SchoolName").Text(), ScrambleText("บ้านโคกสูง"));
  EXPECT_EQ(UsrDat("Addr_Amphr").Text(), ScrambleText("กิ่ง อ.ซับใหญ่"));
  EXPECT_EQ(UsrDat("Addr_Chw").Text(), ScrambleText("ชัยภูมิ"));
  EXPECT_EQ(UsrDat("EdZone").Text(), "ประถมศึกษาชัยภูมิ เขต 2");
  EXPECT_EQ(UsrDat("LevService").Text(), "M");
  EXPECT_EQ(UsrDat("VornYear").Text(), "2564");
  // Stays null, which is not the same as an empty text.
  EXPECT_TRUE(UsrDat("UNAP").IsNull());

  EXPECT_FALSE(f.Loaded());
  auto& m = frmMAIN();
  EXPECT_TRUE(m.Visible.get());
  EXPECT_EQ(m.lblSchoolName.Caption.get(), "โรงเรียนบ้านโคกสูง  อ.อ.ซับใหญ่  จ.ชัยภูมิ");
  EXPECT_EQ(m.imgVornYear.Picture.get(), m.imgListVornYear.ListImages(2).Picture);
  EXPECT_EQ(mdMain::SchoolLevel, "M");
  // The Buddhist year 2564 is 2021, and its fiscal year begins on 1 October of the year before,
  // hence 20201001.
  EXPECT_EQ(mdMain::YearStartD8601, 20201001);
  EXPECT_FALSE(m.picCheckYouPWD.Visible.get());

  // The next start goes straight to the menu.
  forms::Runtime::Get().Reset();
  // Dropping the forms and the shared values stands for a new start of the program, while the
  // database on disk stays.
  mdMain::ResetSharedState();
  StartUp();
  // frmFirstRun() returns a reference and so cannot say that there is no such form; ExistingForm
  // can.
  EXPECT_EQ(forms::ExistingForm("frmFirstRun"), nullptr);
  EXPECT_EQ(frmMAIN().lblSchoolName.Caption.get(), "โรงเรียนบ้านโคกสูง  อ.อ.ซับใหญ่  จ.ชัยภูมิ");
}

// The menu puts "โรงเรียน", "อ." and "จ." in front itself, and start-up the
// education-area office's title: typed too, the menu line lost its address.
TEST_F(ShellTest, FirstRunDropsTheWordsTheMenuAndReportsAddThemselves) {
  // The form is what gets typed, the next four are what must be stored, and the line is the menu's
  // caption built from them.
  struct Case {
    SchoolForm form;
    const char* name;
    const char* amphr;
    const char* chw;
    const char* zone;
    const char* line;
  };
  // The first row spells the words in full and the second abbreviates them, partly with a space
  // after. In the third, similar letters stand inside the text: only a word at the very beginning
  // is dropped, so the district keeps the "อ." in its middle.
  const Case cases[] = {
      {{"โรงเรียนบ้านหนองน้ำใส", "อำเภอเมืองขอนแก่น", "จังหวัดขอนแก่น", "สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1", 0, "2568"},
       "บ้านหนองน้ำใส",
       "เมืองขอนแก่น",
       "ขอนแก่น",
       "ประถมศึกษาขอนแก่น เขต 1",
       "โรงเรียนบ้านหนองน้ำใส  อ.เมืองขอนแก่น  จ.ขอนแก่น"},
      {{"โรงเรียน บ้านนา", "อ. พาน", "จ.เชียงราย", "มัธยมศึกษาเชียงราย", 1, "2568"},
       "บ้านนา",
       "พาน",
       "เชียงราย",
       "มัธยมศึกษาเชียงราย",
       "โรงเรียนบ้านนา  อ.พาน  จ.เชียงราย"},
      {{"บ้านเรียนดี", "กิ่ง อ.ซับใหญ่", "ชัยภูมิ", "ประถมศึกษาชัยภูมิ เขต 2", 2, "2568"},
       "บ้านเรียนดี",
       "กิ่ง อ.ซับใหญ่",
       "ชัยภูมิ",
       "ประถมศึกษาชัยภูมิ เขต 2",
       "โรงเรียนบ้านเรียนดี  อ.อ.ซับใหญ่  จ.ชัยภูมิ"},
  };
  CreateDatabase();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forms::Runtime::Get().Reset();
    // The row saved by the case before has to go, or start-up would open the menu and not this
    // screen.
    Exec("DELETE FROM UsrDat");
    mdMain::ResetSharedState();
    h.ClearBoxes();
    StartUp();
    auto& f = frmFirstRun();
    Fill(f, c.form);
    f.imgBtnSave.Click();
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(UsrDat("SchoolName").Text(), ScrambleText(c.name));
    EXPECT_EQ(UsrDat("Addr_Amphr").Text(), ScrambleText(c.amphr));
    EXPECT_EQ(UsrDat("Addr_Chw").Text(), ScrambleText(c.chw));
    EXPECT_EQ(UsrDat("EdZone").Text(), c.zone);
    EXPECT_EQ(frmMAIN().lblSchoolName.Caption.get(), c.line);
    // The title left out of the stored text is put back in front when the value is loaded, so it
    // appears once whether or not it was typed.
    EXPECT_EQ(mdMain::CurEdZoneText, std::string("สำนักงานเขตพื้นที่การศึกษา") + c.zone);
  }
}

TEST_F(ShellTest, FirstRunRefusesAnIncompleteRecord) {
  struct Case {
    SchoolForm form;
    const char* message;
  };
  // Each row lacks or breaks one thing. A name of spaces counts as empty, and so does the bare
  // word for school, since nothing is left once it is dropped. "256" fails on its length, while
  // "0000", "2400" and "2701" have four digits but lie outside 2500 to 2700.
  const Case cases[] = {
      {{"  ", "เมือง", "ลำปาง", "ประถม", 0, "2564"}, "โปรดป้อนชื่อโรงเรียน..."},
      {{"โรงเรียน", "เมือง", "ลำปาง", "ประถม", 0, "2564"}, "โปรดป้อนชื่อโรงเรียน..."},
      {{"บ้านนา", "", "ลำปาง", "ประถม", 0, "2564"}, "โปรดป้อนอำเภอ (หรือเขต) และจังหวัดของโรงเรียน..."},
      {{"บ้านนา", "เมือง", "", "ประถม", 0, "2564"}, "โปรดป้อนอำเภอ (หรือเขต) และจังหวัดของโรงเรียน..."},
      {{"บ้านนา", "เมือง", "ลำปาง", "", 0, "2564"}, "โปรดป้อนสำนักงานเขตพื้นที่การศึกษาที่โรงเรียนสังกัด..."},
      {{"บ้านนา", "เมือง", "ลำปาง", "ประถม", -1, "2564"}, "โปรดเลือกระดับที่โรงเรียนเปิดสอน..."},
      {{"บ้านนา", "เมือง", "ลำปาง", "ประถม", 2, "256"}, "ปีงบประมาณต้องเป็นตัวเลข 4 หลัก เช่น 2564..."},
      {{"บ้านนา", "เมือง", "ลำปาง", "ประถม", 2, "0000"}, "ปีงบประมาณต้องเป็นปี พ.ศ. ระหว่าง 2500 ถึง 2700 เช่น 2564..."},
      {{"บ้านนา", "เมือง", "ลำปาง", "ประถม", 2, "2400"}, "ปีงบประมาณต้องเป็นปี พ.ศ. ระหว่าง 2500 ถึง 2700 เช่น 2564..."},
      {{"บ้านนา", "เมือง", "ลำปาง", "ประถม", 2, "2701"}, "ปีงบประมาณต้องเป็นปี พ.ศ. ระหว่าง 2500 ถึง 2700 เช่น 2564..."},
  };
  CreateDatabase();
  // The table needs no clearing between cases, because a refused record leaves no row behind.
  for (const auto& c : cases) {
    forms::Runtime::Get().Reset();
    h.ClearBoxes();
    StartUp();
    auto& f = frmFirstRun();
    Fill(f, c.form);
    f.imgBtnSave.Click();
    ASSERT_EQ(h.Boxes().size(), 1u) << c.message;
    EXPECT_EQ(h.Boxes()[0].prompt, c.message);
    EXPECT_EQ(h.Boxes()[0].title, "ข้อมูลโรงเรียน");
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(Count("UsrDat"), 0);
    EXPECT_EQ(forms::ExistingForm("frmMAIN"), nullptr);
  }
}

TEST_F(ShellTest, FirstRunYearBoxTakesFourDigitsOnly) {
  StartUp();
  auto& f = frmFirstRun();
  // The x and the dot are not taken, 2, 5, 6 and 4 fill the box, and the 7 and 8 find it full.
  f.txtFYear.Type("2x5.6478");
  EXPECT_EQ(f.txtFYear.Text.get(), "2564");
  // With no option chosen the level is an empty text, which is what saving refuses.
  EXPECT_EQ(f.ChosenLevel(), "");
  f.optLevel[2].Click();
  EXPECT_EQ(f.ChosenLevel(), "E");
  f.optLevel[0].Click();
  EXPECT_EQ(f.ChosenLevel(), "P");
}

// A newcomer in December typed the calendar year where the fiscal year was meant.
TEST_F(ShellTest, FirstRunOffersTodaysFiscalYearAndTypingReplacesIt) {
  // Holds the date until the end of the test, so both start-ups below see it.
  core::ScopedClock december{{2026, 12, 18}};
  StartUp();
  auto& f = frmFirstRun();
  // December 2026 is in the Buddhist year 2569, but the fiscal year that began in October is
  // already 2570.
  EXPECT_EQ(f.txtFYear.Text.get(), "2570");
  f.txtFYear.Type("2566");
  EXPECT_EQ(f.txtFYear.Text.get(), "2566");
  // Once typed in, the box edits as any other.
  f.txtFYear.PressKey(forms::vbKeyBack);
  f.txtFYear.Type("5");
  EXPECT_EQ(f.txtFYear.Text.get(), "2565");
  // Kept as offered, the offer is what is saved.
  forms::Runtime::Get().Reset();
  // Nothing was saved above, so the next start shows the first-run screen again.
  mdMain::ResetSharedState();
  StartUp();
  auto& g = frmFirstRun();
  g.txtSchoolName.Type("บ้านนา");
  g.txtAmphr.Type("เมือง");
  g.txtChw.Type("น่าน");
  g.txtEdZone.Type("ประถมศึกษาน่าน เขต 1");
  g.optLevel[0].Click();
  g.imgBtnSave.Click();
  EXPECT_EQ(UsrDat("VornYear").Text(), "2570");
}

TEST_F(ShellTest, FirstRunCanOnlyBeLeftByEndingTheProgram) {
  StartUp();
  auto& f = frmFirstRun();
  // Asking the window to close has no effect; the exit button is the way out, and it ends the
  // program without writing a row.
  f.RequestClose();
  EXPECT_TRUE(f.Loaded());
  EXPECT_TRUE(EndsProgram([&] { f.imgBtnExit.Click(); }));
  EXPECT_EQ(Count("UsrDat"), 0);
}

TEST_F(ShellTest, FirstRunCompletesARowThatHasOnlyAYear) {
  CreateDatabase();
  // A row without a school name still counts as a first run. Saving has to fill in this row, not
  // add a second, and must leave the name in AdmNm alone, as the form does not ask for it.
  WriteSchool({{"VornYear", "2563"}, {"AdmNm", ScrambleText("ผอ.")}});
  StartUp();
  Fill(frmFirstRun(), {"บ้านนา", "เมือง", "ลำปาง", "ประถม", 0, "2565"});
  frmFirstRun().imgBtnSave.Click();
  EXPECT_EQ(Count("UsrDat"), 1);
  EXPECT_EQ(UsrDat("VornYear").Text(), "2565");
  EXPECT_EQ(mdMain::CurAdmNm, "ผอ.");
}

}  // namespace
