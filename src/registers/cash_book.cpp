/*
 * Builds the lines of a two-sided cash book for one fiscal year, receipts in the left columns and
 * payments in the right. Entries are read in day order; AppendLines sets them side by side day by
 * day and closes each day with its balance lines. ReadCashBookEntries and BuildCashBookLines do
 * this for the whole year at once. CashBook reads the entries without their texts, notes where
 * each day's lines begin and which balance it opens with, and then builds just the days a
 * requested range touches. Both ways share AppendLines, so they give the same lines.
 */
#include "registers/cash_book.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"

namespace registers {

// Matched on the exact text, spaces and brackets included. Several long names share one short
// form, so the table can't be read backwards.
const std::vector<std::pair<std::string, std::string>> kReceiptShortNames = {
    {"เงินอุดหนุนรายหัว อนุบาล", "เงิน[อ]รายหัว อ."},
    {"เงินอุดหนุนรายหัวประถม", "เงิน[อ]รายหัว ป."},
    {"เงินอุดหนุนค่าใช้จ่ายรายหัว (มัธยม)", "เงิน[อ]รายหัว ม."},
    {"เงินอุดหนุนโครงการเรียนฟรี 15 ปี (หนังสือแบบเรียน)", "เงิน[อ]เรียนฟรี(หนังสือ)"},
    {"เงินอุดหนุนโครงการเรียนฟรี 15 ปี (ค่าอุปกรณ์การเรียน)", "เงิน[อ]เรียนฟรี(อุปกรณ์)"},
    {"เงินอุดหนุนโครงการเรียนฟรี 15 ปี (เครื่องแบบนักเรียน)", "เงิน[อ]เรียนฟรี(เครื่องแบบ)"},
    {"เงินอุดหนุนโครงการเรียนฟรี 15 ปี (ค่ากิจกรรมพัฒนาผู้เรียน)", "เงิน[อ]เรียนฟรี(กิจกรรม)"},
    {"เงินดอกผลกองทุนเพื่อโครงการอาหารกลางวัน", "เงินดอกผลอาหารกลางวัน"},
    {"เงินอุดหนุนอาหารเสริม(นม) และอาหารกลางวัน", "เงิน[อ]อาหารเสริม"},
    {"เงินส่งเสริมการประกอบอาชีพอิสระเพื่อการมีรายได้ระหว่างเรียนของนักเรียน", "เงิน สอร."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ แบบมีเงื่อนไข (นักเรียนทุนเสมอภาค) อ.", "เงิน[อ]นร.ยากจนพิเศษ อ."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ แบบมีเงื่อนไข (นักเรียนทุนเสมอภาค) ป.", "เงิน[อ]นร.ยากจนพิเศษ ป."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ แบบมีเงื่อนไข (นักเรียนทุนเสมอภาค) ม.", "เงิน[อ]นร.ยากจนพิเศษ ม."},
    {"เงินอุดหนุน โครงการสุขภาพนักเรียน", "เงินสุขภาพ นร."},
    {"เงินบริหารกองทุนให้กู้ยืมเพื่อการศึกษา (กยศ.)", "เงินบริหาร กยศ."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) อ.", "เงิน[อ]นร.ยากจนพิเศษ อ."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) ป.", "เงิน[อ]นร.ยากจนพิเศษ ป."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) ม.", "เงิน[อ]นร.ยากจนพิเศษ ม."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) อนุบาล", "เงิน[อ]นร.ยากจนพิเศษ อ."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) ประถม", "เงิน[อ]นร.ยากจนพิเศษ ป."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) มัธยม", "เงิน[อ]นร.ยากจนพิเศษ ม."},
    {"เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.)", "เงิน[อ]นร.ยากจนพิเศษ(กสศ)"},
    {"เงิน[อ]ค่าอาหารนักเรียนประจำพักนอน ป.", "ค่าอาหาร นร.พักนอน(ป)"},
    {"เงิน[อ]ค่าอาหาร นร.ประจำพักนอน(ป)", "เงิน[อ]ค่าอาหาร นร.พักนอน"},
    {"เงิน[อ]ส่งเสริมกิจกรรมการศึกษา(อปท.)", "เงิน[อ]สส.กิจกรรมการศึกษา(อปท)"},
    {"ได้รับ ด/บ ออมทรัพย์ จากเงินอุดหนุนทั่วไป", "ด/บ ออมทรัพย์ เงินอุดหนุน"},
    {"เงินจำหน่ายทรัพย์สินเสื่อมชำรุด(งปม)", "จำหน่ายทรัพย์สินเสื่อมชำรุด(งปม)"},
    {"รับโอนเงินอุดหนุนปัจจัยพื้นฐานนักเรียนยากจน (ประถม) เข้าบัญชี", "เงิน[อ]นักเรียนยากจน ป."},
    {"รับโอนเงินอุดหนุนปัจจัยพื้นฐานนักเรียนยากจน (มัธยม) เข้าบัญชี", "เงิน[อ]นักเรียนยากจน ม."},
};

std::string ReceiptShortName(const std::string& item) {
  for (const auto& [text, shortForm] : kReceiptShortNames)
    if (item == text) return shortForm;
  return "";
}

// Names that the table doesn't hold are absent from the result, so callers must expect a missing
// key. A name given twice does no harm.
std::map<std::string, std::string> FdbShortNamesByName(const std::vector<std::string>& names) {
  std::map<std::string, std::string> out;
  if (names.empty()) return out;
  std::string sql = "SELECT Name, sName FROM FDB WHERE Name IN (";
  std::vector<db::Value> params;
  for (const std::string& n : names) {
    // The mark is added before its value, so an empty list means the first one: two names give "IN
    // (?, ?)".
    sql += params.empty() ? "?" : ", ?";
    params.emplace_back(n);
  }
  // In the order of the chart's rows, so that the first item of a name counts.
  sql += ") ORDER BY rowid";
  db::Connection cn;
  OpenReadConnection(cn);
  db::RowReader rd(cn, sql, params);
  while (rd.Next()) out.emplace(rd.Text(0), TrimStoredText(rd.Text(1)));
  cn.Close();
  return out;
}

std::string CashAmountText(Money amount) {
  if (amount.IsZero()) return kZeroMark;
  return FormatMoneyText(FormatNumberPattern(amount, "#,###,###.00"));
}

// Days must come out unbroken, since both AppendLines and CashBook group neighbouring rows by day.
// Moved is null on rows other than RTNF; on those it is 1 while another row of the year has the
// Id_No named in CBQID, and 0 once that row is gone. The column order is repeated in the enum of
// ReadBookEntries and must change with it.
const std::string& CashBookEntriesQuery() {
  static const std::string sql =
      "SELECT rowid, D8601, CSHB_SD, YM, WRKCode, KNNBY, Amt, BSK, MainGrp, CASE WHEN RKN = 'RTNF' THEN"
      " EXISTS (SELECT 1 FROM VORN02 s WHERE s.FYear = VORN02.FYear AND s.Id_No = VORN02.CBQID"
      " AND s.Id_No <> VORN02.Id_No) END AS Moved"
      " FROM VORN02 WHERE FYear = ? AND CSHB = 'Y' ORDER BY D8601, CSHB_SD, Odr, Id_No";
  return sql;
}

// Selects by range of days, so it may also return rows that ReadBookEntries left out; FillTexts
// finds its own by rowid.
const std::string& CashBookTextsQuery() {
  static const std::string sql =
      "SELECT rowid, TrnDate, Ref, Item FROM VORN02 WHERE FYear = ? AND CSHB = 'Y' AND D8601 >= ? AND D8601 <= ?";
  return sql;
}

namespace {

// The year's entries in book order, their texts left to FillTexts: one pass over
// the book's index. Money moved between accounts was received once, on the row
// it came from: the row that receives it counts only where that row is gone (an
// older file removed a source whose money all moved).
std::vector<CashEntry> ReadBookEntries(const std::string& fiscalYear) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::RowReader rd(cn, CashBookEntriesQuery(), {fiscalYear});
  enum { kRow, kDay, kSide, kYM, kWork, kKnnBy, kAmt, kBsk, kGroup, kMoved };
  std::vector<CashEntry> entries;
  // Lent to each TextView call in turn. A view may point into it, so each one is compared before
  // the next call reuses it.
  std::string scratch;
  bool openingSeen = false;
  while (rd.Next()) {
    const std::string_view side = rd.TextView(kSide, scratch);
    if (side != "L" && side != "R") continue;  // no side of the book
    const bool receipt = side == "L";
    if (!rd.IsNull(kMoved) && rd.Field(kMoved).Int() != 0) continue;
    CashEntry e;
    e.row = rd.Field(kRow).Int();
    e.d8601 = rd.Field(kDay).Int();
    e.receipt = receipt;
    if (rd.TextView(kYM, scratch) == "Y") {
      // The first opening entry of the year gets the heading, later ones ditto marks. This is
      // settled here, while the year is read from its start, because a range read later couldn't
      // tell which came first.
      e.docText = openingSeen ? "   --''--" : " เปิดบัญชี";
      openingSeen = true;
    }
    // The book never paid out an advance, so only the documents an advance
    // comes back with are its payment: cash handed back is no line at all.
    const bool advanceReturn = rd.TextView(kWork, scratch) == "KNN";
    const std::string_view by = advanceReturn ? rd.TextView(kKnnBy, scratch) : std::string_view();
    if (advanceReturn && by == "CSH") continue;
    const bool documents = advanceReturn && by == "DAC";
    // An advance returned by documents (DAC) takes its amount from BSK, everything else from Amt.
    // Rounding here, before any adding, makes the sums agree with the amounts shown on the lines.
    e.amount = rd.Field(documents ? kBsk : kAmt).Cur().RoundedToSatang();
    const std::string_view group = rd.TextView(kGroup, scratch);
    // Entries of other groups count in the cash column alone.
    e.fund = group == "03" ? Fund::StateRevenue : group == "02" ? Fund::OffBudget : Fund::None;
    entries.push_back(std::move(e));
  }
  cn.Close();
  return entries;
}

// The date, document and item texts of entries [begin, end), read from their rows.
void FillTexts(const std::string& fiscalYear, std::vector<CashEntry>& entries, size_t begin, size_t end) {
  if (begin >= end) return;
  struct Texts {
    std::string date, ref, item;
  };
  std::unordered_map<int64_t, Texts> byRow;
  db::Connection cn;
  OpenReadConnection(cn);
  db::RowReader rd(cn, CashBookTextsQuery(), {fiscalYear, entries[begin].d8601, entries[end - 1].d8601});
  while (rd.Next()) byRow.emplace(rd.Field(0).Int(), Texts{rd.Text(1), rd.Text(2), rd.Text(3)});
  cn.Close();
  for (size_t i = begin; i < end; ++i) {
    CashEntry& e = entries[i];
    // A row no longer found gets empty texts here, and its line keeps its amount.
    Texts& t = byRow[e.row];
    e.dateText = " " + t.date;
    // The opening entries already have their text and keep it.
    if (e.docText.empty()) e.docText = " " + t.ref;
    e.itemText = std::move(t.item);
  }
}

// Writes one side of an entry line (first column 0 or 7) and adds to the sums.
void WriteSide(CashLine& line, int first, const CashEntry* e, CashSums& sums) {
  Money cash, pub, off;
  if (e) {
    line[first] = e->dateText;
    line[first + 1] = e->docText;
    line[first + 2] = e->itemText;
    cash = e->amount;
    if (e->fund == Fund::StateRevenue) pub = e->amount;
    if (e->fund == Fund::OffBudget) off = e->amount;
  }
  line[first + 3] = CashAmountText(cash);
  line[first + 5] = CashAmountText(pub);
  line[first + 6] = CashAmountText(off);
  sums.cash = sums.cash + cash;
  sums.pub = sums.pub + pub;
  sums.off = sums.off + off;
}

void WriteSums(CashLine& line, int first, Money cash, Money pub, Money off) {
  line[first + 3] = CashAmountText(cash);
  line[first + 5] = CashAmountText(pub);
  line[first + 6] = CashAmountText(off);
}

// The lines of the dates of entries [begin, end), `in` the balances brought to
// the first; `in` leaves with those brought to the date after.
void AppendLines(const std::vector<CashEntry>& entries, size_t begin, size_t end, CashSums& in,
                 std::vector<CashLine>& lines) {
  // One day per turn. Say 100 is brought in, 50 and 20 are received and 30 is paid: two entry
  // lines, then 140 carried forward on the right, 170 as total on both sides, and 140 brought
  // forward for the next date.
  for (size_t start = begin; start < end;) {
    size_t stop = start;
    std::vector<const CashEntry*> receipts, payments;
    while (stop < end && entries[stop].d8601 == entries[start].d8601) {
      (entries[stop].receipt ? receipts : payments).push_back(&entries[stop]);
      ++stop;
    }
    CashSums out;
    // The longer side decides the number of lines; the shorter one is filled up with empty
    // entries.
    const size_t count = std::max(receipts.size(), payments.size());
    for (size_t k = 0; k < count; ++k) {
      CashLine line(kCashBookColumns);
      // Receipts are added to `in` itself, on top of the balance brought to the day, so after the
      // loop it holds the left side's total.
      WriteSide(line, 0, k < receipts.size() ? receipts[k] : nullptr, in);
      WriteSide(line, 7, k < payments.size() ? payments[k] : nullptr, out);
      lines.push_back(std::move(line));
    }
    CashLine carried(kCashBookColumns);
    carried[9] = kCarriedForward;
    WriteSums(carried, 7, in.cash - out.cash, in.pub - out.pub, in.off - out.off);
    lines.push_back(std::move(carried));
    CashLine total(kCashBookColumns);
    total[2] = kTotal;
    WriteSums(total, 0, in.cash, in.pub, in.off);
    // The right side's total is payments plus carried forward, and carried forward is `in` less
    // `out`, so the sum is `in` again.
    WriteSums(total, 7, in.cash, in.pub, in.off);
    lines.push_back(std::move(total));
    in = CashSums{in.cash - out.cash, in.pub - out.pub, in.off - out.off};
    CashLine brought(kCashBookColumns);
    brought[2] = kBroughtForward;
    WriteSums(brought, 0, in.cash, in.pub, in.off);
    lines.push_back(std::move(brought));
    start = stop;
  }
}

// What a side adds to the sums: the entry's amount, in its fund's column too.
void Add(CashSums& sums, const CashEntry& e) {
  sums.cash = sums.cash + e.amount;
  if (e.fund == Fund::StateRevenue) sums.pub = sums.pub + e.amount;
  if (e.fund == Fund::OffBudget) sums.off = sums.off + e.amount;
}

}  // namespace

std::vector<CashEntry> ReadCashBookEntries(const std::string& fiscalYear) {
  std::vector<CashEntry> entries = ReadBookEntries(fiscalYear);
  FillTexts(fiscalYear, entries, 0, entries.size());
  return entries;
}

std::vector<CashLine> BuildCashBookLines(const std::vector<CashEntry>& entries) {
  std::vector<CashLine> lines;
  CashSums in;
  AppendLines(entries, 0, entries.size(), in, lines);
  return lines;
}

CashBook::CashBook(const std::string& fiscalYear) : year_(fiscalYear), entries_(ReadBookEntries(fiscalYear)) {
  CashSums in;
  for (size_t start = 0; start < entries_.size();) {
    Day day;
    day.firstEntry = start;
    day.firstLine = lineCount_;
    day.brought = in;
    CashSums out;
    size_t receipts = 0, payments = 0;
    for (day.endEntry = start; day.endEntry < entries_.size() && entries_[day.endEntry].d8601 == entries_[start].d8601;
         ++day.endEntry) {
      const CashEntry& e = entries_[day.endEntry];
      Add(e.receipt ? in : out, e);
      ++(e.receipt ? receipts : payments);
    }
    in = CashSums{in.cash - out.cash, in.pub - out.pub, in.off - out.off};
    // Its receipts beside its payments, then the carried-forward, total and brought-forward lines.
    lineCount_ += static_cast<int>(std::max(receipts, payments)) + 3;
    days_.push_back(day);
    start = day.endEntry;
  }
}

size_t CashBook::DayAt(int line) const {
  const auto after =
      std::upper_bound(days_.begin(), days_.end(), line, [](int n, const Day& d) { return n < d.firstLine; });
  return static_cast<size_t>(after - days_.begin()) - 1;
}

// The brought-forward line belongs to the day it closes, although its balance opens the next.
// Outside the book the answer is 0.
int64_t CashBook::DayOfLine(int n) const {
  if (n < 0 || n >= lineCount_) return 0;
  return entries_[days_[DayAt(n)].firstEntry].d8601;
}

std::vector<CashLine> CashBook::Lines(int first, int count) const {
  first = std::max(first, 0);
  const int last = std::min(first + count, lineCount_) - 1;
  if (last < first) return {};
  const Day& from = days_[DayAt(first)];
  const Day& to = days_[DayAt(last)];
  // Whole days are taken, as a day's closing lines need all its entries. They are copied because
  // FillTexts writes into them: texts are read anew at each call, while amounts and order stay as
  // read when the book was built.
  std::vector<CashEntry> entries(entries_.begin() + static_cast<std::ptrdiff_t>(from.firstEntry),
                                 entries_.begin() + static_cast<std::ptrdiff_t>(to.endEntry));
  FillTexts(year_, entries, 0, entries.size());
  std::vector<CashLine> lines;
  CashSums in = from.brought;
  AppendLines(entries, 0, entries.size(), in, lines);
  const auto begin = lines.begin() + (first - from.firstLine);
  return std::vector<CashLine>(std::make_move_iterator(begin), std::make_move_iterator(begin + (last - first + 1)));
}

}  // namespace registers
