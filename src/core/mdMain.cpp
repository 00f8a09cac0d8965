/*
 * Clears the program's shared values and fills in the two parts of the connection text. A reset
 * wipes ConnPrefix and DbPath too, so SetConnectionValues has to run after it and before the next
 * ConnectionString().
 */
#include "core/mdMain.h"

#include "platform/files/files.h"

namespace mdMain {

// The lists are kept by hand, one per type: a shared value added to the header keeps its old
// content across a reset until its address is added here.
void ResetSharedState() {
  for (std::string* s :
       {&ConnPrefix,    &DbPath,        &CurSchoolName, &CurAddrAmphr,   &CurAddrChw,       &CurEdZoneText,
        &SchoolLevel,   &CurVornYear,   &CurAdmNm,      &CurVornOfficer, &CurFoodOfficer,   &CurCommt1,
        &CurCommt2,     &CurCommt3,     &CurUNAP,       &WorkingMonth,   &PickedMonth,      &CallerTag,
        &SubMenuCode,   &PickResult,    &RubBankMode,   &BillBookCode,   &BookBankEditMode, &BankActionChoice,
        &YokMaEditMode, &ErrorTopic,    &AmtLockFlag,   &WdwAmtLockFlag, &PraKunMode,       &YuumEditMode,
        &ReportKind,    &PresetMainGrp, &PresetSubGrp,  &SelCATR,        &SelSBCATR,        &SelWRKCode,
        &SelRKN,        &SelMainGrp,    &SelSubGrp,     &SelItemCode,    &SelFinGrp,        &SelFinType,
        &SelName,       &SelFID,        &SelShortName,  &SelFName,       &SelItemText,      &SelAcc,
        &SelBank,       &SelBB_Id,      &SelBB_Nm,      &SelRef,         &PraKunMoneyForm,  &AudDateText})
    s->clear();
  for (int64_t* n : {&YearStartD8601, &SelBB_No, &SelectedIdNo, &SelectedLinkID, &SelectedWG, &SelectedCBQID,
                     &SelectedD8601, &AudDateD8601, &CashPickDay})
    *n = 0;
  for (Money* m :
       {&SelBB_Bal, &HandOverAmount, &CashOnHandTotal, &SrcCashAvail, &SendTaxAmount, &AudCshTabean, &AudCshReport,
        &AudCshDetail, &AudChqTabean, &AudChqReport, &AudYmmTabean, &AudYmmReport, &AudFznTabean, &AudFznReport,
        &AudBnkTabean, &AudBnkTabeanP, &AudBnkReport, &AudSsdyBnk, &AudSsdyBnkDetail})
    *m = Money();
  // This leaves size 0, not 13 empty values, so no index may be read until an edit click has
  // refilled it.
  EditRowData.clear();
}

}  // namespace mdMain

namespace mdMain {

void SetConnectionValues() {
  DbPath = files::MapPath(kDbFileDosPath);
  ConnPrefix = kConnPrefixText;
}

}  // namespace mdMain
