/*
 * Plays the user and the clock for forms that run without a window. Constructing the driver puts
 * it into the Runtime, and from then on the Runtime's timers are measured against now_, which
 * moves only in Advance and RunUntilIdle. Scripts and answers are set up beforehand, and RunModal
 * and MsgBox consult them when a screen asks. Whatever would leave a real user waiting ends in
 * Fail, which does not return.
 */
#include "platform/forms/headless.h"

#include <algorithm>

namespace forms {

HeadlessDriver::HeadlessDriver() {
  Runtime& rt = Runtime::Get();
  previous_ = rt.GetDriver();
  rt.SetDriver(this);
}

HeadlessDriver::~HeadlessDriver() {
  Runtime& rt = Runtime::Get();
  // A driver installed later than this one stays in place.
  if (rt.GetDriver() == this) rt.SetDriver(previous_);
}

void HeadlessDriver::Fail(const std::string& message) {
  if (hook_) hook_(message);
  throw HeadlessFailure{message};
}

void HeadlessDriver::Advance(int64_t ms) {
  Runtime& rt = Runtime::Get();
  const int64_t target = now_ + std::max<int64_t>(0, ms);
  while (true) {
    int64_t due = rt.NextDue();
    // A negative due time means no timer is armed. With now_ at 100, Advance(300) fires timers due
    // at 150 and 390 at those times, then ends at 400.
    if (due < 0 || due > target) break;
    now_ = std::max(now_, due);
    rt.RunEvent([&] { rt.FireDue(now_); });  // a timer's tick is an event of its own
  }
  now_ = std::max(now_, target);
}

void HeadlessDriver::RunUntilIdle(int64_t limitMs) {
  Runtime& rt = Runtime::Get();
  const int64_t limit = now_ + limitMs;
  while (true) {
    int64_t due = rt.NextDue();
    if (due < 0) return;
    if (due > limit) Fail("timers still running after " + std::to_string(limitMs) + " ms of virtual time");
    now_ = std::max(now_, due);
    rt.RunEvent([&] { rt.FireDue(now_); });  // a timer's tick is an event of its own
  }
}

void HeadlessDriver::OnModal(const std::string& formName, Script script) { scripts_[formName] = std::move(script); }

void HeadlessDriver::ClearModal(const std::string& formName) { scripts_.erase(formName); }

void HeadlessDriver::RunModal(Form& form) {
  modalsShown_.push_back(form.Name());
  auto it = scripts_.find(form.Name());
  if (it == scripts_.end()) Fail("screen " + form.Name() + " was shown modally with nothing scripted for it");
  // A script can call OnModal for its own form, which would overwrite the function while it runs.
  Script script = it->second;  // the script may replace itself
  script(form);
  if (form.ShownModally()) Fail("screen " + form.Name() + " is still open after its script returned");
}

void HeadlessDriver::DoEvents() { Runtime::Get().FireDue(now_); }

void HeadlessDriver::Answer(int result) { answers_.push_back(result); }

int HeadlessDriver::MsgBox(const MsgBoxRequest& request) {
  ShownBox box{request.prompt, request.title, request.buttons, 0};
  if (request.ButtonSet() == vbOKOnly) {
    box.answer = vbOK;
  } else if (answers_.empty()) {
    // Recorded here with answer 0, because Fail throws and the push below is not reached.
    boxes_.push_back(box);
    Fail("message box with no answer queued: \"" + request.prompt + "\" (title \"" + request.title + "\")");
  } else {
    box.answer = answers_.front();
    answers_.pop_front();
  }
  boxes_.push_back(box);
  return box.answer;
}

}  // namespace forms
