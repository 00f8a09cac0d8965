// The opening-balances screen driven as its user drives it: the year gate, the
// list, an entry from the add button to the record, the refusals, the loads of
// Edit mode and the deletions.
#include "openbal/yokma_rules.h"
#include "openbal_fixture.h"

namespace openbaltest {
namespace {

class YokMaScreenTest : public OpenBalTest {
 protected:
  void SetUp() override {
    OpenBalTest::SetUp();
    // A fatal failure in the base set-up leaves that function but not this one, so it has to be
    // asked for here.
    if (HasFatalFailure()) return;
    // The tag stands as if the main menu had opened the screen. The closing test depends on it,
    // because a picker run from the screen replaces it with "YokMa".
    mdMain::CallerTag = "frmMenuMain";
    mdMain::YokMaEditMode = "AddNew";
  }

  // The word class is needed in the return type: the function frmYokMa() has the same name and
  // hides the type.
  class frmYokMa& Open() {
    auto& f = frmYokMa();
    f.Show();
    return f;
  }

  // Add, Edit, Delete, Record, Cancel: their letter when shown, "-" when hidden.
  static std::string Buttons(class frmYokMa& f) {
    std::string s;
    s += f.imgBtnAddNew.Visible.get() ? "A" : "-";
    s += f.imgBtnEdit.Visible.get() ? "E" : "-";
    s += f.imgBtnDel.Visible.get() ? "D" : "-";
    s += f.imgBtnRecd.Visible.get() ? "R" : "-";
    s += f.imgBtnCancel.Visible.get() ? "C" : "-";
    return s;
  }

  // From the add button to the amount box: the item of `fid` and the form `i`.
  void StartEntry(class frmYokMa& f, const std::string& fid, int i) {
    // Queued before the click, since the item list opens during the steps that follow.
    AnswerItemList(fid);
    f.imgBtnAddNew.Click();
    h.Advance(400);
    // The two advances add up to 1400, the figure other tests move in one step before they touch
    // the entry.
    h.Advance(1000);
    ASSERT_EQ(f.txtDataEntry[1].Text.get(), LookupFundName(fid, "Name"));
    f.lblMoneyFlow[i].Click();
    if (i == 1) h.Advance(600);
  }
};

TEST_F(YokMaScreenTest, OpeningShowsTheButtonsTheYearAllows) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    const char* buttons;
    // The two balances list as 2 rows. A row of 2564 with YM "N" is no balance, so it lists
    // nothing and leaves Edit and Delete hidden.
    int cover, listed;
  } cases[] = {
      {"a new database", {}, "A----", 1, 0},
      {"last year kept, none this year", {{{"FYear", "2563"}}}, "A----", 1, 0},
      {"this year started without balances", {{{"FYear", "2564"}, {"YM", "N"}}}, "A----", 1, 0},
      {"two balances", {{{"FYear", "2564"}, {"YM", "Y"}}, {{"FYear", "2564"}, {"YM", "Y"}}}, "AED--", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    int id = 0;
    for (const Row& r : c.rows) {
      // The case's row is const, so a copy takes the number and the date. Numbers run from 1
      // within a case because the table was emptied above.
      Row row = r;
      row["Id_No"] = ++id;
      row["D8601"] = int64_t{20201001};
      Insert("VORN02", row);
    }
    auto& f = Open();
    EXPECT_EQ(Buttons(f), c.buttons);
    EXPECT_EQ(f.CoverNumber(), c.cover);
    EXPECT_TRUE(f.picHideDataEntry.Visible.get());
    EXPECT_EQ(f.mfgVornTrans.Rows.get(), c.listed);
    EXPECT_EQ(f.txtDataEntry[0].Text.get(), "1 ต.ค. 63");
    // Pictures count from 1 at 2563, so the year 2564 shows number 2.
    EXPECT_EQ(f.picVornYear.Picture.get(), f.imgListVornYr.ListImages(2).Picture);
    // The next case must open the screen again to read its own rows.
    f.Unload();
  }
}

TEST_F(YokMaScreenTest, TheListShowsTheDateOnceAndMergesWhereTheMoneyRemains) {
  AddBalance(Entry("020701", "CSH", Baht(300)));
  // Satang are shown when there are some: 1500.5 reads "1,500.50", while 300 reads "300".
  AddBalance(Entry("020301", "BNK", *Money::Parse("1500.5")));
  AddBalance(Entry("020101", "DBT", Baht(2000)));
  AddBalance(Entry("030101", "CSH", Baht(40)));
  auto& f = Open();
  const forms::FlexGrid& g = f.mfgVornTrans;
  ASSERT_EQ(g.Rows.get(), 4);
  EXPECT_EQ(g.Cols.get(), 31);
  // Width 0 hides a column that still carries data: column 6 holds the row's number.
  const int widths[] = {0, 1100, 1100, 5955, 1445, 2750, 0};
  for (int c = 0; c <= 6; ++c) EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
  EXPECT_TRUE(g.MergeCol(5));
  // Value 1 is the grid's free merging, which joins neighbouring cells of equal text. The first
  // and last rows here read the same but are not neighbours.
  EXPECT_EQ(g.MergeCells.get(), 1);
  // The bank row reads as bank money: as "งส.ในมือ" it merged with the cash row above.
  const char* where[] = {"งส.ในมือ", "เงินฝากธนาคาร", "สัญญายืมเงิน", "งส.ในมือ"};
  EXPECT_EQ(g.FontName.get(), "Tahoma");  // as the other lists, not the grid's small default
  EXPECT_EQ(g.FontSize.get(), 9.75);
  const char* amount[] = {"300", "1,500.50", "2,000", "40"};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    // Column 1 shows the date on the first row and leaves the rest blank; column 21 repeats it on
    // each row, so a row's date can be read without looking upwards.
    EXPECT_EQ(g.TextMatrix(r, 1), r == 0 ? "1 ต.ค. 63" : "");
    EXPECT_EQ(g.TextMatrix(r, 21), "1 ต.ค. 63");
    EXPECT_EQ(g.TextMatrix(r, 2), " ยกมา");
    EXPECT_EQ(g.TextMatrix(r, 4), amount[r]);
    EXPECT_EQ(g.TextMatrix(r, 5), where[r]);
    EXPECT_EQ(g.TextMatrix(r, 6), std::to_string(r + 1));
  }
}

TEST_F(YokMaScreenTest, AnEntryFromTheAddButtonToTheRecord) {
  auto& f = Open();
  // Must come before StartEntry, which clicks the bank form and so opens the account list.
  AnswerAccountList();
  StartEntry(f, "020301", 1);
  EXPECT_EQ(h.ModalsShown().back(), "frmBookBankList");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntry[2]);
  EXPECT_EQ(f.txtDataEntry[3].Text.get(), std::string("เงินฝาก บ/ช ที่ ") + kAccountId);
  EXPECT_EQ(f.YMBankName, std::string("กรุงไทย ออมทรัพย์ ") + kAccountId);
  EXPECT_FALSE(f.picHideAmt.Visible.get());
  f.txtDataEntry[2].Type("12345.75");
  EXPECT_EQ(f.txtDataEntry[2].Text.get(), "12,345.75");
  EXPECT_EQ(Buttons(f), "---RC");
  EXPECT_EQ(f.BackgroundNumber(), 4);
  f.imgBtnRecd.Click();
  // A refusal would show a box and write no row, so the test stops here rather than read a row
  // that is not there.
  ASSERT_TRUE(h.Boxes().empty());
  const Row row = ReadRow(1);
  // The thousands separator belongs to the box's text; the stored amount equals the plain
  // 12345.75.
  EXPECT_EQ(row.at("Amt"), db::Value(*Money::Parse("12345.75")));
  EXPECT_EQ(row.at("BB_Id").Text(), kAccountId);
  EXPECT_EQ(row.at("Item").Text(), LookupFundName("020301", "Name"));
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 1);
  EXPECT_EQ(Buttons(f), "AED--");
  EXPECT_EQ(mdMain::CallerTag, "YokMa");
  // The cover returns some time after recording, so the clock is moved on before it is checked.
  h.Advance(800);
  EXPECT_TRUE(f.picHideDataEntry.Visible.get());
  EXPECT_EQ(f.CoverNumber(), 1);
}

TEST_F(YokMaScreenTest, AnEntryThatCannotBeWrittenIsRefusedAndWritesNothing) {
  struct Case {
    const char* name;
    int form;  // -1: none chosen
    // Typing lets "1.2.3" into the box; it is refused when the entry is recorded.
    const char* amount;
    bool accountAnswered;
    std::string message;
  } cases[] = {
      {"no form of holding", -1, "500", true, openbal::MissingEntryMessage()},
      {"no amount", 0, "", true, openbal::MissingEntryMessage()},
      {"an amount that is no number", 0, "1.2.3", true, openbal::kBadAmountMessage},
      {"the area office without its medium", 3, "500", true, openbal::kNoMediumMessage},
      {"the bank without an account chosen", 1, "500", false, openbal::kNoAccountMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& f = Open();
    if (c.accountAnswered) AnswerAccountList();
    else h.OnModal("frmBookBankList", [](forms::Form& s) { s.Unload(); });
    // An earlier entry's medium and account do not carry over.
    f.YMMedium = "CHQ";
    f.YMBankId = kAccountId;
    AnswerItemList("020101");
    f.imgBtnAddNew.Click();
    h.Advance(1400);
    if (c.form >= 0) f.lblMoneyFlow[c.form].Click();
    h.Advance(600);
    // The cover is lifted by hand, and the Record button shown by hand below, so the checks made
    // on recording are reached even where the screen would not offer them, as with no form chosen.
    f.picHideAmt.Visible = false;
    if (*c.amount) f.txtDataEntry[2].Type(c.amount);
    // Drops any message shown on the way, so the single box counted below comes from the Record
    // click.
    h.ClearBoxes();
    f.imgBtnRecd.Visible = true;
    f.imgBtnRecd.Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].prompt, c.message);
    EXPECT_EQ(h.Boxes()[0].title, "การแจ้งเตือน");
    EXPECT_EQ(CountRows(), 0);
    // The refused entry stays open in its mode, so the user can correct it and record again.
    EXPECT_EQ(f.EntryMode, "AddNew");
    f.Unload();
  }
}

TEST_F(YokMaScreenTest, EditModeLoadsEachFormBackAsItWasWritten) {
  struct Case {
    const char* fid;
    const char* form;
    const char* medium;
    int box;
    const char* status;
    const char* remark;
    const char* amount;
  } cases[] = {
      {"020101", "CSH", "", 0, "CSH", "งส.ในมือ", "1,234.56"},
      {"030101", "CSH", "", 0, "CSH", "งส.ในมือ", "1,234.56"},
      {"020301", "BNK", "", 1, "BNK", "เงินฝากธนาคาร", "1,234.56"},
      {"020101", "DBT", "", 2, "DBT", "นายสมชาย ยืมเงิน", "1,234.56"},
      {"020801", "FZN", "GRT", 3, "FZN", "ฝาก สพท.", "1,234.56"},
  };
  // Added in the order of the cases, so grid row r holds the balance numbered r + 1.
  for (const Case& c : cases) AddBalance(Entry(c.fid, c.form, *Money::Parse("1234.56"), c.medium));
  auto& f = Open();
  f.imgBtnEdit.Click();
  EXPECT_EQ(f.CoverNumber(), 2);
  for (int r = 0; r < 5; ++r) {
    const Case& c = cases[r];
    SCOPED_TRACE(std::string(c.fid) + " " + c.form);
    f.YMMedium = "CHQ";  // left from a row loaded before
    f.mfgVornTrans.ClickCell(r, 3);
    EXPECT_FALSE(f.picHideDataEntry.Visible.get());
    EXPECT_EQ(f.YMIdNo, r + 1);
    EXPECT_EQ(f.YMStatus, c.status);
    // Right after loading, the form as stored and the form now chosen are the same.
    EXPECT_EQ(f.LoadedYMStatus, c.status);
    EXPECT_EQ(f.YMTFNo, std::to_string(c.box + 1));
    EXPECT_TRUE(f.imgChkYokMaStatus.Visible.get());
    EXPECT_EQ(f.imgChkYokMaStatus.Top.get(), f.lblBoxYMStatus[c.box].Top.get() + 20);
    EXPECT_EQ(f.imgChkYokMaStatus.Left.get(), f.lblBoxYMStatus[c.box].Left.get() + 20);
    EXPECT_EQ(f.txtDataEntry[2].Text.get(), c.amount);
    EXPECT_EQ(f.txtDataEntry[3].Text.get(), c.remark);
    // An account belongs to the bank form alone; loading another form must leave it empty.
    EXPECT_EQ(f.YMBankId, std::string(c.form) == "BNK" ? kAccountId : "");
    EXPECT_EQ(f.YMMedium, c.medium);
    EXPECT_EQ(f.picPraKanWith.Visible.get(), c.box == 3);
    EXPECT_EQ(f.imgChkFakBy.Visible.get(), c.box == 3);
    // The fund number is three codes joined: "02", "01" and "01" make 020101.
    EXPECT_EQ(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode, c.fid);
    EXPECT_EQ(f.BackgroundNumber(), 6);
    EXPECT_EQ(f.mfgVornTrans.Format(r, 1).backColor, journal::kHighlightColour);
  }
  // Recording the loaded debtor unchanged keeps its borrower and its satang.
  f.mfgVornTrans.ClickCell(3, 3);
  f.imgBtnRecd.Visible = true;
  f.imgBtnRecd.Click();
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_EQ(ReadRow(4).at("Borwr").Text(), "นายสมชาย ยืมเงิน");
  EXPECT_EQ(ReadRow(4).at("DBT"), db::Value(*Money::Parse("1234.56")));
}

TEST_F(YokMaScreenTest, ARowWhoseMoneyMovedOnIsNeitherChangedNorDeleted) {
  const int64_t id = AddBalance(Entry("020701", "CSH", Baht(500)));
  // This later row names the balance through three links at once, though one is enough to block
  // it.
  Insert("VORN02", {{"FYear", "2564"}, {"Id_No", int64_t{2}}, {"WG", id}, {"CBQID", id}, {"CSHMJ", id}});
  auto& f = Open();
  f.imgBtnEdit.Click();
  f.mfgVornTrans.ClickCell(0, 3);
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes()[0].prompt, openbal::kMovedOnChangeMessage);
  EXPECT_TRUE(f.picHideDataEntry.Visible.get());
  // The refusal comes before anything is loaded, so no form is set and the entry stays covered.
  EXPECT_EQ(f.YMStatus, "");

  f.imgBtnCancel.Click();
  f.imgBtnDel.Click();
  f.mfgVornTrans.ClickCell(0, 3);  // no question is asked: none is queued
  // Boxes pile up over the test: the refused change is box 0 and the refused deletion box 1.
  ASSERT_EQ(h.Boxes().size(), 2u);
  EXPECT_EQ(h.Boxes()[1].prompt, openbal::kMovedOnDeleteMessage);
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(Buttons(f), "AED--");
  EXPECT_EQ(f.CoverNumber(), 1);
}

TEST_F(YokMaScreenTest, DeleteModeAsksAndDeletesOnlyOnYes) {
  AddBalance(Entry("020101", "CSH", Baht(100)));
  AddBalance(Entry("020301", "CSH", Baht(200)));
  auto& f = Open();
  f.imgBtnDel.Click();
  EXPECT_EQ(f.CoverNumber(), 3);
  // The answer must be waiting before the click, because the question is asked during it.
  h.Answer(forms::vbNo);
  f.mfgVornTrans.ClickCell(1, 3);
  EXPECT_EQ(h.Boxes().back().prompt, "ท่านต้องการที่จะลบรายการ นี้  ใช่หรือไม่? ...");
  EXPECT_EQ(h.Boxes().back().title, "การลบข้อมูล");
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(Buttons(f), "AED--");
  // A No keeps delete mode on, so the next click on a row asks again without another press of
  // Delete.
  EXPECT_EQ(f.EntryMode, "Del");
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(1, 3);
  EXPECT_EQ(CountRows(), 1);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 1);
  // A number that is gone reads back as a row without columns.
  EXPECT_EQ(ReadRow(2).size(), 0u);
  EXPECT_EQ(f.CoverNumber(), 1);
}

TEST_F(YokMaScreenTest, ClosingReportsToTheMainMenuOnlyBeforeAPickerTookTheTag) {
  auto& f = Open();
  f.Unload();
  EXPECT_EQ(mdMain::CallerTag, "");
  EXPECT_TRUE(forms::FormByName("frmMAIN").TimerNamed("tmrCash").Enabled.get());
  // Switched off by hand; otherwise the last check could not tell whether the second closing had
  // started it.
  forms::FormByName("frmMAIN").TimerNamed("tmrCash").Enabled = false;

  mdMain::CallerTag = "frmMenuMain";
  Open();
  AnswerItemList("020101");
  frmYokMa().imgBtnAddNew.Click();
  // By now the item picker has run and the tag is "YokMa", so the closing neither clears the tag
  // nor starts the main form's timer.
  h.Advance(1400);
  frmYokMa().RequestClose();
  EXPECT_EQ(mdMain::CallerTag, "YokMa");
  EXPECT_FALSE(forms::FormByName("frmMAIN").TimerNamed("tmrCash").Enabled.get());
}

TEST_F(YokMaScreenTest, CancelReturnsToIdleAndTheNextEntryStartsAfresh) {
  AddBalance(Entry("020101", "CSH", Baht(100)));
  auto& f = Open();
  StartEntry(f, "020101", 2);
  EXPECT_EQ(f.txtDataEntry[1].Text.get(), "ลูกหนี้เงินยืม : " + LookupFundName("020101", "Name"));
  EXPECT_EQ(f.txtDataEntry[3].Text.get(), "นางสาวอรุณี ใจดี");
  EXPECT_TRUE(f.imgBorrow.Visible.get());
  // Shown by hand, so that the click does not depend on whether the entry has got far enough to
  // offer Cancel.
  f.imgBtnCancel.Visible = true;
  f.imgBtnCancel.Click();
  EXPECT_EQ(Buttons(f), "AED--");
  EXPECT_EQ(f.EntryMode, "");
  EXPECT_EQ(f.txtDataEntry[1].Text.get(), "");
  EXPECT_FALSE(f.imgBorrow.Visible.get());
  // The balance added at the start is still the one row: the cancelled entry wrote nothing.
  EXPECT_EQ(CountRows(), 1);
  f.imgBtnAddNew.Click();
  // Neither the debtor form chosen before nor its open amount box may reach the new entry.
  EXPECT_EQ(f.YMStatus, "");
  EXPECT_TRUE(f.picHideAmt.Visible.get());
}

}  // namespace
}  // namespace openbaltest
