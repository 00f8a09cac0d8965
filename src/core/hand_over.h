#pragma once
// Hand-overs of the shared selection values in bundles: a screen names what it
// hands on in one place and the bundle writes the shared values (mdMain's Sel...
// and Selected...), which the next screen reads by name. A value the bundle does
// not give keeps what the shared state holds.
#include <cstdint>
#include <optional>
#include <string>

namespace mdMain {

// The chosen chart item: SelCATR ... SelItemText.
struct ChosenItem {
  std::optional<std::string> CATR{}, SBCATR{}, WRKCode{}, RKN{};
  std::optional<std::string> MainGrp{}, SubGrp{}, ItemCode{}, FID{};
  std::optional<std::string> FinGrp{}, FinType{}, Name{}, ShortName{}, FName{}, ItemText{};
};
void HandOver(const ChosenItem& item);
// Its three codes with the FID they make.
ChosenItem ItemOfCodes(const std::string& mainGrp, const std::string& subGrp, const std::string& itemCode);

// The chosen journal row: SelectedIdNo, SelectedLinkID, SelectedWG, SelectedCBQID, SelectedD8601.
struct ChosenRow {
  std::optional<int64_t> IdNo{}, LinkID{}, WG{}, CBQID{}, D8601{};
};
void HandOver(const ChosenRow& row);

// The chosen bank account: SelBB_No, SelBank, SelAcc, SelBB_Id, SelBB_Nm.
struct ChosenAccount {
  std::optional<int64_t> No{};
  std::optional<std::string> Bank{}, Acc{}, BB_Id{}, BB_Nm{};
};
void HandOver(const ChosenAccount& account);

// The withheld-tax item (02 07 01) and the state-revenue item (03 01 00) as the
// remittances hand them on.
ChosenItem WithheldTaxItem(const std::string& workCode);
ChosenItem StateRevenueItem();

}  // namespace mdMain
