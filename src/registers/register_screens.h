#pragma once
// What the register screens share beyond the paged frame.
#include <string>

namespace registers {

// A page number read from the combo's text: 0 when it is no number.
int PageOfText(const std::string& text);

}  // namespace registers
