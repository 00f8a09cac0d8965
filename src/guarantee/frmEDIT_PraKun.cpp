/*
 * Loads one stored guarantee row into the shared entry panel, lets the user change it and writes
 * it back under the same row number. Form_Load resets the panel and starts a timer. Its tick takes
 * the row number and step code from mdMain, and LoadGuaranteeRow then fills the grid, the boxes
 * and members such as StepD8601, StepMnth, MediumNo and MoneyForm. Recording joins the text of the
 * boxes with those members, so the load has to come first. The amount frame is open for a receipt
 * and closed for a deposit or a return.
 */
#include "guarantee/frmEDIT_PraKun.h"

#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "guarantee/guarantee_data.h"
#include "guarantee/guarantee_list.h"
#include "journal/row_editor_frame.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmEDIT_PraKun)

namespace {

constexpr forms::Color kLockedBack = 0xFFFAFA;

// Grid cells of the edited row: grid column, journal column, trimmed.
using guarantee::StoredRow;
struct RowCell {
  int col;
  std::optional<std::string> StoredRow::*column;
  bool trimmed;
};
// Columns 2 and 4 are absent because LoadGuaranteeRow builds their text itself: a space before
// Ref, and the formatted amount. TrnDate fills two columns, as stored in 1 and trimmed in 22.
const RowCell kRowCells[] = {
    {0, &StoredRow::D8601, true},      {1, &StoredRow::TrnDate, false},  {3, &StoredRow::Item, true},
    {5, &StoredRow::Rem, true},        {6, &StoredRow::Id_No, true},     {7, &StoredRow::Mnth, true},
    {8, &StoredRow::MainGrp, true},    {9, &StoredRow::SubGrp, true},    {10, &StoredRow::ItemCode, true},
    {11, &StoredRow::TrnIN, true},     {13, &StoredRow::Ref2, true},     {14, &StoredRow::FTran, false},
    {16, &StoredRow::CHQ_No, true},    {17, &StoredRow::BB_Nm, false},   {18, &StoredRow::BB_Id, false},
    {19, &StoredRow::OPRT8601, false}, {20, &StoredRow::OPRTDate, true}, {21, &StoredRow::FID, true},
    {22, &StoredRow::TrnDate, true},   {25, &StoredRow::KNNRef, true},   {26, &StoredRow::KNNDate, true},
    {27, &StoredRow::TFNo, true},      {29, &StoredRow::SPAP, true},     {30, &StoredRow::CATR, true},
    {31, &StoredRow::SBCATR, true},    {32, &StoredRow::WRKCode, true},  {33, &StoredRow::RKN, true},
};

}  // namespace

frmEDIT_PraKun::frmEDIT_PraKun()
    : guarantee::GuaranteePanelScreen("frmEDIT_PraKun", guarantee::Host::Editor, "แก้ไขรายการเงินประกัน") {
  Image1.Move(0, 0, 3465, 555);
  txtYodDerm.Move(14280, 3520, 1275, 360);
  txtYodDerm.Visible = false;
  picTransOption.Move(10260, 3860, 1800, 405);
  guarantee::AddMediumPictures(imgListPraKunBy, "frmEDIT_PraKun.medium", 1);
  picPraKunBy.Move(12080, 3920, 3480, 1035);
  picPraKunBy.BorderStyle = 0;
  picPraKunBy.Visible = false;
  picPraKunBy.ZOrder(0);
  picRemark.Picture =
      ScreenPicture("frmEDIT_PraKun.remark", "guide", "", {"จำนวนเงินและประเภทหลักประกัน แก้ไขได้ที่รายการรับเงินประกันเท่านั้น"});
  picRemark.Move(13680, 3960, 4020, 690);
  picRemark.Visible = false;
  // The stand-by box comes between the item text and the amount here.
  txtStandBy.TabIndex = 3;
  txtDataEntry[3].TabIndex = 4;
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
}

void frmEDIT_PraKun::Form_Load() {
  const forms::ScreenInfo& scr = forms::Screen();
  // Tall enough for the second date's box of a deposit or a return under the
  // medium, with the window's frame: it ran past the bottom edge.
  Move((scr.Width - 18080) / 2, 1200, 18080, 6300);
  DisableCloseBox(*this);
  CalendarTarget = "0";
  picPraKunBy.Move(12080, 3920);
  picPraKunBy.Visible = false;
  CoverMediumChoices(false);
  PlaceRemark(false);
  guarantee::LayOutList(mfgVornTrans, guarantee::kEditorColumns);
  PrepareCalendar();
  picRefKuun.Move(10320, 5040);
  txtYodDerm.Text = "";
  MediumNo.clear();
  MoneyForm.clear();
  DayPicked = false;
  // Started last, so the tick finds the boxes and members already reset; the row is read only
  // then.
  tmrStart.Enabled = true;
}

// Recording and cancelling both end in Unload, so the selected link is dropped and the journal
// refreshed here for either way out.
void frmEDIT_PraKun::Form_Unload(int&) {
  forms::LoadKeyboardLayout("00000409");
  mdMain::SelectedLinkID = 0;
  journal::RefreshJournalLater();
}

// Runs before the row is read and again after it, so it depends on StepCode alone. A deposit takes
// picture 1 for the second date's box and a return picture 2; a receipt hides that box. A step of
// no kind leaves the panel as it was.
void frmEDIT_PraKun::Present() {
  switch (guarantee::KindOf(StepCode)) {
    case guarantee::StepKind::Receipt:
      ShowGuideOf(imgListBGRub, 6);
      picRefKuun.Visible = false;
      picRefKuun.Picture = imgListDueAndKuun.ListImages(1).Picture;
      break;
    case guarantee::StepKind::Deposit:
      ShowGuideOf(imgListBGFak, 5);
      picRefKuun.Visible = true;
      picRefKuun.Picture = imgListDueAndKuun.ListImages(1).Picture;
      break;
    case guarantee::StepKind::Return:
      ShowGuideOf(imgListBGKuun, 6);
      picRefKuun.Visible = true;
      picRefKuun.Picture = imgListDueAndKuun.ListImages(2).Picture;
      break;
    case guarantee::StepKind::None: break;
  }
}

void frmEDIT_PraKun::tmrStart_Timer() {
  // The selection is copied into members, so recording writes to the row that was opened even if
  // mdMain's selection has moved on. StepCode has to be set before the two calls below, as both
  // branch on it.
  EditIdNo = mdMain::SelectedIdNo;
  StepCode = mdMain::SubMenuCode;
  DepositedFlag.clear();
  Present();
  LoadGuaranteeRow(std::to_string(mdMain::SelectedIdNo));
  tmrStart.Enabled = false;
}

void frmEDIT_PraKun::LoadGuaranteeRow(const std::string& idNo) {
  // The step code is part of the lookup: a row number stored under another RKN gives no row, and
  // then the grid stays empty and the boxes are not filled. idNo must be decimal digits, because
  // std::stoll throws on other text.
  const std::optional<StoredRow> row = guarantee::ReadStoredRowOfStep(StepCode, std::stoll(idNo));
  mfgVornTrans.Clear();
  mfgVornTrans.Rows = row ? 1 : 0;
  const bool found = row.has_value();
  const guarantee::StepKind kind = guarantee::KindOf(StepCode);
  if (found) {
    const StoredRow& r = *row;
    for (const RowCell& c : kRowCells)
      if (const std::optional<std::string>& v = r.*c.column)
        mfgVornTrans.TextMatrix(0, c.col) = c.trimmed ? TrimStoredText(*v) : *v;
    if (r.Ref) mfgVornTrans.TextMatrix(0, 2) = " " + TrimStoredText(*r.Ref);
    std::string amount;
    if (r.Amt) {
      LoadedAmt = *r.Amt;
      amount = FormatMoneyText(FormatNumberPattern(LoadedAmt, "#,###,###.00"));
      mfgVornTrans.TextMatrix(0, 4) = amount;
    }
    if (r.WGNo) PickedWG = *r.WGNo;
    if (r.SPAP) {
      MoneyForm = TrimStoredText(*r.SPAP);
      // CHQ gives i = 1, which marks medium 1 and takes picture 2, as the pictures count from 1.
      // Other text gives -1 and leaves the medium's marks and picture alone. Only a receipt keeps
      // the choices uncovered.
      const int i = MoneyForm == "CSH" ? 0 : MoneyForm == "CHQ" ? 1 : MoneyForm == "GRT" ? 2 : -1;
      if (i >= 0) {
        if (kind == guarantee::StepKind::Receipt) {
          MarkMedium(i);
          picPraKunBy.Visible = false;
          CoverMediumChoices(false);
        } else {
          MarkMedium(i);
          picPraKunBy.Picture = imgListPraKunBy.ListImages(i + 1).Picture;
          picPraKunBy.Visible = true;
          CoverMediumChoices(true);
        }
        PlaceRemark(picPraKunBy.Visible.get());
      }
    }
    if (r.D8601No) StepD8601 = SourceD8601 = *r.D8601No;
    if (r.Mnth) StepMnth = TrimStoredText(*r.Mnth);
    if (r.TrnDate) txtDataEntry[0].Text = *r.TrnDate;
    if (r.TFNo) MediumNo = TrimStoredText(*r.TFNo);
    if (r.Ref) txtDataEntry[1].Text = TrimStoredText(*r.Ref);
    if (r.Item) txtDataEntry[2].Text = TrimStoredText(*r.Item);
    if (!amount.empty()) txtDataEntry[3].Text = amount;
    txtYodDerm.Text = amount;
    if (r.Rem) txtDataEntry[4].Text = TrimStoredText(*r.Rem);
    const std::optional<std::string>& second = kind == guarantee::StepKind::Return ? r.TrnDate3 : r.DUE;
    // Box 4 is shared: Rem goes in first, then the second date replaces it when the row has one,
    // TrnDate3 for a return and DUE for the other kinds. In the opposite order Rem would hide the
    // date.
    if (kind != guarantee::StepKind::None && second) txtDataEntry[4].Text = TrimStoredText(*second);
  }
  switch (kind) {
    case guarantee::StepKind::Receipt:
      // Uses PickedWG, so it must follow the reading of the row above. For an RB2 receipt the
      // search is for FK2, for a contract receipt FK1.
      DepositedFlag =
          guarantee::ChainRowExists(guarantee::IsBid(StepCode) ? "FK2" : "FK1", PickedWG, "F") == "Y" ? "Y" : "";
      fraAmt.Enabled = true;
      if (found) picRemark.Visible = true;
      break;
    case guarantee::StepKind::Deposit:
    case guarantee::StepKind::Return:
      txtDataEntry[3].BackColor = kLockedBack;
      picRemark.Visible = true;
      fraAmt.Enabled = false;
      break;
    case guarantee::StepKind::None: break;
  }
  Present();
}

void frmEDIT_PraKun::PlaceRemark(bool besideMediumPicture) {
  // Beside the medium's picture, not under it: covered, its text was cut off.
  if (besideMediumPicture) {
    // With the picture at 12080 and 3480 wide, left is 15680 and the width 18080 - 240 - 15680 =
    // 2160, so the note stops 240 short of the form's right edge. The 18080 has to match the width
    // set in Form_Load.
    const int left = picPraKunBy.Left + picPraKunBy.Width + 120;
    picRemark.Move(left, picPraKunBy.Top, 18080 - 240 - left, picPraKunBy.Height);
  } else {
    picRemark.Move(13680, 3960, 4020, 690);
  }
}

void frmEDIT_PraKun::imgBtnRecd_Click() {
  const guarantee::StepEntry entry = EntryOfPanel();
  // A refused entry writes nothing and leaves the form open.
  if (!RecordAcceptable(entry)) return;
  guarantee::EditedRow e;
  e.idNo = EditIdNo;
  e.stepCode = StepCode;
  e.d8601 = StepD8601;
  e.month = StepMnth;
  e.dateText = entry.dateText;
  e.voucher = entry.voucher;
  e.itemText = entry.itemText;
  e.secondDate = entry.secondDate;
  e.mediumNo = MediumNo;
  e.moneyForm = MoneyForm;
  e.amount = entry.amount;
  // MediumLocked is the one result that keeps the form open, so the user can choose the former
  // medium again or cancel.
  if (guarantee::KindOf(StepCode) != guarantee::StepKind::None &&
      guarantee::SaveEditedGuaranteeRow(e) == guarantee::EditResult::MediumLocked) {
    forms::MsgBox("เปลี่ยนลักษณะหลักประกันไม่ได้ เพราะได้นำเงินประกันนี้ฝาก สพท. แล้ว" + std::string(forms::vbCrLf) +
                      "หากต้องการแก้ไขให้ลบรายการนำฝากก่อน",
                  forms::vbOKOnly + forms::vbExclamation, "การแจ้งเตือน");
    return;
  }
  forms::LoadKeyboardLayout("00000409");
  Unload();
}

void frmEDIT_PraKun::imgBtnCancel_Click() {
  forms::LoadKeyboardLayout("00000409");
  Unload();
}
