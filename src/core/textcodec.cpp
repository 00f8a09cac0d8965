/*
 * Converts text between UTF-8 and code page 874 and cuts, measures and searches UTF-8 by character
 * instead of by byte. DecodeUtf8At is the common step: the length, slicing, search and Utf8ToCp874
 * loops move forward by the len it returns. That len is at least 1 even for a broken sequence, so
 * these loops end on malformed input. The functions share no state and return new strings, except
 * AppendUtf8, which appends to its argument.
 */
#include "core/textcodec.h"

namespace {

// Windows additions below 0xA1; the rest of 0x80-0xA0 has no character.
char32_t LowExtra(uint8_t b) {
  // 0 stands for "no character". It cannot be mistaken for U+0000, because both callers deal with
  // values below 0x80 before they ask here.
  switch (b) {
    case 0x80: return 0x20AC;
    case 0x85: return 0x2026;
    case 0x91: return 0x2018;
    case 0x92: return 0x2019;
    case 0x93: return 0x201C;
    case 0x94: return 0x201D;
    case 0x95: return 0x2022;
    case 0x96: return 0x2013;
    case 0x97: return 0x2014;
    case 0xA0: return 0x00A0;
    default: return 0;
  }
}

// Byte offset of character number index (from 0), or text.size().
size_t OffsetOfChar(const std::string& text, size_t index) {
  size_t pos = 0;
  while (index > 0 && pos < text.size()) {
    pos += DecodeUtf8At(text, pos).len;
    --index;
  }
  return pos;
}

}  // namespace

std::optional<char32_t> Cp874ToUnicode(uint8_t b) {
  if (b < 0x80) return b;
  // The Thai letters lie in two unbroken runs, so an offset is enough: 0xA1 gives U+0E01 and 0xDA
  // gives U+0E3A. The gap 0xDB-0xDE falls through to nullopt.
  if (b >= 0xA1 && b <= 0xDA) return 0x0E01 + (b - 0xA1);
  if (b >= 0xDF && b <= 0xFB) return 0x0E3F + (b - 0xDF);
  if (char32_t c = LowExtra(b)) return c;
  return std::nullopt;
}

std::optional<uint8_t> UnicodeToCp874(char32_t cp) {
  if (cp < 0x80) return static_cast<uint8_t>(cp);
  if (cp >= 0x0E01 && cp <= 0x0E3A) return static_cast<uint8_t>(0xA1 + (cp - 0x0E01));
  if (cp >= 0x0E3F && cp <= 0x0E5B) return static_cast<uint8_t>(0xDF + (cp - 0x0E3F));
  for (int b = 0x80; b <= 0xA0; ++b)
    if (LowExtra(static_cast<uint8_t>(b)) == cp) return static_cast<uint8_t>(b);
  return std::nullopt;
}

Utf8Char DecodeUtf8At(const std::string& text, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads text[pos] unchecked, so pos must be below text.size().
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) return {b0, 1, true};
  size_t len;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) len = 2, cp = b0 & 0x1F, min = 0x80;
  else if ((b0 & 0xF0) == 0xE0) len = 3, cp = b0 & 0x0F, min = 0x800;
  else if ((b0 & 0xF8) == 0xF0) len = 4, cp = b0 & 0x07, min = 0x10000;
  else return {b0, 1, false};
  // A sequence cut off by the end of the text uses up one byte only, so the caller tries again at
  // the very next byte.
  if (pos + len > text.size()) return {b0, 1, false};
  for (size_t i = 1; i < len; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return {b0, 1, false};
    // Each continuation byte adds six bits: E0 B8 81 goes 0, 0x38, 0xE01.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Refuses overlong forms (C0 80 would give 0, below its minimum 0x80), surrogates and values
  // past U+10FFFF.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {b0, 1, false};
  return {cp, len, true};
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf8ToCp874(const std::string& utf8) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) {
    const Utf8Char c = DecodeUtf8At(utf8, pos);
    pos += c.len;
    const auto b = c.valid ? UnicodeToCp874(c.cp) : std::nullopt;
    // A broken sequence yields one '?' for each byte stepped over, a valid but unmapped character
    // a single '?'.
    out += b ? static_cast<char>(*b) : '?';
  }
  return out;
}

std::string Cp874ToUtf8(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) AppendUtf8(out, Cp874ToUnicode(b).value_or(0xFFFD));
  return out;
}

size_t Utf8Length(const std::string& text) {
  size_t n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) pos += DecodeUtf8At(text, pos).len;
  return n;
}

std::string Utf8Left(const std::string& text, size_t count) { return text.substr(0, OffsetOfChar(text, count)); }

std::string Utf8Right(const std::string& text, size_t count) {
  const size_t len = Utf8Length(text);
  // Also keeps len - count below from wrapping round.
  if (count >= len) return text;
  return text.substr(OffsetOfChar(text, len - count));
}

std::string Utf8Mid(const std::string& text, size_t start) {
  // A start past the end gives an empty text, since OffsetOfChar stops at text.size().
  return text.substr(OffsetOfChar(text, start == 0 ? 0 : start - 1));
}

std::string Utf8Mid(const std::string& text, size_t start, size_t count) {
  return Utf8Left(Utf8Mid(text, start), count);
}

size_t Utf8InStr(const std::string& text, const std::string& find) {
  if (text.empty()) return 0;
  if (find.empty()) return 1;
  size_t index = 1;
  for (size_t pos = 0; pos < text.size(); ++index) {
    // Compared at character starts only, so index counts characters while pos counts bytes.
    if (text.compare(pos, find.size(), find) == 0) return index;
    pos += DecodeUtf8At(text, pos).len;
  }
  return 0;
}

std::string LTrim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string RTrim(const std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string Trim(const std::string& text) { return LTrim(RTrim(text)); }
