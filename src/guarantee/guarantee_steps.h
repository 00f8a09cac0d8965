#pragma once
// The journal rows of a guarantee: its receipt, its deposit with the area office
// and its return, each one row of one chain (same WG, LinkID = the receipt), and
// the marks each step leaves on the rows before it. The columns are tables of
// data: the columns common to every row, the columns by step, and the money
// columns by step and medium.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/value.h"

namespace guarantee {

enum class StepKind { Receipt, Deposit, Return, None };
// "RB1"/"RB2", "FK1"/"FK2", "KN1"/"KN2".
StepKind KindOf(const std::string& stepCode);
// The book of a return's number, the box's text before a number is given.
inline constexpr const char* kReturnBook = "บค.";
// A bid guarantee (item 020901): RB2, FK2, KN2.
bool IsBid(const std::string& stepCode);
// The code of the step before: FK1 -> RB1, KN2 -> FK2; "" for a receipt.
std::string EarlierCode(const std::string& stepCode);

// Which screen records the step: the follow-up screen writes a few columns apart.
enum class Recorder { Transaction, FollowUp };

using Columns = std::vector<std::pair<std::string, db::Value>>;

// Everything a new step row is written from. Texts are trimmed.
struct StepEntry {
  std::string stepCode;
  std::string mediumNo;   // "1", "2", "3"
  std::string moneyForm;  // "CSH", "CHQ", "GRT"
  int64_t d8601 = 0;
  std::string month;
  std::string dateText, voucher, itemText, secondDate;  // fields 0, 1, 2, 4
  Money amount;
  std::string mainGrp, subGrp, itemCode;
  int64_t linkId = 0, wg = 0, cbqid = 0;  // of the new row
  bool deposited = false;                 // a return: its deposit lies with the area office
  Recorder recorder = Recorder::Transaction;

  std::string ItemCode6() const { return mainGrp + subGrp + itemCode; }
};

// One line of the money table: what a step of a medium writes. nullopt: not written.
struct MoneyLine {
  StepKind kind;
  const char* medium;  // "CSH", or "DOC" for a cheque or a letter
  int deposited;       // returns: 1 deposited, 0 not; -1 any
  const char* sit;
  int pakn, csh;
  std::optional<int> flwcsh, hndbal;
  int chq, fzn;  // signs of a: +1, -1 or 0
};
const std::vector<MoneyLine>& MoneyTable();
const MoneyLine* MoneyLineOf(StepKind kind, const std::string& moneyForm, bool deposited);
// The money columns of the line for amount a, in order.
Columns MoneyColumns(const MoneyLine& line, Money a);

// The columns of a new step row (workGroup: SBCATR of its chart item).
Columns StepColumns(const StepEntry& e, int64_t idNo, int64_t dayOrder, const std::string& workGroup);

// What a record checks before anything is written; the Thai message when refused.
// A cash deposit (its wg given) may take no more than that group's cash.
std::optional<std::string> StepRefusal(const StepEntry& e, bool dayPicked);

// Records one step in one write scope: the new row (Id_No from the year's next
// number) and the marks on the rows it continues. receiptIdNo: the receipt a
// deposit continues; depositIdNo: the deposit a return continues; firstIdNo: the
// chain's first row. Returns the new row's number, 0 when nothing was written.
int64_t RecordGuaranteeStep(StepEntry e, int64_t receiptIdNo, int64_t depositIdNo, int64_t firstIdNo);

// "Y" when the year holds a row with that work code, money group and register side.
std::string ChainRowExists(const std::string& workCode, int64_t wg, const std::string& jbLev);

// --- The editor ----------------------------------------------------------------------

struct EditedRow {
  int64_t idNo = 0;
  std::string stepCode;
  int64_t d8601 = 0;
  std::string month, dateText, voucher, itemText, secondDate;
  std::string mediumNo, moneyForm;
  Money amount;
  bool deposited = false;  // a return: the chain holds its deposit
};
// The columns a rewrite of a row assigns; `waiting`: the row still waits for its
// next step (Status "ROR"), so its state follows its medium too.
Columns EditedRowColumns(const EditedRow& e, bool waiting);

enum class EditResult { Saved, RowGone, MediumLocked };
// Rewrites the row and, for a receipt whose amount changed, every row of its chain,
// in one write scope. A receipt's medium may not change once its chain holds a deposit.
EditResult SaveEditedGuaranteeRow(const EditedRow& e);
// Every row of chain wg takes amount a: Amt, its money columns by its step and
// medium, and the step copies Amt2/Amt3 where they are set.
void SetChainAmount(int64_t wg, Money a);

}  // namespace guarantee
