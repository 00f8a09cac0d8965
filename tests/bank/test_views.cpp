// The passbook statement, the cash view and the cash picker, on rows of each kind
// and on cash rows partly used.
#include "bank/balance_data.h"
#include "bank/balance_views.h"
#include "bank_fixture.h"

namespace banktest {
namespace {

// Fixture for the statement, the cash view and the cash picker. SetUp names just two funds in FDB,
// 990101 and 990301, so the other fund numbers used in the tests get no name from here. Cash and
// Pay write journal rows tied by WG, and the screens add up HNDBal over such a group: a receipt of
// 1,000 and a payment of 400 with the same WG leave 600. Choose row numbers with care, since Cash
// also uses its id as the group.
class ViewTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    Insert("FDB", {{"Id_No", "990101"}, {"Name", "เงินอุดหนุนทดสอบ"}});
    Insert("FDB", {{"Id_No", "990301"}, {"Name", "เงินรายได้ทดสอบ"}});
  }
  // A cash receipt in hand: its own money group.
  void Cash(int64_t id, const std::string& fid, Money amount, const std::string& sit = "HND",
            const std::string& spap = "CSH") {
    // WG and LinkID both take the row's own number, so each receipt starts a group of its own and
    // Pay can name that group by the receipt's id. The fund number is cut into pairs: "990101"
    // gives MainGrp 99, SubGrp 01 and ItemCode 01, so fid must have six characters.
    AddRow("2564", id,
           {{"FID", fid},
            {"SPAP", spap},
            {"SIT", sit},
            {"HNDBal", amount},
            {"CSH", amount},
            {"WG", id},
            {"LinkID", id},
            {"MainGrp", fid.substr(0, 2)},
            {"SubGrp", fid.substr(2, 2)},
            {"ItemCode", fid.substr(4, 2)},
            {"CATR", "SSDY"},
            {"RKN", "HEADP"},
            {"Item", "รับ " + std::to_string(id)}});
  }
  // A payment of part of a group's cash.
  void Pay(int64_t id, int64_t wg, Money amount, const std::string& fid = "990101") {
    // The amount is stored negative, so summing the group gives what is left. SIT is "-" and not
    // "HND", which keeps the payment itself from being taken for a row in hand. Pass fid when the
    // group belongs to a fund other than 990101.
    AddRow("2564", id, {{"FTran", "J"}, {"FID", fid}, {"SPAP", "CSH"}, {"SIT", "-"}, {"HNDBal", -amount}, {"WG", wg}});
  }
};

// The kind follows from the row's codes. An R row is brought forward only with YM "Y" and
// otherwise a deposit, and a W row is a withdrawal with either sign, as the pair -50 and 50 shows.
// A J row that takes money out counts as a withdrawal too.
TEST(StatementKindTest, EachKindOfRow) {
  const struct {
    const char *fTran, *ym;
    int64_t bnk;
    const char* kind;
  } cases[] = {{"R", "Y", 100, "ยกมา"}, {"R", "N", 100, "ฝาก"}, {"S", "", 100, "ฝาก"}, {"D", "", 5, "ด/บ"},
               {"W", "", -50, "ถอน"},   {"W", "", 50, "ถอน"},   {"J", "", -20, "ถอน"}};
  for (const auto& c : cases)
    EXPECT_EQ(StatementKind(c.fTran, c.ym, Money::FromBaht(c.bnk)), c.kind) << c.fTran << c.bnk;
}

TEST_F(ViewTest, StatementListsEveryMovementAndBalancesAsThePickersDo) {
  StubScreen("frmRP_Daily_2515", {"tmrHightLiht"});
  // The apostrophe would end a quoted SQL string early if the account number were pasted into the
  // statement, so this value also checks that the number reaches the query whole.
  const std::string acc = "555'5";
  AddRow("2564", 1,
         {{"BB_Id", acc},
          {"YM", "Y"},
          {"BNK", Money::FromBaht(1000)},
          {"FID", "990101"},
          {"D8601", int64_t{20201001}},
          {"TrnDate", "1 ต.ค. 63"}});
  AddRow("2564", 2,
         {{"BB_Id", acc},
          {"FTran", "S"},
          {"BNK", Money::FromBaht(400)},
          {"FID", "990301"},
          {"D8601", int64_t{20201002}},
          {"TrnDate", "2 ต.ค. 63"}});
  // Raw money has four decimals, so 125000 is 12.50. Fund 999999 is not among the funds SetUp
  // inserts, and its name cell is expected to be blank while the row itself is still listed.
  AddRow("2564", 3,
         {{"BB_Id", acc},
          {"FTran", "D"},
          {"BNK", Money::FromRaw(125000)},
          {"FID", "999999"},
          {"D8601", int64_t{20201003}},
          {"TrnDate", "3 ต.ค. 63"}});
  AddRow("2564", 4,
         {{"BB_Id", acc},
          {"FTran", "W"},
          {"BNK", Money::FromBaht(-300)},
          {"FID", "990101"},
          {"D8601", int64_t{20201004}},
          {"TrnDate", "4 ต.ค. 63"}});
  AddRow("2564", 5,
         {{"BB_Id", acc}, {"FTran", "R"}, {"BNK", Money()}, {"D8601", int64_t{20201005}}});  // no money moved
  // Same account but another year. If it were counted, the balance would be 1,121.50 and not
  // 1,112.50.
  AddRow("2563", 6, {{"BB_Id", acc}, {"BNK", Money::FromBaht(9)}});
  AddRow("2564", 7, {{"BB_Id", "other"}, {"BNK", Money::FromBaht(9)}});
  mdMain::SelBB_Id = acc;
  mdMain::SelBB_Nm = "บัญชีทดสอบ";
  ShowModalWith(frmBookBank_Trans(), [&](forms::Form& f) {
    auto& s = frmBookBank_Trans();
    EXPECT_EQ(s.lblAccName.Caption.get(), "บัญชีทดสอบ");
    h.Advance(80);
    // Four movements and the balance line make five; the row whose BNK is zero gets no line. The
    // check must stop the handler when it fails, because the cell read at row 4 below needs that
    // line to exist.
    ASSERT_EQ(s.mfgBankTrans.Rows.get(), 5);
    EXPECT_EQ(Column(s.mfgBankTrans, 0),
              (std::vector<std::string>{" 1 ต.ค. 63", " 2 ต.ค. 63", " 3 ต.ค. 63", " 4 ต.ค. 63", ""}));
    EXPECT_EQ(Column(s.mfgBankTrans, 1), (std::vector<std::string>{"ยกมา", "ฝาก", "ด/บ", "ถอน", ""}));
    EXPECT_EQ(Column(s.mfgBankTrans, 2),
              (std::vector<std::string>{"เงินอุดหนุนทดสอบ", "เงินรายได้ทดสอบ", "", "เงินอุดหนุนทดสอบ",
                                        std::string(44, ' ') + "ยอดคงเหลือ"}));
    // The last cell is the sum of those above it: 1,000 + 400 + 12.50 - 300 = 1,112.50.
    EXPECT_EQ(Column(s.mfgBankTrans, 3), (std::vector<std::string>{"1,000", "400", "12.50", "-300", "1,112.50"}));
    EXPECT_EQ(s.mfgBankTrans.Format(4, 3).foreColor, 0xC0);
    f.RequestClose();
  });
  // The balance function must agree with the statement's last line: raw 11125000 is 1,112.50. It
  // has to leave out the same rows, those of the other year and the other account.
  EXPECT_EQ(GetBookBankBalance(acc), Money::FromRaw(11125000));
  // The notice to the daily screen's timer is looked for only after the clock has moved on, so the
  // log must not be read before this step.
  h.Advance(100);
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmRP_Daily_2515.tmrHightLiht"}));
}

TEST_F(ViewTest, AStatementWithoutRowsShowsOnlyAnEmptyBalance) {
  StubScreen("frmRP_Daily_2515", {"tmrHightLiht"});
  mdMain::SelBB_Id = "none";
  ShowModalWith(frmBookBank_Trans(), [&](forms::Form& f) {
    h.Advance(80);
    // Even without movements the balance line is there, but its amount is an empty text and not
    // "0".
    EXPECT_EQ(frmBookBank_Trans().mfgBankTrans.Rows.get(), 1);
    EXPECT_EQ(frmBookBank_Trans().mfgBankTrans.TextMatrix(0, 3), "");
    f.RequestClose();
  });
}

// Partly used cash rows: the group's cash left is what counts.
TEST_F(ViewTest, CashViewShowsWhatEachGroupStillHolds) {
  // Group 1 keeps 1,000 - 400 = 600, group 3 keeps 200 - 200 = 0 and drops out, and group 5 keeps
  // 150.50. Row 6 is left out because its SIT is not "HND". The total is therefore 750.50.
  Cash(1, "990101", Money::FromBaht(1000));
  Pay(2, 1, Money::FromBaht(400));
  Cash(3, "990101", Money::FromBaht(200));
  Pay(4, 3, Money::FromBaht(200));  // used up, still marked in hand
  // SPAP "DAC" in place of "CSH" shows that the view lists both kinds when the row is in hand.
  Cash(5, "990301", Money::FromRaw(1505000), "HND", "DAC");
  Cash(6, "990301", Money::FromBaht(70), "-");  // no longer in hand
  // A wrong starting value proves that the view sets the total afresh: adding to it would give
  // 751.50, and leaving it alone would give 1.
  mdMain::CashOnHandTotal = Money::FromBaht(1);
  ShowModalWith(frmCashOnHand(), [&](forms::Form& f) {
    auto& v = frmCashOnHand();
    h.Advance(500);
    EXPECT_EQ(Column(v.mfgCashDetail, 0), (std::vector<std::string>{"เงินอุดหนุนทดสอบ", "เงินรายได้ทดสอบ"}));
    EXPECT_EQ(Column(v.mfgCashDetail, 1), (std::vector<std::string>{"600", "150.50"}));
    EXPECT_EQ(Column(v.mfgCashDetail, 7), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(v.lblSumCashInHand.Caption.get(), "750.50");
    f.RequestClose();
  });
  EXPECT_EQ(mdMain::CashOnHandTotal, Money::FromRaw(7505000));
}

// Cash lent out of a receipt and returned in cash: the return is in hand too, in
// the receipt's money group, whose cash counts once.
TEST_F(ViewTest, CashViewCountsAGroupWithSeveralRowsInHandOnce) {
  Cash(1, "990101", Money::FromBaht(1000));
  Pay(2, 1, Money::FromBaht(300));
  // The returned cash has its own row in hand but stays in group 1, and its CBQID points at the
  // payment it comes back from. The group sums to 1,000 - 300 + 300 = 1,000. Adding the group's
  // cash once for each row in hand would show 2,000.
  AddRow("2564", 3,
         {{"FTran", "K"},
          {"FID", "990101"},
          {"SPAP", "CSH"},
          {"SIT", "HND"},
          {"HNDBal", Money::FromBaht(300)},
          {"CSH", Money::FromBaht(300)},
          {"WG", 1},
          {"LinkID", 1},
          {"CBQID", 2}});
  Cash(4, "990301", Money::FromBaht(50));
  ShowModalWith(frmCashOnHand(), [&](forms::Form& f) {
    auto& v = frmCashOnHand();
    h.Advance(500);
    EXPECT_EQ(Column(v.mfgCashDetail, 1), (std::vector<std::string>{"1,000", "50"}));
    // The group's one line carries the number of the first row, 1, and not that of the return, 3.
    EXPECT_EQ(Column(v.mfgCashDetail, 7), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(v.lblSumCashInHand.Caption.get(), "1,050");
    f.RequestClose();
  });
  EXPECT_EQ(mdMain::CashOnHandTotal, Money::FromBaht(1050));
}

// The rows come by fund and number, each fund's name beside them (none for a fund
// the chart lacks), each row with its group's cash; a spent group's row is passed over.
TEST_F(ViewTest, CashInHandRowsComeByFundWithTheirNamesAndTheirGroupsCash) {
  // The rows go in out of order on purpose: by fund and then number they must come back as 2, 4,
  // 3, 1. Row 5 is missing from that list because payment 6 takes the whole of its 10.
  Cash(1, "990301", Money::FromBaht(100));
  Cash(2, "990101", Money::FromBaht(50));
  Cash(3, "990201", Money::FromBaht(30));
  Cash(4, "990101", Money::FromRaw(205000));
  Cash(5, "990301", Money::FromBaht(10));
  Pay(6, 5, Money::FromBaht(10), "990301");
  std::vector<std::string> rows;
  bank::ForEachCashInHandRow([&](const bank::CashInHandRow& r) {
    // Each row becomes one text of its own, so order and content are compared together after the
    // walk is over. PlainText writes 20.50 as "20.5", unlike the grids, which show two decimals.
    rows.push_back(std::string(r.fundName) + "|" + r.left.PlainText() + "|" + std::string(r.FID) + "|" +
                   std::string(r.Id_No) + "|" + std::string(r.WG) + "|" + std::string(r.MainGrp));
  });
  EXPECT_EQ(rows, (std::vector<std::string>{"เงินอุดหนุนทดสอบ|50|990101|2|2|99", "เงินอุดหนุนทดสอบ|20.5|990101|4|4|99",
                                            "|30|990201|3|3|99", "เงินรายได้ทดสอบ|100|990301|1|1|99"}));
}

// Fixture for the picker as the advance screen uses it. The stub stands for the calling screen and
// records the notice to its timer, and CallerTag tells the picker who called. A test for another
// caller must change the tag before it calls Pick, since the tag is set here for every test.
class CashPickerTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    StubScreen("frmYuum", {"tmrSelectVornItem"});
    mdMain::CallerTag = "frmYuum";
  }
  // Opens the picker, lets it fill, runs the user's steps.
  void Pick(const std::function<void(class frmCashForPay&)>& steps) {
    // frmCashForPay is both a function that returns the screen and the name of its class, so the
    // parameter type needs the word "class" in front. The clock is moved on by 500 before the
    // steps run, because the grids are filled by then and not at once.
    ShowModalWith(frmCashForPay(), [&](forms::Form&) {
      auto& p = frmCashForPay();
      h.Advance(500);
      steps(p);
      // Taking a row closes the picker by itself, so the close label is clicked only when the
      // steps left the screen open. Without this a test that picks nothing would leave the modal
      // running.
      if (p.Loaded()) p.lblCloseCashDetail.Click();
    });
    // Time for the notice to the caller's timer to arrive; tests read NoticeLog after Pick
    // returns.
    h.Advance(200);
  }
};

// No square without a label beside the rows, and the headings lie under the
// prompt line, above their list.
TEST_F(CashPickerTest, ShowsNoUnlabelledSquaresAndHeadingsSitAboveTheirList) {
  Cash(1, "990101", Money::FromBaht(500));
  Pick([&](class frmCashForPay& p) {
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(p.lblCheckBox[i].Visible.get()) << i;
    EXPECT_FALSE(p.imgChkMarkOperationRub.Visible.get());
    for (const auto& c : p.Picture->captions) {
      EXPECT_GE(c.top, 800) << c.text;
      EXPECT_LE(c.top + 250, p.mfgCashDetail.Top.get()) << c.text;
    }
    EXPECT_GE(p.lblCloseCashDetail.Top.get(), 450);
  });
}

TEST_F(CashPickerTest, AFundWithSeveralRowsListsThoseWithCashLeft) {
  // Fund 990101 holds 500 + (300 - 300) + 120.50 = 620.50 in three groups, and fund 990301 holds
  // 250.75. Together they make the 871.25 expected as the total.
  Cash(1, "990101", Money::FromBaht(500));
  Cash(2, "990101", Money::FromBaht(300));
  Pay(3, 2, Money::FromBaht(300));
  Cash(4, "990101", Money::FromRaw(1205000));
  Cash(5, "990301", Money::FromRaw(2507500));
  Pick([&](class frmCashForPay& p) {
    EXPECT_TRUE(p.CloseCommandRemoved());
    EXPECT_EQ(Column(p.mfgCashDetail, 1), (std::vector<std::string>{"620.50", "250.75"}));
    EXPECT_EQ(mdMain::CashOnHandTotal, Money::FromRaw(8712500));
    // Two of the fund's rows still hold cash, so the click cannot settle on one and opens the
    // panel of rows. Row 2 is used up and must not be offered there.
    p.mfgCashDetail.ClickCell(0, 0);
    EXPECT_TRUE(p.picSelectItem.Visible.get());
    EXPECT_EQ(Column(p.mfgShowRecordID, 0), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(Column(p.mfgShowRecordID, 5), (std::vector<std::string>{"500", "120.50"}));
    // The second line of the panel is journal row 4, so the values handed over below must all come
    // from that row and not from the first.
    p.mfgShowRecordID.ClickCell(1, 4);
  });
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmYuum.tmrSelectVornItem"}));
  EXPECT_EQ(mdMain::SelectedIdNo, 4);
  EXPECT_EQ(mdMain::SelectedCBQID, 4);
  EXPECT_EQ(mdMain::SelectedWG, 4);
  EXPECT_EQ(mdMain::SelFID, "990101");
  EXPECT_EQ(mdMain::SelName, "เงินอุดหนุนทดสอบ");
  // The cash available is that of the picked row's group, 120.50, and not the fund's 620.50.
  EXPECT_EQ(mdMain::SrcCashAvail, Money::FromRaw(1205000));
  EXPECT_EQ(mdMain::CallerTag, "frmYuum");
}

TEST_F(CashPickerTest, ASingleRowIsTakenAtOnceOnlyWhileItsGroupHoldsCash) {
  struct Case {
    const char* name;
    int64_t paid;  // of the row's 1000
    bool taken;
  } cases[] = {{"part paid", 400, true}, {"all paid", 1000, false}};
  // With one row in hand there is no panel to open: the click closes the picker in both cases, but
  // a row is handed over only while its group has cash.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    // The log and the selection outlive a pass, so they are emptied here; otherwise the row taken
    // in the first case would still be there when the second expects none.
    NoticeLog().clear();
    mdMain::SelectedIdNo = 0;
    Cash(1, "990101", Money::FromBaht(1000));
    Pay(2, 1, Money::FromBaht(c.paid));
    Cash(3, "990101", Money::FromBaht(50), "-");  // the fund's cash from elsewhere keeps it listed
    Pick([&](class frmCashForPay& p) {
      ASSERT_EQ(p.mfgCashDetail.Rows.get(), 1);
      p.mfgCashDetail.ClickCell(0, 0);
      EXPECT_FALSE(p.Loaded());
      EXPECT_FALSE(p.picSelectItem.Visible.get());
    });
    EXPECT_EQ(NoticeLog().size(), c.taken ? 1u : 0u);
    EXPECT_EQ(mdMain::SelectedIdNo, c.taken ? 1 : 0);
    if (c.taken) {
      // 1,000 - 400 = 600. The 50 of row 3 belongs to another group and is not added.
      EXPECT_EQ(mdMain::SrcCashAvail, Money::FromBaht(600));
    }
  }
}

// Guarantee money is held for its return or its deposit: the advance's picker does
// not lend it.
TEST_F(CashPickerTest, GuaranteeCashIsNotLent) {
  Cash(1, "990101", Money::FromBaht(100));
  AddRow("2564", 2,
         {{"FID", "020801"},
          {"SPAP", "CSH"},
          {"SIT", "HND"},
          {"HNDBal", Money::FromBaht(1500)},
          {"CSH", Money::FromBaht(1500)},
          {"WG", int64_t{2}},
          {"LinkID", int64_t{2}},
          {"MainGrp", "02"},
          {"SubGrp", "08"},
          {"ItemCode", "01"},
          {"CATR", "PKN"},
          {"RKN", "PKN1"},
          {"WRKCode", "RB1"}});
  // Row 2 is in hand like row 1 and larger, yet it is missing from both the list and the total:
  // 100, not 1,600.
  Pick([&](class frmCashForPay& p) {
    EXPECT_EQ(Column(p.mfgCashDetail, 2), (std::vector<std::string>{"990101"}));
    EXPECT_EQ(mdMain::CashOnHandTotal, Money::FromBaht(100));
  });
}

TEST_F(CashPickerTest, OtherCallersGetTheValuesButNoNotice) {
  mdMain::CallerTag = "frmOther";
  Cash(1, "990101", Money::FromBaht(10));
  // A fund with one row is taken by the first click, so this single step is a complete pick. The
  // selection is filled in for any caller, but the timer notice depends on the tag.
  Pick([&](class frmCashForPay& p) { p.mfgCashDetail.ClickCell(0, 0); });
  EXPECT_EQ(mdMain::SelectedIdNo, 1);
  EXPECT_TRUE(NoticeLog().empty());
}

TEST_F(CashPickerTest, ClosingTheRowsPanelGoesBackToTheFunds) {
  // Two rows are needed here, because with one the click would take it and close the picker before
  // the panel could be shown.
  Cash(1, "990101", Money::FromBaht(10));
  Cash(2, "990101", Money::FromBaht(20));
  Pick([&](class frmCashForPay& p) {
    p.mfgCashDetail.ClickCell(0, 0);
    ASSERT_TRUE(p.picSelectItem.Visible.get());
    p.lblCloseCashDetail02.Click();
    EXPECT_FALSE(p.picSelectItem.Visible.get());
    // Closing the panel also empties its grid, so no row of the earlier fund stays behind. The
    // picker itself remains open, and Pick then closes it with its own label.
    EXPECT_EQ(p.mfgShowRecordID.Rows.get(), 0);
    EXPECT_TRUE(p.Loaded());
  });
  EXPECT_TRUE(NoticeLog().empty());
  // The total is set by filling the picker, not by picking: 10 + 20 = 30 is there although nothing
  // was taken.
  EXPECT_EQ(mdMain::CashOnHandTotal, Money::FromBaht(30));
}

}  // namespace
}  // namespace banktest
