// The two account pickers: the grid with balances and the hand-back per caller tag.
#include "bank/account_pickers.h"
#include "bank/bank_shared.h"
#include "bank_fixture.h"

namespace banktest {
namespace {

// Three accounts cover the balance cases: one positive and one negative in 2564, and one whose
// single row lies in 2563. The quote in 222'2 would end an SQL string literal early, so a
// statement that pastes the number into its text breaks on this account.
class PickerTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmMain_RubJai", {"tmrTrans2BNK", "tmrRef4Bank", "tmrBankTransf"});
    StubScreen("frmYokMa", {"tmrBankName"});
    StubScreen("frmEDIT_YokMa", {"tmrBankName"});
    AddAccount(1, "111-1", "บัญชีรายหัว");
    AddAccount(2, "222'2", "บัญชีติดลบ", "ธนาคารออมสิน", "กระแสรายวัน");
    AddAccount(3, "333-3", "บัญชีว่าง");
    // Raw money counts ten-thousandths of a baht: 12345000 / 10000 = 1234.5, which the grid shows
    // as 1,234.50.
    AddRow("2564", 1, {{"BB_Id", "111-1"}, {"BNK", Money::FromRaw(12345000)}});
    AddRow("2564", 2, {{"BB_Id", "222'2"}, {"BNK", Money::FromBaht(-300)}});
    AddRow("2563", 3, {{"BB_Id", "333-3"}, {"BNK", Money::FromBaht(900)}});
  }
};

// Name and number cells carry a leading blank, balance cells do not. The third balance is blank,
// not 900, because a row of 2563 does not count in the year being read.
TEST_F(PickerTest, EveryAccountWithItsBalanceInTheYear) {
  forms::FlexGrid g(&frmBookBankList(), "probe");
  bank::SetupAccountGrid(g);
  bank::FillBookBankGrid(g);
  ASSERT_EQ(g.Rows.get(), 3);
  EXPECT_EQ(g.ColWidth(3), 1680);
  EXPECT_EQ(Column(g, 1), (std::vector<std::string>{" บัญชีรายหัว", " บัญชีติดลบ", " บัญชีว่าง"}));
  EXPECT_EQ(Column(g, 3), (std::vector<std::string>{" 111-1", " 222'2", " 333-3"}));
  EXPECT_EQ(Column(g, 4), (std::vector<std::string>{"1,234.50", "-300", ""}));
  forms::FlexGrid plain(&frmBookBankList(), "probe2");
  // Both calls take the same column choice. Without balances the grid has four columns, so index 4
  // is gone.
  bank::SetupAccountGrid(plain, bank::kNoBalanceColumns);
  bank::FillBookBankGrid(plain, bank::kNoBalanceColumns);
  EXPECT_EQ(plain.Cols.get(), 4);
  EXPECT_EQ(plain.ColWidth(3), 1670);
}

// The caller's tag picks the notice. For RubJai two more things count: mode "1" with the journal
// open notifies it, while a closed journal or mode IntRev leaves the log empty. The choice is
// stored in mdMain in every case, with or without a notice.
TEST_F(PickerTest, OneClickPickerNotifiesTheOpenerNamedByItsTag) {
  struct Case {
    const char* tag;
    const char* subMenu;
    const char* bankMode;
    bool journalLoaded;
    std::vector<std::string> notices;
  } cases[] = {
      {"RubJaiBankTranf", "", "", true, {"frmMain_RubJai.tmrBankTransf"}},
      {"YokMa", "", "", false, {"frmYokMa.tmrBankName"}},
      {"EDIT_YokMa", "", "", false, {"frmEDIT_YokMa.tmrBankName"}},
      {"RubJai", "Rub", "1", true, {"frmMain_RubJai.tmrTrans2BNK"}},
      {"RubJai", "Rub", "1", false, {}},  // from the budget register
      {"RubJai", "Rub", "IntRev", true, {}},
      {"frmRaiKanRubBerk", "", "", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.journalLoaded ? " journal open" : ""));
    NoticeLog().clear();
    if (c.journalLoaded) forms::FormByName("frmMain_RubJai").Show();
    mdMain::CallerTag = c.tag;
    mdMain::SubMenuCode = c.subMenu;
    mdMain::RubBankMode = c.bankMode;
    ShowModalWith(frmBookBankList(), [&](forms::Form&) {
      h.Advance(800);
      frmBookBankList().mfgBankAndBookBank.ClickCell(1, 2);
    });
    // A notice may come after the picker has closed, so time runs on before the log is read. In
    // the cases that expect none, this gives an unwanted notice the chance to show up.
    h.Advance(1000);
    EXPECT_EQ(NoticeLog(), c.notices);
    EXPECT_EQ(mdMain::SelBB_Id, "222'2");
    EXPECT_EQ(mdMain::SelBB_Nm, "บัญชีติดลบ");
    EXPECT_EQ(mdMain::SelBank, "ธนาคารออมสิน");
    EXPECT_EQ(mdMain::SelAcc, "กระแสรายวัน");
    EXPECT_EQ(mdMain::SelRef, "บ/ช 222'2");
    EXPECT_EQ(mdMain::CallerTag, c.tag);
    // Looking for someone to notify must not load a journal that was closed.
    EXPECT_FALSE(forms::FormByName("frmMain_RubJai").Loaded() && !c.journalLoaded);
    forms::FormByName("frmMain_RubJai").Unload();
  }
}

TEST_F(PickerTest, PickersLeftWithoutAChoiceNotifyNobody) {
  // A marker value: if leaving a picker wrote any account number, the last check would no longer
  // find it.
  mdMain::SelBB_Id = "kept";
  mdMain::CallerTag = "RubJaiBankTranf";
  ShowModalWith(frmBookBankList(), [&](forms::Form& f) {
    h.Advance(800);
    f.RequestClose();
  });
  mdMain::CallerTag = "RubJaiINT";
  ShowModalWith(frmBnkAccIN(), [&](forms::Form&) {
    h.Advance(500);
    frmBnkAccIN().imgBtnCancel.Click();
  });
  Exec("DELETE FROM BookBank");
  ShowModalWith(frmBookBankList(), [&](forms::Form&) {
    h.Advance(800);
    frmBookBankList().mfgBankAndBookBank.Click();  // an empty grid closes it
  });
  ShowModalWith(frmBnkAccIN(), [&](forms::Form&) {
    h.Advance(500);
    frmBnkAccIN().mfgBankAndBookBank.Click();
    EXPECT_FALSE(frmBnkAccIN().imgBtnConfirm.Visible.get());
    frmBnkAccIN().imgBtnCancel.Click();
  });
  h.Advance(1000);
  EXPECT_TRUE(NoticeLog().empty());
  EXPECT_EQ(mdMain::SelBB_Id, "kept");
}

TEST_F(PickerTest, TwoStepPickerConfirmsIntoTheReceiptPanel) {
  struct Case {
    const char* tag;
    int background;
    std::vector<std::string> notices;
  } cases[] = {
      {"RubJaiBNK", 0, {"frmMain_RubJai.tmrTrans2BNK"}},
      {"RubJaiINT", 2, {"frmMain_RubJai.tmrRef4Bank", "frmMain_RubJai.tmrTrans2BNK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    NoticeLog().clear();
    mdMain::CallerTag = c.tag;
    ShowModalWith(frmBnkAccIN(), [&](forms::Form&) {
      auto& p = frmBnkAccIN();
      EXPECT_TRUE(p.CloseCommandRemoved());
      EXPECT_EQ(p.BackgroundIndex(), c.background);
      // The grid is still empty when the picker opens and is filled once the clock has run, which
      // is why steps advance the time before they click a row.
      EXPECT_EQ(p.mfgBankAndBookBank.Rows.get(), 0);
      h.Advance(500);
      EXPECT_EQ(p.mfgBankAndBookBank.TextMatrix(0, 4), "1,234.50");
      p.mfgBankAndBookBank.ClickCell(0, 1);
      // The click was in column 1 and the colour is read in column 4, so the mark reaches across
      // the row. The picker stays open until Confirm.
      EXPECT_EQ(p.mfgBankAndBookBank.Format(0, 4).backColor, bank::kChosenRowColor);
      EXPECT_EQ(p.BackgroundIndex(), 4);
      EXPECT_TRUE(p.imgBtnConfirm.Visible.get());
      p.imgBtnConfirm.Click();
    });
    h.Advance(1000);
    EXPECT_EQ(NoticeLog(), c.notices);
    EXPECT_EQ(mdMain::SelBB_Id, "111-1");
    EXPECT_EQ(mdMain::SelBB_Nm, "บัญชีรายหัว");
  }
}

}  // namespace
}  // namespace banktest
