/*
 * Copies the data file into a dated folder on a drive the user picks, then ends the program.
 * Choosing a drive sets backupRoot_ and brings up the start button; pressing it hides the
 * controls, asks for confirmation and copies. A refusal or a failed copy brings the controls back
 * for another try, so the program ends only after a finished copy or through the not-yet button.
 * Background pictures 1 to 4 follow these states.
 */
#include "app/frmBackupAfterWork.h"

#include <exception>

#include "app/copy_screens.h"
#include "core/clock.h"
#include "core/mdMain.h"
#include "core/screen_pictures.h"
#include "platform/files/files.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmBackupAfterWork)

namespace {

forms::Picture Background(int n, std::string title, std::vector<std::string> lines) {
  return ScreenPicture("frmBackupAfterWork.bg" + std::to_string(n), "background", std::move(title), std::move(lines));
}

}  // namespace

frmBackupAfterWork::frmBackupAfterWork() : forms::Form("frmBackupAfterWork") {
  Caption = "Morvantide";
  BorderStyle = forms::vbBSNone;
  ControlBox = false;
  ShowInTaskbar = false;
  imgListBG.Add(Background(
      1, "สำรองข้อมูล",
      {"โปรดเลือกไดรฟ์ที่จะเก็บข้อมูลสำรอง", "ควรสำรองข้อมูลหลังเลิกงานทุกครั้งเท่าที่ทำได้ เพราะหากเกิดเหตุไม่คาดคิด เช่น ไฟกระชาก ไฟดับ",
       "ไวรัส หรือเครื่องคอมพิวเตอร์เสียหาย จะนำข้อมูลกลับมาได้ตามที่สำรองไว้ครั้งล่าสุด"}));
  imgListBG.Add(Background(2, "สำรองข้อมูล", {"เลือกที่เก็บแล้ว คลิก \"เริ่มสำรองข้อมูล\" ได้เลย"}));
  imgListBG.Add(Background(3, "สำรองข้อมูล", {}));
  imgListBG.Add(Background(4, "กำลังสำรองข้อมูล...", {"กำลังคัดลอกไฟล์ข้อมูลไปยังที่เก็บที่เลือก"}));
  Picture = imgListBG.ListImages(1).Picture;

  Drive1.Move(7500, 4200, 4500, 315);
  Drive1.onChange = [this] { Drive1_Change(); };
  SetListFont(Drive1);
  Dir1.Visible = false;
  MakePictureButton(imgBtnStartBackUP, "frmBackupAfterWork.start", "เริ่มสำรองข้อมูล", 12600, 4100, 3600, 495);
  imgBtnStartBackUP.Visible = false;
  imgBtnStartBackUP.onClick = [this] { imgBtnStartBackUP_Click(); };
  MakePictureButton(ingBtnNotYet, "frmBackupAfterWork.notYet", "ยังไม่สำรอง ออกจากโปรแกรม", 12600, 5000, 3600, 495);
  ingBtnNotYet.onClick = [this] { ingBtnNotYet_Click(); };
}

// The year is the last two digits of the Buddhist year, padded to two: 5 March 2024 gives 2567 and
// a name ending in "5-3-67", and 2060 gives 2603 and "03". Day and month are not padded.
std::string frmBackupAfterWork::BackupFolderName(int day, int month, int gregorianYear) {
  const int be2 = (gregorianYear + 543) % 100;
  const std::string yy = (be2 < 10 ? "0" : "") + std::to_string(be2);
  return "Morvantide-Data " + std::to_string(day) + "-" + std::to_string(month) + "-" + yy;
}

std::string frmBackupAfterWork::TodayFolderName() {
  const core::ClockReading t = core::Now();
  return BackupFolderName(t.day, t.month, t.year);
}

void frmBackupAfterWork::ShowBackground(int index) { Picture = imgListBG.ListImages(index).Picture; }

void frmBackupAfterWork::Form_Load() {
  StartCopyScreen(*this, Drive1);
  // Cleared with the drive list, so no earlier root outlives the choice it came from.
  backupRoot_.clear();
}

void frmBackupAfterWork::Drive1_Change() {
  // Clearing the drive list at the start must not count as a choice, so the start button stays
  // hidden.
  if (Drive1.Drive->empty()) return;
  Dir1.Path = Drive1.Drive.get();
  // Dir1 is kept invisible; it turns the drive into the folder path that the copy's path is built
  // on.
  backupRoot_ = Dir1.Path;
  ShowBackground(2);
  imgBtnStartBackUP.Visible = true;
}

void frmBackupAfterWork::imgBtnStartBackUP_Click() {
  Drive1.Visible = false;
  imgBtnStartBackUP.Visible = false;
  ingBtnNotYet.Visible = false;
  // Lets the hidden buttons vanish before the question opens.
  forms::DoEvents();
  ShowBackground(3);
  int answer = forms::MsgBox("ท่านต้องการสำรองข้อมูลลงแหล่งจัดเก็บที่ระบุนี้ ใช่หรือไม่ ?", forms::vbYesNo + forms::vbQuestion,
                             "ระบบแจ้งการทำงาน");
  if (answer != forms::vbYes) {
    // Back where the user was before start: with one drive there is no other to
    // choose, so the start button must not stay away.
    Drive1.Visible = true;
    ingBtnNotYet.Visible = true;
    imgBtnStartBackUP.Visible = true;
    ShowBackground(2);
    return;
  }
  ShowBackground(4);
  // The copy below holds up the screen until it is done, so the picture must be painted first.
  forms::DoEvents();

  const std::string folder = JoinFolderPath(backupRoot_, TodayFolderName());
  const std::string file = JoinFolderPath(folder, "myVorn.mdb");
  try {
    // A second backup on the same day finds the folder there and goes to the same file path.
    if (!files::FileExists(file) && !files::FolderExists(folder)) files::MakeFolder(folder);
    files::CopyFile(mdMain::DbPath, file);
  } catch (const std::exception& e) {
    // The drive may be full, write-protected or gone: say so and let the user choose again.
    ShowBackground(2);
    forms::MsgBox(std::string("สำรองข้อมูลไม่สำเร็จ... ไม่สามารถคัดลอกไฟล์ข้อมูลไปยังที่เก็บที่เลือกได้") + forms::vbCrLf +
                      "โปรดตรวจสอบไดรฟ์ (พื้นที่ว่าง การป้องกันการเขียน) แล้วลองใหม่อีกครั้ง" + forms::vbCrLf + forms::vbCrLf +
                      e.what(),
                  forms::vbOKOnly + forms::vbCritical, "ระบบการสำรองข้อมูล");
    Drive1.Visible = true;
    ingBtnNotYet.Visible = true;
    imgBtnStartBackUP.Visible = true;
    return;
  }
  ShowBackground(3);
  // A drive letter alone does not tell a Linux user where the copy went: name the
  // drive as the list shows it and the real folder too.
  std::string where;
  // The copy is already done, so a path that cannot be mapped only shortens the message and is not
  // reported as a failed backup.
  try {
    where = files::MapPath(folder);
  } catch (const std::exception&) {}
  forms::MsgBox("การสำรองข้อมูลเสร็จเรียบร้อย....." + forms::vbCrLf + forms::vbCrLf + "ข้อมูลสำรองอยู่ในโฟลเดอร์ \"" +
                    TodayFolderName() + "\" ของไดรฟ์ " + Drive1.Drive.get() +
                    (where.empty() ? "" : forms::vbCrLf + where),
                forms::vbOKOnly + forms::vbInformation, "ระบบการสำรองข้อมูล");
  Drive1.Visible = true;
  ShowBackground(1);
  forms::End();
}

void frmBackupAfterWork::ingBtnNotYet_Click() { forms::End(); }
