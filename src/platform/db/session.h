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

namespace detail {
// A handle's prepared statements kept once their run is over, for the next run of
// the same text: a screen that opens again prepares nothing again. A statement is
// kept reset with its values unbound, so it holds no lock and no read of the file.
class StatementCache {
 public:
  explicit StatementCache(sqlite3* handle) : handle_(handle) {}
  ~StatementCache() { Close(); }
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;
  // A kept statement of exactly this text, handed out (no longer kept); nullptr for none.
  sqlite3_stmt* Take(const std::string& sql);
  // Keeps a statement whose run is over; false when it cannot be kept (the handle
  // closes), and the caller finalizes it.
  bool Keep(sqlite3_stmt* st);
  // Finalizes every kept statement: the handle is about to close.
  void Close();

 private:
  sqlite3* handle_;
  std::vector<sqlite3_stmt*> kept_;  // the most recently used last
};
}  // namespace detail

struct Session {
  std::string path;
  sqlite3* handle = nullptr;
  dev_t dev = 0;
  ino_t ino = 0;
  bool inTransaction = false;  // BEGIN issued by a write scope
  int64_t changesAtBegin = 0;  // SQLite's count of changed rows when it was issued
  int savepointLevel = 0;      // deepest write-scope level with a savepoint here
  uint64_t serial = 0;         // tells a reopened file's handle from the one before
  // The rows this handle wrote, in order: table and rowid of each insert, update
  // and deletion SQLite reported. Entries before `logBase` were let go.
  std::vector<std::pair<std::string, int64_t>> written;
  uint64_t logBase = 0;
  // Made with the handle and shared by its statements in use: one that outlives
  // the Session is finalized, not kept.
  std::shared_ptr<detail::StatementCache> statements;

  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();
};

namespace detail {

// Owns one prepared statement.
class Stmt {
 public:
  // A text of one statement is prepared once per handle: its statement is kept
  // between runs (see StatementCache).
  Stmt(Session& s, const std::string& sql, const char** tail = nullptr);
  ~Stmt();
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
  std::shared_ptr<StatementCache> keep_;  // where the statement goes after its run; none: finalized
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
// Counts a change that is now in the file for good.
void CountCommitted();

}  // namespace detail
}  // namespace db
