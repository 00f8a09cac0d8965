// What a start writes to the books: nothing to a file that is up to date, the
// upgrade once to an older one, and nothing at all to a file that cannot be
// written, which opens for reading only or, when it needs a write first, is
// refused with the file left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/frmMAIN.h"
#include "app/startup.h"
#include "core/disk_faults.h"
#include "core/mdMyFunction.h"
#include "core/upgrade.h"
#include "support/other_user.h"
#include "test_startup_fixture.h"

namespace {

using shelltest::ShellTest;
namespace fs = std::filesystem;

class StartWrites : public ShellTest {
 protected:
  void TearDown() override {
    ::chmod(Folder().c_str(), 0755);
    ShellTest::TearDown();
  }
  fs::path File() const { return Home() / "Morvantide" / "myVorn.mdb"; }
  fs::path Folder() const { return Home() / "Morvantide"; }
  // Every byte of the file and the time it was last written.
  std::string Bytes() const {
    std::ifstream in(File(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::file_time_type Written() const { return fs::last_write_time(File()); }

  // A school's file as the current program leaves it, with some journal rows.
  void SchoolFile() {
    CreateDatabase();
    WriteSchool({{"SchoolName", ScrambleText("บ้านหนองบัว")}, {"VornYear", "2564"}});
    for (int id = 1; id <= 40; ++id)
      Exec("INSERT INTO VORN02 (FYear, Id_No, D8601, FID, WRKCode, CSH) VALUES ('2564', ?, 20201005, '020101', 'SSDR', ?)",
           {id, Money::FromBaht(100)});
    BringFileUpToDate();
  }
  // The file as an older program left it: no level, rows the steps put right.
  void OlderFile() {
    Exec("PRAGMA user_version = 0");
    Exec("DELETE FROM FDB WHERE Id_No = '020122'");
    Exec("INSERT INTO VORN02 (FYear, Id_No, WRKCode, KNNBY, CSH, AMTR) VALUES ('2564', 99, 'KNN', 'CSH', ?, 0)",
         {Money::FromBaht(700)});
  }
  void Restart() {
    forms::Runtime::Get().Reset();
    db::Connection::ReleaseIdle();
    mdMain::ResetSharedState();
    mdMain::SetConnectionValues();
  }
  // A start as another user, to whom the file (folderMode, fileMode) is given:
  // whether the menu showed, whether the program ended, and each message told.
  std::string StartAsAnotherUser(mode_t folderMode, mode_t fileMode) {
    db::Connection::ReleaseIdle();
    for (const fs::path& p : {Home().parent_path(), Home()}) ::chmod(p.c_str(), 0755);
    ::chmod(Folder().c_str(), folderMode);
    ::chmod(File().c_str(), fileMode);
    const std::string said = testsupport::AsAnotherUser([this] {
      Restart();
      h.ClearBoxes();
      const bool ended = EndsProgram([] { StartUp(); });
      std::string out = std::string(forms::ExistingForm("frmMAIN") ? "menu" : "no menu") + (ended ? ", ended" : "");
      for (const auto& box : h.Boxes()) out += "\n[" + box.prompt + "]";
      return out;
    });
    ::chmod(Folder().c_str(), 0755);
    ::chmod(File().c_str(), 0600);
    return said;
  }
};

TEST_F(StartWrites, AStartOnAnUpToDateFileWritesNothing) {
  SchoolFile();
  Restart();
  StartUp();  // a start as the file is used: its planner's statistics are current after
  Restart();
  const std::string before = Bytes();
  const fs::file_time_type written = Written();
  const uint64_t committed = db::Connection::CommittedChanges();
  StartUp();
  EXPECT_TRUE(frmMAIN().Visible.get());
  EXPECT_EQ(db::Connection::CommittedChanges(), committed);
  db::Connection::ReleaseIdle();
  EXPECT_EQ(Written(), written);
  EXPECT_TRUE(Bytes() == before) << "the file changed";
  EXPECT_FALSE(fs::exists(File().string() + "-journal"));
}

TEST_F(StartWrites, AnOlderFileIsBroughtAlongOnceInOneWrite) {
  SchoolFile();
  OlderFile();
  Restart();
  ASSERT_TRUE(FileNeedsUpgrade());
  const uint64_t committed = db::Connection::CommittedChanges();
  StartUp();
  EXPECT_TRUE(frmMAIN().Visible.get());
  EXPECT_EQ(db::Connection::CommittedChanges(), committed + 1) << "one write scope";
  EXPECT_EQ(FileUpgradeLevel(), kUpgradeLevel);
  EXPECT_FALSE(FileNeedsUpgrade());
  EXPECT_TRUE(FdbIdExists("020122"));
  EXPECT_EQ(One("SELECT AMTR AS v FROM VORN02 WHERE Id_No = 99").Cur(), Money::FromBaht(700));

  Restart();
  const std::string before = Bytes();
  StartUp();
  db::Connection::ReleaseIdle();
  EXPECT_EQ(db::Connection::CommittedChanges(), committed + 1);
  EXPECT_TRUE(Bytes() == before) << "the second start changed the file";
}

TEST_F(StartWrites, ANewFileHasEveryStepAlready) {
  CreateDatabase();
  EXPECT_EQ(FileUpgradeLevel(), kUpgradeLevel);
}

TEST_F(StartWrites, AFileThatCannotBeWrittenOpensForReadingOnlyOrIsRefusedUnchanged) {
  struct Case {
    const char* name;
    mode_t folderMode, fileMode;
    const char* cause;
  } cases[] = {
      {"read-only file", 0777, 0444, "ไฟล์ข้อมูล "},
      {"read-only folder", 0555, 0666, "โฟลเดอร์ที่เก็บข้อมูล "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchoolFile();
    const std::string cause = std::string(c.cause) + (c.folderMode == 0555 ? Folder() : File()).string() +
                              " เป็นแบบอ่านอย่างเดียว";
    db::Connection::ReleaseIdle();
    std::string before = Bytes();
    std::string said = StartAsAnotherUser(c.folderMode, c.fileMode);
    // Up to date: the books open, and the user is told once why nothing can be changed.
    EXPECT_EQ(said.rfind("menu\n", 0), 0u) << said;
    EXPECT_EQ(said.find("\n[", said.find("\n[") + 1), std::string::npos) << "told more than once: " << said;
    EXPECT_NE(said.find(cause), std::string::npos) << said;
    EXPECT_NE(said.find("บันทึก แก้ไข หรือลบรายการไม่ได้"), std::string::npos) << said;
    EXPECT_TRUE(Bytes() == before);

    // Needing an upgrade: refused at start, the file as it was.
    OlderFile();
    db::Connection::ReleaseIdle();
    before = Bytes();
    said = StartAsAnotherUser(c.folderMode, c.fileMode);
    EXPECT_EQ(said.rfind("no menu, ended\n", 0), 0u) << said;
    EXPECT_NE(said.find(cause), std::string::npos) << said;
    EXPECT_NE(said.find("ต้องปรับปรุง"), std::string::npos) << said;
    EXPECT_NE(said.find("ไม่ถูกเปลี่ยนแปลง"), std::string::npos) << said;
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(FileUpgradeLevel(), 0);

    Restart();
    fs::remove(File());
  }
}

}  // namespace
