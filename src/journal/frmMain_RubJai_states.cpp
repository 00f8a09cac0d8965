// The journal screen's work states: idle, adding, editing and deleting, and the
// ways back to idle from each entry panel.
#include "core/mdMain.h"
#include "journal/cash_by_date.h"
#include "journal/frmMain_RubJai.h"
#include "platform/forms/runtime.h"

// The common end of cancelled entries and of deletions, refused or done. It clears the modes but
// leaves ClickedRow and the Rub money choices alone, so callers that need those gone clear them
// themselves.
void frmMain_RubJai::ResetJournalIdle() {
  imgBtnExit.Visible = true;
  imgSelectOherMonth.Visible = true;
  imgBtnAddNewRub.Visible = true;
  // Edit and Delete need a row to click, so an empty grid hides both. The count is taken at this
  // moment and does not follow later loads.
  const bool rows = mfgVornTrans.Rows.get() > 0;
  imgBtnEditRub.Visible = rows;
  imgBtnDelRub.Visible = rows;
  imgBtnRecdRub.Visible = false;
  imgBtnRecdJai.Visible = false;
  imgBtnCancelJai.Visible = true;
  imgBackFirstStep[0].Visible = false;
  txtSave2Bank.Text = "";
  // The Jai panel is not hidden here; imgBtnCancelJai_Click does that before it calls this.
  picDataEntryRub.Visible = false;
  JournalMode.clear();
  mdMain::RubBankMode.clear();
  JaiMoneyFlowOption.clear();
  JaiMoneyFlowFlag.clear();
  CalendarMode.clear();
  lblBankName.Caption = "";
  SetWorkMenusEnabled(true);
  SetBackground(2);
}

// Leaves the exit button and imgBtnRecdJai as they are, so a mode that must block them hides them
// itself.
void frmMain_RubJai::HideJournalButtons() {
  imgSelectOherMonth.Visible = false;
  imgBtnAddNewRub.Visible = false;
  imgBtnEditRub.Visible = false;
  imgBtnDelRub.Visible = false;
  imgBtnRecdRub.Visible = false;
}

// Starts a new entry from a clean slate: what an earlier click or entry left in the shared choices
// would otherwise show up in the new one. The work group panel then takes over.
void frmMain_RubJai::imgBtnAddNewRub_Click() {
  JournalMode = "AddNew";
  ResetClickedRow();
  mdMain::CallerTag = "RubJai";
  mdMain::SubMenuCode = "Rub";
  mdMain::SelWRKCode.clear();
  mdMain::SelectedCBQID = 0;
  // The loop clears the strings through their addresses, so another shared choice that must not
  // reach a new entry has to be added to this list.
  for (std::string* s : {&mdMain::SelMainGrp, &mdMain::SelSubGrp, &mdMain::SelItemCode, &mdMain::SelFinGrp,
                         &mdMain::SelFinType, &mdMain::SelName, &mdMain::SelFID, &mdMain::SelShortName,
                         &mdMain::SelFName, &mdMain::SelItemText, &mdMain::PresetMainGrp, &mdMain::PresetSubGrp})
    s->clear();
  RubMoneyFlowOption.clear();
  RubMoneyForm.clear();
  JaiMoneyFlowOption.clear();
  JaiMoneyForm.clear();
  JaiMoneyFlowFlag.clear();
  CalendarMode.clear();
  OwnTextFlag.clear();
  HideJournalButtons();
  imgBtnRecdJai.Visible = false;
  imgBtnExit.Visible = false;
  imgBackFirstStep[0].Visible = false;
  SetWorkMenusEnabled(false);
  SetBackground(1);
  picWorkGroup.ZOrder(0);
  picWorkGroup.Visible = true;
}

// Arms the mode and opens nothing yet: the next click on the grid reads the row and goes to
// OpenEditor.
void frmMain_RubJai::imgBtnEditRub_Click() {
  JournalMode = "Edit";
  mdMain::SelWRKCode.clear();
  ClickedRow.WRKCode.clear();
  imgHightWay.Visible = false;
  HideJournalButtons();
  picMyCalendar[0].Visible = false;
  picMyCalendar[1].Visible = false;
  imgBtnExit.Visible = false;
  // With the exit button and work menus blocked, this button is the way out if no row is clicked.
  imgBackFirstStep[0].Visible = true;
  SetWorkMenusEnabled(false);
  SetBackground(3);
  txtStandBy.SetFocus();
}

// Arms the mode and deletes nothing: the row is chosen by the next grid click, and
// DeleteClickedRow still asks first.
void frmMain_RubJai::imgBtnDelRub_Click() {
  JournalMode = "Del";
  imgHightWay.Visible = false;
  HideJournalButtons();
  imgBtnExit.Visible = false;
  imgBackFirstStep[0].Visible = true;
  SetWorkMenusEnabled(false);
  SetBackground(4);
  txtStandBy.SetFocus();
}

void frmMain_RubJai::imgBack2ClickCMD_Click() {
  ShowIdleButtons();
  imgBtnRecdRub.Visible = false;
  SetWorkMenusEnabled(true);
  imgBtnExit.Visible = true;
  picWorkGroup.Visible = false;
  SetBackground(2);
}

void frmMain_RubJai::imgBackFirstStep_Click(int index) {
  imgBackFirstStep[index].Visible = false;
  ShowIdleButtons();
  imgBtnRecdRub.Visible = false;
  SetWorkMenusEnabled(true);
  imgBtnExit.Visible = true;
  // Without this the next grid click would still be taken as an edit or a delete.
  JournalMode.clear();
  SetBackground(2);
}

// The cancels of the entry panels: every work flow has its way back to idle.
void frmMain_RubJai::imgBtnCancelRub_Click() {
  picDataEntryRub.Visible = false;
  picMyCalendar[0].Visible = false;
  picMyCalendar[1].Visible = false;
  for (int i = 0; i < 10; ++i) txtDataEntryRub[i].Text = "";
  JournalMode.clear();
  mdMain::RubBankMode.clear();
  // Cleared here because ResetJournalIdle does not touch these two.
  RubMoneyFlowOption.clear();
  RubMoneyForm.clear();
  CalendarMode.clear();
  SetWorkMenusEnabled(true);
  forms::LoadKeyboardLayout("00000409");
  RestoreWorkingDate();
  ResetJournalIdle();
  imgBtnExit.Visible = true;
  SetGuidRub(2);
  picEditHiderRub.Visible = false;
  picEditHiderJai.Visible = false;
  SetBackground(1);
}

void frmMain_RubJai::imgBtnCancelJai_Click() {
  picListRaiKanJai.Visible = false;
  // While this panel is visible mfgVornTrans_Click ignores the grid, so hiding it also makes the
  // rows clickable again.
  picDataEntryJai.Visible = false;
  picCashDetail.Visible = false;
  picMyCalendar[1].Visible = false;
  for (int i = 0; i <= 8; ++i) txtDataEntryJai[i].Text = "";
  lblHukJaiJak.Caption = "";
  picSelectMonth2.Enabled = true;
  forms::LoadKeyboardLayout("00000409");
  JournalMode.clear();
  OwnTextFlag.clear();
  txtBerkFromBank.Text = "";
  txtSendTAXReady.Text = "";
  txtSendZoneReady.Text = "";
  JaiMoneyFlowOption.clear();
  JaiMoneyFlowFlag.clear();
  CalendarMode.clear();
  cboPLAN.Text = "";
  cboPROJ.Text = "";
  cboACT.Text = "";
  txtPlanCode.Text = "";
  txtProjCode.Text = "";
  txtActCode.Text = "";
  picEditHiderRub.Visible = false;
  picEditHiderJai.Visible = false;
  RestoreWorkingDate();
  ResetJournalIdle();
}

// An entry given up leaves no date behind: a day picked in its calendar may have
// shown the cash of that day.
void frmMain_RubJai::RestoreWorkingDate() {
  // Today's date means there is nothing to undo, and the cash is not loaded again. Another date
  // may also come from a clicked row, since ReadClickedRow sets EntryD8601 too.
  if (EntryD8601 == journal::TodayD8601()) return;
  // The date goes back before the load, so that the cash shown is today's.
  EntryD8601 = journal::TodayD8601();
  LoadFundCashInHand();
}
