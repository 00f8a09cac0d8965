// The rows of a guarantee's steps, the marks on the rows before them, the lists of
// waiting guarantees, the editor's rewrite and the journal's undo of each step.
#include <optional>

#include "guarantee/guarantee_list.h"
#include "guarantee_fixture.h"
#include "journal/rowactions_cascade.h"

namespace guaranteetest {
namespace {

using guarantee::Recorder;
using Want = std::map<std::string, std::optional<db::Value>>;  // nullopt: not written

// Columns is walked as a list of name and value pairs in which one name may come more than once.
// The loop runs to the end without a break, so the last value written wins, and nullopt means the
// step never wrote the column.
std::optional<db::Value> Final(const guarantee::Columns& c, const std::string& col) {
  std::optional<db::Value> v;
  for (const auto& [k, val] : c)
    if (k == col) v = val;
  return v;
}

// Checks only the columns named in `want`; others the step writes go unnoticed. The wanted value's
// type decides between comparing text and comparing money. A failed ASSERT leaves this helper
// alone, so the rest of that case is skipped while the caller's loop goes on to the next case.
void Expect(const guarantee::Columns& c, const Want& want, const std::string& label) {
  for (const auto& [col, v] : want) {
    const auto got = Final(c, col);
    if (!v) {
      EXPECT_FALSE(got.has_value()) << label << ": " << col;
    } else {
      ASSERT_TRUE(got.has_value()) << label << ": " << col << " not written";
      if (v->IsText()) EXPECT_EQ(got->Text(), v->Text()) << label << ": " << col;
      else EXPECT_EQ(got->Cur(), v->Cur()) << label << ": " << col;
    }
  }
}

// Z is a default Money, which equals zero. Wanting Z means the step must write a zero, while
// wanting kNot means it must leave the column alone; the two are not interchangeable in the tables
// below.
const Money A = Baht(1000), Z;
const std::nullopt_t kNot = std::nullopt;
db::Value T(const char* s) { return db::Value(std::string(s)); }

// Looks at the columns a single step produces, with no chain recorded first. Read down the table,
// the signs cancel: a cash receipt puts +1000 in CSH and PAKN, its deposit takes both back and
// puts +1000 in FZN, and the return of a deposited guarantee takes that 1000 out of FZN.
TEST_F(GuaranteeTest, StepColumnsByStepMediumAndScreen) {
  struct Case {
    const char* label;
    const char* code;
    const char* form;
    Recorder who;
    // For a return this decides which balance gives the money up: FZN when true; when false, CSH
    // for cash or CHQ for a cheque, together with PAKN, with FZN written as zero.
    bool deposited;
    Want want;
  };
  const Case cases[] = {
      {"cash receipt",
       "RB1",
       "CSH",
       Recorder::Transaction,
       false,
       {{"SIT", T("HND")},
        {"Status", T("ROR")},
        {"PKNBY", T("CSH")},
        {"CSHT", T("Y")},
        {"CSHB_SD", T("L")},
        {"Rem", T("รอนำฝาก")},
        {"SBCATR", T("PKN1")},
        {"CodeJ", T("BR")},
        {"PAKN", A},
        {"CSH", A},
        {"FLWCSH", A},
        {"HNDBal", A},
        {"CHQ", Z},
        {"FZN", Z},
        {"STEPCODE", T("REV")},
        {"SPAP1", T("CSH")},
        {"JBLev", T("R")}}},
      {"letter receipt",
       "RB2",
       "GRT",
       Recorder::Transaction,
       false,
       {{"SIT", T("CHQ")},
        {"PKNBY", T("GRT")},
        {"Rem", T("หนังสือค้ำประกัน")},
        {"CHQ", A},
        {"PAKN", A},
        {"CSH", Z},
        {"FLWCSH", kNot},
        {"HNDBal", kNot},
        {"CSHT", kNot},
        {"SBCATR", T("PKN2")}}},
      {"cash deposit",
       "FK1",
       "CSH",
       Recorder::Transaction,
       false,
       {{"SIT", T("FZN")},
        {"SBRKN", T("FK1")},
        {"CSHB", T("")},
        {"CodeJ", kNot},
        {"DUE", T("30 ก.ย. 64")},
        {"Amt2", A},
        {"Ref2", T("บฝ.9")},
        {"CSH", -A},
        {"FLWCSH", -A},
        {"HNDBal", -A},
        {"PAKN", -A},
        {"FZN", A},
        {"CHQ", Z},
        {"JBLev", T("F")},
        {"SIT2", T("FZN")},
        {"Rem2", T("ฝาก")},
        {"PKNBY", kNot}}},
      {"letter deposit, follow-up",
       "FK1",
       "GRT",
       Recorder::FollowUp,
       false,
       {{"CHQ", -A}, {"FZN", A}, {"PAKN", -A}, {"CSHB", kNot}, {"CSHB_SD", kNot}, {"Item", T("เงินประกัน FK1")}}},
      {"deposited cash return",
       "KN1",
       "CSH",
       Recorder::Transaction,
       true,
       {{"SIT", T("-")},
        {"Status", T("-")},
        {"CodeJ", T("BK")},
        {"KNNDate", T("30 ก.ย. 64")},
        {"Amt3", A},
        {"FZN", -A},
        {"CSH", Z},
        {"HNDBal", Z},
        {"FLWCSH", kNot},
        {"PAKN", Z},
        {"CSHT", T("")},
        {"SIT3", T("CSH")}}},
      {"never deposited cheque return",
       "KN2",
       "CHQ",
       Recorder::Transaction,
       false,
       {{"CHQ", -A}, {"PAKN", -A}, {"FZN", Z}, {"SBRKN", T("KN2")}}},
      {"never deposited cash return",
       "KN1",
       "CSH",
       Recorder::Transaction,
       false,
       {{"CSH", -A}, {"PAKN", -A}, {"FLWCSH", -A}, {"HNDBal", -A}, {"FZN", Z}}},
      {"return, follow-up",
       "KN1",
       "CHQ",
       Recorder::FollowUp,
       true,
       {{"Item", T("เงินประกัน KN1 และจ่ายคืนเจ้าหนี้")},
        {"CodeJ", T("BK")},
        {"CSHT", kNot},
        {"SPAP3", kNot},
        {"SIT3", kNot},
        {"FZN", -A}}},
      {"cash return, follow-up", "KN1", "CSH", Recorder::FollowUp, true, {{"CSHT", T("")}, {"HNDBal", Z}}},
  };
  for (const Case& c : cases) {
    guarantee::StepEntry e = Entry(c.code, c.form, 1000);
    e.recorder = c.who;
    e.deposited = c.deposited;
    // The same three trailing arguments serve every case, so differences between the results come
    // from the entry alone. The letter receipt RB2 still expects SBCATR PKN2 although PKN1 is
    // passed.
    Expect(guarantee::StepColumns(e, 5, 1, "PKN1"), c.want, c.label);
  }
}

// Runs whole chains through the recorder and adds up their money columns, so a sign or column that
// disagrees between two steps shows as a remainder even when each step looks plausible by itself.
TEST_F(GuaranteeTest, AChainNetsToZeroWhateverItsMediumAndScreen) {
  struct Case {
    const char* form;
    Recorder who;
    // `bid` selects the other family of step codes, so the return is KN2 instead of KN1. With
    // `deposit` false the return follows the receipt directly and must undo the receipt's own
    // columns.
    bool bid, deposit;
  };
  const Case cases[] = {
      {"CSH", Recorder::Transaction, false, true},  {"CHQ", Recorder::Transaction, false, true},
      {"GRT", Recorder::Transaction, false, true},  {"CSH", Recorder::FollowUp, false, true},
      {"CHQ", Recorder::FollowUp, false, true},     {"GRT", Recorder::FollowUp, false, true},
      {"CSH", Recorder::FollowUp, true, true},      {"CSH", Recorder::Transaction, true, false},
      {"CHQ", Recorder::Transaction, false, false}, {"GRT", Recorder::Transaction, true, false},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.form) + (c.who == Recorder::FollowUp ? " follow-up" : "") +
                              (c.bid ? " bid" : "") + (c.deposit ? "" : " never deposited");
    const Chain ch = RecordChain(c.form, c.who, c.bid, c.deposit);
    // A chain without its return would still hold the money and could not net to zero, so the test
    // stops here before the sums give misleading failures.
    ASSERT_NE(ch.ret, 0) << label;
    for (const auto& [col, sum] : Sums(ch.receipt)) EXPECT_EQ(sum, Money()) << label << ": " << col;
    EXPECT_EQ(Text(ch.ret, "WRKCode"), c.bid ? "KN2" : "KN1") << label;
  }
}

// Recording a step also rewrites earlier rows: a deposit marks its receipt, and a return marks
// both the deposit and the receipt.
TEST_F(GuaranteeTest, EachStepMarksTheRowsBeforeIt) {
  const Chain c = RecordChain("CSH", Recorder::Transaction, false, true, false);
  // The deposit blanks the receipt's own SIT, Status and Rem, and the waiting state moves to the
  // columns ending in 2. STEPNOW becomes 2 on the receipt.
  const std::pair<const char*, const char*> afterDeposit[] = {
      {"STEPNOW", "2"}, {"SIT", ""},          {"Status", ""},  {"Rem", ""},
      {"SIT2", "FZN"},  {"Status2", "ROR"},   {"Rem2", "ฝาก"}, {"TrnDate2", "12 ม.ค. 64"},
      {"Ref2", "บฝ.9"}, {"DUE", "30 ก.ย. 64"}};
  for (const auto& [col, v] : afterDeposit) EXPECT_EQ(Text(c.receipt, col), v) << col;
  EXPECT_EQ(ReadRow(c.receipt).at("Amt2").Cur(), A);

  struct Return {
    const char* voucher;
    const char* ref3;
    const char* rem;
  };
  // A dash and an empty voucher count alike as no voucher: Ref3 stays empty and Rem speaks of a
  // transfer back. A real number is copied to Ref3 and Rem says the money was paid back.
  for (const Return& r :
       {Return{"บค.4", "บค.4", "จ่ายคืนแล้ว"}, Return{"-", "", "โอนคืนแล้ว"}, Return{"", "", "โอนคืนแล้ว"}}) {
    // Each pass needs a new chain, because the return recorded in the pass before has already
    // marked its deposit and receipt.
    const Chain d = RecordChain("CHQ", Recorder::Transaction, false, true, false);
    guarantee::StepEntry e = Entry("KN1", "CHQ", 1000, 20210120);
    e.voucher = r.voucher;
    // linkId and wg both carry the receipt's id, while cbqid names the row this step follows. For
    // a return after a deposit that is the deposit; for a deposit it is the receipt itself, so
    // there all three are equal.
    e.linkId = e.wg = d.receipt;
    e.cbqid = d.deposit;
    // A return passes 0 first, then the deposit and the receipt it has to mark. A deposit passes
    // its receipt first and zeros for the other two.
    guarantee::RecordGuaranteeStep(e, 0, d.deposit, d.receipt);
    EXPECT_EQ(Text(d.deposit, "STEPNOW"), "3");
    EXPECT_EQ(Text(d.deposit, "SIT"), "-");
    EXPECT_EQ(Text(d.deposit, "SIT3"), "FZN");
    EXPECT_EQ(Text(d.deposit, "Status3"), "ROR");
    // The mark carries the entry's second date, the same text KNNDate gets, and not the 20 January
    // passed to Entry.
    EXPECT_EQ(Text(d.deposit, "TrnDate3"), "30 ก.ย. 64");
    EXPECT_EQ(Text(d.receipt, "KNNDate"), "30 ก.ย. 64");
    EXPECT_EQ(Text(d.receipt, "Ref3"), r.ref3) << r.voucher;
    EXPECT_EQ(Text(d.receipt, "Rem"), r.rem) << r.voucher;
  }
}

// Rows are put in out of date order so that sorting is tested along with selection. The expected
// lists name rows by their Id_No, in the order they were added.
TEST_F(GuaranteeTest, TheListOfEachStep) {
  AddRow({{"CATR", "PKN"},
          {"WRKCode", "RB1"},
          {"RKN", "RB1"},
          {"Status", "ROR"},
          {"D8601", int64_t{20210105}},
          {"TrnDate", "5 ม.ค. 64"}});
  AddRow({{"CATR", "PKN"},
          {"WRKCode", "RB2"},
          {"RKN", "RB2"},
          {"Status", "ROR"},
          {"D8601", int64_t{20210104}},
          {"TrnDate", "4 ม.ค. 64"}});
  AddRow({{"CATR", "PKN"},
          {"WRKCode", "FK1"},
          {"RKN", "FK1"},
          {"SIT", "FZN"},
          {"Status", "ROR"},
          {"D8601", int64_t{20210106}},
          {"TrnDate", "6 ม.ค. 64"}});
  AddRow({{"CATR", "PKN"},
          {"WRKCode", "FK2"},
          {"RKN", "FK2"},
          {"SIT", "FZN"},
          {"Status", "ROR"},
          {"D8601", int64_t{20210106}},
          {"TrnDate", "6 ม.ค. 64"}});
  // This row has a Status that is not waiting and the next has another CATR. Both are dated 1
  // January, earlier than the rest, so either would head the "99" list if its filter failed.
  AddRow({{"CATR", "PKN"}, {"WRKCode", "RB1"}, {"RKN", "RB1"}, {"Status", "-"}, {"D8601", int64_t{20210101}}});
  AddRow({{"CATR", "SSDY"}, {"WRKCode", "SSDR"}, {"Status", "ROR"}, {"D8601", int64_t{20210101}}});
  // "99" lists every waiting guarantee by date: id 2 of 4 January, id 1 of 5 January, then 3 and 4
  // of 6 January. FK1 offers the waiting RB1 receipt, and KN1 and KN2 offer the FK1 and FK2
  // deposits. An unknown code gives an empty list.
  const std::pair<const char*, const char*> cases[] = {{"99", "2,1,3,4"}, {"RB1", "1"}, {"FK1", "1"}, {"KN1", "3"},
                                                       {"RB2", "2"},      {"KN2", "4"}, {"XX", ""}};
  auto& f = frmMain_RubJai();  // any screen's grid will do
  forms::FlexGrid& g = f.mfgVornTrans;
  for (const auto& [code, ids] : cases) {
    guarantee::LayOutList(g, guarantee::kListColumns);
    guarantee::LoadGuaranteeCandidates(g, code);
    std::string got;
    // Joining the ids in grid order makes one comparison cover both which rows are listed and how
    // they are sorted; an empty grid gives an empty string.
    for (int r = 0; r < g.Rows.get(); ++r) got += (r ? "," : "") + g.TextMatrix(r, guarantee::kColIdNo);
    EXPECT_EQ(got, ids) << code;
  }
  // Two on one day: the date shows on the first only.
  guarantee::LoadGuaranteeCandidates(g, "99");
  // Grid rows count from 0, so rows 2 and 3 hold ids 3 and 4, the two deposits of 6 January.
  EXPECT_NE(g.TextMatrix(2, 1), "");
  EXPECT_EQ(g.TextMatrix(3, 1), "");
}

// Takes a snapshot of the rows before each step, then deletes the steps newest first. Each
// deletion must bring back exactly the snapshot taken before that step.
TEST_F(GuaranteeTest, DeletingTheReturnThenTheDepositRestoresEachEarlierRow) {
  for (const char* form : {"CSH", "CHQ", "GRT"}) {
    const Chain c = RecordChain(form, Recorder::Transaction, false, false, false);
    const Row received = ReadRow(c.receipt);
    guarantee::StepEntry d = Entry("FK1", form, 1000, 20210112);
    d.linkId = d.wg = d.cbqid = c.receipt;
    const int64_t dep = guarantee::RecordGuaranteeStep(d, c.receipt, 0, 0);
    // Both rows are kept because the return about to be recorded marks both, and deleting it has
    // to restore both.
    const Row deposited = ReadRow(c.receipt), depositRow = ReadRow(dep);
    guarantee::StepEntry r = Entry("KN1", form, 1000, 20210120);
    r.linkId = r.wg = c.receipt;
    r.cbqid = dep;
    const int64_t ret = guarantee::RecordGuaranteeStep(r, 0, dep, c.receipt);

    journal::DeleteRowCascade(ret);
    EXPECT_EQ(Changes(dep, depositRow), "") << form;
    EXPECT_EQ(Changes(c.receipt, deposited), "") << form;
    journal::DeleteRowCascade(dep);
    // A literal check beside the snapshot comparison: the receipt must be waiting again where its
    // medium puts it, HND for cash and CHQ for a cheque or a letter. The std::string makes this
    // compare text, not pointers.
    EXPECT_EQ(Text(c.receipt, "SIT"), form == std::string("CSH") ? "HND" : "CHQ") << form;
    EXPECT_EQ(Changes(c.receipt, received), "") << form;
  }
}

// --- The editor's rewrite -----------------------------------------------------------

guarantee::EditedRow Edited(int64_t id, const std::string& code, const std::string& form, int64_t baht) {
  // Stands for what the editor hands over for one row. The numeric date, the month and the date
  // text all say 10 January 2564 and have to agree; secondDate is left for the deposit and return
  // tests to fill.
  guarantee::EditedRow e;
  e.idNo = id;
  e.stepCode = code;
  e.d8601 = 20210110;
  e.month = "01";
  e.dateText = "10 ม.ค. 64";
  e.voucher = "บร.1/3";
  e.itemText = "เงินประกัน " + code;
  // The medium number must match moneyForm: 1 for CSH, 2 for CHQ, and 3 for anything else, here
  // GRT.
  e.mediumNo = form == "CSH" ? "1" : form == "CHQ" ? "2" : "3";
  e.moneyForm = form;
  e.amount = Baht(baht);
  return e;
}

TEST_F(GuaranteeTest, EditingAReceipt) {
  // Unchanged on a deposited chain: the row keeps its money and its state.
  Chain c = RecordChain("CSH", Recorder::Transaction, false, true, false);
  const Row before = ReadRow(c.receipt);
  ASSERT_EQ(guarantee::SaveEditedGuaranteeRow(Edited(c.receipt, "RB1", "CSH", 1000)), guarantee::EditResult::Saved);
  // Amt2 and STEPNOW were put on the receipt by the deposit, so they show whether the rewrite
  // keeps a later step's marks as well as the receipt's own money.
  for (const char* col : {"CSH", "PAKN", "FLWCSH", "HNDBal", "CHQ", "FZN", "SIT", "Status", "STEPNOW", "Amt2"})
    EXPECT_EQ(ReadRow(c.receipt).at(col), before.at(col)) << col;

  // A new amount goes to the whole chain, which still nets to zero.
  const int64_t ret = [&] {
    // The return is added only now, at the old 1000, so the edit to 1200 below has a third row to
    // reach.
    guarantee::StepEntry r = Entry("KN1", "CSH", 1000, 20210120);
    r.linkId = r.wg = c.receipt;
    r.cbqid = c.deposit;
    return guarantee::RecordGuaranteeStep(r, 0, c.deposit, c.receipt);
  }();
  ASSERT_EQ(guarantee::SaveEditedGuaranteeRow(Edited(c.receipt, "RB1", "CSH", 1200)), guarantee::EditResult::Saved);
  // The amount is held in several places: Amt on all three rows, the balance columns, and the
  // marks Amt2 and Amt3. One left at 1000 would disagree with the others, and a balance left
  // behind would leave 200 in the sums.
  for (int64_t id : {c.receipt, c.deposit, ret}) EXPECT_EQ(ReadRow(id).at("Amt").Cur(), Baht(1200)) << id;
  EXPECT_EQ(ReadRow(c.deposit).at("FZN").Cur(), Baht(1200));
  EXPECT_EQ(ReadRow(c.deposit).at("Amt2").Cur(), Baht(1200));
  EXPECT_EQ(ReadRow(c.receipt).at("Amt3").Cur(), Baht(1200));
  for (const auto& [col, sum] : Sums(c.receipt)) EXPECT_EQ(sum, Money()) << col;

  // Its medium stays once the chain holds a deposit; nothing is written.
  const Row deposited = ReadRow(c.receipt);
  // CHQ differs from the recorded CSH, and the deposit has already moved the money out of the cash
  // columns, so the save is refused as a whole.
  EXPECT_EQ(guarantee::SaveEditedGuaranteeRow(Edited(c.receipt, "RB1", "CHQ", 1200)),
            guarantee::EditResult::MediumLocked);
  EXPECT_EQ(Changes(c.receipt, deposited), "");

  // A waiting receipt changes medium with its whole state.
  const Chain w = RecordChain("CSH", Recorder::Transaction, false, false, false);
  ASSERT_EQ(guarantee::SaveEditedGuaranteeRow(Edited(w.receipt, "RB1", "GRT", 1000)), guarantee::EditResult::Saved);
  // CSHT must be blanked here, although a fresh letter receipt never writes it: this row was first
  // recorded as cash and still holds the Y from then.
  const std::pair<const char*, const char*> texts[] = {{"SPAP", "GRT"},         {"PKNBY", "GRT"}, {"SIT", "CHQ"},
                                                       {"Status", "ROR"},       {"SIT1", "GRT"},  {"TrnIN", "GRT"},
                                                       {"Rem", "หนังสือค้ำประกัน"}, {"CSHT", ""},     {"CodeJ", "BR"}};
  for (const auto& [col, v] : texts) EXPECT_EQ(Text(w.receipt, col), v) << col;
  // The 1000 moves from CSH to CHQ while PAKN keeps it. HNDBal and FLWCSH must be written back to
  // zero, since the cash receipt had put 1000 in each.
  for (const auto& [col, v] :
       std::map<std::string, Money>{{"CHQ", A}, {"PAKN", A}, {"CSH", Z}, {"HNDBal", Z}, {"FLWCSH", Z}})
    EXPECT_EQ(ReadRow(w.receipt).at(col).Cur(), v) << col;

  // No row has the id 999, so the save reports that instead of adding one.
  EXPECT_EQ(guarantee::SaveEditedGuaranteeRow(Edited(999, "RB1", "CSH", 5)), guarantee::EditResult::RowGone);
}

TEST_F(GuaranteeTest, EditingADepositAndAReturn) {
  const Chain c = RecordChain("CHQ", Recorder::Transaction);
  guarantee::EditedRow d = Edited(c.deposit, "FK1", "CHQ", 1000);
  d.dateText = "13 ม.ค. 64";
  d.voucher = "บฝ.10";
  // The second date means something different for each step: on a deposit it goes to DUE, on a
  // return to KNNDate and TrnDate3.
  d.secondDate = "1 ต.ค. 64";
  ASSERT_EQ(guarantee::SaveEditedGuaranteeRow(d), guarantee::EditResult::Saved);
  EXPECT_EQ(Text(c.deposit, "TrnDate2"), "13 ม.ค. 64");
  EXPECT_EQ(Text(c.deposit, "Ref2"), "บฝ.10");
  EXPECT_EQ(Text(c.deposit, "DUE"), "1 ต.ค. 64");
  guarantee::EditedRow r = Edited(c.ret, "KN1", "CHQ", 1000);
  r.secondDate = "2 ก.พ. 64";
  ASSERT_EQ(guarantee::SaveEditedGuaranteeRow(r), guarantee::EditResult::Saved);
  EXPECT_EQ(Text(c.ret, "KNNDate"), "2 ก.พ. 64");
  EXPECT_EQ(Text(c.ret, "TrnDate3"), "2 ก.พ. 64");
  // The editor hands over a positive 1000, and the rewrite has to keep the return's minus sign;
  // otherwise FZN would sum to 2000 over the chain instead of zero.
  EXPECT_EQ(ReadRow(c.ret).at("FZN").Cur(), -A);
  for (const auto& [col, sum] : Sums(c.receipt)) EXPECT_EQ(sum, Money()) << col;
}

}  // namespace
}  // namespace guaranteetest
