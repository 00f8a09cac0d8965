#pragma once
// Bringing an older database file up to date: missing chart items, current item
// names and short names, and work codes of old journal rows. Every step checks
// first, so running the steps again changes nothing.
#include <string>

// True when FDB (FdbmixIdExists: FDBMIX) has a row with that Id_No.
bool FdbIdExists(const std::string& idNo);
bool FdbmixIdExists(const std::string& idNo);

// Each adds its seed row(s) to FDB and to FDBMIX, each table only where it lacks them.
void AddFdbItem020100();
void AddFdbItems020116To020118();  // all three, to a table that lacks 020116
void AddFdbItem020119();
void AddFdbItem020120();
void AddFdbItem020121();
void AddFdbItem020122();

// "Y" when item 02/01/17 still bears its old name; else "".
std::string CheckOldItemNames();
// Gives items 16 to 19 their current names in FDB where they bear the old ones.
void RenameFdbItems16To19();

// "N" when a free-education item still has the old short name; else "".
std::string CheckOldFreeEduShortName();
void SetFreeEduShortNames();

// Gives a file the indexes its journal reads need (an older file lacks them).
void AddJournalIndexes();

// Brings the planner's statistics of the file up to date where the journal has
// outgrown them (see RefreshPlannerStatistics); start-up runs it after the
// indexes.
void KeepPlannerStatistics();

// State revenue brought forward in cash by an older program waits as "CSH" cash,
// which no remittance pays out: it is put in hand, as every year's rows are now
// written (the stage-2 copy of an already remitted row too, for its undo).
void BringStateCashForwardInHand();

// A guarantee returned from its journal marker by an older program was left out of
// the return voucher book although its number is one of that book: it is entered
// there, so that the book's register never offers the number again.
void EnterGuaranteeReturnsInTheirBook();

// Item 020101 was named with "ราย" twice; the name is put right where it is that
// exact text (a name the school changed itself stays), in the chart and in the
// item text of journal rows.
void CorrectItemName020101();
inline constexpr const char* kItem020101OldName = "เงินอุดหนุนรายรายหัวประถม";
inline constexpr const char* kItem020101Name = "เงินอุดหนุนรายหัวประถม";

// Withheld tax kept from a payment is money received: a file that wrote its row
// on the payment side of the cash book has it moved to the receipt side.
void MoveWithheldTaxToReceiptSide();

// An advance returned in cash was written with nothing received while the advance
// counts as paid: a fund's summary then lost the cash that came home. The cash
// returned is entered as received, as a mixed return's cash part always was.
void CountCashReturnsAsReceived();

// Every upgrade step in start-up's order, whatever the file's level, in one
// write scope. The item seeding runs while either chart table lacks 020122, so
// a run cut short between the two tables is completed. The indexes come first;
// the journal steps above and the planner's statistics run with them.
void RunChartUpgradeSteps();

// True when the file at mdMain::DbPath has not had every upgrade step yet (its
// level is below kUpgradeLevel).
bool FileNeedsUpgrade();

// Start-up's share: a file below kUpgradeLevel has every step once, in one write
// scope that also records its new level. A file up to date only has an index it
// lacks added and its planner's statistics taken where they are stale: on a file
// that needs neither nothing is written.
void BringFileUpToDate();

// Journal fix-up when the journal screen loads: "Y" when the current year has
// "SSDY2" rows; FillOldRowWorkCodes gives those without a work code theirs
// (books open for reading only keep them as they are).
std::string HasOldSubsidyRows();
void FillOldRowWorkCodes();
