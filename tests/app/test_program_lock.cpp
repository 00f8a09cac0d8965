// One program per data file: a second start on the same home says so and ends,
// and the lock goes with the first program however it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/frmFirstRun.h"
#include "app/startup.h"
#include "test_startup_fixture.h"

namespace {

using shelltest::ShellTest;

// A second process holding the program's lock, as a running program does.
class OtherProgram {
 public:
  OtherProgram() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      // Its own lock, as another process has: the copy of this process's lock is not it.
      files::FileLock lock;
      char ok = 'n';
      try {
        files::MakeFolder(std::filesystem::path(ProgramLockPath()).parent_path().string());
        ok = lock.Take(ProgramLockPath()) ? 'y' : 'n';
      } catch (...) {}
      if (::write(fds[1], &ok, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(fds[1]);
    char got = 0;
    if (::read(fds[0], &got, 1) == 1) holds_ = got == 'y';
    ::close(fds[0]);
  }
  ~OtherProgram() { Kill(); }
  bool Holds() const { return holds_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool holds_ = false;
};

TEST_F(ShellTest, ASecondStartOnTheSameHomeSaysTheProgramIsOpenAndEnds) {
  OtherProgram first;
  ASSERT_TRUE(first.Holds());
  EXPECT_TRUE(EndsProgram([] { StartUp(); }));
  EXPECT_EQ(LastBox().prompt, kAlreadyOpenMessage);
  EXPECT_FALSE(std::filesystem::exists(Home() / "Morvantide" / "myVorn.mdb")) << "nothing was touched";
  EXPECT_EQ(forms::ExistingForm("frmFirstRun"), nullptr);

  // A program that dies leaves no lock behind.
  first.Kill();
  StartUp();
  EXPECT_TRUE(frmFirstRun().Visible.get());
  OtherProgram third;
  EXPECT_FALSE(third.Holds()) << "this program now holds the file";
}

}  // namespace
