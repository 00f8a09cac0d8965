// The small choosers of the journal screen's entry panels and what each hands
// over: receipt reference and receipt-book number, payment voucher book, cash
// detail with its pay-by choice, the payment's own text.
#include <string>

#include "core/lookups.h"
#include "journal_fixture.h"

namespace {

// Works the journal screen's choosers as a user would, with clicks, keys and a clock the test
// moves on, and checks what each choice leaves behind. Results travel through text boxes, form
// fields such as JaiMoneyFlowOption, and the shared mdMain values CallerTag, BillBookCode and
// SelRef. Where a choice opens another form, a handler plays that form: it may set SelRef, enables
// a timer on the journal and unloads, and the text arrives once the clock has moved. Loops unload
// the journal after each case so the next one opens it anew.
Money B(int64_t baht) { return Money::FromBaht(baht); }

class ChoosersTest : public journaltest::JournalScreenTest {
 protected:
  // The journal on October with the receipt panel open in add mode.
  class frmMain_RubJai& ReceiptPanel() {
    auto& f = OpenOn(0);
    f.JournalMode = "AddNew";
    f.picDataEntryRub.Visible = true;
    // The handler is called directly because the button is hidden until an entry has made its
    // first choice.
    f.imgDocRef_Click();
    return f;
  }
  class frmMain_RubJai& PaymentPanel(const std::string& mode = "AddNew") {
    auto& f = OpenOn(0);
    f.JournalMode = mode;
    f.picDataEntryJai.Visible = true;
    return f;
  }
  // Reads the stored book numbers straight from the table as "year:number". Listing every year
  // shows both a duplicate row and a change to the wrong year.
  std::vector<std::string> Lots() {
    std::vector<std::string> out;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT FYear, LOT FROM BILL ORDER BY FYear", cn);
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs["FYear"].Text() + ":" + rs["LOT"].Text());
    rs.Close();
    cn.Close();
    return out;
  }
};

// --- Receipt reference --------------------------------------------------------------

TEST_F(ChoosersTest, ReceiptReferenceChoicesFillTheReference) {
  struct Case {
    int choice;
    const char* reference;
    int caret;
  };
  // The caret belongs after the prefilled text. It is counted in characters, not bytes: the two
  // Thai letters, the dot and two digits make 5.
  const Case cases[] = {{1, "บก.28", 5}, {2, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    auto& f = ReceiptPanel();
    EXPECT_TRUE(f.picSelectRefRub.Visible.get());
    EXPECT_EQ(f.picSelectRefRub.Picture.get(), f.imgListRubRefType.ListImages(6).Picture);
    // Old values go into the box and the shared fields first, so the checks below show that the
    // choice replaces or clears them.
    f.txtDataEntryRub[1].Text = "old";
    mdMain::RubBankMode = "1";
    mdMain::BillBookCode = "BJ";
    mdMain::SelRef = "x";
    f.lblSelectRefRub[c.choice].Click();
    EXPECT_EQ(f.txtDataEntryRub[1].Text.get(), c.reference);
    EXPECT_EQ(f.txtDataEntryRub[1].SelStart.get(), c.caret);
    EXPECT_TRUE(f.txtDataEntryRub[1].HasFocus());
    // The joined text is empty only if all three values are.
    EXPECT_EQ(mdMain::RubBankMode + mdMain::BillBookCode + mdMain::SelRef, "");
    // The tick picture sits two places after the choice: choice 1 shows image 3, choice 2 shows
    // image 4.
    EXPECT_EQ(f.imgChkRubRefType.Picture.get(), f.imgListRubRefType.ListImages(c.choice + 2).Picture);
    EXPECT_FALSE(f.picSelectRefRub.Visible.get());
    EXPECT_TRUE(f.imgDocRef.Visible.get());
    EXPECT_TRUE(f.picGuidRub.Visible.get());
    EXPECT_EQ(f.picGuidRub.Picture.get(), f.imgListGuidRub.ListImages(10).Picture);
    EXPECT_TRUE(h.ModalsShown().empty());
    // The reference can be chosen again.
    f.imgDocRef.Click();
    EXPECT_TRUE(f.picSelectRefRub.Visible.get());
    f.Unload();
  }
}

TEST_F(ChoosersTest, ReceiptVoucherListHandsItsNumberBack) {
  auto& f = ReceiptPanel();
  std::string tag, book;
  forms::Picture during;
  // This handler stands in for the voucher list. It notes the tag, the book and the chooser's
  // picture while the list is open, since the chooser is hidden again by the time the click
  // returns.
  h.OnModal("frmShwBillRub", [&](forms::Form& s) {
    tag = mdMain::CallerTag;
    book = mdMain::BillBookCode;
    during = f.picSelectRefRub.Picture.get();
    // The number must be in SelRef before the timer fires, because the journal takes it from
    // there.
    mdMain::SelRef = "บร.12/34";
    forms::FormByName("frmMain_RubJai").TimerNamed("tmrBillRubNo").Enabled = true;
    s.Unload();
  });
  f.lblSelectRefRub[0].Click();
  EXPECT_EQ(h.ModalsShown().back(), "frmShwBillRub");
  EXPECT_EQ(tag, "RubJaiRub");
  EXPECT_EQ(book, "BR");
  EXPECT_EQ(during, f.imgListRubRefType.ListImages(7).Picture);
  EXPECT_FALSE(f.picSelectRefRub.Visible.get());
  EXPECT_TRUE(f.imgDocRef.Visible.get());
  // The number is not in the box as soon as the list closes; it arrives when the enabled timer
  // runs.
  h.Advance(300);
  EXPECT_EQ(f.txtDataEntryRub[1].Text.get(), "บร.12/34");
}

TEST_F(ChoosersTest, ReceiptVoucherListClosedWithoutAChoiceLeavesAnEmptyReference) {
  auto& f = ReceiptPanel();
  f.txtDataEntryRub[1].Text = "old";
  // The handler below starts the timer without setting SelRef. The box can only end up empty if
  // the click cleared this leftover before opening the list.
  mdMain::SelRef = "stale";
  h.OnModal("frmShwBillRub", [&](forms::Form& s) {
    forms::FormByName("frmMain_RubJai").TimerNamed("tmrBillRubNo").Enabled = true;
    s.Unload();
  });
  f.lblSelectRefRub[0].Click();
  h.Advance(300);
  EXPECT_EQ(f.txtDataEntryRub[1].Text.get(), "");
}

TEST_F(ChoosersTest, ClosingTheReferenceChooserShowsItsGuidance) {
  auto& f = ReceiptPanel();
  f.picGuidRub.Visible = false;  // as the calendar's day click leaves it
  f.lblCloseSelectRefRub.Click();
  EXPECT_FALSE(f.picSelectRefRub.Visible.get());
  EXPECT_TRUE(f.picGuidRub.Visible.get());
  EXPECT_EQ(f.picGuidRub.Picture.get(), f.imgListGuidRub.ListImages(3).Picture);
  // The guidance asks for a kind of number: the chooser can be opened again.
  ASSERT_TRUE(f.imgDocRef.Visible.get());
  f.imgDocRef.Click();
  EXPECT_TRUE(f.picSelectRefRub.Visible.get());
}

// The way back to the chooser belongs to the entry that chose: the next entry
// starts without it, and gets it with its own first choice.
TEST_F(ChoosersTest, ANewReceiptEntryStartsWithoutTheReferenceButton) {
  auto& f = ReceiptPanel();
  f.lblSelectRefRub[2].Click();
  ASSERT_TRUE(f.imgDocRef.Visible.get());
  // Enabling this timer starts a new entry. It is expected to switch itself off and to hide the
  // button the previous entry had gained.
  f.tmrStartRub.Enabled = true;
  h.Advance(1000);
  EXPECT_FALSE(f.tmrStartRub.Enabled.get());
  EXPECT_FALSE(f.imgDocRef.Visible.get());
  f.imgDocRef_Click();
  f.lblSelectRefRub[1].Click();
  EXPECT_TRUE(f.imgDocRef.Visible.get());
}

// --- Receipt-book number ---------------------------------------------------------------

TEST_F(ChoosersTest, BookNumberIsAddedOnceAndThenChangedForTheFiscalYear) {
  // A number from another fiscal year, which has to stay at 7 through both the adding and the
  // changing below.
  Exec("INSERT INTO BILL (FYear, LOT) VALUES ('2563', '7')");
  auto& f = ReceiptPanel();
  f.imgSetBill.Click();
  EXPECT_TRUE(f.fraSetBill.Visible.get());
  EXPECT_EQ(f.fraSetBill.Caption.get(), "ใบเสร็จ เล่มที่");
  EXPECT_EQ(f.txtBill.Text.get(), "");
  EXPECT_FALSE(f.imgRecdBill.Visible.get());

  // The blanks around the number are typed on purpose: it is stored as "12".
  f.txtBill.Type(" 12 ");
  EXPECT_TRUE(f.imgRecdBill.Visible.get());
  f.imgRecdBill.Click();
  EXPECT_EQ(Lots(), (std::vector<std::string>{"2563:7", "2564:12"}));
  EXPECT_FALSE(f.fraSetBill.Visible.get());
  EXPECT_EQ(f.txtBill.Text.get(), "");

  // Opened again, the stored number shows with its save button.
  f.imgSetBill.Click();
  EXPECT_EQ(f.txtBill.Text.get(), "12");
  EXPECT_TRUE(f.imgRecdBill.Visible.get());
  // The second save has to change the row for 2564, not add another: the list still holds one
  // entry for each year.
  f.txtBill.Text = "13";
  f.imgRecdBill.Click();
  EXPECT_EQ(Lots(), (std::vector<std::string>{"2563:7", "2564:13"}));
  EXPECT_EQ(GetBillLot("2564"), "13");
}

TEST_F(ChoosersTest, BlankBookNumberCannotBeSavedAndCloseDiscardsIt) {
  auto& f = ReceiptPanel();
  f.imgSetBill.Click();
  f.txtBill.Type("   ");
  EXPECT_FALSE(f.imgRecdBill.Visible.get());
  // The save button is hidden for a blank number, so its handler is called directly to show that
  // it refuses blanks by itself and leaves the frame open.
  f.imgRecdBill_Click();
  EXPECT_TRUE(Lots().empty());
  EXPECT_TRUE(f.fraSetBill.Visible.get());

  // Now there is something to save, so closing really has a typed number to discard.
  f.txtBill.Type("9");
  f.imgCloseSetBill.Click();
  EXPECT_FALSE(f.fraSetBill.Visible.get());
  EXPECT_FALSE(f.imgRecdBill.Visible.get());
  EXPECT_EQ(f.txtBill.Text.get(), "");
  EXPECT_TRUE(Lots().empty());
}

TEST_F(ChoosersTest, BookNumberWithAQuoteIsStoredAsTyped) {
  auto& f = ReceiptPanel();
  f.imgSetBill.Click();
  // The quote would end an SQL text literal. Getting the whole string back shows that it was
  // stored as a value and not read as part of the statement.
  f.txtBill.Type("1'); DELETE FROM BILL; --");
  f.imgRecdBill.Click();
  EXPECT_EQ(GetBillLot("2564"), "1'); DELETE FROM BILL; --");
}

// --- Payment voucher chooser --------------------------------------------------------------

TEST_F(ChoosersTest, PaymentVoucherBooksOpenTheVoucherList) {
  struct Case {
    int choice;
    const char* book;
  };
  // The first two choices each stand for a voucher book: 0 opens the list for BJ, 1 for BK.
  for (const Case& c : {Case{0, "BJ"}, Case{1, "BK"}}) {
    SCOPED_TRACE(c.choice);
    auto& f = PaymentPanel();
    // PaymentPanel opens only the entry panel, so the chooser is shown by hand.
    f.picSelectRefJai.Visible = true;
    std::string tag, book;
    forms::Picture during;
    h.OnModal("frmShwBillJai", [&](forms::Form& s) {
      tag = mdMain::CallerTag;
      book = mdMain::BillBookCode;
      during = f.picSelectRefJai.Picture.get();
      // The leading blank is expected back in the box: this reference is taken over exactly as the
      // list gave it.
      mdMain::SelRef = " บจ.5";
      forms::FormByName("frmMain_RubJai").TimerNamed("tmrBillJaiNo").Enabled = true;
      s.Unload();
    });
    f.lblSelectRefJai[c.choice].Click();
    EXPECT_EQ(h.ModalsShown().back(), "frmShwBillJai");
    EXPECT_EQ(tag, "RubJaiJai");
    EXPECT_EQ(book, c.book);
    EXPECT_EQ(during, f.imgListSelectDocRef.ListImages(2).Picture);
    EXPECT_TRUE(f.imgCheckBillType.Visible.get());
    EXPECT_EQ(f.imgCheckBillType.Left.get(), 2030);
    // The tick moves to the chosen line, 10 below the top of its label, while its left edge stays
    // the same for both.
    EXPECT_EQ(f.imgCheckBillType.Top.get(), f.lblSelectRefJai[c.choice].Top.get() + 10);
    h.Advance(500);
    EXPECT_EQ(f.txtDataEntryJai[1].Text.get(), " บจ.5");
    EXPECT_FALSE(f.picSelectRefJai.Visible.get());
    f.Unload();
  }
}

TEST_F(ChoosersTest, PaymentWithoutAVoucherBookMovesOnToTheText) {
  // These two choices open no list. They clear the reference typed before and move the focus on to
  // the payment text.
  for (int choice : {2, 3}) {
    SCOPED_TRACE(choice);
    auto& f = PaymentPanel();
    f.picSelectRefJai.Visible = true;
    f.txtDataEntryJai[1].Text = "บจ.1";
    f.lblSelectRefJai[choice].Click();
    EXPECT_TRUE(h.ModalsShown().empty());
    EXPECT_FALSE(f.picSelectRefJai.Visible.get());
    EXPECT_EQ(f.txtDataEntryJai[1].Text.get(), "");
    EXPECT_TRUE(f.txtDataEntryJai[2].HasFocus());
    EXPECT_EQ(f.imgCheckBillType.Top.get(), f.lblSelectRefJai[choice].Top.get() + 10);
    f.Unload();
  }
}

TEST_F(ChoosersTest, ClosingThePaymentVoucherChooserHidesIt) {
  auto& f = PaymentPanel();
  f.picSelectRefJai.Visible = true;
  f.lblColseSelectRefJai.Click();
  EXPECT_FALSE(f.picSelectRefJai.Visible.get());
}

// --- Cash detail and pay-by ------------------------------------------------------------

TEST_F(ChoosersTest, CashDetailOpensOnlyWhileAddingOrEditing) {
  struct Case {
    const char* mode;
    bool opens;
  };
  // An empty mode and "Del" are the ones that must not open the detail.
  for (const Case& c : {Case{"AddNew", true}, Case{"Edit", true}, Case{"", false}, Case{"Del", false}}) {
    SCOPED_TRACE(c.mode);
    auto& f = PaymentPanel(c.mode);
    f.lblHukJaiJak.Click();
    EXPECT_EQ(f.picCashDetail.Visible.get(), c.opens);
    // The cancel button gives way to the cash detail: it is hidden while the detail is open and
    // stays visible when the click did nothing.
    EXPECT_EQ(f.imgBtnCancelJai.Visible.get(), !c.opens);
    if (c.opens) {
      EXPECT_EQ(f.picCashDetail.Left.get(), 5190);
      EXPECT_EQ(f.picCashDetail.Top.get(), 4660);
      EXPECT_EQ(f.picGuidJai.Picture.get(), f.imgListGuidJai.ListImages(2).Picture);
      EXPECT_TRUE(f.txtStandBy.HasFocus());
    }
    f.Unload();
  }
}

TEST_F(ChoosersTest, EditLabelsReopenTheCashDetailOnlyWhileAdding) {
  // In both modes the fund label opens the detail the first time. The difference shows afterwards:
  // the edit label and the cover over the fields reopen it in "AddNew" but not in "Edit".
  for (const char* mode : {"AddNew", "Edit"}) {
    SCOPED_TRACE(mode);
    auto& f = PaymentPanel(mode);
    f.lblHukJaiJak.Click();
    f.lblCloseCashDetail.Click();
    EXPECT_FALSE(f.picCashDetail.Visible.get());
    EXPECT_TRUE(f.imgBtnCancelJai.Visible.get());
    f.lblEditJai[1].Click();
    EXPECT_EQ(f.picCashDetail.Visible.get(), std::string(mode) == "AddNew");
    // Hidden again first, so the next check shows the effect of clicking the cover and not what
    // the edit label left open.
    f.picCashDetail.Visible = false;
    f.picEditHiderJai.Visible = true;
    f.picEditHiderJai.Click();
    EXPECT_EQ(f.picCashDetail.Visible.get(), std::string(mode) == "AddNew");
    f.Unload();
  }
}

TEST_F(ChoosersTest, PayByLeadsToAChequeOrATransferWhateverTheCashInHand) {
  struct Case {
    int choice;
    Money cash;
  };
  // Cash in hand is no reason to refuse a payment from the bank. The first choice
  // is a cheque, the second a transfer: each ticks its own way of paying.
  const Case cases[] = {{1, B(0)}, {2, B(-5)}, {1, Money::FromSatang(1)}, {2, B(300)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    const bool cheque = c.choice == 1;
    auto& f = PaymentPanel();
    f.lblHukJaiJak.Click();
    // Set once the screen is open, so that nothing done while opening can replace the amount of
    // this case.
    mdMain::CashOnHandTotal = c.cash;
    mdMain::CallerTag = "RubJai";
    // The check inside the handler counts only if the handler runs, so this flag records that the
    // picker really opened.
    bool picked = false;
    h.OnModal("frmSearchVorn", [&](forms::Form& s) {
      picked = true;
      EXPECT_EQ(mdMain::CallerTag, "RubJaiJai");
      s.Unload();
    });
    f.lblSelectPayBy[c.choice].Click();
    EXPECT_FALSE(f.picCashDetail.Visible.get());
    EXPECT_TRUE(f.imgBtnCancelJai.Visible.get());
    EXPECT_TRUE(picked);
    EXPECT_EQ(f.JaiMoneyFlowOption, cheque ? "3" : "4");
    EXPECT_EQ(f.JaiMoneyForm, cheque ? "CHQ" : "BNKTF");
    EXPECT_FALSE(f.txtDataEntryJai[5].Visible.get());
    EXPECT_EQ(f.txtDataEntryJai[6].Visible.get(), cheque) << "the cheque number";
    EXPECT_FALSE(f.txtDataEntryJai[7].Visible.get());
    // The tick boxes are numbered one above the choices: a cheque ticks box 2, a transfer box 3.
    // The flow option is one higher again, "3" and "4".
    const int ticked = cheque ? 2 : 3;
    EXPECT_TRUE(f.imgChkMarkOperationJai.Visible.get());
    EXPECT_EQ(f.imgChkMarkOperationJai.Left.get(), f.lblCheckBoxOperationJai[ticked].Left.get() + 20);
    EXPECT_EQ(f.imgChkMarkOperationJai.Top.get(), f.lblCheckBoxOperationJai[ticked].Top.get() + 20);
    // Closing the picker without a choice reports nothing: the panel stays as it is.
    h.Advance(2000);
    EXPECT_TRUE(f.picDataEntryJai.Visible.get());
    f.Unload();
    // The handler holds a reference to `picked`, which ends with this pass of the loop, so it is
    // removed before it could be called again.
    h.OnModal("frmSearchVorn", nullptr);
  }
}

TEST_F(ChoosersTest, FirstPayByChoiceDoesNothing) {
  auto& f = PaymentPanel();
  f.lblHukJaiJak.Click();
  // With no cash in hand the first choice still does nothing: the detail stays open, no flow
  // option is set and no form appears.
  mdMain::CashOnHandTotal = B(0);
  f.lblSelectPayBy[0].Click();
  EXPECT_TRUE(f.picCashDetail.Visible.get());
  EXPECT_EQ(f.JaiMoneyFlowOption, "");
  EXPECT_TRUE(h.ModalsShown().empty());
  // So it is shown as the hint of the fund list, not as a button; the other two are buttons.
  EXPECT_FALSE(f.lblSelectPayBy[0].ActsAsButton());
  EXPECT_EQ(f.lblSelectPayBy[0].Caption.get(), "เลือกประเภทเงินที่จ่ายจากตาราง");
  EXPECT_TRUE(f.lblSelectPayBy[1].ActsAsButton());
  EXPECT_TRUE(f.lblSelectPayBy[2].ActsAsButton());
}

// --- Own payment text ------------------------------------------------------------------

TEST_F(ChoosersTest, OwnTextIsTypedInThaiAndTakenOverAsThePaymentText) {
  auto& f = PaymentPanel();
  f.picListRaiKanJai.Visible = true;
  // Hidden by hand, so that seeing it at the end proves that taking the text over brings it back.
  f.imgBtnCancelJai.Visible = false;
  f.lblSelectOther.Click();
  EXPECT_TRUE(f.imgChkOther.Visible.get());
  EXPECT_TRUE(f.txtDataEntryJaiOther.Visible.get());
  EXPECT_FALSE(f.imgSelfEntry.Visible.get());
  // The focus comes from a timer of half a second: one millisecond short of it the box must not
  // have it yet.
  h.Advance(499);
  EXPECT_FALSE(f.txtDataEntryJaiOther.HasFocus());
  h.Advance(1);
  EXPECT_TRUE(f.txtDataEntryJaiOther.HasFocus());
  EXPECT_EQ(f.txtDataEntryJaiOther.InputLayout.get(), "0000041e");
  EXPECT_FALSE(f.tmrOther.Enabled.get());

  // The button shows from the third key on: the check reads the text before the key.
  f.txtDataEntryJaiOther.Type("ค่");
  EXPECT_FALSE(f.imgSelfEntry.Visible.get());
  f.txtDataEntryJaiOther.Type("า");
  EXPECT_TRUE(f.imgSelfEntry.Visible.get());
  // The blank at the end is dropped when the text is taken over.
  f.txtDataEntryJaiOther.Type("ถ่ายเอกสาร ");

  f.imgSelfEntry.Click();
  EXPECT_EQ(f.OwnTextFlag, "Y");
  EXPECT_EQ(f.txtDataEntryJai[2].Text.get(), "ค่าถ่ายเอกสาร");
  // The caret stands after the last of 13 characters, with tone marks counted as characters of
  // their own.
  EXPECT_EQ(f.txtDataEntryJai[2].SelStart.get(), 13);
  EXPECT_TRUE(f.txtDataEntryJai[2].HasFocus());
  EXPECT_FALSE(f.picListRaiKanJai.Visible.get());
  EXPECT_FALSE(f.imgChkOther.Visible.get());
  EXPECT_FALSE(f.imgSelfEntry.Visible.get());
  EXPECT_EQ(f.txtDataEntryJaiOther.Text.get(), "");
  EXPECT_TRUE(f.imgBtnCancelJai.Visible.get());
  EXPECT_EQ(f.picGuidJai.Picture.get(), f.imgListGuidJai.ListImages(14).Picture);
  // The hint names the button that changes the fund paid from, and the two
  // buttons say what each changes.
  ASSERT_FALSE(f.picGuidJai.Picture->lines.empty());
  // The caption is compared with the words inside the hint picture, so renaming the button without
  // changing the hint fails here.
  EXPECT_NE(f.picGuidJai.Picture->lines[0].find("\"" + f.lblEditJai[0].ButtonFace.get() + "\""), std::string::npos);
  EXPECT_EQ(f.lblEditJai[0].ButtonFace.get(), "เปลี่ยนเงินที่จ่าย");
  EXPECT_NE(f.lblEditJai[1].ButtonFace.get(), f.lblEditJai[0].ButtonFace.get());
}

TEST_F(ChoosersTest, EnterTakesTheOwnTextAsItsButtonDoes) {
  auto& f = PaymentPanel();
  f.picListRaiKanJai.Visible = true;
  f.lblSelectOther.Click();
  h.Advance(500);
  f.txtDataEntryJaiOther.Type("ค");
  // Enter on too short a text must leave both the list and the letter in place, so typing can
  // simply go on: the next keys complete the same word.
  f.txtDataEntryJaiOther.PressKey(forms::vbKeyReturn);  // one letter is not yet a text
  EXPECT_TRUE(f.picListRaiKanJai.Visible.get());
  EXPECT_EQ(f.txtDataEntryJaiOther.Text.get(), "ค");
  f.txtDataEntryJaiOther.Type("่าไฟ");
  f.txtDataEntryJaiOther.PressKey(forms::vbKeyReturn);
  EXPECT_EQ(f.txtDataEntryJai[2].Text.get(), "ค่าไฟ");
  EXPECT_EQ(f.OwnTextFlag, "Y");
  EXPECT_FALSE(f.picListRaiKanJai.Visible.get());
  EXPECT_TRUE(f.txtDataEntryJai[2].HasFocus());
}

TEST_F(ChoosersTest, ClosingThePaymentItemListGoesBackToThePanel) {
  auto& f = PaymentPanel();
  f.picListRaiKanJai.Visible = true;
  // Opening the list hides nothing here since it is shown directly, so the button is hidden by
  // hand to see it come back.
  f.imgBtnCancelJai.Visible = false;
  f.imgClosePayList.Click();
  EXPECT_FALSE(f.picListRaiKanJai.Visible.get());
  EXPECT_TRUE(f.imgBtnCancelJai.Visible.get());
  EXPECT_TRUE(f.txtStandBy.HasFocus());
}

// --- Payment cancel ---------------------------------------------------------------------

TEST_F(ChoosersTest, PaymentCancelClearsThePanelAndItsChoices) {
  auto& f = PaymentPanel();
  f.lblHukJaiJak.Click();
  f.picListRaiKanJai.Visible = true;
  f.picMyCalendar[1].Visible = true;
  // Every box, choice and mode is given a value first, so each empty result below comes from the
  // cancel.
  for (int i = 0; i <= 8; ++i) f.txtDataEntryJai[i].Text = "x";
  f.lblHukJaiJak.Caption = "เงินอุดหนุน";
  f.OwnTextFlag = "Y";
  f.JaiMoneyFlowOption = "4";
  f.CalendarMode = "J0";
  f.txtSendZoneReady.Text = "Y";
  f.cboPLAN.Text = "1   :   แผน";
  // Cancelling must also give the month selector back, or the user could not change the month
  // afterwards.
  f.picSelectMonth2.Enabled = false;
  // Opening the cash detail hid this button, so it is shown again before it can be clicked.
  f.imgBtnCancelJai.Visible = true;
  f.imgBtnCancelJai.Click();
  for (forms::PictureBox* p :
       {&f.picListRaiKanJai, &f.picDataEntryJai, &f.picCashDetail, &f.picMyCalendar[1], &f.picEditHiderJai})
    EXPECT_FALSE(p->Visible.get()) << p->Name();
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(f.txtDataEntryJai[i].Text.get(), "") << i;
  EXPECT_EQ(f.lblHukJaiJak.Caption.get(), "");
  // Joined, so one check covers all four. JournalMode was "AddNew" from opening the panel, and the
  // other three were set above.
  EXPECT_EQ(f.JournalMode + f.OwnTextFlag + f.JaiMoneyFlowOption + f.CalendarMode, "");
  EXPECT_EQ(f.txtSendZoneReady.Text.get(), "");
  EXPECT_EQ(f.cboPLAN.Text.get(), "");
  EXPECT_TRUE(f.picSelectMonth2.Enabled.get());
  EXPECT_EQ(journaltest::IdleButtons(f), "OA--X");
}

}  // namespace
