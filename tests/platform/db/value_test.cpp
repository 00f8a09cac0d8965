/*
 * Checks how a db::Value of each kind reads as text, as a whole number and as an amount, that text
 * which is no number is refused, and that a null, an empty text and a zero stay distinct.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/db/error.h"
#include "platform/db/value.h"

using db::Value;

namespace {

struct ReadCase {
  Value v;
  const char* text;
  int64_t i;
  // Ten-thousandths of a unit: 123450 satang is 1234.50, so the raw amount is 12345000. Numeric
  // text and floating values are scaled the same way, while plain integers pass through unscaled.
  int64_t curRaw;
};

TEST(ValueReadings, EachKindReadsAsTheProgramExpects) {
  const ReadCase cases[] = {
      {Value(), "", 0, 0},
      {Value(""), "", 0, 0},
      {Value(0), "0", 0, 0},
      {Value(42), "42", 42, 42},  // a plain integer is ten-thousandths as an amount (sums of amounts)
      {Value(Money::FromSatang(123450)), "1234.5", 1234, 12345000},
      {Value(Money::FromSatang(250)), "2.5", 2, 25000},  // half rounds to even, as the whole-number conversion does
      {Value(Money::FromSatang(350)), "3.5", 4, 35000},
      {Value(Money::FromSatang(-250)), "-2.5", -2, -25000},
      {Value("  12 "), "  12 ", 12, 120000},
      {Value("1,234.50"), "1,234.50", 1234, 12345000},
      {Value(2.5), "2.5", 2, 25000},
      {Value(3.0), "3", 3, 30000},
      {Value(static_cast<short>(-7)), "-7", -7, -7},
      {Value(size_t{9}), "9", 9, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("value \"") + c.text + "\"");
    EXPECT_EQ(c.v.Text(), c.text);
    EXPECT_EQ(c.v.Int(), c.i);
    EXPECT_EQ(c.v.Cur().Raw(), c.curRaw);
  }
}

TEST(ValueReadings, TextThatIsNoNumberThrows) {
  // A leading number is not enough ("12 baht"), and Thai digits are refused too.
  for (const char* t : {"abc", "1.2.3", "12 baht", "๑๒"}) {
    SCOPED_TRACE(t);
    EXPECT_THROW(Value(t).Int(), db::Error);
    EXPECT_THROW(Value(t).Cur(), db::Error);
    EXPECT_THROW(Value(t).Real(), db::Error);
  }
}

TEST(ValueReadings, KindsStayApart) {
  EXPECT_TRUE(Value().IsNull());
  EXPECT_TRUE(Value(db::null).IsNull());
  EXPECT_TRUE(Value("").IsText());
  EXPECT_TRUE(Value(0).IsInt());
  EXPECT_TRUE(Value(Money()).IsMoney());
  // Both sides read as "" and as 0, so equality has to look at the kind and not at the readings.
  EXPECT_NE(Value(), Value(""));
  EXPECT_NE(Value(), Value(0));
  EXPECT_NE(Value(""), Value(0));
  EXPECT_EQ(Value("a"), Value(std::string("a")));
}

}  // namespace
