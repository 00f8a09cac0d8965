#pragma once
// The entry panel the three guarantee screens share: the date, voucher, item text,
// amount and second-date fields, the medium choice, the calendar, the guide
// pictures and the record button, with the few ways the screens differ as a table.
// Each screen derives from it and adds its own controls and its record.
#include <cstdint>
#include <string>

#include "core/calendar_picker.h"
#include "guarantee/guarantee_steps.h"
#include "platform/forms/forms.h"

namespace guarantee {

enum class Host { Transaction, FollowUp, Editor };

// How a host's panel differs from the others'.
struct PanelDifferences {
  Host host;
  bool field0Picture;         // picture 2 on the date field's focus
  int field1Picture;          // 0 none, 1 when SelRef is empty, 2 always
  bool field3StepPicture;     // picture 4 of the step's list (else of the receipt list)
  int typedPastTwo[3];        // picture after field 1 passes 2 characters: receipt, deposit, return
  bool formatsAmount;         // the amount groups its digits (else: record button once field 2 has text)
  bool mediumPictureAnyStep;  // medium click moves the guide for every step (else the deposit's only)
  bool voucherLists;          // an accepted date opens the voucher list of the step
  bool defaultPrefix;         // an accepted date puts the step's voucher prefix into an empty field 1
  bool handBack;              // tmrBillRubNo takes the voucher back
};
const PanelDifferences& DifferencesOf(Host host);
// The deposits (due date) and the returns (return date) take a second date.
bool TakesSecondDate(const std::string& stepCode);

// The row-guidance background lists: what each picture asks for.
inline constexpr int kRubPictures = 7, kFakPictures = 6, kKuunPictures = 6;

class GuaranteePanelScreen : public forms::Form {
 public:
  GuaranteePanelScreen(const char* name, Host host, const std::string& title);

  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 5};
  forms::Frame fraAmt{this, "fraAmt"};
  forms::PictureBox picRefKuun{this, "picRefKuun"};
  forms::ControlArray<forms::Label> lblBoxType{this, "lblBoxType", 3};
  forms::ControlArray<forms::Label> lblRecvBy{this, "lblRecvBy", 3};
  forms::Image imgMark02{this, "imgMark02"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::ImageList imgListBGRub{this, "imgListBGRub"};
  forms::ImageList imgListBGFak{this, "imgListBGFak"};
  forms::ImageList imgListBGKuun{this, "imgListBGKuun"};
  forms::ImageList imgListDueAndKuun{this, "imgListDueAndKuun"};
  forms::Timer tmrStart{this, "tmrStart"};
  core::CalendarPicker cal{this, {}, 0};

  // The screen's working state.
  std::string StepCode, MediumNo, MoneyForm, StepMnth, DepositedFlag, CalendarTarget, AmountDotFlag;
  int64_t StepD8601 = 0, SourceD8601 = 0;
  int64_t ReceiptIdNo = 0, DepositIdNo = 0, PickedIdNo = 0, PickedLinkID = 0, PickedWG = 0;
  bool DayPicked = false;  // a day was picked in this opening

  // The panel's handlers.
  void txtDataEntry_GotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void txtDataEntry_Change(int index);
  void lblRecvBy_Click(int index);
  void DayTaken(const core::PickedDate& d);
  // The guide picture n of the step's list.
  void ShowGuide(int n);
  void ShowGuideOf(forms::ImageList& list, int n);
  // A receipt's amount guide on the transaction screen, or the record guide once
  // the amount, the medium and a name after the step's text are all given.
  void ShowReceiptAmountGuide();
  forms::ImageList& ListOfStep();
  // The mark on medium box i, with MediumNo and MoneyForm.
  void MarkMedium(int i);
  // A picture of the row's medium stands over the choices: they are hidden then,
  // not merely covered, so that no edge of them shows around it.
  void CoverMediumChoices(bool covered);
  // The working month's calendar, as every guarantee screen opens it.
  void PrepareCalendar();
  // The step entry the record writes, from the panel's fields and state.
  StepEntry EntryOfPanel() const;
  // Refuses (with its message) an entry that may not be recorded.
  bool RecordAcceptable(const StepEntry& e);

 protected:
  virtual void OpenVoucherList() {}
  const PanelDifferences& diff_;
};

// Four pictures of the three media, picture n with medium n - firstTicked ticked
// (none when out of range): the media panels of the screens.
void AddMediumPictures(forms::ImageList& list, const std::string& idBase, int firstTicked);
// The hidden media check of the screens that take a guarantee in or carry it on:
// pic under the amount, list its pictures (first medium ticked on picture 2).
void PlaceMediumCheck(forms::PictureBox& pic, forms::ImageList& list, const std::string& idBase);

// Guide pictures: the key each picture of a list carries, by list.
const char* GuideKey(StepKind kind, int n);

}  // namespace guarantee
