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

// The months of the year before `month` ("10" .. "09", in fiscal order) that hold
// a row whose follow-up is still due (one the journal grid gives a marker), as
// month codes, earliest first. Read from the few such rows alone.
std::vector<std::string> EarlierMonthsWithFollowUps(const std::string& month);
// Its statement; parameters FYear, the first day read and the day the rows end
// before (yyyymmdd).
const std::string& EarlierFollowUpsQuery();

}  // namespace journal
