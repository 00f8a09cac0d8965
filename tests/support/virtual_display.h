#pragma once
// A virtual X server of a test's own (Xvfb at 1366x768), on a free display
// number found at run time, so tests that run at the same time never meet on
// one display. Stopped, with anything started on it, when it goes.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() { Stop(); }

  // Starts Xvfb; `wanted` (":N") asks for that display instead of a free one.
  // "" when it runs, else what went wrong.
  std::string Start(const std::string& wanted = "");
  // ":N" once started.
  const std::string& Name() const { return name_; }
  // Runs a program against the display and waits for it (at most `ms`): its
  // exit status, or -1 when it could not run or did not end in time.
  int Run(const std::vector<std::string>& argv, int ms = 15000) const;
  // Starts a program that lives as long as the display (a window manager).
  pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  // Ends what was spawned on it, then the server.
  void Stop();

 private:
  std::string StartOn(const std::string& display);
  pid_t server_ = 0;
  std::vector<pid_t> spawned_;
  std::string name_;
};

}  // namespace testsupport
