#pragma once
// Month names, fiscal months, amount texts, amounts in Thai words and the
// scrambling of the school's stored identity texts: the helpers every screen uses.
// None of them fails on odd input; only YearCashFlowTotal and FdbShortName read
// the database (and let its errors through).
#include <cstdint>
#include <string>

#include "core/textcodec.h"
#include "platform/db/money.h"

// --- Months -----------------------------------------------------------------------
// Comparisons are exact: nothing is trimmed and case counts.
// mode "Stng": month is a code "01".."12"; mode "Intgr": a number text "1".."12".
// Empty month gives " ", an unknown month or mode gives "".
std::string MonthNameOf(const std::string& mode, const std::string& month);
// Full name -> code; empty gives " ", unknown gives "".
std::string MonthCodeOfName(const std::string& name);
// Code -> abbreviation ("ม.ค."); empty gives " ", unknown gives "".
std::string MonthAbbrOfCode(const std::string& code);
// 1..12 -> abbreviation; 0 gives " ", anything else "".
std::string MonthAbbrOfNumber(int number);
// Code -> full name; empty and unknown both give "".
std::string MonthNameOfCode(const std::string& code);
// 1..12 -> full name; 0 gives " ", anything else "".
std::string MonthNameOfNumber(int number);
// 1 for October ("10") up to 12 for September ("09"); 0 for anything else.
uint8_t FiscalMonthIndex(const std::string& code);

// --- Amount texts ---------------------------------------------------------------
// An amount as the number patterns of the screens show it: '#' and '0' digit
// places, ',' for groups of three, '.' for the point. Rounded half away from zero
// to the pattern's decimals; '#' places show no leading zero (0.5 under
// "#,###,###.00" gives ".50", 0 under "##,###,###" gives ""), and decimals beyond
// the last '0' place are shown only when not zero.
std::string FormatNumberPattern(Money amount, const std::string& pattern);
// The display text of an amount already formatted with a pattern: commas removed,
// the whole part regrouped ("" for zero), decimals cut to two and dropped when
// they are "00". An empty text gives " "; a whole part that is no number is kept.
std::string FormatMoneyText(const std::string& text);
// Appends FormatMoneyText(FormatNumberPattern(amount, "#,###,###.00")) to `out`,
// straight from the amount: for fills of many rows.
void AppendAmountText(Money amount, std::string& out);
// Deletes, while find occurs, the first character of its first occurrence.
// An empty text gives " "; an empty find stands for " ".
std::string RemoveText(const std::string& text, const std::string& find);

// --- Amounts in words -------------------------------------------------------------
// The integer part of an amount, as plain digits, in Thai words ending in "บาท".
std::string BahtText(const std::string& digits);
// One or two satang digits in words ending in "สตางค์"; "0", "" and longer texts
// give "". A single digit is read as tens ("5" = fifty satang).
std::string SatangText(const std::string& digits);
// An amount in words in brackets, as the printed daily documents state a total:
// "(หนึ่งพันสองร้อยสามสิบสี่บาทถ้วน)"; satang cut (not rounded) to two digits; a
// negative amount reads as its absolute value; a whole part of 0 reads "ศูนย์บาท".
std::string BahtTextInBrackets(Money amount);

// --- Database reads -----------------------------------------------------------------
// Sum of FLWCSH over the journal rows of the current fiscal year; 0 unless positive.
Money YearCashFlowTotal();
// Trimmed short name (sName) of the chart item with that Id_No; "" when none.
std::string FdbShortName(const std::string& code);

// --- Stored identity texts ----------------------------------------------------------
// One self-inverse transform: each character's code page 874 byte is combined
// with the installation's key. Same length out as in; applying it twice gives the
// text back. Characters outside the code page pass unchanged.
std::string ScrambleText(const std::string& text);
std::string UnscrambleText(const std::string& text);
// The installation setting that holds the key, and its value when unset.
inline constexpr const char* kScrambleKeySetting = "scramble_key";
inline constexpr int kDefaultScrambleKey = 15;
