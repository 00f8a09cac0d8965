#pragma once
// One field value as a recordset hands it out: Null is kept apart from "" and 0.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/db/money.h"

namespace db {

struct Null {
  bool operator==(const Null&) const = default;
};
inline constexpr Null null{};

class Value {
 public:
  Value() = default;  // Null
  Value(Null) {}
  Value(int v) : v_(int64_t{v}) {}
  Value(int64_t v) : v_(v) {}
  // Any other integer type (short, unsigned, size_t, long long) without ambiguity.
  template <typename T,
            typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                                        !std::is_same_v<T, int> && !std::is_same_v<T, int64_t>>>
  Value(T v) : v_(static_cast<int64_t>(v)) {}
  Value(double v) : v_(v) {}
  Value(Money v) : v_(v) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(const char* v) : v_(std::string(v)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }
  bool IsMoney() const { return std::holds_alternative<Money>(v_); }
  bool IsInt() const { return std::holds_alternative<int64_t>(v_); }
  bool IsReal() const { return std::holds_alternative<double>(v_); }

  // Text of the value as the program's own text conversion gives it: Null -> "",
  // integers as digits, Money as Money::PlainText, texts unchanged.
  std::string Text() const;
  // Numeric readings; Null reads as 0, a numeric text is converted, any other
  // text throws db::Error.
  int64_t Int() const;
  double Real() const;
  // A Money field reads as itself; a plain integer (an aggregate over currency
  // columns, which are stored as ten-thousandths) reads as ten-thousandths.
  Money Cur() const;

  bool operator==(const Value&) const = default;

  using Storage = std::variant<std::monostate, int64_t, double, Money, std::string>;
  const Storage& storage() const { return v_; }

 private:
  Storage v_;
};

}  // namespace db
