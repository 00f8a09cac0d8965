// The guarantee screens driven as the user drives them: a guarantee received on
// the transaction screen, deposited from its journal marker, returned on the
// transaction screen; the refusals of the record button; a bid guarantee's deposit.
#include <functional>

#include "core/calendar_picker.h"
#include "core/mdMyFunction.h"
#include "guarantee/frmEDIT_PraKun.h"
#include "guarantee/frmPraKun.h"
#include "guarantee/frmUG_PraKun_Fak_Kuun.h"
#include "guarantee_fixture.h"
#include "journal/frmShwBillJai.h"
#include "journal/rowactions_vouchers.h"
#include "journal/payment_cash.h"
#include "platform/forms/runtime.h"
#include "support/calendar_clicks.h"
#include "support/journal_stub.h"

namespace guaranteetest {
namespace {

using testsupport::JournalStub;

// Runs the real guarantee screens against a stub journal. Each screen is shown modally, so the
// user's actions are registered as a handler before Show and run while Show is waiting; assertions
// on stored rows follow after it returns. What the journal would pass to a follow-up screen or the
// editor is set directly in the mdMain globals.
class GuaranteeScreens : public GuaranteeTest {
 protected:
  void SetUp() override {
    GuaranteeTest::SetUp();
    if (HasFatalFailure()) return;
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<JournalStub>(); });
    // The override has to be in place first, or this lookup would not yield the stub whose reload
    // count is read later.
    journal_ = dynamic_cast<JournalStub*>(&forms::FormByName("frmMain_RubJai"));
    journal_->Show();
    Insert("BILL", {{"FYear", "2564"}, {"LOT", "1"}});
  }
  // A day of the month the calendar shows (month code given: chosen first).
  static void PickDay(core::CalendarPicker& cal, const std::string& monthCode, const std::string& day) {
    // A fatal assertion here ends just this helper; the calling test goes on.
    ASSERT_TRUE(cal.Box().Visible.get());
    // An empty month code keeps the month already on display, which is how later picks stay in
    // January.
    if (!monthCode.empty()) cal.MonthCombo().Choose(MonthNameOf("Stng", monthCode));
    testsupport::ClickDay(cal, std::stoi(day));
  }
  // The voucher lists, closed with a number chosen.
  void ChooseVouchers(const std::string& receipt, const std::string& payment) {
    // The numbers are captured by value because the handlers run after this function has returned.
    h.OnModal("frmShwBillRub", [receipt](forms::Form& f) {
      mdMain::SelRef = receipt;
      f.Unload();
    });
    h.OnModal("frmShwBillJai", [payment](forms::Form& f) {
      mdMain::SelRef = payment;
      f.Unload();
    });
  }
  void OnTransactionScreen(const std::function<void(class frmPraKun&)>& user) {
    // Captures user by reference, which holds because the modal Show below returns before user
    // goes out of scope; the handler is then removed so that it cannot outlive it.
    h.OnModal("frmPraKun", [&](forms::Form&) {
      // The clock is moved on before the first action so that timed work of the opening screen is
      // done.
      h.Advance(600);
      user(frmPraKun());
    });
    frmPraKun().Show(forms::vbModal);
    h.ClearModal("frmPraKun");
  }
  int64_t LastId() { return NewestRowId(); }
  void Retype(forms::TextBox& box, const std::string& text) {
    box.Focus();
    // Emptied first, since Type adds to what the box holds, as with the item text that a name is
    // typed after.
    box.Text = "";
    box.Type(text);
  }

  JournalStub* journal_ = nullptr;
};

TEST_F(GuaranteeScreens, ReceivedDepositedFromItsMarkerAndReturned) {
  ChooseVouchers("บร.1/3", "บค.1");
  // Received in cash.
  OnTransactionScreen([&](class frmPraKun& f) {
    f.lblSelectTrans[0].Click();
    EXPECT_FALSE(f.picSelectMenu2Work.Visible.get());
    // Choosing the step puts in just the book and lot; the full number arrives from the voucher
    // list after a day is picked.
    EXPECT_EQ(f.txtDataEntry[1].Text.get(), "บร.1/");
    EXPECT_EQ(f.txtDataEntry[2].Text.get(), "รับเงินประกันสัญญา");
    PickDay(f.cal, "01", "10");
    h.Advance(500);
    EXPECT_EQ(f.txtDataEntry[1].Text.get(), "บร.1/3");
    EXPECT_TRUE(f.txtDataEntry[3].HasFocus());
    f.txtDataEntry[3].Type("1500");
    EXPECT_EQ(f.txtDataEntry[3].Text.get(), "1,500");
    f.lblRecvBy[0].Click();
    f.imgBtnRecd.Click();
    // A successful record closes the screen by itself, whereas a refusal leaves it loaded.
    EXPECT_FALSE(f.Loaded());
  });
  const int64_t receipt = LastId();
  ASSERT_EQ(Text(receipt, "WRKCode"), "RB1");
  EXPECT_EQ(ReadRow(receipt).at("CSH").Cur(), Baht(1500));
  EXPECT_EQ(Text(receipt, "TrnDate"), "10 ม.ค. 64");
  // The journal's reload comes after a delay, so the count is read once time has moved on, and one
  // record must cause exactly one reload.
  h.Advance(800);
  EXPECT_EQ(journal_->reloads, 1);

  // Deposited from the journal's marker on it.
  mdMain::SubMenuCode = "NumFakZn";
  // The receipt is the first row of its chain, so its own id serves as row, link and group alike.
  mdMain::SelectedIdNo = mdMain::SelectedLinkID = mdMain::SelectedWG = receipt;
  mdMain::SelItemText = "นำเงินประกัน (เงินประกันสัญญา)ฝาก สพท.";
  h.OnModal("frmUG_PraKun_Fak_Kuun", [&](forms::Form&) {
    h.Advance(600);
    auto& f = frmUG_PraKun_Fak_Kuun();
    EXPECT_EQ(f.StepCode, "FK1");
    EXPECT_EQ(f.txtDataEntry[3].Text.get(), "1,500");
    EXPECT_TRUE(f.picChkPraKanWith.Visible.get());
    PickDay(f.cal, "", "12");
    // Just the digit is typed; the stored Ref is บฝ.7, with the book in front.
    f.txtDataEntry[1].Type("7");
    // The calendar fills the date that belongs to the focused box, so moving here turns the next
    // pick into the due date instead of the document date.
    f.txtDataEntry[4].Focus();
    PickDay(f.cal, "09", "30");
    EXPECT_TRUE(f.imgBtnRecd.Visible.get());
    f.imgBtnRecd.Click();
  });
  frmUG_PraKun_Fak_Kuun().Show(forms::vbModal);
  const int64_t deposit = LastId();
  EXPECT_EQ(Text(deposit, "WRKCode"), "FK1");
  EXPECT_EQ(Text(deposit, "Ref"), "บฝ.7");
  EXPECT_EQ(Text(deposit, "DUE"), "30 ก.ย. 64");
  EXPECT_EQ(Text(deposit, "Item"), "นำเงินประกัน (เงินประกันสัญญา)ฝาก สพท.");
  // The deposit also updates the receipt it came from, moving its STEPNOW on to 2.
  EXPECT_EQ(Text(receipt, "STEPNOW"), "2");

  // Returned on the transaction screen.
  OnTransactionScreen([&](class frmPraKun& f) {
    f.lblSelectTrans[2].Click();
    ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
    f.mfgVornTrans.ClickCell(0, 3);
    EXPECT_EQ(f.txtDataEntry[3].Text.get(), "1,500");
    // The amount of a return is taken from the chosen row and cannot be edited.
    EXPECT_FALSE(f.fraAmt.Enabled.get());
    PickDay(f.cal, "", "20");
    h.Advance(500);
    EXPECT_EQ(f.txtDataEntry[1].Text.get(), "บค.1");
    // The second pick is the return date: the 20th dates the document and the 21st ends up in
    // KNNDate.
    PickDay(f.cal, "", "21");
    f.imgBtnRecd.Click();
  });
  const int64_t ret = LastId();
  EXPECT_EQ(Text(ret, "WRKCode"), "KN1");
  EXPECT_EQ(Text(ret, "KNNDate"), "21 ม.ค. 64");
  EXPECT_EQ(Text(receipt, "Rem"), "จ่ายคืนแล้ว");
  // Once the guarantee is returned, receipt, deposit and return must cancel out in each of the six
  // money columns, not merely in total.
  for (const auto& [col, sum] : Sums(receipt)) EXPECT_EQ(sum, Money()) << col;
}

// The journal has no payee column; the prompt says where the name goes, and it is kept.
TEST_F(GuaranteeScreens, AReceiptsPromptAsksForTheNameAfterTheItemText) {
  ChooseVouchers("บร.1/3", "บค.1");
  OnTransactionScreen([&](class frmPraKun& f) {
    f.lblSelectTrans[0].Click();
    PickDay(f.cal, "01", "10");
    h.Advance(500);
    bool asked = false;
    // Prompts are drawn as captions of the form's picture, so the text is searched there and not
    // in a label.
    for (const auto& c : f.Picture->captions)
      if (c.text.find("พิมพ์ชื่อผู้วางหลักประกันต่อท้ายรายการ") != std::string::npos) asked = true;
    EXPECT_TRUE(asked);
    f.txtDataEntry[2].Focus();
    // The text starts with a blank because it is appended straight to the item text already in the
    // box.
    f.txtDataEntry[2].Type(" หจก.ก่อสร้างดี");
    f.txtDataEntry[3].Focus();
    f.txtDataEntry[3].Type("1500");
    f.lblRecvBy[0].Click();
    f.imgBtnRecd.Click();
  });
  EXPECT_EQ(Text(LastId(), "Item"), "รับเงินประกันสัญญา หจก.ก่อสร้างดี");
}

// The medium chosen first, then the amount: with a name after the item text only
// the record button is left to ask for; without one the name is still asked for.
TEST_F(GuaranteeScreens, AReceiptsGuideAsksForWhatIsStillMissing) {
  // Looks for part of a caption, so surrounding words in the prompt do not matter.
  auto asks = [](class frmPraKun& f, const std::string& text) {
    for (const auto& c : f.Picture->captions)
      if (c.text.find(text) != std::string::npos) return true;
    return false;
  };
  const std::string askName = "พิมพ์ชื่อผู้วางหลักประกันต่อท้ายรายการ";
  const std::string askRecord = "กดปุ่ม \"บันทึก\" เพื่อบันทึกรายการ";
  const struct {
    const char* what;
    std::string name;
    // Has no bearing on the case without a name, where nothing is typed either way.
    bool nameFirst;
  } cases[] = {
      {"name, then amount", " หจก.ก่อสร้างดี", true},
      {"amount, then name", " หจก.ก่อสร้างดี", false},
      {"no name", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChooseVouchers("บร.1/3", "บค.1");
    OnTransactionScreen([&](class frmPraKun& f) {
      f.lblSelectTrans[0].Click();
      PickDay(f.cal, "01", "10");
      h.Advance(500);
      // With the medium settled first, the name and the amount are what remains, and their order
      // is what the cases vary.
      f.lblRecvBy[0].Click();
      auto typeName = [&] {
        f.txtDataEntry[2].Focus();
        // For the empty name this types nothing but still moves the focus through the box, as a
        // user passing over it would.
        f.txtDataEntry[2].Type(c.name);
      };
      if (c.nameFirst) typeName();
      f.txtDataEntry[3].Focus();
      f.txtDataEntry[3].Type("1500");
      if (!c.nameFirst) typeName();
      const bool named = !c.name.empty();
      // The two prompts exclude each other: a missing name asks for the name and a present one
      // asks for the record click.
      EXPECT_EQ(asks(f, askName), !named);
      EXPECT_EQ(asks(f, askRecord), named);
      // Cancelled before leaving, so no case writes a row that the next would meet.
      f.imgBtnCancel.Click();
      f.imgExit.Click();
    });
  }
}

// Where the picture of the row's medium stands over the medium choices (the
// follow-up, the transaction screen's return), the choices are hidden: their
// edges showed around the picture. Choosing another step brings them back.
TEST_F(GuaranteeScreens, TheMediumPictureHidesTheChoicesItCovers) {
  // Three labels and three boxes make 6 when all are shown and 0 when all are hidden; a number in
  // between means that some edge still shows.
  auto choicesShown = [](guarantee::GuaranteePanelScreen& f) {
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += f.lblRecvBy[i].EffectivelyVisible() + f.lblBoxType[i].EffectivelyVisible();
    return shown;
  };
  ChooseVouchers("บร.1/3", "บค.1");
  OnTransactionScreen([&](class frmPraKun& f) {
    f.lblSelectTrans[0].Click();
    EXPECT_EQ(choicesShown(f), 6);
    PickDay(f.cal, "01", "10");
    h.Advance(500);
    f.txtDataEntry[3].Type("1500");
    // The second choice is the cheque, stored as CHQ in SPAP; it makes imgMark02 the mark to look
    // for later.
    f.lblRecvBy[1].Click();
    f.imgBtnRecd.Click();
  });
  const int64_t receipt = LastId();
  ASSERT_EQ(Text(receipt, "SPAP"), "CHQ");

  mdMain::SubMenuCode = "NumFakZn";
  mdMain::SelectedIdNo = mdMain::SelectedLinkID = mdMain::SelectedWG = receipt;
  h.OnModal("frmUG_PraKun_Fak_Kuun", [&](forms::Form&) {
    h.Advance(600);
    auto& f = frmUG_PraKun_Fak_Kuun();
    ASSERT_TRUE(f.picChkPraKanWith.EffectivelyVisible());
    EXPECT_EQ(choicesShown(f), 0);
    EXPECT_FALSE(f.imgMark02.EffectivelyVisible());
    // Left without recording, so the receipt still awaits its deposit and is the one row listed on
    // the transaction screen below.
    f.imgBtnCancel.Click();
  });
  frmUG_PraKun_Fak_Kuun().Show(forms::vbModal);

  OnTransactionScreen([&](class frmPraKun& f) {
    f.lblSelectTrans[1].Click();
    ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
    f.mfgVornTrans.ClickCell(0, 3);
    ASSERT_TRUE(f.picChkPraKanWith.EffectivelyVisible());
    EXPECT_EQ(choicesShown(f), 0);
    EXPECT_FALSE(f.imgMark02.EffectivelyVisible());
    // The medium comes from the chosen row, although the choices for it are hidden.
    EXPECT_EQ(f.MoneyForm, "CHQ");
    f.imgBtnCancel.Click();
    EXPECT_FALSE(f.picChkPraKanWith.EffectivelyVisible());
    // Back on a receipt the user has to choose a medium again, so all six controls must return.
    f.lblSelectTrans[0].Click();
    EXPECT_EQ(choicesShown(f), 6);
    f.imgBtnCancel.Click();
    f.imgExit.Click();
  });
}

// On a 1366-wide screen the follow-up and the editor stay within it, and a
// return names its two dates apart.
TEST_F(GuaranteeScreens, TheFormsFitTheScreenAndAReturnShowsEachDateOnce) {
  // With this code the follow-up screen opens as a return, the step that has two dates to show.
  mdMain::SubMenuCode = "RubKuunZn";
  for (forms::Form* f :
       {static_cast<forms::Form*>(&frmUG_PraKun_Fak_Kuun()), static_cast<forms::Form*>(&frmEDIT_PraKun())}) {
    SCOPED_TRACE(f->Name());
    h.OnModal(f->Name(), [&](forms::Form& shown) {
      EXPECT_GE(shown.Left.get(), 0);
      // The right edge is Left plus Width; together with the check on Left, the whole width must
      // lie on the screen.
      EXPECT_LE(shown.Left.get() + shown.Width.get(), forms::Screen().Width);
      shown.Unload();
    });
    f->Show(forms::vbModal);
  }
  auto& f = frmUG_PraKun_Fak_Kuun();
  const std::string returnDate = "วันที่คืน";
  // ListImages counts from 1, so the loop runs up to and including Count.
  for (int n = 1; n <= f.imgListBGKuun.Count(); ++n) {
    int seen = 0;
    // The two pictures are read as one, because the caption must appear once across both: a count
    // of 2 would mean that each draws it, and 0 that neither does.
    for (const forms::Picture* p : {&f.imgListBGKuun.ListImages(n).Picture, &f.imgListDueAndKuun.ListImages(2).Picture})
      for (const auto& c : p->captions) seen += c.text == returnDate;
    EXPECT_EQ(seen, 1) << n;
  }
}

TEST_F(GuaranteeScreens, TheRecordButtonRefusesAndWritesNothing) {
  struct Case {
    const char* label;
    bool day;
    const char* amount;
    bool medium;
    const char* says;
  };
  // Each case breaks one input and leaves the others valid, so the message can be tied to that
  // input. An amount of 0 and an empty amount are told apart: the first must be more than 0, the
  // second is incomplete.
  const Case cases[] = {
      {"no day", false, "500", true, "ยังไม่ได้เลือกวันที่"}, {"two points", true, "1.2.3", true, "จำนวนเงินไม่ถูกต้อง"},
      {"zero", true, "0", true, "มากกว่า 0"},           {"no medium", true, "500", false, "ไม่ครบถ้วน"},
      {"no amount", true, "", true, "ไม่ครบถ้วน"},
  };
  ChooseVouchers("บร.1/3", "บค.1");
  for (const Case& c : cases) {
    OnTransactionScreen([&](class frmPraKun& f) {
      f.lblSelectTrans[3].Click();
      if (c.day) {
        PickDay(f.cal, "01", "10");
        // Gives the voucher list time to open and be answered; without a picked day there is
        // nothing to wait for.
        h.Advance(500);
      }
      Retype(f.txtDataEntry[3], c.amount);
      if (c.medium) f.lblRecvBy[1].Click();
      // Boxes pile up over the cases, so each case counts from where it began and expects exactly
      // one more.
      const size_t boxes = h.Boxes().size();
      f.imgBtnRecd.Visible = true;
      f.imgBtnRecd.Click();
      ASSERT_EQ(h.Boxes().size(), boxes + 1) << c.label;
      EXPECT_NE(LastBox().prompt.find(c.says), std::string::npos) << c.label << ": " << LastBox().prompt;
      // The screen must stay open after a refusal so that the entry can be corrected.
      EXPECT_TRUE(f.Loaded()) << c.label;
      f.imgBtnCancel.Click();
      f.imgExit.Click();
    });
  }
  // Checked once at the end: a row written by any of the cases would show here.
  EXPECT_EQ(CountRows(), 0);
}

// Guarantee cash of 1,500 of which 600 was lent (as an older file may hold): its
// deposit with the area office, from the marker or on the transaction screen,
// takes no more than the group still holds, and the group stays at zero or above.
TEST_F(GuaranteeScreens, ACashDepositTakesNoMoreThanItsGroupHolds) {
  for (const bool fromMarker : {true, false}) {
    SCOPED_TRACE(fromMarker ? "from the marker" : "on the transaction screen");
    // Both ways start from an empty table and a reset id counter, so the second does not meet the
    // first one's receipt.
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t receipt = guarantee::RecordGuaranteeStep(Entry("RB1", "CSH", 1500), 0, 0, 0);
    // The loan is written straight into the table, bypassing the recorder. Its -600 in CSH and
    // HNDBal shares the receipt's WG, leaving the group 1,500 - 600 = 900, while the receipt's own
    // amount is still 1,500.
    AddRow({{"Id_No", receipt + 1},
            {"D8601", int64_t{20210111}},
            {"FTran", "J"},
            {"WRKCode", "YMJ"},
            {"FID", "020801"},
            {"CATR", "PKN"},
            {"SPAP", "CSH"},
            {"SIT", "DBT"},
            {"Status", "ROR"},
            {"Amt", Baht(600)},
            {"CSH", -Baht(600)},
            {"HNDBal", -Baht(600)},
            {"DBT", Baht(600)},
            {"WG", receipt},
            {"LinkID", receipt},
            {"CBQID", receipt},
            {"CSHMJ", receipt}});
    // Starts the count afresh, since one box is expected for each way.
    h.ClearBoxes();
    if (fromMarker) {
      mdMain::SubMenuCode = "NumFakZn";
      mdMain::SelectedIdNo = mdMain::SelectedLinkID = mdMain::SelectedWG = receipt;
      mdMain::SelItemText = "นำเงินประกัน (เงินประกันสัญญา)ฝาก สพท.";
      h.OnModal("frmUG_PraKun_Fak_Kuun", [&](forms::Form&) {
        h.Advance(600);
        auto& f = frmUG_PraKun_Fak_Kuun();
        PickDay(f.cal, "", "12");
        f.txtDataEntry[1].Type("7");
        f.txtDataEntry[4].Focus();
        PickDay(f.cal, "09", "30");
        f.imgBtnRecd.Click();
        EXPECT_TRUE(f.Loaded());
        // The refused screen is still open, and the modal Show would not return until it is
        // closed.
        f.Unload();
      });
      frmUG_PraKun_Fak_Kuun().Show(forms::vbModal);
      h.ClearModal("frmUG_PraKun_Fak_Kuun");
    } else {
      OnTransactionScreen([&](class frmPraKun& f) {
        f.lblSelectTrans[1].Click();
        ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
        f.mfgVornTrans.ClickCell(0, 3);
        PickDay(f.cal, "", "12");
        h.Advance(500);
        f.txtDataEntry[1].Type("7");
        f.txtDataEntry[4].Focus();
        PickDay(f.cal, "09", "30");
        f.imgBtnRecd.Visible = true;
        f.imgBtnRecd.Click();
        EXPECT_TRUE(f.Loaded());
        f.imgBtnCancel.Click();
        f.imgExit.Click();
      });
    }
    ASSERT_EQ(h.Boxes().size(), 1u);
    // The message must name what the group still holds, 900, not the 1,500 asked for.
    EXPECT_NE(h.Boxes()[0].prompt.find("900"), std::string::npos) << h.Boxes()[0].prompt;
    // The receipt and the loan; a deposit that slipped through would be a third row.
    EXPECT_EQ(CountRows(), 2);
    // A refusal must leave the receipt untouched too, still at its first step.
    EXPECT_EQ(Text(receipt, "STEPNOW"), "1");
    EXPECT_EQ(journal::SumFundCashByWG(receipt), Baht(900));
  }
}

// A return number typed on the follow-up screen is entered in the return book, so
// that the book's register offers the next number; typed again for another
// document it is refused, whichever screen takes it.
TEST_F(GuaranteeScreens, AReturnNumberIsEnteredInItsBookAndGivenToOneDocumentOnly) {
  // Both chains stop after the deposit, so each is open for a return and the two can compete for
  // one number.
  const Chain a = RecordChain("CHQ", guarantee::Recorder::Transaction, false, true, false);
  const Chain b = RecordChain("CHQ", guarantee::Recorder::Transaction, false, true, false);
  auto returnFromMarker = [&](const Chain& c, const std::string& number) {
    mdMain::SubMenuCode = "RubKuunZn";
    // The marker stands on the deposit, so the row is the deposit while link and group remain the
    // receipt.
    mdMain::SelectedIdNo = c.deposit;
    mdMain::SelectedLinkID = mdMain::SelectedWG = c.receipt;
    mdMain::SelItemText = "คืนเงินประกันสัญญา";
    h.OnModal("frmUG_PraKun_Fak_Kuun", [&](forms::Form&) {
      h.Advance(600);
      auto& f = frmUG_PraKun_Fak_Kuun();
      ASSERT_EQ(f.StepCode, "KN1");
      EXPECT_EQ(f.txtDataEntry[1].Text.get(), "บค.");
      PickDay(f.cal, "", "20");
      f.txtDataEntry[1].Focus();
      // Typed without clearing the box, so 1 follows the book already there and makes บค.1.
      f.txtDataEntry[1].Type(number);
      f.txtDataEntry[4].Focus();
      PickDay(f.cal, "", "21");
      f.imgBtnRecd.Visible = true;
      f.imgBtnRecd.Click();
      // Still loaded means refused; closing it here lets the same helper serve the accepted and
      // the refused return.
      if (f.Loaded()) f.Unload();
    });
    frmUG_PraKun_Fak_Kuun().Show(forms::vbModal);
    h.ClearModal("frmUG_PraKun_Fak_Kuun");
  };
  returnFromMarker(a, "1");
  const int64_t ret = LastId();
  ASSERT_EQ(Text(ret, "WRKCode"), "KN1");
  EXPECT_EQ(Text(ret, "Ref"), "บค.1");
  EXPECT_EQ(Text(ret, "CodeJ"), "BK");

  // The register of the return book offers the next number.
  mdMain::BillBookCode = "BK";
  mdMain::CallerTag.clear();
  auto& reg = frmShwBillJai();
  reg.Show();
  h.Advance(600);
  // The last line of the grid is the number on offer: with บค.1 taken it must be บค.2.
  const int last = reg.mfgVornTrans.Rows.get() - 1;
  EXPECT_EQ(Trim(reg.mfgVornTrans.TextMatrix(last, journal::kBillColRef)), "บค.2");
  reg.Unload();

  // The same number for the other guarantee: refused on both screens, nothing written.
  h.ClearBoxes();
  returnFromMarker(b, "1");
  // Here the taken number is chosen from the list, not typed, and must be refused all the same.
  ChooseVouchers("บร.1/3", "บค.1");
  OnTransactionScreen([&](class frmPraKun& f) {
    f.lblSelectTrans[2].Click();
    // Chain a has been returned, so the list holds just the deposit of chain b.
    ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
    f.mfgVornTrans.ClickCell(0, 3);
    PickDay(f.cal, "", "20");
    h.Advance(500);
    EXPECT_EQ(f.txtDataEntry[1].Text.get(), "บค.1");
    PickDay(f.cal, "", "21");
    f.imgBtnRecd.Click();
    EXPECT_TRUE(f.Loaded());
    f.imgBtnCancel.Click();
    f.imgExit.Click();
  });
  // One refusal from the follow-up screen and one from the transaction screen.
  ASSERT_EQ(h.Boxes().size(), 2u);
  for (const auto& box : h.Boxes()) EXPECT_NE(box.prompt.find("ถูกใช้ไปแล้ว"), std::string::npos) << box.prompt;
  EXPECT_EQ(LastId(), ret);
  // Chain b must stay at the step it had reached, ready to be returned under another number.
  EXPECT_EQ(Text(b.deposit, "STEPNOW"), "2");
}

TEST_F(GuaranteeScreens, ABidGuaranteeIsDepositedAsOne) {
  // GRT is neither cash nor cheque, yet its money is kept in the CHQ column, as the -800 on the
  // deposit below shows.
  const int64_t receipt = guarantee::RecordGuaranteeStep(Entry("RB2", "GRT", 800), 0, 0, 0);
  mdMain::SubMenuCode = "NumFakZn";
  mdMain::SelectedIdNo = mdMain::SelectedLinkID = mdMain::SelectedWG = receipt;
  mdMain::SelItemText = "นำเงินประกัน (เงินประกันซอง)ฝาก สพท.";
  h.OnModal("frmUG_PraKun_Fak_Kuun", [&](forms::Form&) {
    h.Advance(600);
    auto& f = frmUG_PraKun_Fak_Kuun();
    EXPECT_EQ(f.StepCode, "FK2");
    EXPECT_EQ(f.mfgVornTrans.Rows.get(), 1);
    PickDay(f.cal, "", "12");
    // No voucher number is typed here, and the deposit is recorded nonetheless.
    f.txtDataEntry[4].Focus();
    PickDay(f.cal, "", "28");
    f.imgBtnRecd.Click();
  });
  frmUG_PraKun_Fak_Kuun().Show(forms::vbModal);
  const int64_t deposit = LastId();
  EXPECT_EQ(Text(deposit, "WRKCode"), "FK2");
  EXPECT_EQ(Text(deposit, "FID"), "020901");
  EXPECT_EQ(Text(deposit, "Item"), "นำเงินประกัน (เงินประกันซอง)ฝาก สพท.");
  EXPECT_EQ(ReadRow(deposit).at("CHQ").Cur(), -Baht(800));
  EXPECT_EQ(Text(receipt, "STEPNOW"), "2");
  EXPECT_EQ(Text(receipt, "Status"), "");
}

}  // namespace
}  // namespace guaranteetest

namespace guaranteetest {
namespace {

TEST_F(GuaranteeScreens, TheEditorLoadsByKindAndRefusesANewMediumOnADepositedChain) {
  ChooseVouchers("บร.1/3", "บค.1");
  // Left without a return so that both the receipt and the deposit can be opened in the editor on
  // a chain already deposited.
  const Chain c = RecordChain("CHQ", guarantee::Recorder::Transaction, false, true, false);
  struct Case {
    int64_t id;
    const char* code;
    bool amountOpen, mediumPicture, secondDate;
    const char* field4;
  };
  // The receipt's amount may be edited and the deposit's may not. Entry gives a receipt no second
  // date, so the 30 ก.ย. 64 in its hidden field stems from the deposit.
  const Case cases[] = {{c.receipt, "RB1", true, false, false, "30 ก.ย. 64"},
                        {c.deposit, "FK1", false, true, true, "30 ก.ย. 64"}};
  for (const Case& k : cases) {
    mdMain::SubMenuCode = k.code;
    mdMain::SelectedIdNo = k.id;
    // A value other than 0, so that the check at the end can tell that the editor has reset it.
    mdMain::SelectedLinkID = 5;
    h.OnModal("frmEDIT_PraKun", [&](forms::Form&) {
      h.Advance(600);
      auto& f = frmEDIT_PraKun();
      EXPECT_EQ(f.fraAmt.Enabled.get(), k.amountOpen) << k.code;
      EXPECT_EQ(f.picPraKunBy.Visible.get(), k.mediumPicture) << k.code;
      // The medium's picture stands over the choices: they are hidden under it.
      int choices = 0;
      for (int i = 0; i < 3; ++i) choices += f.lblRecvBy[i].EffectivelyVisible() + f.lblBoxType[i].EffectivelyVisible();
      EXPECT_EQ(choices, k.mediumPicture ? 0 : 6) << k.code;
      EXPECT_EQ(f.imgMark02.EffectivelyVisible(), !k.mediumPicture) << k.code;
      // The note on what is edited where stands clear of the picture, within the form.
      ASSERT_TRUE(f.picRemark.Visible.get()) << k.code;
      // Left plus Width of the picture is its right edge; the note must start there or further
      // right.
      if (k.mediumPicture) EXPECT_GE(f.picRemark.Left.get(), f.picPraKunBy.Left.get() + f.picPraKunBy.Width.get());
      EXPECT_LE(f.picRemark.Left.get() + f.picRemark.Width.get(), f.Width.get()) << k.code;
      EXPECT_EQ(f.picRefKuun.Visible.get(), k.secondDate) << k.code;
      // The second date's box lies within the window, above its frame.
      EXPECT_LE(f.picRefKuun.Top.get() + f.picRefKuun.Height.get() + 400, f.Height.get()) << k.code;
      EXPECT_EQ(f.txtDataEntry[3].Text.get(), "1,000") << k.code;
      EXPECT_EQ(f.txtDataEntry[4].Text.get(), k.field4) << k.code;
      EXPECT_EQ(f.MediumNo, "2") << k.code;
      if (k.amountOpen) {
        // The chain was recorded as a cheque, medium 2, so choosing cash is a real change, and the
        // deposit already made rules it out.
        f.lblRecvBy[0].Click();
        f.imgBtnRecd.Visible = true;
        f.imgBtnRecd.Click();
        EXPECT_NE(LastBox().prompt.find("เปลี่ยนลักษณะหลักประกันไม่ได้"), std::string::npos);
        EXPECT_TRUE(f.Loaded());
      }
      f.imgBtnCancel.Click();
    });
    // The handler above runs inside Show, so this snapshot still holds the row as it was before
    // the editor opened.
    const Row before = ReadRow(k.id);
    frmEDIT_PraKun().Show(forms::vbModal);
    h.ClearModal("frmEDIT_PraKun");
    // Covers the refused change of medium as well as the cancel: not one column of the row may
    // differ.
    EXPECT_EQ(Changes(k.id, before), "") << k.code;
    EXPECT_EQ(mdMain::SelectedLinkID, 0);
  }
}

}  // namespace
}  // namespace guaranteetest
