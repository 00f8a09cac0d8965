// The fiscal-year screen: the year (exactly four digits) and its receipt-book number.
#include <gtest/gtest.h>

#include "app/frmMAIN.h"
#include "app/frmSetVornYear.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

// Drives the fiscal-year screen, which edits the current year and the receipt-book number that
// BILL keeps for a year in LOT. Open runs the callback while the modal screen is up but does not
// close it afterwards, so a callback has to unload the form or finish with a save that succeeds; a
// refused save leaves the screen loaded. A test that needs a current year sets mdMain::CurVornYear
// before opening, since the boxes are filled from it. Results are read back from UsrDat, BILL and
// the shared year.
constexpr const char* kShort = "ตั้งปีงบประมาณ ไม่คบ  4  หลัก...  โปรดตรวจสอบและแก้ไข... ";

class SetVornYear : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The school table starts without a row and no year is set; tests that need either write it
    // themselves.
    CreateDatabase();
  }
  // Opens the screen (modal), runs `user` in it.
  void Open(const std::function<void(class frmSetVornYear&)>& user) {
    h.OnModal("frmSetVornYear", [&](forms::Form&) { user(frmSetVornYear()); });
    frmSetVornYear().Show(forms::vbModal);
  }
  std::string BillLot(const std::string& year) {
    return One("SELECT LOT AS v FROM BILL WHERE FYear = ?", {year}).Text();
  }
};

TEST_F(SetVornYear, OpensWithTheCurrentYearAndItsBookNumber) {
  // Two years are stored, so a lookup that ignored the year could show 7 instead of 12.
  Exec("INSERT INTO BILL (FYear, LOT) VALUES ('2563', '7'), ('2564', '12')");
  mdMain::CurVornYear = "2564";
  Open([](class frmSetVornYear& f) {
    EXPECT_EQ(f.txtFYear.Text.get(), "2564");
    EXPECT_EQ(f.txtBill.Text.get(), "12");
    EXPECT_FALSE(f.imgBtnRecdFYear.Visible.get());
    // Neither input box starts with the focus, and the save button stays hidden while nothing has
    // been typed.
    EXPECT_TRUE(f.txtStandBy.HasFocus());
    f.Unload();
  });
}

TEST_F(SetVornYear, WithNoYearTodaysFiscalYearIsOfferedReadyToSave) {
  Exec("INSERT INTO BILL (FYear, LOT) VALUES ('2564', '12')");
  Open([](class frmSetVornYear& f) {
    // The year comes from the clock. The stored book number belongs to 2564, so it is not shown
    // for today's year.
    EXPECT_EQ(f.txtFYear.Text.get(), CurrentFiscalYear());
    EXPECT_EQ(f.txtBill.Text.get(), "");
    EXPECT_TRUE(f.imgBtnRecdFYear.Visible.get());
    // Typing replaces the offered year instead of adding to it.
    f.txtFYear.Type("2566");
    EXPECT_EQ(f.txtFYear.Text.get(), "2566");
    f.Unload();
  });
  // The first visit closed without saving, so the offer is made again, and this time it is saved
  // without a key being pressed.
  Open([](class frmSetVornYear& f) { f.imgBtnRecdFYear.Click(); });
  EXPECT_EQ(mdMain::CurVornYear, CurrentFiscalYear());
  EXPECT_EQ(UsrDat("VornYear").Text(), CurrentFiscalYear());
}

// The prompt asks for a click on "บันทึก"; until the button shows, the line
// under the boxes says what the screen still waits for.
TEST_F(SetVornYear, TheHintSaysWhatIsStillMissing) {
  Exec("INSERT INTO BILL (FYear, LOT) VALUES ('2564', '12')");
  constexpr const char* kType = "พิมพ์ในช่องใดช่องหนึ่ง แล้วปุ่ม \"บันทึก\" จะปรากฏ";
  constexpr const char* kNoBook = "ยังขาดเลขที่เล่มใบเสร็จรับเงิน (เว้นว่างได้ ถ้ายังไม่ทราบ)";
  constexpr const char* kNoYear = "ยังขาดปีงบประมาณ (พ.ศ. 4 หลัก)";
  mdMain::CurVornYear = "2564";
  Open([&](class frmSetVornYear& f) {
    EXPECT_EQ(f.lblMissing.Caption.get(), kType);
    // Setting the text from code does not bring up the save button as typing does, so the hint
    // still asks for typing as well.
    f.txtBill.Text = "";
    EXPECT_EQ(f.lblMissing.Caption.get(), std::string(kNoBook) + "  " + kType);
    f.txtFYear.Text = "";
    // Both boxes are empty now, yet only the year is named: a missing year comes before a missing
    // book number.
    EXPECT_EQ(f.lblMissing.Caption.get(), std::string(kNoYear) + "  " + kType);
    f.txtFYear.Type("5");
    EXPECT_TRUE(f.imgBtnRecdFYear.Visible.get());
    // A single digit is not a year, so it still counts as missing. The typing part is gone because
    // the key press brought up the button.
    EXPECT_EQ(f.lblMissing.Caption.get(), kNoYear);
    f.txtBill.Type("3");
    EXPECT_EQ(f.lblMissing.Caption.get(), kNoYear);
    f.txtFYear.Text = "2565";
    EXPECT_EQ(f.lblMissing.Caption.get(), "");
    f.Unload();
  });
}

TEST_F(SetVornYear, AYearThatIsNotFourDigitsIsRefused) {
  // The row gives the refused saves something to damage; its year must still be 2563 after all
  // nine cases.
  WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2563"}});
  mdMain::CurVornYear = "2563";
  constexpr const char* kOutOfRange = "ปีงบประมาณต้องอยู่ระหว่าง พ.ศ. 2500 ถึง 2700...  โปรดตรวจสอบและแก้ไข... ";
  // "25.6" and "...." are four characters long, so checking the length would let them through.
  // 2499 and 2701 lie one step outside the accepted range of 2500 to 2700.
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {
      {"256", kShort},
      {"25.6", kShort},
      {"....", kShort},
      {"", kShort},
      // Four digits, but no Buddhist-era year the calendars can show.
      {"0000", kOutOfRange},
      {"2400", kOutOfRange},
      {"2499", kOutOfRange},
      {"2701", kOutOfRange},
      {"9999", kOutOfRange},
  };
  for (const Case& c : cases) {
    const char* typed = c.typed;
    const char* message = c.message;
    // Clears the message of the case before, so that the count of one below belongs to this case.
    h.ClearBoxes();
    Open([&](class frmSetVornYear& f) {
      f.txtFYear.Text = "";
      f.txtFYear.Type(typed);
      // In the case with nothing typed as the year, this key press is what brings up the save
      // button for the click.
      f.txtBill.Type("9");
      f.imgBtnRecdFYear.Click();
      ASSERT_EQ(h.Boxes().size(), 1u) << typed;
      EXPECT_EQ(h.Boxes()[0].prompt, message);
      EXPECT_EQ(h.Boxes()[0].title, "ตั้งปีงบประมาณปัจจุบัน");
      EXPECT_TRUE(f.Loaded());
      // A refusal leaves both entries as typed, so the user can correct them.
      EXPECT_EQ(f.txtFYear.Text.get(), typed);
      EXPECT_EQ(f.txtBill.Text.get(), "9");
      f.Unload();
    });
  }
  EXPECT_EQ(UsrDat("VornYear").Text(), "2563");
  EXPECT_EQ(Count("BILL"), 0);
  EXPECT_EQ(mdMain::CurVornYear, "2563");
}

TEST_F(SetVornYear, SavingAYearSetsItEverywhereAndRedrawsTheBadge) {
  WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2563"}});
  Exec("INSERT INTO BILL (FYear, LOT) VALUES ('2563', '7')");
  LoadSchoolRecord();
  // The menu is up with the 2563 badge before the year changes, so the redraw can be seen.
  frmMAIN().Show();
  Open([](class frmSetVornYear& f) {
    f.txtFYear.Text = "";
    f.txtFYear.Type("2564");
    // Without this the 7 shown for 2563 would be saved for 2564 too, and BILL would have two rows.
    f.txtBill.Text = "";
    f.imgBtnRecdFYear.Click();
  });
  EXPECT_FALSE(frmSetVornYear().Loaded());
  EXPECT_EQ(UsrDat("VornYear").Text(), "2564");
  EXPECT_EQ(mdMain::CurVornYear, "2564");
  // The Buddhist year 2564 is 2021, and the fiscal year starts on 1 October of the year before:
  // 20201001.
  EXPECT_EQ(mdMain::YearStartD8601, 20201001);
  EXPECT_EQ(Count("BILL"), 1);  // an empty book number leaves BILL alone
  auto& m = frmMAIN();
  // The save switches on the menu's timer and does not draw the badge itself; the picture changes
  // when the 800 ms have passed.
  EXPECT_TRUE(m.tmrFYear.Enabled.get());
  h.Advance(800);
  EXPECT_EQ(m.imgVornYear.Picture.get(), m.imgListVornYear.ListImages(2).Picture);
}

TEST_F(SetVornYear, AnEmptySchoolTableGetsARowWithTheYearAlone) {
  Open([](class frmSetVornYear& f) {
    f.txtFYear.Type("2565");
    f.imgBtnRecdFYear.Click();
  });
  EXPECT_EQ(Count("UsrDat"), 1);
  EXPECT_EQ(UsrDat("VornYear").Text(), "2565");
  // The other columns stay Null, so the new row makes no claim about the school.
  for (const char* column : {"SchoolName", "EdZone", "LevService", "AdmNm", "UNAP"})
    EXPECT_TRUE(UsrDat(column).IsNull()) << column;
}

TEST_F(SetVornYear, BookNumberIsAddedThenReplacedForTheSameYear) {
  WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}});
  Open([](class frmSetVornYear& f) {
    f.txtFYear.Type("2564");
    f.txtBill.Type(" 3 ");
    f.imgBtnRecdFYear.Click();
  });
  EXPECT_EQ(BillLot("2564"), "3");
  Open([](class frmSetVornYear& f) {
    // The save made 2564 the current year, so the second visit finds the number stored by the
    // first, without its blanks.
    EXPECT_EQ(f.txtBill.Text.get(), "3");
    f.txtBill.Text = "";
    f.txtBill.Type("ก4");
    f.imgBtnRecdFYear.Click();
  });
  // Still one row: the second save replaced the number for 2564.
  EXPECT_EQ(Count("BILL"), 1);
  EXPECT_EQ(BillLot("2564"), "ก4");  // the book box takes any character
}

TEST_F(SetVornYear, AChangedYearTakesTheBookNumberShownAlong) {
  WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2564"}});
  Exec("INSERT INTO BILL (FYear, LOT) VALUES ('2564', '12')");
  mdMain::CurVornYear = "2564";
  Open([](class frmSetVornYear& f) {
    f.txtFYear.Text = "";
    f.txtFYear.Type("2565");
    // The book box was not touched, so its 12 is saved for 2565 as well, and the row for 2564
    // stays.
    f.imgBtnRecdFYear.Click();
  });
  EXPECT_EQ(BillLot("2564"), "12");
  EXPECT_EQ(BillLot("2565"), "12");
}

TEST_F(SetVornYear, LettersInTheYearBoxAreDroppedYetShowTheSaveButton) {
  mdMain::CurVornYear = "2564";
  Open([](class frmSetVornYear& f) {
    f.txtFYear.Text = "";
    f.txtFYear.Type("x");
    EXPECT_EQ(f.txtFYear.Text.get(), "");
    // The key press brings up the button even though the letter itself was refused.
    EXPECT_TRUE(f.imgBtnRecdFYear.Visible.get());
    // The letter is dropped and the box stops at four digits: 25a64999 becomes 2564.
    f.txtFYear.Type("25a64999");
    EXPECT_EQ(f.txtFYear.Text.get(), "2564");
    f.Unload();
  });
}

TEST_F(SetVornYear, ClosingWithoutSavingChangesNothing) {
  WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2564"}});
  mdMain::CurVornYear = "2564";
  Open([](class frmSetVornYear& f) {
    f.txtFYear.Text = "";
    f.txtFYear.Type("2570");
    // The typed year is given up without a question and without a write.
    f.RequestClose();
  });
  EXPECT_EQ(UsrDat("VornYear").Text(), "2564");
  EXPECT_EQ(mdMain::CurVornYear, "2564");
  // Escape leaves it as the close box does.
  Open([](class frmSetVornYear& f) {
    f.txtFYear.Type("2571");
    EXPECT_TRUE(f.PressKey(forms::vbKeyEscape));
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_EQ(UsrDat("VornYear").Text(), "2564");
}

}  // namespace
