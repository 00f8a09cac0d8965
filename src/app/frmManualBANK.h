#pragma once
// Help pages: the bank's five tasks, chosen on a menu picture first, a page each.
#include <string>

#include "app/frmManual.h"
#include "platform/forms/form.h"

class frmManualBANK : public forms::Form {
 public:
  frmManualBANK();

  forms::ControlArray<forms::Label> lblBankMenu{this, "lblBankMenu", 5};
  forms::PictureBox picMenuBank{this, "picMenuBank"};
  forms::Image picSeeOther{this, "picSeeOther"};
  forms::ScrollBar VScroll1{this, "VScroll1"};
  forms::ImageList imgListCSHSAV{this, "imgListCSHSAV"};
  forms::ImageList imgListCHQ{this, "imgListCHQ"};
  forms::ImageList imgListCSHWDW{this, "imgListCSHWDW"};
  forms::ImageList imgListINTRUB{this, "imgListINTRUB"};
  forms::ImageList imgListTRN{this, "imgListTRN"};
  ManualPageClose closing{this};
  forms::Label lblCloseMenu{this, "lblCloseMenu"};  // the way out of the menu picture

  void Form_Load() override;  // ManualFormLoad
  void lblBankMenu_Click(int index);
  void picSeeOther_Click();

  const std::string& TopicCode() const { return topic_; }

 private:
  forms::ImageList* TopicList();
  std::string topic_;
};
MT_SCREEN(frmManualBANK)
