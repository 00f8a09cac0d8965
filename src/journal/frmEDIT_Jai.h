#pragma once
// The payment row editor: corrects the date, voucher, text and amount of one
// payment row, and moves the cash its paying row gave by the change.
#include "journal/row_editor_frame.h"

class frmEDIT_Jai : public journal::RowEditorFrame {
 public:
  frmEDIT_Jai();

  forms::ControlArray<forms::Label> lblKunnBy{this, "lblKunnBy", 3};
  forms::ControlArray<forms::Label> lblKuunBy{this, "lblKuunBy", 3};
  forms::Image imgChk{this, "imgChk"};
  forms::Label lblTax{this, "lblTax"};

  Money LoadedAmount;
  int64_t PayingRow = 0;
  std::string TaxMark, OptionNo, MoneyForm, ColumnSet;

  void lblKuunBy_Click(int index);

 protected:
  void tmrStart_Timer() override;
  void imgBtnRecd_Click() override;
};
MT_SCREEN(frmEDIT_Jai)
