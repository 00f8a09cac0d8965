/*
 * Loads one brought-forward row into the shared entry panel, lets the officer change it and writes
 * it back under the same id. The row is mdMain::SelectedIdNo, which must be set before the form
 * loads and stay unchanged until recording, because loading, checking and writing read it afresh.
 * Recording checks the entry, writes it, empties the panel and unloads. Leaving the form switches
 * on the journal's refresh timer, so the list there is read again.
 */
#include "openbal/frmEDIT_YokMa.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "openbal/yokma_rules.h"
#include "openbal/yokma_write.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmEDIT_YokMa)

namespace {

void RefreshJournal() { forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true; }

}  // namespace

frmEDIT_YokMa::frmEDIT_YokMa() : openbal::YokMaPanelForm(openbal::EditorTwin()) {
  Caption = "แก้ไขรายการยกมา";
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
}

void frmEDIT_YokMa::Form_Load() {
  // Nothing in this class gives EntryMode a value, so the shared panel's "AddNew" and "Edit"
  // branches do not run here.
  EntryMode.clear();
  YMStatus.clear();
  YMTFNo.clear();
  LoadedYMSit.clear();
  YMBankId.clear();
  YMBankName.clear();
  YMMedium.clear();
  AmountPointTyped.clear();
  SetBackground(1);

  Move((forms::Screen().Width - Width) / 2, openbal::kFormTop, openbal::kFormWidth, openbal::kFormHeight);
  imgBtnCancel.Top = 190;
  picHideAmt.Move(12450, 5480);
  picPraKanWith.Move(14280, 6360);
  ShowYear();
  // SetUpGrid comes before the fill because the listing takes its column count from the grid.
  SetUpGrid();
  FillEditYokMaGrid(mdMain::SelectedIdNo);
  LoadYokMaRow(mdMain::SelectedIdNo);
  imgBtnRecd.Visible = true;
  imgBtnCancel.Visible = false;
  txtStandBy.SetFocus();
}

void frmEDIT_YokMa::FillEditYokMaGrid(int64_t idNo) {
  openbal::ListBroughtForward(mfgVornTrans, mdMain::CurVornYear, idNo, true);
}

void frmEDIT_YokMa::LoadYokMaRow(int64_t idNo) {
  const std::optional<openbal::BroughtForwardRow> row = openbal::ReadBroughtForwardRow(idNo);
  picPraKanWith.Visible = false;
  // When the row is not found the boxes stay as Form_Load left them and the edit hint is not
  // shown.
  if (!row) return;
  const openbal::BroughtForwardRow& r = *row;
  YMD8601 = r.D8601;
  if (r.TrnDate) txtDataEntry[0].Text = *r.TrnDate;
  if (r.Item) txtDataEntry[1].Text = *r.Item;
  if (r.Amt) ShowLoadedAmount(r.Amt->PlainText());
  if (r.SPAP) YMStatus = *r.SPAP;
  if (r.SIT) LoadedYMSit = *r.SIT;
  YMTFNo = r.TFNo.value_or("");
  // A recognised holding replaces the raw SPAP and TFNo taken above with its own status and
  // number; otherwise the stored values stay.
  if (const auto holding = openbal::HoldingOf(LoadedYMSit, YMStatus)) {
    TickHolding(holding->box);
    YMStatus = holding->status;
    YMTFNo = holding->tfNo;
    if (holding->bank) {
      if (r.BB_Id) YMBankId = TrimStoredText(*r.BB_Id);
      if (r.BB_Nm) YMBankName = *r.BB_Nm;
    }
    if (holding->status == "FZN") {
      if (r.PKNBY) YMMedium = *r.PKNBY;
      if (const auto box = openbal::MediumBox(YMMedium)) TickMedium(*box);
      picPraKanWith.Visible = true;
    }
  }
  // A debtor's remark box holds the borrower, which the change writes back.
  if (YMStatus == "DBT") txtDataEntry[3].Text = TrimStoredText(r.Borwr.value_or(""));
  else if (r.Rem) txtDataEntry[3].Text = TrimStoredText(*r.Rem);
  SetBackground(6);
}

void frmEDIT_YokMa::imgBtnRecd_Click() {
  if (!EntryAcceptable(true)) return;
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  picHideAmt.Visible = false;
  SetBackground(1);
  // Entry reads the boxes, so the write has to come before EmptyBoxes.
  openbal::WriteYokMaRow(openbal::Writer::EditorChange, Entry(mdMain::SelectedIdNo));
  EmptyBoxes();
  imgBorrow.Visible = false;
  imgChkFakBy.Visible = false;
  picPraKanWith.Visible = false;
  forms::LoadKeyboardLayout("00000409");
  Unload();
  RefreshJournal();
}

void frmEDIT_YokMa::imgBtnCancel_Click() {
  RefreshJournal();
  Unload();
}

void frmEDIT_YokMa::Form_Unload(int&) {
  // Read before YokMaUnload, which clears the tag and for "RubJai" switches on the same timer
  // itself.
  const bool fromJournal = mdMain::CallerTag == "RubJai";
  YokMaUnload();
  // Whichever way the editor is left, the journal shows the row as it now is.
  if (!fromJournal) RefreshJournal();
}
