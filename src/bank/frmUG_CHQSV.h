#pragma once
// The deposit of one received cheque, whole, into an account: opened from the
// journal's waiting-cheque marker with the cheque handed over, or from the bank
// menu with the cheque chosen in the screen's own list.
#include <cstdint>
#include <vector>

#include "bank/bank_data.h"
#include "bank/bank_frame.h"

class frmUG_CHQSV : public bank::BankScreen {
 public:
  frmUG_CHQSV();

  forms::FlexGrid mfgCHQ{this, "mfgCHQ"};
  forms::Frame Frame1{this, "Frame1"};
  forms::PictureBox picBankList{this, "picBankList"};
  forms::FlexGrid mfgBankAndBookBank{this, "mfgBankAndBookBank"};

  // D8601 of each listed cheque, by line.
  std::vector<int64_t> ChequeDates;

  void Form_Load() override;
  void StartTimer();
  void LoadPendingCheques();
  void mfgCHQ_Click();
  void RecordButtonCheck_Click();
};
MT_SCREEN(frmUG_CHQSV)

namespace bank {
// The cheque list of the cheque screens; its columns take 7060.
inline constexpr int kChequeListLeft = 120, kChequeListWidth = 7140;
// The cheque list and the account list of the cheque screens.
void SetupChequeGrid(forms::FlexGrid& mfgCHQ, forms::FlexGrid& mfgBankAndBookBank);
// A cheque's line of the cheque list: number, dateText, item and amount shown,
// then its item codes, kind, chain and fund hidden.
void FillChequeLine(forms::FlexGrid& mfgCHQ, int line, const StoredRow& row, const std::string& dateText);
// The calendar and entry boxes of the cheque screens: day, account (locked) and the
// whole cheque's amount, held in Frame1 out of reach.
void PlaceChequeDepositBoxes(BankScreen& s, forms::Frame& Frame1);
// The cheque date rule with the fiscal year: a day before the cheque's receipt
// (mdMain::SelectedD8601) or outside the year is refused.
std::function<bool(const core::PickedDate&)> ChequeDayCheck();
}  // namespace bank
