// A school with far more funds than either audit screen has panels, and more bank
// accounts than the secondary screen's list has rows: every fund and account is
// shown (paged or scrolled), matched and printed.
#include <gtest/gtest.h>

#include <set>

#include "audit_fixture.h"

namespace audittest {
namespace {

constexpr int kFunds = 120;
constexpr int kAccounts = 15;

class ManyFundsAudit : public AuditTest {
 protected:
  void AddSchool() { AddManyFunds(kFunds, kAccounts); }
  static std::string Fid(int i) { return ManyFid(i); }
  static std::string FundName(int i) { return ManyFundName(i); }
  static std::string AccountName(int k) { return ManyAccountName(k); }

  // Every panel, page by page of the extension panel: its fund in order, its
  // cash marked as agreeing; and the pages hold nothing past the last fund.
  void EveryPanelShownAndMarked(audit::AuditScreen& f) {
    ASSERT_EQ(f.sheet().panels.size(), static_cast<size_t>(kFunds));
    const int pages = (kFunds - audit::kPanelsOnScreen + audit::kPanelsPerPage - 1) / audit::kPanelsPerPage;
    EXPECT_EQ(f.hsbTabeanPage.Max.get(), pages - 1);
    f.imgBtnTabeanOther.Click();
    std::set<std::string> seen;
    for (int page = 0; page < pages; ++page) {
      f.hsbTabeanPage.ScrollTo(page);
      for (int k = 0; k < audit::kPanels; ++k) {
        if (page > 0 && k < audit::kPanelsOnScreen) continue;
        const size_t i = f.PanelAt(k);
        SCOPED_TRACE("page " + std::to_string(page) + " place " + std::to_string(k));
        if (i >= static_cast<size_t>(kFunds)) {
          EXPECT_EQ(f.lblVornNmTopic[k].Caption.get(), "");
          EXPECT_EQ(f.lblCSHAmt[k].Caption.get(), "");
          EXPECT_FALSE(f.imgYodCSHTBL[k].Visible.get());
          continue;
        }
        const int n = static_cast<int>(i);
        EXPECT_EQ(f.lblVornNmTopic[k].Tag.get(), Fid(n));
        EXPECT_EQ(f.lblVornNmTopic[k].Caption.get(), FundName(n));
        EXPECT_EQ(f.lblCSHAmt[k].Caption.get(), audit::AmountText(B(1000 + n)));
        EXPECT_TRUE(f.imgYodCSHTBL[k].Visible.get());
        EXPECT_EQ(f.lblCSHAmt[k].BackStyle.get(), 1);
        if (n < kAccounts) EXPECT_TRUE(f.imgYodBNKinTBL[k].Visible.get());
        seen.insert(f.lblVornNmTopic[k].Tag.get());
      }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kFunds));
    f.lblCloseTabeanExtend.Click();
  }

  // The marker rows hold a mark for every match; the last ones scroll into view.
  void MarkerRowsHoldEveryMatch(audit::AuditScreen& f, size_t bankMarks) {
    EXPECT_EQ(f.sheet().markerRows[audit::kCashRow].size(), static_cast<size_t>(kFunds));
    EXPECT_EQ(f.sheet().markerRows[audit::kBankRow].size(), bankMarks);
    ASSERT_TRUE(f.hsbMatchItems.Visible.get());
    EXPECT_EQ(f.hsbMatchItems.Max.get(), kFunds - audit::kMarkerPlaces);
    f.hsbMatchItems.ScrollTo(f.hsbMatchItems.Max.get());
    EXPECT_TRUE(f.imgMatchItem_CSH[audit::kMarkerPlaces - 1].Visible.get());
    EXPECT_EQ(f.imgMatchItem_CSH[audit::kMarkerPlaces - 1].Picture->id,
              f.sheet().markerRows[audit::kCashRow].back().id);
    f.hsbMatchItems.ScrollTo(0);
    EXPECT_TRUE(f.imgMatchItem_CSH[0].Visible.get());
  }

  // The printed sheet: more than one page, every fund's name on the report side
  // and in the register list, every account's name, and every page headed.
  void EveryFundPrinted(audit::AuditScreen& f, int namesPerFund) {
    ASSERT_TRUE(f.imgBtnPrint.Visible.get());
    f.imgBtnPrint.Click();
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(printer->Docs(), 1);
    EXPECT_GT(printer->Pages(), 1);
    for (int i = 0; i < kFunds; ++i)
      EXPECT_EQ(printer->TextsEqual(FundName(i)).size(), static_cast<size_t>(namesPerFund)) << FundName(i);
    for (int p = 1; p <= printer->Pages(); ++p)
      EXPECT_EQ(printer->TextsEqual("หน้า " + std::to_string(p)).size(), 1u) << p;
    // Every text stands within the page.
    for (const auto& c : printer->Texts()) {
      EXPECT_GE(c.x1, 0.0) << c.text;
      EXPECT_LE(c.x1 + printer->TextWidthCm(c.text, c.font), printer->PageWidthCm(print::vbPRORPortrait) + 1e-6)
          << c.text;
      EXPECT_LE(c.y1, printer->PageHeightCm(print::vbPRORPortrait)) << c.text;
    }
  }
};

TEST_F(ManyFundsAudit, PrimaryShowsMatchesAndPrintsEveryFund) {
  mdMain::SchoolLevel = "P";
  AddSchool();
  auto& f = RunDay(frmAudit03(), 5);
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_FALSE(f.picSelectMonth.Visible.get());
  EXPECT_TRUE(f.imgBtnSummary.Visible.get());
  EXPECT_EQ(f.AuditFundCount, kFunds);
  Money cash;
  for (int i = 0; i < kFunds; ++i) cash += B(1000 + i);
  EXPECT_EQ(mdMain::AudCshTabean, cash);
  EXPECT_EQ(f.TotalCash, cash);
  EveryPanelShownAndMarked(f);
  MarkerRowsHoldEveryMatch(f, kAccounts);
  // Every report line, scrolled through, carries its marker and tick.
  ASSERT_EQ(f.ReportLineCount(), kFunds + 1);
  for (int first = 0; first <= f.vsbReport.Max.get(); first += audit::kReportRows) {
    f.vsbReport.ScrollTo(first);
    for (int r = 0; r < audit::kReportRows && f.FirstShownLine() + r < f.ReportLineCount(); ++r) {
      const int line = f.FirstShownLine() + r;
      if (line == 0) continue;  // the heading
      EXPECT_EQ(f.lblItemName[r].Caption.get(), "  " + FundName(line - 1)) << line;
      EXPECT_TRUE(f.imgOdrAtRept_CSH[r].Visible.get()) << line;
      EXPECT_TRUE(f.imgCSH_inRept_Right[r].Visible.get()) << line;
    }
  }
  EveryFundPrinted(f, 2);
}

TEST_F(ManyFundsAudit, SecondaryShowsMatchesAndPrintsEveryFundAndAccount) {
  mdMain::SchoolLevel = "M";
  AddSchool();
  auto& f = RunDay(frmAudit04(), 5);
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_FALSE(f.picSelectMonth.Visible.get());
  EXPECT_TRUE(f.imgBtnSummary.Visible.get());
  EXPECT_EQ(f.CashDetailLineCount(), kFunds + 1);
  EveryPanelShownAndMarked(f);
  MarkerRowsHoldEveryMatch(f, kAccounts);
  // Every account, scrolled into view, agrees with its fund's panel.
  ASSERT_EQ(f.BankLineCount(), kAccounts);
  f.vsbBankRows.ScrollTo(f.vsbBankRows.Max.get());
  EXPECT_EQ(f.vsbBankRows.Max.get(), kAccounts - audit::kBankRows);
  for (int r = 0; r < audit::kBankRows; ++r) {
    const int k = kAccounts - audit::kBankRows + r;
    EXPECT_EQ(f.lblBankAccNm[r].Caption.get(), AccountName(k));
    EXPECT_EQ(f.lblEachYod_BankAccReport[r].Caption.get(), audit::AmountText(B(50000 + k)));
    EXPECT_TRUE(f.imgRight[r].Visible.get()) << k;
  }
  EXPECT_EQ(mdMain::AudBnkReport, mdMain::AudBnkTabean);
  EveryFundPrinted(f, 2);
  for (int k = 0; k < kAccounts; ++k) {
    bool found = false;
    for (const auto& c : printer->Texts()) found = found || c.text.find(AccountName(k)) != std::string::npos;
    EXPECT_TRUE(found) << AccountName(k);
  }
}

}  // namespace
}  // namespace audittest
