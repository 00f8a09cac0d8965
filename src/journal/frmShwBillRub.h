#pragma once
// The receipt book's vouchers of the year, with the next number proposed below
// them; a click on the proposal hands it back to the screen that asked.
#include "platform/forms/forms.h"

class frmShwBillRub : public forms::Form {
 public:
  frmShwBillRub();
  forms::Label lblFYear{this, "lblFYear"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::PictureBox picNewNo{this, "picNewNo"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void SetupBillGrid();
  void FillBillRubList();
  void BillGridClick();
  void tmrStart_Timer();
};
MT_SCREEN(frmShwBillRub)
