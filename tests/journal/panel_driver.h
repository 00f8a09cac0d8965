#pragma once
// Steps of the journal panels driven as the user drives them, shared by the tests
// that walk a receipt or payment through the running screen.
#include "journal_fixture.h"

namespace journaltest {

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

}  // namespace journaltest
