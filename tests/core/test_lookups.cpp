// Shared lookups: numbering, receipt book, account balance, chart columns, search.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/database_test.h"

namespace {

// Adds nothing to the base fixture. The tests count on a database whose chart table FDB already
// holds items such as 020801, while the journal, the budget rows and BILL start empty.
class Lookups : public testsupport::DatabaseTest {};

// The next id is one above the highest of the current year, so a gap left by a deleted row is not
// filled: 1, 2, 4, 5 gives 6. After 998 the result is 1000, because 999 in CBQID marks a row
// without predecessor and a row with that id could not be told from the mark.
TEST_F(Lookups, NextJournalIdContinuesFromTheYearsHighestAndNeverGives999) {
  struct Case {
    const char* what;
    std::vector<int64_t> ids;        // rows of 2563
    std::vector<int64_t> otherYear;  // rows of 2562
    int64_t want;
  };
  const Case cases[] = {
      {"empty year", {}, {}, 1},
      {"row 3 of 1..5 deleted", {1, 2, 4, 5}, {}, 6},
      {"other years do not count", {1, 2}, {1, 2, 3, 40}, 3},
      {"only another year has rows", {}, {7}, 1},
      {"999 means continues nothing", {998}, {}, 1000},
      {"past 999", {1000}, {}, 1001},
      {"past the 16-bit range", {32767}, {}, 32768},
  };
  for (const Case& c : cases) {
    // Clears both years, so that ids of the previous case do not raise the highest.
    Exec("DELETE FROM VORN02");
    for (int64_t id : c.ids) AddJournalRow("2563", id);
    for (int64_t id : c.otherYear) AddJournalRow("2562", id);
    EXPECT_EQ(NextJournalId(), c.want) << c.what;
  }
}

// Numbering follows mdMain::CurVornYear as it stands at the call: in 2563 the highest is 4 and the
// next id 5, the 9 of 2562 is passed over, and switching to 2564 starts again at 1.
TEST_F(Lookups, NextBudgetIdCountsOnlyTheCurrentYear) {
  EXPECT_EQ(NextBudgetId(), 1);
  Exec("INSERT INTO VORN01 (FYear, Id_No) VALUES ('2562', 9), ('2563', 1), ('2563', 4)");
  EXPECT_EQ(NextBudgetId(), 5);
  mdMain::CurVornYear = "2564";
  EXPECT_EQ(NextBudgetId(), 1);
}

// A year without a row and a NULL LOT both give empty text, so a caller cannot tell them apart.
// The quote in "25'63" has to reach the query as data, or the statement would break.
TEST_F(Lookups, BillLotIsTheTrimmedBookNumberOfThatYear) {
  EXPECT_EQ(GetBillLot("2563"), "");
  Exec("INSERT INTO BILL (FYear, LOT) VALUES ('2562', '3'), ('2563', ' 12 '), ('2564', NULL)");
  EXPECT_EQ(GetBillLot("2563"), "12");
  EXPECT_EQ(GetBillLot("2562"), "3");
  EXPECT_EQ(GetBillLot("2564"), "");
  EXPECT_EQ(GetBillLot("25'63"), "");
}

// For 123-4 the year's rows add up to 1000.50 - 200.00 = 800.50, that is 80050 satang; the 5000 of
// 2562 stays out. An account without rows and one whose row has no BNK both give zero, though
// SQL's Sum over no values is NULL.
TEST_F(Lookups, BookBankBalanceSumsTheAccountsRowsOfTheYear) {
  EXPECT_EQ(GetBookBankBalance("123-4"), Money());
  AddJournalRow("2563", 1, {{"BB_Id", "123-4"}, {"BNK", Money::FromSatang(100050)}});
  AddJournalRow("2563", 2, {{"BB_Id", "123-4"}, {"BNK", -Money::FromBaht(200)}});
  AddJournalRow("2563", 3, {{"BB_Id", "999-9"}, {"BNK", Money::FromBaht(7)}});
  AddJournalRow("2562", 1, {{"BB_Id", "123-4"}, {"BNK", Money::FromBaht(5000)}});
  AddJournalRow("2563", 4, {{"BB_Id", "O'Neil 1"}, {"BNK", Money::FromBaht(3)}});
  AddJournalRow("2563", 5, {{"BB_Id", "555"}});  // no bank movement written

  EXPECT_EQ(GetBookBankBalance("123-4"), Money::FromSatang(80050));
  EXPECT_EQ(GetBookBankBalance("999-9"), Money::FromBaht(7));
  EXPECT_EQ(GetBookBankBalance("O'Neil 1"), Money::FromBaht(3));
  EXPECT_EQ(GetBookBankBalance("555"), Money());
  EXPECT_EQ(GetBookBankBalance("000"), Money());
}

TEST_F(Lookups, ChartColumnLookupsTrimAndGiveEmptyTextForNothing) {
  Exec(
      "INSERT INTO FDB (Id_No, Name, sName, CATR, SBCATR, RKN, FinType) "
      "VALUES ('029901', '  ชื่อทดสอบ  ', NULL, 'INCM', 'NEW', 'NEW', 'เงินรายได้สถานศึกษา')");
  EXPECT_EQ(LookupFundName("029901", "Name"), "ชื่อทดสอบ");
  // Column names match without regard to case.
  EXPECT_EQ(LookupFundName("029901", "name"), "ชื่อทดสอบ");
  EXPECT_EQ(LookupFundName("029901", "sName"), "");  // Null column
  EXPECT_EQ(LookupFundName("029902", "Name"), "");   // no such item
  EXPECT_EQ(LookupFundName("02'99", "Name"), "");    // quote looked up as typed
  // A column name cannot be bound as a parameter, so text that names no column has to be refused
  // with an exception.
  EXPECT_THROW(LookupFundName("029901", "Name FROM FDB; --"), std::invalid_argument);

  // The named kin read their own columns.
  EXPECT_EQ(LookupFdbName("020801"), "เงินฝากส่วนราชการผู้เบิก");
  EXPECT_EQ(GetFundName("020701"), "ภาษีเงินได้หัก ณ ที่จ่าย");
  EXPECT_EQ(LookupFdbCatr("020301"), "INCM");
  EXPECT_EQ(LookupFdbSbcatr("020109"), "LUNCH");
  EXPECT_EQ(LookupFdbRkn("020901"), "PK2");
  // 029901 is the row inserted above, and its FinType text comes back.
  EXPECT_EQ(LookupFundField("029901"), "เงินรายได้สถานศึกษา");
  EXPECT_EQ(LookupFdbByIdNo("030101"), "PUB");
  EXPECT_EQ(LookupFdbByIdNo("030101", "RKN"), "PUB");
}

// A column of the whole chart read at once gives every code what the lookup of
// that one code gives: the first of a doubled code, trimmed, "" for a Null.
TEST_F(Lookups, ChartColumnByCodeGivesWhatEachCodesLookupGives) {
  // These rows are ways the two lookups could part: a code entered twice, NULL columns, a code
  // with a trailing space, and a row without a code.
  Exec(
      "INSERT INTO FDB (Id_No, Name, CATR) VALUES ('029901', '  ชื่อแรก  ', 'INCM'), ('029901', 'ชื่อที่สอง', 'SSDY'), "
      "('029902', NULL, NULL), ('029903 ', 'มีช่องว่างท้ายรหัส', 'PUB'), (NULL, 'ไม่มีรหัส', 'TAX')");
  // SQLite does not treat a BLOB as equal to text of the same bytes, so a map that reads this code
  // as text could offer a name the single lookup does not find.
  Exec("INSERT INTO FDB (Id_No, Name) VALUES (CAST('029904' AS BLOB), 'รหัสเก็บเป็นไบต์')");
  const std::vector<std::string> codes = {"029901", "029902", "029903", "029903 ", "029904",
                                          "029905", "",       "020101", "020701",  "030101"};
  for (const char* column : {"Name", "CATR", "catr"}) {
    // One read of the column serves the whole list of codes; FundColumnOf supplies the empty text
    // for a code the map does not hold.
    const std::map<std::string, std::string> byCode = FundColumnByCode(column);
    for (const std::string& code : codes)
      EXPECT_EQ(FundColumnOf(byCode, code), LookupFundName(code, column)) << column << " [" << code << "]";
  }
  // The loop compares the two lookups only with each other; this pins an actual value.
  EXPECT_EQ(FundColumnOf(FundColumnByCode("Name"), "029901"), "ชื่อแรก");
  EXPECT_THROW(FundColumnByCode("Name FROM FDB; --"), std::invalid_argument);
}

// The kind is matched as plain text: the quoted condition is just a kind that no item has, so it
// finds nothing instead of everything.
TEST_F(Lookups, RknNameIsTheFirstItemOfThatKind) {
  EXPECT_EQ(LookupRknName("PK1"), "เงินฝากส่วนราชการผู้เบิก");
  EXPECT_EQ(LookupRknName("LUNCH"), "เงินอุดหนุนโครงการอาหารกลางวัน");  // 020109 before 020201
  EXPECT_EQ(LookupRknName("NOPE"), "");
  EXPECT_EQ(LookupRknName("' OR '1'='1"), "");
}

// A row counts when CATR, SBCATR, SPAP and Status all match and it belongs to the current year.
// The result is one row's amount and no total: row 5 has 1234.50 and row 6 has 1.00, and the text
// says 1234.5, with the trailing zero dropped.
TEST_F(Lookups, LunchInterestTextTakesTheFirstWaitingRowOfTheYear) {
  EXPECT_EQ(SumLunchInterest(), "");
  const std::map<std::string, db::Value> waiting = {
      {"CATR", "SSDY"}, {"SBCATR", "LUNCH"}, {"SPAP", "INT"}, {"Status", "ROR"}};
  // Starts from a row that meets the conditions and then applies the changes, so the excluded rows
  // each miss by one thing: another year, another Status or another SPAP.
  auto with = [&](Money amt, std::map<std::string, db::Value> change = {}) {
    auto row = waiting;
    row["Amt"] = amt;
    for (auto& [k, v] : change) row[k] = v;
    return row;
  };
  AddJournalRow("2562", 1, with(Money::FromBaht(9)));
  AddJournalRow("2563", 2, with(Money::FromBaht(8), {{"Status", "-"}}));
  AddJournalRow("2563", 3, with(Money::FromBaht(8), {{"SPAP", "CSH"}}));
  EXPECT_EQ(SumLunchInterest(), "");

  AddJournalRow("2563", 5, with(Money::FromSatang(123450)));
  AddJournalRow("2563", 6, with(Money::FromBaht(1)));
  EXPECT_EQ(SumLunchInterest(), "ได้รับ ด/บ 1234.5 บ.");
}

// The typed text is matched as a prefix, with % and _ as ordinary characters. Were _ a wildcard,
// "เก_" would also find "เกXy".
TEST_F(Lookups, FdbmixSearchMatchesTheBeginningAsTypedInThaiOrder) {
  Exec("DELETE FROM FDBMIX");
  const char* names[] = {"ขาไก่", "เก้าอี้", "เก 50%", "เก_x", "เกXy", "O'Brien", "เก้าอี้", "กา"};
  int n = 0;
  // Codes run from 029910 in list order, so the fourth name, เก_x, gets 029913, which the last
  // check expects.
  for (const char* name : names)
    Exec("INSERT INTO FDBMIX (Id_No, Name) VALUES (?, ?)", {"0299" + std::to_string(10 + n++), name});

  auto names_of = [](const std::vector<ChartItem>& rows) {
    std::vector<std::string> out;
    for (const ChartItem& r : rows) out.push_back(r.Name);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names_of(SearchFdbmixByName("เก้า")), (V{"เก้าอี้", "เก้าอี้"}));  // every copy
  EXPECT_EQ(names_of(SearchFdbmixByName("เก 50%")), (V{"เก 50%"}));
  EXPECT_EQ(names_of(SearchFdbmixByName("เก_")), (V{"เก_x"}));  // "_" is no wildcard
  EXPECT_EQ(names_of(SearchFdbmixByName("%")), V{});
  EXPECT_EQ(names_of(SearchFdbmixByName("O'B")), (V{"O'Brien"}));
  EXPECT_EQ(names_of(SearchFdbmixByName("ไม่มี")), V{});
  // Thai dictionary order, not byte order: "เก..." (base ก) before "ขาไก่".
  const V all = names_of(SearchFdbmixByName(""));
  // Empty text is a prefix of any name, so all eight rows come back, both copies included.
  ASSERT_EQ(all.size(), std::size(names));
  auto pos = [&](const std::string& s) { return std::find(all.begin(), all.end(), s) - all.begin(); };
  EXPECT_LT(pos("กา"), pos("ขาไก่"));
  // Thai writes the vowel เ before its consonant but sorts by the consonant. By code point เ comes
  // after ข, which would put เก้าอี้ behind ขาไก่.
  EXPECT_LT(pos("เก้าอี้"), pos("ขาไก่"));
  EXPECT_EQ(SearchFdbmixByName("เก_x").at(0).Id_No, "029913");
}

}  // namespace
