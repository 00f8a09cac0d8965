/*
 * Builds the 2544 daily balance in three steps. ReadAllFundSums sums the fiscal year's rows up to
 * the day by main group and fund, FundLine turns each sum into cells with flags for what is shown,
 * and BuildDailyReport2544 heads the groups, drops lines that show nothing and totals the rest.
 * The column totals take only shown amounts, so a change to FundLine's flags changes the sums as
 * well as the look. Fund names come through a function argument, which lets the building step run
 * without a database.
 */
#include "reports/daily_2544.h"

#include <map>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/moved_bank.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace reports {

namespace {

// Only "HND" differs from its column name. The answer is spliced into SQL text, so nothing but
// these constants may be returned; an unknown kind gives null.
const char* ColumnOf(const std::string& kind) {
  if (kind == "HND") return "CSH";
  if (kind == "CHQ") return "CHQ";
  if (kind == "BNK") return "BNK";
  if (kind == "FZN") return "FZN";
  if (kind == "DBT") return "DBT";
  return nullptr;
}

std::string TrimmedSpaces(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

std::string FundSumsQuery() {
  return "SELECT MainGrp, FID, Sum(CSH) AS C, Sum(CHQ) AS Q, Sum(BNK) AS B, Sum(FZN) AS F, Sum(DBT) AS D"
         " FROM VORN02 WHERE FYear = ? AND D8601 <= ? GROUP BY MainGrp, FID";
}

std::vector<FundSums> ReadAllFundSums(int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // Summed by the stored group and FID in the order of an index that holds
  // them, so the year's rows are never sorted; the lines are then merged and
  // ordered here.
  rs.Open(FundSumsQuery(), cn, {mdMain::CurVornYear, day});
  // Main group descending ("03" before "02"), then FID.
  struct Order {
    // The group is compared downwards and the FID upwards; the map's order becomes the order of
    // the returned lines.
    bool operator()(const std::pair<std::string, std::string>& a, const std::pair<std::string, std::string>& b) const {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    }
  };
  std::map<std::pair<std::string, std::string>, FundSums, Order> lines;
  auto money = [&](const char* f) { return rs[f].IsNull() ? Money() : rs[f].Cur(); };
  // A row without a main group belongs to the group its FID begins with, and
  // one without either to the off-budget group.
  auto line = [&](const std::string& storedGroup, const std::string& storedFid) -> FundSums& {
    const std::string fid = TrimmedSpaces(storedFid);
    std::string group = TrimmedSpaces(storedGroup);
    // FID "030100" without a group falls under "03"; with both blank the line goes to "02".
    if (group.empty()) group = Utf8Left(fid, 2);
    if (group.empty()) group = "02";
    // Creates the line on first use. Stored keys that differ only by blanks meet here, which is
    // why the callers add to the sums instead of assigning them.
    FundSums& f = lines[{group, fid}];
    f.group = group;
    f.fid = fid;
    return f;
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    FundSums& f = line(rs["MainGrp"].IsNull() ? std::string() : rs["MainGrp"].Text(),
                       rs["FID"].IsNull() ? std::string() : rs["FID"].Text());
    f.cash += money("C");
    f.cheques += money("Q");
    f.bank += money("B");
    f.deposit += money("F");
    f.advances += money("D");
  }
  rs.Close();
  cn.Close();
  // Goes through the same helper, so moved money of a fund with no journal sums still gets a line.
  for (const BankMovedLater& m : ReadBankMovedLater(day)) line(m.mainGrp, m.fid).bank += m.amount;
  std::vector<FundSums> out;
  out.reserve(lines.size());
  for (auto& [key, f] : lines) out.push_back(std::move(f));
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
  // A column name cannot be a bound parameter, so it is joined into the text; the values are
  // bound.
  rs.Open(std::string("SELECT Sum(") + col + ") AS S FROM VORN02 WHERE FYear = ? AND D8601 <= ? AND FID = ?", cn,
          {mdMain::CurVornYear, day, fid});
  Money m = rs.Eof() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  // The money a later transfer moved on was still in the bank on the day.
  if (std::string_view(col) == "BNK")
    for (const BankMovedLater& t : ReadBankMovedLater(day))
      if (t.fid == fid) m += t.amount;
  return m;
}

std::string AmountText(Money m) { return FormatMoneyText(FormatNumberPattern(m, "#,###,###.00")); }

// A heading has no amounts and would otherwise be dropped with the empty lines.
bool ReportLine::Shown() const {
  if (heading) return true;
  for (bool s : shown)
    if (s) return true;
  return false;
}

std::string FundLineText(const std::string& fid, const std::string& name) {
  // These three names are indented by one space, other funds by two. The name is tested before the
  // FID, so it wins over the fixed text of "030100".
  if (name == "ภาษีเงินได้หัก ณ ที่จ่าย" || name == "เงินประกันสัญญา" || name == "เงินประกันซอง") return " " + name;
  if (fid == "030100") return "  รายได้แผ่นดิน";
  return "  " + name;
}

ReportLine FundLine(const FundSums& f, const std::string& name, FundCells cells) {
  ReportLine l;
  l.cells[0] = FundLineText(f.fid, f.fid.empty() ? std::string(kNoFundName) : name);
  // Cheques count with the cash and are noted again in the last cell. Cash 100, cheques 50 and
  // bank 200 give 150, 200 and a total of 350, with 50 in the note.
  const Money cashAndCheques = f.cash + f.cheques;
  const Money total = cashAndCheques + f.bank + f.deposit;
  const bool yearEnd = cells == FundCells::YearEnd;
  l.amounts = {cashAndCheques, f.bank, f.deposit, total};
  // At year end a total made up of cheques alone is hidden: cheques 50 and nothing else give 50 -
  // 50 = 0. Otherwise a negative bank sum or total is shown too, while at year end both must be
  // above zero.
  l.shown = {cashAndCheques > Money(), yearEnd ? f.bank > Money() : !f.bank.IsZero(), f.deposit > Money(),
             yearEnd ? total - f.cheques > Money() : !total.IsZero()};
  for (int c = 0; c < 4; ++c)
    if (l.shown[static_cast<size_t>(c)])
      l.cells[static_cast<size_t>(c + 1)] = AmountText(l.amounts[static_cast<size_t>(c)]);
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
  // This list fixes the order of the groups and leaves out funds of other groups. A heading is
  // added only when the group's first fund turns up.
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
      // Taken from each fund of the two groups, even if its line is not shown later.
      r.advances += f.advances;
      r.working.push_back(FundLine(f, f.fid.empty() ? std::string() : nameOf(f.fid), cells));
    }
  }
  for (const ReportLine& l : r.working) {
    if (!l.Shown()) continue;
    r.lines.push_back(l);
    for (size_t c = 0; c < 4; ++c)
      if (l.shown[c]) r.totals[c] += l.amounts[c];
    // The lines to keep are those with cash or cheques shown; keepCash therefore equals the first
    // column's total.
    if (l.shown[0]) {
      r.keepLines.emplace_back(l.cells[0], l.cells[1]);
      r.keepCash += l.amounts[0];
    }
  }
  // FundLine leaves advances out of a line's total, so they join the grand total once here: 350
  // with advances of 40 gives 390. Rows adds its loan line on the same condition, which keeps the
  // column and its total in step.
  if (r.advances > Money()) r.totals[3] += r.advances;
  return r;
}

std::vector<ReportLine> DailyReport2544::Rows() const {
  std::vector<ReportLine> rows = lines;
  if (advances > Money()) {
    // Two empty rows set the loan line apart from the funds.
    rows.resize(rows.size() + 2);
    ReportLine loan;
    loan.cells[0] = kLoanLineText;
    loan.cells[4] = AmountText(advances);
    // Amounts and flags are one index behind the cells, because cell 0 holds the text.
    loan.amounts[3] = advances;
    loan.shown[3] = true;
    rows.push_back(loan);
  }
  return rows;
}

std::string TotalText(Money m) { return m.IsZero() ? std::string(kZeroTotal) : AmountText(m); }

}  // namespace reports
