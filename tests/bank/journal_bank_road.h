#pragma once
// Steps of the roads that take bank money through the running journal screen.
#include <string>

#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "journal/panel_driver.h"
#include "journal/payment_fixture.h"
#include "support/calendar_clicks.h"

namespace banktest {

class JournalBankRoad : public journaltest::PaymentTest {
 protected:
  int GridRowOf(class frmMain_RubJai& f, int64_t idNo) {
    for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
      if (TrimStoredText(f.mfgVornTrans.TextMatrix(r, 6)) == std::to_string(idNo)) return r;
    return -1;
  }
  static int RowWith(forms::FlexGrid& g, int col, const std::string& text) {
    for (int r = 0; r < g.Rows.get(); ++r)
      if (TrimStoredText(g.TextMatrix(r, col)) == text) return r;
    return -1;
  }
  static void PickDay(core::CalendarPicker& cal, int day) { testsupport::ClickDay(cal, day); }
  std::string Col(int64_t id, const char* col) { return ReadRow(id)[col].Text(); }
  // A payment from the first cash row of the fund line the cash panel lists first.
  void PayFromFirstCashRow(class frmMain_RubJai& f, int64_t d8601, const std::string& amount) {
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    journaltest::PickCalendarDay(f, 1, d8601);
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp5[7].Click();
    f.mfgCashDetail.ClickCell(0, 0);
    f.txtDataEntryJai[4].Type(amount);
    h.Advance(800);
    f.imgBtnRecdJai.Click();
    h.Advance(2000);
  }
};

}  // namespace banktest
