// The payment panel as a first-time user sees it: a guide that says what to do
// at each step, its record button in the panel, and the cash panel that opens
// beside it without hiding the panel's own captions.
#include "journal/payment_cash.h"
#include "payment_fixture.h"

namespace journaltest {
namespace {

class PaymentLayoutTest : public PaymentTest {
 protected:
  class frmMain_RubJai& StartPayment() {
    auto& f = OpenOn(0);
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    return f;
  }
  static std::string Guide(class frmMain_RubJai& f) {
    const auto& lines = f.picGuidJai.Picture->lines;
    return lines.empty() ? std::string() : lines.front();
  }
};

TEST_F(PaymentLayoutTest, TheGuideAsksForEachStep) {
  AddCashReceipt("020101", 1000);
  auto& f = StartPayment();
  EXPECT_TRUE(f.picGuidJai.Visible.get());
  EXPECT_EQ(Guide(f), "คลิกเลือกวันที่จ่ายเงินจากปฏิทิน");
  f.txtDataEntryJai[2].Focus();
  f.lblSelectItemGrp5[7].Click();
  EXPECT_EQ(Guide(f), "เลือกจากรายการที่เปิดขึ้น");  // the fund cash panel is open
  f.mfgCashDetail.ClickCell(0, 0);
  h.Advance(800);
  EXPECT_TRUE(f.imgBtnRecdJai.Visible.get());
  EXPECT_EQ(Guide(f), "ป้อนจำนวนเงิน");
  // Every picture the panel shows has its words.
  for (int i = 1; i <= f.imgListGuidJai.Count(); ++i) {
    const bool shown = i == 1 || i == 2 || i == 3 || i == 5 || i == 6 || i == 8 || i == 9 || i == 13 || i == 14;
    EXPECT_EQ(!f.imgListGuidJai.ListImages(i).Picture.lines.empty(), shown) << i;
  }
}

TEST_F(PaymentLayoutTest, RecordButtonStandsInThePanelClearOfTheGuide) {
  auto& f = StartPayment();
  for (forms::Image* b : {&f.imgBtnRecdJai, &f.imgBtnCancelJai, &f.imgBtnRecdRub, &f.imgBtnCancelRub}) {
    SCOPED_TRACE(b->Name());
    forms::PictureBox& panel = b == &f.imgBtnRecdJai || b == &f.imgBtnCancelJai ? f.picDataEntryJai : f.picDataEntryRub;
    forms::PictureBox& guide = &panel == &f.picDataEntryJai ? f.picGuidJai : f.picGuidRub;
    EXPECT_EQ(b->GetContainer(), static_cast<forms::Container*>(&panel));
    EXPECT_LE(b->Top.get() + b->Height.get(), guide.Top.get());
  }
}

TEST_F(PaymentLayoutTest, ReceiptVoucherButtonStaysOutFromUnderTheGuide) {
  // The button that reopens the voucher chooser shows together with the guidance.
  auto& f = StartPayment();
  const auto apart = [](const forms::Control& a, const forms::Control& b) {
    return a.Left.get() + a.Width.get() <= b.Left.get() || b.Left.get() + b.Width.get() <= a.Left.get() ||
           a.Top.get() + a.Height.get() <= b.Top.get() || b.Top.get() + b.Height.get() <= a.Top.get();
  };
  EXPECT_EQ(f.imgDocRef.GetContainer(), f.picGuidRub.GetContainer());
  EXPECT_TRUE(apart(f.imgDocRef, f.picGuidRub));
  EXPECT_TRUE(apart(f.imgDocRef, f.txtDataEntryRub[1]));
  EXPECT_LE(f.imgDocRef.Left.get() + f.imgDocRef.Width.get(), f.picDataEntryRub.Width.get());
}

TEST_F(PaymentLayoutTest, CashPanelLeavesThePaymentCaptionsInSight) {
  AddCashReceipt("020101", 1000);
  AddCashReceipt("020101", 500, 20201006);
  auto& f = StartPayment();
  f.txtDataEntryJai[2].Focus();
  f.lblSelectItemGrp5[7].Click();
  ASSERT_TRUE(f.picCashDetail.Visible.get());
  EXPECT_EQ(f.picCashDetail.Left.get(), 5190);
  EXPECT_LE(f.picCashDetail.Left.get() + f.picCashDetail.Width.get(), f.picDataEntryJai.Left.get());
  EXPECT_LE(f.mfgCashDetail.Left.get() + f.mfgCashDetail.Width.get(), f.picCashDetail.Width.get());

  // Two cash rows: their list shows whole, and the panel narrows again once one is taken.
  f.mfgCashDetail.ClickCell(0, 0);
  ASSERT_TRUE(f.picSelectItem.Visible.get());
  EXPECT_GE(f.picCashDetail.Width.get(), f.picSelectItem.Width.get());
  f.mfgShowRecordID.ClickCell(0, 4);
  EXPECT_FALSE(f.picCashDetail.Visible.get());
  EXPECT_EQ(f.picCashDetail.Width.get(), journal::kCashPanelWidth);
}

}  // namespace
}  // namespace journaltest
