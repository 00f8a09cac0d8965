#pragma once
// Help pages: contract and bid guarantees.
#include "app/frmManual.h"

class frmManualPraKun : public ManualTopicPage {
 public:
  frmManualPraKun();
  forms::PictureBox& picMenuPraKun = picPage;
  forms::ImageList& imgListPraKun = imgList;
};
MT_SCREEN(frmManualPraKun)
