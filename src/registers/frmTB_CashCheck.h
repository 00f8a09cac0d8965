#pragma once
// The cash-on-hand check of one day: each fund's cash, bank money and deposit
// with the disbursing unit, block by block, with the totals and the signature
// block of the finance officer and the money-keeping committee.
#include <cstdint>
#include <vector>

#include "platform/forms/form.h"
#include "registers/cash_check.h"

class frmTB_CashCheck : public forms::Form {
 public:
  frmTB_CashCheck();

  forms::Label lblSchoolName{this, "lblSchoolName"};
  forms::Label lblDateReport{this, "lblDateReport"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::FlexGrid mfgVornTransTotal{this, "mfgVornTransTotal"};
  forms::Label lblVornOfficial{this, "lblVornOfficial"};
  forms::ControlArray<forms::Label> lblCommt{this, "lblCommt", 3};
  forms::Timer tmrStart{this, "tmrStart"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmrStart_Timer();
  void FillCashCheckGroup(int64_t day, const std::string& mainGroup);
  void ShowCashCheckTotals();

 private:
  std::vector<registers::CashCheckRow> shown_;
};
MT_SCREEN(frmTB_CashCheck)
