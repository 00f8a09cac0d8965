#pragma once
// What a user sees wrong on a screen in the state it is in, from the model's
// geometry alone: a caption of a picture whose first letters lie under a
// control (a control covering the whole picture is a page meant to hide it) or
// whose line runs past the picture's lower edge, and a control that runs past
// the edge of what holds it (the window's client area, or its picture box or
// frame).
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace testsupport {

// Each fault as "caption 'text' under name", "caption 'text' past the lower
// edge" or "name past the right edge".
std::vector<std::string> LayoutFaults(const forms::Form& f);

// What a pop-up shown on the form (a calendar, a list) stands over: each shown
// control of the form outside it whose box it overlaps, as "name", and each
// caption of the form's picture whose first letters it hides, as "caption 'text'".
// A pop-up inside a panel is checked against that panel and what it holds.
std::vector<std::string> CoveredBy(const forms::Form& f, const forms::Control& popup);

}  // namespace testsupport
