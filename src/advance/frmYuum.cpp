/*
 * Runs the screen that lends an advance from a cash lot, and holds the grid, layout and refusal
 * helpers of the advance screens. Control moves by focus and one-shot timers: the opening timer
 * puts the focus on the date box, a taken day opens the voucher list, the voucher timer leads to
 * the cash picker and the lot timer to the amount. Other screens hand their choice back through
 * mdMain variables, which those timers read. Recording needs a day and a lot flagged as taken,
 * checks the whole entry, saves it and unloads the form.
 */
#include "advance/frmYuum.h"

#include "advance/advance_data.h"
#include "advance/advance_rows.h"
#include "core/amount_typing.h"
#include "core/frmErrorNoMoney.h"
#include "core/frmErrorNoMoney02.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/tool_window.h"
#include "journal/row_helpers.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmYuum)

namespace advance {

// Entry i becomes picture i + 1 of imgListBG, so SetBackground(6) shows the text at index 5.
// Moving an entry changes what the SetBackground calls show.
const char* const kAdvanceSteps[7] = {
    "คลิกเลือกเงินสดที่จะจ่ายเป็นเงินยืม",
    "คลิกเลือกวันที่ยืมเงินจากปฏิทิน",
    "คลิกเลือกเลขที่ใบยืมเงิน",
    "พิมพ์ชื่อผู้ยืมเงินต่อท้ายรายการ แล้วกด Enter",
    "",
    "พิมพ์จำนวนเงินที่ยืม",
    "คลิกปุ่ม บันทึก",
};

namespace {
// Columns 0 and 6 to 16 have no width: they carry keys and codes with each row without showing
// them. The headings in AdvanceBackground stand 30 right of where these widths put the columns,
// such as 120 + 1100 + 1100 + 30 = 2350 for the item, so both change together.
constexpr int kWidths[17] = {0, 1100, 1100, 6300, 1100, 2750, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}  // namespace

// Must run before LoadAdvanceList, which sets the number of rows but not of columns.
void AdvanceGridLayout(forms::FlexGrid& g) {
  g.Clear();
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Rows = 0;
  g.Cols = 17;
  for (int c = 0; c < 17; ++c) g.ColWidth(c) = kWidths[c];
}

void LoadAdvanceList(forms::FlexGrid& g) {
  // The rows' texts are written as the rows come; the grid takes them once the
  // year is read.
  std::vector<forms::RowTexts> rows;
  // A value no date text is expected to hold, so the first row shows its date even when its D8601
  // is empty.
  std::string lastShown = "\x01";
  ForEachListedAdvance([&](const ListedAdvance& a) {
    forms::RowTexts& t = rows.emplace_back();
    t.Add(a.D8601);
    if (a.D8601 != lastShown) {
      t.Add(a.TrnDate);
      lastShown = a.D8601;
    } else {
      // The blank cell keeps the later texts in their columns; the whole date still travels in the
      // hidden last column.
      t.EndCell();
    }
    t.Text() += ' ';
    t.Add(a.Ref);
    t.Add(a.Item);
    if (a.Amt) AppendAmountText(*a.Amt, t.Text());
    t.EndCell();
    if (a.Status == "-") t.Text() += "ส่งคืนแล้ว";
    t.EndCell();
    // These fill columns 6 to 12 and the four adds below fill 13 to 16, so the order here fixes
    // the column numbers that readers of the grid must use.
    for (const std::string* hidden : {&a.Id_No, &a.Mnth, &a.MainGrp, &a.SubGrp, &a.ItemCode, &a.TrnOUT, &a.YKFStatus})
      t.Add(*hidden);
    t.Add(a.Ref2);
    t.Add(a.FTran);
    t.Add(a.TFNo);
    t.Add(a.TrnDate);
  });
  g.Clear();
  g.Rows = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) g.SetRowTexts(static_cast<int>(r), rows[r]);
}

// Fiscal year f runs from October of f - 1 to September of f: in 2567, month 10 gives "2566" and
// month 9 gives "2567". A name that yields no code from 01 to 12 gives "".
std::string CalendarYearOfMonth(const std::string& fiscalYear, const std::string& monthName) {
  const std::string code = MonthCodeOfName(Trim(monthName));
  if (code.size() != 2 || code == "  ") return "";
  const int m = std::atoi(code.c_str());
  if (m < 1 || m > 12) return "";
  const int f = std::atoi(fiscalYear.c_str());
  return std::to_string(m >= 10 ? f - 1 : f);
}

void HideCalendarOnFocus(core::CalendarPicker& cal, forms::Image& calendarButton) {
  cal.Hide();
  calendarButton.Visible = false;
}

// The first five captions head the list's visible columns. The other five name entry fields 0 to 4
// and keep the same step of 390, each 30 below its field's top: 3090 + 390 * 3 + 30 = 4290 for the
// cash lot.
forms::Picture AdvanceBackground(const std::string& id, const std::string& title, const std::string& hint) {
  forms::Picture p = ScreenPicture(id, "background", title, {hint});
  p.captions = {{150, 1650, "วันที่"},         {1250, 1650, "เลขที่"},     {2350, 1650, "รายการ"}, {8650, 1650, "จำนวนเงิน"},
                {9750, 1650, "สภาพ"},       {12600, 3120, "ว.ด.ป."},  {12600, 3510, "ที่ใบยืม"}, {12600, 3900, "รายการ"},
                {12600, 4290, "จ่ายจากเงิน"}, {12600, 4680, "จำนวนเงิน"}};
  return p;
}

void LayOutAdvanceEntry(const AdvanceEntryControls& c, const std::string& pickPicture,
                        const std::function<void(int)>& gotFocus, const std::function<void(int, int&)>& keyPress) {
  c.list.Move(120, 1920, 12315, 3900);
  // Beyond the right edge: it holds the focus without being seen.
  c.standBy.Move(21000, 7000, 300);
  c.standBy.TabIndex = 0;
  const int widths[6] = {1275, 1720, 5460, 5080, 1275, 3000};
  for (int i = 0; i < 6; ++i) {
    c.fields[i].Move(14240, 3090 + 390 * i, widths[i]);
    c.fields[i].TabIndex = i + 1;
    c.fields[i].onGotFocus = [gotFocus, i] { gotFocus(i); };
    c.fields[i].onKeyPress = [keyPress, i](int& k) { keyPress(i, k); };
  }
  c.fields[2].Move(14240, 3870, 5460);
  c.fields[4].Alignment = forms::vbRightJustify;
  c.fields[5].Visible = false;
  // References to the controls themselves, because the handlers below outlive c, which the
  // constructor builds as a temporary.
  core::CalendarPicker& cal = c.cal;
  forms::Image& calendarButton = c.calendarButton;
  c.standBy.onGotFocus = [&cal, &calendarButton] { HideCalendarOnFocus(cal, calendarButton); };
  calendarButton.Picture = ScreenPicture("advance.calendar", "icon", "31");
  calendarButton.Move(15540, 3070, 420, 360);
  calendarButton.onClick = [&cal] { cal.Show(); };
  c.pickButton.Picture = ScreenPicture(pickPicture, "icon", "...");
  c.pickButton.ButtonFace = "เลือก";
  c.pickButton.Move(19340, 4260, 420, 360);
  c.hideDataEntry.Move(12480, 610, 7000, 4800);
  c.hideDataEntry.Visible = false;
  forms::PictureBox& panel = c.hideDataEntry;
  c.details.ForEach([&panel](forms::Label& l, int i) {
    l.SetContainer(panel);
    l.Move(200, 200 + 400 * i, 6000, 300);
  });
  cal.Box().Move(13040, 920);
  cal.Box().Visible = false;
  cal.MonthRule = core::MonthYearRule::YearOfFiscalMonth;
  cal.DateField = &c.fields[0];
}

void RefuseAdvance(const std::string& why) {
  // The shared amount-limit message carries the opening words already.
  const std::string opening = "เกิดความผิดพลาด... ";
  forms::MsgBox(why.rfind(opening, 0) == 0 ? why : opening + why, forms::vbOKOnly, "การแจ้งเตือน");
}

// Only switches a timer on: the reading happens when it fires, not before this returns.
void RefreshJournal() { forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true; }

}  // namespace advance

frmYuum::frmYuum() : forms::Form("frmYuum") {
  MakeToolWindow(*this, 9.75);
  Width = 19820;
  Height = 7480;
  for (int i = 0; i < 7; ++i)
    imgListBG.Add(
        advance::AdvanceBackground("advance.yuum." + std::to_string(i + 1), "ให้ยืมเงิน", advance::kAdvanceSteps[i]));
  imgListBGGide.Add(ScreenPicture("advance.yuum.guide", "guide", "", {"บันทึกการยืมเงินแล้ว"}));
  Picture = ScreenPicture("advance.yuum.0", "background", "ให้ยืมเงิน", {"รายการเงินยืมของปีงบประมาณ"});
  advance::LayOutAdvanceEntry(
      {mfgVornTrans, txtStandBy, txtDataEntry, imgCalendar01, cal, imgCallVornTypeList, picHideDataEntry, lblDetail},
      "advance.pickcash", [this](int i) { txtDataEntry_GotFocus(i); },
      [this](int i, int& k) { txtDataEntry_KeyPress(i, k); });
  txtDataEntry[4].onChange = [this] { FormatAmountWhileTyping(txtDataEntry[4], AmountPointTyped); };
  picShwFIDCashOnHand.Move(12600, 5900, 7000, 795);
  picShwFIDCashOnHand.Visible = false;
  lblVornName.SetContainer(picShwFIDCashOnHand);
  lblVornName.Move(100, 100, 4500, 300);
  lblMoneyAmt.SetContainer(picShwFIDCashOnHand);
  lblMoneyAmt.Move(4700, 100, 2000, 300);
  lblMoneyAmt.ForeColor = 0x0000FF;
  imgMarkThisKuunLaew.Visible = false;
  imgCallVornTypeList.onClick = [this] { OpenCashPicker(); };
  MakePictureButton(imgBtnRecd, "advance.record", "บันทึก", 15960, 240, 1635, 345);
  MakePictureButton(imgBtnExit, "advance.exit", "ออก", 18000, 240, 1635, 345);
  imgBtnRecd.Visible = false;
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
  tmrStart.Interval = 500;
  tmrSelectVornItem.Interval = 500;
  tmrYuumNo.Interval = 300;
  tmrAmt.Interval = 150;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  tmrSelectVornItem.onTimer = [this] { tmrSelectVornItem_Timer(); };
  tmrYuumNo.onTimer = [this] { tmrYuumNo_Timer(); };
  tmrAmt.onTimer = [this] { tmrAmt_Timer(); };
  // The calendar is given the address of AdvanceD8601, and that is how the picked day gets there:
  // the code here sets it only to 0.
  cal.ScreenDate = &AdvanceD8601;
  cal.MonthChosen = [this] { advance::LoadAdvanceList(mfgVornTrans); };
  // The chosen cash lot stays: a new day is no reason to forget it.
  cal.Taken = [this](const core::PickedDate& d) {
    AdvanceMnth = d.MonthCode;
    dayTaken_ = true;
    SetBackground(3);
    txtStandBy.SetFocus();
    mdMain::CallerTag = "frmYuum";
    mdMain::BillBookCode = "BY";
    forms::FormByName("frmShwBillJai").Show(forms::vbModal);
  };
}

void frmYuum::SetBackground(int picture) { Picture = imgListBG.ListImages(picture).Picture; }

void frmYuum::Place() { Move((forms::Screen().Width - 19820) / 2, 2960, 19820, 7480); }

// Starts an entry from nothing: a date of 0 goes with dayTaken_ false and lot ids of 0 with
// lotChosen_ false. Recording looks at the two flags, not at the zeros, to tell whether a choice
// was made.
void frmYuum::Form_Load() {
  Place();
  DisableCloseBox(*this);
  lblDetail.ForEach([](forms::Label& l, int) { l.Caption = ""; });
  AdvanceMnth = mdMain::WorkingMonth;
  AdvanceD8601 = 0;
  LotIdNo = LotLinkID = LotWG = 0;
  LotCashLeft = Money();
  dayTaken_ = false;
  lotChosen_ = false;
  AmountPointTyped.clear();
  advance::AdvanceGridLayout(mfgVornTrans);
  cal.FillYearList(core::CurrentBEYear());
  cal.SetUp(mdMain::WorkingMonth);
  advance::LoadAdvanceList(mfgVornTrans);
  picHideDataEntry.Visible = false;
  txtStandBy.SetFocus();
  tmrStart.Enabled = true;
}

void frmYuum::tmrStart_Timer() {
  SetBackground(2);
  txtDataEntry[0].SetFocus();
  tmrStart.Enabled = false;
}

// Picks up the voucher number left in SelRef. An empty one means none was chosen, and the screen
// goes back to step 3 with the focus on the stand-by box.
void frmYuum::tmrYuumNo_Timer() {
  if (!mdMain::SelRef.empty()) {
    txtDataEntry[1].Text = mdMain::SelRef;
    txtDataEntry[2].Text = "จ่ายเงินยืม  ตามสัญญายืมเงินของ ";
    // The focus handler of field 3 opens the cash picker, so choosing a voucher leads straight on
    // to the lot.
    txtDataEntry[3].SetFocus();
    SetBackground(4);
  } else {
    SetBackground(3);
    txtStandBy.SetFocus();
  }
  tmrYuumNo.Enabled = false;
}

// Field 3 calls this whenever it gets the focus, so the focus is moved to the stand-by box before
// the picker opens. The picked lot comes back through mdMain and is taken over by
// tmrSelectVornItem_Timer, not here.
void frmYuum::OpenCashPicker() {
  SetBackground(1);
  Place();
  txtStandBy.SetFocus();
  mdMain::CallerTag = "frmYuum";
  // A picker that closes without taking a row must not leave an earlier row's
  // values to be taken for a choice.
  mdMain::SelectedIdNo = 0;
  mdMain::SelName.clear();
  // The cash in hand on the day of the advance: cash that comes in later is not there to lend.
  mdMain::CashPickDay = dayTaken_ ? AdvanceD8601 : 0;
  forms::FormByName("frmCashForPay").Show(forms::vbModal);
}

void frmYuum::tmrSelectVornItem_Timer() {
  tmrSelectVornItem.Enabled = false;
  // No lot was taken. The lot members and lotChosen_ are left alone, so an earlier choice still
  // holds.
  if (mdMain::SelectedIdNo == 0) {
    SetBackground(3);
    txtStandBy.SetFocus();
    return;
  }
  LotLinkID = mdMain::SelectedLinkID;
  LotIdNo = mdMain::SelectedIdNo;
  LotWG = mdMain::SelectedWG;
  lotChosen_ = true;
  txtDataEntry[3].Text = mdMain::SelName;
  LotCashLeft = mdMain::SrcCashAvail;
  lblVornName.Caption = mdMain::SelName;
  lblMoneyAmt.Caption = FormatMoneyText(FormatNumberPattern(mdMain::SrcCashAvail, "#,###,###.00"));
  picShwFIDCashOnHand.Visible = true;
  txtStandBy.SetFocus();
  if (!mdMain::SelName.empty()) tmrAmt.Enabled = true;
  else SetBackground(3);
  if (!Trim(txtDataEntry[4].Text).empty() && mdMain::PickResult == "No") SetBackground(6);
}

void frmYuum::tmrAmt_Timer() {
  txtDataEntry[4].SetFocus();
  SetBackground(6);
  tmrAmt.Enabled = false;
}

void frmYuum::txtDataEntry_GotFocus(int index) {
  switch (index) {
    case 0:
      cal.Show();
      forms::LoadKeyboardLayout("00000409");
      SetBackground(2);
      break;
    case 1:
      cal.Hide();
      forms::LoadKeyboardLayout("0000041e");
      // Puts the caret behind the text. The count is in characters, since a Thai letter takes
      // three bytes in UTF-8 and a byte count would go past the end.
      txtDataEntry[1].SelStart = static_cast<int>(forms::CharCount(Trim(txtDataEntry[1].Text)));
      break;
    case 2:
      cal.Hide();
      SetBackground(4);
      break;
    case 3:
      cal.Hide();
      forms::LoadKeyboardLayout("00000409");
      OpenCashPicker();
      break;
    case 4:
      cal.Hide();
      forms::LoadKeyboardLayout("00000409");
      SetBackground(6);
      break;
    default: break;
  }
}

void frmYuum::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    FocusNext();
    return;
  }
  // The date and the lot are picked, not typed: free text here would not match AdvanceD8601 or
  // LotIdNo.
  if (index == 0 || index == 3) {
    KeyAscii = 0;
  } else if (index == 4) {
    if (!AmountKeyAllowed(KeyAscii)) {
      KeyAscii = 0;
      return;
    }
    if (!Trim(txtDataEntry[4].Text).empty()) {
      SetBackground(7);
      imgBtnRecd.Visible = true;
    }
  }
}

void frmYuum::ResetAdvanceFields() {
  AdvanceD8601 = 0;
  AdvanceRef2.clear();
}

// A failed check shows its reason and returns with the form open and the entry kept, so the user
// can correct it. Too little cash is different: it closes the form without saving.
void frmYuum::imgBtnRecd_Click() {
  SetBackground(1);
  const std::string text = Trim(txtDataEntry[4].Text);
  const auto refuse = advance::RefuseAdvance;
  if (text.empty()) return refuse("ท่านยังไม่ได้ป้อนจำนวนเงินที่ยืม");
  // Asked before Parse, so an amount past the limits gets the limits message even where Parse
  // would turn it away.
  if (AmountPastLimits(text)) return refuse(kAmountLimitMessage);
  const std::optional<Money> a = Money::Parse(text);
  if (!a || *a <= Money()) return refuse("จำนวนเงินต้องเป็นตัวเลขที่มากกว่า 0");
  if (!AmountWithinLimits(text)) return refuse(kAmountLimitMessage);
  // Asked before the fiscal-year check, which would otherwise judge the date 0.
  if (!dayTaken_) return refuse("ท่านยังไม่ได้เลือกวันที่ยืมเงินจากปฏิทิน");
  if (!journal::InFiscalYear(mdMain::CurVornYear, AdvanceD8601))
    return refuse("วันที่ยืมเงินไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear);
  if (!lotChosen_) return refuse("ท่านยังไม่ได้เลือกเงินสดที่จะจ่ายเป็นเงินยืม");
  if (const auto used = journal::VoucherRefusal(txtDataEntry[1].Text)) return refuse(*used);
  // The lot's cash left as it is now, not as it was when the lot was chosen, and
  // as it was on the advance's day.
  LotCashLeft = advance::LotCashLeft(LotWG, AdvanceD8601);
  auto close = [this] {
    lblVornName.Caption = "";
    lblMoneyAmt.Caption = "";
    picShwFIDCashOnHand.Visible = false;
    advance::RefreshJournal();
    Unload();
  };
  // An amount equal to either limit passes. The lot comes first: 5,000 from a lot with 3,000 left
  // gives the lot's message whatever the total is, while a lot with 8,000 and a total of 4,000
  // gives the total's.
  if (*a > LotCashLeft || *a > mdMain::CashOnHandTotal) {
    SetBackground(1);
    if (*a > LotCashLeft) frmErrorNoMoney02().Show(forms::vbModal);
    else frmErrorNoMoney().Show(forms::vbModal);
    close();
    return;
  }
  picHideDataEntry.Picture = imgListBGGide.ListImages(1).Picture;
  AdvanceMedium = "CSH";
  advance::AdvanceEntry e;
  e.D8601 = AdvanceD8601;
  e.Month = AdvanceMnth;
  e.DateText = txtDataEntry[0].Text;
  e.Voucher = txtDataEntry[1].Text;
  e.Item = txtDataEntry[2].Text;
  e.Remark = txtDataEntry[5].Text;
  e.Amount = *a;
  e.LotIdNo = LotIdNo;
  e.LotLinkID = LotLinkID;
  e.LotWG = LotWG;
  // The ids above were copied when the lot was chosen, but these four are read from mdMain only
  // now, so nothing may change them between the choice and the record.
  e.CATR = mdMain::SelCATR;
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  NewAdvanceIdNo = advance::SaveAdvance(e);
  AdvanceRef2 = std::to_string(AdvanceD8601) + std::to_string(NewAdvanceIdNo);
  // Emptied only after the save has returned, so a save that throws does not wipe the typed entry.
  for (int i = 0; i < 6; ++i) txtDataEntry[i].Text = "";
  picHideDataEntry.Visible = true;
  ResetAdvanceFields();
  forms::LoadKeyboardLayout("00000409");
  close();
}

void frmYuum::imgBtnExit_Click() {
  advance::RefreshJournal();
  Unload();
}
