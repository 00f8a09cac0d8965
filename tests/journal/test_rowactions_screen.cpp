// The journal grid's row actions as the user meets them: which screen a click
// opens for which row and mode, delete with its confirmation, and the voucher
// lists with their proposals and hand-back.
#include <algorithm>

#include "core/journal_rules.h"
#include "core/lookups.h"
#include "journal/frmShwBillJai.h"
#include "journal/frmShwBillRub.h"
#include "journal/row_editor_frame.h"
#include "journal/rowactions_vouchers.h"
#include "journal_fixture.h"

namespace journaltest {
namespace {

using journal::kColMarker;

Money B(int64_t baht) { return Money::FromBaht(baht); }

// The row comes in by value and every field of `more` is written over it, so the caller's row
// stays as it was and a field held by both ends with the value of `more`: Amt 250 with {Amt 1000}
// gives 1000.
Row With(Row r, const Row& more) {
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

// An October row of item `fid`.
Row Oct(int64_t id, const std::string& fid, Row fields) {
  // The item number is cut into pairs: "020701" gives MainGrp "02", SubGrp "07" and ItemCode "01";
  // a text shorter than four characters makes substr throw. LinkID and WG default to the row's own
  // number, so a row stands in a group of its own until a test links it elsewhere.
  Row r = {{"Id_No", id},
           {"D8601", int64_t{20201005}},
           {"TrnDate", "5 ต.ค. 63"},
           {"MainGrp", fid.substr(0, 2)},
           {"SubGrp", fid.substr(2, 2)},
           {"ItemCode", fid.substr(4, 2)},
           {"FID", fid},
           {"LinkID", id},
           {"WG", id},
           {"CBQID", int64_t{999}},
           {"YM", "N"},
           {"Amt", B(250)}};
  // The test's fields go on last, so they can replace a default as well as add a column.
  return With(r, fields);
}

// Count and Col look at the table through a connection of their own, so a test can compare what
// was stored with what the grid shows. Opened looks at the screens instead.
class RowActionsScreen : public JournalScreenTest {
 protected:
  // `where` is pasted into the statement as it stands, so it must be a complete condition; the
  // default is true for every row. Count(*) gives one record even for an empty table, so no
  // end-of-records check is needed.
  int64_t Count(const std::string& where = "1 = 1") {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Count(*) AS n FROM VORN02 WHERE " + where, cn);
    const int64_t n = rs["n"].Int();
    rs.Close();
    cn.Close();
    return n;
  }
  // A row that is gone reads as empty text, just like a column holding empty text. Where it
  // matters whether the row exists, check Count as well.
  std::string Col(int64_t id, const std::string& col) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM VORN02 WHERE Id_No = ?", cn, std::vector<db::Value>{id});
    std::string v = rs.Eof() ? "" : rs[col].Text();
    rs.Close();
    cn.Close();
    return v;
  }
  // The list runs over the whole test, so a screen shown by an earlier click is found too.
  bool Opened(const std::string& name) {
    const auto& m = h.ModalsShown();
    return std::find(m.begin(), m.end(), name) != m.end();
  }
};

// One row stands in the journal at a time. Its code and its SPAP, SIT and Status decide which
// marker it gets, and the click on the marker column must open the matching screen with the texts,
// amount and number already handed over.
TEST_F(RowActionsScreen, EachMarkerOpensItsFollowUpWithItsHandOver) {
  struct Case {
    Row row;
    const char* screen;
    std::string text;  // SelItemText, "%" for the item's name
    const char* subMenu;
  };
  const std::vector<Case> cases = {
      {Oct(1, "020201", {{"WRKCode", "SSDR"}, {"SPAP", "BNK"}, {"SIT", "BNK"}, {"Status", "ROR"}}), "frmUG_WDW",
       "ถอน %", "-"},
      {Oct(1, "020201", {{"WRKCode", "RCHQ"}, {"SPAP", "CHQ"}, {"SIT", "CHQ"}, {"Status", "ROR"}, {"CATR", "SSDY"}}),
       "frmUG_CHQSV", "นำเช็ค %ฝากเข้า บ/ช ", "-"},
      {Oct(1, "020701", {{"WRKCode", "TAXR"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}}), "frmUG_TAX_NamSong",
       "นำส่งภาษีเงินได้ หัก ณ ที่จ่าย", "-"},
      {Oct(1, "030101", {{"WRKCode", "PUBR"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}}), "frmUG_PUB_NamSong",
       "นำส่งเงินได้แผ่นดิน (%)", "-"},
      {Oct(1, "020201", {{"WRKCode", "YMM"}, {"SPAP", "CSH"}, {"SIT", "DBT"}, {"Status", "ROR"}}), "frmUG_Kuun",
       "ส่งคืนเงินยืม (%)", "-"},
      {Oct(1, "020801", {{"WRKCode", "RB1"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}}),
       "frmUG_PraKun_Fak_Kuun", "นำเงินประกัน (%)ฝาก สพท.", "NumFakZn"},
      {Oct(1, "020801", {{"WRKCode", "FK1"}, {"SPAP", "CSH"}, {"SIT", "FZN"}, {"Status", "ROR"}}),
       "frmUG_PraKun_Fak_Kuun", "รับคืนเงินประกัน (%)", "RubKuunZn"},
  };
  // The guarantee follow-up is a real screen: the user leaves it at once.
  h.OnModal("frmUG_PraKun_Fak_Kuun", [](forms::Form& f) { f.Unload(); });
  for (const Case& c : cases) {
    // Each case uses number 1 and expects its row at grid row 0, so the row of the case before has
    // to go first.
    Exec("DELETE FROM VORN02");
    AddRow(c.row);
    auto& f = OpenOn(0);
    // Asserted before the click, because the marker column of a row without a marker opens nothing
    // and the later checks would then fail for an unclear reason.
    ASSERT_NE(f.MarkerOfRow(0), journal::MarkerKind::None) << c.screen;
    // Set back for each case: one that expects "-" would otherwise read what an earlier click
    // left, such as "NumFakZn".
    mdMain::SubMenuCode = "-";
    // The screen opened is closed at once.
    h.OnModal(c.screen, [](forms::Form& s) { s.Unload(); });
    f.mfgVornTrans.ClickCell(0, kColMarker);
    EXPECT_TRUE(Opened(c.screen)) << c.screen;
    std::string text = c.text;
    const size_t p = text.find('%');
    // Only the one byte of "%" is replaced, so the Thai text around it stays whole. The name is
    // looked up from the row's FID, which keeps the expected text in step with the item table.
    if (p != std::string::npos) text.replace(p, 1, LookupFdbName(c.row.at("FID").Text()));
    EXPECT_EQ(mdMain::SelItemText, text) << c.screen;
    EXPECT_EQ(mdMain::SubMenuCode, c.subMenu) << c.screen;
    EXPECT_EQ(mdMain::CallerTag, "RubJai") << c.screen;
    EXPECT_EQ(mdMain::HandOverAmount, B(250)) << c.screen;
    EXPECT_EQ(mdMain::SelectedIdNo, 1) << c.screen;
    // The screen closed without a word: the journal comes back by itself.
    h.Advance(2000);
    EXPECT_EQ(f.JournalMode, "") << c.screen;
    f.Unload();
  }
}

TEST_F(RowActionsScreen, IdleClickHandsTheRowOverAndOpensNothing) {
  // Number, LinkID, WG and CBQID are 4, 2, 3 and 7, all different, so a value handed to the wrong
  // variable cannot pass unnoticed.
  AddRow(Oct(4, "020201",
             {{"WRKCode", "SSDR"},
              {"SPAP", "BNK"},
              {"SIT", "BNK"},
              {"Status", "ROR"},
              {"LinkID", int64_t{2}},
              {"WG", int64_t{3}},
              {"CBQID", int64_t{7}},
              {"CATR", "SSDY"},
              {"BB_Nm", "ธนาคารออมสิน"},
              {"BB_Id", "123-4"}}));
  // The empty value replaces the date that Oct fills in, while Mnth still says 10. The row is
  // expected in the October grid all the same, at row 0, which moves row 4 down to grid row 1.
  AddRow(Oct(5, "020201", {{"D8601", db::Value()}, {"Mnth", "10"}}));
  auto& f = OpenOn(0);
  // The row without a date is listed first.
  f.mfgVornTrans.ClickCell(1, 3);
  EXPECT_TRUE(h.ModalsShown().empty());
  EXPECT_EQ(mdMain::SelectedIdNo, 4);
  EXPECT_EQ(mdMain::SelectedLinkID, 2);
  EXPECT_EQ(mdMain::SelectedWG, 3);
  EXPECT_EQ(mdMain::SelectedCBQID, 7);
  EXPECT_EQ(mdMain::SelectedD8601, 20201005);
  EXPECT_EQ(mdMain::SelFID, "020201");
  EXPECT_EQ(mdMain::SelCATR, "SSDY");
  EXPECT_EQ(mdMain::SelWRKCode, "SSDR");
  EXPECT_EQ(mdMain::SelBank, "ธนาคารออมสิน");
  EXPECT_EQ(f.ClickedRow.Amount, B(250));
  EXPECT_EQ(f.JournalMode, "");
  // A row without a date and without a bank: both keep their values.
  mdMain::SelectedD8601 = 1;
  f.mfgVornTrans.ClickCell(0, 3);
  EXPECT_EQ(mdMain::SelectedIdNo, 5);
  // The 1 planted before the click is no row's date, so finding it again shows that a missing date
  // writes nothing, neither zero nor the date of the row clicked before.
  EXPECT_EQ(mdMain::SelectedD8601, 1);
  EXPECT_EQ(mdMain::SelBank, "ธนาคารออมสิน");
  // Column 48 of a row without a marker opens nothing; its amount is handed over all the same.
  mdMain::HandOverAmount = B(1);
  f.mfgVornTrans.ClickCell(0, kColMarker);
  EXPECT_TRUE(h.ModalsShown().empty());
  // Both rows carry 250, so only the 1 planted before the click proves that this click wrote the
  // amount again.
  EXPECT_EQ(mdMain::HandOverAmount, B(250));
}

TEST_F(RowActionsScreen, AClickWhileAnEntryIsOpenIsIgnored) {
  AddRow(Oct(1, "020701", {{"WRKCode", "TAXR"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}}));
  auto& f = OpenOn(0);
  // 42 and "020201" differ from the row's own 1 and "020701", so any hand-over by the clicks below
  // would show.
  mdMain::SelectedIdNo = 42;
  mdMain::SelFID = "020201";
  // Each panel is shown alone and hidden again before the next, so either one by itself must be
  // enough to block both the marker column and an ordinary column.
  for (forms::PictureBox* panel : {&f.picDataEntryRub, &f.picDataEntryJai}) {
    panel->Visible = true;
    f.mfgVornTrans.ClickCell(0, kColMarker);
    f.mfgVornTrans.ClickCell(0, 3);
    panel->Visible = false;
  }
  EXPECT_TRUE(h.ModalsShown().empty());
  EXPECT_EQ(mdMain::SelectedIdNo, 42);
  EXPECT_EQ(mdMain::SelFID, "020201");
}

TEST_F(RowActionsScreen, EditModeOpensTheEditorOfTheRow) {
  struct Case {
    const char* code;
    const char* ym;
    const char* screen;  // "" none
    const char* subMenu;
  };
  // TAXR stands here twice: with YM "Y" it goes to frmEDIT_YokMa and with "N" to the tax editor,
  // so the code alone does not settle the screen. The last two codes open no editor at all.
  const Case cases[] = {
      {"SSDR", "Y", "frmEDIT_YokMa", "SSDR"},
      {"TAXR", "Y", "frmEDIT_YokMa", "TAXR"},
      {"TAXR", "N", "frmEDIT_TAX_Rub_Jai", "Rub"},
      {"TAXJ", "N", "frmEDIT_TAX_Rub_Jai", "Jai"},
      {"INCMR", "N", "frmEDIT_RUB", "-"},
      {"PUBJ", "N", "frmEDIT_Jai", "-"},
      {"SVCHQ", "N", "frmEDIT_CHQSV", "-"},
      {"SVCSH", "N", "frmEDIT_CSHSV", "-"},
      {"YMM", "N", "frmEDIT_Yuum", "Yuum"},
      {"KNN", "N", "frmEDIT_Kuun", "Kuun"},
      {"KN2", "N", "frmEDIT_PraKun", "KN2"},
      {"INTR", "N", "frmEDIT_INTRUB", "-"},
      {"WDW", "N", "frmEDIT_WDW", "-"},
      {"WDWTF", "N", "", "-"},
      {"RBOY", "N", "", "-"},
  };
  // The receipt and payment editors are real screens: the user leaves them at once.
  for (const char* editor : {"frmEDIT_RUB", "frmEDIT_Jai"})
    h.OnModal(editor, [](forms::Form& f) { dynamic_cast<journal::RowEditorFrame&>(f).imgBtnCancel.Click(); });
  h.OnModal("frmEDIT_PraKun", [](forms::Form& f) { f.Unload(); });
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    AddRow(Oct(3, "020201", {{"WRKCode", c.code}, {"YM", c.ym}, {"Ref", "บจ.7"}, {"Item", "ค่าน้ำ"}}));
    auto& f = OpenOn(0);
    f.imgBtnEditRub.Click();
    mdMain::SubMenuCode = "-";
    // The list of screens keeps growing through the cases, so the count before the click is needed
    // to tell what this click opened.
    const size_t before = h.ModalsShown().size();
    // The editor opened is cancelled at once.
    if (*c.screen)
      h.OnModal(c.screen, [](forms::Form& s) {
        // The editors do not all close the same way: a visible cancel button is used first, then a
        // visible exit button, and a form with neither is unloaded. A control the form lacks comes
        // back as null, hence the test of each pointer before use.
        forms::Control* cancel = s.ControlNamed("imgBtnCancel");
        forms::Control* exit = s.ControlNamed("imgBtnExit");
        if (cancel && cancel->Visible.get()) cancel->Click();
        else if (exit && exit->Visible.get()) exit->Click();
        else s.Unload();
      });
    f.mfgVornTrans.ClickCell(0, 3);
    const auto& shown = h.ModalsShown();
    if (*c.screen) {
      // This has to stop the test when it fails: back() on an empty list is undefined.
      ASSERT_EQ(shown.size(), before + 1) << c.code;
      EXPECT_EQ(shown.back(), c.screen) << c.code;
      h.Advance(2000);
      EXPECT_EQ(f.JournalMode, "") << c.code;
    } else {
      EXPECT_EQ(shown.size(), before) << c.code;
      // With no editor to close, nothing ends the mode: it stays "Edit" and the way back stays
      // visible. After an editor closes, the mode returns to "" by itself.
      EXPECT_EQ(f.JournalMode, "Edit") << c.code;
      EXPECT_TRUE(f.imgBackFirstStep[0].Visible.get()) << c.code;
    }
    EXPECT_EQ(mdMain::SubMenuCode, c.subMenu) << c.code;
    // Entries up to index 10 are read below, so the size must be right before going on.
    ASSERT_EQ(mdMain::EditRowData.size(), 13u);
    EXPECT_EQ(mdMain::EditRowData[0].Int(), 3);
    EXPECT_EQ(mdMain::EditRowData[3].Text(), "บจ.7");
    EXPECT_EQ(mdMain::EditRowData[4].Text(), "ค่าน้ำ");
    EXPECT_EQ(mdMain::EditRowData[5].Text(), LookupFdbName("020201"));
    EXPECT_EQ(mdMain::EditRowData[10].Text(), "");
    f.Unload();
    // Lets whatever the closed form left waiting run out, so that it cannot reach into the next
    // case.
    h.RunUntilIdle();
  }
}

TEST_F(RowActionsScreen, AmountLocksOfTheInterestAndWithdrawalEditors) {
  // Row 2 is a withdrawal into cash in the interest's group 1, and row 4 has CBQID 2, which ties
  // it to that withdrawal. Both row 1 and row 2 are therefore expected locked. No row refers to
  // row 3, whose amount stays free.
  AddRow(Oct(1, "020201", {{"WRKCode", "INTR"}, {"WG", int64_t{1}}, {"CBQID", int64_t{999}}}));
  AddRow(Oct(2, "020201", {{"WRKCode", "WDW"}, {"FTran", "W"}, {"SPAP", "CSH"}, {"WG", int64_t{1}}}));
  AddRow(Oct(3, "020201", {{"WRKCode", "WDW"}, {"FTran", "W"}}));
  AddRow(Oct(4, "020201", {{"FTran", "J"}, {"CBQID", int64_t{2}}}));
  auto& f = OpenOn(0);
  // The interest editor empties the flag as it closes: what it opened with counts.
  std::string interestLock;
  h.OnModal("frmEDIT_INTRUB", [&](forms::Form& s) {
    interestLock = mdMain::AmtLockFlag;
    s.Unload();
  });
  h.OnModal("frmEDIT_WDW", [](forms::Form& s) { s.Unload(); });
  const std::pair<int, const char*> clicks[] = {{0, "Y"}, {1, "Y"}, {2, "N"}};
  for (const auto& [row, lock] : clicks) {
    // The mode ends when an editor closes, so edit has to be chosen again before each click. Grid
    // rows 0, 1 and 2 are the rows numbered 1, 2 and 3.
    f.imgBtnEditRub.Click();
    f.mfgVornTrans.ClickCell(row, 3);
    h.RunUntilIdle();
    // The interest flag comes from the copy taken while its editor was open; the withdrawal flag
    // is a separate variable that can still be read after closing.
    EXPECT_EQ(row == 0 ? interestLock : mdMain::WdwAmtLockFlag, lock) << row;
  }
  // No withdrawal into cash from this interest: its amount may change.
  Exec("DELETE FROM VORN02 WHERE Id_No = 2");
  f.imgBtnEditRub.Click();
  f.mfgVornTrans.ClickCell(0, 3);
  // Row 3 is a withdrawal too, but it keeps Oct's default group, 3, and so must not lock the
  // interest of group 1.
  EXPECT_EQ(interestLock, "N");
  // Nor interest a transfer lowered: the two amounts must keep matching.
  AddRow(Oct(5, "020301", {{"WRKCode", "INCMR"}, {"RKN", "RTNF"}, {"CBQID", int64_t{1}}}));
  h.RunUntilIdle();
  f.imgBtnEditRub.Click();
  f.mfgVornTrans.ClickCell(0, 3);
  // The variable held "N" from the opening before, so "Y" can only come from this one. Row 5 locks
  // the amount through its CBQID 1, although no cash withdrawal is left in the group.
  EXPECT_EQ(interestLock, "Y");
}

TEST_F(RowActionsScreen, EditModeMarkerOpensTheFollowUp) {
  AddRow(Oct(1, "020701", {{"WRKCode", "TAXR"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}}));
  auto& f = OpenOn(0);
  f.imgBtnEditRub.Click();
  h.OnModal("frmUG_TAX_NamSong", [](forms::Form& s) { s.Unload(); });
  // In column 3 this same row would open frmEDIT_TAX_Rub_Jai; the marker column goes before the
  // edit mode.
  f.mfgVornTrans.ClickCell(0, kColMarker);
  // Exactly one screen: the row's editor must not open along with the follow-up.
  ASSERT_EQ(h.ModalsShown().size(), 1u);
  EXPECT_EQ(h.ModalsShown()[0], "frmUG_TAX_NamSong");
}

TEST_F(RowActionsScreen, DeletingAPaymentBringsTheReceiptsCashBackThenTheReceiptGoesWhole) {
  // A receipt of 1000 whose cash is used up: JCsh 1000 is the sum of the payments of 400 and 600
  // below. SIT and Status are "-", while SIT1 and Status1 keep the "HND" that the row must return
  // to once some cash is back.
  AddRow(Oct(1, "020201",
             {{"WRKCode", "SSDR"},
              {"FTran", "R"},
              {"CATR", "SSDY"},
              {"SPAP", "CSH"},
              {"SIT", "-"},
              {"Status", "-"},
              {"SIT1", "HND"},
              {"Status1", "HND"},
              {"STEPNOW", "1"},
              {"Amt", B(1000)},
              {"CSH", B(1000)},
              {"HNDBal", B(1000)},
              {"JCsh", B(1000)}}));
  // The fields both payments share: LinkID, WG, CBQID and CSHMJ all name row 1, the receipt they
  // are paid from.
  const Row pay = {{"FTran", "J"},        {"WRKCode", "SSDJ"},    {"SPAP", "CSH"},
                   {"Status", "-"},       {"LinkID", int64_t{1}}, {"WG", int64_t{1}},
                   {"CBQID", int64_t{1}}, {"CSHMJ", int64_t{1}},  {"STEPNOW", "4"}};
  AddRow(Oct(2, "020201", With(pay, {{"Amt", B(400)}, {"SIT", "JAI"}, {"HUGX", "Y"}, {"SUBTRN", "HUGX"}})));
  // The withheld tax hangs on payment 2 through CBQID and CSHMJ, while LinkID and WG keep it in
  // the receipt's group 1. That is how deleting payment 2 takes it along and deleting payment 4
  // would not.
  AddRow(Oct(3, "020701",
             {{"WRKCode", "TAXR"},
              {"CATR", "TAX"},
              {"SPAP", "CSH"},
              {"SIT", "HND"},
              {"Status", "ROR"},
              {"LinkID", int64_t{1}},
              {"WG", int64_t{1}},
              {"CBQID", int64_t{2}},
              {"CSHMJ", int64_t{2}},
              {"HUGX", "Y"},
              {"Amt", B(4)}}));
  AddRow(Oct(4, "020201", With(pay, {{"Amt", B(600)}, {"SIT", "-"}})));
  auto& f = OpenOn(0);
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 4);

  // The question names the withheld tax that goes with the payment.
  const std::string asked = "ท่านต้องการที่จะลบรายการ นี้  ใช่หรือไม่? ...\r\n\r\nรายการต่อไปนี้จะถูกลบไปด้วย ทั้งหมด 1 รายการ\r\n- " +
                            Col(3, "TrnDate") + "  " + Col(3, "Ref") + "  " + Col(3, "Item") + "  4 บาท";
  f.imgBtnDelRub.Click();
  // The question comes up inside ClickCell, so the answer has to be laid ready before the click.
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(1, 3);  // the payment with tax withheld
  EXPECT_EQ(LastBox().title, "การลบข้อมูล");
  // The expected text was put together before the click because row 3 is gone by now and Col would
  // give only empty text for it.
  EXPECT_EQ(LastBox().prompt, asked);
  EXPECT_EQ(Count(), 2);
  // 1000 used less the 400 given back leaves 600, the payment in row 4. The tax of 4 was not paid
  // from the receipt's cash and does not count here.
  EXPECT_EQ(Col(1, "JCsh"), "600");
  EXPECT_EQ(Col(1, "SIT"), "HND");
  EXPECT_EQ(Col(1, "Status"), "HND");
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 2);
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(IdleButtons(f), "OAEDX");

  f.imgBtnDelRub.Click();
  h.Answer(forms::vbYes);
  // Grid row 0 is the receipt. The payment of 600 still uses its cash and goes with it, which
  // leaves the table empty.
  f.mfgVornTrans.ClickCell(0, 5);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 0);
  EXPECT_EQ(IdleButtons(f), "OA--X");
}

TEST_F(RowActionsScreen, DeletingAWithdrawalBringsTheMarkerOfItsSourceBack) {
  // SIT and Status are "-" because the money has moved on, so the row shows no marker. SIT2 and
  // Status2 keep "BNK" and "ROR", the state in which a bank row offers a withdrawal.
  AddRow(Oct(1, "030101",
             {{"WRKCode", "PUBR"},
              {"CATR", "PUB"},
              {"SPAP", "BNK"},
              {"SIT", "-"},
              {"Status", "-"},
              {"STEPNOW", "2"},
              {"STEPCODE", "WDW"},
              {"SPAP2", "BNK"},
              {"SIT2", "BNK"},
              {"Status2", "ROR"},
              {"BNK", Money::FromBaht(800)}}));
  // LinkID, WG and WDJ all point to row 1, and the -800 in BNK takes out exactly the 800 that row
  // 1 holds there.
  AddRow(Oct(2, "030101",
             {{"WRKCode", "WDW"},
              {"FTran", "W"},
              {"SPAP", "CSH"},
              {"SIT", "HND"},
              {"Status", "ROR"},
              {"LinkID", int64_t{1}},
              {"WG", int64_t{1}},
              {"WDJ", int64_t{1}},
              {"BNK", Money::FromBaht(-800)}}));
  auto& f = OpenOn(0);
  ASSERT_EQ(f.MarkerOfRow(0), journal::MarkerKind::None);
  f.imgBtnDelRub.Click();
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(1, 3);
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
  EXPECT_EQ(f.MarkerOfRow(0), journal::MarkerKind::WDW);
}

TEST_F(RowActionsScreen, DeleteAnsweredNoChangesNothing) {
  AddRow(Oct(1, "020701", {{"WRKCode", "TAXR"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}, {"CATR", "TAX"}}));
  auto& f = OpenOn(0);
  f.imgBtnDelRub.Click();
  h.Answer(forms::vbNo);
  f.mfgVornTrans.ClickCell(0, kColMarker);  // the marker column too asks to delete
  EXPECT_TRUE(h.ModalsShown().empty());
  EXPECT_EQ(Count(), 1);
  // A "no" ends the delete mode too, so the next click on a row does not ask again.
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(f.mfgVornTrans.Format(0, 3).backColor, journal::kWindowColour);
  EXPECT_EQ(f.BackgroundImage(), 2);
}

TEST_F(RowActionsScreen, DeleteOfARowItCannotTakeOrOfARowAlreadyGoneSaysSo) {
  AddRow(Oct(1, "020201", {{"WRKCode", "RBOY"}}));
  AddRow(Oct(2, "020201", {{"WRKCode", "SSDJ"}, {"FTran", "J"}}));
  auto& f = OpenOn(0);
  f.imgBtnDelRub.Click();
  f.mfgVornTrans.ClickCell(0, 3);  // refused before any question
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes()[0].prompt.find("ลบจากหน้านี้ไม่ได้"), std::string::npos);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(f.JournalMode, "");

  // Removed behind the screen's back: the grid still lists the row at grid row 1, and the click
  // below asks for a row that is no longer in the table.
  Exec("DELETE FROM VORN02 WHERE Id_No = 2");
  f.imgBtnDelRub.Click();
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(1, 3);
  // The boxes add up over the test: the refusal, then the question, then the message that nothing
  // was deleted.
  ASSERT_EQ(h.Boxes().size(), 3u);
  EXPECT_NE(h.Boxes()[2].prompt.find("ไม่มีรายการใดถูกลบ"), std::string::npos);
  // The grid is filled again although the delete took nothing, so the row that had gone disappears
  // from the screen as well.
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 1);
  EXPECT_EQ(f.JournalMode, "");
}

// The screen still shows a row whose number was freed and taken by a new one (by
// a delete elsewhere): the delete reads the row again and leaves the new one alone.
TEST_F(RowActionsScreen, ADeleteFromAStaleScreenLeavesTheRowThatTookItsNumberAlone) {
  AddRow(Oct(1, "020701", {{"WRKCode", "TAXR"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"Status", "ROR"}, {"CATR", "TAX"}}));
  auto& f = OpenOn(0);
  Exec("DELETE FROM VORN02 WHERE Id_No = 1");
  // The new row has the same number, code, item and state as the one on the screen and differs in
  // Amt, 975 against the 250 shown. Comparing the number or the code would not be enough to tell
  // them apart.
  Insert("VORN02", With(Oct(1, "020701",
                            {{"WRKCode", "TAXR"},
                             {"SPAP", "CSH"},
                             {"SIT", "HND"},
                             {"Status", "ROR"},
                             {"CATR", "TAX"},
                             {"Amt", B(975)}}),
                        {{"FYear", "2564"}}));
  f.imgBtnDelRub.Click();
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(0, 3);
  ASSERT_EQ(h.Boxes().size(), 2u);
  EXPECT_EQ(h.Boxes()[1].prompt, kRowChangedMessage);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Col(1, "Amt"), B(975).PlainText());
  EXPECT_EQ(f.JournalMode, "");
}

// --- Voucher-number lists --------------------------------------------------------

std::vector<journal::BookVoucher> Refs(std::initializer_list<const char*> refs) {
  // Only Ref is filled in; the other fields keep their defaults, as the proposals tested below are
  // worked out from the references.
  std::vector<journal::BookVoucher> v;
  for (const char* r : refs) {
    journal::BookVoucher b;
    b.Ref = std::string(r);
    v.push_back(b);
  }
  return v;
}

TEST(VoucherProposal, LeadingNumbers) {
  // Blanks are skipped even between digits, reading stops at the first character that cannot
  // belong to a number, and text without a leading number gives 0. Halves go to the even
  // neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the half and gives 3.
  const std::pair<const char*, int64_t> cases[] = {
      {"12", 12}, {" 1 2 ", 12}, {"7abc", 7}, {"abc", 0}, {"", 0},        {"-3", -3},
      {"2.5", 2}, {"3.5", 4},    {"2.51", 3}, {"2.4", 2}, {"2563", 2563},
  };
  for (const auto& [text, n] : cases) EXPECT_EQ(journal::LeadingNumber(text), n) << text;
  EXPECT_EQ(journal::PageComboClick(" 3 "), 3);
}

TEST(VoucherProposal, ReceiptBookProposesItsHighestNumberPlusOne) {
  struct Case {
    std::vector<journal::BookVoucher> refs;
    const char* lot;
    const char* proposal;
  };
  // The highest number counts, not the last one listed: 7, 9, 8 gives 10. Blanks around a
  // reference do no harm, text that is no receipt number is passed over, and a book without
  // numbers starts at 1.
  const Case cases[] = {
      {Refs({"บร.12/7", "บร.12/9", "บร.12/8"}), "12", "บร.12/10"},
      {Refs({"บร.12/7", "ค่าเทอม", " บร.12/3 "}), "12", "บร.12/8"},
      {Refs({"ค่าเทอม"}), "12", "บร.12/1"},
      {Refs({}), "12", "บร.12/1"},
      {Refs({}), "", "บร./1"},
      // A new book: its own numbers count, not the old book's.
      {Refs({"บร.12/50", "บร.13/2"}), "13", "บร.13/3"},
  };
  for (const Case& c : cases) EXPECT_EQ(journal::ProposeReceiptVoucher(c.refs, c.lot), c.proposal);
}

TEST(VoucherProposal, PaymentBooksProposeTheirHighestNumberPlusOne) {
  struct Case {
    std::vector<journal::BookVoucher> refs;
    const char* book;
    const char* proposal;
  };
  // Numbers are compared by value, so 12 beats 7 and gives 13. With a slash the part behind it
  // counts: "5/2563" gives 2564. The prefix follows the book code, even when a reference has none,
  // and an unknown book gets no proposal. Unlike receipts, these proposals begin with a blank.
  const Case cases[] = {
      {Refs({"บจ.5", "บจ.12", "บจ.7"}), "BJ", " บจ.13"},
      {Refs({"บจ.5/2563"}), "BJ", " บจ.2564"},
      {Refs({"12"}), "BJ", " บจ.13"},
      {Refs({"บจ."}), "BJ", " บจ.1"},
      {Refs({}), "BK", " บค.1"},
      {Refs({"บย.3"}), "BY", " บย.4"},
      {Refs({"บจ.3"}), "XX", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(journal::ProposePaymentVoucher(c.refs, c.book), c.proposal);
}

class VoucherLists : public RowActionsScreen {
 protected:
  void AddVouchers(const char* book, int n) {
    // The day is added to 20201000, so voucher 14 is dated 20201014; n must stay within October's
    // 31 days. Ref has the same prefix whatever the book.
    for (int i = 1; i <= n; ++i)
      AddRow({{"Id_No", int64_t{i}},
              {"CodeJ", book},
              {"D8601", int64_t{20201000 + i}},
              {"TrnDate", std::to_string(i) + " ต.ค. 63"},
              {"Ref", std::string("บจ.") + std::to_string(i)},
              {"Item", "ค่าวัสดุ"},
              {"Amt", B(10)}});
  }
};

TEST_F(VoucherLists, PaymentListFromTheJournalHandsTheProposalBack) {
  AddVouchers("BJ", 14);
  // A higher number in another book: if it were counted, the proposal would be 41 and not 15.
  AddRow({{"Id_No", int64_t{20}}, {"CodeJ", "BK"}, {"Ref", "บค.40"}});
  Open();
  mdMain::CallerTag = "RubJaiJai";
  mdMain::BillBookCode = "BJ";
  h.OnModal("frmShwBillJai", [&](forms::Form&) {
    auto& l = frmShwBillJai();
    h.Advance(500);
    EXPECT_EQ(l.Left.get(), 160);
    EXPECT_EQ(l.Top.get(), 2320);
    ASSERT_EQ(l.mfgVornTrans.Rows.get(), 15);
    // Fifteen lines, the 14 vouchers and the proposal, get the wider grid; the next test has 14
    // lines and expects 11475.
    EXPECT_EQ(l.mfgVornTrans.Width.get(), 11745);
    EXPECT_EQ(l.mfgVornTrans.TextMatrix(13, 1), " บจ.14");
    EXPECT_EQ(l.mfgVornTrans.TextMatrix(14, 1), " บจ.15");
    EXPECT_EQ(l.mfgVornTrans.TextMatrix(14, 6), "New");
    EXPECT_EQ(l.mfgVornTrans.Format(14, 1).foreColor, journal::kProposalColour);
    EXPECT_EQ(l.mfgVornTrans.Format(14, 0).picture.id, "frmShwBillJai.new");
    l.mfgVornTrans.ClickCell(3, 1);  // a listed voucher: nothing
    EXPECT_EQ(mdMain::SelRef, "");
    l.mfgVornTrans.ClickCell(14, 1);
  });
  // The handler registered above runs while Show is waiting, so its checks and clicks are finished
  // before the lines below.
  frmShwBillJai().Show(forms::vbModal);
  // The grid shows the proposal with a leading blank; it is handed back without it.
  EXPECT_EQ(mdMain::SelRef, "บจ.15");
  // The caller learns the outcome by which timer is armed: this one for a chosen number,
  // tmrNoRefJaiNo for a list closed without a choice.
  EXPECT_TRUE(frmMain_RubJai().tmrBillJaiNo.Armed());
  EXPECT_FALSE(frmMain_RubJai().tmrNoRefJaiNo.Armed());
}

TEST_F(VoucherLists, ClosingWithoutAChoice) {
  AddVouchers("BJ", 13);
  Open();
  mdMain::CallerTag = "RubJaiJai";
  mdMain::BillBookCode = "BJ";
  h.OnModal("frmShwBillJai", [&](forms::Form& l) {
    h.Advance(500);
    EXPECT_EQ(frmShwBillJai().mfgVornTrans.Width.get(), 11475);
    l.Unload();
  });
  frmShwBillJai().Show(forms::vbModal);
  EXPECT_TRUE(frmMain_RubJai().tmrNoRefJaiNo.Armed());
  EXPECT_FALSE(frmMain_RubJai().tmrBillJaiNo.Armed());

  mdMain::CallerTag = "RubJaiRub";
  mdMain::SelRef = "old";
  h.OnModal("frmShwBillRub", [&](forms::Form& l) { l.Unload(); });
  frmShwBillRub().Show(forms::vbModal);
  EXPECT_EQ(mdMain::SelRef, "");
  // This list arms tmrBillRubNo even when nothing was chosen, so the emptied SelRef is what tells
  // the caller that there is no number. The "old" planted before shows that closing really clears
  // it.
  EXPECT_TRUE(frmMain_RubJai().tmrBillRubNo.Armed());
}

TEST_F(VoucherLists, EachCallerGetsItsOwnNotification) {
  struct Case {
    const char* tag;
    const char* book;
    const char* form;
    const char* timer;
    const char* proposal;
  };
  // The tag is not always the form's name ("Kuun" belongs to frmYuum_Kunn), and two forms have a
  // timer called tmrKuunNo, so form and timer are both checked.
  const Case cases[] = {
      {"frmYuum", "BY", "frmYuum", "tmrYuumNo", "บย.1"},
      {"Kuun", "BK", "frmYuum_Kunn", "tmrKuunNo", "บค.1"},
      {"frmUG_Kuun", "BK", "frmUG_Kuun", "tmrKuunNo", "บค.1"},
      {"PraKun_Kuun", "BK", "frmPraKun", "tmrBillRubNo", "บค.1"},
  };
  for (const Case& c : cases) {
    mdMain::CallerTag = c.tag;
    mdMain::BillBookCode = c.book;
    h.OnModal("frmShwBillJai", [&](forms::Form&) {
      h.Advance(500);
      // No vouchers were added, so the proposal is the only line and stands at row 0, with number
      // 1.
      frmShwBillJai().mfgVornTrans.ClickCell(0, 1);
    });
    frmShwBillJai().Show(forms::vbModal);
    EXPECT_EQ(mdMain::SelRef, c.proposal) << c.tag;
    EXPECT_TRUE(forms::FormByName(c.form).TimerNamed(c.timer).Enabled.get()) << c.tag;
    // Lets the timer just armed run out before the next caller takes its turn.
    h.RunUntilIdle();
  }
  // The guarantee receipt takes a receipt number.
  Exec("INSERT INTO BILL (FYear, LOT) VALUES ('2564', '12')");
  // The lot of this record becomes the book in the proposal, "บร.12/1"; with an empty lot it would
  // read "บร./1".
  mdMain::CallerTag = "PraKun_Rub";
  h.OnModal("frmShwBillRub", [&](forms::Form&) {
    h.Advance(500);
    frmShwBillRub().mfgVornTrans.ClickCell(0, 1);
  });
  frmShwBillRub().Show(forms::vbModal);
  EXPECT_EQ(mdMain::SelRef, "บร.12/1");
  EXPECT_TRUE(forms::FormByName("frmPraKun").TimerNamed("tmrBillRubNo").Enabled.get());
}

}  // namespace
}  // namespace journaltest
