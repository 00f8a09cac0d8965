// Hand-overs in bundles: a bundle writes the shared values it gives and keeps the rest.
#include <gtest/gtest.h>

#include "core/hand_over.h"
#include "core/mdMain.h"

namespace {

// Bundles write to global values in mdMain, so these are reset before and after each test to keep
// one test's choices out of the next.
class HandOverTest : public ::testing::Test {
 protected:
  void SetUp() override { mdMain::ResetSharedState(); }
  void TearDown() override { mdMain::ResetSharedState(); }
};

// A field left out of the bundle is not written, while a field given as "" is. SelCATR and
// SelItemText keep their values, and SelName is emptied.
TEST_F(HandOverTest, AnItemBundleWritesWhatItGivesAndKeepsTheRest) {
  mdMain::SelCATR = "SSDY";
  mdMain::SelName = "ก่อน";
  mdMain::SelItemText = "ข้อความก่อน";
  mdMain::HandOver(mdMain::ChosenItem{.SBCATR = "", .MainGrp = "03", .Name = ""});
  EXPECT_EQ(mdMain::SelCATR, "SSDY");
  EXPECT_EQ(mdMain::SelSBCATR, "");
  EXPECT_EQ(mdMain::SelMainGrp, "03");
  EXPECT_EQ(mdMain::SelName, "") << "an empty text given is written";
  EXPECT_EQ(mdMain::SelItemText, "ข้อความก่อน");

  // ItemOfCodes also fills the FID by joining its parts: 02, 07 and 01 give 020701.
  mdMain::HandOver(mdMain::ItemOfCodes("02", "07", "01"));
  EXPECT_EQ(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode, "020701");
  EXPECT_EQ(mdMain::SelFID, "020701");
  EXPECT_EQ(mdMain::SelCATR, "SSDY");
}

TEST_F(HandOverTest, TheFixedItemsOfTheRemittances) {
  // A marker value: it survives only if the bundle leaves the FID out.
  mdMain::SelFID = "999999";
  mdMain::HandOver(mdMain::WithheldTaxItem("TAXJ"));
  // Four values checked in one string: TAX, TAX, TAXJ and TAX.
  EXPECT_EQ(mdMain::SelCATR + mdMain::SelSBCATR + mdMain::SelWRKCode + mdMain::SelRKN, "TAXTAXTAXJTAX");
  EXPECT_EQ(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode, "020701");
  EXPECT_EQ(mdMain::SelFID, "999999") << "the remittances never set the FID";

  mdMain::SelSBCATR = "X";
  mdMain::HandOver(mdMain::StateRevenueItem());
  EXPECT_EQ(mdMain::SelCATR + mdMain::SelWRKCode + mdMain::SelRKN, "PUBPUBJPUB");
  EXPECT_EQ(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode, "030100");
  EXPECT_EQ(mdMain::SelSBCATR, "X") << "each remittance screen gives its own";
}

// The same rule for numbers: a row id or date left out keeps its value and does not fall to 0.
TEST_F(HandOverTest, RowAndAccountBundlesKeepWhatTheyDoNotGive) {
  mdMain::SelectedIdNo = 5;
  mdMain::SelectedD8601 = 20201015;
  mdMain::HandOver(mdMain::ChosenRow{.LinkID = 7, .WG = 8, .CBQID = 999});
  EXPECT_EQ(mdMain::SelectedIdNo, 5);
  EXPECT_EQ(mdMain::SelectedLinkID, 7);
  EXPECT_EQ(mdMain::SelectedWG, 8);
  EXPECT_EQ(mdMain::SelectedCBQID, 999);
  EXPECT_EQ(mdMain::SelectedD8601, 20201015);

  mdMain::SelAcc = "ออมทรัพย์";
  mdMain::HandOver(mdMain::ChosenAccount{.No = 3, .Bank = "กรุงไทย", .BB_Id = "123-4"});
  EXPECT_EQ(mdMain::SelBB_No, 3);
  EXPECT_EQ(mdMain::SelBank, "กรุงไทย");
  EXPECT_EQ(mdMain::SelBB_Id, "123-4");
  EXPECT_EQ(mdMain::SelAcc, "ออมทรัพย์");
  // Neither set nor given, so it is still empty from the reset.
  EXPECT_EQ(mdMain::SelBB_Nm, "");
}

}  // namespace
