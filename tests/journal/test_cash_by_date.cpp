// The cash on hand as of a day: the list of funds with cash, its total and the
// shared total a cash payment is checked against, and the payment panel's list
// of funds whose cash is still in hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/database.h"
#include "core/mdMain.h"
#include "journal/cash_by_date.h"
#include "platform/db/connection.h"
#include "platform/forms/forms.h"
#include "journal_fixture.h"

namespace {

using Row = std::map<std::string, db::Value>;
// Runs journal::LoadCashOnHandByDate on a fresh database and checks everything it fills for a
// given day. Each test puts funds and VORN02 rows in, loads as of one day, and compares the rows
// of both grids, the total's caption and the shared mdMain::CashOnHandTotal. A small host form
// supplies the three controls the loader writes to. The two grids follow different rules, so many
// tests expect one fund to show different amounts in each.
Money B(int64_t baht) { return Money::FromBaht(baht); }

// Both grids start with no rows at all, fixed ones included, so whatever a test reads back was put
// there by the loader. The controls are members and so exist before the constructor body sets them
// up.
class CashHost : public forms::Form {
 public:
  CashHost() : Form("frmCashHost") {
    for (forms::FlexGrid* g : {&mfgCashOnHand, &mfgCashDetail}) {
      g->FixedRows = 0;
      g->FixedCols = 0;
      g->Rows = 0;
    }
    mfgCashOnHand.Cols = 2;
    mfgCashDetail.Cols = 11;
    mfgCashOnHand.Width = 4400;
  }
  forms::FlexGrid mfgCashOnHand{this, "mfgCashOnHand"};
  forms::Label lblCashBAL{this, "lblCashBAL"};
  forms::FlexGrid mfgCashDetail{this, "mfgCashDetail"};
};

class CashByDateTest : public journaltest::FreshDatabaseTest {
 protected:
  CashByDateTest() : FreshDatabaseTest("mt_cashbydate_") {}
  void SetUp() override {
    FreshDatabaseTest::SetUp();
    // An ASSERT that fails in the base SetUp only leaves that function, so the failure has to be
    // checked here before the form is built on it.
    if (HasFatalFailure()) return;
    // The override has to be in place before FormByName asks for the form, or the cast below would
    // not find a CashHost.
    forms::OverrideForm("frmCashHost", [] { return std::make_unique<CashHost>(); });
    f = dynamic_cast<CashHost*>(&forms::FormByName("frmCashHost"));
    ASSERT_NE(f, nullptr);
    f->Show();
    // The blanks around this name are deliberate: the lists are expected to show it trimmed.
    AddFund("990101", " เงินอุดหนุนรายหัว ");
    AddFund("990201", "เงินรายได้สถานศึกษา");
    AddFund("990301", "เงินประกันสัญญา");
  }
  // A cash row of a fund: in hand unless `fields` say otherwise.
  void AddCash(const std::string& fid, int64_t d8601, Money hnd, Row fields = {}) {
    // Defaults describe a row that both lists count. The number is raised for every row, so rows
    // of the same fund and day stay distinct.
    Row r = {{"FYear", "2564"}, {"Id_No", ++lastId_}, {"FID", fid},    {"D8601", d8601},
             {"HNDBal", hnd},   {"CSHT", "Y"},        {"SPAP", "CSH"}, {"SIT", "HND"}};
    // An entry in `fields` replaces the default of the same column or adds a new one.
    for (auto& [k, v] : fields) r[k] = v;
    Insert("VORN02", r);
  }
  // Joins the first `cols` cells of each grid row with "|", so a whole list can be compared at
  // once and a wrong row count shows up as well.
  std::vector<std::string> Rows(const forms::FlexGrid& g, int cols) {
    std::vector<std::string> out;
    for (int r = 0; r < g.Rows.get(); ++r) {
      std::string line;
      for (int c = 0; c < cols; ++c) line += (c ? "|" : "") + g.TextMatrix(r, c);
      out.push_back(line);
    }
    return out;
  }
  void Load(int64_t asOf) {
    journal::LoadCashOnHandByDate(asOf, {&f->mfgCashOnHand, &f->lblCashBAL, &f->mfgCashDetail});
  }

  CashHost* f = nullptr;
};

// A receipt of cash recorded today does not count for a payment dated yesterday;
// a row dated on the day itself does.
TEST_F(CashByDateTest, BackDatedDayCountsOnlyTheRowsUpToIt) {
  AddCash("990101", 20201005, B(1000));
  AddCash("990101", 20201008, B(-300), {{"SIT", "-"}});  // a payment from it
  AddCash("990201", 20201009, B(200));                   // on the as-of day
  AddCash("990201", 20201010, B(500));                   // today's receipt
  AddCash("990101", 20201010, B(50));
  struct Case {
    int64_t asOf;
    std::vector<std::string> onHand;
    const char* total;
    Money shared;
    std::vector<std::string> detail;
  };
  // By 9 October the first fund has 1,000 - 300 = 700 and the second 200, together 900. A day
  // later 50 and 500 come in: 750 + 700 = 1,450. The detail list leaves out the payment because
  // its SIT is "-", so it shows 1,000 and then 1,050.
  const Case cases[] = {
      {20201004, {}, "", Money(), {}},
      {20201005, {"เงินอุดหนุนรายหัว|1,000"}, "1,000", B(1000), {"เงินอุดหนุนรายหัว|1,000|990101"}},
      {20201009,
       {"เงินอุดหนุนรายหัว|700", "เงินรายได้สถานศึกษา|200"},
       "900",
       B(900),
       {"เงินอุดหนุนรายหัว|1,000|990101", "เงินรายได้สถานศึกษา|200|990201"}},
      {20201010,
       {"เงินอุดหนุนรายหัว|750", "เงินรายได้สถานศึกษา|700"},
       "1,450",
       B(1450),
       {"เงินอุดหนุนรายหัว|1,050|990101", "เงินรายได้สถานศึกษา|700|990201"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asOf);
    // A wrong total is planted first, so the day without rows proves that the loader sets the
    // shared total to zero instead of leaving it alone.
    mdMain::CashOnHandTotal = B(123456);
    Load(c.asOf);
    EXPECT_EQ(Rows(f->mfgCashOnHand, 2), c.onHand);
    EXPECT_EQ(f->lblCashBAL.Caption.get(), c.total);
    EXPECT_EQ(mdMain::CashOnHandTotal, c.shared);
    EXPECT_EQ(Rows(f->mfgCashDetail, 3), c.detail);
    for (int r = 0; r < f->mfgCashDetail.Rows.get(); ++r)
      for (int col = 3; col < 11; ++col) EXPECT_EQ(f->mfgCashDetail.TextMatrix(r, col), "");
  }
}

TEST_F(CashByDateTest, WhichRowsEachListCounts) {
  struct Case {
    const char* what;
    Row fields;
    bool onHand;  // counts in mfgCashOnHand and the total
    bool detail;  // counts in mfgCashDetail
  };
  // The on-hand list and the total depend on the cash mark, the fiscal year and the day. The
  // detail list also looks at SPAP and SIT: here it takes CSH with HND and DAC with JAI, but
  // neither BNK nor a cheque.
  const Case cases[] = {
      {"cash in hand", {}, true, true},
      {"documents in lieu of cash, with the borrower", {{"SPAP", "DAC"}, {"SIT", "JAI"}}, true, true},
      {"cash deposited in the bank", {{"SIT", "BNK"}}, true, false},
      {"a cheque", {{"SPAP", "CHQ"}, {"SIT", "HND"}}, true, false},
      {"not marked as cash", {{"CSHT", "N"}}, false, false},
      {"no cash mark", {{"CSHT", db::null}}, false, false},
      {"another fiscal year", {{"FYear", "2563"}}, false, false},
      {"after the day", {{"D8601", int64_t{20201011}}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db::Connection cn;
    OpenWriteConnection(cn);
    // The table is emptied for each case, so the single row added next decides the result alone.
    cn.Execute("DELETE FROM VORN02");
    cn.Close();
    AddCash("990301", 20201005, B(400), c.fields);
    Load(20201010);
    EXPECT_EQ(Rows(f->mfgCashOnHand, 2),
              c.onHand ? std::vector<std::string>{"เงินประกันสัญญา|400"} : std::vector<std::string>{});
    EXPECT_EQ(mdMain::CashOnHandTotal, c.onHand ? B(400) : Money());
    EXPECT_EQ(Rows(f->mfgCashDetail, 3),
              c.detail ? std::vector<std::string>{"เงินประกันสัญญา|400|990301"} : std::vector<std::string>{});
  }
}

TEST_F(CashByDateTest, FundsAtZeroOrBelowAreLeftOut) {
  // The first fund ends at 500 - 500 = 0 and the second at 100 - 150 = -50. Both are left out, and
  // the -50 does not lower the total either: 80 + 20 = 100.
  AddCash("990101", 20201001, B(500));
  AddCash("990101", 20201002, B(-500));  // spent to zero
  AddCash("990201", 20201001, B(100));
  AddCash("990201", 20201002, B(-150));  // overspent
  AddCash("990301", 20201001, B(80));
  AddCash("990999", 20201001, B(20));                            // no chart item
  AddCash("990999", 20201002, Money(), {{"HNDBal", db::null}});  // an empty amount counts as 0
  Load(20201010);
  EXPECT_EQ(Rows(f->mfgCashOnHand, 2), (std::vector<std::string>{"เงินประกันสัญญา|80", "|20"}));
  EXPECT_EQ(f->lblCashBAL.Caption.get(), "100");
  EXPECT_EQ(mdMain::CashOnHandTotal, B(100));
  EXPECT_EQ(Rows(f->mfgCashDetail, 3), (std::vector<std::string>{"เงินประกันสัญญา|80|990301", "|20|990999"}));
}

TEST_F(CashByDateTest, ListWidensPastSixFunds) {
  // Six funds still fit the narrow width and seven do not. Going on to one and none after seven
  // shows that the grid also narrows again.
  for (int funds : {6, 7, 1, 0}) {
    SCOPED_TRACE(funds);
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute("DELETE FROM VORN02");
    cn.Close();
    for (int i = 0; i < funds; ++i) AddCash("9905" + std::to_string(10 + i), 20201001, B(10));
    Load(20201010);
    EXPECT_EQ(f->mfgCashOnHand.Rows.get(), funds);
    EXPECT_EQ(f->mfgCashOnHand.Width.get(), funds > 6 ? journal::kCashOnHandWidthMany : journal::kCashOnHandWidthFew);
  }
}

TEST_F(CashByDateTest, SecondDayReplacesTheFirstDaysLists) {
  AddCash("990101", 20201001, B(100));
  AddCash("990201", 20201001, B(200));
  AddCash("990301", 20201001, B(300));
  // On hand, the second fund falls to 200 - 200 - 200 = -200. The detail list skips this row and
  // counts just the next one, giving 200 - 200 = 0. So the fund leaves both lists.
  AddCash("990201", 20201005, B(-200), {{"SIT", "-"}});
  AddCash("990201", 20201005, B(-200), {{"SPAP", "DAC"}, {"SIT", "JAI"}});
  Load(20201003);
  // Three rows must be there first; otherwise the two expected after the second load would not
  // prove that old rows are removed.
  ASSERT_EQ(f->mfgCashDetail.Rows.get(), 3);
  Load(20201006);
  EXPECT_EQ(Rows(f->mfgCashOnHand, 2), (std::vector<std::string>{"เงินอุดหนุนรายหัว|100", "เงินประกันสัญญา|300"}));
  EXPECT_EQ(Rows(f->mfgCashDetail, 3),
            (std::vector<std::string>{"เงินอุดหนุนรายหัว|100|990101", "เงินประกันสัญญา|300|990301"}));
  EXPECT_EQ(f->lblCashBAL.Caption.get(), "400");
}

// A chart that holds an item twice names the fund once and never doubles its cash.
TEST_F(CashByDateTest, ItemTwiceInTheChartCountsOnce) {
  // A second chart entry with the same number: joining rows to it directly would count the 100
  // twice. The name added first is the one expected in the lists.
  AddFund("990101", "เงินอุดหนุนรายหัว (ซ้ำ)");
  AddCash("990101", 20201001, B(100));
  Load(20201010);
  EXPECT_EQ(Rows(f->mfgCashOnHand, 2), std::vector<std::string>{"เงินอุดหนุนรายหัว|100"});
  EXPECT_EQ(Rows(f->mfgCashDetail, 3), std::vector<std::string>{"เงินอุดหนุนรายหัว|100|990101"});
  EXPECT_EQ(mdMain::CashOnHandTotal, B(100));
}

}  // namespace
