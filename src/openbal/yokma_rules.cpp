/*
 * Turns the stored codes of brought-forward rows into what the screens show and decide, and reads
 * those rows from VORN02. The year functions share one check of the year text, and the row readers
 * share one column table that supplies both the SELECT list and the copying. HoldingOf serves two
 * ends: it names the form a stored row is in, and MoneyMovedOn takes its empty answer as a sign
 * that a later step changed the row.
 */
#include "openbal/yokma_rules.h"

#include "core/calendar_picker.h"
#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/row_columns.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace openbal {

namespace {

// Passes exactly four ASCII digits, so std::stoi below cannot throw; the callers turn an empty
// answer into "" or 0.
std::optional<int> YearNumber(const std::string& vornYear) {
  if (vornYear.size() != 4) return std::nullopt;
  for (char c : vornYear)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoi(vornYear);
}

std::string Trimmed(const Field& f) { return f ? TrimStoredText(*f) : std::string(); }

}  // namespace

std::string OpeningDateText(const std::string& vornYear) {
  // Written as every other row's date, so the journal reads one form of date.
  return YearNumber(vornYear) ? core::TrnDateText(OpeningD8601(vornYear)) : "";
}

int64_t OpeningD8601(const std::string& vornYear) {
  const auto y = YearNumber(vornYear);
  if (!y) return 0;
  // The year text is in the Buddhist era, 543 ahead, and the fiscal year opens in October of the
  // calendar year before, hence 544: "2567" gives 2023 * 10000 + 1001 = 20231001.
  return int64_t{*y - 544} * 10000 + 1001;
}

int YearPictureNumber(const std::string& vornYear) {
  const auto y = YearNumber(vornYear);
  if (!y || *y < 2563 || *y > 2574) return 0;
  return *y - 2562;
}

std::string WhereMoneyRemains(const Field& spap1, const Field& sit1, const Field& rem) {
  if (!spap1) return "";
  if (*spap1 == "CSH") return sit1 && *sit1 == "HND" ? "งส.ในมือ" : "";
  // A bank balance is no cash in hand: its own remark, or where it is. Shown as
  // cash, it merged with the cash row above it.
  if (*spap1 == "BNK") {
    const std::string r = Trimmed(rem);
    return r.empty() ? "เงินฝากธนาคาร" : r;
  }
  return Trimmed(rem);
}

// Cash has two spellings because the writers store guarantee cash with SIT CSH and other cash with
// HND. Bank rows are written with SIT "-", which says nothing alone, so SPAP must be BNK as well;
// "-" with another SPAP gives none.
std::optional<Holding> HoldingOf(const std::string& sit, const std::string& spap) {
  if (sit == "CSH" || sit == "HND") return Holding{0, "CSH", "1", false};
  if (sit == "BNK") return Holding{1, "BNK", "2", true};
  if (sit == "DBT") return Holding{2, "DBT", "3", false};
  if (sit == "FZN") return Holding{3, "FZN", "4", false};
  if (sit == "-" && spap == "BNK") return Holding{1, "BNK", "2", true};
  return std::nullopt;
}

std::optional<int> MediumBox(const std::string& medium) {
  if (medium == "CSH") return 0;
  if (medium == "CHQ") return 1;
  if (medium == "GRT") return 2;
  return std::nullopt;
}

// Looks for links first and reads the row's own state only when there are none. The first idNo
// parameter leaves the row itself out, so a link to its own number does not count; the other four
// fill the link columns. A row that is not found counts as not moved on.
bool MoneyMovedOn(const std::string& fiscalYear, int64_t idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(
      "SELECT Count(*) AS N FROM VORN02 WHERE FYear = ? AND Id_No <> ?"
      " AND (WG = ? OR CBQID = ? OR CSHMJ = ? OR WDJ = ?)",
      cn, {fiscalYear, idNo, idNo, idNo, idNo, idNo});
  bool moved = !rs.Eof() && rs["N"].Int() > 0;
  rs.Close();
  if (!moved) {
    rs.Open("SELECT SIT, SPAP FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {fiscalYear, idNo});
    if (!rs.Eof()) moved = !HoldingOf(TrimStoredText(rs["SIT"].Text()), TrimStoredText(rs["SPAP"].Text()));
    rs.Close();
  }
  cn.Close();
  return moved;
}

std::string StoredBorrower(int64_t idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Borwr FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {mdMain::CurVornYear, idNo});
  std::string b = rs.Eof() ? std::string() : TrimStoredText(rs["Borwr"].Text());
  rs.Close();
  cn.Close();
  return b;
}

namespace {

using B = BroughtForwardRow;
// D8601 is listed twice on purpose: once for the number, once for the text that can still tell
// Null from a value.
const core::RowColumns<B> kBroughtForward = {
    {"D8601", &B::D8601},       {"D8601", &B::D8601Text},   {"TrnDate", &B::TrnDate},   {"Ref", &B::Ref},
    {"Item", &B::Item},         {"SPAP", &B::SPAP},         {"SPAP1", &B::SPAP1},       {"SPAP2", &B::SPAP2},
    {"SIT", &B::SIT},           {"SIT1", &B::SIT1},         {"TFNo", &B::TFNo},         {"BB_Id", &B::BB_Id},
    {"BB_Nm", &B::BB_Nm},       {"PKNBY", &B::PKNBY},       {"Borwr", &B::Borwr},       {"Rem", &B::Rem},
    {"Id_No", &B::Id_No},       {"Mnth", &B::Mnth},         {"MainGrp", &B::MainGrp},   {"SubGrp", &B::SubGrp},
    {"ItemCode", &B::ItemCode}, {"TrnIN", &B::TrnIN},       {"Ref2", &B::Ref2},         {"FTran", &B::FTran},
    {"CHQ_No", &B::CHQ_No},     {"OPRT8601", &B::OPRT8601}, {"OPRTDate", &B::OPRTDate}, {"CATR", &B::CATR},
    {"SBCATR", &B::SBCATR},     {"WRKCode", &B::WRKCode},   {"RKN", &B::RKN},           {"Amt", &B::Amt},
};

// Only the columns the table copies: the journal's rows are wide.
const std::string& SelectBroughtForward() {
  static const std::string select = "SELECT " + kBroughtForward.ColumnList() + " FROM VORN02";
  return select;
}

}  // namespace

std::optional<BroughtForwardRow> ReadBroughtForwardRow(int64_t idNo) {
  return kBroughtForward.ReadFirst(SelectBroughtForward() + " WHERE FYear = ? AND YM = 'Y' AND Id_No = ?",
                                   {mdMain::CurVornYear, idNo});
}

void ForEachBroughtForwardRow(const std::string& fiscalYear, std::optional<int64_t> idNo,
                              const std::function<void(const BroughtForwardRow&)>& take) {
  // Sorting by D8601 first keeps the rows of one day together, which a list that shows the date
  // once per run depends on.
  const std::string order = " ORDER BY D8601, Id_No, Odr, TrnType";
  if (idNo)
    kBroughtForward.ForEach(SelectBroughtForward() + " WHERE YM = 'Y' AND FYear = ? AND Id_No = ?" + order,
                            {fiscalYear, *idNo}, take);
  else kBroughtForward.ForEach(SelectBroughtForward() + " WHERE YM = 'Y' AND FYear = ?" + order, {fiscalYear}, take);
}

}  // namespace openbal
