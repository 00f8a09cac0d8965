#pragma once
// Under X a window that is hidden and shown again must not be mapped again
// until the window manager has let go of it: a second map that reaches the
// manager before the hide's notice is lost, and the window stays unmapped for
// good while the program waits on it. This watches the server's notices about
// the program's own windows and tells when a hidden one has been withdrawn.
#include <cstdint>

class QWidget;

namespace qtui {

// Starts watching (on the X platform only; elsewhere every window counts as
// withdrawn at once).
void WatchWindowManager();
// The native window of `w` was asked to be mapped.
void NoteMapRequested(QWidget& w);
// Processes the window system's notices (no input, no timers) until the
// window manager has withdrawn the native window `id`, at most `boundMs`
// after `hiddenAtMs` (the QElapsedTimer::msecsSinceReference() of a clock
// started as it was hidden). False
// when that could not be confirmed in time.
bool AwaitWithdrawn(uintptr_t id, int64_t hiddenAtMs, int boundMs);

}  // namespace qtui
