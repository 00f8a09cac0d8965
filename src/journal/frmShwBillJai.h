#pragma once
// The vouchers of a payment, return or advance book of the year (BillBookCode),
// with the next number proposed below them, handed back by CallerTag.
#include <string>

#include "platform/forms/forms.h"

class frmShwBillJai : public forms::Form {
 public:
  frmShwBillJai();
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::Label lblFYear{this, "lblFYear"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::PictureBox picNewNo{this, "picNewNo"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void SetupBillGrid();
  void FillBillJaiList(const std::string& book);
  void BillGridClick();
  void tmrStart_Timer();
};
MT_SCREEN(frmShwBillJai)
