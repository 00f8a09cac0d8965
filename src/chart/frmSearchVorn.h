#pragma once
// The chart search picker: an item found by the beginning of its name, or
// taken from one of six category lists; handed to the opener that CallerTag
// names.
#include <string>

#include "platform/forms/form.h"

class frmSearchVorn : public forms::Form {
 public:
  frmSearchVorn();

  forms::ControlArray<forms::Label> lblSelectOpt{this, "lblSelectOpt", 3};
  forms::TextBox txtSeek{this, "txtSeek"};
  forms::Frame Frame1{this, "Frame1"};
  forms::ListBox lstVornName{this, "lstVornName"};
  forms::PictureBox picSelectGroup{this, "picSelectGroup"};
  forms::ControlArray<forms::Label> lblSelectVornType{this, "lblSelectVornType", 6};
  forms::ControlArray<forms::Label> lblTrans{this, "lblTrans", 6};
  forms::Image imgChk{this, "imgChk"};
  forms::Frame fraGrid{this, "fraGrid"};
  forms::Image Image1{this, "Image1"};
  forms::FlexGrid mfgFDataName{this, "mfgFDataName"};
  forms::Label lblClose{this, "lblClose"};
  forms::Image imgCreateNewINCM{this, "imgCreateNewINCM"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::Timer tmrRefresh{this, "tmrRefresh"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgListBG{this, "imgListBG"};

  // Number of the background picture shown (0: the screen's own).
  int BackgroundIndex() const { return bg_; }

  void Form_Load() override;
  void lblSelectOpt_Click(int index);
  void txtSeek_Change();
  void lblSelectVornType_Click(int index);
  void FillCategoryGrid(const std::string& word);
  void mfgFDataName_Click();
  void lstVornName_Click();
  void imgBtnCancel_Click();
  void lblClose_Click();
  void imgCreateNewINCM_Click();
  void tmrRefresh_Timer();
  void tmrStart_Timer();
  // The hand-back to the opener named by CallerTag; fromGrid: a row just taken
  // from a category list (the one way to the new-item dialog).
  void ReturnToCaller(bool fromGrid);

 private:
  void ShowBackground(int n);
  void NameSearchView();
  void CancelToCaller();
  int bg_ = 0;
};
MT_SCREEN(frmSearchVorn)

// The found-names list entry: name, 120 blanks, the six-character code.
std::string FoundNameEntry(const std::string& name, const std::string& idNo);
