#include "app/frmFirstRun.h"

#include "app/database.h"
#include "app/textcodec.h"
#include "app/frmMAIN.h"
#include "app/mdMyFunction.h"
#include "app/screen_pictures.h"
#include "app/startup.h"
#include "app/upgrade.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmFirstRun)

namespace {

const char* const kLevels[3] = {"P", "M", "E"};
const char* const kLevelCaptions[3] = {"ประถมศึกษา", "มัธยมศึกษา", "ขยายโอกาสทางการศึกษา"};
const char* const kCaptions[6] = {"ชื่อโรงเรียน", "อำเภอ / เขต", "จังหวัด",
                                  "สำนักงานเขตพื้นที่การศึกษา", "ระดับที่เปิดสอน",
                                  "ปีงบประมาณปัจจุบัน (พ.ศ.)"};
constexpr const char* kTitle = "ข้อมูลโรงเรียน";

}  // namespace

frmFirstRun::frmFirstRun() : forms::Form("frmFirstRun") {
  Caption = "Morvantide";
  BorderStyle = forms::vbFixedDialog;
  MinButton = false;
  MaxButton = false;
  FontName = "Tahoma";
  FontSize = 9.75;
  Width = 10500;
  Height = 8400;
  {
    forms::Picture p;
    p.id = "frmFirstRun.background";
    p.style = "background";
    p.title = "เริ่มใช้งานครั้งแรก";
    p.lines = {"โปรดป้อนข้อมูลของโรงเรียนให้ครบทุกช่อง แล้วคลิก \"บันทึก\"",
               "ชื่อโรงเรียน อำเภอ และจังหวัด จะแสดงบนเมนูหลักและหัวรายงาน",
               "ปีงบประมาณเปลี่ยนได้ภายหลังที่เมนู \"ตั้งปีงบประมาณ\""};
    Picture = p;
  }

  const int captionLeft = 600, boxLeft = 3600, top0 = 2900, step = 620;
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
  }
  optLevel.ForEach([&](forms::OptionButton& o, int i) {
    o.Caption = kLevelCaptions[i];
    const int lefts[3] = {boxLeft, boxLeft + 1800, boxLeft + 3600}, widths[3] = {1750, 1750, 3000};
    o.Move(lefts[i], top0 + 4 * step, widths[i], 375);
    o.TabIndex = 4 + i;
  });
  txtFYear.Move(boxLeft, top0 + 5 * step, 1200, 375);
  txtFYear.MaxLength = 4;
  txtFYear.TabIndex = 7;
  txtFYear.onKeyPress = [this](int& k) { txtFYear_KeyPress(k); };
  txtFYear.onGotFocus = [] { forms::LoadKeyboardLayout("00000409"); };

  MakePictureButton(imgBtnSave, "frmFirstRun.save", "บันทึก", 6000, 6900, 1635, 450);
  MakePictureButton(imgBtnExit, "frmFirstRun.exit", "ออกจากโปรแกรม", 7900, 6900, 1635, 450);
  imgBtnSave.onClick = [this] { imgBtnSave_Click(); };
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
}

void frmFirstRun::Form_Load() {
  const auto& screen = forms::Screen();
  Move((screen.Width - Width) / 2, (screen.Height - Height) / 2);
  RemoveCloseCommand();  // leaving goes through the exit button, which ends the program
}

void frmFirstRun::txtData_GotFocus() { forms::LoadKeyboardLayout("0000041e"); }

void frmFirstRun::txtFYear_KeyPress(int& KeyAscii) {
  if (KeyAscii > 26 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
}

std::string frmFirstRun::ChosenLevel() const {
  for (int i = 0; i < 3; ++i)
    if (optLevel[i].Value) return kLevels[i];
  return "";
}

void frmFirstRun::imgBtnSave_Click() {
  const std::string name = Trim(txtSchoolName.Text), amphr = Trim(txtAmphr.Text),
                    chw = Trim(txtChw.Text), zone = Trim(txtEdZone.Text),
                    year = Trim(txtFYear.Text), level = ChosenLevel();
  std::string problem;
  if (name.empty())
    problem = "โปรดป้อนชื่อโรงเรียน...";
  else if (amphr.empty() || chw.empty())
    problem = "โปรดป้อนอำเภอ (หรือเขต) และจังหวัดของโรงเรียน...";
  else if (zone.empty())
    problem = "โปรดป้อนสำนักงานเขตพื้นที่การศึกษาที่โรงเรียนสังกัด...";
  else if (level.empty())
    problem = "โปรดเลือกระดับที่โรงเรียนเปิดสอน...";
  else if (!IsFourDigitYear(year))
    problem = "ปีงบประมาณต้องเป็นตัวเลข 4 หลัก เช่น 2564...";
  if (!problem.empty()) {
    forms::MsgBox(problem, forms::vbOKOnly + forms::vbExclamation, kTitle);
    return;
  }

  {
    db::WriteScope scope;
    db::Connection cn;
    OpenWriteConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM UsrDat", cn, db::adOpenDynamic, db::adLockOptimistic);
    if (rs.Bof() && rs.Eof()) rs.AddNew();
    rs.Set("SchoolName", ScrambleText(name));
    rs.Set("Addr_Amphr", ScrambleText(amphr));
    rs.Set("Addr_Chw", ScrambleText(chw));
    rs.Set("EdZone", zone);
    rs.Set("LevService", level);
    rs.Set("VornYear", year);
    rs.Update();
    rs.Close();
    cn.Close();
  }

  RunChartUpgradeSteps();
  LoadSchoolRecord();
  forms::LoadKeyboardLayout("00000409");
  Unload();
  frmMAIN().Show();
}

void frmFirstRun::imgBtnExit_Click() { forms::End(); }
