/*
 * Carries an allocation from button to stored row. Adding opens an empty panel; editing and
 * deleting first wait for a click on the grid, which fills the boxes or asks about the deletion.
 * Focus and key handlers guide the user through the boxes and decide when the record button
 * appears. Recording checks the entry, saves it through the budget functions and only then clears
 * the mode and kind the save depends on.
 */
#include "budget/frmRaiKanRubBerk.h"

#include "budget/budget_rows.h"
#include "core/amount_typing.h"
#include "core/mdMain.h"
#include "core/textcodec.h"
#include "platform/forms/runtime.h"

// ---------------------------------------------------------------------------
// Allocation side

void frmRaiKanRubBerk::imgBtnAddNewRub_Click() {
  EntryMode = "AddNew";
  HideSideButtons();
  picDataEntryRub.Visible = true;
  // The record takes its month from BudgetMonth when it is saved, so the month strip is closed
  // while a new entry is open.
  SetStripEnabled(false);
  SetBackground(2);
  AllocationD8601 = 0;
  BeginAdding("Rub");
  // The focus is set from a timer tick, which comes after this click has been dealt with.
  tmrStartRub.Enabled = true;
}

void frmRaiKanRubBerk::tmrStartRub_Timer() {
  txtDataEntryRub[0].SetFocus();
  tmrStartRub.Enabled = false;
}

void frmRaiKanRubBerk::imgBtnEditRub_Click() {
  cal0.Hide();
  cal1.Hide();
  BeginRowPick("Edit", true, 3);
}

void frmRaiKanRubBerk::imgBtnDelRub_Click() { BeginRowPick("Del", true, 5); }

void frmRaiKanRubBerk::mfgVornTransRub_Click() {
  forms::FlexGrid& g = mfgVornTransRub;
  if (g.Rows == 0) return;
  imgClose01.Visible = false;
  const int r = g.Row;
  if (EntryMode == "Edit" || EntryMode == "Del") {
    ClickedAllocationRow = r;
    PaintRows(g, 7, r);
  }
  if (EntryMode == "Edit") {
    SetGuidRub(7);
    picGuidRub.Visible = true;
    if (!Trim(Cell(g, r, 0)).empty()) AllocationD8601 = NumberOf(Cell(g, r, 0));
    txtDataEntryRub[0].Text = Trim(Cell(g, r, 10));
    txtDataEntryRub[1].Text = Trim(Cell(g, r, 2));
    txtDataEntryRub[2].Text = Trim(Cell(g, r, 3));
    const std::string kind = Trim(Cell(g, r, 13));
    // The kind decides which of three columns holds the amount, and the same number gives the tick
    // box further down: kind "2" reads column 5 and ticks box 5 - 4 = 1. Any other kind gives -1,
    // which leaves the amount empty and ticks nothing.
    int amountCol = kind == "1" ? 4 : kind == "2" ? 5 : kind == "3" ? 6 : -1;
    txtDataEntryRub[3].Text = amountCol < 0 ? std::string() : Trim(Cell(g, r, amountCol));
    // Has to come before the remark is loaded, because StoredRemark finds the record by
    // BudgetRowId.
    if (!Trim(Cell(g, r, 8)).empty()) BudgetRowId = NumberOf(Cell(g, r, 8));
    // The list holds no remark: the stored one is loaded, so a change keeps it.
    txtDataEntryRub[4].Text = budget::StoredRemark(mdMain::CurVornYear, BudgetRowId);
    // The list covers the year, so the row may belong to another month than the one on show. With
    // "03" on show and a row of "11", the edit is saved under "11".
    BudgetMonth = Cell(g, r, 9);
    if (amountCol > 0) {
      EntryRevType = kind;
      PlaceTick(imgCheckTrnType, lblCheckBoxTrans[amountCol - 4]);
    }
    picDataEntryRub.Visible = true;
    SetBackground(2);
    // Keeps the focus out of the entry boxes, where box 0 would open the calendar straight away.
    txtStandBy.SetFocus();
  } else if (EntryMode == "Del") {
    imgBtnAddNewRub.Visible = false;
    imgBtnEditRub.Visible = false;
    imgBtnDelRub.Visible = false;
    imgBtnRecdRub.Visible = false;
    // The lambda captures the form, not the number, so BudgetRowId is read when the deletion runs.
    ConfirmDelete(g, r, 8, [this] {
      DeleteAllocationRow(mdMain::CurVornYear, BudgetRowId);
      FillAllocationList();
    });
  }
}

void frmRaiKanRubBerk::txtDataEntryRub_GotFocus(int index) {
  static const int guide[5] = {2, 3, 4, 5, 6};
  SetGuidRub(guide[index]);
  picGuidRub.Visible = true;
  const bool adding = EntryMode == "AddNew" || EntryMode == "Edit";
  switch (index) {
    case 0:
      CalendarTarget = "R0";
      mfgFDataName.Visible = false;
      cal0.Show();
      forms::LoadKeyboardLayout("00000409");
      if (EntryMode == "Edit") imgBtnRecdRub.Visible = true;
      break;
    case 1: forms::LoadKeyboardLayout("0000041e"); break;
    case 2:
      if (Trim(txtDataEntryRub[2].Text).empty()) {
        txtDataEntryRub[2].Text = "รับจัดสรรงบประมาณ";
        // Puts the caret after the default text. The position counts characters, not bytes: these
        // 17 Thai characters take 51 bytes in UTF-8.
        txtDataEntryRub[2].SelStart = static_cast<int>(forms::CharCount(txtDataEntryRub[2].Text));
      }
      if (adding) imgBtnRecdRub.Visible = true;
      break;
    case 3:
      // Boxes 1 and 2 do not close the calendar that box 0 opened, so it is closed here at the
      // latest on the way through the boxes.
      cal0.Hide();
      forms::LoadKeyboardLayout("00000409");
      if (adding) imgBtnRecdRub.Visible = true;
      break;
    case 4:
      // A new entry gets the record button here only once an amount is present; an edit gets it
      // regardless.
      if (!Trim(txtDataEntryRub[3].Text).empty() || EntryMode == "Edit") imgBtnRecdRub.Visible = true;
      break;
  }
}

void frmRaiKanRubBerk::txtDataEntryRub_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    KeyAscii = 0;
    if (EntryMode == "Edit" && index >= 1 && index <= 3) imgBtnRecdRub.Visible = true;
    FocusNext();
    return;
  }
  // The date is picked from the calendar, so every typed key is dropped, Backspace included.
  if (index == 0) KeyAscii = 0;
  if (index == 3 && !AmountKeyAllowed(KeyAscii)) KeyAscii = 0;
}

void frmRaiKanRubBerk::imgBtnRecdRub_Click() {
  budget::BudgetEntry e;
  e.D8601 = AllocationD8601;
  e.DateText = txtDataEntryRub[0].Text;
  e.Amount = txtDataEntryRub[3].Text;
  e.RevType = EntryRevType;
  // Only the fields needed for the check are filled in here. The second argument is true for a new
  // entry and false for an edit; the third is true on this side, where the kind is filled in too.
  if (RefuseRecord(budget::RefusalOf(e, EntryMode != "Edit", true))) return;
  SetGuidRub(1);
  picGuidRub.Visible = false;
  // Must run before the lines below: SaveAllocation reads EntryRevType, and clearing that first
  // would store an empty kind.
  SaveEntry([this](const std::string& y, int64_t id) { SaveAllocation(y, id); });
  FillAllocationList();
  forms::LoadKeyboardLayout("00000409");
  SetStripEnabled(true);
  imgCheckTrnType.Visible = false;
  EntryRevType.clear();
  picDataEntryRub.Visible = false;
  ApplyIdleButtons();
  EntryMode.clear();
  SetBackground(1);
}

void frmRaiKanRubBerk::ClearAllocationFields() {
  for (int i = 0; i < 5; ++i) txtDataEntryRub[i].Text = "";
}

void frmRaiKanRubBerk::SaveAllocation(const std::string& fiscalYear, int64_t idNo) {
  budget::BudgetEntry e;
  e.D8601 = AllocationD8601;
  e.Month = BudgetMonth;
  e.DateText = txtDataEntryRub[0].Text;
  e.Ref = txtDataEntryRub[1].Text;
  e.Item = txtDataEntryRub[2].Text;
  e.Amount = txtDataEntryRub[3].Text;
  e.Rem = txtDataEntryRub[4].Text;
  e.RevType = EntryRevType;
  budget::SaveAllocation(fiscalYear, idNo, e);
  ClearAllocationFields();
  txtStandBy.SetFocus();
}

void frmRaiKanRubBerk::DeleteAllocationRow(const std::string& fiscalYear, int64_t idNo) {
  budget::DeleteBudgetRow(fiscalYear, idNo);
  ClearAllocationFields();
}

void frmRaiKanRubBerk::imgBtnCancelRub_Click() {
  LeaveEntry(picDataEntryRub);
  cal0.Hide();
  cal1.Hide();
  ClearAllocationFields();
  imgCheckTrnType.Visible = false;
  EntryRevType.clear();
  PaintRows(mfgVornTransRub, 7, -1);
  ApplyIdleButtons();
  SetBackground(1);
}
