#pragma once
// The register of state revenue received and remitted, one month of the
// fiscal year at a time, with the month's and the year's totals.
#include <string>

#include "platform/forms/form.h"
#include "registers/state_revenue.h"

class frmTB_PUB : public forms::Form {
 public:
  frmTB_PUB();

  forms::Label lblFYear{this, "lblFYear"};
  forms::ControlArray<forms::Label> lblCheckBox{this, "lblCheckBox", 12};
  forms::ControlArray<forms::Label> lblOfMnth{this, "lblOfMnth", 12};
  forms::Image imgCheckMark{this, "imgCheckMark"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::FlexGrid mfgVornTransMonth{this, "mfgVornTransMonth"};
  forms::FlexGrid mfgVornTransYear{this, "mfgVornTransYear"};
  forms::Image imgBtnPrint{this, "imgBtnPrint"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::Timer tmr0{this, "tmr0"};

  std::string ChosenMonthCode;
  std::string FilledMonthCode;  // the month the grids were last filled for
  registers::StateRevenueMonth Shown;  // the figures of the month on show

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmrStart_Timer();
  void lblOfMnth_Click(int index);
  void SetupStateRevenueGrids();
  void FillRegisterGrid(const std::string& monthCode);
  void FillYearToDateTotals();
  void PrintRegisterPage();

 private:
  void PrintRegisterHeader(bool lastSheet);
  void Tick(int position);
};
MT_SCREEN(frmTB_PUB)
