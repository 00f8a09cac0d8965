/*
 * Runs the screen on which a recorded return is corrected. The constructor lays out the controls
 * and wires their events, Form_Load prepares grid and calendar and starts a timer, and the timer
 * loads the row chosen in mdMain::SelectedIdNo. Loading also keeps the original amount, the
 * return's day and the advance's day, which the calendar and the final checks rely on. Clicking
 * the record button gathers the boxes into a ReturnEdit, has it checked, rewrites the row, clears
 * the kept values and leaves the screen.
 */
#include "advance/frmEDIT_Kuun.h"

#include <optional>

#include "advance/advance_data.h"
#include "advance/advance_return.h"
#include "advance/frmYuum.h"
#include "core/amount_typing.h"
#include "core/database.h"
#include "core/entry_grid.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/tool_window.h"
#include "journal/row_editor_frame.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmEDIT_Kuun)

namespace {
// One heading for each background picture, so kSteps[i] belongs to picture i + 1: 2 for voucher
// and text, 3 for the calendar, 4 for the amounts. Pictures 1 and 5 share a heading.
const char* const kSteps[5] = {"แก้ไขรายการรับคืนเงินยืม", "แก้ไขเลขที่และรายการ", "เลือกวันที่รับคืนจากปฏิทิน",
                               "แก้ไขยอดเงินสดและเอกสาร", "แก้ไขรายการรับคืนเงินยืม"};
}

frmEDIT_Kuun::frmEDIT_Kuun() : forms::Form("frmEDIT_Kuun") {
  MakeToolWindow(*this, 9.75);
  Caption = " ";
  Width = 19920;
  Height = 7480;
  for (int i = 0; i < 5; ++i) {
    forms::Picture p =
        ScreenPicture("advance.editkuun." + std::to_string(i + 1), "background", "แก้ไขรับคืนเงินยืม", {kSteps[i]});
    p.captions = {{150, 1650, "วันที่"},       {1250, 1650, "เลขที่"},    {2350, 1650, "รายการ"},
                  {8650, 1650, "จำนวนเงิน"}, {12600, 3120, "ว.ด.ป."}, {12600, 3510, "ที่ใบรับคืน"},
                  {12600, 3900, "รายการ"},  {12600, 4290, "เงิน"},    {12600, 4680, "จำนวนเงิน"}};
    imgListBG.Add(p);
  }
  Picture = imgListBG.ListImages(1).Picture;
  mfgVornTrans.Move(120, 1920, 12315, 5100);
  txtStandBy.Move(11640, 7920, 300);
  txtStandBy.TabIndex = 0;
  // Left, top and width of each box: 0 date, 1 voucher, 2 item text, 3 chart item name, 4 amount,
  // 5 cash, 6 documents. The handlers go by these indexes. Cash sits below documents on the screen
  // although its index is lower.
  const int place[7][3] = {{14230, 3090, 1275}, {14230, 3480, 1620}, {14230, 3870, 5340}, {14230, 4250, 5340},
                           {14230, 4640, 1275}, {16370, 5460, 975},  {16370, 5020, 975}};
  for (int i = 0; i < 7; ++i) {
    txtDataEntry[i].Move(place[i][0], place[i][1], place[i][2]);
    txtDataEntry[i].TabIndex = i + 1;
    txtDataEntry[i].onGotFocus = [this, i] { txtDataEntry_GotFocus(i); };
    txtDataEntry[i].onKeyPress = [this, i](int& k) { txtDataEntry_KeyPress(i, k); };
  }
  // The amount boxes are reformatted on every change, so their text may hold separators when it is
  // read back.
  for (int i : {4, 5, 6}) {
    txtDataEntry[i].Alignment = forms::vbRightJustify;
    txtDataEntry[i].onChange = [this, i] { FormatAmountWhileTyping(txtDataEntry[i], AmountDotFlag); };
  }
  // Hidden box holding the original amount as plain text; recording compares the typed amount with
  // it.
  txtYodDerm.Move(15600, 4640, 1275);
  txtYodDerm.Visible = false;
  // Two arrays with nearly the same name: lblKunnBy are the bordered squares, lblKuunBy the words
  // beside them. In both, index 0 is cash and 1 is documents. A click on a square is handled as a
  // click on its word.
  lblKunnBy[0].Move(14235, 5520, 270, 255);
  lblKunnBy[1].Move(14235, 5080, 270, 255);
  lblKunnBy.ForEach([this](forms::Label& l, int i) {
    l.BorderStyle = 1;
    forms::AnswerAs(l, lblKuunBy[i]);
  });
  lblKuunBy[0].Move(14560, 5520, 1500, 300);
  lblKuunBy[1].Move(14560, 5080, 1500, 300);
  lblKuunBy.ForEach([this](forms::Label& l, int i) {
    l.Caption = i == 0 ? "เงินสด" : "เอกสาร";
    l.BackStyle = 0;
    l.onClick = [this, i] { lblKuunBy_Click(i); };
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
  imgCalendar01.Move(15525, 3090, 420, 360);
  imgCalendar01.onClick = [this] { cal.Show(); };
  MakePictureButton(imgBtnRecd, "advance.record", "บันทึก", 16320, 240, 1635, 345);
  MakePictureButton(imgBtnCancel, "advance.cancel", "ยกเลิก", 18000, 240, 1635, 345);
  // Stays hidden until the timer has loaded the row, so nothing can be recorded from empty boxes.
  imgBtnRecd.Visible = false;
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnCancel.onClick = [this] { journal::EditCancel(*this, &txtYodDerm); };
  tmrShwData.Interval = 800;
  tmrShwData.onTimer = [this] { tmrShwData_Timer(); };
  cal.Box().Move(13040, 930);
  cal.Box().Visible = false;
  cal.MonthRule = core::MonthYearRule::YearOfFiscalMonth;
  cal.DateField = &txtDataEntry[0];
  // A picked day reaches both the date box and EditD8601; the number is what the checks and the
  // rewrite use.
  cal.ScreenDate = &EditD8601;
  cal.Armed = [this] { return CalendarTarget == "0"; };
  // The advance's day is fetched through a lambda because it is still unknown here; LoadReturnRow
  // sets it later.
  cal.Check = core::NotBeforeCheck(core::DateCheck::AdvanceReturn, [this] { return AdvanceD8601; });
  cal.Taken = [this](const core::PickedDate& d) {
    EditMnth = d.MonthCode;
    cal.Hide();
    // The caret position is counted in characters, not bytes, since Thai letters take several
    // bytes each in UTF-8.
    txtDataEntry[1].SelStart = static_cast<int>(forms::CharCount(Trim(txtDataEntry[1].Text)));
    txtDataEntry[1].SetFocus();
    imgBtnRecd.Visible = true;
    SetBackground(3);
  };
}

void frmEDIT_Kuun::SetBackground(int picture) { Picture = imgListBG.ListImages(picture).Picture; }

// The timer is enabled last, once the grid and calendar it depends on are set up.
void frmEDIT_Kuun::Form_Load() {
  DisableCloseBox(*this);
  Move((forms::Screen().Width - 19920) / 2, 180, 19920, 7480);
  SetupEntryGrid(mfgVornTrans, EntryGrid::Kuun);
  cal.FillYearList(core::CurrentBEYear());
  cal.SetUp(mdMain::WorkingMonth);
  mdMain::CallerTag = "Kuun";
  txtStandBy.SetFocus();
  tmrShwData.Enabled = true;
}

// Runs once: it disables itself at the end, as another tick would load the row again over what the
// user has typed. The hidden amount is emptied first, so a row without Amt leaves it blank.
void frmEDIT_Kuun::tmrShwData_Timer() {
  txtYodDerm.Text = "";
  LoadReturnRow(mdMain::SelectedIdNo);
  imgBtnRecd.Visible = true;
  SetBackground(5);
  tmrShwData.Enabled = false;
}

// Keeps the flag and the picture of one medium in step. KuunByCash and KuunByDoc are non-empty
// while ticked, and the click handler tests just that.
void frmEDIT_Kuun::Tick(int index, bool on) {
  // The pictures are paired crosswise with their names: index 0, cash, shows imgChkKunnByDoc, and
  // index 1, documents, shows imgChkKunnByCash. The constructor's click wiring follows the same
  // pairing.
  forms::Image& tick = index == 0 ? imgChkKunnByDoc : imgChkKunnByCash;
  (index == 0 ? KuunByCash : KuunByDoc) = on ? (index == 0 ? "Cash" : "Doc") : "";
  // Sized to sit inside its square: left at the default size it covered the label.
  if (on) tick.Move(lblKunnBy[index].Left + 20, lblKunnBy[index].Top + 20, 260, 230);
  tick.Visible = on;
}

// Fills the one-row grid, the boxes and the kept values from the stored return. If the row is
// gone, the grid is emptied and the boxes keep what they had.
void frmEDIT_Kuun::LoadReturnRow(int64_t idNo) {
  const std::optional<advance::StoredRow> row = advance::ReadReturnRow(idNo);
  mfgVornTrans.Rows = row ? 1 : 0;
  if (row) {
    // Stored texts come untrimmed and possibly Null; both helpers turn Null into an empty string.
    auto text = [](const std::optional<std::string>& v) { return v ? Trim(*v) : std::string(); };
    auto plain = [](const std::optional<Money>& v) { return v ? v->PlainText() : std::string(); };
    const std::string amt = row->Amt ? FormatMoneyText(FormatNumberPattern(*row->Amt, "#,###,###.#0")) : "";
    // Columns 5 and 17 are not filled here, and TrnDate goes into both 1 and 16. The blank before
    // Ref is for the grid alone; the voucher box gets the text without it.
    const std::pair<int, std::string> cells[] = {{0, text(row->D8601)},
                                                 {1, text(row->TrnDate)},
                                                 {2, " " + text(row->Ref)},
                                                 {3, text(row->Item)},
                                                 {4, amt},
                                                 {6, text(row->Id_No)},
                                                 {7, text(row->Mnth)},
                                                 {8, text(row->MainGrp)},
                                                 {9, text(row->SubGrp)},
                                                 {10, text(row->ItemCode)},
                                                 {11, text(row->TrnOUT)},
                                                 {12, text(row->KNNBY)},
                                                 {13, text(row->Ref2)},
                                                 {14, text(row->FTran)},
                                                 {15, text(row->SBRKN)},
                                                 {16, text(row->TrnDate)},
                                                 {18, text(row->RKN)},
                                                 {19, plain(row->CSHAmt)},
                                                 {20, plain(row->BSKAmt)}};
    for (const auto& [col, v] : cells) mfgVornTrans.SetTextMatrix(0, col, v);
    // OrigAmt is the total that the new cash and document amounts must add up to; the boxes cannot
    // change it.
    if (row->Amt) {
      OrigAmt = *row->Amt;
      txtYodDerm.Text = OrigAmt.PlainText();
    }
    if (row->D8601No) EditD8601 = *row->D8601No;
    txtDataEntry[0].Text = text(row->TrnDate);
    txtDataEntry[1].Text = text(row->Ref);
    txtDataEntry[2].Text = text(row->Item);
    txtDataEntry[4].Text = amt;
    EditMnth = text(row->Mnth);
    // Handed over before the name lookup below, which builds its key from mdMain's Sel fields.
    mdMain::HandOver(mdMain::ChosenItem{
        .MainGrp = text(row->MainGrp), .SubGrp = text(row->SubGrp), .ItemCode = text(row->ItemCode)});
    txtDataEntry[3].Text = LookupFdbName(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode);
    txtDataEntry[5].Text = "";
    const std::string by = text(row->KNNBY);
    // "DAC" passes both this test and the next: a return of 300 in cash and 200 in documents ticks
    // both squares and fills boxes 5 and 6.
    if (by == "CSH" || by == "DAC") {
      Tick(0, true);
      txtDataEntry[5].Text = plain(row->CSHAmt);
      if (row->CSHAmt) OrigCashAmt = *row->CSHAmt;
    }
    if (by == "DOC" || by == "DAC") {
      Tick(1, true);
      txtDataEntry[6].Text = plain(row->BSKAmt);
    } else if (by == "CSH") {
      txtDataEntry[6].Text = "";
    }
  }
  // The calendar and the record check refuse a return dated before this day. It is read from the
  // advance row, not the return row, and is 0 when that row is gone.
  AdvanceD8601 = advance::RowDay(mdMain::SelectedCBQID);
}

void frmEDIT_Kuun::txtDataEntry_GotFocus(int index) {
  // Comes before the test for box 0, which shows the calendar again.
  if (index <= 4) cal.Hide();
  if (index == 0) {
    cal.Show();
    CalendarTarget = "0";
    SetBackground(3);
  }
  if (index == 1) SetBackground(2);
  if (index >= 5) SetBackground(4);
  // Voucher and item text are typed with the Thai keyboard layout, the other boxes with US
  // English.
  forms::LoadKeyboardLayout(index == 1 || index == 2 ? "0000041e" : "00000409");
}

void frmEDIT_Kuun::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    FocusNext();
    return;
  }
  // Read before the key takes effect, so the first character typed into an empty box does not
  // count as filled.
  const bool filled = !Trim(txtDataEntry[index].Text).empty();
  // Keys are swallowed here: the date comes from the calendar and the item name from the lookup.
  if (index == 0 || index == 3) {
    KeyAscii = 0;
    return;
  }
  if (index >= 4 && !AmountKeyAllowed(KeyAscii)) KeyAscii = 0;
  if (index != 1 && filled) {
    SetBackground(4);
    imgBtnRecd.Visible = true;
  }
}

// Toggles one medium. A new tick leads to its amount box, a removed one to the idle txtStandBy.
// The ticks do not decide what is stored: the medium follows from the two amounts.
void frmEDIT_Kuun::lblKuunBy_Click(int index) {
  const bool set = !(index == 0 ? KuunByCash : KuunByDoc).empty();
  Tick(index, !set);
  if (set) txtStandBy.SetFocus();
  else txtDataEntry[index == 0 ? 5 : 6].SetFocus();
  imgBtnRecd.Visible = true;
}

void frmEDIT_Kuun::imgBtnRecd_Click() {
  const auto refuse = advance::RefuseAdvance;
  const std::string typed = Trim(txtDataEntry[4].Text);
  const auto u = typed.empty() ? std::optional<Money>(Money()) : Money::Parse(typed);
  // A blank or unreadable original counts as 0, so a positive typed amount is then refused.
  const Money v = Money::Parse(Trim(txtYodDerm.Text)).value_or(Money());
  if (!u) return refuse("จำนวนเงินต้องเป็นตัวเลข");
  // Box 4 is only compared here and not passed on. With 500 stored, 600 is refused, while 500 or
  // less goes on to the checks of the two parts.
  if (*u > v) return refuse("ยอดเงินที่คืน  มากกว่า ยอดจำนวนเงินที่ยืม");
  advance::ReturnEdit e;
  e.D8601 = EditD8601;
  e.AdvanceD8601 = AdvanceD8601;
  e.Month = EditMnth;
  e.DateText = txtDataEntry[0].Text;
  e.Voucher = txtDataEntry[1].Text;
  e.Item = txtDataEntry[2].Text;
  e.CashText = txtDataEntry[5].Text;
  e.DocsText = txtDataEntry[6].Text;
  e.OrigAmount = OrigAmt;
  if (const auto why = advance::ReturnEditRefusal(e)) return refuse(*why);
  // ReturnEditRefusal does not look at the voucher, so it is checked here, before anything is
  // written.
  if (const auto used = journal::ChangedVoucherRefusal(mdMain::SelectedIdNo, e.Voucher)) return refuse(*used);
  // Both buttons disappear before the write, so a second click cannot start it again or cancel
  // halfway.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  advance::RewriteAdvanceReturn(mdMain::SelectedIdNo, e);
  ResetReturnFields();
  forms::LoadKeyboardLayout("00000409");
  journal::ExitRefreshJournal(*this);
}

// Loading replaces OrigAmt and EditD8601 only when the row has a value for them, so leftovers from
// this return could otherwise pass into the next one.
void frmEDIT_Kuun::ResetReturnFields() {
  EditD8601 = 0;
  EditMnth.clear();
  KuunByCash.clear();
  KuunByDoc.clear();
  OrigAmt = OrigCashAmt = Money();
  imgChkKunnByCash.Visible = false;
  imgChkKunnByDoc.Visible = false;
}
