// Rules shared by every writer of journal rows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/database.h"
#include "core/journal_rules.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/database_test.h"

namespace {

using Row = std::map<std::string, db::Value>;

// Holds what the tests share: a row goes in through Add, a rule is called with its id, and single
// columns are read back with Get, Text or Cur. The rules that look up a row take its id without a
// year, so the expected results count on 2563 being the current year; rows of 2562 are there to
// show that other years stay out of it.
class JournalRules : public testsupport::DatabaseTest {
 protected:
  void Add(const std::string& year, int64_t id, const Row& more = {}) { AddJournalRow(year, id, more); }
  // A missing row gives the text "<no row>", which a test can tell from an empty column. Without a
  // year argument the row is looked for in 2563.
  db::Value Get(int64_t id, const std::string& col, const std::string& year = "2563") {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {year, id});
    db::Value v = rs.Eof() ? db::Value("<no row>") : rs[col];
    rs.Close();
    cn.Close();
    return v;
  }
  std::string Text(int64_t id, const std::string& col) { return Get(id, col).Text(); }
  Money Cur(int64_t id, const std::string& col) { return Get(id, col).Cur(); }

  // A cash receipt in hand, waiting: stage 1.
  Row CashReceipt(Money amt) {
    // The current state (SPAP, SIT, Status, Rem) is repeated in slot 1, which is where undoing a
    // guarantee deposit later takes it from. LinkID and WG are a fixed 4, so receipts added
    // together share one money group unless a test sets WG itself.
    return {{"Amt", amt},       {"HNDBal", amt},     {"SPAP", "CSH"},  {"SIT", "HND"},   {"Status", "ROR"},
            {"Rem", "รอนำฝาก"}, {"STEP", "1"},       {"STEPNOW", "1"}, {"SPAP1", "CSH"}, {"SIT1", "HND"},
            {"Status1", "ROR"}, {"Rem1", "รอนำฝาก"}, {"LinkID", 4},    {"WG", 4},        {"CBQID", 999}};
  }
};

// The next number is one above the highest Odr of the same year and date. With 0, 2 and NULL
// stored for the day the answer is 3; the 9 of the following day and the 7 of 2562 must not raise
// it.
TEST_F(JournalRules, DayOrderContinuesTheDatesHighestInItsYear) {
  const int64_t day = 20191015;
  EXPECT_EQ(NextDayOrder("2563", day), 1);
  Add("2563", 1, {{"D8601", day}, {"Odr", 0}});  // deposits write 0
  EXPECT_EQ(NextDayOrder("2563", day), 1);
  Add("2563", 2, {{"D8601", day}, {"Odr", 2}});
  Add("2563", 3, {{"D8601", day + 1}, {"Odr", 9}});
  Add("2562", 4, {{"D8601", day}, {"Odr", 7}});
  // NULL has to be passed over, neither counting as a number nor turning the result into NULL.
  Exec("INSERT INTO VORN02 (FYear, Id_No, D8601, Odr) VALUES ('2563', 5, ?, NULL)", {day});
  EXPECT_EQ(NextDayOrder("2563", day), 3);
  EXPECT_EQ(NextDayOrder("2562", day), 8);
  EXPECT_EQ(NextDayOrder("2563", day + 2), 1);
}

// A row that starts a chain names itself in LinkID and WG and has CBQID 999, which stands for no
// predecessor. A row that carries on row 12 inherits LinkID 3 and WG 7 from it, while CBQID names
// row 12 itself rather than the start of the chain.
TEST_F(JournalRules, LinksOfAChainStartAndOfARowThatMovesItsMoney) {
  const RowLinks start = ChainStartLinks(12);
  EXPECT_EQ(start.LinkID, 12);
  EXPECT_EQ(start.WG, 12);
  EXPECT_EQ(start.CBQID, 999);

  Add("2563", 12, {{"LinkID", 3}, {"WG", 7}});
  Add("2562", 13, {{"LinkID", 1}, {"WG", 1}});
  const auto follow = ContinuingLinks(12);
  // Stops the test here when there is no value, since reading through an empty optional is
  // undefined.
  ASSERT_TRUE(follow.has_value());
  EXPECT_EQ(follow->LinkID, 3);
  EXPECT_EQ(follow->WG, 7);
  EXPECT_EQ(follow->CBQID, 12);
  EXPECT_FALSE(ContinuingLinks(13).has_value());  // another year's row
}

// Payments add up in JCsh, and the receipt of 100 is settled, with SIT and Status set to "-", once
// the total reaches its amount: 60 leaves it in hand, 60 + 40 settles it. A payment of 150 is
// accepted as well, and JCsh keeps the full 150.
TEST_F(JournalRules, PaymentsDrawOnACashRowUntilItIsUsedUp) {
  struct Case {
    const char* what;
    bool emptyJCsh;
    std::vector<int64_t> paymentsBaht;
    int64_t wantJCshBaht;
    bool settled;
  };
  const Case cases[] = {
      {"exactly the rest", false, {100}, 100, true},
      {"leaves a remainder", false, {60}, 60, false},
      {"two that reach the amount", false, {60, 40}, 100, true},
      {"more than the amount", false, {150}, 150, true},
      {"empty JCsh counts as 0", true, {30}, 30, false},
  };
  int64_t id = 1;
  for (const Case& c : cases) {
    Add("2563", id, CashReceipt(Money::FromBaht(100)));
    // In SQL, NULL + 30 is NULL, so adding to an unset JCsh would lose the payment unless NULL is
    // read as 0.
    if (c.emptyJCsh) Exec("UPDATE VORN02 SET JCsh = NULL WHERE Id_No = ?", {id});
    for (int64_t p : c.paymentsBaht) EXPECT_TRUE(AddToSourceJCsh(id, Money::FromBaht(p)));
    EXPECT_EQ(Cur(id, "JCsh"), Money::FromBaht(c.wantJCshBaht)) << c.what;
    EXPECT_EQ(Text(id, "SIT"), c.settled ? "-" : "HND") << c.what;
    EXPECT_EQ(Text(id, "Status"), c.settled ? "-" : "ROR") << c.what;
    ++id;
  }
  EXPECT_FALSE(AddToSourceJCsh(500, Money::FromBaht(1)));
}

// Both receipts have HNDBal 100 in the same group. Depositing 40 of row 1 leaves it open;
// depositing 100 from row 2 settles it by its own amount, although the group's two receipts came
// to 200.
TEST_F(JournalRules, CashDepositSettlesTheSourceOnlyWhenItsWholeCashGoes) {
  Add("2563", 1, CashReceipt(Money::FromBaht(100)));
  Add("2563", 2, CashReceipt(Money::FromBaht(100)));
  // The three values are date, document number and amount. The tax batch remittance tested further
  // down copies them into TrnDate2, Ref2 and Amt2; a cash deposit leaves Ref2 empty.
  StepAction part{"15 ต.ค. 62", "บฝ.1", Money::FromBaht(40)};
  StepAction whole{"15 ต.ค. 62", "บฝ.2", Money::FromBaht(100)};

  // Even a partial deposit moves the row to stage 2 and fills slot 2, but SIT and Status keep HND
  // and ROR because 60 of the 100 stay in hand.
  ASSERT_TRUE(MarkSourceRow(1, FollowUp::CashDeposit, part));
  EXPECT_EQ(Text(1, "STEPNOW"), "2");
  EXPECT_EQ(Text(1, "SPAP2"), "BNK");
  EXPECT_EQ(Text(1, "SIT2"), "-");
  EXPECT_EQ(Text(1, "Status2"), "-");
  EXPECT_EQ(Text(1, "Rem2"), "รอนำฝาก");
  EXPECT_EQ(Text(1, "SIT"), "HND");
  EXPECT_EQ(Text(1, "Status"), "ROR");
  EXPECT_EQ(Text(1, "Ref2"), "");  // no voucher copied

  ASSERT_TRUE(MarkSourceRow(2, FollowUp::CashDeposit, whole));
  EXPECT_EQ(Text(2, "SIT"), "-");
  EXPECT_EQ(Text(2, "Status"), "-");
}

// A deposit settles its source when it leaves the source's money group without cash,
// whatever part of the row's own HNDBal that is.
TEST_F(JournalRules, CashDepositSettlesTheSourceWhenItsGroupHasNoCashLeft) {
  // A payment is a row of the same group with a negative HNDBal. After receiving 1000 and paying
  // 200 the group holds 800, so a deposit of 800 settles the source although its own HNDBal is
  // 1000, while 500 leaves 300 in hand and the source open.
  struct Case {
    const char* name;
    int64_t received, paid, deposited;
    bool settled;
  } cases[] = {
      {"whole", 1000, 0, 1000, true},
      {"part, rest in hand", 1000, 0, 600, false},
      {"rest after a payment", 1000, 200, 800, true},
      {"less than the rest after a payment", 1000, 200, 500, false},
  };
  int64_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t src = ++id;
    Row r = CashReceipt(Money::FromBaht(c.received));
    // Each case gets a group of its own; with the fixed WG of CashReceipt, the cash of earlier
    // cases would count in later ones.
    r["WG"] = src;
    Add("2563", src, r);
    // The payment takes the next id, so the following case starts after it: the sources are rows
    // 1, 2, 3 and 5.
    if (c.paid) Add("2563", ++id, {{"WG", src}, {"HNDBal", Money::FromBaht(-c.paid)}});
    ASSERT_TRUE(MarkSourceRow(src, FollowUp::CashDeposit, {"15 ต.ค. 62", "", Money::FromBaht(c.deposited)}));
    EXPECT_EQ(Text(src, "STEPNOW"), "2");
    EXPECT_EQ(Text(src, "SIT"), c.settled ? "-" : "HND");
    EXPECT_EQ(Text(src, "Status"), c.settled ? "-" : "ROR");
  }
}

// For the tax batch and the withdrawal, slot 2 (SPAP2, SIT2, Status2) receives what the current
// columns held before the follow-up, which is what UndoJournalStep reads when stage 2 is left. The
// rest depends on the kind: the tax batch row also joins the batch's links, the single remittance
// leaves Rem and LinkID alone, and the withdrawal sets STEPCODE.
TEST_F(JournalRules, FollowUpsKeepTheStateBeforeTheActionInTheirSlot) {
  Row tax = CashReceipt(Money::FromBaht(50));
  // Changed only in the current column, so Rem1 still holds the old text and Rem2 shows which of
  // the two was copied.
  tax["Rem"] = "รอนำส่งสรรพากร";
  Add("2563", 1, tax);
  Add("2563", 2, tax);
  Add("2563", 3, tax);
  Add("2563", 4, CashReceipt(Money::FromBaht(50)));
  StepAction act{"1 พ.ย. 62", "บส.7", Money::FromBaht(50)};
  // Both numbers differ from the receipts' 4, so the checks show who takes the batch's links: the
  // tax batch row does, while the single remittance, given the same action, keeps LinkID 4.
  act.BatchLinkID = 30;
  act.BatchWG = 31;

  ASSERT_TRUE(MarkSourceRow(1, FollowUp::TaxBatchRemittance, act));
  EXPECT_EQ(Text(1, "STEPNOW"), "2");
  EXPECT_EQ(Text(1, "SPAP2") + Text(1, "SIT2") + Text(1, "Status2"), "CSHHNDROR");
  EXPECT_EQ(Text(1, "Rem2"), "รอนำส่งสรรพากร");
  EXPECT_EQ(Text(1, "Rem"), "");
  EXPECT_EQ(Text(1, "SIT") + Text(1, "Status"), "--");
  EXPECT_EQ(Text(1, "TrnOUT"), "CSH");
  EXPECT_EQ(Text(1, "TrnDate2") + "|" + Text(1, "Ref2"), "1 พ.ย. 62|บส.7");
  EXPECT_EQ(Cur(1, "Amt2"), Money::FromBaht(50));
  EXPECT_EQ(Get(1, "LinkID").Int(), 30);
  EXPECT_EQ(Get(1, "WG").Int(), 31);

  ASSERT_TRUE(MarkSourceRow(2, FollowUp::PubSingleRemittance, act));
  EXPECT_EQ(Text(2, "TrnDate2"), "1 พ.ย. 62");
  EXPECT_EQ(Text(2, "Ref2"), "");  // only the date
  EXPECT_EQ(Text(2, "Rem"), "รอนำส่งสรรพากร");
  EXPECT_EQ(Get(2, "LinkID").Int(), 4);

  ASSERT_TRUE(MarkSourceRow(3, FollowUp::PubBatchRemittance, StepAction{"1 พ.ย. 62", "บส.8", Money::FromBaht(50)}));
  EXPECT_EQ(Text(3, "CSHT"), "Y");

  ASSERT_TRUE(MarkSourceRow(4, FollowUp::Withdrawal, act));
  EXPECT_EQ(Text(4, "STEPCODE"), "WDW");
  EXPECT_EQ(Text(4, "SPAP2") + Text(4, "SIT2") + Text(4, "Status2"), "CSHHNDROR");
  EXPECT_EQ(Text(4, "Ref2"), "");

  EXPECT_FALSE(MarkSourceRow(99, FollowUp::Withdrawal, act));
}

// A guarantee deposit writes the new state into slot 2, unlike the journal follow-ups, which keep
// the old state there. Undoing therefore reads the slot of the stage gone back to: slot 2 when
// leaving stage 3, slot 1 when leaving stage 2.
TEST_F(JournalRules, GuaranteeDepositAndReturnMoveTheReceiptAndCanBeUndone) {
  Row receipt = CashReceipt(Money::FromBaht(500));
  receipt["WRKCode"] = "RB1";
  receipt["Rem"] = "รอนำฝาก สพท.";
  Add("2563", 1, receipt);

  StepAction dep{"2 ต.ค. 62", "บฝ.3", Money::FromBaht(500)};
  dep.Due = "30 ต.ค. 62";
  EXPECT_FALSE(MarkSourceRow(1, FollowUp::GuaranteeDeposit, dep, "RB2"));  // wrong kind: untouched
  EXPECT_EQ(Text(1, "STEPNOW"), "1");
  ASSERT_TRUE(MarkSourceRow(1, FollowUp::GuaranteeDeposit, dep, "RB1"));
  EXPECT_EQ(Text(1, "STEPNOW"), "2");
  EXPECT_EQ(Text(1, "SIT2") + "|" + Text(1, "Status2") + "|" + Text(1, "Rem2"), "FZN|ROR|ฝาก");
  EXPECT_EQ(Text(1, "SPAP2"), "");  // not assigned
  EXPECT_EQ(Text(1, "SIT") + Text(1, "Status") + Text(1, "Rem"), "");
  EXPECT_EQ(Text(1, "DUE"), "30 ต.ค. 62");
  EXPECT_EQ(Text(1, "Ref2"), "บฝ.3");

  // The journal's follow-up return closes the receipt from its stage-2 slot.
  Exec("UPDATE VORN02 SET SPAP2 = 'CSH' WHERE Id_No = 1");
  // Slot 3 is filled from slot 2, not from the current columns, which the deposit has emptied. The
  // action is blank because date, number and amount are passed afterwards to StampGuaranteeReturn.
  ASSERT_TRUE(MarkSourceRow(1, FollowUp::GuaranteeReturnJournal, StepAction{}, "RB1"));
  EXPECT_EQ(Text(1, "STEPNOW"), "3");
  EXPECT_EQ(Text(1, "SPAP3") + Text(1, "SIT3") + Text(1, "Status3"), "CSHFZNROR");
  EXPECT_EQ(Text(1, "SIT"), "-");
  EXPECT_EQ(Text(1, "Status"), "");
  ASSERT_TRUE(StampGuaranteeReturn(1, StepAction{"9 ม.ค. 63", "บค.2", Money::FromBaht(500)}, "จ่ายคืนแล้ว"));
  EXPECT_EQ(Text(1, "TrnDate3") + "|" + Text(1, "KNNDate") + "|" + Text(1, "Ref3"), "9 ม.ค. 63|9 ม.ค. 63|บค.2");

  // Undo stage 3: state from slot 2, return data cleared, deposit data kept.
  ASSERT_TRUE(UndoGuaranteeStep("RB1", 1));
  EXPECT_EQ(Text(1, "STEPNOW"), "2");
  EXPECT_EQ(Text(1, "SIT") + Text(1, "Status"), "FZNROR");
  // Rem ends up empty rather than as the ฝาก that the deposit put in Rem2; only SIT and Status
  // come back from slot 2.
  EXPECT_EQ(Text(1, "TrnDate3") + Text(1, "KNNDate") + Text(1, "Ref3") + Text(1, "Rem"), "");
  EXPECT_EQ(Cur(1, "Amt3"), Money());
  EXPECT_EQ(Text(1, "DUE"), "30 ต.ค. 62");
  // Undo stage 2: state from slot 1.
  ASSERT_TRUE(UndoGuaranteeStep("RB1", 1));
  EXPECT_EQ(Text(1, "STEPNOW"), "1");
  // Rem comes from Rem1, the text CashReceipt wrote there, not from the longer remark the row had
  // just before the deposit.
  EXPECT_EQ(Text(1, "SIT") + "|" + Text(1, "Status") + "|" + Text(1, "Rem"), "HND|ROR|รอนำฝาก");
  ASSERT_TRUE(UndoGuaranteeStep("RB1", 1));  // stage 1: nothing to undo
  EXPECT_EQ(Text(1, "STEPNOW"), "1");
}

// This return copies the current SIT, Status and trimmed Rem into slot 3, where the journal's
// return reads slot 2. ClearGuaranteeReturn takes out the date, amount and remark but leaves
// STEPNOW at 3, and it returns false when the given WRKCode is not the row's.
TEST_F(JournalRules, GuaranteeScreenReturnKeepsTheTrimmedRemarkAndClearingKeepsTheStep) {
  Add("2563", 2, {{"WRKCode", "FK1"}, {"STEPNOW", "2"}, {"SIT", "FZN"}, {"Status", "ROR"}, {"Rem", "  ฝาก  "}});
  ASSERT_TRUE(MarkSourceRow(2, FollowUp::GuaranteeReturn, StepAction{"9 ม.ค. 63", "", Money::FromBaht(5)}, "FK1"));
  EXPECT_EQ(Text(2, "SIT3") + "|" + Text(2, "Status3") + "|" + Text(2, "Rem3"), "FZN|ROR|ฝาก");
  EXPECT_EQ(Text(2, "STEPNOW"), "3");
  EXPECT_EQ(Cur(2, "Amt3"), Money::FromBaht(5));

  ASSERT_TRUE(ClearGuaranteeReturn("FK1", 2));
  EXPECT_EQ(Text(2, "STEPNOW"), "3");
  EXPECT_EQ(Text(2, "TrnDate3") + Text(2, "Rem"), "");
  EXPECT_EQ(Cur(2, "Amt3"), Money());
  EXPECT_FALSE(ClearGuaranteeReturn("FK2", 2));
}

// Leaving stage n restores slot n and sets STEPNOW to n - 1: from "3" the row gets P3, S3, T3, R3
// and STEPNOW "2". At stage 1 or with an empty STEPNOW nothing changes, yet the call still returns
// true; an id without a row gives false.
TEST_F(JournalRules, UndoRestoresTheStateOfTheStageBeingLeft) {
  struct Case {
    const char* stepNow;
    const char* wantStepNow;
    const char* wantState;  // SPAP|SIT|Status|Rem after
  };
  const Case cases[] = {
      {"1", "1", "NOW|NOW|NOW|NOW"}, {"2", "1", "P2|S2|T2|R2"},   {"3", "2", "P3|S3|T3|R3"},
      {"4", "3", "P4|S4|T4|R4"},     {"", "", "NOW|NOW|NOW|NOW"},
  };
  int64_t id = 1;
  for (const Case& c : cases) {
    Row row = {{"STEPNOW", c.stepNow}, {"SPAP", "NOW"}, {"SIT", "NOW"}, {"Status", "NOW"}, {"Rem", "NOW"}};
    // Distinct text in the four slots makes a read from the wrong one visible.
    for (int k = 1; k <= 4; ++k) {
      const std::string n = std::to_string(k);
      row["SPAP" + n] = "P" + n;
      row["SIT" + n] = "S" + n;
      row["Status" + n] = "T" + n;
      row["Rem" + n] = "R" + n;
    }
    Add("2563", id, row);
    // The same id in another year catches an update that matches on Id_No alone.
    Add("2562", id, row);
    EXPECT_TRUE(UndoJournalStep(id));
    EXPECT_EQ(Text(id, "STEPNOW"), c.wantStepNow) << c.stepNow;
    EXPECT_EQ(Text(id, "SPAP") + "|" + Text(id, "SIT") + "|" + Text(id, "Status") + "|" + Text(id, "Rem"), c.wantState)
        << c.stepNow;
    EXPECT_EQ(Get(id, "SPAP", "2562").Text(), "NOW");  // other years are never changed
    ++id;
  }
  EXPECT_FALSE(UndoJournalStep(77));
}

}  // namespace

// An amount is past the limits from 10000000000 up, or with more than two decimals; a long
// negative number counts too. Text that is not a well-formed number, such as "1.2.3", "12a" or
// ",123", gives false, so a false result does not mean the text is an amount.
TEST(AmountPastLimits, AnAmountWrittenPastTheLimitsHoweverLong) {
  // Far too many digits for an integer type, so the check cannot rest on converting the text to
  // one first. The string must outlive the cases, which keep a pointer to its characters.
  const std::string nines(300, '9');
  const struct {
    const char* text;
    bool past;
  } cases[] = {
      {"9999999999.99", false}, {"9,999,999,999.99", false}, {"10000000000", true},
      {"99999999999999999", true}, {"9,999,999,9999999999", true}, {nines.c_str(), true},
      {"12.345", true},         {"-99999999999999999", true},  {"1500", false},
      {"", false},              {"1.2.3", false},               {"12a", false},
      {",123", false},          {"1,,2", false},                {".", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AmountPastLimits(c.text), c.past);
  }
}
