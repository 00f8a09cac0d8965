/*
 * Shows one row's bank money for withdrawal in cash and records it once a day is picked. The timer
 * fills the boxes from mdMain's shared state and opens the calendar. The record button then checks
 * the boxes, the amount and what the source row still holds, in that order, before it builds the
 * entry, writes it and closes the form. The account, item codes and source numbers are read from
 * mdMain again at that point, so the shared state must not change while the form is open.
 */
#include "bank/frmUG_WDW.h"

#include "bank/account_register.h"
#include "bank/bank_frame.h"
#include "bank/bank_shared.h"
#include "bank/withdrawal.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/balances.h"

MT_SCREEN_INSTANCE(frmUG_WDW)

namespace {

constexpr const char* kError = "เกิดความผิดพลาดในการทำงาน...";

// The guide stands right of the calendar, which opens over the top left.
std::vector<forms::PictureCaption> Labels(const char* guide) {
  // The four field captions are the same in both pictures, so changing the background alters only
  // the guide text.
  return {{700, 2430, "ว.ด.ป.", 9},
          {700, 2820, "รายการ", 9},
          {700, 3210, "จากบัญชี", 9},
          {700, 3600, "จำนวนเงิน", 9},
          {3700, 900, guide, 11}};
}

}  // namespace

frmUG_WDW::frmUG_WDW() : core::FollowUpForm("frmUG_WDW", 8800, 5360) {
  Caption = "การถอนเงินสดจากบัญชีเงินฝาก";
  Picture = bank::Pic("frmUG_WDW.bg", "การถอนเงินสดจากบัญชีเงินฝาก", {}, Labels("คลิกเลือกวันที่ถอนเงินจากปฏิทิน"));
  imgListBG.Add(bank::Pic("frmUG_WDW.bg1", "การถอนเงินสดจากบัญชีเงินฝาก", {}, Labels("ตรวจสอบข้อมูล แล้วคลิกปุ่ม บันทึก")));
  txtDataEntry[0].Move(2120, 2400, 1275, 360);
  txtDataEntry[3].Move(2120, 2790, 5100, 360);
  txtDataEntry[1].Move(2120, 3180, 5100, 360);
  Frame1.Move(2120, 3570, 1635, 375);
  txtDataEntry[2].Move(0, 0, 1275, 360);
  txtStandBy.Move(9600, 120, 300);
  txtDataEntry[0].TabIndex = 1;
  txtDataEntry[3].TabIndex = 2;
  txtDataEntry[1].TabIndex = 3;
  // The day comes from the calendar only; the box brings it back.
  txtDataEntry[0].Locked = true;
  txtDataEntry[0].onGotFocus = [this] { cal.Show(); };
  bank::MakeButton(imgBtnRecd, "frmUG_WDW.record", "บันทึก", 5520, 4140, 1635, 345);
  bank::MakeButton(imgBtnCancel, "frmUG_WDW.cancel", "ยกเลิก", 3840, 4140, 1635, 345);
  imgBtnRecd.Visible = false;
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnCancel.onClick = [this] { Unload(); };
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  cal.DateField = &txtDataEntry[0];
  cal.Check = bank::DayInFiscalYear;
}

void frmUG_WDW::tmrStart_Timer() {
  Amount = mdMain::HandOverAmount;
  txtDataEntry[3].Text = mdMain::SelItemText;
  // An account no longer on the list still shows by its number.
  const std::string name = bank::LookupBookBankName(mdMain::SelBB_Id);
  txtDataEntry[1].Text = name.empty() ? mdMain::SelBB_Id : name;
  // Zero is written as a plain "0" without the number mask.
  txtDataEntry[2].Text = Amount == Money() ? "0" : journal::MoneyText(Amount, "##,###,###.00");
  cal.Show();
  tmrStart.Enabled = false;
}

void frmUG_WDW::imgBtnRecd_Click() {
  // Text in the day box is not enough by itself; DayTaken must also confirm the day. A failed
  // check leaves the form open with its entries kept.
  if (TrimStoredText(txtDataEntry[0].Text).empty() || TrimStoredText(txtDataEntry[1].Text).empty() ||
      TrimStoredText(txtDataEntry[2].Text).empty() || !DayTaken()) {
    forms::MsgBox(bank::RecordCheckMessage(), forms::vbOKOnly, bank::kRecordCheckTitle);
    return;
  }
  // A zero amount shows as "0" and so passes the empty-box test above; it is stopped here, as is a
  // negative one.
  if (Amount <= Money()) {
    forms::MsgBox(std::string(kError) + forms::vbCrLf + "จำนวนเงินที่ถอนต้องมากกว่า 0...", forms::vbOKOnly,
                  bank::kRecordCheckTitle);
    return;
  }
  // Part of the row's money may have left by the bank screen already.
  const Money left = bank::SourceBankMoney(mdMain::SelectedIdNo);
  // Taking out exactly what is left is allowed: with 5,000.00 left, 5,000.00 passes and 5,000.01
  // is refused, with the remaining sum in the message.
  if (Amount > left) {
    forms::MsgBox(std::string(kError) + forms::vbCrLf + "ยอดเงินที่ถอน  มากกว่าเงินฝากที่เหลือของรายการนี้ (" +
                      journal::MoneyText(left, "##,###,###.00") + " บาท)...",
                  forms::vbOKOnly, bank::kRecordCheckTitle);
    return;
  }
  // With the buttons hidden before the write, a second click cannot record the same withdrawal
  // twice.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  bank::WithdrawalEntry e;
  e.Origin = bank::WithdrawalOrigin::FollowUp;
  e.D8601 = PickedD8601;
  e.Mnth = MonthCode;
  e.DateText = TrimStoredText(txtDataEntry[0].Text);
  e.Item = TrimStoredText(txtDataEntry[3].Text);
  e.Amount = Amount;
  // The account number comes from the shared state, because the box may show the account's name
  // instead.
  e.BB_Id = mdMain::SelBB_Id;
  e.Bank = mdMain::SelBank;
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  e.FID = mdMain::SelFID;
  e.CATR = mdMain::SelCATR;
  e.SourceIdNo = mdMain::SelectedIdNo;
  e.SourceLinkID = mdMain::SelectedLinkID;
  bank::RecordWithdrawal(e);
  Unload();
}

void frmUG_WDW::Form_Unload(int& /*Cancel*/) { WdwUnload(); }
