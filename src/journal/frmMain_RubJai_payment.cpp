// The payment panel of the journal screen: its fields and key rules, the ways of
// paying, the quick pick of payment texts, the plan/project/activity tags, the
// fund cash panel with its cash-row list, and the record button.
#include <array>
#include <map>

#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "core/amount_typing.h"
#include "journal/balances.h"
#include "journal/cash_by_date.h"
#include "journal/frmMain_RubJai.h"
#include "journal/payment_cash.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"

namespace {

// Drives the entry of one payment, from wiring the controls through choosing what is paid and how,
// to checking and recording it. Item, fund and account choices arrive in shared mdMain fields,
// while the way of paying sits in JaiMoneyFlowOption, JaiMoneyForm and JaiMoneyFlowFlag and a
// chosen cash row in PaySource. The record button gathers these into one PaymentEntry, has it
// checked against freshly read money, then records it and reloads the journal. Wiring comes before
// any of this, and tmrStartJai_Timer wipes the earlier choices before a new payment is typed.
constexpr const char* kUS = "00000409";
constexpr const char* kThai = "0000041e";

// One numbered block of the quick pick list: its heading and the payment texts under it, in
// display order.
struct PickGroup {
  const char* heading;
  std::vector<const char*> texts;
};
// The table is built on the first call and shared after that, so the reference stays valid.
// Position matters: group g fills the label array lblSelectItemGrp(g+1), is numbered g+1 on the
// picture, and goes to the left column for the first four groups and the right for the rest.
// Adding a group needs another label array in WirePaymentEntry as well.
const std::array<PickGroup, 8>& PickGroups() {
  static const std::array<PickGroup, 8> groups = {{
      {"ค่าจ้าง", {"จ่ายค่าจ้างครูอัตราจ้างรายเดือน", "จ่ายเงินสมทบกองทุนประกันสังคม", "จ่ายค่าจ้างพนักงานขับรถ"}},
      {"ค่าอาหาร", {"จ่ายค่าอาหาร", "จ่ายค่าวัตถุดิบปรุงอาหาร", "จ่ายค่าอุปกรณ์ในการทำอาหาร", "จ่ายค่าจ้างเหมาทำอาหาร"}},
      {"ค่าจ้างเหมาและซ่อม",
       {"จ่ายค่าจ้าง", "จ่ายค่าจ้างเหมา", "จ่ายค่าจ้างซ่อม", "จ่ายค่าจ้างซ่อมคอมพิวเตอร์", "จ่ายค่าจ้างเหมาพาหนะ", "จ่ายค่าจ้างเหมาปรับปรุง"}},
      {"ค่าครุภัณฑ์", {"จ่ายค่าครุภัณฑ์สำนักงาน", "จ่ายค่าครุภัณฑ์คอมพิวเตอร์", "จ่ายค่าครุภัณฑ์"}},
      {"ค่าวัสดุ",
       {"จ่ายค่าหนังสือแบบเรียน", "จ่ายค่าอุปกรณ์การเรียน", "จ่ายค่าเสื้อผ้าและวัสดุแต่งกาย", "จ่ายค่าวัสดุการเรียนการสอน", "จ่ายค่าวัสดุสำนักงาน",
        "จ่ายค่าวัสดุคอมพิวเตอร์", "จ่ายค่าวัสดุยานพาหนะและขนส่ง", "จ่ายค่าวัสดุ"}},
      {"ค่าตอบแทนและค่าเดินทาง", {"จ่ายค่าตอบแทนวิทยากร", "จ่ายค่าตอบแทนลูกจ้างชั่วคราว", "จ่ายค่าเดินทางไปราชการ"}},
      {"ค่าน้ำมัน", {"จ่ายค่าน้ำมันเชื้อเพลิง (เบนซิน)", "จ่ายค่าน้ำมันเชื้อเพลิง (ดีเซล)", "จ่ายค่าน้ำมันหล่อลื่น"}},
      {"ค่าสาธารณูปโภค", {"จ่ายค่าไฟฟ้า", "จ่ายค่าน้ำประปา", "จ่ายค่าโทรศัพท์", "จ่ายค่าบริการอินเทอร์เน็ต", "จ่ายค่าบริการเก็บขยะมูลฝอย"}},
  }};
  return groups;
}

// Builds a "panel" picture whose captions are drawn at the given positions; the fields themselves
// are separate controls that must be placed to match. The captions come by value and are moved in,
// so a caller's own vector is left as it was.
forms::Picture PanelPic(const std::string& id, const std::string& title, std::vector<forms::PictureCaption> captions) {
  forms::Picture p;
  p.id = id;
  p.style = "panel";
  p.title = title;
  p.captions = std::move(captions);
  return p;
}

// Lays a transparent label over a picture, so that the words can be clicked without hiding what is
// drawn beneath.
void Face(forms::Label& l, int left, int top, int width, int height, const std::string& face) {
  l.Move(left, top, width, height);
  l.BackStyle = 0;
  l.ButtonFace = face;
}

// Money as the lists and alerts show it, rounded off to two decimals; a check needs the exact
// Money, not this text.
std::string AmountText(Money m) { return journal::MoneyText(m, "#,###,###.00"); }

}  // namespace

// Has to run after WireReceiptEntry, because the tick picture is taken over from the receipt's
// tick as it stands at this moment. Running it twice would also chain the focus handlers twice.
void frmMain_RubJai::WirePaymentEntry() {
  // The panel: captions of the fields on its picture, fields beside them.
  picDataEntryJai.Height = 10600;
  picDataEntryJai.Picture = PanelPic("frmMain_RubJai.panel:jai.fields", "จ่ายเงิน",
                                     {{150, 940, "วันที่จ่าย", 10},
                                      {150, 1390, "เลขที่ใบสำคัญ", 10},
                                      {150, 1840, "รายการจ่าย", 10},
                                      {150, 3860, "จ่ายจากเงิน", 10},
                                      {150, 4340, "จำนวนเงิน", 10},
                                      {150, 4820, "ลักษณะการจ่าย", 10}});
  // Below the panel's title band; the right of the first two rows is the guide's.
  const int fieldTop[10] = {900, 1350, 1800, 0, 4300, 5180, 5580, 6260, 0, 0};
  // The arrays are read together by field index. The zeros at 3, 8 and 9 are fillers for fields
  // that the loop skips: 3 is placed inside its frame further down, 8 and 9 stay hidden.
  const int fieldLeft[10] = {2100, 2100, 2100, 0, 2100, 5500, 5500, 2100, 0, 0};
  const int fieldWidth[10] = {1700, 1700, 4900, 5460, 2400, 1500, 2500, 5900, 100, 100};
  for (int i = 0; i < 10; ++i) {
    if (i == 3 || i >= 8) continue;
    txtDataEntryJai[i].Move(fieldLeft[i], fieldTop[i], fieldWidth[i], 360);
  }
  fraJaiJak.Move(2100, 3820, 5900, 400);
  // The fund's name is filled in by the item or cash row chosen, not typed, so its frame takes no
  // input.
  fraJaiJak.Enabled = false;
  // The container is set before the move, since the position 0, 0 is meant inside the frame and
  // not on the panel.
  txtDataEntryJai[3].SetContainer(fraJaiJak);
  txtDataEntryJai[3].Move(0, 0, 5460, 360);
  // Covers the same spot as the frame and is opaque, so a caption here hides the field behind it.
  lblHukJaiJak.Move(2100, 3820, 5900, 360);
  lblHukJaiJak.BackStyle = 1;
  txtDataEntryJai[4].Alignment = forms::vbRightJustify;
  txtDataEntryJai[5].Alignment = forms::vbRightJustify;
  for (int i = 8; i < 10; ++i) txtDataEntryJai[i].Visible = false;
  // Tab order: date, voucher, text, amount, cheque number, tax; the transfer text later.
  const int order[] = {0, 1, 2, 4, 6, 5, 7};
  // Tab positions run from 101 to 107. Cheque number, field 6, gets 105 and tax, field 5, gets
  // 106, so the cheque comes first although its index is higher.
  for (int k = 0; k < 7; ++k) txtDataEntryJai[order[k]].TabIndex = 101 + k;

  static const char* const kFlows[4] = {"เงินสด", "เงินสด หักภาษี ณ ที่จ่าย 1%", "เช็ค", "โอนเงินจากบัญชีธนาคาร"};
  // Rows are 400 apart with the square 50 lower than its label: the fourth way of paying has its
  // label at 6000 and its square at 6050. The index i is also what lblMoneyFlowJai_Click and
  // MarkPaymentOperation work with, so the order of kFlows must follow the cases there.
  for (int i = 0; i < 4; ++i) {
    lblCheckBoxOperationJai[i].SetContainer(picDataEntryJai);
    lblCheckBoxOperationJai[i].Move(1750, 4850 + i * 400, 270, 255);
    lblCheckBoxOperationJai[i].BorderStyle = 1;
    lblMoneyFlowJai[i].Move(2100, 4800 + i * 400, 3300, 360);
    lblMoneyFlowJai[i].BackStyle = 0;
    lblMoneyFlowJai[i].ButtonFace = kFlows[i];
    lblMoneyFlowJai[i].onClick = [this, i] { lblMoneyFlowJai_Click(i); };
    forms::AnswerAs(lblCheckBoxOperationJai[i], lblMoneyFlowJai[i]);
  }
  imgChkMarkOperationJai.SetContainer(picDataEntryJai);
  imgChkMarkOperationJai.Move(0, 0, 225, 210);
  // The same clear tick as the receipt panel's.
  imgChkMarkOperationJai.Picture = imgChkMarkOperationRub.Picture.get();
  imgChkMarkOperationJai.Visible = false;
  lblTransferFrom.Move(5500, 5980, 2600, 330);
  lblTransferFrom.BackStyle = 0;
  picGuidJai.Move(3840, 640, 4200, 780);

  // Fields 8 and 9 are hidden and get no handlers.
  for (int i = 0; i < 8; ++i) {
    txtDataEntryJai[i].onKeyPress = [this, i](int& k) { txtDataEntryJai_KeyPress(i, k); };
    // Any focus handler wired earlier is kept and run first; assigning the new one outright would
    // drop it.
    std::function<void()> before = txtDataEntryJai[i].onGotFocus;
    txtDataEntryJai[i].onGotFocus = [this, i, before] {
      if (before) before();
      txtDataEntryJai_GotFocus(i);
    };
  }
  // AmountPointTyped is shared with the receipt panel's amount field, which passes it to the same
  // formatter.
  txtDataEntryJai[4].onChange = [this] { FormatAmountWhileTyping(txtDataEntryJai[4], AmountPointTyped); };

  // Quick pick: two columns of groups, each text a click label over the picture.
  // A heading gets a line of its own above its texts, and the texts are tall
  // enough to be read; the own-text entry follows the first column.
  constexpr int kHeadingStep = 300, kTextStep = 290, kTextHeight = 270;
  // Tall enough for the second column's last text and the list's frame below it.
  picListRaiKanJai.Move(20, 4660, 8160, 6900);
  std::vector<forms::PictureCaption> headings;
  // Eight separate control arrays gathered by address, so that group g can reach its own labels by
  // index.
  forms::ControlArray<forms::Label>* arrays[8] = {&lblSelectItemGrp1, &lblSelectItemGrp2, &lblSelectItemGrp3,
                                                  &lblSelectItemGrp4, &lblSelectItemGrp5, &lblSelectItemGrp6,
                                                  &lblSelectItemGrp7, &lblSelectItemGrp8};
  // The next free line of each column. The right column holds 4 headings and 19 texts, so it ends
  // at 120 + 4*300 + 19*290 = 6830, just inside the list's height of 6900; one more text there
  // needs a taller list.
  int top[2] = {120, 120};
  for (int g = 0; g < 8; ++g) {
    const int col = g < 4 ? 0 : 1;
    const int left = col == 0 ? 120 : 4140;
    const PickGroup& group = PickGroups()[static_cast<size_t>(g)];
    // The heading is part of the background picture, at the column's current top, and the texts
    // follow below. Group 1 has its heading at 120 and texts at 420, 710 and 1000, so group 2
    // starts at 1290.
    headings.push_back({left, top[col], std::to_string(g + 1) + ". " + group.heading, 9});
    top[col] += kHeadingStep;
    for (size_t k = 0; k < group.texts.size(); ++k) {
      forms::Label& l = (*arrays[g])[static_cast<int>(k)];
      l.SetContainer(picListRaiKanJai);
      Face(l, left + 150, top[col], 3850, kTextHeight, group.texts[k]);
      // The handler holds its own copy of the text, so it does not depend on the loop's variables
      // once wiring is over.
      const std::string text = group.texts[k];
      l.onClick = [this, text] { PayItemGroupClick(text); };
      top[col] += kTextStep;
    }
  }
  picListRaiKanJai.Picture = PanelPic("frmMain_RubJai.paylist", "", headings);
  // The left column ends at 120 + 4*300 + 16*290 = 5960, so the own-text label lands at 6020 and
  // its entry box at 6420. Adding a text to groups 1 to 4 pushes both down by 290.
  const int foot = top[0] + 60;
  lblSelectOther.Top = foot;
  imgChkOther.Top = foot + 70;
  txtDataEntryJaiOther.Top = foot + 400;
  imgSelfEntry.Top = foot + 400;

  // Plan, project and activity.
  picPLAN.Move(0, 7000, 8200, 1560);
  picPlanProject.Move(0, 0, 8200, 1560);
  picPlanProject.Picture = PanelPic("frmMain_RubJai.planproject", "",
                                    {{150, 140, "แผนงาน", 10}, {150, 620, "โครงการ", 10}, {150, 1100, "กิจกรรม", 10}});
  // Pairs a combo box with the field that receives its code. It holds references, so copies of it
  // still reach the same two controls.
  struct Plan {
    forms::ComboBox& cbo;
    forms::TextBox& code;
  };
  int k = 0;
  for (Plan p : {Plan{cboPLAN, txtPlanCode}, Plan{cboPROJ, txtProjCode}, Plan{cboACT, txtActCode}}) {
    // Tops come out at 100, 580 and 1060, beside the captions drawn at 140, 620 and 1100.
    p.cbo.Move(2100, 100 + 480 * k++, 5900, 360);
    // Style 2 is the drop-down list: a choice can be picked but no text typed, which keeps the
    // code at the front of each entry intact for PlanComboClick.
    p.cbo.Style = 2;
    // p is captured by value because the loop variable ends with the loop; the controls it refers
    // to belong to the form and live on.
    p.cbo.onClick = [this, p] { PlanComboClick(p.cbo, p.code); };
  }

  // The fund list and the cash-row list of the cash panel.
  picCashDetail.Width = journal::kCashPanelWidth;
  mfgCashDetail.onClick = [this] { mfgCashDetail_Click(); };
  picSelectItem.SetContainer(picCashDetail);
  // Lies over the fund list at the cash panel's own corner, and is wider than the panel's normal
  // width when that is narrow; ShowFundCashRows therefore sets the panel to the matching width
  // when it opens this list.
  picSelectItem.Move(0, 0, journal::kCashRowsPanelWidth, 3315);
  picSelectItem.Picture = PanelPic("frmMain_RubJai.cashrows", "เลือกรายการรับเงินสดที่จะจ่าย",
                                   {{150, 700, "วันที่", 9}, {1200, 700, "รายการ", 9}, {6600, 700, "คงเหลือ", 9}});
  mfgShowRecordID.SetContainer(picSelectItem);
  mfgShowRecordID.Move(120, 960, 7470, 1815);
  mfgShowRecordID.Visible = true;
  mfgShowRecordID.onClick = [this] { mfgShowRecordID_Click(); };
  lblCloseCashDetail02.SetContainer(picSelectItem);
  Face(lblCloseCashDetail02, 7200, 0, 495, 495, "ปิด");
  lblCloseCashDetail02.onClick = [this] { CloseCashDetail(); };

  // The record button stands in the panel's title band, as the receipt's does.
  imgBtnRecdJai.SetContainer(picDataEntryJai);
  imgBtnRecdJai.Move(4920, 240, 1400, 380);
  imgBtnRecdJai.onClick = [this] { imgBtnRecdJai_Click(); };
}

// ---------------------------------------------------------------------------
// Fields

void frmMain_RubJai::tmrStartJai_Timer() {
  // A new payment pays from nothing until an item, a cash row or an account is chosen for it.
  PaySource.reset();
  mdMain::SelBB_Id.clear();
  mdMain::SelBB_Nm.clear();
  // The receipt panel writes its rows from these same shared codes, so one left over from a
  // receipt would otherwise be taken as this payment's item and satisfy PaymentKindChosen.
  for (std::string* code :
       {&mdMain::SelMainGrp, &mdMain::SelSubGrp, &mdMain::SelItemCode, &mdMain::SelFID, &mdMain::SelCATR})
    code->clear();
  txtDataEntryJai[3].Text = "";
  lblHukJaiJak.Caption = "";
  lblTransferFrom.Caption = "";
  // Nor is any way of paying chosen yet.
  if (JaiMoneyFlowOption.empty()) imgChkMarkOperationJai.Visible = false;
  // Nor a year that an entry given up chose in the calendar.
  calJai.SetUp(JournalMonth);
  // Giving the date field the focus runs its focus handler, which opens the calendar and the first
  // guide.
  txtDataEntryJai[0].SetFocus();
  // The timer works as a one-shot: left enabled, it would wipe the choices again while the payment
  // is being typed.
  tmrStartJai.Enabled = false;
}

// Each field on entry sets up its surroundings: helper panels, guide, keyboard layout and buttons.
// Moving the focus in code has the same effects as a click, so callers choose their target with
// that in mind.
void frmMain_RubJai::txtDataEntryJai_GotFocus(int index) {
  // The calendar belongs to the date and the reference chooser to the voucher number, so the
  // chooser is closed from field 2 onwards while field 1 may keep it open.
  if (index >= 1 && index <= 6) picMyCalendar[1].Visible = false;
  if (index >= 2 && index <= 6) picSelectRefJai.Visible = false;
  switch (index) {
    case 0:
      // Marks the calendar as serving the payment date; the receipt panel sets "R0" for its own
      // date field.
      CalendarMode = "J0";
      picMyCalendar[1].Visible = true;
      forms::LoadKeyboardLayout(kUS);
      picSelectRefJai.Visible = false;
      SetGuidJai(1);
      picGuidJai.Visible = true;
      break;
    case 1: {
      forms::LoadKeyboardLayout(kThai);
      bool allEmpty = true;
      // The reference chooser opens by itself only on a blank start. Once the voucher, text, fund
      // or amount holds something, coming back to this field leaves the chooser shut.
      for (int i = 1; i <= 4; ++i) allEmpty = allEmpty && Trim(txtDataEntryJai[i].Text).empty();
      if (allEmpty) {
        imgCheckBillType.Visible = false;
        picSelectRefJai.Visible = true;
      }
      break;
    }
    case 2:
      forms::LoadKeyboardLayout(kThai);
      SetGuidJai(2);
      picGuidJai.Visible = true;
      imgBtnCancelJai.Visible = false;
      // Without the own-text flag the field offers the quick pick list on every entry; with it the
      // user is writing a text and the list would be in the way.
      if (OwnTextFlag.empty()) {
        // Right under the text, so that the whole list fits in the panel.
        picListRaiKanJai.Move(20, 2300);
        picListRaiKanJai.ZOrder(0);
        picListRaiKanJai.Visible = true;
      } else {
        picListRaiKanJai.Visible = false;
        imgBtnCancelJai.Visible = true;
        SetGuidJai(14);
      }
      break;
    case 4:
      imgBtnCancelJai.Visible = true;
      forms::LoadKeyboardLayout(kUS);
      break;
    case 5:
      SetGuidJai(3);
      picGuidJai.Visible = true;
      forms::LoadKeyboardLayout(kThai);
      imgBtnRecdJai.Visible = true;
      break;
    case 6: imgBtnRecdJai.Visible = true; break;
    default: break;
  }
}

// Sees a key before it reaches the field's text, so lengths read here do not yet count the key
// being pressed. Setting KeyAscii to 0 swallows the key.
void frmMain_RubJai::txtDataEntryJai_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    KeyAscii = 0;
    FocusNext();
    return;
  }
  switch (index) {
    // The date comes from the calendar, so typed characters are dropped.
    case 0: KeyAscii = 0; break;
    case 1:
      SetGuidJai(3);
      picGuidJai.Visible = true;
      break;
    case 2:
      // The 1 stands for the key being pressed: with three characters in the field this is the
      // fourth, taken as a sign that the user is writing a text of their own, and the pick list
      // closes.
      if (Utf8Length(Trim(txtDataEntryJai[2].Text)) + 1 >= 4) {
        picListRaiKanJai.Visible = false;
        fraJaiJak.Width = 0;
        SetGuidJai(picCashDetail.Visible.get() ? 2 : 14);
      }
      break;
    case 4:
      // Codes up to 26 pass, so that editing keys such as Backspace (8) still work. The test
      // narrows the key to a char, so a code such as 3633 (0x0E31) would match as "1" (0x31); the
      // check for codes above 127 catches those.
      if (KeyAscii > 26 && std::string("1234567890.").find(static_cast<char>(KeyAscii)) == std::string::npos)
        KeyAscii = 0;
      else if (KeyAscii > 127) KeyAscii = 0;
      imgBtnRecdJai.Visible = true;
      SetGuidJai(8);
      break;
    case 5:
    case 6:
    case 7:
      // Two characters already there means that this key is at least the third; only then is the
      // record button offered.
      if (Utf8Length(Trim(txtDataEntryJai[index].Text)) >= 2) imgBtnRecdJai.Visible = true;
      break;
    default: break;
  }
}

// Takes the item from the shared selection, then decides where the focus goes next. It is also the
// second step of a bank payment that had no kind yet: the account picker opens from its end.
void frmMain_RubJai::PaymentItemChosen() {
  txtDataEntryJai[3].Text = mdMain::SelName;
  const std::string& fid = mdMain::SelFID;
  if (fid == "020801" || fid == "020901") {
    SetGuidJai(fid == "020801" ? 9 : 8);
    txtStandBy.SetFocus();
  } else if (fid == "030103" || fid == "030105" || fid == "030106") {
    // The item's short name is added to the payment text itself, so it is recorded with it: a text
    // "X" becomes "X (short name)". Each call adds it once more.
    txtDataEntryJai[2].Text = Trim(txtDataEntryJai[2].Text) + " (" + mdMain::SelShortName + ")";
    txtDataEntryJai[4].SetFocus();
  } else {
    SetGuidJai(5);
    txtDataEntryJai[4].SetFocus();
  }
  // A payment from the bank asked for its kind first: the account it leaves follows,
  // the hand-back done before its picker opens.
  if ((JaiMoneyForm == "BNKTF" || JaiMoneyForm == "CHQ") && Trim(mdMain::SelBB_Id).empty()) {
    // Stopped before the account picker opens, so the timer cannot fire again while that screen is
    // up.
    tmrSelectVornItemJai.Enabled = false;
    ChooseTransferAccount();
  }
}

// One non-blank code among the three is enough; CheckPayment has its own NoItem result for the
// record button.
bool frmMain_RubJai::PaymentKindChosen() const {
  return !Trim(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode).empty();
}

// Switches the payment to cheque or transfer and drops whatever the earlier way of paying left:
// the tax flags, the transfer text and the account. It opens no picker itself; the caller decides
// whether the kind or the account is asked for first.
void frmMain_RubJai::StartBankPayment(bool byCheque) {
  JaiMoneyFlowOption = byCheque ? "3" : "4";
  JaiMoneyForm = byCheque ? "CHQ" : "BNKTF";
  JaiMoneyFlowFlag.clear();
  txtSendTAXReady.Text = "";
  txtBerkFromBank.Text = "";
  CalendarMode.clear();
  MarkPaymentOperation(byCheque ? 2 : 3);
  // Hides tax, cheque number and transfer text together; the cheque number is shown again just
  // below when it is a cheque.
  for (int i = 5; i <= 7; ++i) txtDataEntryJai[i].Visible = false;
  txtDataEntryJai[7].Text = "";
  // The cheque's number is typed once its account is known.
  txtDataEntryJai[6].Visible = byCheque;
  // Only an account chosen now is the one paid from.
  mdMain::SelBB_Id.clear();
  mdMain::SelBB_Nm.clear();
  lblTransferFrom.Caption = "";
  txtStandBy.SetFocus();
}

void frmMain_RubJai::ChooseTransferAccount() {
  // Set before the screen opens, so that the tag is in place while the account list is up.
  mdMain::CallerTag = "RubJaiBankTranf";
  OpenScreen("frmBookBankList");
}

// The account is not asked for here. StartBankPayment has left SelBB_Id empty and the money form
// at a bank one, which is the condition on which PaymentItemChosen goes on to the account.
void frmMain_RubJai::ChooseBankPaymentKind() {
  mdMain::CallerTag = "RubJaiJai";
  OpenScreen("frmSearchVorn");
}

// ---------------------------------------------------------------------------
// Ways of paying

void frmMain_RubJai::MarkPaymentOperation(int index) {
  // The tick is 225 by 210 in a square of 270 by 255, so an offset of 20 leaves 25 on the far
  // sides and looks centred.
  imgChkMarkOperationJai.Move(lblCheckBoxOperationJai[index].Left + 20, lblCheckBoxOperationJai[index].Top + 20);
  imgChkMarkOperationJai.Visible = true;
}

// Sets the option and money form that will be recorded: 0 gives "1" and CSH, 1 gives "2" and CSH
// with tax, 2 gives "3" and CHQ, 3 gives "4" and BNKTF. Each case also hides the fields that the
// other ways use.
void frmMain_RubJai::lblMoneyFlowJai_Click(int index) {
  MarkPaymentOperation(index);
  // Cleared ahead of the switch, so that a change from cash with tax to another way does not carry
  // the tax flag along.
  JaiMoneyFlowFlag.clear();
  switch (index) {
    case 0:
      JaiMoneyFlowOption = "1";
      JaiMoneyForm = "CSH";
      // The tax field is hidden but keeps its text, which still travels in the entry; the cleared
      // flags make WithTax false.
      txtDataEntryJai[5].Visible = false;
      txtDataEntryJai[6].Visible = false;
      txtDataEntryJai[7].Text = "";
      txtDataEntryJai[7].Visible = false;
      lblTransferFrom.Caption = "";
      txtBerkFromBank.Text = "";
      txtSendTAXReady.Text = "";
      CalendarMode.clear();
      SetGuidJai(8);
      picGuidJai.Visible = true;
      imgBtnRecdJai.Visible = true;
      break;
    case 1: {
      JaiMoneyFlowOption = "2";
      JaiMoneyForm = "CSH";
      txtDataEntryJai[6].Visible = false;
      txtDataEntryJai[7].Visible = false;
      lblTransferFrom.Caption = "";
      JaiMoneyFlowFlag = "Y";
      // PaymentEntryOfPanel counts the tax only when this field and JaiMoneyFlowFlag both say "Y",
      // so the two are set and cleared as a pair.
      txtSendTAXReady.Text = "Y";
      txtBerkFromBank.Text = "";
      CalendarMode.clear();
      // The tax is worked out from the amount present at this click; with the amount still blank
      // the field simply opens as it is.
      if (!Trim(txtDataEntryJai[4].Text).empty()) {
        // An amount that is no number (two points) leaves the tax as it was.
        if (std::optional<Money> amount = journal::AmountOfText(txtDataEntryJai[4].Text))
          txtDataEntryJai[5].Text = FormatMoneyText(FormatNumberPattern(journal::WithheldTaxOf(*amount), "###,###.00"));
      }
      txtDataEntryJai[5].Visible = true;
      SetGuidJai(6);
      imgBtnRecdJai.Visible = true;
      break;
    }
    case 2:
    case 3:
      StartBankPayment(index == 2);
      // Paid from the bank, the payment still says which money it is: without a
      // kind chosen yet, the kind is asked for first and the account follows.
      if (PaymentKindChosen()) ChooseTransferAccount();
      else ChooseBankPaymentKind();
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Quick pick and plan, project, activity

void frmMain_RubJai::PayItemGroupClick(const std::string& text) {
  PickedPayText = text;
  // A quick pick starts out as a plain cash payment, whatever way was ticked before; the user may
  // tick another afterwards.
  JaiMoneyFlowOption = "1";
  JaiMoneyForm = "CSH";
  JaiMoneyFlowFlag.clear();
  txtSendTAXReady.Text = "";
  txtDataEntryJai[5].Visible = false;
  txtDataEntryJai[6].Visible = false;
  txtDataEntryJai[7].Visible = false;
  // The tick goes with the flow, so what is shown is what is recorded.
  MarkPaymentOperation(0);
  txtDataEntryJaiOther.Text = "";
  txtDataEntryJaiOther.Visible = false;
  imgSelfEntry.Visible = false;
  txtDataEntryJai[2].Text = text;
  picListRaiKanJai.Visible = false;
  // The caret goes behind the text, counted in characters: Thai letters take three bytes each in
  // UTF-8, so the byte length would be far too large.
  txtDataEntryJai[2].SelStart = static_cast<int>(Utf8Length(text));
  SetGuidJai(2);
  picCashDetail.Move(journal::kCashPanelLeft, journal::kCashPanelTop, journal::kCashPanelWidth);
  picCashDetail.ZOrder(0);
  picCashDetail.Visible = true;
  imgBtnCancelJai.Visible = false;
  // Fills the fund list just opened, with the cash in hand for the entry's date.
  LoadFundCashInHand();
  // The focus goes to the stand-by box, since giving it to the text field would open the pick list
  // again.
  txtStandBy.SetFocus();
}

// The code is the first two characters of the chosen entry, so an entry "01 ABC" gives "01". The
// list texts must therefore begin with a two-character code.
void frmMain_RubJai::PlanComboClick(forms::ComboBox& cbo, forms::TextBox& code) {
  code.Text = Utf8Left(cbo.List(cbo.ListIndex), 2);
  txtStandBy.SetFocus();
}

// ---------------------------------------------------------------------------
// Fund cash in hand and the cash-row list

void frmMain_RubJai::LoadFundCashInHand() {
  // Cash as of the entry's date, so the date has to be chosen before these figures mean anything
  // for the payment.
  const std::vector<journal::FundCashLine> funds = balances.FundCashInHand(EntryD8601);
  mfgCashOnHand.Clear();
  mfgCashDetail.Clear();
  mfgCashOnHand.Rows = static_cast<int>(funds.size());
  // A payment is never made out of money held for others: the list to pay from
  // leaves it out, the cash in hand shows it.
  const std::map<std::string, std::string> catr = FundColumnByCode("CATR");
  auto heldForOthers = [&](const std::string& fid) { return HeldForOthersCatr(FundColumnOf(catr, fid)); };
  int payable = 0;
  // Counted in a pass of its own, because the grid needs its number of rows before the cells are
  // filled.
  for (const journal::FundCashLine& l : funds) payable += !heldForOthers(l.FID);
  mfgCashDetail.Rows = payable;
  Money total;
  int k = 0;
  for (size_t i = 0; i < funds.size(); ++i) {
    const int r = static_cast<int>(i);
    const std::string cash = AmountText(funds[i].Cash);
    mfgCashOnHand.TextMatrix(r, 0) = funds[i].Name;
    mfgCashOnHand.TextMatrix(r, 1) = cash;
    // Added before the skip below, so the total covers money held for others too. This total
    // becomes CashOnHandTotal, the overall cash figure the record button passes to CheckPayment.
    total += funds[i].Cash;
    if (heldForOthers(funds[i].FID)) continue;
    mfgCashDetail.TextMatrix(k, 0) = funds[i].Name;
    mfgCashDetail.TextMatrix(k, 1) = cash;
    // The fund's id travels in the third column; mfgCashDetail_Click reads it back from there.
    mfgCashDetail.TextMatrix(k, 2) = funds[i].FID;
    // Moves on only for listed funds, so the pay list has no gaps: of funds A, B and C with B held
    // for others, C is row 2 in the cash in hand but row 1 here.
    ++k;
  }
  mfgCashOnHand.Width = funds.size() > 6 ? journal::kCashOnHandWidthMany : journal::kCashOnHandWidthFew;
  mdMain::CashOnHandTotal = total;
  lblCashBAL.Caption = total.IsZero() ? std::string("-") : AmountText(total);
}

// From a fund to the cash row that pays: with two or more rows the user picks one, a single row is
// taken at once. The rows are read one time and handed on, so the choice and the list work from
// the same reading.
void frmMain_RubJai::mfgCashDetail_Click() {
  txtStandBy.SetFocus();
  if (mfgCashDetail.Rows.get() == 0) return;
  imgBtnCancelJai.Visible = true;
  const int row = mfgCashDetail.Row;
  // The grid's current row may lie outside the list, so it is checked before any cell is read.
  if (row < 0 || row >= mfgCashDetail.Rows.get()) return;
  const std::string fid = Trim(mfgCashDetail.TextMatrix(row, 2));
  const std::vector<journal::CashRow> rows = journal::ReadFundCashRows(fid);
  if (rows.size() >= 2) ShowFundCashRows(rows);
  else TakeOnlyCashRow(rows);
}

namespace {

// Passes the row on in two ways: into the shared selection, and as the payment's source with the
// row's remaining cash, against which the amount is later checked. The source is filled by
// position, so its order must follow the fields of PaymentSource.
void HandOnSource(const journal::CashRow& r, std::optional<journal::PaymentSource>& source) {
  journal::HandOverCashRow(r);
  source = journal::PaymentSource{r.IdNo, r.LinkID, r.WG, r.IdNo, r.Left, r.FID};
}

}  // namespace

void frmMain_RubJai::TakeOnlyCashRow(const std::string& fid) { TakeOnlyCashRow(journal::ReadFundCashRows(fid)); }

void frmMain_RubJai::TakeOnlyCashRow(const std::vector<journal::CashRow>& rows) {
  // A row with nothing left cannot pay: the click is ignored as for a fund without rows.
  if (rows.empty() || rows.front().Left <= Money()) return;
  TakeCashRow(rows.front());
}

// The chosen cash row pays: the payment becomes cash, names the fund and asks for the amount.
void frmMain_RubJai::TakeCashRow(const journal::CashRow& r) {
  // Comes first, because the fund name shown further down is read from the shared selection after
  // the hand-over.
  HandOnSource(r, PaySource);
  JaiMoneyFlowOption = "1";
  JaiMoneyForm = "CSH";
  MarkPaymentOperation(0);
  picCashDetail.Visible = false;
  picSelectItem.Visible = false;
  // The panel may have been widened for the row list; narrowed here, it opens at its usual size
  // next time.
  picCashDetail.Width = journal::kCashPanelWidth;
  imgBtnCancelJai.Visible = true;
  txtDataEntryJai[3].Text = mdMain::SelName;
  lblHukJaiJak.Caption = mdMain::SelName;
  txtDataEntryJai[4].SetFocus();
  tmrShwBurronRecJai.Enabled = true;
}

void frmMain_RubJai::LoadFundCashRows(const std::string& fid) { ShowFundCashRows(journal::ReadFundCashRows(fid)); }

// Lists the rows that still have cash, closed up without gaps.
void frmMain_RubJai::ShowFundCashRows(const std::vector<journal::CashRow>& rows) {
  mfgShowRecordID.Clear();
  int open = 0;
  for (const journal::CashRow& r : rows) open += r.Left > Money();
  mfgShowRecordID.Rows = open;
  int k = 0;
  for (const journal::CashRow& r : rows) {
    if (r.Left <= Money()) continue;
    journal::PutListedCashRow(mfgShowRecordID, k, r);
    ++k;
  }
  // Decided by the rows read, not by those listed: with two rows of which one is spent, the list
  // opens showing a single row.
  if (rows.size() > 1) {
    picCashDetail.Width = journal::kCashRowsPanelWidth;
    picSelectItem.ZOrder(0);
    picSelectItem.Visible = true;
  }
}

void frmMain_RubJai::mfgShowRecordID_Click() {
  // A click that falls on no listed row gives nothing back and is ignored.
  std::optional<journal::CashRow> listed = journal::ListedCashRow(mfgShowRecordID, mfgShowRecordID.Row);
  if (!listed) return;
  // A reference into the optional, so the exact figure set below is the one TakeCashRow receives.
  journal::CashRow& r = *listed;
  // The list showed two decimals; the check uses the row's exact cash left.
  r.Left = journal::SumFundCashByWG(r.WG);
  TakeCashRow(r);
}

// Steps back from the row list to the fund list, which stays open at its normal width, so another
// fund can be picked.
void frmMain_RubJai::CloseCashDetail() {
  mfgShowRecordID.Clear();
  mfgShowRecordID.Rows = 0;
  picSelectItem.Visible = false;
  picCashDetail.Width = journal::kCashPanelWidth;
}

// ---------------------------------------------------------------------------
// Record

journal::PaymentEntry frmMain_RubJai::PaymentEntryOfPanel() const {
  journal::PaymentEntry e;
  e.D8601 = EntryD8601;
  e.Month = JournalMonth;
  e.DateText = txtDataEntryJai[0].Text;
  e.Voucher = txtDataEntryJai[1].Text;
  e.Text = txtDataEntryJai[2].Text;
  // Amount and tax go in as typed; turning them into money, and refusing what is no number, is
  // left to the check.
  e.AmountText = txtDataEntryJai[4].Text;
  e.TaxText = txtDataEntryJai[5].Text;
  e.ChequeNo = txtDataEntryJai[6].Text;
  e.TransferText = txtDataEntryJai[7].Text;
  e.TFNo = JaiMoneyFlowOption;
  e.PayBy = JaiMoneyForm;
  // Both marks are needed, so a tax text left in the hidden field does not make this a payment
  // with tax.
  e.WithTax = JaiMoneyFlowFlag == "Y" && Trim(txtSendTAXReady.Text) == "Y";
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  e.CATR = mdMain::SelCATR;
  // A cash row of another fund than the item paid (an item picked after the row) pays nothing.
  if (PaySource && PaySource->FID == e.ItemCode6()) e.Source = PaySource;
  e.PlanText = cboPLAN.Text;
  e.ProjText = cboPROJ.Text;
  e.ActText = cboACT.Text;
  e.PlanCode = txtPlanCode.Text;
  e.ProjCode = txtProjCode.Text;
  e.ActCode = txtActCode.Text;
  e.BB_Id = mdMain::SelBB_Id;
  e.BB_Nm = mdMain::SelBB_Nm;
  return e;
}

// Checks, then records, then refreshes, in that order. Every refusal returns before the panels are
// hidden or a field is cleared, so the user can correct the entry and press again.
void frmMain_RubJai::imgBtnRecdJai_Click() {
  // After the not-enough-cash alert the journal is idle again: nothing is recorded,
  // the left-over panel is closed as its cancel would.
  if (JournalMode != "AddNew") {
    imgBtnCancelJai_Click();
    return;
  }
  // One snapshot serves both the check and the save, so what was checked is what gets recorded.
  const journal::PaymentEntry e = PaymentEntryOfPanel();

  // The cash on hand of this entry's day, never a figure left from elsewhere; the
  // bank's money as it stands now.
  journal::MoneyAvailable available;
  if (e.PayBy == "CSH") {
    // Run for its side effect as well: it renews CashOnHandTotal, which is read a few lines below.
    LoadFundCashInHand();
    available.fundCash = journal::FundCashInHandOf(e.ItemCode6(), e.D8601);
  } else if (journal::PaidFromBank(e)) {
    // Replaces the whole struct, which is why cashOnHand is filled in after this branch and not
    // before it.
    available = journal::BankMoneyOf(e);
  }
  available.cashOnHand = mdMain::CashOnHandTotal;
  // A refusal with its cause and the figure that refused it; the entry stays as typed.
  auto refuse = [](const std::string& cause, const std::string& held, Money figure) {
    // No money at all is said as 0, never as a blank before "บาท".
    const std::string shown = figure.IsZero() ? std::string("0") : AmountText(figure);
    forms::MsgBox("เกิดความผิดพลาด... " + cause + std::string(forms::vbCrLf) + held + " " + shown +
                      " บาท โปรดตรวจสอบอีกครั้ง",
                  forms::vbOKOnly, "การแจ้งเตือน");
  };
  // Each result other than Ok shows its message and returns; Ok alone leads on to the voucher
  // check and the save.
  switch (journal::CheckPayment(e, available)) {
    case journal::PaymentCheck::Incomplete:
      forms::MsgBox("เกิดความผิดพลาด... ท่านไม่ได้ป้อนจำนวนเงิน" + std::string(forms::vbCrLf) + "หรือลักษณะที่จ่าย",
                    forms::vbOKOnly, "การแจ้งเตือน");
      return;
    case journal::PaymentCheck::BadAmount:
      forms::MsgBox("เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง" + std::string(forms::vbCrLf) + "โปรดตรวจสอบอีกครั้ง",
                    forms::vbOKOnly, "การแจ้งเตือน");
      return;
    case journal::PaymentCheck::NoItem:
      forms::MsgBox("เกิดความผิดพลาด... ท่านยังไม่ได้เลือกว่าจ่ายจากเงินประเภทใด", forms::vbOKOnly, "การแจ้งเตือน");
      return;
    case journal::PaymentCheck::NoDate:
      forms::MsgBox("เกิดความผิดพลาด... ท่านยังไม่ได้เลือกวันที่จ่ายเงินจากปฏิทิน", forms::vbOKOnly, "การแจ้งเตือน");
      return;
    case journal::PaymentCheck::DateOutsideYear:
      forms::MsgBox("เกิดความผิดพลาด... วันที่จ่ายเงินไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear + std::string(forms::vbCrLf) +
                        "โปรดเลือกวันที่อีกครั้ง",
                    forms::vbOKOnly, "การแจ้งเตือน");
      return;
    case journal::PaymentCheck::BadTax:
      forms::MsgBox("เกิดความผิดพลาด... ภาษีหัก ณ ที่จ่ายต้องมากกว่า 0" + std::string(forms::vbCrLf) + "และไม่เกินจำนวนเงินที่จ่าย",
                    forms::vbOKOnly, "การแจ้งเตือน");
      return;
    case journal::PaymentCheck::NotEnoughCash:
      // Two situations share this result. With nothing in hand the user is told that a withdrawal
      // must come first; with, say, 500.00 in hand and 800.00 to pay, the message names the
      // 500.00.
      if (available.cashOnHand <= Money()) {
        forms::MsgBox("เกิดความผิดพลาด... ไม่มียอดเงินสดในมือที่จะจ่าย" + std::string(forms::vbCrLf) +
                          "ต้องมีรายการถอนเงินสดมาก่อน",
                      forms::vbOKOnly, "การแจ้งเตือน");
        return;
      }
      refuse("จำนวนเงินที่จ่ายมากกว่าเงินสดในมือทั้งหมด", "เงินสดในมือทั้งหมด", available.cashOnHand);
      return;
    case journal::PaymentCheck::NotEnoughFundCash:
      refuse("จำนวนเงินที่จ่ายมากกว่าเงินสดในมือของเงินประเภทนี้", "เงินสดในมือของเงินประเภทนี้", available.fundCash);
      return;
    // The message reads e.Source directly, so this result may come only for an entry that carries
    // a cash row.
    case journal::PaymentCheck::NotEnoughLotCash:
      refuse("จำนวนเงินที่จ่ายมากกว่าเงินสดคงเหลือของรายการรับเงินสดที่เลือก", "เงินสดคงเหลือของรายการนี้",
             e.Source->CashLeft);
      return;
    case journal::PaymentCheck::NotEnoughInAccount:
      refuse("จำนวนเงินที่จ่ายมากกว่าเงินที่มีอยู่ในบัญชี", "เงินในบัญชี", available.account);
      return;
    case journal::PaymentCheck::NotEnoughFundBank:
      refuse("จำนวนเงินที่จ่ายมากกว่าเงินฝากธนาคารของเงินประเภทนี้", "เงินฝากธนาคารของเงินประเภทนี้", available.fundBank);
      return;
    case journal::PaymentCheck::NotEnoughFundBankInAccount:
      refuse("จำนวนเงินที่จ่ายมากกว่าเงินฝากของเงินประเภทนี้ในบัญชีนี้", "เงินประเภทนี้ในบัญชีนี้",
             available.fundBankInAccount);
      return;
    case journal::PaymentCheck::NoChequeAccount:
      forms::MsgBox("เกิดความผิดพลาด... ท่านยังไม่ได้เลือกบัญชีธนาคารที่สั่งจ่ายเช็ค", forms::vbOKOnly, "การแจ้งเตือน");
      // After the message the account list opens straight away, with the entry left as typed.
      ChooseTransferAccount();
      return;
    case journal::PaymentCheck::AmountOutOfLimits:
      forms::MsgBox(kAmountLimitMessage, forms::vbOKOnly, "การแจ้งเตือน");
      return;
    case journal::PaymentCheck::Ok: break;
  }
  // Holds the ready message when the voucher number is refused and nothing when it may be used.
  if (const auto used = journal::VoucherRefusal(e.Voucher)) {
    forms::MsgBox(*used, forms::vbOKOnly, "การแจ้งเตือน");
    return;
  }

  picCashDetail.Visible = false;
  picListRaiKanJai.Visible = false;
  picDataEntryJai.Visible = false;
  // Lets the hidden panels disappear from the screen before the save keeps the program busy.
  forms::DoEvents();
  try {
    // A RowChanged thrown by the recording leaves SavePayment before it clears the fields, so the
    // handler closes the entry through the cancel button's own routine and reloads the month to
    // show the rows as they now stand.
    SavePayment(e);
  } catch (const RowChanged&) {
    forms::MsgBox(kRowChangedMessage, forms::vbOKOnly + forms::vbExclamation, "การแจ้งเตือน");
    imgBtnCancelJai_Click();
    LoadJournalMonth(JournalMonth);
    RefreshBalancesPanel();
    return;
  }

  // The journal is read again after the save, so the new row and the balances shown come from what
  // was stored.
  LoadJournalMonth(JournalMonth);
  RefreshBalancesPanel();
  LoadSubsidySummary();
  LoadIncomeSummary();
  forms::LoadKeyboardLayout(kUS);
  txtBerkFromBank.Text = "";
  txtSendTAXReady.Text = "";
  txtSendZoneReady.Text = "";
  txtDataEntryJai[7].Visible = false;
  picGuidJai.Visible = false;
  picEditHiderRub.Visible = false;
  picEditHiderJai.Visible = false;
  JaiMoneyFlowFlag.clear();
  CalendarMode.clear();
  // Leaving "AddNew" matters for the record button: pressed outside that mode, it cancels the
  // panel and records nothing.
  JournalMode.clear();
  lblDate2Day.Caption = LastEntryDateText();
  ResetJournalIdle();
}

// Recording comes first, and the panel is cleared only once it has succeeded; an exception leaves
// the typed values and PaySource untouched.
void frmMain_RubJai::SavePayment(const journal::PaymentEntry& entry) {
  LastPaymentIdNo = journal::RecordPayment(entry);
  // The new payment becomes the journal's current row, as if it had been clicked.
  ClickedRow.Id_No = LastPaymentIdNo;
  // The cash row is used up as a choice: kept, it could be offered as the source of the next
  // payment from the same fund.
  PaySource.reset();
  for (int i = 0; i <= 6; ++i) txtDataEntryJai[i].Text = "";
  lblHukJaiJak.Caption = "";
  lblTransferFrom.Caption = "";
  for (forms::ComboBox* c : {&cboPLAN, &cboPROJ, &cboACT}) {
    c->ListIndex = -1;
    c->Text = "";
  }
  // The codes are set by a click in their combo box, so they are emptied here along with the
  // boxes; otherwise the next payment would carry the old codes beside blank names.
  txtPlanCode.Text = "";
  txtProjCode.Text = "";
  txtActCode.Text = "";
  imgChkMarkOperationJai.Visible = false;
  txtStandBy.SetFocus();
}
