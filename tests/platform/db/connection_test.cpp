#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "temp_db.h"

using db::Connection;
using db::Recordset;
using db::Value;
using db::WriteScope;

namespace {

class ConnectionTest : public TempDb {
 protected:
  // One add through its own connection and recordset, as each writer does.
  void AddRow(int id) const {
    Connection cn;
    OpenWrite(cn);
    Recordset rs;
    rs.Open("SELECT * FROM Book WHERE Id_No = ?", cn, db::adOpenDynamic, db::adLockOptimistic, {Value(id)});
    rs.AddNew();
    rs.Set("Id_No", id);
    rs.Update();
    rs.Close();
    cn.Close();
  }
};

TEST(ConnectionString, PathOfTakesTheDataSource) {
  struct Case {
    const char* in;
    const char* path;
  };
  const Case cases[] = {
      {"/home/u/Morvantide/myVorn.mdb", "/home/u/Morvantide/myVorn.mdb"},
      {"Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=/d/my Vorn.mdb", "/d/my Vorn.mdb"},
      {"provider=x;data source= /d/a.mdb ;Jet OLEDB:Database Password=", "/d/a.mdb"},
      {"  /d/b.mdb  ", "/d/b.mdb"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Connection::PathOf(c.in), c.path) << c.in;
}

TEST_F(ConnectionTest, OpeningAMissingFileFailsAndCreatesNothing) {
  const std::string missing = dir_ + "/none.mdb";
  for (int mode : {db::adModeRead, db::adModeReadWrite}) {
    Connection cn;
    cn.ConnectionString = "Data Source=" + missing;
    cn.Mode = mode;
    EXPECT_THROW(cn.Open(), db::Error);
    EXPECT_FALSE(cn.IsOpen());
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  Connection cn;
  EXPECT_THROW(cn.Execute("SELECT 1"), db::Error);  // never opened
}

TEST_F(ConnectionTest, CommitsSurviveACrashThroughTheFileAlone) {
  Connection cn;
  OpenWrite(cn);
  Recordset mode;
  mode.Open("PRAGMA journal_mode", cn);
  EXPECT_EQ(mode["journal_mode"].Text(), "delete");
  Recordset sync;
  sync.Open("PRAGMA synchronous", cn);
  EXPECT_EQ(sync["synchronous"].Int(), 2);  // FULL
  cn.Close();
  AddRow(1);
  // Nothing waits in a side file: a copy of the one file holds the row.
  EXPECT_FALSE(std::filesystem::exists(path_ + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(path_ + "-journal"));
}

TEST_F(ConnectionTest, AProcessDyingMidWriteLosesOnlyTheUnfinishedWrite) {
  Connection::ReleaseIdle();  // the child must not share this process's handles
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AddRow(1);
    WriteScope scope;
    AddRow(2);
    AddRow(3);
    _exit(0);  // dies without ending the scope, as in a crash
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_TRUE(std::filesystem::exists(path_ + "-journal"));  // the unfinished write's undo record
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Count("Id_No = 1"), 1);
  AddRow(4);
  EXPECT_EQ(Count(), 2);
}

TEST_F(ConnectionTest, ALockedFileIsWaitedForUpToTheTimeOut) {
  Connection::ReleaseIdle();
  int toChild[2], toParent[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(toParent), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // another program holding the file for a write
    {
      WriteScope scope;
      AddRow(1);
      char c = 'x';
      if (write(toParent[1], &c, 1) != 1 || read(toChild[0], &c, 1) != 1) _exit(1);
    }
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(toParent[0], &c, 1), 1);
  Connection cn;
  cn.ConnectionString = ConnString();
  cn.ConnectionTimeout = 1;
  cn.Open();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(cn.Execute("INSERT INTO Book (Id_No) VALUES (2)"), db::Error);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  ASSERT_EQ(write(toChild[1], &c, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(cn.Execute("INSERT INTO Book (Id_No) VALUES (2)"), 1);
  EXPECT_EQ(Count(), 2);
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) close(fd);
}

TEST_F(ConnectionTest, EachOperationSeesThePreviousOnesChanges) {
  for (int i = 1; i <= 3; ++i) {
    AddRow(i);
    EXPECT_EQ(Count(), i);
  }
  // Two connections open at once on the same file.
  Connection a, b;
  OpenWrite(a);
  OpenRead(b);
  a.Execute("DELETE FROM Book WHERE Id_No = 2");
  Recordset rs;
  rs.Open("SELECT * FROM Book", b);
  EXPECT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(a.Execute("UPDATE Book SET Rem = ?", {Value("r")}), 2);
}

TEST_F(ConnectionTest, AFileReplacedUnderTheSameNameIsReadAfresh) {
  AddRow(1);
  EXPECT_EQ(Count(), 1);
  // A restore puts another file in its place.
  const std::string other = dir_ + "/other.mdb";
  Connection::CreateFile(other);
  {
    Connection cn;
    cn.ConnectionString = other;
    cn.Open();
    cn.Execute("CREATE TABLE Book (Id_No INTEGER, FYear TEXT, Name TEXT COLLATE THAI, Amt CURRENCY, Rem TEXT)");
    cn.Execute("INSERT INTO Book (Id_No) VALUES (7), (8)");
  }
  std::filesystem::rename(other, path_);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(Count("Id_No = 7"), 1);
}

TEST_F(ConnectionTest, ManyShortLivedFilesDoNotExhaustFileDescriptors) {
  auto openFiles = [] {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
      (void)e;
      ++n;
    }
    return n;
  };
  const int before = openFiles();
  for (int i = 0; i < 50; ++i) {
    const std::string file = dir_ + "/t" + std::to_string(i) + ".mdb";
    Connection::CreateFile(file);
    Connection cn;
    cn.ConnectionString = file;
    cn.Open();
    cn.Execute("CREATE TABLE T (x INTEGER)");
    cn.Close();
    std::filesystem::remove(file);
  }
  EXPECT_LT(openFiles(), before + 10);
}

TEST_F(ConnectionTest, AWriteScopeEndedByAnExceptionLeavesNoRow) {
  AddRow(1);
  try {
    WriteScope scope;
    AddRow(2);
    AddRow(3);
    EXPECT_EQ(Count(), 3);  // inside, the scope's own rows are seen
    Exec("DELETE FROM Book WHERE Id_No = 1");
    throw std::runtime_error("payment refused");
  } catch (const std::runtime_error&) {}
  EXPECT_FALSE(WriteScope::Active());
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Count("Id_No = 1"), 1);
  // The file is free again for the next operation.
  AddRow(4);
  EXPECT_EQ(Count(), 2);
}

TEST_F(ConnectionTest, NestedScopesLandWithTheOutermost) {
  {
    WriteScope outer;
    AddRow(1);
    {
      WriteScope inner;
      AddRow(2);
    }
    EXPECT_TRUE(WriteScope::Active());
    AddRow(3);
  }
  EXPECT_FALSE(WriteScope::Active());
  db::Connection::ReleaseIdle();  // read through a fresh handle: really in the file
  EXPECT_EQ(Count(), 3);
}

TEST_F(ConnectionTest, AFailedInnerScopeCaughtInsideKeepsOnlyTheOuterWork) {
  {
    WriteScope outer;
    AddRow(1);
    try {
      WriteScope inner;
      AddRow(2);
      throw std::runtime_error("inner step failed");
    } catch (const std::runtime_error&) {}
    AddRow(3);
  }
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(Count("Id_No = 2"), 0);
}

TEST_F(ConnectionTest, AScopeCoversConnectionsOnEveryFile) {
  const std::string second = dir_ + "/second.mdb";
  Connection::CreateFile(second);
  {
    Connection cn;
    cn.ConnectionString = second;
    cn.Open();
    cn.Execute("CREATE TABLE T (x INTEGER)");
  }
  auto secondCount = [&] {
    Connection cn;
    cn.ConnectionString = second;
    cn.Mode = db::adModeRead;
    cn.Open();
    Recordset rs;
    rs.Open("SELECT * FROM T", cn);
    return rs.RecordCount();
  };
  try {
    WriteScope scope;
    AddRow(1);
    Connection cn;
    cn.ConnectionString = second;
    cn.Open();
    cn.Execute("INSERT INTO T VALUES (1)");
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {}
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(secondCount(), 0);
}

TEST_F(ConnectionTest, AFailedStatementCaughtInsideAScopeKeepsTheRest) {
  Exec("CREATE UNIQUE INDEX one_id ON Book (Id_No)");
  bool thrown = false;
  {
    WriteScope scope;
    AddRow(1);
    try {
      AddRow(1);  // refused by the index
    } catch (const db::Error&) {
      thrown = true;
    }
    AddRow(2);
  }
  EXPECT_TRUE(thrown);
  // Only the refused statement is undone; the scope's good rows land.
  EXPECT_EQ(Count(), 2);
}

TEST_F(ConnectionTest, AScopeWhoseTransactionWasUndoneLandsNothingMore) {
  // SQLite undoes a whole transaction after some failures (a full disk, an I/O
  // error); simulated here by undoing it under the scope's feet.
  bool refused = false;
  auto run = [&] {
    WriteScope scope;
    AddRow(1);
    Exec("ROLLBACK");
    try {
      AddRow(2);  // would otherwise land on its own
    } catch (const db::Error&) {
      refused = true;
    }
  };
  EXPECT_THROW(run(), db::Error);  // the scope's end reports that nothing was saved
  EXPECT_TRUE(refused);
  EXPECT_FALSE(WriteScope::Active());
  EXPECT_EQ(Count(), 0);
  AddRow(3);  // the next operation works as usual
  EXPECT_EQ(Count(), 1);
}

TEST_F(ConnectionTest, ExecuteRunsEachStatementOfAScript) {
  Connection cn;
  OpenWrite(cn);
  cn.Execute("CREATE TABLE A (x INTEGER); CREATE TABLE B (y TEXT);\n INSERT INTO A VALUES (1), (2);");
  EXPECT_EQ(cn.Execute("UPDATE A SET x = x + 1"), 2);
  // Parameters belong to one statement: a script with them runs nothing at all.
  EXPECT_THROW(cn.Execute("INSERT INTO A VALUES (?); INSERT INTO B VALUES ('b')", {Value(7)}), db::Error);
  Recordset rs;
  rs.Open("SELECT * FROM A WHERE x = 7", cn);
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(cn.Execute("INSERT INTO A VALUES (?);  ", {Value(7)}), 1);
}

TEST_F(ConnectionTest, RecordsetOpenedBeforeAScopeStillWritesInsideIt) {
  Connection cn;
  OpenWrite(cn);
  Recordset rs;
  rs.Open("SELECT * FROM Book", cn, db::adOpenDynamic, db::adLockOptimistic);
  try {
    WriteScope scope;
    rs.AddNew();
    rs.Set("Id_No", 1);
    rs.Update();
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {}
  EXPECT_EQ(Count(), 0);
}

}  // namespace
