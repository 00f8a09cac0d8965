/*
 * Makes uniquely named temporary folders, and has a fixture point drive C: at one during each
 * test.
 */
#include "support/temp_folder.h"

#include <filesystem>
#include <random>

#include "platform/files/files.h"

namespace testsupport {

namespace fs = std::filesystem;

std::string MakeTempFolder(const std::string& prefix) {
  std::random_device rd;
  fs::path dir;
  do {
    dir = fs::temp_directory_path() / (prefix + std::to_string(rd()));
  } while (fs::exists(dir));
  fs::create_directories(dir);
  return dir.string();
}

void DriveCTest::SetUp() {
  home = MakeTempFolder("morvantide-c-");
  previousC_ = files::DriveFolder('C');
  files::SetDrive('C', home);
}

void DriveCTest::TearDown() {
  files::SetDrive('C', previousC_);
  std::error_code ec;
  // With an error_code, a folder that cannot be removed is reported in ec instead of throwing out
  // of the teardown.
  fs::remove_all(home, ec);
}

}  // namespace testsupport
