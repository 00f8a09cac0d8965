/*
 * Carries the guarantee row selected in the journal one step on, to a deposit or a return, without
 * a menu. Form_Load works out StepCode from the mode in mdMain::SubMenuCode and the row's own
 * code; the timer's tick then fills the panel, loads the list and reads the amount and medium from
 * the stored row. Recording checks the entry, links it to the selected row and closes the form.
 * The row, link and WG come from mdMain's selection, which must stay unchanged while the form is
 * open.
 */
#include "guarantee/frmUG_PraKun_Fak_Kuun.h"

#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "guarantee/frmPraKun.h"
#include "guarantee/guarantee_data.h"
#include "guarantee/guarantee_list.h"
#include "journal/row_editor_frame.h"
#include "journal/rowactions_queries.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmUG_PraKun_Fak_Kuun)

std::string guarantee::FollowUpStepOf(const std::string& mode, const std::string& code) {
  // A code other than RB2 and FK2, even an empty one, counts as a contract guarantee. RB2 in mode
  // RubKuunZn gives KN2 directly, so a bid guarantee can be returned without a deposit; RB1 in
  // mode NumFakZn gives FK1.
  const bool bid = code == "RB2" || code == "FK2";
  if (mode == "NumFakZn") return bid ? "FK2" : "FK1";
  if (mode == "RubKuunZn") return bid ? "KN2" : "KN1";
  return "";
}

frmUG_PraKun_Fak_Kuun::frmUG_PraKun_Fak_Kuun()
    : guarantee::GuaranteePanelScreen("frmUG_PraKun_Fak_Kuun", guarantee::Host::FollowUp,
                                      "นำเงินประกันฝาก สพท. / จ่ายคืนเงินประกัน") {
  imgTopic.Move(0, 0, 4950, 585);
  Image1.Move(0, 5640, 17955, 990);
  guarantee::PlaceMediumCheck(picChkPraKanWith, imgListMedia, "frmUG_PraKun_Fak_Kuun.media");
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnCancel.onClick = [this] { Unload(); };
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
}

void frmUG_PraKun_Fak_Kuun::Form_Load() {
  const forms::ScreenInfo& scr = forms::Screen();
  // Centred by the width it is about to take: the design width put it past the right edge.
  Move((scr.Width - 18080) / 2, (scr.Height - 7030) / 2, 18080, 7030);
  DisableCloseBox(*this);
  CalendarTarget = "0";
  guarantee::LayOutList(mfgVornTrans, guarantee::kListColumns);
  PrepareCalendar();
  StepCode.clear();
  MediumNo.clear();
  MoneyForm.clear();
  StepD8601 = SourceD8601 = 0;
  ReceiptIdNo = DepositIdNo = PickedLinkID = 0;
  DayPicked = false;
  picChkPraKanWith.Move(12080, 3920);
  picChkPraKanWith.Visible = false;
  CoverMediumChoices(false);
  picRefKuun.Move(10320, 5040);
  // A bid guarantee's rows carry its own steps on.
  StepCode = guarantee::FollowUpStepOf(mdMain::SubMenuCode, journal::LookupRowCode(mdMain::SelectedIdNo));
  ShowGuide(1);
  tmrStart.Enabled = true;
}

void frmUG_PraKun_Fak_Kuun::Form_Unload(int&) { journal::RefreshJournalLater(); }

void frmUG_PraKun_Fak_Kuun::tmrStart_Timer() {
  tmrStart.Enabled = false;
  const guarantee::StepKind kind = guarantee::KindOf(StepCode);
  if (kind == guarantee::StepKind::None) return;
  const bool deposit = kind == guarantee::StepKind::Deposit;
  // One of the two ids is set and the other keeps the 0 from Form_Load; recording passes on the
  // one that fits the step.
  if (deposit) ReceiptIdNo = mdMain::SelectedIdNo;
  else DepositIdNo = mdMain::SelectedIdNo;
  const bool bid = guarantee::IsBid(StepCode);
  mdMain::ChosenItem fund = mdMain::ItemOfCodes("02", bid ? "09" : "08", "01");
  fund.Name = bid ? "เงินประกันซอง" : "เงินประกันสัญญา";
  mdMain::HandOver(fund);
  txtDataEntry[2].Text = mdMain::SelItemText;
  txtDataEntry[1].Text = deposit ? "บฝ." : guarantee::kReturnBook;
  fraAmt.Enabled = false;
  picRefKuun.Picture = imgListDueAndKuun.ListImages(deposit ? 1 : 2).Picture;
  picRefKuun.Visible = true;
  imgBtnRecd.Visible = false;
  ShowGuide(2);
  txtDataEntry[0].SetFocus();
  // The list's loader also returns the link that a return is recorded with; 0 means none, and
  // recording then uses the link of the journal's selection.
  PickedLinkID = guarantee::LoadGuaranteeCandidates(mfgVornTrans, StepCode, mdMain::SelectedIdNo);
  LoadGuaranteeDetails(mdMain::SelectedIdNo);
}

void frmUG_PraKun_Fak_Kuun::LoadGuaranteeDetails(int64_t idNo) {
  if (const std::optional<guarantee::StoredRow> row = guarantee::ReadStoredRow(idNo)) {
    SourceD8601 = row->D8601No.value_or(0);
    if (row->TFNo) MediumNo = TrimStoredText(*row->TFNo);
    std::string form = TrimStoredText(row->SPAP.value_or(""));
    // SPAP2 is consulted only when SPAP names none of the three forms. An empty SPAP with CHQ in
    // SPAP2 gives picture 3 and medium 1. If neither helps, picture 1 is shown, no medium is
    // marked and the choices are covered all the same.
    if (guarantee::MediaPictureOf(form) == 1 && row->SPAP2) form = TrimStoredText(*row->SPAP2);
    const int picture = guarantee::MediaPictureOf(form);
    if (picture > 1) MarkMedium(picture - 2);
    imgMark02.Visible = false;
    picChkPraKanWith.Picture = imgListMedia.ListImages(picture).Picture;
    picChkPraKanWith.Visible = true;
    CoverMediumChoices(true);
    if (row->Amt) txtDataEntry[3].Text = FormatMoneyText(FormatNumberPattern(*row->Amt, "#,###,###.00"));
  }
}

void frmUG_PraKun_Fak_Kuun::imgBtnRecd_Click() {
  guarantee::StepEntry e = EntryOfPanel();
  e.recorder = guarantee::Recorder::FollowUp;
  // The WG is needed before RecordAcceptable; the link and the source row are added only once the
  // entry has passed.
  e.wg = mdMain::SelectedWG;
  if (!RecordAcceptable(e)) return;
  e.linkId = mdMain::SelectedLinkID;
  e.cbqid = mdMain::SelectedIdNo;
  if (guarantee::KindOf(StepCode) == guarantee::StepKind::Deposit) guarantee::RecordGuaranteeStep(e, ReceiptIdNo, 0, 0);
  else if (guarantee::KindOf(StepCode) == guarantee::StepKind::Return)
    guarantee::RecordGuaranteeStep(e, 0, DepositIdNo, PickedLinkID != 0 ? PickedLinkID : mdMain::SelectedLinkID);
  forms::LoadKeyboardLayout("00000409");
  Unload();
}
