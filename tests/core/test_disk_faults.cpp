// Faults of the disk and the data file end or refuse with a Thai message that
// names the cause and what to do, and the file stays whole. Each fault is made
// for real: a read-only file or folder, a folder gone, a file held by another
// process, a damaged file, totals too large.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/database.h"
#include "core/disk_faults.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "support/database_test.h"

namespace {

namespace fs = std::filesystem;

// What FaultExplanation says of the failure of `action`; "(no failure)" when it
// did not fail.
std::string Explained(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    const std::string text = FaultExplanation(e);
    return text.empty() ? std::string("(not explained) ") + e.what() : text;
  }
  return "(no failure)";
}

// Runs `action` in a child process and returns what it gave. Permissions do not
// bind root, so a root test gives root up for nobody there first.
std::string InChild(const std::function<std::string()>& action) {
  db::Connection::ReleaseIdle();  // no handle opened here may be used there
  int fds[2];
  if (::pipe(fds) != 0) return "(no pipe)";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string out;
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) out = "(cannot drop root)";
    else out = action();
    if (::write(fds[1], out.data(), out.size()) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string got;
  char buf[512];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  return got;
}

class DiskFaults : public testsupport::DatabaseTest {
 protected:
  void TearDown() override {
    // Whatever a case did to the folder, the fixture must be able to remove it.
    ::chmod(dir.c_str(), 0755);
    DatabaseTest::TearDown();
  }
  static void WriteARow() {
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute("INSERT INTO VORN02 (FYear, Id_No) VALUES ('2563', 77)");
    cn.Close();
  }
  long Rows() {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Count(*) AS n FROM VORN02", cn);
    const long n = static_cast<long>(rs["n"].Int());
    rs.Close();
    cn.Close();
    return n;
  }
};

TEST_F(DiskFaults, AReadOnlyFileOrFolderIsNamedWithWhatToDoAndTheFileStaysWhole) {
  struct Case {
    const char* name;
    mode_t folderMode, fileMode;
    const char* cause;
  } cases[] = {
      {"read-only file", 0755, 0444, "อ่านอย่างเดียว"},
      {"read-only folder", 0555, 0666, "อ่านอย่างเดียว"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::chmod(mdMain::DbPath.c_str(), c.fileMode);
    ::chmod(dir.c_str(), c.folderMode);
    const std::string said = InChild([] { return Explained(WriteARow); });
    ::chmod(dir.c_str(), 0755);
    ::chmod(mdMain::DbPath.c_str(), 0600);
    EXPECT_NE(said.find(c.cause), std::string::npos) << said;
    EXPECT_NE(said.find(dir), std::string::npos) << said;
    EXPECT_EQ(Rows(), 0);
  }
}

TEST_F(DiskFaults, AGoneFolderAHeldFileADamagedFileAndOverflowingTotalsAreExplained) {
  // A file another process writes to past the wait.
  {
    db::Connection::ReleaseIdle();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
      try {
        db::WriteScope scope;
        WriteARow();
        if (::write(ready[1], "y", 1) != 1) ::_exit(1);
        for (;;) ::pause();
      } catch (...) {
        ::_exit(1);
      }
    }
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    const std::string said = Explained([] {
      db::Connection cn;
      cn.ConnectionString = mdMain::ConnectionString();
      cn.ConnectionTimeout = 1;
      cn.Open();
      cn.Execute("INSERT INTO VORN02 (FYear, Id_No) VALUES ('2563', 78)");
    });
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_NE(said.find("ถูกโปรแกรมอื่นใช้งานอยู่"), std::string::npos) << said;
    EXPECT_EQ(Rows(), 0) << "the holder died before it committed";
  }

  // Totals beyond what a year can hold.
  Exec("INSERT INTO VORN02 (FYear, Id_No, Amt) VALUES ('2563', 1, ?), ('2563', 2, ?)",
       {Money::FromRaw(LLONG_MAX / 2 + 1), Money::FromRaw(LLONG_MAX / 2 + 1)});
  EXPECT_NE(Explained([] {
              db::Connection cn;
              OpenReadConnection(cn);
              db::Recordset rs;
              rs.Open("SELECT Sum(Amt) AS s FROM VORN02", cn);
            }).find("ยอดรวมของจำนวนเงิน"),
            std::string::npos);

  // A file damaged after a restore: the copy the restore kept is named.
  const std::string kept = BeforeRestorePath(mdMain::DbPath);
  fs::copy_file(mdMain::DbPath, kept);
  db::Connection::ReleaseIdle();
  {
    std::fstream f(mdMain::DbPath, std::ios::in | std::ios::out | std::ios::binary);
    f.write(std::string(100, '\0').data(), 100);
  }
  std::string said = Explained([] { WriteARow(); });
  EXPECT_NE(said.find("ไฟล์ข้อมูลเสียหาย"), std::string::npos) << said;
  EXPECT_NE(said.find(kept), std::string::npos) << said;

  // The data folder removed under the running program.
  db::Connection::ReleaseIdle();
  fs::rename(dir, dir + "-gone");
  said = Explained([] { WriteARow(); });
  fs::rename(dir + "-gone", dir);
  EXPECT_NE(said.find("อาจถูกลบ ย้าย"), std::string::npos) << said;
  EXPECT_NE(said.find(dir), std::string::npos) << said;
}

// An overflowing sum is the data's, not the disk's: told, and the program goes on.
TEST_F(DiskFaults, AnOverflowingSumIsADataProblemAndADiskFaultIsNot) {
  Exec("INSERT INTO VORN02 (FYear, Id_No, Amt) VALUES ('2563', 1, ?), ('2563', 2, ?)",
       {Money::FromRaw(LLONG_MAX / 2 + 1), Money::FromRaw(LLONG_MAX / 2 + 1)});
  try {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Sum(Amt) AS s FROM VORN02", cn);
    ADD_FAILURE() << "the sum did not overflow";
  } catch (const std::exception& e) {
    const forms::MsgBoxRequest told = DataProblem(e);
    EXPECT_EQ(told.prompt, kSumTooLargeMessage);
    EXPECT_EQ(told.title, "การแจ้งเตือน");
    EXPECT_EQ(told.buttons, forms::vbOKOnly + forms::vbExclamation);
  }
  EXPECT_EQ(DataProblem(db::Error("", "database or disk is full", db::kErrFull)).prompt, "");
  EXPECT_EQ(DataProblem(std::runtime_error("integer overflow")).prompt, "");
}

}  // namespace
