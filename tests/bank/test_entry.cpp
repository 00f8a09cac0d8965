// The account entry: numbering, types, the checks of a record and the register's
// notification however the screen closes.
#include "bank/account_register.h"
#include "bank/frmBookBankDataEntry.h"
#include "bank_fixture.h"

namespace banktest {
namespace {

// Opens the account entry screen in its modes and checks the register it leaves behind. Enter sets
// the mode, runs a test's steps against the modal screen and cancels it if they left it open; an
// edit also needs the account's values in the mdMain fields first. A stub takes the register
// screen's place, and the timers the entry starts there are read from NoticeLog. Numbering and
// type codes are checked directly through the bank functions.
class EntryTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmBookBank", {"tmrBack", "tmrAfterCloseAcc"});
  }
  // Opens the entry in a mode, runs the user's steps and closes it if they did not.
  void Enter(const std::string& mode, const std::function<void(class frmBookBankDataEntry&)>& steps) {
    // Set before the show, because the screen arranges itself by the mode as it opens.
    mdMain::BookBankEditMode = mode;
    ShowModalWith(frmBookBankDataEntry(), [&](forms::Form&) {
      auto& e = frmBookBankDataEntry();
      steps(e);
      if (e.Loaded()) e.imgCancelEditBookBank.Click();
    });
    // Lets the closing timers run, so that callers can read the notices at once.
    h.Advance(1000);
  }
  // Follows the order the screen asks for: the type list appears after a bank has been clicked,
  // and number and name come last.
  void FillNew(class frmBookBankDataEntry& e, int bank, int type, const std::string& number, const std::string& name) {
    e.lblBankList[bank].Click();
    EXPECT_TRUE(e.picAccType.Visible.get());
    e.lblAccType[type].Click();
    e.txtData[1].Type(number);
    e.txtData[2].Type(name);
  }
};

// The next number is the highest plus one, and 1 for an empty register. With 1, 2 and 5 it is 6,
// not the free 3; once 5 is deleted the highest is 2, so 3 follows. A deleted highest number can
// therefore be given out again.
TEST_F(EntryTest, NumbersFollowTheHighestNeverAGap) {
  EXPECT_EQ(bank::NextBookBankNo(), 1);
  for (int no : {1, 2, 5}) AddAccount(no, "x" + std::to_string(no), "n");
  EXPECT_EQ(bank::NextBookBankNo(), 6);
  Exec("DELETE FROM BookBank WHERE BB_No = 5");
  EXPECT_EQ(bank::NextBookBankNo(), 3);
}

// Surrounding blanks are ignored, but the whole name must match: a longer name that begins with
// the savings type still gets 5, as does empty text.
TEST(AccountTypeTest, TheFourNamesHaveTheirCodesAnythingElseIsFive) {
  const std::pair<const char*, const char*> cases[] = {{"กระแสรายวัน", "1"}, {"ฝากประจำ", "2"},    {" เผื่อเรียก ", "3"},
                                                       {"ออมทรัพย์", "4"},    {"ออมทรัพย์พิเศษ", "5"}, {"", "5"}};
  for (const auto& [text, code] : cases) EXPECT_EQ(bank::AccountTypeCode(text), code) << text;
}

TEST_F(EntryTest, ANewAccountThroughTheListsIsRecorded) {
  Enter("AddNew", [&](class frmBookBankDataEntry& e) {
    EXPECT_TRUE(e.picListBank.Visible.get());
    EXPECT_EQ(e.BackgroundIndex(), 2);
    FillNew(e, 3, 3, "123-4-56789-0", "โรงเรียนบ้านหนองบัว");
    EXPECT_EQ(e.BackgroundIndex(), 4);
    e.txtData[3].Type("1,500.50");
    e.imgBtnRecdBookBank.Click();
    EXPECT_FALSE(e.Loaded());
  });
  // The fourth type in the list is stored both as its code 4 and as its name.
  EXPECT_EQ(Text("SELECT Bank || '|' || AType || '|' || Acc || '|' || BB_Id || '|' || BB_Nm AS V FROM BookBank "
                 "WHERE BB_No = 1"),
            "ธนาคารกสิกรไทย|4|ออมทรัพย์|123-4-56789-0|โรงเรียนบ้านหนองบัว");
  // The thousands comma is removed before storing: "1,500.50" becomes 1500.5.
  EXPECT_EQ(Text("SELECT BAL AS V FROM BookBank"), "1500.5");
  EXPECT_EQ(NoticeLog(), (std::vector<std::string>{"frmBookBank.tmrBack"}));
}

// Each refusal leaves the register as it was and the screen open.
TEST_F(EntryTest, RefusedEntriesWriteNothing) {
  AddAccount(1, "111-1", "บัญชีเดิม");
  AddAccount(2, "222-2", "บัญชีมีรายการ");
  // A journal row carrying 222-2 is what fixes that account's number.
  AddRow("2564", 1, {{"BB_Id", "222-2"}, {"BNK", Money::FromBaht(10)}});
  struct Case {
    const char* name;
    const char* mode;
    int account;  // edited account (Edit)
    const char* number;
    const char* accName;
    const char* balance;
    const char* words;  // part of the message
  } cases[] = {
      {"no name", "AddNew", 0, "333-3", "", "", "ไม่ครบถ้วน"},
      {"no number", "AddNew", 0, "", "ใหม่", "", "ไม่ครบถ้วน"},
      {"number of another", "AddNew", 0, "111-1", "ใหม่", "", "มีอยู่ในทะเบียนแล้ว"},
      {"number of another, edited", "Edit", 2, "111-1", "บัญชีมีรายการ", "", "มีอยู่ในทะเบียนแล้ว"},
      {"number that rows carry changed", "Edit", 2, "222-9", "บัญชีมีรายการ", "", "เปลี่ยนเลขที่บัญชีไม่ได้"},
      {"balance not an amount", "AddNew", 0, "333-3", "ใหม่", "12o", "ตัวเลขจำนวนเงิน"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.ClearBoxes();
    if (c.account) {
      // An edit takes its account from these shared fields, so they stand in for the register's
      // selection.
      mdMain::SelBB_No = c.account;
      mdMain::SelBank = "ธนาคารกรุงไทย";
      mdMain::SelAcc = "ออมทรัพย์";
      mdMain::SelBB_Id = c.account == 1 ? "111-1" : "222-2";
      mdMain::SelBB_Nm = "บัญชีมีรายการ";
    }
    Enter(c.mode, [&](class frmBookBankDataEntry& e) {
      // A new account needs a bank from the list; an edit already has one.
      if (!c.account) e.lblBankList[0].Click();
      e.txtData[1].Text = c.number;
      e.txtData[2].Text = c.accName;
      e.txtData[3].Text = c.balance;
      e.txtData[1].Type("");
      e.imgBtnRecdBookBank.Click();
      // The screen stays open for correction; Enter cancels it afterwards.
      EXPECT_TRUE(e.Loaded());
    });
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].prompt.find(c.words), std::string::npos) << h.Boxes()[0].prompt;
    EXPECT_EQ(Count("BookBank"), 2);
    EXPECT_EQ(Count("BookBank WHERE BB_Id = '222-2' AND BB_No = 2"), 1);
    // Neither account started with a balance, so a value here would mean that a refused entry was
    // partly written.
    EXPECT_EQ(Count("BookBank WHERE BAL IS NOT NULL"), 0);
  }
}

// No journal row carries 444-4, so unlike the refused case above the number may change to 444-5.
// The record updates account 4 in place and adds none.
TEST_F(EntryTest, AnEditKeepsTheNumberOfAnAccountWithoutRowsFreeToChange) {
  AddAccount(4, "444-4", "บัญชีว่าง");
  Exec("UPDATE BookBank SET BAL = ?", {Money::FromBaht(7)});
  mdMain::SelBB_No = 4;
  mdMain::SelBank = "ธนาคารกรุงไทย";
  mdMain::SelAcc = "ออมทรัพย์";
  mdMain::SelBB_Id = "444-4";
  mdMain::SelBB_Nm = "บัญชีว่าง";
  Enter("Edit", [&](class frmBookBankDataEntry& e) {
    EXPECT_EQ(e.BackgroundIndex(), 6);
    EXPECT_FALSE(e.picListBank.Visible.get());
    e.txtData[1].Text = "444-5";
    e.txtData[1].Type("");
    e.imgBtnRecdBookBank.Click();
  });
  EXPECT_EQ(Text("SELECT BB_Id AS V FROM BookBank WHERE BB_No = 4"), "444-5");
  EXPECT_EQ(Text("SELECT BAL AS V FROM BookBank WHERE BB_No = 4"), "7");  // an empty balance keeps it
  EXPECT_EQ(Count("BookBank"), 1);
}

// Adding gives the same notice by either way out. Closing an account gives its own notice in both,
// and cancel adds the general one after it; the order is part of the check.
TEST_F(EntryTest, EveryWayOutNotifiesTheRegisterByMode) {
  struct Case {
    const char* mode;
    bool closeBox;
    std::vector<std::string> notices;
  } cases[] = {
      {"AddNew", false, {"frmBookBank.tmrBack"}},
      {"AddNew", true, {"frmBookBank.tmrBack"}},
      {"CloseAcc", true, {"frmBookBank.tmrAfterCloseAcc"}},
      {"CloseAcc", false, {"frmBookBank.tmrAfterCloseAcc", "frmBookBank.tmrBack"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.closeBox ? " close box" : " cancel"));
    // The log runs on across cases, so it is emptied before each.
    NoticeLog().clear();
    Enter(c.mode, [&](class frmBookBankDataEntry& e) {
      if (c.closeBox) e.RequestClose();
      else e.imgCancelEditBookBank.Click();
    });
    EXPECT_EQ(NoticeLog(), c.notices);
    EXPECT_EQ(Count("BookBank"), 0);
  }
}

}  // namespace
}  // namespace banktest
