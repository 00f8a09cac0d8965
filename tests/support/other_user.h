#pragma once
// Permissions do not bind root, and the tests often run as root: a check of a
// file the user cannot write runs in a child process that gives root up first.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/db/connection.h"

namespace testsupport {

// Runs `action` in a child process as the user nobody (as whoever runs the test
// when that is not root) and returns the text it gave; "(cannot drop root)" when
// the child could not become nobody.
inline std::string AsAnotherUser(const std::function<std::string()>& action) {
  db::Connection::ReleaseIdle();  // no handle opened here may be used there
  int fds[2];
  if (::pipe(fds) != 0) return "(no pipe)";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string out;
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) out = "(cannot drop root)";
    else {
      try {
        out = action();
      } catch (const std::exception& e) {
        out = std::string("(failed: ") + e.what() + ")";
      } catch (...) {
        out = "(failed)";
      }
    }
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

}  // namespace testsupport
