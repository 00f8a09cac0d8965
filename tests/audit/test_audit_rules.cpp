/*
 * Checks the audit's calculation rules without opening a screen: amount texts, panel colours,
 * matching of report amounts to register panels, marker places, bank pairs and the general-subsidy
 * shortfall. Most cases are tables of inputs and expected results run through one function. The
 * screens show what these functions return, so a changed expectation here changes what users see.
 */
#include <gtest/gtest.h>

#include "audit/audit_rules.h"

namespace {

using audit::AmountLook;
using audit::PanelAmount;
using audit::Variant;

Money B(int64_t baht) { return Money::FromBaht(baht); }

TEST(AuditAmounts, TextsAndTheirReadingBack) {
  struct C {
    Money m;
    const char* text;
  };
  // Zero becomes an empty text, whole baht drop the decimals, and an amount under one baht has no
  // leading zero: 50 satang gives ".50". Each text must read back to the same amount.
  for (const C& c : {C{Money(), ""}, C{Money::FromSatang(125050), "1,250.50"}, C{B(1250), "1,250"}, C{B(-75), "-75"},
                     C{Money::FromSatang(50), ".50"}, C{B(1234567), "1,234,567"}}) {
    EXPECT_EQ(audit::AmountText(c.m), c.text);
    EXPECT_EQ(audit::ReadAmount(c.text), c.m) << c.text;
  }
  // A dash, with or without blanks round it, and a text of blanks both read as zero.
  EXPECT_EQ(audit::ReadAmount(" - "), Money());
  EXPECT_EQ(audit::ReadAmount("   "), Money());
}

TEST(AuditPanelLook, EachSignOnEachScreen) {
  struct C {
    Variant v;
    PanelAmount kind;
    int64_t baht;
    bool shown;
    long fore;
    bool bold;
    long back;
    bool icon;
  };
  // The same amount can look different on the two screens: a deposit of 7 is shaded on the primary
  // one but gets an icon on the secondary. In these rows -1 stands where no shade is expected.
  // Zero is hidden, and so is a negative cheque amount.
  const C cases[] = {
      {Variant::Primary, PanelAmount::Cash, 100, true, audit::kBlack, false, audit::kCashShade, false},
      // A negative cash balance shows (red) on the primary screen too.
      {Variant::Primary, PanelAmount::Cash, -100, true, audit::kRed, false, -1, false},
      {Variant::Secondary, PanelAmount::Cash, -100, true, audit::kRed, false, -1, false},
      {Variant::Primary, PanelAmount::Bank, -5, true, audit::kRed, true, audit::kBankShade, false},
      {Variant::Secondary, PanelAmount::Bank, 5, true, audit::kBlack, false, audit::kBankShade, false},
      {Variant::Primary, PanelAmount::Deposit, 7, true, audit::kBlack, false, audit::kDepositShade, false},
      {Variant::Primary, PanelAmount::Deposit, -7, true, audit::kRed, false, -1, false},
      {Variant::Secondary, PanelAmount::Deposit, 7, true, audit::kBlack, false, -1, true},
      {Variant::Secondary, PanelAmount::Deposit, -7, true, audit::kBlack, false, -1, false},
      {Variant::Primary, PanelAmount::Cheques, 9, true, audit::kWhite, true, audit::kMagenta, false},
      {Variant::Secondary, PanelAmount::Cheques, 9, true, audit::kBlack, true, -1, true},
      {Variant::Secondary, PanelAmount::Cheques, -9, false, audit::kBlack, false, -1, false},
      {Variant::Primary, PanelAmount::Bank, 0, false, audit::kBlack, false, -1, false},
  };
  for (const C& c : cases) {
    const AmountLook l = audit::PanelLook(c.v, c.kind, B(c.baht));
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.baht));
    EXPECT_EQ(l.shown, c.shown);
    EXPECT_EQ(l.foreColor, c.fore);
    EXPECT_EQ(l.bold, c.bold);
    EXPECT_EQ(l.backColor, c.back);
    EXPECT_EQ(l.icon, c.icon);
  }
}

TEST(AuditPrimaryMatching, EveryEqualPanelIsMarkedAndTakesAPlace) {
  std::vector<Money> panels(audit::kPanels);
  panels[0] = B(500);
  panels[1] = B(500);
  panels[2] = B(70);
  // Row 0 heading, rows 1 and 2 the two funds of 500, row 3 nothing equal.
  const std::vector<std::optional<Money>> cells = {std::nullopt, B(500), B(500), B(9)};
  const audit::PrimaryMatching m = audit::MatchPrimary(cells, panels);
  // The heading has no amount and gets 0. Row 3 still uses up number 3 although no panel equals
  // it, so numbering follows the amounts and not the matches.
  EXPECT_EQ(m.rowMarker, (std::vector<int>{0, 1, 2, 3}));
  ASSERT_EQ(m.matches.size(), 4u);
  // Columns are report row, panel, marker, place. Two rows of 500 against two panels of 500 give
  // four matches; the marker repeats within a row while the place goes on from 0 to 3.
  const int expected[4][4] = {{1, 0, 1, 0}, {1, 1, 1, 1}, {2, 0, 2, 2}, {2, 1, 2, 3}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m.matches[i].reportRow, expected[i][0]);
    EXPECT_EQ(m.matches[i].panel, expected[i][1]);
    EXPECT_EQ(m.matches[i].marker, expected[i][2]);
    EXPECT_EQ(m.matches[i].place, expected[i][3]);
  }
}

TEST(AuditPrimaryMatching, EveryMatchOfAnyNumberOfPanelsTakesItsPlace) {
  std::vector<Money> panels(120, B(1));
  const std::vector<std::optional<Money>> cells = {B(1), B(1)};
  const audit::PrimaryMatching m = audit::MatchPrimary(cells, panels);
  // Two cells against 120 equal panels give 2 x 120 = 240 matches, with no cap on the places.
  ASSERT_EQ(m.matches.size(), 240u);
  for (size_t i = 0; i < m.matches.size(); ++i) EXPECT_EQ(m.matches[i].place, static_cast<int>(i));
  EXPECT_EQ(m.matches[239].panel, 119);
  // Shown amounts are compared: a fourth decimal does not make a difference.
  panels[0] = Money::FromRaw(10001);
  EXPECT_EQ(audit::MatchPrimary({B(1)}, panels).matches.front().panel, 0);
}

TEST(AuditMarkerRows, NextPlaceIsAfterTheRightmostShown) {
  std::vector<bool> row(31, false);
  EXPECT_EQ(audit::NextMarkerPlace(row), 0);
  row[0] = row[4] = true;
  // Places 1 to 3 are free, but gaps are not filled: the next mark goes after place 4.
  EXPECT_EQ(audit::NextMarkerPlace(row), 5);
  row[30] = true;
  // With the last of the 31 places taken the result is 31, one past the end, so a caller must
  // check it before using it as an index.
  EXPECT_EQ(audit::NextMarkerPlace(row), 31);
}

TEST(AuditBankLines, PairsAndBrace) {
  struct P {
    std::vector<int> rows;
    int pair;
  };
  // Just two neighbouring rows make a pair, numbered by the first: rows 2 and 3 give 2. Rows 1 and
  // 3, three rows, one row or none give 0.
  for (const P& p : {P{{1, 2}, 1}, P{{2, 3}, 2}, P{{10, 11}, 10}, P{{14, 15}, 14}, P{{1, 3}, 0}, P{{1, 2, 3}, 0},
                     P{{4}, 0}, P{{}, 0}})
    EXPECT_EQ(audit::PairNumber(p.rows), p.pair) << p.rows.size();
  EXPECT_EQ(audit::BraceTop(0), std::nullopt);
  EXPECT_EQ(audit::BraceTop(1), 3825);
  EXPECT_EQ(audit::BraceTop(3), 4080);
  EXPECT_EQ(audit::BraceTop(11), 5120);
  EXPECT_EQ(audit::BraceTop(15), 5120);  // the eleven rows in view
}

TEST(AuditStateRevenue, WhichRowsCount) {
  struct C {
    const char* mnth;
    const char* ym;
    const char* jb;
    bool counts;
  };
  // The "Y" flag counts in month "10" but not in "11". Without it the third value decides: R, W,
  // J, F and K count here, S and Y do not.
  for (const C& c : {C{"10", "Y", "S", true}, C{"10", "Y", "", true}, C{"10", "", "R", true}, C{"03", "", "W", true},
                     C{"03", "", "J", true}, C{"03", "", "F", true}, C{"03", "", "K", true}, C{"03", "", "S", false},
                     C{"03", "", "Y", false}, C{"11", "Y", "", false}})
    EXPECT_EQ(audit::CountsAsStateRevenue(c.mnth, c.ym, c.jb), c.counts) << c.mnth << c.ym << c.jb;
}

TEST(AuditReportItems, IndentByName) {
  // For 030100 the given name is replaced by a fixed one. The other codes keep theirs and differ
  // in the indent, one blank or two.
  EXPECT_EQ(audit::ReportItemText("030100", "อื่น"), "  รายได้แผ่นดิน");
  EXPECT_EQ(audit::ReportItemText("020301", "เงินประกันสัญญา"), " เงินประกันสัญญา");
  EXPECT_EQ(audit::ReportItemText("020302", "ภาษีเงินได้หัก ณ ที่จ่าย"), " ภาษีเงินได้หัก ณ ที่จ่าย");
  EXPECT_EQ(audit::ReportItemText("020100", "เงินอาหารกลางวัน"), "  เงินอาหารกลางวัน");
}

TEST(AuditSheet, DifferenceOfShownTexts) {
  // The result is the first text minus the second, worked out on the amounts as shown. A dash or
  // an empty text is zero, and equal amounts give an empty text.
  EXPECT_EQ(audit::DifferenceText("-", "5,000"), "-5,000");
  EXPECT_EQ(audit::DifferenceText("", "1,250.50"), "-1,250.50");
  EXPECT_EQ(audit::DifferenceText("7", "7"), "");
}

}  // namespace

namespace {

TEST(AuditBankLines, GeneralSubsidyShortfall) {
  const std::vector<std::pair<int, Money>> two = {{3, B(6000)}, {7, B(4000)}};
  // The shortfall is 50,000 - 40,000 = 10,000, and 6,000 + 4,000 fills it exactly, so both panels
  // are named. A sum that falls short, no shortfall, or a surplus names none.
  EXPECT_EQ(audit::SubsidyShortfallPanels(B(50000), B(40000), two), (std::vector<int>{3, 7}));
  EXPECT_TRUE(audit::SubsidyShortfallPanels(B(50000), B(40000), {{3, B(6000)}}).empty());
  EXPECT_TRUE(audit::SubsidyShortfallPanels(B(50000), B(50000), {}).empty());
  EXPECT_TRUE(audit::SubsidyShortfallPanels(B(40000), B(50000), two).empty());
}

}  // namespace
