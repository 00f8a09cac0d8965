// Journal row actions on the data: the row queries, the step rollbacks and the
// deletion cascade by work code, on fixture journals written as the receipt,
// payment, tax and follow-up screens write their rows.
#include <set>
#include <tuple>

#include "core/lookups.h"
#include "journal/rowactions_cascade.h"
#include "journal/rowactions_queries.h"
#include "journal/rowactions_rollback.h"
#include "journal_fixture.h"

namespace journaltest {
namespace {

using namespace journal;

// Amounts are whole baht. Payment passes a negated amount for its CSH and HNDBal, so signed values
// are expected here.
Money B(int64_t baht) { return Money::FromBaht(baht); }

// The row is taken by value, so a shared fixture stays unchanged for the next case. Keys in more
// replace those already there and new keys are added, but none is removed: giving db::Value()
// makes a column Null, as the cases with an empty used amount need.
Row With(Row r, const Row& more) {
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

// A cash receipt in hand, its own cash lot.
Row CashReceipt(int64_t id, const char* code, int64_t baht) {
  // LinkID and WG are the row's own number, so the receipt heads its chain, and CBQID 999 says
  // that it continues no row. Slot 1 repeats the present state. A test that wants the receipt used
  // up overrides SIT, Status and JCsh but leaves slot 1 alone, so the received state can still be
  // read there.
  return {{"Id_No", id},
          {"FTran", "R"},
          {"WRKCode", code},
          {"CATR", std::string(code) == "INCMR" ? "INCM" : "SSDY"},
          {"SPAP", "CSH"},
          {"SIT", "HND"},
          {"Status", "HND"},
          {"SPAP1", "CSH"},
          {"SIT1", "HND"},
          {"Status1", "HND"},
          {"STEP", "1"},
          {"STEPNOW", "1"},
          {"LinkID", id},
          {"WG", id},
          {"CBQID", int64_t{999}},
          {"Amt", B(baht)},
          {"CSH", B(baht)},
          {"HNDBal", B(baht)},
          {"JCsh", B(0)},
          {"YM", "N"},
          {"D8601", int64_t{20201005}}};
}

// A cash payment from cash row src.
Row Payment(int64_t id, const char* code, int64_t src, int64_t baht, bool withTax) {
  // LinkID, WG, CBQID and CSHMJ all get src, which is right only when src heads the chain. For a
  // payment from a withdrawal lower in the chain, override LinkID and WG afterwards, or the
  // payment sits in a chain of its own. A payment of 400 has Amt 400 but CSH and HNDBal -400.
  Row r = {{"Id_No", id},
           {"FTran", "J"},
           {"WRKCode", code},
           {"SPAP", "CSH"},
           {"SIT", "JAI"},
           {"Status", "-"},
           {"STEP", "4"},
           {"STEPNOW", "4"},
           {"LinkID", src},
           {"WG", src},
           {"CBQID", src},
           {"CSHMJ", src},
           {"Amt", B(baht)},
           {"CSH", B(-baht)},
           {"HNDBal", B(-baht)},
           {"YM", "N"},
           {"D8601", int64_t{20201006}}};
  // This marks the payment as one with tax withheld but makes no tax row. A case that needs the
  // tax must add a TaxRow naming this payment.
  if (withTax) {
    r["HUGX"] = "Y";
    r["SUBTRN"] = "HUGX";
  }
  return r;
}

// The tax withheld from payment pay, waiting for remittance.
Row TaxRow(int64_t id, int64_t pay, int64_t src, int64_t baht) {
  // The links split here: LinkID and WG name the row heading the chain, while CBQID and CSHMJ name
  // the payment. TaxRow(3, 2, 1, 4) is row 3, withheld from payment 2 in the chain of row 1, for 4
  // baht. A search by chain and a search by payment therefore reach it through different columns.
  return {{"Id_No", id},    {"FTran", "R"},      {"WRKCode", "TAXR"}, {"CATR", "TAX"},
          {"SPAP", "CSH"},  {"SIT", "HND"},      {"Status", "ROR"},   {"Rem", "รอนำส่งสรรพากร"},
          {"SPAP1", "CSH"}, {"SIT1", "HND"},     {"Status1", "ROR"},  {"STEP", "1"},
          {"STEPNOW", "1"}, {"LinkID", src},     {"WG", src},         {"CBQID", pay},
          {"CSHMJ", pay},   {"HUGX", "Y"},       {"SUBTRN", "HUGX"},  {"Amt", B(baht)},
          {"CSH", B(baht)}, {"HNDBal", B(baht)}, {"YM", "N"},         {"D8601", int64_t{20201006}}};
}

// A row moved to stage k by a follow-up: the state before it kept in slot k.
Row MovedOn(Row r, int k) {
  // The present state must be copied to slot k before SIT and Status are overwritten below, or the
  // slot would keep the dashes and a rollback would have nothing to restore. SPAP and Rem keep
  // their values in the row itself, so a case that wants an empty remark after the move clears it
  // on the result.
  const std::string s = std::to_string(k);
  r["SPAP" + s] = r["SPAP"];
  r["SIT" + s] = r["SIT"];
  r["Status" + s] = r["Status"];
  // Several fixtures have no Rem. The check gives them a Null slot without adding an empty Rem to
  // the row.
  r["Rem" + s] = r.count("Rem") ? r["Rem"] : db::Value();
  r["STEPNOW"] = s;
  r["SIT"] = "-";
  r["Status"] = "-";
  return r;
}

class RowActionsData : public JournalScreenTest {
 protected:
  // Rows given without FYear end up in year 2564, where the helpers below look by default. A row
  // for another year has to name it.
  void Add(const std::vector<Row>& rows) {
    for (const Row& r : rows) AddRow(r);
  }
  // A missing row and a Null column both come back as Null, and both compare equal to an empty
  // text. An expected "" therefore does not prove that the row exists; compare Ids() for that.
  db::Value Get(int64_t id, const std::string& col, const std::string& year = "2564") {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {year, id});
    // The value is copied out before the recordset is closed, since it is returned after both
    // recordset and connection are done with.
    db::Value v = rs.Eof() ? db::Value() : rs[col];
    rs.Close();
    cn.Close();
    return v;
  }
  // Row numbers repeat from year to year, so the set is limited to 2564. A row of 2563 must be
  // checked through Get with its year.
  std::set<int64_t> Ids() {
    std::set<int64_t> ids;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Id_No FROM VORN02 WHERE FYear = '2564'", cn);
    for (; !rs.Eof(); rs.MoveNext()) ids.insert(rs["Id_No"].Int());
    rs.Close();
    cn.Close();
    return ids;
  }
};

// --- Row queries -------------------------------------------------------------

TEST_F(RowActionsData, QueriesSeeOnlyTheFiscalYear) {
  // Receipt 1 is paid from by rows 2 and 4, and row 3 is the tax withheld from payment 2. All four
  // share chain 1, which lets the queries below tell a chain link from a direct link by their
  // counts.
  Add({CashReceipt(1, "SSDR", 1000), Payment(2, "SSDJ", 1, 400, true), TaxRow(3, 2, 1, 4),
       Payment(4, "SSDJ", 1, 100, false)});
  // The same keys in the year before.
  Add({With(Payment(2, "SSDJ", 1, 400, true), {{"FYear", "2563"}}), With(TaxRow(5, 5, 1, 4), {{"FYear", "2563"}})});

  EXPECT_EQ(JournalRowExists("SSDJ", 2), "Y");
  // Row 3 exists, but as TAXR: code and number must both match.
  EXPECT_EQ(JournalRowExists("SSDJ", 3), "N");
  // Tax row 3 has LinkID and WG 1 but CBQID and CSHMJ 2. A yes for 1 and a no for 2 shows that the
  // key asked for is the chain and not the payment.
  EXPECT_EQ(JournalRowExistsByKey("TAXR", 1), "Y");
  EXPECT_EQ(JournalRowExistsByKey("TAXR", 2), "N");
  EXPECT_EQ(PaymentRowCheck(1), "Y");
  // Row 3 does continue row 2, but its FTran is R, so it is no payment.
  EXPECT_EQ(PaymentRowCheck(2), "N");
  // The count is 2, for rows 2 and 4. Counting by LinkID would give 4, as the receipt itself and
  // the tax row are in the chain too.
  EXPECT_EQ(CountLinkedRows(1), 2);
  EXPECT_EQ(CountSettlingRows(1), 2);
  EXPECT_EQ(CountSettlingRows(2), 1);  // the tax row names its payment
  EXPECT_EQ(CountSettlingRows(5), 0);  // only the other year has it
  // The link read is the one to the payment, 2, and not the chain number 1. Null links and missing
  // rows both give 0 below, so a caller cannot tell these two apart.
  EXPECT_EQ(LookupRowLink(3), 2);
  EXPECT_EQ(LookupRowLink(1), 0);  // Null CSHMJ
  EXPECT_EQ(LookupRowLink(77), 0);
  EXPECT_EQ(HugxRowCheck(2), "Y");
  // A payment without tax gives an empty text, not "N", and so does a missing row. Callers must
  // compare with "Y".
  EXPECT_EQ(HugxRowCheck(4), "");
  EXPECT_EQ(HugxRowCheck(77), "");
  EXPECT_EQ(LookupRowCode(3), "TAXR");
  EXPECT_EQ(LookupRowCode(77), "NA");
  EXPECT_EQ(TaxRowCheck(3), "N");
  // The remittance names the tax row in CSHMJ. It is added only after the TaxRowCheck question
  // above, which expects "N" while no row settles row 3.
  AddRow({{"Id_No", int64_t{6}}, {"WRKCode", "TAXJ"}, {"CSHMJ", int64_t{3}}});
  EXPECT_EQ(IsTaxRemitted(3), "Y");

  // Both years hold a row 2. The year is part of the key, so exactly one row goes and the one of
  // 2563 is still readable.
  EXPECT_EQ(DeleteRowById("2564", 2), 1);
  EXPECT_EQ(Get(2, "WRKCode", "2563").Text(), "SSDJ");
}

// Two deletions take the same kind of condition but differ in reach: DeleteRowsByCondition stops
// after the first match, despite its plural name, while DeleteJournalRowsWhere takes every match
// of the year.
TEST_F(RowActionsData, FirstRowAndEveryRowDeletions) {
  for (int64_t id = 1; id <= 5; ++id) AddRow({{"Id_No", id}, {"WG", int64_t{7}}, {"CBQID", int64_t{3}}});
  AddRow({{"Id_No", int64_t{6}}, {"WG", int64_t{8}}, {"CBQID", int64_t{3}}});
  AddRow({{"Id_No", int64_t{7}}, {"FYear", "2563"}, {"WG", int64_t{7}}});

  // Rows 1 to 6 all have CBQID 3, yet the result is 1 and only row 1, the lowest number, is gone.
  EXPECT_EQ(DeleteRowsByCondition({{"CBQID", int64_t{3}}}), 1);
  EXPECT_EQ(Ids(), (std::set<int64_t>{2, 3, 4, 5, 6}));
  // Row 1 went above, so rows 2 to 5 are left in WG 7. Row 6 is in WG 8 and row 7 belongs to 2563,
  // so both stay.
  EXPECT_EQ(DeleteJournalRowsWhere({{"WG", int64_t{7}}}), 4);
  EXPECT_EQ(Ids(), (std::set<int64_t>{6}));
  EXPECT_FALSE(Get(7, "WG", "2563").IsNull());
}

TEST_F(RowActionsData, HugxAndYearOfEntryConditions) {
  AddRow({{"Id_No", int64_t{1}}, {"HUGX", "Y"}});
  AddRow({{"Id_No", int64_t{2}}, {"HUGX", ""}});
  AddRow({{"Id_No", int64_t{3}}});
  AddRow({{"Id_No", int64_t{4}}, {"YM", "N"}, {"CSHMJ", int64_t{9}}});
  AddRow({{"Id_No", int64_t{5}}, {"YM", "Y"}, {"CSHMJ", int64_t{9}}});
  AddRow({{"Id_No", int64_t{6}}, {"CSHMJ", int64_t{9}}});

  // An empty HUGX and a Null one both mean that no tax was withheld. The number alone must not be
  // enough to delete the row.
  EXPECT_EQ(DeleteHugxRow(2), 0);
  EXPECT_EQ(DeleteHugxRow(3), 0);
  EXPECT_EQ(DeleteHugxRow(1), 1);
  // Rows 4, 5 and 6 share CSHMJ 9 and differ in YM. Only the stored "N" matches: "Y" is another
  // value, and a Null YM is not taken for "N", so rows 5 and 6 stay.
  EXPECT_EQ(DeleteJournalRowsWhere({{"YM", "N"}, {"CSHMJ", int64_t{9}}}), 1);
  EXPECT_EQ(Ids(), (std::set<int64_t>{2, 3, 5, 6}));
}

TEST_F(RowActionsData, ContinuesNothingIsNeverARowNumber) {
  // Unlinked rows carry CBQID 999; no question about row 999 may take them.
  AddRow({{"Id_No", int64_t{1}}, {"FTran", "J"}, {"CBQID", int64_t{999}}});
  // This row has the very code asked for in the deletion by link below, so only the special
  // meaning of 999 keeps it.
  AddRow({{"Id_No", int64_t{2}}, {"WRKCode", "KNN"}, {"CBQID", int64_t{999}}});
  EXPECT_EQ(CountLinkedRows(999), 0);
  EXPECT_EQ(PaymentRowCheck(999), "N");
  EXPECT_EQ(DeleteRowsByLink("KNN", 999), 0);
  // The general deletion has no such rule of its own for a plain column value in these tests.
  // Continues(999) supplies a condition that matches nothing, so conditions on CBQID should be
  // built with it.
  EXPECT_EQ(DeleteJournalRowsWhere({Continues(999)}), 0);
  EXPECT_EQ(Ids().size(), 2u);

  AddRow({{"Id_No", int64_t{998}}});
  // After 998 the next number is 1000. A row numbered 999 could not be linked to, because its
  // number in CBQID would read as continuing nothing.
  EXPECT_EQ(NextJournalId(), 1000);
}

TEST_F(RowActionsData, ChainDeletionFromARowOn) {
  for (int64_t id : {3, 4, 5, 6}) AddRow({{"Id_No", id}, {"LinkID", int64_t{3}}});
  AddRow({{"Id_No", int64_t{7}}, {"LinkID", int64_t{4}}});
  // Both limits apply: the chain must be 3 and the number at least 5. Rows 5 and 6 go, rows 3 and
  // 4 come before the starting row, and row 7 is high enough but belongs to chain 4.
  EXPECT_EQ(DeleteChainFrom(3, 5), 2);
  EXPECT_EQ(Ids(), (std::set<int64_t>{3, 4, 7}));
}

TEST_F(RowActionsData, AColumnNameIsNeverTakenFromAValue) {
  // SQL has no parameters for column names, so a name has to be checked before it enters the
  // statement. A bad one throws instead of running as a wider condition.
  EXPECT_THROW(RowsExist({{"WG = 1 OR 1", int64_t{1}}}), std::invalid_argument);
  AddRow({{"Id_No", int64_t{1}}, {"Item", "x' OR '1'='1"}});
  EXPECT_FALSE(RowsExist({{"Item", "x"}}));
  // The quotes are plain text in a value: the whole string finds its row, while the shorter "x"
  // above finds none.
  EXPECT_TRUE(RowsExist({{"Item", "x' OR '1'='1"}}));
}

// --- Rollbacks ---------------------------------------------------------------

struct RollbackCase {
  // Printed with each failure, since all cases run in one loop and share the same assertions.
  const char* name;
  Row row;  // Id_No 1
  // Returns true when the call answered as the case expects. A case that expects a refusal negates
  // the call and then lists unchanged columns in after, to show that nothing was written.
  std::function<bool()> run;
  std::vector<std::pair<const char*, std::string>> after;  // column, text ("" also for Null)
};

// Every case starts from one stored row, runs one rollback and compares the listed columns. The
// rollbacks differ in which slot they read and whether they move STEPNOW, and these differences
// are what the table pins down.
TEST_F(RowActionsData, EachRollbackWritesItsSlotBack) {
  // Slots 3 and 4 hold different states and SPAP is "x", which is in neither, so the result shows
  // which slot was read. From stage 4, slot 4 is written back, then emptied, and STEPNOW becomes
  // 3. A second call reads slot 3 and ends at stage 2. At stage 1 there is nothing to go back to
  // and "x" must remain.
  const Row stage4 = {{"Id_No", int64_t{1}}, {"WRKCode", "PUBR"}, {"STEPNOW", "4"}, {"SPAP", "x"},
                      {"SIT", "-"},          {"Status", "-"},     {"Rem", ""},      {"SPAP3", "CSH"},
                      {"SIT3", "HND"},       {"Status3", "ROR"},  {"Rem3", "r3"},   {"SPAP4", "BNK"},
                      {"SIT4", "BNK"},       {"Status4", "ROR"},  {"Rem4", "r4"}};
  // TrnDate2 and Ref2 came with the remittance. They have to be cleared along with the slot, or a
  // tax row that waits again would still show a remittance date and document.
  const Row taxRemitted = {{"Id_No", int64_t{1}},     {"WRKCode", "TAXR"}, {"STEPNOW", "2"},
                           {"SPAP", "CSH"},           {"SIT", "-"},        {"Status", "-"},
                           {"SIT2", "HND"},           {"Status2", "ROR"},  {"Rem2", "รอนำส่งสรรพากร"},
                           {"TrnDate2", "5 ต.ค. 63"}, {"Ref2", "บจ.9"}};
  // A guarantee is restored from the slot of the stage it returns to, unlike the last-step
  // rollback, which reads the slot of the stage it leaves. From stage 2 it takes slot 1, HND and
  // ROR; slot 2 here holds FZN, so reading the wrong slot would show.
  const Row guaranteeDeposited = {{"Id_No", int64_t{1}}, {"WRKCode", "RB1"}, {"STEPNOW", "2"}, {"SPAP", "CSH"},
                                  {"SIT", ""},           {"Status", ""},     {"SIT1", "HND"},  {"Status1", "ROR"},
                                  {"Rem1", "รับ"},        {"SIT2", "FZN"},    {"Rem2", "ฝาก"}};
  // From stage 3 the state comes from slot 2. No Rem2 is stored, so the remark becomes empty.
  // TrnDate3, Amt3, KNNDate and Ref3 describe the return and are cleared, while Ref2 belongs to
  // the deposit and must survive.
  const Row depositReturned = {{"Id_No", int64_t{1}},     {"WRKCode", "FK1"}, {"STEPNOW", "3"},
                               {"SPAP", "CSH"},           {"SIT", "-"},       {"Status", ""},
                               {"SIT2", "FZN"},           {"Status2", "ROR"}, {"Rem", "จ่ายคืนแล้ว"},
                               {"TrnDate3", "9 ต.ค. 63"}, {"Amt3", B(50)},    {"Ref2", "บฝ.1"},
                               {"KNNDate", "9 ต.ค. 63"},  {"Ref3", "บค.1"}};
  // All 1,000 are used: JCsh equals Amt and the row is closed. Slot 1 still says HND and HND.
  const Row paidOut = With(CashReceipt(1, "SSDR", 1000), {{"SIT", "-"}, {"Status", "-"}, {"JCsh", B(1000)}});
  // Giving cash back subtracts it from JCsh and reopens the row only if the result is below Amt.
  // Of 1,000 used, 400 back leaves 600, so the row opens; of 1,400 used, 400 back leaves 1,000,
  // equal to Amt, so it stays closed. ReopenCashRow changes the state but not JCsh.
  // RollbackAdvanceStep reads slot 3 even at stage 4 and leaves the stage as it is.
  const std::vector<RollbackCase> cases = {
      {"last step from 4",
       stage4,
       [] { return RollbackLastStep(1); },
       {{"STEPNOW", "3"},
        {"SPAP", "BNK"},
        {"SIT", "BNK"},
        {"Status", "ROR"},
        {"Rem", "r4"},
        {"SPAP4", ""},
        {"SIT4", ""},
        {"Status4", ""},
        {"Rem4", ""}}},
      {"last step twice",
       stage4,
       [] { return RollbackLastStep(1) && RollbackLastStep(1); },
       {{"STEPNOW", "2"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}, {"Rem", "r3"}}},
      {"last step at stage 1",
       With(stage4, {{"STEPNOW", "1"}}),
       [] { return RollbackLastStep(1); },
       {{"STEPNOW", "1"}, {"SPAP", "x"}, {"SIT", "-"}}},
      {"step fields keep the stage",
       With(stage4, {{"STEPNOW", "3"}}),
       [] { return RollbackStepFields(1); },
       {{"STEPNOW", "3"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}, {"Rem", "r3"}}},
      {"tax step takes the remittance data along",
       taxRemitted,
       [] { return RollbackTaxStep(1); },
       {{"STEPNOW", "1"},
        {"SIT", "HND"},
        {"Status", "ROR"},
        {"Rem", "รอนำส่งสรรพากร"},
        {"TrnDate2", ""},
        {"Ref2", ""},
        {"SIT2", ""},
        {"Status2", ""},
        {"Rem2", ""}}},
      {"tax step needs a tax row",
       With(taxRemitted, {{"WRKCode", "PUBR"}}),
       [] { return !RollbackTaxStep(1); },
       {{"STEPNOW", "2"}, {"SIT", "-"}}},
      {"guarantee from stage 2",
       guaranteeDeposited,
       [] { return RollbackGuaranteeStep("RB1", 1); },
       {{"STEPNOW", "1"}, {"SIT", "HND"}, {"Status", "ROR"}, {"Rem", "รับ"}}},
      {"guarantee code never mixed",
       guaranteeDeposited,
       [] { return !RollbackGuaranteeStep("RB2", 1); },
       {{"STEPNOW", "2"}, {"SIT", ""}}},
      {"guarantee from stage 3",
       depositReturned,
       [] { return RollbackGuaranteeStep("FK1", 1); },
       {{"STEPNOW", "2"},
        {"SIT", "FZN"},
        {"Status", "ROR"},
        {"Rem", ""},
        {"TrnDate3", ""},
        {"Amt3", "0"},
        {"KNNDate", ""},
        {"Ref3", ""},
        {"Ref2", "บฝ.1"},
        {"SPAP", "CSH"}}},
      {"guarantee return cleared",
       depositReturned,
       [] { return ClearGuaranteeReturnData("FK1", 1); },
       {{"STEPNOW", "3"}, {"SIT", "-"}, {"Rem", ""}, {"Amt3", "0"}, {"Ref3", ""}}},
      {"advance from slot 3",
       With(stage4, {{"WRKCode", "YMM"}}),
       [] { return RollbackAdvanceStep(1); },
       {{"STEPNOW", "4"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}, {"Rem", "r3"}}},
      {"cheque received again",
       {{"Id_No", int64_t{1}},
        {"WRKCode", "RCHQ"},
        {"WG", int64_t{1}},
        {"SPAP", "CHQ"},
        {"SIT", "-"},
        {"Status", "-"},
        {"SPAP1", "CHQ"},
        {"SIT1", "CHQ"},
        {"Status1", "ROR"},
        {"Rem1", "เช็ค No. 12"}},
       [] { return RestoreReceivedState("RCHQ", 1); },
       {{"SPAP", "CHQ"}, {"SIT", "CHQ"}, {"Status", "ROR"}, {"Rem", "เช็ค No. 12"}}},
      {"cash reopened with its status",
       paidOut,
       [] { return ReopenCashRow(1); },
       {{"SIT", "HND"}, {"Status", "HND"}, {"JCsh", "1000"}}},
      {"only cash reopens",
       With(paidOut, {{"SPAP", "BNK"}}),
       [] { return !ReopenCashRow(1); },
       {{"SIT", "-"}, {"Status", "-"}}},
      {"cash given back below the amount",
       paidOut,
       [] { return ReturnCashTaken(1, B(400)); },
       {{"JCsh", "600"}, {"SIT", "HND"}, {"Status", "HND"}}},
      {"cash given back, still used up",
       With(paidOut, {{"JCsh", B(1400)}}),
       [] { return ReturnCashTaken(1, B(400)); },
       {{"JCsh", "1000"}, {"SIT", "-"}, {"Status", "-"}}},
      {"empty used amount counts as 0",
       With(paidOut, {{"JCsh", db::Value()}}),
       [] { return ReturnCashTaken(1, B(500)); },
       {{"JCsh", "-500"}, {"SIT", "HND"}, {"Status", "HND"}}},
  };
  for (const RollbackCase& c : cases) {
    // Each case stores its row under number 1, so the row of the case before must be gone first.
    Exec("DELETE FROM VORN02");
    AddRow(c.row);
    EXPECT_TRUE(c.run()) << c.name;
    for (const auto& [col, text] : c.after) EXPECT_EQ(Get(1, col).Text(), text) << c.name << ": " << col;
  }
  // A missing row is no error and changes nothing.
  Exec("DELETE FROM VORN02");
  EXPECT_FALSE(RollbackLastStep(1));
  EXPECT_FALSE(ReturnCashTaken(1, B(5)));
}

// --- Deletion cascade ----------------------------------------------------------

// One cash receipt of 1,500 paid out whole: 400 with 4 tax withheld (rows 2, 3),
// 600 without (row 4), 500 with 5 tax withheld (rows 5, 6).
std::vector<Row> PaidOutReceipt(const char* receipt = "SSDR", const char* pay = "SSDJ") {
  // JCsh counts the full payments, 400 + 600 + 500 = 1,500, and the withheld tax is not part of
  // it. Deleting row 2 must therefore leave 1,100, row 4 leaves 900 and row 5 leaves 1,000. Row n
  // is at index n - 1 of the result.
  return {With(CashReceipt(1, receipt, 1500), {{"SIT", "-"}, {"Status", "-"}, {"JCsh", B(1500)}}),
          Payment(2, pay, 1, 400, true),
          TaxRow(3, 2, 1, 4),
          Payment(4, pay, 1, 600, false),
          Payment(5, pay, 1, 500, true),
          TaxRow(6, 5, 1, 5)};
}

struct CascadeCase {
  const char* name;
  std::vector<Row> rows;
  // The row the user picks for deletion. It need not be the first to go: picking tax row 3 takes
  // its payment 2 as well.
  int64_t clicked;
  // The complete set of rows that must disappear. Anything deleted beyond it fails the case just
  // as a row left behind does.
  std::set<int64_t> gone;
  // Row number, column and text for rows that stay. Do not list a deleted row with an empty text,
  // since a missing row reads as empty too.
  std::vector<std::tuple<int64_t, const char*, std::string>> after;
};

TEST_F(RowActionsData, CascadeByWorkCode) {
  // CSHMJ names tax row 3 and CBQID is 999, so a search for continuing rows does not find this
  // remittance. It has to be reached through the row it settles.
  const Row taxRemittance = {{"Id_No", int64_t{7}},  {"FTran", "J"},     {"WRKCode", "TAXJ"},   {"CATR", "TAX"},
                             {"LinkID", int64_t{1}}, {"WG", int64_t{1}}, {"CSHMJ", int64_t{3}}, {"CBQID", int64_t{999}},
                             {"Amt", B(4)},          {"YM", "N"}};
  std::vector<Row> remitted = PaidOutReceipt();
  // Index 2 is tax row 3. MovedOn must run first, so that Rem2 keeps the waiting remark before Rem
  // is emptied; in the other order the rollback would restore an empty remark.
  remitted[2] = With(MovedOn(remitted[2], 2), {{"Rem", ""}});
  remitted.push_back(taxRemittance);

  // STEPCODE tells which follow-up moved the row on. With WDW a deleted withdrawal may put it
  // back; one case changes it to SAV, and then the row has to stay at stage 2.
  const Row pubBank = {{"Id_No", int64_t{1}}, {"WRKCode", "PUBR"},    {"CATR", "PUB"},    {"MainGrp", "03"},
                       {"SPAP", "BNK"},       {"SIT", "BNK"},         {"Status", "ROR"},  {"Rem", "รอถอน"},
                       {"STEPNOW", "1"},      {"LinkID", int64_t{1}}, {"WG", int64_t{1}}, {"CBQID", int64_t{999}},
                       {"STEPCODE", "WDW"},   {"BNK", B(800)}};
  // This form names the row drawn on in WDJ and has no CSHMJ. The cases add CSHMJ and BT for the
  // bank menu form, or a CBQID for a withdrawal that continues its source.
  const Row journalWithdrawal = {{"Id_No", int64_t{2}}, {"FTran", "W"},          {"WRKCode", "WDW"},
                                 {"CATR", "PUB"},       {"SPAP", "CSH"},         {"SIT", "HND"},
                                 {"Status", "ROR"},     {"LinkID", int64_t{1}},  {"WG", int64_t{1}},
                                 {"WDJ", int64_t{1}},   {"CBQID", int64_t{999}}, {"BNK", B(-800)}};
  const Row pubCash = {{"Id_No", int64_t{1}},  {"WRKCode", "PUBR"}, {"CATR", "PUB"},        {"SPAP", "CSH"},
                       {"SIT", "HND"},         {"Status", "ROR"},   {"Rem", "รอนำส่ง"},      {"STEPNOW", "1"},
                       {"LinkID", int64_t{1}}, {"WG", int64_t{1}},  {"CBQID", int64_t{999}}};
  // CSHMJ names the cash row the money was lent from. YM decides about that cash: with "N"
  // deleting the advance gives 1,000 back to row 1, with "Y" row 1 is left untouched.
  const Row advance = {{"Id_No", int64_t{2}}, {"FTran", "J"},        {"WRKCode", "YMM"},     {"SPAP", "CSH"},
                       {"SIT", "DBT"},        {"Status", "ROR"},     {"LinkID", int64_t{1}}, {"WG", int64_t{1}},
                       {"CBQID", int64_t{1}}, {"CSHMJ", int64_t{1}}, {"Amt", B(1000)},       {"YM", "N"}};
  // Both links name the advance, row 2, not the cash receipt. Deleting the advance finds its
  // returns this way, and deleting a return finds the advance to reopen.
  const Row advanceReturn = {{"Id_No", int64_t{3}},  {"WRKCode", "KNN"}, {"RKN", "KNN"},
                             {"LinkID", int64_t{1}}, {"WG", int64_t{1}}, {"CBQID", int64_t{2}},
                             {"CSHMJ", int64_t{2}},  {"Amt", B(600)}};
  const Row guarantee = {
      {"Id_No", int64_t{1}}, {"WRKCode", "RB1"}, {"CATR", "PKN"},        {"SPAP", "CSH"},      {"SIT", ""},
      {"Status", ""},        {"SIT1", "HND"},    {"Status1", "ROR"},     {"Rem1", "เงินประกัน"}, {"SIT2", "FZN"},
      {"Rem2", "ฝาก"},       {"STEPNOW", "2"},   {"LinkID", int64_t{1}}, {"WG", int64_t{1}},   {"CBQID", int64_t{999}}};
  // Slot 2 repeats the deposit's own waiting state. When a case moves the deposit to stage 3,
  // undoing the return restores FZN and ROR from here.
  const Row deposit = {{"Id_No", int64_t{2}}, {"WRKCode", "FK1"},     {"JBLev", "F"},     {"SPAP", "CSH"},
                       {"SIT", "FZN"},        {"Status", "ROR"},      {"STEPNOW", "2"},   {"SIT2", "FZN"},
                       {"Status2", "ROR"},    {"LinkID", int64_t{1}}, {"WG", int64_t{1}}, {"CBQID", int64_t{1}}};
  // The return hangs on the deposit, not on the receipt. Undoing it has to go two links back, from
  // row 3 to deposit 2 and on to receipt 1, where the return data is cleared.
  const Row giveBack = {{"Id_No", int64_t{3}},  {"WRKCode", "KN1"}, {"JBLev", "K"},
                        {"LinkID", int64_t{1}}, {"WG", int64_t{1}}, {"CBQID", int64_t{2}}};
  // The state to restore is in slot 1, although STEPNOW is 2 and no slot 2 is stored.
  const Row cheque = {{"Id_No", int64_t{1}},  {"WRKCode", "RCHQ"}, {"SPAP", "CHQ"},        {"SIT", "-"},
                      {"Status", "-"},        {"SPAP1", "CHQ"},    {"SIT1", "CHQ"},        {"Status1", "ROR"},
                      {"Rem1", "เช็ค"},        {"STEPNOW", "2"},    {"LinkID", int64_t{1}}, {"WG", int64_t{1}},
                      {"CBQID", int64_t{999}}};
  const Row chequeDeposit = {{"Id_No", int64_t{2}},  {"WRKCode", "SVCHQ"}, {"SPAP", "BNK"},
                             {"LinkID", int64_t{1}}, {"WG", int64_t{1}},   {"CBQID", int64_t{1}}};

  // What goes is decided by whose cash a row used, not by the shared chain. In the case with two
  // withdrawals all six rows have LinkID 1. Deleting withdrawal 2 takes payment 3, whose CSHMJ is
  // 2, and then tax 4, whose CSHMJ is 3. Withdrawal 5 names row 1 and payment 6 names row 5, so
  // both stay. Rows that lose a follow-up but remain are restored, as the last field of a case
  // lists.
  const std::vector<CascadeCase> cases = {
      {"payment with tax: cash back, its tax gone, others' tax kept",
       PaidOutReceipt(),
       2,
       {2, 3},
       {{1, "JCsh", "1100"}, {1, "SIT", "HND"}, {1, "Status", "HND"}, {6, "HUGX", "Y"}}},
      {"payment without tax", PaidOutReceipt(), 4, {4}, {{1, "JCsh", "900"}, {1, "SIT", "HND"}}},
      {"income payment gives its cash back too",
       PaidOutReceipt("INCMR", "INCMJ"),
       5,
       {5, 6},
       {{1, "JCsh", "1000"}, {1, "SIT", "HND"}, {1, "Status", "HND"}}},
      {"tax row of a payment takes the payment along",
       PaidOutReceipt(),
       3,
       {2, 3},
       {{1, "JCsh", "1100"}, {1, "SIT", "HND"}}},
      {"remitted tax of a payment: the remittance goes too", remitted, 2, {2, 3, 7}, {{1, "JCsh", "1100"}}},
      {"tax remittance: the tax row waits again",
       remitted,
       7,
       {7},
       {{3, "STEPNOW", "1"}, {3, "SIT", "HND"}, {3, "Status", "ROR"}, {3, "Rem", "รอนำส่งสรรพากร"}}},
      {"cash receipt: its whole chain", PaidOutReceipt(), 1, {1, 2, 3, 4, 5, 6}, {}},
      {"income receipt: the rows that used its cash, with their tax",
       PaidOutReceipt("INCMR", "INCMJ"),
       1,
       {1, 2, 3, 4, 5, 6},
       {}},
      {"tax received on its own: its tax group",
       {With(TaxRow(1, 999, 1, 50), {{"HUGX", db::Value()}}), With(taxRemittance, {{"CSHMJ", int64_t{1}}})},
       1,
       {1, 7},
       {}},
      {"journal withdrawal: the row drawn on waits again",
       {MovedOn(pubBank, 2), journalWithdrawal},
       2,
       {2},
       {{1, "STEPNOW", "1"}, {1, "SIT", "BNK"}, {1, "Status", "ROR"}, {1, "Rem", "รอถอน"}}},
      // A withdrawal shares the chain of the row it drew on: a later withdrawal from
      // the same money and what was paid from it are not its own.
      {"withdrawal: what used its cash goes with it, a later withdrawal of the chain stays",
       {MovedOn(pubBank, 2), journalWithdrawal,
        With(Payment(3, "PUBJ", 2, 10, true), {{"LinkID", int64_t{1}}, {"WG", int64_t{1}}}),
        With(TaxRow(4, 3, 2, 1), {{"LinkID", int64_t{1}}, {"WG", int64_t{1}}}),
        With(journalWithdrawal, {{"Id_No", int64_t{5}}, {"CSHMJ", int64_t{1}}, {"BT", "Y"}}),
        With(Payment(6, "PUBJ", 5, 20, false), {{"LinkID", int64_t{1}}, {"WG", int64_t{1}}})},
       2,
       {2, 3, 4},
       {{5, "SIT", "HND"}}},
      {"bank menu withdrawal: a chain's first row moved on by a deposit stays",
       {With(MovedOn(pubBank, 2), {{"STEPCODE", "SAV"}}), journalWithdrawal},
       2,
       {2},
       {{1, "STEPNOW", "2"}, {1, "SIT", "-"}}},
      // The bank menu names the row drawn on in CSHMJ and the chain's first row in WDJ.
      {"bank menu withdrawal: the row drawn on waits again, not the chain's first row",
       {MovedOn(pubBank, 2), MovedOn(With(pubBank, {{"Id_No", int64_t{2}}, {"Rem", "รอถอน 2"}, {"WG", int64_t{2}}}), 2),
        With(journalWithdrawal, {{"Id_No", int64_t{3}}, {"WG", int64_t{2}}, {"CSHMJ", int64_t{2}}, {"BT", "Y"}})},
       3,
       {3},
       {{2, "STEPNOW", "1"},
        {2, "SIT", "BNK"},
        {2, "Status", "ROR"},
        {2, "Rem", "รอถอน 2"},
        {1, "STEPNOW", "2"},
        {1, "SIT", "-"},
        {1, "Status", "-"}}},
      {"withdrawal that continues its source: every payment from it, the source kept",
       {MovedOn(pubBank, 2), With(journalWithdrawal, {{"CBQID", int64_t{1}}}), Payment(3, "PUBJ", 2, 10, false),
        Payment(4, "PUBJ", 2, 20, true), TaxRow(5, 4, 2, 1)},
       2,
       {2, 3, 4, 5},
       {{1, "STEPNOW", "1"}, {1, "Status", "ROR"}}},
      {"withdrawal that continues its source: a deposit of its cash goes too, rows of other cash stay",
       {MovedOn(pubBank, 2),
        With(journalWithdrawal, {{"CBQID", int64_t{1}}}),
        {{"Id_No", int64_t{3}},
         {"FTran", "D"},
         {"WRKCode", "SVCSH"},
         {"LinkID", int64_t{1}},
         {"WG", int64_t{1}},
         {"CBQID", int64_t{999}},
         {"CSHMJ", int64_t{2}},
         {"YM", "N"}},
        With(CashReceipt(4, "SSDR", 100), {{"LinkID", int64_t{1}}, {"WG", int64_t{1}}}),
        {{"Id_No", int64_t{5}},
         {"FTran", "D"},
         {"WRKCode", "SVCSH"},
         {"LinkID", int64_t{1}},
         {"WG", int64_t{1}},
         {"CBQID", int64_t{999}},
         {"CSHMJ", int64_t{4}},
         {"YM", "N"}}},
       2,
       {2, 3},
       {{1, "STEPNOW", "1"}}},
      {"state revenue remittance",
       {MovedOn(pubCash, 2),
        {{"Id_No", int64_t{2}}, {"WRKCode", "PUBJ"}, {"CSHMJ", int64_t{1}}, {"CBQID", int64_t{999}}}},
       2,
       {2},
       {{1, "STEPNOW", "1"}, {1, "SIT", "HND"}, {1, "Status", "ROR"}}},
      {"state revenue paid out of its cash: the cash back, the row waits again, its remark kept",
       {With(pubCash, {{"SIT", "-"}, {"Status", "-"}, {"Status1", "ROR"}, {"Amt", B(250)}, {"JCsh", B(250)}}),
        With(Payment(2, "PUBJ", 1, 250, false), {{"STEPCODE", "CSHJ"}})},
       2,
       {2},
       {{1, "JCsh", "0"}, {1, "SIT", "HND"}, {1, "Status", "ROR"}, {1, "Rem", "รอนำส่ง"}, {1, "STEPNOW", "1"}}},
      {"state revenue paid out of its cash with tax withheld: the tax row goes too",
       {With(pubCash, {{"SIT", "-"}, {"Status", "-"}, {"Status1", "ROR"}, {"Amt", B(250)}, {"JCsh", B(250)}}),
        With(Payment(2, "PUBJ", 1, 250, true), {{"STEPCODE", "CSHJ"}}), TaxRow(3, 2, 1, 2)},
       2,
       {2, 3},
       {{1, "JCsh", "0"}, {1, "Status", "ROR"}}},
      {"state revenue paid out of a withdrawal's waiting cash: the withdrawal waits again",
       {With(journalWithdrawal, {{"Id_No", int64_t{1}},
                                 {"MainGrp", "03"},
                                 {"STEP", "2"},
                                 {"STEPNOW", "2"},
                                 {"SPAP2", "CSH"},
                                 {"SIT2", "HND"},
                                 {"Status2", "ROR"},
                                 {"SIT", "-"},
                                 {"Status", "-"},
                                 {"Amt", B(30)},
                                 {"JCsh", B(30)}}),
        With(Payment(2, "PUBJ", 1, 30, false), {{"STEPCODE", "CSHJ"}})},
       2,
       {2},
       {{1, "JCsh", "0"}, {1, "SIT", "HND"}, {1, "Status", "ROR"}}},
      {"state revenue paid out of a bank-menu withdrawal's cash (no STEP): it waits again",
       {With(journalWithdrawal, {{"Id_No", int64_t{1}},
                                 {"MainGrp", "03"},
                                 {"BT", "Y"},
                                 {"STEPNOW", "2"},
                                 {"SPAP2", "CSH"},
                                 {"SIT2", "HND"},
                                 {"Status2", "ROR"},
                                 {"SIT", "-"},
                                 {"Status", "-"},
                                 {"Amt", B(30)},
                                 {"JCsh", B(30)}}),
        With(Payment(2, "PUBJ", 1, 30, false), {{"STEPCODE", "CSHJ"}})},
       2,
       {2},
       {{1, "JCsh", "0"}, {1, "SIT", "HND"}, {1, "Status", "ROR"}}},
      {"tax paid out of a withdrawal's waiting cash: the cash back to the withdrawal",
       {With(journalWithdrawal, {{"Id_No", int64_t{1}},
                                 {"FID", "020701"},
                                 {"STEP", "2"},
                                 {"STEPNOW", "2"},
                                 {"SIT", "-"},
                                 {"Status", "-"},
                                 {"Amt", B(30)},
                                 {"JCsh", B(30)}}),
        With(Payment(2, "TAXJ", 1, 30, false), {{"STEPCODE", "CSHJ"}})},
       2,
       {2},
       {{1, "JCsh", "0"}, {1, "SIT", "HND"}, {1, "STEPNOW", "2"}}},
      {"state revenue continuing a row: every follow-up",
       {With(pubCash, {{"CBQID", int64_t{8}}}),
        {{"Id_No", int64_t{2}}, {"WRKCode", "WDW"}, {"CBQID", int64_t{1}}},
        {{"Id_No", int64_t{3}}, {"WRKCode", "WDW"}, {"CBQID", int64_t{1}}},
        {{"Id_No", int64_t{4}}, {"WRKCode", "PUBJ"}, {"CBQID", int64_t{1}}}},
       1,
       {1, 2, 3, 4},
       {}},
      {"advance of this year: its returns, its cash back",
       {With(CashReceipt(1, "SSDR", 1000), {{"SIT", "-"}, {"Status", "-"}, {"JCsh", B(1000)}}), advance, advanceReturn,
        With(advanceReturn, {{"Id_No", int64_t{4}}})},
       2,
       {2, 3, 4},
       {{1, "JCsh", "0"}, {1, "SIT", "HND"}, {1, "Status", "HND"}}},
      {"advance brought forward: no cash row touched",
       {With(CashReceipt(1, "SSDR", 1000), {{"JCsh", B(1000)}, {"SIT", "-"}}), With(advance, {{"YM", "Y"}}),
        advanceReturn},
       2,
       {2, 3},
       {{1, "JCsh", "1000"}, {1, "SIT", "-"}}},
      {"advance return: the advance is open again",
       {CashReceipt(1, "SSDR", 1000), With(MovedOn(advance, 3), {{"SIT3", "DBT"}, {"Status3", "ROR"}, {"Rem3", "ยืม"}}),
        advanceReturn},
       3,
       {3},
       {{2, "SIT", "DBT"}, {2, "Status", "ROR"}, {2, "Rem", "ยืม"}}},
      {"cheque received: its group", {With(cheque, {{"SIT", "CHQ"}}), chequeDeposit}, 1, {1, 2}, {}},
      {"cheque deposit: the cheque waits again",
       {cheque, chequeDeposit},
       2,
       {2},
       {{1, "SIT", "CHQ"}, {1, "Status", "ROR"}, {1, "Rem", "เช็ค"}}},
      {"cash deposit: the cash row in hand again",
       {With(CashReceipt(1, "SSDR", 1000), {{"SIT", "-"}, {"Status", "-"}}),
        {{"Id_No", int64_t{2}}, {"WRKCode", "SVCSH"}, {"CSHMJ", int64_t{1}}, {"CBQID", int64_t{1}}}},
       2,
       {2},
       {{1, "SIT", "HND"}, {1, "Status", "HND"}}},
      {"guarantee deposit: its return goes, the receipt waits again",
       {guarantee, deposit, giveBack, With(giveBack, {{"Id_No", int64_t{4}}})},
       2,
       {2, 3, 4},
       {{1, "STEPNOW", "1"}, {1, "SIT", "HND"}, {1, "Status", "ROR"}}},
      {"guarantee return: the deposit waits again, the receipt's return data cleared",
       {With(guarantee, {{"Rem", "จ่ายคืนแล้ว"}, {"TrnDate3", "9 ต.ค. 63"}, {"Amt3", B(50)}}),
        With(deposit, {{"STEPNOW", "3"}, {"SIT", "-"}, {"Status", ""}}), giveBack},
       3,
       {3},
       {{2, "STEPNOW", "2"},
        {2, "SIT", "FZN"},
        {2, "Status", "ROR"},
        {1, "Rem", ""},
        {1, "TrnDate3", ""},
        {1, "Amt3", "0"},
        {1, "STEPNOW", "2"}}},
      {"guarantee received: its chain", {guarantee, deposit, giveBack}, 1, {1, 2, 3}, {}},
      {"interest continuing a row: only itself",
       {{{"Id_No", int64_t{1}}, {"WRKCode", "INTR"}, {"CBQID", int64_t{5}}, {"LinkID", int64_t{1}}},
        {{"Id_No", int64_t{2}}, {"LinkID", int64_t{1}}}},
       1,
       {1},
       {}},
  };
  for (const CascadeCase& c : cases) {
    Exec("DELETE FROM VORN02");
    Add(c.rows);
    // Taken before the deletion, because the rows that went can only be found by comparing with
    // what was there.
    std::set<int64_t> before = Ids();
    const CascadeResult r = DeleteRowCascade(c.clicked);
    std::set<int64_t> gone;
    for (int64_t id : before)
      if (!Ids().count(id)) gone.insert(id);
    EXPECT_EQ(gone, c.gone) << c.name;
    // The result counts deleted rows alone. Rows that were merely restored, such as the receipt
    // given its cash back, must not be included.
    EXPECT_EQ(r.deleted, static_cast<int>(c.gone.size())) << c.name;
    for (const auto& [id, col, text] : c.after)
      EXPECT_EQ(Get(id, col).Text(), text) << c.name << ": " << id << " " << col;
  }
}

// A refusal depends on the code together with the links: these receipts, cheques and taxes are
// refused when they continue a row, while the table above lets interest and state revenue go in
// that position.
TEST_F(RowActionsData, RowsTheCascadeDoesNotTake) {
  struct Refused {
    const char* name;
    Row row;
  };
  const std::vector<Refused> refused = {
      {"no steps for the code", {{"Id_No", int64_t{1}}, {"WRKCode", "RBOY"}}},
      {"empty code", {{"Id_No", int64_t{1}}}},
      {"receipt that continues a row", {{"Id_No", int64_t{1}}, {"WRKCode", "SSDR"}, {"CBQID", int64_t{4}}}},
      {"cheque that continues a row", {{"Id_No", int64_t{1}}, {"WRKCode", "RCHQ"}, {"CBQID", int64_t{4}}}},
      {"tax continuing a row, not withheld", {{"Id_No", int64_t{1}}, {"WRKCode", "TAXR"}, {"CBQID", int64_t{4}}}},
  };
  for (const Refused& c : refused) {
    Exec("DELETE FROM VORN02");
    AddRow(c.row);
    // Row 4 is the row the linked cases continue, so they are not refused for want of it. It
    // carries HUGX itself, which must not make row 1 count as withheld tax. It also has to
    // survive, hence the expected two rows.
    AddRow({{"Id_No", int64_t{4}}, {"HUGX", "Y"}});
    StoredRow s;
    // The checks after this use the row read here, so a failed read ends the test.
    ASSERT_TRUE(ReadStoredRow(1, s)) << c.name;
    // The question asked beforehand and the deletion itself must agree, or a row could be offered
    // for deletion and then stay.
    EXPECT_FALSE(CanDeleteRow(s)) << c.name;
    EXPECT_EQ(DeleteRowCascade(1).deleted, 0) << c.name;
    EXPECT_EQ(Ids().size(), 2u) << c.name;
  }
  // A number with no row is answered with 0 and raises no error.
  EXPECT_EQ(DeleteRowCascade(55).deleted, 0);
}

TEST_F(RowActionsData, ADeletionLandsWholeOrNotAtAll) {
  Add(PaidOutReceipt());
  // The payment's own row cannot be deleted: the cash given back must not stay.
  Exec("CREATE TRIGGER keep2 BEFORE DELETE ON VORN02 WHEN OLD.Id_No = 2 BEGIN SELECT RAISE(ABORT, 'kept'); END");
  // Deleting payment 2 also changes receipt 1 and removes tax row 3. The trigger stops just one of
  // these writes, and the error has to reach the caller while the others are undone.
  EXPECT_ANY_THROW(DeleteRowCascade(2));
  EXPECT_EQ(Ids(), (std::set<int64_t>{1, 2, 3, 4, 5, 6}));
  // Still the full 1,500. A value of 1,100 would mean that the 400 had been given back while the
  // payment remained, so the same cash could be spent twice.
  EXPECT_EQ(Get(1, "JCsh").Text(), "1500");
  EXPECT_EQ(Get(1, "SIT").Text(), "-");
}

}  // namespace
}  // namespace journaltest
