#pragma once
// Interest credited to the general-subsidy savings account, recorded as state
// revenue held in the bank: a day, an account, an amount, record. Opened from the
// receipt item list's interest entry (CallerTag "SSDY_INT").
#include <optional>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/forms.h"

class frmBankTrans : public forms::Form {
 public:
  frmBankTrans();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ImageList imgListTopic{this, "imgListTopic"};
  forms::PictureBox picTopic{this, "picTopic"};
  forms::Label lblSchoolName{this, "lblSchoolName"};
  forms::FlexGrid mfgBankAndBookBank{this, "mfgBankAndBookBank"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 4};
  forms::PictureBox picTransferTo{this, "picTransferTo"};
  forms::PictureBox picHideDataEntry{this, "picHideDataEntry"};
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::ControlArray<forms::Image> imgBackFirstStep{this, "imgBackFirstStep", 1};
  forms::Timer tmrStart{this, "tmrStart"};
  // The hand-back of a transfer chooser that nothing opens here; kept so that a
  // stray switch-on finds its timer.
  forms::Timer tmrBNKTransferTo{this, "tmrBNKTransferTo"};
  core::CalendarPicker cal{this, {}, 0};

  // Screen state.
  std::string TransKind;  // "interest" once started
  int64_t TransDate8601 = 0;
  std::string TransMonth;
  std::string AmountPointTyped;
  int64_t NewJournalId = 0;

  int BackgroundIndex() const { return bg_; }

  void Form_Load() override;
  void tmrStart_Timer();
  void BankTransGotFocus(int index);
  void DayTaken(const core::PickedDate& d);
  void mfgBankAndBookBank_Click();
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void imgBtnRecd_Click();
  void imgBackFirstStep_Click();
  // Writes the interest row numbered newJournalId from the fields and the chosen account.
  void SaveInterestRow(int64_t newJournalId);

 private:
  void ShowBackground(int n);
  int bg_ = 0;
};
MT_SCREEN(frmBankTrans)

inline constexpr const char* kBankTransItemText = "ได้รับ ด/บ ออมทรัพย์ จากเงินอุดหนุนทั่วไป";
inline constexpr const char* kBankTransMissingMessage =
    "เกิดความผิดพลาดในการทำงาน...\r\nเนื่องจากท่านป้อนข้อมูลที่สำคัญไม่ครบถ้วย...";
inline constexpr const char* kBankTransBadAmountMessage =
    "เกิดความผิดพลาด... จำนวนเงินต้องเป็นตัวเลขที่มากกว่า 0\r\nโปรดตรวจสอบอีกครั้ง";

// The amount typed on an interest entry or edit; nothing, after the message, when it
// is not above zero or is beyond the limits.
std::optional<Money> BankTransAmount(const std::string& amount);
