/*
 * Fills and lays out two budget registers: a month's disbursement requests and a year's
 * allocations and requests with a running balance. Each constructor hands its base class the
 * grid's column widths and a print layout with rules, headings and text positions. The month's
 * rows are collected as strings in RegisterRows, the year's are built cell by cell and put into
 * the grid in one go. In both, the order of cells has to match the layout's grid headings, seven
 * to a row.
 */
#include "budget/budget_registers.h"

#include <string_view>

#include "budget/budget_data.h"
#include "budget/budget_rows.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"

MT_SCREEN_INSTANCE(frmTB_KohBerk)
MT_SCREEN_INSTANCE(frmTB_KoomBudget)

namespace {

using core::PrintColumn;
using core::PrintHeading;
using core::PrintRule;
using core::RegisterPrintLayout;

PrintRule Box(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, true}; }
PrintRule Line(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, false}; }

RegisterPrintLayout RequestRegisterLayout() {
  RegisterPrintLayout l;
  l.title = "ทะเบียนคุมหลักฐานขอเบิก";
  l.frame = {Box(0.7, 3.0, 28.8, 19.8), Box(0.7, 3.0, 28.8, 4.8)};
  // Six verticals divide the frame into the seven columns of gridHeadings. The headings and text
  // positions below are absolute, so moving a rule means moving them too.
  for (double x : {3.0, 8.5, 17.2, 19.2, 21.2, 23.6}) l.frame.push_back(Line(x, 3.0, x, 19.8));
  l.headings = {{1.5, 3.6, "ว/ด/ป"},       {4.5, 3.6, "เจ้าหนี้ หรือผู้ขอเบิก"}, {12.0, 3.6, "ประเภทรายจ่าย"},
                {17.5, 3.6, "จำนวนเงิน"},   {19.5, 3.3, "ลายมือชื่อ"},        {19.3, 4.0, "ผู้รับหลักฐาน"},
                {21.65, 3.3, "ว.ด.ป.ที่ส่ง"}, {21.24, 4.0, "ส่วนราชการผู้เบิก"}, {25.5, 3.6, "หมายเหตุ"}};
  // Entries marked true stand just left of their column's right-hand rule (19.0 before 19.2), the
  // others just right of the left-hand one (3.2 after 3.0). Column 4, for the signature, has no
  // entry, as its cell is never filled.
  l.columns = {{0, 0.9, false}, {1, 3.2, false}, {2, 8.8, false}, {3, 19.0, true}, {5, 23.2, true}};
  l.gridHeadings = {"ว/ด/ป", "เจ้าหนี้ หรือผู้ขอเบิก", "ประเภทรายจ่าย", "จำนวนเงิน", "ลายมือชื่อผู้รับหลักฐาน", "ว.ด.ป.ที่ส่ง", "หมายเหตุ"};
  return l;
}

RegisterPrintLayout AllocationRegisterLayout() {
  RegisterPrintLayout l;
  l.title = "ทะเบียนคุมยอดเงินงบประมาณที่ได้รับจัดสรร";
  // The horizontal at 3.9 halves the heading band between 19.6 and 25.6: the amount heading spans
  // the upper half, and the verticals at 21.6 and 23.6 start below it to part received, requested
  // and balance.
  l.frame = {Box(0.7, 3.0, 28.8, 19.8),   Box(0.7, 3.0, 28.8, 4.8),    Line(2.4, 3.0, 2.4, 19.8),
             Line(5.7, 3.0, 5.7, 19.8),   Line(19.6, 3.0, 19.6, 19.8), Line(19.6, 3.9, 25.6, 3.9),
             Line(21.6, 3.9, 21.6, 19.8), Line(23.6, 3.9, 23.6, 19.8), Line(25.6, 3.0, 25.6, 19.8)};
  l.headings = {{1.2, 3.6, "ว/ด/ป"}, {3.3, 3.6, "ที่เอกสาร"}, {12.0, 3.6, "รายการ"}, {22.0, 3.2, "จำนวนเงิน"},
                {20.4, 4.1, "รับ"},   {22.3, 4.1, "ส่งเบิก"},  {24.1, 4.1, "คงเหลือ"}, {26.5, 3.5, "หมายเหตุ"}};
  l.columns = {{0, 0.8, false}, {1, 2.8, false}, {2, 6.0, false}, {3, 21.3, true}, {4, 23.3, true}, {5, 25.3, true}};
  // The frame holds 25 rows between the heading band and its foot.
  l.sheetRows = 25;
  l.gridHeadings = {"ว.ด.ป.", "ที่เอกสาร", "รายการ", "รับ", "ส่งเบิก", "คงเหลือ", "หมายเหตุ"};
  return l;
}

}  // namespace

// --- Register of disbursement request documents -------------------------------------

frmTB_KohBerk::frmTB_KohBerk()
    : PagedRegister("frmTB_KohBerk", {1300, 18000, 9500}, {1325, 4760, 4590, 1085, 2160, 1890, 1760},
                    RequestRegisterLayout()) {}

void frmTB_KohBerk::ReadRegisterRows(const std::string& month) {
  std::string lastDate;
  bool first = true;
  // Taken by non-const reference so that the texts can be moved out of the rows, which are
  // discarded after the loop.
  for (budget::RequestRegisterRow& r : budget::ReadRequestRegister(mdMain::CurVornYear, month)) {
    std::vector<std::string> row(7);
    if (r.D8601) {
      // Rows of days 5, 5 and 6 show a date, a blank and a date. The flag lets a first row whose
      // day is an empty text show its date, though it equals the initial lastDate.
      if (first || *r.D8601 != lastDate) row[0] = " " + r.TrnDate;
      lastDate = std::move(*r.D8601);
      first = false;
    }
    row[1] = std::move(r.PBerk);
    row[2] = std::move(r.Item);
    // A Null or zero amount leaves the cell empty.
    if (r.Amt && !r.Amt->IsZero()) row[3] = budget::ListAmountText(*r.Amt);
    row[5] = std::move(r.SndDate);
    row[6] = std::move(r.Rem);
    RegisterRows.push_back(std::move(row));
  }
}

// The space before column 5 is added only here; RegisterRows keeps the plain text.
std::string frmTB_KohBerk::PageCellText(int col, const std::string& cell) const { return col == 5 ? " " + cell : cell; }

// --- Register of budget allocations ------------------------------------------------

frmTB_KoomBudget::frmTB_KoomBudget()
    : RegisterScreen("frmTB_KoomBudget", {1325, 1325, 6245, 1085, 1085, 1085, 2765}, AllocationRegisterLayout()) {}

void frmTB_KoomBudget::Form_Load() {
  PlaceRegister(-1, 15510, 10725);
  // The label is placed from the grid's left edge as it stands now, so the grid must have its
  // position by this call.
  ShowYearIn(lblFYear, mfgVornTrans.Left + 1500, 560);
  SetupRegisterGrid();
  FillRegisterGrid();
}

void frmTB_KoomBudget::FillRegisterGrid() {
  // Straight from the file into the rows' texts; the grid takes them once all are read.
  std::vector<forms::RowTexts> rows;
  std::string lastDate;
  Money balance;
  budget::ForEachAllocationRegisterRow(mdMain::CurVornYear, [&](const budget::AllocationRegisterRow& r) {
    forms::RowTexts& t = rows.emplace_back();
    // A row without a date text leaves lastDate alone, so the next row of that day that has one
    // still shows it.
    const bool newDay = r.TrnDate && r.D8601 != lastDate;
    // The item is shown only together with a name, as "item (name)"; without one it is neither
    // counted nor written.
    const std::string_view it = r.PBerk.empty() ? std::string_view() : r.Item;
    // Room for the texts and three amounts at once.
    t.Reserve(7, (newDay ? r.TrnDate->size() : 0) + r.Ref.size() + it.size() + r.PBerk.size() + 64);
    if (newDay) {
      // Copied, because the view ends with this call and the next row is compared with it.
      lastDate.assign(r.D8601);
      t.Text() += *r.TrnDate;
    }
    // Every cell is closed even when nothing was written, or the texts after it would slide one
    // column to the left.
    t.EndCell();
    // A request carries no document number; an empty text counts as none.
    if (!r.Ref.empty()) (t.Text() += ' ') += r.Ref;
    t.EndCell();
    if (!r.PBerk.empty()) ((((t.Text() += it) += " (") += r.PBerk) += ')');
    t.EndCell();
    // A row of neither kind keeps its date and texts, but its amount and balance cells stay empty
    // and the balance does not change.
    const bool allocated = r.TrnType == "1", requested = r.TrnType == "2";
    if (allocated) AppendAmountText(r.Amt, t.Text());
    t.EndCell();
    if (requested) AppendAmountText(r.Amt, t.Text());
    t.EndCell();
    // A request names no allocation: the balance is the year's, what has been
    // allocated less what has been sent for disbursement, after the row.
    if (allocated) balance += r.Amt;
    if (requested) balance -= r.Amt;
    if (allocated || requested) {
      // An allocation of 1,000 followed by requests of 300 and 700 shows 1,000, then 700, then
      // "-".
      if (balance.IsZero()) t.Text() += '-';
      else AppendAmountText(balance, t.Text());
    }
    t.EndCell();
    // Closes the remarks cell, left empty, as the seventh.
    t.EndCell();
  });
  imgBtnPrint.Visible = !rows.empty();
  mfgVornTrans.Clear();
  // The row count is set before the loop addresses rows by index.
  mfgVornTrans.Rows = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) mfgVornTrans.SetRowTexts(static_cast<int>(r), rows[r]);
}
