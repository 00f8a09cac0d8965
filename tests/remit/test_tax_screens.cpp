// The batch and single-row tax remittance screens driven as the user drives them.
#include "core/journal_rules.h"
#include "core/mdMain.h"
#include "remit/frmTAXJai.h"
#include "remit/single_remit.h"
#include "remit/tax_list_data.h"
#include "remit_fixture.h"

namespace remittest {
namespace {

// Drives the batch and the single-row remittance of withheld tax through clicks, ticks and typing,
// and judges each by the rows left in VORN02, the message boxes and the state of the controls. A
// test first adds tax receipts and sets the cash on hand or the selected row in mdMain, then opens
// a screen, because the screens take these from the shared journal and globals. The batch screen
// goes from tick to confirm, day, voucher and record; the single screen needs a day and a voucher.
// A successful record adds one remittance row per tax receipt and starts the journal's refresh
// timer.
class TaxBatchScreen : public RemitTest {
 protected:
  void SetUp() override {
    RemitTest::SetUp();
    mdMain::WorkingMonth = "10";
  }
  // The word class is needed because the function frmTAXJai() hides the type of the same name.
  // Advancing the harness clock lets the form's delayed loading run, so rows must be in the
  // journal before this call.
  class frmTAXJai& Open() {
    auto& f = frmTAXJai();
    f.Show();
    h.Advance(600);
    return f;
  }
  void Tick(class frmTAXJai& f, int row) { f.mfgTAX.ClickCell(row, 0); }
  bool JournalReloads() { return frmMain_RubJai().tmrRefreshRaiKan.Enabled.get(); }
};

// The ticked rows come to 100 + 200 = 300 baht. Cash of 300.00 must pass and 299.99 must not,
// which pins the comparison at equality.
TEST_F(TaxBatchScreen, TheConfirmPassesAtTheCashOnHandAndNotASatangAbove) {
  struct Case {
    Money cash;
    bool passes;
  };
  for (const Case& c : std::vector<Case>{{Baht(300), true}, {Baht(300) - Money::FromSatang(1), false}}) {
    // Emptying the table and resetting the counter go together, so each case starts again with the
    // same row numbers.
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    AddTypedTax(100);
    AddTypedTax(200);
    mdMain::CashOnHandTotal = c.cash;
    auto& f = Open();
    Tick(f, 0);
    Tick(f, 1);
    bool alerted = false;
    // The handler is registered before the click because the alert is modal: it has to be closed
    // from inside for the click to return.
    h.OnModal("frmErrorNoMoney", [&](forms::Form& a) {
      alerted = true;
      a.Unload();
    });
    f.imgConfirm.Click();
    EXPECT_EQ(alerted, !c.passes);
    // A refused confirm closes the batch screen itself, which is why f.Unload() stands in the
    // passing branch alone.
    EXPECT_EQ(f.Loaded(), c.passes);
    if (c.passes) {
      EXPECT_TRUE(f.cal.Box().Visible.get());
      EXPECT_EQ(f.lblAmt.Caption.get(), "300.00");
      f.Unload();
    } else {
      EXPECT_TRUE(JournalReloads());
    }
    // The confirm writes nothing whichever way it goes; the remittance rows come from the record
    // button.
    EXPECT_EQ(CountRows(), 2);
  }
}

TEST_F(TaxBatchScreen, TheDayMayNotPrecedeTheLatestTickedReceipt) {
  struct Case {
    int64_t day;
    bool taken;
  };
  // The latest ticked receipt is of 12 October, so the 12th itself is taken and the 11th refused.
  // 30 September fails on the fiscal year as well, and it must stay last because the check after
  // the loop reads the last message.
  for (const Case& c : std::vector<Case>{{20201012, true}, {20201011, false}, {20200930, false}}) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    AddTypedTax(100, 20201005);
    AddTypedTax(200, 20201012);
    AddTypedTax(50, 20201020);  // not ticked: its date does not count
    mdMain::CashOnHandTotal = Baht(1000);
    auto& f = Open();
    Tick(f, 0);
    Tick(f, 1);
    f.imgConfirm.Click();
    // Boxes from earlier steps are dropped here, so an empty list below speaks for the day pick
    // alone.
    h.ClearBoxes();
    PickDay(f.cal, c.day);
    EXPECT_EQ(h.Boxes().empty(), c.taken) << c.day;
    // A refused day leaves RemitD8601 at 0 instead of keeping the rejected date.
    EXPECT_EQ(f.RemitD8601, c.taken ? c.day : 0) << c.day;
    EXPECT_EQ(f.imgBtnRecd.Visible.get(), c.taken) << c.day;
    if (c.taken) {
      // An accepted day puts the voucher prefix into the empty box, so the user types just the
      // number.
      EXPECT_EQ(f.txtDataEntry[1].Text.get(), "บส.");
    }
    f.Unload();
  }
  // Fiscal year 2564 runs from 1 October 2020 to 30 September 2021, so 20200930 is one day early.
  // The day also precedes the ticked receipts, yet the last message shown is the one about the
  // year.
  EXPECT_EQ(h.Boxes().back().prompt, std::string("ผิดพลาด  :  วันที่นำส่งไม่อยู่ในปีงบประมาณ 2564"));
}

TEST_F(TaxBatchScreen, ATickAfterTheConfirmHidesTheRecordButtonUntilTheNextConfirm) {
  AddTypedTax(100);
  AddTypedTax(200);
  mdMain::CashOnHandTotal = Baht(1000);
  auto& f = Open();
  // Typing a voucher before any confirm shows nothing.
  Tick(f, 0);
  // Text typed before the day is picked survives the pick: the prefix is not put over it, as the
  // voucher recorded at the end shows.
  f.txtDataEntry[1].Type("บส.1");
  EXPECT_FALSE(f.imgBtnRecd.Visible.get());
  f.imgConfirm.Click();
  PickDay(f.cal, 20201015);
  EXPECT_TRUE(f.imgBtnRecd.Visible.get());
  // Another tick changes the sum that was confirmed, so the confirm no longer covers the selection
  // and recording is closed again.
  Tick(f, 1);
  EXPECT_FALSE(f.imgBtnRecd.Visible.get());
  // Typing appends to the box, giving บส.12, but a voucher alone does not replace the missing
  // confirm.
  f.txtDataEntry[1].Type("2");
  EXPECT_FALSE(f.imgBtnRecd.Visible.get());
  // The day and voucher are kept across the second confirm, so the button returns without entering
  // them again.
  f.imgConfirm.Click();
  EXPECT_TRUE(f.imgBtnRecd.Visible.get());
  f.imgBtnRecd.Click();
  EXPECT_FALSE(f.Loaded());
  EXPECT_TRUE(JournalReloads());
  // Two receipts and one remittance for each of them; row 3 is the first remittance.
  EXPECT_EQ(CountRows(), 4);
  EXPECT_EQ(Text(3, "Ref"), "บส.12");
}

// Tax has to be held as cash to be remitted. Money in a bank or as a cheque is refused at the
// tick, before any sum is confirmed.
TEST_F(TaxBatchScreen, TaxHeldInABankOrAsAChequeCannotBeTicked) {
  struct Case {
    const char* spap;
    std::string prompt;
  };
  for (const Case& c : std::vector<Case>{{"BNK",
                                          "รายการนี้ ยังมีสภาพเป็นเงินฝากอยู่ในธนาคาร\r\n"
                                          "ต้องทำการถอนเงินสดออกจากธนาคารก่อน จึงจะนำส่งได้"},
                                         {"CHQ", "รายการนี้ยังมีสภาพเป็นเช็คอยู่..."}}) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    AddTypedTax(100, 20201010, {{"SPAP", c.spap}, {"SIT", c.spap}});
    auto& f = Open();
    h.ClearBoxes();
    Tick(f, 0);
    ASSERT_EQ(h.Boxes().size(), 1u) << c.spap;
    EXPECT_EQ(h.Boxes()[0].prompt, c.prompt);
    // Column 1 carries the tick as text, and the refused click leaves it at N. With nothing ticked
    // the confirm button stays hidden.
    EXPECT_EQ(f.mfgTAX.TextMatrix(0, 1), "N");
    EXPECT_FALSE(f.imgConfirm.Visible.get());
    f.Unload();
  }
}

TEST_F(TaxBatchScreen, TheListShowsEachDateOnceAndTheAmountAsTheJournalDoes) {
  AddTypedTax(1500, 20201005);
  // The extra columns override the fixture's amount of 0; 123450 satang are 1,234.50 baht.
  AddTypedTax(0, 20201005, {{"Amt", Money::FromSatang(123450)}});
  AddTypedTax(20, 20201007, {{"Status", "-"}});  // remitted: not listed
  auto& f = Open();
  ASSERT_EQ(f.mfgTAX.Rows.get(), 2);
  EXPECT_EQ(f.mfgTAX.TextMatrix(0, 9), "10 ต.ค. 63");
  // The second row has the same day as the first, so its date cell stays blank.
  EXPECT_EQ(f.mfgTAX.TextMatrix(1, 9), "");
  // Whole amounts appear without decimals, others with two.
  EXPECT_EQ(f.mfgTAX.TextMatrix(0, 11), "1,500");
  EXPECT_EQ(f.mfgTAX.TextMatrix(1, 11), "1,234.50");
  EXPECT_EQ(f.mfgTAX.ColWidth(10), 5130);
  EXPECT_EQ(f.mfgTAX.ColWidth(3), 0);
}

TEST_F(TaxBatchScreen, TheWaitingListHoldsTheYearsWaitingTaxReceiptsByDayAndNumber) {
  const int64_t late = AddTypedTax(100, 20201012);
  // The blanks around the item test the trimming. Bank-held tax is still listed, since the holding
  // is judged at the tick and not by the list.
  const int64_t early = AddTypedTax(200, 20201005, {{"Item", "  ค่าจ้าง  "}, {"SPAP", "BNK"}});
  // A Null amount must come back as an absent value, not as zero.
  const int64_t sameDay = AddTypedTax(0, 20201005, {{"Amt", db::Value()}});
  AddTypedTax(20, 20201007, {{"Status", "-"}});      // remitted
  AddTypedTax(30, 20201007, {{"FYear", "2563"}});    // another year
  AddTypedTax(40, 20201007, {{"WRKCode", "TAXJ"}});  // a remittance's row, not a receipt
  const std::vector<remit::WaitingTaxRow> rows = remit::ReadWaitingTaxRows("2564");
  ASSERT_EQ(rows.size(), 3u);
  // Both receipts of 5 October precede the one of the 12th although that was added first; within a
  // day the lower number leads.
  EXPECT_EQ(rows[0].IdNo, std::to_string(early));
  EXPECT_EQ(rows[1].IdNo, std::to_string(sameDay));
  EXPECT_EQ(rows[2].IdNo, std::to_string(late));
  EXPECT_EQ(rows[0].Item, "ค่าจ้าง");
  EXPECT_EQ(rows[0].SPAP, "BNK");
  EXPECT_EQ(rows[0].Amt, Baht(200));
  EXPECT_EQ(rows[1].Amt, std::nullopt);
  EXPECT_EQ(rows[0].D8601, 20201005);
  EXPECT_EQ(rows[0].D8601Text, "20201005");
  EXPECT_EQ(rows[2].LinkID, std::to_string(late));
  EXPECT_EQ(rows[2].FID, "020701");
  EXPECT_FALSE(rows[2].KindName.empty());
  EXPECT_EQ(rows[2].KindName, LookupRknName("TAX"));
}

// Two payments' tax of two money groups remitted in one batch: each group pays its
// own tax, and neither ends below zero while the other keeps the cash.
TEST_F(TaxBatchScreen, ABatchPaysEachRowOutOfItsOwnGroup) {
  // Each group receives its cash and pays it out with tax withheld, so 10 and 20 baht remain in
  // hand, exactly the 30 set as cash on hand.
  const int64_t a = AddCashReceipt("020103", 1000, 20201005);
  const int64_t taxA = AddPaymentWithTax(a, 1000, 10, 20201006);
  const int64_t b = AddCashReceipt("020103", 2000, 20201005);
  const int64_t taxB = AddPaymentWithTax(b, 2000, 20, 20201007);
  mdMain::CashOnHandTotal = Baht(30);
  auto& f = Open();
  ASSERT_EQ(f.mfgTAX.Rows.get(), 2);
  Tick(f, 0);
  Tick(f, 1);
  f.imgConfirm.Click();
  PickDay(f.cal, 20201020);
  f.txtDataEntry[1].Type("9");
  ASSERT_TRUE(f.imgBtnRecd.Visible.get());
  f.imgBtnRecd.Click();
  // Each group has a receipt, a payment and a tax row, which makes six; the batch adds two
  // remittances.
  ASSERT_EQ(CountRows(), 8);
  for (const auto& [cash, tax] : {std::pair{a, taxA}, std::pair{b, taxB}}) {
    EXPECT_EQ(GroupCashLeft(cash), Money()) << cash;
    EXPECT_EQ(Text(tax, "Status"), "-") << tax;
    EXPECT_EQ(Int(tax, "WG"), cash) << tax;
  }
}

// Fixture for the single-row screen, which is told its row through mdMain and not through a list
// of its own.
class TaxSingleScreen : public RemitTest {
 protected:
  void SetUp() override {
    RemitTest::SetUp();
    mdMain::WorkingMonth = "10";
  }
  // The journal's hand-over of held row id, then the screen opened.
  class frmUG_TAX_NamSong& Open(int64_t id) {
    const Row r = ReadRow(id);
    // Show takes no row number, so these globals are the hand-over and must be filled before it.
    mdMain::SelectedIdNo = id;
    mdMain::SelectedLinkID = r.at("LinkID").Int();
    mdMain::SelectedWG = r.at("WG").Int();
    mdMain::SelectedD8601 = r.at("D8601").Int();
    mdMain::SelCATR = "TAX";
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "07";
    mdMain::SelItemCode = "01";
    mdMain::SelFID = "020701";
    mdMain::HandOverAmount = r.at("Amt").Cur();
    mdMain::SelItemText = "นำส่งภาษีเงินได้ หัก ณ ที่จ่าย";
    mdMain::CallerTag = "RubJai";
    auto& f = frmUG_TAX_NamSong();
    f.Show();
    h.Advance(800);
    return f;
  }
};

TEST_F(TaxSingleScreen, ARecordWithoutAnAcceptableDayWritesNothing) {
  struct Case {
    const char* name;
    int64_t day;
    Row more;
  };
  const std::vector<Case> cases = {
      {"no day picked", 0, {}},
      {"a day before the tax was received", 20201009, {}},
      {"a day outside the fiscal year", 20200930, {}},
      {"tax held in a bank account", 20201015, {{"SPAP", "BNK"}, {"SIT", "BNK"}}},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t id = AddTypedTax(100, 20201010, c.more);
    auto& f = Open(id);
    // This box shows two decimals even for a whole amount, unlike the batch list.
    EXPECT_EQ(f.txtDataEntry[2].Text.get(), "100.00");  // as amounts read everywhere
    // Day 0 stands for no pick at all, so the calendar is left untouched.
    if (c.day) PickDay(f.cal, c.day);
    f.txtDataEntry[3].Type("บส.9");
    // A refusal may take the form of a hidden button or of a click that is turned down; both pass
    // as long as nothing is written.
    if (f.imgBtnRecd.Visible.get()) f.imgBtnRecd.Click();
    EXPECT_EQ(CountRows(), 1) << c.name;
    EXPECT_EQ(Text(id, "Status"), "ROR") << c.name;
    f.Unload();
  }
}

TEST_F(TaxSingleScreen, TheDateStartsAfreshAndTakesNoTyping) {
  const int64_t first = AddTypedTax(100, 20201010);
  const int64_t second = AddTypedTax(60, 20201010);
  auto& f = Open(first);
  PickDay(f.cal, 20201020);
  f.txtDataEntry[0].Type("1 ม.ค. 64");
  // The box keeps the picked day, so its text and the D8601 stored below cannot drift apart
  // through typing.
  EXPECT_EQ(f.txtDataEntry[0].Text.get(), "20 ต.ค. 63");
  f.txtDataEntry[3].Type("บส.9");
  f.imgBtnRecd.Click();
  EXPECT_FALSE(f.Loaded());
  EXPECT_TRUE(frmMain_RubJai().tmrRefreshRaiKan.Enabled.get());
  EXPECT_EQ(Text(3, "TrnDate"), "20 ต.ค. 63");
  EXPECT_EQ(Int(3, "D8601"), 20201020);
  // The remittance points back to its receipt through CSHMJ.
  EXPECT_EQ(Int(3, "CSHMJ"), first);
  // The next opening has no day: the record is refused until one is picked.
  auto& g = Open(second);
  EXPECT_EQ(g.txtDataEntry[0].Text.get(), "");
  EXPECT_EQ(g.PickedD8601, 0);
  // The button is forced visible so that the click handler's own check of the day is tested, not
  // just the hiding.
  g.imgBtnRecd.Visible = true;
  g.imgBtnRecd.Click();
  EXPECT_EQ(CountRows(), 3);
  EXPECT_EQ(h.Boxes().back().title, "การแจ้งเตือน");
}

TEST_F(TaxSingleScreen, TheCloseBoxClosesWithoutWritingAndTheJournalReloads) {
  const int64_t id = AddTypedTax(100, 20201010);
  auto& f = Open(id);
  EXPECT_FALSE(f.CloseCommandRemoved());
  // Closing by the window's own command still starts the journal's refresh, though no row has
  // changed.
  f.RequestClose();
  EXPECT_FALSE(f.Loaded());
  EXPECT_TRUE(frmMain_RubJai().tmrRefreshRaiKan.Enabled.get());
  EXPECT_EQ(CountRows(), 1);
}

}  // namespace
}  // namespace remittest
