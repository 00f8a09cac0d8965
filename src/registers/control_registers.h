#pragma once
// The small control registers of the year on the register frame: the payment
// voucher register (vouchers of the "BK" and "BJ" books) and the guarantee
// deposit register (guarantee-money rows).
#include <cstdint>
#include <string>
#include <vector>

#include "core/register_frame.h"

class frmTB_KooJai : public core::PagedRegister {
 public:
  frmTB_KooJai();
  forms::Label lblFYear{this, "lblFYear"};
  void Form_Load() override;

 protected:
  void ReadRegisterRows(const std::string& month) override;
  std::string PageCellText(int col, const std::string& cell) const override;
};
MT_SCREEN(frmTB_KooJai)

class frmTB_Fahk : public core::PagedRegister {
 public:
  frmTB_Fahk();
  forms::Label lblFYear{this, "lblFYear"};
  void Form_Load() override;

 protected:
  // The guarantees counted; a page's lines read when it is shown.
  void ReadRegisterRows(const std::string& month) override;
  void ReadPageRows(int page) override;

 private:
  std::vector<int64_t> keys_;  // of the guarantees, a line each, in order
  std::vector<bool> read_;     // which lines hold their texts
};
MT_SCREEN(frmTB_Fahk)
