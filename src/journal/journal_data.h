#pragma once
// What the journal screen reads of the current fiscal year (mdMain::CurVornYear)
// besides its month's rows. Every read opens its own read connection; nothing is
// written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace journal {

// One plan, project or activity of the year: its Id_No as stored, its name trimmed.
struct PlanItem {
  std::string id, name;
};
// The year's items of one type ("1" plans, "2" projects, "3" activities), by Id_No.
std::vector<PlanItem> ReadPlanItems(const std::string& type);

// The day of the year's last journal row (yyyymmdd); empty for a year without rows.
std::optional<int64_t> LastEntryD8601();

}  // namespace journal
