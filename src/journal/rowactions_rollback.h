#pragma once
// Moving a source row back when the row that carried its money on is deleted.
// Each writes one row of the current fiscal year and answers whether it found it.
// SIT and Status always come back together: a row is never left "in hand" while
// its Status still says it is settled, nor the other way round.
#include <cstdint>
#include <string>

#include "platform/db/money.h"

namespace journal {

// STEPNOW k (2..4) -> k-1, state from slot k, slot k emptied. Other stages: unchanged.
bool RollbackLastStep(int64_t idNo);
// State from slot k (STEPNOW 2..4), STEPNOW kept.
bool RollbackStepFields(int64_t idNo);
// The "TAXR" row back to stage 1 with the state of slot 2 (SPAP kept); a "WDW"
// row of withheld tax (020701) takes the state of slot 2 and stays at stage 2.
// Either way the remittance's date, voucher, amount and TrnOUT go with it.
bool RollbackTaxStep(int64_t idNo);
// The row a remittance paid out: a withdrawal row waits again at its own stage 2
// (state from slot 2), any other row one stage back; what the remittance wrote on
// it (slot, date, voucher, amount, TrnOUT) is emptied.
bool RollbackRemittedStep(int64_t idNo);
// A guarantee row (found by work code too) one stage back from 2 or 3.
bool RollbackGuaranteeStep(const std::string& workCode, int64_t idNo);
// The guarantee receipt's return data emptied; its stage kept.
bool ClearGuaranteeReturnData(const std::string& workCode, int64_t idNo);
// The "YMM" advance takes its state from slot 3; the return's date, voucher and
// amount are emptied (Ref2 back to the advance's own key).
bool RollbackAdvanceStep(int64_t idNo);
// The first row of group g with the work code takes its state from slot 1.
bool RestoreReceivedState(const std::string& workCode, int64_t wg);
// The row a deposit moved to stage 2 back at its own stage, its slot 2 emptied,
// once no other deposit of it stands.
bool UndoDepositStep(int64_t idNo);
// A cash row ("CSH") in hand again, with the status it was received with.
bool ReopenCashRow(int64_t idNo);
// Lowers the cash row's JCsh by amount; the row is in hand again (SIT and Status)
// once JCsh is below its Amt, the amount at which a payment closes it.
bool ReturnCashTaken(int64_t idNo, Money amount);

// The source of the transfer editor's row back from its stage 4 to its own stage.
bool UndoTransferOutStep(int64_t idNo);

// Gives a transferred amount back to the row it was moved from: BNK, FLWBNK and
// AMTR raised by amount. With transfer transferIdNo gone and no other transfer of
// it left, the source continues nothing again (CBQID 999).
bool ReturnBankTransferred(int64_t idNo, Money amount, int64_t transferIdNo);

}  // namespace journal
