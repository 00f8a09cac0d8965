#pragma once
// The kind-of-money picker, a menu over a picture. Two twins share this class:
// frmListRaiKanRub (a journal receipt) and frmListRaiKanRubYokMa (an opening
// balance); they differ only as KindPickerTwin says.
#include <string>

#include "platform/forms/form.h"

struct KindPickerTwin {
  const char* formName;
  bool openingBalance;       // entries 24 to 26 are items, not ways out
  const char* handBackForm;  // whose timer hears the choice
  const char* handBackTimer;
  const char* incomeEditor;  // the other-income code editor it opens
  int entry23Left;
};
const KindPickerTwin& ReceiptPickerTwin();
const KindPickerTwin& OpeningBalancePickerTwin();

class KindOfMoneyPicker : public forms::Form {
 public:
  explicit KindOfMoneyPicker(const KindPickerTwin& twin);
  const KindPickerTwin& Twin() const { return twin_; }

  // Main item table: 0..33 and 37..39 are used; 34..36 never show.
  forms::ControlArray<forms::Label> lblSelectItem{this, "lblSelectItem", 40};
  forms::ControlArray<forms::Label> lblBoxItem{this, "lblBoxItem", 40};
  forms::ControlArray<forms::Label> lblAddNewSSDY{this, "lblAddNewSSDY", 9};
  forms::ControlArray<forms::Label> lblBoxNewSSDY{this, "lblBoxNewSSDY", 9};
  forms::PictureBox picSub01{this, "picSub01"};
  forms::PictureBox picSub02{this, "picSub02"};
  forms::PictureBox picSub03{this, "picSub03"};
  forms::PictureBox picSub04{this, "picSub04"};
  forms::PictureBox picSub05{this, "picSub05"};
  forms::PictureBox picSub06{this, "picSub06"};
  forms::PictureBox picSub07{this, "picSub07"};
  forms::ControlArray<forms::Label> lblSubMenu{this, "lblSubMenu", 15};
  forms::ControlArray<forms::Label> lblBoxSub{this, "lblBoxSub", 15};
  forms::ControlArray<forms::Label> lblAddNewCode{this, "lblAddNewCode", 10};
  forms::ControlArray<forms::Label> lblBoxAddNewCode{this, "lblBoxAddNewCode", 10};
  forms::ControlArray<forms::Label> lblRaiKanBRJNew{this, "lblRaiKanBRJNew", 3};
  forms::ControlArray<forms::Label> lblBoxBRJnew{this, "lblBoxBRJnew", 3};
  forms::ControlArray<forms::Label> lblProjSupNew{this, "lblProjSupNew", 9};
  forms::ControlArray<forms::Label> lblBoxProjSup{this, "lblBoxProjSup", 9};
  forms::PictureBox picAddNewRaiDai{this, "picAddNewRaiDai"};
  forms::Image imgBtnAddNewRaiDaiCode{this, "imgBtnAddNewRaiDaiCode"};
  forms::Image imgOpenNewTabeanBoriJank{this, "imgOpenNewTabeanBoriJank"};
  forms::Image imgOpenNewProjSupp{this, "imgOpenNewProjSupp"};
  forms::Image imgChk{this, "imgChk"};
  forms::ControlArray<forms::Image> imgCheckSub{this, "imgCheckSub", 7};
  forms::ControlArray<forms::Image> imgOK{this, "imgOK", 7};
  forms::ControlArray<forms::Label> lblCloseSubMenu{this, "lblCloseSubMenu", 7};
  forms::Image imgBtnConf{this, "imgBtnConf"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Image imgExit{this, "imgExit"};
  forms::Label lblProjAmt{this, "lblProjAmt"};
  forms::Label lblScholarAmt{this, "lblScholarAmt"};
  forms::Timer tmrProjSupp{this, "tmrProjSupp"};
  forms::Timer tmrBoriJank{this, "tmrBoriJank"};
  forms::Timer tmrINCM_Other{this, "tmrINCM_Other"};
  forms::Timer tmrNewRaiDaiCode{this, "tmrNewRaiDaiCode"};
  forms::ImageList imgListBG{this, "imgListBG"};

  int NewSubsidyCount = 0;
  int OtherIncomeCount = 0;
  // Number of the background picture shown (0: the screen's own).
  int BackgroundIndex() const { return bg_; }

  void Form_Load() override;
  void SelectChartItem(int index);
  void AddNewSubsidyClick(int index);
  void NewSubsidyBoxClick(int index);
  void SelectSubKind(int index);
  void lblAddNewCode_Click(int index);
  void lblRaiKanBRJNew_Click(int index);
  void lblProjSupNew_Click(int index);
  void imgBtnConf_Click();
  void imgOK_Click(int k);
  void imgBtnCancel_Click();
  void imgExit_Click();
  void lblCloseSubMenu_Click(int k);
  void imgOpenNewProjSupp_Click();
  void imgOpenNewTabeanBoriJank_Click();
  void imgBtnAddNewRaiDaiCode_Click();
  void tmrProjSupp_Timer();
  void tmrBoriJank_Timer();
  void tmrINCM_Other_Timer();
  void LoadProjSuppList();
  void LoadDonationList();
  void LoadOtherIncomeList();
  void LoadSubsidyList();

  forms::PictureBox& SubPanel(int k);  // 0..6: picSub01..picSub07

 private:
  void ShowBackground(int n);
  void LockMainMenu();
  void OfferStateRevenueOnly();
  void HandBack();
  void MarkAt(forms::Image& mark, const forms::Control& box, int dx, int dy);
  // After a code editor's save: no earlier mark may be confirmed any more.
  void DropMarks();
  const KindPickerTwin& twin_;
  int bg_ = 0;
};

KindOfMoneyPicker& frmListRaiKanRub();
KindOfMoneyPicker& frmListRaiKanRubYokMa();

// Empties the chosen item (the codes, the money group and type, the texts);
// category, sub-category, work code and kind stay.
void ClearChosenItem();
