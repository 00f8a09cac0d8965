#pragma once
// The frame both self-audit screens share: the window, the month chooser and its
// calendar, the register panels (a ring of 22 and the extension panel's nine, turned
// by pages), the result table with its three agreement marker rows, the
// state-revenue line, the date labels and the buttons. The primary (frmAudit03)
// and secondary (frmAudit04) screens add their report side and their audit run.
//
// What the run finds is kept as data, the sheet: every fund's panel with its
// amounts and marks, and the marker rows. The controls show the part of it in
// view, so a day may hold any number of funds and of marks.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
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

// One fund's register panel: its amounts and the marks the matching gave it.
struct Panel {
  std::string fid, name;
  Money cash, bank, deposit, cheques;
  std::optional<forms::Picture> cashMark;     // above the cash
  std::optional<forms::Picture> bankMark;     // above the bank money: an account's or a pair's
  std::optional<forms::Picture> subsidyMark;  // above the bank money: a general-subsidy detail line's
  std::optional<forms::Picture> depositMark;  // above the deposit with the area office
  bool advance = false;                       // an advance of the fund is out
  std::array<long, 3> shade{-1, -1, -1};      // cash, bank, deposit: back colour of a match, -1 none
};

// Agreement marker rows: cash, bank, deposit with the area office.
enum MarkerRow { kCashRow = 0, kBankRow = 1, kDepositRow = 2 };

struct Sheet {
  std::vector<Panel> panels;  // in fund order
  std::array<std::vector<forms::Picture>, 3> markerRows;
};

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
  // The marker rows' places in view, when a row holds more marks than its places.
  forms::ScrollBar hsbMatchItems{this, "hsbMatchItems"};

  forms::Image imgBtnSelectDay{this, "imgBtnSelectDay"};
  forms::Image imgBtnTabeanOther{this, "imgBtnTabeanOther"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::Image imgBtnHow2Use{this, "imgBtnHow2Use"};
  forms::Image imgBtnSummary{this, "imgBtnSummary"};
  // The sheet on paper: every panel, every line of the report side and every mark.
  forms::Image imgBtnPrint{this, "imgBtnPrint"};

  // Working stores, never shown.
  forms::Frame Frame1{this, "Frame1"};
  forms::ControlArray<forms::Label> lblFIDCode_CSH{this, "lblFIDCode_CSH", 10};
  forms::ControlArray<forms::Label> lblFIDCode_CHQ{this, "lblFIDCode_CHQ", 10};
  forms::ControlArray<forms::Label> lblFIDCode_YMM{this, "lblFIDCode_YMM", 10};
  forms::ControlArray<forms::Label> lblFIDCode_FZN{this, "lblFIDCode_FZN", 5};

  // The month chooser's strip, calendar, year badge and arrow, and the day click.
  core::ReportCalendar cal{
      this, {.picSelectMonth = &picSelectMonth, .lblDateReport = {&lblDateReport[0], &lblDateReport[1]}}};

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
  // The day's funds in panels 0.. of the sheet, every one of them.
  void FillRegisterPanels();
  // The panels' amounts as they show them (0 where a panel shows none).
  struct PanelAmounts {
    std::vector<Money> cash, bank, deposit, cheques;
    std::vector<bool> cashShown, bankShown, depositShown;
    Money Sum(const std::vector<Money>& a) const;
  };
  PanelAmounts ReadPanels() const;
  void ClearPanels();
  // Index of the next free place of a marker row ("CSH", "BNK", "FZN").
  int NextMatchMarkerSlot(const std::string& kind) const;
  // A mark at the next place of a row.
  void PlaceMarker(MarkerRow row, const forms::Picture& pic);

  Variant variant() const { return variant_; }
  const Sheet& sheet() const { return sheet_; }
  // The extension panel's page in view (from 0) and the fund its place j (0..8) shows.
  void ShowExtensionPage(int page);
  int ExtensionPage() const { return extensionPage_; }
  // The sheet's panel a place of the screen shows (it may hold no fund).
  size_t PanelAt(int place) const;
  // The controls of the panels and marker rows drawn anew from the sheet.
  void ShowSheet();
  void ShowMarkerRows();
  // Prints the sheet: the report side (the screen's own), the panels and the marker rows.
  void imgBtnPrint_Click();

 protected:
  virtual void RunAudit() = 0;
  virtual void ClearResults() = 0;  // the screen's own part of the select-day
  virtual const char* GuidanceScreen() const = 0;
  virtual const char* SummaryScreen() const = 0;
  virtual void CompleteSummaryBlock() {}
  // The report side's lines on paper: item, amount columns and marks, as text.
  struct PrintLine {
    std::string item;
    std::vector<std::string> cells;
    bool heading = false;
  };
  virtual std::vector<std::string> PrintColumns() const = 0;
  virtual std::vector<PrintLine> PrintReportLines() const = 0;
  // The report side's total of cash (0), bank (1) or deposit (2), as shown.
  virtual std::string ReportTotal(int row) const { return lblYodRuam_NaiTRept[row].Caption; }
  Sheet sheet_;
  // The day's money per group and fund and the funds' names, read once when the day is chosen.
  std::vector<reports::FundSums> daySums_;
  std::map<std::string, std::string> fundNames_;
  std::string FundName(const std::string& fid) const;
  void ShowAfterRun();
  // The screen's background: the frame's own texts around the report side's `report` captions.
  static forms::Picture Background(const std::string& screen, std::vector<forms::PictureCaption> report);
  static forms::Picture MarkerPicture(const std::string& kind, int number);
  static forms::Picture TickPicture();
  static forms::Picture DepositIconPicture();

 private:
  void OnDay(int64_t day);
  void ShowPanel(int place);
  Variant variant_;
  int extensionPage_ = 0;
  int firstMarker_ = 0;
  // The sums read with the day's fund list, for the presence test and the fill.
  std::vector<FundBalance> balances_;
};

}  // namespace audit
