/*
 * Leads the user through a new interest credit and writes it as one journal row. Form_Load empties
 * the fields and starts tmrStart, whose tick fills the account grid and, for the "SSDY_INT"
 * caller, sets the kind and the preset groups. Day, account and amount then follow in that order,
 * with the background prompt and the focus moving along. The entries lie partly in the form and
 * partly in mdMain, and SaveInterestRow gathers them. Both buttons that leave the screen switch on
 * tmrBankTrans of frmMain_RubJai. BankTransAmount also serves the edit screen.
 */
#include "bank/frmBankTrans.h"

#include "bank/bank_shared.h"
#include "bank/interest_row.h"
#include "core/amount_typing.h"
#include "core/hand_over.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/row_helpers.h"
#include "platform/db/connection.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmBankTrans)

namespace {

constexpr int kWidth = 20200, kHeight = 10500;
constexpr int kGridLeft = 360, kGridTop = 3360;
constexpr int kFieldLeft = 12900, kLabelLeft = 11400;
constexpr int kFieldTop[3] = {5700, 6240, 6780};
constexpr const char* kTitle = "รับดอกเบี้ยเงินฝากออมทรัพย์ เงินอุดหนุนทั่วไป";
constexpr const char* kAlertTitle = "การแจ้งเตือน";

// The layout every picture shares: the accounts' heading and grid headings, the
// three field labels, and a prompt for the next step.
forms::Picture Layout(int n, const std::string& prompt) {
  // The headings start at the grid's left edge, 330 above it, so they move with the grid
  // constants. Their widths add up to 10285, inside the grid's 10400.
  std::vector<forms::PictureCaption> caps =
      bank::GridHeadings(kGridLeft, kGridTop - 330,
                         {{1440, "ธนาคาร"}, {4290, "ชื่อบัญชี"}, {1200, "ประเภท"}, {1670, "เลขที่บัญชี"}, {1685, "ยอดคงเหลือ"}});
  caps.push_back({kGridLeft, 2760, "บัญชีเงินฝากธนาคาร", 11});
  caps.push_back({kLabelLeft, kFieldTop[0] + 60, "วันที่", 10});
  caps.push_back({kLabelLeft, kFieldTop[1] + 60, "ชื่อบัญชี", 10});
  caps.push_back({kLabelLeft, kFieldTop[2] + 60, "จำนวนเงิน", 10});
  std::vector<std::string> lines;
  if (!prompt.empty()) lines.push_back(prompt);
  return bank::Pic("frmBankTrans.bg" + std::to_string(n), kTitle, lines, caps);
}

bool Blank(const forms::TextBox& t) { return Trim(t.Text).empty(); }

}  // namespace

frmBankTrans::frmBankTrans() : forms::Form("frmBankTrans") {
  bank::DialogFrame(*this, forms::vbFixedToolWindow, "", kWidth, kHeight);
  ControlBox = false;
  // The pictures are fetched by number, so all sixteen are added in order although four of them
  // have a prompt. Leaving out an unused one would shift the numbers after it.
  for (int n = 1; n <= 16; ++n) {
    std::string prompt;
    switch (n) {
      case 3: prompt = "คลิกเลือกวันที่ที่ได้รับดอกเบี้ยจากปฏิทิน"; break;
      case 13: prompt = "ดอกเบี้ยเข้าบัญชีเงินฝากใด คลิกเลือกบัญชีในตาราง"; break;
      case 10: prompt = "ป้อนจำนวนเงินดอกเบี้ยที่ได้รับ"; break;
      case 11: prompt = "ตรวจสอบรายการและจำนวนเงินให้ถูกต้องครบถ้วน แล้วคลิกปุ่ม \"บันทึก\""; break;
      default: break;
    }
    imgListBG.Add(Layout(n, prompt));
  }
  for (int n = 1; n <= 5; ++n)
    imgListTopic.Add(bank::Pic("frmBankTrans.topic" + std::to_string(n),
                               n == 5 ? "รับดอกเบี้ยเงินฝากออมทรัพย์ของเงินอุดหนุนทั่วไป" : "รายการธนาคาร", {}, {}, "banner"));
  picTopic.Move(kGridLeft, 2200, 19400, 500);
  picTopic.BorderStyle = 0;
  lblSchoolName.Move(kGridLeft + 2600, 2760, 8000, 330);
  lblSchoolName.BackStyle = 0;
  lblSchoolName.FontSize = 11;

  mfgBankAndBookBank.Move(kGridLeft, kGridTop, 10400, 4200);
  mfgBankAndBookBank.FontName = "Tahoma";
  mfgBankAndBookBank.FontSize = 9.75;
  mfgBankAndBookBank.onClick = [this] { mfgBankAndBookBank_Click(); };

  for (int i = 0; i < 3; ++i) {
    forms::TextBox& t = txtDataEntry[i];
    t.Move(kFieldLeft, kFieldTop[i], i == 1 ? 6800 : 2400, 375);
    t.TabIndex = i;
    t.onGotFocus = [this, i] { BankTransGotFocus(i); };
    t.onKeyPress = [this, i](int& k) { txtDataEntry_KeyPress(i, k); };
  }
  txtDataEntry[2].Alignment = forms::vbRightJustify;
  // Shows the record button as soon as the amount holds text, whether it was typed or set by code.
  // AmountPointTyped carries the typing state from one change to the next, and Form_Load clears
  // it.
  txtDataEntry[2].onChange = [this] {
    FormatAmountWhileTyping(txtDataEntry[2], AmountPointTyped);
    if (!Blank(txtDataEntry[2])) imgBtnRecd.Visible = true;
  };
  // The transfer panel of the screen's other modes stays shut.
  picTransferTo.Move(kLabelLeft, 9000, 6000, 400);
  picTransferTo.Visible = false;
  picTransferTo.Enabled = false;
  txtDataEntry[3].SetContainer(picTransferTo);
  txtDataEntry[3].Move(0, 0, 2400, 375);
  txtDataEntry[3].onGotFocus = [this] { BankTransGotFocus(3); };

  // This cover keeps the entry fields out of reach until mfgBankAndBookBank_Click has both a day
  // and an account.
  picHideDataEntry.Move(11280, 5600, 8400, 1700);
  picHideDataEntry.BorderStyle = 0;
  picHideDataEntry.Picture = bank::Pic("frmBankTrans.hide", "", {}, {}, "fields");
  // Lies left of the form's visible area and takes the focus when no entry field should have it.
  txtStandBy.Move(-3000, 0, 200, 200);
  txtStandBy.TabIndex = 3;

  bank::MakeButton(imgBtnRecd, "frmBankTrans.recd", "บันทึก", kFieldLeft, 7800, 1800, 495);
  bank::MakeButton(imgBackFirstStep[0], "frmBankTrans.back", "ย้อนกลับ", kFieldLeft + 2100, 7800, 1800, 495);
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBackFirstStep[0].onClick = [this] { imgBackFirstStep_Click(); };

  cal.Box().Move(12420, 3360);
  // The picker writes the date text and the day number through these two pointers, which leaves
  // DayTaken just the month to store.
  cal.DateField = &txtDataEntry[0];
  cal.ScreenDate = &TransDate8601;
  cal.Taken = [this](const core::PickedDate& d) { DayTaken(d); };

  tmrStart.Interval = 300;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  tmrBNKTransferTo.Interval = 100;
  tmrBNKTransferTo.onTimer = [this] { tmrBNKTransferTo.Enabled = false; };
}

void frmBankTrans::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

void frmBankTrans::Form_Load() {
  Move((forms::Screen().Width - kWidth) / 2, 800, kWidth, kHeight);
  DisableCloseBox(*this);
  const std::string& school = mdMain::CurSchoolName;
  // The word for school is eight characters long and is put in front only if the name does not
  // begin with it: "วัด" becomes "โรงเรียนวัด", and "โรงเรียนวัด" stays as it is.
  lblSchoolName.Caption = Utf8Left(school, 8) == "โรงเรียน" ? school : "โรงเรียน" + school;
  bank::SetupAccountGrid(mfgBankAndBookBank, bank::kPickerColumns);
  imgBtnRecd.Visible = false;
  picHideDataEntry.Visible = true;
  cal.Hide();
  cal.SetUp(mdMain::WorkingMonth);
  TransMonth = mdMain::WorkingMonth;
  TransDate8601 = 0;
  TransKind.clear();
  AmountPointTyped.clear();
  for (int i = 0; i < 3; ++i) txtDataEntry[i].Text = "";
  ShowBackground(1);
  tmrStart.Enabled = true;
}

// The presets set here are the groups that SaveInterestRow later reads back. Another caller tag
// leaves TransKind empty, and clicks on the accounts then do nothing.
void frmBankTrans::tmrStart_Timer() {
  bank::FillBookBankGrid(mfgBankAndBookBank, bank::kPickerColumns);
  if (mdMain::CallerTag == "SSDY_INT") {
    TransKind = "interest";
    mdMain::PresetMainGrp = "03";
    mdMain::PresetSubGrp = "01";
    mdMain::HandOver(
        mdMain::ChosenItem{.CATR = "PUB", .SBCATR = "", .WRKCode = "PUBR", .RKN = "SSDYX", .ItemCode = "01"});
    // Has to come before the focus moves: focus on field 0 opens the calendar and shows prompt 3
    // through BankTransGotFocus, which this background would otherwise cover.
    ShowBackground(1);
    picTopic.Picture = imgListTopic.ListImages(5).Picture;
    txtDataEntry[0].SetFocus();
  }
  tmrStart.Enabled = false;
}

void frmBankTrans::BankTransGotFocus(int index) {
  if (index == 0) {
    cal.Show();
    ShowBackground(3);
  } else if (index == 1 || index == 2) {
    cal.Hide();
  }
}

void frmBankTrans::DayTaken(const core::PickedDate& d) {
  TransMonth = d.MonthCode;
  // The picker wrote the date text and TransDate8601; the account comes next.
  ShowBackground(13);
  txtStandBy.SetFocus();
}

void frmBankTrans::mfgBankAndBookBank_Click() {
  // No kind is set before the start timer has run, and by then the grid has been filled.
  if (TransKind.empty()) return;
  const int row = mfgBankAndBookBank.Row;
  // No account, no choice: an earlier screen's account must not reach the row.
  if (mfgBankAndBookBank.Rows.get() == 0 || row < 0 || row >= mfgBankAndBookBank.Rows.get()) return;
  bank::TakeAccountRow(mfgBankAndBookBank, row);
  bank::HighlightRow(mfgBankAndBookBank, row, 4);
  // The account is taken and highlighted even without a day, but the amount step opens only when
  // the date field is filled. A click made too early has to be repeated after the day is picked.
  if (Blank(txtDataEntry[0])) return;
  txtDataEntry[1].Text = kBankTransItemText;
  picHideDataEntry.Visible = false;
  ShowBackground(10);
  txtDataEntry[2].SetFocus();
}

// Setting KeyAscii to 0 drops the key. Return is dropped too and serves to move on to the next
// field.
void frmBankTrans::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    KeyAscii = 0;
    // The button may show while a field is still empty or wrong; imgBtnRecd_Click does the real
    // checking.
    if (index == 1 || index == 2) imgBtnRecd.Visible = true;
    FocusNext();
    return;
  }
  if (index == 0 || index == 1) {
    KeyAscii = 0;  // their texts come from the day and the account clicks only
    return;
  }
  if (index != 2) return;
  if (!AmountKeyAllowed(KeyAscii)) KeyAscii = 0;
  ShowBackground(11);
  imgBtnRecd.Visible = true;
}

// Gathers the row from the form's fields and from mdMain. An amount that does not parse would be
// stored as zero here, so the text must have passed BankTransAmount first, as it has in
// imgBtnRecd_Click.
void frmBankTrans::SaveInterestRow(int64_t newJournalId) {
  bank::InterestEntry e;
  e.D8601 = TransDate8601;
  e.Month = TransMonth;
  e.DateText = txtDataEntry[0].Text;
  e.ItemText = txtDataEntry[1].Text;
  e.Amount = Money::Parse(Trim(txtDataEntry[2].Text)).value_or(Money());
  e.Bank = mdMain::SelBank;
  e.BB_Id = mdMain::SelBB_Id;
  e.MainGrp = mdMain::PresetMainGrp;
  e.SubGrp = mdMain::PresetSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  bank::SaveInterestRow(newJournalId, e);
}

// The checks go from missing fields to the fiscal year to the amount, and the first failure ends
// the click with one message, leaving the form open with its entries.
void frmBankTrans::imgBtnRecd_Click() {
  auto refuse = [](const std::string& text) { forms::MsgBox(text, forms::vbOKOnly, kAlertTitle); };
  if (Blank(txtDataEntry[0]) || Blank(txtDataEntry[1]) || Blank(txtDataEntry[2])) {
    refuse(kBankTransMissingMessage);
    return;
  }
  if (!journal::InFiscalYear(mdMain::CurVornYear, TransDate8601)) {
    refuse("เกิดความผิดพลาด... วันที่รับเงินไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear + forms::vbCrLf + "โปรดเลือกวันที่อีกครั้ง");
    return;
  }
  if (!BankTransAmount(Trim(txtDataEntry[2].Text))) return;
  {
    db::WriteScope scope;  // the number and the row land together
    NewJournalId = NextJournalId();
    SaveInterestRow(NewJournalId);
  }
  // Placed after the inner block so that the write scope has closed before the main screen's timer
  // is switched on.
  forms::FormByName("frmMain_RubJai").TimerNamed("tmrBankTrans").Enabled = true;
  Unload();
}

// Picks between two messages. Zero, a negative amount or a text that is no number gets the first.
// A number too large may fail to parse as well, so AmountPastLimits is asked before the text is
// called bad, and such an amount goes on to the limit message. This relies on AmountWithinLimits
// refusing whatever AmountPastLimits reports; otherwise an empty result would return without a
// message.
std::optional<Money> BankTransAmount(const std::string& amount) {
  auto refuse = [](const std::string& text) { forms::MsgBox(text, forms::vbOKOnly, kAlertTitle); };
  const std::optional<Money> m = Money::Parse(amount);
  if ((!m || *m <= Money()) && !AmountPastLimits(amount)) {
    refuse(kBankTransBadAmountMessage);
    return std::nullopt;
  }
  if (!AmountWithinLimits(amount)) {
    refuse(kAmountLimitMessage);
    return std::nullopt;
  }
  return m;
}

// Leaves without writing a row and without asking. The presets and the account put in mdMain stay
// as they are.
void frmBankTrans::imgBackFirstStep_Click() {
  Unload();
  forms::FormByName("frmMain_RubJai").TimerNamed("tmrBankTrans").Enabled = true;
}
