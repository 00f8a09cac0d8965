/*
 * Runs the program from the creation of the Qt application to its exit code. The driver and the
 * print backend are in place before the start-up procedure runs, since that procedure may already
 * show screens, and they are taken down in reverse order when the event loop is over.
 */
#include "qtui/application.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <memory>

#include "platform/forms/runtime.h"
#include "platform/print/printer.h"
#include "qtui/driver.h"
#include "qtui/fonts.h"
#include "qtui/msgbox.h"
#include "qtui/printbackend.h"

namespace qtui {

std::shared_ptr<QtPrintBackend> MakePrintBackend(std::function<std::string()> folder) {
  QtPrintBackend::Options o;
  // The function is kept, not a folder name, so the folder need not be known yet when the backend
  // is made.
  o.pdfFolder = std::move(folder);
  o.onPdfWritten = [](const std::string& path) {
    ShowMessageBox(forms::MsgBoxRequest{PdfWrittenMessage(path), forms::vbOKOnly | forms::vbInformation, "พิมพ์รายงาน"});
  };
  return std::make_shared<QtPrintBackend>(std::move(o));
}

int RunApplication(int argc, char** argv, const AppOptions& opt) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Morvantide");
  QApplication::setApplicationDisplayName("Morvantide");
  QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when the program ends
  // One look on every desktop, whatever theme the machine has.
  QApplication::setStyle("Fusion");
  app.setFont(MakeFont("Tahoma", 9.75));

  QtDriver driver;
  driver.Install();
  if (opt.explainError) driver.SetErrorExplainer(opt.explainError);
  print::SetBackend(MakePrintBackend(opt.reportsFolder));

  driver.Guard([&] { opt.startUp(); });
  int code = driver.ExitCode();
  // Start-up that showed nothing leaves nothing to wait for.
  if (!driver.Ending() && !forms::LoadedForms().empty()) {
    driver.SetMainLoopRunning(true);
    code = app.exec();
    driver.SetMainLoopRunning(false);
  }
  print::SetBackend(nullptr);
  driver.Uninstall();
  // A nonzero code from the loop, or from start-up when no loop ran, wins over the one the driver
  // holds at the end.
  return code != 0 ? code : driver.ExitCode();
}

}  // namespace qtui
