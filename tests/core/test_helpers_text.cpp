/*
 * Checks the text layer: conversion between UTF-8 and code page 874, counting and cutting by
 * character, trimming, and the keyed scrambling of stored text. Scrambling replaces each character
 * of the code page by another single character, and the same key turns it back; other characters
 * pass through. The key is a setting that takes effect on the next call, so text must be
 * unscrambled under the key it was scrambled with.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/mdMyFunction.h"
#include "core/settings.h"
#include "platform/files/files.h"
#include "core/textcodec.h"
#include "support/temp_folder.h"

namespace {

std::string U8(char32_t cp) {
  std::string s;
  AppendUtf8(s, cp);
  return s;
}

TEST(Cp874, EveryByteWithACharacterRoundTrips) {
  // Counting the mapped bytes keeps the loop honest: a table that lost entries would otherwise
  // just skip them and pass.
  int mapped = 0;
  for (int b = 0; b < 256; ++b) {
    auto cp = Cp874ToUnicode(static_cast<uint8_t>(b));
    if (!cp) continue;
    ++mapped;
    EXPECT_EQ(UnicodeToCp874(*cp), b) << std::hex << b;
  }
  // 128 ASCII bytes, 58 from 0xA1 to 0xDA, 29 from 0xDF to 0xFB, and 10 others: 0x80, 0x85, 0x91
  // to 0x97 and 0xA0.
  EXPECT_EQ(mapped, 128 + 58 + 29 + 10);
}

TEST(Cp874, TheThaiBlockAndItsGaps) {
  // Thai bytes sit at a fixed distance from their code points: 0xA1 + 0x0D60 is 0x0E01, and 0xFB +
  // 0x0D60 is 0x0E5B. The second row holds bytes that do not follow this rule.
  const std::pair<int, char32_t> pairs[] = {
      {0xA1, 0x0E01}, {0xDA, 0x0E3A}, {0xDF, 0x0E3F}, {0xFB, 0x0E5B}, {0xF0, 0x0E50},
      {0x80, 0x20AC}, {0x85, 0x2026}, {0x91, 0x2018}, {0x97, 0x2014}, {0xA0, 0x00A0},
  };
  for (auto [b, cp] : pairs) {
    EXPECT_EQ(Cp874ToUnicode(static_cast<uint8_t>(b)), cp) << std::hex << b;
    EXPECT_EQ(UnicodeToCp874(cp), b) << std::hex << b;
  }
  // The edges of the unmapped ranges, where a wrong bound in the table would show first.
  for (int b : {0x81, 0x84, 0x86, 0x90, 0x98, 0x9F, 0xDB, 0xDE, 0xFC, 0xFF})
    EXPECT_FALSE(Cp874ToUnicode(static_cast<uint8_t>(b))) << std::hex << b;
  for (char32_t cp : {0x0E00, 0x0E3B, 0x0E3E, 0x0E5C, 0x00E9, 0x4E2D})
    EXPECT_FALSE(UnicodeToCp874(cp)) << std::hex << static_cast<uint32_t>(cp);
}

TEST(Cp874, WholeTextConversions) {
  // The literal is split because a hex escape takes in every hex digit that follows: "\xA1a" would
  // be read as one number.
  EXPECT_EQ(Utf8ToCp874("กa€๙"),
            "\xA1"
            "a"
            "\x80"
            "\xF9");
  EXPECT_EQ(Cp874ToUtf8("\xA1"
                        "a"
                        "\x80"
                        "\xF9"),
            "กa€๙");
  // Conversion to the code page loses what it cannot hold, one question mark per character; an
  // unmapped byte in the other direction becomes U+FFFD.
  EXPECT_EQ(Utf8ToCp874("é中"), "??");
  EXPECT_EQ(Cp874ToUtf8("\xDB"), "\xEF\xBF\xBD");
}

TEST(TextHelpers, CountCharactersNotBytes) {
  EXPECT_EQ(Utf8Length(""), 0u);
  // Vowel and tone marks are code points of their own and count as characters, so this word of ten
  // fills fewer places on screen.
  EXPECT_EQ(Utf8Length("มกราคม"), 6u);
  EXPECT_EQ(Utf8Length("กุมภาพันธ์"), 10u);
  EXPECT_EQ(Utf8Length("a\xFF"
                       "b"),
            3u);                          // a stray byte is one character
  EXPECT_EQ(Utf8Length("\xE0\xB8"), 2u);  // a cut-off sequence: two stray bytes

  // The four characters are ก, two marks and ง, so a cut by count can fall between a letter and
  // its marks.
  EXPECT_EQ(Utf8Left("กิ่งแก้ว", 4), "กิ่ง");
  EXPECT_EQ(Utf8Left("ก.เมือง", 2), "ก.");
  EXPECT_EQ(Utf8Left("กข", 0), "");
  EXPECT_EQ(Utf8Left("กข", 5), "กข");
  EXPECT_EQ(Utf8Right("abcกข", 2), "กข");
  EXPECT_EQ(Utf8Right("กข", 5), "กข");
  EXPECT_EQ(Utf8Right("กข", 0), "");
  // Positions start at 1, so 5 skips the four characters of กิ่ง. A start of 0 acts like 1, a
  // start past the end gives nothing, and a count that is too long stops at the end.
  EXPECT_EQ(Utf8Mid("กิ่งอำเภอ", 5), "อำเภอ");
  EXPECT_EQ(Utf8Mid("ก.เมือง", 3), "เมือง");
  EXPECT_EQ(Utf8Mid("กขค", 2, 1), "ข");
  EXPECT_EQ(Utf8Mid("กขค", 0, 1), "ก");
  EXPECT_EQ(Utf8Mid("กขค", 4), "");
  EXPECT_EQ(Utf8Mid("กขค", 3, 10), "ค");

  // The result counts characters from 1, which leaves 0 for not found. An empty search text is
  // found at 1, except in an empty text.
  EXPECT_EQ(Utf8InStr("กข.50", "."), 3u);
  EXPECT_EQ(Utf8InStr("กขค", "ค"), 3u);
  EXPECT_EQ(Utf8InStr("กขค", "x"), 0u);
  EXPECT_EQ(Utf8InStr("กขค", ""), 1u);
  EXPECT_EQ(Utf8InStr("", ""), 0u);
}

TEST(TextHelpers, TrimRemovesSpacesOnly) {
  EXPECT_EQ(Trim("  ก ข  "), "ก ข");
  EXPECT_EQ(LTrim("  ก "), "ก ");
  EXPECT_EQ(RTrim("  ก "), "  ก");
  EXPECT_EQ(Trim("     "), "");
  EXPECT_EQ(Trim("\tก\t"), "\tก\t");
  EXPECT_EQ(Trim("\xC2\xA0ก"), "\xC2\xA0ก");  // a no-break space is not a blank
}

// The scrambling key is a setting of the installation; each test gets a fresh
// data folder so that it starts from the default key.
class Scramble : public testsupport::DriveCTest {
 protected:
  // Every character the code page holds, one by one.
  static std::vector<std::string> CodePageCharacters() {
    // Bytes without a character are left out, so the list has the 225 characters counted in the
    // code page test.
    std::vector<std::string> all;
    for (int b = 0; b < 256; ++b)
      if (auto cp = Cp874ToUnicode(static_cast<uint8_t>(b))) all.push_back(U8(*cp));
    return all;
  }
  static bool ValidUtf8(const std::string& s) {
    // The loop moves on by the decoded length and ends at the first invalid sequence.
    for (size_t pos = 0; pos < s.size();) {
      auto c = DecodeUtf8At(s, pos);
      if (!c.valid) return false;
      pos += c.len;
    }
    return true;
  }
};

TEST_F(Scramble, StoredFormOfTheDefaultKeyIsStable) {
  // Texts already stored must keep reading back: the default key may not change.
  EXPECT_EQ(ScrambleText("ก1."), "ฎ>!");
  // The three pairs match the code page byte XORed with 15: 0xA1 gives 0xAE, 0x31 gives 0x3E and
  // 0x2E gives 0x21.
  EXPECT_EQ(UnscrambleText("ฎ>!"), "ก1.");
  EXPECT_EQ(ScrambleText(""), "");
}

TEST_F(Scramble, EveryCharacterRoundTripsUnderAnyKey) {
  // Keys that send letters onto bytes without a character, into the control
  // codes and across the high bit.
  for (int key : {kDefaultScrambleKey, 1, 0x20, 0x7F, 0x80, 0xA1, 0xFF}) {
    SetInstallSetting(kScrambleKeySetting, std::to_string(key));
    for (const auto& ch : CodePageCharacters()) {
      const std::string s = ScrambleText(ch);
      // Even when the key leads to a byte with no character, the result must be a different,
      // valid, single character, or it could not be stored as text and read back.
      EXPECT_NE(s, ch) << "key " << key << " char " << ch;
      EXPECT_TRUE(ValidUtf8(s)) << "key " << key << " char " << ch;
      EXPECT_EQ(Utf8Length(s), 1u) << "key " << key << " char " << ch;
      EXPECT_EQ(UnscrambleText(s), ch) << "key " << key << " char " << ch;
    }
  }
}

TEST_F(Scramble, WholeTextsRoundTrip) {
  // The last text mixes in characters the code page lacks; they stay as they are while the rest
  // changes.
  const std::string texts[] = {
      "โรงเรียนบ้านหนองบัว", "นายสมชาย ใจดี ", "  ก.เมือง",   "กรุงเทพมหานคร",       "1234.56",
      "School 101",       "๐๑๒๓๔๕๖๗๘๙",    "฿€…‘’“”•–—", "ผสมกัน mixed 中文 😀",
  };
  for (const auto& t : texts) {
    const std::string s = ScrambleText(t);
    EXPECT_NE(s, t);
    EXPECT_EQ(Utf8Length(s), Utf8Length(t)) << t;
    EXPECT_EQ(UnscrambleText(s), t) << t;
    // Here plain text is unscrambled first, which shows that the order of the two calls does not
    // matter.
    EXPECT_EQ(ScrambleText(UnscrambleText(t)), t) << t;  // self-inverse both ways
  }
}

TEST_F(Scramble, CharactersOutsideTheCodePagePassUnchanged) {
  // Stray and cut-off bytes are kept as well, not replaced, so no input is lost.
  for (std::string t : {"中文", "😀", "é", "\xFF\xFE", "\xE0\xB8"}) EXPECT_EQ(ScrambleText(t), t);
  EXPECT_EQ(UnscrambleText(ScrambleText("ก中ข")), "ก中ข");
}

TEST_F(Scramble, AnotherKeyDoesNotReadBack) {
  // Stored under the default key, as this test has not set one yet.
  const std::string stored = ScrambleText("นายสมชาย");
  SetInstallSetting(kScrambleKeySetting, "99");
  EXPECT_NE(UnscrambleText(stored), "นายสมชาย");
  // A wrong key does no lasting harm to the stored text: putting the old key back makes it
  // readable.
  SetInstallSetting(kScrambleKeySetting, std::to_string(kDefaultScrambleKey));
  EXPECT_EQ(UnscrambleText(stored), "นายสมชาย");
}

TEST_F(Scramble, UnusableKeySettingFallsBackToTheDefault) {
  const std::string expected = ScrambleText("ครูสมศรี 42");
  // Valid keys run from 1 to 255, so 0 and 256 are just outside. The whole setting must be a
  // number: taking only the start of "1e2" would give key 1 and a different text.
  for (const char* bad : {"0", "256", "-3", "abc", "", "1e2", "0x0F"}) {
    SetInstallSetting(kScrambleKeySetting, bad);
    EXPECT_EQ(ScrambleText("ครูสมศรี 42"), expected) << '"' << bad << '"';
  }
  // Blanks around the number are accepted, so this is key 15 itself and not the fallback.
  SetInstallSetting(kScrambleKeySetting, " 15 ");
  EXPECT_EQ(ScrambleText("ครูสมศรี 42"), expected);
}

}  // namespace
