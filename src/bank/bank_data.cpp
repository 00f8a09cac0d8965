/*
 * Runs the bank screens' queries on VORN02 and the chart FDB for the year in mdMain::CurVornYear
 * and turns the rows into plain structs. Each read opens a connection, copies the values out and
 * lets it go, so results stay valid afterwards and no state is kept between calls. Single values
 * go through ReadFirst; whole journal rows go through ReadRows, which fills StoredRow from a table
 * of columns. How Null comes back differs: the small readers turn it into "" or 0, while StoredRow
 * keeps it as an empty field.
 */
#include "bank/bank_data.h"

#include <set>

#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"

namespace bank {

namespace {

// What `take` makes of the statement's first row; none when it finds no row.
template <class Take>
auto ReadFirst(const std::string& sql, const std::vector<db::Value>& params, Take take)
    -> std::optional<decltype(take(std::declval<const db::Recordset&>()))> {
  // `take` has to copy what it needs, as the recordset is closed before the result is returned.
  // When `take` itself returns an optional, the outer level tells whether a row was found and the
  // inner one whether it had a value.
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  std::optional<decltype(take(rs))> out;
  if (!rs.Eof()) out = take(rs);
  rs.Close();
  cn.Close();
  return out;
}

int64_t IntOr0(const db::Recordset& rs, const char* c) { return rs[c].IsNull() ? 0 : rs[c].Int(); }
Money MoneyOr0(const db::Recordset& rs, const char* c) { return rs[c].IsNull() ? Money() : rs[c].Cur(); }

// A row that can carry a withdrawal: held in the bank or as interest, or one that
// brought money into the bank (a deposit of cash or of a cheque among them).
std::string Carries(const std::string& v) {
  // The outer brackets keep the ORs together when callers add further conditions with AND. A Null
  // BNK fails its comparison, so such a row counts only by its SPAP. `v` is put into the statement
  // as text: pass table aliases only.
  return "(" + v + ".SPAP = 'BNK' OR " + v + ".SPAP = 'INT' OR " + v + ".BNK > 0)";
}

}  // namespace

// The sum covers the whole group, including rows that carry no withdrawal or belong to another
// fund. With a deposit of 1,000 in row 12 and a withdrawal of -400 in row 30, both of group 7, row
// 12 is offered with Left 600. The bound values follow the question marks: the year for the sums,
// year and fund for the groups, year and fund for the rows.
std::vector<BankSourceRow> ReadFundBankRows(const std::string& fid) {
  std::vector<BankSourceRow> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The bank money of every row's group comes with the rows, grouped over the
  // groups of this fund's bank rows only; a group is offered once, by its first
  // such row.
  rs.Open("SELECT v.Id_No, v.LinkID, v.WG, v.TrnDate, v.Item, v.FID, v.MainGrp, v.SubGrp, v.ItemCode, "
          "v.CATR, v.RKN, g.S FROM VORN02 AS v JOIN (SELECT WG, Sum(BNK) AS S FROM VORN02 WHERE FYear = ? "
          "AND WG IN (SELECT WG FROM VORN02 AS c WHERE c.FYear = ? AND c.FID = ? AND " +
              Carries("c") + ") GROUP BY WG) AS g ON g.WG = v.WG WHERE v.FYear = ? AND v.FID = ? AND " + Carries("v") +
              " AND v.WG <> 0 AND g.S > 0 ORDER BY v.Id_No",
          cn, {mdMain::CurVornYear, mdMain::CurVornYear, fid, mdMain::CurVornYear, fid});
  std::set<int64_t> groups;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The rows arrive by Id_No, so the first one seen of a group is the one with the lowest
    // number; later ones are skipped.
    if (!groups.insert(rs["WG"].Int()).second) continue;
    auto text = [&](const char* c) { return rs[c].IsNull() ? std::string() : TrimStoredText(rs[c].Text()); };
    BankSourceRow r;
    r.IdNo = rs["Id_No"].Int();
    r.LinkID = rs["LinkID"].IsNull() ? 0 : rs["LinkID"].Int();
    r.WG = rs["WG"].Int();
    r.TrnDate = text("TrnDate");
    r.Item = text("Item");
    r.FID = text("FID");
    r.MainGrp = text("MainGrp");
    r.SubGrp = text("SubGrp");
    r.ItemCode = text("ItemCode");
    r.CATR = text("CATR");
    r.RKN = text("RKN");
    // Needs no test for Null: the statement keeps only groups whose sum is above 0.
    r.Left = rs["S"].Cur();
    out.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return out;
}

std::string BankSumsByFundQuery() {
  // The sums come from the fund index alone, in its order. Whether a row of the
  // fund carries a withdrawal is asked of the funds holding bank money only, and
  // stops at the first such row whose group still holds bank money.
  const std::string key = "ifnull(trim(y.FID), '')";
  // ?1 stands in several places but is bound once. The CASEs spare funds without bank money the
  // inner queries: deposits of 500 and withdrawals of -500 sum to 0, which gives Drawable 0 and
  // Null names. A Null sum takes the same way, as its comparison with 0 is not true.
  return "SELECT y.FID, Sum(y.BNK) AS S, CASE WHEN Sum(y.BNK) <> 0 THEN EXISTS (SELECT 1 FROM VORN02 AS v"
         " WHERE v.FYear = ?1 AND v.FID = " +
         key + " AND " + Carries("v") +
         " AND v.WG <> 0 AND (SELECT Sum(g.BNK) FROM VORN02 AS g WHERE g.FYear = ?1 AND g.WG = v.WG) > 0)"
         " ELSE 0 END AS Drawable, CASE WHEN Sum(y.BNK) <> 0 THEN (SELECT Name FROM FDB WHERE Id_No = " +
         key + ") END AS Name, CASE WHEN Sum(y.BNK) <> 0 THEN (SELECT sName FROM FDB WHERE Id_No = " + key +
         ") END AS sName FROM VORN02 AS y WHERE y.FYear = ?1 GROUP BY y.FID ORDER BY y.FID";
}

std::vector<FundBankSum> ReadBankSumsByFund() {
  std::vector<FundBankSum> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::RowReader rd(cn, BankSumsByFundQuery(), {mdMain::CurVornYear});
  // Column positions are looked up once, before the loop, rather than by name for each fund.
  const int pFid = rd.Column("FID"), pSum = rd.Column("S"), pDrawable = rd.Column("Drawable"),
            pName = rd.Column("Name"), pShort = rd.Column("sName");
  std::string scratch;
  // Copies the view into a string at once, since the next call uses scratch again and the next row
  // replaces the text.
  auto trimmed = [&](int p) { return std::string(TrimStoredView(rd.TextView(p, scratch))); };
  while (rd.Next()) {
    FundBankSum& f = out.emplace_back();
    f.fid = trimmed(pFid);
    // A Null sum leaves the field empty, which keeps it apart from a sum of 0.
    if (!rd.IsNull(pSum)) f.sum = rd.Field(pSum).Cur();
    f.drawable = !rd.IsNull(pDrawable) && rd.Field(pDrawable).Int() != 0;
    f.name = trimmed(pName);
    f.shortName = trimmed(pShort);
  }
  return out;
}

std::vector<FundCash> ReadFundsCashInHand(CashUse use) {
  std::vector<FundCash> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The list becomes part of the statement's text, not a bound value, so it has to be a bracketed
  // SQL list.
  const std::string kinds = use == CashUse::Lending ? kHeldForOthersCatr : "('TAX')";
  // A row is left out when either its fund's category in the chart or its own is in the list.
  // IFNULL is needed because Null NOT IN a list is not true, which would drop the rows without a
  // category.
  const std::string notHeld =
      " AND FID NOT IN (SELECT Id_No FROM FDB WHERE CATR IN " + kinds + ") AND IFNULL(CATR, '') NOT IN " + kinds;
  rs.Open("SELECT FID, Sum(HNDBal) AS SumOfHNDBAL FROM VORN02 WHERE FYear = ? AND SPAP = 'CSH'" + notHeld +
              " GROUP BY FID HAVING Sum(HNDBal) > 0 ORDER BY FID",
          cn, {mdMain::CurVornYear});
  for (; !rs.Eof(); rs.MoveNext()) out.push_back({TrimStoredText(rs["FID"].Text()), rs["SumOfHNDBAL"].Cur()});
  rs.Close();
  cn.Close();
  return out;
}

std::optional<Money> StoredRowAmount(int64_t idNo) {
  // value_or folds the two levels of optional into one, so a missing row and a Null amount look
  // the same to the caller.
  return ReadFirst(
             "SELECT Amt FROM VORN02 WHERE FYear = ? AND Id_No = ?", {mdMain::CurVornYear, idNo},
             [](const db::Recordset& rs) { return rs["Amt"].IsNull() ? std::nullopt : std::optional(rs["Amt"].Cur()); })
      .value_or(std::nullopt);
}

int64_t StoredRowDay(int64_t idNo) {
  return ReadFirst("SELECT D8601 FROM VORN02 WHERE FYear = ? AND Id_No = ?", {mdMain::CurVornYear, idNo},
                   [](const db::Recordset& rs) { return IntOr0(rs, "D8601"); })
      .value_or(0);
}

namespace {

using TextField = std::optional<std::string> StoredRow::*;
// ReadRows walks this table for every row. A further text column needs a field in StoredRow and a
// line here, and the queries must return it, which they do by selecting *.
const std::pair<const char*, TextField> kTextFields[] = {
    {"D8601", &StoredRow::D8601},
    {"TrnDate", &StoredRow::TrnDate},
    {"Ref", &StoredRow::Ref},
    {"Item", &StoredRow::Item},
    {"Rem", &StoredRow::Rem},
    {"Id_No", &StoredRow::Id_No},
    {"Mnth", &StoredRow::Mnth},
    {"MainGrp", &StoredRow::MainGrp},
    {"SubGrp", &StoredRow::SubGrp},
    {"ItemCode", &StoredRow::ItemCode},
    {"TrnIN", &StoredRow::TrnIN},
    {"Ref2", &StoredRow::Ref2},
    {"FTran", &StoredRow::FTran},
    {"CHQ_No", &StoredRow::CHQ_No},
    {"BB_Nm", &StoredRow::BB_Nm},
    {"BB_Id", &StoredRow::BB_Id},
    {"OPRT8601", &StoredRow::OPRT8601},
    {"OPRTDate", &StoredRow::OPRTDate},
    {"FID", &StoredRow::FID},
    {"TFNo", &StoredRow::TFNo},
    {"CATR", &StoredRow::CATR},
    {"SBCATR", &StoredRow::SBCATR},
    {"RKN", &StoredRow::RKN},
    {"LinkID", &StoredRow::LinkID},
    {"WG", &StoredRow::WG},
    {"CBQID", &StoredRow::CBQID},
    {"CSH", &StoredRow::CSH},
};

std::vector<StoredRow> ReadRows(const std::string& sql, const std::vector<db::Value>& params) {
  std::vector<StoredRow> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  for (; !rs.Eof(); rs.MoveNext()) {
    StoredRow r;
    // A Null column leaves its field empty, so it can still be told from a stored empty text.
    for (const auto& [column, field] : kTextFields)
      if (!rs[column].IsNull()) r.*field = rs[column].Text();
    // These three columns were also read as text above; the numbers spare callers the conversion.
    auto number = [&](const char* c) { return rs[c].IsNull() ? std::nullopt : std::optional(rs[c].Int()); };
    r.D8601No = number("D8601");
    r.WGNo = number("WG");
    r.CBQIDNo = number("CBQID");
    if (!rs["Amt"].IsNull()) r.Amt = rs["Amt"].Cur();
    out.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return out;
}

std::optional<StoredRow> ReadOne(const std::string& sql, int64_t idNo) {
  // Binds the year first and the row number second, so a statement passed here needs exactly these
  // two question marks in that order.
  std::vector<StoredRow> rows = ReadRows(sql, {mdMain::CurVornYear, idNo});
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

// ReadYearRow takes the first match of this statement, ReadYearRows returns all, which is how a
// doubled number can be noticed.
constexpr const char* kYearRow = "SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?";

}  // namespace

std::string Trimmed(const std::optional<std::string>& text) { return text ? TrimStoredText(*text) : std::string(); }

std::optional<StoredRow> ReadYearRow(int64_t idNo) { return ReadOne(kYearRow, idNo); }

std::vector<StoredRow> ReadYearRows(int64_t idNo) { return ReadRows(kYearRow, {mdMain::CurVornYear, idNo}); }

std::optional<StoredRow> ReadCashDepositRow(int64_t idNo) {
  return ReadOne("SELECT * FROM VORN02 WHERE FYear = ? AND SPAP = 'CSH' AND SIT = 'BNK' AND Id_No = ?", idNo);
}

std::optional<StoredRow> ReadChequeDepositRow(int64_t idNo) {
  return ReadOne("SELECT * FROM VORN02 WHERE FYear = ? AND TrnIN = 'CHQ' AND Id_No = ?", idNo);
}

std::vector<StoredRow> ReadChequesToDeposit() {
  // The brackets around the two Status tests matter: AND binds tighter than OR, so without them
  // "ROR" rows of other years would come in too.
  return ReadRows(
      "SELECT * FROM VORN02 WHERE FYear = ? AND TrnIN = 'CHQ' AND (Status = 'CHQ' OR Status = 'ROR') ORDER BY D8601",
      {mdMain::CurVornYear});
}

std::vector<StoredRow> ReadWaitingCheques() {
  // Narrower than ReadChequesToDeposit, which accepts Status "CHQ" too and does not look at SPAP
  // or SIT. Null categories are asked for by name, because Null <> 'PKN' is not true and would
  // lose those cheques.
  return ReadRows(
      "SELECT * FROM VORN02 WHERE FYear = ? AND SPAP = 'CHQ' AND SIT = 'CHQ' AND "
      "(CATR IS NULL OR CATR <> 'PKN') AND Status = 'ROR' ORDER BY D8601, Id_No",
      {mdMain::CurVornYear});
}

std::optional<DepositHolding> ReadDepositHolding(int64_t idNo) {
  // The row's kind is not tested: any row of the year with this number is returned, so the caller
  // must know it is a deposit.
  return ReadFirst("SELECT BB_Id, FID, WG, BNK FROM VORN02 WHERE FYear = ? AND Id_No = ?", {mdMain::CurVornYear, idNo},
                   [](const db::Recordset& rs) {
                     auto text = [&](const char* c) {
                       return rs[c].IsNull() ? std::string() : TrimStoredText(rs[c].Text());
                     };
                     return DepositHolding{text("BB_Id"), text("FID"), IntOr0(rs, "WG"), MoneyOr0(rs, "BNK")};
                   });
}

DepositSource ReadDepositSource(int64_t idNo) {
  // A row that is not FTran "S" reads like a missing one, with both numbers 0.
  // RewriteCashDepositRow takes a CSHMJ of 0 as having no source to update.
  return ReadFirst("SELECT CSHMJ, WG FROM VORN02 WHERE FYear = ? AND Id_No = ? AND FTran = 'S'",
                   {mdMain::CurVornYear, idNo},
                   [](const db::Recordset& rs) {
                     return DepositSource{IntOr0(rs, "CSHMJ"), IntOr0(rs, "WG")};
                   })
      .value_or(DepositSource{});
}

}  // namespace bank
