/*
 * Builds and stores the journal row for interest credited to an account. The entry supplies the
 * day, account, texts and item codes, while its Key picks a line of a fixed table that supplies
 * the kind's codes and state. RecordInterest takes a new number, has the columns built for it and
 * adds the row.
 */
#include "bank/interest.h"

#include "bank/cheque_deposit.h"
#include "core/journal_row.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"

namespace bank {

namespace {

constexpr const char* kPubRem = "รอถอน นำส่งรายได้แผ่นดิน";
// Position matters here, since InterestKindOfArea picks by index. The strings follow the field
// order of InterestKind, so a new field must be filled in on each line.
const InterestKind kKinds[3] = {
    {"SSDYX", "03", "01", "01", "PUB", "", "PUBR", "รับ ด/บ เงินฝากออมทรัพย์เงินอุดหนุนทั่วไป", "BNKX", "PUB", "PUBR", true,
     "ROR", "ROR", kPubRem},
    {"LNCHX", "02", "01", "15", "SSDY", "LUNCH", "SSDY", "รับ ด/บ ออมทรัพย์ เงินโครงการอาหารกลางวัน", "LUNCH", "LUNCH",
     "INTR", false, "-", "-", ""},
    {"OTHER", "02", "03", "18", "INCM", "INCM", "INCMR", "เงินรายได้สถานศึกษาอื่น (ด/บ เงินฝาก)", "BNKX", "INCM", "INCMR",
     false, "-", "", ""},
};

}  // namespace

// Area 0 and below give SSDYX, 1 gives LNCHX, and 2 and above give OTHER, so no index can run past
// the table.
const InterestKind& InterestKindOfArea(int area) { return kKinds[area <= 0 ? 0 : area == 1 ? 1 : 2]; }

const InterestKind* InterestKindOf(const std::string& key) {
  for (const InterestKind& k : kKinds)
    if (key == k.key) return &k;
  return nullptr;
}

std::vector<std::pair<std::string, db::Value>> InterestColumns(const AccountInterestEntry& e, int64_t idNo,
                                                               Money amount) {
  JournalColumns c = KeyColumns({idNo, ChainStartLinks(idNo), 0});
  AppendColumns(c, DayColumns({e.D8601, e.Mnth, TrimStoredText(e.DateText)}));
  AppendColumns(c, {
                       {"FTran", "D"},
                       {"TrnType", "1"},
                       {"TFNo", "4"},
                       {"TrnIN", "INT"},
                       {"Ref", e.BB_Id},
                       {"Item", TrimStoredText(e.ItemText)},
                       {"Amt", amount},
                       {"BNK", amount},
                       {"FLWBNK", amount},
                       {"AMTR", amount},
                       {"BB_Nm", e.Bank},
                       {"BB_Id", e.BB_Id},
                       {"BT", "Y"},
                       {"CSHB", "Y"},
                       {"CSHB_SD", "L"},
                   });
  // The item codes are the entry's own, not those of the kind table, so the caller has to keep
  // them in line with Key.
  AppendColumns(c, ItemColumns(e.MainGrp, e.SubGrp, e.ItemCode));
  const InterestKind* k = InterestKindOf(e.Key);
  // Without a matching kind the row gets only the common columns above, with no kind codes, stage
  // or state.
  if (!k) return c;
  AppendColumns(c, {{"JBLev", "R"},
                    {"SBRKN", "INT"},
                    {"CATR", k->catr},
                    {"SBCATR", k->sbcatr},
                    {"WRKGrp", k->wrkGrp},
                    {"WRKCode", k->wrkCode},
                    {"RKN", k->key}});
  // An empty remark leaves Rem unwritten.
  const std::optional<std::string> rem = *k->rem ? std::optional<std::string>(k->rem) : std::nullopt;
  AppendColumns(c, StageColumns(1, "INT"));
  AppendColumns(c, StateColumns({"BNK", "BNK", k->status, rem}));
  // Slot 1 takes status1, which differs from the row's status only for OTHER: "-" in the row,
  // empty in the slot.
  AppendColumns(c, SlotColumns(1, {"INT", "BNK", k->status1, rem}));
  if (k->pub) c.emplace_back("PUB", "Y");
  return c;
}

int64_t RecordInterest(const AccountInterestEntry& e, Money amount) {
  // The scope opens before the number is taken, so numbering and adding belong to the same write.
  db::WriteScope scope;
  const int64_t id = NextJournalId();
  AddJournalRow(InterestColumns(e, id, amount));
  return id;
}

}  // namespace bank
