#pragma once
// The opening-balances screen: the balances each kind of money brings into the
// fiscal year, one brought-forward journal row each, listed, added, changed and
// deleted. Opened from the main menu.
#include "openbal/yokma_panel.h"

class frmYokMa : public openbal::YokMaPanelForm {
 public:
  frmYokMa();

  forms::Image imgBtnAddNew{this, "imgBtnAddNew"};
  forms::Image imgBtnEdit{this, "imgBtnEdit"};
  forms::Image imgBtnDel{this, "imgBtnDel"};
  forms::PictureBox picHideDataEntry{this, "picHideDataEntry"};
  forms::ImageList imgListHideDataEntry{this, "imgListHideDataEntry"};
  forms::Timer tmrBegin{this, "tmrBegin"};
  // The year-end balance report, opened by its timer.
  forms::Image imgBtnEndYear{this, "imgBtnEndYear"};
  forms::Timer tmrEndYear{this, "tmrEndYear"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void imgBtnAddNew_Click();
  void imgBtnEdit_Click();
  void imgBtnDel_Click();
  void imgBtnCancel_Click();
  void imgBtnRecd_Click() override;
  void mfgVornTrans_Click();
  void tmrBegin_Timer();
  void tmrEndYear_Timer();

  void FillYokMaGrid();
  // The cover over the entry panel, with its picture n.
  void Cover(int n);
  int CoverNumber() const { return cover_; }

 protected:
  void NoKindChosen() override;

 private:
  void LoadListedRow(int r);
  void DeleteListedRow(int r);
  // The list's buttons; record stays hidden until an entry is complete.
  void ShowButtons(bool addNew, bool editDelete, bool cancel);
  void ShowIdleButtons();
  // A mode begins: the command row gives way to Cancel.
  void StartMode(const char* mode);
  int cover_ = 1;
};
MT_SCREEN(frmYokMa)
