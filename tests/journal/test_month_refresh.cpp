// The journal month after a write shows what a full reload shows, though it
// rewrites only what changed; the year's figures in one pass equal the figures
// read one by one; the month is read through its own index.
#include <sqlite3.h>

#include <functional>

#include "core/upgrade.h"
#include "journal/balances.h"
#include "journal/cash_by_date.h"
#include "journal/payment_cash.h"
#include "journal_fixture.h"

namespace journaltest {
namespace {

// What the screen shows of the month and the year: every cell of the journal grid
// with its format, each row's marker, and the balances panel and summaries.
std::vector<std::string> Shown(class frmMain_RubJai& f) {
  // Entries carry their own key, such as "2,3=" before a cell's text, and come in a fixed order,
  // so two states of the screen are compared by comparing two vectors, and a mismatch names the
  // cell or label that differs.
  std::vector<std::string> out;
  // The size and width go in ahead of the cells, so a grid with a row too many or too few differs
  // in its first entry. Formats are asked for only on the journal grid.
  auto grid = [&](const forms::FlexGrid& g, bool formats) {
    out.push_back(g.Name() + " " + std::to_string(g.Rows.get()) + "x" + std::to_string(g.Cols.get()) + " w" +
                  std::to_string(g.Width.get()));
    for (int r = 0; r < g.Rows.get(); ++r)
      for (int c = 0; c < g.Cols.get(); ++c) {
        std::string cell = std::to_string(r) + "," + std::to_string(c) + "=" + g.TextMatrix(r, c);
        if (formats) {
          // Colour, alignment and picture count as content: a refresh that corrects a cell's text
          // but leaves the tint of the row that stood there before still differs.
          const forms::CellFormat& fm = g.Format(r, c);
          cell += " b" + std::to_string(fm.backColor) + " a" + std::to_string(fm.alignment) + " p" + fm.picture.id;
        }
        out.push_back(cell);
      }
  };
  grid(f.mfgVornTrans, true);
  // The marker is the form's answer for a grid row, kept apart from the cell texts, so one left at
  // its old place after rows have shifted shows here even when the cells are right.
  for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
    out.push_back("marker " + std::to_string(r) + " " + journal::MarkerName(f.MarkerOfRow(r)));
  out.push_back(std::string("audit ") + (f.imgBtnAudit.Visible.get() ? "1" : "0"));
  grid(f.mfgSubsidyVorn, false);
  grid(f.mfgSchoolICM, false);
  grid(f.mfgCashOnHand, false);
  for (forms::Label* l : {&f.lblCashBAL, &f.lblCHQ, &f.lblDebtBAL, &f.lblFZNBAL, &f.lblAllBankAcc, &f.lblSSDYTot,
                          &f.lblYodRuamHND, &f.lblCshOther})
    out.push_back(l->Name() + "=" + l->Caption.get());
  // The six account slots are taken whether filled or not, so a name or balance left behind in an
  // unused slot counts as a difference.
  for (int i = 0; i < 6; ++i)
    out.push_back("bank " + f.lblBankAccNm[i].Caption.get() + "=" + f.lblBankYodBAL[i].Caption.get());
  return out;
}

// The nine rows of SetUp get ids 1 to 9 in the order they are added, and the tests address some of
// them by literal Id_No. A row inserted between them would shift the ids and make those statements
// hit other rows.
class MonthRefreshTest : public JournalScreenTest {
 protected:
  void SetUp() override {
    JournalScreenTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be asked
    // for here before rows are added to a fixture that is not ready.
    if (HasFatalFailure()) return;
    AddFund("020101", "เงินอุดหนุนรายหัว");
    AddFund("020301", "เงินรายได้สถานศึกษา");
    AddAccount(1, "0201", "ออมสิน");
    // October: receipts and payments of both categories over a few days, a waiting
    // cheque (tint and marker), an advance, money at the area office, and rows of
    // other months and of another year.
    const Row cash = {
        {"CSH", Money::FromBaht(100)},   {"AMTR", Money::FromBaht(100)}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"CSHT", "Y"},
        {"HNDBal", Money::FromBaht(100)}};
    // Starts from a plain cash receipt of 100 baht and lets the caller's fields replace or extend
    // it. lastId_ + 1 is read before AddRow, so it is the id this row is about to get, which gives
    // every row a WG of its own.
    auto add = [&](int64_t d8601, const std::string& fid, const std::string& catr, Row more) {
      Row r = cash;
      r["D8601"] = d8601;
      r["TrnDate"] = std::to_string(d8601 % 100) + " ต.ค. 63";
      r["FID"] = fid;
      r["MainGrp"] = fid.substr(0, 2);
      r["CATR"] = catr;
      r["Item"] = "รายการ " + std::to_string(lastId_ + 1);
      r["WG"] = lastId_ + 1;
      // Applied last so that the caller wins over both the defaults and the values worked out
      // above; an empty db::Value replaces a default amount with Null, as CSH does for the cheque.
      for (auto& [k, v] : more) r[k] = v;
      AddRow(r);
    };
    add(20201001, "020101", "SSDY", {{"WRKCode", "SSDR"}, {"Status", "HND"}});
    add(20201001, "020301", "INCM", {{"WRKCode", "INCMR"}});
    add(20201005, "020101", "SSDY",
        {{"FTran", "J"}, {"CSH", Money::FromBaht(-40)}, {"AMTJ", Money::FromBaht(40)}, {"AMTR", db::Value()}});
    add(20201005, "020101", "SSDY",
        {{"SPAP", "CHQ"},
         {"SIT", "CHQ"},
         {"WRKCode", "RCHQ"},
         {"Status", "ROR"},
         {"CHQ", Money::FromBaht(500)},
         {"CSH", db::Value()},
         {"Rem", "เช็ค"},
         {"CHQ_No", "445566"}});
    add(20201009, "020101", "SSDY",
        {{"FTran", "Y"},
         {"SIT", "DBT"},
         {"WRKCode", "YMM"},
         {"Status", "ROR"},
         {"DBT", Money::FromBaht(30)},
         {"Rem", "ครูสมชาย"}});
    add(20201012, "040101", "PKN",
        {{"FTran", "F"}, {"SIT", "FZN"}, {"WRKCode", "FK1"}, {"Status", "ROR"}, {"FZN", Money::FromBaht(70)}});
    add(20201020, "020301", "INCM",
        {{"SPAP", "BNK"}, {"SIT", "BNK"}, {"BNK", Money::FromBaht(900)}, {"BB_Id", "0201"}, {"CSH", db::Value()}});
    // These two rows must not appear in the October grid: the first belongs to the year but to
    // November, the second to another year.
    add(20201104, "020101", "SSDY", {});
    add(20201105, "020101", "SSDY", {{"FYear", "2563"}});
  }

  // The refresh is started through the form's own timer rather than by a direct call, so the test
  // takes the screen's path. The test clock must move on before the screen is read, or the old
  // content would be compared.
  void Refresh(class frmMain_RubJai& f) {
    f.tmrRefreshRaiKan.Enabled = true;
    h.Advance(800);
  }
  int64_t NextId() { return lastId_ + 1; }
};

// After each write the refreshed screen equals, cell by cell, a screen whose grid
// and figures were read afresh; the year's figures read afresh over the same
// controls change nothing; the screen opened again shows the same month.
TEST_F(MonthRefreshTest, ARefreshAfterAWriteShowsWhatAFullReloadShows) {
  struct Step {
    const char* what;
    std::function<void(class frmMain_RubJai&)> write;
  };
  // The steps run in this order over one database and pile up: row 2 stays deleted and row 5 stays
  // in November for the steps that follow. A new step has to reckon with what the earlier ones
  // left.
  const Step steps[] = {
      {"nothing written", [](class frmMain_RubJai&) {}},
      {"a row at the month's end",
       [&](class frmMain_RubJai&) {
         // 30 October is later than the other October rows, the last being of the 20th, so this
         // row goes in at the end and no row above it has to move.
         AddRow({{"D8601", 20201030},
                 {"TrnDate", "30 ต.ค. 63"},
                 {"FID", "020101"},
                 {"CATR", "SSDY"},
                 {"CSH", Money::FromBaht(5)},
                 {"Item", "ปลายเดือน"}});
       }},
      {"a row on a day already shown, ahead of the rows after it",
       [&](class frmMain_RubJai&) {
         // The rows of the 9th, 12th, 20th and 30th have to move down, and their tints and markers
         // with them.
         AddRow({{"D8601", 20201005},
                 {"TrnDate", "5 ต.ค. 63"},
                 {"FID", "020301"},
                 {"CATR", "INCM"},
                 {"CSH", Money::FromBaht(12)},
                 {"AMTR", Money::FromBaht(12)},
                 {"Item", "แทรก"}});
       }},
      {"a row now waiting",
       [&](class frmMain_RubJai&) {
         Exec("UPDATE VORN02 SET Status = 'ROR', WRKCode = 'TAXR', FID = '020701' WHERE Id_No = 1");
       }},
      {"a row of the first day deleted", [&](class frmMain_RubJai&) { Exec("DELETE FROM VORN02 WHERE Id_No = 2"); }},
      {"an amount changed",
       [&](class frmMain_RubJai&) {
         Exec("UPDATE VORN02 SET CSH = ?, Amt = ? WHERE Id_No = 3", {Money::FromBaht(-60), Money::FromBaht(60)});
       }},
      {"a row moved to November",
       [&](class frmMain_RubJai&) { Exec("UPDATE VORN02 SET Mnth = '11', D8601 = 20201101 WHERE Id_No = 5"); }},
      {"a row's day moved onto the next row's day",
       [&](class frmMain_RubJai&) {
         // Row 6 moves from the 12th to the 20th, where row 7 already stands, so two rows that had
         // different days now share one.
         Exec("UPDATE VORN02 SET D8601 = 20201020, TrnDate = '20 ต.ค. 63' WHERE Id_No = 6");
       }},
      {"an account added", [&](class frmMain_RubJai&) { AddAccount(2, "0202", "กรุงไทย"); }},
      {"rows coloured on screen, nothing written",
       [](class frmMain_RubJai& f) {
         // The database stays as it was, so a refresh that only asked whether data had changed
         // would leave the grey cells and the typed text. They must be gone, since the result is
         // compared with a screen opened again.
         f.mfgVornTrans.Row = 1;
         for (int c = 0; c < 5; ++c) {
           f.mfgVornTrans.Col = c;
           f.mfgVornTrans.CellBackColor = 0xC0C0C0;
         }
         f.mfgVornTrans.SetTextMatrix(2, 3, "พิมพ์ทับ");
       }},
      {"a write by another program",
       [&](class frmMain_RubJai&) {
         // A second SQLite connection writes past the program's own write calls, so a refresh that
         // relied on those calls to learn of changes would miss this one.
         sqlite3* other = nullptr;
         ASSERT_EQ(sqlite3_open(mdMain::DbPath.c_str(), &other), SQLITE_OK);
         sqlite3_exec(other, "UPDATE VORN02 SET CHQ = 2500000, Item = 'เปลี่ยน' WHERE Id_No = 4", nullptr, nullptr,
                      nullptr);
         // Closed before the refresh, so that this connection holds nothing on the file while the
         // screen reads it.
         sqlite3_close(other);
       }},
  };
  auto& f = OpenOn(0);
  // The colouring step addresses rows 1 and 2 by number, and comparing a nearly empty grid would
  // prove little.
  ASSERT_GT(f.mfgVornTrans.Rows.get(), 5);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.write(f);
    Refresh(f);
    // Taken before the new panel below writes over the same controls; afterwards the result of the
    // refresh could no longer be told from it.
    const std::vector<std::string> refreshed = Shown(f);

    // A newly built panel has no figures kept from earlier steps, so it must read them all. It is
    // given no lblCashBAL and no journal grid; those two are checked only against the screen
    // opened again below.
    journal::BalancesPanel fresh{{.lblCashBAL = nullptr,
                                  .lblCHQ = &f.lblCHQ,
                                  .lblDebtBAL = &f.lblDebtBAL,
                                  .lblFZNBAL = &f.lblFZNBAL,
                                  .lblBankAccNm = &f.lblBankAccNm,
                                  .lblBankYodBAL = &f.lblBankYodBAL,
                                  .lblAllBankAcc = &f.lblAllBankAcc,
                                  .mfgCashOnHand = &f.mfgCashOnHand,
                                  .mfgSubsidyVorn = &f.mfgSubsidyVorn,
                                  .mfgSchoolICM = &f.mfgSchoolICM,
                                  .lblSSDYTot = &f.lblSSDYTot,
                                  .lblYodRuamHND = &f.lblYodRuamHND,
                                  .picHideYod = &f.picHideYod,
                                  .picHND_Other = &f.picHND_Other,
                                  .lblCshOther = &f.lblCshOther,
                                  .imgAdjust = &f.imgAdjust}};
    fresh.RefreshBalancesPanel();
    fresh.LoadSubsidySummary();
    fresh.LoadIncomeSummary();
    EXPECT_EQ(Shown(f), refreshed);

    // The form's panel has lived through all the steps so far, so its answer is set against a
    // direct read to show that it holds no outdated cash.
    const auto cash = f.balances.FundCashInHand(journal::TodayD8601());
    const auto direct = journal::ReadFundCashInHand(journal::TodayD8601());
    ASSERT_EQ(cash.size(), direct.size());
    for (size_t k = 0; k < cash.size(); ++k) {
      EXPECT_EQ(cash[k].FID, direct[k].FID);
      EXPECT_EQ(cash[k].Name, direct[k].Name);
      EXPECT_EQ(cash[k].Cash, direct[k].Cash);
    }

    // Unloading forces the next opening to build the month from the database. The loop then goes
    // on using f, so it relies on OpenOn(0) answering the same form object.
    f.Unload();
    auto& again = OpenOn(0);
    EXPECT_EQ(Shown(again), refreshed);
  }
}

// The sums of the whole year in one pass are the sums read one by one: Nulls stay
// Null, funds without a category or an id keep their own groups, rows after the
// day and of other years stay out of the cash in hand and the summaries.
TEST_F(MonthRefreshTest, TheYearsFiguresInOnePassAreTheFiguresReadOneByOne) {
  AddRow({{"D8601", 20201015}, {"FID", db::Value()}, {"CATR", "SSDY"}, {"CSH", Money::FromBaht(8)}});
  // The trailing blank makes this id a different text from "020101". Whether the two are joined or
  // kept apart, the single pass must decide as the separate reads do.
  AddRow({{"D8601", 20201015}, {"FID", "020101 "}, {"CATR", "SSDY"}, {"CSH", Money::FromBaht(3)}});
  AddRow({{"D8601", 20201016}, {"FID", "020101"}, {"CATR", db::Value()}, {"CSH", Money::FromBaht(4)}});
  // Both amounts of the only row of 020102 are Null, so the fund's sums have nothing to add up and
  // must come out Null, not zero.
  AddRow({{"D8601", 20201017}, {"FID", "020102"}, {"CATR", "SSDY"}, {"CSH", db::Value()}, {"AMTR", db::Value()}});
  AddRow({{"D8601", 20210301}, {"FID", "020301"}, {"CATR", "INCM"}, {"SPAP", "DAC"}, {"CSH", Money::FromBaht(-100)}});
  AddRow({{"D8601", 20210302}, {"FID", "030101"}, {"CATR", "PUB"}, {"CSH", Money::FromBaht(6)}});
  AddRow({{"D8601", 20210303}, {"FID", "020301"}, {"CATR", "INCM"}, {"CSH", Money::FromBaht(1)}});

  // Two empty optionals are equal, but an empty one never equals a zero amount, so a Null turned
  // into 0 fails the comparison.
  auto same = [](const std::optional<Money>& a, const std::optional<Money>& b) { return a == b; };
  // The first day lies before every row; the second and third are days that have rows of their
  // own, so they test the boundary. On 1 March the payment of -100 counts, while the rows of 2 and
  // 3 March do not.
  for (int64_t asOf : {int64_t{20200930}, int64_t{20201015}, int64_t{20210301}, journal::TodayD8601()}) {
    SCOPED_TRACE(asOf);
    const journal::YearFigures y = journal::ReadYearFigures(asOf);
    // The year's sums take no day, so they must come out the same on each turn of this loop,
    // unlike the summaries and the cash in hand.
    const auto sums = journal::ReadYearSums();
    ASSERT_EQ(y.sums.has_value(), sums.has_value());
    EXPECT_TRUE(same(y.sums->CSH, sums->CSH));
    EXPECT_TRUE(same(y.sums->CHQ, sums->CHQ));
    EXPECT_TRUE(same(y.sums->BNK, sums->BNK));
    EXPECT_TRUE(same(y.sums->DBT, sums->DBT));
    EXPECT_TRUE(same(y.sums->FZN, sums->FZN));
    for (const auto& [catr, rows] : {std::pair{"SSDY", &y.subsidy}, std::pair{"INCM", &y.income}}) {
      const auto one = journal::ReadFundSummary(catr, asOf);
      ASSERT_EQ(rows->size(), one.size()) << catr;
      for (size_t k = 0; k < one.size(); ++k) {
        const auto &a = (*rows)[k], &b = one[k];
        EXPECT_EQ(a.FID, b.FID) << catr << k;
        EXPECT_EQ(a.Name, b.Name) << catr << k;
        EXPECT_TRUE(same(a.AMTR, b.AMTR) && same(a.AMTJ, b.AMTJ) && same(a.BNK, b.BNK) && same(a.CSH, b.CSH))
            << catr << k;
      }
    }
    const auto cash = journal::ReadFundCashInHand(asOf);
    ASSERT_EQ(y.cashInHand.size(), cash.size());
    for (size_t k = 0; k < cash.size(); ++k) {
      EXPECT_EQ(y.cashInHand[k].FID, cash[k].FID) << k;
      EXPECT_EQ(y.cashInHand[k].Name, cash[k].Name) << k;
      EXPECT_EQ(y.cashInHand[k].Cash, cash[k].Cash) << k;
    }
  }
  // No row is of year 2562, so the sums must be absent rather than zero. The year is shared state
  // that the reads depend on, which is why it is changed only after the other comparisons.
  mdMain::CurVornYear = "2562";
  EXPECT_FALSE(journal::ReadYearFigures(journal::TodayD8601()).sums.has_value());
}

// Amounts, days and funds stored as what the program never writes (a text, a
// real, a blob) are summed as SQL sums them, as the separate reads do: each
// fund's summary and cash in hand.
TEST_F(MonthRefreshTest, OddlyStoredValuesAreSummedAsTheSeparateReadsSumThem) {
  struct Case {
    const char* what;
    const char* set;  // SQL assignments for row 3
  };
  const Case cases[] = {
      {"an amount stored as text", "CSH = '1,234.50'"},
      {"an amount stored as a real", "AMTR = 2.5, CSH = 0.25"},
      {"a day stored as text", "D8601 = 'soon'"},
      {"a fund stored as a blob", "FID = X'303230313031'"},
  };
  auto same = [](const std::optional<Money>& a, const std::optional<Money>& b) { return a == b; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the rows of SetUp and of the case before, so that each case has one odd value among
    // three known rows.
    Exec("DELETE FROM VORN02");
    AddRow({{"D8601", 20201015},
            {"FID", "020101"},
            {"CATR", "SSDY"},
            {"CSH", Money::FromBaht(8)},
            {"AMTR", Money::FromBaht(8)}});
    AddRow({{"D8601", 20201016}, {"FID", "020301"}, {"CATR", "INCM"}, {"CSH", Money::FromBaht(5)}});
    AddRow({{"D8601", 20201017},
            {"FID", "020101"},
            {"CATR", "SSDY"},
            {"CSH", Money::FromBaht(2)},
            {"AMTR", Money::FromBaht(2)}});
    // lastId_ is the id of the row just added; a literal 3 would not do, as SetUp has already used
    // the low ids.
    Exec(std::string("UPDATE VORN02 SET ") + c.set + " WHERE Id_No = ?", {lastId_});
    // The first day falls before the altered row's own 17 October, so the cases are read both with
    // that row after the day and with a later limit.
    for (int64_t asOf : {int64_t{20201016}, journal::TodayD8601()}) {
      SCOPED_TRACE(asOf);
      const journal::YearFigures y = journal::ReadYearFigures(asOf);
      const auto one = journal::ReadFundSummary("SSDY", asOf);
      ASSERT_EQ(y.subsidy.size(), one.size());
      for (size_t k = 0; k < one.size(); ++k)
        EXPECT_TRUE(y.subsidy[k].FID == one[k].FID && same(y.subsidy[k].AMTR, one[k].AMTR) &&
                    same(y.subsidy[k].CSH, one[k].CSH))
            << k;
      const auto cash = journal::ReadFundCashInHand(asOf);
      ASSERT_EQ(y.cashInHand.size(), cash.size());
      for (size_t k = 0; k < cash.size(); ++k)
        EXPECT_TRUE(y.cashInHand[k].FID == cash[k].FID && y.cashInHand[k].Cash == cash[k].Cash) << k;
    }
  }
}

// A fund's cash rows come with the cash left of their own money group, wherever
// the group's other rows are.
TEST_F(MonthRefreshTest, CashRowsCarryTheCashLeftOfTheirMoneyGroup) {
  // Group 100 is spread over two funds: 50 here less 20 in 020301 leaves 30. The row of year 2563
  // with the same number must stay out, or 1030 would be left.
  AddRow({{"D8601", 20201101}, {"FID", "020101"}, {"WG", 100}, {"HNDBal", Money::FromBaht(50)}});
  AddRow({{"D8601", 20201102},
          {"FID", "020301"},
          {"WG", 100},
          {"SPAP", "CSH"},
          {"SIT", "JAI"},
          {"HNDBal", Money::FromBaht(-20)}});
  // The next three rows are the edge cases: no group, group 0, and a group whose only balance is
  // Null.
  AddRow({{"D8601", 20201103}, {"FID", "020101"}, {"WG", db::Value()}, {"HNDBal", Money::FromBaht(7)}});
  AddRow({{"D8601", 20201104}, {"FID", "020101"}, {"WG", 0}, {"HNDBal", Money::FromBaht(9)}});
  AddRow({{"D8601", 20201105}, {"FID", "020101"}, {"WG", 101}, {"HNDBal", db::Value()}});
  AddRow({{"D8601", 20201106}, {"FYear", "2563"}, {"FID", "020101"}, {"WG", 100}, {"HNDBal", Money::FromBaht(1000)}});
  // No row has fund 030101, so it covers the empty list, for which the count must be 0.
  for (const char* fid : {"020101", "020301", "030101"}) {
    SCOPED_TRACE(fid);
    const auto rows = journal::ReadFundCashRows(fid);
    EXPECT_EQ(static_cast<int>(rows.size()), journal::CountFundCashRows(fid));
    int64_t last = 0;
    for (const journal::CashRow& r : rows) {
      // Strictly rising ids prove the order and also that no row comes twice, as could happen if a
      // row were joined to each member of its group.
      EXPECT_GT(r.IdNo, last);
      last = r.IdNo;
      EXPECT_EQ(r.Left, journal::SumFundCashByWG(r.WG)) << r.IdNo;
    }
  }
}

// The month is read through an index made for it, also in a file that an older
// program made without it; a change to the query or the indexes that brings back
// a walk over the whole year fails here.
TEST_F(MonthRefreshTest, TheMonthIsReadThroughItsOwnIndex) {
  // DROP INDEX without IF EXISTS is an error for an unknown name, so this list has to follow the
  // indexes the program creates.
  for (const char* index : {"VORN02_Year_Id", "VORN02_Year_Date", "VORN02_Year_Month_Date", "VORN02_Year_Group_Cash",
                            "VORN02_Year_Account_Day", "VORN02_Year_Fund"})
    Exec(std::string("DROP INDEX ") + index);
  // These two stand for the older file. VORN02_Year_Date carries a name also dropped above, so the
  // upgrade meets an index that already exists under that name.
  Exec("CREATE INDEX VORN02_Year_Month ON VORN02 (FYear, Mnth)");
  Exec("CREATE INDEX VORN02_Year_Date ON VORN02 (FYear, D8601)");
  RunChartUpgradeSteps();

  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // EXPLAIN QUERY PLAN answers how SQLite would run the statement without running it. The text
  // comes from JournalMonthQuery itself, so a change to the program's query is tested here too.
  rs.Open("EXPLAIN QUERY PLAN " + journal::JournalMonthQuery(), cn, {std::string("2564"), std::string("10")});
  std::string plan;
  for (; !rs.Eof(); rs.MoveNext()) plan += rs["detail"].Text() + "\n";
  rs.Close();
  rs.Open("SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'VORN02_Year_Month'", cn);
  EXPECT_TRUE(rs.Eof()) << "the index that the month index replaces is gone";
  rs.Close();
  cn.Close();
  // Both columns in the search term show that the index narrows by year and month together, not by
  // year alone.
  EXPECT_NE(plan.find("FYear=? AND Mnth=?"), std::string::npos) << plan;
  // A temporary B-tree would mean that SQLite sorts the rows after reading them; its absence shows
  // that the index already delivers them in the query's order.
  EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
  EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
}

}  // namespace
}  // namespace journaltest
