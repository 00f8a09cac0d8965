/*
 * Holds the state of a run in one Runtime: driver, observers, armed timers, form instances, loaded
 * forms and the modal stack. A driver asks NextDue when to call FireDue, which runs the timer
 * handlers. RunEvent wraps an event and, for an error the teller recognises, unloads the forms
 * that event loaded and shows a message. FormByName builds a form on first use, from an override
 * or a registered factory, and the instance is kept until Reset.
 */
#include "platform/forms/runtime.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace forms {

namespace {
// A static inside the function exists from the first call, so RegisterForm also works while other
// files' globals are being initialised.
std::map<std::string, FormFactory>& Registry() {
  static std::map<std::string, FormFactory> r;
  return r;
}
}  // namespace

Runtime& Runtime::Get() {
  static Runtime rt;
  return rt;
}

void Runtime::SetDriver(Driver* driver) { driver_ = driver; }

void Runtime::AddObserver(Observer* o) {
  // An observer added twice is still told once.
  if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Runtime::RemoveObserver(Observer* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Runtime::Notify(Object& o, std::string_view what) {
  if (observers_.empty()) return;
  // Walks a copy, so an observer may add or remove observers inside Changed. One removed midway is
  // still called in this round and must stay alive until it ends.
  for (Observer* obs : std::vector<Observer*>(observers_)) obs->Changed(o, what);
}

int64_t Runtime::Now() const { return driver_ ? driver_->NowMs() : 0; }

int64_t Runtime::NextDue() const {
  int64_t best = -1;
  // A timer inside its own handler is skipped, as in FireDue; otherwise a nested loop would be
  // given a due time it cannot serve.
  for (Timer* t : armed_)
    if (!t->running_ && (best < 0 || t->due_ < best)) best = t->due_;
  return best;
}

std::vector<Timer*> Runtime::ArmedTimers() const { return armed_; }

void Runtime::ArmChanged() {
  if (driver_) driver_->TimersChanged();
}

int Runtime::FireDue(int64_t now) {
  int fired = 0;
  // Searches afresh each round, because a handler may switch timers on or off. With A and B due at
  // 30, A switched on first, and C due at 20, a call with now = 40 fires C, A, B.
  while (true) {
    Timer* next = nullptr;
    for (Timer* t : armed_) {
      if (t->running_ || t->due_ > now) continue;
      if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->seq_ < next->seq_)) next = t;
    }
    if (!next) break;
    next->Disarm();
    // Stays set through the handler, so a nested FireDue, say from DoEvents, cannot enter the same
    // handler again even if the timer is switched on anew.
    next->running_ = true;
    next->rearmed_ = false;
    ++fired;
    // Done in a destructor so that it also happens when the handler throws. The timer has to
    // outlive its own handler.
    struct Done {
      Timer* t;
      ~Done() {
        t->running_ = false;
        // One firing per switch-on: a timer its handler left on is switched
        // off, unless the handler switched it on anew.
        if (!t->rearmed_ && t->Enabled.get()) {
          // SetQuiet bypasses PropChanged, so the observers have to be told separately.
          t->Enabled.SetQuiet(false);
          t->Notify("Enabled");
        }
        t->rearmed_ = false;
        // NextDue left this timer out while it ran, so the driver must ask again.
        Runtime::Get().ArmChanged();
      }
    } done{next};
    const uint64_t outer = mark_;
    mark_ = next->mark_;
    // On an error the tick's mark stays for the teller; RunEvent puts it back.
    if (next->onTimer) next->onTimer();
    mark_ = outer;
  }
  return fired;
}

void Runtime::PushModal(Form* f) { modal_.push_back(f); }

// Removes the form from wherever it stands, so closing an outer modal form leaves the inner ones
// in place.
void Runtime::PopModal(Form* f) { modal_.erase(std::remove(modal_.begin(), modal_.end(), f), modal_.end()); }

void Runtime::FormLoaded(Form* f) {
  loaded_.push_back(f);
  Notify(*f, "Loaded");
}

void Runtime::FormUnloaded(Form* f) {
  loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), f), loaded_.end());
  Notify(*f, "Unloaded");
}

int Runtime::MsgBox(const MsgBoxRequest& r) {
  // An answer is needed here, so a missing driver is an error, while DoEvents without one simply
  // does nothing.
  if (!driver_) throw std::logic_error("message box without an event loop: " + r.prompt);
  return driver_->MsgBox(r);
}

void Runtime::DoEvents() {
  if (driver_) driver_->DoEvents();
}

void Runtime::End() {
  ended_ = true;
  if (driver_) driver_->EndProgram();
  throw ProgramEnded{};
}

Form* Runtime::ActiveForm() const {
  // The innermost modal form wins over any form loaded later, without a look at Visible.
  if (!modal_.empty()) return modal_.back();
  for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
    if ((*it)->Visible.get()) return *it;
  return nullptr;
}

void Runtime::LoadKeyboardLayout(const std::string& layout) {
  layout_ = layout;
  KeyboardLayoutCall call{layout, "", "", -1};
  Form* f = ActiveForm();
  Control* c = f ? f->ActiveControl() : nullptr;
  if (f) call.formName = f->Name();
  if (c) {
    call.controlName = c->Name();
    call.controlIndex = c->Index();
  }
  layoutCalls_.push_back(call);
  if (c) c->InputLayout = layout;
  else if (f) f->Notify("KeyboardLayout");
  if (driver_) driver_->KeyboardLayoutAsked(layout);
}

void Runtime::RunEvent(const std::function<void()>& event) {
  const std::vector<Form*> before = loaded_;
  struct Mark {
    uint64_t& mark;
    uint64_t outer;
    ~Mark() { mark = outer; }
  } restore{mark_, mark_};
  // The outer mark is already saved in restore, so a nested event hands it back whether it returns
  // or throws.
  mark_ = marker_ ? marker_() : 0;
  MsgBoxRequest told;
  try {
    event();
    return;
  } catch (const std::exception& e) {
    if (!teller_) throw;
    told = teller_(e);
    if (told.prompt.empty()) throw;
  }
  // Newest first: a screen opened from another goes before its opener.
  const std::vector<Form*> now = loaded_;
  // If A was loaded before the event and the event loaded B and then C, C goes first, then B, and
  // A stays.
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    Form* f = *it;
    if (std::find(before.begin(), before.end(), f) != before.end()) continue;
    // Unloading one form may have unloaded others, so the live list is checked again before each.
    if (std::find(loaded_.begin(), loaded_.end(), f) == loaded_.end()) continue;
    try {
      f->Unload();
    } catch (const std::exception&) {
      // Its own unload met the same problem: at least out of the user's way.
      if (f->Loaded() && f->Visible.get()) f->Hide();
    }
  }
  MsgBox(told);
}

// The driver and the observers stay set.
void Runtime::Reset() {
  // A timer that outlives the reset must not go on counting itself as armed once the list is
  // empty.
  for (Timer* t : std::vector<Timer*>(armed_)) t->armed_ = false;
  armed_.clear();
  modal_.clear();
  // Destroy quietly: no Form_Unload, no events.
  std::vector<std::pair<std::string, std::unique_ptr<Form>>> gone;
  // The instances move out first, so a lookup made by a destructor finds none of the forms being
  // destroyed. The lists are cleared again afterwards in case a destructor added to them.
  gone.swap(instances_);
  loaded_.clear();
  gone.clear();
  loaded_.clear();
  modal_.clear();
  armed_.clear();
  overrides_.clear();
  teller_ = nullptr;
  marker_ = nullptr;
  mark_ = 0;
  ended_ = false;
  layout_.clear();
  layoutCalls_.clear();
  screen_ = ScreenInfo{};
}

// ---- registry ----------------------------------------------------------

void RegisterForm(const std::string& name, FormFactory factory) { Registry()[name] = std::move(factory); }

std::vector<std::string> RegisteredForms() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Registry()) names.push_back(name);
  return names;
}

// Takes effect only for a form not built yet, as FormByName returns an existing instance before it
// looks at overrides.
void OverrideForm(const std::string& name, FormFactory factory) {
  Runtime& rt = Runtime::Get();
  for (auto& o : rt.overrides_) {
    if (o.first == name) {
      o.second = std::move(factory);
      return;
    }
  }
  rt.overrides_.emplace_back(name, std::move(factory));
}

Form* ExistingForm(const std::string& name) {
  for (auto& i : Runtime::Get().instances_)
    if (i.first == name) return i.second.get();
  return nullptr;
}

Form& FormByName(const std::string& name) {
  if (Form* f = ExistingForm(name)) return *f;
  Runtime& rt = Runtime::Get();
  std::unique_ptr<Form> made;
  for (auto& o : rt.overrides_)
    if (o.first == name) made = o.second();
  // An override that returns null also falls back to the registered factory.
  if (!made) {
    auto it = Registry().find(name);
    if (it != Registry().end()) made = it->second();
  }
  if (!made) throw std::logic_error("no screen is named " + name);
  // Whatever the constructor set is the design state.
  made->SaveDesign();
  Form& ref = *made;
  // Stored only after construction, so a constructor that looked up its own form by name would
  // start building another.
  rt.instances_.emplace_back(name, std::move(made));
  return ref;
}

std::vector<Form*> LoadedForms() { return Runtime::Get().loaded_; }

// ---- what the screens write -------------------------------------------

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  return Runtime::Get().MsgBox(MsgBoxRequest{prompt, buttons, title});
}
void DoEvents() { Runtime::Get().DoEvents(); }
void End() { Runtime::Get().End(); }
ScreenInfo& Screen() { return Runtime::Get().Screen(); }
void LoadKeyboardLayout(const std::string& layout) { Runtime::Get().LoadKeyboardLayout(layout); }

}  // namespace forms
