#pragma once
#include <stdexcept>
#include <string>

namespace db {

// Every failure of the data layer: names the SQL (when there is one) and SQLite's message.
class Error : public std::runtime_error {
 public:
  Error(const std::string& sql, const std::string& message)
      : std::runtime_error(message + (sql.empty() ? "" : " [SQL: " + sql + "]")), sql_(sql), message_(message) {}
  const std::string& sql() const { return sql_; }
  const std::string& message() const { return message_; }

 private:
  std::string sql_, message_;
};

}  // namespace db
