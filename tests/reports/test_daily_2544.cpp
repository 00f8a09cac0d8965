// The daily cash balance report in the 2544 layout: amounts in words, the day's
// lines on a fixture journal, the report chooser's routing, the safekeeping record
// and both prints.
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/payment_fixture.h"
#include "platform/print/printer.h"
#include "support/layout_checks.h"
#include "reports/daily_2544.h"
#include "reports/frmRP_Daily.h"
#include "reports/frmRP_Select.h"
#include "support/journal_stub.h"

namespace {

using journaltest::Baht;
using journaltest::Row;

// Checks amounts written out in Thai words, then the daily cash balance report from fixture rows
// to grid, totals, safekeeping record and printed page. Money4 puts rows into VORN02, and
// OpenOnOctober opens the form and clicks a day, at which point the form sums the rows up to that
// day. Rows therefore have to be added before the day is clicked. The prints go to a recording
// printer whose texts, positions and pages are then compared. The routing test swaps the journal
// form for a stub and follows the caller tag through the chooser into the report.
TEST(BahtWords, AmountsInBracketsAsThePrintedFormsStateThem) {
  // The cases fix the less obvious rules: a minus sign is not spoken, zero baht is still named,
  // and further decimals are cut, not rounded, so 12.3456 gives 34 satang. A final one is เอ็ด
  // after a ten, as in 21, but หนึ่ง in 101.
  const std::pair<const char*, const char*> cases[] = {
      {"1234", "(หนึ่งพันสองร้อยสามสิบสี่บาทถ้วน)"},
      {"1234.50", "(หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์)"},
      {"21.05", "(ยี่สิบเอ็ดบาทห้าสตางค์)"},
      {"101.21", "(หนึ่งร้อยหนึ่งบาทยี่สิบเอ็ดสตางค์)"},
      {"100.10", "(หนึ่งร้อยบาทสิบสตางค์)"},
      {"11.11", "(สิบเอ็ดบาทสิบเอ็ดสตางค์)"},
      {"1000000", "(หนึ่งล้านบาทถ้วน)"},
      {"15000010.11", "(สิบห้าล้านสิบบาทสิบเอ็ดสตางค์)"},
      {"20000000", "(ยี่สิบล้านบาทถ้วน)"},
      {"-250.75", "(สองร้อยห้าสิบบาทเจ็ดสิบห้าสตางค์)"},
      {"1", "(หนึ่งบาทถ้วน)"},
      {"0.01", "(ศูนย์บาทหนึ่งสตางค์)"},
      {"0.75", "(ศูนย์บาทเจ็ดสิบห้าสตางค์)"},
      {"0", "(ศูนย์บาทถ้วน)"},
      {"12.3456", "(สิบสองบาทสามสิบสี่สตางค์)"},
  };
  for (const auto& [amount, words] : cases) EXPECT_EQ(BahtTextInBrackets(*Money::Parse(amount)), words) << amount;
}

// Fixture that adds fund rows, opens the report on a day of October and turns grid rows into
// comparable text.
class Daily2544Test : public journaltest::PaymentTest {
 protected:
  void SetUp() override {
    PaymentTest::SetUp();
    // A fatal assertion in the base SetUp just returns from that function, so this one has to stop
    // by itself.
    if (HasFatalFailure()) return;
    // The name is stored without the word โรงเรียน, which the printed heading is expected to add.
    mdMain::CurSchoolName = "บ้านหนองบัว";
    mdMain::CurAdmNm = "นายผู้อำนวยการ ใจดี";
    mdMain::CurVornOfficer = "นางการเงิน ขยัน";
    mdMain::CurCommt1 = "กรรมการหนึ่ง";
    mdMain::CurCommt2 = "กรรมการสอง";
    mdMain::CurCommt3 = "กรรมการสาม";
  }
  // A row of fund fid on 20201005 with its money columns.
  void Money4(const std::string& fid, Row money) {
    // The main group is taken from the first two characters of the fund. Amt stays zero, so the
    // figures expected of the report come from the money columns.
    Row r = {{"D8601", int64_t{20201005}}, {"MainGrp", fid.substr(0, 2)}, {"FID", fid}, {"Amt", Money()}};
    // Given columns replace the defaults, which is how a test moves a row to another day through
    // D8601.
    for (auto& [k, v] : money) r[k] = v;
    AddRow(r);
  }
  class frmRP_Daily& OpenOnOctober(int day) {
    auto& f = frmRP_Daily();
    f.Show();
    // Index 0 is October, as the months follow the fiscal year.
    f.lblOfMnth[0].Click();
    // The cell is found by its caption because the position of a day depends on the weekday the
    // month starts on. If no caption matches, nothing is clicked and the form stays without a day.
    for (int j = 0; j < 35; ++j)
      if (f.cal.Grid().Day(j).Caption.get() == std::to_string(day)) {
        f.cal.Grid().Day(j).Click();
        break;
      }
    return f;
  }
  // Joins six columns with five bars, so an empty row reads as five bars.
  static std::string Cells(const forms::FlexGrid& g, int r) {
    std::string s;
    for (int c = 0; c < 6; ++c) s += (c ? "|" : "") + g.TextMatrix(r, c);
    return s;
  }
};

// One journal covers the cases of a line: netted rows, cheques counted as cash, a fund that
// cancels out, an overdrawn account, advances without a line of their own and a row after the day.
TEST_F(Daily2544Test, TheDaysLinesStandUnderTheirGroupsWithTheirAmounts) {
  // Sets the chart name that the expected guarantee line repeats.
  Exec("UPDATE FDB SET Name = 'เงินประกันสัญญา' WHERE Id_No = '020801'");
  // This fund's two rows make 1000 - 200 = 800 in cash. With the 300 in cheques the cash column
  // shows 1,100, the note names the 300, and 5,000 in the bank brings the line to 6,100.
  Money4("020101", {{"CSH", Baht(1000)}, {"BNK", Baht(5000)}});
  Money4("020101", {{"CSH", Baht(-200)}, {"CHQ", Baht(300)}});
  Money4("020701", {{"CSH", Baht(50)}});
  Money4("020801", {{"FZN", Baht(7000)}});
  Money4("020301", {{"CSH", Baht(-500)}, {"CHQ", Baht(500)}});  // cheques netting cash: dropped
  Money4("020302", {{"BNK", Baht(-40)}});                       // an overdrawn account
  Money4("020303", {{"DBT", Baht(1200)}});                      // advances only
  Money4("030100", {{"CSH", *Money::Parse("12.5")}});
  Money4("030101", {{"CSH", Baht(9)}});
  Money4("020106", {{"CSH", Baht(99)}, {"D8601", int64_t{20201020}}});  // after the day
  auto& f = OpenOnOctober(10);
  const forms::FlexGrid& g = f.mfgVornTrans;
  const std::vector<std::string> want = {
      "เงินรายได้แผ่นดิน|||||",
      "  รายได้แผ่นดิน|12.50|||12.50|",
      "  " + LookupFundName("030101", "Name") + "|9|||9|",
      "เงินนอกงบประมาณ|||||",
      "  " + LookupFundName("020101", "Name") + "|1,100|5,000||6,100| เช็ค 300",
      "  " + LookupFundName("020302", "Name") + "||-40||-40|",
      " ภาษีเงินได้หัก ณ ที่จ่าย|50|||50|",
      " เงินประกันสัญญา|||7,000|7,000|",
      "||||",
      "||||",
      " - สัญญายืมเงิน  ||||1,200|",
  };
  // The eleven expected rows end with the loan line, two blank rows below the last fund; the grid
  // still has 18 rows.
  ASSERT_EQ(g.Rows.get(), 18);
  // Rows 8 and 9 are written above with four bars, so the fifth is added here.
  for (size_t r = 0; r < want.size(); ++r)
    EXPECT_EQ(Cells(g, static_cast<int>(r)), want[r] + (r == 8 || r == 9 ? "|" : "")) << r;
  // Advances are summed over the funds into this one figure and appear in the loan line.
  EXPECT_EQ(f.AdvanceTotal, Baht(1200));
  EXPECT_EQ(g.Format(0, 0).fontBold, true);
  EXPECT_EQ(g.Format(0, 0).foreColor, 0x0000C0);
  // Totals: the loan line counts in column 4 only.
  const forms::FlexGrid& t = f.mfgVornTransTotal;
  // 12.50 + 9 + 1,100 + 50 = 1,171.50; the overdrawn fund has no cash.
  EXPECT_EQ(t.TextMatrix(0, 1), "1,171.50");
  // The overdrawn account reduces the total: 5,000 - 40.
  EXPECT_EQ(t.TextMatrix(0, 2), "4,960");
  EXPECT_EQ(t.TextMatrix(0, 3), "7,000");
  // The columns give 1,171.50 + 4,960 + 7,000 = 13,131.50, and the loan line's 1,200 makes
  // 14,331.50.
  EXPECT_EQ(t.TextMatrix(0, 4), "14,331.50");
  EXPECT_EQ(t.Format(0, 4).backColor, 0x0080FFFF);
  // The safekeeping record: the lines with cash or cheques and their total.
  EXPECT_EQ(f.mfgVornTrans03.TextMatrix(3, 1), "50");
  // The record counts cheques with the cash, so its total equals the report's cash column and
  // leaves out bank and guarantee money.
  EXPECT_EQ(f.KeepCashTotal, *Money::Parse("1171.5"));
  EXPECT_EQ(f.lblTotal[0].Caption.get(), "1,171.50");
  EXPECT_EQ(f.lblTotalText.Caption.get(), "(หนึ่งพันหนึ่งร้อยเจ็ดสิบเอ็ดบาทห้าสิบสตางค์)");
  EXPECT_TRUE(f.imgBtnPrintKeepVorn.Visible.get());
  EXPECT_EQ(f.lblDateReport[0].Caption.get(), "10 ตุลาคม 2563");
  EXPECT_EQ(f.txtDataEntry[3].Text.get(), " ตุลาคม 2563");
  EXPECT_TRUE(f.imgBtnPrint.Visible.get());
  // Picking the day closes the month picker, which gives way to the report's buttons.
  EXPECT_FALSE(f.picSelectMonth.Visible.get());
}

// The funds' lines come out as one grouped statement by each row's main group
// and trimmed FID gives them, whatever the stored group and FID texts hold.
TEST_F(Daily2544Test, TheFundsSumsMatchAGroupingByEachRowsOwnGroup) {
  struct Case {
    const char* what;
    // Values are held as db::Value so that a case can store Null as well as text.
    std::vector<std::pair<db::Value, db::Value>> rows;  // MainGrp, FID
  };
  const Case cases[] = {
      {"every fund in one group", {{"02", "020101"}, {"02", "020101"}, {"03", "030101"}, {"02", "020301"}}},
      {"a fund with rows in two groups", {{"02", "020101"}, {"03", "020101"}, {"02", "020102"}}},
      {"a group left empty or Null", {{"", "030101"}, {db::Value(), "030101"}, {" ", "020101"}, {"02", "020101"}}},
      {"blanks around a FID, no FID", {{"02", "020101"}, {"02", " 020101 "}, {"02", ""}, {"", db::Value()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Exec("DELETE FROM VORN02");
    // The row number scales the amounts: row 3 has 3, 30, 300, 3000 and 30000. A swapped column or
    // a row summed into the wrong fund therefore changes the result.
    int n = 0;
    for (const auto& [group, fid] : c.rows) {
      ++n;
      AddRow({{"Id_No", int64_t{n}},
              {"D8601", int64_t{20201005}},
              {"MainGrp", group},
              {"FID", fid},
              {"CSH", Baht(n)},
              {"CHQ", Baht(10 * n)},
              {"BNK", Baht(100 * n)},
              {"FZN", Baht(1000 * n)},
              {"DBT", Baht(10000 * n)}});
    }
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    // The statement states the grouping rule: the trimmed main group, else the first two
    // characters of the FID, else 02. An empty group with 030101 falls under 03. In the last case
    // the two spellings of 020101 merge to cash 3, and the rows without a FID merge under 02 to
    // cash 7.
    rs.Open(
        "SELECT coalesce(nullif(trim(MainGrp), ''), nullif(substr(trim(FID), 1, 2), ''), '02') AS G,"
        " trim(ifnull(FID, '')) AS K, Sum(CSH) AS C, Sum(CHQ) AS Q, Sum(BNK) AS B, Sum(FZN) AS F, Sum(DBT) AS D"
        " FROM VORN02 WHERE FYear = ? AND D8601 <= ? GROUP BY G, K ORDER BY G DESC, K",
        cn, {mdMain::CurVornYear, int64_t{20201010}});
    std::vector<std::string> want, got;
    for (; !rs.Eof(); rs.MoveNext())
      want.push_back(rs["G"].Text() + "|" + rs["K"].Text() + "|" + rs["C"].Text() + "|" + rs["Q"].Text() + "|" +
                     rs["B"].Text() + "|" + rs["F"].Text() + "|" + rs["D"].Text());
    rs.Close();
    cn.Close();
    // The database sums come back as the stored integers, so the report's amounts are compared by
    // their raw value and not by their formatted text.
    auto raw = [](Money m) { return std::to_string(m.Raw()); };
    for (const reports::FundSums& f : reports::ReadAllFundSums(20201010))
      got.push_back(f.group + "|" + f.fid + "|" + raw(f.cash) + "|" + raw(f.cheques) + "|" + raw(f.bank) + "|" +
                    raw(f.deposit) + "|" + raw(f.advances));
    // Comparing the lists whole also checks the order: groups descending, funds ascending within
    // them.
    EXPECT_EQ(got, want);
  }
}

// The same form is taken from a day with cash to one whose cash has gone to the bank, then to one
// before any row, so leftovers of an earlier day would show.
TEST_F(Daily2544Test, ADayWithoutRowsAndOneWithoutCashLeaveNothingOfAnEarlierDay) {
  Money4("020101", {{"CSH", Baht(300)}, {"D8601", int64_t{20201005}}});
  Money4("020101", {{"CSH", Baht(-300)}, {"BNK", Baht(300)}, {"D8601", int64_t{20201008}}});
  auto& f = OpenOnOctober(6);
  // On the 6th just the first row counts, so the full 300 is in hand.
  EXPECT_EQ(f.lblTotal[1].Caption.get(), "300");
  f.SelectDayButton();
  EXPECT_TRUE(f.picSelectMonth.Visible.get());
  EXPECT_FALSE(f.imgBtnKeepCash.Visible.get());
  for (int j = 0; j < 35; ++j)
    if (f.cal.Grid().Day(j).Caption.get() == "9") f.cal.Grid().Day(j).Click();
  // By the 9th the cash is 300 - 300 = 0 and the money stands in the bank, so the record has no
  // total.
  EXPECT_EQ(f.lblTotal[0].Caption.get(), "");
  // With no cash to state, dots take the place of the words, and the record cannot be printed.
  EXPECT_EQ(f.lblTotalText.Caption.get(), "(..................................................)");
  EXPECT_FALSE(f.imgBtnPrintKeepVorn.Visible.get());
  f.SelectDayButton();
  for (int j = 0; j < 35; ++j)
    if (f.cal.Grid().Day(j).Caption.get() == "1") f.cal.Grid().Day(j).Click();
  // The 1st precedes both rows: the grid is blank and the four totals fall back to the padded
  // dash.
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 0), "");
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(f.mfgVornTransTotal.TextMatrix(0, c), "             -");
  EXPECT_TRUE(f.imgBtnSelectDay.Visible.get());
}

// The heading and 17 funds fill the 18 rows. Two blank rows and the loan line then need 21, which
// puts the loan line at index 20.
TEST_F(Daily2544Test, TheLoanLineGrowsTheGridWhenTheLinesFillIt) {
  for (int i = 1; i <= 17; ++i) {
    const std::string fid = std::string("0203") + (i < 10 ? "0" : "") + std::to_string(i);
    // The funds are entered in the chart first, since the lines take their names from it.
    Insert("FDB", {{"Id_No", fid}, {"Name", "เงิน " + std::to_string(i)}});
    Money4(fid, {{"CSH", Baht(i)}});
  }
  // An advance alone gives this fund no line of its own, but it brings out the loan line.
  Money4("020101", {{"DBT", Baht(10)}});
  auto& f = OpenOnOctober(10);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 21);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(20, 0), " - สัญญายืมเงิน  ");
}

// The tag tells the forms whom to return to. RubJai is cleared and wakes the journal, frmMenuMain
// is cleared without waking it, and CashBook passes through unchanged.
TEST_F(Daily2544Test, TheChooserAndTheReportReportBackByTheirTag) {
  // The override must come before the form is first asked for by name, so that the stub is what
  // gets created.
  forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<testsupport::JournalStub>(); });
  // A cast to a reference throws if the form is not the stub, so a failed override ends the test
  // here.
  auto& stub = dynamic_cast<testsupport::JournalStub&>(forms::FormByName("frmMain_RubJai"));
  struct Case {
    const char* tag;
    const char* left;
    bool backToJournal;
  } cases[] = {{"RubJai", "", true}, {"frmMenuMain", "", false}, {"CashBook", "CashBook", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    mdMain::CallerTag = c.tag;
    // The question mark matches no expected tag, so the comparison fails if the report never
    // opens.
    std::string tagInReport = "?";
    // Both handlers are set before Show, because the modal chooser returns only after the report
    // opened from it has closed.
    h.OnModal("frmRP_Daily", [&](forms::Form& r) {
      tagInReport = mdMain::CallerTag;
      r.Unload();
    });
    h.OnModal("frmRP_Select", [](forms::Form&) { frmRP_Select().lblReportType[1].Click(); });
    stub.tmrRefreshRaiKan.Enabled = false;
    frmRP_Select().Show(forms::vbModal);
    // The tag is already settled when the report opens, and closing the report leaves it as it
    // was.
    EXPECT_EQ(tagInReport, c.left);
    EXPECT_EQ(mdMain::CallerTag, c.left);
    EXPECT_EQ(stub.tmrBackFromTabean.Enabled.get(), c.backToJournal);
    // Switched off again so that the next case does not read this one's timer.
    stub.tmrBackFromTabean.Enabled = false;
  }
}

TEST_F(Daily2544Test, ThePrintsPlaceTheReportAndTheRecordOnPortraitPages) {
  Exec("UPDATE FDB SET Name = 'เงินประกันสัญญา' WHERE Id_No = '020801'");
  Money4("020101", {{"CSH", Baht(1500)}, {"CHQ", Baht(250)}});
  Money4("020801", {{"FZN", Baht(700)}});
  auto& f = OpenOnOctober(10);
  // Starting from landscape makes the portrait check below prove that the print sets the
  // orientation itself.
  print::DefaultPrinter().Orientation = print::vbPRORLandscape;
  f.imgBtnPrint.Click();
  // The button is hidden once the print has run and returns after the clock is advanced further
  // down.
  EXPECT_FALSE(f.imgBtnPrint.Visible.get());
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->Pages(), 1);
  EXPECT_EQ(print::DefaultPrinter().Orientation, print::vbPRORPortrait);
  const auto heading = printer->TextsEqual("เงินนอกงบประมาณ");
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_TRUE(heading[0].font.bold);
  // Headings start at a fixed left edge, while figures are checked by their right edge, start plus
  // text width, because they are right-aligned.
  EXPECT_DOUBLE_EQ(heading[0].x1, 1.7);
  EXPECT_NEAR(heading[0].y1, 4.6, 1e-9);
  const auto guarantee = printer->TextsEqual(" เงินประกันสัญญา");
  ASSERT_EQ(guarantee.size(), 1u);
  EXPECT_TRUE(guarantee[0].font.bold);
  const auto cash = printer->TextsEqual("1,750");
  // Cheques count as cash, so 1,500 + 250 gives 1,750.
  ASSERT_EQ(cash.size(), 3u);  // cash and total of the line, and the cash total
  EXPECT_NEAR(cash[0].x1 + printer->TextWidthCm("1,750", cash[0].font), 10.3, 1e-9);
  EXPECT_NEAR(cash[1].x1 + printer->TextWidthCm("1,750", cash[1].font), 16.35, 1e-9);
  EXPECT_NEAR(cash[2].y1, 16.9, 1e-9);
  // The bank's zero total: its dash ends where the column's figures end, not the
  // blanks' width further left against the cash total.
  const auto dash = printer->TextsEqual("-");
  ASSERT_EQ(dash.size(), 1u);
  EXPECT_NEAR(dash[0].y1, 16.9, 1e-9);
  EXPECT_NEAR(dash[0].x1 + printer->TextWidthCm("-", dash[0].font), 12.45, 1e-9);
  // The grand total is 1,750 in cash plus the guarantee's 700.
  EXPECT_EQ(printer->TextsEqual("2,450").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("ประจำวันที่  10 ตุลาคม 2563").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("(นายผู้อำนวยการ ใจดี)").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("ผู้อำนวยการโรงเรียนบ้านหนองบัว").size(), 1u);
  // The school heads the page as on every report, with "โรงเรียน".
  const auto school = printer->TextsEqual("โรงเรียนบ้านหนองบัว");
  ASSERT_EQ(school.size(), 1u);
  EXPECT_NEAR(school[0].y1, 0.5, 1e-9);
  EXPECT_EQ(printer->Calls().front().text, "รายงานเงินคงเหลือประจำวัน 2563-10-10");
  // The committee's sentence ends on the sheet: what does not fit carries over to
  // the line under it, and nothing of it is lost.
  std::string sentence;
  // The pieces are joined in print order without a separator, so the search below finds the phrase
  // even when it is split over two lines.
  for (const auto& t : printer->Texts())
    if (t.y1 > 20.3 && t.y1 < 21.1) {
      SCOPED_TRACE(t.text);
      EXPECT_LE(t.x1 + printer->TextWidthCm(t.text, t.font), 19.8 + 1e-9);
      sentence += t.text;
    }
  EXPECT_NE(sentence.find("และได้นำเงินสดเก็บรักษาไว้ในตู้นิรภัยเป็นที่เรียบร้อยแล้ว"), std::string::npos) << sentence;
  h.Advance(2000);
  EXPECT_TRUE(f.imgBtnPrint.Visible.get());
  EXPECT_TRUE(f.Loaded());

  // The recorder is emptied so that the counts below concern the safekeeping record alone.
  printer->Clear();
  f.imgBtnKeepCash.Click();
  // The blanks around the name must not reach the paper: the sentence expected below has the name
  // trimmed.
  f.txtDataEntry[2].Text = "  ผู้อำนวยการโรงเรียนบ้านหนองบัว  ";
  f.imgBtnPrintKeepVorn.Click();
  EXPECT_EQ(printer->TextsEqual("บันทึกการรับเงินเพื่อเก็บรักษา").size(), 1u);
  EXPECT_EQ(printer->TextsEqual("โรงเรียนบ้านหนองบัว").size(), 1u);
  EXPECT_EQ(printer->Calls().front().text, "บันทึกการรับเงินเพื่อเก็บรักษา 2563-10-10");
  // The record prints the fund name without the two leading blanks it has in the report's grid.
  EXPECT_EQ(printer->TextsEqual(LookupFundName("020101", "Name")).size(), 1u);
  EXPECT_EQ(printer->TextsEqual("จำนวนเงิน   (หนึ่งพันเจ็ดร้อยห้าสิบบาทถ้วน)").size(), 1u);
  EXPECT_EQ(printer
                ->TextsEqual("ข้าพเจ้าได้รับเงินจำนวน     1,750     บาท          คืนจาก     "
                             "ผู้อำนวยการโรงเรียนบ้านหนองบัว")
                .size(),
            1u);
  h.Advance(2000);
  // The record's panel closes by itself some time after printing, so the clock is advanced before
  // the check.
  EXPECT_FALSE(f.picKeepCashDoc.Visible.get());
}

// The heading and 22 funds make 23 lines. From 4.6 in steps of 0.6, the space down to 16.6 takes
// 20 of them, so the rest need a second page.
TEST_F(Daily2544Test, ALongReportContinuesOnASecondPageUnderItsHeadings) {
  for (int i = 1; i <= 22; ++i) {
    const std::string fid = std::string("0203") + (i < 10 ? "0" : "") + std::to_string(i);
    Insert("FDB", {{"Id_No", fid}, {"Name", "เงิน " + std::to_string(i)}});
    Money4(fid, {{"CSH", Baht(i)}});
  }
  auto& f = OpenOnOctober(10);
  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Pages(), 2);
  const auto heads = printer->TextsEqual("ประเภท");
  // The column headings are repeated, so the second page can be read by itself.
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[1].page, 2);
  const auto totalLabel = printer->TextsEqual("รวม");
  // The same word also heads a column near the top of the page; the height check keeps just the
  // one beside the totals, which belongs on the last page.
  for (const auto& t : totalLabel)
    if (t.y1 > 16) {
      EXPECT_EQ(t.page, 2);
    }
  for (const auto& t : printer->Texts())
    if (t.page == 1) {
      // No text of the first page reaches the place of the totals, since the report goes on
      // overleaf.
      EXPECT_LT(t.y1, 16.6) << t.text;
    }
}

// A fund missing from the chart must not lose its money: the name is blank, but the line and its
// figures stay.
TEST_F(Daily2544Test, AFundWithoutAChartNamePrintsItsAmounts) {
  Money4("029999", {{"CSH", Baht(321)}});  // no chart item
  auto& f = OpenOnOctober(10);
  // Row 0 is the group heading; the fund's line below it consists of the two-blank indent alone.
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 0), "  ");
  f.imgBtnPrint.Click();
  const auto amounts = printer->TextsEqual("321");
  ASSERT_EQ(amounts.size(), 4u);  // cash and total of the line, and both column totals
  // The fund is the second line, one step of 0.6 below the first at 4.6.
  EXPECT_NEAR(amounts[0].y1, 4.6 + 0.6, 1e-9);
}

TEST_F(Daily2544Test, APrintWithoutAPrinterIsToldAndTheButtonsComeBack) {
  Money4("020101", {{"CSH", Baht(10)}});
  auto& f = OpenOnOctober(10);
  // The printer is taken away after the report is filled, so the failure falls on the print and
  // not on the day's figures.
  printer->SetPrinterCount(0);
  f.imgBtnPrint.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  // The buttons are back at once, without advancing the clock as after a successful print.
  EXPECT_TRUE(f.imgBtnPrint.Visible.get());
  EXPECT_TRUE(f.imgBtnSelectDay.Visible.get());
}

// The month picker, up for another day with a month chosen, shows its own
// texts and the month names clear of its calendar.
TEST_F(Daily2544Test, TheMonthPickersCalendarCoversNothingOfThePicker) {
  auto& f = OpenOnOctober(10);
  f.imgBtnSelectDay.Click();
  f.lblOfMnth[4].Click();
  // A hidden calendar would cover nothing and let the next check pass without testing it, so its
  // visibility is required first.
  ASSERT_TRUE(f.picMyCalendar.EffectivelyVisible());
  EXPECT_EQ(testsupport::CoveredBy(f, f.picMyCalendar), std::vector<std::string>{});
}

}  // namespace
