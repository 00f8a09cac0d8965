#pragma once
// The cash book of the fiscal year: receipts on the left, payments on the
// right, each date closed by its carried-forward, total and brought-forward
// lines; shown 22 lines a page, printed whole or the page shown.
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "registers/cash_book.h"

class frmTB_CashBook : public forms::Form {
 public:
  frmTB_CashBook();

  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::FlexGrid mfgVornTransTemp1{this, "mfgVornTransTemp1"};
  forms::FlexGrid mfgVornTransTemp2{this, "mfgVornTransTemp2"};
  forms::FlexGrid mfgVornTransTemp3{this, "mfgVornTransTemp3"};
  forms::ComboBox cboPageNo{this, "cboPageNo"};
  forms::ControlArray<forms::Label> lblBoxFontSize{this, "lblBoxFontSize", 3};
  forms::ControlArray<forms::Label> lblFontSize{this, "lblFontSize", 3};
  forms::Image imgCheck{this, "imgCheck"};
  forms::Image imgBtnDailyRept{this, "imgBtnDailyRept"};
  forms::Image imgBtnPrint{this, "imgBtnPrint"};          // the whole book
  forms::Image imgBtnPrintPage{this, "imgBtnPrintPage"};  // the page shown only
  forms::Timer tmrStart{this, "tmrStart"};
  forms::Timer tmr0{this, "tmr0"};

  // The book, read at opening; its lines are made a page at a time.
  registers::CashBook Book;
  int RegisterRowCount = 0;
  int RegisterPageCount = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void SetupCashBookGrids();
  void tmrStart_Timer();
  void FillRegisterGrid();
  void ShowRegisterPage(int page);
  void PageComboClick();
  void lblFontSize_Click(int index);
  void imgBtnDailyRept_Click();
  void PrintRegisterPage();
  void PrintWholeBook();
  void PrintRegisterHeader(int page);
  void tmr0_Timer();
  // The page the grid shows (0 before one is shown).
  int PageShown() const { return pageShown_; }

 private:
  void PrintLine(const registers::CashLine& line, double y);
  std::vector<registers::CashLine> PageLines(int page) const;
  void PrintBook(int first, int last);
  std::string openerTag_;
  int pageShown_ = 0;
};
MT_SCREEN(frmTB_CashBook)
