/*
 * Reads state-revenue rows and totals for the working year through parameterised statements. One
 * column table serves both the waiting list and the single remittance: it names the columns to
 * select and says which field each one fills, so a new field needs a single entry there. The cash
 * total has its own grouped query.
 */
#include "remit/remit_data.h"

#include "core/database.h"
#include "core/mdMain.h"
#include "core/row_columns.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace remit {

namespace {

using R = StateRevenueRow;
// Id_No and D8601 each appear twice, filling a number for calculation and a text for display.
// Entries marked Stored override the table's default trimming.
const core::RowColumns<R> kColumns = {
    core::TextCopy::Trimmed,
    {{"Id_No", &R::IdNo},
     {"D8601", &R::D8601No},
     {"Id_No", &R::Id_No},
     {"LinkID", &R::LinkID},
     {"CATR", &R::CATR},
     {"SBCATR", &R::SBCATR},
     {"WRKCode", &R::WRKCode},
     {"Ref", &R::Ref},
     {"Item", &R::Item},
     {"MainGrp", &R::MainGrp},
     {"SubGrp", &R::SubGrp},
     {"ItemCode", &R::ItemCode},
     {"D8601", &R::D8601},
     {"JBLev", &R::JBLev},
     {"SPAP", &R::SPAP},
     {"SIT", &R::SIT},
     {"WG", &R::WG},
     {"CBQID", &R::CBQID},
     {"FID", &R::FID},
     {"RKN", &R::RKN},
     {"Mnth", &R::Mnth},
     {"Amt", &R::Amt},
     {"TrnDate", &R::TrnDate, core::TextCopy::Stored},
     {"BB_Id", &R::BB_Id, core::TextCopy::Stored},
     {"BB_Nm", &R::BB_Nm, core::TextCopy::Stored}},
};

}  // namespace

std::string StateRevenueAwaitingQuery() {
  return "SELECT " + kColumns.ColumnList() +
         " FROM VORN02 WHERE FYear = ? AND CATR = 'PUB' AND Status = 'ROR' ORDER BY D8601, Id_No";
}

std::vector<StateRevenueRow> ReadStateRevenueAwaiting() {
  return kColumns.ReadAll(StateRevenueAwaitingQuery(), {mdMain::CurVornYear});
}

std::optional<StateRevenueRow> ReadStateRevenueRemittance(int64_t idNo) {
  return kColumns.ReadFirst("SELECT * FROM VORN02 WHERE FYear = ? AND WRKCode = 'PUBJ' AND Id_No = ?",
                            {mdMain::CurVornYear, idNo});
}

// The HAVING clause drops funds at or below zero before the sums are added up, so an overdrawn
// fund does not reduce the others. Funds of 500, -200 and 300 give 800, not 600.
std::string StateRevenueCashInHandQuery() {
  return "SELECT Sum(CSH) AS SumOfCSH FROM VORN02 WHERE FYear = ? AND CATR = 'PUB' AND SPAP = 'CSH' AND SIT = 'HND'"
         " GROUP BY FID HAVING Sum(CSH) > 0";
}

Money StateRevenueCashInHand() {
  Money total;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(StateRevenueCashInHandQuery(), cn, {mdMain::CurVornYear});
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs["SumOfCSH"].IsNull()) total += rs["SumOfCSH"].Cur();
  rs.Close();
  cn.Close();
  return total;
}

}  // namespace remit
