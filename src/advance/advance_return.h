#pragma once
// Returning an advance, in cash, in expense documents or partly each way: the
// advance is closed and the return row added in one write scope.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/money.h"

namespace advance {

struct ReturnEntry {
  // The advance being returned.
  int64_t AdvanceIdNo = 0, LinkID = 0, WG = 0;
  std::string CATR, SBCATR, MainGrp, SubGrp, ItemCode;
  std::string ItemName;  // the advance's chart item name
  Money AdvanceAmount;
  std::string AdvanceAmountText;  // the advance amount as the screen shows it
  // The return itself.
  bool DayTaken = false;
  int64_t D8601 = 0;
  int64_t AdvanceD8601 = 0;  // a return may not be dated before its advance
  std::string Month, DateText, Voucher;
  std::string CashText, DocsText;
  // The list screen's copy starts the mixed remark with a blank and has its own message.
  bool FromList = false;
};

// "CSH", "DOC" or "DAC"; empty for a pair that fits none.
std::string ReturnMediumOf(Money cash, Money docs);

// The mixed return's remark: documents and cash parts in whole baht.
std::string MixedReturnRemark(Money cash, Money docs, bool fromList);

// Why the return cannot be recorded (a Thai message), or nothing when it can.
std::optional<std::string> ReturnRefusal(const ReturnEntry& e);

// Closes the advance and adds the return row; answers the return row's Id_No,
// or 0 when refused (nothing is then written).
int64_t RecordAdvanceReturn(const ReturnEntry& e);

// A recorded return corrected: date, voucher, text and the two amounts, which
// must still add up to the return's amount.
struct ReturnEdit {
  int64_t D8601 = 0, AdvanceD8601 = 0;
  std::string Month, DateText, Voucher, Item;
  std::string CashText, DocsText;
  Money OrigAmount;
};
std::optional<std::string> ReturnEditRefusal(const ReturnEdit& e);
// Rewrites return row idNo by the rules of its new medium; its Ref2, links and
// codes stay. The cash returned stays on the return row as its lot in hand, so
// the advance row is not touched. False when refused or the row is gone.
bool RewriteAdvanceReturn(int64_t idNo, const ReturnEdit& e);

}  // namespace advance
