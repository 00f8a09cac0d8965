#pragma once
// Entry of one bank account: a new account, a change to one, or the account that
// takes over from one being closed.
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

class frmBookBankDataEntry : public forms::Form {
 public:
  frmBookBankDataEntry();

  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::Frame fraDataEntfy{this, "fraDataEntfy"};
  forms::ControlArray<forms::TextBox> txtData{this, "txtData", 5};
  forms::Image imgDrop{this, "imgDrop"};
  forms::PictureBox picListBank{this, "picListBank"};
  forms::ControlArray<forms::Label> lblBankList{this, "lblBankList", 14};
  forms::Label lblCloseListBank{this, "lblCloseListBank"};
  forms::PictureBox picAccType{this, "picAccType"};
  forms::ControlArray<forms::Label> lblAccType{this, "lblAccType", 4};
  forms::Image imgBtnRecdBookBank{this, "imgBtnRecdBookBank"};
  forms::Image imgCancelEditBookBank{this, "imgCancelEditBookBank"};
  forms::ImageList imgListBG{this, "imgListBG"};

  std::string Mode;  // BookBankEditMode as the screen opened
  int64_t AccountNo = 0;

  int BackgroundIndex() const { return bg_; }

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void txtData_GotFocus(int index);
  void txtData_KeyPress(int index, int& KeyAscii);
  void imgDrop_Click();
  void lblBankList_Click(int index);
  void lblCloseListBank_Click();
  void lblAccType_Click(int index);
  void imgBtnRecdBookBank_Click();
  void imgCancelEditBookBank_Click();

 private:
  void ShowBackground(int n);
  void ToggleTypeList();
  bool EntryComplete() const;
  void ShowRecordIfComplete();
  int bg_ = 0;
};
MT_SCREEN(frmBookBankDataEntry)

// The fourteen banks of the bank list, by label index.
const char* BankListName(int index);
