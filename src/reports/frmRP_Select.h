#pragma once
// The choice of the daily cash balance report's layout: the 2515 layout of
// secondary schools or the 2544 layout of primary schools.
#include "platform/forms/form.h"

class frmRP_Select : public forms::Form {
 public:
  frmRP_Select();
  forms::ControlArray<forms::Label> lblReportType{this, "lblReportType", 2};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void lblReportType_Click(int index);
};
MT_SCREEN(frmRP_Select)
