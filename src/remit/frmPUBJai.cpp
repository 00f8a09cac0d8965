/*
 * Takes the user from a list of awaiting rows to one recorded remittance. Loading fills the grid,
 * with hidden columns carrying the keys that later steps read back; clicks tick rows and keep a
 * running sum, or open the withdrawal window for money in a bank. Confirming recounts the ticked
 * rows and compares them with the cash in hand, and the calendar supplies the day. Recording needs
 * both confirmed_ and dayTaken_, in either order, and a changed tick or a reload withdraws the
 * confirmation.
 */
#include "remit/frmPUBJai.h"

#include <map>
#include <vector>

#include "core/frmErrorAboutDate.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "journal/row_helpers.h"
#include "journal/rowactions_click.h"
#include "journal/sub_menu.h"
#include "platform/forms/runtime.h"
#include "remit/batch_list.h"
#include "remit/remit_data.h"
#include "remit/remit_rows.h"

MT_SCREEN_INSTANCE(frmPUBJai)

namespace remit {

// Walks the rules from the top and takes the first match, so the exact BNK and INT rules must stay
// above those with a null sit, which accept whatever is left. INT with BNK gives " ง/ฝ" with the
// marker and the interest flag; INT with HND gives the same text alone. An unlisted pair such as
// CSH with BNK yields blank text and no flags.
PubMoneyState PubMoneyStateOf(const std::string& spap, const std::string& sit) {
  struct Rule {
    const char* spap;
    const char* sit;  // nullptr: any other
    PubMoneyState state;
  };
  // mfgRaiDaiGov_Click compares these texts, leading space included, to refuse bank and cheque
  // rows; change both together.
  static const std::vector<Rule> rules = {
      {"CSH", "HND", {" ง/ส", false, true, false}},    {"CHQ", "CHQ", {" เช็ค", false, false, false}},
      {"CHQ", "BNK", {" ง/ฝ", true, false, false}},    {"BNK", "BNK", {" ง/ฝ", true, false, false}},
      {"BNK", nullptr, {" ง/ฝ", false, false, false}}, {"INT", "BNK", {" ง/ฝ", true, false, true}},
      {"INT", nullptr, {" ง/ฝ", false, false, false}},
  };
  for (const Rule& r : rules)
    if (spap == r.spap && (!r.sit || sit == r.sit)) return r.state;
  return {};
}

// Matches the whole name exactly and returns an empty string, not the name itself, when there is
// no short form; the caller has to supply its own fallback.
std::string PubShortName(const std::string& name) {
  static const std::map<std::string, std::string> shortNames = {
      {"ดอกเบี้ยเงินอุดหนุนทั่วไป", "ด/บ เงินอุดหนุนทั่วไป"},
      {"เงินจำหน่ายทรัพย์สินเสื่อมชำรุด", "เงินขายทรัพย์สินเสื่อมชำรุด"},
      {"เงินขายรูปแบบรายการก่อสร้าง", "เงินขายแบบรายการฯ"},
      {"เงินอุดหนุนเหลือจ่ายเกิน 2 ปี", "เงินอุดหนุนเหลือจ่าย"},
      {"ดอกเบี้ยเงินทดรอง", "ด/บ เงินทดรอง"},
      {"เงินค่าเอกสารประกวดราคา", "ค่าเอกสารประกวดราคา"},
  };
  const auto it = shortNames.find(name);
  return it == shortNames.end() ? std::string() : it->second;
}

}  // namespace remit

namespace {

// Column numbers of the list, counted from 0. They must agree with kColWidths and with the order
// in which LoadPubAwaitingList adds its cells.
constexpr int kColTick = 0, kColFlag = 1, kColIdNo = 3, kColLinkID = 4, kColCATR = 5, kColSBCATR = 6, kColWRKCode = 7,
              kColRKN = 8, kColDate = 9, kColItem = 10, kColAmt = 11, kColSubGrp = 12, kColItemCode = 13, kColKind = 14,
              kColFID = 15, kColName = 16, kColD8601 = 17, kColJBLev = 18, kColState = 19, kColWG = 21, kColWDW = 22,
              kColBBId = 23, kColBBNm = 24, kColCBQID = 25, kColInHand = 26, kColMainGrp = 27, kColInterest = 28;
// Width 0 hides a column that still carries data for the row; the seven shown add up to 8400,
// within the grid's 8445.
const std::vector<int> kColWidths = {250, 0, 750, 0, 0,   0, 0, 0,   0, 1100, 4060, 1000, 0, 0, 0,
                                     0,   0, 0,   0, 570, 0, 0, 670, 0, 0,    0,    0,    0, 0, 0};
const char* const kTitle = "• เงินรายได้แผ่นดิน รอการนำส่ง";

forms::Picture Background(int n, const std::string& hint) {
  forms::Picture p = ScreenPicture("remit.pubjai." + std::to_string(n), "background", kTitle, {hint});
  // Each heading over its column; small enough to stay within it.
  p.captions = {{300, 720, "เลือกนำส่ง", 8},  {1320, 720, "วันที่รับเงิน", 8}, {2420, 720, "รายการเงินที่รับ", 8},
                {6460, 720, "จำนวนเงิน", 8}, {7440, 720, "สภาพ", 8},     {7990, 720, "ทางด่วน", 8},
                {8900, 2760, "ว.ด.ป."},     {8900, 3130, "ที่เอกสาร"},    {8900, 3510, "รายการ"},
                {8900, 3890, "จำนวนเงิน"}};
  return p;
}

using remit::CellMoney;
using remit::CellNum;

}  // namespace

frmPUBJai::frmPUBJai() : forms::Form("frmPUBJai") {
  remit::SetUpRemitWindow(*this);
  // hints[i] goes to picture i + 1, since ListImages counts from 1: hints[8] is the text of
  // SetBackground(9), shown once a row is ticked.
  const char* hints[9] = {"",
                          "คลิกเลือกรายการที่ต้องการนำส่ง",
                          "คลิกเลือกวันที่นำส่งจากปฏิทิน",
                          "พิมพ์เลขที่เอกสาร หรือหลักฐานการนำส่ง",
                          "คลิกปุ่ม บันทึก",
                          "",
                          "",
                          "",
                          "เมื่อเลือกรายการครบแล้ว คลิกปุ่ม ยืนยัน"};
  for (int i = 0; i < 9; ++i) imgListBG.Add(Background(i + 1, hints[i]));
  const char* guides[7] = {"คลิกเลือกรายการเงินรายได้แผ่นดินที่ต้องการนำส่ง", "", "", "ไม่มีเงินรายได้แผ่นดินที่รอนำส่ง", "", "", ""};
  for (int i = 0; i < 7; ++i)
    imgListGuid.Add(ScreenPicture("remit.pubjai.guide." + std::to_string(i + 1), "guide", "", {guides[i]}));
  Picture = imgListBG.ListImages(2).Picture;

  mfgRaiDaiGov.Move(270, 960, 8445, 2460);
  remit::SetUpTickBoxes(picChecked, picUnchecked);
  picWDW.Picture = ScreenPicture("remit.pubjai.withdraw", "button", "ถอน");
  picWDW.Move(8040, 240, 645, 270);
  picWDW.Visible = false;
  Image1.Move(6000, 580, 2715, 375);
  picShwFIDCashOnHandXXX.Move(8280, 4680, 7095, 795);
  picShwFIDCashOnHandXXX.Visible = false;
  lblVornName.SetContainer(picShwFIDCashOnHandXXX);
  lblVornName.Move(3000, 100, 3000, 300);
  lblSumCashInHand.SetContainer(picShwFIDCashOnHandXXX);
  lblSumCashInHand.Move(3000, 420, 3000, 300);
  lblSumCashInHand.ForeColor = 0x0000FF;
  lblSumCashInHand.Alignment = forms::vbCenter;
  // Placed beyond the 15500 width of the form. Form_Load gives it the focus so that no entry box
  // has it; focus on box 0 would open the calendar.
  txtStandBy.Move(16000, 120, 300);
  txtStandBy.TabIndex = 0;
  txtNewWRKCode.Move(8640, 5520, 1000);
  remit::LayOutEntryFields(
      txtDataEntry, fraAmt, lblAmt,
      {.left = 10060,
       .tabs = {6, 1, 4, 5},
       .amountRight = true,
       .amountTop = 3850,
       .frameHidden = true,
       .shaded = true},
      [this](int i) { txtDataEntry_GotFocus(i); }, [this](int i, int& k) { txtDataEntry_KeyPress(i, k); });
  // Covers the entry side until a row is ticked, and carries the guide picture meanwhile.
  picHideDataEntry.Move(8710, 0, 6705, 4290);
  picHideDataEntry.Picture = imgListGuid.ListImages(1).Picture;
  cal.Box().Move(8890, 560);
  cal.Box().Visible = false;
  cal.DateField = &txtDataEntry[0];
  cal.Check = [this](const core::PickedDate& d) { return DayAcceptable(d); };
  cal.Taken = [this](const core::PickedDate& d) {
    RemitD8601 = d.D8601;
    RemitMnth = d.MonthCode;
    dayTaken_ = true;
    remit::FillPubEntry(txtDataEntry, fraAmt, lblAmt, picHideDataEntry, TickedSum);
    SetBackground(2);
    // The focus handler of box 1 then hides the calendar and brings up picture 4.
    txtDataEntry[1].SetFocus();
    ShowRecordWhenReady();
  };
  remit::MakeRemitButtons(imgConfirm, 10080, 2280, imgBtnRecd, imgBtnCancel);
  tmrStart.Interval = 600;
  tmrRefresh.Interval = 800;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  tmrRefresh.onTimer = [this] { tmrRefresh_Timer(); };
  mfgRaiDaiGov.onClick = [this] { mfgRaiDaiGov_Click(); };
  imgConfirm.onClick = [this] { imgConfirm_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
}

void frmPUBJai::SetBackground(int picture) { Picture = imgListBG.ListImages(picture).Picture; }
void frmPUBJai::SetGuide(int picture) { picHideDataEntry.Picture = imgListGuid.ListImages(picture).Picture; }

// Puts the form back to its first state: no day, no confirmation, no sum. The month starts as the
// working month and is replaced when a day is picked. The list itself is left to tmrStart.
void frmPUBJai::Form_Load() {
  Move((forms::Screen().Width - 15500) / 2, 1200, 15500, 5500);
  DisableCloseBox(*this);
  SetupPubAwaitingGrid();
  RemitMnth = mdMain::WorkingMonth;
  RemitD8601 = 0;
  LastClickedD8601 = 0;
  confirmed_ = false;
  dayTaken_ = false;
  TickedSum = Money();
  lblAmt.Caption = "";
  cal.SetUp(mdMain::WorkingMonth);
  for (int i : {0, 1, 2}) txtDataEntry[i].Text = "";
  txtStandBy.SetFocus();
  tmrStart.Enabled = true;
  PubCashOnHandTotal = Money();
  lblSumCashInHand.Caption = "";
  SumPubCashOnHand();
}

void frmPUBJai::SetupPubAwaitingGrid() { remit::ResetListGrid(mfgRaiDaiGov, kColWidths); }

void frmPUBJai::tmrStart_Timer() {
  if (mdMain::SubMenuCode == "NumSong") {
    fraAmt.Visible = false;
    txtNewWRKCode.Text = "";
    LoadPubAwaitingList();
  }
  tmrStart.Enabled = false;
}

// The cash total stays at zero after this; imgConfirm_Click sums it again before it is compared,
// and the reload has withdrawn any earlier confirmation.
void frmPUBJai::tmrRefresh_Timer() {
  PubCashOnHandTotal = Money();
  lblSumCashInHand.Caption = "";
  LoadPubAwaitingList();
  tmrRefresh.Enabled = false;
}

void frmPUBJai::LoadPubAwaitingList() {
  const std::vector<remit::StateRevenueRow> rows = remit::ReadStateRevenueAwaiting();
  SetGuide(rows.empty() ? 4 : 1);
  SetupPubAwaitingGrid();
  // Names looked up once per item, not once per row.
  std::map<std::string, std::string> fundNames, kindNames;
  // Returns a reference into the map. Later insertions do not move std::map elements, so the views
  // kept in cells stay valid.
  auto fund = [&](const std::string& fid) -> const std::string& {
    auto it = fundNames.find(fid);
    if (it == fundNames.end()) it = fundNames.emplace(fid, GetFundName(fid)).first;
    return it->second;
  };
  auto kind = [&](const std::string& rkn) -> const std::string& {
    auto it = kindNames.find(rkn);
    if (it == kindNames.end()) it = kindNames.emplace(rkn, LookupRknName(rkn)).first;
    return it->second;
  };
  // A start value unlike a real date, so the first dated row shows its day. After that a day
  // appears only where it changes: rows of the 5th, 5th and 6th show the 5th, a blank and the 6th.
  std::string lastShown = "\x01";
  forms::FlexGrid& g = mfgRaiDaiGov;
  g.Rows = static_cast<int>(rows.size());
  std::string amount;
  forms::RowTexts t;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const remit::StateRevenueRow& row = rows[static_cast<size_t>(r)];
    // Cells are views, not copies: amount, st and row must live unchanged until SetRowTexts has
    // taken the row. A cell not assigned stays empty, which is how absent optional values show as
    // blanks.
    std::string_view cells[30];
    cells[kColFlag] = "N";
    cells[2] = "นำส่ง";
    cells[kColIdNo] = row.Id_No;
    cells[kColLinkID] = row.LinkID;
    cells[kColCATR] = row.CATR;
    cells[kColSBCATR] = row.SBCATR;
    cells[kColWRKCode] = row.WRKCode;
    if (row.RKN) cells[kColRKN] = *row.RKN;
    const std::string& d = row.D8601;
    if (row.TrnDate && d != lastShown) {
      cells[kColDate] = *row.TrnDate;
      lastShown = d;
    }
    if (row.FID) {
      const std::string& name = fund(*row.FID);
      cells[kColItem] = name;
      cells[kColFID] = *row.FID;
      cells[kColName] = name;
    }
    amount.clear();
    if (row.Amt) {
      AppendAmountText(*row.Amt, amount);
      cells[kColAmt] = amount;
    }
    cells[kColSubGrp] = row.SubGrp;
    cells[kColItemCode] = row.ItemCode;
    if (row.RKN) cells[kColKind] = kind(*row.RKN);
    cells[kColD8601] = d;
    cells[kColJBLev] = row.JBLev;
    const remit::PubMoneyState st = remit::PubMoneyStateOf(row.SPAP, row.SIT);
    cells[kColState] = st.text;
    cells[kColWG] = row.WG;
    if (row.BB_Id) cells[kColBBId] = *row.BB_Id;
    if (row.BB_Nm) cells[kColBBNm] = *row.BB_Nm;
    cells[kColCBQID] = row.CBQID;
    if (st.cashInHand) cells[kColInHand] = "Y";
    cells[kColMainGrp] = row.MainGrp;
    if (st.interestInBank) cells[kColInterest] = "BNK";
    // Added in column order, so unassigned cells must be added too or later texts would shift
    // left.
    for (std::string_view c : cells) t.Add(c);
    g.SetRowTexts(r, t);
    g.Row = r;
    g.Col = kColTick;
    g.CellPicture = picUnchecked.Picture.get();
    g.CellAlignment = forms::vbCenter;
    if (st.withdrawMarker) {
      g.Col = kColWDW;
      g.CellPicture = picWDW.Picture.get();
      g.CellAlignment = forms::vbCenter;
    }
  }
  TickedSum = Money();
  // Every row comes back unticked: an earlier confirm no longer holds.
  confirmed_ = false;
  imgBtnRecd.Visible = false;
}

// Adds to the total instead of replacing it, so callers clear it first; called twice without that,
// 5,000.00 in hand would read 10,000.00.
void frmPUBJai::SumPubCashOnHand() {
  PubCashOnHandTotal += remit::StateRevenueCashInHand();
  lblVornName.Caption = "รายได้แผ่นดินรอการนำส่ง";
  lblSumCashInHand.Caption = FormatMoneyText(FormatNumberPattern(PubCashOnHandTotal, "#,###,###.00"));
}

// Copies the row's keys, item and bank account into mdMain for the withdrawal window. Show with
// vbModal does not return until that window closes, so everything handed over has to be in place
// before it.
void frmPUBJai::OpenWithdrawal(int r) {
  const forms::FlexGrid& g = mfgRaiDaiGov;
  auto cell = [&](int c) { return Trim(g.TextMatrix(r, c)); };
  mdMain::HandOver(mdMain::ChosenRow{.IdNo = CellNum(cell(kColIdNo)),
                                     .LinkID = CellNum(cell(kColLinkID)),
                                     .WG = CellNum(cell(kColWG)),
                                     .CBQID = CellNum(cell(kColCBQID))});
  mdMain::HandOver(mdMain::ChosenItem{.CATR = cell(kColCATR),
                                      .SBCATR = cell(kColSBCATR),
                                      .WRKCode = cell(kColWRKCode),
                                      .RKN = cell(kColRKN),
                                      .MainGrp = "03",
                                      .SubGrp = cell(kColSubGrp),
                                      .ItemCode = cell(kColItemCode),
                                      .FID = cell(kColFID),
                                      .ItemText = "ถอน " + LookupFdbName(cell(kColFID))});
  if (!cell(kColAmt).empty()) mdMain::HandOverAmount = CellMoney(cell(kColAmt));
  mdMain::HandOver(mdMain::ChosenAccount{.Bank = cell(kColBBNm), .BB_Id = cell(kColBBId)});
  SetGuide(5);
  picHideDataEntry.Visible = true;
  mdMain::CallerTag = "PUBJai";
  forms::FormByName("frmUG_WDW").Show(forms::vbModal);
}

void frmPUBJai::mfgRaiDaiGov_Click() {
  forms::FlexGrid& g = mfgRaiDaiGov;
  if (g.Rows <= 0) return;
  const int r = g.Row, c = g.Col;
  if (c == kColWDW) {
    // The picture pointer tells whether this row offers a withdrawal; a click on an empty marker
    // cell does nothing.
    if (g.Format(r, kColWDW).picture == picWDW.Picture.get()) OpenWithdrawal(r);
    return;
  }
  const std::string state = g.TextMatrix(r, kColState);
  if (state == " ง/ฝ" || state == " เช็ค") {
    forms::MsgBox(remit::BankOrChequeMessage(state == " เช็ค"), forms::vbOKOnly, remit::kRefusalTitle);
    return;
  }
  remit::HandOverHeldStateRevenue(CellNum(g.TextMatrix(r, kColLinkID)));
  mdMain::SelectedCBQID = CellNum(g.TextMatrix(r, kColCBQID));
  if (!Trim(g.TextMatrix(r, kColD8601)).empty()) LastClickedD8601 = CellNum(g.TextMatrix(r, kColD8601));
  // Clicks on other columns, such as the amount, select the row but change no tick.
  if (c != 0 && c != 2 && c != kColDate && c != kColItem) return;
  // Moves the current cell to column 0, or the tick picture would land on the cell clicked.
  g.Col = kColTick;
  const std::string amt = Trim(g.TextMatrix(r, kColAmt));
  if (g.TextMatrix(r, kColFlag) == "Y") {
    g.CellPicture = picUnchecked.Picture.get();
    g.TextMatrix(r, kColFlag) = "N";
    // Undoes just what ticking added: with 1,200.00 and 300.00 ticked, unticking the first leaves
    // 300.00. A blank amount counts for nothing either way.
    if (!amt.empty()) TickedSum -= CellMoney(amt);
  } else {
    g.CellPicture = picChecked.Picture.get();
    g.TextMatrix(r, kColFlag) = "Y";
    txtDataEntry[2].Text = mdMain::SelItemText;
    if (!amt.empty()) TickedSum += CellMoney(amt);
    picHideDataEntry.Visible = false;
    SetBackground(9);
    imgConfirm.Visible = true;
  }
  txtDataEntry[3].Text = TickedSum.Text2();
  lblAmt.Caption = TickedSum.Text2();
  // The rows ticked now were not confirmed.
  confirmed_ = false;
  imgBtnRecd.Visible = false;
}

std::string frmPUBJai::RemittanceDescription() const { return remit::PubRemittanceText(mfgRaiDaiGov, kColKind); }

void frmPUBJai::imgConfirm_Click() {
  imgConfirm.Visible = false;
  // Counted anew from the flags in the grid, independent of the running TickedSum.
  ConfirmSum = remit::TickedTotal(mfgRaiDaiGov, kColFlag, kColAmt);
  const std::string description = RemittanceDescription();
  PubCashOnHandTotal = Money();
  lblSumCashInHand.Caption = "";
  SumPubCashOnHand();
  if (ConfirmSum <= Money()) return;
  if (PubCashOnHandTotal >= ConfirmSum) {
    txtDataEntry[2].Text = description;
    const std::string shown = ConfirmSum.Text2();  // "1,200.00", as amounts read elsewhere
    txtDataEntry[3].Text = shown;
    lblAmt.Caption = shown;
    cal.Show();
    SetBackground(3);
    confirmed_ = true;
    ShowRecordWhenReady();
    return;
  }
  // Not enough state revenue in hand: the user is told before the screen closes.
  mdMain::ErrorTopic = "NoCsh2Sent";
  remit::CloseForNoCash(*this);
}

// Finds the largest date among ticked rows, comparing whole numbers: 20240105 and 20240112 give
// 20240112. With nothing ticked it gives 0, which no picked day falls below.
int64_t frmPUBJai::LatestTickedDate() const {
  int64_t latest = 0;
  for (int r = 0; r < mfgRaiDaiGov.Rows; ++r)
    if (mfgRaiDaiGov.TextMatrix(r, kColFlag) == "Y")
      latest = std::max<int64_t>(latest, CellNum(mfgRaiDaiGov.TextMatrix(r, kColD8601)));
  return latest;
}

// A day must lie in the fiscal year being worked on and not before the newest ticked receipt; the
// same day passes. A refusal shows the date error, empties the day box and goes back to picture 2.
bool frmPUBJai::DayAcceptable(const core::PickedDate& d) {
  if (journal::InFiscalYear(mdMain::CurVornYear, d.D8601) && d.D8601 >= LatestTickedDate()) return true;
  mdMain::ErrorTopic = "DateNamSongError";
  frmErrorAboutDate().Show(forms::vbModal);
  txtDataEntry[0].Text = "";
  SetBackground(2);
  return false;
}

// Called after each step that could complete the pair, as either may come last. It only shows the
// button; hiding it is left to whatever withdraws the confirmation.
void frmPUBJai::ShowRecordWhenReady() {
  if (confirmed_ && dayTaken_) imgBtnRecd.Visible = true;
}

void frmPUBJai::txtDataEntry_GotFocus(int index) {
  if (index == 0) {
    cal.Show();
    SetBackground(3);
  } else {
    cal.Hide();
    SetBackground(index == 1 ? 4 : 5);
  }
}

// Both callbacks offer the button through ShowRecordWhenReady, so typing alone cannot bring it up.
void frmPUBJai::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  remit::EntryKeyPress(
      *this, index, KeyAscii, [this] { ShowRecordWhenReady(); },
      [this] {
        SetBackground(5);
        ShowRecordWhenReady();
      });
}

void frmPUBJai::imgBtnCancel_Click() { remit::CancelRemittance(*this); }

void frmPUBJai::imgBtnRecd_Click() {
  if (!confirmed_ || !dayTaken_) return;
  if (PubCashOnHandTotal < Money()) {
    remit::CloseForNoCash(*this);
    return;
  }
  // Comes before the button is hidden, so a refused voucher number can be changed and recorded
  // again.
  if (remit::RefuseUsedVoucher(remit::EnteredDay(txtDataEntry, RemitD8601, RemitMnth).Voucher)) return;
  // Hidden before the write so that a second click cannot record the batch twice.
  imgBtnRecd.Visible = false;
  mdMain::ChosenItem item = mdMain::StateRevenueItem();
  item.SBCATR = "PUB";
  mdMain::HandOver(item);
  const remit::HeldColumns cols{.flag = kColFlag,
                                .idNo = kColIdNo,
                                .linkID = kColLinkID,
                                .wg = kColWG,
                                .amount = kColAmt,
                                .mainGrp = kColMainGrp,
                                .subGrp = kColSubGrp,
                                .itemCode = kColItemCode,
                                .fid = kColFID,
                                .itemName = kColName};
  remit::WriteRemittance(remit::RemitMode::PubBatch, remit::TickedHeldRows(mfgRaiDaiGov, cols, "PUB"),
                         remit::EnteredDay(txtDataEntry, RemitD8601, RemitMnth));
  Unload();
  journal::SwitchOnJournalTimer("tmrRefreshRaiKan");
}
