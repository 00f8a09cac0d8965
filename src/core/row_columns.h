#pragma once
// A read that copies the columns of its rows into a plain struct, each column into
// one member, told by a table of {column, member} instead of a copy written out
// for every struct. The rows stream through db::RowReader with each column found
// once per statement; every field reads as a recordset hands it out (a currency
// column as Money), Null leaving an optional member empty and a plain one "" or 0.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/row_reader.h"
#include "platform/db/value.h"

namespace core {

// A text member's copy: as stored, or with its leading and trailing blanks cut.
enum class TextCopy { Stored, Trimmed };

// One field into one member, as the member's type asks.
void ReadColumn(const db::RowReader& rd, int position, TextCopy copy, std::optional<std::string>& out);
void ReadColumn(const db::RowReader& rd, int position, TextCopy copy, std::string& out);
void ReadColumn(const db::RowReader& rd, int position, TextCopy copy, std::optional<int64_t>& out);
void ReadColumn(const db::RowReader& rd, int position, TextCopy copy, int64_t& out);
void ReadColumn(const db::RowReader& rd, int position, TextCopy copy, std::optional<Money>& out);

// A SELECT run on a read connection of its own: `start` once before the first
// row, then `take` with each row.
void ForEachRow(const std::string& sql, const std::vector<db::Value>& params,
                const std::function<void(const db::RowReader&)>& start,
                const std::function<void(const db::RowReader&)>& take);

template <typename Row>
class RowColumns {
 public:
  struct Column {
    using Member = std::variant<std::optional<std::string> Row::*, std::string Row::*, std::optional<int64_t> Row::*,
                                int64_t Row::*, std::optional<Money> Row::*>;
    template <typename M>
    Column(const char* name, M Row::*member, std::optional<TextCopy> copy = std::nullopt)
        : name(name), member(member), copy(copy) {}
    const char* name;
    Member member;
    std::optional<TextCopy> copy;  // none: as the table copies its texts
  };

  // Texts are copied as stored, or as `texts` says, but where a column says otherwise.
  RowColumns(std::initializer_list<Column> columns) : RowColumns(TextCopy::Stored, columns) {}
  RowColumns(TextCopy texts, std::initializer_list<Column> columns) : columns_(columns) {
    for (Column& c : columns_) c.copy = c.copy.value_or(texts);
  }

  // The table's columns, each once, as a SELECT names them ("D8601, TrnDate, ..."):
  // a statement that names only these is prepared and sorted at a fraction of the
  // cost of one that takes every column of a wide table.
  std::string ColumnList() const {
    std::string out;
    for (size_t i = 0; i < columns_.size(); ++i) {
      bool seen = false;
      for (size_t k = 0; k < i && !seen; ++k) seen = std::string_view(columns_[k].name) == columns_[i].name;
      if (seen) continue;
      if (!out.empty()) out += ", ";
      out += columns_[i].name;
    }
    return out;
  }

  // Every row of the statement; a column the result lacks throws db::Error.
  std::vector<Row> ReadAll(const std::string& sql, const std::vector<db::Value>& params) const {
    std::vector<Row> out;
    Stream(sql, params, [&](const std::vector<int>& at, const db::RowReader& rd) { Fill(rd, at, out.emplace_back()); });
    return out;
  }
  // The first row; none when there is none.
  std::optional<Row> ReadFirst(const std::string& sql, const std::vector<db::Value>& params) const {
    std::vector<Row> rows = ReadAll(sql, params);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }
  // Each row handed to `take` in one struct refilled from row to row, its texts
  // keeping their buffers: for a long list copied straight into a screen.
  void ForEach(const std::string& sql, const std::vector<db::Value>& params,
               const std::function<void(const Row&)>& take) const {
    Row row{};
    Stream(sql, params, [&](const std::vector<int>& at, const db::RowReader& rd) {
      Fill(rd, at, row);
      take(row);
    });
  }

 private:
  template <typename Each>
  void Stream(const std::string& sql, const std::vector<db::Value>& params, Each&& each) const {
    std::vector<int> at;
    ForEachRow(
        sql, params,
        [&](const db::RowReader& rd) {
          for (const Column& c : columns_) at.push_back(rd.Column(c.name));
        },
        [&](const db::RowReader& rd) { each(at, rd); });
  }
  void Fill(const db::RowReader& rd, const std::vector<int>& at, Row& row) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
      const Column& c = columns_[i];
      std::visit([&](auto member) { ReadColumn(rd, at[i], *c.copy, row.*member); }, c.member);
    }
  }

  std::vector<Column> columns_;
};

}  // namespace core
