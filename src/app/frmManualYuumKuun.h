#pragma once
// Help pages: staff advances and their return.
#include "app/frmManual.h"

class frmManualYuumKuun : public ManualTopicPage {
 public:
  frmManualYuumKuun();
  forms::PictureBox& picMenuYuumKuun = picPage;
  forms::ImageList& imgListYuumKuun = imgList;
};
MT_SCREEN(frmManualYuumKuun)
