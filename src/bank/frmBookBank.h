#pragma once
// The register of the school's bank accounts: lists them with the funds that use
// them; adds, edits, deletes, and closes an account into another.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

class frmBookBank : public forms::Form {
 public:
  frmBookBank();

  forms::FlexGrid mfgBankList{this, "mfgBankList"};
  forms::Image imgBtnAddNew{this, "imgBtnAddNew"};
  forms::Image imgBtnEdit{this, "imgBtnEdit"};
  forms::Image imgBtnDel{this, "imgBtnDel"};
  forms::Image imgBtnCloseAcc{this, "imgBtnCloseAcc"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::PictureBox picVorn_InAcct{this, "picVorn_InAcct"};
  forms::FlexGrid mfgBankList02{this, "mfgBankList02"};
  forms::FlexGrid mfgVornOfAcc{this, "mfgVornOfAcc"};
  forms::Label lblVornNm{this, "lblVornNm"};
  forms::Image imgConfCloseAcc{this, "imgConfCloseAcc"};
  forms::Image imgBtnNewAcc{this, "imgBtnNewAcc"};
  forms::Image imgBtnConfirm{this, "imgBtnConfirm"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrDel{this, "tmrDel"};
  forms::Timer tmrAfterCloseAcc{this, "tmrAfterCloseAcc"};
  forms::Timer tmrBack{this, "tmrBack"};
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ImageList imgListClossAcc{this, "imgListClossAcc"};

  std::string OldBB_Id;
  std::string NewBB_Id;

  // Number of the background picture shown (1..9), and of the panel's (1, 2).
  int BackgroundIndex() const { return bg_; }
  int PanelPictureIndex() const { return panelPic_; }
  // BB_No of the account on each row of the list.
  const std::vector<int64_t>& RowAccounts() const { return rowNo_; }

  void Form_Load() override;
  void SetupAccountGrids();
  void LoadAccountList();
  void LoadAccountFunds(const std::string& bbId);

  void imgBtnAddNew_Click();
  void BookBankModeButton(const std::string& mode, int background);
  void mfgBankList_Click();
  void imgConfCloseAcc_Click();
  void imgBtnNewAcc_Click();
  void mfgBankList02_Click();
  void imgBtnConfirm_Click();
  void imgBtnCancel_Click();
  void imgBtnExit_Click();
  void tmrDel_Timer();
  void tmrBack_Timer();
  void tmrAfterCloseAcc_Timer();

 private:
  void ShowBackground(int n);
  void ShowPanelPicture(int n);
  void ShowModeButtons(bool shown);
  void ClearChosenAccount();
  void BackToIdle();
  int bg_ = 1;
  int panelPic_ = 1;
  std::vector<int64_t> rowNo_;
};
MT_SCREEN(frmBookBank)
