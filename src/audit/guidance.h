#pragma once
// The picture guidance of the two self-audit screens: four pages each, turned
// with the page combo.
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace audit {

class GuidanceBook : public forms::Form {
 public:
  struct Page {
    std::string title;
    std::vector<std::string> lines;
  };
  GuidanceBook(const char* name, const std::vector<Page>& pages);
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ComboBox cboPage{this, "cboPage"};

  void Form_Load() override;  // GuidanceFormLoad
  void cboPage_Click();       // GuidancePageClick
};

}  // namespace audit

class frmAuditGuidPratom : public audit::GuidanceBook {
 public:
  frmAuditGuidPratom();
};
MT_SCREEN(frmAuditGuidPratom)

class frmAuditGuidMAT : public audit::GuidanceBook {
 public:
  frmAuditGuidMAT();
};
MT_SCREEN(frmAuditGuidMAT)
