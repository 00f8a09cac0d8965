/*
 * Turns months and amounts into the texts the screens show, reads amounts out in Thai words,
 * scrambles stored texts and reads two values from the database. The month functions all search
 * one constant table. Amount texts are built from the raw integer of Money, in ten-thousandths,
 * without floating point. The word helpers share two tables that BahtText and SatangText refill
 * before reading them, so neither they nor their helpers may run on two threads at once.
 */
#include "core/mdMyFunction.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/settings.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace {

struct MonthRow {
  const char* code;
  const char* number;
  const char* name;
  const char* abbr;
  uint8_t fiscal;
};

// The rows must stay in calendar order, because MonthByNumber takes number - 1 as the index. The
// last column counts from October, so "10" has 1 and "09" has 12.
constexpr std::array<MonthRow, 12> kMonths = {{
    {"01", "1", "มกราคม", "ม.ค.", 4},
    {"02", "2", "กุมภาพันธ์", "ก.พ.", 5},
    {"03", "3", "มีนาคม", "มี.ค.", 6},
    {"04", "4", "เมษายน", "เม.ย.", 7},
    {"05", "5", "พฤษภาคม", "พ.ค.", 8},
    {"06", "6", "มิถุนายน", "มิ.ย.", 9},
    {"07", "7", "กรกฎาคม", "ก.ค.", 10},
    {"08", "8", "สิงหาคม", "ส.ค.", 11},
    {"09", "9", "กันยายน", "ก.ย.", 12},
    {"10", "10", "ตุลาคม", "ต.ค.", 1},
    {"11", "11", "พฤศจิกายน", "พ.ย.", 2},
    {"12", "12", "ธันวาคม", "ธ.ค.", 3},
}};

// Matches the two-digit code exactly: "1" finds nothing, "01" finds January. The pointer leads
// into the constant table and stays valid.
const MonthRow* MonthByCode(const std::string& code) {
  for (const auto& m : kMonths)
    if (code == m.code) return &m;
  return nullptr;
}

const MonthRow* MonthByNumber(int number) { return number >= 1 && number <= 12 ? &kMonths[number - 1] : nullptr; }

// The word tables of the amount-in-words helpers, refilled at every use.
std::array<std::string, 10> DigitWords;
std::array<std::string, 8> PlaceWords;  // [1]..[6] within a group, [7] millions

// Until this has run the word tables hold empty strings, and the readers below would silently drop
// words. BahtText and SatangText therefore call it first.
void InitThaiNumberWords() {
  DigitWords = {"", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า"};
  PlaceWords = {"", "หน่วย", "สิบ", "ร้อย", "พัน", "หมื่น", "แสน", "ล้าน"};
}

std::string DigitWord(int digit, int /*place*/) { return DigitWords[digit]; }

std::string PlaceWord(int place, int digit) { return digit == 0 ? std::string() : PlaceWords[place]; }

bool HasNonZeroDigit(const std::string& digits) { return digits.find_first_not_of('0') != std::string::npos; }

// Words of number[from..], places counted from the right end of number. The
// units rule looks at number as a whole, the number being read.
std::string ReadDigits(const std::string& number, size_t from) {
  std::string words;
  const size_t n = number.size();
  for (size_t k = from; k < n; ++k) {
    const int d = number[k] - '0';
    // The place counts from the right end, 1 for units. In "250" the 2 has place 3, the 5 place 2,
    // and the 0 is skipped without a word.
    const int place = static_cast<int>(n - k);
    if (d == 0) continue;
    if (place == 2) {
      words += d == 1 ? "สิบ" : d == 2 ? "ยี่สิบ" : DigitWord(d, place) + PlaceWord(place, d);
    } else if (place == 1) {
      if (d == 1) {
        const bool alone = n == 1;
        // A final 1 is "หนึ่ง" when it stands alone or follows a zero, otherwise "เอ็ด": 101 ends
        // in "หนึ่ง", 11 in "เอ็ด". The digit before it is looked up in the whole number, even
        // when reading began later.
        const bool afterZero = k >= 2 && number[k - 1] == '0';
        words += alone || afterZero ? "หนึ่ง" : "เอ็ด";
      } else {
        words += DigitWord(d, place);
      }
    } else {
      words += DigitWord(d, place) + PlaceWord(place, d);
    }
  }
  return words;
}

// A number of any length: every six digits from the right take one more "ล้าน".
std::string ReadNumber(const std::string& number) {
  if (number.size() <= 6) return ReadDigits(number, 0);
  // Everything above the last six digits is read as a number of its own. 1234567 splits into "1"
  // and "234567"; 1000000000000 first reads 1000000 as "หนึ่งล้าน" and then adds a second "ล้าน".
  const std::string millions = number.substr(0, number.size() - 6);
  std::string words = ReadNumber(millions);
  if (HasNonZeroDigit(millions)) words += PlaceWords[7];
  return words + ReadDigits(number, number.size() - 6);
}

// The whole part of an amount text as the "#,###,###" pattern shows it.
std::string FormatWholePart(const std::string& text, bool keepNegativeZero) {
  const std::string t = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  // A text that is not an optional sign followed by digits goes back untouched, outer blanks
  // included. This also covers an empty text and a lone sign.
  if (i == t.size() || t.find_first_not_of("0123456789", i) != std::string::npos) return text;
  std::string digits = t.substr(i);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  // A zero whole part shows nothing, except that the minus survives when the caller has decimals
  // to put behind it.
  if (digits.empty()) return negative && keepNegativeZero ? "-" : "";
  std::string grouped;
  for (size_t k = 0; k < digits.size(); ++k) {
    // A comma goes in where the number of digits still to come is a multiple of three: 1234567
    // gets one before the 2 and one before the 5.
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += ',';
    grouped += digits[k];
  }
  return (negative ? "-" : "") + grouped;
}

// Yields a key from 1 to 255, which fits the one byte it is combined with; a malformed setting
// falls back to the default. Texts stored under one key come back only under that same key, so
// changing the setting makes them unreadable.
int ScrambleKey() {
  const std::string v = Trim(GetInstallSetting(kScrambleKeySetting, std::to_string(kDefaultScrambleKey)));
  if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos) return kDefaultScrambleKey;
  const int key = std::atoi(v.c_str());
  // A key of 0 would store the texts in the clear.
  return key >= 1 && key <= 255 ? key : kDefaultScrambleKey;
}

// Bytes of the code page without a character still need a character after the
// transform; they borrow these private-use code points, so that every byte has
// exactly one character and the round trip is exact.
constexpr char32_t kUnmappedByteBase = 0xF700;

std::optional<uint8_t> ByteOfChar(char32_t cp) {
  if (auto b = UnicodeToCp874(cp)) return b;
  if (cp >= kUnmappedByteBase && cp <= kUnmappedByteBase + 0xFF) {
    const auto b = static_cast<uint8_t>(cp - kUnmappedByteBase);
    // A private-use character counts only if its byte has no real character. Otherwise two
    // characters would share a byte and the way back would be ambiguous.
    if (!Cp874ToUnicode(b)) return b;
  }
  return std::nullopt;
}

char32_t CharOfByte(uint8_t b) { return Cp874ToUnicode(b).value_or(kUnmappedByteBase + b); }

// Works character by character: decode, find the byte, XOR it with the key, and write that byte's
// character. With key 15, "A" (0x41) becomes "N" (0x4E), and a second pass gives "A" again.
// Invalid UTF-8 is copied through as it stands.
std::string ScrambleWith(const std::string& text, int key) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, pos);
    const auto b = c.valid ? ByteOfChar(c.cp) : std::nullopt;
    if (b) AppendUtf8(out, CharOfByte(static_cast<uint8_t>(*b ^ key)));
    else out.append(text, pos, c.len);  // no one-byte code: kept as it is
    pos += c.len;
  }
  return out;
}

}  // namespace

std::string MonthNameOf(const std::string& mode, const std::string& month) {
  // The mode is tested before the empty month, so an unknown mode gives "" even where a known one
  // would give " ".
  if (mode != "Stng" && mode != "Intgr") return "";
  if (month.empty()) return " ";
  for (const auto& m : kMonths)
    if (month == (mode == "Stng" ? m.code : m.number)) return m.name;
  return "";
}

std::string MonthCodeOfName(const std::string& name) {
  if (name.empty()) return " ";
  for (const auto& m : kMonths)
    if (name == m.name) return m.code;
  return "";
}

std::string MonthAbbrOfCode(const std::string& code) {
  if (code.empty()) return " ";
  const MonthRow* m = MonthByCode(code);
  return m ? m->abbr : "";
}

std::string MonthAbbrOfNumber(int number) {
  if (number == 0) return " ";
  const MonthRow* m = MonthByNumber(number);
  return m ? m->abbr : "";
}

std::string MonthNameOfCode(const std::string& code) {
  const MonthRow* m = MonthByCode(code);
  return m ? m->name : "";
}

std::string MonthNameOfNumber(int number) {
  if (number == 0) return " ";
  const MonthRow* m = MonthByNumber(number);
  return m ? m->name : "";
}

uint8_t FiscalMonthIndex(const std::string& code) {
  const MonthRow* m = MonthByCode(code);
  return m ? m->fiscal : 0;
}

// Rounds the raw value to the pattern's decimals, then builds the fraction and the whole part
// separately. 1234.5 is raw 12345000; under "#,###,###.00" it is divided by 100 to 123450, which
// splits into 1234 and 50 and gives "1,234.50".
std::string FormatNumberPattern(Money amount, const std::string& pattern) {
  const size_t point = pattern.find('.');
  const std::string intPat = pattern.substr(0, point);
  const std::string fracPat = point == std::string::npos ? std::string() : pattern.substr(point + 1);

  size_t decimals = 0, required = 0;
  for (char c : fracPat) {
    if (c == '#' || c == '0') ++decimals;
    // Remembers the position of the last '0', so ".0#" has two decimals of which one is required.
    if (c == '0') required = decimals;
  }
  const bool grouping = intPat.find(',') != std::string::npos;
  // Digit places from the first '0' onwards are the least number of whole digits shown: "#,##0"
  // needs one, so zero appears as "0".
  size_t minInt = 0;
  if (size_t firstZero = intPat.find('0'); firstZero != std::string::npos)
    for (size_t k = firstZero; k < intPat.size(); ++k)
      if (intPat[k] == '#' || intPat[k] == '0') ++minInt;

  const int64_t raw = amount.Raw();
  const bool negative = raw < 0;
  // Negating in unsigned arithmetic also works for the lowest int64_t value, whose positive
  // counterpart does not fit the signed type.
  uint64_t q = negative ? uint64_t{0} - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  const size_t kept = std::min<size_t>(decimals, 4);
  uint64_t div = 1;
  for (size_t k = kept; k < 4; ++k) div *= 10;
  const uint64_t rest = q % div;
  q /= div;
  // With two decimals, 0.005 is raw 50; twice that reaches the divisor 100, so it rounds up to
  // .01, while 0.0049 rounds down.
  if (rest * 2 >= div && div > 1) ++q;  // half away from zero

  uint64_t unit = 1;
  for (size_t k = 0; k < kept; ++k) unit *= 10;
  const uint64_t whole = q / unit;
  std::string frac;
  if (kept > 0) {
    frac = std::to_string(q % unit);
    frac.insert(0, kept - frac.size(), '0');
  }
  // An amount has only four decimals, so further places in the pattern are filled with zeros; the
  // optional ones are then trimmed again.
  frac.append(decimals - kept, '0');
  while (frac.size() > required && frac.back() == '0') frac.pop_back();

  std::string digits = whole == 0 ? std::string() : std::to_string(whole);
  if (digits.size() < minInt) digits.insert(0, minInt - digits.size(), '0');
  std::string grouped;
  for (size_t k = 0; k < digits.size(); ++k) {
    if (grouping && k > 0 && (digits.size() - k) % 3 == 0) grouped += ',';
    grouped += digits[k];
  }
  // The sign is decided after rounding, so -0.004 under two decimals shows ".00" without a minus.
  std::string out = negative && q != 0 ? "-" : "";
  out += grouped;
  if (point != std::string::npos) out += "." + frac;
  return out;
}

std::string RemoveText(const std::string& text, const std::string& find) {
  if (text.empty()) return " ";
  const std::string f = find.empty() ? " " : find;
  std::string s = text;
  // Each pass searches again from the start, so matches formed by a deletion are found too:
  // removing "ab" from "aabb" leaves "bb". Every pass shortens the text, which ends the loop.
  for (size_t at; (at = s.find(f)) != std::string::npos;) s.erase(at, DecodeUtf8At(s, at).len);
  return s;
}

std::string FormatMoneyText(const std::string& text) {
  const std::string s = RemoveText(text, ",");
  // Positions count from 1, and 0 means there is no point. "1,234.50" becomes "1234.50" with the
  // point at 5, so the whole part is the first four characters.
  const size_t pos = Utf8InStr(s, ".");
  if (pos == 0) return FormatWholePart(s, false);
  std::string decimals;
  if (!(Utf8Mid(s, pos + 1, 1) == "0" && Utf8Mid(s, pos + 2, 1) == "0")) decimals = "." + Utf8Mid(s, pos + 1, 2);
  // "-0.50" must not lose its sign along with its zero whole part.
  const bool fractionShown = decimals.find_first_of("123456789") != std::string::npos;
  return FormatWholePart(Utf8Left(s, pos - 1), fractionShown) + decimals;
}

// Has to stay in step with FormatNumberPattern and FormatMoneyText, whose combined result it
// reproduces: zero appends nothing, 0.5 appends ".50", 1234 appends "1,234".
void AppendAmountText(Money amount, std::string& out) {
  const int64_t raw = amount.Raw();
  uint64_t q = raw < 0 ? uint64_t{0} - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  const uint64_t rest = q % 100;
  q = q / 100 + (rest >= 50 ? 1 : 0);  // to satang, half away from zero
  if (q == 0) return;
  if (raw < 0) out += '-';
  const uint64_t whole = q / 100, satang = q % 100;
  if (whole > 0) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, whole);
    const size_t n = static_cast<size_t>(end - digits);
    for (size_t k = 0; k < n; ++k) {
      if (k > 0 && (n - k) % 3 == 0) out += ',';
      out += digits[k];
    }
  }
  if (satang != 0) {
    out += '.';
    out += static_cast<char>('0' + satang / 10);
    out += static_cast<char>('0' + satang % 10);
  }
}

std::string BahtTextInBrackets(Money amount) {
  const std::string plain = RemoveText(amount.PlainText(), ",");
  const size_t point = plain.find('.');
  std::string whole = plain.substr(0, point);
  std::string ending = "ถ้วน";
  if (point != std::string::npos) {
    // Two digits at most are taken, which cuts rather than rounds: 1.999 reads as 99 satang. A
    // single digit after the point counts as tens in SatangText.
    const std::string decimals = plain.substr(point + 1, 2);
    if (decimals.find_first_not_of('0') != std::string::npos) ending = SatangText(decimals);
  }
  // The shared reading gives no word for nothing at all.
  const std::string digits = whole.find_first_not_of("-0") == std::string::npos ? "" : whole;
  // A minus sign may still be in the text here; BahtText keeps only digits and so drops it.
  return "(" + (digits.empty() ? std::string("ศูนย์บาท") : BahtText(digits)) + ending + ")";
}

std::string BahtText(const std::string& digits) {
  InitThaiNumberWords();
  // Every character but the digits is dropped, so pass the whole part only: "12.50" would be read
  // as 1250.
  std::string number;
  for (char c : digits)
    if (c >= '0' && c <= '9') number += c;
  // Leading zeros must go before reading, since the rule for a final 1 looks at the number's
  // length: "01" would otherwise end in "เอ็ด".
  number.erase(0, std::min(number.find_first_not_of('0'), number.size()));
  return ReadNumber(number) + "บาท";
}

std::string SatangText(const std::string& digits) {
  InitThaiNumberWords();
  static const char* const kTens[] = {"", "สิบ", "ยี่สิบ", "สามสิบ", "สี่สิบ", "ห้าสิบ", "หกสิบ", "เจ็ดสิบ", "แปดสิบ", "เก้าสิบ"};
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (digits.size() == 1 && isDigit(digits[0]) && digits[0] != '0')
    return std::string(kTens[digits[0] - '0']) + "สตางค์";
  if (digits.size() != 2 || !isDigit(digits[0]) || !isDigit(digits[1])) return "";
  const int t = digits[0] - '0', u = digits[1] - '0';
  // Without tens a 1 is "หนึ่ง", after tens it is "เอ็ด": "01" against "21". "00" would give the
  // unit word alone, so BahtTextInBrackets tests for it beforehand.
  if (t == 0) return DigitWords[u] + "สตางค์";
  return std::string(kTens[t]) + (u == 1 ? "เอ็ด" : DigitWords[u]) + "สตางค์";
}

// Only the overflow error, recognised by its exact message text, is turned into zero; any other
// database error reaches the caller.
Money YearCashFlowTotal() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  Money total;
  try {
    rs.Open("SELECT Sum(VORN02.FLWCSH) AS SumOfFLWCSH FROM VORN02 WHERE VORN02.FYear = ?", cn, db::adOpenKeyset,
            db::adLockReadOnly, {db::Value(mdMain::CurVornYear)});
  } catch (const db::Error& e) {
    // A flow past what a sum holds is no cash to pay from; the journal tells why.
    if (e.message() != "integer overflow") throw;
    cn.Close();
    return Money();
  }
  // Sum over no rows still returns one row, holding NULL, and the total then stays zero.
  if (!rs.Eof() && !rs["SumOfFLWCSH"].IsNull()) total = rs["SumOfFLWCSH"].Cur();
  rs.Close();
  cn.Close();
  return total > Money() ? total : Money();
}

// Opens and closes a connection of its own on each call, which adds up when called for many rows.
// A missing item and a NULL name both give "".
std::string FdbShortName(const std::string& code) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT FDB.sName FROM FDB WHERE FDB.Id_No = ?", cn, db::adOpenKeyset, db::adLockReadOnly, {db::Value(code)});
  std::string name;
  if (!rs.Eof() && !rs["sName"].IsNull()) name = Trim(rs["sName"].Text());
  rs.Close();
  cn.Close();
  return name;
}

std::string ScrambleText(const std::string& text) { return ScrambleWith(text, ScrambleKey()); }

// The same operation as ScrambleText, since XOR with an unchanged key undoes itself. Calling it on
// plain text scrambles that text.
std::string UnscrambleText(const std::string& text) { return ScrambleWith(text, ScrambleKey()); }
