/*
 * Shows the bank accounts in a grid and hands the chosen one back to the screen that opened the
 * picker. Form_Load places the form and sets up the grid, then starts tmrStart, whose single tick
 * fills it; a click passes the row to bank::TakeAccountRow, which must come before the opener's
 * timer is switched on. The opener is told apart only by mdMain::CallerTag, and two pure functions
 * turn that tag into a form and timer name. frmBookBankList finishes on the click, while
 * frmBnkAccIN waits for its confirm button.
 */
#include "bank/account_pickers.h"

#include <algorithm>
#include <map>

#include "bank/bank_shared.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"

MT_SCREEN_INSTANCE(frmBnkAccIN)
MT_SCREEN_INSTANCE(frmBookBankList)

namespace {

constexpr const char* kJournal = "frmMain_RubJai";

// The five widths must stay within the grid's 10340: with a numberWidth of 1680 they add up to
// 10295, with 1670 to 10285.
std::vector<forms::PictureCaption> Headings(int gridLeft, int top, int numberWidth) {
  return bank::GridHeadings(
      gridLeft, top,
      {{1440, "ธนาคาร"}, {4290, "ชื่อบัญชี"}, {1200, "ประเภท"}, {numberWidth, "เลขที่บัญชี"}, {1685, "ยอดคงเหลือ"}});
}

// An empty form name is the notice for no timer, so a tag without an entry passes through here
// with no effect.
void SwitchOn(const PickerNotice& n) {
  if (!n.form.empty()) forms::FormByName(n.form).TimerNamed(n.timer).Enabled = true;
}

// Looks only through the forms already loaded, so asking does not itself bring the journal up.
bool JournalLoaded() {
  const auto loaded = forms::LoadedForms();
  return std::any_of(loaded.begin(), loaded.end(), [](forms::Form* f) { return f->Name() == kJournal; });
}

}  // namespace

PickerNotice BnkAccInNoticeBefore(const std::string& callerTag) {
  if (callerTag == "RubJaiINT") return {kJournal, "tmrRef4Bank"};
  return {};
}

PickerNotice BookBankListNotice(const std::string& callerTag) {
  static const std::map<std::string, PickerNotice> table = {
      {"RubJaiBankTranf", {kJournal, "tmrBankTransf"}},
      {"YokMa", {"frmYokMa", "tmrBankName"}},
      {"EDIT_YokMa", {"frmEDIT_YokMa", "tmrBankName"}},
  };
  // The table is asked first and needs no further condition; only the tag "RubJai" depends on the
  // menu, the mode and a loaded journal.
  const auto it = table.find(callerTag);
  if (it != table.end()) return it->second;
  // The budget register uses this tag too: its choice must not load a hidden journal.
  if (callerTag == "RubJai" && mdMain::SubMenuCode == "Rub" && mdMain::RubBankMode == "1" && JournalLoaded())
    return {kJournal, "tmrTrans2BNK"};
  return {};
}

// ---------------------------------------------------------------------------

frmBnkAccIN::frmBnkAccIN() : forms::Form("frmBnkAccIN") {
  bank::DialogFrame(*this, forms::vbFixedSingle, "เลือกบัญชีเงินฝากธนาคาร", 10680, 4560);
  ControlBox = false;
  const auto heads = Headings(120, 960, 1680);
  Picture = bank::Pic("frmBnkAccIN.bg", "เลือกบัญชีเงินฝากธนาคาร", {"นำเงินฝากเข้าบัญชีเงินฝากใด คลิกเลือกบัญชี"}, heads);
  // ShowBackground picks these by position, counted from 1, so the order of the Add calls matters:
  // 2 is the interest prompt and 4 the prompt to press confirm.
  imgListBG.Add(bank::Pic("frmBnkAccIN.bg1", "เลือกบัญชีเงินฝากธนาคาร", {"คลิกเลือกบัญชี"}, heads));
  imgListBG.Add(bank::Pic("frmBnkAccIN.bg2", "เลือกบัญชีเงินฝากธนาคาร", {"ได้รับดอกเบี้ยจากบัญชีเงินฝากใด คลิกเลือกบัญชี"}, heads));
  imgListBG.Add(bank::Pic("frmBnkAccIN.bg3", "เลือกบัญชีเงินฝากธนาคาร", {"คลิกเลือกบัญชี"}, heads));
  imgListBG.Add(bank::Pic("frmBnkAccIN.bg4", "เลือกบัญชีเงินฝากธนาคาร", {"คลิกปุ่ม ยืนยัน"}, heads));
  mfgBankAndBookBank.Move(120, 1250, 10340, 2100);
  mfgBankAndBookBank.FontName = "Tahoma";
  mfgBankAndBookBank.FontSize = 9.75;
  bank::MakeButton(imgBtnConfirm, "frmBnkAccIN.confirm", "ยืนยัน", 6600, 3440, 1700, 420);
  bank::MakeButton(imgBtnCancel, "frmBnkAccIN.cancel", "ยกเลิก", 8500, 3440, 1700, 420);
  // Hidden until a row has been clicked, so that confirm cannot come before an account is taken.
  imgBtnConfirm.Visible = false;
  tmrStart.Interval = 500;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  mfgBankAndBookBank.onClick = [this] { mfgBankAndBookBank_Click(); };
  imgBtnConfirm.onClick = [this] { imgBtnConfirm_Click(); };
  // Cancel only unloads: no timer of the opener is switched on.
  imgBtnCancel.onClick = [this] { Unload(); };
}

void frmBnkAccIN::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

void frmBnkAccIN::Form_Load() {
  bg_ = 0;
  if (mdMain::CallerTag == "RubJaiINT") {
    ShowBackground(2);
    Top = 6920;
  } else {
    Top = 6210;
  }
  // Top was set just above by caller tag and is passed back in, so only the height on the screen
  // differs between openers.
  Move(9400, Top, 10680, 4560);
  DisableCloseBox(*this);
  bank::SetupAccountGrid(mfgBankAndBookBank);
  tmrStart.Enabled = true;
}

void frmBnkAccIN::tmrStart_Timer() {
  bank::FillBookBankGrid(mfgBankAndBookBank);
  tmrStart.Enabled = false;
}

// The account is taken on the click itself, not on confirm, so clicking a second row simply takes
// that one instead. A click outside the rows changes nothing and leaves the form open.
void frmBnkAccIN::mfgBankAndBookBank_Click() {
  const int row = mfgBankAndBookBank.Row;
  if (mfgBankAndBookBank.Rows.get() == 0 || row < 0 || row >= mfgBankAndBookBank.Rows.get()) return;
  bank::TakeAccountRow(mfgBankAndBookBank, row);
  bank::HighlightRow(mfgBankAndBookBank, row, 4);
  ShowBackground(4);
  imgBtnConfirm.Visible = true;
}

// With "RubJaiINT" the journal's tmrRef4Bank is switched on while this form is still loaded; other
// tags get an empty notice. The signal for tmrTrans2BNK follows the unload whatever the tag.
void frmBnkAccIN::imgBtnConfirm_Click() {
  SwitchOn(BnkAccInNoticeBefore(mdMain::CallerTag));
  Unload();
  bank::UnloadSignalsCaller(kJournal, "tmrTrans2BNK");
}

// ---------------------------------------------------------------------------

frmBookBankList::frmBookBankList() : forms::Form("frmBookBankList") {
  bank::DialogFrame(*this, forms::vbFixedToolWindow, "เลือกบัญชีเงินฝากธนาคาร", 10680, 3900);
  Picture =
      bank::Pic("frmBookBankList.bg", "เลือกบัญชีเงินฝากธนาคาร", {"เงินอยู่ในบัญชีใด คลิกเลือกบัญชี"}, Headings(120, 960, 1670));
  mfgBankAndBookBank.Move(120, 1250, 10340, 2100);
  mfgBankAndBookBank.FontName = "Tahoma";
  mfgBankAndBookBank.FontSize = 9.75;
  tmrStart.Interval = 800;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  mfgBankAndBookBank.onClick = [this] { mfgBankAndBookBank_Click(); };
}

void frmBookBankList::Form_Load() {
  const std::string& tag = mdMain::CallerTag;
  // Two arguments move the form and keep the size from the constructor. A tag not named here,
  // "EDIT_YokMa" among them, gets the last position.
  if (tag == "YokMa") Move(3600, 4900);
  else if (tag == "RubJai") Move(3030, 4140);
  else if (tag == "RubJaiBankTranf") Move(4900, 5590);
  else Move(120, 5730);
  bank::SetupAccountGrid(mfgBankAndBookBank, bank::kPickerColumns);
  tmrStart.Enabled = true;
}

void frmBookBankList::tmrStart_Timer() {
  // Must be given the same columns as SetupAccountGrid in Form_Load, or the cells would not fit
  // the grid's layout.
  bank::FillBookBankGrid(mfgBankAndBookBank, bank::kPickerColumns);
  tmrStart.Enabled = false;
}

void frmBookBankList::mfgBankAndBookBank_Click() {
  const int row = mfgBankAndBookBank.Row;
  // Unlike in frmBnkAccIN, a click without a valid row closes the picker, and no timer is switched
  // on.
  if (mfgBankAndBookBank.Rows.get() == 0 || row < 0 || row >= mfgBankAndBookBank.Rows.get()) {
    Unload();
    return;
  }
  bank::TakeAccountRow(mfgBankAndBookBank, row);
  // Built from SelBB_Id, so it has to follow TakeAccountRow; before it, the reference would carry
  // the previous choice.
  mdMain::SelRef = "บ/ช " + mdMain::SelBB_Id;
  SwitchOn(BookBankListNotice(mdMain::CallerTag));
  Unload();
}
