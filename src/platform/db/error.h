#pragma once
#include <stdexcept>
#include <string>

namespace db {

// SQLite's primary result codes that tell a fault of the disk or the file.
enum ErrorCode {
  kErrPermission = 3,
  kErrBusy = 5,
  kErrLocked = 6,
  kErrReadOnly = 8,
  kErrIo = 10,
  kErrCorrupt = 11,
  kErrFull = 13,
  kErrCantOpen = 14,
  kErrNotADatabase = 26,
  // Not SQLite's: the program opened the file for reading only and refused the
  // write before trying it (see Connection::RefuseWrites).
  kErrWritesRefused = 1000,
};

// Every failure of the data layer: names the SQL (when there is one) and SQLite's message.
class Error : public std::runtime_error {
 public:
  Error(const std::string& sql, const std::string& message, int code = 0)
      : std::runtime_error(message + (sql.empty() ? "" : " [SQL: " + sql + "]")),
        sql_(sql),
        message_(message),
        code_(code) {}
  const std::string& sql() const { return sql_; }
  const std::string& message() const { return message_; }
  // SQLite's primary result code (SQLITE_READONLY, SQLITE_FULL, ...), 0 for a
  // failure the data layer found itself.
  int code() const { return code_; }

 private:
  std::string sql_, message_;
  int code_ = 0;
};

}  // namespace db
