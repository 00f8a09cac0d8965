// The cash on hand under the last-entry heading: after a row action or a
// cancelled back-dated payment it counts the books as they stand, so it agrees
// with the heading's date and with the fund summaries beside it.
#include "journal/cash_by_date.h"
#include "journal_fixture.h"

namespace journaltest {
namespace {

Money B(int64_t baht) { return Money::FromBaht(baht); }

class CashHeading : public JournalScreenTest {
 protected:
  // A subsidy fund's 12,500 cash receipt on 1 Oct, cash payments of 2,000 on
  // 5 Oct and 5,000 on 10 Oct, and the 50 of tax held back on the second.
  void AddOctoberBooks(bool withTax = true) {
    AddRow({{"D8601", int64_t{20201001}},
            {"TrnDate", "1 ต.ค. 63"},
            {"FID", "020201"},
            {"MainGrp", "02"},
            {"SubGrp", "02"},
            {"ItemCode", "01"},
            {"WRKCode", "SSDR"},
            {"CATR", "SSDY"},
            {"SPAP", "CSH"},
            {"SIT", "-"},
            {"Status", "-"},
            {"Amt", B(12500)},
            {"AMTR", B(12500)},
            {"CSH", B(12500)},
            {"HNDBal", B(12500)},
            {"CSHT", "Y"},
            {"JCsh", B(12500)},
            {"LinkID", int64_t{1}},
            {"WG", int64_t{1}}});
    const Row pay = {{"TrnDate", "5 ต.ค. 63"}, {"FID", "020201"},     {"MainGrp", "02"},     {"SubGrp", "02"},
                     {"ItemCode", "01"},       {"FTran", "J"},        {"WRKCode", "SSDJ"},   {"CATR", "SSDY"},
                     {"SPAP", "CSH"},          {"SIT", "-"},          {"Status", "-"},       {"LinkID", int64_t{1}},
                     {"WG", int64_t{1}},       {"CBQID", int64_t{1}}, {"CSHMJ", int64_t{1}}, {"STEPNOW", "4"}};
    Row first = pay;
    first["D8601"] = int64_t{20201005};
    first["Amt"] = B(2000);
    first["AMTJ"] = B(2000);
    first["CSH"] = B(-2000);
    AddRow(first);
    Row second = pay;
    second["D8601"] = int64_t{20201010};
    second["TrnDate"] = "10 ต.ค. 63";
    second["Amt"] = B(5000);
    second["AMTJ"] = B(5000);
    second["CSH"] = B(-5000);
    AddRow(second);
    if (!withTax) return;
    AddRow({{"D8601", int64_t{20201010}},
            {"TrnDate", "10 ต.ค. 63"},
            {"FID", "020701"},
            {"MainGrp", "02"},
            {"SubGrp", "07"},
            {"ItemCode", "01"},
            {"WRKCode", "TAXR"},
            {"CATR", "TAX"},
            {"SPAP", "CSH"},
            {"SIT", "HND"},
            {"Status", "ROR"},
            {"Amt", B(50)},
            {"CSH", B(50)},
            {"LinkID", int64_t{1}},
            {"WG", int64_t{1}},
            {"CBQID", int64_t{3}}});
  }
  static int RowOfDate(class frmMain_RubJai& f, int64_t d8601) {
    for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
      if (journal::CellNumber(f.mfgVornTrans.TextMatrix(r, journal::kColD8601)) == d8601) return r;
    return -1;
  }
};

TEST_F(CashHeading, DeletingAnEarlierPaymentLeavesTheCashOfTheLastDay) {
  AddOctoberBooks();
  auto& f = OpenOn(0);
  ASSERT_EQ(f.lblDate2Day.Caption.get(), "ณ 10 ตุลาคม 2563");
  ASSERT_EQ(f.lblCashBAL.Caption.get(), "5,550");

  f.imgBtnDelRub.Click();
  h.Answer(forms::vbYes);
  const int row = RowOfDate(f, 20201005);
  ASSERT_GE(row, 0);
  f.mfgVornTrans.ClickCell(row, 3);
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 3);

  // Fund 7,500 and the tax held back 50, as of the heading's day.
  EXPECT_EQ(f.lblDate2Day.Caption.get(), "ณ 10 ตุลาคม 2563");
  EXPECT_EQ(f.lblCashBAL.Caption.get(), "7,550");
  EXPECT_EQ(mdMain::CashOnHandTotal, B(7550));
  EXPECT_EQ(std::string(f.mfgCashOnHand.TextMatrix(1, 1)), "50");
  EXPECT_EQ(journal::SumOfColumnTexts(f.mfgSubsidyVorn, 4), B(7500));
  EXPECT_EQ(f.lblCshOther.Caption.get(), "50");
  EXPECT_EQ(f.EntryD8601, 20201010);
}

TEST_F(CashHeading, DeletingTheLastDaysRowsMovesTheHeadingBack) {
  AddOctoberBooks(false);
  auto& f = OpenOn(0);
  f.imgBtnDelRub.Click();
  h.Answer(forms::vbYes);
  const int row = RowOfDate(f, 20201010);
  ASSERT_GE(row, 0);
  f.mfgVornTrans.ClickCell(row, 3);
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 2);
  EXPECT_EQ(f.lblDate2Day.Caption.get(), "ณ 5 ตุลาคม 2563");
  EXPECT_EQ(f.lblCashBAL.Caption.get(), "10,500");
  EXPECT_EQ(journal::SumOfColumnTexts(f.mfgSubsidyVorn, 4), B(10500));
}

TEST_F(CashHeading, ACancelledBackDatedPaymentLeavesNoDayBehind) {
  AddOctoberBooks();
  auto& f = OpenOn(0);
  f.imgBtnAddNewRub.Click();
  f.lblMenu[2].Click();
  h.Advance(400);
  ASSERT_TRUE(f.picMyCalendar[1].Visible.get());
  // 1 October 2020 is a Thursday: the fifth is cell 8.
  f.calJai.Day(8).Click();
  ASSERT_EQ(f.EntryD8601, 20201005);
  ASSERT_EQ(f.lblCashBAL.Caption.get(), "12,500");  // the cash of that day's rows

  f.imgBtnCancelJai.Click();
  EXPECT_EQ(f.EntryD8601, journal::TodayD8601());
  EXPECT_EQ(f.lblDate2Day.Caption.get(), "ณ 10 ตุลาคม 2563");
  EXPECT_EQ(f.lblCashBAL.Caption.get(), "5,550");
  EXPECT_EQ(mdMain::CashOnHandTotal, B(5550));
}

}  // namespace
}  // namespace journaltest
