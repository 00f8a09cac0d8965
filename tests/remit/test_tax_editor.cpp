// The tax row editor: what its save writes for each form of the money, remitted or
// not, and what it refuses.
#include "remit/frmEDIT_TAX_Rub_Jai.h"

#include "core/mdMain.h"
#include "remit_fixture.h"

namespace remittest {
namespace {

// Calls remit::SaveTaxRowEdit directly, without the screen, and compares the stored row column by
// column. Edit() supplies one fixed set of inputs in which the mode, the form of the money and the
// remitted flag vary, and Cols() turns a group of columns into one string so that a whole state
// can stand in a table of cases.
class TaxEditor : public RemitTest {
 protected:
  // The amount is 250 while the rows under test start at 100, so a money column the save leaves
  // out shows up. TFNo stays "1" for each form, yet the expected rows differ by SPAP.
  remit::TaxRowEdit Edit(const std::string& mode, const std::string& spap, bool remitted = false) {
    remit::TaxRowEdit e;
    e.Mode = mode;
    e.Remitted = remitted;
    e.D8601 = 20201105;
    e.Month = "11";
    e.DateText = "5 พ.ย. 63";
    e.Voucher = "บก.9";
    e.Item = "แก้ไข";
    e.ChequeNo = "778";
    e.Amount = Baht(250);
    e.SPAP = spap;
    e.TFNo = "1";
    e.BankName = "กรุงไทย";
    e.AccountNo = "123-4";
    return e;
  }
  // A bar follows each value, the last one too, so empty columns keep their place: "CSH|-|||REV||"
  // is CSH, "-", two empty columns, REV and an empty JBLev.
  std::string Cols(int64_t id, const std::vector<const char*>& cols) {
    std::string s;
    for (const char* c : cols) s += Text(id, c) + "|";
    return s;
  }
};

TEST_F(TaxEditor, AWithheldTaxRowIsRewrittenByFormAndRemittance) {
  struct Case {
    const char* spap;
    bool remitted;
    std::string state;  // SPAP|SIT|Status|Rem|STEPCODE|JBLev|
    std::string slot1, slot2;
    Money csh, bnk, chq, hnd;
  };
  const std::string wait = "รอนำส่งสรรพากร";
  // Within each form the remitted flag changes the state and the slots but not the sums: both cash
  // cases expect 250 in CSH, both bank cases 250 in BNK, both cheque cases 250 in CHQ. HNDBal is
  // 250 for cash and zero for the other two, whose money is not in hand.
  const std::vector<Case> cases = {
      {"CSH",
       false,
       "CSH|HND|ROR|" + wait + "|REV||",
       "CSH|HND|ROR|" + wait + "|",
       "|||||",
       Baht(250),
       {},
       {},
       Baht(250)},
      {"CSH",
       true,
       "CSH|-|||REV||",
       "CSH|HND|ROR|" + wait + "|",
       "CSH|HND|ROR|" + wait + "|",
       Baht(250),
       {},
       {},
       Baht(250)},
      {"BNK",
       false,
       "BNK|HND|ROR|บ/ช กรุงไทย เลขที่ 123-4|SAV|S|",
       "CSH|HND|ROR|" + wait + "|",
       "BNK|BNK|-|" + wait + "|",
       {},
       Baht(250),
       {},
       {}},
      {"BNK", true, "BNK|HND|ROR||SAV|S|", "BNK|HND|ROR|" + wait + "|", "|||||", {}, Baht(250), {}, {}},
      {"CHQ", false, "CHQ|CHQ|ROR|" + wait + "|RCHQ|R|", "CHQ|CHQ|ROR|" + wait + "|", "|||||", {}, {}, Baht(250), {}},
      {"CHQ", true, "CHQ|HND|||RCHQ|R|", "CHQ|CHQ|ROR|" + wait + "|", "|||||", {}, {}, Baht(250), {}},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    // A cash row of 100: the form changes from cash for the bank and cheque cases.
    const int64_t id = AddTypedTax(100, 20201010, {{"HUGX", "Y"}, {"Odr", int64_t{3}}, {"CodeJ", "X"}});
    ASSERT_TRUE(remit::SaveTaxRowEdit(id, Edit("Rub", c.spap, c.remitted)));
    const std::string at = std::string(c.spap) + (c.remitted ? " remitted" : "");
    EXPECT_EQ(Cols(id, {"SPAP", "SIT", "Status", "Rem", "STEPCODE", "JBLev"}), c.state) << at;
    EXPECT_EQ(Cols(id, {"SPAP1", "SIT1", "Status1", "Rem1"}), c.slot1) << at;
    // Five bars mean that slot 2 is not checked. Four empty columns would read as four bars, so
    // the marker cannot be mistaken for a real result.
    if (c.slot2 != "|||||") {
      EXPECT_EQ(Cols(id, {"SPAP2", "SIT2", "Status2", "Rem2"}), c.slot2) << at;
    }
    EXPECT_EQ(Cur(id, "CSH"), c.csh) << at;
    // FLWCSH and FLWBNK must move together with CSH and BNK; a change from cash to the bank has to
    // bring both cash columns to zero.
    EXPECT_EQ(Cur(id, "FLWCSH"), c.csh) << at;
    EXPECT_EQ(Cur(id, "BNK"), c.bnk) << at;
    EXPECT_EQ(Cur(id, "FLWBNK"), c.bnk) << at;
    EXPECT_EQ(Cur(id, "CHQ"), c.chq) << at;
    EXPECT_EQ(Cur(id, "HNDBal"), c.hnd) << at;
    EXPECT_EQ(Cur(id, "Amt"), Baht(250)) << at;
    // TrnIN follows the new form, as TrnOUT does on a remittance row.
    EXPECT_EQ(Text(id, "TrnIN"), c.spap) << at;
    // What the editor does not own stays.
    EXPECT_EQ(Cols(id, {"HUGX", "Odr", "CodeJ", "WRKCode"}), "Y|3|X|TAXR|") << at;
    // November is month 2 of a fiscal year that starts in October.
    EXPECT_EQ(Cols(id, {"D8601", "Mnth", "iMnth", "TrnDate", "Ref", "Item"}), "20201105|11|2|5 พ.ย. 63|บก.9|แก้ไข|")
        << at;
  }
}

TEST_F(TaxEditor, ARemittanceRowIsRewrittenByForm) {
  struct Case {
    const char* spap;
    const char* cheque;
    std::string state;  // SPAP|SIT|Status|STEPCODE|STEP|Rem|SPAP2|SIT2|Status2|Rem2|CHQ_No|
    Money csh, bnk, chq;
  };
  // Money leaves on these rows, so the 250 of the edit is stored as -250 in the column of its
  // form. The two cheque cases differ in the number alone: with 778 the text in Rem2 becomes "เช็ค
  // No. 778", without it just "เช็ค".
  const std::vector<Case> cases = {
      {"CSH", "", "CSH|-|-|CSHJ|2||CSH|HND|HND|รอนำส่งสรรพากร||", Baht(-250), {}, {}},
      {"BNK", "", "BNK|BNK|-|JAI|2|บ/ช กรุงไทย เลขที่ 123-4|BNK|BNK||||", {}, Baht(-250), {}},
      {"CHQ", "", "CHQ|CHQ|-|CHQJ|2||CHQ|CHQ|-|เช็ค||", {}, {}, Baht(-250)},
      {"CHQ", "778", "CHQ|CHQ|-|CHQJ|2||CHQ|CHQ|-|เช็ค No. 778|778|", {}, {}, Baht(-250)},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    // CSHMJ 7 names no row in this table; it is there to be found unchanged after the save.
    AddRow({{"Id_No", int64_t{1}},
            {"FTran", "J"},
            {"WRKCode", "TAXJ"},
            {"STEP", "2"},
            {"STEPNOW", "2"},
            {"SPAP", "CSH"},
            {"Amt", Baht(100)},
            {"AMTJ", Baht(100)},
            {"JCsh", Baht(100)},
            {"CSH", Baht(-100)},
            {"FLWCSH", Baht(-100)},
            {"HNDBal", Baht(-100)},
            {"CSHMJ", int64_t{7}}});
    remit::TaxRowEdit e = Edit("Jai", c.spap);
    // Edit() always fills in 778, so the case's own number, empty in three of the four, has to
    // replace it.
    e.ChequeNo = c.cheque;
    ASSERT_TRUE(remit::SaveTaxRowEdit(1, e));
    const std::string at = std::string(c.spap) + c.cheque;
    EXPECT_EQ(
        Cols(1, {"SPAP", "SIT", "Status", "STEPCODE", "STEP", "Rem", "SPAP2", "SIT2", "Status2", "Rem2", "CHQ_No"}),
        c.state)
        << at;
    EXPECT_EQ(Cur(1, "CSH"), c.csh) << at;
    EXPECT_EQ(Cur(1, "FLWCSH"), c.csh) << at;
    // HNDBal follows the cash column: -250 for cash, zero once the remittance is by bank or
    // cheque.
    EXPECT_EQ(Cur(1, "HNDBal"), c.csh) << at;
    EXPECT_EQ(Cur(1, "BNK"), c.bnk) << at;
    EXPECT_EQ(Cur(1, "CHQ"), c.chq) << at;
    EXPECT_EQ(Text(1, "TrnOUT"), c.spap) << at;
    // The held row's link and the remittance's own sums stay.
    EXPECT_EQ(Int(1, "CSHMJ"), 7) << at;
    // AMTJ and JCsh stay at 100 although the edit carries 250.
    EXPECT_EQ(Cur(1, "AMTJ"), Baht(100)) << at;
    EXPECT_EQ(Cur(1, "JCsh"), Baht(100)) << at;
  }
}

}  // namespace
}  // namespace remittest

namespace remittest {
namespace {

// Drives the editor form itself. Open() lays the chosen row out in the shared mdMain variables, as
// the form expects to find it, then shows the form; the tests click and type, save or cancel, and
// read the row back from the table. As mdMain and the form are shared, a test that opens several
// rows also checks that nothing passes from one to the next.
class TaxEditorScreen : public RemitTest {
 protected:
  void SetUp() override {
    RemitTest::SetUp();
    // October, the month of the days these tests give their rows.
    mdMain::WorkingMonth = "10";
  }
  // The journal's edit click on row id, then the editor opened and loaded.
  class frmEDIT_TAX_Rub_Jai& Open(int64_t id, const std::string& mode) {
    const Row r = ReadRow(id);
    // Columns that a test row leaves unset can be null, and the form is to get empty text for
    // them.
    auto t = [&](const char* c) { return r.at(c).IsNull() ? std::string() : TrimStoredText(r.at(c).Text()); };
    mdMain::SubMenuCode = mode;
    mdMain::SelectedIdNo = id;
    mdMain::SelectedD8601 = r.at("D8601").Int();
    // The whole array is refilled, so a slot set for an earlier row cannot reach the next opening.
    mdMain::EditRowData.assign(mdMain::kEditRowDataSize, db::Value(std::string()));
    mdMain::EditRowData[2] = t("TrnDate");
    mdMain::EditRowData[3] = t("Ref");
    mdMain::EditRowData[4] = t("Item");
    mdMain::EditRowData[5] = "ภาษีเงินได้หัก ณ ที่จ่าย";
    // The amount travels as formatted text and not as Money, so the editor has to read it back
    // without losing satang.
    mdMain::EditRowData[6] = FormatMoneyText(FormatNumberPattern(r.at("Amt").Cur(), "#,###,###.00"));
    mdMain::EditRowData[7] = t("SPAP");
    mdMain::EditRowData[8] = t("SUBTRN");
    mdMain::EditRowData[9] = t("CHQ_No");
    mdMain::EditRowData[10] = t("BB_Nm");
    mdMain::EditRowData[11] = t("BB_Id");
    // The accessor function shares its name with the form's class and hides it, which is why the
    // class has to be written with the word "class" in front.
    auto& f = frmEDIT_TAX_Rub_Jai();
    f.Show();
    h.Advance(300);
    return f;
  }
};

TEST_F(TaxEditorScreen, TheRowOpensOnItsFormAndKeepsItsSatang) {
  struct Case {
    const char* mode;
    Row more;
    int box;
    std::string tfno, hugx, amount;
    bool bankShown;
  };
  // The option index and TFNo go together: 0, 1, 2 give "1", "2", "3". The fourth case is a cash
  // row that opens on option 1 because its SUBTRN is HUGX; in mode Jai this sets the mark EditHUGX
  // and does not show the bank box.
  const std::vector<Case> cases = {
      {"Rub", {}, 0, "1", "", "100", false},
      {"Rub", {{"SPAP", "BNK"}, {"BB_Nm", "ออมสิน"}, {"BB_Id", "55"}}, 1, "2", "", "100", true},
      {"Rub", {{"SPAP", "CHQ"}, {"CHQ_No", "9"}, {"Amt", Money::FromSatang(1234)}}, 2, "3", "", "12.34", false},
      {"Jai", {{"SUBTRN", "HUGX"}}, 1, "2", "Y", "100", false},
      {"Jai", {}, 0, "1", "", "100", false},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    // The same kind of row serves both modes, for it is SubMenuCode that tells the editor which
    // one it is in.
    const int64_t id = AddTypedTax(100, 20201010, c.more);
    auto& f = Open(id, c.mode);
    const std::string at = std::string(c.mode) + " " + c.tfno;
    // The check mark sits 20 below the top of the chosen label, so its position tells which option
    // is ticked.
    EXPECT_EQ(f.imgChk.Top.get(), f.lblKunnBy[c.box].Top.get() + 20) << at;
    EXPECT_EQ(f.EditTFNo, c.tfno) << at;
    EXPECT_EQ(f.EditHUGX, c.hugx) << at;
    EXPECT_EQ(f.txtDataEntry[4].Text.get(), c.amount) << at;
    EXPECT_EQ(f.txtDataEntry[6].Visible.get(), c.bankShown) << at;
    EXPECT_TRUE(f.imgBtnRecd.Visible.get());
    f.imgBtnCancel.Click();
    // Cancel must unload the form, or the next case would meet the state of this one.
    EXPECT_FALSE(f.Loaded());
  }
}

TEST_F(TaxEditorScreen, WhatTheSaveRefusesWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(class frmEDIT_TAX_Rub_Jai&)> act;
  };
  // Each act spoils one input of a row that could otherwise be saved. 30 September 2020 is the
  // last day before the fiscal year that starts on 1 October.
  const std::vector<Case> cases = {
      {"an empty amount", [](auto& f) { f.txtDataEntry[4].Text = ""; }},
      {"an amount with two points", [](auto& f) { f.txtDataEntry[4].Text = "1.2.3"; }},
      {"a day outside the fiscal year", [](auto& f) { PickDay(f.cal, 20200930); }},
      {"the bank form of a row without an account", [](auto& f) { f.lblKuunBy[1].Click(); }},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t id = AddTypedTax(100, 20201010);
    // The whole row is kept, so the comparison after the save covers every column and not just the
    // spoiled one.
    const Row before = ReadRow(id);
    auto& f = Open(id, "Rub");
    f.txtDataEntry[0].Focus();
    c.act(f);
    // Drops any message that act itself caused, so the one box counted below comes from the save.
    h.ClearBoxes();
    f.imgBtnRecd.Click();
    EXPECT_EQ(h.Boxes().size(), 1u) << c.name;
    EXPECT_TRUE(f.Loaded()) << c.name;
    EXPECT_EQ(ReadRow(id), before) << c.name;
    f.imgBtnCancel.Click();
  }
}

TEST_F(TaxEditorScreen, AFormChangeMovesTheMoneyAndTheWithheldMarkStaysWithItsRow) {
  const int64_t cash = AddCashReceipt("020103", 5000, 20201005);
  const int64_t tax = AddPaymentWithTax(cash, 1000, 10, 20201010);
  AddRow({{"Id_No", int64_t{4}},
          {"D8601", int64_t{20201020}},
          {"FTran", "J"},
          {"WRKCode", "TAXJ"},
          {"SPAP", "CSH"},
          {"SUBTRN", "HUGX"},
          {"Amt", Baht(10)},
          {"CSHMJ", tax},
          {"CBQID", tax}});
  // A remittance row opened first leaves its mark behind on the editor of old.
  auto& f = Open(4, "Jai");
  // Confirms that the mark was really set; otherwise the empty EditHUGX expected on the next
  // opening would prove nothing.
  ASSERT_EQ(f.EditHUGX, "Y");
  f.imgBtnCancel.Click();
  // A typed tax row of the bank, then to cash.
  const int64_t typed = AddTypedTax(300, 20201010,
                                    {{"SPAP", "BNK"},
                                     {"SIT", "BNK"},
                                     {"BNK", Baht(300)},
                                     {"FLWBNK", Baht(300)},
                                     {"CSH", Money()},
                                     {"FLWCSH", Money()},
                                     {"BB_Nm", "ออมสิน"},
                                     {"BB_Id", "55"}});
  auto& g = Open(typed, "Rub");
  EXPECT_EQ(g.EditHUGX, "");
  // Option 0 is cash: the 300 must leave both bank columns and arrive in CSH.
  g.lblKuunBy[0].Click();
  g.imgBtnRecd.Click();
  EXPECT_FALSE(g.Loaded());
  EXPECT_EQ(Cur(typed, "CSH"), Baht(300));
  EXPECT_EQ(Cur(typed, "BNK"), Money());
  EXPECT_EQ(Cur(typed, "FLWBNK"), Money());
  EXPECT_EQ(Text(typed, "HUGX"), "");
  // The bank form saves the row's own account, not one chosen elsewhere.
  mdMain::SelBank = "อื่น";
  mdMain::SelBB_Id = "99";
  auto& k = Open(typed, "Rub");
  k.lblKuunBy[1].Click();
  k.imgBtnRecd.Click();
  // The account comes from the row, where it outlived the save as cash a few lines above, and not
  // from SelBB_Id, which says 99.
  EXPECT_EQ(Text(typed, "BB_Id"), "55");
  EXPECT_EQ(Text(typed, "Rem"), "บ/ช ออมสิน เลขที่ 55");
  EXPECT_EQ(Cur(typed, "CSH"), Money());
  EXPECT_EQ(Cur(typed, "BNK"), Baht(300));
  // A remitted tax row of a payment keeps its withheld mark through a save.
  auto& m = Open(tax, "Rub");
  m.imgBtnRecd.Click();
  EXPECT_EQ(Text(tax, "HUGX"), "Y");
  EXPECT_EQ(Text(tax, "SIT"), "-");
}

}  // namespace
}  // namespace remittest

namespace remittest {
namespace {

TEST_F(TaxEditorScreen, TheChequeOptionPutsTheChequeWordAfterRubAndKeepsTheRest) {
  // In the first two cases the word goes in after "รับ", with one space before the rest whether or
  // not the item had one already. The third item does not begin with "รับ" and stays as it is.
  struct Case {
    const char *item, *after;
  } cases[] = {
      {"รับภาษีหัก ณ ที่จ่าย", "รับเช็ค ภาษีหัก ณ ที่จ่าย"},
      {"รับ ภาษีหัก ณ ที่จ่าย", "รับเช็ค ภาษีหัก ณ ที่จ่าย"},
      {"หักภาษี ณ ที่จ่าย", "หักภาษี ณ ที่จ่าย"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t id = AddTypedTax(100, 20201010, {{"Item", c.item}});
    auto& f = Open(id, "Rub");
    f.lblKuunBy[2].Click();
    // The click changes the text in the box at once; the save then stores what the box shows.
    EXPECT_EQ(f.txtDataEntry[2].Text.get(), c.after);
    f.txtDataEntry[5].Text = "123";
    f.imgBtnRecd.Click();
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(Text(id, "Item"), c.after);
  }
}

// A remitted tax row and its remittance keep their amounts while both stand: a
// change to one alone leaves tax that is never remitted, or remitted twice.
TEST_F(TaxEditorScreen, ARemittedRowAndItsRemittanceKeepTheirAmounts) {
  // The lock needs both rows. A waiting tax row has no remittance, and a remittance whose tax row
  // is gone has nothing left to disagree with, so these two cases stay open to change.
  struct Case {
    const char* name;
    bool remitted;       // a remittance names the tax row
    bool taxRowDeleted;  // the remitted row is gone (the remittance opened)
    const char* mode;
    bool locked;
  } cases[] = {
      {"waiting tax row", false, false, "Rub", false},
      {"remitted tax row", true, false, "Rub", true},
      {"remittance of a standing row", true, false, "Jai", true},
      {"remittance whose row is gone", true, true, "Jai", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t tax = AddTypedTax(300, 20201010);
    // The tax row is the first of an empty table and gets 1, so 2 is free for the remittance.
    const int64_t remittance = 2;
    if (c.remitted) {
      // Marks the row by hand, without WriteRemittance, so the test depends on nothing but the
      // editor.
      Exec("UPDATE VORN02 SET SIT = '-', Status = '', STEPNOW = '2' WHERE Id_No = ?", {tax});
      AddRow({{"Id_No", remittance},
              {"D8601", int64_t{20201020}},
              {"TrnDate", "20 ต.ค. 63"},
              {"FTran", "J"},
              {"WRKCode", "TAXJ"},
              {"SPAP", "CSH"},
              {"SIT", "-"},
              {"Status", "-"},
              {"STEP", "2"},
              {"STEPNOW", "2"},
              {"STEPCODE", "SND"},
              {"Amt", Baht(300)},
              {"CSH", Baht(-300)},
              {"FLWCSH", Baht(-300)},
              {"HNDBal", Baht(-300)},
              {"CSHMJ", tax},
              {"CBQID", tax},
              {"WG", tax},
              {"LinkID", tax}});
    }
    if (c.taxRowDeleted) Exec("DELETE FROM VORN02 WHERE Id_No = ?", {tax});
    const int64_t id = std::string(c.mode) == "Rub" ? tax : remittance;
    auto& f = Open(id, c.mode);
    EXPECT_EQ(f.txtDataEntry[4].Enabled.get(), !c.locked);
    // picDisable shows exactly when the amount box is disabled.
    EXPECT_EQ(f.picDisable.Visible.get(), c.locked);
    // What reaches the box by any way is not what a locked row saves.
    f.txtDataEntry[4].Text = "450";
    // A locked row can still be saved: the save succeeds and closes the form, and it is the amount
    // alone that is held back.
    f.imgBtnRecd.Click();
    EXPECT_FALSE(f.Loaded());
    // The box says 450 in each case. A locked row keeps 300, an open one stores 450.
    EXPECT_EQ(Cur(id, "Amt"), Baht(c.locked ? 300 : 450));
    // The balance has the sign of the row's direction: plus for tax held, minus for tax paid out.
    if (std::string(c.mode) == "Rub") EXPECT_EQ(Cur(id, "HNDBal"), Baht(c.locked ? 300 : 450));
    else EXPECT_EQ(Cur(id, "HNDBal"), Baht(c.locked ? -300 : -450));
  }
}

// The form of the money is locked with the amount: a remitted cash row turned to a
// cheque would leave its money group short of the cash the remittance took.
TEST_F(TaxEditorScreen, ARemittedRowAndItsRemittanceKeepTheirFormOfMoney) {
  struct Case {
    const char* name;
    bool remitted;
    const char* mode;
    int option;  // the form clicked: 1 the bank, 2 a cheque
  } cases[] = {
      {"remitted tax row to a cheque", true, "Rub", 2},
      {"remittance to the bank", true, "Jai", 1},
      {"remittance to a cheque", true, "Jai", 2},
      {"waiting tax row to a cheque", false, "Rub", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    // The row has an account, so that a bank choice cannot fail merely for want of one. The
    // remittance below gets the same account for the same reason.
    const int64_t tax = AddTypedTax(300, 20201010, {{"BB_Nm", "ออมสิน"}, {"BB_Id", "55"}});
    const int64_t remittance = 2;
    if (c.remitted) {
      Exec("UPDATE VORN02 SET SIT = '-', Status = '', STEPNOW = '2' WHERE Id_No = ?", {tax});
      AddRow({{"Id_No", remittance},
              {"D8601", int64_t{20201020}},
              {"TrnDate", "20 ต.ค. 63"},
              {"FTran", "J"},
              {"WRKCode", "TAXJ"},
              {"SPAP", "CSH"},
              {"SIT", "-"},
              {"Status", "-"},
              {"STEP", "2"},
              {"STEPNOW", "2"},
              {"STEPCODE", "SND"},
              {"Amt", Baht(300)},
              {"CSH", Baht(-300)},
              {"FLWCSH", Baht(-300)},
              {"HNDBal", Baht(-300)},
              {"CSHMJ", tax},
              {"CBQID", tax},
              {"WG", tax},
              {"LinkID", tax},
              {"BB_Nm", "ออมสิน"},
              {"BB_Id", "55"}});
    }
    const bool receipt = std::string(c.mode) == "Rub";
    const int64_t id = receipt ? tax : remittance;
    auto& f = Open(id, c.mode);
    EXPECT_EQ(f.lblKuunBy[c.option].Enabled.get(), !c.remitted);
    // Whatever reaches the option by code is refused as the greyed option is.
    f.lblKuunBy_Click(c.option);
    f.txtDataEntry[5].Text = "123";
    f.imgBtnRecd.Click();
    EXPECT_FALSE(f.Loaded());
    // What the cash columns must hold: an unchanged 300 or -300 on the locked rows, and zero on
    // the waiting row, whose 300 has moved to CHQ.
    const Money cash = c.remitted ? Baht(receipt ? 300 : -300) : Money();
    EXPECT_EQ(Text(id, "SPAP"), c.remitted ? "CSH" : "CHQ");
    EXPECT_EQ(Cur(id, "HNDBal"), cash);
    EXPECT_EQ(Cur(id, "CSH"), cash);
    EXPECT_EQ(Cur(id, "CHQ"), c.remitted ? Money() : Baht(300));
  }
}

}  // namespace
}  // namespace remittest
