#include "app/startup.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/clock.h"
#include "core/database.h"
#include "core/disk_faults.h"
#include "core/settings.h"
#include "app/frmFirstRun.h"
#include "app/frmMAIN.h"
#include "app/passwords.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "core/upgrade.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace {

// The drive, folder and file lists over the drive map ("e:\Morvantide-Data 5-3-64").
class DriveMapView : public forms::FileSystemView {
 public:
  std::vector<std::string> Drives() override {
    std::vector<std::string> out;
    for (const auto& d : files::Drives()) out.push_back(d.label);
    return out;
  }
  std::vector<std::string> Folders(const std::string& path) override {
    return Mapped(path, [](const std::string& p) { return files::SubFolders(p); });
  }
  std::vector<std::string> Files(const std::string& path) override {
    return Mapped(path, [](const std::string& p) { return files::FilesMatching(p, "*"); });
  }

 private:
  template <class F>
  static std::vector<std::string> Mapped(const std::string& path, F list) {
    try {
      return list(files::MapPath(path));
    } catch (const files::Error&) {
      return {};  // a drive that went away lists nothing
    }
  }
};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

std::string ReadOnlyCause(const std::string& why) {
  if (why == "folder")
    return "โฟลเดอร์ที่เก็บข้อมูล " + std::filesystem::path(mdMain::DbPath).parent_path().string() +
           " เป็นแบบอ่านอย่างเดียว";
  return "ไฟล์ข้อมูล " + mdMain::DbPath + " เป็นแบบอ่านอย่างเดียว";
}

constexpr const char* kStartTitle = "ระบบแจ้งการทำงาน";

}  // namespace

std::string DistrictWithoutPrefix(const std::string& district) {
  // Both prefixes are whole characters of UTF-8, so a byte comparison is exact.
  if (StartsWith(district, "ก.")) return Trim(district.substr(std::string("ก.").size()));
  if (StartsWith(district, "กิ่ง")) return Trim(district.substr(std::string("กิ่ง").size()));
  return district;
}

int64_t YearStartOf(const std::string& vornYear) {
  // The year's leading digits, as the numeric value of a text is read.
  std::string t = Trim(vornYear);
  int64_t year = 0;
  size_t i = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && i < 9; ++i) year = year * 10 + (t[i] - '0');
  if (i == 0) return 0;
  return (year - 544) * 10000 + (year >= 544 ? 1001 : -1001);
}

std::string FiscalYearOfDate(int gregorianYear, int month) {
  return std::to_string(gregorianYear + 543 + (month >= 10 ? 1 : 0));
}

std::string CurrentFiscalYear() {
  const core::ClockReading now = core::Now();
  return FiscalYearOfDate(now.year, now.month);
}

bool IsFourDigitYear(const std::string& text) {
  if (text.size() != 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsFiscalYearInRange(const std::string& text) {
  if (!IsFourDigitYear(text)) return false;
  const int year = std::stoi(text);
  return year >= kFirstFiscalYear && year <= kLastFiscalYear;
}

bool SchoolRecordMissing() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM UsrDat", cn, db::adOpenForwardOnly, db::adLockReadOnly);
  bool missing = rs.Eof() || Trim(UnscrambleText(rs["SchoolName"].Text())).empty();
  rs.Close();
  cn.Close();
  return missing;
}

bool LoadSchoolRecord() {
  using namespace mdMain;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM UsrDat", cn, db::adOpenForwardOnly, db::adLockReadOnly);
  if (rs.Bof() && rs.Eof()) {
    rs.Close();
    cn.Close();
    return false;
  }
  auto has = [&](const char* column) { return !rs[column].IsNull(); };
  if (has("EdZone")) CurEdZoneText = "สำนักงานเขตพื้นที่การศึกษา" + Trim(rs["EdZone"].Text());
  if (has("SchoolName")) CurSchoolName = UnscrambleText(rs["SchoolName"].Text());
  if (has("LevService")) SchoolLevel = rs["LevService"].Text();
  if (has("VornYear")) {
    CurVornYear = rs["VornYear"].Text();
    YearStartD8601 = YearStartOf(CurVornYear);
  }
  if (has("Addr_Amphr")) CurAddrAmphr = DistrictWithoutPrefix(UnscrambleText(rs["Addr_Amphr"].Text()));
  if (has("Addr_Chw")) CurAddrChw = UnscrambleText(rs["Addr_Chw"].Text());
  // People: trimmed after unscrambling, as a "/" at either end is stored as a blank.
  if (has("AdmNm")) CurAdmNm = Trim(UnscrambleText(rs["AdmNm"].Text()));
  if (has("VornOfficer")) CurVornOfficer = Trim(UnscrambleText(rs["VornOfficer"].Text()));
  if (has("FoodOfficer")) CurFoodOfficer = Trim(UnscrambleText(rs["FoodOfficer"].Text()));
  if (has("Commt1")) CurCommt1 = Trim(UnscrambleText(rs["Commt1"].Text()));
  if (has("Commt2")) CurCommt2 = Trim(UnscrambleText(rs["Commt2"].Text()));
  if (has("Commt3")) CurCommt3 = Trim(UnscrambleText(rs["Commt3"].Text()));
  rs.Close();
  cn.Close();
  return true;
}

std::string ReadOnlyBooksMessage(const std::string& why) {
  return ReadOnlyCause(why) +
         "\r\nจึงเปิดบัญชีให้ดูและพิมพ์ทะเบียนหรือรายงานได้ แต่บันทึก แก้ไข หรือลบรายการไม่ได้\r\n"
         "หากต้องการบันทึกรายการ " +
         WriteAccessRemedy();
}

std::string ReadOnlyCannotOpenMessage(const std::string& why, bool schoolMissing) {
  const std::string need = schoolMissing ? "ไฟล์ข้อมูลนี้ยังไม่มีข้อมูลโรงเรียน ซึ่งต้องบันทึกก่อนจึงจะใช้งานได้"
                                         : "ไฟล์ข้อมูลนี้ต้องปรับปรุงให้ตรงกับโปรแกรมรุ่นนี้ก่อนจึงจะใช้งานได้";
  return ReadOnlyCause(why) + "\r\n" + need +
         " แต่บันทึกลงไฟล์ที่อ่านได้อย่างเดียวไม่ได้ โปรแกรมจึงต้องปิดตัวลง (ไฟล์ข้อมูลไม่ถูกเปลี่ยนแปลง)\r\n" +
         WriteAccessRemedy();
}

void InstallDriveListView() { forms::SetFileSystemView(std::make_shared<DriveMapView>()); }

std::string ProgramLockPath() { return mdMain::DbPath + ".lock"; }

bool TakeProgramLock() {
  // Held for the whole run; the system lets it go when the process ends, however it ends.
  static files::FileLock lock;
  files::MakeFolder(std::filesystem::path(ProgramLockPath()).parent_path().string());
  try {
    return lock.Take(ProgramLockPath());
  } catch (const files::Error&) {
    // Where no lock can be taken the books cannot be written either (the lock
    // lies beside them): they are only read, and readers do each other no harm.
    if (!WhyNotWritable(mdMain::DbPath).empty()) return true;
    throw;
  }
}

void WriteInstallSettingDefaults() {
  const std::string absent = "\n";  // no stored value can hold a line break
  try {
    if (GetInstallSetting(kScrambleKeySetting, absent) == absent)
      SetInstallSetting(kScrambleKeySetting, std::to_string(kDefaultScrambleKey));
    if (GetInstallSetting(kResetCodeSetting, absent) == absent)
      SetInstallSetting(kResetCodeSetting, kDefaultResetCodeHash);
  } catch (const std::runtime_error&) {
    // The defaults apply unwritten; a folder that takes no file fails the database next.
  }
}

void StartUp() {
  mdMain::SetConnectionValues();
  InstallDriveListView();
  if (!TakeProgramLock()) {
    // Two programs on one file would each act on what the other changed behind its screens.
    forms::MsgBox(kAlreadyOpenMessage, forms::vbOKOnly + forms::vbExclamation, "ระบบแจ้งการทำงาน");
    forms::End();
  }
  EnsureDatabase();
  // Books that cannot be written are still shown, as long as they need no write first.
  const std::string readOnly = WhyNotWritable(mdMain::DbPath);
  if (!readOnly.empty()) {
    const bool schoolMissing = SchoolRecordMissing();
    if (schoolMissing || FileNeedsUpgrade()) {
      forms::MsgBox(ReadOnlyCannotOpenMessage(readOnly, schoolMissing), forms::vbOKOnly + forms::vbCritical,
                    kStartTitle);
      forms::End();
    }
    RefuseWritesToTheBooks();
    // Before the menu: a box over a window not yet painted stays blank on some displays.
    forms::MsgBox(ReadOnlyBooksMessage(readOnly), forms::vbOKOnly + forms::vbInformation, kStartTitle);
    LoadSchoolRecord();
    frmMAIN().Show();
    return;
  }
  WriteInstallSettingDefaults();
  if (SchoolRecordMissing()) {
    // Nothing can work without the school's record: it is taken first.
    frmFirstRun().Show();
    return;
  }
  BringFileUpToDate();
  LoadSchoolRecord();
  frmMAIN().Show();
}
