#pragma once
// Alert: a date lies before the date the money was received. ErrorTopic
// chooses which notice it shows; only OK closes it.
#include "platform/forms/form.h"

class frmErrorAboutDate : public forms::Form {
 public:
  frmErrorAboutDate();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::Image imgOK{this, "imgOK"};
  // Lies over the close mark drawn in the picture, with no action.
  forms::Label lblExit{this, "lblExit"};

  void Form_Load() override;
  void imgOK_Click();
};
MT_SCREEN(frmErrorAboutDate)
