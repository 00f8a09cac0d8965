// The receipt panel of the journal screen, driven as the user drives it: from the
// add button through the item, date, voucher, amount and money flow to the row in
// the grid, and every way the record button refuses.
#include "core/journal_rules.h"
#include "core/mdMyFunction.h"
#include "core/calendar_picker.h"
#include "journal/receipt_save.h"
#include "panel_driver.h"

namespace journaltest {
namespace {

// Two refusals share this text, the blank amount and the missing money flow. The tests compare the
// whole prompt for equality, so the spelling and the line break have to match the screen's message
// exactly.
constexpr const char* kMissingMessage = "เกิดความผิดพลาด... ท่านไม่ได้ป้อนจำนวนเงิน\r\nหรือลักษระการรับ";

// The helpers cut an entry into stages. StartReceipt stops with the focus in the date field, and
// FillCash goes on from there and stops just before the record button. A test can therefore spoil,
// replace or add a step between the two.
class ReceiptPanelTest : public JournalScreenTest {
 protected:
  // Opens the journal on fiscal position `pos`, adds a receipt and picks the
  // per-head subsidy in the item list; the date field has the focus after.
  class frmMain_RubJai& StartReceipt(int pos = 3) {
    // Positions count from 0 at October, the first month of the fiscal year, so the default 3 is
    // January 2564. That is the month of the 15 January date that FillCash picks.
    auto& f = OpenOn(pos);
    PickItem(f);
    return f;
  }
  // Add, then the per-head subsidy from the item list.
  void PickItem(class frmMain_RubJai& f) { PickPerHeadSubsidy(h, f); }

  // A day of the receipt calendar, as the user takes it (the date field has the focus).
  void PickDay(class frmMain_RubJai& f, int64_t d8601) { PickCalendarDay(f, 0, d8601); }

  // Date, reference, amount and cash: everything a cash receipt needs.
  void FillCash(class frmMain_RubJai& f, const std::string& amount = "1500") {
    // The day has to come first, because PickDay relies on the date field having the focus.
    // 20210115 lies inside fiscal year 2564, which runs from 1 October 2020 to 30 September 2021.
    PickDay(f, 20210115);
    // A receipt number already used in the year is refused, and some tests record more than one
    // receipt through this helper, so the number is asked from FreshVoucher instead of being fixed
    // here.
    f.txtDataEntryRub[1].Type(FreshVoucher("บร.1/", 5));
    f.txtDataEntryRub[1].PressKey(13);
    f.txtDataEntryRub[4].Type(amount);
    // Choosing the flow also brings up the record button, which stays hidden while only the date,
    // reference and amount are filled in.
    f.lblMoneyFlowRub[0].Click();
  }
};

TEST_F(ReceiptPanelTest, ACashReceiptFromTheAddButtonToTheGrid) {
  // This October row gives the journal a history: it takes number 1, so the receipt becomes number
  // 2, and its 100 baht must show up in the cash balance checked after recording.
  AddRow({{"D8601", 20201020}, {"Odr", 1}, {"Item", "ตุลาคม"}, {"CSH", Money::FromBaht(100)}});
  // The journal opens on October on purpose. The receipt is dated in January, so the later check
  // of JournalMonth can tell a journal that moved from one that stayed where it was.
  auto& f = StartReceipt(0);
  EXPECT_TRUE(f.picDataEntryRub.Visible.get());
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[0]);
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:1");
  EXPECT_TRUE(f.picGuidRub.Visible.get());
  // These are Windows keyboard layout ids: US English for the date, and Thai, checked below, for
  // the reference, which starts with Thai letters.
  EXPECT_EQ(f.txtDataEntryRub[0].InputLayout.get(), "00000409");

  PickDay(f, 20210115);
  // The field shows the Buddhist year, which is 543 ahead: 2021 + 543 = 2564, shortened to 64.
  EXPECT_EQ(f.txtDataEntryRub[0].Text.get(), "15 ม.ค. 64");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[1]);
  EXPECT_EQ(f.txtDataEntryRub[1].InputLayout.get(), "0000041e");
  f.txtDataEntryRub[1].Type("บร.1/5");
  f.txtDataEntryRub[1].PressKey(13);
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[4]);
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:5");
  f.txtDataEntryRub[4].Type("1500");
  EXPECT_EQ(f.txtDataEntryRub[4].Text.get(), "1,500");
  EXPECT_FALSE(f.imgBtnRecdRub.Visible.get());
  f.lblMoneyFlowRub[0].Click();
  EXPECT_TRUE(f.imgChkMarkOperationRub.Visible.get());
  // There is a single check mark, moved to the box of the chosen flow, so its position is what
  // tells which flow is marked. MoneyFlowChoices checks the vertical position for each of the
  // four.
  EXPECT_EQ(f.imgChkMarkOperationRub.Left.get(), f.lblCheckBoxOperationRub[0].Left.get() + 20);
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:8");
  ASSERT_TRUE(f.imgBtnRecdRub.Visible.get());
  f.imgBtnRecdRub.Click();

  EXPECT_TRUE(h.Boxes().empty());
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = '2564' AND Id_No = 2", cn);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["FTran"].Text(), "R");
  EXPECT_EQ(rs["WRKCode"].Text(), "SSDR");
  EXPECT_EQ(rs["FID"].Text(), "020103");
  EXPECT_EQ(rs["D8601"].Int(), 20210115);
  EXPECT_EQ(rs["Mnth"].Text(), "01");
  // Mnth holds the calendar month, while iMnth counts from October as 1, so January is 4. The day
  // order below is 1 because the October row belongs to another day.
  EXPECT_EQ(rs["iMnth"].Int(), 4);
  EXPECT_EQ(rs["Odr"].Int(), 1);
  EXPECT_EQ(rs["TrnDate"].Text(), "15 ม.ค. 64");
  EXPECT_EQ(rs["Ref"].Text(), "บร.1/5");
  EXPECT_EQ(rs["CodeJ"].Text(), "BR");
  EXPECT_EQ(rs["Item"].Text(), "รับเงินอุดหนุนรายหัว");
  EXPECT_EQ(rs["CSH"].Cur(), Money::FromBaht(1500));
  EXPECT_EQ(rs["HNDBal"].Cur(), Money::FromBaht(1500));
  EXPECT_EQ(rs["TFNo"].Text(), "1");
  EXPECT_EQ(rs["SIT"].Text(), "HND");
  rs.Close();
  cn.Close();

  // The journal moved to January, the month of the receipt, and is idle.
  EXPECT_EQ(f.JournalMonth, "01");
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, journal::kColItem), "รับเงินอุดหนุนรายหัว");
  // The balance carries October forward: 100 + 1,500 = 1,600. The caption is searched for the
  // figure because it may hold other text around it.
  EXPECT_NE(f.lblCashBAL.Caption->find("1,600"), std::string::npos) << f.lblCashBAL.Caption.get();
  EXPECT_EQ(f.lblDate2Day.Caption.get(), "ณ 15 มกราคม 2564");
  EXPECT_FALSE(f.picDataEntryRub.Visible.get());
  EXPECT_EQ(IdleButtons(f), "OAEDX");
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(f.RubMoneyFlowOption, "");
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:2");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(f.txtDataEntryRub[i].Text.get(), "") << i;
  EXPECT_FALSE(f.imgChkMarkOperationRub.Visible.get());

  // The next receipt of the same day is the day's second.
  PickItem(f);
  // The receipt just recorded has cleared the panel, so the whole entry is filled again. The new
  // row is number 3 in the year but order 2 on 15 January.
  FillCash(f, "20");
  f.imgBtnRecdRub.Click();
  OpenReadConnection(cn);
  rs.Open("SELECT Odr FROM VORN02 WHERE FYear = '2564' AND Id_No = 3", cn);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["Odr"].Int(), 2);
  rs.Close();
  cn.Close();
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 2);
}

// The amount typed again key by key, as the user corrects it.
void Retype(class frmMain_RubJai& f, const std::string& amount) {
  // FillCash has left 1,500 in the field. Emptying it first keeps those digits out of the amount
  // under test.
  f.txtDataEntryRub[4].Text = "";
  f.txtDataEntryRub[4].Type(amount);
}

TEST_F(ReceiptPanelTest, RefusalsWriteNothing) {
  // A case starts from a complete cash receipt, and spoil breaks one thing in it, so the message
  // can be traced to that one check. The names are more than labels: the loop compares some of
  // them to choose extra checks, and renaming such a case here alone would change what is checked
  // for it.
  struct C {
    const char* name;
    std::function<void(class frmMain_RubJai&)> spoil;
    const char* message;
  };
  const C cases[] = {
      {"blank amount", [](auto& f) { f.txtDataEntryRub[4].Text = "   "; }, kMissingMessage},
      {"no money flow",
       [](auto& f) {
         // The flow is emptied directly, since the panel offers no click that takes a choice back.
         // The record button is set visible so that the click reaches the check for the flow.
         f.RubMoneyFlowOption.clear();
         f.imgBtnRecdRub.Visible = true;
       },
       kMissingMessage},
      {"no date in this entry", [](auto& f) { f.txtDataEntryRub[0].Text = ""; },
       "เกิดความผิดพลาด... ท่านยังไม่ได้เลือกวันที่รับเงินจากปฏิทิน"},
      {"date after the fiscal year",
       [](auto& f) {
         // 1 October 2021 is the first day after fiscal year 2564. The text is set along with the
         // number because an empty date field has a refusal of its own. The case before the year,
         // 30 September 2020, changes the number alone, which shows that the range is judged by
         // EntryD8601 and not by the text.
         f.EntryD8601 = 20211001;
         f.txtDataEntryRub[0].Text = "1 ต.ค. 64";
       },
       "เกิดความผิดพลาด... วันที่รับเงินไม่อยู่ในปีงบประมาณ 2564\r\nโปรดเลือกวันที่อีกครั้ง"},
      {"date before the fiscal year", [](auto& f) { f.EntryD8601 = 20200930; },
       "เกิดความผิดพลาด... วันที่รับเงินไม่อยู่ในปีงบประมาณ 2564\r\nโปรดเลือกวันที่อีกครั้ง"},
      {"amount that is no number", [](auto& f) { f.txtDataEntryRub[4].Text = "1.2.3"; },
       "เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง\r\nโปรดตรวจสอบอีกครั้ง"},
      // Amounts the year's totals could not hold, or that are no baht and satang.
      {"more than two decimals", [](auto& f) { Retype(f, "12.345"); }, kAmountLimitMessage},
      {"a tenth of a satang", [](auto& f) { Retype(f, "0.001"); }, kAmountLimitMessage},
      {"ten thousand million", [](auto& f) { Retype(f, "10000000000"); }, kAmountLimitMessage},
      {"an amount that overflows two receipts on", [](auto& f) { Retype(f, "500000000000000"); }, kAmountLimitMessage},
      // Past what a sum can hold: shown as typed, refused with the limit.
      {"seventeen nines", [](auto& f) { Retype(f, "99999999999999999"); }, kAmountLimitMessage},
      // A cheque is deposited by its number.
      {"cheque without its number",
       [](auto& f) {
         // Choosing the cheque replaces the cash flow set by FillCash. The number is then filled
         // with spaces, which have to count as no number at all.
         f.lblMoneyFlowRub[2].Click();
         f.txtDataEntryRub[5].Text = "  ";
       },
       journal::kNoChequeNumberMessage},
      // The account list is left without a choice.
      {"bank without an account", [](auto& f) { f.lblMoneyFlowRub[1].Click(); },
       "เกิดความผิดพลาด... ท่านยังไม่ได้เลือกบัญชีธนาคารที่รับเงินเข้า"},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one database and one list of messages. The reset and the cleared list let
    // the loop expect exactly one message, and the row count can stay at 0 throughout because no
    // case may write.
    forms::Runtime::Get().Reset();
    h.ClearBoxes();
    // The bank flow opens this account list as a modal form. The handler has to be in place before
    // the click, and it closes the list without choosing, which is the very state the last case
    // needs.
    h.OnModal("frmBnkAccIN", [](forms::Form& s) { s.Unload(); });
    auto& f = StartReceipt();
    FillCash(f);
    c.spoil(f);
    f.imgBtnRecdRub.Click();
    // This is an assertion rather than an expectation because the next lines read the last
    // message, which does not exist when the list is empty.
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes().back().prompt, c.message);
    EXPECT_EQ(h.Boxes().back().title, "การแจ้งเตือน");
    EXPECT_EQ(JournalRows(), 0);
    // The entry stays open to be put right.
    EXPECT_TRUE(f.picDataEntryRub.Visible.get());
    EXPECT_EQ(f.JournalMode, "AddNew");
    // (the cheque's flow names the cheque in the text)
    if (std::string(c.name) != "cheque without its number")
      EXPECT_EQ(f.txtDataEntryRub[2].Text.get(), "รับเงินอุดหนุนรายหัว");
    if (std::string(c.name) == "cheque without its number") EXPECT_TRUE(f.txtDataEntryRub[5].HasFocus());
    // Amounts are normally grouped while they are typed, as 1500 becomes 1,500. This one is too
    // large for that and has to stay as the user typed it.
    if (std::string(c.name) == "seventeen nines") EXPECT_EQ(f.txtDataEntryRub[4].Text.get(), "99999999999999999");
  }
}

// A date typed into the date field (then Tab or Enter) is taken as the same day
// clicked in the calendar would be; one that is no day is refused in Thai, with
// the calendar open and what was typed kept, and no day stands for it.
TEST_F(ReceiptPanelTest, ADateTypedIsTakenOrRefusedInThai) {
  auto& f = StartReceipt();
  forms::TextBox& date = f.txtDataEntryRub[0];
  // Years are Buddhist, in four digits or two: 2563 is 2020, and both 2564 and 64 are 2021. 2021
  // is no leap year, so 28/2/64 becomes 20210228 while 29/2/64 is no day. September ends at 30 and
  // there is no month 13. For a refused date the shown text equals the typed text and the day
  // number is 0.
  const struct {
    const char* typed;
    int leave;  // the key that leaves the field
    const char* shown;
    int64_t d8601;
  } cases[] = {
      {"5/10/2563", forms::vbKeyTab, "5 ต.ค. 63", 20201005},
      {"31/9/2564", forms::vbKeyTab, "31/9/2564", 0},
      {"29/2/64", forms::vbKeyReturn, "29/2/64", 0},
      {"28/2/64", forms::vbKeyReturn, "28 ก.พ. 64", 20210228},
      {"1/13/2564", forms::vbKeyTab, "1/13/2564", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    h.ClearBoxes();
    // Entering the field opens the calendar, and the check below makes sure of it, so that a
    // calendar found closed after a good date was closed by taking that date.
    date.Focus();
    ASSERT_TRUE(f.picMyCalendar[0].Visible.get());
    date.Type(c.typed);
    date.PressKey(c.leave);
    EXPECT_EQ(date.Text.get(), c.shown);
    // The second case follows a good one, so EntryD8601 still holds 20201005 when 31/9/2564 is
    // typed. It must drop to 0, or the earlier day would stand for the refused one.
    EXPECT_EQ(f.EntryD8601, c.d8601);
    if (c.d8601 != 0) {
      EXPECT_TRUE(h.Boxes().empty());
      EXPECT_TRUE(f.txtDataEntryRub[1].HasFocus());
      EXPECT_FALSE(f.picMyCalendar[0].Visible.get());
    } else {
      ASSERT_EQ(h.Boxes().size(), 1u);
      EXPECT_EQ(h.Boxes().back().prompt, core::kBadTypedDateMessage);
      EXPECT_TRUE(date.HasFocus());
      EXPECT_TRUE(f.picMyCalendar[0].Visible.get());
      // A record now asks for the day.
      date.Text = "";
    }
  }
}

TEST_F(ReceiptPanelTest, TheLargestAmountIsRecordedTwiceAndTheJournalStillOpens) {
  // Two receipts are needed because the limit protects totals, not just a single row. Together
  // they make 19,999,999,999.98, and the journal is opened again afterwards to show that it can
  // still add up the year.
  for (int i = 0; i < 2; ++i) {
    forms::Runtime::Get().Reset();
    auto& f = StartReceipt();
    FillCash(f);
    // This is one satang below ten thousand million, the amount that RefusalsWriteNothing expects
    // to be refused, so the two tests hold the limit from both sides.
    f.txtDataEntryRub[4].Text = "9,999,999,999.99";
    f.imgBtnRecdRub.Click();
    // The streamed message is evaluated only when the expectation fails, which means the list has
    // an entry, so back() is not called on an empty list.
    EXPECT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
  }
  EXPECT_EQ(JournalRows(), 2);
  forms::Runtime::Get().Reset();
  auto& f = OpenOn(3);
  EXPECT_TRUE(f.Visible.get());
  EXPECT_TRUE(h.Boxes().empty());
}

// A receipt number is given to one document of the year: one the year has used,
// however it is spaced, is refused and nothing is written.
TEST_F(ReceiptPanelTest, AReceiptNumberAlreadyUsedIsRefused) {
  // The stored number has a space after the slash and the typed one has none. They are equal only
  // when spacing is ignored, which is the point of the test.
  AddRow({{"D8601", 20201020}, {"Ref", "บร.1/ 5"}, {"CodeJ", "BR"}, {"Item", "รับก่อน"}});
  auto& f = StartReceipt();
  PickDay(f, 20210115);
  f.txtDataEntryRub[1].Type("บร.1/5");
  f.txtDataEntryRub[1].PressKey(13);
  f.txtDataEntryRub[4].Type("1500");
  f.lblMoneyFlowRub[0].Click();
  f.imgBtnRecdRub.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes()[0].prompt.find("ถูกใช้ไปแล้ว"), std::string::npos);
  EXPECT_EQ(JournalRows(), 1);
  EXPECT_EQ(f.JournalMode, "AddNew");
  // The refused entry is still open, so changing the number is enough. The message count staying
  // at 1 means that no second refusal came, and the row count goes from the seeded row to 2.
  f.txtDataEntryRub[1].Text = "บร.1/6";
  f.imgBtnRecdRub.Click();
  EXPECT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(JournalRows(), 2);
}

// Only a number of a numbered book is one document's: a form's name or an
// account's reference is on many rows, and a receipt kept unchanged keeps its
// own number even where an older row carries the same text.
TEST_F(ReceiptPanelTest, WhichReferencesTheYearHasUsedAlready) {
  struct C {
    const char* name;
    std::vector<Row> rows;
    int64_t edited;  // the row rewritten in edit mode; 0 adds a receipt
    std::function<void(class frmMain_RubJai&)> reference;
    bool recorded;
  };
  auto typed = [](const char* text) {
    // The returned function outlives this call, so it keeps its own copy of the pointer. That
    // works because the callers pass string literals, which live for the whole program.
    return [text](class frmMain_RubJai& f) {
      f.txtDataEntryRub[1].Text = "";
      f.txtDataEntryRub[1].Type(text);
    };
  };
  const Row tax = {{"D8601", 20201020}, {"WRKCode", "TAXR"}, {"FID", "020701"}, {"Ref", "บก.28"}};
  const Row receipt5 = {{"D8601", 20201020}, {"WRKCode", "SSDR"}, {"Ref", "บร.1/5"}, {"CodeJ", "BR"}};
  Row receipt6 = receipt5;
  receipt6["Ref"] = "บร.1/6";
  // In the two edit cases row 1 is rewritten. In the first, rows 1 and 2 both carry บร.1/5 and row
  // 1 keeps it, so the save goes through. In the second, row 1 gives up its own number for บร.1/6,
  // which belongs to row 2, and is refused.
  const C cases[] = {
      {"the withheld-tax form chosen", {tax}, 0, [](auto& f) { f.lblSelectRefRub[1].Click(); }, true},
      {"the withheld-tax form typed", {tax}, 0, typed("บก. 28"), true},
      {"an account's reference", {{{"D8601", 20201020}, {"Ref", "บช.987-6"}}}, 0, typed("บช.987-6"), true},
      {"a receipt number used", {receipt5}, 0, typed("บร.1/ 5"), false},
      {"an unchanged receipt another row shares", {receipt5, receipt5}, 1, typed("บร.1/5"), true},
      {"a receipt changed to another's number", {receipt5, receipt6}, 1, typed("บร.1/6"), false},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    // Numbering has to start again with the emptied table. The edited row is given as 1, and the
    // number of an added row is worked out below from the count of seeded rows.
    lastId_ = 0;
    for (const Row& r : c.rows) AddRow(r);
    forms::Runtime::Get().Reset();
    h.ClearBoxes();
    auto& f = StartReceipt();
    // StartReceipt leaves the panel in add mode, so the edit is set up afterwards by switching the
    // mode and naming the row to rewrite.
    if (c.edited) {
      f.JournalMode = "Edit";
      f.EntryIdNo = c.edited;
    }
    PickDay(f, 20210115);
    c.reference(f);
    // The reference is chosen by a click or typed without Enter, so nothing here has surely moved
    // the focus to the amount.
    f.txtDataEntryRub[4].Focus();
    f.txtDataEntryRub[4].Type("1500");
    f.lblMoneyFlowRub[0].Click();
    f.imgBtnRecdRub.Visible = true;
    f.imgBtnRecdRub.Click();
    if (c.recorded) {
      EXPECT_TRUE(h.Boxes().empty()) << h.Boxes().front().prompt;
    } else {
      ASSERT_EQ(h.Boxes().size(), 1u);
      EXPECT_NE(h.Boxes()[0].prompt.find("ถูกใช้ไปแล้ว"), std::string::npos);
    }
    const int64_t written = c.edited ? c.edited : static_cast<int64_t>(c.rows.size()) + 1;
    const auto row = ReadJournalRow("2564", written, {"Amt"});
    // A missing row counts as not recorded. Where an edit is refused the seeded row is still
    // there, and it is the amount of 1,500 that tells a rewritten row from an untouched one.
    EXPECT_EQ(row && (*row).at("Amt").Cur() == Money::FromBaht(1500), c.recorded);
    EXPECT_EQ(JournalRows(), static_cast<long>(c.rows.size()) + (c.recorded && !c.edited ? 1 : 0));
  }
}

TEST_F(ReceiptPanelTest, AFlowChosenInAnEarlierEntryDoesNotCount) {
  auto& f = StartReceipt();
  FillCash(f);
  f.imgBtnRecdRub.Click();
  ASSERT_EQ(JournalRows(), 1);
  h.ClearBoxes();
  PickItem(f);
  PickDay(f, 20210116);
  f.txtDataEntryRub[4].Type("5");
  // Without a flow the panel does not offer the record button. It is shown by hand so that the
  // click tests the refusal itself and not just the hidden button.
  f.imgBtnRecdRub.Visible = true;
  f.imgBtnRecdRub.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes().back().prompt, kMissingMessage);
  EXPECT_EQ(JournalRows(), 1);
}

TEST_F(ReceiptPanelTest, ADateChosenInAnEarlierEntryDoesNotCount) {
  auto& f = StartReceipt();
  FillCash(f);
  f.imgBtnRecdRub.Click();
  ASSERT_EQ(JournalRows(), 1);
  h.ClearBoxes();
  PickItem(f);
  EXPECT_EQ(f.txtDataEntryRub[0].Text.get(), "");
  // Going straight to the amount leaves the date blank, as the day of the first receipt must not
  // be carried over. The flow is chosen this time, so the button shows by itself and the date is
  // what is missing.
  f.txtDataEntryRub[4].Focus();
  f.txtDataEntryRub[4].Type("5");
  f.lblMoneyFlowRub[0].Click();
  f.imgBtnRecdRub.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes().back().prompt, "เกิดความผิดพลาด... ท่านยังไม่ได้เลือกวันที่รับเงินจากปฏิทิน");
  EXPECT_EQ(JournalRows(), 1);
}

TEST_F(ReceiptPanelTest, AdvanceAndAreaOfficeFormsAreWarnedAndNotStored) {
  for (const char* form : {"DBT", "FZN"}) {
    SCOPED_TRACE(form);
    forms::Runtime::Get().Reset();
    h.ClearBoxes();
    auto& f = StartReceipt();
    FillCash(f);
    // The cash flow clicked in FillCash sets the form to CSH, so the form under test has to be put
    // in after it. Unlike the refusals above, this warning closes the entry instead of leaving it
    // open for correction.
    f.RubMoneyForm = form;
    f.imgBtnRecdRub.Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes().back().prompt, "รายการนี้ ไม่น่าจะผ่านส่วนนี้");
    EXPECT_EQ(h.Boxes().back().title, "ข้อความแจ้งเตือน");
    EXPECT_EQ(JournalRows(), 0);
    EXPECT_FALSE(f.picDataEntryRub.Visible.get());
    EXPECT_EQ(f.JournalMode, "");
  }
}

TEST_F(ReceiptPanelTest, KeysOfTheFields) {
  struct C {
    int field;
    int key;
    bool passes;
  };
  // The amount takes digits and the point but no comma, since the field puts the grouping in
  // itself. The date takes digits and the slash. 0x0E31 is a Thai vowel sign, checked because its
  // code lies far outside the ASCII range. Field 3 takes no typing.
  const C cases[] = {
      {4, '7', true},  {4, '.', true},  {4, 'a', false}, {4, ',', false}, {4, 0x0E31, false},
      {0, '1', true},  {0, '/', true},  {0, 'a', false}, {0, 0x0E31, false},
      {3, 'x', false}, {1, 'x', true},  {2, 'x', true},  {5, '9', true},
  };
  auto& f = StartReceipt();
  f.txtDataEntryRub[5].Visible = true;
  for (const C& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(c.key));
    // The handler receives the key by reference and sets it to 0 to swallow it, so it works on a
    // copy and the table keeps its values.
    int key = c.key;
    f.txtDataEntryRub[c.field].onKeyPress(key);
    EXPECT_EQ(key != 0, c.passes);
  }
  // Backspace works in the amount.
  f.txtDataEntryRub[4].Focus();
  f.txtDataEntryRub[4].Type("12");
  f.txtDataEntryRub[4].PressKey(8);
  EXPECT_EQ(f.txtDataEntryRub[4].Text.get(), "1");

  // A key in the reference asks for the amount; one in the cheque number shows Record.
  f.imgBtnRecdRub.Visible = false;
  f.txtDataEntryRub[1].Focus();
  f.txtDataEntryRub[1].Type("ก");
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:5");
  f.txtDataEntryRub[5].Focus();
  // Typing in the reference may already have brought the button up. Hiding it again makes the key
  // in the cheque number the one that shows it.
  f.imgBtnRecdRub.Visible = false;
  f.txtDataEntryRub[5].Type("1");
  EXPECT_TRUE(f.imgBtnRecdRub.Visible.get());
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:8");

  // Enter in the amount goes on to the cheque number when it shows.
  f.txtDataEntryRub[4].Focus();
  f.txtDataEntryRub[4].PressKey(13);
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[5]) << f.ActiveControl()->Name() << f.ActiveControl()->TabIndex.get();
  // The item name hands the focus on at once.
  f.txtDataEntryRub[3].Focus();
  EXPECT_EQ(f.ActiveControl(), &f.txtStandBy);
}

TEST_F(ReceiptPanelTest, ChequeFlowRewritesTheTextAndAsksForTheNumber) {
  struct C {
    const char* text;
    const char* once;
    const char* twice;
  };
  // The text is trimmed, and a leading รับ is replaced by รับเช็ค and a space. A second click
  // finds รับ at the start again and adds another เช็ค. In the second case the first click leaves
  // a trailing space, which the second click trims before rewriting. Text that does not start with
  // รับ is left alone.
  const C cases[] = {
      {"รับเงินบริจาค", "รับเช็ค เงินบริจาค", "รับเช็ค เช็ค เงินบริจาค"},
      {"  รับ  ", "รับเช็ค ", "รับเช็ค เช็ค"},
      {"ค่าเช่าอาคาร", "ค่าเช่าอาคาร", "ค่าเช่าอาคาร"},
  };
  auto& f = StartReceipt();
  for (const C& c : cases) {
    SCOPED_TRACE(c.text);
    f.txtDataEntryRub[2].Text = c.text;
    f.lblMoneyFlowRub[2].Click();
    EXPECT_EQ(f.txtDataEntryRub[2].Text.get(), c.once);
    f.lblMoneyFlowRub[2].Click();
    EXPECT_EQ(f.txtDataEntryRub[2].Text.get(), c.twice);
  }
  EXPECT_TRUE(f.txtDataEntryRub[5].Visible.get());
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:7");
  // MoneyFlowChoices finds the record button still hidden right after this flow is chosen. Here
  // the clock runs on before the checks, and by then the number has the focus and the button
  // shows.
  h.Advance(200);
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[5]) << f.ActiveControl()->Name() << f.ActiveControl()->TabIndex.get();
  EXPECT_TRUE(f.imgBtnRecdRub.Visible.get());
}

TEST_F(ReceiptPanelTest, MoneyFlowChoices) {
  struct C {
    int k;
    const char* tfNo;
    const char* form;
    const char* bankMode;
    const char* picker;  // the account list opened, with this caller tag
    bool chequeField;
    bool record;
    int guide;
  };
  // The stored flow number is the index plus one. Bank and interest open the account list, and as
  // it is closed without a choice the record button stays hidden. The cheque waits for its number,
  // so cash alone can be recorded at once.
  const C cases[] = {
      {0, "1", "CSH", "", "", false, true, 8},
      {1, "2", "BNK", "1", "RubJaiBNK", false, false, 2},
      {2, "3", "CHQ", "", "", true, false, 7},
      {3, "4", "INT", "IntRev", "RubJaiINT", false, false, 2},
  };
  auto& f = StartReceipt();
  // Interest comes through the bank screens: its choice is never offered here.
  EXPECT_FALSE(f.lblMoneyFlowRub[3].Visible.get());
  EXPECT_FALSE(f.lblCheckBoxOperationRub[3].Visible.get());
  for (const C& c : cases) {
    SCOPED_TRACE(c.k);
    // These values are shared by the whole program, so they are cleared to make sure that what is
    // read after the click was set by this flow and not by the one before.
    mdMain::RubBankMode.clear();
    mdMain::CallerTag.clear();
    f.imgBtnRecdRub.Visible = false;
    // The dash means that no account list was opened. The handler overwrites it with the caller's
    // tag, and it is registered anew on each pass because it refers to this pass's variable.
    std::string tag = "-";
    h.OnModal("frmBnkAccIN", [&](forms::Form& s) {
      tag = mdMain::CallerTag;
      s.Unload();
    });
    // The handler is called directly because the label of flow 3 is hidden on this panel, yet its
    // choice still has to set the right values.
    f.lblMoneyFlowRub_Click(c.k);
    EXPECT_EQ(f.RubMoneyFlowOption, c.tfNo);
    EXPECT_EQ(f.RubMoneyForm, c.form);
    EXPECT_EQ(mdMain::RubBankMode, c.bankMode);
    EXPECT_EQ(tag, *c.picker ? c.picker : "-");
    EXPECT_EQ(f.txtDataEntryRub[5].Visible.get(), c.chequeField);
    EXPECT_EQ(f.imgBtnRecdRub.Visible.get(), c.record);
    EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:" + std::to_string(c.guide));
    EXPECT_TRUE(f.imgChkMarkOperationRub.Visible.get());
    EXPECT_EQ(f.imgChkMarkOperationRub.Top.get(), f.lblCheckBoxOperationRub[c.k].Top.get() + 20);
  }
}

TEST_F(ReceiptPanelTest, AWithheldTaxReceiptIsWrittenAsTax) {
  auto& f = OpenOn(3);
  // A subsidy was chosen before; the tax receipt must not keep its category.
  mdMain::SelCATR = "SSDY";
  mdMain::SelSBCATR = "PERHD";
  mdMain::SelRKN = "HEADP";
  f.imgBtnAddNewRub.Click();
  // The menu choice is handed over through a shared code and a timer, so the test sets both and
  // lets the clock run until the item text has arrived.
  mdMain::SubMenuCode = "Rub";
  f.tmrSubMenuSelect.Enabled = true;
  h.Advance(800);
  h.Advance(400);
  EXPECT_EQ(f.txtDataEntryRub[2].Text.get(), "หักภาษี ณ ที่จ่าย");
  FillCash(f, "30");
  f.imgBtnRecdRub.Click();
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02", cn);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["FID"].Text(), "020701");
  // The leftover choice says SSDY, so TAX here proves that the tax receipt brings its own
  // category. The work code, the status and the tax flag follow from it.
  EXPECT_EQ(rs["CATR"].Text(), "TAX");
  EXPECT_EQ(rs["WRKCode"].Text(), "TAXR");
  EXPECT_EQ(rs["Status"].Text(), "ROR");
  EXPECT_EQ(rs["TXT"].Text(), "Y");
  rs.Close();
  cn.Close();
}

TEST_F(ReceiptPanelTest, AnItemHandedBackGoesToTheAmount) {
  auto& f = StartReceipt();
  // The item list hands its choice back in the same way, by a shared name and a timer. The timer
  // must be disarmed afterwards, or the same choice would be taken again on a later tick.
  mdMain::SelName = "เงินบริจาค";
  f.tmrSelectVornItemRub.Enabled = true;
  h.Advance(1000);
  EXPECT_EQ(f.txtDataEntryRub[3].Text.get(), "เงินบริจาค");
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:5");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[4]);
  EXPECT_FALSE(f.tmrSelectVornItemRub.Armed());
}

TEST_F(ReceiptPanelTest, BankFlowTakesTheChosenAccount) {
  auto& f = StartReceipt();
  FillCash(f);
  h.OnModal("frmBnkAccIN", [](forms::Form& s) {
    EXPECT_EQ(mdMain::CallerTag, "RubJaiBNK");
    mdMain::SelBank = "ธนาคารกรุงไทย";
    mdMain::SelAcc = "ออมทรัพย์";
    mdMain::SelBB_Id = "123-4";
    // The account is passed in shared values, and the timer tells the panel to fetch them. It is
    // started before the list closes and takes effect when the clock is advanced after the click.
    frmMain_RubJai().tmrTrans2BNK.Enabled = true;
    s.Unload();
  });
  f.lblMoneyFlowRub[1].Click();
  h.Advance(600);
  // The label drops the leading ธนาคาร from the bank's name to keep it short, while the remark
  // stored in the row, checked below, keeps the name in full.
  EXPECT_EQ(f.lblBankName.Caption.get(), "กรุงไทย ออมทรัพย์ 123-4");
  EXPECT_EQ(mdMain::RubBankMode, "1");
  f.imgBtnRecdRub.Click();
  EXPECT_TRUE(h.Boxes().empty());
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02", cn);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["SPAP"].Text(), "BNK");
  EXPECT_EQ(rs["BNK"].Cur(), Money::FromBaht(1500));
  EXPECT_EQ(rs["BB_Id"].Text(), "123-4");
  EXPECT_EQ(rs["Rem"].Text(), "บ/ช ธนาคารกรุงไทย เลขที่ 123-4");
  rs.Close();
  cn.Close();
  EXPECT_EQ(f.lblBankName.Caption.get(), "");
}

TEST_F(ReceiptPanelTest, BankThenCashIsRecordedAsCash) {
  auto& f = StartReceipt();
  FillCash(f);
  h.OnModal("frmBnkAccIN", [](forms::Form& s) {
    mdMain::SelBank = "ธนาคารออมสิน";
    mdMain::SelBB_Id = "9";
    frmMain_RubJai().tmrTrans2BNK.Enabled = true;
    s.Unload();
  });
  f.lblMoneyFlowRub[1].Click();
  h.Advance(600);
  f.lblMoneyFlowRub[0].Click();
  // The account stays on the label after the switch to cash. The row must follow the last flow
  // chosen and not this leftover, so the bank column has to be zero.
  EXPECT_FALSE(f.lblBankName.Caption->empty());
  f.imgBtnRecdRub.Click();
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT SPAP, CSH, BNK, TFNo FROM VORN02", cn);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["SPAP"].Text(), "CSH");
  EXPECT_EQ(rs["TFNo"].Text(), "1");
  EXPECT_EQ(rs["CSH"].Cur(), Money::FromBaht(1500));
  EXPECT_TRUE(rs["BNK"].Cur().IsZero());
  rs.Close();
  cn.Close();
}

TEST_F(ReceiptPanelTest, CancelWritesNothingAndTheNextEntryStartsClean) {
  auto& f = StartReceipt();
  FillCash(f);
  f.imgBtnCancelRub.Click();
  EXPECT_EQ(JournalRows(), 0);
  EXPECT_FALSE(f.picDataEntryRub.Visible.get());
  // Cancelling ends the entry, so the test adds a new one to see that nothing of the old one,
  // neither mark, date nor flow, has come along.
  PickItem(f);
  EXPECT_FALSE(f.imgChkMarkOperationRub.Visible.get());
  EXPECT_FALSE(f.txtDataEntryRub[5].Visible.get());
  EXPECT_EQ(f.txtDataEntryRub[0].Text.get(), "");
  EXPECT_EQ(f.RubMoneyFlowOption, "");
}

TEST_F(ReceiptPanelTest, TheNextEntrysCalendarStartsOnTheJournalsMonthAndYear) {
  auto& f = StartReceipt(3);  // January 2564
  f.myCboYear[0].Type("2566");
  // Buddhist 2566 is 2023. This has to hold before going on, because if the calendar had never
  // left 2021 the final check would pass without proving anything.
  ASSERT_EQ(f.calRub.LaidOutYear(), 2023);
  f.imgBtnCancelRub.Click();
  PickItem(f);
  EXPECT_EQ(f.myCboMonth[0].Text.get(), "มกราคม");
  EXPECT_EQ(f.myCboYear[0].Text.get(), "2564");
  EXPECT_EQ(f.calRub.LaidOutYear(), 2021);
}

}  // namespace
}  // namespace journaltest
