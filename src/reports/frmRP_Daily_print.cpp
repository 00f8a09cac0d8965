// The prints of the 2544 daily report screen: the report and the record of money
// received for safekeeping, each a portrait page of the official form.
#include "core/mdMain.h"
#include "core/print_text.h"
#include "core/textcodec.h"
#include "platform/forms/runtime.h"
#include "platform/print/printer.h"
#include "reports/frmRP_Daily.h"
#include "reports/report_frame.h"

namespace {

constexpr const char* kFont = "CordiaUPC";
// Table lines a page holds above its totals rule.
constexpr int kReportLinesPerPage = 20;
constexpr int kRecordLinesPerPage = 19;

void SetFont(bool bold) { reports::SetReportFont(bold); }
void TextAt(double x, double y, const std::string& text) { reports::PrintTextAt(x, y, text); }
void AmountAt(double edge, double y, const std::string& stored) { reports::PrintAmountAt(edge, y, stored); }

// Takes face, size and weight on each call, so it does not depend on the last SetFont. Text placed
// with TextAt has no such arguments, which is why the callers go back to SetFont(false) first.
void Centred(double y, double x1, double x2, const std::string& text, bool bold = false, int size = 14) {
  core::PrintCenteredText(y, x1, x2, text, kFont, size, bold);
}

// The whole trimmed name must match one in the list; a name that only begins with a heading's
// words stays in the regular weight.
bool IsBoldHeading(const std::string& text) {
  static const char* const names[] = {
      "เงินงบประมาณ",     "เงินรายได้แผ่นดิน", "เงินนอกงบประมาณ", "เงินอุดหนุนทั่วไป", "เงินรายได้สถานศึกษา", "เงินบริจาคที่ระบุวัตถุประสงค์",
      "เงินภาษีหัก ณ ที่จ่าย", "เงินลูกเสือ",      "เงินเนตรนารี",     "เงินยุวกาชาด",   "เงินประกันสัญญา"};
  const std::string t = Trim(text);
  for (const char* n : names)
    if (t == n) return true;
  return false;
}

// Rows of a grid taken page by page: the first row index of each page.
std::vector<int> PageStarts(int rows, int perPage) {
  // The first page is there from the start, so even no rows give one page. With 20 lines a page,
  // 45 rows give 0, 20 and 40, while exactly 40 rows give 0 and 20 and no blank third page.
  std::vector<int> starts = {0};
  for (int r = perPage; r < rows; r += perPage) starts.push_back(r);
  return starts;
}

}  // namespace

// Runs the whole job: opens it, draws the empty form for each page, lays that page's rows over it
// and closes it. A job that fails to open or to close ends in PrintNotMade, and a completed one in
// PrintSent.
void frmRP_Daily::PrintDailyReport2544() {
  imgBtnSelectDay.Visible = false;
  imgBtnPrint.Visible = false;
  // On the year-end form this button is left as it stands.
  if (!yearEnd_) imgBtnKeepCash.Visible = false;
  if (!reports::StartPortraitJob(reports::ReportDocName(ReportTitle(), ReportDayD8601))) {
    PrintNotMade();
    return;
  }
  print::Printer& P = print::DefaultPrinter();
  // The page is drawn from the day's figures; it ends at its last line.
  const std::vector<reports::ReportLine> lines = Report.Rows();
  // Counting at least one row keeps a day without lines at one page, so the form, the totals and
  // the signatures still print. The check inside the row loop then stops before lines is indexed.
  const int rows = std::max(static_cast<int>(lines.size()), 1);
  const std::vector<int> starts = PageStarts(rows, kReportLinesPerPage);
  for (size_t page = 0; page < starts.size(); ++page) {
    const bool last = page + 1 == starts.size();
    // The job opens on its first page, so a new page is asked for only from the second on;
    // otherwise the print would begin with a blank sheet.
    if (page > 0) P.NewPage();
    PrintDailyReportPage2544(last);
    double y = 4.6;
    // With 45 rows the pages take rows 0 to 19, 20 to 39 and 40 to 44. Only the last page has no
    // following start to read, hence the separate case.
    const int end = last ? rows : starts[page + 1];
    // Right edges for the figures, each a little inside its column's rule at 10.5, 12.5, 14.5 or
    // 16.5. Moving a rule means moving its edge too.
    const double edges[4] = {10.3, 12.45, 14.3, 16.35};
    for (int r = starts[page]; r < end; ++r, y += 0.6) {
      if (r >= static_cast<int>(lines.size())) break;
      const reports::ReportLine& line = lines[static_cast<size_t>(r)];
      const std::string& text = line.cells[0];
      // A fund without a chart name still shows its amounts, which count in the totals.
      if (!Trim(text).empty()) {
        SetFont(IsBoldHeading(text));
        TextAt(1.7, y, text);
      }
      // A heading may have left the face bold, and the amounts and the remark are printed in the
      // regular weight.
      SetFont(false);
      for (size_t c = 0; c < 4; ++c)
        if (line.shown[c]) AmountAt(edges[c], y, reports::AmountText(line.amounts[c]));
      const std::string& remark = line.cells[5];
      if (!Trim(remark).empty()) TextAt(16.6, y, remark);
    }
    // These totals belong to the whole report, not to one page, so they stand only on the page
    // that closes it.
    if (last) {
      SetFont(false);
      // A zero total's dash stands where its column's figures end, clear of the
      // figures of the column before.
      for (size_t c = 0; c < 4; ++c) AmountAt(edges[c], 16.9, Trim(reports::TotalText(Report.totals[c])));
    }
  }
  if (!core::EndPrintJob()) {
    PrintNotMade();
    return;
  }
  PrintSent();
}

// Draws the fixed parts of a page: rules, titles and column heads on each one, the total's caption
// and the signature blocks only when last is true. The date is read from the screen's label, so
// the day must be showing there before printing.
void frmRP_Daily::PrintDailyReportPage2544(bool last) {
  print::Printer& P = print::DefaultPrinter();
  P.DrawWidth = 3;
  P.Box(1.5, 3.0, 19.8, 17.8);
  P.Box(1.5, 3.0, 19.8, 4.6);
  // The same positions stand again in rules below, which fits the heads into their columns; change
  // both lists together.
  for (double x : {8.5, 10.5, 12.5, 14.5, 16.5}) P.Line(x, 3.0, x, 17.8);
  P.Line(1.5, 16.6, 19.8, 16.6);
  const std::string school = mdMain::CurSchoolName;
  Centred(0.5, 1.5, 19.8, reports::SchoolLine(school), true);
  Centred(1.3, 1.5, 19.8, ReportTitle(), true);
  Centred(2.0, 1.5, 19.8, "ประจำวันที่  " + lblDateReport[0].Caption.get(), true);
  SetFont(false);
  const struct {
    double x, y;
    const char* text;
  } heads[] = {{4.5, 3.5, "ประเภท"},     {8.8, 3.5, "เงินสด/เช็ค"},   {11.0, 3.1, "เงินฝาก"}, {11.0, 3.8, "ธนาคาร"},
               {12.7, 3.1, "เงินฝากส่วน"}, {12.6, 3.8, "ราชการผู้เบิก"}, {15.2, 3.5, "รวม"},    {17.4, 3.5, "หมายเหตุ"}};
  // Each head keeps within the rules of its column.
  const double rules[] = {1.5, 8.5, 10.5, 12.5, 14.5, 16.5, 19.8};
  for (const auto& h : heads) {
    // Finds the first rule to the right of the head. For x = 11.0 it passes 8.5 and 10.5 and stops
    // at 12.5, giving the column 10.5 to 12.5. The bound on c keeps the last head, at 17.4, in the
    // column 16.5 to 19.8.
    size_t c = 1;
    while (c + 1 < std::size(rules) && rules[c] <= h.x) ++c;
    core::PrintColumnHeading(h.x, h.y, rules[c - 1], rules[c], 4.6, h.text);
  }
  if (!last) return;  // the totals and the signatures close the last page

  // Parts the signatures above from the receipt for the cash at the foot of the page.
  P.Line(1.5, 25.9, 19.8, 25.9);
  TextAt(7.0, 16.8, "รวม");
  const std::string line = "........................................................";
  Centred(18.4, 11.0, 19.0, "ลงชื่อ" + line + "ผู้จัดทำรายงาน");
  Centred(19.0, 10.8, 18.0, "( " + lblVornOfficial[0].Caption.get() + " )");
  Centred(19.6, 10.8, 18.0, "เจ้าหน้าที่การเงิน");
  SetFont(false);
  // The sentence's last words carry over to the line under it when the face is wider than the form's.
  reports::PrintFlowing(4.0, 20.4, 19.8,
                        "คณะกรรมการเก็บรักษาเงินได้ตรวจสอบนับเงินสดคงเหลือประจำวันถูกต้อง ตามรายการข้างต้นแล้ว  และได้นำเงินสด", 1.5,
                        21.0, "เก็บรักษาไว้ในตู้นิรภัยเป็นที่เรียบร้อยแล้ว");
  const std::string members[3] = {mdMain::CurCommt1, mdMain::CurCommt2, mdMain::CurCommt3};
  const double from[3] = {1.5, 8.0, 14.5}, to[3] = {6.0, 13.0, 19.0};
  for (int i = 0; i < 3; ++i) {
    Centred(21.8, i == 0 ? 1.8 : from[i], to[i], ".......................................................");
    Centred(22.3, from[i], to[i], "(" + members[i] + ")");
    Centred(22.8, from[i], to[i], "กรรมการ");
  }
  Centred(23.9, 11.2, 19.0, "ลงชื่อ" + line + "หัวหน้าหน่วยงานย่อย");
  Centred(24.5, 10.3, 18.0, "(" + mdMain::CurAdmNm + ")");
  // The year-end form leaves the school to the head's own signature block.
  Centred(25.1, 10.3, 18.0, yearEnd_ ? std::string("ผู้อำนวยการโรงเรียน") : reports::DirectorTitleLine(school));
  SetFont(false);
  TextAt(1.5, 26.2,
         "ข้าพเจ้า ผู้ได้รับมอบหมาย ได้รับเงินสดตามรายการข้างต้นแล้ว เมื่อวันที่ .............. "
         "เดือน................................. พ.ศ. ...............");
  reports::PrintDottedLine(11.0, 27.2, 19.8, "ลงชื่อ" + line + "ผู้รับเงิน");
  reports::PrintDottedLine(11.0, 28.0, 19.8, "ลงชื่อ" + line + "หัวหน้าหน่วยงานย่อย");
}

// Follows the same page scheme as the daily report, but its rows are the text and amount pairs in
// keepLines.
void frmRP_Daily::PrintSafekeepingRecord() {
  imgBtnSelectDay.Visible = false;
  imgBtnPrint.Visible = false;
  imgBtnKeepCash.Visible = false;
  if (!reports::StartPortraitJob(reports::ReportDocName("บันทึกการรับเงินเพื่อเก็บรักษา", ReportDayD8601))) {
    PrintNotMade();
    return;
  }
  print::Printer& P = print::DefaultPrinter();
  const std::vector<std::pair<std::string, std::string>>& kept = Report.keepLines;
  const int rows = std::max(static_cast<int>(kept.size()), 1);
  const std::vector<int> starts = PageStarts(rows, kRecordLinesPerPage);
  for (size_t page = 0; page < starts.size(); ++page) {
    const bool last = page + 1 == starts.size();
    if (page > 0) P.NewPage();
    PrintSafekeepingPage(last);
    double y = 4.9;
    const int end = last ? rows : starts[page + 1];
    // The second condition covers an empty list, where rows is still 1 but kept has no element to
    // read.
    for (int r = starts[page]; r < end && r < static_cast<int>(kept.size()); ++r, y += 0.6) {
      const std::string text = Trim(kept[static_cast<size_t>(r)].first);
      if (!text.empty()) TextAt(1.7, y, text);
      AmountAt(14.9, y, kept[static_cast<size_t>(r)].second);
    }
    // The total is printed only when it is above zero; otherwise its place stays blank, unlike the
    // daily report, which prints its zero totals as well.
    if (last && Report.keepCash > Money()) AmountAt(14.9, 16.9, reports::AmountText(Report.keepCash));
  }
  if (!core::EndPrintJob()) {
    PrintNotMade();
    return;
  }
  PrintSent();
}

// Draws the form around the rows. The sum in words, the amount returned and the two typed entries
// come from the screen's controls as they stand, so they must be filled in before the print
// starts.
void frmRP_Daily::PrintSafekeepingPage(bool last) {
  print::Printer& P = print::DefaultPrinter();
  P.DrawWidth = 3;
  P.Box(1.5, 3.0, 19.8, 17.8);
  P.Box(1.5, 3.0, 19.8, 4.6);
  for (double x : {12.5, 15.0}) P.Line(x, 3.0, x, 17.8);
  P.Line(1.5, 16.6, 19.8, 16.6);
  const std::string school = mdMain::CurSchoolName;
  Centred(0.5, 1.5, 19.8, "บันทึกการรับเงินเพื่อเก็บรักษา", true, 18);
  Centred(1.3, 1.5, 19.8, reports::SchoolLine(school), true);
  Centred(2.0, 1.5, 19.8, "วันที่  " + lblDateReport[0].Caption.get(), true);
  SetFont(false);
  TextAt(6.5, 3.5, "รายการ");
  TextAt(13.2, 3.5, "จำนวนเงิน");
  TextAt(16.7, 3.5, "หมายเหตุ");
  // Pages before the last carry only the frame and heads; the total's caption, the declarations
  // and the signatures would otherwise repeat.
  if (!last) return;

  TextAt(7.0, 16.9, "รวมทั้งสิ้น");
  TextAt(1.5, 18.3, "จำนวนเงิน   " + lblTotalText.Caption.get());
  reports::PrintFlowing(4.0, 19.1, 19.8,
                        "ข้าพเจ้าจะรับผิดชอบในการเก็บรักษาเงินดังกล่าว  และจะส่งคืนให้เจ้าหน้าที่การเงิน เพื่อจ่ายในวันทำการถัดไป", 1.5, 19.7,
                        "");
  const std::string line = "ลงชื่อ........................................................";
  Centred(21.1, 10.8, 18.0, line);
  Centred(21.7, 10.8, 18.0, "(" + mdMain::CurAdmNm + ")");
  Centred(22.3, 10.8, 18.0, reports::DirectorTitleLine(school));
  SetFont(false);
  TextAt(4.0, 23.9,
         "ข้าพเจ้าได้รับเงินจำนวน     " + lblTotal[1].Caption.get() + "     บาท          คืนจาก     " +
             Trim(txtDataEntry[2].Text));
  TextAt(1.5, 24.5, "ในวันที่     " + txtDataEntry[3].Text.get() + "     เพื่อจะนำไปจ่ายตามระเบียบของทางราชการ");
  Centred(26.0, 10.8, 18.0, line);
  Centred(26.6, 10.8, 18.0, "( " + lblVornOfficial[0].Caption.get() + " )");
  Centred(27.2, 10.8, 18.0, "เจ้าหน้าที่การเงิน");
  SetFont(false);
}
