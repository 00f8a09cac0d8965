/*
 * Lists withheld-tax rows awaiting remittance, lets the user tick them, and writes one remittance
 * row for each ticked row that still qualifies. Control runs from Form_Load through a short timer
 * to the list, then by clicks to the confirm step, the calendar and the record button. Two flags
 * guard the end of that path: confirmed_, which a change of ticks clears, and dayTaken_, which an
 * accepted calendar day sets. The grid's hidden columns carry the data of each row, and heldForm_
 * runs parallel to the grid by row index.
 */
#include "remit/frmTAXJai.h"

#include "core/hand_over.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "journal/row_helpers.h"
#include "journal/rowactions_click.h"
#include "journal/sub_menu.h"
#include "platform/forms/runtime.h"
#include "remit/batch_list.h"
#include "remit/remit_rows.h"
#include "remit/tax_list_data.h"

MT_SCREEN_INSTANCE(frmTAXJai)

namespace {

// These positions must agree with the 18 widths below and with the cells array in
// LoadTaxAwaitingList. Columns of width 0 are not seen but are read back when rows are ticked,
// dated and recorded.
constexpr int kColTick = 0, kColFlag = 1, kColIdNo = 3, kColLinkID = 4, kColDate = 9, kColItem = 10, kColAmt = 11,
              kColSubGrp = 12, kColItemCode = 13, kColKind = 14, kColD8601 = 15, kColMainGrp = 16, kColFID = 17;
const std::vector<int> kColWidths = {250, 0, 750, 0, 0, 0, 0, 0, 0, 1100, 5130, 1200, 0, 0, 0, 0, 0, 0};
const char* const kTitle = "ภาษีหัก ณ ที่จ่าย รอนำส่งสรรพากร";
const std::vector<forms::PictureCaption> kFieldCaptions = {
    {8900, 2760, "ว.ด.ป."}, {8900, 3130, "ที่เอกสาร"}, {8900, 3510, "รายการ"},  {8900, 3890, "จำนวนเงิน"},
    {300, 700, "นำส่ง"},     {1300, 700, "วันที่รับ"},    {2400, 700, "รายการรับ"}, {7500, 700, "จำนวนเงิน"}};

// Every picture gets the same field captions; the number picks the image and the hint tells the
// user the current step.
forms::Picture Background(int n, const std::string& hint) {
  forms::Picture p = ScreenPicture("remit.taxjai." + std::to_string(n), "background", kTitle, {hint});
  p.captions = kFieldCaptions;
  return p;
}

using remit::CellMoney;
using remit::CellNum;

}  // namespace

frmTAXJai::frmTAXJai() : forms::Form("frmTAXJai") {
  remit::SetUpRemitWindow(*this);
  imgListBG.Add(Background(1, "คลิกเลือกรายการที่ต้องการนำส่ง แล้วคลิกปุ่ม ยืนยัน"));
  imgListBG.Add(Background(2, ""));
  imgListBG.Add(Background(3, "คลิกเลือกวันที่นำส่งจากปฏิทิน"));
  imgListBG.Add(Background(4, "พิมพ์เลขที่เอกสาร หรือหลักฐานการนำส่ง"));
  imgListBG.Add(Background(5, "คลิกปุ่ม บันทึก"));
  imgListBG.Add(Background(6, ""));
  imgListBG.Add(Background(7, "ไม่มีเงินภาษีหัก ณ ที่จ่าย ที่รอนำส่ง"));
  Picture = imgListBG.ListImages(1).Picture;

  mfgTAX.Move(270, 960, 8440, 3900);
  remit::SetUpTickBoxes(picChecked, picUnchecked);
  txtStandBy.Move(16000, 120, 300);
  txtStandBy.TabIndex = 0;
  remit::LayOutEntryFields(
      txtDataEntry, fraAmt, lblAmt,
      {.left = 10100,
       .tabs = {6, 1, 4, 5},
       .amountRight = true,
       .amountTop = 3860,
       .frameHidden = true,
       .shaded = true},
      [this](int i) { txtDataEntry_GotFocus(i); }, [this](int i, int& k) { txtDataEntry_KeyPress(i, k); });
  mfgTAX.TabIndex = 2;
  picHideDataEntry.Move(8710, 2730, 6630, 1500);
  picHideDataEntry.Picture = ScreenPicture("remit.taxjai.cover", "panel", "");
  cal.Box().Move(8890, 560);
  cal.Box().Visible = false;
  cal.MonthCombo().TabIndex = 3;
  cal.DateField = &txtDataEntry[0];
  cal.MarkClickedDay = [] { return true; };
  cal.Check = [this](const core::PickedDate& d) { return DayAcceptable(d); };
  // Runs once a day has passed DayAcceptable. The day is stored before ShowRecordWhenReady,
  // because the record button writes from RemitD8601 and RemitMnth.
  cal.Taken = [this](const core::PickedDate& d) {
    RemitD8601 = d.D8601;
    RemitMnth = d.MonthCode;
    dayTaken_ = true;
    SetBackground(4);
    if (Trim(txtDataEntry[1].Text).empty()) {
      // The prefix is three characters long, so the caret at 3 stands right after it and the user
      // types just the number. A voucher already entered is kept.
      txtDataEntry[1].Text = "บส.";
      txtDataEntry[1].SelStart = 3;
      txtDataEntry[1].SetFocus();
    }
    ShowRecordWhenReady();
  };
  remit::MakeRemitButtons(imgConfirm, 10080, 2280, imgBtnRecd, imgBtnCancel);
  tmrStart.Interval = 600;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  mfgTAX.onClick = [this] { mfgTAX_Click(); };
  imgConfirm.onClick = [this] { imgConfirm_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
}

void frmTAXJai::SetBackground(int picture) { Picture = imgListBG.ListImages(picture).Picture; }

// The form object outlives a closing, so the flags, the day, the sum and the entry texts of the
// last opening are reset here. Without that, an old confirmation and day could bring up the record
// button for a new list.
void frmTAXJai::Form_Load() {
  Move((forms::Screen().Width - 15500) / 2, 1000, 15500, 5500);
  DisableCloseBox(*this);
  SetupRemitGrid();
  RemitMnth = mdMain::WorkingMonth;
  RemitD8601 = 0;
  confirmed_ = false;
  dayTaken_ = false;
  heldForm_.clear();
  cal.SetUp(mdMain::WorkingMonth);
  for (int i : {0, 1, 2}) txtDataEntry[i].Text = "";
  lblAmt.Caption = "";
  RunningSum = Money();
  // The list is read 600 ms after loading, in tmrStart_Timer, which then switches the timer off so
  // that the read happens once per opening.
  tmrStart.Enabled = true;
}

void frmTAXJai::SetupRemitGrid() { remit::ResetListGrid(mfgTAX, kColWidths); }

void frmTAXJai::tmrStart_Timer() {
  fraAmt.Visible = false;
  LoadTaxAwaitingList();
  tmrStart.Enabled = false;
}

// Fills the grid from the current year's waiting rows. With no rows it shows picture 7, which says
// nothing awaits remittance. heldForm_ is cleared and refilled in step with the grid, since
// mfgTAX_Click looks up a row's form by its grid row.
void frmTAXJai::LoadTaxAwaitingList() {
  const std::vector<remit::WaitingTaxRow> waiting = remit::ReadWaitingTaxRows(mdMain::CurVornYear);
  SetBackground(waiting.empty() ? 7 : 1);
  SetupRemitGrid();
  heldForm_.clear();
  mfgTAX.Rows = static_cast<int>(waiting.size());
  // Starting at -1 makes the first row count as a new day even if its day is 0. For days 5, 5, 6
  // the date appears on the first and third rows; the hidden day column is filled on all three.
  int64_t lastShown = -1;
  std::string amount;
  for (int r = 0; r < static_cast<int>(waiting.size()); ++r) {
    const remit::WaitingTaxRow& w = waiting[static_cast<size_t>(r)];
    amount.clear();
    if (w.Amt) AppendAmountText(*w.Amt, amount);
    // A day's date on its first row only.
    const bool newDay = w.D8601 != lastShown;
    lastShown = w.D8601;
    // The cells are views into w and amount, which stay unchanged until the row has gone to the
    // grid. Cells left unset are empty but are still added below, so later columns keep their
    // positions.
    std::string_view cells[18];
    cells[kColFlag] = "N";
    cells[2] = "นำส่ง";
    cells[kColIdNo] = w.IdNo;
    cells[kColLinkID] = w.LinkID;
    cells[5] = w.CATR;
    cells[6] = w.SBCATR;
    cells[7] = w.WRKCode;
    cells[8] = w.RKN;
    if (newDay) cells[kColDate] = w.TrnDate;
    cells[kColItem] = w.Item;
    cells[kColAmt] = amount;
    cells[kColSubGrp] = w.SubGrp;
    cells[kColItemCode] = w.ItemCode;
    cells[kColKind] = w.KindName;
    cells[kColD8601] = w.D8601Text;
    cells[kColMainGrp] = w.MainGrp;
    cells[kColFID] = w.FID;
    forms::RowTexts t;
    for (std::string_view c : cells) t.Add(c);
    heldForm_.push_back(w.SPAP);
    mfgTAX.Row = r;
    mfgTAX.Col = kColTick;
    mfgTAX.CellPicture = picUnchecked.Picture.get();
    mfgTAX.CellAlignment = forms::vbCenter;
    mfgTAX.SetRowTexts(r, t);
  }
}

void frmTAXJai::mfgTAX_Click() {
  lblAmt.Caption = "";
  if (mfgTAX.Rows <= 0) return;
  const int r = mfgTAX.Row;
  // The hand-over comes before the column test, so it happens for a click on any column of a row.
  remit::HandOverHeldRow("02", "07", "ภาษีหัก ณ ที่จ่าย", "นำส่งเงินภาษีหัก ณ ที่จ่าย", CellNum(mfgTAX.TextMatrix(r, kColLinkID)));
  const int c = mfgTAX.Col;
  // These are the five columns with a width; a click elsewhere toggles nothing.
  if (c != 0 && c != 2 && c != kColDate && c != kColItem && c != kColAmt) return;
  // CellPicture acts on the current cell, so the current column has to be the tick column before
  // the picture is set.
  mfgTAX.Col = kColTick;
  const Money amt = CellMoney(mfgTAX.TextMatrix(r, kColAmt));
  if (mfgTAX.TextMatrix(r, kColFlag) == "Y") {
    mfgTAX.CellPicture = picUnchecked.Picture.get();
    mfgTAX.TextMatrix(r, kColFlag) = "N";
    RunningSum -= amt;
  } else {
    // Tax held in a bank account or as a cheque is not cash to pay out.
    const std::string& form = heldForm_.at(static_cast<size_t>(r));
    // The refusal returns before the flag and the sum are touched, so the row stays unticked and
    // adds nothing.
    if (form == "BNK" || form == "CHQ") {
      forms::MsgBox(remit::BankOrChequeMessage(form == "CHQ"), forms::vbOKOnly, remit::kRefusalTitle);
      return;
    }
    mfgTAX.CellPicture = picChecked.Picture.get();
    mfgTAX.TextMatrix(r, kColFlag) = "Y";
    txtDataEntry[2].Text = mdMain::SelItemText;
    RunningSum += amt;
    picHideDataEntry.Visible = false;
    imgConfirm.Visible = true;
  }
  // The rows ticked now were not confirmed.
  confirmed_ = false;
  // Recording has to wait for a new confirm. The day taken earlier is kept, so that confirm can
  // bring the button back without another date.
  imgBtnRecd.Visible = false;
  txtDataEntry[3].Text = RunningSum.Text2();
  lblAmt.Caption = RunningSum.Text2();
}

// Tests the ticked total against the cash on hand and moves on to the date. The total is added up
// afresh from the Y flags instead of being taken from RunningSum. A total of zero or less ends
// here with the button hidden; ticking a row shows it again.
void frmTAXJai::imgConfirm_Click() {
  imgConfirm.Visible = false;
  picHideDataEntry.Visible = false;
  ConfirmSum = remit::TickedTotal(mfgTAX, kColFlag, kColAmt);
  std::string text;
  for (int r = 0; r < mfgTAX.Rows; ++r)
    if (!Trim(mfgTAX.TextMatrix(r, kColKind)).empty()) text = "นำภาษีเงินได้ ส่งสรรพกร";
  if (ConfirmSum <= Money()) return;
  // A total equal to the cash passes: with 1,200.00 on hand, 1,200.00 goes on to the calendar,
  // while 1,200.01 ends in CloseForNoCash.
  if (ConfirmSum <= mdMain::CashOnHandTotal) {
    txtDataEntry[2].Text = text;
    const std::string shown = ConfirmSum.Text2();  // "1,200.00", as amounts read elsewhere
    txtDataEntry[3].Text = shown;
    lblAmt.Caption = shown;
    fraAmt.Visible = true;
    SetBackground(3);
    cal.Show();
    confirmed_ = true;
    ShowRecordWhenReady();
    return;
  }
  remit::CloseForNoCash(*this);
}

// Gives the latest receipt day among the ticked rows, or 0 when none is ticked or none has a day.
// With rows of days 5, 9 and 7, ticking the first and third gives 7.
int64_t frmTAXJai::LatestTickedDate() const {
  int64_t latest = 0;
  for (int r = 0; r < mfgTAX.Rows; ++r) {
    if (mfgTAX.TextMatrix(r, kColFlag) != "Y") continue;
    const std::string d = Trim(mfgTAX.TextMatrix(r, kColD8601));
    if (!d.empty()) latest = std::max<int64_t>(latest, CellNum(d));
  }
  return latest;
}

// Two tests in order: the day must lie in the working fiscal year, then it is compared with the
// latest ticked receipt day. A failure of the first shows its message and skips the second.
bool frmTAXJai::DayAcceptable(const core::PickedDate& d) {
  if (!journal::InFiscalYear(mdMain::CurVornYear, d.D8601)) {
    forms::MsgBox("ผิดพลาด  :  วันที่นำส่งไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear, forms::vbOKOnly, "แจ้งความผิดพลาด");
    return false;
  }
  return core::NotBeforeCheck(core::DateCheck::TaxRemittance, [this] { return LatestTickedDate(); })(d);
}

// Called from the confirm, the calendar and the key handler, because the two conditions can be met
// in either order.
void frmTAXJai::ShowRecordWhenReady() {
  if (confirmed_ && dayTaken_) imgBtnRecd.Visible = true;
}

// Focus decides the hint and whether the calendar is open: field 0 is the date, field 1 the
// voucher, and the rest share the last step's picture.
void frmTAXJai::txtDataEntry_GotFocus(int index) {
  if (index == 0) {
    cal.Show();
    SetBackground(3);
  } else if (index == 1) {
    cal.Hide();
    SetBackground(4);
  } else {
    cal.Hide();
    SetBackground(5);
  }
}

void frmTAXJai::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  remit::EntryKeyPress(
      *this, index, KeyAscii, [this] { ShowRecordWhenReady(); },
      [this] {
        ShowRecordWhenReady();
        SetBackground(5);
      });
}

void frmTAXJai::imgBtnCancel_Click() { remit::CancelRemittance(*this); }

// Each refusal comes before the first write. A voucher already in use leaves the window open with
// its entries, so another number can be typed.
void frmTAXJai::imgBtnRecd_Click() {
  if (!confirmed_ || !dayTaken_) return;
  if (mdMain::CashOnHandTotal < Money()) {
    remit::CloseForNoCash(*this);
    return;
  }
  if (remit::RefuseUsedVoucher(remit::EnteredDay(txtDataEntry, RemitD8601, RemitMnth).Voucher)) return;
  // Hidden before writing, so the button cannot be clicked again for the same batch.
  imgBtnRecd.Visible = false;
  mdMain::HandOver(mdMain::WithheldTaxItem("TAXJ"));
  // A position of -1 marks a value this list does not carry. WriteRemittance reads a tax batch's
  // group from the stored row, and it uses the item name for state-revenue batches alone.
  const remit::HeldColumns cols{.flag = kColFlag,
                                .idNo = kColIdNo,
                                .linkID = kColLinkID,
                                .wg = -1,
                                .amount = kColAmt,
                                .mainGrp = kColMainGrp,
                                .subGrp = kColSubGrp,
                                .itemCode = kColItemCode,
                                .fid = kColFID,
                                .itemName = -1};
  remit::WriteRemittance(remit::RemitMode::TaxBatch, remit::TickedHeldRows(mfgTAX, cols, "TAX"),
                         remit::EnteredDay(txtDataEntry, RemitD8601, RemitMnth));
  journal::SwitchOnJournalTimer("tmrRefreshRaiKan");
  Unload();
}
