#include "guarantee/frmEDIT_PraKun.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "guarantee/guarantee_list.h"
#include "journal/row_editor_frame.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmEDIT_PraKun)

namespace {

constexpr forms::Color kLockedBack = 0xFFFAFA;

// Grid cells of the edited row: grid column, journal column, trimmed.
struct RowCell {
  int col;
  const char* column;
  bool trimmed;
};
const RowCell kRowCells[] = {
    {0, "D8601", true},      {1, "TrnDate", false},  {3, "Item", true},    {5, "Rem", true},       {6, "Id_No", true},
    {7, "Mnth", true},       {8, "MainGrp", true},   {9, "SubGrp", true},  {10, "ItemCode", true}, {11, "TrnIN", true},
    {13, "Ref2", true},      {14, "FTran", false},   {16, "CHQ_No", true}, {17, "BB_Nm", false},   {18, "BB_Id", false},
    {19, "OPRT8601", false}, {20, "OPRTDate", true}, {21, "FID", true},    {22, "TrnDate", true},  {25, "KNNRef", true},
    {26, "KNNDate", true},   {27, "TFNo", true},     {29, "SPAP", true},   {30, "CATR", true},     {31, "SBCATR", true},
    {32, "WRKCode", true},   {33, "RKN", true},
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
  Move((scr.Width - 18080) / 2, 1200, 18080, 5890);
  DisableCloseBox(*this);
  CalendarTarget = "0";
  picPraKunBy.Move(12080, 3920);
  guarantee::LayOutList(mfgVornTrans, guarantee::kEditorColumns);
  PrepareCalendar();
  picRefKuun.Move(10320, 5040);
  txtYodDerm.Text = "";
  MediumNo.clear();
  MoneyForm.clear();
  DayPicked = false;
  tmrStart.Enabled = true;
}

void frmEDIT_PraKun::Form_Unload(int&) {
  forms::LoadKeyboardLayout("00000409");
  mdMain::SelectedLinkID = 0;
  journal::RefreshJournalLater();
}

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
  EditIdNo = mdMain::SelectedIdNo;
  StepCode = mdMain::SubMenuCode;
  DepositedFlag.clear();
  Present();
  LoadGuaranteeRow(std::to_string(mdMain::SelectedIdNo));
  tmrStart.Enabled = false;
}

void frmEDIT_PraKun::LoadGuaranteeRow(const std::string& idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND RKN = ? AND Id_No = ?", cn,
          {mdMain::CurVornYear, StepCode, db::Value(static_cast<int64_t>(std::stoll(idNo)))});
  mfgVornTrans.Clear();
  mfgVornTrans.Rows = rs.Eof() ? 0 : 1;
  const bool found = !rs.Eof();
  const guarantee::StepKind kind = guarantee::KindOf(StepCode);
  if (found) {
    for (const RowCell& c : kRowCells)
      if (!rs[c.column].IsNull())
        mfgVornTrans.TextMatrix(0, c.col) = c.trimmed ? TrimStoredText(rs[c.column].Text()) : rs[c.column].Text();
    if (!rs["Ref"].IsNull()) mfgVornTrans.TextMatrix(0, 2) = " " + TrimStoredText(rs["Ref"].Text());
    std::string amount;
    if (!rs["Amt"].IsNull()) {
      LoadedAmt = rs["Amt"].Cur();
      amount = FormatMoneyText(FormatNumberPattern(LoadedAmt, "#,###,###.00"));
      mfgVornTrans.TextMatrix(0, 4) = amount;
    }
    if (!rs["WG"].IsNull()) PickedWG = rs["WG"].Int();
    if (!rs["SPAP"].IsNull()) {
      MoneyForm = TrimStoredText(rs["SPAP"].Text());
      const int i = MoneyForm == "CSH" ? 0 : MoneyForm == "CHQ" ? 1 : MoneyForm == "GRT" ? 2 : -1;
      if (i >= 0) {
        if (kind == guarantee::StepKind::Receipt) {
          MarkMedium(i);
          picPraKunBy.Visible = false;
        } else {
          MarkMedium(i);
          imgMark02.Visible = false;
          picPraKunBy.Picture = imgListPraKunBy.ListImages(i + 1).Picture;
          picPraKunBy.Visible = true;
        }
      }
    }
    if (!rs["D8601"].IsNull()) StepD8601 = SourceD8601 = rs["D8601"].Int();
    if (!rs["Mnth"].IsNull()) StepMnth = TrimStoredText(rs["Mnth"].Text());
    if (!rs["TrnDate"].IsNull()) txtDataEntry[0].Text = rs["TrnDate"].Text();
    if (!rs["TFNo"].IsNull()) MediumNo = TrimStoredText(rs["TFNo"].Text());
    if (!rs["Ref"].IsNull()) txtDataEntry[1].Text = TrimStoredText(rs["Ref"].Text());
    if (!rs["Item"].IsNull()) txtDataEntry[2].Text = TrimStoredText(rs["Item"].Text());
    if (!amount.empty()) txtDataEntry[3].Text = amount;
    txtYodDerm.Text = amount;
    if (!rs["Rem"].IsNull()) txtDataEntry[4].Text = TrimStoredText(rs["Rem"].Text());
    const char* second = kind == guarantee::StepKind::Return ? "TrnDate3" : "DUE";
    if (kind != guarantee::StepKind::None && !rs[second].IsNull())
      txtDataEntry[4].Text = TrimStoredText(rs[second].Text());
  }
  rs.Close();
  cn.Close();
  switch (kind) {
    case guarantee::StepKind::Receipt:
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

void frmEDIT_PraKun::imgBtnRecd_Click() {
  const guarantee::StepEntry entry = EntryOfPanel();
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
