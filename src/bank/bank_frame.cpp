/*
 * Gives the deposit, interest and editor screens their shared frame. The constructor wires the
 * entry boxes, the calendar and Cancel; a derived screen then starts a fresh entry with
 * BankEditFormLoad or CalendarStart and runs the checks before it records. The day travels as a
 * number in D8601 beside its text in box 0, and the checks read the number. Each check shows its
 * own message before it returns false or nullopt, so the caller only has to stop.
 */
#include "bank/bank_frame.h"

#include "bank/bank_shared.h"
#include "core/amount_typing.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/row_helpers.h"

namespace bank {

namespace {

constexpr const char* kTitle = "การแจ้งเตือน";

// D8601 is 0 until a day is picked, so the zero test comes first and an unpicked day never reaches
// the year rule.
bool InYear(int64_t d8601) { return d8601 > 0 && journal::InFiscalYear(mdMain::CurVornYear, d8601); }

}  // namespace

bool DayInFiscalYear(const core::PickedDate& d) {
  if (InYear(d.D8601)) return true;
  forms::MsgBox(
      "เกิดความผิดพลาด... วันที่ไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear + forms::vbCrLf + "โปรดเลือกวันที่จากปฏิทินอีกครั้ง",
      forms::vbOKOnly + forms::vbExclamation, kTitle);
  return false;
}

std::string RecordCheckMessage() {
  return "เกิดความผิดพลาดในการทำงาน..." + forms::vbCrLf + "เนื่องจากท่านป้อนข้อมูลที่สำคัญไม่ครบถ้วย...";
}

BankScreen::BankScreen(const char* name, int boxes) : forms::Form(name), txtDataEntry(this, "txtDataEntry", boxes) {
  DialogFrame(*this, forms::vbFixedToolWindow, "", 18620, 4980);
  tmrStart.Interval = 800;
  cal.MarkClickedDay = [] { return true; };
  txtStandBy.Move(0, 0, 30, 30);
  txtStandBy.BorderStyle = 0;
  txtStandBy.TabIndex = 0;
  // The date comes from the calendar only.
  txtDataEntry[0].Locked = true;
  txtDataEntry[0].onGotFocus = [this] { cal.Show(); };
  txtDataEntry[2].Alignment = forms::vbRightJustify;
  // The key arrives by reference; setting it to 0 drops the keystroke.
  txtDataEntry[2].onKeyPress = [](int& k) {
    if (!AmountKeyAllowed(k)) k = 0;
  };
  txtDataEntry.ForEach([](forms::TextBox& t, int) {
    t.FontName = "Tahoma";
    t.FontSize = 11.25;
  });
  // The calendar keeps the addresses of box 0 and D8601, so both must outlive its use and stay in
  // place.
  cal.DateField = &txtDataEntry[0];
  cal.ScreenDate = &D8601;
  cal.Check = DayInFiscalYear;
  imgBtnRecd.Visible = false;
  imgBtnCancel.onClick = [this] { Unload(); };
}

void BankScreen::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

void BankScreen::Form_Unload(int& /*Cancel*/) { UnloadSignalsCaller("frmMain_RubJai", "tmrRefreshRaiKan"); }

void BankScreen::BankEditFormLoad() {
  Move((forms::Screen().Width - Width) / 2, (forms::Screen().Height - 4980) / 2, 18620, 4980);
  for (int i = 0; i < txtDataEntry.Count(); ++i) txtDataEntry[i].Text = "";
  CalendarStart();
}

// D8601 goes back to 0 here, so an editor opening on a stored row must set its day after this
// call, or DayWithinYear refuses it. Only the background's index is reset; Picture keeps what
// ShowBackground last put there.
void BankScreen::CalendarStart() {
  bg_ = 0;
  D8601 = 0;
  DecimalFlag.clear();
  DateMonth = mdMain::WorkingMonth;
  cal.SetUp(mdMain::WorkingMonth);
  cal.Hide();
}

// Stops at the first empty box, so several empty boxes still bring one message.
bool BankScreen::RecordButtonCheck(std::initializer_list<int> boxes) {
  for (int i : boxes) {
    if (!TrimStoredText(txtDataEntry[i].Text).empty()) continue;
    forms::MsgBox(RecordCheckMessage(), forms::vbOKOnly, kRecordCheckTitle);
    return false;
  }
  return true;
}

bool BankScreen::DayWithinYear() {
  if (InYear(D8601)) return true;
  forms::MsgBox("เกิดความผิดพลาด... ท่านยังไม่ได้เลือกวันที่จากปฏิทิน หรือวันที่ไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear +
                    forms::vbCrLf + "โปรดเลือกวันที่จากปฏิทินอีกครั้ง",
                forms::vbOKOnly + forms::vbExclamation, kTitle);
  return false;
}

std::optional<Money> BankScreen::EntryAmount(int box) {
  const std::string text = TrimStoredText(txtDataEntry[box].Text);
  const std::optional<Money> a = Money::Parse(text);
  if (a && *a > Money() && AmountWithinLimits(text)) return a;
  // A positive amount gets this far only by failing the limits, so it takes the limit message, as
  // does text past the limits that did not parse. Other text, such as an empty box, is told to be
  // a number above 0.
  forms::MsgBox((a && *a > Money()) || AmountPastLimits(text) ? std::string(kAmountLimitMessage)
                                  : "เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง" + forms::vbCrLf +
                                        "จำนวนเงินต้องเป็นตัวเลขที่มากกว่า 0 โปรดตรวจสอบอีกครั้ง",
                forms::vbOKOnly + forms::vbExclamation, kTitle);
  return std::nullopt;
}

// The button is shown here but not hidden again when the box is emptied, so the amount still has
// to be checked when recording.
void BankScreen::BankAmountChange(int index, bool showRecord) {
  if (index != 2) return;
  FormatAmountWhileTyping(txtDataEntry[2], DecimalFlag);
  if (showRecord && !TrimStoredText(txtDataEntry[2].Text).empty()) imgBtnRecd.Visible = true;
}

}  // namespace bank
