#pragma once
// The advances chooser of the journal's add menu: lend an advance, disburse the
// lunch compensation, or take an advance back.
#include "journal/sub_menu.h"

class frmtYKuunSelect : public journal::SubMenuForm {
 public:
  frmtYKuunSelect();
};
MT_SCREEN(frmtYKuunSelect)
