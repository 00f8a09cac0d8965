// The journal screen's receipt panel: its fields, keys and money flows, and the
// record button that writes the receipt row and brings the journal back idle.
#include <string>

#include "core/hand_over.h"
#include "core/journal_rules.h"
#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "core/amount_typing.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "journal/receipt_save.h"
#include "journal/row_helpers.h"
#include "journal/voucher_use.h"
#include "platform/db/connection.h"
#include "platform/forms/runtime.h"

namespace {

constexpr const char* kLayoutUS = "00000409";
constexpr const char* kLayoutThai = "0000041e";
constexpr int kFieldTop = 1560;
constexpr int kFieldStep = 480;
constexpr const char* kAlertTitle = "การแจ้งเตือน";

// What each guidance picture tells the user, by its number in the list.
const char* const kGuidance[10] = {
    "เลือกวันที่รับเงินจากปฏิทิน",
    "เลือกบัญชีธนาคารที่รับเงินเข้า",
    "เลือกชนิดของเลขที่เอกสาร",
    "ตรวจสอบรายการที่จะแก้ไข แล้วกดบันทึก",
    "ป้อนจำนวนเงิน แล้วเลือกลักษณะการรับเงิน",
    "บันทึกรายการรับเงิน",
    "ป้อนเลขที่เช็ค แล้วกดบันทึก",
    "ตรวจสอบข้อมูลให้ถูกต้อง แล้วกดปุ่มบันทึก",
    "เลือกรายการรับเงิน",
    "ป้อนเลขที่เอกสารอ้างอิง แล้วกด Enter",
};
const char* const kFieldCaptions[6] = {
    "วันที่รับเงิน", "เลขที่เอกสาร", "รายการ", "ประเภทเงิน", "จำนวนเงิน (บาท)", "เลขที่เช็ค",
};
const char* const kFlowFaces[4] = {"เงินสด", "เงินฝากธนาคาร", "เช็ค", "ดอกเบี้ยเงินฝาก"};
// Money flows: label and square positions in the panel.
const int kFlowLabelLeft[4] = {2480, 2480, 2480, 4040};
const int kFlowTop[4] = {4680, 5025, 5400, 5760};
const int kSquareTop[4] = {4670, 5040, 5400, 5780};

// The panel's background names its fields; the cheque number's only while it shows.
forms::Picture ReceiptPanelPicture(bool cheque) {
  forms::Picture p;
  p.id = cheque ? "frmMain_RubJai.panel:rub:cheque" : "frmMain_RubJai.panel:rub:fields";
  p.style = "panel";
  p.title = "รับเงิน";
  p.foreColor = 0x603010;
  for (int i = 0; i < (cheque ? 6 : 5); ++i)
    p.captions.push_back({200, kFieldTop + i * kFieldStep + 40, kFieldCaptions[i], 9});
  p.captions.push_back({200, 4680, "ลักษณะการรับเงิน", 9});
  return p;
}

std::string Trimmed(const std::string& s) { return TrimStoredText(s); }

std::string MonthCodeOf(int64_t d8601) {
  const int64_t m = (d8601 / 100) % 100;
  if (m < 1 || m > 12) return "";
  return (m < 10 ? "0" : "") + std::to_string(m);
}

}  // namespace

void frmMain_RubJai::WireReceiptEntry() {
  // Guidance pictures, one instruction each.
  for (int i = 0; i < 10; ++i) {
    forms::Picture p;
    p.id = "frmMain_RubJai.guidrub:" + std::to_string(i + 1);
    p.style = "guide";
    p.title = "รับเงิน";
    p.lines = {kGuidance[i]};
    imgListGuidRub.Add(p);
  }
  picGuidRub.Width = 4200;
  picGuidRub.Height = 820;

  picDataEntryRub.Picture = ReceiptPanelPicture(false);

  const int tabs[10] = {0, 1, 2, 3, 4, 5, 6, 44, 45, 128};
  for (int i = 0; i < 10; ++i) {
    forms::TextBox& t = txtDataEntryRub[i];
    t.Move(2100, kFieldTop + (i < 6 ? i : 5) * kFieldStep, 5700, 380);
    t.TabIndex = tabs[i];
    t.Visible = i <= 5;
    t.onKeyPress = [this, i](int& KeyAscii) { txtDataEntryRub_KeyPress(i, KeyAscii); };
    // The calendar's own wiring of the date field runs first.
    auto before = std::move(t.onGotFocus);
    t.onGotFocus = [this, i, before] {
      if (before) before();
      txtDataEntryRub_GotFocus(i);
    };
  }
  txtDataEntryRub[4].Alignment = forms::vbRightJustify;
  txtDataEntryRub[4].onChange = [this] { FormatAmountWhileTyping(txtDataEntryRub[4], AmountPointTyped); };

  for (int k = 0; k < 4; ++k) {
    lblCheckBoxOperationRub[k].SetContainer(picDataEntryRub);
    lblCheckBoxOperationRub[k].Move(2120, kSquareTop[k], 270, 255);
    lblCheckBoxOperationRub[k].BorderStyle = 1;
    lblMoneyFlowRub[k].SetContainer(picDataEntryRub);
    // The bank's longer name reads whole beside its square, up to the bank name shown after it.
    lblMoneyFlowRub[k].Move(kFlowLabelLeft[k], kFlowTop[k], k == 3 ? 1900 : k == 1 ? 1520 : 1400, 300);
    lblMoneyFlowRub[k].BackStyle = 0;
    lblMoneyFlowRub[k].FontName = "Tahoma";
    lblMoneyFlowRub[k].FontSize = 9.75;
    lblMoneyFlowRub[k].ButtonFace = kFlowFaces[k];
    lblMoneyFlowRub[k].onClick = [this, k] { lblMoneyFlowRub_Click(k); };
    forms::AnswerAs(lblCheckBoxOperationRub[k], lblMoneyFlowRub[k]);
  }
  // Interest comes in through the bank screens, not this panel.
  lblMoneyFlowRub[3].Visible = false;
  lblCheckBoxOperationRub[3].Visible = false;
  imgChkMarkOperationRub.SetContainer(picDataEntryRub);
  forms::Picture mark;
  mark.id = "frmMain_RubJai.checkmark";
  mark.style = "icon";
  mark.title = "✓";
  imgChkMarkOperationRub.Picture = mark;
  imgChkMarkOperationRub.Move(0, 0, 225, 210);
  imgChkMarkOperationRub.Visible = false;
  lblBankName.Move(4000, 5030, 3940, 300);
  lblBankName.ForeColor = 0xC00000;
  lblBankName.BackStyle = 0;

  imgBtnRecdRub.SetContainer(picDataEntryRub);
  imgBtnRecdRub.Move(4920, 240, 1400, 380);
  imgBtnRecdRub.onClick = [this] { imgBtnRecdRub_Click(); };

  imgCalendar01.SetContainer(picDataEntryRub);
  imgCalendar01.Move(7850, kFieldTop, 300, 300);
  imgCalendar01.Visible = false;
  imgCalendar01.onClick = [this] { imgCalendar01_Click(); };
  imgCallVornTypeListRub.SetContainer(picDataEntryRub);
  imgCallVornTypeListRub.Move(7850, kFieldTop + 3 * kFieldStep, 300, 300);
  imgCallVornTypeListRub.Visible = false;
  imgCallVornTypeListRub.onClick = [this] { imgCallVornTypeListRub_Click(); };
}

// A new entry starts with no money flow, date, amount or account of its own, nor
// the way back to a reference chooser it has not opened yet.
void frmMain_RubJai::StartReceiptEntry() {
  RubMoneyFlowOption.clear();
  AmountPointTyped.clear();
  imgChkMarkOperationRub.Visible = false;
  imgDocRef.Visible = false;
  txtDataEntryRub[5].Visible = false;
  picDataEntryRub.Picture = ReceiptPanelPicture(false);
  for (int i : {0, 1, 4, 5, 6, 7, 8, 9}) txtDataEntryRub[i].Text = "";
  lblBankName.Caption = "";
  // Nor a year that an entry given up chose in the calendar.
  calRub.SetUp(JournalMonth);
  tmrStartRub.Enabled = false;
  txtDataEntryRub[0].SetFocus();
}

// A preset item comes without its codes: take them from the chart, so that the
// receipt is not written under the category of an item chosen before.
void frmMain_RubJai::TakeChartCodesOfItem() {
  const std::string code = mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode;
  mdMain::HandOver(
      mdMain::ChosenItem{.CATR = LookupFdbCatr(code), .SBCATR = LookupFdbSbcatr(code), .RKN = LookupFdbRkn(code)});
}

void frmMain_RubJai::ReceiptItemArrived() {
  SetGuidRub(5);
  txtDataEntryRub[4].SetFocus();
}

void frmMain_RubJai::txtDataEntryRub_GotFocus(int index) {
  const bool editing = JournalMode == "Edit";
  switch (index) {
    case 0:
      picMyCalendar[0].Visible = true;
      picSelectRefRub.Visible = false;
      forms::LoadKeyboardLayout(kLayoutUS);
      SetGuidRub(1);
      picGuidRub.Visible = true;
      CalendarMode = "R0";
      if (editing) imgBtnRecdRub.Visible = true;
      break;
    case 1:
      picMyCalendar[0].Visible = false;
      forms::LoadKeyboardLayout(kLayoutThai);
      picGuidRub.Visible = false;
      break;
    case 2:
      picMyCalendar[0].Visible = false;
      forms::LoadKeyboardLayout(kLayoutThai);
      if (editing) imgBtnRecdRub.Visible = true;
      break;
    case 3:
      picMyCalendar[0].Visible = false;
      picSelectRefRub.Visible = false;
      forms::LoadKeyboardLayout(kLayoutUS);
      if (editing) imgBtnRecdRub.Visible = true;
      // Filled by the item choice only: nothing to type here.
      if (JournalMode == "AddNew" || editing) txtStandBy.SetFocus();
      break;
    case 4:
      picMyCalendar[0].Visible = false;
      forms::LoadKeyboardLayout(kLayoutUS);
      SetGuidRub(5);
      picGuidRub.Visible = true;
      break;
    case 5:
      picMyCalendar[0].Visible = false;
      picSelectRefRub.Visible = false;
      forms::LoadKeyboardLayout(kLayoutThai);
      imgBtnRecdRub.Visible = true;
      break;
    default: break;
  }
}

void frmMain_RubJai::txtDataEntryRub_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == 13) {
    if ((index == 1 || index == 2 || index == 3) && JournalMode == "Edit") imgBtnRecdRub.Visible = true;
    KeyAscii = 0;
    if (index == 1) {
      txtDataEntryRub[4].SetFocus();
      return;
    }
    // On through the panel's own fields, whatever else on the screen shares
    // their tab positions; past the last one the focus rests.
    for (int next = index + 1; next <= 5; ++next) {
      if (txtDataEntryRub[next].Visible.get()) {
        txtDataEntryRub[next].SetFocus();
        return;
      }
    }
    txtStandBy.SetFocus();
    return;
  }
  switch (index) {
    case 3: KeyAscii = 0; break;
    case 4:
      if (KeyAscii > 26 && std::string("1234567890.").find(static_cast<char>(KeyAscii)) == std::string::npos)
        KeyAscii = 0;
      if (KeyAscii > 127) KeyAscii = 0;
      break;
    case 1: SetGuidRub(5); break;
    case 5:
      imgBtnRecdRub.Visible = true;
      SetGuidRub(8);
      break;
    default: break;
  }
}

void frmMain_RubJai::lblMoneyFlowRub_Click(int index) {
  imgChkMarkOperationRub.Move(lblCheckBoxOperationRub[index].Left + 20, lblCheckBoxOperationRub[index].Top + 20);
  imgChkMarkOperationRub.Visible = true;
  static const char* const kTfNo[4] = {"1", "2", "3", "4"};
  static const char* const kForm[4] = {"CSH", "BNK", "CHQ", "INT"};
  RubMoneyFlowOption = kTfNo[index];
  RubMoneyForm = kForm[index];
  txtDataEntryRub[5].Visible = index == 2;
  picDataEntryRub.Picture = ReceiptPanelPicture(index == 2);
  switch (index) {
    case 0:
      SetGuidRub(8);
      imgBtnRecdRub.Visible = true;
      break;
    case 1:
      mdMain::RubBankMode = "1";
      SetGuidRub(2);
      txtStandBy.SetFocus();
      mdMain::CallerTag = "RubJaiBNK";
      forms::FormByName("frmBnkAccIN").Show(forms::vbModal);
      break;
    case 2: {
      SetGuidRub(7);
      const std::string text = Trimmed(txtDataEntryRub[2].Text);
      if (Utf8Left(text, 3) == "รับ") txtDataEntryRub[2].Text = "รับเช็ค " + Utf8Mid(text, 4);
      tmrCHQNo.Enabled = true;
      break;
    }
    case 3:
      mdMain::RubBankMode = "IntRev";
      SetGuidRub(2);
      mdMain::CallerTag = "RubJaiINT";
      forms::FormByName("frmBnkAccIN").Show(forms::vbModal);
      break;
    default: break;
  }
}

void frmMain_RubJai::imgCallVornTypeListRub_Click() { txtStandBy.SetFocus(); }
void frmMain_RubJai::imgCalendar01_Click() { picMyCalendar[0].Visible = true; }

// Refuses, with a message, an entry that would write a wrong row: no date picked
// in this entry, a date outside the fiscal year, an amount that is no number, a
// bank receipt without its account, a cheque without its number.
bool frmMain_RubJai::ReceiptEntryAcceptable() {
  auto refuse = [](const std::string& text) {
    forms::MsgBox(text, forms::vbOKOnly, kAlertTitle);
    return false;
  };
  if (Trimmed(txtDataEntryRub[0].Text).empty() || EntryD8601 <= 0)
    return refuse("เกิดความผิดพลาด... ท่านยังไม่ได้เลือกวันที่รับเงินจากปฏิทิน");
  if (!journal::InFiscalYear(mdMain::CurVornYear, EntryD8601))
    return refuse("เกิดความผิดพลาด... วันที่รับเงินไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear + forms::vbCrLf +
                  "โปรดเลือกวันที่อีกครั้ง");
  if (AmountPastLimits(Trimmed(txtDataEntryRub[4].Text))) return refuse(kAmountLimitMessage);
  if (!Money::Parse(Trimmed(txtDataEntryRub[4].Text)))
    return refuse("เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง" + forms::vbCrLf + "โปรดตรวจสอบอีกครั้ง");
  if (!AmountWithinLimits(Trimmed(txtDataEntryRub[4].Text))) return refuse(kAmountLimitMessage);
  if (RubMoneyForm == "BNK" && Trimmed(txtDataEntryRub[8].Text).empty())
    return refuse("เกิดความผิดพลาด... ท่านยังไม่ได้เลือกบัญชีธนาคารที่รับเงินเข้า");
  // The cheque is deposited and told apart by its number later on.
  if (RubMoneyForm == "CHQ" && Trimmed(txtDataEntryRub[5].Text).empty()) {
    refuse(journal::kNoChequeNumberMessage);
    txtDataEntryRub[5].SetFocus();
    return false;
  }
  return true;
}

void frmMain_RubJai::imgBtnRecdRub_Click() {
  if (Trimmed(txtDataEntryRub[4].Text).empty() || RubMoneyFlowOption.empty()) {
    forms::MsgBox(std::string("เกิดความผิดพลาด... ท่านไม่ได้ป้อนจำนวนเงิน") + forms::vbCrLf + "หรือลักษระการรับ", forms::vbOKOnly,
                  kAlertTitle);
    return;
  }
  const bool saving = JournalMode == "AddNew" || JournalMode == "Edit";
  if (saving && !ReceiptEntryAcceptable()) return;
  if (saving) {
    const std::string ref = Trimmed(txtDataEntryRub[1].Text);
    if (const auto used =
            JournalMode == "Edit" ? journal::ChangedVoucherRefusal(EntryIdNo, ref) : journal::VoucherRefusal(ref)) {
      forms::MsgBox(*used, forms::vbOKOnly, kAlertTitle);
      return;
    }
  }
  const std::string entryMonth = MonthCodeOf(EntryD8601);
  if (saving) {
    // The number and the row land together.
    db::WriteScope scope;
    if (JournalMode == "AddNew") EntryIdNo = NextJournalId();
    SaveReceiptRow(mdMain::CurVornYear, EntryIdNo);
  }
  picEditHiderRub.Visible = false;
  picEditHiderJai.Visible = false;
  // The journal shows the month of the entry's date.
  if (saving && !entryMonth.empty()) {
    JournalMonth = entryMonth;
    JournalMonthAbbr = MonthAbbrOfCode(entryMonth);
    SetStripPicture(journal::FiscalPosition(entryMonth));
  }
  LoadJournalMonth(JournalMonth);
  RefreshBalancesPanel();
  LoadSubsidySummary();
  LoadIncomeSummary();
  imgChkRubRefType.Picture = imgListRubRefType.ListImages(1).Picture;
  SetGuidRub(2);
  lblDate2Day.Caption = LastEntryDateText();
  ResetJournalIdle();
  RubMoneyFlowOption.clear();
  forms::LoadKeyboardLayout(kLayoutUS);
}

void frmMain_RubJai::SaveReceiptRow(const std::string& fiscalYear, int64_t idNo) {
  journal::ReceiptEntry e;
  e.fiscalYear = fiscalYear;
  e.mode = JournalMode;
  e.idNo = idNo;
  e.linkId = EntryLinkID;
  e.d8601 = EntryD8601;
  e.month = MonthCodeOf(EntryD8601);
  e.tfNo = RubMoneyFlowOption;
  e.moneyForm = RubMoneyForm;
  e.dateText = Trimmed(txtDataEntryRub[0].Text);
  e.ref = Trimmed(txtDataEntryRub[1].Text);
  e.itemText = Trimmed(txtDataEntryRub[2].Text);
  e.amount = Money::Parse(Trimmed(txtDataEntryRub[4].Text)).value_or(Money());
  e.chequeNo = Trimmed(txtDataEntryRub[5].Text);
  e.catr = mdMain::SelCATR;
  e.sbcatr = mdMain::SelSBCATR;
  e.rkn = mdMain::SelRKN;
  e.mainGrp = mdMain::SelMainGrp;
  e.subGrp = mdMain::SelSubGrp;
  e.itemCode = mdMain::SelItemCode;
  // The account this entry chose, as the panel shows it.
  e.bank = Trimmed(txtDataEntryRub[7].Text);
  e.accountNo = Trimmed(txtDataEntryRub[8].Text);
  e.amountLocked = mdMain::AmtLockFlag == "Y";

  if (journal::WriteReceiptRow(e) == journal::ReceiptSaveResult::Refused)
    forms::MsgBox("รายการนี้ ไม่น่าจะผ่านส่วนนี้", forms::vbOKOnly, "ข้อความแจ้งเตือน");

  for (int i = 0; i < 10; ++i) txtDataEntryRub[i].Text = "";
  imgChkMarkOperationRub.Visible = false;
  picDataEntryRub.Visible = true;
  txtStandBy.SetFocus();
}
