#include "registers/cash_book.h"

#include <algorithm>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace registers {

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

std::string FdbShortNameByName(const std::string& name) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Id_No, sName FROM FDB WHERE Name = ?", cn, {name});
  std::string s = rs.Eof() ? std::string() : TrimStoredText(rs["sName"].Text());
  rs.Close();
  cn.Close();
  return s;
}

std::string CashAmountText(Money amount) {
  if (amount.IsZero()) return kZeroMark;
  return FormatMoneyText(FormatNumberPattern(amount, "#,###,###.00"));
}

std::vector<CashEntry> ReadCashBookEntries(const std::string& fiscalYear) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // Money moved between accounts was received once, on the row it came from: the
  // row that receives it counts only where that row is gone (an older file
  // removed a source whose money all moved).
  rs.Open(
      "SELECT D8601, TrnDate, TrnType, CSHB_SD, Ref, Item, MainGrp, Amt, WRKCode, KNNBY, BSK, YM, "
      "(RKN = 'RTNF' AND EXISTS (SELECT 1 FROM VORN02 s WHERE s.FYear = VORN02.FYear AND s.Id_No = VORN02.CBQID"
      " AND s.Id_No <> VORN02.Id_No)) AS Moved "
      "FROM VORN02 WHERE FYear = ? AND CSHB = 'Y' ORDER BY D8601, CSHB_SD, Odr",
      cn, {fiscalYear});
  std::vector<CashEntry> entries;
  bool openingSeen = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string side = rs["CSHB_SD"].Text();
    if (side != "L" && side != "R") continue;  // no side of the book
    if (!rs["Moved"].IsNull() && rs["Moved"].Int() != 0) continue;
    CashEntry e;
    e.d8601 = rs["D8601"].Int();
    e.receipt = side == "L";
    e.dateText = " " + rs["TrnDate"].Text();
    if (rs["YM"].Text() == "Y") {
      e.docText = openingSeen ? "   --''--" : " เปิดบัญชี";
      openingSeen = true;
    } else {
      e.docText = " " + rs["Ref"].Text();
    }
    e.itemText = rs["Item"].Text();
    // The book never paid out an advance, so only the documents an advance
    // comes back with are its payment: cash handed back is no line at all.
    const bool advanceReturn = rs["WRKCode"].Text() == "KNN";
    if (advanceReturn && rs["KNNBY"].Text() == "CSH") continue;
    const bool documents = advanceReturn && rs["KNNBY"].Text() == "DAC";
    e.amount = (documents ? rs["BSK"] : rs["Amt"]).Cur().RoundedToSatang();
    const std::string group = rs["MainGrp"].Text();
    e.fund = group == "03" ? Fund::StateRevenue : group == "02" ? Fund::OffBudget : Fund::None;
    entries.push_back(std::move(e));
  }
  rs.Close();
  cn.Close();
  return entries;
}

namespace {

struct Sums {
  Money cash, pub, off;
};

// Writes one side of an entry line (first column 0 or 7) and adds to the sums.
void WriteSide(CashLine& line, int first, const CashEntry* e, Sums& sums) {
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

}  // namespace

std::vector<CashLine> BuildCashBookLines(const std::vector<CashEntry>& entries) {
  std::vector<CashLine> lines;
  Sums in, out;
  for (size_t start = 0; start < entries.size();) {
    size_t end = start;
    std::vector<const CashEntry*> receipts, payments;
    while (end < entries.size() && entries[end].d8601 == entries[start].d8601) {
      (entries[end].receipt ? receipts : payments).push_back(&entries[end]);
      ++end;
    }
    out = Sums{};
    const size_t count = std::max(receipts.size(), payments.size());
    for (size_t k = 0; k < count; ++k) {
      CashLine line(kCashBookColumns);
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
    WriteSums(total, 7, in.cash, in.pub, in.off);
    lines.push_back(std::move(total));
    in = Sums{in.cash - out.cash, in.pub - out.pub, in.off - out.off};
    CashLine brought(kCashBookColumns);
    brought[2] = kBroughtForward;
    WriteSums(brought, 0, in.cash, in.pub, in.off);
    lines.push_back(std::move(brought));
    start = end;
  }
  return lines;
}

}  // namespace registers
