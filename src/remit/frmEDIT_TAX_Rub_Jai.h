#pragma once
// The editor of one withheld-tax row ("TAXR", mode "Rub") or tax remittance row
// ("TAXJ", mode "Jai"): date, voucher, text, amount and the form of the money.
#include <string>

#include "journal/row_editor_frame.h"
#include "platform/db/money.h"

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

namespace remit {

// What the save of an edited tax row writes besides the row's fixed columns.
struct TaxRowEdit {
  std::string Mode;  // "Rub" (TAXR) or "Jai" (TAXJ)
  bool Remitted = false;
  int64_t D8601 = 0;
  std::string Month, DateText, Voucher, Item, ChequeNo;
  Money Amount;
  std::string SPAP, TFNo;
  std::string BankName, AccountNo;  // the row's own account
};
// Rewrites the row SelectedIdNo of the year; false when it is gone.
bool SaveTaxRowEdit(int64_t idNo, const TaxRowEdit& e);

// Whether the row's amount must stay: a withheld-tax row ("Rub") once a remittance
// names it, a remittance ("Jai") while the row it remitted stands. Changing either
// alone would leave tax withheld that no remittance pays, or paid twice.
bool TaxAmountLocked(const std::string& mode, int64_t idNo);
// The row's stored amount; 0 when it is gone.
Money StoredTaxAmount(int64_t idNo);

}  // namespace remit
