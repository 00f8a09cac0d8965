/*
 * Offers the three advance choices as a configured sub-menu: the chosen code travels through
 * mdMain::SubMenuCode, and confirming either opens the lending or the returning form modally or
 * switches on a journal timer.
 */
#include "advance/frmtYKuunSelect.h"

#include "core/mdMain.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmtYKuunSelect)

namespace {

journal::SubMenuConfig AdvanceMenu() {
  journal::SubMenuConfig c;
  c.title = "เงินยืม";
  c.options = {{"Yuum", "ให้ยืมเงิน", 340, 2400},
               {"BerkChodChery", "เบิกเงินชดเชยค่าอาหารกลางวัน", 800, 3200},
               {"Kuun", "รับคืนเงินยืม", 1270, 2400}};
  c.chooseHint = "คลิกเลือกรายการที่ต้องการ";
  c.confirmHint = "คลิกปุ่ม ยืนยัน เพื่อทำรายการต่อไป";
  // Returned by reference, so the menu form can write straight into the shared code.
  c.choice = []() -> std::string& { return mdMain::SubMenuCode; };
  c.chosen = [](const std::string& code) {
    if (code == "BerkChodChery") mdMain::CallerTag = "RubJai";
  };
  // These codes must match the first text of each option; another code does nothing.
  c.confirm = [](const std::string& code) {
    if (code == "Yuum") {
      forms::FormByName("frmYuum").Show(forms::vbModal);
    } else if (code == "Kuun") {
      forms::FormByName("frmYuum_Kunn").Show(forms::vbModal);
    } else if (code == "BerkChodChery") {
      journal::SwitchOnJournalTimer("tmrJaiChodCheuy");
    }
  };
  c.cancel = [] {
    mdMain::SubMenuCode.clear();
    journal::SwitchOnJournalTimer("tmrYuumKuunSelect");
  };
  return c;
}

}  // namespace

frmtYKuunSelect::frmtYKuunSelect() : journal::SubMenuForm("frmtYKuunSelect", AdvanceMenu()) {}
