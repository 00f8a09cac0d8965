#include "reports/report_frame.h"

#include "core/mdMain.h"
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

}  // namespace reports
