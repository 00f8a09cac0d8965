#pragma once
// Virtual time and scripted users for tests: no window, no waiting, no hang.
//   forms::HeadlessDriver h;             // installs itself; uninstalls on destruction
//   h.OnModal("frmSearchVorn", [&](forms::Form&) { ...click, type...; });
//   h.Answer(forms::vbYes);              // next Yes/No box answers Yes
//   h.Advance(300);                      // timers due within 300 ms fire, in order
// A modal form shown with no script, a script that returns with its form
// still open, and a Yes/No box with no queued answer all fail at once: the
// failure hook is told (the test fixture makes it a test failure) and
// HeadlessFailure is thrown to unwind out of the screen's code.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"

namespace forms {

// Not a std::exception, so no screen's catch-all swallows it.
struct HeadlessFailure {
  std::string message;
};

class HeadlessDriver : public Driver {
 public:
  HeadlessDriver();
  ~HeadlessDriver() override;

  // Clock.
  int64_t NowMs() override { return now_; }
  // Moves virtual time on by `ms`, firing every timer that falls due on the
  // way at its own due time.
  void Advance(int64_t ms);
  // Advances until no timer is armed; fails if timers still run after
  // `limitMs` of virtual time (a timer that keeps re-arming itself).
  void RunUntilIdle(int64_t limitMs = 600000);

  // Scripts for modal shows: run when the form named is shown modally; they
  // click, type and close it. Kept for every later show of that form.
  using Script = std::function<void(Form&)>;
  void OnModal(const std::string& formName, Script script);
  void ClearModal(const std::string& formName);
  // Forms shown modally, in order.
  const std::vector<std::string>& ModalsShown() const { return modalsShown_; }

  // Message boxes. An OK-only box is answered vbOK by itself; any other box
  // takes the next queued answer.
  void Answer(int result);
  size_t PendingAnswers() const { return answers_.size(); }
  struct ShownBox {
    std::string prompt, title;
    int buttons = 0;
    int answer = 0;
  };
  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  void ClearBoxes() { boxes_.clear(); }

  bool EndCalled() const { return endCalled_; }

  // Told of every failure before HeadlessFailure is thrown.
  void SetFailureHook(std::function<void(const std::string&)> hook) { hook_ = std::move(hook); }
  [[noreturn]] void Fail(const std::string& message);

  // Driver.
  void RunModal(Form& form) override;
  void DoEvents() override;
  int MsgBox(const MsgBoxRequest& request) override;
  void EndProgram() override { endCalled_ = true; }

 private:
  int64_t now_ = 0;
  std::map<std::string, Script> scripts_;
  std::vector<std::string> modalsShown_;
  std::deque<int> answers_;
  std::vector<ShownBox> boxes_;
  bool endCalled_ = false;
  std::function<void(const std::string&)> hook_;
  Driver* previous_ = nullptr;
};

}  // namespace forms
