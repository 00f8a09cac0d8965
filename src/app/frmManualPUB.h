#pragma once
// Help pages: state revenue received and remitted.
#include "app/frmManual.h"

class frmManualPUB : public ManualTopicPage {
 public:
  frmManualPUB();
  forms::PictureBox& picMenuBUP = picPage;
  forms::ImageList& imgListPUB = imgList;
};
MT_SCREEN(frmManualPUB)
