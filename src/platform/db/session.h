#pragma once
// Internals shared by connection.cpp and recordset.cpp; not for the program's code.
#include <sqlite3.h>
#include <sys/types.h>

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/error.h"
#include "platform/db/value.h"

namespace db {

struct Session {
  std::string path;
  sqlite3* handle = nullptr;
  dev_t dev = 0;
  ino_t ino = 0;
  bool inTransaction = false;  // BEGIN issued by a write scope
  int savepointLevel = 0;      // deepest write-scope level with a savepoint here
  uint64_t serial = 0;         // tells a reopened file's handle from the one before
  // The rows this handle wrote, in order: table and rowid of each insert, update
  // and deletion SQLite reported. Entries before `logBase` were let go.
  std::vector<std::pair<std::string, int64_t>> written;
  uint64_t logBase = 0;

  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();
};

namespace detail {

// Owns one prepared statement.
class Stmt {
 public:
  Stmt(Session& s, const std::string& sql, const char** tail = nullptr);
  ~Stmt() { sqlite3_finalize(stmt_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  bool empty() const { return stmt_ == nullptr; }
  // Binds the "?" parameters in order; the count must match.
  void Bind(const std::vector<Value>& params);
  // One step; true while a row is ready.
  bool Step();
  const std::string& sql() const { return sql_; }

 private:
  Session& s_;
  std::string sql_;
  sqlite3_stmt* stmt_ = nullptr;
};

[[noreturn]] void Fail(Session& s, const std::string& sql);
void BindOne(sqlite3_stmt* st, int index, const Value& v);
bool IsCurrencyType(const char* declType);
Value ColumnValue(sqlite3_stmt* st, int col);
// The same with the column's currency flag already worked out, for a loop over rows.
Value ColumnValue(sqlite3_stmt* st, int col, bool currency);
// Puts the session into the running write scope's transaction (no-op outside one);
// refuses to run when an earlier failure already ended that transaction.
void JoinWriteScope(const std::shared_ptr<Session>& s);
void ExecSimple(Session& s, const std::string& sql);
// Counts the statements run in this process that may have changed a file.
void CountWrite();

}  // namespace detail
}  // namespace db
