// The small choosers of the journal screen's entry panels: the receipt's
// reference and receipt-book number, the payment's voucher book, the cash detail
// with its pay-by choice and the payment's own text.
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/frmMain_RubJai.h"
#include "journal/payment_cash.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"

namespace {

void Choice(forms::Label& l, int left, int top, int width, int height, const std::string& face) {
  l.Move(left, top, width, height);
  l.BackStyle = 0;
  l.ButtonFace = face;
}

void Button(forms::Image& img, const std::string& id, int left, int top, int width, int height,
            const std::string& face) {
  img.Move(left, top, width, height);
  img.ButtonFace = face;
  forms::Picture p;
  p.id = id;
  p.style = "button";
  p.title = face;
  img.Picture = p;
}

forms::Picture Mark(const std::string& id) {
  forms::Picture p;
  p.id = id;
  p.style = "icon";
  p.title = "✓";
  return p;
}

forms::Picture Panel(const std::string& id, const std::string& title) {
  forms::Picture p;
  p.id = id;
  p.style = "panel";
  p.title = title;
  return p;
}

const char* const kRefRubFaces[3] = {"ใบเสร็จรับเงิน (บร.)", "บก.28", "เลขที่อ้างอิงอื่น"};
const char* const kRefJaiFaces[4] = {"ใบสำคัญจ่าย (บจ.)", "ใบสำคัญคืน (บค.)", "ไม่มีเลขที่ใบสำคัญ", "ใส่เลขที่ภายหลัง"};
const char* const kPayByFaces[3] = {"เลือกประเภทเงินที่จ่ายจากตาราง", "จ่ายด้วยเช็ค", "จ่ายโดยโอนเงิน"};

}  // namespace

void frmMain_RubJai::WireChoosers() {
  // Receipt reference chooser, with the receipt-book number inside it.
  picSelectRefRub.Move(100, 3020, 5400, 2100);
  picSelectRefRub.BorderStyle = 1;
  picSelectRefRub.Picture = imgListRubRefType.ListImages(6).Picture;
  imgChkRubRefType.SetContainer(picSelectRefRub);
  imgChkRubRefType.Move(180, 510, 225, 210);
  for (int i = 0; i < 3; ++i) {
    lblSelectRefRub[i].SetContainer(picSelectRefRub);
    Choice(lblSelectRefRub[i], 500, 450 + i * 480, 2600, 380, kRefRubFaces[i]);
    lblSelectRefRub[i].onClick = [this, i] { lblSelectRefRub_Click(i); };
  }
  lblCloseSelectRefRub.SetContainer(picSelectRefRub);
  Choice(lblCloseSelectRefRub, 4500, 60, 800, 340, "ปิด");
  lblCloseSelectRefRub.onClick = [this] { lblCloseSelectRefRub_Click(); };
  imgSetBill.SetContainer(picSelectRefRub);
  Button(imgSetBill, "frmMain_RubJai.setbill", 3300, 450, 1900, 380, "ตั้งเล่มที่ใบเสร็จ");
  imgSetBill.onClick = [this] { imgSetBill_Click(); };

  fraSetBill.Caption = "ใบเสร็จ เล่มที่";
  fraSetBill.Move(4800, 120, 3200, 1300);
  fraSetBill.Visible = false;
  txtBill.SetContainer(fraSetBill);
  txtBill.Move(150, 360, 1500, 360);
  txtBill.onChange = [this] { txtBill_Change(); };
  imgRecdBill.SetContainer(fraSetBill);
  Button(imgRecdBill, "frmMain_RubJai.recdbill", 1750, 340, 1300, 400, "บันทึก");
  imgRecdBill.Visible = false;
  imgRecdBill.onClick = [this] { imgRecdBill_Click(); };
  imgCloseSetBill.SetContainer(fraSetBill);
  Button(imgCloseSetBill, "frmMain_RubJai.closesetbill", 1750, 800, 1300, 400, "ปิด");
  imgCloseSetBill.onClick = [this] { imgCloseSetBill_Click(); };

  imgDocRef.SetContainer(picDataEntryRub);
  // Between the voucher field's caption and the field: the guidance box covers the
  // panel's upper right, where the button would sit hidden.
  Button(imgDocRef, "frmMain_RubJai.docref", 1380, 2060, 680, 340, "เลือก");
  imgDocRef.Visible = false;
  imgDocRef.onClick = [this] { imgDocRef_Click(); };

  // Payment voucher chooser.
  picSelectRefJai.Move(120, 3020, 5600, 2100);
  picSelectRefJai.BorderStyle = 1;
  picSelectRefJai.Picture = imgListSelectDocRef.ListImages(1).Picture;
  imgCheckBillType.Move(2030, 0, 225, 210);
  imgCheckBillType.Picture = Mark("frmMain_RubJai.billtype");
  imgCheckBillType.Visible = false;
  for (int i = 0; i < 4; ++i) {
    lblSelectRefJai[i].SetContainer(picSelectRefJai);
    Choice(lblSelectRefJai[i], 2300, 420 + i * 400, 3100, 360, kRefJaiFaces[i]);
    lblSelectRefJai[i].onClick = [this, i] { lblSelectRefJai_Click(i); };
  }
  lblColseSelectRefJai.SetContainer(picSelectRefJai);
  Choice(lblColseSelectRefJai, 150, 1640, 800, 340, "ปิด");
  lblColseSelectRefJai.onClick = [this] { lblColseSelectRefJai_Click(); };

  // Cash detail: the cash in hand of each fund, and how the payment is made.
  picCashDetail.Move(0, 8280, 5700, 3500);
  picCashDetail.BorderStyle = 1;
  picCashDetail.Picture = Panel("frmMain_RubJai.cashdetail", "เงินสดในมือแยกตามประเภทเงิน");
  mfgCashDetail.SetContainer(picCashDetail);
  mfgCashDetail.Move(150, 450, 5400, 2300);
  mfgCashDetail.Visible = true;
  for (int i = 0; i < 3; ++i) {
    lblSelectPayBy[i].SetContainer(picCashDetail);
    Choice(lblSelectPayBy[i], i == 0 ? 150 : 1600 + i * 1350, 2880, i == 0 ? 2700 : 1300, 380, kPayByFaces[i]);
    if (i > 0) lblSelectPayBy[i].onClick = [this, i] { lblSelectPayBy_Click(i); };
  }
  // The first way is the one in use, the fund list above: it reads as its hint,
  // not as a button that does nothing.
  lblSelectPayBy[0].ButtonFace = "";
  lblSelectPayBy[0].Caption = kPayByFaces[0];
  lblSelectPayBy[0].FontName = "Tahoma";
  lblSelectPayBy[0].FontSize = 9;
  lblSelectPayBy[0].FontBold = true;
  lblSelectPayBy[0].ForeColor = 0x804000;
  lblCloseCashDetail.SetContainer(picCashDetail);
  Choice(lblCloseCashDetail, 4800, 60, 750, 340, "ปิด");
  lblCloseCashDetail.onClick = [this] { lblCloseCashDetail_Click(); };
  lblHukJaiJak.onClick = [this] { lblHukJaiJak_Click(); };
  for (int i = 0; i < 2; ++i) {
    lblEditJai[i].SetContainer(picDataEntryJai);
    // Beside the fund paid from and the amount: both come from the cash detail,
    // and each says what it changes.
    Choice(lblEditJai[i], 6350, i == 0 ? 3360 : 4300, 1800, 360, i == 0 ? "เปลี่ยนเงินที่จ่าย" : "เปลี่ยนเงินสดที่ใช้");
    lblEditJai[i].onClick = [this, i] { lblEditJai_Click(i); };
  }
  picEditHiderJai.onClick = [this] { picEditHiderJai_Click(); };

  // Own payment text, at the foot of the payment item list.
  lblSelectOther.SetContainer(picListRaiKanJai);
  Choice(lblSelectOther, 400, 5050, 3000, 360, "พิมพ์รายการจ่ายเอง");
  lblSelectOther.onClick = [this] { lblSelectOther_Click(); };
  imgChkOther.SetContainer(picListRaiKanJai);
  imgChkOther.Move(130, 5120, 225, 210);
  imgChkOther.Picture = Mark("frmMain_RubJai.chkother");
  imgChkOther.Visible = false;
  txtDataEntryJaiOther.SetContainer(picListRaiKanJai);
  txtDataEntryJaiOther.Move(400, 5450, 2650, 360);
  txtDataEntryJaiOther.Visible = false;
  txtDataEntryJaiOther.onKeyPress = [this](int& k) { txtDataEntryJaiOther_KeyPress(k); };
  imgSelfEntry.SetContainer(picListRaiKanJai);
  Button(imgSelfEntry, "frmMain_RubJai.selfentry", 3100, 5450, 850, 360, "ตกลง");
  imgSelfEntry.Visible = false;
  imgSelfEntry.onClick = [this] { imgSelfEntry_Click(); };
  imgClosePayList.SetContainer(picListRaiKanJai);
  Button(imgClosePayList, "frmMain_RubJai.closepaylist", 7100, 60, 800, 380, "ปิด");
  imgClosePayList.onClick = [this] { imgClosePayList_Click(); };
  // Escape closes the innermost open panel, then the entry, then the month panel.
  CancelControls = {&lblCloseSelectRefRub, &lblColseSelectRefJai, &lblCloseCashDetail,
                    &imgClosePayList,      &imgMicroManualClose,  &imgBack2ClickCMD,
                    &imgBtnCancelRub,      &imgBtnCancelJai,      &imgBtnCancel};
  DefaultControls = {&imgBtnConfirm};
}

// ---------------------------------------------------------------------------
// Receipt reference and receipt-book number

void frmMain_RubJai::imgDocRef_Click() {
  imgChkRubRefType.Picture = imgListRubRefType.ListImages(1).Picture;
  imgChkRubRefType.Top = lblSelectRefRub[0].Top + 60;
  picSelectRefRub.Picture = imgListRubRefType.ListImages(6).Picture;
  picSelectRefRub.Visible = true;
}

void frmMain_RubJai::lblSelectRefRub_Click(int index) {
  mdMain::RubBankMode.clear();
  mdMain::BillBookCode.clear();
  mdMain::SelRef.clear();
  if (index < 0 || index > 2) return;
  imgChkRubRefType.Picture = imgListRubRefType.ListImages(index + 2).Picture;
  imgChkRubRefType.Top = lblSelectRefRub[index].Top + 60;
  switch (index) {
    case 0:
      picSelectRefRub.Picture = imgListRubRefType.ListImages(7).Picture;
      mdMain::CallerTag = "RubJaiRub";
      mdMain::BillBookCode = "BR";
      // The list hands its number back through tmrBillRubNo.
      OpenScreen("frmShwBillRub");
      break;
    case 1:
      txtDataEntryRub[1].Text = "บก.28";
      txtDataEntryRub[1].SelStart = static_cast<int>(forms::CharCount("บก.28"));
      txtDataEntryRub[1].SetFocus();
      break;
    case 2:
      txtDataEntryRub[1].Text = "";
      txtDataEntryRub[1].SetFocus();
      break;
    default: return;
  }
  picSelectRefRub.Visible = false;
  imgDocRef.Visible = true;
  SetGuidRub(10);
  picGuidRub.Visible = true;
}

void frmMain_RubJai::lblCloseSelectRefRub_Click() {
  SetGuidRub(3);
  picSelectRefRub.Visible = false;
  // Its guidance asks for a kind of number: leave the way back to the chooser.
  imgDocRef.Visible = true;
  picGuidRub.Visible = true;
}

void frmMain_RubJai::imgSetBill_Click() {
  txtBill.Text = GetBillLot(mdMain::CurVornYear);
  picSelectRefRub.Picture = imgListRubRefType.ListImages(6).Picture;
  fraSetBill.ZOrder(0);
  fraSetBill.Visible = true;
}

void frmMain_RubJai::txtBill_Change() { imgRecdBill.Visible = !Trim(txtBill.Text).empty(); }

void frmMain_RubJai::imgRecdBill_Click() {
  const std::string lot = Trim(txtBill.Text);
  if (lot.empty()) return;
  imgRecdBill.Visible = false;
  journal::SaveBillLot(lot);
  txtBill.Text = "";
  imgRecdBill.Visible = false;
  picSelectRefRub.Picture = imgListRubRefType.ListImages(6).Picture;
  fraSetBill.Visible = false;
}

void frmMain_RubJai::imgCloseSetBill_Click() {
  txtBill.Text = "";
  picSelectRefRub.Picture = imgListRubRefType.ListImages(6).Picture;
  imgRecdBill.Visible = false;
  fraSetBill.Visible = false;
}

// ---------------------------------------------------------------------------
// Payment voucher chooser

void frmMain_RubJai::lblSelectRefJai_Click(int index) {
  imgCheckBillType.Move(2030, lblSelectRefJai[index].Top + 10);
  imgCheckBillType.Visible = true;
  if (index == 0 || index == 1) {
    picSelectRefJai.Picture = imgListSelectDocRef.ListImages(2).Picture;
    mdMain::CallerTag = "RubJaiJai";
    mdMain::BillBookCode = index == 0 ? "BJ" : "BK";
    OpenScreen("frmShwBillJai");
    return;
  }
  picSelectRefJai.Visible = false;
  forms::DoEvents();
  txtDataEntryJai[1].Text = "";
  txtDataEntryJai[2].SetFocus();
}

void frmMain_RubJai::lblColseSelectRefJai_Click() { picSelectRefJai.Visible = false; }

// ---------------------------------------------------------------------------
// Cash detail and pay-by choice

void frmMain_RubJai::lblHukJaiJak_Click() {
  if (JournalMode != "Edit" && JournalMode != "AddNew") return;
  SetGuidJai(2);
  picGuidJai.Visible = true;
  imgBtnCancelJai.Visible = false;
  LoadFundCashInHand();
  picCashDetail.Move(journal::kCashPanelLeft, journal::kCashPanelTop, journal::kCashPanelWidth);
  picCashDetail.ZOrder(0);
  picCashDetail.Visible = true;
  txtStandBy.SetFocus();
}

// The panel comes back where the fund choice shows it: left at its place of
// design it ran off the screen's foot.
void frmMain_RubJai::lblEditJai_Click(int /*index*/) {
  if (JournalMode != "AddNew") return;
  picCashDetail.Move(journal::kCashPanelLeft, journal::kCashPanelTop);
  picCashDetail.ZOrder(0);
  picCashDetail.Visible = true;
}

void frmMain_RubJai::picEditHiderJai_Click() { lblEditJai_Click(0); }

void frmMain_RubJai::lblCloseCashDetail_Click() {
  picCashDetail.Visible = false;
  imgBtnCancelJai.Visible = true;
  txtStandBy.SetFocus();
}

void frmMain_RubJai::lblSelectPayBy_Click(int index) {
  if (index == 0) return;
  picCashDetail.Visible = false;
  imgBtnCancelJai.Visible = true;
  // Cash in hand or not, the payment may be made from the bank, by cheque or by
  // transfer: the kind paid from is asked for, then the account it leaves.
  StartBankPayment(index == 1);
  ChooseBankPaymentKind();
}

// ---------------------------------------------------------------------------
// Own payment text

void frmMain_RubJai::lblSelectOther_Click() {
  imgChkOther.Visible = true;
  txtDataEntryJaiOther.Visible = true;
  imgSelfEntry.Visible = false;
  tmrOther.Enabled = true;
}

void frmMain_RubJai::OwnTextFocus() {
  // The layout goes with the control that has the focus, so the focus comes first.
  txtDataEntryJaiOther.SetFocus();
  forms::LoadKeyboardLayout("0000041e");
}

void frmMain_RubJai::txtDataEntryJaiOther_KeyPress(int& KeyAscii) {
  const bool enough = forms::CharCount(Trim(txtDataEntryJaiOther.Text)) > 1;
  if (KeyAscii == forms::vbKeyReturn) {
    // Enter takes the text as its button does.
    KeyAscii = 0;
    if (enough) imgSelfEntry_Click();
    return;
  }
  if (enough) imgSelfEntry.Visible = true;
}

void frmMain_RubJai::imgSelfEntry_Click() {
  OwnTextFlag = "Y";
  const std::string text = Trim(txtDataEntryJaiOther.Text);
  txtDataEntryJai[2].Text = text;
  imgChkOther.Visible = false;
  imgSelfEntry.Visible = false;
  imgBtnCancelJai.Visible = true;
  picListRaiKanJai.Visible = false;
  txtDataEntryJaiOther.Text = "";
  SetGuidJai(14);
  picGuidJai.Visible = true;
  txtDataEntryJai[2].SelStart = static_cast<int>(forms::CharCount(text));
  txtDataEntryJai[2].SetFocus();
}

void frmMain_RubJai::imgClosePayList_Click() {
  imgBtnCancelJai.Visible = true;
  picListRaiKanJai.Visible = false;
  txtStandBy.SetFocus();
}
