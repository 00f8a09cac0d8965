#pragma once
// The model's colours (&HBBGGRR, or a system colour &H800000xx) as Qt colours.
#include <QColor>

#include "platform/forms/controls.h"

namespace qtui {

// -1 (no colour) gives an invalid QColor.
QColor ToQColor(forms::Color c);

}  // namespace qtui
