#pragma once
// Rules every writer of journal rows (VORN02) follows: numbering, links, moving the
// step history of the row whose money a follow-up carries on, drawing on a cash row,
// and undoing a step. Rows are found by FYear = mdMain::CurVornYear and Id_No; an
// operation on a row that does not exist does nothing (and answers false).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/lookups.h"
#include "platform/db/money.h"

namespace db {
class Recordset;
}

// An amount typed for a journal row: at most 9,999,999,999.99 baht either way and
// at most two decimals ("12.345" is no amount of baht and satang). Larger ones
// would make the year's totals overflow. Blank or malformed text is not judged
// here (false): the screens say so with their own message.
bool AmountWithinLimits(const std::string& text);
// A text written as an amount (a sign, digits with commas between them, a point
// and decimals) that is past those limits, however many digits it has: the
// screens refuse it with kAmountLimitMessage, never as no number at all.
bool AmountPastLimits(const std::string& text);
inline constexpr const char* kAmountLimitMessage =
    "เกิดความผิดพลาด... จำนวนเงินต้องไม่เกิน 9,999,999,999.99 บาท\r\n"
    "และมีทศนิยมไม่เกิน 2 ตำแหน่ง โปรดตรวจสอบอีกครั้ง";

// A write that rests on what a screen read finds, inside its write scope, that
// the row changed since: nothing is written and the user is told this.
inline constexpr const char* kRowChangedMessage =
    "รายการนี้ถูกเปลี่ยนแปลงไปแล้วหลังจากที่หน้าจอแสดง จึงไม่มีการบันทึกหรือลบใด ๆ\r\n"
    "โปรดดูรายการที่แสดงใหม่อีกครั้ง แล้วจึงทำรายการ";

struct RowChanged : std::runtime_error {
  RowChanged() : std::runtime_error(kRowChangedMessage) {}
};

// Next Odr of a date in a fiscal year: 1 + the highest, 1 when the date has no row
// or only rows without an order.
int64_t NextDayOrder(const std::string& fiscalYear, int64_t d8601);

// Links of a new row: a row that starts a chain is its own LinkID and WG and
// continues nothing; a row that moves money of an existing row copies that row's
// LinkID and WG and continues it.
struct RowLinks {
  int64_t LinkID = 0;
  int64_t WG = 0;
  int64_t CBQID = kNoSourceRow;
};
RowLinks ChainStartLinks(int64_t newIdNo);
std::optional<RowLinks> ContinuingLinks(int64_t sourceIdNo);
void AssignLinks(db::Recordset& rs, const RowLinks& links);

// A follow-up action that carries a source row's money one stage on.
enum class FollowUp {
  CashDeposit,             // "SVCSH", stage 2
  ChequeDeposit,           // "SVCHQ", stage 2
  Withdrawal,              // "WDW", stage 2
  TaxBatchRemittance,      // "TAXJ" batch, stage 2
  PubBatchRemittance,      // "PUBJ" batch, stage 2
  TaxSingleRemittance,     // from the journal, stage 2
  PubSingleRemittance,     // from the journal, stage 2
  GuaranteeDeposit,        // "FK1"/"FK2", stage 2
  GuaranteeReturn,         // "KN1"/"KN2" by the guarantee screen, stage 3
  GuaranteeReturnJournal,  // "KN1"/"KN2" by the journal's follow-up, stage 3
  AdvanceReturn,           // "KNN", stage 3
};
int StageOf(FollowUp kind);

struct StepAction {
  StepAction() = default;
  StepAction(std::string dateText, std::string voucher, Money amount)
      : DateText(std::move(dateText)), Voucher(std::move(voucher)), Amount(amount) {}

  std::string DateText;  // display date of the action
  std::string Voucher;
  Money Amount;
  std::string Due;  // guarantee deposit: due date as typed
  // Tax batch: the LinkID and WG taken from its first ticked row.
  std::optional<int64_t> BatchLinkID, BatchWG;
  // Withdrawal: the action takes all the row holds (a follow-up from the row's
  // own marker), whatever its group holds besides.
  bool WholeRow = false;
};

// Sum(BNK) of a money group: the bank money its rows still hold; 0 when none.
Money GroupBankMoney(int64_t wg);
// The bank money of a money group that lies in the account bbId: its bank money
// less what its rows put in other named accounts (a row naming no account counts
// for any).
Money GroupBankMoneyIn(int64_t wg, const std::string& bbId);
// Sum(BNK) of a kind of money (FID) over the year: its money in the bank; 0 when none.
Money FundBankMoney(const std::string& fid);
// The kind's bank money that lies in the account bbId, counted as GroupBankMoneyIn
// counts a group's.
Money FundBankMoneyIn(const std::string& fid, const std::string& bbId);
// Sum(HNDBal) of a money group: the cash its rows still hold; 0 when none.
Money GroupCashLeft(int64_t wg);
// The sum of HNDBal that leaves out cash a group holds for others: withheld tax and
// State revenue riding in another row's group while they wait to be remitted. Their
// remittance takes that cash out later, so the school's own payments, deposits and
// advances never may. Unqualified columns of VORN02.
inline constexpr const char* kOwnCashSum =
    "Sum(CASE WHEN WRKCode IN ('TAXR', 'PUBR') AND Status = 'ROR' AND SPAP = 'CSH' AND SIT = 'HND' "
    "AND Id_No <> IFNULL(WG, 0) THEN 0 ELSE HNDBal END)";
// What a money group holds in cash of its own (kOwnCashSum); 0 when none.
Money GroupOwnCash(int64_t wg);
// What the group can give out on `day` and still hold cash on every later day:
// the least it holds of its own at the end of that day or of any day after it.
// 0 when it holds none on the day (cash that arrives later is not there yet).
Money GroupOwnCashFrom(int64_t wg, int64_t day);

// Kinds of money (CATR) the school holds for others: withheld tax and State revenue,
// which are remitted, and guarantees, which are deposited with the area office or
// returned. A payment or an advance never takes them.
inline constexpr const char* kHeldForOthersCatr = "('TAX', 'PUB', 'PKN')";
bool FundHeldForOthers(const std::string& fid);
// The same of a fund whose kind of money is known.
bool HeldForOthersCatr(const std::string& catr);

// A cash row leaves the hand once its money group holds no more cash of its own,
// `goingOut` being cash about to leave the group, whatever share of the row's own
// amount went: the rest may have been paid out or deposited.
bool GroupLeftWithoutCash(int64_t wg, Money goingOut = Money());
// Settles (SIT and Status "-") the year's row idNo when it is cash in hand ("CSH",
// "HND") and its group holds no more cash. Answers whether it settled the row.
bool SettleCashRowWithoutGroupCash(int64_t idNo);

// Moves the source row's step history to the action's stage (STEPNOW, the stage's
// slot with the state before the action), settles it and copies the action's date,
// voucher and amount, with the differences each kind of follow-up has. The guarantee
// kinds find the row also by workCode. A withdrawal moves the row only when it takes
// the last of the group's bank money (or all of the row); a partial one leaves it as
// it is. Returns false when there is no such row.
bool MarkSourceRow(int64_t idNo, FollowUp kind, const StepAction& action, const std::string& workCode = "");

// A guarantee's receipt row when the guarantee is returned: the return's date, voucher
// and amount, and the return remark in Rem.
bool StampGuaranteeReturn(int64_t receiptIdNo, const StepAction& action, const std::string& remark);

// Adds amount to the cash row's JCsh (empty counts as 0) and settles the row when
// JCsh reaches its Amt.
bool AddToSourceJCsh(int64_t cashIdNo, Money amount);

// The slot a withdrawal keeps a row's state in: its stage's (2), or the next one
// for a row born at stage 2 (a deposit, a transfer's receipt), whose slot 2 holds
// what it was born with.
int WithdrawalSlot(const db::Recordset& rs);
// The step code of a row in the bank at its own stage, which a withdrawal or a
// transfer overwrote: its deposit's, a transfer's receipt, interest the bank
// screen recorded, or a receipt into the bank.
std::string OwnBankStepCode(const db::Recordset& rs);

// Undoes the row's last step from its step history; STEPNOW "1" (or any other
// value) leaves the row as it is.
bool UndoJournalStep(int64_t idNo);
// Undoes a guarantee row's last step (row found by workCode and Id_No).
bool UndoGuaranteeStep(const std::string& workCode, int64_t idNo);
// Clears the return data of a guarantee row; its step history stays.
bool ClearGuaranteeReturn(const std::string& workCode, int64_t idNo);
