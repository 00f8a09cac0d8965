#pragma once
// The remittance editors' reads and writes of one stored row: a state-revenue
// remittance's day, voucher and text; a withheld-tax row or its remittance.
#include <cstdint>
#include <string>

#include "platform/db/money.h"

namespace remit {

// Rewrites the date, voucher and text of remittance row idNo of the year, and its
// voucher book (CodeJ) by the voucher's first two characters.
void SavePubRemitEdit(const std::string& fiscalYear, int64_t idNo, int64_t d8601, const std::string& month,
                      const std::string& dateText, const std::string& voucher, const std::string& item);
// "BR", "BK" or "BJ" by a voucher's first two characters; "" for any other.
std::string VoucherBookOf(const std::string& voucher);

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
