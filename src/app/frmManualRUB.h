#pragma once
// Help pages: recording a receipt.
#include "app/frmManual.h"

class frmManualRUB : public ManualTopicPage {
 public:
  frmManualRUB();
  forms::PictureBox& picMenuRub = picPage;
  forms::ImageList& imgListRub = imgList;
};
MT_SCREEN(frmManualRUB)
