// Main: start-up, then the Qt event loop until the program ends.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "core/mdMain.h"
#include "app/reset_code.h"
#include "core/disk_faults.h"
#include "app/startup.h"
#include "qtui/application.h"

namespace {

bool HasDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    // A variable set to an empty string counts as unset.
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}

// One line from the terminal with echo off (a code is never shown), nullopt
// when there is no terminal or it closed.
std::optional<std::string> AskUnseen(int tty, const std::string& prompt) {
  if (::write(tty, prompt.data(), prompt.size()) < 0) return std::nullopt;
  termios before{};
  // When the terminal settings cannot be read they are left alone, and the line is still read.
  const bool quiet = ::tcgetattr(tty, &before) == 0;
  if (quiet) {
    termios t = before;
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // ECHONL still shows the Enter key's line break while ECHO is off, so the next output starts
    // on a fresh line.
    t.c_lflag |= ECHONL;
    ::tcsetattr(tty, TCSANOW, &t);
  }
  std::string line;
  bool got = false;
  // Reads byte by byte so that nothing after the line break is consumed. A carriage return is
  // dropped and does not become part of the code.
  for (char c; ::read(tty, &c, 1) == 1;) {
    got = true;
    if (c == '\n') break;
    if (c != '\r') line += c;
  }
  // The saved settings must go back before any return below, or the shell would be left without
  // echo.
  if (quiet) ::tcsetattr(tty, TCSANOW, &before);
  // Enter alone gives an empty string; nullopt means that not even one byte came.
  if (!got) return std::nullopt;
  return line;
}

int SetResetCode() {
  // Opening /dev/tty reaches the controlling terminal even when standard input or output is
  // redirected.
  const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (tty < 0) {
    std::fputs("Morvantide: ต้องรันคำสั่งนี้จากหน้าต่าง Terminal / run this from a terminal\n", stderr);
    return 2;
  }
  const int code = SetResetCodeCommand([tty](const std::string& prompt) { return AskUnseen(tty, prompt); }, std::cout);
  ::close(tty);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // Handled ahead of the display check, so the code can be set on a machine without a screen.
  if (argc > 1 && std::strcmp(argv[1], "--set-reset-code") == 0) return SetResetCode();
  if (!HasDisplay()) {
    std::fputs(
        "Morvantide: ไม่พบหน้าจอแสดงผล (DISPLAY) ให้รันภายใต้จอเสมือนด้วยคำสั่ง "
        "xvfb-run -a bash scripts/run.sh / no display found (DISPLAY, WAYLAND_DISPLAY and "
        "QT_QPA_PLATFORM are unset); run it under a virtual display from the program's "
        "folder: xvfb-run -a bash scripts/run.sh\n",
        stderr);
    return 2;
  }
  qtui::AppOptions opt;
  opt.startUp = [] { StartUp(); };
  // Print jobs without a printer land beside the database file.
  opt.reportsFolder = [] {
    // The folder is derived from DbPath, so the path is filled in first if still empty:
    // /data/book.db gives /data/reports.
    if (mdMain::DbPath.empty()) mdMain::SetConnectionValues();
    return (std::filesystem::path(mdMain::DbPath).parent_path() / "reports").string();
  };
  opt.explainError = [](const std::exception& e) { return FaultExplanation(e); };
  TellDataProblems();
  return qtui::RunApplication(argc, argv, opt);
}
