#pragma once
// The chart items a new database file starts with, and the rows the start-up
// upgrade adds to an older file.
#include <string>
#include <vector>

struct ChartItem {
  std::string MainGrp, SubGrp, ItemCode;
  int Odr = 0;
  std::string Id_No, FinGrp, FinType, CATR, SBCATR, RKN, Name, sName, FName;
};

// Every item the program's own code names, as a fresh chart holds it (the items of
// the upgrade included, with the texts the upgrade writes).
const std::vector<ChartItem>& BaseChartItems();

// The rows the upgrade seeds when an older chart lacks them: 020100, 020116 to 020122.
const ChartItem& UpgradeChartItem(const std::string& idNo);

// Kind codes of the two guarantee items. The receipt and payment writers take a
// guarantee by "PK1"/"PK2" from the item's row; the opening-balance writer accepts
// these as well as the fixed "PKN1"/"PKN2" its own picker hands over.
inline constexpr const char* kContractGuaranteeRkn = "PK1";
inline constexpr const char* kBidGuaranteeRkn = "PK2";
