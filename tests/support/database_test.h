#pragma once
// Fixture for tests of the data helpers: a fresh database file in a folder of
// its own, reached through the shared connection values as the program
// reaches it, with the fiscal year 2563 current.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/db/value.h"

namespace testsupport {

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs one statement on a write connection.
  void Exec(const std::string& sql, const std::vector<db::Value>& params = {});
  // Adds a journal row of the year with the given number and further columns.
  void AddJournalRow(const std::string& year, int64_t id, const std::map<std::string, db::Value>& more = {});

  // The folder that holds the database file.
  std::string dir;
};

}  // namespace testsupport
