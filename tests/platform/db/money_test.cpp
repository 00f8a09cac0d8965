/*
 * Checks the Money value type in both directions: a table of texts is parsed into raw
 * ten-thousandths, a table of raw counts is formatted and rounded, and a round trip joins the two.
 * Arithmetic is then held to exact results, and to a db::Error where a result would leave the
 * int64_t range. The table loops put the current case into the failure trace, so a new case needs
 * only a new row.
 */
#include <gtest/gtest.h>

#include "platform/db/money.h"

namespace {

struct ParseCase {
  const char* text;
  std::optional<int64_t> raw;  // ten-thousandths, or nullopt for "not an amount"
};

TEST(MoneyParse, ReadsTypedAndStoredTexts) {
  // The expected count is the amount times 10000, so "1,234.50" gives 12345000. Digits past the
  // fourth decimal round: "1.23456789" is 12345.6789 ten-thousandths and becomes 12346.
  const ParseCase cases[] = {
      {"1,234.50", 12345000},
      {"-12", -120000},
      {".50", 5000},
      {"  7 ", 70000},
      {"0", 0},
      {"-0.25", -2500},
      {"12.", 120000},
      {"+3", 30000},
      {"1,234,567.89", 12345678900},
      {"0.00005", 1},  // fifth decimal rounds half away from zero
      {"0.00004", 0},
      {"-0.00005", -1},
      {"1.23456789", 12346},
      {"922337203685", 9223372036850000},
      {"1.2.3", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1,23.4,5", std::nullopt},  // separator after the point
      {",123", std::nullopt},
      {"123,", std::nullopt},
      {"1,,234", std::nullopt},
      {"--1", std::nullopt},
      {"1 234", std::nullopt},
      {"99999999999999999999", std::nullopt},  // beyond the type's range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    auto m = Money::Parse(c.text);
    // An ASSERT, because the dereference of c.raw below relies on it: once both sides agree, a
    // parsed m means that c.raw holds a value too.
    ASSERT_EQ(m.has_value(), c.raw.has_value());
    if (m) {
      EXPECT_EQ(m->Raw(), *c.raw);
    }
  }
}

struct FormatCase {
  int64_t raw;
  const char* plain;
  const char* text2;
  int64_t roundedRaw;
};

TEST(MoneyFormat, PlainTwoDecimalsAndRounding) {
  // Rounding works on whole satang, which are 100 raw units. 9999950 is 99999.5 satang, goes up to
  // 100000, and so gives 10000000 raw and carries into a new thousands group. INT64_MAX ends in 07
  // and rounds down to 00, so its rounded count still fits.
  const FormatCase cases[] = {
      {12345000, "1234.5", "1,234.50", 12345000},
      {120000, "12", "12.00", 120000},
      {-120000, "-12", "-12.00", -120000},
      {-2500, "-0.25", "-0.25", -2500},
      {0, "0", "0.00", 0},
      {1, "0.0001", "0.00", 0},
      {-1, "-0.0001", "0.00", 0},  // no "-0.00"
      {50, "0.005", "0.01", 100},  // half a satang rounds away from zero
      {-50, "-0.005", "-0.01", -100},
      {49, "0.0049", "0.00", 0},
      {9999950, "999.995", "1,000.00", 10000000},
      {10000000000, "1000000", "1,000,000.00", 10000000000},
      {1234567890123, "123456789.0123", "123,456,789.01", 1234567890100},
      {-1234567890000, "-123456789", "-123,456,789.00", -1234567890000},
      {INT64_MAX, "922337203685477.5807", "922,337,203,685,477.58", 9223372036854775800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("raw " + std::to_string(c.raw));
    Money m = Money::FromRaw(c.raw);
    EXPECT_EQ(m.PlainText(), c.plain);
    EXPECT_EQ(m.Text2(), c.text2);
    EXPECT_EQ(m.RoundedToSatang().Raw(), c.roundedRaw);
  }
}

TEST(MoneyFormat, PlainTextReadsBackExactly) {
  // INT64_MIN + 1 is the lowest count whose positive counterpart int64_t can still hold.
  for (int64_t raw : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{12345678}, int64_t{-98765432101}, INT64_MIN + 1}) {
    auto back = Money::Parse(Money::FromRaw(raw).PlainText());
    ASSERT_TRUE(back.has_value()) << raw;
    EXPECT_EQ(back->Raw(), raw);
  }
}

TEST(MoneyArithmetic, ExactWhereBinaryFractionsDrift) {
  // 0.1 + 0.2 is exactly 0.3 here, and a long column of satang adds up exactly.
  EXPECT_EQ(*Money::Parse("0.1") + *Money::Parse("0.2"), *Money::Parse("0.3"));
  Money sum;
  for (int i = 0; i < 1000; ++i) sum += Money::FromSatang(1);
  EXPECT_EQ(sum, Money::FromBaht(10));
  EXPECT_EQ((Money::FromBaht(5) - Money::FromSatang(1)).Text2(), "4.99");
  EXPECT_EQ((Money::FromSatang(333) * 3).PlainText(), "9.99");
  // -1.50 baht gives -1: the fraction is cut off toward zero, where rounding down would give -2.
  EXPECT_EQ((-Money::FromSatang(150)).WholeBaht(), -1);
  EXPECT_LT(Money::FromSatang(-1), Money());
  EXPECT_TRUE((Money::FromBaht(2) - Money::FromSatang(200)).IsZero());
}

// A stored amount too large must be told, as SQLite's sums tell it, never wrap
// into a wrong balance.
TEST(MoneyArithmetic, PastWhatItHoldsFailsAsAnOverflow) {
  const Money top = Money::FromRaw(INT64_MAX);
  const Money bottom = Money::FromRaw(INT64_MIN);
  // True only for a db::Error with exactly this message. A normal return or another message gives
  // false, so a wrapped result fails the expectation.
  const auto overflows = [](auto f) {
    try {
      f();
    } catch (const db::Error& e) {
      return e.message() == "integer overflow";
    }
    return false;
  };
  EXPECT_TRUE(overflows([&] { return top + Money::FromRaw(1); }));
  EXPECT_TRUE(overflows([&] { return bottom - Money::FromRaw(1); }));
  EXPECT_TRUE(overflows([&] {
    Money m = top;
    m += top;
    return m;
  }));
  EXPECT_TRUE(overflows([&] {
    Money m = bottom;
    m -= top;
    return m;
  }));
  EXPECT_TRUE(overflows([&] { return top * 2; }));
  // The range is lopsided: INT64_MIN has no positive counterpart, so negation alone overflows
  // here, while -top below is in range.
  EXPECT_TRUE(overflows([&] { return -bottom; }));
  EXPECT_EQ(top - top, Money());
  EXPECT_EQ(-top + top, Money());
}

}  // namespace
