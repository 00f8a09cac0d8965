/*
 * Takes the details of one bank account and saves them to the register. Form_Load copies
 * mdMain::BookBankEditMode into Mode, and the handlers branch on that copy: "AddNew" leads from
 * bank to type to number, "CloseAcc" enters the account that takes over, and "Edit" starts from
 * the mdMain Sel fields. The focus and key handlers decide which list, prompt, keyboard layout and
 * save button are showing. The save handler makes its checks in order and calls SaveBookBank after
 * the last one. Form_Unload then names the timer of frmBookBank that carries on there.
 */
#include "bank/frmBookBankDataEntry.h"

#include "bank/account_register.h"
#include "bank/bank_shared.h"
#include "core/amount_typing.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"

MT_SCREEN_INSTANCE(frmBookBankDataEntry)

namespace {

// Windows keyboard layout identifiers. Bank and account names are typed in the Thai layout, the
// account number and balance in the US one.
constexpr const char* kThai = "0000041e";
constexpr const char* kUS = "00000409";
constexpr const char* kBoxTitle = "ข้อมูลบัญชีเงินฝากธนาคาร";

// The position is the index of the label in lblBankList, and the text itself is what gets stored
// as the account's bank.
const char* const kBanks[14] = {
    "ธนาคารกรุงไทย",        "ธนาคารกรุงศรี",    "ธนาคารกรุงเทพ",      "ธนาคารกสิกรไทย",
    "ธนาคารทหารไทย",       "ธนาคารไทยพาณิชย์", "ธนาคารออมสิน",       "ธนาคารเพื่อการเกษตรและสหกรณ์การเกษตร",
    "ธนาคารยู โอ บี",        "ธนาคารไอซีบีซี",    "ธนาคาร ซี ไอ เอ็ม บี", "ธนาคารธนชาต",
    "ธนาคารอาคารสงเคราะห์", "ธนาคารอิสลาม"};

// Indexed by background number minus one: ShowBackground(4) shows kPrompts[3].
const char* const kPrompts[7] = {
    "ป้อนข้อมูลบัญชีเงินฝากธนาคาร",
    "คลิกชื่อธนาคารของบัญชีที่จะเพิ่ม",
    "คลิกเลือกประเภทบัญชี",
    "ป้อนชื่อบัญชี แล้วคลิกปุ่ม บันทึก",
    "ป้อนข้อมูลบัญชีเงินฝากธนาคาร",
    "แก้ไขข้อมูลในช่องที่ต้องการ แล้วคลิกปุ่ม บันทึก",
    "ป้อนเลขที่บัญชี",
};

std::string Trim(const std::string& s) { return TrimStoredText(s); }

}  // namespace

// Outside 0 to 13 the result is an empty string, not a null pointer, so it can go straight into a
// std::string.
const char* BankListName(int index) { return index >= 0 && index < 14 ? kBanks[index] : ""; }

frmBookBankDataEntry::frmBookBankDataEntry() : forms::Form("frmBookBankDataEntry") {
  bank::DialogFrame(*this, forms::vbFixedToolWindow, "ข้อมูลบัญชีเงินฝากธนาคาร", 15330, 5760);
  const std::vector<forms::PictureCaption> headings = {
      {360, 3100, "ชื่อธนาคาร", 0}, {5670, 3100, "ประเภทบัญชี", 0}, {8240, 3100, "เลขที่บัญชี", 0}, {10740, 3100, "ชื่อบัญชี", 0}};
  // These are parts of picture ids, not text for the user. An empty key falls back to the number:
  // i = 4 gives "frmBookBankDataEntry.5".
  const char* const keys[7] = {"", "Click Bank Name", "Selet Acc Type", "input Acc Name and Record",
                               "", "Edit 02",         "ป้อนเลขที่บัญชี"};
  for (int i = 0; i < 7; ++i)
    imgListBG.Add(bank::Pic(std::string("frmBookBankDataEntry.") + (*keys[i] ? keys[i] : std::to_string(i + 1)),
                            "ข้อมูลบัญชีเงินฝากธนาคาร", {kPrompts[i]}, headings));
  Picture = imgListBG.ListImages(1).Picture;

  // A tiny box that holds the focus while no data field should have it, because focusing a data
  // field opens or closes lists and can change the prompt.
  txtStandBy.Move(15000, 5250, 30, 30);
  txtStandBy.BorderStyle = 0;
  txtStandBy.TabIndex = 0;
  fraDataEntfy.Move(240, 3420, 14850, 520);
  fraDataEntfy.BorderStyle = 0;
  fraDataEntfy.Enabled = false;
  struct Box {
    int index, left, width, tab;
  };
  // The index is the field's meaning, not its place: 0 bank, 4 type, 1 number, 2 name, 3 balance.
  // Box 3 starts at 15000, past the frame's width of 14850, so it is out of view, yet its text is
  // still read when saving.
  const Box boxes[5] = {
      {0, 120, 5250, 1}, {4, 5430, 2200, 7}, {1, 8000, 2400, 2}, {2, 10500, 4200, 3}, {3, 15000, 1800, 4}};
  for (const Box& b : boxes) {
    forms::TextBox& t = txtData[b.index];
    t.SetContainer(fraDataEntfy);
    t.Move(b.left, 40, b.width, 420);
    t.FontName = "Tahoma";
    t.FontSize = 11.25;
    t.TabIndex = b.tab;
  }
  imgDrop.SetContainer(fraDataEntfy);
  imgDrop.Move(7640, 40, 330, 420);
  imgDrop.ButtonFace = "▼";

  picListBank.Move(0, 0, 7800, 3020);
  picListBank.Picture = bank::Pic("frmBookBankDataEntry.banks", "คลิกชื่อธนาคาร", {}, {}, "panel");
  picListBank.Visible = false;
  picListBank.TabIndex = 5;
  for (int i = 0; i < 14; ++i) {
    forms::Label& l = lblBankList[i];
    l.SetContainer(picListBank);
    // Two columns of seven: index 0 lands at 200, 400 and index 13 at 3950, 400 + 6 * 370 = 2620,
    // ending at 2960 inside the panel's 3020.
    bank::MakeButton(l, kBanks[i], i % 2 == 0 ? 200 : 3950, 400 + (i / 2) * 370, 3650, 340);
    // lblBankList_Click takes the bank's name from the Tag.
    l.Tag = kBanks[i];
  }
  lblCloseListBank.SetContainer(picListBank);
  bank::MakeButton(lblCloseListBank, "ปิด", 7200, 20, 560, 360);

  // The left edge is the frame's 240 plus box 4's 5430, so the type list opens just under its box.
  picAccType.Move(5670, 3920, 2200, 1440);
  picAccType.Picture = bank::Pic("frmBookBankDataEntry.types", "", {}, {}, "panel");
  picAccType.Visible = false;
  picAccType.TabIndex = 8;
  for (int i = 0; i < 4; ++i) {
    lblAccType[i].SetContainer(picAccType);
    bank::MakeButton(lblAccType[i], bank::AccountTypeName(i), 60, 30 + i * 350, 2080, 330);
  }

  bank::MakeButton(imgBtnRecdBookBank, "frmBookBankDataEntry.record", "บันทึก", 10500, 4500, 1900, 450);
  bank::MakeButton(imgCancelEditBookBank, "frmBookBankDataEntry.cancel", "ยกเลิก", 12700, 4500, 1900, 450);
  imgBtnRecdBookBank.Visible = false;

  txtData.ForEach([this](forms::TextBox& t, int i) {
    t.onGotFocus = [this, i] { txtData_GotFocus(i); };
    // The key goes by reference so that the handler can drop it by setting it to 0.
    t.onKeyPress = [this, i](int& k) { txtData_KeyPress(i, k); };
  });
  imgDrop.onClick = [this] { imgDrop_Click(); };
  lblBankList.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblBankList_Click(i); }; });
  lblCloseListBank.onClick = [this] { lblCloseListBank_Click(); };
  lblAccType.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblAccType_Click(i); }; });
  imgBtnRecdBookBank.onClick = [this] { imgBtnRecdBookBank_Click(); };
  imgCancelEditBookBank.onClick = [this] { imgCancelEditBookBank_Click(); };
}

void frmBookBankDataEntry::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

// Starts the screen for the mode it was opened in. For a new account the bank list is open at
// once; for an edit the boxes show the chosen account and AccountNo keeps its record number for
// saving. The save button begins hidden in both cases.
void frmBookBankDataEntry::Form_Load() {
  bg_ = 1;
  Mode = mdMain::BookBankEditMode;
  AccountNo = 0;
  Move((forms::Screen().Width - 15330) / 2, (forms::Screen().Height - 5760) / 2, 15330, 5760);
  for (int i = 0; i < 4; ++i) txtData[i].Text = "";
  picListBank.Move(0, 0);
  picAccType.Move(5670, 3920);
  if (Mode == "AddNew" || Mode == "CloseAcc") {
    imgBtnRecdBookBank.Visible = false;
    imgCancelEditBookBank.Visible = true;
    fraDataEntfy.Enabled = true;
    picListBank.Visible = true;
    ShowBackground(2);
  } else if (Mode == "Edit") {
    txtData[0].Text = mdMain::SelBank;
    txtData[1].Text = mdMain::SelBB_Id;
    txtData[2].Text = mdMain::SelBB_Nm;
    txtData[4].Text = mdMain::SelAcc;
    AccountNo = mdMain::SelBB_No;
    imgBtnRecdBookBank.Visible = false;
    imgCancelEditBookBank.Visible = true;
    fraDataEntfy.Enabled = true;
    ShowBackground(6);
  }
  // Comes last and goes to the stand-by box: focus on a data field would run txtData_GotFocus,
  // which starts by closing the bank list opened above.
  txtStandBy.SetFocus();
}

// Runs after a save as well as a cancel, so the US layout is put back either way. After "CloseAcc"
// the caller resumes its closing; other modes name tmrBack.
void frmBookBankDataEntry::Form_Unload(int& /*Cancel*/) {
  forms::LoadKeyboardLayout(kUS);
  bank::UnloadSignalsCaller("frmBookBank", Mode == "CloseAcc" ? "tmrAfterCloseAcc" : "tmrBack");
}

// Requires a type and at least two characters each in bank, number and name; a number of "7" is
// not enough. The balance is optional and not looked at. This decides whether the button appears,
// while the save handler makes its own checks.
bool frmBookBankDataEntry::EntryComplete() const {
  auto atLeast2 = [&](int i) { return forms::CharCount(Trim(txtData[i].Text)) >= 2; };
  return !Trim(txtData[4].Text).empty() && atLeast2(0) && atLeast2(1) && atLeast2(2);
}

// Shows the button but does not hide it again if text is deleted later.
void frmBookBankDataEntry::ShowRecordIfComplete() {
  if (EntryComplete()) imgBtnRecdBookBank.Visible = true;
}

// Used by both the arrow and the focus on box 4, so a second use closes the list. ZOrder(0) brings
// it in front of the controls it overlaps.
void frmBookBankDataEntry::ToggleTypeList() {
  picAccType.Visible = !picAccType.Visible.get();
  if (picAccType.Visible) picAccType.ZOrder(0);
}

// Closes the bank list first, then sets up for the field entered. In "AddNew" the save button
// appears as soon as a field other than the type is entered; in "Edit" the number and balance
// fields show it if the entry is complete. "CloseAcc" gets it from a bank click or from typing the
// number.
void frmBookBankDataEntry::txtData_GotFocus(int index) {
  picListBank.Visible = false;
  switch (index) {
    case 0:
      picAccType.Visible = false;
      forms::LoadKeyboardLayout(kThai);
      if (Mode == "AddNew") {
        picListBank.Visible = true;
        ShowBackground(2);
        imgBtnRecdBookBank.Visible = true;
      }
      break;
    case 1:
      picAccType.Visible = false;
      if (Mode == "AddNew") imgBtnRecdBookBank.Visible = true;
      else if (Mode == "Edit") ShowRecordIfComplete();
      ShowBackground(7);
      forms::LoadKeyboardLayout(kUS);
      break;
    case 2:
      picAccType.Visible = false;
      if (Mode == "AddNew") imgBtnRecdBookBank.Visible = true;
      else if (Mode == "Edit") ShowBackground(6);
      forms::LoadKeyboardLayout(kThai);
      break;
    case 3:
      picAccType.Visible = false;
      if (Mode == "AddNew") imgBtnRecdBookBank.Visible = true;
      else if (Mode == "Edit") ShowRecordIfComplete();
      forms::LoadKeyboardLayout(kUS);
      break;
    // Does not close the type list first like the other fields, since the toggle needs its present
    // state.
    case 4: ToggleTypeList(); break;
    default: break;
  }
}

// Enter is dropped and moves to the next field. In the balance box, keys that AmountKeyAllowed
// refuses are dropped too.
void frmBookBankDataEntry::txtData_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    KeyAscii = 0;
    FocusNext();
    return;
  }
  if (index == 3 && !AmountKeyAllowed(KeyAscii)) {
    KeyAscii = 0;
    return;
  }
  if (index == 0 && Mode == "Edit") imgBtnRecdBookBank.Visible = true;
  // Typing a number offers the save button in whatever mode, and moves the prompt on to the
  // account name.
  if (index == 1) {
    imgBtnRecdBookBank.Visible = true;
    ShowBackground(4);
  }
}

void frmBookBankDataEntry::imgDrop_Click() { ToggleTypeList(); }

void frmBookBankDataEntry::lblBankList_Click(int index) {
  txtData[0].Text = lblBankList[index].Tag.get();
  if (Mode == "AddNew") {
    ShowBackground(3);
    // Focusing box 4 runs txtData_GotFocus, which closes the bank list and toggles the type list,
    // leading straight to the next step.
    txtData[4].SetFocus();
  } else {
    ShowBackground(4);
    imgBtnRecdBookBank.Visible = true;
  }
}

void frmBookBankDataEntry::lblCloseListBank_Click() {
  picListBank.Visible = false;
  if (Mode == "Edit") ShowBackground(6);
  // Back to the stand-by box, because focus on box 0 in "AddNew" would open the list again.
  txtStandBy.SetFocus();
}

void frmBookBankDataEntry::lblAccType_Click(int index) {
  txtData[4].Text = bank::AccountTypeName(index);
  picAccType.Visible = false;
  txtData[1].SetFocus();
  if (Mode == "Edit") ShowRecordIfComplete();
}

// A failed check shows its message and returns with the form still open and the typed text kept.
// Nothing is written before SaveBookBank near the end.
void frmBookBankDataEntry::imgBtnRecdBookBank_Click() {
  const std::string bankName = Trim(txtData[0].Text), number = Trim(txtData[1].Text), name = Trim(txtData[2].Text),
                    balanceText = Trim(txtData[3].Text);
  if (name.empty() || number.empty() || bankName.empty()) {
    forms::MsgBox("ป้อนข้อมูลไม่ครบถ้วนสมบูรณ์" + forms::vbCrLf + "โปรดตรวจสอบใหม่ อีกครั้ง !!", forms::vbOKOnly, kBoxTitle);
    return;
  }
  // An edit keeps its record number and a new account takes the next one. It is settled here
  // because the duplicate check needs it as well as the save.
  const int64_t no = Mode == "Edit" ? AccountNo : bank::NextBookBankNo();
  // One number, one account: a journal row would count in the balance of both.
  if (bank::NumberTakenByAnother(number, no)) {
    forms::MsgBox("เลขที่บัญชี " + number + " มีอยู่ในทะเบียนแล้ว" + forms::vbCrLf + "โปรดตรวจสอบเลขที่บัญชีใหม่ อีกครั้ง !!",
                  forms::vbOKOnly + forms::vbExclamation, kBoxTitle);
    return;
  }
  // Rows keep the number they were written with; a new number would drop them
  // out of the account's balance.
  if (Mode == "Edit" && number != Trim(mdMain::SelBB_Id) && !Trim(mdMain::SelBB_Id).empty() &&
      bank::AccountHasJournalRows(Trim(mdMain::SelBB_Id))) {
    forms::MsgBox("บัญชีนี้มีรายการรับจ่ายเงินบันทึกไว้แล้ว จึงเปลี่ยนเลขที่บัญชีไม่ได้ค่ะ" + forms::vbCrLf +
                      "หากเปลี่ยนบัญชีใหม่ โปรดเพิ่มบัญชีใหม่ แล้วใช้ปุ่ม ปิดบัญชีเงินฝาก ย้ายรายการไป",
                  forms::vbOKOnly + forms::vbExclamation, kBoxTitle);
    return;
  }
  // The balance starts as nullopt, so a blank box reaches SaveBookBank as "not given" rather than
  // as zero.
  bank::BookBankEntry e{bankName, txtData[4].Text.get(), number, name, std::nullopt};
  if (!balanceText.empty()) {
    e.BAL = Money::Parse(balanceText);
    if (!e.BAL || *e.BAL < Money() || !AmountWithinLimits(balanceText)) {
      // An amount that parsed and is not negative can get here only by failing AmountWithinLimits,
      // so it gets the limit message. Other text gets it if AmountPastLimits says so, else the
      // message about a valid, non-negative amount.
      forms::MsgBox((e.BAL && *e.BAL >= Money()) || AmountPastLimits(balanceText)
                        ? std::string(kAmountLimitMessage)
                        : "ยอดเงินในบัญชีต้องเป็นตัวเลขจำนวนเงินที่ไม่ติดลบ" + forms::vbCrLf + "โปรดตรวจสอบใหม่ อีกครั้ง !!",
                    forms::vbOKOnly + forms::vbExclamation, kBoxTitle);
      txtData[3].SetFocus();
      return;
    }
  }
  bank::SaveBookBank(no, e);
  forms::LoadKeyboardLayout(kUS);
  Unload();
}

// Leaves without saving, since SaveBookBank is called from the save button's handler alone.
void frmBookBankDataEntry::imgCancelEditBookBank_Click() {
  Unload();
  bank::UnloadSignalsCaller("frmBookBank", "tmrBack");
}
