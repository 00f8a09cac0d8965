/*
 * Places text on the default printer by measuring it first, so that titles, amounts, cells and
 * headings land within their column. The drawing functions share that one printer and leave its
 * position changed. Only PrintCenteredText sets the font; the others measure and print in whatever
 * font is current.
 */
#include "core/print_text.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/runtime.h"

namespace core {

namespace {
double FourPlaces(double v) { return std::round(v * 10000.0) / 10000.0; }
}  // namespace

void PrintCenteredText(double y, double left, double right, const std::string& text, const std::string& fontName,
                       int fontSize, bool bold) {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "MS Sans Serif";
  P.FontName = fontName;
  P.FontBold = bold;
  P.FontSize = fontSize;
  P.FontTransparent = true;
  // The width depends on the font, so it is measured only after name, weight and size are set.
  const double w = FourPlaces(P.TextWidth(text));
  P.CurrentY = y;
  P.CurrentX = FourPlaces(left + ((right - left) - w) / 2.0);
  P.Print(text);
}

void PrintRightAligned(double rightEdge, double y, const std::string& printed, const std::string& measured) {
  print::Printer& P = print::DefaultPrinter();
  P.CurrentX = rightEdge - P.TextWidth(measured);
  P.CurrentY = y;
  P.Print(printed);
}

void PrintAmountCell(double left, double right, double y, const std::string& text) {
  print::Printer& P = print::DefaultPrinter();
  const size_t a = text.find_first_not_of(' ');
  // A blank cell prints nothing and leaves the printer's position alone.
  if (a == std::string::npos) return;
  const std::string shown = text.substr(a, text.find_last_not_of(' ') - a + 1);
  // A zero's dash stands under the column's figures, at its right edge; the
  // blanks that set it there on the screen would push it to the column's left.
  if (shown == "-") PrintRightAligned(right, y, shown);
  else if (P.TextWidth(text) <= right - left) PrintRightAligned(right, y, shown, text);
  else P.PrintAmountInColumn(left, right, y, shown);
}

void PrintTextCell(double left, double right, double y, const std::string& text, print::Align align, double rowHeight) {
  const size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return;
  const std::string word = text.substr(a, text.find_last_not_of(' ') - a + 1);
  print::Printer& P = print::DefaultPrinter();
  // Many blanks before a single word only set it at the right of the column.
  if (a >= 10 && word.find(' ') == std::string::npos && P.TextWidth(text) > right - left) {
    // Fitting the text with its blanks would shrink the word for the sake of empty space, so only
    // the word is passed on.
    P.PrintInColumn(left, right, y, word, print::Align::Right, rowHeight);
    return;
  }
  // Left-aligned text keeps its leading blanks as an indent; centred or right-aligned text loses
  // them, as they would shift the word.
  P.PrintInColumn(left, right, y, align == print::Align::Left ? text : word, align, rowHeight);
}

void PrintColumnHeading(double x, double y, double left, double right, double bottom, const std::string& text) {
  print::Printer& P = print::DefaultPrinter();
  if (x + P.TextWidth(text) <= right - kRuleGap) {
    P.CurrentX = x;
    P.CurrentY = y;
    P.Print(text);
  } else {
    // The lower limit keeps the band's height positive even when y is at or below the bottom rule.
    PrintTextCell(left + kRuleGap, right - kRuleGap, y, text, print::Align::Centre, std::max(0.1, bottom - y));
  }
}

std::string MonthDocName(const std::string& title, const std::string& fiscalYear, const std::string& monthCode) {
  const bool month = monthCode.size() == 2 && monthCode >= "01" && monthCode <= "12";
  // Requiring four plain digits also means std::stoi below cannot throw.
  const bool year = fiscalYear.size() == 4 && fiscalYear.find_first_not_of("0123456789") == std::string::npos;
  if (!month || !year) return title;
  // October to December belong to the calendar year before the fiscal year's.
  const int y = std::stoi(fiscalYear) - (monthCode >= "10" ? 1 : 0);
  return title + " " + std::to_string(y) + "-" + monthCode;
}

// Returns true without any message on success. On failure the printer's own error text, if there
// is one, follows the Thai message on a new line.
bool EndPrintJob() {
  print::Printer& P = print::DefaultPrinter();
  if (P.EndDoc()) return true;
  std::string message = kPrintFailedMessage;
  if (!P.LastError().empty()) message += forms::vbCrLf + P.LastError();
  forms::MsgBox(message, forms::vbOKOnly + forms::vbExclamation, kPrintFailedTitle);
  return false;
}

}  // namespace core
