/*
 * Reads advances and their returns out of the journal table VORN02, always within the working year
 * held in mdMain::CurVornYear, so that year must be set before a call. Whole rows go through one
 * shared column map into StoredRow, while the list and the single-day lookup select just the
 * columns they use. Nothing here writes to the file.
 */
#include "advance/advance_data.h"

#include "core/database.h"
#include "core/mdMain.h"
#include "core/row_columns.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace advance {

namespace {

// Pairs a column's name with the field it fills. Six columns appear twice because each fills two
// fields: D8601, for one, goes to both D8601 and D8601No. The queries using this map select *, so
// a column added here needs no change to their SQL.
const core::RowColumns<StoredRow> kColumns = {
    {"D8601", &StoredRow::D8601},     {"TrnDate", &StoredRow::TrnDate}, {"Ref", &StoredRow::Ref},
    {"Item", &StoredRow::Item},       {"Id_No", &StoredRow::Id_No},     {"Mnth", &StoredRow::Mnth},
    {"MainGrp", &StoredRow::MainGrp}, {"SubGrp", &StoredRow::SubGrp},   {"ItemCode", &StoredRow::ItemCode},
    {"TrnIN", &StoredRow::TrnIN},     {"TrnOUT", &StoredRow::TrnOUT},   {"Status", &StoredRow::Status},
    {"Ref2", &StoredRow::Ref2},       {"FTran", &StoredRow::FTran},     {"TFNo", &StoredRow::TFNo},
    {"SBRKN", &StoredRow::SBRKN},     {"KNNBY", &StoredRow::KNNBY},     {"RKN", &StoredRow::RKN},
    {"CSH", &StoredRow::CSH},         {"BSK", &StoredRow::BSK},         {"LinkID", &StoredRow::LinkID},
    {"CATR", &StoredRow::CATR},       {"SBCATR", &StoredRow::SBCATR},   {"WG", &StoredRow::WG},
    {"CBQID", &StoredRow::CBQID},     {"Rem", &StoredRow::Rem},         {"YKFStatus", &StoredRow::YKFStatus},
    {"D8601", &StoredRow::D8601No},   {"Id_No", &StoredRow::IdNo},      {"WG", &StoredRow::WGNo},
    {"CBQID", &StoredRow::CBQIDNo},   {"Amt", &StoredRow::Amt},         {"CSH", &StoredRow::CSHAmt},
    {"BSK", &StoredRow::BSKAmt},
};

}  // namespace

std::optional<StoredRow> ReadReturnRow(int64_t idNo) {
  return kColumns.ReadFirst("SELECT * FROM VORN02 WHERE FYear = ? AND RKN = 'KNN' AND Id_No = ?",
                            {mdMain::CurVornYear, idNo});
}

// Answers 0 both when the year has no such row and when its D8601 is null, so a caller can't tell
// the two apart.
int64_t RowDay(int64_t idNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT D8601 FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenForwardOnly, db::adLockReadOnly,
          {mdMain::CurVornYear, idNo});
  // Eof is tested first, so the column is read only when there is a row.
  const int64_t day = !rs.Eof() && !rs["D8601"].IsNull() ? rs["D8601"].Int() : 0;
  rs.Close();
  cn.Close();
  return day;
}

std::vector<StoredRow> ReadOpenAdvances() {
  return kColumns.ReadAll(
      "SELECT * FROM VORN02 WHERE FYear = ? AND WRKCode = 'YMM' AND Status = 'ROR' "
      "ORDER BY D8601, Odr, TrnType",
      {mdMain::CurVornYear});
}

// The Status test is repeated here, so an advance that has left 'ROR' since it was listed is no
// longer found.
std::optional<StoredRow> ReadOpenAdvance(int64_t idNo) {
  return kColumns.ReadFirst(
      "SELECT * FROM VORN02 WHERE FYear = ? AND WRKCode = 'YMM' AND Id_No = ? AND Status = 'ROR' "
      "ORDER BY D8601, Odr, TrnType",
      {mdMain::CurVornYear, idNo});
}

// Matches a row of any kind or status, unlike the lookups above.
std::optional<StoredRow> ReadAdvanceRow(int64_t idNo) {
  return kColumns.ReadFirst("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", {mdMain::CurVornYear, idNo});
}

// Advances of every Status are passed to take, not just the 'ROR' ones, ordered by day, then Odr,
// then TrnType.
void ForEachListedAdvance(const std::function<void(const ListedAdvance&)>& take) {
  using L = ListedAdvance;
  constexpr core::TextCopy stored = core::TextCopy::Stored;
  // Built once, at the first call. Trimmed is the rule for the whole map, and TrnDate, FTran and
  // TFNo override it with Stored. A column added here must also be added to the SELECT below,
  // which names its columns.
  static const core::RowColumns<L> columns = {
      core::TextCopy::Trimmed,
      {{"D8601", &L::D8601},
       {"TrnDate", &L::TrnDate, stored},
       {"Ref", &L::Ref},
       {"Item", &L::Item},
       {"Amt", &L::Amt},
       {"Id_No", &L::Id_No},
       {"Mnth", &L::Mnth},
       {"MainGrp", &L::MainGrp},
       {"SubGrp", &L::SubGrp},
       {"ItemCode", &L::ItemCode},
       {"TrnOUT", &L::TrnOUT},
       {"YKFStatus", &L::YKFStatus},
       {"Ref2", &L::Ref2},
       {"Status", &L::Status},
       {"FTran", &L::FTran, stored},
       {"TFNo", &L::TFNo, stored}},
  };
  // The columns the list shows or keeps, not the row's every column.
  columns.ForEach(
      "SELECT D8601, TrnDate, Ref, Item, Amt, Id_No, Mnth, MainGrp, SubGrp, ItemCode, TrnOUT, YKFStatus,"
      " Ref2, Status, FTran, TFNo FROM VORN02 WHERE FYear = ? AND WRKCode = 'YMM'"
      " ORDER BY D8601, Odr, TrnType",
      {mdMain::CurVornYear}, take);
}

}  // namespace advance
