// The road of two bank accounts through the running program: entered in the
// register, used by a receipt and a transfer in the journal, the first closed into
// the second.
#include "app/frmMAIN.h"
#include "bank/account_pickers.h"
#include "bank/bank_shared.h"
#include "bank/frmBankTrans.h"
#include "chart/frmListRaiKanRub.h"
#include "journal/journal_grid.h"
#include "bank/frmBookBank.h"
#include "bank/frmBookBankDataEntry.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/frmMain_RubJai.h"
#include "journal/panel_driver.h"
#include "support/calendar_clicks.h"
#include "support/program_test.h"

namespace banktest {
namespace {

// Drives the program through its own screens and clicks, with no stubbed ones. A step that opens a
// screen must have that screen's steps registered with OnModal beforehand.
class BankRoadTest : public testsupport::ProgramTest {
 protected:
  // In the register: add an account through the bank and type lists.
  void AddAccount(class frmBookBank& r, int bank, const std::string& number, const std::string& name) {
    // The handler copies its arguments, so the number and name stay valid whenever it runs.
    h.OnModal("frmBookBankDataEntry", [=](forms::Form&) {
      auto& e = frmBookBankDataEntry();
      e.lblBankList[bank].Click();
      e.lblAccType[3].Click();
      e.txtData[1].Type(number);
      e.txtData[1].PressKey(forms::vbKeyReturn);
      e.txtData[2].Type(name);
      e.imgBtnRecdBookBank.Click();
    });
    r.imgBtnAddNew.Click();
    h.Advance(800);
  }
  // Takes the grid as an argument, so a row can be looked up in the very list that is then
  // clicked.
  int RowOf(const forms::FlexGrid& g, const std::string& number) {
    for (int i = 0; i < g.Rows.get(); ++i)
      if (TrimStoredText(g.TextMatrix(i, 3)) == number) return i;
    return -1;
  }
  // The handler holds the steps by reference, so the menu click that runs it has to come before
  // this method returns. Exit is clicked after the steps, so they must leave the register on its
  // idle screen, where that button shows.
  void InRegister(const std::function<void(class frmBookBank&)>& steps) {
    h.OnModal("frmBookBank", [&](forms::Form&) {
      steps(frmBookBank());
      frmBookBank().imgBtnExit.Click();
    });
    frmMAIN().lblStepOneMenu[2].Click();
  }
};

// Follows one sum through the program: 5,000 in, 1,200 out by transfer, 3,800 left, and the same
// 3,800 found under the second account once the first is closed into it.
TEST_F(BankRoadTest, TwoAccountsUsedInTheJournalThenTheFirstClosedIntoTheSecond) {
  SetSchool("บ้านหนองบัว", "2564");
  StartProgram();
  InRegister([&](class frmBookBank& r) {
    AddAccount(r, 0, "111-1-11111-1", "เงินอุดหนุน");
    AddAccount(r, 6, "222-2-22222-2", "เงินรายได้");
    EXPECT_EQ(r.mfgBankList.Rows.get(), 2);
  });
  ASSERT_EQ(CountRows("BookBank"), 2);

  h.OnModal("frmMain_RubJai", [&](forms::Form&) {
    auto& f = frmMain_RubJai();
    // Month index 0 is October, the first month of the Thai fiscal year. Fiscal year 2564
    // therefore begins in October 2020, which is why the days picked below are in 2020.
    f.lblSelectMnth[0].Click();
    f.imgBtnConfirm.Click();
    // A receipt of 5,000 into the first account; the picker shows each balance.
    journaltest::PickPerHeadSubsidy(h, f);
    journaltest::PickCalendarDay(f, 0, 20201005);
    f.txtDataEntryRub[1].Type("บร.1/1");
    f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
    f.txtDataEntryRub[4].Type("5000");
    h.OnModal("frmBnkAccIN", [&](forms::Form&) {
      auto& p = frmBnkAccIN();
      h.Advance(500);
      // A failed ASSERT leaves just the lambda it stands in; the outer steps of the test carry on.
      ASSERT_EQ(p.mfgBankAndBookBank.Rows.get(), 2);
      // Blank, not 0: the account has no rows yet.
      EXPECT_EQ(p.mfgBankAndBookBank.TextMatrix(0, 4), "");
      p.mfgBankAndBookBank.ClickCell(0, 1);
      p.imgBtnConfirm.Click();
    });
    f.lblMoneyFlowRub[1].Click();
    h.Advance(600);
    EXPECT_EQ(f.txtDataEntryRub[8].Text.get(), "111-1-11111-1");
    f.imgBtnRecdRub.Click();
    EXPECT_EQ(GetBookBankBalance("111-1-11111-1"), Money::FromBaht(5000));

    // A payment of 1,200 by transfer from it; the picker now shows 5,000.
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    journaltest::PickCalendarDay(f, 1, 20201010);
    f.txtDataEntryJai[2].Text = "จ่ายค่าไฟฟ้า";
    // The item of the payment is written straight into the shared codes that the journal reads, in
    // place of a walk through the item list.
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "03";
    mdMain::SelCATR = "SSDY";
    f.txtDataEntryJai[4].Text = "1,200";
    h.OnModal("frmBookBankList", [&](forms::Form&) {
      auto& p = frmBookBankList();
      h.Advance(800);
      EXPECT_EQ(p.mfgBankAndBookBank.TextMatrix(0, 4), "5,000");
      p.mfgBankAndBookBank.ClickCell(0, 1);
    });
    f.lblMoneyFlowJai[3].Click();
    h.Advance(800);
    EXPECT_EQ(f.lblTransferFrom.Caption.get(), "เงินอุดหนุน เลขที่ 111-1-11111-1");
    f.txtDataEntryJai[7].Type("โอนให้การไฟฟ้า");
    f.imgBtnRecdJai.Click();
    EXPECT_EQ(GetBookBankBalance("111-1-11111-1"), Money::FromBaht(3800));
    f.Unload();
  });
  frmMAIN().lblStepOneMenu[5].Click();
  h.Advance(2000);
  // The receipt and the transfer payment, both stored under the first account.
  ASSERT_EQ(CountRows("VORN02", "BB_Id = '111-1-11111-1'"), 2);

  InRegister([&](class frmBookBank& r) {
    r.imgBtnCloseAcc.Click();
    r.mfgBankList.ClickCell(RowOf(r.mfgBankList, "111-1-11111-1"), 1);
    r.imgConfCloseAcc.Click();
    r.mfgBankList02.ClickCell(RowOf(r.mfgBankList02, "222-2-22222-2"), 1);
    r.imgBtnConfirm.Click();
    EXPECT_EQ(r.mfgBankList.Rows.get(), 1);
  });
  EXPECT_EQ(CountRows("BookBank"), 1);
  EXPECT_EQ(CountRows("VORN02", "BB_Id = '111-1-11111-1'"), 0);
  // The second account had no rows of its own, so its balance is just the two rows taken over:
  // 5,000 - 1,200 = 3,800.
  EXPECT_EQ(GetBookBankBalance("222-2-22222-2"), Money::FromBaht(3800));
  EXPECT_TRUE(h.Boxes().size() >= 1);
}

}  // namespace
}  // namespace banktest

namespace banktest {
namespace {

// Interest on the general-subsidy savings account, from the journal's receipt
// item list to the row waiting for its withdrawal and the account's balance.
TEST_F(BankRoadTest, InterestFromTheItemListWaitsInTheJournalAndRaisesTheAccount) {
  SetSchool("บ้านหนองบัว", "2564");
  StartProgram();
  InRegister([&](class frmBookBank& r) { AddAccount(r, 0, "111-1-11111-1", "เงินอุดหนุนทั่วไป"); });
  // Reads the balance through the same grid the pickers fill. A question mark means that no
  // account was listed at all, while an empty text means an account without a balance.
  auto balance = [&] {
    forms::FlexGrid g(&frmBankTrans(), "probe");
    bank::SetupAccountGrid(g);
    bank::FillBookBankGrid(g);
    return g.Rows.get() > 0 ? g.TextMatrix(0, 4) : std::string("?");
  };
  const std::string before = balance();
  // The screen was only borrowed to hold the probe grid, so it is unloaded before the journal
  // opens it for its own use.
  frmBankTrans().Unload();

  h.OnModal("frmMain_RubJai", [&](forms::Form&) {
    auto& f = frmMain_RubJai();
    f.lblSelectMnth[1].Click();  // November
    f.imgBtnConfirm.Click();
    f.imgBtnAddNewRub.Click();
    // Two screens follow from the one click on the menu below, the item list and then the interest
    // entry, so the steps for both are registered first.
    h.OnModal("frmListRaiKanRub", [](forms::Form&) { frmListRaiKanRub().lblSelectItem[26].Click(); });
    h.OnModal("frmBankTrans", [&](forms::Form&) {
      auto& s = frmBankTrans();
      h.Advance(300);
      s.txtDataEntry[0].SetFocus();
      testsupport::ClickDay(s.cal, 12);
      s.mfgBankAndBookBank.ClickCell(0, 1);
      s.txtDataEntry[2].Type("1250.50");
      s.imgBtnRecd.Click();
    });
    f.lblMenu[0].Click();
    h.Advance(600);
    bool waiting = false;
    for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
      waiting = waiting || f.MarkerOfRow(r) == journal::MarkerKind::WDW;
    EXPECT_TRUE(waiting) << "the interest waits to be withdrawn";
    f.Unload();
  });
  frmMAIN().lblStepOneMenu[5].Click();
  // The text after << is evaluated only when the check fails, that is, when there is a box, so
  // back() is not called on an empty list.
  EXPECT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
  ASSERT_EQ(CountRows("VORN02"), 1);
  // November comes from month index 1 and the 12th from the calendar click, which together give
  // 20201112. The money sits in the bank.
  EXPECT_EQ(CountRows("VORN02", "D8601 = 20201112 AND WRKCode = 'PUBR' AND SIT = 'BNK'"), 1);
  EXPECT_EQ(before, "");
  EXPECT_EQ(balance(), "1,250.50");
}

}  // namespace
}  // namespace banktest
