// The account panels' hand-over, screen by screen.
#include "bank/account_panels.h"
#include "bank/account_register.h"
#include "bank/bank_shared.h"
#include "bank_fixture.h"

namespace banktest {
namespace {

// A bank screen with the list without balances, under the name of the screen it stands for.
class ListScreen : public bank::BankScreen {
 public:
  explicit ListScreen(const char* name) : bank::BankScreen(name, 4) {
    // Two of the three screen names in the cases below expect background 2 and the other expects
    // 4, so four pictures are loaded.
    for (int i = 1; i <= 4; ++i) imgListBG.Add(bank::Pic("t" + std::to_string(i), ""));
  }
  forms::PictureBox picBankList{this, "picBankList"};
  forms::FlexGrid mfgBankAndBookBank{this, "mfgBankAndBookBank"};
};

class PanelTest : public BankTest {};

// The screen's name decides what BankGridClick does after filling the Sel globals. The two CHQSV
// screens add the account name to the item text, while frmBank_INTRUB leaves both boxes alone and
// opens its calendar. The apostrophe in the account number would end an SQL string literal, so the
// number must come through unchanged.
TEST_F(PanelTest, TheListWithoutBalancesHandsTheAccountOnByScreen) {
  AddAccount(1, "111'1", "บัญชีหนึ่ง", "ธนาคารกรุงไทย", "ออมทรัพย์");
  struct Case {
    const char* screen;
    bool withDate;
    const char* accountBox;
    const char* itemText;
    bool calendar;
    int background;
    bool record;
  } cases[] = {
      {"frmUG_CHQSV", false, "บัญชีหนึ่ง", "นำเช็คฝากเข้า บ/ช บัญชีหนึ่ง", false, 4, true},
      {"frmEDIT_CHQSV", false, "บัญชีหนึ่ง", "นำเช็คฝากเข้า บ/ช บัญชีหนึ่ง", false, 2, true},
      {"frmBank_INTRUB", false, "", "นำเช็คฝากเข้า บ/ช ", true, 2, false},
      {"frmBank_INTRUB", true, "", "นำเช็คฝากเข้า บ/ช ", true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.withDate ? " with a date" : ""));
    ListScreen s(c.screen);
    s.Show();
    bank::SetupAccountGrid(s.mfgBankAndBookBank, bank::kNoBalanceColumns);
    bank::FillBookBankGridNoBalance(s.mfgBankAndBookBank);
    s.picBankList.Visible = true;
    s.txtDataEntry[3].Text = "นำเช็คฝากเข้า บ/ช ";
    // On frmBank_INTRUB the record button waits for a date: the same click leaves it hidden with
    // an empty date box and shows it with this one.
    if (c.withDate) s.txtDataEntry[0].Text = "5 ต.ค. 63";
    // Every case expects the same reference, so one left by the case before would hide a click
    // that sets none.
    mdMain::SelRef.clear();
    s.mfgBankAndBookBank.ClickCell(0, 2);
    ASSERT_TRUE(bank::BankGridClick(s, s.mfgBankAndBookBank, s.picBankList));
    EXPECT_EQ(mdMain::SelBB_Id, "111'1");
    EXPECT_EQ(mdMain::SelBB_Nm, "บัญชีหนึ่ง");
    EXPECT_EQ(mdMain::SelBank, "ธนาคารกรุงไทย");
    EXPECT_EQ(mdMain::SelAcc, "ออมทรัพย์");
    EXPECT_EQ(mdMain::SelRef, "บ/ช 111'1");
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), c.accountBox);
    EXPECT_EQ(s.txtDataEntry[3].Text.get(), c.itemText);
    EXPECT_EQ(s.cal.Box().Visible.get(), c.calendar);
    EXPECT_EQ(s.BackgroundIndex(), c.background);
    EXPECT_EQ(s.imgBtnRecd.Visible.get(), c.record);
    EXPECT_FALSE(s.picBankList.Visible.get());
    s.Unload();
  }
}

// The fresh database has no accounts, so the filled grid offers nothing to choose. BankGridClick
// must then return false and leave the earlier selection standing; the marker "kept" would show an
// overwrite with an empty string.
TEST_F(PanelTest, AnEmptyRegisterChoosesNothing) {
  ListScreen s("frmUG_CHQSV");
  s.Show();
  bank::SetupAccountGrid(s.mfgBankAndBookBank, bank::kNoBalanceColumns);
  bank::FillBookBankGridNoBalance(s.mfgBankAndBookBank);
  mdMain::SelBB_Id = "kept";
  EXPECT_FALSE(bank::BankGridClick(s, s.mfgBankAndBookBank, s.picBankList));
  EXPECT_EQ(mdMain::SelBB_Id, "kept");
  EXPECT_EQ(bank::LookupBookBankName("none"), "");
}

}  // namespace
}  // namespace banktest
