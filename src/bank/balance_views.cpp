/*
 * Drives three screens: one account's statement, the cash in hand, and the picker of the cash that
 * pays an advance. On load each sets its grid's columns and starts a timer; the first tick reads
 * the rows, fills the grid and switches the timer off, so there is one fill per load. The screens
 * take what to show from mdMain (SelBB_Id, SelBB_Nm, CashPickDay), which has to be set beforehand.
 * The picker hands the chosen cash row to the journal and signals its opener through one of the
 * opener's timers.
 */
#include "bank/balance_views.h"

#include "bank/balance_data.h"
#include "bank/bank_shared.h"
#include "bank/cash_funds.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/balances.h"
#include "journal/payment_cash.h"

MT_SCREEN_INSTANCE(frmBookBank_Trans)
MT_SCREEN_INSTANCE(frmCashOnHand)
MT_SCREEN_INSTANCE(frmCashForPay)

namespace {

constexpr forms::Color kLightYellow = 0xC0FFFF;
constexpr forms::Color kDarkRed = 0xC0;

std::string Amount(Money m) { return journal::MoneyText(m, "#,###,###.00"); }

// Leaves the grid without rows or fixed cells, since the headings are drawn in the form's picture.
// A width of 0 keeps a column out of sight while its cells still carry keys. Cols has to be set
// before the widths, which are addressed by column index.
void Columns(forms::FlexGrid& g, const std::vector<int>& widths) {
  g.Clear();
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Rows = 0;
  g.Cols = static_cast<int>(widths.size());
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) g.ColWidth(c) = widths[c];
}

}  // namespace

// --- Statement ------------------------------------------------------------------

std::string StatementKind(std::string_view fTran, std::string_view ym, Money bnk) {
  // The order of the tests decides: the sign of the amount counts only for lines the first two
  // tests let through. A "D" line stays interest even below zero, an "S" line of -50 is a
  // withdrawal, and an "R" line of 50 whose ym is not "Y" is a deposit.
  if (fTran == "R" && ym == "Y") return "ยกมา";
  if (fTran == "D") return "ด/บ";
  if (fTran == "W" || bnk < Money()) return "ถอน";
  return "ฝาก";
}

frmBookBank_Trans::frmBookBank_Trans() : forms::Form("frmBookBank_Trans") {
  bank::DialogFrame(*this, forms::vbFixedToolWindow, "รายการเคลื่อนไหวบัญชีเงินฝาก", 8000, 11240);
  // The heading widths repeat those in SetupStatementGrid (1030, 990, 4200, 1380) and start at the
  // grid's left edge, 120. Change both together, or the headings no longer stand over their
  // columns.
  Picture = bank::Pic(
      "frmBookBank_Trans.bg", "รายการเคลื่อนไหวเงินฝาก บัญชี", {},
      bank::GridHeadings(120, 900, {{1030, "วันที่"}, {990, "รายการ"}, {4200, "ประเภทเงิน"}, {1380, "จำนวนเงิน"}}));
  lblAccName.Move(120, 460, 7700, 400);
  lblAccName.Alignment = forms::vbCenter;
  lblAccName.FontBold = true;
  lblAccName.BackStyle = 0;
  mfgBankTrans.Move(120, 1180, 7700, 9500);
  mfgBankTrans.FontName = "Tahoma";
  mfgBankTrans.FontSize = 9.75;
  tmrStart.Interval = 80;
  tmrStart.onTimer = [this] {
    FillBankStatement();
    tmrStart.Enabled = false;
  };
}

void frmBookBank_Trans::Form_Load() {
  Move(100, 100, 8000, 11240);
  SetupStatementGrid();
  // The name is taken now but the account's id only at the timer's tick, so SelBB_Id must still
  // hold the same account then.
  lblAccName.Caption = mdMain::SelBB_Nm;
  tmrStart.Enabled = true;
}

void frmBookBank_Trans::Form_Unload(int& /*Cancel*/) { bank::UnloadSignalsCaller("frmRP_Daily_2515", "tmrHightLiht"); }

void frmBookBank_Trans::SetupStatementGrid() { Columns(mfgBankTrans, {1030, 990, 4200, 1380}); }

// Collects the lines first and writes the grid afterwards, because the row count is known only
// when the reader is through. Lines of 1,000, 500 and -200 give three rows and a fourth with the
// balance 1,300.00.
void frmBookBank_Trans::FillBankStatement() {
  std::vector<forms::RowTexts> shown;
  Money balance;
  bank::ForEachStatementLine(mdMain::SelBB_Id, [&](const bank::StatementLine& l) {
    forms::RowTexts& t = shown.emplace_back();
    t.Reserve(4, l.TrnDate.size() + l.fundName.size() + 40);
    // Goes into the still open first cell, so the date is shown with a space before it.
    t.Text() += ' ';
    t.Add(l.TrnDate);
    t.Add(StatementKind(l.FTran, l.YM, l.BNK));
    t.Add(l.fundName);
    AppendAmountText(l.BNK, t.Text());
    t.EndCell();
    balance += l.BNK;
  });
  mfgBankTrans.Clear();
  const int n = static_cast<int>(shown.size());
  // One row more than the lines: row n is the balance line, present even when the account has no
  // movements.
  mfgBankTrans.Rows = n + 1;
  for (int i = 0; i < n; ++i) mfgBankTrans.SetRowTexts(i, shown[static_cast<size_t>(i)]);
  mfgBankTrans.TextMatrix(n, 2) = std::string(44, ' ') + "ยอดคงเหลือ";
  mfgBankTrans.TextMatrix(n, 3) = Amount(balance);
  // The cell colours act on the current cell, so Row and Col walk over the two balance cells and
  // then go back to the top left.
  mfgBankTrans.Row = n;
  mfgBankTrans.Col = 2;
  mfgBankTrans.CellBackColor = kLightYellow;
  mfgBankTrans.Col = 3;
  mfgBankTrans.CellBackColor = kLightYellow;
  mfgBankTrans.CellForeColor = kDarkRed;
  mfgBankTrans.Row = 0;
  mfgBankTrans.Col = 0;
  // Free merging, allowed for the date and kind columns only: neighbouring lines with the same
  // text there share one cell.
  mfgBankTrans.MergeCells = 1;
  mfgBankTrans.MergeCol(0) = true;
  mfgBankTrans.MergeCol(1) = true;
}

// --- Cash on hand ------------------------------------------------------------------

frmCashOnHand::frmCashOnHand() : forms::Form("frmCashOnHand") {
  bank::DialogFrame(*this, forms::vbFixedToolWindow, "เงินสดในมือ", 6120, 3720);
  Picture = bank::Pic("frmCashOnHand.bg", "เงินสดคงเหลือในมือ", {},
                      {{180, 420, "รายการ", 9}, {4300, 420, "จำนวนเงิน", 9}, {180, 2820, "รวมเงินสดในมือ", 0}});
  mfgCashDetail.Move(120, 680, 5800, 2050);
  mfgCashDetail.FontName = "Tahoma";
  mfgCashDetail.FontSize = 9.75;
  lblSumCashInHand.Move(3300, 2780, 2600, 420);
  lblSumCashInHand.FontName = "Tahoma";
  lblSumCashInHand.FontSize = 12;
  lblSumCashInHand.Alignment = forms::vbRightJustify;
  lblSumCashInHand.BackStyle = 0;
  lblSumCashInHand.FontBold = true;
  tmrStart.Interval = 500;
  tmrStart.onTimer = [this] {
    FillCashOnHand();
    tmrStart.Enabled = false;
  };
}

void frmCashOnHand::Form_Load() {
  Move(230, 7580, 6120, 3720);
  SetupCashOnHandGrid();
  tmrStart.Enabled = true;
}

// Name and amount are visible; the nine columns of width 0 hold the row's keys in the order
// FillCashOnHand adds them.
void frmCashOnHand::SetupCashOnHandGrid() { Columns(mfgCashDetail, {4100, 1030, 0, 0, 0, 0, 0, 0, 0, 0, 0}); }

void frmCashOnHand::FillCashOnHand() {
  std::vector<forms::RowTexts> shown;
  Money total;
  bank::ForEachCashInHandRow([&](const bank::CashInHandRow& r) {
    forms::RowTexts& t = shown.emplace_back();
    t.Reserve(11, r.fundName.size() + 64);
    t.Add(r.fundName);
    AppendAmountText(r.left, t.Text());
    t.EndCell();
    // The order fixes the column of each key: MainGrp lands in column 2 and CBQID in column 10.
    // Together with name and amount that makes the 11 cells reserved above.
    for (std::string_view k : {r.MainGrp, r.SubGrp, r.ItemCode, r.FID, r.CATR, r.Id_No, r.LinkID, r.WG, r.CBQID})
      t.Add(k);
    total += r.left;
  });
  mfgCashDetail.Clear();
  mfgCashDetail.Rows = static_cast<int>(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) mfgCashDetail.SetRowTexts(static_cast<int>(i), shown[i]);
  lblSumCashInHand.Caption = Amount(total);
  // Shares the figure of the label outside this form. Until the first tick after a load it keeps
  // its earlier value.
  mdMain::CashOnHandTotal = total;
}

// --- Cash picker ---------------------------------------------------------------------

frmCashForPay::frmCashForPay() : forms::Form("frmCashForPay") {
  BorderStyle = forms::vbBSNone;
  ControlBox = false;
  ShowInTaskbar = false;
  FontName = "Tahoma";
  Width = 14440;
  Height = 3350;
  Picture = bank::Pic("frmCashForPay.bg", "เลือกเงินสดที่จะจ่าย", {"คลิกเลือกประเภทเงินที่มีเงินสดในมือ"},
                      {{2140, 900, "ประเภทเงิน", 0}, {6560, 900, "เงินสด", 0}});
  // Headings under the prompt line and the close button under the title band: higher, they
  // were drawn over each other.
  mfgCashDetail.Move(2080, 1180, 5520, 1650);
  mfgCashDetail.FontName = "Tahoma";
  mfgCashDetail.FontSize = 9.75;
  bank::MakeButton(lblCloseCashDetail, "ปิด", 7000, 520, 600, 330);
  // The panel lies over the fund grid and the first close button once it is shown. Its own close
  // button has the same position, so the button seems to stay in place.
  picSelectItem.Move(0, 0, 7695, 3315);
  picSelectItem.Visible = false;
  picSelectItem.Picture = bank::Pic("frmCashForPay.rows", "เลือกรายการรับเงินสดที่จะจ่าย", {},
                                    {{180, 900, "วันที่", 0}, {1180, 900, "รายการ", 0}, {6600, 900, "เงินสด", 0}}, "panel");
  mfgShowRecordID.SetContainer(picSelectItem);
  mfgShowRecordID.Move(120, 1180, 7470, 1650);
  mfgShowRecordID.FontName = "Tahoma";
  mfgShowRecordID.FontSize = 9.75;
  lblCloseCashDetail02.SetContainer(picSelectItem);
  bank::MakeButton(lblCloseCashDetail02, "ปิด", 7000, 520, 600, 330);
  for (int i : {0, 1, 11}) {
    // Box 11 takes the third place: the tops are 980, 1380 and 1780 for boxes 0, 1 and 11.
    lblCheckBox[i].Move(120, 980 + (i == 11 ? 2 : i) * 400, 255, 255);
    lblCheckBox[i].BorderStyle = 1;
  }
  // The squares and their mark choose nothing here: shown, they were ticks without labels.
  for (int i = 0; i < 12; ++i) lblCheckBox[i].Visible = false;
  imgChkMarkOperationRub.Move(140, 1400, 225, 210);
  imgChkMarkOperationRub.Picture = bank::Pic("frmCashForPay.check", "", {}, {}, "marker");
  imgChkMarkOperationRub.Visible = false;
  lblSumCashInHand.Move(5000, 2900, 2500, 300);
  lblSumCashInHand.BackStyle = 0;
  imgBtnWDW.Visible = false;
  tmrStart.Interval = 500;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  mfgCashDetail.onClick = [this] { mfgCashDetail_Click(); };
  mfgShowRecordID.onClick = [this] { mfgShowRecordID_Click(); };
  lblCloseCashDetail.onClick = [this] { Unload(); };
  // Closes the list of cash rows only, whereas the other close button unloads the whole picker
  // without handing over a row.
  lblCloseCashDetail02.onClick = [this] { bank::CloseCashDetail({mfgCashDetail, picSelectItem, mfgShowRecordID}); };
  imgBtnWDW.onClick = [] {};
}

void frmCashForPay::Form_Load() {
  Move(5650, 7560, 14440, 3350);
  DisableCloseBox(*this);
  SetupCashPickerGrids();
  picSelectItem.Move(0, 0);
  tmrStart.Enabled = true;
}

void frmCashForPay::SetupCashPickerGrids() {
  Columns(mfgCashDetail, {4100, 1030, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The first three columns have no width, so the date starts at the grid's left edge, 120, the
  // item at 1120 and the cash at 6540. The headings in the panel's picture stand 60 to the right
  // of these.
  Columns(mfgShowRecordID, {0, 0, 0, 1000, 5420, 1000, 0, 0, 0, 0, 0, 0});
}

void frmCashForPay::tmrStart_Timer() {
  // Lending leaves out the money held for others, which may not pay an advance.
  bank::LoadCashFunds(mfgCashDetail, bank::CashUse::Lending, mdMain::CashPickDay);
  tmrStart.Enabled = false;
}

void frmCashForPay::mfgCashDetail_Click() {
  bank::CashDetailClick({mfgCashDetail, picSelectItem, mfgShowRecordID},
                        [this](const std::string& fid) { PickSingleCashRow(fid); }, mdMain::CashPickDay);
}

void frmCashForPay::NotifyOpener() {
  // With another caller the choice is still handed over, but no one is signalled.
  if (mdMain::CallerTag == "frmYuum") bank::UnloadSignalsCaller("frmYuum", "tmrSelectVornItem");
}

void frmCashForPay::PickSingleCashRow(const std::string& fid) {
  // A row whose money group holds nothing cannot pay: as when there is no row.
  const std::optional<journal::CashRow> row = bank::FirstCashRowWithCash(fid, mdMain::CashPickDay);
  if (!row) {
    Unload();
    return;
  }
  // The row is a local copy, so it outlives the form's controls. It is handed over before the
  // opener is signalled, so that the opener finds the choice in place.
  journal::HandOverCashRow(*row);
  Unload();
  NotifyOpener();
}

void frmCashForPay::mfgShowRecordID_Click() {
  // When no row is handed over, the picker stays open and the opener hears nothing.
  if (!bank::HandOverListedCashRow(mfgShowRecordID, mfgShowRecordID.Row)) return;
  NotifyOpener();
  Unload();
}
