/*
 * Shows an alert whose heading alternates between teal and red, driven by two timers that each
 * stop themselves and start the other. The shared BlinkCount limits the exchange to 20 changes,
 * and red is what remains. Closing stops the timers and unloads the alert, with no further effect
 * on other screens.
 */
#include "app/frmErrorNoMoney02.h"

#include "app/mdCloseX.h"

MT_SCREEN_INSTANCE(frmErrorNoMoney02)

namespace {

forms::Picture Notice(bool red) {
  forms::Picture p;
  p.id = red ? "frmErrorNoMoney02.red" : "frmErrorNoMoney02.teal";
  p.style = "alert";
  p.title = "เงินสดในมือ ไม่ตรงกับประเภทเงินที่จะจ่าย";
  p.lines = {"เงินสดที่มีอยู่ในมือ เป็นเงินประเภทอื่น",
             "เพื่อให้บัญชีถูกต้อง ต้องบันทึกรายการถอนเงินสดของประเภทเงินที่จะจ่ายมาก่อน"};
  p.captions = {{9580, 60, "X", 0}};
  // The bytes run blue, green, red: 0x0000C0 has a value in the red byte alone, 0x808000 in blue
  // and green, which together give teal.
  p.backColor = red ? 0x0000C0 : 0x808000;  // heading band: red or teal
  p.foreColor = 0xFFFFFF;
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

frmErrorNoMoney02::frmErrorNoMoney02() : forms::Form("frmErrorNoMoney02") {
  BorderStyle = forms::vbFixedDialog;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  ShowInTaskbar = false;
  Width = 10020;
  Height = 1750;
  imgListBG.Add(Notice(false));
  // Red has to be added second, since place 2 is both the opening picture and the final one.
  imgListBG.Add(Notice(true));
  Picture = imgListBG.ListImages(2).Picture;

  imgOK.Move(8160, 1080, 1635, 345);
  imgOK.Picture = OkButton();
  imgOK.ButtonFace = "ตกลง";
  lblExit.Move(9480, 0, 435, 375);
  lblExit.BackStyle = 0;
  lblExit.ButtonFace = "X";
  tmr01.Interval = 300;
  tmr02.Interval = 600;

  imgOK.onClick = [this] { imgOK_Click(); };
  lblExit.onClick = [this] { lblExit_Click(); };
  tmr01.onTimer = [this] { tmr01_Timer(); };
  tmr02.onTimer = [this] { tmr02_Timer(); };
}

void frmErrorNoMoney02::Form_Load() {
  Move(220, 8220, 10020, 1750);
  DisableCloseBox(*this);
  // Starts a full round of blinking again; a leftover 20 would end it at once.
  BlinkCount = 0;
  tmr01.Enabled = true;
}

void frmErrorNoMoney02::Form_Unload(int&) {
  tmr01.Enabled = false;
  tmr02.Enabled = false;
}

void frmErrorNoMoney02::tmr01_Timer() {
  Picture = imgListBG.ListImages(1).Picture;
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

void frmErrorNoMoney02::tmr02_Timer() {
  Picture = imgListBG.ListImages(2).Picture;
  // This timer finds the odd counts 1 to 19. Its step from 19 to 20 starts tmr01 once more, and
  // that tick ends the blinking on red.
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

void frmErrorNoMoney02::imgOK_Click() {
  tmr01.Enabled = false;
  tmr02.Enabled = false;
  Unload();
}

void frmErrorNoMoney02::lblExit_Click() {
  tmr01.Enabled = false;
  tmr02.Enabled = false;
  Unload();
}
