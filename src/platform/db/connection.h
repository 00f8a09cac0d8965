#pragma once
// A connection in the shape the screens use: set the string, mode and time-out,
// open, execute, close. Over SQLite: the connection string is the database file's
// path, optionally behind a "...;Data Source=" prefix.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/db/error.h"
#include "platform/db/value.h"

namespace db {

enum ConnectMode { adModeRead = 1, adModeReadWrite = 3 };
enum CursorLocation { adUseServer = 2, adUseClient = 3 };

struct Session;  // shared SQLite handle for one file (implementation detail)

// Equal stamps taken on the same file mean nothing was written to it in between,
// by this process or another: figures read under the first still hold.
struct ChangeStamp {
  uint64_t writes = 0, handle = 0, version = 0;
  uint64_t logged = 0;  // rows written through the handle so far
  bool operator==(const ChangeStamp&) const = default;
};

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  std::string ConnectionString;
  int Mode = adModeReadWrite;
  int ConnectionTimeout = 15;  // seconds to wait for a locked file
  int CursorLocation = adUseServer;

  // Opens the file named by ConnectionString. A read connection never creates a
  // missing file; a read-write one does not either (creating is CreateFile's job).
  void Open();
  // Runs one statement that returns no rows; every value is a bound parameter ("?").
  // Returns the number of rows changed. Without parameters the text may hold
  // several statements (a set-up script), run in order. Money binds as its
  // ten-thousandths, so compare currency columns with Money parameters, never
  // with literal numbers other than 0.
  int Execute(const std::string& sql, const std::vector<Value>& params = {});
  void Close();
  bool IsOpen() const;

  // Opens (creating when missing, for the user alone: 0600) a database file for
  // the program's own set-up.
  static void CreateFile(const std::string& path);
  // The file path a connection string names.
  static std::string PathOf(const std::string& connectionString);
  // Closes the pooled handles that no open connection uses (handles otherwise
  // stay open between operations; a replaced file is noticed at the next Open).
  static void ReleaseIdle();

  // True when opened with Mode adModeRead: writes through it throw db::Error.
  bool ReadOnly() const;

  // From now on (refuse true) every read-write connection to the file at path,
  // and every connection to it inside a write scope, is refused as it opens,
  // with kErrWritesRefused: nothing is tried on a file that cannot be written.
  static void RefuseWrites(const std::string& path, bool refuse);
  static bool WritesRefused(const std::string& path);
  // Times the files of this process took changes for good: a statement that
  // changed rows outside a write scope, or a write scope that committed changes.
  static uint64_t CommittedChanges();
  // Where the open file stands now (see ChangeStamp).
  ChangeStamp Stamp();
  // The rowids of `table` that this process inserted, updated or deleted since
  // `since` (a stamp of the same file), each once: what figures read under that
  // stamp must take in to stand again. None when that cannot be told: another
  // process or handle wrote, a table was dropped or altered, or too many rows were
  // written to keep. A deletion of every row of a table at once is not reported
  // by SQLite: a reader counts the rows to find it.
  std::optional<std::vector<int64_t>> RowsWrittenSince(const ChangeStamp& since, const std::string& table);

  Session& session();  // for Recordset
  std::shared_ptr<Session> sharedSession();

 private:
  std::shared_ptr<Session> session_;
};

// What a database file holds, read without changing a byte of it: the file is
// opened read-only on its own handle (no pooled one) and checked whole.
struct FileInspection {
  std::string problem;                                   // "" when the file is a sound database; else SQLite's finding
  std::map<std::string, std::set<std::string>> columns;  // table -> its columns
};
FileInspection InspectFile(const std::string& path);

// Makes every connection opened inside it (on any file) share one transaction per
// file: committed when the outermost scope ends normally, rolled back when it ends
// by an exception. Nestable; the inner scopes join the outer one.
class WriteScope {
 public:
  WriteScope();
  ~WriteScope() noexcept(false);
  WriteScope(const WriteScope&) = delete;
  WriteScope& operator=(const WriteScope&) = delete;

  static bool Active();

 private:
  int uncaught_;
};

}  // namespace db
