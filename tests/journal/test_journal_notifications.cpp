// The one-shot notifications of the journal screen: intervals, payloads, the
// states they end in and their order of delivery.
#include "journal_fixture.h"

namespace journaltest {
namespace {

// Finds the timer through the form's registered name, so it also works before the test has opened
// the screen. Switching such a timer on is how these tests, and the dialogs they stand in for,
// report back to the journal.
forms::Timer& Tmr(const std::string& name) { return forms::FormByName("frmMain_RubJai").TimerNamed(name); }

// The intervals matter because two notifications switched on together act in order of their
// interval, not of their switching on. Each must start disabled, or opening the screen would
// deliver one nobody asked for.
TEST_F(JournalScreenTest, NotificationIntervalsAndDesignState) {
  const std::pair<const char*, int> timers[] = {
      {"tmrRefreshRaiKan", 800},      {"tmrBackFromTabean", 1000},
      {"tmrPrepairDataRub", 800},     {"tmrSubMenuSelect", 800},
      {"tmrYuumKuunSelect", 800},     {"tmrJaiChodCheuy", 300},
      {"tmrBillRubNo", 300},          {"tmrBillJaiNo", 500},
      {"tmrNoRefJaiNo", 300},         {"tmrTrans2BNK", 600},
      {"tmrRef4Bank", 800},           {"tmrBankTransf", 800},
      {"tmrBankTrans", 600},          {"tmrNoActionRub", 800},
      {"tmrNoActionJai", 800},        {"tmrSelectVornItemRub", 1000},
      {"tmrSelectVornItemJai", 1000}, {"tmrCHQNo", 200},
      {"tmrShwBurronRecJai", 800},    {"tmrOther", 500},
  };
  Open();
  for (const auto& [name, ms] : timers) {
    EXPECT_EQ(Tmr(name).Interval.get(), ms) << name;
    EXPECT_FALSE(Tmr(name).Enabled.get()) << name;
  }
}

TEST_F(JournalScreenTest, SwitchingOnANotificationLoadsTheScreenWithoutShowingIt) {
  // Nothing has opened the form yet, so this assignment alone has to load it. It must stay hidden,
  // since a sender only wants to leave a message.
  Tmr("tmrRefreshRaiKan").Enabled = true;
  EXPECT_TRUE(frmMain_RubJai().Loaded());
  EXPECT_FALSE(frmMain_RubJai().Visible.get());
}

// Checks the refresh twice: sent by a dialog as it closes, and sent directly with the time
// measured to the millisecond.
TEST_F(JournalScreenTest, RefreshReloadsTheMonthOnceAndEndsIdle) {
  AddRow({{"D8601", int64_t{20201010}}});
  auto& f = OpenOn(0);
  f.imgBtnAddNewRub.Click();
  // The handler plays the bank dialog: it stores a row, switches the timer on and closes. The
  // journal only learns of the new row through the later reload.
  h.OnModal("frmBank_SubMenu", [&](forms::Form& s) {
    AddRow({{"D8601", int64_t{20201011}}, {"Item", "ฝากเงิน"}});
    Tmr("tmrRefreshRaiKan").Enabled = true;
    s.Unload();
  });
  f.lblMenu[1].Click();
  h.RunUntilIdle();
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 2);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 3), "ฝากเงิน");
  EXPECT_EQ(f.JournalMode, "");
  // With rows in the month all five places are filled. Tests on an empty month expect "OA--X", so
  // the third and fourth buttons depend on there being a row.
  EXPECT_EQ(IdleButtons(f), "OAEDX");

  // Delivered after its interval, once.
  AddRow({{"D8601", int64_t{20201012}}});
  Tmr("tmrRefreshRaiKan").Enabled = true;
  // The interval is 800, so nothing may happen at 799. The next single step delivers it, and the
  // timer must then be off, which is what makes it one-shot.
  h.Advance(799);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 2);
  h.Advance(1);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 3);
  EXPECT_FALSE(Tmr("tmrRefreshRaiKan").Enabled.get());
  // Only the bank dialog from the start of the test was shown; neither reload may open another.
  EXPECT_TRUE(h.ModalsShown().size() == 1);
}

TEST_F(JournalScreenTest, BankTransactionScreenClosing) {
  AddRow({{"D8601", int64_t{20201010}}});
  auto& f = OpenOn(0);
  f.imgBtnEditRub.Click();
  // Added behind the screen's back after the month was loaded, so seeing two rows later proves
  // that the notification reloaded the grid.
  AddRow({{"D8601", int64_t{20201020}}});
  // A left-over mode from the closed screen. The delivery has to clear it as well as reload, or
  // the value would still be set when the next action starts.
  mdMain::PraKunMode = "CHQ";
  Tmr("tmrBankTrans").Enabled = true;
  h.Advance(600);
  EXPECT_EQ(mdMain::PraKunMode, "");
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 2);
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(IdleButtons(f), "OAEDX");
}

// Unlike the refresh, this one puts the buttons back but leaves JournalMode and the open entry
// panel alone, so a half-typed receipt survives a visit to the register.
TEST_F(JournalScreenTest, BackFromRegisterKeepsTheModeAndAnOpenPanel) {
  auto& f = OpenOn(0);
  f.JournalMode = "AddNew";
  f.picDataEntryRub.Visible = true;
  // Exit is hidden and the record button shown beforehand, so the checks see the delivery change
  // both and not merely find them as they were.
  f.imgBtnExit.Visible = false;
  f.imgBtnRecdRub.Visible = true;
  Tmr("tmrBackFromTabean").Enabled = true;
  h.Advance(1000);
  EXPECT_EQ(IdleButtons(f), "OA--X");
  EXPECT_FALSE(f.imgBtnRecdRub.Visible.get());
  EXPECT_EQ(f.JournalMode, "AddNew");
  EXPECT_TRUE(f.picDataEntryRub.Visible.get());
  EXPECT_EQ(f.BackgroundImage(), 2);
}

TEST_F(JournalScreenTest, ReceiptItemListClosing) {
  auto& f = OpenOn(0);
  // Cancelled: the list cleared the item values.
  f.imgBtnAddNewRub.Click();
  // Cancelling sends the same notification as confirming. The receiver tells them apart by the
  // item values alone, and these are left unset here, so it returns to idle with no panel.
  h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
    Tmr("tmrPrepairDataRub").Enabled = true;
    s.Unload();
  });
  f.lblMenu[0].Click();
  h.Advance(800);
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_FALSE(f.picDataEntryRub.Visible.get());
  EXPECT_EQ(IdleButtons(f), "OA--X");

  // Confirmed with an item.
  f.imgBtnAddNewRub.Click();
  // Takes the place of the cancelling handler for the same dialog. The three codes join into
  // "020103", and then the item text goes to field 2 and the name to field 3.
  h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "03";
    mdMain::SelName = "เงินอุดหนุนรายหัว";
    mdMain::SelItemText = "รับเงินอุดหนุนรายหัว";
    Tmr("tmrPrepairDataRub").Enabled = true;
    s.Unload();
  });
  f.lblMenu[0].Click();
  h.Advance(800);
  EXPECT_EQ(mdMain::SelFID, "020103");
  EXPECT_TRUE(f.picDataEntryRub.Visible.get());
  EXPECT_EQ(f.txtDataEntryRub[2].Text.get(), "รับเงินอุดหนุนรายหัว");
  EXPECT_EQ(f.txtDataEntryRub[3].Text.get(), "เงินอุดหนุนรายหัว");
  EXPECT_EQ(f.JournalMode, "AddNew");
  EXPECT_EQ(f.BackgroundImage(), 1);
  EXPECT_FALSE(Tmr("tmrPrepairDataRub").Enabled.get());
  // Filling the panel also arms the start timer, so entry goes on by itself after the notification
  // has ended.
  EXPECT_TRUE(f.tmrStartRub.Armed());
}

TEST_F(JournalScreenTest, TaxAndStateRevenueSubMenuChoices) {
  auto& f = OpenOn(0);
  f.imgBtnAddNewRub.Click();
  h.OnModal("frmTAXSelect", [](forms::Form& s) {
    // "Rub" means a tax receipt, whose item is fixed. The notification fills in codes, names and
    // texts itself, which is why no item list may open after this dialog.
    mdMain::SubMenuCode = "Rub";
    Tmr("tmrSubMenuSelect").Enabled = true;
    s.Unload();
  });
  f.lblMenu[3].Click();
  h.Advance(800);
  EXPECT_EQ(mdMain::SelFID, "020701");
  EXPECT_EQ(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode, "020701");
  EXPECT_EQ(mdMain::SelFinGrp, "เงินนอกงบประมาณ");
  EXPECT_EQ(mdMain::SelFinType, "เงินหักภาษี ณ ที่จ่าย");
  EXPECT_EQ(f.txtDataEntryRub[2].Text.get(), "หักภาษี ณ ที่จ่าย");
  EXPECT_EQ(f.txtDataEntryRub[3].Text.get(), "ภาษีเงินได้หัก ณ ที่จ่าย");
  EXPECT_TRUE(f.picDataEntryRub.Visible.get());
  EXPECT_TRUE(f.tmrStartRub.Armed());
  EXPECT_EQ(h.ModalsShown().back(), "frmTAXSelect");  // no item list

  // State revenue: the item list opens from the notification; the notification is
  // not delivered again while the list is open, and the list's close reports.
  f.ResetJournalIdle();
  // Left armed, the first half's start timer would fire while time is moved on below and mix its
  // effects into the state revenue part.
  f.tmrStartRub.Enabled = false;
  int listShows = 0;
  // The list opens from inside the timer's own delivery, so the timer is still running while the
  // dialog is up. Five seconds cover six more intervals of 800, and listShows staying at 1 shows
  // that the delivery is not entered again.
  h.OnModal("frmListRaiKanRub", [&](forms::Form& s) {
    ++listShows;
    EXPECT_TRUE(Tmr("tmrSubMenuSelect").Running());
    h.Advance(5000);  // the list stays open a while
    mdMain::SelMainGrp = "03";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "01";
    mdMain::SelName = "ค่าขายของเบ็ดเตล็ด";
    mdMain::SelItemText = "ขายแบบรูปรายการ";
    Tmr("tmrPrepairDataRub").Enabled = true;
    s.Unload();
  });
  mdMain::SubMenuCode = "PUBR";
  Tmr("tmrSubMenuSelect").Enabled = true;
  h.Advance(800);
  EXPECT_EQ(listShows, 1);
  EXPECT_FALSE(Tmr("tmrSubMenuSelect").Enabled.get());
  // The list switched on its own notification just before closing, so that one still needs its
  // full interval after the list has gone.
  h.Advance(800);
  EXPECT_EQ(mdMain::SelFID, "030101");
  EXPECT_EQ(f.txtDataEntryRub[3].Text.get(), "ค่าขายของเบ็ดเตล็ด");
  EXPECT_EQ(listShows, 1);
}

TEST_F(JournalScreenTest, AdvanceSubMenuCancelAndLunchCompensation) {
  auto& f = OpenOn(0);
  f.imgBtnAddNewRub.Click();
  // Closing without setting SubMenuCode is the cancel: the notification finds no choice and puts
  // the screen back to idle.
  h.OnModal("frmtYKuunSelect", [](forms::Form& s) {
    Tmr("tmrYuumKuunSelect").Enabled = true;
    s.Unload();
  });
  f.lblMenu[6].Click();
  h.Advance(800);
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_EQ(IdleButtons(f), "OA--X");

  f.imgBtnAddNewRub.Click();
  h.OnModal("frmtYKuunSelect", [](forms::Form& s) {
    mdMain::SubMenuCode = "BerkChodChery";
    mdMain::CallerTag = "RubJai";
    // The lunch choice answers through its own timer of 300 in place of the one the cancel used,
    // and opens the payment panel rather than the receipt panel.
    Tmr("tmrJaiChodCheuy").Enabled = true;
    s.Unload();
  });
  f.lblMenu[6].Click();
  h.Advance(300);
  EXPECT_TRUE(f.picDataEntryJai.Visible.get());
  EXPECT_TRUE(f.tmrStartJai.Armed());
}

TEST_F(JournalScreenTest, VoucherNumberNotifications) {
  auto& f = OpenOn(0);
  f.picDataEntryRub.Visible = true;
  // The chosen number goes into field 1 and the focus moves past it to field 4, so the user goes
  // straight on with the next entry.
  mdMain::SelRef = "บร.12/34";
  Tmr("tmrBillRubNo").Enabled = true;
  h.Advance(300);
  EXPECT_EQ(f.txtDataEntryRub[1].Text.get(), "บร.12/34");
  EXPECT_EQ(f.picSelectRefRub.Picture->id, "frmMain_RubJai.rubref:6");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[4]);

  struct C {
    const char* subMenu;
    bool plan;
    std::string field2;
    bool cashDetail;
  };
  mdMain::CurFoodOfficer = "นางสมศรี ใจดี";
  // An ordinary payment shows the plan and leaves the text to the user. The lunch compensation has
  // its text made from the officer's name and shows the cash detail instead.
  for (const C& c :
       {C{"Jai", true, "", false}, C{"BerkChodChery", false, "จ่ายเงินชดเชยค่าอาหารกลางวัน ให้ นางสมศรี ใจดี", true}}) {
    SCOPED_TRACE(c.subMenu);
    // Both cases share one form, so each starts from the opposite of what the delivery should
    // leave. Without this the second case could pass on what the first one left behind.
    f.picDataEntryJai.Visible = true;
    f.picSelectRefJai.Visible = true;
    f.imgCheckBillType.Visible = true;
    f.picPLAN.Visible = false;
    f.picCashDetail.Visible = false;
    f.imgBtnCancelJai.Visible = true;
    f.txtDataEntryJai[2].Text = "";
    mdMain::SubMenuCode = c.subMenu;
    mdMain::SelRef = " บจ.7";
    Tmr("tmrBillJaiNo").Enabled = true;
    h.Advance(500);
    EXPECT_FALSE(f.picSelectRefJai.Visible.get());
    EXPECT_FALSE(f.imgCheckBillType.Visible.get());
    EXPECT_EQ(f.txtDataEntryJai[1].Text.get(), " บจ.7");
    EXPECT_EQ(f.picPLAN.Visible.get(), c.plan);
    EXPECT_EQ(f.txtDataEntryJai[2].Text.get(), c.field2);
    EXPECT_EQ(f.picCashDetail.Visible.get(), c.cashDetail);
    // The payment text takes the focus (and opens its own list) unless the cash detail shows.
    EXPECT_EQ(f.txtDataEntryJai[2].HasFocus(), !c.cashDetail);
    if (c.cashDetail) {
      EXPECT_FALSE(f.imgBtnCancelJai.Visible.get());
      EXPECT_EQ(f.picCashDetail.Left.get(), 5190);
      EXPECT_EQ(f.picCashDetail.Top.get(), 4660);
      EXPECT_EQ(f.picGuidJai.Picture->id, "frmMain_RubJai.guidjai:2");
    }
  }

  f.picSelectRefJai.Visible = false;
  // Set to the second picture first, so that finding the first one afterwards proves the
  // notification reset it.
  f.picSelectRefJai.Picture = f.imgListSelectDocRef.ListImages(2).Picture;
  Tmr("tmrNoRefJaiNo").Enabled = true;
  h.Advance(300);
  EXPECT_TRUE(f.picSelectRefJai.Visible.get());
  EXPECT_EQ(f.picSelectRefJai.Picture->id, "frmMain_RubJai.docref:1");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[1]);
}

TEST_F(JournalScreenTest, AccountChoiceForAReceipt) {
  auto& f = OpenOn(0);
  f.picDataEntryRub.Visible = true;
  struct C {
    const char* mode;
    const char* bankName;
    const char* field1;
    const char* field7;
  };
  mdMain::SelBank = "ธนาคารกรุงไทย";
  mdMain::SelAcc = "ออมทรัพย์";
  mdMain::SelBB_Id = "123-4-56789-0";
  // Mode "1" cuts the word for bank off the label but keeps the full name in field 7. "IntRev"
  // writes the account number into field 1 and leaves the label empty. An empty mode fills
  // nothing, yet still clears the label and shows the record button.
  for (const C& c : {C{"1", "กรุงไทย ออมทรัพย์ 123-4-56789-0", "", "ธนาคารกรุงไทย"},
                     C{"IntRev", "", "บ/ช 123-4-56789-0", ""}, C{"", "", "", ""}}) {
    SCOPED_TRACE(c.mode);
    // A value that no case expects, so the empty label of the last two modes has to come from the
    // delivery.
    f.lblBankName.Caption = "old";
    f.txtDataEntryRub[1].Text = "";
    f.txtDataEntryRub[7].Text = "";
    f.imgBtnRecdRub.Visible = false;
    mdMain::RubBankMode = c.mode;
    Tmr("tmrTrans2BNK").Enabled = true;
    h.Advance(600);
    EXPECT_EQ(f.lblBankName.Caption.get(), c.bankName);
    EXPECT_EQ(f.txtDataEntryRub[1].Text.get(), c.field1);
    EXPECT_EQ(f.txtDataEntryRub[7].Text.get(), c.field7);
    EXPECT_TRUE(f.imgBtnRecdRub.Visible.get());
    EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:8");
  }
  mdMain::SelBank = "ออมสิน";  // no prefix to cut
  mdMain::RubBankMode = "1";
  Tmr("tmrTrans2BNK").Enabled = true;
  h.Advance(600);
  EXPECT_EQ(f.lblBankName.Caption.get(), "ออมสิน ออมทรัพย์ 123-4-56789-0");
}

TEST_F(JournalScreenTest, InterestReceiptAccountEndsWithTheReferenceOfTheLaterNotification) {
  auto& f = OpenOn(0);
  f.imgBtnAddNewRub.Click();
  f.picDataEntryRub.Visible = true;
  mdMain::SelBB_Id = "987-6";
  mdMain::RubBankMode = "IntRev";
  // The account picker's confirm switches both on; the one posted second has the
  // shorter interval and acts first.
  Tmr("tmrRef4Bank").Enabled = true;
  Tmr("tmrTrans2BNK").Enabled = true;
  // At 600 only the account notification is due: it writes the number and puts the focus on field
  // 4. The other one, 200 later, overwrites the text and moves the focus to field 2. Bringing the
  // intervals closer or swapping them would change what the user ends up with.
  h.Advance(600);
  EXPECT_EQ(f.txtDataEntryRub[1].Text.get(), "บ/ช 987-6");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[4]);
  h.Advance(200);
  EXPECT_EQ(f.txtDataEntryRub[1].Text.get(), "บช.987-6");
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[2]);

  // In edit mode the reference shows the record button instead.
  f.JournalMode = "Edit";
  f.imgBtnRecdRub.Visible = false;
  Tmr("tmrRef4Bank").Enabled = true;
  h.Advance(800);
  EXPECT_TRUE(f.imgBtnRecdRub.Visible.get());
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:8");
}

// Goes through the remaining notifications one after another on the same form. Each is given its
// full interval before the next is switched on, so their effects do not mix.
TEST_F(JournalScreenTest, PanelNotificationsWithoutPayloadEffects) {
  auto& f = OpenOn(0);
  f.picDataEntryRub.Visible = true;
  f.picDataEntryJai.Visible = true;

  mdMain::SelBB_Nm = "โรงเรียนบ้านนา";
  mdMain::SelBB_Id = "555";
  // Hidden first, because the delivery must show this field before the focus can be checked on it.
  f.txtDataEntryJai[7].Visible = false;
  Tmr("tmrBankTransf").Enabled = true;
  h.Advance(800);
  EXPECT_EQ(f.lblTransferFrom.Caption.get(), "โรงเรียนบ้านนา เลขที่ 555");
  EXPECT_TRUE(f.txtDataEntryJai[7].Visible.get());
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryJai[7]);

  Tmr("tmrNoActionRub").Enabled = true;
  h.Advance(800);
  EXPECT_EQ(f.picGuidRub.Picture->id, "frmMain_RubJai.guidrub:5");

  f.imgBtnCancelJai.Visible = false;
  Tmr("tmrNoActionJai").Enabled = true;
  h.Advance(800);
  EXPECT_TRUE(f.imgBtnCancelJai.Visible.get());

  f.txtDataEntryRub[5].Visible = true;
  Tmr("tmrCHQNo").Enabled = true;
  h.Advance(200);
  EXPECT_EQ(f.ActiveControl(), &f.txtDataEntryRub[5]);

  f.imgBtnRecdJai.Visible = false;
  Tmr("tmrShwBurronRecJai").Enabled = true;
  h.Advance(800);
  EXPECT_TRUE(f.imgBtnRecdJai.Visible.get());
  EXPECT_EQ(f.picGuidJai.Picture->id, "frmMain_RubJai.guidjai:13");

  mdMain::SelName = "ค่าวัสดุ";
  Tmr("tmrSelectVornItemJai").Enabled = true;
  h.Advance(1000);
  EXPECT_EQ(f.txtDataEntryJai[3].Text.get(), "ค่าวัสดุ");
  // Each notification above has been delivered and none may still be armed. A timer left on here
  // would fire later, in the middle of some other action.
  EXPECT_TRUE(forms::Runtime::Get().ArmedTimers().empty());
}

}  // namespace
}  // namespace journaltest
