#pragma once
// A transfer lowers the bank money of the row it moved from where that row
// stands, on the day that money came in, while the row the money went to is
// dated on the transfer's own day. Until that day the money was still where it
// came in: whatever states a day's bank money counts it back on its source.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/money.h"

// The row a transfer row (alias `t`, RKN "RTNF") moved its money from, as an SQL
// expression: the editor's row keeps its source as its chain, the screen's as the
// row it continues. No row is numbered as a row that continues nothing.
std::string TransferSourceOf(const std::string& t);

// Money moved on after a day from rows dated up to it, by what the source row
// is: its fund, main group, category and account as stored.
struct BankMovedLater {
  std::string fid, mainGrp, catr, bbId;
  Money amount;
};
// Its statement: ?1 the year, ?2 the day.
std::string BankMovedLaterQuery();
std::vector<BankMovedLater> ReadBankMovedLater(int64_t day);
