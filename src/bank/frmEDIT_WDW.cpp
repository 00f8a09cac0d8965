/*
 * Edits one withdrawal row: its day, its item text and, unless locked, its amount. tmrStart_Timer
 * copies the row from the shared mdMain fields into the form, and the calendar supplies a new day.
 * The save handler checks for blanks, the fiscal year and the amount, in that order, then passes
 * the whole row to RewriteWithdrawalRow, with the fields that cannot be edited here taken
 * unchanged from mdMain. Unloading names the refresh timer of frmMain_RubJai.
 */
#include "bank/frmEDIT_WDW.h"

#include "bank/account_register.h"
#include "bank/bank_frame.h"
#include "bank/bank_shared.h"
#include "bank/withdrawal.h"
#include "core/amount_typing.h"
#include "core/calendar_picker.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/balances.h"
#include "journal/row_editor_frame.h"
#include "journal/row_helpers.h"

MT_SCREEN_INSTANCE(frmEDIT_WDW)

namespace {

constexpr const char* kTitle = "การแก้ไขรายการ";
constexpr const char* kLockedNote1 = "ไม่สามารถแก้ไข ยอดเงิน ได้";
constexpr const char* kLockedNote2 = "เพราะมีการจ่ายไปแล้ว";
constexpr const char* kLockedNote3 = "ต้องใช้วิธี การลบรายการ แทน";

// The extra lines tell the user that the amount cannot be changed because it has been paid out,
// and that the row has to be deleted instead. They start at 3300, just right of the amount box,
// which ends at 3150.
std::vector<forms::PictureCaption> Labels(bool lockedNote) {
  std::vector<forms::PictureCaption> c = {
      {600, 2910, "ว.ด.ป.", 9}, {600, 3300, "รายการ", 9}, {600, 3690, "จากบัญชี", 9}, {600, 4110, "จำนวนเงิน", 9}};
  if (lockedNote) {
    c.push_back({3300, 4020, kLockedNote1, 9});
    c.push_back({3300, 4260, kLockedNote2, 9});
    c.push_back({3300, 4500, kLockedNote3, 9});
  }
  return c;
}

// Here n goes only into the picture's id. The number ShowBackground takes comes from the order of
// the Add calls, so the two have to agree.
forms::Picture Background(int n, std::vector<std::string> bubble, bool lockedNote) {
  return bank::Pic("frmEDIT_WDW.bg" + std::to_string(n), kTitle, std::move(bubble), Labels(lockedNote));
}

}  // namespace

frmEDIT_WDW::frmEDIT_WDW() : core::FollowUpForm("frmEDIT_WDW", 9240, 6200) {
  BorderStyle = forms::vbFixedDialog;
  Caption = "";
  const std::vector<std::string> edit = {"ทำการ แก้ไข", "ในช่อง สีเหลือง", "จากนั้น บันทึก ค่ะ"};
  const std::vector<std::string> record = {"คลิก", "ปุ่ม บันทึก ค่ะ"};
  // Pictures 1 and 2 ask for the edit, 3 and 4 for saving; the even ones carry the note about the
  // locked amount.
  imgListBG.Add(Background(1, edit, false));
  imgListBG.Add(Background(2, edit, true));
  imgListBG.Add(Background(3, record, false));
  imgListBG.Add(Background(4, record, true));
  Picture = imgListBG.ListImages(1).Picture;

  // The box index is not the order on screen: from the top come 0 day, 3 item, 1 account and 2
  // amount.
  txtDataEntry[0].Move(1875, 2880, 1275, 360);
  imgCalendar01.Picture = bank::Pic("frmEDIT_WDW.calendar", "ปฏิทิน", {}, {}, "button");
  imgCalendar01.ButtonFace = "▦";
  imgCalendar01.Move(3160, 2880, 420, 360);
  txtDataEntry[3].Move(1875, 3270, 5100, 360);
  Frame1.Move(1875, 3660, 5100, 375);
  Frame1.BorderStyle = 0;
  // Disabling the frame makes the account inside it read-only, so the row stays with its account.
  Frame1.Enabled = false;
  txtDataEntry[1].SetContainer(Frame1);
  txtDataEntry[1].Move(0, 0, 5100, 375);
  txtDataEntry[1].BackColor = 0xFFFAFA;
  fraAmt.Move(1875, 4080, 1275, 375);
  fraAmt.BorderStyle = 0;
  txtDataEntry[2].SetContainer(fraAmt);
  txtDataEntry[2].Move(0, 0, 1275, 375);
  txtDataEntry[2].Alignment = forms::vbRightJustify;
  txtDataEntry[0].TabIndex = 1;
  txtDataEntry[3].TabIndex = 2;
  txtDataEntry[2].TabIndex = 3;
  // The day comes from the calendar only.
  txtDataEntry[0].Locked = true;
  // At 9600 it lies beyond the form's width of 9240: a hidden place for the focus when no field
  // should have it.
  txtStandBy.Move(9600, 2280, 375, 375);
  cal.Box().Move(680, 720);
  bank::MakeButton(imgBtnCancel, "frmEDIT_WDW.cancel", "ยกเลิก", 3480, 4960, 1635, 345);
  bank::MakeButton(imgBtnRecd, "frmEDIT_WDW.record", "บันทึก", 5160, 4960, 1635, 345);
  imgBtnRecd.Visible = false;

  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  txtDataEntry.ForEach([this](forms::TextBox& t, int i) {
    t.onGotFocus = [this, i] { txtDataEntry_GotFocus(i); };
    t.onKeyPress = [this, i](int& k) { txtDataEntry_KeyPress(i, k); };
  });
  imgCalendar01.onClick = [this] { cal.Show(); };
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnCancel.onClick = [this] { Unload(); };
  cal.DateField = &txtDataEntry[0];
  cal.MarkClickedDay = [] { return true; };
  cal.Check = bank::DayInFiscalYear;
  cal.Taken = [this](const core::PickedDate& d) {
    FollowUpCalendarDayClick(d);
    bg_ = 1;
  };
}

void frmEDIT_WDW::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

// Loads the row once per start, as the timer is switched off at the end. Saving relies on the
// values set here: RowIdNo picks the row, and PickedD8601 and MonthCode are written back if no
// other day is chosen.
void frmEDIT_WDW::tmrStart_Timer() {
  RowIdNo = mdMain::SelectedIdNo;
  PickedD8601 = mdMain::SelectedD8601;
  // Without a day picked the row keeps its own month.
  const std::string month = journal::MonthOfD8601(PickedD8601);
  if (!month.empty()) MonthCode = month;
  const std::string amountText = mdMain::HandOverAmount.PlainText();
  // Length of the amount as loaded, which txtDataEntry_KeyPress compares with the text being
  // typed.
  AmountLength = static_cast<int>(amountText.size());
  txtDataEntry[0].Text = core::TrnDateText(PickedD8601);
  txtDataEntry[3].Text = mdMain::SelItemText;
  // An account no longer on the list still shows by its number.
  const std::string name = bank::LookupBookBankName(mdMain::SelBB_Id);
  txtDataEntry[1].Text = name.empty() ? mdMain::SelBB_Id : name;
  txtDataEntry[2].Text = amountText;
  AmountLocked = mdMain::WdwAmtLockFlag == "Y";
  if (AmountLocked) {
    txtDataEntry[2].BackColor = 0xFFFAFA;
    // The amount box sits in fraAmt, so disabling the frame keeps the user from typing in it.
    fraAmt.Enabled = false;
    ShowBackground(2);
  } else {
    ShowBackground(1);
  }
  cal.Hide();
  // Focus on the day box would open the calendar, so it goes to the stand-by box.
  txtStandBy.SetFocus();
  tmrStart.Enabled = false;
}

// Entering the day box opens the calendar and entering another box closes it. The item box also
// brings up the save button, before anything is typed.
void frmEDIT_WDW::txtDataEntry_GotFocus(int index) {
  if (index == 0) {
    cal.Show();
    return;
  }
  cal.Hide();
  if (index == 3) imgBtnRecd.Visible = true;
}

void frmEDIT_WDW::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  if (index != 2) return;
  if (!AmountKeyAllowed(KeyAscii)) {
    KeyAscii = 0;
    return;
  }
  cal.Hide();
  // Adding 1 gives the length once this key is in the text. With "1500" loaded, a fifth digit
  // gives 4 + 1 = 5, which differs from 4, so the save button appears.
  if (static_cast<int>(TrimStoredText(txtDataEntry[2].Text).size()) + 1 != AmountLength) {
    imgBtnRecd.Visible = true;
    imgBtnCancel.Visible = true;
    ShowBackground(3);
  }
}

void frmEDIT_WDW::imgBtnRecd_Click() {
  // Day, account and amount must be filled; the item text in box 3 may be blank.
  for (int i : {0, 1, 2})
    if (TrimStoredText(txtDataEntry[i].Text).empty()) {
      forms::MsgBox(bank::RecordCheckMessage(), forms::vbOKOnly, bank::kRecordCheckTitle);
      return;
    }
  // Checked here as well as in the calendar, because the day may be the one handed over and not
  // one picked there.
  if (!journal::InFiscalYear(mdMain::CurVornYear, PickedD8601)) {
    forms::MsgBox(journal::RefusalText(journal::EditRefusal::DateOutsideYear), forms::vbOKOnly + forms::vbExclamation,
                  bank::kRecordCheckTitle);
    return;
  }
  // A locked amount is written back as it was loaded, satang and all.
  Money amount = mdMain::HandOverAmount;
  if (!AmountLocked) {
    const std::string text = TrimStoredText(txtDataEntry[2].Text);
    const std::optional<Money> a = journal::PositiveAmount(text);
    if (!a || !AmountWithinLimits(text)) {
      // A positive amount that fails gets the limit message, as does text AmountPastLimits
      // recognises; the rest is reported as a bad amount.
      forms::MsgBox(a || AmountPastLimits(text) ? std::string(kAmountLimitMessage) : journal::RefusalText(journal::EditRefusal::BadAmount),
                    forms::vbOKOnly + forms::vbExclamation, bank::kRecordCheckTitle);
      return;
    }
    amount = *a;
    // The ceiling is worked out for this row, and the limit itself is allowed: with a ceiling of
    // 500.00, 500.00 passes and 500.01 is refused. A locked amount skips this check.
    const Money ceiling = bank::RewriteCeiling(RowIdNo);
    if (amount > ceiling) {
      forms::MsgBox("เกิดความผิดพลาดในการทำงาน..." + forms::vbCrLf + "ยอดเงินที่ถอน  มากกว่าเงินฝากที่มีอยู่ (ถอนได้ไม่เกิน " +
                        journal::MoneyText(ceiling, "##,###,###.00") + " บาท)...",
                    forms::vbOKOnly + forms::vbExclamation, bank::kRecordCheckTitle);
      return;
    }
  }
  // Both buttons go before the write, so a second click cannot start another one.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  bank::WithdrawalEdit e;
  e.D8601 = PickedD8601;
  e.Mnth = MonthCode;
  e.DateText = txtDataEntry[0].Text;
  e.Item = txtDataEntry[3].Text;
  // These are read from mdMain now, not when the form was loaded, so the shared selection must
  // still belong to this row at saving time.
  e.CATR = mdMain::SelCATR;
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  e.FID = mdMain::SelFID;
  e.BB_Id = mdMain::SelBB_Id;
  e.Bank = mdMain::SelBank;
  e.Amount = amount;
  // A false result means the row is no longer there. The user is told, and the form closes as it
  // does after a successful write.
  if (!bank::RewriteWithdrawalRow(RowIdNo, e))
    forms::MsgBox(journal::RefusalText(journal::EditRefusal::RowGone), forms::vbOKOnly + forms::vbExclamation,
                  bank::kRecordCheckTitle);
  Unload();
}

void frmEDIT_WDW::Form_Unload(int& /*Cancel*/) {
  mdMain::AmtLockFlag.clear();
  bank::UnloadSignalsCaller("frmMain_RubJai", "tmrRefreshRaiKan");
}
