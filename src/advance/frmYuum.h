#pragma once
// Lending an advance to a staff member: date, voucher, payout text with the
// borrower's name, the cash lot that pays it and the amount, over the list of
// the year's advances.
#include <cstdint>
#include <functional>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"

namespace advance {
// The advance list's 17 columns (row 0 is the first advance).
void AdvanceGridLayout(forms::FlexGrid& grid);
// The year's advances ("YMM"), each date shown on its first row only.
void LoadAdvanceList(forms::FlexGrid& grid);
// The BE year text of a month name within fiscal year f; "" for no month name.
std::string CalendarYearOfMonth(const std::string& fiscalYear, const std::string& monthName);
// The stand-by box's focus: calendar and its button hidden.
void HideCalendarOnFocus(core::CalendarPicker& cal, forms::Image& calendarButton);
// The guidance of each step of the advance screens (background pictures 1 to 7).
extern const char* const kAdvanceSteps[7];
// A background of the advance screens: the title, a step's guidance and the
// headings of the list and of the entry fields.
forms::Picture AdvanceBackground(const std::string& id, const std::string& title, const std::string& hint);
// The controls that the lending screen and its editor place alike.
struct AdvanceEntryControls {
  forms::FlexGrid& list;
  forms::TextBox& standBy;
  forms::ControlArray<forms::TextBox>& fields;
  forms::Image& calendarButton;
  core::CalendarPicker& cal;
  forms::Image& pickButton;
  forms::PictureBox& hideDataEntry;
  forms::ControlArray<forms::Label>& details;
};
void LayOutAdvanceEntry(const AdvanceEntryControls& c, const std::string& pickPicture,
                        const std::function<void(int)>& gotFocus, const std::function<void(int, int&)>& keyPress);
// A refused record, told before anything is written.
void RefuseAdvance(const std::string& why);
// The journal's list is read again.
void RefreshJournal();
}  // namespace advance

class frmYuum : public forms::Form {
 public:
  frmYuum();

  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 6};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::Image imgCalendar01{this, "imgCalendar01"};
  forms::PictureBox picShwFIDCashOnHand{this, "picShwFIDCashOnHand"};
  forms::Label lblVornName{this, "lblVornName"};
  forms::Label lblMoneyAmt{this, "lblMoneyAmt"};
  forms::PictureBox picHideDataEntry{this, "picHideDataEntry"};
  forms::ControlArray<forms::Label> lblDetail{this, "lblDetail", 5};
  forms::Image imgMarkThisKuunLaew{this, "imgMarkThisKuunLaew"};
  forms::Image imgCallVornTypeList{this, "imgCallVornTypeList"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ImageList imgListBGGide{this, "imgListBGGide"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::Timer tmrSelectVornItem{this, "tmrSelectVornItem"};
  forms::Timer tmrYuumNo{this, "tmrYuumNo"};
  forms::Timer tmrAmt{this, "tmrAmt"};
  core::CalendarPicker cal{this, {}, 0};

  std::string AdvanceMnth, AdvanceRef2, AdvanceMedium;
  int64_t AdvanceD8601 = 0, LotIdNo = 0, LotLinkID = 0, LotWG = 0, NewAdvanceIdNo = 0;
  Money LotCashLeft;
  std::string AmountPointTyped;

  void Form_Load() override;
  void tmrStart_Timer();
  void tmrYuumNo_Timer();
  void tmrSelectVornItem_Timer();
  void tmrAmt_Timer();
  void txtDataEntry_GotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void OpenCashPicker();
  void imgBtnRecd_Click();
  void imgBtnExit_Click();
  void ResetAdvanceFields();

 private:
  void SetBackground(int picture);
  void Place();
  bool dayTaken_ = false;
  bool lotChosen_ = false;
};
MT_SCREEN(frmYuum)
