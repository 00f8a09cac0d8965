#pragma once
// The guarantee editor: rewrites one guarantee row of the journal in place.
#include "guarantee/guarantee_panel.h"

class frmEDIT_PraKun : public guarantee::GuaranteePanelScreen {
 public:
  frmEDIT_PraKun();

  forms::Image Image1{this, "Image1"};
  forms::TextBox txtYodDerm{this, "txtYodDerm"};
  forms::Image picTransOption{this, "picTransOption"};
  forms::PictureBox picPraKunBy{this, "picPraKunBy"};
  forms::ImageList imgListPraKunBy{this, "imgListPraKunBy"};
  forms::Image picRemark{this, "picRemark"};

  int64_t EditIdNo = 0;
  Money LoadedAmt;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmrStart_Timer();
  void LoadGuaranteeRow(const std::string& idNo);
  void imgBtnRecd_Click();
  void imgBtnCancel_Click();

 private:
  void Present();
  // The note that the amount and the medium are edited on the receipt row.
  void PlaceRemark(bool besideMediumPicture);
};
MT_SCREEN(frmEDIT_PraKun)
