#pragma once
// The state-revenue chooser of the journal's add menu: receive state revenue, or
// remit what is held to the treasury.
#include "journal/sub_menu.h"

class frmPUBSelect : public journal::SubMenuForm {
 public:
  frmPUBSelect();
};
MT_SCREEN(frmPUBSelect)
