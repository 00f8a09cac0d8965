/*
 * Supplies the options and callbacks of the withheld-tax sub-menu. Either confirmed option first
 * makes the withholding-tax item the chosen one, with its own work code, and then starts the
 * journal's timer or opens the remittance window. The option picked is kept straight in
 * mdMain::SubMenuCode, so confirming does not set it again.
 */
#include "remit/frmTAXSelect.h"

#include "core/hand_over.h"
#include "core/mdMain.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmTAXSelect)

namespace remit {

// Starts from the shared withheld-tax item, replaces its group, type and name texts, and hands it
// over. It must run before the next step is started, which is why both confirm branches begin with
// it.
void ChooseWithholdingTaxItem(const std::string& workCode) {
  mdMain::ChosenItem item = mdMain::WithheldTaxItem(workCode);
  item.FinGrp = "เงินนอกงบประมาณ";
  item.FinType = "เงินหักภาษี ณ ที่จ่าย";
  item.Name = "ภาษีเงินได้หัก ณ ที่จ่าย";
  mdMain::HandOver(item);
}

namespace {

journal::SubMenuConfig TaxMenu() {
  journal::SubMenuConfig c;
  c.title = "ภาษีหัก ณ ที่จ่าย";
  c.options = {{"Rub", "หักภาษี ณ ที่จ่าย", 520, 2175}, {"SendTAX", "นำส่งภาษีหัก ณ ที่จ่าย ให้กรมสรรพากร", 1040, 4200}};
  c.chooseHint = "คลิกเลือกรายการที่ต้องการ";
  c.confirmHint = "คลิกปุ่ม ยืนยัน เพื่อทำรายการต่อไป";
  c.choice = []() -> std::string& { return mdMain::SubMenuCode; };
  c.chosen = [](const std::string& code) {
    if (code == "SendTAX") mdMain::SelectedLinkID = 0;
  };
  c.confirm = [](const std::string& code) {
    if (code == "Rub") {
      ChooseWithholdingTaxItem("TAXR");
      journal::SwitchOnJournalTimer("tmrSubMenuSelect");
    } else if (code == "SendTAX") {
      ChooseWithholdingTaxItem("TAXJ");
      forms::FormByName("frmTAXJai").Show(forms::vbModal);
    }
  };
  c.cancel = [] {
    mdMain::SubMenuCode.clear();
    journal::SwitchOnJournalTimer("tmrRefreshRaiKan");
  };
  return c;
}

}  // namespace
}  // namespace remit

frmTAXSelect::frmTAXSelect() : journal::SubMenuForm("frmTAXSelect", remit::TaxMenu()) {}
