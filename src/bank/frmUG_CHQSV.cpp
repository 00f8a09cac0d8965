/*
 * Takes one waiting cheque through choice, deposit day and account, then records its whole amount
 * as a deposit. Form_Load prepares the grids and arms a timer whose run fills both lists and picks
 * the first step: a handed-over cheque goes straight to the calendar, otherwise the list waits for
 * a click. A clicked cheque is put into mdMain's shared state, the same place a handed-over one
 * comes from, so the record step reads both alike. The grid helpers and the click handler depend
 * on one column layout and must change together.
 */
#include "bank/frmUG_CHQSV.h"

#include "bank/account_panels.h"
#include "bank/bank_shared.h"
#include "bank/cheque_deposit.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/balances.h"

MT_SCREEN_INSTANCE(frmUG_CHQSV)

namespace bank {

void SetupChequeGrid(forms::FlexGrid& mfgCHQ, forms::FlexGrid& mfgBankAndBookBank) {
  mfgCHQ.Clear();
  mfgCHQ.FixedRows = 0;
  mfgCHQ.FixedCols = 0;
  mfgCHQ.Rows = 0;
  mfgCHQ.Cols = 13;
  const int widths[5] = {0, 1050, 1050, 3960, 1000};
  // Column 0 and columns 5 to 12 get width 0: they carry the row number and the codes that the
  // click handler reads back, without showing them.
  for (int c = 0; c < 13; ++c) mfgCHQ.ColWidth(c) = c < 5 ? widths[c] : 0;
  SetupAccountGrid(mfgBankAndBookBank, kNoBalanceColumns);
}

void PlaceChequeDepositBoxes(BankScreen& s, forms::Frame& Frame1) {
  // Between the cheque list and the boxes' captions, clear of both.
  s.cal.Box().Move(kChequeListLeft + kChequeListWidth + 45, 1100);
  s.txtDataEntry[0].Move(11400, 700, 2200, 420);
  s.txtDataEntry[1].Move(11400, 1200, 4500, 420);
  s.txtDataEntry[1].Locked = true;
  Frame1.Move(11400, 1700, 2200, 420);
  Frame1.BorderStyle = 0;
  Frame1.Enabled = false;
  s.txtDataEntry[2].SetContainer(Frame1);
  // The position counts from Frame1, so 0, 0 shows at the frame's own 11400, 1700.
  s.txtDataEntry[2].Move(0, 0, 2200, 420);
  // Box 3 stays hidden but is still in use: it carries the item text that goes into the deposit
  // entry.
  s.txtDataEntry[3].Visible = false;
}

// The line must exist already, so the caller sets Rows first. The leading spaces are only padding,
// which the click handler trims off; a missing amount is shown as zero.
void FillChequeLine(forms::FlexGrid& mfgCHQ, int line, const StoredRow& row, const std::string& dateText) {
  mfgCHQ.TextMatrix(line, 0) = Trimmed(row.Id_No);
  mfgCHQ.TextMatrix(line, 1) = " " + Trimmed(row.CHQ_No);
  mfgCHQ.TextMatrix(line, 2) = " " + dateText;
  mfgCHQ.TextMatrix(line, 3) = "  " + Trimmed(row.Item);
  mfgCHQ.TextMatrix(line, 4) = journal::MoneyText(row.Amt.value_or(Money()), "#,###,###.00");
  const std::optional<std::string> StoredRow::*const hidden[8] = {
      &StoredRow::MainGrp, &StoredRow::SubGrp, &StoredRow::ItemCode, &StoredRow::CATR,
      &StoredRow::SBCATR,  &StoredRow::RKN,    &StoredRow::LinkID,   &StoredRow::FID};
  // The order of the array fixes the columns: k = 0 puts MainGrp in column 5, k = 6 puts LinkID in
  // column 11 and k = 7 puts FID in column 12. Reordering it would make mfgCHQ_Click hand over the
  // wrong codes.
  for (int k = 0; k < 8; ++k) mfgCHQ.TextMatrix(line, 5 + k) = Trimmed(row.*hidden[k]);
}

std::function<bool(const core::PickedDate&)> ChequeDayCheck() {
  // The lambda reads SelectedD8601 when a day is checked, not when the check is built; the form
  // builds it in its constructor, before a cheque has been chosen from the list.
  auto notBefore = core::NotBeforeCheck(core::DateCheck::Cheque, [] { return mdMain::SelectedD8601; });
  return [notBefore](const core::PickedDate& d) { return notBefore(d) && DayInFiscalYear(d); };
}

}  // namespace bank

namespace {

const std::vector<std::pair<int, std::string>> kChequeHeadings = {
    {0, ""}, {1050, "เลขที่เช็ค"}, {1050, "วันที่รับ"}, {3960, "รายการ"}, {1000, "จำนวนเงิน"}};

}  // namespace

frmUG_CHQSV::frmUG_CHQSV() : bank::BankScreen("frmUG_CHQSV", 4) {
  const std::string title = "นำเช็คฝากธนาคาร";
  auto heads = bank::GridHeadings(120, 800, kChequeHeadings);
  for (const auto& c : std::vector<forms::PictureCaption>{
           {9840, 760, "วันที่นำฝาก", 9}, {9840, 1260, "ฝากเข้าบัญชี", 9}, {9840, 1760, "จำนวนเงิน (บาท)", 9}})
    heads.push_back(c);
  Picture = bank::Pic("frmUG_CHQSV.bg", title, {"รายการเช็ครอนำฝาก"}, heads);
  const char* const prompts[4] = {"คลิกเลือกเช็คที่จะนำฝาก", "คลิกวันที่นำเช็คฝากธนาคาร จากปฏิทิน", "คลิกเลือกบัญชีที่นำเช็คฝาก",
                                  "คลิกปุ่ม บันทึก"};
  // The order is that of the steps: 1 asks for the cheque, 2 for the day, 3 for the account and 4
  // for the record button. The ShowBackground calls below rely on these numbers.
  for (int i = 0; i < 4; ++i)
    imgListBG.Add(bank::Pic("frmUG_CHQSV.bg" + std::to_string(i + 1), title, {prompts[i]}, heads));

  mfgCHQ.Move(bank::kChequeListLeft, 1100, bank::kChequeListWidth, 2800);
  mfgCHQ.FontName = "Tahoma";
  mfgCHQ.FontSize = 9.75;
  bank::PlaceChequeDepositBoxes(*this, Frame1);
  bank::PlaceAccountList(picBankList, mfgBankAndBookBank, "frmUG_CHQSV");
  mfgBankAndBookBank.FontName = "Tahoma";
  mfgBankAndBookBank.FontSize = 9.75;
  bank::MakeButton(imgBtnRecd, "frmUG_CHQSV.record", "บันทึก", 14600, 4060, 1800, 420);
  bank::MakeButton(imgBtnCancel, "frmUG_CHQSV.cancel", "ยกเลิก", 16600, 4060, 1800, 420);
  imgBtnRecd.Visible = false;

  cal.Check = bank::ChequeDayCheck();
  cal.Taken = [this](const core::PickedDate& d) {
    DateMonth = d.MonthCode;
    ShowBackground(3);
    picBankList.Visible = true;
    picBankList.ZOrder(0);
    txtStandBy.SetFocus();
  };
  tmrStart.onTimer = [this] { StartTimer(); };
  mfgCHQ.onClick = [this] { mfgCHQ_Click(); };
  mfgBankAndBookBank.onClick = [this] { bank::BankGridClick(*this, mfgBankAndBookBank, picBankList); };
  imgBtnRecd.onClick = [this] { RecordButtonCheck_Click(); };
}

void frmUG_CHQSV::Form_Load() {
  ChequeDates.clear();
  BankEditFormLoad();
  bank::SetupChequeGrid(mfgCHQ, mfgBankAndBookBank);
  picBankList.Move(bank::kAccountListLeft, bank::kAccountListTop);
  tmrStart.Enabled = true;
}

void frmUG_CHQSV::StartTimer() {
  // Only a positive handed-over amount fills the boxes; from the bank menu they stay as they are
  // until a cheque is clicked.
  if (mdMain::HandOverAmount > Money()) {
    txtDataEntry[3].Text = mdMain::SelItemText;
    txtDataEntry[2].Text = journal::MoneyText(mdMain::HandOverAmount, "#,###,###.00");
  }
  LoadPendingCheques();
  bank::FillBookBankGridNoBalance(mfgBankAndBookBank);
  if (!mdMain::HandOverAmount.IsZero()) {
    ShowBackground(2);
    cal.Show();
  } else {
    cal.Hide();
    ShowBackground(1);
  }
  // The timer is switched off after its first run; another run would reload the lists and throw
  // the user back to the first step.
  tmrStart.Enabled = false;
}

void frmUG_CHQSV::LoadPendingCheques() {
  const std::vector<bank::StoredRow> rows = bank::ReadWaitingCheques();
  mfgCHQ.Clear();
  mfgCHQ.Rows = static_cast<int>(rows.size());
  ChequeDates.clear();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    bank::FillChequeLine(mfgCHQ, i, rows[i], bank::Trimmed(rows[i].TrnDate));
    // One entry is pushed for each line, so the index in ChequeDates equals the grid line. A
    // cheque without a day gets 0 rather than being skipped, which would shift the later ones.
    ChequeDates.push_back(rows[i].D8601No.value_or(0));
  }
}

void frmUG_CHQSV::mfgCHQ_Click() {
  const int r = mfgCHQ.Row;
  // A handed-over cheque cannot be swapped for another from the list, and a click on an empty list
  // or outside its lines does nothing.
  if (!mdMain::HandOverAmount.IsZero() || mfgCHQ.Rows.get() == 0 || r < 0 || r >= mfgCHQ.Rows.get()) return;
  ShowBackground(2);
  cal.Show();
  auto cell = [&](int c) { return TrimStoredText(mfgCHQ.TextMatrix(r, c)); };
  // Text that is no number, or one too large for 64 bits, gives 0, so an empty LinkID cell counts
  // as no link.
  auto number = [](const std::string& s) -> int64_t {
    try {
      return std::stoll(s);
    } catch (const std::exception&) {
      return 0;
    }
  };
  const int64_t id = number(cell(0));
  // Column 11 is LinkID. A cheque in row 57 with link 40 hands over 40; without a link it hands
  // over 57, its own number.
  const int64_t link = number(cell(11));
  // The deposit continues the cheque's own chain.
  mdMain::HandOver(mdMain::ChosenRow{.IdNo = id,
                                     .LinkID = link != 0 ? link : id,
                                     .WG = id,
                                     .CBQID = id,
                                     .D8601 = r < static_cast<int>(ChequeDates.size()) ? ChequeDates[r] : 0});
  mdMain::HandOver(
      mdMain::ChosenItem{.CATR = cell(8), .MainGrp = cell(5), .SubGrp = cell(6), .ItemCode = cell(7), .FID = cell(12)});
  txtDataEntry[3].Text = "นำเช็คเลขที่ " + cell(1) + " ฝาก";
  // The amount is parsed back from the cell's formatted text; text that cannot be parsed becomes
  // zero.
  txtDataEntry[2].Text = journal::MoneyText(Money::Parse(cell(4)).value_or(Money()), "#,###,###.00");
  // A day accepted for another cheque need not hold for this one.
  D8601 = 0;
  txtDataEntry[0].Text = "";
}

void frmUG_CHQSV::RecordButtonCheck_Click() {
  if (!RecordButtonCheck({0, 1, 2})) return;
  if (!DayWithinYear()) return;
  const std::optional<Money> amount = EntryAmount();
  if (!amount) return;
  // The source row and item codes come from the shared state; the day, month code and texts are
  // then set from this screen.
  bank::ChequeDepositEntry e = bank::ChequeDepositFromSharedState();
  e.D8601 = D8601;
  e.Mnth = DateMonth;
  e.DateText = txtDataEntry[0].Text;
  e.ItemText = txtDataEntry[3].Text;
  // Both buttons go before the write starts, so a second click cannot record the deposit again or
  // cancel it halfway.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  bank::RecordChequeDeposit(e, *amount);
  Unload();
}
