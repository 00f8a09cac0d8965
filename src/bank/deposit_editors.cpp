/*
 * Corrects a stored bank row on one of three screens: a cash deposit, a cheque deposit or an
 * interest credit. Form_Load resets the screen and switches on tmrStart, whose tick loads what is
 * to be edited and fills the account grid; the deposits read their row by mdMain::SelectedIdNo,
 * while the interest screen takes its values from mdMain itself. The user then picks a day from
 * the calendar and, for a deposit, an account from the grid. Nothing is written before the record
 * button's checks pass: fields, day, amount, the screen's own rules, then the rewrite and Unload.
 * The caller must have set the shared selection in mdMain before the timer fires.
 */
#include "bank/deposit_editors.h"

#include "bank/bank_data.h"
#include "bank/bank_edits.h"
#include "bank/bank_shared.h"
#include "bank/frmBank_WDW.h"
#include "bank/frmUG_CHQSV.h"
#include "bank/interest.h"
#include "core/amount_typing.h"
#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/balances.h"
#include "journal/payment_cash.h"

MT_SCREEN_INSTANCE(frmEDIT_CSHSV)
MT_SCREEN_INSTANCE(frmEDIT_CHQSV)
MT_SCREEN_INSTANCE(frmEDIT_INTRUB)

namespace {

// Cuts the month out of a yyyymmdd number: 20240315 / 100 is 202403, and % 100 leaves 3, returned
// as "03". A month outside 1 to 12, such as the 0 of a day not yet set, gives an empty string,
// which StartTimer reads as "no month".
std::string MonthOf(int64_t d8601) {
  const int64_t m = (d8601 / 100) % 100;
  return m >= 1 && m <= 12 ? (m < 10 ? "0" : "") + std::to_string(m) : "";
}

// The labels stand 500 apart beside the three entry fields. The middle one is a parameter because
// deposits name the account there and interest names the item.
std::vector<forms::PictureCaption> BoxCaptions(const char* second) {
  return {{9840, 760, "วันที่", 9}, {9840, 1260, second, 9}, {9840, 1760, "จำนวนเงิน (บาท)", 9}};
}

}  // namespace

// --- Cash deposit editor --------------------------------------------------------------

frmEDIT_CSHSV::frmEDIT_CSHSV() : bank::BankScreen("frmEDIT_CSHSV", 3) {
  tmrStart.Interval = 80;
  const std::string title = "แก้ไขรายการนำเงินสดฝากธนาคาร";
  auto caps = BoxCaptions("ฝากเข้าบัญชี");
  caps.push_back({180, 800, "ประเภทเงิน", 9});
  caps.push_back({5200, 800, "จำนวนเงิน", 9});
  Picture = bank::Pic("frmEDIT_CSHSV.bg", title, {"เงินจะนำฝากเข้าบัญชีใด คลิกเลือกบัญชี"}, caps);
  imgListBG.Add(bank::Pic("frmEDIT_CSHSV.bg1", title, {"คลิกวันที่นำเงินสดฝากธนาคาร จากปฏิทิน"}, caps));
  imgListBG.Add(bank::Pic("frmEDIT_CSHSV.bg2", title, {"ป้อนจำนวนเงิน แล้วคลิกปุ่ม บันทึก"}, caps));
  mfgCashDetail.Move(120, 1100, 6300, 600);
  piGetAccNo.Move(6600, 120, 11900, 2000);
  piGetAccNo.Visible = false;
  // The heading widths repeat the column widths that Form_Load gives mfgBankWDW, and both start at
  // left 60. Change them together, or the headings slide off their columns.
  piGetAccNo.Picture = bank::Pic(
      "frmEDIT_CSHSV.accounts", "", {},
      bank::GridHeadings(60, 60,
                         {{1440, "ธนาคาร"}, {3590, "ชื่อบัญชี"}, {1200, "ประเภท"}, {1570, "เลขที่บัญชี"}, {1210, "ยอดคงเหลือ"}}),
      "panel");
  mfgBankWDW.SetContainer(piGetAccNo);
  mfgBankWDW.Move(60, 360, 9100, 1600);
  picDataEntry.Move(11200, 2240, 7300, 2300);
  picDataEntry.BorderStyle = 0;
  picDataEntry.Picture = bank::Pic("frmEDIT_CSHSV.entry", "", {}, {}, "panel");
  cal.Box().Move(7400, 2300);
  const int tops[3] = {100, 600, 1100};
  for (int i = 0; i < 3; ++i) {
    txtDataEntry[i].SetContainer(picDataEntry);
    txtDataEntry[i].Move(2000, tops[i], i == 1 ? 5100 : 2400, 420);
  }
  picDataEntry.Picture =
      bank::Pic("frmEDIT_CSHSV.entry", "", {},
                {{100, 160, "วันที่นำฝาก", 9}, {100, 660, "ฝากเข้าบัญชี", 9}, {100, 1160, "จำนวนเงิน", 9}}, "panel");
  imgBtnRecd.SetContainer(picDataEntry);
  imgBtnCancel.SetContainer(picDataEntry);
  bank::MakeButton(imgBtnRecd, "frmEDIT_CSHSV.record", "บันทึก", 3300, 1700, 1800, 420);
  bank::MakeButton(imgBtnCancel, "frmEDIT_CSHSV.cancel", "ยกเลิก", 5300, 1700, 1800, 420);
  imgBtnRecd.Visible = false;
  // Runs once per opening. It ends by switching itself off; otherwise the row would be loaded
  // again at the next interval and overwrite what the user had typed.
  tmrStart.onTimer = [this] {
    LoadCashDepositRow(mdMain::SelectedIdNo);
    bank::FillBookBankGrid(mfgBankWDW, {}, false);
    piGetAccNo.Move(6600, 120);
    piGetAccNo.Visible = true;
    tmrStart.Enabled = false;
  };
  // A click on the row starts the entry over: its own amount goes back into the amount field and
  // the account panel opens again. Rows is 0 when LoadCashDepositRow found no row, and then there
  // is no cell to read.
  mfgCashDetail.onClick = [this] {
    if (mfgCashDetail.Rows.get() == 0) return;
    ItemName = mfgCashDetail.TextMatrix(0, 0);
    const std::string cell = mfgCashDetail.TextMatrix(0, 1);
    // An empty cell stays an empty field and does not become a zero amount. It is empty when the
    // stored row had no CSH value.
    txtDataEntry[2].Text =
        cell.empty() ? "" : journal::MoneyText(Money::Parse(cell).value_or(Money()), "##,###,###.00");
    piGetAccNo.Visible = true;
  };
  // Account is passed along because DepositRecordCheck takes the account number and bank name from
  // it, unlike the cheque editor, which takes them from mdMain.
  mfgBankWDW.onClick = [this] { bank::BalanceGridClick(*this, mfgBankWDW, piGetAccNo, {}, Account); };
  txtDataEntry[2].onChange = [this] { BankAmountChange(2, false); };
  // The month code is kept here because the rewrite takes the month as a value of its own beside
  // the day number. The amount is the last thing left to enter, so the focus goes there.
  cal.Taken = [this](const core::PickedDate& d) {
    DateMonth = d.MonthCode;
    imgBtnRecd.Visible = true;
    imgBtnCancel.Visible = true;
    ShowBackground(2);
    txtDataEntry[2].SetFocus();
  };
  imgBtnRecd.onClick = [this] { DepositRecordCheck(); };
}

void frmEDIT_CSHSV::Form_Load() {
  // Values of a row edited earlier must not survive. An old RowAmount would raise the ceiling in
  // DepositRecordCheck for a row that loads none, and an old Account could be stored without
  // having been chosen.
  ItemName.clear();
  Account = {};
  RowAmount = Money();
  RowWG = 0;
  Move((forms::Screen().Width - Width) / 2, (forms::Screen().Height - 4980) / 2, 18620, 4980);
  // Two columns have a width. The other ten have width 0 and carry the row's keys out of the
  // user's sight.
  bank::LayOutGrid(mfgCashDetail, {5000, 1030, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  bank::LayOutGrid(mfgBankWDW, {1440, 3590, 1200, 1570, 1210});
  piGetAccNo.Move(6600, 120);
  picDataEntry.Move(11200, 2240);
  CalendarStart();
  for (int i = 0; i < 3; ++i) txtDataEntry[i].Visible = false;
  tmrStart.Enabled = true;
}

// Fills the one-line grid, the amount field, RowAmount and RowWG from the stored row. If there is
// no such row the grid gets no lines and the members keep what Form_Load gave them.
void frmEDIT_CSHSV::LoadCashDepositRow(int64_t idNo) {
  const std::optional<bank::StoredRow> row = bank::ReadCashDepositRow(idNo);
  mfgCashDetail.Clear();
  mfgCashDetail.Rows = row ? 1 : 0;
  if (row) {
    ItemName = LookupFundName(bank::Trimmed(row->FID), "Name");
    mfgCashDetail.TextMatrix(0, 0) = ItemName;
    using Field = std::optional<std::string> bank::StoredRow::*;
    // The order here fixes the grid columns, since keys[k] lands in column 2 + k: MainGrp in
    // column 2, FID in 5, CBQID in 10. A key added to the table needs the array size and the loop
    // bound changed with it.
    const Field keys[9] = {&bank::StoredRow::MainGrp, &bank::StoredRow::SubGrp, &bank::StoredRow::ItemCode,
                           &bank::StoredRow::FID,     &bank::StoredRow::CATR,   &bank::StoredRow::Id_No,
                           &bank::StoredRow::LinkID,  &bank::StoredRow::WG,     &bank::StoredRow::CBQID};
    for (int k = 0; k < 9; ++k) mfgCashDetail.TextMatrix(0, 2 + k) = bank::Trimmed((*row).*keys[k]);
    RowWG = row->WGNo.value_or(0);
    // The amount counts as cash only if CSH is set. Without it RowAmount stays zero, and the
    // ceiling for the new amount is the group's sum alone.
    if (row->CSH) {
      RowAmount = row->Amt.value_or(Money());
      mfgCashDetail.TextMatrix(0, 1) = journal::MoneyText(RowAmount, "#,###,###.00");
      txtDataEntry[2].Text = journal::MoneyText(RowAmount, "##,###,###.00");
    }
    for (int c = 0; c < 2; ++c) {
      mfgCashDetail.Row = 0;
      mfgCashDetail.Col = c;
      mfgCashDetail.CellBackColor = bank::kChosenRowColor;
    }
  }
}

void frmEDIT_CSHSV::DepositRecordCheck() {
  if (!RecordButtonCheck({0, 1, 2})) return;
  if (!DayWithinYear()) return;
  const std::optional<Money> amount = EntryAmount();
  if (!amount) return;
  // The deposit may hold what its group held besides it, and no more.
  const Money ceiling = journal::SumFundCashByWG(RowWG) + RowAmount;
  // With 300.00 from SumFundCashByWG and 500.00 loaded in the row, the ceiling is 800.00: an entry
  // of 800.00 passes and 800.01 is refused. Because the row's loaded amount is added, saving it
  // unchanged still passes when the group's sum is zero.
  if (*amount > ceiling) {
    forms::MsgBox("เกิดความผิดพลาด... จำนวนเงินที่นำฝากมากกว่าเงินสดคงเหลือของรายการนี้" + forms::vbCrLf + "นำฝากได้ไม่เกิน " +
                      journal::MoneyText(ceiling, "##,###,###.00") + " บาท โปรดตรวจสอบอีกครั้ง",
                  forms::vbOKOnly + forms::vbExclamation, bank::kRecordCheckTitle);
    return;
  }
  // A returned text is the reason for refusing and is shown as it comes; no text lets the save go
  // on.
  if (const auto refusal = bank::DepositEditRefusal(mdMain::SelectedIdNo, Account.BB_Id, *amount)) {
    forms::MsgBox(*refusal, forms::vbOKOnly + forms::vbExclamation, bank::kRecordCheckTitle);
    return;
  }
  // No check follows, so the buttons need not come back. The returns above leave them showing for
  // another try.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  // The item text is built anew from the fund's name and the account field, so the wording stored
  // before is not kept: fund "A" and account "B" give "นำ A ฝาก บ/ช B".
  bank::RewriteCashDepositRow(
      mdMain::SelectedIdNo,
      {D8601, DateMonth, txtDataEntry[0].Text, "นำ " + ItemName + " ฝาก บ/ช " + TrimStoredText(txtDataEntry[1].Text),
       Account.BB_Id, Account.Bank, *amount});
  Unload();
}

// --- Cheque deposit editor ------------------------------------------------------------

frmEDIT_CHQSV::frmEDIT_CHQSV() : bank::BankScreen("frmEDIT_CHQSV", 4) {
  const std::string title = "แก้ไขรายการนำเช็คฝากธนาคาร";
  auto caps = BoxCaptions("ฝากเข้าบัญชี");
  // The empty heading of width 0 stands for the hidden column 0. With it the amount is heading 4,
  // just as it is column 4 of mfgCHQ, from which LoadChequeDepositRow reads it.
  for (auto& c :
       bank::GridHeadings(120, 800, {{0, ""}, {1050, "เลขที่เช็ค"}, {1050, "วันที่"}, {3960, "รายการ"}, {1000, "จำนวนเงิน"}}))
    caps.push_back(c);
  Picture = bank::Pic("frmEDIT_CHQSV.bg", title, {"คลิกวันที่นำเช็คฝากธนาคาร จากปฏิทิน"}, caps);
  imgListBG.Add(bank::Pic("frmEDIT_CHQSV.bg1", title, {"คลิกเลือกบัญชีที่นำเช็คฝาก"}, caps));
  imgListBG.Add(bank::Pic("frmEDIT_CHQSV.bg2", title, {"คลิกปุ่ม บันทึก"}, caps));
  mfgCHQ.Move(bank::kChequeListLeft, 1100, bank::kChequeListWidth, 700);
  mfgCHQ.FontName = "Tahoma";
  mfgCHQ.FontSize = 9.75;
  bank::PlaceChequeDepositBoxes(*this, Frame1);
  bank::PlaceAccountList(picBankList, mfgBankAndBookBank, "frmEDIT_CHQSV");
  bank::MakeButton(imgBtnRecd, "frmEDIT_CHQSV.record", "บันทึก", 14600, 4060, 1800, 420);
  bank::MakeButton(imgBtnCancel, "frmEDIT_CHQSV.cancel", "ยกเลิก", 16600, 4060, 1800, 420);
  imgBtnRecd.Visible = false;
  // A cheque cannot be deposited before it was received. Day numbers are yyyymmdd, so < compares
  // them as dates: with a limit of 20240315, 20240314 is refused and 20240315 goes on to the
  // fiscal year test. A LimitDate of 0 holds no day back.
  cal.Check = [this](const core::PickedDate& d) {
    if (d.D8601 < LimitDate) {
      const core::DateCheckMessage m = core::MessageOf(core::DateCheck::Cheque);
      forms::MsgBox(m.prompt, forms::vbOKOnly, m.title);
      return false;
    }
    return bank::DayInFiscalYear(d);
  };
  // Once the day is in, the account list is shown in front of the other controls, and the focus is
  // parked in txtStandBy, away from the entry fields.
  cal.Taken = [this](const core::PickedDate& d) {
    DateMonth = d.MonthCode;
    ShowBackground(1);
    picBankList.Visible = true;
    picBankList.ZOrder(0);
    txtStandBy.SetFocus();
  };
  tmrStart.onTimer = [this] { EditStartTimer(); };
  mfgBankAndBookBank.onClick = [this] { bank::BankGridClick(*this, mfgBankAndBookBank, picBankList); };
  imgBtnRecd.onClick = [this] { ChequeEditRecordCheck(); };
}

void frmEDIT_CHQSV::Form_Load() {
  // LoadChequeDepositRow returns early when the row is missing, so a limit left from an earlier
  // cheque has to be cleared here.
  LimitDate = 0;
  BankEditFormLoad();
  bank::SetupChequeGrid(mfgCHQ, mfgBankAndBookBank);
  picBankList.Move(bank::kAccountListLeft, bank::kAccountListTop);
  tmrStart.Enabled = true;
}

// The order matters: the handed-over amount is written first and the stored row's amount then
// replaces it. The handed-over one stays only if the row is not found.
void frmEDIT_CHQSV::EditStartTimer() {
  txtDataEntry[2].Text = mdMain::HandOverAmount.PlainText();
  cal.Show();
  LoadChequeDepositRow(mdMain::SelectedIdNo);
  bank::FillBookBankGridNoBalance(mfgBankAndBookBank);
  tmrStart.Enabled = false;
}

// A column without a value leaves its field or member as it stands. The stored day goes into
// D8601, so the row can be recorded again without picking a new one.
void frmEDIT_CHQSV::LoadChequeDepositRow(int64_t idNo) {
  const std::optional<bank::StoredRow> row = bank::ReadChequeDepositRow(idNo);
  if (!row) return;
  mfgCHQ.Clear();
  mfgCHQ.Rows = 1;
  bank::FillChequeLine(mfgCHQ, 0, *row, row->TrnDate.value_or(""));
  if (row->TrnDate) txtDataEntry[0].Text = *row->TrnDate;
  // Read back from the line just filled, so the field and the list show the same text;
  // FillChequeLine must run first.
  txtDataEntry[2].Text = mfgCHQ.TextMatrix(0, 4);
  if (row->D8601No) D8601 = *row->D8601No;
  if (row->BB_Nm) txtDataEntry[1].Text = bank::Trimmed(row->BB_Nm);
  // The text starts from this row's own item, whatever another screen left.
  txtDataEntry[3].Text = "นำเช็ค " + LookupFundName(bank::Trimmed(row->FID), "Name") + "ฝากเข้า บ/ช ";
  // A row without a cheque number counts as 0. Both 0 and kNoSourceRow mean that there is no
  // cheque to look up.
  const int64_t cheque = row->CBQIDNo.value_or(0);
  // The limit: the deposited cheque's receipt date, read now; none without that row.
  LimitDate = cheque != 0 && cheque != kNoSourceRow ? bank::StoredRowDay(cheque) : 0;
}

// Follows the steps of the cash editor without the cash ceiling. The cheque number and the account
// come from mdMain and not from the loaded row, so they must belong to this deposit when the
// button is clicked.
void frmEDIT_CHQSV::ChequeEditRecordCheck() {
  if (!RecordButtonCheck({0, 1, 2})) return;
  if (!DayWithinYear()) return;
  const std::optional<Money> amount = EntryAmount();
  if (!amount) return;
  if (const auto refusal = bank::DepositEditRefusal(mdMain::SelectedIdNo, mdMain::SelBB_Id, *amount)) {
    forms::MsgBox(*refusal, forms::vbOKOnly + forms::vbExclamation, bank::kRecordCheckTitle);
    return;
  }
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  bank::RewriteChequeDepositRow(mdMain::SelectedIdNo,
                                {mdMain::SelectedCBQID, D8601, DateMonth, txtDataEntry[0].Text, txtDataEntry[3].Text,
                                 mdMain::SelBB_Id, mdMain::SelBank, *amount});
  Unload();
}

// --- Interest editor ----------------------------------------------------------------

frmEDIT_INTRUB::frmEDIT_INTRUB() : bank::BankScreen("frmEDIT_INTRUB", 4) {
  const std::string title = "แก้ไขรายการดอกเบี้ยเงินฝาก";
  const auto caps = BoxCaptions("รายการ");
  Picture = bank::Pic("frmEDIT_INTRUB.bg", title, {"แก้ไขข้อมูลในช่องสีเหลือง"}, caps);
  const char* const prompts[4] = {"แก้ไขข้อมูลในช่องสีเหลือง", "คลิกวันที่ได้รับดอกเบี้ย จากปฏิทิน", "แก้ไขจำนวนเงินที่ได้รับ", "คลิกปุ่ม บันทึก"};
  // The backgrounds are numbered from 1, so prompts[1], which asks for the day, is the one
  // ShowBackground(2) calls for.
  for (int i = 0; i < 4; ++i)
    imgListBG.Add(bank::Pic("frmEDIT_INTRUB.bg" + std::to_string(i + 1), title, {prompts[i]}, caps));
  const char* const kinds[4] = {"เงินฝากออมทรัพย์ บัญชีเงินอุดหนุนทั่วไป", "เงินฝาก บัญชีโครงการอาหารกลางวัน",
                                "เงินฝาก บัญชีเงินรายได้สถานศึกษา", "เงินฝาก บัญชีอื่น"};
  // Every picture lists the four kinds and ticks one of them: picture 2 ticks the second line.
  // StartTimer picks pictures 2 and 3 by number, so the order of kinds must stay in step with it.
  for (int i = 0; i < 4; ++i) {
    std::vector<std::string> lines;
    for (int j = 0; j < 4; ++j) lines.push_back(std::string(i == j ? "☑ " : "☐ ") + kinds[j]);
    imgListTransType.Add(bank::Pic("frmEDIT_INTRUB.kind" + std::to_string(i + 1), "ดอกเบี้ยจาก", lines, {}, "panel"));
  }
  picTransType.Move(0, 780, 6135, 1935);
  cal.Box().Move(7000, 1000);
  txtDataEntry[0].Move(11400, 700, 2200, 420);
  txtDataEntry[0].BackColor = 0x80000018;
  Frame1.Move(11400, 1200, 6900, 420);
  Frame1.BorderStyle = 0;
  // The item text follows from the kind of interest and is not typed; disabling the frame shuts
  // the field inside it.
  Frame1.Enabled = false;
  txtDataEntry[1].SetContainer(Frame1);
  txtDataEntry[1].Move(0, 0, 6900, 420);
  // The amount has a frame of its own so that StartTimer can shut it for a locked row while the
  // day stays open.
  fraAmt.Move(11400, 1700, 2200, 420);
  fraAmt.BorderStyle = 0;
  txtDataEntry[2].SetContainer(fraAmt);
  txtDataEntry[2].Move(0, 0, 2200, 420);
  txtDataEntry[3].Visible = false;
  picDisable.Move(13800, 1650, 4700, 900);
  picDisable.Picture =
      bank::Pic("frmEDIT_INTRUB.locked", "",
                {"แก้ไขจำนวนเงินไม่ได้ เพราะถอนเงินไปแล้ว", "หากต้องการแก้ไข ให้ลบรายการแล้วบันทึกใหม่"}, {}, "panel");
  picDisable.Visible = false;
  picBankList.Visible = false;
  mfgBankAndBookBank.SetContainer(picBankList);
  bank::MakeButton(imgBtnRecd, "frmEDIT_INTRUB.record", "บันทึก", 14600, 4060, 1800, 420);
  bank::MakeButton(imgBtnCancel, "frmEDIT_INTRUB.cancel", "ยกเลิก", 16600, 4060, 1800, 420);
  imgBtnRecd.Visible = false;
  // The day comes from the calendar. The focus leaves the field at once, so nothing is typed into
  // it.
  txtDataEntry[0].onGotFocus = [this] {
    ShowBackground(2);
    cal.Show();
    txtStandBy.SetFocus();
  };
  txtDataEntry[1].onGotFocus = [this] { ShowBackground(3); };
  txtDataEntry.ForEach([this](forms::TextBox& t, int i) {
    t.onKeyPress = [this, i](int& k) {
      if (!AmountKeyAllowed(k)) {
        k = 0;
        return;
      }
      if (!TrimStoredText(txtDataEntry[2].Text).empty()) imgBtnRecd.Visible = true;
      if (i == 2) ShowBackground(4);
    };
  });
  // With a locked amount the user cannot type in the amount field, which is what otherwise brings
  // up the record button, so the picked day has to show it.
  cal.Taken = [this](const core::PickedDate& d) {
    DateMonth = d.MonthCode;
    ShowBackground(3);
    if (mdMain::AmtLockFlag == "Y") imgBtnRecd.Visible = true;
  };
  tmrStart.onTimer = [this] { StartTimer(); };
  imgBtnRecd.onClick = [this] { InterestRecordCheck(); };
}

void frmEDIT_INTRUB::Form_Load() {
  KindKey.clear();
  BankEditFormLoad();
  picTransType.Move(0, 780);
  bank::SetupAccountGrid(mfgBankAndBookBank, bank::kNoBalanceColumns);
  picBankList.Move(bank::kAccountListLeft, bank::kAccountListTop);
  tmrStart.Enabled = true;
}

void frmEDIT_INTRUB::Form_Unload(int& Cancel) {
  // The lock belongs to one opening. Left at "Y", it would lock the amount of the next interest
  // row as well.
  mdMain::AmtLockFlag.clear();
  BankScreen::Form_Unload(Cancel);
}

// Shows what the caller handed over in mdMain: day, item text, amount and lock. The stored row is
// not read here.
void frmEDIT_INTRUB::StartTimer() {
  D8601 = mdMain::SelectedD8601;
  // Without a day picked the row keeps its own month.
  if (!MonthOf(D8601).empty()) DateMonth = MonthOf(D8601);
  txtDataEntry[0].Text = core::TrnDateText(D8601);
  txtDataEntry[3].Text = mdMain::SelItemText;
  txtDataEntry[2].Text = mdMain::HandOverAmount.PlainText();
  // A locked row gets a white amount field in a disabled frame and the notice explaining why. An
  // open one gets the colour that the constructor gave the day field.
  const bool locked = mdMain::AmtLockFlag == "Y";
  txtDataEntry[2].BackColor = locked ? 0xFFFFFF : 0x80000018;
  fraAmt.Enabled = !locked;
  picDisable.Visible = locked;
  // One fund number means the lunch kind; other funds are "OTHER". The key also supplies the item
  // text saved with the row, so InterestKindOf must know both keys.
  const bool lunch = mdMain::SelFID == "020115";
  picTransType.Picture = imgListTransType.ListImages(lunch ? 2 : 3).Picture;
  KindKey = lunch ? "LNCHX" : "OTHER";
  txtDataEntry[1].Text = bank::InterestKindOf(KindKey)->itemText;
  bank::FillBookBankGridNoBalance(mfgBankAndBookBank);
  tmrStart.Enabled = false;
}

void frmEDIT_INTRUB::InterestRecordCheck() {
  if (!RecordButtonCheck({2, 1, 0})) return;
  if (!DayWithinYear()) return;
  const bool locked = mdMain::AmtLockFlag == "Y";
  Money amount;
  // For a locked row the amount is not read and stays zero. The locked flag is passed with it, so
  // that the zero can be told from an entered amount.
  if (!locked) {
    const std::optional<Money> a = EntryAmount();
    if (!a) return;
    amount = *a;
  }
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  bank::SaveInterestEdit(mdMain::SelectedIdNo,
                         {KindKey, D8601, DateMonth, txtDataEntry[0].Text, txtDataEntry[1].Text, amount, locked});
  Unload();
}
