#pragma once
// The window set-up the self-audit's screens share: a fixed window without title,
// minimise and maximise boxes or a taskbar entry, and its placement in the middle
// of the screen (the half twip dropped).
#include "platform/forms/forms.h"

namespace audit {

inline void FixedWindow(forms::Form& f, int borderStyle, int width, int height) {
  f.BorderStyle = borderStyle;
  f.Caption = "";
  f.MinButton = false;
  f.MaxButton = false;
  f.ShowInTaskbar = false;
  f.Width = width;
  f.Height = height;
}

inline void Centre(forms::Form& f, int width, int height) {
  const forms::ScreenInfo& s = forms::Screen();
  f.Move((s.Width - width) / 2, (s.Height - height) / 2, width, height);
}

}  // namespace audit
