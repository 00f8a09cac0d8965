#include "qtui/colors.h"

namespace qtui {

QColor ToQColor(forms::Color c) {
  if (c < 0) return {};
  if ((c & 0xFF000000L) == 0x80000000L) {
    // The system colours the screens use, as a light desktop theme shows them.
    switch (c & 0xFF) {
      case 0x05: return QColor(0xFF, 0xFF, 0xFF);  // window
      case 0x08: return QColor(0x00, 0x00, 0x00);  // window text
      case 0x0D: return QColor(0x33, 0x99, 0xFF);  // highlight
      case 0x0E: return QColor(0xFF, 0xFF, 0xFF);  // highlight text
      case 0x0F: return QColor(0xF0, 0xF0, 0xF0);  // button face
      case 0x10: return QColor(0xA0, 0xA0, 0xA0);  // button shadow
      case 0x11: return QColor(0x6D, 0x6D, 0x6D);  // grey text
      case 0x12: return QColor(0x00, 0x00, 0x00);  // button text
      case 0x18: return QColor(0xFF, 0xFF, 0xE1);  // tool-tip back
      default: return QColor(0xF0, 0xF0, 0xF0);
    }
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace qtui
