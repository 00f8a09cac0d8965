/*
 * Drives the audit screens for primary and secondary schools and checks what they show for one
 * day, what they hand over and how they open and close. Fixtures book dated rows, RunDay picks a
 * day in October 2020, and the tests read the labels, marker pictures and scroll bars. The results
 * also go to the mdMain totals, from which the summary sheet is filled when its button is clicked.
 * Where a list is longer than its rows, the controls are a window on it, so an index names a place
 * on the screen and the scroll position decides which line it holds.
 */
#include <gtest/gtest.h>

#include "audit/frmAudit_Select.h"
#include "audit/guidance.h"
#include "audit/summary_sheets.h"
#include "audit_fixture.h"

namespace audittest {
namespace {

// Three funds, all with rows on 5 October. Two share a bank balance of 10,000 to force ambiguous
// matches, and one holds cheques as well as cash.
class PrimaryAuditTest : public AuditTest {
 protected:
  void SetUp() override {
    AuditTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::SchoolLevel = "P";
    AddFund("029100", "เงินอาหารกลางวัน");
    AddFund("029200", "เงินรายได้สถานศึกษา");
    AddFund("030100", "เงินรายได้แผ่นดิน (อื่น)");
    AddRow("029100", 20201005, {{"MainGrp", "02"}, {"CSH", B(3000)}, {"BNK", B(10000)}});
    AddRow("029200", 20201005, {{"MainGrp", "02"}, {"CSH", B(2000)}, {"CHQ", B(500)}, {"BNK", B(10000)}});
    AddRow("030100", 20201005, {{"MainGrp", "03"}, {"CSH", B(1500)}, {"PUB", "Y"}});
  }
};

TEST_F(PrimaryAuditTest, ReportRowsPanelsAndMarkers) {
  // A recognisable value set beforehand, so the check further down can tell that the audit did not
  // overwrite it.
  mdMain::CashOnHandTotal = B(123);
  auto& f = RunDay(frmAudit03(), 5);
  EXPECT_EQ(f.ChosenD8601, 20201005);
  // The year is shown in the Buddhist era: 2020 + 543 = 2563.
  EXPECT_EQ(f.lblDateReport[0].Caption.get(), "5 ตุลาคม 2563");
  EXPECT_FALSE(f.picSelectMonth.Visible.get());

  struct R {
    const char* item;
    const char* cash;
    const char* bank;
    const char* total;
  };
  // State revenue comes first although its code is the highest. Cash includes cheques in the
  // report: 2,000 + 500 = 2,500 for the second fund. Headings have no amounts, and the row after
  // the last line must stay empty.
  const R rows[] = {{"เงินรายได้แผ่นดิน", "", "", ""},
                    {"  รายได้แผ่นดิน", "1,500", "", "1,500"},
                    {"เงินนอกงบประมาณ", "", "", ""},
                    {"  เงินอาหารกลางวัน", "3,000", "10,000", "13,000"},
                    {"  เงินรายได้สถานศึกษา", "2,500", "10,000", "12,500"},
                    {"", "", "", ""}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.lblItemName[i].Caption.get(), rows[i].item);
    EXPECT_EQ(f.lblCSH_inRep[i].Caption.get(), rows[i].cash);
    EXPECT_EQ(f.lblBNK_inRep[i].Caption.get(), rows[i].bank);
    EXPECT_EQ(f.lblRuam_inRep[i].Caption.get(), rows[i].total);
  }
  EXPECT_TRUE(f.lblItemName[0].FontBold.get());
  EXPECT_EQ(f.mfgVornTrans02.TextMatrix(4, 5), " เช็ค 500");
  // 3,000 + 2,500 + 1,500 = 7,000, cheques included; with 20,000 in the bank the total is 27,000.
  EXPECT_EQ(f.RuamCSH.Caption.get(), "7,000");
  EXPECT_EQ(f.RuamALL.Caption.get(), "27,000");

  // Panels in code order; the cheques beside the cash.
  EXPECT_EQ(f.lblVornNmTopic[0].Tag.get(), "029100");
  EXPECT_EQ(f.lblVornNmTopic[1].Caption.get(), "เงินรายได้สถานศึกษา");
  EXPECT_EQ(f.lblVornNmTopic[2].Tag.get(), "030100");
  EXPECT_EQ(f.lblCHQAmt[1].Caption.get(), "500");
  EXPECT_EQ(f.lblCHQAmt[1].BackColor.get(), audit::kMagenta);

  // Cash: the report's cash and cheques against the panel's cash and cheques.
  struct M {
    int panel;
    const char* picture;
  };
  // Marker numbers follow the report's rows while panels follow the fund codes. State revenue is
  // the first amount in the report, so its panel 2 carries marker 1.
  for (const M& m : {M{2, "audit.marker.CSH.1"}, M{0, "audit.marker.CSH.2"}, M{1, "audit.marker.CSH.3"}}) {
    EXPECT_TRUE(f.imgYodCSHTBL[m.panel].Visible.get()) << m.panel;
    EXPECT_EQ(f.imgYodCSHTBL[m.panel].Picture->id, m.picture);
    EXPECT_EQ(f.lblCSHAmt[m.panel].BackStyle.get(), 1);
  }
  EXPECT_TRUE(f.imgCSH_inRept_Right[4].Visible.get());
  // Two funds with one bank balance: each report amount marks both panels.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.imgMatchItem_BNK[i].Visible.get()) << i;
  EXPECT_FALSE(f.imgMatchItem_BNK[4].Visible.get());
  // Report rows 1 and 2 for the bank each match both panels, four matches in all. A panel has room
  // for one marker, and the later row's marker replaces the earlier one.
  EXPECT_EQ(f.imgYodBNKinTBL[0].Picture->id, "audit.marker.BNK.2");
  EXPECT_EQ(f.imgYodBNKinTBL[1].Picture->id, "audit.marker.BNK.2");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.imgMatchItem_CSH[i].Visible.get());

  // The red state-revenue line.
  EXPECT_TRUE(f.lblRaiDai[1].Visible.get());
  EXPECT_EQ(f.lblRaiDai[1].Caption.get(), "เงินรายได้แผ่นดิน ที่ยังไม่ได้นำส่งเป็นเงินรายได้แผ่นดิน    เป็นเงินจำนวน  1,500   บาท");

  // Hand-over; the audit only reads.
  EXPECT_EQ(mdMain::AudCshTabean, B(6500));
  EXPECT_EQ(mdMain::AudChqTabean, B(500));
  EXPECT_EQ(mdMain::AudChqReport, B(500));
  EXPECT_EQ(mdMain::AudBnkTabeanP, B(20000));
  EXPECT_EQ(mdMain::CashOnHandTotal, B(123));
  EXPECT_TRUE(f.imgBtnSummary.Visible.get());
}

// The agreement marks stop short of the totals column and the registers' date
// lies under the title band, right of its caption, over the report's date.
TEST_F(PrimaryAuditTest, MarksAndTheDateKeepClearOfTheFigures) {
  using audit::AuditScreen;
  for (AuditScreen* f : {static_cast<AuditScreen*>(&frmAudit03()), static_cast<AuditScreen*>(&frmAudit04())}) {
    SCOPED_TRACE(f->Name());
    // Checks the right edge of each mark place, used or not, against the left edge of both totals
    // columns, so a long row of marks cannot cover a figure.
    for (int i = 0; i < audit::kMarkerPlaces; ++i)
      for (auto* marks : {&f->imgMatchItem_CSH, &f->imgMatchItem_BNK, &f->imgMatchItem_FZN})
        for (auto* totals : {&f->lblYodRuam_NaiTabean, &f->lblYodRuam_NaiTRept})
          EXPECT_LE((*marks)[i].Left.get() + (*marks)[i].Width.get(), (*totals)[0].Left.get()) << i;
    EXPECT_GE(f->lblDateReport[1].Top.get(), 640);
    EXPECT_EQ(f->lblDateReport[1].Left.get(), f->lblDateReport[0].Left.get());
    // The two date labels may overlap by up to 30 units.
    EXPECT_LE(f->lblDateReport[1].Top.get() + f->lblDateReport[1].Height.get(), f->lblDateReport[0].Top.get() + 30);
    int seen = 0;
    for (const auto& c : f->Picture->captions)
      if (c.text == "ทะเบียนคุม ณ วันที่") {
        ++seen;
        EXPECT_GE(f->lblDateReport[1].Left.get(), c.left + 2000);
      }
    // Without this the caption check above would pass when no caption has the expected text.
    EXPECT_GT(seen, 0);
  }
}

TEST_F(PrimaryAuditTest, SummarySheetTicksWhatAgrees) {
  auto& f = RunDay(frmAudit03(), 5);
  // The sheet opens modally inside the summary click, so its handler has to be in place first.
  h.OnModal("frmAudit_Resault_P", [&](forms::Form&) {
    auto& s = frmAudit_Resault_P();
    EXPECT_EQ(s.lblDateReport.Caption.get(), "5 ตุลาคม 2563");
    EXPECT_EQ(s.Amount("CSH", 1).Caption.get(), "6,500");
    EXPECT_EQ(s.Amount("CSH", 2).Caption.get(), "6,500");
    EXPECT_EQ(s.Amount("CHQ", 2).Caption.get(), "500");
    // All five rows get a tick, including those where both sides are zero.
    for (int k = 0; k < 5; ++k) {
      EXPECT_TRUE(s.imgResault[k].Visible.get()) << k;
      EXPECT_EQ(s.imgResault[k].Picture->id, "audit.sheet.tick") << k;
    }
    // The 1,500 of state revenue is in the balances, and the audit screen has its red line for it,
    // yet the count here stays a dash: its row has PUB but neither CATR nor Status.
    EXPECT_EQ(s.lblPubAmt.Caption.get(), "-");
    s.Unload();
  });
  f.imgBtnSummary.Click();
  EXPECT_EQ(mdMain::AudDateD8601, 20201005);
}

TEST_F(PrimaryAuditTest, SelectDayClearsAndHidesTheButtons) {
  auto& f = RunDay(frmAudit03(), 5);
  // Choosing another day must undo the last one completely: labels, marks and the mdMain totals.
  // Anything left over would mix with the next day's audit.
  f.imgBtnSelectDay.Click();
  EXPECT_TRUE(f.picSelectMonth.Visible.get());
  EXPECT_FALSE(f.imgBtnSummary.Visible.get());
  EXPECT_FALSE(f.imgBtnSelectDay.Visible.get());
  EXPECT_FALSE(f.lblRaiDai[1].Visible.get());
  EXPECT_EQ(f.lblCSH_inRep[1].Caption.get(), "");
  EXPECT_FALSE(f.imgMatchItem_BNK[0].Visible.get());
  EXPECT_EQ(mdMain::AudCshTabean, Money());
  // A day before any row: nothing at all.
  for (int c = 0; c < 35; ++c)
    if (f.cal.Grid().Day(c).Tag.get() == "04") f.cal.Grid().Day(c).Click();
  EXPECT_EQ(f.lblItemName[0].Caption.get(), "");
  EXPECT_EQ(f.RuamCSH.Caption.get(), "");
  EXPECT_EQ(f.lblVornNmTopic[0].Caption.get(), "");
  EXPECT_FALSE(f.lblRaiDai[1].Visible.get());
}

TEST_F(PrimaryAuditTest, MoreFundsThanTheRingHoldsFillThePagesOfTheExtensionPanel) {
  // Thirty-three funds: twenty-two around the screen, nine on the extension's first page, two on its second.
  for (int i = 0; i < 30; ++i)
    AddRow("0207" + std::to_string(10 + i), 20201002, {{"MainGrp", "02"}, {"CSH", B(200 + i)}});
  auto& f = RunDay(frmAudit03(), 5);
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_FALSE(f.picSelectMonth.Visible.get());
  EXPECT_TRUE(f.imgBtnSummary.Visible.get());
  EXPECT_EQ(f.AuditFundCount, 33);
  EXPECT_EQ(f.lblVornNmTopic[30].Tag.get(), "029100");
  f.imgBtnTabeanOther.Click();
  EXPECT_TRUE(f.hsbTabeanPage.Visible.get());
  // The bar counts pages from 0, so two pages give a maximum of 1.
  EXPECT_EQ(f.hsbTabeanPage.Max.get(), 1);
  EXPECT_EQ(f.ExtensionPage(), 0);
  f.hsbTabeanPage.ScrollTo(1);
  EXPECT_EQ(f.ExtensionPage(), 1);
  // The extension's labels start at 22 and are reused on each page. Page 1 begins with fund 22 + 9
  // = 31, counted from 0, which is 029200. Labels past the last fund must be cleared, or they
  // would still show the first page.
  EXPECT_EQ(f.lblVornNmTopic[22].Tag.get(), "029200");
  EXPECT_EQ(f.lblVornNmTopic[23].Tag.get(), "030100");
  EXPECT_TRUE(f.lblVornNmTopic[24].Caption.get().empty());
  EXPECT_TRUE(f.lblCSHAmt[24].Caption.get().empty());
  // A fund on the second page is matched like any other.
  EXPECT_TRUE(f.imgYodCSHTBL[23].Visible.get());
  EXPECT_EQ(f.lblCSHAmt[23].BackStyle.get(), 1);
  // The marks are redrawn with the page as well; a mark left from the first page would sit beside
  // an empty panel.
  EXPECT_FALSE(f.imgYodCSHTBL[24].Visible.get());
  // Back on the first page, its own funds again.
  f.hsbTabeanPage.ScrollTo(0);
  EXPECT_EQ(f.lblVornNmTopic[30].Tag.get(), "029100");
}

TEST_F(PrimaryAuditTest, MoreLinesThanTheTableScrollAndAreAllMatched) {
  // Twenty funds of cash: with the headings more lines than the table's eighteen rows.
  for (int i = 0; i < 20; ++i)
    AddRow("0207" + std::to_string(10 + i), 20201002, {{"MainGrp", "02"}, {"CSH", B(100 + i)}});
  auto& f = RunDay(frmAudit03(), 5);
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_FALSE(f.picSelectMonth.Visible.get());
  EXPECT_GT(f.ReportLineCount(), audit::kReportRows);
  EXPECT_TRUE(f.vsbReport.Visible.get());
  // The maximum is the number of lines that do not fit, so the last position puts the final line
  // in the bottom row.
  EXPECT_EQ(f.vsbReport.Max.get(), f.ReportLineCount() - audit::kReportRows);
  // The 2,190 is the sum of 100 to 119. The 2,500 includes the cheques of 500.
  EXPECT_EQ(f.TotalCash, B(3000 + 2500 + 1500 + 2190));  // every line counts, shown or not
  // The last new fund (two older funds follow it), scrolled into view, carries its marker and tick.
  f.vsbReport.ScrollTo(f.vsbReport.Max.get());
  // At the bottom the last two rows hold 029200 and 029100, so the newest fund, with 119, is third
  // from the end.
  const int last = audit::kReportRows - 3;
  EXPECT_EQ(f.lblCSH_inRep[last].Caption.get(), "119");
  EXPECT_TRUE(f.imgOdrAtRept_CSH[last].Visible.get());
  EXPECT_TRUE(f.imgCSH_inRept_Right[last].Visible.get());
  f.imgBtnSelectDay.Click();
  EXPECT_FALSE(f.vsbReport.Visible.get());
}

// Nineteen funds and the fixture's three make exactly twenty-two. The ring can hold them, but the
// extension button already appears at this count.
TEST_F(PrimaryAuditTest, TwentyTwoFundsShowTheExtensionButtonBesideSelectDay) {
  for (int i = 0; i < 19; ++i) AddRow("0207" + std::to_string(10 + i), 20201002, {{"CSH", B(1)}});
  auto& f = RunDay(frmAudit03(), 5);
  EXPECT_TRUE(f.imgBtnTabeanOther.Visible.get());
  EXPECT_TRUE(f.imgBtnSelectDay.Visible.get());
  // The button's right edge must not pass the left edge of the select-day button, or one would
  // cover the other.
  EXPECT_LE(f.imgBtnTabeanOther.Left + f.imgBtnTabeanOther.Width, f.imgBtnSelectDay.Left.get());
  f.imgBtnTabeanOther.Click();
  EXPECT_TRUE(f.picTabean23_31.Visible.get());
  f.lblCloseTabeanExtend.Click();
  EXPECT_FALSE(f.picTabean23_31.Visible.get());
}

// Adds no rows itself: each test books its own, as the secondary screen has separate parts for
// cash, bank, deposits, advances and general subsidy.
class SecondaryAuditTest : public AuditTest {
 protected:
  void SetUp() override {
    AuditTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::SchoolLevel = "M";
  }
};

TEST_F(SecondaryAuditTest, CashDetailMatchesEveryEqualPanel) {
  AddFund("029100", "เงินอาหารกลางวัน");
  AddFund("029200", "เงินรายได้สถานศึกษา");
  AddRow("029100", 20201005, {{"CSH", B(3000)}});
  AddRow("029200", 20201005, {{"CSH", B(3000)}});
  mdMain::CashOnHandTotal = B(50);
  auto& f = RunDay(frmAudit04(), 5);
  EXPECT_EQ(f.lblName_CSHDetail_inRept[0].Caption.get(), "เงินอาหารกลางวัน");
  EXPECT_EQ(f.lblName_CSHDetail_inRept[2].Caption.get(), "รวม   ");
  EXPECT_EQ(f.lblAmt_CSHDetail_inRept[2].Caption.get(), "6,000");
  EXPECT_EQ(f.lblData[0].Caption.get(), "6,000");
  // A zero amount is written as a dash in this list.
  EXPECT_EQ(f.lblData[2].Caption.get(), "-");
  // Both lines mark both panels; each pair takes a marker; the total line none.
  for (int l = 0; l < 2; ++l) EXPECT_EQ(f.imgYodCSHTBL[l].Picture->id, "audit.marker.CSH.2");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.imgMatchItem_CSH[i].Visible.get()) << i;
  EXPECT_FALSE(f.imgMatchItem_CSH[4].Visible.get());
  EXPECT_TRUE(f.imgYodCSH_inRept_Right[0].Visible.get());
  EXPECT_FALSE(f.imgYodCSH_inRept_Right[2].Visible.get());
  EXPECT_EQ(mdMain::CashOnHandTotal, B(50));  // an audit of any day leaves the cash on hand alone
  EXPECT_EQ(mdMain::AudCshReport, B(6000));
  EXPECT_EQ(mdMain::AudCshTabean, B(6000));
  EXPECT_TRUE(f.cal.CheckMark().Visible.get());
}

TEST_F(SecondaryAuditTest, MoreFundsHoldingCashThanDetailRowsScroll) {
  for (int i = 0; i < 8; ++i) AddRow("0207" + std::to_string(10 + i), 20201005, {{"CSH", B(100 + i)}});
  auto& f = RunDay(frmAudit04(), 5);
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_EQ(f.CashDetailLineCount(), 9);  // eight funds and the total line
  EXPECT_TRUE(f.vsbCashDetail.Visible.get());
  // The sum of 100 to 107 is 828. It covers all eight funds, not just the rows in view.
  EXPECT_EQ(mdMain::AudCshDetail, B(828));
  EXPECT_EQ(f.lblData[0].Caption.get(), "828");
  f.vsbCashDetail.ScrollTo(f.vsbCashDetail.Max.get());
  // Scrolled to the end, the total takes the last row and the eighth fund, with 107, the row above
  // it.
  EXPECT_EQ(f.lblName_CSHDetail_inRept[audit::kCashDetailRows - 1].Caption.get(), "รวม   ");
  EXPECT_EQ(f.lblAmt_CSHDetail_inRept[audit::kCashDetailRows - 2].Caption.get(), "107");
  EXPECT_TRUE(f.imgYodCSH_inRept_Right[audit::kCashDetailRows - 2].Visible.get());
}

TEST_F(SecondaryAuditTest, MoreGeneralSubsidyFundsThanDetailRowsScroll) {
  AddAccount(1, "999", "เงินอุดหนุนทั่วไป โรงเรียน");
  // Derived from the number of rows, so the list still overflows if that constant changes.
  constexpr int kFunds = audit::kSubsidyRows + 4;
  for (int i = 0; i < kFunds; ++i) {
    AddFund("0296" + std::to_string(10 + i), "เงินอุดหนุนที่ " + std::to_string(i + 1));
    AddRow("0296" + std::to_string(10 + i), 20201005, {{"BNK", B(1000 + i)}, {"BB_Id", "999"}});
  }
  auto& f = RunDay(frmAudit04(), 5);
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_EQ(f.SubsidyDetailLineCount(), kFunds + 1);  // every fund and the total line
  EXPECT_TRUE(f.vsbSubsidyDetail.Visible.get());
  // The amounts are 1000 + i for i from 0 to kFunds - 1, so the sum is 1000 x kFunds plus 0 + 1 +
  // ... + (kFunds - 1).
  const Money total = B(1000 * kFunds + kFunds * (kFunds - 1) / 2);
  EXPECT_EQ(mdMain::AudSsdyBnkDetail, total);
  EXPECT_EQ(mdMain::AudSsdyBnk, total);
  // The detail adds up to the bank's general subsidy, so the notice stays hidden.
  EXPECT_FALSE(f.imgNotice01.Visible.get());
  // Each line agrees with its fund's panel, the ones past the rows too.
  f.vsbSubsidyDetail.ScrollTo(f.vsbSubsidyDetail.Max.get());
  const int last = audit::kSubsidyRows - 1;
  EXPECT_EQ(f.lblSSDYNm[last].Caption.get(), "รวม   ");
  EXPECT_EQ(f.lblSSDYAmt[last].Caption.get(), audit::AmountText(total));
  EXPECT_EQ(f.lblSSDYAmt[last - 1].Caption.get(), audit::AmountText(B(1000 + kFunds - 1)));
  EXPECT_TRUE(f.imgSSDYinBNKMark[last - 1].Visible.get());
  // The marker has the line's number in the whole list and not that of the row it is scrolled
  // into.
  EXPECT_EQ(f.imgOdrOfSSDY[last - 1].Picture->id, "audit.marker.SSDY." + std::to_string(kFunds));
  // The amounts all differ, so the last fund's marker must be on exactly one panel.
  int marked = 0;
  for (int m = 0; m < audit::kPanels; ++m)
    if (f.imgDepositBNK[m].Visible.get() &&
        f.imgDepositBNK[m].Picture->id == "audit.marker.SSDY." + std::to_string(kFunds))
      ++marked;
  EXPECT_EQ(marked, 1);
  // Back at the top, the first fund's line.
  f.vsbSubsidyDetail.ScrollTo(0);
  EXPECT_EQ(f.lblSSDYNm[0].Caption.get(), "เงินอุดหนุนที่ 1");
  EXPECT_EQ(f.lblSSDYAmt[0].Caption.get(), "1,000");
  EXPECT_TRUE(f.imgSSDYinBNKMark[0].Visible.get());
}

TEST_F(SecondaryAuditTest, DepositTotalAgainstPanelsOncePerFund) {
  AddRow("020300", 20201005, {{"FZN", B(3000)}, {"PKT", "Y"}});
  AddRow("020400", 20201005, {{"FZN", B(2000)}, {"PKT", "Y"}});
  AddRow("020500", 20201005, {{"FZN", B(5000)}});
  auto& f = RunDay(frmAudit04(), 5);
  // Just the two rows with PKT "Y" enter this balance: 3,000 + 2,000 = 5,000, and the count below
  // is 2. The third fund also holds 5,000, but without PKT.
  EXPECT_EQ(f.lblFZNBAL.Caption.get(), "5,000");
  EXPECT_EQ(f.lblJumNun[4].Caption.get(), "2");
  EXPECT_TRUE(f.imgMatchItem_FZN[0].Visible.get());
  EXPECT_TRUE(f.imgMatchItem_FZN[1].Visible.get());
  EXPECT_FALSE(f.imgMatchItem_FZN[2].Visible.get());
  EXPECT_TRUE(f.imgFak[0].Visible.get());  // the deposit icon of a positive deposit
  EXPECT_EQ(mdMain::AudFznReport, B(5000));
  // The registers' side takes all three deposits, 3,000 + 2,000 + 5,000 = 10,000, so it differs
  // from the report's 5,000.
  EXPECT_EQ(mdMain::AudFznTabean, B(10000));
}

TEST_F(SecondaryAuditTest, BankAccountsPairsAndGeneralSubsidy) {
  AddAccount(1, "111", "บัญชีโรงเรียน");
  AddAccount(2, "222", "ออมทรัพย์ สอง");
  AddAccount(3, "333", "ออมทรัพย์ สาม");
  AddAccount(4, "999", "เงินอุดหนุนทั่วไป โรงเรียน");
  AddFund("029600", "เงินอุดหนุนรายหัว");
  // Fund 020100 keeps its money in one account and 020200 splits its 11,000 over two, which forces
  // a match by sum. The fourth account is the general-subsidy one.
  AddRow("020100", 20201005, {{"BNK", B(10000)}, {"BB_Id", "111"}});
  AddRow("020200", 20201005, {{"BNK", B(4000)}, {"BB_Id", "222"}});
  AddRow("020200", 20201005, {{"BNK", B(7000)}, {"BB_Id", "333"}});
  AddRow("029600", 20201005, {{"BNK", B(40000)}, {"BB_Id", "999"}});
  auto& f = RunDay(frmAudit04(), 5);
  // Rows, the general-subsidy row, the brace.
  EXPECT_EQ(f.lblEachYod_BankAccReport[0].Caption.get(), "10,000");
  EXPECT_EQ(f.lblEachYod_BankAccReport[3].Tag.get(), "G");
  // 10,000 + 4,000 + 7,000 + 40,000 = 61,000; the general-subsidy row counts too.
  EXPECT_EQ(f.lblBankBAL.Caption.get(), "61,000");
  EXPECT_EQ(f.lblBankBAL.Top.get(), 4200);
  EXPECT_EQ(f.lblJumNun[5].Caption.get(), "4");
  // Account 1 matches panel 0.
  EXPECT_TRUE(f.imgRight[0].Visible.get());
  EXPECT_EQ(f.lblBookBNK_Correct[0].Caption.get(), "Y");
  EXPECT_EQ(f.imgYodBNKinTBL[0].Picture->id, "audit.marker.BNK.1");
  // Rows 2 and 3 unmatched, their sum is panel 1.
  EXPECT_EQ(f.lblBookBNK_Correct[1].Caption.get(), "S");
  EXPECT_TRUE(f.imgYodTeeRuam[2].Visible.get());
  EXPECT_EQ(f.imgYodBNKinTBL[1].Picture->id, f.imgYodTeeRuam[2].Picture->id);
  // The detail line and its total line both match panel 2.
  EXPECT_EQ(f.lblSSDYNm[0].Caption.get(), "เงินอุดหนุนรายหัว");
  EXPECT_EQ(f.lblSSDYAmt[1].Caption.get(), "40,000");
  EXPECT_TRUE(f.imgDepositBNK[2].Visible.get());
  // With one fund the detail line and the total are both 40,000. The total line is matched last,
  // so its marker is the one left on the panel.
  EXPECT_EQ(f.imgDepositBNK[2].Picture->id, f.imgOdrOfSSDY[1].Picture->id);
  EXPECT_EQ(f.lblBNKAmt[2].BackColor.get(), audit::kSubsidyShade);
  // Bank marker row: the account, the two detail lines, then the pair.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.imgMatchItem_BNK[i].Visible.get()) << i;
  // Pairs are marked after the single accounts and the subsidy lines, so the pair takes the fourth
  // place.
  EXPECT_EQ(f.imgMatchItem_BNK[3].Picture->id, f.imgYodTeeRuam[2].Picture->id);
  EXPECT_FALSE(f.imgNotice01.Visible.get());
  EXPECT_EQ(mdMain::AudSsdyBnk, B(40000));
  EXPECT_EQ(mdMain::AudSsdyBnkDetail, B(40000));
  EXPECT_EQ(mdMain::AudBnkReport, B(61000));
}

TEST_F(SecondaryAuditTest, AdvancesByFundAndOpenContracts) {
  // The loan row has RKN and Status and stands for the open contract. The -400 has neither: it
  // lowers the fund's balance without closing the contract.
  AddRow("020100", 20201003, {{"DBT", B(1000)}, {"RKN", "YMM"}, {"Status", "ROR"}});
  AddRow("020100", 20201004, {{"DBT", B(-400)}});
  AddRow("020100", 20201004, {{"CSH", B(100)}});
  auto& f = RunDay(frmAudit04(), 5);
  EXPECT_EQ(f.lblJumNun[2].Caption.get(), "1");
  EXPECT_EQ(f.lblDebtBAL.Caption.get(), "1,000");
  EXPECT_TRUE(f.imgYuumFrm[0].Visible.get());
  EXPECT_TRUE(f.imgYuum[0].Visible.get());
  // The fund's balance nets both rows, 1,000 - 400 = 600, while the contract side stays at 1,000.
  // The cash row changes neither.
  EXPECT_EQ(mdMain::AudYmmReport, B(600));
  EXPECT_EQ(mdMain::AudYmmTabean, B(1000));
}

TEST_F(SecondaryAuditTest, AccountsPastTheListsRowsScrollIntoViewAndAreMatched) {
  for (int i = 1; i <= 12; ++i) {
    AddAccount(i, "A" + std::to_string(i), "บัญชี " + std::to_string(i));
    // Account i holds 100 + i for a fund of its own, so each amount is unique and has one matching
    // panel. The total is 12 x 100 + 78 = 1,278.
    AddRow("0201" + std::to_string(10 + i), 20201005, {{"BNK", B(100 + i)}, {"BB_Id", "A" + std::to_string(i)}});
  }
  auto& f = RunDay(frmAudit04(), 5);
  EXPECT_EQ(f.lblJumNun[5].Caption.get(), "12");
  EXPECT_EQ(f.lblBankBAL.Caption.get(), "1,278");
  EXPECT_EQ(f.lblBankAccNm[10].Caption.get(), "บัญชี 11");
  EXPECT_EQ(mdMain::AudBnkReport, B(1278));
  EXPECT_EQ(f.BankLineCount(), 12);
  ASSERT_TRUE(f.vsbBankRows.Visible.get());
  // Eleven rows are in view, so twelve accounts need a single step.
  EXPECT_EQ(f.vsbBankRows.Max.get(), 1);
  // The twelfth account, scrolled into view, agrees with its fund's panel.
  f.vsbBankRows.ScrollTo(1);
  EXPECT_EQ(f.lblBankAccNm[10].Caption.get(), "บัญชี 12");
  EXPECT_EQ(f.lblEachYod_BankAccReport[10].Caption.get(), "112");
  EXPECT_TRUE(f.imgRight[10].Visible.get());
  // Row 10 now shows the twelfth account. Its marker is 12, the same as on the panel, so scrolling
  // does not renumber the matches.
  EXPECT_EQ(f.imgOdr[10].Picture->id, "audit.marker.BNK.12");
  EXPECT_EQ(f.lblBookBNK_Correct[10].Caption.get(), "Y");
  EXPECT_EQ(f.imgYodBNKinTBL[11].Picture->id, "audit.marker.BNK.12");
  EXPECT_TRUE(f.imgYodBNKinTBL[11].Visible.get());
  EXPECT_TRUE(f.imgMatchItem_BNK[11].Visible.get());
}

TEST_F(SecondaryAuditTest, SummarySheetDifferences) {
  AddAccount(1, "111", "บัญชีโรงเรียน");
  AddRow("020100", 20201005, {{"CSH", B(700)}});
  auto& f = RunDay(frmAudit04(), 5);
  // The registers hold no bank money while the day's report is made to show some.
  mdMain::AudBnkReport = B(5000);
  mdMain::AudSsdyBnkDetail = Money::FromSatang(125050);
  h.OnModal("frmAudit_Resault", [&](forms::Form&) {
    auto& s = frmAudit_Resault();
    EXPECT_EQ(s.Amount("CSH", 1).Caption.get(), "700");
    EXPECT_EQ(s.Amount("CSH", 3).Caption.get(), "700");
    EXPECT_TRUE(s.imgResault[0].Visible.get());
    // Registers minus report: 0 - 5,000. The bank is the fifth row on this sheet, hence picture
    // index 4, and the general subsidy follows at 5.
    EXPECT_EQ(s.Amount("BNK", 4).Caption.get(), "-5,000");
    EXPECT_EQ(s.imgResault[4].Picture->id, "audit.sheet.cross");
    EXPECT_EQ(s.lblSSDY_BNK_Diff.Caption.get(), "-1,250.50");
    EXPECT_EQ(s.imgResault[5].Picture->id, "audit.sheet.cross");
    s.Unload();
  });
  f.imgBtnSummary.Click();
}

// --- Choice, routing, guidance ---------------------------------------------------

class AuditChoiceTest : public AuditTest {};

// The journal screen as the audit sees it: its timer for a screen closed.
class JournalNotice : public forms::Form {
 public:
  JournalNotice() : forms::Form("frmMain_RubJai") {
    tmrBackFromTabean.Interval = 100;
    tmrBackFromTabean.onTimer = [this] {
      ++fired;
      tmrBackFromTabean.Enabled = false;
    };
  }
  forms::Timer tmrBackFromTabean{this, "tmrBackFromTabean"};
  static inline int fired = 0;
};

TEST_F(AuditChoiceTest, RefusalsAndOpenings) {
  struct C {
    const char* level;
    int line;
    const char* opens;  // "" = refused
  };
  const C cases[] = {{"P", 0, ""},           {"P", 1, "frmAudit03"}, {"M", 1, ""},          {"E", 1, ""},
                     {"M", 0, "frmAudit04"}, {"E", 0, "frmAudit04"}, {"", 0, "frmAudit04"}, {"", 1, "frmAudit03"}};
  for (const C& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.line));
    mdMain::SchoolLevel = c.level;
    mdMain::ReportKind = "M";
    const size_t boxes = h.Boxes().size();
    // Each audit screen is unloaded as soon as it opens, so the click can return.
    for (const char* s : {"frmAudit03", "frmAudit04"}) h.OnModal(s, [](forms::Form& f) { f.Unload(); });
    auto& sel = frmAudit_Select();
    sel.Show();
    sel.lblAuditType[c.line].Click();
    if (*c.opens == 0) {
      ASSERT_EQ(h.Boxes().size(), boxes + 1);
      EXPECT_EQ(h.Boxes().back().title, "การตรวจสอบการเงินการบัญชี");
      // After a refusal the choice form stays open for another try; it is unloaded here so the
      // next case starts with a fresh one.
      EXPECT_TRUE(sel.Loaded());
      sel.Unload();
    } else {
      EXPECT_EQ(h.ModalsShown().back(), c.opens);
      EXPECT_FALSE(sel.Loaded());
      EXPECT_EQ(mdMain::ReportKind, c.line == 1 ? "P" : "M");
    }
  }
}

TEST_F(AuditChoiceTest, CancelAndExitRoutingByTag) {
  forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<JournalNotice>(); });
  struct C {
    const char* tag;
    bool cancel;
    const char* tagAfter;
    bool journalTold;
  };
  // Cancel clears the two caller names it knows and leaves "other" alone, and it notifies the
  // journal just for "RubJai". Exit keeps the tag and notifies nobody.
  for (const C& c : {C{"RubJai", true, "", true}, C{"RubJai", false, "RubJai", false},
                     C{"frmMenuMain", true, "", false}, C{"other", true, "other", false}, C{"", true, "", false}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.cancel ? " cancel" : " exit"));
    mdMain::CallerTag = c.tag;
    auto& f = frmAudit04();
    f.Show();
    if (c.cancel) {
      f.imgBtnCancel.Click();
    } else {
      f.imgBtnExit.Click();
    }
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(mdMain::CallerTag, c.tagAfter);
    // Reset before the queue runs, because the click merely starts the timer and the tick comes in
    // RunUntilIdle.
    JournalNotice::fired = 0;
    h.RunUntilIdle();
    EXPECT_EQ(JournalNotice::fired, c.journalTold ? 1 : 0);
  }
}

TEST_F(AuditChoiceTest, WindowPlacedWithinTheScreenWithoutCloseCommand) {
  struct C {
    int width, left;
  };
  // The window is centred, and the results fit a width of 20,300: (28,800 - 20,300) / 2 = 4,250
  // and (20,475 - 20,300) / 2 = 87 after rounding down. On a narrower screen the left edge stays
  // at 0 and does not go negative.
  for (const C& c : {C{28800, 4250}, C{20475, 87}, C{15360, 0}}) {
    forms::Screen().Width = c.width;
    auto& f = frmAudit03();
    f.Show();
    EXPECT_EQ(f.Left.get(), c.left);
    EXPECT_EQ(f.Top.get(), -40);
    EXPECT_TRUE(f.CloseCommandRemoved());
    f.Unload();
  }
}

TEST_F(AuditChoiceTest, OpeningMonthFromPickedMonthOrToday) {
  mdMain::PickedMonth = "02";
  auto& f = frmAudit04();
  f.Show();
  EXPECT_EQ(f.ShownMonth, "02");
  // The school's accounting year starts in October, so February of the year that began in October
  // 2020 falls in 2021. That also makes it the fifth month box, index 4.
  EXPECT_EQ(f.ShownYear, 2021);
  EXPECT_TRUE(f.cal.CheckMark().Visible.get());
  EXPECT_EQ(f.cal.CheckMark().Left.get(), f.cal.CheckBox(4).Left.get() + 20);
  // Opening on a month chooses no day: the date stays 0 and its label dotted until a day is
  // clicked.
  EXPECT_EQ(f.ChosenD8601, 0);
  EXPECT_EQ(f.lblDateReport[1].Caption.get(), ".................");
  EXPECT_FALSE(f.imgBtnSelectDay.Visible.get());
}

TEST_F(AuditChoiceTest, GuidancePagesTurnFromTheList) {
  auto& f = RunDay(frmAudit03(), 1);
  h.OnModal("frmAuditGuidPratom", [&](forms::Form&) {
    auto& g = frmAuditGuidPratom();
    EXPECT_EQ(g.Picture->id, "frmAuditGuidPratom.page.1");
    EXPECT_EQ(g.cboPage.ListCount(), 4);
    g.cboPage.Choose("3");
    EXPECT_EQ(g.Picture->id, "frmAuditGuidPratom.page.3");
    g.Unload();
  });
  f.imgBtnHow2Use.Click();
  EXPECT_EQ(h.ModalsShown().back(), "frmAuditGuidPratom");
}

TEST_F(AuditChoiceTest, GuidancePagesDrawTheAuditScreensSmallWithEachPagesMarkers) {
  struct Case {
    audit::GuidanceBook* book;
    forms::Form* screen;
    const char* cell;  // a report cell the first page points at
    int cellIndex;
  };
  // Pairs each guidance book with the screen it explains and a cell that its first page points at.
  const Case cases[] = {{&frmAuditGuidPratom(), &frmAudit03(), "lblCSH_inRep", 1},
                        {&frmAuditGuidMAT(), &frmAudit04(), "lblData", 0}};
  for (const Case& c : cases) {
    audit::GuidanceBook& g = *c.book;
    SCOPED_TRACE(g.Name());
    g.Show();
    // The screen's own picture, drawn small: its title and its captions at their places.
    const forms::Picture& drawn = g.picScreen.Picture.get();
    const forms::Picture& own = c.screen->Picture.get();
    EXPECT_EQ(drawn.title, own.title);
    // Stops the test if the counts differ, since the loop below indexes both lists.
    ASSERT_EQ(drawn.captions.size(), own.captions.size());
    for (size_t i = 0; i < own.captions.size(); ++i) {
      EXPECT_EQ(drawn.captions[i].text, own.captions[i].text);
      // Scaled positions are rounded to whole units, hence the tolerance of 1.
      EXPECT_NEAR(drawn.captions[i].left, own.captions[i].left * audit::GuidanceBook::kScale, 1);
    }
    // A copy of the screen's cell, at its place in the drawing, with what a day shows.
    const forms::Control* cell = c.screen->ControlNamed(c.cell, c.cellIndex);
    ASSERT_NE(cell, nullptr);
    const forms::Label* copy = g.Copy({c.cell, c.cellIndex});
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->Left.get(), cell->Left.get() * audit::GuidanceBook::kScale, 1);
    EXPECT_NEAR(copy->Top.get(), cell->Top.get() * audit::GuidanceBook::kScale, 1);
    // The copy has to carry a sample text, as the screen's own cell is empty until a day is
    // audited.
    EXPECT_FALSE(copy->Caption.get().empty());
    // Page 1's markers show, in its colour, beside what they point at; page 3's then replace them.
    ASSERT_FALSE(g.Markers(1).empty());
    for (const auto& m : g.Markers(1)) EXPECT_TRUE(m->Visible.get());
    for (const auto& m : g.Markers(3)) EXPECT_FALSE(m->Visible.get());
    EXPECT_EQ(g.Markers(1).front()->Caption.get(), "1");
    // The first marker lines up with the copied cell, which ties its place to the screen's layout:
    // moving the cell there moves both here.
    EXPECT_EQ(g.Markers(1).front()->Top.get(), copy->Top.get());
    EXPECT_EQ(g.Markers(1).front()->BackColor.get(), 0x0000FF);
    // Turning the page must hide the old markers as well as show the new ones, because all pages
    // share one drawing.
    g.cboPage.Choose("3");
    for (const auto& m : g.Markers(1)) EXPECT_FALSE(m->Visible.get());
    for (const auto& m : g.Markers(3)) EXPECT_TRUE(m->Visible.get());
    g.Unload();
  }
}

}  // namespace
}  // namespace audittest
