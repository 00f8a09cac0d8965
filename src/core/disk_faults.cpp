/*
 * Turns failures of the data layer into Thai text that names a cause and a remedy.
 * FaultExplanation judges by error code first and by message wording second, while DataProblem
 * takes up just refused writes and integer overflow and answers with a message box.
 * TellDataProblems registers DataProblem and EventMarkNow with the forms runtime; comparing the
 * event's mark with the count of committed changes then shows whether the event had already saved
 * something.
 */
#include "core/disk_faults.h"

#include <filesystem>

#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/files/files.h"

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// For a path such as "D:/books/myVorn.mdb" this is "D:/books". A bare file name has no parent part
// and gives an empty string; an empty DbPath gives the fixed folder name instead.
std::string DataFolder() {
  if (mdMain::DbPath.empty()) return "Morvantide";
  return std::filesystem::path(mdMain::DbPath).parent_path().string();
}

std::string Damaged() {
  std::string text = "ไฟล์ข้อมูลเสียหาย หรือไม่ใช่ไฟล์ข้อมูลของโปรแกรมนี้ จึงเปิดใช้งานไม่ได้\r\n";
  // The copy is named in the message only if it exists on disk; otherwise the user is told to put
  // the latest backup in place of the data file.
  const std::string kept = mdMain::DbPath.empty() ? std::string() : BeforeRestorePath(mdMain::DbPath);
  if (!kept.empty() && files::FileExists(kept))
    return text + "ไฟล์ข้อมูลเดิมก่อนการนำข้อมูลกลับมาเก็บไว้ที่ " + kept + "\r\nโปรดคัดลอกไฟล์นั้นมาแทนไฟล์ " + mdMain::DbPath +
           " แล้วเปิดโปรแกรมใหม่";
  return text + "โปรดนำข้อมูลที่สำรองไว้ล่าสุดมาวางแทนไฟล์ " + (mdMain::DbPath.empty() ? "myVorn.mdb" : mdMain::DbPath) +
         " แล้วเปิดโปรแกรมใหม่";
}

std::string ReadOnlyRemedy(const std::string& folder) {
  return "โปรดให้ผู้ดูแลเครื่องเปิดสิทธิ์การเขียนโฟลเดอร์ " + folder + " และไฟล์ในโฟลเดอร์นั้น แล้วเปิดโปรแกรมใหม่";
}

// Marks are one more than the changes counted, so that 0 stays "no mark".
uint64_t EventMarkNow() { return db::Connection::CommittedChanges() + 1; }

}  // namespace

std::string WriteAccessRemedy() { return ReadOnlyRemedy(DataFolder()); }

std::string WritesRefusedMessage() {
  return "ไฟล์ข้อมูลเปิดไว้แบบอ่านอย่างเดียว จึงบันทึก แก้ไข หรือลบรายการไม่ได้ "
         "(ไม่มีข้อมูลใดถูกเปลี่ยนแปลง)\r\n" +
         ReadOnlyRemedy(DataFolder());
}

std::string BeforeRestorePath(const std::string& dbPath) {
  std::string p = dbPath;
  const std::string ext = ".mdb";
  // The size test comes first because the subtraction would wrap for a path shorter than the
  // ending. The match is case-sensitive: "a.mdb" becomes "a-before-restore.mdb", but "a.MDB"
  // becomes "a.MDB-before-restore.mdb".
  if (p.size() >= ext.size() && p.compare(p.size() - ext.size(), ext.size(), ext) == 0) p.resize(p.size() - ext.size());
  return p + "-before-restore.mdb";
}

std::string FaultExplanation(const std::exception& ex) {
  const auto* e = dynamic_cast<const db::Error*>(&ex);
  if (!e) return {};
  const std::string folder = DataFolder();
  switch (e->code()) {
    case db::kErrReadOnly:
    case db::kErrPermission:
      return "ไฟล์ข้อมูลหรือโฟลเดอร์ที่เก็บข้อมูลเป็นแบบอ่านอย่างเดียว จึงบันทึกข้อมูลไม่ได้ "
             "(ข้อมูลที่บันทึกไว้แล้วยังอยู่ครบ)\r\n" +
             ReadOnlyRemedy(folder);
    case db::kErrWritesRefused: return WritesRefusedMessage();
    case db::kErrFull:
      return "พื้นที่ว่างบนดิสก์ไม่พอ จึงบันทึกข้อมูลไม่ได้ (ข้อมูลที่บันทึกไว้แล้วยังอยู่ครบ)\r\n"
             "โปรดลบไฟล์ที่ไม่ใช้ออกให้มีพื้นที่ว่าง แล้วเปิดโปรแกรมใหม่";
    case db::kErrBusy:
    case db::kErrLocked:
      return "ไฟล์ข้อมูลถูกโปรแกรมอื่นใช้งานอยู่นานเกินเวลาที่รอได้\r\n"
             "โปรดปิดโปรแกรมอื่นที่เปิดไฟล์ในโฟลเดอร์ " +
             folder + " อยู่ แล้วเปิดโปรแกรมใหม่";
    case db::kErrCantOpen:
      return "เปิดไฟล์ข้อมูลไม่ได้ ไฟล์หรือโฟลเดอร์ที่เก็บข้อมูลอาจถูกลบ ย้าย หรือเขียนไม่ได้\r\n"
             "โปรดตรวจสอบโฟลเดอร์ " +
             folder + " แล้วเปิดโปรแกรมใหม่ หากไฟล์ข้อมูลหายไป โปรดนำข้อมูลที่สำรองไว้กลับมาใช้";
    case db::kErrIo:
      return "อ่านหรือเขียนดิสก์ไม่ได้ (ดิสก์อาจเสียหายหรือถูกถอดออก)\r\n"
             "โปรดตรวจสอบดิสก์ที่เก็บโฟลเดอร์ " +
             folder + " แล้วเปิดโปรแกรมใหม่";
    case db::kErrCorrupt:
    case db::kErrNotADatabase: return Damaged();
    default: break;
  }
  // Codes without a case above are judged by their message, overflow by the exact text and the
  // others by how they begin. A missing file goes through this function once more under
  // kErrCantOpen, which returns inside the switch, so the recursion is one level deep.
  const std::string& m = e->message();
  if (m == "integer overflow") return kSumTooLargeMessage;
  // A file without a table or column the program needs is no file of this program.
  if (StartsWith(m, "no such table") || StartsWith(m, "no such column") || StartsWith(m, "table ") ||
      StartsWith(m, "database file not found"))
    return StartsWith(m, "database file not found") ? FaultExplanation(db::Error("", m, db::kErrCantOpen)) : Damaged();
  return {};
}

forms::MsgBoxRequest DataProblem(const std::exception& ex) {
  const auto* e = dynamic_cast<const db::Error*>(&ex);
  if (!e) return {};
  // Tested before the message, so a refused write is told whatever its message says.
  if (e->code() == db::kErrWritesRefused)
    return {WritesRefusedMessage(), forms::vbOKOnly + forms::vbExclamation, "การแจ้งเตือน"};
  if (e->message() != "integer overflow") return {};
  // A row that stands is never reported as not done: the user would record it again.
  const uint64_t mark = forms::Runtime::Get().EventMark();
  // With 7 changes committed at the mark, the mark is 8; one more commit makes EventMarkNow 9, and
  // the row counts as saved. A mark of 0 means none was taken, so nothing is claimed as saved.
  const bool saved = mark != 0 && EventMarkNow() > mark;
  return {saved ? kRecordedButSumTooLargeMessage : kSumTooLargeMessage, forms::vbOKOnly + forms::vbExclamation,
          "การแจ้งเตือน"};
}

void TellDataProblems() {
  forms::Runtime::Get().SetErrorTeller(DataProblem);
  forms::Runtime::Get().SetEventMarker(EventMarkNow);
}
