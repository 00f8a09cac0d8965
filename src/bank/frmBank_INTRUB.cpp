/*
 * Takes one interest receipt from choice to record. Form_Load clears the choices and starts a
 * timer whose single tick fills the account list. A click on a kind puts its codes into the
 * selection shared through mdMain and opens that list; the account and calendar handlers then add
 * their parts. InterestRecordCheck tests the input, gathers an entry from the form's fields, the
 * text boxes and the shared selection, records it and unloads.
 */
#include "bank/frmBank_INTRUB.h"

#include "bank/account_panels.h"
#include "bank/bank_shared.h"
#include "bank/interest.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"

MT_SCREEN_INSTANCE(frmBank_INTRUB)

namespace {

// Position carries meaning: the index of a face becomes the area number given to AccountTypeClick
// and on to bank::InterestKindOfArea, so the order has to match that lookup.
const char* const kAreaFaces[4] = {"ดอกเบี้ยเงินฝากออมทรัพย์ บัญชีเงินอุดหนุนทั่วไป", "ดอกเบี้ยเงินฝาก บัญชีโครงการอาหารกลางวัน",
                                   "ดอกเบี้ยเงินฝาก บัญชีเงินรายได้สถานศึกษา", "ดอกเบี้ยเงินฝาก บัญชีอื่น"};

}  // namespace

frmBank_INTRUB::frmBank_INTRUB() : bank::BankScreen("frmBank_INTRUB", 4) {
  const std::string title = "ดอกเบี้ยเงินฝากธนาคาร";
  const std::vector<forms::PictureCaption> caps = {
      {9840, 760, "วันที่ได้รับ", 9}, {9840, 1260, "รายการ", 9}, {9840, 1760, "จำนวนเงิน (บาท)", 9}};
  Picture = bank::Pic("frmBank_INTRUB.bg", title, {"ได้รับดอกเบี้ยจากเงินฝากบัญชีใด คลิกเลือก"}, caps);
  const char* const prompts[3] = {"ดอกเบี้ยเกิดในบัญชีเงินฝากใด คลิกเลือกบัญชี", "คลิกวันที่ได้รับดอกเบี้ย จากปฏิทิน",
                                  "ป้อนจำนวนเงินที่ได้รับ แล้วคลิกปุ่ม บันทึก"};
  for (int i = 0; i < 3; ++i)
    imgListBG.Add(bank::Pic("frmBank_INTRUB.bg" + std::to_string(i + 1), title, {prompts[i]}, caps));
  // The fourth background repeats the amount prompt of the third, so both ask for the same step.
  imgListBG.Add(bank::Pic("frmBank_INTRUB.bg4", title, {prompts[2]}, caps));
  for (int i = 0; i < 4; ++i) {
    lblTrans[i].Move(240, 1000 + i * 520, 270, 255);
    lblTrans[i].BorderStyle = 1;
    lblTrans[i].BackStyle = 1;
    lblTrans[i].BackColor = forms::vbWindowBackground;
    bank::MakeButton(lblAccType[i], kAreaFaces[i], 600, 960 + i * 520, 6000, 340);
    lblAccType[i].onClick = [this, i] { AccountTypeClick(i); };
    forms::AnswerAs(lblTrans[i], lblAccType[i]);
  }
  imgChk.Move(0, 0, 225, 210);
  imgChk.Picture = bank::Pic("frmBank_INTRUB.check", "", {}, {}, "marker");
  imgChk.Visible = false;
  cal.Box().Move(7000, 1000);
  txtDataEntry[0].Move(11400, 700, 2200, 420);
  txtDataEntry[1].Move(11400, 1200, 6900, 420);
  txtDataEntry[2].Move(11400, 1700, 2200, 420);
  txtDataEntry[3].Visible = false;
  bank::PlaceAccountList(picBankList, mfgBankAndBookBank, "frmBank_INTRUB");
  mfgBankAndBookBank.FontName = "Tahoma";
  mfgBankAndBookBank.FontSize = 9.75;
  bank::MakeButton(imgBtnRecd, "frmBank_INTRUB.record", "บันทึก", 14600, 4060, 1800, 420);
  bank::MakeButton(imgBtnCancel, "frmBank_INTRUB.cancel", "ยกเลิก", 16600, 4060, 1800, 420);
  imgBtnRecd.Visible = false;

  cal.Taken = [this](const core::PickedDate& d) {
    DateMonth = d.MonthCode;
    ShowBackground(3);
    txtDataEntry[2].SetFocus();
  };
  tmrStart.onTimer = [this] { StartTimer(); };
  mfgBankAndBookBank.onClick = [this] {
    // A click that BankGridClick turns down leaves the earlier choice and caption as they were.
    // The caption reads the mdMain account fields, so it has to be built after that call.
    if (!bank::BankGridClick(*this, mfgBankAndBookBank, picBankList)) return;
    AccountChosen = true;
    lblChosenAcc.Caption = "บัญชี  " + mdMain::SelBank + "  เลขที่ " + mdMain::SelBB_Id + "  " + mdMain::SelBB_Nm;
  };
  lblChosenAcc.Move(9840, 2300, 8460, 360);
  lblChosenAcc.BackStyle = 0;
  lblChosenAcc.FontName = "Tahoma";
  lblChosenAcc.FontSize = 9.75;
  lblChosenAcc.FontBold = true;
  lblChosenAcc.ForeColor = 0x800000;
  txtDataEntry.ForEach([this](forms::TextBox& t, int i) { t.onChange = [this, i] { BankAmountChange(i, true); }; });
  imgBtnRecd.onClick = [this] { InterestRecordCheck(); };
}

void frmBank_INTRUB::Form_Load() {
  KindKey.clear();
  AccountChosen = false;
  lblChosenAcc.Caption = "";
  BankEditFormLoad();
  bank::SetupAccountGrid(mfgBankAndBookBank, bank::kNoBalanceColumns);
  picBankList.Move(bank::kAccountListLeft, bank::kAccountListTop);
  tmrStart.Enabled = true;
}

// Runs once per load, since it switches its own timer off at the end. It also enables the kind
// labels again, which AccountTypeClick disables.
void frmBank_INTRUB::StartTimer() {
  lblAccType.ForEach([](forms::Label& l, int) { l.Enabled = true; });
  bank::FillBookBankGridNoBalance(mfgBankAndBookBank);
  tmrStart.Enabled = false;
}

void frmBank_INTRUB::AccountTypeClick(int index) {
  // The tick sits 20 units inside the square: for index 2 the square is at 240, 2040, so the tick
  // goes to 260, 2060.
  imgChk.Move(lblTrans[index].Left + 20, lblTrans[index].Top + 20);
  imgChk.Visible = true;
  imgChk.ZOrder(0);
  const bank::InterestKind& k = bank::InterestKindOfArea(index);
  KindKey = k.key;
  mdMain::HandOver(mdMain::ChosenItem{.CATR = k.catr,
                                      .SBCATR = k.selSbcatr,
                                      .WRKCode = k.selWrkCode,
                                      .RKN = k.key,
                                      .MainGrp = k.mainGrp,
                                      .SubGrp = k.subGrp,
                                      .ItemCode = k.itemCode});
  txtDataEntry[1].Text = k.itemText;
  // One kind per load: with the labels disabled, KindKey and the shared codes stay those of a
  // single click.
  lblAccType.ForEach([](forms::Label& l, int) { l.Enabled = false; });
  ShowBackground(1);
  picBankList.Visible = true;
  picBankList.ZOrder(0);
}

void frmBank_INTRUB::InterestRecordCheck() {
  if (!RecordButtonCheck({2, 1, 0})) return;
  // No row without its kind's columns, its account, or a day from the calendar.
  if (KindKey.empty() || !AccountChosen) {
    forms::MsgBox(bank::RecordCheckMessage(), forms::vbOKOnly, bank::kRecordCheckTitle);
    return;
  }
  if (!DayWithinYear()) return;
  const std::optional<Money> amount = EntryAmount();
  if (!amount) return;
  bank::AccountInterestEntry e;
  e.Key = KindKey;
  // Key comes from this form, but the group, item and account codes are read from mdMain only now,
  // so nothing may overwrite those shared fields between the clicks and this point.
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  e.BB_Id = mdMain::SelBB_Id;
  e.Bank = mdMain::SelBank;
  e.D8601 = D8601;
  e.Mnth = DateMonth;
  e.DateText = txtDataEntry[0].Text;
  e.ItemText = txtDataEntry[1].Text;
  // Both buttons go before the write, so a second click cannot record the same interest twice.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  bank::RecordInterest(e, *amount);
  Unload();
}
