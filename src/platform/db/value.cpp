/*
 * Converts a stored field value to text, whole number, real or amount, with one visitor per target
 * that has a case for each stored type. Texts go through the helpers above the methods, which trim
 * them, read a blank one as zero and throw on anything that is not a number. Amounts are counted
 * in ten-thousandths, so the conversions differ mainly in where they scale and how they round.
 */
#include "platform/db/value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/db/error.h"

namespace db {

namespace {

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A numeric text read as exact Money (four decimals), or an error naming the text.
Money MoneyOfText(const std::string& text) {
  std::string t = Trimmed(text);
  if (t.empty()) return Money();
  if (auto m = Money::Parse(t)) return *m;
  throw Error("", "not a number: \"" + text + "\"");
}

double RealOfText(const std::string& text) {
  std::string t = Trimmed(text);
  if (t.empty()) return 0;
  errno = 0;
  char* end = nullptr;
  double d = std::strtod(t.c_str(), &end);
  // The whole text must be used up. "1,234.50" stops strtod at the comma and goes to Money::Parse;
  // errno is cleared beforehand because strtod never resets it.
  if (end == t.c_str() || *end != '\0' || errno == ERANGE) {
    // Amount texts may carry thousands separators.
    if (auto m = Money::Parse(t)) return static_cast<double>(m->Raw()) / Money::kScale;
    throw Error("", "not a number: \"" + text + "\"");
  }
  return d;
}

// Whole number of a Money, rounding half to even as the program's own conversion does.
int64_t IntOfMoney(Money m) {
  // 2.5 is raw 25000, so q = 2, r = 5000 and twice equals the scale; q is even and stays 2, while
  // 3.5 goes to 4. For -2.6, r is -6000 and q moves from -2 to -3.
  int64_t q = m.Raw() / Money::kScale, r = m.Raw() % Money::kScale;
  int64_t twice = 2 * (r < 0 ? -r : r);
  if (twice > Money::kScale || (twice == Money::kScale && q % 2 != 0)) q += r < 0 ? -1 : 1;
  return q;
}

}  // namespace

std::string Value::Text() const {
  struct V {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      // Whole numbers are written through an integer, which also turns -0.0 into "0".
      if (std::isfinite(d) && d == std::nearbyint(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<int64_t>(d));
      char buf[40];
      // Fifteen digits hide binary noise: 0.1 + 0.2 prints as 0.3.
      std::snprintf(buf, sizeof buf, "%.15g", d);
      return buf;
    }
    std::string operator()(Money m) const { return m.PlainText(); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(V{}, v_);
}

int64_t Value::Int() const {
  struct V {
    int64_t operator()(std::monostate) const { return 0; }
    int64_t operator()(int64_t i) const { return i; }
    int64_t operator()(double d) const {
      // The limit lies just under the int64_t maximum of about 9.22e18; casting a larger double
      // would be undefined.
      if (!std::isfinite(d) || std::fabs(d) > 9.2e18) throw Error("", "number out of range");
      return static_cast<int64_t>(std::nearbyint(d));
    }
    int64_t operator()(Money m) const { return IntOfMoney(m); }
    // Goes through Money, so "2.5" rounds to 2 exactly as the amount 2.5 does.
    int64_t operator()(const std::string& s) const { return IntOfMoney(MoneyOfText(s)); }
  };
  return std::visit(V{}, v_);
}

double Value::Real() const {
  struct V {
    double operator()(std::monostate) const { return 0; }
    double operator()(int64_t i) const { return static_cast<double>(i); }
    double operator()(double d) const { return d; }
    double operator()(Money m) const { return static_cast<double>(m.Raw()) / Money::kScale; }
    double operator()(const std::string& s) const { return RealOfText(s); }
  };
  return std::visit(V{}, v_);
}

Money Value::Cur() const {
  struct V {
    Money operator()(std::monostate) const { return Money(); }
    // An integer is already in ten-thousandths: the integer 5 reads as 0.0005, but the double 5.0
    // as 5.0000.
    Money operator()(int64_t i) const { return Money::FromRaw(i); }
    Money operator()(double d) const {
      // Scaled by 10000, this limit becomes 9.2e18, which still fits the raw int64_t.
      if (!std::isfinite(d) || std::fabs(d) > 9.2e14) throw Error("", "amount out of range");
      return Money::FromRaw(static_cast<int64_t>(std::llround(d * Money::kScale)));
    }
    Money operator()(Money m) const { return m; }
    Money operator()(const std::string& s) const { return MoneyOfText(s); }
  };
  return std::visit(V{}, v_);
}

}  // namespace db
