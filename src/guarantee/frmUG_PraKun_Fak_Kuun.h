#pragma once
// The guarantee follow-up screen: the journal's deposit or return marker on a
// waiting guarantee row carries that row one step on.
#include "guarantee/guarantee_panel.h"

class frmUG_PraKun_Fak_Kuun : public guarantee::GuaranteePanelScreen {
 public:
  frmUG_PraKun_Fak_Kuun();

  forms::Image imgTopic{this, "imgTopic"};
  forms::Image Image1{this, "Image1"};
  forms::PictureBox picChkPraKanWith{this, "picChkPraKanWith"};
  forms::ImageList imgListMedia{this, "imgListMedia"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmrStart_Timer();
  void LoadGuaranteeDetails(int64_t idNo);
  void imgBtnRecd_Click();
};
MT_SCREEN(frmUG_PraKun_Fak_Kuun)

namespace guarantee {
// The step the follow-up records on a row of this work code in this mode: the
// bid guarantee's own steps for its rows ("RB2" -> "FK2", "FK2" -> "KN2").
std::string FollowUpStepOf(const std::string& mode, const std::string& rowWorkCode);
}  // namespace guarantee
