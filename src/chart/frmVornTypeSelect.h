#pragma once
// The category grid picker: one category of the chart at a time, six tabs.
#include "platform/forms/form.h"

class frmVornTypeSelect : public forms::Form {
 public:
  frmVornTypeSelect();

  forms::ControlArray<forms::Label> lblSelectVornType{this, "lblSelectVornType", 6};
  forms::ControlArray<forms::Label> lblTrans{this, "lblTrans", 6};
  forms::Image imgChk{this, "imgChk"};
  forms::FlexGrid mfgFDataName{this, "mfgFDataName"};
  forms::Timer tmrStart{this, "tmrStart"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmrStart_Timer();
  void lblSelectVornType_Click(int index);
  void mfgFDataName_Click();

 private:
  // The opener's timer for a choice (chosen) or for none.
  void HandBack(bool chosen);
  bool handedBack_ = false;
};
MT_SCREEN(frmVornTypeSelect)

// The category word of each tab.
inline constexpr const char* kCategoryWords[6] = {"SSDY", "INCM", "TAX", "PKN", "PUB", "ACT"};
