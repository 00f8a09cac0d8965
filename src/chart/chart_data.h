#pragma once
// What the chart's screens read of the chart (FDB): the lists of the school's own
// items and the items of a category. Every read opens its own read connection;
// nothing is written.
#include <optional>
#include <string>
#include <vector>

namespace chart {

// The lists, each in code (Id_No) order.
enum class ItemList {
  SchoolIncome,   // every school-income item (CATR INCM)
  LocalProjects,  // project supports from local government (SSDY, LOCAL, PROJN)
  Donations,      // named donations (INCM, BORIN)
  OtherIncome,    // other school income (INCM, INCMN)
  NewSubsidies,   // subsidies added since (SSDY, NEW)
};

// A listed item's fields as stored (untrimmed), each nullopt where Null.
struct ListedItem {
  std::optional<std::string> MainGrp, SubGrp, ItemCode, FinType, Name, FinGrp, Id_No, FName, CATR, SBCATR, RKN;
};
std::vector<ListedItem> ReadItemList(ItemList list);
// Every item of the category (CATR), in code order.
std::vector<ListedItem> ReadCategoryItems(const std::string& catr);

}  // namespace chart
