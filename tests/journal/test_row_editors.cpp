// The receipt and payment row editors on a small journal: what they load, lock,
// refuse and write, with the journal screen stubbed.
#include <functional>
#include <tuple>

#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "journal/frmEDIT_Jai.h"
#include "journal/frmEDIT_RUB.h"
#include "journal/payment_cash.h"
#include "payment_fixture.h"
#include "platform/forms/runtime.h"
#include "support/calendar_clicks.h"
#include "support/journal_stub.h"

namespace journaltest {
namespace {

using testsupport::JournalStub;

// Fixture for tests that open one editor on one stored row. A test adds rows, hands one of them
// over through the mdMain globals, works the modal editor from a callback, and then compares the
// table with what it held before.
class RowEditorTest : public PaymentTest {
 protected:
  void SetUp() override {
    PaymentTest::SetUp();
    // A fatal failure inside the base SetUp returns only from that function, so without this check
    // the set-up would go on with a fixture that is half built.
    if (HasFatalFailure()) return;
    // The override has to be registered before FormByName asks for the form, because that lookup
    // is what yields the stub. The cast on the next line gives null, and the assertion stops the
    // test, if another form answers to the name.
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<JournalStub>(); });
    journal_ = dynamic_cast<JournalStub*>(&forms::FormByName("frmMain_RubJai"));
    ASSERT_NE(journal_, nullptr);
    journal_->Show();
    mdMain::WorkingMonth = "01";
    AddFund("020101", "เงินอุดหนุนรายหัว");
    AddFund("030101", "รายได้แผ่นดิน");
  }

  // What the journal grid click hands over for row idNo.
  void HandOver(int64_t idNo) {
    // The row is read afresh from the table, so the handover shows what is stored now, including
    // what an earlier edit in the same test wrote.
    const Row r = ReadRow(idNo);
    // A column the row lacks becomes empty text here, whereas r.at would throw. D8601 and Amt are
    // read with at() further down, so those two must be present.
    auto text = [&](const char* c) { return r.count(c) ? TrimStoredText(r.at(c).Text()) : std::string(); };
    mdMain::SelectedIdNo = idNo;
    mdMain::SelectedD8601 = r.at("D8601").Int();
    mdMain::SelMainGrp = text("MainGrp");
    // Refilling the array with empty text first means that slots not set below hold nothing left
    // from a row handed over earlier.
    mdMain::EditRowData.assign(mdMain::kEditRowDataSize, db::Value(std::string()));
    mdMain::EditRowData[0] = idNo;
    mdMain::EditRowData[1] = mdMain::SelectedD8601;
    mdMain::EditRowData[2] = text("TrnDate");
    mdMain::EditRowData[3] = text("Ref");
    mdMain::EditRowData[4] = text("Item");
    // Slot 5 carries the fund's name looked up from FID, not the code itself, and slot 6 carries
    // the amount as formatted text, not as a money value.
    mdMain::EditRowData[5] = LookupFdbName(text("FID"));
    mdMain::EditRowData[6] = FormatMoneyText(FormatNumberPattern(r.at("Amt").Cur(), "#,###,###.00"));
    mdMain::EditRowData[7] = text("SPAP");
    mdMain::EditRowData[8] = text("SUBTRN");
    mdMain::EditRowData[9] = text("CHQ_No");
    mdMain::EditRowData[10] = text("BB_Nm");
    mdMain::EditRowData[11] = text("BB_Id");
  }

  // Opens the editor `name` on row idNo; `user` acts once the row is loaded and
  // must leave the editor closed.
  template <class Editor>
  void Edit(const char* name, Editor& (*instance)(), int64_t idNo, const std::function<void(Editor&)>& user) {
    // The globals are filled before Show, since the editor takes its row from them while it loads.
    HandOver(idNo);
    // The callback has to be in place before Show, because a modal Show returns only once the form
    // has closed. Whatever the test wants to do with the open editor must therefore happen inside
    // this callback.
    h.OnModal(name, [&](forms::Form&) {
      // Loading finishes on delayed work, so the clock is moved on before the test looks at or
      // changes a box.
      h.Advance(300);
      user(instance());
    });
    instance().Show(forms::vbModal);
    // The callback captures this function's parameters by reference, so it must not stay
    // registered after the function returns.
    h.ClearModal(name);
  }
  // A function has the same name as the editor class and hides it. The word class picks the type,
  // while the bare name with & gives the function that returns the instance.
  void EditReceipt(int64_t idNo, const std::function<void(class frmEDIT_RUB&)>& user) {
    Edit<class frmEDIT_RUB>("frmEDIT_RUB", &frmEDIT_RUB, idNo, user);
  }
  void EditPayment(int64_t idNo, const std::function<void(class frmEDIT_Jai&)>& user) {
    Edit<class frmEDIT_Jai>("frmEDIT_Jai", &frmEDIT_Jai, idNo, user);
  }

  // Assigning Text only empties the box. The new content goes in through Type, so it passes the
  // box's own key handling, which can drop characters: typing 1a2-3.5. into the amount box leaves
  // 123.5.
  static void Retype(forms::TextBox& box, const std::string& text) {
    box.Focus();
    box.Text = "";
    box.Type(text);
  }
  // Picks a day of the month and year the calendar is turned to.
  static void PickDay(core::CalendarPicker& cal, const std::string& year, const std::string& monthCode,
                      const std::string& day) {
    cal.Show();
    // The month first: an autumn month may turn the year back by itself.
    cal.MonthCombo().Choose(MonthNameOf("Stng", monthCode));
    cal.YearCombo().Choose(year);
    testsupport::ClickDay(cal, std::stoi(day));
  }

  // A payment of `baht` from cash row `source`, as the payment panel writes it.
  int64_t AddCashPayment(int64_t source, int64_t baht, Row more = {}) {
    // The id is worked out before the insert so that it can be stored in the row and returned. It
    // is read from lastId_, so no other row may be added in between.
    const int64_t id = lastId_ + 1;
    Row r = {{"Id_No", id},
             {"D8601", int64_t{20210120}},
             {"TrnDate", "20 ม.ค. 64"},
             {"FTran", "J"},
             {"TrnType", "2"},
             {"MainGrp", "02"},
             {"SubGrp", "01"},
             {"ItemCode", "01"},
             {"FID", "020101"},
             {"CATR", "SSDY"},
             {"RKN", "CSHJ"},
             {"WRKCode", "SSDJ"},
             {"Ref", "บจ.1"},
             {"Item", "ค่าวัสดุ"},
             {"Amt", Baht(baht)},
             {"CSH", -Baht(baht)},
             {"FLWCSH", -Baht(baht)},
             {"HNDBal", -Baht(baht)},
             {"SPAP", "CSH"},
             {"SIT", "JAI"},
             {"Status", "-"},
             {"STEP", "4"},
             {"STEPNOW", "4"},
             {"STEPCODE", "CSHJ"},
             {"TFNo", "1"},
             {"LinkID", source},
             {"WG", source},
             {"CBQID", int64_t{999}},
             {"CSHMJ", source},
             {"YM", "N"},
             {"Odr", int64_t{1}}};
    // Entries in more replace the defaults above or add columns to them. The update of the source
    // below still uses baht, even when more changes the amount or the money form.
    for (auto& [k, v] : more) r[k] = v;
    AddRow(r);
    // The source row keeps in JCsh the total paid out of it, so a payment added by hand must raise
    // it too. Two payments of 300 and 200 leave 500 there.
    Exec("UPDATE VORN02 SET JCsh = JCsh + ? WHERE Id_No = ?", {Baht(baht), source});
    return id;
  }
  int64_t AddSubsidyReceipt(int64_t baht, Row more = {}) {
    // JCsh starts at zero and not unset, because AddCashPayment adds to it in SQL, where NULL plus
    // an amount stays NULL.
    Row r = {{"WRKCode", "SSDR"},      {"Odr", int64_t{3}}, {"JCsh", Baht(0)},
             {"SPAP1", "CSH"},         {"SIT1", "HND"},     {"Status1", "HND"},
             {"STEPCODE", "REV"},      {"Ref", "บร.1/5"},   {"D8601", int64_t{20210115}},
             {"TrnDate", "15 ม.ค. 64"}};
    for (auto& [k, v] : more) r[k] = v;
    return AddCashReceipt("020101", baht, 20210115, r);
  }

  // Borrowed pointer: the factory in SetUp gives the stub away as a unique_ptr, so the fixture
  // must not delete it.
  JournalStub* journal_ = nullptr;
};

// --- The frame ---------------------------------------------------------------------

TEST_F(RowEditorTest, CalendarOpensOnTheWorkingMonthOfTheFiscalYear) {
  struct Case {
    const char* year;
    const char* month;
    const char* yearText;
    int laidYear;
  };
  const Case cases[] = {{"2564", "11", "2563", 2020}, {"2564", "03", "2564", 2021}};
  // One receipt serves both cases, because each visit ends with Cancel and leaves the row as it
  // was.
  const int64_t id = AddSubsidyReceipt(500);
  for (const Case& c : cases) {
    mdMain::CurVornYear = c.year;
    mdMain::WorkingMonth = c.month;
    EditReceipt(id, [&](class frmEDIT_RUB& f) {
      EXPECT_EQ(f.cal.YearCombo().Text.get(), c.yearText) << c.month;
      EXPECT_EQ(f.cal.LaidOutYear(), c.laidYear) << c.month;
      EXPECT_EQ(f.cal.LaidOutMonth(), c.month);
      EXPECT_FALSE(f.cal.Box().Visible.get());
      // Focus on the date box opens the calendar, so an editor that started there would come up
      // with the calendar already showing.
      EXPECT_FALSE(f.txtDataEntry[0].HasFocus());
      f.imgBtnCancel.Click();
    });
  }
}

TEST_F(RowEditorTest, KeysAndLayoutsOfTheEntryBoxes) {
  const int64_t id = AddSubsidyReceipt(500);
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    struct Case {
      int box;
      std::string typed, shown;
      const char* layout;
      bool calendar;
    };
    // The three text and amount boxes expect a closed calendar. The date box expects an open one
    // and takes no typing at all: its text is set by a day click, so the typed date leaves it
    // empty.
    const Case cases[] = {
        {1, "บร.9", "บร.9", "0000041e", false},
        {2, "ค่าเช่า", "ค่าเช่า", "0000041e", false},
        // Letters and signs dropped, digits and points pass (a second one too).
        {4, "1a2-3.5.", "123.5.", "00000409", false},
        {0, "12 ม.ค.", "", "00000409", true},
    };
    for (const Case& c : cases) {
      Retype(f.txtDataEntry[c.box], c.typed);
      EXPECT_EQ(f.txtDataEntry[c.box].Text.get(), c.shown) << c.box;
      EXPECT_EQ(f.txtDataEntry[c.box].InputLayout.get(), c.layout) << c.box;
      EXPECT_EQ(f.cal.Box().Visible.get(), c.calendar) << c.box;
    }
    // Enter moves on without typing anything.
    f.txtDataEntry[1].Focus();
    // The text is copied out before the key press, so the comparison below would notice a line
    // break or any other character that Enter left in the box.
    const std::string before = f.txtDataEntry[1].Text;
    f.txtDataEntry[1].PressKey(forms::vbKeyReturn);
    EXPECT_EQ(f.txtDataEntry[1].Text.get(), before);
    EXPECT_TRUE(f.txtDataEntry[2].HasFocus());
    f.imgBtnCancel.Click();
  });
}

// A day click has to update three things together: the text in the box with a two-digit Buddhist
// year, EditD8601 as a Gregorian number, and the month code. For 5 October 2563 these are 63 in
// the text, 20201005 as 2563 - 543 = 2020, and 10.
TEST_F(RowEditorTest, DayClickWritesTheDateBoxAndTheRowDate) {
  const int64_t id = AddSubsidyReceipt(500);
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    PickDay(f.cal, "2563", "10", "5");
    EXPECT_EQ(f.txtDataEntry[0].Text.get(), "5 ต.ค. 63");
    EXPECT_EQ(f.EditD8601, 20201005);
    EXPECT_EQ(f.EditMnth, "10");
    EXPECT_TRUE(f.txtDataEntry[1].HasFocus());
    EXPECT_FALSE(f.cal.Box().Visible.get());
    f.imgBtnCancel.Click();
  });
}

// The square of an option answers as its face does.
TEST_F(RowEditorTest, AReceiptsOptionSquaresAnswerAsTheirFaces) {
  const int64_t id = AddSubsidyReceipt(500);
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    // The two arrays differ by one letter: lblKuunBy holds the faces and lblKunnBy the squares.
    // The result of face 2 is noted first, then face 0 changes the state, so that square 2 has to
    // bring the noted state back by itself.
    f.lblKuunBy[2].Click();
    const std::string viaFace = f.MoneyForm + "/" + f.OptionNo;
    f.lblKuunBy[0].Click();
    const std::string cashFace = f.MoneyForm + "/" + f.OptionNo;
    f.lblKunnBy[2].Click();
    EXPECT_EQ(f.MoneyForm + "/" + f.OptionNo, viaFace);
    EXPECT_TRUE(f.imgChk.Visible.get());
    // Square 2 has just been chosen, so this click too must really change the option to match what
    // face 0 gave.
    f.lblKunnBy[0].Click();
    EXPECT_EQ(f.MoneyForm + "/" + f.OptionNo, cashFace);
    f.imgBtnCancel.Click();
  });
}

TEST_F(RowEditorTest, CancelWritesNothingAndReloadsTheJournal) {
  const int64_t id = AddSubsidyReceipt(500);
  const Row before = ReadRow(id);
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    Retype(f.txtDataEntry[2], "ข้อความใหม่");
    Retype(f.txtDataEntry[4], "900");
    f.lblKuunBy[2].Click();
    f.imgBtnCancel.Click();
  });
  // Closing the editor clears the selection, so the row just edited is no longer the selected one.
  EXPECT_EQ(mdMain::SelectedIdNo, 0);
  // The journal reloads on delayed work after the editor closes, so the count is read only after
  // the clock has moved on.
  h.Advance(800);
  EXPECT_EQ(journal_->reloads, 1);
  EXPECT_EQ(ReadRow(id), before);
  // The payment is added only after the receipt has been compared, because adding it raises the
  // receipt's JCsh and the earlier copy would no longer match.
  const int64_t pay = AddCashPayment(id, 100);
  const Row paid = ReadRow(pay);
  EditPayment(pay, [&](class frmEDIT_Jai& f) {
    Retype(f.txtDataEntry[4], "50");
    f.imgBtnCancel.Click();
    EXPECT_EQ(f.txtYodDerm.Text.get(), "");
  });
  h.Advance(800);
  // The stub's counter runs on through the test, so the second cancel brings it to two.
  EXPECT_EQ(journal_->reloads, 2);
  EXPECT_EQ(ReadRow(pay), paid);
}

// --- The receipt editor ----------------------------------------------------------------

TEST_F(RowEditorTest, LocksOfTheReceiptWithTheirNotices) {
  struct Case {
    const char* label;
    Row receipt;
    Row later;            // a row that carried its money on; empty: none
    int ticked;           // -1: none
    const char* enabled;  // options enabled, "012"
    bool amountLocked;
    int notice;  // 0: none
  };
  // The later rows point at the receipt by the literal id 1, in CSHMJ, WDJ or CBQID depending on
  // the case. The last case has no later row, so its locks have to come from the receipt's own
  // columns.
  const Case cases[] = {
      {"plain cash", {}, {}, 0, "012", false, 0},
      {"cash paid from", {}, {{"FTran", "J"}, {"CSHMJ", int64_t{1}}}, 0, "0", true, 1},
      {"bank withdrawn from",
       {{"SPAP", "BNK"}, {"SIT", "BNK"}, {"BB_Id", "111"}, {"BB_Nm", "ออมทรัพย์"}},
       {{"FTran", "W"}, {"SPAP", "CSH"}, {"WDJ", int64_t{1}}},
       1,
       "1",
       true,
       2},
      {"bank named by a payment",
       {{"SPAP", "BNK"}, {"SIT", "BNK"}, {"BB_Id", "111"}, {"BB_Nm", "ออมทรัพย์"}},
       {{"FTran", "J"}, {"SPAP", "BNK"}, {"CSHMJ", int64_t{1}}},
       1,
       "012",
       true,
       0},
      {"cheque deposited",
       {{"SPAP", "CHQ"}, {"SIT", "-"}, {"WRKCode", "RCHQ"}, {"CHQ_No", "555"}},
       {{"FTran", "D"}, {"SPAP", "CHQ"}, {"CBQID", int64_t{1}}},
       2,
       "2",
       true,
       2},
      {"interest", {{"SPAP", "INT"}}, {}, -1, "012", false, 0},
      {"bank transferred from",
       {{"SPAP", "BNK"}, {"SIT", "BNK"}, {"BB_Id", "111"}, {"BB_Nm", "ออมทรัพย์"}, {"CBQID", int64_t{1}}},
       {{"FTran", "R"}, {"SPAP", "BNK"}, {"RKN", "RTNF"}, {"CBQID", int64_t{1}}},
       1,
       "1",
       true,
       3},
      {"a transfer",
       {{"SPAP", "BNK"}, {"SIT", "BNK"}, {"BB_Id", "111"}, {"RKN", "RTNF"}, {"CBQID", int64_t{50}}},
       {},
       1,
       "1",
       true,
       3},
  };
  for (const Case& c : cases) {
    // Emptying the table and setting the counter back to zero gives the receipt id 1 in each case,
    // which is the id the later rows carry. Without the reset, the second receipt would get a
    // higher id and the link would be lost.
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t id = AddSubsidyReceipt(500, c.receipt);
    if (!c.later.empty()) AddRow(c.later);
    EditReceipt(id, [&](class frmEDIT_RUB& f) {
      EXPECT_EQ(f.imgChk.Visible.get(), c.ticked >= 0) << c.label;
      if (c.ticked >= 0) {
        // The tick sits 20 units right of and below the corner of the chosen square, so its
        // position tells which option is ticked.
        EXPECT_EQ(f.imgChk.Left.get(), f.lblKunnBy[c.ticked].Left.get() + 20) << c.label;
        EXPECT_EQ(f.imgChk.Top.get(), f.lblKunnBy[c.ticked].Top.get() + 20) << c.label;
      }
      // The open options are collected as digits: with 0, 1 and 2 open the text is 012, with only
      // the bank option open it is 1.
      std::string enabled;
      for (int i = 0; i < 3; ++i)
        if (f.lblKuunBy[i].Enabled.get()) enabled += char('0' + i);
      EXPECT_EQ(enabled, c.enabled) << c.label;
      // The amount is locked through the frame around its box, so the frame's Enabled is what
      // counts here, not the box's own.
      EXPECT_EQ(!f.fraLockMoneyAmt.Enabled.get(), c.amountLocked) << c.label;
      EXPECT_EQ(f.picDisable.Visible.get(), c.notice > 0) << c.label;
      if (c.notice > 0) {
        EXPECT_EQ(f.picDisable.Picture.get(), f.imgListEnable.ListImages(c.notice).Picture) << c.label;
      }
      // Recording stays possible on a locked receipt, since the text of the row may still be
      // changed.
      EXPECT_TRUE(f.imgBtnRecd.Visible.get());
      f.imgBtnCancel.Click();
    });
  }
}

TEST_F(RowEditorTest, ALockedReceiptSavedKeepsItsMoneyAndTheStateItReached) {
  // SIT and Status at a dash mark a cheque that has moved on. A cheque still waiting is stored
  // with CHQ and ROR, as in the test that changes a cheque to cash.
  const int64_t id = AddSubsidyReceipt(1000, {{"SPAP", "CHQ"},
                                              {"SIT", "-"},
                                              {"Status", "-"},
                                              {"WRKCode", "RCHQ"},
                                              {"STEPCODE", "RCHQ"},
                                              {"STEPNOW", "2"},
                                              {"CHQ_No", "555"},
                                              {"CSH", Baht(0)},
                                              {"CHQ", Baht(1000)},
                                              {"HNDBal", Baht(0)}});
  // This deposit refers to the cheque through CBQID, which is what locks the receipt in the
  // editor.
  AddRow({{"FTran", "D"}, {"SPAP", "CHQ"}, {"CBQID", id}});
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    Retype(f.txtDataEntry[2], "รับเช็คค่าเช่า");
    f.imgBtnRecd.Click();
  });
  const Row r = ReadRow(id);
  EXPECT_EQ(r.at("Item").Text(), "รับเช็คค่าเช่า");
  EXPECT_EQ(r.at("CHQ").Cur(), Baht(1000));
  // Recording a new text must not put the deposited cheque back among those waiting, so both
  // dashes have to survive.
  EXPECT_EQ(r.at("SIT").Text(), "-");
  EXPECT_EQ(r.at("Status").Text(), "-");
}

// A transfer lowered its source's bank money by what the transfer row holds: a
// rewrite of either keeps both as they match.
TEST_F(RowEditorTest, ATransferAndItsSourceSavedKeepTheirBankMoney) {
  const Row bank = {{"SPAP", "BNK"},     {"SIT", ""},          {"BT", "Y"},
                    {"BB_Id", "111"},    {"BB_Nm", "ออมทรัพย์"}, {"CSH", Baht(0)},
                    {"FLWCSH", Baht(0)}, {"HNDBal", Baht(0)},  {"STEPCODE", "SAV"}};
  // Both rows start from the same bank columns and then get their own share: 1,000 came in, 300
  // was transferred, and 700 stays with the source. The source's CBQID is its own id, written as
  // 1, which holds only while it is the first row added.
  Row source = bank, transfer = bank;
  for (auto& [k, v] : Row{{"BNK", Baht(700)}, {"FLWBNK", Baht(700)}, {"AMTR", Baht(700)}, {"CBQID", int64_t{1}}})
    source[k] = v;
  const int64_t src = AddSubsidyReceipt(1000, source);
  for (auto& [k, v] : Row{{"RKN", "RTNF"},
                          {"WRKCode", "INCMR"},
                          {"STEPCODE", "ACCTF"},
                          {"CBQID", src},
                          {"BNK", Baht(300)},
                          {"FLWBNK", Baht(300)},
                          {"AMTR", Baht(300)}})
    transfer[k] = v;
  const int64_t tnf = AddSubsidyReceipt(300, transfer);
  // The source still has an amount of 1,000 but only 700 in its bank columns. Writing those
  // columns again from the amount would bring back the 300 that now belongs to the transfer, and
  // the two rows would add up to 1,300.
  for (const auto& [id, baht, stepCode] :
       {std::tuple{src, int64_t{700}, "SAV"}, std::tuple{tnf, int64_t{300}, "ACCTF"}}) {
    SCOPED_TRACE(id);
    EditReceipt(id, [&](class frmEDIT_RUB& f) {
      Retype(f.txtDataEntry[2], "รับโอนแก้ไข");
      f.imgBtnRecd.Click();
    });
    const Row r = ReadRow(id);
    EXPECT_EQ(r.at("Item").Text(), "รับโอนแก้ไข");
    for (const char* col : {"BNK", "FLWBNK", "AMTR"}) EXPECT_EQ(r.at(col).Cur(), Baht(baht)) << col;
    EXPECT_EQ(r.at("STEPCODE").Text(), stepCode);
  }
}

TEST_F(RowEditorTest, AChequeChangedToCashNoLongerWaitsAsACheque) {
  // The cheque is stored as one still waiting, with no later row referring to it, so the editor
  // leaves its options open.
  const int64_t id = AddSubsidyReceipt(800, {{"SPAP", "CHQ"},
                                             {"SIT", "CHQ"},
                                             {"Status", "ROR"},
                                             {"SPAP1", "CHQ"},
                                             {"SIT1", "CHQ"},
                                             {"Status1", "ROR"},
                                             {"WRKCode", "RCHQ"},
                                             {"STEPCODE", "RCHQ"},
                                             {"JBLev", "R"},
                                             {"QT", "Y"},
                                             {"CHQ_No", "555"},
                                             {"Rem", "เช็ค No. 555"},
                                             {"CSH", Baht(0)},
                                             {"FLWCSH", Baht(0)},
                                             {"HNDBal", Baht(0)},
                                             {"CHQ", Baht(800)}});
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    EXPECT_EQ(f.txtDataEntry[5].Text.get(), "555");
    f.lblKuunBy[0].Click();
    EXPECT_FALSE(f.txtDataEntry[5].Visible.get());
    f.imgBtnRecd.Click();
  });
  const Row r = ReadRow(id);
  // The second set of state columns, SPAP1, SIT1 and Status1, has to change along with the first,
  // and the cheque mark QT has to be emptied. One value left behind would still describe the row
  // as a cheque.
  const std::pair<const char*, const char*> texts[] = {{"SPAP", "CSH"},     {"SIT", "HND"},      {"Status", "HND"},
                                                       {"SPAP1", "CSH"},    {"SIT1", "HND"},     {"Status1", "HND"},
                                                       {"WRKCode", "SSDR"}, {"STEPCODE", "REV"}, {"QT", ""},
                                                       {"TFNo", "1"},       {"CSHT", "Y"}};
  for (const auto& [col, v] : texts) EXPECT_EQ(TrimStoredText(r.at(col).Text()), v) << col;
  for (const char* col : {"CSH", "FLWCSH", "HNDBal", "Amt"}) EXPECT_EQ(r.at(col).Cur(), Baht(800)) << col;
  // The cheque column must drop to zero as the cash columns fill, or the same 800 would be held in
  // two forms.
  EXPECT_EQ(r.at("CHQ").Cur(), Baht(0));
  // The fund's cash in hand counts it.
  EXPECT_EQ(journal::SumFundCashByWG(id), Baht(800));
}

TEST_F(RowEditorTest, ChequeOptionRewritesAReceivedText) {
  const int64_t id = AddSubsidyReceipt(800, {{"Item", "รับเงินบริจาค"}});
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    f.lblKuunBy[2].Click();
    // The text began with the word for receiving money, and choosing the cheque option turns that
    // opening into the one for receiving a cheque. The rest of the text stays.
    EXPECT_EQ(f.txtDataEntry[2].Text.get(), "รับเช็ค เงินบริจาค");
    EXPECT_TRUE(f.txtDataEntry[5].Visible.get());
    // The number is typed without clearing first, as the receipt was stored as cash and has no
    // cheque number. The remark checked below is built from this number.
    f.txtDataEntry[5].Type("1234");
    f.imgBtnRecd.Click();
  });
  const Row r = ReadRow(id);
  EXPECT_EQ(r.at("Rem").Text(), "เช็ค No. 1234");
  EXPECT_EQ(r.at("WRKCode").Text(), "RCHQ");
  EXPECT_EQ(r.at("CHQ").Cur(), Baht(800));
}

TEST_F(RowEditorTest, ADateMovedToAnotherMonthKeepsItsOrder) {
  const int64_t id = AddSubsidyReceipt(500);
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    PickDay(f.cal, "2564", "02", "10");
    Retype(f.txtDataEntry[4], "650");
    f.imgBtnRecd.Click();
  });
  const Row r = ReadRow(id);
  EXPECT_EQ(r.at("D8601").Int(), 20210210);
  EXPECT_EQ(r.at("Mnth").Text(), "02");
  // iMnth counts months from October: October is 1, January 4 and February 5. Mnth keeps the
  // calendar month, so the two differ and both must follow the new date.
  EXPECT_EQ(r.at("iMnth").Int(), 5);
  EXPECT_EQ(r.at("TrnDate").Text(), "10 ก.พ. 64");
  // The receipt was stored with Odr 3, and moving it to February does not give it a new place.
  EXPECT_EQ(r.at("Odr").Int(), 3);
  EXPECT_EQ(r.at("HNDBal").Cur(), Baht(650));
}

TEST_F(RowEditorTest, RefusalsWriteNothing) {
  struct Case {
    const char* label;
    const char* year;  // a day picked in month 10 of this year; "" none
    const char* amount;
    const char* says;
  };
  // October 2564 already belongs to fiscal year 2565, so the first case fails on its date. Its
  // amount of 500 is one both editors would take: the payment's source holds 400, and the
  // payment's own 100 comes back. The other cases leave the date alone and fail on the amount.
  const Case cases[] = {
      {"day after the fiscal year", "2564", "500", "ไม่อยู่ในปีงบประมาณ"},
      {"two points", "", "1.2.3", "จำนวนเงินไม่ถูกต้อง"},
      {"zero", "", "0", "จำนวนเงินไม่ถูกต้อง"},
      {"empty", "", "", "จำนวนเงินไม่ถูกต้อง"},
      {"three decimals", "", "12.345", "ทศนิยมไม่เกิน 2 ตำแหน่ง"},
  };
  const int64_t src = AddSubsidyReceipt(500);
  const int64_t pay = AddCashPayment(src, 100);
  // The edited receipt is a separate one with no payment from it, because a receipt that cash was
  // paid from has its amount locked.
  const int64_t id = AddSubsidyReceipt(400);
  const Row receipt = ReadRow(id), payment = ReadRow(pay);
  for (const Case& c : cases) {
    // The generic lambda fits both editors, since the controls it uses have the same names in
    // each. The two snapshots above are compared only after all five cases have gone through both
    // editors, so a write by any of the ten attempts would show.
    auto user = [&](auto& f) {
      if (*c.year) PickDay(f.cal, c.year, "10", "5");
      Retype(f.txtDataEntry[4], c.amount);
      // Counting the messages before the click shows that a refusal raises exactly one, and that
      // the prompt read next is the new one.
      const size_t boxes = h.Boxes().size();
      f.imgBtnRecd.Click();
      ASSERT_EQ(h.Boxes().size(), boxes + 1) << c.label;
      EXPECT_NE(LastBox().prompt.find(c.says), std::string::npos) << c.label;
      EXPECT_TRUE(f.Visible.get()) << c.label;
      // A refused record leaves the editor open with its row, so the callback has to cancel to let
      // the modal Show return.
      f.imgBtnCancel.Click();
    };
    EditReceipt(id, user);
    EditPayment(pay, user);
  }
  EXPECT_EQ(ReadRow(id), receipt);
  EXPECT_EQ(ReadRow(pay), payment);
}

TEST_F(RowEditorTest, ARowGoneBeforeRecordIsReportedNotSaved) {
  const int64_t id = AddSubsidyReceipt(500);
  const int64_t pay = AddCashPayment(id, 100);
  // The payment goes first, while the receipt it draws on still exists. The receipt's turn comes
  // when nothing in the table refers to it any more.
  for (int64_t row : {pay, id}) {
    auto user = [&](auto& f) {
      // The row is deleted after the editor has loaded it, so only the record step can find out
      // that it is gone.
      Exec("DELETE FROM VORN02 WHERE Id_No = ?", {row});
      f.imgBtnRecd.Click();
      EXPECT_NE(LastBox().prompt.find("ไม่พบรายการนี้"), std::string::npos);
      // Unlike a refused amount, this closes the editor on its own, so no Cancel is needed.
      EXPECT_FALSE(f.Visible.get());
    };
    const int64_t rows = CountRows();
    if (row == pay) EditPayment(row, user);
    else EditReceipt(row, user);
    // One row fewer than before means that recording did not insert the deleted row again.
    EXPECT_EQ(CountRows(), rows - 1);
  }
}

TEST_F(RowEditorTest, AStateRevenueDepositRowIsNotRewrittenAsAReceipt) {
  const int64_t id = AddCashReceipt("030101", 700, 20210115,
                                    {{"FTran", "S"},
                                     {"WRKCode", "PUBR"},
                                     {"SPAP", "BNK"},
                                     {"CSH", Baht(0)},
                                     {"BNK", Baht(700)},
                                     {"TrnDate", "15 ม.ค. 64"}});
  const Row before = ReadRow(id);
  HandOver(id);
  // The callback only moves the clock on and presses nothing. Show returning at all therefore
  // proves that the editor closed itself after its message, which is why the Edit helper with its
  // user step is not used here.
  h.OnModal("frmEDIT_RUB", [&](forms::Form&) { h.Advance(300); });
  frmEDIT_RUB().Show(forms::vbModal);
  EXPECT_NE(LastBox().prompt.find("นำฝากเงินรายได้แผ่นดิน"), std::string::npos);
  EXPECT_EQ(ReadRow(id), before);
  h.Advance(800);
  EXPECT_EQ(journal_->reloads, 1);
}

TEST_F(RowEditorTest, TheBankOptionNeedsTheRowsAccount) {
  const int64_t id = AddSubsidyReceipt(500);
  EditReceipt(id, [&](class frmEDIT_RUB& f) {
    // The receipt has no account in BB_Id, so the bank option is refused with a message. The form
    // and the tick must stay on cash together, or the record below would write something other
    // than what the screen shows.
    f.lblKuunBy[1].Click();
    EXPECT_NE(LastBox().prompt.find("ไม่มีบัญชีธนาคาร"), std::string::npos);
    EXPECT_EQ(f.MoneyForm, "CSH");
    EXPECT_EQ(f.imgChk.Top.get(), f.lblKunnBy[0].Top.get() + 20);
    f.imgBtnRecd.Click();
  });
  EXPECT_EQ(ReadRow(id).at("SPAP").Text(), "CSH");
}

// --- The payment editor ----------------------------------------------------------------

TEST_F(RowEditorTest, APayingRowThatPaidTwoPaymentsFollowsOneOfThem) {
  const int64_t src = AddSubsidyReceipt(1000);
  const int64_t a = AddCashPayment(src, 300);
  AddCashPayment(src, 200);
  auto editTo = [&](const char* amount) {
    EditPayment(a, [&](class frmEDIT_Jai& f) {
      Retype(f.txtDataEntry[4], amount);
      f.imgBtnRecd.Click();
    });
  };
  struct Step {
    const char* amount;
    int64_t jcsh, left;
    const char* paymentSit;
    const char* sourceSit;
  };
  // Each step starts from the amount the previous one stored. With the other payment at 200, an
  // amount of 100 gives JCsh 300 and leaves 700; 800 uses up all 1,000 and settles both rows with
  // a dash; 250 gives 450, leaves 550 and opens both again.
  const Step steps[] = {{"100", 300, 700, "JAI", "HND"}, {"800", 1000, 0, "-", "-"}, {"250", 450, 550, "JAI", "HND"}};
  for (const Step& s : steps) {
    editTo(s.amount);
    const Row p = ReadRow(a), r = ReadRow(src);
    EXPECT_EQ(r.at("JCsh").Cur(), Baht(s.jcsh)) << s.amount;
    EXPECT_EQ(journal::SumFundCashByWG(src), Baht(s.left)) << s.amount;
    EXPECT_EQ(p.at("SIT").Text(), s.paymentSit) << s.amount;
    EXPECT_EQ(r.at("SIT").Text(), s.sourceSit) << s.amount;
    // Wrapping one side in std::string compares the characters. Two plain char pointers would
    // compare addresses.
    EXPECT_EQ(TrimStoredText(r.at("Status").Text()), s.sourceSit == std::string("-") ? "-" : "HND") << s.amount;
    EXPECT_EQ(p.at("HNDBal").Cur(), -Money::Parse(s.amount).value()) << s.amount;
  }
  // Above the group's cash with its own amount given back: refused, nothing written.
  const Row p = ReadRow(a), r = ReadRow(src);
  EditPayment(a, [&](class frmEDIT_Jai& f) {
    // The last step left 550 in the group, and the payment's own 250 counts as available again, so
    // the limit is 800 and 801 is the first amount above it.
    Retype(f.txtDataEntry[4], "801");
    f.imgBtnRecd.Click();
    EXPECT_NE(LastBox().prompt.find("จ่ายได้ไม่เกิน 800"), std::string::npos);
    EXPECT_TRUE(f.Visible.get());
    f.imgBtnCancel.Click();
  });
  EXPECT_EQ(ReadRow(a), p);
  EXPECT_EQ(ReadRow(src), r);
}

// A cheque drawn on an account grows only by what the account, and the kind in it,
// still hold; its account follows the amount that is kept.
TEST_F(RowEditorTest, AChequeGrowsOnlyByWhatItsAccountHolds) {
  // Two kinds of money share account 111-2, 500 of one and 900 of the other. The cheque belongs to
  // the first, so the 900 must not raise what it may grow to.
  AddRow({{"FID", "020101"}, {"SPAP", "BNK"}, {"BNK", Baht(500)}, {"BB_Id", "111-2"}, {"D8601", int64_t{20210105}}});
  AddRow({{"FID", "020301"}, {"SPAP", "BNK"}, {"BNK", Baht(900)}, {"BB_Id", "111-2"}, {"D8601", int64_t{20210105}}});
  // These columns turn the default cash payment into a cheque drawn on the account: cash at zero,
  // bank at minus 300 and no cash row named in CSHMJ.
  const Row chequeRow = {{"SPAP", "CHQ"}, {"SIT", "-"},           {"CHQ_No", "42"},         {"CSHMJ", int64_t{0}},
                         {"CSH", Baht(0)}, {"HNDBal", Baht(0)},   {"FLWCSH", Baht(0)},      {"BB_Id", "111-2"},
                         {"BNK", -Baht(300)}, {"FLWBNK", -Baht(300)}, {"STEPCODE", "CHQJ"}};
  const int64_t id = AddCashPayment(0, 300, chequeRow);
  // 500 + 900 - 300 = 1,100. The assertion stops the test if the rows do not give this start,
  // since the limits below rest on it.
  ASSERT_EQ(GetBookBankBalance("111-2"), Baht(1100));
  // The kind holds 200 more in the account, although the account holds 1,100.
  const Row before = ReadRow(id);
  EditPayment(id, [&](class frmEDIT_Jai& f) {
    // The kind has 200 left, and the cheque's own 300 comes back while it is edited, so 500 is the
    // most it can be. Measured against the whole account the limit would be 1,400, and 501 would
    // pass.
    Retype(f.txtDataEntry[4], "501");
    f.imgBtnRecd.Click();
    EXPECT_EQ(LastBox().prompt, "เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินที่มีอยู่ในบัญชีที่จ่ายจาก\r\nจ่ายได้ไม่เกิน 500 บาท");
    EXPECT_TRUE(f.Visible.get());
    f.imgBtnCancel.Click();
  });
  EXPECT_EQ(ReadRow(id), before);
  EditPayment(id, [&](class frmEDIT_Jai& f) {
    Retype(f.txtDataEntry[4], "500");
    f.imgBtnRecd.Click();
  });
  const Row after = ReadRow(id);
  EXPECT_EQ(after.at("Amt").Cur(), Baht(500));
  EXPECT_EQ(after.at("BNK").Cur(), -Baht(500));
  EXPECT_EQ(after.at("FLWBNK").Cur(), -Baht(500));
  EXPECT_EQ(after.at("SPAP").Text(), "CHQ");
  // 1,400 came into the account and the cheque now takes 500, which leaves 900.
  EXPECT_EQ(GetBookBankBalance("111-2"), Baht(900));
}

// A payment's form is fixed: only the option it was loaded with is enabled, and a bank transfer
// matches none of the three. Option 1 here is cash with tax withheld, unlike the receipt editor,
// where it is the bank.
TEST_F(RowEditorTest, ThePaymentKeepsItsLoadedForm) {
  struct Case {
    const char* label;
    Row more;
    int ticked;
    const char* tax;
  };
  const Case cases[] = {
      {"cash", {}, 0, ""},
      // The tax shown is the tax withheld, never the amount paid.
      {"cash with tax", {{"SUBTRN", "HUGX"}, {"HUGX", "Y"}, {"TFNo", "2"}}, 1, "3"},
      {"cheque", {{"SPAP", "CHQ"}, {"CHQ_No", "42"}, {"CSHMJ", int64_t{0}}}, 2, ""},
      {"transfer", {{"SPAP", "BTNF"}, {"CSHMJ", int64_t{0}}}, -1, ""},
  };
  const int64_t src = AddSubsidyReceipt(1000);
  for (const Case& c : cases) {
    const int64_t id = AddCashPayment(src, 300, c.more);
    // The withheld tax is a row of its own that points at the payment through CBQID. Its 3 baht is
    // what the label must show, next to a payment of 300.
    if (*c.tax)
      AddRow({{"WRKCode", "TAXR"}, {"HUGX", "Y"}, {"TXT", "Y"}, {"CBQID", id}, {"FID", "020701"}, {"Amt", Baht(3)}});
    EditPayment(id, [&](class frmEDIT_Jai& f) {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(f.lblKuunBy[i].Enabled.get(), i == c.ticked) << c.label << i;
      EXPECT_EQ(f.imgChk.Visible.get(), c.ticked >= 0) << c.label;
      EXPECT_EQ(f.lblTax.Caption.get(), c.tax) << c.label;
      EXPECT_EQ(f.txtDataEntry[5].Visible.get(), c.ticked == 2) << c.label;
      if (c.ticked == 2) {
        EXPECT_EQ(f.txtDataEntry[5].Text.get(), "42");
      }
      // Nothing was typed, so recording must write back the same form and amount.
      f.imgBtnRecd.Click();
    });
    const Row r = ReadRow(id);
    // Options 0 and 1 are both stored as cash. The tax does not show in SPAP.
    EXPECT_EQ(r.at("SPAP").Text(), c.ticked == 2 ? "CHQ" : c.ticked < 0 ? "BTNF" : "CSH") << c.label;
    EXPECT_EQ(r.at("Amt").Cur(), Baht(300)) << c.label;
  }
}

TEST_F(RowEditorTest, AStateRevenueRemittanceKeepsItsStepAndTakesNoCash) {
  const int64_t held =
      AddCashReceipt("030101", 700, 20210115,
                     {{"WRKCode", "PUBR"}, {"SIT", "-"}, {"Status", "-"}, {"STEPNOW", "2"}, {"JCsh", Baht(0)}});
  const int64_t rem = AddCashPayment(held, 700,
                                     {{"WRKCode", "PUBJ"},
                                      {"STEPCODE", "SND"},
                                      {"RKN", "PUB"},
                                      {"MainGrp", "03"},
                                      {"FID", "030101"},
                                      {"CATR", "PUB"}});
  // AddCashPayment has just raised the JCsh of the holding row by 700, as for an ordinary payment.
  // A remittance leaves that column alone, so it is set back to zero before the editor opens.
  Exec("UPDATE VORN02 SET JCsh = 0 WHERE Id_No = ?", {held});
  EditPayment(rem, [&](class frmEDIT_Jai& f) {
    Retype(f.txtDataEntry[2], "นำส่งรายได้แผ่นดิน");
    f.imgBtnRecd.Click();
  });
  const Row p = ReadRow(rem), r = ReadRow(held);
  // An ordinary cash payment carries CSHJ in both of these columns, so a save that treated the row
  // as one would overwrite SND and PUB.
  EXPECT_EQ(p.at("STEPCODE").Text(), "SND");
  EXPECT_EQ(p.at("RKN").Text(), "PUB");
  EXPECT_EQ(p.at("Item").Text(), "นำส่งรายได้แผ่นดิน");
  // The remittance of 700 must not be counted as cash paid from the holding row, and that row must
  // keep its dash and not return to cash in hand.
  EXPECT_EQ(r.at("JCsh").Cur(), Baht(0));
  EXPECT_EQ(r.at("SIT").Text(), "-");
}

}  // namespace
}  // namespace journaltest
