// Main: start-up, then the Qt event loop until the program ends.
#include <cstdio>
#include <cstdlib>

#include <filesystem>

#include "core/mdMain.h"
#include "app/startup.h"
#include "qtui/application.h"

namespace {

bool HasDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs(
        "Morvantide: ไม่พบหน้าจอแสดงผล (DISPLAY) ให้รันภายใต้จอเสมือนด้วยคำสั่ง "
        "xvfb-run -a morvantide / no display found (DISPLAY, WAYLAND_DISPLAY and "
        "QT_QPA_PLATFORM are unset); run it under a virtual display: xvfb-run -a morvantide\n",
        stderr);
    return 2;
  }
  qtui::AppOptions opt;
  opt.startUp = [] { StartUp(); };
  // Print jobs without a printer land beside the database file.
  opt.reportsFolder = [] {
    if (mdMain::DbPath.empty()) mdMain::SetConnectionValues();
    return (std::filesystem::path(mdMain::DbPath).parent_path() / "reports").string();
  };
  return qtui::RunApplication(argc, argv, opt);
}
