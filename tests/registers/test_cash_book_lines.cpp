// The cash book's lines: pairing each date's receipts and payments, the closing
// lines with their running balances, the entry texts and amounts.
#include "core/upgrade.h"
#include "registers/cash_book.h"
#include "registers_fixture.h"

namespace {

using registers::CashEntry;
using registers::CashLine;
using registers::Fund;
using registers::kZeroMark;
using registersTest = registerstest::RegistersTest;
using registerstest::Row;

// Builds an entry by hand, so the line builder can be tested without the database. The date text
// holds the day alone: 20201005 gives " d5". Fields not set here keep what CashEntry gives them.
CashEntry Entry(int64_t d, bool receipt, const std::string& item, int64_t baht, Fund fund) {
  CashEntry e;
  e.d8601 = d;
  e.receipt = receipt;
  e.dateText = " d" + std::to_string(d % 100);
  e.docText = " doc";
  e.itemText = item;
  e.amount = Money::FromBaht(baht);
  e.fund = fund;
  return e;
}

// Items and the six amount cells of a line, in the order of the Part's example.
std::vector<std::string> Shown(const CashLine& l) { return {l[2], l[3], l[5], l[6], l[9], l[10], l[12], l[13]}; }

// Two receipts beside one payment make two paired lines, and the date then closes with three more:
// carried forward, total, brought forward. Cash comes to 500 + 200 - 300 = 400, state revenue to
// 200, off-budget to 500 - 300 = 200.
TEST(CashBookLines, TheFiveLinesOfOneDate) {
  const auto lines = registers::BuildCashBookLines({Entry(20201005, true, "A", 500, Fund::OffBudget),
                                                    Entry(20201005, true, "B", 200, Fund::StateRevenue),
                                                    Entry(20201005, false, "C", 300, Fund::OffBudget)});
  // Stops the test here on a wrong count, since the checks below index the lines directly.
  ASSERT_EQ(lines.size(), 5u);
  const std::string z = kZeroMark;
  using V = std::vector<std::string>;
  EXPECT_EQ(Shown(lines[0]), (V{"A", "500", z, "500", "C", "300", z, "300"}));
  // The side with no entry left has an empty item, but its three amount cells still carry the zero
  // mark.
  EXPECT_EQ(Shown(lines[1]), (V{"B", "200", "200", z, "", z, z, z}));
  // The balance carried forward stands on the payment side, which is what makes the two sides of
  // the total line agree.
  EXPECT_EQ(Shown(lines[2]), (V{"", "", "", "", "       ยอดยกไป", "400", "200", "200"}));
  // Receipts on the left; on the right, payments plus the balance carried: 300 + 400 = 700, 0 +
  // 200 = 200, 300 + 200 = 500.
  EXPECT_EQ(Shown(lines[3]), (V{"รวม", "700", "200", "500", "", "700", "200", "500"}));
  // The same three balances again, now on the receipt side, where they open the next date.
  EXPECT_EQ(Shown(lines[4]), (V{"       ยอดยกมา", "400", "200", "200", "", "", "", ""}));
  // Cells 4 and 11 stay blank on paired and closing lines alike, and the line keeps its 16 cells
  // whatever its kind.
  for (const CashLine& l : lines) {
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[11], "");
    EXPECT_EQ(l.size(), 16u);
  }
  // Cell 7 is the payment's date and cell 0 the receipt's.
  EXPECT_EQ(lines[1][7], "");  // no payment beside receipt B
  EXPECT_EQ(lines[0][0], " d5");
}

class CashBookDates : public registersTest {};

// Runs rows of the journal table through the reader and the builder together. An advance return
// (KNN) is the special case: DAC pays only its BSK part, 60 of 100, CSH gives no entry, and DOC
// pays the full 100, so the balance is -160.
TEST_F(CashBookDates, PairingClosingLinesAndEntryTexts) {
  // One row to record; day is the day of October 2020, so 5 becomes 20201005, and more adds or
  // replaces columns of the row.
  struct Book {
    int64_t day;
    const char* side;
    const char* item;
    int64_t baht;
    const char* group;
    Row more;
  };
  // The longer side sets the number of paired lines, and three closing lines follow for each date.
  // With 10 received and 25 paid, -15 is carried forward and the total is 10 on both sides,
  // because 25 - 15 = 10.
  struct Case {
    const char* what;
    std::vector<Book> rows;
    std::vector<std::vector<std::string>> lines;  // receipt item, receipt cash, payment item, payment cash
  } cases[] = {
      {"three receipts and one payment",
       {{5, "L", "r1", 10, "02", {}},
        {5, "L", "r2", 20, "02", {}},
        {5, "L", "r3", 30, "02", {}},
        {5, "R", "p1", 5, "02", {}}},
       {{"r1", "10", "p1", "5"},
        {"r2", "20", "", kZeroMark},
        {"r3", "30", "", kZeroMark},
        {"", "", "       ยอดยกไป", "55"},
        {"รวม", "60", "", "60"},
        {"       ยอดยกมา", "55", "", ""}}},
      {"one receipt and three payments",
       {{5, "L", "r1", 100, "02", {}},
        {5, "R", "p1", 10, "02", {}},
        {5, "R", "p2", 20, "02", {}},
        {5, "R", "p3", 30, "02", {}}},
       {{"r1", "100", "p1", "10"},
        {"", kZeroMark, "p2", "20"},
        {"", kZeroMark, "p3", "30"},
        {"", "", "       ยอดยกไป", "40"},
        {"รวม", "100", "", "100"},
        {"       ยอดยกมา", "40", "", ""}}},
      {"payments only, after a date that brought money forward",
       {{5, "L", "r1", 100, "02", {}}, {6, "R", "p1", 30, "02", {}}},
       {{"r1", "100", "", kZeroMark},
        {"", "", "       ยอดยกไป", "100"},
        {"รวม", "100", "", "100"},
        {"       ยอดยกมา", "100", "", ""},
        {"", kZeroMark, "p1", "30"},
        {"", "", "       ยอดยกไป", "70"},
        {"รวม", "100", "", "100"},
        {"       ยอดยกมา", "70", "", ""}}},
      {"payments above the balance",
       {{5, "L", "r1", 10, "02", {}}, {5, "R", "p1", 25, "02", {}}},
       {{"r1", "10", "p1", "25"},
        {"", "", "       ยอดยกไป", "-15"},
        {"รวม", "10", "", "10"},
        {"       ยอดยกมา", "-15", "", ""}}},
      {"advance returns: the documents part is paid, cash handed back is no line",
       {{5, "R", "dac", 100, "02", {{"WRKCode", "KNN"}, {"KNNBY", "DAC"}, {"BSK", Money::FromBaht(60)}}},
        {5, "R", "csh", 100, "02", {{"WRKCode", "KNN"}, {"KNNBY", "CSH"}, {"BSK", Money::FromBaht(60)}}},
        {5, "R", "doc", 100, "02", {{"WRKCode", "KNN"}, {"KNNBY", "DOC"}, {"BSK", Money::FromBaht(60)}}}},
       {{"", kZeroMark, "dac", "60"},
        {"", kZeroMark, "doc", "100"},
        {"", "", "       ยอดยกไป", "-160"},
        {"รวม", "", "", ""},
        {"       ยอดยกมา", "-160", "", ""}}},
      {"a zero amount keeps its line",
       {{5, "L", "", 0, "02", {}}},
       {{"", kZeroMark, "", kZeroMark},
        {"", "", "       ยอดยกไป", kZeroMark},
        {"รวม", kZeroMark, "", kZeroMark},
        {"       ยอดยกมา", kZeroMark, "", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows of the case before would otherwise count in this one's balances.
    Exec("DELETE FROM VORN02");
    for (const Book& b : c.rows) AddBookRow(20201000 + b.day, b.side, b.item, Baht(b.baht), b.group, b.more);
    const auto lines = registers::BuildCashBookLines(registers::ReadCashBookEntries("2564"));
    // The loop below reads c.lines by the same index, so the counts must agree first.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lines[i][2], c.lines[i][0]);
      // An empty expected receipt cash is left unchecked when the line has a receipt item, as on
      // the total line of the advance returns. With no item, the cell must really be empty, as on
      // a carried-forward line.
      if (c.lines[i][1] != "" || c.lines[i][0] == "") {
        EXPECT_EQ(lines[i][3], c.lines[i][1]);
      }
      EXPECT_EQ(lines[i][9], c.lines[i][2]);
      // An empty expected payment cash means the cell is not checked, as on the brought-forward
      // lines.
      if (c.lines[i][3] != "") {
        EXPECT_EQ(lines[i][10], c.lines[i][3]);
      }
    }
  }
}

// Six rows are recorded, but the 2563 row and the one with CSHB "N" must stay out of the book. The
// other four make two lines on the 1st and one on the 5th.
TEST_F(CashBookDates, FundsOpeningRowsAndOtherYears) {
  AddBookRow(20201001, "L", "ยกมา ก", Baht(100), "02", {{"YM", "Y"}, {"Ref", "ไม่แสดง"}});
  AddBookRow(20201001, "L", "ยกมา ข", Baht(50), "03", {{"YM", "Y"}});
  AddBookRow(20201005, "L", "ยกมา ค", Baht(10), "01", {{"YM", "Y"}});
  AddBookRow(20201005, "R", "จ่าย", Baht(7), "03");
  AddRow({{"FYear", "2563"}, {"D8601", int64_t{20191005}}, {"CSHB", "Y"}, {"CSHB_SD", "L"}, {"Item", "ปีก่อน"}});
  AddBookRow(20201006, "L", "ไม่อยู่ในสมุด", Baht(1), "02", {{"CSHB", "N"}});
  const auto lines = registers::BuildCashBookLines(registers::ReadCashBookEntries("2564"));
  // 2 + 3 lines for the 1st and 1 + 3 for the 5th.
  ASSERT_EQ(lines.size(), 9u);
  // An opening row shows this fixed text in place of its own Ref.
  EXPECT_EQ(lines[0][1], " เปิดบัญชี");
  EXPECT_EQ(lines[1][1], "   --''--");
  // Still the ditto mark on a later date: the opening text is given once in the book, not once per
  // date.
  EXPECT_EQ(lines[5][1], "   --''--");
  EXPECT_EQ(lines[0][6], "100");  // off-budget
  EXPECT_EQ(lines[0][5], kZeroMark);
  EXPECT_EQ(lines[1][5], "50");  // state revenue
  // A group other than "02"/"03" counts in cash only.
  EXPECT_EQ(lines[5][3], "10");
  EXPECT_EQ(lines[5][5], kZeroMark);
  EXPECT_EQ(lines[5][6], kZeroMark);
  EXPECT_EQ(lines[5][12], "7");
  // The payment was the fourth row added, which the fixture puts into its Ref.
  EXPECT_EQ(lines[5][8], " บจ.4");
  // Balances carried: cash 150 + 10 - 7, state revenue 50 - 7, off-budget 100.
  EXPECT_EQ(lines[8][2], "       ยอดยกมา");
  EXPECT_EQ(lines[8][3], "153");
  EXPECT_EQ(lines[8][5], "43");
  EXPECT_EQ(lines[8][6], "100");
}

// Bank money moved to another account is no receipt: the book counts it once,
// on the receipt it came from, and on the transfer's own row only where an older
// file removed that receipt.
TEST_F(CashBookDates, MoneyMovedBetweenAccountsCountsOnce) {
  // CBQID holds the number of the row the money came from. The second row points at this one and
  // the third at the second, so both are left out; 77 matches no row, so the fourth counts as a
  // receipt itself.
  AddBookRow(20201002, "L", "รับเงินอุดหนุน", Baht(2000), "02", {{"BNK", Baht(1000)}});
  AddBookRow(20201009, "L", "รับโอน", Baht(1000), "02", {{"RKN", "RTNF"}, {"CBQID", 1}, {"BNK", Baht(600)}});
  AddBookRow(20201012, "L", "รับโอนต่อ", Baht(400), "02", {{"RKN", "RTNF"}, {"CBQID", 2}});
  AddBookRow(20201015, "L", "รับโอน ต้นทางลบแล้ว", Baht(300), "02", {{"RKN", "RTNF"}, {"CBQID", 77}});
  AddBookRow(20201020, "R", "จ่าย", Baht(100), "02");
  const auto entries = registers::ReadCashBookEntries("2564");
  std::vector<std::string> items;
  for (const CashEntry& e : entries) items.push_back(e.itemText);
  EXPECT_EQ(items, (std::vector<std::string>{"รับเงินอุดหนุน", "รับโอน ต้นทางลบแล้ว", "จ่าย"}));
  // The last line brings forward 2,000 + 300 - 100.
  EXPECT_EQ(registers::BuildCashBookLines(entries).back()[3], "2,200");
}

// An older file's withheld tax stood on the payment side: the upgrade moves it
// to the receipts, once, and nothing else.
TEST_F(CashBookDates, TheUpgradeMovesAnOlderFilesWithheldTaxToTheReceipts) {
  AddBookRow(20201005, "L", "รับ", Baht(1000));
  AddBookRow(20201010, "R", "จ่าย", Baht(500), "02", {{"WRKCode", "SSDJ"}});
  AddBookRow(20201010, "R", "ภาษีหัก ณ ที่จ่าย ", Baht(5), "02", {{"WRKCode", "TAXR"}, {"FTran", "R"}});
  AddBookRow(20201020, "R", "นำภาษีส่ง", Baht(5), "02", {{"WRKCode", "TAXJ"}});
  // A withheld-tax row of another fiscal year, to show that the upgrade is not limited to one
  // year.
  AddRow({{"FYear", "2563"},
          {"D8601", int64_t{20191010}},
          {"CSHB", "Y"},
          {"CSHB_SD", "R"},
          {"WRKCode", "TAXR"},
          {"FTran", "R"}});
  // Reads the table afresh at each call, so it sees what the upgrade changed. Cell 3 of the last
  // line is the cash brought forward.
  auto last = [] { return registers::BuildCashBookLines(registers::ReadCashBookEntries("2564")).back()[3]; };
  EXPECT_EQ(last(), "490");  // the fault: 1,000 - 500 - 5 - 5
  MoveWithheldTaxToReceiptSide();
  // Receipts are now 1,000 + 5 and payments 500 + 5.
  EXPECT_EQ(last(), "500");  // 1,000 - 500 held back 5 and sent it on
  // A second run must change nothing: the tax already stands on the receipt side.
  MoveWithheldTaxToReceiptSide();
  EXPECT_EQ(last(), "500");
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT FYear, WRKCode, CSHB_SD FROM VORN02 ORDER BY FYear, Id_No", cn);
  std::string sides;
  for (; !rs.Eof(); rs.MoveNext()) sides += rs["FYear"].Text() + rs["WRKCode"].Text() + rs["CSHB_SD"].Text() + " ";
  rs.Close();
  cn.Close();
  // Only the two TAXR rows changed to "L"; SSDJ and TAXJ stay payments. The plain receipt has no
  // WRKCode, hence "2564L".
  EXPECT_EQ(sides, "2563TAXRL 2564L 2564SSDJR 2564TAXRL 2564TAXJR ");
}

// The book read once and made a page at a time gives the lines the whole book
// gives, whatever range is asked: dates split across pages, opening rows, money
// moved between accounts, advance returns, entries of one order number kept in
// the order they were recorded.
TEST_F(CashBookDates, EveryRangeOfLinesIsTheWholeBooks) {
  AddBookRow(20201001, "L", "ยกมา ก", Baht(100), "02", {{"YM", "Y"}});
  AddBookRow(20201001, "L", "ยกมา ข", Baht(50), "03", {{"YM", "Y"}});
  // Counts along with the fixture's row numbers, two rows being added already, so the texts and
  // amounts below differ from row to row.
  int64_t id = 2;
  // A date gets day % 7 + 1 rows, one to seven, so that dates of many lengths fall across the page
  // ends.
  for (int day = 2; day <= 28; ++day)
    for (int k = 0; k < day % 7 + 1; ++k) {
      ++id;
      const bool receipt = (day + k) % 3 != 0;
      // The order number k / 2 is shared by two neighbouring rows (k = 0 and 1 both get 0), which
      // leaves the order of recording to decide between them.
      AddBookRow(20201000 + day, receipt ? "L" : "R", (receipt ? "รับ " : "จ่าย ") + std::to_string(id),
                 Money::FromSatang(1000 + 137 * id), k % 3 == 0 ? "03" : "02", {{"Odr", int64_t{k / 2}}});
    }
  // Row 3 is a receipt of the 2nd and still in the table, so this transfer gives no entry.
  AddBookRow(20201009, "L", "รับโอน", Baht(10), "02", {{"RKN", "RTNF"}, {"CBQID", 3}});
  // Recorded late but with order number 0, so it must be sorted in among the 10th's earlier
  // payments.
  AddBookRow(20201010, "R", "คืนเงินยืม", Baht(40), "02",
             {{"WRKCode", "KNN"}, {"KNNBY", "DAC"}, {"BSK", Baht(30)}, {"Odr", int64_t{0}}});
  AddBookRow(20201010, "R", "คืนเป็นเงินสด", Baht(40), "02", {{"WRKCode", "KNN"}, {"KNNBY", "CSH"}});
  // The lines built in one go are the measure for the ranges below.
  const auto whole = registers::BuildCashBookLines(registers::ReadCashBookEntries("2564"));
  const registers::CashBook book("2564");
  ASSERT_EQ(book.LineCount(), static_cast<int>(whole.size()));
  // More than two pages of 22 lines, or the ranges would cross too few page ends.
  ASSERT_GT(whole.size(), 44u);
  // Compares one range with the same stretch of the whole book. A range that runs past the end is
  // cut there, and one starting at the end is empty; a failed count leaves only this call, not the
  // test.
  auto same = [&](int first, int count) {
    SCOPED_TRACE(std::to_string(first) + " + " + std::to_string(count));
    const auto lines = book.Lines(first, count);
    const int end = std::min(first + count, book.LineCount());
    ASSERT_EQ(static_cast<int>(lines.size()), std::max(end - first, 0));
    for (int n = first; n < end; ++n)
      EXPECT_EQ(lines[static_cast<size_t>(n - first)], whole[static_cast<size_t>(n)]) << n;
  };
  for (int first = 0; first < book.LineCount(); first += 22) same(first, 22);
  // Starts that are no page starts, often in the middle of a date.
  for (int first : {1, 5, 17, 30}) same(first, 9);
  same(0, book.LineCount());
  // One line is left here, and none in the next call.
  same(book.LineCount() - 1, 22);
  same(book.LineCount(), 22);
  // Of one date and side, the order number first, then the order of recording.
  const auto entries = registers::ReadCashBookEntries("2564");
  // The 6th has receipts at k = 1, 2, 4 and 5 with order numbers 0, 1, 2 and 2, so the last two
  // are kept apart only by the order of recording.
  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i].d8601 == 20201006 && entries[i - 1].d8601 == 20201006 && entries[i].receipt &&
        entries[i - 1].receipt)
      EXPECT_LT(entries[i - 1].row, entries[i].row) << entries[i].itemText;
  EXPECT_EQ(book.DayOfLine(0), 20201001);
  // Closing lines belong to the date they close.
  EXPECT_EQ(book.DayOfLine(book.LineCount() - 1), 20201028);
  // Past the last line there is no date, and the answer is 0.
  EXPECT_EQ(book.DayOfLine(book.LineCount()), 0);
}

// Satang become baht: decimals appear only when there are satang, thousands are grouped, an amount
// below one baht has no leading zero, and zero becomes the mark.
TEST(CashBookAmounts, TextsOfTheCells) {
  struct Case {
    int64_t satang;
    const char* text;
  } cases[] = {{0, kZeroMark}, {150000, "1,500"}, {123450, "1,234.50"}, {75, ".75"}, {-1500, "-15"}};
  for (const Case& c : cases) EXPECT_EQ(registers::CashAmountText(Money::FromSatang(c.satang)), c.text) << c.satang;
}

}  // namespace
