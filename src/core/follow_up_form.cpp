/*
 * Gives the follow-up screens their common course: the constructor builds the controls and
 * connects the calendar, RemitFormLoad resets them at opening, FollowUpCalendarDayClick offers
 * recording once a day is taken, and WdwUnload switches on the opener's timer.
 */
#include "core/follow_up_form.h"

#include "core/mdMain.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"

namespace core {

FollowUpForm::FollowUpForm(const char* name, int width, int height)
    : forms::Form(name), formWidth_(width), formHeight_(height) {
  MakeToolWindow(*this, 9.75);
  Width = width;
  Height = height;
  Frame1.BorderStyle = 0;
  Frame1.BackColor = 0xFFFFFF;
  Frame1.Enabled = false;
  txtDataEntry[2].SetContainer(Frame1);
  txtDataEntry[2].Move(0, 0, 1275);
  txtDataEntry[2].Alignment = forms::vbRightJustify;
  txtDataEntry.ForEach([](forms::TextBox& t, int) { t.BackColor = 0x80000018; });
  // Lies 300 past the form's width, so it can hold the focus out of sight.
  txtStandBy.Move(width + 300, 120, 300);
  txtStandBy.Text = "Text1";
  txtStandBy.TabIndex = 0;
  imgBtnRecd.Visible = false;
  tmrStart.Interval = 800;
  cal.Box().Move(920, 240);
  cal.Box().Visible = false;
  // The calendar gets the address of this form's own field, so the day is shared between the two
  // and not handed back by Taken.
  cal.ScreenDate = &PickedD8601;
  cal.Taken = [this](const PickedDate& d) { FollowUpCalendarDayClick(d); };
}

void FollowUpForm::RemitFormLoad() {
  Move((forms::Screen().Width - formWidth_) / 2, (forms::Screen().Height - formHeight_) / 2, formWidth_, formHeight_);
  for (int i : {3, 0, 1, 2}) txtDataEntry[i].Text = "";
  PickedD8601 = 0;
  MonthCode = mdMain::WorkingMonth;
  cal.SetUp(mdMain::WorkingMonth);
  txtStandBy.SetFocus();
  tmrStart.Enabled = true;
}

void FollowUpForm::FollowUpCalendarDayClick(const PickedDate& d) {
  MonthCode = d.MonthCode;
  cal.Hide();
  imgBtnRecd.Visible = true;
  imgBtnCancel.Visible = true;
  // Pictures count from 1, and a screen that added none keeps its background.
  if (imgListBG.Count() > 0) Picture = imgListBG.ListImages(1).Picture;
  txtStandBy.SetFocus();
}

void FollowUpForm::WdwUnload() {
  // With any other CallerTag no timer is touched.
  if (mdMain::CallerTag == "RubJai") forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true;
  else if (mdMain::CallerTag == "PUBJai") forms::FormByName("frmPUBJai").TimerNamed("tmrRefresh").Enabled = true;
}

}  // namespace core
