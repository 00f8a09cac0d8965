/*
 * Shows the day's report item by item, with cash, bank and general-subsidy details beside it, and
 * marks the amounts that register panels also show. RunAudit first calls the ShowReport methods,
 * which fill cashLines_, bankLines_, subsidyLines_ and the running totals, then fills the panels
 * and calls the Match methods. Those write marks into the lists and into sheet_, and the marker
 * rows are filled from them afterwards, so this order must stay. The three lists hold the full
 * data, while ShowCashLines, ShowBankLines and ShowSubsidyLines draw the part in view. Totals for
 * the summary go out through mdMain and ReportDetailTotals.
 */
#include "audit/frmAudit04.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "reports/daily_2515.h"

MT_SCREEN_INSTANCE(frmAudit04)

using audit::AmountText;
using audit::kBankRows;
using audit::kCashDetailRows;
using audit::kSubsidyRows;
using audit::ReadAmount;

namespace {

// Rows of the three lists are kLine apart, so account row 2, counted from 0, stands at 3825 + 2 *
// 255 = 4335.
constexpr int kAccountTop = 3825, kLine = 255;
constexpr int kCashDetailTop = 2100, kSubsidyTop = 4100;
// The trailing blanks keep this right-aligned text away from the amount beside it;
// PrintReportLines trims them off.
const char* const kTotalLine = "รวม   ";

bool Empty(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }
// Strips blanks at both ends, tabs not included. A text of blanks alone gives "", which lets
// callers test for an empty caption after trimming.
std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string Pattern(Money m, const char* pattern) { return FormatMoneyText(FormatNumberPattern(m, pattern)); }

void Opaque(forms::Label& l, long colour) {
  l.BackStyle = 1;
  l.BackColor = colour;
}

// A line of the cash-in-hand detail: a fund's on the left, the total's on the right and underlined.
void ShowCashDetailLine(forms::Label& name, forms::Label& amount, const std::string& text, Money sum, bool total) {
  name.Caption = text;
  name.Alignment = total ? forms::vbRightJustify : forms::vbLeftJustify;
  name.BackStyle = 0;
  name.Visible = true;
  Opaque(amount, total ? audit::kCashTotalShade : audit::kCashShade);
  amount.SetAttr("FontUnderline", total ? "1" : "0");
  amount.Caption = AmountText(sum);
  amount.Visible = true;
}

}  // namespace

// Places the controls, loads the fixed pictures and hides the result marks until a run has
// something to show. The scroll handlers only move the first line in view and redraw, so the marks
// have to be kept in the line lists.
frmAudit04::frmAudit04() : audit::AuditScreen("frmAudit04", audit::Variant::Secondary) {
  Picture = Background("frmAudit04", {{4425, 1560, "รายการ", 9},
                                      {10400, 1560, "จำนวนเงิน", 9},
                                      {12435, 1560, "หมายเหตุ", 9},
                                      {4425, 1830, "เงินสดในมือ", 9},
                                      {4425, 2130, "เช็ค                       ฉบับ", 9},
                                      {4425, 2370, "ใบสำคัญรองจ่าย", 9},
                                      {4425, 2685, "สัญญารับรองการยืมเงิน", 9},
                                      {4425, 2970, "ใบเบิกเงินเพื่อจ่ายในราชการ", 9},
                                      {4425, 3270, "สมุดคู่ฝากส่วนราชการผู้เบิก       เล่ม", 9},
                                      {4425, 3560, "สมุดเงินฝากธนาคาร                 เล่ม", 9},
                                      {8800, 7050, "รวม", 9}});

  // Grey numbers exist for 1 to 9 only. ShowReportBankAccounts checks the count and takes the
  // ordinary number from the tenth account on.
  for (int n = 1; n <= 9; ++n) imgListOdrGray.Add(MarkerPicture("GRY", n));
  for (int n = 1; n <= 11; ++n) {
    forms::Picture brace;
    brace.id = "frmAudit04.brace." + std::to_string(n);
    brace.style = "marker";
    brace.title = "}";
    // Entry n of the list is the brace for n account rows, so four rows get a height of 1020.
    // MatchBankAccounts picks the entry by the row count, which makes the order of adding matter.
    brace.height = n * kLine;
    imgListPK.Add(brace);
  }

  // Report column.
  const int itemTops[7] = {1830, 2130, 2370, 2685, 2970, 3270, 3825};
  // The array follows the printed items from top to bottom. lblCHQ and lblDebtBAL stand in the
  // places of lblData[1] and lblData[3], which are hidden below.
  forms::Label* items[7] = {&lblData[0], &lblCHQ, &lblData[2], &lblDebtBAL, &lblData[4], &lblFZNBAL, &lblBankBAL};
  for (int i = 0; i < 7; ++i) {
    items[i]->Move(10200, itemTops[i], 1785, 255);
    items[i]->Alignment = forms::vbRightJustify;
    items[i]->BackStyle = 0;
  }
  lblData[1].Visible = false;
  lblData[3].Visible = false;
  for (int i = 0; i < 6; ++i) {
    // The cash item has no count, so count i belongs to item i + 1: lblJumNun[0] stands beside the
    // cheques and lblJumNun[5] beside the bank passbooks.
    lblJumNun[i].Move(6720, itemTops[i + 1], 645, 255);
    lblJumNun[i].Alignment = forms::vbCenter;
    lblJumNun[i].BackStyle = 0;
  }
  lblTotalRuamNumuric.Move(10200, 7050, 1785, 255);
  lblTotalRuamNumuric.Alignment = forms::vbRightJustify;
  lblTotalRuamNumuric.BackStyle = 0;
  imgCSHAmt.Move(12000, 1830, 255, 255);
  imgCSHAmt.Picture = TickPicture();
  imgCHQRubAmt.Move(12000, 2130, 255, 255);
  imgCHQRubAmt.Picture = TickPicture();
  for (int i = 0; i < 5; ++i) {
    imgYuum[i].Move(12000 + 270 * i, 2685, 255, 255);
    imgYuum[i].Picture = MarkerPicture("YMM", i + 1);
    imgFZN[i].Move(12000 + 270 * i, 3270, 255, 255);
    imgFZN[i].Picture = MarkerPicture("GRN", i + 1);
  }

  // Cash-in-hand detail.
  lblHNDNmTitle.Move(12435, 1830, 3600, 255);
  imgCSHDetail.Move(12135, 1830, 255, 255);
  imgCSHDetail.Picture = MarkerPicture("CSH", 0);
  for (int i = 0; i < kCashDetailRows; ++i) {
    const int top = kCashDetailTop + kLine * i;
    imgOdr_CSHDetail_inRept[i].Move(12135, top, 255, 255);
    imgOdr_CSHDetail_inRept[i].Picture = MarkerPicture("CSH", i + 1);
    lblName_CSHDetail_inRept[i].Move(12435, top, 2300, 255);
    lblAmt_CSHDetail_inRept[i].Move(14805, top, 1500, 255);
    lblAmt_CSHDetail_inRept[i].Alignment = forms::vbRightJustify;
    imgYodCSH_inRept_Right[i].Move(16320, top, 180, 255);
    imgYodCSH_inRept_Right[i].Picture = TickPicture();
  }
  vsbCashDetail.Move(16520, kCashDetailTop, 240, kLine * (kCashDetailRows - 1) + 255);
  vsbCashDetail.Min = 0;
  vsbCashDetail.Max = 0;
  vsbCashDetail.SmallChange = 1;
  vsbCashDetail.LargeChange = kCashDetailRows;
  vsbCashDetail.Visible = false;
  vsbCashDetail.onChange = [this] {
    firstCash_ = vsbCashDetail.Value;
    ShowCashLines();
  };
  // Eleven rows of the detail lie outside the fold-out, so the bar is 255 * 10 + 255 = 2805 high,
  // although a page of it is twenty rows.
  vsbSubsidyDetail.Move(16520, kSubsidyTop, 240, kLine * 10 + 255);
  vsbSubsidyDetail.Min = 0;
  vsbSubsidyDetail.Max = 0;
  vsbSubsidyDetail.SmallChange = 1;
  vsbSubsidyDetail.LargeChange = kSubsidyRows;
  vsbSubsidyDetail.Visible = false;
  vsbSubsidyDetail.onChange = [this] {
    firstSubsidy_ = vsbSubsidyDetail.Value;
    ShowSubsidyLines();
  };

  // Bank accounts.
  for (int i = 0; i < kBankRows; ++i) {
    const int top = kAccountTop + kLine * i;
    imgOdr[i].Move(4150, top, 255, 255);
    lblBankAccNm[i].Move(4425, top, 3900, 255);
    lblEachYod_BankAccReport[i].Move(8415, top, 1500, 255);
    lblEachYod_BankAccReport[i].Alignment = forms::vbRightJustify;
    imgRight[i].Move(9950, top, 180, 255);
    imgRight[i].Picture = TickPicture();
  }
  vsbBankRows.Move(3880, kAccountTop, 240, kLine * kBankRows);
  vsbBankRows.Min = 0;
  vsbBankRows.Max = 0;
  vsbBankRows.SmallChange = 1;
  vsbBankRows.LargeChange = kBankRows;
  vsbBankRows.Visible = false;
  vsbBankRows.onChange = [this] {
    firstBank_ = vsbBankRows.Value;
    ShowBankLines();
  };
  for (int p = 1; p <= 10; ++p) {
    // Slot p stands half a row below the top of account row p, between rows p and p + 1. Slot 1 is
    // at 3825 + 127 = 3952.
    imgYodTeeRuam[p].Move(7800, kAccountTop + kLine * (p - 1) + kLine / 2, 255, 255);
    // The tag names the two rows with two digits each: p = 1 gives "01A02", p = 9 gives "09A10"
    // and p = 10 gives "10A11".
    imgYodTeeRuam[p].Tag =
        (p < 10 ? "0" : "") + std::to_string(p) + "A" + (p + 1 < 10 ? "0" : "") + std::to_string(p + 1);
    forms::Picture pair = MarkerPicture("PAIR", p);
    imgYodTeeRuam[p].Picture = pair;
  }
  imgYodTeeRuam[0].Visible = false;
  imgPeekKa.Move(10000, kAccountTop, 180, kLine);
  imgNotice01.Move(4000, 6650, 6180, 435);
  forms::Picture notice;
  notice.id = "frmAudit04.notice";
  notice.style = "alert";
  notice.title = "เงินอุดหนุนทั่วไปฝากธนาคาร มียอดเงินตามบัญชีมากกว่ายอดรวมรายละเอียด";
  imgNotice01.Picture = notice;
  imgNoRem.Move(3700, 6650, 255, 255);

  // General-subsidy detail: lines 11..19 in the fold-out panel.
  lblSSDYNmTitle.Move(12435, kSubsidyTop - 280, 3600, 255);
  imgOrderOf_GSSDYAcc.Move(12135, kSubsidyTop - 280, 255, 255);
  picExpandBnkDetail.Move(12030, 7280, 4455, 2775);
  picExpandBnkDetail.BorderStyle = 1;
  for (int i = 0; i < kSubsidyRows; ++i) {
    // Indexes 11 to 19 belong to the fold-out. It becomes the container of their controls, so left
    // 405 and top 120 count from its corner and not from the form's.
    const bool folded = i >= 11;
    const int left = folded ? 405 : 12435;
    const int top = folded ? 120 + kLine * (i - 11) : kSubsidyTop + kLine * i;
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&lblSSDYNm[i], &lblSSDYAmt[i], &imgOdrOfSSDY[i], &imgSSDYinBNKMark[i]})
      if (folded) c->SetContainer(picExpandBnkDetail);
    imgOdrOfSSDY[i].Move(left - 300, top, 255, 255);
    imgOdrOfSSDY[i].Picture = MarkerPicture("SSDY", i + 1);
    lblSSDYNm[i].Move(left, top, 2300, 255);
    lblSSDYAmt[i].Move(left + 2370, top, 1500, 255);
    lblSSDYAmt[i].Alignment = forms::vbRightJustify;
    imgSSDYinBNKMark[i].Move(left + 3885, top, 180, 255);
    imgSSDYinBNKMark[i].Picture = TickPicture();
  }
  pic_Up_Down1.Move(15880, 3780, 375, 360);
  pic_Up_Down2.Move(15880, 3780, 375, 360);
  forms::Picture up;
  up.id = "frmAudit04.arrow.up";
  up.style = "button";
  up.title = "▲";
  up.foreColor = audit::kRed;
  pic_Up_Down1.Picture = up;
  forms::Picture down = up;
  down.id = "frmAudit04.arrow.down";
  down.title = "▼";
  pic_Up_Down2.Picture = down;
  pic_Up_Down1.onClick = [this] { pic_Up_Down1_Click(); };
  pic_Up_Down2.onClick = [this] { pic_Up_Down2_Click(); };

  for (forms::Control* c : std::initializer_list<forms::Control*>{&imgCSHAmt, &imgCHQRubAmt, &imgCSHDetail, &imgPeekKa,
                                                                  &imgNotice01, &imgNoRem, &imgOrderOf_GSSDYAcc,
                                                                  &picExpandBnkDetail, &pic_Up_Down1, &pic_Up_Down2})
    c->Visible = false;
  for (auto* arr : {&imgYuum, &imgFZN}) arr->ForEach([](forms::Image& i, int) { i.Visible = false; });
  for (auto* arr : {&imgOdr_CSHDetail_inRept, &imgYodCSH_inRept_Right})
    arr->ForEach([](forms::Image& i, int) { i.Visible = false; });
  for (auto* arr : {&imgOdr, &imgRight, &imgYodTeeRuam}) arr->ForEach([](forms::Image& i, int) { i.Visible = false; });
  for (auto* arr : {&imgOdrOfSSDY, &imgSSDYinBNKMark}) arr->ForEach([](forms::Image& i, int) { i.Visible = false; });
  // These labels repeat the match state of the account rows in view. ShowBankLines rewrites them
  // from bankLines_ on every redraw, so a value set here directly would be lost.
  for (auto* arr : {&lblBookBNK_Correct, &lblBookBNK_TblNo}) arr->SetContainer(Frame1);
  for (auto* arr : {&lblBankAccNm, &lblEachYod_BankAccReport, &lblName_CSHDetail_inRept, &lblAmt_CSHDetail_inRept,
                    &lblSSDYNm, &lblSSDYAmt})
    arr->ForEach([](forms::Label& l, int) { l.BackStyle = 0; });
  lblHNDNmTitle.BackStyle = 0;
  lblSSDYNmTitle.BackStyle = 0;
}

// Folds the extra subsidy lines away. The two arrows share one place on the form, so each handler
// hides its own arrow and shows the other.
void frmAudit04::pic_Up_Down1_Click() {
  picExpandBnkDetail.Visible = false;
  pic_Up_Down1.Visible = false;
  pic_Up_Down2.Visible = true;
}

void frmAudit04::pic_Up_Down2_Click() {
  pic_Up_Down2.Visible = false;
  pic_Up_Down1.Visible = true;
  // The fold-out is brought to the front before it is shown, so that controls lying at the same
  // place do not cover it.
  picExpandBnkDetail.ZOrder(0);
  picExpandBnkDetail.Visible = true;
}

// --- Report items -----------------------------------------------------------------

void frmAudit04::ShowReportCash() {
  // The audit only reads: the cash on hand that payments are checked against stays.
  const std::vector<audit::FundSum>& funds = report_.cash;
  std::vector<audit::FundSum> shown;
  Money total;
  for (const audit::FundSum& f : funds) {
    // Funds at zero get no line, but the tests on funds below look at the unfiltered list. A day
    // whose funds are all zero is therefore not treated like a day without any fund, and gets no
    // "-".
    if (f.sum.IsZero()) continue;
    shown.push_back(f);
    total += f.sum;
  }
  // The total line appears for a positive total only. Funds of 500 and -500 keep their two lines
  // and have no total beneath them.
  const bool totalLine = !funds.empty() && total > Money();
  // Any number of lines: the detail shows six at a time and scrolls.
  cashLines_.clear();
  for (const audit::FundSum& f : shown) cashLines_.push_back({FundName(f.fid), f.sum, false, false});
  if (!shown.empty()) imgCSHAmt.Visible = true;
  mdMain::AudCshDetail = total;
  if (funds.empty()) {
    // ShowCashLines tests for this very text to leave the first row alone when there are no lines,
    // so it has to be set before that call.
    lblName_CSHDetail_inRept[0].Caption = "-";
    imgCSHDetail.Visible = false;
  } else if (total > Money()) {
    Opaque(lblData[0], audit::kCashTotalShade);
    lblData[0].Caption = AmountText(total);
    lblHNDNmTitle.BackStyle = 0;
    lblHNDNmTitle.SetAttr("FontUnderline", "1");
    lblHNDNmTitle.Caption = "รายละเอียดเงินสดในมือ";
    lblHNDNmTitle.Visible = true;
    imgCSHDetail.Visible = true;
  }
  ReportCashTotal = total;
  mdMain::AudCshReport = total;
  if (totalLine) {
    cashLines_.push_back({kTotalLine, total, true, false});
    lblYodRuam_NaiTRept[0].Caption = AmountText(total);
  }
  const int more = std::max(0, static_cast<int>(cashLines_.size()) - kCashDetailRows);
  vsbCashDetail.Max = more;
  vsbCashDetail.Visible = more > 0;
  firstCash_ = 0;
  vsbCashDetail.Value = 0;
  ShowCashLines();
}

// Redraws the six rows from cashLines_. The number and tick are hidden first, because rows past
// the end of the list leave the loop early and would otherwise keep the pictures of the former
// view.
void frmAudit04::ShowCashLines() {
  for (int r = 0; r < kCashDetailRows; ++r) {
    const size_t n = static_cast<size_t>(firstCash_ + r);
    imgOdr_CSHDetail_inRept[r].Visible = false;
    imgYodCSH_inRept_Right[r].Visible = false;
    if (n >= cashLines_.size()) {
      // "-" stands on the first row of a day without any cash row.
      if (!(r == 0 && cashLines_.empty() && lblName_CSHDetail_inRept[0].Caption.get() == "-")) {
        lblName_CSHDetail_inRept[r].Caption = "";
        lblAmt_CSHDetail_inRept[r].Caption = "";
        lblAmt_CSHDetail_inRept[r].BackStyle = 0;
      }
      continue;
    }
    const CashLine& l = cashLines_[n];
    ShowCashDetailLine(lblName_CSHDetail_inRept[r], lblAmt_CSHDetail_inRept[r], l.name, l.sum, l.total);
    if (!l.total) {
      imgOdr_CSHDetail_inRept[r].Picture = MarkerPicture("CSH", static_cast<int>(n) + 1);
      imgOdr_CSHDetail_inRept[r].Visible = true;
    }
    imgYodCSH_inRept_Right[r].Visible = l.tick;
  }
}

void frmAudit04::ShowReportCheques() {
  int count = 0;
  for (const audit::FundSum& f : report_.cheques) {
    // This adds to a member, so RunAudit must set it to zero beforehand. The totals of advances,
    // deposits and the subsidy detail work the same way.
    ReportChequeTotal += f.sum;
    ++count;
  }
  mdMain::AudChqReport = ReportChequeTotal;
  if (!ReportChequeTotal.IsZero()) {
    lblJumNun[0].Caption = std::to_string(count);
    lblCHQ.BackStyle = 0;
    lblCHQ.Caption = Pattern(ReportChequeTotal, "#,###,###.#0");
    imgCHQRubAmt.Visible = true;
  } else {
    lblJumNun[0].Caption = "-";
    lblCHQ.Caption = "-";
    imgCHQRubAmt.Visible = false;
  }
}

void frmAudit04::ShowReportAdvances() {
  int count = 0;
  for (const audit::FundSum& f : report_.advances) {
    // The labels keep the codes of the first four funds, and MatchAdvances reads them back from
    // there. The sum and the count cover every entry.
    if (count < 4) lblFIDCode_YMM[count].Caption = f.fid;
    ReportAdvanceTotal += f.sum;
    ++count;
  }
  mdMain::AudYmmReport = ReportAdvanceTotal;
  if (!ReportAdvanceTotal.IsZero()) {
    lblJumNun[2].Caption = std::to_string(count);
    lblDebtBAL.Caption = Pattern(ReportAdvanceTotal, "#,###,###.#0");
  } else {
    lblDebtBAL.Caption = "-";
    lblJumNun[2].Caption = "-";
    imgYuum.ForEach([](forms::Image& i, int) { i.Visible = false; });
  }
  // Comes last because it may replace the caption just written with the sum of the open loan
  // contracts. ReportAdvanceTotal is not changed by it, so the screen's grand total still uses the
  // advances.
  SumOpenLoanContracts();
}

void frmAudit04::SumOpenLoanContracts() {
  const std::optional<Money> open = audit::OpenLoanContracts(ChosenD8601);
  if (open) {
    mdMain::AudYmmTabean = *open;
    lblDebtBAL.Caption = Pattern(*open, "#,###,###.#0");
  } else {
    // Without a result the register side is set to zero, so no figure of an earlier run stays in
    // it, and the caption written by the caller remains.
    mdMain::AudYmmTabean = Money();
  }
}

void frmAudit04::ShowReportAreaDeposit() {
  int count = 0;
  for (const audit::FundSum& f : report_.deposits) {
    if (count < 4) imgFZN[count].Visible = true;
    ReportDepositTotal += f.sum;
    ++count;
  }
  if (!ReportDepositTotal.IsZero()) {
    lblJumNun[4].Caption = std::to_string(count);
    lblFZNBAL.Caption = Pattern(ReportDepositTotal, "#,###,###.#0");
    lblYodRuam_NaiTRept[2].Caption = AmountText(ReportDepositTotal);
  } else {
    lblFZNBAL.Caption = "-";
  }
}

// Builds one line per account in the order of BookBankAccounts and adds up their balances. An
// account missing from the balances counts as zero and still gets its line, so an account's number
// is its place in the list.
void frmAudit04::ShowReportBankAccounts() {
  mdMain::AudBnkReport = Money();
  mdMain::AudSsdyBnk = Money();
  const std::vector<audit::Account> accounts = audit::BookBankAccounts();
  const int c = static_cast<int>(accounts.size());
  lblJumNun[5].Caption = c == 0 ? "-" : std::to_string(c);
  // Every account's balance in one read, as the 2515 report reads them; bank money
  // that names no account counts in the total as it does there.
  const std::map<std::string, Money> balances = reports::ReadAccountBalances(ChosenD8601);
  std::vector<std::string> ids;
  for (const audit::Account& a : accounts) ids.push_back(a.id);
  // The sum starts with the money that names no account: 200 of it and accounts of 1,000 and 300
  // make 1,500, although the rows themselves show 1,300.
  Money total = reports::MoneyOfNoAccount(balances, ids);
  mdMain::AudBnkReport = total;
  bankLines_.clear();
  for (int i = 0; i < c; ++i) {
    const audit::Account& a = accounts[static_cast<size_t>(i)];
    const auto found = balances.find(a.id);
    const Money balance = found == balances.end() ? Money() : found->second;
    total += balance;
    mdMain::AudBnkReport = total;
    BankLine line;
    line.name = forms::CharLeft(a.name, 53);
    const forms::Picture own = MarkerPicture("BNK", i + 1);
    const forms::Picture grey = i < imgListOdrGray.Count() ? imgListOdrGray.ListImages(i + 1).Picture : own;
    // Without a general-subsidy account no row stands for it.
    if (!SubsidyAccountNo.empty() && a.id == SubsidyAccountNo) {
      // The balance is kept apart for the comparison with the fund detail. The row's grey number
      // is also given to the notice and to the title of the detail, which ties the three together
      // on the screen.
      SubsidyAccountBalance = balance;
      mdMain::AudSsdyBnk = balance;
      line.order = grey;
      imgNoRem.Picture = grey;
      line.subsidy = true;
      line.shade = audit::kSubsidyAccountShade;
      line.amount = AmountText(balance);
      imgOrderOf_GSSDYAcc.Picture = grey;
      imgOrderOf_GSSDYAcc.Visible = true;
    } else if (balance > Money()) {
      line.order = own;
      line.shade = audit::kBankShade;
      line.amount = AmountText(balance);
    } else {
      // An account at zero or below gets a grey number and no amount text. The empty text keeps it
      // out of the matching later on, while its balance is already in the total.
      line.order = grey;
    }
    bankLines_.push_back(line);
  }
  const int more = std::max(0, c - kBankRows);
  vsbBankRows.Max = more;
  vsbBankRows.Visible = more > 0;
  firstBank_ = 0;
  vsbBankRows.Value = 0;
  ShowBankLines();
  // The caption is written when there is an account or some money without one, so a single account
  // at zero still has its total set.
  if (c >= 1 || !total.IsZero()) {
    lblBankBAL.Caption = Pattern(total, "###,###,###.00");
    ReportBankTotal = total;
    lblYodRuam_NaiTRept[1].Caption = AmountText(total);
  }
}

// Copies the lines in view to the eleven rows and clears the rest. It has to be called again after
// a change to bankLines_ or pair_, as nothing else brings those to the screen.
void frmAudit04::ShowBankLines() {
  for (int r = 0; r < kBankRows; ++r) {
    const size_t n = static_cast<size_t>(firstBank_ + r);
    const BankLine* b = n < bankLines_.size() ? &bankLines_[n] : nullptr;
    lblBankAccNm[r].Caption = b ? b->name : std::string();
    lblEachYod_BankAccReport[r].Caption = b ? b->amount : std::string();
    lblEachYod_BankAccReport[r].Tag = b && b->subsidy ? "G" : "";
    if (b && b->shade >= 0) Opaque(lblEachYod_BankAccReport[r], b->shade);
    else lblEachYod_BankAccReport[r].BackStyle = 0;
    if (b) imgOdr[r].Picture = b->order;
    imgOdr[r].Visible = b != nullptr;
    imgRight[r].Visible = b && b->tick;
    lblBookBNK_Correct[r].Caption = b ? b->correct : std::string();
    lblBookBNK_TblNo[r].Caption = b ? b->panel : std::string();
  }
  // The pair's mark stands between its two rows, when both are in view.
  for (int p = 1; p <= 10; ++p) {
    // pair_ is a row number in the whole list, and p is a slot in the view. Pair 14 with ten rows
    // scrolled off takes slot 4. The ten slots cover exactly the pairs whose two rows both fit
    // into eleven rows.
    const bool shown = pair_ > 0 && pair_ - firstBank_ == p;
    if (shown) imgYodTeeRuam[p].Picture = MarkerPicture("PAIR", pair_);
    imgYodTeeRuam[p].Visible = shown;
  }
}

void frmAudit04::ShowReportSubsidyDeposits() {
  subsidyLines_.clear();
  // No general-subsidy account: no detail to read.
  const std::vector<audit::FundSum> funds = SubsidyAccountNo.empty() ? std::vector<audit::FundSum>{} : report_.account;
  const int n = static_cast<int>(funds.size());
  pic_Up_Down1.Visible = n > 9;
  for (const audit::FundSum& f : funds) SubsidyDetailTotal += f.sum;
  mdMain::AudSsdyBnkDetail = SubsidyDetailTotal;
  lblSSDYNmTitle.BackStyle = 0;
  if (n >= 1) {
    lblSSDYNmTitle.SetAttr("FontUnderline", "1");
    lblSSDYNmTitle.Caption = "รายละเอียดเงินอุดหนุนทั่วไป ฝากธนาคาร";
    lblSSDYNmTitle.Visible = true;
  } else {
    lblSSDYNmTitle.Caption = "";
    lblSSDYNmTitle.Visible = false;
  }
  for (const audit::FundSum& f : funds) subsidyLines_.push_back({FundName(f.fid), f.sum, false, false});
  if (n >= 1) subsidyLines_.push_back({kTotalLine, SubsidyDetailTotal, true, false});
  // The total line is included here, so nineteen funds fill the twenty rows and the twentieth fund
  // makes the list scroll.
  const int more = std::max(0, static_cast<int>(subsidyLines_.size()) - kSubsidyRows);
  vsbSubsidyDetail.Max = more;
  vsbSubsidyDetail.Visible = more > 0;
  firstSubsidy_ = 0;
  vsbSubsidyDetail.Value = 0;
  ShowSubsidyLines();
  // Ten funds and their total are eleven lines and fit outside the fold-out. The eleventh fund
  // pushes the total to index 11, the first folded row, so the panel has to open.
  picExpandBnkDetail.Visible = n > 10;
  if (n > 10) picExpandBnkDetail.ZOrder(0);
}

// Draws the twenty rows from subsidyLines_, the folded ones included; whether those can be seen
// depends on the fold-out alone. As with the cash lines, numbers and ticks are hidden before the
// check for the end of the list.
void frmAudit04::ShowSubsidyLines() {
  for (int r = 0; r < kSubsidyRows; ++r) {
    const size_t n = static_cast<size_t>(firstSubsidy_ + r);
    imgOdrOfSSDY[r].Visible = false;
    imgSSDYinBNKMark[r].Visible = false;
    if (n >= subsidyLines_.size()) {
      lblSSDYNm[r].Caption = "";
      lblSSDYAmt[r].Caption = "";
      lblSSDYAmt[r].BackStyle = 0;
      continue;
    }
    const CashLine& l = subsidyLines_[n];
    lblSSDYNm[r].Caption = l.name;
    lblSSDYNm[r].Alignment = l.total ? forms::vbRightJustify : forms::vbLeftJustify;
    lblSSDYNm[r].BackStyle = 0;
    lblSSDYNm[r].Visible = true;
    Opaque(lblSSDYAmt[r], l.total ? audit::kSubsidyAccountShade : audit::kSubsidyShade);
    lblSSDYAmt[r].SetAttr("FontUnderline", l.total ? "1" : "0");
    // A fund below zero is drawn bold and red. Weight and colour are set on every redraw, because
    // a scrolled row may have shown a negative amount just before.
    const bool negative = !l.total && l.sum < Money();
    lblSSDYAmt[r].FontBold = negative;
    lblSSDYAmt[r].ForeColor = negative ? audit::kRed : audit::kBlack;
    lblSSDYAmt[r].Caption = AmountText(l.sum);
    lblSSDYAmt[r].Visible = true;
    imgOdrOfSSDY[r].Picture = MarkerPicture("SSDY", static_cast<int>(n) + 1);
    imgOdrOfSSDY[r].Visible = !l.total;
    imgSSDYinBNKMark[r].Visible = l.tick;
  }
}

// --- The run ------------------------------------------------------------------------

void frmAudit04::MatchCash(const PanelAmounts& p) {
  // Compares each cash line with each panel and does not stop at the first hit, so one line can
  // mark several panels. When two lines have the same amount, the later one's number stays on the
  // panel.
  for (size_t k = 0; k < cashLines_.size(); ++k) {
    CashLine& line = cashLines_[k];
    if (line.total) continue;
    // The test below is for exact equality, so the sum is first brought to whole satang. RunAudit
    // rounds in the same way when it fills the cash marker row.
    const Money amount = line.sum.RoundedToSatang();
    for (size_t l = 0; l < sheet_.panels.size(); ++l) {
      if (!p.cashShown[l] || p.cash[l] != amount) continue;
      sheet_.panels[l].cashMark = MarkerPicture("CSH", static_cast<int>(k) + 1);
      line.tick = true;
    }
  }
  ShowCashLines();
}

// Matches by fund code and not by amount: a panel of a fund with advances is flagged whatever its
// figures are. Nothing happens unless the total of the advances is above zero.
void frmAudit04::MatchAdvances() {
  if (ReportAdvanceTotal <= Money()) return;
  for (int k = 0; k < 5; ++k) {
    const std::string code = lblFIDCode_YMM[k].Caption;
    if (code.empty()) continue;
    for (audit::Panel& panel : sheet_.panels) {
      if (code != panel.fid) continue;
      panel.advance = true;
      imgYuum[k].Visible = true;
    }
  }
}

void frmAudit04::MatchDeposit(const PanelAmounts& p) {
  const std::string count = Trimmed(lblJumNun[4].Caption);
  // std::stoi throws on a text without digits, so the empty caption and the "-" are turned into 0
  // before it is called.
  const int n = count.empty() || count == "-" ? 0 : std::stoi(count);
  const std::string report = Trimmed(lblFZNBAL.Caption);
  if (report.empty() || report == "-") return;
  const Money amount = ReadAmount(report);
  for (int k = 0; k < n; ++k)
    for (size_t l = 0; l < sheet_.panels.size(); ++l)
      if (p.depositShown[l] && p.deposit[l] == amount) PlaceMarker(audit::kDepositRow, DepositIconPicture());
}

// Runs in steps that build on one another: single accounts, subsidy funds, pairs, and then the
// rest of the subsidy account. The later steps take only panels without a mark, so a direct match
// goes before a combined one. The entries of p must be in the order of sheet_.panels.
void frmAudit04::MatchBankAccounts(const PanelAmounts& p) {
  std::vector<audit::Panel>& panels = sheet_.panels;
  auto bankMarked = [&](size_t l) { return panels[l].bankMark.has_value() || panels[l].subsidyMark.has_value(); };
  // 1. Account rows, every one of them, in view or not.
  for (size_t k = 0; k < bankLines_.size(); ++k) {
    BankLine& b = bankLines_[k];
    if (Empty(b.amount)) b.shade = -1;
    const Money amount = ReadAmount(b.amount);
    for (size_t l = 0; l < panels.size(); ++l) {
      if (!p.bankShown[l]) continue;
      if (b.subsidy) {
        // The row is stored as text, counted from 0, and step 6 turns it back into an index. The
        // subsidy account's own balance is not matched with panels in this loop; its money is
        // traced through the detail lines and the shortfall instead.
        SubsidyAccountRow = std::to_string(k);
        if (amount == SubsidyAccountBalance) {
          imgOrderOf_GSSDYAcc.Picture = b.order;
          imgOrderOf_GSSDYAcc.Visible = true;
        }
        continue;
      }
      if (Empty(b.amount) || amount != p.bank[l]) continue;
      // The account's number goes onto every panel with an equal amount, and b.panel keeps the
      // last of them. A filled correct and panel also tell step 4 that this row is settled.
      panels[l].bankMark = b.order;
      panels[l].shade[1] = audit::kBankShade;
      b.tick = true;
      b.correct = "Y";
      b.panel = std::to_string(l);
    }
  }
  // 2. The brace over the rows with a name and an amount.
  int rows = 0;
  for (const BankLine& b : bankLines_)
    if (!Empty(b.name) && !Empty(b.amount)) ++rows;
  if (const std::optional<int> top = audit::BraceTop(rows)) {
    const int inView = std::min(rows, kBankRows);
    // The list holds eleven braces, so the count is limited to the rows in view. With fourteen
    // filled rows, entry 11 is taken and the height is 11 * 255 = 2805.
    imgPeekKa.Picture = imgListPK.ListImages(inView).Picture;
    imgPeekKa.Height = inView * kLine;
    imgPeekKa.Visible = true;
    lblBankBAL.Top = *top;
  }
  // 3. General-subsidy detail lines.
  for (size_t d = 0; d < subsidyLines_.size(); ++d) {
    CashLine& l = subsidyLines_[d];
    if (Empty(l.name) || Empty(AmountText(l.sum))) continue;
    // The sum goes through its displayed text and back, so the comparison uses the figure the user
    // sees. The total line is not left out here and can mark a panel too.
    const Money amount = ReadAmount(AmountText(l.sum));
    for (size_t m = 0; m < panels.size(); ++m) {
      if (!p.bankShown[m] || p.bank[m] != amount) continue;
      panels[m].shade[1] = audit::kSubsidyShade;
      panels[m].subsidyMark = MarkerPicture("SSDY", static_cast<int>(d) + 1);
      l.tick = true;
    }
  }
  ShowSubsidyLines();
  // 4. Rows left unmatched.
  for (BankLine& b : bankLines_)
    if (!Empty(b.amount) && b.correct.empty() && b.panel.empty()) b.correct = b.panel = "S";
  // 5. Two neighbouring unmatched accounts whose sum an unmarked panel shows.
  Money unmatched;
  std::vector<int> rowNumbers;
  for (size_t k = 0; k < bankLines_.size(); ++k) {
    const BankLine& b = bankLines_[k];
    // Step 4 also puts "S" on the subsidy row, so that row is excluded by its own flag. Counting
    // it would add its balance to the sum and spoil the test for a pair.
    if (b.subsidy || b.correct != "S" || b.panel != "S" || Empty(b.amount)) continue;
    unmatched += ReadAmount(b.amount);
    rowNumbers.push_back(static_cast<int>(k) + 1);
  }
  // Unmatched rows 3 and 4 with 1,000 and 500 give pair 3, and an unmarked panel showing 1,500
  // takes its mark. Rows 3 and 5, or three open rows, give 0 and end the search.
  if (const int pair = audit::PairNumber(rowNumbers)) {
    for (size_t l = 0; l < panels.size(); ++l) {
      if (bankMarked(l) || !p.bankShown[l] || p.bank[l] != unmatched) continue;
      // Set only when a panel really shows the sum, so two neighbours without such a panel get no
      // pair sign between them.
      pair_ = pair;
      panels[l].bankMark = MarkerPicture("PAIR", pair);
    }
  }
  // 6. The general-subsidy account's money not explained by its detail.
  if (!SubsidyAccountRow.empty()) {
    // Gathered after step 5, so panels explained by a pair no longer count as candidates.
    std::vector<std::pair<int, Money>> candidates;
    for (size_t l = 0; l < panels.size(); ++l)
      if (!bankMarked(l) && p.bankShown[l]) candidates.emplace_back(static_cast<int>(l), p.bank[l]);
    const size_t r = std::stoul(SubsidyAccountRow);
    // With a balance of 10,000, a detail of 7,000 and candidates of 1,000 and 2,000, both panels
    // get the account's number. Had the candidates been 1,000 alone, the sum would miss the
    // balance and no panel would be marked.
    for (int l : audit::SubsidyShortfallPanels(SubsidyAccountBalance, SubsidyDetailTotal, candidates))
      panels[static_cast<size_t>(l)].bankMark = bankLines_[r].order;
  }
  ShowBankLines();
  // 7. Notice.
  const bool notice = SubsidyAccountBalance > SubsidyDetailTotal;
  imgNotice01.Visible = notice;
  imgNoRem.Visible = notice;
}

// Must run after MatchBankAccounts, because it copies the marks found there to the bank marker
// row. It places one marker per equal line and panel, accounts first and then subsidy lines; a
// pair adds a single marker at the end.
void frmAudit04::FillBankMarkerRow(const PanelAmounts& p) {
  const std::vector<audit::Panel>& panels = sheet_.panels;
  for (const BankLine& b : bankLines_) {
    if (b.subsidy || Empty(b.amount)) continue;
    const Money amount = ReadAmount(b.amount);
    for (size_t m = 0; m < panels.size(); ++m)
      if (p.bankShown[m] && p.bank[m] == amount)
        PlaceMarker(audit::kBankRow, panels[m].bankMark.value_or(forms::Picture{}));
  }
  for (const CashLine& l : subsidyLines_) {
    if (Empty(AmountText(l.sum))) continue;
    const Money amount = ReadAmount(AmountText(l.sum));
    for (size_t m = 0; m < panels.size(); ++m)
      if (p.bankShown[m] && p.bank[m] == amount)
        PlaceMarker(audit::kBankRow, panels[m].subsidyMark.value_or(forms::Picture{}));
  }
  if (pair_ > 0) PlaceMarker(audit::kBankRow, MarkerPicture("PAIR", pair_));
}

void frmAudit04::RunAudit() {
  // These two counts and the two amounts below belong to the items for which no total is worked
  // out in this run, so they get a "-".
  for (int i : {1, 3}) {
    lblJumNun[i].BackStyle = 0;
    lblJumNun[i].Caption = "-";
  }
  for (int i : {2, 4}) {
    lblData[i].BackStyle = 0;
    lblData[i].Caption = "-";
  }
  ClearPanels();
  ClearReport();
  // The ShowReport methods for cheques, advances and deposits add to these members; without the
  // reset a second run would show the sum of both days.
  ReportCashTotal = ReportChequeTotal = ReportBankTotal = ReportAdvanceTotal = ReportDepositTotal = Money();
  // The report's funds in one read: their cash, cheques, advances, deposits and
  // share of the general-subsidy account.
  SubsidyAccountNo = Trimmed(reports::SubsidyAccountId());
  report_ = audit::ReportFundsUpToDate(SubsidyAccountNo, ChosenD8601);
  ShowReportCash();
  ShowReportCheques();
  ShowReportAdvances();
  ShowReportAreaDeposit();
  // The balance is set only when the subsidy account is among the accounts, so an earlier value
  // must not survive. The detail total further down is reset because it is added to.
  SubsidyAccountBalance = Money();
  ShowReportBankAccounts();
  SubsidyDetailTotal = Money();
  ShowReportSubsidyDeposits();
  lblTotalRuamNumuric.Caption =
      AmountText(ReportCashTotal + ReportChequeTotal + ReportBankTotal + ReportAdvanceTotal + ReportDepositTotal);

  FillRegisterPanels();
  // Read once after the panels are filled, and then handed to the matching steps, so they all
  // compare with the same figures.
  const PanelAmounts p = ReadPanels();
  mdMain::AudCshTabean = p.Sum(p.cash);
  mdMain::AudChqTabean = p.Sum(p.cheques);
  mdMain::AudFznTabean = p.Sum(p.deposit);
  mdMain::AudBnkTabean = p.Sum(p.bank);
  mdMain::AudFznReport = ReportDepositTotal;
  // The report's details: the cash detail, the funds' cheques, advances and
  // deposits, and the passbooks.
  audit::ReportDetailTotals() = audit::DetailTotals{mdMain::AudCshDetail, ReportChequeTotal, mdMain::AudBnkReport,
                                                    ReportDepositTotal, ReportAdvanceTotal};

  // Each of these calls records marks in the lists or in sheet_. The marker rows below read those
  // marks, and ShowSheet comes after both so that one redraw shows the finished state.
  MatchCash(p);
  MatchAdvances();
  MatchDeposit(p);
  MatchBankAccounts(p);
  // The cash marker row: one marker per equal line and panel.
  for (const CashLine& line : cashLines_) {
    if (line.total) continue;
    // Rounded as in MatchCash, so a line finds the same panels again and picks up the mark that
    // was set there.
    const Money amount = line.sum.RoundedToSatang();
    for (size_t m = 0; m < sheet_.panels.size(); ++m)
      if (p.cashShown[m] && p.cash[m] == amount)
        PlaceMarker(audit::kCashRow, sheet_.panels[m].cashMark.value_or(forms::Picture{}));
  }
  FillBankMarkerRow(p);
  ShowSheet();
  const Money sums[3] = {p.Sum(p.cash), p.Sum(p.bank), p.Sum(p.deposit)};
  for (int i = 0; i < 3; ++i)
    if (sums[i] > Money()) {
      lblYodRuam_NaiTabean[i].BackStyle = 0;
      lblYodRuam_NaiTabean[i].Caption = AmountText(sums[i]);
    }
  CheckUnremittedStateRevenue();
  ShowAfterRun();
}

// Clears the lists and detail rows at the start of a run and leaves the buttons alone.
// ShowBankLines is called with an empty list and pair_ at 0, which blanks the account rows and
// hides the pair signs.
void frmAudit04::ClearReport() {
  bankLines_.clear();
  firstBank_ = 0;
  pair_ = 0;
  vsbBankRows.Visible = false;
  ShowBankLines();
  cashLines_.clear();
  firstCash_ = 0;
  vsbCashDetail.Visible = false;
  for (int i = 0; i < kCashDetailRows; ++i) {
    lblName_CSHDetail_inRept[i].BackStyle = 0;
    lblName_CSHDetail_inRept[i].Caption = "";
    lblAmt_CSHDetail_inRept[i].BackStyle = 0;
    lblAmt_CSHDetail_inRept[i].Caption = "";
  }
  for (int k = 0; k < kBankRows; ++k) lblBankAccNm[k].BackStyle = 0;
  subsidyLines_.clear();
  firstSubsidy_ = 0;
  vsbSubsidyDetail.Visible = false;
  for (int d = 0; d < kSubsidyRows; ++d) {
    lblSSDYNm[d].BackStyle = 0;
    lblSSDYNm[d].Caption = "";
    lblSSDYAmt[d].Caption = "";
  }
}

// Goes further than ClearReport: it also empties the item amounts, hides the ticks and notices and
// takes away the buttons, so no summary or printout can be asked for while no result is shown.
void frmAudit04::ClearResults() {
  bankLines_.clear();
  firstBank_ = 0;
  pair_ = 0;
  vsbBankRows.Visible = false;
  ShowBankLines();
  cashLines_.clear();
  firstCash_ = 0;
  vsbCashDetail.Visible = false;
  subsidyLines_.clear();
  firstSubsidy_ = 0;
  vsbSubsidyDetail.Visible = false;
  lblData[0].BackStyle = 0;
  for (int k = 0; k < kBankRows; ++k) {
    imgOdr[k].Visible = false;
    imgRight[k].Visible = false;
    for (forms::Label* l : {&lblBankAccNm[k], &lblEachYod_BankAccReport[k]}) {
      l->Caption = "";
      l->BackStyle = 0;
    }
    lblEachYod_BankAccReport[k].Tag = "";
  }
  for (forms::Label* l : {&lblData[0], &lblCHQ, &lblDebtBAL, &lblFZNBAL, &lblTotalRuamNumuric}) l->Caption = "";
  for (int i = 0; i < kCashDetailRows; ++i) {
    imgOdr_CSHDetail_inRept[i].Visible = false;
    imgYodCSH_inRept_Right[i].Visible = false;
    // The six item counts are cleared in the loop over the cash rows because there are six of
    // both. A change to kCashDetailRows would need a separate loop for them.
    lblJumNun[i].Caption = "";
    for (forms::Label* l : {&lblName_CSHDetail_inRept[i], &lblAmt_CSHDetail_inRept[i]}) {
      l->Caption = "";
      l->BackStyle = 0;
    }
  }
  for (int d = 0; d < kSubsidyRows; ++d) {
    imgOdrOfSSDY[d].Visible = false;
    imgSSDYinBNKMark[d].Visible = false;
    lblSSDYNm[d].ForeColor = audit::kBlack;
    lblSSDYNm[d].BackStyle = 0;
    lblSSDYAmt[d].Caption = "";
    lblSSDYAmt[d].BackStyle = 0;
  }
  ClearPanels();
  for (forms::Image* i : {&imgCSHAmt, &imgCHQRubAmt, &imgNotice01, &imgNoRem}) i->Visible = false;
  for (int i = 0; i < 5; ++i) {
    imgYuum[i].Visible = false;
    imgFZN[i].Visible = false;
  }
  for (int i = 0; i < 4; ++i)
    for (forms::Label* l : {&lblYodRuam_NaiTabean[i], &lblYodRuam_NaiTRept[i]}) {
      l->Caption = "";
      l->BackStyle = 0;
    }
  for (forms::Control* c : std::initializer_list<forms::Control*>{&imgBtnSelectDay, &imgBtnHow2Use, &imgBtnSummary,
                                                                  &imgBtnPrint, &pic_Up_Down1, &pic_Up_Down2})
    c->Visible = false;
}

std::vector<std::string> frmAudit04::PrintColumns() const { return {"รายการ", "จำนวนเงิน", "หมายเหตุ"}; }

// Prints the items in screen order and takes the details from the full lists, so lines out of view
// or folded away are printed too. The item amounts come from the captions, which means that a run
// must have filled them.
std::vector<audit::AuditScreen::PrintLine> frmAudit04::PrintReportLines() const {
  std::vector<PrintLine> out;
  // Gives the count with its unit, or nothing for an empty caption or "-": "3" becomes "  3 ฉบับ"
  // after the item's name.
  auto count = [](const forms::Label& l) {
    const std::string n = Trimmed(l.Caption);
    return n.empty() || n == "-" ? std::string() : "  " + n + " ฉบับ";
  };
  const auto mark = [](int n) { return "(" + std::to_string(n) + ")"; };
  out.push_back({"เงินสดในมือ", {lblData[0].Caption, ""}, false});
  // A detail line: its name indented, its mark and amount in the remarks.
  auto detail = [&](const std::vector<CashLine>& lines) {
    // The number is again the place in the list plus one, so it agrees with the marker on the
    // screen. A ticked fund at index 1 with 1,250 reads "(2) 1,250 ✓", and the total line has no
    // number.
    for (size_t i = 0; i < lines.size(); ++i) {
      const CashLine& l = lines[i];
      out.push_back(
          {"    " + Trimmed(l.name),
           {"", (l.total ? "" : mark(static_cast<int>(i) + 1) + " ") + AmountText(l.sum) + (l.tick ? " ✓" : "")},
           false});
    }
  };
  detail(cashLines_);
  out.push_back({"เช็ค" + count(lblJumNun[0]), {lblCHQ.Caption, ""}, false});
  out.push_back({"ใบสำคัญรองจ่าย", {lblData[2].Caption, ""}, false});
  out.push_back({"สัญญารับรองการยืมเงิน" + count(lblJumNun[2]), {lblDebtBAL.Caption, ""}, false});
  out.push_back({"ใบเบิกเงินเพื่อจ่ายในราชการ", {lblData[4].Caption, ""}, false});
  out.push_back({"สมุดคู่ฝากส่วนราชการผู้เบิก" + count(lblJumNun[4]), {lblFZNBAL.Caption, ""}, false});
  out.push_back({"สมุดเงินฝากธนาคาร" + count(lblJumNun[5]), {lblBankBAL.Caption, ""}, false});
  for (const BankLine& b : bankLines_)
    out.push_back({"    " + b.name, {"(" + b.order.title + ") " + b.amount + (b.tick ? " ✓" : ""), ""}, false});
  if (!subsidyLines_.empty()) out.push_back({Trimmed(lblSSDYNmTitle.Caption), {"", ""}, true});
  detail(subsidyLines_);
  out.push_back({"รวม", {lblTotalRuamNumuric.Caption, ""}, true});
  return out;
}
