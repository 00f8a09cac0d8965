#pragma once
// The guarantee transaction screen: a step chosen from its menu (receive, deposit
// with the area office, return), the guarantee it continues picked from the list,
// the entry panel filled, one step recorded.
#include "guarantee/guarantee_panel.h"

class frmPraKun : public guarantee::GuaranteePanelScreen {
 public:
  frmPraKun();

  forms::Image imgTopic{this, "imgTopic"};
  forms::Image Image1{this, "Image1"};
  forms::PictureBox picSelectMenu2Work{this, "picSelectMenu2Work"};
  forms::ControlArray<forms::Label> lblTrans{this, "lblTrans", 5};
  forms::ControlArray<forms::Label> lblSelectTrans{this, "lblSelectTrans", 5};
  forms::Image imgChk{this, "imgChk"};
  forms::Image imgExit{this, "imgExit"};
  forms::PictureBox picChkPraKanWith{this, "picChkPraKanWith"};
  forms::ImageList imgListMenu{this, "imgListMenu"};
  forms::ImageList imgListMedia{this, "imgListMedia"};
  forms::Timer tmrBillRubNo{this, "tmrBillRubNo"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmrStart_Timer();
  void lblSelectTrans_Click(int index);
  void mfgVornTrans_Click();
  void imgBtnRecd_Click();
  void imgBtnCancel_Click();
  void imgExit_Click();
  void tmrBillRubNo_Timer();

 protected:
  void OpenVoucherList() override;

 private:
  bool stepChosen_ = false;  // a step chosen before the start tick keeps its own list
};
MT_SCREEN(frmPraKun)

namespace guarantee {
// The media panel's picture for a money form: 2 cash, 3 cheque, 4 letter; 1 none.
int MediaPictureOf(const std::string& moneyForm);
// The menu's steps: code, item (group, sub-group, item code) and name.
struct MenuStep {
  const char* code;
  const char* mainGrp;
  const char* subGrp;
  const char* itemCode;
  const char* name;
};
const MenuStep& MenuStepAt(int index);
// The item text a step starts with, from the item's name.
std::string StepItemText(const std::string& stepCode, const std::string& name);
}  // namespace guarantee
