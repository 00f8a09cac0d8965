/*
 * Builds the option list and callbacks that the shared sub-menu form runs for state revenue.
 * Confirming the receipt hands control back to the journal through a timer, while confirming the
 * remittance opens its own window modally. Both routes set mdMain::SubMenuCode first, so that it
 * is in place before other code runs.
 */
#include "remit/frmPUBSelect.h"

#include "core/mdMain.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmPUBSelect)

namespace remit {
namespace {

journal::SubMenuConfig PubMenu() {
  journal::SubMenuConfig c;
  c.title = "เงินรายได้แผ่นดิน";
  c.options = {{"PUBR", "รับเงินรายได้แผ่นดิน", 720, 2175}, {"PUBJ", "นำส่งเงินรายได้แผ่นดิน", 1200, 2655}};
  c.chooseHint = "คลิกเลือกรายการที่ต้องการ";
  c.confirmHint = "คลิกปุ่ม ยืนยัน เพื่อทำรายการต่อไป";
  // The choice is the work code; the journal's own code is written on confirm.
  c.choice = []() -> std::string& { return mdMain::SelWRKCode; };
  c.chosen = [](const std::string& code) {
    if (code == "PUBJ") mdMain::SelectedLinkID = 0;
  };
  c.confirm = [](const std::string& code) {
    if (code == "PUBR") {
      mdMain::SubMenuCode = "PUBR";
      journal::SwitchOnJournalTimer("tmrSubMenuSelect");
    } else if (code == "PUBJ") {
      mdMain::SubMenuCode = "NumSong";
      forms::FormByName("frmPUBJai").Show(forms::vbModal);
    }
  };
  // Cancelling clears the sub-menu code but leaves SelWRKCode, which holds the highlighted option,
  // as it was.
  c.cancel = [] {
    mdMain::SubMenuCode.clear();
    journal::SwitchOnJournalTimer("tmrRefreshRaiKan");
  };
  return c;
}

}  // namespace
}  // namespace remit

frmPUBSelect::frmPUBSelect() : journal::SubMenuForm("frmPUBSelect", remit::PubMenu()) {}
