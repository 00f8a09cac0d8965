#include "guarantee/guarantee_list.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace guarantee {

namespace {

struct StepList {
  const char* code;
  Conditions conditions;
};

const std::vector<StepList>& StepLists() {
  static const std::vector<StepList> t = {
      {"99", {{"CATR", "PKN"}, {"Status", "ROR"}}},
      {"RB1", {{"WRKCode", "RB1"}, {"Status", "ROR"}}},
      {"FK1", {{"WRKCode", "RB1"}, {"Status", "ROR"}}},
      {"KN1", {{"CATR", "PKN"}, {"RKN", "FK1"}, {"SIT", "FZN"}, {"Status", "ROR"}}},
      {"RB2", {{"WRKCode", "RB2"}, {"Status", "ROR"}}},
      {"FK2", {{"WRKCode", "RB2"}, {"Status", "ROR"}}},
      {"KN2", {{"CATR", "PKN"}, {"RKN", "FK2"}, {"SIT", "FZN"}, {"Status", "ROR"}}},
  };
  return t;
}

// Cells of a listed row: grid column, journal column.
const std::pair<int, const char*> kCells[] = {
    {kColIdNo, "Id_No"},      {kColMnth, "Mnth"},         {kColMainGrp, "MainGrp"},
    {kColSubGrp, "SubGrp"},   {kColItemCode, "ItemCode"}, {kColTFNo, "TFNo"},
    {kColSPAP, "SPAP"},       {kColCATR, "CATR"},         {kColSBCATR, "SBCATR"},
    {kColWRKCode, "WRKCode"}, {kColRKN, "RKN"},           {kColLinkID, "LinkID"},
    {kColWG, "WG"},
};

}  // namespace

std::optional<Conditions> CandidateConditions(const std::string& stepCode) {
  for (const StepList& s : StepLists())
    if (stepCode == s.code) return s.conditions;
  return std::nullopt;
}

void LayOutList(forms::FlexGrid& grid, int columns) {
  grid.Clear();
  grid.FixedRows = 0;
  grid.FixedCols = 0;
  grid.Rows = 0;
  grid.Cols = columns;
  const int widths[6] = {0, 1100, 1100, 5250, 1100, 1400};
  for (int c = 0; c < columns; ++c) grid.ColWidth(c) = c < 6 ? widths[c] : 0;
}

std::string AmountText(const std::string& stored) {
  const std::optional<Money> m = Money::Parse(stored);
  return FormatMoneyText(FormatNumberPattern(m.value_or(Money()), "#,###,###.00"));
}

int64_t LoadGuaranteeCandidates(forms::FlexGrid& grid, const std::string& stepCode, std::optional<int64_t> idNo) {
  grid.Clear();
  grid.Rows = 0;
  const std::optional<Conditions> cond = CandidateConditions(stepCode);
  if (!cond) return 0;
  std::string sql = "SELECT * FROM VORN02 WHERE FYear = ?";
  std::vector<db::Value> params = {mdMain::CurVornYear};
  for (const auto& [col, value] : *cond) {
    sql += std::string(" AND ") + col + " = ?";
    params.emplace_back(std::string(value));
  }
  if (idNo) {
    sql += " AND Id_No = ?";
    params.emplace_back(*idNo);
  } else {
    sql += " ORDER BY D8601, Odr";
  }
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  std::vector<std::vector<std::pair<int, std::string>>> rows;
  int64_t link = 0;
  std::string lastDate;
  while (!rs.Eof()) {
    std::vector<std::pair<int, std::string>> cells;
    auto text = [&](const char* c) { return TrimStoredText(rs[c].Text()); };
    const std::string date = text("D8601");
    if (!rs["D8601"].IsNull()) cells.emplace_back(kColD8601, date);
    if (date != lastDate && !rs["TrnDate"].IsNull()) {
      cells.emplace_back(1, rs["TrnDate"].Text());
      lastDate = date;
    }
    if (!rs["Ref"].IsNull()) cells.emplace_back(2, " " + text("Ref"));
    if (!rs["Item"].IsNull()) cells.emplace_back(3, text("Item"));
    if (!rs["Amt"].IsNull())
      cells.emplace_back(kColAmt, FormatMoneyText(FormatNumberPattern(rs["Amt"].Cur(), "#,###,###.00")));
    if (!rs["Rem"].IsNull()) cells.emplace_back(5, text("Rem"));
    for (const auto& [col, name] : kCells)
      if (!rs[name].IsNull()) cells.emplace_back(col, text(name));
    if (!rs["LinkID"].IsNull()) link = rs["LinkID"].Int();
    rows.push_back(std::move(cells));
    rs.MoveNext();
  }
  rs.Close();
  cn.Close();
  grid.Rows = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r)
    for (const auto& [c, t] : rows[r])
      if (c < grid.Cols.get()) grid.TextMatrix(static_cast<int>(r), c) = t;
  return link;
}

}  // namespace guarantee
