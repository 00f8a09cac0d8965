/*
 * Takes a disbursement request from entry to stored row, and helps fill it in with a claimant
 * list, an expense list and two calendars. Each box that gets the focus closes the helpers of the
 * others and opens its own, and picking from a list moves the focus on to the next box. Editing
 * and deleting start from a click on the grid. After a save or a deletion the list is filled again
 * for BudgetMonth, the same field that gives the record its month.
 */
#include "budget/frmRaiKanRubBerk.h"

#include "budget/budget_rows.h"
#include "core/amount_typing.h"
#include "core/mdMain.h"
#include "core/textcodec.h"
#include "platform/forms/runtime.h"

// ---------------------------------------------------------------------------
// Request side

void frmRaiKanRubBerk::imgBtnAddNewJai_Click() {
  EntryMode = "AddNew";
  RequestD8601 = 0;
  BeginAdding("Jai");
  HideSideButtons();
  SetBackground(2);
  picDataEntryJai.Visible = true;
  SetStripEnabled(false);
  // Parks the focus on a neutral box until the timer moves it to the date box, whose focus handler
  // opens the calendar.
  txtStandBy.SetFocus();
  tmrStartJai.Enabled = true;
}

void frmRaiKanRubBerk::tmrStartJai_Timer() {
  txtDataEntryJai[0].SetFocus();
  tmrStartJai.Enabled = false;
}

void frmRaiKanRubBerk::BudgetEditDelClick(const std::string& mode) { BeginRowPick(mode, false, mode == "Del" ? 6 : 4); }

void frmRaiKanRubBerk::ClearRequestFields() {
  for (int i = 0; i < 6; ++i) txtDataEntryJai[i].Text = "";
}

void frmRaiKanRubBerk::imgBtnCancelJai_Click() {
  LeaveEntry(picDataEntryJai);
  cal2.Hide();
  cal3.Hide();
  ClearRequestFields();
  if (mfgVornTransJai.Rows > 0) PaintRows(mfgVornTransJai, 6, -1);
  ApplyIdleButtons();
  CalendarTarget.clear();
  SetBackground(1);
}

void frmRaiKanRubBerk::txtDataEntryJai_GotFocus(int index) {
  // Everything a box may have opened is closed first, so moving in any direction, even backwards,
  // leaves no list or calendar of another box on show.
  lstPoohBerk.Visible = false;
  picRaiKanKohBerk.Visible = false;
  cal2.Hide();
  cal3.Hide();
  // Picture 4 is left out because it belongs to the claimant list and is set by
  // lblSelectTrans_Click.
  static const int guide[6] = {2, 3, 5, 6, 7, 8};
  SetGuidJai(guide[index]);
  picGuidJai.Visible = true;
  switch (index) {
    case 0:
      CalendarTarget = "J0";
      cal2.Show();
      forms::LoadKeyboardLayout("00000409");
      if (EntryMode == "Edit") imgBtnRecdJai.Visible = true;
      break;
    case 1: forms::LoadKeyboardLayout("0000041e"); break;
    case 2:
      picRaiKanKohBerk.Visible = true;
      forms::LoadKeyboardLayout("0000041e");
      break;
    case 3:
      forms::LoadKeyboardLayout("00000409");
      if (EntryMode == "Edit") imgBtnRecdJai.Visible = true;
      break;
    case 4:
      CalendarTarget = "J4";
      cal3.Show();
      forms::LoadKeyboardLayout("00000409");
      break;
    case 5:
      forms::LoadKeyboardLayout("0000041e");
      // When adding, this is the one box whose focus shows the record button, so the user is led
      // through to the remark first. An edit already gets it at boxes 0 and 3.
      if (EntryMode == "AddNew" || EntryMode == "Edit") imgBtnRecdJai.Visible = true;
      break;
  }
}

void frmRaiKanRubBerk::txtDataEntryJai_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    KeyAscii = 0;
    if (EntryMode == "Edit" && index >= 1 && index <= 3) imgBtnRecdJai.Visible = true;
    FocusNext();
    return;
  }
  // Both dates come from the calendars, so typing in their boxes has no effect.
  if (index == 0 || index == 4) KeyAscii = 0;
  // Typing a claimant by hand offers the button that saves the name; typing an amount takes it
  // away again.
  if (index == 1) picRecNm.Visible = true;
  if (index == 3) {
    if (!AmountKeyAllowed(KeyAscii)) KeyAscii = 0;
    picRecNm.Visible = false;
    SetGuidJai(7);
  }
}

void frmRaiKanRubBerk::imgBtnRecdJai_Click() {
  budget::BudgetEntry e;
  e.D8601 = RequestD8601;
  e.DateText = txtDataEntryJai[0].Text;
  e.Amount = txtDataEntryJai[3].Text;
  // The last argument is false because a request has no kind, and RevType is left unset in this
  // entry.
  if (RefuseRecord(budget::RefusalOf(e, EntryMode != "Edit", false))) return;
  // SaveDisbursementRequest empties the boxes once it has stored them, so the check above has to
  // read them first.
  SaveEntry([this](const std::string& y, int64_t id) { SaveDisbursementRequest(y, id); });
  FillRequestList(BudgetMonth);
  forms::LoadKeyboardLayout("00000409");
  SetStripEnabled(true);
  picDataEntryJai.Visible = false;
  CalendarTarget.clear();
  // Shows what the lists allow; leaves the other buttons as they are.
  const bool rub = mfgVornTransRub.Rows > 0;
  // The list has been refilled by now, so the first request of an empty month already counts and
  // brings up the edit and delete buttons.
  const bool jai = mfgVornTransJai.Rows > 0;
  imgBtnAddNewRub.Visible = true;
  if (rub) {
    imgBtnEditRub.Visible = true;
    imgBtnDelRub.Visible = true;
  }
  imgBtnAddNewJai.Visible = true;
  if (jai) {
    imgBtnEditJai.Visible = true;
    imgBtnDelJai.Visible = true;
    imgBtnRecdJai.Visible = true;
  }
  EntryMode.clear();
  SetBackground(1);
}

void frmRaiKanRubBerk::SaveDisbursementRequest(const std::string& fiscalYear, int64_t idNo) {
  budget::BudgetEntry e;
  e.D8601 = RequestD8601;
  e.Month = BudgetMonth;
  e.DateText = txtDataEntryJai[0].Text;
  e.Claimant = txtDataEntryJai[1].Text;
  e.Item = txtDataEntryJai[2].Text;
  e.Amount = txtDataEntryJai[3].Text;
  e.SendDate = txtDataEntryJai[4].Text;
  e.Rem = txtDataEntryJai[5].Text;
  budget::SaveDisbursementRequest(fiscalYear, idNo, e);
  ClearRequestFields();
}

void frmRaiKanRubBerk::DeleteRequestRow(const std::string& fiscalYear, int64_t idNo) {
  budget::DeleteBudgetRow(fiscalYear, idNo);
  ClearRequestFields();
}

void frmRaiKanRubBerk::mfgVornTransJai_Click() {
  forms::FlexGrid& g = mfgVornTransJai;
  if (g.Rows == 0) return;
  // Outside these two modes a click on a row changes nothing.
  if (EntryMode != "Edit" && EntryMode != "Del") return;
  imgClose02.Visible = false;
  const int r = g.Row;
  ClickedRequestRow = r;
  PaintRows(g, 6, r);
  if (EntryMode == "Edit") {
    SetGuidJai(5);
    picGuidJai.Visible = true;
    if (!Trim(Cell(g, r, 0)).empty()) RequestD8601 = NumberOf(Cell(g, r, 0));
    // Entry i is the grid column that fills box i: box 0 takes the date text from column 9, and
    // boxes 1 to 5 take columns 2 to 6. Column 0 holds the numeric date value, which is read
    // separately above.
    const int cols[6] = {9, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) txtDataEntryJai[i].Text = Trim(Cell(g, r, cols[i]));
    if (!Trim(Cell(g, r, 7)).empty()) BudgetRowId = NumberOf(Cell(g, r, 7));
    BudgetMonth = Cell(g, r, 8);
    picDataEntryJai.Visible = true;
    SetBackground(2);
    txtStandBy.SetFocus();
    return;
  }
  ConfirmDelete(g, r, 7, [this] {
    DeleteRequestRow(mdMain::CurVornYear, BudgetRowId);
    FillRequestList(BudgetMonth);
  });
}

void frmRaiKanRubBerk::picRecNm_Click() {
  picRecNm.Visible = false;
  const std::string name = Trim(txtDataEntryJai[1].Text);
  // A blank name is not added, but the list is still refilled and the timer started.
  if (!name.empty()) budget::AddClaimantIfMissing(name);
  FillClaimantList();
  tmrClosePoohBerkNm.Enabled = true;
}

void frmRaiKanRubBerk::tmrClosePoohBerkNm_Timer() {
  lstPoohBerk.Visible = false;
  tmrClosePoohBerkNm.Enabled = false;
}

void frmRaiKanRubBerk::lblSelectTrans_Click(int index) {
  PlaceTick(imgChk, lblTrans[index]);
  // Choice 0 picks a claimant from the saved names; the other choice closes the list so that the
  // name can be typed.
  if (index == 0) {
    FillClaimantList();
    lstPoohBerk.Visible = true;
    SetGuidJai(4);
  } else {
    lstPoohBerk.Visible = false;
  }
}

void frmRaiKanRubBerk::FillClaimantList() {
  // Emptied first, because this runs at each opening and after each added name, and the entries
  // would otherwise pile up. The entry for another claimant goes last, after the saved names.
  lstPoohBerk.Clear();
  for (const std::string& n : budget::ClaimantNames()) lstPoohBerk.AddItem(n);
  lstPoohBerk.AddItem(budget::kOtherClaimant);
}

void frmRaiKanRubBerk::lstPoohBerk_Click() {
  // A negative index means no entry is selected.
  if (lstPoohBerk.ListIndex < 0) return;
  const std::string entry = Trim(lstPoohBerk.Text);
  imgListRaiKanBerk.Visible = true;
  picCloseRaiKanBerk.Visible = false;
  lstPoohBerk.Visible = false;
  if (entry != budget::kOtherClaimant) {
    txtDataEntryJai[1].Text = entry;
    SetGuidJai(5);
    // The focus handler of box 2 then opens the expense list, so choosing a name leads directly to
    // the next choice.
    txtDataEntryJai[2].SetFocus();
  } else {
    // The entry for another claimant is not a name, so the box is emptied for typing instead of
    // taking its text.
    txtDataEntryJai[1].Text = "";
    txtStandBy.SetFocus();
  }
}

void frmRaiKanRubBerk::imgListRaiKanBerk_Click() {
  // The two pictures take turns: this one gives way to picCloseRaiKanBerk while the list is in
  // use, and lstPoohBerk_Click swaps them back.
  imgListRaiKanBerk.Visible = false;
  picCloseRaiKanBerk.Visible = true;
  lstPoohBerk.Visible = true;
}

void frmRaiKanRubBerk::picCloseRaiKanBerk_Click() { lstPoohBerk.Visible = !lstPoohBerk.Visible; }

void frmRaiKanRubBerk::lblRaiKanBerk_Click(int index) {
  picRaiKanKohBerk.Visible = false;
  // Label 3, for example, puts kExpenseKinds[3] into the item box; the text can still be changed
  // by hand before the save.
  txtDataEntryJai[2].Text = budget::kExpenseKinds[static_cast<size_t>(index)];
  SetGuidJai(6);
  txtDataEntryJai[3].SetFocus();
}

void frmRaiKanRubBerk::lblCloseListRaiKanBerk_Click() { picRaiKanKohBerk.Visible = false; }
