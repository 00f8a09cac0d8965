// A bank receipt taken through the running journal: part withdrawn as cash and paid
// from, part transferred to another account, then the transfer deleted.
#include "bank/account_pickers.h"
#include "bank/frmBank_SubMenu.h"
#include "bank/frmBank_Transfer.h"
#include "bank/frmBank_WDW.h"
#include "bank/frmEDIT_WDW.h"
#include "core/journal_rules.h"
#include "journal/payment_cash.h"
#include "journal_bank_road.h"

namespace banktest {
namespace {

using journaltest::Baht;

// Drives the journal's main screen with a bank menu step on top of JournalBankRoad. The test
// follows one receipt of 10,000 and checks after each step that the rows, the group's bank money,
// its cash and the account balances tell the same story. Each step builds on the rows of the one
// before, so the order cannot be changed.
class WithdrawTransferRoad : public JournalBankRoad {
 protected:
  void OpenFromBankMenu(class frmMain_RubJai& f, int choice) {
    // The handler has to be in place before the clicks that open the menu. The caller must
    // likewise have registered the handler of the screen that the choice leads to: here 2 opens
    // the withdrawal and 4 the transfer.
    h.OnModal("frmBank_SubMenu", [choice](forms::Form&) {
      frmBank_SubMenu().lblSelectTrans[choice].Click();
      frmBank_SubMenu().imgBtnConfirm.Click();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[1].Click();
    h.Advance(2000);
  }
};

TEST_F(WithdrawTransferRoad, ABankReceiptWithdrawnPaidFromTransferredAndTheTransferDeleted) {
  AddAccount(1, "111-1-11111-1", "เงินอุดหนุน");
  AddAccount(2, "222-2-22222-2", "เงินรายได้สถานศึกษา");
  auto& f = OpenOn(0);

  // A receipt of 10,000 into the first account.
  journaltest::PickPerHeadSubsidy(h, f);
  journaltest::PickCalendarDay(f, 0, 20201005);
  f.txtDataEntryRub[1].Type("บร.1/1");
  f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
  f.txtDataEntryRub[4].Type("10000");
  // Registered ahead of the click on the money flow label, which is what opens the account picker.
  h.OnModal("frmBnkAccIN", [&](forms::Form&) {
    auto& p = frmBnkAccIN();
    h.Advance(500);
    p.mfgBankAndBookBank.ClickCell(RowWith(p.mfgBankAndBookBank, 3, "111-1-11111-1"), 1);
    p.imgBtnConfirm.Click();
  });
  f.lblMoneyFlowRub[1].Click();
  h.Advance(600);
  f.imgBtnRecdRub.Click();
  h.Advance(2000);
  // No message box means that the entry was accepted. These checks stop the test, as all later
  // steps refer to this receipt as row 1.
  ASSERT_TRUE(h.Boxes().empty());
  ASSERT_EQ(CountRows(), 1);
  ASSERT_EQ(GetBookBankBalance("111-1-11111-1"), Baht(10000));

  // 3,000 of it withdrawn as cash through the bank menu.
  h.OnModal("frmBank_WDW", [&](forms::Form&) {
    auto& s = frmBank_WDW();
    h.Advance(80);
    ASSERT_EQ(s.mfgCashDetail.Rows.get(), 1);
    EXPECT_EQ(s.mfgCashDetail.TextMatrix(0, 1), "10,000");
    s.mfgCashDetail.ClickCell(0, 0);
    s.mfgBankWDW.ClickCell(RowWith(s.mfgBankWDW, 3, "111-1-11111-1"), 1);
    PickDay(s.cal, 10);
    s.txtDataEntry[2].Type("3000");
    s.imgBtnRecd.Click();
  });
  OpenFromBankMenu(f, 2);
  ASSERT_TRUE(h.Boxes().empty());
  ASSERT_EQ(CountRows(), 2);
  EXPECT_GE(GridRowOf(f, 2), 0);
  EXPECT_EQ(Col(2, "FTran"), "W");
  // The withdrawal moves money within the group: bank 10,000 - 3,000 = 7,000 and cash 3,000. The
  // account balance must fall by the same amount.
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(3000));
  EXPECT_EQ(GroupBankMoney(1), Baht(7000));
  EXPECT_EQ(GetBookBankBalance("111-1-11111-1"), Baht(7000));

  // 1,000 paid from that cash: the withdrawal's amount is then locked in its editor.
  PayFromFirstCashRow(f, 20201012, "1000");
  ASSERT_EQ(CountRows(), 3);
  // The payment points at row 2, the withdrawal, and not at the receipt. That link is what the
  // withdrawal's editor has to respect.
  EXPECT_EQ(Col(3, "CBQID"), "2");
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(2000));
  f.imgBtnEditRub.Click();
  // The checks inside the handler would pass unnoticed if the editor never opened, so this flag
  // proves that it did.
  bool editorSeen = false;
  h.OnModal("frmEDIT_WDW", [&](forms::Form&) {
    auto& s = frmEDIT_WDW();
    h.Advance(800);
    editorSeen = true;
    EXPECT_FALSE(s.fraAmt.Enabled.get());
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "3000");
    s.imgBtnCancel.Click();
  });
  f.mfgVornTrans.ClickCell(GridRowOf(f, 2), 3);
  h.Advance(2000);
  EXPECT_TRUE(editorSeen);
  // Taken after the withdrawal and before the transfer, so the later checks measure the transfer's
  // effect alone.
  const Money receiptBnk = ReadRow(1)["BNK"].Cur();

  // 2,000 of the receipt transferred to the second account: subsidy still, the one
  // kind offered.
  h.OnModal("frmBank_Transfer", [&](forms::Form&) {
    auto& s = frmBank_Transfer();
    h.Advance(80);
    const int src = RowWith(s.mfgCash_InBank, 2, "1");
    // A row that was not found must stop the handler here, before its index is used for reading
    // and clicking.
    ASSERT_GE(src, 0);
    EXPECT_EQ(s.mfgCash_InBank.TextMatrix(src, 1), "7,000");
    s.mfgCash_InBank.ClickCell(src, 0);
    s.mfgBankTrans01.ClickCell(RowWith(s.mfgBankTrans01, 3, "111-1-11111-1"), 1);
    s.mfgBankTrans02.ClickCell(RowWith(s.mfgBankTrans02, 3, "222-2-22222-2"), 1);
    EXPECT_TRUE(s.lblVornItemNm[0].Visible.get());
    EXPECT_FALSE(s.lblVornItemNm[1].Visible.get());
    s.lblVornItemNm[0].Click();
    h.Advance(300);
    PickDay(s.cal, 15);
    s.txtDataEntry[2].Type("2000");
    s.imgBtnRecd.Click();
  });
  OpenFromBankMenu(f, 4);
  ASSERT_TRUE(h.Boxes().empty());
  ASSERT_EQ(CountRows(), 4);
  EXPECT_GE(GridRowOf(f, 4), 0);
  EXPECT_EQ(Col(4, "RKN"), "RTNF");
  EXPECT_EQ(Col(4, "WRKCode"), "SSDR");
  EXPECT_EQ(Col(4, "FID"), Col(1, "FID"));
  EXPECT_EQ(Col(4, "CBQID"), "1");
  EXPECT_EQ(Col(4, "BB_Id"), "222-2-22222-2");
  EXPECT_NE(Col(4, "Item").find("เข้าบัญชี 222-2-22222-2"), std::string::npos);
  // A transfer lowers BNK on the receipt's own row, so deleting it has to write that value back.
  // The group falls from 7,000 to 5,000, and the 2,000 appears in the second account.
  EXPECT_EQ(ReadRow(1)["BNK"].Cur(), receiptBnk - Baht(2000));
  EXPECT_EQ(GroupBankMoney(1), Baht(5000));
  EXPECT_EQ(GetBookBankBalance("111-1-11111-1"), Baht(5000));
  EXPECT_EQ(GetBookBankBalance("222-2-22222-2"), Baht(2000));

  // The transfer deleted: the receipt's bank money is as before it.
  f.imgBtnDelRub.Click();
  // The answer is queued before the click on the row, because the question comes up during that
  // click.
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(GridRowOf(f, 4), 3);
  h.Advance(2000);
  EXPECT_EQ(CountRows(), 3);
  EXPECT_EQ(ReadRow(1)["BNK"].Cur(), receiptBnk);
  EXPECT_EQ(GroupBankMoney(1), Baht(7000));
  EXPECT_EQ(GetBookBankBalance("111-1-11111-1"), Baht(7000));
  EXPECT_EQ(GetBookBankBalance("222-2-22222-2"), Money());
  // The cash side stays at 3,000 - 1,000 = 2,000: neither the transfer nor its deletion touches
  // it.
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(2000));
}

}  // namespace
}  // namespace banktest
