// The brought-forward row as the add, the screen's change and the editor's change
// write it, per category and form of holding.
#include "openbal_fixture.h"

namespace openbaltest {
namespace {

// Has satang and differs from the 100 baht a row is first added with, so a change that left an old
// amount standing would show.
const Money A = *Money::Parse("1234.56");

// One case names the fund item, the writer and the form to write. With a form in before, the row
// is first added in that form and then changed by the writer; without one, the add itself is what
// is checked.
struct WriteCase {
  const char* name;
  const char* fid;
  const char* before;  // the form the row was added in; nullptr: the case is the add
  Writer writer;
  const char* form;
  const char* medium;
  // The named columns are compared and no others, so a column a case does not list may hold
  // anything without failing it.
  Row expect;
};

class YokMaWriteTest : public OpenBalTest {
 protected:
  void SetUp() override {
    OpenBalTest::SetUp();
    // Without this check the insert below would still run after a failed base set-up.
    if (HasFatalFailure()) return;
    // The other cases use funds of groups 02 and 03. This item gives the add a category outside
    // those, for which it writes an empty work code and level.
    Insert("FDB", {{"Id_No", "040101"},
                   {"MainGrp", "04"},
                   {"SubGrp", "01"},
                   {"ItemCode", "01"},
                   {"Name", "เงินอื่น"},
                   {"CATR", "BOY"},
                   {"SBCATR", "BOY"},
                   {"RKN", "BOYXX"}});
  }

  void Run(const WriteCase& c) {
    SCOPED_TRACE(c.name);
    int64_t id;
    if (c.before) {
      // The area office form needs a medium, so a first row in FZN is given CSH; the other forms
      // are added without one.
      YokMaEntry first = Entry(c.fid, c.before, Baht(100), std::string(c.before) == "FZN" ? "CSH" : "");
      id = AddBalance(first);
      YokMaEntry change = Entry(c.fid, c.form, A, c.medium);
      // A change finds its row by this number; an add needs none set here.
      change.idNo = id;
      // The row's own codes come back with it (a guarantee at the area office by its deposit code).
      change.rkn = ReadRow(id)["RKN"].Text();
      ASSERT_TRUE(openbal::WriteYokMaRow(c.writer, change));
    } else {
      // An add gets the full amount at once, so the expected sums are A on either path.
      id = AddBalance(Entry(c.fid, c.form, A, c.medium));
    }
    const Row row = ReadRow(id);
    for (const auto& [col, want] : c.expect) EXPECT_EQ(row.at(col), want) << col;
  }
};

TEST_F(YokMaWriteTest, TheAddStartsAChainInTheFormOfHolding) {
  // The form decides which columns take the money and which numbered slot repeats the pair. Cash
  // of 1234.56 goes to CSH, FLWCSH, HNDBal and Amt with BNK at zero, and slot 1 repeats CSH/HND.
  // Bank money goes to BNK and FLWBNK, also with slot 1. A debtor fills DBT and slot 3 but still
  // writes DBT/"-" in slot 1. The area office fills FZN and slot 2 and leaves SPAP1 empty. A new
  // chain has CBQID 999 and its own number in LinkID and WG.
  const WriteCase cases[] = {
      {"subsidy in cash: in hand, since no screen moves cash waiting elsewhere",
       "020101",
       nullptr,
       Writer::Add,
       "CSH",
       "",
       {{"YM", "Y"},
        {"Ref", "ยกมา"},
        {"Mnth", "10"},
        {"iMnth", int64_t{1}},
        {"D8601", int64_t{20201001}},
        {"TrnDate", "1 ต.ค. 63"},
        {"CBQID", int64_t{999}},
        {"LinkID", int64_t{1}},
        {"WG", int64_t{1}},
        {"Odr", int64_t{1}},
        {"FTran", "R"},
        {"TrnType", "1"},
        {"TFNo", "1"},
        {"WRKCode", "SSDR"},
        {"JBLev", "R"},
        {"WRKGrp", "PERHD"},
        {"STEP", "1"},
        {"STEPCODE", "YM"},
        {"SPAP", "CSH"},
        {"SIT", "HND"},
        {"Status", "ROR"},
        {"SPAP1", "CSH"},
        {"SIT1", "HND"},
        {"Status1", "ROR"},
        {"CSH", A},
        {"FLWCSH", A},
        {"HNDBal", A},
        {"BNK", Money()},
        {"Amt", A},
        {"FID", "020101"},
        {"RCsh", Money()}}},
      {"withheld tax in cash waits for its remittance",
       "020701",
       nullptr,
       Writer::Add,
       "CSH",
       "",
       {{"WRKCode", "TAXR"},
        {"SIT", "HND"},
        {"Status", "ROR"},
        {"Rem", "รอนำส่งสรรพากร"},
        {"Rem1", "รอนำส่งสรรพากร"},
        {"Status1", "ROR"}}},
      {"state revenue in cash waits for the batch remittance",
       "030101",
       nullptr,
       Writer::Add,
       "CSH",
       "",
       {{"WRKCode", "PUBR"},
        {"PUB", "Y"},
        {"SIT", "HND"},
        {"SIT1", "HND"},
        {"Status", "ROR"},
        {"Rem", "รอนำส่ง รายได้แผ่นดิน"}}},
      {"contract guarantee in cash",
       "020801",
       nullptr,
       Writer::Add,
       "CSH",
       "",
       {{"WRKCode", "RB1"},
        {"JBLev", "R"},
        {"RKN", "PKN1"},
        {"SIT", "CSH"},
        {"Status", "ROR"},
        {"Rem", ""},
        {"CSHB", "Y"}}},
      {"another category in cash is in hand and done",
       "040101",
       nullptr,
       Writer::Add,
       "CSH",
       "",
       {{"WRKCode", ""}, {"JBLev", ""}, {"SIT", "HND"}, {"Status", "-"}, {"Status1", ""}}},
      {"school income in a bank account",
       "020301",
       nullptr,
       Writer::Add,
       "BNK",
       "",
       {{"WRKCode", "INCMR"},
        {"TFNo", "2"},
        {"SPAP", "BNK"},
        {"SIT", "-"},
        {"SPAP1", "BNK"},
        {"SIT1", "-"},
        {"Status", "-"},
        {"SPAP2", "SVCSH"},
        {"BNK", A},
        {"FLWBNK", A},
        {"CSH", Money()},
        {"BB_Id", kAccountId},
        {"BB_Nm", "กรุงไทย ออมทรัพย์ 981-0-12345-6"},
        {"BT", "Y"}}},
      {"state revenue in the bank keeps its waiting remark",
       "030101",
       nullptr,
       Writer::Add,
       "BNK",
       "",
       {{"Status", "-"}, {"Rem", "รอนำส่ง รายได้แผ่นดิน"}}},
      {"a debtor under a loan contract",
       "020101",
       nullptr,
       Writer::Add,
       "DBT",
       "",
       {{"FTran", "J"},       {"TrnType", "2"},    {"JBLev", "Y"},   {"WRKCode", "YMM"}, {"STEP", "3"},
        {"STEPNOW", "3"},     {"STEPCODE", "YMM"}, {"SPAP", "CSH"},  {"SIT", "DBT"},     {"Status", "ROR"},
        {"Rem", "สัญญายืมเงิน"}, {"SPAP3", "CSH"},    {"SIT3", "DBT"},  {"SPAP1", "DBT"},   {"SIT1", "-"},
        {"DBT", A},           {"CSH", Money()},    {"TrnIN", "BYM"}, {"TrnOUT", "CSH"},  {"Borwr", "นายสมชาย ยืมเงิน"},
        {"TFNo", "3"}}},
      {"a bid guarantee with the area office by cheque",
       "020901",
       nullptr,
       Writer::Add,
       "FZN",
       "CHQ",
       {{"RKN", "FK2"},
        {"WRKCode", "FK2"},
        {"JBLev", "F"},
        {"TrnType", "2"},
        {"STEP", "2"},
        {"STEPCODE", "FZN"},
        {"SPAP", "CHQ"},
        {"SIT", "FZN"},
        {"SPAP2", "CHQ"},
        {"SIT2", "FZN"},
        {"Status2", "ROR"},
        {"Rem2", "ฝาก สพท."},
        {"PKNBY", "CHQ"},
        {"Ref2", "ยอดยกมา"},
        {"Amt2", A},
        {"TrnDate2", "1 ต.ค. 63"},
        {"FZN", A},
        {"TrnOUT", "CHQ"},
        {"SPAP1", ""}}},
      {"a subsidy with the area office keeps its own work code",
       "020101",
       nullptr,
       Writer::Add,
       "FZN",
       "CSH",
       {{"WRKCode", "SSDR"}, {"JBLev", "F"}, {"SIT", "FZN"}, {"SPAP", "CSH"}}},
  };
  // Cases share one table and it is not emptied between them, so rows pile up. The first case
  // expects LinkID and WG to be 1 and therefore has to stay first.
  for (const WriteCase& c : cases) Run(c);
}

TEST_F(YokMaWriteTest, TheChangesRewriteTheRowInTheFormChosen) {
  // The writers differ on purpose in these expectations, so one cannot stand in for another. For
  // subsidy cash, the add writes Status "ROR" and leaves RCsh at zero, the screen's change writes
  // Status "-" and puts the amount in RCsh, and the editor's change leaves Status empty and RCsh
  // at zero. A change of form must also clear what the old form filled: bank to cash empties the
  // account and FLWBNK, and a debtor moved to the area office loses its borrower and slot 3.
  const WriteCase cases[] = {
      {"screen: subsidy cash is in hand and done, with the fund cash columns",
       "020101",
       "CSH",
       Writer::ScreenChange,
       "CSH",
       "",
       {{"SIT", "HND"},
        {"SIT1", "HND"},
        {"Status", "-"},
        {"Status1", ""},
        {"RCsh", A},
        {"RCshNB", A},
        {"JCsh", Money()},
        {"CBQID", int64_t{999}},
        {"Odr", int64_t{1}},
        {"HNDBal", A},
        {"Amt", A}}},
      {"screen: withheld tax keeps its stored second remark",
       "020701",
       "CSH",
       Writer::ScreenChange,
       "CSH",
       "",
       {{"Status1", ""}, {"Rem1", "รอนำส่งสรรพากร"}}},
      {"screen: a debtor keeps its borrower and leaves slot 1 empty",
       "020101",
       "DBT",
       Writer::ScreenChange,
       "DBT",
       "",
       {{"SPAP1", ""}, {"SIT1", ""}, {"Borwr", "นายสมชาย ยืมเงิน"}, {"DBT", A}}},
      {"screen: cash moved to the bank takes the account and clears the cash",
       "020101",
       "CSH",
       Writer::ScreenChange,
       "BNK",
       "",
       {{"SPAP", "BNK"},
        {"TFNo", "2"},
        {"BNK", A},
        {"CSH", Money()},
        {"HNDBal", Money()},
        {"FLWCSH", Money()},
        {"BB_Id", kAccountId}}},
      {"screen: bank moved to cash clears the account and the bank columns",
       "020301",
       "BNK",
       Writer::ScreenChange,
       "CSH",
       "",
       {{"BB_Id", ""}, {"BB_Nm", ""}, {"FLWBNK", Money()}, {"BNK", Money()}, {"SPAP2", ""}, {"CSH", A}}},
      {"screen: a guarantee with the area office keeps its deposit code",
       "020801",
       "FZN",
       Writer::ScreenChange,
       "FZN",
       "GRT",
       {{"RKN", "FK1"}, {"WRKCode", "FK1"}, {"PKNBY", "GRT"}}},
      {"editor: subsidy cash in hand, no status or remark, still a chain start",
       "020101",
       "CSH",
       Writer::EditorChange,
       "CSH",
       "",
       {{"SIT", "HND"},
        {"Status", ""},
        {"Rem", ""},
        {"Status1", ""},
        {"Rem1", ""},
        {"CBQID", int64_t{999}},
        {"JBLev", "R"},
        {"WRKCode", "SSDR"},
        {"RCsh", Money()},
        {"D8601", int64_t{20201001}}}},
      {"editor: withheld tax in cash still waits",
       "020701",
       "CSH",
       Writer::EditorChange,
       "CSH",
       "",
       {{"Status1", "ROR"}, {"Rem1", "รอนำส่งสรรพากร"}}},
      {"editor: school income writes the receipt level",
       "020301",
       "BNK",
       Writer::EditorChange,
       "CSH",
       "",
       {{"JBLev", "R"}, {"WRKCode", "INCMR"}}},
      {"editor: a deposited guarantee recorded as cash waits for the area office",
       "020801",
       "FZN",
       Writer::EditorChange,
       "CSH",
       "",
       {{"RKN", "FK1"},
        {"Rem", "รอนำฝาก สพท."},
        {"Rem1", "รอนำฝาก สพท."},
        {"CSHB", ""},
        {"CSHB_SD", ""},
        {"PKNBY", ""},
        {"Ref2", ""},
        {"Amt2", Money()},
        {"FZN", Money()}}},
      {"editor: a debtor moved to the area office leaves no loan behind",
       "020101",
       "DBT",
       Writer::EditorChange,
       "FZN",
       "CSH",
       {{"Borwr", ""},
        {"SPAP3", ""},
        {"SIT3", ""},
        {"Rem3", ""},
        {"DBT", Money()},
        {"FZN", A},
        {"PKNBY", "CSH"},
        {"WRKCode", "SSDR"},
        {"FTran", "R"}}},
  };
  // Each of these cases starts from a row of 100 baht, so an expected A also proves that the
  // change rewrote the amount.
  for (const WriteCase& c : cases) Run(c);
}

TEST_F(YokMaWriteTest, AWriterThatFindsTheWrongRowWritesNothing) {
  const int64_t id = AddBalance(Entry("020101", "CSH", Baht(100)));
  // Differs from the stored row in both fund and form, so a write that went through would show in
  // either column.
  YokMaEntry again = Entry("020301", "BNK", A);
  again.idNo = id;
  // The add refuses a number already taken and leaves the row under it as it was.
  EXPECT_FALSE(openbal::WriteYokMaRow(Writer::Add, again));
  EXPECT_EQ(ReadRow(id)["FID"].Text(), "020101");
  // No row has this number yet. A change must refuse it rather than insert, which the count of 1
  // confirms.
  again.idNo = id + 1;
  EXPECT_FALSE(openbal::WriteYokMaRow(Writer::ScreenChange, again));
  EXPECT_FALSE(openbal::WriteYokMaRow(Writer::EditorChange, again));
  EXPECT_EQ(CountRows(), 1);
  // A journal row of that number that was not brought forward is not changed either.
  AddCashReceipt("020101", 50);
  again.idNo = id + 1;
  EXPECT_FALSE(openbal::WriteYokMaRow(Writer::EditorChange, again));
  // The refused entry was bank money, so a write would have put BNK here; CSH is the receipt's own
  // value.
  EXPECT_EQ(ReadRow(id + 1)["SPAP"].Text(), "CSH");
}

TEST_F(YokMaWriteTest, TheSearchPickersGuaranteeCodesReadAsTheItemLists) {
  // The picker's PK1 and PK2 must be stored as PKN1 and PKN2, with work codes RB1 and RB2. With
  // the area office the form decides as well: PK1 becomes FK1 in both columns.
  struct Case {
    const char* rkn;
    const char* form;
    const char* wantRkn;
    const char* wantWork;
  } cases[] = {{"PK1", "CSH", "PKN1", "RB1"}, {"PK2", "BNK", "PKN2", "RB2"}, {"PK1", "FZN", "FK1", "FK1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rkn) + " " + c.form);
    // Making one side a std::string compares the text; two plain pointers would compare addresses.
    // The code also picks the fund, PK1 going with 020801 and PK2 with 020901. The medium is
    // passed for the cash and bank cases too and must not alter their codes.
    YokMaEntry e = Entry(c.rkn == std::string("PK1") ? "020801" : "020901", c.form, A, "CSH");
    // Replaces the code the entry was built with by the picker's spelling, which is what the
    // writer has to translate.
    e.rkn = c.rkn;
    const int64_t id = AddBalance(e);
    EXPECT_EQ(ReadRow(id)["RKN"].Text(), c.wantRkn);
    EXPECT_EQ(ReadRow(id)["WRKCode"].Text(), c.wantWork);
  }
}

}  // namespace
}  // namespace openbaltest
