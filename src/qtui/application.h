#pragma once
// The Qt side of the program's run: the application object, the driver that
// shows the forms model in real windows, and the event loop.
#include <exception>
#include <functional>
#include <string>

namespace qtui {

struct AppOptions {
  // The program's start-up procedure; shows the first screen.
  std::function<void()> startUp;
  // The folder where print jobs go as PDF when the machine has no printer.
  std::function<std::string()> reportsFolder;
  // The cause and remedy of an error that ends the program, in Thai ("" when unknown).
  std::function<std::string(const std::exception&)> explainError;
};

// Creates the QApplication, installs the Qt driver, runs start-up and the event
// loop until the program ends. Returns the exit code.
int RunApplication(int argc, char** argv, const AppOptions& opt);

}  // namespace qtui
