/*
 * Moves cash of one fund into a bank account in steps, each opening the next. A timer tick after
 * loading fills the fund and account grids; a fund click leads to a cash row, taken directly or
 * picked from a list panel. Both ways pass the row through mdMain to SourceFromSharedState, which
 * copies it into Entry and opens the account panel. The account and the calendar day complete
 * Entry, and the record step counts the remaining cash again before it writes.
 */
#include "bank/frmBank_SaveCSH.h"

#include "bank/bank_shared.h"
#include "bank/cash_funds.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/balances.h"
#include "journal/payment_cash.h"

MT_SCREEN_INSTANCE(frmBank_SaveCSH)

namespace {

constexpr const char* kTitle = "นำเงินสดฝากธนาคาร";

// Empties a grid and gives it one column per listed width, with no fixed rows or columns. A width
// of 0 keeps a column in the grid but out of sight, so hidden columns still count in column
// numbers.
void Columns(forms::FlexGrid& g, std::initializer_list<int> widths) {
  g.Clear();
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Cols = static_cast<int>(widths.size());
  int c = 0;
  for (int w : widths) g.ColWidth(c++) = w;
  g.FontName = "Tahoma";
  g.FontSize = 9.75;
}

// These widths must equal those given to mfgBankWDW in SetupCashGrid, or the painted headings
// drift off the columns. With the grid at 120, the third column starts at 120 + 1440 + 3590 =
// 5150.
const std::vector<std::pair<int, std::string>> kAccountHeadings = {
    {1440, "ธนาคาร"}, {3590, "ชื่อบัญชี"}, {1200, "ประเภท"}, {1570, "เลขที่บัญชี"}, {1210, "ยอดคงเหลือ"}};

}  // namespace

frmBank_SaveCSH::frmBank_SaveCSH() : bank::BankScreen("frmBank_SaveCSH", 3) {
  Width = 9460;
  Height = 9420;
  tmrStart.Interval = 80;
  const std::vector<forms::PictureCaption> fundHeads = {{180, 2300, "ประเภทเงินที่มีเงินสดในมือ", 9},
                                                        {5280, 2300, "เงินสด", 9}};
  Picture = bank::Pic("frmBank_SaveCSH.bg", kTitle, {"คลิกเลือกประเภทเงินที่จะนำเงินสดฝากธนาคาร"}, fundHeads);
  const char* const prompts[4] = {"คลิกเลือกบัญชีเงินฝากที่จะนำเงินฝาก", "", "คลิกวันที่นำเงินฝากธนาคาร จากปฏิทิน",
                                  "ตรวจสอบจำนวนเงิน แล้วคลิกปุ่ม บันทึก"};
  // The empty second prompt yields an empty list rather than a list holding one blank line, so
  // that background carries no guidance.
  for (int i = 0; i < 4; ++i)
    imgListBG.Add(bank::Pic("frmBank_SaveCSH.bg" + std::to_string(i + 1), kTitle,
                            *prompts[i] ? std::vector<std::string>{prompts[i]} : std::vector<std::string>{}));

  mfgCashDetail.Move(120, 2600, 6300, 3700);
  picSelectItem.Move(10, 2220, 7695, 3315);
  picSelectItem.Visible = false;
  picSelectItem.Picture = bank::Pic("frmBank_SaveCSH.rows", "เลือกรายการรับเงินสดที่จะนำฝาก", {},
                                    {{180, 680, "วันที่", 9}, {1180, 680, "รายการ", 9}, {6600, 680, "เงินสด", 9}}, "panel");
  mfgShowRecordID.SetContainer(picSelectItem);
  mfgShowRecordID.Move(120, 960, 7470, 2200);
  lblCloseCashDetail02.SetContainer(picSelectItem);
  bank::MakeButton(lblCloseCashDetail02, "ปิด", 7150, 40, 495, 400);

  piGetAccNo.Move(0, 0, 9460, 6680);
  piGetAccNo.Visible = false;
  piGetAccNo.Picture = bank::Pic("frmBank_SaveCSH.accounts", kTitle, {"จะนำเงินฝากเข้าบัญชีใด คลิกเลือกบัญชี"},
                                 bank::GridHeadings(120, 2300, kAccountHeadings), "panel");
  // The panel covers the screen's guidance, so it repeats the step asked for.
  imgWDWFromBNK.Add(bank::Pic("frmBank_SaveCSH.accounts.chosen", kTitle, {prompts[2]},
                              bank::GridHeadings(120, 2300, kAccountHeadings), "panel"));
  // The order of adding fixes the numbers used later: picture 1 asks for the day and is handed
  // over on an account click, picture 2 asks for the amount check and is set once a day is taken.
  imgWDWFromBNK.Add(bank::Pic("frmBank_SaveCSH.accounts.day", kTitle, {prompts[3]},
                              bank::GridHeadings(120, 2300, kAccountHeadings), "panel"));
  mfgBankWDW.SetContainer(piGetAccNo);
  mfgBankWDW.Move(120, 2600, 9080, 1650);
  // The calendar lives inside the account panel, so it shows only while the panel does. Its top at
  // 4350 clears the account grid, which ends at 2600 + 1650 = 4250.
  cal.Box().SetContainer(piGetAccNo);
  cal.Box().Move(6600, 4350);

  picDataEntry.Move(0, 6680, 9460, 2300);
  picDataEntry.Picture =
      bank::Pic("frmBank_SaveCSH.entry", "", {},
                {{240, 330, "วันที่นำฝาก", 9}, {240, 830, "ฝากเข้าบัญชี", 9}, {240, 1330, "จำนวนเงิน (บาท)", 9}}, "panel");
  const int tops[3] = {300, 800, 1300};
  for (int i = 0; i < 3; ++i) {
    txtDataEntry[i].SetContainer(picDataEntry);
    txtDataEntry[i].Move(2200, tops[i], i == 1 ? 6900 : 2400, 420);
    txtDataEntry[i].TabIndex = i + 1;
  }
  imgBtnRecd.SetContainer(picDataEntry);
  imgBtnCancel.SetContainer(picDataEntry);
  bank::MakeButton(imgBtnRecd, "frmBank_SaveCSH.record", "บันทึก", 5200, 1300, 1700, 420);
  bank::MakeButton(imgBtnCancel, "frmBank_SaveCSH.cancel", "ยกเลิก", 7200, 1300, 1700, 420);
  imgBtnRecd.Visible = false;

  tmrStart.onTimer = [this] { DepositStartTimer(); };
  mfgCashDetail.onClick = [this] { mfgCashDetail_Click(); };
  mfgShowRecordID.onClick = [this] { mfgShowRecordID_Click(); };
  lblCloseCashDetail02.onClick = [this] { bank::CloseCashDetail(Cash()); };
  mfgBankWDW.onClick = [this] { mfgBankWDW_Click(); };
  txtDataEntry[2].onChange = [this] { BankAmountChange(2, false); };
  imgBtnRecd.onClick = [this] { CashDepositRecordClick(); };
  cal.Taken = [this](const core::PickedDate& d) {
    // The day and month recorded are the ones in Entry; the inherited DateMonth is kept in step
    // with them. The record button first appears here, so a day has to be picked before anything
    // can be saved.
    Entry.D8601 = d.D8601;
    Entry.Mnth = d.MonthCode;
    DateMonth = d.MonthCode;
    imgBtnRecd.Visible = true;
    imgBtnCancel.Visible = true;
    ShowBackground(4);
    piGetAccNo.Picture = imgWDWFromBNK.ListImages(2).Picture;
    txtDataEntry[2].SetFocus();
  };
}

void frmBank_SaveCSH::Form_Load() {
  // Wipes the source, account and day of an earlier deposit, so that none of them can slip into
  // this one.
  Entry = {};
  Account = {};
  SourceChosen = false;
  Move(120, (forms::Screen().Height - 9420) / 2, 9460, 9420);
  SetupCashGrid();
  piGetAccNo.Move(0, 0);
  picDataEntry.Move(0, 6680);
  picSelectItem.Move(10, 2220);
  CalendarStart();
  for (int i = 0; i < 3; ++i) txtDataEntry[i].Visible = false;
  tmrStart.Enabled = true;
}

void frmBank_SaveCSH::SetupCashGrid() {
  Columns(mfgCashDetail, {5000, 1030, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Columns(mfgBankWDW, {1440, 3590, 1200, 1570, 1210});
  // The three visible columns match the headings painted on picSelectItem: with the grid at 120
  // they start at 120, 1120 and 6540, and each heading stands 60 further right.
  Columns(mfgShowRecordID, {0, 0, 0, 1000, 5420, 1000, 0, 0, 0, 0, 0, 0});
}

void frmBank_SaveCSH::DepositStartTimer() {
  bank::FillBookBankGrid(mfgBankWDW, {}, false);
  bank::LoadCashFunds(mfgCashDetail, bank::CashUse::Deposit);
  tmrStart.Enabled = false;
}

void frmBank_SaveCSH::mfgCashDetail_Click() {
  bank::CashDetailClick(Cash(), [this](const std::string& fid) { TakeSingleCashRow(fid); });
}

// Call this only after a cash row has been handed over to mdMain. It copies the row's identity
// into Entry, so later changes to the shared selection do not alter the deposit's source, and it
// marks the source as chosen.
void frmBank_SaveCSH::SourceFromSharedState() {
  Entry.SourceIdNo = mdMain::SelectedIdNo;
  Entry.SourceLinkID = mdMain::SelectedLinkID;
  Entry.SourceWG = mdMain::SelectedWG;
  Entry.MainGrp = mdMain::SelMainGrp;
  Entry.SubGrp = mdMain::SelSubGrp;
  Entry.ItemCode = mdMain::SelItemCode;
  Entry.FID = mdMain::SelFID;
  Entry.CATR = mdMain::SelCATR;
  Entry.ItemName = mdMain::SelName;
  SourceChosen = true;
  piGetAccNo.ZOrder(0);
  piGetAccNo.Visible = true;
  ShowBackground(1);
}

// Uses the fund's first cash row without showing the list and offers its available cash as the
// amount. A fund with no rows changes nothing, so the account panel stays closed.
void frmBank_SaveCSH::TakeSingleCashRow(const std::string& fid) {
  const std::vector<journal::CashRow> rows = journal::ReadFundCashRows(fid);
  if (rows.empty()) return;
  journal::HandOverCashRow(rows.front());
  SourceFromSharedState();
  txtDataEntry[2].Text = journal::MoneyText(mdMain::SrcCashAvail, "##,###,###.00");
}

void frmBank_SaveCSH::mfgShowRecordID_Click() {
  // When the clicked line hands over no row, the list stays open and Entry keeps its values.
  if (!bank::HandOverListedCashRow(mfgShowRecordID, mfgShowRecordID.Row)) return;
  SourceFromSharedState();
  picSelectItem.Visible = false;
}

void frmBank_SaveCSH::mfgBankWDW_Click() {
  bank::BalanceGridClick(*this, mfgBankWDW, piGetAccNo, imgWDWFromBNK.ListImages(1).Picture, Account);
  // Entry is refreshed from Account on every click, so the two name the same account when the
  // deposit is recorded.
  Entry.BB_Id = Account.BB_Id;
  Entry.Bank = Account.Bank;
}

void frmBank_SaveCSH::CashDepositRecordClick() {
  if (!RecordButtonCheck({0, 1, 2})) return;
  if (!DayWithinYear()) return;
  const std::optional<Money> amount = EntryAmount();
  if (!amount) return;
  // The cash left is counted afresh: only what the money group still holds can go.
  const Money left = journal::SumFundCashByWG(Entry.SourceWG);
  // The limit is the whole money group's cash, not the single row's, and equality passes: with
  // 500.00 left, 500.00 goes through and 500.01 is refused. A refusal returns before the buttons
  // are hidden, so the amount can be corrected and tried again.
  if (!SourceChosen || *amount > left) {
    forms::MsgBox("เกิดความผิดพลาด... จำนวนเงินที่นำฝากมากกว่าเงินสดคงเหลือของรายการนี้" + forms::vbCrLf + "เงินสดคงเหลือ " +
                      journal::MoneyText(left, "##,###,###.00") + " บาท โปรดตรวจสอบอีกครั้ง",
                  forms::vbOKOnly + forms::vbExclamation, bank::kRecordCheckTitle);
    return;
  }
  // Hidden ahead of the write, so the deposit cannot be sent a second time.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  bank::RecordCashDeposit(Entry, *amount, txtDataEntry[0].Text, txtDataEntry[1].Text);
  Unload();
}
