#include "openbal/frmEDIT_YokMa.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "openbal/yokma_rules.h"
#include "openbal/yokma_write.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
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
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND YM = 'Y' AND Id_No = ?", cn, {mdMain::CurVornYear, idNo});
  picPraKanWith.Visible = false;
  if (rs.Eof()) {
    rs.Close();
    cn.Close();
    return;
  }
  auto has = [&](const char* c) { return !rs[c].IsNull(); };
  YMD8601 = rs["D8601"].Int();
  if (has("TrnDate")) txtDataEntry[0].Text = rs["TrnDate"].Text();
  if (has("Item")) txtDataEntry[1].Text = rs["Item"].Text();
  if (has("Amt")) ShowLoadedAmount(rs["Amt"].Cur().PlainText());
  if (has("SPAP")) YMStatus = rs["SPAP"].Text();
  if (has("SIT")) LoadedYMSit = rs["SIT"].Text();
  YMTFNo = rs["TFNo"].Text();
  if (const auto holding = openbal::HoldingOf(LoadedYMSit, YMStatus)) {
    TickHolding(holding->box);
    YMStatus = holding->status;
    YMTFNo = holding->tfNo;
    if (holding->bank) {
      if (has("BB_Id")) YMBankId = TrimStoredText(rs["BB_Id"].Text());
      if (has("BB_Nm")) YMBankName = rs["BB_Nm"].Text();
    }
    if (holding->status == "FZN") {
      if (has("PKNBY")) YMMedium = rs["PKNBY"].Text();
      if (const auto box = openbal::MediumBox(YMMedium)) TickMedium(*box);
      picPraKanWith.Visible = true;
    }
  }
  // A debtor's remark box holds the borrower, which the change writes back.
  if (YMStatus == "DBT") txtDataEntry[3].Text = TrimStoredText(rs["Borwr"].Text());
  else if (has("Rem")) txtDataEntry[3].Text = TrimStoredText(rs["Rem"].Text());
  rs.Close();
  cn.Close();
  SetBackground(6);
}

void frmEDIT_YokMa::imgBtnRecd_Click() {
  if (!EntryAcceptable(true)) return;
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  picHideAmt.Visible = false;
  SetBackground(1);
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
  const bool fromJournal = mdMain::CallerTag == "RubJai";
  YokMaUnload();
  // Whichever way the editor is left, the journal shows the row as it now is.
  if (!fromJournal) RefreshJournal();
}
