// The bank-transaction editor: opening by kind, the waiting cheques, and the
// rewrite of the row (flows in line with the amount) and of its linked row.
#include "bank/frmBankTrans.h"
#include "bank/frmBankTransEdit.h"
#include "bank_fixture.h"
#include "core/entry_grid.h"
#include "core/journal_rules.h"
#include "support/calendar_clicks.h"

namespace banktest {
namespace {

Money B(int64_t baht) { return Money::FromBaht(baht); }

class BankTransEditTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmMain_RubJai", {"tmrBankTrans", "tmrRefreshRaiKan"});
    mdMain::WorkingMonth = "11";
    // This is a global that the linked-row test sets to 1; zero keeps that link from carrying over
    // into the tests that follow it.
    mdMain::SelectedLinkID = 0;
  }
  // A row of November 2563 (fiscal 2564) of kind `code`, amount 1,000 with its
  // writer's flows, and the columns the rewrite must keep.
  void AddKindRow(int64_t id, const std::string& code, Row more = {}) {
    // The fiscal year starts in October, so November is its month 2: Mnth holds the calendar month
    // 11 and iMnth the place in the year.
    Row r = {{"D8601", int64_t{20201105}},
             {"Mnth", "11"},
             {"iMnth", int64_t{2}},
             {"TrnDate", "5 พ.ย. 63"},
             {"Item", "รายการเดิม"},
             {"Ref", "บ/ช 111"},
             {"WRKCode", code},
             {"LinkID", id},
             {"WG", id},
             {"Amt", B(1000)},
             {"Rem", "หมายเหตุ"}};
    // The signs follow the money. Depositing 1,000 in cash takes it out of CSH and HNDBal and adds
    // it to BNK, with the FLW columns alike; WDW is the exact reverse. A cheque deposit lowers CHQ
    // instead and has no cash flow, and PUBR only adds to the bank.
    if (code == "SVCSH")
      for (auto& kv :
           Row{{"CSH", -B(1000)}, {"BNK", B(1000)}, {"FLWCSH", -B(1000)}, {"FLWBNK", B(1000)}, {"HNDBal", -B(1000)}})
        r.insert(kv);
    if (code == "SVCHQ")
      for (auto& kv : Row{{"CHQ", -B(1000)}, {"BNK", B(1000)}, {"FLWBNK", B(1000)}, {"FLWCSH", B(0)}}) r.insert(kv);
    if (code == "WDW")
      for (auto& kv :
           Row{{"CSH", B(1000)}, {"BNK", -B(1000)}, {"FLWCSH", B(1000)}, {"FLWBNK", -B(1000)}, {"HNDBal", B(1000)}})
        r.insert(kv);
    if (code == "PUBR")
      for (auto& kv : Row{{"BNK", B(1000)}, {"FLWBNK", B(1000)}, {"AMTR", B(1000)}}) r.insert(kv);
    // The caller's columns go in last and win over the defaults, but the flows are not worked out
    // again: a WDW row given Amt 1,500 still has CSH 1,000.
    for (auto& [k, v] : more) r[k] = v;
    AddRow("2564", id, r);
  }
  // A modal Show returns only once the screen closes, so the user's steps are registered
  // beforehand and run while it is open. The advance of 600 lets the opening timers finish first.
  // Each `user` must end by recording or cancelling, or the screen would stay open.
  void Open(const std::string& code, int64_t id, const std::function<void(class frmBankTransEdit&)>& user) {
    mdMain::SubMenuCode = code;
    mdMain::SelectedIdNo = id;
    h.OnModal("frmBankTransEdit", [&](forms::Form&) {
      h.Advance(600);
      user(frmBankTransEdit());
    });
    frmBankTransEdit().Show(forms::vbModal);
  }
  // Hides the fixture's Col, which looks in year 2564 alone. This one goes by Id_No only, so a
  // test must not give the same number to rows of two years.
  std::string Col(int64_t id, const std::string& col) {
    return Text("SELECT " + col + " AS V FROM VORN02 WHERE Id_No = ?", {id});
  }
};

TEST_F(BankTransEditTest, OpeningShowsTheRowItsKindAndTheRecordButton) {
  AddKindRow(7, "WDW", {{"Amt", B(1500)}});
  Open("WDW", 7, [&](class frmBankTransEdit& e) {
    EXPECT_EQ(e.TransKind, "Withdraw");
    EXPECT_EQ(e.BandIndex(), 3);
    EXPECT_EQ(e.txtDataEntry[0].Text.get(), "5 พ.ย. 63");
    EXPECT_EQ(e.txtDataEntry[1].Text.get(), "รายการเดิม");
    EXPECT_EQ(e.txtDataEntry[2].Text.get(), "1,500");
    EXPECT_TRUE(e.imgBtnRecd.Visible.get()) << "filling the amount shows it";
    EXPECT_EQ(e.OldAmount, B(1500));
    EXPECT_EQ(e.EditD8601, 20201105);
    ASSERT_EQ(e.mfgVornTrans.Rows.get(), 1);
    EXPECT_EQ(e.mfgVornTrans.Cols.get(), 29);
    EXPECT_EQ(e.mfgVornTrans.ColWidth(3), 5250);
    // Column 6 has no width but still holds the row's Id_No, checked below as "7".
    EXPECT_EQ(e.mfgVornTrans.ColWidth(6), 0);
    EXPECT_EQ(e.mfgVornTrans.TextMatrix(0, 2), " บ/ช 111");
    EXPECT_EQ(e.mfgVornTrans.TextMatrix(0, 4), "1,500");
    EXPECT_EQ(e.mfgVornTrans.TextMatrix(0, 6), "7");
    EXPECT_TRUE(e.CloseCommandRemoved());
    e.imgBtnCancel.Click();
  });
  // No row has number 99, so the kind, band and background here can come only from SubMenuCode.
  // INT and PUBR share the kind "interest" yet differ in band and background, and an unknown code
  // gets an empty kind and band 0.
  struct Case {
    const char* code;
    const char* kind;
    int band, background;
  } cases[] = {{"INT", "interest", 5, 4},
               {"PUBR", "interest", 4, 0},
               {"LNCHX", "interest", 4, 0},
               {"SVCSH", "SaveCSH", 1, 0},
               {"XYZ", "", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Open(c.code, 99, [&](class frmBankTransEdit& e) {
      EXPECT_EQ(e.TransKind, c.kind);
      EXPECT_EQ(e.BandIndex(), c.band);
      EXPECT_EQ(e.BackgroundIndex(), c.background);
      EXPECT_EQ(e.mfgVornTrans.Rows.get(), 0) << "no row 99";
      // With no row to take a month from, the value equals the WorkingMonth given in SetUp.
      EXPECT_EQ(e.EditMnth, "11");
      e.imgBtnCancel.Click();
    });
  }
  h.Advance(200);
  EXPECT_EQ(NoticeLog().size(), 6u);
  EXPECT_EQ(NoticeLog().front(), "frmMain_RubJai.tmrBankTrans");
}

// Every flow column must take the new amount with its old sign: for SVCSH, 1,200 turns CSH from
// -1,000 into -1,200 and BNK from 1,000 into 1,200. If one were missed, the row would no longer
// balance. The columns the screen does not edit must come through unchanged.
TEST_F(BankTransEditTest, TheRewriteByKindKeepsTheRowWholeWithTheNewAmount) {
  struct Case {
    const char* code;
    Row want;  // after 1,200.00 on 12 November
  } cases[] = {
      {"SVCSH",
       {{"Amt", B(1200)},
        {"CSH", -B(1200)},
        {"BNK", B(1200)},
        {"FLWCSH", -B(1200)},
        {"FLWBNK", B(1200)},
        {"HNDBal", -B(1200)}}},
      {"WDW",
       {{"Amt", B(1200)},
        {"CSH", B(1200)},
        {"BNK", -B(1200)},
        {"FLWCSH", B(1200)},
        {"FLWBNK", -B(1200)},
        {"HNDBal", B(1200)}}},
      {"PUBR", {{"Amt", B(1200)}, {"BNK", B(1200)}, {"FLWBNK", B(1200)}, {"AMTR", B(1200)}, {"HNDBal", B(0)}}},
      // The cheque list is empty: the cheque column keeps its value, the bank follows.
      {"SVCHQ", {{"Amt", B(1200)}, {"CHQ", -B(1000)}, {"BNK", B(1200)}, {"FLWBNK", B(1200)}, {"FLWCSH", B(0)}}},
  };
  int64_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The number goes up before use and earlier rows stay in the table, so each kind has a row of
    // its own, 1 to 4.
    AddKindRow(++id, c.code);
    Open(c.code, id, [&](class frmBankTransEdit& e) {
      e.txtDataEntry[0].SetFocus();
      testsupport::ClickDay(e.cal, 12);
      // Picking a day moves the focus on from the date box to the item box.
      EXPECT_EQ(e.ActiveControl(), &e.txtDataEntry[1]);
      e.txtDataEntry[1].Text = "  รายการใหม่ ";
      e.txtDataEntry[2].Text = "1,200.00";
      e.imgBtnRecd.Click();
      // The message after << is evaluated only when the check fails, so back() is not called on an
      // empty list.
      EXPECT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    });
    for (const auto& [col, v] : c.want) EXPECT_EQ(Col(id, col), v.Text()) << col;
    EXPECT_EQ(Col(id, "D8601"), "20201112");
    EXPECT_EQ(Col(id, "TrnDate"), "12 พ.ย. 63");
    // The spaces typed around the item are trimmed before it is stored.
    EXPECT_EQ(Col(id, "Item"), "รายการใหม่");
    EXPECT_EQ(Col(id, "iMnth"), "2");
    EXPECT_EQ(Col(id, "Ref"), "บ/ช 111");
    EXPECT_EQ(Col(id, "WRKCode"), c.code);
    EXPECT_EQ(Col(id, "Rem"), "หมายเหตุ");
  }
  h.Advance(200);
  // Recording switches on tmrRefreshRaiKan, not the tmrBankTrans that a cancel does. The whole log
  // is compared, so a second notice from one of the four saves would fail here.
  EXPECT_EQ(NoticeLog(), std::vector<std::string>(4, "frmMain_RubJai.tmrRefreshRaiKan"));
}

TEST_F(BankTransEditTest, AnUnknownKindChangesTheDateAloneAndAMissingRowNothing) {
  AddKindRow(1, "SVCSH");
  Open("XYZ", 1, [&](class frmBankTransEdit& e) {
    // The day is set directly instead of through the calendar, so the date text has to be set
    // along with it.
    e.EditD8601 = 20201120;
    e.txtDataEntry[0].Text = "20 พ.ย. 63";
    e.txtDataEntry[2].Text = "5";
    e.imgBtnRecd.Click();
  });
  EXPECT_EQ(Col(1, "D8601"), "20201120");
  EXPECT_EQ(Col(1, "Amt"), "1000");
  EXPECT_EQ(Col(1, "CSH"), "-1000");
  // With the row gone, recording still closes the screen, and the rewrite must not insert a row in
  // its place.
  Exec("DELETE FROM VORN02");
  Open("SVCSH", 1, [&](class frmBankTransEdit& e) {
    e.EditD8601 = 20201120;
    e.txtDataEntry[0].Text = "20 พ.ย. 63";
    e.txtDataEntry[1].Text = "x";
    e.txtDataEntry[2].Text = "5";
    e.imgBtnRecd.Click();
    EXPECT_FALSE(e.Loaded());
  });
  EXPECT_EQ(Count("VORN02"), 0);
}

// Each case opens the same row with valid values and spoils one of them, so the message belongs to
// that fault alone. Fiscal year 2564 runs from October 2020 to September 2021, which makes
// 20211001 the first day outside it.
TEST_F(BankTransEditTest, RefusalsLeaveTheRowAndTheScreen) {
  AddKindRow(1, "SVCSH");
  struct Case {
    const char* name;
    std::function<void(class frmBankTransEdit&)> spoil;
    std::string message;
  } cases[] = {
      {"no item", [](auto& e) { e.txtDataEntry[1].Text = " "; }, kBankTransMissingMessage},
      {"no amount", [](auto& e) { e.txtDataEntry[2].Text = ""; }, kBankTransMissingMessage},
      {"two points", [](auto& e) { e.txtDataEntry[2].Text = "1.2.3"; }, kBankTransBadAmountMessage},
      {"zero", [](auto& e) { e.txtDataEntry[2].Text = "0"; }, kBankTransBadAmountMessage},
      {"a day after the year", [](auto& e) { e.EditD8601 = 20211001; },
       "เกิดความผิดพลาด... วันที่ไม่อยู่ในปีงบประมาณ 2564\r\nโปรดเลือกวันที่อีกครั้ง"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Boxes pile up in the harness, so they are cleared for the count of one to belong to this
    // case.
    h.ClearBoxes();
    Open("SVCSH", 1, [&](class frmBankTransEdit& e) {
      c.spoil(e);
      e.imgBtnRecd.Click();
      ASSERT_EQ(h.Boxes().size(), 1u);
      EXPECT_EQ(h.Boxes()[0].prompt, c.message);
      EXPECT_TRUE(e.Loaded());
      // A refusal leaves the screen open, so it has to be cancelled for the modal Show to return.
      e.imgBtnCancel.Click();
    });
    EXPECT_EQ(Col(1, "Amt"), "1000");
  }
}

// A cheque waits when its TrnIN is CHQ, its Status is CHQ or ROR and it belongs to the current
// fiscal year. Rows 1 and 2 qualify; row 3 has Status "-" and row 4 is of 2563. Row 5 is the
// deposit being edited, and its CBQID 1 names the cheque row it came from.
TEST_F(BankTransEditTest, WaitingChequesAreListedAndADepositStaysTheWholeCheque) {
  AddRow("2564", 1,
         {{"TrnIN", "CHQ"},
          {"Status", "CHQ"},
          {"D8601", int64_t{20201110}},
          {"CHQ_No", "A1"},
          {"Amt", B(1000)},
          {"Item", "เช็ค ก"},
          {"MainGrp", "02"},
          {"SubGrp", "05"},
          {"ItemCode", "01"}});
  AddRow("2564", 2,
         {{"TrnIN", "CHQ"},
          {"Status", "ROR"},
          {"D8601", int64_t{20201003}},
          {"CHQ_No", "B2"},
          {"Amt", B(800)},
          {"Item", "เช็ค ข"}});
  AddRow("2564", 3, {{"TrnIN", "CHQ"}, {"Status", "-"}, {"CHQ_No", "C3"}, {"Amt", B(500)}});    // deposited
  AddRow("2563", 4, {{"TrnIN", "CHQ"}, {"Status", "CHQ"}, {"CHQ_No", "D4"}, {"Amt", B(900)}});  // last year
  AddKindRow(5, "SVCHQ", {{"CBQID", int64_t{1}}});
  Open("SVCHQ", 5, [&](class frmBankTransEdit& e) {
    EXPECT_EQ(e.ChequeListState, "Y");
    ASSERT_TRUE(e.mfgCHQ.Visible.get());
    ASSERT_EQ(e.mfgCHQ.Rows.get(), 2);
    // The order is by D8601, not by number: row 2 of 3 October comes before row 1 of 10 November.
    EXPECT_EQ(e.mfgCHQ.TextMatrix(0, 1), " B2") << "oldest first";
    EXPECT_EQ(e.mfgCHQ.TextMatrix(1, 0), "1");
    EXPECT_EQ(e.mfgCHQ.TextMatrix(1, 3), "1,000");
    EXPECT_EQ(e.mfgCHQ.TextMatrix(1, 4), "  เช็ค ก");
    // The 800 cheque is not the one this row deposits: refused, nothing changes.
    e.mfgCHQ.ClickCell(0, 1);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].prompt, kWholeChequeMessage);
    EXPECT_TRUE(e.mfgCHQ.Visible.get());
    // The cheque of 1,000 matches the row, so the click is accepted: it fills the amount, passes
    // on the cheque's SubGrp, closes the list and opens the calendar for the day.
    e.mfgCHQ.ClickCell(1, 1);
    EXPECT_EQ(e.txtDataEntry[2].Text.get(), "1,000");
    EXPECT_EQ(mdMain::SelSubGrp, "05");
    EXPECT_FALSE(e.mfgCHQ.Visible.get());
    EXPECT_TRUE(e.cal.Box().Visible.get());
    // Nor can the amount be typed away from the cheque's.
    e.txtDataEntry[2].Text = "900";
    e.imgBtnRecd.Click();
    // The refusal of the first click is still in the list, so the newest box is the one to read.
    EXPECT_EQ(h.Boxes().back().prompt, kWholeChequeMessage);
    e.txtDataEntry[2].Text = "1,000";
    e.imgBtnRecd.Click();
  });
  EXPECT_EQ(Col(5, "CHQ"), "-1000");
  EXPECT_EQ(Col(1, "Status"), "CHQ") << "the cheque row is not touched";
}

// Rows 2 and 3 both share link 1 and are marked GVS, so either could be taken for the partner;
// only the lower number may change. The first save keeps the amount and must leave row 2 alone.
// The second, at 700, sets its Amt to 700 and its CSH to -700, keeping the sign.
TEST_F(BankTransEditTest, AChangedAmountReachesTheFirstLinkedGvsRowOnly) {
  AddKindRow(1, "SVCSH", {{"LinkID", int64_t{1}}});
  AddRow("2564", 2, {{"LinkID", int64_t{1}}, {"SBRKN", "GVS"}, {"Amt", B(1000)}, {"CSH", -B(1000)}});
  AddRow("2564", 3, {{"LinkID", int64_t{1}}, {"SBRKN", "GVS"}, {"Amt", B(1000)}, {"CSH", -B(1000)}});
  mdMain::SelectedLinkID = 1;
  Open("SVCSH", 1, [&](class frmBankTransEdit& e) {
    e.txtDataEntry[2].Text = "1,000";  // as loaded: no linked row is looked for
    e.imgBtnRecd.Click();
  });
  EXPECT_EQ(Col(2, "Amt"), "1000");
  Open("SVCSH", 1, [&](class frmBankTransEdit& e) {
    e.txtDataEntry[2].Text = "700";
    e.imgBtnRecd.Click();
  });
  EXPECT_EQ(Col(2, "Amt"), "700");
  EXPECT_EQ(Col(2, "CSH"), "-700");
  EXPECT_EQ(Col(3, "Amt"), "1000");
}

TEST(EntryGridLayout, ColumnsAndShownWidthsPerScreen) {
  struct Case {
    EntryGrid which;
    int columns;
    std::vector<std::pair<int, int>> shown;
  } cases[] = {
      {EntryGrid::BankTransEdit, 29, {{1, 1100}, {3, 5250}, {5, 1400}}},
      {EntryGrid::EditPraKun, 34, {{3, 5250}}},
      {EntryGrid::Kuun, 27, {{3, 6300}, {5, 2750}}},
      {EntryGrid::YokMa, 31, {{3, 5955}, {4, 1445}}},
      {EntryGrid::PUBJai, 30, {{0, 250}, {1, 0}, {22, 670}}},
  };
  forms::Form f("frmGridProbe");
  forms::FlexGrid g(&f, "g");
  for (const Case& c : cases) {
    // The grid is given rows first, so that the zero checked below shows that SetupEntryGrid
    // empties it and not that it started empty.
    g.Rows = 3;
    SetupEntryGrid(g, c.which);
    EXPECT_EQ(g.Cols.get(), c.columns);
    EXPECT_EQ(g.Rows.get(), 0);
    for (const auto& [col, w] : c.shown) EXPECT_EQ(g.ColWidth(col), w) << col;
    // In every layout the last column is hidden, so code may fill it without the user seeing it.
    EXPECT_EQ(g.ColWidth(c.columns - 1), 0);
  }
}

}  // namespace
}  // namespace banktest
