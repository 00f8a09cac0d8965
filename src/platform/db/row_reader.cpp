/*
 * Steps through the rows of one read-only statement, holding no row but the current one. The
 * constructor prepares and binds the statement and works out each column's lowered name and
 * currency flag, so a loop over rows repeats neither. Next moves to a row, and the field readers
 * go through Impl::Check before they touch the statement. Text, TextView and StoredText share
 * Read, which hands out a plain stored text as a view into SQLite's memory and anything else as a
 * Value.
 */
#include "platform/db/row_reader.h"

#include <cctype>

#include "platform/db/session.h"

namespace db {

// The session is declared before the statement so that it is destroyed after it: Stmt keeps a
// plain reference to the Session.
struct RowReader::Impl {
  std::shared_ptr<Session> session;
  std::unique_ptr<detail::Stmt> st;
  std::vector<std::string> lowerNames;
  std::vector<char> currency;  // worked out once: the declared type is every row's
  bool atRow = false;
  bool done = false;  // SQLite would start over after the last row

  // The negative test comes first, since a negative position cast to size_t would become a huge
  // number.
  void Check(int position) const {
    if (position < 0 || static_cast<size_t>(position) >= currency.size())
      throw Error(st->sql(), "no column at position " + std::to_string(position));
    if (!atRow) throw Error(st->sql(), "no current row");
  }
};

RowReader::RowReader(Connection& cn, const std::string& sql, const std::vector<Value>& params)
    : d_(std::make_unique<Impl>()) {
  d_->session = cn.sharedSession();
  // Joined before the statement is prepared, so inside a write scope the rows are read within its
  // transaction.
  detail::JoinWriteScope(d_->session);
  d_->st = std::make_unique<detail::Stmt>(*d_->session, sql);
  // SQLite prepares a text of blanks or comments alone to no statement.
  if (d_->st->empty()) throw Error(sql, "no statement");
  // Tested before the first step, so a writing statement is refused without having run.
  if (!sqlite3_stmt_readonly(d_->st->get())) throw Error(sql, "a row reader only reads");
  d_->st->Bind(params);
  const int n = sqlite3_column_count(d_->st->get());
  for (int i = 0; i < n; ++i) {
    std::string name = sqlite3_column_name(d_->st->get(), i);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    d_->lowerNames.push_back(std::move(name));
    // SQLite knows a declared type only for a result taken from a table column; for an expression
    // such as SUM(x) the pointer is null.
    d_->currency.push_back(detail::IsCurrencyType(sqlite3_column_decltype(d_->st->get(), i)));
  }
}

RowReader::~RowReader() = default;

// With two rows the calls give true, true, false; from then on `done` keeps Step from being called
// and the answer stays false.
bool RowReader::Next() {
  d_->atRow = !d_->done && d_->st->Step();
  d_->done = !d_->atRow;
  return d_->atRow;
}

int RowReader::ColumnCount() const { return static_cast<int>(d_->currency.size()); }

// Folds the name just as the constructor folded the stored ones. It needs no current row, so
// columns can be resolved before the first Next.
int RowReader::ColumnIndex(const std::string& column) const {
  std::string l = column;
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < d_->lowerNames.size(); ++i)
    if (d_->lowerNames[i] == l) return static_cast<int>(i);
  return -1;
}

int RowReader::Column(const std::string& column) const {
  const int p = ColumnIndex(column);
  if (p < 0) throw Error(d_->st->sql(), "no column " + column);
  return p;
}

bool RowReader::IsNull(int position) const {
  d_->Check(position);
  return sqlite3_column_type(d_->st->get(), position) == SQLITE_NULL;
}

// A stored "" gives a set but empty view, so it is told apart from Null here, though both end as
// "".
std::string RowReader::Text(int position) const {
  std::optional<std::string_view> text;
  Value value;
  Read(position, text, value);
  return text ? std::string(*text) : value.Text();
}

// The conversion goes into the caller's string because the local Value dies on return. Using the
// same scratch for another field overwrites the earlier view.
std::string_view RowReader::TextView(int position, std::string& scratch) const {
  std::optional<std::string_view> text;
  Value value;
  Read(position, text, value);
  if (text) return *text;
  scratch = value.Text();
  return scratch;
}

Value RowReader::Field(int position) const {
  d_->Check(position);
  return detail::ColumnValue(d_->st->get(), position, d_->currency[static_cast<size_t>(position)]);
}

RowReader::Stored RowReader::StoredField(int position) const {
  d_->Check(position);
  // One call to the statement; the value's own readers skip its per-call checks.
  sqlite3_value* v = sqlite3_column_value(d_->st->get(), position);
  Stored out;
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: break;
    // The number stays raw even in a currency column: 12.50 is stored as 125000, and the caller
    // asks Currency to tell.
    case SQLITE_INTEGER:
      out.type = Type::Integer;
      out.integer = sqlite3_value_int64(v);
      break;
    case SQLITE_FLOAT: out.type = Type::Real; break;
    case SQLITE_TEXT: {
      out.type = Type::Text;
      const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
      // The text is fetched before its byte count, the order SQLite asks for; the explicit length
      // keeps any zero bytes inside the text.
      out.text = std::string_view(p ? p : "", static_cast<size_t>(sqlite3_value_bytes(v)));
      break;
    }
    default: out.type = Type::Blob; break;
  }
  return out;
}

// Tests the position without Check, so it also answers before the first Next.
bool RowReader::Currency(int position) const {
  if (position < 0 || static_cast<size_t>(position) >= d_->currency.size())
    throw Error(d_->st->sql(), "no column at position " + std::to_string(position));
  return d_->currency[static_cast<size_t>(position)];
}

std::optional<std::string_view> RowReader::StoredText(int position) const {
  std::optional<std::string_view> text;
  Value value;
  Read(position, text, value);
  return text;
}

void RowReader::Read(int position, std::optional<std::string_view>& text, Value& value) const {
  d_->Check(position);
  sqlite3_stmt* st = d_->st->get();
  const bool currency = d_->currency[static_cast<size_t>(position)];
  // Cleared first, because callers take a set `text` as the sign that `value` is not to be used.
  text.reset();
  switch (sqlite3_column_type(st, position)) {
    case SQLITE_NULL: value = Value(); return;
    case SQLITE_INTEGER:
      value = currency ? Value(Money::FromRaw(sqlite3_column_int64(st, position)))
                       : Value(sqlite3_column_int64(st, position));
      return;
    case SQLITE_TEXT:
      if (!currency) {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, position));
        text = std::string_view(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, position)));
        value = Value();
        return;
      }
      // Text in a currency column leaves the switch here and is converted below, together with
      // reals and blobs.
      break;
  }
  value = detail::ColumnValue(st, position, currency);
}

}  // namespace db
