#pragma once
// The frame every bank deposit, interest and editor screen stands on: placing the
// window, the calendar starting on the journal's month, the entry boxes, the start
// timer, the record check, and closing with the journal's refresh.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/forms.h"

namespace bank {

// The message of a record with a required box left empty.
inline constexpr const char* kRecordCheckTitle = "การแจ้งเตือน";
std::string RecordCheckMessage();

// The calendar hook that refuses a day outside the fiscal year (with its message).
bool DayInFiscalYear(const core::PickedDate& d);

class BankScreen : public forms::Form {
 public:
  // boxes: how many entry boxes txtDataEntry the screen has (3 or 4).
  BankScreen(const char* name, int boxes);

  forms::ControlArray<forms::TextBox> txtDataEntry;
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgListBG{this, "imgListBG"};
  core::CalendarPicker cal{this, {}, 0};

  std::string DateMonth;    // month "01".."12" of the date being entered
  int64_t D8601 = 0;        // the day picked, 0 until one is
  std::string DecimalFlag;  // the amount box's point mark

  int BackgroundIndex() const { return bg_; }
  void ShowBackground(int n);

  // Form_Unload: the journal reloads, however the screen closes.
  void Form_Unload(int& Cancel) override;

 protected:
  // The wide screens: centred, 18620 x 4980, the four boxes emptied.
  void BankEditFormLoad();
  // The calendar on the working month, hidden.
  void CalendarStart();
  // The boxes given must hold text; otherwise the shared message, and false.
  bool RecordButtonCheck(std::initializer_list<int> boxes);
  // The day picked in this screen within the fiscal year; otherwise a message.
  bool DayWithinYear();
  // The amount box as an amount above 0 within the journal's limits; otherwise a
  // message and nullopt.
  std::optional<Money> EntryAmount(int box = 2);
  // The amount box's Change: grouping while typing.
  void BankAmountChange(int index, bool showRecord);

 private:
  int bg_ = 0;
};

}  // namespace bank
