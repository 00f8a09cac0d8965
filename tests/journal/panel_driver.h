#pragma once
// Steps of the journal panels driven as the user drives them, shared by the tests
// that walk a receipt or payment through the running screen.
#include "core/mdMyFunction.h"
#include "journal/voucher_use.h"
#include "journal_fixture.h"
#include "support/calendar_clicks.h"

namespace journaltest {

// The first number of a book from `first` on that the year has not used: each
// document a test records takes a number of its own, as the screens require.
inline std::string FreshVoucher(const std::string& prefix, int first) {
  for (int n = first;; ++n)
    if (!journal::VoucherUsed(prefix + std::to_string(n))) return prefix + std::to_string(n);
}

// Add, then the per-head subsidy from the receipt item list; the date field has
// the focus after.
inline void PickPerHeadSubsidy(forms::HeadlessDriver& h, class frmMain_RubJai& f) {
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
}

// A day of the calendar `cal` (0 receipt, 1 payment), as the user takes it: year,
// month, then the day's cell.
inline void PickCalendarDay(class frmMain_RubJai& f, int cal, int64_t d8601) {
  ASSERT_TRUE(f.picMyCalendar[cal].Visible.get());
  testsupport::PickDate(cal == 0 ? f.calRub : f.calJai, d8601);
}

}  // namespace journaltest
