/*
 * Reads the whole result of a query into memory and lets the caller walk it, edit it and write
 * single rows back. Open adds the rowid to a plain select of one table; that rowid is what later
 * ties a row in memory to its row in the file. Set and AddNew gather assignments in a buffer,
 * Update writes them and reads the row again, and Delete only marks the row in memory. Moving
 * writes a started edit first, whereas Close drops it and throws if it held anything unsaved.
 */
#include "platform/db/recordset.h"

#include <cctype>
#include <optional>
#include <unordered_map>

#include "platform/db/session.h"

namespace db {

namespace {

// The alias of the added rowid column. It is kept out of the names and rows the caller sees.
const char* const kRowid = "mt_rowid__";

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A quote inside the name is doubled, so a table or column name may hold spaces, keywords or
// quotes and still be read as one identifier.
std::string QuoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

// ---- the shape of a SELECT over one table ---------------------------------

struct Token {
  std::string text;  // word (as written) or a punctuation character
  size_t begin, end;
  int depth;
  bool word;    // bare word
  bool quoted;  // "name", [name] or `name`
};

// Splits SQL just finely enough to find clauses at the top level. Comments and blanks vanish, and
// quoted text becomes one token, so a FROM inside a string or a comment is never taken for a
// clause. begin and end are byte offsets into the SQL, which lets ShapeOf cut pieces out of the
// original text.
std::vector<Token> Tokenise(const std::string& sql) {
  std::vector<Token> out;
  int depth = 0;
  size_t i = 0, n = sql.size();
  while (i < n) {
    char c = sql[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      while (i < n && sql[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      size_t e = sql.find("*/", i + 2);
      i = e == std::string::npos ? n : e + 2;
      continue;
    }
    size_t b = i;
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      char close = c == '[' ? ']' : c;
      ++i;
      std::string inner;
      while (i < n) {
        if (sql[i] == close) {
          // A doubled closing quote stands for one quote within the text, as in 'it''s'. Square
          // brackets have no such form and end at the first closing bracket.
          if (close != ']' && i + 1 < n && sql[i + 1] == close) {
            inner += close;
            i += 2;
            continue;
          }
          break;
        }
        inner += sql[i++];
      }
      ++i;
      // A string literal is reduced to a lone quote mark and flagged neither word nor quoted, so
      // it cannot pass for a table name or a keyword.
      if (c != '\'') out.push_back({inner, b, i, depth, false, true});
      else out.push_back({"'", b, i, depth, false, false});
      continue;
    }
    // Bytes from 0x80 up belong to words, which keeps UTF-8 names in one token.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80) {
      while (i < n && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_' || sql[i] == '$' ||
                       static_cast<unsigned char>(sql[i]) >= 0x80))
        ++i;
      out.push_back({sql.substr(b, i - b), b, i, depth, true, false});
      continue;
    }
    // Both parentheses of a pair carry the depth outside them and the tokens between them one
    // more, hence the decrement before the closing one is stored and the increment after the
    // opening one.
    if (c == ')') --depth;
    out.push_back({std::string(1, c), b, i + 1, depth, false, false});
    if (c == '(') ++depth;
    ++i;
  }
  return out;
}

struct Shape {
  bool updatable = false;
  std::string table;       // as stored in the schema (unquoted)
  std::string selectList;  // text between SELECT and FROM
  std::string fromPart;    // "FROM table [alias]"
  size_t listBegin = 0;    // where the select list starts in the SQL
  size_t fromBegin = 0;    // where its FROM starts
};

bool IsWord(const Token& t, const char* w) { return t.word && Lower(t.text) == w; }

// Decides whether each result row stands for exactly one row of one table. Each early return
// leaves updatable false, which makes Open run the SQL unchanged and the recordset readable only;
// a shape that is not recognised therefore costs editing, not reading.
Shape ShapeOf(const std::string& sql) {
  Shape sh;
  auto toks = Tokenise(sql);
  if (toks.empty() || !IsWord(toks[0], "select")) return sh;
  // With a rowid added, DISTINCT would see every row as different and stop folding duplicates.
  if (toks.size() > 1 && (IsWord(toks[1], "distinct") || IsWord(toks[1], "top"))) return sh;
  size_t from = 0;
  // Only a FROM outside parentheses counts: in "SELECT (SELECT max(x) FROM b) FROM a" the first
  // one sits at depth 1 and is passed over.
  for (size_t i = 1; i < toks.size(); ++i)
    if (toks[i].depth == 0 && IsWord(toks[i], "from")) {
      from = i;
      break;
    }
  if (from == 0 || from + 1 >= toks.size()) return sh;
  const Token& name = toks[from + 1];
  if (!(name.word || name.quoted)) return sh;
  size_t next = from + 2;
  // schema.table
  std::string table = name.text;
  // For a name with a schema, only the part after the point is kept as the table; fromPart still
  // holds the full text.
  if (next + 1 < toks.size() && toks[next].text == "." && (toks[next + 1].word || toks[next + 1].quoted)) {
    table = toks[next + 1].text;
    next += 2;
  }
  static const char* const kEnds[] = {"where", "order", "limit"};
  auto isEnd = [&](const Token& t) {
    if (t.text == ";") return true;
    for (const char* w : kEnds)
      if (IsWord(t, w)) return true;
    return false;
  };
  if (next < toks.size() && IsWord(toks[next], "as")) next += 2;
  else if (next < toks.size() && (toks[next].word || toks[next].quoted) && !isEnd(toks[next])) {
    // A bare alias, unless it is a keyword that joins or groups.
    static const char* const kNotAlias[] = {"join",  "inner",  "left",  "right",     "full",   "cross", "natural",
                                            "group", "having", "union", "intersect", "except", "window"};
    bool keyword = false;
    for (const char* w : kNotAlias)
      if (IsWord(toks[next], w)) keyword = true;
    if (!keyword) ++next;
  }
  size_t fromEnd = next < toks.size() ? toks[next].begin : sql.size();
  // Whatever follows the table and its alias must be WHERE, ORDER, LIMIT or a semicolon. A comma
  // or a join keyword here means a second table, and so no single row to update.
  if (next < toks.size() && !isEnd(toks[next])) return sh;
  // These can still follow a WHERE. A grouped row has no single rowid, and the parts of a UNION
  // must have equally many columns, which a rowid added to the first part alone would upset.
  for (size_t i = next; i < toks.size(); ++i) {
    if (toks[i].depth != 0) continue;
    if (IsWord(toks[i], "group") || IsWord(toks[i], "union") || IsWord(toks[i], "intersect") ||
        IsWord(toks[i], "except") || IsWord(toks[i], "having"))
      return sh;
  }
  sh.listBegin = toks[0].end;
  sh.fromBegin = toks[from].begin;
  sh.selectList = sql.substr(sh.listBegin, toks[from].begin - sh.listBegin);
  // An aggregate folds rows together: no row of the result is a row of the table.
  static const char* const kAggregates[] = {"count", "sum", "max", "min", "avg", "total", "group_concat"};
  // The names are matched at any depth in the select list and whatever their arguments, so the
  // two-argument max(a, b) also makes the result read-only.
  for (size_t i = 1; i + 1 < from; ++i) {
    if (!toks[i].word || toks[i + 1].text != "(" || toks[i + 1].quoted) continue;
    for (const char* w : kAggregates)
      if (IsWord(toks[i], w)) return sh;
  }
  sh.fromPart = sql.substr(toks[from].begin, fromEnd - toks[from].begin);
  sh.table = table;
  sh.updatable = true;
  return sh;
}

struct TableColumn {
  std::string name, declType;
};

// How a value assigned to a column is stored: amounts keep their meaning
// (5 assigned to a currency column is 5 baht), whatever their C++ type.
Value Storable(const Value& v, const std::string& declType, const std::string& column) {
  if (v.IsNull()) return v;
  if (detail::IsCurrencyType(declType.c_str())) {
    if (v.IsMoney()) return v;
    if (v.IsInt()) return Money::FromBaht(v.Int());
    if (v.IsReal()) return v.Cur();
    if (auto m = Money::Parse(v.Text())) return *m;
    throw Error("", "not an amount for " + column + ": \"" + v.Text() + "\"");
  }
  if (!v.IsMoney()) return v;
  std::string t = Lower(declType);
  if (t.find("int") != std::string::npos) return v.Int();
  if (t.find("char") != std::string::npos || t.find("text") != std::string::npos || t.find("clob") != std::string::npos)
    return v.Text();
  // For other column types an amount with no fraction goes in as an integer (raw 50000 leaves no
  // remainder), and one such as 5.25 as a real.
  return v.Cur().Raw() % Money::kScale == 0 ? Value(v.Int()) : Value(v.Real());
}

}  // namespace

struct Recordset::Impl {
  std::shared_ptr<Session> session;
  bool readOnly = false;
  std::string sql;
  Shape shape;
  bool hasRowid = false;

  std::vector<std::string> names;
  // Lower-cased name -> first column of that name; screens read fields by name
  // once per cell, so the lookup must not scan every column.
  std::unordered_map<std::string, int> indexOf;
  // rows, rowids and deleted run in parallel, one entry per row, and must grow together. Deleted
  // rows keep their place so that positions stay valid; deletedCount equals the number of true
  // flags.
  std::vector<std::vector<Value>> rows;
  std::vector<int64_t> rowids;
  std::vector<bool> deleted;
  long deletedCount = 0;
  size_t pos = 0;

  // adding implies editing. While editing is set, reads come from buffer instead of the current
  // row.
  bool adding = false;
  bool editing = false;  // edit buffer in use (adding or assigning)
  std::vector<Value> buffer;
  // Only the assigned columns are kept here, so Update leaves the others as they are in the file.
  std::vector<std::pair<std::string, Value>> pending;  // table column -> stored value

  std::vector<TableColumn> tableColumns;

  int IndexOf(const std::string& column) const {
    auto it = indexOf.find(Lower(column));
    return it == indexOf.end() ? -1 : it->second;
  }
  bool AtRow() const { return pos < rows.size(); }

  void LoadTableColumns() {
    if (!tableColumns.empty()) return;
    detail::Stmt st(*session, "SELECT name, type FROM pragma_table_info(?)");
    st.Bind({shape.table});
    while (st.Step()) {
      tableColumns.push_back({detail::ColumnValue(st.get(), 0).Text(), detail::ColumnValue(st.get(), 1).Text()});
    }
    if (tableColumns.empty()) throw Error(sql, "no such table: " + shape.table);
  }

  const TableColumn& TableColumnOf(const std::string& column) {
    LoadTableColumns();
    std::string l = Lower(column);
    for (auto& c : tableColumns)
      if (Lower(c.name) == l) return c;
    throw Error(sql, "no such column in " + shape.table + ": " + column);
  }

  void RequireWritable(const char* what) const {
    if (readOnly) throw Error(sql, std::string(what) + ": the connection is open for reading only");
    if (!hasRowid)
      throw Error(sql, std::string(what) + ": this recordset cannot be updated (not a plain select of one table)");
  }

  // The row as the file now holds it, through the recordset's own column list.
  std::optional<std::vector<Value>> Reread(int64_t rowid) {
    std::string q = "SELECT " + shape.selectList + ", rowid AS " + std::string(kRowid) + " " + shape.fromPart +
                    " WHERE rowid = :mt_rowid";
    detail::Stmt st(*session, q);
    int idx = sqlite3_bind_parameter_index(st.get(), ":mt_rowid");
    detail::BindOne(st.get(), idx, Value(rowid));
    if (!st.Step()) return std::nullopt;
    std::vector<Value> row;
    int n = sqlite3_column_count(st.get());
    // The last column is the added rowid and is left out, so the row lines up with names.
    for (int i = 0; i + 1 < n; ++i) row.push_back(detail::ColumnValue(st.get(), i));
    return row;
  }

  void SkipDeleted() {
    while (pos < rows.size() && deleted[pos]) ++pos;
  }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

// Everything is built in a local Impl and handed to d_ at the very end, so an Open that throws
// leaves the recordset closed and free to be opened again.
void Recordset::Open(const std::string& sql, Connection& cn, int, int, const std::vector<Value>& params) {
  if (d_) throw Error(sql, "the recordset is already open");
  auto d = std::make_unique<Impl>();
  d->session = cn.sharedSession();
  d->readOnly = cn.ReadOnly();
  d->sql = sql;
  d->shape = ShapeOf(sql);
  detail::JoinWriteScope(d->session);

  std::unique_ptr<detail::Stmt> st;
  if (d->shape.updatable) {
    // The rowid goes last, so that ORDER BY 1 and the like keep their meaning.
    std::string rewritten =
        sql.substr(0, d->shape.fromBegin) + ", rowid AS " + kRowid + " " + sql.substr(d->shape.fromBegin);
    try {
      st = std::make_unique<detail::Stmt>(*d->session, rewritten);
      d->hasRowid = true;
    } catch (const Error&) {
      // A view or a table without rowids: readable, not updatable.
    }
  }
  if (!st) st = std::make_unique<detail::Stmt>(*d->session, sql);
  if (st->empty()) throw Error(sql, "no statement");
  // Checked before the first Step, so a statement that would write is refused before it runs.
  if (d->readOnly && !sqlite3_stmt_readonly(st->get())) throw Error(sql, "the connection is open for reading only");
  try {
    st->Bind(params);
  } catch (const Error& e) {
    // Rethrown with the caller's SQL in place of the rewritten text.
    throw Error(sql, e.message(), e.code());
  }

  int n = sqlite3_column_count(st->get());
  int last = d->hasRowid ? n - 1 : n;  // columns the caller asked for
  // A column's declared type is the same on every row: worked out once.
  std::vector<char> currency(static_cast<size_t>(last));
  for (int i = 0; i < last; ++i) {
    d->names.push_back(sqlite3_column_name(st->get(), i));
    d->indexOf.emplace(Lower(d->names.back()), i);  // the first of equal names wins
    currency[static_cast<size_t>(i)] = detail::IsCurrencyType(sqlite3_column_decltype(st->get(), i));
  }
  try {
    while (st->Step()) {
      std::vector<Value> row;
      row.reserve(last);
      for (int i = 0; i < last; ++i) row.push_back(detail::ColumnValue(st->get(), i, currency[static_cast<size_t>(i)]));
      d->rows.push_back(std::move(row));
      // Without a rowid a 0 fills the slot; it is not used as a key, since RequireWritable refuses
      // such a recordset.
      d->rowids.push_back(d->hasRowid ? sqlite3_column_int64(st->get(), last) : 0);
    }
  } catch (const Error& e) {
    throw Error(sql, e.message(), e.code());
  }
  d->deleted.assign(d->rows.size(), false);
  d_ = std::move(d);
}

bool Recordset::IsOpen() const { return d_ != nullptr; }

static Recordset::Impl& Need(const std::unique_ptr<Recordset::Impl>& d) {
  if (!d) throw Error("", "the recordset is not open");
  return *d;
}

bool Recordset::Eof() const {
  auto& d = Need(d_);
  return d.pos >= d.rows.size();
}

// Tells whether no undeleted row is left, wherever the position stands; it does not become true by
// moving.
bool Recordset::Bof() const {
  auto& d = Need(d_);
  return d.rows.size() == static_cast<size_t>(d.deletedCount);
}

long Recordset::RecordCount() const {
  auto& d = Need(d_);
  return static_cast<long>(d.rows.size()) - d.deletedCount;
}

// A started edit is written first. If that was an AddNew, Update moves to the new last row, so the
// step after it lands at the end.
void Recordset::MoveNext() {
  auto& d = Need(d_);
  if (d.editing) Update();
  if (d.pos >= d.rows.size()) throw Error(d.sql, "MoveNext past the last row");
  ++d.pos;
  d.SkipDeleted();
}

void Recordset::MoveFirst() {
  auto& d = Need(d_);
  if (d.editing) Update();
  d.pos = 0;
  d.SkipDeleted();
}

// The reference points into the edit buffer or the stored row, so copy the value if it is needed
// after Update or Close. A row just deleted can still be read until the position moves.
const Value& Recordset::operator[](const std::string& column) const {
  auto& d = Need(d_);
  int i = d.IndexOf(column);
  if (i < 0) throw Error(d.sql, "no such column in the recordset: " + column);
  if (d.editing) return d.buffer[i];
  if (!d.AtRow()) throw Error(d.sql, "no current row (at the end of the recordset) reading " + column);
  return d.rows[d.pos][i];
}

// Gives -1 for an unknown name, where reading by that name throws.
int Recordset::ColumnIndex(const std::string& column) const { return Need(d_).IndexOf(column); }

int Recordset::ColumnCount() const { return static_cast<int>(Need(d_).names.size()); }

const Value& Recordset::operator[](int position) const {
  auto& d = Need(d_);
  if (position < 0 || static_cast<size_t>(position) >= d.names.size())
    throw Error(d.sql, "no column at position " + std::to_string(position) + " in the recordset");
  if (d.editing) return d.buffer[static_cast<size_t>(position)];
  if (!d.AtRow())
    throw Error(d.sql,
                "no current row (at the end of the recordset) reading " + d.names[static_cast<size_t>(position)]);
  return d.rows[d.pos][static_cast<size_t>(position)];
}

void Recordset::Set(const std::string& column, Value v) {
  auto& d = Need(d_);
  d.RequireWritable("Set");
  if (!d.editing) {
    if (!d.AtRow() || d.deleted[d.pos]) throw Error(d.sql, "no current row to assign " + column);
    // The buffer starts as a copy of the row, so columns not yet assigned still read as before.
    d.buffer = d.rows[d.pos];
    d.editing = true;
  }
  const TableColumn& col = d.TableColumnOf(column);
  Value stored = Storable(v, col.declType, col.name);
  bool replaced = false;
  // Keyed by the schema's spelling, so assigning "Name" and then "NAME" leaves one entry holding
  // the last value, and the column appears once in the SQL.
  for (auto& p : d.pending)
    if (p.first == col.name) {
      p.second = stored;
      replaced = true;
    }
  if (!replaced) d.pending.emplace_back(col.name, stored);
  // A table column outside the select list, or selected under an alias, is still written by Update
  // but cannot be read back here under its own name.
  int i = d.IndexOf(column);
  if (i >= 0) d.buffer[i] = stored;
}

// Leaves pos alone, so a Delete that drops the new row returns to the one that was current before.
void Recordset::AddNew() {
  auto& d = Need(d_);
  d.RequireWritable("AddNew");
  if (d.editing) Update();
  d.adding = true;
  d.editing = true;
  d.buffer.assign(d.names.size(), Value());
  d.pending.clear();
}

// Writes the pending assignments and then replaces the row in memory with what the file holds,
// taking in defaults and changes made by triggers. The edit state is cleared only at the end, so
// if the statement throws, the assignments remain and Update can be called again.
void Recordset::Update() {
  auto& d = Need(d_);
  if (!d.editing) return;
  d.RequireWritable("Update");
  // Repeated here and in Delete because a write scope may have begun since Open.
  detail::JoinWriteScope(d.session);
  std::string q;
  std::vector<Value> params;
  if (d.adding) {
    if (d.pending.empty()) {
      q = "INSERT INTO " + QuoteName(d.shape.table) + " DEFAULT VALUES";
    } else {
      std::string cols, marks;
      for (auto& [name, v] : d.pending) {
        cols += (cols.empty() ? "" : ", ") + QuoteName(name);
        marks += marks.empty() ? "?" : ", ?";
        params.push_back(v);
      }
      q = "INSERT INTO " + QuoteName(d.shape.table) + " (" + cols + ") VALUES (" + marks + ")";
    }
  } else if (!d.pending.empty()) {
    std::string sets;
    for (auto& [name, v] : d.pending) {
      sets += (sets.empty() ? "" : ", ") + QuoteName(name) + " = ?";
      params.push_back(v);
    }
    params.push_back(Value(d.rowids[d.pos]));
    q = "UPDATE " + QuoteName(d.shape.table) + " SET " + sets + " WHERE rowid = ?";
  }
  if (!q.empty()) {
    detail::Stmt st(*d.session, q);
    st.Bind(params);
    while (st.Step()) {}
  }
  if (d.adding) {
    // Must be read before anything else is inserted through this handle, which may be shared with
    // other connections.
    int64_t rowid = sqlite3_last_insert_rowid(d.session->handle);
    auto row = d.Reread(rowid);
    // The new row goes to the end whatever the ORDER BY says. If it cannot be read back, the
    // buffer stands in for it.
    d.rows.push_back(row ? std::move(*row) : d.buffer);
    d.rowids.push_back(rowid);
    d.deleted.push_back(false);
    d.pos = d.rows.size() - 1;
  } else if (!q.empty()) {
    auto row = d.Reread(d.rowids[d.pos]);
    d.rows[d.pos] = row ? std::move(*row) : d.buffer;
  }
  d.adding = false;
  d.editing = false;
  d.pending.clear();
  d.buffer.clear();
}

void Recordset::Delete() {
  auto& d = Need(d_);
  d.RequireWritable("Delete");
  if (d.adding) {
    // Dropping a row that was never written.
    d.adding = d.editing = false;
    d.pending.clear();
    return;
  }
  if (!d.AtRow() || d.deleted[d.pos]) throw Error(d.sql, "no current row to delete");
  detail::JoinWriteScope(d.session);
  const std::string q = "DELETE FROM " + QuoteName(d.shape.table) + " WHERE rowid = ?";
  detail::Stmt st(*d.session, q);
  st.Bind({Value(d.rowids[d.pos])});
  while (st.Step()) {}
  // Set only once the statement has run, so a failed delete leaves the row in place. The position
  // stays on the deleted row until the next move.
  d.deleted[d.pos] = true;
  ++d.deletedCount;
  d.editing = false;
  d.pending.clear();
}

void Recordset::Close() {
  auto& d = Need(d_);
  // An edit in which no assignment succeeded is not counted as unsaved, but an AddNew is, even
  // with nothing assigned.
  bool unsaved = d.editing && (d.adding || !d.pending.empty());
  std::string sql = d.sql;
  // Reset before throwing, so the recordset is closed either way; the SQL was copied because d
  // refers to the object destroyed here. The destructor, by contrast, drops unsaved assignments
  // without a word.
  d_.reset();
  if (unsaved) throw Error(sql, "the recordset was closed with assignments that Update never wrote");
}

}  // namespace db
