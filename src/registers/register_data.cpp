/*
 * Runs SELECT statements on the VORN02 and BookBank tables and turns each result row into a
 * struct. The journal reads bind mdMain::CurVornYear to their one placeholder. A static RowColumns
 * table pairs column names with struct members, and the rows then go to the caller's callback or
 * into a vector. Guarantee money takes two steps: GuaranteeKeys gives the ordered keys, and
 * ForEachGuaranteeRow reads the rows of the keys the caller passes back.
 */
#include "registers/register_data.h"

#include <unordered_set>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/row_columns.h"
#include "platform/db/connection.h"
#include "platform/db/row_reader.h"

namespace registers {

namespace {

constexpr core::TextCopy kStored = core::TextCopy::Stored;
constexpr core::TextCopy kTrimmed = core::TextCopy::Trimmed;

}  // namespace

void ForEachVoucher(const std::function<void(const VoucherRow&)>& take) {
  using R = VoucherRow;
  // The leading kTrimmed is the default for the whole table, so CodeJ and Item need their own
  // kStored to keep their spaces.
  static const core::RowColumns<R> columns = {
      kTrimmed,
      {{"D8601", &R::D8601},
       {"TrnDate", &R::TrnDate},
       {"CodeJ", &R::CodeJ, kStored},
       {"Ref", &R::Ref},
       {"Item", &R::Item, kStored},
       {"Amt", &R::Amt}},
  };
  // The parentheses hold the two books together. Without them AND would bind first and the BJ rows
  // of all years would come in.
  columns.ForEach(
      "SELECT D8601, TrnDate, CodeJ, Ref, Item, Amt FROM VORN02 "
      "WHERE FYear = ? AND (CodeJ = 'BK' OR CodeJ = 'BJ') ORDER BY D8601, Id_No",
      {mdMain::CurVornYear}, take);
}

namespace {

// `only` goes into the SQL as it stands, so it must start with " AND" and bring no placeholder of
// its own: the caller binds the year and nothing else.
std::string GuaranteeRowsSql(const std::string& only) {
  return "SELECT Id_No, WG, WRKCode, Item, SBCATR, TrnDate, Ref, Amt, DUE, TrnDate2, Ref2, Amt2, TrnDate3,"
         " KNNDate, YM, SIT FROM VORN02 WHERE FYear = ? AND PKT = 'Y'" +
         only + " ORDER BY D8601, Id_No";
}

void ReadGuaranteeRows(const std::string& sql, const std::function<void(const GuaranteeRow&)>& take) {
  using R = GuaranteeRow;
  static const core::RowColumns<R> columns = {
      {"Id_No", &R::Id_No},
      {"WG", &R::WG},
      {"WRKCode", &R::WRKCode, kTrimmed},
      {"Item", &R::Item},
      {"SBCATR", &R::SBCATR},
      {"TrnDate", &R::TrnDate},
      {"Ref", &R::Ref},
      {"Amt", &R::Amt},
      {"DUE", &R::DUE},
      {"TrnDate2", &R::TrnDate2},
      {"Ref2", &R::Ref2},
      {"Amt2", &R::Amt2},
      {"TrnDate3", &R::TrnDate3},
      {"KNNDate", &R::KNNDate, kTrimmed},
      {"YM", &R::YM},
      {"SIT", &R::SIT},
  };
  // Ordered, so that a line keeps its number from one opening to the next.
  columns.ForEach(sql, {mdMain::CurVornYear}, take);
}

}  // namespace

void ForEachGuaranteeRow(const std::vector<int64_t>& keys, const std::function<void(const GuaranteeRow&)>& take) {
  // With no keys the condition would read IN (), which standard SQL does not allow, so nothing is
  // read and `take` is not called.
  if (!keys.empty()) ReadGuaranteeRows(GuaranteeRowsQuery(keys), take);
}

// Filter and order match GuaranteeRowsSql, so the keys come out in the order in which the full
// rows would first show them.
std::string GuaranteeKeysQuery() {
  return "SELECT Id_No, WG FROM VORN02 WHERE FYear = ? AND PKT = 'Y' ORDER BY D8601, Id_No";
}

std::string GuaranteeRowsQuery(const std::vector<int64_t>& keys) {
  std::string in;
  for (int64_t k : keys) in += (in.empty() ? "" : ", ") + std::to_string(k);
  // The CASE is GuaranteeKeyOf written in SQL, and the two must change together. A Null WG fails
  // the test and falls to Id_No. Keys 12 and 40 give IN (12, 40).
  return GuaranteeRowsSql(" AND (CASE WHEN WG > 0 THEN WG ELSE Id_No END) IN (" + in + ")");
}

std::vector<int64_t> GuaranteeKeys() {
  std::vector<int64_t> keys;
  std::unordered_set<int64_t> seen;
  db::Connection cn;
  OpenReadConnection(cn);
  db::RowReader rd(cn, GuaranteeKeysQuery(), {mdMain::CurVornYear});
  while (rd.Next()) {
    const int64_t key = GuaranteeKeyOf(rd.Field(0).Int(), rd.IsNull(1) ? 0 : rd.Field(1).Int());
    // The set only spots repeats; the vector keeps the order of first sight. Rows (Id_No 5, WG 0),
    // (6, 3), (8, 3) give the keys 5, 3.
    if (seen.insert(key).second) keys.push_back(key);
  }
  cn.Close();
  return keys;
}

void ForEachPassbookRow(const std::function<void(const PassbookRow&)>& take) {
  using R = PassbookRow;
  static const core::RowColumns<R> columns = {
      {"TrnDate", &R::TrnDate}, {"Ref", &R::Ref},   {"JBLev", &R::JBLev},
      {"Amt2", &R::Amt2},       {"Amt3", &R::Amt3}, {"Rem", &R::Rem, kTrimmed},
  };
  // The SELECT list comes from the table itself, so a column added there is read without touching
  // this text.
  columns.ForEach("SELECT " + columns.ColumnList() +
                      " FROM VORN02 WHERE FYear = ? AND PKT = 'Y' AND (JBLev = 'F' OR JBLev = 'K') ORDER BY D8601, Odr",
                  {mdMain::CurVornYear}, take);
}

void ForEachDocumentRow(const std::function<void(const DocumentRow&)>& take) {
  using R = DocumentRow;
  static const core::RowColumns<R> columns = {
      kTrimmed,
      {{"D8601", &R::D8601},
       {"TrnDate", &R::TrnDate},
       {"WRKCode", &R::WRKCode, kStored},
       {"Status", &R::Status},
       {"Item", &R::Item},
       {"CHQ_No", &R::CHQ_No},
       {"Ref", &R::Ref},
       {"Amt", &R::Amt},
       {"TrnDate2", &R::TrnDate2},
       {"Rem", &R::Rem}},
  };
  columns.ForEach(
      "SELECT D8601, TrnDate, WRKCode, Status, Item, CHQ_No, Ref, Amt, TrnDate2, Rem FROM VORN02 "
      "WHERE FYear = ? AND (WRKCode = 'YMM' OR WRKCode = 'RCHQ') ORDER BY D8601, Id_No",
      {mdMain::CurVornYear}, take);
}

std::vector<PassbookAccount> PassbookAccounts() {
  using R = PassbookAccount;
  static const core::RowColumns<R> columns = {kTrimmed, {{"BB_Id", &R::BB_Id}, {"BB_Nm", &R::BB_Nm}}};
  return columns.ReadAll("SELECT BB_Id, BB_Nm FROM BookBank ORDER BY BB_No", {});
}

}  // namespace registers
