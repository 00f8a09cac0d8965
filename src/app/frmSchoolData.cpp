/*
 * Shows and edits seven entries about the school's staff, and sets or changes the user password.
 * The text boxes hold the values; in view mode the picHide cover lies over them with labels that
 * copy their text, and the entry button lifts it. Saving writes the boxes to storage, refreshes
 * the mdMain globals and reads the values back. The password panels cover the same window, and
 * whether mdMain::CurUNAP is empty decides which of them opens. One-shot timers set the focus once
 * a panel is up.
 */
#include "app/frmSchoolData.h"

#include <array>
#include <cstring>

#include "app/app_data.h"
#include "app/passwords.h"
#include "core/mdMain.h"
#include "core/textcodec.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmSchoolData)

namespace {

// The order is shared with txtData, lblName and the array that SaveSchoolData fills; moving a
// caption alone would label the wrong value.
const char* const kFieldCaptions[7] = {
    "สังกัดสำนักงานเขตพื้นที่การศึกษา", "ชื่อผู้อำนวยการโรงเรียน",      "ชื่อเจ้าหน้าที่การเงิน",        "ผู้รับผิดชอบโครงการอาหารกลางวัน",
    "กรรมการเก็บรักษาเงิน คนที่ 1",  "กรรมการเก็บรักษาเงิน คนที่ 2", "กรรมการเก็บรักษาเงิน คนที่ 3"};
constexpr const char* kThai = "0000041e";
constexpr const char* kUS = "00000409";

forms::Picture Pic(const std::string& id, const std::string& style, const std::string& title,
                   std::vector<std::string> lines = {}) {
  return ScreenPicture(id, style, title, std::move(lines));
}

void AsButton(forms::Image& img, const std::string& id, const std::string& face, int left, int top) {
  MakePictureButton(img, id, face, left, top, 1635, 375);
}

// Gives the three password boxes the same masking, font and length limit, so a password that fits
// when it is set also fits when it is asked for again.
void AsPasswordBox(forms::TextBox& t) {
  t.PasswordChar = "*";
  t.Alignment = forms::vbCenter;
  t.FontName = "MS Sans Serif";
  t.FontSize = 9.75;
  t.MaxLength = kPasswordMaxLength;
}

}  // namespace

// Drops a key by setting it to 0 unless it is a digit or a point. Codes up to 26 pass, which keeps
// Backspace (8) and Enter (13) working. The test against 128 comes before strchr because strchr
// narrows its argument to a char: code 305 would otherwise become 49 and pass as "1".
void NumberKeyFilter(int& KeyAscii) {
  if (KeyAscii > 26 && !(KeyAscii < 128 && std::strchr("1234567890.", KeyAscii))) KeyAscii = 0;
}

frmSchoolData::frmSchoolData() : forms::Form("frmSchoolData") {
  Caption = "Morvantide";
  BorderStyle = forms::vbFixedDialog;
  ShowInTaskbar = false;
  MinButton = false;
  MaxButton = false;
  // The window around a client area of 13965 by 5175: a dialog's frame and title bar.
  Width = 13965 + 2 * 60;
  Height = 5175 + 345 + 2 * 60;

  std::vector<forms::PictureCaption> captions;
  // A size that keeps the longest caption clear of its box.
  for (int i = 0; i < 7; ++i) captions.push_back({300, 800 + i * 500, kFieldCaptions[i], 10});
  const char* const guidance[3] = {"คลิกปุ่ม \"เพิ่ม/แก้ไข\" เพื่อป้อนหรือแก้ไขข้อมูล", "ป้อนหรือแก้ไขข้อมูลในแต่ละช่อง",
                                   "เมื่อป้อนข้อมูลครบแล้ว คลิกปุ่ม \"บันทึก\""};
  // The three backgrounds share title and field captions and differ in the guidance line: 1 for
  // viewing, 2 when entry begins, 3 once typing has started.
  for (int i = 0; i < 3; ++i) {
    forms::Picture p = Pic("frmSchoolData.bg" + std::to_string(i + 1), "background", "ข้อมูลบุคลากรของโรงเรียน");
    p.captions = captions;
    p.captions.push_back({2600, 4620, guidance[i], 0});
    imgListBG.Add(p);
  }
  const forms::Picture bg1 = imgListBG.ListImages(1).Picture;
  Picture = bg1;
  // Under a password panel the buttons the guidance names are hidden: no guidance.
  panelBackground_ = Pic("frmSchoolData.bgPassword", "background", "ข้อมูลบุคลากรของโรงเรียน");
  panelBackground_.captions = captions;

  // A left edge of 30000 lies beyond the window's width of 14085, so the cover stays out of sight
  // until Form_Load moves it to 0. The password panels and the entry button are parked the same
  // way.
  picHide.Move(30000, 0, 13950, 4200);
  picHide.BorderStyle = 0;
  {
    // The cover shows the stored values under the same captions and the same title band.
    forms::Picture cover = Pic("frmSchoolData.cover", "background", "ข้อมูลบุคลากรของโรงเรียน");
    cover.captions = captions;
    picHide.Picture = cover;
  }
  // As children of the cover, the labels come and go with it, while the text boxes stay on the
  // form beneath.
  lblName.SetContainer(picHide);
  for (int i = 0; i < 7; ++i) {
    lblName[i].BackStyle = 0;
    lblName[i].FontSize = 11.25;
    txtData[i].FontSize = 11.25;
    // Clear of the longest caption at the size the painter draws it.
    lblName[i].Move(4700, 800 + i * 500, 8900, 375);
    // The same rectangle as the label, so a value does not shift when the cover is lifted. The
    // last row ends at 3800 + 375 = 4175, just inside the cover's height of 4200.
    txtData[i].Move(4700, 800 + i * 500, 8900, 375);
    txtData[i].BackColor = 0x80000018;  // the system's info-tip background
    txtData[i].TabIndex = i;
    txtData[i].onGotFocus = [this, i] { txtData_GotFocus(i); };
    txtData[i].onKeyPress = [this, i](int& k) { txtData_KeyPress(i, k); };
  }

  AsButton(imgBtnPWD, "frmSchoolData.password", "รหัสผ่านผู้ใช้งาน", 600, 4570);
  imgBtnPWD.onClick = [this] { imgBtnPWD_Click(); };
  AsButton(imgBtnCancel, "frmSchoolData.cancel", "ปิด", 10000, 4570);
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  AsButton(imgBtnDataEntry, "frmSchoolData.entry", "เพิ่ม/แก้ไข", 30000, 4570);
  imgBtnDataEntry.onClick = [this] { imgBtnDataEntry_Click(); };
  // Form_Load puts the entry button on this same spot; the two trade places when entry begins and
  // when it is saved.
  AsButton(imgBtnRecdSchoolData, "frmSchoolData.save", "บันทึก", 8040, 4570);
  imgBtnRecdSchoolData.Visible = false;
  imgBtnRecdSchoolData.onClick = [this] { imgBtnRecdSchoolData_Click(); };

  picSetPWD.Move(30000, 0, 13950, 4485);
  picSetPWD.Visible = false;
  picSetPWD.Picture = Pic("frmSchoolData.setPassword", "panel", "ตั้งรหัสผ่านผู้ใช้งาน",
                          {"ป้อนรหัสผ่านเป็นตัวเลข (0-9) ไม่เกิน 13 ตัว แล้วคลิก \"บันทึก\""});
  txtPWD.SetContainer(picSetPWD);
  txtPWD.Move(5700, 2000, 2535, 375);
  AsPasswordBox(txtPWD);
  txtPWD.onChange = [this] { txtPWD_Change(); };
  txtPWD.onKeyPress = [this](int& k) { txtPWD_KeyPress(k); };
  // The Thai layout has letters on the number row, so typing digits calls for the US layout.
  txtPWD.onGotFocus = [] { forms::LoadKeyboardLayout(kUS); };
  imgBtnRecPWD.SetContainer(picSetPWD);
  AsButton(imgBtnRecPWD, "frmSchoolData.savePassword", "บันทึก", 6600, 2800);
  imgBtnRecPWD.Visible = false;
  imgBtnRecPWD.onClick = [this] { imgBtnRecPWD_Click(); };
  imgBtnCancelPWD.SetContainer(picSetPWD);
  AsButton(imgBtnCancelPWD, "frmSchoolData.cancelPassword", "ยกเลิก", 4800, 2800);
  imgBtnCancelPWD.onClick = [this] { imgBtnCancelPWD_Click(); };
  tmrStart.Interval = 500;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };

  const char* const changeLines[5] = {
      "ป้อนรหัสผ่านเดิมก่อน แล้วคลิก \"ยืนยัน\"", "รหัสผ่านเดิมถูกต้อง - ป้อนรหัสผ่านใหม่",
      "คลิก \"บันทึก\" เพื่อเก็บรหัสผ่านใหม่",    "รหัสผ่านเดิมไม่ถูกต้อง",
      "โปรดป้อนรหัสผ่านเดิมที่ถูกต้องก่อน",
  };
  // Pictures of the change panel, counted from 1 in the list: 1 asks for the old password, 2
  // accepts it, 3 asks to save, 4 rejects it, 5 asks again. As i counts from 0, the tick falls on
  // pictures 2 and 3 and the cross on 4.
  for (int i = 0; i < 5; ++i) {
    forms::Picture p =
        Pic("frmSchoolData.change" + std::to_string(i + 1), "panel", "เปลี่ยนรหัสผ่านผู้ใช้งาน", {changeLines[i]});
    p.captions = {{2400, 1500, "รหัสผ่านเดิม", 0}, {2400, 2500, "รหัสผ่านใหม่", 0}};
    if (i == 1 || i == 2) p.captions.push_back({8400, 1500, "✓", 0});
    if (i == 3) p.captions.push_back({8400, 1500, "✗", 0});
    imgListPWD.Add(p);
  }
  // Nested in the set panel, so hiding picSetPWD also takes this panel off the screen.
  picChangPWD.SetContainer(picSetPWD);
  picChangPWD.Move(30000, 0, 13950, 4485);
  picChangPWD.Visible = false;
  picChangPWD.Picture = imgListPWD.ListImages(1).Picture;
  txtOLD_PWD.SetContainer(picChangPWD);
  txtOLD_PWD.Move(5700, 1500, 2535, 375);
  AsPasswordBox(txtOLD_PWD);
  txtOLD_PWD.onChange = [this] { txtOLD_PWD_Change(); };
  txtOLD_PWD.onKeyPress = [this](int& k) { txtOLD_PWD_KeyPress(k); };
  txtOLD_PWD.onGotFocus = [] { forms::LoadKeyboardLayout(kUS); };
  imgConfirmOldPWD.SetContainer(picChangPWD);
  AsButton(imgConfirmOldPWD, "frmSchoolData.confirmOld", "ยืนยัน", 8700, 1450);
  imgConfirmOldPWD.Visible = false;
  imgConfirmOldPWD.onClick = [this] { imgConfirmOldPWD_Click(); };
  txtNewPWD.SetContainer(picChangPWD);
  txtNewPWD.Move(5700, 2500, 2535, 375);
  AsPasswordBox(txtNewPWD);
  // Stays hidden until OldPasswordConfirmed() reveals it.
  txtNewPWD.Visible = false;
  txtNewPWD.onChange = [this] { txtNewPWD_Change(); };
  txtNewPWD.onKeyPress = [this](int& k) { txtNewPWD_KeyPress(k); };
  imgRecChangPWD.SetContainer(picChangPWD);
  AsButton(imgRecChangPWD, "frmSchoolData.saveNew", "บันทึก", 6600, 3300);
  imgRecChangPWD.Visible = false;
  imgRecChangPWD.onClick = [this] { imgRecChangPWD_Click(); };
  imgBtnCancelCHG_PWD.SetContainer(picChangPWD);
  AsButton(imgBtnCancelCHG_PWD, "frmSchoolData.cancelChange", "ยกเลิก", 4800, 3300);
  imgBtnCancelCHG_PWD.onClick = [this] { imgBtnCancelCHG_PWD_Click(); };
  // Listed from the innermost panel outwards: the change panel, the set panel, then the window
  // itself.
  CancelControls = {&imgBtnCancelCHG_PWD, &imgBtnCancelPWD, &imgBtnCancel};
  tmrPWD02.Interval = 100;
  tmrPWD02.onTimer = [this] { tmrPWD02_Timer(); };
  tmr03.Interval = 500;
  tmr03.onTimer = [this] { tmr03_Timer(); };
  // Leaves the rejection picture up for three seconds before the reminder replaces it.
  tmrDelay.Interval = 3000;
  tmrDelay.onTimer = [this] { tmrDelay_Timer(); };
}

void frmSchoolData::ShowBackground(int index) { Picture = imgListBG.ListImages(index).Picture; }
void frmSchoolData::ShowChangePicture(int index) { picChangPWD.Picture = imgListPWD.ListImages(index).Picture; }
// Besides the buttons, this swaps the background. Hiding saves the current picture, but only if
// none is saved yet, so a second hide cannot overwrite it with the panel background. Showing puts
// the saved picture back and empties the slot; with nothing saved the background is left alone.
void frmSchoolData::ShowThreeButtons(bool visible) {
  imgBtnPWD.Visible = visible;
  imgBtnCancel.Visible = visible;
  imgBtnDataEntry.Visible = visible;
  if (!visible && !pictureBehindPanel_) {
    pictureBehindPanel_ = Picture.get();
    Picture = panelBackground_;
  } else if (visible && pictureBehindPanel_) {
    Picture = *pictureBehindPanel_;
    pictureBehindPanel_.reset();
  }
}

void frmSchoolData::Form_Load() {
  const auto& screen = forms::Screen();
  Move((screen.Width - Width) / 2, (screen.Height - Height) / 2);
  imgBtnDataEntry.Move(8040, 4570);
  picHide.Move(0, 0);
  picSetPWD.Move(0, 0);
  picChangPWD.Move(0, 0);
  for (int i = 0; i < 7; ++i) lblName[i].Caption = "";
  // Forgets a background saved during an earlier opening, so the next panel saves the current one.
  pictureBehindPanel_.reset();
  LoadSchoolData();
  ShowCover(true);
}

// In view mode the cover lies over the boxes and the boxes take no typing, so
// nothing typed there can be mistaken for an entry waiting to be saved.
void frmSchoolData::ShowCover(bool shown) {
  for (int i = 0; i < 7; ++i) txtData[i].Enabled = !shown;
  picHide.Visible = shown;
  // The boxes occupy the same area, so the cover must be brought to the front to hide them.
  if (shown) picHide.ZOrder(0);
}

// A person with no stored value leaves the box as it is. The labels are then copied from the
// boxes, not from storage, so both show the same text apart from outer spaces.
void frmSchoolData::LoadSchoolData() {
  const app::StoredPeople people = app::ReadSchoolPeople();
  for (int i = 0; i < app::kPeopleCount; ++i)
    if (people[i]) txtData[i].Text = *people[i];
  for (int i = 0; i < 7; ++i) lblName[i].Caption = Trim(txtData[i].Text);
}

// Writes all the fields, trimmed, with blank ones as empty strings, and then updates the globals
// so that the running program uses the new names without a restart.
void frmSchoolData::SaveSchoolData() {
  std::array<std::string, app::kPeopleCount> t;
  for (int i = 0; i < app::kPeopleCount; ++i) t[i] = Trim(txtData[i].Text);
  app::SaveSchoolPeople(t);

  using namespace mdMain;
  // The prefix is added only to the global; storage and text box keep the bare area name. A blank
  // field therefore leaves the prefix on its own.
  CurEdZoneText = "สำนักงานเขตพื้นที่การศึกษา" + t[0];
  CurAdmNm = t[1];
  CurVornOfficer = t[2];
  CurFoodOfficer = t[3];
  CurCommt1 = t[4];
  CurCommt2 = t[5];
  CurCommt3 = t[6];
  imgBtnRecdSchoolData.Visible = false;
  imgBtnDataEntry.Visible = true;
}

// Switches from viewing to entry: lifting the cover also enables the boxes, and the save button
// takes the place of the entry button.
void frmSchoolData::imgBtnDataEntry_Click() {
  imgBtnDataEntry.Visible = false;
  ShowCover(false);
  ShowBackground(2);
  imgBtnCancel.Visible = true;
  imgBtnRecdSchoolData.Visible = true;
}

void frmSchoolData::imgBtnRecdSchoolData_Click() {
  ShowBackground(1);
  imgBtnRecdSchoolData.Visible = false;
  SaveSchoolData();
  // Reading back after the save refreshes the cover's labels, so this has to come before the cover
  // is shown again.
  LoadSchoolData();
  forms::LoadKeyboardLayout(kUS);
  // The close button stays: a saved record is no reason to hunt for the window's close mark.
  ShowCover(true);
}

void frmSchoolData::imgBtnCancel_Click() { Unload(); }

void frmSchoolData::txtData_GotFocus(int) { forms::LoadKeyboardLayout(kThai); }

// Enter moves on only from a box that holds text, and a lone space counts as text. In an empty box
// Enter is swallowed and the focus stays. Keys other than that first case bring up the guidance
// about saving.
void frmSchoolData::txtData_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn && !txtData[index].Text->empty()) {
    KeyAscii = 0;
    FocusNext();
    return;
  }
  if (KeyAscii == forms::vbKeyReturn) KeyAscii = 0;  // a one-line box takes no line break
  ShowBackground(3);
}

// --- Password --------------------------------------------------------------------

void frmSchoolData::imgBtnPWD_Click() {
  // With no password stored there is no old one to ask for, so the simple panel opens. Otherwise
  // the change panel starts at its first picture and demands the old password.
  if (mdMain::CurUNAP.empty()) {
    ShowThreeButtons(false);
    picSetPWD.Visible = true;
    tmrStart.Enabled = true;
    return;
  }
  ShowChangePicture(1);
  picSetPWD.Visible = true;  // the change panel lies inside it
  picChangPWD.Visible = true;
  ShowThreeButtons(false);
  tmrPWD02.Enabled = true;
}

void frmSchoolData::txtPWD_Change() { imgBtnRecPWD.Visible = !Trim(txtPWD.Text).empty(); }

// The key has not reached the box yet, so the text tested here is the earlier content;
// txtPWD_Change() settles the button afterwards. Enter passes the filter but saves nothing.
void frmSchoolData::txtPWD_KeyPress(int& KeyAscii) {
  NumberKeyFilter(KeyAscii);
  if (!Trim(txtPWD.Text).empty()) imgBtnRecPWD.Visible = true;
}

// A blank entry returns early and leaves the panel open. After a save the box is emptied, so the
// digits are gone when the panel opens again.
void frmSchoolData::imgBtnRecPWD_Click() {
  const std::string t = Trim(txtPWD.Text);
  if (t.empty()) return;
  SaveUserPassword(t);
  txtPWD.Text = "";
  ShowThreeButtons(true);
  picSetPWD.Visible = false;
}

void frmSchoolData::imgBtnCancelPWD_Click() {
  txtPWD.Text = "";
  ShowThreeButtons(true);
  picSetPWD.Visible = false;
}

void frmSchoolData::txtOLD_PWD_Change() { imgConfirmOldPWD.Visible = !Trim(txtOLD_PWD.Text).empty(); }

// Common end of both confirmation paths, button and Enter. It reveals the new-password box and
// leaves the focus to tmr03.
void frmSchoolData::OldPasswordConfirmed() {
  imgConfirmOldPWD.Visible = false;
  ShowChangePicture(2);
  txtNewPWD.Visible = true;
  tmr03.Enabled = true;
}

// The button path reports a wrong password inside the panel: picture 4 with the cross, an emptied
// box, and tmrDelay to bring the reminder.
void frmSchoolData::imgConfirmOldPWD_Click() {
  const std::string t = Trim(txtOLD_PWD.Text);
  if (t.empty()) return;
  if (!PasswordMatches(mdMain::CurUNAP, t)) {
    imgConfirmOldPWD.Visible = false;
    ShowChangePicture(4);
    txtOLD_PWD.Text = "";
    tmrDelay.Enabled = true;
    return;
  }
  OldPasswordConfirmed();
}

// The Enter path makes the same check but reports a mismatch in a message box and leaves the
// panel's picture unchanged. A blank box is ignored without a message.
void frmSchoolData::CheckOldPasswordByEnter() {
  const std::string t = Trim(txtOLD_PWD.Text);
  if (t.empty()) return;
  if (!PasswordMatches(mdMain::CurUNAP, t)) {
    const std::string pad22(22, ' '), pad16(16, ' ');
    forms::MsgBox(forms::vbCrLf + pad22 + "...รหัสที่ท่านป้อน ไม่ถูกต้อง ....." + pad16 + forms::vbCrLf + forms::vbCrLf +
                      pad22 + "...โปรดตรวจสอบใหม่อีกครั้ง ..." + pad16,
                  forms::vbOKOnly, "ตรวจสอบสิทธิ...ผู้ใช้งานโปรแกรมระบบงานนี้... ");
    txtOLD_PWD.Text = "";
    return;
  }
  OldPasswordConfirmed();
}

void frmSchoolData::txtOLD_PWD_KeyPress(int& KeyAscii) {
  NumberKeyFilter(KeyAscii);
  // Enter survives the filter because 13 is below its limit; it is then set to 0 so the box does
  // not receive it.
  if (KeyAscii != forms::vbKeyReturn) return;
  KeyAscii = 0;
  CheckOldPasswordByEnter();
}

void frmSchoolData::txtNewPWD_Change() { imgRecChangPWD.Visible = !Trim(txtNewPWD.Text).empty(); }

// Enter here checks the old-password box once more. If that still matches, the confirmation steps
// run again and the focus returns to this box.
void frmSchoolData::txtNewPWD_KeyPress(int& KeyAscii) {
  NumberKeyFilter(KeyAscii);
  if (KeyAscii != forms::vbKeyReturn) return;
  KeyAscii = 0;
  CheckOldPasswordByEnter();  // Enter never saves the new password
}

// A blank new password is not stored, but the panels close all the same. Unlike saving a first
// password, this ends by closing the whole window.
void frmSchoolData::imgRecChangPWD_Click() {
  const std::string t = Trim(txtNewPWD.Text);
  if (!t.empty()) SaveUserPassword(t);
  picSetPWD.Visible = false;
  txtNewPWD.Text = "";
  txtNewPWD.Visible = false;
  ShowChangePicture(1);
  picChangPWD.Visible = false;
  txtPWD.Text = "";
  ShowThreeButtons(true);
  Unload();
}

// Goes back to the names without saving. Picture 1 is restored, the three boxes are emptied and
// the new-password box is hidden, so the next attempt has to begin with the old password.
void frmSchoolData::imgBtnCancelCHG_PWD_Click() {
  ShowChangePicture(1);
  picChangPWD.Visible = false;
  picSetPWD.Visible = false;
  txtPWD.Text = "";
  txtOLD_PWD.Text = "";
  txtNewPWD.Text = "";
  txtNewPWD.Visible = false;
  ShowThreeButtons(true);
}

// The focus timers each run once: they set the focus on the box of the panel just opened and then
// switch themselves off, or they would keep pulling the focus back.
void frmSchoolData::tmrStart_Timer() {
  txtPWD.SetFocus();
  tmrStart.Enabled = false;
}
void frmSchoolData::tmrPWD02_Timer() {
  txtOLD_PWD.SetFocus();
  tmrPWD02.Enabled = false;
}
void frmSchoolData::tmr03_Timer() {
  txtNewPWD.SetFocus();
  tmr03.Enabled = false;
}
// Replaces the cross with the request to enter the correct old password, once per rejected
// attempt.
void frmSchoolData::tmrDelay_Timer() {
  ShowChangePicture(5);
  tmrDelay.Enabled = false;
}
