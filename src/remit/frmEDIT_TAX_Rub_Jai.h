#pragma once
// The editor of one withheld-tax row ("TAXR", mode "Rub") or tax remittance row
// ("TAXJ", mode "Jai"): date, voucher, text, amount and the form of the money.
#include <string>

#include "journal/row_editor_frame.h"
#include "platform/db/money.h"
#include "remit/remit_edits.h"

class frmEDIT_TAX_Rub_Jai : public journal::RowEditorFrame {
 public:
  frmEDIT_TAX_Rub_Jai();

  forms::ControlArray<forms::Label> lblKunnBy{this, "lblKunnBy", 3};
  forms::ControlArray<forms::Label> lblKuunBy{this, "lblKuunBy", 3};
  forms::Image imgChk{this, "imgChk"};
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::PictureBox picDisable{this, "picDisable"};

  // The money form, the flow option and the withheld mark the save writes.
  std::string EditSPAP, EditTFNo, EditHUGX;
  // The amount stays as stored: the row was remitted, or the remittance's rows stand.
  bool AmountLocked = false;

  void Form_Load() override;
  void tmrStart_Timer() override;
  void lblKuunBy_Click(int index);
  void imgBtnRecd_Click() override;

 private:
  void Tick(int box);
  void ShowAccount();
};
MT_SCREEN(frmEDIT_TAX_Rub_Jai)
