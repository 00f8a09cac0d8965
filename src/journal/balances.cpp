#include "journal/balances.h"

#include <algorithm>
#include <map>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/cash_by_date.h"
#include "journal/journal_data.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"
#include "platform/forms/runtime.h"

namespace journal {

namespace {

constexpr const char* kTwoDecimals = "#,###,###.00";
constexpr const char* kOptionalDecimal = "#,###,###.#0";
constexpr const char* kBankTotal = "###,###,###.00";

std::optional<Money> SumOf(const db::Value& v) {
  if (v.IsNull()) return std::nullopt;
  return v.Cur();
}

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

// --- Figures --------------------------------------------------------------------------

std::optional<YearSums> ReadYearSums() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(
      "SELECT VORN02.FYear, Sum(VORN02.CSH) AS SumOfCSH, Sum(VORN02.CHQ) AS SumOfCHQ, "
      "Sum(VORN02.BNK) AS SumOfBNK, Sum(VORN02.DBT) AS SumOfDBT, Sum(VORN02.FZN) AS SumOfFZN "
      "FROM VORN02 WHERE VORN02.FYear = ? GROUP BY VORN02.FYear",
      cn, {mdMain::CurVornYear});
  std::optional<YearSums> sums;
  if (!rs.Eof()) {
    sums = YearSums{SumOf(rs["SumOfCSH"]), SumOf(rs["SumOfCHQ"]), SumOf(rs["SumOfBNK"]), SumOf(rs["SumOfDBT"]),
                    SumOf(rs["SumOfFZN"])};
  }
  rs.Close();
  cn.Close();
  return sums;
}

std::vector<BankAccEntry> ReadBankAccList() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM BookBank", cn);
  std::vector<BankAccEntry> list;
  list.reserve(static_cast<size_t>(rs.RecordCount()));
  for (; !rs.Eof(); rs.MoveNext()) {
    BankAccEntry e;
    if (!rs["BB_Id"].IsNull()) e.BB_Id = TrimStoredText(rs["BB_Id"].Text());
    if (!rs["BB_Nm"].IsNull()) e.BB_Nm = TrimStoredText(rs["BB_Nm"].Text());
    list.push_back(std::move(e));
  }
  rs.Close();
  cn.Close();
  return list;
}

std::vector<FundSummaryRow> ReadFundSummary(const std::string& catr, int64_t asOf) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The fund's name comes with the sums, so a summary is one statement however
  // many funds it lists.
  rs.Open(
      "SELECT VORN02.FID, (SELECT FDB.Name FROM FDB WHERE FDB.Id_No = VORN02.FID LIMIT 1) "
      "AS FundName, Sum(VORN02.CSH) AS SumOfCSH, Sum(VORN02.BNK) AS SumOfBNK, "
      "Sum(VORN02.AMTR) AS SumOfAMTR, Sum(VORN02.AMTJ) AS SumOfAMTJ FROM VORN02 "
      "WHERE VORN02.FYear = ? AND VORN02.CATR = ? AND VORN02.D8601 <= ? GROUP BY VORN02.FID "
      "ORDER BY VORN02.FID",
      cn, {mdMain::CurVornYear, catr, asOf});
  std::vector<FundSummaryRow> rows;
  for (; !rs.Eof(); rs.MoveNext()) {
    FundSummaryRow r;
    if (!rs["FID"].IsNull()) {
      r.FID = rs["FID"].Text();
      r.Name = TrimStoredText(rs["FundName"].Text());
    }
    r.AMTR = SumOf(rs["SumOfAMTR"]);
    r.AMTJ = SumOf(rs["SumOfAMTJ"]);
    r.BNK = SumOf(rs["SumOfBNK"]);
    r.CSH = SumOf(rs["SumOfCSH"]);
    rows.push_back(std::move(r));
  }
  rs.Close();
  cn.Close();
  return rows;
}

namespace {

// A sum past what Money holds fails as SQLite's own sums do.
[[noreturn]] void SumOverflows() { throw db::Error("", "integer overflow"); }
bool IsSumOverflow(const db::Error& e) { return e.message() == "integer overflow"; }

Money Plus(Money a, Money b) {
  int64_t raw = 0;
  if (__builtin_add_overflow(a.Raw(), b.Raw(), &raw)) SumOverflows();
  return Money::FromRaw(raw);
}

void AddTo(std::optional<Money>& total, const std::optional<Money>& part) {
  if (part) total = Plus(total.value_or(Money()), *part);
}

// An account's balance counted to the day the summaries count to, so the bank
// money the panel lists is the bank money its summaries hold.
Money AccountBalanceAsOf(const std::string& bbId, int64_t asOf) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(BNK) AS SumOfBNK FROM VORN02 WHERE FYear = ? AND BB_Id = ? AND D8601 <= ?", cn,
          {mdMain::CurVornYear, bbId, asOf});
  Money sum;
  if (!rs.Eof() && !rs["SumOfBNK"].IsNull()) sum = rs["SumOfBNK"].Cur();
  rs.Close();
  cn.Close();
  return sum;
}

db::ChangeStamp StampOfFile() {
  db::Connection cn;
  OpenReadConnection(cn);
  const db::ChangeStamp st = cn.Stamp();
  cn.Close();
  return st;
}

}  // namespace

namespace {

// One group of the year's rows by fund and category, as the grouped statement
// below gives it (each sum a Null or an integer of ten-thousandths).
struct YearGroup {
  db::Value FID, CATR, CSH, CHQ, BNK, DBT, FZN, DayAMTR, DayAMTJ, DayBNK, DayCSH, CashInHand;
  int64_t DayRows = 0;
};

}  // namespace

// The year's rows as the figures count them, each by its rowid, and the sums of
// their groups: a write is taken into the sums from the rows it wrote, without
// reading the year again. Only integers and Nulls are summed so; for anything
// else stored (a text, a real, a blob), and on overflow, the grouped statement
// sums the year by SQL's own rules.
class YearLedger {
 public:
  // Reads the year's rows in group order from the covering index (SQLite's
  // aggregate steps cost more than the reading); false as above.
  bool Read(db::Connection& cn, const std::string& year, int64_t cashAsOf) {
    year_ = year;
    cashAsOf_ = cashAsOf;
    db::RowReader rd(cn,
                     "SELECT rowid, FID, CATR, D8601, SPAP, CSH, CHQ, BNK, DBT, FZN, AMTR, AMTJ, BB_Id FROM VORN02 "
                     "WHERE FYear = ? ORDER BY FID, CATR",
                     {year});
    while (rd.Next()) {
      Row row;
      if (!Take(rd, 1, row)) return false;
      row.rowid = rd.StoredField(0).integer;
      if (!Add(row, 1)) return false;
      rows_.push_back(row);
    }
    return true;
  }

  // Takes in the rows written since the read (their rowids); false when one of
  // them cannot be summed so: the year is then read again.
  bool Apply(db::Connection& cn, const std::vector<int64_t>& written) {
    // Sorted by the first write taken in: a year read again after every write of
    // another hand is never looked up by row.
    if (!sorted_) {
      std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.rowid < b.rowid; });
      sorted_ = true;
    }
    for (int64_t rowid : written) {
      auto at =
          std::lower_bound(rows_.begin(), rows_.end(), rowid, [](const Row& r, int64_t id) { return r.rowid < id; });
      if (at != rows_.end() && at->rowid == rowid) {
        if (!Add(*at, -1)) return false;
        at = rows_.erase(at);
      }
      db::RowReader rd(cn,
                       "SELECT FYear, FID, CATR, D8601, SPAP, CSH, CHQ, BNK, DBT, FZN, AMTR, AMTJ, BB_Id FROM VORN02 "
                       "WHERE rowid = ?",
                       {rowid});
      if (!rd.Next()) continue;  // deleted
      const db::RowReader::Stored y = rd.StoredField(0);
      if (y.type != T::Text || y.text != year_) continue;  // of another year
      Row row;
      if (!Take(rd, 1, row)) return false;
      row.rowid = rowid;
      if (!Add(row, 1)) return false;
      rows_.insert(at, row);
    }
    return true;
  }

  std::vector<YearGroup> Groups() const {
    std::vector<YearGroup> out;
    for (const auto& [key, index] : groupOf_) {
      const Sums& s = sums_[index];
      if (s.rows == 0) continue;
      YearGroup g;
      g.FID = key.first ? db::Value(*key.first) : db::Value();
      g.CATR = key.second ? db::Value(*key.second) : db::Value();
      g.CSH = s.CSH.Value();
      g.CHQ = s.CHQ.Value();
      g.BNK = s.BNK.Value();
      g.DBT = s.DBT.Value();
      g.FZN = s.FZN.Value();
      g.DayAMTR = s.DayAMTR.Value();
      g.DayAMTJ = s.DayAMTJ.Value();
      g.DayBNK = s.DayBNK.Value();
      g.DayCSH = s.DayCSH.Value();
      g.CashInHand = s.CashInHand.Value();
      g.DayRows = s.DayRows;
      out.push_back(std::move(g));
    }
    return out;
  }

  // Sum(BNK) of the account's rows dated on or before the figures' day (what
  // AccountBalanceAsOf reads); 0 when it has none.
  Money AccountBalance(const std::string& bbId) const {
    const auto it = accountOf_.find(bbId);
    return it == accountOf_.end() ? Money() : Money::FromRaw(accountSums_[it->second].total);
  }

 private:
  using T = db::RowReader::Type;
  // One column's sum: how many values were not Null, and their total.
  struct Sum {
    int64_t count = 0, total = 0;
    bool Add(bool null, int64_t v, int sign) {
      if (null) return true;
      count += sign;
      return sign > 0 ? !__builtin_add_overflow(total, v, &total) : !__builtin_sub_overflow(total, v, &total);
    }
    db::Value Value() const { return count > 0 ? db::Value(total) : db::Value(); }
  };
  struct Sums {
    Sum CSH, CHQ, BNK, DBT, FZN, DayAMTR, DayAMTJ, DayBNK, DayCSH, CashInHand;
    int64_t DayRows = 0, rows = 0;
  };
  static constexpr uint32_t kNoAccount = UINT32_MAX;
  struct Row {
    int64_t rowid = 0;
    uint32_t group = 0;
    uint32_t account = kNoAccount;
    bool onDay = false, cash = false;
    uint8_t nulls = 0;  // bit k: amount k is Null
    int64_t amounts[7] = {};
  };
  using Key = std::pair<std::optional<std::string>, std::optional<std::string>>;

  // The row's fields from position `from` on (FID, CATR, D8601, SPAP, the seven
  // amounts, then BB_Id); false when one is stored as anything the sums cannot take.
  bool Take(const db::RowReader& rd, int from, Row& row) {
    const db::RowReader::Stored f = rd.StoredField(from), c = rd.StoredField(from + 1), d = rd.StoredField(from + 2),
                                sp = rd.StoredField(from + 3);
    for (const auto& key : {f, c})
      if (key.type != T::Null && key.type != T::Text) return false;
    if (d.type != T::Null && d.type != T::Integer) return false;
    for (int k = 0; k < 7; ++k) {
      const db::RowReader::Stored a = rd.StoredField(from + 4 + k);
      if (a.type == T::Null) row.nulls = static_cast<uint8_t>(row.nulls | (1u << k));
      else if (a.type == T::Integer) row.amounts[k] = a.integer;
      else return false;
    }
    // A Null day is no day on or before any.
    row.onDay = d.type == T::Integer && d.integer <= cashAsOf_;
    // An account's balance counts its rows of the day with a stored account.
    const db::RowReader::Stored acc = rd.StoredField(from + 11);
    if (acc.type != T::Null && acc.type != T::Text) return false;
    if (row.onDay && acc.type == T::Text) {
      if (!lastAccount_ || lastAccount_->first != acc.text) {
        auto it = accountOf_.find(acc.text);
        if (it == accountOf_.end()) {
          it = accountOf_.emplace(std::string(acc.text), static_cast<uint32_t>(accountSums_.size())).first;
          accountSums_.emplace_back();
        }
        lastAccount_ = &*it;
      }
      row.account = lastAccount_->second;
    }
    row.cash = sp.type == T::Text && (sp.text == "CSH" || sp.text == "DAC");
    // The rows come in group order: most are of the group before.
    const bool sameAsLast = last_ && SameKey(f, last_->first.first) && SameKey(c, last_->first.second);
    if (!sameAsLast) {
      Key key{f.type == T::Null ? std::nullopt : std::optional<std::string>(f.text),
              c.type == T::Null ? std::nullopt : std::optional<std::string>(c.text)};
      auto it = groupOf_.find(key);
      if (it == groupOf_.end()) {
        it = groupOf_.emplace(std::move(key), static_cast<uint32_t>(sums_.size())).first;
        sums_.emplace_back();
      }
      last_ = &*it;
    }
    row.group = last_->second;
    return true;
  }

  static bool SameKey(const db::RowReader::Stored& s, const std::optional<std::string>& key) {
    return s.type == T::Null ? !key : key && s.text == *key;
  }

  bool Add(const Row& row, int sign) {
    Sums& s = sums_[row.group];
    auto add = [&](Sum& sum, int k) { return sum.Add(row.nulls & (1u << k), row.amounts[k], sign); };
    s.rows += sign;
    bool ok = add(s.CSH, 0) && add(s.CHQ, 1) && add(s.BNK, 2) && add(s.DBT, 3) && add(s.FZN, 4);
    if (row.onDay) {
      s.DayRows += sign;
      ok = ok && add(s.DayAMTR, 5) && add(s.DayAMTJ, 6) && add(s.DayBNK, 2) && add(s.DayCSH, 0);
      if (row.cash) ok = ok && add(s.CashInHand, 0);
    }
    if (row.account != kNoAccount) ok = ok && add(accountSums_[row.account], 2);
    return ok;
  }

  std::string year_;
  int64_t cashAsOf_ = 0;
  std::vector<Row> rows_;            // by rowid
  std::map<Key, uint32_t> groupOf_;  // in the grouped statement's order
  const std::pair<const Key, uint32_t>* last_ = nullptr;
  std::vector<Sums> sums_;
  std::map<std::string, uint32_t, std::less<>> accountOf_;
  const std::pair<const std::string, uint32_t>* lastAccount_ = nullptr;
  std::vector<Sum> accountSums_;  // each account's BNK of the day
  bool sorted_ = false;           // rows_ by rowid
};

namespace {

// The year's groups: from `ledger` when it can sum the year (it is then kept
// for later writes), else from the grouped statement (and `ledger` emptied).
std::vector<YearGroup> ReadYearGroups(db::Connection& cn, int64_t cashAsOf, std::shared_ptr<YearLedger>& ledger) {
  ledger = std::make_shared<YearLedger>();
  if (ledger->Read(cn, mdMain::CurVornYear, cashAsOf)) return ledger->Groups();
  ledger.reset();
  db::Recordset rs;
  // One group per fund and category gives the year's sums (all groups), each
  // summary (the groups of its category) and the cash in hand (per fund). The
  // summaries count to the cash's day, as the cash does: a row dated later must
  // not make the cash outside them differ from the money really in hand.
  rs.Open(
      "SELECT VORN02.FID, VORN02.CATR, Sum(VORN02.CSH) AS SumOfCSH, Sum(VORN02.CHQ) AS SumOfCHQ, Sum(VORN02.BNK) AS SumOfBNK, "
      "Sum(VORN02.DBT) AS SumOfDBT, Sum(VORN02.FZN) AS SumOfFZN, "
      "Sum(CASE WHEN VORN02.D8601 <= ?1 THEN 1 ELSE 0 END) AS DayRows, "
      "Sum(CASE WHEN VORN02.D8601 <= ?1 THEN VORN02.AMTR END) AS DayAMTR, "
      "Sum(CASE WHEN VORN02.D8601 <= ?1 THEN VORN02.AMTJ END) AS DayAMTJ, "
      "Sum(CASE WHEN VORN02.D8601 <= ?1 THEN VORN02.BNK END) AS DayBNK, "
      "Sum(CASE WHEN VORN02.D8601 <= ?1 THEN VORN02.CSH END) AS DayCSH, "
      "Sum(CASE WHEN VORN02.D8601 <= ?1 AND (VORN02.SPAP = 'CSH' OR "
      "VORN02.SPAP = 'DAC') THEN VORN02.CSH END) AS CashInHand FROM VORN02 WHERE VORN02.FYear = ?2 "
      "GROUP BY VORN02.FID, VORN02.CATR ORDER BY VORN02.FID, VORN02.CATR",
      cn, {cashAsOf, mdMain::CurVornYear});
  const int pFID = rs.ColumnIndex("FID"), pCATR = rs.ColumnIndex("CATR"), pCSH = rs.ColumnIndex("SumOfCSH"),
            pCHQ = rs.ColumnIndex("SumOfCHQ"), pBNK = rs.ColumnIndex("SumOfBNK"), pDBT = rs.ColumnIndex("SumOfDBT"),
            pFZN = rs.ColumnIndex("SumOfFZN"), pDayRows = rs.ColumnIndex("DayRows"),
            pDayAMTR = rs.ColumnIndex("DayAMTR"), pDayAMTJ = rs.ColumnIndex("DayAMTJ"),
            pDayBNK = rs.ColumnIndex("DayBNK"), pDayCSH = rs.ColumnIndex("DayCSH"),
            pCash = rs.ColumnIndex("CashInHand");
  std::vector<YearGroup> out;
  for (; !rs.Eof(); rs.MoveNext())
    out.push_back({rs[pFID], rs[pCATR], rs[pCSH], rs[pCHQ], rs[pBNK], rs[pDBT], rs[pFZN], rs[pDayAMTR], rs[pDayAMTJ],
                   rs[pDayBNK], rs[pDayCSH], rs[pCash], rs[pDayRows].Int()});
  rs.Close();
  return out;
}

}  // namespace

namespace {

YearFigures FiguresOfGroups(const std::vector<YearGroup>& groups, int64_t cashAsOf) {
  YearFigures out;
  out.cashAsOf = cashAsOf;
  // Per fund as stored: the sum over its categories, Null when every part is.
  std::vector<std::pair<std::optional<std::string>, std::optional<Money>>> cash;
  for (const YearGroup& g : groups) {
    if (!out.sums) out.sums = YearSums{};
    YearSums& y = *out.sums;
    AddTo(y.CSH, SumOf(g.CSH));
    AddTo(y.CHQ, SumOf(g.CHQ));
    AddTo(y.BNK, SumOf(g.BNK));
    AddTo(y.DBT, SumOf(g.DBT));
    AddTo(y.FZN, SumOf(g.FZN));

    const std::string fid = g.FID.Text();
    const std::optional<std::string> stored = g.FID.IsNull() ? std::nullopt : std::optional(fid);
    if (cash.empty() || cash.back().first != stored) cash.emplace_back(stored, std::nullopt);
    AddTo(cash.back().second, SumOf(g.CashInHand));

    const db::Value& catr = g.CATR;
    std::vector<FundSummaryRow>* summary = catr.IsNull()            ? nullptr
                                           : catr.Text() == "SSDY" ? &out.subsidy
                                           : catr.Text() == "INCM" ? &out.income
                                                                   : nullptr;
    if (!summary) out.bankOutside = Plus(out.bankOutside, SumOf(g.DayBNK).value_or(Money()));
    if (!summary || g.DayRows == 0) continue;
    FundSummaryRow r;
    if (!g.FID.IsNull()) {
      r.FID = fid;
    }
    r.AMTR = SumOf(g.DayAMTR);
    r.AMTJ = SumOf(g.DayAMTJ);
    r.BNK = SumOf(g.DayBNK);
    r.CSH = SumOf(g.DayCSH);
    summary->push_back(std::move(r));
  }
  // The names after the sums: a name looked up beside each sum would be looked up
  // for every row of the year.
  const std::map<std::string, std::string> names = FundColumnByCode("Name");
  for (auto* summary : {&out.subsidy, &out.income})
    for (FundSummaryRow& r : *summary)
      if (r.FID) r.Name = FundColumnOf(names, *r.FID);
  for (auto& [fid, sum] : cash) {
    if (!sum || sum->IsZero()) continue;
    const std::string code = TrimStoredText(fid.value_or(""));
    out.cashInHand.push_back({code, FundColumnOf(names, code), *sum});
  }
  return out;
}

// The figures read afresh, with the ledger that later writes are taken into (none
// where the year could not be summed row by row).
YearFigures ReadYearFigures(int64_t cashAsOf, std::shared_ptr<YearLedger>& ledger) {
  db::Connection cn;
  OpenReadConnection(cn);
  const std::vector<YearGroup> groups = ReadYearGroups(cn, cashAsOf, ledger);
  cn.Close();
  return FiguresOfGroups(groups, cashAsOf);
}

}  // namespace

YearFigures ReadYearFigures(int64_t cashAsOf) {
  std::shared_ptr<YearLedger> ledger;
  return ReadYearFigures(cashAsOf, ledger);
}

Money SumOfColumnTexts(const forms::FlexGrid& grid, int col) {
  Money sum;
  if (col >= grid.Cols.get()) return sum;
  for (int r = 0; r < grid.Rows.get(); ++r) {
    const std::string text = grid.TextMatrix(r, col);
    if (text == kDashText || Trimmed(text).empty()) continue;
    if (auto m = Money::Parse(text)) sum += *m;
  }
  return sum;
}

// --- The panel --------------------------------------------------------------------------

const BalancesPanel::Memo& BalancesPanel::Figures(int64_t cashAsOf) {
  const db::ChangeStamp stamp = StampOfFile();
  const bool same = memo_ && memo_->path == mdMain::DbPath && memo_->year == mdMain::CurVornYear &&
                    memo_->figures.cashAsOf == cashAsOf;
  if (same && memo_->stamp != stamp && memo_->ledger && !memo_->overflow && TakeInWrites()) return *memo_;
  if (!same || memo_->stamp != stamp) {
    Memo m;
    m.path = mdMain::DbPath;
    m.year = mdMain::CurVornYear;
    m.stamp = stamp;
    m.banks = ReadBankAccList();
    try {
      m.figures = ReadYearFigures(cashAsOf, m.ledger);
      // What the panel adds up from these figures must fit as well.
      Money bank, cash, onHand, all;
      for (const auto* summary : {&m.figures.subsidy, &m.figures.income})
        for (const FundSummaryRow& r : *summary) {
          bank = Plus(bank, r.BNK.value_or(Money()));
          cash = Plus(cash, r.CSH.value_or(Money()));
        }
      for (const FundCashLine& l : m.figures.cashInHand) onHand = Plus(onHand, l.Cash);
      for (const BankAccEntry& acc : m.banks) {
        m.bankBalances.push_back(m.ledger ? m.ledger->AccountBalance(acc.BB_Id)
                                          : AccountBalanceAsOf(acc.BB_Id, cashAsOf));
        all = Plus(all, m.bankBalances.back());
      }
    } catch (const db::Error& e) {
      if (!IsSumOverflow(e)) throw;
      m.figures = YearFigures{};
      m.figures.cashAsOf = cashAsOf;
      m.bankBalances.assign(m.banks.size(), Money());
      m.overflow = true;
      m.ledger.reset();
    }
    memo_ = std::move(m);
  }
  return *memo_;
}

bool BalancesPanel::TakeInWrites() {
  db::Connection cn;
  OpenReadConnection(cn);
  const db::ChangeStamp stamp = cn.Stamp();
  const std::optional<std::vector<int64_t>> written = cn.RowsWrittenSince(memo_->stamp, "VORN02");
  // A ledger half taken in is let go with the memo.
  if (!written || !memo_->ledger->Apply(cn, *written)) {
    memo_->ledger.reset();
    return false;
  }

  YearFigures figures = FiguresOfGroups(memo_->ledger->Groups(), memo_->figures.cashAsOf);
  std::vector<BankAccEntry> banks = ReadBankAccList();
  std::vector<Money> balances;
  try {
    // What the panel adds up from these figures must fit as well.
    Money bank, cash, onHand, all;
    for (const auto* summary : {&figures.subsidy, &figures.income})
      for (const FundSummaryRow& r : *summary) {
        bank = Plus(bank, r.BNK.value_or(Money()));
        cash = Plus(cash, r.CSH.value_or(Money()));
      }
    for (const FundCashLine& l : figures.cashInHand) onHand = Plus(onHand, l.Cash);
    for (const BankAccEntry& acc : banks) {
      balances.push_back(memo_->ledger->AccountBalance(acc.BB_Id));
      all = Plus(all, balances.back());
    }
  } catch (const db::Error& e) {
    if (!IsSumOverflow(e)) throw;
    memo_->ledger.reset();
    return false;
  }
  cn.Close();
  memo_->stamp = stamp;
  memo_->figures = std::move(figures);
  memo_->banks = std::move(banks);
  memo_->bankBalances = std::move(balances);
  return true;
}

int64_t BalancesPanel::FiguresDay() const { return Day == kToday ? TodayD8601() : Day; }

std::vector<FundCashLine> BalancesPanel::FundCashInHand(int64_t asOf) {
  const int64_t day = FiguresDay();
  if (asOf == day) return Figures(day).figures.cashInHand;
  if (day == kEveryDay) {
    const std::optional<int64_t> last = LastEntryD8601();
    if (!last || asOf >= *last) return Figures(day).figures.cashInHand;
  }
  const db::ChangeStamp stamp = StampOfFile();
  if (!cashMemo_ || cashMemo_->stamp != stamp || cashMemo_->path != mdMain::DbPath ||
      cashMemo_->year != mdMain::CurVornYear || cashMemo_->asOf != asOf) {
    std::vector<FundCashLine> funds;
    try {
      funds = ReadFundCashInHand(asOf);
    } catch (const db::Error& e) {
      if (!IsSumOverflow(e)) throw;
    }
    cashMemo_ = CashMemo{mdMain::DbPath, mdMain::CurVornYear, stamp, asOf, std::move(funds)};
  }
  return cashMemo_->funds;
}

void BalancesPanel::RefreshBalancesPanel() {
  for (forms::Label* lbl : {c_.lblCashBAL, c_.lblCHQ, c_.lblDebtBAL, c_.lblFZNBAL})
    if (lbl) lbl->Caption = "";

  const Memo& m = Figures(FiguresDay());
  if (const auto& sums = m.figures.sums) {
    if (sums->CHQ && c_.lblCHQ) c_.lblCHQ->Caption = MoneyText(*sums->CHQ, kOptionalDecimal);
    if (sums->DBT && c_.lblDebtBAL) c_.lblDebtBAL->Caption = MoneyText(*sums->DBT, kOptionalDecimal);
    if (sums->FZN && c_.lblFZNBAL) c_.lblFZNBAL->Caption = MoneyText(*sums->FZN, kOptionalDecimal);
  }

  if (LoadFundCashInHand) LoadFundCashInHand();

  // The hook may have read the file anew; the figures are taken again (from the memo).
  const Memo& now = Figures(FiguresDay());
  if (now.overflow && !now.told) {
    memo_->told = true;
    forms::MsgBox(kSumsOverflowMessage, forms::vbOKOnly + forms::vbExclamation, "การแจ้งเตือน");
  }
  BankAccTable = now.banks;
  BankAccCount = static_cast<int16_t>(BankAccTable.size());
  Money total;
  for (int i = 0; i < BankAccCount; ++i) {
    const BankAccEntry& acc = BankAccTable[static_cast<size_t>(i)];
    const Money balance = now.bankBalances[static_cast<size_t>(i)];
    if (i <= 5) {
      if (c_.lblBankAccNm) (*c_.lblBankAccNm)[i].Caption = acc.BB_Nm;
      if (c_.lblBankYodBAL && !now.overflow) (*c_.lblBankYodBAL)[i].Caption = MoneyText(balance, kTwoDecimals);
    }
    total += balance;
  }
  // An account removed since the last refresh must not stay listed.
  for (int i = BankAccCount; i <= 5; ++i) {
    if (c_.lblBankAccNm && i < c_.lblBankAccNm->Count()) (*c_.lblBankAccNm)[i].Caption = "";
    if (c_.lblBankYodBAL && i < c_.lblBankYodBAL->Count()) (*c_.lblBankYodBAL)[i].Caption = "";
  }
  if (BankAccCount > 0 && c_.lblAllBankAcc && !now.overflow) c_.lblAllBankAcc->Caption = MoneyText(total, kBankTotal);
}

void BalancesPanel::LoadBankAccList() {
  BankAccTable = ReadBankAccList();
  BankAccCount = static_cast<int16_t>(BankAccTable.size());
}

void BalancesPanel::FillSummary(forms::FlexGrid& grid, const std::vector<FundSummaryRow>& rows, int minRows,
                                bool dashForZeroBank) {
  const int n = static_cast<int>(rows.size());
  grid.Clear();
  if (grid.Cols.get() < 7) grid.Cols = 7;
  if (n >= minRows) {
    grid.Rows = n;
    const int widths[5] = {3240, 1030, 1010, 1230, 840};
    for (int col = 0; col < 5; ++col) grid.ColWidth(col) = widths[col];
    grid.ColWidth(6) = 0;
  } else {
    grid.Rows = minRows;
  }
  for (int r = 0; r < grid.Rows.get(); ++r) {
    grid.Row = r;
    for (int col : {3, 4}) {
      grid.Col = col;
      grid.CellBackColor = kSummaryCashBackColor;
    }
  }
  grid.MergeCells = 2;
  grid.MergeCells = 1;
  grid.MergeCol(5) = true;

  for (int i = 0; i < n; ++i) {
    const FundSummaryRow& f = rows[static_cast<size_t>(i)];
    if (f.FID) grid.SetTextMatrix(i, 0, f.Name);
    if (f.AMTR) grid.SetTextMatrix(i, 1, MoneyText(*f.AMTR, kTwoDecimals));
    if (f.AMTJ) grid.SetTextMatrix(i, 2, MoneyText(*f.AMTJ, kTwoDecimals));
    if (f.BNK)
      grid.SetTextMatrix(i, 3, dashForZeroBank && f.BNK->IsZero() ? kDashText : MoneyText(*f.BNK, kTwoDecimals));
    if (f.CSH) grid.SetTextMatrix(i, 4, f.CSH->IsZero() ? kDashText : MoneyText(*f.CSH, kTwoDecimals));
  }
}

void BalancesPanel::LoadSubsidySummary() {
  if (!c_.mfgSubsidyVorn) return;
  FillSummary(*c_.mfgSubsidyVorn, Figures(FiguresDay()).figures.subsidy, 8, true);
}

void BalancesPanel::LoadIncomeSummary() {
  const Memo& m = Figures(FiguresDay());
  const auto rows = m.figures.income;
  const bool many = rows.size() >= 4;
  if (c_.mfgSchoolICM) FillSummary(*c_.mfgSchoolICM, rows, 4, false);
  const int width = many ? 780 : 1080;
  if (c_.lblYodRuamHND) c_.lblYodRuamHND->Move(19300, -1, width);
  // Under the cash total, wherever its box stands.
  if (c_.lblCshOther) c_.lblCshOther->Width = width;
  if (c_.picHideYod) c_.picHideYod->Visible = many;
  if (c_.imgAdjust) c_.imgAdjust->Visible = !many;

  Money bank, cash, onhand;
  for (forms::FlexGrid* g : {c_.mfgSubsidyVorn, c_.mfgSchoolICM}) {
    if (!g) continue;
    bank += SumOfColumnTexts(*g, 3);
    cash += SumOfColumnTexts(*g, 4);
  }
  if (c_.mfgCashOnHand) onhand = SumOfColumnTexts(*c_.mfgCashOnHand, 1);

  if (c_.lblSSDYTot) c_.lblSSDYTot->Caption = MoneyText(bank, kTwoDecimals);
  if (c_.lblYodRuamHND) c_.lblYodRuamHND->Caption = MoneyText(cash, kTwoDecimals);
  const Money bankOther = m.figures.bankOutside;
  if (onhand == cash && bankOther.IsZero()) {
    if (c_.picHND_Other) c_.picHND_Other->Visible = false;
  } else {
    if (c_.lblCshOther) {
      c_.lblCshOther->Caption = MoneyText(onhand - cash, kTwoDecimals);
      c_.lblCshOther->Visible = true;
    }
    if (c_.lblBankOther) c_.lblBankOther->Caption = MoneyText(bankOther, kTwoDecimals);
    if (c_.picHND_Other) c_.picHND_Other->Visible = true;
  }
}

}  // namespace journal
