/*
 * Hands out one SQLite handle per database file and runs every statement, transaction and change
 * record through it. Connection::Open turns a connection string into a path, takes the pooled
 * Session for that file and joins any write scope under way; Execute then compiles, binds and
 * steps each statement as a Stmt, which borrows from the session's statement cache. Write scopes
 * nest in process-wide state: the outermost is a transaction, inner ones are savepoints, and a
 * file joins on first use. Alongside, the update hook logs written rows so that a reader holding a
 * ChangeStamp can ask what changed since. The pool, scopes and counters are unlocked statics, so
 * all of this belongs to one thread.
 */
#include "platform/db/connection.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>

#include "platform/db/session.h"

namespace db {

// The cache is closed before the handle because a Stmt may still share it: once closed, Keep
// refuses and that Stmt finalizes its own statement. sqlite3_close_v2 tolerates such a late
// statement and frees the handle after the last one is finalized.
Session::~Session() {
  if (statements) statements->Close();
  if (handle) sqlite3_close_v2(handle);
}

namespace detail {

namespace {
// Statements kept per handle: more than the texts a screen runs as it opens.
constexpr size_t kKeptStatements = 48;
}  // namespace

// The statement leaves the cache while in use, so two live Stmts never share one. A second Stmt
// with the same text gets null here and compiles its own; the search runs from the newest entry
// back.
sqlite3_stmt* StatementCache::Take(const std::string& sql) {
  for (size_t i = kept_.size(); i-- > 0;) {
    const char* text = sqlite3_sql(kept_[i]);
    if (text && sql == text) {
      sqlite3_stmt* st = kept_[i];
      kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(i));
      return st;
    }
  }
  return nullptr;
}

// True means the cache now owns the statement; false, after Close, leaves it with the caller to
// finalize. Bindings are cleared separately because a reset keeps them, and the next user must not
// inherit old values.
bool StatementCache::Keep(sqlite3_stmt* st) {
  if (!handle_) return false;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  kept_.push_back(st);
  // The front entry is the one returned longest ago: with 48 kept, returning a 49th finalizes it.
  if (kept_.size() > kKeptStatements) {
    sqlite3_finalize(kept_.front());
    kept_.erase(kept_.begin());
  }
  return true;
}

void StatementCache::Close() {
  for (sqlite3_stmt* st : kept_) sqlite3_finalize(st);
  kept_.clear();
  handle_ = nullptr;
}

// Reads the handle's latest error, so it must be called before another SQLite call on that handle
// can replace it. The mask leaves the primary result code: 2067, a unique constraint, becomes 19,
// the plain constraint error.
void Fail(Session& s, const std::string& sql) {
  throw Error(sql, s.handle ? sqlite3_errmsg(s.handle) : "database is not open",
              s.handle ? (sqlite3_errcode(s.handle) & 0xff) : SQLITE_MISUSE);
}

// Compiles the first statement of the text, or takes it ready from the cache. The tail points into
// the caller's string, not into the copy held here, so that string must outlive its use.
Stmt::Stmt(Session& s, const std::string& sql, const char** tail) : s_(s), sql_(sql) {
  if (s.statements) {
    if (sqlite3_stmt* kept = s.statements->Take(sql)) {
      // Only a text that is one statement whole was kept: nothing follows it.
      stmt_ = kept;
      keep_ = s.statements;
      if (tail) *tail = sql.c_str() + sql.size();
      return;
    }
  }
  const char* rest = nullptr;
  if (sqlite3_prepare_v2(s.handle, sql.c_str(), static_cast<int>(sql.size()), &stmt_, &rest) != SQLITE_OK) {
    std::string msg = sqlite3_errmsg(s.handle);
    const int code = sqlite3_errcode(s.handle) & 0xff;
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw Error(sql, msg, code);
  }
  // Kept only when the statement ends exactly where the text does: "SELECT 1;" qualifies, "SELECT
  // 1; " with a trailing blank does not. Take relies on this when it reports that nothing follows.
  if (stmt_ && s.statements && rest == sql.c_str() + sql.size()) keep_ = s.statements;
  if (tail) *tail = rest;
}

Stmt::~Stmt() {
  // A statement goes back to the cache if it came from there or may enter it; otherwise it is
  // finalized, which does nothing for a null one.
  if (stmt_ && keep_ && keep_->Keep(stmt_)) return;
  sqlite3_finalize(stmt_);
}

// Binds by the type the value holds; positions start at 1. Money goes in as its raw integer, the
// form ColumnValue reads back for currency columns. SQLITE_TRANSIENT makes SQLite copy the text,
// so the value may die before the statement runs.
void BindOne(sqlite3_stmt* st, int i, const Value& v) {
  struct B {
    sqlite3_stmt* st;
    int i;
    int operator()(std::monostate) const { return sqlite3_bind_null(st, i); }
    int operator()(int64_t x) const { return sqlite3_bind_int64(st, i, x); }
    int operator()(double x) const { return sqlite3_bind_double(st, i, x); }
    int operator()(Money m) const { return sqlite3_bind_int64(st, i, m.Raw()); }
    int operator()(const std::string& s) const {
      return sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
  };
  int rc = std::visit(B{st, i}, v.storage());
  if (rc != SQLITE_OK) throw Error(sqlite3_sql(st) ? sqlite3_sql(st) : "", sqlite3_errstr(rc), rc & 0xff);
}

// SQLite would silently treat an unbound parameter as NULL, so a count that differs in either
// direction is refused before anything is bound.
void Stmt::Bind(const std::vector<Value>& params) {
  int want = sqlite3_bind_parameter_count(stmt_);
  if (want != static_cast<int>(params.size()))
    throw Error(sql_, "the statement takes " + std::to_string(want) + " parameters, " + std::to_string(params.size()) +
                          " given");
  for (int i = 0; i < want; ++i) BindOne(stmt_, i + 1, params[i]);
}

namespace {
// Process-wide totals across all files. g_writes counts attempts, failed ones and transaction
// commands included; g_committed counts only commits that changed rows; g_sessions numbers the
// handles, so a reopened file is told from its former handle.
uint64_t g_writes = 0;
uint64_t g_sessions = 0;
uint64_t g_committed = 0;
}  // namespace

void CountWrite() { ++g_writes; }
void CountCommitted() { ++g_committed; }

// The rows SQLite changed that it did not report (every row of a table deleted
// at once) make the log of written rows incomplete: it is let go.
void LetLogGoIfShort(Session& s, uint64_t loggedBefore, int64_t changesBefore) {
  // logBase plus the log's length is a position that only grows. Take logBase 100 with 3 rows
  // logged, position 103, and an unreported delete of 5 rows: 0 reported is below 5, so logBase
  // becomes 104. The extra 1 puts even a stamp taken at 103 before the log's start, so it can no
  // longer be answered from the log.
  const auto reported = static_cast<int64_t>(s.logBase + s.written.size() - loggedBefore);
  if (reported >= sqlite3_total_changes64(s.handle) - changesBefore) return;
  s.logBase += s.written.size() + 1;
  s.written.clear();
}

// True means a row is ready, false that the statement is done; everything else throws. Reads take
// the short path and leave the counters alone.
bool Stmt::Step() {
  if (sqlite3_stmt_readonly(stmt_)) {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(s_, sql_);
  }
  CountWrite();
  const uint64_t logged = s_.logBase + s_.written.size();
  const int64_t changes = sqlite3_total_changes64(s_.handle);
  const int rc = sqlite3_step(stmt_);
  // Runs before the result is examined, so that the log is also checked when the statement fails.
  LetLogGoIfShort(s_, logged, changes);
  // With autocommit on, the statement was its own transaction and its changes count as committed
  // at once. Inside a write scope autocommit is off, and the outermost scope counts its commit
  // instead.
  if (sqlite3_get_autocommit(s_.handle) && sqlite3_total_changes64(s_.handle) != changes) CountCommitted();
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(s_, sql_);
}

// Matches by prefix in any letter case, so "money(19,4)" counts. SQLite gives no declared type for
// an expression such as a sum, which therefore reads as a plain number.
bool IsCurrencyType(const char* declType) {
  if (!declType) return false;
  std::string t;
  for (const char* p = declType; *p; ++p) t += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  return t.rfind("CURRENCY", 0) == 0 || t.rfind("MONEY", 0) == 0;
}

Value ColumnValue(sqlite3_stmt* st, int col) {
  return ColumnValue(st, col, IsCurrencyType(sqlite3_column_decltype(st, col)));
}

// An integer in a currency column is already the raw Money amount and must not be scaled again,
// whereas a float there goes through Cur. Currency text that does not parse stays text instead of
// failing the read.
Value ColumnValue(sqlite3_stmt* st, int col, bool currency) {
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL: return Value();
    case SQLITE_INTEGER: {
      int64_t i = sqlite3_column_int64(st, col);
      return currency ? Value(Money::FromRaw(i)) : Value(i);
    }
    case SQLITE_FLOAT: {
      double d = sqlite3_column_double(st, col);
      return currency ? Value(d).Cur() : Value(d);
    }
    default: {
      // The text is fetched before its length because the fetch may convert the value and change
      // its byte count. Blobs come this way too, and the explicit length keeps embedded zero
      // bytes.
      const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
      std::string s(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, col)));
      if (currency)
        if (auto m = Money::Parse(s)) return Value(*m);
      return Value(std::move(s));
    }
  }
}

// For commands without parameters or results. Unlike Stmt::Step it never counts a commit;
// WriteScope does that after its COMMIT.
void ExecSimple(Session& s, const std::string& sql) {
  CountWrite();  // BEGIN, COMMIT and ROLLBACK among them
  char* err = nullptr;
  const uint64_t logged = s.logBase + s.written.size();
  const int64_t changes = sqlite3_total_changes64(s.handle);
  const int rc = sqlite3_exec(s.handle, sql.c_str(), nullptr, nullptr, &err);
  LetLogGoIfShort(s, logged, changes);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errmsg(s.handle);
    sqlite3_free(err);
    throw Error(sql, msg, rc & 0xff);
  }
}

}  // namespace detail

namespace {

// ---- Thai collation ------------------------------------------------------

int CompareThai(void* arg, int n1, const void* p1, int n2, const void* p2) {
  // The texts arrive with lengths and without a terminating zero, so both the collator and the
  // byte comparison must use the lengths. If 3 bytes match the start of a 5-byte text in the
  // fallback, the shorter sorts first.
  auto* coll = static_cast<UCollator*>(arg);
  const char* a = static_cast<const char*>(p1);
  const char* b = static_cast<const char*>(p2);
  UErrorCode status = U_ZERO_ERROR;
  UCollationResult r = ucol_strcollUTF8(coll, a, n1, b, n2, &status);
  if (U_SUCCESS(status) && r != UCOL_EQUAL) return r == UCOL_LESS ? -1 : 1;
  // Texts ICU calls equal (or cannot read) still differ when their bytes do, so
  // two distinct names never compare equal.
  int c = std::memcmp(a, b, static_cast<size_t>(std::min(n1, n2)));
  if (c != 0) return c < 0 ? -1 : 1;
  return n1 < n2 ? -1 : (n1 > n2 ? 1 : 0);
}

void CloseCollator(void* arg) { ucol_close(static_cast<UCollator*>(arg)); }

void RegisterThai(Session& s) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* coll = ucol_open("th", &status);
  if (U_FAILURE(status)) throw Error("", std::string("Thai collation unavailable: ") + u_errorName(status));
  // Once registered, the collator belongs to the handle, which closes it through CloseCollator.
  // When registration fails SQLite does not call that function, so it is closed by hand here.
  if (sqlite3_create_collation_v2(s.handle, "THAI", SQLITE_UTF8, coll, CompareThai, CloseCollator) != SQLITE_OK) {
    ucol_close(coll);
    detail::Fail(s, "");
  }
}

// ---- handle pool ---------------------------------------------------------

std::map<std::string, std::shared_ptr<Session>>& Pool() {
  // The pool holds one reference to each session, so a use count of 1 means that no connection,
  // scope or caller has it.
  static std::map<std::string, std::shared_ptr<Session>> pool;
  return pool;
}

// Different spellings of a path must give one key, or one file would get two handles. The weak
// form also resolves a path whose last part does not exist yet, which a file about to be created
// needs.
std::string PoolKeyOf(const std::string& path) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  if (ec) return path;
  auto canon = std::filesystem::weakly_canonical(abs, ec);
  return ec ? abs.lexically_normal().string() : canon.string();
}

std::string PoolKey(const std::string& path) {
  // A connection opens the same file again and again: its key, worked out from
  // the folders on the disk, is kept for an absolute path (a relative one depends
  // on the working folder).
  static std::string lastPath, lastKey;
  if (!path.empty() && path == lastPath) return lastKey;
  std::string key = PoolKeyOf(path);
  if (!path.empty() && path.front() == '/') {
    lastPath = path;
    lastKey = key;
  }
  return key;
}

// On a throw the shared pointer destroys the half-built session, which closes the handle; SQLite
// can leave one to close even when opening fails.
std::shared_ptr<Session> OpenSession(const std::string& key, bool create) {
  auto s = std::make_shared<Session>();
  s->path = key;
  s->serial = ++detail::g_sessions;
  // The program reaches its files from one thread only: no lock on every call.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  if (int rc = sqlite3_open_v2(key.c_str(), &s->handle, flags, nullptr); rc != SQLITE_OK)
    throw Error("", std::string(s->handle ? sqlite3_errmsg(s->handle) : "cannot open") + ": " + key, rc & 0xff);
  sqlite3_extended_result_codes(s->handle, 0);
  s->statements = std::make_shared<detail::StatementCache>(s->handle);
  sqlite3_busy_timeout(s->handle, 15000);  // until a connection sets its own
  sqlite3_update_hook(
      s->handle,
      [](void* p, int, const char*, const char* table, sqlite3_int64 rowid) {
        // The hook holds a plain pointer: the session closes the handle in its destructor, so it
        // outlives the hook, and a shared pointer would keep it alive forever.
        auto* session = static_cast<Session*>(p);
        // A log past this many rows is let go: a reader then reads afresh.
        constexpr size_t kKept = 20000;
        if (session->written.size() >= kKept) {
          // No extra 1 here, because only older entries are dropped: a stamp taken at exactly this
          // position can still be answered, starting with the row about to be added.
          session->logBase += session->written.size();
          session->written.clear();
        }
        session->written.emplace_back(table, rowid);
      },
      s.get());
  // A statement that could move or drop rows unreported lets the log go.
  sqlite3_set_authorizer(
      s->handle,
      [](void* p, int action, const char*, const char*, const char*, const char*) -> int {
        // SQLite asks while compiling a statement, not while running it. Every action is allowed;
        // those not listed, such as DROP TABLE or ALTER TABLE, also move the log's start past all
        // earlier stamps.
        switch (action) {
          case SQLITE_READ:
          case SQLITE_SELECT:
          case SQLITE_INSERT:
          case SQLITE_UPDATE:
          case SQLITE_DELETE:
          case SQLITE_TRANSACTION:
          case SQLITE_SAVEPOINT:
          case SQLITE_FUNCTION:
          case SQLITE_PRAGMA:
          case SQLITE_CREATE_INDEX:
          case SQLITE_DROP_INDEX:
          case SQLITE_ANALYZE:
          case SQLITE_RECURSIVE:
          case SQLITE_CREATE_TABLE:
          case SQLITE_CREATE_TEMP_TABLE:
          case SQLITE_CREATE_TEMP_INDEX:
          case SQLITE_DROP_TEMP_TABLE:
          case SQLITE_DROP_TEMP_INDEX: return SQLITE_OK;
          default: {
            auto* session = static_cast<Session*>(p);
            session->logBase += session->written.size() + 1;
            session->written.clear();
            return SQLITE_OK;
          }
        }
      },
      s.get());
  // Rollback journal, not WAL: between operations the database file alone is
  // complete, so the backup (a copy of that one file) never misses committed
  // rows. FULL sync makes each commit survive a crash or power cut.
  detail::ExecSimple(*s, "PRAGMA journal_mode=DELETE");
  detail::ExecSimple(*s, "PRAGMA synchronous=FULL");
  RegisterThai(*s);
  struct stat st {};
  // Device and inode are read after opening, since a new file has none before. Acquire and
  // SweepPool compare them later to notice a file replaced under the same name.
  if (::stat(key.c_str(), &st) != 0) throw Error("", "database file not found: " + key, SQLITE_CANTOPEN);
  s->dev = st.st_dev;
  s->ino = st.st_ino;
  return s;
}

// Closes idle handles of files that are gone or replaced, and keeps the number of
// idle handles small, so that many short-lived files (tests, restores) never run
// the process out of file descriptors.
void SweepPool(const std::string& keep) {
  constexpr size_t kMaxIdle = 8;
  auto& pool = Pool();
  auto idle = [](const std::shared_ptr<Session>& s) { return s.use_count() == 1 && !s->inTransaction; };
  for (auto it = pool.begin(); it != pool.end();) {
    struct stat st {};
    bool current = ::stat(it->first.c_str(), &st) == 0 && st.st_dev == it->second->dev && st.st_ino == it->second->ino;
    if (it->first != keep && idle(it->second) && !current) it = pool.erase(it);
    else ++it;
  }
  // The limit is tested against the whole pool, busy handles included, and then every idle handle
  // goes, not just the surplus: with 8 entries of which 2 are busy, 6 are closed.
  if (pool.size() < kMaxIdle) return;
  for (auto it = pool.begin(); it != pool.end();) {
    if (it->first != keep && idle(it->second)) it = pool.erase(it);
    else ++it;
  }
}

// One handle per file. A file replaced under the same name (a restore, a test's
// fresh file) gets a new handle, so nobody keeps working on the unlinked one.
std::shared_ptr<Session> Acquire(const std::string& path, bool create) {
  if (path.empty()) throw Error("", "no database file named in the connection string");
  std::string key = PoolKey(path);
  struct stat st {};
  bool exists = ::stat(key.c_str(), &st) == 0;
  if (!exists && !create) throw Error("", "database file not found: " + path, SQLITE_CANTOPEN);
  if (exists && S_ISDIR(st.st_mode)) throw Error("", "not a database file: " + path);
  auto& pool = Pool();
  auto it = pool.find(key);
  if (it != pool.end()) {
    if (exists && it->second->dev == st.st_dev && it->second->ino == st.st_ino) return it->second;
    // A new handle would stand outside the open transaction, splitting one write over two files,
    // so the replacement is refused until the scope ends.
    if (it->second->inTransaction) throw Error("", "the database file was replaced during a write: " + path);
  }
  SweepPool(key);
  auto s = OpenSession(key, create);
  // Overwrites the entry of a replaced file. Connections still holding the old session keep it
  // alive until they close.
  pool[key] = s;
  return s;
}

// The files (by pool key) whose writes are refused.
std::set<std::string>& RefusedFiles() {
  static std::set<std::string> files;
  return files;
}

// ---- write scopes --------------------------------------------------------

struct ScopeState {
  // A level is a nesting depth: level 1 is the transaction itself, so savepoints fill from index
  // 2. The shared pointers keep a session alive until its scope ends, even if its connection
  // closes first.
  int depth = 0;
  std::vector<std::shared_ptr<Session>> joined;
  std::vector<std::vector<std::shared_ptr<Session>>> savepoints;  // by level
};

ScopeState& Scopes() {
  static ScopeState state;
  return state;
}

std::string SavepointName(int level) { return "mt_write_scope_" + std::to_string(level); }

}  // namespace

void detail::JoinWriteScope(const std::shared_ptr<Session>& s) {
  // SQLite can roll back by itself after a serious error, which turns autocommit on while the flag
  // still says in transaction. Going on would commit later statements one by one, outside the
  // scope.
  if (s->inTransaction && sqlite3_get_autocommit(s->handle))
    throw Error("", "the write was abandoned after an earlier failure; nothing of it was saved");
  ScopeState& sc = Scopes();
  if (sc.depth == 0) return;
  if (!s->inTransaction) {
    // IMMEDIATE takes the write lock now, so a competing writer is met here, under the busy
    // timeout, and not halfway through the work. The flag is set only after BEGIN succeeds.
    ExecSimple(*s, "BEGIN IMMEDIATE");
    s->inTransaction = true;
    s->changesAtBegin = sqlite3_total_changes64(s->handle);
    s->savepointLevel = 1;
    sc.joined.push_back(s);
  }
  // Catches up with every scope already open. A file first used at depth 3 gets BEGIN for level 1,
  // then savepoints 2 and 3, so that each inner scope can be undone alone.
  while (s->savepointLevel < sc.depth) {
    int level = s->savepointLevel + 1;
    ExecSimple(*s, "SAVEPOINT " + SavepointName(level));
    s->savepointLevel = level;
    sc.savepoints[level].push_back(s);
  }
}

// ---- Connection ----------------------------------------------------------

Connection::Connection() = default;
Connection::~Connection() = default;

// "Data Source= /a/b.db ;Mode=Read" gives "/a/b.db": the key is found at 0 in the lowered copy,
// the original is cut after its 12 characters and at the semicolon, then trimmed. Without the key
// the whole string is the path; a blank one gives an empty path, which Acquire refuses.
std::string Connection::PathOf(const std::string& connectionString) {
  static const std::string key = "data source=";
  std::string lower = connectionString;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string path = connectionString;
  size_t at = lower.find(key);
  if (at != std::string::npos) {
    path = connectionString.substr(at + key.size());
    size_t semi = path.find(';');
    if (semi != std::string::npos) path.erase(semi);
  }
  size_t b = path.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = path.find_last_not_of(" \t");
  return path.substr(b, e - b + 1);
}

void Connection::Open() {
  if (session_) throw Error("", "the connection is already open");
  auto s = Acquire(PathOf(ConnectionString), false);
  // Inside a write scope even a read-only connection is refused, because joining would begin a
  // write transaction on the file.
  if ((!ReadOnly() || Scopes().depth > 0) && RefusedFiles().count(s->path))
    throw Error("", "the file is open for reading only; nothing was written: " + s->path, kErrWritesRefused);
  // ADO's 0 means wait without limit.
  int ms = ConnectionTimeout <= 0 ? INT_MAX : (ConnectionTimeout > INT_MAX / 1000 ? INT_MAX : ConnectionTimeout * 1000);
  // The timeout belongs to the shared handle, so the connection opened last sets it for all.
  // Seconds become milliseconds, 15 giving 15000, and anything above 2147483 is capped to avoid
  // overflow.
  sqlite3_busy_timeout(s->handle, ms);
  detail::JoinWriteScope(s);
  // Assigned last, so a failure to join the scope leaves the connection closed.
  session_ = std::move(s);
}

bool Connection::IsOpen() const { return session_ != nullptr; }

// Only drops this connection's reference. The handle stays in the pool for the next Open, and a
// transaction it joined runs on until its scope ends.
void Connection::Close() { session_.reset(); }

Session& Connection::session() {
  if (!session_) throw Error("", "the connection is not open");
  return *session_;
}

std::shared_ptr<Session> Connection::sharedSession() {
  if (!session_) throw Error("", "the connection is not open");
  return session_;
}

ChangeStamp Connection::Stamp() {
  auto s = sharedSession();
  ChangeStamp st;
  st.writes = detail::g_writes;
  st.handle = s->serial;
  // Changes when another process commits to the file.
  detail::Stmt q(*s, "PRAGMA data_version");
  // SQLite does not change this number for commits made on the same handle; those show in the
  // write counter and the log position.
  if (q.Step()) st.version = static_cast<uint64_t>(sqlite3_column_int64(q.get(), 0));
  st.logged = s->logBase + s->written.size();
  return st;
}

// No value means that the answer is unknown and the caller must read afresh; an empty list means
// that nothing was logged for the table. Rows come once each, in order of first write, and stay
// listed even if the write was rolled back.
std::optional<std::vector<int64_t>> Connection::RowsWrittenSince(const ChangeStamp& since, const std::string& table) {
  auto s = sharedSession();
  const ChangeStamp now = Stamp();
  if (since.handle != now.handle || since.version != now.version || since.logged < s->logBase ||
      since.logged > now.logged)
    return std::nullopt;
  std::vector<int64_t> rows;
  std::set<int64_t> seen;
  // The check above ensures that the subtraction cannot go below zero. With logBase 100 and a
  // stamp at 103, reading starts at index 3.
  for (size_t i = since.logged - s->logBase; i < s->written.size(); ++i)
    if (s->written[i].first == table && seen.insert(s->written[i].second).second) rows.push_back(s->written[i].second);
  return rows;
}

bool Connection::ReadOnly() const { return (Mode & adModeReadWrite) == adModeRead; }

// The refusal is consulted when a connection opens, so one already open is not affected.
void Connection::RefuseWrites(const std::string& path, bool refuse) {
  const std::string key = PoolKey(path);
  if (refuse) RefusedFiles().insert(key);
  else RefusedFiles().erase(key);
}

bool Connection::WritesRefused(const std::string& path) { return RefusedFiles().count(PoolKey(path)) > 0; }

uint64_t Connection::CommittedChanges() { return detail::g_committed; }

namespace {

// Whether the text holds one more statement (not just blanks, ";" or comments).
bool HasStatement(Session& s, const char* from, const char* end) {
  // Each pass compiles the rest of the text without running it. Blanks and comments yield an empty
  // statement and move the position on; a tail that has not moved ends the loop, and a syntax
  // error throws.
  while (from < end) {
    std::string chunk(from, end);
    const char* tail = nullptr;
    detail::Stmt st(s, chunk, &tail);
    if (!st.empty()) return true;
    if (!tail || tail == chunk.c_str()) return false;
    from += tail - chunk.c_str();
  }
  return false;
}

}  // namespace

int Connection::Execute(const std::string& sql, const std::vector<Value>& params) {
  auto s = sharedSession();
  // Joined again here because a write scope may have begun after the connection was opened.
  detail::JoinWriteScope(s);
  int changed = 0;
  const char* rest = sql.c_str();
  const char* end = rest + sql.size();
  bool first = true;
  while (rest < end) {
    const char* tail = nullptr;
    std::string chunk(rest, end);
    detail::Stmt st(*s, chunk, &tail);
    rest += (tail ? tail - chunk.c_str() : static_cast<std::ptrdiff_t>(chunk.size()));
    if (st.empty()) continue;  // blanks or a lone ";"
    // Tested before the first step, so a refused text has written nothing. Each later statement is
    // compiled only after the one before has run, so it may use a table just created.
    if (first && !params.empty() && HasStatement(*s, rest, end))
      throw Error(sql, "parameters are bound to a single statement only");
    if (ReadOnly() && !sqlite3_stmt_readonly(st.get())) throw Error(sql, "the connection is open for reading only");
    // Binds even an empty list, so a first statement with placeholders but no values is refused
    // and not run with NULLs.
    if (first) st.Bind(params);
    first = false;
    while (st.Step()) {}
    // Replaced at each statement, not added up: a text that inserts 3 rows and then 1 returns 1.
    changed = sqlite3_changes(s->handle);
  }
  return changed;
}

void Connection::CreateFile(const std::string& path) {
  // The file is made here, not by SQLite, so that it is the user's alone from
  // its first byte whatever the umask; SQLite's journal takes the file's mode.
  if (!path.empty()) {
    // O_EXCL leaves an existing file untouched. A failure is not reported here, because Acquire
    // then opens the path and throws if it cannot.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  Acquire(path, true);
}

void Connection::ReleaseIdle() {
  auto& pool = Pool();
  for (auto it = pool.begin(); it != pool.end();) {
    if (it->second.use_count() == 1 && !it->second->inTransaction) it = pool.erase(it);
    else ++it;
  }
}

// ---- WriteScope ----------------------------------------------------------

WriteScope::WriteScope() : uncaught_(std::uncaught_exceptions()) {
  // No SQL runs yet; a file joins when a connection to it opens or executes. The count of
  // exceptions in flight is remembered for the destructor to compare.
  ScopeState& sc = Scopes();
  ++sc.depth;
  if (static_cast<int>(sc.savepoints.size()) <= sc.depth) sc.savepoints.resize(sc.depth + 1);
}

bool WriteScope::Active() { return Scopes().depth > 0; }

// Scopes must end in reverse order of creation, since the level is taken from the shared depth.
// The destructor may throw because a failed commit has to reach the caller.
WriteScope::~WriteScope() noexcept(false) {
  ScopeState& sc = Scopes();
  // Only an exception raised since construction counts: a scope made in cleanup code during
  // unwinding starts and ends at 1 and still commits.
  const bool failed = std::uncaught_exceptions() > uncaught_;
  const int level = sc.depth--;
  std::string error, errorSql;
  int errorCode = 0;
  auto note = [&](const Error& e) {
    if (error.empty()) {
      error = e.message();
      errorSql = e.sql();
      errorCode = e.code();
    }
  };

  if (level > 1) {
    std::string name = SavepointName(level);
    for (auto& s : sc.savepoints[level]) {
      try {
        // If SQLite has already rolled everything back, the savepoint no longer exists and naming
        // it would fail.
        if (!sqlite3_get_autocommit(s->handle)) {
          if (failed) detail::ExecSimple(*s, "ROLLBACK TO " + name);
          // ROLLBACK TO undoes the changes but leaves the savepoint in place, so the release is
          // needed in both cases.
          detail::ExecSimple(*s, "RELEASE " + name);
        }
      } catch (const Error& e) {
        note(e);
      }
      // Done even after an error, so that the next inner scope at this depth sets a savepoint of
      // its own.
      s->savepointLevel = level - 1;
    }
    sc.savepoints[level].clear();
  } else {
    // Files are committed one after another, each in its own transaction. An error is noted and
    // the loop goes on, so that every session leaves its transaction; the first error is the one
    // thrown.
    for (auto& s : sc.joined) {
      try {
        if (sqlite3_get_autocommit(s->handle)) {
          // SQLite already undid the transaction after a failed statement.
          if (!failed)
            throw Error("COMMIT", "the write was abandoned after an earlier failure; nothing of it was saved");
        } else if (failed) {
          detail::ExecSimple(*s, "ROLLBACK");
        } else {
          try {
            const bool changed = sqlite3_total_changes64(s->handle) != s->changesAtBegin;
            detail::ExecSimple(*s, "COMMIT");
            if (changed) detail::CountCommitted();
          } catch (const Error&) {
            // A COMMIT that fails, for instance because the file is busy, can leave the
            // transaction open, and the pooled handle must not carry it on. The direct call
            // ignores its own result, so the COMMIT's error is the one reported.
            if (!sqlite3_get_autocommit(s->handle)) {
              detail::CountWrite();
              sqlite3_exec(s->handle, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            throw;
          }
        }
      } catch (const Error& e) {
        note(e);
      }
      s->inTransaction = false;
      s->savepointLevel = 0;
    }
    sc.joined.clear();
    for (auto& v : sc.savepoints) v.clear();
  }
  // While an exception is already on its way the scope has rolled back; that
  // exception reports the failure.
  if (!error.empty() && !failed) throw Error(errorSql, error, errorCode);
}

FileInspection InspectFile(const std::string& path) {
  FileInspection out;
  // A session of its own, outside the pool and without a statement cache: its statements finalize
  // themselves before it closes the handle on return.
  Session s;
  s.path = path;
  // No journal is rolled back and nothing is created: the chosen file stays as it is.
  if (sqlite3_open_v2(path.c_str(), &s.handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    out.problem = s.handle ? sqlite3_errmsg(s.handle) : "cannot open";
    return out;
  }
  try {
    RegisterThai(s);  // the indexes of Thai names are checked through it
    {
      detail::Stmt st(s, "PRAGMA integrity_check(20)");
      std::string found;
      while (st.Step()) {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        const std::string line = p ? p : "";
        if (line != "ok") found += (found.empty() ? "" : "; ") + line;
      }
      if (!found.empty()) {
        out.problem = found;
        return out;
      }
    }
    detail::Stmt tables(s, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.Step()) {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
      if (!t) continue;
      auto& cols = out.columns[t];
      detail::Stmt info(s, "SELECT name FROM pragma_table_info(?)");
      info.Bind({std::string(t)});
      while (info.Step())
        if (const char* c = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0))) cols.insert(c);
    }
  } catch (const Error& e) {
    out.problem = e.message();
    // A partial list could pass for the whole schema, so a failure returns none.
    out.columns.clear();
  }
  return out;
}

}  // namespace db
