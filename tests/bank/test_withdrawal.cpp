// Withdrawals: the row each screen writes, the source row's mark (only with the
// last of its bank money), the rewrite of the editor and the deletion that gives
// the bank money back.
#include "bank/withdrawal.h"
#include "bank_fixture.h"
#include "core/journal_rules.h"
#include "journal/payment_cash.h"
#include "journal/rowactions_cascade.h"

namespace banktest {
namespace {

// Fixture for the withdrawal functions, without screens. It sets up one fund of each sort that the
// code treats differently: state revenue 030101, withheld tax 020701 and an ordinary fund 990101,
// all using account 111-1. BankReceipt writes the source row and Entry builds a withdrawal that
// draws on it. RecordWithdrawal then adds a W row with negative bank money, and marks the source
// only when the group's bank money has come down to zero.
class WithdrawalTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    mdMain::WorkingMonth = "10";
    Insert("FDB",
           {{"Id_No", "990101"}, {"Name", "เงินทดสอบ"}, {"sName", "ทดสอบ"}, {"CATR", "INCM"}, {"SBCATR", "TEST"}});
    Insert("FDB",
           {{"Id_No", "030101"}, {"Name", "รายได้แผ่นดินทดสอบ"}, {"sName", "รด."}, {"CATR", "PUB"}, {"SBCATR", "PUBX"}});
    Insert("FDB",
           {{"Id_No", "020701"}, {"Name", "ภาษีหัก ณ ที่จ่าย"}, {"sName", "ภาษี"}, {"CATR", "TAX"}, {"SBCATR", "TAXX"}});
    AddAccount(1, "111-1", "บัญชีหนึ่ง", "ธนาคารกรุงไทย");
  }
  // A bank receipt of fid into account 111-1: its own chain, waiting when the fund
  // is state revenue or tax.
  void BankReceipt(int64_t id, const std::string& fid, int64_t baht) {
    // Only these two funds have a next step to wait for, so only their receipts carry Status
    // "ROR"; the ordinary fund's receipt has an empty Status. The tests rely on that difference
    // when they check what is saved from the source.
    const bool waits = fid == "030101" || fid == "020701";
    AddRow("2564", id,
           {{"FID", fid},
            {"MainGrp", fid.substr(0, 2)},
            {"SubGrp", fid.substr(2, 2)},
            {"ItemCode", fid.substr(4, 2)},
            {"CATR", LookupFundName(fid, "CATR")},
            {"WRKCode", "SSDR"},
            {"SPAP", "BNK"},
            {"SIT", "BNK"},
            {"Status", waits ? "ROR" : ""},
            {"Rem", waits ? "รอ" : ""},
            {"STEP", "1"},
            {"STEPNOW", "1"},
            {"STEPCODE", "SAV"},
            {"Amt", Money::FromBaht(baht)},
            {"BNK", Money::FromBaht(baht)},
            {"FLWBNK", Money::FromBaht(baht)},
            {"WG", id},
            {"LinkID", id},
            {"CBQID", int64_t{999}},
            {"BB_Id", "111-1"},
            {"BB_Nm", "ธนาคารกรุงไทย"}});
  }
  // DateText and Item have blanks at both ends on purpose: the stored row must hold them trimmed,
  // "20 ต.ค. 63" and "ถอน เงิน". The source's link and group are set to its number, which matches
  // the way BankReceipt writes them. A source of 0 means that there is none.
  bank::WithdrawalEntry Entry(bank::WithdrawalOrigin o, const std::string& fid, int64_t source, int64_t baht) {
    bank::WithdrawalEntry e;
    e.Origin = o;
    e.D8601 = 20201020;
    e.Mnth = "10";
    e.DateText = " 20 ต.ค. 63 ";
    e.Item = " ถอน เงิน ";
    e.Amount = Money::FromBaht(baht);
    e.BB_Id = "111-1";
    e.Bank = "ธนาคารกรุงไทย";
    e.FID = fid;
    e.MainGrp = fid.substr(0, 2);
    e.SubGrp = fid.substr(2, 2);
    e.ItemCode = fid.substr(4, 2);
    e.CATR = LookupFundName(fid, "CATR");
    e.SourceIdNo = source;
    e.SourceLinkID = source;
    e.SourceWG = source;
    return e;
  }
};

TEST_F(WithdrawalTest, EachOriginWritesItsRowAndMarksTheSourceOnlyWithTheLastOfItsMoney) {
  using O = bank::WithdrawalOrigin;
  struct Case {
    const char* name;
    O origin;
    const char* fid;
    int64_t received, withdrawn;
    bool marked;
    // by the fund
    const char *pub, *status, *rem, *status2, *rem2;
  } cases[] = {
      {"bank screen, state revenue, last", O::BankMenu, "030101", 800, 800, true, "Y", "ROR", "รอนำส่งรายได้แผ่นดิน", "ROR",
       "รอนำส่งรายได้แผ่นดิน"},
      {"bank screen, state revenue, part", O::BankMenu, "030101", 800, 300, false, "Y", "ROR", "รอนำส่งรายได้แผ่นดิน",
       "ROR", "รอนำส่งรายได้แผ่นดิน"},
      {"bank screen, withheld tax, last", O::BankMenu, "020701", 500, 500, true, "", "ROR", "", "", ""},
      {"bank screen, other fund, part", O::BankMenu, "990101", 5000, 1200, false, "", "", "", "", ""},
      {"bank screen, other fund, last", O::BankMenu, "990101", 5000, 5000, true, "", "", "", "", ""},
      {"follow-up, state revenue", O::FollowUp, "030101", 800, 800, true, "Y", "ROR", "รอนำส่งรายได้แผ่นดิน", "ROR",
       "รอนำส่งรายได้แผ่นดิน"},
      {"follow-up, withheld tax", O::FollowUp, "020701", 500, 500, true, "", "ROR", "", "", ""},
      {"follow-up, other fund", O::FollowUp, "990101", 700, 700, true, "", "", "", "", ""},
  };
  // Each pass starts from an empty table, so the same row numbers can be expected every time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    BankReceipt(5, c.fid, c.received);
    // This row belongs to neither the source nor its group. It pushes the highest number to 6, so
    // the withdrawal must become 7, which shows that the number follows the whole table and not
    // the source row.
    AddRow("2564", 6, {{"FTran", "R"}, {"WG", int64_t{6}}, {"LinkID", int64_t{6}}});
    const bool menu = c.origin == O::BankMenu;
    bank::WithdrawalEntry e = Entry(c.origin, c.fid, 5, c.withdrawn);
    ASSERT_EQ(bank::RecordWithdrawal(e), 7);
    // These columns come out the same for both origins and all three funds. Link and group are
    // those of the source, 5, so the cash and the bank money stay in one chain. iMnth is 1 for
    // October, as the months are counted from there.
    for (const auto& [col, v] : std::vector<std::pair<std::string, std::string>>{
             {"FTran", "W"},      {"TrnType", "1"},      {"RKN", "BNK"},
             {"WRKCode", "WDW"},  {"JBLev", "W"},        {"TFNo", "3"},
             {"TrnIN", ""},       {"SBRKN", ""},         {"CBQID", "999"},
             {"LinkID", "5"},     {"WG", "5"},           {"CSHT", "Y"},
             {"Odr", "0"},        {"YM", "N"},           {"iMnth", "1"},
             {"Mnth", "10"},      {"D8601", "20201020"}, {"TrnDate", "20 ต.ค. 63"},
             {"Item", "ถอน เงิน"}, {"Ref", "บ/ช 111-1"},  {"BB_Nm", "ธนาคารกรุงไทย"},
             {"BB_Id", "111-1"},  {"SPAP", "CSH"},       {"SIT", "HND"},
             {"STEPNOW", "2"},    {"STEPCODE", "WDW"},   {"SPAP2", "CSH"},
             {"SIT2", "HND"},     {"CodeJ", ""},         {"AMTR", "0"}})
      EXPECT_EQ(Col(7, col), v) << col;
    EXPECT_EQ(Col(7, "WRKGrp"), LookupFundName(c.fid, "SBCATR"));
    // The origins' differences.
    EXPECT_EQ(Col(7, "SBCATR"), menu ? LookupFundName(c.fid, "SBCATR") : "");
    // CSHMJ names the source only for the bank screen, while WDJ names it for both origins. Code
    // that looks for a withdrawal's source must not count on CSHMJ alone.
    EXPECT_EQ(Col(7, "CSHMJ"), menu ? "5" : "0");
    EXPECT_EQ(Col(7, "WDJ"), "5");
    EXPECT_EQ(Col(7, "BT"), menu ? "Y" : "");
    EXPECT_EQ(Col(7, "STEP"), menu ? "" : "2");
    // The fund's differences.
    EXPECT_EQ(Col(7, "PUB"), c.pub);
    EXPECT_EQ(Col(7, "Status"), c.status);
    EXPECT_EQ(Col(7, "Rem"), c.rem);
    EXPECT_EQ(Col(7, "Status2"), c.status2);
    EXPECT_EQ(Col(7, "Rem2"), c.rem2);
    // The money.
    const Money m = Money::FromBaht(c.withdrawn);
    // Cash columns get the amount and bank columns its negative. Withdrawing 300 of 800 writes 300
    // and -300, which leaves 500 in the account and in the group.
    for (const char* col : {"Amt", "CSH", "FLWCSH", "HNDBal"}) EXPECT_EQ(Col(7, col), m.PlainText()) << col;
    for (const char* col : {"BNK", "FLWBNK"}) EXPECT_EQ(Col(7, col), (-m).PlainText()) << col;
    EXPECT_EQ(GetBookBankBalance("111-1"), Money::FromBaht(c.received - c.withdrawn));
    EXPECT_EQ(GroupBankMoney(5), Money::FromBaht(c.received - c.withdrawn));
    // The source.
    const std::string waits = c.fid == std::string("990101") ? "" : "ROR";
    // Marking moves the source's state into SPAP2, SIT2 and Status2 and puts "-" in SIT and
    // Status. A part withdrawal leaves the source as it was, still waiting, because there is bank
    // money left to draw.
    if (c.marked) {
      EXPECT_EQ(Col(5, "STEPCODE"), "WDW");
      EXPECT_EQ(Col(5, "STEPNOW"), "2");
      EXPECT_EQ(Col(5, "SPAP2") + "|" + Col(5, "SIT2") + "|" + Col(5, "Status2"), "BNK|BNK|" + waits);
      EXPECT_EQ(Col(5, "SIT") + Col(5, "Status"), "--");
    } else {
      EXPECT_EQ(Col(5, "STEPCODE"), "SAV");
      EXPECT_EQ(Col(5, "STEPNOW"), "1");
      EXPECT_EQ(Col(5, "SIT") + "|" + Col(5, "Status"), "BNK|" + waits);
    }
    EXPECT_EQ(Col(5, "SPAP"), "BNK");
    // The source keeps its full BNK even when it is used up. What is left comes from summing it
    // with the negative BNK of the withdrawals, so lowering it here as well would count the
    // withdrawal twice.
    EXPECT_EQ(Col(5, "BNK"), Money::FromBaht(c.received).PlainText());
  }
}

TEST_F(WithdrawalTest, ALaterWithdrawalTakesTheRestAndKeepsTheStateFromBeforeTheFirst) {
  BankReceipt(5, "030101", 1000);
  using O = bank::WithdrawalOrigin;
  // 400 of 1,000 leaves 600, so the receipt is not marked yet. The second withdrawal brings the
  // group to zero and does the marking.
  bank::RecordWithdrawal(Entry(O::BankMenu, "030101", 5, 400));
  EXPECT_EQ(Col(5, "STEPNOW"), "1");
  bank::RecordWithdrawal(Entry(O::BankMenu, "030101", 5, 600));
  EXPECT_EQ(Col(5, "STEPNOW"), "2");
  // The saved state must be the one from before any withdrawal, "ROR" and "รอ", as this is what a
  // later deletion has to bring back.
  EXPECT_EQ(Col(5, "Status2"), "ROR");
  EXPECT_EQ(Col(5, "Rem2"), "รอ");
  EXPECT_EQ(Col(5, "SIT"), "-");
  EXPECT_EQ(GroupBankMoney(5), Money());
  // Both withdrawals put their cash in the receipt's group: 400 + 600 = 1,000.
  EXPECT_EQ(journal::SumFundCashByWG(5), Money::FromBaht(1000));
}

TEST_F(WithdrawalTest, WithoutASourceTheWithdrawalStartsItsOwnChainAndMarksNothing) {
  BankReceipt(5, "990101", 1000);
  // Rows of group 0 and of the number the withdrawal takes must not be joined.
  AddRow("2564", 6, {{"FTran", "W"}, {"WRKCode", "WDW"}, {"WG", int64_t{0}}, {"LinkID", int64_t{0}}});
  bank::WithdrawalEntry e = Entry(bank::WithdrawalOrigin::BankMenu, "990101", 0, 300);
  e.SourceLinkID = e.SourceWG = 0;
  ASSERT_EQ(bank::RecordWithdrawal(e), 7);
  // Without a source the row's own number, 7, serves as link and group. Keeping the 0 would join
  // it to row 6 and to any other row of group 0.
  EXPECT_EQ(Col(7, "LinkID"), "7");
  EXPECT_EQ(Col(7, "WG"), "7");
  // The same 999 appears here without a source, so it is not a value copied from the receipt.
  EXPECT_EQ(Col(7, "CBQID"), "999");
  EXPECT_EQ(Col(7, "CSHMJ"), "0");
  EXPECT_EQ(Col(7, "WDJ"), "0");
  EXPECT_EQ(Col(5, "STEPNOW"), "1");
  EXPECT_EQ(Col(5, "STEPCODE"), "SAV");
  EXPECT_EQ(journal::SumFundCashByWG(7), Money::FromBaht(300));
}

TEST_F(WithdrawalTest, ARecordCutShortWritesNothing) {
  BankReceipt(5, "030101", 800);
  // The trigger lets the withdrawal fail at its insert. Taking all 800 is a case that would mark
  // the source, so an unchanged source row shows that the mark and the insert stand or fall
  // together.
  Exec("CREATE TRIGGER stop BEFORE INSERT ON VORN02 WHEN NEW.FTran = 'W' BEGIN SELECT RAISE(ABORT, 'x'); END");
  EXPECT_ANY_THROW(bank::RecordWithdrawal(Entry(bank::WithdrawalOrigin::FollowUp, "030101", 5, 800)));
  EXPECT_EQ(Col(5, "STEPNOW"), "1");
  EXPECT_EQ(Col(5, "SIT"), "BNK");
  EXPECT_EQ(Count("VORN02"), 1);
}

// The rewrite keeps what the editor does not show, and the source follows the
// group's bank money: settled with the last of it, waiting again when some is left.
TEST_F(WithdrawalTest, TheRewriteKeepsTheRowsCodesAndMovesTheSourceByWhatIsLeft) {
  // Each case records a first withdrawal and then rewrites its amount. Taking 1,000 of 1,000 marks
  // the receipt; rewriting it to 400 leaves 600 in the bank, so the receipt must wait again. The
  // other way round, going from 300 to 1,000 uses up the rest and marks it.
  struct Case {
    const char* name;
    int64_t first, rewritten;
    bool markedAfter;
  } cases[] = {
      {"part, rewritten to the whole", 300, 1000, true},
      {"whole, rewritten to a part", 1000, 400, false},
      {"part, rewritten to a part", 300, 500, false},
      {"whole, rewritten unchanged", 1000, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    BankReceipt(5, "030101", 1000);
    const int64_t w = bank::RecordWithdrawal(Entry(bank::WithdrawalOrigin::BankMenu, "030101", 5, c.first));
    // The ceiling is what the group still has in the bank plus the row's own amount, since a
    // rewrite first frees that: 700 + 300 or 0 + 1,000, in either case 1,000.
    EXPECT_EQ(bank::RewriteCeiling(w), Money::FromBaht(1000));
    bank::WithdrawalEdit e;
    e.D8601 = 20201105;
    e.Mnth = "11";
    e.DateText = "5 พ.ย. 63";
    e.Item = " ถอนใหม่ ";
    e.CATR = "PUB";
    e.MainGrp = "03";
    e.SubGrp = "01";
    e.ItemCode = "01";
    e.FID = "030101";
    e.BB_Id = "111-1";
    e.Bank = "ธนาคารกรุงไทย";
    e.Amount = Money::FromBaht(c.rewritten);
    ASSERT_TRUE(bank::RewriteWithdrawalRow(w, e));
    EXPECT_EQ(Col(w, "Item"), "ถอนใหม่");
    // November is the second month when counting from October, so the month index has to be worked
    // out again from the new date.
    EXPECT_EQ(Col(w, "iMnth"), "2");
    EXPECT_EQ(Col(w, "HNDBal"), Money::FromBaht(c.rewritten).PlainText());
    EXPECT_EQ(Col(w, "BNK"), Money::FromBaht(-c.rewritten).PlainText());
    EXPECT_EQ(Col(w, "POUT"), "0");
    // Kept as the withdrawal wrote them.
    EXPECT_EQ(Col(w, "SBCATR"), LookupFundName("030101", "SBCATR"));
    EXPECT_EQ(Col(w, "SPAP2"), "CSH");
    EXPECT_EQ(Col(w, "Status"), "ROR");
    // The edit carries no source, so the link to row 5 must survive the rewrite; without it the
    // withdrawal could no longer be traced to its receipt by this column.
    EXPECT_EQ(Col(w, "CSHMJ"), "5");
    EXPECT_EQ(Col(5, "SIT"), c.markedAfter ? "-" : "BNK");
    EXPECT_EQ(Col(5, "Status"), c.markedAfter ? "-" : "ROR");
    EXPECT_EQ(Col(5, "Status2"), c.markedAfter ? "ROR" : Col(5, "Status2"));
  }
  // Row 5 is a receipt, not a withdrawal. The rewrite refuses it by returning false, and the row
  // keeps its FTran.
  EXPECT_FALSE(bank::RewriteWithdrawalRow(5, {}));
  EXPECT_EQ(Col(5, "FTran"), "R");
}

// Deleting a withdrawal gives its bank money back to the row it drew on: the row
// waits again when it had been settled, and what the cash paid goes with it.
TEST_F(WithdrawalTest, DeletingAWithdrawalGivesTheBankMoneyBack) {
  using O = bank::WithdrawalOrigin;
  // Every case starts with a receipt of 1,000 in state revenue and withdraws the listed amounts in
  // order. With 300 and 700 the second marks the receipt, and deleting it frees 700 while the 300
  // stays withdrawn.
  struct Case {
    const char* name;
    O origin;
    std::vector<int64_t> withdrawals;  // the last is deleted
    bool paid;                         // a payment from the deleted one's cash
    const char* sitAfter;
    int64_t rowsAfter;
  } cases[] = {
      {"the only, part", O::BankMenu, {300}, false, "BNK", 1},
      {"the only, whole", O::BankMenu, {1000}, false, "BNK", 1},
      {"the last of two", O::BankMenu, {300, 700}, false, "BNK", 2},
      {"a follow-up, its cash paid", O::FollowUp, {1000}, true, "BNK", 1},
      {"the first of two, after the last", O::BankMenu, {700, 300}, false, "BNK", 2},
  };
  // The row to delete is chosen by the case's name: one that begins with "the first" deletes the
  // first withdrawal, any other the last. Renaming a case can therefore change what it tests.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    BankReceipt(5, "030101", 1000);
    std::vector<int64_t> ids;
    for (int64_t baht : c.withdrawals) ids.push_back(bank::RecordWithdrawal(Entry(c.origin, "030101", 5, baht)));
    // In "the first of two" the earlier one is deleted after the later took the rest.
    const int64_t gone = std::string(c.name).rfind("the first", 0) == 0 ? ids.front() : ids.back();
    // The payment is tied to the withdrawal by CBQID and CSHMJ. The one row expected afterwards is
    // the receipt, so the cascade must take the payment along with the withdrawal.
    if (c.paid)
      AddRow("2564", 20,
             {{"FTran", "J"},
              {"WRKCode", "PUBJ"},
              {"CBQID", gone},
              {"CSHMJ", gone},
              {"WG", int64_t{5}},
              {"HNDBal", Money::FromBaht(-100)},
              {"CSH", Money::FromBaht(-100)},
              {"YM", "N"}});
    journal::StoredRow stored;
    ASSERT_TRUE(journal::ReadStoredRow(gone, stored));
    // The row is first read back and asked whether it may be deleted, so the cascade runs only on
    // a row that the journal would let go.
    ASSERT_TRUE(journal::CanDeleteRow(stored));
    journal::DeleteRowCascade(gone);
    EXPECT_EQ(Count("VORN02 WHERE Id_No = ?", {gone}), 0);
    EXPECT_EQ(Count("VORN02"), c.rowsAfter);
    EXPECT_EQ(Col(5, "SIT"), c.sitAfter);
    EXPECT_EQ(Col(5, "Status"), "ROR");
    // The sum of the withdrawals less the deleted one is what stays out of the bank. For 300 and
    // 700 with the last deleted, 300 is kept out and the account must show 700.
    int64_t kept = 0;
    for (int64_t b : c.withdrawals) kept += b;
    kept -= c.withdrawals[gone == ids.front() ? 0 : c.withdrawals.size() - 1];
    EXPECT_EQ(GetBookBankBalance("111-1"), Money::FromBaht(1000 - kept));
  }
  // A withdrawal of its own chain takes nothing else along.
  Exec("DELETE FROM VORN02");
  BankReceipt(5, "990101", 1000);
  // The source is 0, so the withdrawal forms its own group although it uses the same fund and
  // account. Deleting it must leave the receipt alone, neither removed nor changed in its step.
  bank::WithdrawalEntry e = Entry(O::BankMenu, "990101", 0, 200);
  const int64_t own = bank::RecordWithdrawal(e);
  journal::DeleteRowCascade(own);
  EXPECT_EQ(Count("VORN02"), 1);
  EXPECT_EQ(Col(5, "STEPNOW"), "1");
}

}  // namespace
}  // namespace banktest
