// The budget register screen driven as the officer drives it: the month picker,
// both sides' add, change and delete, the refusals, the claimant list, the
// calendars and the registers menu.
#include "budget/frmRaiKanRubBerk.h"
#include "budget/budget_rows.h"
#include "budget_fixture.h"
#include "platform/forms/runtime.h"
#include "support/layout_checks.h"

namespace {

using budgettest::BudgetTest;

// The form is driven by clicks, focus, typing and an advancing clock, and the outcome is read from
// its controls, its grids, the message boxes and table VORN01. A test opens the form on a month
// position, starts an add, change or delete on one side, fills the panel and records, after which
// the grid is filled again. Positions follow the budget year, so 0 is October and 3 is January.
// Rub names the allocation side and Jai the request side, each with its own panel, date and two
// calendars. The clock must be advanced after an add, before its calendar is used.
class BudgetScreen : public BudgetTest {
 protected:
  // Starts an allocation: Add, date, document number, item, kind.
  void StartAllocation(class frmRaiKanRubBerk& f, int day, int kind) {
    f.imgBtnAddNewRub.Click();
    h.Advance(400);
    PickDay(f, 0, day);
    f.txtDataEntryRub[1].Type("ศธ 04002/77");
    f.txtDataEntryRub[2].Focus();
    f.lblClickTrnType[kind].Click();
  }
  int Boxes() { return static_cast<int>(h.Boxes().size()); }
};

TEST_F(BudgetScreen, OpensOnTheMonthPickerAndCancelCloses) {
  auto& f = frmRaiKanRubBerk();
  f.Show();
  EXPECT_TRUE(f.picSelectMonth.Visible);
  EXPECT_FALSE(f.imgBtnConfirm.Visible);
  EXPECT_FALSE(f.imgBtnAddNewRub.Visible);
  // The registers stay out of reach until a month has been confirmed.
  EXPECT_FALSE(f.lblTabean[0].Enabled);
  EXPECT_EQ(f.Background(), 2);
  f.lblSelectMnth[4].Click();
  EXPECT_TRUE(f.imgBtnConfirm.Visible);
  // Position 4 counts from October: 10, 11, 12, 01, 02. The pick is noted before it is confirmed.
  EXPECT_EQ(mdMain::PickedMonth, "02");
  f.imgBtnCancel.Click();
  EXPECT_FALSE(f.Loaded());
}

TEST_F(BudgetScreen, ConfirmingAMonthLoadsListsCalendarsAndButtons) {
  AddAllocation(1, 20191005, "5 ต.ค. 62", "ศธ 1", "รับจัดสรร", Money::FromBaht(1500));
  AddRequest(2, 20200203, "3 ก.พ. 63", "นาย ก", "ค่าเช่าบ้าน", Money::FromBaht(300));
  // The allocation is of October, yet it must be listed in February, because allocations are shown
  // for the whole year and requests for the month alone.
  auto& f = Open(4);  // February
  EXPECT_EQ(f.BudgetMonth, "02");
  EXPECT_EQ(mdMain::WorkingMonth, "02");
  EXPECT_EQ(f.mfgVornTransRub.Rows, 1);
  EXPECT_EQ(f.mfgVornTransJai.Rows, 1);
  EXPECT_EQ(f.mfgVornTransRub.Cols, 14);
  EXPECT_EQ(f.mfgVornTransJai.ColWidth(6), 2750);
  EXPECT_TRUE(f.imgBtnEditJai.Visible);
  EXPECT_TRUE(f.imgBtnRecdJai.Visible);
  EXPECT_FALSE(f.imgBtnRecdRub.Visible);
  EXPECT_TRUE(f.lblTabean[1].Enabled);
  EXPECT_EQ(f.Background(), 1);
  // All four calendars start on the confirmed month, whichever side is used first.
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(f.myCboMonth[n].Text, "กุมภาพันธ์");
    EXPECT_EQ(f.myCboYear[n].Text, "2563");
  }
  // The strip shows October's requests behind, the allocation list stays.
  f.lblOfMnth[0].Click();
  EXPECT_EQ(f.mfgVornTransJai.Rows, 0);
  EXPECT_EQ(f.mfgVornTransRub.Rows, 1);
  // October to December of budget year 2563 fall in calendar year 2562, and January onwards in
  // 2563, so changing the month must change the year box too.
  EXPECT_EQ(f.myCboYear[2].Text, "2562");
  // With no request in the month there is nothing to edit.
  EXPECT_FALSE(f.imgBtnEditJai.Visible);
}

TEST_F(BudgetScreen, AllocationRefusedThenRecorded) {
  auto& f = Open(0);
  f.imgBtnAddNewRub.Click();
  h.Advance(400);
  EXPECT_TRUE(f.picMyCalendar[0].Visible);
  f.txtDataEntryRub[2].Focus();
  // Reaching the empty item box fills in the usual item, so the officer need not type it.
  EXPECT_EQ(f.txtDataEntryRub[2].Text, "รับจัดสรรงบประมาณ");
  ASSERT_TRUE(f.imgBtnRecdRub.Visible);

  // Refused, one message each, nothing written, the panel stays.
  f.imgBtnRecdRub.Click();
  EXPECT_EQ(LastBox().prompt, budget::kNoDateMessage);
  f.txtDataEntryRub[0].Focus();
  PickDay(f, 0, 5);
  EXPECT_EQ(f.txtDataEntryRub[0].Text, "5 ต.ค. 62");
  EXPECT_EQ(f.AllocationD8601, 20191005);
  // Amount and kind are both still missing, and the amount is reported first. The kind is reached
  // only once the amount is good.
  f.imgBtnRecdRub.Click();
  EXPECT_EQ(LastBox().prompt, budget::kNoAmountMessage);
  f.txtDataEntryRub[3].Type("1.2.3");
  f.imgBtnRecdRub.Click();
  EXPECT_EQ(LastBox().prompt, budget::kBadAmountMessage);
  f.txtDataEntryRub[3].Text = "";
  f.txtDataEntryRub[3].Type("25000");
  // The commas are put in while typing, so the box already shows the amount as it will be listed.
  EXPECT_EQ(f.txtDataEntryRub[3].Text, "25,000");
  f.imgBtnRecdRub.Click();
  EXPECT_EQ(LastBox().prompt, budget::kNoKindMessage);
  EXPECT_EQ(Count("VORN01"), 0);
  EXPECT_TRUE(f.picDataEntryRub.Visible);

  // The second label stores kind 2, which also decides that the amount appears in column 5 of the
  // list.
  f.lblClickTrnType[1].Click();
  f.txtDataEntryRub[4].Type("งวดที่ 1");
  f.imgBtnRecdRub.Click();
  budgettest::Row r = Budget(1);
  EXPECT_EQ(r["RevType"].Text(), "2");
  EXPECT_EQ(r["Amt"].Cur(), Money::FromBaht(25000));
  EXPECT_EQ(r["Rem"].Text(), "งวดที่ 1");
  EXPECT_EQ(r["Mnth"].Text(), "10");
  EXPECT_EQ(f.mfgVornTransRub.TextMatrix(0, 5), "25,000");
  EXPECT_FALSE(f.picDataEntryRub.Visible);
  // An empty mode means no add, change or delete is under way, and the month strip is open again.
  EXPECT_EQ(f.EntryMode, "");
  EXPECT_TRUE(f.imgBtnEditRub.Visible);
  EXPECT_TRUE(f.lblOfMnth[3].Enabled);
}

TEST_F(BudgetScreen, EachAddStartsWithoutTheLastDate) {
  AddAllocation(1, 20191005, "5 ต.ค. 62", "ศธ 1", "ก", Money::FromBaht(1500));
  auto& f = Open(0);
  f.imgBtnEditRub.Click();
  f.mfgVornTransRub.ClickCell(0, 3);
  // The date number is held by the form apart from the text box. The refusal check goes by this
  // number, so one left over from the last row would let a new row through with the wrong date.
  EXPECT_EQ(f.AllocationD8601, 20191005);
  f.imgBtnCancelRub.Click();
  f.imgBtnAddNewRub.Click();
  EXPECT_EQ(f.AllocationD8601, 0);
  f.imgBtnCancelRub.Click();

  f.imgBtnAddNewJai.Click();
  h.Advance(400);
  PickDay(f, 2, 9);
  // The request side holds a date number of its own, which has to be cleared by its own add
  // button.
  EXPECT_EQ(f.RequestD8601, 20191009);
  f.imgBtnCancelJai.Click();
  f.imgBtnAddNewJai.Click();
  EXPECT_EQ(f.RequestD8601, 0);
}

TEST_F(BudgetScreen, AllocationEditKeepsRemarkAndSatang) {
  AddAllocation(1, 20191005, "5 ต.ค. 62", "ศธ 1", "ก", Money::FromSatang(123450), "3");
  auto& f = Open(0);
  f.imgBtnEditRub.Click();
  EXPECT_TRUE(f.imgClose01.Visible);
  EXPECT_EQ(f.Background(), 3);
  f.mfgVornTransRub.ClickCell(0, 2);
  EXPECT_EQ(f.txtDataEntryRub[3].Text, "1,234.50");
  // No remark is passed when the row is added; the fixture makes it from the document number.
  EXPECT_EQ(f.txtDataEntryRub[4].Text, "หมายเหตุ ศธ 1");
  EXPECT_EQ(f.EntryRevType, "3");
  EXPECT_EQ(f.BudgetRowId, 1);
  f.txtDataEntryRub[1].Text = "ศธ 9";
  // Enter takes the officer on from the box, and the record button has to be showing by then.
  f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
  ASSERT_TRUE(f.imgBtnRecdRub.Visible);
  f.imgBtnRecdRub.Click();
  budgettest::Row r = Budget(1);
  EXPECT_EQ(r["Ref"].Text(), "ศธ 9");
  EXPECT_EQ(r["Rem"].Text(), "หมายเหตุ ศธ 1");
  // The amount went into the box as "1,234.50" and came back from that text, so the satang must
  // survive both ways.
  EXPECT_EQ(r["Amt"].Cur(), Money::FromSatang(123450));
  EXPECT_EQ(r["D8601"].Int(), 20191005);
}

TEST_F(BudgetScreen, DeletingAskesAndNoKeepsTheRow) {
  AddAllocation(1, 20191005, "5 ต.ค. 62", "ศธ 1", "ก", Money::FromBaht(1));
  AddAllocation(2, 20191006, "6 ต.ค. 62", "ศธ 2", "ข", Money::FromBaht(2));
  AddRequest(3, 20191010, "10 ต.ค. 62", "นาย ก", "ค่าเช่าบ้าน", Money::FromBaht(3));
  auto& f = Open(0);
  f.imgBtnDelRub.Click();
  // The answer is set before the click, because the question is asked and answered within it.
  h.Answer(forms::vbNo);
  f.mfgVornTransRub.ClickCell(1, 2);
  EXPECT_EQ(Count("VORN01"), 3);
  // After No the screen stays in delete mode, so the next click on a row asks again without the
  // delete button being pressed.
  EXPECT_EQ(f.EntryMode, "Del");
  h.Answer(forms::vbYes);
  f.mfgVornTransRub.ClickCell(1, 2);
  EXPECT_EQ(LastBox().prompt, "ท่านต้องการที่จะลบรายการ นี้  ใช่หรือไม่? ...");
  EXPECT_EQ(LastBox().title, "การลบข้อมูล");
  // Grid row 1 is the second allocation, so number 2 must go and number 1 stay.
  EXPECT_EQ(Count("VORN01", "Id_No = 2"), 0);
  EXPECT_EQ(f.mfgVornTransRub.Rows, 1);

  f.imgBtnDelJai.Click();
  // The month strip is locked during a deletion, so the list cannot change under the officer's
  // click.
  EXPECT_FALSE(f.lblOfMnth[0].Enabled);
  h.Answer(forms::vbYes);
  f.mfgVornTransJai.ClickCell(0, 2);
  EXPECT_EQ(Count("VORN01", "Id_No = 3"), 0);
  EXPECT_EQ(f.mfgVornTransJai.Rows, 0);
  // The month strip comes back after a request deletion too.
  EXPECT_TRUE(f.lblOfMnth[0].Enabled);
  EXPECT_FALSE(f.imgBtnEditJai.Visible);
}

TEST_F(BudgetScreen, RequestWithListedAndTypedClaimants) {
  Insert("PB", {{"Name", "นาย ก"}});
  auto& f = Open(3);  // January
  // A listed claimant, an expense kind, an amount, a send date.
  f.imgBtnAddNewJai.Click();
  h.Advance(400);
  ASSERT_TRUE(f.picMyCalendar[2].Visible);
  PickDay(f, 2, 5);
  EXPECT_EQ(f.txtDataEntryJai[0].Text, "5 ม.ค. 63");
  // Picking the day moves the officer on to the claimant box.
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[1]);
  f.lblSelectTrans[0].Click();
  ASSERT_TRUE(f.lstPoohBerk.Visible);
  // The list holds the one stored name, followed by the entry for typing another.
  EXPECT_EQ(f.lstPoohBerk.ListCount(), 2);
  EXPECT_EQ(f.lstPoohBerk.List(1), budget::kOtherClaimant);
  f.lstPoohBerk.Choose("นาย ก");
  EXPECT_EQ(f.txtDataEntryJai[1].Text, "นาย ก");
  // Choosing a claimant leads straight on to the list of expense kinds.
  ASSERT_TRUE(f.picRaiKanKohBerk.Visible);
  // The kinds start under the list's title band and end inside the list.
  for (int i = 0; i < 14; ++i) {
    EXPECT_GE(f.lblRaiKanBerk[i].Top.get(), f.picRaiKanKohBerk.Height.get() * 14 / 100) << i;
    EXPECT_LE(f.lblRaiKanBerk[i].Top.get() + f.lblRaiKanBerk[i].Height.get(), f.picRaiKanKohBerk.Height.get()) << i;
  }
  f.lblRaiKanBerk[12].Click();
  EXPECT_EQ(f.txtDataEntryJai[2].Text, "ค่าเช่าบ้าน");
  f.txtDataEntryJai[3].Type("1234.50");
  EXPECT_EQ(f.txtDataEntryJai[3].Text, "1,234.50");
  f.txtDataEntryJai[4].Focus();
  PickDay(f, 3, 7);
  EXPECT_EQ(f.txtDataEntryJai[4].Text, "7 ม.ค. 63");
  // The send date came from calendar 3 and must leave the request's own date number alone.
  EXPECT_EQ(f.RequestD8601, 20200105);
  f.imgBtnRecdJai.Click();
  // The table was empty, so the first record gets number 1.
  budgettest::Row r = Budget(1);
  EXPECT_EQ(r["PBerk"].Text(), "นาย ก");
  EXPECT_EQ(r["Amt"].Cur(), Money::FromSatang(123450));
  EXPECT_EQ(r["SndDate"].Text(), "7 ม.ค. 63");
  EXPECT_EQ(r["Mnth"].Text(), "01");

  // A typed claimant with an apostrophe, kept in PB once.
  for (int k = 0; k < 2; ++k) {
    // The second round saves a name that is already in the list. No expense kind is clicked in
    // either round, and the request is recorded all the same.
    f.imgBtnAddNewJai.Click();
    h.Advance(400);
    PickDay(f, 2, 6);
    f.txtDataEntryJai[1].Type("D'Arcy");
    ASSERT_TRUE(f.picRecNm.Visible);
    f.picRecNm.Click();
    h.Advance(1500);
    EXPECT_FALSE(f.lstPoohBerk.Visible);
    f.txtDataEntryJai[3].Type("10");
    f.txtDataEntryJai[5].Focus();
    f.imgBtnRecdJai.Click();
  }
  // The listed name and the typed one make two rows, although the typed one was saved twice.
  EXPECT_EQ(Count("PB"), 2);
  // The doubled apostrophe is how SQL writes a single one inside a text.
  EXPECT_EQ(Count("VORN01", "PBerk = 'D''Arcy'"), 2);
  EXPECT_EQ(f.mfgVornTransJai.Rows, 3);
}

TEST_F(BudgetScreen, RequestEditKeepsSatangAndClearedAmount) {
  AddRequest(4, 20200105, "5 ม.ค. 63", "นาย ก", "ค่าเช่าบ้าน", Money::FromSatang(123450), "7 ม.ค. 63", "เดิม");
  auto& f = Open(3);
  f.imgBtnEditJai.Click();
  EXPECT_TRUE(f.imgClose02.Visible);
  f.mfgVornTransJai.ClickCell(0, 3);
  EXPECT_EQ(f.txtDataEntryJai[3].Text, "1,234.50");
  // The clicked row brings its date number along, so the change can be recorded without picking a
  // day again.
  EXPECT_EQ(f.RequestD8601, 20200105);
  f.txtDataEntryJai[5].Focus();
  f.txtDataEntryJai[5].Text = "ใหม่";
  f.imgBtnRecdJai.Click();
  EXPECT_EQ(Budget(4)["Amt"].Cur(), Money::FromSatang(123450));
  EXPECT_EQ(Budget(4)["Rem"].Text(), "ใหม่");

  f.imgBtnEditJai.Click();
  f.mfgVornTransJai.ClickCell(0, 3);
  f.txtDataEntryJai[3].Text = "";
  f.txtDataEntryJai[5].Focus();
  f.imgBtnRecdJai.Click();
  // An empty amount is refused on a new row but keeps the stored amount on a change.
  EXPECT_EQ(Budget(4)["Amt"].Cur(), Money::FromSatang(123450));
  EXPECT_EQ(Count("VORN01"), 1);
}

TEST_F(BudgetScreen, CalendarsFollowTheirTargetsAndMonthBoxes) {
  auto& f = Open(0);
  // A day click with no field to fill changes nothing.
  f.Calendar(2).DayClick(10);
  EXPECT_EQ(f.txtDataEntryJai[0].Text, "");
  f.imgBtnAddNewJai.Click();
  h.Advance(400);
  // Month box 2 drives box 3 and the strip's tick, not the month.
  f.myCboMonth[2].Choose("ธันวาคม");
  EXPECT_EQ(f.myCboYear[2].Text, "2562");
  EXPECT_EQ(f.myCboMonth[3].Text, "ธันวาคม");
  EXPECT_EQ(f.myCboYear[3].Text, "2562");
  // The day cells must be laid out anew as well, not just the text of the boxes changed.
  EXPECT_EQ(f.Calendar(3).LaidOutMonth(), "12");
  // December is position 2 of the strip, counting from October as 0.
  EXPECT_EQ(f.imgCheckMark.Left, f.lblCheckBox[2].Left + 20);
  EXPECT_EQ(f.BudgetMonth, "10");
  // J0 takes the month, J4 does not.
  PickDay(f, 2, 24);
  // Until a day is picked, browsing the months leaves the budget month at October. The pick makes
  // it December.
  EXPECT_EQ(f.BudgetMonth, "12");
  EXPECT_EQ(mdMain::PickedMonth, "12");
  EXPECT_EQ(f.RequestD8601, 20191224);
  f.txtDataEntryJai[4].Focus();
  f.myCboMonth[3].Choose("มกราคม");
  PickDay(f, 3, 2);
  // The year box followed January into 2563. A send date may lie in a later month than the
  // request, which stays in December.
  EXPECT_EQ(f.txtDataEntryJai[4].Text, "2 ม.ค. 63");
  EXPECT_EQ(f.BudgetMonth, "12");
  EXPECT_EQ(f.RequestD8601, 20191224);
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[5]);
  // The stand-by box closes calendars 0 and 2, not 3.
  f.txtDataEntryJai[0].Focus();
  // Calendar 3 is shown by hand here, to see that the stand-by box leaves it up.
  f.picMyCalendar[3].Visible = true;
  f.txtStandBy.Focus();
  EXPECT_FALSE(f.picMyCalendar[2].Visible);
  EXPECT_TRUE(f.picMyCalendar[3].Visible);
}

TEST_F(BudgetScreen, CalendarLayoutsOfTheYear) {
  struct Case {
    const char* month;
    const char* year;
    int lastDay;
    int cellOfDay1;
  } cases[] = {
      {"กุมภาพันธ์", "2543", 29, 2},  // 1 Feb 2000: Tuesday
      {"กุมภาพันธ์", "2643", 28, 1},  // 1 Feb 2100: Monday
      {"สิงหาคม", "2563", 31, 6},   // 1 Aug 2020: Saturday, 30 and 31 wrap
  };
  auto& f = Open(0);
  // Cells count from Sunday as 0, so a month starting on Tuesday has day 1 in cell 2. Thai years
  // are 543 ahead: 2543 is 2000, a leap year as it divides by 400, while 2643 is 2100 and is not.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.month) + c.year);
    f.myCboMonth[0].Text = c.month;
    f.myCboYear[0].Text = c.year;
    core::CalendarPicker& cal = f.Calendar(0);
    EXPECT_EQ(cal.Day(c.cellOfDay1).Tag, "01");
    int last = 0;
    // Cells without a day have an empty tag and are skipped, since stoi throws on an empty text.
    for (int j = 0; j < core::kDayCells; ++j)
      if (!cal.Day(j).Tag->empty()) last = std::max(last, std::stoi(cal.Day(j).Tag));
    EXPECT_EQ(last, c.lastDay);
  }
  // This rests on August 2020 being the last case laid out. With day 1 in cell 6, day 30 would
  // need cell 35, past the five weeks, and goes back to cell 0, with day 31 in cell 1.
  EXPECT_EQ(f.Calendar(0).Day(0).Tag, "30");
  EXPECT_EQ(f.Calendar(0).Day(1).Tag, "31");
}

TEST_F(BudgetScreen, RegistersMenuOpensBothRegistersForTheMonth) {
  AddRequest(1, 20191210, "10 ธ.ค. 62", "นาย ก", "ค่าเช่าบ้าน", Money::FromBaht(3));
  auto& f = Open(2);
  // A month unlike the form's December shows which button sets it: the year register opens with 05
  // untouched, the request register with 12.
  mdMain::WorkingMonth = "05";
  std::vector<std::string> opened;
  // The handlers are set before the clicks because each register is modal, and the click returns
  // once the handler has closed it. The name is captured by value, as the loop variable is gone by
  // then.
  for (const char* name : {"frmTB_KoomBudget", "frmTB_KohBerk"})
    h.OnModal(name, [&, name](forms::Form& reg) {
      opened.push_back(std::string(name) + " " + mdMain::CallerTag + " " + mdMain::WorkingMonth);
      reg.Unload();
    });
  f.lblTabean[0].Click();
  f.lblTabean[1].Click();
  EXPECT_EQ(opened,
            (std::vector<std::string>{"frmTB_KoomBudget frmRaiKanRubBerk 05", "frmTB_KohBerk frmRaiKanRubBerk 12"}));
}

// Each calendar of the request panel, up for its date, stands clear of the
// panel's boxes and of every text the officer reads beside them.
TEST_F(BudgetScreen, TheRequestCalendarsCoverNothingTheOfficerNeeds) {
  Insert("PB", {{"Name", "นาย ก"}});
  auto& f = Open(3);
  f.imgBtnAddNewJai.Click();
  h.Advance(400);
  // A calendar that was not up could pass the next check without proving anything.
  ASSERT_TRUE(f.picMyCalendar[2].EffectivelyVisible());
  EXPECT_EQ(testsupport::CoveredBy(f, f.picMyCalendar[2]), std::vector<std::string>{});
  PickDay(f, 2, 5);
  // The panel is filled in the officer's order, so the second calendar is checked against the
  // boxes as they stand when the send date is reached.
  f.lblSelectTrans[0].Click();
  f.lstPoohBerk.Choose("นาย ก");
  f.lblRaiKanBerk[12].Click();
  f.txtDataEntryJai[3].Type("1234.50");
  f.txtDataEntryJai[4].Focus();
  ASSERT_TRUE(f.picMyCalendar[3].EffectivelyVisible());
  EXPECT_EQ(testsupport::CoveredBy(f, f.picMyCalendar[3]), std::vector<std::string>{});
}

}  // namespace
