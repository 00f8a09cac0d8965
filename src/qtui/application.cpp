#include "qtui/application.h"

#include <QApplication>
#include <QFont>

#include "qtui/fonts.h"

namespace qtui {

int RunApplication(int argc, char** argv, const AppOptions& opt) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Morvantide");
  QApplication::setApplicationDisplayName("Morvantide");
  app.setFont(MakeFont("Tahoma", 9.75));
  if (opt.startUp) opt.startUp();
  return app.exec();
}

}  // namespace qtui
