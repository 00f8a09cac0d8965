#pragma once
// Lookups that many screens share. Each opens its own read connection, runs one
// statement and closes; "nothing found" is 1 for numbers, 0 for amounts and the
// empty text for texts. Journal lookups read the rows of mdMain::CurVornYear only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart_items.h"
#include "platform/db/money.h"
#include "platform/db/value.h"

// CBQID of a row that continues nothing; no journal row is ever numbered so.
inline constexpr int64_t kNoSourceRow = 999;

// Next Id_No of the journal year: 1 + the highest, 1 for an empty year; never 999.
int64_t NextJournalId();
// Next Id_No of the budget register's year: 1 + the highest, 1 for an empty year.
int64_t NextBudgetId();

// The receipt-book number (BILL.LOT, trimmed) of a fiscal year; "" when none.
std::string GetBillLot(const std::string& fiscalYear);

// Sum(BNK) of the year's journal rows of one account; 0 when it has none.
Money GetBookBankBalance(const std::string& bbId);

// One column of the chart item (FDB) with that code, trimmed; "" when no item has
// the code or the column is empty. column must be one of FDB's columns
// (std::invalid_argument otherwise: it cannot be a bound value).
std::string LookupFundName(const std::string& itemCode, const std::string& column);
std::string LookupFdbName(const std::string& itemCode);    // Name
std::string GetFundName(const std::string& itemCode);      // Name
std::string LookupFdbCatr(const std::string& itemCode);    // CATR
std::string LookupFdbSbcatr(const std::string& itemCode);  // SBCATR
std::string LookupFdbRkn(const std::string& itemCode);     // RKN
std::string LookupFundField(const std::string& itemCode, const std::string& column = "FinType");
std::string LookupFdbByIdNo(const std::string& itemCode, const std::string& column = "CATR");
// One column of every chart item by its code, each as LookupFundName finds it, in
// one read: for a list that looks up many codes.
std::map<std::string, std::string> FundColumnByCode(const std::string& column);
// The column of one code in such a table; "" when the chart has no such item.
std::string FundColumnOf(const std::map<std::string, std::string>& byCode, const std::string& itemCode);

// Name (trimmed) of the first chart item of that kind code; "" when none.
std::string LookupRknName(const std::string& rkn);

// "ได้รับ ด/บ " + amount + " บ." of the first waiting lunch-fund interest row of the
// year (the amount in plain currency text); "" when there is none.
std::string SumLunchInterest();

// The FDBMIX rows whose Name begins with text (as typed: "%", "_" and quotes are
// plain characters), ordered by Name. Copies of one item are all listed.
std::vector<ChartItem> SearchFdbmixByName(const std::string& text);

// Does the statement find a row? Read on a connection of its own.
bool RowExists(const std::string& sql, const std::vector<db::Value>& params = {});

// Leading and trailing blanks cut, as stored texts are read back.
std::string TrimStoredText(const std::string& text);
// The same without a copy.
std::string_view TrimStoredView(std::string_view text);
