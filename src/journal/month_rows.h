#pragma once
// The rows of one journal month as the grid reads them (JournalMonthQuery),
// streamed straight from the file: each field is read once and kept as stored, a
// text without a copy, so that a month costs what it holds. Opens its own read
// connection; nothing is written.
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_grid.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/row_reader.h"
#include "platform/db/value.h"

namespace journal {

// One field of the row being read: a stored text (a view valid only while its row
// is given), an integer as it is, anything else as a recordset reads it.
class MonthField {
 public:
  bool Null() const { return kind_ == Kind::Null; }
  // The field as a recordset gives it.
  db::Value Value() const;
  // The text as a grid cell takes it, into `out` (whose storage is reused); a Null
  // field leaves it empty.
  void CellInto(Conv conv, std::string& out) const;
  // The same, appended to `out`.
  void AppendCell(Conv conv, std::string& out) const;
  // The same for a field not stored as text, nor Null.
  void AppendOtherCell(Conv conv, std::string& out) const;

 private:
  friend class MonthRow;
  void Read(const db::RowReader& rd, int position, bool currency);
  // Appended to a row's key with its kind and length, so two rows give equal keys
  // only when every field is equal.
  void AppendTo(std::string& key) const;
  enum class Kind : char { Null, Text, Int, Amount, Other };
  // Its text (as db::Value::Text gives it), in `scratch` when it is not stored as text.
  std::string_view View(std::string& scratch) const;

  Kind kind_ = Kind::Null;
  std::string_view text_;
  int64_t integer_ = 0;  // an Int, or an Amount's ten-thousandths
  db::Value value_;      // Other
};

// The month row being read; the same object, read anew, for every row of a read.
class MonthRow {
 public:
  const MonthField& D8601() const { return At(d8601_); }
  const MonthField& TrnDate() const { return At(trnDate_); }
  const MonthField& Amt() const { return At(amt_); }
  // The field of JournalFieldColumns()[i].
  const MonthField& OfColumn(size_t i) const { return At(columns_[i]); }
  // The fields the tag, marker, remark and tint rules read, into `st`: views
  // valid until the next row.
  void StateInto(RowStateView& st) const;
  // Every field of the row appended to `key`, with its kind and length: two rows
  // give equal keys only when every field is equal.
  void AppendKey(std::string& key) const;

 private:
  friend class MonthRows;
  const MonthField& At(int position) const { return fields_[static_cast<size_t>(position)]; }
  void Read(const db::RowReader& rd);

  std::vector<MonthField> fields_;
  std::vector<char> currency_;  // by position
  std::vector<int> columns_;    // positions of JournalFieldColumns
  int d8601_ = 0, trnDate_ = 0, amt_ = 0;
  std::array<int, 12> state_{};  // positions of the row state's fields, as kStateFields lists them
  mutable std::array<std::string, 12> stateScratch_;  // those fields not stored as text, as text
};

// The rows of `month` ("01".."12") of fiscal year `year` in the journal's order,
// read one at a time. The statement runs (and fails, with db::Error) on
// construction; the connection closes with the last row or the object.
class MonthRows {
 public:
  MonthRows(const std::string& year, const std::string& month);
  ~MonthRows();
  MonthRows(const MonthRows&) = delete;
  MonthRows& operator=(const MonthRows&) = delete;
  // The next row, valid until the next call; nullptr after the last.
  const MonthRow* Next();

 private:
  db::Connection cn_;
  std::unique_ptr<db::RowReader> rd_;
  MonthRow row_;
};

// Inline, as the grid calls them for every cell of a month.
inline void MonthField::CellInto(Conv conv, std::string& out) const {
  out.clear();
  AppendCell(conv, out);
}

inline void MonthField::AppendCell(Conv conv, std::string& out) const {
  if (kind_ == Kind::Text) {
    // Most cells: a stored text, trimmed of the spaces at its ends.
    const char* b = text_.data();
    const char* e = b + text_.size();
    if (conv != Conv::Text) {
      while (b != e && *b == ' ') ++b;
      while (e != b && e[-1] == ' ') --e;
      if (conv == Conv::SpacePlusTrimmed) out += ' ';
    }
    out.append(b, static_cast<size_t>(e - b));
    return;
  }
  if (Null()) return;
  AppendOtherCell(conv, out);
}

}  // namespace journal
