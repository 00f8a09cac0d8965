#pragma once
// The two budget registers: the register of disbursement request documents of
// one month (frmTB_KohBerk, on the paged register frame) and the register of
// budget allocations of the whole year (frmTB_KoomBudget, one grid printed on
// as many sheets as it needs).
#include <string>

#include "core/register_frame.h"
#include "platform/forms/form.h"

class frmTB_KohBerk : public core::PagedRegister {
 public:
  frmTB_KohBerk();

 protected:
  void ReadRegisterRows(const std::string& month) override;
  std::string PageCellText(int col, const std::string& cell) const override;
};
MT_SCREEN(frmTB_KohBerk)

class frmTB_KoomBudget : public core::RegisterScreen {
 public:
  frmTB_KoomBudget();
  forms::Label lblFYear{this, "lblFYear"};

  void Form_Load() override;
  void FillRegisterGrid();
};
MT_SCREEN(frmTB_KoomBudget)
