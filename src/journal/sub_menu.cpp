/*
 * Runs a small menu window whose options, hints, position and callbacks come from a SubMenuConfig.
 * Clicking an option stores its code through config_.choice() and reveals the confirm button;
 * confirming reads the code back, closes the window and hands the code to the confirm callback.
 * Two free functions supply tick pictures and start a timer on the main form.
 */
#include "journal/sub_menu.h"

#include "core/mdCloseX.h"
#include "core/screen_pictures.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"

namespace journal {

// The label arrays take their size from config_, not from the moved-from parameter, so config_
// must be declared before them in the class.
SubMenuForm::SubMenuForm(const char* name, SubMenuConfig config)
    : forms::Form(name),
      config_(std::move(config)),
      lblTrans(this, "lblTrans", static_cast<int>(config_.options.size())),
      lblSelectTrans(this, "lblSelectTrans", static_cast<int>(config_.options.size())) {
  MakeToolWindow(*this);
  Width = config_.width;
  Height = config_.height;
  // The order of the pair matters: image 1 carries the choosing hint shown at first, image 2 the
  // confirming hint shown after a pick.
  const std::string id = std::string("remit.") + name;
  // The hint stands above the buttons, clear of the options.
  for (const auto& [suffix, hint] :
       {std::pair{".choose", config_.chooseHint}, std::pair{".confirm", config_.confirmHint}}) {
    forms::Picture p = ScreenPicture(id + suffix, "background", config_.title);
    p.captions = {{240, config_.buttonTop - 480, hint, 10}};
    imgListBG.Add(p);
  }
  Picture = imgListBG.ListImages(1).Picture;
  for (int i = 0; i < static_cast<int>(config_.options.size()); ++i) {
    const SubMenuOption& o = config_.options[static_cast<size_t>(i)];
    lblTrans[i].Move(240, o.top + 20, 270, 255);
    lblTrans[i].BorderStyle = 1;
    lblSelectTrans[i].Move(600, o.top, o.width, 300);
    lblSelectTrans[i].BackStyle = 0;
    lblSelectTrans[i].ButtonFace = o.caption;
    lblSelectTrans[i].onClick = [this, i] { lblSelectTrans_Click(i); };
    forms::AnswerAs(lblTrans[i], lblSelectTrans[i]);
  }
  imgChk.Picture = ScreenPicture("remit.check", "marker", "✓");
  imgChk.Move(260, 0, 225, 210);
  imgChk.Visible = false;
  // Places the buttons from the right edge: at width 6000 confirm starts at 4125 and cancel at
  // 2445, leaving a gap of 45.
  const int right = config_.width - 1635 - 240;
  MakePictureButton(imgBtnCancel, "remit.cancel", "ยกเลิก", right - 1635 - 45, config_.buttonTop, 1635, 345);
  MakePictureButton(imgBtnConfirm, "remit.confirm", "ยืนยัน", right, config_.buttonTop, 1635, 345);
  imgBtnConfirm.Visible = false;
  imgBtnConfirm.onClick = [this] { imgBtnConfirm_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
}

void SubMenuForm::Form_Load() {
  Move(config_.left, config_.top);
  DisableCloseBox(*this);
}

void SubMenuForm::lblSelectTrans_Click(int index) {
  imgChk.Move(lblTrans[index].Left + 20, lblTrans[index].Top + 20);
  imgChk.Visible = true;
  const std::string& code = config_.options[static_cast<size_t>(index)].code;
  // Stored before the chosen callback runs, so the callback already finds the new choice there.
  config_.choice() = code;
  if (config_.chosen) config_.chosen(code);
  imgBtnConfirm.Visible = true;
  Picture = imgListBG.ListImages(2).Picture;
}

void SubMenuForm::imgBtnConfirm_Click() {
  // The code is copied before Unload, and the callback runs with the menu already closed. The form
  // object must outlive Unload, since config_ is still read.
  const std::string code = config_.choice();
  imgChk.Visible = false;
  Unload();
  if (config_.confirm) config_.confirm(code);
}

void SubMenuForm::imgBtnCancel_Click() {
  imgChk.Visible = false;
  // Unlike confirm, the callback runs before the window is unloaded, and choice() is not reset
  // here.
  if (config_.cancel) config_.cancel();
  Unload();
}

forms::Picture TickPicture(bool ticked) {
  forms::Picture p = ScreenPicture(ticked ? "remit.ticked" : "remit.unticked", "marker", ticked ? "✓" : "");
  if (!ticked) {
    p.backColor = 0xFFFFFF;
    p.foreColor = 0x808080;
  }
  return p;
}

// Form and timer are looked up by name, so the text passed must match a timer of that form.
void SwitchOnJournalTimer(const char* timer) { forms::FormByName("frmMain_RubJai").TimerNamed(timer).Enabled = true; }

}  // namespace journal
