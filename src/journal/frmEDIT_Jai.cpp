/*
 * Loads one payment row into the editor and saves the corrected values through
 * journal::SavePaymentEdit. The timer handler fills the boxes from mdMain::EditRowData and settles
 * the money form by calling lblKuunBy_Click; the record button later copies the fields those two
 * set into a PaymentEdit. The selected row, its date and the source cash come from mdMain globals,
 * so they must be set before the timer fires. A refusal for too little cash or bank money keeps
 * the editor open with what was typed.
 */
#include "journal/frmEDIT_Jai.h"

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "journal/payment_edit.h"
#include "journal/rowactions_queries.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmEDIT_Jai)

namespace {

const char* const kOptionFaces[3] = {"เงินสด", "เงินสด หักภาษี ณ ที่จ่าย", "เช็ค"};

// An index past the end gives "", so a short or empty EditRowData loads as blank boxes. Elements 2
// to 6 feed the five main boxes, 7 is the money form, 8 the tax mark and 9 the cheque number.
std::string Element(int i) {
  if (i < 0 || static_cast<size_t>(i) >= mdMain::EditRowData.size()) return "";
  return mdMain::EditRowData[static_cast<size_t>(i)].Text();
}

// What each option sets: tick, option number, column set and money form, the tax
// label, and whether the cheque box shows.
struct PaymentOption {
  const char* optionNo;
  const char* columnSet;
  bool taxLabel, chequeBox;
};
// The position here is the index lblKuunBy_Click receives and must match kOptionFaces. The first
// two entries share "CSH" and are told apart by the option number and the tax label.
const PaymentOption kOptions[3] = {{"1", "CSH", false, false}, {"2", "CSH", true, false}, {"3", "CHQ", false, true}};

}  // namespace

frmEDIT_Jai::frmEDIT_Jai() : journal::RowEditorFrame("frmEDIT_Jai", 120) {
  const char* const captions[5] = {"วันที่", "เลขที่เอกสาร", "รายการจ่าย", "จ่ายจากเงิน", "จำนวนเงิน"};
  forms::Picture bg = journal::EditorBackground("frmEDIT_Jai", "แก้ไขรายการจ่ายเงิน", captions, "ลักษณะการจ่าย");
  bg.captions.push_back({5500, 5180, "ภาษี", 10});
  // The other forms are disabled: say why, since a disabled option looks like the others.
  bg.captions.push_back({300, 5950, "เปลี่ยนลักษณะการจ่ายไม่ได้ หากต้องการให้ลบรายการแล้วบันทึกใหม่", 9});
  Picture = bg;

  txtDataEntry[5].Move(3840, 5500, 1260, 360);
  txtDataEntry[6].Move(2115, 6000, 1275, 360);
  txtYodDerm.Move(4800, 6000, 1275, 360);
  journal::LayMoneyFormOptions(lblKunnBy, lblKuunBy, imgChk, kOptionFaces, [this](int i) { lblKuunBy_Click(i); });
  lblTax.Move(6400, 5120, 495, 300);
  lblTax.Alignment = forms::vbCenter;
  lblTax.BackStyle = 0;
}

void frmEDIT_Jai::tmrStart_Timer() {
  tmrStart.Enabled = false;
  EditD8601 = mdMain::SelectedD8601;
  EditMnth = journal::MonthOfD8601(EditD8601);
  for (int i = 0; i <= 4; ++i) txtDataEntry[i].Text = Element(i + 2);
  txtYodDerm.Text = Element(6);
  // An amount that cannot be read counts as zero, and a zero amount leaves mdMain::SrcCashAvail as
  // it was.
  LoadedAmount = Money::Parse(Trim(Element(6))).value_or(Money());
  if (LoadedAmount != Money()) mdMain::SrcCashAvail = LoadedAmount;
  txtDataEntry[5].Text = Element(9);
  TaxMark = Element(8) == "HUGX" ? "Y" : "";
  MoneyForm = Element(7);
  OptionNo.clear();
  ColumnSet.clear();
  PayingRow = 0;
  lblTax.Caption = "";

  // Stays -1 for a form other than "CSH" or "CHQ": no option is ticked, OptionNo and ColumnSet
  // stay empty and all three labels end up disabled. A "CSH" row marked "HUGX" gives 1, hence
  // option number "2".
  int loaded = -1;
  if (MoneyForm == "CSH") {
    PayingRow = journal::LookupRowLink(mdMain::SelectedIdNo);
    loaded = Element(8) == "HUGX" ? 1 : 0;
  } else if (MoneyForm == "CHQ") {
    loaded = 2;
  }
  if (loaded >= 0) lblKuunBy_Click(loaded);
  // The click handler has just emptied the cheque box, so the stored number is put back after it.
  if (loaded == 2) txtDataEntry[5].Text = Element(9);
  // The form stays as loaded: a change would leave the paying row, the links and
  // the withheld tax out of step with the payment.
  for (int i = 0; i < 3; ++i) lblKuunBy[i].Enabled = i == loaded;
  imgBtnRecd.Visible = true;
}

// Runs for a user's click and for the timer handler's own call. It raises TaxMark but does not
// clear it; the starting value comes from the timer handler.
void frmEDIT_Jai::lblKuunBy_Click(int index) {
  if (index < 0 || index > 2) return;
  const PaymentOption& o = kOptions[index];
  journal::TickMoneyFormOption(imgChk, lblKunnBy[index]);
  if (index == 1) TaxMark = "Y";
  OptionNo = o.optionNo;
  ColumnSet = o.columnSet;
  MoneyForm = o.columnSet;
  lblTax.Caption = "";
  // A payment without a withheld tax figure leaves the label blank.
  if (o.taxLabel)
    if (const std::optional<Money> tax = journal::WithheldTaxOfPayment(mdMain::SelectedIdNo))
      lblTax.Caption = FormatMoneyText(FormatNumberPattern(*tax, "#,###,###.00"));
  txtDataEntry[5].Text = "";
  txtDataEntry[5].Visible = o.chequeBox;
  imgBtnRecd.Visible = true;
}

void frmEDIT_Jai::imgBtnRecd_Click() {
  Money amount;
  // Fills amount from the form; on false nothing has been saved yet.
  if (!RecordAcceptable(amount)) return;
  journal::PaymentEdit e;
  e.idNo = mdMain::SelectedIdNo;
  e.d8601 = EditD8601;
  e.month = EditMnth;
  e.dateText = Trim(txtDataEntry[0].Text);
  e.voucher = Trim(txtDataEntry[1].Text);
  e.itemText = Trim(txtDataEntry[2].Text);
  e.chequeNo = Trim(txtDataEntry[5].Text);
  e.amount = amount;
  e.moneyForm = MoneyForm;
  e.columnSet = ColumnSet;
  e.optionNo = OptionNo;
  e.taxMark = TaxMark == "Y";
  e.mainGrp = mdMain::SelMainGrp;
  e.srcCashAvail = mdMain::SrcCashAvail;
  const journal::PaymentEditOutcome done = journal::SavePaymentEdit(e);
  // Both shortage cases return early, telling the user the highest payable amount so that it can
  // be lowered and recorded again. A vanished row has nothing left to correct, so it goes on to
  // close like a saved one.
  switch (done.result) {
    case journal::PaymentEditResult::NotEnoughCash:
      forms::MsgBox("เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินสดคงเหลือของรายการรับที่จ่ายจาก" + std::string(forms::vbCrLf) +
                        "จ่ายได้ไม่เกิน " + FormatMoneyText(FormatNumberPattern(done.payable, "#,###,###.00")) + " บาท",
                    forms::vbOKOnly + forms::vbExclamation, journal::kEditorAlertTitle);
      return;
    case journal::PaymentEditResult::NotEnoughBank:
      forms::MsgBox("เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินที่มีอยู่ในบัญชีที่จ่ายจาก" + std::string(forms::vbCrLf) +
                        "จ่ายได้ไม่เกิน " + FormatMoneyText(FormatNumberPattern(done.payable, "#,###,###.00")) + " บาท",
                    forms::vbOKOnly + forms::vbExclamation, journal::kEditorAlertTitle);
      return;
    case journal::PaymentEditResult::RowGone: TellRowGone(); break;
    case journal::PaymentEditResult::Saved: break;
  }
  CloseAfterRecord();
}
