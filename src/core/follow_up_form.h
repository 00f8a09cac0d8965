#pragma once
// The screens that carry one waiting journal row a step further from a marker of
// the journal grid (a withdrawal, a remittance) open alike, take their day alike
// and tell their opener alike when they close. Each derives from this class,
// places the boxes as it lays them out and adds its own start and record.
//
// The date of such a screen starts afresh at each opening: a row is never written
// with a day picked for another row.
#include <cstdint>
#include <string>

#include "core/calendar_picker.h"
#include "platform/forms/form.h"

namespace core {

class FollowUpForm : public forms::Form {
 public:
  FollowUpForm(const char* name, int width, int height);

  forms::Frame Frame1{this, "Frame1"};  // holds the amount box, which is not to be changed
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 4};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgListBG{this, "imgListBG"};
  CalendarPicker cal{this, {}, 0};

  // The day taken in this opening (0: none yet) and the month of the new row.
  int64_t PickedD8601 = 0;
  std::string MonthCode;
  bool DayTaken() const { return PickedD8601 != 0; }

  void Form_Load() override { RemitFormLoad(); }
  // Centres the form at its size, empties the four boxes, lays the calendar out
  // on the working month and starts tmrStart.
  void RemitFormLoad();
  // After an accepted day: calendar hidden, record and cancel shown, the
  // background of imgListBG, the focus parked.
  void FollowUpCalendarDayClick(const PickedDate& d);
  // The opener's timer by CallerTag: "RubJai" the journal, "PUBJai" the
  // state-revenue list.
  static void WdwUnload();

 private:
  int formWidth_, formHeight_;
};

}  // namespace core
