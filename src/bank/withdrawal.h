#pragma once
// A withdrawal turns a fund's bank money into cash in hand: the row drawn on (the
// source) moves to stage 2 when the withdrawal takes the last of its bank money,
// and a row of kind "W" takes the amount out of the bank into the hand. Two
// screens record one: the bank screen (any part of a fund's bank money) and the
// follow-up from a waiting row's marker (all of that row's money).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/value.h"

namespace bank {

enum class WithdrawalOrigin { BankMenu, FollowUp };

// What a withdrawal row says: its day, text, amount, account and fund.
struct WithdrawalRowData {
  int64_t D8601 = 0;
  std::string Mnth;
  std::string DateText, Item;
  Money Amount;
  std::string BB_Id, Bank;
  std::string MainGrp, SubGrp, ItemCode, FID, CATR;
};

struct WithdrawalEntry : WithdrawalRowData {
  WithdrawalOrigin Origin = WithdrawalOrigin::BankMenu;
  // The row drawn on; SourceIdNo 0: none (the withdrawal starts a chain of its own).
  int64_t SourceIdNo = 0, SourceLinkID = 0, SourceWG = 0;
  bool HasSource() const { return SourceIdNo != 0; }
};

// The withdrawal row's columns, with each origin's differences.
std::vector<std::pair<std::string, db::Value>> WithdrawalColumns(int64_t idNo, const WithdrawalEntry& e);

// The source row to stage 2 when the withdrawal takes the last of its group's bank
// money (a follow-up takes all of its row); a partial one leaves it as it is.
void MarkWithdrawnStep(int64_t sourceIdNo, Money amount, WithdrawalOrigin origin);
// Adds the withdrawal row under idNo.
void SaveWithdrawal(int64_t idNo, const WithdrawalEntry& e);
// The whole record, in one write scope: the source's mark (when it has one), the
// number, the row. Returns the new row's number.
int64_t RecordWithdrawal(const WithdrawalEntry& e);

// What the withdrawal editor changes of a withdrawal row.
using WithdrawalEdit = WithdrawalRowData;
// Rewrites the year's withdrawal row ("W") idNo, then settles the row it drew on
// when its group's bank money is gone, or reopens it when the new amount leaves
// some; one write scope. False when there is no such row (nothing written).
bool RewriteWithdrawalRow(int64_t idNo, const WithdrawalEdit& e);

// The bank money a row's group still holds (what a withdrawal from it may take);
// 0 when the year has no such row.
Money SourceBankMoney(int64_t sourceIdNo);
// What the withdrawal row idNo may take when it is rewritten: what the row it drew
// on holds besides it or, without such a row, its account's balance besides it.
Money RewriteCeiling(int64_t idNo);

// The row a withdrawal drew on: CSHMJ for the bank screen's, WDJ for the
// follow-up's; 0 when it started its own chain.
int64_t WithdrawalSource(int64_t withdrawalIdNo);

}  // namespace bank
