// The payment voucher and guarantee deposit registers on the register frame:
// their columns, the date on a date's first line only across pages, the order
// of the guarantee lines, the page chooser, and their printed cells.
#include "registers/control_registers.h"
#include "registers_fixture.h"
#include "core/mdMyFunction.h"
#include "guarantee/guarantee_fixture.h"
#include "support/print_checks.h"
#include "platform/forms/runtime.h"

namespace {

using registerstest::Row;

// Fixture for both registers: it adds voucher rows, opens a form under a given caller tag and
// measures printed text.
class ControlRegisters : public registerstest::RegistersTest {
 protected:
  // The date text is made from the last two digits of the day number with October 2563 fixed
  // behind them, so callers should pass October 2020 dates only. The amount is a db::Value so that
  // a row can also have none.
  void AddVoucher(int64_t d8601, const std::string& book, const std::string& ref, db::Value amount,
                  const std::string& item = "จ่ายค่าวัสดุ") {
    AddRow({{"D8601", d8601},
            {"TrnDate", std::to_string(d8601 % 100) + " ต.ค. 63"},
            {"CodeJ", book},
            {"Ref", ref},
            {"Item", item},
            {"Amt", amount}});
  }
  // The form is passed in by the caller and its own type comes back, so a test can reach the
  // members of that register without a cast.
  template <class F>
  F& OpenOf(F& f, const std::string& tag = "frmMenuMain") {
    mdMain::CallerTag = tag;
    f.Show();
    h.Advance(800);
    return f;
  }
  // A recorded text keeps its left edge, which for a right-aligned amount shifts with the number
  // of digits. Adding the measured width in the same font gives the edge that should stay fixed.
  double RightEdge(const print::RecordingBackend::Call& c, const std::string& measured) {
    return c.x1 + printer->TextWidthCm(measured, c.font);
  }
};

// Three vouchers on the 5th and twenty on the 7th give 23 lines. A page takes 22, so the last line
// falls alone on page 2.
TEST_F(ControlRegisters, VoucherColumnsAndDatesAcrossPages) {
  // Book BK goes to column 1 and BJ to column 2. The blanks round this reference must be gone in
  // the grid.
  AddVoucher(20201005, "BK", " บค.1 ", Baht(1500));
  // 150025 satang is 1,500.25 baht; the voucher before it, in whole baht, shows no decimals.
  AddVoucher(20201005, "BJ", "บจ.1", Money::FromSatang(150025));
  AddVoucher(20201005, "BJ", "บจ.2", Baht(0));
  // A book that is neither BK nor BJ is left out, and with it the only row of the 6th, so the
  // dates in the grid go from the 5th to the 7th.
  AddVoucher(20201006, "XX", "ไม่ใช่", Baht(9));
  for (int i = 0; i < 20; ++i) AddVoucher(20201007, "BJ", "บจ." + std::to_string(i + 3), db::Value());
  auto& f = OpenOf(frmTB_KooJai());
  EXPECT_EQ(f.lblFYear.Caption, "2564");
  ASSERT_EQ(f.RegisterRowCount, 23);
  EXPECT_TRUE(f.cboPageNo.Visible);
  // The register opens on its last page, where the newest lines are.
  EXPECT_EQ(f.PageShown(), 2);
  // Page 2: the date's run goes on without its date.
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 0), "");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 2), "บจ.22");
  // Choosing page 1 refills the same grid, so the checks below read the new page through one
  // reference.
  f.cboPageNo.Choose("1");
  const auto& g = f.mfgVornTrans;
  EXPECT_EQ(g.TextMatrix(0, 0), " 5 ต.ค. 63");
  EXPECT_EQ(g.TextMatrix(0, 1), "บค.1");
  EXPECT_EQ(g.TextMatrix(0, 2), "");
  EXPECT_EQ(g.TextMatrix(0, 4), "1,500");
  EXPECT_EQ(g.TextMatrix(0, 5), " ");
  // Same day as the row above, so the date is not repeated.
  EXPECT_EQ(g.TextMatrix(1, 0), "");
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_EQ(g.TextMatrix(1, 2), "บจ.1");
  EXPECT_EQ(g.TextMatrix(1, 4), "1,500.25");
  // An amount of zero is an empty cell, not a "0".
  EXPECT_EQ(g.TextMatrix(2, 4), "");
  EXPECT_EQ(g.TextMatrix(3, 0), " 7 ต.ค. 63");
  // A width of 0 hides column 6.
  EXPECT_EQ(g.ColWidth(6), 0);

  f.imgBtnPrint.Click();
  const auto amount = printer->TextsEqual("1,500.25");
  ASSERT_EQ(amount.size(), 1u);
  // The expected position is the right edge of the amount column, which holds whatever the width
  // of the figures.
  EXPECT_NEAR(RightEdge(amount[0], "1,500.25"), 23.3, 1e-9);
  EXPECT_NEAR(amount[0].y1, 5.4, 1e-9);
  EXPECT_EQ(printer->TextsEqual("ทะเบียนคุมใบสำคัญคู่จ่าย").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("(บจ.)").size(), 1u);
  EXPECT_TRUE(printer->TextsEqual("บจ.22").empty());  // page 1 only
  // After a print the form closes by itself once its delay has run.
  h.Advance(8000);
  EXPECT_FALSE(f.Loaded());
}

// The rows go in with numbers 50, 40, 45, so neither the order of insertion nor that of the
// references can give the expected 40, 45, 50 by chance.
TEST_F(ControlRegisters, GuaranteeKindsBroughtForwardOrderAndEveryPage) {
  AddRow({{"Id_No", int64_t{50}},
          {"PKT", "Y"},
          {"D8601", int64_t{20201009}},
          {"TrnDate", "9 ต.ค. 63"},
          {"Item", "ประกันซอง ข"},
          {"SBCATR", "PKN2"},
          {"Ref", "บร.1/9"},
          {"Amt", Baht(500)}});
  // Brought forward (YM) and already with the area office (SIT is FZN). Its receipt values are
  // stored, but the register must hide them and show only the deposit side.
  AddRow({{"Id_No", int64_t{40}},
          {"PKT", "Y"},
          {"D8601", int64_t{20201001}},
          {"TrnDate", "1 ต.ค. 63"},
          {"Item", "ยกมา ก"},
          {"SBCATR", "PKN1"},
          {"YM", "Y"},
          {"SIT", "FZN"},
          {"Ref", "ยกมา"},
          {"Amt", Baht(25000)},
          {"TrnDate2", "3 ก.ย. 63"},
          {"Ref2", "ฝ.1"},
          {"Amt2", Money::FromSatang(125050)},
          {"DUE", "30 ก.ย. 64"}});
  // Brought forward too, but still in hand (HND), so the receipt cells do show. The unknown SBCATR
  // gives an empty kind, and both amounts are zero.
  AddRow({{"Id_No", int64_t{45}},
          {"PKT", "Y"},
          {"D8601", int64_t{20201001}},
          {"TrnDate", "1 ต.ค. 63"},
          {"Item", "ยกมา ค"},
          {"SBCATR", "XXX"},
          {"YM", "Y"},
          {"SIT", "HND"},
          {"Ref", "ยกมา"},
          {"Amt", Baht(0)},
          {"Amt2", Baht(0)}});
  // Rows whose PKT is not "Y" are no guarantees for this register, so this one does not add to the
  // count of 23.
  AddRow({{"Id_No", int64_t{60}}, {"PKT", "N"}, {"D8601", int64_t{20201002}}, {"Item", "ไม่ใช่"}});
  // Twenty later rows push the list to 3 + 20 = 23 lines, one more than a page holds, which is
  // what makes the page chooser appear.
  for (int i = 0; i < 20; ++i)
    AddRow({{"Id_No", int64_t{100 + i}}, {"PKT", "Y"}, {"D8601", int64_t{20201020}}, {"Item", "อื่น"}});
  auto& f = OpenOf(frmTB_Fahk(), "RubJai");
  ASSERT_EQ(f.RegisterRowCount, 23);
  ASSERT_TRUE(f.cboPageNo.Visible);  // every page can be seen
  f.cboPageNo.Choose("1");
  const auto& g = f.mfgVornTrans;
  // Ordered by date, then number: 40, 45, 50.
  EXPECT_EQ(g.TextMatrix(0, 1), "ยกมา ก");
  EXPECT_EQ(g.TextMatrix(1, 1), "ยกมา ค");
  EXPECT_EQ(g.TextMatrix(2, 1), "ประกันซอง ข");
  // The first cell is a running number counted from 1, not the stored Id_No, which is 40 here.
  EXPECT_EQ(g.TextMatrix(0, 0), "1");
  EXPECT_EQ(g.TextMatrix(0, 2), "เงินประกันสัญญา");
  EXPECT_EQ(g.TextMatrix(2, 2), "เงินประกันซอง");
  EXPECT_EQ(g.TextMatrix(1, 2), "");
  // Brought forward and with the area office: no receipt cells, the deposit as stored.
  for (int c : {3, 4, 5}) EXPECT_EQ(g.TextMatrix(0, c), "") << c;
  // Cells 6 to 8 come from TrnDate2, Ref2 and Amt2, the deposit step of the same row.
  EXPECT_EQ(g.TextMatrix(0, 6), " 3 ก.ย. 63");
  EXPECT_EQ(g.TextMatrix(0, 8), "1,250.50");
  EXPECT_EQ(g.TextMatrix(0, 9), " 30 ก.ย. 64");
  // Brought forward but in hand: its receipt cells; zero amounts stay empty.
  EXPECT_EQ(g.TextMatrix(1, 3), " 1 ต.ค. 63");
  EXPECT_EQ(g.TextMatrix(1, 5), "");
  EXPECT_EQ(g.TextMatrix(1, 8), "");
  EXPECT_EQ(g.TextMatrix(2, 5), "500");

  f.imgBtnPrint.Click();
  // The voucher cell prints in size 10, the cells after it in 14.
  const auto voucher = printer->TextsEqual("บร.1/9");
  ASSERT_EQ(voucher.size(), 1u);
  EXPECT_EQ(voucher[0].font.size, 10);
  // The voucher text is checked by its left edge, the amounts below by their right edges.
  EXPECT_NEAR(voucher[0].x1, 12.8, 1e-9);
  const auto amount = printer->TextsEqual("500");
  ASSERT_EQ(amount.size(), 1u);
  EXPECT_EQ(amount[0].font.size, 14);
  EXPECT_NEAR(RightEdge(amount[0], "500"), 16.0, 1e-9);
  EXPECT_NEAR(RightEdge(printer->TextsEqual("1,250.50")[0], "1,250.50"), 21.1, 1e-9);
  EXPECT_NEAR(RightEdge(printer->TextsEqual("3")[0], "3"), 1.7, 1e-9);
  EXPECT_EQ(printer->TextsEqual("ทะเบียนคุมเงินนอกงบประมาณ - เงินฝาก").size(), 1u);
  h.Advance(8000);
  EXPECT_FALSE(f.Loaded());
  // The test has not opened the journal itself. Closing with the tag "RubJai" is what brings the
  // form into being and starts the timer by which it takes over again.
  forms::Form* journal = forms::ExistingForm("frmMain_RubJai");
  ASSERT_NE(journal, nullptr);
  EXPECT_TRUE(journal->TimerNamed("tmrBackFromTabean").Enabled.get());
}

// Each handler is registered before its menu label is clicked, since the register is modal and
// must be closed from inside the handler.
TEST_F(ControlRegisters, MenusOpenBothRegisters) {
  auto& j = OpenOn(0);
  std::vector<std::string> opened;
  for (const char* name : {"frmTB_KooJai", "frmTB_Fahk"})
    h.OnModal(name, [&, name](forms::Form& reg) {
      h.Advance(800);
      opened.push_back(name);
      reg.RequestClose();
    });
  j.lblTabean[0].Click();
  // The journal needs time to come back from the first register before its next menu entry is
  // clicked.
  h.Advance(1000);
  j.lblTabean[4].Click();
  h.Advance(1000);
  // The list records both the names and their order, so a label that opened the wrong register
  // would show up here.
  EXPECT_EQ(opened, (std::vector<std::string>{"frmTB_KooJai", "frmTB_Fahk"}));
  EXPECT_TRUE(j.imgBtnAddNewRub.Visible);
}

// One line per guarantee, whichever screen recorded its steps: received once,
// deposited with the office, returned with its date.
class GuaranteeRegister : public guaranteetest::GuaranteeTest {};

// Each case is a chain of steps for one guarantee. The due date in the expected cells appears only
// with a deposit, and the last cell only with a return.
TEST_F(GuaranteeRegister, OneLinePerGuaranteeReceivedDepositedAndReturned) {
  struct Case {
    const char* what;
    // Tells RecordChain which screen wrote the steps. The first two cases differ in nothing else
    // and must give the same cells.
    guarantee::Recorder who;
    bool bid, deposit, ret;
    std::vector<std::string> cells;  // kind, received, deposited, due, returned
  } cases[] = {
      {"a contract guarantee on the transaction screen",
       guarantee::Recorder::Transaction,
       false,
       true,
       true,
       {"เงินประกันสัญญา", "1,000", "1,000", "30 ก.ย. 64", "30 ก.ย. 64"}},
      {"from the journal's markers",
       guarantee::Recorder::FollowUp,
       false,
       true,
       true,
       {"เงินประกันสัญญา", "1,000", "1,000", "30 ก.ย. 64", "30 ก.ย. 64"}},
      {"a bid guarantee deposited, not yet back",
       guarantee::Recorder::FollowUp,
       true,
       true,
       false,
       {"เงินประกันซอง", "1,000", "1,000", "30 ก.ย. 64", ""}},
      {"returned without a deposit",
       guarantee::Recorder::Transaction,
       false,
       false,
       true,
       {"เงินประกันสัญญา", "1,000", "", "", "30 ก.ย. 64"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one database, so the rows of the case before are removed; otherwise the
    // count of 2 would fail from the second case on.
    Exec("DELETE FROM VORN02");
    // The same chain is recorded twice. Two lines must come out: equal guarantees may not merge,
    // and the steps of one may not spread over several lines.
    RecordChain("CSH", c.who, c.bid, c.deposit, c.ret);
    RecordChain("CSH", c.who, c.bid, c.deposit, c.ret);
    auto& f = frmTB_Fahk();
    f.Show();
    h.Advance(1000);
    ASSERT_EQ(f.RegisterRowCount, 2);
    for (int r = 0; r < 2; ++r) {
      const auto& g = f.mfgVornTrans;
      EXPECT_EQ(g.TextMatrix(r, 0), std::to_string(r + 1));
      std::vector<std::string> cells;
      // Trim takes off the blank the grid puts before a date, so the expected cells can be written
      // without it.
      for (int col : {2, 5, 8, 9, 10}) cells.push_back(Trim(g.TextMatrix(r, col)));
      EXPECT_EQ(cells, c.cells);
      EXPECT_EQ(g.TextMatrix(r, 3), " 10 ม.ค. 64");
      // The deposit's reference must be empty when the chain had no deposit step.
      EXPECT_EQ(g.TextMatrix(r, 7), c.deposit ? "บฝ.9" : "");
    }
    f.imgBtnPrint.Click();
    EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
    // The recorder keeps its texts between prints, so it is emptied for the next case to look at
    // its own page only.
    printer->Clear();
    // The form is unloaded so that the next round loads the register from the new rows.
    f.Unload();
  }
}

}  // namespace
