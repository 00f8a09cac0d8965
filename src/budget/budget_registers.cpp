#include "budget/budget_registers.h"

#include <charconv>

#include "budget/budget_rows.h"
#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"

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
  for (double x : {3.0, 8.5, 17.2, 19.2, 21.2, 23.6}) l.frame.push_back(Line(x, 3.0, x, 19.8));
  l.headings = {{1.5, 3.6, "ว/ด/ป"},       {4.5, 3.6, "เจ้าหนี้ หรือผู้ขอเบิก"}, {12.0, 3.6, "ประเภทรายจ่าย"},
                {17.5, 3.6, "จำนวนเงิน"},   {19.5, 3.3, "ลายมือชื่อ"},        {19.3, 4.0, "ผู้รับหลักฐาน"},
                {21.65, 3.3, "ว.ด.ป.ที่ส่ง"}, {21.24, 4.0, "ส่วนราชการผู้เบิก"}, {25.5, 3.6, "หมายเหตุ"}};
  l.columns = {{0, 0.9, false}, {1, 3.2, false}, {2, 8.8, false}, {3, 19.0, true}, {5, 23.2, true}};
  l.gridHeadings = {"ว/ด/ป", "เจ้าหนี้ หรือผู้ขอเบิก", "ประเภทรายจ่าย", "จำนวนเงิน", "ลายมือชื่อผู้รับหลักฐาน", "ว.ด.ป.ที่ส่ง", "หมายเหตุ"};
  return l;
}

RegisterPrintLayout AllocationRegisterLayout() {
  RegisterPrintLayout l;
  l.title = "ทะเบียนคุมยอดเงินงบประมาณที่ได้รับจัดสรร";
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

std::string AmountCell(const db::Value& v) {
  if (v.IsNull() || v.Cur().IsZero()) return "";
  return budget::ListAmountText(v.Cur());
}

}  // namespace

// --- Register of disbursement request documents -------------------------------------

frmTB_KohBerk::frmTB_KohBerk()
    : PagedRegister("frmTB_KohBerk", {1300, 18000, 9500}, {1325, 4760, 4590, 1085, 2160, 1890, 1760},
                    RequestRegisterLayout()) {}

void frmTB_KohBerk::ReadRegisterRows(const std::string& month) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN01 WHERE TrnType = '2' AND FYear = ? AND Mnth = ? ORDER BY D8601, Id_No", cn,
          {mdMain::CurVornYear, month});
  std::string lastDate;
  bool first = true;
  for (; !rs.Eof(); rs.MoveNext()) {
    std::vector<std::string> row(7);
    if (!rs["D8601"].IsNull()) {
      const std::string d = TrimStoredText(rs["D8601"].Text());
      if (first || d != lastDate) row[0] = " " + TrimStoredText(rs["TrnDate"].Text());
      lastDate = d;
      first = false;
    }
    if (!rs["PBerk"].IsNull()) row[1] = TrimStoredText(rs["PBerk"].Text());
    if (!rs["Item"].IsNull()) row[2] = rs["Item"].Text();
    row[3] = AmountCell(rs["Amt"]);
    if (!rs["SndDate"].IsNull()) row[5] = TrimStoredText(rs["SndDate"].Text());
    if (!rs["Rem"].IsNull()) row[6] = TrimStoredText(rs["Rem"].Text());
    RegisterRows.push_back(std::move(row));
  }
  rs.Close();
  cn.Close();
}

std::string frmTB_KohBerk::PageCellText(int col, const std::string& cell) const { return col == 5 ? " " + cell : cell; }

// --- Register of budget allocations ------------------------------------------------

frmTB_KoomBudget::frmTB_KoomBudget()
    : RegisterScreen("frmTB_KoomBudget", {1325, 1325, 6245, 1085, 1085, 1085, 2765}, AllocationRegisterLayout()) {}

void frmTB_KoomBudget::Form_Load() {
  PlaceRegister(-1, 15510, 10725);
  ShowYearIn(lblFYear, mfgVornTrans.Left + 1500, 560);
  SetupRegisterGrid();
  FillRegisterGrid();
}

void frmTB_KoomBudget::FillRegisterGrid() {
  db::Connection cn;
  OpenReadConnection(cn);
  // Straight from the file into the rows' texts; the grid takes them once all are read.
  db::RowReader rd(
      cn, "SELECT D8601, TrnDate, Ref, PBerk, Item, TrnType, Amt FROM VORN01 WHERE FYear = ? ORDER BY D8601, Id_No",
      {mdMain::CurVornYear});
  const int pD8601 = rd.Column("D8601"), pTrnDate = rd.Column("TrnDate"), pRef = rd.Column("Ref"),
            pPBerk = rd.Column("PBerk"), pItem = rd.Column("Item"), pTrnType = rd.Column("TrnType"),
            pAmt = rd.Column("Amt");
  const bool dayAmount = rd.Currency(pD8601), amtAmount = rd.Currency(pAmt);
  std::vector<forms::RowTexts> rows;
  std::string lastDate, day, date, ref, who, item, kind;
  Money balance;
  // A field's text as the list compares and shows it; each field its own buffer,
  // for a field stored as a number, so that the texts of one row stand side by side.
  auto text = [&](int p, std::string& buffer) { return rd.TextView(p, buffer); };
  auto trimmed = [&](int p, std::string& buffer) { return TrimStoredView(rd.TextView(p, buffer)); };
  // The day as stored is mostly a number: its text is written without a detour.
  auto dayText = [&]() -> std::string_view {
    if (!dayAmount) {
      const db::RowReader::Stored s = rd.StoredField(pD8601);
      if (s.type == db::RowReader::Type::Integer) {
        day.resize(24);
        day.resize(static_cast<size_t>(std::to_chars(day.data(), day.data() + day.size(), s.integer).ptr - day.data()));
        return day;
      }
    }
    return trimmed(pD8601, day);
  };
  auto amountOf = [&]() {
    const db::RowReader::Stored s = rd.StoredField(pAmt);
    if (s.type == db::RowReader::Type::Null) return Money();
    if (amtAmount && s.type == db::RowReader::Type::Integer) return Money::FromRaw(s.integer);
    return rd.Field(pAmt).Cur();
  };
  while (rd.Next()) {
    forms::RowTexts& t = rows.emplace_back();
    const std::string_view d = dayText();
    const std::string_view dt = !rd.IsNull(pTrnDate) && d != lastDate ? text(pTrnDate, date) : std::string_view();
    const std::string_view r = trimmed(pRef, ref), w = trimmed(pPBerk, who);
    const std::string_view it = w.empty() ? std::string_view() : trimmed(pItem, item);
    // Room for the texts and three amounts at once.
    t.Reserve(7, dt.size() + r.size() + it.size() + w.size() + 64);
    if (!rd.IsNull(pTrnDate) && d != lastDate) {
      lastDate.assign(d);
      t.Text() += dt;
    }
    t.EndCell();
    // A request carries no document number; an empty text counts as none.
    if (!r.empty()) (t.Text() += ' ') += r;
    t.EndCell();
    if (!w.empty()) ((((t.Text() += it) += " (") += w) += ')');
    t.EndCell();
    const std::string_view k = text(pTrnType, kind);
    const bool allocated = k == "1", requested = k == "2";
    const Money amt = amountOf();
    if (allocated) AppendAmountText(amt, t.Text());
    t.EndCell();
    if (requested) AppendAmountText(amt, t.Text());
    t.EndCell();
    // A request names no allocation: the balance is the year's, what has been
    // allocated less what has been sent for disbursement, after the row.
    if (allocated) balance += amt;
    if (requested) balance -= amt;
    if (allocated || requested) {
      if (balance.IsZero()) t.Text() += '-';
      else AppendAmountText(balance, t.Text());
    }
    t.EndCell();
    t.EndCell();
  }
  cn.Close();
  imgBtnPrint.Visible = !rows.empty();
  mfgVornTrans.Clear();
  mfgVornTrans.Rows = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) mfgVornTrans.SetRowTexts(static_cast<int>(r), rows[r]);
}
