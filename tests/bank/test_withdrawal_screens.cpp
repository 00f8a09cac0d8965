// The withdrawal screens: the bank screen's fund, source row and refusals, the
// follow-up from a waiting row, and the editor's lock and rewrite.
#include "bank/frmBank_WDW.h"
#include "bank/frmEDIT_WDW.h"
#include "bank/frmUG_WDW.h"
#include "bank_fixture.h"
#include "core/journal_rules.h"
#include "journal/payment_cash.h"
#include "support/calendar_clicks.h"

namespace banktest {
namespace {

// The tests drive three withdrawal screens against the fiscal year 2564 rows of VORN02 and then
// check the rows, message boxes and refresh notices left behind. This shared base seeds funds and
// accounts and supplies deposit rows; two derived fixtures add the state their screens take from
// mdMain. Each helper opens its screen modally, runs a test's steps inside it, and cancels if the
// steps left it open. Seed rows and mdMain values must be in place before the helper runs, and
// database checks mostly come after it returns. Row numbers matter: a recorded withdrawal takes
// the number after the highest seeded one.
class WithdrawalScreenTest : public BankTest {
 protected:
  // The dates used lie in October 2020, Buddhist year 2563, which already belongs to fiscal year
  // 2564; hence working month 10 beside rows of year 2564.
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmMain_RubJai", {"tmrRefreshRaiKan"});
    StubScreen("frmPUBJai", {"tmrRefresh"});
    mdMain::WorkingMonth = "10";
    // Only this fund gets an SBCATR, which the editor test later compares with the rewritten row.
    Insert("FDB",
           {{"Id_No", "990101"}, {"Name", "เงินทดสอบ"}, {"sName", "ทดสอบ"}, {"CATR", "INCM"}, {"SBCATR", "TEST"}});
    Insert("FDB", {{"Id_No", "990102"}, {"Name", "เงินทดสอบสอง"}, {"sName", "ทดสอบสอง"}, {"CATR", "INCM"}});
    Insert("FDB", {{"Id_No", "990103"}, {"Name", "เงินทดสอบสาม"}, {"sName", "ทดสอบสาม"}, {"CATR", "INCM"}});
    AddAccount(1, "111-1", "บัญชีหนึ่ง", "ธนาคารกรุงไทย");
    AddAccount(2, "222-2", "บัญชีสอง", "ธนาคารออมสิน");
  }
  // Adds a deposit that forms its own group, since WG and LinkID both equal the row number. The
  // fund number is cut into pairs, so 990102 gives 99, 01 and 02; it must have six characters. The
  // amount goes into both Amt and BNK.
  void Bank(int64_t id, const std::string& fid, int64_t baht, const std::string& account = "111-1",
            const std::string& spap = "BNK", const std::string& status = "") {
    AddRow("2564", id,
           {{"FID", fid},
            {"MainGrp", fid.substr(0, 2)},
            {"SubGrp", fid.substr(2, 2)},
            {"ItemCode", fid.substr(4, 2)},
            {"CATR", "INCM"},
            {"WRKCode", spap == "INT" ? "INTR" : "SSDR"},
            {"SPAP", spap},
            {"SIT", "BNK"},
            {"Status", status},
            {"STEP", "1"},
            {"STEPNOW", "1"},
            {"STEPCODE", "SAV"},
            {"Amt", Money::FromBaht(baht)},
            {"BNK", Money::FromBaht(baht)},
            {"WG", id},
            {"LinkID", id},
            {"CBQID", int64_t{999}},
            {"BB_Id", account},
            {"BB_Nm", "ธนาคารกรุงไทย"},
            {"Item", "รับ " + fid},
            {"TrnDate", "5 ต.ค. 63"}});
  }
  // The column name is pasted into the SQL, while the row number is bound. Values come back as
  // text, so expected amounts are written without trailing zeros, such as 1000.5.
  std::string Col(int64_t id, const std::string& col) {
    return Text("SELECT " + col + " AS V FROM VORN02 WHERE FYear = '2564' AND Id_No = ?", {id});
  }
  void PickDay(core::CalendarPicker& cal, int day) { testsupport::ClickDay(cal, day); }
  // The colours of a day's cell and of another day's.
  std::pair<forms::Color, forms::Color> DayColors(core::CalendarPicker& cal, int day, int other) {
    // A day absent from the page leaves its colour at 0, and if a caption occurs twice the later
    // cell wins.
    forms::Color c = 0, o = 0;
    for (int j = 0; j < core::kDayCells; ++j) {
      if (cal.Day(j).Caption.get() == std::to_string(day)) c = cal.Day(j).BackColor;
      if (cal.Day(j).Caption.get() == std::to_string(other)) o = cal.Day(j).BackColor;
    }
    return {c, o};
  }
  void Withdraw(const std::function<void(class frmBank_WDW&)>& steps) {
    ShowModalWith(frmBank_WDW(), [&](forms::Form&) {
      auto& s = frmBank_WDW();
      h.Advance(80);
      steps(s);
      // A successful record has already unloaded the screen. After a refusal or a look-only test
      // it is still open and must be cancelled, or the modal call would not end.
      if (s.Loaded()) s.imgBtnCancel.Click();
    });
    h.Advance(200);
  }
  // Column 3 holds the fund number. The callers pass the result straight to ClickCell, so a fund
  // that may not be offered has to be checked for -1 first.
  int FundRow(class frmBank_WDW& s, const std::string& fid) {
    for (int r = 0; r < s.mfgCashDetail.Rows.get(); ++r)
      if (s.mfgCashDetail.TextMatrix(r, 3) == fid) return r;
    return -1;
  }
  // Fund, account, day 20 and the amount typed.
  void FillIn(class frmBank_WDW& s, const std::string& fid, int account, const std::string& amount) {
    s.mfgCashDetail.ClickCell(FundRow(s, fid), 0);
    if (s.picSelectItem.Visible.get()) s.mfgShowRecordID.ClickCell(0, 4);
    s.mfgBankWDW.ClickCell(account, 1);
    PickDay(s.cal, 20);
    s.txtDataEntry[2].Text = amount;
  }
};

// Fund 990102 is left out because its total is 500 - 500 = 0, even though the two amounts lie in
// different groups, 6 and 7.
TEST_F(WithdrawalScreenTest, TheFundListShowsFundsWithBankMoneyAndTheFirstStepsFillTheRow) {
  Bank(5, "990101", 3000);
  Bank(6, "990102", 500);
  AddRow("2564", 7, {{"FID", "990102"}, {"BNK", Money::FromBaht(-500)}, {"WG", int64_t{7}}});  // nets to zero
  // Bank money that no row carries: nothing to draw on, so the fund is not offered.
  AddRow("2564", 8, {{"FID", "990103"}, {"BNK", Money::FromBaht(-120)}, {"WG", int64_t{8}}});
  Withdraw([&](class frmBank_WDW& s) {
    EXPECT_EQ(s.BackgroundIndex(), 1);
    EXPECT_EQ(Column(s.mfgCashDetail, 3), (std::vector<std::string>{"990101"}));
    EXPECT_EQ(Column(s.mfgCashDetail, 1), (std::vector<std::string>{"3,000"}));
    EXPECT_EQ(s.mfgCashDetail.TextMatrix(0, 0), "เงินทดสอบ");
    EXPECT_EQ(s.mfgCashDetail.TextMatrix(0, 4), "ทดสอบ");
    EXPECT_FALSE(s.txtDataEntry[0].Visible.get());
    s.mfgCashDetail.ClickCell(0, 0);
    EXPECT_TRUE(s.piGetAccNo.Visible.get());
    EXPECT_FALSE(s.picSelectItem.Visible.get());
    // With a single usable row the choice is made at once: Source is an index into SourceRows, not
    // a row number, and no list appears.
    EXPECT_EQ(s.Source, 0);
    EXPECT_EQ(s.txtDataEntry[3].Text.get(), "ถอน ทดสอบ");
    s.mfgBankWDW.ClickCell(1, 1);
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), "บัญชีสอง");
    EXPECT_EQ(s.txtDataEntry[3].Text.get(), "ถอน ทดสอบ จาก บ/ช บัญชีสอง");
    EXPECT_TRUE(s.cal.Box().Visible.get());
    EXPECT_EQ(s.BackgroundIndex(), 2);
    s.mfgBankWDW.ClickCell(0, 1);
    // A second account click adds its words to the item text and leaves the earlier ones in place.
    // The saved Item therefore names both accounts, while BB_Id holds the last one clicked.
    EXPECT_EQ(s.txtDataEntry[3].Text.get(), "ถอน ทดสอบ จาก บ/ช บัญชีสอง จาก บ/ช บัญชีหนึ่ง");
    // The balance is 3,000 from row 5 plus 500 from row 6. The two negative rows were added
    // without an account and do not reduce it.
    EXPECT_EQ(s.txtDataEntry[4].Text.get(), "3,500");
    PickDay(s.cal, 20);
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "20 ต.ค. 63");
    EXPECT_EQ(DayColors(s.cal, 20, 21), std::make_pair(forms::Color{0xFFFF}, core::kCalendarBackColor));
    EXPECT_EQ(s.BackgroundIndex(), 3);
    // Type goes through the box's key handling, which puts in the thousands separator; the next
    // step assigns Text directly to set an amount with satang.
    s.txtDataEntry[2].Type("12345");
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "12,345");
    s.txtDataEntry[2].Text = "1000.50";
    s.imgBtnRecd.Click();
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmMain_RubJai.tmrRefreshRaiKan"}));
  EXPECT_EQ(Col(9, "Amt"), "1000.5");
  // Rows 5 to 8 exist, so the withdrawal is row 9. CSHMJ points to the source row and WG keeps the
  // withdrawal in that row's group.
  EXPECT_EQ(Col(9, "CSHMJ"), "5");
  EXPECT_EQ(Col(9, "WG"), "5");
  EXPECT_EQ(Col(9, "BB_Id"), "111-1");
  EXPECT_EQ(Col(9, "BB_Nm"), "ธนาคารกรุงไทย");
  EXPECT_EQ(Col(9, "Item"), "ถอน ทดสอบ จาก บ/ช บัญชีสอง จาก บ/ช บัญชีหนึ่ง");
  // 3,000 less 1,000.50 leaves money in the group, so the deposit stays at its first step.
  EXPECT_EQ(Col(5, "STEPNOW"), "1");  // part of its money
}

// A fund is offered only where a row of its own can carry the withdrawal: a row
// held in the bank, as interest, or that brought money in, whose group still holds
// bank money; the accounts show their balances of the year.
TEST_F(WithdrawalScreenTest, OnlyAFundWithARowToDrawOnIsOfferedAndEachAccountShowsItsBalance) {
  // This fund's total is 1000 - 1000 + 300 = 300, yet it is not offered: group 5 is empty, and the
  // 300 sits in a row whose WG is 0.
  Bank(5, "990101", 1000);
  AddRow("2564", 6, {{"FID", "990101"}, {"BNK", Money::FromBaht(-1000)}, {"WG", int64_t{5}}, {"SPAP", "CSH"}});
  AddRow("2564", 7, {{"FID", "990101"}, {"BNK", Money::FromBaht(300)}, {"WG", int64_t{0}}, {"SPAP", "BNK"}});
  Bank(8, "990102", 400, "222-2", "INT");
  AddRow("2564", 9,
         {{"FID", "990103"}, {"SPAP", "CSH"}, {"BNK", Money::FromBaht(250)}, {"WG", int64_t{9}}, {"BB_Id", "111-1"}});
  Bank(10, "990199", 60);  // a fund the chart lacks
  // Rows of another fiscal year must not count, so these 5,000 appear neither in the fund list nor
  // in the account balances.
  AddRow("2563", 11, {{"FID", "990101"}, {"BNK", Money::FromBaht(5000)}, {"WG", int64_t{11}}, {"SPAP", "BNK"}});
  Withdraw([&](class frmBank_WDW& s) {
    EXPECT_EQ(s.BackgroundIndex(), 1);
    EXPECT_EQ(Column(s.mfgCashDetail, 3), (std::vector<std::string>{"990102", "990103", "990199"}));
    // A fund missing from the chart is still offered, with blank names, because its deposit row
    // can carry a withdrawal.
    EXPECT_EQ(Column(s.mfgCashDetail, 0), (std::vector<std::string>{"เงินทดสอบสอง", "เงินทดสอบสาม", ""}));
    EXPECT_EQ(Column(s.mfgCashDetail, 1), (std::vector<std::string>{"400", "250", "60"}));
    EXPECT_EQ(Column(s.mfgCashDetail, 4), (std::vector<std::string>{"ทดสอบสอง", "ทดสอบสาม", ""}));
    EXPECT_EQ(Column(s.mfgBankWDW, 3), (std::vector<std::string>{" 111-1", " 222-2"}));
    // Account 111-1 holds 1000 + 250 + 60 = 1,310 from rows 5, 9 and 10. Its balance still
    // includes row 5's 1,000, because the matching negative row names no account.
    EXPECT_EQ(Column(s.mfgBankWDW, 4), (std::vector<std::string>{"1,310", "400"}));
  });
}

// A year whose funds hold no bank money offers none; the hint shows only when the
// year has rows at all.
TEST_F(WithdrawalScreenTest, AYearWithoutBankMoneyOffersNoFund) {
  // The first opening has no rows in the year and shows background 0. The second has rows that
  // cancel out, 500 - 500, and shows background 1 with an equally empty list.
  Withdraw([&](class frmBank_WDW& s) {
    EXPECT_EQ(s.mfgCashDetail.Rows.get(), 0);
    EXPECT_EQ(s.BackgroundIndex(), 0);
  });
  Bank(5, "990101", 500);
  AddRow("2564", 6, {{"FID", "990101"}, {"BNK", Money::FromBaht(-500)}, {"WG", int64_t{5}}});
  Withdraw([&](class frmBank_WDW& s) {
    EXPECT_EQ(s.mfgCashDetail.Rows.get(), 0);
    EXPECT_EQ(s.BackgroundIndex(), 1);
  });
}

// Each fund click chooses its source afresh among the fund's bank rows whose
// group still holds bank money; a fund whose money sits in a cash deposit draws
// on that deposit, and its group's bank money goes no lower than zero.
TEST_F(WithdrawalScreenTest, AFundClickChoosesItsSourceAfresh) {
  Bank(5, "990101", 1000);
  Bank(6, "990102", 400);
  Bank(7, "990102", 300, "111-1", "INT");
  Bank(8, "990102", 200);
  AddRow("2564", 9,
         {{"FTran", "W"},
          {"FID", "990102"},
          {"WRKCode", "WDW"},
          {"WG", int64_t{8}},
          {"BNK", Money::FromBaht(-200)},
          {"SPAP", "CSH"}});  // row 8 is withdrawn
  // Bank money of a fund that has no bank row of its own (a cash deposit).
  AddRow("2564", 10,
         {{"FID", "990103"},
          {"FTran", "S"},
          {"SPAP", "CSH"},
          {"SIT", "BNK"},
          {"BNK", Money::FromBaht(900)},
          {"WG", int64_t{3}},
          {"LinkID", int64_t{3}},
          {"WRKCode", "SVCSH"},
          {"STEPNOW", "2"},
          {"STEPCODE", "SVCSH"}});
  Withdraw([&](class frmBank_WDW& s) {
    s.mfgCashDetail.ClickCell(FundRow(s, "990102"), 0);
    ASSERT_TRUE(s.picSelectItem.Visible.get());
    // Row 8 is missing because its group holds 200 - 200 = 0. Column 0 gives the row number and
    // column 5 what its group still holds.
    EXPECT_EQ(Column(s.mfgShowRecordID, 0), (std::vector<std::string>{"6", "7"}));
    EXPECT_EQ(Column(s.mfgShowRecordID, 5), (std::vector<std::string>{"400", "300"}));
    // Source stays -1 until a row is clicked, so a choice left open cannot be mistaken for the
    // first row.
    EXPECT_EQ(s.Source, -1);
    s.mfgShowRecordID.ClickCell(1, 4);
    EXPECT_FALSE(s.picSelectItem.Visible.get());
    EXPECT_EQ(s.SourceRows[s.Source].IdNo, 7);
    // Escape closes the list before it leaves the screen.
    s.mfgCashDetail.ClickCell(FundRow(s, "990102"), 0);
    ASSERT_TRUE(s.picSelectItem.Visible.get());
    EXPECT_TRUE(s.PressKey(forms::vbKeyEscape));
    EXPECT_FALSE(s.picSelectItem.Visible.get());
    EXPECT_TRUE(s.Loaded());
    // Another fund: its own single row, not the row chosen before.
    s.mfgCashDetail.ClickCell(FundRow(s, "990101"), 0);
    EXPECT_EQ(s.SourceRows[s.Source].IdNo, 5);
    // A fund whose bank money sits in a cash deposit: the deposit is its source.
    s.mfgCashDetail.ClickCell(FundRow(s, "990103"), 0);
    ASSERT_EQ(s.SourceRows.size(), 1u);
    EXPECT_EQ(s.SourceRows[s.Source].IdNo, 10);
    s.mfgBankWDW.ClickCell(0, 1);
    PickDay(s.cal, 20);
    // One satang over the 900 in group 3. Account 111-1 holds 1,900 from rows 5 to 8, so it is the
    // deposit's own money that sets the limit here.
    s.txtDataEntry[2].Text = "900.01";
    h.ClearBoxes();
    s.imgBtnRecd.Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_TRUE(s.Loaded());
    s.txtDataEntry[2].Text = "900";
    s.imgBtnRecd.Click();
  });
  // Row 10 belongs to group 3, not to a group of its own number, which shows that LinkID and WG
  // are taken from the source row rather than from its Id_No.
  EXPECT_EQ(Col(11, "LinkID"), "3");
  EXPECT_EQ(Col(11, "WG"), "3");
  EXPECT_EQ(Col(11, "CBQID"), "999");
  // The two texts are joined, not added: "10" for the source row followed by "3".
  EXPECT_EQ(Col(11, "CSHMJ") + Col(11, "WDJ"), "103");
  EXPECT_EQ(GroupBankMoney(3), Money());
  // No bank money may be booked under the withdrawal's own number; all of it has to be taken from
  // group 3.
  EXPECT_EQ(GroupBankMoney(11), Money());
  // The deposit's bank money is all withdrawn: it moves on a stage.
  EXPECT_EQ(Col(10, "STEPCODE"), "WDW");
}

// Each refusal shows its message, keeps the screen open and writes nothing.
TEST_F(WithdrawalScreenTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    const char* fid;
    const char* amount;
    bool pickDay, closeList;
    const char* words;
  } cases[] = {
      {"no amount", "990101", "", true, false, "ไม่ครบถ้วย"},
      {"no day", "990101", "100", false, false, "ไม่ครบถ้วย"},
      {"not a number", "990101", "1..2", true, false, "จำนวนเงินไม่ถูกต้อง"},
      {"zero", "990101", "0", true, false, "จำนวนเงินไม่ถูกต้อง"},
      {"above the account's balance", "990102", "2000.01", true, false, "มากกว่าเงินที่มีอยู่ในบัญชี"},
      {"above the fund's bank money", "990101", "1000.01", true, false, "มากกว่าเงินฝากธนาคารของเงินประเภทนี้"},
      {"above the chosen row's money", "990102", "700", true, false, "มากกว่าเงินฝากที่เหลือของรายการที่เลือก"},
      {"a row to choose, none chosen", "990102", "100", true, true, "โปรดเลือกรายการเงินฝาก"},
  };
  Bank(5, "990101", 1000);
  Bank(6, "990102", 600);
  Bank(7, "990102", 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.ClearBoxes();
    Withdraw([&](class frmBank_WDW& s) {
      s.mfgCashDetail.ClickCell(FundRow(s, c.fid), 0);
      if (s.picSelectItem.Visible.get()) {
        if (c.closeList) s.lblCloseCashDetail02.Click();
        else s.mfgShowRecordID.ClickCell(0, 4);
      }
      s.mfgBankWDW.ClickCell(0, 1);
      if (c.pickDay) PickDay(s.cal, 20);
      s.txtDataEntry[2].Text = c.amount;
      // The button is shown by hand so that the click reaches the record checks even when a
      // skipped step would have kept it hidden.
      s.imgBtnRecd.Visible = true;
      s.imgBtnRecd.Click();
      EXPECT_TRUE(s.Loaded());
      if (c.closeList) {
        // The test closed the list earlier; the refusal must open it again so that the user can
        // choose a row.
        EXPECT_TRUE(s.picSelectItem.Visible.get());
      }
    });
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].prompt.find(c.words), std::string::npos) << h.Boxes()[0].prompt;
    EXPECT_EQ(Count("VORN02"), 3);
    // The source rows must not have moved on a step either, which a count of rows alone would not
    // show.
    EXPECT_EQ(Count("VORN02 WHERE STEPNOW = '2'"), 0);
  }
}

// Adds what the follow-up screen needs: it starts from one waiting row passed through mdMain, so
// fund, account and amount are already settled and the user supplies the day.
class FollowUpWithdrawalTest : public WithdrawalScreenTest {
 protected:
  // The marker's hand-over of row `id`.
  void HandOver(int64_t id, Money amount, const std::string& caller) {
    mdMain::CallerTag = caller;
    mdMain::SelectedIdNo = id;
    mdMain::SelectedLinkID = id;
    mdMain::SelectedWG = id;
    mdMain::SelMainGrp = "99";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "01";
    mdMain::SelFID = "990101";
    mdMain::SelCATR = "INCM";
    mdMain::SelItemText = "ถอน เงินทดสอบ";
    mdMain::HandOverAmount = amount;
    mdMain::SelBB_Id = "111-1";
    mdMain::SelBank = "ธนาคารกรุงไทย";
  }
  void FollowUp(const std::function<void(class frmUG_WDW&)>& steps) {
    ShowModalWith(frmUG_WDW(), [&](forms::Form&) {
      auto& s = frmUG_WDW();
      h.Advance(800);
      steps(s);
      if (s.Loaded()) s.imgBtnCancel.Click();
    });
    h.Advance(200);
  }
};

TEST_F(FollowUpWithdrawalTest, TheWholeRowIsWithdrawnSatangIncludedAndTheOpenerIsTold) {
  struct Case {
    const char* caller;
    const char* notice;
  } cases[] = {{"RubJai", "frmMain_RubJai.tmrRefreshRaiKan"}, {"PUBJai", "frmPUBJai.tmrRefresh"}};
  // Emptying the table on each pass makes the deposit row 5 and its withdrawal row 6 again;
  // clearing the log keeps the first caller's notice out of the second check.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    Exec("DELETE FROM VORN02");
    NoticeLog().clear();
    Bank(5, "990101", 0, "111-1", "BNK", "ROR");
    // Bank takes whole baht only, so the row is added with 0 and its satang are set here to match
    // the 123456 satang handed over.
    Exec("UPDATE VORN02 SET Amt = 1234.56, BNK = 1234.56 WHERE Id_No = 5");
    HandOver(5, Money::FromSatang(123456), c.caller);
    FollowUp([&](class frmUG_WDW& s) {
      EXPECT_EQ(s.Caption.get(), "การถอนเงินสดจากบัญชีเงินฝาก");
      EXPECT_EQ(s.txtDataEntry[3].Text.get(), "ถอน เงินทดสอบ");
      EXPECT_EQ(s.txtDataEntry[1].Text.get(), "บัญชีหนึ่ง");
      EXPECT_EQ(s.txtDataEntry[2].Text.get(), "1,234.56");
      EXPECT_FALSE(s.Frame1.Enabled.get());
      EXPECT_TRUE(s.txtDataEntry[0].Locked.get());
      EXPECT_TRUE(s.cal.Box().Visible.get());
      // The record button appears only once a day is picked, the one entry this screen still
      // lacks.
      EXPECT_FALSE(s.imgBtnRecd.Visible.get());
      PickDay(s.cal, 20);
      EXPECT_EQ(s.txtDataEntry[0].Text.get(), "20 ต.ค. 63");
      EXPECT_TRUE(s.imgBtnRecd.Visible.get());
      s.imgBtnRecd.Click();
      EXPECT_FALSE(s.Loaded());
    });
    EXPECT_EQ(NoticeLog(), (std::vector<std::string>{c.notice}));
    EXPECT_EQ(Col(6, "Amt"), "1234.56");
    // The withdrawal carries its amount as negative bank money, so the group's sum falls to zero.
    // The source row is then settled: SIT becomes "-", and its Status is found in Status2.
    EXPECT_EQ(Col(6, "BNK"), "-1234.56");
    EXPECT_EQ(Col(6, "WDJ"), "5");
    EXPECT_EQ(Col(6, "STEP"), "2");
    EXPECT_EQ(Col(5, "SIT"), "-");
    EXPECT_EQ(Col(5, "Status2"), "ROR");
  }
}

// Row 5 holds 1000 - 300 = 700 after the earlier withdrawal. Handing over 700 would fit and fails
// only for the missing day, while 1000 equals the row's original amount but exceeds what is left.
TEST_F(FollowUpWithdrawalTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    int64_t handed;  // baht
    bool pickDay;
    const char* words;
  } cases[] = {
      {"no day", 700, false, "ไม่ครบถ้วย"},
      {"nothing handed over", 0, true, "มากกว่า 0"},
      {"more than the row still holds", 1000, true, "มากกว่าเงินฝากที่เหลือ"},
  };
  Bank(5, "990101", 1000, "111-1", "BNK", "ROR");
  AddRow("2564", 6,
         {{"FTran", "W"},
          {"FID", "990101"},
          {"WRKCode", "WDW"},
          {"WG", int64_t{5}},
          {"BNK", Money::FromBaht(-300)},
          {"SPAP", "CSH"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.ClearBoxes();
    NoticeLog().clear();
    HandOver(5, Money::FromBaht(c.handed), "RubJai");
    FollowUp([&](class frmUG_WDW& s) {
      if (c.pickDay) PickDay(s.cal, 20);
      s.imgBtnRecd.Visible = true;
      s.imgBtnRecd.Click();
      EXPECT_TRUE(s.Loaded());
    });
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].prompt.find(c.words), std::string::npos) << h.Boxes()[0].prompt;
    EXPECT_EQ(Count("VORN02"), 2);
    EXPECT_EQ(Col(5, "SIT"), "BNK");
    // Cancelled: the journal comes back all the same.
    EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmMain_RubJai.tmrRefreshRaiKan"}));
  }
}

// An account taken off the list: both screens show its number, so a record is
// not refused for an empty account box the user cannot fill.
TEST_F(FollowUpWithdrawalTest, AnAccountNoLongerListedShowsByItsNumber) {
  Bank(5, "990101", 100, "333-3", "BNK", "ROR");
  HandOver(5, Money::FromBaht(100), "RubJai");
  // Replaces the account that HandOver has just set; 333-3 is not among the accounts added in
  // SetUp.
  mdMain::SelBB_Id = "333-3";
  FollowUp([&](class frmUG_WDW& s) {
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), "333-3");
    PickDay(s.cal, 20);
    s.imgBtnRecd.Click();
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(Col(6, "BB_Id"), "333-3");
  // The editor is opened on the withdrawal just recorded. It reuses the remaining mdMain values of
  // the hand-over, so the same unlisted account reaches its account box.
  mdMain::SelectedIdNo = 6;
  mdMain::SelectedD8601 = 20201020;
  mdMain::WdwAmtLockFlag = "N";
  ShowModalWith(frmEDIT_WDW(), [&](forms::Form&) {
    h.Advance(800);
    EXPECT_EQ(frmEDIT_WDW().txtDataEntry[1].Text.get(), "333-3");
    frmEDIT_WDW().imgBtnCancel.Click();
  });
}

// Starts each test with a 1,000 deposit in row 5 and a 300.50 withdrawal from it in row 6,
// recorded through the bank code itself so that the editor meets a row with its real links.
class WithdrawalEditorTest : public WithdrawalScreenTest {
 protected:
  void SetUp() override {
    WithdrawalScreenTest::SetUp();
    Bank(5, "990101", 1000);
    bank::WithdrawalEntry e;
    e.Origin = bank::WithdrawalOrigin::BankMenu;
    e.D8601 = 20201015;
    e.Mnth = "10";
    e.DateText = "15 ต.ค. 63";
    e.Item = "ถอน ทดสอบ";
    e.Amount = Money::FromSatang(30050);
    e.BB_Id = "111-1";
    e.Bank = "ธนาคารกรุงไทย";
    e.FID = "990101";
    e.MainGrp = "99";
    e.SubGrp = "01";
    e.ItemCode = "01";
    e.CATR = "INCM";
    // All three are 5 because Bank gives a deposit the same row, link and group number.
    e.SourceIdNo = e.SourceLinkID = e.SourceWG = 5;
    ASSERT_EQ(bank::RecordWithdrawal(e), 6);
  }
  // Sets the values the editor reads on opening. WdwAmtLockFlag decides whether the amount can be
  // changed; AmtLockFlag is preset to "Y" so that a test can see the editor clear it.
  void Open(const std::string& lock) {
    mdMain::SelectedIdNo = 6;
    mdMain::SelectedD8601 = 20201015;
    mdMain::HandOverAmount = Money::FromSatang(30050);
    mdMain::SelItemText = "ถอน ทดสอบ";
    mdMain::SelBB_Id = "111-1";
    mdMain::SelBank = "ธนาคารกรุงไทย";
    mdMain::SelCATR = "INCM";
    mdMain::SelMainGrp = "99";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "01";
    mdMain::SelFID = "990101";
    mdMain::WdwAmtLockFlag = lock;
    mdMain::AmtLockFlag = "Y";
  }
  void Edit(const std::function<void(class frmEDIT_WDW&)>& steps) {
    ShowModalWith(frmEDIT_WDW(), [&](forms::Form&) {
      auto& s = frmEDIT_WDW();
      h.Advance(800);
      steps(s);
      if (s.Loaded()) s.imgBtnCancel.Click();
    });
    h.Advance(200);
  }
};

TEST_F(WithdrawalEditorTest, APaidOutWithdrawalKeepsItsAmountAndTheRestIsRewritten) {
  Open("Y");
  Edit([&](class frmEDIT_WDW& s) {
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "15 ต.ค. 63");
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), "บัญชีหนึ่ง");
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "300.5");
    EXPECT_FALSE(s.fraAmt.Enabled.get());
    EXPECT_EQ(s.txtDataEntry[2].BackColor.get(), 0xFFFAFA);
    EXPECT_EQ(s.BackgroundIndex(), 2);
    // The disabled frame puts the amount box out of the user's reach, and the simulated typing
    // reports this by throwing instead of changing the text.
    EXPECT_THROW(s.txtDataEntry[2].Type("9"), forms::Unreachable);
    s.imgCalendar01.Click();
    PickDay(s.cal, 3);  // of November
    EXPECT_EQ(DayColors(s.cal, 3, 4), std::make_pair(forms::Color{0xFFFF}, core::kCalendarBackColor));
    s.txtDataEntry[3].Focus();
    s.txtDataEntry[3].Text = "ถอน ทดสอบ แก้ไข";
    s.imgBtnRecd.Click();
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(Col(6, "Amt"), "300.5");
  EXPECT_EQ(Col(6, "Item"), "ถอน ทดสอบ แก้ไข");
  // Picking day 3 changes 20201015 to 20201003: the day moves and the month stays October.
  EXPECT_EQ(Col(6, "D8601"), "20201003");
  EXPECT_EQ(Col(6, "SBCATR"), LookupFundName("990101", "SBCATR"));
  EXPECT_EQ(Col(6, "SPAP2"), "CSH");
  EXPECT_EQ(mdMain::AmtLockFlag, "");
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmMain_RubJai.tmrRefreshRaiKan"}));
}

// The withdrawal's own 300.50 counts as available again while it is edited: 699.50 left in the
// group plus 300.50 gives the limit of 1,000. The accepted case must come last, since the others
// expect the row still to hold 300.5.
TEST_F(WithdrawalEditorTest, AnOpenAmountIsRewrittenWithinTheRowsBankMoney) {
  struct Case {
    const char* typed;
    const char* words;  // "" recorded
    const char* amt;
  } cases[] = {
      {"1000.01", "ถอนได้ไม่เกิน 1,000", "300.5"},
      {"0", "จำนวนเงินไม่ถูกต้อง", "300.5"},
      {"1000", "", "1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    h.ClearBoxes();
    Open("N");
    Edit([&](class frmEDIT_WDW& s) {
      EXPECT_TRUE(s.fraAmt.Enabled.get());
      EXPECT_EQ(s.BackgroundIndex(), 1);
      EXPECT_TRUE(s.txtDataEntry[0].Locked.get());
      s.txtDataEntry[2].Focus();
      // A letter is dropped by the box's key handling, so the amount stays as it was.
      s.txtDataEntry[2].Type("x");
      EXPECT_EQ(s.txtDataEntry[2].Text.get(), "300.5");
      s.txtDataEntry[2].Text = "";
      s.txtDataEntry[2].Type(c.typed);
      EXPECT_TRUE(s.imgBtnRecd.Visible.get());
      EXPECT_EQ(s.BackgroundIndex(), 3);
      s.imgBtnRecd.Click();
      // Empty words mark the case that is recorded, and only then may the screen have closed.
      EXPECT_EQ(s.Loaded(), *c.words != 0);
    });
    if (*c.words) {
      ASSERT_EQ(h.Boxes().size(), 1u);
      EXPECT_NE(h.Boxes()[0].prompt.find(c.words), std::string::npos) << h.Boxes()[0].prompt;
    }
    EXPECT_EQ(Col(6, "Amt"), c.amt);
  }
  // The whole of the row's money: the row is settled.
  EXPECT_EQ(Col(5, "SIT"), "-");
  // The rewrite replaces the old amount instead of adding to it: 1000 - 1000 leaves the account at
  // zero.
  EXPECT_EQ(GetBookBankBalance("111-1"), Money());
}

}  // namespace
}  // namespace banktest
