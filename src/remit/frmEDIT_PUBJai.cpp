/*
 * Runs the screen for changing state revenue remittances. Form_Load clears the state and starts a
 * timer, whose first tick loads either the rows awaiting remittance or one stored remittance,
 * depending on mdMain::SubMenuCode. Clicks on the list keep TickedSum, confirming recounts the
 * ticked rows and compares them with the cash on hand, and the calendar then supplies the day.
 * Recording checks the voucher and saves from EditedIdNo, RemitD8601, RemitMnth and the entry
 * fields.
 */
#include "remit/frmEDIT_PUBJai.h"

#include "core/frmErrorAboutDate.h"
#include "core/hand_over.h"
#include "core/journal_row.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "journal/row_helpers.h"
#include "journal/rowactions_click.h"
#include "journal/sub_menu.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"
#include "remit/batch_list.h"
#include "remit/frmPUBJai.h"
#include "remit/remit_data.h"

MT_SCREEN_INSTANCE(frmEDIT_PUBJai)

namespace {

// Columns of width 0 are hidden but carry data for clicks and totals; 0, 2, 9, 10 and 11 are seen.
// The constants below index this same list, so inserting a column means changing both.
const std::vector<int> kWidths = {250, 0, 750, 0, 0, 0, 0, 0, 0, 1100, 5130, 1200, 0, 0, 0, 0, 0, 0, 0};
constexpr int kColFlag = 1, kColLinkID = 4, kColDate = 9, kColItem = 10, kColAmt = 11, kColKind = 14, kColD8601 = 17;

using remit::CellMoney;
using remit::CellNum;

}  // namespace

frmEDIT_PUBJai::frmEDIT_PUBJai() : forms::Form("frmEDIT_PUBJai") {
  remit::SetUpRemitWindow(*this);
  // Pictures are numbered from 1, so SetBackground(4) shows hints[3], the call to pick a day, and
  // SetBackground(6) shows hints[5], the call to confirm.
  const char* hints[6] = {"พิมพ์เลขที่เอกสาร",  "คลิกปุ่ม บันทึก", "ไม่มีเงินรายได้แผ่นดินที่รอนำส่ง",
                          "คลิกเลือกวันที่นำส่ง", "",           "เมื่อเลือกรายการครบแล้ว คลิกปุ่ม ยืนยัน"};
  for (int i = 0; i < 6; ++i) {
    forms::Picture p = ScreenPicture("remit.editpub." + std::to_string(i + 1), "background",
                                     "แก้ไขรายการนำส่งเงินรายได้แผ่นดิน", {hints[i]});
    p.captions = {{300, 700, "เลือก"},      {1300, 700, "วันที่รับเงิน"}, {2400, 700, "รายการเงินที่รับ"},
                  {7500, 700, "จำนวนเงิน"}, {8900, 2760, "ว.ด.ป."},  {8900, 3130, "ที่เอกสาร"},
                  {8900, 3510, "รายการ"},  {8900, 3890, "จำนวนเงิน"}};
    imgListBG.Add(p);
  }
  const char* guides[5] = {"คลิกเลือกรายการเงินรายได้แผ่นดินที่ต้องการนำส่ง", "", "", "ไม่มีเงินรายได้แผ่นดินที่รอนำส่ง", ""};
  for (int i = 0; i < 5; ++i)
    imgListGuid.Add(ScreenPicture("remit.editpub.guide." + std::to_string(i + 1), "guide", "", {guides[i]}));
  Picture = imgListBG.ListImages(5).Picture;
  mfgRaiDaiGov.Move(270, 960, 8445, 3900);
  remit::SetUpTickBoxes(picChecked, picUnchecked);
  // Stands at 16000, beyond the window's width of 15500. It can hold the focus unseen, and unlike
  // the date field it does not open the calendar when it gets it.
  txtStandBy.Move(16000, 120, 300);
  txtStandBy.TabIndex = 0;
  remit::LayOutEntryFields(
      txtDataEntry, fraAmt, lblAmt, {.left = 10060, .tabs = {1, 2, 3, 4}, .amountTop = 3850},
      [this](int i) { txtDataEntry_GotFocus(i); }, [this](int i, int& k) { txtDataEntry_KeyPress(i, k); });
  txtDataEntry[1].onChange = [this] {
    // Emptying the field, as Form_Load does, must not bring up the record button, hence the test.
    if (!Trim(txtDataEntry[1].Text).empty()) imgBtnRecd.Visible = true;
  };
  picHideDataEntry.Move(8710, 0, 6705, 4290);
  cal.Box().Move(8890, 560);
  cal.Box().Visible = false;
  cal.Check = [this](const core::PickedDate& d) {
    // A refused day keeps the date last accepted.
    if (d.D8601 < LastClickedD8601 || !journal::InFiscalYear(mdMain::CurVornYear, d.D8601)) {
      cal.Hide();
      // Set before Show, because a modal window does not return until it is closed.
      mdMain::ErrorTopic = "DateNamSongError";
      frmErrorAboutDate().Show(forms::vbModal);
      return false;
    }
    return true;
  };
  cal.DateField = &txtDataEntry[0];
  cal.MarkClickedDay = [] { return true; };
  // The calendar holds the address of RemitD8601, while Taken below stores the month, so day and
  // month reach the screen by different ways.
  cal.ScreenDate = &RemitD8601;
  cal.Taken = [this](const core::PickedDate& d) {
    RemitMnth = d.MonthCode;
    remit::FillPubEntry(txtDataEntry, fraAmt, lblAmt, picHideDataEntry, TickedSum);
    txtDataEntry[1].SetFocus();
    SetBackground(3);
  };
  remit::MakeRemitButtons(imgConfirm, 12580, 4440, imgBtnRecd, imgBtnCancel);
  tmrStart.Interval = 600;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  mfgRaiDaiGov.onClick = [this] { mfgRaiDaiGov_Click(); };
  imgConfirm.onClick = [this] { imgConfirm_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
}

void frmEDIT_PUBJai::SetBackground(int picture) { Picture = imgListBG.ListImages(picture).Picture; }

void frmEDIT_PUBJai::Form_Load() {
  Move((forms::Screen().Width - 15500) / 2, 1200, 15500, 5500);
  DisableCloseBox(*this);
  remit::ResetListGrid(mfgRaiDaiGov, kWidths);
  // 0 means that no stored remittance has been loaded; LoadRemittanceRow sets the real number.
  EditedIdNo = 0;
  RemitD8601 = 0;
  LastClickedD8601 = 0;
  RemitMnth = mdMain::WorkingMonth;
  TickedSum = Money();
  ConfirmSum = Money();
  cal.SetUp(mdMain::WorkingMonth);
  for (int i : {0, 1, 2}) txtDataEntry[i].Text = "";
  lblAmt.Caption = "";
  txtStandBy.SetFocus();
  // Started last, so the list is loaded into a screen whose sums and fields are already cleared.
  tmrStart.Enabled = true;
}

// A stored remittance opens with its fields uncovered, while the awaiting list keeps them covered
// until a row is ticked.
void frmEDIT_PUBJai::tmrStart_Timer() {
  if (mdMain::SubMenuCode == "NumSong") {
    fraAmt.Visible = false;
    LoadEditAwaitingList();
  } else if (mdMain::SubMenuCode == "EditNumSong") {
    picHideDataEntry.Visible = false;
    fraAmt.Visible = true;
    LoadRemittanceRow(mdMain::SelectedIdNo);
  }
  // One tick is enough. Left running, the timer would load the list again every 600 ms and wipe
  // the user's ticks.
  tmrStart.Enabled = false;
}

void frmEDIT_PUBJai::FillRow(int r, const remit::StateRevenueRow& row, bool ticked, bool showDate) {
  forms::FlexGrid& g = mfgRaiDaiGov;
  // CellPicture and CellAlignment act on the current cell, so Row and Col must be set first.
  g.Row = r;
  g.Col = 0;
  g.CellPicture = (ticked ? picChecked : picUnchecked).Picture.get();
  g.CellAlignment = forms::vbCenter;
  auto set = [&](int c, const std::string& v) { g.TextMatrix(r, c) = v; };
  set(kColFlag, ticked ? "Y" : "N");
  set(2, "นำส่ง");
  const std::string rkn = row.RKN.value_or(""), fid = row.FID.value_or("");
  // The order here fixes columns 3 to 8. LinkID is second and lands in column 4, where kColLinkID
  // expects it.
  const std::string* cols[6] = {&row.Id_No, &row.LinkID, &row.CATR, &row.SBCATR, &row.WRKCode, &rkn};
  for (int i = 0; i < 6; ++i) set(3 + i, *cols[i]);
  // A repeated day is left blank to the eye, but column kColD8601 is filled on each row so that a
  // click can still tell its day.
  if (showDate && row.TrnDate) set(kColDate, *row.TrnDate);
  set(kColItem, row.Item);
  if (row.Amt) set(kColAmt, FormatMoneyText(FormatNumberPattern(*row.Amt, "#,###,###.00")));
  set(12, row.SubGrp);
  set(13, row.ItemCode);
  set(kColKind, LookupRknName(rkn));
  set(15, fid);
  set(16, GetFundName(fid));
  set(kColD8601, row.D8601);
}

void frmEDIT_PUBJai::LoadEditAwaitingList() {
  const std::vector<remit::StateRevenueRow> rows = remit::ReadStateRevenueAwaiting();
  imgBtnRecd.Visible = !rows.empty();
  picHideDataEntry.Picture = imgListGuid.ListImages(rows.empty() ? 4 : 1).Picture;
  // Starts as a text that no ordinary day equals, so the first row shows its date even if its
  // D8601 is empty.
  std::string lastShown = "\x01";
  int r = 0;
  for (const remit::StateRevenueRow& row : rows) {
    mfgRaiDaiGov.Rows = r + 1;
    const std::string& d = row.D8601;
    FillRow(r, row, false, d != lastShown);
    if (d != lastShown) lastShown = d;
    ++r;
  }
}

// When the number finds no row, the grid keeps one blank line and EditedIdNo stays as it was.
void frmEDIT_PUBJai::LoadRemittanceRow(int64_t idNo) {
  const std::optional<remit::StateRevenueRow> row = remit::ReadStateRevenueRemittance(idNo);
  lblAmt.Caption = "";
  mfgRaiDaiGov.Rows = 1;
  if (row) {
    SetBackground(1);
    FillRow(0, *row, true, true);
    EditedIdNo = row->IdNo;
    RemitD8601 = row->D8601No;
    // A Null month leaves the working month set by Form_Load.
    if (row->Mnth) RemitMnth = *row->Mnth;
    txtDataEntry[0].Text = TrimStoredText(row->TrnDate.value_or(""));
    txtDataEntry[1].Text = row->Ref;
    txtDataEntry[2].Text = row->Item;
    lblAmt.Caption = mfgRaiDaiGov.TextMatrix(0, kColAmt);
  }
}

// A click anywhere on a row hands over its chain and notes its day; only the tick, the label in
// column 2, the date and the item also switch the tick.
void frmEDIT_PUBJai::mfgRaiDaiGov_Click() {
  forms::FlexGrid& g = mfgRaiDaiGov;
  if (g.Rows <= 0) return;
  // Row and column are kept because g.Col moves to 0 below, where the tick picture is.
  const int r = g.Row, c = g.Col;
  remit::HandOverHeldStateRevenue(CellNum(g.TextMatrix(r, kColLinkID)));
  if (!Trim(g.TextMatrix(r, kColD8601)).empty()) LastClickedD8601 = CellNum(g.TextMatrix(r, kColD8601));
  if (c != 0 && c != 2 && c != kColDate && c != kColItem) return;
  g.Col = 0;
  const std::string amt = Trim(g.TextMatrix(r, kColAmt));
  if (g.TextMatrix(r, kColFlag) == "Y") {
    g.CellPicture = picUnchecked.Picture.get();
    g.TextMatrix(r, kColFlag) = "N";
    if (!amt.empty()) TickedSum -= CellMoney(amt);
    return;
  }
  g.CellPicture = picChecked.Picture.get();
  g.TextMatrix(r, kColFlag) = "Y";
  txtDataEntry[2].Text = mdMain::SelItemText;
  // Ticking rows of 500 and 700 makes TickedSum 1,200.00; a blank amount changes nothing.
  if (!amt.empty()) TickedSum += CellMoney(amt);
  txtDataEntry[3].Text = TickedSum.Text2();
  lblAmt.Caption = TickedSum.Text2();
  picHideDataEntry.Visible = false;
  imgConfirm.Visible = true;
  SetBackground(6);
}

// The button is hidden at once and returns with the next tick. A sum of zero or less ends here. A
// sum equal to the cash on hand passes, so 1,200.00 against 1,200.00 goes on to the calendar,
// while anything above it closes the screen.
void frmEDIT_PUBJai::imgConfirm_Click() {
  imgConfirm.Visible = false;
  ConfirmSum = remit::TickedTotal(mfgRaiDaiGov, kColFlag, kColAmt);
  const std::string text = remit::PubRemittanceText(mfgRaiDaiGov, kColKind);
  if (ConfirmSum <= Money()) return;
  if (ConfirmSum <= mdMain::CashOnHandTotal) {
    txtDataEntry[2].Text = text;
    const std::string shown = ConfirmSum.Text2();  // "1,200.00", as amounts read elsewhere
    txtDataEntry[3].Text = shown;
    lblAmt.Caption = shown;
    cal.Show();
    SetBackground(4);
    return;
  }
  picHideDataEntry.Picture = imgListGuid.ListImages(5).Picture;
  remit::CloseForNoCash(*this);
}

// The calendar follows the focus: the date field opens it, the voucher and text fields put it
// away, and the amount field leaves it as it is.
void frmEDIT_PUBJai::txtDataEntry_GotFocus(int index) {
  switch (index) {
    case 0:
      cal.Show();
      SetBackground(4);
      break;
    case 1:
      cal.Hide();
      SetBackground(1);
      break;
    case 2:
      cal.Hide();
      SetBackground(2);
      break;
    default: break;
  }
}

void frmEDIT_PUBJai::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  // The first function runs on Enter in the voucher or text field, the second on any other key in
  // the voucher.
  remit::EntryKeyPress(
      *this, index, KeyAscii, [this] { imgBtnRecd.Visible = true; },
      [this] {
        SetBackground(2);
        imgBtnRecd.Visible = true;
      });
}

void frmEDIT_PUBJai::imgBtnCancel_Click() { remit::CancelRemittance(*this); }

void frmEDIT_PUBJai::imgBtnRecd_Click() {
  // Checked before anything is written. EditedIdNo goes along so that the check knows which row is
  // being changed; a refusal leaves the screen open with its entries.
  if (const auto used = journal::ChangedVoucherRefusal(EditedIdNo, txtDataEntry[1].Text)) {
    forms::MsgBox(*used, forms::vbOKOnly, "การแจ้งเตือน");
    return;
  }
  // Day and month are those of the stored row unless the calendar has replaced them. The amount is
  // not among the values passed.
  remit::SavePubRemitEdit(mdMain::CurVornYear, EditedIdNo, RemitD8601, RemitMnth, txtDataEntry[0].Text,
                          txtDataEntry[1].Text, txtDataEntry[2].Text);
  journal::SwitchOnJournalTimer("tmrRefreshRaiKan");
  Unload();
}
