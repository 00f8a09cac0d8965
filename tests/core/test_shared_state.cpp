// The shared state: start values, the reset that tests rely on, the connection values.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/mdMain.h"
#include "platform/files/files.h"

namespace {

using namespace mdMain;

// Every shared value, by kind.
std::vector<std::string*> Texts() {
  // Pointers to the shared values themselves, so a test can overwrite and check them in place. A
  // text left out of this list is neither filled nor checked, so the reset test says nothing about
  // it.
  return {&ConnPrefix,    &DbPath,        &CurSchoolName, &CurAddrAmphr,   &CurAddrChw,       &CurEdZoneText,
          &SchoolLevel,   &CurVornYear,   &CurAdmNm,      &CurVornOfficer, &CurFoodOfficer,   &CurCommt1,
          &CurCommt2,     &CurCommt3,     &CurUNAP,       &WorkingMonth,   &PickedMonth,      &CallerTag,
          &SubMenuCode,   &PickResult,    &RubBankMode,   &BillBookCode,   &BookBankEditMode, &BankActionChoice,
          &YokMaEditMode, &ErrorTopic,    &AmtLockFlag,   &WdwAmtLockFlag, &PraKunMode,       &YuumEditMode,
          &ReportKind,    &PresetMainGrp, &PresetSubGrp,  &SelCATR,        &SelSBCATR,        &SelWRKCode,
          &SelRKN,        &SelMainGrp,    &SelSubGrp,     &SelItemCode,    &SelFinGrp,        &SelFinType,
          &SelName,       &SelFID,        &SelShortName,  &SelFName,       &SelItemText,      &SelAcc,
          &SelBank,       &SelBB_Id,      &SelBB_Nm,      &SelRef,         &PraKunMoneyForm,  &AudDateText};
}
std::vector<int64_t*> Numbers() {
  return {&YearStartD8601, &SelBB_No,      &SelectedIdNo,  &SelectedLinkID,
          &SelectedWG,     &SelectedCBQID, &SelectedD8601, &AudDateD8601};
}
std::vector<Money*> Amounts() {
  return {&SelBB_Bal,     &HandOverAmount, &CashOnHandTotal, &SrcCashAvail,    &SendTaxAmount,
          &AudCshTabean,  &AudCshReport,   &AudCshDetail,    &AudChqTabean,    &AudChqReport,
          &AudYmmTabean,  &AudYmmReport,   &AudFznTabean,    &AudFznReport,    &AudBnkTabean,
          &AudBnkTabeanP, &AudBnkReport,   &AudSsdyBnk,      &AudSsdyBnkDetail};
}

// Gives every shared value something other than its start value.
void FillEverything() {
  for (std::string* s : Texts()) *s = "x";
  for (int64_t* n : Numbers()) *n = 40000;  // past 32,767: the stored 16-bit numbers must not wrap here
  for (Money* m : Amounts()) *m = Money::FromSatang(12345);
  // The edit row's start state is no elements at all, not kEditRowDataSize blank ones, so it is
  // filled to that size to give the reset something to drop.
  EditRowData.assign(kEditRowDataSize, db::Value("x"));
}

// Filling comes first because the values may already stand at their start values, and a reset that
// did nothing would then pass.
TEST(SharedState, ResetPutsEveryValueBackToItsStartValue) {
  FillEverything();
  // Reading 40000 back shows that the fill took and that nothing narrowed it: in 16 bits it would
  // have become 40000 - 65536 = -25536.
  EXPECT_EQ(SelectedIdNo, 40000);
  ResetSharedState();

  for (const std::string* s : Texts()) EXPECT_TRUE(s->empty());
  for (const int64_t* n : Numbers()) EXPECT_EQ(*n, 0);
  for (const Money* m : Amounts()) EXPECT_TRUE(m->IsZero());
  EXPECT_TRUE(EditRowData.empty());
}

TEST(SharedState, ConnectionValuesPointAtTheFileOnDriveC) {
  ResetSharedState();
  // The drive mapping outlives the test, so the folder in use is kept here and put back at the
  // end.
  const std::string before = files::DriveFolder('C');
  const std::string home = (std::filesystem::temp_directory_path() / "mt_shared_state_c").string();
  files::SetDrive('C', home);
  SetConnectionValues();
  EXPECT_EQ(DbPath, home + "/Morvantide/myVorn.mdb");
  EXPECT_EQ(ConnPrefix, "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=");
  // The prefix ends in "Data Source=", so the path follows it with nothing between.
  EXPECT_EQ(ConnectionString(), ConnPrefix + DbPath);
  // A failed EXPECT lets the test run on, so the drive is put back even when a path above is
  // wrong.
  files::SetDrive('C', before);
  ResetSharedState();
}

}  // namespace
