#pragma once
// The rows of the budget register (VORN01): allocation notices received
// (TrnType "1") and disbursement requests sent (TrnType "2"), and the claimant
// names (PB). Each write is one write scope; every value is a bound parameter.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"

namespace budget {

inline constexpr const char* kAllocationClaimant = "รับแจ้งจัดสรรงบประมาณ";
inline constexpr const char* kOtherClaimant = "ผู้เบิกอื่น";

// What a record takes from its panel; texts as typed (the save trims them).
struct BudgetEntry {
  int64_t D8601 = 0;
  std::string Month;     // Mnth
  std::string DateText;  // TrnDate
  std::string Ref;       // allocation: document number
  std::string Claimant;  // request: PBerk
  std::string Item;
  std::string Amount;    // as the amount box shows it; empty keeps a stored amount
  std::string SendDate;  // request: SndDate
  std::string Rem;
  std::string RevType;  // allocation: "1", "2", "3"
};

// Why a record is refused, in Thai; "" when it may be written.
// isNew: the row is added (an amount is then required); needsKind: an allocation.
std::string RefusalOf(const BudgetEntry& e, bool isNew, bool needsKind);

inline constexpr const char* kRefusalTitle = "แจ้งการทำงานผิดพลาด";
inline constexpr const char* kNoDateMessage = "ยังไม่ได้เลือกวันที่... โปรดคลิกช่องวันที่แล้วเลือกวันจากปฏิทินก่อนบันทึก";
inline constexpr const char* kNoAmountMessage = "ยังไม่ได้ใส่จำนวนเงิน... โปรดพิมพ์จำนวนเงินก่อนบันทึก";
inline constexpr const char* kBadAmountMessage = "จำนวนเงินไม่ถูกต้อง... โปรดพิมพ์จำนวนเงินเป็นตัวเลขที่มากกว่า 0 เช่น 1,500.50";
inline constexpr const char* kNoKindMessage = "ยังไม่ได้เลือกลักษณะของรายการ... โปรดคลิกเลือก 1 ใน 3 ลักษณะก่อนบันทึก";

// The amount a box holds ("1,234.50"); nullopt for a text that is no number.
std::optional<Money> AmountOfText(const std::string& text);

// Adds (when the year has no row with that number) or changes one allocation row.
void SaveAllocation(const std::string& fiscalYear, int64_t idNo, const BudgetEntry& e);
// Adds or changes one disbursement request row.
void SaveDisbursementRequest(const std::string& fiscalYear, int64_t idNo, const BudgetEntry& e);
// Deletes the year's VORN01 row with that number, of either kind; none is no error.
void DeleteBudgetRow(const std::string& fiscalYear, int64_t idNo);
// The stored remark of a row ("" when none).
std::string StoredRemark(const std::string& fiscalYear, int64_t idNo);

// Adds a PB row with that name unless one has exactly that name.
void AddClaimantIfMissing(const std::string& name);
// Every PB name, trimmed, in name order.
std::vector<std::string> ClaimantNames();

// The expense kinds offered for a request's item, top to bottom; the last is
// the empty text (a kind typed by hand).
extern const std::vector<std::string> kExpenseKinds;

// --- The two lists -------------------------------------------------------------------
// One grid row's texts, column by column, as the budget screen shows them.
using GridRow = std::vector<std::string>;
// The year's allocation notices: 14 columns.
std::vector<GridRow> AllocationListRows(const std::string& fiscalYear);
// The month's requests: 11 columns.
std::vector<GridRow> RequestListRows(const std::string& fiscalYear, const std::string& month);
// An amount as the lists show it: "#,###,###.00" passed through FormatMoneyText.
std::string ListAmountText(Money amount);

}  // namespace budget
