#pragma once
// The editor of one brought-forward row, opened from the journal in its edit
// mode for the row SelectedIdNo: the same entry panel as the opening-balances
// screen, the row shown alone in its list, rewritten in place on record.
#include <cstdint>

#include "openbal/yokma_panel.h"

class frmEDIT_YokMa : public openbal::YokMaPanelForm {
 public:
  frmEDIT_YokMa();

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void imgBtnRecd_Click() override;
  void imgBtnCancel_Click();

  void FillEditYokMaGrid(int64_t idNo);
  void LoadYokMaRow(int64_t idNo);

 protected:
  void NoKindChosen() override {}
};
MT_SCREEN(frmEDIT_YokMa)
