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

const char* ColumnOf(const std::string& kind) {
  if (kind == "HND") return "CSH";
  if (kind == "CHQ") return "CHQ";
  if (kind == "BNK") return "BNK";
  if (kind == "FZN") return "FZN";
  if (kind == "DBT") return "DBT";
  return nullptr;
}

}  // namespace

std::vector<FundSums> ReadAllFundSums(int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT coalesce(nullif(trim(MainGrp), ''), nullif(substr(trim(FID), 1, 2), ''), '02') AS G, trim(ifnull(FID, '')) AS K,"
          " Sum(CSH) AS C, Sum(CHQ) AS Q, Sum(BNK) AS B, Sum(FZN) AS F, Sum(DBT) AS D"
          " FROM VORN02 WHERE FYear = ? AND D8601 <= ? GROUP BY G, K ORDER BY G DESC, K",
          cn, {mdMain::CurVornYear, day});
  std::vector<FundSums> out;
  auto money = [&](const char* f) { return rs[f].IsNull() ? Money() : rs[f].Cur(); };
  for (; !rs.Eof(); rs.MoveNext()) {
    FundSums f;
    f.group = rs["G"].IsNull() ? std::string() : rs["G"].Text();
    f.fid = rs["K"].IsNull() ? std::string() : rs["K"].Text();
    f.cash = money("C");
    f.cheques = money("Q");
    f.bank = money("B");
    f.deposit = money("F");
    f.advances = money("D");
    out.push_back(f);
  }
  rs.Close();
  cn.Close();
  return out;
}

std::vector<FundSums> ReadFundSums(const std::string& group, int64_t day) {
  std::vector<FundSums> out;
  for (FundSums& f : ReadAllFundSums(day))
    if (f.group == group) out.push_back(std::move(f));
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
  for (bool s : shown)
    if (s) return true;
  return false;
}

std::string FundLineText(const std::string& fid, const std::string& name) {
  if (name == "ภาษีเงินได้หัก ณ ที่จ่าย" || name == "เงินประกันสัญญา" || name == "เงินประกันซอง") return " " + name;
  if (fid == "030100") return "  รายได้แผ่นดิน";
  return "  " + name;
}

ReportLine FundLine(const FundSums& f, const std::string& name, FundCells cells) {
  ReportLine l;
  l.cells[0] = FundLineText(f.fid, f.fid.empty() ? std::string(kNoFundName) : name);
  const Money cashAndCheques = f.cash + f.cheques;
  const Money total = cashAndCheques + f.bank + f.deposit;
  const bool yearEnd = cells == FundCells::YearEnd;
  l.amounts = {cashAndCheques, f.bank, f.deposit, total};
  l.shown = {cashAndCheques > Money(), yearEnd ? f.bank > Money() : !f.bank.IsZero(), f.deposit > Money(),
             yearEnd ? total - f.cheques > Money() : !total.IsZero()};
  for (int c = 0; c < 4; ++c)
    if (l.shown[static_cast<size_t>(c)]) l.cells[static_cast<size_t>(c + 1)] = AmountText(l.amounts[static_cast<size_t>(c)]);
  if (f.cheques > Money()) {
    l.cheques = f.cheques;
    l.cells[5] = (yearEnd ? "- เช็ค " : " เช็ค ") + AmountText(f.cheques);
  }
  return l;
}

DailyReport2544 ComputeDailyReport2544(int64_t day, FundCells cells) {
  return BuildDailyReport2544(
      ReadAllFundSums(day), [](const std::string& fid) { return LookupFundName(fid, "Name"); }, cells);
}

DailyReport2544 BuildDailyReport2544(const std::vector<FundSums>& all,
                                     const std::function<std::string(const std::string& fid)>& nameOf,
                                     FundCells cells) {
  DailyReport2544 r;
  for (const char* group : {"03", "02"}) {
    bool headed = false;
    for (const FundSums& f : all) {
      if (f.group != group) continue;
      if (!headed) {
        ReportLine heading;
        heading.heading = true;
        heading.cells[0] = std::string(group) == "03" ? "เงินรายได้แผ่นดิน" : "เงินนอกงบประมาณ";
        r.working.push_back(heading);
        headed = true;
      }
      r.advances += f.advances;
      r.working.push_back(FundLine(f, f.fid.empty() ? std::string() : nameOf(f.fid), cells));
    }
  }
  for (const ReportLine& l : r.working) {
    if (!l.Shown()) continue;
    r.lines.push_back(l);
    for (size_t c = 0; c < 4; ++c)
      if (l.shown[c]) r.totals[c] += l.amounts[c];
    if (l.shown[0]) {
      r.keepLines.emplace_back(l.cells[0], l.cells[1]);
      r.keepCash += l.amounts[0];
    }
  }
  if (r.advances > Money()) r.totals[3] += r.advances;
  return r;
}

std::vector<ReportLine> DailyReport2544::Rows() const {
  std::vector<ReportLine> rows = lines;
  if (advances > Money()) {
    rows.resize(rows.size() + 2);
    ReportLine loan;
    loan.cells[0] = kLoanLineText;
    loan.cells[4] = AmountText(advances);
    loan.amounts[3] = advances;
    loan.shown[3] = true;
    rows.push_back(loan);
  }
  return rows;
}

std::string TotalText(Money m) { return m.IsZero() ? std::string(kZeroTotal) : AmountText(m); }

}  // namespace reports
