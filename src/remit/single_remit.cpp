/*
 * Drives the form that remits one held journal row. The opening timer fills the text and amount
 * from the selection in mdMain and shows the calendar; a day must pass DayAcceptable, and a key in
 * the document box after that reveals the record button. Recording reads the stored row again,
 * turns away money in a bank account or a cheque, and passes one HeldRow with its RemitDay to
 * WriteRemittance. The row's identity stays in mdMain's globals from opening to recording, so they
 * must not change in between. The two forms at the end differ only in their config.
 */
#include "remit/single_remit.h"

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "journal/row_helpers.h"
#include "journal/sub_menu.h"
#include "platform/forms/runtime.h"
#include "remit/batch_list.h"

MT_SCREEN_INSTANCE(frmUG_TAX_NamSong)
MT_SCREEN_INSTANCE(frmUG_PUB_NamSong)

namespace remit {

namespace {

const char* const kIncomplete = "เกิดความผิดพลาดในการทำงาน...";
const char* const kIncompleteWhy = "เนื่องจากท่านป้อนข้อมูลที่สำคัญไม่ครบถ้วย...";
const char* const kAlertTitle = "การแจ้งเตือน";

// Each caption stands 30 below the top of its box in the constructor, for example 2430 against
// 2400, so a box and its caption have to be moved together.
const std::vector<forms::PictureCaption> kCaptions = {
    {600, 2430, "ว.ด.ป."}, {600, 2820, "ที่เอกสาร"}, {600, 3210, "รายการ"}, {600, 3600, "จำนวนเงิน"}};

forms::Picture Background(const std::string& id, const std::string& hint) {
  forms::Picture p = ScreenPicture(id, "background", "", {hint});
  p.captions = kCaptions;
  return p;
}

}  // namespace

SingleRemitForm::SingleRemitForm(const char* name, SingleRemitConfig config)
    : core::FollowUpForm(name, 9300, 5350), config_(config) {
  const std::string id = std::string("remit.") + name;
  Caption = config_.caption;
  Picture = Background(id + ".date", config_.prompt);
  imgListBG.Add(Background(id + ".document", "พิมพ์เลขที่เอกสาร หรือหลักฐานการนำส่ง แล้วคลิกปุ่ม บันทึก"));
  // The index tells the box's role: 0 the day, 1 the text, 2 the amount, 3 the document number.
  // The tab order is 0, 3, 1, as they stand on the screen.
  txtDataEntry[0].Move(2120, 2400, 1275);
  txtDataEntry[3].Move(2120, 2790, 2400);
  txtDataEntry[1].Move(2120, 3180, 5100);
  Frame1.Move(2120, 3570, 1635, 375);
  txtDataEntry[0].TabIndex = 1;
  txtDataEntry[3].TabIndex = 2;
  txtDataEntry[1].TabIndex = 3;
  txtDataEntry.ForEach(
      [this](forms::TextBox& t, int i) { t.onKeyPress = [this, i](int& k) { txtDataEntry_KeyPress(i, k); }; });
  MakePictureButton(imgBtnRecd, id + ".record", "บันทึก", 5520, 4140, 1635, 345);
  MakePictureButton(imgBtnCancel, id + ".cancel", "ยกเลิก", 3840, 4140, 1635, 345);
  imgBtnRecd.Visible = false;
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  cal.DateField = &txtDataEntry[0];
  cal.Check = [this](const core::PickedDate& d) { return DayAcceptable(d); };
  cal.Taken = [this](const core::PickedDate& d) {
    // The shared handler runs first, so that a focus asked for by the config is set last and
    // holds.
    FollowUpCalendarDayClick(d);
    if (config_.documentAfterDay) txtDataEntry[3].SetFocus();
  };
}

void SingleRemitForm::tmrStart_Timer() {
  txtDataEntry[1].Text = mdMain::SelItemText;
  txtDataEntry[2].Text = mdMain::HandOverAmount.Text2();
  cal.Show();
  // Switching the timer off makes this a one-time step; another tick would overwrite a text the
  // user has edited.
  tmrStart.Enabled = false;
}

bool SingleRemitForm::DayAcceptable(const core::PickedDate& d) {
  if (!journal::InFiscalYear(mdMain::CurVornYear, d.D8601)) {
    forms::MsgBox("ผิดพลาด  :  วันที่นำส่งไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear, forms::vbOKOnly, "แจ้งความผิดพลาด");
    return false;
  }
  // The lambda supplies the held row's own day as the bound for the remittance day.
  return core::NotBeforeCheck(core::DateCheck::TaxRemittance, [] { return mdMain::SelectedD8601; })(d);
}

void SingleRemitForm::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  // The date comes from the calendar only: a typed one would change the text
  // of the row but not its date.
  if (index == 0) {
    KeyAscii = 0;
    return;
  }
  if (index == 3 && DayTaken()) imgBtnRecd.Visible = true;
}

void SingleRemitForm::imgBtnRecd_Click() {
  // Text in the day box is not enough: DayTaken must hold too, because the row's stored date comes
  // from PickedD8601.
  if (Trim(txtDataEntry[2].Text).empty() || Trim(txtDataEntry[1].Text).empty() || Trim(txtDataEntry[0].Text).empty() ||
      !DayTaken()) {
    forms::MsgBox(std::string(kIncomplete) + forms::vbCrLf + kIncompleteWhy, forms::vbOKOnly, kAlertTitle);
    return;
  }
  const std::optional<HeldState> held = ReadHeldRow(mdMain::SelectedIdNo);
  if (held && held->InBankOrCheque()) {
    // SPAP alone decides the wording: a row with SPAP "BNK" and SIT "CHQ" is refused with the
    // message for false.
    forms::MsgBox(BankOrChequeMessage(held->HeldAsCheque() || held->SPAP == "CHQ"), forms::vbOKOnly, kRefusalTitle);
    return;
  }
  if (RefuseUsedVoucher(Trim(txtDataEntry[3].Text))) return;
  // Both buttons go before the write, so a second click cannot start another remittance or close
  // the form.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  HeldRow h;
  h.IdNo = mdMain::SelectedIdNo;
  h.LinkID = mdMain::SelectedLinkID;
  h.WG = mdMain::SelectedWG;
  h.MainGrp = mdMain::SelMainGrp;
  h.SubGrp = mdMain::SelSubGrp;
  h.ItemCode = mdMain::SelItemCode;
  h.FID = mdMain::SelFID;
  h.CATR = mdMain::SelCATR;
  h.Amount = Money::Parse(Trim(txtDataEntry[2].Text)).value_or(Money());
  // Filled by position in RemitDay's order, so the boxes are read as 0, 3, 1.
  const RemitDay day{PickedD8601, MonthCode, Trim(txtDataEntry[0].Text), Trim(txtDataEntry[3].Text),
                     Trim(txtDataEntry[1].Text)};
  WriteRemittance(config_.mode, {h}, day);
  Unload();
}

// Recording and cancelling both end in Unload, so the opener is told in either case.
void SingleRemitForm::Form_Unload(int& /*Cancel*/) { config_.closed(); }

}  // namespace remit

frmUG_TAX_NamSong::frmUG_TAX_NamSong()
    : remit::SingleRemitForm("frmUG_TAX_NamSong",
                             {remit::RemitMode::TaxSingle, "คลิกเลือกวันที่นำส่งภาษีจากปฏิทิน",
                              [] { journal::SwitchOnJournalTimer("tmrRefreshRaiKan"); }, "", false}) {}

frmUG_PUB_NamSong::frmUG_PUB_NamSong()
    : remit::SingleRemitForm("frmUG_PUB_NamSong", {remit::RemitMode::PubSingle, "คลิกเลือกวันที่นำส่งเงินรายได้แผ่นดินจากปฏิทิน",
                                                   &core::FollowUpForm::WdwUnload, "การนำส่งเงินรายได้แผ่นดิน", true}) {}
