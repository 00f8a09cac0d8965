// The deposit of cash in hand: the deposit row and the source's change, the
// deletion that gives the cash back, and the screen's choices and refusals.
#include "bank/cash_deposit.h"
#include "bank/frmBank_SaveCSH.h"
#include "bank/frmBank_SubMenu.h"
#include "bank_fixture.h"
#include "journal/payment_cash.h"
#include "journal/rowactions_cascade.h"

namespace banktest {
namespace {

// Moves cash in hand into a bank account and checks both ends of the move: the new deposit row and
// the changed source row, then the state once the deposit is deleted. Some tests build an entry
// with EntryFor and call RecordCashDeposit directly; those on DepositScreenTest reach the same
// result through clicks on the screen. Cash and Pay put the starting rows into VORN02, where the
// cash left is a sum over one WG. Forms and mdMain values are shared globals, so a test sets the
// ones it depends on before it opens a screen.
class CashDepositTest : public BankTest {
 protected:
  // The base SetUp runs first because the stub, the inserts and the accounts build on it. Month 10
  // makes PickDay land in October. The two funds differ in their first two digits: 03 is the
  // prefix that Cash and EntryFor turn into CATR PUB.
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmMain_RubJai", {"tmrRefreshRaiKan"});
    mdMain::WorkingMonth = "10";
    Insert("FDB", {{"Id_No", "990101"}, {"Name", "เงินทดสอบ"}, {"SBCATR", "TEST"}});
    Insert("FDB", {{"Id_No", "030101"}, {"Name", "เงินรายได้แผ่นดินทดสอบ"}, {"SBCATR", "PUBX"}});
    // The apostrophe in 111'1 would end an SQL string early if it were not escaped, so tests that
    // use this account also exercise the quoting.
    AddAccount(1, "111'1", "บัญชีหนึ่ง", "ธนาคารกรุงไทย");
    AddAccount(2, "222-2", "บัญชีสอง", "ธนาคารออมสิน");
  }
  // A cash receipt in hand, its own money group.
  void Cash(int64_t id, const std::string& fid, int64_t baht, const std::string& status = "HND") {
    // The fund code is cut into three pairs: "030101" gives MainGrp 03, SubGrp 01 and ItemCode 01.
    // WG and LinkID take the row's own id, so sums by WG see this receipt apart from the others
    // until Pay or a deposit joins its group.
    AddRow("2564", id,
           {{"FID", fid},
            {"MainGrp", fid.substr(0, 2)},
            {"SubGrp", fid.substr(2, 2)},
            {"ItemCode", fid.substr(4, 2)},
            {"CATR", fid.substr(0, 2) == "03" ? "PUB" : "INCM"},
            {"WRKCode", fid.substr(0, 2) == "03" ? "PUBR" : "INCMR"},
            {"SPAP", "CSH"},
            {"SIT", "HND"},
            {"Status", status},
            {"Rem", "เงินสด"},
            {"STEP", "1"},
            {"STEPNOW", "1"},
            {"Amt", Money::FromBaht(baht)},
            {"CSH", Money::FromBaht(baht)},
            {"HNDBal", Money::FromBaht(baht)},
            {"WG", id},
            {"LinkID", id},
            {"CBQID", int64_t{999}},
            {"Item", "รับ " + fid}});
  }
  // Takes cash out of the group wg by adding a row with a negative HNDBal; the receipt itself is
  // not touched. After Cash(7, ..., 5000) and Pay(8, 7, 1000), group 7 sums to 4000.
  void Pay(int64_t id, int64_t wg, int64_t baht) {
    AddRow("2564", id,
           {{"FTran", "J"},
            {"FID", "990101"},
            {"SPAP", "CSH"},
            {"SIT", "-"},
            {"WG", wg},
            {"HNDBal", Money::FromBaht(-baht)},
            {"CSH", Money::FromBaht(-baht)},
            {"WRKCode", "INCMJ"}});
  }
  // Stands in for the picks a user would make on the screen. Link and group equal src because Cash
  // gives a receipt its own id for both. The fund must already be in FDB, as its name is looked up
  // here. D8601 20201015 is the same day as the text "15 ต.ค. 63" that the tests pass along, since
  // Buddhist year 2563 is 2020.
  bank::CashDepositEntry EntryFor(int64_t src, const std::string& fid) {
    bank::CashDepositEntry e;
    e.SourceIdNo = src;
    e.SourceLinkID = src;
    e.SourceWG = src;
    e.MainGrp = fid.substr(0, 2);
    e.SubGrp = fid.substr(2, 2);
    e.ItemCode = fid.substr(4, 2);
    e.FID = fid;
    e.CATR = fid.substr(0, 2) == "03" ? "PUB" : "INCM";
    e.ItemName = LookupFundName(fid, "Name");
    e.BB_Id = "111'1";
    e.Bank = "ธนาคารกรุงไทย";
    e.D8601 = 20201015;
    e.Mnth = "10";
    return e;
  }
};

TEST_F(CashDepositTest, TheDepositRowAndTheSourceChangeThenTheDeleteGivesTheCashBack) {
  // settled tells whether the deposit uses up the group's cash: 5000 - 1000 - 4000 = 0 settles it,
  // while 800 - 300 leaves 500 and does not. The work code, status and remark depend on the fund
  // alone, not on the amount.
  struct Case {
    const char* name;
    const char* fid;
    int64_t received, paid, deposited;
    bool settled;
    const char *workCode, *status, *rem, *pub;
  } cases[] = {
      {"off-budget, whole", "990101", 5000, 0, 5000, true, "SVCSH", "-", "", ""},
      {"off-budget, part", "990101", 5000, 0, 3000, false, "SVCSH", "-", "", ""},
      {"off-budget, the rest after a payment", "990101", 5000, 1000, 4000, true, "SVCSH", "-", "", ""},
      {"state revenue, whole", "030101", 800, 0, 800, true, "PUBR", "ROR", "รอถอน ส่งรายได้แผ่นดิน", "Y"},
      {"state revenue, part", "030101", 800, 0, 300, false, "PUBR", "ROR", "รอถอน ส่งรายได้แผ่นดิน", "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases reuse ids 7, 8 and 41, so rows left by the previous case would clash with them or
    // add to the sums.
    Exec("DELETE FROM VORN02");
    Cash(7, c.fid, c.received);
    if (c.paid) Pay(8, 7, c.paid);
    // Raises the highest id to 41 so that the new row must become 42, which shows the id follows
    // the whole table and not the source row. Its own WG keeps it out of group 7's cash.
    AddRow("2564", 41, {{"FTran", "R"}, {"WG", int64_t{41}}});
    // The date and the account name are padded with spaces on purpose; TrnDate and Item are
    // expected without them.
    const int64_t id =
        bank::RecordCashDeposit(EntryFor(7, c.fid), Money::FromBaht(c.deposited), " 15 ต.ค. 63 ", " บัญชีหนึ่ง ");
    // An ASSERT, because the column checks that follow read row 42 by its number.
    ASSERT_EQ(id, 42);
    EXPECT_EQ(Col(42, "WRKCode"), c.workCode);
    EXPECT_EQ(Col(42, "Status"), c.status);
    EXPECT_EQ(Col(42, "Status2"), c.status);
    EXPECT_EQ(Col(42, "Rem"), c.rem);
    EXPECT_EQ(Col(42, "PUB"), c.pub);
    // These columns are the same for both kinds of fund. CBQID, CSHMJ, WG and LinkID lead back to
    // source 7, which ties the deposit to its cash. iMnth counts from October, the first month of
    // the fiscal year, so month 10 becomes 1.
    for (const auto& [col, v] : std::vector<std::pair<std::string, std::string>>{{"FTran", "S"},
                                                                                 {"CBQID", "7"},
                                                                                 {"CSHMJ", "7"},
                                                                                 {"WG", "7"},
                                                                                 {"LinkID", "7"},
                                                                                 {"Odr", "0"},
                                                                                 {"TrnOUT", ""},
                                                                                 {"TrnIN", "CSH"},
                                                                                 {"iMnth", "1"},
                                                                                 {"TrnDate", "15 ต.ค. 63"},
                                                                                 {"SBCATR", "BNKSV"},
                                                                                 {"STEPCODE", "SVCSH"},
                                                                                 {"SPAP", "CSH"},
                                                                                 {"SIT", "BNK"},
                                                                                 {"Ref", "บ/ช 111'1"},
                                                                                 {"BB_Nm", "ธนาคารกรุงไทย"},
                                                                                 {"BB_Id", "111'1"},
                                                                                 {"RKN", "BNK"},
                                                                                 {"JBLev", "S"}})
      EXPECT_EQ(Col(42, col), v) << col;
    EXPECT_EQ(Col(42, "Item"), "นำ " + LookupFundName(c.fid, "Name") + " ฝาก บ/ช บัญชีหนึ่ง");
    EXPECT_EQ(Col(42, "WRKGrp"), LookupFundName(c.fid, "SBCATR"));
    const Money m = Money::FromBaht(c.deposited);
    // One row serves both sides: a deposit of 3000 holds HNDBal -3000, which lowers the cash in
    // hand, and raises the account's book balance by 3000.
    EXPECT_EQ(Text("SELECT HNDBal AS V FROM VORN02 WHERE Id_No = 42"), (-m).PlainText());
    EXPECT_EQ(GetBookBankBalance("111'1"), m);
    EXPECT_EQ(journal::SumFundCashByWG(7), Money::FromBaht(c.received - c.paid - c.deposited));
    // The source moves to step 2 even when only part of its cash is deposited. SIT is what tells
    // the cases apart: it turns to "-" only when nothing is left, and otherwise stays HND so the
    // rest can still be used.
    EXPECT_EQ(Col(7, "STEPNOW"), "2");
    EXPECT_EQ(Col(7, "SPAP2"), "BNK");
    EXPECT_EQ(Col(7, "Rem2"), "เงินสด");
    EXPECT_EQ(Col(7, "SIT"), c.settled ? "-" : "HND");

    // The cascade takes just an id, so the permission is asked beforehand, on the row as it is
    // stored.
    journal::StoredRow stored;
    ASSERT_TRUE(journal::ReadStoredRow(42, stored));
    ASSERT_TRUE(journal::CanDeleteRow(stored));
    journal::DeleteRowCascade(42);
    EXPECT_EQ(Count("VORN02 WHERE Id_No = 42"), 0);
    // HND is expected back whether or not the deposit had settled the source. A payment made
    // earlier still counts: in the third case the cash returns to 4000, not to 5000.
    EXPECT_EQ(Col(7, "SIT"), "HND");
    EXPECT_EQ(journal::SumFundCashByWG(7), Money::FromBaht(c.received - c.paid));
    EXPECT_EQ(GetBookBankBalance("111'1"), Money());
  }
}

// With 7 as the highest id the deposit becomes row 8. It may be deleted while nothing refers to
// it, so the refusals that follow can come only from row 9.
TEST_F(CashDepositTest, ADepositThatAWithdrawalCarriesOnIsNotDeleted) {
  Cash(7, "030101", 800);
  bank::RecordCashDeposit(EntryFor(7, "030101"), Money::FromBaht(800), "15 ต.ค. 63", "บัญชีหนึ่ง");
  journal::StoredRow stored;
  ASSERT_TRUE(journal::ReadStoredRow(8, stored));
  EXPECT_TRUE(journal::CanDeleteRow(stored));
  for (const char* link : {"WDJ", "CBQID"}) {
    SCOPED_TRACE(link);
    // Removes the withdrawal of the previous pass, so that each link column has to block the
    // deletion by itself. On the first pass there is nothing to remove.
    Exec("DELETE FROM VORN02 WHERE Id_No = 9");
    AddRow("2564", 9, {{"FTran", "W"}, {"WRKCode", "WDW"}, {link, int64_t{8}}});
    // stored was read before row 9 existed and is not read again, so the answer has to come from a
    // look at the table.
    EXPECT_FALSE(journal::CanDeleteRow(stored));
  }
}

TEST_F(CashDepositTest, ARecordCutShortWritesNothing) {
  Cash(7, "990101", 500);
  // Lets the deposit fail halfway: the trigger aborts the insert of a row with FTran S. The
  // receipt is already in place by then, and it must keep its step and SIT, or cash would be
  // marked as gone with no deposit to show for it.
  Exec("CREATE TRIGGER stop BEFORE INSERT ON VORN02 WHEN NEW.FTran = 'S' BEGIN SELECT RAISE(ABORT, 'x'); END");
  EXPECT_ANY_THROW(bank::RecordCashDeposit(EntryFor(7, "990101"), Money::FromBaht(500), "15 ต.ค. 63", "บ"));
  EXPECT_EQ(Col(7, "STEPNOW"), "1");
  EXPECT_EQ(Col(7, "SIT"), "HND");
}

TEST_F(CashDepositTest, TheSubMenuOpensTheChosenScreen) {
  struct Case {
    // Clicks are made in order and the last one wins: {2, 0} first chooses the withdrawal, then
    // ends on SaveCSH.
    std::vector<int> clicks;
    const char* choice;
    const char* screen;
  } cases[] = {
      {{0}, "SaveCSH", "frmBank_SaveCSH"}, {{2, 0}, "SaveCSH", "frmBank_SaveCSH"},
      {{1}, "SaveCHQ", "frmUG_CHQSV"},     {{2}, "WDW", "frmBank_WDW"},
      {{3}, "interest", "frmBank_INTRUB"}, {{4}, "Transfer", "frmBank_Transfer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // The chosen screen is closed as soon as it opens, so the click on confirm can return to the
    // test.
    h.OnModal(c.screen, [](forms::Form& f) { f.Unload(); });
    // A nonzero amount is left behind on purpose. The menu must clear it, because a screen opened
    // from here has no row handed over from the journal.
    mdMain::HandOverAmount = Money::FromBaht(5);
    ShowModalWith(frmBank_SubMenu(), [&](forms::Form&) {
      auto& m = frmBank_SubMenu();
      EXPECT_TRUE(m.CloseCommandRemoved());
      EXPECT_FALSE(m.imgBtnConfirm.Visible.get());
      for (int i : c.clicks) m.lblSelectTrans[i].Click();
      // The tick stands 20 units right of the left edge of the line clicked last, so an earlier
      // choice leaves no trace.
      EXPECT_EQ(m.imgChk.Left.get(), m.lblTrans[c.clicks.back()].Left.get() + 20);
      EXPECT_EQ(mdMain::HandOverAmount, Money());
      m.imgBtnConfirm.Click();
    });
    EXPECT_EQ(mdMain::BankActionChoice, c.choice);
    EXPECT_EQ(h.ModalsShown().back(), c.screen);
  }
  // The squares answer as their lines, and no square lies over its line's text.
  ShowModalWith(frmBank_SubMenu(), [&](forms::Form&) {
    auto& m = frmBank_SubMenu();
    for (int i = 0; i < 5; ++i) {
      EXPECT_GE(m.lblSelectTrans[i].Left.get(), m.lblTrans[i].Left.get() + m.lblTrans[i].Width.get()) << i;
      m.lblTrans[i].Click();
      EXPECT_EQ(m.imgChk.Left.get(), m.lblTrans[i].Left.get() + 20) << i;
      EXPECT_TRUE(m.imgBtnConfirm.Visible.get()) << i;
    }
    m.imgBtnCancel.Click();
  });
  // Drops what the openings above have logged, so that the one notice expected below can come only
  // from this cancel.
  NoticeLog().clear();
  ShowModalWith(frmBank_SubMenu(), [](forms::Form&) { frmBank_SubMenu().imgBtnCancel.Click(); });
  h.Advance(200);
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmMain_RubJai.tmrRefreshRaiKan"}));
}

// Runs the seeded funds and accounts through the real form, so its lists, proposals and checks are
// covered as well as the stored rows.
class DepositScreenTest : public CashDepositTest {
 protected:
  // Opens the deposit screen and runs the user's steps in it.
  void Deposit(const std::function<void(class frmBank_SaveCSH&)>& steps) {
    ShowModalWith(frmBank_SaveCSH(), [&](forms::Form&) {
      auto& s = frmBank_SaveCSH();
      h.Advance(80);
      steps(s);
      // A recorded deposit has closed the form by itself. After a refusal it is still open and has
      // to be cancelled, or the modal call would not return.
      if (s.Loaded()) s.imgBtnCancel.Click();
    });
    h.Advance(200);
  }
  // The fund line of fid.
  int FundRow(class frmBank_SaveCSH& s, const std::string& fid) {
    for (int r = 0; r < s.mfgCashDetail.Rows.get(); ++r)
      if (s.mfgCashDetail.TextMatrix(r, 2) == fid) return r;
    return -1;
  }
};

// With a single receipt there is nothing to choose between, so the click on the fund goes straight
// to the accounts and fills in what is left, 5000 - 1000 = 4,000. The background index follows the
// steps: 1 for the account, 3 for the day, 4 when ready to record.
TEST_F(DepositScreenTest, OneCashRowProposesItsCashLeftAndRecords) {
  Cash(7, "990101", 5000);
  Pay(8, 7, 1000);
  Deposit([&](class frmBank_SaveCSH& s) {
    ASSERT_EQ(s.mfgCashDetail.Rows.get(), 1);
    EXPECT_EQ(s.mfgCashDetail.TextMatrix(0, 1), "4,000");
    s.mfgCashDetail.ClickCell(0, 0);
    EXPECT_TRUE(s.piGetAccNo.Visible.get());
    EXPECT_EQ(s.BackgroundIndex(), 1);
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "4,000");
    EXPECT_EQ(s.mfgBankWDW.Rows.get(), 2);
    s.mfgBankWDW.ClickCell(1, 1);
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), "บัญชีสอง");
    EXPECT_TRUE(s.cal.Box().Visible.get());
    EXPECT_EQ(s.BackgroundIndex(), 3);
    PickDay(s, 20);
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "20 ต.ค. 63");
    EXPECT_EQ(s.BackgroundIndex(), 4);
    s.imgBtnRecd.Click();
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmMain_RubJai.tmrRefreshRaiKan"}));
  EXPECT_EQ(GetBookBankBalance("222-2"), Money::FromBaht(4000));
  EXPECT_EQ(journal::SumFundCashByWG(7), Money());
  EXPECT_EQ(Col(7, "SIT"), "-");
  // Ids 7 and 8 are the receipt and its payment, so the deposit is row 9.
  EXPECT_EQ(Col(9, "D8601"), "20201020");
  EXPECT_EQ(Col(9, "BB_Nm"), "ธนาคารออมสิน");
}

TEST_F(DepositScreenTest, SeveralCashRowsListOnlyThoseWithCash) {
  Cash(7, "990101", 500);
  Cash(8, "990101", 300);
  Pay(9, 8, 300);
  Cash(10, "990101", 120);
  Deposit([&](class frmBank_SaveCSH& s) {
    s.mfgCashDetail.ClickCell(FundRow(s, "990101"), 0);
    ASSERT_TRUE(s.picSelectItem.Visible.get());
    EXPECT_EQ(Column(s.mfgShowRecordID, 0), (std::vector<std::string>{"7", "10"}));
    s.mfgShowRecordID.ClickCell(1, 4);
    EXPECT_FALSE(s.picSelectItem.Visible.get());
    EXPECT_EQ(s.Entry.SourceIdNo, 10);
    EXPECT_EQ(mdMain::SrcCashAvail, Money::FromBaht(120));
    // Unlike the case of a single receipt, no amount is proposed after a choice from the list.
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "");
  });
}

// Each refusal shows its message, keeps the screen open and writes nothing.
TEST_F(DepositScreenTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    const char* amount;
    bool pickDay;
    const char* words;
  } cases[] = {
      {"no amount", "", true, "ไม่ครบถ้วย"},
      {"no day", "100", false, "ไม่ครบถ้วย"},
      {"not a number", "12a", true, "จำนวนเงินไม่ถูกต้อง"},
      {"zero", "0", true, "จำนวนเงินไม่ถูกต้อง"},
      {"above the cash left", "4001", true, "มากกว่าเงินสดคงเหลือ"},
  };
  // Set up once for the whole loop: as no refusal writes anything, each case starts from the same
  // 4000 left, one baht below the 4001 that is refused.
  Cash(7, "990101", 5000);
  Pay(8, 7, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.ClearBoxes();
    Deposit([&](class frmBank_SaveCSH& s) {
      s.mfgCashDetail.ClickCell(0, 0);
      s.mfgBankWDW.ClickCell(0, 1);
      if (c.pickDay) PickDay(s, 20);
      // Shown by hand so that the click reaches the check even when a step is missing, as in the
      // case without a day.
      s.imgBtnRecd.Visible = true;
      // Set after the picks, because choosing the fund has already put the proposed 4,000 into
      // this box.
      s.txtDataEntry[2].Text = c.amount;
      s.imgBtnRecd.Click();
      EXPECT_TRUE(s.Loaded());
    });
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].prompt.find(c.words), std::string::npos) << h.Boxes()[0].prompt;
    // The two rows are the receipt and its payment.
    EXPECT_EQ(Count("VORN02"), 2);
    EXPECT_EQ(Col(7, "STEPNOW"), "1");
  }
}

// The box is locked, so the calendar is the only way in. Fiscal year 2564 ends in September 2564;
// the tenth of September 2565 is a year too late, and the refusal must leave both the text and
// D8601 empty.
TEST_F(DepositScreenTest, TheDateIsOnlyPickedAndOnlyWithinTheYear) {
  Cash(7, "990101", 100);
  mdMain::WorkingMonth = "09";
  Deposit([&](class frmBank_SaveCSH& s) {
    s.mfgCashDetail.ClickCell(0, 0);
    s.mfgBankWDW.ClickCell(0, 1);
    EXPECT_TRUE(s.txtDataEntry[0].Locked.get());
    s.cal.YearCombo().Text = "2565";  // September of the next fiscal year
    PickDay(s, 10);
    EXPECT_EQ(LastBox().title, "การแจ้งเตือน");
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "");
    EXPECT_EQ(s.D8601, 0);
  });
}

}  // namespace
}  // namespace banktest
