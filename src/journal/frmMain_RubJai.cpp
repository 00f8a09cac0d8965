/*
 * Runs the month side of the journal form: it lays the form out, lets the user pick a month and
 * fills calendars, grid and balances for it. Form_Load brings the month panel to the front;
 * MonthPanelClick stores the choice in mdMain::PickedMonth, and imgBtnConfirm_Click goes on to
 * LoadWorkingMonth, which reads it there. MonthStripClick is the shorter path and loads at once.
 * On both paths the grid is filled before ShowIdleButtons, which looks at its row count.
 */
#include "journal/frmMain_RubJai.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/upgrade.h"
#include "journal/cash_by_date.h"
#include "journal/journal_data.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmMain_RubJai)

// ---------------------------------------------------------------------------
// Opening

void frmMain_RubJai::Form_Load() {
  JournalMode.clear();
  JournalMonth.clear();
  JournalMonthAbbr.clear();
  RubMoneyFlowOption.clear();
  RubMoneyForm.clear();
  JaiMoneyFlowOption.clear();
  JaiMoneyForm.clear();
  JaiMoneyFlowFlag.clear();
  CalendarMode.clear();
  OwnTextFlag.clear();
  background_ = 0;
  rowMarkers_.clear();

  const forms::ScreenInfo& scr = forms::Screen();
  Move(0, 0, scr.Width, scr.Height);
  mfgVornTrans.Height = journal::kGridHeight;
  // Half of the spare width goes to each side: on a screen 19200 wide the left edge is (19200 -
  // 14730) / 2 = 2235. On a screen narrower than the panel the result is negative and both sides
  // are cut off evenly.
  picSelectMonth.Move((scr.Width - 14730) / 2, (scr.Height - 3825) / 2, 14730, 3825);
  picWorkGroup.Move((scr.Width - 16290) / 2, (scr.Height - 7590) / 2, 16290, 7590);

  picMyCalendar[0].Move(900, 470);
  picMyCalendar[1].Move(900, 470);
  txtDataEntryJai[3].Width = 5460;
  fraJaiJak.Move(2100, 3820);
  picMicroMenu.Move(0, 0);
  picDataEntryRub.Move(12000, 840);
  picDataEntryJai.Move(12000, 840);
  picListRaiKanJai.Move(20, 4660);
  picListRaiKanJai.Height = 6900;
  picGuidRub.Move(3840, 640);
  picGuidJai.Move(3840, 640);
  fraSetBill.Move(4800, 120);
  picSelectRefRub.Move(100, 3020);
  picSelectRefJai.Move(120, 3020);
  picCashDetail.Move(0, 8280);
  picEditHiderRub.Move(110, 3820);
  picEditHiderJai.Move(110, 3820);
  picPLAN.Move(0, 6620);
  picPlanProject.Move(0, 0);
  imgBtnCancelRub.Top = 240;
  lblTabean[7].Top = 11120;
  picSelectItem.Move(0, 0);
  for (int i = 0; i < 7; ++i) imgExample[i].Move(11040, 3720);
  for (int i = 0; i < 4; ++i) lblMoneyFlowJai[i].Left = 2100;

  EntryD8601 = journal::TodayD8601();

  for (int i = 0; i < 7; ++i) lblMenu[i].BackStyle = 0;
  for (int i = 0; i < 12; ++i) lblOfMnth[i].BackStyle = 0;
  for (int i = 0; i < 8; ++i) lblTabean[i].BackStyle = 0;
  for (int i = 0; i < 6; ++i) {
    lblBankAccNm[i].BackStyle = 0;
    lblBankYodBAL[i].BackStyle = 0;
    lblBankAccNm[i].Caption = "";
    lblBankYodBAL[i].Caption = "";
  }
  lblBankName.Caption = "";

  ShowYearPictures();

  // FillPlanProjectActivity only adds items, so without these clears a repeated load would list
  // the same items twice.
  cboPLAN.Clear();
  cboPROJ.Clear();
  cboACT.Clear();
  FillPlanProjectActivity("1");
  FillPlanProjectActivity("2");
  FillPlanProjectActivity("3");

  // The month strip can fill the grid before any month is confirmed, so the grid
  // gets its columns now.
  SetupJournalGrids();

  picSelectMonth.ZOrder(0);
  picSelectMonth.Visible = true;

  if (HasOldSubsidyRows() == "Y") FillOldRowWorkCodes();
}

void frmMain_RubJai::FillPlanProjectActivity(const std::string& type) {
  // A type other than "1" or "2" falls through to cboACT.
  forms::ComboBox& cbo = type == "1" ? cboPLAN : type == "2" ? cboPROJ : cboACT;
  for (const journal::PlanItem& item : journal::ReadPlanItems(type)) cbo.AddItem(item.id + "   :   " + item.name);
}

// ---------------------------------------------------------------------------
// Month load

std::string frmMain_RubJai::LastEntryDateText() {
  const std::optional<int64_t> last = journal::LastEntryD8601();
  if (!last) return "";
  // The date is one number in the form yyyymmdd: 20240315 splits into 2024, 3 and 15, and the text
  // shows the year as 2024 + 543 = 2567, the Buddhist era. A journal without entries has already
  // returned an empty text.
  const int64_t d = *last;
  const int64_t yyyy = d / 10000, mm = (d / 100) % 100, dd = d % 100;
  return "ณ " + std::to_string(dd) + " " + MonthNameOfNumber(static_cast<int>(mm)) + " " + std::to_string(yyyy + 543);
}

// Needs mdMain::PickedMonth to be set already. JournalMonth takes it over before the calendars and
// the grid are filled, because both are filled for JournalMonth.
void frmMain_RubJai::LoadWorkingMonth() {
  lblDate2Day.Caption = LastEntryDateText();
  SetStripPicture(journal::FiscalPosition(mdMain::PickedMonth));
  JournalMonth = mdMain::PickedMonth;
  SetupJournalGrids();

  for (core::CalendarPicker* cal : {&calRub, &calJai}) cal->FillYearList(core::CurrentBEYear());
  ShowCalendarsForMonth();

  mdMain::CallerTag = "RubJai";
  mdMain::WorkingMonth = JournalMonth;

  RefreshBalancesPanel();
  LoadSubsidySummary();
  LoadIncomeSummary();
  LoadJournalMonth(JournalMonth);

  ShowIdleButtons();
  imgBtnRecdRub.Visible = false;
  SetBackground(2);
}

// The month and year lists and the day grids of both calendars for JournalMonth.
void frmMain_RubJai::ShowCalendarsForMonth() {
  calRub.SetUp(JournalMonth);
  calJai.SetUp(JournalMonth);
}

void frmMain_RubJai::ShowIdleButtons() {
  const bool rows = mfgVornTrans.Rows.get() > 0;
  imgSelectOherMonth.Visible = true;
  imgBtnAddNewRub.Visible = true;
  imgBtnEditRub.Visible = rows;
  imgBtnDelRub.Visible = rows;
}

void frmMain_RubJai::SetWorkMenusEnabled(bool enabled) {
  for (int i = 0; i < 8; ++i) lblTabean[i].Enabled = enabled;
  picSelectMonth2.Enabled = enabled;
}

// ---------------------------------------------------------------------------
// Month picker

void frmMain_RubJai::imgBtnConfirm_Click() {
  imgManual.Visible = true;
  imgBtnConfirm.Visible = false;
  picSelectMonth.Visible = false;
  imgSelectMnth.Visible = false;
  // Lets the hidden panel vanish from the screen before the load keeps the form busy. The confirm
  // button is hidden by then too, so it cannot invite a second click.
  forms::DoEvents();
  LoadWorkingMonth();
}

// Leaves the journal altogether, also when the picker was opened again from a month already
// loaded.
void frmMain_RubJai::imgBtnCancel_Click() {
  picSelectMonth.Visible = false;
  Unload();
}

void frmMain_RubJai::imgSelectOherMonth_Click() {
  HideJournalButtons();
  imgHightWay.Visible = false;
  picWorkGroup.Visible = false;
  picSelectMonth.ZOrder(0);
  // No month is ticked and no confirm shows: the panel asks for a month again.
  picSelectMonth.Picture = MonthPanelPicture();
  picSelectMonth.Visible = true;
  SetBackground(1);
}

// Records the choice and loads nothing, so the user can still click another month before
// confirming; the single tick image moves to the box clicked last.
void frmMain_RubJai::MonthPanelClick(int index) {
  imgSelectMnth.Move(lblBoxSelectMnth[index].Left + 20, lblBoxSelectMnth[index].Top + 20);
  imgSelectMnth.Visible = true;
  SetStripPicture(index);
  JournalMonth = journal::MonthOfPosition(index);
  mdMain::PickedMonth = JournalMonth;
  imgBtnConfirm.Visible = true;
  picSelectMonth.Picture = imglistSelectMnth.ListImages(1).Picture;
}

// Works without a confirm. The banner is hidden first so that the old month's notice does not
// stand over the new rows, and JournalMonth is set before ShowCalendarsForMonth, which reads it.
void frmMain_RubJai::MonthStripClick(int index) {
  SetStripPicture(index);
  imgHightWay.Visible = false;
  JournalMonth = journal::MonthOfPosition(index);
  mdMain::PickedMonth = JournalMonth;
  JournalMonthAbbr = MonthAbbrOfCode(JournalMonth);
  ShowCalendarsForMonth();
  LoadJournalMonth(JournalMonth);
  RefreshBalancesPanel();
  mdMain::WorkingMonth = JournalMonth;
  ShowIdleButtons();
  imgBtnRecdRub.Visible = false;
  SetBackground(2);
}

// ---------------------------------------------------------------------------
// Hooks of the balances panel, the calendar and the entry panels.

// The panel stands under the last-entry heading and shows the money of that day
// (also when it is after today): a day that a row click or the payment calendar
// picked must not leave it showing the cash of that day.
void frmMain_RubJai::RefreshBalancesPanel() {
  // A journal without entries falls back to today here, while the heading set below stays blank. A
  // date set earlier in EntryD8601 is overwritten.
  EntryD8601 = journal::LastEntryD8601().value_or(journal::TodayD8601());
  balances.RefreshBalancesPanel();
  lblDate2Day.Caption = LastEntryDateText();
}
void frmMain_RubJai::LoadSubsidySummary() { balances.LoadSubsidySummary(); }
void frmMain_RubJai::LoadIncomeSummary() { balances.LoadIncomeSummary(); }
void frmMain_RubJai::tmrStartRub_Timer() { StartReceiptEntry(); }
