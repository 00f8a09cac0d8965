#pragma once
// The Thai one-byte code page (874) and the character-counting text helpers.
// Texts are UTF-8; "characters" are code points. A byte that is not part of a
// valid UTF-8 sequence counts as one character of its own and is kept as it is.
#include <cstdint>
#include <optional>
#include <string>

// Unicode code point of a code page 874 byte; nullopt for the bytes that have
// no character (0x81-0x84, 0x86-0x90, 0x98-0x9F, 0xDB-0xDE, 0xFC-0xFF).
std::optional<char32_t> Cp874ToUnicode(uint8_t byte);
// The code page 874 byte of a code point; nullopt when it has none.
std::optional<uint8_t> UnicodeToCp874(char32_t cp);

// Whole-text conversions. Characters without a byte become '?' one way;
// bytes without a character become U+FFFD the other way.
std::string Utf8ToCp874(const std::string& utf8);
std::string Cp874ToUtf8(const std::string& bytes);

// One step of decoding: the code point starting at text[pos] and its length in
// bytes. An invalid or cut-off sequence gives one byte with valid == false.
struct Utf8Char {
  char32_t cp;
  size_t len;
  bool valid;
};
Utf8Char DecodeUtf8At(const std::string& text, size_t pos);
void AppendUtf8(std::string& out, char32_t cp);

// Character-counting forms of Len, Left, Mid, Right, InStr and Trim.
size_t Utf8Length(const std::string& text);
std::string Utf8Left(const std::string& text, size_t count);
std::string Utf8Right(const std::string& text, size_t count);
// From character start (counted from 1; 0 is taken as 1) to the end of the text.
std::string Utf8Mid(const std::string& text, size_t start);
std::string Utf8Mid(const std::string& text, size_t start, size_t count);
// Position (from 1) of the first occurrence of find, or 0; an empty find gives 1
// (0 for an empty text).
size_t Utf8InStr(const std::string& text, const std::string& find);
// Remove blanks (the space character only, as the screens' Trim does).
std::string Trim(const std::string& text);
std::string LTrim(const std::string& text);
std::string RTrim(const std::string& text);
