// The off-budget money register: the item picker, the month fill with its
// brought-forward line and four balances, the month and year lines, pages that
// can all be chosen, and the printed page.
#include "registers/cash_book.h"
#include "registers/off_budget.h"
#include "registers/off_budget_screens.h"
#include "registers_fixture.h"
#include "support/print_checks.h"
#include "platform/forms/runtime.h"

namespace {

using registers::kZeroMark;
using registerstest::Row;
using V = std::vector<std::string>;

// Fixture for the off-budget register. Some tests call ReadOffBudgetMonth directly and check its
// lines and totals; the others go through the screens.
class OffBudget : public registerstest::RegistersTest {
 protected:
  // Adds one row of an item. The entries in "more" are laid over the defaults at the end, so a
  // caller can replace a value such as YM or Ref, or add a column such as DBT or FZN.
  void AddItemRow(const std::string& fid, int64_t d8601, const std::string& ftran, const std::string& lev, Money amt,
                  Money csh, Money bnk = Money(), Row more = {}) {
    // The month is cut out of the day number: 20201005 / 100 = 202010, and % 100 leaves 10. Below
    // 10 a zero is put in front, so January is stored as "01".
    const int m = static_cast<int>(d8601 / 100 % 100);
    Row r = {{"FID", fid},
             {"MainGrp", fid.substr(0, 2)},
             {"D8601", d8601},
             {"Mnth", (m < 10 ? "0" : "") + std::to_string(m)},
             {"FTran", ftran},
             {"JBLev", lev},
             {"Ref", "บร." + std::to_string(lastId_ + 1)},
             {"Item", "รายการ " + ftran},
             {"Amt", amt},
             {"CSH", csh},
             {"BNK", bnk},
             {"YM", "N"},
             {"Odr", lastId_ + 1}};
    for (auto& [k, v] : more) r[k] = v;
    AddRow(r);
  }
  void AddFund(const std::string& id, const std::string& name) { Insert("FDB", {{"Id_No", id}, {"Name", name}}); }
  // Picks slots of a register line by number: 0 date, 1 reference, 2 item, 3 receipt, 4 payment,
  // then the balances 5 cash, 6 bank, 7 loans and 8 office.
  V Cells(const std::vector<std::string>& line, std::vector<int> cols) {
    V out;
    for (int c : cols) out.push_back(line[static_cast<size_t>(c)]);
    return out;
  }
  // Cash runs 400, 600, 300, 250 and stays there; bank runs 600, 600, 900, 900, 907. Later tests
  // build on these closing figures, so changing an amount here changes their expected values too.
  void AddOctober() {
    AddItemRow("029901", 20201001, "R", "R", Baht(1000), Baht(400), Baht(600), {{"YM", "Y"}, {"Ref", "ยกมา"}});
    AddItemRow("029901", 20201005, "R", "R", Baht(200), Baht(200));
    // Cash paid into the bank: 300 leaves one balance and enters the other in the same row.
    AddItemRow("029901", 20201006, "S", "S", Baht(300), Baht(-300), Baht(300));
    AddItemRow("029901", 20201007, "J", "J", Baht(50), Baht(-50));
    AddItemRow("029901", 20201008, "D", "R", Baht(7), Money(), Baht(7));  // interest
  }
};

TEST_F(OffBudget, OctoberLinesTotalsAndInterestAsAReceipt) {
  AddOctober();
  const auto m = registers::ReadOffBudgetMonth("2564", "10", "029901");
  ASSERT_EQ(m.lines.size(), 5u);
  // The row brought into the year sets the balances but has no receipt and no payment cell.
  EXPECT_EQ(Cells(m.lines[0], {0, 1, 3, 4, 5, 6}), (V{" 1 ต.ค.63", "ยกมา", "", "", "400", "600"}));
  EXPECT_EQ(Cells(m.lines[1], {3, 4, 5, 6, 7, 8}), (V{"200", "", "600", "600", kZeroMark, kZeroMark}));
  // The move from cash to bank also leaves both cells empty; only the balances change.
  EXPECT_EQ(Cells(m.lines[2], {3, 4, 5, 6}), (V{"", "", "300", "900"}));
  EXPECT_EQ(Cells(m.lines[3], {3, 4, 5}), (V{"", "50", "250"}));
  EXPECT_EQ(Cells(m.lines[4], {3, 4, 6}), (V{"7", "", "907"}));
  // 200 received plus 7 interest. The 1,000 brought into the year is not counted.
  EXPECT_EQ(m.monthReceipts, Baht(207));
  EXPECT_EQ(m.monthPayments, Baht(50));
  // October opens the fiscal year, so the year's receipts equal those of the month.
  EXPECT_EQ(m.yearReceipts, Baht(207));
  EXPECT_EQ(m.year.cash, Baht(250));
  EXPECT_EQ(m.year.bank, Baht(907));
}

TEST_F(OffBudget, LaterMonthsOpenWithTheBroughtForwardLine) {
  AddOctober();
  // 250 - 400 takes cash to -150. The register carries the negative figure on, and the next row
  // brings it to -50.
  AddItemRow("029901", 20201105, "J", "J", Baht(400), Baht(-400));  // below zero
  AddItemRow("029901", 20201105, "W", "W", Baht(100), Baht(100), Baht(-100));
  // Same main group but another item, so it may not add a line or change a balance.
  AddItemRow("029902", 20201106, "R", "R", Baht(99), Baht(99));  // another item
  struct Case {
    const char* month;
    size_t lines;
    V broughtForward;  // cash, bank of line 0
    V last;            // cash, bank of the last line
  } cases[] = {
      {"11", 3, {"250", "907"}, {"-50", "807"}},
      {"12", 1, {"-50", "807"}, {"-50", "807"}},  // no rows: the line still stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    const auto m = registers::ReadOffBudgetMonth("2564", c.month, "029901");
    // November is the brought-forward line plus two rows. December has no rows and consists of
    // that line alone.
    ASSERT_EQ(m.lines.size(), c.lines);
    EXPECT_EQ(m.lines[0][2], registers::kOffBudgetBroughtForward);
    EXPECT_EQ(Cells(m.lines[0], {5, 6}), c.broughtForward);
    EXPECT_EQ(Cells(m.lines.back(), {5, 6}), c.last);
    // 50 in October and 400 in November. The sum is the same for December, which adds nothing.
    EXPECT_EQ(m.yearPayments, Baht(450));
  }
}

// Money that only changes its form is neither received nor paid: an advance
// lent, cash handed back from it, a guarantee deposited with the disbursing
// office. The register's totals then add up to its balances, and a month
// opens with every row before it.
TEST_F(OffBudget, MoneyThatOnlyChangesItsFormIsNeitherReceivedNorPaid) {
  const Money z;
  // Lending moves the amount from cash to the loan balance (DBT), so its payment cell stays empty.
  auto advance = [&](int64_t d, int64_t baht) {
    AddItemRow("029901", d, "Y", "Y", Baht(baht), Baht(-baht), z, {{"DBT", Baht(baht)}});
  };
  // Clears a loan by cash handed back and by documents. The whole sum leaves the loan balance, and
  // only the document part (BSK) counts as paid: 50 cash and 150 in documents clear 200 and give a
  // payment of 150.
  auto back = [&](int64_t d, const char* by, int64_t cash, int64_t docs) {
    AddItemRow("029901", d, "K", "K", Baht(cash + docs), Baht(cash), z,
               {{"DBT", Baht(-(cash + docs))}, {"KNNBY", by}, {"BSK", Baht(docs)}});
  };
  AddItemRow("029901", 20201001, "R", "R", Baht(1000), Baht(1000), z, {{"YM", "Y"}});
  AddItemRow("029901", 20201005, "R", "R", Baht(500), Baht(500));
  // The level is empty, yet the money is real: it counts in October's receipts, 500 + 10 = 510.
  AddItemRow("029901", 20201006, "R", "", Baht(10), Baht(10));  // a row of no stage
  advance(20201010, 300);
  back(20201102, "CSH", 300, 0);
  advance(20201103, 200);
  back(20201104, "DAC", 50, 150);
  advance(20201105, 100);
  back(20201106, "DOC", 0, 100);
  AddItemRow("020801", 20201201, "R", "R", Baht(400), Baht(400));
  // Depositing the guarantee shifts 400 from cash to the office balance (FZN) and is no payment.
  AddItemRow("020801", 20201202, "J", "F", Baht(400), Baht(-400), z, {{"FZN", Baht(400)}});
  // The return is the payment. Cash and bank do not move; the 400 goes out of the office balance.
  AddItemRow("020801", 20210105, "J", "K", Baht(400), z, z, {{"FZN", Baht(-400)}});

  struct Case {
    const char* item;
    const char* month;
    // One entry for each line of the month, the brought-forward line included, so this also fixes
    // the number of lines.
    V payments;  // slot 4 of each line
    // The year figures run up to the month asked for, not to the end of the data: October shows no
    // payments for the year although November has some.
    Money monthIn, monthOut, yearIn, yearOut, opening;
  } cases[] = {
      {"029901", "10", {"", "", "", ""}, Baht(510), z, Baht(510), z, Baht(1000)},
      {"029901", "11", {"", "", "", "150", "", "100"}, z, Baht(250), Baht(510), Baht(250), Baht(1000)},
      {"020801", "12", {"", "", ""}, Baht(400), z, Baht(400), z, z},
      {"020801", "01", {"", "400"}, z, Baht(400), Baht(400), Baht(400), z},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.month);
    const auto m = registers::ReadOffBudgetMonth("2564", c.month, c.item);
    V payments;
    for (const auto& l : m.lines) payments.push_back(l[4]);
    EXPECT_EQ(payments, c.payments);
    EXPECT_EQ(m.monthReceipts, c.monthIn);
    EXPECT_EQ(m.monthPayments, c.monthOut);
    EXPECT_EQ(m.yearReceipts, c.yearIn);
    EXPECT_EQ(m.yearPayments, c.yearOut);
    // What was brought into the year, received and paid is what the item holds.
    EXPECT_EQ(c.opening + m.yearReceipts - m.yearPayments, m.year.cash + m.year.bank + m.year.loans + m.year.office);
    // The month's last line stands at the year's balances.
    const auto& last = m.lines.back();
    // For November both sides work out as 1,000 + 510 - 250 = 1,260, all of it in cash, since the
    // three loans are cleared by then.
    EXPECT_EQ(Cells(last, {5, 6, 7, 8}),
              (V{registers::OffBudgetAmount(m.year.cash), registers::OffBudgetAmount(m.year.bank),
                 registers::OffBudgetAmount(m.year.loans), registers::OffBudgetAmount(m.year.office)}));
  }
  // November opens with October's every row, the row of no stage too.
  const auto nov = registers::ReadOffBudgetMonth("2564", "11", "029901");
  // October closes with cash of 1,000 + 500 + 10 - 300 = 1,210 and 300 still out on loan.
  EXPECT_EQ(Cells(nov.lines[0], {5, 7}), (V{"1,210", "300"}));
}

// Seven rows lead to three items: one item has two rows and must be listed once, and the funds are
// added in reverse so that the order has to come from the code.
TEST_F(OffBudget, ItemListOncePerItemInCodeOrder) {
  AddFund("029902", "กองทุน ข");
  AddFund("029901", "กองทุน ก");
  AddItemRow("029902", 20201005, "R", "R", Baht(1), Baht(1));
  AddItemRow("029901", 20201005, "R", "R", Baht(1), Baht(1));
  AddItemRow("029901", 20201006, "R", "R", Baht(1), Baht(1));
  // No name is on file for this code. The item is still listed, with its code and an empty name.
  AddItemRow("029903", 20201006, "R", "R", Baht(1), Baht(1));  // no chart row
  AddItemRow("039901", 20201006, "R", "R", Baht(1), Baht(1));  // state revenue
  // A code made of blanks is no item, and the row after it belongs to another fiscal year; neither
  // may be listed.
  AddRow({{"FID", "  "}, {"MainGrp", "02"}});
  AddRow({{"FYear", "2563"}, {"FID", "029909"}, {"MainGrp", "02"}});
  mdMain::CallerTag = "frmMenuMain";
  auto& f = frmTB_NBG_List();
  f.Show();
  // Opened from the main menu the list stands at 11890; from the journal it stands at 240.
  EXPECT_EQ(f.Left, 11890);
  h.Advance(500);
  ASSERT_EQ(f.mfgOutBudgetNm.Rows, 3);
  EXPECT_EQ(f.mfgOutBudgetNm.TextMatrix(0, 4), "กองทุน ก");
  EXPECT_EQ(f.mfgOutBudgetNm.TextMatrix(1, 4), "กองทุน ข");
  EXPECT_EQ(f.mfgOutBudgetNm.TextMatrix(2, 3), "029903");
  EXPECT_EQ(f.mfgOutBudgetNm.TextMatrix(2, 4), "");
  std::string opened;
  h.OnModal("frmTB_OffBudgetMoney", [&](forms::Form& reg) {
    // The choice is handed over in SelFID, so it is read at the moment the register opens.
    opened = mdMain::SelFID;
    reg.RequestClose();
  });
  f.mfgOutBudgetNm.ClickCell(1, 4);
  EXPECT_EQ(opened, "029902");
  // The list stays open behind the register, ready for another choice.
  EXPECT_TRUE(f.Loaded());
}

TEST_F(OffBudget, PagesCanBeChosenAndThePrintTakesThePageShown) {
  AddFund("029901", "กองทุนทดสอบ");
  // i / 10 spreads the 30 receipts over the 5th, 6th and 7th, ten a day.
  for (int i = 0; i < 30; ++i) AddItemRow("029901", 20201105 + i / 10, "R", "R", Baht(10), Baht(10));
  // The picker is not used here, so the month and the item it would hand over are set by hand
  // before the register is shown.
  mdMain::WorkingMonth = "11";
  mdMain::SelFID = "029901";
  auto& f = frmTB_OffBudgetMoney();
  f.Show();
  h.Advance(500);
  EXPECT_EQ(f.lblVornItemName.Caption, "กองทุนทดสอบ");
  EXPECT_EQ(f.PreviousMonthCode, "10");
  // The brought-forward line and 30 receipts make 31 lines: 22 on page 1 and 9 on page 2, so the
  // last one is in row 8 with a cash balance of 300.
  ASSERT_EQ(f.RegisterLineCount, 31);
  EXPECT_EQ(f.RegisterPageCount, 2);
  ASSERT_TRUE(f.cboPageNo.Visible);
  EXPECT_EQ(f.PageShown(), 2);
  EXPECT_EQ(f.mfgVornTrans.Rows, 22);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(8, 5), "300");
  EXPECT_EQ(f.mfgVornTransMonth.TextMatrix(0, 3), "300");
  EXPECT_EQ(f.mfgVornTransYear.TextMatrix(0, 5), "300");
  f.cboPageNo.Choose("1");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 2), registers::kOffBudgetBroughtForward);
  // There are no rows before November, so the year opens at zero and the cell has the zero mark.
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 5), kZeroMark);

  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Docs(), 1);
  // Page 1 printed: its brought-forward word at the right of the item column,
  // where its blanks pushed it.
  ASSERT_EQ(printer->TextsEqual("ยอดยกมา").size(), 1u);
  const auto word = printer->TextsEqual("ยอดยกมา")[0];
  // The item column is checked at its right edge, as the word itself is printed without its
  // blanks.
  EXPECT_NEAR(word.x1 + printer->TextWidthCm(word.text, word.font), 13.54, 1e-9);
  EXPECT_EQ(printer->TextsEqual("เดือน  พฤศจิกายน").size(), 1u);
  // The zero balances: each dash ends at its column's right edge, under the figures.
  std::vector<double> dashes;
  // Only dashes at height 4.8, the first line of the page, are collected, one for each balance
  // column.
  for (const auto& c : printer->TextsEqual("-"))
    if (std::abs(c.y1 - 4.8) < 1e-9) dashes.push_back(c.x1 + printer->TextWidthCm(c.text, c.font));
  ASSERT_EQ(dashes.size(), 4u);
  const double edges[4] = {19.5, 21.5, 23.5, 25.5};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(dashes[static_cast<size_t>(k)], edges[k], 1e-9);
  // Amounts end at their right edges; the total lines stand at 18.2 and 19.1.
  const auto tens = printer->TextsEqual("10");
  ASSERT_FALSE(tens.empty());
  // The first "10" printed is the receipt of the first November row, so its right edge is that of
  // the receipt column.
  EXPECT_NEAR(tens[0].x1 + printer->TextWidthCm("10", tens[0].font), 15.3, 1e-9);
  const auto totals = printer->TextsEqual("300");
  // The height tells the totals from a line of the register that might show the same figure.
  int atTotals = 0;
  for (const auto& c : totals)
    if (c.y1 > 18.0) ++atTotals;
  EXPECT_EQ(atTotals, 3);  // month receipts, year receipts, year cash
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
  h.Advance(8000);
  EXPECT_FALSE(f.Loaded());
}

TEST_F(OffBudget, FromTheJournalMenuThroughThePickerAndBack) {
  AddFund("029901", "กองทุนทดสอบ");
  AddItemRow("029901", 20201005, "R", "R", Baht(10), Baht(10));
  auto& j = OpenOn(0);
  int registers = 0;
  // Both handlers are set before the menu click because the windows nest: the journal opens the
  // list, and each click in the list opens the register on top of it.
  h.OnModal("frmTB_OffBudgetMoney", [&](forms::Form& reg) {
    h.Advance(500);
    ++registers;
    reg.RequestClose();
  });
  h.OnModal("frmTB_NBG_List", [&](forms::Form& form) {
    auto& list = static_cast<class frmTB_NBG_List&>(form);
    EXPECT_EQ(list.Left, 240);
    h.Advance(500);
    list.mfgOutBudgetNm.ClickCell(0, 4);
    // The second click comes after the first register has closed and shows that the list can open
    // it again, which is why the count must be 2.
    list.mfgOutBudgetNm.ClickCell(0, 4);
    list.imgExit.Click();
  });
  j.lblTabean[1].Click();
  EXPECT_EQ(registers, 2);
  // The journal shows its buttons again only after its timer has run.
  h.Advance(1000);
  EXPECT_TRUE(j.imgBtnAddNewRub.Visible);
}

}  // namespace
