/*
 * Runs the main menu: numbered steps that open the other screens, a panel of registers and
 * reports, and a password panel that holds the menu back when a password is set. Form_Load fits
 * the panels to the menu and decides whether the password is asked for. The visibility of the
 * panels doubles as the menu's state: click handlers test it to see whether they may act.
 * picDisableExit covers the exit button while a sub-menu, the restore or the closing backup is
 * open. Screens opened from here learn their caller through values in mdMain that are set before
 * they are shown.
 */
#include "app/frmMAIN.h"

#include <algorithm>

#include "app/app_data.h"
#include "app/passwords.h"
#include "core/clock.h"
#include "app/frmBackupAfterWork.h"
#include "app/frmData_Restor.h"
#include "app/frmManual.h"
#include "app/frmSchoolData.h"
#include "app/frmSetVornYear.h"
#include "core/mdMain.h"
#include "core/textcodec.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmMAIN)

namespace {

using forms::Picture;
using forms::PictureCaption;

// The order fixes the badge numbers: the constructor adds one badge for each year and BadgeIndex
// answers with the place plus one. The count 13 is repeated in both loops, and the badge for other
// years follows as 14, so a longer list means changing all of these.
const char* const kYears[13] = {"2563", "2564", "2565", "2566", "2567", "2568", "2569",
                                "2570", "2571", "2572", "2573", "2574", "2575"};

const char* const kStepFaces[8] = {
    "ตรวจสอบการเงินด้วยตนเอง",        // 0
    "ข้อมูลโรงเรียนและรหัสผ่าน",         // 1
    "บัญชีเงินฝากธนาคาร",              // 2
    "ยอดเงินยกมาจากปีก่อน",            // 3
    "ทะเบียนรับเงินงบประมาณและขอเบิก",  // 4
    "บันทึกรายการรับ-จ่ายเงิน",          // 5
    "ทะเบียนและรายงาน",              // 6
    "นำข้อมูลที่สำรองไว้กลับมาใช้",        // 7
};

struct Place {
  int left, top, width, height;
};
// The row of steps shares one top and one height, so that their faces line up.
constexpr int kStepRowTop = 6960, kStepRowHeight = 1335;
// Indexed like kStepFaces and like the cases of lblStepOneMenu_Click. The captions in Background
// repeat these left edges, so a button that moves needs its caption moved too.
const Place kStepPlaces[8] = {
    {16080, 9600, 2175, 975},
    {3480, kStepRowTop, 2055, kStepRowHeight},
    {5880, kStepRowTop, 2535, kStepRowHeight},
    {8880, kStepRowTop, 2055, kStepRowHeight},
    {11520, kStepRowTop, 2535, kStepRowHeight},
    {14640, kStepRowTop, 2415, kStepRowHeight},
    {17760, kStepRowTop, 1695, kStepRowHeight},
    {9120, 9720, 1695, 1335},
};

// The same index picks the face here, the place in TabeanPlace and the screen in kTabeanScreens.
const char* const kTabeanFaces[11] = {
    "ทะเบียนคุมการรับและขอเบิกเงินงบประมาณ",
    "ทะเบียนขอเบิกเงินงบประมาณ",
    "ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน",
    "สมุดเงินสด",
    "ทะเบียนคุมใบสำคัญคู่จ่าย",
    "ทะเบียนคุมเงินนอกงบประมาณ",
    "ทะเบียนคุมเอกสารแทนตัวเงิน",
    "ทะเบียนคุมเงินประกันสัญญา",
    "สมุดคู่ฝาก",
    "รายงานเงินคงเหลือประจำวัน",
    "รายงานการใช้เงินอุดหนุนทั่วไป",
};
// Two columns across the panel, each entry tall and wide enough for its caption
// at the menu's own font size.
constexpr int kTabeanTop = 1200, kTabeanStep = 720, kTabeanWidth = 7200, kTabeanHeight = 555;
// The first column ends at 2400 + 7200 = 9600, which leaves a gap of 1200 before the second.
constexpr int kTabeanLeft[2] = {2400, 10800};
// Entries 0 to 5 fill the left column and 6 to 10 the right. Entry 7 is row 1 of column 1, so it
// lies at left 10800 and top 1200 + 720 = 1920.
Place TabeanPlace(int i) {
  const int column = i < 6 ? 0 : 1, row = i < 6 ? i : i - 6;
  return {kTabeanLeft[column], kTabeanTop + row * kTabeanStep, kTabeanWidth, kTabeanHeight};
}
// Place 9, frmRP_Select, is treated differently in lblTabean_Click, which tests for that number;
// reordering the list means changing the test.
const char* const kTabeanScreens[11] = {
    "frmTB_KoomBudget", "frmTB_KohBerk", "frmTB_PUB",      "frmTB_CashBook", "frmTB_KooJai",     "frmTB_NBG_List",
    "frmTB_TanMoney",   "frmTB_Fahk",    "frmTB_SamudFak", "frmRP_Select",   "frmReportEndTerm",
};

void AsButton(forms::Label& l, const Place& p, const std::string& face) {
  l.Move(p.left, p.top, p.width, p.height);
  l.BackStyle = 0;
  l.ButtonFace = face;
}

Picture Background() {
  Picture p;
  p.id = "frmMAIN.background";
  p.style = "background";
  p.title = "Morvantide";
  p.lines = {"ระบบงานการเงินและบัญชีของโรงเรียน", "ตั้งปีงบประมาณก่อน แล้วทำงานตามขั้นตอนจากซ้ายไปขวา"};
  // Each caption shares the left edge of its button and lies 360 above it: 6600 for the row at
  // 6960, 9360 for the restore at 9720 and 9240 for the self-check at 9600.
  p.captions = {
      {1080, 6600, "ตั้งปีงบประมาณ", 0}, {3480, 6600, "ขั้นที่ 1", 0},   {5880, 6600, "ขั้นที่ 2", 0},
      {8880, 6600, "ขั้นที่ 3", 0},       {11520, 6600, "ขั้นที่ 4", 0},  {14640, 6600, "ขั้นที่ 5", 0},
      {17760, 6600, "ขั้นที่ 6", 0},      {9120, 9360, "กู้คืนข้อมูล", 0}, {16080, 9240, "ตรวจสอบตนเอง", 0},
  };
  return p;
}

Picture Panel(const std::string& id, const std::string& title, std::vector<std::string> lines,
              std::vector<PictureCaption> captions = {}) {
  Picture p;
  p.id = id;
  p.style = "panel";
  p.title = title;
  p.lines = std::move(lines);
  p.captions = std::move(captions);
  return p;
}

Picture Button(const std::string& id, const std::string& face) { return ScreenPicture(id, "button", face); }

}  // namespace

frmMAIN::frmMAIN() : forms::Form("frmMAIN") {
  Caption = "Morvantide";
  BorderStyle = forms::vbBSNone;
  WindowState = forms::vbMaximized;
  ShowInTaskbar = false;
  MinButton = false;
  MaxButton = false;
  FontName = "Tahoma";
  FontSize = 9.75;
  Width = 20250;
  Height = 10950;
  Picture = Background();

  lblSchoolName.FontName = "CordiaUPC";
  lblSchoolName.FontSize = 20.25;
  lblSchoolName.Alignment = forms::vbCenter;
  lblSchoolName.BackStyle = 0;
  lblSchoolName.Move(5000, 2260, 10500, 600);
  lblVersion.FontName = "Tahoma";
  lblVersion.FontSize = 15.75;
  lblVersion.ForeColor = forms::vbBlack;
  lblVersion.BackStyle = 0;
  lblVersion.Move(12900, 1440, 1200, 400);
  imgVornYear.Move(10560, 1830, 930, 315);
  for (int i = 0; i < 13; ++i) {
    // Written with its namespace because inside the form Picture means the form's own background.
    forms::Picture p;
    p.id = std::string("frmMAIN.badge.") + kYears[i];
    p.style = "badge";
    p.title = std::string("ปีงบประมาณ ") + kYears[i];
    imgListVornYear.Add(p);
  }
  {
    forms::Picture p;
    p.id = "frmMAIN.badge.other";
    p.style = "badge";
    p.title = "ปีงบประมาณ";
    // Added last, so that it gets number 14, which BadgeIndex gives for a year outside the list.
    imgListVornYear.Add(p);
  }

  AsButton(lblSetFYear, {1080, kStepRowTop, 1575, kStepRowHeight}, "ตั้งปีงบประมาณและเลขที่เล่มใบเสร็จ");
  lblSetFYear.onClick = [this] { lblSetFYear_Click(); };
  lblStepOneMenu.ForEach([this](forms::Label& l, int i) {
    AsButton(l, kStepPlaces[i], kStepFaces[i]);
    // The index is captured by value, since the click comes long after this loop has ended.
    l.onClick = [this, i] { lblStepOneMenu_Click(i); };
  });
  AsButton(lblManual, {120, 0, 2655, 495}, "คู่มือการใช้งาน");
  lblManual.onClick = [this] { lblManual_Click(); };
  AsButton(lblEndJob, {18720, 240, 1215, 1215}, "ออกจากโปรแกรม");
  lblEndJob.onClick = [this] { lblEndJob_Click(); };

  // The panels lie outside the form until it loads.
  picMenuTabean.Move(0, 30000, 20490, 7935);
  picMenuTabean.Visible = false;
  picMenuTabean.Picture = Panel("frmMAIN.tabean", "ทะเบียนและรายงาน", {"เลือกทะเบียนหรือรายงานที่ต้องการ"});
  // The entries belong to the panel, so the handlers show and hide the panel alone and leave its
  // labels as they are.
  lblTabean.SetContainer(picMenuTabean);
  lblTabean.ForEach([this](forms::Label& l, int i) {
    AsButton(l, TabeanPlace(i), kTabeanFaces[i]);
    l.onClick = [this, i] { lblTabean_Click(i); };
  });
  imgCloseSubMenu.SetContainer(picMenuTabean);
  imgCloseSubMenu.Move(18600, 180, 1500, 495);  // a face that reads "ปิด", not a dot
  imgCloseSubMenu.Picture = Button("frmMAIN.closeSubMenu", "ปิด");
  imgCloseSubMenu.ButtonFace = "ปิด";
  imgCloseSubMenu.onClick = [this] { imgCloseSubMenu_Click(); };
  CancelControls = {&imgCloseSubMenu};

  picDisableExit.Move(30000, 0, 1710, 1455);
  picDisableExit.Visible = false;
  // The exit greyed out while it cannot be used, where a blank box looked like a fault.
  {
    forms::Picture cover = Panel("frmMAIN.exitCover", "", {"ออกจากโปรแกรม"});
    cover.foreColor = 0xA0A0A0;
    picDisableExit.Picture = cover;
  }

  picCheckYouPWD.Move(0, 30000, 20070, 7860);
  picCheckYouPWD.Visible = false;
  picCheckYouPWD.Picture =
      Panel("frmMAIN.password", "ตรวจสอบสิทธิผู้ใช้งานโปรแกรม", {"โปรดป้อนรหัสผ่าน แล้วกด Enter หรือคลิก \"ตกลง\""},
            // The small X beside the box ends the program: say so beside it.
            {{7200, 3480, "รหัสผ่าน", 0}, {13320, 2580, "ออกจากโปรแกรม", 0}});
  txtYourPWD.SetContainer(picCheckYouPWD);
  txtYourPWD.Move(9720, 3480, 2535, 375);
  txtYourPWD.MaxLength = 13;
  txtYourPWD.PasswordChar = "*";
  txtYourPWD.Alignment = forms::vbCenter;
  txtYourPWD.onChange = [this] { txtYourPWD_Change(); };
  txtYourPWD.onKeyPress = [this](int& k) { txtYourPWD_KeyPress(k); };
  imgConfYourPWD.SetContainer(picCheckYouPWD);
  imgConfYourPWD.Move(10635, 4350, 1635, 345);
  // Appears once something other than blanks has been typed; see txtYourPWD_Change.
  imgConfYourPWD.Visible = false;
  imgConfYourPWD.Picture = Button("frmMAIN.confirmPassword", "ตกลง");
  imgConfYourPWD.ButtonFace = "ตกลง";
  imgConfYourPWD.onClick = [this] { imgConfYourPWD_Click(); };
  imgCloseInpPWD.SetContainer(picCheckYouPWD);
  imgCloseInpPWD.Move(8955, 4350, 1635, 345);
  imgCloseInpPWD.Picture = Button("frmMAIN.closePassword", "ออกจากโปรแกรม");
  imgCloseInpPWD.ButtonFace = "ออกจากโปรแกรม";
  imgCloseInpPWD.onClick = [this] { imgCloseInpPWD_Click(); };
  imgExitInputPWD.SetContainer(picCheckYouPWD);
  imgExitInputPWD.Move(12600, 2520, 585, 435);
  imgExitInputPWD.Picture = Button("frmMAIN.exitPassword", "X");
  imgExitInputPWD.ButtonFace = "X";
  imgExitInputPWD.onClick = [this] { imgExitInputPWD_Click(); };

  tmrWaitYourPWD.Interval = 1000;
  tmrWaitYourPWD.onTimer = [this] { tmrWaitYourPWD_Timer(); };
  tmrFYear.Interval = 800;
  tmrFYear.onTimer = [this] { tmrFYear_Timer(); };
  tmrCash.Interval = 1000;  // switched on by the opening balances; nothing to do
}

// Builds the heading from the school's name and address, for example "โรงเรียนบ้านหนองน้ำใส
// อ.เมืองขอนแก่น  จ.ขอนแก่น". Without a name it is empty, even if an address is stored.
std::string frmMAIN::SchoolLine() {
  using namespace mdMain;
  if (CurSchoolName.empty()) return "";
  // A stored name that already begins with the word takes this way out and gets no district or
  // province. The first-run screen removes a leading word before saving, so that the full line can
  // be shown.
  if (forms::CharLeft(CurSchoolName, 8) == "โรงเรียน") return forms::CharMid(CurSchoolName, 8);
  std::string district = "  อ.", province = "  จ.";
  // Comparing the first seven characters catches both the short and the full name of Bangkok,
  // which has a เขต instead of an อำเภอ and goes without the "จ." in front.
  if (forms::CharLeft(CurAddrChw, 7) == "กรุงเทพ") {
    district = "   เขต ";
    province = "   ";
  }
  return "โรงเรียน" + CurSchoolName + district + CurAddrAmphr + province + CurAddrChw;
}

// Gives a place in imgListVornYear, which counts from 1, so 0 is free to mean that no year is set.
// "2565" is at i = 2 and gives 3; "2580" is not listed and gives 14.
int frmMAIN::BadgeIndex(const std::string& vornYear) {
  if (vornYear.empty()) return 0;
  for (int i = 0; i < 13; ++i)
    if (vornYear == kYears[i]) return i + 1;
  return 14;
}

void frmMAIN::ShowBadge() {
  int i = BadgeIndex(mdMain::CurVornYear);
  // Place 0 does not exist in the list, so an unset year has to be turned into an empty picture
  // here.
  imgVornYear.Picture = i == 0 ? forms::NoPicture() : imgListVornYear.ListImages(i).Picture;
}

void frmMAIN::Form_Load() {
  lblSchoolName.Move(5000, 2260);
  lblSchoolName.Caption = SchoolLine();
  // A bare number under the title told a newcomer nothing.
  lblVersion.Caption = std::string("รุ่น ") + kVersionText;
  ShowBadge();

  const int month = core::Now().month;
  // Kept as two digits, so March is "03" and October "10".
  mdMain::WorkingMonth = (month < 10 ? "0" : "") + std::to_string(month);

  // Down to the menu's foot and no further: a panel running off the screen hid its
  // own foot, one falling short left a step button peeking out under it.
  int foot = Height;
  // Takes the lowest edge of the step buttons if it lies below the form's own height. With the
  // height of 10950 set in the constructor, the restore button decides: 9720 + 1335 = 11055, so
  // the register panel becomes 11055 - 3600 = 7455 high.
  lblStepOneMenu.ForEach([&](forms::Label& l, int) { foot = std::max(foot, l.Top + l.Height); });
  picMenuTabean.Move(0, 3600, Width, foot - 3600);
  // Exactly over the exit button: larger and offset, the greyed copy read as a second exit.
  picDisableExit.Move(lblEndJob.Left, lblEndJob.Top, lblEndJob.Width, lblEndJob.Height);
  // Within the menu too: a panel past its foot made the whole menu smaller, and
  // it moved when the panel went.
  picCheckYouPWD.Move(0, 3480, 20070, foot - 3480);

  // Without a school there is no password to ask for, so the menu stays open and nothing is
  // loaded.
  if (mdMain::CurSchoolName.empty()) return;
  LoadUserPassword();
  // An empty CurUNAP means that no password is in use. Otherwise the panel is shown and the timer
  // later puts the cursor into its box.
  if (!mdMain::CurUNAP.empty()) {
    picCheckYouPWD.Visible = true;
    tmrWaitYourPWD.Enabled = true;
  }
}

// The password panel lies over the step menu and the fiscal-year button: they
// answer only once it is gone, whatever the window system does with the overlap.
void frmMAIN::lblSetFYear_Click() {
  if (picCheckYouPWD.Visible) return;
  frmSetVornYear().Show(forms::vbModal);
}

void frmMAIN::lblStepOneMenu_Click(int index) {
  // The open register panel blocks the steps as well, since it lies over them.
  if (picCheckYouPWD.Visible || picMenuTabean.Visible) return;
  // Tested for all steps alike, the restore included; the year is set with the separate button,
  // which does not pass through here.
  if (mdMain::CurVornYear.empty()) {
    forms::MsgBox("ผิดขั้นตอน... ท่านต้องตั้งปีงบประมาณปัจจุบันก่อนค่ะ.........", forms::vbOKOnly, "");
    return;
  }
  switch (index) {
    case 0: forms::FormByName("frmAudit_Select").Show(forms::vbModal); break;
    case 1: frmSchoolData().Show(forms::vbModal); break;
    case 2: forms::FormByName("frmBookBank").Show(forms::vbModal); break;
    case 3:
      // Both values are set before Show, because a modal screen returns here only after it has
      // closed.
      mdMain::CallerTag = "frmMenuMain";
      mdMain::YokMaEditMode = "AddNew";
      forms::FormByName("frmYokMa").Show(forms::vbModal);
      break;
    case 4: forms::FormByName("frmRaiKanRubBerk").Show(forms::vbModal); break;
    case 5: forms::FormByName("frmMain_RubJai").Show(forms::vbModal); break;
    case 6:
      // Cover and panel appear together, and imgCloseSubMenu_Click takes both away. Leaving the
      // cover on would keep the exit button from answering.
      picDisableExit.Visible = true;
      picMenuTabean.Visible = true;
      break;
    case 7:
      // The restore screen removes this cover itself when it closes.
      picDisableExit.Visible = true;
      frmData_Restor().Show(forms::vbModal);
      break;
    default: break;
  }
}

void frmMAIN::lblManual_Click() { frmManual().Show(forms::vbModal); }

void frmMAIN::lblEndJob_Click() {
  // Nobody has proved to be the user yet: no copy of the data is offered.
  if (picCheckYouPWD.Visible) forms::End();
  if (picDisableExit.Visible) return;  // covered while a sub-menu or the restore is open
  // A year with journal entries has work worth copying, so the backup screen takes over and the
  // program does not end here. With no entries the program ends at once.
  if (app::YearHasJournalRows(mdMain::CurVornYear)) {
    picDisableExit.Visible = true;
    frmBackupAfterWork().Show(forms::vbModal);
    return;
  }
  forms::End();
}

// The index picks the screen's name directly, so labels, faces and names need the same count and
// order. CallerTag is set first, for the opened screen to read.
void frmMAIN::lblTabean_Click(int index) {
  mdMain::CallerTag = "frmMenuMain";
  // The report chooser replaces the panel: panel and cover go before it opens. The other entries
  // leave the panel in place to come back to.
  if (index == 9) {
    picDisableExit.Visible = false;
    picMenuTabean.Visible = false;
  }
  forms::FormByName(kTabeanScreens[index]).Show(forms::vbModal);
}

void frmMAIN::imgCloseSubMenu_Click() {
  picDisableExit.Visible = false;
  picMenuTabean.Visible = false;
}

void frmMAIN::txtYourPWD_Change() { imgConfYourPWD.Visible = !Trim(txtYourPWD.Text).empty(); }

void frmMAIN::txtYourPWD_KeyPress(int& KeyAscii) {
  if (KeyAscii != forms::vbKeyReturn) return;
  // Swallows the Enter key, so that the text box does not handle it too.
  KeyAscii = 0;
  CheckPassword(true);
}

void frmMAIN::imgConfYourPWD_Click() { CheckPassword(false); }

// Called by the Enter key and by the confirm button. A match hides the panel, which is what
// unlocks the menu; a wrong entry gives a message, empties the box and leaves the panel up.
void frmMAIN::CheckPassword(bool byEnter) {
  const std::string t = Trim(txtYourPWD.Text);
  // Tested before the ordinary comparison. Answering no does not end the check: the text goes on
  // to be compared like any other entry.
  if (IsMasterResetCode(t)) {
    int answer = forms::MsgBox("ท่านต้องการยกเลิกการใช้รหัสผ่าน  ใช่หรือไม่ ?", forms::vbYesNo + forms::vbQuestion, "รหัสผ่าน");
    if (answer == forms::vbYes) {
      ClearUserPassword();
      // The loaded copy has to go along with the stored password, or the two would disagree for
      // the rest of this run.
      mdMain::CurUNAP.clear();
      txtYourPWD.Text = "";
      picCheckYouPWD.Visible = false;
      return;
    }
  }
  // Enter on an empty box is ignored without a message, as nothing has been tried yet.
  if (byEnter && t.empty()) return;
  if (PasswordMatches(mdMain::CurUNAP, t)) {
    txtYourPWD.Text = "";
    picCheckYouPWD.Visible = false;
    return;
  }
  const std::string pad22(22, ' '), pad16(16, ' ');
  forms::MsgBox(forms::vbCrLf + pad22 + "...รหัสที่ท่านป้อน ไม่ถูกต้อง ....." + pad16 + forms::vbCrLf + forms::vbCrLf + pad22 +
                    "...โปรดตรวจสอบใหม่อีกครั้ง ..." + pad16,
                forms::vbOKOnly, "ตรวจสอบสิทธิ...ผู้ใช้งานโปรแกรมระบบงานนี้... ");
  txtYourPWD.Text = "";
}

void frmMAIN::imgCloseInpPWD_Click() { forms::End(); }
void frmMAIN::imgExitInputPWD_Click() { forms::End(); }

// Fires once, a second after loading, to put the cursor into the password box; left running, it
// would pull the focus back every second.
void frmMAIN::tmrWaitYourPWD_Timer() {
  txtYourPWD.SetFocus();
  tmrWaitYourPWD.Enabled = false;
}

// Draws the badge again from the current year and then stops itself. Form_Load drew it for the
// year known at opening, so a year set later needs this timer to be started.
void frmMAIN::tmrFYear_Timer() {
  ShowBadge();
  tmrFYear.Enabled = false;
}
