/*
 * Records the return of an advance in cash, in documents or in both, on one form that fromList_
 * switches between two ways in. Opened for one advance, Form_Load reads that row and tmrStart
 * fills in the amount and fund handed over in mdMain; opened as a list, it shows the open advances
 * and waits for mfgVornTrans_Click to choose one. From there the path is shared: picking a day
 * opens the voucher picker, the amount boxes keep the ticks and save button in step, and
 * imgBtnRecd_Click gathers everything into a ReturnEntry that is checked before it is recorded.
 */
#include "advance/frmUG_Kuun.h"

#include <cstdlib>
#include <optional>

#include "advance/advance_data.h"
#include "advance/advance_return.h"
#include "advance/frmYuum.h"
#include "core/amount_typing.h"
#include "core/database.h"
#include "core/entry_grid.h"
#include "journal/rowactions_click.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"

namespace {
// The guidance of each background picture, 1 to 6, of each road.
const char* const kMarkerSteps[6] = {
    "รับคืนเงินยืม", "เลือกวันที่รับคืนจากปฏิทิน", "เลือกเลขที่ใบรับคืน", "ระบุยอดที่คืนเป็นเงินสดและ/หรือเอกสาร", "ตรวจสอบแล้วกดปุ่มบันทึก", ""};
// The list road has one extra step, choosing the advance, so from there its pictures run one
// ahead: picking the voucher is picture 4 here and 3 on the marker road. Hence pairs such as
// fromList_ ? 4 : 3.
const char* const kListSteps[6] = {"รับคืนเงินยืม",      "เลือกรายการเงินยืมที่จะรับคืน",         "เลือกวันที่รับคืนจากปฏิทิน",
                                   "เลือกเลขที่ใบรับคืน", "ระบุยอดที่คืนเป็นเงินสดและ/หรือเอกสาร", "ตรวจสอบแล้วกดปุ่มบันทึก"};

// Blank or unreadable text counts as zero, which lets the cash and documents boxes be added while
// one is still empty. Saving passes on the raw text instead.
Money BoxMoney(const forms::TextBox& box) { return Money::Parse(Trim(box.Text)).value_or(Money()); }
// One advance row into the list; the date shows on the first row of its day only.
void FillReturnGridRow(const advance::StoredRow& r, int row, std::string& lastDay, forms::FlexGrid& grid) {
  auto text = [](const std::optional<std::string>& v, bool trim = true) {
    return !v ? std::string() : trim ? Trim(*v) : *v;
  };
  // Column 0 keeps the day on each row, so a click can read it from any of them, while column 1
  // blanks repeats: three advances of one day show the date once. Rows of the same day must come
  // one after another for this to work.
  const std::string day = text(r.D8601);
  // These column numbers are a contract with mfgVornTrans_Click, which reads the amount from 4,
  // the id from 6, the fund from 8 to 10 and the chain from 21, 25 and 26.
  const std::pair<int, std::string> cells[] = {
      {0, day},
      {1, day != lastDay ? text(r.TrnDate, false) : ""},
      {2, !r.Ref ? "" : " " + text(r.Ref)},
      {3, text(r.Item)},
      {4, !r.Amt ? "" : FormatMoneyText(FormatNumberPattern(*r.Amt, "#,###,###.#0"))},
      {6, text(r.Id_No)},
      {7, text(r.Mnth)},
      {8, text(r.MainGrp)},
      {9, text(r.SubGrp)},
      {10, text(r.ItemCode)},
      {11, text(r.TrnIN)},
      {12, text(r.Status)},
      {13, text(r.Ref2)},
      {14, text(r.FTran, false)},
      {15, text(r.TFNo, false)},
      {16, text(r.TrnDate, false)},
      {18, text(r.RKN, false)},
      {19, text(r.CSH, false)},
      {20, text(r.BSK, false)},
      {21, text(r.LinkID, false)},
      {22, text(r.CATR)},
      {23, text(r.SBCATR)},
      {24, text(r.RKN)},
      {25, text(r.WG)},
      {26, text(r.CBQID)}};
  for (const auto& [col, v] : cells) grid.SetTextMatrix(row, col, v);
  lastDay = day;
}
}  // namespace

MT_SCREEN_INSTANCE(frmUG_Kuun)
MT_SCREEN_INSTANCE(frmYuum_Kunn)

frmUG_Kuun::frmUG_Kuun(const char* name, bool fromList) : forms::Form(name), fromList_(fromList) {
  MakeToolWindow(*this, 9.75);
  Width = 19920;
  Height = 7480;
  for (int i = 0; i < 6; ++i) {
    forms::Picture p = ScreenPicture(std::string(fromList ? "advance.kunn." : "advance.kuun.") + std::to_string(i + 1),
                                     "background", "รับคืนเงินยืม", {(fromList ? kListSteps : kMarkerSteps)[i]});
    p.captions = {{150, 1650, "วันที่"},       {1250, 1650, "เลขที่"},    {2350, 1650, "รายการ"},
                  {8650, 1650, "จำนวนเงิน"}, {12600, 3120, "ว.ด.ป."}, {12600, 3510, "ที่ใบรับคืน"}};
    imgListBG.Add(p);
  }
  Picture = imgListBG.ListImages(1).Picture;
  mfgVornTrans.Move(120, 1920, 12315, 5100);
  txtStandBy.Move(21000, 7000, 300);
  txtStandBy.TabIndex = 0;
  const int tops[7] = {3090, 3480, 0, 0, 0, 5050, 5440};
  const int widths[7] = {1275, 1720, 0, 0, 0, 2000, 2000};
  const int tabs[7] = {4, 1, 0, 0, 0, 2, 3};
  for (int i = 0; i < 7; ++i) {
    txtDataEntry[i].Move(14240, tops[i], widths[i]);
    txtDataEntry[i].TabIndex = tabs[i];
    txtDataEntry[i].onGotFocus = [this, i] { txtDataEntry_GotFocus(i); };
    txtDataEntry[i].onKeyPress = [this, i](int& k) { txtDataEntry_KeyPress(i, k); };
  }
  // Boxes 3 and 4 stay in use while hidden: they hold the fund's name and the advance's amount as
  // text, and both are read when saving.
  for (int i : {2, 3, 4}) txtDataEntry[i].Visible = false;
  mfgVornTrans.TabIndex = 5;
  mfgVornTrans.onClick = [this] { mfgVornTrans_Click(); };
  for (int i : {5, 6}) {
    txtDataEntry[i].Alignment = forms::vbRightJustify;
    txtDataEntry[i].onChange = [this, i] { ReturnAmountChange(i); };
  }
  // Only the two information lines are used; the first two would cover the captions.
  lblShowData.ForEach([](forms::Label& l, int i) {
    l.Move(12600, 3900 + 390 * (i - 2), 7000, 300);
    l.Visible = i >= 2;
    l.BackStyle = 0;
  });
  lblAmt.Move(12600, 4680, 3000, 300);
  lblAmt.ForeColor = 0x0000FF;
  lblAmt.FontBold = true;
  lblKuunBy.ForEach([this](forms::Label& l, int i) {
    l.Move(12950, 5070 + 390 * i, 1200, 330);
    l.Caption = i == 0 ? "เงินสด" : "เอกสาร";
    l.BackStyle = 0;
    l.onClick = [this, i] { lblKuunBy_Click(i); };
  });
  lblKunnBy.ForEach([this](forms::Label& l, int i) {
    l.Move(12600, 5080 + 390 * i, 300, 270);
    l.BorderStyle = 1;
    forms::AnswerAs(l, lblKuunBy[i]);
  });
  for (forms::Image* tick : {&imgChkKunnByDoc, &imgChkKunnByCash}) {
    tick->Picture = ScreenPicture("advance.tick", "icon", "✓");
    tick->Visible = false;
  }
  // A tick lies over its square: a click on it is a click on the square.
  forms::AnswerAs(imgChkKunnByDoc, lblKuunBy[0]);
  forms::AnswerAs(imgChkKunnByCash, lblKuunBy[1]);
  txtStandBy.onGotFocus = [this] { advance::HideCalendarOnFocus(cal, imgCalendar01); };
  imgCalendar01.Picture = ScreenPicture("advance.calendar", "icon", "31");
  imgCalendar01.Move(15540, 3070, 420, 360);
  imgCalendar01.onClick = [this] { cal.Show(); };
  MakePictureButton(imgBtnRecd, "advance.record", "บันทึก", 16060, 240, 1635, 345);
  MakePictureButton(imgBtnExit, "advance.exit", "ออก", 18100, 240, 1635, 345);
  imgBtnRecd.Visible = false;
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnExit.onClick = [this] { Unload(); };
  tmrStart.Interval = 300;
  tmrKuunNo.Interval = 300;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  tmrKuunNo.onTimer = [this] { tmrKuunNo_Timer(); };
  cal.Box().Move(13040, 920);
  cal.Box().Visible = false;
  cal.MonthRule = core::MonthYearRule::YearOfFiscalMonth;
  cal.DateField = &txtDataEntry[0];
  cal.ScreenDate = &ReturnD8601;
  // The advance's date is handed over as a function because it is still 0 here; it is read when a
  // day is checked, after the advance has been loaded or picked.
  cal.Check = core::NotBeforeCheck(core::DateCheck::AdvanceReturn, [this] { return AdvanceD8601; });
  // The month, the caller's tag and the book code are set before the voucher picker is shown,
  // since a modal Show holds this code until the picker closes.
  cal.Taken = [this](const core::PickedDate& d) {
    ReturnMnth = d.MonthCode;
    dayTaken_ = true;
    SetBackground(fromList_ ? 4 : 3);
    mdMain::CallerTag = fromList_ ? "Kuun" : "frmUG_Kuun";
    mdMain::BillBookCode = "BK";
    forms::FormByName("frmShwBillJai").Show(forms::vbModal);
  };
}

void frmUG_Kuun::SetBackground(int picture) { Picture = imgListBG.ListImages(picture).Picture; }

// The two roads part here. The list road hides the entry boxes and disables the cash and documents
// labels until an advance is clicked, then returns before tmrStart is enabled: that timer would
// fill in the amount and fund of a handed-over advance, which this road does not have.
void frmUG_Kuun::Form_Load() {
  DisableCloseBox(*this);
  Move((forms::Screen().Width - 19920) / 2, 1000, 19920, 7480);
  SetupEntryGrid(mfgVornTrans, EntryGrid::Kuun);
  cal.FillYearList(core::CurrentBEYear());
  cal.SetUp(mdMain::WorkingMonth);
  AdvanceAmount = Money();
  ReturnMnth = "99";
  ReturnD8601 = 0;
  dayTaken_ = false;
  docsPrefilled_ = false;
  KuunByCash.clear();
  KuunByDoc.clear();
  AmountDotFlag.clear();
  AdvanceIdNo = 0;
  txtStandBy.SetFocus();
  if (fromList_) {
    for (int i = 0; i < 7; ++i) txtDataEntry[i].Visible = false;
    lblKuunBy.ForEach([](forms::Label& l, int) { l.Enabled = false; });
    SetBackground(2);
    LoadOpenAdvances();
    return;
  }
  LoadAdvanceRow();
  tmrStart.Enabled = true;
}

void frmUG_Kuun::LoadOpenAdvances() {
  const std::vector<advance::StoredRow> rows = advance::ReadOpenAdvances();
  mfgVornTrans.Rows = 0;
  int row = 0;
  std::string lastDay;
  for (const advance::StoredRow& r : rows) {
    mfgVornTrans.Rows = row + 1;
    FillReturnGridRow(r, row, lastDay, mfgVornTrans);
    ++row;
  }
}

void frmUG_Kuun::mfgVornTrans_Click() {
  if (mfgVornTrans.Rows <= 0) return;
  journal::HighlightGridRow(mfgVornTrans);
  SetBackground(2);
  const int r = mfgVornTrans.Row;
  auto cell = [&](int c) { return Trim(mfgVornTrans.TextMatrix(r, c)); };
  auto num = [&](int c) { return std::atoll(cell(c).c_str()); };
  if (!cell(0).empty()) AdvanceD8601 = num(0);
  txtDataEntry[4].Text = cell(4);
  if (!cell(4).empty()) AdvanceAmount = Money::Parse(cell(4)).value_or(Money());
  lblAmt.Caption = FormatMoneyText(FormatNumberPattern(AdvanceAmount, "#,###,###.#0"));
  lblShowData[2].Caption = mdMain::CurFoodOfficer + " ส่งหลักฐานใช้คืนเงินยืม";
  // The advance's chain, as far as its row gives it.
  mdMain::ChosenRow lot;
  if (!cell(6).empty()) {
    AdvanceIdNo = num(6);
    lot.LinkID = num(21);
  }
  if (!cell(25).empty()) lot.WG = num(25);
  if (!cell(26).empty()) lot.CBQID = num(26);
  mdMain::HandOver(lot);
  mdMain::HandOver(mdMain::ChosenItem{.CATR = cell(22), .MainGrp = cell(8), .SubGrp = cell(9), .ItemCode = cell(10)});
  txtDataEntry[3].Text = LookupFdbName(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode);
  lblShowData[3].Caption = txtDataEntry[3].Text;
  AdvanceSBCATR = cell(23);
  for (int i : {0, 1, 5, 6}) txtDataEntry[i].Visible = true;
  lblKuunBy.ForEach([](forms::Label& l, int) { l.Enabled = true; });
  cal.Show();
  txtDataEntry[0].SetFocus();
}

void frmUG_Kuun::Form_Unload(int&) { advance::RefreshJournal(); }

void frmUG_Kuun::LoadAdvanceRow() {
  AdvanceD8601 = 0;
  AdvanceSBCATR.clear();
  const std::optional<advance::StoredRow> row = advance::ReadOpenAdvance(mdMain::SelectedIdNo);
  mfgVornTrans.Rows = row ? 1 : 0;
  if (row) {
    std::string lastDay;
    FillReturnGridRow(*row, 0, lastDay, mfgVornTrans);
    AdvanceD8601 = row->D8601No.value_or(0);
    AdvanceSBCATR = row->SBCATR ? Trim(*row->SBCATR) : std::string();
  }
}

// Runs once, 300 milliseconds after Form_Load, and takes the amount, item text and fund from
// mdMain; LoadAdvanceRow has by then supplied the advance's date and SBCATR.
void frmUG_Kuun::tmrStart_Timer() {
  ReturnD8601 = 0;
  mdMain::CallerTag = "Kuun";
  imgBtnRecd.Visible = false;
  lblShowData[2].Caption = mdMain::SelItemText;
  txtDataEntry[3].Text = LookupFdbName(mdMain::SelFID);
  lblShowData[3].Caption = txtDataEntry[3].Text;
  AdvanceAmount = mdMain::HandOverAmount;
  lblAmt.Caption = FormatMoneyText(FormatNumberPattern(AdvanceAmount, "#,###,###.#0"));
  txtDataEntry[4].Text = lblAmt.Caption;
  SetBackground(2);
  txtDataEntry[0].SetFocus();
  tmrStart.Enabled = false;
}

// Brings the chosen voucher number into its box, then stops itself. On the list road an empty
// SelRef leaves the box as it was and keeps the guidance at the voucher step.
void frmUG_Kuun::tmrKuunNo_Timer() {
  if (!fromList_) {
    txtDataEntry[1].Text = mdMain::SelRef;
    SetBackground(4);
  } else if (mdMain::SelRef.empty()) {
    SetBackground(4);
  } else {
    txtDataEntry[1].Text = mdMain::SelRef;
    SetBackground(5);
  }
  txtStandBy.SetFocus();
  tmrKuunNo.Enabled = false;
}

void frmUG_Kuun::txtDataEntry_GotFocus(int index) {
  switch (index) {
    case 0:
      cal.Show();
      forms::LoadKeyboardLayout("00000409");
      SetBackground(2);
      break;
    case 1: cal.Hide(); break;
    case 5: forms::LoadKeyboardLayout("00000409"); break;
    case 6:
      if (Trim(txtDataEntry[6].Text) == Trim(txtDataEntry[4].Text)) SetBackground(5);
      break;
    default: break;
  }
}

void frmUG_Kuun::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    // The date box follows the documents box in the tab order; with a day already
    // taken, going back there would reopen the calendar and ask for it again.
    if (index == 6 && ReturnD8601 != 0 && !Trim(txtDataEntry[0].Text).empty()) {
      txtStandBy.SetFocus();
      if (imgBtnRecd.Visible) SetBackground(fromList_ ? 6 : 5);
      return;
    }
    FocusNext();
    return;
  }
  if (index == 0) {
    KeyAscii = 0;
  } else if (index == 1) {
    if (!Trim(txtDataEntry[1].Text).empty()) SetBackground(5);
  } else if (index == 5 || index == 6) {
    if (!AmountKeyAllowed(KeyAscii)) KeyAscii = 0;
    // "2,000" worked out by the screen and "2" typed gave "22,000": typing replaces it.
    if (index == 6) {
      // Worked out before the next call, which is handed the same flag. Codes up to 26 are control
      // keys, such as Backspace (8), and 0 is a key just refused; neither starts a replacement.
      // When one does start, AmountDotFlag is cleared because it belonged to the old text.
      const bool replacing = docsPrefilled_ && KeyAscii > 26;
      ReplacePrefilledOnTyping(txtDataEntry[6], docsPrefilled_, KeyAscii);
      if (replacing) AmountDotFlag.clear();
    }
    const bool filled = !Trim(txtDataEntry[index].Text).empty();
    if (filled) imgBtnRecd.Visible = true;
  }
}

// Cash (0) ticks imgChkKunnByDoc over lblKunnBy(0); documents (1) imgChkKunnByCash over lblKunnBy(1).
void frmUG_Kuun::Tick(int index, bool on) {
  forms::Image& tick = index == 0 ? imgChkKunnByDoc : imgChkKunnByCash;
  (index == 0 ? KuunByCash : KuunByDoc) = on ? (index == 0 ? "Cash" : "Doc") : "";
  // Sized to sit inside its square: left at the default size it covered the label.
  if (on) tick.Move(lblKunnBy[index].Left + 20, lblKunnBy[index].Top + 20, 260, 230);
  tick.Visible = on;
}

// Works as a toggle: a second click unticks and parks the focus. Ticking cash only moves to its
// box, while ticking documents can also propose an amount.
void frmUG_Kuun::lblKuunBy_Click(int index) {
  const bool set = !(index == 0 ? KuunByCash : KuunByDoc).empty();
  if (set) {
    Tick(index, false);
    txtStandBy.SetFocus();
    return;
  }
  Tick(index, true);
  if (index == 0) {
    txtDataEntry[5].SetFocus();
    return;
  }
  const Money c = BoxMoney(txtDataEntry[5]);
  // With no cash entered or ticked, the documents cover the whole advance. With cash ticked and
  // above zero they cover the rest: 5,000 less 3,000 in cash proposes 2,000. In other cases the
  // box is left to the user. docsPrefilled_ marks the proposal so that typing replaces it.
  if (Trim(txtDataEntry[5].Text).empty() && KuunByCash.empty()) {
    txtDataEntry[6].Text = txtDataEntry[4].Text;
    docsPrefilled_ = true;
  } else if (!Trim(txtDataEntry[5].Text).empty() && !KuunByCash.empty() && c > Money()) {
    txtDataEntry[6].Text = fromList_ ? (AdvanceAmount - c).PlainText()
                                     : FormatMoneyText(FormatNumberPattern(AdvanceAmount - c, "#,###,###.#0"));
    docsPrefilled_ = true;
  }
  txtDataEntry[6].SetFocus();
  if (c + BoxMoney(txtDataEntry[6]) == AdvanceAmount) {
    SetBackground(fromList_ ? 6 : 5);
    if (!fromList_) imgBtnRecd.Visible = true;
  }
}

void frmUG_Kuun::ReturnAmountChange(int index) {
  forms::TextBox& box = txtDataEntry[index];
  FormatAmountWhileTyping(box, AmountDotFlag);
  const bool empty = Trim(box.Text).empty();
  // Boxes 5 and 6 map to choices 0 and 1, so typing an amount ticks its square and emptying the
  // box unticks it.
  Tick(index - 5, !empty);
  if (Trim(box.Text).size() > 1) imgBtnRecd.Visible = true;
}

void frmUG_Kuun::imgBtnRecd_Click() {
  advance::ReturnEntry e;
  // The list road keeps its id in the form, set by the grid click; the marker road uses the id
  // selected in mdMain. LinkID and WG are read from mdMain on both roads, as the grid click hands
  // them over there too.
  e.AdvanceIdNo = fromList_ ? AdvanceIdNo : mdMain::SelectedIdNo;
  e.FromList = fromList_;
  e.LinkID = mdMain::SelectedLinkID;
  e.WG = mdMain::SelectedWG;
  e.CATR = mdMain::SelCATR;
  // Taken from the form's own copy of the advance, since the grid click hands over the item
  // without SBCATR.
  e.SBCATR = AdvanceSBCATR;
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  e.ItemName = txtDataEntry[3].Text;
  e.AdvanceAmount = AdvanceAmount;
  e.AdvanceAmountText = txtDataEntry[4].Text;
  e.DayTaken = dayTaken_;
  e.D8601 = ReturnD8601;
  e.AdvanceD8601 = AdvanceD8601;
  e.Month = ReturnMnth;
  e.DateText = txtDataEntry[0].Text;
  e.Voucher = txtDataEntry[1].Text;
  e.CashText = txtDataEntry[5].Text;
  e.DocsText = txtDataEntry[6].Text;
  if (const auto why = advance::ReturnRefusal(e)) {
    advance::RefuseAdvance(*why);
    return;
  }
  // Hidden before the write, so that a second click finds no button and does not record the return
  // twice. A refusal above leaves it visible for another try.
  imgBtnRecd.Visible = false;
  advance::RecordAdvanceReturn(e);
  forms::LoadKeyboardLayout("00000409");
  // Unloading runs Form_Unload, which refreshes the journal, so the return has to be recorded
  // before this.
  Unload();
}
