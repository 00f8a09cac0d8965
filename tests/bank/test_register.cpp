// The account register: its list, its modes and the writes of a delete and a close,
// on three accounts whose journal rows span two fiscal years.
#include "bank/account_register.h"
#include "bank/frmBookBank.h"
#include "bank/frmBookBankDataEntry.h"
#include "bank_fixture.h"

namespace banktest {
namespace {

// The single quote makes this number break any SQL text it is pasted into, so it has to reach the
// database as a bound value.
constexpr const char* kQuoted = "222'2";

// Each account stands for one situation. 111-1 has two rows in 2564 (500 and 70 baht) and one in
// 2563 (40), the quoted one has a single row of 30, and 333-3 has none, so it is the one that may
// be deleted.
class RegisterTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    Insert("FDB", {{"Id_No", "990101"}, {"Name", "เงินอุดหนุนรายหัว"}, {"sName", "เงินรายหัว(ป)"}});
    Insert("FDB", {{"Id_No", "990301"}, {"Name", "เงินบริจาค"}, {"sName", "เงินบริจาคทั่วไป"}});
    AddAccount(1, "111-1", "บัญชีรายหัว");
    AddAccount(2, kQuoted, "บัญชีบริจาค");
    AddAccount(3, "333-3", "บัญชีว่าง", "ธนาคารออมสิน");
    AddRow("2564", 1, {{"FID", "990101"}, {"BB_Id", "111-1"}, {"BNK", Money::FromBaht(500)}});
    AddRow("2564", 2, {{"FID", "990301"}, {"BB_Id", "111-1"}, {"BNK", Money::FromBaht(70)}});
    AddRow("2563", 9, {{"FID", "990101"}, {"BB_Id", "111-1"}, {"BNK", Money::FromBaht(40)}});
    AddRow("2564", 3, {{"FID", "990301"}, {"BB_Id", kQuoted}, {"BNK", Money::FromBaht(30)}});
  }
  // The word class is needed here because a function of the same name hides the type; without it
  // the compiler reads frmBookBank as the function.
  class frmBookBank& Open() {
    auto& f = frmBookBank();
    f.Show();
    return f;
  }
  // Finds a row by the number in column 3, trimmed because cells may be padded, so that the tests
  // need not know the list order. Gives -1 when the number is not listed.
  int RowOf(class frmBookBank& f, const std::string& id) {
    for (int r = 0; r < f.mfgBankList.Rows.get(); ++r)
      if (TrimStoredText(f.mfgBankList.TextMatrix(r, 3)) == id) return r;
    return -1;
  }
  int64_t Accounts() { return Count("BookBank"); }
  int64_t RowsOn(const std::string& year, const std::string& id) {
    // Count takes whatever follows FROM, so a WHERE clause can ride along behind the table name,
    // with its values bound.
    return Count("VORN02 WHERE FYear = ? AND BB_Id = ?", {year, id});
  }
};

TEST_F(RegisterTest, ListsAccountsByBankWithTheLabelsOfTheirFunds) {
  auto& f = Open();
  ASSERT_EQ(f.mfgBankList.Rows.get(), 3);
  EXPECT_EQ(Column(f.mfgBankList, 0), (std::vector<std::string>{" 1", " 2", " 3"}));
  EXPECT_EQ(Column(f.mfgBankList, 1), (std::vector<std::string>{"ธนาคารกรุงไทย", "ธนาคารกรุงไทย", "ธนาคารออมสิน"}));
  const int first = RowOf(f, "111-1");
  // One label per fund, each followed by a blank. Fund 990101 has rows in both 2564 and 2563, yet
  // its label appears once.
  EXPECT_EQ(f.mfgBankList.TextMatrix(first, 5), "รายหัว(ป) รายได้สถานศึกษา ");
  EXPECT_EQ(f.mfgBankList.TextMatrix(RowOf(f, "333-3"), 5), "");
  EXPECT_TRUE(f.mfgBankList.MergeCol(1));
  EXPECT_TRUE(f.mfgBankList.MergeCol(2));
  EXPECT_TRUE(f.imgBtnEdit.Visible.get());
  // RowAccounts maps a list row to the account's BB_No, here 1 for 111-1, since the running number
  // in column 0 is just the position in the list.
  EXPECT_EQ(f.RowAccounts()[first], 1);
}

// Edit, delete and close all need an account to work on, so their buttons are hidden when there is
// none, and a click on the empty list must pass without a message.
TEST_F(RegisterTest, AnEmptyRegisterOffersOnlyAddAndExit) {
  Exec("DELETE FROM BookBank");
  auto& f = Open();
  EXPECT_EQ(f.mfgBankList.Rows.get(), 0);
  EXPECT_TRUE(f.imgBtnAddNew.Visible.get());
  EXPECT_FALSE(f.imgBtnEdit.Visible.get());
  EXPECT_FALSE(f.imgBtnDel.Visible.get());
  EXPECT_FALSE(f.imgBtnCloseAcc.Visible.get());
  f.mfgBankList.Click();  // nothing to choose
  EXPECT_TRUE(h.Boxes().empty());
}

// The opening guidance points where the buttons are: above the table.
TEST_F(RegisterTest, TheOpeningGuidancePointsAtTheButtonsAboveTheList) {
  auto& f = Open();
  const forms::Picture& p = f.Picture.get();
  ASSERT_FALSE(p.lines.empty());
  EXPECT_EQ(p.lines[0], "คลิกปุ่มคำสั่งด้านบนตาราง เพื่อทำงาน");
  // Compares each button's lower edge with the top of the list; touching is allowed, overlapping
  // is not.
  for (forms::Image* b : {&f.imgBtnAddNew, &f.imgBtnEdit, &f.imgBtnDel, &f.imgBtnCloseAcc, &f.imgBtnExit})
    EXPECT_LE(b->Top.get() + b->Height.get(), f.mfgBankList.Top.get()) << b->Name();
}

// The short name is trimmed first, then known names get a fixed label, and donations, scholarships
// and revolving funds share the school income label. A name that is not known comes back
// unchanged, with its leading เงิน kept, and an empty one stays empty.
TEST(FundLabelTest, ShortNamesBecomeTheRemarksLabels) {
  struct Case {
    const char* shortName;
    const char* label;
  } cases[] = {
      {"เงินรายหัว(ป)", "รายหัว(ป)"},
      {"  เงินปัจจัยพื้นฐาน(ม) ", "พฐ.(ม)"},
      {"ค่าอาหาร นร.พักนอน(ป)", "อหพน..(ป)"},
      {"ค่าอาหาร นร.พักนอน(ม)", "อหพน..(ม)"},
      {"เงินบำรุง กศ.", "บกศ."},
      {"เงินบริจาคเพื่อการศึกษา", "รายได้สถานศึกษา"},
      {"ทุนการศึกษา", "รายได้สถานศึกษา"},
      {"เงินทุนหมุนเวียน", "รายได้สถานศึกษา"},
      {"อาหารเสริม/นม", "อาหารเสริม/นม"},
      {"เงินค่าธรรมเนียม", "เงินค่าธรรมเนียม"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(bank::FundLabel(c.shortName), c.label) << c.shortName;
}

// Fund 990199 has no short name and 999999 has no chart item. Both are skipped without leaving an
// extra blank, so the result is the one label of 990101 and its trailing blank.
TEST_F(RegisterTest, AFundWithoutChartItemOrShortNameAddsNoLabel) {
  Insert("FDB", {{"Id_No", "990199"}, {"Name", "ไม่มีชื่อย่อ"}});
  AddRow("2564", 20, {{"FID", "990199"}, {"BB_Id", "333-3"}});
  AddRow("2564", 21, {{"FID", "999999"}, {"BB_Id", "333-3"}});
  AddRow("2564", 22, {{"FID", "990101"}, {"BB_Id", "333-3"}});
  EXPECT_EQ(bank::AccountFundLabels("333-3"), "รายหัว(ป) ");
}

// One mode of the register from the idle screen: the steps clicked and what is
// stored after them.
struct ModeCase {
  const char* name;
  const char* account;  // the account clicked in the list
  // Replies queued for the question box. The list is empty for a refusal, because that box asks
  // nothing.
  std::vector<int> answers;
  int64_t accountsAfter;
  bool refused;  // a Thai message in place of the question
};

// Delete mode lasts for one click on the list: whether the account is deleted, spared or refused,
// the mode is cleared and the idle buttons return. A refusal is recognised by its wording, which
// mentions closing the account.
TEST_F(RegisterTest, DeleteModeAsksAndRefusesAccountsThatRowsCarry) {
  const ModeCase cases[] = {
      {"unused, yes", "333-3", {forms::vbYes}, 2, false},
      {"unused, no", "333-3", {forms::vbNo}, 3, false},
      {"rows of this year", kQuoted, {}, 3, true},
      {"rows of two years", "111-1", {}, 3, true},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& f = Open();
    h.ClearBoxes();
    f.imgBtnDel.Click();
    EXPECT_EQ(mdMain::BookBankEditMode, "Del");
    EXPECT_FALSE(f.imgBtnAddNew.Visible.get());
    // The replies are queued before the click, because the click is what brings up the question.
    for (int a : c.answers) h.Answer(a);
    f.mfgBankList.ClickCell(RowOf(f, c.account), 1);
    h.Advance(300);
    EXPECT_EQ(Accounts(), c.accountsAfter);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].title, "ระบบแจ้งการทำงาน");
    EXPECT_EQ(h.Boxes()[0].prompt.find("ปิดบัญชีเงินฝาก") != std::string::npos, c.refused);
    EXPECT_EQ(mdMain::BookBankEditMode, "");
    EXPECT_EQ(f.BackgroundIndex(), 1);
    EXPECT_TRUE(f.imgBtnDel.Visible.get());
    f.Unload();
    // Puts the deleted account back, so the next case again starts from three.
    if (c.accountsAfter == 2) AddAccount(3, "333-3", "บัญชีว่าง", "ธนาคารออมสิน");
  }
}

// Closing goes in two choices: the account to close, whose rows of this year are listed in a
// panel, then the account that takes them over. The rows move and the account record goes when the
// second choice is confirmed; Exit is hidden in between.
TEST_F(RegisterTest, ClosingMovesThisYearsRowsAndRemovesTheAccount) {
  auto& f = Open();
  f.imgBtnCloseAcc.Click();
  EXPECT_EQ(f.BackgroundIndex(), 5);
  f.mfgBankList.ClickCell(RowOf(f, "111-1"), 1);
  EXPECT_TRUE(f.picVorn_InAcct.Visible.get());
  EXPECT_FALSE(f.imgBtnExit.Visible.get());
  EXPECT_EQ(f.OldBB_Id, "111-1");
  EXPECT_EQ(Column(f.mfgVornOfAcc, 1), (std::vector<std::string>{"เงินอุดหนุนรายหัว", "เงินบริจาค"}));
  EXPECT_TRUE(f.imgConfCloseAcc.Visible.get());
  f.imgConfCloseAcc.Click();
  EXPECT_EQ(f.PanelPictureIndex(), 2);
  EXPECT_EQ(f.BackgroundIndex(), 7);
  // The row is looked up in the first list and clicked in the second, so this step relies on both
  // showing the accounts in the same order.
  f.mfgBankList02.ClickCell(RowOf(f, kQuoted), 1);
  EXPECT_EQ(f.NewBB_Id, kQuoted);
  EXPECT_EQ(f.BackgroundIndex(), 9);
  f.imgBtnConfirm.Click();
  EXPECT_EQ(LastBox().prompt, "การปิดบัญชี  และย้ายเงินไปยังบัญชีที่เปิดใหม่  เสร็จเรียบร้อย ค่ะ...");
  EXPECT_EQ(Accounts(), 2);
  EXPECT_EQ(Count("BookBank WHERE BB_Id = '111-1'"), 0);
  // Two rows moved in beside the one already there. The balance adds up the same way: 500 + 70 +
  // 30 = 600, without the 40 baht of 2563.
  EXPECT_EQ(RowsOn("2564", kQuoted), 3);
  EXPECT_EQ(RowsOn("2563", "111-1"), 1);  // earlier years keep their number
  EXPECT_EQ(GetBookBankBalance(kQuoted), Money::FromBaht(600));
  EXPECT_EQ(mdMain::BookBankEditMode, "");
  EXPECT_EQ(f.BackgroundIndex(), 1);
  EXPECT_FALSE(f.picVorn_InAcct.Visible.get());
  EXPECT_TRUE(f.imgBtnExit.Visible.get());
}

// Choosing the same account as the target gives one message and leaves the target empty and
// Confirm hidden, so Cancel is the way out and no row changes.
TEST_F(RegisterTest, AnAccountIsNotClosedIntoItself) {
  auto& f = Open();
  f.imgBtnCloseAcc.Click();
  f.mfgBankList.ClickCell(RowOf(f, "111-1"), 1);
  f.mfgBankList02.ClickCell(RowOf(f, "111-1"), 1);
  EXPECT_EQ(h.Boxes().size(), 1u);
  EXPECT_FALSE(f.imgBtnConfirm.Visible.get());
  EXPECT_EQ(f.NewBB_Id, "");
  f.imgBtnCancel.Click();
  EXPECT_EQ(Accounts(), 3);
  EXPECT_EQ(RowsOn("2564", "111-1"), 2);
  EXPECT_EQ(mdMain::BookBankEditMode, "");
  EXPECT_TRUE(f.imgBtnExit.Visible.get());
}

TEST_F(RegisterTest, AClosingThatFailsHalfWayMovesNothing) {
  // In SQLite RAISE(ABORT) undoes just the failing statement and leaves the transaction open. Rows
  // moved before the failed delete therefore return only if the whole closing is rolled back.
  Exec("CREATE TRIGGER keep BEFORE DELETE ON BookBank BEGIN SELECT RAISE(ABORT, 'kept'); END");
  EXPECT_ANY_THROW(bank::CloseAccount("111-1", "333-3"));
  EXPECT_EQ(RowsOn("2564", "111-1"), 2);
  EXPECT_EQ(RowsOn("2564", "333-3"), 0);
}

TEST_F(RegisterTest, ClosingIntoANewAccountEnteredOnTheWay) {
  auto& f = Open();
  f.imgBtnCloseAcc.Click();
  f.mfgBankList.ClickCell(RowOf(f, "111-1"), 1);
  f.imgConfCloseAcc.Click();
  // The steps for the entry screen are registered before the click on the new-account button,
  // because that click opens the screen and runs them.
  h.OnModal("frmBookBankDataEntry", [](forms::Form& s) {
    auto& e = dynamic_cast<class frmBookBankDataEntry&>(s);
    EXPECT_EQ(e.Mode, "CloseAcc");
    e.lblBankList[6].Click();
    e.txtData[1].Type("444-4");
    e.txtData[2].Type("บัญชีใหม่");
    e.imgBtnRecdBookBank.Click();
  });
  f.imgBtnNewAcc.Click();
  h.Advance(500);
  EXPECT_TRUE(f.picVorn_InAcct.Visible.get());
  EXPECT_EQ(f.BackgroundIndex(), 8);
  EXPECT_FALSE(f.imgBtnAddNew.Visible.get());
  // The three accounts and the new one: the target list was reloaded when the entry screen closed,
  // and the closing carried on from where it was.
  ASSERT_EQ(f.mfgBankList02.Rows.get(), 4);
  f.mfgBankList02.ClickCell(RowOf(f, "444-4"), 1);
  f.imgBtnConfirm.Click();
  EXPECT_EQ(RowsOn("2564", "444-4"), 2);
  EXPECT_EQ(Count("BookBank WHERE BB_Id = '111-1'"), 0);
  EXPECT_EQ(Text("SELECT Bank AS V FROM BookBank WHERE BB_Id = '444-4'"), "ธนาคารออมสิน");
}

TEST_F(RegisterTest, EditRewritesTheClickedAccountAndKeepsTheMode) {
  auto& f = Open();
  f.imgBtnEdit.Click();
  EXPECT_EQ(f.BackgroundIndex(), 3);
  h.OnModal("frmBookBankDataEntry", [](forms::Form& s) {
    auto& e = dynamic_cast<class frmBookBankDataEntry&>(s);
    EXPECT_EQ(e.txtData[1].Text.get(), "333-3");
    EXPECT_EQ(e.txtData[4].Text.get(), "ออมทรัพย์");
    e.txtData[2].Text = "บัญชีโครงการ";
    e.txtData[0].Type(" ");
    e.imgBtnRecdBookBank.Click();
  });
  f.mfgBankList.ClickCell(RowOf(f, "333-3"), 1);
  h.Advance(800);
  EXPECT_EQ(Text("SELECT BB_Nm AS V FROM BookBank WHERE BB_No = 3"), "บัญชีโครงการ");
  // One record with the new name, found under the old BB_No 3, shows that the account was
  // rewritten and not added a second time.
  EXPECT_EQ(Count("BookBank WHERE BB_Nm = 'บัญชีโครงการ'"), 1);
  // Unlike delete, edit mode stays on after a save, while the selected BB_No goes back to 0 so
  // that the last account is not still chosen.
  EXPECT_EQ(mdMain::BookBankEditMode, "Edit");
  EXPECT_EQ(mdMain::SelBB_No, 0);
  EXPECT_EQ(f.BackgroundIndex(), 1);
}

}  // namespace
}  // namespace banktest
