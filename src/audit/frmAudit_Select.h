#pragma once
// The choice of self-audit by accounting system: the 2515 system for secondary
// and extended-opportunity schools above, the 2544 system for primary schools
// below; the system that does not fit the school's level is refused.
#include "platform/forms/forms.h"

class frmAudit_Select : public forms::Form {
 public:
  frmAudit_Select();
  forms::ControlArray<forms::Label> lblAuditType{this, "lblAuditType", 2};

  void Form_Load() override;               // CenteredFormLoad
  void Form_Unload(int& Cancel) override;  // ReportUnload
  void lblAuditType_Click(int index);
};
MT_SCREEN(frmAudit_Select)
