#pragma once
// Two control registers of the year on the register frame: the deposit passbook
// of guarantee money held by the area office, and the documents held in lieu of
// money (loan contracts and received cheques).
#include <string>

#include "core/register_frame.h"
#include "platform/db/money.h"

class frmTB_SamudFak : public core::PagedRegister {
 public:
  frmTB_SamudFak();
  forms::Label lblFYear{this, "lblFYear"};
  // The school's bank passbooks: one button per account opens its statement.
  static constexpr int kPassbooks = 4;
  forms::ControlArray<forms::Label> lblPassbook{this, "lblPassbook", kPassbooks};
  void Form_Load() override;
  void lblPassbook_Click(int index);

 protected:
  void ReadRegisterRows(const std::string& month) override;
};
MT_SCREEN(frmTB_SamudFak)

class frmTB_TanMoney : public core::PagedRegister {
 public:
  frmTB_TanMoney();
  forms::Label lblFYear{this, "lblFYear"};
  void Form_Load() override;

 protected:
  void ReadRegisterRows(const std::string& month) override;
  std::string PageCellText(int col, const std::string& cell) const override;
};
MT_SCREEN(frmTB_TanMoney)

namespace registers {
// A passbook amount: formatted when above 0, else the dash after nine blanks.
std::string PassbookAmount(Money m);
}  // namespace registers
