#include "qtui/withdrawal.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <unordered_map>

namespace qtui {

namespace {

// What the server told about one of our top-level windows since its last map
// request. A reparenting manager frames a window it takes and hands it back to
// the root when it lets go; a manager that frames nothing gives no such sign.
struct Seen {
  bool mapped = false, managed = false, framed = false, everFramed = false;
  uint32_t frame = 0;
};

class Watch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* b = static_cast<const unsigned char*>(message);
    const int kind = b[0] & 0x7f;
    const bool synthetic = b[0] & 0x80;
    auto field = [b](int offset) {
      uint32_t v;
      std::memcpy(&v, b + offset, 4);
      return v;
    };
    // Event layouts of the core protocol: the window concerned at offset 8.
    constexpr int kDestroyNotify = 17, kUnmapNotify = 18, kMapNotify = 19, kReparentNotify = 21;
    if (kind != kDestroyNotify && kind != kUnmapNotify && kind != kMapNotify && kind != kReparentNotify) return false;
    auto it = seen.find(field(8));
    if (it == seen.end()) return false;
    Seen& s = it->second;
    switch (kind) {
      case kDestroyNotify: seen.erase(it); break;
      case kMapNotify: s.mapped = s.managed = true; break;
      case kUnmapNotify:
        if (!synthetic) s.mapped = false;
        break;
      case kReparentNotify:
        if (!s.framed) {
          s.framed = s.everFramed = true;
          s.frame = field(12);
        } else if (field(12) != s.frame) {
          s.framed = false;
        }
        break;
    }
    return false;
  }

  bool Withdrawn(uint32_t id) const {
    auto it = seen.find(id);
    if (it == seen.end()) return true;
    const Seen& s = it->second;
    return s.managed && !s.mapped && s.everFramed && !s.framed;
  }

  std::unordered_map<uint32_t, Seen> seen;
};

Watch* watch = nullptr;

}  // namespace

void WatchWindowManager() {
  if (watch || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  watch = new Watch;
  QCoreApplication::instance()->installNativeEventFilter(watch);
}

void NoteMapRequested(QWidget& w) {
  if (!watch || !w.windowHandle()) return;
  watch->seen[static_cast<uint32_t>(w.windowHandle()->winId())] = Seen{};
}

bool AwaitWithdrawn(uintptr_t id, int64_t hiddenAtMs, int boundMs) {
  if (!watch) return true;
  const auto xid = static_cast<uint32_t>(id);
  QElapsedTimer clock;
  clock.start();
  const int64_t hiddenFor = clock.msecsSinceReference() - hiddenAtMs;
  // Only the window system's own notices: no model timer or user input may
  // run in the middle of a show.
  const auto flags = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
  while (!watch->Withdrawn(xid) && hiddenFor + clock.elapsed() < boundMs) {
    QCoreApplication::processEvents(flags);
    if (!watch->Withdrawn(xid)) QThread::usleep(500);
  }
  return watch->Withdrawn(xid);
}

}  // namespace qtui
