#pragma once
// Help pages: recording a payment.
#include "app/frmManual.h"

class frmManualJAI : public ManualTopicPage {
 public:
  frmManualJAI();
  forms::PictureBox& picMenuJai = picPage;
  forms::ImageList& imgListJai = imgList;
};
MT_SCREEN(frmManualJAI)
