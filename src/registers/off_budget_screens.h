/*
 * Declares two forms used in turn: a list that stores the chosen item's code, and the register
 * that reads it. The register keeps the month's lines in memory and shows them a page at a time.
 * Its month must be set before a fill, and a fill must precede paging or printing.
 */
#pragma once
// The off-budget money register: the picker of the year's off-budget items,
// and the register of one item for one month with its pages and print.
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "registers/off_budget.h"

class frmTB_NBG_List : public forms::Form {
 public:
  frmTB_NBG_List();
  forms::FlexGrid mfgOutBudgetNm{this, "mfgOutBudgetNm"};
  forms::Image imgExit{this, "imgExit"};
  forms::Timer tmrStart{this, "tmrStart"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void SetupItemListGrid();
  void FillItemList();
  void mfgOutBudgetNm_Click();
};
MT_SCREEN(frmTB_NBG_List)

class frmTB_OffBudgetMoney : public forms::Form {
 public:
  frmTB_OffBudgetMoney();
  forms::Label lblVornItemName{this, "lblVornItemName"};
  // "ประเภท<group>  รายการ", set to end where the item's name begins.
  forms::Label lblGroupHeading{this, "lblGroupHeading"};
  forms::PictureBox picSelectMonth{this, "picSelectMonth"};
  forms::ControlArray<forms::Label> lblOfMnth{this, "lblOfMnth", 12};
  // Twelve strips, one for each ticked month, in fiscal order.
  forms::ImageList imgListMonth{this, "imgListMonth"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::FlexGrid mfgVornTransMonth{this, "mfgVornTransMonth"};
  forms::FlexGrid mfgVornTransYear{this, "mfgVornTransYear"};
  // Never visible; holds the brought-forward balances in columns 5 to 8.
  forms::FlexGrid mfgVornYokMa{this, "mfgVornYokMa"};
  forms::ComboBox cboPageNo{this, "cboPageNo"};
  forms::Image imgBtnPrint{this, "imgBtnPrint"};
  forms::Timer tmrStart{this, "tmrStart"};
  // Closes the form after a print.
  forms::Timer tmr0{this, "tmr0"};

  std::string ChosenMonthCode, PreviousMonthCode;
  // Ten texts a line, as in the grid, plus one blank row at the end that RegisterLineCount leaves
  // out.
  std::vector<std::vector<std::string>> RegisterRows;
  int RegisterLineCount = 0;
  int RegisterPageCount = 0;

  void Form_Load() override;
  void tmrStart_Timer();
  void lblOfMnth_Click(int index);
  void SetupOffBudgetGrids();
  void FillRegisterGrid(const std::string& monthCode, const std::string& itemCode);
  void ShowRegisterPage(int page);
  void PageComboClick();
  void PrintRegisterPage();
  int PageShown() const { return pageShown_; }

 private:
  void PrintRegisterHeader();
  void ShowMonth(int position);
  // Page last shown, counted from 1; 0 until the first fill.
  int pageShown_ = 0;
};
MT_SCREEN(frmTB_OffBudgetMoney)
