#pragma once
// Small operations on one row of the journal (VORN02) or of the budget register
// (VORN01), which share the key FYear + Id_No. The screens that delete a row by
// its number call this one, then empty their own entry fields.
#include <cstdint>
#include <string>

namespace journal {

enum class RowTable { Journal, BudgetRegister };

// True when the date (yyyymmdd) lies within the fiscal year named by its BE year
// (1 October to 30 September); false for a year that is no number.
bool InFiscalYear(const std::string& vornYear, int64_t d8601);

// Deletes the row of that year and number, if there is one. True when a row went.
bool DeleteJournalRowById(const std::string& fiscalYear, int64_t idNo, RowTable table = RowTable::Journal);

}  // namespace journal
