/*
 * Fills two registers built on PagedRegister: payment vouchers and guarantee deposits. The layout
 * functions supply the printed frame, headings and column positions, and the forms supply the row
 * texts. The voucher register reads its rows in one go. The guarantee register first collects the
 * keys, which fixes the number and order of its lines, and fills in a page's lines when that page
 * is asked for, merging several journal rows into one line.
 */
#include "registers/control_registers.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "registers/register_data.h"

MT_SCREEN_INSTANCE(frmTB_KooJai)
MT_SCREEN_INSTANCE(frmTB_Fahk)

namespace {

using core::PrintRule;
using core::RegisterPrintLayout;

// The last member separates a box, given by two opposite corners, from a single stroke between two
// points.
PrintRule Box(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, true}; }
PrintRule Line(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, false}; }

std::string AmountText(const std::optional<Money>& m) {
  if (!m || m->IsZero()) return "";
  return FormatMoneyText(FormatNumberPattern(*m, "#,###,###.00"));
}

RegisterPrintLayout VoucherLayout() {
  RegisterPrintLayout l;
  l.title = "ทะเบียนคุมใบสำคัญคู่จ่าย";
  l.frame = {Box(0.7, 3.0, 28.8, 19.8), Box(0.7, 3.0, 28.8, 4.8)};
  for (double x : {3.0, 8.0, 21.2, 23.6}) l.frame.push_back(Line(x, 3.0, x, 19.8));
  l.frame.push_back(Line(5.5, 3.8, 5.5, 19.8));
  l.frame.push_back(Line(3.0, 3.8, 8.0, 3.8));
  // Each book by the name the program gives it everywhere: บค. the return
  // vouchers, บจ. the payment vouchers; its two lines clear of each other.
  l.headings = {{1.5, 3.6, "ว/ด/ป"},      {4.5, 3.1, "ใบสำคัญเลขที่"}, {3.35, 3.78, "ใบสำคัญคืน"},
                {5.8, 3.78, "ใบสำคัญจ่าย"}, {3.85, 4.21, "(บค.)"},    {6.4, 4.21, "(บจ.)"},
                {12.4, 3.6, "รายการ"},    {21.8, 3.6, "จำนวนเงิน"},  {25.5, 3.6, "หมายเหตุ"}};
  // An entry flagged true is an amount, and its position is the right edge of the text: 23.3 lies
  // just inside the rule at 23.6. The seventh grid column has no width and is not printed.
  l.columns = {{0, 1.0}, {1, 3.5}, {2, 6.0}, {3, 8.1}, {4, 23.3, true}, {5, 23.7}};
  l.gridHeadings = {"ว/ด/ป", "บค.", "บจ.", "รายการ", "จำนวนเงิน", "หมายเหตุ", ""};
  return l;
}

RegisterPrintLayout GuaranteeLayout() {
  RegisterPrintLayout l;
  l.title = "ทะเบียนคุมเงินนอกงบประมาณ - เงินฝาก";
  l.frame = {Box(0.7, 3.0, 28.8, 19.8), Box(0.7, 3.0, 28.8, 4.8)};
  for (double x : {2.0, 8.0, 11.0, 16.1, 21.2, 23.3, 25.4}) l.frame.push_back(Line(x, 3.0, x, 19.8));
  for (double x : {12.7, 14.4, 17.8, 19.5}) l.frame.push_back(Line(x, 3.9, x, 19.8));
  l.frame.push_back(Line(11.0, 3.9, 21.2, 3.9));
  l.headings = {{0.8, 3.6, "ลำดับที่"},       {4.5, 3.6, "รายการ"},    {9.0, 3.6, "ประเภท"},    {13.2, 3.1, "การรับ"},
                {11.4, 4.1, "ว/ด/ป"},      {12.9, 4.1, "ที่เอกสาร"},  {14.6, 4.1, "จำนวนเงิน"}, {18.05, 3.1, "การฝาก"},
                {16.6, 4.1, "ว/ด/ป"},      {18.05, 4.1, "ที่เอกสาร"}, {19.7, 4.1, "จำนวนเงิน"}, {21.3, 3.6, "วันครบกำหนด"},
                {23.4, 3.2, "วันที่ผู้เบิกจ่าย"}, {23.7, 4.0, "คืนผู้มีสิทธิ"},  {26.3, 3.6, "หมายเหตุ"}};
  l.columns = {{0, 1.7, true},       {1, 2.1},        {2, 8.1},  {3, 11.05},
               {4, 12.8, false, 10}, {5, 16.0, true}, {6, 16.2}, {7, 17.9},
               {8, 21.1, true},      {9, 21.31},      {10, 23.4}};
  l.gridHeadings = {"ที่",         "รายการ",  "ประเภท",   "รับ ว/ด/ป", "ที่เอกสาร", "จำนวนเงิน",
                    "ฝาก ว/ด/ป", "ที่เอกสาร", "จำนวนเงิน", "ครบกำหนด", "คืนผู้มีสิทธิ", "หมายเหตุ"};
  return l;
}

}  // namespace

// --- Payment voucher register ---------------------------------------------------------

frmTB_KooJai::frmTB_KooJai()
    : PagedRegister("frmTB_KooJai", {300, 14600, 10920}, {1325, 1325, 1325, 6180, 1325, 2250, 0}, VoucherLayout()) {}

void frmTB_KooJai::Form_Load() {
  PagedRegister::Form_Load();
  ShowYearIn(lblFYear, 7800, 560);
}

void frmTB_KooJai::ReadRegisterRows(const std::string&) {
  std::string previous;
  bool first = true;
  registers::ForEachVoucher([&](const registers::VoucherRow& r) {
    std::vector<std::string> row(7);
    const std::string d = r.D8601.value_or("");
    // The date stands on the first row of a run of equal dates. The first flag lets the opening
    // row show its date even when D8601 holds an empty text, which would equal the initial
    // previous. A row without a date sets previous to empty, so the next dated row shows its date
    // again.
    if (r.D8601 && (first || d != previous)) row[0] = " " + r.TrnDate;
    if (r.CodeJ == "BK") row[1] = r.Ref;
    if (r.CodeJ == "BJ") row[2] = r.Ref;
    row[3] = r.Item;
    row[4] = AmountText(r.Amt);
    previous = d;
    first = false;
    RegisterRows.push_back(std::move(row));
  });
}

// Column 5 gets a leading blank to stand clear of the rule, and the zero-width column 6 stays
// empty whatever the row holds.
std::string frmTB_KooJai::PageCellText(int col, const std::string& cell) const {
  if (col == 5) return " " + cell;
  if (col == 6) return "";
  return cell;
}

// --- Guarantee deposit register ---------------------------------------------------------

frmTB_Fahk::frmTB_Fahk()
    : PagedRegister("frmTB_Fahk", {1040, 19950, 10200},
                    {800, 3570, 2040, 1325, 1590, 1080, 1325, 1590, 1080, 1320, 1320, 2180}, GuaranteeLayout()) {
  BorderStyle = forms::vbFixedDialog;
}

void frmTB_Fahk::Form_Load() {
  PagedRegister::Form_Load();
  ShowYearIn(lblFYear, 10200, 560);
}

namespace {

// One guarantee: its first row (the receipt, or the balance brought forward)
// and what its deposit and return rows say.
struct GuaranteeChain {
  int64_t key = 0;
  std::vector<std::string> line = std::vector<std::string>(12);
  bool hasHead = false;
  std::string depositDate, depositRef, depositDue, returnDate, stepItem, stepKind;
  std::optional<Money> depositAmt;
};

// Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
// test: "FK1" passes for "FK", "AFK" does not.
bool IsStep(const std::string& code, const char* prefix) { return code.rfind(prefix, 0) == 0; }

}  // namespace

void frmTB_Fahk::ReadRegisterRows(const std::string&) {
  // keys_, read_ and RegisterRows run in parallel: index i is the same guarantee in all three. The
  // rows are empty placeholders at this point, so the line count is right before any text has been
  // read.
  keys_ = registers::GuaranteeKeys();
  read_.assign(keys_.size(), false);
  RegisterRows.resize(keys_.size());
}

void frmTB_Fahk::ReadPageRows(int page) {
  // Pages count from 1, so page 1 starts at index 0. A page past the last key gives an empty
  // range, and the last page may be short.
  const size_t first = static_cast<size_t>(page - 1) * core::kRegisterPageRows;
  const size_t end = std::min(first + core::kRegisterPageRows, keys_.size());
  std::vector<int64_t> keys;
  std::unordered_map<int64_t, size_t> lineOf;  // key -> its line
  for (size_t i = first; i < end; ++i)
    if (!read_[i]) {
      keys.push_back(keys_[i]);
      lineOf.emplace(keys_[i], i);
    }
  // Lines read earlier are left out of the request, so showing a page again costs no second read
  // once its lines are filled.
  if (keys.empty()) return;
  // A guarantee's deposit and return are rows of their own in its money group;
  // the register has one line for it, from its receipt, with the dates of both.
  std::vector<GuaranteeChain> chains;
  std::unordered_map<int64_t, size_t> chainOf;  // key -> its place in chains
  registers::ForEachGuaranteeRow(keys, [&](const registers::GuaranteeRow& r) {
    const int64_t key = registers::GuaranteeKeyOf(r.Id_No, r.WG);
    const auto [at, added] = chainOf.emplace(key, chains.size());
    if (added) chains.emplace_back().key = key;
    // Taken afresh for each row, after the emplace_back, because a growing vector may move its
    // elements and leave an older pointer dangling.
    GuaranteeChain* c = &chains[at->second];
    // The first row with an item text provides the name and kind used later if no receipt row
    // turns up.
    if (c->stepItem.empty()) {
      c->stepItem = r.Item;
      c->stepKind = r.SBCATR;
    }
    // Several deposit rows overwrite one another, so the last one read decides the date,
    // reference, amount and due date together.
    if (IsStep(r.WRKCode, "FK")) {
      c->depositDate = r.TrnDate.value_or("");
      c->depositRef = r.Ref;
      c->depositAmt = r.Amt;
      c->depositDue = r.DUE.value_or("");
      return;
    }
    if (IsStep(r.WRKCode, "KN")) {
      // The return date comes from the first source that has one: TrnDate3, then KNNDate, then
      // TrnDate. Once found it is kept, so a later return row does not replace it.
      if (c->returnDate.empty() && r.TrnDate3) c->returnDate = TrimStoredText(*r.TrnDate3);
      if (c->returnDate.empty()) c->returnDate = r.KNNDate;
      if (c->returnDate.empty() && r.TrnDate) c->returnDate = TrimStoredText(*r.TrnDate);
      return;
    }
    // The first row that is neither a deposit nor a return step becomes the head; further ones are
    // ignored.
    if (c->hasHead) return;
    c->hasHead = true;
    std::vector<std::string>& row = c->line;
    row[1] = r.Item;
    if (r.SBCATR == "PKN1") row[2] = "เงินประกันสัญญา";
    if (r.SBCATR == "PKN2") row[2] = "เงินประกันซอง";
    // For such a row the three receipt cells stay blank and the deposit cells alone are filled.
    const bool heldByOffice = r.YM == "Y" && r.SIT == "FZN";
    if (!heldByOffice) {
      if (r.TrnDate) row[3] = " " + *r.TrnDate;
      row[4] = r.Ref;
      row[5] = AmountText(r.Amt);
    }
    if (r.TrnDate2) row[6] = " " + *r.TrnDate2;
    row[7] = r.Ref2;
    row[8] = AmountText(r.Amt2);
    if (r.DUE) row[9] = " " + *r.DUE;
    if (r.TrnDate3) row[10] = " " + *r.TrnDate3;
  });
  for (GuaranteeChain& c : chains) {
    std::vector<std::string>& row = c.line;
    // Received in an earlier year: its steps of this year name it.
    if (!c.hasHead) {
      row[1] = c.stepItem;
      if (c.stepKind == "PKN1") row[2] = "เงินประกันสัญญา";
      if (c.stepKind == "PKN2") row[2] = "เงินประกันซอง";
    }
    // What the receipt row lacks, its own deposit and return rows tell.
    if (Trim(row[6]).empty() && !c.depositDate.empty()) row[6] = " " + c.depositDate;
    if (Trim(row[7]).empty()) row[7] = c.depositRef;
    if (row[8].empty()) row[8] = AmountText(c.depositAmt);
    if (Trim(row[9]).empty() && !c.depositDue.empty()) row[9] = " " + c.depositDue;
    if (Trim(row[10]).empty() && !c.returnDate.empty()) row[10] = " " + c.returnDate;
    const auto at = lineOf.find(c.key);
    if (at == lineOf.end()) continue;
    const size_t line = at->second;
    // The number is the line's place in the whole register, not on the page: index 20 shows 21 on
    // whichever page it falls.
    row[0] = std::to_string(line + 1);
    row.resize(ColumnWidths().size());
    RegisterRows[line] = std::move(row);
    // Set after the texts are stored. A key for which no row came back stays unread and is asked
    // for again the next time its page is read.
    read_[line] = true;
  }
}
