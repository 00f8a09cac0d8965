#pragma once
// The journal row of one balance brought forward (YM "Y"): which columns the add,
// the opening-balances screen's change and the row editor's change write, as
// tables of column assignments applied in order (a later assignment wins), so
// that the tables read as the rules do.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/value.h"

namespace openbal {

enum class Writer { Add, ScreenChange, EditorChange };

// Everything a brought-forward row is written from. Texts are trimmed by the caller.
struct YokMaEntry {
  std::string fiscalYear;
  int64_t idNo = 0;
  int64_t d8601 = 0;
  std::string dateText, itemText, borrower;
  Money amount;
  std::string form;  // "CSH", "BNK", "DBT", "FZN"
  std::string tfNo;  // "1".."4"
  std::string bankName, bankId;
  std::string medium;  // "CSH", "CHQ", "GRT" (area-office deposits)
  std::string catr, sbcatr, rkn, mainGrp, subGrp, itemCode;

  std::string ItemCode() const { return mainGrp + subGrp + itemCode; }
};

// Where an assigned value comes from.
enum class From {
  None,  // not written
  Text,  // the rule's literal text (an empty text included)
  Zero,  // amount 0
  Amount,
  DateText,
  ItemText,
  Borrower,
  TfNo,
  Form,
  WorkGroup,  // the chart's SBCATR of the item
  Catr,
  Sbcatr,
  Rkn,
  MainGrp,
  SubGrp,
  ItemCodePart,
  Fid,
  BankName,
  BankId,
  Medium,
};

struct Val {
  From from = From::None;
  const char* text = "";
};

// One column and its value for the add, the screen's change and the editor's change.
struct Put {
  const char* column;
  Val add, screen, editor;
  const Val& For(Writer w) const { return w == Writer::Add ? add : w == Writer::ScreenChange ? screen : editor; }
};

// A group of assignments that applies when its category (null: any) and sub-kind
// (null: any) match; within a table the first matching group applies.
struct PutGroup {
  const char* category;
  const char* subKind;
  std::vector<Put> puts;
};

// The tables, in the order they are applied.
const std::vector<Put>& CommonColumns();
const std::vector<PutGroup>& CategoryColumns();
const std::vector<Put>& ChangeClearing();
// The columns of one form of holding: those of every category, then the first
// matching category group; empty for a form that is none of the four.
std::vector<Put> FormColumns(const std::string& form, const std::string& category, const std::string& subKind);

using Columns = std::vector<std::pair<std::string, db::Value>>;

// The guarantee sub-kinds of the chart search ("PK1", "PK2") read as the item
// list's ("PKN1", "PKN2"); every other code stays.
std::string CanonicalSubKind(const std::string& rkn);

// The columns a writer assigns, in order (dayOrder and workGroup as looked up).
Columns YokMaColumns(Writer w, const YokMaEntry& e, int64_t dayOrder, const std::string& workGroup);

// Writes the row in one write scope: the add only when the year has no
// brought-forward row of that number, a change only when it has. True when
// something was written.
bool WriteYokMaRow(Writer w, const YokMaEntry& e);

}  // namespace openbal
