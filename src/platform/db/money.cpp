/*
 * Turns text into amounts and back using integer arithmetic on ten-thousandths alone. Parse trims
 * the text, gathers digits on either side of the point, scales and signs the result, and gives
 * nullopt as soon as a character or a size does not fit. The text forms work on an unsigned
 * magnitude and write the sign separately.
 */
#include "platform/db/money.h"

#include <charconv>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Divides by a power of ten, rounding half away from zero.
int64_t DivRound(int64_t v, int64_t by) {
  int64_t q = v / by, r = v % by;
  // Division truncates toward zero, so the remainder carries the sign of v: 12350 by 100 gives 123
  // and 50, which becomes 124, while -12350 gives -123 and -50, which becomes -124.
  if (r * 2 >= by) ++q;
  else if (r * 2 <= -by) --q;
  return q;
}

std::string Grouped(uint64_t whole) {
  std::string digits = std::to_string(whole), out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in wherever a multiple of three digits remains: 1234567 gets one at i = 1 and
    // at i = 4, giving 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::optional<Money> Money::Parse(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b == e) return std::nullopt;

  bool negative = false;
  if (text[b] == '-' || text[b] == '+') {
    negative = text[b] == '-';
    ++b;
  }
  int64_t whole = 0;
  int digits = 0;
  size_t i = b;
  for (; i < e && text[i] != '.'; ++i) {
    char c = text[i];
    if (c == ',') {
      // A separator sits between digits of the whole part.
      if (i == b || !IsDigit(text[i - 1]) || i + 1 >= e || !IsDigit(text[i + 1])) return std::nullopt;
      continue;
    }
    if (!IsDigit(c)) return std::nullopt;
    if (__builtin_mul_overflow(whole, int64_t{10}, &whole) || __builtin_add_overflow(whole, c - '0', &whole))
      return std::nullopt;
    // Digits on both sides of the point are counted, so ".50" and "5." pass while "." or a lone
    // sign does not.
    ++digits;
  }
  // Up to four decimals are kept exactly; the fifth decides the rounding.
  int64_t frac = 0;
  int fracDigits = 0;
  bool roundUp = false;
  if (i < e) {  // at the point
    ++i;
    for (; i < e; ++i) {
      char c = text[i];
      if (!IsDigit(c)) return std::nullopt;
      if (fracDigits < 4) frac = frac * 10 + (c - '0');
      else if (fracDigits == 4) roundUp = c >= '5';
      ++fracDigits;
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  // Missing decimals are filled up to four: ".5" leaves frac at 5, which becomes 5000.
  for (int k = fracDigits; k < 4; ++k) frac *= 10;
  int64_t raw = 0;
  // Rounding may carry into the whole part: "0.99999" gives 9999 + 1 = 10000, exactly one baht.
  if (__builtin_mul_overflow(whole, kScale, &raw) || __builtin_add_overflow(raw, frac + (roundUp ? 1 : 0), &raw))
    return std::nullopt;
  return FromRaw(negative ? -raw : raw);
}

Money Money::RoundedToSatang() const { return FromRaw(DivRound(raw_, 100) * 100); }

std::string Money::PlainText() const {
  std::string out;
  AppendPlainText(out);
  return out;
}

void Money::AppendPlainText(std::string& out) const {
  // Negating as unsigned also works for the smallest int64_t, whose magnitude a signed value
  // cannot hold.
  uint64_t mag = raw_ < 0 ? 0 - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
  if (raw_ < 0) out += '-';
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, mag / kScale).ptr);
  uint64_t frac = mag % kScale;
  if (frac != 0) {
    char f[5] = {'.', 0, 0, 0, 0};
    for (int k = 4; k >= 1; --k, frac /= 10) f[k] = static_cast<char>('0' + frac % 10);
    // Since frac is not zero, the trimming stops at a digit before it reaches the point: ".5000"
    // becomes ".5".
    size_t n = 5;
    while (f[n - 1] == '0') --n;
    out.append(f, n);
  }
}

std::string Money::Text2() const {
  int64_t satang = DivRound(raw_, 100);
  uint64_t mag = satang < 0 ? 0 - static_cast<uint64_t>(satang) : static_cast<uint64_t>(satang);
  // The sign comes from the rounded value, so raw -40 prints as "0.00" without a minus.
  std::string out = satang < 0 ? "-" : "";
  out += Grouped(mag / 100);
  uint64_t cents = mag % 100;
  out += '.';
  out += static_cast<char>('0' + cents / 10);
  out += static_cast<char>('0' + cents % 10);
  return out;
}
