/*
 * Runs the audit from its two entry points, the main menu and the journal, through to the screens
 * that open from it. The fixture books four October 2020 rows; each test sets the school level,
 * registers modal handlers, and then clicks its way in. Control nests: a click opens a modal form,
 * the handler registered under that form's name drives it, and unloading it returns to the click
 * that opened it. Handlers therefore have to be registered before the first click.
 */
#include <gtest/gtest.h>

#include "app/frmMAIN.h"
#include "audit/frmAudit_Select.h"
#include "audit/guidance.h"
#include "audit/summary_sheets.h"
#include "audit_fixture.h"
#include "journal/frmMain_RubJai.h"

namespace audittest {
namespace {

class AuditRoad : public AuditTest {
 protected:
  // Receipts, a payment, bank money and a state-revenue receipt left unremitted.
  void SetUp() override {
    AuditTest::SetUp();
    // An ASSERT that fails in the base SetUp leaves just that function, so this check keeps rows
    // from being added to a half-built fixture.
    if (HasFatalFailure()) return;
    AddAccount(1, "111", "บัญชีโรงเรียน");
    AddFund("029100", "เงินอาหารกลางวัน");
    AddRow("029100", 20201002, {{"MainGrp", "02"}, {"CSH", B(5000)}});
    AddRow("029100", 20201003, {{"MainGrp", "02"}, {"JBLev", "J"}, {"CSH", B(-1200)}});
    AddRow("029100", 20201004,
           {{"MainGrp", "02"}, {"JBLev", "S"}, {"SPAP", "BNK"}, {"BNK", B(8000)}, {"BB_Id", "111"}});
    AddRow("030100", 20201005,
           {{"MainGrp", "03"}, {"PUB", "Y"}, {"CATR", "PUB"}, {"Status", "ROR"}, {"CSH", B(650)}, {"Amt", B(650)}});
  }
};

TEST_F(AuditRoad, SecondarySchoolFromTheMainMenu) {
  mdMain::SchoolLevel = "M";
  bool sheetSeen = false, guideSeen = false;
  h.OnModal("frmAudit_Select", [&](forms::Form&) { frmAudit_Select().lblAuditType[0].Click(); });
  h.OnModal("frmAudit04", [&](forms::Form&) {
    auto& f = frmAudit04();
    f.cal.MonthLabelClick(0);
    for (int c = 0; c < 35; ++c)
      if (f.cal.Grid().Day(c).Tag.get() == "05") f.cal.Grid().Day(c).Click();
    // Cash up to the audited day: 5,000 - 1,200 + 650 = 4,450. The 8,000 of 4 October went to the
    // bank and stays out of it.
    EXPECT_EQ(f.lblData[0].Caption.get(), "4,450");
    EXPECT_EQ(f.lblEachYod_BankAccReport[0].Caption.get(), "8,000");
    EXPECT_TRUE(f.imgYodBNKinTBL[0].Visible.get());
    EXPECT_TRUE(f.imgYodCSHTBL[0].Visible.get());
    EXPECT_TRUE(f.lblRaiDai[1].Visible.get());
    f.imgBtnSummary.Click();
    f.imgBtnHow2Use.Click();
    f.imgBtnSelectDay.Click();
    EXPECT_FALSE(f.imgBtnSummary.Visible.get());
    f.imgBtnCancel.Click();
  });
  h.OnModal("frmAudit_Resault", [&](forms::Form&) {
    auto& s = frmAudit_Resault();
    EXPECT_EQ(s.Amount("CSH", 1).Caption.get(), "4,450");
    EXPECT_EQ(s.imgResault[0].Picture->id, "audit.sheet.tick");
    // One state-revenue receipt is outstanding, the 650 of 5 October, which has Status ROR.
    EXPECT_EQ(s.lblPubAmt.Caption.get(), "1");
    EXPECT_EQ(s.lblPubYod.Caption.get(), "650");
    sheetSeen = true;
    s.Unload();
  });
  h.OnModal("frmAuditGuidMAT", [&](forms::Form&) {
    auto& g = frmAuditGuidMAT();
    g.cboPage.Choose("4");
    EXPECT_EQ(g.Picture->id, "frmAuditGuidMAT.page.4");
    guideSeen = true;
    g.Unload();
  });
  frmMAIN().Show();
  frmMAIN().lblStepOneMenu[0].Click();
  EXPECT_TRUE(sheetSeen);
  EXPECT_TRUE(guideSeen);
  // The order shows that the summary and the guidance opened from within the audit screen.
  EXPECT_EQ(h.ModalsShown(),
            (std::vector<std::string>{"frmAudit_Select", "frmAudit04", "frmAudit_Resault", "frmAuditGuidMAT"}));
}

TEST_F(AuditRoad, PrimarySchoolFromTheJournal) {
  mdMain::SchoolLevel = "P";
  h.OnModal("frmAudit03", [&](forms::Form&) {
    auto& f = frmAudit03();
    f.cal.MonthLabelClick(0);
    for (int c = 0; c < 35; ++c)
      if (f.cal.Grid().Day(c).Tag.get() == "05") f.cal.Grid().Day(c).Click();
    EXPECT_EQ(f.lblItemName[2].Caption.get(), "เงินนอกงบประมาณ");
    EXPECT_EQ(f.RuamCSH.Caption.get(), "4,450");
    EXPECT_EQ(f.RuamBNK.Caption.get(), "8,000");
    EXPECT_TRUE(f.imgYodBNKinTBL[0].Visible.get());
    EXPECT_TRUE(f.imgBNK_inRept_Right[3].Visible.get());
    EXPECT_TRUE(f.lblRaiDai[1].Visible.get());
    f.imgBtnExit.Click();
  });
  auto& j = frmMain_RubJai();
  j.Show();
  j.lblSelectMnth[0].Click();
  j.imgBtnConfirm.Click();
  j.imgBtnAudit.Click();
  // The journal route leads straight to the primary screen, with no choice form handling it.
  EXPECT_EQ(h.ModalsShown().back(), "frmAudit03");
}

}  // namespace
}  // namespace audittest
