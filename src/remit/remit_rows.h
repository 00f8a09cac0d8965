#pragma once
// Remitting held journal rows (withheld tax, state revenue): each held row is
// moved to its second step and gets a payment row of its own that pays its
// amount out of cash. A batch or a single remittance is one write scope: it lands
// whole or not at all.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace remit {

enum class RemitMode { TaxBatch, TaxSingle, PubBatch, PubSingle };

// The day and texts that the screen gives every row of one remittance.
struct RemitDay {
  int64_t D8601 = 0;
  std::string Month;     // "01".."12"
  std::string DateText;  // TrnDate form
  std::string Voucher;
  std::string Item;
};

// One held row as the screen hands it over.
struct HeldRow {
  int64_t IdNo = 0;
  int64_t LinkID = 0;
  int64_t WG = 0;
  std::string MainGrp, SubGrp, ItemCode, FID, CATR;
  Money Amount;
  std::string ItemName = {};  // state revenue: appended to a batch row's text
};

// The held row as stored, read before it is marked.
struct HeldState {
  std::string WRKCode, SPAP, SIT, Status, HUGX, FID;
  int64_t D8601 = 0;
  bool Waiting() const { return Status == "ROR"; }
  bool CashInHand() const { return SPAP == "CSH" && SIT == "HND"; }
  // Money in a bank account or a cheque: not cash that a remittance can pay out.
  bool InBankOrCheque() const { return SPAP == "BNK" || SPAP == "CHQ" || SIT == "BNK" || SIT == "CHQ"; }
  bool HeldAsCheque() const { return SPAP == "CHQ" && SIT == "CHQ"; }
};
std::optional<HeldState> ReadHeldRow(int64_t idNo);

// Messages of a held row whose money is still in a bank account or a cheque.
inline constexpr const char* kRefusalTitle = "ระบบแจ้งการทำงาน";
std::string BankOrChequeMessage(bool cheque);

// Remits every row under one day, each out of its own money group (a tax batch
// links its rows on the first row's link);
// rows no longer waiting, or whose money is not cash, are passed over. Answers
// the Id_No of each remittance row written.
std::vector<int64_t> WriteRemittance(RemitMode mode, const std::vector<HeldRow>& rows, const RemitDay& day);

}  // namespace remit
