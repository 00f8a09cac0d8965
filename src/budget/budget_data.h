#pragma once
// What the budget screen reads of the budget register (VORN01) beside its lists
// (budget_rows): nothing is written.
#include <string>

namespace budget {

// Does the fiscal year have a row of either kind, in any month?
bool YearHasBudgetRows(const std::string& fiscalYear);

}  // namespace budget
