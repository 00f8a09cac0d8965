#include "journal/balances.h"

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/cash_by_date.h"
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
    sums = YearSums{SumOf(rs["SumOfCSH"]), SumOf(rs["SumOfCHQ"]), SumOf(rs["SumOfBNK"]),
                    SumOf(rs["SumOfDBT"]), SumOf(rs["SumOfFZN"])};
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

// The groups summed here from the year's rows, read in group order from the
// covering index: SQLite's aggregate steps cost more than the reading. Only
// integers and Nulls are summed so; for anything else stored (a text, a real, a
// blob), and on overflow, nullopt: the statement sums those by SQL's own rules.
std::optional<std::vector<YearGroup>> SumYearGroups(db::Connection& cn, int64_t cashAsOf) {
  db::RowReader rd(cn,
                   "SELECT FID, CATR, D8601, SPAP, CSH, CHQ, BNK, DBT, FZN, AMTR, AMTJ FROM VORN02 "
                   "WHERE FYear = ? ORDER BY FID, CATR",
                   {mdMain::CurVornYear});
  using T = db::RowReader::Type;
  struct Sum {
    bool any = false;
    int64_t v = 0;
    bool Add(const db::RowReader::Stored& s) {
      if (s.type == T::Null) return true;
      any = true;
      return !__builtin_add_overflow(v, s.integer, &v);
    }
    db::Value Value() const { return any ? db::Value(v) : db::Value(); }
  };
  struct Sums {
    Sum CSH, CHQ, BNK, DBT, FZN, DayAMTR, DayAMTJ, DayBNK, DayCSH, CashInHand;
    int64_t DayRows = 0;
  };
  std::vector<YearGroup> out;
  Sums sums;
  db::RowReader::Stored fid, catr;
  std::string fidText, catrText;  // the open group's, kept past Next
  bool open = false;
  auto close = [&] {
    YearGroup g;
    g.FID = fid.type == T::Null ? db::Value() : db::Value(fidText);
    g.CATR = catr.type == T::Null ? db::Value() : db::Value(catrText);
    g.CSH = sums.CSH.Value();
    g.CHQ = sums.CHQ.Value();
    g.BNK = sums.BNK.Value();
    g.DBT = sums.DBT.Value();
    g.FZN = sums.FZN.Value();
    g.DayAMTR = sums.DayAMTR.Value();
    g.DayAMTJ = sums.DayAMTJ.Value();
    g.DayBNK = sums.DayBNK.Value();
    g.DayCSH = sums.DayCSH.Value();
    g.CashInHand = sums.CashInHand.Value();
    g.DayRows = sums.DayRows;
    out.push_back(std::move(g));
    sums = Sums{};
  };
  auto sameKey = [](const db::RowReader::Stored& a, const db::RowReader::Stored& b, const std::string& bText) {
    return a.type == b.type && (a.type == T::Null || a.text == bText);
  };
  while (rd.Next()) {
    const db::RowReader::Stored f = rd.StoredField(0), c = rd.StoredField(1), d = rd.StoredField(2),
                                sp = rd.StoredField(3);
    for (const auto& key : {f, c})
      if (key.type != T::Null && key.type != T::Text) return std::nullopt;
    if (d.type != T::Null && d.type != T::Integer) return std::nullopt;
    db::RowReader::Stored amounts[7];
    for (int k = 0; k < 7; ++k) {
      amounts[k] = rd.StoredField(4 + k);
      if (amounts[k].type != T::Null && amounts[k].type != T::Integer) return std::nullopt;
    }
    if (!open || !sameKey(f, fid, fidText) || !sameKey(c, catr, catrText)) {
      if (open) close();
      open = true;
      fid = f;
      catr = c;
      fidText.assign(f.text);
      catrText.assign(c.text);
    }
    const auto &csh = amounts[0], &chq = amounts[1], &bnk = amounts[2], &dbt = amounts[3], &fzn = amounts[4],
               &amtr = amounts[5], &amtj = amounts[6];
    bool ok = sums.CSH.Add(csh) && sums.CHQ.Add(chq) && sums.BNK.Add(bnk) && sums.DBT.Add(dbt) && sums.FZN.Add(fzn);
    // A Null day is no day on or before any.
    if (d.type == T::Integer && d.integer <= cashAsOf) {
      ++sums.DayRows;
      ok = ok && sums.DayAMTR.Add(amtr) && sums.DayAMTJ.Add(amtj) && sums.DayBNK.Add(bnk) && sums.DayCSH.Add(csh);
      if (sp.type == T::Text && (sp.text == "CSH" || sp.text == "DAC")) ok = ok && sums.CashInHand.Add(csh);
    }
    if (!ok) return std::nullopt;
  }
  if (open) close();
  return out;
}

std::vector<YearGroup> ReadYearGroups(db::Connection& cn, int64_t cashAsOf) {
  if (auto groups = SumYearGroups(cn, cashAsOf)) return std::move(*groups);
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
  const int pFID = rs.ColumnIndex("FID"), pCATR = rs.ColumnIndex("CATR"),
            pCSH = rs.ColumnIndex("SumOfCSH"), pCHQ = rs.ColumnIndex("SumOfCHQ"),
            pBNK = rs.ColumnIndex("SumOfBNK"), pDBT = rs.ColumnIndex("SumOfDBT"),
            pFZN = rs.ColumnIndex("SumOfFZN"), pDayRows = rs.ColumnIndex("DayRows"),
            pDayAMTR = rs.ColumnIndex("DayAMTR"), pDayAMTJ = rs.ColumnIndex("DayAMTJ"),
            pDayBNK = rs.ColumnIndex("DayBNK"), pDayCSH = rs.ColumnIndex("DayCSH"),
            pCash = rs.ColumnIndex("CashInHand");
  std::vector<YearGroup> out;
  for (; !rs.Eof(); rs.MoveNext())
    out.push_back({rs[pFID], rs[pCATR], rs[pCSH], rs[pCHQ], rs[pBNK], rs[pDBT], rs[pFZN], rs[pDayAMTR],
                   rs[pDayAMTJ], rs[pDayBNK], rs[pDayCSH], rs[pCash], rs[pDayRows].Int()});
  rs.Close();
  return out;
}

}  // namespace

YearFigures ReadYearFigures(int64_t cashAsOf) {
  db::Connection cn;
  OpenReadConnection(cn);
  const std::vector<YearGroup> groups = ReadYearGroups(cn, cashAsOf);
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
    if (catr.IsNull() || g.DayRows == 0) continue;
    std::vector<FundSummaryRow>* summary =
        catr.Text() == "SSDY" ? &out.subsidy : catr.Text() == "INCM" ? &out.income : nullptr;
    if (!summary) continue;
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
  cn.Close();
  // The names after the sums: a name looked up beside each sum would be looked up
  // for every row of the year.
  for (auto* summary : {&out.subsidy, &out.income})
    for (FundSummaryRow& r : *summary)
      if (r.FID) r.Name = LookupFundName(*r.FID, "Name");
  for (auto& [fid, sum] : cash) {
    if (!sum || sum->IsZero()) continue;
    const std::string code = TrimStoredText(fid.value_or(""));
    out.cashInHand.push_back({code, LookupFundName(code, "Name"), *sum});
  }
  return out;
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
  if (!memo_ || memo_->stamp != stamp || memo_->path != mdMain::DbPath || memo_->year != mdMain::CurVornYear ||
      memo_->figures.cashAsOf != cashAsOf) {
    Memo m;
    m.path = mdMain::DbPath;
    m.year = mdMain::CurVornYear;
    m.stamp = stamp;
    m.banks = ReadBankAccList();
    try {
      m.figures = ReadYearFigures(cashAsOf);
      // What the panel adds up from these figures must fit as well.
      Money bank, cash, onHand, all;
      for (const auto* summary : {&m.figures.subsidy, &m.figures.income})
        for (const FundSummaryRow& r : *summary) {
          bank = Plus(bank, r.BNK.value_or(Money()));
          cash = Plus(cash, r.CSH.value_or(Money()));
        }
      for (const FundCashLine& l : m.figures.cashInHand) onHand = Plus(onHand, l.Cash);
      for (const BankAccEntry& acc : m.banks) {
        m.bankBalances.push_back(GetBookBankBalance(acc.BB_Id));
        all = Plus(all, m.bankBalances.back());
      }
    } catch (const db::Error& e) {
      if (!IsSumOverflow(e)) throw;
      m.figures = YearFigures{};
      m.figures.cashAsOf = cashAsOf;
      m.bankBalances.assign(m.banks.size(), Money());
      m.overflow = true;
    }
    memo_ = std::move(m);
  }
  return *memo_;
}

std::vector<FundCashLine> BalancesPanel::FundCashInHand(int64_t asOf) {
  if (asOf == TodayD8601()) return Figures(asOf).figures.cashInHand;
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

  const Memo& m = Figures(TodayD8601());
  if (const auto& sums = m.figures.sums) {
    if (sums->CHQ && c_.lblCHQ) c_.lblCHQ->Caption = MoneyText(*sums->CHQ, kOptionalDecimal);
    if (sums->DBT && c_.lblDebtBAL) c_.lblDebtBAL->Caption = MoneyText(*sums->DBT, kOptionalDecimal);
    if (sums->FZN && c_.lblFZNBAL) c_.lblFZNBAL->Caption = MoneyText(*sums->FZN, kOptionalDecimal);
  }

  if (LoadFundCashInHand) LoadFundCashInHand();

  // The hook may have read the file anew; the figures are taken again (from the memo).
  const Memo& now = Figures(TodayD8601());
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

void BalancesPanel::FillSummary(forms::FlexGrid& grid, const std::vector<FundSummaryRow>& rows,
                                int minRows, bool dashForZeroBank) {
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
      grid.SetTextMatrix(i, 3, dashForZeroBank && f.BNK->IsZero() ? kDashText
                                                                  : MoneyText(*f.BNK, kTwoDecimals));
    if (f.CSH) grid.SetTextMatrix(i, 4, f.CSH->IsZero() ? kDashText : MoneyText(*f.CSH, kTwoDecimals));
  }
}

void BalancesPanel::LoadSubsidySummary() {
  if (!c_.mfgSubsidyVorn) return;
  FillSummary(*c_.mfgSubsidyVorn, Figures(TodayD8601()).figures.subsidy, 8, true);
}

void BalancesPanel::LoadIncomeSummary() {
  const auto rows = Figures(TodayD8601()).figures.income;
  const bool many = rows.size() >= 4;
  if (c_.mfgSchoolICM) FillSummary(*c_.mfgSchoolICM, rows, 4, false);
  const int width = many ? 780 : 1080;
  if (c_.lblYodRuamHND) c_.lblYodRuamHND->Move(19300, -1, width);
  if (c_.lblCshOther) c_.lblCshOther->Move(1740, -1, width);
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
  if (onhand == cash) {
    if (c_.picHND_Other) c_.picHND_Other->Visible = false;
  } else {
    if (c_.lblCshOther) {
      c_.lblCshOther->Caption = MoneyText(onhand - cash, kTwoDecimals);
      c_.lblCshOther->Visible = true;
    }
    if (c_.picHND_Other) c_.picHND_Other->Visible = true;
  }
}

}  // namespace journal
