/*
 * Lays out and drives the dialog that the journal's row editors share. The constructor places the
 * controls and binds their events once; each load then resets the position, month and calendar and
 * starts a timer whose handler the derived editor supplies. The calendar works on the date box and
 * EditD8601 through pointers, and a picked day brings up the record button, also handled by the
 * derived editor. RecordAcceptable is meant to run before that handler writes. Cancel, exit and
 * the close after a record each ask for the journal's reload before unloading.
 */
#include "journal/row_editor_frame.h"

#include <cstring>

#include "core/amount_typing.h"
#include "core/journal_rules.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "core/tool_window.h"
#include "journal/row_helpers.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"

namespace journal {

namespace {
// One entry per option in each array. The second face is wider and starts 120 further left, while
// the boxes keep one column at 2160, within every face.
const int kOptionLeft[3] = {2160, 2040, 2160};
const int kOptionTop[3] = {4800, 5160, 5520};
const int kOptionWidth[3] = {1335, 3375, 1335};
}  // namespace

forms::Picture EditorBackground(const std::string& screen, const char* title, const char* const (&fields)[5],
                                const char* formCaption) {
  forms::Picture bg = ScreenPicture(screen + ".background", "background", "");
  // The title stands left of the buttons that share its band.
  bg.captions.push_back({300, 150, title, 13});
  bg.captions.push_back({300, 1200, "แก้ไขข้อมูลในช่องที่ต้องการ วันที่เลือกจากปฏิทิน แล้วกดปุ่ม \"บันทึก\"", 10});
  // Each caption sits 40 below the top of its entry box (2660 gives 2700, 4220 gives 4260), so
  // moving a box in the constructor means moving its caption here. The order of fields is that of
  // txtDataEntry 0 to 4.
  const int tops[5] = {2700, 3090, 3480, 3860, 4260};
  for (int i = 0; i < 5; ++i) bg.captions.push_back({300, tops[i], fields[i], 10});
  bg.captions.push_back({300, 4840, formCaption, 10});
  bg.captions.push_back({3500, 4260, "บาท", 10});
  return bg;
}

void LayMoneyFormOptions(forms::ControlArray<forms::Label>& boxes, forms::ControlArray<forms::Label>& faces,
                         forms::Image& tick, const char* const (&faceTexts)[3], const std::function<void(int)>& click) {
  for (int i = 0; i < 3; ++i) {
    boxes[i].Move(2160, kOptionTop[i], 270, 255);
    boxes[i].BorderStyle = 1;
    faces[i].Move(kOptionLeft[i], kOptionTop[i], kOptionWidth[i], 300);
    faces[i].BackStyle = 0;
    faces[i].ButtonFace = faceTexts[i];
    // Both are captured by copy, since the handler runs long after the caller's click reference
    // may have ended.
    faces[i].onClick = [click, i] { click(i); };
    forms::AnswerAs(boxes[i], faces[i]);
  }
  // The boxes and the tick over the options' faces, whose captions are centred.
  for (int i = 0; i < 3; ++i) boxes[i].ZOrder(0);
  tick.Picture = ScreenPicture("RowEditor.tick", "icon", "✓");
  tick.Move(0, 0, 225, 210);
  tick.Visible = false;
  // Raised after the boxes; in the other order the boxes would lie above the tick.
  tick.ZOrder(0);
}

// One tick serves all three options, so moving it also clears the former choice. The offset of 20
// keeps its 225 by 210 inside the 270 by 255 box.
void TickMoneyFormOption(forms::Image& tick, const forms::Label& box) {
  tick.Move(box.Left + 20, box.Top + 20);
  tick.Visible = true;
}

// Only a timer is switched on here, so the caller can go on to unload its editor before the reload
// runs.
void RefreshJournalLater() { forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true; }

// Boxes 5 and 6 leave the calendar as it is; an index outside 0 to 6, such as 50, changes nothing.
void EditDataEntryGotFocus(int index, forms::PictureBox& calendar) {
  switch (index) {
    case 0:
      calendar.Visible = true;
      forms::LoadKeyboardLayout(kLayoutUS);
      break;
    case 1:
    case 2:
      calendar.Visible = false;
      forms::LoadKeyboardLayout(kLayoutThai);
      break;
    case 3:
    case 4:
      calendar.Visible = false;
      forms::LoadKeyboardLayout(kLayoutUS);
      break;
    case 5:
    case 6: forms::LoadKeyboardLayout(kLayoutUS); break;
    default: break;
  }
}

void EditAmountKeyPress(forms::Form& editor, int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    KeyAscii = 0;
    editor.FocusNext();
    return;
  }
  if (index == 0 || index == 3) {
    KeyAscii = 0;
    return;
  }
  // Codes up to 26 pass, which keeps Backspace and the clipboard keys working. The test against
  // 128 comes before strchr because strchr narrows its argument to char: 305 would otherwise match
  // as '1' (49).
  if (index >= 4 && index <= 6 && KeyAscii > 26 && !(KeyAscii < 128 && std::strchr("1234567890.", KeyAscii)))
    KeyAscii = 0;
}

void EditCancel(forms::Form& editor, forms::TextBox* txtYodDerm) {
  if (txtYodDerm) txtYodDerm->Text = "";
  forms::LoadKeyboardLayout(kLayoutUS);
  RefreshJournalLater();
  editor.Unload();
}

void ExitRefreshJournal(forms::Form& editor) {
  RefreshJournalLater();
  editor.Unload();
}

// 20250731 / 100 is 202507, whose remainder by 100 is 7, giving "07"; a date of 0 gives "".
std::string MonthOfD8601(int64_t d8601) {
  const int64_t m = (d8601 / 100) % 100;
  if (m < 1 || m > 12) return "";
  return (m < 10 ? "0" : "") + std::to_string(m);
}

std::string RefusalText(EditRefusal r) {
  switch (r) {
    case EditRefusal::DateOutsideYear:
      return "เกิดความผิดพลาด... วันที่ไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear + forms::vbCrLf + "โปรดเลือกวันที่จากปฏิทินอีกครั้ง";
    case EditRefusal::BadAmount:
      return "เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง" + std::string(forms::vbCrLf) +
             "จำนวนเงินต้องเป็นตัวเลขที่มากกว่า 0 โปรดตรวจสอบอีกครั้ง";
    case EditRefusal::RowGone:
      return "ไม่พบรายการนี้ในฐานข้อมูล รายการอาจถูกลบไปแล้ว" + std::string(forms::vbCrLf) + "ไม่มีการบันทึกการแก้ไข";
  }
  return "";
}

// Unreadable, zero and negative texts all come back as nullopt, so a caller that needs to tell
// them apart must test the text itself.
std::optional<Money> PositiveAmount(const std::string& text) {
  const std::optional<Money> m = Money::Parse(Trim(text));
  if (!m || *m <= Money()) return std::nullopt;
  return m;
}

RowEditorFrame::RowEditorFrame(const char* name, int top) : forms::Form(name), top_(top) {
  Caption = " ";
  MakeToolWindow(*this, 9.75);
  ControlBox = false;
  Move(1270, top, 8540, 6820);

  struct Box {
    int left, top, width, tab;
  };
  // The zeros of entry 3 are placeholders: that box is placed inside Frame1 below and gets no tab
  // position here.
  const Box boxes[5] = {
      {2115, 2660, 1275, 1}, {2115, 3050, 1620, 2}, {2115, 3440, 5460, 3}, {0, 0, 5460, 0}, {2115, 4220, 1275, 4}};
  for (int i = 0; i < 5; ++i) {
    txtDataEntry[i].Move(boxes[i].left, boxes[i].top, boxes[i].width, 360);
    if (i != 3) txtDataEntry[i].TabIndex = boxes[i].tab;
  }
  Frame1.Move(2115, 3820, 5460, 375);
  Frame1.BorderStyle = 0;
  Frame1.Enabled = false;
  txtDataEntry[3].SetContainer(Frame1);
  // Measured from Frame1's corner now that the frame contains the box.
  txtDataEntry[3].Move(0, 0, 5460, 360);
  txtDataEntry[3].SetAttr("BorderStyle", "0");
  txtDataEntry[4].Alignment = forms::vbRightJustify;
  for (int i = 5; i <= 6; ++i) {
    txtDataEntry[i].Visible = false;
    txtDataEntry[i].TabIndex = i;
  }
  txtDataEntry50.Visible = false;
  txtDataEntry50.Move(2115, 6000, 1275, 360);
  txtYodDerm.Visible = false;
  txtYodDerm.Move(3500, 6000, 1275, 360);

  // The array ends at index 6, so txtDataEntry50 has to be bound on its own after the loop.
  for (int i = 0; i < 7; ++i) {
    txtDataEntry[i].onGotFocus = [this, i] { EditDataEntryGotFocus(i, cal.Box()); };
    txtDataEntry[i].onKeyPress = [this, i](int& k) { EditAmountKeyPress(*this, i, k); };
  }
  txtDataEntry50.onGotFocus = [this] { EditDataEntryGotFocus(50, cal.Box()); };
  txtDataEntry50.onKeyPress = [this](int& k) { EditAmountKeyPress(*this, 50, k); };
  txtDataEntry[4].onChange = [this] { FormatAmountWhileTyping(txtDataEntry[4], AmountPointTyped); };

  imgCalendar01.Picture = ScreenPicture("RowEditor.calendar", "icon", "31");
  imgCalendar01.Move(3400, 2640, 420, 360);
  imgCalendar01.onClick = [this] { cal.Show(); };

  cal.Box().Move(920, 460, 2475, 2145);
  cal.Box().Visible = false;
  cal.DateField = &txtDataEntry[0];
  cal.ScreenDate = &EditD8601;
  cal.Taken = [this](const core::PickedDate& d) { EditCalendarDayClick(d); };

  MakePictureButton(imgBtnRecd, "RowEditor.record", "บันทึก", 5040, 120, 1635, 345);
  imgBtnRecd.Visible = false;
  // The lambda defers the virtual call until a click, when the derived editor exists; calling it
  // directly in this constructor would reach a pure virtual.
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  MakePictureButton(imgBtnCancel, "RowEditor.cancel", "ยกเลิก", 6720, 120, 1635, 345);
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  MakePictureButton(imgBtnExit, "RowEditor.exit", "ออก", 6720, 480, 1635, 345);
  imgBtnExit.Visible = false;
  imgBtnExit.onClick = [this] { ExitRefreshJournal(*this); };

  tmrStart.Interval = 300;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  // Off the visible area: it holds the focus, so no entry box has it as the dialog opens.
  txtStandBy.Move(-2000, 0, 300, 300);
  txtStandBy.TabIndex = 0;
}

// EditD8601 is not set here: the derived editor has to supply the row's date, as its initial 0
// lies outside the fiscal year and would be refused on recording.
void RowEditorFrame::EditRowFormLoad() {
  DisableCloseBox(*this);
  Move(1270, top_, 8540, 6820);
  imgBtnCancel.Top = 120;
  EditMnth = mdMain::WorkingMonth;
  // The amount box's formatter is handed this at every change, so it must not carry over from an
  // earlier load.
  AmountPointTyped.clear();
  cal.FillYearList(core::CurrentBEYear());
  cal.SetUp(mdMain::WorkingMonth);
  txtStandBy.SetFocus();
  tmrStart.Enabled = true;
}

void RowEditorFrame::EditCalendarDayClick(const core::PickedDate& d) {
  EditMnth = d.MonthCode;
  forms::TextBox& voucher = txtDataEntry[1];
  // The caret goes to the end of the text, counted in characters because Thai letters take several
  // bytes each.
  voucher.SelStart = static_cast<int>(forms::CharCount(voucher.Text));
  voucher.SetFocus();
  imgBtnRecd.Visible = true;
}

bool RowEditorFrame::RecordAcceptable(Money& amount) {
  if (!InFiscalYear(mdMain::CurVornYear, EditD8601)) {
    forms::MsgBox(RefusalText(EditRefusal::DateOutsideYear), forms::vbOKOnly + forms::vbExclamation, kEditorAlertTitle);
    return false;
  }
  const std::optional<Money> a = PositiveAmount(txtDataEntry[4].Text);
  // An amount that gives no value because it is past the limits falls through, to get the limit
  // message below instead of the one for a bad amount.
  if (!a && !AmountPastLimits(Trim(txtDataEntry[4].Text))) {
    forms::MsgBox(RefusalText(EditRefusal::BadAmount), forms::vbOKOnly + forms::vbExclamation, kEditorAlertTitle);
    return false;
  }
  if (!AmountWithinLimits(Trim(txtDataEntry[4].Text))) {
    forms::MsgBox(kAmountLimitMessage, forms::vbOKOnly + forms::vbExclamation, kEditorAlertTitle);
    return false;
  }
  // A number changed to one that another document of the year carries is refused.
  if (const auto used = ChangedVoucherRefusal(mdMain::SelectedIdNo, Trim(txtDataEntry[1].Text))) {
    forms::MsgBox(*used, forms::vbOKOnly + forms::vbExclamation, kEditorAlertTitle);
    return false;
  }
  // Reached with an empty a only if AmountWithinLimits accepts a text that AmountPastLimits also
  // reports, so the two must stay in agreement. The caller's amount is left untouched on every
  // refusal.
  amount = *a;
  return true;
}

void RowEditorFrame::TellRowGone() {
  forms::MsgBox(RefusalText(EditRefusal::RowGone), forms::vbOKOnly + forms::vbExclamation, kEditorAlertTitle);
}

void RowEditorFrame::CloseAfterRecord() {
  forms::LoadKeyboardLayout(kLayoutUS);
  RefreshJournalLater();
  Unload();
}

}  // namespace journal
