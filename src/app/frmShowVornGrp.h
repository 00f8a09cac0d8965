#pragma once
// Help: one picture of the groups of money and the kinds within them.
#include "platform/forms/form.h"

class frmShowVornGrp : public forms::Form {
 public:
  frmShowVornGrp();
  void Form_Load() override;
};
MT_SCREEN(frmShowVornGrp)
