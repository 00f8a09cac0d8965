#pragma once
// The primary-school self-audit: the register panels beside the school's own
// build of the day's 2544 report table, every equal amount marked with the
// report row's number.
#include <string>

#include "audit/audit_frame.h"
#include "reports/daily_2544.h"

class frmAudit03 : public audit::AuditScreen {
 public:
  frmAudit03();

  forms::ImageList imgCSHOdr{this, "imgCSHOdr"};
  forms::ImageList imgBNKOdr{this, "imgBNKOdr"};
  forms::ImageList imgFZNOdr{this, "imgFZNOdr"};
  forms::FlexGrid mfgVornTrans02{this, "mfgVornTrans02"};
  forms::ControlArray<forms::Label> lblItemName{this, "lblItemName", audit::kReportRows};
  forms::ControlArray<forms::Label> lblCSH_inRep{this, "lblCSH_inRep", audit::kReportRows};
  forms::ControlArray<forms::Label> lblBNK_inRep{this, "lblBNK_inRep", audit::kReportRows};
  forms::ControlArray<forms::Label> lblFZN_inRep{this, "lblFZN_inRep", audit::kReportRows};
  forms::ControlArray<forms::Label> lblRuam_inRep{this, "lblRuam_inRep", audit::kReportRows};
  forms::ControlArray<forms::Label> lblFID{this, "lblFID", audit::kReportRows};
  forms::ControlArray<forms::Image> imgOdrAtRept_CSH{this, "imgOdrAtRept_CSH", audit::kReportRows};
  forms::ControlArray<forms::Image> imgOdrAtRept_BNK{this, "imgOdrAtRept_BNK", audit::kReportRows};
  forms::ControlArray<forms::Image> imgOdrAtRept_FZN{this, "imgOdrAtRept_FZN", audit::kReportRows};
  forms::ControlArray<forms::Image> imgCSH_inRept_Right{this, "imgCSH_inRept_Right", audit::kReportRows};
  forms::ControlArray<forms::Image> imgBNK_inRept_Right{this, "imgBNK_inRept_Right", audit::kReportRows};
  forms::ControlArray<forms::Image> imgFZN_inRept_Right{this, "imgFZN_inRept_Right", audit::kReportRows};
  forms::Label RuamCSH{this, "RuamCSH"};
  forms::Label RuamBNK{this, "RuamBNK"};
  forms::Label RuamFZN{this, "RuamFZN"};
  forms::Label RuamALL{this, "RuamALL"};
  // A day with more lines than the table's eighteen rows: the table scrolls.
  forms::ScrollBar vsbReport{this, "vsbReport"};

  // The report side's running totals.
  Money TotalCash, TotalBank, TotalDeposit, TotalAll;

  void SetupAuditReportGrid();
  // False when the day's lines do not fit the screen's report table.
  bool LoadAuditFundBalances(const std::string& mainGrp, int64_t auditDate);
  void ShowAuditReportTable();
  // The line shown in the table's first row.
  int FirstShownLine() const { return firstLine_; }
  int ReportLineCount() const { return static_cast<int>(lines_.size()); }

 protected:
  void RunAudit() override;
  void ClearResults() override;
  const char* GuidanceScreen() const override { return "frmAuditGuidPratom"; }
  const char* SummaryScreen() const override { return "frmAudit_Resault_P"; }
  void CompleteSummaryBlock() override;
  std::vector<std::string> PrintColumns() const override;
  std::vector<PrintLine> PrintReportLines() const override;
  std::string ReportTotal(int row) const override {
    return (row == 0 ? RuamCSH : row == 1 ? RuamBNK : RuamFZN).Caption;
  }

 private:
  // The day's report as the 2544 report computes it: the audit reads the same lines.
  reports::DailyReport2544 report_;
  int64_t reportDay_ = 0;
  // A line of the report side, with the marks the matching gave it.
  struct Line {
    const reports::ReportLine* line = nullptr;
    std::array<int, 3> marker{};  // number per kind (cash, bank, deposit), 0: none
    std::array<bool, 3> tick{};
  };
  std::vector<Line> lines_;
  int firstLine_ = 0;
  void ShowLines();
  void ClearReport();
  void MatchKind(int kind, const std::vector<Money>& panels);
};
MT_SCREEN(frmAudit03)
