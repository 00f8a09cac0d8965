#pragma once
// Help pages: withholding tax received and remitted.
#include "app/frmManual.h"

class frmManualTAX : public ManualTopicPage {
 public:
  frmManualTAX();
  forms::PictureBox& picMenuTAX = picPage;
  forms::ImageList& imgListTAX = imgList;
};
MT_SCREEN(frmManualTAX)
