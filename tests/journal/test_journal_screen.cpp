// The journal screen: opening, the month load and the month picker, the states
// and the menus.
#include <algorithm>

#include "app/frmManual.h"
#include "core/clock.h"
#include "journal_fixture.h"

namespace journaltest {
namespace {

// Dates are compared as whole numbers in year-month-day order, such as 20201005, so adding or
// subtracting 10000 moves a date by exactly one year. The day-matching cases further down rely on
// this.
int64_t Today() { return core::Now().D8601(); }

// Checks the screen before a month has been picked: the chooser is up, nothing can be recorded
// yet, and the grids already have their columns. The position sums subtract the panel's own size
// from the screen's and halve the rest, so they hold for whatever screen size the runtime reports.
TEST_F(JournalScreenTest, OpeningShowsTheCentredMonthChooserAndLaysTheGridsOut) {
  auto& f = Open();
  EXPECT_TRUE(f.picSelectMonth.Visible.get());
  EXPECT_EQ(f.picSelectMonth.Left.get(), (forms::Screen().Width - 14730) / 2);
  EXPECT_EQ(f.picSelectMonth.Top.get(), (forms::Screen().Height - 3825) / 2);
  EXPECT_EQ(f.picWorkGroup.Left.get(), (forms::Screen().Width - 16290) / 2);
  EXPECT_EQ(f.mfgVornTrans.Height.get(), 8400);
  EXPECT_EQ(f.EntryD8601, Today());
  // The pattern has five places. Before a month is loaded only the last is filled; a loaded month
  // fills O and A as well, and E and D join them when that month has rows.
  EXPECT_EQ(IdleButtons(f), "----X");
  EXPECT_TRUE(f.imgBtnAudit.Visible.get());
  EXPECT_FALSE(f.imgManual.Visible.get());
  EXPECT_FALSE(f.imgBtnConfirm.Visible.get());
  EXPECT_EQ(f.BackgroundImage(), 0);
  EXPECT_EQ(f.Picture->id, "frmMain_RubJai.design");
  // Laid out already, so the strip can fill the grid before any confirm.
  for (const journal::GridLayout& g : journal::ScreenGridLayouts()) {
    auto* grid = static_cast<forms::FlexGrid*>(f.ControlNamed(g.grid));
    // Stops the test here if the layout table names a control the form lacks, because the next
    // line dereferences the pointer.
    ASSERT_NE(grid, nullptr) << g.grid;
    EXPECT_EQ(grid->Cols.get(), g.cols) << g.grid;
  }
  // Summing over the whole column range, not just the columns meant to be seen, makes a column
  // that wrongly keeps some width show up as a wrong total.
  int visible = 0;
  for (int c = 0; c < journal::kJournalCols; ++c) visible += f.mfgVornTrans.ColWidth(c);
  EXPECT_EQ(visible, journal::kGridWidthFew);
  EXPECT_EQ(f.mfgSubsidyVorn.ColWidth(5), forms::kDefaultColWidth);
  EXPECT_EQ(f.mfgShowRecordID.ColWidth(4), 5400);
  // Every clickable transparent label has a Thai face for the front end.
  for (forms::Control* c : f.Controls()) {
    // The kind is tested first because the static_cast below does no checking of its own.
    if (c->kind() != forms::Kind::Label) continue;
    auto* l = static_cast<forms::Label*>(c);
    if (l->ActsAsButton()) {
      EXPECT_FALSE(l->ButtonFace->empty()) << l->Name() << "(" << l->Index() << ")";
    }
  }
}

TEST_F(JournalScreenTest, FiscalYearPicturesByYear) {
  struct C {
    const char* year;
    const char* badge;
    const char* work;
    const char* be1;
    const char* be2;
  };
  // The second year picture follows the fiscal year and the first is the year before it. The work
  // year is the fiscal year less 2563, so 2574 gives 11, except that 2563 itself shows 1 and not
  // 0. Years just outside the range, 2562 and 2575, must leave the four pictures empty and not
  // borrow a neighbour's.
  const C cases[] = {
      {"2563", "vornyear:2563", "workyear:1", "beyear:2562", "beyear:2563"},
      {"2564", "vornyear:2564", "workyear:1", "beyear:2563", "beyear:2564"},
      {"2565", "vornyear:2565", "workyear:2", "beyear:2564", "beyear:2565"},
      {"2574", "vornyear:2574", "workyear:11", "beyear:2573", "beyear:2574"},
      {"2562", "", "", "", ""},
      {"2575", "", "", "", ""},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.year);
    // Each case needs a newly opened form. The year has to be in place before Open, since the
    // pictures are read straight after it with no further step.
    forms::Runtime::Get().Reset();
    mdMain::CurVornYear = c.year;
    auto& f = Open();
    EXPECT_EQ(f.picVornYear.Picture->id, c.badge);
    EXPECT_EQ(f.imgWorkYear.Picture->id, c.work);
    EXPECT_EQ(f.picBEYear[1].Picture->id, c.be1);
    EXPECT_EQ(f.picBEYear[2].Picture->id, c.be2);
  }
}

TEST_F(JournalScreenTest, ConfirmingAMonthLoadsItAndGoesIdle) {
  // Gives three rows on 1 October 2020 and two on the 2nd, so that repeated dates can be seen
  // blanked in the grid.
  for (int d : {1, 1, 1, 2, 2})
    AddRow({{"D8601", int64_t{20201000 + d}}, {"TrnDate", " " + std::to_string(d) + " ต.ค. 63"}});
  // This row lies outside the month picked below. It must stay out of the grid, yet it is the
  // newest entry of the year, so the date caption has to name it.
  AddRow({{"D8601", int64_t{20201105}}, {"TrnDate", "5 พ.ย. 63"}});
  auto& f = Open();
  // Month labels are indexed in fiscal-year order: 0 is October, 1 is November, 3 is January and 4
  // is February.
  f.lblSelectMnth[2].Click();
  f.lblSelectMnth[0].Click();  // chosen again before confirming: the last counts
  EXPECT_TRUE(f.imgSelectMnth.Visible.get());
  EXPECT_EQ(f.imgSelectMnth.Left.get(), f.lblBoxSelectMnth[0].Left.get() + 20);
  EXPECT_EQ(f.imgSelectMnth.Top.get(), f.lblBoxSelectMnth[0].Top.get() + 20);
  // Ticking a month sets only the picked month. The working month stays empty until the confirm
  // button is clicked, so a tick can still be changed without effect on the journal.
  EXPECT_EQ(mdMain::PickedMonth, "10");
  EXPECT_EQ(mdMain::WorkingMonth, "");
  EXPECT_EQ(f.picSelectMonth2.Picture->id, "frmMain_RubJai.strip:1");
  f.imgBtnConfirm.Click();

  EXPECT_FALSE(f.picSelectMonth.Visible.get());
  EXPECT_FALSE(f.imgSelectMnth.Visible.get());
  EXPECT_TRUE(f.imgManual.Visible.get());
  EXPECT_EQ(f.JournalMonth, "10");
  EXPECT_EQ(mdMain::WorkingMonth, "10");
  EXPECT_EQ(mdMain::CallerTag, "RubJai");
  EXPECT_EQ(f.lblDate2Day.Caption.get(), "ณ 5 พฤศจิกายน 2563");
  EXPECT_EQ(IdleButtons(f), "OAEDX");
  EXPECT_FALSE(f.imgBtnRecdRub.Visible.get());
  EXPECT_TRUE(f.imgBtnAudit.Visible.get());
  EXPECT_EQ(f.BackgroundImage(), 2);
  // The month and year boxes exist twice, and both copies have to show the same choice.
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(f.myCboMonth[k].Text.get(), "ตุลาคม");
    EXPECT_EQ(f.myCboYear[k].Text.get(), "2563");
  }
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 5);
  // A date is shown only on the first row of its day. Three rows of the 1st and two of the 2nd
  // therefore show text in rows 0 and 3 and blanks in 1, 2 and 4, while column 22 stays filled in
  // each row.
  const char* shown[5] = {" 1 ต.ค. 63", "", "", " 2 ต.ค. 63", ""};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(r, 1), shown[r]) << r;
    EXPECT_FALSE(f.mfgVornTrans.TextMatrix(r, 22).get().empty()) << r;
  }
  // Five rows end at index 4, so the grid has been scrolled to the newest entry.
  EXPECT_EQ(f.mfgVornTrans.TopRow.get(), 4);
}

TEST_F(JournalScreenTest, CashOnHandAndTheFundSummariesCountToTheSameDay) {
  // A 100-baht cash receipt of a subsidy fund beside 500 baht received long ago:
  // the cash on hand and the summaries count it alike, also dated after today
  // (the panel is of the last entry's day), so no cash outside the summaries appears.
  struct Case {
    const char* when;
    int64_t d8601;
    const char* cash;
  };
  const Case cases[] = {
      {"a year ago", Today() - 10000, "600"},
      {"today", Today(), "600"},
      {"a year on", Today() + 10000, "600"},
  };
  AddFund("020101", "เงินอุดหนุนรายหัว");
  // The same amount goes into the received, cash and on-hand columns, so the cash panel and the
  // fund summary have equal figures to find even if they read different columns.
  auto receipt = [&](int64_t d8601, int64_t baht) {
    const Money m = Money::FromBaht(baht);
    AddRow(
        {{"D8601", d8601}, {"FID", "020101"}, {"CATR", "SSDY"}, {"CSH", m}, {"AMTR", m}, {"HNDBal", m}, {"CSHT", "Y"}});
  };
  // This row stays through all three cases. With the 100 baht added in the loop it gives the
  // expected 600.
  receipt(20201005, 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    // Removes the receipt of the previous case and keeps the first row, which has Id_No 1. Without
    // this the totals would grow by 100 with each case.
    Exec("DELETE FROM VORN02 WHERE Id_No > 1");
    receipt(c.d8601, 100);
    // The row is written first and the screen opened afterwards, so the figures come from a full
    // load and not from a form left by the previous case.
    forms::Runtime::Get().Reset();
    auto& f = OpenOn(0);
    EXPECT_EQ(f.lblCashBAL.Caption.get(), c.cash);
    EXPECT_EQ(f.lblYodRuamHND.Caption.get(), c.cash);
    EXPECT_EQ(f.mfgSubsidyVorn.TextMatrix(0, 4), c.cash);
    // The panel for other cash appears only if the cash on hand and the fund summaries disagree,
    // so its absence confirms that they match.
    EXPECT_FALSE(f.picHND_Other.Visible.get()) << f.lblCshOther.Caption.get();
  }
}

// Interest of 25.50 on an account that holds 15,000 of school income: the
// account's balance and the school-income fund's bank money count the same rows,
// so the total under the summaries is the bank money the panel lists.
TEST_F(JournalScreenTest, TheBankAccountsAndTheFundSummariesCountToTheSameDay) {
  struct Case {
    const char* when;
    int64_t d8601;
    const char* bank;
  };
  const Case cases[] = {
      {"a year ago", Today() - 10000, "15,025.50"},
      {"today", Today(), "15,025.50"},
      {"a year on", Today() + 10000, "15,025.50"},
  };
  AddFund("020301", "เงินรายได้สถานศึกษา");
  AddFund("020318", "ดอกเบี้ยเงินฝาก");
  AddAccount(1, "981-0-12345-6", "เงินโรงเรียน");
  // Writes money that is received straight into the bank. The account number in BB_Id ties the row
  // to the account, while FID ties it to a fund, so one row feeds both of the figures being
  // compared.
  auto bank = [&](const char* fid, int64_t d8601, Money m) {
    AddRow({{"D8601", d8601},
            {"FID", fid},
            {"CATR", "INCM"},
            {"SPAP", "BNK"},
            {"SIT", "BNK"},
            {"BNK", m},
            {"AMTR", m},
            {"BB_Id", "981-0-12345-6"}});
  };
  bank("020301", 20201001, Money::FromBaht(15000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Exec("DELETE FROM VORN02 WHERE Id_No > 1");
    // Amounts in satang are hundredths of a baht: 2550 is 25.50, which with the 15,000 already
    // there makes 15,025.50. The interest is booked under its own fund code, yet has to be counted
    // in the same total.
    bank("020318", c.d8601, Money::FromSatang(2550));
    forms::Runtime::Get().Reset();
    auto& f = OpenOn(0);
    // The total under the summaries, the balance of the single account and the sum over the
    // accounts are three separate labels. With one account in the file they must be equal.
    EXPECT_EQ(f.lblSSDYTot.Caption.get(), c.bank);
    EXPECT_EQ(f.lblBankYodBAL[0].Caption.get(), c.bank);
    EXPECT_EQ(f.lblAllBankAcc.Caption.get(), c.bank);
  }
}

TEST_F(JournalScreenTest, TheMonthChooserReopenedSaysWhatItWaitsFor) {
  auto& f = OpenOn(0);
  f.imgSelectOherMonth.Click();
  ASSERT_TRUE(f.picSelectMonth.Visible.get());
  // A month was confirmed just before, but reopening the chooser must forget that tick. Otherwise
  // the old month could be confirmed again without being chosen.
  EXPECT_FALSE(f.imgBtnConfirm.Visible.get());
  EXPECT_FALSE(f.imgSelectMnth.Visible.get());
  EXPECT_EQ(f.picSelectMonth.Picture->id, "frmMain_RubJai.monthpanel") << "no month is ticked yet";
  f.lblSelectMnth[1].Click();
  EXPECT_EQ(f.picSelectMonth.Picture->id, "frmMain_RubJai.monthpanel:chosen");
  EXPECT_TRUE(f.imgBtnConfirm.Visible.get());
}

TEST_F(JournalScreenTest, EnterConfirmsTheChosenMonthAndEscapeClosesTheInnermostPanel) {
  auto& f = Open();
  // PressKey reports whether the screen made use of the key, so a false result together with the
  // still open panel shows that Enter did nothing.
  EXPECT_FALSE(f.PressKey(forms::vbKeyReturn)) << "no month ticked: nothing to confirm";
  EXPECT_TRUE(f.picSelectMonth.Visible.get());
  f.lblSelectMnth[1].Click();
  EXPECT_TRUE(f.PressKey(forms::vbKeyReturn));
  EXPECT_FALSE(f.picSelectMonth.Visible.get());
  EXPECT_EQ(f.JournalMonth, "11");
  // The help menu, then the month panel reopened: each Escape closes what is up.
  f.imgManual.Click();
  ASSERT_TRUE(f.picMicroMenu.Visible.get());
  EXPECT_TRUE(f.PressKey(forms::vbKeyEscape));
  EXPECT_FALSE(f.picMicroMenu.Visible.get());
  EXPECT_TRUE(f.Loaded());
  EXPECT_FALSE(f.PressKey(forms::vbKeyEscape)) << "the idle journal is left by its own exit";
  EXPECT_TRUE(f.Loaded());
}

TEST_F(JournalScreenTest, YearListsKeepTheirYearsWhenAMonthIsConfirmedAgain) {
  // Buddhist-era years run 543 ahead of the Gregorian calendar, so 2020 is 2563.
  const int currentBE = core::Now().year + 543;
  struct C {
    int vornYear;
    std::vector<int> years;
  };
  // If the current year were 2568, working years 2568 and 2569 would both list 2566 to 2569, while
  // working year 2565 would list only 2563 to 2565. The expected lists follow the clock, so the
  // test does not go stale as the years pass.
  const C cases[] = {
      {currentBE, {currentBE - 2, currentBE - 1, currentBE, currentBE + 1}},
      {currentBE + 1, {currentBE - 2, currentBE - 1, currentBE, currentBE + 1}},
      {currentBE - 3, {currentBE - 5, currentBE - 4, currentBE - 3}},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.vornYear);
    forms::Runtime::Get().Reset();
    mdMain::CurVornYear = std::to_string(c.vornYear);
    auto& f = OpenOn(3);
    // Reopens the chooser and confirms a second month, which is the point where a list that is
    // filled without being cleared would hold its years twice.
    f.imgSelectOherMonth_Click();
    f.lblSelectMnth[4].Click();
    f.imgBtnConfirm.Click();
    for (int k = 0; k < 2; ++k) {
      // The count is asserted before the items are read, so a list of the wrong length ends the
      // test and is not indexed by the loop below.
      ASSERT_EQ(f.myCboYear[k].ListCount(), static_cast<int>(c.years.size()));
      for (size_t i = 0; i < c.years.size(); ++i)
        EXPECT_EQ(f.myCboYear[k].List(static_cast<int>(i)), std::to_string(c.years[i]));
      // February falls in the second calendar year of the fiscal year, so the year box shows the
      // fiscal year itself. For October to December it would show one year less.
      EXPECT_EQ(f.myCboYear[k].Text.get(), std::to_string(c.vornYear));
      EXPECT_EQ(f.myCboMonth[k].Text.get(), "กุมภาพันธ์");
    }
  }
}

TEST_F(JournalScreenTest, LastEntryText) {
  EXPECT_EQ(frmMain_RubJai::LastEntryDateText(), "");
  AddRow({{"D8601", int64_t{20201001}}});
  // Dated later than the other rows, but booked to another fiscal year, so it must not become the
  // last entry.
  AddRow({{"D8601", int64_t{20211231}}, {"FYear", "2565"}});  // another year
  EXPECT_EQ(frmMain_RubJai::LastEntryDateText(), "ณ 1 ตุลาคม 2563");
  AddRow({{"D8601", int64_t{20210930}}});
  EXPECT_EQ(frmMain_RubJai::LastEntryDateText(), "ณ 30 กันยายน 2564");
}

TEST_F(JournalScreenTest, MonthStripBeforeAnyConfirmFillsTheLaidOutGrid) {
  AddRow({{"D8601", int64_t{20210115}}, {"TrnDate", "15 ม.ค. 64"}, {"Item", "ค่าเช่า"}});
  auto& f = Open();
  // Clicking the strip picks and loads in one step: the picked and working months are both set at
  // once, with no confirm as in the chooser.
  f.lblOfMnth[3].Click();
  EXPECT_EQ(f.JournalMonth, "01");
  EXPECT_EQ(mdMain::PickedMonth, "01");
  EXPECT_EQ(mdMain::WorkingMonth, "01");
  EXPECT_EQ(f.JournalMonthAbbr, "ม.ค.");
  EXPECT_EQ(f.mfgVornTrans.Cols.get(), journal::kJournalCols);
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 3), "ค่าเช่า");
  EXPECT_EQ(f.mfgVornTrans.ColWidth(47), 2070);
}

TEST_F(JournalScreenTest, MonthStripSwitchesMonthsAndCalendars) {
  AddRow({{"D8601", int64_t{20201010}}});
  auto& f = OpenOn(0);
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
  // Switched on by hand so that the click below has something to hide; the same is done in the
  // edit and delete checks.
  f.imgHightWay.Visible = true;
  f.lblOfMnth[3].Click();
  EXPECT_FALSE(f.imgHightWay.Visible.get());
  EXPECT_EQ(f.picSelectMonth2.Picture->id, "frmMain_RubJai.strip:4");
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // label begins with the dot. Just the label of the chosen month may carry it.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(f.lblOfMnth[i].ButtonFace->rfind("● ", 0) == 0, i == 3) << i;
  EXPECT_EQ(f.myCboYear[0].Text.get(), "2564");
  EXPECT_EQ(f.myCboMonth[1].Text.get(), "มกราคม");
  // January has no rows, so October's row must be gone from the grid, and the edit, delete and
  // audit buttons go with it.
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 0);
  EXPECT_EQ(IdleButtons(f), "OA--X");
  EXPECT_FALSE(f.imgBtnAudit.Visible.get());
  // Going back to October also moves the year box back, from 2564 to 2563, because both months
  // belong to one fiscal year.
  f.lblOfMnth[0].Click();
  EXPECT_EQ(f.myCboYear[1].Text.get(), "2563");
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 1);
  EXPECT_EQ(IdleButtons(f), "OAEDX");
  EXPECT_EQ(f.BackgroundImage(), 2);
}

TEST_F(JournalScreenTest, GridWidthFollowsTheRowCount) {
  // 29 and 30 rows sit on the two sides of the limit at which the grid becomes 260 units wider.
  // The empty month after them shows that the width goes back again.
  for (int i = 0; i < 29; ++i) AddRow({{"D8601", int64_t{20201201}}});
  for (int i = 0; i < 30; ++i) AddRow({{"D8601", int64_t{20210201}}});
  auto& f = OpenOn(2);
  EXPECT_EQ(f.mfgVornTrans.Width.get(), 12260);
  EXPECT_EQ(f.mfgVornTrans.TopRow.get(), 28);
  f.lblOfMnth[4].Click();
  EXPECT_EQ(f.mfgVornTrans.Width.get(), 12520);
  EXPECT_EQ(f.mfgVornTrans.TopRow.get(), 29);
  f.lblOfMnth[5].Click();
  EXPECT_EQ(f.mfgVornTrans.Width.get(), 12260);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 0);
  // An empty month is accepted and gives no rows, without raising an error.
  f.LoadJournalMonth("");
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 0);
}

TEST_F(JournalScreenTest, StatesAndTheirButtons) {
  AddRow({{"D8601", int64_t{20201010}}});
  auto& f = OpenOn(0);

  f.imgBtnAddNewRub.Click();
  EXPECT_EQ(f.JournalMode, "AddNew");
  EXPECT_EQ(mdMain::SubMenuCode, "Rub");
  EXPECT_TRUE(f.picWorkGroup.Visible.get());
  EXPECT_EQ(IdleButtons(f), "-----");
  EXPECT_FALSE(f.lblTabean[0].EffectivelyEnabled());
  EXPECT_FALSE(f.lblOfMnth[0].EffectivelyEnabled());
  // The background follows the state: 0 before a month is loaded, 1 while the add menu or chooser
  // is up, 2 when idle, 3 for editing and 4 for deleting.
  EXPECT_EQ(f.BackgroundImage(), 1);
  f.imgBack2ClickCMD.Click();
  EXPECT_FALSE(f.picWorkGroup.Visible.get());
  EXPECT_EQ(IdleButtons(f), "OAEDX");
  EXPECT_TRUE(f.lblOfMnth[0].EffectivelyEnabled());
  EXPECT_EQ(f.JournalMode, "AddNew");  // the back button leaves it
  EXPECT_EQ(f.BackgroundImage(), 2);

  struct C {
    forms::Image* button;
    const char* mode;
    int background;
  };
  // Edit and delete take the same path in and out. Unlike the back button of the add menu, their
  // back button also clears the mode.
  for (const C& c : {C{&f.imgBtnEditRub, "Edit", 3}, C{&f.imgBtnDelRub, "Del", 4}}) {
    SCOPED_TRACE(c.mode);
    f.imgHightWay.Visible = true;
    c.button->Click();
    EXPECT_EQ(f.JournalMode, c.mode);
    EXPECT_EQ(f.BackgroundImage(), c.background);
    EXPECT_EQ(IdleButtons(f), "-----");
    EXPECT_FALSE(f.imgHightWay.Visible.get());
    EXPECT_TRUE(f.imgBackFirstStep[0].Visible.get());
    EXPECT_FALSE(f.lblTabean[3].EffectivelyEnabled());
    f.imgBackFirstStep[0].Click();
    EXPECT_EQ(f.JournalMode, "");
    EXPECT_FALSE(f.imgBackFirstStep[0].Visible.get());
    EXPECT_EQ(IdleButtons(f), "OAEDX");
    EXPECT_TRUE(f.lblTabean[3].EffectivelyEnabled());
    EXPECT_EQ(f.BackgroundImage(), 2);
  }

  f.imgSelectOherMonth.Click();
  EXPECT_TRUE(f.picSelectMonth.Visible.get());
  EXPECT_EQ(IdleButtons(f), "----X");
  EXPECT_EQ(f.BackgroundImage(), 1);
  // The chooser's cancel closes the screen, also after a month was loaded.
  f.imgBtnCancel.Click();
  EXPECT_FALSE(f.Loaded());
}

TEST_F(JournalScreenTest, ResetJournalIdleClearsTheWorkingValues) {
  auto& f = OpenOn(0);
  // The values below are all set away from their idle state first, so that each check after the
  // reset proves a change and not just a default.
  f.imgBtnAddNewRub.Click();
  f.picDataEntryRub.Visible = true;
  f.picDataEntryJai.Visible = true;
  f.imgBtnRecdRub.Visible = true;
  f.imgBtnCancelJai.Visible = false;
  f.txtSave2Bank.Text = "Y";
  f.lblBankName.Caption = "กรุงไทย";
  f.JaiMoneyFlowOption = "4";
  f.JaiMoneyFlowFlag = "Y";
  f.CalendarMode = "J0";
  mdMain::RubBankMode = "IntRev";
  f.ResetJournalIdle();
  EXPECT_EQ(IdleButtons(f), "OA--X");
  EXPECT_FALSE(f.picDataEntryRub.Visible.get());
  EXPECT_TRUE(f.picDataEntryJai.Visible.get());  // left to the payment cancel
  EXPECT_FALSE(f.imgBtnRecdRub.Visible.get());
  EXPECT_TRUE(f.imgBtnCancelJai.Visible.get());
  EXPECT_EQ(f.txtSave2Bank.Text.get(), "");
  EXPECT_EQ(f.lblBankName.Caption.get(), "");
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(mdMain::RubBankMode, "");
  // The three texts are joined, so the result is empty only when each of them is.
  EXPECT_EQ(f.JaiMoneyFlowOption + f.JaiMoneyFlowFlag + f.CalendarMode, "");
  EXPECT_TRUE(f.lblOfMnth[0].EffectivelyEnabled());
  EXPECT_EQ(f.BackgroundImage(), 2);
}

TEST_F(JournalScreenTest, RegistersMenuComesBackIdleWhenItsScreenCloses) {
  const char* const screens[8] = {"frmTB_KooJai", "frmTB_NBG_List", "frmTB_PUB",    "frmTB_TanMoney",
                                  "frmTB_Fahk",   "frmTB_SamudFak", "frmRP_Select", "frmTB_CashBook"};
  AddRow({{"D8601", int64_t{20201010}}});
  auto& f = OpenOn(0);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(screens[i]);
    std::string tagSeen;
    // The handler runs while the opened screen is up, inside the click that opens it. It therefore
    // sees the journal as it stands behind that screen, and what it captured is still valid.
    h.OnModal(screens[i], [&](forms::Form& s) {
      tagSeen = mdMain::CallerTag;
      EXPECT_EQ(IdleButtons(f), "-----");
      EXPECT_EQ(f.BackgroundImage(), 1);
      mdMain::CallerTag.clear();
      // The closing screen starts a timer on the journal, found by form name. That timer, and not
      // the close itself, is what brings the menu back to idle.
      forms::FormByName("frmMain_RubJai").TimerNamed("tmrBackFromTabean").Enabled = true;
      s.Unload();
    });
    // A wrong tag is planted so that the expected one can come only from the click.
    mdMain::CallerTag = "other";
    f.lblTabean[i].Click();
    EXPECT_EQ(h.ModalsShown().back(), screens[i]);
    EXPECT_EQ(tagSeen, "RubJai");
    // The timer takes 1000 ms. Stopping one millisecond short shows that the buttons do not come
    // back early.
    h.Advance(999);
    EXPECT_EQ(IdleButtons(f), "-----");
    h.Advance(1);
    EXPECT_EQ(IdleButtons(f), "OAEDX");
    EXPECT_EQ(f.BackgroundImage(), 2);
  }
}

TEST_F(JournalScreenTest, WorkGroupMenuEntries) {
  AddRow({{"D8601", int64_t{20201010}}, {"FLWCSH", Money::FromBaht(250)}});
  struct C {
    int entry;
    const char* screen;
    const char* subMenu;
  };
  // Entry 2 is left out because it opens a panel of the journal itself, which is checked after the
  // loop. Entries 3 and 6 open their screens with no submenu code set.
  const C cases[] = {{0, "frmListRaiKanRub", "Rub"}, {1, "frmBank_SubMenu", "Rub"}, {3, "frmTAXSelect", ""},
                     {4, "frmPUBSelect", "Rub"},     {5, "frmPraKun", "Rub"},       {6, "frmtYKuunSelect", ""}};
  auto& f = OpenOn(0);
  for (const C& c : cases) {
    SCOPED_TRACE(c.screen);
    // Planted so that the clearing done by the bank entry can be seen.
    mdMain::PraKunMode = "X";
    std::string subMenu;
    h.OnModal(c.screen, [&](forms::Form& s) {
      EXPECT_FALSE(f.picWorkGroup.Visible.get());
      EXPECT_EQ(f.BackgroundImage(), 1);
      // Read while the screen is open, because the total has to be ready before that screen starts
      // to use it. The single row supplies the 250 baht.
      EXPECT_EQ(mdMain::CashOnHandTotal, Money::FromBaht(250));
      subMenu = mdMain::SubMenuCode;
      forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true;
      s.Unload();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[c.entry].Click();
    EXPECT_EQ(h.ModalsShown().back(), c.screen);
    EXPECT_EQ(subMenu, c.subMenu);
    if (c.entry == 1) {
      EXPECT_EQ(mdMain::PraKunMode, "");
      EXPECT_EQ(mdMain::WorkingMonth, "10");
    }
    h.Advance(800);
    EXPECT_EQ(IdleButtons(f), "OAEDX");
  }

  // The payment panel opens in the screen itself.
  f.imgBtnAddNewRub.Click();
  // Leftovers of an earlier entry, which opening the payment panel must clear.
  f.txtDataEntryJai[7].Text = "old";
  f.txtPlanCode.Text = "1";
  f.lblMenu[2].Click();
  EXPECT_TRUE(f.picDataEntryJai.Visible.get());
  EXPECT_FALSE(f.txtDataEntryJai[5].Visible.get());
  EXPECT_FALSE(f.txtDataEntryJai[7].Visible.get());
  EXPECT_EQ(f.txtDataEntryJai[7].Text.get(), "");
  EXPECT_EQ(f.txtPlanCode.Text.get(), "");
  // Opening only arms the timer. The clock is not advanced here, so the rest of the panel's start
  // has not yet run when these checks are made.
  EXPECT_TRUE(f.tmrStartJai.Armed());
  EXPECT_EQ(f.tmrStartJai.Interval.get(), 400);
}

TEST_F(JournalScreenTest, WorkGroupMenuHighlightsTheEntryUnderTheMouse) {
  auto& f = OpenOn(0);
  f.imgBtnAddNewRub.Click();
  // Passing from entry 4 to entry 2 moves the example picture at once, while the topic highlight
  // of 4 stays on until the mouse crosses the panel itself.
  f.lblMenu[4].MouseMove();
  f.lblMenu[2].MouseMove();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.imgExample[i].Visible.get(), i == 2) << i;
  EXPECT_TRUE(f.lineMenu[2].Visible.get());
  EXPECT_TRUE(f.imgHL_Topic[4].Visible.get());  // stays until the panel is crossed
  f.picWorkGroup.MouseMove();
  for (int i = 0; i < 7; ++i) {
    EXPECT_FALSE(f.imgExample[i].Visible.get());
    EXPECT_FALSE(f.lineMenu[i].Visible.get());
    EXPECT_FALSE(f.imgHL_Topic[i].Visible.get());
  }
}

TEST_F(JournalScreenTest, HelpMenuAndAudit) {
  const char* const pages[8] = {"frmManualRUB", "frmManualBANK",   "frmManualJAI",      "frmManualTAX",
                                "frmManualPUB", "frmManualPraKun", "frmManualYuumKuun", "frmShowVornGrp"};
  // Each topic's page is titled as the menu entry that opened it.
  std::string title;
  for (const char* name : pages)
    h.OnModal(name, [&title](forms::Form& s) {
      // The image list counts from 1. A screen that is not a ManualTopicPage fails the cast and
      // leaves the title of the page before it, so the title is compared only for entries known to
      // set it.
      if (auto* t = dynamic_cast<ManualTopicPage*>(&s)) title = t->imgList.ListImages(1).Picture.title;
      s.Unload();
    });
  for (const char* name : {"frmAudit03", "frmAudit04"}) h.OnModal(name, [](forms::Form& s) { s.Unload(); });
  AddRow({{"D8601", int64_t{20201010}}});
  auto& f = OpenOn(0);
  for (int i = 0; i < 8; ++i) {
    f.imgManual.Click();
    EXPECT_TRUE(f.picMicroMenu.Visible.get());
    f.lblMicorMenu[i].Click();
    EXPECT_FALSE(f.picMicroMenu.Visible.get());
    EXPECT_EQ(h.ModalsShown().back(), pages[i]);
    if (i != 1 && i != 7) EXPECT_EQ(title, f.lblMicorMenu[i].ButtonFace.get()) << pages[i];
  }
  f.imgManual.Click();
  f.imgMicroManualClose.Click();
  EXPECT_FALSE(f.picMicroMenu.Visible.get());

  struct C {
    const char* level;
    const char* screen;
  };
  // Level P has its own audit screen, E and M share one, and an unknown or empty level opens
  // nothing.
  for (const C& c : {C{"P", "frmAudit03"}, C{"E", "frmAudit04"}, C{"M", "frmAudit04"}, C{"X", ""}, C{"", ""}}) {
    SCOPED_TRACE(c.level);
    mdMain::SchoolLevel = c.level;
    mdMain::CallerTag = "keep";
    // The list of shown screens keeps growing, so its last item alone could be from an earlier
    // case. The count tells whether this click opened anything.
    const size_t before = h.ModalsShown().size();
    f.imgBtnAudit.Click();
    if (*c.screen) {
      ASSERT_EQ(h.ModalsShown().size(), before + 1);
      EXPECT_EQ(h.ModalsShown().back(), c.screen);
    } else {
      EXPECT_EQ(h.ModalsShown().size(), before);
    }
    EXPECT_EQ(mdMain::CallerTag, "keep");
    h.RunUntilIdle();
  }
}

TEST_F(JournalScreenTest, OpeningGivesOldSubsidyRowsTheirWorkCodes) {
  // The first row gets its code from SSD and its FTran letter J. The second differs in both fund
  // and FTran and has to stay Null.
  AddRow(
      {{"D8601", int64_t{20201010}}, {"CATR", "SSDY2"}, {"FID", "020101"}, {"FTran", "J"}, {"WRKCode", db::Value()}});
  AddRow(
      {{"D8601", int64_t{20201010}}, {"CATR", "SSDY2"}, {"FID", "999999"}, {"FTran", "R"}, {"WRKCode", db::Value()}});
  Open();
  // Reads the file through a connection of its own, so the check is on what was stored and not on
  // what the screen holds.
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT WRKCode FROM VORN02 ORDER BY Id_No", cn);
  EXPECT_EQ(rs["WRKCode"].Text(), "SSDJ");
  rs.MoveNext();
  EXPECT_TRUE(rs["WRKCode"].IsNull());
}

}  // namespace
}  // namespace journaltest

namespace journaltest {
namespace {

TEST_F(JournalScreenTest, EntryPanelCancelsGoBackToIdle) {
  auto& f = OpenOn(0);
  f.imgBtnAddNewRub.Click();
  f.lblMenu[2].Click();
  // Lets the delayed start of the payment panel finish before anything is typed, so that the start
  // cannot run later and mix with the values under test.
  h.RunUntilIdle();
  ASSERT_TRUE(f.picDataEntryJai.Visible.get());
  f.txtDataEntryJai[4].Text = "500";
  f.txtPlanCode.Text = "1";
  f.OwnTextFlag = "Y";
  f.imgBtnCancelJai.Click();
  EXPECT_FALSE(f.picDataEntryJai.Visible.get());
  EXPECT_EQ(f.txtDataEntryJai[4].Text.get(), "");
  EXPECT_EQ(f.txtPlanCode.Text.get(), "");
  EXPECT_EQ(f.OwnTextFlag, "");
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(IdleButtons(f), "OA--X");
  EXPECT_EQ(forms::Runtime::Get().KeyboardLayout(), "00000409");

  f.imgBtnAddNewRub.Click();
  // Plays the user's choice in the tax screen: it sets the submenu code, arms the journal's timer
  // and closes. The receipt panel opens when that timer fires, so the queue has to be run before
  // it is checked.
  h.OnModal("frmTAXSelect", [](forms::Form& s) {
    mdMain::SubMenuCode = "Rub";
    forms::FormByName("frmMain_RubJai").TimerNamed("tmrSubMenuSelect").Enabled = true;
    s.Unload();
  });
  f.lblMenu[3].Click();
  h.RunUntilIdle();
  ASSERT_TRUE(f.picDataEntryRub.Visible.get());
  mdMain::RubBankMode = "1";
  f.imgBtnCancelRub.Click();
  EXPECT_FALSE(f.picDataEntryRub.Visible.get());
  EXPECT_EQ(f.txtDataEntryRub[3].Text.get(), "");
  EXPECT_EQ(mdMain::RubBankMode, "");
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(IdleButtons(f), "OA--X");
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:2");
  // The receipt cancel ends on background 1 although the buttons are idle, whereas
  // ResetJournalIdle ends on 2.
  EXPECT_EQ(f.BackgroundImage(), 1);
}

}  // namespace
}  // namespace journaltest

namespace journaltest {
namespace {

TEST_F(JournalScreenTest, ExitAndReopenStartsAgainAtTheMonthChooser) {
  AddRow({{"D8601", int64_t{20201010}}});
  auto& f = OpenOn(0);
  f.imgBtnEditRub.Click();
  f.imgBackFirstStep[0].Click();
  f.tmrRefreshRaiKan.Enabled = true;  // pending when the screen closes: lost
  f.imgBtnExit.Click();
  EXPECT_FALSE(f.Loaded());
  // The timer left armed at closing must not load the form again or act on it.
  h.RunUntilIdle();
  EXPECT_FALSE(f.Loaded());

  // The form object outlives its unload, so the same reference can show it again. Mode, month,
  // buttons and background must start afresh and not carry over from the first visit.
  f.Show();
  EXPECT_TRUE(f.picSelectMonth.Visible.get());
  EXPECT_EQ(IdleButtons(f), "----X");
  EXPECT_FALSE(f.imgManual.Visible.get());
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(f.JournalMonth, "");
  EXPECT_EQ(f.BackgroundImage(), 0);
  EXPECT_EQ(f.mfgVornTrans.Cols.get(), journal::kJournalCols);
  f.lblSelectMnth[0].Click();
  f.imgBtnConfirm.Click();
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 1);
  // Compares the two year lists with each other, so a reopening that fills one of them differently
  // is caught.
  EXPECT_EQ(f.myCboYear[0].ListCount(), f.myCboYear[1].ListCount());
}

}  // namespace
}  // namespace journaltest

namespace journaltest {
namespace {

// The grid has no fixed row: its headings are drawn above it and must stay over
// the columns they name, whatever background the screen's state shows.
TEST_F(JournalScreenTest, ColumnHeadingsStandOverTheirColumns) {
  auto& f = OpenOn(0);
  // Image lists count from 1, and each background is checked because the headings are part of the
  // picture.
  for (int bg = 1; bg <= f.imgListBG.Count(); ++bg) {
    const forms::Picture& p = f.imgListBG.ListImages(bg).Picture;
    // Runs along the grid from its left edge, growing by one column width per heading. This works
    // only while the headings are listed from left to right and no column with a width lies
    // between them unlisted.
    int left = f.mfgVornTrans.Left;
    for (const auto& [col, heading] : journal::JournalColumnHeadings()) {
      const int width = f.mfgVornTrans.ColWidth(col);
      auto cap = std::find_if(p.captions.begin(), p.captions.end(),
                              [&](const forms::PictureCaption& c) { return c.text == heading; });
      // Ends the test if a background lacks the heading, since the iterator is dereferenced right
      // after.
      ASSERT_NE(cap, p.captions.end()) << bg << " " << heading;
      EXPECT_GT(width, 0) << heading;
      EXPECT_GE(cap->left, left) << heading;
      // Only the start of the heading has to lie within its column; its text may run on to the
      // right.
      EXPECT_LT(cap->left, left + width) << heading;
      EXPECT_LT(cap->top, f.mfgVornTrans.Top.get()) << heading;
      // Together with the check above, this keeps the heading in the band between the date caption
      // and the top of the grid.
      EXPECT_GE(cap->top, f.lblDate2Day.Top.get() + f.lblDate2Day.Height.get()) << heading;
      left += width;
    }
  }
}

}  // namespace
}  // namespace journaltest
