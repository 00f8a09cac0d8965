// The road of a cash deposit through the running journal: cash received and partly
// paid, the rest deposited through the bank menu, then the deposit deleted.
#include "bank/frmBank_SaveCSH.h"
#include "bank/frmBank_SubMenu.h"
#include "core/lookups.h"
#include "journal/panel_driver.h"
#include "journal/payment_cash.h"
#include "journal/payment_fixture.h"
#include "support/calendar_clicks.h"

namespace banktest {
namespace {

// Takes cash through the journal's own panels: a receipt as row 1, a payment as row 2, then a
// deposit of what is left as row 3. The helpers type into the receipt and payment panels, and the
// test registers the bank screens' users before opening them from the menu. Deleting the deposit
// must undo its effect on the fund's cash, the source row and the account.
class DepositRoad : public journaltest::PaymentTest {
 protected:
  void ReceiveCash(class frmMain_RubJai& f, const std::string& amount) {
    journaltest::PickPerHeadSubsidy(h, f);
    journaltest::PickCalendarDay(f, 0, 20201005);
    f.txtDataEntryRub[1].Type("บร.1/1");
    f.txtDataEntryRub[1].PressKey(13);
    f.txtDataEntryRub[4].Type(amount);
    f.lblMoneyFlowRub[0].Click();
    f.imgBtnRecdRub.Click();
  }
  // Needs a receipt with cash left, since it pays from the first line of the cash list. The
  // advances let the panel's timers run before its fields and record button are used.
  void PayCash(class frmMain_RubJai& f, const std::string& amount) {
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    journaltest::PickCalendarDay(f, 1, 20201012);
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp5[7].Click();
    f.mfgCashDetail.ClickCell(0, 0);
    f.txtDataEntryJai[4].Type(amount);
    h.Advance(800);
    f.imgBtnRecdJai.Click();
  }
  int GridRowOf(class frmMain_RubJai& f, int64_t idNo) {
    for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
      if (TrimStoredText(f.mfgVornTrans.TextMatrix(r, 6)) == std::to_string(idNo)) return r;
    return -1;
  }
};

TEST_F(DepositRoad, TheRestOfACashReceiptDepositedThenTheDepositDeleted) {
  AddAccount(1, "981-0-12345-6", "เงินอุดหนุนโรงเรียน");
  auto& f = OpenOn(0);
  ReceiveCash(f, "5000");
  PayCash(f, "1000");
  ASSERT_EQ(CountRows(), 2);
  // 5,000 received less 1,000 paid leaves 4,000, the amount the deposit screen must offer.
  ASSERT_EQ(journal::SumFundCashByWG(1), journaltest::Baht(4000));

  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[0].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  h.OnModal("frmBank_SaveCSH", [&](forms::Form&) {
    auto& s = frmBank_SaveCSH();
    h.Advance(80);
    ASSERT_EQ(s.mfgCashDetail.Rows.get(), 1);
    s.mfgCashDetail.ClickCell(0, 0);
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "4,000");
    EXPECT_EQ(s.mfgBankWDW.TextMatrix(0, 4), "");
    s.mfgBankWDW.ClickCell(0, 1);
    testsupport::ClickDay(s.cal, 15);
    s.imgBtnRecd.Click();
  });
  f.imgBtnAddNewRub.Click();
  f.lblMenu[1].Click();
  h.Advance(2000);
  ASSERT_TRUE(h.Boxes().empty());
  ASSERT_EQ(CountRows(), 3);
  EXPECT_GE(GridRowOf(f, 3), 0);
  // The deposit takes all the remaining cash: the fund holds none, the account gains 4,000 and the
  // receipt is settled.
  EXPECT_EQ(journal::SumFundCashByWG(1), Money());
  EXPECT_EQ(GetBookBankBalance("981-0-12345-6"), journaltest::Baht(4000));
  EXPECT_EQ(ReadRow(1)["SIT"].Text(), "-");

  f.imgBtnDelRub.Click();
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(GridRowOf(f, 3), 3);
  h.Advance(2000);
  EXPECT_EQ(CountRows(), 2);
  // Only the deposit is undone. The payment stays, so 4,000 comes back into hand rather than
  // 5,000, and the receipt is open again.
  EXPECT_EQ(journal::SumFundCashByWG(1), journaltest::Baht(4000));
  EXPECT_EQ(ReadRow(1)["SIT"].Text(), "HND");
  EXPECT_EQ(GetBookBankBalance("981-0-12345-6"), Money());
}

}  // namespace
}  // namespace banktest
