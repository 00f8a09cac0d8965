// The receipt row: columns by money form and category, the rewrite rules, and the
// write with its refusals, numbering within a day and row deletion.
#include <map>
#include <optional>

#include "core/journal_rules.h"
#include "core/lookups.h"
#include "journal/receipt_save.h"
#include "journal/row_helpers.h"
#include "journal_fixture.h"

namespace journaltest {
namespace {

using journal::ReceiptColumns;
using journal::ReceiptEntry;

// "~": the column is not assigned.
constexpr const char* kUnset = "~";
using Expect = std::map<std::string, std::string>;

// The columns come as a list of assignments in order, and one column may appear more than once.
// Writing them into a map keeps the last value, so the checks look at the outcome and not at the
// steps that led to it.
std::map<std::string, db::Value> Final(const ReceiptColumns& cols) {
  std::map<std::string, db::Value> m;
  for (const auto& [c, v] : cols) m[c] = v;
  return m;
}

// The check covers the columns named in expect and ignores others, so a case can list just what
// sets it apart. An empty string means the column is assigned and blank, which differs from
// kUnset: there the column must be missing from the list, so that a rewrite would leave the stored
// value as it is.
void Check(const ReceiptColumns& cols, const Expect& expect) {
  const auto m = Final(cols);
  for (const auto& [col, want] : expect) {
    auto it = m.find(col);
    if (want == kUnset) {
      EXPECT_TRUE(it == m.end()) << col << " is assigned " << it->second.Text();
    } else {
      // The iterator is read on the next line, so a missing column has to stop here. The assertion
      // leaves just this helper, and the caller goes on with its next case.
      ASSERT_TRUE(it != m.end()) << col << " is not assigned";
      EXPECT_EQ(it->second.Text(), want) << col;
    }
  }
}

// The bank and account are filled in for every form, and the flow number is 1 even for interest. A
// case can then show that a form leaves out what does not belong to it, or puts in its own value,
// as interest stores flow 4.
ReceiptEntry Entry(const std::string& form, const std::string& catr, const std::string& rkn = "",
                   const std::string& mainGrp = "02") {
  ReceiptEntry e;
  e.fiscalYear = "2564";
  e.mode = "AddNew";
  e.idNo = 7;
  e.d8601 = 20210115;
  e.month = "01";
  e.tfNo = "1";
  e.moneyForm = form;
  e.dateText = "15 ม.ค. 64";
  e.ref = "บร.1/5";
  e.itemText = "รับเงิน";
  e.amount = Money::FromBaht(150);
  e.catr = catr;
  e.rkn = rkn;
  e.mainGrp = mainGrp;
  e.subGrp = "01";
  e.itemCode = "03";
  e.bank = "กรุงไทย";
  e.accountNo = "123";
  return e;
}

// Money held for someone else is marked with where it has to go. These remarks are compared as
// whole strings with the stored text, so a change of wording must be made on both sides.
const char* const kTax = "รอนำส่งสรรพากร";
const char* const kPub = "รอนำส่ง รายได้แผ่นดิน";
const char* const kZone = "รอนำฝาก สพท.";

TEST(ReceiptColumnsTest, NewRowByMoneyFormAndCategory) {
  struct C {
    const char* name;
    ReceiptEntry e;
    Expect expect;
  };
  ReceiptEntry noCheque = Entry("CHQ", "SSDY");
  ReceiptEntry cheque = Entry("CHQ", "SSDY");
  // The variants below are copied after the number is set, so they all carry A12. The expected
  // remark is still the one of the category, which shows that the category's remark takes the
  // place of the cheque number.
  cheque.chequeNo = "A12";
  ReceiptEntry chequeTax = cheque;
  chequeTax.catr = "TAX";
  ReceiptEntry chequePkn = cheque;
  chequePkn.catr = "PKN";
  ReceiptEntry chequePub = cheque;
  chequePub.catr = "PUB";
  // The money form chooses the amount column and the place of the money, and the category chooses
  // the work code, the status and the remark. A category without a rule of its own gets no work
  // code. A guarantee in cash fills HNDBal and RCsh but leaves CSH unassigned. For interest, AMTJ
  // is set to 0 for a subsidy in main group 02 and is left out for the same subsidy in group 01.
  const C cases[] = {
      {"cash subsidy",
       Entry("CSH", "SSDY"),
       {{"WRKGrp", "GRP"},  {"WRKCode", "SSDR"}, {"JBLev", "R"},  {"SPAP", "CSH"}, {"SIT", "HND"},    {"Status", "HND"},
        {"Status1", "HND"}, {"STEPCODE", "REV"}, {"Rem", kUnset}, {"CSH", "150"},  {"FLWCSH", "150"}, {"HNDBal", "150"},
        {"RCsh", "150"},    {"RCshNB", "150"},   {"JCsh", "0"},   {"JCshDet", ""}, {"CSHT", "Y"},     {"CSHB", "Y"},
        {"CSHB_SD", "L"},   {"TXT", kUnset},     {"WG", "7"}}},
      {"cash income", Entry("CSH", "INCM"), {{"WRKCode", "INCMR"}, {"Status", "HND"}, {"CSH", "150"}}},
      {"cash tax",
       Entry("CSH", "TAX"),
       {{"WRKGrp", "TAX"},
        {"WRKCode", "TAXR"},
        {"Status", "ROR"},
        {"Status1", "ROR"},
        {"Rem", kTax},
        {"Rem1", kTax},
        {"TXT", "Y"},
        {"WG", "7"},
        {"CSH", "150"},
        {"PUB", kUnset}}},
      {"cash state revenue",
       Entry("CSH", "PUB", "", "03"),
       {{"WRKCode", "PUBR"},
        {"Status", "ROR"},
        {"Rem", kPub},
        {"Rem1", kPub},
        {"PUB", "Y"},
        {"CSH", "150"},
        {"AMTR", kUnset},
        {"AMTJ", kUnset}}},
      {"cash guarantee PK1",
       Entry("CSH", "PKN", "PK1"),
       {{"WRKGrp", "GRP"},
        {"WRKCode", "RB1"},
        {"JBLev", kUnset},
        {"Status", "ROR"},
        {"Status1", "ROR"},
        {"Rem", kZone},
        {"Rem1", kUnset},
        {"CSH", kUnset},
        {"FLWCSH", kUnset},
        {"CSHB", ""},
        {"CSHB_SD", ""},
        {"HNDBal", "150"},
        {"RCsh", "150"}}},
      {"cash guarantee PK2", Entry("CSH", "PKN", "PK2"), {{"WRKCode", "RB2"}, {"Rem", kZone}}},
      {"cash guarantee other kind",
       Entry("CSH", "PKN", "PK9"),
       {{"WRKGrp", kUnset},
        {"WRKCode", kUnset},
        {"Status", "ROR"},
        {"Status1", "HND"},
        {"CSH", kUnset},
        {"CSHB", ""},
        {"CSHB_SD", ""}}},
      {"cash boarding",
       Entry("CSH", "BOY"),
       {{"WRKCode", "RBOY"}, {"Status", "ROR"}, {"Rem", "รอนำฝาก"}, {"Rem1", "รอนำฝาก"}, {"CSH", "150"}}},
      {"cash other category",
       Entry("CSH", "XYZ"),
       {{"WRKCode", kUnset}, {"WRKGrp", kUnset}, {"Status", "HND"}, {"CSH", kUnset}, {"RCsh", "150"}}},
      {"bank subsidy",
       Entry("BNK", "SSDY"),
       {{"WRKGrp", "GRP"},
        {"WRKCode", "SSDR"},
        {"SPAP", "BNK"},
        {"SIT", "BNK"},
        {"Status", ""},
        {"Status1", ""},
        {"STEPCODE", "SAV"},
        {"Rem", "บ/ช กรุงไทย เลขที่ 123"},
        {"Rem1", kUnset},
        {"BNK", "150"},
        {"FLWBNK", "150"},
        {"FLWCSH", "0"},
        {"BB_Nm", "กรุงไทย"},
        {"BB_Id", "123"},
        {"JBLev", "S"},
        {"BT", "Y"},
        {"CSHT", ""},
        {"CSH", kUnset},
        {"HNDBal", kUnset}}},
      {"bank tax",
       Entry("BNK", "TAX"),
       {{"WRKCode", "TAXR"}, {"Status", "ROR"}, {"Rem", kTax}, {"Rem1", kTax}, {"TXT", "Y"}, {"BNK", "150"}}},
      {"bank guarantee",
       Entry("BNK", "PKN", "PK1"),
       {{"WRKCode", kUnset},
        {"WRKGrp", kUnset},
        {"BNK", kUnset},
        {"FLWCSH", kUnset},
        {"Status", ""},
        {"Rem", "บ/ช กรุงไทย เลขที่ 123"}}},
      {"bank state revenue",
       Entry("BNK", "PUB", "", "03"),
       {{"WRKCode", "PUBR"}, {"Status", "ROR"}, {"Rem", kPub}, {"PUB", "Y"}, {"BNK", "150"}}},
      {"bank boarding",
       Entry("BNK", "BOY"),
       {{"WRKCode", "BOYR"}, {"Status", "-"}, {"Status1", "-"}, {"Rem", ""}, {"Rem1", ""}, {"BNK", "150"}}},
      {"bank other category", Entry("BNK", "XYZ"), {{"WRKCode", kUnset}, {"BNK", kUnset}, {"Status", ""}}},
      {"interest on state revenue",
       Entry("INT", "PUB", "", "03"),
       {{"WRKCode", "PUBR"},
        {"Status", "ROR"},
        {"Status1", "ROR"},
        {"Rem", "รอถอน นำส่งรายได้แผ่นดิน"},
        {"PUB", "Y"},
        {"FTran", "D"},
        {"TFNo", "4"},
        {"TrnIN", "INT"},
        {"SPAP", "INT"},
        {"SIT", "BNK"},
        {"BNK", "150"},
        {"FLWBNK", "150"},
        {"AMTR", "150"},
        {"AMTJ", kUnset},
        {"JBLev", kUnset},
        {"BB_Id", kUnset},
        {"BB_Nm", kUnset},
        {"WRKGrp", "GRP"}}},
      {"interest on off-budget money",
       Entry("INT", "SSDY"),
       {{"WRKCode", "INCMR"},
        {"Status", "-"},
        {"Status1", "-"},
        {"Rem", kUnset},
        {"PUB", kUnset},
        {"AMTR", "150"},
        {"AMTJ", "0"}}},
      {"interest, other main group", Entry("INT", "SSDY", "", "01"), {{"AMTR", "150"}, {"AMTJ", kUnset}}},
      {"cheque with number",
       cheque,
       {{"WRKCode", "RCHQ"},
        {"STEPCODE", "RCHQ"},
        {"SPAP", "CHQ"},
        {"SIT", "CHQ"},
        {"Status", "ROR"},
        {"Status1", "ROR"},
        {"CHQ", "150"},
        {"CHQ_No", "A12"},
        {"Rem", "เช็ค No. A12"},
        {"Rem1", "เช็ค No. A12"},
        {"QT", "Y"},
        {"JBLev", "R"},
        {"CSH", kUnset}}},
      {"cheque without number", noCheque, {{"Rem", "เช็ค"}, {"Rem1", "เช็ค"}, {"CHQ_No", ""}}},
      {"cheque of tax", chequeTax, {{"Rem", kTax}, {"Rem1", kTax}, {"TXT", kUnset}, {"PUB", kUnset}}},
      {"cheque of guarantee", chequePkn, {{"Rem", kZone}, {"Rem1", kZone}}},
      {"cheque of state revenue", chequePub, {{"Rem", kPub}, {"Rem1", kPub}, {"PUB", kUnset}}},
      {"form outside the four",
       Entry("DOC", "SSDY"),
       {{"WRKCode", kUnset}, {"SPAP", "DOC"}, {"SIT", "-"}, {"Status", "-"}, {"CSH", kUnset}}},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    // 3 is the order within the day and GRP the work group handed in by the caller. Tax in cash
    // ignores that group and stores TAX instead, as its case above expects.
    Check(journal::NewReceiptColumns(c.e, 3, "GRP"), c.expect);
  }
}

TEST(ReceiptColumnsTest, CommonColumnsOfANewRow) {
  // No link is set here, so LinkID falls back to the row's own number, 7. FID is the three codes
  // joined: 02, 01 and 03 give 020103. iMnth is 4 because the fiscal year starts in October.
  ReceiptEntry e = Entry("CSH", "SSDY");
  Check(journal::NewReceiptColumns(e, 3, "GRP"),
        {{"FYear", "2564"},     {"YM", "N"},      {"Odr", "3"},       {"Id_No", "7"},
         {"LinkID", "7"},       {"WG", "7"},      {"CBQID", "999"},   {"CATR", "SSDY"},
         {"D8601", "20210115"}, {"Mnth", "01"},   {"iMnth", "4"},     {"TrnDate", "15 ม.ค. 64"},
         {"MainGrp", "02"},     {"SubGrp", "01"}, {"ItemCode", "03"}, {"FID", "020103"},
         {"FTran", "R"},        {"TrnType", "1"}, {"Ref", "บร.1/5"},  {"CodeJ", "BR"},
         {"Item", "รับเงิน"},     {"TrnIN", "CSH"}, {"TrnOUT", ""},     {"TFNo", "1"},
         {"Amt", "150"},        {"AMTR", "150"},  {"AMTJ", "0"}});
  // With a link given, LinkID follows it while WG still holds the row's own number. The new
  // reference belongs to no numbered book, so CodeJ is left out and not stored as a blank.
  e.linkId = 4;
  e.ref = "บก.28";
  Check(journal::NewReceiptColumns(e, 1, "GRP"), {{"LinkID", "4"}, {"WG", "7"}, {"CodeJ", kUnset}});
}

TEST(ReceiptColumnsTest, VoucherBookByTheReferenceStart) {
  // The first letters decide, and what follows, spaces included, does not matter. บจ. and บส.
  // share one book. The single letter and the empty text are shorter than a book's mark and must
  // give no book without reading past the end.
  const std::pair<const char*, const char*> cases[] = {
      {"บร.12/5", "BR"}, {"บค.1", "BK"}, {"บจ. 3", "BJ"}, {"บส.2", "BJ"},
      {"บก.28", ""},     {"บ", ""},      {"", ""},        {"บช.123", ""},
  };
  for (const auto& [ref, book] : cases) EXPECT_EQ(journal::VoucherBookOf(ref), book) << ref;
}

TEST(ReceiptColumnsTest, RewriteRules) {
  struct C {
    const char* name;
    ReceiptEntry e;
    Expect expect;
  };
  ReceiptEntry locked = Entry("CSH", "PUB", "", "03");
  // A locked amount keeps the money columns, the status and the work code as they are stored,
  // while the date and Amt are still written.
  locked.amountLocked = true;
  ReceiptEntry other = Entry("BNK", "SSDY");
  other.ref = "บก.28";
  // A rewrite leaves the row's keys, its order and its category alone. It sets the other money
  // columns to 0, since the row may have been stored under another form and its old amount would
  // otherwise stay beside the new one. Some rules differ from a new row: cash tax takes the group
  // handed in, a cash guarantee gets its cash flags filled, and bank tax gets no TXT.
  const C cases[] = {
      {"cash", Entry("CSH", "SSDY"), {{"HNDBal", kUnset},    {"CSH", "150"},
                                      {"CHQ", "0"},          {"BNK", "0"},
                                      {"DBT", "0"},          {"BSK", "0"},
                                      {"SPAP", "CSH"},       {"Status", "HND"},
                                      {"TrnIN", kUnset},     {"TFNo", kUnset},
                                      {"FYear", kUnset},     {"Odr", kUnset},
                                      {"Id_No", kUnset},     {"LinkID", kUnset},
                                      {"CBQID", kUnset},     {"CATR", kUnset},
                                      {"FID", kUnset},       {"MainGrp", kUnset},
                                      {"D8601", "20210115"}, {"Mnth", "01"},
                                      {"iMnth", "4"},        {"TrnDate", "15 ม.ค. 64"},
                                      {"Ref", "บร.1/5"},     {"CodeJ", "BR"},
                                      {"Item", "รับเงิน"},     {"Amt", "150"},
                                      {"AMTR", "150"},       {"AMTJ", "0"}}},
      {"cash tax takes its work group from the chart",
       Entry("CSH", "TAX"),
       {{"WRKGrp", "GRP"}, {"WG", "7"}, {"TXT", "Y"}}},
      {"cash guarantee keeps its cash flags",
       Entry("CSH", "PKN", "PK1"),
       {{"CSHB", "Y"}, {"CSHB_SD", "L"}, {"WRKCode", "RB1"}}},
      {"bank tax gets no flag", Entry("BNK", "TAX"), {{"TXT", kUnset}, {"BNK", "150"}, {"Status", "ROR"}}},
      {"reference of no book", other, {{"CodeJ", kUnset}}},
      {"locked amount",
       locked,
       {{"CSH", kUnset},
        {"CHQ", kUnset},
        {"SIT", kUnset},
        {"Status", kUnset},
        {"WRKCode", kUnset},
        {"Amt", "150"},
        {"PUB", "Y"},
        {"D8601", "20210115"},
        {"AMTR", kUnset}}},
      {"interest", Entry("INT", "SSDY"), {{"FTran", "D"}, {"TFNo", "4"}, {"TrnType", "1"}, {"TrnIN", "INT"}}},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    // No day order is passed, unlike for a new row, because the row keeps the place it already has
    // in its day.
    Check(journal::RewriteReceiptColumns(c.e, "GRP"), c.expect);
  }
}

// --- The write -------------------------------------------------------------------

class ReceiptWriteTest : public JournalScreenTest {
 protected:
  // The result is empty when the year has no row of that number. A test can look at the columns
  // listed here and no others, so a check on a new column has to add it to this list first.
  std::optional<Row> ReadRow(int64_t id, const std::string& year = "2564") {
    return ReadJournalRow(year, id,
                          {"FTran", "Item", "Odr", "CSH", "Amt", "WRKCode", "SPAP", "D8601", "BNK", "Status"});
  }
  long CountRows() { return JournalRows(); }
};

TEST_F(ReceiptWriteTest, AddsRewritesByModeAndRowKind) {
  using journal::ReceiptSaveResult;
  // One entry is used through the whole test and changed step by step, so each write carries over
  // what the earlier steps set. The mode is only a hint: whether a row is added or rewritten
  // depends on what is found under the number.
  ReceiptEntry e = Entry("CSH", "SSDY");
  e.idNo = 1;
  EXPECT_EQ(journal::WriteReceiptRow(e), ReceiptSaveResult::Added);
  EXPECT_EQ(ReadRow(1)->at("CSH").Cur(), Money::FromBaht(150));

  // "AddNew" for a number that holds a receipt row rewrites it.
  e.amount = Money::FromBaht(90);
  e.itemText = "แก้แล้ว";
  EXPECT_EQ(journal::WriteReceiptRow(e), ReceiptSaveResult::Rewritten);
  EXPECT_EQ(CountRows(), 1);
  EXPECT_EQ(ReadRow(1)->at("Item").Text(), "แก้แล้ว");
  EXPECT_EQ(ReadRow(1)->at("CSH").Cur(), Money::FromBaht(90));

  // "Edit" for a number without a row adds one.
  e.mode = "Edit";
  e.idNo = 5;
  EXPECT_EQ(journal::WriteReceiptRow(e), ReceiptSaveResult::Added);
  EXPECT_EQ(CountRows(), 2);

  // "Edit" rewrites a row of any kind; "AddNew" looks at receipt rows only.
  AddRow({{"Id_No", 9}, {"FTran", "J"}, {"Item", "จ่าย"}});
  e.idNo = 9;
  EXPECT_EQ(journal::WriteReceiptRow(e), ReceiptSaveResult::Rewritten);
  EXPECT_EQ(ReadRow(9)->at("Item").Text(), "แก้แล้ว");
  // The row keeps its own kind even though a receipt was written over it, because rewriting a cash
  // receipt does not assign FTran. The text above shows that the rewrite did take place.
  EXPECT_EQ(ReadRow(9)->at("FTran").Text(), "J");
}

TEST_F(ReceiptWriteTest, AdvanceAndAreaOfficeFormsWriteNothing) {
  AddRow({{"Id_No", 1}, {"FTran", "R"}, {"Item", "เดิม"}});
  for (const char* form : {"DBT", "FZN"}) {
    SCOPED_TRACE(form);
    for (const char* mode : {"AddNew", "Edit"}) {
      // Number 1 has a row and number 2 has none. With both modes this covers the ways into a
      // rewrite and into an add, and none of them may get past the refusal.
      for (int64_t id : {1, 2}) {
        ReceiptEntry e = Entry(form, "SSDY");
        e.mode = mode;
        e.idNo = id;
        EXPECT_EQ(journal::WriteReceiptRow(e), journal::ReceiptSaveResult::Refused);
      }
    }
  }
  EXPECT_EQ(CountRows(), 1);
  EXPECT_EQ(ReadRow(1)->at("Item").Text(), "เดิม");
}

TEST_F(ReceiptWriteTest, OrderWithinADay) {
  // The highest order of the day counts, not the number of rows: one row with order 5 makes the
  // next one 6. The rows of the 16th and of the other year are there to be wrongly picked up if
  // the day or the year were left out of the search.
  AddRow({{"Id_No", 1}, {"D8601", 20210115}, {"Odr", 5}});
  AddRow({{"Id_No", 2}, {"D8601", 20210116}, {"Odr", 9}});
  AddRow({{"FYear", "2563"}, {"Id_No", 3}, {"D8601", 20210117}, {"Odr", 4}});
  ReceiptEntry e = Entry("CSH", "SSDY");
  struct C {
    int64_t id;
    int64_t day;
    int64_t odr;
  };
  // After 5 on the 15th comes 6, then 7; the 17th of this year has no row yet
  // (another year's row does not count).
  for (const C& c : {C{10, 20210115, 6}, C{11, 20210115, 7}, C{12, 20210117, 1}, C{13, 20210117, 2}}) {
    // Each pass needs a number that is not in use, because a used one would be rewritten and would
    // keep its old order. The passes also build on each other: 7 follows from the 6 written just
    // before.
    e.idNo = c.id;
    e.d8601 = c.day;
    journal::WriteReceiptRow(e);
    EXPECT_EQ(ReadRow(c.id)->at("Odr").Int(), c.odr) << c.id;
  }
  // The 16th holds a single row with order 9. Asking for the next order writes nothing, so this
  // can be checked by itself after the loop.
  EXPECT_EQ(NextDayOrder("2564", 20210116), 10);
}

TEST_F(ReceiptWriteTest, AFailedWriteLeavesNoRow) {
  // The trigger fires after the insert, so the write fails at a point where the row has already
  // been put in. The count at the end shows whether it was taken back.
  Exec("CREATE TRIGGER refuse AFTER INSERT ON VORN02 BEGIN SELECT RAISE(ABORT, 'refused'); END");
  ReceiptEntry e = Entry("CSH", "SSDY");
  e.idNo = 1;
  // The failure has to reach the caller as an exception and not as a result value, so that a
  // failed write cannot be mistaken for a refusal.
  EXPECT_ANY_THROW(journal::WriteReceiptRow(e));
  Exec("DROP TRIGGER refuse");
  EXPECT_EQ(CountRows(), 0);
}

TEST_F(ReceiptWriteTest, DeleteRowByNumber) {
  AddRow({{"Id_No", 4}, {"Item", "ปีนี้"}});
  // Number 6 exists in the other year alone. Deleting it under 2564 must report false and leave
  // this row in place, which the last read of the first part confirms.
  AddRow({{"FYear", "2563"}, {"Id_No", 6}, {"Item", "ปีก่อน"}});
  EXPECT_FALSE(journal::DeleteJournalRowById("2564", 6));
  EXPECT_FALSE(journal::DeleteJournalRowById("2564", 99));
  EXPECT_TRUE(journal::DeleteJournalRowById("2564", 4));
  EXPECT_FALSE(ReadRow(4).has_value());
  EXPECT_TRUE(ReadRow(6, "2563").has_value());

  // The budget register's rows go by the same key.
  Exec("INSERT INTO VORN01 (FYear, Id_No) VALUES ('2564', 4)");
  // The journal's own row 4 is already gone, so success here can come from the budget register
  // alone. The second call finds nothing left and reports false.
  EXPECT_TRUE(journal::DeleteJournalRowById("2564", 4, journal::RowTable::BudgetRegister));
  EXPECT_FALSE(journal::DeleteJournalRowById("2564", 4, journal::RowTable::BudgetRegister));
  // The row that remains is number 6 of 2563, so this count is not limited to one fiscal year, and
  // the register deletion has not touched the journal.
  EXPECT_EQ(CountRows(), 1);
}

}  // namespace
}  // namespace journaltest
