/*
 * Table tests for the helpers that turn amounts and digits into text: pattern formatting of Money,
 * tidied display text, removal of characters, and Thai wording of baht and satang. Amounts enter
 * as raw ten-thousandths, FormatNumberPattern rounds and groups them, and FormatMoneyText takes
 * that text on to what is shown. AppendAmountText does both steps at once, so it is compared with
 * the chain instead of with fixed texts. The tests share no state, and a failing case prints its
 * own input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/mdMyFunction.h"

namespace {

// Takes the raw count unscaled, so cases can hold parts of a satang and reach both ends of
// int64_t: 12345000 is 1,234.50 baht and 50 is half a satang.
Money M(int64_t raw) { return Money::FromRaw(raw); }  // ten-thousandths

struct PatternCase {
  int64_t raw;
  const char* pattern;
  const char* want;
};

TEST(FormatNumberPattern, PatternsOfTheScreens) {
  // Rounding has to come before grouping and before the sign is chosen: 9999950 is 999.995, which
  // becomes 1,000.00 and needs a comma that 999 does not. A comma in the pattern only turns on
  // grouping by threes, so "##,##" gives 1,000 and "0.00" gives 1234.50. Digits beyond the
  // pattern's places are kept, as in 1,234,567.89 under "###,###.00". With "#.##" the trailing
  // zeros go but the point stays.
  const PatternCase cases[] = {
      // two fixed decimals, no leading zero
      {12345000, "#,###,###.00", "1,234.50"},
      {0, "#,###,###.00", ".00"},
      {5000, "#,###,###.00", ".50"},
      {-5000, "#,###,###.00", "-.50"},
      {-25000000, "#,###,###.00", "-2,500.00"},
      {12345678901234, "#,###,###.00", "1,234,567,890.12"},
      {123450, "#,###,###.00", "12.35"},  // half away from zero
      {-123450, "#,###,###.00", "-12.35"},
      {123449, "#,###,###.00", "12.34"},
      {9999950, "#,###,###.00", "1,000.00"},  // carry into the whole part
      {50, "#,###,###.00", ".01"},
      {-49, "#,###,###.00", ".00"},  // rounds to zero: no sign
      // first decimal optional, second required: still two decimals
      {12340000, "#,###,###.#0", "1,234.00"},
      {123000, "#,###,###.#0", "12.30"},
      {5000, "#,###,###.#0", ".50"},
      {1234567891000, "###,###,###.00", "123,456,789.10"},
      {12345678900, "###,###.00", "1,234,567.89"},
      {12345678900, "##,###,###.00", "1,234,567.89"},
      // whole baht
      {12345000, "##,###,###", "1,235"},
      {-12345000, "##,###,###", "-1,235"},
      {0, "##,###,###", ""},
      {4999, "##,###,###", ""},
      {5000, "##,###,###", "1"},
      {120000, "#,###,###", "12"},
      {10000000, "##,##", "1,000"},
      {5000000, "##,##", "500"},
      {0, "##,##", ""},
      // '0' places force digits
      {0, "#,##0.00", "0.00"},
      {5000, "#,##0.00", "0.50"},
      {-5000, "#,##0.00", "-0.50"},
      {12340000, "#,##0.00", "1,234.00"},
      {12345000, "0.00", "1234.50"},
      {12345000, "#.##", "1234.5"},
      {12340000, "#.##", "1234."},
  };
  // The pattern is printed beside the amount because the same raw value appears under several
  // patterns.
  for (const auto& c : cases) EXPECT_EQ(FormatNumberPattern(M(c.raw), c.pattern), c.want) << c.raw << " " << c.pattern;
}

// The smallest int64_t has no positive counterpart, so negating it in that type before formatting
// would overflow. Both ends are 922,337,203,685,477.58 after rounding .5807 and .5808, and the
// whole-baht pattern rounds the same amount up to 478.
TEST(FormatNumberPattern, ExtremesDoNotOverflow) {
  EXPECT_EQ(FormatNumberPattern(M(std::numeric_limits<int64_t>::max()), "#,###,###.00"), "922,337,203,685,477.58");
  EXPECT_EQ(FormatNumberPattern(M(std::numeric_limits<int64_t>::min()), "#,###,###.00"), "-922,337,203,685,477.58");
  EXPECT_EQ(FormatNumberPattern(M(std::numeric_limits<int64_t>::min()), "##,###,###"), "-922,337,203,685,478");
}

TEST(FormatMoneyText, DisplayTexts) {
  // The input is text here, not Money. Commas are dropped and set anew, a zero whole part
  // disappears, and so does a ".00", even after a word. Empty input gives one space while a zero
  // amount gives an empty string, so the two stay apart. The twenty-digit case is beyond int64_t,
  // yet each of its digits must survive.
  const std::pair<const char*, const char*> cases[] = {
      {"1,234.50", "1,234.50"},
      {"1,234.00", "1,234"},
      {"1234567.5", "1,234,567.5"},  // a single decimal stays single
      {"12.345", "12.34"},           // cut, not rounded
      {"12.349", "12.34"},
      {"12.05", "12.05"},
      {".00", ""},
      {"0.00", ""},
      {"0", ""},
      {".50", ".50"},
      {"-2,500.00", "-2,500"},
      {"-75.00", "-75"},
      {"-.50", "-.50"},
      {"-0.50", "-.50"},  // the sign survives a zero whole part
      {"-0.00", ""},
      {"12500", "12,500"},
      {"1,2,3,4", "1,234"},
      {"0001234", "1,234"},
      {"12345678901234567890.10", "12,345,678,901,234,567,890.10"},
      {"", " "},
      {",", ""},
      {"abc", "abc"},  // not a number: kept
      {"-", "-"},
      {"ไม่มี.00", "ไม่มี"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(FormatMoneyText(in), want) << '"' << in << '"';
}

// The screens chain the two: every pattern they use must give one display text.
TEST(FormatMoneyText, SameTextWhicheverAmountPattern) {
  // 123456789010000 is 12,345,678,901 baht, eleven digits, more than any of the four patterns has
  // places for; the text must still be complete and alike under each of them.
  const std::pair<int64_t, const char*> cases[] = {
      {12345000, "1,234.50"},
      {50000000, "5,000"},
      {0, ""},
      {-750000, "-75"},
      {5000, ".50"},
      {-5000, "-.50"},
      {123456789010000, "12,345,678,901"},
  };
  for (const auto& [raw, want] : cases)
    for (const char* pattern : {"#,###,###.00", "#,###,###.#0", "###,###,###.00", "##,###,###.00"})
      EXPECT_EQ(FormatMoneyText(FormatNumberPattern(M(raw), pattern)), want) << raw << " " << pattern;
}

// The fill's shortcut gives what the two steps give, rounding, signs and the
// largest amounts included.
TEST(AppendAmountText, TheTextOfTheTwoSteps) {
  // Values on both sides of each rounding edge. 9949 is 0.9949 and ends as ".99", while 9950 is
  // 0.995, rounds to 1.00 and ends as "1" because the second step drops ".00". 999950 and
  // 9999999950 carry in the same way into a new digit, the latter up to 1,000,000.
  std::vector<int64_t> raws = {0,
                               1,
                               49,
                               50,
                               99,
                               100,
                               4999,
                               5000,
                               9949,
                               9950,
                               9999,
                               10000,
                               12345000,
                               123456789010000,
                               999950,
                               9999999950,
                               1000000,
                               std::numeric_limits<int64_t>::max(),
                               std::numeric_limits<int64_t>::min()};
  // Spreads amounts over the whole range: 7, 102, 1337 and so on. The limit keeps the last step
  // inside int64_t, as 13 times 700'000'000'000'000'000 is 9.1e18, just under the maximum of about
  // 9.22e18.
  for (int64_t r = 7; r < 700'000'000'000'000'000; r = r * 13 + 11) raws.push_back(r);
  // Walks a copy, since push_back may reallocate the vector and invalidate the loop's iterators.
  // The minimum is skipped because its negation does not fit the type.
  for (const int64_t raw : std::vector<int64_t>(raws))
    if (raw != std::numeric_limits<int64_t>::min()) raws.push_back(-raw);
  for (const int64_t raw : raws) {
    // Starts with text already in the string, to show that the amount is added after it and
    // nothing is overwritten.
    std::string got = "x";
    AppendAmountText(M(raw), got);
    EXPECT_EQ(got, "x" + FormatMoneyText(FormatNumberPattern(M(raw), "#,###,###.00"))) << raw;
  }
}

TEST(RemoveText, RemovesByCharacter) {
  struct Case {
    const char* text;
    const char* find;
    const char* want;
  };
  // Empty text gives one space whatever is searched for, but text emptied by the removal gives an
  // empty string. With a longer find, a match loses one character and the joined text is searched
  // again: in "aab" the match at the second letter leaves "ab", which matches once more and leaves
  // "b". A single forward pass would stop at "ab".
  const Case cases[] = {
      {"", ",", " "},         {"", "", " "},        {"", "abc", " "},    {"1,234,567.00", ",", "1234567.00"},
      {"a b  c ", "", "abc"},                                             // an empty find removes spaces
      {"abc", "x", "abc"},    {",,,", ",", ""},     {"กขกข", "ข", "กก"},  // whole characters, not bytes
      {"ก,ข,ค", ",", "กขค"},  {"abab", "ab", "bb"},                       // a longer find loses its first character
      {"aab", "ab", "b"},                                                 // "aab" -> "ab" -> "b"
  };
  for (const auto& c : cases) EXPECT_EQ(RemoveText(c.text, c.find), c.want) << c.text << " / " << c.find;
}

TEST(BahtText, WordsOfWholeBaht) {
  // A final one is เอ็ด only when the tens digit is not zero: 11 and 21 take it, 101 and 1001 keep
  // หนึ่ง. The digits above the lowest six are read by the same rules as a number of their own
  // before ล้าน, so 21500000 is 21 million, ending in เอ็ด, and then 500000. Zero and empty input
  // leave just the unit.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "บาท"},
      {"", "บาท"},
      {"1", "หนึ่งบาท"},
      {"10", "สิบบาท"},
      {"11", "สิบเอ็ดบาท"},
      {"21", "ยี่สิบเอ็ดบาท"},
      {"31", "สามสิบเอ็ดบาท"},
      {"100", "หนึ่งร้อยบาท"},
      {"101", "หนึ่งร้อยหนึ่งบาท"},
      {"111", "หนึ่งร้อยสิบเอ็ดบาท"},
      {"120", "หนึ่งร้อยยี่สิบบาท"},
      {"201", "สองร้อยหนึ่งบาท"},
      {"250", "สองร้อยห้าสิบบาท"},
      {"1001", "หนึ่งพันหนึ่งบาท"},
      {"1234", "หนึ่งพันสองร้อยสามสิบสี่บาท"},
      {"2500", "สองพันห้าร้อยบาท"},
      {"1000000", "หนึ่งล้านบาท"},
      {"1000001", "หนึ่งล้านหนึ่งบาท"},
      {"1000011", "หนึ่งล้านสิบเอ็ดบาท"},
      {"10000000", "สิบล้านบาท"},
      {"11000000", "สิบเอ็ดล้านบาท"},
      {"15000010", "สิบห้าล้านสิบบาท"},
      {"20000000", "ยี่สิบล้านบาท"},
      {"21000001", "ยี่สิบเอ็ดล้านหนึ่งบาท"},
      {"21500000", "ยี่สิบเอ็ดล้านห้าแสนบาท"},
      {"101000000", "หนึ่งร้อยหนึ่งล้านบาท"},
      {"1234567890", "หนึ่งพันสองร้อยสามสิบสี่ล้านห้าแสนหกหมื่นเจ็ดพันแปดร้อยเก้าสิบบาท"},
      {"-250", "สองร้อยห้าสิบบาท"},          // the sign gives no word
      {"1000000000000", "หนึ่งล้านล้านบาท"},  // beyond ten digits: millions of millions
  };
  for (const auto& [digits, want] : cases) EXPECT_EQ(BahtText(digits), want) << '"' << digits << '"';
}

TEST(SatangText, WordsOfSatang) {
  // The digits are read as the decimals of an amount, so ".5" and ".50" agree and "05" is five
  // satang. Length matters for zero: "00" gives the bare unit, "0" gives nothing. More than two
  // digits, or a character that is no digit, also gives nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"5", "ห้าสิบสตางค์"},  // one digit is tens
      {"50", "ห้าสิบสตางค์"},
      {"1", "สิบสตางค์"},
      {"2", "ยี่สิบสตางค์"},
      {"10", "สิบสตางค์"},
      {"11", "สิบเอ็ดสตางค์"},
      {"21", "ยี่สิบเอ็ดสตางค์"},
      {"25", "ยี่สิบห้าสตางค์"},
      {"75", "เจ็ดสิบห้าสตางค์"},
      {"99", "เก้าสิบเก้าสตางค์"},
      {"05", "ห้าสตางค์"},
      {"01", "หนึ่งสตางค์"},
      {"00", "สตางค์"},
      {"0", ""},
      {"", ""},
      {"123", ""},
      {"a5", ""},
  };
  for (const auto& [digits, want] : cases) EXPECT_EQ(SatangText(digits), want) << '"' << digits << '"';
}

}  // namespace
