/*
 * Shows the 2515 daily cash balance report as a form of labels and prints it. A day picked in the
 * calendar reaches DailyReport2515DayClick, which computes Report and writes its figures into the
 * labels as text. PrintDailyReport2515 copies those captions to paper instead of computing again,
 * so a day must be on screen before printing. lblData and lblDataAmt share one index, and their
 * elements 18 to 37 form the detail panel. A click on a passbook name uses its Tag and Report to
 * open that account's statement.
 */
#include "reports/frmRP_Daily_2515.h"

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/print_text.h"
#include "core/textcodec.h"
#include "platform/print/printer.h"
#include "platform/forms/runtime.h"
#include "reports/report_frame.h"

MT_SCREEN_INSTANCE(frmRP_Daily_2515)

namespace {

constexpr int kWidth = 12400, kHeight = 11460, kTop = 30;
// The detail panel has 20 lines, 18 to 37, which must match the 20 entries of kDetailTops and the
// 20 rows of the print loop. The subsidy heading stands at 25 unless the cash lines push it down.
constexpr int kFirstDetail = 18, kLastDetail = 37, kSubsidyHeading = 25;
constexpr forms::Color kGrey = 0x808080;
constexpr forms::Color kBlack = 0x000000;
constexpr forms::Color kRed = 0x0000FF;
constexpr forms::Color kCountColour = 0x0040C0;
constexpr forms::Color kPicked = 0xC0FFFF;
constexpr int kDetailTops[20] = {2460, 2760, 3030, 3330, 3600, 3900, 4170, 4455, 4740, 5040,
                                 5325, 5595, 5880, 6180, 6465, 6735, 7035, 7320, 7600, 7900};
constexpr int kPassbookTops[11] = {4455, 4740, 5040, 5325, 5595, 5880, 6180, 6465, 6735, 7035, 7320};

std::string Amount(Money m, const char* pattern) { return FormatMoneyText(FormatNumberPattern(m, pattern)); }

forms::Picture ReportForm(int n) {
  forms::Picture p =
      ScreenPicture("frmRP_Daily_2515.background." + std::to_string(n), "background", "รายงานเงินคงเหลือประจำวัน");
  if (n == 3) p.lines = {"ตรวจสอบรายงานแล้วคลิก \"พิมพ์\""};
  // The item lines are 285 twips apart: at the painter's heading size they run
  // into each other and over the count column.
  p.captions = {{400, 990, "ประจำวันที่", 0},
                {400, 2460, "เงินสดในมือ", 9},
                {400, 2760, "เช็ค", 9},
                {400, 3030, "ใบสำคัญรองจ่าย", 9},
                {400, 3315, "สัญญารับรองการยืมเงิน", 9},
                {400, 3600, "ใบเบิกเงินเพื่อจ่ายในราชการ", 9},
                {400, 3900, "สมุดคู่ฝากส่วนราชการผู้เบิก", 9},
                {400, 4170, "สมุดเงินฝากธนาคาร", 9},
                {2700, 2100, "จำนวน", 0},
                {6900, 2100, "จำนวนเงิน", 0},
                {400, 7680, "รวมทั้งสิ้น", 0},
                {400, 8070, "ตัวอักษร", 0}};
  return p;
}

}  // namespace

frmRP_Daily_2515::frmRP_Daily_2515() : forms::Form("frmRP_Daily_2515") {
  Caption = "รายงานเงินคงเหลือประจำวัน (ระบบบัญชีหน่วยงานย่อย พ.ศ. 2515)";
  BorderStyle = forms::vbFixedSingle;
  MinButton = false;
  MaxButton = false;
  Width = kWidth;
  Height = kHeight;
  for (int n = 1; n <= 4; ++n) imgListBG.Add(ReportForm(n));
  Picture = imgListBG.ListImages(1).Picture;
  tmrPrinting.Interval = 2000;
  tmrHightLiht.Interval = 100;
  LayOut();
  cal.Compute = [this](int64_t d) { DailyReport2515DayClick(d); };
  imgBtnSelectDay.onClick = [this] { SelectDayButton(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  imgBtnPrint.onClick = [this] { PrintDailyReport2515(); };
  tmrPrinting.onTimer = [this] { tmrPrinting_Timer(); };
  tmrHightLiht.onTimer = [this] { tmrHightLiht_Timer(); };
  lblBankAccNm.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblBankAccNm_Click(i); }; });
}

void frmRP_Daily_2515::LayOut() {
  lblSchoolName.Move(600, 500, 11200, 400);
  lblSchoolName.Alignment = 2;
  lblSchoolName.FontBold = true;
  lblSchoolName.FontSize = 14;
  for (forms::Label* l : {&lblSchoolName, &lblDateReport[0], &lblCHQ, &lblDebtBAL, &lblFZNBAL, &lblBankBAL,
                          &lblTotalRuamNumuric, &lblTotalRuam, &lblPorOor})
    l->BackStyle = 0;
  for (int i = 0; i < 11; ++i) {
    lblBankYodBAL[i].BackStyle = 0;
    lblBankAccNm[i].BackStyle = 0;  // names over the form, until one is picked
    lblBankAccNm[i].ToolTipText = "คลิกเพื่อดูรายการเคลื่อนไหวของบัญชีนี้";
  }
  for (int i = 0; i < 6; ++i) lblJumNun[i].BackStyle = 0;
  lblDateReport[0].Move(5920, 990, 3200, 375);
  MakePictureButton(imgBtnSelectDay, "frmRP_Daily_2515.selectday", "เลือกวันอื่น", 8200, 120, 1900, 450);
  MakePictureButton(imgBtnPrint, "frmRP_Daily_2515.print", "พิมพ์", 10300, 120, 1800, 450);
  imgBtnSelectDay.Visible = false;
  imgBtnPrint.Visible = false;

  const int countTops[6] = {2720, 3020, 3300, 3580, 3880, 4160};
  for (int i = 0; i < 6; ++i) {
    lblJumNun[i].Move(2685, countTops[i], 645, 255);
    lblJumNun[i].Alignment = 1;
    lblJumNun[i].FontBold = true;
    lblJumNun[i].ForeColor = kCountColour;
  }
  const struct {
    forms::Label* l;
    int top;
  } amounts[] = {{&lblData[0], 2460}, {&lblCHQ, 2760},    {&lblData[2], 3000}, {&lblDebtBAL, 3315},
                 {&lblData[4], 3600}, {&lblFZNBAL, 3900}, {&lblBankBAL, 4170}};
  for (const auto& a : amounts) {
    a.l->Move(6360, a.top, 1785, 255);
    a.l->Alignment = 1;
  }
  for (int i = 0; i < 11; ++i) {
    lblBankAccNm[i].Move(400, kPassbookTops[i], 4470, 255);
    lblBankAccNm[i].ForeColor = i == 0 ? kBlack : kGrey;
    lblBankYodBAL[i].Move(4905, kPassbookTops[i], 1260, 255);
    lblBankYodBAL[i].Alignment = 1;
    lblBankYodBAL[i].ForeColor = kGrey;
  }
  lblTotalRuamNumuric.Move(6360, 7680, 1785, 255);
  lblTotalRuamNumuric.Alignment = 1;
  lblTotalRuamNumuric.FontBold = true;
  lblTotalRuam.Move(3600, 8070, 8295, 255);
  lblPorOor.Move(3720, 8700, 5000, 255);
  lblPorOor.Alignment = 2;
  for (int k = kFirstDetail; k <= kLastDetail; ++k) {
    const int top = kDetailTops[k - kFirstDetail];
    lblData[k].Move(8295, top, 2700, 255);
    lblDataAmt[k].Move(11040, top, 1160, 255);
    lblDataAmt[k].Alignment = 1;
  }
  // Elements 7 to 17 are neither amounts nor detail lines, so they stay hidden.
  for (int k = 7; k <= 17; ++k) lblData[k].Visible = false;
  for (int k = 0; k < 38; ++k) {
    lblData[k].BackStyle = 0;
    lblDataAmt[k].BackStyle = 0;
  }

  reports::LayOutDailyMonthStrip("frmRP_Daily_2515",
                                 {picSelectMonth, lblOfMnth, lblCheckBox, imgCheckMark, picMyCalendar, imgBtnCancel});
}

void frmRP_Daily_2515::SetBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

void frmRP_Daily_2515::Form_Load() {
  ReportDayD8601 = 0;
  Report = reports::DailyReport2515{};
  passbookClosed_ = false;
  SetBackground(1);
  Move(mdMain::CallerTag == "CashBook" ? 7965 : 7900, kTop, kWidth, kHeight);
  picSelectMonth.Move(0, 2040);
  lblSchoolName.Caption = reports::SchoolLine(mdMain::CurSchoolName);
  lblPorOor.Caption = reports::DirectorTitleLine(mdMain::CurSchoolName);
  EmptyReport();
  lblData[0].BackStyle = 0;
}

void frmRP_Daily_2515::Form_Unload(int&) { reports::ReportUnload(); }

void frmRP_Daily_2515::EmptyReport() {
  for (int i = 0; i < 11; ++i) {
    lblBankAccNm[i].Caption = "";
    lblBankAccNm[i].Tag = "";
    lblBankAccNm[i].Visible = false;  // a passbook's name shows with its day
    lblBankYodBAL[i].Caption = "";
  }
  for (int i = 0; i < 6; ++i) lblJumNun[i].Caption = "";
  for (int k = kFirstDetail; k <= kLastDetail; ++k) {
    lblData[k].Caption = "";
    lblDataAmt[k].Caption = "";
  }
  lblTotalRuam.Caption = "";
}

void frmRP_Daily_2515::DetailLine(int k, const std::string& text, const std::string& amount) {
  // The panel ends at its last label: further lines are left out.
  if (k < kFirstDetail || k > kLastDetail) return;
  lblData[k].Caption = text;
  lblDataAmt[k].Caption = amount;
  lblData[k].Visible = true;
  lblDataAmt[k].Visible = true;
}

// Fills the form for one day. The order matters for the panel: the cash lines come first, because
// their last line decides where the subsidy detail begins.
void frmRP_Daily_2515::DailyReport2515DayClick(int64_t reportDate) {
  ReportDayD8601 = reportDate;
  // These two items show a dash for count and amount whatever the day, as nothing below overwrites
  // them.
  lblJumNun[1].Caption = "-";
  lblJumNun[3].Caption = "-";
  lblData[2].Caption = "-";
  lblData[4].Caption = "-";
  // Starts one below the heading line, which is written further down. The colour is reset with the
  // text because a negative subsidy may have left a line red.
  for (int k = kFirstDetail + 1; k <= kLastDetail; ++k) {
    lblData[k].Caption = "";
    lblDataAmt[k].Caption = "";
    lblDataAmt[k].ForeColor = kBlack;
  }
  Report = reports::ComputeDailyReport2515(reportDate);
  const reports::DailyReport2515& r = Report;

  // Cash in hand, with a line per fund.
  int line = kFirstDetail;
  for (size_t i = 0; i < r.cash.size(); ++i) {
    ++line;
    DetailLine(line, std::to_string(i + 1) + "." + r.cash[i].name, Amount(r.cash[i].amount, "#,###,###.00"));
  }
  lblData[0].Caption = r.anyCashGroup ? Amount(r.cashTotal, "#,###,###.00") : std::string("-");
  lblData[kFirstDetail].Caption = r.anyCashGroup ? "รายละเอียดเงินสดในมือ" : "";
  lblData[kFirstDetail].Visible = true;

  // A count appears only beside a sum, so both turn into dashes when the sum is zero. Advances and
  // deposits also get a dash for a count of zero.
  lblJumNun[0].Caption = r.chequeTotal.IsZero() ? std::string("-") : std::to_string(r.chequeFunds);
  lblCHQ.Caption = r.chequeTotal.IsZero() ? std::string("-") : Amount(r.chequeTotal, "#,###,###.#0");
  lblJumNun[2].Caption =
      r.advanceFunds == 0 || r.advanceTotal.IsZero() ? std::string("-") : std::to_string(r.advanceFunds);
  lblDebtBAL.Caption = r.advanceTotal.IsZero() ? std::string("-") : Amount(r.advanceTotal, "#,###,###.#0");
  lblJumNun[4].Caption =
      r.depositFunds == 0 || r.depositTotal.IsZero() ? std::string("-") : std::to_string(r.depositFunds);
  lblFZNBAL.Caption = r.depositTotal.IsZero() ? std::string("-") : Amount(r.depositTotal, "#,###,###.#0");

  lblJumNun[5].Caption = r.accounts == 0 ? std::string("-") : std::to_string(r.accounts);
  // The form has eleven rows, so a twelfth passbook is not listed. The count above and the bank
  // total below come from the report itself, not from this loop, and do not shrink with the list.
  for (size_t i = 0; i < r.passbooks.size() && i < 11; ++i) {
    const reports::Passbook& p = r.passbooks[i];
    // Cut by characters, not bytes: a Thai letter takes three bytes in UTF-8, and a byte cut could
    // split one. A name of 60 characters keeps its first 53.
    const std::string name = Utf8Length(p.name) > 53 ? Utf8Left(p.name, 53) : p.name;
    lblBankAccNm[i].Caption = std::to_string(i + 1) + "." + name;
    lblBankAccNm[i].Tag = p.id;
    lblBankAccNm[i].Visible = true;
    lblBankYodBAL[i].Caption = Amount(p.balance, "#,###,###.00");
  }
  if (!r.passbooks.empty()) lblBankBAL.Caption = Amount(r.bankTotal, "###,###,###.00");

  // The general-subsidy detail stands at its place, or below the cash lines when they reach it.
  const int heading = std::max(kSubsidyHeading, line + 1);
  // With three cash funds line is 21 and the heading stands at 25; with nine, line is 27 and the
  // heading moves to 28. With nineteen or more it falls beyond 37, where there is no label to
  // touch, hence the range check.
  if (r.subsidy.empty()) {
    if (heading <= kLastDetail) {
      lblData[heading].Caption = "";
      lblData[heading].Visible = false;
    }
  } else {
    DetailLine(heading, "รายละเอียด เงินอุดหนุนทั่วไปที่ฝากธนาคาร", "");
    for (size_t i = 0; i < r.subsidy.size(); ++i) {
      const int k = heading + 1 + static_cast<int>(i);
      DetailLine(k, std::to_string(i + 1) + ". " + r.subsidy[i].name, Amount(r.subsidy[i].amount, "#,###,###.00"));
      // DetailLine guards its own access but not this one. Amounts below zero are shown in red.
      if (k <= kLastDetail) lblDataAmt[k].ForeColor = r.subsidy[i].amount < Money() ? kRed : kBlack;
    }
  }

  const Money total = r.GrandTotal();
  lblTotalRuamNumuric.Caption = Amount(total, "#,###,###.00");
  lblTotalRuam.Caption = BahtTextInBrackets(total);
  imgBtnSelectDay.Visible = true;
  imgBtnPrint.Visible = true;
  SetBackground(3);
}

void frmRP_Daily_2515::SelectDayButton() {
  lblDateReport[0].Caption = "";
  imgBtnSelectDay.Visible = false;
  imgBtnPrint.Visible = false;
  for (int i = 0; i < 11; ++i) lblBankYodBAL[i].Caption = "";
  for (int i = 0; i < 6; ++i) lblJumNun[i].Caption = "";
  for (int k = kFirstDetail; k <= kLastDetail; ++k) {
    lblData[k].Caption = "";
    lblDataAmt[k].Caption = "";
  }
  lblTotalRuam.Caption = "";
  SetBackground(4);
  imgCheckMark.Visible = true;
  picMyCalendar.Visible = true;
  picSelectMonth.Visible = true;
}

void frmRP_Daily_2515::imgBtnCancel_Click() {
  picSelectMonth.Visible = false;
  Unload();
}

void frmRP_Daily_2515::lblBankAccNm_Click(int i) {
  const std::string id = lblBankAccNm[i].Tag;
  if (id.empty()) return;
  lblBankAccNm[i].BackStyle = 1;
  lblBankAccNm[i].BackColor = kPicked;
  // The choice travels through mdMain, so both values are set before the statement form loads. The
  // name is taken from Report because the caption carries a number and may be cut.
  mdMain::SelBB_Id = id;
  for (const reports::Passbook& p : Report.passbooks)
    if (p.id == id) mdMain::SelBB_Nm = p.name;
  forms::Form& statement = forms::FormByName("frmBookBank_Trans");
  statement.Load();
  statement.Show(forms::vbModal);
}

// Takes the highlight off all eleven rows, so it need not know which was clicked, and switches
// itself off so that it runs once per start.
void frmRP_Daily_2515::tmrHightLiht_Timer() {
  tmrHightLiht.Enabled = false;
  for (int i = 0; i < 11; ++i) {
    lblBankAccNm[i].ForeColor = kGrey;
    lblBankAccNm[i].BackStyle = 0;
  }
}

// The report stays up after its page, as the 2544 one does, for the next day.
void frmRP_Daily_2515::tmrPrinting_Timer() {
  tmrPrinting.Enabled = false;
  imgBtnSelectDay.Visible = true;
  imgBtnPrint.Visible = true;
}

// --- The print ---------------------------------------------------------------------------

void frmRP_Daily_2515::PrintDailyReport2515() {
  // Background 4 replaces the one that asks the user to print, and DoEvents lets the form redraw
  // before the print job begins.
  SetBackground(4);
  forms::DoEvents();
  // Hidden buttons keep a second click from starting another job. Every way out has to bring them
  // back: the two failures do so at once, success through tmrPrinting two seconds later.
  imgBtnSelectDay.Visible = false;
  imgBtnPrint.Visible = false;
  if (!reports::StartPortraitJob(reports::ReportDocName("รายงานเงินคงเหลือประจำวัน", ReportDayD8601))) {
    // Nothing was printed: the report stays, with its buttons.
    imgBtnSelectDay.Visible = true;
    imgBtnPrint.Visible = true;
    return;
  }
  print::Printer& P = print::DefaultPrinter();
  // The frame runs from 1.0 to 19.8 across. Rulings at 10.0 and 12.5 set off the amount column, so
  // right-aligned amounts end at 9.9, 12.4 and 19.6, just inside a ruling.
  P.Box(1.0, 3.0, 19.8, 17.8);
  P.Box(1.0, 3.0, 19.8, 4.6);
  P.Line(1.0, 20.7, 19.8, 20.7);
  P.Line(1.0, 24.1, 19.8, 24.1);
  P.Line(10.0, 3.0, 10.0, 17.8);
  P.Line(12.5, 3.0, 12.5, 17.8);
  const std::string school = mdMain::CurSchoolName;
  auto centred = [](double y, double x1, double x2, const std::string& t, bool bold = false) {
    core::PrintCenteredText(y, x1, x2, t, "CordiaUPC", 14, bold);
  };
  centred(0.5, 1.5, 19.8, "รายงานเงินคงเหลือประจำวัน", true);
  centred(1.3, 1.5, 19.8, reports::SchoolLine(school), true);
  centred(2.0, 1.5, 19.8, "ประจำวันที่  " + lblDateReport[0].Caption.get(), true);
  // The centred helper hands over its own face, size and weight, so the report font is set again
  // before plain text follows it.
  reports::SetReportFont(false);
  reports::PrintTextAt(4.8, 3.5, "รายการ");
  reports::PrintTextAt(10.6, 3.5, "จำนวนเงิน");
  reports::PrintTextAt(15.4, 3.5, "หมายเหตุ");
  P.Line(10.0, 16.6, 12.5, 16.6);
  reports::PrintTextAt(2.5, 18.0, lblTotalRuam.Caption);
  reports::PrintTextAt(5.0, 19.0, "(ลงชื่อ) .........................................................................");
  // The names the school's record holds stand under their signature lines.
  if (!Trim(mdMain::CurAdmNm).empty()) {
    centred(19.55, 5.8, 12.0, "(" + mdMain::CurAdmNm + ")");
    centred(20.1, 5.8, 12.0, reports::DirectorTitleLine(school));
  } else {
    centred(19.6, 5.8, 12.0, reports::DirectorTitleLine(school));
  }
  reports::SetReportFont(false);
  // In a face wider than the form was drawn for, the committee's sentence
  // would run off the sheet: it gets smaller until it ends at the frame.
  const std::string certified =
      "คณะกรรมการเก็บรักษาเงิน ได้ตรวจนับเงินและหลักฐานแทนตัวเงินถูกต้องตามรายงานข้างต้นแล้ว "
      "จึงได้รับฝากเก็บรักษาไว้";
  while (P.FontSize > 10 && 3.0 + P.TextWidth(certified) > 19.8) P.FontSize = P.FontSize - 0.5;
  reports::PrintTextAt(3.0, 21.0, certified);
  // The loop above may have lowered the size in half-point steps; this puts it back for the text
  // that follows.
  reports::SetReportFont(false);
  reports::PrintTextAt(1.0, 21.6, "ในลักษณะหีบห่อ");
  const double from[3] = {1.5, 8.0, 14.5}, to[3] = {6.0, 13.0, 19.0};
  const std::string members[3] = {mdMain::CurCommt1, mdMain::CurCommt2, mdMain::CurCommt3};
  // One name is enough to make room for all three: the dots move up from 22.6 to 22.4, names go at
  // 22.9 and the title moves down from 23.2 to 23.4.
  const bool named = !Trim(members[0] + members[1] + members[2]).empty();
  for (int i = 0; i < 3; ++i) {
    centred(named ? 22.4 : 22.6, i == 0 ? 1.8 : from[i], to[i],
            ".......................................................");
    if (named) centred(22.9, from[i], to[i], "(" + members[i] + ")");
    centred(named ? 23.4 : 23.2, from[i], to[i], "กรรมการ");
  }
  reports::SetReportFont(false);
  reports::PrintTextAt(3.0, 24.6, "ข้าพเจ้า ผู้ได้รับมอบหมายได้รับเงินและเอกสารแทนตัวเงินตามรายละเอียดข้างต้นนี้ไปแล้ว");
  reports::PrintTextAt(1.0, 25.2, "เมื่อวันที่............. เดือน.................................... พ.ศ................ ");
  reports::PrintDottedLine(11.0, 26.2, 19.8, "ลงชื่อ ........................................................ผู้รับเงิน");
  reports::PrintDottedLine(11.0, 26.8, 19.8,
                           "ลงชื่อ ........................................................หัวหน้าหน่วยงานย่อย");

  // The rows point to the labels, so the paper repeats the screen. Cash in hand has no count and
  // no unit, hence the null pointer and the empty text that the loop tests for.
  const struct {
    const char* item;
    forms::Label* count;
    const char* unit;
    forms::Label* amount;
  } rows[7] = {{"เงินสดในมือ", nullptr, "", &lblData[0]},
               {"เช็ค", &lblJumNun[0], "ฉบับ", &lblCHQ},
               {"ใบสำคัญรองจ่าย", &lblJumNun[1], "ฉบับ", &lblData[2]},
               {"สัญญารับรองการยืมเงิน", &lblJumNun[2], "ฉบับ", &lblDebtBAL},
               {"ใบเบิกเงินเพื่อจ่ายในราชการ", &lblJumNun[3], "ฉบับ", &lblData[4]},
               {"สมุดคู่ฝากส่วนราชการผู้เบิก", &lblJumNun[4], "เล่ม", &lblFZNBAL},
               {"สมุดเงินฝากธนาคาร", &lblJumNun[5], "เล่ม", &lblBankBAL}};
  // The remark column runs two rows further than the table, so the panel's
  // last two lines reach the paper too.
  for (int r = 0; r < 20; ++r) {
    const double y = 4.6 + 0.6 * r;
    if (r < 7) {
      reports::SetReportFont(false);
      reports::PrintTextAt(1.2, y, rows[r].item);
      if (rows[r].count) reports::PrintAmountAt(6.4, y, rows[r].count->Caption);
      if (*rows[r].unit) reports::PrintTextAt(7.1, y, rows[r].unit);
      reports::PrintAmountAt(12.4, y, rows[r].amount->Caption);
    } else if (r < 18) {
      reports::SetReportFont(false, 12);
      if (!lblBankAccNm[r - 7].Caption->empty()) reports::PrintTextAt(1.5, y, lblBankAccNm[r - 7].Caption);
      reports::PrintAmountAt(9.9, y, lblBankYodBAL[r - 7].Caption);
    }
    reports::SetReportFont(false, 12);
    const std::string remark = lblData[kFirstDetail + r].Caption;
    if (!remark.empty()) reports::PrintTextAt(12.6, y, remark);
    // Row 0 of the panel is its heading and has no amount.
    if (r > 0) reports::PrintAmountAt(19.6, y, lblDataAmt[kFirstDetail + r].Caption);
  }
  reports::SetReportFont(false);
  reports::PrintAmountAt(12.4, 16.9, lblTotalRuamNumuric.Caption);
  // A job that fails at its end is handled like one that did not start: the report stays and its
  // buttons return at once.
  if (!core::EndPrintJob()) {
    imgBtnSelectDay.Visible = true;
    imgBtnPrint.Visible = true;
    return;
  }
  tmrPrinting.Enabled = true;
}
