#pragma once
// The picture guidance of the two self-audit screens: four pages each, turned
// with the page combo.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/forms.h"

namespace audit {

class GuidanceBook : public forms::Form {
 public:
  // A control of the audit screen, by name and index.
  struct Spot {
    std::string name;
    int index = -1;
  };
  struct Page {
    std::string title;
    std::vector<std::string> lines;
    long colour = 0;                          // of the page's numbered markers
    std::vector<std::pair<Spot, int>> marks;  // where a numbered marker stands, and its number
  };
  // `screen`: the audit screen whose reduced drawing the pages show; `sample`:
  // what its report side and register panels hold in the drawing.
  GuidanceBook(const char* name, const std::string& screen, const std::vector<std::string>& mirrored,
               const std::vector<Page>& pages, const std::vector<std::pair<Spot, std::string>>& sample);
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ComboBox cboPage{this, "cboPage"};
  // The audit screen drawn small: its own picture, with its report cells and
  // register panels where the screen has them.
  forms::PictureBox picScreen{this, "picScreen"};

  void Form_Load() override;  // GuidanceFormLoad
  void cboPage_Click();       // GuidancePageClick

  // The scale and place of the reduced drawing.
  static constexpr double kScale = 0.52;
  static constexpr int kScreenLeft = 2900, kScreenTop = 720;
  // The copy of the screen's control `s` in the drawing, or null.
  forms::Label* Copy(const Spot& s) const;
  // The markers of page p (from 1), in the order the page lists them.
  const std::vector<std::unique_ptr<forms::Label>>& Markers(int page) const {
    return markers_.at(static_cast<size_t>(page - 1));
  }

 private:
  void ShowPage(int page);
  std::vector<std::unique_ptr<forms::Label>> copies_;
  std::vector<std::pair<Spot, forms::Label*>> copyOf_;
  std::vector<std::vector<std::unique_ptr<forms::Label>>> markers_;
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
