/*
 * Checks the month lookups against one table of the twelve months, then with empty and odd input,
 * and finally the document names built from a fiscal year and a month code. Codes are two-digit
 * text and numbers are plain integers, and the lookups do not accept one for the other. The fiscal
 * position counts from October.
 */
#include <gtest/gtest.h>

#include "core/mdMyFunction.h"
#include "core/print_text.h"

namespace {

struct MonthCase {
  const char* code;
  int number;
  const char* name;
  const char* abbr;
  int fiscal;
};

// The last column is the month number plus 3 up to September and minus 9 from October: 9 gives 12,
// 10 gives 1.
const MonthCase kMonthTable[] = {
    {"01", 1, "มกราคม", "ม.ค.", 4},   {"02", 2, "กุมภาพันธ์", "ก.พ.", 5},   {"03", 3, "มีนาคม", "มี.ค.", 6},
    {"04", 4, "เมษายน", "เม.ย.", 7},  {"05", 5, "พฤษภาคม", "พ.ค.", 8},   {"06", 6, "มิถุนายน", "มิ.ย.", 9},
    {"07", 7, "กรกฎาคม", "ก.ค.", 10}, {"08", 8, "สิงหาคม", "ส.ค.", 11},   {"09", 9, "กันยายน", "ก.ย.", 12},
    {"10", 10, "ตุลาคม", "ต.ค.", 1},   {"11", 11, "พฤศจิกายน", "พ.ย.", 2}, {"12", 12, "ธันวาคม", "ธ.ค.", 3},
};

TEST(MonthHelpers, EveryMonthByEveryLookup) {
  for (const auto& m : kMonthTable) {
    SCOPED_TRACE(m.code);
    EXPECT_EQ(MonthNameOf("Stng", m.code), m.name);
    // to_string gives "1", not "01"; this mode wants the number unpadded, while "Stng" wants the
    // padded code.
    EXPECT_EQ(MonthNameOf("Intgr", std::to_string(m.number)), m.name);
    EXPECT_EQ(MonthCodeOfName(m.name), m.code);
    EXPECT_EQ(MonthAbbrOfCode(m.code), m.abbr);
    EXPECT_EQ(MonthAbbrOfNumber(m.number), m.abbr);
    EXPECT_EQ(MonthNameOfCode(m.code), m.name);
    EXPECT_EQ(MonthNameOfNumber(m.number), m.name);
    EXPECT_EQ(FiscalMonthIndex(m.code), m.fiscal);
  }
}

// Empty input gives " " for most lookups but "" or 0 for some; nothing is
// trimmed and the mode's case counts.
TEST(MonthHelpers, EmptyAndUnknownInputs) {
  struct TextCase {
    std::string got, want;
  };
  // For the lookups that make the difference, one space means no month was given and an empty
  // string means the month is unknown. The number 0 counts as not given, but -1 and 13 as unknown.
  // An unknown mode gives an empty string even for empty text.
  const TextCase cases[] = {
      {MonthNameOf("Stng", ""), " "},
      {MonthNameOf("Stng", "1"), ""},
      {MonthNameOf("Stng", " 01"), ""},
      {MonthNameOf("Stng", "13"), ""},
      {MonthNameOf("Intgr", "1"), "มกราคม"},
      {MonthNameOf("Intgr", "01"), ""},
      {MonthNameOf("Intgr", ""), " "},
      {MonthNameOf("stng", "01"), ""},
      {MonthNameOf("", ""), ""},
      {MonthNameOf("Other", ""), ""},
      {MonthCodeOfName(""), " "},
      {MonthCodeOfName("มกราคม "), ""},
      {MonthCodeOfName("ม.ค."), ""},
      {MonthAbbrOfCode(""), " "},
      {MonthAbbrOfCode("1"), ""},
      {MonthAbbrOfCode("00"), ""},
      {MonthAbbrOfNumber(0), " "},
      {MonthAbbrOfNumber(13), ""},
      {MonthAbbrOfNumber(-1), ""},
      {MonthNameOfCode(""), ""},
      {MonthNameOfCode("13"), ""},
      {MonthNameOfNumber(0), " "},
      {MonthNameOfNumber(13), ""},
  };
  // The results were computed while the table was built, so a failure can name only the case's
  // position, counted from 0.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(MonthHelpers, FiscalMonthIndexOfOddCodesIsZero) {
  // Zero lies outside the valid 1 to 12, so it marks a bad code; "9" without its leading zero gets
  // it too, not 12.
  for (const char* code : {"", "1", "9", "13", "00", " 10", "10 ", "ต.ค."})
    EXPECT_EQ(FiscalMonthIndex(code), 0) << '"' << code << '"';
}

// A printed month is named by its calendar month: October to December fall in
// the year before the fiscal year's.
TEST(MonthDocName, NamesTheMonthByItsBuddhistEraYear) {
  // Code 10 of fiscal year 2564 is named 2563-10, while 09 stays in 2564. When the year or the
  // code is unusable the title stands alone, with no half-built suffix.
  const struct {
    const char *year, *code, *name;
  } cases[] = {
      {"2564", "10", "ทะเบียน 2563-10"}, {"2564", "12", "ทะเบียน 2563-12"}, {"2564", "01", "ทะเบียน 2564-01"},
      {"2564", "09", "ทะเบียน 2564-09"}, {"2564", "", "ทะเบียน"},          {"2564", "13", "ทะเบียน"},
      {"", "10", "ทะเบียน"},            {"25x4", "10", "ทะเบียน"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::MonthDocName("ทะเบียน", c.year, c.code), c.name) << c.year << "/" << c.code;
}

}  // namespace
