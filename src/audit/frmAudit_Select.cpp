/*
 * Dialog with two click areas that opens one of two audit screens after checking the school's
 * level. The constructor draws both faces and sends both labels to one handler, which tells them
 * apart by index. A refused choice shows a message and leaves the dialog open; an accepted one
 * unloads the dialog first, and only then shows the audit screen modally.
 */
#include "audit/frmAudit_Select.h"

#include "audit/audit_windows.h"
#include "core/mdMain.h"
#include "reports/report_frame.h"

MT_SCREEN_INSTANCE(frmAudit_Select)

namespace {
constexpr int kWidth = 8950, kHeight = 2860;
const char* const kTitle = "การตรวจสอบการเงินการบัญชี";
}  // namespace

frmAudit_Select::frmAudit_Select() : forms::Form("frmAudit_Select") {
  audit::FixedWindow(*this, 3, kWidth, kHeight);  // fixed dialog
  forms::Picture back;
  back.id = "frmAudit_Select.background";
  back.style = "background";
  back.title = "การตรวจสอบการเงินและบัญชี";
  back.captions = {{480, 480, "การตรวจสอบการเงินและบัญชี", 12},
                   {480, 840, "................................................................", 9}};
  Picture = back;
  lblAuditType[0].Move(480, 1155, 5895, 375);
  lblAuditType[1].Move(480, 1680, 6975, 375);
  // The two lines of the picture are the click areas' own faces.
  lblAuditType[0].ButtonFace = "●  ระบบบัญชีส่วนราชการผู้เบิก พ.ศ. 2515 (โรงเรียนมัธยม / ขยายโอกาส)";
  lblAuditType[1].ButtonFace = "●  ระบบการควบคุมการเงินของหน่วยงานย่อย พ.ศ. 2544 (โรงเรียนประถม)";
  lblAuditType.ForEach([this](forms::Label& l, int i) {
    l.BackStyle = 0;
    l.MousePointer = 99;
    l.onClick = [this, i] { lblAuditType_Click(i); };
  });
}

void frmAudit_Select::Form_Load() { audit::Centre(*this, kWidth, kHeight); }

void frmAudit_Select::Form_Unload(int&) { reports::ReportUnload(); }

// Index 0 turns away level "P", and index 1 turns away "M" and "E". A level that is none of these,
// an empty one included, passes both checks.
void frmAudit_Select::lblAuditType_Click(int index) {
  const std::string& level = mdMain::SchoolLevel;
  if (index == 0) {
    if (level == "P") {
      forms::MsgBox(std::string("รร.ประถม") + forms::vbCrLf + " ต้องใช้ การตรวจสอบการเงินการบัญชีเมนูด้านล่าง", forms::vbOKOnly,
                    kTitle);
      return;
    }
    Unload();
    forms::DoEvents();
    forms::FormByName("frmAudit04").Show(forms::vbModal);
  } else if (index == 1) {
    if (level == "M" || level == "E") {
      forms::MsgBox(std::string("รร.ขยายโอกาส /รร.มัธยม") + forms::vbCrLf + " ต้องใช้ การตรวจสอบการเงินการบัญชีเมนูด้านบน",
                    forms::vbOKOnly, kTitle);
      return;
    }
    Unload();
    forms::DoEvents();
    // Set ahead of Show, because a modal Show returns only once the audit screen is closed.
    mdMain::ReportKind = "P";
    forms::FormByName("frmAudit03").Show(forms::vbModal);
  }
}
