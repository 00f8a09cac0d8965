#pragma once
// The shared state of the running program: one set of values that every screen
// reads and writes directly, by name, for the whole run. Nothing is saved between
// runs; start-up fills the connection and school values, the screens the rest.
//
// Types: texts are UTF-8 std::string (empty = nothing chosen), amounts are Money,
// the 16-bit numbers of the stored rows are held in int64_t (no overflow at 32,767),
// and date numbers yyyymmdd are int64_t, as the journal stores them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/money.h"
#include "platform/db/value.h"

namespace mdMain {

// --- Connection ---------------------------------------------------------------
// The fixed name of the database file on drive C: (mapped by the drive map).
inline constexpr const char* kDbFileDosPath = "C:\\Morvantide\\myVorn.mdb";
inline constexpr const char* kConnPrefixText =
    "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=";

inline std::string ConnPrefix;
inline std::string DbPath;  // the mapped (Linux) path of the database file

// Every connection of the program: ConnPrefix followed by DbPath.
inline std::string ConnectionString() { return ConnPrefix + DbPath; }

// --- School's record ------------------------------------------------------------
inline std::string CurSchoolName;
inline std::string CurAddrAmphr;
inline std::string CurAddrChw;
inline std::string CurEdZoneText;
inline std::string SchoolLevel;     // "P", "M", "E"
inline std::string CurVornYear;     // four Buddhist-era digits; empty = no year set
inline int64_t YearStartD8601 = 0;  // 1 October opening the fiscal year
inline std::string CurAdmNm;
inline std::string CurVornOfficer;
inline std::string CurFoodOfficer;
inline std::string CurCommt1;
inline std::string CurCommt2;
inline std::string CurCommt3;
inline std::string CurUNAP;

// --- Working month ----------------------------------------------------------------
inline std::string WorkingMonth;  // "01".."12"
inline std::string PickedMonth;   // "01".."12"

// --- Routing and modes ------------------------------------------------------------
inline std::string CallerTag;
inline std::string SubMenuCode;
inline std::string PickResult;
inline std::string RubBankMode;
inline std::string BillBookCode;
inline std::string BookBankEditMode;
inline std::string BankActionChoice;
inline std::string YokMaEditMode;
inline std::string ErrorTopic;
inline std::string AmtLockFlag;
inline std::string WdwAmtLockFlag;
inline std::string PraKunMode;
inline std::string YuumEditMode;
inline std::string ReportKind;

// --- Chosen chart item ------------------------------------------------------------
inline std::string PresetMainGrp;
inline std::string PresetSubGrp;
inline std::string SelCATR;
inline std::string SelSBCATR;
inline std::string SelWRKCode;
inline std::string SelRKN;
inline std::string SelMainGrp;
inline std::string SelSubGrp;
inline std::string SelItemCode;
inline std::string SelFinGrp;
inline std::string SelFinType;
inline std::string SelName;
inline std::string SelFID;
inline std::string SelShortName;
inline std::string SelFName;
inline std::string SelItemText;

// --- Chosen bank account and voucher ----------------------------------------------
inline int64_t SelBB_No = 0;
inline std::string SelAcc;
inline std::string SelBank;
inline std::string SelBB_Id;
inline std::string SelBB_Nm;
inline Money SelBB_Bal;
inline std::string SelRef;

// --- Journal row handed to a follow-up or editor screen ---------------------------
inline int64_t SelectedIdNo = 0;
inline int64_t SelectedLinkID = 0;
inline int64_t SelectedWG = 0;
inline int64_t SelectedCBQID = 0;  // 999 = continues nothing
inline int64_t SelectedD8601 = 0;
// The clicked row's fields for the editors, indices 0..12 (empty until the first
// edit click, which refills all 13).
inline constexpr int kEditRowDataSize = 13;
inline std::vector<db::Value> EditRowData;
inline Money HandOverAmount;
inline std::string PraKunMoneyForm;

// --- Amounts ------------------------------------------------------------------------
inline Money CashOnHandTotal;
inline Money SrcCashAvail;
// The day the cash picker offers cash in hand on; 0: the cash in hand as it stands.
inline int64_t CashPickDay = 0;
inline Money SendTaxAmount;

// --- Audit results ------------------------------------------------------------------
inline std::string AudDateText;
inline int64_t AudDateD8601 = 0;
inline Money AudCshTabean;
inline Money AudCshReport;
inline Money AudCshDetail;
inline Money AudChqTabean;
inline Money AudChqReport;
inline Money AudYmmTabean;
inline Money AudYmmReport;
inline Money AudFznTabean;
inline Money AudFznReport;
inline Money AudBnkTabean;
inline Money AudBnkTabeanP;
inline Money AudBnkReport;
inline Money AudSsdyBnk;
inline Money AudSsdyBnkDetail;

// Puts every shared value back to its start value (empty text, zero, empty array).
void ResetSharedState();

// Sets DbPath (drive C: of the drive map) and ConnPrefix, as start-up does first.
void SetConnectionValues();

}  // namespace mdMain
