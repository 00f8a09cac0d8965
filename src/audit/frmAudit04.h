#pragma once
// The secondary-school self-audit: the register panels beside the items of the
// day's 2515 report (cash in hand and its detail, cheques, loan contracts, the
// deposit with the area office, the bank accounts and the general-subsidy
// account's detail), matched by amount, advances by fund.
#include <string>

#include "audit/audit_frame.h"

class frmAudit04 : public audit::AuditScreen {
 public:
  frmAudit04();

  forms::ImageList imgListOdrGray{this, "imgListOdrGray"};
  forms::ImageList imgListPK{this, "imgListPK"};
  forms::ControlArray<forms::Label> lblData{this, "lblData", 5};
  forms::Label lblCHQ{this, "lblCHQ"};
  forms::Label lblDebtBAL{this, "lblDebtBAL"};
  forms::Label lblFZNBAL{this, "lblFZNBAL"};
  forms::Label lblBankBAL{this, "lblBankBAL"};
  forms::Label lblTotalRuamNumuric{this, "lblTotalRuamNumuric"};
  forms::ControlArray<forms::Label> lblJumNun{this, "lblJumNun", 6};
  forms::Image imgCSHAmt{this, "imgCSHAmt"};
  forms::Image imgCHQRubAmt{this, "imgCHQRubAmt"};
  forms::ControlArray<forms::Image> imgYuum{this, "imgYuum", 5};
  forms::ControlArray<forms::Image> imgFZN{this, "imgFZN", 5};

  forms::Label lblHNDNmTitle{this, "lblHNDNmTitle"};
  forms::Image imgCSHDetail{this, "imgCSHDetail"};
  forms::ControlArray<forms::Label> lblName_CSHDetail_inRept{this, "lblName_CSHDetail_inRept", audit::kCashDetailRows};
  forms::ControlArray<forms::Label> lblAmt_CSHDetail_inRept{this, "lblAmt_CSHDetail_inRept", audit::kCashDetailRows};
  forms::ControlArray<forms::Image> imgOdr_CSHDetail_inRept{this, "imgOdr_CSHDetail_inRept", audit::kCashDetailRows};
  forms::ControlArray<forms::Image> imgYodCSH_inRept_Right{this, "imgYodCSH_inRept_Right", audit::kCashDetailRows};

  forms::ControlArray<forms::Label> lblBankAccNm{this, "lblBankAccNm", audit::kBankRows};
  forms::ControlArray<forms::Label> lblEachYod_BankAccReport{this, "lblEachYod_BankAccReport", audit::kBankRows};
  forms::ControlArray<forms::Image> imgOdr{this, "imgOdr", audit::kBankRows};
  forms::ControlArray<forms::Image> imgRight{this, "imgRight", audit::kBankRows};
  forms::ControlArray<forms::Label> lblBookBNK_Correct{this, "lblBookBNK_Correct", audit::kBankRows};
  forms::ControlArray<forms::Label> lblBookBNK_TblNo{this, "lblBookBNK_TblNo", audit::kBankRows};
  forms::ControlArray<forms::Image> imgYodTeeRuam{this, "imgYodTeeRuam", 11};  // 1..10
  forms::Image imgPeekKa{this, "imgPeekKa"};

  forms::PictureBox picExpandBnkDetail{this, "picExpandBnkDetail"};
  forms::PictureBox pic_Up_Down1{this, "pic_Up_Down1"};
  forms::PictureBox pic_Up_Down2{this, "pic_Up_Down2"};
  forms::Label lblSSDYNmTitle{this, "lblSSDYNmTitle"};
  forms::Image imgOrderOf_GSSDYAcc{this, "imgOrderOf_GSSDYAcc"};
  forms::ControlArray<forms::Label> lblSSDYNm{this, "lblSSDYNm", audit::kSubsidyRows};
  forms::ControlArray<forms::Label> lblSSDYAmt{this, "lblSSDYAmt", audit::kSubsidyRows};
  forms::ControlArray<forms::Image> imgOdrOfSSDY{this, "imgOdrOfSSDY", audit::kSubsidyRows};
  forms::ControlArray<forms::Image> imgSSDYinBNKMark{this, "imgSSDYinBNKMark", audit::kSubsidyRows};
  forms::Image imgNotice01{this, "imgNotice01"};
  // A school with more accounts than the list's eleven rows: the list scrolls.
  forms::ScrollBar vsbBankRows{this, "vsbBankRows"};
  int BankLineCount() const { return static_cast<int>(bankLines_.size()); }
  forms::Image imgNoRem{this, "imgNoRem"};

  Money ReportCashTotal, ReportChequeTotal, ReportAdvanceTotal, ReportDepositTotal, ReportBankTotal;
  // A day with more funds holding cash than the detail's rows: the detail scrolls.
  forms::ScrollBar vsbCashDetail{this, "vsbCashDetail"};
  int CashDetailLineCount() const { return static_cast<int>(cashLines_.size()); }
  // Likewise the general-subsidy detail, past its twenty rows.
  forms::ScrollBar vsbSubsidyDetail{this, "vsbSubsidyDetail"};
  int SubsidyDetailLineCount() const { return static_cast<int>(subsidyLines_.size()); }
  std::string SubsidyAccountNo;
  Money SubsidyAccountBalance, SubsidyDetailTotal;
  std::string SubsidyAccountRow;

  void ShowReportCash();
  void ShowReportCheques();
  void ShowReportAdvances();
  void SumOpenLoanContracts();
  void ShowReportAreaDeposit();
  void ShowReportBankAccounts();
  void ShowReportSubsidyDeposits();
  void pic_Up_Down1_Click();
  void pic_Up_Down2_Click();

 protected:
  void RunAudit() override;
  void ClearResults() override;
  const char* GuidanceScreen() const override { return "frmAuditGuidMAT"; }
  const char* SummaryScreen() const override { return "frmAudit_Resault"; }
  std::vector<std::string> PrintColumns() const override;
  std::vector<PrintLine> PrintReportLines() const override;

 private:
  // A line of the cash-in-hand detail, and whether a register panel agrees with it.
  struct CashLine {
    std::string name;
    Money sum;
    bool total = false;
    bool tick = false;
  };
  // The day's report side per fund, read once at the start of the run.
  audit::ReportFunds report_;
  std::vector<CashLine> cashLines_;
  int firstCash_ = 0;
  void ShowCashLines();
  // The general-subsidy detail's lines (a line per fund, then the total), the
  // first of them shown on its top row.
  std::vector<CashLine> subsidyLines_;
  int firstSubsidy_ = 0;
  void ShowSubsidyLines();
  // An account's row of the bank list: its figures and what the matching found.
  struct BankLine {
    std::string name;
    std::string amount;    // the balance as shown, "" for none
    bool subsidy = false;  // the general-subsidy account
    long shade = -1;
    forms::Picture order;
    bool tick = false;
    std::string correct, panel;  // "Y" and the panel it agrees with, or "S" and "S" left unmatched
  };
  std::vector<BankLine> bankLines_;
  int firstBank_ = 0;
  int pair_ = 0;  // the pair of neighbouring accounts an unmarked panel shows, 0 none
  void ShowBankLines();
  void ClearReport();
  void MatchCash(const PanelAmounts& p);
  void MatchAdvances();
  void MatchDeposit(const PanelAmounts& p);
  void MatchBankAccounts(const PanelAmounts& p);
  void FillBankMarkerRow(const PanelAmounts& p);
};
MT_SCREEN(frmAudit04)
