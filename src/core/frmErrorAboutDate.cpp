/*
 * Shows one of two date notices as a fixed-size alert centred on the screen. The constructor
 * prepares both pictures and shows the first; Form_Load changes to the second by ErrorTopic, so
 * the topic has to be set before the form loads.
 */
#include "core/frmErrorAboutDate.h"

#include "core/mdMain.h"
#include "core/screen_pictures.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmErrorAboutDate)

namespace {

forms::Picture Notice(const char* id, const char* title, const char* line) {
  forms::Picture p;
  p.id = id;
  p.style = "alert";
  p.title = title;
  p.lines = {line};
  p.captions = {{9540, 60, "X", 0}};
  p.backColor = 0xE0FFFF;
  p.foreColor = 0x0000C0;
  return p;
}

}  // namespace

frmErrorAboutDate::frmErrorAboutDate() : forms::Form("frmErrorAboutDate") {
  MakeToolWindow(*this);
  ControlBox = false;
  Width = 9980;
  Height = 1680;
  // The order of the two Add calls matters: the pictures are fetched by position, remittance as 1
  // and withdrawal as 2.
  imgListBG.Add(Notice("frmErrorAboutDate.remit", "ไม่ถูกต้อง... วันที่นำส่งจะก่อนวันที่รับเงิน ไม่ได้", "... โปรดตรวจสอบอีกครั้ง ..."));
  imgListBG.Add(Notice("frmErrorAboutDate.withdraw", "ไม่ถูกต้อง... วันถอนเงิน จะเป็นวันก่อนได้รับ ด/บ ไม่ได้",
                       "... โปรดทำการถอนเงินสดมาไว้ในมือก่อน ..."));
  Picture = imgListBG.ListImages(1).Picture;

  MakePictureButton(imgOK, "alert.ok", "ตกลง", 8040, 1020, 1635, 345);
  lblExit.Move(9440, 0, 435, 375);
  lblExit.BackStyle = 0;

  imgOK.onClick = [this] { imgOK_Click(); };
}

void frmErrorAboutDate::Form_Load() {
  Width = 9980;
  Height = 1680;
  Move((forms::Screen().Width - 9980) / 2, (forms::Screen().Height - 1680) / 2);
  // Any other topic leaves the picture as it stands.
  if (mdMain::ErrorTopic == "DateINTWDWError") Picture = imgListBG.ListImages(2).Picture;
}

void frmErrorAboutDate::imgOK_Click() { Unload(); }
