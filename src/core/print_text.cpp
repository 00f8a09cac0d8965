#include "core/print_text.h"

#include <cmath>

#include "platform/forms/runtime.h"

namespace core {

namespace {
double FourPlaces(double v) { return std::round(v * 10000.0) / 10000.0; }
}  // namespace

void PrintCenteredText(double y, double left, double right, const std::string& text,
                       const std::string& fontName, int fontSize, bool bold) {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "MS Sans Serif";
  P.FontName = fontName;
  P.FontBold = bold;
  P.FontSize = fontSize;
  P.FontTransparent = true;
  const double w = FourPlaces(P.TextWidth(text));
  P.CurrentY = y;
  P.CurrentX = FourPlaces(left + ((right - left) - w) / 2.0);
  P.Print(text);
}

void PrintRightAligned(double rightEdge, double y, const std::string& printed,
                       const std::string& measured) {
  print::Printer& P = print::DefaultPrinter();
  P.CurrentX = rightEdge - P.TextWidth(measured);
  P.CurrentY = y;
  P.Print(printed);
}

bool EndPrintJob() {
  print::Printer& P = print::DefaultPrinter();
  if (P.EndDoc()) return true;
  std::string message = kPrintFailedMessage;
  if (!P.LastError().empty()) message += forms::vbCrLf + P.LastError();
  forms::MsgBox(message, forms::vbOKOnly + forms::vbExclamation, kPrintFailedTitle);
  return false;
}

}  // namespace core
