#pragma once
// Fresh folders in the system's temporary directory, one per test.
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Makes a new empty folder whose name starts with prefix; returns its path.
std::string MakeTempFolder(const std::string& prefix);

// Fixture: drive C: is a fresh empty folder for each test, so that the data
// folder and the installation's settings start from nothing.
class DriveCTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string home;  // the folder that stands for drive C:

 private:
  std::string previousC_;
};

}  // namespace testsupport
