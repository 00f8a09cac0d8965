// Deleting rows that the receipt and payment panels wrote themselves, through the
// journal's delete mode: the rows carry the links the panels give them, not links
// a fixture assumes.
#include "app/lookups.h"
#include "app/mdMyFunction.h"
#include "journal/payment_cash.h"
#include "payment_fixture.h"

namespace journaltest {
namespace {

class RowActionsRoad : public PaymentTest {
 protected:
  // A cash receipt of the per-head subsidy on 15 January 2564, through the panel.
  void ReceiveCash(class frmMain_RubJai& f, const std::string& amount) {
    f.imgBtnAddNewRub.Click();
    h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
      mdMain::SelCATR = "SSDY";
      mdMain::SelSBCATR = "RAIHUA";
      mdMain::SelRKN = "";
      mdMain::SelMainGrp = "02";
      mdMain::SelSubGrp = "01";
      mdMain::SelItemCode = "03";
      mdMain::SelName = "เงินอุดหนุนรายหัว";
      mdMain::SelItemText = "รับเงินอุดหนุนรายหัว";
      frmMain_RubJai().tmrPrepairDataRub.Enabled = true;
      s.Unload();
    });
    f.lblMenu[0].Click();
    h.Advance(800);
    h.Advance(400);
    ASSERT_TRUE(f.picMyCalendar[0].Visible.get());
    f.myCboYear[0].Type("2564");
    f.myCboMonth[0].Choose(MonthNameOf("Stng", "01"));
    bool picked = false;
    for (int j = 0; j < journal::kDayCells && !picked; ++j)
      if (f.calRub.Day(j).Caption.get() == "15") {
        f.calRub.Day(j).Click();
        picked = true;
      }
    ASSERT_TRUE(picked);
    f.txtDataEntryRub[1].Type("บร.1/5");
    f.txtDataEntryRub[1].PressKey(13);
    f.txtDataEntryRub[4].Type(amount);
    f.lblMoneyFlowRub[0].Click();
    ASSERT_TRUE(f.imgBtnRecdRub.Visible.get());
    f.imgBtnRecdRub.Click();
  }
  // A cash payment on 20 January from the fund's cash (first row of the cash panel),
  // with the tax withheld when asked.
  void PayCash(class frmMain_RubJai& f, const std::string& amount, bool withTax) {
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    f.EntryD8601 = 20210120;
    f.JournalMonth = "01";
    f.txtDataEntryJai[0].Text = "20 ม.ค. 64";
    f.txtDataEntryJai[1].Text = " บจ.1";
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp5[7].Click();
    f.mfgCashDetail.ClickCell(0, 0);
    f.txtDataEntryJai[4].Type(amount);
    if (withTax) f.lblMoneyFlowJai[1].Click();
    h.Advance(800);
    ASSERT_TRUE(f.imgBtnRecdJai.Visible.get());
    f.imgBtnRecdJai.Click();
  }
  // Delete mode, a click on the grid row showing journal row idNo, answered Yes.
  void DeleteShown(class frmMain_RubJai& f, int64_t idNo) {
    f.imgBtnDelRub.Click();
    h.Answer(forms::vbYes);
    for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
      if (TrimStoredText(f.mfgVornTrans.TextMatrix(r, 6)) == std::to_string(idNo)) {
        f.mfgVornTrans.ClickCell(r, 3);
        return;
      }
    ADD_FAILURE() << "row " << idNo << " not shown";
  }
};

TEST_F(RowActionsRoad, PaymentsFromAReceiptDeletedThenTheReceiptWhole) {
  auto& f = OpenOn(3);
  ReceiveCash(f, "1500");
  const int64_t receipt = 1;
  ASSERT_EQ(ReadRow(receipt)["WRKCode"].Text(), "SSDR");
  PayCash(f, "600", true);  // rows 2 (payment) and 3 (its tax)
  PayCash(f, "900", false);  // row 4: the receipt's cash is used up
  ASSERT_EQ(CountRows(), 4);
  ASSERT_EQ(ReadRow(3)["WRKCode"].Text(), "TAXR");
  ASSERT_EQ(ReadRow(receipt)["SIT"].Text(), "-");
  ASSERT_EQ(ReadRow(receipt)["JCsh"].Cur(), Baht(1500));

  // The payment without tax: its cash is in hand again and can be paid out.
  DeleteShown(f, 4);
  EXPECT_EQ(CountRows(), 3);
  EXPECT_EQ(ReadRow(receipt)["JCsh"].Cur(), Baht(600));
  EXPECT_EQ(ReadRow(receipt)["SIT"].Text(), "HND");
  EXPECT_EQ(ReadRow(receipt)["Status"].Text(), "HND");
  EXPECT_EQ(journal::SumFundCashByWG(receipt), Baht(906));
  EXPECT_EQ(f.JournalMode, "");

  // The payment with tax withheld takes its waiting tax row along.
  DeleteShown(f, 2);
  EXPECT_EQ(CountRows(), 1);
  EXPECT_EQ(ReadRow(receipt)["JCsh"].Cur(), Baht(0));
  EXPECT_EQ(journal::SumFundCashByWG(receipt), Baht(1500));

  // Paid from again, then the receipt goes with every row that used its cash.
  PayCash(f, "300", true);
  ASSERT_EQ(CountRows(), 3);
  DeleteShown(f, receipt);
  EXPECT_EQ(CountRows(), 0);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 0);
  EXPECT_EQ(IdleButtons(f), "OA--X");
}

}  // namespace
}  // namespace journaltest
