/*
 * Edits one tax row in steps that share the form's members and the row handed over in mdMain.
 * Form_Load clears what an earlier row left and picks the picture for the mode, then a one-shot
 * timer fills the boxes, ticks the form of the money and locks it if the row may no longer change.
 * A click on an option changes the money codes, and recording packs boxes and codes into one
 * TaxRowEdit. mdMain::SubMenuCode tells receipts ("Rub") from remittances ("Jai") throughout, so
 * it must stay set until the save is done.
 */
#include "remit/frmEDIT_TAX_Rub_Jai.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "journal/rowactions_queries.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmEDIT_TAX_Rub_Jai)

namespace {

constexpr forms::Color kLockedBack = 0xFFFAFA;

forms::Picture Background(int n, const char* title, const char* itemLabel, const char* kindLabel,
                          const char* howLabel) {
  // The title stands below the buttons; the options carry their own faces.
  forms::Picture p = ScreenPicture(std::string("remit.edittax.") + std::to_string(n), "background", "");
  p.captions = {{3600, 900, title, 12},  {3600, 1500, "แก้ไขข้อมูลที่ต้องการ แล้วคลิกปุ่ม บันทึก"},
                {600, 2690, "ว.ด.ป."},   {600, 3080, "ที่เอกสาร"},
                {600, 3470, itemLabel},  {600, 3850, kindLabel},
                {600, 4250, "จำนวนเงิน"}, {600, 4830, howLabel}};
  return p;
}

// Gives field i of the handed-over row as trimmed text, with an empty string for a null or an
// index past the end, so callers test only for emptiness. The cast turns a negative index into a
// huge one, which the same bound check rejects.
std::string EditText(int i) {
  if (static_cast<size_t>(i) >= mdMain::EditRowData.size()) return {};
  const db::Value& v = mdMain::EditRowData[static_cast<size_t>(i)];
  return v.IsNull() ? std::string() : Trim(v.Text());
}

}  // namespace

frmEDIT_TAX_Rub_Jai::frmEDIT_TAX_Rub_Jai() : journal::RowEditorFrame("frmEDIT_TAX_Rub_Jai", 180) {
  // ListImages counts from 1, so the order of these two lines matters: receipts are picture 1,
  // remittances picture 2.
  imgListBG.Add(Background(1, "แก้ไขรายการภาษีหัก ณ ที่จ่าย (รับ)", "รายการรับ", "ประเภทเงินที่รับ", "ลักษณะที่รับ"));
  imgListBG.Add(Background(2, "แก้ไขรายการภาษีหัก ณ ที่จ่าย (นำส่ง)", "รายการจ่าย", "จ่ายจากเงิน", "ลักษณะที่จ่าย"));
  Picture = imgListBG.ListImages(1).Picture;
  txtDataEntry[5].Move(3720, 5520, 1260);
  txtDataEntry[6].Move(3720, 5140, 3855);
  txtDataEntry[4].TabIndex = 4;
  txtDataEntry[6].TabIndex = 5;
  txtDataEntry[5].TabIndex = 6;
  // Index 0, 1 and 2 mean cash, bank and cheque everywhere in this form, for square, label and
  // click alike.
  const int tops[3] = {4800, 5160, 5520};
  const char* faces[3] = {"เงินสด", "โอนเข้าบัญชี", "เช็ค เลขที่"};
  for (int i = 0; i < 3; ++i) {
    lblKunnBy[i].Move(2115, tops[i], 270, 255);
    lblKunnBy[i].BorderStyle = 1;
    lblKuunBy[i].Move(2460, tops[i], 1200, 255);
    lblKuunBy[i].BackStyle = 0;
    lblKuunBy[i].ButtonFace = faces[i];
    // i is captured by value; a reference would dangle once the loop has ended.
    lblKuunBy[i].onClick = [this, i] { lblKuunBy_Click(i); };
    forms::AnswerAs(lblKunnBy[i], lblKuunBy[i]);
  }
  imgChk.Picture = ScreenPicture("remit.check", "marker", "✓");
  imgChk.Visible = false;
  picDisable.Move(3500, 4150, 4900, 900);
  picDisable.Visible = false;
}

void frmEDIT_TAX_Rub_Jai::Form_Load() {
  // The flow option and the withheld mark belong to the row now opened.
  EditTFNo.clear();
  EditHUGX.clear();
  EditSPAP.clear();
  AmountPointTyped.clear();
  AmountLocked = false;
  picDisable.Visible = false;
  txtDataEntry[4].Enabled = true;
  for (int i = 0; i < 3; ++i) lblKuunBy[i].Enabled = true;
  EditRowFormLoad();
  if (mdMain::SubMenuCode == "Jai") {
    Picture = imgListBG.ListImages(2).Picture;
    txtDataEntry[6].Visible = false;
  } else {
    Picture = imgListBG.ListImages(1).Picture;
  }
}

// One mark is moved among the three squares, so ticking an option clears the former one. Square 2
// at 2115, 5520 puts it at 2135, 5540.
void frmEDIT_TAX_Rub_Jai::Tick(int box) {
  imgChk.Move(lblKunnBy[box].Left + 20, lblKunnBy[box].Top + 20, 225, 210);
  imgChk.Visible = true;
}

void frmEDIT_TAX_Rub_Jai::ShowAccount() {
  // A row without an account shows none (its save in this form is refused).
  txtDataEntry[6].Text = EditText(11).empty() ? std::string() : EditText(10) + " เลขที่ " + EditText(11);
  txtDataEntry[6].Visible = true;
}

void frmEDIT_TAX_Rub_Jai::tmrStart_Timer() {
  EditD8601 = mdMain::SelectedD8601;
  const std::string d = std::to_string(mdMain::SelectedD8601);
  // Digits five and six of the date are the month: 20240315 gives "03", while 0 is too short and
  // gives an empty month.
  EditMnth = d.size() >= 6 ? d.substr(4, 2) : std::string();
  // Padding a short row first makes the writes to elements 0 and 1 below valid; fields already
  // there are kept.
  if (mdMain::EditRowData.size() < static_cast<size_t>(mdMain::kEditRowDataSize))
    mdMain::EditRowData.resize(mdMain::kEditRowDataSize, db::Value(std::string()));
  mdMain::EditRowData[0] = mdMain::SelectedIdNo;
  mdMain::EditRowData[1] = mdMain::SelectedD8601;
  txtDataEntry[0].Text = EditText(2);
  txtDataEntry[1].Text = EditText(3);
  txtDataEntry[2].Text = EditText(4);
  txtDataEntry[3].Text = EditText(5);
  txtDataEntry[4].Text = EditText(6);
  EditSPAP = EditText(7);
  const std::string amount = Trim(txtDataEntry[4].Text);
  if (std::optional<Money> m = Money::Parse(amount); !amount.empty() && m && *m != Money()) mdMain::SrcCashAvail = *m;
  const bool receipt = mdMain::SubMenuCode == "Rub";
  const std::string form = EditText(7);
  auto hideBoth = [this] {
    // Emptied as well as hidden, because the save copies this box into ChequeNo whatever form is
    // chosen.
    txtDataEntry[5].Text = "";
    txtDataEntry[5].Visible = false;
    txtDataEntry[6].Visible = false;
  };
  if (form == "CSH") {
    // A remittance marked HUGX ticks option 1 though its code stays CSH, so the bank account check
    // at saving does not apply to it.
    const bool withheld = !receipt && EditText(8) == "HUGX";
    Tick(withheld ? 1 : 0);
    EditTFNo = withheld ? "2" : "1";
    if (withheld) EditHUGX = "Y";
    hideBoth();
  } else if (form == "BNK" && receipt) {
    Tick(1);
    EditTFNo = "2";
    txtDataEntry[5].Text = "";
    txtDataEntry[5].Visible = false;
    ShowAccount();
    mdMain::RubBankMode = "1";
  } else if (form == "CHQ") {
    Tick(2);
    EditTFNo = "3";
    txtDataEntry[5].Text = EditText(9);
    txtDataEntry[5].Visible = true;
    txtDataEntry[6].Visible = false;
  }
  AmountLocked = remit::TaxAmountLocked(mdMain::SubMenuCode, mdMain::SelectedIdNo);
  if (AmountLocked) {
    txtDataEntry[4].Enabled = false;
    txtDataEntry[4].BackColor = kLockedBack;
    // The form of the money is locked with the amount: the remittance took the
    // money from where it was.
    for (int i = 0; i < 3; ++i) lblKuunBy[i].Enabled = false;
    picDisable.Picture = ScreenPicture(
        std::string("remit.edittax.locked:") + (receipt ? "1" : "2"), "alert", "แก้ไขไม่ได้",
        {receipt ? "แก้ไขจำนวนเงินและลักษณะเงินไม่ได้ เพราะได้นำส่งภาษีของรายการนี้ไปแล้ว หากต้องการแก้ไขให้ลบรายการนำส่งแทน"
                 : "แก้ไขจำนวนเงินและลักษณะเงินไม่ได้ เพราะรายการภาษีที่นำส่งยังอยู่ หากต้องการแก้ไขให้ลบรายการแทน"});
    picDisable.Visible = true;
  }
  imgBtnRecd.Visible = true;
  // Runs once; another tick would write the stored values over the user's typing.
  tmrStart.Enabled = false;
}

void frmEDIT_TAX_Rub_Jai::lblKuunBy_Click(int index) {
  if (AmountLocked) return;
  Tick(index);
  switch (index) {
    case 0:
      EditTFNo = "1";
      EditSPAP = "CSH";
      txtDataEntry[5].Text = "";
      txtDataEntry[5].Visible = false;
      txtDataEntry[6].Visible = false;
      break;
    case 1:
      EditTFNo = "2";
      EditSPAP = "BNK";
      txtDataEntry[5].Text = "";
      txtDataEntry[5].Visible = false;
      ShowAccount();
      mdMain::RubBankMode = "1";
      break;
    case 2: {
      EditTFNo = "3";
      EditSPAP = "CHQ";
      txtDataEntry[5].Text = "";
      txtDataEntry[5].Visible = true;
      txtDataEntry[6].Visible = false;
      const std::string item = Trim(txtDataEntry[2].Text);
      // The word is three characters but nine bytes in UTF-8, so the comparison has to count
      // characters.
      if (forms::CharLeft(item, 3) == "รับ") txtDataEntry[2].Text = "รับเช็ค " + Trim(forms::CharMid(item, 3));
      break;
    }
    default: break;
  }
  imgBtnRecd.Visible = true;
}

void frmEDIT_TAX_Rub_Jai::imgBtnRecd_Click() {
  const std::string mode = mdMain::SubMenuCode;
  // The save clears SubMenuCode, so a further click stops here until a mode is set again.
  if (mode != "Rub" && mode != "Jai") return;
  Money amount;
  if (!RecordAcceptable(amount)) return;
  if (EditSPAP == "BNK" && EditText(11).empty()) {
    forms::MsgBox("เกิดความผิดพลาด... รายการนี้ไม่มีบัญชีธนาคาร" + forms::vbCrLf + "โปรดเลือกลักษณะเงินอื่น", forms::vbOKOnly,
                  journal::kEditorAlertTitle);
    return;
  }
  remit::TaxRowEdit e;
  e.Mode = mode;
  e.Remitted = mode == "Rub" && journal::IsTaxRemitted(mdMain::SelectedIdNo) == "Y";
  e.D8601 = EditD8601;
  e.Month = EditMnth;
  e.DateText = Trim(txtDataEntry[0].Text);
  e.Voucher = Trim(txtDataEntry[1].Text);
  e.Item = Trim(txtDataEntry[2].Text);
  e.ChequeNo = Trim(txtDataEntry[5].Text);
  // A locked amount is the stored one, whatever the box came to hold.
  e.Amount = AmountLocked ? remit::StoredTaxAmount(mdMain::SelectedIdNo) : amount;
  // The form is restored with the amount; TFNo needs no such care, since lblKuunBy_Click refuses
  // to change it while locked.
  e.SPAP = AmountLocked ? EditText(7) : EditSPAP;
  e.TFNo = EditTFNo;
  e.BankName = EditText(10);
  e.AccountNo = EditText(11);
  remit::SaveTaxRowEdit(mdMain::SelectedIdNo, e);
  mdMain::SubMenuCode.clear();
  CloseAfterRecord();
}
