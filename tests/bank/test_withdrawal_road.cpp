// Withdrawals through the running journal: a waiting state-revenue bank row withdrawn
// from its marker, corrected in edit mode and deleted; part of a bank receipt
// withdrawn through the bank menu.
#include "bank/frmBank_SubMenu.h"
#include "bank/frmBank_WDW.h"
#include "bank/frmEDIT_WDW.h"
#include "bank/frmUG_WDW.h"
#include "core/journal_rules.h"
#include "journal/payment_cash.h"
#include "journal_bank_road.h"

namespace banktest {
namespace {

using journaltest::Baht;

// Takes withdrawals through the journal's own screens, from the marker of a waiting row and from
// the bank menu. BankReceipt puts the source row in place directly, so a test begins at the
// withdrawal and must add its rows before OpenOn shows the journal. Modal screens are answered by
// handlers that are registered before the click that opens them.
class WithdrawalRoad : public JournalBankRoad {
 protected:
  // A receipt into the bank: its own chain, waiting for a withdrawal when `waits`.
  int64_t BankReceipt(const std::string& fid, int64_t baht, bool waits, const std::string& account = "020-1-55555-1") {
    // The receipt starts as a cash one, and the extra columns turn it into bank money: CSH, HNDBal
    // and FLWCSH are set to zero, and the amount goes to BNK and FLWBNK. Leaving the cash columns
    // filled would count the same money twice, in hand and in the bank.
    return AddCashReceipt(fid, baht, 20201009,
                          {{"SPAP", "BNK"},
                           {"SIT", "BNK"},
                           {"Status", waits ? "ROR" : ""},
                           {"Rem", waits ? "รอนำส่งรายได้แผ่นดิน" : ""},
                           {"CSH", Money()},
                           {"HNDBal", Money()},
                           {"FLWCSH", Money()},
                           {"BNK", Baht(baht)},
                           {"FLWBNK", Baht(baht)},
                           {"BB_Id", account},
                           {"BB_Nm", "ธนาคารออมสิน"},
                           {"WRKCode", waits ? "PUBR" : "SSDR"},
                           {"STEPCODE", "SAV"}});
  }
};

TEST_F(WithdrawalRoad, AWaitingBankRowWithdrawnFromItsMarkerCorrectedThenDeleted) {
  AddAccount(1, "020-1-55555-1", "เงินรายได้แผ่นดิน");
  BankReceipt("030101", 800, true);
  auto& f = OpenOn(0);
  // The marker is the way into the withdrawal screen, so the test stops if the waiting row does
  // not show it.
  ASSERT_EQ(f.MarkerOfRow(GridRowOf(f, 1)), journal::MarkerKind::WDW);

  h.OnModal("frmUG_WDW", [&](forms::Form&) {
    auto& s = frmUG_WDW();
    h.Advance(800);
    // The screen opens already filled from the receipt: the item from the fund's name, the
    // account's name and the whole 800. Only the day is left to choose.
    EXPECT_EQ(s.txtDataEntry[3].Text.get(), "ถอน " + LookupFdbName("030101"));
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), "เงินรายได้แผ่นดิน");
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "800");
    PickDay(s.cal, 20);
    s.imgBtnRecd.Click();
  });
  f.mfgVornTrans.ClickCell(GridRowOf(f, 1), journal::kColMarker);
  h.Advance(2000);
  ASSERT_TRUE(h.Boxes().empty());
  ASSERT_EQ(CountRows(), 2);
  EXPECT_EQ(Col(1, "SIT"), "-");
  EXPECT_EQ(Col(2, "WDJ"), "1");
  EXPECT_EQ(Col(2, "BB_Nm"), "ธนาคารออมสิน");
  EXPECT_EQ(Col(2, "Status"), "ROR");
  // Once the 800 is used up the receipt has nothing left to withdraw, so its marker must go and
  // the account must stand at zero.
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, 1)), journal::MarkerKind::None);
  EXPECT_EQ(GetBookBankBalance("020-1-55555-1"), Money());

  f.imgBtnEditRub.Click();
  h.OnModal("frmEDIT_WDW", [&](forms::Form&) {
    auto& s = frmEDIT_WDW();
    h.Advance(800);
    // Nothing has been paid from the withdrawn cash, so the amount may still be changed. The part
    // withdrawal test shows the locked case.
    EXPECT_TRUE(s.fraAmt.Enabled.get());
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "800");
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "20 ต.ค. 63");
    s.txtDataEntry[3].Focus();
    s.txtDataEntry[3].Text = "ถอนเงินรายได้แผ่นดิน";
    s.imgBtnRecd.Click();
  });
  f.mfgVornTrans.ClickCell(GridRowOf(f, 2), 3);
  h.Advance(2000);
  EXPECT_EQ(Col(2, "Item"), "ถอนเงินรายได้แผ่นดิน");
  EXPECT_EQ(Col(2, "Amt"), "800");
  // Only the item was changed. The amount is still the whole 800, so saving the editor must leave
  // the receipt settled.
  EXPECT_EQ(Col(1, "SIT"), "-");

  f.imgBtnDelRub.Click();
  // Queued ahead of the click on the row, which is when the question is asked.
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(GridRowOf(f, 2), 3);
  h.Advance(2000);
  EXPECT_EQ(CountRows(), 1);
  // Deleting the withdrawal brings back the receipt's former state, its marker and its balance of
  // 800, so it could be withdrawn again.
  EXPECT_EQ(Col(1, "SIT"), "BNK");
  EXPECT_EQ(Col(1, "Status"), "ROR");
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, 1)), journal::MarkerKind::WDW);
  EXPECT_EQ(GetBookBankBalance("020-1-55555-1"), Baht(800));
}

TEST_F(WithdrawalRoad, PartOfABankReceiptWithdrawnThroughTheBankMenuIsCashInHand) {
  AddAccount(1, "020-1-55555-1", "เงินอุดหนุน");
  BankReceipt("020201", 10000, false);
  auto& f = OpenOn(0);
  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[2].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  h.OnModal("frmBank_WDW", [&](forms::Form&) {
    auto& s = frmBank_WDW();
    h.Advance(80);
    ASSERT_EQ(s.mfgCashDetail.Rows.get(), 1);
    EXPECT_EQ(s.mfgCashDetail.TextMatrix(0, 1), "10,000");
    s.mfgCashDetail.ClickCell(0, 0);
    // The fund has a single bank row, so the click takes it directly and no panel of rows opens.
    EXPECT_FALSE(s.picSelectItem.Visible.get());
    s.mfgBankWDW.ClickCell(0, 1);
    PickDay(s.cal, 20);
    s.txtDataEntry[2].Type("3000");
    s.imgBtnRecd.Click();
  });
  f.imgBtnAddNewRub.Click();
  f.lblMenu[1].Click();
  h.Advance(2000);
  ASSERT_TRUE(h.Boxes().empty());
  ASSERT_EQ(CountRows(), 2);
  EXPECT_GE(GridRowOf(f, 2), 0);
  EXPECT_EQ(Col(2, "CSHMJ"), "1");
  // 7,000 of the 10,000 is still in the bank, so the receipt stays at its first step although a
  // withdrawal points to it.
  EXPECT_EQ(Col(1, "STEPNOW"), "1");
  EXPECT_EQ(GroupBankMoney(1), Baht(7000));
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(3000));
  EXPECT_EQ(GetBookBankBalance("020-1-55555-1"), Baht(7000));
  // The withdrawn cash is a cash row of the fund, ready to be paid from.
  const auto rows = journal::ReadFundCashRows("020201");
  // The size is checked with a stop, because the lines below read the first element.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].IdNo, 2);
  EXPECT_EQ(rows[0].Left, Baht(3000));

  // Paid from: the withdrawal's amount is locked in its editor.
  PayFromFirstCashRow(f, 20201021, "1000");
  ASSERT_EQ(CountRows(), 3);
  EXPECT_EQ(Col(3, "CBQID"), "2");
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(2000));
  f.imgBtnEditRub.Click();
  h.OnModal("frmEDIT_WDW", [&](forms::Form&) {
    auto& s = frmEDIT_WDW();
    h.Advance(800);
    EXPECT_FALSE(s.fraAmt.Enabled.get());
    EXPECT_EQ(s.BackgroundIndex(), 2);
    s.imgBtnCancel.Click();
  });
  f.mfgVornTrans.ClickCell(GridRowOf(f, 2), 3);
  h.Advance(2000);
  // The checks in the handler prove nothing if the editor stays closed, so the last modal shown is
  // checked as well.
  EXPECT_EQ(h.ModalsShown().back(), "frmEDIT_WDW");
}

// A fund's money lies in one account: a withdrawal from another account, which
// holds other funds' money, is refused and writes nothing; from its own it goes.
TEST_F(WithdrawalRoad, AWithdrawalComesOutOfTheAccountTheMoneyLiesIn) {
  AddAccount(1, "020-1-55555-1", "เงินอุดหนุน");
  AddAccount(2, "020-1-66666-1", "เงินรายได้สถานศึกษา");
  // The second account holds 5,000, well above the 500 asked for. A refusal there can thus only
  // come from the fund's money lying elsewhere, not from an account that is short.
  BankReceipt("020201", 1000, false);                   // 1, in the first account
  BankReceipt("020301", 5000, false, "020-1-66666-1");  // 2, another fund in the second
  auto& f = OpenOn(0);
  // Registered once for both passes of the loop, while the handler of the withdrawal screen is set
  // again in each.
  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[2].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  // The refused case must come first: nothing is cleared between the passes, and the row counts
  // expected below are 2 and then 3.
  struct Case {
    const char* account;
    bool taken;
  } cases[] = {{"020-1-66666-1", false}, {"020-1-55555-1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    // Boxes are counted for each pass, so the refusal's message must not carry over into the next
    // one.
    h.ClearBoxes();
    h.OnModal("frmBank_WDW", [&](forms::Form&) {
      auto& s = frmBank_WDW();
      h.Advance(80);
      for (int r = 0; r < s.mfgCashDetail.Rows.get(); ++r)
        if (TrimStoredText(s.mfgCashDetail.TextMatrix(r, 3)) == "020201") s.mfgCashDetail.ClickCell(r, 0);
      for (int r = 0; r < s.mfgBankWDW.Rows.get(); ++r)
        if (TrimStoredText(s.mfgBankWDW.TextMatrix(r, 3)) == c.account) s.mfgBankWDW.ClickCell(r, 1);
      PickDay(s.cal, 20);
      s.txtDataEntry[2].Type("500");
      s.imgBtnRecd.Click();
      // After a refusal the screen stays open with its entries, and the test has to unload it to
      // end the modal. After a success it has already closed.
      if (s.Loaded()) s.Unload();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[1].Click();
    h.Advance(2000);
    EXPECT_EQ(CountRows(), c.taken ? 3 : 2);
    EXPECT_EQ(h.Boxes().size(), c.taken ? 0u : 1u);
    EXPECT_EQ(GetBookBankBalance("020-1-66666-1"), Baht(5000));
    // Only the accepted withdrawal changes a balance, and only in the fund's own account: 1,000 -
    // 500 = 500.
    EXPECT_EQ(GetBookBankBalance("020-1-55555-1"), Baht(c.taken ? 500 : 1000));
  }
}

}  // namespace
}  // namespace banktest
