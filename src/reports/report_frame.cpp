#include "reports/report_frame.h"

#include "core/mdMain.h"
#include "core/print_text.h"
#include "core/textcodec.h"
#include "platform/print/printer.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace reports {

namespace {

bool HasSchoolWord(const std::string& name) { return forms::CharLeft(name, 8) == "โรงเรียน"; }

}  // namespace

void ReportUnload() {
  std::string& tag = mdMain::CallerTag;
  if (tag == "RubJai") {
    tag.clear();
    forms::FormByName("frmMain_RubJai").TimerNamed("tmrBackFromTabean").Enabled = true;
  } else if (tag == "frmMenuMain") {
    tag.clear();
  }
}

std::string SchoolLine(const std::string& schoolName) {
  return HasSchoolWord(schoolName) ? schoolName : "โรงเรียน" + schoolName;
}

std::string DirectorTitleLine(const std::string& schoolName) {
  return (HasSchoolWord(schoolName) ? "ผู้อำนวยการ" : "ผู้อำนวยการโรงเรียน") + schoolName;
}

void SetReportFont(bool bold, int size) {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "MS Sans Serif";
  P.FontName = "CordiaUPC";
  P.FontSize = size;
  P.FontBold = bold;
}

void PrintTextAt(double x, double y, const std::string& text) {
  print::Printer& P = print::DefaultPrinter();
  P.CurrentX = x;
  P.CurrentY = y;
  P.Print(text);
}

void PrintAmountAt(double edge, double y, const std::string& stored) {
  if (Trim(stored).empty()) return;
  core::PrintRightAligned(edge, y, Trim(stored), stored);
}

bool StartPortraitJob() {
  print::Printer& P = print::DefaultPrinter();
  if (print::PrinterCount() == 0) {
    forms::MsgBox(std::string(core::kPrintFailedMessage), forms::vbOKOnly + forms::vbExclamation,
                  core::kPrintFailedTitle);
    return false;
  }
  if (P.Orientation == print::vbPRORLandscape) P.Orientation = print::vbPRORPortrait;
  P.ScaleMode = print::vbCentimeters;
  P.DrawWidth = 3;
  return true;
}

}  // namespace reports
