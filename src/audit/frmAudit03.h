#pragma once
// The primary-school self-audit: the register panels beside the school's own
// build of the day's 2544 report table, every equal amount marked with the
// report row's number.
#include <string>

#include "audit/audit_frame.h"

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

  // The report side's running totals.
  Money TotalCash, TotalBank, TotalDeposit, TotalAll;

  void SetupAuditReportGrid();
  // False when the day's lines do not fit the screen's report table.
  bool LoadAuditFundBalances(const std::string& mainGrp, int64_t auditDate);
  void ShowAuditReportTable();

 protected:
  void RunAudit() override;
  void ClearResults() override;
  const char* GuidanceScreen() const override { return "frmAuditGuidPratom"; }
  const char* SummaryScreen() const override { return "frmAudit_Resault_P"; }
  void CompleteSummaryBlock() override;

 private:
  void ClearReport();
  void MatchKind(int kind, const std::array<Money, audit::kPanels>& panels);
};
MT_SCREEN(frmAudit03)
