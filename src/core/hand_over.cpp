#include "core/hand_over.h"

#include "core/mdMain.h"

namespace mdMain {

namespace {

template <typename T>
void Give(T& shared, const std::optional<T>& v) {
  if (v) shared = *v;
}

}  // namespace

void HandOver(const ChosenItem& item) {
  Give(SelCATR, item.CATR);
  Give(SelSBCATR, item.SBCATR);
  Give(SelWRKCode, item.WRKCode);
  Give(SelRKN, item.RKN);
  Give(SelMainGrp, item.MainGrp);
  Give(SelSubGrp, item.SubGrp);
  Give(SelItemCode, item.ItemCode);
  Give(SelFID, item.FID);
  Give(SelFinGrp, item.FinGrp);
  Give(SelFinType, item.FinType);
  Give(SelName, item.Name);
  Give(SelShortName, item.ShortName);
  Give(SelFName, item.FName);
  Give(SelItemText, item.ItemText);
}

ChosenItem ItemOfCodes(const std::string& mainGrp, const std::string& subGrp, const std::string& itemCode) {
  return {.MainGrp = mainGrp, .SubGrp = subGrp, .ItemCode = itemCode, .FID = mainGrp + subGrp + itemCode};
}

void HandOver(const ChosenRow& row) {
  Give(SelectedIdNo, row.IdNo);
  Give(SelectedLinkID, row.LinkID);
  Give(SelectedWG, row.WG);
  Give(SelectedCBQID, row.CBQID);
  Give(SelectedD8601, row.D8601);
}

void HandOver(const ChosenAccount& account) {
  Give(SelBB_No, account.No);
  Give(SelBank, account.Bank);
  Give(SelAcc, account.Acc);
  Give(SelBB_Id, account.BB_Id);
  Give(SelBB_Nm, account.BB_Nm);
}

ChosenItem WithheldTaxItem(const std::string& workCode) {
  return {.CATR = "TAX", .SBCATR = "TAX", .WRKCode = workCode, .RKN = "TAX", .MainGrp = "02", .SubGrp = "07",
          .ItemCode = "01"};
}

ChosenItem StateRevenueItem() {
  return {.CATR = "PUB", .WRKCode = "PUBJ", .RKN = "PUB", .MainGrp = "03", .SubGrp = "01", .ItemCode = "00"};
}

}  // namespace mdMain
