#pragma once
// The withheld-tax chooser of the journal's add menu: record tax withheld as a
// receipt, or remit the tax held so far.
#include "journal/sub_menu.h"

class frmTAXSelect : public journal::SubMenuForm {
 public:
  frmTAXSelect();
};
MT_SCREEN(frmTAXSelect)

namespace remit {
// The chart's withholding-tax item as the chosen item, with the work code given.
void ChooseWithholdingTaxItem(const std::string& workCode);
}  // namespace remit
