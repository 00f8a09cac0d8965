// The payment panel driven as the officer uses it: the amount box, the ways of
// paying, the quick pick, the fund cash panel with its cash-row list, and whole
// payments recorded through the record button.
#include "core/calendar_picker.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/payment_cash.h"
#include "payment_fixture.h"

namespace journaltest {
namespace {

// Shared driver for the tests below. A test seeds journal rows, opens the payment panel, then
// works it with clicks, typed text and advanced time, because several steps finish on a form
// timer. Results are read from the controls, from the shared mdMain selection fields and from the
// stored rows. Those mdMain fields carry choices between forms, so many tests plant old values
// there first to show whether a new payment picks them up. Return types say `class
// frmMain_RubJai&` because a function of the same name, which returns the form, hides the class
// name.
class PaymentPanelTest : public PaymentTest {
 protected:
  // The journal on October 2563 with the payment panel open, its date given.
  class frmMain_RubJai& StartPayment() {
    // A form already loaded and visible is used again, so a test can start a second payment after
    // recording or cancelling one and its earlier reference `f` still names the same form. The
    // journal is opened afresh otherwise.
    auto& f = frmMain_RubJai().Loaded() && frmMain_RubJai().Visible.get() ? frmMain_RubJai() : OpenOn(0);
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    // The calendar is bypassed here, so the numeric date, the month and the shown text are all set
    // by hand and must agree: 20201010 is 10 October 2020, year 2563 in the Buddhist era (2020 +
    // 543). An empty date box is refused at recording even when the numeric date is valid.
    f.EntryD8601 = 20201010;
    f.JournalMonth = "10";
    f.txtDataEntryJai[0].Text = "10 ต.ค. 63";
    return f;
  }
  // The quick pick "จ่ายค่าวัสดุ", then the fund in row `row` of the cash panel.
  void PickTextAndFund(class frmMain_RubJai& f, int row) {
    // Order matters: focus on the text field brings up the quick pick, its label fills the text
    // and opens the fund cash panel, and the grid click then chooses the fund. A fund with one
    // usable cash row is taken at once. With several, a further list opens and the caller has to
    // click in that too.
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp5[7].Click();
    f.mfgCashDetail.ClickCell(row, 0);
  }
  // One tick image is moved between the four options, so the chosen one is found by position: 20
  // units right of and below the corner of its box. Returns the option's index as text, "-" when
  // the tick is hidden, and "?" when it stands at none of the four.
  static std::string MarkAt(class frmMain_RubJai& f) {
    if (!f.imgChkMarkOperationJai.Visible.get()) return "-";
    for (int i = 0; i < 4; ++i)
      if (f.imgChkMarkOperationJai.Top.get() == f.lblCheckBoxOperationJai[i].Top.get() + 20 &&
          f.imgChkMarkOperationJai.Left.get() == f.lblCheckBoxOperationJai[i].Left.get() + 20)
        return std::to_string(i);
    return "?";
  }
};

// Types each string into an emptied box and compares the text and the caret. Letters are dropped
// before grouping, so "12a3x4" becomes 1234 and shows as "1,234". Ten digits are still grouped,
// eleven are left as typed, and zeros alone leave the box empty.
TEST_F(PaymentPanelTest, AmountBoxGroupsDigitsWhileTyping) {
  struct C {
    const char* typed;
    const char* shown;
  };
  auto& f = StartPayment();
  forms::TextBox& amount = f.txtDataEntryJai[4];
  for (const C& c : {C{"123", "123"}, C{"1234", "1,234"}, C{"1234.5", "1,234.5"}, C{"12345.", "12,345."}, C{"0000", ""},
                     C{"1234567890", "1,234,567,890"}, C{"12345678901", "12345678901"}, C{"12a3x4", "1,234"}}) {
    amount.Text = "";
    amount.Type(c.typed);
    EXPECT_EQ(amount.Text.get(), c.shown) << c.typed;
    // Grouping rewrites the text while the user types, so the caret has to land after the last
    // character, commas included: "1,234.5" puts it at 7. A caret left behind would insert the
    // next digit in the wrong place.
    EXPECT_EQ(amount.SelStart.get(), static_cast<int>(forms::CharCount(c.shown))) << c.typed;
  }
  // A point typed stops the grouping until the box is emptied.
  amount.Text = "";
  amount.Type("12.5");
  amount.Text = "";
  amount.Type("5678");
  EXPECT_EQ(amount.Text.get(), "5,678");
}

// Follows the keyboard from the date to the amount. The steps build on each other, since each
// Enter starts from the field that the one before it reached.
TEST_F(PaymentPanelTest, KeysOfTheFields) {
  auto& f = StartPayment();
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[0]);
  f.txtDataEntryJai[0].Type("x");
  EXPECT_EQ(f.txtDataEntryJai[0].Text.get(), "10 ต.ค. 63");
  // Enter moves on in the tab order and types nothing.
  f.txtDataEntryJai[0].PressKey(forms::vbKeyReturn);
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[1]);
  f.txtDataEntryJai[1].Type("บจ.1");
  f.txtDataEntryJai[1].PressKey(forms::vbKeyReturn);
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[2]);
  // Reaching the text field by Enter opens the quick pick just as a click into the field would, so
  // the list depends on focus and not on the mouse.
  EXPECT_TRUE(f.picListRaiKanJai.Visible.get());
  // Three characters typed close the quick pick and uncover the paying fund's label.
  f.txtDataEntryJai[2].Type("จ่าย");
  EXPECT_FALSE(f.picListRaiKanJai.Visible.get());
  EXPECT_EQ(f.fraJaiJak.Width.get(), 0);
  f.txtDataEntryJai[2].PressKey(forms::vbKeyReturn);
  // Enter goes from field 2 straight to field 4; field 3, which holds the name of the item paid
  // from, is filled by the pickers and is passed over.
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[4]);
  EXPECT_EQ(f.txtDataEntryJai[4].InputLayout.get(), "00000409");
  // A letter is dropped but still offers the record button.
  f.imgBtnRecdJai.Visible = false;
  // The record button is hidden first so that its return can be put down to this key press alone,
  // even though the letter itself leaves the box empty.
  f.txtDataEntryJai[4].Type("ก");
  EXPECT_EQ(f.txtDataEntryJai[4].Text.get(), "");
  EXPECT_TRUE(f.imgBtnRecdJai.Visible.get());
  EXPECT_EQ(f.picGuidJai.Picture->id, "frmMain_RubJai.guidjai:8");
  f.txtDataEntryJai[4].Type("25");
  f.txtDataEntryJai[4].PressKey(forms::vbKeyBack);
  EXPECT_EQ(f.txtDataEntryJai[4].Text.get(), "2");
}

// The payment's day typed in place of a click: taken as the click takes it, or
// refused in Thai with the calendar up and the field still to fill.
TEST_F(PaymentPanelTest, ATypedDayIsTakenAsItsClickOrRefused) {
  auto& f = StartPayment();
  // 31 February exists in no year, so the text has the form of a date but names no day. Focus must
  // stay on the field, or the entry would go on with the date set before.
  f.txtDataEntryJai[0].Type("31/2/2564");
  f.txtDataEntryJai[0].PressKey(forms::vbKeyReturn);
  ASSERT_FALSE(h.Boxes().empty());
  EXPECT_EQ(h.Boxes().back().prompt, core::kBadTypedDateMessage);
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[0]);
  EXPECT_TRUE(f.calJai.Box().EffectivelyVisible());
  f.txtDataEntryJai[0].Text = "";
  // Typed as day/month/year in the Buddhist era: 12/10/2563 gives 2563 - 543 = 2020 and so
  // 20201012. The box is rewritten in the short Thai form, and the voucher chooser opens next, as
  // it does after a click on a calendar day.
  f.txtDataEntryJai[0].Type("12/10/2563");
  f.txtDataEntryJai[0].PressKey(forms::vbKeyReturn);
  EXPECT_EQ(f.EntryD8601, 20201012);
  EXPECT_EQ(f.txtDataEntryJai[0].Text.get(), "12 ต.ค. 63");
  EXPECT_TRUE(f.picSelectRefJai.Visible.get());
}

TEST_F(PaymentPanelTest, EnterWalksTheShownFieldsToTheStandBy) {
  // Tab order: amount, cheque number, tax, then the stand-by box.
  struct C {
    int option;             // way of paying ticked first; -1 none
    std::vector<int> walk;  // fields reached by Enter from the amount, -1 the stand-by box
  };
  // The cheque asks for its kind first: left without a choice.
  h.OnModal("frmSearchVorn", [](forms::Form& s) { s.Unload(); });
  // Option 1 shows the tax field (5) and option 2 the cheque number (6), so each adds one stop.
  // With no option ticked, or with plain cash, neither field is shown and Enter goes from the
  // amount straight to the stand-by box.
  for (const C& c : {C{-1, {-1}}, C{0, {-1}}, C{1, {5, -1}}, C{2, {6, -1}}}) {
    SCOPED_TRACE(c.option);
    auto& f = StartPayment();
    f.txtDataEntryJai[4].Text = "1,000";
    if (c.option >= 0) f.lblMoneyFlowJai[c.option].Click();
    f.txtDataEntryJai[4].Focus();
    forms::Control* at = &f.txtDataEntryJai[4];
    for (int next : c.walk) {
      // The cast holds because each walk ends with -1: whatever Enter is pressed on here is still
      // an element of txtDataEntryJai, and the stand-by box is reached but not pressed.
      static_cast<forms::TextBox*>(at)->PressKey(forms::vbKeyReturn);
      forms::Control* want = next < 0 ? static_cast<forms::Control*>(&f.txtStandBy) : &f.txtDataEntryJai[next];
      ASSERT_EQ(f.ActiveControl(), want) << next;
      at = want;
    }
    // Gives the entry up so that the next pass can open the panel again from the add menu with no
    // option ticked.
    f.imgBtnCancelJai.Click();
  }
}

TEST_F(PaymentPanelTest, TheNextPaymentsCalendarStartsOnTheJournalsMonthAndYear) {
  auto& f = StartPayment();  // October 2563
  // Typing a year lays the calendar out again at once: 2561 - 543 = 2018. Without this change the
  // checks after the second start would pass even if the calendar simply kept its last position.
  f.myCboYear[1].Type("2561");
  ASSERT_EQ(f.calJai.LaidOutYear(), 2018);
  f.imgBtnCancelJai.Click();
  StartPayment();
  EXPECT_EQ(f.myCboMonth[1].Text.get(), "ตุลาคม");
  EXPECT_EQ(f.myCboYear[1].Text.get(), "2563");
  EXPECT_EQ(f.calJai.LaidOutYear(), 2020);
}

// First ticks each option with the amount already typed, then repeats the cheque and the transfer
// with and without a kind of money chosen. The stored option is the label's index plus one, so
// label 0 gives "1" and label 2 gives "3".
TEST_F(PaymentPanelTest, WaysOfPaying) {
  struct C {
    int option;
    const char* amountBefore;
    const char* tfNo;
    const char* form;
    const char* withTax;
    bool taxShown;
    const char* tax;
    bool chequeShown;
  };
  auto& f = StartPayment();
  h.OnModal("frmSearchVorn", [](forms::Form& s) { s.Unload(); });  // a cheque's kind, left without a choice
  // Ticking option 1 proposes one percent of the amount as tax: 1,000 gives 10, and 12,345.67
  // gives 123.4567, rounded to 123.46. With no amount there is nothing to work from and the box
  // keeps what it held. Options 0 and 1 are both "CSH"; only the "Y" flag tells them apart.
  for (const C& c :
       {C{1, "1,000", "2", "CSH", "Y", true, "10", false}, C{1, "12,345.67", "2", "CSH", "Y", true, "123.46", false},
        C{1, "", "2", "CSH", "Y", true, "99", false}, C{0, "1,000", "1", "CSH", "", false, "99", false},
        C{2, "1,000", "3", "CHQ", "", false, "99", true}}) {
    SCOPED_TRACE(std::to_string(c.option) + " " + c.amountBefore);
    f.txtDataEntryJai[4].Text = c.amountBefore;
    // 99 is a marker that no case would compute. Finding it afterwards shows that the option left
    // the tax text alone, while any other figure shows that it was worked out anew.
    f.txtDataEntryJai[5].Text = "99";
    f.lblMoneyFlowJai[c.option].Click();
    EXPECT_EQ(f.JaiMoneyFlowOption, c.tfNo);
    EXPECT_EQ(f.JaiMoneyForm, c.form);
    EXPECT_EQ(f.JaiMoneyFlowFlag, c.withTax);
    EXPECT_EQ(f.txtSendTAXReady.Text.get(), c.withTax);
    EXPECT_EQ(f.txtDataEntryJai[5].Visible.get(), c.taxShown);
    EXPECT_EQ(f.txtDataEntryJai[5].Text.get(), c.tax);
    EXPECT_EQ(f.txtDataEntryJai[6].Visible.get(), c.chequeShown);
    EXPECT_EQ(MarkAt(f), std::to_string(c.option));
  }
  // A cheque or a transfer with no kind chosen yet asks for the kind first; its
  // account follows.
  for (const auto& [option, form] : {std::pair{2, "CHQ"}, std::pair{3, "BNKTF"}}) {
    SCOPED_TRACE(form);
    // All three codes are cleared because an item left from the first loop or from an earlier
    // entry would count as a kind already chosen, and the question would be skipped.
    mdMain::SelMainGrp = mdMain::SelSubGrp = mdMain::SelItemCode = "";
    f.lblMoneyFlowJai[option].Click();
    EXPECT_EQ(h.ModalsShown().back(), "frmSearchVorn");
    EXPECT_EQ(mdMain::CallerTag, "RubJaiJai");
    EXPECT_EQ(f.JaiMoneyForm, form);
    EXPECT_EQ(MarkAt(f), std::to_string(option));
    // With its kind, it asks for the account it is paid from; one chosen earlier does not count.
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "01";
    // An account left from an earlier choice. The list is closed without choosing, so the empty
    // value checked below proves that the click itself clears the old account before asking.
    mdMain::SelBB_Id = "999";
    h.OnModal("frmBookBankList", [](forms::Form& s) { s.Unload(); });  // left without a choice
    f.lblMoneyFlowJai[option].Click();
    EXPECT_EQ(h.ModalsShown().back(), "frmBookBankList");
    EXPECT_EQ(mdMain::CallerTag, "RubJaiBankTranf");
    EXPECT_EQ(mdMain::SelBB_Id, "");
    EXPECT_EQ(f.JaiMoneyForm, form);
    EXPECT_EQ(f.JaiMoneyFlowFlag, "");
  }
}

// Starts from a cheque and some other text so that the pick has something to undo: it must replace
// the text, move the tick back to cash and hide the cheque number, besides opening the fund cash
// panel.
TEST_F(PaymentPanelTest, QuickPickFillsTheTextAndOpensTheFundCashOnCash) {
  AddCashReceipt("020101", 1000);
  auto& f = StartPayment();
  h.OnModal("frmSearchVorn", [](forms::Form& s) { s.Unload(); });
  f.lblMoneyFlowJai[2].Click();  // cheque first
  f.txtDataEntryJai[2].Focus();
  f.txtDataEntryJai[2].Text = "อื่น";
  f.lblSelectItemGrp5[7].Click();
  EXPECT_EQ(f.txtDataEntryJai[2].Text.get(), "จ่ายค่าวัสดุ");
  EXPECT_EQ(f.PickedPayText, "จ่ายค่าวัสดุ");
  EXPECT_EQ(f.JaiMoneyFlowOption, "1");
  EXPECT_EQ(f.JaiMoneyForm, "CSH");
  EXPECT_EQ(MarkAt(f), "0");
  EXPECT_FALSE(f.txtDataEntryJai[6].Visible.get());
  EXPECT_FALSE(f.picListRaiKanJai.Visible.get());
  EXPECT_TRUE(f.picCashDetail.Visible.get());
  EXPECT_EQ(f.picCashDetail.Left.get(), 5190);
  EXPECT_EQ(f.picCashDetail.Top.get(), 4660);
  EXPECT_EQ(f.mfgCashDetail.Rows.get(), 1);
  // In this grid column 1 holds the cash and column 2 the fund code; later tests look funds up by
  // column 2.
  EXPECT_EQ(f.mfgCashDetail.TextMatrix(0, 1), "1,000");
  EXPECT_EQ(f.mfgCashDetail.TextMatrix(0, 2), "020101");

  // Every text of the eight groups.
  const std::vector<forms::ControlArray<forms::Label>*> groups = {
      &f.lblSelectItemGrp1, &f.lblSelectItemGrp2, &f.lblSelectItemGrp3, &f.lblSelectItemGrp4,
      &f.lblSelectItemGrp5, &f.lblSelectItemGrp6, &f.lblSelectItemGrp7, &f.lblSelectItemGrp8};
  // One text from each group, keyed by group and label, both counted from zero: {4, 6} is label 6
  // of lblSelectItemGrp5.
  const std::map<std::pair<int, int>, std::string> some = {
      {{0, 0}, "จ่ายค่าจ้างครูอัตราจ้างรายเดือน"}, {{1, 3}, "จ่ายค่าจ้างเหมาทำอาหาร"},
      {{2, 5}, "จ่ายค่าจ้างเหมาปรับปรุง"},       {{3, 2}, "จ่ายค่าครุภัณฑ์"},
      {{4, 6}, "จ่ายค่าวัสดุยานพาหนะและขนส่ง"},  {{5, 2}, "จ่ายค่าเดินทางไปราชการ"},
      {{6, 0}, "จ่ายค่าน้ำมันเชื้อเพลิง (เบนซิน)"}, {{7, 4}, "จ่ายค่าบริการเก็บขยะมูลฝอย"}};
  int count = 0;
  for (auto* g : groups) count += g->Count();
  // The sample below reads eight labels, so the total across the groups is what notices a label
  // added or lost elsewhere.
  EXPECT_EQ(count, 35);
  for (const auto& [at, text] : some) {
    // Each pick closes the quick pick and opens the cash panel, so both are put back by hand
    // before the next label is clicked.
    f.picCashDetail.Visible = false;
    f.picListRaiKanJai.Visible = true;
    (*groups[static_cast<size_t>(at.first)])[at.second].Click();
    EXPECT_EQ(f.txtDataEntryJai[2].Text.get(), text);
  }
}

// Each row tests one rule for the cash a fund has on the payment's day, 10 October. Cash is summed
// by fund over the CSH and DAC rows up to that day. A fund that comes to zero is left out, but one
// below zero stays listed.
TEST_F(PaymentPanelTest, FundCashInHand) {
  AddCashReceipt("020101", 1000);
  AddCashReceipt("020301", 300);
  AddRow({{"FID", "020301"}, {"D8601", int64_t{20201006}}, {"SPAP", "CSH"}, {"CSH", Baht(-300)}});  // used up
  AddRow({{"FID", "020302"}, {"D8601", int64_t{20201006}}, {"SPAP", "DAC"}, {"CSH", Baht(50)}});
  AddRow({{"FID", "020303"}, {"D8601", int64_t{20201006}}, {"SPAP", "CSH"}, {"CSH", Baht(-20)}});
  AddRow({{"FID", "020304"}, {"D8601", int64_t{20201011}}, {"SPAP", "CSH"}, {"CSH", Baht(70)}});  // later
  AddRow({{"FID", "020305"}, {"D8601", int64_t{20201010}}, {"SPAP", "BNK"}, {"CSH", Baht(80)}});
  AddRow({{"FID", "029999"}, {"D8601", int64_t{20201010}}, {"SPAP", "CSH"}, {"CSH", Baht(5)}});  // no chart item
  auto& f = StartPayment();
  f.txtDataEntryJai[2].Focus();
  f.lblSelectItemGrp1[0].Click();
  std::vector<std::string> listed;
  for (int r = 0; r < f.mfgCashDetail.Rows.get(); ++r)
    listed.push_back(f.mfgCashDetail.TextMatrix(r, 2) + "=" + f.mfgCashDetail.TextMatrix(r, 1));
  // 020301 is missing because 300 - 300 = 0, 020304 because its row is dated the 11th, and 020305
  // because a BNK row does not count even with a CSH figure. The total is 1000 + 50 - 20 + 5 =
  // 1,035, so the fund below zero lowers it.
  EXPECT_EQ(listed, (std::vector<std::string>{"020101=1,000", "020302=50", "020303=-20", "029999=5"}));
  EXPECT_EQ(f.mfgCashDetail.TextMatrix(3, 0), "");
  // A fund with no chart item has no name to show, yet its row stays, since dropping it would make
  // the list disagree with the total.
  EXPECT_EQ(f.mfgCashOnHand.Rows.get(), 4);
  EXPECT_EQ(mdMain::CashOnHandTotal, Baht(1035));
  EXPECT_EQ(f.lblCashBAL.Caption.get(), "1,035");
  EXPECT_EQ(f.mfgCashOnHand.Width.get(), 4400);

  // Seven funds widen the balances grid for its scroll bar.
  for (int k = 7; k <= 9; ++k)
    AddRow({{"FID", "02030" + std::to_string(k)}, {"D8601", int64_t{20201001}}, {"SPAP", "CSH"}, {"CSH", Baht(1)}});
  f.txtDataEntryJai[2].Focus();
  f.picListRaiKanJai.Visible = true;
  f.lblSelectItemGrp1[0].Click();
  // The four funds listed before plus 020307, 020308 and 020309 make seven.
  EXPECT_EQ(f.mfgCashDetail.Rows.get(), 7);
  EXPECT_EQ(f.mfgCashOnHand.Width.get(), 4670);
}

// Covers the three outcomes of a click on a fund: one usable cash row is taken at once, none takes
// nothing, and several open a list. Whether a row is usable depends on what its group has left, so
// each used-up receipt is paired with a payment row that carries the receipt's id in WG.
TEST_F(PaymentPanelTest, CashRowPickerChoices) {
  const int64_t only = AddCashReceipt("020101", 1000);
  const int64_t empty = AddCashReceipt("020102", 500, 20201005, {{"JCsh", Baht(500)}});
  AddRow({{"FID", "020102"},
          {"SPAP", "CSH"},
          {"CSH", Baht(-500)},
          {"HNDBal", Baht(-500)},
          {"WG", empty},
          {"SIT", "JAI"},
          {"D8601", int64_t{20201006}}});
  // Cash of documents and cash: it keeps the fund listed but is never a source row.
  AddRow({{"FID", "020102"}, {"SPAP", "DAC"}, {"CSH", Baht(100)}, {"D8601", int64_t{20201007}}});
  // The fund's cash is 200 + 300 - 300 + 400 = 600, but the 300 receipt has been paid out by the
  // row that shares its WG. Only the 200 and the 400 are left to offer.
  const int64_t a = AddCashReceipt("020301", 200);
  const int64_t usedUp = AddCashReceipt("020301", 300);
  AddRow({{"FID", "020301"},
          {"SPAP", "CSH"},
          {"CSH", Baht(-300)},
          {"HNDBal", Baht(-300)},
          {"WG", usedUp},
          {"SIT", "JAI"},
          {"D8601", int64_t{20201006}}});
  const int64_t b = AddCashReceipt("020301", 400, 20201008, {{"Item", "ค่าเทอม"}, {"TrnDate", "8 ต.ค. 63"}});

  auto& f = StartPayment();
  // Finds a fund's row by its code, so the clicks below don't depend on the order of the list.
  // Returns -1 when the fund is not listed.
  auto row = [&](const std::string& fid) {
    for (int r = 0; r < f.mfgCashDetail.Rows.get(); ++r)
      if (f.mfgCashDetail.TextMatrix(r, 2) == fid) return r;
    return -1;
  };
  // A fund with one row in hand takes it at once.
  PickTextAndFund(f, 0);
  ASSERT_EQ(f.mfgCashDetail.TextMatrix(0, 2), "020101");
  EXPECT_FALSE(f.picCashDetail.Visible.get());
  EXPECT_EQ(mdMain::SelectedIdNo, only);
  EXPECT_EQ(mdMain::SelectedCBQID, only);
  EXPECT_EQ(mdMain::SelFID, "020101");
  EXPECT_EQ(mdMain::SrcCashAvail, Baht(1000));
  EXPECT_EQ(f.lblHukJaiJak.Caption.get(), "เงินอุดหนุนรายหัวประถม");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[4]);
  ASSERT_TRUE(f.PaySource.has_value());
  EXPECT_EQ(f.PaySource->IdNo, only);

  // Its single row used up: the click takes nothing.
  f.PaySource.reset();
  mdMain::SelectedIdNo = 0;
  f.txtDataEntryJai[2].Focus();
  f.picListRaiKanJai.Visible = true;
  f.lblSelectItemGrp1[0].Click();
  f.mfgCashDetail.ClickCell(row("020102"), 0);
  EXPECT_TRUE(f.picCashDetail.Visible.get());
  EXPECT_FALSE(f.picSelectItem.Visible.get());
  EXPECT_FALSE(f.PaySource.has_value());
  EXPECT_EQ(mdMain::SelectedIdNo, 0);

  // Several rows: the list offers those with cash left, and a click takes one.
  f.mfgCashDetail.ClickCell(row("020301"), 0);
  EXPECT_TRUE(f.picSelectItem.Visible.get());
  ASSERT_EQ(f.mfgShowRecordID.Rows.get(), 2);
  EXPECT_EQ(f.mfgShowRecordID.TextMatrix(0, 0), std::to_string(a));
  EXPECT_EQ(f.mfgShowRecordID.TextMatrix(1, 0), std::to_string(b));
  // The date is stored as "8 ต.ค. 63" and shown with a space in front of the one-digit day.
  EXPECT_EQ(f.mfgShowRecordID.TextMatrix(1, 3), " 8 ต.ค. 63");
  EXPECT_EQ(f.mfgShowRecordID.TextMatrix(1, 4), "ค่าเทอม");
  EXPECT_EQ(f.mfgShowRecordID.TextMatrix(1, 5), "400");
  EXPECT_EQ(f.mfgShowRecordID.TextMatrix(1, 6), "020301");
  EXPECT_EQ(f.mfgShowRecordID.TextMatrix(1, 10), "INCM");
  f.mfgShowRecordID.ClickCell(1, 4);
  EXPECT_FALSE(f.picSelectItem.Visible.get());
  EXPECT_FALSE(f.picCashDetail.Visible.get());
  EXPECT_EQ(mdMain::SelectedIdNo, b);
  // A receipt starts its own group, so for this row the id, WG and CBQID are the same number. A
  // click on the list fills all three, together with the category and the cash available to the
  // payment.
  EXPECT_EQ(mdMain::SelectedWG, b);
  EXPECT_EQ(mdMain::SelectedCBQID, b);
  EXPECT_EQ(mdMain::SelCATR, "INCM");
  EXPECT_EQ(mdMain::SrcCashAvail, Baht(400));
  EXPECT_EQ(f.JaiMoneyForm, "CSH");
  EXPECT_EQ(MarkAt(f), "0");

  // The list's close leaves the fund list open.
  f.picCashDetail.Visible = true;
  // The picker was closed by the choice above, so the fund panel is shown by hand and the same
  // fund clicked again to bring the list back.
  f.mfgCashDetail.ClickCell(row("020301"), 0);
  f.lblCloseCashDetail02.Click();
  EXPECT_FALSE(f.picSelectItem.Visible.get());
  EXPECT_EQ(f.mfgShowRecordID.Rows.get(), 0);
  EXPECT_TRUE(f.picCashDetail.Visible.get());
}

// Three payments from one receipt of 1,000: 400 recorded, 700 refused against the 600 left, then
// 600 with tax withheld. The ids checked depend on this order, and on the refused payment using up
// none.
TEST_F(PaymentPanelTest, CashPaymentsThroughThePanel) {
  const int64_t src = AddCashReceipt("020101", 1000);
  auto& f = StartPayment();
  f.txtDataEntryJai[1].Text = " บจ.1";
  PickTextAndFund(f, 0);
  f.txtDataEntryJai[4].Type("400");
  h.Advance(800);
  ASSERT_TRUE(f.imgBtnRecdJai.Visible.get());
  f.imgBtnRecdJai.Click();

  // Ids run on from one row to the next, so the first payment after the receipt takes the next
  // number.
  const int64_t pay = src + 1;
  Row p = ReadRow(pay);
  EXPECT_EQ(p["Amt"].Cur(), Baht(400));
  EXPECT_EQ(p["Item"].Text(), "จ่ายค่าวัสดุ");
  EXPECT_EQ(p["Ref"].Text(), "บจ.1");
  EXPECT_EQ(p["FID"].Text(), "020101");
  EXPECT_EQ(p["WRKCode"].Text(), "SSDJ");
  // The link runs both ways: the payment's CSHMJ names the cash row it draws on, and that row's
  // JCsh adds up what has been drawn. A change to one side alone would leave the cash available
  // wrong.
  EXPECT_EQ(p["CSHMJ"].Int(), src);
  EXPECT_EQ(p["SIT"].Text(), "JAI");
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Baht(400));
  EXPECT_EQ(f.LastPaymentIdNo, pay);
  // The fund's cash in hand falls, and the journal is idle again with the panel emptied.
  EXPECT_EQ(f.mfgCashOnHand.TextMatrix(0, 1), "600");
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_FALSE(f.picDataEntryJai.Visible.get());
  EXPECT_EQ(f.txtDataEntryJai[4].Text.get(), "");
  EXPECT_EQ(f.lblHukJaiJak.Caption.get(), "");
  EXPECT_FALSE(f.imgChkMarkOperationJai.Visible.get());
  EXPECT_FALSE(f.PaySource.has_value());

  // More than all the cash in hand: refused with the cash in hand, nothing is
  // written and the entry stays as typed; given up, the journal is idle again.
  StartPayment();
  PickTextAndFund(f, 0);
  EXPECT_EQ(mdMain::SrcCashAvail, Baht(600));
  f.txtDataEntryJai[4].Type("700");
  const int64_t before = CountRows();
  h.ClearBoxes();
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes().back().prompt,
            "เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินสดในมือทั้งหมด\r\n"
            "เงินสดในมือทั้งหมด 600 บาท โปรดตรวจสอบอีกครั้ง");
  EXPECT_EQ(CountRows(), before);
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Baht(400));
  // Time is advanced because recording normally ends on timers; a refusal that still let one run
  // would empty the panel a moment later.
  h.Advance(1000);
  EXPECT_EQ(f.JournalMode, "AddNew");
  EXPECT_TRUE(f.picDataEntryJai.Visible.get());
  EXPECT_EQ(f.txtDataEntryJai[4].Text.get(), "700");
  // The fund cash panel may be back after the refusal; if so it is closed first, so that the
  // cancel button works on the payment panel alone.
  if (f.picCashDetail.Visible.get()) f.lblCloseCashDetail.Click();
  f.imgBtnCancelJai.Click();
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_FALSE(f.picDataEntryJai.Visible.get());
  EXPECT_TRUE(f.imgBtnAddNewRub.Visible.get());
  EXPECT_EQ(CountRows(), before);

  // With tax withheld: the tax stays in hand, waiting for remittance.
  StartPayment();
  PickTextAndFund(f, 0);
  f.txtDataEntryJai[4].Text = "";
  f.txtDataEntryJai[4].Type("600");
  f.lblMoneyFlowJai[1].Click();
  EXPECT_EQ(f.txtDataEntryJai[5].Text.get(), "6");
  f.imgBtnRecdJai.Click();
  // The payment itself takes pay + 1 and the withheld tax a row of its own, pay + 2, whose CSHMJ
  // points to the payment. The tax is one percent of 600, which is 6.
  Row tax = ReadRow(pay + 2);
  EXPECT_EQ(tax["WRKCode"].Text(), "TAXR");
  EXPECT_EQ(tax["Status"].Text(), "ROR");
  EXPECT_EQ(tax["Amt"].Cur(), Baht(6));
  EXPECT_EQ(tax["CSHMJ"].Int(), pay + 1);
  // 400 + 600 has now drawn the whole 1,000, and the source's SIT turns to "-".
  EXPECT_EQ(ReadRow(src)["SIT"].Text(), "-");
  // The group holds the tax alone: none of it is the school's to pay out.
  EXPECT_EQ(GroupCashLeft(src), Baht(6));
  EXPECT_EQ(journal::SumFundCashByWG(src), Money());
  // The marker is looked for in all the rows, so the test does not depend on where the journal
  // places the tax row.
  bool waiting = false;
  for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
    waiting = waiting || f.MarkerOfRow(r) == journal::MarkerKind::NumSongTAX;
  EXPECT_TRUE(waiting);
}

TEST_F(PaymentPanelTest, FromTheAddMenuThroughCalendarAndVoucherToTheJournal) {
  const int64_t src = AddCashReceipt("020101", 1000);
  auto& f = OpenOn(0);
  f.imgBtnAddNewRub.Click();
  f.lblMenu[2].Click();
  h.Advance(400);
  ASSERT_EQ(f.ActiveControl(), &f.txtDataEntryJai[0]);
  EXPECT_TRUE(f.picMyCalendar[1].Visible.get());
  EXPECT_EQ(f.txtDataEntryJai[0].InputLayout.get(), "00000409");
  // 1 October 2020 is a Thursday: the tenth is cell 13.
  f.calJai.Day(13).Click();
  EXPECT_EQ(f.EntryD8601, 20201010);
  ASSERT_TRUE(f.picSelectRefJai.Visible.get());
  // Plays the part of the voucher list: it leaves the number in SelRef, switches on the main
  // form's timer and closes. The number reaches the entry when that timer fires, which is why time
  // is advanced after the click.
  h.OnModal("frmShwBillJai", [&](forms::Form& list) {
    mdMain::SelRef = " บจ.1";
    forms::FormByName("frmMain_RubJai").TimerNamed("tmrBillJaiNo").Enabled = true;
    list.Unload();
  });
  f.lblSelectRefJai[0].Click();
  h.Advance(500);
  // The leading space is kept while the number stands in the box and is gone from the stored Ref
  // checked below.
  EXPECT_EQ(f.txtDataEntryJai[1].Text.get(), " บจ.1");
  EXPECT_TRUE(f.picPLAN.Visible.get());
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[2]);
  EXPECT_TRUE(f.picListRaiKanJai.Visible.get());
  f.lblSelectItemGrp8[0].Click();
  f.mfgCashDetail.ClickCell(0, 1);
  f.txtDataEntryJai[4].Type("250");
  h.Advance(800);
  f.imgBtnRecdJai.Click();
  Row p = ReadRow(src + 1);
  EXPECT_EQ(p["Item"].Text(), "จ่ายค่าไฟฟ้า");
  EXPECT_EQ(p["Ref"].Text(), "บจ.1");
  EXPECT_EQ(p["TrnDate"].Text(), "10 ต.ค. 63");
  EXPECT_EQ(p["D8601"].Int(), 20201010);
  EXPECT_EQ(p["Mnth"].Int(), 10);
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Baht(250));
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 2);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, journal::kColItem), "จ่ายค่าไฟฟ้า");
  EXPECT_EQ(IdleButtons(f), "OAEDX");
}

TEST_F(PaymentPanelTest, TheCashOnHandIsThatOfThisEntry) {
  const int64_t src = AddCashReceipt("020101", 100);
  auto& f = StartPayment();
  f.txtDataEntryJai[2].Focus();
  f.lblSelectItemGrp1[1].Click();
  f.mfgCashDetail.ClickCell(0, 0);
  ASSERT_TRUE(f.PaySource.has_value());
  // Another fund's cash goes below zero after the panel was filled; a figure left
  // from elsewhere says there is plenty.
  AddRow({{"FID", "020301"}, {"D8601", int64_t{20201008}}, {"SPAP", "CSH"}, {"CSH", Baht(-90)}});
  // Recording has to work the total out again from the rows: 100 - 90 = 10. The 50 is then
  // refused, although the chosen fund alone holds 100 and the planted total would have let it
  // through.
  mdMain::CashOnHandTotal = Baht(1000000);
  f.txtDataEntryJai[4].Type("50");
  h.ClearBoxes();
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes().back().prompt.find("เงินสดในมือทั้งหมด 10 บาท"), std::string::npos) << h.Boxes().back().prompt;
  EXPECT_EQ(mdMain::CashOnHandTotal, Baht(10));
  // The receipt and the row of -90 added above; the refused payment adds none.
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Money());
}

TEST_F(PaymentPanelTest, NoCashOnHandShowsADash) {
  auto& f = StartPayment();
  f.txtDataEntryJai[2].Focus();
  f.lblSelectItemGrp1[1].Click();
  EXPECT_EQ(f.mfgCashDetail.Rows.get(), 0);
  EXPECT_EQ(f.lblCashBAL.Caption.get(), "-");
  EXPECT_EQ(mdMain::CashOnHandTotal, Money());
  // A click on the empty list takes nothing.
  f.mfgCashDetail_Click();
  EXPECT_TRUE(f.picCashDetail.Visible.get());
  EXPECT_FALSE(f.PaySource.has_value());
}

// No cash in hand at all: a cash payment is refused with that cause, and the entry
// stays as typed.
TEST_F(PaymentPanelTest, ACashPaymentWithNoCashInHandSaysSoAndKeepsTheEntry) {
  auto& f = StartPayment();
  f.txtDataEntryJai[1].Text = "บจ.1";
  f.txtDataEntryJai[2].Text = "จ่ายค่าไฟฟ้า";
  // The item is set directly, as a picker would leave it, so that the missing cash is the one
  // thing left to refuse the payment for.
  mdMain::SelMainGrp = "02";
  mdMain::SelSubGrp = "01";
  mdMain::SelItemCode = "01";
  mdMain::SelCATR = "SSDY";
  f.txtDataEntryJai[4].Text = "50";
  f.lblMoneyFlowJai[0].Click();
  const int64_t before = CountRows();
  h.ClearBoxes();
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes().back().prompt, "เกิดความผิดพลาด... ไม่มียอดเงินสดในมือที่จะจ่าย\r\nต้องมีรายการถอนเงินสดมาก่อน");
  // The refusal must come before any picker opens; asking for an item or an account would be no
  // help when there is no cash to pay from.
  EXPECT_TRUE(h.ModalsShown().empty());
  h.Advance(1000);
  EXPECT_EQ(CountRows(), before);
  EXPECT_EQ(f.JournalMode, "AddNew");
  EXPECT_TRUE(f.picDataEntryJai.Visible.get());
  EXPECT_EQ(f.txtDataEntryJai[1].Text.get(), "บจ.1");
  EXPECT_EQ(f.txtDataEntryJai[4].Text.get(), "50");
}

TEST_F(PaymentPanelTest, TransferFromTheChosenAccount) {
  AddRow({{"FID", "020101"}, {"SPAP", "BNK"}, {"BNK", Baht(5000)}, {"BB_Id", "111-2"}, {"D8601", int64_t{20201002}}});
  auto& f = StartPayment();
  f.txtDataEntryJai[2].Text = "จ่ายค่าไฟฟ้า";
  mdMain::SelMainGrp = "02";
  mdMain::SelSubGrp = "01";
  mdMain::SelItemCode = "01";
  mdMain::SelCATR = "SSDY";
  f.txtDataEntryJai[4].Text = "1,200";
  h.OnModal("frmBookBankList", [](forms::Form& s) { s.Unload(); });
  // Ticking the transfer clears the account before the list opens, so the choice has to be handed
  // over after this click. Set any earlier, it would be lost.
  f.lblMoneyFlowJai[3].Click();
  // The account list hands back its choice.
  mdMain::SelBB_Id = "111-2";
  mdMain::SelBB_Nm = "บัญชีอุดหนุน";
  forms::FormByName("frmMain_RubJai").TimerNamed("tmrBankTransf").Enabled = true;
  h.Advance(800);
  ASSERT_EQ(f.ActiveControl(), &f.txtDataEntryJai[7]);
  f.txtDataEntryJai[7].Type("โอนให้การไฟฟ้า");
  EXPECT_TRUE(f.imgBtnRecdJai.Visible.get());
  f.imgBtnRecdJai.Click();
  Row p = ReadRow(f.LastPaymentIdNo);
  // The stored code is "BTNF", while the form's own field uses "BNKTF" for a transfer; the two are
  // not interchangeable.
  EXPECT_EQ(p["SPAP"].Text(), "BTNF");
  EXPECT_EQ(p["TFNo"].Text(), "4");
  EXPECT_EQ(p["BNK_Trnf2"].Text(), "โอนให้การไฟฟ้า");
  EXPECT_EQ(p["BB_Nm"].Text(), "บัญชีอุดหนุน");
  // 5,000 less the 1,200 transferred.
  EXPECT_EQ(GetBookBankBalance("111-2"), Baht(3800));
  // The next payment, in cash, shows no account beside the transfer option.
  StartPayment();
  EXPECT_EQ(f.lblTransferFrom.Caption.get(), "");
}

TEST_F(PaymentPanelTest, ABankPaymentPaysOnlyFromAnAccountChosenForIt) {
  // An account chosen before this payment (a bank receipt's) is not the one it pays from.
  AddRow({{"FID", "020101"}, {"SPAP", "BNK"}, {"BNK", Baht(5000)}, {"BB_Id", "111-2"}, {"D8601", int64_t{20201002}}});
  struct C {
    int payBy;  // the cash panel's choice
    const char* form;
    const char* refusal;
  };
  for (const C& c : {C{1, "CHQ", "เกิดความผิดพลาด... ท่านยังไม่ได้เลือกบัญชีธนาคารที่สั่งจ่ายเช็ค"},
                     C{2, "BNKTF", "เกิดความผิดพลาด... ท่านไม่ได้ป้อนจำนวนเงิน\r\nหรือลักษณะที่จ่าย"}}) {
    SCOPED_TRACE(c.form);
    h.ClearBoxes();
    // Planted before the panel opens, with 5,000 in the account, so a payment that took up the old
    // choice would go through and show in the balance.
    mdMain::SelBB_Id = "111-2";
    mdMain::SelBB_Nm = "บัญชีอุดหนุน";
    auto& f = StartPayment();
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp8[0].Click();
    ASSERT_EQ(mdMain::CashOnHandTotal, Money());
    // No cash in hand: the cash panel's choice asks for the item.
    h.OnModal("frmSearchVorn", [](forms::Form& s) {
      mdMain::SelMainGrp = "02";
      mdMain::SelSubGrp = "01";
      mdMain::SelItemCode = "01";
      mdMain::SelCATR = "SSDY";
      s.Unload();
    });
    // These labels are numbered differently from the payment options: here 1 is the cheque and 2
    // the transfer, where lblMoneyFlowJai uses 2 and 3.
    f.lblSelectPayBy[c.payBy].Click();
    ASSERT_EQ(f.JaiMoneyForm, c.form);
    f.txtDataEntryJai[4].Type("300");
    // A cheque without its account is told so, and the account is asked for.
    bool accountAsked = false;
    h.OnModal("frmBookBankList", [&](forms::Form& s) {
      accountAsked = true;
      s.Unload();
    });
    f.imgBtnRecdJai.Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes().back().prompt, c.refusal);
    // The two forms are refused differently: the cheque names the missing account and opens the
    // account list, while the transfer gets the general message and opens nothing.
    EXPECT_EQ(accountAsked, std::string(c.form) == "CHQ");
    EXPECT_EQ(CountRows(), 1);
    EXPECT_EQ(GetBookBankBalance("111-2"), Baht(5000));
    f.imgBtnCancelJai.Click();
    // The account handler holds a reference to accountAsked, which ends with this pass, so it has
    // to be removed before it could be called again. The item handler goes too, so that neither
    // answers a question in the next pass.
    h.ClearModal("frmSearchVorn");
    h.ClearModal("frmBookBankList");
  }
}

TEST_F(PaymentPanelTest, APaymentPaysOnlyFromAnItemChosenForIt) {
  // The item of an earlier entry (a withheld-tax receipt) is not the one a cheque pays from.
  mdMain::SelMainGrp = "02";
  mdMain::SelSubGrp = "07";
  mdMain::SelItemCode = "01";
  mdMain::SelFID = "020701";
  mdMain::SelCATR = "TAX";
  // Written to the form before the journal is opened, as an earlier entry would leave them;
  // starting the payment has to empty both.
  frmMain_RubJai().txtDataEntryJai[3].Text = "ภาษีเงินได้หัก ณ ที่จ่าย";
  frmMain_RubJai().lblHukJaiJak.Caption = "ภาษีเงินได้หัก ณ ที่จ่าย";
  auto& f = StartPayment();
  EXPECT_EQ(f.txtDataEntryJai[3].Text.get(), "");
  EXPECT_EQ(f.lblHukJaiJak.Caption.get(), "");
  f.txtDataEntryJai[2].Focus();
  f.txtDataEntryJai[2].Type("จ่ายค่าซ่อม");
  f.txtDataEntryJai[4].Focus();
  f.txtDataEntryJai[4].Type("300");
  h.OnModal("frmSearchVorn", [](forms::Form& s) { s.Unload(); });  // the kind, left without a choice
  f.lblMoneyFlowJai[2].Click();
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes().back().prompt, "เกิดความผิดพลาด... ท่านยังไม่ได้เลือกว่าจ่ายจากเงินประเภทใด");
  EXPECT_EQ(h.Boxes().back().title, "การแจ้งเตือน");
  EXPECT_EQ(CountRows(), 0);
  EXPECT_EQ(f.JournalMode, "AddNew");

  // The fund named by the cash panel pays; the cheque is then drawn on the account
  // chosen for it.
  AddCashReceipt("020101", 1000);
  AddRow({{"FID", "020101"}, {"SPAP", "BNK"}, {"BNK", Baht(5000)}, {"BB_Id", "111-2"}, {"D8601", int64_t{20201002}}});
  // A click on the paying fund's label opens the fund cash panel too, so the fund can be named
  // without touching the text already typed.
  f.lblHukJaiJak.Click();
  f.mfgCashDetail.ClickCell(0, 0);
  h.OnModal("frmBookBankList", [](forms::Form& s) {
    mdMain::SelBB_Id = "111-2";
    mdMain::SelBB_Nm = "บัญชีอุดหนุน";
    s.Unload();
  });
  f.lblMoneyFlowJai[2].Click();
  EXPECT_EQ(h.ModalsShown().back(), "frmBookBankList");
  f.imgBtnRecdJai.Click();
  // Still the one message from the refusal: with fund and account chosen, the second try records
  // without another.
  ASSERT_EQ(h.Boxes().size(), 1u);
  Row p = ReadRow(f.LastPaymentIdNo);
  EXPECT_EQ(p["FID"].Text(), "020101");
  EXPECT_EQ(p["WRKCode"].Text(), "SSDJ");
  EXPECT_EQ(p["SPAP"].Text(), "CHQ");
  EXPECT_EQ(p["BB_Id"].Text(), "111-2");
  // 5,000 less the cheque of 300. The fund was named through its cash row, but the money leaves
  // the bank account.
  EXPECT_EQ(GetBookBankBalance("111-2"), Baht(4700));
}

TEST_F(PaymentPanelTest, RefusalsKeepTheEntry) {
  AddCashReceipt("020101", 1000);
  auto& f = StartPayment();
  PickTextAndFund(f, 0);
  f.txtDataEntryJai[4].Type("500");
  f.lblMoneyFlowJai[1].Click();
  // One baht more than the 500 being paid, the smallest whole step over the limit.
  f.txtDataEntryJai[5].Text = "501";
  f.imgBtnRecdJai.Click();
  ASSERT_FALSE(h.Boxes().empty());
  EXPECT_EQ(h.Boxes().back().title, "การแจ้งเตือน");
  EXPECT_EQ(h.Boxes().back().prompt, "เกิดความผิดพลาด... ภาษีหัก ณ ที่จ่ายต้องมากกว่า 0\r\nและไม่เกินจำนวนเงินที่จ่าย");
  // The same words as the receipt panel for the same amount.
  struct C {
    const char* amount;
    const char* message;
  };
  const C amounts[] = {
      {"", "เกิดความผิดพลาด... ท่านไม่ได้ป้อนจำนวนเงิน\r\nหรือลักษณะที่จ่าย"},
      {"1.2.3", "เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง\r\nโปรดตรวจสอบอีกครั้ง"},
      {"12345678901234567890", kAmountLimitMessage},
  };
  // Option 1 is still ticked here, yet the message expected each time is the one about the amount.
  for (const C& c : amounts) {
    f.txtDataEntryJai[4].Text = c.amount;
    f.imgBtnRecdJai.Click();
    EXPECT_EQ(h.Boxes().back().prompt, c.message) << c.amount;
  }
  EXPECT_EQ(CountRows(), 1);
  EXPECT_TRUE(f.picDataEntryJai.Visible.get());
  EXPECT_EQ(f.JournalMode, "AddNew");
  EXPECT_TRUE(f.PaySource.has_value());
}

TEST_F(PaymentPanelTest, APaymentNeedsADayOfTheYearPickedForIt) {
  // Without a day picked the payment would land on whatever date an earlier use left.
  struct C {
    const char* name;
    const char* dateText;
    int64_t d8601;
    const char* message;
  };
  const int64_t src = AddCashReceipt("020101", 1000);
  // The first case keeps a valid numeric date and empties only the text, so it is the empty box
  // that counts as no day picked. The second is one day too late: budget year 2564 runs from 1
  // October 2020 to 30 September 2021.
  for (const C& c : {C{"no day", "", 20201010, "เกิดความผิดพลาด... ท่านยังไม่ได้เลือกวันที่จ่ายเงินจากปฏิทิน"},
                     C{"after the year", "1 ต.ค. 64", 20211001,
                       "เกิดความผิดพลาด... วันที่จ่ายเงินไม่อยู่ในปีงบประมาณ 2564\r\nโปรดเลือกวันที่อีกครั้ง"}}) {
    SCOPED_TRACE(c.name);
    h.ClearBoxes();
    auto& f = StartPayment();
    PickTextAndFund(f, 0);
    f.txtDataEntryJai[4].Type("100");
    // The date is replaced last because starting the payment fills in a valid one.
    f.txtDataEntryJai[0].Text = c.dateText;
    f.EntryD8601 = c.d8601;
    f.imgBtnRecdJai.Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes().back().prompt, c.message);
    EXPECT_EQ(h.Boxes().back().title, "การแจ้งเตือน");
    EXPECT_EQ(CountRows(), 1);
    EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Money());
    EXPECT_TRUE(f.picDataEntryJai.Visible.get());
    EXPECT_EQ(f.JournalMode, "AddNew");
    f.imgBtnCancelJai.Click();
  }
}

// The cash row chosen in one entry must not be charged by the next. It is tried after a cancel,
// and then within one entry where another fund's item is picked after the row.
TEST_F(PaymentPanelTest, ANewPaymentForgetsTheCashRowOfTheLastOne) {
  const int64_t src = AddCashReceipt("020101", 1000);
  auto& f = StartPayment();
  PickTextAndFund(f, 0);
  f.imgBtnCancelJai.Click();
  // Paid in cash through an item picker: no cash row is chosen in this entry.
  StartPayment();
  EXPECT_FALSE(f.PaySource.has_value());
  mdMain::SelMainGrp = "02";
  mdMain::SelSubGrp = "01";
  mdMain::SelItemCode = "01";
  mdMain::SelCATR = "SSDY";
  f.txtDataEntryJai[4].Text = "100";
  f.lblMoneyFlowJai[0].Click();
  f.imgBtnRecdJai.Click();
  Row p = ReadRow(src + 1);
  // With no cash row chosen the payment points to none and starts a group under its own id. The
  // receipt's JCsh stays at zero although the payment is in cash.
  EXPECT_EQ(p["CSHMJ"].Int(), 0);
  EXPECT_EQ(p["WG"].Int(), src + 1);
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Money());

  // A row chosen, then another fund's item picked: that row is not the one paying.
  const int64_t other = AddCashReceipt("020301", 500);
  StartPayment();
  PickTextAndFund(f, 0);
  ASSERT_EQ(f.PaySource->IdNo, src);
  // What an item picker leaves behind: the codes, fund, category and name go into the shared
  // fields, and the timer makes the form take them over. Fund 020301 differs from that of the
  // chosen row, so the row has to be dropped.
  mdMain::SelMainGrp = "02";
  mdMain::SelSubGrp = "03";
  mdMain::SelItemCode = "01";
  mdMain::SelFID = "020301";
  mdMain::SelCATR = "INCM";
  mdMain::SelName = "เงิบบำรุงการศึกษา";
  forms::FormByName("frmMain_RubJai").TimerNamed("tmrSelectVornItemJai").Enabled = true;
  h.Advance(1000);
  EXPECT_EQ(f.txtDataEntryJai[3].Text.get(), "เงิบบำรุงการศึกษา");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[4]);
  f.txtDataEntryJai[4].Text = "";
  f.txtDataEntryJai[4].Type("200");
  f.imgBtnRecdJai.Click();
  EXPECT_EQ(ReadRow(other + 1)["FID"].Text(), "020301");
  EXPECT_EQ(ReadRow(other + 1)["CSHMJ"].Int(), 0);
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Money());
  // The fund's own receipt is not drawn on either: choosing an item names the fund but picks no
  // cash row.
  EXPECT_EQ(ReadRow(other)["JCsh"].Cur(), Money());
}

TEST_F(PaymentPanelTest, ItemChosenByAPicker) {
  struct C {
    const char* fid;
    const char* shortName;
    int guide;  // 0: unchanged
    bool toAmount;
    const char* text;
  };
  auto& f = StartPayment();
  // The item decides what comes next. 020801 and 020901 leave focus on the stand-by box and show
  // guides of their own; the others go on to the amount. A short name is added to the text in
  // brackets, and an empty one adds nothing.
  for (const C& c :
       {C{"020801", "", 9, false, "จ่าย"}, C{"020901", "", 8, false, "จ่าย"}, C{"030103", "แบบ", 0, true, "จ่าย (แบบ)"},
        C{"030106", "ขาย", 0, true, "จ่าย (ขาย)"}, C{"020101", "", 5, true, "จ่าย"}}) {
    SCOPED_TRACE(c.fid);
    f.txtDataEntryJai[2].Text = "จ่าย";
    // Focus starts on the date so that arriving at the amount or the stand-by box is the picker's
    // doing.
    f.txtDataEntryJai[0].Focus();
    mdMain::SelFID = c.fid;
    mdMain::SelName = std::string("ชื่อ ") + c.fid;
    mdMain::SelShortName = c.shortName;
    // Picture 1 is put up first so that "unchanged" can be seen: a case with guide 0 must still
    // show it afterwards.
    f.picGuidJai.Picture = f.imgListGuidJai.ListImages(1).Picture;
    forms::FormByName("frmMain_RubJai").TimerNamed("tmrSelectVornItemJai").Enabled = true;
    h.Advance(1000);
    EXPECT_EQ(f.txtDataEntryJai[3].Text.get(), std::string("ชื่อ ") + c.fid);
    EXPECT_EQ(f.txtDataEntryJai[2].Text.get(), c.text);
    EXPECT_EQ(f.ActiveControl(), c.toAmount ? &f.txtDataEntryJai[4] : &f.txtStandBy);
    EXPECT_EQ(f.picGuidJai.Picture->id, "frmMain_RubJai.guidjai:" + std::to_string(c.guide ? c.guide : 1));
  }
}

TEST_F(PaymentPanelTest, PlanProjectAndActivityOfTheYearTagThePayment) {
  for (const auto& [id, name, type, year] :
       {std::tuple{"02", "แผน ข", "1", "2564"}, std::tuple{"01", "แผน ก ", "1", "2564"},
        std::tuple{"03", "แผนปีก่อน", "1", "2563"}, std::tuple{"01", "โครงการ ก", "2", "2564"},
        std::tuple{"07", "กิจกรรม ก", "3", "2564"}})
    Exec("INSERT INTO PPROJ (Id_No, Name, Type, FYear) VALUES (?, ?, ?, ?)", {id, name, type, year});
  AddCashReceipt("020101", 1000);
  auto& f = StartPayment();
  // The rows went in with 02 ahead of 01 and come out sorted by code, with the space after "แผน ก
  // " trimmed. The plan of 2563 is left out, and the project and the activity are not listed here
  // because their Type differs.
  EXPECT_EQ(f.cboPLAN.Items(), (std::vector<std::string>{"01   :   แผน ก", "02   :   แผน ข"}));
  f.picPLAN.Visible = true;
  // A plan and an activity are chosen but no project, so the stored row must carry two pairs of
  // name and code and leave the project's pair empty.
  f.cboPLAN.Choose(0);
  f.cboACT.Choose(0);
  EXPECT_EQ(f.txtPlanCode.Text.get(), "01");
  EXPECT_EQ(f.txtActCode.Text.get(), "07");
  EXPECT_EQ(f.ActiveControl(), &f.txtStandBy);
  PickTextAndFund(f, 0);
  f.txtDataEntryJai[4].Type("10");
  f.imgBtnRecdJai.Click();
  Row p = ReadRow(f.LastPaymentIdNo);
  EXPECT_EQ(p["PLN"].Text(), "แผน ก");
  EXPECT_EQ(p["PLNCode"].Text(), "01");
  EXPECT_EQ(p["PRJ"].Text(), "");
  EXPECT_EQ(p["PRJCode"].Text(), "");
  EXPECT_EQ(p["ACT"].Text(), "กิจกรรม ก");
  EXPECT_EQ(p["ACTCode"].Text(), "07");
  // The next payment starts untagged; the lists stay.
  EXPECT_EQ(f.txtPlanCode.Text.get(), "");
  EXPECT_EQ(f.cboPLAN.Text.get(), "");
  EXPECT_EQ(f.cboPLAN.ListCount(), 2);
}

}  // namespace
}  // namespace journaltest
