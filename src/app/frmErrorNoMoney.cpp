/*
 * Shows a cash alert whose two timers hand over to each other: tmr01 shows picture 1 and starts
 * tmr02, which shows picture 2 and starts tmr01. They share BlinkCount, which ends the exchange at
 * 20 with picture 2 left on view. Both ways of closing go through CloseAlert, which also wakes the
 * journal screen.
 */
#include "app/frmErrorNoMoney.h"

#include "app/mdCloseX.h"

MT_SCREEN_INSTANCE(frmErrorNoMoney)

namespace {

forms::Picture Notice(bool withArrow) {
  forms::Picture p;
  p.id = withArrow ? "frmErrorNoMoney.arrow" : "frmErrorNoMoney.plain";
  p.style = "alert";
  p.title = "ไม่ถูกต้อง... ไม่มียอดเงินสดในมือที่จะจ่าย";
  p.lines = {"ต้องมีรายการถอนเงินสดมาก่อน..."};
  p.captions = {{7860, 60, "X", 0}};
  if (withArrow) p.captions.push_back({7700, 700, "◀", 20});
  p.backColor = 0xE0FFFF;
  p.foreColor = 0x0000C0;
  return p;
}

forms::Picture OkButton() {
  forms::Picture p;
  p.id = "alert.ok";
  p.style = "button";
  p.title = "ตกลง";
  return p;
}

}  // namespace

frmErrorNoMoney::frmErrorNoMoney() : forms::Form("frmErrorNoMoney") {
  BorderStyle = forms::vbBSNone;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  ShowInTaskbar = false;
  Width = 8300;
  Height = 1680;
  imgListBG.Add(Notice(false));
  // The timers pick by place: 1 is the plain picture, 2 the one with the arrow.
  imgListBG.Add(Notice(true));
  Picture = imgListBG.ListImages(2).Picture;

  imgOK.Move(6360, 1140, 1635, 345);
  imgOK.Picture = OkButton();
  imgOK.ButtonFace = "ตกลง";
  lblExit.Move(7800, 0, 435, 375);
  lblExit.BackStyle = 0;
  lblExit.ButtonFace = "X";
  tmr01.Interval = 300;
  tmr02.Interval = 600;

  imgOK.onClick = [this] { imgOK_Click(); };
  lblExit.onClick = [this] { lblExit_Click(); };
  tmr01.onTimer = [this] { tmr01_Timer(); };
  tmr02.onTimer = [this] { tmr02_Timer(); };
}

void frmErrorNoMoney::Form_Load() {
  Move(4260, 680, 8300, 1680);
  DisableCloseBox(*this);
  // A count of 20 left from an earlier showing would end the blinking at its first tick.
  BlinkCount = 0;
  tmr01.Enabled = true;
}

void frmErrorNoMoney::Form_Unload(int&) {
  tmr01.Enabled = false;
  tmr02.Enabled = false;
}

void frmErrorNoMoney::tmr01_Timer() {
  Picture = imgListBG.ListImages(1).Picture;
  // This timer finds the even counts, tmr02 the odd ones. After ten rounds of 300 + 600 ms the
  // count is 20, and the next tick here, about 9.3 seconds after loading, puts picture 2 back and
  // stops both.
  if (BlinkCount < 20) {
    ++BlinkCount;
    tmr01.Enabled = false;
    tmr02.Enabled = true;
  } else {
    Picture = imgListBG.ListImages(2).Picture;
    tmr01.Enabled = false;
    tmr02.Enabled = false;
  }
}

void frmErrorNoMoney::tmr02_Timer() {
  Picture = imgListBG.ListImages(2).Picture;
  if (BlinkCount < 20) {
    ++BlinkCount;
    tmr02.Enabled = false;
    tmr01.Enabled = true;
  } else {
    Picture = imgListBG.ListImages(2).Picture;
    tmr01.Enabled = false;
    tmr02.Enabled = false;
  }
}

void frmErrorNoMoney::CloseAlert() {
  tmr01.Enabled = false;
  tmr02.Enabled = false;
  Unload();
  // The journal screen is reached by name: it reloads its month once this
  // alert is gone.
  forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true;
}

void frmErrorNoMoney::imgOK_Click() { CloseAlert(); }

void frmErrorNoMoney::lblExit_Click() { CloseAlert(); }
