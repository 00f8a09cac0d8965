#pragma once
// What the register screens share beyond the paged frame: the page their combo
// names and text printed at a place on the sheet.
#include <string>

namespace registers {

// A page number read from the combo's text: 0 when it is no number.
int PageOfText(const std::string& text);

// text printed on the default printer at (x, y), in its current font.
void PrintAt(double x, double y, const std::string& text);

}  // namespace registers
