/*
 * Runs programs against an Xvfb server of its own. Start tries display numbers until a server
 * reports itself ready, then keeps its name, which Run and Spawn put in the child's DISPLAY, so
 * Start must succeed first. Run waits for its child within a time limit, while Spawn leaves it
 * running until Stop.
 */
#include "support/virtual_display.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Called only in a forked child: _exit skips the exit handlers and stream buffers copied from the
// parent when execvp fails.
[[noreturn]] void Exec(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Asks a child to end, then makes it.
void End(pid_t pid) {
  // To kill(), 0 means the whole process group and -1 every process it may signal, so an unset pid
  // or failed fork must stop here.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 100; ++i) {
    // Nonzero means reaped, or an error such as no such child; 100 rounds of 20 ms allow about two
    // seconds before SIGKILL.
    if (waitpid(pid, &status, WNOHANG) != 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
}

}  // namespace

std::string VirtualDisplay::Start(const std::string& wanted) {
  if (!wanted.empty()) return StartOn(wanted);
  // Far above the numbers people give their own displays, a start of its own
  // for each process; a number in use is passed over.
  const int first = 200 + static_cast<int>(getpid() % 700);
  std::string trouble;
  // For example, pid 1234 gives 200 + 534, so :734 to :757 are tried.
  for (int n = first; n < first + 24; ++n) {
    trouble = StartOn(":" + std::to_string(n));
    if (trouble.empty()) return "";
  }
  return trouble;
}

std::string VirtualDisplay::StartOn(const std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  server_ = fork();
  if (server_ < 0) return "no fork";
  if (server_ == 0) {
    close(fds[0]);
    // The server writes its number once it accepts connections.
    Exec({"Xvfb", display, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
  }
  // While the parent held this write end, read would never see end of file from a server that had
  // exited.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  const auto start = Clock::now();
  // A read may bring only part of the number, so the newline marks it complete.
  while (MsSince(start) < 20000 && number.find('\n') == std::string::npos) {
    if (poll(&p, 1, 200) <= 0) continue;
    char buf[32];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;  // it ended: the display is taken, or no Xvfb
    number.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    End(server_);
    server_ = 0;
    return "Xvfb did not start on " + display + " (scripts/setup.sh installs it)";
  }
  name_ = ":" + number.substr(0, number.find('\n'));
  return "";
}

int VirtualDisplay::Run(const std::vector<std::string>& argv, int ms) const {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    setenv("DISPLAY", name_.c_str(), 1);
    Exec(argv);
  }
  const auto start = Clock::now();
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (MsSince(start) > ms) {
      End(pid);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Death by a signal gives -1, like a timeout or a failed fork.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t VirtualDisplay::Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", name_.c_str(), 1);
    for (const std::string& e : env)
      if (const size_t eq = e.find('='); eq != std::string::npos)
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    Exec(argv);
  }
  if (pid > 0) spawned_.push_back(pid);
  return pid;
}

void VirtualDisplay::Stop() {
  // Clients end before the server they draw on, newest first.
  for (auto it = spawned_.rbegin(); it != spawned_.rend(); ++it) End(*it);
  spawned_.clear();
  End(server_);
  server_ = 0;
}

}  // namespace testsupport
