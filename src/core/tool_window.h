#pragma once
// The window of a screen that opens over another: a thin title bar with no
// minimise or maximise box, and no button of its own on the task bar.
#include "platform/forms/form.h"

inline void MakeToolWindow(forms::Form& screen) {
  screen.BorderStyle = forms::vbFixedToolWindow;
  screen.MinButton = false;
  screen.MaxButton = false;
  screen.ShowInTaskbar = false;
}

// The same, writing in Tahoma of the given size.
inline void MakeToolWindow(forms::Form& screen, double fontSize) {
  MakeToolWindow(screen);
  screen.FontName = "Tahoma";
  screen.FontSize = fontSize;
}
