#pragma once
// What the balance views read of the journal for the current fiscal year
// (mdMain::CurVornYear). Every read opens its own read connection; nothing is
// written.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/money.h"

namespace bank {

// The year's rows of cash in hand (bound: the year), in the list's order.
std::string CashInHandRowsQuery();
// Each money group's cash left in the year (bound: the year).
std::string GroupCashQuery();

// A row of the year's cash in hand (SPAP "CSH" or "DAC", SIT "HND") with the cash
// its money group still holds. The texts are trimmed, as stored ("" for Null), and
// hold only while the row is being handed over.
struct CashInHandRow {
  std::string_view fundName;  // "" when the chart has no fund of that number
  Money left;
  std::string_view MainGrp, SubGrp, ItemCode, FID, CATR, Id_No, LinkID, WG, CBQID;
};
// Hands each row of the year's cash in hand to `take`, by fund and Id_No: a row
// counts with what its money group still holds (a receipt partly paid out holds
// only the rest), and one whose group holds nothing is passed over unread; a group
// with several rows in hand comes once, with the first of them.
void ForEachCashInHandRow(const std::function<void(const CashInHandRow&)>& take);

// A line of an account's statement: a row of the year that moves the account's
// money. FTran, YM and the fund's name trimmed, the date as stored ("" for Null).
struct StatementRow {
  std::string TrnDate, FTran, YM, fundName;
  Money BNK;
  int64_t D8601 = 0;
};
// The rows of the year that move account bbId's money (BNK not 0), by day and
// Id_No: every one, so that the statement ends on the balance the pickers show.
// Money a transfer moved on stays on the row it came in by until the transfer's
// day, and leaves the account then on a line of its own.
std::vector<StatementRow> ReadAccountStatement(const std::string& bbId);
// The same lines handed to `take` one by one as they are read; the texts hold only
// while the line is being handed over.
struct StatementLine {
  std::string_view TrnDate, FTran, YM, fundName;
  Money BNK;
  int64_t D8601 = 0;
};
void ForEachStatementLine(const std::string& bbId, const std::function<void(const StatementLine&)>& take);
// Its statements (bound: the year, the account): the rows that move its money,
// and the transfers that moved money on from them.
std::string StatementQuery();
std::string MovedFromAccountQuery();

}  // namespace bank
