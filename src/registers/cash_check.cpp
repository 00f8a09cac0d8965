#include "registers/cash_check.h"

#include <algorithm>
#include <stdexcept>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/moved_bank.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace registers {

namespace {
// Fund names that stand flush with the headings.
bool Unindented(const std::string& name) {
  return name == "ภาษีเงินได้หัก ณ ที่จ่าย" || name == "เงินประกันสัญญา" || name == "เงินประกันซอง";
}
}  // namespace

std::optional<Money> SumCashCheckColumn(int64_t day, const std::string& mainGroup, const std::string& fid,
                                        const std::string& column) {
  if (column != "CSH" && column != "CHQ" && column != "BNK" && column != "FZN")
    throw std::invalid_argument("SumCashCheckColumn: no money column " + column);
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(" + column +
              ") AS Total FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND MainGrp = ? AND FID = ? "
              "GROUP BY FYear, MainGrp, FID",
          cn, {mdMain::CurVornYear, day, mainGroup, fid});
  std::optional<Money> sum;
  if (!rs.Eof()) sum = rs["Total"].Cur();
  rs.Close();
  cn.Close();
  return sum;
}

std::vector<CashCheckRow> CashCheckBlock(int64_t day, const std::string& mainGroup) {
  std::vector<std::string> funds;
  {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(
        "SELECT FID FROM VORN02 WHERE FYear = ? AND MainGrp = ? AND D8601 <= ? GROUP BY FID "
        "HAVING COALESCE(Sum(CSH), 0) + COALESCE(Sum(CHQ), 0) + COALESCE(Sum(BNK), 0) + COALESCE(Sum(FZN), 0) > 0 "
        "ORDER BY FID",
        cn, {mdMain::CurVornYear, mainGroup, day});
    for (; !rs.Eof(); rs.MoveNext()) funds.push_back(rs["FID"].Text());
    rs.Close();
    cn.Close();
  }
  std::vector<BankMovedLater> moved = ReadBankMovedLater(day);
  std::erase_if(moved, [&](const BankMovedLater& m) { return m.mainGrp != mainGroup; });
  for (const BankMovedLater& m : moved)
    if (const auto at = std::lower_bound(funds.begin(), funds.end(), m.fid); at == funds.end() || *at != m.fid)
      funds.insert(at, m.fid);
  std::vector<CashCheckRow> rows;
  if (funds.empty()) return rows;
  CashCheckRow head;
  head.heading = true;
  head.name = mainGroup == "03" ? "เงินรายได้แผ่นดิน" : "เงินนอกงบประมาณ";
  rows.push_back(head);
  for (const std::string& fid : funds) {
    CashCheckRow r;
    const std::string name = LookupFdbName(TrimStoredText(fid));
    r.name = Unindented(name) ? name : "  " + name;
    // Cheques received and not yet deposited are money held, counted with the
    // cash as the daily report counts them.
    r.cash = SumCashCheckColumn(day, mainGroup, fid, "CSH").value_or(Money()) +
             SumCashCheckColumn(day, mainGroup, fid, "CHQ").value_or(Money());
    r.bank = SumCashCheckColumn(day, mainGroup, fid, "BNK").value_or(Money());
    for (const BankMovedLater& m : moved)
      if (m.fid == fid) r.bank += m.amount;
    r.deposit = SumCashCheckColumn(day, mainGroup, fid, "FZN").value_or(Money());
    rows.push_back(r);
  }
  return rows;
}

void SetupCashCheckGrid(forms::FlexGrid& list, forms::FlexGrid& total) {
  const int listWidths[6] = {6200, 1325, 1325, 1325, 1325, 1590};
  const int totalWidths[6] = {0, 1325, 1325, 1325, 1325, 0};
  for (auto [g, w] : {std::pair{&list, listWidths}, std::pair{&total, totalWidths}}) {
    g->Clear();
    g->FixedRows = 0;
    g->FixedCols = 0;
    g->Cols = 6;
    for (int c = 0; c < 6; ++c) g->ColWidth(c) = w[c];
  }
  list.Rows = kCashCheckListRows;
  total.Rows = 1;
}

std::string CashCheckAmountText(Money amount) {
  if (amount.IsZero()) return "";
  return FormatMoneyText(FormatNumberPattern(amount, "#,###,###.00"));
}

}  // namespace registers
