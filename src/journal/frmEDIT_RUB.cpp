/*
 * Loads one receipt row for correction, decides what may still be changed, and saves it through
 * journal::SaveReceiptEdit. The timer handler fills the boxes from mdMain::EditRowData, ticks the
 * option found in kLoadedForms and locks the amount once the money has been carried on to other
 * rows. lblKuunBy_Click may then switch the money form, and the record button sends the loaded and
 * the current form together with the flags set on loading. Cancelling and finishing a record both
 * reset mdMain::SelectedIdNo to zero, so the row number has to be read before that.
 */
#include "journal/frmEDIT_RUB.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "journal/receipt_edit.h"
#include "journal/row_helpers.h"
#include "journal/rowactions_queries.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmEDIT_RUB)

namespace {

constexpr forms::Color kLockedBack = 0xFFFAFA;
const char* const kOptionFaces[3] = {"เงินสด", "โอนเข้าบัญชีธนาคาร", "เช็ค"};
const char* const kLockNotices[3] = {
    "แก้ไขจำนวนเงินไม่ได้ เพราะได้จ่ายเงินจากรายการรับนี้ไปแล้ว หากต้องการแก้ไขให้ลบรายการแทน",
    "แก้ไขจำนวนเงินไม่ได้ เพราะได้นำเงินของรายการรับนี้ฝากเข้าบัญชีไปแล้ว หากต้องการแก้ไขให้ลบรายการแทน",
    "แก้ไขจำนวนเงินไม่ได้ เพราะเป็นรายการโอนเงินผ่านบัญชี หรือได้โอนเงินของรายการนี้ไปแล้ว หากต้องการแก้ไขให้ลบรายการโอนแทน",
};

// Gives "" past the end of the row data. Elements 2 to 6 fill the main boxes, 7 is the money form,
// 9 the cheque number, and 10 and 11 are joined into the account text.
std::string Element(int i) {
  if (i < 0 || static_cast<size_t>(i) >= mdMain::EditRowData.size()) return "";
  return mdMain::EditRowData[static_cast<size_t>(i)].Text();
}

// How each loaded form of receipt opens: its option, its number, the boxes shown,
// the count of the rows that carried its money on, and the lock notice.
struct LoadedFormRule {
  const char* form;
  int option;
  const char* optionNo;
  bool chequeBox, accountBox;
  int64_t (*count)(int64_t);
  int notice;
};
// Each form has its own test for money carried on, held as a function pointer. The last value is a
// position in imgListEnable counted from 1; notice 3 is absent because only the transfer check in
// the timer handler uses it.
const LoadedFormRule kLoadedForms[] = {
    {"CSH", 0, "1", false, false, journal::CountSettlingRows, 1},
    {"BNK", 1, "2", false, true, journal::CountCashWithdrawals, 2},
    {"CHQ", 2, "3", true, false, journal::CountChequeRows, 2},
};

}  // namespace

frmEDIT_RUB::frmEDIT_RUB() : journal::RowEditorFrame("frmEDIT_RUB", 180) {
  const char* const captions[5] = {"วันที่", "เลขที่เอกสาร", "รายการรับ", "ประเภทเงินที่รับ", "จำนวนเงิน"};
  Picture = journal::EditorBackground("frmEDIT_RUB", "แก้ไขรายการรับเงิน", captions, "ลักษณะการรับเงิน");

  fraLockMoneyAmt.Move(2115, 4200, 1275, 380);
  fraLockMoneyAmt.BorderStyle = 0;
  // The amount box sits inside the frame so that disabling the frame locks it. Its position is
  // then relative to the frame: 0, 0 puts it at 2115, 4200 on the form.
  txtDataEntry[4].SetContainer(fraLockMoneyAmt);
  txtDataEntry[4].Move(0, 0, 1275, 360);
  txtDataEntry[5].Move(3840, 5500, 1260, 360);
  txtDataEntry[6].Move(2115, 5920, 5460, 360);

  journal::LayMoneyFormOptions(lblKunnBy, lblKuunBy, imgChk, kOptionFaces, [this](int i) { lblKuunBy_Click(i); });

  // Added in the order of kLockNotices, since the pictures are later fetched by position.
  for (int i = 0; i < 3; ++i)
    imgListEnable.Add(
        ScreenPicture("frmEDIT_RUB.locked:" + std::to_string(i + 1), "alert", "แก้ไขไม่ได้", {kLockNotices[i]}));
  picDisable.Move(5500, 4150, 2850, 1650);
  picDisable.Visible = false;
}

// Only ever locks. Nothing in this class enables the frame again, so switching the money form
// cannot reopen a locked amount.
void frmEDIT_RUB::LockAmountWhenCashTaken() {
  if (journal::CountSettlingRows(mdMain::SelectedIdNo) > 0) fraLockMoneyAmt.Enabled = false;
}

void frmEDIT_RUB::tmrStart_Timer() {
  tmrStart.Enabled = false;
  // A state-revenue deposit row of the deposit screens is no receipt: rewriting it
  // as one would count its money twice.
  if (journal::IsDepositRow(journal::FirstRowText({{"Id_No", mdMain::SelectedIdNo}}, "FTran").value_or(""))) {
    forms::MsgBox("รายการนี้เป็นรายการนำฝากเงินรายได้แผ่นดิน แก้ไขจากหน้านี้ไม่ได้" + std::string(forms::vbCrLf) +
                      "หากต้องการแก้ไขให้ลบรายการแล้วบันทึกใหม่",
                  forms::vbOKOnly + forms::vbExclamation, journal::kEditorAlertTitle);
    // Leaves by the cancel path, which also clears the selected row; the return keeps the rest of
    // the loading from running on a closed editor.
    imgBtnCancel_Click();
    return;
  }
  EditD8601 = mdMain::SelectedD8601;
  EditMnth = journal::MonthOfD8601(EditD8601);
  for (int i = 0; i <= 4; ++i) txtDataEntry[i].Text = Element(i + 2);
  MoneyForm = Element(7);
  // Keeps the form the row was stored with, while MoneyForm follows the option clicks; saving
  // needs both.
  LoadedForm = MoneyForm;
  OptionNo.clear();
  MoneyMovedOn = false;
  BankTransferred = false;
  if (const auto a = Money::Parse(Trim(Element(6))); a && *a != Money()) mdMain::SrcCashAvail = *a;
  txtDataEntry[5].Text = Element(9);
  txtDataEntry[6].Text = Element(10) + " เลขที่ " + Element(11);
  txtDataEntry[3].BackColor = kLockedBack;

  txtDataEntry[5].Visible = false;
  txtDataEntry[6].Visible = false;
  // Example: a "BNK" row with one cash withdrawal ticks option 1, sets number "2", shows the
  // account box, disables the other two options and shows notice 2. A form not in the table
  // matches nothing and leaves OptionNo empty.
  for (const LoadedFormRule& r : kLoadedForms) {
    if (MoneyForm != r.form) continue;
    journal::TickMoneyFormOption(imgChk, lblKunnBy[r.option]);
    OptionNo = r.optionNo;
    if (!r.chequeBox) txtDataEntry[5].Text = "";
    txtDataEntry[5].Visible = r.chequeBox;
    txtDataEntry[6].Visible = r.accountBox;
    if (MoneyForm == "BNK") mdMain::RubBankMode = "1";
    if (r.count(mdMain::SelectedIdNo) > 0) {
      MoneyMovedOn = true;
      for (int i = 0; i < 3; ++i) lblKuunBy[i].Enabled = i == r.option;
      txtDataEntry[4].BackColor = kLockedBack;
      picDisable.Picture = imgListEnable.ListImages(r.notice).Picture;
      picDisable.Visible = true;
      fraLockMoneyAmt.Enabled = false;
    }
  }
  // A transfer's amount was taken from another row's bank money: the two stay as
  // they match, whichever of them is edited.
  const int64_t id = mdMain::SelectedIdNo;
  // Runs after the loop above so that notice 3 replaces the one the loop may have shown.
  if (journal::FirstRowText({{"Id_No", id}}, "RKN").value_or("") == "RTNF" || journal::TransfersCarryOn(id)) {
    BankTransferred = true;
    MoneyMovedOn = true;
    // For a form not in the table this stays -1, which disables all three options.
    int option = -1;
    for (const LoadedFormRule& r : kLoadedForms)
      if (MoneyForm == r.form) option = r.option;
    for (int i = 0; i < 3; ++i) lblKuunBy[i].Enabled = i == option;
    txtDataEntry[4].BackColor = kLockedBack;
    picDisable.Picture = imgListEnable.ListImages(3).Picture;
    picDisable.Visible = true;
    fraLockMoneyAmt.Enabled = false;
  }
  // A form without money columns of its own keeps its amount as stored.
  if (!journal::IsEditableReceiptForm(MoneyForm)) fraLockMoneyAmt.Enabled = false;
  // Repeats the settling check for every form, because the table applies it to "CSH" rows only.
  LockAmountWhenCashTaken();
  imgBtnRecd.Visible = true;
}

void frmEDIT_RUB::lblKuunBy_Click(int index) {
  switch (index) {
    case 0:
      journal::TickMoneyFormOption(imgChk, lblKunnBy[0]);
      OptionNo = "1";
      MoneyForm = "CSH";
      txtDataEntry[5].Text = "";
      txtDataEntry[5].Visible = false;
      txtDataEntry[6].Visible = false;
      break;
    case 1:
      // The row keeps the account stored on it: without one it cannot be a bank receipt.
      if (Trim(Element(11)).empty()) {
        forms::MsgBox("รายการนี้ไม่มีบัญชีธนาคาร จึงเปลี่ยนเป็นรับโอนเข้าบัญชีไม่ได้" + std::string(forms::vbCrLf) +
                          "หากต้องการให้ลบรายการแล้วบันทึกรับเงินเข้าบัญชีใหม่",
                      forms::vbOKOnly + forms::vbExclamation, journal::kEditorAlertTitle);
        return;
      }
      journal::TickMoneyFormOption(imgChk, lblKunnBy[1]);
      mdMain::RubBankMode = "1";
      OptionNo = "2";
      MoneyForm = "BNK";
      txtDataEntry[5].Text = "";
      txtDataEntry[5].Visible = false;
      txtDataEntry[6].Text = Element(10) + " เลขที่ " + Element(11);
      txtDataEntry[6].Visible = true;
      break;
    case 2: {
      journal::TickMoneyFormOption(imgChk, lblKunnBy[2]);
      OptionNo = "3";
      MoneyForm = "CHQ";
      const std::string item = Trim(txtDataEntry[2].Text);
      // The prefix is three characters, not three bytes, hence the Char functions. An item text
      // that does not begin with it is left as typed.
      if (forms::CharLeft(item, 3) == "รับ") txtDataEntry[2].Text = "รับเช็ค " + Trim(forms::CharMid(item, 3));
      txtDataEntry[5].Text = "";
      txtDataEntry[5].Visible = true;
      txtDataEntry[6].Visible = false;
      break;
    }
    default: return;
  }
  LockAmountWhenCashTaken();
  imgBtnRecd.Visible = true;
}

void frmEDIT_RUB::imgBtnRecd_Click() {
  Money amount;
  // An editable form goes through the full check, which also fills amount. For other forms the
  // amount box is locked, so only the date is checked against the fiscal year and amount keeps its
  // default value.
  if (journal::IsEditableReceiptForm(MoneyForm)) {
    if (!RecordAcceptable(amount)) return;
  } else if (!journal::InFiscalYear(mdMain::CurVornYear, EditD8601)) {
    forms::MsgBox(journal::RefusalText(journal::EditRefusal::DateOutsideYear), forms::vbOKOnly + forms::vbExclamation,
                  journal::kEditorAlertTitle);
    return;
  }
  journal::ReceiptEdit e;
  e.idNo = mdMain::SelectedIdNo;
  e.d8601 = EditD8601;
  e.month = EditMnth;
  e.dateText = Trim(txtDataEntry[0].Text);
  e.ref = Trim(txtDataEntry[1].Text);
  e.itemText = Trim(txtDataEntry[2].Text);
  e.chequeNo = Trim(txtDataEntry[5].Text);
  e.amount = amount;
  e.loadedForm = LoadedForm;
  e.moneyForm = MoneyForm;
  e.optionNo = OptionNo;
  e.mainGrp = mdMain::SelMainGrp;
  e.moneyMovedOn = MoneyMovedOn;
  e.bankTransferred = BankTransferred;
  // Counted again at this moment instead of relying on the state at loading, so a row that took
  // the cash while the editor was open is noticed.
  e.cashTaken = journal::CountSettlingRows(e.idNo) > 0;
  // Every outcome ends in closing, with or without a message; only the checks above keep the
  // editor open.
  switch (journal::SaveReceiptEdit(e)) {
    case journal::ReceiptEditResult::RowGone: TellRowGone(); break;
    case journal::ReceiptEditResult::NotAReceipt:
      forms::MsgBox("รายการนี้เป็นรายการนำฝากเงินรายได้แผ่นดิน แก้ไขจากหน้านี้ไม่ได้", forms::vbOKOnly + forms::vbExclamation,
                    journal::kEditorAlertTitle);
      break;
    case journal::ReceiptEditResult::Saved: break;
  }
  mdMain::SelectedIdNo = 0;
  CloseAfterRecord();
}

// Also called by the timer handler when it turns a deposit row away. The US keyboard layout is
// restored and the journal refresh requested before the form unloads.
void frmEDIT_RUB::imgBtnCancel_Click() {
  mdMain::SelectedIdNo = 0;
  forms::LoadKeyboardLayout(journal::kLayoutUS);
  journal::RefreshJournalLater();
  Unload();
}
