// Staff advances: the advance row and its charge on the cash lot, the record's
// limits and refusals, the editor's rewrite with the lot's charge, the chooser,
// and a road through the real screens.
#include "advance/advance_return.h"
#include "advance/advance_fixture.h"
#include "advance/advance_rows.h"
#include "advance/frmEDIT_Kuun.h"
#include "advance/frmUG_Kuun.h"
#include "advance/frmEDIT_Yuum.h"
#include "advance/frmYuum.h"
#include "advance/frmtYKuunSelect.h"
#include "core/mdMain.h"
#include "journal/journal_road.h"
#include "journal/rowactions_cascade.h"
#include "journal/payment_cash.h"
#include "remit/remit_fixture.h"
#include "remit/remit_road.h"
#include "support/calendar_clicks.h"

namespace advancetest {
namespace {

using journaltest::Baht;
using journaltest::Row;

// Works on single cash lots of October 2020. Entry feeds SaveAdvance directly, while Prepare
// drives the real screen up to, but not including, the record click, so each test can set the cash
// on hand or the alerts in between.
class Advances : public AdvanceTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so that nothing in it can replace the month set here.
    RemitTest::SetUp();
    mdMain::WorkingMonth = "10";
  }
  // The cash row must already be stored: its link and group are read from it. The amount is not
  // compared with the lot here, so a caller must keep within it.
  advance::AdvanceEntry Entry(int64_t cash, Money a) {
    const Row r = ReadRow(cash);
    advance::AdvanceEntry e;
    e.D8601 = 20201015;
    e.Month = "10";
    e.DateText = "15 ต.ค. 63";
    e.Voucher = "บย.1";
    e.Item = "จ่ายเงินยืม  ตามสัญญายืมเงินของ นายก";
    e.Amount = a;
    e.LotIdNo = cash;
    e.LotLinkID = r.at("LinkID").Int();
    e.LotWG = r.at("WG").Int();
    e.CATR = "SSDY";
    e.MainGrp = "02";
    e.SubGrp = "01";
    e.ItemCode = "03";
    return e;
  }
  // The advance screen up to its record button: day, the cash lot taken as the
  // picker hands it back, the amount typed.
  class frmYuum& Prepare(int64_t cash, const std::string& amount, bool day = true, bool lot = true,
                         int64_t d8601 = 20201015) {
    auto& f = frmYuum();
    // The answers are registered before the screen is shown, because its timers may open the
    // voucher list during the first wait.
    AnswerAdvanceLists(cash);
    f.Show();
    h.Advance(500);
    if (day) {
      remittest::PickDay(f.cal, d8601);
      if (f.AdvanceD8601 != d8601) {
        // The month sets the year of the fiscal year; a year typed after it leaves the year.
        h.Advance(300);
        f.txtDataEntry[0].Focus();
        // The combo shows Buddhist years: 20200930 gives 2020 + 543 = 2563. The day, 30, is then
        // clicked again because the first pick landed in another year.
        f.cal.YearCombo().Type(std::to_string(d8601 / 10000 + 543));
        testsupport::ClickDay(f.cal, static_cast<int>(d8601 % 100));
      }
      h.Advance(300);
      f.txtDataEntry[2].Type("นายก");
    }
    if (lot) {
      // The list's handler only starts a timer on the advance screen; the waits let it fire, and
      // the lot is taken then.
      f.imgCallVornTypeList.Click();
      h.Advance(500);
      h.Advance(150);
    }
    f.txtDataEntry[4].Focus();
    // Emptied first, so that the typed amount does not join text already in the box.
    f.txtDataEntry[4].Text = "";
    f.txtDataEntry[4].Type(amount);
    return f;
  }
};

// Lends a whole lot of 1,500, which shows both sides at once: the columns of the new row and the
// closing of the cash row it was taken from.
TEST_F(Advances, TheAdvanceRowAndItsChargeOnTheCashRow) {
  const int64_t cash = AddCashReceipt("020103", 1500, 20201005, {{"JCsh", Baht(0)}});
  const int64_t id = advance::SaveAdvance(Entry(cash, Baht(1500)));
  // The cash receipt is row 1, so the advance is row 2.
  ASSERT_EQ(id, 2);
  struct Expect {
    const char* col;
    std::string text;
  };
  // LinkID, WG and CBQID are all 1 because they point to the cash row, which is its own link and
  // group. Ref2 begins with the eight digits of the day, and iMnth counts October as month 1.
  for (const Expect& e : std::vector<Expect>{
           {"WRKCode", "YMM"},   {"RKN", "YMM"},      {"FTran", "Y"},        {"TrnType", "2"},   {"STEP", "3"},
           {"STEPNOW", "3"},     {"STEPCODE", "YMM"}, {"JBLev", "Y"},        {"SPAP", "CSH"},    {"SIT", "DBT"},
           {"Status", "ROR"},    {"SPAP3", "CSH"},    {"SIT3", "DBT"},       {"Status3", "ROR"}, {"YKT", "Y"},
           {"CSHT", "Y"},        {"BYM", "Y"},        {"TrnIN", "BYM"},      {"TrnOUT", "CSH"},  {"CodeJ", "BY"},
           {"Rem", "สัญญายืมเงิน"}, {"Ref", "บย.1"},     {"Ref2", "202010152"}, {"FID", "020103"},  {"LinkID", "1"},
           {"WG", "1"},          {"CBQID", "1"},      {"CSHMJ", "1"},        {"Odr", "1"},       {"iMnth", "1"},
           {"YM", "N"}})
    EXPECT_EQ(Text(id, e.col), e.text) << e.col;
  // What is owed is positive and the cash that left is negative, so DBT and CSH of the row cancel
  // out: the money changed its form and was not spent.
  for (const char* c : {"Amt", "AMTJ", "DBT"}) EXPECT_EQ(Cur(id, c), Baht(1500)) << c;
  for (const char* c : {"HNDBal", "FLWCSH", "CSH"}) EXPECT_EQ(Cur(id, c), Baht(-1500)) << c;
  // The lot is used up: its cash row is settled at JCsh = Amt.
  EXPECT_EQ(Cur(cash, "JCsh"), Baht(1500));
  // A dash in both columns marks a cash row with nothing left to lend.
  EXPECT_EQ(Text(cash, "SIT") + Text(cash, "Status"), "--");
  EXPECT_EQ(advance::LotCashLeft(1), Money());
}

// Two limits hold, the lot's own cash and the cash on hand, and each has its alert. An amount
// equal to a limit passes, and one satang more is refused.
TEST_F(Advances, TheRecordStopsAtTheLotAndAtTheCashOnHand) {
  struct Case {
    Money amount;
    Money onHand;
    const char* alert;
  };
  // The lot is always 1,500. In the last case 2,000 breaks both limits, and only the lot's alert
  // is expected, so the lot has to be tested before the cash on hand.
  const std::vector<Case> cases = {
      {Baht(1500), Baht(9000), ""},
      {Baht(1500) + Money::FromSatang(1), Baht(9000), "frmErrorNoMoney02"},
      {Baht(1000), Baht(1000), ""},
      {Baht(1000) + Money::FromSatang(1), Baht(1000), "frmErrorNoMoney"},
      {Baht(2000), Baht(1000), "frmErrorNoMoney02"},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t cash = AddCashReceipt("020103", 1500, 20201005);
    auto& f = Prepare(cash, c.amount.PlainText());
    // Set after the screen is prepared, so that opening it cannot change the figure the record is
    // checked against.
    mdMain::CashOnHandTotal = c.onHand;
    std::string shown;
    for (const char* a : {"frmErrorNoMoney", "frmErrorNoMoney02"})
      h.OnModal(a, [&, a](forms::Form& s) {
        // The loop's name is captured by value, since each handler must report its own alert after
        // the loop has ended.
        shown = a;
        s.Unload();
      });
    f.imgBtnRecd.Click();
    EXPECT_EQ(shown, c.alert) << c.amount.PlainText();
    // The screen closes after a refusal for lack of money as well, unlike a refusal for a missing
    // or wrong entry, which keeps it open.
    EXPECT_FALSE(f.Loaded());
    // An empty alert text means the advance was saved: two rows, otherwise the cash row alone.
    EXPECT_EQ(CountRows(), *c.alert ? 1 : 2) << c.amount.PlainText();
  }
}

// A loan contract's number is given to one document: one the year has used, as
// the register or the user put it in the box, is refused and nothing is written.
TEST_F(Advances, AContractNumberAlreadyUsedIsRefused) {
  const int64_t cash = AddCashReceipt("020103", 1500, 20201005);
  // The row carries no money and its number has a leading blank, yet it still counts as using up
  // the contract number.
  AddRow({{"Id_No", cash + 1}, {"FTran", "J"}, {"Ref", " บย.1"}, {"CodeJ", "BY"}, {"Amt", Money()}});
  auto& f = Prepare(cash, "500");
  mdMain::CashOnHandTotal = Baht(1500);
  ASSERT_EQ(Trim(f.txtDataEntry[1].Text), "บย.1");
  h.ClearBoxes();
  f.imgBtnRecd.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes()[0].prompt.find("ถูกใช้ไปแล้ว"), std::string::npos);
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(CountRows(), 2);
  // The same screen, still open with its day, lot and amount, records as soon as the number is a
  // free one.
  f.txtDataEntry[1].Text = "บย.2";
  f.imgBtnRecd.Click();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(CountRows(), 3);
}

// Each case spoils one entry of an otherwise good advance. The user gets exactly one message, the
// screen stays open for the correction and only the cash row remains.
TEST_F(Advances, ARecordWithoutWhatItNeedsWritesNothingAndKeepsTheScreen) {
  struct Case {
    const char* name;
    std::string amount;
    bool day, lot;
    int64_t d8601;
    bool told;
  };
  // The 0 in the case without a day is never picked, since day is false. 30 September 2020 is the
  // day before the fiscal year that holds the October receipt.
  const std::vector<Case> cases = {
      {"empty amount", "", true, true, 20201015, true},
      {"amount of 0", "0", true, true, 20201015, true},
      {"amount with two points", "1.2.3", true, true, 20201015, true},
      {"no day picked", "100", false, true, 0, true},
      {"day outside the year", "100", true, true, 20200930, true},
      {"no cash lot", "100", true, false, 20201015, true},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t cash = AddCashReceipt("020103", 1500, 20201005);
    mdMain::CashOnHandTotal = Baht(9000);
    auto& f = Prepare(cash, c.amount, c.day, c.lot, c.d8601);
    h.ClearBoxes();
    // Shown by force, so that the click reaches the checks even if the screen keeps the button
    // hidden while an entry is lacking.
    f.imgBtnRecd.Visible = true;
    f.imgBtnRecd.Click();
    EXPECT_EQ(h.Boxes().size(), c.told ? 1u : 0u) << c.name;
    EXPECT_TRUE(f.Loaded()) << c.name;
    EXPECT_EQ(CountRows(), 1) << c.name;
    // The next case gets the same form object, so it must be closed here to load afresh.
    f.Unload();
  }
}

// The lot belongs to the screen and not to the shared selection: neither a second day nor a picker
// closed without a choice may change it.
TEST_F(Advances, ADayClickKeepsTheLotAndThePickerWithoutARowHandsNothingOver) {
  const int64_t cash = AddCashReceipt("020103", 1500, 20201005);
  mdMain::CashOnHandTotal = Baht(9000);
  auto& f = Prepare(cash, "700");
  f.txtDataEntry[0].Focus();
  remittest::PickDay(f.cal, 20201016);
  h.Advance(300);
  EXPECT_EQ(f.LotIdNo, cash);
  // The picker opened again and closed without a row: the lot chosen before stays,
  // not a row the picker left from elsewhere.
  h.OnModal("frmCashForPay", [](forms::Form& s) {
    // Starts the same timer as a real choice but sets no row, so the screen must tell an empty
    // answer from a chosen lot.
    forms::FormByName("frmYuum").TimerNamed("tmrSelectVornItem").Enabled = true;
    s.Unload();
  });
  f.imgCallVornTypeList.Click();
  h.Advance(500);
  EXPECT_EQ(f.LotIdNo, cash);
  f.imgBtnRecd.Visible = true;
  f.imgBtnRecd.Click();
  EXPECT_EQ(CountRows(), 2);
  // The day picked last is the one stored.
  EXPECT_EQ(Int(2, "D8601"), 20201016);
}

// Editing must leave the lot charged with the new amount, not with old and new together: from
// 1,500 to 2,000 the charge rises by 500, to 2,000. Deleting afterwards must free the edited
// amount, not the one first lent.
TEST_F(Advances, TheEditorMovesTheChargeAndTheDeleteGivesBackWhatTheAdvanceHolds) {
  struct Case {
    std::string amount;
    Money jcsh;
    std::string cashState;
  };
  const std::vector<Case> cases = {
      {"2,000", Baht(2000), "HNDHND"},  // raised
      {"1,000", Baht(1000), "HNDHND"},  // lowered
      {"1,500", Baht(1500), "HNDHND"},  // unchanged
      {"5,000", Baht(5000), "--"},      // raised to the whole lot: the cash row closes
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t cash = AddCashReceipt("020103", 5000, 20201005);
    const int64_t adv = advance::SaveAdvance(Entry(cash, Baht(1500)));
    lastId_ = adv;
    // The editor learns its row from this shared number when it loads, so it is set before Show.
    mdMain::SelectedIdNo = adv;
    mdMain::SelCATR = "SSDY";
    mdMain::SelSBCATR = "BSFAC";
    auto& f = frmEDIT_Yuum();
    f.Show();
    h.Advance(500);
    ASSERT_EQ(f.EditIdNo, adv);
    // The text has a thousands comma, as a formatted amount has, and must be read as the same
    // number.
    f.txtDataEntry[4].Text = c.amount;
    f.imgBtnRecd.Visible = true;
    f.imgBtnRecd.Click();
    EXPECT_FALSE(f.Loaded()) << c.amount;
    const Money n = Money::Parse(c.amount).value();
    EXPECT_EQ(Cur(adv, "HNDBal"), -n) << c.amount;
    EXPECT_EQ(Cur(adv, "DBT"), n) << c.amount;
    EXPECT_EQ(Cur(cash, "JCsh"), c.jcsh) << c.amount;
    EXPECT_EQ(Text(cash, "SIT") + Text(cash, "Status"), c.cashState) << c.amount;
    // An edited amount leaves the reference made at the first save as it was.
    EXPECT_EQ(Text(adv, "Ref2"), "202010152") << c.amount;
    EXPECT_EQ(Text(adv, "SIT") + Text(adv, "Status"), "DBTROR");
    journal::DeleteRowCascade(adv);
    EXPECT_EQ(Cur(cash, "JCsh"), Money()) << c.amount;
    EXPECT_EQ(Text(cash, "SIT"), "HND") << c.amount;
    // The cash row's number serves as the lot's group too. In the 5,000 case this also shows that
    // a closed lot opens again.
    EXPECT_EQ(advance::LotCashLeft(cash), Baht(5000)) << c.amount;
  }
}

// An advance with a return keeps its amount: raised, it would leave money owed on
// an advance its return has closed, with no marker asking for it.
TEST_F(Advances, AReturnedAdvanceKeepsItsAmountInTheEditor) {
  for (const bool returned : {false, true}) {
    SCOPED_TRACE(returned ? "returned" : "open");
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t cash = AddCashReceipt("020103", 5000, 20201005);
    const int64_t adv = advance::SaveAdvance(Entry(cash, Baht(1500)));
    lastId_ = adv;
    const int64_t wg = ReadRow(adv).at("WG").Int();
    if (returned) {
      // The return is written by hand: all 1,500 back in cash, in the lot's group and tied to the
      // advance by LinkID and CBQID.
      AddRow({{"Id_No", adv + 1},
              {"D8601", int64_t{20201020}},
              {"FTran", "R"},
              {"WRKCode", "KNN"},
              {"SPAP", "CSH"},
              {"SIT", "HND"},
              {"Amt", Baht(1500)},
              {"CSH", Baht(1500)},
              {"DBT", -Baht(1500)},
              {"HNDBal", Baht(1500)},
              {"WG", wg},
              {"LinkID", adv},
              {"CBQID", adv}});
      // A row added directly does not close its advance, so the state a full return leaves is set
      // here.
      Exec("UPDATE VORN02 SET SIT = '-', Status = '-' WHERE Id_No = ?", {adv});
    }
    mdMain::SelectedIdNo = adv;
    mdMain::SelCATR = "SSDY";
    mdMain::SelSBCATR = "BSFAC";
    auto& f = frmEDIT_Yuum();
    f.Show();
    h.Advance(500);
    EXPECT_EQ(f.txtDataEntry[4].Enabled.get(), !returned);
    EXPECT_EQ(f.picDisable.Visible.get(), returned);
    f.txtDataEntry[2].Text = "แก้ไขรายการ";
    // Set by code although the box is disabled for a returned advance, so the record itself must
    // keep the old amount and not rely on the disabled box.
    f.txtDataEntry[4].Text = "2,000";
    f.imgBtnRecd.Visible = true;
    f.imgBtnRecd.Click();
    EXPECT_FALSE(f.Loaded());
    // The other texts stay editable after a return; only the amount is held.
    EXPECT_EQ(Text(adv, "Item"), "แก้ไขรายการ");
    EXPECT_EQ(Cur(adv, "Amt"), Baht(returned ? 1500 : 2000));
    EXPECT_EQ(Cur(adv, "DBT"), Baht(returned ? 1500 : 2000));
    EXPECT_EQ(Cur(cash, "JCsh"), Baht(returned ? 1500 : 2000));
    EXPECT_EQ(Text(adv, "SIT") + Text(adv, "Status"), returned ? "--" : "DBTROR");
  }
}

// The editor's row shows what the year's list shows of the advance, and its
// boxes the advance's stored texts, trimmed; a row gone leaves both empty.
TEST_F(Advances, TheEditorShowsItsAdvanceAsTheYearsListDoes) {
  const int64_t cash = AddCashReceipt("020103", 5000, 20201005);
  const int64_t adv = advance::SaveAdvance(Entry(cash, Baht(1234) + Money::FromSatang(50)));
  // Blanks are put before and after the stored texts, so the comparisons below show where the
  // editor and the list trim them.
  Exec("UPDATE VORN02 SET Item = ?, Ref = ?, TrnDate = ?, Rem = ?, Mnth = ?, YKFStatus = ? WHERE Id_No = ?",
       {"  จ่ายเงินยืม นายก ", " บย.1 ", " 15 ต.ค. 63", "ค่าเดินทาง  ", "10 ", " Y", adv});
  forms::Form host("frmListHost");
  forms::FlexGrid list(&host, "list");
  advance::AdvanceGridLayout(list);
  advance::LoadAdvanceList(list);
  // The cash receipt is in the same table and year but is no advance, so the list has a single
  // row.
  ASSERT_EQ(list.Rows.get(), 1);

  mdMain::SelectedIdNo = adv;
  auto& f = frmEDIT_Yuum();
  f.Show();
  h.Advance(500);
  const forms::FlexGrid& g = f.mfgVornTrans;
  ASSERT_EQ(g.Rows.get(), 1);
  // Column 5 is left out of the comparison. The others must match cell by cell, so a change to the
  // list's formatting has to reach the editor as well.
  for (int c : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(g.TextMatrix(0, c), list.TextMatrix(0, c)) << c;
  EXPECT_EQ(g.TextMatrix(0, 4), "1,234.50");
  EXPECT_EQ(g.TextMatrix(0, 12), "Y");
  // Box 1 keeps one blank before the number. Box 3 is not compared, and its empty text only holds
  // the place so that the indexes match.
  const std::vector<std::string> boxes = {"15 ต.ค. 63", " บย.1", "จ่ายเงินยืม นายก", "", "1,234.50", "ค่าเดินทาง"};
  for (int i = 0; i < 6; ++i)
    if (i != 3) EXPECT_EQ(f.txtDataEntry[i].Text.get(), boxes[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(f.EditIdNo, adv);
  EXPECT_EQ(f.EditD8601, 20201015);
  EXPECT_EQ(f.EditMnth, "10");
  EXPECT_EQ(f.OrigAmt, Baht(1234) + Money::FromSatang(50));
  // Loading splits the advance's fund over the three shared codes, which the record later compares
  // with the row.
  EXPECT_EQ(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode, "020103");
  f.Unload();

  // No row has this number. The form has just shown another advance, so the zero and the empty box
  // also prove that nothing of it is left behind.
  mdMain::SelectedIdNo = adv + 1;
  f.Show();
  h.Advance(500);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 0);
  EXPECT_EQ(f.EditIdNo, 0);
  EXPECT_EQ(f.txtDataEntry[2].Text.get(), "");
  f.Unload();
}

// A refused edit must change neither the advance nor the lot's charge. Lack of money has its own
// alert form, and a wrong entry gets a message box.
TEST_F(Advances, TheEditorRefusesWhatTheLotCannotPayOrTheYearCannotHold) {
  struct Case {
    const char* name;
    std::string amount;
    std::string fund;
    const char* alert;
    bool told;
  };
  // The limit for the new amount is the 3,500 left in the lot plus the advance's own 1,500, so
  // 5,000.01 is one satang too much.
  const std::vector<Case> cases = {
      {"a raise above the lot's cash", "5,000.01", "020103", "frmErrorNoMoney02", false},
      {"an empty amount", "", "020103", "", true},
      {"an amount of 0", "0", "020103", "", true},
      {"another fund", "1,500", "020301", "", true},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t cash = AddCashReceipt("020103", 5000, 20201005);
    const int64_t adv = advance::SaveAdvance(Entry(cash, Baht(1500)));
    lastId_ = adv;
    mdMain::SelectedIdNo = adv;
    auto& f = frmEDIT_Yuum();
    f.Show();
    h.Advance(500);
    const Row before = ReadRow(adv);
    // Set after loading, which fills these codes itself. "020301" is cut into "02", "03" and "01";
    // the other cases write the advance's own fund back.
    mdMain::SelMainGrp = c.fund.substr(0, 2);
    mdMain::SelSubGrp = c.fund.substr(2, 2);
    mdMain::SelItemCode = c.fund.substr(4, 2);
    f.txtDataEntry[4].Text = c.amount;
    std::string shown;
    h.OnModal("frmErrorNoMoney02", [&](forms::Form& s) {
      shown = "frmErrorNoMoney02";
      s.Unload();
    });
    h.ClearBoxes();
    f.imgBtnRecd.Visible = true;
    f.imgBtnRecd.Click();
    EXPECT_EQ(shown, c.alert) << c.name;
    EXPECT_EQ(h.Boxes().size(), c.told ? 1u : 0u) << c.name;
    // The whole row is compared, so a refusal that had already written a single column would be
    // seen.
    EXPECT_EQ(ReadRow(adv), before) << c.name;
    EXPECT_EQ(Cur(cash, "JCsh"), Baht(1500)) << c.name;
    f.Unload();
  }
}

class AdvanceChooser : public testsupport::HeadlessTest {};

// Stands in for the journal with just the timers the chooser can start. The one-minute interval
// keeps them from firing, so Enabled still tells which was started.
class JournalStub : public forms::Form {
 public:
  JournalStub() : Form("frmMain_RubJai") {
    for (forms::Timer* t : {&tmrYuumKuunSelect, &tmrJaiChodCheuy, &tmrRefreshRaiKan}) t->Interval = 60000;
  }
  forms::Timer tmrYuumKuunSelect{this, "tmrYuumKuunSelect"};
  forms::Timer tmrJaiChodCheuy{this, "tmrJaiChodCheuy"};
  forms::Timer tmrRefreshRaiKan{this, "tmrRefreshRaiKan"};
};

// The chooser either opens a screen or starts a timer of the journal, never both in these cases.
// Cancelling leaves the code empty and starts the journal's own selection timer.
TEST_F(AdvanceChooser, EachRoadReachesItsScreenOrTimer) {
  struct Case {
    int option;
    bool confirm;
    std::string code, screen, timer;
  };
  const std::vector<Case> cases = {
      {0, true, "Yuum", "frmYuum", ""},
      {1, true, "BerkChodChery", "", "tmrJaiChodCheuy"},
      {2, true, "Kuun", "frmYuum_Kunn", ""},
      {2, false, "", "", "tmrYuumKuunSelect"},
  };
  for (const Case& c : cases) {
    // The code and caller tag of the case before would otherwise still be there and could hide a
    // choice that sets nothing.
    mdMain::ResetSharedState();
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<JournalStub>(); });
    forms::OverrideForm("frmYuum", [] { return std::make_unique<forms::Form>("frmYuum"); });
    forms::OverrideForm("frmYuum_Kunn", [] { return std::make_unique<forms::Form>("frmYuum_Kunn"); });
    std::string opened;
    // Both screens report their name, so a wrong one is seen too; the text stays empty when none
    // opens.
    for (const char* s : {"frmYuum", "frmYuum_Kunn"})
      h.OnModal(s, [&, s](forms::Form& f) {
        opened = s;
        f.Unload();
      });
    auto& m = frmtYKuunSelect();
    m.Show();
    m.lblSelectTrans[c.option].Click();
    if (c.confirm) m.imgBtnConfirm.Click();
    else m.imgBtnCancel.Click();
    EXPECT_EQ(mdMain::SubMenuCode, c.code);
    EXPECT_EQ(opened, c.screen);
    auto& j = forms::FormByName("frmMain_RubJai");
    for (const char* t : {"tmrYuumKuunSelect", "tmrJaiChodCheuy"})
      EXPECT_EQ(j.TimerNamed(t).Enabled.get(), c.timer == t) << c.option << t;
    if (c.option == 1) {
      // The timer's road returns to the journal, so the chooser must leave this tag as the caller.
      EXPECT_EQ(mdMain::CallerTag, "RubJai");
    }
    j.Unload();
  }
}

}  // namespace
}  // namespace advancetest

namespace advancetest {
namespace {

class AdvanceRoad : public journaltest::JournalRoadTest {};

// Follows one lot of 5,000 through the real screens. The charge and the cash left are read after
// each step, and the steps build on each other, so their order matters.
TEST_F(AdvanceRoad, LentFromTheChooserRefusedAboveTheLotRaisedThenDeleted) {
  auto& f = OpenOn(3);
  ReceiveCash(f, "5000");  // 1, 15 January
  // The answers are registered before the menu click, because the chooser, the advance screen and
  // its two lists open one inside another while that click is handled. Each call registers them
  // anew.
  auto lend = [&](const std::string& amount) {
    h.OnModal("frmtYKuunSelect", [](forms::Form&) {
      frmtYKuunSelect().lblSelectTrans[0].Click();
      frmtYKuunSelect().imgBtnConfirm.Click();
    });
    h.OnModal("frmShwBillJai", [&](forms::Form& s) {
      h.Advance(500);
      auto& g = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgVornTrans"));
      g.ClickCell(g.Rows.get() - 1, 2);
    });
    h.OnModal("frmCashForPay", [&](forms::Form& s) {
      h.Advance(500);
      auto& g = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgCashDetail"));
      ASSERT_GE(g.Rows.get(), 1);
      g.ClickCell(0, 0);
    });
    h.OnModal("frmYuum", [&](forms::Form&) {
      auto& y = frmYuum();
      h.Advance(500);
      remittest::PickDay(y.cal, 20210116);
      h.Advance(300);
      EXPECT_EQ(y.txtDataEntry[1].Text.get().rfind("บย.", 0), 0u);
      y.txtDataEntry[2].Type("นางสมศรี");
      h.Advance(500);
      h.Advance(150);
      // No click opens the cash list on this road; by the end of the waits its handler has handed
      // back the only lot.
      ASSERT_EQ(y.LotIdNo, 1);
      y.txtDataEntry[4].Type(amount);
      ASSERT_TRUE(y.imgBtnRecd.Visible.get());
      y.imgBtnRecd.Click();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[6].Click();
    h.Advance(1000);
  };
  // Above the lot: the alert, nothing written.
  bool alerted = false;
  h.OnModal("frmErrorNoMoney02", [&](forms::Form& s) {
    alerted = true;
    s.Unload();
  });
  // 6,000 is above the lot's 5,000, so the receipt stays the only row.
  lend("6000");
  EXPECT_TRUE(alerted);
  ASSERT_EQ(CountRows(), 1);

  lend("1500");
  ASSERT_EQ(CountRows(), 2);
  Row a = ReadRow(2);
  EXPECT_EQ(TrimStoredText(a.at("WRKCode").Text()), "YMM");
  EXPECT_EQ(a.at("Amt").Cur(), Baht(1500));
  // 5,000 - 1,500 = 3,500 is left in the lot.
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(3500));
  // The grid row is found by the stored number in column 6, since its position depends on what
  // else the journal lists. -1 means the advance is not shown.
  int row = -1;
  for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
    if (TrimStoredText(f.mfgVornTrans.TextMatrix(r, 6)) == "2") row = r;
  ASSERT_GE(row, 0);
  EXPECT_EQ(f.MarkerOfRow(row), journal::MarkerKind::Kuun);

  // The editor raises it to 2,000.
  h.OnModal("frmEDIT_Yuum", [&](forms::Form&) {
    auto& e = frmEDIT_Yuum();
    h.Advance(500);
    e.txtDataEntry[4].Focus();
    e.txtDataEntry[4].Text = "";
    e.txtDataEntry[4].Type("2000");
    ASSERT_TRUE(e.imgBtnRecd.Visible.get());
    e.imgBtnRecd.Click();
  });
  // The edit button must come first: it makes the click on the row open the editor.
  f.imgBtnEditRub.Click();
  f.mfgVornTrans.ClickCell(row, 3);
  h.Advance(1000);
  EXPECT_EQ(ReadRow(2).at("Amt").Cur(), Baht(2000));
  // The lot is charged with 2,000 in all, not with 1,500 + 2,000, so 3,000 is left.
  EXPECT_EQ(ReadRow(1).at("JCsh").Cur(), Baht(2000));
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(3000));

  // Deleted: the lot has its cash back.
  DeleteShown(f, 2);
  h.Advance(1000);
  EXPECT_EQ(CountRows(), 1);
  EXPECT_EQ(ReadRow(1).at("JCsh").Cur(), Money());
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(5000));
}

}  // namespace
}  // namespace advancetest

namespace advancetest {
namespace {

class ReturnRoad : public remittest::RoadTest {
 protected:
  // An advance of `baht` out of the cash received as row 1, on a January day.
  int64_t LendFromRow1(int64_t day, int64_t baht) {
    // Saved without the screen, so the caller must have row 1 received and must refresh the
    // journal before looking for the advance. 20210116 gives the date text "16 ม.ค. 64".
    advance::AdvanceEntry e;
    e.D8601 = day;
    e.Month = "01";
    e.DateText = std::to_string(day % 100) + " ม.ค. 64";
    e.Voucher = "บย.1";
    e.Item = "จ่ายเงินยืม";
    e.Amount = Baht(baht);
    e.LotIdNo = e.LotLinkID = e.LotWG = 1;
    // The fund is copied from the cash row, so the advance stays in the fund its money came from.
    e.CATR = T(1, "CATR");
    e.MainGrp = T(1, "MainGrp");
    e.SubGrp = T(1, "SubGrp");
    e.ItemCode = T(1, "ItemCode");
    return advance::SaveAdvance(e);
  }
  // The voucher book hands back its newest number, or is closed when it has none.
  void TakeNewestVoucher() {
    h.OnModal("frmShwBillJai", [&](forms::Form& s) {
      h.Advance(500);
      auto& g = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgVornTrans"));
      // The book's last line is taken. An empty book is closed, as there is no line to click and
      // the return screen behind it has to go on.
      if (g.Rows.get() > 0) g.ClickCell(g.Rows.get() - 1, 2);
      else s.Unload();
    });
  }
};

TEST_F(ReturnRoad, ReturnedFromItsMarkerEditedAndDeleted) {
  auto& f = OpenOn(3);
  ReceiveCash(f, "5000");  // 1, 15 January
  ASSERT_EQ(LendFromRow1(20210116, 1500), 2);
  // The advance was saved behind the open journal, which shows it and its marker only after a
  // refresh.
  f.TimerNamed("tmrRefreshRaiKan").Enabled = true;
  h.Advance(1000);
  ASSERT_EQ(f.MarkerOfRow(GridRowOf(f, 2)), journal::MarkerKind::Kuun);

  // From the marker: 500 in cash, the documents tick fills 1,000.
  TakeNewestVoucher();
  h.OnModal("frmUG_Kuun", [&](forms::Form&) {
    auto& k = frmUG_Kuun();
    h.Advance(500);
    remittest::PickDay(k.cal, 20210120);
    h.Advance(500);
    k.lblKuunBy[0].Click();
    k.txtDataEntry[5].Type("500");
    k.lblKuunBy[1].Click();
    ASSERT_TRUE(k.imgBtnRecd.Visible.get());
    k.imgBtnRecd.Click();
  });
  f.mfgVornTrans.ClickCell(GridRowOf(f, 2), journal::kColMarker);
  h.Advance(1000);
  ASSERT_EQ(CountRows(), 3);
  // A return in both cash and documents is stored as "DAC"; the cash return in the next test is
  // stored as "CSH".
  EXPECT_EQ(T(3, "KNNBY"), "DAC");
  // 500 + 1,000 covers the 1,500 lent, so the advance closes and its marker goes.
  EXPECT_EQ(T(2, "SIT") + T(2, "Status"), "--");
  EXPECT_NE(f.MarkerOfRow(GridRowOf(f, 2)), journal::MarkerKind::Kuun);
  EXPECT_GE(GridRowOf(f, 3), 0);
  // Only the cash part comes back to the lot: 5,000 - 1,500 + 500 = 4,000.
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(4000));

  // The editor: 700 and 800.
  h.OnModal("frmEDIT_Kuun", [&](forms::Form&) {
    auto& k = frmEDIT_Kuun();
    h.Advance(900);
    // The parts change but still add up to the 1,500 lent, so the lot gains 200 and holds 5,000 -
    // 1,500 + 700 = 4,200.
    k.txtDataEntry[5].Text = "700";
    k.txtDataEntry[6].Text = "800";
    k.imgBtnRecd.Click();
  });
  f.imgBtnEditRub.Click();
  f.mfgVornTrans.ClickCell(GridRowOf(f, 3), 3);
  h.Advance(1000);
  EXPECT_EQ(ReadRow(3).at("BSK").Cur(), Baht(800));
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(4200));

  // Deleting the return reopens the advance.
  DeleteShown(f, 3);
  h.Advance(1000);
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(T(2, "SIT") + T(2, "Status"), "DBTROR");
  // Without the return the whole 1,500 is out again, leaving 3,500.
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(3500));
}

// Two advances are open from one lot. Returning the second must close that one alone, which shows
// that the return follows the clicked row and not the first or the lot.
TEST_F(ReturnRoad, ASecondAdvanceReturnedInCashFromTheChoosersList) {
  auto& f = OpenOn(3);
  ReceiveCash(f, "5000");  // 1
  for (const auto& [day, baht] : {std::pair<int64_t, int64_t>{20210116, 1500}, {20210118, 1000}})
    LendFromRow1(day, baht);  // 2 and 3
  h.OnModal("frmtYKuunSelect", [](forms::Form&) {
    frmtYKuunSelect().lblSelectTrans[2].Click();
    frmtYKuunSelect().imgBtnConfirm.Click();
  });
  TakeNewestVoucher();
  h.OnModal("frmYuum_Kunn", [&](forms::Form&) {
    auto& k = frmYuum_Kunn();
    h.Advance(300);
    ASSERT_EQ(k.mfgVornTrans.Rows.get(), 2);
    // Grid rows count from 0, so row 1 is the second advance, stored as row 3.
    k.mfgVornTrans.ClickCell(1, 3);
    remittest::PickDay(k.cal, 20210120);
    h.Advance(500);
    k.lblKuunBy[0].Click();
    k.txtDataEntry[5].Type("1000");
    ASSERT_TRUE(k.imgBtnRecd.Visible.get());
    k.imgBtnRecd.Click();
  });
  f.imgBtnAddNewRub.Click();
  f.lblMenu[6].Click();
  h.Advance(1000);
  ASSERT_EQ(CountRows(), 4);
  EXPECT_EQ(T(4, "KNNBY"), "CSH");
  // The return names the advance it closes, not the cash row both were taken from.
  EXPECT_EQ(T(4, "CBQID"), "3");
  EXPECT_EQ(T(3, "SIT") + T(3, "Status"), "--");
  EXPECT_EQ(T(2, "SIT") + T(2, "Status"), "DBTROR");
  // The two advances left 5,000 - 1,500 - 1,000 = 2,500, and the return puts 1,000 back.
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(2500) + Baht(1000));
  EXPECT_GE(GridRowOf(f, 4), 0);
}

}  // namespace
}  // namespace advancetest
