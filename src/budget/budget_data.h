#pragma once
// What the budget screens read of the budget register (VORN01) beside its lists
// (budget_rows): nothing is written. Every read opens its own read connection.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/money.h"

namespace budget {

// Does the fiscal year have a row of either kind, in any month?
bool YearHasBudgetRows(const std::string& fiscalYear);

// A disbursement request as the month's register shows it: texts trimmed but for
// Item, "" where Null.
struct RequestRegisterRow {
  std::optional<std::string> D8601;  // none where Null
  std::string TrnDate, PBerk, Item, SndDate, Rem;
  std::optional<Money> Amt;
};
// The requests (TrnType "2") of one month of the fiscal year, by day and Id_No.
std::vector<RequestRegisterRow> ReadRequestRegister(const std::string& fiscalYear, const std::string& month);

// A row of either kind as the year's register of allocations shows it, valid only
// in the call that hands it out (its texts view the row as read): D8601, Ref,
// PBerk and Item trimmed, TrnType as stored, "" where Null.
struct AllocationRegisterRow {
  std::string_view D8601, Ref, PBerk, Item, TrnType;
  std::optional<std::string_view> TrnDate;  // as stored; none where Null
  Money Amt;                                // 0 where Null
};
// The fiscal year's rows by day and Id_No, each handed to `take` as it is read:
// the register copies them as they come.
void ForEachAllocationRegisterRow(const std::string& fiscalYear,
                                  const std::function<void(const AllocationRegisterRow&)>& take);

}  // namespace budget
