#include "budget/budget_data.h"

#include "core/lookups.h"

namespace budget {

bool YearHasBudgetRows(const std::string& fiscalYear) {
  return RowExists("SELECT Id_No FROM VORN01 WHERE FYear = ?", {fiscalYear});
}

}  // namespace budget
