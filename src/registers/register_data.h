#pragma once
// What the small control registers read of the journal and the bank accounts for
// the current fiscal year (mdMain::CurVornYear). Each list is handed to `take` row
// by row in one struct refilled from row to row, texts "" where Null unless kept
// optional; every read opens its own read connection; nothing is written.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace registers {

// A voucher of the payment voucher register's books (CodeJ "BK" or "BJ"), by day
// and Id_No. D8601, TrnDate and Ref trimmed; CodeJ and Item as stored.
struct VoucherRow {
  std::optional<std::string> D8601;
  std::string TrnDate, CodeJ, Ref, Item;
  std::optional<Money> Amt;
};
void ForEachVoucher(const std::function<void(const VoucherRow&)>& take);

// A guarantee-money row (PKT "Y"): receipts, deposits, returns and those brought
// forward, by day and Id_No. WRKCode and KNNDate trimmed, the rest as stored; WG 0
// where Null. A guarantee's rows share its key: their money group (WG), or the
// row's own Id_No where it has none.
struct GuaranteeRow {
  int64_t Id_No = 0, WG = 0;
  std::string WRKCode, Item, SBCATR, Ref, Ref2, KNNDate, YM, SIT;
  std::optional<std::string> TrnDate, DUE, TrnDate2, TrnDate3;
  std::optional<Money> Amt, Amt2;
};
inline int64_t GuaranteeKeyOf(int64_t idNo, int64_t wg) { return wg > 0 ? wg : idNo; }
// The keys of the year's guarantees in the order of their first rows, read from
// the index alone; the rows of the guarantees of `keys`.
std::vector<int64_t> GuaranteeKeys();
void ForEachGuaranteeRow(const std::vector<int64_t>& keys, const std::function<void(const GuaranteeRow&)>& take);
std::string GuaranteeKeysQuery();
std::string GuaranteeRowsQuery(const std::vector<int64_t>& keys);

// A row of guarantee money with the area office (PKT "Y", JBLev "F" deposited or
// "K" withdrawn), by day and Odr. Rem trimmed, the rest as stored.
struct PassbookRow {
  std::optional<std::string> TrnDate;
  std::string Ref, JBLev, Rem;
  std::optional<Money> Amt2, Amt3;
};
void ForEachPassbookRow(const std::function<void(const PassbookRow&)>& take);

// A document held in lieu of money (WRKCode "YMM" loan contracts, "RCHQ" received
// cheques), by day and Id_No. WRKCode as stored, the rest trimmed.
struct DocumentRow {
  std::optional<std::string> D8601;
  std::string TrnDate, WRKCode, Status, Item, CHQ_No, Ref, TrnDate2, Rem;
  std::optional<Money> Amt;
};
void ForEachDocumentRow(const std::function<void(const DocumentRow&)>& take);

// The school's bank accounts by BB_No: number and name, trimmed.
struct PassbookAccount {
  std::string BB_Id, BB_Nm;
};
std::vector<PassbookAccount> PassbookAccounts();

}  // namespace registers
