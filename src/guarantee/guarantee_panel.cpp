/*
 * Builds the shared entry panel and steers the user through it from the date to a checked entry.
 * Focus on a date field sets CalendarTarget, which decides where DayTaken puts the picked day;
 * typing and medium clicks then move the guide picture and reveal the record button. StepCode
 * selects the picture list and the rules that apply, so it must be set before the handlers run. To
 * record, a screen takes EntryOfPanel, adds the chain's ids, and passes the entry to
 * RecordAcceptable before writing it.
 */
#include "guarantee/guarantee_panel.h"

#include <cstring>

#include "core/amount_typing.h"
#include "core/journal_rules.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "core/tool_window.h"
#include "guarantee/frmPraKun.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"

namespace guarantee {

namespace {

// Windows keyboard layout identifiers: the amount field switches to the US layout, the item text
// to the Thai one.
constexpr const char* kUS = "00000409";
constexpr const char* kThai = "0000041e";

//                 host                 f0     f1 f3step  typed past two  format  medium  lists  prefix handback
const PanelDifferences kDifferences[] = {
    {Host::Transaction, true, 1, false, {4, 6, 4}, true, true, true, false, true},
    {Host::FollowUp, false, 2, false, {0, 6, 4}, false, false, false, false, false},
    {Host::Editor, true, 0, true, {4, 4, 4}, false, true, false, true, false},
};

// What each guide picture asks of the user, by its key.
const char* GuideText(const std::string& key) {
  // Keys are compared exactly, spaces included, so an entry here and its twin in the key lists
  // below must change together. Several keys share one text.
  static const std::pair<const char*, const char*> texts[] = {
      {"Click Date", "คลิกเลือกวันที่จากปฏิทิน"},
      {"Ref No", "พิมพ์เลขที่เอกสาร แล้วกด Enter"},
      {"Amt", "ป้อนจำนวนเงิน แล้วคลิกเลือกลักษณะของหลักประกัน"},
      // The journal keeps no payee column: the name goes into the item text, as an advance's borrower does.
      {"Amt Name", "พิมพ์ชื่อผู้วางหลักประกันต่อท้ายรายการ ป้อนจำนวนเงิน แล้วคลิกเลือกลักษณะของหลักประกัน"},
      {"Record", "กดปุ่ม \"บันทึก\" เพื่อบันทึกรายการ"},
      {"บันทึก", "กดปุ่ม \"บันทึก\" เพื่อบันทึกรายการ"},
      {"Eidt", "แก้ไขข้อมูลในช่องที่ต้องการ แล้วกดปุ่ม \"บันทึก\""},
      {"Edit", "แก้ไขข้อมูลในช่องที่ต้องการ แล้วกดปุ่ม \"บันทึก\""},
      {"แก้ไข", "แก้ไขข้อมูลในช่องที่ต้องการ แล้วกดปุ่ม \"บันทึก\""},
      {"Due Date", "คลิกช่องวันครบกำหนด แล้วเลือกวันที่จากปฏิทิน"},
      {"วันที่ คืน", "คลิกช่องวันที่คืน แล้วเลือกวันที่จากปฏิทิน"},
      {"Click  Bill No", "เลือกเลขที่ใบเสร็จรับเงินจากรายการที่เปิดขึ้น"},
  };
  for (const auto& [k, t] : texts)
    if (key == k) return t;
  // An unknown key gives an empty text rather than a null pointer, so the result can go straight
  // into a caption.
  return "";
}

// Guide pictures count from 1 and these arrays from 0: picture n carries key n - 1, and picture 1
// has no guide. The same number means different things in different lists: picture 4 is "Amt Name"
// here but "Record" for a deposit. A changed order therefore has to be followed in kDifferences
// and in the ShowGuide calls.
const char* const kRubKeys[kRubPictures] = {"", "Click Date", "Ref No", "Amt Name", "Record", "Eidt", "Click  Bill No"};
const char* const kFakKeys[kFakPictures] = {"", "Click Date", "Ref No", "Record", "Edit", "Due Date"};
const char* const kKuunKeys[kKuunPictures] = {"", "Click Date", "Ref No", "วันที่ คืน", "บันทึก", "แก้ไข"};

// Rows follow the list numbers the constructor passes to Background: 0 receipt, 1 deposit, 2
// return.
const char* const kFieldLabels[3][4] = {
    {"วันที่รับ", "เลขที่ใบเสร็จ", "รายการ", "จำนวนเงิน"},
    {"วันที่นำฝาก", "เลขที่หลักฐาน", "รายการ", "จำนวนเงิน"},
    // The owner's return date has its own box below; this one is the voucher's.
    {"วันที่จ่าย", "เลขที่เอกสาร", "รายการ", "จำนวนเงิน"},
};

forms::Picture Background(const std::string& id, const std::string& title, int list, const char* key) {
  forms::Picture p = ScreenPicture(id, "background", "");
  p.captions.push_back({300, 150, title, 13});
  const char* heads[5] = {"ว.ด.ป.", "เลขที่เอกสาร", "รายการ", "จำนวนเงิน", "หมายเหตุ"};
  const int headLeft[5] = {420, 1450, 4600, 7900, 9000};
  for (int i = 0; i < 5; ++i) p.captions.push_back({headLeft[i], 700, heads[i], 9});
  // These tops line up with the entry fields the constructor places, each label 30 below its
  // field's top: 2400 beside the date field at 2370, 3560 beside the amount frame at 3530. Move
  // both together.
  const int tops[4] = {2400, 2790, 3165, 3560};
  for (int i = 0; i < 4; ++i) p.captions.push_back({10450, tops[i], kFieldLabels[list][i], 10});
  // One point smaller than the labels above it: at 9 it runs under the medium picture.
  p.captions.push_back({10450, 3990, "ลักษณะหลักประกัน", 8});
  if (*key) p.captions.push_back({420, 5100, GuideText(key), 11});
  return p;
}

}  // namespace

void AddMediumPictures(forms::ImageList& list, const std::string& idBase, int firstTicked) {
  const char* const names[3] = {"เงินสด", "เช็ค", "หนังสือค้ำประกัน/พันธบัตร"};
  for (int n = 1; n <= 4; ++n) {
    forms::Picture p = ScreenPicture(idBase + ":" + std::to_string(n), "panel", "");
    // With firstTicked 2, picture 1 has no tick and pictures 2 to 4 tick cash, cheque and letter
    // in turn. With firstTicked 1 the ticks fall on pictures 1 to 3 and picture 4 has none.
    for (int i = 0; i < 3; ++i)
      p.captions.push_back({120, 60 + i * 320, std::string(n - firstTicked == i ? "☑ " : "☐ ") + names[i], 8});
    list.Add(p);
  }
}

bool TakesSecondDate(const std::string& stepCode) {
  const StepKind k = KindOf(stepCode);
  return k == StepKind::Deposit || k == StepKind::Return;
}

// The result refers to an element of a static table, so the form can keep it as diff_ for its
// whole life. A host without a row gets the first row.
const PanelDifferences& DifferencesOf(Host host) {
  for (const PanelDifferences& d : kDifferences)
    if (d.host == host) return d;
  return kDifferences[0];
}

// Numbers outside the list give an empty key. Receipts and unknown steps share the receipt list,
// as in ListOfStep.
const char* GuideKey(StepKind kind, int n) {
  if (n < 1) return "";
  if (kind == StepKind::Deposit) return n <= kFakPictures ? kFakKeys[n - 1] : "";
  if (kind == StepKind::Return) return n <= kKuunPictures ? kKuunKeys[n - 1] : "";
  return n <= kRubPictures ? kRubKeys[n - 1] : "";
}

void PlaceMediumCheck(forms::PictureBox& pic, forms::ImageList& list, const std::string& idBase) {
  AddMediumPictures(list, idBase, 2);
  // This place lies over the medium choices, whose boxes start at 3960; CoverMediumChoices hides
  // them when the picture is shown.
  pic.Move(12080, 3920, 3480, 1035);
  pic.BorderStyle = 0;
  pic.Visible = false;
}

// Sets up pictures, controls and handlers once. The three background lists are filled in full
// here, so later guide changes only swap a ready picture.
GuaranteePanelScreen::GuaranteePanelScreen(const char* name, Host host, const std::string& title)
    : forms::Form(name), diff_(DifferencesOf(host)) {
  Caption = " ";
  MakeToolWindow(*this, 9.75);

  const std::string base = name;
  for (int n = 1; n <= kRubPictures; ++n)
    imgListBGRub.Add(Background(base + ".rub:" + std::to_string(n), title, 0, kRubKeys[n - 1]));
  for (int n = 1; n <= kFakPictures; ++n)
    imgListBGFak.Add(Background(base + ".fak:" + std::to_string(n), title, 1, kFakKeys[n - 1]));
  for (int n = 1; n <= kKuunPictures; ++n)
    imgListBGKuun.Add(Background(base + ".kuun:" + std::to_string(n), title, 2, kKuunKeys[n - 1]));
  for (int n = 1; n <= 2; ++n) {
    forms::Picture face = ScreenPicture(base + ".secondDate:" + std::to_string(n), "panel", "");
    face.captions.push_back({130, 100, n == 1 ? "วันครบกำหนด" : "วันที่คืน", 10});
    imgListDueAndKuun.Add(face);
  }
  Picture = imgListBGRub.ListImages(1).Picture;

  mfgVornTrans.Move(315, 950, 9945, 3915);
  mfgVornTrans.FontName = "Tahoma";
  mfgVornTrans.FontSize = 9.75;

  const int tops[3] = {2370, 2760, 3135};
  const int widths[3] = {1275, 1500, 5460};
  for (int i = 0; i < 3; ++i) txtDataEntry[i].Move(12080, tops[i], widths[i], 360);
  fraAmt.Move(12080, 3530, 1280, 375);
  fraAmt.BorderStyle = 0;
  // The amount field sits inside fraAmt and the second date inside picRefKuun, so their positions
  // count from the container's corner. Hiding picRefKuun takes the second date field with it.
  txtDataEntry[3].SetContainer(fraAmt);
  txtDataEntry[3].Move(0, 0, 1275, 360);
  txtDataEntry[3].Alignment = forms::vbRightJustify;
  picRefKuun.Move(10320, 5040, 7665, 660);
  picRefKuun.BorderStyle = 0;
  picRefKuun.Visible = false;
  picRefKuun.Picture = imgListDueAndKuun.ListImages(1).Picture;
  txtDataEntry[4].SetContainer(picRefKuun);
  txtDataEntry[4].Move(1760, 60, 1460, 360);
  // The second date takes 6 because txtStandBy holds 5, between the amount and that date.
  const int tabs[5] = {1, 2, 3, 4, 6};
  for (int i = 0; i < 5; ++i) {
    txtDataEntry[i].TabIndex = tabs[i];
    // The index is captured by value: the handlers run long after this loop has ended.
    txtDataEntry[i].onGotFocus = [this, i] { txtDataEntry_GotFocus(i); };
    txtDataEntry[i].onKeyPress = [this, i](int& k) { txtDataEntry_KeyPress(i, k); };
    txtDataEntry[i].onChange = [this, i] { txtDataEntry_Change(i); };
  }

  const int boxTops[3] = {3960, 4320, 4680};
  const int areaLeft[3] = {12120, 12000, 12000};
  const int areaWidth[3] = {1455, 1335, 3615};
  const char* const faces[3] = {"เงินสด", "เช็ค", "หนังสือค้ำประกัน/พันธบัตร"};
  for (int i = 0; i < 3; ++i) {
    lblRecvBy[i].Move(areaLeft[i], boxTops[i], areaWidth[i], 255);
    lblRecvBy[i].BackStyle = 0;
    lblRecvBy[i].ButtonFace = faces[i];
    lblRecvBy[i].onClick = [this, i] { lblRecvBy_Click(i); };
    lblBoxType[i].Move(12080, boxTops[i], 270, 255);
    lblBoxType[i].BorderStyle = 1;
    lblBoxType[i].FontName = "CordiaUPC";
    lblBoxType[i].FontSize = 14.25;
    lblBoxType[i].ZOrder(0);
    forms::AnswerAs(lblBoxType[i], lblRecvBy[i]);
  }
  imgMark02.Picture = ScreenPicture("Guarantee.tick", "icon", "✓");
  imgMark02.Move(12120, 3960, 225, 210);
  imgMark02.Visible = false;
  // Brought to the front after the boxes, so that the mark is drawn over the box it ticks.
  imgMark02.ZOrder(0);

  MakePictureButton(imgBtnRecd, base + ".record", "บันทึก", 14400, 120, 1635, 345);
  // Hidden until the panel has something to record; the key, change and date handlers reveal it.
  imgBtnRecd.Visible = false;
  MakePictureButton(imgBtnCancel, base + ".cancel", "ยกเลิก", 16080, 120, 1635, 345);
  txtStandBy.Move(18240, 5640, 375, 495);
  txtStandBy.TabIndex = 5;
  txtStandBy.onGotFocus = [this] { cal.Hide(); };
  tmrStart.Interval = 600;

  cal.Box().Move(10880, 180, 2475, 2145);
  cal.Box().Visible = false;
  // CalendarTarget is empty until a date field has had the focus, so the calendar is not armed
  // before then. The second date counts only for a step that takes one.
  cal.Armed = [this] { return CalendarTarget == "0" || (CalendarTarget == "4" && TakesSecondDate(StepCode)); };
  auto notBefore = core::NotBeforeCheck(
      core::DateCheck::Guarantee, [this] { return SourceD8601; }, &txtDataEntry[0]);
  // Only the voucher date of a deposit or a return is held against SourceD8601, which is read at
  // the time of the check because it is set after construction. A receipt has no earlier row, and
  // the second date passes unchecked. On a refusal the calendar is shown again so that another day
  // can be picked.
  cal.Check = [this, notBefore](const core::PickedDate& d) {
    const StepKind k = KindOf(StepCode);
    if (CalendarTarget != "0" || (k != StepKind::Deposit && k != StepKind::Return)) return true;
    if (notBefore(d)) return true;
    cal.Show();
    return false;
  };
  cal.MarkClickedDay = [this] { return CalendarTarget == "0"; };
  cal.Taken = [this](const core::PickedDate& d) { DayTaken(d); };
}

void GuaranteePanelScreen::PrepareCalendar() {
  // The second date field moves the calendar elsewhere, so it is put back at the voucher date's
  // place first. StepMnth holds the working month until DayTaken replaces it with the picked
  // day's.
  cal.Box().Move(10880, 180);
  StepMnth = mdMain::WorkingMonth;
  cal.SetUp(mdMain::WorkingMonth);
}

forms::ImageList& GuaranteePanelScreen::ListOfStep() {
  switch (KindOf(StepCode)) {
    case StepKind::Deposit: return imgListBGFak;
    case StepKind::Return: return imgListBGKuun;
    default: return imgListBGRub;
  }
}

void GuaranteePanelScreen::ShowGuideOf(forms::ImageList& list, int n) {
  // A number outside the list leaves the present picture standing.
  if (n >= 1 && n <= list.Count()) Picture = list.ListImages(n).Picture;
}

void GuaranteePanelScreen::ShowGuide(int n) { ShowGuideOf(ListOfStep(), n); }

// A name counts as given when the item text has more characters than the step's own text. Only the
// lengths are compared: if the step's text has 20 characters, 21 are enough. With the amount and
// the medium also present the guide becomes picture 5, "Record"; otherwise it stays at 4, "Amt
// Name".
void GuaranteePanelScreen::ShowReceiptAmountGuide() {
  const bool named =
      forms::CharCount(Trim(txtDataEntry[2].Text)) > forms::CharCount(Trim(StepItemText(StepCode, mdMain::SelName)));
  const bool ready = named && !Trim(txtDataEntry[3].Text).empty() && !MoneyForm.empty();
  ShowGuideOf(imgListBGRub, ready ? 5 : 4);
}

// MediumNo and MoneyForm are set together so that they cannot disagree: box 1 gives "2" and "CHQ".
// The index must be 0 to 2.
void GuaranteePanelScreen::MarkMedium(int i) {
  static const char* const kMediumNo[3] = {"1", "2", "3"};
  static const char* const kForm[3] = {"CSH", "CHQ", "GRT"};
  imgMark02.Move(lblBoxType[i].Left + 10, lblBoxType[i].Top + 10);
  imgMark02.Visible = true;
  MediumNo = kMediumNo[i];
  MoneyForm = kForm[i];
}

void GuaranteePanelScreen::CoverMediumChoices(bool covered) {
  for (int i = 0; i < 3; ++i) {
    lblRecvBy[i].Visible = !covered;
    lblBoxType[i].Visible = !covered;
  }
  // Uncovering does not bring the mark back; MarkMedium has to be called again. The chosen
  // MediumNo and MoneyForm are left as they are.
  if (covered) imgMark02.Visible = false;
}

void GuaranteePanelScreen::txtDataEntry_GotFocus(int index) {
  // The editor takes its step from the menu code at each focus, since the choices below depend on
  // it.
  if (diff_.host == Host::Editor) StepCode = mdMain::SubMenuCode;
  switch (index) {
    case 0:
      cal.Box().Move(10880, 180);
      cal.Show();
      // Tells DayTaken that the next picked day is the voucher's date, not the second one.
      CalendarTarget = "0";
      if (diff_.field0Picture && StepCode != "FK2") ShowGuide(2);
      break;
    case 1:
      cal.Hide();
      // With setting 1 the guide moves only while no reference has been selected; with 2 it always
      // moves.
      if (diff_.field1Picture == 2 || (diff_.field1Picture == 1 && mdMain::SelRef.empty())) ShowGuide(3);
      break;
    case 2:
      cal.Hide();
      forms::LoadKeyboardLayout(kThai);
      // The caret goes behind the prepared text, so that a name typed now is added to it and does
      // not break it up.
      txtDataEntry[2].SelStart = static_cast<int>(forms::CharCount(txtDataEntry[2].Text));
      break;
    case 3:
      cal.Hide();
      forms::LoadKeyboardLayout(kUS);
      if (diff_.host == Host::Editor) ShowGuide(4);
      else if (diff_.host == Host::Transaction) ShowReceiptAmountGuide();
      break;
    case 4:
      if (TakesSecondDate(StepCode)) {
        // Moved near the second date's strip, away from the voucher date's place. Setting
        // CalendarTarget to "4" sends the picked day to that field.
        cal.Box().Move(13400, 3500);
        cal.Show();
        CalendarTarget = "4";
      }
      break;
    default: break;
  }
}

void GuaranteePanelScreen::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    // Enter is used up here as a move to the next field. On the amount it also reveals the record
    // button, even if the field is empty; RecordAcceptable catches that.
    KeyAscii = 0;
    FocusNext();
    if (index == 3) imgBtnRecd.Visible = true;
    return;
  }
  switch (index) {
    // Typed keys are dropped: the date comes from the calendar, which sets the text, StepD8601 and
    // StepMnth together.
    case 0: KeyAscii = 0; break;
    case 1:
      // The key is not yet in the text at this point. A prefix such as "บฝ." already has three
      // characters, so behind it the first typed key moves the guide. A setting of 0 leaves the
      // guide alone, as for a follow-up receipt.
      if (forms::CharCount(Trim(txtDataEntry[1].Text)) > 2) {
        const StepKind k = KindOf(StepCode);
        const int slot = k == StepKind::Deposit ? 1 : k == StepKind::Return ? 2 : 0;
        if (k != StepKind::None && diff_.typedPastTwo[slot] > 0) ShowGuide(diff_.typedPastTwo[slot]);
      }
      break;
    case 3:
      if (!AmountKeyAllowed(KeyAscii)) KeyAscii = 0;
      break;
    default: break;
  }
}

void GuaranteePanelScreen::txtDataEntry_Change(int index) {
  // Once the medium is chosen the receipt's guide follows what it still lacks,
  // whichever of the name and the amount is given last.
  const bool receiptGuide = diff_.host == Host::Transaction && KindOf(StepCode) == StepKind::Receipt &&
                            !MoneyForm.empty() && (index == 2 || index == 3);
  if (index != 3) {
    if (receiptGuide) ShowReceiptAmountGuide();
    return;
  }
  if (diff_.formatsAmount) {
    // AmountDotFlag is kept in the form because the formatter needs its state from one change to
    // the next.
    FormatAmountWhileTyping(txtDataEntry[3], AmountDotFlag);
    if (!Trim(txtDataEntry[3].Text).empty()) imgBtnRecd.Visible = true;
    if (receiptGuide) ShowReceiptAmountGuide();
  } else if (forms::CharCount(Trim(txtDataEntry[2].Text)) > 1) {
    imgBtnRecd.Visible = true;
  }
}

void GuaranteePanelScreen::lblRecvBy_Click(int index) {
  MarkMedium(index);
  const StepKind k = KindOf(StepCode);
  // The record guide is picture 4 in the deposit list but 5 in the receipt and return lists.
  if (k == StepKind::Deposit) ShowGuide(4);
  else if (diff_.mediumPictureAnyStep && (k == StepKind::Receipt || k == StepKind::Return)) ShowGuide(5);
}

void GuaranteePanelScreen::DayTaken(const core::PickedDate& d) {
  const StepKind kind = KindOf(StepCode);
  // The second date is kept as text only. Returning here leaves StepD8601, StepMnth and DayPicked
  // alone, so a due date can never stand in for the voucher's date.
  if (CalendarTarget == "4") {
    txtDataEntry[4].Text = d.DateText;
    cal.Hide();
    switch (diff_.host) {
      case Host::Transaction:
        if (kind == StepKind::Deposit) ShowGuide(4);
        if (kind == StepKind::Return) {
          ShowGuide(5);
          imgBtnRecd.Visible = true;
        }
        break;
      case Host::FollowUp:
        if (kind == StepKind::Return) ShowGuide(5);
        if (kind == StepKind::Deposit) {
          // On this screen the due date completes a deposit, whereas the transaction screen
          // reveals the button after a return's date.
          imgBtnRecd.Visible = true;
          ShowGuide(4);
        }
        txtStandBy.SetFocus();
        break;
      case Host::Editor:
        if (StepCode == "FK1") ShowGuide(4);
        if (kind == StepKind::Return) ShowGuide(5);
        break;
    }
    return;
  }
  txtDataEntry[0].Text = d.DateText;
  cal.Hide();
  // The numeric date, its month and the flag belong to the same pick. RecordAcceptable requires
  // DayPicked outside the editor, so a date merely filled in by a screen is not enough.
  StepD8601 = d.D8601;
  StepMnth = d.MonthCode;
  DayPicked = true;
  if (diff_.voucherLists && (kind == StepKind::Receipt || kind == StepKind::Return)) {
    // The list takes the place of the voucher guide; a deposit on the same screen gets picture 3
    // instead.
    OpenVoucherList();
  } else if (!(diff_.host == Host::Editor && StepCode == "FK2") && kind != StepKind::None) {
    ShowGuide(3);
  }
  // A number already present is never replaced. The caret is then set behind the prefix, so that
  // typing continues from it.
  if (diff_.defaultPrefix && Trim(txtDataEntry[1].Text).empty())
    txtDataEntry[1].Text = kind == StepKind::Receipt ? "บร." : kind == StepKind::Deposit ? "บฝ." : "บถ.";
  forms::TextBox& voucher = txtDataEntry[1];
  voucher.SelStart = static_cast<int>(forms::CharCount(voucher.Text));
  voucher.SetFocus();
}

// Gathers fields and state without checking them. The chain ids, the deposited flag and the
// recorder keep StepEntry's defaults and are the caller's to set. An amount that does not parse
// becomes zero here; RecordAcceptable reads the field itself to tell the two apart.
StepEntry GuaranteePanelScreen::EntryOfPanel() const {
  StepEntry e;
  e.stepCode = StepCode;
  e.mediumNo = MediumNo;
  e.moneyForm = MoneyForm;
  e.d8601 = StepD8601;
  e.month = StepMnth;
  e.dateText = Trim(txtDataEntry[0].Text);
  e.voucher = Trim(txtDataEntry[1].Text);
  // A return's number is of the return book however it was typed, and checked as such.
  if (KindOf(StepCode) == StepKind::Return) e.voucher = journal::InBook(e.voucher, kReturnBook);
  e.itemText = Trim(txtDataEntry[2].Text);
  e.secondDate = Trim(txtDataEntry[4].Text);
  e.amount = Money::Parse(Trim(txtDataEntry[3].Text)).value_or(Money());
  e.mainGrp = mdMain::SelMainGrp;
  e.subGrp = mdMain::SelSubGrp;
  e.itemCode = mdMain::SelItemCode;
  return e;
}

// Shows at most one message, for the first rule that fails. The entry must come from the panel as
// it now stands, because the amount is read again from its field.
bool GuaranteePanelScreen::RecordAcceptable(const StepEntry& e) {
  const std::string amount = Trim(txtDataEntry[3].Text);
  if (amount.empty() || MediumNo.empty()) {
    forms::MsgBox("เกิดความผิดพลาด..." + std::string(forms::vbCrLf) + "ท่านป้อนข้อมูลสำคัญไม่ครบถ้วน !", forms::vbOKOnly,
                  "การบันทึกข้อมูล");
    return false;
  }
  // The number as it will be written, shown before any refusal of it.
  if (Trim(txtDataEntry[1].Text) != e.voucher && KindOf(e.stepCode) == StepKind::Return)
    txtDataEntry[1].Text = e.voucher;
  std::optional<std::string> refusal;
  // The limits are tested before parsing, so that a number too large to parse gets the limit
  // message and not the one for a malformed amount. The editor passes the date rule without a new
  // pick, since its row already has a date.
  if (AmountPastLimits(amount)) refusal = kAmountLimitMessage;
  else if (!Money::Parse(amount))
    refusal = "เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง" + std::string(forms::vbCrLf) + "โปรดตรวจสอบอีกครั้ง";
  else if (!AmountWithinLimits(amount)) refusal = kAmountLimitMessage;
  else refusal = StepRefusal(e, diff_.host == Host::Editor || DayPicked);
  // A new step is a new document: its number is not one the year has used.
  if (!refusal)
    refusal = diff_.host == Host::Editor ? journal::ChangedVoucherRefusal(mdMain::SelectedIdNo, e.voucher)
                                         : journal::VoucherRefusal(e.voucher);
  if (refusal) {
    forms::MsgBox(*refusal, forms::vbOKOnly + forms::vbExclamation, "การแจ้งเตือน");
    return false;
  }
  return true;
}

}  // namespace guarantee
