/*
 * Runs the opening-balances list with its add, edit and delete modes on top of the shared entry
 * panel. A cover picture hides the panel until there is something to enter: Add uncovers it at
 * once, Edit only after a list row is clicked, and Delete keeps it covered. EntryMode decides what
 * a row click and the record button do, and YMIdNo carries the row's id from the click to the
 * write. After a write or a deletion the list is read again from the journal, and the cover
 * returns, after recording by way of tmrBegin.
 */
#include "openbal/frmYokMa.h"

#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "journal/row_helpers.h"
#include "journal/rowactions_click.h"
#include "openbal/yokma_rules.h"
#include "openbal/yokma_write.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmYokMa)

namespace {

constexpr int kCoverLeft = 12540, kCoverTop = 720, kCoverWidth = 7400, kCoverHeight = 6900;

forms::Picture CoverPicture(int n) {
  static const char* const guides[4] = {
      "คลิกปุ่ม \"เพิ่ม\" ด้านบนเพื่อป้อนยอดเงินคงเหลือยกมา หรือปุ่ม \"แก้ไข\" / \"ลบ\" เพื่อแก้ไขหรือลบรายการ",
      "คลิกรายการทางซ้ายที่ต้องการแก้ไข",
      "คลิกรายการทางซ้ายที่ต้องการลบ",
      "",
  };
  // Covers are numbered from 1, the guides from 0. Number 4 has an empty guide and so shows no
  // line of text.
  forms::Picture p = ScreenPicture("frmYokMa.cover." + std::to_string(n), "panel", "ป้อนยอดเงินคงเหลือยกมา");
  if (*guides[n - 1]) p.lines = {guides[n - 1]};
  return p;
}

}  // namespace

frmYokMa::frmYokMa() : openbal::YokMaPanelForm(openbal::ScreenTwin()) {
  Caption = "ยอดเงินคงเหลือยกมา";
  // Added in order 1 to 4, because Cover picks a picture by its position in the list.
  for (int n = 1; n <= 4; ++n) imgListHideDataEntry.Add(CoverPicture(n));
  picHideDataEntry.Picture = imgListHideDataEntry.ListImages(1).Picture;
  picHideDataEntry.Move(kCoverLeft, kCoverTop, kCoverWidth, kCoverHeight);
  // Brought to the front, since the cover lies over the panel's own controls.
  picHideDataEntry.ZOrder(0);
  picHideDataEntry.TabIndex = 3;
  MakePictureButton(imgBtnAddNew, "frmYokMa.add", "เพิ่ม", 12600, 190, 1300, 450);
  MakePictureButton(imgBtnEdit, "frmYokMa.edit", "แก้ไข", 13980, 190, 1300, 450);
  MakePictureButton(imgBtnDel, "frmYokMa.delete", "ลบ", 15360, 190, 1300, 450);
  tmrBegin.Interval = 800;
  MakePictureButton(imgBtnEndYear, "frmYokMa.endyear", "รายงานเงินคงเหลือสิ้นปี", 7500, 150, 3450, 450);
  tmrEndYear.Interval = 300;

  imgBtnAddNew.onClick = [this] { imgBtnAddNew_Click(); };
  imgBtnEdit.onClick = [this] { imgBtnEdit_Click(); };
  imgBtnDel.onClick = [this] { imgBtnDel_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  mfgVornTrans.onClick = [this] { mfgVornTrans_Click(); };
  tmrBegin.onTimer = [this] { tmrBegin_Timer(); };
  // The click only starts the timer; the report opens 300 ms later from tmrEndYear_Timer, after
  // the click handler has returned.
  imgBtnEndYear.onClick = [this] { tmrEndYear.Enabled = true; };
  tmrEndYear.onTimer = [this] { tmrEndYear_Timer(); };
}

void frmYokMa::tmrEndYear_Timer() {
  // The report's closing clears the caller tag this screen's own closing reads.
  const std::string tag = mdMain::CallerTag;
  forms::FormByName("frmYod_EndYear").Show(forms::vbModal);
  mdMain::CallerTag = tag;
  tmrEndYear.Enabled = false;
}

// Changes the picture only. Whether the cover shows is set separately by the callers through
// Visible.
void frmYokMa::Cover(int n) {
  cover_ = n;
  picHideDataEntry.Picture = imgListHideDataEntry.ListImages(n).Picture;
}

void frmYokMa::Form_Load() {
  EntryMode.clear();
  YMIdNo = 0;
  YMStatus.clear();
  YMTFNo.clear();
  LoadedYMStatus.clear();
  YMBankId.clear();
  YMBankName.clear();
  YMMedium.clear();
  AmountPointTyped.clear();
  cover_ = 1;
  SetBackground(1);

  Move((forms::Screen().Width - Width) / 2, openbal::kFormTop, openbal::kFormWidth, openbal::kFormHeight);
  imgBtnCancel.Top = 190;
  picHideAmt.Move(12450, 5480);
  picHideDataEntry.Move(kCoverLeft, kCoverTop);
  picPraKanWith.Move(14280, 6360);
  ShowYear();
  // The grid needs its columns before FillYokMaGrid, and the buttons below need the row count that
  // the fill leaves.
  SetUpGrid();

  // A new year after a kept one may take its balances at once: waiting for a
  // journal row of the year first left the officer no way in, with no word why.
  FillYokMaGrid();
  ShowButtons(true, mfgVornTrans.Rows > 0, false);
  txtStandBy.SetFocus();
}

void frmYokMa::Form_Unload(int&) { YokMaUnload(); }

// No row id is passed, so the whole year is listed; the last argument picks this screen's date and
// remark columns instead of the editor's.
void frmYokMa::FillYokMaGrid() { openbal::ListBroughtForward(mfgVornTrans, mdMain::CurVornYear, std::nullopt, false); }

void frmYokMa::ShowButtons(bool addNew, bool editDelete, bool cancel) {
  imgBtnAddNew.Visible = addNew;
  imgBtnEdit.Visible = editDelete;
  imgBtnDel.Visible = editDelete;
  // Hidden on each change of buttons; the panel's handlers bring it back as the entry takes shape.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = cancel;
}

void frmYokMa::ShowIdleButtons() { ShowButtons(true, true, false); }

void frmYokMa::imgBtnAddNew_Click() {
  EmptyBoxes();
  imgBorrow.Visible = false;
  // The amount stays covered until a form of holding is clicked; lblMoneyFlow_Click takes this
  // cover away.
  picHideAmt.Visible = true;
  mdMain::CallerTag = "YokMa";
  YMStatus.clear();
  YMTFNo.clear();
  LoadedYMStatus.clear();
  // Each entry chooses its own medium and account.
  YMMedium.clear();
  YMBankId.clear();
  YMBankName.clear();
  imgChkYokMaStatus.Visible = false;
  imgChkFakBy.Visible = false;
  picPraKanWith.Visible = false;
  // EmptyBoxes has cleared the date box too, so the opening date is put in after it, together with
  // its numeric counterpart.
  txtDataEntry[0].Text = openbal::OpeningDateText(mdMain::CurVornYear);
  YMD8601 = openbal::OpeningD8601(mdMain::CurVornYear);
  StartMode("AddNew");
  picHideDataEntry.Visible = false;
  // After 400 ms the timer puts the focus on the item box. With item, amount and YMTFNo all empty,
  // that box's GotFocus opens the kind picker, so an add begins with choosing the kind of money.
  tmrStart.Enabled = true;
}

void frmYokMa::StartMode(const char* mode) {
  EntryMode = mode;
  ShowButtons(false, false, true);
}

void frmYokMa::imgBtnEdit_Click() {
  StartMode("Edit");
  // Cover 2 asks for a click on the list; the panel is uncovered only once LoadListedRow has
  // accepted the row.
  Cover(2);
  picHideDataEntry.Visible = true;
  picHideAmt.Visible = false;
  txtStandBy.SetFocus();
}

void frmYokMa::imgBtnDel_Click() {
  StartMode("Del");
  Cover(3);
  picHideDataEntry.Visible = true;
}

void frmYokMa::imgBtnCancel_Click() {
  imgChkYokMaStatus.Visible = false;
  imgChkFakBy.Visible = false;
  if (mdMain::YokMaEditMode != "AddNew") return;
  Cover(1);
  EntryMode.clear();
  ShowIdleButtons();
  EmptyBoxes();
  imgBorrow.Visible = false;
  picHideDataEntry.Visible = true;
  forms::LoadKeyboardLayout("00000409");
  if (mfgVornTrans.Rows > 0) journal::ClearRowColours(mfgVornTrans);
  SetBackground(1);
}

// Reached from the panel's tmrNotSelectVornType when no kind was chosen: the add is dropped and
// the screen returns to its idle state without a write.
void frmYokMa::NoKindChosen() {
  EmptyBoxes();
  EntryMode.clear();
  ShowIdleButtons();
  imgBorrow.Visible = false;
  Cover(1);
  picHideDataEntry.Visible = true;
  forms::LoadKeyboardLayout("00000409");
}

void frmYokMa::imgBtnRecd_Click() {
  const bool change = EntryMode == "Edit";
  // Only a change asks whether the money has already moved on; a row being added has no id to ask
  // about yet.
  if (!EntryAcceptable(change)) return;
  SetBackground(1);
  if (EntryMode == "AddNew") {
    db::WriteScope scope;  // the number taken and the row added land together
    // The id is taken inside the write scope and used for the row straight away, so both belong to
    // one transaction.
    YMIdNo = NextJournalId();
    openbal::WriteYokMaRow(openbal::Writer::Add, Entry(YMIdNo));
  } else if (change) {
    openbal::WriteYokMaRow(openbal::Writer::ScreenChange, Entry(YMIdNo));
  }
  for (int i = 0; i <= 3; ++i) txtDataEntry[i].Text = "";
  txtStandBy.SetFocus();

  ShowIdleButtons();
  imgChkYokMaStatus.Visible = false;
  picHideAmt.Visible = false;
  // Read again after the write, so the list shows what the journal now holds and not what was
  // typed.
  FillYokMaGrid();
  EmptyBoxes();
  imgBorrow.Visible = false;
  imgChkFakBy.Visible = false;
  picPraKanWith.Visible = false;
  forms::LoadKeyboardLayout("00000409");
  // The cover comes back 800 ms later through tmrBegin_Timer, which also forgets the holding
  // number.
  tmrBegin.Enabled = true;
}

void frmYokMa::tmrBegin_Timer() {
  // Switched off first, so the timer fires once for each recording.
  tmrBegin.Enabled = false;
  Cover(1);
  picHideDataEntry.Visible = true;
  YMTFNo.clear();
  imgChkFakBy.Visible = false;
  picPraKanWith.Visible = false;
}

// --- The list click ---------------------------------------------------------------

void frmYokMa::mfgVornTrans_Click() {
  forms::FlexGrid& g = mfgVornTrans;
  if (g.Rows <= 0) return;
  const int r = g.Row;
  // Outside the edit and delete modes a click on the list leaves the row's colours alone and loads
  // nothing.
  if (EntryMode == "Edit" || EntryMode == "Del") journal::HighlightGridRow(g);
  imgChkYokMaStatus.Move(lblBoxYMStatus[0].Left + 20, lblBoxYMStatus[0].Top + 20);
  picPraKanWith.Visible = false;
  if (EntryMode == "Edit") LoadListedRow(r);
  else if (EntryMode == "Del") DeleteListedRow(r);
}

void frmYokMa::LoadListedRow(int r) {
  const forms::FlexGrid& g = mfgVornTrans;
  // Columns are read by the numbers ListBroughtForward writes: 6 is the row's id, 0 the sortable
  // date, 24 to 26 SPAP, SPAP2 and SIT. Changing the order there means changing it here.
  auto cell = [&](int c) { return Trim(g.TextMatrix(r, c)); };
  const std::string id = cell(6);
  // Asked before anything on the panel is touched, so a refused row leaves the cover in place and
  // the mode still waiting for another click.
  if (!id.empty() && openbal::MoneyMovedOn(mdMain::CurVornYear, std::stoll(id))) {
    forms::MsgBox(openbal::kMovedOnChangeMessage, forms::vbOKOnly, openbal::kAlertTitle);
    return;
  }
  picHideDataEntry.Visible = false;
  if (!cell(0).empty()) YMD8601 = std::stoll(cell(0));
  // Column 21 holds the date on each row, while column 1 is left blank when the date repeats the
  // row above.
  txtDataEntry[0].Text = cell(21);
  txtDataEntry[1].Text = cell(3);
  // Nothing of a row loaded before may be recorded into this one.
  ShowLoadedAmount(cell(4));
  if (!id.empty()) YMIdNo = std::stoll(id);
  // Passes on the row's own kind codes, taken from the zero-width columns of the list.
  mdMain::HandOver(mdMain::ChosenItem{.CATR = cell(27),
                                      .SBCATR = cell(28),
                                      .RKN = cell(29),
                                      .MainGrp = cell(8),
                                      .SubGrp = cell(9),
                                      .ItemCode = cell(10)});

  YMStatus.clear();
  YMTFNo.clear();
  LoadedYMStatus.clear();
  YMBankId.clear();
  YMBankName.clear();
  YMMedium.clear();
  imgChkFakBy.Visible = false;
  // When SIT and SPAP match no known holding, YMStatus stays empty and EntryAcceptable refuses the
  // entry until a form is clicked.
  const auto holding = openbal::HoldingOf(cell(26), cell(24));
  if (holding) {
    TickHolding(holding->box);
    YMStatus = holding->status;
    YMTFNo = holding->tfNo;
    LoadedYMStatus = holding->status;
    if (holding->bank) {
      YMBankId = cell(18);
      YMBankName = cell(17);
    }
    if (holding->status == "FZN") {
      // A medium that is not recognised leaves YMMedium empty. The panel below is shown all the
      // same, so that one can be chosen before recording.
      if (const auto box = openbal::MediumBox(cell(25))) {
        YMMedium = cell(25);
        TickMedium(*box);
      }
      picPraKanWith.Visible = true;
    }
  } else {
    imgChkYokMaStatus.Visible = false;
  }
  // Column 5 shows where the money remains, not the borrower, so a debtor's name is read from the
  // journal. YMIdNo must already be set above.
  txtDataEntry[3].Text = YMStatus == "DBT" ? openbal::StoredBorrower(YMIdNo) : cell(5);
  SetBackground(6);
  txtStandBy.SetFocus();
}

void frmYokMa::DeleteListedRow(int r) {
  // Cover 4 carries no guide, so the panel area is blank while the question is open.
  Cover(4);
  const std::string id = Trim(mfgVornTrans.TextMatrix(r, 6));
  if (!id.empty()) YMIdNo = std::stoll(id);
  // Money that has moved on is refused before the officer is asked to confirm anything.
  if (openbal::MoneyMovedOn(mdMain::CurVornYear, YMIdNo)) {
    forms::MsgBox(openbal::kMovedOnDeleteMessage, forms::vbOKOnly, openbal::kAlertTitle);
  } else if (forms::MsgBox("ท่านต้องการที่จะลบรายการ นี้  ใช่หรือไม่? ...", forms::vbYesNo, "การลบข้อมูล") == forms::vbYes) {
    {
      // The inner block ends the write scope before the list is read again.
      db::WriteScope scope;
      journal::DeleteJournalRowById(mdMain::CurVornYear, YMIdNo);
    }
    for (int i = 0; i <= 3; ++i) txtDataEntry[i].Text = "";
    picHideDataEntry.Visible = true;
  }
  // Runs after a refusal and after "no" as well, so each outcome ends with a fresh list and the
  // idle buttons.
  FillYokMaGrid();
  Cover(1);
  picHideDataEntry.Visible = true;
  ShowIdleButtons();
  forms::LoadKeyboardLayout("00000409");
}
