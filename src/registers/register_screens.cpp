/*
 * Reads a page number from combo text and prints text at a given place on the default printer.
 */
#include "registers/register_screens.h"

#include "core/textcodec.h"
#include "platform/print/printer.h"

namespace registers {

int PageOfText(const std::string& text) {
  const std::string t = Trim(text);
  // Six digits keep v at 999999 or less, so it cannot overflow.
  if (t.empty() || t.size() > 6) return 0;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

void PrintAt(double x, double y, const std::string& text) {
  print::Printer& P = print::DefaultPrinter();
  P.CurrentX = x;
  P.CurrentY = y;
  P.Print(text);
}

}  // namespace registers
