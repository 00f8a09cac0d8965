#pragma once
// The journal driven as the user drives it: receipts and payments through the
// panels, rows deleted through the delete mode. Shared by the road tests.
#include <functional>

#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "panel_driver.h"
#include "payment_fixture.h"
#include "support/calendar_clicks.h"

namespace journaltest {

class JournalRoadTest : public PaymentTest {
 protected:
  // A cash receipt of the per-head subsidy on 15 January 2564, through the panel.
  void ReceiveCash(class frmMain_RubJai& f, const std::string& amount) {
    PickPerHeadSubsidy(h, f);
    RecordCashReceipt(f, amount);
  }
  // Tax withheld by others, received in cash through the panel (a waiting tax row).
  void ReceiveWithheldTax(class frmMain_RubJai& f, const std::string& amount) {
    f.imgBtnAddNewRub.Click();
    mdMain::SubMenuCode = "Rub";
    f.tmrSubMenuSelect.Enabled = true;
    h.Advance(800);
    h.Advance(400);
    RecordCashReceipt(f, amount);
  }
  // The date 15 January 2564, the voucher, the amount and cash, then record.
  void RecordCashReceipt(class frmMain_RubJai& f, const std::string& amount) {
    ASSERT_TRUE(f.picMyCalendar[0].Visible.get());
    f.myCboYear[0].Type("2564");
    f.myCboMonth[0].Choose(MonthNameOf("Stng", "01"));
    testsupport::ClickDay(f.calRub, 15);
    if (HasFatalFailure()) return;
    f.txtDataEntryRub[1].Type(FreshVoucher("บร.1/", 5));
    f.txtDataEntryRub[1].PressKey(13);
    f.txtDataEntryRub[4].Type(amount);
    f.lblMoneyFlowRub[0].Click();
    ASSERT_TRUE(f.imgBtnRecdRub.Visible.get());
    f.imgBtnRecdRub.Click();
  }
  // A cash payment on 20 January from the fund's cash (first row of the cash panel),
  // with the tax withheld when asked.
  // `during`, when given, runs once the cash row is chosen.
  void PayCash(class frmMain_RubJai& f, const std::string& amount, bool withTax,
               const std::function<void()>& during = {}) {
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    f.EntryD8601 = 20210120;
    f.JournalMonth = "01";
    f.txtDataEntryJai[0].Text = "20 ม.ค. 64";
    f.txtDataEntryJai[1].Text = " " + FreshVoucher("บจ.", 1);
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp5[7].Click();
    f.mfgCashDetail.ClickCell(0, 0);
    if (during) during();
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

}  // namespace journaltest
