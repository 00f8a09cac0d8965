#pragma once
// The two cash alerts blink alike: ticks 1 to 20 swap picture 1 and picture 2
// (300 ms on tmr01, then 600 ms on tmr02), the 21st leaves picture 2 for good.
// Each alert brings its pictures, its place and what its closing does.
#include <cstdint>
#include <string>

#include "platform/forms/form.h"

class BlinkingAlert : public forms::Form {
 public:
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::Image imgOK{this, "imgOK"};
  forms::Label lblExit{this, "lblExit"};
  forms::Timer tmr01{this, "tmr01"};
  forms::Timer tmr02{this, "tmr02"};

  // Ticks of the blinking since the alert loaded.
  int16_t BlinkCount = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmr01_Timer();
  void tmr02_Timer();
  void imgOK_Click();
  void lblExit_Click();

 protected:
  struct Place {
    int left, top, width, height;
  };
  // Sets the alert's size, its own picture (picture 2), its OK button and the
  // label over the close mark drawn at the top right of the pictures.
  BlinkingAlert(const std::string& name, forms::Picture picture1, forms::Picture picture2, Place place, int okLeft,
                int okTop, int exitLeft);
  // What closing by OK or the close mark does after the alert is unloaded.
  virtual void AfterClose() {}

 private:
  void Tick(forms::Timer& self, forms::Timer& next, int picture);
  void Close();
  Place place_;
};
