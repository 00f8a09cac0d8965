#pragma once
// The two account pickers: every account with its balance in the fiscal year;
// the choice goes back through the chosen-account values and one timer of the
// opener, chosen by CallerTag.
#include <string>

#include "platform/forms/forms.h"

// Two steps: click an account, then confirm.
class frmBnkAccIN : public forms::Form {
 public:
  frmBnkAccIN();

  forms::FlexGrid mfgBankAndBookBank{this, "mfgBankAndBookBank"};
  forms::Image imgBtnConfirm{this, "imgBtnConfirm"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgListBG{this, "imgListBG"};

  int BackgroundIndex() const { return bg_; }

  void Form_Load() override;
  void tmrStart_Timer();
  void mfgBankAndBookBank_Click();
  void imgBtnConfirm_Click();

 private:
  void ShowBackground(int n);
  int bg_ = 0;
};
MT_SCREEN(frmBnkAccIN)

// One click chooses.
class frmBookBankList : public forms::Form {
 public:
  frmBookBankList();

  forms::FlexGrid mfgBankAndBookBank{this, "mfgBankAndBookBank"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgListBG{this, "imgListBG"};

  void Form_Load() override;
  void tmrStart_Timer();
  void mfgBankAndBookBank_Click();
};
MT_SCREEN(frmBookBankList)

// The opener's timer that a picker switches on for a caller tag ("" for none):
// {form, timer}.
struct PickerNotice {
  std::string form, timer;
};
PickerNotice BnkAccInNoticeBefore(const std::string& callerTag);
PickerNotice BookBankListNotice(const std::string& callerTag);
