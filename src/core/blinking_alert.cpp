/*
 * Runs an alert window whose two timers take turns swapping its picture until a counter ends the
 * blinking. The constructor stores both pictures and wires the handlers, Form_Load places the
 * window and starts tmr01, and Tick then passes control from one timer to the other. OK and the
 * close mark both end in Close, which stops the timers before unloading.
 */
#include "core/blinking_alert.h"

#include "core/mdCloseX.h"
#include "core/screen_pictures.h"

BlinkingAlert::BlinkingAlert(const std::string& name, forms::Picture picture1, forms::Picture picture2, Place place,
                             int okLeft, int okTop, int exitLeft)
    : forms::Form(name), place_(place) {
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  ShowInTaskbar = false;
  Width = place.width;
  Height = place.height;
  imgListBG.Add(std::move(picture1));
  imgListBG.Add(std::move(picture2));
  Picture = imgListBG.ListImages(2).Picture;

  MakePictureButton(imgOK, "alert.ok", "ตกลง", okLeft, okTop, 1635, 345);
  lblExit.Move(exitLeft, 0, 435, 375);
  lblExit.BackStyle = 0;
  lblExit.ButtonFace = "X";
  tmr01.Interval = 300;
  tmr02.Interval = 600;

  imgOK.onClick = [this] { imgOK_Click(); };
  lblExit.onClick = [this] { lblExit_Click(); };
  tmr01.onTimer = [this] { tmr01_Timer(); };
  tmr02.onTimer = [this] { tmr02_Timer(); };
}

void BlinkingAlert::Form_Load() {
  Move(place_.left, place_.top, place_.width, place_.height);
  DisableCloseBox(*this);
  BlinkCount = 0;
  tmr01.Enabled = true;
}

void BlinkingAlert::Form_Unload(int&) {
  tmr01.Enabled = false;
  tmr02.Enabled = false;
}

void BlinkingAlert::Tick(forms::Timer& self, forms::Timer& next, int picture) {
  Picture = imgListBG.ListImages(picture).Picture;
  if (BlinkCount < 20) {
    ++BlinkCount;
    // One timer runs at a time, so a picture stays for the interval of the timer started here:
    // picture 1 for 600 ms, picture 2 for 300 ms.
    self.Enabled = false;
    next.Enabled = true;
  } else {
    Picture = imgListBG.ListImages(2).Picture;
    tmr01.Enabled = false;
    tmr02.Enabled = false;
  }
}

void BlinkingAlert::tmr01_Timer() { Tick(tmr01, tmr02, 1); }
void BlinkingAlert::tmr02_Timer() { Tick(tmr02, tmr01, 2); }

void BlinkingAlert::Close() {
  tmr01.Enabled = false;
  tmr02.Enabled = false;
  Unload();
  AfterClose();
}

void BlinkingAlert::imgOK_Click() { Close(); }
void BlinkingAlert::lblExit_Click() { Close(); }
