#pragma once
// What every printing screen shares: a title centred between two x positions,
// an amount ending on its column's right edge, and the end of a job that tells
// the user when the page could not be made.
#include <string>

#include "platform/print/printer.h"

namespace core {

// One line centred between left and right at height y (the printer's scale),
// in the given font; the font stays set for what the caller prints next.
// "CordiaUPC" names the installed Thai font.
void PrintCenteredText(double y, double left, double right, const std::string& text, const std::string& fontName,
                       int fontSize, bool bold);

// Prints text so that a text of `measured` width ends at rightEdge: the measure
// may keep spaces that are not printed.
void PrintRightAligned(double rightEdge, double y, const std::string& printed, const std::string& measured);
inline void PrintRightAligned(double rightEdge, double y, const std::string& text) {
  PrintRightAligned(rightEdge, y, text, text);
}

// A cell of a register's printed line, kept within its column (left to right,
// the rules beside it excluded). An amount ends at `right`, its leading blanks
// counted as the page always counted them when it fits, else made smaller
// (print::Printer::PrintAmountInColumn); a zero's dash ends at `right` whatever
// blanks precede it. Another text starts at `left` (or is
// centred, or ends at `right`) and is fitted by print::Printer::PrintInColumn;
// leading blanks that only push a word to the right are printed as that word
// at the column's right.
void PrintAmountCell(double left, double right, double y, const std::string& text);
void PrintTextCell(double left, double right, double y, const std::string& text,
                   print::Align align = print::Align::Left, double rowHeight = 0);

// A column heading with its top left at (x, y), in the current font; one too
// wide to end clear of the column's right rule from there is centred between
// the rules instead (left and right: the rules' positions) and fitted as
// PrintTextCell fits it, within the heading band that ends at `bottom` (the
// rule under it): a heading set on two lines keeps above that rule.
void PrintColumnHeading(double x, double y, double left, double right, double bottom, const std::string& text);

// Between a printed text and the rule beside it.
inline constexpr double kRuleGap = 0.06;

// The name of a printed month of a register: its title followed by the month
// as Buddhist-era year and month ("... 2563-12" for December of fiscal year
// 2564); the title alone for a text that is no month code. A PDF of the print
// is named after it, as the daily reports are named after their day.
std::string MonthDocName(const std::string& title, const std::string& fiscalYear, const std::string& monthCode);

// Ends the document on the default printer. When the page could not be made it
// tells the user in Thai and returns false, so the screen can offer the print again.
bool EndPrintJob();

inline constexpr const char* kPrintFailedTitle = "พิมพ์รายงาน";
inline constexpr const char* kPrintFailedMessage = "พิมพ์ไม่สำเร็จ... โปรดตรวจสอบเครื่องพิมพ์ แล้วกดพิมพ์อีกครั้ง";

}  // namespace core
