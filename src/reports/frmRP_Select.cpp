/*
 * Offers two report layouts and hands over to the form of the one clicked. The constructor gives
 * each label its own index, and the click handler turns that index into a form name. This window
 * is unloaded before the report opens.
 */
#include "reports/frmRP_Select.h"

#include "core/screen_pictures.h"
#include "platform/forms/runtime.h"
#include "reports/report_frame.h"

MT_SCREEN_INSTANCE(frmRP_Select)

namespace {

constexpr int kWidth = 8950, kHeight = 2860;

}  // namespace

frmRP_Select::frmRP_Select() : forms::Form("frmRP_Select") {
  Caption = "รายงานเงินคงเหลือประจำวัน";
  BorderStyle = forms::vbFixedSingle;
  MinButton = false;
  MaxButton = false;
  Width = kWidth;
  Height = kHeight;
  Picture = ScreenPicture("frmRP_Select.background", "background", "เลือกแบบรายงานเงินคงเหลือประจำวัน",
                          {"คลิกแบบรายงานที่โรงเรียนใช้"});
  const char* const faces[2] = {"แบบระบบบัญชีหน่วยงานย่อย พ.ศ. 2515 (โรงเรียนมัธยมศึกษา)",
                                "แบบระบบควบคุมการเงินของหน่วยงานย่อย พ.ศ. 2544 (โรงเรียนประถมศึกษา)"};
  const int tops[2] = {1160, 1680};
  const int widths[2] = {7215, 7935};
  lblReportType.ForEach([&](forms::Label& l, int i) {
    l.Move(480, tops[i], widths[i], 375);
    l.BackStyle = 0;
    l.ButtonFace = faces[i];
    // Captures i by value, because the loop's index is gone by the time of the click.
    l.onClick = [this, i] { lblReportType_Click(i); };
  });
}

void frmRP_Select::Form_Load() {
  const auto& screen = forms::Screen();
  Move((screen.Width - kWidth) / 2, (screen.Height - kHeight) / 2, kWidth, kHeight);
}

void frmRP_Select::Form_Unload(int&) { reports::ReportUnload(); }

void frmRP_Select::lblReportType_Click(int index) {
  // Unloading and then handling pending events clears this window from the screen before the modal
  // report takes over. Index 0 opens frmRP_Daily_2515, the other label frmRP_Daily.
  Unload();
  forms::DoEvents();
  forms::Form& report = forms::FormByName(index == 0 ? "frmRP_Daily_2515" : "frmRP_Daily");
  report.Load();
  report.Show(forms::vbModal);
}
