#include "reports/daily_2544.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace reports {

namespace {

Money CellAmount(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return Money();
  return Money::Parse(t).value_or(Money());
}

const char* ColumnOf(const std::string& kind) {
  if (kind == "HND") return "CSH";
  if (kind == "CHQ") return "CHQ";
  if (kind == "BNK") return "BNK";
  if (kind == "FZN") return "FZN";
  if (kind == "DBT") return "DBT";
  return nullptr;
}

}  // namespace

std::vector<FundSums> ReadFundSums(const std::string& group, int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT FID, Sum(CSH) AS C, Sum(CHQ) AS Q, Sum(BNK) AS B, Sum(FZN) AS F, Sum(DBT) AS D"
          " FROM VORN02 WHERE FYear = ? AND MainGrp = ? AND D8601 <= ? GROUP BY FID ORDER BY FID",
          cn, {mdMain::CurVornYear, group, day});
  std::vector<FundSums> out;
  for (; !rs.Eof(); rs.MoveNext()) {
    FundSums f;
    f.fid = TrimStoredText(rs["FID"].Text());
    f.cash = rs["C"].Cur();
    f.cheques = rs["Q"].Cur();
    f.bank = rs["B"].Cur();
    f.deposit = rs["F"].Cur();
    f.advances = rs["D"].Cur();
    out.push_back(f);
  }
  rs.Close();
  cn.Close();
  return out;
}

Money SumFundColumn(const std::string& fid, const std::string& kind, int64_t day) {
  const char* col = ColumnOf(kind);
  if (!col) return Money();
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(std::string("SELECT Sum(") + col + ") AS S FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND FID = ?", cn,
          {mdMain::CurVornYear, day, fid});
  const Money m = rs.Eof() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return m;
}

std::string AmountText(Money m) { return FormatMoneyText(FormatNumberPattern(m, "#,###,###.00")); }

bool ReportLine::Shown() const {
  if (heading) return true;
  for (int c = 1; c <= 4; ++c)
    if (!Trim(cells[c]).empty()) return true;
  return false;
}

std::string FundLineText(const std::string& fid, const std::string& name) {
  if (name == "ภาษีเงินได้หัก ณ ที่จ่าย" || name == "เงินประกันสัญญา" || name == "เงินประกันซอง") return " " + name;
  if (fid == "030100") return "  รายได้แผ่นดิน";
  return "  " + name;
}

ReportLine FundLine(const FundSums& f, const std::string& name, FundCells cells) {
  ReportLine l;
  l.cells[0] = FundLineText(f.fid, name);
  const Money cashAndCheques = f.cash + f.cheques;
  const Money total = cashAndCheques + f.bank + f.deposit;
  const bool yearEnd = cells == FundCells::YearEnd;
  if (cashAndCheques > Money()) l.cells[1] = AmountText(cashAndCheques);
  if (yearEnd ? f.bank > Money() : !f.bank.IsZero()) l.cells[2] = AmountText(f.bank);
  if (f.deposit > Money()) l.cells[3] = AmountText(f.deposit);
  if (yearEnd ? total - f.cheques > Money() : !total.IsZero()) l.cells[4] = AmountText(total);
  if (f.cheques > Money()) l.cells[5] = (yearEnd ? "- เช็ค " : " เช็ค ") + AmountText(f.cheques);
  return l;
}

DailyReport2544 ComputeDailyReport2544(int64_t day, FundCells cells) {
  DailyReport2544 r;
  for (const char* group : {"03", "02"}) {
    const std::vector<FundSums> funds = ReadFundSums(group, day);
    if (funds.empty()) continue;
    ReportLine heading;
    heading.heading = true;
    heading.cells[0] = std::string(group) == "03" ? "เงินรายได้แผ่นดิน" : "เงินนอกงบประมาณ";
    r.working.push_back(heading);
    for (const FundSums& f : funds) {
      r.advances += f.advances;
      r.working.push_back(FundLine(f, LookupFundName(f.fid, "Name"), cells));
    }
  }
  for (const ReportLine& l : r.working) {
    if (!l.Shown()) continue;
    r.lines.push_back(l);
    if (!Trim(l.cells[1]).empty()) {
      r.keepLines.emplace_back(l.cells[0], l.cells[1]);
      r.keepCash += CellAmount(l.cells[1]);
    }
  }
  return r;
}

std::array<Money, 4> ColumnTotals(const std::vector<std::array<std::string, 6>>& rows) {
  std::array<Money, 4> t{};
  for (const auto& row : rows)
    for (int c = 1; c <= 4; ++c) t[c - 1] += CellAmount(row[c]);
  return t;
}

}  // namespace reports
