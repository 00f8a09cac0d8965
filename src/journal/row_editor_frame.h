#pragma once
// The dialog every journal row editor is built on: the date, voucher, item text,
// item name and amount boxes, the calendar, record and cancel. The handlers are
// also free functions, so that an editor with controls of its own (and the same
// names) behaves alike without deriving from the frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/forms.h"

namespace journal {

inline constexpr const char* kLayoutUS = "00000409";
inline constexpr const char* kLayoutThai = "0000041e";
inline constexpr const char* kEditorAlertTitle = "การแจ้งเตือน";

// Switches on the journal's reload of the month, balances and fund summaries.
void RefreshJournalLater();

// An entry box gets the focus: the calendar shows for the date box and hides for
// the text and amount boxes; the keyboard layout follows the box.
void EditDataEntryGotFocus(int index, forms::PictureBox& calendar);
// Enter moves on as Tab does; the date and item-name boxes take no typing; the
// amount boxes (4 to 6) take digits and points only.
void EditAmountKeyPress(forms::Form& editor, int index, int& KeyAscii);
// Leaves without writing: the loaded amount box is emptied (when given), the US
// layout comes back and the journal reloads.
void EditCancel(forms::Form& editor, forms::TextBox* txtYodDerm);
// Leaves, the journal reloads; the keyboard layout stays.
void ExitRefreshJournal(forms::Form& editor);

// An editor's background: the title, the guidance, the captions of the five entry
// boxes and of the money-form options, and the amount's unit.
forms::Picture EditorBackground(const std::string& screen, const char* title, const char* const (&fields)[5],
                                const char* formCaption);

// The three ways the money of a row moves: each a box, a face beside it that is
// clicked, and one tick over the chosen box.
void LayMoneyFormOptions(forms::ControlArray<forms::Label>& boxes, forms::ControlArray<forms::Label>& faces,
                         forms::Image& tick, const char* const (&faceTexts)[3], const std::function<void(int)>& click);
void TickMoneyFormOption(forms::Image& tick, const forms::Label& box);

// The month code "01".."12" of a yyyymmdd date; "" when it has none.
std::string MonthOfD8601(int64_t d8601);

// Why an editor refuses to record; nullopt when it may.
enum class EditRefusal { DateOutsideYear, BadAmount, RowGone };
// The Thai message of each refusal.
std::string RefusalText(EditRefusal r);
// An amount box's text as an amount above 0; nullopt otherwise.
std::optional<Money> PositiveAmount(const std::string& text);

class RowEditorFrame : public forms::Form {
 public:
  // top: the dialog's Top as it opens.
  RowEditorFrame(const char* name, int top);

  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 7};
  forms::TextBox txtDataEntry50{this, "txtDataEntry", 50};
  forms::Frame Frame1{this, "Frame1"};
  forms::TextBox txtYodDerm{this, "txtYodDerm"};
  forms::Image imgCalendar01{this, "imgCalendar01"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  core::CalendarPicker cal{this, {}, 0};

  int64_t EditD8601 = 0;  // the row's date, yyyymmdd
  std::string EditMnth;   // its month "01".."12"
  std::string AmountPointTyped;

  void Form_Load() override { EditRowFormLoad(); }
  void EditRowFormLoad();
  void EditCalendarDayClick(const core::PickedDate& d);
  // The row date and the amount box, checked before anything is written; shows
  // the message and answers false when the record must not go on.
  bool RecordAcceptable(Money& amount);
  // Tells the user that the row is gone.
  void TellRowGone();

 protected:
  virtual void tmrStart_Timer() = 0;
  virtual void imgBtnCancel_Click() { EditCancel(*this, &txtYodDerm); }
  virtual void imgBtnRecd_Click() = 0;
  // Closes after a record: the US layout, the journal's reload, unload.
  void CloseAfterRecord();

 private:
  int top_;
};

}  // namespace journal
