/*
 * Runs a read query on a connection of its own and copies fields of its rows into typed variables.
 * ForEachRow passes the reader to its callbacks, which can call the ReadColumn overload matching
 * each target. Null empties an optional target and turns a plain one into "" or 0.
 */
#include "core/row_columns.h"

#include <charconv>
#include <string_view>

#include "core/database.h"
#include "core/lookups.h"
#include "platform/db/connection.h"

namespace core {

namespace {

// The field as text (Value::Text of what a recordset reads), none for Null; a
// view of the stored text itself where it is one, else of `scratch`.
std::optional<std::string_view> TextOf(const db::RowReader& rd, int position, TextCopy copy, std::string& scratch) {
  // The view returned points into the reader's row or into scratch, so it must be used before
  // either changes.
  std::optional<std::string_view> text;
  // Most fields are texts, whole numbers or Null as stored: read in one step,
  // without a value made and converted in between.
  if (!rd.Currency(position)) {
    const db::RowReader::Stored s = rd.StoredField(position);
    if (s.type == db::RowReader::Type::Null) return std::nullopt;
    if (s.type == db::RowReader::Type::Text) text = s.text;
    if (s.type == db::RowReader::Type::Integer) {
      // 24 characters hold any 64-bit integer, the longest taking 20 with its sign, so to_chars
      // can't run out of room.
      scratch.resize(24);
      char* const end = std::to_chars(scratch.data(), scratch.data() + scratch.size(), s.integer).ptr;
      scratch.resize(static_cast<size_t>(end - scratch.data()));
      text = scratch;
    }
  }
  // Reached by currency fields and by the stored types not handled above.
  if (!text) {
    db::Value value;
    rd.Read(position, text, value);
    if (!text) {
      if (value.IsNull()) return std::nullopt;
      scratch = value.Text();
      text = scratch;
    }
  }
  return copy == TextCopy::Trimmed ? TrimStoredView(*text) : *text;
}

// Callers test for Null first. Currency fields skip the shortcut and are converted by Value.
int64_t IntOf(const db::RowReader& rd, int position) {
  if (!rd.Currency(position)) {
    const db::RowReader::Stored s = rd.StoredField(position);
    if (s.type == db::RowReader::Type::Integer) return s.integer;
  }
  return rd.Field(position).Int();
}

}  // namespace

void ReadColumn(const db::RowReader& rd, int position, TextCopy copy, std::optional<std::string>& out) {
  std::string scratch;
  const std::optional<std::string_view> text = TextOf(rd, position, copy, scratch);
  // Assigning to a string already there can reuse its buffer when one variable is read row after
  // row.
  if (!text) out.reset();
  else if (out) out->assign(*text);
  else out.emplace(*text);
}

// Null and an empty text both end up as "".
void ReadColumn(const db::RowReader& rd, int position, TextCopy copy, std::string& out) {
  std::string scratch;
  out.assign(TextOf(rd, position, copy, scratch).value_or(std::string_view()));
}

void ReadColumn(const db::RowReader& rd, int position, TextCopy, std::optional<int64_t>& out) {
  if (rd.IsNull(position)) out.reset();
  else out = IntOf(rd, position);
}

// Null can't be told from a stored 0 here; the optional overload keeps them apart.
void ReadColumn(const db::RowReader& rd, int position, TextCopy, int64_t& out) {
  out = rd.IsNull(position) ? 0 : IntOf(rd, position);
}

void ReadColumn(const db::RowReader& rd, int position, TextCopy, std::optional<Money>& out) {
  const db::Value v = rd.Field(position);
  if (v.IsNull()) out.reset();
  else out = v.Cur();
}

void ForEachRow(const std::string& sql, const std::vector<db::Value>& params,
                const std::function<void(const db::RowReader&)>& start,
                const std::function<void(const db::RowReader&)>& take) {
  db::Connection cn;
  OpenReadConnection(cn);
  {
    db::RowReader rd(cn, sql, params);
    // Called once before the first row is fetched, so it runs even when the query returns nothing.
    // The inner block then destroys the reader before its connection closes.
    start(rd);
    while (rd.Next()) take(rd);
  }
  cn.Close();
}

}  // namespace core
