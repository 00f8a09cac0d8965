/*
 * Reads VORN01 for the two budget registers and tells whether a year has rows in it. A month's
 * requests are copied into structs that own their texts, through one table of column bindings. The
 * year's rows are streamed instead: one reader walks them and hands each to the callback as views,
 * into the text as stored or into a buffer that the next row overwrites. Both reads sort by day,
 * so a caller can show a date at the first row of its day by comparing neighbours.
 */
#include "budget/budget_data.h"

#include <charconv>

#include "core/database.h"
#include "core/lookups.h"
#include "core/row_columns.h"
#include "platform/db/connection.h"
#include "platform/db/row_reader.h"

namespace budget {

bool YearHasBudgetRows(const std::string& fiscalYear) {
  return RowExists("SELECT Id_No FROM VORN01 WHERE FYear = ?", {fiscalYear});
}

std::vector<RequestRegisterRow> ReadRequestRegister(const std::string& fiscalYear, const std::string& month) {
  using R = RequestRegisterRow;
  // Static, so the bindings are built on the first call and shared by later ones.
  static const core::RowColumns<R> columns = {core::TextCopy::Trimmed,
                                              {{"D8601", &R::D8601},
                                               {"TrnDate", &R::TrnDate},
                                               {"PBerk", &R::PBerk},
                                               {"Item", &R::Item, core::TextCopy::Stored},
                                               {"Amt", &R::Amt},
                                               {"SndDate", &R::SndDate},
                                               {"Rem", &R::Rem}}};
  return columns.ReadAll("SELECT * FROM VORN01 WHERE TrnType = '2' AND FYear = ? AND Mnth = ? ORDER BY D8601, Id_No",
                         {fiscalYear, month});
}

void ForEachAllocationRegisterRow(const std::string& fiscalYear,
                                  const std::function<void(const AllocationRegisterRow&)>& take) {
  db::Connection cn;
  OpenReadConnection(cn);
  {
    // The block ends the reader's life before the connection under it is closed.
    db::RowReader rd(
        cn, "SELECT D8601, TrnDate, Ref, PBerk, Item, TrnType, Amt FROM VORN01 WHERE FYear = ? ORDER BY D8601, Id_No",
        {fiscalYear});
    const int pD8601 = rd.Column("D8601"), pTrnDate = rd.Column("TrnDate"), pRef = rd.Column("Ref"),
              pPBerk = rd.Column("PBerk"), pItem = rd.Column("Item"), pTrnType = rd.Column("TrnType"),
              pAmt = rd.Column("Amt");
    // An integer stored in a currency column is a raw amount, not the number to show, so such
    // columns are kept off the direct paths below.
    const bool dayAmount = rd.Currency(pD8601), amtAmount = rd.Currency(pAmt);
    // A field's text, none for Null; a stored text is read in one step, anything
    // else converted into the field's own buffer, so that the texts of one row
    // stand side by side.
    auto field = [&](int p, std::string& buffer) -> std::optional<std::string_view> {
      if (!rd.Currency(p)) {
        const db::RowReader::Stored s = rd.StoredField(p);
        if (s.type == db::RowReader::Type::Null) return std::nullopt;
        if (s.type == db::RowReader::Type::Text) return s.text;
      }
      // Currency columns skipped the Null test above and get theirs here.
      if (rd.IsNull(p)) return std::nullopt;
      return rd.TextView(p, buffer);
    };
    // One buffer for each text column: with a shared one, a later field would overwrite the text
    // an earlier view still points to.
    std::string day, date, ref, who, item, kind;
    auto trimmed = [&](int p, std::string& buffer) { return TrimStoredView(field(p, buffer).value_or("")); };
    // The day as stored is mostly a number: its text is written without a detour.
    auto dayText = [&]() -> std::string_view {
      if (!dayAmount) {
        const db::RowReader::Stored s = rd.StoredField(pD8601);
        if (s.type == db::RowReader::Type::Integer) {
          // The longest 64-bit integer takes 20 characters with its sign, so 24 suffice; the
          // second resize cuts the text to what was written, 8 characters for 20240105.
          day.resize(24);
          day.resize(
              static_cast<size_t>(std::to_chars(day.data(), day.data() + day.size(), s.integer).ptr - day.data()));
          return day;
        }
      }
      return trimmed(pD8601, day);
    };
    auto amountOf = [&]() {
      const db::RowReader::Stored s = rd.StoredField(pAmt);
      if (s.type == db::RowReader::Type::Null) return Money();
      if (amtAmount && s.type == db::RowReader::Type::Integer) return Money::FromRaw(s.integer);
      return rd.Field(pAmt).Cur();
    };
    // Reused for every row; each pass assigns all seven members, so nothing of the row before
    // remains.
    AllocationRegisterRow row;
    while (rd.Next()) {
      row.D8601 = dayText();
      row.TrnDate = field(pTrnDate, date);
      row.Ref = trimmed(pRef, ref);
      row.PBerk = trimmed(pPBerk, who);
      row.Item = trimmed(pItem, item);
      row.TrnType = field(pTrnType, kind).value_or("");
      row.Amt = amountOf();
      take(row);
    }
  }
  cn.Close();
}

}  // namespace budget
