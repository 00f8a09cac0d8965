/*
 * Collects the school's details in six rows: four text boxes, a choice of level and the fiscal
 * year. Saving cleans the texts, checks them from top to bottom and reports the first problem,
 * leaving the screen open. When nothing is wrong the record is written, the file is brought up to
 * date, the school record is loaded and the main menu replaces this screen. The exit button ends
 * the program without saving.
 */
#include "app/frmFirstRun.h"

#include <initializer_list>

#include "app/app_data.h"
#include "core/amount_typing.h"
#include "core/textcodec.h"
#include "app/frmMAIN.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "app/startup.h"
#include "core/upgrade.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmFirstRun)

namespace {

// Shares its index with kLevelCaptions and the optLevel buttons, so a change of order has to be
// made in all three.
const char* const kLevels[3] = {"P", "M", "E"};
const char* const kLevelCaptions[3] = {"ประถมศึกษา", "มัธยมศึกษา", "ขยายโอกาสทางการศึกษา"};
// One caption a row, by index: 0 to 3 stand beside the text boxes, 4 beside the level buttons and
// 5 beside the year.
const char* const kCaptions[6] = {"ชื่อโรงเรียน",   "อำเภอ / เขต",          "จังหวัด", "สำนักงานเขตพื้นที่การศึกษา",
                                  "ระดับที่เปิดสอน", "ปีงบประมาณปัจจุบัน (พ.ศ.)"};
constexpr const char* kTitle = "ข้อมูลโรงเรียน";
const char* const kHints[4] = {"พิมพ์เฉพาะชื่อ ไม่ต้องพิมพ์คำว่า \"โรงเรียน\" เช่น บ้านหนองน้ำใส",
                               "ไม่ต้องพิมพ์คำว่า \"อำเภอ\" เช่น เมืองขอนแก่น (กรุงเทพมหานคร: ชื่อเขต)",
                               "ไม่ต้องพิมพ์คำว่า \"จังหวัด\" เช่น ขอนแก่น",
                               "พิมพ์ต่อจากคำว่า \"สำนักงานเขตพื้นที่การศึกษา\" เช่น ประถมศึกษาขอนแก่น เขต 1"};

// The main menu and the reports put these words in front of the stored texts
// themselves; typed as well, they would show twice (or, for the school's name,
// hide the address line).
std::string WithoutLeadingWord(const std::string& text, std::initializer_list<const char*> words) {
  // The first word that matches is removed, once, and the search ends. "จ.ขอนแก่น" fails on
  // "จังหวัด", matches "จ." and comes back as "ขอนแก่น".
  for (const char* w : words) {
    const std::string word = w;
    // A text that holds nothing but the word comes back empty, so the save check treats the box as
    // not filled in.
    if (text.size() >= word.size() && text.compare(0, word.size(), word) == 0) return Trim(text.substr(word.size()));
  }
  return text;
}

}  // namespace

frmFirstRun::frmFirstRun() : forms::Form("frmFirstRun") {
  Caption = "Morvantide";
  BorderStyle = forms::vbFixedDialog;
  MinButton = false;
  MaxButton = false;
  FontName = "Tahoma";
  FontSize = 9.75;
  Width = 10500;
  Height = 9000;
  {
    forms::Picture p;
    p.id = "frmFirstRun.background";
    p.style = "background";
    p.title = "เริ่มใช้งานครั้งแรก";
    p.lines = {"โปรดป้อนข้อมูลของโรงเรียนให้ครบทุกช่อง แล้วคลิก \"บันทึก\"", "ชื่อโรงเรียน อำเภอ และจังหวัด จะแสดงบนเมนูหลักและหัวรายงาน",
               "ปีงบประมาณเปลี่ยนได้ภายหลังที่เมนู \"ตั้งปีงบประมาณ\""};
    Picture = p;
  }

  // Row i starts at 2900 + i * 760, so the year in row 5 is at 6700. A box is 375 high and its
  // hint runs from 390 to 690 below the row's top, which leaves 70 before the next row.
  const int captionLeft = 600, boxLeft = 3600, top0 = 2900, step = 760;
  lblCaption.ForEach([&](forms::Label& l, int i) {
    l.Caption = kCaptions[i];
    l.BackStyle = 0;
    l.Move(captionLeft, top0 + i * step, 3500, 375);
  });
  forms::TextBox* boxes[4] = {&txtSchoolName, &txtAmphr, &txtChw, &txtEdZone};
  for (int i = 0; i < 4; ++i) {
    boxes[i]->Move(boxLeft, top0 + i * step, 6300, 375);
    boxes[i]->TabIndex = i;
    boxes[i]->onGotFocus = [this] { txtData_GotFocus(); };
    lblHint[i].Caption = kHints[i];
    lblHint[i].BackStyle = 0;
    lblHint[i].FontSize = 8;
    lblHint[i].ForeColor = 0x505050;
    lblHint[i].Move(boxLeft, top0 + i * step + 390, 6300, 300);
  }
  optLevel.ForEach([&](forms::OptionButton& o, int i) {
    o.Caption = kLevelCaptions[i];
    // The first two buttons are 1750 wide in steps of 1800, so 50 separates them from the next;
    // the third is wider for its longer caption.
    const int lefts[3] = {boxLeft, boxLeft + 1800, boxLeft + 3600}, widths[3] = {1750, 1750, 3000};
    o.Move(lefts[i], top0 + 4 * step, widths[i], 375);
    // Tab order follows the screen: 0 to 3 for the boxes, 4 to 6 here, 7 for the year.
    o.TabIndex = 4 + i;
  });
  txtFYear.Move(boxLeft, top0 + 5 * step, 1200, 375);
  txtFYear.MaxLength = 4;
  txtFYear.TabIndex = 7;
  txtFYear.onKeyPress = [this](int& k) { txtFYear_KeyPress(k); };
  txtFYear.onGotFocus = [] { forms::LoadKeyboardLayout("00000409"); };

  MakePictureButton(imgBtnSave, "frmFirstRun.save", "บันทึก", 6000, 7500, 1635, 450);
  MakePictureButton(imgBtnExit, "frmFirstRun.exit", "ออกจากโปรแกรม", 7900, 7500, 1635, 450);
  imgBtnSave.onClick = [this] { imgBtnSave_Click(); };
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
}

void frmFirstRun::Form_Load() {
  const auto& screen = forms::Screen();
  Move((screen.Width - Width) / 2, (screen.Height - Height) / 2);
  RemoveCloseCommand();  // leaving goes through the exit button, which ends the program
  // A newcomer in December would type the calendar year, not the fiscal year.
  txtFYear.Text = CurrentFiscalYear();
  YearOffered = true;
}

void frmFirstRun::txtData_GotFocus() { forms::LoadKeyboardLayout("0000041e"); }

void frmFirstRun::txtFYear_KeyPress(int& KeyAscii) {
  // Codes up to 26 pass, which keeps Backspace and Enter working; anything else that is not a
  // digit becomes 0 and is dropped. This comes before the call below, which therefore sees the
  // filtered key.
  if (KeyAscii > 26 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
  ReplacePrefilledOnTyping(txtFYear, YearOffered, KeyAscii);
}

// An empty result is not a default: imgBtnSave_Click refuses to save until a level is chosen.
std::string frmFirstRun::ChosenLevel() const {
  for (int i = 0; i < 3; ++i)
    if (optLevel[i].Value) return kLevels[i];
  return "";
}

void frmFirstRun::imgBtnSave_Click() {
  const std::string name = WithoutLeadingWord(Trim(txtSchoolName.Text), {"โรงเรียน"}),
                    amphr = WithoutLeadingWord(Trim(txtAmphr.Text), {"อำเภอ", "อ."}),
                    chw = WithoutLeadingWord(Trim(txtChw.Text), {"จังหวัด", "จ."}),
                    zone = WithoutLeadingWord(Trim(txtEdZone.Text), {"สำนักงานเขตพื้นที่การศึกษา"}),
                    year = Trim(txtFYear.Text), level = ChosenLevel();
  std::string problem;
  // The year's form is tested before its range, so "256" is told about the four digits and not
  // about the permitted years.
  if (name.empty()) problem = "โปรดป้อนชื่อโรงเรียน...";
  else if (amphr.empty() || chw.empty()) problem = "โปรดป้อนอำเภอ (หรือเขต) และจังหวัดของโรงเรียน...";
  else if (zone.empty()) problem = "โปรดป้อนสำนักงานเขตพื้นที่การศึกษาที่โรงเรียนสังกัด...";
  else if (level.empty()) problem = "โปรดเลือกระดับที่โรงเรียนเปิดสอน...";
  else if (!IsFourDigitYear(year)) problem = "ปีงบประมาณต้องเป็นตัวเลข 4 หลัก เช่น 2564...";
  else if (!IsFiscalYearInRange(year)) problem = "ปีงบประมาณต้องเป็นปี พ.ศ. ระหว่าง 2500 ถึง 2700 เช่น 2564...";
  if (!problem.empty()) {
    forms::MsgBox(problem, forms::vbOKOnly + forms::vbExclamation, kTitle);
    return;
  }

  // The values go in by position and all six are texts, so two of them swapped would still
  // compile.
  app::SaveFirstRecord({name, amphr, chw, zone, level, year});

  // These steps come after the save and before the menu is shown, because the menu's Form_Load
  // reads the school's name to build its heading and to decide whether to ask for a password.
  BringFileUpToDate();
  LoadSchoolRecord();
  // The text boxes switched the keyboard layout on focus; this sets the one used for the year
  // before the menu takes over.
  forms::LoadKeyboardLayout("00000409");
  Unload();
  frmMAIN().Show();
}

void frmFirstRun::imgBtnExit_Click() { forms::End(); }
