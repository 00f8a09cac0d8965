/*
 * Leads the user through four steps, each with its own background picture: a drive, a folder, an
 * .mdb file, then the start button. The path picked in the file list is kept in source_ until that
 * button is clicked. The click asks for confirmation, checks the file with RestoreProblem, sets
 * the current database aside and copies the chosen file over it. Success starts tmr0, which closes
 * the screen and ends the program; a refused question or a failure goes through BackToStart to the
 * first step.
 */
#include "app/frmData_Restor.h"

#include <exception>

#include "app/copy_screens.h"
#include "app/frmMAIN.h"
#include "core/database.h"
#include "core/disk_faults.h"
#include "core/mdMain.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmData_Restor)

namespace {

constexpr const char* kTitle = "ระบบการ Restore ข้อมูล";

// The number goes into the picture's id and is also its place in imgListBG, because the
// constructor adds 1 to 5 in that order. ShowBackground picks by place, so a picture inserted in
// the middle would shift the later steps.
forms::Picture Background(int n, std::string title, std::vector<std::string> lines) {
  return ScreenPicture("frmData_Restor.bg" + std::to_string(n), "background", std::move(title), std::move(lines));
}

}  // namespace

frmData_Restor::frmData_Restor() : forms::Form("frmData_Restor") {
  Caption = "Morvantide";
  BorderStyle = forms::vbBSNone;
  ControlBox = false;
  ShowInTaskbar = false;
  const std::string title = "นำข้อมูลที่สำรองไว้กลับมาใช้";
  imgListBG.Add(Background(1, title, {"คลิกเลือกไดรฟ์ที่เก็บข้อมูลสำรองไว้"}));
  imgListBG.Add(Background(
      2, title, {"หาโฟลเดอร์ชื่อ \"Morvantide-Data\" ตามด้วย วัน-เดือน-ปี ที่สำรองไว้", "แล้วดับเบิลคลิกเพื่อเปิดโฟลเดอร์นั้น"}));
  imgListBG.Add(Background(3, title, {"คลิกที่ไฟล์ \"myVorn.mdb\" แล้วคลิกปุ่ม \"นำข้อมูลกลับมา\""}));
  imgListBG.Add(Background(4, title, {"คลิกปุ่ม \"นำข้อมูลกลับมา\""}));
  imgListBG.Add(Background(5, "กำลังนำข้อมูลกลับมา...", {}));
  Picture = imgListBG.ListImages(1).Picture;

  Drive1.Move(2400, 4840, 4500, 315);
  Drive1.onChange = [this] { Drive1_Change(); };
  Dir1.Move(7500, 4840, 5800, 3000);
  Dir1.Visible = false;
  Dir1.onClick = [this] { Dir1_Click(); };
  Dir1.onChange = [this] { Dir1_Change(); };
  File1.Move(13760, 4840, 4200, 3000);
  File1.Pattern = "*.mdb";
  File1.Visible = false;
  File1.onClick = [this] { File1_Click(); };
  // Ends short of the close mark beside it, so that a click on its face never closes the screen.
  MakePictureButton(imgBtnStartRestore, "frmData_Restor.start", "นำข้อมูลกลับมา", 10500, 3960, 2400, 495);
  // Hidden until File1_Click, so that a restore cannot be started before a file has been clicked.
  imgBtnStartRestore.Visible = false;
  imgBtnStartRestore.onClick = [this] { imgBtnStartRestore_Click(); };
  MakePictureButton(imgBtnExit, "frmData_Restor.cancel", "ยกเลิก", 16000, 3960, 2400, 495);
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
  lblExit.Move(13080, 3960, 375, 495);
  lblExit.BackStyle = 0;
  lblExit.ButtonFace = "X";  // the close mark
  lblExit.onClick = [this] { lblExit_Click(); };
  CancelControls = {&imgBtnExit, &lblExit};
  // The lists read at the size of the screen's own texts.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Drive1, &Dir1, &File1}) SetListFont(*c);
  tmr0.Interval = 1500;
  tmr0.onTimer = [this] { tmr0_Timer(); };
}

// Stops at the first problem, in the order path, existence, soundness, tables and columns, so each
// later check can rely on the earlier ones. The text returned goes straight into the message box.
std::string frmData_Restor::RestoreProblem(const std::string& path) {
  std::string file;
  try {
    // A path that cannot be mapped leaves file empty, so the exception ends in the same not-found
    // answer as a missing file.
    file = files::MapPath(path);
  } catch (const std::exception&) {}
  if (file.empty() || !files::FileExists(file)) return "ไม่พบไฟล์ที่เลือก";
  const db::FileInspection found = db::InspectFile(file);
  if (!found.problem.empty()) return "ไฟล์ที่เลือกเสียหาย หรือไม่ใช่ไฟล์ข้อมูลของโปรแกรมนี้ โปรดเลือกข้อมูลสำรองชุดอื่น";
  const std::string missing = MissingTableOrColumn(found.columns);
  if (missing.empty()) return {};
  // The missing item is named either as a table or as table.column. With "A.B" the dot is at 1,
  // giving table "A" and column "B"; without a dot the whole table is absent.
  const size_t dot = missing.find('.');
  if (dot == std::string::npos) return "ไฟล์ที่เลือกไม่ใช่ไฟล์ข้อมูลของโปรแกรมนี้ (ไม่มีตาราง " + missing + ")";
  return "ไฟล์ที่เลือกไม่ใช่ไฟล์ข้อมูลของโปรแกรมนี้ (ตาราง " + missing.substr(0, dot) + " ไม่มีคอลัมน์ " + missing.substr(dot + 1) +
         ")";
}

std::string frmData_Restor::ReplacedCopyPath(const std::string& dbPath) { return BeforeRestorePath(dbPath); }

void frmData_Restor::ShowBackground(int index) { Picture = imgListBG.ListImages(index).Picture; }

void frmData_Restor::Form_Load() {
  StartCopyScreen(*this, Drive1);
  // Forgets a file picked in an earlier showing of the screen.
  source_.clear();
}

void frmData_Restor::Drive1_Change() {
  if (Drive1.Drive->empty()) return;
  ShowBackground(2);
  Dir1.Path = Drive1.Drive.get();
  Dir1.Visible = true;
}

// A single click is enough to list a folder's files. Once the file list is visible, Dir1_Change
// keeps it in step with the opened folder as well.
void frmData_Restor::Dir1_Click() {
  ShowBackground(3);
  File1.Path = Dir1.Path.get();
  File1.Visible = true;
}

void frmData_Restor::Dir1_Change() {
  // A folder opened by a double click shows its files at once.
  if (File1.Visible) File1.Path = Dir1.Path.get();
}

void frmData_Restor::File1_Click() {
  // Folder and name are joined as they stand at the click; source_ is set nowhere else, apart from
  // being emptied in Form_Load.
  source_ = JoinFolderPath(Trim(File1.Path), Trim(File1.FileName));
  if (!source_.empty()) ShowBackground(4);
  imgBtnStartRestore.Visible = true;
}

// Serves both a refused question and a failed restore. source_ keeps its value, but with the start
// button hidden the user has to click a file again first.
void frmData_Restor::BackToStart() {
  imgBtnExit.Visible = true;
  imgBtnStartRestore.Visible = false;
  Dir1.Visible = false;
  File1.Visible = false;
  Drive1.Visible = true;
  ShowBackground(1);
}

void frmData_Restor::imgBtnStartRestore_Click() {
  // Cancel is taken away while the restore is under way. BackToStart brings it back; after a
  // success it stays hidden.
  imgBtnExit.Visible = false;
  int answer = forms::MsgBox("ต้องการนำข้อมูลที่สำรองไว้กลับเข้ามาใช้แทนข้อมูลเดิมที่เสียหาย  ใช่หรือไม่ ?",
                             forms::vbYesNo + forms::vbQuestion, "ระบบแจ้งการทำงาน");
  if (answer != forms::vbYes) {
    BackToStart();
    return;
  }
  // Lets the closed question box clear from the screen before the checking and copying begin.
  forms::DoEvents();
  imgBtnStartRestore.Visible = false;
  Drive1.Visible = false;
  Dir1.Visible = false;
  File1.Visible = false;
  ShowBackground(5);

  // Only a database of this program may replace the data: anything else would
  // leave the program unable to start.
  std::string problem;
  std::string mappedSource, mappedDb;
  try {
    // Mapped paths are compared, so that two spellings that map to one path count as the same
    // file. If the source cannot be mapped its name stays empty, the comparison is passed over and
    // RestoreProblem gives the reason.
    mappedSource = files::MapPath(source_);
    mappedDb = files::MapPath(mdMain::DbPath);
  } catch (const std::exception&) {}
  if (!mappedSource.empty() && mappedSource == mappedDb) problem = "ไฟล์ที่เลือกคือไฟล์ข้อมูลที่กำลังใช้งานอยู่ ไม่ใช่ไฟล์ที่สำรองไว้";
  else problem = RestoreProblem(source_);
  if (problem.empty()) {
    try {
      // The order matters: the current database is set aside first, and an exception there skips
      // the second copy, leaving the program's file untouched. Without a current file there is
      // nothing to set aside.
      if (files::FileExists(mdMain::DbPath)) files::CopyFile(mdMain::DbPath, ReplacedCopyPath(mdMain::DbPath));
      files::CopyFile(source_, mdMain::DbPath);
    } catch (const std::exception& e) {
      problem = std::string("ไม่สามารถคัดลอกไฟล์ที่เลือกมาแทนไฟล์ข้อมูลได้") + forms::vbCrLf + e.what();
    }
  }
  if (!problem.empty()) {
    forms::MsgBox("นำข้อมูลกลับมาไม่สำเร็จ... " + problem + forms::vbCrLf + "ข้อมูลเดิมยังอยู่ครบ ไม่มีการเปลี่ยนแปลง",
                  forms::vbOKOnly + forms::vbCritical, kTitle);
    BackToStart();
    return;
  }
  forms::MsgBox("การนำข้อมูลกลับมา เสร็จเรียบร้อย.....", forms::vbOKOnly + forms::vbInformation, kTitle);
  Drive1.Visible = true;
  ShowBackground(1);
  tmr0.Enabled = true;
}

// Cancel, the close mark and tmr0 all leave through here. The main menu covered its exit button
// when it opened this screen, and the cover has to go again.
void frmData_Restor::Close() {
  Unload();
  frmMAIN().picDisableExit.Visible = false;
}

void frmData_Restor::tmr0_Timer() {
  // Stopped first, so that it cannot tick again while the message box below is open.
  tmr0.Enabled = false;
  Close();
  // The running program still holds the old file's school record and year; the next
  // start reads the restored file whole.
  forms::MsgBox("โปรแกรมจะปิดลงเพื่อให้ข้อมูลที่นำกลับมามีผล" + forms::vbCrLf + "โปรดเปิดโปรแกรมใหม่อีกครั้ง",
                forms::vbOKOnly + forms::vbInformation, kTitle);
  forms::End();
}

void frmData_Restor::imgBtnExit_Click() { Close(); }
void frmData_Restor::lblExit_Click() { Close(); }
