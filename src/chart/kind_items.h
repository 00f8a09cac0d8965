#pragma once
// The fixed kinds of money of the kind-of-money picker: the same for every
// school and every year.
#include <string>

namespace chart {

// The values a choice writes into the shared state; a null member is left as
// it was.
struct KindItem {
  const char* catr = nullptr;
  const char* sbcatr = nullptr;
  const char* rkn = nullptr;
  const char* mainGrp = nullptr;
  const char* subGrp = nullptr;
  const char* itemCode = nullptr;
  const char* name = nullptr;
  const char* itemText = nullptr;
};

// Receipt work code of a category ("SSDR" for "SSDY", ...); "" for others.
std::string WorkCodeOfCategory(const std::string& catr);

// Main-menu entries that choose an item: 2, 4, 6, 7, 9 to 23, 27 to 32, and on
// the opening-balance twin 24 to 26 (openingBalance). nullptr for any other.
const KindItem* MainEntryItem(int index, bool openingBalance);
// Entries that open a panel: 0, 1, 3, 5 (the values they preset) and 8 (the
// generic project support). nullptr for any other.
const KindItem* PanelOpenerValues(int index);
// Sub-kinds 0..14 of the general subsidy; nullptr outside.
const KindItem* SubKindItem(int index);
// The sub-menu panel (0..4, picSub01..picSub05) that holds sub-kind index.
int SubKindPanel(int index);
// New-subsidy rows: the entry of rows 1..4 and the box of rows 0..4.
const KindItem* NewSubsidyEntryItem(int row);
const KindItem* NewSubsidyBoxItem(int row);
// The item codes the new-subsidy rows carry as tags.
inline constexpr const char* kNewSubsidyTags[5] = {"16", "19", "20", "21", "22"};

// Writes the item's non-null values into the shared state and sets SelWRKCode
// by the category (workCode overrides it when given).
void ApplyKindItem(const KindItem& item, const char* workCode = nullptr);

}  // namespace chart
