#pragma once
// The small choosers of the journal's add menu (withheld tax, state revenue,
// advances): a few options, each a clickable caption with its box; a tick on the
// chosen one; confirm carries the choice out after the chooser has closed, cancel
// gives it up. What differs between the choosers is data (SubMenuConfig).
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"

namespace journal {

struct SubMenuOption {
  std::string code;     // what a click on it keeps as the choice
  std::string caption;  // the option's text
  int top = 0;
  int width = 2175;
};

struct SubMenuConfig {
  std::string title;  // the picture's heading
  std::vector<SubMenuOption> options;
  std::string chooseHint, confirmHint;  // background 1 and 2
  int width = 6045, height = 2820, left = 180, top = 850;
  int buttonTop = 2280;
  // Where the choice is kept while the chooser is open.
  std::function<std::string&()> choice;
  // Extra steps of an option click, after the choice is kept.
  std::function<void(const std::string& code)> chosen;
  // Carries the choice out; the chooser has closed already.
  std::function<void(const std::string& code)> confirm;
  // Gives up; the chooser closes after it.
  std::function<void()> cancel;
};

class SubMenuForm : public forms::Form {
 public:
  SubMenuForm(const char* name, SubMenuConfig config);

  const SubMenuConfig& Config() const { return config_; }

 private:
  SubMenuConfig config_;  // before the arrays it sizes

 public:
  forms::ControlArray<forms::Label> lblTrans;
  forms::ControlArray<forms::Label> lblSelectTrans;
  forms::Image imgChk{this, "imgChk"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Image imgBtnConfirm{this, "imgBtnConfirm"};
  forms::ImageList imgListBG{this, "imgListBG"};

  void Form_Load() override;
  void lblSelectTrans_Click(int index);
  void imgBtnConfirm_Click();
  void imgBtnCancel_Click();
};

// The tick box of a list row: a green tick, or an empty white box.
forms::Picture TickPicture(bool ticked);

// The journal's own notification timers, switched on by name.
void SwitchOnJournalTimer(const char* timer);

}  // namespace journal
