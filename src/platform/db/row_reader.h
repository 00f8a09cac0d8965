#pragma once
// The rows of one SELECT read in order, one at a time, straight from the file: for
// a screen that copies a long result into its own controls and needs no cursor to
// move back, no count first and nothing written through. Fields are read by the
// position ColumnIndex resolved once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/value.h"

namespace db {

class RowReader {
 public:
  // Every value from input is a bound parameter ("?").
  RowReader(Connection& cn, const std::string& sql, const std::vector<Value>& params = {});
  ~RowReader();
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;

  // Steps to the next row; false after the last.
  bool Next();
  int ColumnCount() const;
  // -1 when the result has no such column (case-insensitive, the first of equal names).
  int ColumnIndex(const std::string& column) const;
  // The same, throwing db::Error when the result has no such column.
  int Column(const std::string& column) const;

  // The current row's field as a recordset reads it (a currency column as Money).
  Value Field(int position) const;
  bool IsNull(int position) const;
  // Field(position).Text() without the copy into a Value for a stored text.
  std::string Text(int position) const;
  // The same as a view: of the stored text itself (valid until Next), or of
  // `scratch` holding the conversion.
  std::string_view TextView(int position, std::string& scratch) const;
  // The field's stored text, valid until Next; none when it is stored as anything
  // but text (Null, a number), or as text in a currency column.
  std::optional<std::string_view> StoredText(int position) const;
  // The field as SQLite holds it, without conversion: its type, the bytes of a
  // text (valid until Next), the number of an integer. For the cheapest read of
  // many fields; Field reads the rest.
  enum class Type { Null, Integer, Real, Text, Blob };
  struct Stored {
    Type type = Type::Null;
    std::string_view text;
    int64_t integer = 0;
  };
  Stored StoredField(int position) const;
  // Whether the column's declared type makes its numbers amounts (Field gives Money).
  bool Currency(int position) const;
  // Both at once: `text` as StoredText gives it, else `value` as Field gives it.
  void Read(int position, std::optional<std::string_view>& text, Value& value) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};

}  // namespace db
