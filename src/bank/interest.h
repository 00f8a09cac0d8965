#pragma once
// Interest credited to an account: one row that is at once the receipt and the bank
// holding, starting its own chain. The kind of interest decides its item and state.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/value.h"

namespace bank {

struct InterestKind {
  const char* key;  // "SSDYX", "LNCHX", "OTHER"
  const char *mainGrp, *subGrp, *itemCode;
  const char *catr, *selSbcatr, *selWrkCode;  // what the choice puts into the shared state
  const char* itemText;
  // The row's columns of the kind.
  const char *sbcatr, *wrkGrp, *wrkCode;
  bool pub;
  const char *status, *status1, *rem;  // rem "" = not written
};
// The four kind areas of the interest screen, by index (areas 2 and 3 are one kind).
const InterestKind& InterestKindOfArea(int area);
// The kind of a key; nullptr for none.
const InterestKind* InterestKindOf(const std::string& key);

// Not InterestEntry: that name is the savings-account row's (interest_row.h), and
// two classes of one name in one program share their inline members.
struct AccountInterestEntry {
  std::string Key;
  std::string MainGrp, SubGrp, ItemCode;
  std::string BB_Id, Bank;
  int64_t D8601 = 0;
  std::string Mnth, DateText, ItemText;
};

std::vector<std::pair<std::string, db::Value>> InterestColumns(const AccountInterestEntry& e, int64_t idNo,
                                                               Money amount);
// Numbers and adds the row in one write scope; the new row's number.
int64_t RecordInterest(const AccountInterestEntry& e, Money amount);

}  // namespace bank
