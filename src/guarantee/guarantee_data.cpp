/*
 * Reads guarantee rows from the journal table VORN02 into StoredRow, within the current year held
 * in mdMain::CurVornYear. One column table serves the three readers, which differ only in how they
 * narrow the query: by row number, by row number and step, or by a list of conditions.
 */
#include "guarantee/guarantee_data.h"

#include <vector>

#include "core/mdMain.h"
#include "core/row_columns.h"

namespace guarantee {

namespace {

// D8601, LinkID and WG are each listed twice, filling one member for display and a second, ending
// in No, that callers use as a number. A new StoredRow member stays unfilled until it is listed
// here.
const core::RowColumns<StoredRow> kColumns = {
    {"D8601", &StoredRow::D8601},       {"TrnDate", &StoredRow::TrnDate},
    {"Item", &StoredRow::Item},         {"Rem", &StoredRow::Rem},
    {"Id_No", &StoredRow::Id_No},       {"Mnth", &StoredRow::Mnth},
    {"MainGrp", &StoredRow::MainGrp},   {"SubGrp", &StoredRow::SubGrp},
    {"ItemCode", &StoredRow::ItemCode}, {"TrnIN", &StoredRow::TrnIN},
    {"Ref", &StoredRow::Ref},           {"Ref2", &StoredRow::Ref2},
    {"FTran", &StoredRow::FTran},       {"CHQ_No", &StoredRow::CHQ_No},
    {"BB_Nm", &StoredRow::BB_Nm},       {"BB_Id", &StoredRow::BB_Id},
    {"OPRT8601", &StoredRow::OPRT8601}, {"OPRTDate", &StoredRow::OPRTDate},
    {"FID", &StoredRow::FID},           {"KNNRef", &StoredRow::KNNRef},
    {"KNNDate", &StoredRow::KNNDate},   {"TFNo", &StoredRow::TFNo},
    {"SPAP", &StoredRow::SPAP},         {"SPAP2", &StoredRow::SPAP2},
    {"CATR", &StoredRow::CATR},         {"SBCATR", &StoredRow::SBCATR},
    {"WRKCode", &StoredRow::WRKCode},   {"RKN", &StoredRow::RKN},
    {"DUE", &StoredRow::DUE},           {"TrnDate3", &StoredRow::TrnDate3},
    {"LinkID", &StoredRow::LinkID},     {"WG", &StoredRow::WG},
    {"D8601", &StoredRow::D8601No},     {"LinkID", &StoredRow::LinkIDNo},
    {"WG", &StoredRow::WGNo},           {"Amt", &StoredRow::Amt},
};

}  // namespace

std::optional<StoredRow> ReadStoredRow(int64_t idNo) {
  return kColumns.ReadFirst("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", {mdMain::CurVornYear, idNo});
}

// RKN must match as well, so a row belonging to another step comes back as no row.
std::optional<StoredRow> ReadStoredRowOfStep(const std::string& stepCode, int64_t idNo) {
  return kColumns.ReadFirst("SELECT * FROM VORN02 WHERE FYear = ? AND RKN = ? AND Id_No = ?",
                            {mdMain::CurVornYear, stepCode, idNo});
}

std::vector<StoredRow> ReadRowsWhere(const Conditions& conditions, std::optional<int64_t> idNo) {
  std::string sql = "SELECT * FROM VORN02 WHERE FYear = ?";
  std::vector<db::Value> params = {mdMain::CurVornYear};
  for (const auto& [col, value] : conditions) {
    // A column name cannot be bound, so col goes into the SQL as written and must be a fixed
    // VORN02 column name; the value is bound. Parameters follow the order of the marks: {"RKN",
    // "FK1"} with idNo 7 binds the year, "FK1" and 7.
    sql += std::string(" AND ") + col + " = ?";
    params.emplace_back(std::string(value));
  }
  if (idNo) {
    sql += " AND Id_No = ?";
    params.emplace_back(*idNo);
  } else {
    // Sorting applies only when no single row number was asked for.
    sql += " ORDER BY D8601, Odr";
  }
  return kColumns.ReadAll(sql, params);
}

}  // namespace guarantee
