// The state revenue register: the row rules with their running balance, the
// month and year lines, a later month starting from what October left, the
// strip, and the printed page with its total lines and further sheets.
#include "core/print_text.h"
#include "registers/cash_book.h"
#include "registers/frmTB_PUB.h"
#include "registers_fixture.h"
#include "support/print_checks.h"
#include "platform/forms/runtime.h"

namespace {

using registers::kZeroMark;
using registerstest::Row;
using Op = print::RecordingBackend::Op;

// The tests add rows with AddPub, then call Open to show the register for one month and read its
// grids. Row ids count up through a test, and the expected references depend on that order.
class StateRevenue : public registerstest::RegistersTest {
 protected:
  // Amt is the row's size without a sign, while CSH and BNK are signed movements: a remittance of
  // 300 is passed as 300 and -300, and a deposit of 700 as -700 in cash and +700 in bank.
  void AddPub(int64_t d8601, const std::string& lev, Money amt, Money csh, Money bnk = Money(), Row more = {}) {
    // The month comes out of the yyyymmdd number: 20201103 / 100 is 202011, and % 100 leaves 11.
    // Below ten it needs the leading zero added further down.
    const int m = static_cast<int>(d8601 / 100 % 100);
    Row r = {{"PUB", "Y"},
             {"D8601", d8601},
             {"Mnth", (m < 10 ? "0" : "") + std::to_string(m)},
             {"JBLev", lev},
             {"Ref", "บร." + std::to_string(lastId_ + 1)},
             {"Item", " รายการ " + lev + " "},
             {"Amt", amt},
             {"CSH", csh},
             {"BNK", bnk},
             {"YM", "N"}};
    // Applied last, so a caller's value replaces the default, as {"YM", "Y"} does for an opening
    // row.
    for (auto& [k, v] : more) r[k] = v;
    AddRow(r);
  }
  class frmTB_PUB& Open(const std::string& month, const std::string& tag = "frmMenuMain") {
    // Both globals are set before Show, so the form finds its month and its caller when it loads.
    // The clock is then moved on before a test reads the grids.
    mdMain::WorkingMonth = month;
    mdMain::CallerTag = tag;
    auto& f = frmTB_PUB();
    f.Show();
    h.Advance(800);
    return f;
  }
  std::vector<std::string> Cells(const forms::FlexGrid& g, int r, std::vector<int> cols) {
    std::vector<std::string> out;
    for (int c : cols) out.push_back(g.TextMatrix(r, c));
    return out;
  }
  // Leaves 5,000 held: 5,000 opening plus 300 received less 300 remitted. References 1 to 3 are
  // used up, so the next row added is 4.
  void AddOctober() {
    AddPub(20201001, "R", Baht(5000), Baht(5000), Money(), {{"YM", "Y"}});
    AddPub(20201005, "R", Baht(300), Baht(300));
    AddPub(20201005, "J", Baht(300), Baht(-300));
  }
};

using V = std::vector<std::string>;

TEST_F(StateRevenue, OctoberOfThePartsExample) {
  AddOctober();
  auto& f = Open("10");
  const auto& g = f.mfgVornTrans;
  EXPECT_EQ(g.Rows, 22);
  EXPECT_EQ(Cells(g, 0, {0, 1, 2}), (V{" 1 ต.ค.63", " บร.1", "รายการ R"}));
  EXPECT_EQ(Cells(g, 0, {3, 4, 5}), (V{"5,000.00", kZeroMark, "5,000.00"}));
  EXPECT_EQ(Cells(g, 1, {0, 3, 4, 5}), (V{" 5 ต.ค.63", "300.00", kZeroMark, "5,300.00"}));
  // The second row of 5 October has a blank date cell, as the date stands only on the first row of
  // its day.
  EXPECT_EQ(Cells(g, 2, {0, 3, 4, 5}), (V{"", kZeroMark, "300.00", "5,000.00"}));
  // The opening 5,000 counts in the month's receipts, giving 5,300. The month line leaves its
  // balance cell blank; the year line fills it with 5,300 - 300 = 5,000.
  EXPECT_EQ(Cells(f.mfgVornTransMonth, 0, {3, 4, 5}), (V{"5,300", "300", ""}));
  EXPECT_EQ(Cells(f.mfgVornTransYear, 0, {3, 4, 5}), (V{"5,300", "300", "5,000"}));
  EXPECT_TRUE(f.imgBtnPrint.Visible);
  EXPECT_EQ(f.imgCheckMark.Left, f.lblCheckBox[0].Left + 20);
}

TEST_F(StateRevenue, LaterMonthsStartFromWhatWasHeld) {
  AddOctober();
  // Cash rises by 1,200.50 and bank falls by the same, so the sum held does not move.
  AddPub(20201103, "W", Money::FromSatang(120050), Money::FromSatang(120050), Money::FromSatang(-120050));
  AddPub(20201104, "S", Baht(700), Baht(-700), Baht(700));
  AddPub(20201110, "R", Baht(0), Baht(0));
  AddPub(20201111, "K", Baht(1000), Baht(-1000));
  auto& f = Open("11");
  const auto& g = f.mfgVornTrans;
  // The withdrawal: zero receipt and remittance, the balance held, the cash remark.
  EXPECT_EQ(Cells(g, 0, {3, 4, 5, 9}), (V{kZeroMark, kZeroMark, "5,000.00", "เงินสดในมือ = 1,200.50"}));
  // A deposit shows its texts only.
  EXPECT_EQ(Cells(g, 1, {0, 1, 3, 4, 5}), (V{" 4 พ.ย.63", " บร.5", "", "", ""}));
  // A receipt of nothing still gets a full line, with the zero mark and the balance carried on
  // unchanged from before the deposit.
  EXPECT_EQ(Cells(g, 2, {3, 5}), (V{kZeroMark, "5,000.00"}));
  EXPECT_EQ(Cells(g, 3, {4, 5}), (V{"1,000.00", "4,000.00"}));
  EXPECT_EQ(Cells(f.mfgVornTransMonth, 0, {3, 4}), (V{kZeroMark, "1,000"}));
  // The year line runs from October to the chosen month: remitted 300 + 1,000 = 1,300, leaving
  // 5,300 - 1,300 = 4,000.
  EXPECT_EQ(Cells(f.mfgVornTransYear, 0, {3, 4, 5}), (V{"5,300", "1,300", "4,000"}));
  // Back to October: the same figures, not doubled.
  f.lblOfMnth[0].Click();
  // The second click on the same month shows that the totals are built afresh each time.
  // November's 1,000 also drops out of the year line, which ends at the month chosen.
  f.lblOfMnth[0].Click();
  EXPECT_EQ(Cells(f.mfgVornTransYear, 0, {3, 4, 5}), (V{"5,300", "300", "5,000"}));
  EXPECT_EQ(f.ChosenMonthCode, "10");
}

TEST_F(StateRevenue, OpeningRowsCountAsReceivedInTheYearLine) {
  // Level J with positive cash and the opening mark belongs in the receipt column, unlike
  // October's J row of -300, which is a remittance.
  AddPub(20201001, "J", Baht(800), Baht(800), Money(), {{"YM", "Y"}});
  auto& f = Open("10");
  EXPECT_EQ(Cells(f.mfgVornTrans, 0, {3, 4, 5}), (V{"800.00", kZeroMark, "800.00"}));
  EXPECT_EQ(Cells(f.mfgVornTransMonth, 0, {3, 4}), (V{"800", kZeroMark}));
  EXPECT_EQ(Cells(f.mfgVornTransYear, 0, {3, 4, 5}), (V{"800", kZeroMark, "800"}));
}

TEST_F(StateRevenue, EmptyMonthsGridSizesAndTheYearLineWithoutRows) {
  AddOctober();
  auto& f = Open("12");
  EXPECT_EQ(f.mfgVornTrans.Rows, 22);
  EXPECT_EQ(Cells(f.mfgVornTransMonth, 0, {3, 4}), (V{kZeroMark, kZeroMark}));
  EXPECT_EQ(Cells(f.mfgVornTransYear, 0, {3, 4, 5}), (V{"5,300", "300", "5,000"}));
  // The empty month prints: its month, nothing on its lines, the zero month line
  // and the year's totals to it.
  ASSERT_TRUE(f.imgBtnPrint.Visible);
  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->Calls().front().text, "ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน 2563-12");
  EXPECT_EQ(printer->TextsEqual("เดือน  ธันวาคม").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("รวมเดือนนี้").size(), 1u);
  for (const char* total : {"5,300", "300", "5,000"}) EXPECT_EQ(printer->TextsEqual(total).size(), 1u) << total;
  // The band between these heights is where the register's rows print, the first of them at 4.8,
  // so an empty month must leave it bare.
  for (const auto& t : printer->Texts()) EXPECT_FALSE(t.y1 > 4.7 && t.y1 < 17.9) << t.text;
  // A month code that is none: no row for the month or the year, zero texts,
  // nothing to print.
  f.Unload();
  // With no month chosen the tick mark still stands at the first box, so its position alone does
  // not tell that October was picked.
  auto& g = Open("");
  EXPECT_FALSE(g.imgBtnPrint.Visible);
  EXPECT_EQ(g.imgCheckMark.Left, g.lblCheckBox[0].Left + 20);
  EXPECT_EQ(g.ChosenMonthCode, "");
  EXPECT_EQ(Cells(g.mfgVornTransYear, 0, {3, 4, 5}), (V{kZeroMark, kZeroMark, kZeroMark}));
  g.Unload();

  // The grid keeps at least 22 rows. Up to 21 entries fit in that; the larger cases get two rows
  // more than their entries, 22 giving 24 and 30 giving 32.
  struct Case {
    int rows, gridRows;
  } cases[] = {{21, 22}, {22, 24}, {30, 32}};
  for (const Case& c : cases) {
    // Each case clears the table first, so the grid size answers to that case's rows alone.
    Exec("DELETE FROM VORN02");
    for (int i = 0; i < c.rows; ++i) AddPub(20210105, "R", Baht(1), Baht(1));
    auto& h2 = Open("01");
    EXPECT_EQ(h2.mfgVornTrans.Rows, c.gridRows) << c.rows;
    h2.Unload();
  }
}

TEST_F(StateRevenue, PrintsEveryRowWithTotalsOnTheLastSheetAndStaysOpen) {
  // Ten rows on each of 5, 6 and 7 January, 10 baht apiece, so the balance after row n is n times
  // 10 and each printed balance identifies its row. The deposit below makes 31 rows, enough for a
  // second sheet.
  for (int i = 0; i < 30; ++i) AddPub(20210105 + i / 10, "R", Baht(10), Baht(10));
  AddPub(20210120, "S", Baht(5), Baht(0));
  auto& f = Open("01", "RubJai");
  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->Pages(), 2);
  EXPECT_EQ(printer->TextsEqual("ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน").size(), 2u);
  EXPECT_EQ(printer->TextsEqual("เดือน  มกราคม").size(), 2u);  // on both sheets
  // The document name carries the calendar year in the Buddhist era, 2021 + 543 = 2564, where
  // December of the same school year has 2563.
  EXPECT_EQ(printer->Calls().front().text, "ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน 2564-01");
  const auto month = printer->TextsEqual("รวมเดือนนี้");
  ASSERT_EQ(month.size(), 1u);
  EXPECT_EQ(month[0].page, 2);
  // Rows: the 23rd stands first on the second sheet.
  const auto b23 = printer->TextsEqual("230.00");
  ASSERT_EQ(b23.size(), 1u);
  EXPECT_EQ(b23[0].page, 2);
  EXPECT_NEAR(b23[0].y1, 4.8, 1e-9);
  // Figures are set flush right, so the edge is found by adding the measured text width to the
  // left position.
  EXPECT_NEAR(b23[0].x1 + printer->TextWidthCm("230.00", b23[0].font), 25.3, 1e-9);
  // A zero's dash ends at its column's right edge, under the figures.
  int dashes = 0;
  for (const auto& c : printer->Texts()) {
    // Both forms of the zero are picked up here, so that the check below catches a screen mark
    // that reaches the paper in place of the plain dash.
    if (c.text != "-" && c.text != kZeroMark) continue;
    ++dashes;
    EXPECT_EQ(c.text, "-");
    const double right = c.x1 + printer->TextWidthCm(c.text, c.font);
    // The right edges of the receipt, remittance and balance columns, in that order.
    EXPECT_TRUE(std::abs(right - 21.3) < 1e-9 || std::abs(right - 23.3) < 1e-9 || std::abs(right - 25.3) < 1e-9)
        << right;
  }
  EXPECT_GT(dashes, 0);
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
  // After a successful print the button stays hidden while the form remains open; choosing a
  // month, even January again at position 3, brings it back.
  EXPECT_FALSE(f.imgBtnPrint.Visible);
  h.Advance(9000);
  EXPECT_TRUE(f.Loaded());
  f.lblOfMnth[3].Click();
  EXPECT_TRUE(f.imgBtnPrint.Visible);
  f.RequestClose();
  forms::Form* journal = forms::ExistingForm("frmMain_RubJai");
  ASSERT_NE(journal, nullptr);
  // Opened with the caller tag "RubJai", the register hands control back on closing by starting
  // this timer on the journal form.
  EXPECT_TRUE(journal->TimerNamed("tmrBackFromTabean").Enabled.get());
}

TEST_F(StateRevenue, FailedPrintIsToldAndTheButtonComesBack) {
  AddOctober();
  auto& f = Open("10");
  // The failure is set after the form is open, so only the print meets it. Unlike after a good
  // print, the button returns without a month being chosen, and the user can try again.
  printer->SetFailing(true);
  f.imgBtnPrint.Click();
  EXPECT_NE(LastBox().prompt.find(core::kPrintFailedMessage), std::string::npos);
  EXPECT_TRUE(f.imgBtnPrint.Visible);
  EXPECT_TRUE(f.Loaded());
}

// The month strip: each month's tick box stands clear of every month button,
// just left of its own.
TEST_F(StateRevenue, TheMonthTickBoxesStandClearOfTheMonthButtons) {
  auto& f = frmTB_PUB();
  // Two rectangles overlap only if they do so both across and down. The comparisons are strict, so
  // controls that merely share an edge pass.
  auto overlaps = [](const forms::Control& a, const forms::Control& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
  };
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    // Each box is tried against all twelve buttons, since a box clear of its own button could
    // still cover part of its neighbour's.
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(overlaps(f.lblCheckBox[i], f.lblOfMnth[k])) << k;
    EXPECT_LT(f.lblCheckBox[i].Left + f.lblCheckBox[i].Width, f.lblOfMnth[i].Left);
    EXPECT_GT(f.lblOfMnth[i].Width, 400);
  }
}

}  // namespace
