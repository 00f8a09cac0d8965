// The deposit passbook (guarantee money with the area office) and the register of
// documents in lieu of money: their lines, the running balance, the pages and
// their printed cells.
#include "platform/forms/runtime.h"
#include "registers/document_registers.h"
#include "registers_fixture.h"

namespace {

using registerstest::Row;

// Fixture for the two registers, with a helper for passbook rows; the rows for documents in lieu
// of money are written out in their test.
class DocumentRegisters : public registerstest::RegistersTest {
 protected:
  template <class F>
  F& OpenOf(F& f, const std::string& tag = "frmMenuMain") {
    mdMain::CallerTag = tag;
    f.Show();
    h.Advance(800);
    return f;
  }
  // Amt2 is the money deposited and Amt3 the money returned; either may be a null value. Reference
  // and Odr are taken from the fixture's last row number plus one, which keeps rows of the same
  // day in the order they were added.
  void Guarantee(int64_t d8601, const std::string& level, db::Value amt2, db::Value amt3, const std::string& rem = "") {
    AddRow({{"D8601", d8601},
            {"TrnDate", std::to_string(d8601 % 100) + " ต.ค. 63"},
            {"PKT", "Y"},
            {"JBLev", level},
            {"Ref", "บค." + std::to_string(lastId_ + 1)},
            {"Amt2", amt2},
            {"Amt3", amt3},
            {"Rem", rem},
            {"Odr", lastId_ + 1}});
  }
};

// The balance runs 5,000, then 7,000, then 2,000, then zero. An "F" row adds its Amt2, and a "K"
// row takes off its Amt3.
TEST_F(DocumentRegisters, ThePassbookKeepsTheBalanceWithTheAreaOffice) {
  // The return is already noted on the deposit row and shows in its withdrawal cell, but it must
  // not lower the balance here: that happens once, at the "K" row of the 10th.
  Guarantee(20201003, "F", Baht(5000), Baht(5000), " คืนแล้ว ");  // deposited, later returned
  Guarantee(20201003, "F", Baht(2000), db::Value());
  Guarantee(20201010, "K", db::Value(), Baht(5000));  // the return
  // 2,000 - 9,000 would be below zero; the balance shows the zero dash instead of a negative
  // figure.
  Guarantee(20201011, "K", db::Value(), Baht(9000));  // a deposit of a year before
  Guarantee(20201012, "F", Baht(0), db::Value());
  // Level "R" is neither a deposit nor a return, so five lines remain out of six rows.
  AddRow({{"D8601", int64_t{20201004}}, {"PKT", "Y"}, {"JBLev", "R"}, {"Amt2", Baht(70)}});  // not a passbook row
  auto& f = OpenOf(frmTB_SamudFak(), "RubJai");
  ASSERT_EQ(f.RegisterRowCount, 5);
  struct Line {
    const char* date;
    const char* in;
    const char* out;
    const char* balance;
    const char* remark;
  } want[] = {
      {" 3 ต.ค. 63", "5,000", "5,000", "5,000", "คืนแล้ว"},
      {" 3 ต.ค. 63", "2,000", "         -", "7,000", ""},
      {" 10 ต.ค. 63", "         -", "5,000", "2,000", ""},
      {" 11 ต.ค. 63", "         -", "9,000", "         -", ""},
      {" 12 ต.ค. 63", "         -", "         -", "         -", ""},
  };
  const auto& g = f.mfgVornTrans;
  // The grid keeps a full page of 22 rows even with five lines in it.
  EXPECT_EQ(g.Rows.get(), 22);
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(g.TextMatrix(r, 0), want[r].date);
    EXPECT_EQ(g.TextMatrix(r, 2), want[r].in);
    EXPECT_EQ(g.TextMatrix(r, 3), want[r].out);
    EXPECT_EQ(g.TextMatrix(r, 4), want[r].balance);
    EXPECT_EQ(g.TextMatrix(r, 5), "");
    // The stored remark has a blank on both sides, and the cell shows it without them.
    EXPECT_EQ(g.TextMatrix(r, 7), want[r].remark);
  }
  EXPECT_TRUE(f.imgBtnPrint.Visible.get());
  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->TextsEqual("สมุดคู่ฝาก (ส่วนราชการผู้เบิก)").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("ปีงบประมาณ  2564").size(), 1u);
  // This balance occurs once in the register, so the search gives the printed cell of the second
  // line without doubt.
  const auto balance = printer->TextsEqual("7,000");
  ASSERT_EQ(balance.size(), 1u);
  EXPECT_NEAR(balance[0].x1 + printer->TextWidthCm("7,000", balance[0].font), 11.3, 1e-9);
  EXPECT_NEAR(balance[0].y1, 5.4, 1e-9);
  // The blanks in front of a zero are not part of the printed text, so the search is for the bare
  // dash.
  const auto dashes = printer->TextsEqual("-");
  ASSERT_FALSE(dashes.empty());
  // The first dash is row 2's withdrawal: nine blank widths left of its edge
  // where its zero text fits the column, else at the edge.
  const bool zeroFits =
      printer->TextWidthCm("         -", dashes[0].font) <= 9.3 - (7.5 + 0.06);  // the column from 7.5
  EXPECT_NEAR(dashes[0].x1 + printer->TextWidthCm("-", dashes[0].font),
              9.3 - (zeroFits ? printer->TextWidthCm("         ", dashes[0].font) : 0), 1e-9);
  // The same height as the balance 7,000 above, which confirms that this dash is from the second
  // line.
  EXPECT_NEAR(dashes[0].y1, 5.4, 1e-9);
  h.Advance(8000);
  EXPECT_FALSE(f.Loaded());
}

// 23 deposits of 100 fill one page of 22 and one line of the next. The balance has to run on
// across the page break: page 2 opens at 2,300, not at 100.
TEST_F(DocumentRegisters, ThePassbookOffersEveryPage) {
  for (int i = 0; i < 23; ++i) Guarantee(20201005, "F", Baht(100), db::Value());
  auto& f = OpenOf(frmTB_SamudFak());
  EXPECT_EQ(f.RegisterPageCount, 2);
  EXPECT_EQ(f.PageShown(), 2);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 4), "2,300");
  // The row below the only line of page 2 must be empty.
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 0), "");
  f.cboPageNo.Choose("1");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 4), "100");
}

TEST_F(DocumentRegisters, DocumentsInLieuOfMoneyShowTheirKindNumberAndChange) {
  // A received cheque shows the cheque number although the row has a Ref as well; the loan
  // contract below shows its Ref.
  AddRow({{"D8601", int64_t{20201005}},
          {"TrnDate", " 5 ต.ค. 63 "},
          {"WRKCode", "RCHQ"},
          {"Item", " ค่าเช่า "},
          {"CHQ_No", " 1234567 "},
          {"Ref", "บร.1/9"},
          {"Amt", Baht(2500)},
          {"TrnDate2", " 9 ต.ค. 63 "}});
  AddRow({{"D8601", int64_t{20201005}},
          {"TrnDate", "5 ต.ค. 63"},
          {"WRKCode", "YMM"},
          {"Item", "ไปราชการ"},
          {"Ref", "ย.3/2564"},
          {"Amt", Baht(0)},
          {"Rem", " สัญญา "}});
  // A work code outside this register, so only two lines are expected.
  AddRow({{"D8601", int64_t{20201006}}, {"WRKCode", "SSDR"}, {"Amt", Baht(1)}});
  auto& f = OpenOf(frmTB_TanMoney());
  ASSERT_EQ(f.RegisterRowCount, 2);
  const auto& g = f.mfgVornTrans;
  // The second line has the date of the first, so its date cell is empty. A missing change date or
  // remark leaves a single blank, while a zero amount leaves nothing.
  const char* want[2][6] = {{" 5 ต.ค. 63", "รับเช็ค  (ค่าเช่า)", " 1234567", "2,500", " 9 ต.ค. 63", " "},
                            {"", "สัญญายืมเงิน (ไปราชการ)", " ย.3/2564", "", " ", " สัญญา"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g.TextMatrix(r, c), want[r][c]) << r << "," << c;
  EXPECT_EQ(g.ColWidth(1), 5280);
  f.imgBtnPrint.Click();
  const auto amount = printer->TextsEqual("2,500");
  ASSERT_EQ(amount.size(), 1u);
  // Right edge of the amount column, found as left edge plus text width.
  EXPECT_NEAR(amount[0].x1 + printer->TextWidthCm("2,500", amount[0].font), 20.7, 1e-9);
  EXPECT_EQ(printer->TextsEqual("ทะเบียนคุมเอกสารแทนตัวเงิน").size(), 1u);
}

// With no lines there are zero pages, not one empty page, and the print button stays hidden.
TEST_F(DocumentRegisters, AnEmptyRegisterOffersNoPrintAndClosingTellsTheJournal) {
  auto& f = OpenOf(frmTB_TanMoney(), "RubJai");
  EXPECT_FALSE(f.imgBtnPrint.Visible.get());
  EXPECT_EQ(f.RegisterPageCount, 0);
  f.RequestClose();
  // The caller tag must still name the journal after closing.
  EXPECT_EQ(mdMain::CallerTag, "RubJai");
}

TEST_F(DocumentRegisters, TheYearStandsClearOfTheColumnHeadings) {
  // The parameter is generic because the two registers are different classes. The form is closed
  // inside the check, so the second one opens with the first out of the way.
  auto check = [](auto& f) {
    SCOPED_TRACE(f.Name());
    const auto& g = f.mfgVornTrans;
    // The headings are drawn 330 twips above the grid.
    EXPECT_LE(f.lblFYear.Top.get() + f.lblFYear.Height.get(), g.Top.get() - 330);
    f.RequestClose();
  };
  check(OpenOf(frmTB_SamudFak()));
  check(OpenOf(frmTB_TanMoney()));
}

}  // namespace
