#pragma once
// One QApplication for the whole test program (offscreen under ctest).
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <functional>

namespace qtest_env {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "test_qtui";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Runs the Qt event loop until `done` holds or `ms` pass; true when done.
inline bool SpinUntil(const std::function<bool()>& done, int ms = 3000) {
  QEventLoop loop;
  QTimer poll, limit;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, [&] { loop.quit(); });
  poll.start(5);
  limit.setSingleShot(true);
  limit.start(ms);
  if (!done()) loop.exec();
  return done();
}

}  // namespace qtest_env
