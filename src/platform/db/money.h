#pragma once
// An amount of baht, exact to a ten-thousandth, as the stored currency type is.
// Never converted through floating point.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/error.h"

class Money {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Money() = default;
  static constexpr Money FromRaw(int64_t tenThousandths) {
    Money m;
    m.raw_ = tenThousandths;
    return m;
  }
  static constexpr Money FromBaht(int64_t baht) { return FromRaw(baht * kScale); }
  // Satang (hundredths), the unit of every amount the user types.
  static constexpr Money FromSatang(int64_t satang) { return FromRaw(satang * 100); }

  // Reads the texts users and stored rows hold: "1,234.50", "-12", ".50", " 7 ".
  // Thousands separators are accepted only before the point; more than four
  // decimals are rounded half away from zero. Empty or malformed text gives nullopt.
  static std::optional<Money> Parse(const std::string& text);

  constexpr int64_t Raw() const { return raw_; }
  // Whole baht, truncated toward zero, and the satang left over (0..99, rounded).
  int64_t WholeBaht() const { return raw_ / kScale; }
  // Rounded half away from zero to two decimals.
  Money RoundedToSatang() const;

  // The plain text form of the currency type: no separators, no trailing zeros
  // ("1234.5", "12", "-0.25", "0").
  std::string PlainText() const;
  void AppendPlainText(std::string& out) const;  // the same, appended
  // Fixed two decimals with thousands separators: "1,234.50", "-12.00", "0.00".
  std::string Text2() const;

  constexpr bool IsZero() const { return raw_ == 0; }
  // Arithmetic past what the currency type holds fails as SQLite's own sums do
  // ("integer overflow"), so a stored amount too large is told, never wrapped.
  constexpr Money operator-() const { return *this * -1; }
  constexpr Money operator+(Money o) const {
    int64_t r = 0;
    if (__builtin_add_overflow(raw_, o.raw_, &r)) Overflows();
    return FromRaw(r);
  }
  constexpr Money operator-(Money o) const {
    int64_t r = 0;
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) Overflows();
    return FromRaw(r);
  }
  constexpr Money& operator+=(Money o) { return *this = *this + o; }
  constexpr Money& operator-=(Money o) { return *this = *this - o; }
  constexpr Money operator*(int64_t k) const {
    int64_t r = 0;
    if (__builtin_mul_overflow(raw_, k, &r)) Overflows();
    return FromRaw(r);
  }
  constexpr auto operator<=>(const Money&) const = default;

 private:
  [[noreturn]] static void Overflows() { throw db::Error("", "integer overflow"); }
  int64_t raw_ = 0;
};
