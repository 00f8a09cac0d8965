// The cash-book screen: its pages and page choice, short names and colours,
// font sizes, the close rule by opener, and the printed page on the recording
// printer.
#include <chrono>

#include "core/print_text.h"
#include "registers/frmTB_CashBook.h"
#include "registers_fixture.h"
#include "support/print_checks.h"
#include "platform/forms/runtime.h"

namespace {

using registerstest::Row;
using Op = print::RecordingBackend::Op;
using registers::kZeroMark;

// Rows are added first and the screen opened after, because the tests check the book as it stood
// at opening.
class CashBookScreen : public registerstest::RegistersTest {
 protected:
  // One date of n receipts: n + 3 lines.
  void AddReceipts(int64_t d8601, int n, const std::string& item = "รับ") {
    // Items are numbered from 1, and n = 0 adds nothing, which leaves that date out of the book.
    for (int i = 0; i < n; ++i) AddBookRow(d8601, "L", item + std::to_string(i + 1), Baht(10));
  }
  // The word class is needed because a function of the same name, called below, hides the type.
  class frmTB_CashBook& Open(const std::string& tag = "frmMenuMain") {
    // Set before Show(), since the screen's close rule depends on who opened it.
    mdMain::CallerTag = tag;
    auto& f = frmTB_CashBook();
    f.Show();
    h.Advance(500);
    return f;
  }
  // The printed texts of one row, by height on the page in centimetres; the small tolerance allows
  // for rounding in computed positions.
  std::vector<print::RecordingBackend::Call> TextsAt(double y) {
    std::vector<print::RecordingBackend::Call> out;
    for (const auto& c : printer->Texts())
      if (std::abs(c.y1 - y) < 1e-6) out.push_back(c);
    return out;
  }
};

// A page holds 22 lines and the screen opens on the last page. 19 receipts make 19 + 3 = 22 lines,
// just one page; 20 make 23, so page 2 shows a single line; twice 19 make 44, two full pages.
TEST_F(CashBookScreen, PagesOfTheBook) {
  struct Case {
    int receiptsPerDate[2];
    int lines, pages;
    const char* combo;
    int rowsShown;
  } cases[] = {{{0, 0}, 0, 0, "", 0}, {{19, 0}, 22, 1, "1", 22}, {{20, 0}, 23, 2, "2", 1}, {{19, 19}, 44, 2, "2", 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Exec("DELETE FROM VORN02");
    AddReceipts(20201005, c.receiptsPerDate[0]);
    AddReceipts(20201006, c.receiptsPerDate[1]);
    auto& f = Open();
    EXPECT_EQ(f.RegisterRowCount, c.lines);
    EXPECT_EQ(f.RegisterPageCount, c.pages);
    EXPECT_EQ(f.cboPageNo.ListCount(), c.pages);
    EXPECT_EQ(f.cboPageNo.Text, c.combo);
    EXPECT_TRUE(f.imgBtnPrint.Visible);
    EXPECT_TRUE(f.imgBtnDailyRept.Visible);
    EXPECT_EQ(f.imgCheck.Left, f.lblBoxFontSize[0].Left + 20);
    EXPECT_EQ(f.mfgVornTrans.FontSize, 8);
    // An empty book has no last row to look at; the index would be -1.
    if (c.lines > 0) {
      EXPECT_EQ(f.mfgVornTrans.Rows, c.rowsShown);
      EXPECT_EQ(f.mfgVornTrans.TextMatrix(c.rowsShown - 1, 2), "       ยอดยกมา");
    }
    // Closed here so that the next case opens the screen on its own rows.
    f.RequestClose();
  }
}

// Receipt items are shortened by a fixed table and payment items by the sName of the FDB row with
// the same name. The rows below include names that would match in the other side's source, to show
// that the two are kept apart.
TEST_F(CashBookScreen, ShortNamesColoursAndFontSize) {
  // The doubled quote is SQL for a single one, so the name equals the payment item recorded below.
  // The blanks around the short name must not reach the grid.
  Exec("INSERT INTO FDB (Id_No, Name, sName) VALUES ('029901', 'ค่าวัสดุ''ของโรงเรียน', ' วัสดุ ')");
  Exec("INSERT INTO FDB (Id_No, Name, sName) VALUES ('029902', 'ไม่มีชื่อย่อ', '')");
  Exec("INSERT INTO FDB (Id_No, Name, sName) VALUES ('029903', 'เงินอุดหนุนรายหัวประถม', 'รายหัว')");
  AddBookRow(20201005, "L", "เงินอุดหนุนรายหัว อนุบาล", Baht(10));
  // The blank at the end makes this a different text from the one above, and it is shown
  // unshortened.
  AddBookRow(20201005, "L", "เงินอุดหนุนรายหัว อนุบาล ", Baht(10));
  AddBookRow(20201005, "L", "เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) อนุบาล", Baht(10));
  AddBookRow(20201005, "L", "เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) อ.", Baht(10));
  AddBookRow(20201005, "L", "เงินอุดหนุนรายหัวประถม", Baht(10));
  AddBookRow(20201005, "R", "ค่าวัสดุ'ของโรงเรียน", Baht(5));
  AddBookRow(20201005, "R", "ไม่มีชื่อย่อ", Baht(5));
  AddBookRow(20201005, "R", "เงิน[อ]ค่าอาหาร นร.ประจำพักนอน(ป)", Baht(5));
  // Pushes the book over one page: 5 + 3 lines on the 5th and 20 + 3 on the 6th make 31, so page 2
  // has 9.
  AddReceipts(20201006, 20);
  auto& f = Open();
  f.cboPageNo.Choose("1");
  // A reference to the live grid, so later reads through g follow the page and font changes.
  const auto& g = f.mfgVornTrans;
  EXPECT_EQ(g.TextMatrix(0, 2), "เงิน[อ]รายหัว อ.");
  EXPECT_EQ(g.TextMatrix(1, 2), "เงินอุดหนุนรายหัว อนุบาล ");
  EXPECT_EQ(g.TextMatrix(2, 2), "เงิน[อ]นร.ยากจนพิเศษ อ.");
  EXPECT_EQ(g.TextMatrix(3, 2), "เงิน[อ]นร.ยากจนพิเศษ อ.");
  EXPECT_EQ(g.TextMatrix(4, 2), "เงิน[อ]รายหัว ป.");  // the fixed table, never the chart
  EXPECT_EQ(g.TextMatrix(0, 9), "วัสดุ");
  // With an empty short name, the full name stays.
  EXPECT_EQ(g.TextMatrix(1, 9), "ไม่มีชื่อย่อ");
  EXPECT_EQ(g.TextMatrix(2, 9), "เงิน[อ]ค่าอาหาร นร.ประจำพักนอน(ป)");  // never the fixed table
  EXPECT_EQ(g.TextMatrix(5, 9), "       ยอดยกไป");
  EXPECT_EQ(g.TextMatrix(7, 2), "       ยอดยกมา");
  // The total line: no word, eight coloured amount cells.
  EXPECT_EQ(g.TextMatrix(6, 2), "");
  // The line builder puts a word on the total line; the grid leaves it out.
  EXPECT_EQ(g.TextMatrix(6, 9), "");
  // Amount columns are 3 to 6 and 10 to 13. The rest must keep the background of an ordinary row,
  // here row 0.
  for (int c = 0; c < 14; ++c) {
    const bool amount = (c >= 3 && c <= 6) || c >= 10;
    EXPECT_EQ(g.Format(6, c).backColor, amount ? 0xAFEEEE : g.Format(0, c).backColor) << c;
  }
  for (int c : {4, 11}) EXPECT_EQ(g.TextMatrix(0, c), "");
  // Only three payments stand beside the five receipts, so row 3 has the zero mark for its
  // payment.
  EXPECT_EQ(g.TextMatrix(3, 10), kZeroMark);
  // The last cash cell is coloured on the last page only.
  EXPECT_NE(g.Format(21, 3).backColor, 0x80FFFF);
  f.lblFontSize[2].Click();
  EXPECT_EQ(f.mfgVornTrans.FontSize, 10);
  EXPECT_EQ(f.imgCheck.Left, f.lblBoxFontSize[2].Left + 20);
  // Changing the page puts the font back to size 8 and moves the check mark with it.
  f.cboPageNo.Choose("2");
  EXPECT_EQ(f.mfgVornTrans.FontSize, 8);
  EXPECT_EQ(f.imgCheck.Left, f.lblBoxFontSize[0].Left + 20);
  const int last = f.mfgVornTrans.Rows - 1;
  EXPECT_EQ(g.Format(last, 3).backColor, 0x80FFFF);
}

// State revenue is 10 - 25 = -15. It stands in column 12 on the carried-forward line, right after
// the single paired line, and in column 5 on the brought-forward line.
TEST_F(CashBookScreen, NegativeFundBalancesShowTheirSign) {
  AddBookRow(20201005, "L", "รับ", Baht(10), "03");
  AddBookRow(20201005, "R", "จ่าย", Baht(25), "03");
  auto& f = Open();
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 12), "-15");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(3, 5), "-15");
}

// The visit to the daily report overwrites CallerTag with "CashBook", so the tag alone cannot tell
// at closing who opened the book. The journal must still get its signal after such a visit, and a
// book opened from the main menu must give none.
TEST_F(CashBookScreen, CloseRuleKeepsTheOpenersTag) {
  struct Case {
    const char* opener;
    bool visitDaily;
    const char* tagAfter;
    bool signals;
  } cases[] = {{"RubJai", false, "", true},
               {"RubJai", true, "", true},
               {"frmMenuMain", false, "frmMenuMain", false},
               {"frmMenuMain", true, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opener) + (c.visitDaily ? " with daily report" : ""));
    forms::Form& journal = forms::FormByName("frmMain_RubJai");
    // The journal is loaded only when it is the opener; in the other cases it starts unloaded, so
    // that a load caused by the book would show.
    if (std::string(c.opener) == "RubJai") journal.Load();
    else journal.Unload();
    auto& f = Open(c.opener);
    if (c.visitDaily) {
      // Registered before the click, because the report opens as a modal screen and this closes
      // it.
      h.OnModal("frmRP_Daily_2515", [](forms::Form& r) { r.Unload(); });
      f.imgBtnDailyRept.Click();
      EXPECT_EQ(mdMain::CallerTag, "CashBook");
    }
    f.RequestClose();
    EXPECT_EQ(mdMain::CallerTag, c.tagAfter);
    forms::Form* j = forms::ExistingForm("frmMain_RubJai");
    // The signal is the journal's timer being switched on; with no journal form, or one not
    // loaded, there is no signal.
    EXPECT_EQ(j && j->Loaded() && j->TimerNamed("tmrBackFromTabean").Enabled.get(), c.signals);
    // A book opened from the main menu never loads the journal screen.
    if (!c.signals) {
      EXPECT_FALSE(j && j->Loaded());
    }
    // Left on, the timer would pass for the next case's signal.
    if (j && j->Loaded()) j->TimerNamed("tmrBackFromTabean").Enabled = false;
  }
}

// 21 receipts and three closing lines make 24 lines: page 1 ends with the carried-forward line,
// and the total and brought-forward lines go to page 2.
TEST_F(CashBookScreen, PrintsThePageShownWithFrameHeadsAmountsAndRules) {
  AddReceipts(20201005, 21);                  // lines 1..21, carried forward on line 22
  AddBookRow(20201005, "R", "จ่าย", Baht(0));  // a zero amount beside receipt 1
  auto& f = Open();
  f.cboPageNo.Choose("1");
  f.cboPageNo.Type("2");  // typed, not chosen: the grid still shows page 1
  f.imgBtnPrintPage.Click();
  // The buttons go away once the page is sent, and the screen closes itself later, as the end of
  // the test checks.
  EXPECT_FALSE(f.imgBtnPrint.Visible);
  EXPECT_FALSE(f.imgBtnPrintPage.Visible);
  EXPECT_FALSE(f.imgBtnDailyRept.Visible);
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->TextsEqual("หน้า 1/2").size(), 1u);
  ASSERT_EQ(printer->TextsEqual("สมุดเงินสด").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("รับ1").size(), 1u);
  EXPECT_TRUE(printer->TextsEqual("       ยอดยกมา").empty());

  // The frame is two boxes and nine upright rules over the full height of the table, from 3.0 to
  // 19.8 cm.
  int boxes = 0, lines = 0;
  for (const auto& c : printer->Calls()) {
    if (c.op == Op::Box) ++boxes;
    if (c.op == Op::Line && c.y1 == 3.0 && c.y2 == 19.8) ++lines;
  }
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(lines, 9);
  for (const char* head : {"รายการรับ", "รายการจ่าย", "เดบิต", "เครดิต", "แผ่นดิน", "เงินนอก"})
    EXPECT_FALSE(printer->TextsEqual(head).empty()) << head;
  EXPECT_EQ(printer->TextsEqual("งบประมาณ").size(), 4u);

  // Amounts end at their column's edge; the zero mark's dash stands at the edge.
  const auto first = TextsAt(4.8);
  // The right edges in centimetres of the six amount columns, three on the receipt side and three
  // on the payment side.
  const double edges[] = {10.1, 13.1, 14.7, 24.1, 27.2, 28.6};
  int atEdges = 0;
  // Left position plus text width gives where a text ends. Row 1 has six amount cells, zero marks
  // included, and each must end on an edge.
  for (const auto& c : first)
    for (double e : edges)
      if (std::abs(c.x1 + printer->TextWidthCm(c.text, c.font) - e) < 1e-9) ++atEdges;
  EXPECT_EQ(atEdges, 6);
  for (const auto& c : first)
    if (c.text == kZeroMark) {
      EXPECT_EQ(c.font.size, 12);
    }

  // Carried forward on row 22 (y 17.4): rules at 18.0, 18.6 and 18.7 on both sides.
  EXPECT_EQ(printer->TextsEqual("ยอดยกไป").size(), 1u);
  EXPECT_NEAR(printer->TextsEqual("ยอดยกไป")[0].y1, 17.4, 1e-9);
  EXPECT_NEAR(printer->TextsEqual("ยอดยกไป")[0].x1, 20.7, 1e-9);
  // Three heights on two sides make six rules; the limit of 17.5 keeps out the horizontal lines
  // further up.
  int rules = 0;
  for (const auto& c : printer->Calls())
    if (c.op == Op::Line && c.y1 == c.y2 && c.y1 > 17.5 &&
        ((c.x1 == 8.8 && c.x2 == 14.8) || (c.x1 == 22.9 && c.x2 == 28.8)))
      ++rules;
  EXPECT_EQ(rules, 6);

  h.Advance(8000);
  EXPECT_FALSE(f.Loaded());
}

// The print button prints the whole book, each page numbered out of the book's
// pages, whichever page is shown; every text keeps within its column.
TEST_F(CashBookScreen, PrintsTheWholeBookEveryPageNumbered) {
  // With the 4 lines of the 6th the book has 37, of which 15 are on page 2. Long items and an
  // amount in the millions try the width of the columns.
  AddReceipts(20201005, 30, "รับเงินจำหน่ายทรัพย์สินเสื่อมชำรุด ที่จัดหาจากเงินงบประมาณ ");  // 33 lines
  AddBookRow(20201006, "R", "จ่ายค่าจ้างเหมาซ่อมแซมอาคารเรียนและห้องน้ำนักเรียนตามสัญญาจ้างเลขที่ 12/2564", Baht(1234567));
  auto& f = Open();
  ASSERT_EQ(f.RegisterPageCount, 2);
  // Page 1 is chosen to show that the page on the screen does not limit this button.
  f.cboPageNo.Choose("1");
  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->Pages(), 2);
  EXPECT_EQ(printer->TextsEqual("หน้า 1/2").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("หน้า 2/2").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("สมุดเงินสด").size(), 2u);
  // Line 37, the last brought-forward line, ends page 2.
  int broughtForward = 0;
  for (const auto& c : printer->Texts())
    if (c.text == "ยอดยกมา") ++broughtForward;
  EXPECT_EQ(broughtForward, 2);
  // Compared with an empty list rather than by count, so that a failure shows the texts that cross
  // a rule.
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
  h.Advance(8000);
  EXPECT_FALSE(f.Loaded());
}

// A print that fails must leave the screen usable: the message is shown, the three buttons return,
// and the screen does not close itself.
TEST_F(CashBookScreen, FailedPrintIsToldAndTheButtonsComeBack) {
  AddReceipts(20201005, 2);
  auto& f = Open("RubJai");
  printer->SetFailing(true);
  f.imgBtnPrint.Click();
  EXPECT_NE(LastBox().prompt.find(core::kPrintFailedMessage), std::string::npos);
  EXPECT_TRUE(f.imgBtnPrint.Visible);
  EXPECT_TRUE(f.imgBtnPrintPage.Visible);
  EXPECT_TRUE(f.imgBtnDailyRept.Visible);
  // Longer than the 8 seconds after which the tests above find the screen closed by a good print.
  h.Advance(9000);
  EXPECT_TRUE(f.Loaded());
}

TEST_F(CashBookScreen, ABookPastTheSixteenBitCountWorks) {
  // 11,000 receipts on one date make 11,003 lines; three such dates pass 32,767.
  db::Connection cn;
  OpenWriteConnection(cn);
  // One transaction for the 33,000 inserts, as a commit for each would make the test far slower.
  // It is committed before the screen opens, so that the screen can read the rows.
  cn.Execute("BEGIN");
  for (int d = 0; d < 3; ++d)
    for (int i = 0; i < 11000; ++i)
      cn.Execute(
          "INSERT INTO VORN02 (FYear, Id_No, D8601, TrnDate, CSHB, CSHB_SD, Item, MainGrp, Amt, Odr) "
          "VALUES ('2564', ?, ?, '1 ต.ค. 63', 'Y', 'L', 'รับ', '02', ?, ?)",
          {int64_t{d * 11000 + i + 1}, int64_t{20201001 + d}, Money::FromBaht(1), int64_t{i}});
  cn.Execute("COMMIT");
  cn.Close();
  // The time is only recorded as a property of the test, with no limit set on it.
  const auto t0 = std::chrono::steady_clock::now();
  auto& f = Open();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
  RecordProperty("fill_ms", static_cast<int>(ms.count()));
  // 3 x 11,003 lines; at 22 a page that is 1,500 full pages and one of 9 lines.
  EXPECT_EQ(f.RegisterRowCount, 33009);
  EXPECT_EQ(f.RegisterPageCount, 1501);
  // 33,000 receipts of one baht, brought forward on the last line.
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(f.mfgVornTrans.Rows - 1, 3), "33,000");
}

}  // namespace
