/*
 * Copies the values given in a bundle to mdMain's shared selection variables. Each table pairs a
 * bundle's fields with their shared variables, Give walks the table, and the HandOver overloads
 * choose it by bundle type. The item builders only fill a bundle; nothing shared changes until it
 * is passed to HandOver.
 */
#include "core/hand_over.h"

#include "core/mdMain.h"

namespace mdMain {

namespace {

// Where each value of a bundle goes in the shared state.
template <typename Bundle, typename T>
struct Slot {
  // Names a field without naming a bundle; Give applies it to the bundle it was passed.
  std::optional<T> Bundle::*given;
  T* shared;
};

// N is deduced from the table, so a row added there needs no change here. An empty string or a 0
// that was given still overwrites; only an unset optional is skipped.
template <typename Bundle, typename T, size_t N>
void Give(const Bundle& b, const Slot<Bundle, T> (&slots)[N]) {
  for (const auto& s : slots)
    if (b.*s.given) *s.shared = *(b.*s.given);
}

using ItemSlot = Slot<ChosenItem, std::string>;
const ItemSlot kItemSlots[] = {
    {&ChosenItem::CATR, &SelCATR},         {&ChosenItem::SBCATR, &SelSBCATR},
    {&ChosenItem::WRKCode, &SelWRKCode},   {&ChosenItem::RKN, &SelRKN},
    {&ChosenItem::MainGrp, &SelMainGrp},   {&ChosenItem::SubGrp, &SelSubGrp},
    {&ChosenItem::ItemCode, &SelItemCode}, {&ChosenItem::FID, &SelFID},
    {&ChosenItem::FinGrp, &SelFinGrp},     {&ChosenItem::FinType, &SelFinType},
    {&ChosenItem::Name, &SelName},         {&ChosenItem::ShortName, &SelShortName},
    {&ChosenItem::FName, &SelFName},       {&ChosenItem::ItemText, &SelItemText},
};
using RowSlot = Slot<ChosenRow, int64_t>;
const RowSlot kRowSlots[] = {
    {&ChosenRow::IdNo, &SelectedIdNo},   {&ChosenRow::LinkID, &SelectedLinkID}, {&ChosenRow::WG, &SelectedWG},
    {&ChosenRow::CBQID, &SelectedCBQID}, {&ChosenRow::D8601, &SelectedD8601},
};
using AccountSlot = Slot<ChosenAccount, std::string>;
const AccountSlot kAccountSlots[] = {
    {&ChosenAccount::Bank, &SelBank},
    {&ChosenAccount::Acc, &SelAcc},
    {&ChosenAccount::BB_Id, &SelBB_Id},
    {&ChosenAccount::BB_Nm, &SelBB_Nm},
};

}  // namespace

void HandOver(const ChosenItem& item) { Give(item, kItemSlots); }

void HandOver(const ChosenRow& row) { Give(row, kRowSlots); }

void HandOver(const ChosenAccount& account) {
  // The number is an int64_t and the account table holds strings, so it is copied by itself.
  if (account.No) SelBB_No = *account.No;
  Give(account, kAccountSlots);
}

ChosenItem ItemOfCodes(const std::string& mainGrp, const std::string& subGrp, const std::string& itemCode) {
  // The codes are joined without a separator: "02", "07" and "01" make the FID "020701".
  return {.MainGrp = mainGrp, .SubGrp = subGrp, .ItemCode = itemCode, .FID = mainGrp + subGrp + itemCode};
}

// FID and the names are not given, so HandOver leaves those shared values as they were.
ChosenItem WithheldTaxItem(const std::string& workCode) {
  return {.CATR = "TAX",
          .SBCATR = "TAX",
          .WRKCode = workCode,
          .RKN = "TAX",
          .MainGrp = "02",
          .SubGrp = "07",
          .ItemCode = "01"};
}

ChosenItem StateRevenueItem() {
  return {.CATR = "PUB", .WRKCode = "PUBJ", .RKN = "PUB", .MainGrp = "03", .SubGrp = "01", .ItemCode = "00"};
}

}  // namespace mdMain
