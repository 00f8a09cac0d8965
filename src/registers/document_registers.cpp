/*
 * Fills two registers built on PagedRegister: the deposit passbook, with a running balance, and
 * the documents held in lieu of money. Both turn journal rows into cell texts in the order the
 * rows arrive, which the balance and the dates shown once per run depend on. The passbook form
 * also carries buttons for the school's bank accounts; a click hands the chosen account over and
 * opens its statement modally.
 */
#include "registers/document_registers.h"

#include "core/hand_over.h"
#include "core/mdMyFunction.h"
#include "registers/register_data.h"

MT_SCREEN_INSTANCE(frmTB_SamudFak)
MT_SCREEN_INSTANCE(frmTB_TanMoney)

namespace {

using core::PrintRule;
using core::RegisterPrintLayout;

// The final flag marks a box between two corners; false gives a plain stroke.
PrintRule Box(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, true}; }
PrintRule Line(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, false}; }

RegisterPrintLayout PassbookLayout() {
  RegisterPrintLayout l;
  l.title = "สมุดคู่ฝาก (ส่วนราชการผู้เบิก)";
  l.frame = {Box(0.7, 3.0, 28.8, 19.8), Box(0.7, 3.0, 28.8, 4.8)};
  for (double x : {3.0, 5.5, 11.5, 17.5, 23.6}) l.frame.push_back(Line(x, 3.0, x, 19.8));
  l.frame.push_back(Line(5.5, 3.9, 11.5, 3.9));
  for (double x : {7.5, 9.5}) l.frame.push_back(Line(x, 3.9, x, 19.8));
  l.headings = {{1.5, 3.6, "ว/ด/ป"},
                {3.6, 3.6, "ที่เอกสาร"},
                {7.8, 3.1, "จำนวนเงิน"},
                {6.2, 4.1, "ฝาก"},
                {8.2, 4.1, "ถอน"},
                {10.0, 4.1, "คงเหลือ"},
                {13.3, 3.6, "รายมือชื่อผู้รับฝาก"},
                {18.5, 3.6, "ลายมือชื่อ ผู้นำฝาก/ ผู้เบิกถอน"},
                {25.5, 3.6, "หมายเหตุ"}};
  // Grid columns 5 and 6 are not printed: their places on the sheet are for signatures. The
  // entries flagged true are amounts, placed by their right edge.
  l.columns = {{0, 1.0}, {1, 3.3}, {2, 7.3, true}, {3, 9.3, true}, {4, 11.3, true}, {7, 23.7}};
  l.gridHeadings = {"ว/ด/ป", "ที่เอกสาร", "ฝาก", "ถอน", "คงเหลือ", "ผู้รับฝาก", "ผู้นำฝาก/ผู้เบิกถอน", "หมายเหตุ"};
  return l;
}

RegisterPrintLayout DocumentLayout() {
  RegisterPrintLayout l;
  l.title = "ทะเบียนคุมเอกสารแทนตัวเงิน";
  l.frame = {Box(0.7, 3.0, 28.8, 19.8), Box(0.7, 3.0, 28.8, 4.8)};
  for (double x : {3.0, 17.0, 19.0, 21.0, 23.6}) l.frame.push_back(Line(x, 3.0, x, 19.8));
  l.headings = {{1.4, 3.6, "ว/ด/ป"},     {9.4, 3.6, "ประเภท"},        {17.6, 3.6, "เลขที่"},
                {19.3, 3.6, "จำนวนเงิน"}, {21.1, 3.6, "วันที่เปลี่ยนสภาพ"}, {25.5, 3.6, "หมายเหตุ"}};
  l.columns = {{0, 1.0}, {1, 3.3}, {2, 17.3}, {3, 20.7, true}, {4, 21.3}, {5, 23.7}};
  l.gridHeadings = {"ว/ด/ป", "ประเภท", "เลขที่", "จำนวนเงิน", "วันที่เปลี่ยนสภาพ", "หมายเหตุ", ""};
  return l;
}

}  // namespace

namespace registers {

std::string PassbookAmount(Money m) {
  return m > Money() ? FormatMoneyText(FormatNumberPattern(m, "#,###,###.00")) : std::string("         -");
}

}  // namespace registers

// --- Deposit passbook ---------------------------------------------------------------------

frmTB_SamudFak::frmTB_SamudFak()
    : PagedRegister("frmTB_SamudFak", {1000, 12795, 9165}, {1325, 1590, 1080, 1080, 1080, 2045, 2045, 2045},
                    PassbookLayout()) {
  BorderStyle = forms::vbFixedDialog;
  ShowInTaskbar = false;
}

void frmTB_SamudFak::Form_Load() {
  PagedRegister::Form_Load();
  ShowYearIn(lblFYear, 7080, 680);
  // A school's own passbooks are looked for under this name first: each
  // account's statement opens from here, beside the area office's book.
  const std::vector<registers::PassbookAccount> accounts = registers::PassbookAccounts();
  // The buttons are placed from the grid's position and height, so this has to follow the base
  // form's load.
  const int left = mfgVornTrans.Left, top = mfgVornTrans.Top + mfgVornTrans.Height + 240;
  forms::Picture bg = Picture;
  bg.id += ":passbooks";
  if (!accounts.empty()) bg.captions.push_back({left + 2000, top + 40, "สมุดบัญชีเงินฝากธนาคาร", 9});
  Picture = bg;
  // Accounts beyond kPassbooks get no button, and buttons without an account are hidden. They
  // stand two to a row: index 3 falls in the second column of the second row, 2750 to the right of
  // and 460 below index 0.
  for (int i = 0; i < kPassbooks; ++i) {
    forms::Label& l = lblPassbook[i];
    const bool shown = i < static_cast<int>(accounts.size());
    l.Visible = shown;
    if (!shown) continue;
    l.Move(left + 4300 + (i % 2) * 2750, top - 60 + (i / 2) * 460, 2650, 420);
    const registers::PassbookAccount& a = accounts[static_cast<size_t>(i)];
    // The face shows the account's name, or its number when the name is empty. The click handler
    // relies on Tag for the number, since the face may hold either.
    l.ButtonFace = a.BB_Nm.empty() ? a.BB_Id : a.BB_Nm;
    l.ToolTipText = "สมุดบัญชีเงินฝาก เลขที่ " + a.BB_Id;
    l.Tag = a.BB_Id;
    l.BackStyle = 0;
    l.MousePointer = 99;
    l.onClick = [this, i] { lblPassbook_Click(i); };
  }
}

void frmTB_SamudFak::lblPassbook_Click(int index) {
  const std::string id = lblPassbook[index].Tag;
  if (id.empty()) return;
  // Handed over before the form is shown, because the modal call does not return until the
  // statement is closed.
  mdMain::HandOver(mdMain::ChosenAccount{.BB_Id = id, .BB_Nm = lblPassbook[index].ButtonFace});
  // The statement tells the daily report, its usual opener, when it closes;
  // opened from here there is no report, and none is left behind.
  const forms::Form* report = forms::ExistingForm("frmRP_Daily_2515");
  // Noted before the statement opens, since afterwards a report loaded by the user could not be
  // told from one that came up meanwhile. The form is looked up again after the call, as it may
  // not have existed earlier.
  const bool reportOpen = report && report->Loaded();
  forms::FormByName("frmBookBank_Trans").Show(forms::vbModal);
  forms::Form* after = forms::ExistingForm("frmRP_Daily_2515");
  if (!reportOpen && after && after->Loaded()) after->Unload();
}

void frmTB_SamudFak::ReadRegisterRows(const std::string&) {
  // These totals run across all rows, so the balance depends on the reading order. A deposit of
  // 500 at level F gives 500, and a withdrawal of 200 at level K then gives 300. A row of another
  // level shows its amounts but leaves the balance at 300, which is repeated on its line.
  Money deposits, withdrawals, balance;
  registers::ForEachPassbookRow([&](const registers::PassbookRow& r) {
    std::vector<std::string> row(8);
    if (r.TrnDate) row[0] = " " + *r.TrnDate;
    row[1] = r.Ref;
    Money in, out;
    if (r.Amt2 && !r.Amt2->IsZero()) {
      in = *r.Amt2;
      if (r.JBLev == "F") {
        deposits += in;
        balance = deposits - withdrawals;
      }
    }
    if (r.Amt3) {
      out = *r.Amt3;
      if (r.JBLev == "K") {
        withdrawals += out;
        balance = deposits - withdrawals;
      }
    }
    // A missing amount left in or out at zero, so its cell shows the dash. Cells 5 and 6 stay
    // empty for the signatures.
    row[2] = registers::PassbookAmount(in);
    row[3] = registers::PassbookAmount(out);
    row[4] = registers::PassbookAmount(balance);
    row[7] = r.Rem;
    RegisterRows.push_back(std::move(row));
  });
}

// --- Documents in lieu of money -------------------------------------------------------------

frmTB_TanMoney::frmTB_TanMoney()
    : PagedRegister("frmTB_TanMoney", {300, 14600, 11000}, {1325, 5280, 1325, 1325, 1740, 2730, 0}, DocumentLayout()) {
  BorderStyle = forms::vbFixedToolWindow;
  ShowInTaskbar = false;
}

void frmTB_TanMoney::Form_Load() {
  PagedRegister::Form_Load();
  // Above the column headings, which sit higher here than on the old form.
  ShowYearIn(lblFYear, 7860, 680);
}

void frmTB_TanMoney::ReadRegisterRows(const std::string&) {
  std::string previous;
  registers::ForEachDocumentRow([&](const registers::DocumentRow& r) {
    std::vector<std::string> row(7);
    const std::string d = r.D8601.value_or("");
    // The date appears where it differs from the row before, so a run of equal dates shows it
    // once. A row without a date clears previous, and the next dated row shows its date again.
    if (r.D8601 && d != previous) row[0] = " " + r.TrnDate;
    // The code decides both the wording and the number: a received cheque shows its cheque number,
    // and any other row is treated as a loan contract and shows its reference.
    const bool cheque = r.WRKCode == "RCHQ";
    row[1] = (cheque ? "รับเช็ค  (" : "สัญญายืมเงิน (") + r.Item + ")";
    row[2] = " " + (cheque ? r.CHQ_No : r.Ref);
    if (r.Amt && !r.Amt->IsZero()) row[3] = FormatMoneyText(FormatNumberPattern(*r.Amt, "#,###,###.00"));
    // The date it was settled on, only while that step stands: a row waiting again shows none.
    if (r.Status != "ROR") row[4] = r.TrnDate2;
    row[5] = r.Rem;
    previous = d;
    RegisterRows.push_back(std::move(row));
  });
}

// The blank is added for the page alone; the stored row keeps the plain text.
std::string frmTB_TanMoney::PageCellText(int col, const std::string& cell) const {
  if (col == 4 || col == 5) return " " + cell;
  return cell;
}
