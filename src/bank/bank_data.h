#pragma once
// What the bank screens read of the journal for the current fiscal year
// (mdMain::CurVornYear). Every read opens its own read connection; nothing is
// written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/journal_rules.h"
#include "journal/payment_cash.h"
#include "platform/db/money.h"

namespace bank {

// A fund's row held in the bank (or as interest) whose money group still holds
// bank money, with that money.
// Left is the Sum(BNK) of its group.
using BankSourceRow = journal::CashRow;
// The fund's rows that hold or brought bank money (SPAP "BNK" or "INT", or BNK above
// 0, as a deposit has) whose group holds bank money, the first of each group, by
// Id_No. Rows without a group are left out: group 0 is no one's.
std::vector<BankSourceRow> ReadFundBankRows(const std::string& fid);
// The fund's bank money: Sum(BNK) of its rows of the year.
using ::FundBankMoney;

// Per fund of the year, in FID order, Sum(BNK) of its rows; the FID trimmed ("" for
// Null), the sum empty where every BNK summed is Null. A fund whose sum is not 0
// tells whether a withdrawal can draw on it (ReadFundBankRows would find a row),
// and comes with the chart's name and short name (trimmed, "" where the chart has
// none).
struct FundBankSum {
  std::string fid;
  std::optional<Money> sum;
  bool drawable = false;
  std::string name, shortName;
};
std::vector<FundBankSum> ReadBankSumsByFund();
// Its statement (bound: the year).
std::string BankSumsByFundQuery();

// What the cash is taken for: a loan (an advance) takes none of the money held for
// others; a deposit takes no withheld tax, which waits in hand for its remittance.
enum class CashUse { Deposit, Lending };
// A fund (FID trimmed) and its cash in hand.
struct FundCash {
  std::string fid;
  Money cash;
};
// Per fund, Sum(HNDBal) of the year's "CSH" rows that the use may take, funds
// above 0 only, in FID order.
std::vector<FundCash> ReadFundsCashInHand(CashUse use);

// The stored amount of row idNo of the year; empty when the row is gone or its
// amount is Null.
std::optional<Money> StoredRowAmount(int64_t idNo);
// The day (D8601) of row idNo of the year; 0 when the row is gone or has none.
int64_t StoredRowDay(int64_t idNo);

// The columns of a journal row the bank's editors and cheque lists show, each
// empty where it is Null. Texts are as stored (untrimmed): the screens trim the
// ones they trim.
struct StoredRow {
  std::optional<std::string> D8601, TrnDate, Ref, Item, Rem, Id_No, Mnth, MainGrp, SubGrp, ItemCode, TrnIN, Ref2, FTran,
      CHQ_No, BB_Nm, BB_Id, OPRT8601, OPRTDate, FID, TFNo, CATR, SBCATR, RKN, LinkID, WG, CBQID, CSH;
  std::optional<int64_t> D8601No, WGNo, CBQIDNo;
  std::optional<Money> Amt;
};

// A stored text trimmed; "" for Null.
std::string Trimmed(const std::optional<std::string>& text);

// Row idNo of the year; none when it is gone.
std::optional<StoredRow> ReadYearRow(int64_t idNo);
// Every row of the year numbered idNo: one in a sound file, and none when it is gone.
std::vector<StoredRow> ReadYearRows(int64_t idNo);
// Row idNo when it is a deposit of cash (SPAP "CSH" held in the bank).
std::optional<StoredRow> ReadCashDepositRow(int64_t idNo);
// Row idNo when it came in as a cheque (TrnIN "CHQ").
std::optional<StoredRow> ReadChequeDepositRow(int64_t idNo);
// The cheques received and not yet deposited (TrnIN "CHQ", Status "CHQ" or
// "ROR"), by day.
std::vector<StoredRow> ReadChequesToDeposit();
// The cheques the journal marks as waiting to be deposited: held in hand, not a
// guarantee; by day and number.
std::vector<StoredRow> ReadWaitingCheques();

// What a deposit row holds in the bank: its account and fund (trimmed, "" for
// Null), its money group (0 for Null) and its bank money.
struct DepositHolding {
  std::string BB_Id, FID;
  int64_t WG = 0;
  Money BNK;
};
// Row idNo's holding; none when the row is gone.
std::optional<DepositHolding> ReadDepositHolding(int64_t idNo);

// The cash row deposit row idNo (FTran "S") took its money from (CSHMJ) and its
// money group; 0 for Null, both 0 when there is no such deposit.
struct DepositSource {
  int64_t CSHMJ = 0, WG = 0;
};
DepositSource ReadDepositSource(int64_t idNo);

}  // namespace bank
