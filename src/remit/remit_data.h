#pragma once
// What the state-revenue remittance screens read of the journal for the current
// fiscal year (mdMain::CurVornYear): the rows awaiting remittance, one recorded
// remittance and the cash held. Every read opens its own read connection; nothing
// is written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace remit {

// A state-revenue row (or a remittance of it) as the lists show it. Texts are
// trimmed, "" where Null; the optional ones are empty where Null; TrnDate, BB_Id
// and BB_Nm are as stored (untrimmed).
struct StateRevenueRow {
  int64_t IdNo = 0, D8601No = 0;  // D8601No 0 for Null
  std::string Id_No, LinkID, CATR, SBCATR, WRKCode, Ref, Item, MainGrp, SubGrp, ItemCode, D8601, JBLev, SPAP, SIT, WG,
      CBQID;
  std::optional<std::string> FID, RKN, Mnth;
  std::optional<std::string> TrnDate, BB_Id, BB_Nm;
  std::optional<Money> Amt;
};

// State revenue awaiting remittance (CATR "PUB", Status "ROR"), by day and Id_No.
std::vector<StateRevenueRow> ReadStateRevenueAwaiting();
// Its statement (bound: the year).
std::string StateRevenueAwaitingQuery();
// Remittance row idNo (WRKCode "PUBJ"); none when it is gone.
std::optional<StateRevenueRow> ReadStateRevenueRemittance(int64_t idNo);
// State revenue's cash in hand: the sum over its funds held as cash in hand
// (SPAP "CSH", SIT "HND") whose cash is above zero.
Money StateRevenueCashInHand();
// Its statement (bound: the year): one sum per such fund.
std::string StateRevenueCashInHandQuery();

}  // namespace remit
