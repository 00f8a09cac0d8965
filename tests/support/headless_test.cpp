/*
 * Gives each test a reset forms runtime and a recording printer, and turns driver failures into
 * test failures.
 */
#include "support/headless_test.h"

namespace testsupport {

void HeadlessTest::SetUp() {
  forms::Runtime::Get().Reset();
  h.SetFailureHook([](const std::string& message) { ADD_FAILURE() << message; });
  printer = std::make_shared<print::RecordingBackend>();
  print::SetBackend(printer);
  print::DefaultPrinter().ResetSettings();
}

void HeadlessTest::TearDown() {
  forms::Runtime::Get().Reset();
  print::SetBackend(nullptr);
}

bool HeadlessTest::EndsProgram(const std::function<void()>& action) {
  try {
    action();
  } catch (const forms::ProgramEnded&) {
    return true;
  }
  return false;
}

const forms::HeadlessDriver::ShownBox& HeadlessTest::LastBox() {
  // Static, so the reference returned when no box was shown stays valid.
  static const forms::HeadlessDriver::ShownBox none{};
  if (h.Boxes().empty()) {
    ADD_FAILURE() << "no message box was shown";
    return none;
  }
  return h.Boxes().back();
}

void HeadlessTest::ShowModalWith(forms::Form& form, const forms::HeadlessDriver::Script& script) {
  // Registered first, since the modal Show runs the script before it returns.
  h.OnModal(form.Name(), script);
  form.Show(forms::vbModal);
}

}  // namespace testsupport
