#pragma once
// The frame both self-audit screens share: the window, the month chooser and its
// calendar, the ring of 31 register panels with the extension panel, the result
// table with its three agreement marker rows, the state-revenue line, the date
// labels and the buttons. The primary (frmAudit03) and secondary (frmAudit04)
// screens add their report side and their audit run.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audit/audit_data.h"
#include "audit/audit_rules.h"
#include "core/report_calendar.h"
#include "platform/forms/forms.h"

namespace audit {

// The totals of the details the day's report lists (its fund lines, passbooks
// and loan line), handed to the summary sheet beside the hand-over block, and
// emptied with it.
struct DetailTotals {
  Money cash, cheques, bank, deposit, advances;
};
DetailTotals& ReportDetailTotals();

class AuditScreen : public forms::Form {
 public:
  AuditScreen(const char* name, Variant variant);

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::PictureBox picSelectMonth{this, "picSelectMonth"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::ControlArray<forms::Label> lblDateReport{this, "lblDateReport", 2};

  forms::PictureBox picTabean23_31{this, "picTabean23_31"};
  forms::Label lblCloseTabeanExtend{this, "lblCloseTabeanExtend"};
  // The extension panel's page of nine panels in view, when the day's funds fill more than one.
  forms::ScrollBar hsbTabeanPage{this, "hsbTabeanPage"};

 private:
  // The extension panel's pages, made before the panels they hold and so gone after them.
  std::vector<std::unique_ptr<forms::PictureBox>> extensionPages_;

 public:
  forms::ControlArray<forms::Label> lblVornNmTopic{this, "lblVornNmTopic", kPanels};
  forms::ControlArray<forms::Label> lblCHQAmt{this, "lblCHQAmt", kPanels};
  forms::ControlArray<forms::Label> lblCSHAmt{this, "lblCSHAmt", kPanels};
  forms::ControlArray<forms::Label> lblBNKAmt{this, "lblBNKAmt", kPanels};
  forms::ControlArray<forms::Label> lblFZNAmt{this, "lblFZNAmt", kPanels};
  forms::ControlArray<forms::Image> imgCHQ{this, "imgCHQ", kPanels};
  forms::ControlArray<forms::Image> imgYuumFrm{this, "imgYuumFrm", kPanels};
  forms::ControlArray<forms::Image> imgYodCSHTBL{this, "imgYodCSHTBL", kPanels};
  forms::ControlArray<forms::Image> imgDepositBNK{this, "imgDepositBNK", kPanels};
  forms::ControlArray<forms::Image> imgYodBNKinTBL{this, "imgYodBNKinTBL", kPanels};
  forms::ControlArray<forms::Image> imgFak{this, "imgFak", kPanels};

  forms::ControlArray<forms::Image> imgMatchItem_CSH{this, "imgMatchItem_CSH", kMarkerPlaces};
  forms::ControlArray<forms::Image> imgMatchItem_BNK{this, "imgMatchItem_BNK", kMarkerPlaces};
  forms::ControlArray<forms::Image> imgMatchItem_FZN{this, "imgMatchItem_FZN", kMarkerPlaces};
  forms::ControlArray<forms::Label> lblYodRuam_NaiTabean{this, "lblYodRuam_NaiTabean", 4};
  forms::ControlArray<forms::Label> lblYodRuam_NaiTRept{this, "lblYodRuam_NaiTRept", 4};
  forms::ControlArray<forms::Label> lblRaiDai{this, "lblRaiDai", 2};

  forms::Image imgBtnSelectDay{this, "imgBtnSelectDay"};
  forms::Image imgBtnTabeanOther{this, "imgBtnTabeanOther"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::Image imgBtnHow2Use{this, "imgBtnHow2Use"};
  forms::Image imgBtnSummary{this, "imgBtnSummary"};

  // Working stores, never shown.
  forms::Frame Frame1{this, "Frame1"};
  forms::ControlArray<forms::Label> lblFIDCode_CSH{this, "lblFIDCode_CSH", 10};
  forms::ControlArray<forms::Label> lblFIDCode_CHQ{this, "lblFIDCode_CHQ", 10};
  forms::ControlArray<forms::Label> lblFIDCode_YMM{this, "lblFIDCode_YMM", 10};
  forms::ControlArray<forms::Label> lblFIDCode_FZN{this, "lblFIDCode_FZN", 5};

  // The month chooser's strip, calendar, year badge and arrow, and the day click.
  core::ReportCalendar cal{this, {.picSelectMonth = &picSelectMonth,
                                  .lblDateReport = {&lblDateReport[0], &lblDateReport[1]}}};

  // --- Values of the screen ---
  int64_t ChosenD8601 = 0;
  std::string ShownMonth, ShownMonthName;
  int64_t ShownYear = 0;
  std::vector<std::string> AuditFundIds;
  int16_t AuditFundCount = 0;

  void Form_Load() override;
  void imgBtnExit_Click();
  void imgBtnCancel_Click();
  void imgBtnHow2Use_Click();
  void imgBtnSummary_Click();
  void imgBtnTabeanOther_Click();
  void lblCloseTabeanExtend_Click();
  void imgBtnSelectDay_Click();
  void lblDay_Click(int index) { cal.ReportDayClick(index); }

  void ListFundsUpToDate();
  std::string FundHasRowsUpToDate(const std::string& fid) const;
  // AuditRegisterPanelFill2544 on the primary screen, AuditRegisterPanelFill on
  // the secondary one.
  void FillRegisterPanel(const std::string& fid, int panel);
  void CheckUnremittedStateRevenue();
  // The day's funds in panels 0.., false (with a message) when they do not fit.
  bool FillRegisterPanels();
  // The panels' captions read back as amounts.
  struct PanelAmounts {
    std::array<Money, kPanels> cash{}, bank{}, deposit{}, cheques{};
    Money Sum(const std::array<Money, kPanels>& a) const;
  };
  PanelAmounts ReadPanels() const;
  void ClearPanels();
  // Index of the next free place of a marker row ("CSH", "BNK", "FZN").
  int16_t NextMatchMarkerSlot(const std::string& kind);

  Variant variant() const { return variant_; }
  void ShowExtensionPage(int page);
  // The box of one page of the extension panel (from 0).
  forms::PictureBox& ExtensionPage(int page) { return *extensionPages_.at(static_cast<size_t>(page)); }

 protected:
  virtual void RunAudit() = 0;
  virtual void ClearResults() = 0;  // the screen's own part of the select-day
  virtual const char* GuidanceScreen() const = 0;
  virtual const char* SummaryScreen() const = 0;
  virtual void CompleteSummaryBlock() {}
  void ShowAfterRun();
  // A day the screen has no room for: nothing of it stays, the month chooser returns.
  void RefuseDay();
  // The screen's background: the frame's own texts around the report side's `report` captions.
  static forms::Picture Background(const std::string& screen, std::vector<forms::PictureCaption> report);
  static forms::Picture MarkerPicture(const std::string& kind, int number);
  static forms::Picture TickPicture();

 private:
  void OnDay(int64_t day);
  Variant variant_;
  // The sums read with the day's fund list, for the presence test and the fill.
  std::vector<FundBalance> balances_;
};

}  // namespace audit
