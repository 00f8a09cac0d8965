// The balances panel and the fund summaries over a fixture journal: year sums,
// bank accounts, summary layouts, dash texts and the totals read back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/database.h"
#include "core/mdMain.h"
#include "journal/balances.h"
#include "journal/cash_by_date.h"
#include "platform/db/connection.h"
#include "platform/forms/forms.h"
#include "journal_fixture.h"

namespace {

using Row = std::map<std::string, db::Value>;
Money B(int64_t baht) { return Money::FromBaht(baht); }
Money S(int64_t satang) { return Money::FromSatang(satang); }

// A bare form with the controls BalancesPanel writes to, so the panel runs without the main
// screen. Members are built in the order declared: the panel comes last because it is handed
// pointers to the controls above it, and it is destroyed before them.
class PanelHost : public forms::Form {
 public:
  PanelHost() : Form("frmPanelHost") {
    // With no fixed rows or columns, row 0 and column 0 hold data, which the cell positions in the
    // tests count on.
    for (forms::FlexGrid* g : {&mfgSubsidyVorn, &mfgSchoolICM, &mfgCashOnHand}) {
      g->FixedRows = 0;
      g->FixedCols = 0;
      g->Rows = 0;
    }
    mfgCashOnHand.Cols = 2;
    // Starting widths of the seven summary columns: -1 leaves column 5 at the grid's own width,
    // and 0 gives column 6 no width.
    const int summary[7] = {3240, 1030, 1010, 1230, 1110, -1, 0};
    for (forms::FlexGrid* g : {&mfgSubsidyVorn, &mfgSchoolICM}) {
      g->Cols = 7;
      for (int c = 0; c < 7; ++c)
        if (summary[c] >= 0) g->ColWidth(c) = summary[c];
    }
    lblYodRuamHND.Move(19300, 7540, 1080, 375);
    lblCshOther.Move(1740, 40, 1080, 375);
    picHideYod.Visible = false;
    picHND_Other.Visible = false;
    imgAdjust.Visible = false;
  }
  forms::Label lblCashBAL{this, "lblCashBAL"};
  forms::Label lblCHQ{this, "lblCHQ"};
  forms::Label lblDebtBAL{this, "lblDebtBAL"};
  forms::Label lblFZNBAL{this, "lblFZNBAL"};
  forms::ControlArray<forms::Label> lblBankAccNm{this, "lblBankAccNm", 6};
  forms::ControlArray<forms::Label> lblBankYodBAL{this, "lblBankYodBAL", 6};
  forms::Label lblAllBankAcc{this, "lblAllBankAcc"};
  forms::FlexGrid mfgCashOnHand{this, "mfgCashOnHand"};
  forms::FlexGrid mfgSubsidyVorn{this, "mfgSubsidyVorn"};
  forms::FlexGrid mfgSchoolICM{this, "mfgSchoolICM"};
  forms::Label lblSSDYTot{this, "lblSSDYTot"};
  forms::Label lblYodRuamHND{this, "lblYodRuamHND"};
  forms::PictureBox picHideYod{this, "picHideYod"};
  forms::PictureBox picHND_Other{this, "picHND_Other"};
  forms::Label lblCshOther{this, "lblCshOther"};
  forms::Image imgAdjust{this, "imgAdjust"};
  journal::BalancesPanel panel{{.lblCashBAL = &lblCashBAL,
                                .lblCHQ = &lblCHQ,
                                .lblDebtBAL = &lblDebtBAL,
                                .lblFZNBAL = &lblFZNBAL,
                                .lblBankAccNm = &lblBankAccNm,
                                .lblBankYodBAL = &lblBankYodBAL,
                                .lblAllBankAcc = &lblAllBankAcc,
                                .mfgCashOnHand = &mfgCashOnHand,
                                .mfgSubsidyVorn = &mfgSubsidyVorn,
                                .mfgSchoolICM = &mfgSchoolICM,
                                .lblSSDYTot = &lblSSDYTot,
                                .lblYodRuamHND = &lblYodRuamHND,
                                .picHideYod = &picHideYod,
                                .picHND_Other = &picHND_Other,
                                .lblCshOther = &lblCshOther,
                                .imgAdjust = &imgAdjust}};
};

// Opens one PanelHost on a fresh database. Tests write rows, run the panel's methods and read
// captions and cells back, so a row has to be written before the refresh that should show it.
class BalancesTest : public journaltest::FreshDatabaseTest {
 protected:
  BalancesTest() : FreshDatabaseTest("mt_balances_") {}
  void SetUp() override {
    FreshDatabaseTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so it has to be looked for
    // here before going on to the form.
    if (HasFatalFailure()) return;
    forms::OverrideForm("frmPanelHost", [] { return std::make_unique<PanelHost>(); });
    f = dynamic_cast<PanelHost*>(&forms::FormByName("frmPanelHost"));
    ASSERT_NE(f, nullptr);
    f->Show();
  }
  // Starts from year 2564, the next Id_No and 5 October 2020, then lets the caller's fields
  // replace any of them, as the rows for 2563 do. Numbers follow the order of the calls, so a
  // later UPDATE can pick a test's fourth row as Id_No 4.
  void AddRow(Row fields) {
    Row r = {{"FYear", "2564"}, {"Id_No", ++lastId_}, {"D8601", int64_t{20201005}}};
    for (auto& [k, v] : fields) r[k] = v;
    Insert("VORN02", r);
  }
  // A fund of a summary: one row with its sums.
  void AddFundRow(const std::string& catr, const std::string& fid, Money amtr, Money amtj, Money bnk, Money csh) {
    AddRow({{"CATR", catr}, {"FID", fid}, {"AMTR", amtr}, {"AMTJ", amtj}, {"BNK", bnk}, {"CSH", csh}});
  }
  std::vector<std::string> Column(const forms::FlexGrid& g, int col) {
    std::vector<std::string> out;
    for (int r = 0; r < g.Rows.get(); ++r) out.push_back(g.TextMatrix(r, col));
    return out;
  }
  // RefreshBalancesPanel goes first because it runs the LoadFundCashInHand hook, which fills the
  // cash on hand; the cash outside the summaries is the difference between that list and their
  // cash columns.
  void RefreshAll() {
    f->panel.RefreshBalancesPanel();
    f->panel.LoadSubsidySummary();
    f->panel.LoadIncomeSummary();
  }

  // Borrowed from the forms runtime and null until SetUp has run; after Runtime::Reset it has to
  // be looked up again.
  PanelHost* f = nullptr;
};

const std::string kDash = journal::kDashText;

TEST_F(BalancesTest, YearWithoutRowsLeavesEverythingEmpty) {
  // Old text and a visible box are put in place first, so that the checks below show the refresh
  // clearing them rather than finding them blank.
  f->lblCHQ.Caption = "old";
  f->lblAllBankAcc.Caption = "kept";
  f->picHND_Other.Visible = true;
  AddRow({{"FYear", "2563"}, {"CHQ", B(500)}, {"CATR", "SSDY"}, {"FID", "990101"}});
  RefreshAll();
  for (forms::Label* l : {&f->lblCHQ, &f->lblDebtBAL, &f->lblFZNBAL, &f->lblSSDYTot, &f->lblYodRuamHND})
    EXPECT_EQ(l->Caption.get(), "") << l->Name();
  // No bank account is on file, and in that case the total of the accounts is left as it was.
  EXPECT_EQ(f->lblAllBankAcc.Caption.get(), "kept");
  EXPECT_EQ(f->mfgSubsidyVorn.Rows.get(), 8);
  EXPECT_EQ(f->mfgSchoolICM.Rows.get(), 4);
  for (forms::FlexGrid* g : {&f->mfgSubsidyVorn, &f->mfgSchoolICM})
    for (int c = 0; c < 7; ++c)
      for (const std::string& t : Column(*g, c)) EXPECT_EQ(t, "") << g->Name();
  EXPECT_FALSE(f->picHND_Other.Visible.get());
}

TEST_F(BalancesTest, YearSumsOfChequesAdvancesAndAreaOfficeMoney) {
  // CHQ is 1500 + 250.50 = 1,750.50 and DBT 3000 - 1000 = 2,000, while FZN comes to 500 - 500 = 0,
  // and a zero shows as empty text. The 2563 row must stay out of the sums.
  AddRow({{"CHQ", B(1500)}, {"DBT", B(3000)}, {"FZN", B(500)}});
  AddRow({{"CHQ", S(25050)}, {"DBT", B(-1000)}, {"FZN", B(-500)}});
  AddRow({{"FYear", "2563"}, {"CHQ", B(99999)}, {"DBT", B(99999)}, {"FZN", B(99999)}});
  std::vector<std::string> seen;
  // Records both labels at the moment the panel calls the hook, then writes a figure that must
  // survive to the end of the refresh. The single entry in seen also proves that one refresh makes
  // one call.
  f->panel.LoadFundCashInHand = [&] {
    seen.push_back(f->lblCHQ.Caption.get() + "|" + f->lblCashBAL.Caption.get());
    f->lblCashBAL.Caption = "1,000";
  };
  f->lblCashBAL.Caption = "old";
  f->panel.RefreshBalancesPanel();
  EXPECT_EQ(f->lblCHQ.Caption.get(), "1,750.50");
  EXPECT_EQ(f->lblDebtBAL.Caption.get(), "2,000");
  EXPECT_EQ(f->lblFZNBAL.Caption.get(), "");
  // The cash on hand is filled after the year sums, on an emptied label.
  EXPECT_EQ(seen, std::vector<std::string>{"1,750.50|"});
  EXPECT_EQ(f->lblCashBAL.Caption.get(), "1,000");
}

TEST_F(BalancesTest, FirstSixAccountsListedAndAllSevenInTheTotal) {
  const struct {
    const char* id;
    const char* name;
    Money balance;  // of 2564
  } accounts[] = {
      {"111-1", "  กระแสรายวัน อุดหนุน  ", B(1000)},
      {"222-2", "ออมทรัพย์ รายได้", Money()},
      {"333-3", "ออมทรัพย์ อาหารกลางวัน", S(-25050)},
      {"444-4", "บัญชีสี่", S(1234567)},
      {"555-5", "บัญชีห้า", B(1)},
      {"666-6", "บัญชีหก", B(2)},
      {"777-7", "บัญชีเจ็ด", B(700)},
  };
  int no = 0;
  for (const auto& a : accounts) {
    AddAccount(++no, a.id, a.name);
    if (!a.balance.IsZero()) {
      // Two rows per account make the label a real sum: 1100 and -100 give the 1,000 of the first
      // one.
      AddRow({{"BB_Id", a.id}, {"BNK", a.balance + B(100)}});
      AddRow({{"BB_Id", a.id}, {"BNK", B(-100)}});
    }
    AddRow({{"FYear", "2563"}, {"BB_Id", a.id}, {"BNK", B(5000)}});
  }
  f->panel.RefreshBalancesPanel();
  // Seven accounts are counted though the form has labels for six; the 700 of the seventh is seen
  // in the total only.
  EXPECT_EQ(f->panel.BankAccCount, 7);
  const std::pair<const char*, const char*> shown[] = {
      {"กระแสรายวัน อุดหนุน", "1,000"}, {"ออมทรัพย์ รายได้", ""}, {"ออมทรัพย์ อาหารกลางวัน", "-250.50"},
      {"บัญชีสี่", "12,345.67"},         {"บัญชีห้า", "1"},        {"บัญชีหก", "2"},
  };
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f->lblBankAccNm[i].Caption.get(), shown[i].first) << i;
    EXPECT_EQ(f->lblBankYodBAL[i].Caption.get(), shown[i].second) << i;
  }
  // 1000 + 0 - 250.50 + 12345.67 + 1 + 2 + 700
  EXPECT_EQ(f->lblAllBankAcc.Caption.get(), "13,798.17");

  // An account removed since is no longer listed.
  Exec("DELETE FROM BookBank WHERE BB_No > 2");
  f->panel.RefreshBalancesPanel();
  EXPECT_EQ(f->panel.BankAccCount, 2);
  EXPECT_EQ(f->lblBankAccNm[1].Caption.get(), "ออมทรัพย์ รายได้");
  for (int i = 2; i < 6; ++i) {
    EXPECT_EQ(f->lblBankAccNm[i].Caption.get(), "") << i;
    EXPECT_EQ(f->lblBankYodBAL[i].Caption.get(), "") << i;
  }
  // The journal rows of the five deleted accounts are still there, so 1,000 shows that only
  // accounts still in BookBank are added.
  EXPECT_EQ(f->lblAllBankAcc.Caption.get(), "1,000");
}

// An account's balance counts the rows that name it exactly and are dated by
// today, in a panel read afresh and in one kept open over later writes alike.
TEST_F(BalancesTest, AnAccountsBalanceCountsTheRowsNamingItExactlyToToday) {
  AddAccount(1, "111-1", "บัญชีหนึ่ง");
  AddAccount(2, "222-2", "บัญชีสอง");
  // Rows 1 to 3 make 1000 + 500 - 200 = 1,300. The CSH of 9 is no bank money, and the Null BNK
  // further down adds nothing.
  AddRow({{"BB_Id", "111-1"}, {"BNK", B(1000)}});
  AddRow({{"BB_Id", "111-1"}, {"BNK", B(500)}});
  AddRow({{"BB_Id", "111-1"}, {"BNK", B(-200)}, {"CSH", B(9)}});
  AddRow({{"BB_Id", "111-1 "}, {"BNK", B(7000)}});                      // 4: another name
  AddRow({{"BB_Id", "111-1"}, {"BNK", B(3000)}, {"D8601", 29991231}});  // 5: after today
  AddRow({{"BB_Id", "111-1"}, {"BNK", db::Value()}});
  AddRow({{"FYear", "2563"}, {"BB_Id", "111-1"}, {"BNK", B(5000)}});
  AddRow({{"BB_Id", db::Value()}, {"BNK", B(40)}});
  // A Null day does not count as dated by today, so the second account shows 80 and not 140.
  AddRow({{"BB_Id", "222-2"}, {"BNK", B(60)}, {"D8601", db::Value()}});  // 9: no day
  AddRow({{"BB_Id", "222-2"}, {"BNK", B(80)}});
  // Each write stays in place for the cases after it. The first balance goes from 1,300 by + 7000
  // to 8,300, by + 3000 to 11,300 and by - 500 to 10,800, with the 500 now on the second account
  // (80 + 500 = 580). While row 1 holds a blob, which does not equal the text, its 1000 drops out
  // and leaves 9,800.
  const struct {
    const char* what;
    const char* write;  // before the refresh; none at first
    const char* first;
    const char* second;
  } cases[] = {
      {"as written", nullptr, "1,300", "80"},
      {"a row given the account's own name", "UPDATE VORN02 SET BB_Id = '111-1' WHERE Id_No = 4", "8,300", "80"},
      {"a row dated back to the year", "UPDATE VORN02 SET D8601 = 20201006 WHERE Id_No = 5", "11,300", "80"},
      {"a row moved to the other account", "UPDATE VORN02 SET BB_Id = '222-2' WHERE Id_No = 2", "10,800", "580"},
      {"an account stored as a blob", "UPDATE VORN02 SET BB_Id = CAST('111-1' AS BLOB) WHERE Id_No = 1", "9,800",
       "580"},
      {"the blob taken away again", "UPDATE VORN02 SET BB_Id = '111-1' WHERE Id_No = 1", "10,800", "580"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.write) Exec(c.write);
    f->panel.RefreshBalancesPanel();
    // Built directly rather than through FormByName, so the panel in f stays open with what it has
    // read before, while this one starts with nothing from earlier refreshes.
    PanelHost fresh;
    fresh.panel.RefreshBalancesPanel();
    for (PanelHost* h : {f, &fresh}) {
      EXPECT_EQ(h->lblBankYodBAL[0].Caption.get(), c.first);
      EXPECT_EQ(h->lblBankYodBAL[1].Caption.get(), c.second);
    }
  }
}

TEST_F(BalancesTest, SummaryLayoutsByNumberOfFunds) {
  struct Case {
    const char* catr;
    int funds;
    int rows;
    int cashWidth;   // column 4
    int totalWidth;  // lblYodRuamHND and lblCshOther
    bool hideYod;
    bool adjust;
  };
  // Both sides of each limit are tried. Seven subsidy funds leave one of the least 8 rows empty
  // and the cash column at 1110; with 8 funds the grid is full and the column narrows to 840.
  // Income does the same at 4, and there the total labels also shrink to 780 and picHideYod shows
  // in place of imgAdjust.
  const Case cases[] = {
      {"SSDY", 9, 9, 840, 1080, false, true},  {"SSDY", 8, 8, 840, 1080, false, true},
      {"SSDY", 7, 8, 1110, 1080, false, true}, {"INCM", 5, 5, 840, 780, true, false},
      {"INCM", 4, 4, 840, 780, true, false},   {"INCM", 3, 4, 1110, 1080, false, true},
      {"INCM", 0, 4, 1110, 1080, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.catr) + " " + std::to_string(c.funds));
    // A new form brings widths and visibility back to their starting values; otherwise a layout
    // left by the case before could pass for this one's. The factory is registered and f looked up
    // again after the reset.
    forms::Runtime::Get().Reset();
    forms::OverrideForm("frmPanelHost", [] { return std::make_unique<PanelHost>(); });
    f = dynamic_cast<PanelHost*>(&forms::FormByName("frmPanelHost"));
    f->Show();
    Exec("DELETE FROM VORN02");
    // Codes run 990110, 990111 and on, two digits at the end throughout so that text order is
    // number order, and the amount 100 + i tells in which row fund i landed.
    for (int i = 0; i < c.funds; ++i)
      AddFundRow(c.catr, "9901" + std::to_string(10 + i), B(100 + i), B(10), B(50), B(40));
    const bool subsidy = std::string(c.catr) == "SSDY";
    f->panel.LoadSubsidySummary();
    f->panel.LoadIncomeSummary();
    forms::FlexGrid& g = subsidy ? f->mfgSubsidyVorn : f->mfgSchoolICM;
    EXPECT_EQ(g.Rows.get(), c.rows);
    EXPECT_EQ(g.ColWidth(4), c.cashWidth);
    EXPECT_EQ(g.ColWidth(6), 0);
    EXPECT_EQ(g.MergeCells.get(), 1);
    EXPECT_TRUE(g.MergeCol(5));
    for (int r = 0; r < g.Rows.get(); ++r) {
      EXPECT_EQ(g.Format(r, 3).backColor, journal::kSummaryCashBackColor) << r;
      EXPECT_EQ(g.Format(r, 4).backColor, journal::kSummaryCashBackColor) << r;
      EXPECT_EQ(g.Format(r, 2).backColor, -1) << r;
    }
    // Funds in FID order from row 0, the rest empty.
    for (int r = 0; r < g.Rows.get(); ++r)
      EXPECT_EQ(g.TextMatrix(r, 1), r < c.funds ? std::to_string(100 + r) : "") << r;
    EXPECT_EQ(f->lblYodRuamHND.Width.get(), c.totalWidth);
    EXPECT_EQ(f->lblYodRuamHND.Left.get(), 19300);
    EXPECT_EQ(f->lblCshOther.Width.get(), c.totalWidth);
    EXPECT_EQ(f->picHideYod.Visible.get(), c.hideYod);
    EXPECT_EQ(f->imgAdjust.Visible.get(), c.adjust);
  }
}

TEST_F(BalancesTest, SummaryCellsNamesZerosAndNulls) {
  AddFund("990101", "  เงินอุดหนุนรายหัว  ");
  AddFund("990201", "เงินรายได้สถานศึกษา");
  // Fund 990101 has two rows, shown as one line: 1000 + 500 = 1,500, 400 + 0 = 400, 0 - 100 = -100
  // and 600 + 100 = 700.
  AddFundRow("SSDY", "990101", B(1000), B(400), Money(), B(600));
  AddFundRow("SSDY", "990101", B(500), Money(), B(-100), B(100));
  AddFundRow("SSDY", "990102", B(50), B(50), Money(), Money());  // no chart item
  AddFundRow("INCM", "990201", B(300), S(-5050), Money(), Money());
  AddRow({{"CATR", "INCM"},
          {"FID", "990202"},
          {"AMTR", db::null},
          {"AMTJ", db::null},
          {"BNK", db::null},
          {"CSH", db::null}});
  // Added late but placed by FID: 990200 goes to row 0 ahead of 990201, and 990300 to row 3 behind
  // the Null fund, which still takes row 2.
  AddFundRow("INCM", "990200", B(1), B(1), B(1), B(1));
  AddFundRow("INCM", "990300", B(7), B(7), B(7), B(7));
  AddRow({{"FYear", "2563"}, {"CATR", "SSDY"}, {"FID", "990101"}, {"AMTR", B(99999)}});
  f->panel.LoadSubsidySummary();
  f->panel.LoadIncomeSummary();
  const auto& s = f->mfgSubsidyVorn;
  EXPECT_EQ(s.TextMatrix(0, 0), "เงินอุดหนุนรายหัว");
  EXPECT_EQ(s.TextMatrix(0, 1), "1,500");
  EXPECT_EQ(s.TextMatrix(0, 2), "400");
  EXPECT_EQ(s.TextMatrix(0, 3), "-100");
  EXPECT_EQ(s.TextMatrix(0, 4), "700");
  EXPECT_EQ(s.TextMatrix(1, 0), "");
  EXPECT_EQ(s.TextMatrix(1, 3), kDash);  // subsidy: zero bank shows the dash
  EXPECT_EQ(s.TextMatrix(1, 4), kDash);
  const auto& i = f->mfgSchoolICM;
  EXPECT_EQ(Column(i, 0), (std::vector<std::string>{"", "เงินรายได้สถานศึกษา", "", ""}));
  EXPECT_EQ(i.TextMatrix(1, 2), "-50.50");
  EXPECT_EQ(i.TextMatrix(1, 3), "");  // income: zero bank stays empty
  EXPECT_EQ(i.TextMatrix(1, 4), kDash);
  // A fund whose sums are all Null shows nothing at all.
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(i.TextMatrix(2, c), "") << c;
  EXPECT_EQ(i.TextMatrix(3, 4), "7");
  for (int c = 5; c <= 6; ++c) EXPECT_EQ(s.TextMatrix(0, c), "") << c;
}

TEST_F(BalancesTest, TotalsUnderTheSummariesAndTheCashOutsideThem) {
  struct Case {
    const char* what;
    std::vector<const char*> onHand;  // texts of the cash-on-hand list
    bool other;
    const char* otherText;
  };
  // The summaries below hold 600 + 400.50 + 250 = 1,250.50 in cash. With 1,550.50 on hand 300 lies
  // outside them, with 1,000 on hand the difference is -250.50, and a difference of zero hides the
  // box and leaves its text empty.
  const Case cases[] = {
      {"all cash in the two summaries", {"1,000", "250.50"}, false, ""},
      {"withheld tax held in cash", {"1,000", "250.50", "300"}, true, "300"},
      {"less on hand than the summaries", {"1,000"}, true, "-250.50"},
      {"blank texts are skipped", {"1,000", "  ", "250.50"}, false, ""},
  };
  // Subsidy: bank 2000, -150.25 and a dash; cash 600, 400.50, a dash.
  AddFundRow("SSDY", "990101", B(1), B(1), B(2000), B(600));
  AddFundRow("SSDY", "990102", B(1), B(1), S(-15025), S(40050));
  AddFundRow("SSDY", "990103", B(1), B(1), Money(), Money());
  // Income: bank 0 (empty) and 100; cash 250.
  AddFundRow("INCM", "990201", B(1), B(1), Money(), Money());
  AddFundRow("INCM", "990202", B(1), B(1), B(100), B(250));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes the place of the real cash list: the texts go to column 1, the one the total on hand
    // is taken from, and Rows is set before the cells are written.
    f->panel.LoadFundCashInHand = [&] {
      f->mfgCashOnHand.Clear();
      f->mfgCashOnHand.Rows = static_cast<int>(c.onHand.size());
      for (size_t r = 0; r < c.onHand.size(); ++r) f->mfgCashOnHand.SetTextMatrix(static_cast<int>(r), 1, c.onHand[r]);
    };
    // Set to the opposite of what is expected, so that the refresh has to change it in each case.
    f->picHND_Other.Visible = !c.other;
    f->lblCshOther.Caption = "";
    RefreshAll();
    // Bank money of both summaries: 2000 - 150.25 + 100, with the dash and the empty text counting
    // as nothing.
    EXPECT_EQ(f->lblSSDYTot.Caption.get(), "1,949.75");
    EXPECT_EQ(f->lblYodRuamHND.Caption.get(), "1,250.50");
    EXPECT_EQ(f->picHND_Other.Visible.get(), c.other);
    EXPECT_EQ(f->lblCshOther.Caption.get(), c.otherText);
    if (c.other) {
      EXPECT_TRUE(f->lblCshOther.Visible.get());
    }
  }
}

TEST(SumOfColumnTexts, SkipsDashBlankAndNonAmounts) {
  forms::Form form("frmSumHost");
  forms::FlexGrid g(&form, "g");
  g.FixedRows = 0;
  g.Rows = 9;
  const char* texts[] = {"1,234.50", journal::kDashText, "", "   ", "-34.50", ".50", "abc", "1,000", "-.25"};
  for (int r = 0; r < 9; ++r) g.SetTextMatrix(r, 1, texts[r]);
  // 1234.50 - 34.50 + .50 + 1000 - .25 = 2200.25. The dash, the blanks and abc add nothing, while
  // a minus sign or a missing leading zero is still read as part of an amount.
  EXPECT_EQ(journal::SumOfColumnTexts(g, 1), S(220025));
  EXPECT_EQ(journal::SumOfColumnTexts(g, 5), Money());
}

// A year of 30,000 rows: each figure is one aggregate, so a whole refresh stays quick.
// A panel kept open takes each write into its figures from the rows written;
// what it shows then is what a panel reading the file afresh shows, whatever
// the write did to a row (its fund, its day, its year, a text stored as an
// amount) and however many rows it took away.
TEST_F(BalancesTest, APanelKeptOpenShowsAfterEachWriteWhatAFreshReadShows) {
  AddAccount(1, "111-1", "บัญชีหนึ่ง");
  // The remainders spread the rows over categories, funds and amounts. Id_No is i + 1, so the row
  // the cases below call 3 is i = 2: a subsidy row of fund 020103 with 20 baht in BNK.
  for (int i = 0; i < 40; ++i)
    AddRow({{"CATR", i % 3 ? "SSDY" : "INCM"},
            {"FID", i % 3 ? "02010" + std::to_string(i % 4 + 1) : "020301"},
            {"AMTR", B(100 + i)},
            {"CSH", B(100 + i)},
            {"CHQ", B(i % 5)},
            {"DBT", B(i % 7)},
            {"FZN", B(i % 2)},
            {"BNK", B(10 * (i % 3))},
            {"BB_Id", "111-1"},
            {"SPAP", i % 4 ? "CSH" : "BNK"},
            {"D8601", int64_t{20201001 + i}}});
  // What a panel shows: its labels, its summaries and the cash in hand by fund.
  auto shown = [](PanelHost& h) {
    std::vector<std::string> out;
    // The refresh calls this hook, which puts the cash of each fund into lblCashBAL, so that it
    // enters the list with the other labels.
    h.panel.LoadFundCashInHand = [&h] {
      std::string cash;
      for (const journal::FundCashLine& l : h.panel.FundCashInHand(journal::TodayD8601()))
        cash += l.FID + "=" + std::to_string(l.Cash.Raw()) + " ";
      h.lblCashBAL.Caption = cash;
    };
    h.panel.RefreshBalancesPanel();
    h.panel.LoadSubsidySummary();
    h.panel.LoadIncomeSummary();
    for (forms::Label* l :
         {&h.lblCashBAL, &h.lblCHQ, &h.lblDebtBAL, &h.lblFZNBAL, &h.lblAllBankAcc, &h.lblSSDYTot, &h.lblYodRuamHND})
      out.push_back(l->Caption.get());
    out.push_back(h.lblBankYodBAL[0].Caption.get());
    for (forms::FlexGrid* g : {&h.mfgSubsidyVorn, &h.mfgSchoolICM})
      for (int r = 0; r < g->Rows.get(); ++r)
        for (int c = 0; c < 5; ++c) out.push_back(g->TextMatrix(r, c));
    return out;
  };
  // The result is dropped. The call lets the panel in f take in the 40 rows first, so that the
  // cases test a panel kept open over a write and not two first reads.
  shown(*f);
  struct Case {
    const char* what;
    std::vector<std::string> writes;
  };
  // The cases run on one journal, each on top of those before: row 3 has already moved to INCM
  // when its day is changed. Stored amounts are ten-thousandths of a baht, so adding 10000 adds
  // one baht, and 5000000 is 500.
  const Case cases[] = {
      {"a receipt of a new fund",
       {"INSERT INTO VORN02 (FYear, Id_No, D8601, CATR, FID, AMTR, CSH, SPAP) VALUES "
        "('2564', 100, 20201101, 'SSDY', '020109', 5000000, 5000000, 'CSH')"}},
      {"an amount changed", {"UPDATE VORN02 SET CSH = CSH + 10000, AMTR = AMTR + 10000 WHERE Id_No = 2"}},
      {"a row moved to another fund and category", {"UPDATE VORN02 SET FID = '020302', CATR = 'INCM' WHERE Id_No = 3"}},
      {"a row dated after today", {"UPDATE VORN02 SET D8601 = 29991231 WHERE Id_No = 4"}},
      {"bank money dated after today", {"UPDATE VORN02 SET D8601 = 29991231 WHERE Id_No = 3"}},
      {"a row deleted and one moved to another year",
       {"DELETE FROM VORN02 WHERE Id_No = 5", "UPDATE VORN02 SET FYear = '2563' WHERE Id_No = 6"}},
      {"a cash row made a bank row, a bank row's money cleared",
       {"UPDATE VORN02 SET SPAP = 'BNK' WHERE Id_No = 7", "UPDATE VORN02 SET BNK = NULL, CSH = NULL WHERE Id_No = 8"}},
      {"a text stored as an amount", {"UPDATE VORN02 SET CHQ = '12.5' WHERE Id_No = 9"}},
      {"the text taken away again", {"UPDATE VORN02 SET CHQ = 20000 WHERE Id_No = 9"}},
      {"every row deleted at once, then one written",
       {"DELETE FROM VORN02",
        "INSERT INTO VORN02 (FYear, Id_No, D8601, CATR, FID, CSH, SPAP)"
        " VALUES ('2564', 1, 20201001, 'SSDY', '020101', 70000, 'CSH')"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& sql : c.writes) Exec(sql);
    PanelHost fresh;
    EXPECT_EQ(shown(*f), shown(fresh));
  }
}

TEST_F(BalancesTest, AYearOfThirtyThousandRows) {
  AddAccount(1, "111-1", "บัญชีหนึ่ง");
  // One statement generates all the rows. Even i are SSDY and odd ones INCM; i % 12 gives twelve
  // funds, six of each kind, with 30000 / 12 = 2500 rows of one baht in each. Days run from 1 to
  // 28 October.
  Exec(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
      "INSERT INTO VORN02 (FYear, Id_No, D8601, CATR, FID, AMTR, AMTJ, CSH, BNK, CHQ, HNDBal, CSHT, "
      "SPAP, SIT, BB_Id) "
      "SELECT '2564', i, 20201001 + (i % 28), CASE WHEN i % 2 = 0 THEN 'SSDY' ELSE 'INCM' END, "
      "'99' || (1000 + i % 12), 10000, 0, 10000, 20000, 10000, 10000, 'Y', 'CSH', 'HND', '111-1' "
      "FROM n");
  // The real cash list is used here, up to 31 October so that each generated day counts, and its
  // time is part of the measurement.
  f->panel.LoadFundCashInHand = [&] {
    journal::LoadCashOnHandByDate(20201031, {&f->mfgCashOnHand, &f->lblCashBAL, nullptr});
  };
  // Started after the insert, so that only the refresh is timed.
  const auto start = std::chrono::steady_clock::now();
  RefreshAll();
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(f->lblCHQ.Caption.get(), "30,000");
  EXPECT_EQ(f->lblBankYodBAL[0].Caption.get(), "60,000");
  EXPECT_EQ(f->lblCashBAL.Caption.get(), "30,000");
  EXPECT_EQ(f->mfgSubsidyVorn.Rows.get(), 8);  // six funds of each kind
  EXPECT_EQ(f->mfgSchoolICM.Rows.get(), 6);
  EXPECT_EQ(f->mfgSubsidyVorn.TextMatrix(0, 1), "2,500");
  EXPECT_EQ(f->lblYodRuamHND.Caption.get(), "30,000");
  // The 30,000 on hand is all in the two summaries, so no cash is left outside them.
  EXPECT_FALSE(f->picHND_Other.Visible.get());
  EXPECT_LT(ms, 3000);
}

}  // namespace
