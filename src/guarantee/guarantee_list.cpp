/*
 * Turns a step code into the journal rows that step can act on and shows them in a grid. The code
 * selects a set of conditions, ReadRowsWhere fetches the rows that meet them, and the loader
 * formats the cells in memory before it sizes and fills the grid. LayOutList must come before the
 * loader, which sets the row count but relies on the columns already laid out.
 */
#include "guarantee/guarantee_list.h"

#include "core/lookups.h"
#include "core/mdMyFunction.h"

namespace guarantee {

namespace {

struct StepList {
  const char* code;
  Conditions conditions;
};

// A step's candidates are largely the rows its predecessor left: FK1 asks for WRKCode RB1, while
// KN1 asks for RKN FK1 with SIT FZN.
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
const std::pair<int, std::optional<std::string> StoredRow::*> kCells[] = {
    {kColIdNo, &StoredRow::Id_No},      {kColMnth, &StoredRow::Mnth},         {kColMainGrp, &StoredRow::MainGrp},
    {kColSubGrp, &StoredRow::SubGrp},   {kColItemCode, &StoredRow::ItemCode}, {kColTFNo, &StoredRow::TFNo},
    {kColSPAP, &StoredRow::SPAP},       {kColCATR, &StoredRow::CATR},         {kColSBCATR, &StoredRow::SBCATR},
    {kColWRKCode, &StoredRow::WRKCode}, {kColRKN, &StoredRow::RKN},           {kColLinkID, &StoredRow::LinkID},
    {kColWG, &StoredRow::WG},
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
  // Columns from 6 on get width 0: they carry the ids and codes the screens read back, out of the
  // user's sight.
  const int widths[6] = {0, 1100, 1100, 5250, 1100, 1400};
  for (int c = 0; c < columns; ++c) grid.ColWidth(c) = c < 6 ? widths[c] : 0;
}

std::string AmountText(const std::string& stored) {
  // Text that does not parse is formatted as a zero amount.
  const std::optional<Money> m = Money::Parse(stored);
  return FormatMoneyText(FormatNumberPattern(m.value_or(Money()), "#,###,###.00"));
}

int64_t LoadGuaranteeCandidates(forms::FlexGrid& grid, const std::string& stepCode, std::optional<int64_t> idNo) {
  grid.Clear();
  grid.Rows = 0;
  const std::optional<Conditions> cond = CandidateConditions(stepCode);
  if (!cond) return 0;
  std::vector<std::vector<std::pair<int, std::string>>> rows;
  int64_t link = 0;
  std::string lastDate;
  for (const StoredRow& row : ReadRowsWhere(*cond, idNo)) {
    std::vector<std::pair<int, std::string>> cells;
    auto text = [](const std::optional<std::string>& v) { return TrimStoredText(v.value_or("")); };
    const std::string date = text(row.D8601);
    if (row.D8601) cells.emplace_back(kColD8601, date);
    // The date text stands on the first row of a run of equal dates, so three rows of one day show
    // it once. A row without TrnDate leaves lastDate alone, and the next row of that day shows it
    // instead.
    if (date != lastDate && row.TrnDate) {
      cells.emplace_back(1, *row.TrnDate);
      lastDate = date;
    }
    if (row.Ref) cells.emplace_back(2, " " + text(row.Ref));
    if (row.Item) cells.emplace_back(3, text(row.Item));
    if (row.Amt) cells.emplace_back(kColAmt, FormatMoneyText(FormatNumberPattern(*row.Amt, "#,###,###.00")));
    if (row.Rem) cells.emplace_back(5, text(row.Rem));
    for (const auto& [col, field] : kCells)
      if (const std::optional<std::string>& v = row.*field) cells.emplace_back(col, TrimStoredText(*v));
    if (row.LinkIDNo) link = *row.LinkIDNo;
    rows.push_back(std::move(cells));
  }
  grid.Rows = static_cast<int>(rows.size());
  // Cells past the grid's last column are skipped: with 34 columns LinkID (34) and WG (35) are
  // left out, with 36 they are kept.
  for (size_t r = 0; r < rows.size(); ++r)
    for (const auto& [c, t] : rows[r])
      if (c < grid.Cols.get()) grid.TextMatrix(static_cast<int>(r), c) = t;
  return link;
}

}  // namespace guarantee
