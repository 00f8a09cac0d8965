// The road of the cash book through the running journal screen: a cash receipt
// and a payment recorded in the panels, the cash book opened from the journal's
// registers menu shows the day's paired and closing lines on its last page, a
// page is chosen and printed, and the journal's buttons come back.
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/panel_driver.h"
#include "journal/payment_fixture.h"
#include "registers/frmTB_CashBook.h"

namespace {

class CashBookRoad : public journaltest::PaymentTest {};

TEST_F(CashBookRoad, FromJournalEntriesToThePrintedPageAndBack) {
  // Earlier days fill the first page: 5 receipts a day for four days (8 lines each).
  for (int d = 1; d <= 4; ++d)
    for (int k = 0; k < 5; ++k)
      AddCashReceipt("020101", 10, 20201000 + d,
                     {{"CSHB", "Y"}, {"CSHB_SD", "L"}, {"Odr", int64_t{k + 1}}, {"SIT", "-"}});
  auto& f = OpenOn(0);

  // A receipt of 1,000 on the 5th through the receipt panel.
  f.imgBtnAddNewRub.Click();
  h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "01";
    mdMain::SelCATR = LookupFdbCatr("020101");
    mdMain::SelSBCATR = LookupFdbSbcatr("020101");
    mdMain::SelRKN = LookupFdbRkn("020101");
    mdMain::SelName = LookupFundName("020101", "Name");
    mdMain::SelItemText = "รับเงินอุดหนุนรายหัว";
    frmMain_RubJai().tmrPrepairDataRub.Enabled = true;
    s.Unload();
  });
  f.lblMenu[0].Click();
  h.Advance(1200);
  journaltest::PickCalendarDay(f, 0, 20201005);
  f.txtDataEntryRub[1].Type("บร.1/21");
  f.txtDataEntryRub[1].PressKey(13);
  f.txtDataEntryRub[4].Type("1000");
  f.lblMoneyFlowRub[0].Click();
  f.imgBtnRecdRub.Click();
  h.Advance(1000);

  // A payment of 400 on the 5th from that cash.
  f.imgBtnAddNewRub.Click();
  f.lblMenu[2].Click();
  h.Advance(400);
  journaltest::PickCalendarDay(f, 1, 20201005);
  f.txtDataEntryJai[2].Focus();
  f.lblSelectItemGrp5[7].Click();
  ASSERT_EQ(f.mfgCashDetail.Rows, 1);
  f.mfgCashDetail.ClickCell(0, 0);
  f.txtDataEntryJai[4].Type("400");
  h.Advance(800);
  f.imgBtnRecdJai.Click();
  h.Advance(1000);
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;

  std::vector<std::string> lastPage;
  h.OnModal("frmTB_CashBook", [&](forms::Form& form) {
    auto& book = static_cast<class frmTB_CashBook&>(form);
    EXPECT_FALSE(f.imgBtnAddNewRub.Visible);
    h.Advance(500);
    ASSERT_EQ(book.RegisterPageCount, 2);
    EXPECT_EQ(book.PageShown(), 2);
    const auto& g = book.mfgVornTrans;
    // 36 lines: page 2 ends with the 5th, receipt beside payment, then its closing lines.
    EXPECT_EQ(book.RegisterRowCount, 36);
    EXPECT_EQ(g.Rows, 14);
    const int r = g.Rows - 4;
    EXPECT_EQ(g.TextMatrix(r, 3), "1,000");
    EXPECT_EQ(g.TextMatrix(r, 10), "400");
    EXPECT_EQ(g.TextMatrix(r, 7), " 5 ต.ค. 63");
    EXPECT_EQ(g.TextMatrix(r + 1, 9), "       ยอดยกไป");
    EXPECT_EQ(g.TextMatrix(r + 1, 10), "800");  // 200 brought forward + 1,000 - 400
    EXPECT_EQ(g.TextMatrix(r + 3, 2), "       ยอดยกมา");
    EXPECT_EQ(g.TextMatrix(r + 3, 3), "800");
    book.cboPageNo.Choose("1");
    EXPECT_EQ(g.Rows, 22);
    book.cboPageNo.Choose("2");
    book.imgBtnPrintPage.Click();
    h.Advance(8000);
  });
  f.lblTabean[7].Click();
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->TextsEqual("หน้า 2/2").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("1,000").size(), 2u);  // the receipt and the total line
  EXPECT_EQ(mdMain::CallerTag, "");
  h.Advance(1000);
  EXPECT_TRUE(f.imgBtnAddNewRub.Visible);
  EXPECT_TRUE(f.imgBtnExit.Visible);
  EXPECT_TRUE(f.imgSelectOherMonth.Visible);
}

}  // namespace
