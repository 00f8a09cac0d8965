/*
 * Builds the rows of the cash-on-hand check for one main group and sets up the grids and amount
 * texts they are shown with. A grouped query gives the funds' four sums up to the day, bank money
 * that moved on after the day is added back, and the funds that qualify become rows under one
 * heading. The year is taken from mdMain::CurVornYear, so it has to be set before a block is asked
 * for.
 */
#include "registers/cash_check.h"

#include <algorithm>
#include <map>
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

// Sum gives NULL for a fund without a value in that column, and one NULL would make the whole
// addition NULL, so Held adds the sums through COALESCE. The parameters bind in the order year,
// main group, day, and rows of the day itself count.
std::string CashCheckSumsQuery() {
  return "SELECT FID, Sum(CSH) AS C, Sum(CHQ) AS Q, Sum(BNK) AS B, Sum(FZN) AS F, COALESCE(Sum(CSH), 0)"
         " + COALESCE(Sum(CHQ), 0) + COALESCE(Sum(BNK), 0) + COALESCE(Sum(FZN), 0) > 0 AS Held FROM VORN02"
         " WHERE FYear = ? AND MainGrp = ? AND D8601 <= ? GROUP BY FID ORDER BY FID";
}

std::vector<CashCheckRow> CashCheckBlock(int64_t day, const std::string& mainGroup) {
  // Each fund's sums to the day in one grouped read; the block lists those
  // holding money, and those whose bank money moved on after the day.
  struct Sums {
    std::optional<Money> cash, cheques, bank, deposit;
  };
  std::vector<std::string> funds;
  std::map<std::string, Sums> sums;
  {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(CashCheckSumsQuery(), cn, {mdMain::CurVornYear, mainGroup, day});
    auto sum = [&](const char* column) {
      return rs[column].IsNull() ? std::optional<Money>() : std::optional<Money>(rs[column].Cur());
    };
    for (; !rs.Eof(); rs.MoveNext()) {
      const std::string fid = rs["FID"].Text();
      sums[fid] = Sums{sum("C"), sum("Q"), sum("B"), sum("F")};
      if (rs["Held"].Int() != 0) funds.push_back(fid);
    }
    rs.Close();
    cn.Close();
  }
  std::vector<BankMovedLater> moved = ReadBankMovedLater(day);
  std::erase_if(moved, [&](const BankMovedLater& m) { return m.mainGrp != mainGroup; });
  // The search needs funds sorted, as ORDER BY FID leaves them, and the insert keeps them so. With
  // funds A and C listed, a move for B goes between them and a move for C adds no second row.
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
    const Sums& s = sums[fid];
    // A fund listed for its moved bank money alone may have no sums of its own; the map then
    // supplies empty ones, which count as 0. Cash of 100 and cheques of 50 show as 150.
    r.cash = s.cash.value_or(Money()) + s.cheques.value_or(Money());
    r.bank = s.bank.value_or(Money());
    for (const BankMovedLater& m : moved)
      if (m.fid == fid) r.bank += m.amount;
    r.deposit = s.deposit.value_or(Money());
    rows.push_back(r);
  }
  return rows;
}

void SetupCashCheckGrid(forms::FlexGrid& list, forms::FlexGrid& total) {
  // The four amount columns are equally wide in both grids; the totals grid gives its first and
  // last columns no width.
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
