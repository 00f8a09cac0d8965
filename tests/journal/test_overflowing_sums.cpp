// A file whose figures add up past what a sum can hold (rows written before the
// amount limits, or by another program): the journal still opens, tells why its
// figures are missing, in Thai, once, and its rows can still be put right.
#include "journal/balances.h"
#include "journal_fixture.h"

namespace journaltest {
namespace {

class OverflowingSumsTest : public JournalScreenTest {
 protected:
  // The refresh the journal's own screens ask for after a change.
  void Refresh(class frmMain_RubJai& f) {
    f.tmrRefreshRaiKan.Enabled = true;
    h.Advance(1000);
  }
};

const Money kHuge = Money::FromBaht(500000000000000);

TEST_F(OverflowingSumsTest, TheJournalOpensAndNamesTheProblem) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    bool told;  // the flow of cash is no figure of the panel: it only caps payments
  };
  const Row cash = {{"D8601", int64_t{20201001}},
                    {"YM", "Y"},
                    {"FID", "020101"},
                    {"CATR", "SSDY"},
                    {"SPAP", "CSH"},
                    {"Amt", kHuge},
                    {"CSH", kHuge},
                    {"AMTR", kHuge},
                    {"HNDBal", kHuge}};
  Row otherFund = cash;
  otherFund["FID"] = "020102";
  Row bank = cash;
  bank.erase("CSH");
  bank["SPAP"] = "BNK";
  bank["BNK"] = kHuge;
  bank["BB_Id"] = "111-2";
  Row flow = {{"D8601", int64_t{20201001}}, {"FID", "020101"}, {"FLWCSH", kHuge}};
  Row debt = {{"D8601", int64_t{20201001}}, {"FID", "020101"}, {"SPAP", "DBT"}, {"DBT", kHuge}};
  const Case cases[] = {
      {"two opening balances of one fund", {cash, cash}, true},
      {"one each of two funds", {cash, otherFund}, true},
      {"two in one bank account", {bank, bank}, true},
      {"the cash flow of the year", {flow, flow}, false},
      {"advances", {debt, debt}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forms::Runtime::Get().Reset();
    h.ClearBoxes();
    Exec("DELETE FROM VORN02");
    Exec("DELETE FROM BookBank");
    AddAccount(1, "111-2", "ออมทรัพย์ 111-2");
    lastId_ = 0;
    for (const Row& r : c.rows) AddRow(r);
    auto& f = OpenOn(0);
    EXPECT_TRUE(f.Visible.get());
    ASSERT_EQ(h.Boxes().size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(h.Boxes().back().prompt, journal::kSumsOverflowMessage);
      EXPECT_EQ(f.lblDebtBAL.Caption.get(), "");
      EXPECT_EQ(f.lblAllBankAcc.Caption.get(), "");
    }
    // A refresh with nothing changed tells no more.
    Refresh(f);
    EXPECT_EQ(h.Boxes().size(), c.told ? 1u : 0u);
  }
}

TEST_F(OverflowingSumsTest, TwoHugeOpeningBalancesAreToldAndTheRowsStayListed) {
  for (int i = 0; i < 2; ++i)
    AddRow({{"D8601", int64_t{20201001}},
            {"YM", "Y"},
            {"FID", "020101"},
            {"CATR", "SSDY"},
            {"Amt", kHuge},
            {"CSH", kHuge},
            {"AMTR", kHuge},
            {"HNDBal", kHuge}});
  auto& f = OpenOn(0);
  EXPECT_TRUE(f.Visible.get());
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes().back().prompt, journal::kSumsOverflowMessage);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 2);
  // One of them deleted, the figures are back.
  Exec("DELETE FROM VORN02 WHERE Id_No = 2");
  h.ClearBoxes();
  Refresh(f);
  EXPECT_TRUE(h.Boxes().empty());
}

}  // namespace
}  // namespace journaltest
