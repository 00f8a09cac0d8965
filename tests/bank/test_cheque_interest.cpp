// Cheque deposits and bank interest: their rows, the cheque's change, the date rule,
// the cascade after deleting each kind, and the refusals.
#include "bank/cheque_deposit.h"
#include "bank/frmBank_INTRUB.h"
#include "bank/frmUG_CHQSV.h"
#include "bank/interest.h"
#include "bank_fixture.h"
#include "journal/rowactions_cascade.h"
#include "support/layout_checks.h"

namespace banktest {
namespace {

// Takes cheques and bank interest through their screens and checks the rows they store, then
// deletes those rows. A cheque deposit starts either from a row the journal hands over in mdMain
// values or from the screen's own list; HandOver prepares the first way, and a zero HandOverAmount
// selects the second. The deposit closes the waiting cheque, and its deletion opens it again.
// Interest has no source row, so its deletion leaves nothing behind. The interest tests inherit
// the accounts and the month from the cheque fixture.
class ChequeTest : public BankTest {
 protected:
  // Month 01 makes PickDay land in January, so day 10 is "10 ม.ค. 64", stored as 20210110. The
  // cheque dates in these tests are chosen around that.
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmMain_RubJai", {"tmrRefreshRaiKan"});
    mdMain::WorkingMonth = "01";
    AddAccount(1, "111'1", "บัญชีหนึ่ง", "ธนาคารกรุงไทย");
    AddAccount(2, "222-2", "บัญชีสอง", "ธนาคารออมสิน");
  }
  // A cheque received and waiting, its own chain and group.
  void Cheque(int64_t id, const std::string& fid, int64_t baht, int64_t d8601, const std::string& no,
              const std::string& catr = "") {
    // An empty catr is derived from the fund prefix; a value passed in overrides it, which is how
    // a guarantee cheque is made. SPAP1, SIT1 and Status1 repeat the first step, the same SIT and
    // Status that are expected back once a deposit is deleted.
    const bool pub = fid.substr(0, 2) == "03";
    AddRow("2564", id,
           {{"FID", fid},
            {"MainGrp", fid.substr(0, 2)},
            {"SubGrp", fid.substr(2, 2)},
            {"ItemCode", fid.substr(4, 2)},
            {"CATR", catr.empty() ? (pub ? "PUB" : "INCM") : catr},
            {"WRKCode", "RCHQ"},
            {"TrnIN", "CHQ"},
            {"SPAP", "CHQ"},
            {"SIT", "CHQ"},
            {"Status", "ROR"},
            {"Rem", "เช็ค No. " + no},
            {"STEP", "1"},
            {"STEPNOW", "1"},
            {"SPAP1", "CHQ"},
            {"SIT1", "CHQ"},
            {"Status1", "ROR"},
            {"CHQ_No", no},
            {"Amt", Money::FromBaht(baht)},
            {"CHQ", Money::FromBaht(baht)},
            {"WG", id},
            {"LinkID", id},
            {"CBQID", int64_t{999}},
            {"D8601", d8601},
            {"Item", "รับเช็ค " + no}});
  }
  // The journal's hand-over of a waiting cheque (its marker's click).
  void HandOver(int64_t id, const std::string& fid, int64_t baht, int64_t d8601) {
    // Must run before the screen opens. The values have to agree with the row that Cheque stored,
    // including its CBQID of 999. SelItemText ends in a blank after "บ/ช" because the chosen
    // account's name is added to it to form the deposit's Item.
    mdMain::SelectedIdNo = id;
    mdMain::SelectedLinkID = id;
    mdMain::SelectedWG = id;
    mdMain::SelectedCBQID = 999;
    mdMain::SelectedD8601 = d8601;
    mdMain::HandOverAmount = Money::FromBaht(baht);
    mdMain::SelMainGrp = fid.substr(0, 2);
    mdMain::SelSubGrp = fid.substr(2, 2);
    mdMain::SelItemCode = fid.substr(4, 2);
    mdMain::SelFID = fid;
    mdMain::SelCATR = fid.substr(0, 2) == "03" ? "PUB" : "INCM";
    mdMain::SelItemText = "นำเช็ค เงินทดสอบฝากเข้า บ/ช ";
  }
  void Deposit(const std::function<void(class frmUG_CHQSV&)>& steps) {
    ShowModalWith(frmUG_CHQSV(), [&](forms::Form&) {
      auto& s = frmUG_CHQSV();
      h.Advance(800);
      steps(s);
      // Recording closes the screen; in the other tests it is still open here and must be
      // cancelled for the modal call to end.
      if (s.Loaded()) s.imgBtnCancel.Click();
    });
    h.Advance(200);
  }
};

TEST_F(ChequeTest, TheDepositRowAndTheChequeBothWaysThenTheDelete) {
  // Two things vary independently. The fund decides work code, status and remark, while the way in
  // decides only the Item text: the journal's prepared words, or a text built from the cheque
  // number.
  struct Case {
    const char* name;
    const char* fid;
    bool fromJournal;
    const char *workCode, *status, *rem, *item;
  } cases[] = {
      {"off-budget, from the journal", "020301", true, "SVCHQ", "-", "", "นำเช็ค เงินทดสอบฝากเข้า บ/ช บัญชีสอง"},
      {"off-budget, from the menu", "020301", false, "SVCHQ", "-", "", "นำเช็คเลขที่ 7788 ฝาก บัญชีสอง"},
      {"state revenue, from the journal", "030101", true, "PUBR", "ROR", "รอถอน ส่งรายได้แผ่นดิน",
       "นำเช็ค เงินทดสอบฝากเข้า บ/ช บัญชีสอง"},
      {"state revenue, from the menu", "030101", false, "PUBR", "ROR", "รอถอน ส่งรายได้แผ่นดิน",
       "นำเช็คเลขที่ 7788 ฝาก บัญชีสอง"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    Cheque(12, c.fid, 3500, 20210110, "7788");
    // Makes 40 the highest id, so the deposit is stored as row 41 while its links still point to
    // cheque 12.
    AddRow("2564", 40, {{"WG", int64_t{40}}});
    // Cleared before each case, since the amount set by an earlier hand-over would otherwise still
    // be there and turn a menu case into a journal case.
    mdMain::HandOverAmount = Money();
    if (c.fromJournal) HandOver(12, c.fid, 3500, 20210110);
    Deposit([&](class frmUG_CHQSV& s) {
      ASSERT_EQ(s.mfgCHQ.Rows.get(), 1);
      // Opened from the menu, the screen waits for a cheque and shows no calendar yet. After a
      // hand-over the cheque is already chosen and the day comes next.
      if (!c.fromJournal) {
        EXPECT_EQ(s.BackgroundIndex(), 1);
        EXPECT_FALSE(s.cal.Box().Visible.get());
        s.mfgCHQ.ClickCell(0, 3);
      }
      EXPECT_EQ(s.txtDataEntry[2].Text.get(), "3,500");
      PickDay(s, 10);
      EXPECT_EQ(s.txtDataEntry[0].Text.get(), "10 ม.ค. 64");
      EXPECT_TRUE(s.picBankList.Visible.get());
      s.mfgBankAndBookBank.ClickCell(1, 1);
      EXPECT_EQ(s.BackgroundIndex(), 4);
      s.imgBtnRecd.Click();
      EXPECT_FALSE(s.Loaded());
    });
    EXPECT_EQ(Col(41, "WRKCode"), c.workCode);
    EXPECT_EQ(Col(41, "Status"), c.status);
    EXPECT_EQ(Col(41, "Rem"), c.rem);
    EXPECT_EQ(Col(41, "Item"), c.item);
    // Shared by both funds and both ways in. CBQID, LinkID and WG name cheque 12, SIT says where
    // the money is now, and SIT2 keeps where it came from. iMnth is 4 because the fiscal year
    // starts in October: October 1, November 2, December 3, January 4.
    for (const auto& [col, v] : std::vector<std::pair<std::string, std::string>>{{"CBQID", "12"},
                                                                                 {"LinkID", "12"},
                                                                                 {"WG", "12"},
                                                                                 {"FTran", "S"},
                                                                                 {"TFNo", "2"},
                                                                                 {"TrnIN", "CHQ"},
                                                                                 {"QT", "Y"},
                                                                                 {"Odr", "0"},
                                                                                 {"D8601", "20210110"},
                                                                                 {"iMnth", "4"},
                                                                                 {"SPAP", "CHQ"},
                                                                                 {"SIT", "BNK"},
                                                                                 {"SPAP2", "CHQ"},
                                                                                 {"SIT2", "CHQ"},
                                                                                 {"STEPCODE", "SVCHQ"},
                                                                                 {"BB_Nm", "ธนาคารออมสิน"},
                                                                                 {"Ref", "บ/ช 222-2"},
                                                                                 {"FLWCSH", "0"}})
      EXPECT_EQ(Col(41, col), v) << col;
    EXPECT_EQ(GetBookBankBalance("222-2"), Money::FromBaht(3500));
    // The cheque no longer counts as waiting once SIT and Status are "-". Its remark is carried
    // over to Rem2, so the cheque number stays readable on the second step.
    EXPECT_EQ(Col(12, "SIT"), "-");
    EXPECT_EQ(Col(12, "Status"), "-");
    EXPECT_EQ(Col(12, "Rem2"), "เช็ค No. 7788");

    journal::StoredRow stored;
    ASSERT_TRUE(journal::ReadStoredRow(41, stored));
    ASSERT_TRUE(journal::CanDeleteRow(stored));
    // Deleting the deposit must also undo the change to cheque 12. Were it left at "-", the money
    // would be in neither the bank nor the list of waiting cheques.
    journal::DeleteRowCascade(41);
    EXPECT_EQ(Count("VORN02 WHERE Id_No = 41"), 0);
    EXPECT_EQ(Col(12, "SIT"), "CHQ");
    EXPECT_EQ(Col(12, "Status"), "ROR");
    EXPECT_EQ(GetBookBankBalance("222-2"), Money());
  }
}

// Row 3 is the hard one: a state revenue deposit keeps Status ROR and SPAP CHQ, just like a
// waiting cheque, and differs in SIT, which is BNK. A list filtered by status alone would offer
// money that is already banked. Row 2 is kept out by its CATR.
TEST_F(ChequeTest, TheListHoldsOnlyTheChequesTheJournalMarksAsWaiting) {
  Cheque(1, "020301", 100, 20201001, "1");
  Cheque(2, "020301", 100, 20201002, "2", "PKN");                                             // a guarantee cheque
  AddRow("2564", 3, {{"TrnIN", "CHQ"}, {"Status", "ROR"}, {"SPAP", "CHQ"}, {"SIT", "BNK"}});  // a state deposit
  mdMain::HandOverAmount = Money();
  Deposit([&](class frmUG_CHQSV& s) { EXPECT_EQ(Column(s.mfgCHQ, 0), (std::vector<std::string>{"1"})); });
}

TEST_F(ChequeTest, TheDateRuleHoldsForTheChequeDeposited) {
  Cheque(1, "020301", 100, 20210110, "11");
  Cheque(2, "020301", 200, 20210120, "22");
  mdMain::HandOverAmount = Money();
  Deposit([&](class frmUG_CHQSV& s) {
    s.mfgCHQ.ClickCell(0, 3);
    // The ninth is one day before the cheque was received, so it is refused and the box stays
    // empty.
    PickDay(s, 9);
    EXPECT_EQ(LastBox().prompt, "ป้อนวันที่ผิดพลาด... เพราะเป็นวันที่ก่อนการรับเช็ค...โปรดตรวจสอบอีกครั้ง");
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "");
    // The day of receipt itself is allowed; the rule shuts out earlier days only.
    PickDay(s, 10);
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "10 ม.ค. 64");
    // Another cheque clears the day: the rule holds for the new one.
    s.mfgCHQ.ClickCell(1, 3);
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "");
    EXPECT_EQ(s.D8601, 0);
    // Forgets the refusal of the ninth, so that the count below covers the fifteenth alone.
    h.ClearBoxes();
    // This day would suit the first cheque, received on the tenth, but not the second, received on
    // the twentieth. One message here proves that the rule now uses the second cheque's date.
    PickDay(s, 15);
    EXPECT_EQ(h.Boxes().size(), 1u);
    PickDay(s, 20);
    EXPECT_EQ(s.D8601, 20210120);
  });
}

// The hand-over supplies the cheque and its amount, so only the day and the account are lacking.
// Both boxes are locked and can be filled by picking alone.
TEST_F(ChequeTest, ARecordWithoutADayOrAccountWritesNothing) {
  Cheque(1, "020301", 100, 20210110, "11");
  HandOver(1, "020301", 100, 20210110);
  Deposit([&](class frmUG_CHQSV& s) {
    EXPECT_TRUE(s.txtDataEntry[0].Locked.get());
    EXPECT_TRUE(s.txtDataEntry[1].Locked.get());
    // Shown by hand, so the refusal is tested in the record step itself and does not rest on a
    // hidden button.
    s.imgBtnRecd.Visible = true;
    s.imgBtnRecd.Click();
    EXPECT_NE(LastBox().prompt.find("ไม่ครบถ้วย"), std::string::npos);
    EXPECT_TRUE(s.Loaded());
  });
  // The one row is the cheque, still waiting with Status ROR.
  EXPECT_EQ(Count("VORN02"), 1);
  EXPECT_EQ(Col(1, "Status"), "ROR");
}

// At each step the calendar keeps off the boxes' captions and the account list
// stays inside the window.
TEST_F(ChequeTest, CalendarAndAccountListKeepOffTheCaptionsAndInsideTheWindow) {
  Cheque(1, "020301", 100, 20210110, "11");
  mdMain::HandOverAmount = Money();
  Deposit([&](class frmUG_CHQSV& s) {
    s.mfgCHQ.ClickCell(0, 3);
    // The layout is checked twice because the calendar and the account list come up at different
    // steps. Each ASSERT first makes sure that the panel is on view, as the check would otherwise
    // say nothing about it.
    ASSERT_TRUE(s.cal.Box().Visible.get());
    EXPECT_EQ(testsupport::LayoutFaults(s), std::vector<std::string>{}) << "calendar shown";
    PickDay(s, 12);
    ASSERT_TRUE(s.picBankList.Visible.get());
    EXPECT_EQ(testsupport::LayoutFaults(s), std::vector<std::string>{}) << "account list shown";
  });
}

// Builds on the cheque fixture for its two accounts and its month; no cheque is stored in these
// tests.
class InterestScreenTest : public ChequeTest {
 protected:
  void Interest(const std::function<void(class frmBank_INTRUB&)>& steps) {
    ShowModalWith(frmBank_INTRUB(), [&](forms::Form&) {
      auto& s = frmBank_INTRUB();
      h.Advance(800);
      steps(s);
      if (s.Loaded()) s.imgBtnCancel.Click();
    });
    h.Advance(200);
  }
};

TEST_F(InterestScreenTest, EachKindWritesItsRowAndTheDeleteRemovesIt) {
  // area is the index of the kind on the screen, and the kind alone decides the fund and the
  // codes. Kinds 2 and 3 store the same values, so the row does not tell them apart.
  struct Case {
    int area;
    const char *fid, *catr, *workCode, *status, *status1, *rem, *pub;
  } cases[] = {
      {0, "030101", "PUB", "PUBR", "ROR", "ROR", "รอถอน นำส่งรายได้แผ่นดิน", "Y"},
      {1, "020115", "SSDY", "INTR", "-", "-", "", ""},
      {2, "020318", "INCM", "INCMR", "-", "", "", ""},
      {3, "020318", "INCM", "INCMR", "-", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    // An empty table makes the interest row number 1. It starts its own chain, which is why LinkID
    // and WG are expected to be 1 as well.
    Exec("DELETE FROM VORN02");
    Interest([&](class frmBank_INTRUB& s) {
      // A kind is chosen by its square or by its line alike; once chosen, neither answers.
      if (c.area % 2) s.lblTrans[c.area].Click();
      else s.lblAccType[c.area].Click();
      EXPECT_TRUE(s.imgChk.Visible.get());
      EXPECT_EQ(s.imgChk.Top.get(), s.lblTrans[c.area].Top.get() + 20);
      EXPECT_FALSE(s.lblAccType[0].Enabled.get());
      // Clicks a different kind, wrapping from 3 to 0. The tick must not move, since the choice is
      // fixed once made.
      s.lblTrans[(c.area + 1) % 4].Click();
      EXPECT_EQ(s.imgChk.Top.get(), s.lblTrans[c.area].Top.get() + 20);
      EXPECT_EQ(s.BackgroundIndex(), 1);
      EXPECT_EQ(s.lblChosenAcc.Caption.get(), "");
      s.mfgBankAndBookBank.ClickCell(0, 1);
      EXPECT_TRUE(s.cal.Box().Visible.get());
      // The list closes on the click; the chosen account stays in view.
      EXPECT_FALSE(s.picBankList.Visible.get());
      EXPECT_TRUE(s.lblChosenAcc.Visible.get());
      EXPECT_NE(s.lblChosenAcc.Caption->find(mdMain::SelBB_Id), std::string::npos);
      EXPECT_NE(s.lblChosenAcc.Caption->find(mdMain::SelBB_Nm), std::string::npos);
      EXPECT_FALSE(mdMain::SelBB_Id.empty());
      PickDay(s, 5);
      // Typed rather than assigned, and as the last of the entries, after which the record button
      // must be on view.
      s.txtDataEntry[2].Type("1234.5");
      EXPECT_TRUE(s.imgBtnRecd.Visible.get());
      s.imgBtnRecd.Click();
      EXPECT_FALSE(s.Loaded());
    });
    EXPECT_EQ(Col(1, "FID"), c.fid);
    EXPECT_EQ(Col(1, "CATR"), c.catr);
    EXPECT_EQ(Col(1, "WRKCode"), c.workCode);
    EXPECT_EQ(Col(1, "Status"), c.status);
    EXPECT_EQ(Col(1, "Status1"), c.status1);
    EXPECT_EQ(Col(1, "Rem"), c.rem);
    EXPECT_EQ(Col(1, "PUB"), c.pub);
    for (const auto& [col, v] : std::vector<std::pair<std::string, std::string>>{{"LinkID", "1"},
                                                                                 {"WG", "1"},
                                                                                 {"CBQID", "999"},
                                                                                 {"FTran", "D"},
                                                                                 {"TFNo", "4"},
                                                                                 {"TrnIN", "INT"},
                                                                                 {"Ref", "111'1"},
                                                                                 {"BB_Nm", "ธนาคารกรุงไทย"},
                                                                                 {"D8601", "20210105"},
                                                                                 {"TrnDate", "5 ม.ค. 64"},
                                                                                 {"Amt", "1234.5"},
                                                                                 {"AMTR", "1234.5"},
                                                                                 {"SPAP1", "INT"},
                                                                                 {"STEPCODE", "INT"}})
      EXPECT_EQ(Col(1, col), v) << col;
    // Raw money counts ten-thousandths of a baht: 1234.5 x 10000 = 12345000.
    EXPECT_EQ(GetBookBankBalance("111'1"), Money::FromRaw(12345000));
    journal::StoredRow stored;
    ASSERT_TRUE(journal::ReadStoredRow(1, stored));
    ASSERT_TRUE(journal::CanDeleteRow(stored));
    journal::DeleteRowCascade(1);
    // The whole table must be empty: interest changes no other row, so there is nothing to
    // restore.
    EXPECT_EQ(Count("VORN02"), 0);
  }
}

TEST_F(InterestScreenTest, TheAccountListStaysInsideTheWindow) {
  Interest([&](class frmBank_INTRUB& s) {
    // The list is opened by choosing a kind, so the click has to come before the layout check.
    s.lblAccType[1].Click();
    ASSERT_TRUE(s.picBankList.Visible.get());
    EXPECT_EQ(testsupport::LayoutFaults(s), std::vector<std::string>{});
  });
}

// Each case fills the three boxes with plausible text, yet leaves out at least one pick. The
// refusal must therefore rest on what was chosen and not on what the boxes say.
TEST_F(InterestScreenTest, NoRowWithoutAKindAnAccountAndAPickedDay) {
  struct Case {
    const char* name;
    bool kind, account, day;
  } cases[] = {
      {"typed by hand", false, false, false},
      {"no account", true, false, false},
      {"no day", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.ClearBoxes();
    Interest([&](class frmBank_INTRUB& s) {
      if (c.kind) s.lblAccType[1].Click();
      if (c.account) s.mfgBankAndBookBank.ClickCell(0, 1);
      if (c.day) PickDay(s, 5);
      // Written straight into the box, in the same form a picked day has. It looks complete, but
      // no day was chosen in the calendar.
      s.txtDataEntry[0].Text = "5 ม.ค. 64";
      s.txtDataEntry[1].Text = "ดอกเบี้ย";
      s.txtDataEntry[2].Text = "100";
      s.imgBtnRecd.Click();
      EXPECT_TRUE(s.Loaded());
    });
    // One message per attempt, even when several picks are missing at once, as in the first case.
    EXPECT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(Count("VORN02"), 0);
  }
}

}  // namespace
}  // namespace banktest
